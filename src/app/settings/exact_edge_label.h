#pragma once

#include "core/settings/rules_and_options.h"

#include <QLabel>

#include <optional>

namespace brelvan::analysis {
struct Analysis;
}

namespace brelvan::app {

class BackgroundAnalysis;

// The player's exact expected result under the rules shown, beside the house rules' estimate.
// Each change starts a new analysis on a worker thread and stops the one before; the window
// never waits for it, and says "working out..." until the figure arrives.
class ExactEdgeLabel : public QLabel {
    Q_OBJECT
public:
    explicit ExactEdgeLabel(QWidget* parent = nullptr);
    ~ExactEdgeLabel() override;

    void recompute(const settings::RulesAndOptions& rules);
    // True while an analysis runs.
    bool working() const;

    // The line for a finished analysis; without one, the rules could not be analysed.
    static QString lineFor(const std::optional<analysis::Analysis>& result, int decks);

signals:
    void figureShown();

private:
    void show(const std::optional<analysis::Analysis>& result, int decks);

    int decks_ = 0;
    int bet_ = 0;
    BackgroundAnalysis* analysis_;
};

} // namespace brelvan::app
