#include "core/guide/tour_run.h"

#include "core/guide/character.h"

#include <algorithm>

namespace brelvan::guide {

void runTour(Character& character, const std::vector<TourStep>& steps, TourHost& host) {
    using Kind = TourStep::Kind;
    // Pointing is measured from where the character was last sent.
    ScreenPoint last;
    std::vector<TourWindow> open;
    for (const TourStep& step : steps) {
        switch (step.kind) {
        case Kind::Place:
            last = tourPoint(step.point, host.table(), character.width(), character.height());
            character.setLeft(last.x);
            character.setTop(last.y);
            break;
        case Kind::Show:
            character.show();
            break;
        case Kind::Play:
            character.play(step.text);
            break;
        case Kind::Speak:
            character.speak(step.text);
            break;
        case Kind::MoveTo:
            last = tourPoint(step.point, host.table(), character.width(), character.height());
            character.moveTo(last.x, last.y);
            break;
        case Kind::PointBy:
            character.gestureAt(last.x + step.offset, last.y);
            break;
        case Kind::Wait:
            character.hide();
            if (host.waitForCharacter() == WaitEnd::SentAway) {
                for (const TourWindow window : open) {
                    host.closeWindow(window);
                }
                return;
            }
            break;
        case Kind::NewGame:
            host.newGame();
            break;
        case Kind::OpenWindow:
            host.openWindow(step.window);
            open.push_back(step.window);
            break;
        case Kind::ChooseFile:
            host.chooseStrategyFile();
            break;
        case Kind::CloseWindow:
            host.closeWindow(step.window);
            open.erase(std::remove(open.begin(), open.end(), step.window), open.end());
            break;
        case Kind::Hide:
            character.hide();
            break;
        }
    }
}

} // namespace brelvan::guide
