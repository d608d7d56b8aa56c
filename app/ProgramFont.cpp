#include "ProgramFont.h"

#include <QFontDatabase>
#include <QString>
#include <mutex>

namespace norvane {

namespace {

// Only the regular face: fonts-wine's bold face draws no heavier than the regular one at 11
// pixels, while Qt's emboldening of the regular face reads as bold.
void RegisterTahoma() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tahoma.ttf"));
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
