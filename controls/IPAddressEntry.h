#pragma once

#include "AddressFields.h"

#include <QString>
#include <QWidget>
#include <array>

class QLineEdit;

namespace norvane {

// The four boxes the user types an address into, drawn as one edit field with dots between.
// It knows nothing of stored values: it shows, reads, empties and confines its boxes, and
// reports what the user does.
class IPAddressEntry : public QWidget, public AddressBoxes {
    Q_OBJECT

public:
    static constexpr int BOXES = COUNT;

    explicit IPAddressEntry(QWidget* parent);

    // Shows the values whatever the boxes' ranges, which confine only the user's typing.
    void SetAddress(const std::array<int, BOXES>& values) override;
    // Empty boxes read as 0.
    std::array<int, BOXES> Address() const override;
    void Clear() override;
    bool IsBlank() const override;
    // Confines what the user types into one box; what the box shows now stays.
    void SetRange(int box, int lower, int upper) override;
    // Whether Tab stops at the entry (on its first box).
    void SetTabStop(bool stop);
    // Each box's accessible name: the entry's, and which part of it the box is.
    void NameBoxes(const QString& entry);

signals:
    // The user changed a box and has left it; an emptied box reports 0.
    void FieldChanged(int box, int value);
    // What a box shows changed, by the user or from code (once per operation from code).
    void Changed();
    // The input focus came into the entry from outside, or left it.
    void FocusGained();
    void FocusLost();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Limits {
        int lower = 0;
        int upper = 255;
    };

    int IndexOf(QObject* watched) const;
    bool HandleKey(int box, QKeyEvent* event);
    void Edited(int box);
    void Left(int box);
    void MoveTo(int box, bool select_all);
    void SetTexts(const std::array<QString, BOXES>& texts);
    QRect Inner() const;
    int CellWidth() const;
    int DotWidth() const;

    std::array<QLineEdit*, BOXES> boxes_{};
    std::array<Limits, BOXES> limits_{};
    // What each box showed when code last set it or the user last left it.
    std::array<QString, BOXES> reported_{};
    bool setting_ = false;
    bool has_focus_ = false;
};

} // namespace norvane
