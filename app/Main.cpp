/*
 * Runs the main window: it lists scanned cards in a grid and starts scanning, editing, viewing and
 * help from it. Showing the window starts a scan, which fills devices and heard_on; a grid
 * selection then sets row_selected and selected_index, which the edit and view handlers use to
 * pick the card. The scan and configure cycles call back through the small overrides at the end
 * and may let events run, so handlers can be entered again while a cycle is on the stack. The
 * scanning_ and configuring_ flags guard against that and postpone closing until the cycle has
 * returned.
 */
#include "Main.h"

#include "Application.h"
#include "Config_Form.h"
#include "ConfigureCycle.h"
#include "Help_Form.h"
#include "ProgramFont.h"
#include "ScanCycle.h"
#include "StringGrid.h"
#include "Version.h"
#include "WebPageUrl.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <array>

namespace {

struct GridColumn {
    const char* header;
    int width;
};

// In the order of norvane::GRID_FIELDS.
constexpr std::array<GridColumn, 7> GRID_COLUMNS = {{
    {"IP", 92},
    {"SN", 92},
    {"GW", 92},
    {"DHCP", 69},
    {"Version", 92},
    {"Type", 72},
    {"MAC", 137},
}};

constexpr int ROW_HEIGHT = 20;
constexpr int BUTTON_TOP = 184;
constexpr int PROGRESS_MAX = 1000;
constexpr int PROGRESS_STEP = 10;
constexpr int TIMER_INTERVAL_MS = 50;

// The window's limits are outer sizes; Qt limits the client area. The frame is taken as a
// sizeable window's at 96 dpi: 8 pixels on each side and a 31-pixel top with the title bar.
constexpr int FRAME_WIDTH = 8 + 8;
// With this frame the client area may range from 674 by 211 (690 - 16, 250 - 39) to 833 by 269
// (849 - 16, 308 - 39).
constexpr int FRAME_HEIGHT = 31 + 8;
constexpr QSize MIN_OUTER_SIZE(690, 250);
constexpr QSize MAX_OUTER_SIZE(849, 308);

const QString BROWSER_ERROR_TEXT =
    QStringLiteral("A system error occured.  The system may be busy.\n"
                   "Try openning the web page again, if this error occurs again\n"
                   "verify that the IP Address is accessable from your computer.  ");

} // namespace

TMainF::TMainF(norvane::Network network, UrlOpener open_url)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      devices(), network_(std::move(network)), open_url_(std::move(open_url)) {
    setObjectName(QStringLiteral("MainF"));
    setFont(norvane::ProgramFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    resize(674, 233);
    move(293, 256);
    const QSize frame(FRAME_WIDTH, FRAME_HEIGHT);
    setMinimumSize(MIN_OUTER_SIZE - frame);
    setMaximumSize(MAX_OUTER_SIZE - frame);

    StringGrid1 = new StringGrid(static_cast<int>(GRID_COLUMNS.size()), ROW_HEIGHT, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(8, 8, 665, 169);
    StringGrid1->setShowGrid(false);
    StringGrid1->setToolTip(QStringLiteral("Double Click to change Network Settings"));
    for (std::size_t column = 0; column < GRID_COLUMNS.size(); ++column)
        StringGrid1->setColumnWidth(static_cast<int>(column), GRID_COLUMNS[column].width);

    Scan_B = AddButton("Scan_B", 68, QStringLiteral("Scan"), &TMainF::Scan_BClick);
    edit_B = AddButton("edit_B", 180, QStringLiteral("Edit"), &TMainF::StringGrid1DblClick);
    view_B = AddButton("view_B", 292, QStringLiteral("View"), &TMainF::view_BClick);
    Button1 = AddButton("Button1", 404, QStringLiteral("Help"), &TMainF::Contents1Click);
    Close_B = AddButton("Close_B", 516, QStringLiteral("Exit"), &TMainF::Close_BClick);
    setTabOrder(Scan_B, StringGrid1);
    setTabOrder(StringGrid1, Close_B);
    setTabOrder(Close_B, view_B);
    setTabOrder(view_B, Button1);
    setTabOrder(Button1, edit_B);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, PROGRESS_MAX);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(0, 219, 674, 14);
    ProgressBar1->setFixedHeight(14);
    // Docked to the bottom edge across the whole width; the other controls keep their place.
    auto* dock = new QVBoxLayout(this);
    dock->setContentsMargins(0, 0, 0, 0);
    dock->addStretch();
    dock->addWidget(ProgressBar1);

    status_Timer = new QTimer(this);
    status_Timer->setObjectName(QStringLiteral("status_Timer"));
    status_Timer->setInterval(TIMER_INTERVAL_MS);
    // The timer is only prepared here; the cycles start and stop it through SetStatusTimerEnabled.
    connect(status_Timer, &QTimer::timeout, this,
            [this] { RunHandler([this] { status_TimerTimer(status_Timer); }); });
    connect(StringGrid1, &StringGrid::SelectCell, this, [this](int column, int row) {
        RunHandler([this, column, row] {
            // The handler's signature needs this argument, but its answer is not used: the signal
            // has no way to refuse a cell.
            bool can_select = true;
            StringGrid1SelectCell(StringGrid1, column, row, can_select);
        });
    });
    connect(StringGrid1, &StringGrid::DblClick, this,
            [this] { RunHandler([this] { StringGrid1DblClick(StringGrid1); }); });

    setWindowTitle(QStringLiteral("Norvane version ") + QLatin1String(norvane::VERSION));
    // Row 0 takes the headers, so the rows are set up before the cells are written.
    StringGrid1->SetRowCount(2);
    for (std::size_t column = 0; column < GRID_COLUMNS.size(); ++column)
        StringGrid1->SetCells(static_cast<int>(column), 0,
                              QString::fromLatin1(GRID_COLUMNS[column].header));
    // Nothing is selected yet, so View and Edit stay hidden until a filled row is chosen; the bar
    // stays hidden until the timer first ticks.
    view_B->hide();
    edit_B->hide();
    ProgressBar1->hide();
}

bool TMainF::OpenUrlOnDesktop(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

// Buttons share one row and size and differ only in their left edge. The handler receives its own
// button as the sender.
QPushButton* TMainF::AddButton(const char* name, int left, const QString& caption,
                               void (TMainF::*handler)(QObject*)) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, BUTTON_TOP, 90, 25);
    connect(button, &QPushButton::clicked, this,
            [this, button, handler] { RunHandler([=, this] { (this->*handler)(button); }); });
    return button;
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored, and must not start another scan.
void TMainF::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Delivered before the window is mapped, so the window is first seen with the scan's result.
    if (!event->spontaneous())
        RunHandler([this] { FormShow(this); });
}

// Closing in the middle of a cycle could destroy the window while that cycle still calls into it,
// so the request is only noted here and carried out by CloseIfAsked.
void TMainF::closeEvent(QCloseEvent* event) {
    if (scanning_ || configuring_) {
        close_asked_ = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TMainF::CloseIfAsked() {
    if (!close_asked_)
        return;
    // Reset before close(), because closeEvent may set it again: when a scan ends inside a
    // configure cycle, configuring_ still refuses the close, and the request must survive until
    // that cycle ends too.
    close_asked_ = false;
    close();
}

void TMainF::FormShow(QObject*) {
    Scan_BClick(this);
}

void TMainF::Scan_BClick(QObject*) {
    // Events processed during a scan can deliver another click on Scan; it is dropped instead of
    // starting a nested scan over the same tables.
    if (scanning_)
        return;
    scanning_ = true;
    // Counted before the scan runs, so that StringGrid1DblClick can tell whether the table may
    // have been rebuilt during its cycle, even by a scan that failed.
    ++scans_started_;
    // scanning_ must fall before CloseIfAsked, or closeEvent would postpone the close once more.
    // Edit comes back only if a row is selected by then.
    const auto end_scan = [this] {
        scanning_ = false;
        edit_B->setVisible(row_selected);
        CloseIfAsked();
    };
    // Both ways out run end_scan; without it after an exception, scanning_ would stay set and
    // block later scans, edits and closing.
    try {
        norvane::RunScan(*this, devices, heard_on, network_);
    } catch (...) {
        end_scan();
        throw;
    }
    end_scan();
}

void TMainF::StringGrid1SelectCell(QObject*, int, int ARow, bool& CanSelect) {
    CanSelect = true;
    // The header row, and a row whose IP cell is empty, hold no card and so drop the selection.
    if (ARow < 1 || StringGrid1->Cells(0, ARow).isEmpty()) {
        row_selected = false;
        return;
    }
    row_selected = true;
    // Grid rows start below the header: row 3 is devices[2].
    selected_index = ARow - 1;
    view_B->show();
    // "Edit" waits for the end of a scan.
    if (!scanning_)
        edit_B->show();
}

void TMainF::StringGrid1DblClick(QObject*) {
    // An edit during a scan would work on a table being rebuilt, and one during a configure cycle
    // would nest a second cycle.
    if (!row_selected || scanning_ || configuring_)
        return;
    norvane::Anybus& entry = devices[static_cast<std::size_t>(selected_index)];
    // A copy: a scan that runs while the cycle lets events run rebuilds the list.
    const std::string entry_heard_on = heard_on.at(static_cast<std::size_t>(selected_index));
    // Taken before the dialog opens, because its Set button writes the typed values straight into
    // this entry.
    const norvane::Anybus before_set = entry;
    TConfigF ConfigF(this, entry);
    // 1 is the dialog's result for Set; other results leave the entry untouched and send nothing.
    if (ConfigF.exec() != 1)
        return;
    configuring_ = true;
    // Compared after a failure: if a scan has started since, the entry may belong to a new table
    // and the old values must not be written over it.
    const unsigned scans_before = scans_started_;
    const auto end_cycle = [this] {
        configuring_ = false;
        CloseIfAsked();
    };
    try {
        norvane::RunConfigureCycle(*this, entry, entry_heard_on, network_);
    } catch (...) {
        // A send failed and no scan has rebuilt the table since: the card may never have had
        // the values, so "View" and "Edit" must keep showing the ones it reported.
        if (scans_started_ == scans_before)
            entry = before_set;
        end_cycle();
        throw;
    }
    end_cycle();
}

void TMainF::view_BClick(QObject*) {
    if (!row_selected)
        return;
    const auto url = norvane::WebPageUrl(devices[static_cast<std::size_t>(selected_index)].ip);
    // A missing URL and a desktop that fails to open it both lead to the same message.
    if (url && open_url_(QString::fromStdU16String(*url)))
        return;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Browser Error"), BROWSER_ERROR_TEXT,
                    QMessageBox::Ok, this);
    box.exec();
}

void TMainF::Contents1Click(QObject*) {
    THelpF HelpF(this);
    HelpF.exec();
}

void TMainF::Close_BClick(QObject*) {
    close();
}

// Each tick adds 10 of 1000, so the bar fills in 100 ticks, about 5 seconds at 50 ms, and then
// starts again from 0. It shows activity, not how much work is done.
void TMainF::status_TimerTimer(QObject*) {
    ProgressBar1->show();
    ProgressBar1->setValue(ProgressBar1->value() + PROGRESS_STEP);
    if (ProgressBar1->value() >= ProgressBar1->maximum())
        ProgressBar1->setValue(0);
    QCoreApplication::processEvents();
}

void TMainF::SetScanButtonVisible(bool visible) {
    Scan_B->setVisible(visible);
}

void TMainF::SetEditButtonVisible(bool visible) {
    edit_B->setVisible(visible);
}

void TMainF::SetViewButtonVisible(bool visible) {
    view_B->setVisible(visible);
}

// selected_index keeps its old value; the handlers here test row_selected before they use it.
void TMainF::ClearRowSelection() {
    row_selected = false;
}

void TMainF::SetGridRowCount(int rows) {
    StringGrid1->SetRowCount(rows);
}

void TMainF::SetGridCell(int column, int row, const std::u16string& text) {
    StringGrid1->SetCells(column, row, QString::fromStdU16String(text));
}

void TMainF::SetStatusTimerEnabled(bool enabled) {
    if (enabled)
        status_Timer->start();
    else
        status_Timer->stop();
}

void TMainF::HideProgressBar() {
    ProgressBar1->hide();
}

// Takes the same path as a user's selection, so the buttons and the stored index follow; the row
// counts the header as 0.
void TMainF::SelectCell(int column, int row) {
    bool can_select = true;
    StringGrid1SelectCell(this, column, row, can_select);
}

void TMainF::ProcessMessages() {
    QCoreApplication::processEvents();
}

// repaint() draws at once, where update() would wait for the event loop, which a running cycle may
// not reach soon.
void TMainF::Refresh() {
    repaint();
}

// The namespace is needed: an unqualified Pause would find this member and recurse without end.
void TMainF::Pause(int ms) {
    norvane::Pause(ms);
}

// Goes through the button's handler, so a scan asked for by a cycle gets the same guard, count and
// cleanup.
void TMainF::Scan() {
    Scan_BClick(this);
}
