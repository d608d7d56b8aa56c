#pragma once

#include <QFont>
#include <QString>

namespace norvane {

// Tahoma at 8 points (11 pixels), the font of every window: the Tahoma-compatible face of
// Debian's fonts-wine, read from it at the first call (LoadProgramFont), so the windows look the
// same whatever fonts are installed. Needs the application object.
QFont ProgramFont();

// Registers tahoma.ttf from `folder` in place of the face registered before, and makes it the
// program's font. Where that file is missing, "Tahoma" is the face the system gives for it,
// narrowed to Tahoma's widths so that the captions fit the places designed for them.
QFont LoadProgramFont(const QString& folder);

} // namespace norvane
