#pragma once

#include "guide/guide.h"
#include "presentation/status_window.h"
#include "sound/sound_system.h"
#include "training/strategy_lookup.h"
#include "training/training_output.h"

namespace brelvan::app {

// The play checker's advice through the guide, its mistakes on the status window's Training
// line and through the error sound.
class TableTrainingOutput : public training::TrainingOutput {
public:
    TableTrainingOutput(Guide& guide, StatusWindow& status, SoundSystem& sound)
        : guide_(guide)
        , status_(status)
        , sound_(sound) {}

    void ShowMessage(const std::string& text) override {
        guide_.ShowMessage(QString::fromStdString(text), QString(), true);
    }
    void SetErrorLabel(const std::string& play) override {
        status_.SetErrorLabel(QString::fromStdString(training::trainingLineWord(play)));
    }
    void playErrorSound() override { sound_.effects().play("\\err.wav"); }

private:
    Guide& guide_;
    StatusWindow& status_;
    SoundSystem& sound_;
};

} // namespace brelvan::app
