#include "PlanFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace norvane::commission {
namespace {

TEST(PlanFileTest, ReadsAPlanUpToTheLimitAndRefusesWhatIsNoPlanFile) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "plan-file";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* proves;
        std::optional<std::size_t> size; // a regular file of this many bytes; none: `path` as is
        std::filesystem::path path;
        std::string refusal; // empty: read whole
    };
    const Case cases[] = {
        {"a plan at the limit is read whole", MAX_PLAN_BYTES, dir / "full.csv", ""},
        {"one byte more is refused", MAX_PLAN_BYTES + 1, dir / "over.csv",
         "is larger than any plan of cards can be"},
        {"an empty file is read", 0, dir / "empty.csv", ""},
        {"a folder is no regular file", std::nullopt, dir, "is not a regular file"},
        {"a file that is not there", std::nullopt, dir / "missing.csv", "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        if (c.size)
            std::ofstream(c.path, std::ios::binary) << std::string(*c.size, 'x');
        try {
            EXPECT_EQ(ReadPlanFile(c.path).size(), c.size.value_or(0));
            EXPECT_EQ(c.refusal, "");
        } catch (const PlanFileError& error) {
            EXPECT_EQ(error.what(), c.refusal);
        }
        // A stream is held to the same limit: it has no size to look at first.
        if (c.size) {
            std::ifstream stream(c.path, std::ios::binary);
            if (c.refusal.empty()) {
                EXPECT_EQ(ReadPlanText(stream).size(), *c.size);
            } else {
                EXPECT_THROW(ReadPlanText(stream), PlanFileError);
            }
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace norvane::commission
