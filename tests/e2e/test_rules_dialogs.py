"""The rules windows leave everything as it was when cancelled, with real keys and clicks.

House Rules: "Dealer Hits Soft 17" and Super 7's chosen, then Cancel: the table keeps its plain
felt and the file its rule, and the window opens again as it first showed. Chosen again and
OK'd, the felt prints that the dealer hits soft 17. With a hand in play the window only shows
the rules: a key that would change one changes nothing. Game Options: another card back
clicked, then Cancel: the next hole card shows the old back. The strategy computed for these
house rules is used by saving it under the name offered. Reset Player and Delete name the
money and answer No to Return."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Image, Scenario, ScenarioFailure, log, wait_until
from table_play import (CARD_HEIGHT, CARD_WIDTH, DEALER_HOLE, GREETING, ROUND_OVER, start_play,
                        strategy_window)

HOUSE_RULES = {"SideBet": 1, "Surrender": 1, "Insurance": 0, "DealerPeeks": 1, "SplitBase": 2,
               "DoubleDown": 1, "HitSoft17": 0, "DoubleDownAfterSplit": 1,
               "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0, "SixCardPlayerWin": 0}
# Two rounds of a ten and a two against a seven, each stood on.
ROUNDS = ["T 7 2 -A", "T 7 2 -A"]
SEED = 475513  # deals ROUNDS: only checked, searched again if it no longer does

# The printed dealer's rule: the arc below the dealer's cards, left of the status window.
RULE_AREA = [(x, y) for x in range(170, 418, 2) for y in range(128, 164, 2)]
# The Super 7's plate where it stands on the felt, sampled every 4 pixels.
PLATE_POINTS = [(x, y) for x in range(187, 295, 4) for y in range(366, 430, 4)]
HOLE_CARD = [(DEALER_HOLE[0] + x, DEALER_HOLE[1] + y)
             for x in range(4, CARD_WIDTH - 4, 3) for y in range(4, CARD_HEIGHT - 4, 3)]
# The rows of the house-rules window's exact line.
EXACT_LINE = (76, 98)
COMPUTED = "Computed \u2014 1 Deck H17 DAS"


def felt_area(s, table, points) -> list:
    image = s.grab()
    return [table.felt_pixel(x, y, image) for x, y in points]


def house_rules(app):
    app.choose_menu_item("o", "h")
    window = app.wait_for_dialog("House Rules")
    app.wait_no_popups()
    return window


def without_exact_line(image: Image, x: int, y: int, width: int, height: int) -> list:
    """The window's pixels but for the exact line, which says "working out..." for a while
    after the window opens."""
    return (list(image.pixels(x, y, width, EXACT_LINE[0]))
            + list(image.pixels(x, y + EXACT_LINE[1], width, height - EXACT_LINE[1])))


def painted(window) -> None:
    """Waits until the window shows the same twice in a row: a window is mapped a moment
    before it has painted, and a busy machine makes that moment long."""
    previous = []

    def settled():
        window.refresh()
        shown = without_exact_line(window.app.scenario.grab(), *window.geometry)
        same = shown == previous
        previous[:] = shown
        time.sleep(0.2)
        return same
    wait_until(settled, 10, "the house-rules window to paint")


def shown_rules(window, name: str) -> list:
    """The window as a screenshot named `name` shows it, but for the exact line."""
    painted(window)
    image = Image.load(window.screenshot(name))
    return without_exact_line(image, 0, 0, image.width, image.height)


def house_rule(data, key: str) -> str:
    """A house rule as the main settings file holds it."""
    return Scenario.read_ini(data / "KVQ.DAT").get("House Rules", {}).get(key, "")


def tick_hits_soft_17(window) -> None:
    window.key("alt+g")                     # General Rules: the first check box
    window.key("Tab", "Tab", "Tab")         # ... to "Dealer Hits Soft 17"
    window.key("space")


def stand(t, tl, what: str) -> None:
    mark = tl.mark()
    t.key("s")
    t.wait_for(mark, ROUND_OVER, f"the end of {what}")


with Scenario("rules_dialogs") as s:
    _, t, tl = start_play(s, ROUNDS, HOUSE_RULES, seed=SEED)
    app, table = t.app, t.table
    data = app.home / "Data"

    def expect(condition, message: str) -> None:
        """A fault after which the scenario goes on, so that one does not hide the next."""
        if not condition:
            t.fault(message, "expect")
    mark = tl.mark()
    t.key("ctrl+n")
    t.message(mark, GREETING, "new-game-greeting")
    plain_felt = felt_area(s, table, RULE_AREA)
    bare_plate = felt_area(s, table, PLATE_POINTS)

    # ---- House Rules: changes cancelled leave the rules in force -----------------------------
    window = house_rules(app)
    opened = shown_rules(window, "house-rules-opened")
    tick_hits_soft_17(window)
    window.key("alt+t")                     # Side Bets: "Off" has the focus
    window.key("Down")                      # "Super 7's"
    s.screenshot("hits-soft-17-and-super-sevens")
    window.key("Escape")
    window.wait_closed()
    s.screenshot("cancelled")
    expect(felt_area(s, table, PLATE_POINTS) == bare_plate,
          "a Super 7's plate shows after Cancel: the cancelled side bet is in force")
    expect(felt_area(s, table, RULE_AREA) == plain_felt, "the felt's rule changed after Cancel")
    expect(house_rule(data, "HitSoft17") == "0", "Cancel wrote the rule")
    window = house_rules(app)
    expect(shown_rules(window, "reopened") == opened,
          "the window opened again shows other rules or another estimate than at first")
    window.key("Escape")
    window.wait_closed()

    # ---- OK'd, the felt prints the rule in force ----------------------------------------------
    window = house_rules(app)
    tick_hits_soft_17(window)
    window.key("Return")
    window.wait_closed()
    try:
        s.wait_for_screen(lambda image: [table.felt_pixel(x, y, image) for x, y in RULE_AREA]
                          != plain_felt, 10, "the felt's rule to change")
    except ScenarioFailure:
        t.fault("the felt still says the dealer stands on all 17s", "felt-rule")
    s.screenshot("felt-dealer-hits-soft-17")
    expect(house_rule(data, "HitSoft17") == "1", "OK did not write the rule")

    # ---- with a hand in play the rules are only shown -----------------------------------------
    t.bet_and_deal("round 1")
    hole_back = felt_area(s, table, HOLE_CARD)
    window = house_rules(app)
    s.screenshot("house-rules-in-a-round")
    window.key("alt+g")                     # would reach the first check box
    window.key("space")                     # would untick doubling after splits
    try:
        window.wait_closed(2)
    except ScenarioFailure:
        window.key("Return")
        window.wait_closed()
    expect(house_rule(data, "DoubleDownAfterSplit") == "1",
          "a rule changed in the middle of the round")
    stand(t, tl, "round 1")

    # ---- Game Options: a card back clicked, then Cancel ---------------------------------------
    app.choose_menu_item("o", "g")
    window = app.wait_for_dialog("Game Options")
    _, _, width, height = window.refresh().geometry
    # The third back's button: the row of backs stands above the window's buttons.
    window.click(11 + 16 + 2 * 83 + 20, height - 60)
    s.screenshot("game-options-red-back")
    window.key("Escape")
    window.wait_closed()
    t.bet_and_deal("round 2")
    s.screenshot("round-2-dealt")
    expect(felt_area(s, table, HOLE_CARD) == hole_back,
          "the hole card shows the card back chosen in a cancelled window")
    stand(t, tl, "round 2")

    # ---- the strategy computed for these rules, saved under the name offered, and used --------
    strategy_window(app, s)
    window = app.wait_for_dialog("Basic Strategy")
    window.key("alt+m")                     # Compute for these house rules
    # Computed, the Hard table shows blue doubling cells where every cell stood.
    x, y, width, height = window.refresh().geometry
    s.wait_for_screen(lambda image: sum(1 for rgb in image.pixels(x, y, width, height)
                                        if rgb == (0, 0, 255)) > 500, 60,
                      "the computed strategy in the window")
    s.screenshot("strategy-computed")
    window.key("alt+u")
    try:
        chooser = app.wait_for_dialog("Save Basic Strategy", timeout=10)
    except ScenarioFailure:
        t.fault("Use did not offer to save the computed strategy", "no-save-offered")
    else:
        s.screenshot("save-computed-strategy")
        chooser.key("Return")               # the name offered
        chooser.wait_closed()
    window.wait_closed()
    saved = data / f"{COMPUTED}.KVS"
    expect(saved.is_file(), f"the computed strategy is not saved as {saved.name}")
    options = (data / "KVQ.DAT").read_bytes().decode("utf-8")
    expect(f"BasicStrategy=\\DATA\\{COMPUTED}.KVS" in options and "TrainingMode=True" in options,
          "the computed strategy is not the one in use")

    # ---- Reset Player and Delete: Return keeps the player --------------------------------------
    app.key("ctrl+a")
    bank = app.wait_for_dialog("Bank/Player Statistics")
    bank.key("alt+n")
    player = app.wait_for_dialog("Player")
    s.display.type_text("ann lee")
    player.key("Return")
    player.wait_closed()
    player_file = data / "Ann Lee.GAM"
    wait_until(player_file.is_file, 10, "the new player's file")
    created = player_file.read_bytes()
    bank.key("alt+r")
    question = app.wait_for_dialog("Attention")
    s.screenshot("reset-question")
    question.key("Return")
    question.wait_closed()
    expect(player_file.read_bytes() == created, "Return reset the player")
    bank.key("alt+d")
    question = app.wait_for_dialog("Attention")
    s.screenshot("delete-question")
    question.key("Return")
    question.wait_closed()
    expect(player_file.is_file(), "Return deleted the player")
    t.check_no_faults()
    log("every cancelled change left things as they were")
