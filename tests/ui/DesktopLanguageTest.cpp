/*
 * Checks, from two tables, how a desktop's language setting is turned into one of the catalogs
 * "en", "de" or "zh_CN". One table feeds locale variables and the other Windows language
 * identifiers; in both, a language without a catalog ends as English. The cases share no state, so
 * rows can be added in any order.
 */
#include "DesktopLanguage.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(DesktopLanguageTest, LocaleVariablesAsQtReadsThem) {
    struct Case {
        const char* name;
        // The values stand in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, which is also the
        // order in which they are consulted.
        LocaleVariables variables;
        std::string_view language;
    };
    // LANGUAGE is a list searched from the left: "fr_FR:nl:de_CH:zh_CN" passes over fr_FR and nl
    // and stops at de_CH, giving "de". Once it names something, LANG is not consulted, so "fr:it"
    // gives English although LANG is German.
    const Case cases[] = {
        {"nothing set is English", {}, "en"},
        {"LANG alone", {"", "", "", "de_DE.UTF-8"}, "de"},
        {"LC_MESSAGES before LANG", {"", "", "zh_CN.UTF-8", "de_DE.UTF-8"}, "zh_CN"},
        {"LC_ALL before LC_MESSAGES", {"", "de_AT.UTF-8", "zh_CN.UTF-8", "en_US.UTF-8"}, "de"},
        {"LANGUAGE before all of them", {"zh_CN", "de_DE.UTF-8", "", ""}, "zh_CN"},
        {"LANGUAGE's first name with a catalog", {"fr_FR:nl:de_CH:zh_CN", "", "", "fr_FR"}, "de"},
        {"English in LANGUAGE decides", {"en_GB:de", "", "", "de_DE.UTF-8"}, "en"},
        {"no catalog in LANGUAGE is English", {"fr:it", "", "", "de_DE.UTF-8"}, "en"},
        {"C is English", {"", "C", "", "de_DE.UTF-8"}, "en"},
        {"POSIX is English", {"", "", "", "POSIX"}, "en"},
        {"C.UTF-8 is English", {"", "", "", "C.UTF-8"}, "en"},
        {"a modifier and a codeset", {"", "", "", "de_DE.ISO-8859-15@euro"}, "de"},
        {"the language alone", {"", "", "", "de"}, "de"},
        {"Chinese alone is Simplified", {"", "", "", "zh"}, "zh_CN"},
        {"Singapore writes Simplified", {"", "", "", "zh_SG.UTF-8"}, "zh_CN"},
        {"the Hans script", {"zh-Hans-CN", "", "", ""}, "zh_CN"},
        {"Taiwan has no catalog", {"", "", "", "zh_TW.UTF-8"}, "en"},
        {"Hong Kong has no catalog", {"", "", "", "zh_HK.UTF-8"}, "en"},
        {"the Hant script has no catalog", {"zh_Hant_TW:de", "", "", ""}, "de"},
        {"the name's case does not matter", {"", "", "", "DE_de.utf8"}, "de"},
        {"an empty name in LANGUAGE is passed over", {"::de", "", "", ""}, "de"},
        {"a language whose name starts alike is another", {"", "", "", "dsb_DE.UTF-8"}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LanguageOfLocale(c.variables), c.language);
    }
}

TEST(DesktopLanguageTest, WindowsDisplayLanguages) {
    struct Case {
        const char* name;
        std::uint16_t langid;
        std::string_view language;
    };
    // The low ten bits name the language and the rest the region. All three German values end in
    // 07 and give "de", while for Chinese, ending in 04, the region decides between "zh_CN" and
    // English.
    const Case cases[] = {
        {"English (United States)", 0x0409, "en"},
        {"German (Germany)", 0x0407, "de"},
        {"German (Switzerland)", 0x0807, "de"},
        {"German (Austria)", 0x0C07, "de"},
        {"Chinese (PRC)", 0x0804, "zh_CN"},
        {"Chinese (Singapore)", 0x1004, "zh_CN"},
        {"Chinese (Simplified), neutral", 0x0004, "zh_CN"},
        {"Chinese (Taiwan)", 0x0404, "en"},
        {"Chinese (Hong Kong)", 0x0C04, "en"},
        {"Chinese (Macao)", 0x1404, "en"},
        {"Chinese (Traditional), neutral", 0x7C04, "en"},
        {"French (France)", 0x040C, "en"},
        {"neutral", 0x0000, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LanguageOfLangId(c.langid), c.language);
    }
}

} // namespace
} // namespace norvane
