"""The Getting Started tour, from Training > Character Tours... with the keys: the guide steps
out in the middle of the table although messages were set to the text window, Esc ends the
tour's first wait, the game starts without a word from the table, the guide walks on to the
menu and the rack, and his own Hide command sends him away. A game is active afterwards: a
click on the rack makes a bet."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log, wait_until
from table_play import CHIP_AREA, RACK_CHIP, RACK_STACKS, TableLog, write_table_settings

SIZE = 128  # the guide's window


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


def open_tour_window(app, s, key, title, shot):
    """Starts a tour and ends its first wait with Esc: the window it talks about opens, and
    the guide goes on talking over it."""
    start_tour(app, s, key)
    app.wait_for_window("Merlin says", timeout=10, what=f"the welcome before {title!r}")
    app.key("Escape")
    window = app.wait_for_dialog(title, timeout=10)
    app.wait_for_window("Merlin says", timeout=10, what=f"the guide over {title!r}")
    time.sleep(0.5)
    s.screenshot(shot)
    return window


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


with Scenario("tours") as s:
    home = s.make_home()
    write_table_settings(home, {}, {"AgentChar": 0})
    log_path = s.artifacts / "table.log"
    app = s.launch(home, extra_env={"BRELVAN_TABLE_LOG": str(log_path)})
    table = app.wait_for_table()
    table_log = TableLog(log_path)
    tx, ty, tw, th = table.geometry

    start_tour(app, s)

    merlin = app.wait_for_window("Merlin", timeout=10, what="the guide to step out")
    log(f"the guide at {merlin.geometry}, the table at {table.geometry}")
    near(merlin.geometry[:2], (tx + round(tw / 2) - SIZE, ty + round(th / 2) - SIZE // 2),
         "at the start of the tour")
    balloon = app.wait_for_window("Merlin says", timeout=10, what="the welcome")
    time.sleep(0.5)
    s.screenshot("tour-welcome")

    # Esc during the first segment ends its wait at once; the tour goes on with a new game.
    mark = table_log.mark()
    app.key("Escape")
    wait_until(lambda: not app.windows("Merlin says"), 2, "the welcome to stop at Esc")
    table_log.wait_for(mark, ["status Bets Please..."], "the tour's new game", app=app)
    merlin = app.wait_for_window("Merlin", timeout=5, what="the guide back at the menu")
    app.wait_for_window("Merlin says", timeout=15, what="the guide to talk about the rack")
    s.screenshot("tour-rack")
    merlin = merlin.refresh()
    near(merlin.geometry[:2], (tx + round(tw / 2) - SIZE // 2, ty + th - round(SIZE * 16 / 15)),
         "talking about the rack")

    # No message of the table shows during the tour, not even in the text window.
    check(app.dialogs("Brelvan") == [], "a message window opened during the tour")

    # The rest of the tour plays on while the table is in use; his own menu sends him away.
    app.key("Escape")
    time.sleep(0.5)
    check(bool(app.windows("Merlin")), "Esc after the tour's last wait sent the guide away")
    stop_guide(app, s, "guide-menu")

    # The tour left a game on: a chip from the rack goes to the bet.
    check(table_log.last("status") == "Bets Please...",
          f"the table stands at {table_log.last('status')!r} after the tour")
    bet = int(table_log.last("bet"))
    mark = table_log.mark()
    left, base = RACK_STACKS[5]
    table.click_felt(CHIP_AREA[0] + left + RACK_CHIP // 2, CHIP_AREA[1] + base + RACK_CHIP // 2)
    table_log.wait_for(mark, [f"bet {bet + 5}"], "a bet after the tour", app=app)
    s.screenshot("after-the-tour")
    check(app.dialogs("Brelvan") == [], "a message window opened after the tour")

    # -- Basic Strategy: the strategy window opens beside the guide, Esc moves on -----------
    window = open_tour_window(app, s, "Down", "Basic Strategy", "strategy-tour-window")
    # Esc in the window the tour opened stops the guide instead of closing the window.
    window.key("Escape")
    chooser = app.wait_for_dialog("Open Basic Strategy", timeout=10)
    check(window.exists(), "Esc closed the strategy window instead of stopping the guide")
    s.display.type_text("Single Deck.KVS")
    chooser.key("Return")
    chooser.wait_closed()
    app.wait_for_window("Merlin says", timeout=10, what="the guide on the strategy table")
    s.screenshot("strategy-tour-opened")
    window.key("Escape")
    window.wait_closed()
    app.wait_for_window("Merlin says", timeout=10, what="the guide on the drills")
    s.screenshot("strategy-tour-end")
    stop_guide(app, s)

    # -- Card Counting: the counting window opens and closes again -------------------------
    window = open_tour_window(app, s, "Up", "Card Counting Systems", "counting-tour-window")
    window.key("Escape")
    window.wait_closed()
    app.wait_for_window("Merlin says", timeout=10, what="the guide on the flash cards")
    stop_guide(app, s)
    check(app.dialogs("Brelvan") == [], "a message window opened during the tours")

    app.key("ctrl+x")
    check(app.wait_exit(10) == 0, "the program did not end cleanly")
