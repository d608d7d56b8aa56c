#include "ThemeColours.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace norvane::qt {
namespace {

// Lives as the widget's child, and so as long as the widget.
class PaletteFollower : public QObject {
public:
    PaletteFollower(QWidget& widget, std::function<void()> derive)
        : QObject(&widget), derive_(std::move(derive)) {
        widget.installEventFilter(this);
        Derive();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window hears of the application's new palette; a control only of its own, which it
        // takes from its window. What `derive` sets itself is no change to follow.
        if (!deriving_ && (event->type() == QEvent::ApplicationPaletteChange ||
                           event->type() == QEvent::PaletteChange))
            Derive();
        return QObject::eventFilter(watched, event);
    }

private:
    void Derive() {
        deriving_ = true;
        derive_();
        deriving_ = false;
    }

    std::function<void()> derive_;
    bool deriving_ = false;
};

} // namespace

void FollowPalette(QWidget& widget, std::function<void()> derive) {
    new PaletteFollower(widget, std::move(derive));
}

void PassPaletteOn(QWidget& window) {
    FollowPalette(window, [&window] {
        // Parents before their children: each control takes the roles its parent sets and the
        // application's palette for the rest; one that derives its own colours derives them again
        // from its change.
        for (QWidget* control : window.findChildren<QWidget*>())
            if (control->window() == &window)
                control->setPalette(control->parentWidget()->palette());
    });
}

} // namespace norvane::qt
