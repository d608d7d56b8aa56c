#pragma once

#include "MainWindowControls.h"
#include "MainWindowLogic.h"
#include "Network.h"
#include "WindowDesign.h"

#include <QString>
#include <QWidget>
#include <functional>

class QMenu;
class QPoint;
class QProgressBar;
class QPushButton;
class QTimer;
class StringGrid;

// The main window: the cards of the latest scan and the buttons that scan, edit, view, help and
// exit, over the shared main window logic.
class TMainF : public QWidget, private norvane::MainWindowControls {
    Q_OBJECT

public:
    // Asks the desktop to open a URL; false when it could not.
    using UrlOpener = std::function<bool(const QString& url)>;

    explicit TMainF(norvane::Network network = norvane::SystemNetwork(),
                    UrlOpener open_url = OpenUrlOnDesktop);

    static bool OpenUrlOnDesktop(const QString& url);

    norvane::MainWindowLogic& Logic() { return logic_; }

    QPushButton* Scan_B;
    StringGrid* StringGrid1;
    QPushButton* Close_B;
    QPushButton* view_B;
    QPushButton* Button1;
    QPushButton* edit_B;
    QProgressBar* ProgressBar1;
    QTimer* status_Timer;

    // The grid's context menu, built for this moment: "Commission Cards…" and "Save List…" wait
    // for the end of a scan, "Copy" for a selected card.
    QMenu* GridMenu();
    // "Commission Cards…": the window on the latest scan's cards, then a scan when it closes.
    void OpenCommission();
    // "Copy": the selected row as the shared layer writes it for a spreadsheet, on the clipboard.
    void CopyRow();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetButtonVisible(norvane::MainButton button, bool visible) override;
    void SetGridRowCount(int rows) override;
    void SetGridCell(int column, int row, const std::u16string& text) override;
    void SetCurrentRow(int row) override;
    void SetStatusTimerEnabled(bool enabled) override;
    void SetProgressBarVisible(bool visible) override;
    int ProgressPosition() const override;
    void SetProgressPosition(int position) override;
    void ProcessMessages() override;
    void Refresh() override;
    int ShowConfigureDialog(norvane::Anybus& entry) override;
    void ShowHelp() override;
    bool OpenUrl(const std::u16string& url) override;
    void ShowBrowserError() override;
    void CloseWindow() override;

    QPushButton* AddButton(const norvane::design::Control& design,
                           void (norvane::MainWindowLogic::*handler)());

    void ShowGridMenu(const QPoint& at);
    void SaveList();

    UrlOpener open_url_;
    QMenu* grid_menu_ = nullptr;
    norvane::MainWindowLogic logic_;
};
