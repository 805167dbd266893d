/*
 * Checks each character design through one parameterised suite run for Merlin, Peedy, Robby and
 * Genie, by drawing poses onto transparent images and comparing the pixels. Gestures are looked up
 * by name, measured with lengthOf and sampled with poseAt, so a gesture passes only if some
 * sampled frame differs from the resting figure. A separate test checks that Merlin has Return
 * forms leading back to rest, while Peedy's own gestures end at rest.
 */
#include "app/guide/character_designs.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace brelvan::app {
namespace {

// Draws the design onto a fully transparent image of the design's own size, so any pixel the
// figure leaves untouched keeps an alpha of zero.
QImage render(const CharacterDesign& design, const CharacterPose& pose) {
    QImage image(design.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    design.draw(painter, pose, 0);
    return image;
}

// Every animation the program asks for, and its end for Merlin.
const char* const ProgramAnimations[] = {
    "Greet",   "Announce", "Congratulate", "Congratulate_2", "GetAttention",
    "Pleased", "Explain",  "Read",         "Process",        "Idle2_1"};

using MakeDesign = std::function<std::unique_ptr<CharacterDesign>()>;

// Returns a factory rather than a design, so that each test can build its own fresh instance from
// GetParam().
template <typename Design> MakeDesign make() {
    return [] { return std::make_unique<Design>(); };
}

class CharacterDesignTest : public ::testing::TestWithParam<MakeDesign> {
protected:
    // Built anew for each test by calling the parameter's factory, so no design state carries over
    // from one test to the next.
    std::unique_ptr<CharacterDesign> design = GetParam()();
};

TEST_P(CharacterDesignTest, EveryAnimationTheProgramUsesIsAVisibleGesture) {
    const QImage resting = render(*design, {});
    for (const QString name : ProgramAnimations) {
        SCOPED_TRACE(name.toStdString());
        const auto gesture = design->gesture(name);
        ASSERT_TRUE(gesture.has_value());
        ASSERT_GT(lengthOf(*gesture), 0);
        // Somewhere along it the figure looks different from standing still.
        bool changes = false;
        // Samples the gesture at 0, 100, 200 and so on, up to and including its length, and stops
        // at the first frame that differs from rest. For example, a length of 250 checks only 0,
        // 100 and 200.
        for (int at = 0; at <= lengthOf(*gesture) && !changes; at += 100) {
            changes = render(*design, poseAt(*gesture, at)) != resting;
        }
        EXPECT_TRUE(changes);
    }
}

TEST_P(CharacterDesignTest, UnknownNamesHaveNoGesture) {
    // Lookup is case-sensitive: "greet" fails although "Greet" is known. A bare "Return", or the
    // Return form of an unknown name, also gives nothing.
    for (const char* name : {"", "Juggle", "Return", "greet", "JuggleReturn"}) {
        EXPECT_FALSE(design->gesture(name).has_value()) << name;
    }
}

TEST_P(CharacterDesignTest, TheFigureFillsPartOfItsWindowOnly) {
    const QImage image = render(*design, {});
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            opaque += qAlpha(image.pixel(x, y)) > 0;
        }
    }
    // The opaque pixels must number strictly between one sixth and two thirds of the whole, using
    // integer division. For example, 18000 pixels need more than 3000 opaque and fewer than 12000.
    const int all = image.width() * image.height();
    EXPECT_GT(opaque, all / 6);
    EXPECT_LT(opaque, all * 2 / 3) << "the window around the figure stays see-through";
}

// Each factory becomes one instantiation, so each TEST_P above runs once per character.
INSTANTIATE_TEST_SUITE_P(Characters, CharacterDesignTest,
                         ::testing::Values(make<MerlinDesign>(), make<PeedyDesign>(),
                                           make<RobbyDesign>(), make<GenieDesign>()));

// Merlin holds each gesture while he speaks and has a Return form to come back to rest; the
// others come back within the gesture, since they play it again after speaking.
TEST(CharacterGesturesTest, MerlinReturnsTheOthersComeBackByThemselves) {
    const MerlinDesign merlin;
    const PeedyDesign peedy;
    for (const QString name : ProgramAnimations) {
        SCOPED_TRACE(name.toStdString());
        const Gesture held = *merlin.gesture(name);
        const auto back = merlin.gesture(name + "Return");
        ASSERT_TRUE(back.has_value());
        // The Return form starts at the exact pose where the held gesture stops, so switching to
        // it shows no jump. It then ends at the default pose.
        EXPECT_EQ(back->front().pose, held.back().pose);
        EXPECT_EQ(back->back().pose, CharacterPose{});
        // Peedy's gestures end at the default pose by themselves, and no Return form exists for
        // him.
        EXPECT_EQ(peedy.gesture(name)->back().pose, CharacterPose{});
        EXPECT_FALSE(peedy.gesture(name + "Return").has_value());
    }
}

} // namespace
} // namespace brelvan::app
