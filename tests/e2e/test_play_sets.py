"""Game options and a play set with real keys: Options > Game Options, six decks and a $500
table maximum chosen from the keyboard and saved under a typed name; Options > Play Sets, the
eight-deck house rules and strategy, those game options and Hi-Lo chosen by typing in the lists
and saved as a named play set, then OK: the four files are in force at once and a new game has
begun. After a restart the play set opened through the chooser names the same four files, and
the table deals from six decks."""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, click_message_ok, log, wait_until
from table_play import save_through_chooser


def dismiss_messages(app) -> None:
    """The guide's greeting of a new game, shown in the message window."""
    try:
        message = app.wait_for_dialog(timeout=5)
    except Exception:  # no greeting: nothing to dismiss
        return
    click_message_ok(message)
    message.wait_closed()


with Scenario("play_sets") as s:
    home = s.make_home(quiet=True)
    s.write_ini(home, "Data/KVQ.DAT", {
        "Messages": {"Tours": False, "NoSoundCard": False, "Colors": False,
                     "NoCurrentPlayer": False},
        "Options": {"Sounds": 0, "Music": 0, "AgentChar": 0}})
    data = home / "Data"
    app = s.launch(home)
    app.wait_for_table()

    # ---- game options: six decks, a $500 maximum, saved as "Mine" ----------------------------
    app.choose_menu_item("o", "g")
    options = app.wait_for_dialog("Game Options")
    options.key("alt+d")
    s.display.key("6")                      # the Decks list jumps to "6"
    options.key("alt+x")                    # Table Max, its text selected
    s.display.type_text("500")
    s.screenshot("game-options")
    save_through_chooser(app, s, options, "Save Game Options", "Mine", "chooser-mine")
    wait_until((data / "Mine.OPT").is_file, 10, "the saved game-options file")
    saved = s.read_ini(data / "Mine.OPT").get("Options", {})
    log(f"Mine.OPT: {saved}")
    check(saved.get("NumDecks") == "6" and saved.get("TableMax") == "500",
          f"the game options file lacks the changes: {saved}")
    check(list(saved)[0] == "NumDecks" and list(saved)[-1] == "LetItRide" and len(saved) == 19,
          f"the file's keys are not the game-option keys in order: {list(saved)}")
    options.key("Escape")
    options.wait_closed()

    # ---- a play set of four files, saved and put in force ----------------------------------
    app.choose_menu_item("o", "p")
    sets = app.wait_for_dialog("Play Sets")
    sets.key("alt+h")
    s.display.key("e")                      # "Eight Deck Surrender"
    sets.key("alt+g")
    s.display.key("m")                      # "Mine"
    sets.key("alt+b")
    s.display.key("e")                      # "Eight Deck Surrender"
    sets.key("alt+y")
    s.display.key("h")                      # "Hi-Lo"
    s.screenshot("play-set-chosen")
    save_through_chooser(app, s, sets, "Save Play Set", "Practice", "chooser-practice")
    wait_until((data / "Practice.SET").is_file, 10, "the saved play-set file")
    play_set = s.read_ini(data / "Practice.SET").get("Play Set", {})
    log(f"Practice.SET: {play_set}")
    expected = {"Strategy": "\\DATA\\Eight Deck Surrender.KVS",
                "CountingSystem": "\\DATA\\Hi-Lo.KVC",
                "HouseRules": "\\DATA\\Eight Deck Surrender.HRL",
                "GameOptions": "\\DATA\\Mine.OPT"}
    check(play_set == expected, f"the play set names other files: {play_set}")
    sets.key("Return")                      # OK
    sets.wait_closed()
    dismiss_messages(app)
    s.screenshot("play-set-in-force")
    main = s.read_ini(data / "KVQ.DAT").get("Options", {})
    check(main.get("TrainingMode") == "True" and main.get("CountingMode") == "True",
          f"training and counting are not on: {main}")
    check(main.get("GameOptions") == "\\DATA\\Mine.OPT"
          and main.get("HouseRules") == "\\DATA\\Eight Deck Surrender.HRL",
          f"the main settings do not name the play set's files: {main}")
    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")

    # ---- after a restart: the play set opened again names the same files ---------------------
    app = s.launch(home)
    app.wait_for_table()
    s.screenshot("restarted")
    app.choose_menu_item("o", "p")
    sets = app.wait_for_dialog("Play Sets")
    sets.key("alt+n")
    chooser = app.wait_for_dialog("Open Play Set")
    s.display.type_text("Practice.SET")
    chooser.key("Return")
    chooser.wait_closed()
    s.screenshot("play-set-reopened")
    sets.key("Return")
    sets.wait_closed()
    dismiss_messages(app)
    s.screenshot("reopened-in-force")
    main = s.read_ini(data / "KVQ.DAT").get("Options", {})
    check(main.get("PlaySet") == "\\DATA\\Practice.SET", f"the play set is not recorded: {main}")
    check(main.get("BasicStrategy") == "\\DATA\\Eight Deck Surrender.KVS"
          and main.get("CountingSystem") == "\\DATA\\Hi-Lo.KVC",
          f"the strategy and counting system are not in force: {main}")
    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")
