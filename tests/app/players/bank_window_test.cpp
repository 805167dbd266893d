/*
 * Tests the bank window and the gambler dialog. The bank window lists the players from the main
 * settings file, shows the current player's statistics, and creates, deletes, resets and re-stakes
 * players; the dialog checks new player entries. The fixture writes into a temporary folder a main
 * file listing Ann and Bob with Ann current, plus one .GAM file for each, then loads the main
 * store and opens Ann's file as the player store. Prompts are scripted: dialogs are filled by a
 * callback set before the click that opens them, questions take queued answers, and messages are
 * recorded. FakeTable stands in for the game table and records what the window tells it.
 */
#include "app/players/bank_window.h"

#include "app/players/currency_text.h"
#include "app/players/gambler_dialog.h"
#include "app/presentation/shadow_label.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"
#include "fake_guide.h"
#include "fault_recorder.h"
#include "scripted_prompts.h"
#include "store_problem_recorder.h"
#include "temp_folder.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace brelvan::app {
namespace {

// Tests set these fields before opening the window: hand makes handInProgress true. changedBalance
// stays -1 until bankChanged is called, so a test can tell whether it was.
struct FakeTable : BankTable {
    bool hand = false;
    std::int32_t gameStake = 100;
    std::int32_t money = 100;
    bool skipped = false;
    std::int32_t changedBalance = -1;
    bool handInProgress() const override { return hand; }
    std::int32_t stake() const override { return gameStake; }
    std::int32_t tableMoney() const override { return money; }
    // Only the balance is recorded; the second argument is ignored.
    void bankChanged(std::int32_t balance, std::int32_t) override { changedBalance = balance; }
    void skipFinishHandQuestion() override { skipped = true; }
};

class BankWindowTest : public ::testing::Test {
protected:
    // Ann's counts give 4 hands (1 win, 2 losses, 1 push) and 4 S7 side bets (1 win, 3 losses).
    // Bob's stake of 5000 is above what the stake dialog offers.
    BankWindowTest() {
        folder.write("Data/KVQ.DAT", "[Gamblers]\r\nAnn=Ann\r\nBob=Bob\r\n"
                                     "[CurrentGambler]\r\nCurrentGambler=Ann\r\n");
        folder.write("Data/Ann.GAM", "[Gambler]\r\nName=Ann\r\nWins=1\r\nLosses=2\r\nPushes=1\r\n"
                                     "CurrentBalance=900\r\nCurrentStake=100\r\nS7Wins=1\r\n"
                                     "S7Losses=3\r\nS7_WinAmount=50\r\n");
        folder.write("Data/Bob.GAM", "[Gambler]\r\nName=Bob\r\nCurrentStake=5000\r\n"
                                     "CurrentBalance=8000\r\n");
        // Ann's player store is opened to match CurrentGambler=Ann; tests that want no current
        // player reset it before open().
        stores.main.init(programFolder.mainSettingsFile());
        stores.player.emplace(programFolder.data() / "Ann.GAM");
    }

    // Builds a fresh window from the fixture's parts on each call, so a test can open it more than
    // once over the same files.
    std::unique_ptr<BankWindow> open() {
        return std::make_unique<BankWindow>(
            BankWindow::Parts{stores, programFolder, rules, prompts, table, guide});
    }
    // Returns the text of the label the window exposes under that object name, such as lblWins.
    QString shown(const BankWindow& bank, const char* label) const {
        return bank.label(QLatin1String(label))->text();
    }
    // Selects a player as a mouse would. setCurrentItem emits no itemClicked, so the signal is
    // emitted by hand to run the window's click handling.
    void select(BankWindow& bank, const QString& name) {
        QListWidgetItem* item = bank.playerList()->findItems(name, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item);
        bank.playerList()->setCurrentItem(item);
        emit bank.playerList()->itemClicked(item);
    }
    // Fills the player dialog as a user would, then presses OK.
    void answerPlayerDialog(const QString& name, const QString& balance, const QString& stake) {
        // The callback runs when the window opens its next dialog, after this helper has returned,
        // so [=] copies the three strings into it.
        prompts.onNextDialog([=](QDialog& dialog) {
            auto& gambler = static_cast<GamblerDialog&>(dialog);
            gambler.show();
            gambler.nameEdit()->setText(name);
            gambler.balanceEdit()->setText(balance);
            gambler.stakeEdit()->setText(stake);
            gambler.okButton()->click();
            gambler.close();
        });
    }

    // Members are built in declaration order, so the folder exists before programFolder points
    // into it and before the constructor writes files.
    test::TempFolder folder;
    settings::ProgramFolder programFolder{folder.path()};
    settings::SettingsStores stores;
    settings::Settings rules;
    FakeGuide guide;
    test::ScriptedPrompts prompts;
    // Records program faults, so a test can check that a damaged file is not reported as one.
    test::FaultRecorder faults;
    FakeTable table;
};

// Hands are wins + losses + pushes = 4, so wins show 1/4 as 25.00% and losses 2/4 as 50.00%. With
// no BlackJacks key the count is 0, shown as 00.00%. The S7 shares are 1 of 4 = 25% and 3 of 4 =
// 75%, with no decimals.
TEST_F(BankWindowTest, ShowsTheCurrentPlayersStatistics) {
    auto bank = open();
    EXPECT_EQ(bank->windowTitle(), "Bank/Player Statistics");
    ASSERT_EQ(bank->playerList()->count(), 2);
    EXPECT_EQ(bank->playerList()->currentItem()->text(), "Ann");
    EXPECT_EQ(shown(*bank, "lblName"), "Ann");
    EXPECT_EQ(shown(*bank, "lblHands"), "4");
    EXPECT_EQ(shown(*bank, "lblWins"), "1 (25.00%)");
    EXPECT_EQ(shown(*bank, "lblLosses"), "2 (50.00%)");
    EXPECT_EQ(shown(*bank, "lblBlackJacks"), "0 (00.00%)");
    EXPECT_TRUE(shown(*bank, "lblBalance").contains("900.00"));
    EXPECT_EQ(shown(*bank, "lblS7WinAmount"), "$50");
    EXPECT_EQ(shown(*bank, "lblS7WinPercent"), "25%");
    EXPECT_EQ(shown(*bank, "lblS7LossPercent"), "75%");
}

// A damaged file is told once in plain words, however often the window reads it, and its
// statistics are not shown.
TEST_F(BankWindowTest, ADamagedFileIsToldOnceAndNotShown) {
    // The recorder exists before either window, so it sees every store problem. The same file is
    // read by two windows, yet exactly one problem is recorded, carrying the file's path and a
    // reason that quotes the bad line.
    test::StoreProblemRecorder problems;
    folder.write("Data/Ann.GAM", "[Gambler]\r\nName=Ann\r\nCurrentBalance=-5\r\n");
    for (int opening = 0; opening < 2; ++opening) {
        auto bank = open();
        // The damaged file's statistics are not shown, so the hand count reads 0.
        EXPECT_EQ(shown(*bank, "lblHands"), "0");
    }
    EXPECT_TRUE(faults.reports().empty());
    ASSERT_EQ(problems.problems().size(), 1u);
    EXPECT_EQ(problems.problems()[0].file, programFolder.data() / "Ann.GAM");
    EXPECT_TRUE(problems.problems()[0].reason.starts_with("CurrentBalance=-5 is out of range"));
}

// 1 win in 20 hands is 5%, padded to two integer digits as 05.00%.
TEST_F(BankWindowTest, ShareOfFivePercentShowsTwoIntegerDigits) {
    folder.write("Data/Ann.GAM", "[Gambler]\r\nName=Ann\r\nWins=1\r\nLosses=19\r\n");
    auto bank = open();
    EXPECT_EQ(shown(*bank, "lblWins"), "1 (05.00%)");
}

// Selecting writes through at once: the main file's CurrentGambler and the player store both move
// to Bob while the window is still open.
TEST_F(BankWindowTest, SelectingAPlayerMakesItCurrentAtOnce) {
    auto bank = open();
    select(*bank, "Bob");
    EXPECT_EQ(stores.main.getSetting("CurrentGambler", "CurrentGambler"), "Bob");
    ASSERT_TRUE(stores.player);
    EXPECT_EQ(stores.player->path(), programFolder.data() / "Bob.GAM");
    EXPECT_EQ(shown(*bank, "lblName"), "Bob");
}

// With the player store empty, the window picks the first listed entry, Ann, and opens a store for
// it.
TEST_F(BankWindowTest, WithNoCurrentPlayerTheFirstListedBecomesCurrent) {
    stores.player.reset();
    auto bank = open();
    EXPECT_EQ(bank->playerList()->currentItem()->text(), "Ann");
    EXPECT_TRUE(stores.player);
}

// Keys that look like relative paths or drive prefixes are left out, so only Ann remains of the
// three keys.
TEST_F(BankWindowTest, HostileListEntriesAreNotPlayers) {
    folder.write("Data/KVQ.DAT", "[Gamblers]\r\n../../etc/passwd=x\r\nAnn=Ann\r\nC:evil=x\r\n");
    auto bank = open();
    ASSERT_EQ(bank->playerList()->count(), 1);
    EXPECT_EQ(bank->playerList()->item(0)->text(), "Ann");
}

// The typed name is capitalised word by word, and the 2,000,000 balance is capped at 1,000,000
// with one message. The new file records the capped value as current, high and low balance. The
// player is then listed in the main file and made current.
TEST_F(BankWindowTest, ANewPlayerIsStoredWithCapitalsAndTheBalanceCap) {
    auto bank = open();
    answerPlayerDialog("carl jones", "2000000", "500");
    bank->newButton()->click();
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, "Your Starting Balance can't be greater than $1,000,000.\n"
                                        "It was changed to $1,000,000");
    EXPECT_EQ(folder.read("Data/Carl Jones.GAM"),
              "[Gambler]\r\nName=Carl Jones\r\nCurrentBalance=1000000\r\nBalanceHigh=1000000\r\n"
              "BalanceLow=1000000\r\nCurrentStake=500\r\n");
    EXPECT_EQ(stores.main.getSetting("Gamblers", "Carl Jones"), "Carl Jones");
    EXPECT_EQ(stores.main.getSetting("CurrentGambler", "CurrentGambler"), "Carl Jones");
    EXPECT_EQ(bank->playerList()->currentItem()->text(), "Carl Jones");
}

// The duplicate check ignores case, so ANN clashes with Ann and nothing is added.
TEST_F(BankWindowTest, ANameDifferingOnlyInCaseIsTaken) {
    auto bank = open();
    answerPlayerDialog("ANN", "1000", "100");
    bank->newButton()->click();
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text,
              "A Player with this name already exists.  Please choose another name.");
    EXPECT_EQ(bank->playerList()->count(), 2);
}

// answerNext(true) answers Yes, while the question's default is No, so Return alone would keep the
// player. After deleting, getSetting returns the fallback x, which shows no CurrentGambler key
// remains, and the statistics read 0.
TEST_F(BankWindowTest, DeletingThePlayerRemovesFileAndEntryAndLeavesNoPlayer) {
    auto bank = open();
    prompts.answerNext(true);
    bank->deleteButton()->click();
    ASSERT_EQ(prompts.questions.size(), 1U);
    EXPECT_EQ(prompts.questions[0].text,
              "Are you sure you want to delete this Player?\nAll statistics will be lost.");
    EXPECT_EQ(prompts.questions[0].answer, UserPrompts::Default::No) << "Return keeps the player";
    EXPECT_FALSE(std::filesystem::exists(folder / "Data/Ann.GAM"));
    EXPECT_EQ(stores.main.getSetting("Gamblers", "Ann"), "");
    EXPECT_EQ(stores.main.getSetting("CurrentGambler", "CurrentGambler", "x"), "x");
    EXPECT_FALSE(stores.player);
    EXPECT_EQ(bank->playerList()->count(), 1);
    EXPECT_EQ(shown(*bank, "lblWins"), "0");
}

// Reset asks first, naming the player, a starting balance of 1000 and a stake of 100 as
// currencyText formats them. It then rewrites the file with those values and zeroed counts, and
// closing afterwards reports that a new game must start.
TEST_F(BankWindowTest, ResettingWritesTheStartingValues) {
    auto bank = open();
    prompts.answerNext(true);
    bank->resetButton()->click();
    const QString question = prompts.questions.at(0).text;
    EXPECT_TRUE(question.startsWith("Are you sure you want to reset all statistics for Ann?\n"));
    EXPECT_TRUE(question.contains("bank balance goes back to " + currencyText(1000)))
        << "the question names the money: " << question.toStdString();
    EXPECT_TRUE(question.contains("stake to " + currencyText(100)));
    EXPECT_EQ(prompts.questions.at(0).answer, UserPrompts::Default::No)
        << "Return keeps the statistics";
    const std::string file = folder.read("Data/Ann.GAM");
    EXPECT_NE(file.find("CurrentBalance=1000\r\n"), std::string::npos);
    EXPECT_NE(file.find("Wins=0\r\n"), std::string::npos);
    EXPECT_EQ(shown(*bank, "lblS7WinAmount"), "0");
    EXPECT_TRUE(shown(*bank, "lblBalance").contains("1,000.00"));
    bank->close();
    EXPECT_TRUE(bank->startsNewGame()) << "a reset starts a new game";
}

// Bob's stored stake of 5000 is offered as 1000 in a dialog whose name and balance boxes are
// disabled. After OK, the stake 200 is written to Bob's file and the table is told Bob's balance
// of 8000.
TEST_F(BankWindowTest, AStoredStakeAbove1000IsOfferedAs1000) {
    auto bank = open();
    select(*bank, "Bob");
    QString offered;
    prompts.onNextDialog([&](QDialog& dialog) {
        auto& gambler = static_cast<GamblerDialog&>(dialog);
        gambler.show();
        offered = gambler.stakeEdit()->text();
        EXPECT_FALSE(gambler.nameEdit()->isEnabled());
        EXPECT_FALSE(gambler.balanceEdit()->isEnabled());
        gambler.stakeEdit()->setText("200");
        gambler.okButton()->click();
    });
    bank->stakeButton()->click();
    EXPECT_EQ(offered, "1000");
    EXPECT_EQ(table.changedBalance, 8000);
    EXPECT_NE(folder.read("Data/Bob.GAM").find("CurrentStake=200"), std::string::npos);
}

// ---- closing ----

TEST_F(BankWindowTest, ClosingWithoutChangesStartsNoNewGame) {
    // OK with nothing changed hides the window and asks for no new game.
    auto bank = open();
    bank->show();
    bank->okButton()->click();
    EXPECT_FALSE(bank->isVisible());
    EXPECT_FALSE(bank->startsNewGame());
}

// Changing the current player counts as a change, so closing asks for a new game.
TEST_F(BankWindowTest, SwitchingPlayerStartsANewGame) {
    auto bank = open();
    select(*bank, "Bob");
    bank->close();
    EXPECT_TRUE(bank->startsNewGame());
}

// With an empty main file and no player store, closing asks whether to choose a player. Yes keeps
// the window open; No closes it and still starts a new game.
TEST_F(BankWindowTest, NoCurrentPlayerAsksWhetherToChooseOne) {
    folder.write("Data/KVQ.DAT", "");
    stores.player.reset();
    auto bank = open();
    bank->show();
    prompts.answerNext(true);
    bank->close();
    EXPECT_TRUE(bank->isVisible()) << "Yes keeps the window open";
    prompts.answerNext(false);
    bank->close();
    EXPECT_FALSE(bank->isVisible());
    EXPECT_TRUE(bank->startsNewGame());
}

// During a hand, closing with another player selected is refused with a message naming the player
// to switch back to, and the window stays open.
TEST_F(BankWindowTest, NoSwitchingPlayersDuringAHand) {
    table.hand = true;
    auto bank = open();
    bank->show();
    select(*bank, "Bob");
    bank->close();
    EXPECT_TRUE(bank->isVisible());
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text,
              "Sorry...You can't change players in the middle of a hand.  Please switch back to "
              "Ann and \n finish the hand on the table first.");
    select(*bank, "Ann");
    bank->close();
    EXPECT_FALSE(bank->isVisible());
    // Switching back to Ann lets the window close without a new game, so the table is never told
    // to skip its finish-hand question.
    EXPECT_FALSE(table.skipped) << "no new game, so the hand on the table stays as it is";
}

// ---- the player dialog ----

struct DialogCase {
    // One row of the dialog table: the three typed texts, the first message expected (null for
    // none), and whether OK is accepted.
    const char* name;
    const char* balance;
    const char* stake;
    const char* message;
    bool closes;
};

// Names each case in the test list by what is typed, not by its bytes.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << '"' << c.name << "\" " << c.balance << ' ' << c.stake;
}

// The players of a Data folder where Ann plays already.
struct AnnsRoster {
    // Only the main file is written, so Ann is listed without any .GAM file; that is enough for
    // the name checks.
    AnnsRoster() {
        folder.write("Data/KVQ.DAT", "[Gamblers]\r\nAnn=Ann\r\n");
        stores.main.init(programFolder.mainSettingsFile());
    }

    test::TempFolder folder;
    settings::ProgramFolder programFolder{folder.path()};
    settings::SettingsStores stores;
    // The roster is built before the constructor body runs, so it is made from the stores before
    // init loads the main file; the duplicate-name row still finds Ann.
    players::PlayerRoster roster{stores, programFolder};
};

class GamblerDialogTest : public ::testing::TestWithParam<DialogCase> {};

// Fills all three boxes and presses OK once; okClicked tells whether the dialog accepted. Only the
// first message is compared, and it must carry the title Attention.
TEST_P(GamblerDialogTest, ChecksInOrder) {
    const DialogCase& c = GetParam();
    test::ScriptedPrompts prompts;
    const AnnsRoster players;
    GamblerDialog dialog(prompts, players.roster);
    dialog.show();
    dialog.nameEdit()->setText(c.name);
    dialog.balanceEdit()->setText(c.balance);
    dialog.stakeEdit()->setText(c.stake);
    dialog.okButton()->click();
    EXPECT_EQ(dialog.okClicked, c.closes);
    if (c.message) {
        ASSERT_FALSE(prompts.messages.empty());
        EXPECT_EQ(prompts.messages[0].text.toStdString(), c.message);
        EXPECT_EQ(prompts.messages[0].title, "Attention");
    } else {
        EXPECT_TRUE(prompts.messages.empty());
    }
}

// Rows follow the checks in order: each fails one check while passing those before it, so the
// expected text is the first message shown. The 20000 stake row is lowered with a message but not
// accepted, and the last row, lower-case lee, is accepted silently.
INSTANTIATE_TEST_SUITE_P(
    Checks, GamblerDialogTest,
    ::testing::Values(
        DialogCase{"", "1000", "100", "You must enter a Name.", false},
        DialogCase{"Mr. Lee", "1000", "100",
                   "A User name can not contain any of the following characters:\n"
                   "\\ / : * ? \" < > | .",
                   false},
        DialogCase{"Ann=Lee", "1000", "100",
                   "A User name can not contain line breaks, tabs or any of the following "
                   "characters:\n= [ ] ;",
                   false},
        DialogCase{"con", "1000", "100",
                   "This name is reserved by the system.  Please choose another name.", false},
        DialogCase{"Lee", "", "100", "You must enter a Starting Account Balance.", false},
        DialogCase{"Lee", "1000", "", "You must enter a Stake Amount.", false},
        DialogCase{"ann", "1000", "100",
                   "A Player with this name already exists.  Please choose another name.", false},
        DialogCase{"Lee", "0", "100", "Your stake can't be greater than your Balance.", false},
        DialogCase{"Lee", "100", "0", "Your stake has to be greater than 0.", false},
        DialogCase{"Lee", "100000", "20000",
                   "Your stake can't be greater than $10,000.\nIt was changed to $10,000", false},
        DialogCase{"lee", "1000", "100", nullptr, true}));

// Lowering an over-limit stake rewrites the box to 10000 and withholds acceptance. A second OK
// with the lowered value is accepted, and the name comes back capitalised as Lee.
TEST(GamblerDialogStake, ALoweredStakeIsConfirmedWithASecondOK) {
    test::ScriptedPrompts prompts;
    const AnnsRoster players;
    GamblerDialog dialog(prompts, players.roster);
    dialog.show();
    dialog.nameEdit()->setText("lee");
    dialog.balanceEdit()->setText("100000");
    dialog.stakeEdit()->setText("20000");
    dialog.okButton()->click();
    EXPECT_EQ(dialog.stakeEdit()->text(), "10000");
    EXPECT_FALSE(dialog.okClicked);
    dialog.okButton()->click();
    EXPECT_TRUE(dialog.okClicked);
    EXPECT_EQ(dialog.gamblersName, "Lee");
    EXPECT_EQ(dialog.stake, 10000);
}

// The name box drops the leading space and capitalises each word as it is typed; the stake box
// keeps only digits, so 1a2.5 becomes 125.
TEST(GamblerDialogKeys, TheNameBoxCapitalisesAndTheNumberBoxesTakeDigits) {
    test::ScriptedPrompts prompts;
    const AnnsRoster players;
    GamblerDialog dialog(prompts, players.roster);
    dialog.show();
    dialog.nameEdit()->setFocus();
    QTest::keyClicks(dialog.nameEdit(), " ann lee");
    EXPECT_EQ(dialog.nameEdit()->text(), "Ann Lee");
    dialog.stakeEdit()->clear();
    QTest::keyClicks(dialog.stakeEdit(), "1a2.5");
    EXPECT_EQ(dialog.stakeEdit()->text(), "125");
}

} // namespace
} // namespace brelvan::app
