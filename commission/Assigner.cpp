#include "Assigner.h"

#include "CardLookup.h"
#include "ConfigureCycle.h"
#include "DisplayText.h"
#include "Ipv4.h"
#include "PhraseLists.h"
#include "Phrases.h"
#include "PlanChecks.h"

#include <algorithm>
#include <limits>

namespace norvane::commission {
namespace {

Phrase Joined(const std::vector<Words>& parts) {
    std::vector<Phrase> said;
    for (const Words& part : parts)
        said.push_back(part.phrase());
    return Separated(said);
}

ScannedCard* FindIn(ScanResult& context, const std::u16string& mac) {
    for (ScannedCard& card : context.cards)
        if (card.card.mac == mac)
            return &card;
    return nullptr;
}

// The addresses a card holds once its row is applied: what the next card must not be given.
void Hold(ScanResult& context, const Anybus& sent) {
    if (ScannedCard* card = FindIn(context, sent.mac))
        card->card = sent;
}

} // namespace

Assigner::Assigner(HandOut handout)
    : handout_(std::move(handout)), next_(handout_.request.first), last_(handout_.request.last),
      next_number_(handout_.request.first_number) {}

bool Assigner::Wants(const Anybus& card) const {
    return !handout_.only_ip || card.ip == *handout_.only_ip;
}

std::vector<HandedOut> Assigner::HandOutTo(const ScanResult& round,
                                           const std::vector<const ScannedCard*>& fresh,
                                           const std::vector<ScannedCard>& elsewhere,
                                           const EndpointFactory& create_endpoint,
                                           Clock::time_point now) {
    ScanResult context;
    context.locals = round.locals;
    context.own = round.own;
    context.cards = round.cards;
    context.cards.insert(context.cards.end(), elsewhere.begin(), elsewhere.end());
    for (const Awaiting& awaiting : awaited_)
        Hold(context, awaiting.sent);
    std::vector<HandedOut> handed;
    for (const ScannedCard* card : fresh) {
        const ScannedCard& own = context.cards[static_cast<std::size_t>(card - round.cards.data())];
        HandedOut turn = MakeRow(context, own, fresh.size() > 1);
        handed.push_back(turn.assignment ? Send(context, std::move(turn), create_endpoint, now)
                                         : std::move(turn));
        handed.back().card = card;
    }
    return handed;
}

HandedOut Assigner::MakeRow(ScanResult& context, const ScannedCard& card, bool order_uncertain) {
    // Its record line could not be read back as a plan.
    if (auto word = LeftOutOfPlan(card.card.mac))
        return {&card, std::nullopt, std::move(*word)};
    if (exhausted_)
        return {&card, std::nullopt, Say(phrases::RANGE_USED_UP)};
    PlanRequest request = handout_.request;
    request.first = next_;
    request.last = last_;
    request.first_number = next_number_;
    MadePlan plan = MakePlan(context, {&card}, request);
    last_ = plan.last;
    if (plan.shortfall)
        return {&card, std::nullopt, *plan.shortfall};
    if (!plan.refusals.empty())
        return {&card, std::nullopt, Joined(plan.refusals)};
    const PlanRow& row = plan.rows.front();
    for (const PlanCell& cell : row.settings)
        if (cell.field->member == &Anybus::ip) {
            const std::uint32_t address = *ParseDottedQuad(std::u16string_view(cell.value));
            const std::uint32_t step = std::max<std::uint32_t>(request.step, 1);
            exhausted_ = address > std::numeric_limits<std::uint32_t>::max() - step;
            next_ = address + step;
        }
    ++next_number_;
    Assignment assignment{row, card.card.ip, order_uncertain, std::move(plan.skipped), {}, {}, {}};
    return {&card, std::move(assignment), {}};
}

HandedOut Assigner::Send(ScanResult& context, HandedOut handed,
                         const EndpointFactory& create_endpoint, Clock::time_point now) {
    Assignment& assignment = *handed.assignment;
    const std::vector<PlanRow> rows{assignment.row};
    const PlanCheck check = CheckPlan(rows, context);
    const PasswordLookup& given = handout_.password;
    const PreparedCommands prepared =
        PrepareCommands(check, [&given](const ScannedCard& card) -> std::u16string {
            if (!given)
                throw PhraseError(
                    Say(phrases::NO_PASSWORD_GIVEN, {Value(EscapeForDisplay(card.card.mac))}));
            return given(card);
        });
    if (!prepared.problems.empty() || !check.problems.empty()) {
        std::vector<Words> problems = prepared.problems;
        for (const PlanProblem& problem : check.problems)
            problems.push_back(problem.message);
        assignment.result = ApplyResult::NotSent;
        assignment.reason = Joined(problems);
        return handed;
    }
    if (prepared.commands.empty()) {
        assignment.result = ApplyResult::Unchanged;
        return handed;
    }
    const auto unsent = SendCommands(prepared.commands, context, create_endpoint);
    if (!unsent.empty()) {
        assignment.result = ApplyResult::NotSent;
        assignment.reason = unsent.begin()->second;
        return handed;
    }
    const Anybus& sent = prepared.commands.front().sent;
    Hold(context, sent);
    awaited_.push_back({assignment, sent, now});
    return handed;
}

std::vector<Assignment> Assigner::Check(const ScanResult& round, Clock::time_point started,
                                        Clock::time_point now) {
    std::vector<Assignment> settled;
    const CardLookup lookup(round);
    for (auto awaiting = awaited_.begin(); awaiting != awaited_.end();) {
        Assignment& assignment = awaiting->assignment;
        // A card heard sooner may not have taken its settings yet: apply's first check waits as
        // long.
        const bool judged =
            started >= awaiting->sent_at + std::chrono::milliseconds(SETTLE_PAUSE_MS);
        const ScannedCard* answer = judged ? lookup.Find(awaiting->sent.mac) : nullptr;
        if (answer) {
            assignment.differences = CompareSettings(awaiting->sent, answer->card);
            assignment.result =
                assignment.differences.empty() ? ApplyResult::Applied : ApplyResult::StillDifferent;
        } else if (judged &&
                   now - awaiting->sent_at >= std::chrono::milliseconds(handout_.wait_ms)) {
            // A round that could not hear everything cannot tell that the card is gone.
            const bool heard_all =
                round.failures.empty() &&
                std::none_of(round.overruns.begin(), round.overruns.end(),
                             [](const CollectionOverrun& overrun) { return overrun.not_kept > 0; });
            assignment.result = heard_all ? ApplyResult::Gone : ApplyResult::Unchecked;
        }
        if (!assignment.result) {
            ++awaiting;
            continue;
        }
        settled.push_back(std::move(assignment));
        awaiting = awaited_.erase(awaiting);
    }
    return settled;
}

std::vector<Assignment> Assigner::Stop() {
    std::vector<Assignment> stopped;
    for (Awaiting& awaiting : awaited_) {
        awaiting.assignment.result = ApplyResult::NotHeardYet;
        stopped.push_back(std::move(awaiting.assignment));
    }
    awaited_.clear();
    return stopped;
}

} // namespace norvane::commission
