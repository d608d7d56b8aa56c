#pragma once

#include "CommissionForm.h"
#include "FakeSegment.h"
#include "TextConversion.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The "Commission Cards" window's rules over plain values, and the simulated cards they act on.
namespace norvane::testing {

using commission::ToUtf8;
using commission::testing::Card;
using commission::testing::FakeSegment;

inline std::u16string Wide(const std::string& text) {
    return {text.begin(), text.end()};
}

// The window's controls as plain values.
class FakeControls : public CommissionFormControls {
public:
    void SetRowCount(int count) override { rows.resize(static_cast<std::size_t>(count)); }
    void SetCell(CommissionColumn column, int row, const std::u16string& text) override {
        rows.at(static_cast<std::size_t>(row))[column] = ToUtf8(text);
    }
    void SetTicked(int row, bool on) override { ticked[row] = on; }
    void SetAllTicked(bool on) override { all_ticked = on; }
    std::u16string StripText(StripField field) override {
        const auto text = strip.find(field);
        return text == strip.end() ? u"" : Wide(text->second);
    }
    bool StripDhcpOn() const override { return dhcp_on; }
    std::u16string Password() const override { return password; }
    bool ChangePasswordChecked() const override { return change_password; }
    std::u16string NewPassword() const override { return new_password; }
    void SetPasswordEnabled(bool enabled) override { password_enabled = enabled; }
    void SetNewPasswordEnabled(bool enabled) override { new_password_enabled = enabled; }
    void CommitCellEdit() override { ++cell_commits; }
    void SetButtonEnabled(CommissionButton button, bool enabled) override {
        buttons[button] = enabled;
    }
    bool AssignAsTheyAppearChecked() const override { return assign; }
    void SetWatching(bool on) override { watching = on; }
    void SetStatus(const std::u16string& text) override { status = ToUtf8(text); }
    void SetProgressVisible(bool visible) override { progress_visible = visible; }
    void SetProgressPosition(int percent) override { progress.push_back(percent); }
    void ShowProblem(const std::u16string& text) override { boxes.push_back(ToUtf8(text)); }
    std::optional<std::u16string> AskOpenPlanPath() override { return path; }
    std::optional<std::u16string> AskSavePlanPath() override { return path; }
    std::optional<std::u16string> AskSaveResultsPath() override { return path; }
    void ProcessMessages() override {
        if (on_messages)
            on_messages();
    }
    void CloseWindow() override { closed = true; }

    std::string Cell(CommissionColumn column, int row) const {
        const auto& cells = rows.at(static_cast<std::size_t>(row));
        const auto cell = cells.find(column);
        return cell == cells.end() ? "" : cell->second;
    }

    std::vector<std::map<CommissionColumn, std::string>> rows;
    std::map<int, bool> ticked;
    bool all_ticked = false;
    bool assign = false;
    bool watching = false;
    std::map<StripField, std::string> strip;
    bool dhcp_on = false;
    std::u16string password;
    bool change_password = false;
    std::u16string new_password;
    bool password_enabled = false;
    bool new_password_enabled = false;
    int cell_commits = 0;
    std::map<CommissionButton, bool> buttons;
    std::string status;
    bool progress_visible = false;
    std::vector<int> progress;
    std::vector<std::string> boxes;
    std::optional<std::u16string> path;
    std::function<void()> on_messages;
    bool closed = false;
};

// Cards 00-01 ... on 192.0.2.0/24, heard from 192.0.2.1, each "MAC-SUFFIX=IP" or with a password.
// `adjust` changes the network that Apply sends and waits on.
struct Lab {
    explicit Lab(const std::vector<FakeSegment::FakeCard>& cards,
                 const std::function<void(commission::Lan&)>& adjust = {}) {
        segment.cards = cards;
        commission::Lan lan = segment.MakeLan();
        // Between a watch's rounds, when no scan reads the cards.
        lan.pause = [this, pause = lan.pause](int ms, std::stop_token stop) {
            if (on_pause)
                on_pause();
            pause(ms, stop);
        };
        if (adjust)
            adjust(lan);
        form.emplace(controls, commission::ScanLan(segment.MakeLan()), std::move(lan));
        form->Initialise();
    }

    void Tick(const std::vector<int>& rows) {
        for (int row : rows)
            form->RowTicked(row, true);
    }

    // "IP HOSTNAME" of each row, blank cells as "-".
    std::string Planned() const {
        std::string text;
        for (std::size_t row = 0; row < controls.rows.size(); ++row) {
            const auto cell = [&](CommissionColumn column) {
                const std::string value = controls.Cell(column, static_cast<int>(row));
                return value.empty() ? std::string("-") : value;
            };
            text += cell(CommissionColumn::NewIp) + " " + cell(CommissionColumn::HostName) + "\n";
        }
        return text;
    }

    FakeSegment segment;
    FakeControls controls;
    std::function<void()> on_pause;
    std::optional<CommissionForm> form;
};

inline std::vector<FakeSegment::FakeCard> FactoryCards(int count) {
    std::vector<FakeSegment::FakeCard> cards;
    for (int i = 0; i < count; ++i) {
        const std::string mac = "00:30:11:00:00:0" + std::to_string(i);
        cards.push_back(Card(Wide(mac).c_str(), u"192.0.2.50", u""));
    }
    return cards;
}

} // namespace norvane::testing
