#include "Commission_Form.h"
#include "Config_Form.h"
#include "CycleFakes.h"
#include "FakeSegment.h"
#include "Help_Form.h"
#include "Main.h"
#include "ProgramFont.h"
#include "Translation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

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
        // Every line of the text, in the face that draws it (a fallback face for Han glyphs),
        // within the control's height.
        const QRect drawn = widget->fontMetrics().boundingRect(QRect(0, 0, widget->width(), 10000),
                                                               Qt::TextWordWrap, Caption(*widget));
        EXPECT_LE(drawn.height(), std::max(widget->height(), widget->sizeHint().height()));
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

// `pattern` once for each of `digits`, each X written as that digit: "XX-XX" gives "00-00" ...
QStringList EachDigit(QStringView digits, const QString& pattern) {
    QStringList texts;
    for (const QChar digit : digits)
        texts << QString(pattern).replace('X', digit);
    return texts;
}

const QStringList MACS = EachDigit(u"0123456789ABCDEF", "XX-XX-XX-XX-XX-XX");
const QStringList ADDRESSES = EachDigit(u"0123456789", "XXX.XXX.XXX.XXX");

// Every column of the list as wide as its heading and each of its values need in the list's own
// face: the values are written into it, a row for each, under the rows it has, and the window
// hears nothing of them.
void ExpectColumnsFit(QTableWidget& list, const std::vector<QStringList>& values,
                      int tick_column = -1) {
    ASSERT_EQ(static_cast<int>(values.size()), list.columnCount());
    const QSignalBlocker unheard(list);
    for (int column = 0; column < list.columnCount(); ++column) {
        const QStringList& texts = values[static_cast<std::size_t>(column)];
        for (int i = 0; i < texts.size(); ++i) {
            const int row = list.rowCount();
            list.insertRow(row);
            auto* item = new QTableWidgetItem(texts[i]);
            if (column == tick_column)
                item->setCheckState(Qt::Checked);
            list.setItem(row, column, item);
        }
    }
    const QAbstractItemView& cells = list;
    for (int column = 0; column < list.columnCount(); ++column) {
        SCOPED_TRACE(list.horizontalHeaderItem(column)->text().toStdString());
        EXPECT_LE(cells.sizeHintForColumn(column), list.columnWidth(column));
        EXPECT_LE(list.horizontalHeader()->sectionSizeHint(column), list.columnWidth(column));
    }
}

struct FontCase {
    const char* name;
    QString folder;
    bool tahoma; // the face drawn is Tahoma
};

struct LanguageCase {
    const char* name;
    std::string_view language;
};

using FitCase = std::tuple<FontCase, LanguageCase>;

void PrintTo(const FontCase& row, std::ostream* out) {
    *out << row.name;
}

void PrintTo(const LanguageCase& row, std::ostream* out) {
    *out << row.name;
}

// The windows with the faces of fonts-wine, and on a system without them, where "Tahoma" is
// whatever face the system gives for it; in every language of the catalogs. The same cases run
// at 200 % (QT_SCALE_FACTOR=2, tests/app/CMakeLists.txt).
class CaptionFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override {
        LoadProgramFont(Font().folder);
        SetLanguage(std::get<LanguageCase>(GetParam()).language);
    }
    void TearDown() override {
        SetLanguage("en");
        LoadProgramFont(QStringLiteral(NORVANE_FONT_DIR));
    }
    static const FontCase& Font() { return std::get<FontCase>(GetParam()); }
};

TEST_P(CaptionFitTest, EveryCaptionOfTheMainWindowFits) {
    EXPECT_EQ(QFontInfo(ProgramFont()).family() == QStringLiteral("Tahoma"), Font().tahoma);
    testing::Log log;
    testing::FakeNetwork network{log, {}};
    TMainF window(network.AsNetwork(), [](const QString&) { return true; });
    EXPECT_EQ(ExpectCaptionsFit(window, Font().tahoma), 5); // Scan, Edit, View, Help, Exit
}

TEST_P(CaptionFitTest, EveryCaptionOfTheConfigureDialogFits) {
    Anybus card;
    card.mac = u"02-00-5E-10-00-01";
    card.ip = u"192.168.100.200";
    card.dhcp = u"OFF";
    card.pswd = u"ON";
    TConfigF dialog(nullptr, card);
    // Nine labels and the MAC, two buttons, two radio buttons and the check box.
    EXPECT_EQ(ExpectCaptionsFit(dialog, Font().tahoma), 15);
}

TEST_P(CaptionFitTest, EveryColumnOfTheMainWindowsGridFits) {
    testing::Log log;
    testing::FakeNetwork network{log, {}};
    TMainF window(network.AsNetwork(), [](const QString&) { return true; });
    ExpectColumnsFit(*window.findChild<QTableWidget*>(QStringLiteral("StringGrid1")),
                     {ADDRESSES,
                      ADDRESSES,
                      ADDRESSES,
                      {"OFF", "ON"},
                      {"3.02", "2.11"},
                      {"EtherNet/IP", "Modbus-TCP"},
                      MACS});
}

TEST_P(CaptionFitTest, EveryColumnOfTheCommissionListFits) {
    commission::testing::FakeSegment segment;
    TCommissionF window(nullptr, commission::ScanLan(segment.MakeLan()), segment.MakeLan());
    ExpectColumnsFit(*window.Cards_List,
                     {{""},
                      MACS,
                      ADDRESSES,
                      ADDRESSES,
                      ADDRESSES,
                      ADDRESSES,
                      {"OFF", "ON"},
                      {"press-01", "conveyor"},
                      {}},
                     0);
}

// The help window has no scroll bar: at its designed size, the whole text is in view.
TEST_P(CaptionFitTest, TheWholeHelpTextIsInView) {
    THelpF help(nullptr);
    help.resize(design::help_window::CLIENT.width, design::help_window::CLIENT.height);
    help.FormResize();
    const QTextEdit* text = help.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    ASSERT_NE(text, nullptr);
    EXPECT_LE(text->document()->size().height(), text->viewport()->height());
}

INSTANTIATE_TEST_SUITE_P(
    FacesAndLanguages, CaptionFitTest,
    ::testing::Combine(
        ::testing::Values(FontCase{"FontsWine", QStringLiteral(NORVANE_FONT_DIR), true},
                          FontCase{"FaceMissing", QStringLiteral("/nonexistent"), false}),
        ::testing::Values(LanguageCase{"English", "en"}, LanguageCase{"German", "de"},
                          LanguageCase{"Chinese", "zh_CN"})),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        return std::string(std::get<FontCase>(info.param).name) +
               std::get<LanguageCase>(info.param).name;
    });

} // namespace
} // namespace norvane
