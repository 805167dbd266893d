// Insurance against a dealer blackjack: paid 2 to 1, or lost.

#include "core/table/table_engine.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

namespace brelvan::table {

void TableEngine::settleInsurance(bool fromDealerPlay) {
    guarded(fault_tag::SettleInsurance, [&] {
        insuranceSettled_ = true;
        if (DealerBlackjack) {
            if (fromDealerPlay) {
                prompts_.ShowMessage("Dealer has BlackJack.", "", false);
            }
            payInsurance();
            prompts_.pause(options_.drawPause);
            prompts_.pause(options_.drawPause);
            turnHoleCardUp();
            prompts_.pause(options_.drawPause);
            drawInsuranceChips();
        } else {
            if (fromDealerPlay) {
                prompts_.ShowMessage("Dealer does not have BlackJack.", "", false);
            }
            loseInsurance();
            drawInsuranceChips();
            InsuranceTaken = false;
        }
    });
}

void TableEngine::payInsurance() {
    guarded(fault_tag::PayInsurance, [&] {
        TableMoney += 3 * InsuranceBet;
        StoredBalance += 3 * InsuranceBet;
        moneyMoved();
        felt_.UpdateCurrentBalance(TableMoney);
        publish(event::ChipsMoved{});
        InsuranceBet = 2 * InsuranceBet;
        drawInsuranceChips();
        InsuranceBet = 0;
        rebuildRack();
        felt_.UpdateStatus("Won Insurance.");
    });
}

void TableEngine::loseInsurance() {
    try {
        publish(event::ChipsMoved{});
        drawInsuranceChips();
        InsuranceBet = 0;
        felt_.UpdateStatus("Lost Insurance.");
    } catch (...) {
        // Losing the insurance never stops the round.
    }
}

} // namespace brelvan::table
