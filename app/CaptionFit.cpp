/*
 * Widens a place to fit its text; about the centre, left 10 width 80 needing 101 starts at 0.
 */
#include "CaptionFit.h"

namespace norvane {

design::Rect Grown(design::Rect place, int needed, Growth growth) {
    if (needed <= place.width)
        return place;
    const int more = needed - place.width;
    if (growth == Growth::AboutCentre)
        place.left -= more / 2;
    place.width = needed;
    return place;
}

} // namespace norvane
