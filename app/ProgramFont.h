#pragma once

#include <QFont>

namespace norvane {

// Tahoma at 8 points (11 pixels), the font of every window. The first call registers the
// Tahoma-compatible face of Debian's fonts-wine when it is installed; without it Qt picks its
// nearest match. Needs the application object.
QFont ProgramFont();

} // namespace norvane
