/*
 * Builds the main caption, widening VERSION char by char, which suits ASCII only.
 */
#include "WindowTexts.h"

#include "Version.h"

namespace norvane {

std::u16string MainCaption() {
    const std::string_view version = VERSION;
    return u"Norvane version " + std::u16string(version.begin(), version.end());
}

} // namespace norvane
