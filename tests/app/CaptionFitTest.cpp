#include "Config_Form.h"
#include "CycleFakes.h"
#include "Main.h"
#include "ProgramFont.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>
#include <ostream>

namespace norvane {
namespace {

// The width a control's text needs, or -1 for a control without a caption of its own.
int NeededWidth(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->fontMetrics().horizontalAdvance(label->text()) + widget.width() -
               label->contentsRect().width();
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
        return widget.sizeHint().width();
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const QStyle* style = button->style();
        return button->fontMetrics().horizontalAdvance(button->text()) +
               2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    return -1;
}

QString Caption(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    return qobject_cast<const QAbstractButton*>(&widget)->text();
}

// Every caption of `window`, each checked against its control's width; the number checked.
int ExpectCaptionsFit(const QWidget& window, bool tahoma) {
    int checked = 0;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const int needed = NeededWidth(*widget);
        if (needed < 0)
            continue;
        SCOPED_TRACE(widget->objectName().toStdString() + " \"" + Caption(*widget).toStdString() +
                     "\"");
        EXPECT_EQ(QFontInfo(widget->font()).family() == QStringLiteral("Tahoma"), tahoma);
        EXPECT_LE(needed, widget->width());
        // A control that grew with its text must not run under its neighbours.
        for (const QObject* other : widget->parentWidget()->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(other);
            if (sibling == nullptr || sibling == widget || sibling->isWindow())
                continue;
            EXPECT_FALSE(widget->geometry().intersects(sibling->geometry()))
                << "runs under " << sibling->objectName().toStdString();
        }
        ++checked;
    }
    return checked;
}

struct FontCase {
    const char* name;
    QString folder;
    bool tahoma; // the face drawn is Tahoma
};

void PrintTo(const FontCase& row, std::ostream* out) {
    *out << row.name;
}

// The windows with the faces of fonts-wine, and on a system without them, where "Tahoma" is
// whatever face the system gives for it.
class CaptionFitTest : public ::testing::TestWithParam<FontCase> {
protected:
    void SetUp() override { LoadProgramFont(GetParam().folder); }
    void TearDown() override { LoadProgramFont(QStringLiteral(NORVANE_FONT_DIR)); }
};

TEST_P(CaptionFitTest, EveryCaptionOfTheMainWindowFits) {
    EXPECT_EQ(QFontInfo(ProgramFont()).family() == QStringLiteral("Tahoma"), GetParam().tahoma);
    testing::Log log;
    testing::FakeNetwork network{log, {}};
    TMainF window(network.AsNetwork(), [](const QString&) { return true; });
    EXPECT_EQ(ExpectCaptionsFit(window, GetParam().tahoma), 5); // Scan, Edit, View, Help, Exit
}

TEST_P(CaptionFitTest, EveryCaptionOfTheConfigureDialogFits) {
    Anybus card;
    card.mac = u"02-00-5E-10-00-01";
    card.ip = u"192.168.100.200";
    card.dhcp = u"OFF";
    card.pswd = u"ON";
    TConfigF dialog(nullptr, card);
    // Nine labels and the MAC, two buttons, two radio buttons and the check box.
    EXPECT_EQ(ExpectCaptionsFit(dialog, GetParam().tahoma), 15);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, CaptionFitTest,
    ::testing::Values(FontCase{"FontsWine", QStringLiteral(NORVANE_FONT_DIR), true},
                      FontCase{"FaceMissing", QStringLiteral("/nonexistent"), false}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return info.param.name; });

} // namespace
} // namespace norvane
