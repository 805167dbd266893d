#pragma once

#include "app/guide/character_design.h"

namespace brelvan::app {

// Merlin: a wizard in a starry blue robe and tall hat, with a white beard and a glowing staff.
// He holds each gesture while he speaks and has a "Return" form to come back to rest.
class MerlinDesign : public CharacterDesign {
public:
    QString name() const override { return QStringLiteral("Merlin"); }
    std::optional<Gesture> gesture(const QString& animation) const override;
    void draw(QPainter& painter, const CharacterPose& pose, int time) const override;
};

// Peedy: a cheerful scarlet parrot with blue and yellow wings and a big hooked beak.
class PeedyDesign : public CharacterDesign {
public:
    QString name() const override { return QStringLiteral("Peedy"); }
    void draw(QPainter& painter, const CharacterPose& pose, int time) const override;
};

// Robby: a friendly silver robot on treads, with a visor for eyes and an antenna light.
class RobbyDesign : public CharacterDesign {
public:
    QString name() const override { return QStringLiteral("Robby"); }
    void draw(QPainter& painter, const CharacterPose& pose, int time) const override;
};

// The Genie: a blue genie with a topknot, floating on a trail of smoke from his golden lamp.
class GenieDesign : public CharacterDesign {
public:
    QString name() const override { return QStringLiteral("Genie"); }
    void draw(QPainter& painter, const CharacterPose& pose, int time) const override;
};

} // namespace brelvan::app
