#pragma once

#include "app/guide/character_design.h"

namespace brelvan::app {

// The Genie: a blue genie with a topknot, floating on a trail of smoke from his golden lamp.
class GenieDesign : public CharacterDesign {
public:
    QString name() const override { return QStringLiteral("Genie"); }
    QSize size() const override { return {128, 128}; }
    std::optional<Gesture> gesture(const QString& animation) const override;
    Gesture pointing(double angle) const override;
    void draw(QPainter& painter, const CharacterPose& pose, int time) const override;
};

} // namespace brelvan::app
