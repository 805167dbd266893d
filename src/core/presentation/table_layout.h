#pragma once

#include <array>
#include <cstdint>

namespace brelvan::layout {

// Where things lie on the table, in pixels of the felt (637 x 437, origin top-left).

struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left;
    int top;
    int right;  // exclusive
    int bottom; // exclusive
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

inline constexpr int FeltWidth = 637;
inline constexpr int FeltHeight = 437;
inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 96;

inline constexpr Point PlayerFirstCard{20, 170};
inline constexpr Point PlayerSecondCard{32, 182};
inline constexpr Point DealerUpCard{95, 60};
inline constexpr Point DealerHoleCard{125, 60};
inline constexpr int PlayerCardStep = 12; // each further card: right and down
inline constexpr int PlayerCardDrop = 24; // a further card that can only go down
inline constexpr int DealerCardStep = 20; // each drawn card: right
inline constexpr int SplitCardY = 170;

// The rank and suit in a card's top-left corner (the card's own pixels): what a later card
// must leave in sight.
inline constexpr Rect CardIndexCorner{2, 4, 12, 24};

// The action panel and the side-bet plates stand over the felt, so no card may lie under them.
inline constexpr Point ActionPanelOrigin{0, 324};
inline constexpr int ActionPanelWidth = 190;
inline constexpr int ActionPanelHeight = 123;
inline constexpr Point SuperSevensOrigin{185, 362};
inline constexpr Point OverUnderOrigin{184, 362};
inline constexpr int SideBetPlateWidth = 114;
inline constexpr int SideBetPlateHeight = 68;

// Where a further card of a player's hand lies, from where the hand's last card lies. The hand
// fans down and right; where that would reach the action panel, a side-bet plate or the edge
// of the felt it goes right only, else down only, so that every card stays on the open felt
// with its index corner in sight.
Point nextPlayerCard(Point last);

// The x of a split hand's first card, by the split counter (2 to 5).
int splitHandX(int splitPositionCounter);

// The chip area, whose own surface repeats any card that reaches into it.
inline constexpr Point ChipAreaOrigin{356, 279};
bool reachesChipArea(int cardX, int cardY);

inline constexpr Point CutCard{15, 35};

// The betting spot around the printed dollar sign (both edges inclusive).
inline constexpr Rect BettingSpot{187, 185, 278, 276};

// The five action buttons on the action panel (its own pixels), index 1..5:
// Hit/Deal, Stand, Double Down, Split, Surrender.
inline constexpr std::array<Rect, 5> ActionButtons = {{{17, 14, 120, 41},
                                                       {122, 14, 171, 41},
                                                       {17, 43, 120, 70},
                                                       {122, 43, 171, 70},
                                                       {17, 72, 120, 99}}};

// A chip stack: where its lowest chip lies and how far each further chip rises.
struct ChipStack {
    int value;
    Point base;
};

// The rack on the chip area's own surface: a 32 x 32 chip, each further chip 6 higher.
inline constexpr int RackChipSize = 32;
inline constexpr int RackChipRise = 6;
inline constexpr std::array<ChipStack, 5> RackStacks = {
    {{1000, {217, 83}}, {100, {168, 80}}, {25, {126, 92}}, {5, {89, 97}}, {1, {54, 104}}}};

// The bet and the insurance bet on the felt: small chips, each further chip 3 higher.
inline constexpr int SmallChipWidth = 17;
inline constexpr int SmallChipHeight = 12;
inline constexpr int SmallChipRise = 3;
inline constexpr std::array<ChipStack, 5> BetStacks = {
    {{1000, {219, 217}}, {100, {213, 223}}, {25, {234, 219}}, {5, {235, 230}}, {1, {218, 232}}}};
inline constexpr std::array<ChipStack, 5> InsuranceStacks = {
    {{1000, {321, 171}}, {100, {250, 181}}, {25, {286, 179}}, {5, {303, 177}}, {1, {268, 182}}}};

// The side-bet plates (their own pixels, both edges inclusive).
inline constexpr Rect SuperSevensCircle{58, 15, 95, 54};
inline constexpr Rect OverCircle{75, 6, 105, 35};
inline constexpr Rect UnderCircle{75, 34, 105, 63};
inline constexpr Point OverMark{82, 8};
inline constexpr Point UnderMark{82, 35};

// The arrow over the current hand: 32 x 32, centred over the hand's first card, touching it;
// where that would cover the dealer's cards, it comes down over the card's top instead.
inline constexpr int ArrowSize = 32;
inline double arrowLeft(int cardX) {
    return cardX + 19.5;
}
int arrowTop(int cardX, int cardY);

} // namespace brelvan::layout
