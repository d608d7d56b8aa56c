#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLineEdit;
class SpinButton;

// One floating-point number in an edit field, followed by its unit text, with an up/down
// button pair that steps it by Increment within Min..Max. Typed text is taken into the value
// only on Enter, line feed, leaving the field or a button click; only that reading clamps.
// Every property setter follows Qt's set<Name> form, which generated form code calls.
class TOrvSpinEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(QString Units READ Units WRITE setUnits)
    Q_PROPERTY(int Precision READ Precision WRITE setPrecision)
    Q_PROPERTY(display_type_e DisplayType READ DisplayType WRITE setDisplayType)
    Q_PROPERTY(double Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(double Min READ Min WRITE setMin)
    Q_PROPERTY(double Max READ Max WRITE setMax)
    Q_PROPERTY(bool WrapValue READ WrapValue WRITE setWrapValue)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)

public:
    enum display_type_e { FLOAT = 0, EXPONENT = 1, AUTO = 2 };
    Q_ENUM(display_type_e)

    explicit TOrvSpinEdit(QWidget* AOwner = nullptr);

    double Value() const { return value_; }
    void setValue(double value);
    QString Units() const { return units_; }
    void setUnits(const QString& units);
    int Precision() const { return precision_; }
    void setPrecision(int precision);
    display_type_e DisplayType() const { return display_type_; }
    void setDisplayType(display_type_e type);
    double Increment() const { return increment_; }
    void setIncrement(double increment) { increment_ = increment; }
    double Min() const { return min_; }
    void setMin(double min) { min_ = min; }
    double Max() const { return max_; }
    void setMax(double max) { max_ = max; }
    bool WrapValue() const { return wrap_; }
    void setWrapValue(bool wrap) { wrap_ = wrap; }
    // The edit field's background.
    QColor Color() const;
    void setColor(const QColor& color);

    // Writes the value and the units into the edit field, by the printf conversion that
    // DisplayType names; the text is cut to 255 UTF-16 units.
    void Show_Value();
    // Reads the number at the start of the edit field by scanf "%f" (32-bit) and clamps it to
    // Min..Max; text without a number leaves the value. Fires nothing.
    void Read_Value();
    void Refresh();

    // The accessible name the control's user gave it, with the unit it counts in.
    QString NameWithUnit() const;
    // What the edit field shows.
    QString ShownText() const;
    // A value set as the buttons set it: shown, and OnChange fired when it changed.
    void SetValueByUser(double value);

    QSize sizeHint() const override;

signals:
    void OnChange(TOrvSpinEdit* Sender);
    void OnUpButtonPress(TOrvSpinEdit* Sender);
    void OnDownButtonPress(TOrvSpinEdit* Sender);

protected:
    virtual void DoChange();
    virtual void DoUpButtonPress();
    virtual void DoDownButtonPress();
    // The whole control lost the focus.
    virtual void DoExit();

    void resizeEvent(QResizeEvent* event) override;
    // Names the edit field, where the focus goes, as the whole control.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpClick();
    void DownClick();
    // Key is the typed character; set to null it is consumed.
    void KeyPressed(QChar& Key);
    // Takes the typed text into the value and fires OnChange when that changed it.
    void EditExit();
    void SetWidth(int w);
    void SetHeight(int h);

    QLineEdit* edit_;
    SpinButton* spin_;
    double value_ = 0;
    QString units_;
    double increment_ = 0;
    int precision_ = 0;
    display_type_e display_type_ = FLOAT;
    double min_ = 0;
    double max_ = 0;
    bool wrap_ = false;
};
