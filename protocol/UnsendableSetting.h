#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norvane {

// The caption of the box in which the configure dialog refuses what was typed.
inline constexpr std::u16string_view UNSENDABLE_SETTING_CAPTION = u"Cannot Send Setting";

// The configure dialog's free-text values as the command would carry them; new_password only
// when the password is to be changed.
struct TypedSettings {
    std::u16string_view host_name;
    std::u16string_view password;
    std::optional<std::u16string_view> new_password;
};

// Why the dialog must not send these values, naming the first field (in the dialog's order)
// and the character that stop it; or nothing. A password's character is named by its kind and
// position only: the field is masked, and the box must not show part of a secret.
std::optional<std::u16string> WhyNotSendableSettings(const TypedSettings& settings);

} // namespace norvane
