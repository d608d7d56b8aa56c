/*
 * Tests the main window by driving its real widgets against a scripted network, a recorded URL
 * opener and scripted answers to modal dialogs. The fixture builds the window on fakes, and each
 * test queues card replies, shows the window or clicks a button, then checks the grid, the
 * selection, the buttons and the log of network actions. Scans and dialogs run inside the call
 * that starts them, so replies, dialog answers and hooks have to be in place before the click or
 * the show. Code that must act in the middle of a scan gets in either through a zero timer or
 * through a hook called before each receive.
 */
#include "Config_Form.h"
#include "ConfigureCommand.h"
#include "CycleFakes.h"
#include "Help_Form.h"
#include "IPAddressControl.h"
#include "Main.h"
#include "ModalScript.h"
#include "StringGrid.h"
#include "WindowCards.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

namespace norvane {
namespace {

using testing::ConfigureSenders;
using testing::FakeNetwork;
using testing::Log;
using testing::Reply;

using testing::Act;
using testing::CardMac;
using testing::CardReply;
using testing::CardReplyWithType;
using testing::CardText;
using testing::ClickDuringScan;
using testing::CLICKS_DURING_SCAN;
using testing::FormulasIn;
using testing::FourCards;
using testing::HostileCell;
using testing::HostileCellsInReplies;

// The one address of the fake network unless a test replaces network.addresses. It is also the key
// under which replies are queued in network.script.
const std::string LOCAL = "127.0.0.1";

// Passes everything to the scripted endpoint, after letting a test act at each wait.
class HookedEndpoint : public UdpEndpoint {
public:
    HookedEndpoint(std::unique_ptr<UdpEndpoint> inner, std::function<void()>& before_wait)
        : inner_(std::move(inner)), before_wait_(before_wait) {}

    void SetBoundIP(const std::string& address) override { inner_->SetBoundIP(address); }
    void Broadcast(std::u16string_view text, std::uint16_t port) override {
        inner_->Broadcast(text, port);
    }
    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) override {
        // The hook is empty in most tests, and calling an empty std::function throws, so it is
        // tested first.
        if (before_wait_)
            before_wait_();
        return inner_->ReceiveBuffer(buffer, timeout_ms);
    }

private:
    std::unique_ptr<UdpEndpoint> inner_;
    // A reference to the fixture's member, not a copy, so a hook set or cleared after the endpoint
    // was made still takes effect. The fixture therefore has to outlive the endpoint.
    std::function<void()>& before_wait_;
};

class MainFTest : public ::testing::Test {
protected:
    void SetUp() override { BuildWindow(); }

    // Kept apart from SetUp so that a test can swap in a window that has not been shown yet. The
    // counters and scripts in the fixture are not reset by this.
    void BuildWindow() {
        // The lambdas below capture this by value because they are called long after this function
        // has returned.
        Network scripted = network.AsNetwork();
        window = std::make_unique<TMainF>(
            Network{[this, scripted] {
                        ++address_lookups;
                        // windowHandle() is null until the native window exists, which counts here
                        // as not being on the screen.
                        const QWindow* handle = window->windowHandle();
                        on_screen_during_lookup = handle != nullptr && handle->isVisible();
                        return scripted.list_local_addresses();
                    },
                    [this, scripted]() -> std::unique_ptr<UdpEndpoint> {
                        return std::make_unique<HookedEndpoint>(scripted.create_endpoint(),
                                                                before_wait);
                    },
                    scripted.now},
            [this](const QString& url) {
                // Records the address instead of starting a browser. The returned flag is what the
                // window takes as success or failure, so a test can make the opening fail.
                opened_urls.push_back(url);
                return url_opens;
            });
    }

    void TearDown() override {
        // The streamed message is evaluated only when the expectation fails, so unexpected[0] is
        // not read on an empty list.
        EXPECT_TRUE(modals.unexpected.empty()) << "unexpected modal " << modals.unexpected[0];
    }

    // The replies that the next scan will hear on the one local address.
    void CardsAnswer(const std::vector<std::u16string>& replies) {
        for (const std::u16string& reply : replies)
            network.script[LOCAL].push_back(Reply(reply));
    }

    // Shows the window, which runs the first scan, and lets the screen settle.
    void Open() {
        // The first scan runs inside show(), so the replies it should hear must be queued before
        // this call.
        window->show();
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Rows count from 1, as in Cells() where row 0 is the header, while the model counts cards
    // from 0. ClickRow(3) thus clicks model row 2, which gives selected_index 2. The click goes to
    // the viewport because that is the widget of an item view that receives mouse events.
    void ClickRow(int row) {
        QWidget* cells = window->StringGrid1->viewport();
        const QRect place =
            window->StringGrid1->visualRect(window->StringGrid1->model()->index(row - 1, 0));
        QTest::mouseClick(cells, Qt::LeftButton, {}, place.center());
    }

    // Clicks "Edit" and cancels the dialog; the MAC it was opened on.
    QString MacThatEditShows() {
        QString mac_shown;
        // The answer is queued before the click because click() returns only once the dialog has
        // closed. That also makes it sound to capture the local by reference. If no dialog opens,
        // the result stays empty.
        modals.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<TConfigF*>(modal);
            mac_shown = dialog->mac_Edit->text();
            dialog->Cancel_B->click();
        });
        window->edit_B->click();
        return mac_shown;
    }

    // Runs `action` at the first point where the next scan lets events run.
    static void DuringScan(std::function<void()> action) {
        // A zero timer fires only when events are processed, so call this directly before the
        // click that starts the scan. Any event processing in between, such as a qWait, would run
        // the action too early.
        QTimer::singleShot(0, std::move(action));
    }

    bool Idle() const {
        // isHidden() reports the widget's own state, whereas isVisible() is also false while the
        // window itself is not shown. Idle() can therefore be used before the window reaches the
        // screen.
        return !window->Scan_B->isHidden() && !window->status_Timer->isActive() &&
               window->ProgressBar1->isHidden();
    }

    // The network is constructed from the log, and members are constructed in declaration order,
    // so the log has to come first.
    Log log;
    FakeNetwork network{log, {LOCAL}};
    std::function<void()> before_wait;
    int address_lookups = 0;
    // Starts as true so that an expectation of false cannot pass unless a lookup has really run.
    bool on_screen_during_lookup = true;
    std::vector<QString> opened_urls;
    bool url_opens = true;
    ModalScript modals;
    // Declared last so that it is destroyed first, while the network, the hook and the records its
    // callbacks refer to still exist.
    std::unique_ptr<TMainF> window;
};

// The window is not shown here, so no scan has run and the values are those the constructor leaves
// behind.
TEST_F(MainFTest, IsBuiltAsDesigned) {
    EXPECT_EQ(window->windowTitle(), "Norvane version 1.1.1");
    EXPECT_EQ(window->size(), QSize(674, 233));
    EXPECT_EQ(window->pos(), QPoint(293, 256));
    // Outer limits 690..849 x 250..308 less a frame of 16 x 39.
    EXPECT_EQ(window->minimumSize(), QSize(674, 211));
    EXPECT_EQ(window->maximumSize(), QSize(833, 269));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->font().family(), "Tahoma");
    EXPECT_EQ(window->font().pixelSize(), 11);

    struct Control {
        QWidget* widget;
        const char* name;
        QRect place;
        QString caption;
        bool visible;
    };
    const Control controls[] = {
        {window->StringGrid1, "StringGrid1", {8, 8, 665, 169}, {}, true},
        {window->Scan_B, "Scan_B", {68, 184, 90, 25}, "Scan", true},
        {window->edit_B, "edit_B", {180, 184, 90, 25}, "Edit", false},
        {window->view_B, "view_B", {292, 184, 90, 25}, "View", false},
        {window->Button1, "Button1", {404, 184, 90, 25}, "Help", true},
        {window->Close_B, "Close_B", {516, 184, 90, 25}, "Exit", true},
        {window->ProgressBar1, "ProgressBar1", {0, 219, 674, 14}, {}, false},
    };
    // Showing a window would polish it and apply its layout. This one stays unshown, so both are
    // forced before fonts and geometry are read.
    window->ensurePolished();
    window->layout()->activate();
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        EXPECT_EQ(control.widget->objectName(), control.name);
        EXPECT_EQ(control.widget->parentWidget(), window.get());
        EXPECT_EQ(control.widget->geometry(), control.place);
        if (auto* button = qobject_cast<QPushButton*>(control.widget)) {
            EXPECT_EQ(button->text(), control.caption);
            EXPECT_FALSE(button->isDefault());
        }
        EXPECT_EQ(!control.widget->isHidden(), control.visible);
        EXPECT_EQ(control.widget->font(), window->font());
    }

    std::vector<QString> tab_order;
    // The focus chain is a ring that also runs through widgets nested inside the controls, hence
    // the filter on direct children that accept Tab. It starts and ends at Scan_B. Hidden buttons
    // are listed too, as visibility is not part of the filter.
    QWidget* next = window->Scan_B;
    do {
        if (next->parentWidget() == window.get() && next->focusPolicy() & Qt::TabFocus)
            tab_order.push_back(next->objectName());
        next = next->nextInFocusChain();
    } while (next != window->Scan_B);
    EXPECT_EQ(tab_order, (std::vector<QString>{"Scan_B", "StringGrid1", "Close_B", "view_B",
                                               "Button1", "edit_B"}));

    StringGrid& grid = *window->StringGrid1;
    EXPECT_EQ(grid.columnCount(), 7);
    // RowCount() includes the header, so 2 means the header and one empty row.
    EXPECT_EQ(grid.RowCount(), 2);
    const std::vector<std::pair<QString, int>> columns = {
        {"IP", 92},      {"SN", 92},   {"GW", 92},   {"DHCP", 69},
        {"Version", 92}, {"Type", 72}, {"MAC", 137},
    };
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(grid.Cells(column, 0), columns[column].first);
        EXPECT_EQ(grid.columnWidth(column), columns[column].second);
        EXPECT_EQ(grid.Cells(column, 1), "");
    }
    EXPECT_EQ(grid.horizontalHeader()->height(), 20);
    EXPECT_EQ(grid.rowHeight(0), 20);
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(grid.showGrid());
    EXPECT_EQ(grid.toolTip(), "Double Click to change Network Settings");

    EXPECT_EQ(window->ProgressBar1->minimum(), 0);
    EXPECT_EQ(window->ProgressBar1->maximum(), 1000);
    EXPECT_EQ(window->ProgressBar1->value(), 0);
    EXPECT_EQ(window->status_Timer->interval(), 50);
    EXPECT_FALSE(window->status_Timer->isActive());
    // The index is 0 even with nothing selected, so it says which card is chosen only while
    // row_selected() is true.
    EXPECT_FALSE(window->Logic().row_selected());
    EXPECT_EQ(window->Logic().selected_index(), 0);
}

TEST_F(MainFTest, ProgressBarStaysDockedToTheBottomEdge) {
    Open();
    window->ProgressBar1->show();
    // Both sizes lie within the window's limits of 674..833 by 211..269, so neither resize is
    // clamped. At 700 x 215 the bar must be at (0, 201) and 700 wide, while the grid and the
    // button keep their places.
    for (const QSize size : {QSize(833, 269), QSize(700, 215)}) {
        window->resize(size);
        // Lets the resize and layout events be handled before the geometry is read.
        QTest::qWait(20);
        EXPECT_EQ(window->size(), size);
        EXPECT_EQ(window->ProgressBar1->geometry(), QRect(0, size.height() - 14, size.width(), 14));
        EXPECT_EQ(window->StringGrid1->geometry(), QRect(8, 8, 665, 169));
        EXPECT_EQ(window->Close_B->geometry(), QRect(516, 184, 90, 25));
    }
}

TEST_F(MainFTest, FirstScanRunsBeforeTheWindowIsOnTheScreen) {
    struct Case {
        const char* name;
        std::vector<std::u16string> replies;
        bool card_selected;
        // Counts the header: two cards give 3, and no card still gives 2 because an empty row
        // remains.
        int row_count;
    };
    const Case cases[] = {
        {"cards found: row 1 selected", {CardReply(1), CardReply(2)}, true, 3},
        {"no card: the empty row, nothing selected", {}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first scan belongs to the first show, so each case needs a window that has not been
        // shown.
        BuildWindow();
        // BuildWindow() leaves the counter alone, so without this the lookup of the previous case
        // would be counted again.
        address_lookups = 0;
        for (const std::u16string& reply : c.replies)
            network.script[LOCAL].push_back(Reply(reply));
        Open();
        EXPECT_EQ(address_lookups, 1);
        EXPECT_FALSE(on_screen_during_lookup);
        EXPECT_TRUE(Idle());
        EXPECT_EQ(window->StringGrid1->RowCount(), c.row_count);
        EXPECT_EQ(window->Logic().row_selected(), c.card_selected);
        EXPECT_EQ(window->edit_B->isVisible(), c.card_selected);
        EXPECT_EQ(window->view_B->isVisible(), c.card_selected);
        if (c.card_selected) {
            EXPECT_EQ(window->Logic().selected_index(), 0);
            EXPECT_EQ(window->StringGrid1->Cells(6, 1), QString::fromStdU16String(CardMac(1)));
        }
    }
}

TEST_F(MainFTest, TheEmptyRowSelectsNothing) {
    Open();
    ClickRow(1);
    QTest::keyClick(window->StringGrid1, Qt::Key_Down);
    EXPECT_FALSE(window->Logic().row_selected());
    EXPECT_TRUE(window->edit_B->isHidden());
    EXPECT_TRUE(window->view_B->isHidden());

    // The buttons are hidden and cannot be clicked by a user, so the handlers are called directly
    // to check that they test the selection themselves.
    window->Logic().StringGrid1DblClick();
    window->Logic().view_BClick();
    EXPECT_TRUE(opened_urls.empty());
    EXPECT_EQ(modals.answered, 0);
}

TEST_F(MainFTest, ARowChosenWithMouseOrKeysSelectsItsCard) {
    CardsAnswer({CardReply(1), CardReply(2), CardReply(3)});
    Open();
    ClickRow(3);
    EXPECT_TRUE(window->Logic().row_selected());
    EXPECT_EQ(window->Logic().selected_index(), 2);
    // Moving the highlight with the keyboard has to move the selection as a click does: from index
    // 2, the third card, to index 1.
    QTest::keyClick(window->StringGrid1, Qt::Key_Up);
    EXPECT_EQ(window->Logic().selected_index(), 1);
}

TEST_F(MainFTest, ScanBeginsWithNoSelectionAndEndsOnTheFirstCard) {
    CardsAnswer({CardReply(1), CardReply(2), CardReply(3)});
    Open();
    // Moves off the first card, so that index 0 at the end can only come from the new scan and not
    // from the old selection.
    ClickRow(3);
    ASSERT_EQ(window->Logic().selected_index(), 2);

    CardsAnswer({CardReply(4), CardReply(5)});
    // These three start at the opposite of what is expected, so the test fails if the action never
    // runs during the scan.
    bool selected_during_scan = true;
    bool buttons_during_scan = true;
    bool timer_during_scan = false;
    DuringScan([&] {
        selected_during_scan = window->Logic().row_selected();
        buttons_during_scan = window->Scan_B->isVisible() || window->edit_B->isVisible() ||
                              window->view_B->isVisible();
        timer_during_scan = window->status_Timer->isActive();
    });
    window->Scan_B->click();

    EXPECT_FALSE(selected_during_scan);
    EXPECT_FALSE(buttons_during_scan);
    EXPECT_TRUE(timer_during_scan);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(window->Logic().row_selected());
    EXPECT_EQ(window->Logic().selected_index(), 0);
    // The header and the two new cards. The three rows of the earlier scan are replaced, not added
    // to.
    EXPECT_EQ(window->StringGrid1->RowCount(), 3);
    EXPECT_EQ(window->StringGrid1->Cells(6, 1), QString::fromStdU16String(CardMac(4)));
    EXPECT_TRUE(window->edit_B->isVisible());
    EXPECT_TRUE(window->view_B->isVisible());
}

// The grid's menu: what it offers during a scan and after it, and Copy's text.
TEST_F(MainFTest, TheGridMenuWaitsForTheScanAndCopiesTheSelectedRow) {
    // Turns the menu into one string in which a leading "-" marks a disabled action, so a single
    // comparison covers texts, order and state.
    const auto enabled = [this] {
        QStringList shown;
        for (const QAction* action : window->GridMenu()->actions())
            shown << (action->isEnabled() ? "" : "-") + action->text();
        return shown.join(' ');
    };
    CardsAnswer({CardReply(1), CardReply(2)});
    Open();
    EXPECT_EQ(enabled(), "&Commission Cards… &Save List… C&opy");
    CardsAnswer({CardReply(1), CardReply(2)});
    QString during_scan;
    DuringScan([&] { during_scan = enabled(); });
    window->Scan_B->click();
    EXPECT_EQ(during_scan, "-&Commission Cards… -&Save List… -C&opy");

    ClickRow(2);
    window->CopyRow();
    const QStringList cells = QGuiApplication::clipboard()->text().split('\t');
    // An ASSERT, because cells[6] below would be out of range if the row had split into fewer than
    // seven cells.
    ASSERT_EQ(cells.size(), window->StringGrid1->columnCount());
    EXPECT_EQ(cells[6], QString::fromStdU16String(CardMac(2)));
}

// Copy puts the row on the clipboard guarded cell by cell for a spreadsheet, whatever the card
// sent.
TEST_F(MainFTest, CopyPutsTheSelectedRowOnTheClipboardGuardedCellByCell) {
    const std::vector<HostileCell> cells = HostileCellsInReplies();
    // Each awkward value becomes the Type cell of its own card, so card i + 1 and grid row i + 1
    // belong to cells[i].
    for (std::size_t i = 0; i < cells.size(); ++i)
        CardsAnswer({CardReplyWithType(static_cast<int>(i + 1), CardText(cells[i].value))});
    Open();
    ASSERT_EQ(window->StringGrid1->RowCount(), static_cast<int>(cells.size()) + 1);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(cells[i].name);
        const int row = static_cast<int>(i + 1);
        ClickRow(row);
        window->CopyRow();
        const std::string copied = QGuiApplication::clipboard()->text().toStdString();
        // Only the Type cell is expected in its guarded form; the other cells are pasted as they
        // stand. The MAC differs from card to card, so it is taken from the grid.
        EXPECT_EQ(copied, "192.0.2.10\t255.255.255.0\t192.0.2.1\tOFF\t3.02\t" + cells[i].pasted +
                              "\t" + window->StringGrid1->Cells(6, row).toStdString());
        EXPECT_EQ(FormulasIn(copied), std::vector<std::string>{});
    }
}

// Edit and View act on the card whose row is highlighted: at a scan's end that is row 1, however
// the user clicked during it.
TEST_F(MainFTest, AfterAScanTheHighlightedRowIsTheCardThatEditAndViewActOn) {
    CardsAnswer(FourCards());
    Open();
    StringGrid& grid = *window->StringGrid1;
    for (const ClickDuringScan& c : CLICKS_DURING_SCAN) {
        SCOPED_TRACE(c.name);
        CardsAnswer(FourCards());
        bool clicked = false;
        // Once the last card is listed, the click is handled where the scan next lets events run.
        before_wait = [&] {
            // Five rows are the header and the four cards. The scan keeps waiting after the last
            // card, so the flag keeps the click from being queued again at each later wait. A case
            // with row 0 makes no click.
            if (c.clicked == 0 || clicked || grid.RowCount() < 5)
                return;
            clicked = true;
            QTimer::singleShot(0, [&] { ClickRow(c.clicked); });
        };
        window->Scan_B->click();
        // The hook refers to locals of this loop pass, so it must be gone before they are.
        before_wait = nullptr;
        // Confirms that the click was really queued during the scan; otherwise the checks below
        // would pass without testing it.
        ASSERT_EQ(clicked, c.clicked != 0);

        EXPECT_TRUE(Idle());
        // The chosen index, the grid's current row and the highlighted row are separate states
        // that a click in mid-scan could drive apart. All three count cards from 0 and must agree
        // on the first one.
        EXPECT_EQ(window->Logic().selected_index(), 0);
        EXPECT_EQ(grid.currentRow(), 0);
        const QModelIndexList highlighted = grid.selectionModel()->selectedRows();
        ASSERT_EQ(highlighted.size(), 1);
        EXPECT_EQ(highlighted[0].row(), 0);
        if (c.act == Act::Edit) {
            EXPECT_EQ(MacThatEditShows(), QString::fromStdU16String(CardMac(1)));
        } else {
            // The list grows with each View case, so it is emptied to compare this case's address
            // alone.
            opened_urls.clear();
            window->view_B->click();
            EXPECT_EQ(opened_urls, std::vector<QString>{"http://192.0.2.11"});
        }
    }
}

// A card is a card whatever its cells show: one whose reply carries an empty IP is selected,
// edited and viewed, and its page cannot be opened.
TEST_F(MainFTest, ACardWithAnEmptyIpIsSelectedEditedAndViewed) {
    CardsAnswer({CardReply(1, u""), CardReply(2)});
    Open();
    ASSERT_EQ(window->StringGrid1->Cells(0, 1), "");
    EXPECT_TRUE(window->Logic().row_selected());
    EXPECT_TRUE(window->edit_B->isVisible());
    EXPECT_TRUE(window->view_B->isVisible());

    // Leaves the card and comes back, so that it is selected by a click as well as by the end of
    // the scan.
    ClickRow(2);
    ClickRow(1);
    EXPECT_EQ(MacThatEditShows(), QString::fromStdU16String(CardMac(1)));
    QString title;
    modals.Then([&](QWidget* modal) {
        title = modal->windowTitle();
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    window->view_B->click();
    EXPECT_EQ(title, "Browser Error");
    EXPECT_TRUE(opened_urls.empty());
}

TEST_F(MainFTest, BarAdvancesOneStepPerEventPointAndKeepsItsPosition) {
    Open();
    // An arbitrary position in mid-bar: a scan that put the bar back to zero would show up in the
    // values below.
    window->ProgressBar1->setValue(570);
    CardsAnswer({CardReply(1), CardReply(2)});
    std::vector<std::pair<bool, int>> bar_at_each_wait;
    before_wait = [&] {
        bar_at_each_wait.emplace_back(window->ProgressBar1->isVisible(),
                                      window->ProgressBar1->value());
        // Longer than a timer interval, so a tick is due at the next event point.
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
    };
    window->Scan_B->click();

    // A wait for each card and the twenty slices of the silence after them; a step at each
    // event point before a wait, none at the step after the second card's comparison.
    std::vector<std::pair<bool, int>> expected;
    // Two cards and twenty slices make 22 waits. The first one sees the bar still hidden at 570,
    // the second sees it shown at 580, and the last sees 570 + 10 * 21 = 780.
    for (int wait = 0; wait < 22; ++wait)
        expected.emplace_back(wait > 0, 570 + 10 * wait);
    EXPECT_EQ(bar_at_each_wait, expected);
    EXPECT_TRUE(Idle());
    // Equal to the value at the last wait, so the bar takes no further step when the scan ends and
    // is hidden without being reset.
    EXPECT_EQ(window->ProgressBar1->value(), 780);
}

TEST_F(MainFTest, TimerTicksSweepTheBarAndWrapToZero) {
    // Two steps of 10 below the maximum of 1000. The first tick gives 990, the second would reach
    // 1000 and gives 0 instead, and the third gives 10.
    window->ProgressBar1->setValue(980);
    std::vector<int> positions;
    for (int tick = 0; tick < 3; ++tick) {
        window->Logic().status_TimerTimer();
        positions.push_back(window->ProgressBar1->value());
    }
    EXPECT_EQ(positions, (std::vector<int>{990, 0, 10}));
    // The bar is hidden after construction, so it is the tick itself that shows it.
    EXPECT_FALSE(window->ProgressBar1->isHidden());
}

TEST_F(MainFTest, EditDoesNothingWithoutASelection) {
    Open();
    ASSERT_FALSE(window->Logic().row_selected());
    // Tried both through the handler and with a real double click on the empty row, since either
    // path could reach the dialog.
    window->Logic().StringGrid1DblClick();
    QTest::mouseDClick(window->StringGrid1->viewport(), Qt::LeftButton, {}, {20, 10});
    EXPECT_EQ(modals.answered, 0);
}

TEST_F(MainFTest, CancelSendsNothing) {
    CardsAnswer({CardReply(1)});
    Open();
    // A copy, so the comparison is with the entry as it was before the dialog opened.
    const Anybus before = window->Logic().devices()[0];
    const std::size_t log_size = log.size();
    modals.Then([](QWidget* modal) { qobject_cast<TConfigF*>(modal)->Cancel_B->click(); });
    window->edit_B->click();

    EXPECT_EQ(modals.answered, 1);
    // An unchanged length means that cancelling neither sent a command nor started another scan.
    EXPECT_EQ(log.size(), log_size);
    EXPECT_EQ(window->Logic().devices()[0].old_ip, before.old_ip);
    EXPECT_EQ(window->Logic().devices()[0].pswd, before.pswd);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(window->Logic().row_selected());
}

TEST_F(MainFTest, SetSendsTheCommandAndScansAgain) {
    CardsAnswer({CardReply(1)});
    Open();
    std::u16string command;
    modals.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<TConfigF*>(modal);
        dialog->HN_Edit->setText(QStringLiteral("press-7"));
        dialog->OK_B->click();
        // Must be read here, just after OK has written the edits into the entry. By the time the
        // click on Edit returns, the following scan has filled the table anew.
        command = BuildConfigureCommand(window->Logic().devices()[0]);
    });
    // Queued for the scan that follows the command. Its different address proves that the grid was
    // refreshed from the card and not from the dialog.
    CardsAnswer({CardReply(1, u"192.0.2.77")});
    // Drops the first scan's broadcasts, so that the searches below find only what Set caused.
    log.clear();
    window->edit_B->click();

    ASSERT_EQ(modals.answered, 1);
    ASSERT_NE(command.find(u"press-7"), std::u16string::npos);
    const auto sent =
        std::find(log.begin(), log.end(), "broadcast " + EncodeWireText(command) + " :3250");
    ASSERT_NE(sent, log.end());
    // The search begins at the command, so a scan broadcast sent before it would not count.
    EXPECT_NE(std::find(sent, log.end(), "broadcast Module Scan. :3250"), log.end());
    EXPECT_EQ(window->StringGrid1->Cells(0, 1), "192.0.2.77");
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(window->edit_B->isVisible());
}

TEST_F(MainFTest, DoubleClickWorksOnTheSelectedCardWherever) {
    struct Case {
        const char* name;
        std::function<QWidget*(StringGrid&)> target;
        QPoint place;
        std::u16string mac_shown;
    };
    // The columns add up to 646 pixels in a grid 665 wide, so x = 655 lies right of the last one.
    // With rows 20 pixels high, three cards end at y = 60: y = 120 is below them and y = 50 hits
    // the third card.
    const Case cases[] = {
        {"header row",
         [](StringGrid& grid) { return grid.horizontalHeader()->viewport(); },
         {30, 10},
         CardMac(2)},
        {"below the last row",
         [](StringGrid& grid) { return grid.viewport(); },
         {30, 120},
         CardMac(2)},
        {"right of the last column",
         [](StringGrid& grid) { return grid.viewport(); },
         {655, 10},
         CardMac(2)},
        {"a card row selects it first",
         [](StringGrid& grid) { return grid.viewport(); },
         {30, 50},
         CardMac(3)},
    };
    CardsAnswer({CardReply(1), CardReply(2), CardReply(3)});
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from card 2. A double click away from the rows must then open that
        // card, while one on card 3 must change the selection first.
        ClickRow(2);
        ASSERT_EQ(window->Logic().selected_index(), 1);
        QString mac_shown;
        modals.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<TConfigF*>(modal);
            mac_shown = dialog->mac_Edit->text();
            dialog->Cancel_B->click();
        });
        QTest::mouseDClick(c.target(*window->StringGrid1), Qt::LeftButton, {}, c.place);
        EXPECT_EQ(mac_shown, QString::fromStdU16String(c.mac_shown));
    }
}

TEST_F(MainFTest, DuringAScanSelectionAndViewWorkButEditDoesNot) {
    CardsAnswer({CardReply(1), CardReply(2), CardReply(3)});
    Open();
    CardsAnswer({CardReply(1), CardReply(2)});
    // Both start at the opposite of the expected value, so the test fails if the action does not
    // run.
    bool edit_shown = true;
    bool view_shown = false;
    DuringScan([&] {
        ClickRow(1);
        edit_shown = window->edit_B->isVisible();
        view_shown = window->view_B->isVisible();
        // The double click is tried through the handler and with the mouse. Hiding the Edit button
        // is not enough, as neither path may open the dialog while the scan runs.
        window->Logic().StringGrid1DblClick();
        QTest::mouseDClick(window->StringGrid1->viewport(), Qt::LeftButton, {}, {30, 10});
        window->view_B->click();
    });
    window->Scan_B->click();

    EXPECT_FALSE(edit_shown);
    EXPECT_TRUE(view_shown);
    EXPECT_EQ(modals.answered, 0);
    // Exactly one entry: View worked in mid-scan on the card that had just been clicked.
    EXPECT_EQ(opened_urls, std::vector<QString>{"http://192.0.2.10"});
    EXPECT_TRUE(window->edit_B->isVisible());
}

TEST_F(MainFTest, ViewOpensOnlyADottedDecimalAddress) {
    struct Case {
        const char* name;
        std::u16string ip;
        // Empty when the address must be refused, which means an error box and no call to the
        // opener.
        std::optional<QString> url;
    };
    const Case cases[] = {
        {"an address as the card gave it", u"192.0.2.10", "http://192.0.2.10"},
        {"user info that names another host", u"192.0.2.1@elsewhere.example", std::nullopt},
        {"a path", u"192.0.2.1/../admin", std::nullopt},
        {"a leading zero, octal to a browser", u"192.0.2.010", std::nullopt},
        {"the placeholder of a missing address", u"N/A", std::nullopt},
        {"300 characters", std::u16string(300, u'7'), std::nullopt},
    };
    CardsAnswer({CardReply(1)});
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened_urls.clear();
        // The count runs on through all cases, so each one compares with its value at the start.
        const int answered = modals.answered;
        QString title;
        if (!c.url)
            modals.Then([&](QWidget* modal) {
                title = modal->windowTitle();
                qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
            });
        // Changes the entry and not the grid, whose cell still shows the scanned address. View has
        // to judge the entry's value.
        window->Logic().devices()[0].ip = c.ip;
        window->view_B->click();
        if (c.url) {
            EXPECT_EQ(opened_urls, std::vector<QString>{*c.url});
            EXPECT_EQ(modals.answered, answered);
        } else {
            EXPECT_TRUE(opened_urls.empty()) << "the desktop is not asked";
            EXPECT_EQ(modals.answered, answered + 1);
            EXPECT_EQ(title, "Browser Error");
        }
    }
}

TEST_F(MainFTest, ViewFailureShowsTheBrowserErrorBox) {
    CardsAnswer({CardReply(1)});
    Open();
    url_opens = false;
    QString title;
    QString text;
    // Starts with a value other than the expected NoIcon, so the check fails if the box is never
    // seen.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    modals.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    window->view_B->click();

    EXPECT_EQ(modals.answered, 1);
    EXPECT_EQ(title, "Browser Error");
    EXPECT_EQ(text, "A system error occured.  The system may be busy.\n"
                    "Try openning the web page again, if this error occurs again\n"
                    "verify that the IP Address is accessable from your computer.  ");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_TRUE(window->Logic().row_selected());
    EXPECT_TRUE(Idle());
}

TEST_F(MainFTest, EndpointErrorShowsTheErrorBoxAndLeavesTheWindowIdle) {
    CardsAnswer({CardReply(1)});
    Open();
    // Endpoints are numbered from 0 in the order they are made, so the current count names the
    // next one: the broadcast of the coming scan fails.
    network.failing_broadcast = network.endpoints_created;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool idle_behind_box = false;
    modals.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Read while the box is open, because the window must already be back to its idle state
        // before the user is told of the error.
        idle_behind_box = Idle();
        box->button(QMessageBox::Ok)->click();
    });
    log.clear();
    window->Scan_B->click();

    EXPECT_EQ(modals.answered, 1);
    EXPECT_EQ(title, "Norvane");
    EXPECT_EQ(text, "Network is unreachable");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(idle_behind_box);
    // The endpoint is released even though its broadcast failed.
    EXPECT_EQ(log.back(), "release");

    // And the window scans again.
    CardsAnswer({CardReply(2)});
    // The failing number needs no reset: it names an endpoint already used, and this scan makes a
    // later one.
    window->Scan_B->click();
    EXPECT_EQ(window->StringGrid1->Cells(6, 1), QString::fromStdU16String(CardMac(2)));
}

TEST_F(MainFTest, AFailedSendGivesTheEntryBackWhatItHeldBeforeSet) {
    struct Case {
        const char* name;
        int failing_after_dialog; // endpoints created after "Set" before the failing one
        bool given_back;
    };
    const Case cases[] = {
        {"the send fails: the card never had the values", 0, true},
        {"the scan after the send fails: the scan's table stays", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No endpoint has a negative number, so the scan that sets up the case cannot fail.
        network.failing_broadcast = -1;
        CardsAnswer({CardReply(1)});
        window->Scan_B->click();
        const Anybus before = window->Logic().devices()[0];
        ASSERT_EQ(before.ip, u"192.0.2.10");
        // With one local address, the send uses the next endpoint and the scan after it the one
        // following. An offset of 0 therefore fails the send, and 1 lets the send through and
        // fails the scan.
        network.failing_broadcast = network.endpoints_created + c.failing_after_dialog;
        modals.Then([](QWidget* modal) {
            auto* dialog = qobject_cast<TConfigF*>(modal);
            dialog->IP_Edit->setIPAddress(QStringLiteral("192.0.2.99"));
            dialog->HN_Edit->setText(QStringLiteral("press-9"));
            dialog->PSWD_Edit->setText(QStringLiteral("secret"));
            dialog->change_password_CB->click();
            dialog->new_password_Edit->setText(QStringLiteral("n3w"));
            dialog->OK_B->click();
        });
        // Queued second, for the error box that follows the dialog.
        modals.Then([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); });
        window->edit_B->click();
        // Each case answers two modals, the dialog and the error box, so the running count is even
        // after each.
        ASSERT_EQ(modals.answered % 2, 0);

        const Anybus& after = window->Logic().devices()[0];
        if (c.given_back) {
            EXPECT_EQ(after.ip, before.ip);
            // Compares the whole entry, since several fields were edited, including both
            // passwords. The address is checked separately above so that a mismatch there shows
            // its values.
            EXPECT_TRUE(after == before) << "a field other than ip kept an edited value";
            window->view_B->click();
            EXPECT_EQ(opened_urls.back().toStdString(), "http://192.0.2.10");
        } else {
            EXPECT_EQ(window->StringGrid1->Cells(0, 1), "");
        }
        EXPECT_TRUE(Idle());
    }
}

struct SourceCase {
    const char* name;
    const char* password; // typed in the dialog
    bool change_password;
    std::vector<std::string> sources;
};

// The card answers only on the second address: a password goes out only from there.
TEST_F(MainFTest, APasswordGoesOnlyFromTheAddressTheCardWasHeardOn) {
    const std::string PLANT = "192.0.2.1";
    // The last case ticks the change box but leaves the new password empty: asking for a change is
    // enough to restrict the sending address.
    const SourceCase cases[] = {
        {"no password: from every address", "", false, {LOCAL, PLANT}},
        {"the current password", "secret", false, {PLANT}},
        {"a new password", "", true, {PLANT}},
    };
    network.addresses = {LOCAL, PLANT};
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.name);
        network.script[PLANT] = {Reply(CardReply(1))};
        window->Scan_B->click();
        // The restriction rests on this record of where the card was heard, so the case means
        // nothing if it is wrong.
        ASSERT_EQ(window->Logic().heard_on(), std::vector<std::string>{PLANT});
        modals.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<TConfigF*>(modal);
            dialog->PSWD_Edit->setText(QString::fromLatin1(c.password));
            if (c.change_password)
                dialog->change_password_CB->click();
            dialog->OK_B->click();
        });
        log.clear();
        window->edit_B->click();

        EXPECT_EQ(ConfigureSenders(log), c.sources);
        EXPECT_TRUE(Idle());
    }
}

TEST_F(MainFTest, APasswordWhoseAddressIsGoneIsRefusedAndTheEntryGivenBack) {
    const std::string PLANT = "192.0.2.1";
    network.addresses = {LOCAL, PLANT};
    network.script[PLANT] = {Reply(CardReply(1))};
    Open();
    const Anybus before = window->Logic().devices()[0];
    // Done after the scan, so the entry still remembers an address that the next lookup no longer
    // lists. The command must not fall back to the remaining address.
    network.addresses = {LOCAL}; // the plant's cable is out
    modals.Then([](QWidget* modal) {
        auto* dialog = qobject_cast<TConfigF*>(modal);
        dialog->HN_Edit->setText(QStringLiteral("press-9"));
        dialog->PSWD_Edit->setText(QStringLiteral("secret"));
        dialog->OK_B->click();
    });
    QString text;
    bool idle_behind_box = false;
    modals.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        text = box->text();
        idle_behind_box = Idle();
        box->accept();
    });
    // Cleared after the first scan, so that an empty log at the end shows the refusal came before
    // any endpoint was made and that no new scan followed.
    log.clear();
    window->edit_B->click();

    ASSERT_EQ(modals.answered, 2);
    EXPECT_TRUE(text.startsWith("Nothing was sent")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(PLANT))) << text.toStdString();
    EXPECT_TRUE(idle_behind_box);
    EXPECT_EQ(log, Log{}) << "an endpoint was made";
    // The dialog had already written its values into the entry, so a refusal has to restore the
    // earlier ones.
    EXPECT_TRUE(window->Logic().devices()[0] == before) << "the dialog's values stayed";
    EXPECT_TRUE(window->edit_B->isVisible());
}

TEST_F(MainFTest, EndpointErrorInTheFirstScanIsShownBeforeTheWindow) {
    // Number 0 is the very first endpoint, the one the scan inside show() makes.
    network.failing_broadcast = 0;
    bool on_screen_behind_box = true;
    modals.Then([&](QWidget* modal) {
        on_screen_behind_box = window->windowHandle()->isVisible();
        modal->close();
    });
    // The error box opens and closes inside show(). The window must still appear afterwards, or
    // the wait in Open() fails.
    Open();
    EXPECT_EQ(modals.answered, 1);
    EXPECT_FALSE(on_screen_behind_box);
    EXPECT_TRUE(Idle());
}

TEST_F(MainFTest, ExitDuringAScanClosesWhenTheScanReturns) {
    Open();
    CardsAnswer({CardReply(1), CardReply(2)});
    bool on_screen_after_exit = false;
    DuringScan([&] {
        window->Close_B->click();
        // Read straight after the click: the close request must not take the window away while the
        // scan is still running on it.
        on_screen_after_exit = window->isVisible();
    });
    window->Scan_B->click();

    EXPECT_TRUE(on_screen_after_exit);
    // The header and both cards, so the scan ran to its end instead of being cut short by Exit.
    EXPECT_EQ(window->StringGrid1->RowCount(), 3);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainFTest, HelpOpensModallyWithItsText) {
    Open();
    int paragraphs = 0;
    modals.Then([&](QWidget* modal) {
        auto* help = qobject_cast<THelpF*>(modal);
        // A text document holds one block per paragraph, so this counts paragraphs and not wrapped
        // lines.
        paragraphs = help->RichEdit1->document()->blockCount();
        EXPECT_EQ(help->parentWidget(), window.get());
        help->close();
    });
    window->Button1->click();
    EXPECT_EQ(modals.answered, 1);
    EXPECT_EQ(paragraphs, 12);
}

TEST_F(MainFTest, ExitClosesTheWindow) {
    Open();
    // With no scan running, Exit closes the window within the click itself.
    window->Close_B->click();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace norvane
