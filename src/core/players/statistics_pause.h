#pragma once

namespace brelvan::players {

// The table's statistics and result sounds stop while the strategy drills are open: the hands
// the drills deal are not played at the table.
class StatisticsPause {
public:
    virtual ~StatisticsPause() = default;
    virtual void pauseStatistics() = 0;
    virtual void resumeStatistics() = 0;
};

} // namespace brelvan::players
