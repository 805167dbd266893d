#pragma once

#include "app/players/bank_window.h"
#include "core/table/table_engine.h"

namespace brelvan::app {

// The round engine as the bank window sees it.
class EngineBankTable : public BankTable {
public:
    explicit EngineBankTable(table::TableEngine& engine)
        : engine_(engine) {}

    bool handInProgress() const override { return engine_.handInPlay(); }
    std::int32_t stake() const override { return engine_.stake(); }
    std::int32_t tableMoney() const override { return engine_.tableMoney(); }
    void bankChanged(std::int32_t balance, std::int32_t stake) override {
        engine_.bankChanged(balance, stake);
    }
    void skipFinishHandQuestion() override { engine_.skipFinishHandQuestion(); }

private:
    table::TableEngine& engine_;
};

} // namespace brelvan::app
