#include "core/guide/message_sequence.h"

#include "core/guide/character.h"

namespace brelvan::guide {

namespace {

constexpr int Merlin = 1;

} // namespace

void queueMessage(Character& character, const Message& message, int agentChar,
                  const ScreenRect& table) {
    const ScreenPoint place = besideTable(table, character.width(), character.height());
    character.setLeft(place.x);
    character.setTop(place.y);
    character.show();
    if (!message.animation.empty()) {
        character.play(message.animation);
    }
    if (message.gesture) {
        const ScreenPoint spot = bettingSpot(table);
        character.gestureAt(spot.x, spot.y);
    }
    character.speak(message.text);
    if (!message.animation.empty()) {
        character.play(agentChar == Merlin ? message.animation + "Return" : message.animation);
    }
    character.hide();
}

} // namespace brelvan::guide
