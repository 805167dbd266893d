#pragma once

#include <random>

namespace brelvan {

// Every random choice of the program (the shuffle, drill hands, askew chips, message
// alternatives) comes from a source like this, so that tests can decide what happens.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1).
    virtual double uniform() = 0;

    // A whole number from `low` to `high`, each equally likely: Int(low + r * count).
    int between(int low, int high);
};

class StandardRandom : public RandomSource {
public:
    StandardRandom();
    explicit StandardRandom(unsigned long long seed);
    double uniform() override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> distribution_{0.0, 1.0};
};

} // namespace brelvan
