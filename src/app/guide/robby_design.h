#pragma once

#include "app/guide/character_design.h"

namespace brelvan::app {

// Robby: a friendly silver robot on treads, with a visor for eyes and an antenna light.
class RobbyDesign : public CharacterDesign {
public:
    QString name() const override { return QStringLiteral("Robby"); }
    QSize size() const override { return {128, 128}; }
    std::optional<Gesture> gesture(const QString& animation) const override;
    Gesture pointing(double angle) const override;
    void draw(QPainter& painter, const CharacterPose& pose, int time) const override;
};

} // namespace brelvan::app
