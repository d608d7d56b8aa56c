#pragma once

#include "Anybus.h"
#include "CycleWindow.h"
#include "Network.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QProgressBar;
class QPushButton;
class QTimer;
class StringGrid;

// The main window: the cards of the latest scan and the buttons that scan, edit, view, help and
// exit. The scan and configure cycles act on it through CycleWindow.
class TMainF : public QWidget, private norvane::CycleWindow {
    Q_OBJECT

public:
    // Asks the desktop to open a URL; false when it could not.
    using UrlOpener = std::function<bool(const QString& url)>;

    explicit TMainF(norvane::Network network = norvane::SystemNetwork(),
                    UrlOpener open_url = OpenUrlOnDesktop);

    static bool OpenUrlOnDesktop(const QString& url);

    void FormShow(QObject* Sender);
    void Scan_BClick(QObject* Sender);
    void StringGrid1SelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);
    // Also the "Edit" button's handler.
    void StringGrid1DblClick(QObject* Sender);
    void view_BClick(QObject* Sender);
    void Contents1Click(QObject* Sender);
    void Close_BClick(QObject* Sender);
    void status_TimerTimer(QObject* Sender);

    QPushButton* Scan_B;
    StringGrid* StringGrid1;
    QPushButton* Close_B;
    QPushButton* view_B;
    QPushButton* Button1;
    QPushButton* edit_B;
    QProgressBar* ProgressBar1;
    QTimer* status_Timer;

    norvane::DeviceTable devices;
    // For each card of the latest scan, the local address its first reply was heard on.
    std::vector<std::string> heard_on;
    bool row_selected = false;
    int selected_index = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetScanButtonVisible(bool visible) override;
    void SetEditButtonVisible(bool visible) override;
    void SetViewButtonVisible(bool visible) override;
    void ClearRowSelection() override;
    void SetGridRowCount(int rows) override;
    void SetGridCell(int column, int row, const std::u16string& text) override;
    void SetStatusTimerEnabled(bool enabled) override;
    void HideProgressBar() override;
    void SelectCell(int column, int row) override;
    void ProcessMessages() override;
    void Refresh() override;
    void Pause(int ms) override;
    void Scan() override;

    QPushButton* AddButton(const char* name, int left, const QString& caption,
                           void (TMainF::*handler)(QObject*));
    // A close asked for while a cycle runs happens when the cycle has returned.
    void CloseIfAsked();

    norvane::Network network_;
    UrlOpener open_url_;
    bool scanning_ = false;
    bool configuring_ = false;
    bool close_asked_ = false;
    unsigned scans_started_ = 0;
};
