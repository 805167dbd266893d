"""The house rules with real keys: Options > House Rules, "Dealer Hits Soft 17" checked from
the keyboard changes the advantage line on screen, Super 7's chosen, and the rules saved under a
name typed into the chooser; a second, plain set saved over them. After a restart the plain
rules are in force (no side-bet plate); the plain file is deleted from the chooser's list with
the Delete key, and the named set opened through the chooser and OK'd puts Super 7's on the
table and its estimate in the window."""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Image, Scenario, check, is_green, log, wait_until
from table_play import save_through_chooser

# Where the side-bet plate stands on the felt (see table_play.py), sampled every 4 pixels.
PLATE_POINTS = [(x, y) for x in range(187, 295, 4) for y in range(366, 430, 4)]
# The heading, name and advantage lines: the window's top rows.
HEADER_ROWS = 100


def header(window, name: str) -> list:
    """The pixels of the window's name and advantage lines, from a screenshot named `name`."""
    image = Image.load(window.screenshot(name))
    return list(image.pixels(0, 0, image.width, HEADER_ROWS))


def open_house_rules(app):
    """Options > House Rules, by their access keys."""
    app.choose_menu_item("o", "h")
    return app.wait_for_dialog("House Rules")


def save_as(app, s, window, typed: str, shot: str) -> None:
    save_through_chooser(app, s, window, "Save House Rules", typed, shot)


def plate_area(s, table) -> list:
    """The felt where the side-bet plate stands, as the screen shows it now."""
    image = s.grab()
    return [table.felt_pixel(x, y, image) for x, y in PLATE_POINTS]


def plate_covers_felt(area: list, bare_felt: list) -> bool:
    """Most sampled points differ from the bare felt: the plate stands there."""
    return sum(now != bare for now, bare in zip(area, bare_felt)) > len(bare_felt) // 2


with Scenario("house_rules") as s:
    home = s.make_home(quiet=True)
    data = home / "Data"
    app = s.launch(home)
    table = app.wait_for_table()
    bare_felt = plate_area(s, table)
    check(all(is_green(rgb) for rgb in bare_felt),
          "a side-bet plate shows before any side bet is chosen")

    # ---- the estimate follows a rule changed from the keyboard ---------------------------------
    window = open_house_rules(app)
    before = header(window, "house-rules-opened")
    window.key("alt+g")                     # General Rules: the first check box
    window.key("Tab", "Tab", "Tab")         # ... to "Dealer Hits Soft 17"
    window.key("space")
    after = header(window, "hits-soft-17")
    check(before != after, "the advantage line did not change on screen")

    window.key("alt+t")                     # Side Bets: "Off" has the focus
    window.key("Down")                      # "Super 7's"
    s.screenshot("super-sevens")

    # ---- saved under a typed name, then a plain set saved over them --------------------------
    save_as(app, s, window, "Vegas Strip", "chooser-vegas-strip")
    vegas = data / "Vegas Strip.HRL"
    wait_until(vegas.is_file, 10, "the saved house-rules file")
    rules = s.read_ini(vegas).get("House Rules", {})
    log(f"Vegas Strip.HRL: {rules}")
    check(rules.get("HitSoft17") == "1" and rules.get("SideBet") == "2",
          f"the saved file lacks the changes: {rules}")
    check(list(rules)[0] == "SplitBase" and list(rules)[-1] == "Insurance" and len(rules) == 19,
          f"the file's keys are not the house-rules keys in order: {list(rules)}")
    s.screenshot("saved-vegas-strip")

    window.key("alt+t")
    window.key("Up")                        # Side Bets back to "Off"
    window.key("alt+g")                     # back to the check box used last
    window.key("space")                     # the dealer stands on soft 17 again
    s.screenshot("plain-rules")
    save_as(app, s, window, "Plain", "chooser-plain")
    wait_until((data / "Plain.HRL").is_file, 10, "the second house-rules file")
    plain_rules = s.read_ini(data / "Plain.HRL").get("House Rules", {})
    check(plain_rules == {**rules, "HitSoft17": "0", "SideBet": "1"},
          f"the plain rules are not the first ones with the two changes undone: {plain_rules}")
    window.key("Return")                    # OK
    window.wait_closed()
    check(s.read_ini(data / "KVQ.DAT")["Options"].get("HouseRules") == "\\DATA\\Plain.HRL",
          "the main settings do not name the plain rules")
    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")

    # ---- after a restart: the plain rules, then the named set opened --------------------------
    app = s.launch(home)
    table = app.wait_for_table()
    s.screenshot("restarted")
    check(plate_area(s, table) == bare_felt, "the plain rules of the last run are not in force")
    window = open_house_rules(app)
    plain = header(window, "reopened-plain")
    window.key("alt+n")
    chooser = app.wait_for_dialog("Open House Rules")
    chooser.key("Tab")                      # the list
    chooser.key("p")                        # typed, the list jumps to "Plain.HRL"
    chooser.key("Delete")
    question = app.wait_for_dialog("Attention")
    s.screenshot("delete-question")
    question.key("y")
    question.wait_closed()
    wait_until(lambda: not (data / "Plain.HRL").exists(), 10, "the deleted file to go")
    chooser.key("alt+n")                    # back to the name box
    s.display.type_text("Vegas Strip.HRL")
    s.screenshot("chooser-open")
    chooser.key("Return")
    chooser.wait_closed()
    opened = header(window, "vegas-strip-opened")
    check(opened != plain, "opening the named rules did not change the name and advantage lines")
    window.key("Return")                    # OK: the opened rules are in force
    window.wait_closed()
    wait_until(lambda: plate_covers_felt(plate_area(s, table), bare_felt), 10,
               "the Super 7's plate of the opened rules")
    s.screenshot("vegas-strip-in-force")
    check(s.read_ini(data / "KVQ.DAT")["Options"].get("HouseRules") == "\\DATA\\Vegas Strip.HRL",
          "the main settings do not name the opened rules")
    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")
