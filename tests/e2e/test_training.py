"""Training Mode at a one-deck table with real menus, keys and clicks: the shipped one-deck
strategy opened in the strategy window through the file chooser and taken into use; in a
round of hard 12 against a seven, Stand is refused with the advice to hit and changes
nothing, and Hit is then taken; error logging started from its menu lets a wrong play go
ahead and the log window lists it."""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log
from table_play import (ANY_BALANCE, ANY_CARD, ANY_RACK, ANY_WINS, GREETING, ROUND_OVER,
                        cards_in, cards_text, start_logging, start_play,
                        strategy_window)

HOUSE_RULES = {"SideBet": 1, "Surrender": 1, "Insurance": 1, "DealerPeeks": 1, "SplitBase": 2,
               "DoubleDown": 1, "HitSoft17": 0, "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0,
               "SixCardPlayerWin": 0}

# Round 1: a ten and a two against a seven, then a hit to 17 or more; round 2 a ten and a
# two against a seven to nine, stood on (wrongly) while the mistakes are logged.
ROUNDS = ["T 7 2 -A 5..9", "T 7..9 2 -A"]
SEED = 532259  # deals ROUNDS: only checked, searched again if it no longer does

MUST_HIT = ("You must hit on 12 with a 7 showing. The Dealer has a Strong card so hitting will "
            "increase your chance of winning the hand.")


with Scenario("training") as s:
    deal, t, tl = start_play(s, ROUNDS, HOUSE_RULES, seed=SEED)
    app, table = t.app, t.table

    # ---- the one-deck strategy opened in the strategy window and used ----------------------
    strategy_window(app, s)
    window = app.wait_for_dialog("Basic Strategy")
    t.shot("strategy-window")
    window.key("alt+o")
    chooser = app.wait_for_dialog("Open Basic Strategy")
    s.display.type_text("Single Deck.KVS")
    t.shot("chooser")
    chooser.key("Return")
    chooser.wait_closed()
    t.shot("single-deck-opened")
    window.key("alt+p")
    t.shot("pairs-shown")
    window.key("alt+u")
    window.wait_closed()

    # ---- a round: Stand on hard 12 against a seven is refused, Hit goes ahead ---------------
    mark = tl.mark()
    t.key("ctrl+n")
    t.message(mark, GREETING, "new-game-greeting")
    mark = tl.mark()
    t.key("b")
    t.wait_for(mark, ["bet spot 5", ANY_RACK, ANY_BALANCE], "the bet committed")
    mark = tl.mark()
    t.click_open_felt()
    t.wait_for(mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD, ANY_WINS],
               "the deal")
    dealt = [card for card, _, _ in cards_in(tl.since(mark))]
    log(f"dealt {cards_text(dealt)}")
    t.shot("dealt")

    mark = tl.mark()
    t.key("s")
    t.message(mark, MUST_HIT, "stand-refused")
    check(not cards_in(tl.since(mark)) and not any(line.startswith("status") for line in
                                                    tl.since(mark)),
          f"the refused Stand changed the round: {tl.since(mark)}")

    mark = tl.mark()
    t.key("h")
    t.wait_for(mark, [ANY_CARD], "the card of the hit")
    t.shot("hit-taken")
    mark = tl.mark()
    t.key("s")
    lines = t.wait_for(mark, ROUND_OVER, "the end of round 1")
    check(f"message {MUST_HIT}" not in lines, "standing on the hit hand was refused")

    # ---- error logging: the wrong play goes ahead and is listed in the log -----------------
    start_logging(app, s)
    mark = tl.mark()
    t.key("b")
    t.wait_for(mark, ["bet spot 5", ANY_RACK, ANY_BALANCE], "the second bet committed")
    mark = tl.mark()
    t.click_open_felt()
    t.wait_for(mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD, ANY_WINS],
               "the second deal")
    mark = tl.mark()
    t.key("s")
    lines = t.wait_for(mark, ROUND_OVER, "the wrong stand played out while logging")
    check(not any(line.startswith("message You must") for line in lines),
          "a logged mistake was refused as in Training Mode")
    t.shot("logged-stand")

    t.key("ctrl+v")
    error_log = app.wait_for_dialog("Brelvan Error Log")
    t.shot("error-log")
    error_log.key("Escape")
    error_log.wait_closed()

    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")
