/*
 * Tests for CardCountingDialog, the window that loads, edits, saves and applies a counting system.
 * The fixture makes a temporary Data folder with a main store file. It records the dialog's
 * messages, training line and count changes through its signals. ScriptedPrompts answers the file
 * chooser the dialog opens modally, so loading and saving run without a user. The state shared
 * through rules, count and mainStore is what the dialog changes when a system is used or dropped.
 */
#include "app/counting/card_counting_dialog.h"
#include "app/presentation/shadow_label.h"

#include "app/settings/data_file_chooser.h"
#include "core/counting/counting_system.h"
#include "core/settings/file_ops.h"
#include "fake_guide.h"
#include "fault_recorder.h"
#include "scripted_prompts.h"
#include "store_problem_recorder.h"
#include "temp_folder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class CardCountingDialogTest : public ::testing::Test {
protected:
    // The Data folder has to exist, and the store be set up, before any dialog reads or writes
    // there.
    CardCountingDialogTest() {
        std::filesystem::create_directories(root / "Data");
        mainStore.init(root / "Data/KVQ.DAT");
    }

    // Each dialog is built from the fixture's shared objects, so two dialogs opened in one test
    // see the same settings and count.
    std::unique_ptr<CardCountingDialog> open() {
        auto dialog = std::make_unique<CardCountingDialog>(
            CardCountingDialog::Parts{prompts, rules, count, mainStore, root / "Data", guide});
        QObject::connect(dialog.get(), &CardCountingDialog::messageWanted,
                         [this](const QString& text) { messages << text; });
        QObject::connect(dialog.get(), &CardCountingDialog::trainingLineChanged,
                         [this](const QString& text) { trainingLine = text; });
        QObject::connect(dialog.get(), &CardCountingDialog::countChanged,
                         [this] { ++countChanges; });
        return dialog;
    }

    // The next chooser answers with `name` typed into its name box.
    void chooseNext(const QString& name) {
        // The dynamic_cast on a reference throws if some other dialog is shown first, which fails
        // the test loudly.
        prompts.onNextDialog([name](QDialog& dialog) {
            auto& chooser = dynamic_cast<DataFileChooser&>(dialog);
            chooser.fileNameEdit()->setText(name);
            chooser.accept();
        });
    }

    test::TempFolder root;
    test::ScriptedPrompts prompts;
    test::FaultRecorder faults;
    settings::IniFile mainStore;
    settings::Settings rules;
    CountState count;
    QStringList messages;
    QString trainingLine;
    int countChanges = 0;
    FakeGuide guide;
};

TEST_F(CardCountingDialogTest, OpenedAndUsedSystemStartsCounting) {
    // Lines end in CRLF, and values 7 to 9 are left out, so they read as 0.
    root.write("Data/Hi-Lo.KVC",
               "[System]\r\nStartCount=-2\r\n1=-1\r\n2=1\r\n3=1\r\n4=1\r\n5=1\r\n6=1\r\n10=-1\r\n");
    auto dialog = open();
    EXPECT_EQ(dialog->systemLabel()->text(), "User Defined");
    chooseNext("Hi-Lo.KVC");
    dialog->loadButton()->click();
    // A loaded system is labelled "Name: …" with the file's base name.
    EXPECT_EQ(dialog->systemLabel()->text(), "Name: Hi-Lo");
    EXPECT_EQ(dialog->hsbStartCount()->value(), -2);
    EXPECT_EQ(dialog->startCountLabel()->text(), "-2");
    EXPECT_EQ(dialog->hsbCard(1)->value(), -1);
    EXPECT_EQ(dialog->countLabel(10)->text(), "-1");

    // Use sets counting mode, resets the running count to the start count -2 and emits
    // countChanged once. It also saves the path in the "\DATA\…" form.
    dialog->useButton()->click();
    EXPECT_TRUE(rules.selections.countingMode);
    EXPECT_EQ(count.runningCount, -2);
    EXPECT_EQ(count.valueOf(6), 1);
    EXPECT_EQ(trainingLine, "Counting");
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(mainStore.getSetting("Options", "CountingSystem"), "\\DATA\\Hi-Lo.KVC");
}

// While the guide speaks, Use and Load neither message nor open a chooser.
TEST_F(CardCountingDialogTest, ButtonsDoNothingWhileTheGuideSpeaks) {
    auto dialog = open();
    guide.speaking = true;
    dialog->useButton()->click();
    dialog->loadButton()->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(prompts.dialogs.isEmpty()) << "no chooser opened";
    guide.speaking = false;
    dialog->useButton()->click();
    EXPECT_FALSE(messages.isEmpty()) << "once the guide is done, Use answers again";
}

// With no file loaded or saved, Use only shows its message. The slider change is not copied into
// the count.
TEST_F(CardCountingDialogTest, UseWithoutAFileOnlySaysSo) {
    auto dialog = open();
    dialog->hsbCard(5)->setValue(1);
    dialog->useButton()->click();
    EXPECT_EQ(messages, QStringList{"You must Open a Counting System or Save the current Counting "
                                    "System before you can enter Counting Mode."});
    EXPECT_FALSE(rules.selections.countingMode);
    EXPECT_EQ(count.valueOf(5), 0);
}

// Save appends the .KVC extension and labels the system "System: …", unlike the "Name: …" after a
// load. The file written can be read back with the same values.
TEST_F(CardCountingDialogTest, SavedSystemIsNamedAndCanBeUsed) {
    auto dialog = open();
    dialog->hsbStartCount()->setValue(-4);
    dialog->hsbCard(7)->setValue(1);
    chooseNext("Mine");
    dialog->saveButton()->click();
    EXPECT_EQ(dialog->systemLabel()->text(), "System: Mine");
    counting::CountingSystem saved;
    ASSERT_TRUE(counting::readCountingSystem(root / "Data/Mine.KVC", saved));
    EXPECT_EQ(saved.startCount, -4);
    EXPECT_EQ(saved.values[7], 1);
    dialog->useButton()->click();
    EXPECT_TRUE(rules.selections.countingMode);
    EXPECT_EQ(count.runningCount, -4);
}

TEST_F(CardCountingDialogTest, TheChooserKeepsToTheDataFolder) {
    auto dialog = open();
    // A parent folder, a subfolder, an extra dot and a wrong extension are each refused.
    for (const QString& name : {QStringLiteral("../Escape"), QStringLiteral("a/b"),
                                QStringLiteral("Two.Dots.KVC"), QStringLiteral("Other.TXT")}) {
        prompts.messages.clear();
        prompts.onNextDialog([name](QDialog& shown) {
            auto& chooser = dynamic_cast<DataFileChooser&>(shown);
            chooser.fileNameEdit()->setText(name);
            // A refused name leaves the chooser open with no file name. The handler then closes it
            // with reject.
            chooser.accept(); // refused: the chooser stays open
            EXPECT_TRUE(chooser.fileName().empty()) << name.toStdString();
            chooser.reject();
        });
        dialog->saveButton()->click();
        // Each refused name gives exactly one message.
        EXPECT_EQ(prompts.messages.size(), 1u) << name.toStdString();
    }
    EXPECT_TRUE(rules.selections.countingSystemFile.empty());
    EXPECT_TRUE(settings::listFiles(root / "Data", "*").empty());
}

// Reading stops at the first bad value. Start count 3 and 1=-1 are taken, 2=12 and 3=1 are
// skipped, and the earlier slider value -5 stays. The problem is reported as a store problem, not
// a program fault.
TEST_F(CardCountingDialogTest, AValueOutOfRangeStopsTheLoad) {
    test::StoreProblemRecorder problems;
    root.write("Data/Bad.KVC", "[System]\r\nStartCount=3\r\n1=-1\r\n2=12\r\n3=1\r\n");
    auto dialog = open();
    dialog->hsbCard(3)->setValue(-5);
    dialog->loadCountingSystem(root / "Data/Bad.KVC");
    EXPECT_EQ(dialog->hsbStartCount()->value(), 3);
    EXPECT_EQ(dialog->hsbCard(1)->value(), -1);
    EXPECT_EQ(dialog->hsbCard(3)->value(), -5) << "not read";
    EXPECT_TRUE(faults.reports().empty()) << "a damaged file is no fault of the program";
    ASSERT_EQ(problems.problems().size(), 1u);
    EXPECT_EQ(problems.problems()[0].reason,
              "2=12 is out of range (-10 to 10); it and the values after it are not read.");
}

// A dialog opened while a system is in use shows that system. After Use and then Don't Use, the
// mode, count and stored option are cleared, and a new dialog starts as User Defined with zeros.
TEST_F(CardCountingDialogTest, StopUsingEmptiesEverythingAndTheWindowOpensAfresh) {
    root.write("Data/Hi-Lo.KVC", "[System]\r\nStartCount=1\r\n10=-1\r\n");
    rules.selections.countingMode = true;
    rules.selections.countingSystemFile = root / "Data/Hi-Lo.KVC";
    auto dialog = open();
    EXPECT_EQ(dialog->systemLabel()->text(), "Name: Hi-Lo") << "the system in use is shown";
    EXPECT_EQ(dialog->hsbCard(10)->value(), -1);
    dialog->useButton()->click();
    dialog->dontUseButton()->click();
    EXPECT_FALSE(rules.selections.countingMode);
    EXPECT_EQ(count.runningCount, 0);
    EXPECT_EQ(trainingLine, "OFF");
    EXPECT_EQ(mainStore.getSetting("Options", "CountingMode"), "False");

    auto again = open();
    EXPECT_EQ(again->systemLabel()->text(), "User Defined");
    EXPECT_EQ(again->hsbCard(10)->value(), 0);
}

// Every value is set from the keyboard: Alt and the caption's letter, or Tab, reaches its
// scroll bar, and the keys Qt users know move it.
TEST_F(CardCountingDialogTest, EveryValueIsReachedAndSetFromTheKeyboard) {
    auto dialog = open();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    struct Case {
        Qt::Key letter;
        int cardValue; // 0 for the start count
    };
    // Each letter is the mnemonic of a caption. Value 0 stands for the start count.
    const Case cases[] = {{Qt::Key_R, 0}, {Qt::Key_A, 1}, {Qt::Key_W, 2}, {Qt::Key_H, 3},
                          {Qt::Key_F, 4}, {Qt::Key_V, 5}, {Qt::Key_X, 6}, {Qt::Key_E, 7},
                          {Qt::Key_G, 8}, {Qt::Key_I, 9}, {Qt::Key_N, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardValue);
        QScrollBar* bar = c.cardValue == 0 ? dialog->hsbStartCount() : dialog->hsbCard(c.cardValue);
        QTest::keyClick(dialog.get(), c.letter, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), bar);
        // From 0, Right, Right, Left gives 1. End and Home then reach the bar's limits.
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Left);
        EXPECT_EQ(bar->value(), 1);
        QTest::keyClick(bar, Qt::Key_End);
        EXPECT_EQ(bar->value(), bar->maximum());
        QTest::keyClick(bar, Qt::Key_Home);
        EXPECT_EQ(bar->value(), bar->minimum());
    }
    // Each bar ends at its minimum, so the labels show the ranges' lower ends: -99 for the start
    // count and -10 for a card value.
    EXPECT_EQ(dialog->startCountLabel()->text(), "-99");
    EXPECT_EQ(dialog->countLabel(7)->text(), "-10");

    // Tab goes from the start count down the card values in order.
    dialog->hsbStartCount()->setFocus(Qt::OtherFocusReason);
    for (int cardValue = 1; cardValue <= 10; ++cardValue) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog->hsbCard(cardValue));
    }
}

} // namespace
} // namespace brelvan::app
