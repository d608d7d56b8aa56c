/*
 * Checks the wording of an apply run's results without a network. One result for one made-up card
 * goes through WriteResults as text, through WriteResults again as JSON, and through WriteSummary,
 * and the same word has to appear in all three outputs.
 */
#include "ApplyResults.h"

#include <gtest/gtest.h>
#include <sstream>

namespace norvane::cli {
namespace {

// One card's result as each output gives it: its line, its JSON object and the summary.
TEST(ApplyResultsTest, EachResultHasOneWordInTextAndJsonAndTheSummarySaysWhatItMeans) {
    struct Case {
        commission::ApplyResult result;
        std::string word;
        std::string summary_start; // the summary's first line up to its counts
        std::string meaning;       // the start of the summary's line for it; empty: none
    };
    const Case cases[] = {
        {commission::ApplyResult::Applied, "applied", "Applied the plan: ", ""},
        {commission::ApplyResult::Unchanged, "unchanged", "Applied the plan: ", ""},
        {commission::ApplyResult::PasswordSent, "password sent",
         "Sent the plan (a scan cannot check a password change): ",
         "  password sent: the card's command changed only its password, which a scan cannot "
         "show: the card answered, but whether it took the new password is not known"},
        {commission::ApplyResult::StillDifferent, "still different",
         "The plan was not wholly applied: ", "  still different: "},
        {commission::ApplyResult::Gone, "gone", "The plan was not wholly applied: ", "  gone: "},
    };
    Anybus card;
    card.mac = u"02-00-00-00-00-01";
    const commission::ScannedCard scanned{card, 0, "192.0.2.11", 3250};
    const commission::PlanRow row{2, card.mac, {}};
    // The planned card and the results below are built from the addresses of these locals, so they
    // are declared outside the loop and outlive each use.
    const commission::PlannedCard planned{&row, &scanned, {}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const std::vector<commission::CardResult> results = {{&planned, c.result, {}, {}, {}}};
        std::ostringstream text;
        WriteResults(text, results, false, false);
        EXPECT_EQ(text.str(), "02-00-00-00-00-01  " + c.word + "\n");
        std::ostringstream json;
        WriteResults(json, results, false, true);
        EXPECT_EQ(json.str(), "[\n  {\"mac\": \"02-00-00-00-00-01\", \"result\": \"" + c.word +
                                  "\", \"differences\": []}\n]\n");
        std::ostringstream summary;
        WriteSummary(summary, results);
        // The first line is cut out with its line end. Without one, find gives npos, npos + 1
        // wraps to 0, and the empty string compared here fails the check.
        EXPECT_EQ(summary.str().substr(0, summary.str().find('\n') + 1),
                  c.summary_start + c.word + " 1\n");
        const std::string meanings = summary.str().substr(summary.str().find('\n') + 1);
        // An empty meaning matches whatever follows, so the next check closes that gap: there is
        // further text exactly when a meaning is expected.
        EXPECT_EQ(meanings.substr(0, c.meaning.size()), c.meaning);
        EXPECT_EQ(meanings.empty(), c.meaning.empty()) << meanings;
    }
}

} // namespace
} // namespace norvane::cli
