#pragma once

#include <cstdint>
#include <string_view>

namespace norvane {

// The locale variables as the environment holds them; unset reads as empty.
struct LocaleVariables {
    std::string_view language;    // LANGUAGE: a list of locale names separated by ':'
    std::string_view lc_all;      // LC_ALL
    std::string_view lc_messages; // LC_MESSAGES
    std::string_view lang;        // LANG
};

// The process's own locale variables.
LocaleVariables LocaleVariablesOfProcess();

// The catalog language ("de", "zh_CN") for a Linux desktop's locale, read as Qt reads it for its
// user-interface languages: the names of LANGUAGE in their order when it is set, else the first
// of LC_ALL, LC_MESSAGES and LANG that is set. The first name that is English ("en_GB", "C",
// "POSIX") or has a catalog decides; one without a catalog passes to the next. "en" when none
// decides.
std::string_view LanguageOfLocale(const LocaleVariables& variables);

// The catalog language for a Windows display language (GetUserDefaultUILanguage's LANGID):
// every German; Simplified Chinese (China, Singapore, the neutral zh-Hans); "en" for all else,
// Traditional Chinese among them.
std::string_view LanguageOfLangId(std::uint16_t langid);

} // namespace norvane
