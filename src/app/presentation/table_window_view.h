#pragma once

#include "app/presentation/table_guide.h"
#include "core/counting/table_count.h"
#include "core/settings/settings.h"
#include "core/table/felt.h"
#include "core/table/prompts.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brelvan::app {

class CardLibrary;
class FeltWidget;

// The round engine's felt and prompts on the table window: the felt and its layers, and the
// card library. Messages and notices go to the guide; questions and the count line belong to
// other parts of the program, reached through the callbacks given at construction.
class TableWindowView : public table::Felt, public table::Prompts, public counting::CountDisplay {
public:
    // Each may be left empty: then a question is answered No, and the count line stays as it
    // is.
    struct Callbacks {
        std::function<bool(const std::string& text, const std::string& title)> askYesNo;
        // The running count and the true count as the Current Count line shows them, read
        // whenever the count changes.
        std::function<std::string()> currentCount;
        // Told one line for each thing the table shows or asks, for a diagnostic log.
        std::function<void(const std::string& line)> record;
    };

    // Without a `guide` messages and notices go unsaid and the guide is idle. Money shows as
    // the currency symbol and the whole amount.
    TableWindowView(FeltWidget& felt, CardLibrary& cards, TableGuide* guide, Callbacks callbacks,
                    QString currencySymbol = QStringLiteral("$"));

    void setCurrencySymbol(const QString& symbol) { currencySymbol_ = symbol; }

    // The house rule's side bet: 1 none, 2 Super 7's, 3 Over/Under.
    void showSideBetAreas(SideBetRule sidebet);

    void setCardStatus(int cardNumber, Face face) override;
    void dealCardOnFelt(int cardNumber, int x, int y) override;
    void drawCardOnFelt(int cardNumber, int x, int y) override;
    void drawCardOnChipArea(int cardNumber, int x, int y) override;
    void clearFelt() override;
    void clearChipArea() override;
    void drawHandArrow(double x, int y) override;
    void setCutCardVisible(bool visible) override;
    void setShufflePointMarker(double fraction) override;
    void setShufflePointMarkerVisible(bool visible) override;
    void drawPercentBar(int percent) override;

    void drawRackChips(const Chips& rack) override;
    void drawBetChips(const Chips& bet) override;
    void drawInsuranceChips(const Chips& insurance) override;

    void updateStatus(const std::string& text) override;
    void updateWins(const std::string& text) override;
    void updateCurrentBalance(std::int32_t amount) override;
    void updateBetLabel(std::int32_t amount) override;
    void updateGambler(const std::string& name) override;
    // A hidden count line stays hidden.
    void updateCurrentCount(std::optional<std::int32_t> value = std::nullopt) override;
    // Hides the count line, or shows it again with the current count.
    void toggleCountHidden();
    void setDecksLabel(const std::string& text) override;
    void setHandTotals(const std::string& text) override;
    void setHandTotalsVisible(bool visible) override;

    void setSideBetAmounts(const std::string& text) override;
    void setSuperSevensAmount(const std::string& text) override;
    void setSideBetLights(const SideBetLights& lights) override;
    void setOverUnderMark(bool visible, table::OverUnder choice) override;

    // Waits in a local event loop, so that the window keeps painting; 0 returns at once.
    void pause(int milliseconds) override;
    void showMessage(const std::string& text, const std::string& animation,
                     bool pointAtBet) override;
    // The guide's messages return once he has gone: there is nothing left to wait for.
    void waitForWizard() override {}
    bool askYesNo(const std::string& text, const std::string& title) override;
    void showNotice(const std::string& text, int number) override;
    // The guide steps out beside the table for every message he speaks.
    void placeGuideBesideTable() override {}
    bool guideBusy() const override;
    bool tourRunning() const override;
    std::string formatCurrency(std::int32_t amount) const override;

    // A line for the table log, which the end-to-end scenarios read.
    void record(const std::string& line) const;

private:
    FeltWidget& felt_;
    CardLibrary& cards_;
    TableGuide* guide_;
    Callbacks callbacks_;
    QString currencySymbol_;
};

} // namespace brelvan::app
