#include "engine_fixture.h"

#include <algorithm>

namespace brelvan::test {

namespace {

settings::Settings defaultRules(const settings::ProgramFolder& folder,
                                settings::SettingsStores& stores) {
    settings::Settings rules;
    settings::LoadRulesHooks hooks;
    stores.main.init(folder.mainSettingsFile());
    settings::loadSettings(rules, stores, folder, hooks);
    rules.options.shufflePointText = "After Every Round";
    rules.options.music = 0;
    rules.notices.noCurrentPlayer = false;
    return rules;
}

} // namespace

EngineTest::EngineTest()
    : folder(root.path())
    , rules(defaultRules(folder, stores))
    , engine_({rules.houseRules, rules.options, rules.selections, rules.notices, player, random,
               view, view, events, checker}) {
    events.subscribe(tableCount);
    events.subscribe(sounds);
    events.subscribe(recorder);
}

void EngineTest::newGame() {
    engine_.newGame();
    view.clearRecords();
    statistics.calls.clear();
}

void EngineTest::placeBet(std::int32_t amount) {
    const std::int32_t bet = engine_.currentBet();
    if (amount > bet) {
        engine_.adjustBet(table::TableEngine::BetAdjustment::AddChip, amount - bet);
    } else if (amount < bet) {
        engine_.adjustBet(table::TableEngine::BetAdjustment::RemoveChip, bet - amount);
    }
    engine_.commitBet();
}

void EngineTest::startWithBet(std::int32_t amount) {
    newGame();
    placeBet(amount);
    view.clearRecords();
    statistics.calls.clear();
}

void EngineTest::deal(const std::vector<std::string>& cards) {
    random.stackShoe(rules.options.decks, cards);
    engine_.deal();
}

void EngineTest::selectPlayer(std::int32_t balance, std::int32_t stake) {
    const auto file = root.write(
        "Data/Ann.GAM", "[Gambler]\r\nName=Ann\r\nCurrentBalance=" + std::to_string(balance) +
                            "\r\nCurrentStake=" + std::to_string(stake) + "\r\n");
    stores.player.emplace(file);
}

std::int32_t EngineTest::wealth() const {
    std::int32_t onTable = 0;
    if (engine_.handInPlay()) {
        for (const auto& hand : engine_.playerHands()) {
            onTable += hand->bet();
        }
    } else {
        onTable = betOnSpot();
    }
    return engine_.tableMoney() + onTable + engine_.insuranceBet() + engine_.sideBetStake();
}

std::int32_t EngineTest::betOnSpot() const {
    return engine_.betChipsTotal();
}

bool EngineTest::messageShown(const std::string& text) const {
    return std::find(view.messages.begin(), view.messages.end(), text) != view.messages.end();
}

} // namespace brelvan::test
