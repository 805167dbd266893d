#pragma once

#include "core/guide/tours.h"

#include <vector>

namespace brelvan::guide {

class Character;

// How the character came to hide at the end of a wait.
enum class WaitEnd {
    Finished, // it said everything it was given
    SentAway, // the player sent it away: Esc, or its own Hide command
};

// What a tour asks of the table window.
class TourHost {
public:
    virtual ~TourHost() = default;
    virtual ScreenRect table() const = 0;
    // Returns once the character has hidden itself.
    virtual WaitEnd waitForCharacter() = 0;
    virtual void newGame() = 0;
    virtual void openWindow(TourWindow window) = 0;
    // Returns when the player has closed the file chooser.
    virtual void chooseStrategyFile() = 0;
    virtual void closeWindow(TourWindow window) = 0;
};

// Queues the tour's requests on the character, doing the table's part at each step. The
// character tells the player how to cancel: sending it away ends the tour there, and the
// windows the tour opened close, as they would at its end.
void runTour(Character& character, const std::vector<TourStep>& steps, TourHost& host);

} // namespace brelvan::guide
