// Insurance against a dealer blackjack: paid 2 to 1, or lost.

#include "table/table_engine.h"

#include "shell/fault.h"

namespace brelvan::table {

void TableEngine::HandleInsurance(bool fromDealerPlay) {
    guarded("frmMain.HandleInsurance", [&] {
        insuranceSettled_ = true;
        if (DealerBlackjack) {
            if (fromDealerPlay) {
                view_.ShowMessage("Dealer has BlackJack.", "", false);
            }
            InsurancePayOut();
            view_.pause(rules_.DrawPause);
            view_.pause(rules_.DrawPause);
            turnHoleCardUp();
            view_.pause(rules_.DrawPause);
            DrawInsuranceChips();
        } else {
            if (fromDealerPlay) {
                view_.ShowMessage("Dealer does not have BlackJack.", "", false);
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
        report(players::result::BalancesOnly);
        view_.UpdateCurrentBalance(TableMoney);
        playChips();
        InsuranceBet = 2 * InsuranceBet;
        DrawInsuranceChips();
        InsuranceBet = 0;
        RebuildRack();
        view_.UpdateStatus("Won Insurance.");
    });
}

void TableEngine::LoseInsurance() {
    try {
        playChips();
        DrawInsuranceChips();
        InsuranceBet = 0;
        view_.UpdateStatus("Lost Insurance.");
    } catch (...) {
        // Losing the insurance never stops the round.
    }
}

} // namespace brelvan::table
