/*
 * Repeats LAN scans and turns the differences between rounds into events. One Watcher serves one
 * call: each round it reads the local addresses again, scans, merges the answers into a map of
 * cards keyed by MAC, ages the cards that stayed silent, and lets the optional assigner check
 * earlier hand-outs before it makes new ones. Events leave through one function that stamps the
 * time and copies the counts, so a count has to be updated before its event is emitted. The
 * callback runs in the loop itself, so a slow one delays the next round.
 */
#include "Watch.h"

#include "ReplyFields.h"

#include <algorithm>
#include <map>
#include <set>

namespace norvane::commission {
namespace {

struct SeenCard {
    ScannedCard card;
    std::string local_address; // where it was last heard
    int missed = 0;            // rounds in a row without it
    // A gone card stays in the map, so its next answer gives Back instead of Appeared, and it is
    // not considered for a row again.
    bool gone = false;
};

std::vector<FieldChange> Changes(const Anybus& before, const Anybus& now) {
    std::vector<FieldChange> changes;
    for (const ReplyField& field : REPLY_FIELDS)
        if (before.*field.member != now.*field.member)
            changes.push_back({field.key, before.*field.member, now.*field.member});
    return changes;
}

class Watcher {
public:
    Watcher(Lan lan, const WatchSettings& settings, const WatchCallback& on_event)
        : lan_(std::move(lan)), settings_(settings), on_event_(on_event) {
        if (settings_.assign)
            assigner_.emplace(*settings_.assign);
    }

    WatchCounts Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            lan_.locals = settings_.list_locals();
            FollowAddresses();
            const auto started = lan_.now();
            const ScanResult round = ScanLan(lan_, stop);
            // A round cut short may have missed cards that had no time to answer; taking it in
            // would count them as silent.
            if (stop.stop_requested())
                break;
            // Raised before TakeRound, so the events of the first round already carry rounds = 1.
            ++counts_.rounds;
            TakeRound(round, started);
            // Cleared only after a complete round: until then new cards are marked initial, stay
            // out of `appeared` and get no row.
            first_ = false;
            PauseLan(lan_, settings_.interval_ms, stop);
        }
        if (assigner_)
            for (Assignment& assignment : assigner_->Stop())
                Settled(std::move(assignment));
        return counts_;
    }

private:
    void Emit(WatchEvent event) {
        event.time = settings_.clock();
        counts_.awaited = assigner_ ? assigner_->Awaited() : 0;
        event.counts = counts_;
        on_event_(event);
    }

    void Emit(WatchEvent::Kind kind, const SeenCard& seen, std::vector<FieldChange> changes = {}) {
        WatchEvent event;
        event.kind = kind;
        event.card = seen.card.card;
        event.local_address = seen.local_address;
        event.initial = first_;
        event.changes = std::move(changes);
        Emit(std::move(event));
    }

    void FollowAddresses() {
        std::vector<std::string> now;
        for (const LocalInterface& local : lan_.locals)
            now.push_back(local.address);
        // Before the first round there is no earlier list, and comparing with the empty one would
        // report each address as returned.
        if (!first_) {
            for (const std::string& address : addresses_)
                if (std::find(now.begin(), now.end(), address) == now.end()) {
                    WatchEvent event;
                    event.kind = WatchEvent::Kind::AddressLeft;
                    event.local_address = address;
                    Emit(std::move(event));
                }
            // Compared with the previous list alone, so an address new to the watch is reported
            // just like one that came back.
            for (const std::string& address : now)
                if (std::find(addresses_.begin(), addresses_.end(), address) == addresses_.end()) {
                    WatchEvent event;
                    event.kind = WatchEvent::Kind::AddressReturned;
                    event.local_address = address;
                    Emit(std::move(event));
                }
        }
        addresses_ = std::move(now);
    }

    // Heard cards come first, then silent ones, then assignments; the Round event goes last so
    // that it carries the final counts of the round.
    void TakeRound(const ScanResult& round, std::chrono::steady_clock::time_point started) {
        std::set<std::u16string> heard;
        // These point into round.cards, which outlives this call.
        std::vector<const ScannedCard*> fresh;
        for (const ScannedCard& card : round.cards) {
            heard.insert(card.card.mac);
            const std::string& address = round.locals[card.local_index].address;
            // The MAC is the key, so a card remains the same entry when its IP address changes.
            auto [found, added] =
                seen_.try_emplace(card.card.mac, SeenCard{card, address, 0, false});
            SeenCard& seen = found->second;
            if (added) {
                ++counts_.watched;
                counts_.appeared += first_ ? 0 : 1;
                Emit(WatchEvent::Kind::Appeared, seen);
                if (!first_ && assigner_ && assigner_->Wants(card.card))
                    fresh.push_back(&card);
                continue;
            }
            // Both values are read before the assignment below overwrites the entry, which also
            // resets the miss count and the gone mark.
            auto changes = Changes(seen.card.card, card.card);
            const bool back = seen.gone;
            seen = {card, address, 0, false};
            // A card that returns with other settings gives one Back event holding the changes,
            // not a Changed event as well.
            if (back) {
                --counts_.gone;
                ++counts_.watched;
                Emit(WatchEvent::Kind::Back, seen, std::move(changes));
            } else if (!changes.empty()) {
                Emit(WatchEvent::Kind::Changed, seen, std::move(changes));
            }
        }
        std::set<std::string> failed;
        for (const AddressFailure& failure : round.failures)
            failed.insert(round.locals[failure.local_index].address);
        for (const CollectionOverrun& overrun : round.overruns)
            if (overrun.not_kept > 0)
                failed.insert(round.locals[overrun.local_index].address);
        for (auto& [mac, seen] : seen_) {
            // A card behind an address that could not be scanned, or whose datagrams were not
            // all kept (a flood past what a scan keeps), is not known to be missing.
            if (heard.contains(mac) || seen.gone || failed.contains(seen.local_address))
                continue;
            // With gone_after = 3, a card silent in rounds 5, 6 and 7 is reported gone in round 7.
            // An answer in between sets the count back to 0, while a round whose address failed
            // leaves it as it is. The test for `gone` above keeps the event from repeating.
            if (++seen.missed >= settings_.gone_after) {
                seen.gone = true;
                --counts_.watched;
                ++counts_.gone;
                Emit(WatchEvent::Kind::Gone, seen);
            }
        }
        // Check goes first because this scan ended before HandOut sends its commands, so its
        // answers can settle only earlier ones.
        if (assigner_) {
            for (Assignment& assignment : assigner_->Check(round, started, lan_.now()))
                Settled(std::move(assignment));
            if (!fresh.empty())
                HandOut(round, fresh, heard);
        }
        WatchEvent event;
        event.kind = WatchEvent::Kind::Round;
        event.scan = &round;
        Emit(std::move(event));
    }

    void HandOut(const ScanResult& round, const std::vector<const ScannedCard*>& fresh,
                 const std::set<std::u16string>& heard) {
        // The known cards that `round` does not contain, gone ones included, with the settings
        // they last reported.
        std::vector<ScannedCard> elsewhere;
        for (const auto& [mac, seen] : seen_)
            if (!heard.contains(mac))
                elsewhere.push_back(seen.card);
        for (HandedOut& handed :
             assigner_->HandOutTo(round, fresh, elsewhere, lan_.create_endpoint, lan_.now())) {
            WatchEvent event;
            event.card = handed.card->card;
            event.local_address = round.locals[handed.card->local_index].address;
            if (!handed.assignment) {
                ++counts_.failed;
                event.kind = WatchEvent::Kind::Refused;
                event.reason = std::move(handed.refusal);
                Emit(std::move(event));
                continue;
            }
            ++counts_.assigned;
            event.kind = WatchEvent::Kind::Assigned;
            // A result already known is counted here, one still awaited in Settled. It has to be
            // read before the assignment is moved into the event.
            if (handed.assignment->result)
                Count(*handed.assignment->result);
            event.assignment = std::move(handed.assignment);
            Emit(std::move(event));
        }
    }

    // Unchanged raises neither count: of three hand-outs that end Applied, Unchanged and NotSent,
    // one is applied and one failed. Refusals add to `failed` too, without being in `assigned`.
    void Count(ApplyResult result) {
        if (result == ApplyResult::Applied)
            ++counts_.applied;
        else if (result != ApplyResult::Unchanged)
            ++counts_.failed;
    }

    // The result must be set, since it is dereferenced at once.
    void Settled(Assignment assignment) {
        Count(*assignment.result);
        WatchEvent event;
        event.kind = WatchEvent::Kind::Checked;
        // The lookup needs row.mac, so it precedes the move below. For a MAC not in the map the
        // event goes out with an empty card and address.
        if (const auto found = seen_.find(assignment.row.mac); found != seen_.end()) {
            event.card = found->second.card.card;
            event.local_address = found->second.local_address;
        }
        event.assignment = std::move(assignment);
        Emit(std::move(event));
    }

    // The watcher's own copy, because `locals` is replaced before each round.
    Lan lan_;
    // The settings and the callback are held by reference and must outlive the watcher.
    const WatchSettings& settings_;
    const WatchCallback& on_event_;
    std::optional<Assigner> assigner_;
    std::map<std::u16string, SeenCard> seen_;
    std::vector<std::string> addresses_;
    bool first_ = true;
    WatchCounts counts_;
};

} // namespace

WatchCounts RunWatch(Lan lan, const WatchSettings& settings, const WatchCallback& on_event,
                     std::stop_token stop) {
    return Watcher(std::move(lan), settings, on_event).Run(stop);
}

} // namespace norvane::commission
