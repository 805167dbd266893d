#pragma once

#include "core/settings/settings.h"
#include "core/training/training_output.h"

#include <string>
#include <vector>

namespace brelvan::test {

// Keeps what the play checker told the player.
class RecordingTrainingOutput : public training::TrainingOutput {
public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void setErrorLabel(const std::string& play) override { labels.push_back(play); }
    void mistakeLogged() override { ++mistakes; }

    std::vector<std::string> messages;
    std::vector<std::string> labels;
    int mistakes = 0;
};

// The house rules the training tests start from: double on anything, also after splits and on
// soft hands, no surrender, pairs by rank; a strategy file in use.
inline settings::Settings trainingRules() {
    settings::Settings rules;
    rules.selections.strategyFile = "/data/Data/Test.KVS";
    rules.houseRules.doubleAfterSplit = true;
    rules.houseRules.doubleSoft = true;
    rules.houseRules.maxSplits = 3;
    rules.houseRules.resplitAces = true;
    rules.houseRules.drawToSplitAces = true;
    return rules;
}

} // namespace brelvan::test
