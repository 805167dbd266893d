#include "app/settings/exact_edge_label.h"

#include "app/settings/background_analysis.h"
#include "core/analysis/settings_rules.h"

#include <stdexcept>

namespace brelvan::app {

namespace {

// Enough rounds to measure a rule the exact figures leave out to about a tenth of a percent,
// in well under a second.
constexpr long EstimateRounds = 200'000;

QString percent(double value) {
    return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 2) +
           QStringLiteral("%");
}

} // namespace

ExactEdgeLabel::ExactEdgeLabel(QWidget* parent)
    : QLabel(parent)
    , analysis_(new BackgroundAnalysis(
          [this](const std::optional<analysis::Analysis>& result) { show(result, decks_); },
          this)) {
    setObjectName(QStringLiteral("lblExactEdge"));
}

ExactEdgeLabel::~ExactEdgeLabel() = default;

void ExactEdgeLabel::recompute(const settings::RulesAndOptions& rules) {
    decks_ = rules.NumDecks;
    bet_ = rules.TableMin;
    setText(QStringLiteral("Exact: working out..."));
    setToolTip({});
    std::optional<analysis::Rules> analysed;
    try {
        analysed = analysis::rulesFromSettings(rules);
        analysis::roundPayoutsForBet(*analysed, rules.TableMin);
    } catch (const std::invalid_argument&) {
        analysis_->stop();
        show(std::nullopt, decks_);
        return;
    }
    analysis_->start(*analysed, EstimateRounds);
}

bool ExactEdgeLabel::working() const {
    return analysis_->running();
}

QString ExactEdgeLabel::lineFor(const std::optional<analysis::Analysis>& result, int decks) {
    if (!result) {
        return QStringLiteral("Exact: not available for these rules");
    }
    double figure = result->evBasicPercent;
    QString line = QStringLiteral("Exact: ") + percent(figure);
    if (result->leftOut) {
        figure += result->leftOut->effectPercent;
        line = QStringLiteral("Exact: ") + percent(figure) + QStringLiteral(" (part simulated)");
    }
    return line + QStringLiteral(" with basic strategy (%1 Decks)").arg(decks);
}

void ExactEdgeLabel::show(const std::optional<analysis::Analysis>& result, int decks) {
    setText(lineFor(result, decks));
    QStringList notes;
    if (result) {
        notes << QStringLiteral("For a bet of the table minimum, $%1, paid in whole dollars as "
                                "this table pays.")
                     .arg(bet_);
        notes << QStringLiteral("Playing every hand for its exact cards: ") +
                     percent(result->evCompositionPercent);
        for (const std::string& note : result->notes) {
            notes << QString::fromStdString(note);
        }
        if (result->leftOut) {
            notes << QStringLiteral("Rules left out of the exact figure add %1 (± %2), "
                                    "measured over %3 rounds.")
                         .arg(percent(result->leftOut->effectPercent))
                         .arg(QString::number(result->leftOut->standardErrorPercent, 'f', 2))
                         .arg(result->leftOut->rounds);
        }
    }
    setToolTip(notes.join(QLatin1Char('\n')));
    emit figureShown();
}

} // namespace brelvan::app
