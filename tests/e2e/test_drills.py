"""Strategy drills with real menus and keys: Training Mode on the shipped one-deck strategy,
Training > Strategy Drills opened, an answer before the deal ignored, then the first ten
hands of the ordered deck (a pair of twos against an Ace, a 2, ..., a 10) answered by key,
four of them wrongly first; each wrong answer is explained and keeps the hand, and the window
shows the matrix of answers against right plays and the accuracy the mistakes earned."""

import math
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log
from table_play import PlayTable, TableLog, write_table_settings

HOUSE_RULES = {"SideBet": 1, "Surrender": 1, "Insurance": 1, "DealerPeeks": 1, "SplitBase": 2,
               "DoubleDown": 1, "HitSoft17": 0, "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0,
               "SixCardPlayerWin": 0}

UP_CARDS = ["Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10"]

# Twos are split against 2 to 7 and hit against 8, 9, 10 and an Ace. The wrong answers first
# (key, the advice as the table log writes it, line breaks as spaces); then the right one.
OFFENSIVE = ("The Dealer has a {} chance of busting so splitting this pair could double your "
             "winnings. This is known as Offensive Splitting.")
HANDS = [
    ("Ace", [("s", "You must Hit a Pair of 2's with a Ace showing. ")], "h"),
    ("2", [], "p"),
    ("3", [("h", "You must Split a Pair of 2's with a 3 showing. " + OFFENSIVE.format("fair"))],
     "p"),
    ("4", [("d", "You must Split a Pair of 2's with a 4 showing. " + OFFENSIVE.format("good"))],
     "p"),
    ("5", [], "p"),
    ("6", [], "p"),
    ("7", [], "p"),
    ("8", [], "h"),
    ("9", [], "h"),
    ("10", [("r", "You must Hit a Pair of 2's with a 10 showing. ")], "h"),
]

# Rows: the answer given (H, S, D, P, R); columns: the right play.
MATRIX = "drills matrix H:4,0,0,1,0 S:1,0,0,0,0 D:0,0,0,1,0 P:0,0,0,6,0 R:1,0,0,0,0"
EMPTY_MATRIX = "drills matrix " + " ".join(f"{a}:0,0,0,0,0" for a in "HSDPR")


NO_ACCURACY = "\u2014"


def played(hands: int, shown: str) -> str:
    return f"drills played {hands} accuracy {shown}"


def accuracy(wrong: int, dealt: int) -> str:
    """100 less the share of mistakes, rounded half up to two decimals, shortest text."""
    value = math.floor((100 - wrong / dealt * 100) * 100 + 0.5) / 100
    return f"{value:g}%" if value != int(value) else f"{int(value)}%"


with Scenario("drills") as s:
    home = s.make_home()
    write_table_settings(home, HOUSE_RULES)
    log_path = s.artifacts / "table.log"
    app = s.launch(home, extra_env={"BRELVAN_TABLE_LOG": str(log_path)})
    table = app.wait_for_table()
    tl = TableLog(log_path)
    t = PlayTable(s, app, table, tl, None)

    # ---- Training Mode off: the drills ask for a strategy first ----------------------------
    app.open_menu("t")
    s.display.key("d")
    attention = app.wait_for_dialog("Attention")
    t.shot("no-strategy")
    attention.key("Return")
    attention.wait_closed()

    # ---- the one-deck strategy taken into use --------------------------------------------------
    app.open_menu("t")
    s.display.key("b")
    strategy = app.wait_for_dialog("Basic Strategy")
    strategy.key("alt+o")
    chooser = app.wait_for_dialog("Open Basic Strategy")
    s.display.type_text("Single Deck.KVS")
    chooser.key("Return")
    chooser.wait_closed()
    strategy.key("alt+u")
    strategy.wait_closed()

    # ---- the drills -----------------------------------------------------------------------------
    mark = tl.mark()
    app.open_menu("t")
    s.display.key("d")
    drills = app.wait_for_dialog("Strategy Drills")
    # No answer yet: no accuracy either.
    tl.wait_for(mark, [EMPTY_MATRIX, played(0, NO_ACCURACY)], "the drills opened")
    t.shot("drills-opened")

    mark = tl.mark()
    drills.key("h")  # before the deal: nothing
    drills.key("alt+a")
    lines = tl.wait_for(mark, ["drills hand 2,2 vs Ace", EMPTY_MATRIX, played(1, NO_ACCURACY)],
                        "the first deal")
    check(not any(line.startswith("drills matrix H:1") for line in lines),
          "an answer before the deal counted")
    t.shot("first-hand")

    dealt, wrong = 1, 0
    for number, (up, mistakes, right) in enumerate(HANDS, start=1):
        for key, advice in mistakes:
            mark = tl.mark()
            drills.key(key)
            wrong += 1
            # The window counts the mistake before the explanation, which it shows meanwhile.
            tl.wait_for(mark, [played(dealt, accuracy(wrong, dealt)), f"message {advice}"],
                        f"the mistake on hand {number} counted while it is explained")
            t.message(mark, advice, f"hand-{number}-wrong-{key}")
        mark = tl.mark()
        drills.key(right)
        dealt += 1
        following = f"2,2 vs {UP_CARDS[number]}" if number < 10 else "2,3 vs Ace"
        tl.wait_for(mark, [f"drills hand {following}", played(dealt, accuracy(wrong, dealt))],
                    f"the hand after hand {number}")
        log(f"hand {number} (2,2 vs {up}) answered; {wrong} mistakes so far")

    tl.wait_for(0, [MATRIX, played(11, "63.64%")], "the matrix and accuracy after ten hands")
    shot = t.shot("after-ten-hands")
    log(f"look at {shot}")

    drills.key("alt+c")
    drills.wait_closed()
    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")
