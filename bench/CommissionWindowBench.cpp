// Commissioning from the Linux window over the lab's cards: opens "Commission Cards" from the main
// window, opens a plan, presses Apply and prints the milliseconds until every planned row shows
// its result, and the longest time the window's events could not run meanwhile. bench/apply runs
// it inside its lab; it prints figures and exits 1 only when a row did not end "applied".
// With --watch it presses "Watch" instead and prints the longest time the window's events could
// not run over SECONDS of watching the lab's CARDS cards; it exits 1 when not all were listed.
// Usage: commission_window_bench PLAN ROWS | --watch SECONDS CARDS

#include "Application.h"
#include "Commission_Form.h"
#include "LabProcess.h"
#include "Main.h"
#include "NetworkNamespace.h"
#include "WhenShown.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using norvane::CommissionColumn;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct Figures {
    int ticked = 0;
    int applied = 0;
    Clock::duration to_results{};
    Clock::duration to_return{};
    Clock::duration longest_gap{};
};

QString Result(const TCommissionF& window, int row) {
    const QTableWidgetItem* item =
        window.Cards_List->item(row, static_cast<int>(CommissionColumn::Result));
    return item == nullptr ? QString() : item->text();
}

bool Ticked(const TCommissionF& window, int row) {
    const QTableWidgetItem* item = window.Cards_List->item(row, 0);
    return item != nullptr && item->checkState() == Qt::Checked;
}

// Opens `plan` in the window, presses Apply and times it.
Figures Measure(TCommissionF& window, const QString& plan) {
    norvane::WhenModal<QFileDialog>([plan](QFileDialog& dialog) {
        dialog.selectFile(plan);
        static_cast<QDialog&>(dialog).accept();
    });
    window.Open_B->click();
    Figures figures;
    for (int row = 0; row < window.Cards_List->rowCount(); ++row)
        figures.ticked += Ticked(window, row) ? 1 : 0;

    const auto all_shown = [&] {
        for (int row = 0; row < window.Cards_List->rowCount(); ++row)
            if (Ticked(window, row) && Result(window, row).isEmpty())
                return false;
        return true;
    };
    // Each run of this timer is a run of the window's events.
    const Clock::time_point started = Clock::now();
    Clock::time_point last_run = started;
    bool shown = false;
    QTimer events;
    QObject::connect(&events, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        figures.longest_gap = std::max(figures.longest_gap, now - last_run);
        last_run = now;
        if (!shown && all_shown()) {
            shown = true;
            figures.to_results = now - started;
        }
    });
    events.start(1);
    window.Apply_B->click();
    figures.to_return = Clock::now() - started;
    figures.longest_gap = std::max(figures.longest_gap, Clock::now() - last_run);
    if (!shown)
        figures.to_results = figures.to_return;
    for (int row = 0; row < window.Cards_List->rowCount(); ++row)
        figures.applied += Ticked(window, row) && Result(window, row) == "applied" ? 1 : 0;
    return figures;
}

// Presses "Watch", keeps it watching for `seconds` and times the gaps between the window's events.
Figures MeasureWatch(TCommissionF& window, int seconds) {
    Figures figures;
    const Clock::time_point started = Clock::now();
    Clock::time_point last_run = started;
    bool stopped = false;
    QTimer events;
    QObject::connect(&events, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        figures.longest_gap = std::max(figures.longest_gap, now - last_run);
        last_run = now;
        if (!stopped && now - started >= std::chrono::seconds(seconds)) {
            stopped = true;
            window.Watch_B->click();
        }
    });
    events.start(1);
    window.Watch_B->click();
    figures.to_return = Clock::now() - started;
    figures.ticked = window.Cards_List->rowCount();
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    if (!norvane::lab::InLabNetworkNamespace()) {
        std::fprintf(stderr, "%s\n",
                     norvane::lab::OutsideLabRefusal("commission_window_bench").c_str());
        return 1;
    }
    const bool watch = argc == 4 && std::string(argv[1]) == "--watch";
    if (argc != 3 && !watch) {
        std::fprintf(stderr, "usage: commission_window_bench PLAN ROWS | --watch SECONDS CARDS\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    const QString plan = QString::fromLocal8Bit(argv[1]);
    const int rows = std::atoi(argv[watch ? 3 : 2]);

    TMainF main_window;
    main_window.show(); // its first scan runs before the window is shown
    Figures figures;
    norvane::WhenModal<TCommissionF>([&](TCommissionF& window) {
        figures = watch ? MeasureWatch(window, std::atoi(argv[2])) : Measure(window, plan);
        window.Close_B->click();
    });
    main_window.OpenCommission();

    if (watch) {
        std::printf("window: watched %d cards for %.0f ms; longest time without window events "
                    "%.0f ms\n",
                    figures.ticked, Milliseconds(figures.to_return),
                    Milliseconds(figures.longest_gap));
        return figures.ticked == rows ? 0 : 1;
    }
    std::printf("window: %d rows planned, %d applied; results shown after %.0f ms, Apply "
                "returned after %.0f ms; longest time without window events %.0f ms\n",
                figures.ticked, figures.applied, Milliseconds(figures.to_results),
                Milliseconds(figures.to_return), Milliseconds(figures.longest_gap));
    return figures.ticked == rows && figures.applied == rows ? 0 : 1;
}
