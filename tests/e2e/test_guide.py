"""Merlin at the table: a new game's greeting comes from the wizard standing just left of the
table, in his speech balloon; the table waits for him meanwhile and he costs nothing once he
has gone. Esc during a message sends him away and the table answers again at once. The
character window, opened from the game options, puts the Genie in his place; Peedy and Robby,
when chosen, step out there too."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log, wait_until
from table_play import write_table_settings

with Scenario("guide") as s:
    home = s.make_home()
    write_table_settings(home, {}, {"AgentChar": 1})
    app = s.launch(home)
    table = app.wait_for_table()
    tx, ty, tw, th = table.geometry

    # -- a message: the greeting of a new game ------------------------------------------------
    app.key("ctrl+n")
    merlin = app.wait_for_window("Merlin", timeout=10, what="Merlin to step out")
    mx, my, mw, mh = merlin.geometry
    log(f"Merlin at {merlin.geometry}, the table at {table.geometry}")
    check(mx + mw == tx, f"Merlin {merlin.geometry} does not stand just left of the table")
    check(abs((my + mh / 2) - (ty + th / 2)) <= 2,
          f"Merlin {merlin.geometry} is not centred on the table {table.geometry} vertically")
    balloon = app.wait_for_window("Merlin says", timeout=10, what="the speech balloon")
    bx, by, bw, bh = balloon.geometry
    check(by + bh <= my + 10, f"the balloon {balloon.geometry} is not over Merlin's head")
    time.sleep(0.3)
    s.screenshot("merlin-speaks")
    check(app.dialogs("Brelvan") == [], "a message window opened although Merlin speaks")

    started = time.monotonic()
    wait_until(lambda: not app.windows("Merlin"), 30, "Merlin to go away")
    log(f"Merlin left {time.monotonic() - started:.1f} s later")
    check(not app.windows("Merlin says"), "the balloon stayed after Merlin left")
    s.screenshot("after-the-greeting")

    # Standing by between messages costs (nearly) nothing.
    activity = app.activity(3.0)
    log(f"idle: {activity.cpu_share:.3f} of a core, {activity.wakeups} wake-ups")
    check(activity.cpu_share < 0.03, f"the idle program used {activity.cpu_share:.1%} of a core")

    # -- Esc during a message --------------------------------------------------------------
    # A second New Game greets again (the first game had no bet in play).
    app.key("ctrl+n")
    app.wait_for_window("Merlin says", timeout=15, what="Merlin's second greeting")
    s.screenshot("second-greeting")
    pressed = time.monotonic()
    app.key("Escape")
    wait_until(lambda: not app.windows("Merlin"), 2, "Merlin to go at Esc")
    log(f"Esc sent Merlin away within {time.monotonic() - pressed:.2f} s")
    check(not app.windows("Merlin says"), "the balloon stayed after Esc")
    # The wait has ended: the menu answers again.
    app.open_menu("f")
    s.screenshot("menu-after-esc")
    s.display.key("Escape")
    app.wait_no_popups()

    # -- choosing the Genie: Options > Game Options > Use Character ----------------------------
    app.choose_menu_item("o", "g")
    options = app.wait_for_dialog("Game Options")
    options.click(482, 241)                 # the "..." button of Use Character
    chooser = app.wait_for_dialog("Brelvan")
    chooser.screenshot("character-window")
    chooser.click(480, 150)                 # "Genie"
    chooser.key("Return")                   # OK
    chooser.wait_closed()
    app.wait_for_window("Genie says", timeout=15, what="the Genie's greeting")
    genie = app.wait_for_window("Genie", timeout=1)
    check(not app.windows("Merlin"), "Merlin stayed when the Genie was chosen")
    s.screenshot("genie-greets")
    wait_until(lambda: not app.windows("Genie"), 30, "the Genie to finish his greeting")
    options.key("Escape")
    options.wait_closed()
    stored = s.read_ini(home / "Data" / "KVQ.DAT").get("Options", {})
    check(stored.get("AgentChar") == "4", f"the choice of the Genie was not stored: {stored}")

    app.key("ctrl+x")
    status = app.wait_exit(10)
    check(status == 0, f"Ctrl+X ended the program with status {status}")

    # -- the other characters step out in Merlin's place -----------------------------------
    for number, name in ((2, "Peedy"), (3, "Robby")):
        home = s.make_home()
        write_table_settings(home, {}, {"AgentChar": number})
        app = s.launch(home)
        table = app.wait_for_table()
        app.key("ctrl+n")
        app.wait_for_window(f"{name} says", timeout=15, what=f"{name}'s greeting")
        character = app.wait_for_window(name, timeout=1)
        check(character.geometry[0] + character.geometry[2] == table.geometry[0],
              f"{name} {character.geometry} does not stand just left of the table")
        s.screenshot(f"{name.lower()}-speaks")
        app.key("Escape")
        wait_until(lambda: not app.windows(name), 2, f"{name} to go at Esc")
        app.key("ctrl+x")
        check(app.wait_exit(10) == 0, "the program did not end cleanly")
