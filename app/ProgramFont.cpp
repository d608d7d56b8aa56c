#include "ProgramFont.h"

#include <QFontDatabase>
#include <mutex>

namespace norvane {

namespace {

// Only the regular face: the package's bold face has regular strokes, only spaced wider, so
// a bold text reads as bold only when Qt emboldens the regular face itself.
void RegisterTahoma() {
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

} // namespace

QFont ProgramFont() {
    static std::once_flag registered;
    std::call_once(registered, RegisterTahoma);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

} // namespace norvane
