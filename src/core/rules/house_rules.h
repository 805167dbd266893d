#pragma once

#include <cstdint>

namespace brelvan {

// The house rules that have a fixed set of values; the numbers are the ones the files store.
enum class DoublingRule : std::int16_t { AnyTotal = 1, NineTenOrEleven = 2, TenOrEleven = 3 };
enum class SplitRule : std::int16_t { SameValue = 1, SameRank = 2 };
enum class PeekRule : std::int16_t { Never = 0, UnderAce = 1, UnderAceOrTen = 2 };
enum class SurrenderRule : std::int16_t { Never = 1, Late = 2 };
enum class SideBetRule : std::int16_t { Off = 1, SuperSevens = 2, OverUnder = 3 };

// The rules of the house the table plays by, as the settings loader reads them. The table,
// the play checker, the drills, the estimate and the analysis read them and never change
// them; only the house-rules window changes the one held value, between rounds.
struct HouseRules {
    SplitRule splitBy = SplitRule::SameRank;
    std::int16_t maxSplits = 0;
    DoublingRule doubleOn = DoublingRule::AnyTotal;
    PeekRule dealerPeeks = PeekRule::Never;
    SurrenderRule surrender = SurrenderRule::Never;
    SideBetRule sideBet = SideBetRule::Off;
    bool doubleAfterSplit = false;
    bool doubleSoft = false;
    bool doubleAnyNumberOfCards = false;
    bool dealerHitsSoft17 = false;
    bool resplitAces = false;
    bool drawToSplitAces = false;
    bool sixCardWin = false;
    bool playerLosesTies = false;
    bool blackjackAutoWin = false;
    bool insurance = false;
    bool holeCardFaceUp = false;
    bool noHoleCard = false;

    friend bool operator==(const HouseRules&, const HouseRules&) = default;
};

} // namespace brelvan
