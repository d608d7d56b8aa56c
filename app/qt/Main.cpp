#include "Main.h"

#include "AccessibleNames.h"
#include "Application.h"
#include "ColumnFit.h"
#include "Commission_Form.h"
#include "Config_Form.h"
#include "Designed.h"
#include "FileBox.h"
#include "GridColumns.h"
#include "Help_Form.h"
#include "ProgressAnimation.h"
#include "ShownCaption.h"
#include "StringGrid.h"
#include "TabOrder.h"
#include "WindowTexts.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

using namespace norvane;
using norvane::qt::Place;
using norvane::qt::Text;

TMainF::TMainF(Network network, UrlOpener open_url)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      open_url_(std::move(open_url)), logic_(*this, std::move(network)) {
    namespace main = design::main_window;
    setObjectName(QStringLiteral("MainF"));
    qt::SetFormLook(*this);
    resize(main::CLIENT.width, main::CLIENT.height);
    move(main::POSITION.left, main::POSITION.top);
    setMinimumSize(qt::ClientLimit(main::MIN_OUTER));
    setMaximumSize(qt::ClientLimit(main::MAX_OUTER));
    setWindowTitle(Text(MainCaption()));

    StringGrid1 =
        Place(new StringGrid(static_cast<int>(GRID_COLUMNS.size()), GRID_ROW_HEIGHT, this),
              main::StringGrid1);
    StringGrid1->setShowGrid(false);
    StringGrid1->setToolTip(Text(Translate(text_context::MAIN_WINDOW, GRID_HINT)));
    StringGrid1->setAccessibleName(Text(AccessibleName(CARDS_GRID_NAME)));

    Scan_B = AddButton(main::Scan_B, &MainWindowLogic::Scan_BClick);
    edit_B = AddButton(main::edit_B, &MainWindowLogic::StringGrid1DblClick);
    view_B = AddButton(main::view_B, &MainWindowLogic::view_BClick);
    Button1 = AddButton(main::Button1, &MainWindowLogic::Contents1Click);
    Close_B = Place(new QPushButton(Text(ShownCaption(main::Close_B)), this), main::Close_B);
    qt::GrowToText(*Close_B, main::Close_B, Growth::AboutCentre);
    connect(Close_B, &QPushButton::clicked, this, &QWidget::close);

    ProgressBar1 = Place(new QProgressBar(this), main::ProgressBar1);
    ProgressBar1->setRange(PROGRESS_MIN, PROGRESS_MAX);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(Text(AccessibleName(PROGRESS_NAME)));
    ProgressBar1->setFixedHeight(main::ProgressBar1.place.height);
    // Docked to the bottom edge across the whole width; the other controls keep their place.
    auto* dock = new QVBoxLayout(this);
    dock->setContentsMargins(0, 0, 0, 0);
    dock->addStretch();
    dock->addWidget(ProgressBar1);
    qt::SetTabOrder(*this, design::TabStops(main::CONTROLS));

    status_Timer = new QTimer(this);
    status_Timer->setObjectName(QStringLiteral("status_Timer"));
    status_Timer->setInterval(STATUS_TIMER_INTERVAL_MS);
    connect(status_Timer, &QTimer::timeout, this,
            [this] { RunHandler([this] { logic_.status_TimerTimer(); }); });
    connect(StringGrid1, &StringGrid::SelectCell, this, [this](int column, int row) {
        RunHandler([this, column, row] { logic_.StringGrid1SelectCell(column, row); });
    });
    connect(StringGrid1, &StringGrid::DblClick, this,
            [this] { RunHandler([this] { logic_.StringGrid1DblClick(); }); });

    // Right click and the menu key ask for it as a context menu; Shift+F10 does too.
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, &TMainF::ShowGridMenu);
    auto* menu_key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), StringGrid1);
    menu_key->setContext(Qt::WidgetShortcut);
    connect(menu_key, &QShortcut::activated, this,
            [this] { ShowGridMenu(StringGrid1->viewport()->rect().center()); });

    logic_.Initialise();
    // Once the headings are in the grid.
    for (std::size_t column = 0; column < GRID_COLUMNS.size(); ++column)
        qt::FitColumn(*StringGrid1, static_cast<int>(column), GRID_COLUMNS[column].sample, false,
                      GRID_COLUMNS[column].width);
}

QMenu* TMainF::GridMenu() {
    delete grid_menu_;
    grid_menu_ = new QMenu(this);
    grid_menu_->setObjectName(QStringLiteral("GridMenu"));
    const bool idle = logic_.CommissionAvailable();
    grid_menu_
        ->addAction(Text(Translate(text_context::MAIN_WINDOW, COMMISSION_COMMAND)), this,
                    [this] { RunHandler([this] { OpenCommission(); }); })
        ->setEnabled(idle);
    grid_menu_
        ->addAction(Text(Translate(text_context::MAIN_WINDOW, SAVE_LIST_COMMAND)), this,
                    [this] { RunHandler([this] { SaveList(); }); })
        ->setEnabled(idle);
    grid_menu_
        ->addAction(Text(Translate(text_context::MAIN_WINDOW, COPY_COMMAND)), this,
                    [this] { CopyRow(); })
        ->setEnabled(idle && logic_.row_selected());
    return grid_menu_;
}

// The position is in viewport coordinates, as customContextMenuRequested gives it for a scrolling
// view. exec returns when the menu closes.
void TMainF::ShowGridMenu(const QPoint& at) {
    GridMenu()->exec(StringGrid1->viewport()->mapToGlobal(at));
}

void TMainF::OpenCommission() {
    // The menu disables the command too, but this method is public and can be called without the
    // menu.
    if (!logic_.CommissionAvailable())
        return;
    commission::ScanResult scan =
        logic_.LatestScanResult(ListLocalInterfaces(), ListAllLocalInterfaces());
    // Uses scan before the dialog below takes it by move, so the order matters.
    // ListAllLocalInterfaces is passed as a function here, while the call above passes the lists
    // it returned.
    commission::Lan lan = logic_.CommissionLan(scan, ListAllLocalInterfaces);
    {
        // The inner block destroys the dialog before CommissionClosed() runs.
        TCommissionF CommissionF(this, std::move(scan), std::move(lan));
        CommissionF.exec();
    }
    logic_.CommissionClosed();
}

void TMainF::SaveList() {
    const std::optional<std::u16string> chosen = qt::AskSavePath(this, SAVE_LIST_BOX);
    if (!chosen)
        return;
    const QString path = QString::fromStdU16String(*chosen);
    const std::string list = MainWindowLogic::CardList(
        logic_.LatestScanResult(ListLocalInterfaces(), ListAllLocalInterfaces()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(list.data(), static_cast<qint64>(list.size())) !=
            static_cast<qint64>(list.size()))
        throw std::runtime_error(ListNotWritten(*chosen));
}

void TMainF::CopyRow() {
    if (const std::optional<std::string> row = logic_.CopiedRow())
        QGuiApplication::clipboard()->setText(QString::fromStdString(*row));
}

bool TMainF::OpenUrlOnDesktop(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

QPushButton* TMainF::AddButton(const design::Control& design, void (MainWindowLogic::*handler)()) {
    auto* button = Place(new QPushButton(Text(ShownCaption(design)), this), design);
    qt::GrowToText(*button, design, Growth::AboutCentre);
    connect(button, &QPushButton::clicked, this,
            [this, handler] { RunHandler([this, handler] { (logic_.*handler)(); }); });
    return button;
}

// A spontaneous show comes from the window system, for example when a minimised window is
// restored, and must not run FormShow again. A show() from the program does run it.
void TMainF::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Delivered before the window is mapped, so the window is first seen with the scan's result.
    if (!event->spontaneous())
        RunHandler([this] { logic_.FormShow(); });
}

// The Close button, the close box and CloseWindow() all end up here. Ignoring the event keeps the
// window open.
void TMainF::closeEvent(QCloseEvent* event) {
    if (!logic_.CloseQuery()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// A button that is neither Scan nor Edit is taken as View.
void TMainF::SetButtonVisible(MainButton button, bool visible) {
    QPushButton* const shown = button == MainButton::Scan   ? Scan_B
                               : button == MainButton::Edit ? edit_B
                                                            : view_B;
    shown->setVisible(visible);
}

void TMainF::SetGridRowCount(int rows) {
    StringGrid1->SetRowCount(rows);
}

void TMainF::SetGridCell(int column, int row, const std::u16string& text) {
    StringGrid1->SetCells(column, row, QString::fromStdU16String(text));
}

void TMainF::SetCurrentRow(int row) {
    StringGrid1->SetCurrentRow(row);
}

void TMainF::SetStatusTimerEnabled(bool enabled) {
    if (enabled)
        status_Timer->start();
    else
        status_Timer->stop();
}

void TMainF::SetProgressBarVisible(bool visible) {
    ProgressBar1->setVisible(visible);
}

int TMainF::ProgressPosition() const {
    return ProgressBar1->value();
}

void TMainF::SetProgressPosition(int position) {
    ProgressBar1->setValue(position);
}

// Delivers waiting events in the middle of a call from logic_, so a click or a timer tick can
// enter logic_ again before this returns.
void TMainF::ProcessMessages() {
    QCoreApplication::processEvents();
}

// repaint() draws at once, where update() would wait for the event loop.
void TMainF::Refresh() {
    repaint();
}

// The dialog works on the caller's entry by reference, and its result code is passed back
// unchanged.
int TMainF::ShowConfigureDialog(Anybus& entry) {
    TConfigF ConfigF(this, entry);
    return ConfigF.exec();
}

void TMainF::ShowHelp() {
    THelpF HelpF(this);
    HelpF.exec();
}

bool TMainF::OpenUrl(const std::u16string& url) {
    return open_url_(QString::fromStdU16String(url));
}

void TMainF::ShowBrowserError() {
    QMessageBox box(
        QMessageBox::NoIcon, Text(Translate(text_context::MAIN_WINDOW, BROWSER_ERROR_CAPTION)),
        Text(Translate(text_context::MAIN_WINDOW, BROWSER_ERROR_TEXT)), QMessageBox::Ok, this);
    box.exec();
}

// Only a request: closeEvent can still refuse it.
void TMainF::CloseWindow() {
    close();
}
