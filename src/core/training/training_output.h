#pragma once

#include <string>

namespace brelvan::training {

// How the play checker reaches the player.
class TrainingOutput {
public:
    virtual ~TrainingOutput() = default;
    // Advice, spoken by the guide pointing at the betting spot.
    virtual void showMessage(const std::string& text) = 0;
    // The Training line shows the right play in red for a second.
    virtual void setErrorLabel(const std::string& play) = 0;
    // A wrong play was written to the error log; the table's sounds answer it with the error
    // effect.
    virtual void mistakeLogged() = 0;
};

} // namespace brelvan::training
