#include "ProgramFont.h"

#include <QFontDatabase>
#include <QString>
#include <mutex>

namespace norvane {

namespace {

void RegisterTahoma() {
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file)); // -1 when missing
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
