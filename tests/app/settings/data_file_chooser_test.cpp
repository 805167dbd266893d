/*
 * Tests DataFileChooser, a dialog held to one data folder that lists the files matching one
 * pattern and returns a full path through fileName(). The fixture writes matching files in both
 * cases, a hidden match, a file of another pattern and one outside the folder. Listing, case
 * folding and escape from the folder can each be checked against these. Messages and yes/no
 * questions go through ScriptedPrompts, which records them and answers questions from a queue
 * filled with answerNext. Open mode accepts only listed names; Save mode checks the typed name and
 * adds the extension.
 */
#include "app/settings/data_file_chooser.h"

#include "core/settings/file_ops.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

using Mode = DataFileChooser::Mode;

class DataFileChooserTest : public ::testing::Test {
protected:
    DataFileChooserTest() {
        // Only Strip.HRL and downtown.hrl should be listed: .hidden.HRL is hidden, Casino.OPT
        // fails the pattern and Outside.HRL is one folder up.
        root.write("Data/Strip.HRL", "[House Rules]\r\n");
        root.write("Data/downtown.hrl", "");
        root.write("Data/Casino.OPT", "");
        root.write("Data/.hidden.HRL", "");
        root.write("Outside.HRL", "");
    }

    // The dialog is shown so that the visibility and result checks run against a live window; the
    // title passed here is the one the first test reads back.
    std::unique_ptr<DataFileChooser> chooser(Mode mode) {
        auto shown = std::make_unique<DataFileChooser>(
            prompts, mode, QStringLiteral("Save House Rules"), data(), QStringLiteral("*.HRL"));
        shown->show();
        return shown;
    }

    std::filesystem::path data() const { return root / "Data"; }

    // Types `name` and presses Return, as the player would.
    static void typeAndReturn(DataFileChooser& dialog, const QString& name) {
        dialog.fileNameEdit()->clear();
        QTest::keyClicks(dialog.fileNameEdit(), name);
        QTest::keyClick(dialog.fileNameEdit(), Qt::Key_Return);
    }

    // Reads the list's item texts in display order.
    static QStringList listed(const DataFileChooser& dialog) {
        QStringList names;
        for (int i = 0; i < dialog.fileList()->count(); ++i) {
            names << dialog.fileList()->item(i)->text();
        }
        return names;
    }

    test::TempFolder root;
    test::ScriptedPrompts prompts;
};

TEST_F(DataFileChooserTest, ListsTheFolderForOnePatternAndStaysInIt) {
    auto dialog = chooser(Mode::Open);
    EXPECT_EQ(dialog->windowTitle(), "Save House Rules");
    // The list sorts without regard to case, so downtown.hrl comes before Strip.HRL. The folder
    // and drive widgets are disabled, so the user cannot leave the data folder.
    EXPECT_EQ(listed(*dialog), (QStringList{"downtown.hrl", "Strip.HRL"}));
    EXPECT_EQ(dialog->findChild<QLabel*>("lblFileTypes")->text(), "File Types: *.HRL");
    EXPECT_FALSE(dialog->findChild<QListWidget*>("Dir1")->isEnabled());
    EXPECT_FALSE(dialog->findChild<QComboBox*>("Drive1")->isEnabled());
    EXPECT_TRUE(dialog->fileNameEdit()->text().isEmpty());
    EXPECT_TRUE(dialog->okButton()->isDefault());
}

TEST_F(DataFileChooserTest, AClickedFileIsOpened) {
    auto dialog = chooser(Mode::Open);
    QListWidget* list = dialog->fileList();
    // Clicking item 1 (Strip.HRL) copies its name into the name box; OK then returns that name
    // joined to the data folder.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(dialog->fileNameEdit()->text(), "Strip.HRL");
    dialog->okButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->fileName(), data() / "Strip.HRL");
}

// Tab from the name box into the list: Down then goes from the file the box names, or from
// the first file, to the next one; a name the user typed stays until they move.
TEST_F(DataFileChooserTest, TabIntoTheListSelectsAFileToMoveFrom) {
    // Each case types a name and tabs into the list, then checks the selection and the name box.
    // It then presses Down once and checks again.
    struct Case {
        const char* typed;
        const char* afterTab; // the selected file once the list has the focus
        const char* boxAfterTab;
        const char* afterDown;
    };
    // In all three cases Tab selects downtown.hrl, the first file, yet leaves the typed text in
    // the box. Down then moves to Strip.HRL and only then writes that name into the box.
    const Case cases[] = {{"", "downtown.hrl", "downtown.hrl", "Strip.HRL"},
                          {"DOWNTOWN.HRL", "downtown.hrl", "DOWNTOWN.HRL", "Strip.HRL"},
                          {"new rules", "downtown.hrl", "new rules", "Strip.HRL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto dialog = chooser(Mode::Save);
        // The focus checks need the dialog to be the active window, so it is activated and its
        // name box focused before typing.
        QApplication::setActiveWindow(dialog.get());
        dialog->fileNameEdit()->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(dialog->fileNameEdit(), QString::fromLatin1(c.typed));
        QTest::keyClick(dialog->fileNameEdit(), Qt::Key_Tab);
        QListWidget* list = dialog->fileList();
        ASSERT_EQ(QApplication::focusWidget(), list);
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().first()->text(), c.afterTab);
        EXPECT_EQ(dialog->fileNameEdit()->text(), c.boxAfterTab);
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().first()->text(), c.afterDown);
        EXPECT_EQ(dialog->fileNameEdit()->text(), c.afterDown);
    }
}

TEST_F(DataFileChooserTest, OpeningANameThatIsNotThereWarnsAndStaysOpen) {
    auto dialog = chooser(Mode::Open);
    // Each name fails in its own way: it is missing, empty, leaves the folder through "../", or
    // names the hidden file. Every one must bring exactly one warning, empty the box and leave
    // fileName() empty.
    for (const QString& name : {QStringLiteral("Gone.HRL"), QStringLiteral(""),
                                QStringLiteral("../Outside.HRL"), QStringLiteral(".hidden.HRL")}) {
        prompts.messages.clear();
        typeAndReturn(*dialog, name);
        ASSERT_EQ(prompts.messages.size(), 1u) << name.toStdString();
        EXPECT_EQ(prompts.messages[0].text, "The file '" + name +
                                                "' does not exist.\r\nPlease select a file "
                                                "from the list.");
        EXPECT_EQ(prompts.messages[0].title, "Attention");
        EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Warning);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->fileNameEdit()->text().isEmpty());
        EXPECT_TRUE(dialog->fileName().empty());
    }
    // A name that differs only in case opens the listed file under its listed spelling.
    typeAndReturn(*dialog, QStringLiteral("DOWNTOWN.HRL"));
    EXPECT_EQ(dialog->fileName(), data() / "downtown.hrl");
}

TEST_F(DataFileChooserTest, SavingAddsTheExtensionAndRefusesWithItsMessages) {
    auto dialog = chooser(Mode::Save);
    // The messages pile up in order: index 0 for a name with two dots, 1 for blanks (shown as
    // Information), and 2 for a name containing a path separator.
    typeAndReturn(*dialog, QStringLiteral("Two.Dots.HRL"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "Please enter a valid File Name\r\nExample: 'MyFile' or 'MyFile.HRL'.");
    typeAndReturn(*dialog, QStringLiteral("   "));
    EXPECT_EQ(prompts.messages[1].text, "Please enter a valid File Name.");
    EXPECT_EQ(prompts.messages[1].icon, UserPrompts::Icon::Information);
    typeAndReturn(*dialog, QStringLiteral("../Outside"));
    EXPECT_EQ(prompts.messages[2].text,
              "A Filename cannot contain any of the following characters:\r\n"
              "\\ / : * ? \" < > | ");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->fileName().empty());
    // A valid name gains ".HRL", the pattern's extension, and is placed in the data folder.
    typeAndReturn(*dialog, QStringLiteral("Vegas Strip"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->fileName(), data() / "Vegas Strip.HRL");
}

TEST_F(DataFileChooserTest, CancelGivesNoFile) {
    auto dialog = chooser(Mode::Save);
    QTest::keyClicks(dialog->fileNameEdit(), QStringLiteral("Mine"));
    // Escape rejects the dialog even with a name typed, and fileName() stays empty.
    QTest::keyClick(dialog->fileNameEdit(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->fileName().empty());
}

TEST_F(DataFileChooserTest, DeleteAsksFirstAndRefreshesTheList) {
    auto dialog = chooser(Mode::Open);
    QListWidget* list = dialog->fileList();
    // With no current row, Delete asks nothing.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_TRUE(prompts.questions.empty()) << "nothing selected";

    list->setCurrentRow(1);
    // The queued "no" keeps the file; the question names the file at row 1.
    prompts.answerNext(false);
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, "Are you sure you want to delete Strip.HRL?");
    EXPECT_EQ(prompts.questions[0].title, "Attention");
    EXPECT_TRUE(settings::fileExists(data() / "Strip.HRL"));
    EXPECT_TRUE(dialog->fileNameEdit()->text().isEmpty());

    // The row is set again and deleteFile() is called directly with a queued "yes". The file goes,
    // the list is read again and the box is left empty.
    list->setCurrentRow(1);
    prompts.answerNext(true);
    dialog->deleteFile();
    EXPECT_FALSE(settings::fileExists(data() / "Strip.HRL"));
    EXPECT_EQ(listed(*dialog), QStringList{"downtown.hrl"});
    EXPECT_TRUE(dialog->fileNameEdit()->text().isEmpty());
}

} // namespace
} // namespace brelvan::app
