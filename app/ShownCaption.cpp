/*
 * Finds a control's window by comparing addresses, not names or captions, so a copy of a designed
 * Control gets its English caption back.
 */
#include "ShownCaption.h"

#include "Translation.h"

#include <algorithm>

namespace norvane {

std::u16string_view ShownCaption(const design::Control& control) {
    for (const DesignedControls& window : DESIGNED_CONTROLS)
        if (std::find(window.controls.begin(), window.controls.end(), &control) !=
            window.controls.end())
            return Translate(window.context, control.caption);
    return control.caption;
}

} // namespace norvane
