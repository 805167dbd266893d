"""The table window enlarged: resized to half as large again and then to the whole 1920 x 1080
screen (there is no window manager, so xdotool sets the size as a maximise would), the felt,
cards, chips and status window grow with it, centred on bare felt; a round is played at each
size with clicks where the enlarged table shows the rack, the spot, the open felt and the
Stand button. Restarted, the window opens at the size it was left at."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import (FELT_HEIGHT, FELT_WIDTH, PROGRAM_TITLE, Scenario, TableWindow, check,
                     is_green, log, wait_until)
from table_play import ANY_CARD, ANY_WINS, GREETING, Expected, start_play

HOUSE_RULES = {"SideBet": 1, "Surrender": 1, "Insurance": 1, "DealerPeeks": 1, "SplitBase": 1,
               "DoubleDown": 1, "DoubleDownAfterSplit": 1, "NumSplits": 4, "HitSoft17": 0,
               "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0, "SixCardPlayerWin": 0}
# Two rounds without an Ace, so no insurance question and no blackjack; neither pushes.
ROUNDS = ["-A -A -A -A vs(1,3/2,4,5+)=win|lose"] * 2
SEED = 1  # deals ROUNDS: only checked, searched again if it no longer does


class ScaledTable(TableWindow):
    """The table window at any size: the table enlarged by the largest whole hundredth that
    fits the felt below the menu bar, never below its own size, and centred on the felt."""

    def __init__(self, app, info, menu_bar: int):
        super().__init__(app, info)
        self.menu_bar = menu_bar

    @property
    def scale(self) -> tuple[int, int, int]:
        """(percent, left, top): the table's scale and where its corner lies on the felt."""
        width, height = self.info.width, self.info.height - self.menu_bar
        percent = max(100, min(width * 100 // FELT_WIDTH, height * 100 // FELT_HEIGHT))
        return (percent, max(0, (width - FELT_WIDTH * percent // 100) // 2),
                max(0, (height - FELT_HEIGHT * percent // 100) // 2))

    @property
    def felt_origin(self) -> tuple[int, int]:
        return (0, self.menu_bar)

    def felt_to_screen(self, x: int, y: int) -> tuple[int, int]:
        """The middle of the table's pixel (x, y) as the enlarged table shows it."""
        percent, left, top = self.scale
        return self.to_screen(left + (2 * x + 1) * percent // 200,
                              self.menu_bar + top + (2 * y + 1) * percent // 200)


with Scenario("table_resize", screen=(1920, 1080, 24)) as s:
    deal, t, tl = start_play(s, ROUNDS, HOUSE_RULES, seed=SEED)
    app = t.app
    menu_bar = t.table.menu_bar_height
    home = app.home

    def resize(width: int, height: int, shot: str) -> ScaledTable:
        """Sets the window's outer size, waits for it and for the table to be drawn at the new
        scale (the felt green where the table's open felt now lies), and takes a screenshot."""
        s.display.xdotool("windowsize", str(t.table.id), str(width), str(height))
        if (width, height) == (1920, 1080):
            s.display.xdotool("windowmove", str(t.table.id), "0", "0")
        info = wait_until(lambda: (lambda i: i if i and (i.width, i.height) == (width, height)
                                   else None)(s.display.window_info(t.table.id)),
                          10, f"the table window at {width} x {height}")
        table = ScaledTable(app, info, menu_bar)
        percent, left, top = table.scale
        log(f"table window {width} x {height}: the table at {percent} %, at ({left}, {top})")
        s.wait_for_screen(lambda image: is_green(image.pixel(*table.felt_to_screen(520, 250))),
                          10, f"the table drawn at {percent} %")
        time.sleep(0.5)
        s.screenshot(shot)
        t.table = table
        return table

    def play_round(number: int, bet: int, balance: int, shot: str) -> int:
        """Builds the bet on the rack, commits it on the spot, deals with a click on the open
        felt and stands with the Stand button: all clicks at the enlarged table's places."""
        mark = tl.mark()
        t.click_rack(25)
        t.wait_for(mark, [f"bet {bet}"], f"round {number}: the bet raised on the rack")
        mark = tl.mark()
        t.click_spot()
        t.wait_for(mark, [f"bet spot {bet}", f"rack {balance - bet}"],
                   f"round {number}: the bet committed on the spot")
        round_mark = tl.mark()
        t.click_open_felt()
        t.wait_for(round_mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD,
                                ANY_WINS], f"the deal of round {number}")
        time.sleep(0.5)
        t.shot(f"{shot}-dealt")
        t.check_round_cards(number, round_mark)  # the cards lie at the table's own positions
        result, _, player, dealer = t.stand_and_settle(number, round_mark,
                                                       lambda: t.click_button("stand"),
                                                       "the Stand button", shot)
        log(f"round {number}: {result}")
        change = bet if result == "win" else -bet
        t.expect(f"round {number}", Expected(balance=balance + change, spot=0))
        return balance + change

    # ---- at the table's own size: nothing moves ------------------------------------------
    mark = tl.mark()
    t.key("ctrl+n")
    t.message(mark, GREETING, "new-game-greeting")
    t.expect("New Game", Expected(balance=100, bet=5, spot=0, status="Bets Please..."))
    s.screenshot("table-at-100-percent")
    x, y, width, height = t.table.geometry
    check((width, height) == (FELT_WIDTH, FELT_HEIGHT + menu_bar),
          f"the table window opens at {width} x {height}")

    # ---- half as large again ----------------------------------------------------------------
    table = resize(956, 656 + menu_bar, "table-at-150-percent")
    check(table.scale == (150, 0, 0), f"at 956 x 656 the table shows at {table.scale}")
    balance = play_round(1, 30, 100, "r1-150-percent")

    # ---- the whole screen ----------------------------------------------------------------
    table = resize(1920, 1080, "table-maximised")
    percent, left, top = table.scale
    check(percent > 230, f"maximised, the table shows at {percent} %")
    image = s.grab()
    check(is_green(image.pixel(left // 2, 540)),
          f"the felt beside the enlarged table is not felt-coloured: {image.pixel(left // 2, 540)}")
    balance = play_round(2, 55, balance, "r2-maximised")

    # ---- the size is kept for the next start ---------------------------------------------
    wait_until(lambda: s.read_ini(home / "Data" / "KVQ.DAT").get("Window", {}).get("Width")
               == "1920", 5, "the window's size in the settings")
    window = s.read_ini(home / "Data" / "KVQ.DAT")["Window"]
    check((window["Width"], window["Height"]) == ("1920", "1080"), f"kept {window}")
    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "File, Exit did not end the program")

    again = s.launch(home)
    restarted = again.wait_for_window(
        PROGRAM_TITLE, lambda info: (info.width, info.height) == (1920, 1080), 30,
        "the table window at the size it was left at")
    s.wait_for_screen(
        lambda image: is_green(image.pixel(*ScaledTable(again, restarted.info, menu_bar)
                                           .felt_to_screen(520, 250))),
        10, "the restarted table drawn enlarged")
    time.sleep(0.5)
    s.screenshot("restarted-at-the-kept-size")
    restarted.close()
    check(again.wait_exit(10) == 0, "closing the restarted table did not end the program")
