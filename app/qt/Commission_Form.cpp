/*
 * Lays out the modal Commission Cards dialog and joins its widgets to form_, which decides what
 * the actions do. User actions reach form_ through RunHandler, so an exception ends in the error
 * box and not in Qt's frames. In the other direction, the methods after the constructor let form_
 * read and change the widgets, converting between std::u16string and QString. Table items are made
 * when first needed, and writing_ is set while the program itself changes one, so that ItemChanged
 * reports the user's edits alone. Closing goes through reject(), where form_ can refuse.
 */
#include "Commission_Form.h"

#include "AccessibleNames.h"
#include "Application.h"
#include "ColumnFit.h"
#include "Designed.h"
#include "FileBox.h"
#include "GuardedItemDelegate.h"
#include "IPAddressControl.h"
#include "ShownCaption.h"
#include "StatusLine.h"
#include "TickHeader.h"
#include "TickItem.h"
#include "WindowDesign.h"
#include "WindowTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

using namespace norvane;
using norvane::qt::Text;

namespace {

namespace window = norvane::design::commission_window;

QString Caption(const norvane::design::Control& design) {
    return Text(norvane::ShownCaption(design));
}

// Blank reads as the empty text.
std::u16string AddressText(TIPAddressControl* entry) {
    return entry->IPAddress().toStdU16String();
}

} // namespace

TCommissionF::TCommissionF(QWidget* AOwner, commission::ScanResult scan, commission::Lan lan)
    : QDialog(AOwner), form_(*this, std::move(scan), std::move(lan)) {
    setObjectName(QStringLiteral("CommissionF"));
    setWindowTitle(Text(Translate(text_context::COMMISSION_WINDOW, COMMISSION_CAPTION)));
    setModal(true);

    // Created in the order the Tab key visits them.
    auto* strip = new QGridLayout;
    // Puts a caption in the given column and its field in the next, so the pairs start at columns
    // 0, 2 and 4. The buddy lets the caption's access key move the focus to the field.
    const auto add = [&](const QString& caption, QWidget* field, int row, int column) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        strip->addWidget(label, row, column);
        strip->addWidget(field, row, column + 1);
    };
    First_Edit = new TIPAddressControl(this);
    add(Caption(window::First_Label), First_Edit, 0, 0);
    Step_Edit = new QLineEdit(Caption(window::Step_Edit), this);
    add(Caption(window::Step_Label), Step_Edit, 0, 2);
    Mask_Edit = new TIPAddressControl(this);
    add(Caption(window::Mask_Label), Mask_Edit, 0, 4);
    Gateway_Edit = new TIPAddressControl(this);
    add(Caption(window::Gateway_Label), Gateway_Edit, 1, 0);
    Dns1_Edit = new TIPAddressControl(this);
    add(Caption(window::Dns1_Label), Dns1_Edit, 1, 2);
    Dns2_Edit = new TIPAddressControl(this);
    add(Caption(window::Dns2_Label), Dns2_Edit, 1, 4);
    HostNames_Edit = new QLineEdit(this);
    HostNames_Edit->setPlaceholderText(Text(HOST_NAMES_PLACEHOLDER));
    add(Caption(window::HostNames_Label), HostNames_Edit, 2, 0);
    Dhcp_CB = new QCheckBox(Caption(window::Dhcp_CB), this);
    strip->addWidget(Dhcp_CB, 2, 2, 1, 2);
    Fill_B = new QPushButton(Caption(window::Fill_B), this);
    strip->addWidget(Fill_B, 2, 5);
    // The field columns share the spare width; the captions between them keep their own.
    for (int column : {1, 3, 5})
        strip->setColumnStretch(column, 1);
    // An address entry asks for no height of its own: a row of them alone would be squeezed
    // below the rows that hold line edits.
    for (TIPAddressControl* entry : {First_Edit, Mask_Edit, Gateway_Edit, Dns1_Edit, Dns2_Edit})
        entry->setMinimumHeight(Step_Edit->sizeHint().height());

    // Starts without rows: SetRowCount adds them, and Item fills in their cells.
    Cards_List = new QTableWidget(0, static_cast<int>(COMMISSION_COLUMNS.size()), this);
    Cards_List->setObjectName(QStringLiteral("Cards_List"));
    QStringList headings;
    for (const CommissionColumnDesign& design : COMMISSION_COLUMNS)
        headings << Text(Translate(text_context::COMMISSION_WINDOW, design.heading));
    Cards_Heading = new TickHeader(Cards_List);
    // This replaces the table's own header, so whatever is set on the horizontal header has to
    // follow.
    Cards_List->setHorizontalHeader(Cards_Heading);
    Cards_List->setHorizontalHeaderLabels(headings);
    // The heading's item exists only after the labels are set; before that this call would return
    // null.
    Cards_List->horizontalHeaderItem(static_cast<int>(CommissionColumn::Tick))
        ->setData(Qt::AccessibleTextRole, Text(AccessibleName(TICK_COLUMN_NAME)));
    Cards_List->verticalHeader()->hide();
    Cards_Heading->setStretchLastSection(true);
    // As tall as a line of text or a tick box needs, whichever is taller, and no taller.
    const int row_height =
        std::max(fontMetrics().height(), style()->pixelMetric(QStyle::PM_IndicatorHeight)) + 4;
    // With a text height of 16 and a tick box of 13 pixels a row is 16 + 4 = 20 high. The minimum
    // is set as well as the default, and Fixed keeps the user from dragging rows to another
    // height.
    Cards_List->verticalHeader()->setMinimumSectionSize(row_height);
    Cards_List->verticalHeader()->setDefaultSectionSize(row_height);
    Cards_List->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Ctrl+A, and Shift or Ctrl with a click, select rows; Space ticks them.
    Cards_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    Cards_List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // These triggers hold for the whole table. A cell's flags, set in Item, and form_.CanEdit,
    // asked through the delegate, narrow them down by column.
    Cards_List->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    cells_ = new GuardedItemDelegate(
        [this](int column) { return form_.CanEdit(static_cast<CommissionColumn>(column)); },
        Cards_List);
    Cards_List->setItemDelegate(cells_);
    // The list gets key presses before this dialog does, so Space has to be caught by a filter on
    // the list.
    Cards_List->installEventFilter(this);
    auto* list_label = new QLabel(Caption(window::Cards_Label), this);
    qt::Labelled(list_label, Cards_List);

    auto* passwords = new QHBoxLayout;
    Password_Edit = new QLineEdit(this);
    Password_Edit->setEchoMode(QLineEdit::Password);
    auto* password_label = new QLabel(Caption(window::Password_Label), this);
    password_label->setBuddy(Password_Edit);
    ChangePassword_CB = new QCheckBox(Caption(window::ChangePassword_CB), this);
    NewPassword_Edit = new QLineEdit(this);
    NewPassword_Edit->setEchoMode(QLineEdit::Password);
    auto* new_label = new QLabel(Caption(window::NewPassword_Label), this);
    new_label->setBuddy(NewPassword_Edit);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             password_label, Password_Edit, ChangePassword_CB, new_label, NewPassword_Edit})
        passwords->addWidget(widget);

    Status_Label = new StatusLine(this);
    Status_Label->setWordWrap(true);
    Status_Label->setAccessibleDescription(Text(AccessibleName(STATUS_DESCRIPTION)));
    Wait_Progress = new QProgressBar(this);
    Wait_Progress->setAccessibleName(Text(AccessibleName(PROGRESS_NAME)));
    // The range makes the value a percentage, as SetProgressPosition passes it on unscaled.
    Wait_Progress->setRange(0, 100);

    auto* buttons = new QHBoxLayout;
    Apply_B = new QPushButton(Caption(window::Apply_B), this);
    Stop_B = new QPushButton(Caption(window::Stop_B), this);
    Open_B = new QPushButton(Caption(window::Open_B), this);
    Save_B = new QPushButton(Caption(window::Save_B), this);
    Assign_CB = new QCheckBox(Caption(window::Assign_CB), this);
    Watch_B = new QPushButton(Caption(window::Watch_B), this);
    SaveResults_B = new QPushButton(Caption(window::SaveResults_B), this);
    Close_B = new QPushButton(Caption(window::Close_B), this);
    for (QPushButton* button : {Apply_B, Stop_B, Open_B, Save_B})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(Assign_CB);
    buttons->addWidget(Watch_B);
    buttons->addWidget(SaveResults_B);
    buttons->addStretch(1);
    buttons->addWidget(Close_B);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
    // would then click one of them. The same is done for Fill_B below.
    for (QPushButton* button : {Apply_B, Stop_B, Open_B, Save_B, Watch_B, SaveResults_B, Close_B})
        button->setAutoDefault(false);
    // Wide enough for either of its captions.
    Watch_B->setMinimumWidth(std::max(
        Watch_B->sizeHint().width(),
        QPushButton(Text(Translate(text_context::COMMISSION_WINDOW, window::STOP_WATCHING)))
            .sizeHint()
            .width()));
    Fill_B->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strip);
    layout->addWidget(list_label);
    // The stretch factor gives the list all the spare height when the dialog grows.
    layout->addWidget(Cards_List, 1);
    layout->addLayout(passwords);
    layout->addWidget(Status_Label);
    layout->addWidget(Wait_Progress);
    layout->addLayout(buttons);

    // Connects a click to a member function of form_. The handler is captured by value, as the
    // connection outlives this call.
    const auto handle = [this](QPushButton* button, void (CommissionForm::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { RunHandler([this, handler] { (form_.*handler)(); }); });
    };
    handle(Fill_B, &CommissionForm::Fill_BClick);
    handle(Apply_B, &CommissionForm::Apply_BClick);
    handle(Stop_B, &CommissionForm::StopWaiting_BClick);
    handle(Open_B, &CommissionForm::OpenPlan_BClick);
    handle(Save_B, &CommissionForm::SavePlan_BClick);
    handle(Watch_B, &CommissionForm::Watch_BClick);
    handle(SaveResults_B, &CommissionForm::SaveResults_BClick);
    connect(Assign_CB, &QCheckBox::toggled, this,
            [this] { RunHandler([this] { form_.AssignAsTheyAppear_CBClick(); }); });
    connect(Cards_Heading, &TickHeader::Clicked, this,
            [this] { RunHandler([this] { form_.AllTicks_Click(); }); });
    // Connected to this class's reject(), so the Close button asks form_.CloseQuery just as the
    // Escape key does.
    connect(Close_B, &QPushButton::clicked, this, &TCommissionF::reject);
    connect(ChangePassword_CB, &QCheckBox::toggled, this,
            [this] { RunHandler([this] { form_.ChangePassword_CBClick(); }); });
    // The table emits itemChanged for the program's own changes too; ItemChanged tells them apart
    // by writing_.
    connect(Cards_List, &QTableWidget::itemChanged, this, &TCommissionF::ItemChanged);

    // Comes after the headings are set, since FitColumn measures them. Only the tick column
    // reserves room for a box.
    for (const CommissionColumnDesign& design : COMMISSION_COLUMNS)
        qt::FitColumn(*Cards_List, static_cast<int>(design.column), design.sample,
                      design.column == CommissionColumn::Tick);
    resize(1000, 520);

    // Comes last: form_ was given this dialog in the initialiser list, before any widget existed,
    // and what it calls here needs the widgets in place.
    form_.Initialise();
}

// QDialog routes Escape and the title bar's close button here as well. When form_ refuses, nothing
// is done and the dialog stays open.
void TCommissionF::reject() {
    if (form_.CloseQuery())
        QDialog::reject();
}

// Takes over Space on the list to toggle the ticks of the selected rows together. While a cell is
// being edited the editor has the focus, so a blank can still be typed there.
bool TCommissionF::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Cards_List || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
        return QDialog::eventFilter(watched, event);
    // Ctrl+A selects every row without making one current.
    std::vector<int> rows;
    for (const QModelIndex& selected : Cards_List->selectionModel()->selectedRows())
        rows.push_back(selected.row());
    // With nothing selected, the current row is used; currentRow() is -1 when there is none, and
    // then no row is toggled.
    if (rows.empty() && Cards_List->currentRow() >= 0)
        rows.push_back(Cards_List->currentRow());
    // The selection need not come in row order: row 5 chosen before row 2 is still passed on as 2,
    // 5.
    std::sort(rows.begin(), rows.end());
    if (!rows.empty())
        RunHandler([&] { form_.ToggleTicks(rows); });
    // Space is consumed even when no row was found, so the table does not also act on it, which
    // could toggle the current tick box a second time.
    return true;
}

// Returns the cell's item, making it on first use, so callers need not check for null. The column
// comes first here, while QTableWidget takes the row first. The row must already exist through
// SetRowCount; the table owns the item once it is set.
QTableWidgetItem* TCommissionF::Item(int column, int row) {
    QTableWidgetItem* item = Cards_List->item(row, column);
    if (item == nullptr) {
        const auto shown = static_cast<CommissionColumn>(column);
        item = shown == CommissionColumn::Tick ? new TickItem : new QTableWidgetItem;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (IsPlanned(shown))
            flags |= Qt::ItemIsEditable;
        if (shown == CommissionColumn::Tick) {
            flags |= Qt::ItemIsUserCheckable;
            // An item shows a tick box only once it has a check state, so the unticked state is
            // set explicitly.
            item->setCheckState(Qt::Unchecked);
        }
        item->setFlags(flags);
        // Placing the item emits itemChanged, which must not pass for an edit. The former value is
        // put back instead of false, so a caller that is already writing stays guarded. The flags
        // and the tick were set before the item joined the table and emit nothing.
        const bool writing = std::exchange(writing_, true);
        Cards_List->setItem(row, column, item);
        writing_ = writing;
    }
    return item;
}

// Runs after the item has changed, so form_ receives the new tick or text. Without the check of
// writing_, each SetCell or SetTicked would come back to form_ as if the user had made the change.
void TCommissionF::ItemChanged(QTableWidgetItem* item) {
    if (writing_)
        return;
    const auto column = static_cast<CommissionColumn>(item->column());
    const int row = item->row();
    RunHandler([&] {
        if (column == CommissionColumn::Tick)
            form_.RowTicked(row, item->checkState() == Qt::Checked);
        else
            form_.CellEdited(column, row, item->text().toStdU16String());
    });
}

// Shrinking deletes the items of the rows cut off; growing adds cells without items, which Item
// creates later.
void TCommissionF::SetRowCount(int rows) {
    Cards_List->setRowCount(rows);
}

// Item is called before the flag is set, as it guards its own insertion. The flag then covers
// setText, which emits itemChanged at once, before it returns.
void TCommissionF::SetCell(CommissionColumn column, int row, const std::u16string& text) {
    QTableWidgetItem* item = Item(static_cast<int>(column), row);
    const bool writing = std::exchange(writing_, true);
    item->setText(QString::fromStdU16String(text));
    writing_ = writing;
}

void TCommissionF::SetAllTicked(bool ticked) {
    Cards_Heading->SetTicked(ticked);
}

// Guarded like SetCell, so a tick set by the program does not return to form_ as RowTicked.
void TCommissionF::SetTicked(int row, bool ticked) {
    QTableWidgetItem* item = Item(static_cast<int>(CommissionColumn::Tick), row);
    const bool writing = std::exchange(writing_, true);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    writing_ = writing;
}

std::u16string TCommissionF::StripText(StripField field) {
    switch (field) {
    case StripField::FirstAddress:
        return AddressText(First_Edit);
    case StripField::Step:
        return Step_Edit->text().toStdU16String();
    case StripField::Mask:
        return AddressText(Mask_Edit);
    case StripField::Gateway:
        return AddressText(Gateway_Edit);
    case StripField::Dns1:
        return AddressText(Dns1_Edit);
    case StripField::Dns2:
        return AddressText(Dns2_Edit);
    case StripField::HostNames:
        return HostNames_Edit->text().toStdU16String();
    }
    // A value without a case above reads as the empty text, like a blank address.
    return {};
}

bool TCommissionF::StripDhcpOn() const {
    return Dhcp_CB->isChecked();
}

std::u16string TCommissionF::Password() const {
    return Password_Edit->text().toStdU16String();
}

bool TCommissionF::ChangePasswordChecked() const {
    return ChangePassword_CB->isChecked();
}

std::u16string TCommissionF::NewPassword() const {
    return NewPassword_Edit->text().toStdU16String();
}

// Covers the password and the box for changing it; the new password's field is switched separately
// by SetNewPasswordEnabled.
void TCommissionF::SetPasswordEnabled(bool enabled) {
    Password_Edit->setEnabled(enabled);
    ChangePassword_CB->setEnabled(enabled);
}

void TCommissionF::SetNewPasswordEnabled(bool enabled) {
    NewPassword_Edit->setEnabled(enabled);
}

// Text typed into an open cell editor is not in the item yet. form_ learns of it through
// ItemChanged only when the delegate commits it.
void TCommissionF::CommitCellEdit() {
    cells_->Commit();
}

void TCommissionF::SetButtonEnabled(CommissionButton button, bool enabled) {
    // Indexed by the value of CommissionButton, so the order here must match the enumeration's: 0
    // is Fill_B, 6 is Assign_CB. A new enumerator needs its entry at the same place. The element
    // type is QAbstractButton because Assign_CB is a check box.
    QAbstractButton* const buttons[] = {Fill_B, Apply_B, Stop_B,    Open_B,
                                        Save_B, Watch_B, Assign_CB, SaveResults_B};
    buttons[static_cast<int>(button)]->setEnabled(enabled);
}

bool TCommissionF::AssignAsTheyAppearChecked() const {
    return Assign_CB->isChecked();
}

// Changes the caption only. The minimum width set in the constructor fits both captions, so the
// buttons beside it do not shift.
void TCommissionF::SetWatching(bool watching) {
    Watch_B->setText(watching
                         ? Text(Translate(text_context::COMMISSION_WINDOW, window::STOP_WATCHING))
                         : Caption(window::Watch_B));
}

void TCommissionF::SetStatus(const std::u16string& text) {
    Status_Label->setText(QString::fromStdU16String(text));
}

void TCommissionF::SetProgressVisible(bool visible) {
    Wait_Progress->setVisible(visible);
}

void TCommissionF::SetProgressPosition(int percent) {
    Wait_Progress->setValue(percent);
}

void TCommissionF::ShowProblem(const std::u16string& text) {
    QMessageBox box(QMessageBox::Warning,
                    Text(Translate(text_context::COMMISSION_WINDOW, COMMISSION_CAPTION)),
                    QString::fromStdU16String(text), QMessageBox::Ok, this);
    // Returns only when the box is closed. Its own event loop runs meanwhile, so timers and other
    // events are still handled.
    box.exec();
}

std::optional<std::u16string> TCommissionF::AskOpenPlanPath() {
    return qt::AskOpenPath(this, OPEN_PLAN_BOX);
}

std::optional<std::u16string> TCommissionF::AskSavePlanPath() {
    return qt::AskSavePath(this, SAVE_PLAN_BOX);
}

std::optional<std::u16string> TCommissionF::AskSaveResultsPath() {
    return qt::AskSavePath(this, SAVE_RESULTS_BOX);
}

void TCommissionF::ProcessMessages() {
    // Delivers waiting input too, so a click on Stop_B or Close_B can run its handler inside this
    // call. Callers must expect form_'s state to have changed when it returns.
    QCoreApplication::processEvents();
}

void TCommissionF::CloseWindow() {
    // Takes the same way as the user's closing, so form_.CloseQuery is asked here too and the
    // dialog stays open if it answers false.
    reject();
}
