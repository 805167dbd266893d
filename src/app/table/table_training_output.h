#pragma once

#include "app/presentation/status_window.h"
#include "app/presentation/table_window_view.h"
#include "core/table/round_events.h"
#include "core/training/strategy_lookup.h"
#include "core/training/training_output.h"

namespace brelvan::app {

// The play checker's advice through the guide, its mistakes on the status window's Training
// line and, as a round event, to the table's sounds.
class TableTrainingOutput : public training::TrainingOutput {
public:
    TableTrainingOutput(TableWindowView& view, StatusWindow& status, table::RoundEvents& events)
        : view_(view)
        , status_(status)
        , events_(events) {}

    void showMessage(const std::string& text) override { view_.showMessage(text, {}, true); }
    void setErrorLabel(const std::string& play) override {
        status_.setErrorLabel(QString::fromStdString(training::trainingLineWord(play)));
    }
    void mistakeLogged() override { events_.publish(table::event::MistakeLogged{}); }

private:
    TableWindowView& view_;
    StatusWindow& status_;
    table::RoundEvents& events_;
};

} // namespace brelvan::app
