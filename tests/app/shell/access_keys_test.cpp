// Every menu item and every button of every window opened from the menus has an access key of
// its own in its menu or window, so that Alt and a letter always reaches it.

#include "app/shell/main_window.h"
#include "fake_screen.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTabBar>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

// The access key of a caption ("Sa&ve" gives 'v'), or a null character for none; "&&" is a
// plain ampersand.
QChar accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&') {
                return caption[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// Each caption must carry a key, and no two the same key.
void expectOwnKeys(const QString& where, const QStringList& captions) {
    QSet<QChar> seen;
    for (const QString& caption : captions) {
        const QChar key = accessKey(caption);
        EXPECT_FALSE(key.isNull())
            << where.toStdString() << ": \"" << caption.toStdString() << "\" has no access key";
        if (key.isNull()) {
            continue;
        }
        EXPECT_FALSE(seen.contains(key))
            << where.toStdString() << ": \"" << caption.toStdString()
            << "\" repeats the access key " << QString(key).toStdString();
        seen.insert(key);
    }
}

QStringList itemCaptions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            captions << action->text();
        }
    }
    return captions;
}

void expectMenuKeys(const QString& where, QMenu* menu) {
    expectOwnKeys(where, itemCaptions(menu->actions()));
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            expectMenuKeys(where + " > " + action->text(), action->menu());
        }
    }
}

// The controls that a label with an access key leads to.
QSet<const QWidget*> labelledControls(const QWidget& window) {
    QSet<const QWidget*> labelled;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() && !accessKey(label->text()).isNull()) {
            labelled.insert(label->buddy());
        }
    }
    return labelled;
}

// The captions in a window that Alt and a letter reach: its buttons, labels that lead to a
// control, group titles and tabs. Buttons must have a key, their own or their label's; any
// caption that has one must not share it.
void expectWindowKeys(QWidget& window) {
    const QString where = window.objectName();
    const QSet<const QWidget*> labelled = labelledControls(window);
    QStringList keyed;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) {
            continue;
        }
        if (qobject_cast<const QPushButton*>(button) && !labelled.contains(button)) {
            EXPECT_FALSE(accessKey(button->text()).isNull())
                << where.toStdString() << ": the button \"" << button->text().toStdString()
                << "\" has no access key";
        }
        keyed << button->text();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy()) {
            keyed << label->text();
        }
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        keyed << group->title();
    }
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            keyed << tabs->tabText(i);
        }
    }
    keyed.removeIf([](const QString& caption) { return accessKey(caption).isNull(); });
    expectOwnKeys(where, keyed);
}

// The controls a person changes (boxes, lists, scroll bars and sliders) take the focus from
// Tab, and a label with an access key leads to each.
void expectReachableControls(QWidget& window) {
    const QSet<const QWidget*> labelled = labelledControls(window);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool entry = qobject_cast<QAbstractSpinBox*>(control) ||
                           qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                           qobject_cast<QAbstractSlider*>(control) ||
                           qobject_cast<QAbstractItemView*>(control);
        if (!entry || !control->isVisibleTo(&window) || !control->isEnabled() ||
            qobject_cast<QAbstractScrollArea*>(control->parentWidget()->parentWidget())) {
            continue;
        }
        const std::string name = (window.objectName() + " " + control->objectName() + " (" +
                                  control->metaObject()->className() + ")")
                                     .toStdString();
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << name << " takes no focus from Tab";
        EXPECT_TRUE(labelled.contains(control)) << name << " has no label with an access key";
    }
}

// Every command of the menus and their submenus.
void collectCommands(const QList<QAction*>& actions, QList<QAction*>& commands) {
    for (QAction* action : actions) {
        if (action->menu()) {
            collectCommands(action->menu()->actions(), commands);
        } else if (!action->isSeparator()) {
            commands << action;
        }
    }
}

class AccessKeysTest : public ::testing::Test {
protected:
    AccessKeysTest()
        : folder(root.path()) {
        folder.prepare(root / "nothing-shipped");
        root.write("Data/KVQ.DAT", "[Options]\r\nAgentChar=0\r\n");
        window = std::make_unique<MainWindow>(MainWindow::Services{folder, prompts, screen, [] {}});
        window->Form_Load();
    }

    test::TempFolder root;
    settings::ProgramFolder folder;
    test::ScriptedPrompts prompts;
    test::FakeScreen screen;
    std::unique_ptr<MainWindow> window;
};

TEST_F(AccessKeysTest, EveryMenuItemHasItsOwnKey) {
    expectOwnKeys("the menu bar", itemCaptions(window->menuBar()->actions()));
    for (QAction* menu : window->menuBar()->actions()) {
        expectMenuKeys(menu->text(), menu->menu());
    }
}

TEST_F(AccessKeysTest, EveryWindowOfTheMenusGivesEachButtonItsOwnKey) {
    // Commands that start something rather than open a window, or end the program.
    const QStringList starts = {"&New Game",       "E&xit",          "&Getting Started",
                                "&Basic Strategy", "&Card Counting", "&Contents..."};
    QList<QAction*> commands;
    collectCommands(window->menuBar()->actions(), commands);
    QStringList walked;
    for (QAction* command : commands) {
        if (starts.contains(command->text())) {
            continue;
        }
        // Windows that need a strategy or a counting system open once one is in use.
        window->rules().selections.trainingMode = true;
        window->rules().selections.countingMode = true;
        prompts.onNextDialog([&walked](QDialog& dialog) {
            dialog.show();
            expectWindowKeys(dialog);
            expectReachableControls(dialog);
            walked << dialog.objectName();
            dialog.reject();
        });
        command->trigger();
        prompts.dialogActions.clear();
    }
    for (const char* name : {"frmHouseRules", "frmGameOptions", "frmPlaySets", "frmBank",
                             "frmStakeCalculator", "frmColorPicker", "frmStrategy", "frmDrills",
                             "frmCardCounting", "frmFlashCards", "frmErrorLog", "frmAbout"}) {
        EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name << " was not walked";
    }
}

} // namespace
} // namespace brelvan::app
