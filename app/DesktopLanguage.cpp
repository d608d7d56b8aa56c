#include "DesktopLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

namespace norvane {
namespace {

constexpr std::string_view ENGLISH = "en";
constexpr std::string_view GERMAN = "de";
constexpr std::string_view SIMPLIFIED_CHINESE = "zh_CN";

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// One locale name ("de_AT.UTF-8@euro", "zh-Hans-CN", "C"): English, a catalog's language, or
// nothing when no catalog serves it.
std::optional<std::string_view> LanguageOfName(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return ENGLISH;
    std::string parts[3];
    std::size_t count = 0;
    for (std::size_t start = 0; start <= name.size() && count < 3; ++count) {
        const std::size_t end = std::min(name.find_first_of("_-", start), name.size());
        parts[count] = Lower(name.substr(start, end - start));
        start = end + 1;
    }
    const std::string& language = parts[0];
    if (language == "en")
        return ENGLISH;
    if (language == "de")
        return GERMAN;
    if (language == "zh") {
        // Script or territory, in either order after the language.
        for (const std::string& part : {parts[1], parts[2]})
            if (part == "hant" || part == "tw" || part == "hk" || part == "mo")
                return std::nullopt;
        return SIMPLIFIED_CHINESE;
    }
    return std::nullopt;
}

} // namespace

LocaleVariables LocaleVariablesOfProcess() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string_view LanguageOfLocale(const LocaleVariables& variables) {
    std::string_view names = variables.language;
    if (names.empty())
        for (const std::string_view one : {variables.lc_all, variables.lc_messages, variables.lang})
            if (!one.empty()) {
                names = one;
                break;
            }
    while (!names.empty()) {
        const std::size_t colon = std::min(names.find(':'), names.size());
        if (const auto language = LanguageOfName(names.substr(0, colon)))
            return *language;
        names.remove_prefix(std::min(colon + 1, names.size()));
    }
    return ENGLISH;
}

std::string_view LanguageOfLangId(std::uint16_t langid) {
    constexpr unsigned LANG_CHINESE = 0x04;
    constexpr unsigned LANG_GERMAN = 0x07;
    const unsigned primary = langid & 0x3FFu;
    const unsigned sub = langid >> 10;
    if (primary == LANG_GERMAN)
        return GERMAN;
    // 0: the neutral zh-Hans (0x0004); 2: China; 4: Singapore. Taiwan (1), Hong Kong (3),
    // Macao (5) and zh-Hant (0x7C04) write Traditional Chinese.
    if (primary == LANG_CHINESE && (sub == 0 || sub == 2 || sub == 4))
        return SIMPLIFIED_CHINESE;
    return ENGLISH;
}

} // namespace norvane
