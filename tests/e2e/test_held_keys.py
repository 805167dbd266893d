"""Keys held down with the display's key repeat on (Xvfb repeats a held key after 660 ms, 25
times a second): the equals key raises the bet again and again; B commits it once; H held for
seconds deals one round when it is let go, and held again hits once; S held stands once. A
repeat must never read as another press, however busy the machine: the X server is asked for
repeats without releases, so there is nothing to mistake."""

import re
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log
from table_play import (ANY_BALANCE, ANY_CARD, ANY_RACK, ANY_WINS, GREETING, ROUND_OVER,
                        cards_in, start_play)

HOUSE_RULES = {"SideBet": 1, "Surrender": 1, "Insurance": 0, "DealerPeeks": 1, "SplitBase": 2,
               "DoubleDown": 1, "HitSoft17": 0, "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0,
               "SixCardPlayerWin": 0}

# Low cards for the player, so that two hits cannot bust the hand; no Ace for the dealer.
ROUNDS = ["2..4 -A 2..4 -A 2..4 2..4"]
SEED = 917  # deals ROUNDS: only checked, searched again if it no longer does

HOLD_SECONDS = 3


def hold(s, key: str, seconds: float = HOLD_SECONDS) -> None:
    s.display.key_down(key)
    time.sleep(seconds)


with Scenario("held_keys") as s:
    deal, t, tl = start_play(s, ROUNDS, HOUSE_RULES, seed=SEED)
    app, table = t.app, t.table

    mark = tl.mark()
    app.key("ctrl+n")
    t.message(mark, GREETING, "new-game-greeting")
    table.focus()

    # ---- equals held: the bet goes up with every repeat -----------------------------------
    mark = tl.mark()
    hold(s, "equal", 1.5)
    s.display.key_up("equal")
    time.sleep(0.5)
    raises = [line for line in tl.since(mark) if line.startswith("bet ") and "spot" not in line]
    log(f"equals held: {raises}")
    check(len(raises) >= 5, f"holding equals raised the bet only {len(raises)} time(s): {raises}")
    t.shot("equals-held")

    # ---- B held: committed once -------------------------------------------------------------
    mark = tl.mark()
    hold(s, "b", 2)
    s.display.key_up("b")
    t.wait_for(mark, [re.compile(r"bet spot \d+"), ANY_RACK, ANY_BALANCE],
               "the bet committed with B")
    time.sleep(0.5)
    commits = [line for line in tl.since(mark) if line.startswith("bet spot")]
    check(len(commits) == 1, f"holding B committed {len(commits)} times: {commits}")

    # ---- H held: nothing until it is let go, then one deal ---------------------------------
    round_mark = tl.mark()
    hold(s, "h")
    t.shot("h-held-before-the-deal")
    check(not cards_in(tl.since(round_mark)),
          f"H held dealt before it was let go: {tl.since(round_mark)}")
    s.display.key_up("h")
    t.wait_for(round_mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD, ANY_WINS],
               "the deal once H was let go")
    time.sleep(1.5)  # room for any further card a repeat would have asked for
    dealt = cards_in(tl.since(round_mark))
    check(len(dealt) == 4, f"one H held dealt {len(dealt)} cards: {dealt}")
    t.shot("dealt-after-h-held")

    # ---- H held again: one hit --------------------------------------------------------------
    mark = tl.mark()
    hold(s, "h")
    check(not cards_in(tl.since(mark)), f"H held hit before it was let go: {tl.since(mark)}")
    s.display.key_up("h")
    t.wait_for(mark, [ANY_CARD], "the hit once H was let go")
    time.sleep(1.5)
    hits = cards_in(tl.since(mark))
    check(len(hits) == 1, f"one H held hit {len(hits)} times: {hits}")
    t.shot("one-hit-after-h-held")

    # ---- S held: one stand, and the round ends ----------------------------------------------
    mark = tl.mark()
    hold(s, "s", 2)
    s.display.key_up("s")
    t.wait_for(mark, ROUND_OVER, "the end of the round after S")
    t.shot("stood-after-s-held")

    t.no_dialogs()
    app.key("ctrl+x")
    status = app.wait_exit(15)
    check(status == 0, f"Ctrl+X ended the program with status {status}")
