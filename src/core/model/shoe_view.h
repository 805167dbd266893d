#pragma once

#include <string>
#include <vector>

namespace brelvan {

// What a shoe tells as it is built anew (the table's felt, or a practice window). The cards it
// deals are shown by whoever takes them.
class ShoeView {
public:
    virtual ~ShoeView() = default;
    // The shoe was built anew and shuffled.
    virtual void shuffled() {}

    virtual void setCutCardVisible(bool /*visible*/) {}
    // The marker's place on the deck bar, as the share of the bar's width (0..1).
    virtual void setShufflePointMarker(double /*fraction*/) {}
    virtual void drawPercentBar(int /*percent*/) {}
};

// The cards lying on the table, which a new shoe leaves out.
class TableCards {
public:
    virtual ~TableCards() = default;
    virtual std::vector<std::string> cardsOnTable() const = 0;
};

} // namespace brelvan
