#pragma once

#include <QFont>

namespace norvane {

// Tahoma at 8 points (11 pixels), the font of every window. The first call registers the
// Tahoma-compatible face that the program embeds, so the windows look the same whatever
// fonts are installed. Needs the application object.
QFont ProgramFont();

} // namespace norvane
