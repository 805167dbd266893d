#pragma once

#include "app/guide/character_design.h"

namespace brelvan::app {

// Peedy: a cheerful scarlet parrot with blue and yellow wings and a big hooked beak.
class PeedyDesign : public CharacterDesign {
public:
    QString name() const override { return QStringLiteral("Peedy"); }
    QSize size() const override { return {128, 128}; }
    std::optional<Gesture> gesture(const QString& animation) const override;
    Gesture pointing(double angle) const override;
    void draw(QPainter& painter, const CharacterPose& pose, int time) const override;
};

} // namespace brelvan::app
