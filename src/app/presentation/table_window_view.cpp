/*
 * Carries the round engine's felt and prompt calls to the table window: each call goes to the felt
 * widget, its chip area, status window or side-bet plates, or to the card library, and most first
 * hand a line to the record callback. Messages and notices go to the guide when one was given;
 * questions and the computed count line go through the callbacks.
 */
#include "app/presentation/table_window_view.h"

#include "app/cards/card_library.h"
#include "app/presentation/chip_area.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/side_bet_plate.h"
#include "app/presentation/status_window.h"

#include <QEventLoop>
#include <QTimer>

namespace brelvan::app {

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

TableWindowView::TableWindowView(FeltWidget& felt, CardLibrary& cards, TableGuide* guide,
                                 Callbacks callbacks, QString currencySymbol)
    : felt_(felt)
    , cards_(cards)
    , guide_(guide)
    , callbacks_(std::move(callbacks))
    , currencySymbol_(std::move(currencySymbol)) {}

// An empty record callback makes logging a no-op, so every method can call this unconditionally.
void TableWindowView::record(const std::string& line) const {
    if (callbacks_.record) {
        callbacks_.record(line);
    }
}

void TableWindowView::showSideBetAreas(SideBetRule sidebet) {
    felt_.showSideBetAreas(sidebet);
}

void TableWindowView::setCardStatus(int cardNumber, Face face) {
    cards_.setCardStatus(cardNumber, face);
}

void TableWindowView::dealCardOnFelt(int cardNumber, int x, int y) {
    // Dealing is logged; drawCardOnFelt and drawCardOnChipArea log nothing.
    record("card " + std::to_string(cardNumber) + " at " + std::to_string(x) + "," +
           std::to_string(y));
    cards_.dealCard(felt_, cardNumber, x, y);
}

void TableWindowView::drawCardOnFelt(int cardNumber, int x, int y) {
    cards_.drawCard(felt_, cardNumber, x, y);
}

void TableWindowView::drawCardOnChipArea(int cardNumber, int x, int y) {
    // Cards can also be drawn on the chip area layer, which the felt must already have.
    cards_.drawCard(*felt_.chipArea(), cardNumber, x, y);
}

void TableWindowView::clearFelt() {
    felt_.clearDrawing();
}

void TableWindowView::clearChipArea() {
    felt_.chipArea()->clearDrawing();
}

void TableWindowView::drawHandArrow(double x, int y) {
    felt_.drawHandArrow(x, y);
}

void TableWindowView::setCutCardVisible(bool visible) {
    felt_.setCutCardVisible(visible);
}

void TableWindowView::setShufflePointMarker(double fraction) {
    felt_.status()->setShufflePointMarker(fraction);
}

void TableWindowView::setShufflePointMarkerVisible(bool visible) {
    felt_.status()->setShufflePointMarkerVisible(visible);
}

void TableWindowView::drawPercentBar(int percent) {
    felt_.status()->drawPercentBar(percent);
}

void TableWindowView::drawRackChips(const Chips& rack) {
    // Only the chips' total value is logged, e.g. "rack 250", not their denominations.
    record("rack " + std::to_string(rack.totalValue()));
    felt_.chipArea()->drawRack(rack);
}

void TableWindowView::drawBetChips(const Chips& bet) {
    record("bet spot " + std::to_string(bet.totalValue()));
    felt_.drawBetChips(bet);
}

void TableWindowView::drawInsuranceChips(const Chips& insurance) {
    record("insurance " + std::to_string(insurance.totalValue()));
    felt_.drawInsuranceChips(insurance);
}

void TableWindowView::updateStatus(const std::string& status) {
    record("status " + status);
    felt_.status()->setStatus(text(status));
}

void TableWindowView::updateWins(const std::string& wins) {
    record("wins " + wins);
    felt_.status()->setWins(text(wins));
}

void TableWindowView::updateCurrentBalance(std::int32_t amount) {
    record("balance " + std::to_string(amount));
    felt_.status()->setBalance(amount);
}

void TableWindowView::updateBetLabel(std::int32_t amount) {
    record("bet " + std::to_string(amount));
    // With the default symbol, 25 shows as "Bet: $25".
    felt_.chipArea()->setBetText(QStringLiteral("Bet: ") + currencySymbol_ +
                                 QString::number(amount));
}

void TableWindowView::updateGambler(const std::string& name) {
    record("player " + name);
    felt_.status()->setGambler(text(name));
}

void TableWindowView::updateCurrentCount(std::optional<std::int32_t> value) {
    StatusWindow& status = *felt_.status();
    // While hidden, neither the line nor the log changes.
    if (status.countHidden()) {
        return;
    }
    std::string line;
    // An explicit value shows as bare digits; without one the callback's running and true count
    // text is used, and with neither nothing changes or is logged.
    if (value) {
        line = std::to_string(*value);
    } else if (callbacks_.currentCount) {
        line = callbacks_.currentCount();
    } else {
        return;
    }
    record("count " + line);
    status.setCount(text(line));
}

void TableWindowView::toggleCountHidden() {
    StatusWindow& status = *felt_.status();
    if (status.countHidden()) {
        // The hidden text is cleared before updateCurrentCount, which returns at once while the
        // status window reports the count hidden.
        status.setCount(QString());
        updateCurrentCount();
    } else {
        // Hiding logs the placeholder as the count.
        record("count " + StatusWindow::HiddenCount.toStdString());
        status.setCount(StatusWindow::HiddenCount);
    }
}

void TableWindowView::setDecksLabel(const std::string& decks) {
    record("decks " + decks);
    felt_.status()->setDecks(text(decks));
}

void TableWindowView::setHandTotals(const std::string& totals) {
    record("hand totals " + totals);
    felt_.chipArea()->setHandTotals(text(totals));
}

void TableWindowView::setHandTotalsVisible(bool visible) {
    felt_.chipArea()->setHandTotalsVisible(visible);
}

void TableWindowView::setSideBetAmounts(const std::string& amount) {
    record("side bet " + amount);
    // Both plates take the same text, whichever side bet the table uses.
    felt_.superSevensPlate()->setAmount(text(amount));
    felt_.overUnderPlate()->setAmount(text(amount));
}

void TableWindowView::setSuperSevensAmount(const std::string& amount) {
    record("super sevens " + amount);
    felt_.superSevensPlate()->setAmount(text(amount));
}

void TableWindowView::setSideBetLights(const SideBetLights& lights) {
    felt_.superSevensPlate()->setLights(lights.superSevensWon, lights.superSevensLost);
    felt_.overUnderPlate()->setLights(lights.overUnderWon, lights.overUnderLost);
}

void TableWindowView::setOverUnderMark(bool visible, table::OverUnder choice) {
    // The plate takes a plain flag: true for Over, false for any other choice.
    felt_.overUnderPlate()->setOverUnderMark(visible, choice == table::OverUnder::Over);
}

void TableWindowView::pause(int milliseconds) {
    // Zero and negative waits return without entering the loop.
    if (milliseconds <= 0) {
        return;
    }
    QEventLoop wait;
    // Tying the timer to `wait` means it cannot fire after the loop is gone; exec() blocks here
    // while still processing paint and input events.
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    wait.exec();
}

void TableWindowView::showMessage(const std::string& message, const std::string& animation,
                                  bool pointAtBet) {
    record("message " + message);
    if (guide_) {
        guide_->showMessage(message, animation, pointAtBet);
    }
}

bool TableWindowView::askYesNo(const std::string& question, const std::string& title) {
    record("question " + question);
    // With no askYesNo callback the answer is No, without asking.
    return callbacks_.askYesNo && callbacks_.askYesNo(question, title);
}

void TableWindowView::showNotice(const std::string& notice, int number) {
    record("notice " + notice);
    if (guide_) {
        guide_->showNotice(notice, number);
    }
}

bool TableWindowView::guideBusy() const {
    // Without a guide he is never busy and no tour runs.
    return guide_ && guide_->busy();
}

bool TableWindowView::tourRunning() const {
    return guide_ && guide_->tourRunning();
}

std::string TableWindowView::formatCurrency(std::int32_t amount) const {
    // E.g. "$" and -50 give "$-50": the sign follows the symbol.
    return (currencySymbol_ + QString::number(amount)).toStdString();
}

} // namespace brelvan::app
