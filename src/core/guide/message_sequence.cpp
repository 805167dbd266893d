#include "core/guide/message_sequence.h"

#include "core/guide/character.h"

namespace brelvan::guide {

namespace {

constexpr int Merlin = 1;

} // namespace

void QueueMessage(Character& character, const Message& message, int agentChar,
                  const ScreenRect& table) {
    const ScreenPoint place = besideTable(table, character.width(), character.height());
    character.setLeft(place.x);
    character.setTop(place.y);
    character.Show();
    if (!message.animation.empty()) {
        character.Play(message.animation);
    }
    if (message.gesture) {
        const ScreenPoint spot = bettingSpot(table);
        character.GestureAt(spot.x, spot.y);
    }
    character.Speak(message.text);
    if (!message.animation.empty()) {
        character.Play(agentChar == Merlin ? message.animation + "Return" : message.animation);
    }
    character.Hide();
}

} // namespace brelvan::guide
