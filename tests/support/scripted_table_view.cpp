#include "scripted_table_view.h"

#include <algorithm>

namespace brelvan::test {

namespace {

std::string at(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

} // namespace

void ScriptedTableView::setCardStatus(int cardNumber, Face face) {
    log.push_back("face " + std::to_string(cardNumber) + (face == Face::Up ? " up" : " down"));
}

void ScriptedTableView::dealCardOnFelt(int cardNumber, int x, int y) {
    dealt.push_back(cardNumber);
    log.push_back("deal " + std::to_string(cardNumber) + " " + at(x, y));
}

void ScriptedTableView::drawCardOnFelt(int cardNumber, int x, int y) {
    log.push_back("draw " + std::to_string(cardNumber) + " " + at(x, y));
}

void ScriptedTableView::drawCardOnChipArea(int cardNumber, int x, int y) {
    log.push_back("chip area card " + std::to_string(cardNumber) + " " + at(x, y));
}

void ScriptedTableView::clearFelt() {
    log.push_back("clear felt");
}

void ScriptedTableView::clearChipArea() {
    log.push_back("clear chip area");
}

void ScriptedTableView::drawHandArrow(double x, int y) {
    log.push_back("arrow " + std::to_string(x) + "," + std::to_string(y));
}

void ScriptedTableView::drawRackChips(const Chips& chips) {
    rack = chips;
}

void ScriptedTableView::drawBetChips(const Chips& chips) {
    betSpot = chips;
}

void ScriptedTableView::drawInsuranceChips(const Chips& chips) {
    insurance = chips;
}

void ScriptedTableView::updateStatus(const std::string& text) {
    statuses.push_back(text);
    log.push_back("status line " + text);
}

void ScriptedTableView::setSideBetAmounts(const std::string& text) {
    sideBetAmounts = text;
    superSevensAmount = text;
}

void ScriptedTableView::setSuperSevensAmount(const std::string& text) {
    superSevensAmount = text;
    log.push_back("super sevens amount " + text);
}

void ScriptedTableView::setSideBetLights(const SideBetLights& lights) {
    this->lights = lights;
    lightsHistory.push_back(lights);
}

bool ScriptedTableView::everLit(bool SideBetLights::*light) const {
    return std::any_of(lightsHistory.begin(), lightsHistory.end(),
                       [light](const SideBetLights& lights) { return lights.*light; });
}

void ScriptedTableView::setOverUnderMark(bool visible, table::OverUnder choice) {
    overUnderMarkVisible = visible;
    overUnderOver = choice == table::OverUnder::Over;
}

void ScriptedTableView::pause(int milliseconds) {
    pauses.push_back(milliseconds);
    log.push_back("pause " + std::to_string(milliseconds));
    if (onPause) {
        onPause();
    }
}

void ScriptedTableView::showMessage(const std::string& text, const std::string& animation,
                                    bool pointAtBet) {
    messages.push_back(text);
    log.push_back("message " + text + (animation.empty() ? "" : " [" + animation + "]") +
                  (pointAtBet ? " (pointing)" : ""));
}

bool ScriptedTableView::askYesNo(const std::string& text, const std::string& title) {
    questions.push_back(text);
    log.push_back("ask " + title + ": " + text);
    if (answers.empty()) {
        return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

void ScriptedTableView::showNotice(const std::string& text, int number) {
    notices.push_back(number);
    log.push_back("notice " + std::to_string(number) + " " + text);
}

void ScriptedTableView::playEffect(const std::string& file) {
    sounds.push_back(file);
    log.push_back("sound " + file);
}

std::string ScriptedTableView::formatCurrency(std::int32_t amount) const {
    return "$" + std::to_string(amount);
}

int ScriptedTableView::count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& entry) {
        return entry.rfind(prefix, 0) == 0;
    }));
}

void ScriptedTableView::clearRecords() {
    log.clear();
    statuses.clear();
    messages.clear();
    questions.clear();
    sounds.clear();
    notices.clear();
    pauses.clear();
    dealt.clear();
    lightsHistory.clear();
}

int RecordingStatistics::count(players::Result result) const {
    const std::string plain = std::to_string(static_cast<int>(result));
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        return c == plain || c == plain + "+";
    }));
}

} // namespace brelvan::test
