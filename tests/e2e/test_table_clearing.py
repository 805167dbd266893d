"""The table keeps nothing that is not in play, with the mouse and the keys: a new game is
started from the File menu; clicks on the status window (its status line, its wins line, the
count line to hide the count) deal no round and bring no "place your bet" message, since the
status window is no part of the felt; a round is played to its end, and the next New Game
clears its "Player: x vs Dealer: y" totals with its cards."""

import re
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check
from table_play import GREETING, PLACE_BET, ROUND_OVER, start_play

STATUS_WINDOW = (419, 0)
# Felt points on the status window's rows (its labels lie 13 pixels in, rows 15 high).
STATUS_LINE = (STATUS_WINDOW[0] + 110, STATUS_WINDOW[1] + 18)
WINS_LINE = (STATUS_WINDOW[0] + 40, STATUS_WINDOW[1] + 43)
COUNT_CAPTION = (STATUS_WINDOW[0] + 40, STATUS_WINDOW[1] + 58)
COUNT_VALUE = (STATUS_WINDOW[0] + 140, STATUS_WINDOW[1] + 58)
TOTALS = re.compile(r"hand totals Player: \S+ vs Dealer: \S+")

with Scenario("table_clearing") as s:
    # Two small cards against a small up-card: no blackjack and no insurance question.
    deal, t, tl = start_play(s, ["x 2..9 x *"], {}, seed=7)
    app = t.app
    mark = tl.mark()
    app.choose_menu_item("f", "n")
    t.message(mark, GREETING, "new-game-greeting")
    t.wait_for(mark, ["status Bets Please..."], "the new game")

    # -- clicks on the status window ----------------------------------------------------------
    for where, point, shown in [("the status line", STATUS_LINE, None),
                                ("the wins line", WINS_LINE, None),
                                ("the count caption", COUNT_CAPTION, "count Hidden"),
                                ("the count value", COUNT_VALUE, None)]:
        mark = tl.mark()
        t.click(*point)
        if shown:
            t.wait_for(mark, [shown], f"a click on {where}")
        time.sleep(1.0)
        said = [line for line in tl.since(mark) if line.startswith(("message", "status"))]
        check(not said, f"a click on {where} dealt a round: {said}")
        check(app.dialogs("Brelvan") == [], f"a click on {where} brought a message window")
    check(f"message {PLACE_BET}" not in tl.since(0), "the table asked for a bet")
    t.shot("status-window-clicked")

    # -- a round to its end, then New Game ----------------------------------------------------
    mark = tl.mark()
    t.click_spot()
    t.key("h")
    t.wait_for(mark, [TOTALS], "the round's totals")
    t.key("s")
    t.wait_for(mark, ROUND_OVER, "the end of the round")
    check(TOTALS.fullmatch("hand totals " + tl.last("hand totals")),
          f"the totals read {tl.last('hand totals')!r} at the end of the round")
    t.shot("round-over")

    mark = tl.mark()
    app.choose_menu_item("f", "n")
    t.message(mark, GREETING, "next-game-greeting")
    t.wait_for(mark, ["hand totals ", "status Bets Please..."], "the next game's empty felt")
    check(tl.last("hand totals") == "", "the totals of the last round stayed")
    t.shot("new-game")
    t.check_no_faults()

    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "the program did not end cleanly")
