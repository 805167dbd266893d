// Insurance against a dealer blackjack: paid 2 to 1, or lost.

#include "core/table/table_engine.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

namespace brelvan::table {

void TableEngine::settleInsurance(bool fromDealerPlay) {
    guarded(fault_tag::SettleInsurance, [&] {
        insuranceSettled_ = true;
        if (dealerBlackjack_) {
            if (fromDealerPlay) {
                prompts_.showMessage("Dealer has BlackJack.", "", false);
            }
            payInsurance();
            prompts_.pause(options_.drawPause);
            prompts_.pause(options_.drawPause);
            turnHoleCardUp();
            prompts_.pause(options_.drawPause);
            drawInsuranceChips();
        } else {
            if (fromDealerPlay) {
                prompts_.showMessage("Dealer does not have BlackJack.", "", false);
            }
            loseInsurance();
            drawInsuranceChips();
            insuranceTaken_ = false;
        }
    });
}

void TableEngine::payInsurance() {
    guarded(fault_tag::PayInsurance, [&] {
        tableMoney_ += 3 * insuranceBet_;
        storedBalance_ += 3 * insuranceBet_;
        moneyMoved();
        felt_.updateCurrentBalance(tableMoney_);
        publish(event::ChipsMoved{});
        insuranceBet_ = 2 * insuranceBet_;
        drawInsuranceChips();
        insuranceBet_ = 0;
        rebuildRack();
        felt_.updateStatus("Won Insurance.");
    });
}

void TableEngine::loseInsurance() {
    try {
        publish(event::ChipsMoved{});
        drawInsuranceChips();
        insuranceBet_ = 0;
        felt_.updateStatus("Lost Insurance.");
    } catch (...) {
        // Losing the insurance never stops the round.
    }
}

} // namespace brelvan::table
