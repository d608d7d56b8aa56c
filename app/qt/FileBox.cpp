#include "FileBox.h"

#include "Designed.h"

#include <QFileDialog>
#include <QStringList>

namespace norvane::qt {
namespace {

std::optional<std::u16string> Chosen(const QString& path) {
    return path.isEmpty() ? std::nullopt : std::optional(path.toStdU16String());
}

} // namespace

QString FileFilter(const FileBox& box) {
    QStringList kinds;
    for (const FileKind& kind : box.kinds)
        kinds << QString::fromStdU16String(FileKindCaption(box, kind, u" ", u"*"));
    return kinds.join(QStringLiteral(";;"));
}

std::optional<std::u16string> AskOpenPath(QWidget* owner, const FileBox& box) {
    return Chosen(
        QFileDialog::getOpenFileName(owner, Text(FileBoxTitle(box)), {}, FileFilter(box)));
}

std::optional<std::u16string> AskSavePath(QWidget* owner, const FileBox& box) {
    return Chosen(
        QFileDialog::getSaveFileName(owner, Text(FileBoxTitle(box)), {}, FileFilter(box)));
}

} // namespace norvane::qt
