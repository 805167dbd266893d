#pragma once

#include "core/model/card.h"
#include "core/model/chips.h"

#include <cstdint>
#include <string>

namespace brelvan::table {

// The Over/Under side bet's two choices: a first-two-card total over 13, or under it.
enum class OverUnder { Over, Under };

// What the table shows: cards, chips, labels and the arrow. Positions are pixels of the
// felt; card numbers are the card library's (1..52). The window implements it; tests
// implement it with a script that records every call.
class Felt {
public:
    virtual ~Felt() = default;

    // The card library on the felt and on the chip area's own surface. Face state is per
    // card number (1 up, 0 down) and applies to the next deal or draw of that number.
    virtual void setCardStatus(int cardNumber, Face face) = 0;
    // Animates the card from the shoe; returns when it has arrived.
    virtual void dealCardOnFelt(int cardNumber, int x, int y) = 0;
    virtual void drawCardOnFelt(int cardNumber, int x, int y) = 0;
    virtual void drawCardOnChipArea(int cardNumber, int x, int y) = 0;
    virtual void clearFelt() = 0;
    virtual void clearChipArea() = 0;
    virtual void drawHandArrow(double x, int y) = 0;
    virtual void setCutCardVisible(bool visible) = 0;
    virtual void setShufflePointMarker(double fraction) = 0;
    virtual void setShufflePointMarkerVisible(bool visible) = 0;
    virtual void drawPercentBar(int percent) = 0;

    // Chips: the rack in the chip area, the bet spot and the insurance line.
    virtual void drawRackChips(const Chips& rack) = 0;
    virtual void drawBetChips(const Chips& bet) = 0;
    virtual void drawInsuranceChips(const Chips& insurance) = 0;

    // The status window and the chip-area labels.
    virtual void updateStatus(const std::string& text) = 0;
    virtual void updateWins(const std::string& text) = 0;
    virtual void updateCurrentBalance(std::int32_t amount) = 0;
    virtual void updateBetLabel(std::int32_t amount) = 0;
    virtual void updateGambler(const std::string& name) = 0;
    virtual void setDecksLabel(const std::string& text) = 0;
    virtual void setHandTotals(const std::string& text) = 0;
    virtual void setHandTotalsVisible(bool visible) = 0;

    // The side-bet plates: both amount labels, the Super Sevens amount alone, the four
    // result labels (green when true, red when false) and the Over/Under mark.
    virtual void setSideBetAmounts(const std::string& text) = 0;
    virtual void setSuperSevensAmount(const std::string& text) = 0;
    struct SideBetLights {
        bool superSevensWon = false;
        bool superSevensLost = false;
        bool overUnderWon = false;
        bool overUnderLost = false;
    };
    virtual void setSideBetLights(const SideBetLights& lights) = 0;
    virtual void setOverUnderMark(bool visible, OverUnder choice) = 0;

    // An amount as the money labels write it (the user's currency format).
    virtual std::string formatCurrency(std::int32_t amount) const = 0;
};

} // namespace brelvan::table
