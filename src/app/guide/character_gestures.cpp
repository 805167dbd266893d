/*
 * Holds the animation table as keyframed poses and offers three ways to get a gesture from it.
 * holdingGesture returns a table entry as it is, ending in its held pose; for a name ending in
 * "Return" it gives a glide from the base entry's last pose back to rest. roundTripGesture adds
 * that same glide to a table entry unless the entry already ends at rest. pointingGesture builds a
 * raised right arm that is held, then lowered.
 */
#include "app/guide/character_gestures.h"

#include <QHash>

namespace brelvan::app {

namespace {

// The length, in milliseconds, of the glide from a held pose back to rest.
constexpr int ReturnTime = 450;

// Builds a pose from member-to-value pairs and leaves every other field at its resting 0. If one
// member is named twice, the later value wins.
CharacterPose pose(std::initializer_list<std::pair<double CharacterPose::*, double>> parts) {
    CharacterPose result;
    for (const auto& [member, value] : parts) {
        result.*member = value;
    }
    return result;
}

using P = CharacterPose;

// Each gesture ends in the pose held while speaking.
const QHash<QString, Gesture>& gestures() {
    // The table is built once, on the first call, as a function-local static. Most entries start
    // from the rest pose at 0 ms, so they ease out of rest. "Show" is the exception: it starts in
    // a sparkling pose and eases to rest by 500 ms.
    static const QHash<QString, Gesture> Table{
        {"Greet",
         {{0, {}},
          {300, pose({{&P::rightArm, 150}, {&P::lean, 3}})},
          {550, pose({{&P::rightArm, 115}, {&P::lean, 3}})},
          {800, pose({{&P::rightArm, 150}, {&P::lean, 3}})},
          {1050, pose({{&P::rightArm, 115}, {&P::lean, 3}})},
          {1300, pose({{&P::rightArm, 140}, {&P::lean, 2}, {&P::glow, 0.3}})}}},
        {"Announce",
         {{0, {}},
          {400, pose({{&P::leftArm, 100}, {&P::rightArm, 120}, {&P::glow, 1}, {&P::bob, 4}})},
          {700, pose({{&P::leftArm, 110}, {&P::rightArm, 130}, {&P::glow, 1}, {&P::sparkle, 1}})},
          {1200,
           pose({{&P::leftArm, 100}, {&P::rightArm, 120}, {&P::glow, 0.8}, {&P::sparkle, 0.6}})}}},
        {"Congratulate",
         {{0, {}},
          {250, pose({{&P::bob, -3}, {&P::leftArm, 20}, {&P::rightArm, 20}})},
          {500, pose({{&P::bob, 14},
                      {&P::leftArm, 150},
                      {&P::rightArm, 150},
                      {&P::glow, 1},
                      {&P::sparkle, 1}})},
          {800, pose({{&P::leftArm, 140}, {&P::rightArm, 140}, {&P::glow, 1}, {&P::sparkle, 0.8}})},
          {1100, pose({{&P::bob, 10},
                       {&P::leftArm, 150},
                       {&P::rightArm, 150},
                       {&P::glow, 1},
                       {&P::sparkle, 1}})},
          {1400,
           pose({{&P::leftArm, 140}, {&P::rightArm, 140}, {&P::glow, 0.8}, {&P::sparkle, 0.6}})}}},
        {"Congratulate_2",
         {{0, {}},
          {400, pose({{&P::leftArm, 160}, {&P::glow, 1}, {&P::sparkle, 0.5}})},
          {800, pose({{&P::leftArm, 60},
                      {&P::rightArm, 60},
                      {&P::lean, 8},
                      {&P::glow, 1},
                      {&P::sparkle, 1}})},
          {1200, pose({{&P::leftArm, 160}, {&P::lean, -8}, {&P::glow, 1}, {&P::sparkle, 1}})},
          {1600,
           pose({{&P::leftArm, 120}, {&P::rightArm, 100}, {&P::glow, 0.8}, {&P::sparkle, 0.8}})}}},
        {"GetAttention",
         {{0, {}},
          {200, pose({{&P::bob, 10}, {&P::rightArm, 170}})},
          {400, pose({{&P::rightArm, 120}})},
          {600, pose({{&P::bob, 10}, {&P::rightArm, 170}, {&P::glow, 1}})},
          {800, pose({{&P::rightArm, 130}, {&P::glow, 0.5}})}}},
        {"Pleased",
         {{0, {}},
          {400, pose({{&P::headTilt, 10},
                      {&P::eyesClosed, 0.8},
                      {&P::lean, 4},
                      {&P::rightArm, 30},
                      {&P::leftArm, 10}})},
          {800, pose({{&P::headTilt, -4},
                      {&P::eyesClosed, 0.3},
                      {&P::lean, 4},
                      {&P::rightArm, 30},
                      {&P::bob, 3}})},
          {1100,
           pose({{&P::headTilt, 8}, {&P::eyesClosed, 0.6}, {&P::lean, 3}, {&P::rightArm, 25}})}}},
        {"Explain",
         {{0, {}},
          {500, pose({{&P::rightArm, 75}, {&P::lean, 6}, {&P::headTilt, -3}})},
          {900, pose({{&P::rightArm, 58}, {&P::lean, 5}})},
          {1300, pose({{&P::rightArm, 80}, {&P::lean, 6}, {&P::headTilt, -2}})}}},
        {"Read",
         {{0, {}},
          {300, pose({{&P::rightArm, 35}, {&P::leftArm, 25}, {&P::book, 0.4}})},
          {600, pose({{&P::rightArm, 35}, {&P::leftArm, 25}, {&P::book, 1}, {&P::headTilt, 12}})}}},
        {"Process",
         {{0, {}},
          {400, pose({{&P::eyesClosed, 1}, {&P::glow, 0.6}, {&P::leftArm, 70}})},
          {800, pose({{&P::eyesClosed, 1}, {&P::glow, 1}, {&P::sparkle, 0.6}, {&P::leftArm, 75}})},
          {1200,
           pose({{&P::eyesClosed, 1}, {&P::glow, 0.5}, {&P::sparkle, 0.9}, {&P::leftArm, 70}})},
          {1600, pose({{&P::eyesClosed, 1}, {&P::glow, 1}, {&P::sparkle, 1}, {&P::leftArm, 75}})}}},
        {"Idle2_1",
         {{0, {}},
          {500, pose({{&P::rightArm, 50}, {&P::headTilt, -5}})},
          {900, pose({{&P::rightArm, 45}, {&P::headTilt, -5}, {&P::eyesClosed, 1}})},
          {1100, pose({{&P::rightArm, 50}, {&P::headTilt, -5}})},
          {1500, pose({{&P::rightArm, 50}, {&P::headTilt, 3}})},
          {1900, {}}}},
        // Stepping out: a puff of stars as he appears.
        {"Show", {{0, pose({{&P::sparkle, 1}, {&P::glow, 1}, {&P::bob, 6}})}, {500, {}}}},
    };
    return Table;
}

} // namespace

std::optional<Gesture> holdingGesture(const QString& animation) {
    const auto& table = gestures();
    // An exact name in the table comes first, before any "Return" form is tried.
    if (const auto found = table.find(animation); found != table.end()) {
        return *found;
    }
    const QString returning = QStringLiteral("Return");
    if (animation.endsWith(returning)) {
        // Dropping the suffix turns "GreetReturn" into "Greet". The result is a glide over
        // ReturnTime from Greet's last pose (rightArm 140, lean 2, glow 0.3) to rest. A bare
        // "Return" becomes an empty name, which the table doesn't have, so it returns none.
        const auto base = table.find(animation.chopped(returning.size()));
        if (base != table.end()) {
            return Gesture{{0, base->back().pose}, {ReturnTime, {}}};
        }
    }
    return std::nullopt;
}

std::optional<Gesture> roundTripGesture(const QString& animation) {
    const auto& table = gestures();
    const auto found = table.find(animation);
    if (found == table.end()) {
        return std::nullopt;
    }
    Gesture gesture = *found;
    // A gesture that already ends at rest gets nothing added; "Idle2_1" and "Show" are like this.
    // "Greet" ends at 1300 ms, so it gains a rest keyframe at 1750.
    if (!(gesture.back().pose == CharacterPose{})) {
        gesture.push_back({gesture.back().at + ReturnTime, {}});
    }
    return gesture;
}

Gesture pointingGesture(double angle) {
    const CharacterPose point = pose({{&P::rightArm, angle}, {&P::lean, 4}, {&P::glow, 0.4}});
    // The arm rises over 400 ms, is held until 1300 and is back at rest by 1700.
    return {{0, {}}, {400, point}, {1300, point}, {1700, {}}};
}

} // namespace brelvan::app
