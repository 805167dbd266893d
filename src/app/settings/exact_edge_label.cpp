/*
 * Shows the player's expected result under the current rules as one line of text, with supporting
 * notes in its tooltip, worked out in the background. recompute discards the previous figures,
 * turns the settings into analysis rules and rounds their payouts for a table-minimum bet. It then
 * starts one analysis at the bet with simulated rounds and, only when the rounded payouts differ
 * from the usual ones, a second at usual payouts with no rounds. Each analysis's callback stores
 * its result and calls arrived, which shows the line once every wanted result is in. lineFor is
 * static and builds the text from a Figures alone.
 */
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

// The figure with basic strategy, with what the simulation measured of the rules left out.
double withLeftOut(const analysis::Analysis& result, const analysis::Analysis& measured) {
    // The simulated effect is taken from the second argument, not the first, so that lineFor can
    // add the effect measured at the bet to the 3:2 figure, whose analysis is started with no
    // rounds; without a left-out part the basic figure stands alone.
    return result.evBasicPercent + (measured.leftOut ? measured.leftOut->effectPercent : 0.0);
}

} // namespace

ExactEdgeLabel::ExactEdgeLabel(QWidget* parent)
    : QLabel(parent)
    , atBet_(new BackgroundAnalysis(
          [this](const std::optional<analysis::Analysis>& result) {
              // The result, present or not, replaces the stored one; the line is shown only when
              // arrived finds every wanted figure.
              figures_.atBet = result;
              arrived();
          },
          this))
    , atUsualPay_(new BackgroundAnalysis(
          [this](const std::optional<analysis::Analysis>& result) {
              // Same as the callback above, for the analysis at usual payouts.
              figures_.atUsualPay = result;
              arrived();
          },
          this)) {
    setObjectName(QStringLiteral("lblExactEdge"));
    setWordWrap(true);
}

ExactEdgeLabel::~ExactEdgeLabel() = default;

void ExactEdgeLabel::recompute(const settings::Settings& rules) {
    // Old results are dropped first, so arrived can never show a figure from earlier rules; decks
    // and bet are recorded now because lineFor and the tooltip print them.
    figures_ = Figures{std::nullopt, std::nullopt, rules.options.decks, rules.options.tableMin};
    setText(QStringLiteral("Exact: working out..."));
    setToolTip({});
    std::optional<analysis::Rules> usual;
    std::optional<analysis::Rules> atBet;
    try {
        usual = analysis::rulesFromSettings(rules);
        atBet = usual;
        // Rounding is applied to a copy, so usual keeps the unrounded payouts for the 3:2
        // analysis.
        analysis::roundPayoutsForBet(*atBet, rules.options.tableMin);
    } catch (const std::invalid_argument&) {
        // Rules that cannot be analysed stop both analyses so no late result overwrites this
        // state; show then finds no figure at the bet and prints "not available".
        atBet_->stop();
        atUsualPay_->stop();
        show();
        return;
    }
    atBet_->start(*atBet, EstimateRounds);
    // A second analysis is wanted only when rounding to whole dollars changed the payouts; arrived
    // reads this flag to decide whether to wait for it.
    usualPayWanted_ = !analysis::paysAsUsual(*atBet);
    if (usualPayWanted_) {
        // The rules left out of the exact figures are measured once, at the bet.
        atUsualPay_->start(*usual, 0);
    } else {
        // Stopping keeps an earlier 3:2 result from arriving, so atUsualPay stays empty and
        // lineFor leaves the 3:2 part out.
        atUsualPay_->stop();
    }
}

bool ExactEdgeLabel::working() const {
    return atBet_->running() || atUsualPay_->running();
}

void ExactEdgeLabel::arrived() {
    // With a 3:2 figure wanted, the first arrival of the at-bet result alone shows nothing; the
    // second arrival, of either analysis, shows both.
    if (figures_.atBet && (!usualPayWanted_ || figures_.atUsualPay)) {
        show();
    }
}

QString ExactEdgeLabel::lineFor(const Figures& figures) {
    if (!figures.atBet) {
        return QStringLiteral("Exact: not available for these rules");
    }
    const analysis::Analysis& atBet = *figures.atBet;
    // Both arguments are the at-bet analysis, since the simulated effect of left-out rules belongs
    // to it.
    QString line = QStringLiteral("Exact: ") + percent(withLeftOut(atBet, atBet));
    if (atBet.leftOut) {
        line += QStringLiteral(" (part simulated)");
    }
    // The blackjack payout printed is the whole-dollar amount the table pays for this bet, not the
    // 3:2 amount.
    const analysis::WholePayouts paid = analysis::wholePayoutsForBet(figures.bet);
    line += QStringLiteral(" with basic strategy (%1 Decks) at a $%2 bet, blackjack paid $%3")
                .arg(figures.decks)
                .arg(figures.bet)
                .arg(paid.blackjackWins);
    // Present only when recompute wanted a 3:2 analysis and it arrived.
    if (figures.atUsualPay) {
        line += QStringLiteral("; ") + percent(withLeftOut(*figures.atUsualPay, atBet)) +
                QStringLiteral(" at 3:2");
    }
    return line;
}

// Sets the line and rebuilds the tooltip from the same figures, then emits figureShown once both
// are in place.
void ExactEdgeLabel::show() {
    setText(lineFor(figures_));
    QStringList notes;
    if (figures_.atBet) {
        const analysis::Analysis& result = *figures_.atBet;
        notes << QStringLiteral("For a bet of the table minimum, $%1, paid in whole dollars as "
                                "this table pays.")
                     .arg(figures_.bet);
        if (figures_.atUsualPay) {
            notes << QStringLiteral("At 3:2 a blackjack wins half as much again as the bet, and "
                                    "a surrender keeps exactly half of it.");
        }
        notes << QStringLiteral("Playing every hand for its exact cards: ") +
                     percent(result.evCompositionPercent);
        for (const std::string& note : result.notes) {
            notes << QString::fromStdString(note);
        }
        if (result.leftOut) {
            notes << QStringLiteral("Rules left out of the exact figure add %1 (± %2), "
                                    "measured over %3 rounds.")
                         .arg(percent(result.leftOut->effectPercent))
                         .arg(QString::number(result.leftOut->standardErrorPercent, 'f', 2))
                         .arg(result.leftOut->rounds);
        }
    }
    // One note per line of the tooltip; with no figure at the bet the tooltip is empty.
    setToolTip(notes.join(QLatin1Char('\n')));
    emit figureShown();
}

} // namespace brelvan::app
