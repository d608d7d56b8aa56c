#include "ControlsAccessibility.h"

#include "IPAddressAccessible.h"
#include "IPAddressControl.h"
#include "Orvspinedit.h"
#include "SpinEditAccessible.h"

#include <QAccessible>

namespace {

// Asked once for each class name of an object, from its own class to QObject.
QAccessibleInterface* ControlsFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(TCustomIPAddressControl::staticMetaObject.className()))
        return new IPAddressAccessible(static_cast<TCustomIPAddressControl*>(object));
    if (key == QLatin1String(TOrvSpinEdit::staticMetaObject.className()))
        return new SpinEditAccessible(static_cast<TOrvSpinEdit*>(object));
    return nullptr;
}

} // namespace

void InstallControlsAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ControlsFactory);
        return true;
    }();
    (void)installed;
}
