#include "ProgramFont.h"

#include "Designed.h"
#include "WindowDesign.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <optional>

namespace norvane {
namespace {

struct LoadedFont {
    int face = -1; // the registered face, or -1
    std::optional<QFont> font;
};

LoadedFont& Loaded() {
    static LoadedFont loaded;
    return loaded;
}

} // namespace

QFont LoadProgramFont(const QString& folder) {
    LoadedFont& loaded = Loaded();
    if (loaded.face >= 0)
        QFontDatabase::removeApplicationFont(loaded.face);
    // Only the regular face: Qt draws fonts-wine's bold face (tahomabd.ttf) as thin as the
    // regular one and wider, while its emboldening of the regular face reads as bold.
    loaded.face = QFontDatabase::addApplicationFont(folder + QStringLiteral("/tahoma.ttf"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(design::FONT_HEIGHT);
    if (loaded.face < 0) {
        // The designed width of the widest label is its caption's width in Tahoma.
        const design::Control& widest = design::config_dialog::Label3;
        const int width = QFontMetrics(font).horizontalAdvance(qt::Text(widest.caption));
        if (width > widest.place.width)
            font.setStretch(100 * widest.place.width / width);
    }
    loaded.font = font;
    return font;
}

QFont ProgramFont() {
    if (!Loaded().font)
        LoadProgramFont(QStringLiteral(NORVANE_FONT_DIR));
    return *Loaded().font;
}

} // namespace norvane
