#include "WindowTexts.h"

#include "Translation.h"
#include "Version.h"

namespace norvane {

std::u16string MainCaption() {
    const std::string_view version = VERSION;
    return FillIn(Translate(text_context::MAIN_WINDOW, MAIN_CAPTION),
                  {std::u16string(version.begin(), version.end())});
}

} // namespace norvane
