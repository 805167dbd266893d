#pragma once

#include <cstdint>
#include <string>

namespace brelvan::counting {

// The decks left in a shoe as a counter judges them by eye: whole decks in a deep shoe, half
// decks from six down to two, quarter decks below two. Never below a quarter, so a true count
// can always be taken.
double remainingDecks(int cardsRemaining);

// The running count per remaining deck, rounded half to even.
std::int32_t trueCount(std::int32_t runningCount, int cardsRemaining);

// The count line's text: the running count, " / ", the true count ("7 / 2").
std::string countLineText(std::int32_t runningCount, int cardsRemaining);

} // namespace brelvan::counting
