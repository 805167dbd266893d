/*
 * Checks Merlin's design on its own by drawing poses onto transparent images. Each animation name
 * the program uses must exist, change the figure at some point, and have a Return form whose final
 * frame looks exactly like rest. Unknown names are refused, and the resting figure covers between
 * a sixth and two thirds of its window.
 */
#include "app/guide/merlin_design.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

// Draws onto a transparent image of the design's size, so untouched pixels keep an alpha of zero.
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

TEST(MerlinDesignTest, EveryAnimationTheProgramUsesIsAVisibleGesture) {
    const MerlinDesign merlin;
    const QImage resting = render(merlin, {});
    for (const QString name : ProgramAnimations) {
        SCOPED_TRACE(name.toStdString());
        const auto gesture = merlin.gesture(name);
        ASSERT_TRUE(gesture.has_value());
        ASSERT_GT(lengthOf(*gesture), 0);
        // Somewhere along it the figure looks different from standing still.
        bool changes = false;
        // Samples at 0, 100, 200 and so on, up to the length inclusive, and stops at the first
        // frame that differs from rest.
        for (int at = 0; at <= lengthOf(*gesture) && !changes; at += 100) {
            changes = render(merlin, poseAt(*gesture, at)) != resting;
        }
        EXPECT_TRUE(changes);
        const auto back = merlin.gesture(name + "Return");
        ASSERT_TRUE(back.has_value());
        // The Return form is judged by its final image compared pixel for pixel with rest, not by
        // its pose value.
        EXPECT_EQ(render(merlin, poseAt(*back, lengthOf(*back))), resting)
            << "the Return form ends at rest";
    }
}

TEST(MerlinDesignTest, UnknownNamesHaveNoGesture) {
    const MerlinDesign merlin;
    // Lookup is case-sensitive, and neither a bare "Return" nor the Return form of an unknown name
    // exists.
    for (const char* name : {"", "Juggle", "Return", "greet", "JuggleReturn"}) {
        EXPECT_FALSE(merlin.gesture(name).has_value()) << name;
    }
}

TEST(MerlinDesignTest, TheFigureFillsPartOfItsWindowOnly) {
    const MerlinDesign merlin;
    const QImage image = render(merlin, {});
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            opaque += qAlpha(image.pixel(x, y)) > 0;
        }
    }
    const int all = image.width() * image.height();
    EXPECT_GT(opaque, all / 6);
    EXPECT_LT(opaque, all * 2 / 3) << "the window around the figure stays see-through";
}

} // namespace
} // namespace brelvan::app
