// A Qt generic plugin that a test loads into Norvane (QT_PLUGIN_PATH names the folder that holds
// its generic/ folder, QT_QPA_GENERIC_PLUGINS=gridwatch): writes the title of the window that
// holds a grid, as "title: TEXT", the face its font is drawn in, as "face: FAMILY", each row of
// that grid, as "row R: cell|cell|...", and then whether that window is on the screen, as
// "exposed: yes" or "exposed: no", to the file GRID_WATCH_OUT names, whenever they change. Only
// a Qt program loads it, so it reaches Norvane also through a script that builds before it
// starts Norvane. The program itself carries no hook for tests.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QGenericPlugin>
#include <QHash>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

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

bool Exposed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->isExposed();
}

QObject* WatchGrids() {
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
            // After the rows: a window first seen with its rows has them above this line.
            Show(*out, QStringLiteral("exposed"),
                 Exposed(*grid->window()) ? QStringLiteral("yes") : QStringLiteral("no"));
        }
    });
    timer->start(20);
    return timer;
}

} // namespace

class GridWatch : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "GridWatch.json")

public:
    QObject* create(const QString&, const QString&) override { return WatchGrids(); }
};

#include "GridWatch.moc"
