/*
 * Turns keyframed poses into a pose at any moment. mix blends each field of two poses in a
 * straight line, and poseAt finds the two keyframes around a time and eases between them. A design
 * that doesn't override gesture() takes the round-trip form, so its gestures end at rest.
 */
#include "app/guide/character_design.h"

#include "app/guide/character_gestures.h"

#include <algorithm>
#include <cmath>

namespace brelvan::app {

namespace {

double lerp(double from, double to, double amount) {
    return from + (to - from) * amount;
}

// This is a smoothstep curve: it starts and ends flat and passes through 0.5 at 0.5. For example,
// 0.25 becomes 0.15625.
double easeInOut(double t) {
    return t * t * (3 - 2 * t);
}

} // namespace

CharacterPose mix(const CharacterPose& from, const CharacterPose& to, double amount) {
    return {lerp(from.bob, to.bob, amount),
            lerp(from.lean, to.lean, amount),
            lerp(from.leftArm, to.leftArm, amount),
            lerp(from.rightArm, to.rightArm, amount),
            lerp(from.headTilt, to.headTilt, amount),
            lerp(from.glow, to.glow, amount),
            lerp(from.sparkle, to.sparkle, amount),
            lerp(from.book, to.book, amount),
            lerp(from.eyesClosed, to.eyesClosed, amount),
            lerp(from.mouth, to.mouth, amount)};
}

int lengthOf(const Gesture& gesture) {
    // This assumes keyframes are stored in time order, so the last one marks the end.
    return gesture.empty() ? 0 : gesture.back().at;
}

CharacterPose poseAt(const Gesture& gesture, int elapsed) {
    if (gesture.empty()) {
        return {};
    }
    // At or before the first keyframe, the first pose is held.
    if (elapsed <= gesture.front().at) {
        return gesture.front().pose;
    }
    for (std::size_t i = 1; i < gesture.size(); ++i) {
        const Keyframe& before = gesture[i - 1];
        const Keyframe& after = gesture[i];
        if (elapsed < after.at) {
            // max keeps two keyframes at the same time from dividing by zero. The span is a
            // double, so the fraction isn't cut off by integer division. For example, with
            // keyframes at 300 and 550 and elapsed 425, the fraction is 0.5 and the eased value is
            // 0.5, halfway.
            const double span = std::max(1, after.at - before.at);
            return mix(before.pose, after.pose, easeInOut((elapsed - before.at) / span));
        }
    }
    // At or past the last keyframe, the last pose is held.
    return gesture.back().pose;
}

std::optional<Gesture> CharacterDesign::gesture(const QString& animation) const {
    return roundTripGesture(animation);
}

Gesture CharacterDesign::pointing(double angle) const {
    return pointingGesture(angle);
}

} // namespace brelvan::app
