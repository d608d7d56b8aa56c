#include "ControlCollection.h"

#include "ControlPlugin.h"
#include "Orvspinedit.h"

ControlCollection::ControlCollection(QObject* parent) : QObject(parent) {
    widgets_ = {
        new ControlPlugin(
            "TOrvSpinEdit", "Orvspinedit.h", [](QWidget* form) { return new TOrvSpinEdit(form); },
            this),
    };
}
