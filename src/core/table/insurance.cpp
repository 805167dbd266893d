// Insurance against a dealer blackjack: paid 2 to 1, or lost.

#include "core/table/table_engine.h"

#include "core/shell/fault.h"

namespace brelvan::table {

void TableEngine::HandleInsurance(bool fromDealerPlay) {
    guarded("frmMain.HandleInsurance", [&] {
        insuranceSettled_ = true;
        if (DealerBlackjack) {
            if (fromDealerPlay) {
                prompts_.ShowMessage("Dealer has BlackJack.", "", false);
            }
            InsurancePayOut();
            prompts_.pause(options_.drawPause);
            prompts_.pause(options_.drawPause);
            turnHoleCardUp();
            prompts_.pause(options_.drawPause);
            DrawInsuranceChips();
        } else {
            if (fromDealerPlay) {
                prompts_.ShowMessage("Dealer does not have BlackJack.", "", false);
            }
            LoseInsurance();
            DrawInsuranceChips();
            InsuranceTaken = false;
        }
    });
}

void TableEngine::InsurancePayOut() {
    guarded("frmMain.InsurancePayOut", [&] {
        TableMoney += 3 * InsuranceBet;
        StoredBalance += 3 * InsuranceBet;
        moneyMoved();
        felt_.UpdateCurrentBalance(TableMoney);
        publish(event::ChipsMoved{});
        InsuranceBet = 2 * InsuranceBet;
        DrawInsuranceChips();
        InsuranceBet = 0;
        RebuildRack();
        felt_.UpdateStatus("Won Insurance.");
    });
}

void TableEngine::LoseInsurance() {
    try {
        publish(event::ChipsMoved{});
        DrawInsuranceChips();
        InsuranceBet = 0;
        felt_.UpdateStatus("Lost Insurance.");
    } catch (...) {
        // Losing the insurance never stops the round.
    }
}

} // namespace brelvan::table
