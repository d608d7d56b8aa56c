// Shows the spin edit at its default size and larger, in the program's font. Given a file
// name, it saves a screenshot of its window there, taken from the display, and quits.
#include "Orvspinedit.h"
#include "ProgramFont.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace {

TOrvSpinEdit* AddRow(QWidget& window, int top, const QString& caption, QRect geometry) {
    auto* label = new QLabel(caption, &window);
    label->move(10, top + 4);
    auto* control = new TOrvSpinEdit(&window);
    control->setGeometry(geometry.translated(140, top));
    control->setMin(0);
    control->setMax(10000);
    control->setIncrement(0.5);
    return control;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(norvane::ProgramFont());

    QWidget window;
    window.setWindowTitle("TOrvSpinEdit");
    window.resize(320, 120);
    TOrvSpinEdit* fixed = AddRow(window, 10, "Default size, FLOAT", {0, 0, 70, 21});
    fixed->setUnits(" V");
    fixed->setPrecision(2);
    fixed->setValue(3);
    TOrvSpinEdit* wide = AddRow(window, 45, "Wider, EXPONENT", {0, 0, 160, 21});
    wide->setUnits(" V");
    wide->setPrecision(2);
    wide->setDisplayType(TOrvSpinEdit::EXPONENT);
    wide->setValue(3);
    TOrvSpinEdit* tall = AddRow(window, 80, "Wider and taller, AUTO", {0, 0, 160, 31});
    tall->setUnits(" Hz");
    tall->setPrecision(2);
    tall->setDisplayType(TOrvSpinEdit::AUTO);
    tall->setValue(1234);
    window.show();

    if (argc < 2)
        return app.exec();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.repaint();
    QGuiApplication::sync();
    return window.screen()->grabWindow(window.winId()).save(argv[1]) ? 0 : 1;
}
