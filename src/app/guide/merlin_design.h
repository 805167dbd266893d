#pragma once

#include "app/guide/character_design.h"

namespace brelvan::app {

// Merlin: a wizard in a starry blue robe and tall hat, with a white beard and a glowing staff.
class MerlinDesign : public CharacterDesign {
public:
    QString name() const override { return QStringLiteral("Merlin"); }
    QSize size() const override { return {128, 128}; }
    std::optional<Gesture> gesture(const QString& animation) const override;
    Gesture pointing(double angle) const override;
    void draw(QPainter& painter, const CharacterPose& pose, int time) const override;
};

} // namespace brelvan::app
