#pragma once

#include "app/guide/character_design.h"
#include "app/guide/speech_synthesis.h"

#include <QString>

#include <memory>
#include <optional>

namespace brelvan::app {

// A character the program can draw and voice.
struct Catalogued {
    std::unique_ptr<CharacterDesign> design;
    SpeakingVoice voice;
};

// The character of a file name ("merlin", "peedy", "robby", "genie"; any letter case), or
// none.
std::optional<Catalogued> catalogued(const QString& file);

} // namespace brelvan::app
