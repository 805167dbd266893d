"""Training Mode's advice and the Shift override at a one-deck table, in a round of hard 12
against a ten: Stand is refused with the advice to hit and leaves the hand to play; Shift+S
then stands without advice. With error logging started from its menu, the same wrong Stand
goes ahead, the Training line shows "Hit" in red for about a second, and the log window
lists the mistake. Last, the shipped eight-deck strategy opens in the strategy window."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Image, Scenario, check, log, wait_until
from table_play import (GREETING, ROUND_OVER, cards_in, cards_text, start_logging, start_play,
                        strategy_window)

HOUSE_RULES = {"SideBet": 1, "Surrender": 1, "Insurance": 1, "DealerPeeks": 1, "SplitBase": 2,
               "DoubleDown": 1, "HitSoft17": 0, "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0,
               "SixCardPlayerWin": 0}

# A ten-valued card and a two against the 10 of a suit, with no Ace in the hole: no peek
# under a ten at this table, so a blackjack there would end the round only at the dealer's
# play.
ROUNDS = ["T 10 2 -A", "T 10 2 -A"]
SEED = 473687  # deals ROUNDS: only checked, searched again if it no longer does

MUST_HIT = ("You must hit on 12 with a 10 showing. The Dealer has a Strong card so hitting "
            "will increase your chance of winning the hand.")

# The status window's Training line, in felt pixels (the window starts at 419,0 on the felt;
# the line is its fourth row).
TRAINING_LINE = (523, 81, 105, 15)


def training_line_red(t, image: Image) -> int:
    """How many pixels of the Training line are the mistake's red."""
    x, y, width, height = TRAINING_LINE
    left, top = t.table.felt_to_screen(x, y)
    return sum(1 for r, g, b in image.pixels(left, top, width, height)
               if r > 200 and g < 80 and b < 80)


def deal_round(t, what: str) -> list:
    """Commits the bet with B, deals with a click on the felt; returns the cards dealt."""
    dealt = t.bet_and_deal(what)
    log(f"{what}: dealt {cards_text(dealt)}")
    return dealt


with Scenario("training_advice") as s:
    # Training Mode with the shipped one-deck strategy, as a new install starts.
    deal, t, tl = start_play(s, ROUNDS, HOUSE_RULES,
                             {"TrainingMode": True, "BasicStrategy": "\\DATA\\Single Deck.KVS"},
                             seed=SEED)
    app = t.app
    mark = tl.mark()
    t.key("ctrl+n")
    t.message(mark, GREETING, "new-game-greeting")

    # ---- round 1: Stand on hard 12 against a ten is refused, Shift+S stands ------------------
    deal_round(t, "round 1")
    t.shot("round-1-dealt")
    mark = tl.mark()
    t.key("s")
    t.message(mark, MUST_HIT, "stand-refused")
    after = tl.since(mark)
    check(not cards_in(after) and not any(line.startswith(("status", "wins", "balance"))
                                          for line in after),
          f"the refused Stand changed the round: {after}")
    t.shot("hand-left-to-play")

    mark = tl.mark()
    t.key("shift+s")
    lines = t.wait_for(mark, ROUND_OVER, "the end of round 1 after Shift+S")
    check(not any(line.startswith("message") for line in lines),
          f"Shift+S gave advice: {[line for line in lines if line.startswith('message')]}")
    check(tl.last("status") in {"Player Wins", "Dealer Busts", "Dealer Wins", "Push"},
          f"round 1 ended with the status {tl.last('status')!r}")
    t.shot("shift-s-stood")

    # ---- round 2: the same mistake while logging goes ahead and flashes "Hit" ---------------
    start_logging(app, s)
    t.shot("logging-on")
    check(training_line_red(t, s.grab()) == 0, "the Training line is red before any mistake")
    deal_round(t, "round 2")
    mark = tl.mark()
    t.key("s")
    pressed = time.monotonic()
    # The screen that first shows the red line is the one kept: a screenshot taken after it
    # might come too late on a busy machine.
    grab = s.artifacts / "training-line-hit.ppm"

    def shows_red() -> bool:
        s.display.capture(grab, kind="PPM")
        return training_line_red(t, Image.load(grab)) > 20
    wait_until(shows_red, 2, "the Training line to turn red", interval=0.02)
    turned_red = time.monotonic()
    s.display.run("convert", str(grab), str(grab.with_suffix(".png")))
    grab.unlink()
    log(f"red {turned_red - pressed:.2f} s after the key; kept as {grab.with_suffix('.png').name}")
    s.wait_for_screen(lambda image: training_line_red(t, image) == 0, 5,
                      "the Training line to return from red")
    back = time.monotonic()
    log(f"red for about {back - turned_red:.2f} s, {back - pressed:.2f} s after the key")
    check(back - pressed >= 0.9, f"the Training line was red for less than a second "
                                 f"({back - pressed:.2f} s after the key)")
    check(back - turned_red <= 2.5, f"the Training line stayed red for {back - turned_red:.2f} s")
    t.shot("training-line-back")

    lines = t.wait_for(mark, ROUND_OVER, "the logged stand played out")
    check(not any(line.startswith("message") for line in lines),
          "a logged mistake was given advice")

    # ---- the log window lists the mistake ---------------------------------------------------
    t.key("ctrl+v")
    error_log = app.wait_for_dialog("Brelvan Error Log")
    shot = error_log.screenshot("error-log")
    # The log's dark green text on white: a line was written.
    ink = sum(1 for r, g, b in Image.load(shot).pixels(20, 20, 400, 30)
              if r < 60 and 60 < g < 140 and b < 60)
    check(ink > 50, f"the log window shows no line ({ink} dark green pixels)")
    error_log.key("Escape")
    error_log.wait_closed()

    # ---- a shipped multi-deck strategy opens in the strategy window -------------------------
    strategy_window(app, s)
    window = app.wait_for_dialog("Basic Strategy")
    window.key("alt+o")
    chooser = app.wait_for_dialog("Open Basic Strategy")
    s.display.type_text("Eight Deck Surrender.KVS")
    chooser.key("Return")
    chooser.wait_closed()
    t.shot("eight-deck-hard")
    window.key("alt+p")
    t.shot("eight-deck-pairs")
    window.key("Escape")
    window.wait_closed()

    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")
