#pragma once

#include "core/guide/tours.h"

#include <vector>

namespace brelvan::guide {

class Character;

// What a tour asks of the table window.
class TourHost {
public:
    virtual ~TourHost() = default;
    virtual ScreenRect table() const = 0;
    // Returns once the character has hidden itself (its queue ended or the player sent it away).
    virtual void waitForCharacter() = 0;
    virtual void newGame() = 0;
    virtual void openWindow(TourWindow window) = 0;
    // Returns when the player has closed the file chooser.
    virtual void chooseStrategyFile() = 0;
    virtual void closeWindow(TourWindow window) = 0;
};

// Queues the tour's requests on the character, doing the table's part at each step.
void RunTour(Character& character, const std::vector<TourStep>& steps, TourHost& host);

} // namespace brelvan::guide
