// What the system's file boxes list: each kind's caption and its patterns, in the language.
#include "FileDialog.h"
#include "Translation.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

using namespace norvane;
using namespace std::literals;

TEST(FileFilter, CaptionAndPatternsOfEachKindInTheChosenLanguage) {
    struct Case {
        std::string_view language;
        const FileBox* box;
        std::u16string_view filter;
    };
    const Case cases[] = {
        {"en", &SAVE_LIST_BOX, u"CSV (*.csv)\0*.csv\0All files (*.*)\0*.*\0"sv},
        {"en", &OPEN_PLAN_BOX, u"Plans (*.csv, *.json)\0*.csv;*.json\0All files (*.*)\0*.*\0"sv},
        {"en", &SAVE_RESULTS_BOX, u"Records (*.csv)\0*.csv\0All files (*.*)\0*.*\0"sv},
        {"de", &SAVE_PLAN_BOX, u"Pläne (*.csv, *.json)\0*.csv;*.json\0Alle Dateien (*.*)\0*.*\0"sv},
        {"zh_CN", &SAVE_LIST_BOX, u"CSV 文件 (*.csv)\0*.csv\0所有文件 (*.*)\0*.*\0"sv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language));
        SetLanguage(c.language);
        EXPECT_EQ(windows::FileFilter(*c.box), c.filter);
    }
    SetLanguage("en");
}

} // namespace
