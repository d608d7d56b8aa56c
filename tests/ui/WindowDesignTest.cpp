#include "WindowDesign.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace norvane::design
