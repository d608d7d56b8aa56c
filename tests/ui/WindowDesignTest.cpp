#include "WindowDesign.h"

#include "CaptionFit.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace norvane::design {
namespace {

// What the windows hold is their client area: the designed outer limits less the frame they
// were measured with.
TEST(WindowDesignTest, ClientLimitsAreTheOuterLimitsLessTheFrame) {
    struct Row {
        const char* name;
        Size outer;
        Size client;
    };
    const Row rows[] = {
        {"main window, least", main_window::MIN_OUTER, {674, 211}},
        {"main window, most", main_window::MAX_OUTER, {833, 269}},
        {"help window, least", help_window::MIN_OUTER, {334, 361}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Size client = ClientLimit(row.outer);
        EXPECT_EQ(client.width, row.client.width);
        EXPECT_EQ(client.height, row.client.height);
    }
}

// The access key of a caption: the letter after its "&", in lower case; none without one.
char AccessKey(std::u16string_view caption) {
    const auto at = caption.find(u'&');
    return at == std::u16string_view::npos || at + 1 == caption.size()
               ? '\0'
               : static_cast<char>(std::tolower(static_cast<unsigned char>(caption[at + 1])));
}

// Every control of the Commission Cards window that takes the focus, or whose label gives it,
// is reached by a key of its own; "Stop Watching" is the Watch button's other caption.
TEST(WindowDesignTest, EveryCommissionControlHasAnAccessKeyOfItsOwn) {
    namespace window = commission_window;
    std::map<char, std::u16string_view> owners;
    for (const Control* control : window::CONTROLS) {
        const char key = AccessKey(control->caption);
        if (key == '\0')
            continue;
        SCOPED_TRACE(std::string(control->name.begin(), control->name.end()));
        EXPECT_TRUE(owners.emplace(key, control->name).second)
            << "'" << key << "' is also the key of "
            << std::string(owners[key].begin(), owners[key].end());
    }
    for (const Control* control : {&window::Assign_CB, &window::Watch_B, &window::SaveResults_B})
        EXPECT_NE(AccessKey(control->caption), '\0')
            << std::string(control->name.begin(), control->name.end());
    EXPECT_EQ(AccessKey(window::STOP_WATCHING), AccessKey(window::Watch_B.caption));
}

// A longer text widens its control, never narrows it; a button keeps its centre, a label its
// left edge.
TEST(WindowDesignTest, ACaptionedControlGrowsToItsText) {
    using norvane::Growth;
    struct Row {
        const char* name;
        int needed;
        Growth growth;
        Rect place;
    };
    const Rect designed = {68, 184, 90, 25};
    const Row rows[] = {
        {"a shorter text keeps the designed place", 40, Growth::AboutCentre, designed},
        {"a text of the designed width keeps it", 90, Growth::Rightward, designed},
        {"a label grows to the right", 101, Growth::Rightward, {68, 184, 101, 25}},
        {"a button grows about its centre", 100, Growth::AboutCentre, {63, 184, 100, 25}},
        {"an odd growth puts the odd pixel right", 93, Growth::AboutCentre, {67, 184, 93, 25}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Rect grown = norvane::Grown(designed, row.needed, row.growth);
        EXPECT_EQ(grown.left, row.place.left);
        EXPECT_EQ(grown.top, row.place.top);
        EXPECT_EQ(grown.width, row.place.width);
        EXPECT_EQ(grown.height, row.place.height);
    }
}

} // namespace
} // namespace norvane::design
