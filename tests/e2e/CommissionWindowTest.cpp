// The Linux program's "Commission Cards" window over real sockets: opened from the main window's
// grid menu and driven by keys, against simulated cards in the lab. Each test runs inside
// scripts/netlab with the card namespaces it names (see CMakeLists.txt); elsewhere it is skipped.

#include "Commission_Form.h"
#include "LabProcess.h"
#include "LabTest.h"
#include "Main.h"
#include "StringGrid.h"
#include "Typing.h"
#include "WhenShown.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace norvane::e2e {
namespace {

using lab::LabProcess;
using lab::LabVariable;

constexpr int GENEROUS_MS = 20000;
// Apply's wait for the cards to answer ends after 30 s.
constexpr int APPLY_MS = 45000;
// The main window grid's columns.
constexpr int IP_COLUMN = 0;
constexpr int MAC_COLUMN = 6;

// The configure commands a card's log shows received, in order: sender address (without its
// port), length and bytes. The log masks a password.
std::vector<std::string> CommandsReceived(const std::string& log) {
    static const std::regex COMMAND(R"(^recv from=([0-9.]+):[0-9]+ (to=.* data="Configure: .*)$)");
    std::vector<std::string> commands;
    std::istringstream lines(FileText(log));
    std::smatch match;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_match(line, match, COMMAND))
            commands.push_back(match[1].str() + " " + match[2].str());
    return commands;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A key with Alt, into the window that has the focus: once a modal window closes, the one below
// gets it back a moment later.
void AltKey(Qt::Key key) {
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, GENEROUS_MS))
        << "no window has the focus";
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
}

QString Cell(const TCommissionF& window, CommissionColumn column, int row) {
    const QTableWidgetItem* item = window.Cards_List->item(row, static_cast<int>(column));
    return item == nullptr ? QString() : item->text();
}

bool Ticked(const TCommissionF& window, int row) {
    const QTableWidgetItem* item = window.Cards_List->item(row, 0);
    return item != nullptr && item->checkState() == Qt::Checked;
}

// The window's row of each MAC.
std::map<std::string, int> RowsByMac(const TCommissionF& window) {
    std::map<std::string, int> rows;
    for (int row = 0; row < window.Cards_List->rowCount(); ++row)
        rows[Cell(window, CommissionColumn::Mac, row).toStdString()] = row;
    return rows;
}

// Every row's MAC, tick and result, for failure messages.
std::string Rows(const TCommissionF& window) {
    std::string text;
    for (int row = 0; row < window.Cards_List->rowCount(); ++row)
        text += Cell(window, CommissionColumn::Mac, row).toStdString() +
                (Ticked(window, row) ? " [x] " : " [ ] ") +
                Cell(window, CommissionColumn::NewIp, row).toStdString() + " | " +
                Cell(window, CommissionColumn::Result, row).toStdString() + "\n";
    return text + "status: " + window.Status_Label->text().toStdString() + "\n";
}

// True once `window` is the active window. A shown window is exposed before the activation
// reaches it, and offscreen the activations of a closed menu may still be on their way.
bool BecomesActive(QWidget& window) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, GENEROUS_MS);
}

// Presses the access key of a button that asks for a file, and answers the file dialog as a user
// does: the path typed into its name field, then Return. Returns once the window has the focus
// back, which a desktop's window manager gives it and the offscreen platform does not.
void ThroughFileDialog(QWidget& window, Qt::Key key, const std::string& path) {
    bool answered = false;
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }, GENEROUS_MS));
        name->selectAll();
        Type(QString::fromStdString(path));
        QTest::keyClick(name, Qt::Key_Return);
        answered = true;
    });
    AltKey(key);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return answered && QApplication::activeModalWidget() == &window; }, GENEROUS_MS))
        << "the file dialog was not answered";
    window.activateWindow();
    ASSERT_TRUE(BecomesActive(window));
}

class CommissionWindowTest : public LabTest {
protected:
    CommissionWindowTest() : LabTest("e2e_commission_tests") {}

    // Simulated cards NAME in lab card namespace `card`, logging to NAME.log.
    std::unique_ptr<LabProcess> StartCards(const std::string& name, int card,
                                           std::vector<std::string> options) const {
        options.insert(options.end(), {"--lifetime-ms", "85000", "--log", LabFile(name + ".log"),
                                       "--ready-file", LabFile(name + ".ready")});
        std::filesystem::remove(LabFile(name + ".ready"));
        return std::make_unique<LabProcess>(
            LabVariable(("NETLAB_CARD" + std::to_string(card)).c_str()), NORVANE_CARDSIM, options,
            LabFile(name + ".ready"));
    }

    // norvane-cli ARGUMENTS..., its output in NAME.out and NAME.err; its exit status.
    int Cli(const std::string& name, const std::vector<std::string>& arguments) const {
        return lab::RunToEnd(NORVANE_CLI, arguments, LabFile(name + ".out"), LabFile(name + ".err"))
            .status;
    }

    // The main window, shown once its first scan lists `cards` cards.
    void ShowMainWindow(int cards) {
        main_ = std::make_unique<TMainF>();
        ASSERT_TRUE(ShowActive(*main_));
        ASSERT_TRUE(BecomesActive(*main_));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Idle() && static_cast<int>(Listed().size()) == cards; }, GENEROUS_MS))
            << Listed().size() << " cards listed";
    }

    bool Idle() const {
        return !main_->Scan_B->isHidden() && main_->ProgressBar1->isHidden() &&
               main_->Logic().CommissionAvailable();
    }

    // The main window's grid: each MAC's IP.
    std::map<std::string, std::string> Listed() const {
        std::map<std::string, std::string> listed;
        for (int row = 1; row < main_->StringGrid1->RowCount(); ++row) {
            const QString mac = main_->StringGrid1->Cells(MAC_COLUMN, row);
            if (!mac.isEmpty())
                listed[mac.toStdString()] = main_->StringGrid1->Cells(IP_COLUMN, row).toStdString();
        }
        return listed;
    }

    // Opens "Commission Cards" as a user does: a click on the grid, Shift+F10 and the menu's
    // access key. `steps` runs while it is open; the window is then closed with its access key,
    // and this returns once the main window's scan that follows has ended.
    void Commission(const std::function<void(TCommissionF&)>& steps) {
        bool opened = false;
        WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                  [](QWidget& menu) { QTest::keyClick(&menu, Qt::Key_C); });
        WhenModal<TCommissionF>([&](TCommissionF& window) {
            opened = true;
            if (BecomesActive(window))
                steps(window);
            else
                ADD_FAILURE() << "the window never got the focus";
            if (window.isVisible())
                AltKey(Qt::Key_E);
            if (!QTest::qWaitFor([&] { return !window.isVisible(); }, GENEROUS_MS)) {
                ADD_FAILURE() << "the window did not close";
                window.done(0);
            }
        });
        StringGrid& grid = *main_->StringGrid1;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(1, 0)).center());
        QTest::keyClick(&grid, Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened && Idle(); }, GENEROUS_MS))
            << "the window did not open from the grid menu";
    }

    std::unique_ptr<TMainF> main_;
};

// Rows to tick, by the keyboard: the list gets the focus by its access key, Ctrl+Home goes to the
// first row and Space ticks the current one.
void TickFromTheKeyboard(TCommissionF& window, const std::vector<bool>& ticks) {
    AltKey(Qt::Key_C);
    ASSERT_EQ(QApplication::focusWidget(), window.Cards_List);
    QTest::keyClick(window.Cards_List, Qt::Key_Home, Qt::ControlModifier);
    for (std::size_t row = 0; row < ticks.size(); ++row) {
        if (ticks[row])
            QTest::keyClick(window.Cards_List, Qt::Key_Space);
        QTest::keyClick(window.Cards_List, Qt::Key_Down);
    }
    for (std::size_t row = 0; row < ticks.size(); ++row)
        ASSERT_EQ(Ticked(window, static_cast<int>(row)), ticks[row]) << Rows(window);
}

// Ten cards on two segments, each segment with cards that answer by unicast and by broadcast;
// the two left unticked are one of each segment.
TEST_F(CommissionWindowTest, EightOfTenCardsFilledAppliedAndRescannedAsTheCliWould) {
    struct Cards {
        const char* name;
        int card;
        const char* mac;
        const char* ip;
        const char* count;
        const char* reply;
    };
    const Cards cards[] = {
        {"s1unicast", 1, "02-00-00-00-01-01", "192.0.2.101", "3", "unicast"},
        {"s1broadcast", 2, "02-00-00-00-01-04", "192.0.2.104", "2", "broadcast"},
        {"s2unicast", 3, "02-00-00-00-02-01", "198.51.100.101", "3", "unicast"},
        {"s2broadcast", 4, "02-00-00-00-02-04", "198.51.100.104", "2", "broadcast"},
    };
    const auto start = [&](const std::string& prefix) {
        std::vector<std::unique_ptr<LabProcess>> started;
        for (const Cards& c : cards)
            started.push_back(
                StartCards(prefix + c.name, c.card,
                           {"--mac", c.mac, "--ip", c.ip, "--count", c.count, "--reply", c.reply}));
        return started;
    };
    const std::vector<std::string> untouched = {"02-00-00-00-01-02", "02-00-00-00-02-05"};
    auto running = start("window-");
    ShowMainWindow(10);
    const std::string plan = LabFile("window-plan.csv");

    Commission([&](TCommissionF& window) {
        const std::map<std::string, int> rows = RowsByMac(window);
        ASSERT_EQ(rows.size(), 10u) << Rows(window);
        std::vector<bool> ticks(10, true);
        for (const std::string& mac : untouched)
            ticks[static_cast<std::size_t>(rows.at(mac))] = false;
        ASSERT_NO_FATAL_FAILURE(TickFromTheKeyboard(window, ticks));
        AltKey(Qt::Key_I);
        Type("192.0.2.50");
        AltKey(Qt::Key_N);
        Type("cell-{n:02}");
        AltKey(Qt::Key_F);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Apply_B->isEnabled(); }, GENEROUS_MS))
            << Rows(window);

        ASSERT_NO_FATAL_FAILURE(ThroughFileDialog(window, Qt::Key_V, plan));
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(plan); }, GENEROUS_MS))
            << "Save Plan wrote nothing";

        AltKey(Qt::Key_A);
        const auto all_applied = [&] {
            for (int row = 0; row < 10; ++row)
                if (Ticked(window, row) !=
                    Cell(window, CommissionColumn::Result, row).startsWith("applied"))
                    return false;
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(all_applied, APPLY_MS)) << Rows(window);
        for (const std::string& mac : untouched)
            EXPECT_EQ(Cell(window, CommissionColumn::Result, rows.at(mac)), "") << Rows(window);
    });

    // The rescan after the window closed: the eight at their new addresses from .50 on, in the
    // list's order, the other two as they were.
    const std::map<std::string, std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 10u);
    EXPECT_EQ(listed.at("02-00-00-00-01-02"), "192.0.2.102");
    EXPECT_EQ(listed.at("02-00-00-00-02-05"), "198.51.100.105");
    std::vector<std::string> moved;
    for (const auto& [mac, ip] : listed)
        if (ip.starts_with("192.0.2.5"))
            moved.push_back(ip);
    std::ranges::sort(moved);
    EXPECT_EQ(moved,
              (std::vector<std::string>{"192.0.2.50", "192.0.2.51", "192.0.2.52", "192.0.2.53",
                                        "192.0.2.54", "192.0.2.55", "192.0.2.56", "192.0.2.57"}));
    std::string outcomes;
    for (const Cards& c : cards)
        outcomes += FileText(LabFile(std::string("window-") + c.name + ".log"));
    EXPECT_EQ(Count(outcomes, " outcome=applied"), 8u);
    for (const std::string& mac : untouched)
        EXPECT_EQ(Count(outcomes, "Configure: " + mac), 0u) << mac;

    // The same cards again, fresh: norvane-cli applies the window's saved plan with the very
    // datagrams the window sent.
    main_.reset();
    running.clear();
    running = start("cli-");
    ASSERT_EQ(Cli("dry", {"apply", "--dry-run", plan}), 0) << FileText(LabFile("dry.err"));
    EXPECT_EQ(Count(FileText(LabFile("dry.out")), "  would change\n"), 8u)
        << FileText(LabFile("dry.out"));
    ASSERT_EQ(Cli("apply", {"apply", plan}), 0) << FileText(LabFile("apply.err"));
    EXPECT_EQ(Count(FileText(LabFile("apply.out")), "  applied\n"), 8u);
    for (const Cards& c : cards) {
        SCOPED_TRACE(c.name);
        const auto by_window = CommandsReceived(LabFile(std::string("window-") + c.name + ".log"));
        const auto by_cli = CommandsReceived(LabFile(std::string("cli-") + c.name + ".log"));
        EXPECT_FALSE(by_window.empty());
        EXPECT_EQ(std::multiset(by_window.begin(), by_window.end()),
                  std::multiset(by_cli.begin(), by_cli.end()));
    }
}

// One segment: two open cards, a card that restarts for 2 s to apply and one with a password.
// Two ticked cards on one address keep Apply unavailable; a plan from norvane-cli opens with its
// cards ticked; applied with a wrong password, the restarting card ends applied and the locked
// one still different.
TEST_F(CommissionWindowTest, ConflictsSendNothingAndAPlanFromTheCliAppliesToSlowAndLockedCards) {
    const std::string secret = LabFile("card.password");
    std::ofstream(secret) << "Line4-Key-17\n";
    const auto open = StartCards(
        "open", 1, {"--mac", "02-00-00-00-01-01", "--ip", "192.0.2.101", "--count", "2"});
    const auto restarting = StartCards("restarting", 2,
                                       {"--mac", "02-00-00-00-01-11", "--ip", "192.0.2.111",
                                        "--restart-ms", "2000", "--reply", "broadcast"});
    const auto locked = StartCards(
        "locked", 3,
        {"--mac", "02-00-00-00-01-21", "--ip", "192.0.2.121", "--password-file", secret});
    const std::string plan = LabFile("cli-plan.csv");
    ASSERT_EQ(
        Cli("plan", {"plan", "--range", "192.0.2.150-192.0.2.160", "--only", "02-00-00-00-01-11",
                     "--only", "02-00-00-00-01-21", "--hostname", "done-{n}"}),
        0)
        << FileText(LabFile("plan.err"));
    std::filesystem::copy_file(LabFile("plan.out"), plan);
    ShowMainWindow(4);

    Commission([&](TCommissionF& window) {
        const std::map<std::string, int> rows = RowsByMac(window);
        ASSERT_EQ(rows.size(), 4u) << Rows(window);
        std::vector<bool> ticks(4, false);
        ticks[static_cast<std::size_t>(rows.at("02-00-00-00-01-01"))] = true;
        ticks[static_cast<std::size_t>(rows.at("02-00-00-00-01-02"))] = true;
        ASSERT_NO_FATAL_FAILURE(TickFromTheKeyboard(window, ticks));
        for (const char* mac : {"02-00-00-00-01-01", "02-00-00-00-01-02"}) {
            AltKey(Qt::Key_C);
            QTest::keyClick(window.Cards_List, Qt::Key_Home, Qt::ControlModifier);
            for (int row = 0; row < rows.at(mac); ++row)
                QTest::keyClick(window.Cards_List, Qt::Key_Down);
            for (int column = 0; column < static_cast<int>(CommissionColumn::NewIp); ++column)
                QTest::keyClick(window.Cards_List, Qt::Key_Right);
            QTest::keyClick(window.Cards_List, Qt::Key_F2);
            Type("192.0.2.140");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return Cell(window, CommissionColumn::NewIp, rows.at(mac)) == "192.0.2.140";
                },
                GENEROUS_MS))
                << Rows(window);
        }
        // The conflict is shown in words on both cards' rows, naming both.
        for (const char* mac : {"02-00-00-00-01-01", "02-00-00-00-01-02"})
            EXPECT_EQ(Cell(window, CommissionColumn::Result, rows.at(mac)),
                      "conflict: once the plan is applied, 192.0.2.140 is held by "
                      "02-00-00-00-01-01 and 02-00-00-00-01-02")
                << mac << "\n"
                << Rows(window);
        EXPECT_FALSE(window.Apply_B->isEnabled());
        AltKey(Qt::Key_A);
        EXPECT_TRUE(CommandsReceived(LabFile("open.log")).empty());

        ASSERT_NO_FATAL_FAILURE(ThroughFileDialog(window, Qt::Key_O, plan));
        const auto planned = [&] {
            return Ticked(window, rows.at("02-00-00-00-01-11")) &&
                   Ticked(window, rows.at("02-00-00-00-01-21")) &&
                   !Ticked(window, rows.at("02-00-00-00-01-01")) &&
                   !Ticked(window, rows.at("02-00-00-00-01-02"));
        };
        ASSERT_TRUE(QTest::qWaitFor(planned, GENEROUS_MS)) << Rows(window);
        EXPECT_EQ(Cell(window, CommissionColumn::HostName, rows.at("02-00-00-00-01-11")), "done-1");
        ASSERT_TRUE(window.Apply_B->isEnabled()) << Rows(window);

        AltKey(Qt::Key_R);
        Type("wrong-one");
        AltKey(Qt::Key_A);
        const auto ended = [&] {
            return Cell(window, CommissionColumn::Result, rows.at("02-00-00-00-01-11"))
                       .startsWith("applied") &&
                   Cell(window, CommissionColumn::Result, rows.at("02-00-00-00-01-21"))
                       .startsWith("still different");
        };
        EXPECT_TRUE(QTest::qWaitFor(ended, APPLY_MS)) << Rows(window);
    });

    const std::string logs = FileText(LabFile("open.log")) + FileText(LabFile("restarting.log")) +
                             FileText(LabFile("locked.log"));
    EXPECT_EQ(Count(logs, "configure mac=02-00-00-00-01-11 outcome=applied\n"), 1u);
    EXPECT_EQ(Count(logs, "configure mac=02-00-00-00-01-21 outcome=wrong-password\n"), 1u);
    EXPECT_EQ(Count(logs, "Configure: 02-00-00-00-01-0"), 0u);
    EXPECT_EQ(Count(logs, "wrong-one"), 0u);
}

// A commissioning day in the window: "Assign as they appear" and "Watch" by their access keys,
// three cards with one factory address powered on one at a time, each as the one before is
// done; each row is appended in that order, takes the next address and name and ends
// "applied", and "Save Results…" writes a record that norvane-cli apply finds done.
TEST_F(CommissionWindowTest, WatchAssignsThreeCardsPoweredOnOneByOneInThatOrder) {
    const auto listed =
        StartCards("listed", 1, {"--mac", "02-00-00-00-01-01", "--ip", "192.0.2.50"});
    ShowMainWindow(1);
    const char* const macs[] = {"02-00-00-00-02-03", "02-00-00-00-02-01", "02-00-00-00-02-02"};
    const std::string record = LabFile("day.csv");
    std::vector<std::unique_ptr<LabProcess>> powered;

    Commission([&](TCommissionF& window) {
        AltKey(Qt::Key_I);
        Type("192.0.2.100");
        AltKey(Qt::Key_N);
        Type("line-{n:02}");
        AltKey(Qt::Key_Y);
        // An access key clicks its button after the button has shown itself pressed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Assign_CB->isChecked(); }, GENEROUS_MS));
        const QString caption = window.Watch_B->text();
        const auto result = [&](int row) {
            return row < window.Cards_List->rowCount() ? Cell(window, CommissionColumn::Result, row)
                                                       : QString();
        };
        bool stopped = false;
        // Run by the window's events while it watches: the next card is powered on once the
        // one before it is applied, and Alt+W ends the watch after the third.
        QTimer step;
        QObject::connect(&step, &QTimer::timeout, &window, [&] {
            const std::size_t count = powered.size();
            // A card heard in the first round is one listed at the start: the first is powered
            // on once that round has counted the listed card.
            if (stopped || (count > 0 && result(static_cast<int>(count)) != "applied") ||
                (count == 0 && !window.Status_Label->text().startsWith("Watching: 1 card,")))
                return;
            if (count == 3) {
                stopped = true;
                AltKey(Qt::Key_W);
                return;
            }
            powered.push_back(StartCards("new-" + std::to_string(count),
                                         static_cast<int>(count) + 2,
                                         {"--mac", macs[count], "--ip", "192.168.0.10"}));
        });
        step.start(100);
        const auto started = std::chrono::steady_clock::now();
        AltKey(Qt::Key_W);
        // The watch runs inside the click, and this wait sees it end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped && window.Watch_B->text() == caption; },
                                    APPLY_MS * 2))
            << Rows(window);
        step.stop();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
        ASSERT_EQ(window.Cards_List->rowCount(), 4) << Rows(window);
        EXPECT_EQ(result(0), "") << Rows(window);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(macs[k]);
            const int row = k + 1;
            EXPECT_EQ(Cell(window, CommissionColumn::Mac, row).toStdString(), macs[k]);
            EXPECT_TRUE(Ticked(window, row));
            EXPECT_EQ(Cell(window, CommissionColumn::NewIp, row).toStdString(),
                      "192.0.2.10" + std::to_string(k));
            EXPECT_EQ(Cell(window, CommissionColumn::HostName, row).toStdString(),
                      "line-0" + std::to_string(k + 1));
            EXPECT_EQ(result(row), "applied");
        }
        EXPECT_EQ(window.Status_Label->text().toStdString(),
                  "Watched: 4 cards, 3 new, 3 assigned, 0 awaited");
        ASSERT_NO_FATAL_FAILURE(ThroughFileDialog(window, Qt::Key_U, record));
    });

    std::string logs;
    for (int k = 0; k < 3; ++k)
        logs += FileText(LabFile("new-" + std::to_string(k) + ".log"));
    for (const char* mac : macs)
        EXPECT_EQ(Count(logs, std::string("configure mac=") + mac + " outcome=applied\n"), 1u)
            << mac;
    EXPECT_EQ(Count(FileText(LabFile("listed.log")), "configure mac=02-00-00-00-01-01"), 0u);
    const std::string saved = FileText(record);
    for (int k = 0; k < 3; ++k)
        EXPECT_NE(saved.find(std::string(macs[k]) + ",192.0.2.10" + std::to_string(k)),
                  std::string::npos)
            << saved;
    EXPECT_EQ(Count(saved, ",192.168.0.10,applied,no,"), 3u) << saved;
    ASSERT_EQ(Cli("dry", {"apply", record, "--dry-run"}), 0) << FileText(LabFile("dry.err"));
    EXPECT_EQ(Count(FileText(LabFile("dry.out")), "unchanged"), 3u) << FileText(LabFile("dry.out"));
}

} // namespace
} // namespace norvane::e2e
