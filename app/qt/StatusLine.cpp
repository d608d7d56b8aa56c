/*
 * Makes screen readers see a StatusLine as a status bar: the first line built registers a factory
 * with Qt, which then asks it for the accessible object of a widget.
 */
#include "StatusLine.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessibleStatusLine : public QAccessibleWidget {
public:
    explicit AccessibleStatusLine(StatusLine* line)
        : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        // QLabel::setText announces a new name only while the line has no name of its own.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* Make(const QString& class_name, QObject* object) {
    // The cast below rests on this match of the class name; for other objects null leaves the
    // choice to Qt.
    if (class_name == QLatin1String(StatusLine::staticMetaObject.className()) &&
        object->isWidgetType())
        return new AccessibleStatusLine(static_cast<StatusLine*>(object));
    return nullptr;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    // A static local runs its initialiser once, so later lines do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Make);
        return true;
    }();
    (void)installed;
}
