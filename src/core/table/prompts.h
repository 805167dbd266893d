#pragma once

#include <string>

namespace brelvan::table {

// What the table says and asks, and how it waits. Every wait (a pause between cards, the
// guide speaking) returns when it is over, with the window still answering meanwhile.
class Prompts {
public:
    virtual ~Prompts() = default;

    // `text` may hold alternatives separated by "|".
    virtual void showMessage(const std::string& text, const std::string& animation,
                             bool pointAtBet) = 0;
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;
    // A one-time notice, numbered so that the player can turn it off.
    virtual void showNotice(const std::string& text, int number) = 0;
    virtual void placeGuideBesideTable() = 0;

    virtual void pause(int milliseconds) = 0;
    virtual void waitForWizard() = 0;
    virtual bool guideBusy() const = 0;
    virtual bool tourRunning() const = 0;
};

} // namespace brelvan::table
