/*
 * Checks the titles and file kinds of the file boxes in several languages, first as texts and then
 * on the QFileDialog that each window really opens. The language is shared by the whole program,
 * so each test sets its own and puts "en" back at the end. An opened box is modal, so its answer
 * is queued in a ModalScript before the action that opens it.
 */
#include "FileBox.h"

#include "Commission_Form.h"
#include "CycleFakes.h"
#include "Designed.h"
#include "FakeSegment.h"
#include "Main.h"
#include "ModalScript.h"
#include "Translation.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string_view>

namespace norvane {
namespace {

// The file boxes in the chosen language; the patterns are the same in every one.
TEST(FileBoxTest, TitlesAndKindsAreInTheChosenLanguage) {
    // The filter is in Qt's form, one string with the kinds parted by ";;".
    struct Case {
        std::string_view language;
        const FileBox* box;
        QString title;
        QString filter;
    };
    const Case cases[] = {
        {"en", &SAVE_LIST_BOX, "Save List", "CSV (*.csv);;All files (*)"},
        {"en", &OPEN_PLAN_BOX, "Open Plan", "Plans (*.csv *.json);;All files (*)"},
        {"en", &SAVE_PLAN_BOX, "Save Plan", "Plans (*.csv *.json);;All files (*)"},
        {"en", &SAVE_RESULTS_BOX, "Save Results", "Records (*.csv);;All files (*)"},
        {"de", &SAVE_LIST_BOX, "Liste speichern", "CSV-Dateien (*.csv);;Alle Dateien (*)"},
        {"de", &OPEN_PLAN_BOX, "Plan öffnen", "Pläne (*.csv *.json);;Alle Dateien (*)"},
        {"de", &SAVE_RESULTS_BOX, "Ergebnisse speichern",
         "Aufzeichnungen (*.csv);;Alle Dateien (*)"},
        {"zh_CN", &SAVE_LIST_BOX, "保存列表", "CSV 文件 (*.csv);;所有文件 (*)"},
        {"zh_CN", &SAVE_PLAN_BOX, "保存计划", "计划 (*.csv *.json);;所有文件 (*)"},
        {"zh_CN", &SAVE_RESULTS_BOX, "保存结果", "记录 (*.csv);;所有文件 (*)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.title.toStdString());
        // Set before the texts are asked for, because the same box constant must give a different
        // title in each language.
        SetLanguage(c.language);
        EXPECT_EQ(qt::Text(FileBoxTitle(*c.box)), c.title);
        EXPECT_EQ(qt::FileFilter(*c.box), c.filter);
    }
    SetLanguage("en");
}

// Answers the next file box: its title, kinds and purpose as expected, then cancelled.
void ExpectFileBox(ModalScript& modals, const QString& title, const QStringList& kinds,
                   QFileDialog::AcceptMode mode) {
    // Captured by value, as the answer runs after this function has returned and its arguments are
    // gone.
    modals.Then([=](QWidget* modal) {
        auto* box = qobject_cast<QFileDialog*>(modal);
        if (box == nullptr) {
            ADD_FAILURE() << "not a file box: " << modal->metaObject()->className();
            // An unexpected modal is closed too, since leaving it open would hold up the call that
            // opened it.
            modal->close();
            return;
        }
        EXPECT_EQ(box->windowTitle(), title);
        // The dialog splits the filter at ";;", so the kinds are compared as a list, and the first
        // must be the one selected.
        EXPECT_EQ(box->nameFilters(), kinds);
        EXPECT_EQ(box->selectedNameFilter(), kinds.front());
        EXPECT_EQ(box->acceptMode(), mode);
        box->reject();
    });
}

// Both windows open their boxes in the language, as Save List and Open Plan do.
TEST(FileBoxTest, TheWindowsOpenTheirBoxesInTheChosenLanguage) {
    SetLanguage("de");
    ModalScript modals;
    {
        testing::Log log;
        testing::FakeNetwork network{log, {}};
        TMainF window(network.AsNetwork(), [](const QString&) { return true; });
        ExpectFileBox(modals, "Liste speichern", {"CSV-Dateien (*.csv)", "Alle Dateien (*)"},
                      QFileDialog::AcceptSave);
        QAction* save_list = window.GridMenu()->actions().at(1);
        // Triggering a disabled action does nothing, so no box would open and the queued answer
        // would be left over.
        ASSERT_TRUE(save_list->isEnabled());
        save_list->trigger();
    }
    {
        commission::testing::FakeSegment segment;
        segment.cards = {commission::testing::Card(u"00:30:11:00:00:00", u"192.0.2.60", u"")};
        TCommissionF window(nullptr, commission::ScanLan(segment.MakeLan()), segment.MakeLan());
        ExpectFileBox(modals, "Plan öffnen", {"Pläne (*.csv *.json)", "Alle Dateien (*)"},
                      QFileDialog::AcceptOpen);
        window.Open_B->click();
    }
    // Two answers given and none left: each window opened exactly the box expected of it.
    EXPECT_EQ(modals.answered, 2);
    EXPECT_TRUE(modals.AllAnswered());
    SetLanguage("en");
}

} // namespace
} // namespace norvane
