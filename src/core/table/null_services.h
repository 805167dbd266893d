#pragma once

#include "core/table/felt.h"
#include "core/table/play_checker.h"
#include "core/table/prompts.h"

namespace brelvan::table {

// Services that do nothing, for a table whose subsystem is not there: benchmarks, pictures
// of staged tables, and the window until that subsystem is built.

class AnyPlay : public table::PlayChecker {
public:
    bool checkPlay(Play, const PlaySituation&) override { return true; }
};

// A felt that shows nothing, and prompts that say nothing, answer no and never wait.
class SilentFelt : public Felt {
public:
    void setCardStatus(int, Face) override {}
    void dealCardOnFelt(int, int, int) override {}
    void drawCardOnFelt(int, int, int) override {}
    void drawCardOnChipArea(int, int, int) override {}
    void clearFelt() override {}
    void clearChipArea() override {}
    void drawHandArrow(double, int) override {}
    void setCutCardVisible(bool) override {}
    void setShufflePointMarker(double) override {}
    void setShufflePointMarkerVisible(bool) override {}
    void drawPercentBar(int) override {}
    void drawRackChips(const Chips&) override {}
    void drawBetChips(const Chips&) override {}
    void drawInsuranceChips(const Chips&) override {}
    void updateStatus(const std::string&) override {}
    void updateWins(const std::string&) override {}
    void updateCurrentBalance(std::int32_t) override {}
    void updateBetLabel(std::int32_t) override {}
    void updateGambler(const std::string&) override {}
    void setDecksLabel(const std::string&) override {}
    void setHandTotals(const std::string&) override {}
    void setHandTotalsVisible(bool) override {}
    void setSideBetAmounts(const std::string&) override {}
    void setSuperSevensAmount(const std::string&) override {}
    void setSideBetLights(const SideBetLights&) override {}
    void setOverUnderMark(bool, OverUnder) override {}
    std::string formatCurrency(std::int32_t amount) const override {
        return "$" + std::to_string(amount);
    }
};

class SilentPrompts : public Prompts {
public:
    void showMessage(const std::string&, const std::string&, bool) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void showNotice(const std::string&, int) override {}
    void placeGuideBesideTable() override {}
    void pause(int) override {}
    void waitForWizard() override {}
    bool guideBusy() const override { return false; }
    bool tourRunning() const override { return false; }
};

} // namespace brelvan::table
