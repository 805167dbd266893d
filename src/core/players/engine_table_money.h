/*
 * Adapts a table engine to TableMoney. Each figure is read from the engine when asked; only a
 * reference is held, so the engine must outlive this object.
 */
#pragma once

#include "core/players/player_file_statistics.h"
#include "core/table/table_engine.h"

namespace brelvan::players {

// The engine's money as the player's statistics store it.
class EngineTableMoney : public TableMoney {
public:
    explicit EngineTableMoney(const table::TableEngine& engine)
        : engine_(engine) {}
    std::int32_t storedBalance() const override { return engine_.bankBalance(); }
    std::int32_t stake() const override { return engine_.stake(); }
    std::int32_t sideBetAmount() const override { return engine_.sideBetAmount(); }

private:
    const table::TableEngine& engine_;
};

} // namespace brelvan::players
