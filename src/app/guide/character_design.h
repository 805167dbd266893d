#pragma once

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace brelvan::app {

// Where the figure's parts are at one moment. Angles in degrees; arms hang at 0 and rise
// outwards as the angle grows.
struct CharacterPose {
    double bob = 0;  // pixels up
    double lean = 0; // degrees, positive to the table
    double leftArm = 0;
    double rightArm = 0;
    double headTilt = 0;   // degrees, positive nods down
    double glow = 0;       // 0..1: the light it carries (staff, lamp, antenna)
    double sparkle = 0;    // 0..1: stars around the figure
    double book = 0;       // 0..1: an open book in the hands
    double eyesClosed = 0; // 0..1
    double mouth = 0;      // 0..1: how far the mouth opens

    bool operator==(const CharacterPose&) const = default;
};

CharacterPose mix(const CharacterPose& from, const CharacterPose& to, double amount);

// A gesture: poses at moments from its start, in milliseconds, eased in between.
struct Keyframe {
    int at = 0;
    CharacterPose pose;
};
using Gesture = std::vector<Keyframe>;

int lengthOf(const Gesture& gesture);
CharacterPose poseAt(const Gesture& gesture, int elapsed);

// One character's look and gestures.
class CharacterDesign {
public:
    virtual ~CharacterDesign() = default;
    virtual QString name() const = 0;
    virtual QSize size() const { return {128, 128}; }
    // The gesture of an animation name; none for a name the character lacks. Unless a
    // character says otherwise, each gesture comes back to rest by itself.
    virtual std::optional<Gesture> gesture(const QString& animation) const;
    // Pointing the right arm `angle` degrees up from hanging down, and back.
    virtual Gesture pointing(double angle) const;
    // `time` runs on while the figure moves, for what flickers and twinkles.
    virtual void draw(QPainter& painter, const CharacterPose& pose, int time) const = 0;
};

} // namespace brelvan::app
