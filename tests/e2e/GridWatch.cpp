// Preloaded (LD_PRELOAD) into an installed norvane by the package test: writes the title of the
// window that holds a grid, as "title: TEXT", the face its font is drawn in, as "face: FAMILY",
// and each row of that grid, as "row R: cell|cell|...", to the file GRID_WATCH_OUT names,
// whenever they change. The program
// itself carries no hook for tests.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QHash>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

namespace {

QHash<QString, QString> shown; // the last line written for each title and row

void Show(QFile& out, const QString& key, const QString& value) {
    const QString line = key + QStringLiteral(": ") + value;
    if (shown.value(key) == line)
        return;
    shown.insert(key, line);
    out.write(line.toUtf8() + '\n');
    out.flush();
}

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
            Show(*out, QStringLiteral("title"), grid->window()->windowTitle());
            Show(*out, QStringLiteral("face"), QFontInfo(grid->window()->font()).family());
            for (int row = 0; row < grid->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < grid->columnCount(); ++column) {
                    const QTableWidgetItem* cell = grid->item(row, column);
                    cells << (cell != nullptr ? cell->text() : QString());
                }
                // Grid row 0 is the header, so the first data row is row 1.
                Show(*out, QStringLiteral("row %1").arg(row + 1), cells.join('|'));
            }
        }
    });
    timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchGrids)
