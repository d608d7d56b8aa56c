#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace norvane {

// The configure dialog's free-text values as the command would carry them; new_password only
// when the password is to be changed.
struct TypedSettings {
    std::u16string_view host_name;
    std::u16string_view password;
    std::optional<std::u16string_view> new_password;
};

// The text of the box in which the dialog refuses these values (UNSENDABLE_SETTING_CAPTION),
// naming the first field (in the dialog's order) and the character that stop it, or a host name
// longer than a card keeps (WhyNotHostName's rule); or nothing when they can be sent. A password's
// character is named by its kind and position only: the field is masked, and the box must not show
// part of a secret.
std::optional<std::u16string> WhyNotSendableSettings(const TypedSettings& settings);

// The English texts that those refusals are made of, as the catalogs hold them.
std::span<const std::u16string_view> UnsendableSettingTexts();

} // namespace norvane
