"""The tours from Training > Character Tours... with the keys and the mouse. The guide steps out
in the middle of the table although messages were set to the text window. A tour begun with
a bet on the spot hands the bet back and leaves the table saying "Start a New Game". The
guide says "right click me and select Hide" to cancel, and it does: Esc or his own Hide ends
the whole tour, also its last segment, and a window the tour opened closes with it. Left to
run, Getting Started starts a game without a word from the table, and the guide walks on to
the menu and the rack; a click on the rack makes a bet afterwards."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log, wait_until
from table_play import CHIP_AREA, RACK_CHIP, RACK_STACKS, TableLog, write_table_settings

SIZE = 128  # the guide's window
NO_GAME = "Start a New Game"


def near(actual, expected, what):
    check(abs(actual[0] - expected[0]) <= 3 and abs(actual[1] - expected[1]) <= 3,
          f"{what}: the guide stands at {actual}, not at {expected}")


def start_tour(app, s, key=None):
    """Training > Character Tours... > a tour, with the arrows. The menus open on their first
    item: Getting Started; Down is Basic Strategy, Up (around) Card Counting."""
    app.open_menu("t")
    s.display.key("Right")
    app.wait_for_popup()
    if key:
        s.display.key(key)
    s.display.key("Return")


def stop_guide(app, s, shot=None):
    """The guide's own menu: Hide."""
    mx, my, mw, mh = app.wait_for_window("Merlin", timeout=5).refresh().geometry
    s.display.click_at(mx + mw // 2, my + mh // 2, button=3)
    app.wait_for_popup()
    if shot:
        s.screenshot(shot)
    s.display.key("Down")
    s.display.key("Return")
    wait_until(lambda: not app.windows("Merlin"), 5, "the guide to hide from his own menu")


def stays_away(app, seconds=3.0):
    """The guide, sent away, does not come back for the rest of the tour."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        check(not app.windows("Merlin"), "the guide came back: the tour went on")
        time.sleep(0.2)


def click_rack(table, value):
    left, base = RACK_STACKS[value]
    table.click_felt(CHIP_AREA[0] + left + RACK_CHIP // 2, CHIP_AREA[1] + base + RACK_CHIP // 2)


with Scenario("tours") as s:
    home = s.make_home()
    write_table_settings(home, {}, {"AgentChar": 0})
    log_path = s.artifacts / "table.log"
    app = s.launch(home, extra_env={"BRELVAN_TABLE_LOG": str(log_path)})
    table = app.wait_for_table()
    table_log = TableLog(log_path)
    tx, ty, tw, th = table.geometry

    # -- a game with a bet on the spot, given up by a tour ------------------------------------
    mark = table_log.mark()
    app.choose_menu_item("f", "n")
    greeting = app.wait_for_dialog("Brelvan")
    greeting.key("Return")
    greeting.wait_closed()
    table_log.wait_for(mark, ["status Bets Please..."], "the new game", app=app)
    click_rack(table, 5)
    table.click_felt(232, 230)  # the red $: the bet of 10 is placed
    table_log.wait_for(mark, ["balance 90"], "the bet placed", app=app)

    mark = table_log.mark()
    start_tour(app, s, "Down")
    merlin = app.wait_for_window("Merlin", timeout=10, what="the guide to step out")
    log(f"the guide at {merlin.geometry}, the table at {table.geometry}")
    near(merlin.geometry[:2], (tx + round(tw / 2) - SIZE, ty + round(th / 2) - SIZE // 2),
         "at the start of the tour")
    table_log.wait_for(mark, ["balance 100", f"status {NO_GAME}"],
                       "the bet back and the table waiting for a game", app=app)
    app.wait_for_window("Merlin says", timeout=10, what="the welcome")
    time.sleep(0.5)
    s.screenshot("strategy-tour-welcome")

    # Esc at the first segment ends the tour: no strategy window opens.
    app.key("Escape")
    wait_until(lambda: not app.windows("Merlin"), 2, "the guide to go at Esc")
    stays_away(app)
    check(app.dialogs("Basic Strategy") == [], "the tour went on to the strategy window")
    check(table_log.last("status") == NO_GAME,
          f"the table reads {table_log.last('status')!r} after the tour")
    s.screenshot("after-a-cancelled-tour")

    # -- Getting Started: Esc in its first segment ends it before the game -------------------
    mark = table_log.mark()
    start_tour(app, s)
    app.wait_for_window("Merlin says", timeout=10, what="the welcome")
    s.screenshot("tour-welcome")
    app.key("Escape")
    wait_until(lambda: not app.windows("Merlin"), 2, "the guide to go at Esc")
    stays_away(app)
    check("status Bets Please..." not in table_log.since(mark), "the tour started a game")

    # -- Getting Started left to run: the game starts, Esc ends the last segment -------------
    mark = table_log.mark()
    start_tour(app, s)
    app.wait_for_window("Merlin says", timeout=10, what="the welcome")
    table_log.wait_for(mark, ["status Bets Please..."], "the tour's new game", timeout=60,
                       app=app)
    merlin = app.wait_for_window("Merlin", timeout=5, what="the guide back at the menu")
    app.wait_for_window("Merlin says", timeout=15, what="the guide to talk about the rack")
    s.screenshot("tour-rack")
    merlin = merlin.refresh()
    near(merlin.geometry[:2], (tx + round(tw / 2) - SIZE // 2, ty + th - round(SIZE * 16 / 15)),
         "talking about the rack")
    # No message of the table shows during the tour, not even in the text window.
    check(app.dialogs("Brelvan") == [], "a message window opened during the tour")
    app.key("Escape")
    wait_until(lambda: not app.windows("Merlin"), 2, "the guide to go at Esc in the last segment")
    stays_away(app)

    # The tour left a game on: a chip from the rack goes to the bet.
    check(table_log.last("status") == "Bets Please...",
          f"the table stands at {table_log.last('status')!r} after the tour")
    mark = table_log.mark()
    click_rack(table, 5)
    table_log.wait_for(mark, ["bet 10"], "a bet after the tour", app=app)
    s.screenshot("after-the-tour")
    check(app.dialogs("Brelvan") == [], "a message window opened after the tour")

    # -- Basic Strategy left to its window; his own Hide ends the tour and closes it --------
    start_tour(app, s, "Down")
    window = app.wait_for_dialog("Basic Strategy", timeout=60)
    app.wait_for_window("Merlin says", timeout=10, what="the guide over the strategy window")
    time.sleep(0.5)
    stop_guide(app, s, "guide-menu")
    window.wait_closed()
    stays_away(app)
    check(app.dialogs("Open Basic Strategy") == [], "the tour went on to the file chooser")

    check(app.dialogs("Brelvan") == [], "a message window opened during the tours")

    app.key("ctrl+x")
    check(app.wait_exit(10) == 0, "the program did not end cleanly")
