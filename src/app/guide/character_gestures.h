#pragma once

#include "app/guide/character_design.h"

#include <QString>

#include <optional>

namespace brelvan::app {

// The animations the program asks for, as movements of a figure. A character that speaks
// in the gesture's pose and has "Return" forms (Merlin) holds the pose at the end; the others
// come back to rest within the gesture and play it again after speaking.
std::optional<Gesture> holdingGesture(const QString& animation);
std::optional<Gesture> roundTripGesture(const QString& animation);

// Pointing the right arm at `angle` degrees from hanging down, and back.
Gesture pointingGesture(double angle);

} // namespace brelvan::app
