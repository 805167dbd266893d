#pragma once

#include <array>
#include <cstdint>

namespace brelvan::layout {

// Where things lie on the table, in pixels of the felt (637 x 437, origin top-left).

struct Point {
    int x;
    int y;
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
inline constexpr int DealerCardStep = 20; // each drawn card: right
inline constexpr int SplitCardY = 170;

// The x of a split hand's first card, by the split counter (2 to 5).
int splitHandX(int splitPositionCounter);

// The chip area, whose own surface repeats any card that reaches into it.
inline constexpr Point ChipAreaOrigin{356, 279};
bool reachesChipArea(int cardX, int cardY);

inline constexpr Point CutCard{15, 35};

// The arrow over the current hand: 32 x 32, centred over the hand's first card, touching it.
inline constexpr int ArrowSize = 32;
inline double arrowLeft(int cardX) {
    return cardX + 19.5;
}
inline int arrowTop(int cardY) {
    return cardY - ArrowSize;
}

} // namespace brelvan::layout
