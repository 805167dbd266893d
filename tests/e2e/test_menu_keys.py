"""The table's letter keys after the menus were used with the keyboard: File > New Game opened
with Alt+F and N (its greeting closed with Return), then O chooses Over on the Over/Under plate,
B commits the bet and H deals, rather than opening the Options and Help menus whose access keys
they also are; before that, the Training menu opened with a click on its title and left with
Escape, Escape (the menu bar then holds the keyboard until the table takes it back), after which
H asks for a bet rather than opening Help. A second round after Alt+H, Escape, Escape (a menu
opened and left with keys) is dealt with H again."""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log
from table_play import (ANY_BALANCE, ANY_CARD, ANY_RACK, ANY_WINS, GREETING, PLACE_BET,
                        cards_text, start_play)

HOUSE_RULES = {"SideBet": 3, "Surrender": 1, "Insurance": 0, "DealerPeeks": 1, "SplitBase": 2,
               "DoubleDown": 1, "HitSoft17": 0, "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0,
               "SixCardPlayerWin": 0}

# Two rounds that a stand settles, without a blackjack and without a push.
ROUNDS = ["-A -A -A -A sum(1,3)=..20 vs(1,3/2,4,5+)=win|lose"] * 2
SEED = 1  # deals ROUNDS: only checked, searched again if it no longer does


with Scenario("menu_keys") as s:
    deal, t, tl = start_play(s, ROUNDS, HOUSE_RULES, seed=SEED)
    app, display = t.app, s.display

    def no_menu_open(after: str) -> None:
        popups = display.popups()
        if popups:
            t.shot(f"menu-open-after-{after}")
        check(not popups, f"{after} opened a menu: {popups}")

    def commit_and_deal(number: int) -> int:
        mark = tl.mark()
        t.key("b")
        t.wait_for(mark, ["bet spot 5", ANY_RACK, ANY_BALANCE], f"the bet committed with B ({number})")
        no_menu_open("B")
        round_mark = tl.mark()
        t.key("h")
        t.wait_for(round_mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD,
                                ANY_WINS], f"the deal of round {number} with H")
        no_menu_open("H")
        t.shot(f"r{number}-dealt-with-h")
        return round_mark

    # ---- File > New Game from the keyboard: Alt+F, N; Return closes the greeting ------------
    mark = tl.mark()
    app.open_menu("f")
    s.screenshot("file-menu")
    display.key("n")
    t.message(mark, GREETING, "new-game-greeting")  # closed with Return
    app.wait_no_popups()

    # ---- a menu opened with the mouse and left with the keyboard -----------------------------
    table = t.table
    title_x, title_y = table.felt_to_screen(0, 0)
    display.click_at(title_x + 160, title_y - table.menu_bar_height // 2)  # "Training"
    app.wait_for_popup()
    display.key("Escape")
    app.wait_no_popups()
    s.screenshot("training-title-after-escape")
    display.key("Escape")
    # H goes where the keyboard is (the window is not focused again first): to the table, which
    # asks for a bet, not to the menu bar, which would open Help.
    mark = tl.mark()
    display.key("h")
    t.message(mark, PLACE_BET, "h-after-the-mouse-menu")
    no_menu_open("H after the menu opened with the mouse")

    # ---- O: Over on the Over/Under plate, not the Options menu -------------------------------
    t.wait_over_under_mark(None, "New Game")
    t.key("o")
    no_menu_open("O")
    t.wait_over_under_mark("over", "O")
    t.shot("over-chosen-with-o")

    # ---- B and H: a round dealt, not the Help menu -------------------------------------------
    round_mark = commit_and_deal(1)
    result, _, player, dealer = t.stand_and_settle(1, round_mark, lambda: t.key("s"), "S",
                                                   "r1-stand")
    log(f"round 1: {cards_text(player)} against {cards_text(dealer)}: {result}")
    no_menu_open("S")

    # ---- a menu opened and left with the keyboard: the letters still reach the table ---------
    app.open_menu("h")
    display.key("Escape", "Escape")
    app.wait_no_popups()
    round_mark = commit_and_deal(2)
    result, _, player, dealer = t.stand_and_settle(2, round_mark, lambda: t.key("s"), "S",
                                                   "r2-stand")
    log(f"round 2: {cards_text(player)} against {cards_text(dealer)}: {result}")

    t.no_dialogs()
    app.key("ctrl+x")
    status = app.wait_exit(15)
    check(status == 0, f"Ctrl+X ended the program with status {status}")
    t.check_no_faults()
