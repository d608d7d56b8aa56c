/*
 * Builds the list customWidgets() returns: one ControlPlugin per control, pairing its class name
 * and header with a factory, owned by this collection.
 */
#include "ControlCollection.h"

#include "ControlPlugin.h"
#include "IPAddressControl.h"
#include "Orvspinedit.h"

ControlCollection::ControlCollection(QObject* parent) : QObject(parent) {
    widgets_ = {
        new ControlPlugin(
            "TOrvSpinEdit", "Orvspinedit.h", [](QWidget* form) { return new TOrvSpinEdit(form); },
            this),
        new ControlPlugin(
            "TIPAddressControl", "IPAddressControl.h",
            [](QWidget* form) { return new TIPAddressControl(form); }, this),
    };
}
