#pragma once

#include "WindowDesign.h"

namespace norvane {

// Which way a captioned control grows when its text is longer than its designed width.
enum class Growth {
    // A label or a choice: its left edge stays beside what it names.
    Rightward,
    // A button: about its centre, so that a row of buttons keeps its spacing.
    AboutCentre,
};

// The designed place of a captioned control whose text needs `needed` pixels across (its frame
// and margins included), in the same units: the place itself where it is wide enough, else
// widened to `needed` as `growth` says. Never narrower than designed.
design::Rect Grown(design::Rect place, int needed, Growth growth);

} // namespace norvane
