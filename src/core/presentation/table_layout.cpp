/*
 * Computes where cards and the current-hand arrow lie on the felt. A further player card is tried
 * fanned, then right only, then down only. The first place that stays on the felt and clear of the
 * action panel and side-bet plates is taken. The arrow drops below the dealer's cards when it
 * would overlap them.
 */
#include "core/presentation/table_layout.h"

#include <algorithm>

namespace brelvan::layout {

int splitHandX(int splitPositionCounter) {
    static constexpr std::array<int, 4> Xs = {120, 285, 385, 485};
    // Counters 2 to 5 pick the four xs in turn; any other counter gets the last x, 485.
    const int index = splitPositionCounter - 2;
    return (index >= 0 && index < static_cast<int>(Xs.size())) ? Xs[static_cast<std::size_t>(index)]
                                                               : Xs.back();
}

namespace {

constexpr Rect cardAt(Point at) {
    return {at.x, at.y, at.x + CardWidth, at.y + CardHeight};
}

constexpr bool overlaps(const Rect& a, const Rect& b) {
    // Right and bottom are exclusive, so rectangles that only touch do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

constexpr Rect ActionPanelArea{ActionPanelOrigin.x, ActionPanelOrigin.y,
                               ActionPanelOrigin.x + ActionPanelWidth,
                               ActionPanelOrigin.y + ActionPanelHeight};
// Both plates: only one shows at a time, and a card must clear whichever it is.
constexpr Rect SideBetPlatesArea{
    std::min(SuperSevensOrigin.x, OverUnderOrigin.x),
    std::min(SuperSevensOrigin.y, OverUnderOrigin.y),
    std::max(SuperSevensOrigin.x, OverUnderOrigin.x) + SideBetPlateWidth,
    std::max(SuperSevensOrigin.y, OverUnderOrigin.y) + SideBetPlateHeight};

constexpr bool onOpenFelt(Point at) {
    const Rect card = cardAt(at);
    return card.left >= 0 && card.top >= 0 && card.right <= FeltWidth &&
           card.bottom <= FeltHeight && !overlaps(card, ActionPanelArea) &&
           !overlaps(card, SideBetPlatesArea);
}

} // namespace

Point nextPlayerCard(Point last) {
    // From the first card at (20, 170) the fan gives (32, 182), which is PlayerSecondCard.
    const Point fanned{last.x + PlayerCardStep, last.y + PlayerCardStep};
    for (const Point at :
         {fanned, Point{last.x + PlayerCardStep, last.y}, Point{last.x, last.y + PlayerCardDrop}}) {
        if (onOpenFelt(at)) {
            return at;
        }
    }
    // Past the room on the open felt the fan goes on as it began.
    return fanned;
}

bool reachesChipArea(int cardX, int cardY) {
    // The test compares only against the area's top-left corner: a card counts once it passes both
    // its x and its y.
    return cardX + CardWidth > ChipAreaOrigin.x && cardY + CardHeight > ChipAreaOrigin.y;
}

int arrowTop(int cardX, int cardY) {
    const int top = cardY - ArrowSize;
    const Rect dealerCards{DealerUpCard.x, DealerUpCard.y, DealerHoleCard.x + CardWidth,
                           DealerHoleCard.y + CardHeight};
    const int left = static_cast<int>(arrowLeft(cardX));
    const Rect arrow{left, top, left + ArrowSize, top + ArrowSize};
    // Moving the top to the dealer cards' bottom (60 + 96 = 156) puts the arrow just below them,
    // over the hand's card.
    return overlaps(arrow, dealerCards) ? std::max(top, dealerCards.bottom) : top;
}

} // namespace brelvan::layout
