// Preloaded (LD_PRELOAD) into an installed norvane by the package test: writes each grid row that
// the window shows, whenever it changes, to the file GRID_WATCH_OUT names, as
// "row R: cell|cell|...". The program itself carries no hook for tests.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

namespace {

QHash<int, QString> shown; // the last line written for each grid row

void WatchGrids() {
    auto* out = new QFile(qEnvironmentVariable("GRID_WATCH_OUT"), QCoreApplication::instance());
    if (!out->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        qFatal("grid watch: cannot write '%s'", qPrintable(out->fileName()));
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [out] {
        for (QWidget* widget : QApplication::allWidgets()) {
            const auto* grid = qobject_cast<QTableWidget*>(widget);
            if (grid == nullptr)
                continue;
            for (int row = 0; row < grid->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < grid->columnCount(); ++column) {
                    const QTableWidgetItem* cell = grid->item(row, column);
                    cells << (cell != nullptr ? cell->text() : QString());
                }
                // Grid row 0 is the header, so the first data row is row 1.
                const QString line = QStringLiteral("row %1: %2").arg(row + 1).arg(cells.join('|'));
                if (shown.value(row + 1) != line) {
                    shown.insert(row + 1, line);
                    out->write(line.toUtf8() + '\n');
                    out->flush();
                }
            }
        }
    });
    timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchGrids)
