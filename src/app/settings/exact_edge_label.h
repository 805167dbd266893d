#pragma once

#include "core/analysis/analyser.h"
#include "core/settings/settings.h"

#include <QLabel>

#include <optional>

namespace brelvan::app {

class BackgroundAnalysis;

// The player's exact expected result under the rules shown, beside the house rules' estimate.
// The figure is for a bet of the table minimum, paid in whole dollars as the table pays it;
// when that is not 3 to 2, the figure at 3 to 2 follows, so that the line says why it differs
// from the estimate. Each change starts new analyses on worker threads and stops those before;
// the window never waits for them, and says "working out..." until the figures arrive.
class ExactEdgeLabel : public QLabel {
    Q_OBJECT
public:
    explicit ExactEdgeLabel(QWidget* parent = nullptr);
    ~ExactEdgeLabel() override;

    void recompute(const settings::Settings& rules);
    // True while an analysis runs.
    bool working() const;

    // What the line says of the analyses. Without one at the bet, the rules could not be
    // analysed; without one at 3 to 2, the bet is paid 3 to 2.
    struct Figures {
        std::optional<analysis::Analysis> atBet;
        std::optional<analysis::Analysis> atUsualPay;
        int decks = 0;
        int bet = 0;
    };
    static QString lineFor(const Figures& figures);

signals:
    void figureShown();

private:
    void arrived();
    void show();

    Figures figures_;
    bool usualPayWanted_ = false;
    BackgroundAnalysis* atBet_;
    BackgroundAnalysis* atUsualPay_;
};

} // namespace brelvan::app
