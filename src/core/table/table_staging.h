#pragma once

#include "core/table/table_engine.h"

namespace brelvan::table {

// Sets up a table state that would take many rounds to reach by play: for tests and for
// pictures of staged tables, never for the program.
class TableStaging {
public:
    static void setTableMoney(TableEngine& engine, std::int32_t amount) {
        engine.tableMoney_ = amount;
    }
    // The rack shows the table money as it stands.
    static void redrawRack(TableEngine& engine) { engine.rebuildRack(); }
    static void setCurrentBet(TableEngine& engine, std::int32_t amount) {
        engine.currentBet_ = amount;
    }
};

} // namespace brelvan::table
