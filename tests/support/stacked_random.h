#pragma once

#include "core/model/random_source.h"

#include <deque>
#include <string>
#include <vector>

namespace brelvan::test {

// A random source whose next numbers are chosen by the test. `stackShoe` queues the numbers
// that make the next shuffle of a shoe put the named cards on top, in that order: "AS" is
// the Ace of Spades, "10H" the Ten of Hearts, "K" a King of any suit. Once the queue is empty
// it gives seeded numbers, so a test stays repeatable.
class StackedRandom : public RandomSource {
public:
    explicit StackedRandom(unsigned long long seed = 12345);

    double uniform() override;

    void stackShoe(int numDecks, const std::vector<std::string>& topCards);
    void queue(double value) { queued_.push_back(value); }
    bool exhausted() const { return queued_.empty(); }

private:
    std::deque<double> queued_;
    StandardRandom fallback_;
};

} // namespace brelvan::test
