/*
 * Drives widgets with simulated keys. The window has to be active before keys are typed, as they
 * go to the application's focus widget.
 */
#include "Typing.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void Type(const QString& keys) {
    for (const QChar key : keys) {
        // Looked up again for each key, because a Tab or a key handler may have moved the focus.
        QWidget* target = QApplication::focusWidget();
        if (!target) {
            ADD_FAILURE() << "no widget has the focus";
            return;
        }
        switch (key.unicode()) {
        case u'\b':
            QTest::keyClick(target, Qt::Key_Backspace);
            break;
        case u'<':
            QTest::keyClick(target, Qt::Key_Left);
            break;
        case u'>':
            QTest::keyClick(target, Qt::Key_Right);
            break;
        case u'\t':
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        default:
            // toLatin1 gives 0 for a character outside Latin-1, so such text cannot be typed here.
            QTest::keyClick(target, key.toLatin1());
            break;
        }
    }
}
