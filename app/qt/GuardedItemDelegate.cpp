#include "GuardedItemDelegate.h"

#include <utility>

GuardedItemDelegate::GuardedItemDelegate(std::function<bool(int column)> may_edit, QObject* parent)
    : QStyledItemDelegate(parent), may_edit_(std::move(may_edit)) {
    // The view closes an editor on its own (Return, Escape, the focus gone): none is open then.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        if (editor == editor_)
            editor_ = nullptr;
    });
}

QWidget* GuardedItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    if (!may_edit_(index.column()))
        return nullptr;
    editor_ = QStyledItemDelegate::createEditor(parent, option, index);
    return editor_;
}

bool GuardedItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    if (!may_edit_(index.column()))
        return false;
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void GuardedItemDelegate::Commit() {
    if (QWidget* editor = editor_) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
