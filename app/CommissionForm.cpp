/*
 * Runs the window in which heard cards are planned, sent their settings and watched. rows_ and
 * scan_.cards run in parallel, so one index names a card in both and on screen. Handlers that
 * change the plan end in Refresh, which builds the plan anew through Reviewed and paints from it.
 * Apply and a watch are long calls that let window events run inside them, so applying_ and
 * watching_ turn away the handlers that would interfere, and stop_ carries the wish to end early.
 * A close asked for meanwhile is put off until the run has ended.
 */
#include "CommissionForm.h"

#include "ApplyPlan.h"
#include "CardLookup.h"
#include "CommissionTexts.h"
#include "DisplayText.h"
#include "ExceptionText.h"
#include "Ipv4.h"
#include "MakePlan.h"
#include "Phrases.h"
#include "PlanFile.h"
#include "PlanReader.h"
#include "PlanWriter.h"
#include "ReadError.h"
#include "TextConversion.h"
#include "Translation.h"
#include "UnsendableSetting.h"
#include "WatchRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

namespace norvane {
namespace {

using commission::ReadError;
using commission::ToUtf8;
namespace words = commission_text;

// The search result is dereferenced unchecked, so `member` has to be one that REPLY_FIELDS lists.
// The address of the returned entry is the key of a row's planned values, which is why callers
// look a field up here and do not copy it.
const ReplyField& Field(std::u16string Anybus::*member) {
    return *std::find_if(REPLY_FIELDS.begin(), REPLY_FIELDS.end(),
                         [member](const ReplyField& field) { return field.member == member; });
}

// The setting a planned column shows; DNS is planned from the strip only.
std::u16string Anybus::*Member(CommissionColumn column) {
    // Tick, Mac, CurrentIp and Result give null. Field cannot take a null member, so callers ask
    // IsPlanned first or walk PLANNED_COLUMNS.
    switch (column) {
    case CommissionColumn::NewIp:
        return &Anybus::ip;
    case CommissionColumn::Mask:
        return &Anybus::sn;
    case CommissionColumn::Gateway:
        return &Anybus::gw;
    case CommissionColumn::Dhcp:
        return &Anybus::dhcp;
    case CommissionColumn::HostName:
        return &Anybus::hn;
    default:
        return nullptr;
    }
}

// The order here is the order of the settings in each row that Reviewed builds. It holds the two
// DNS members that PLANNED_COLUMNS lacks, so values without a column of their own still reach the
// plan.
constexpr std::array<std::u16string Anybus::*, 7> PLANNED_MEMBERS = {
    &Anybus::ip, &Anybus::sn, &Anybus::gw, &Anybus::dhcp, &Anybus::hn, &Anybus::dns1, &Anybus::dns2,
};

std::u16string_view Heading(CommissionColumn column) {
    return COMMISSION_COLUMNS[static_cast<std::size_t>(column)].heading;
}

// How a planned value is named in words: its column's heading, or the strip's label for DNS.
std::u16string Named(std::u16string Anybus::*member) {
    // DNS 2 is what is left over: a member that is neither a column's nor dns1 gets that name, so
    // a new planned member needs a case of its own.
    for (CommissionColumn column : PLANNED_COLUMNS)
        if (Member(column) == member)
            return std::u16string(CommissionText(Heading(column)));
    return member == &Anybus::dns1 ? u"DNS 1" : u"DNS 2";
}

// ASCII text: a number, or a card's text escaped for display.
std::u16string Widened(const std::string& text) {
    return {text.begin(), text.end()};
}

std::u16string Joined(const std::vector<std::u16string>& parts, std::u16string_view separator) {
    std::u16string text;
    // The separator goes in only once there is text before it, so an empty list gives an empty
    // text and a single part stands alone.
    for (const std::u16string& part : parts)
        text += (text.empty() ? u"" : std::u16string(separator)) + part;
    return text;
}

std::u16string Joined(const std::vector<std::string>& parts, std::u16string_view separator) {
    std::vector<std::u16string> wide;
    for (const std::string& part : parts)
        wide.push_back(Widened(part));
    return Joined(wide, separator);
}

std::u16string Joined(const std::vector<Words>& parts, std::u16string_view separator) {
    std::vector<std::u16string> said;
    for (const Words& part : parts)
        said.push_back(LibraryWords(part.phrase()));
    return Joined(said, separator);
}

std::u16string Number(std::size_t number) {
    return Widened(std::to_string(number));
}

std::u16string ResultText(const commission::CardResult& result) {
    std::u16string text(ResultWords(result.result));
    // The reason replaces the general words for a card that was not sent to, while differences are
    // added after whatever the text is by then, each with its key, the value sent and the value
    // reported.
    if (result.result == commission::ApplyResult::NotSent)
        text = CommissionLine(words::NOT_SENT_BECAUSE, {LibraryWords(result.reason.phrase())});
    for (const commission::FieldDifference& difference : result.differences)
        text += u"; " +
                CommissionLine(words::DIFFERENCE, {Widened(std::string(difference.key)),
                                                   Widened(EscapeForDisplay(difference.sent)),
                                                   Widened(EscapeForDisplay(difference.reported))});
    return text;
}

// The index in `scan.locals` of `address`, added when it is not there.
std::size_t LocalIndex(commission::ScanResult& scan, const std::string& address) {
    // Indexes into scan.locals stay good because entries are only added at the end, but a
    // reference to an entry may not outlive this call, since the list can move when it grows.
    const auto local = std::find_if(scan.locals.begin(), scan.locals.end(),
                                    [&](const LocalInterface& l) { return l.address == address; });
    if (local != scan.locals.end())
        return static_cast<std::size_t>(local - scan.locals.begin());
    scan.locals.push_back({"", address, ""});
    return scan.locals.size() - 1;
}

// An assigned card's result in the words Apply uses, "sent" while it is awaited.
std::u16string AssignmentText(const commission::Assignment& assignment) {
    std::u16string text(CommissionText(words::SENT));
    // ResultText does not read the planned card, so null can stand in its place here.
    if (assignment.result)
        text = ResultText(
            {nullptr, *assignment.result, assignment.differences, assignment.reason, {}});
    if (assignment.order_uncertain)
        text += u"; " + std::u16string(CommissionText(words::ORDER_UNCERTAIN));
    return text;
}

std::u16string HostNamesProblem(const commission::PatternError& error) {
    return std::u16string(CommissionText(words::HOST_NAMES)) + u": " + LibraryWords(error.phrase());
}

} // namespace

// rows_ is sized from the member scan_ and not from the parameter, which has been moved from by
// then. This starts the rule that rows_ and scan_.cards have the same length.
CommissionForm::CommissionForm(CommissionFormControls& controls, commission::ScanResult scan,
                               commission::Lan lan)
    : controls_(controls), scan_(std::move(scan)), lan_(std::move(lan)), rows_(scan_.cards.size()) {
}

// Writes the two columns that Refresh leaves alone, the MAC and the current address. Later changes
// to them have to be written where they happen, as RunApply and TakeWatchEvent do. The row count
// comes first, so that the rows exist when their cells are set.
void CommissionForm::Initialise() {
    controls_.SetRowCount(static_cast<int>(rows_.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Anybus& card = scan_.cards[i].card;
        controls_.SetCell(CommissionColumn::Mac, static_cast<int>(i), card.mac);
        controls_.SetCell(CommissionColumn::CurrentIp, static_cast<int>(i), card.ip);
    }
    controls_.SetProgressVisible(false);
    controls_.SetButtonEnabled(CommissionButton::StopWaiting, false);
    Refresh();
}

// Only Apply locks the cells. During a watch they stay open, as ticks and planned values can still
// be changed then.
bool CommissionForm::CanEdit(CommissionColumn column) const {
    return !applying_ && (column == CommissionColumn::Tick || IsPlanned(column));
}

void CommissionForm::RowTicked(int row, bool ticked) {
    // While Apply runs the plan stands as sent: the control gets its tick back.
    if (!applying_)
        rows_.at(static_cast<std::size_t>(row)).ticked = ticked;
    Refresh();
}

// Ticks all the given rows unless every one is ticked already, and only then clears them. Of three
// rows with two ticked, the first call ticks the third and the next call clears all three.
void CommissionForm::ToggleTicks(const std::vector<int>& rows) {
    if (!applying_) {
        const bool all = std::all_of(rows.begin(), rows.end(), [this](int row) {
            return rows_.at(static_cast<std::size_t>(row)).ticked;
        });
        for (int row : rows)
            rows_.at(static_cast<std::size_t>(row)).ticked = !all;
    }
    Refresh();
}

void CommissionForm::AllTicks_Click() {
    std::vector<int> all(rows_.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    ToggleTicks(all);
}

// An emptied cell is kept as an empty value, which Reviewed passes over, so clearing a cell means
// that nothing is planned for that setting. IsPlanned also keeps a null member away from Field.
void CommissionForm::CellEdited(CommissionColumn column, int row, const std::u16string& text) {
    if (IsPlanned(column) && !applying_)
        rows_.at(static_cast<std::size_t>(row)).planned[&Field(Member(column))] = text;
    Refresh();
}

// Builds the plan from the ticked rows and gathers what speaks against it, without changing the
// form. Text that cannot be read is left out of the plan, noted under its row and marked by
// `unreadable`; the rest goes through CheckPlan. Problems and warnings are keyed by row index, and
// those that belong to no row go to `general`.
CommissionForm::Review CommissionForm::Reviewed() const {
    Review review;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].ticked)
            continue;
        commission::PlanRow row{i + 1, scan_.cards[i].card.mac, {}};
        if (const auto reason = commission::WhyNoPlanCanName(ToUtf8(row.mac))) {
            review.problems[static_cast<int>(i)].push_back(
                CommissionLine(words::UNNAMEABLE_MAC, {LibraryWords(*reason)}));
            review.unreadable = true;
        }
        for (std::u16string Anybus::*member : PLANNED_MEMBERS) {
            const ReplyField& field = Field(member);
            const auto value = rows_[i].planned.find(&field);
            if (value == rows_[i].planned.end() || value->second.empty())
                continue;
            // One bad value does not end the row: its other values are still read, so that all of
            // a row's unreadable cells are named at once.
            try {
                row.settings.push_back(
                    {&field, commission::ReadPlanValue(field, ToUtf8(value->second), i + 1),
                     i + 1});
            } catch (const ReadError& error) {
                review.problems[static_cast<int>(i)].push_back(Named(member) + u": " +
                                                               LibraryWords(error.phrase()));
                review.unreadable = true;
            }
        }
        review.plan.push_back(std::move(row));
    }
    const commission::PlanCheck check = commission::CheckPlan(review.plan, scan_);
    const auto sort = [&review](const std::vector<commission::PlanProblem>& found,
                                std::map<int, std::vector<std::u16string>>& by_row) {
        for (const commission::PlanProblem& problem : found) {
            const std::u16string said = LibraryWords(problem.message.phrase());
            if (problem.line == 0)
                review.general.push_back(said);
            else
                by_row[static_cast<int>(problem.line) - 1].push_back(said);
            for (std::size_t line : problem.also_lines)
                by_row[static_cast<int>(line) - 1].push_back(said);
        }
    };
    sort(check.problems, review.problems);
    sort(check.warnings, review.warnings);
    return review;
}

// Paints one row from rows_ and a review made of the same rows. The result cell is put together
// afresh each time and never written back to shown.result, so a conflict vanishes from the cell
// once it is mended and the earlier result shows again.
void CommissionForm::ShowRow(int row, const Review& review) {
    const Row& shown = rows_[static_cast<std::size_t>(row)];
    controls_.SetTicked(row, shown.ticked);
    for (CommissionColumn column : PLANNED_COLUMNS) {
        const auto value = shown.planned.find(&Field(Member(column)));
        controls_.SetCell(column, row,
                          value == shown.planned.end() ? std::u16string() : value->second);
    }
    std::u16string result = shown.result;
    const auto then = [&result](std::u16string_view more) {
        result += (result.empty() ? u"" : u"; ") + std::u16string(more);
    };
    // What a watch said of the card: "new" until it has a result, "gone" and "back" after it.
    if (shown.seen == Seen::Gone || shown.seen == Seen::Back)
        then(CommissionText(shown.seen == Seen::Gone ? words::SEEN_GONE : words::SEEN_BACK));
    else if (shown.seen == Seen::New && result.empty())
        result = CommissionText(words::SEEN_NEW);
    // A problem replaces the whole text, as the row cannot be sent while it stands. A warning does
    // not hold Apply back, so it is only added after the result.
    if (const auto problems = review.problems.find(row); problems != review.problems.end())
        result = CommissionLine(words::CONFLICT, {Joined(problems->second, u"; ")});
    else if (const auto warnings = review.warnings.find(row); warnings != review.warnings.end())
        then(CommissionLine(words::WARNING, {Joined(warnings->second, u"; ")}));
    controls_.SetCell(CommissionColumn::Result, row, result);
}

// Brings the whole window in line with rows_ and the state flags. It has to run after those are
// set, since it reads applying_, watching_ and record_ to decide which buttons serve.
void CommissionForm::Refresh() {
    const Review review = Reviewed();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        ShowRow(static_cast<int>(i), review);
    ShowPasswordFields();
    controls_.SetAllTicked(
        !rows_.empty() &&
        std::all_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.ticked; }));
    // A watch lets Fill and the ticks serve, and nothing that sends, opens a box of files or
    // would start a second loop of events.
    const bool idle = !applying_ && !watching_;
    // These are the tests that Apply_BClick makes again for itself. Warnings are not among them.
    controls_.SetButtonEnabled(CommissionButton::Apply, idle && !review.plan.empty() &&
                                                            review.problems.empty() &&
                                                            review.general.empty());
    controls_.SetButtonEnabled(CommissionButton::Fill, !applying_);
    controls_.SetButtonEnabled(CommissionButton::OpenPlan, idle);
    controls_.SetButtonEnabled(CommissionButton::SavePlan, idle);
    controls_.SetButtonEnabled(CommissionButton::StopWaiting, applying_);
    // Stays enabled during a watch, because the same button then ends it.
    controls_.SetButtonEnabled(CommissionButton::Watch, !applying_);
    controls_.SetButtonEnabled(CommissionButton::AssignAsTheyAppear, idle);
    controls_.SetButtonEnabled(CommissionButton::SaveResults, idle && !record_.empty());
    // In a watch the general problems follow the kept watch line. Otherwise the status is written
    // only if there is a general problem now or there was one at the last refresh, which then
    // blanks it; in other cases the line keeps what another method put there.
    if (watching_)
        controls_.SetStatus(watch_status_ + (review.general.empty() ? u"" : u"; ") +
                            Joined(review.general, u"; "));
    else if (!review.general.empty() || general_shown_)
        controls_.SetStatus(Joined(review.general, u"; "));
    general_shown_ = !review.general.empty();
}

// Reads the two check boxes and the ticked rows each time, so it can be called alone when only a
// box has changed. The new password needs its own box ticked as well and is closed while cards are
// to be assigned as they appear, which StripHandOut refuses to combine.
void CommissionForm::ShowPasswordFields() {
    // A password serves only the ticked cards that report one, and the cards a watch may assign.
    const bool assign = controls_.AssignAsTheyAppearChecked();
    const bool serve =
        assign || std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) {
            // The row's index comes from its address within rows_, so the lambda has to take the
            // row by reference; a copy would give a meaningless index.
            return row.ticked &&
                   scan_.cards[static_cast<std::size_t>(&row - rows_.data())].card.pswd != u"OFF";
        });
    controls_.SetPasswordEnabled(serve);
    controls_.SetNewPasswordEnabled(serve && !assign && controls_.ChangePasswordChecked());
}

// The box changes no planned value, so the password fields are all that needs bringing up to date,
// here and in ChangePassword_CBClick.
void CommissionForm::AssignAsTheyAppear_CBClick() {
    ShowPasswordFields();
}

void CommissionForm::ChangePassword_CBClick() {
    ShowPasswordFields();
}

void CommissionForm::ShowFirstProblem(const std::u16string& text) {
    controls_.ShowProblem(text);
}

// The indexes come in list order, which decides which card gets the first made address or host
// name in FillRows.
std::vector<int> CommissionForm::TickedRows() const {
    std::vector<int> ticked;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].ticked)
            ticked.push_back(static_cast<int>(i));
    return ticked;
}

// Open during a watch too. FillRows shows its own refusal and leaves the rows as they were, so the
// Refresh after it is right in either case.
void CommissionForm::Fill_BClick() {
    if (applying_)
        return;
    const std::vector<int> ticked = TickedRows();
    if (ticked.empty())
        return ShowFirstProblem(std::u16string(CommissionText(words::TICK_TO_FILL)));
    FillRows(ticked);
    Refresh();
}

// Reads the strip into checked values, or shows the first problem and gives nothing, so a caller
// only has to stop. `request` is set just when DHCP is off; FillRows takes its absence to mean
// that the cards are to use DHCP.
std::optional<CommissionForm::Strip> CommissionForm::ReadStrip() {
    // Each strip value checked as a plan's cell of its column is.
    Strip strip;
    const std::pair<StripField, std::u16string Anybus::*> checked[] = {
        {StripField::FirstAddress, &Anybus::ip}, {StripField::Mask, &Anybus::sn},
        {StripField::Gateway, &Anybus::gw},      {StripField::Dns1, &Anybus::dns1},
        {StripField::Dns2, &Anybus::dns2},
    };
    for (const auto& [strip_field, member] : checked) {
        const std::u16string text = controls_.StripText(strip_field);
        if (text.empty())
            continue;
        try {
            strip.values[&Field(member)] =
                commission::ReadPlanValue(Field(member), ToUtf8(text), 0);
        } catch (const ReadError& error) {
            ShowFirstProblem((strip_field == StripField::FirstAddress
                                  ? std::u16string(CommissionText(words::FIRST_ADDRESS))
                                  : Named(member)) +
                             u": " + LibraryWords(error.phrase()));
            return std::nullopt;
        }
    }
    try {
        if (const std::u16string text = controls_.StripText(StripField::HostNames); !text.empty())
            strip.pattern.emplace(ToUtf8(text));
    } catch (const commission::PatternError& error) {
        ShowFirstProblem(HostNamesProblem(error));
        return std::nullopt;
    }
    // With DHCP on, neither a first address nor a step is needed, so they are not demanded. The
    // texts above have been checked all the same.
    if (controls_.StripDhcpOn())
        return strip;
    const auto first = strip.values.find(&Field(&Anybus::ip));
    if (first == strip.values.end()) {
        ShowFirstProblem(std::u16string(CommissionText(words::NO_FIRST_ADDRESS)));
        return std::nullopt;
    }
    const std::string step_text = ToUtf8(controls_.StripText(StripField::Step));
    std::uint32_t step = 1;
    // An empty step stays at 1. The whole text has to be a number from 1 to 4294967295: "10" gives
    // 10, while "10x" stops before the end, "0" is zero, "-1" is no unsigned number and 4294967296
    // overflows, and all four are refused.
    if (!step_text.empty()) {
        const auto [end, error] =
            std::from_chars(step_text.data(), step_text.data() + step_text.size(), step);
        if (error != std::errc() || end != step_text.data() + step_text.size() || step == 0) {
            ShowFirstProblem(
                CommissionLine(words::STEP_NOT_NUMBER, {controls_.StripText(StripField::Step)}));
            return std::nullopt;
        }
    }
    commission::PlanRequest& request = strip.request.emplace();
    // Dereferenced without a test, on the strength of ReadPlanValue having accepted this text as
    // an address above.
    request.first = *ParseDottedQuad(std::u16string_view(first->second));
    request.step = step;
    // A blank mask or gateway leaves the request's own member untouched, so that blank is told
    // apart from a typed value.
    if (const auto mask = strip.values.find(&Field(&Anybus::sn)); mask != strip.values.end())
        request.mask = mask->second;
    if (const auto gateway = strip.values.find(&Field(&Anybus::gw)); gateway != strip.values.end())
        request.gateway = gateway->second;
    request.host_names = strip.pattern;
    return strip;
}

// Plans the ticked rows from the strip, either through MakePlan or, without a request, as DHCP
// cards. Everything that can be refused is tried before the loop at the end, so a refusal leaves
// every row as it was.
void CommissionForm::FillRows(const std::vector<int>& ticked) {
    const std::optional<Strip> strip = ReadStrip();
    if (!strip)
        return;
    std::vector<std::u16string> names;
    // The names are made here even when MakePlan makes its own, so a pattern that cannot serve
    // this many cards is refused first. The list itself is used only for DHCP cards.
    try {
        if (strip->pattern)
            names = strip->pattern->Names(ticked.size());
    } catch (const commission::PatternError& error) {
        return ShowFirstProblem(HostNamesProblem(error));
    }

    // For DHCP these rows stay without settings, so the loop below has nothing to copy from them
    // and adds the values itself.
    std::vector<commission::PlanRow> made(ticked.size());
    if (strip->request) {
        // The pointers go in the order of `ticked`. The last loop pairs made[k] with ticked[k], so
        // the made rows have to come one for each card and in this same order.
        std::vector<const commission::ScannedCard*> cards;
        for (int row : ticked)
            cards.push_back(&scan_.cards[static_cast<std::size_t>(row)]);
        commission::MadePlan plan = commission::MakePlan(scan_, cards, *strip->request);
        if (plan.shortfall)
            return ShowFirstProblem(LibraryWords(plan.shortfall->phrase()));
        made = std::move(plan.rows);
        std::vector<std::u16string> skipped;
        for (const auto& [address, why] : plan.skipped)
            skipped.push_back(Widened(FormatDottedQuad(address)) + u" " +
                              LibraryWords(why.phrase()));
        controls_.SetStatus(
            skipped.empty() ? u"" : CommissionLine(words::SKIPPED, {Joined(skipped, u"; ")}));
    }
    for (std::size_t k = 0; k < ticked.size(); ++k) {
        Row& row = rows_[static_cast<std::size_t>(ticked[k])];
        // The fill replaces the row's whole plan, values typed by hand included, and drops a
        // result that belonged to the earlier plan.
        row.planned.clear();
        row.result.clear();
        for (const commission::PlanCell& cell : made[k].settings)
            row.planned[cell.field] = cell.value;
        // A DHCP card is planned with DHCP on and a host name if there is a pattern. A mask or
        // gateway in the strip is not carried over. DNS is added below in both cases, because the
        // request does not hold it.
        if (!strip->request) {
            row.planned[&Field(&Anybus::dhcp)] = u"ON";
            if (!names.empty())
                row.planned[&Field(&Anybus::hn)] = names[k];
        }
        for (std::u16string Anybus::*member : {&Anybus::dns1, &Anybus::dns2})
            if (const auto value = strip->values.find(&Field(member)); value != strip->values.end())
                row.planned[&Field(member)] = value->second;
    }
}

// Checks everything that can be checked before the first command goes out, then hands over to
// RunApply. The locals `review`, `check` and `prepared` live until that returns, so what is passed
// on stays valid through the whole wait.
void CommissionForm::Apply_BClick() {
    if (applying_ || watching_)
        return;
    // Has to come before Reviewed, which sees only what has reached rows_.
    controls_.CommitCellEdit();
    const Review review = Reviewed();
    // The button's state dates from the last refresh, and the cell just committed may have brought
    // in a conflict, so the plan is judged again.
    if (review.plan.empty() || !review.problems.empty() || !review.general.empty())
        return;
    const std::u16string password = controls_.Password();
    // Unset means that no change of password is asked for. A ticked box with an empty field still
    // passes on an empty text, which is a different thing.
    std::optional<std::u16string> new_password;
    if (controls_.ChangePasswordChecked())
        new_password = controls_.NewPassword();
    if (const auto refusal = WhyNotSendableSettings({u"", password, new_password}))
        return controls_.ShowProblem(*refusal);
    const commission::PlanCheck check = commission::CheckPlan(review.plan, scan_);
    // The password is given through a function, so an empty field matters only if it is asked for
    // on behalf of some card; the error then names that card.
    const commission::PreparedCommands prepared = commission::PrepareCommands(
        check,
        [&password](const commission::ScannedCard& card) {
            if (password.empty())
                throw std::runtime_error(ToUtf8(CommissionLine(
                    words::NEEDS_PASSWORD, {Widened(EscapeForDisplay(card.card.mac))})));
            return password;
        },
        new_password);
    // One problem holds back the whole batch, so no card is sent to while another's command could
    // not be prepared.
    if (!prepared.problems.empty())
        return ShowFirstProblem(Joined(prepared.problems, u"\n") + u"\n" +
                                std::u16string(CommissionText(words::NOTHING_WAS_SENT)));
    RunApply(check, prepared.commands);
}

// Sends the commands, waits for the answers and writes each result to its row. EndApply is reached
// on success and on failure alike, since otherwise applying_ would keep the window locked.
void CommissionForm::RunApply(const commission::PlanCheck& check,
                              const std::vector<commission::Command>& commands) {
    // Set before Refresh and before any event can run, so that the handlers reached from within
    // the wait already find the plan locked.
    applying_ = true;
    close_asked_ = false;
    sent_.reset();
    // A stop that has been requested cannot be taken back, so each run needs a new source; the old
    // one would end it at once.
    stop_ = std::stop_source();
    for (Row& row : rows_)
        row.result.clear();
    Refresh();
    controls_.SetProgressPosition(0);
    controls_.SetProgressVisible(true);
    // The wait's pauses and scans let the window's events run, so that it stays responsive and
    // "Stop Waiting" is heard.
    commission::Lan lan = lan_;
    // Set on a copy, so that lan_ keeps no callback of this run.
    lan.between_slices = [this] { controls_.ProcessMessages(); };
    std::vector<commission::CardResult> results;
    try {
        results = commission::ApplyCommands(
            check, commands, scan_, lan, WAIT_MS,
            [this](const commission::WaitEvent& event) { ReportWait(event); }, stop_.get_token());
    } catch (...) {
        // The rows get their texts before EndApply, whose Refresh paints them. The error then goes
        // on to the caller.
        ShowFailedWait(check, commands, ExceptionText(std::current_exception()));
        EndApply();
        throw;
    }
    const auto now = std::chrono::system_clock::now();
    for (const commission::CardResult& result : results) {
        const std::size_t row = result.planned->row->line - 1;
        rows_[row].result = ResultText(result);
        // Recorded before the answer replaces the card below, so the address taken here is the one
        // the card had before this Apply.
        Record({*result.planned->row,
                scan_.cards[row].card.ip,
                false,
                {},
                result.result,
                result.differences,
                result.reason},
               now);
        // What a card answered is what the next plan is judged against, and where it is reached.
        if (result.answer) {
            scan_.cards[row] = *result.answer;
            controls_.SetCell(CommissionColumn::CurrentIp, static_cast<int>(row),
                              result.answer->card.ip);
        }
    }
    EndApply();
}

// Says what is known of each card after the wait broke off. With A, B and C planned, commands for
// A and B, and sent_ holding A only, C is unchanged, A was sent but not checked, and B was not
// sent. Without sent_ it is unknown how far sending got, so A and B are both perhaps sent.
void CommissionForm::ShowFailedWait(const commission::PlanCheck& check,
                                    const std::vector<commission::Command>& commands,
                                    const std::string& error) {
    const auto because = [&error](std::u16string_view result) {
        return error.empty()
                   ? std::u16string(CommissionText(result))
                   : CommissionLine(words::BECAUSE, {CommissionText(result), Widened(error)});
    };
    // Every planned card is first called unchanged, and the loop over the commands then overwrites
    // those that had one, so the order of the two loops matters.
    for (const commission::PlannedCard& planned : check.cards)
        rows_[planned.row->line - 1].result = CommissionText(words::UNCHANGED);
    for (const commission::Command& command : commands) {
        std::u16string result = because(words::PERHAPS_SENT);
        if (sent_)
            result = std::find(sent_->begin(), sent_->end(), command.sent.mac) == sent_->end()
                         ? std::u16string(CommissionText(words::NOT_SENT))
                         : because(words::SENT_UNCHECKED);
        rows_[command.planned->row->line - 1].result = result;
    }
}

// applying_ has to fall first, as Refresh frees the buttons by it and CloseQuery agrees to close
// only without it. The status is blanked before Refresh, so that a general problem can still take
// the line. Closing comes last.
void CommissionForm::EndApply() {
    applying_ = false;
    controls_.SetProgressVisible(false);
    controls_.SetStatus(u"");
    Refresh();
    if (close_asked_)
        controls_.CloseWindow();
}

void CommissionForm::ReportWait(const commission::WaitEvent& event) {
    std::vector<std::string> macs;
    for (const std::u16string* mac : event.macs)
        macs.push_back(EscapeForDisplay(*mac));
    switch (event.kind) {
    case commission::WaitEvent::Kind::Sent:
        // The list is created even if no card is named, because an empty list says that nothing
        // was sent, while an unset one says that this is not known. The texts are copied so that
        // they outlast the event.
        sent_.emplace();
        for (const std::u16string* mac : event.macs)
            sent_->push_back(*mac);
        controls_.SetStatus(CommissionLine(words::SENT_COMMANDS, {Number(macs.size())}));
        break;
    case commission::WaitEvent::Kind::Awaiting:
        controls_.SetStatus(CommissionLine(words::WAITING_FOR, {Joined(macs, u", ")}));
        // The bar fills as event.time runs down: the full WAIT_MS gives 0, a quarter of it gives
        // 75 and nothing left gives 100. A time beyond WAIT_MS is held at 0.
        controls_.SetProgressPosition(static_cast<int>(
            std::clamp<long long>(100 - event.time.count() * 100 / WAIT_MS, 0, 100)));
        break;
    case commission::WaitEvent::Kind::Scanned:
    case commission::WaitEvent::Kind::Answered:
        break;
    }
    controls_.ProcessMessages();
}

// Only asks for the end. Apply is still running further up the call stack and finishes in its own
// way when it notices.
void CommissionForm::StopWaiting_BClick() {
    stop_.request_stop();
}

// Replaces the whole list's plan with that of a file. Ticks, typed values, results and watch marks
// all go, but only after the file has been read and accepted; the record of results stays.
void CommissionForm::OpenPlan_BClick() {
    if (applying_ || watching_)
        return;
    const auto path = controls_.AskOpenPlanPath();
    if (!path)
        return;
    const auto refuse = [this](const std::u16string& why) {
        ShowFirstProblem(CommissionLine(words::PLAN_UNREADABLE, {why}));
    };
    const auto located = [](std::size_t line, const Phrase& where, const Phrase& what) {
        return CommissionLine(words::AT_LINE,
                              {Number(line), LibraryWords(where), LibraryWords(what)});
    };
    // Read and refused as norvane-cli apply reads and refuses it, before any row changes.
    std::vector<commission::PlanRow> plan;
    try {
        plan = commission::ReadPlan(commission::ReadPlanFile(std::filesystem::path(*path)));
    } catch (const ReadError& error) {
        return refuse(located(error.line, error.where.phrase(), error.phrase()));
    } catch (const commission::PlanFileError& error) {
        return refuse(CommissionLine(words::THE_FILE, {LibraryWords(error.phrase())}));
    }
    if (plan.empty())
        return refuse(std::u16string(CommissionText(words::NAMES_NO_CARD)));
    // The list has one row per card: a second row for a card cannot be shown, so it is refused.
    if (const auto repeated = commission::RepeatedMacs(plan); !repeated.empty()) {
        // Only the first repeated card is named, with its line, although the file may repeat
        // several.
        const commission::PlanProblem& first = repeated.begin()->second;
        return refuse(located(first.line, Say(commission::phrases::AT_COLUMN, {Value("mac")}),
                              first.message.phrase()));
    }
    for (Row& row : rows_)
        row = Row{};
    std::vector<std::string> missing;
    const commission::CardLookup lookup(scan_);
    for (const commission::PlanRow& planned : plan) {
        // Find gives a pointer into scan_.cards, so its distance from the start is the row index.
        // A card that was not heard has no row: of three planned cards with one unheard, two are
        // filled in and the third is named in the status line.
        const commission::ScannedCard* card = lookup.Find(planned.mac);
        if (card == nullptr) {
            missing.push_back(EscapeForDisplay(planned.mac));
            continue;
        }
        Row& row = rows_[static_cast<std::size_t>(card - scan_.cards.data())];
        row.ticked = true;
        for (const commission::PlanCell& cell : planned.settings)
            row.planned[cell.field] = cell.value;
    }
    controls_.SetStatus(
        missing.empty() ? u"" : CommissionLine(words::NOT_HEARD, {Joined(missing, u", ")}));
    Refresh();
}

// Saves the ticked rows as a plan, and unlike Apply also accepts one that has conflicts.
void CommissionForm::SavePlan_BClick() {
    if (applying_ || watching_)
        return;
    controls_.CommitCellEdit();
    const Review review = Reviewed();
    // Text that cannot be read is missing from review.plan, so a file written now would lose it
    // without a word. That is why this refuses where a mere conflict does not.
    if (review.unreadable)
        return ShowFirstProblem(std::u16string(CommissionText(words::MEND_FIRST)));
    if (review.plan.empty())
        return ShowFirstProblem(std::u16string(CommissionText(words::TICK_TO_PLAN)));
    const auto path = controls_.AskSavePlanPath();
    if (!path)
        return;
    // Binary keeps the line ends just as WritePlan made them.
    std::ofstream file(std::filesystem::path(*path), std::ios::binary | std::ios::trunc);
    file << commission::WritePlan(review.plan, commission::PlanFormat::Csv);
    // Closed before the test, because a failure to write may show only when the buffer is flushed.
    // The same test covers a file that could not be opened.
    file.close();
    if (!file)
        return ShowFirstProblem(std::u16string(CommissionText(words::PLAN_NOT_WRITTEN)));
    // Saved all the same, so that work in hand is kept and can be mended in the window or in a
    // spreadsheet.
    if (!review.problems.empty() || !review.general.empty())
        ShowFirstProblem(std::u16string(CommissionText(words::SAVED_BUT_REFUSED)));
}

// A run cannot be cut off while its call is still on the stack, so the wish is noted and the run
// asked to stop; EndApply or EndWatch then closes the window.
bool CommissionForm::CloseQuery() {
    if (!applying_ && !watching_)
        return true;
    close_asked_ = true;
    stop_.request_stop();
    return false;
}

// Turns the strip into what a watch needs for assigning, or shows why it cannot and gives nothing.
// DHCP, DNS and a new password are refused before the strip is read.
std::optional<commission::HandOut> CommissionForm::StripHandOut() {
    if (controls_.StripDhcpOn()) {
        ShowFirstProblem(std::u16string(CommissionText(words::ASSIGN_NOT_DHCP)));
        return std::nullopt;
    }
    if (!controls_.StripText(StripField::Dns1).empty() ||
        !controls_.StripText(StripField::Dns2).empty()) {
        ShowFirstProblem(std::u16string(CommissionText(words::ASSIGN_NOT_DNS)));
        return std::nullopt;
    }
    if (controls_.ChangePasswordChecked()) {
        ShowFirstProblem(std::u16string(CommissionText(words::ASSIGN_NOT_PASSWORD)));
        return std::nullopt;
    }
    std::optional<Strip> strip = ReadStrip();
    if (!strip)
        return std::nullopt;
    const std::u16string password = controls_.Password();
    if (const auto refusal = WhyNotSendableSettings({u"", password, std::nullopt})) {
        controls_.ShowProblem(*refusal);
        return std::nullopt;
    }
    commission::HandOut handout;
    // The request is there because DHCP was refused above, and ReadStrip returns without one only
    // when DHCP is on.
    handout.request = std::move(*strip->request);
    handout.wait_ms = WAIT_MS;
    // The password is captured by value, so typing in the field later does not affect a watch that
    // is under way. With an empty field the function stays unset.
    if (!password.empty())
        handout.password = [password](const commission::ScannedCard&) { return password; };
    return handout;
}

// Keeps those addresses of lan_ that the computer still has. With A and B in lan_ and B and C
// present now, only B is kept: C was not among those chosen. Without a way to ask, all of them are
// kept.
std::vector<LocalInterface> CommissionForm::WatchedLocals() const {
    if (!lan_.own_addresses)
        return lan_.locals;
    const std::vector<LocalInterface> own = lan_.own_addresses();
    std::vector<LocalInterface> kept;
    for (const LocalInterface& local : lan_.locals)
        if (std::any_of(own.begin(), own.end(), [&local](const LocalInterface& now) {
                return now.address == local.address;
            }))
            kept.push_back(local);
    return kept;
}

// Starts a watch and stays in it until it ends. A second click arrives through the events that run
// inside the first call; it only requests the stop and returns, and the first call then winds up.
void CommissionForm::Watch_BClick() {
    if (watching_) {
        stop_.request_stop();
        return;
    }
    if (applying_)
        return;
    controls_.CommitCellEdit();
    commission::WatchSettings settings;
    settings.list_locals = [this] { return WatchedLocals(); };
    settings.interval_ms = WATCH_INTERVAL_MS;
    // Settled before any state changes, so a refused strip leaves the window as it was, without a
    // watch begun.
    if (controls_.AssignAsTheyAppearChecked()) {
        settings.assign = StripHandOut();
        if (!settings.assign)
            return;
    }
    watching_ = true;
    close_asked_ = false;
    stop_ = std::stop_source();
    counts_ = {};
    left_.clear();
    // Marks of an earlier watch are dropped, so that "new", "gone" and "back" speak of this one.
    for (Row& row : rows_)
        row.seen = Seen::Listed;
    controls_.SetWatching(true);
    ShowWatchStatus();
    Refresh();
    // As Apply's wait: the rounds and pauses let the window's events run.
    commission::Lan lan = lan_;
    lan.between_slices = [this] { controls_.ProcessMessages(); };
    try {
        // The counts returned replace those of the last event. If the call throws, the last
        // event's counts stay and EndWatch shows them.
        counts_ = commission::RunWatch(
            std::move(lan), settings,
            [this](const commission::WatchEvent& event) { TakeWatchEvent(event); },
            stop_.get_token());
    } catch (...) {
        EndWatch();
        throw;
    }
    EndWatch();
}

// Gives the card's row and adds one if the card is not listed yet. Adding can move both lists in
// memory, so pointers and references into scan_.cards or rows_ must not be held across this call.
int CommissionForm::WatchedRow(const Anybus& card, const std::string& local_address) {
    if (const commission::ScannedCard* found = commission::CardLookup(scan_).Find(card.mac))
        return static_cast<int>(found - scan_.cards.data());
    // The card and its row are added together to keep the two lists in step. The card has no peer
    // address and port 0 at first; a Round event that heard it fills them in.
    scan_.cards.push_back({card, LocalIndex(scan_, local_address), {}, 0});
    rows_.emplace_back();
    const int row = static_cast<int>(rows_.size()) - 1;
    controls_.SetRowCount(row + 1);
    controls_.SetCell(CommissionColumn::Mac, row, card.mac);
    return row;
}

// Takes over one event into scan_, rows_ and the counts, then repaints no more than the event
// calls for. It runs inside RunWatch, so what it changes is what the user's clicks find between
// events.
void CommissionForm::TakeWatchEvent(const commission::WatchEvent& event) {
    using Kind = commission::WatchEvent::Kind;
    counts_ = event.counts;
    // The card's row, with the card as the event has it.
    const auto row_of = [&]() -> Row& {
        const int row = WatchedRow(event.card, event.local_address);
        scan_.cards[static_cast<std::size_t>(row)].card = event.card;
        controls_.SetCell(CommissionColumn::CurrentIp, row, event.card.ip);
        return rows_[static_cast<std::size_t>(row)];
    };
    std::u16string mac = event.card.mac;
    switch (event.kind) {
    case Kind::Appeared:
        row_of().seen = event.initial ? Seen::Listed : Seen::New;
        break;
    case Kind::Changed:
        // Called only for what it does on the way: it stores the card and shows its current
        // address. The row's mark stays as it was.
        row_of();
        break;
    case Kind::Gone:
        row_of().seen = Seen::Gone;
        break;
    case Kind::Back:
        row_of().seen = Seen::Back;
        break;
    case Kind::AddressLeft:
        left_.push_back(event.local_address);
        break;
    case Kind::AddressReturned:
        std::erase(left_, event.local_address);
        break;
    case Kind::Assigned:
    case Kind::Checked: {
        const commission::Assignment& assignment = *event.assignment;
        mac = assignment.row.mac;
        const commission::ScannedCard* card = commission::CardLookup(scan_).Find(mac);
        // A card whose command went out is always listed; the event may not carry it.
        if (card == nullptr)
            break;
        Row& row = rows_[static_cast<std::size_t>(card - scan_.cards.data())];
        row.ticked = true;
        // The row now shows what was really sent to the card, in place of anything typed there
        // before.
        row.planned.clear();
        for (const commission::PlanCell& cell : assignment.row.settings)
            row.planned[cell.field] = cell.value;
        row.result = AssignmentText(assignment);
        // While the answer is awaited there is no result, so the card enters the record only once
        // one is known.
        if (assignment.result)
            Record(assignment, event.time);
        break;
    }
    case Kind::Refused:
        row_of().result =
            CommissionLine(words::NOT_ASSIGNED, {LibraryWords(event.reason.phrase())});
        break;
    case Kind::Round:
        // Where each card was heard, as Apply sends to it.
        {
            // The matches are gathered first and stored afterwards, so that the lookup is not used
            // on a list that is already being rewritten. Cards without a row are passed over.
            std::vector<std::pair<std::size_t, const commission::ScannedCard*>> heard;
            const commission::CardLookup known(scan_);
            for (const commission::ScannedCard& card : event.scan->cards)
                if (const commission::ScannedCard* row = known.Find(card.card.mac))
                    heard.emplace_back(static_cast<std::size_t>(row - scan_.cards.data()), &card);
            // The round numbers its local addresses in its own way, so the index is translated by
            // address: 0 in the round may be 1 in scan_.locals.
            for (const auto& [row, card] : heard)
                scan_.cards[row] = {
                    card->card, LocalIndex(scan_, event.scan->locals[card->local_index].address),
                    card->peer_address, card->peer_port};
        }
        // The list as a whole once a round, not at each of a busy round's many events.
        ShowWatchStatus();
        Refresh();
        return;
    }
    ShowWatchStatus();
    // An assignment changes a tick and planned values, which can bring other rows into conflict,
    // so the whole list is painted again. Other events touch one row and only that is painted; an
    // event whose card is not listed paints none.
    if (event.kind == Kind::Assigned || event.kind == Kind::Checked)
        Refresh();
    else if (const commission::ScannedCard* card = commission::CardLookup(scan_).Find(mac))
        ShowRow(static_cast<int>(card - scan_.cards.data()), Reviewed());
}

// New, assigned and awaited cards are counted even at zero, while gone and failed ones are named
// only if there are some. The line is kept in watch_status_ so that Refresh can put general
// problems after it.
void CommissionForm::ShowWatchStatus() {
    std::u16string counts = CardCount(counts_.watched);
    const auto count = [&counts](std::u16string_view pattern, std::size_t number) {
        counts += u", " + CommissionLine(pattern, {Number(number)});
    };
    count(words::COUNT_NEW, counts_.appeared);
    count(words::COUNT_ASSIGNED, counts_.assigned);
    count(words::COUNT_AWAITED, counts_.awaited);
    if (counts_.gone > 0)
        count(words::COUNT_GONE, counts_.gone);
    if (counts_.failed > 0)
        count(words::COUNT_FAILED, counts_.failed);
    std::u16string text = CommissionLine(watching_ ? words::WATCHING : words::WATCHED, {counts});
    if (!left_.empty())
        text += u"; " + CommissionLine(words::NOT_SCANNED_NOW, {Joined(left_, u", ")});
    watch_status_ = text;
    controls_.SetStatus(watch_status_);
}

// watching_ falls first, because the wording of the status, the buttons and CloseQuery all depend
// on it. A close asked for during the watch is carried out last, when the window's state is
// settled.
void CommissionForm::EndWatch() {
    watching_ = false;
    controls_.SetWatching(false);
    ShowWatchStatus();
    Refresh();
    if (close_asked_)
        controls_.CloseWindow();
}

void CommissionForm::Record(commission::Assignment assignment,
                            std::chrono::system_clock::time_point time) {
    // One line a card: a record is a plan, and a plan names each card once.
    std::erase_if(record_,
                  [&](const auto& line) { return line.first.row.mac == assignment.row.mac; });
    // A card with a newer result moves to the end: after A, B and A again the record holds B and
    // then A, with A's latest result and time.
    record_.emplace_back(std::move(assignment), time);
}

// The record is kept after saving, so it can be saved again, and results of later runs are added
// to it.
void CommissionForm::SaveResults_BClick() {
    if (applying_ || watching_ || record_.empty())
        return;
    const auto path = controls_.AskSaveResultsPath();
    if (!path)
        return;
    std::ofstream file(std::filesystem::path(*path), std::ios::binary | std::ios::trunc);
    file << commission::RecordHeader() << '\n';
    for (const auto& [assignment, time] : record_)
        file << commission::RecordLine(assignment, time) << '\n';
    // As in SavePlan_BClick, closing before the test lets a failed flush be noticed.
    file.close();
    if (!file)
        ShowFirstProblem(std::u16string(CommissionText(words::RESULTS_NOT_WRITTEN)));
}

} // namespace norvane
