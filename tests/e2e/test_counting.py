"""Counting at a one-deck table with real menus, keys and clicks: Hi-Lo chosen in the counting
window through the file chooser and taken into use; a new game shows the start count; a dealt
round shows the running count and the true count of the face-up cards, not the hole card; a
click on the count line hides it while the dealer plays, and the next click shows it again,
current; flash cards flip with F and show their count with S, and on closing the table's count
is as it was."""

import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log
from table_play import (ANY_BALANCE, ANY_CARD, ANY_RACK, ANY_WINS, GREETING, ROUND_OVER,
                        cards_in, cards_text, start_play)

HOUSE_RULES = {"SideBet": 1, "Surrender": 1, "Insurance": 1, "DealerPeeks": 1, "SplitBase": 2,
               "DoubleDown": 1, "HitSoft17": 0, "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0,
               "SixCardPlayerWin": 0}

# No Ace anywhere: no blackjack ends the round at the deal, and the player stands.
ROUNDS = ["-A -A -A -A -A -A -A -A"]
SEED = 1  # deals ROUNDS: only checked, searched again if it no longer does

COUNT_LINE = (419 + 110, 36 + 15 + 7)  # felt pixels: the status window's count value
HI_LO = {2: 1, 3: 1, 4: 1, 5: 1, 6: 1, 7: 0, 8: 0, 9: 0, 10: -1, 1: -1}


ANY_COUNT = re.compile(r"count -?\d+ / -?\d+")


def hi_lo(cards) -> int:
    return sum(HI_LO[card.value] for card in cards)


def count_lines(lines) -> list[str]:
    return [line[len("count "):] for line in lines if line.startswith("count ")]


with Scenario("counting") as s:
    deal, t, tl = start_play(s, ROUNDS, HOUSE_RULES, seed=SEED)
    app, table = t.app, t.table

    def open_counting_item(key: str) -> None:
        """Training > Card Counting > the item of access key `key`."""
        app.open_menu("t")
        s.display.key("c")
        app.wait_for_popup()
        s.display.key(key)

    # ---- Hi-Lo opened in the counting window and used ----------------------------------------
    open_counting_item("s")
    counting = app.wait_for_dialog("Card Counting Systems")
    t.shot("counting-window")
    counting.key("alt+o")
    chooser = app.wait_for_dialog("Open Counting System")
    s.display.type_text("Hi-Lo.KVC")
    t.shot("chooser")
    chooser.key("Return")
    chooser.wait_closed()
    t.shot("hi-lo-opened")
    counting.key("alt+u")
    counting.wait_closed()

    # ---- a new game shows the start count --------------------------------------------------
    mark = tl.mark()
    t.key("ctrl+n")
    t.message(mark, GREETING, "new-game-greeting")
    t.wait_for(mark, ["count 0"], "the start count at a new game")

    # ---- a round: the face-up cards counted, the hole card not -----------------------------
    mark = tl.mark()
    t.key("b")
    t.wait_for(mark, ["bet spot 5", ANY_RACK, ANY_BALANCE], "the bet committed")
    mark = tl.mark()
    t.click_open_felt()
    t.wait_for(mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD, ANY_WINS],
               "the deal")
    dealt = [card for card, _, _ in cards_in(tl.since(mark))]
    face_up = [dealt[0], dealt[1], dealt[2]]
    running = hi_lo(face_up)
    shown = count_lines(tl.since(mark))
    log(f"face up {cards_text(face_up)}, hole {dealt[3]}: count lines {shown}")
    t.shot("dealt")
    # 49 cards left are judged a whole deck: the true count equals the running count.
    check(shown and shown[-1] == f"{running} / {running}",
          f"the count line reads {shown[-1:]} after {cards_text(face_up)}, not {running}")

    # ---- hidden while the dealer plays, shown again current --------------------------------
    mark = tl.mark()
    table.click_felt(*COUNT_LINE)
    t.wait_for(mark, ["count Hidden"], "the count line hidden")
    t.shot("count-hidden")
    mark = tl.mark()
    t.key("s")
    lines = t.wait_for(mark, ROUND_OVER, "the end of the round")
    check(not [line for line in count_lines(lines)],
          f"the hidden count line changed: {count_lines(lines)}")
    round_cards = [card for card, _, _ in cards_in(tl.lines)]
    running = hi_lo(round_cards)
    left = 52 - len(round_cards)
    mark = tl.mark()
    table.click_felt(*COUNT_LINE)
    shown_again = count_lines(t.wait_for(mark, [ANY_COUNT], "the count line shown again"))
    t.shot("count-shown")
    log(f"round {cards_text(round_cards)}: {left} cards left, count {shown_again}")
    check(shown_again[-1].startswith(f"{running} / "),
          f"the count line reads {shown_again[-1]} after {cards_text(round_cards)}, "
          f"not {running}")
    table_count = shown_again[-1]

    # ---- flash cards: F flips, S shows the count; the table's count comes back -------------
    open_counting_item("f")
    flash = app.wait_for_dialog("Flash Cards")
    flash.key("f")
    flash.key("f")
    flash.key("s")
    t.shot("flash-cards")
    mark = tl.mark()
    flash.key("alt+c")
    flash.wait_closed()
    restored = count_lines(t.wait_for(mark, [ANY_COUNT], "the table's count after flash cards"))
    check(restored[-1] == table_count,
          f"the table's count reads {restored[-1]} after flash cards, not {table_count}")

    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")
