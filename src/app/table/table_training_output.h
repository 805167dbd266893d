#pragma once

#include "app/presentation/status_window.h"
#include "app/presentation/table_window_view.h"
#include "app/sound/sound_system.h"
#include "core/training/strategy_lookup.h"
#include "core/training/training_output.h"

namespace brelvan::app {

// The play checker's advice through the guide, its mistakes on the status window's Training
// line and through the error sound.
class TableTrainingOutput : public training::TrainingOutput {
public:
    TableTrainingOutput(TableWindowView& view, StatusWindow& status, SoundSystem& sound)
        : view_(view)
        , status_(status)
        , sound_(sound) {}

    void ShowMessage(const std::string& text) override { view_.ShowMessage(text, {}, true); }
    void SetErrorLabel(const std::string& play) override {
        status_.SetErrorLabel(QString::fromStdString(training::trainingLineWord(play)));
    }
    void playErrorSound() override { sound_.effects().play("\\err.wav"); }

private:
    TableWindowView& view_;
    StatusWindow& status_;
    SoundSystem& sound_;
};

} // namespace brelvan::app
