#pragma once

#include "WindowTexts.h"

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace norvane::qt {

// The box's kinds as Qt's file boxes take them: "Plans (*.csv *.json);;All files (*)", in the
// chosen language.
QString FileFilter(const FileBox& box);

// The file box, modal over `owner`, in the chosen language; the chosen path, or none when
// cancelled.
std::optional<std::u16string> AskOpenPath(QWidget* owner, const FileBox& box);
std::optional<std::u16string> AskSavePath(QWidget* owner, const FileBox& box);

} // namespace norvane::qt
