#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

// A list's cells as a rule allows them to be changed: an editor opens, and a tick box takes a
// click or a key, only where `may_edit(column)` holds at that moment.
class GuardedItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    GuardedItemDelegate(std::function<bool(int column)> may_edit, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The open editor's text becomes its cell's and the editor closes, as on Return.
    void Commit();

private:
    std::function<bool(int column)> may_edit_;
    mutable QPointer<QWidget> editor_;
};
