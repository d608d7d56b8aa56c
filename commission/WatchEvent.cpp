/*
 * Gives each event kind a fixed word; the views point at string literals and so stay valid for the
 * whole run.
 */
#include "WatchEvent.h"

namespace norvane::commission {

std::string_view EventName(WatchEvent::Kind kind) {
    switch (kind) {
    case WatchEvent::Kind::Appeared:
        return "appeared";
    case WatchEvent::Kind::Changed:
        return "changed";
    case WatchEvent::Kind::Gone:
        return "gone";
    case WatchEvent::Kind::Back:
        return "back";
    case WatchEvent::Kind::AddressLeft:
        return "address-left";
    case WatchEvent::Kind::AddressReturned:
        return "address-returned";
    case WatchEvent::Kind::Assigned:
        return "assigned";
    case WatchEvent::Kind::Checked:
        return "checked";
    case WatchEvent::Kind::Refused:
        return "refused";
    // Leaves the switch to share the final return; without a default label, compilers can warn
    // about a kind that has no case.
    case WatchEvent::Kind::Round:
        break;
    }
    return "round";
}

} // namespace norvane::commission
