#pragma once

#include "core/guide/placement.h"

#include <string>
#include <string_view>
#include <vector>

namespace brelvan::guide {

enum class Tour { GettingStarted, BasicStrategy, CardCounting };

// Where a tour sends the character, worked out from the table window and the character.
enum class TourPoint {
    Start,   // right edge on the table's centre line, centred vertically
    Menu,    // beside the File menu
    Rack,    // bottom centre
    Spot,    // left of the betting spot
    Buttons, // bottom centre, a little left
};

ScreenPoint tourPoint(TourPoint point, const ScreenRect& table, int characterWidth,
                      int characterHeight);

// The windows a tour opens while the character talks about them.
enum class TourWindow { Strategy, CountingSystems };

struct TourStep {
    enum class Kind {
        Place, // set the character's position directly at `point`
        Show,
        Play,        // `text` is the animation
        Speak,       // `text` is the sentence
        MoveTo,      // travel to `point`
        PointBy,     // gesture `offset` pixels right (negative: left) of the last point
        Wait,        // hide, and go on once the character has gone
        NewGame,     // start a new game
        OpenWindow,  // open `window` without waiting for it
        ChooseFile,  // press the strategy window's Open button and wait for the file chooser
        CloseWindow, // close `window` if it is still open
        Hide,
    };

    Kind kind = Kind::Show;
    std::string text;
    TourPoint point = TourPoint::Start;
    int offset = 0;
    TourWindow window = TourWindow::Strategy;

    bool operator==(const TourStep&) const = default;
};

// The whole tour from the character's first appearance to its last Hide. `title` is the
// program's title; `agentChar` the chosen character (Merlin and Peedy have a celebration of
// their own in Getting Started).
std::vector<TourStep> tourSteps(Tour tour, std::string_view title, int agentChar);

// The name a tour's faults are reported under.
std::string_view tourFaultTag(Tour tour);

} // namespace brelvan::guide
