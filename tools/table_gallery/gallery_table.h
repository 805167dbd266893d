#pragma once

#include "app/cards/card_library.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/table_window_view.h"
#include "core/counting/count_state.h"
#include "core/players/player_file.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"
#include "core/table/null_services.h"
#include "core/table/round_events.h"
#include "core/table/table_engine.h"
#include "stacked_shoe.h"

#include <memory>
#include <string>
#include <vector>

namespace brelvan::gallery {

// A table as the program shows it: the real felt and its view, driven by the real round engine
// with house rules a casino might use, no pauses and cards that arrive at once. Each game
// starts from a shoe whose top cards the caller names.
class GalleryTable {
public:
    GalleryTable();

    app::FeltWidget& felt() { return felt_; }
    app::TableWindowView& view() { return view_; }
    table::TableEngine& engine() { return engine_; }
    settings::Settings& rules() { return rules_; }

    // A new game without a player, its shoe stacked with these cards on top, in dealing order:
    // player, dealer, player, hole card, then every further card.
    void newGame(const std::vector<std::string>& topCards);
    // Sets the bet to `amount` and commits it to the spot.
    void placeBet(std::int32_t amount);
    // A split round of five hands, the third card of two hands reaching into the chip area.
    void playFiveHandSplit();

private:
    static settings::Settings houseRules();
    app::TableWindowView::Callbacks callbacks();

    settings::Settings rules_;
    settings::SettingsStores stores_;
    CountState count_;
    StackedShoe shoe_;
    players::PlayerFile player_{stores_.player};
    table::RoundEvents events_;
    table::AnyPlay checker_;
    app::CardLibrary cards_;
    // The rack's askew chips draw from their own source, so the stacked shoe stays as stacked.
    StandardRandom rackRandom_{7};
    app::FeltWidget felt_;
    app::TableWindowView view_;
    table::TableEngine engine_;
};

} // namespace brelvan::gallery
