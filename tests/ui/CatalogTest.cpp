/*
 * Checks the German and Chinese catalogs against the texts that the windows show, and then the
 * lookup and the pattern filling behind them. The parameterised tests run once for each language:
 * the fixture chooses it, and the test compares catalog entries or reads captions and composed
 * texts in it. The helpers at the top make UTF-16 text readable in failure messages and pick out
 * placeholders and access keys, so that a translation is compared with its source by structure.
 * The chosen language is state that outlives a test, so tests that change it end with English in
 * force.
 */
#include "Catalog.h"

#include "AccessibleNames.h"
#include "CommissionColumn.h"
#include "ControlNames.h"
#include "ShownCaption.h"
#include "ShownTexts.h"
#include "Translation.h"
#include "UnsendableSetting.h"
#include "WindowDesign.h"
#include "WindowTexts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace norvane {
namespace {

using Key = std::pair<std::u16string, std::u16string>;

// The size of the code point picks the number of bytes. U+00E4 takes the two-byte branch: 0xE4 >>
// 6 is 3 and 0xE4 & 0x3F is 0x24, which gives C3 A4.
std::string Utf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate takes the next unit with it: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600, and ++i keeps the second half from being encoded again. A high
        // surrogate at the very end has no partner and falls to the three-byte branch.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Named(const Key& key) {
    return Utf8(key.first) + ": \"" + Utf8(key.second) + "\"";
}

// The placeholders %1 ... %9 that a text holds, in number order.
std::multiset<char16_t> Placeholders(std::u16string_view text) {
    // A multiset, so that a placeholder used twice must be used twice in the translation too,
    // while a different order still compares equal. The condition i + 1 < size() also holds for
    // empty text, where size() - 1 would wrap round.
    std::multiset<char16_t> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'%' && text[i + 1] >= u'1' && text[i + 1] <= u'9')
            found.insert(text[++i]);
    return found;
}

// The letter or digit that "&" marks, or 0.
char16_t AccessKey(std::u16string_view text) {
    // Only the first "&" counts. ASCII letters are folded to lower case, so "&Apply" and "&add"
    // both give 'a' and collide in the uniqueness test.
    const std::size_t at = text.find(u'&');
    if (at == std::u16string_view::npos || at + 1 >= text.size())
        return 0;
    const char16_t key = text[at + 1];
    return key < 0x80 ? static_cast<char16_t>(std::tolower(key)) : key;
}

class CatalogTest : public ::testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override { SetLanguage(GetParam()); }
    void TearDown() override { SetLanguage("en"); }

    static const Catalog& Chosen() {
        // The iterator is dereferenced without a check, so the suite's parameters must be
        // languages that have a catalog; EveryCatalogIsCompiledIn states the same two.
        const auto catalogs = Catalogs();
        return *std::find_if(catalogs.begin(), catalogs.end(),
                             [](const Catalog& c) { return c.language == GetParam(); });
    }
};

// The windows' texts and the catalog's entries are the same set: a text the windows show that
// has no translation, or an entry that no window looks up any more (a text changed or removed),
// fails here.
TEST_P(CatalogTest, HoldsExactlyTheTextsTheWindowsShow) {
    // Keys pair the context with the English text: the same text shown twice in one context is one
    // key, and in two contexts it needs two entries.
    std::set<Key> shown;
    for (const ShownText& text : ShownTexts())
        shown.emplace(text.context, text.english);
    std::set<Key> held;
    for (const CatalogEntry& entry : Chosen().entries) {
        const Key key{entry.context, entry.source};
        EXPECT_TRUE(held.insert(key).second) << "held twice: " << Named(key);
    }
    for (const Key& key : shown)
        EXPECT_TRUE(held.count(key)) << "no translation of " << Named(key);
    for (const Key& key : held)
        EXPECT_TRUE(shown.count(key)) << "no window shows " << Named(key);
}

// A translation keeps every placeholder that the program fills in, and an access key where the
// English text has one.
TEST_P(CatalogTest, TranslationsKeepPlaceholdersAndAccessKeys) {
    for (const CatalogEntry& entry : Chosen().entries) {
        SCOPED_TRACE(Named({std::u16string(entry.context), std::u16string(entry.source)}));
        EXPECT_EQ(Placeholders(entry.translation), Placeholders(entry.source));
        // Only the presence of a key is compared, since a translation may mark another letter. The
        // count below catches a second "&", which AccessKey does not look at.
        EXPECT_EQ(AccessKey(entry.translation) != 0, AccessKey(entry.source) != 0);
        EXPECT_EQ(std::count(entry.translation.begin(), entry.translation.end(), u'&'),
                  std::count(entry.source.begin(), entry.source.end(), u'&'));
    }
}

// Alt with a letter reaches one control of the window, whatever the language.
TEST_P(CatalogTest, AccessKeysStayUniqueInEachWindow) {
    std::map<char16_t, std::u16string_view> taken;
    for (const design::Control* control : design::commission_window::CONTROLS) {
        const std::u16string_view caption = ShownCaption(*control);
        if (const char16_t key = AccessKey(caption)) {
            // A failed emplace leaves the earlier entry in place, so `at` still points to the
            // caption that took the key first and the message can name both.
            const auto [at, fresh] = taken.emplace(key, caption);
            EXPECT_TRUE(fresh) << Utf8(caption) << " and " << Utf8(at->second);
        }
    }
    // The grid's menu, and the same commands in the title bar's system menu.
    for (const auto commands : {std::array{COMMISSION_COMMAND, SAVE_LIST_COMMAND, COPY_COMMAND},
                                std::array{SYSTEM_MENU_COMMISSION_COMMAND,
                                           SYSTEM_MENU_SAVE_LIST_COMMAND, COPY_COMMAND}}) {
        // A command without an access key enters the set as 0, so two such commands in one menu
        // fail here as well.
        std::set<char16_t> menu;
        for (const std::u16string_view command : commands)
            EXPECT_TRUE(
                menu.insert(AccessKey(Translate(text_context::MAIN_WINDOW, command))).second)
                << Utf8(command);
    }
}

// What the windows read goes through the catalog, and what is put together keeps its parts.
TEST_P(CatalogTest, WindowsReadTheirTextsInTheLanguage) {
    EXPECT_NE(ShownCaption(design::main_window::Scan_B), u"Scan");
    EXPECT_NE(ShownCaption(design::config_dialog::Label1), u"IP Address: ");
    EXPECT_NE(ShownCaption(design::commission_window::Apply_B), u"&Apply");
    EXPECT_NE(MainCaption().find(u"1.1.1"), std::u16string::npos);
    EXPECT_NE(MainCaption(), u"Norvane version 1.1.1");
    // The path holds a letter outside ASCII, to show that it comes through the translated sentence
    // unharmed.
    const std::string unwritten = ListNotWritten(u"/home/t\u00e4ter/Liste.csv");
    EXPECT_NE(unwritten.find("/home/t\u00e4ter/Liste.csv"), std::string::npos) << unwritten;
    EXPECT_EQ(unwritten.find("could not"), std::string::npos) << unwritten;
    EXPECT_EQ(AccessibleName(TICKED), GetParam() == "de" ? u"angekreuzt" : u"\u5df2\u52fe\u9009");
    const std::u16string part = AddressPartName(u"IP", 2, 4);
    EXPECT_NE(part, u"IP, part 2 of 4");
    EXPECT_NE(part.find(u'2'), std::u16string::npos);
    EXPECT_NE(part.find(u'4'), std::u16string::npos);
    // The semicolon is the sixth character of "press;1", so the refusal must carry a 6 in either
    // language, without the English word "Character".
    const auto refusal = WhyNotSendableSettings({u"press;1", u"", std::nullopt});
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find(u'6'), std::u16string::npos) << Utf8(*refusal);
    EXPECT_EQ(refusal->find(u"Character"), std::u16string::npos) << Utf8(*refusal);
}

// GoogleTest wants distinct suffixes made of letters, digits and underscores. The generator calls
// everything but "de" Chinese, so a third language needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(Languages, CatalogTest, ::testing::Values("de", "zh_CN"),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param == "de" ? "German" : "Chinese");
                         });

TEST(TranslationTest, EveryCatalogIsCompiledIn) {
    std::set<std::string_view> languages;
    for (const Catalog& catalog : Catalogs())
        languages.insert(catalog.language);
    EXPECT_EQ(languages, (std::set<std::string_view>{"de", "zh_CN"}));
}

TEST(TranslationTest, AnyOtherLanguageIsEnglish) {
    // "de_DE" and "zh" show that a language is matched as a whole and not by its prefix. Each of
    // these values leaves English in force, so there is nothing to restore afterwards.
    for (const std::string_view language : {"fr", "", "en", "de_DE", "zh"}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        EXPECT_EQ(Language(), "en");
        EXPECT_EQ(ShownCaption(design::main_window::Scan_B), u"Scan");
        EXPECT_EQ(MainCaption(), u"Norvane version 1.1.1");
    }
}

TEST(TranslationTest, TextWithoutTranslationFallsBackToEnglish) {
    SetLanguage("de");
    EXPECT_EQ(Translate(text_context::MAIN_WINDOW, u"No such text"), u"No such text");
    // Found by its context too: the dialog's "Cancel" is not the main window's.
    EXPECT_EQ(Translate(text_context::MAIN_WINDOW, u"Cancel"), u"Cancel");
    EXPECT_EQ(Translate(text_context::CONFIG_DIALOG, u"Cancel"), u"Abbrechen");
    SetLanguage("en");
}

TEST(TranslationTest, FillInPutsArgumentsWhereThePatternNamesThem) {
    struct Case {
        const char* name;
        std::u16string_view pattern;
        std::u16string_view first;
        std::u16string_view second;
        std::u16string_view expected;
    };
    // The last case tells a single pass from repeated replacing: putting "%2" in for %1 and then
    // searching again for %2 would give "b b" instead of "%2 b".
    const Case cases[] = {
        {"in order", u"%1 of %2", u"a", u"b", u"a of b"},
        {"moved by a translation", u"%2\u7684%1", u"a", u"b", u"b\u7684a"},
        {"used twice", u"%1%1", u"a", u"b", u"aa"},
        {"a percent sign before anything else stays", u"100% %1", u"a", u"b", u"100% a"},
        {"a number beyond the arguments stays", u"%3 %1", u"a", u"b", u"%3 a"},
        {"a percent sign at the very end stays", u"%1%", u"a", u"b", u"a%"},
        {"an argument is not read again", u"%1 %2", u"%2", u"b", u"%2 b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FillIn(c.pattern, {c.first, c.second}), c.expected);
    }
}

} // namespace
} // namespace norvane
