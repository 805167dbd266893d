/*
 * Tests for CharacterComponent and the GuideCharacter objects it loads by id and file. A
 * character's show, play, speak, moveTo and hide calls queue actions and return at once. The
 * actions then run in the event loop, so tests poll with qWait until the character hides.
 * stopAndHide drops the queue, and the right-click menu offers Hide. A fixed random seed keeps the
 * runs repeatable.
 */
#include "app/guide/character_component.h"

#include "core/model/random_source.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class CharacterComponentTest : public ::testing::Test {
protected:
    // Loads Merlin under the id "Wizard" and returns the loaded character.
    GuideCharacter& merlin() {
        EXPECT_EQ(component.load("Wizard", "merlin"), CharacterComponent::LoadResult::Loaded);
        return *component.character("Wizard");
    }

    // Runs the window's events until the character has hidden, as the guide's wait does.
    static bool waitUntilHidden(GuideCharacter& character, int timeout = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (character.visible() && clock.elapsed() < timeout) {
            QTest::qWait(20);
        }
        return !character.visible();
    }

    // random has to be declared before component, because component is built from it and members
    // are initialised in declaration order.
    StandardRandom random{7};
    CharacterComponent component{random};
};

TEST_F(CharacterComponentTest, LoadsByIdAndFile) {
    EXPECT_EQ(component.load("Wizard", "merlin"), CharacterComponent::LoadResult::Loaded);
    // A second load of the same id reports AlreadyLoaded, and an unknown file reports
    // NoSuchCharacter without adding an entry.
    EXPECT_EQ(component.load("Wizard", "merlin"), CharacterComponent::LoadResult::AlreadyLoaded);
    EXPECT_EQ(component.load("Genie", "no such character"),
              CharacterComponent::LoadResult::NoSuchCharacter);
    EXPECT_EQ(component.character("Genie"), nullptr);
    ASSERT_NE(component.character("Wizard"), nullptr);
    EXPECT_EQ(component.character("Wizard")->width(), 128);
    EXPECT_TRUE(component.unload("Wizard"));
    // Unloading twice returns false the second time.
    EXPECT_FALSE(component.unload("Wizard")) << "not loaded any more";
    EXPECT_EQ(component.character("Wizard"), nullptr);
}

TEST_F(CharacterComponentTest, PlacesItsWindowAndTellsItsSize) {
    GuideCharacter& character = merlin();
    character.setLeft(40);
    character.setTop(70);
    // setLeft and setTop move the window directly, and its size matches the character's reported
    // size.
    EXPECT_EQ(character.window().pos(), QPoint(40, 70));
    EXPECT_EQ(character.window().size(), QSize(character.width(), character.height()));
    const Qt::WindowFlags flags = character.window().windowFlags();
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
}

TEST_F(CharacterComponentTest, AMessageShowsSpeaksAndHidesWhileTheProgramGoesOn) {
    GuideCharacter& character = merlin();
    character.show();
    character.play("Greet");
    character.speak("Hello, My name is Merlin.");
    character.play("GreetReturn");
    character.hide();
    // The calls returned at once; the character is visible until its Hide has run.
    EXPECT_TRUE(character.visible());
    EXPECT_TRUE(character.window().isVisible());
    QElapsedTimer clock;
    clock.start();
    while (!character.balloon().isVisible() && clock.elapsed() < 10000) {
        QTest::qWait(20);
    }
    EXPECT_EQ(character.balloon().text(), "Hello, My name is Merlin.");
    // While the balloon shows, the greeting's pose is still held.
    EXPECT_GT(character.window().pose().rightArm, 90) << "the greeting's arm is still raised";
    ASSERT_TRUE(waitUntilHidden(character));
    EXPECT_FALSE(character.window().isVisible());
    EXPECT_FALSE(character.balloon().isVisible());
    EXPECT_FALSE(character.window().animating()) << "no frames while it stands still";
}

// The unknown animation is skipped, and the queue goes on to the hide within 3 seconds.
TEST_F(CharacterComponentTest, UnknownAnimationsAreIgnored) {
    GuideCharacter& character = merlin();
    character.show();
    character.play("Juggle");
    character.hide();
    EXPECT_TRUE(waitUntilHidden(character, 3000));
}

TEST_F(CharacterComponentTest, StopDropsTheQueueAndHideEndsTheWait) {
    GuideCharacter& character = merlin();
    bool hidden = false;
    QObject::connect(&character, &GuideCharacter::visibleChanged,
                     [&hidden](bool visible) { hidden = !visible; });
    character.show();
    character.speak("A long sentence that would keep the balloon up for quite some time.");
    character.hide();
    // After 700 ms the long sentence is still showing, and the queued hide is still pending.
    QTest::qWait(700);
    ASSERT_TRUE(character.balloon().isVisible());
    // stopAndHide drops the pending queue. visibleChanged(false) arrives before it returns, and
    // the balloon and animation stop.
    character.stopAndHide();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(character.visible());
    EXPECT_FALSE(character.balloon().isVisible());
    EXPECT_FALSE(character.window().animating());
}

TEST_F(CharacterComponentTest, TheRightClickMenuOffersHide) {
    GuideCharacter& character = merlin();
    character.show();
    character.speak("Right click me.");
    character.hide();
    // The timer fires while the context menu is shown. It checks that Hide is the only action,
    // then triggers it.
    QTimer::singleShot(200, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().front()->text(), "Hide");
        menu->actions().front()->trigger();
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(64, 64),
                            character.window().mapToGlobal(QPoint(64, 64)));
    QApplication::sendEvent(&character.window(), &click);
    // Hide from the menu leaves the character hidden by the time sendEvent returns.
    EXPECT_FALSE(character.visible());
}

TEST_F(CharacterComponentTest, MoveToTravelsSmoothly) {
    GuideCharacter& character = merlin();
    character.setLeft(0);
    character.setTop(0);
    character.show();
    character.moveTo(400, 0);
    character.hide();
    // After 900 ms the window is part way between 0 and 400, so the move is spread over time. Once
    // hidden, it rests at the target.
    QTest::qWait(900);
    const int halfway = character.window().x();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 400);
    ASSERT_TRUE(waitUntilHidden(character));
    EXPECT_EQ(character.window().pos(), QPoint(400, 0));
}

} // namespace
} // namespace brelvan::app
