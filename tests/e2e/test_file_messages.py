"""Files the program cannot use as they are: each is told in exactly one plain warning (its
pictures show that it names the file and what is wrong in it), never as a fault report, and
the program goes on. Reading the same file again in the run (the bank
window reads the player's file each time it opens) tells nothing more.

  - the main settings file with values of the wrong kind;
  - a player's file with amounts out of range or no number;
  - a basic strategy that is another kind of file, and a counting system that is empty;
  - a play set naming files that are gone (told as the Play Sets window opens)."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log

def shows_warning_sign(box, image) -> bool:
    """True when the box shows the yellow warning sign of a plain message, not the blue
    information sign of a fault report, in its top-left corner."""
    return any(r > 200 and g > 180 and b < 90 for r, g, b in
               (box.pixel(x, y, image) for x in range(8, 48, 2) for y in range(8, 48, 2)))


def the_one_message(app, s, shot: str, another_file_follows: bool = False) -> None:
    """Waits for the one "Attention" box, checks that it is a plain warning (the picture
    `shot` shows its words: the file named, what is wrong), closes it with Return, and checks
    that no other box follows."""
    box = app.wait_for_dialog("Attention", timeout=30)
    time.sleep(0.5)
    s.screenshot(shot)
    check(shows_warning_sign(box, s.grab()),
          "the message is not a plain warning (a fault report shows the information sign)")
    box.key("Return")
    box.wait_closed()
    if another_file_follows:
        return
    time.sleep(1.5)
    others = app.dialogs("Attention")
    if others:
        s.screenshot(f"{shot}-another")
        check(False, f"another message followed {shot}")


with Scenario("file_messages") as s:
    # ---- the main settings file, with a player's damaged file ------------------------------
    home = s.make_home()
    s.write_ini(home, "Data/KVQ.DAT", {
        "Messages": {"Tours": False, "NoSoundCard": False, "Colors": False,
                     "NoCurrentPlayer": False},
        "Options": {"AgentChar": 0, "TrainingMode": "Warp", "DealSpeed": "Warp"},
        "CurrentGambler": {"CurrentGambler": "Ann"},
        "Gamblers": {"Ann": "Ann"}})
    s.write_ini(home, "Data/Ann.GAM", {
        "Gambler": {"Name": "Ann", "CurrentBalance": -5, "CurrentStake": "lots", "Wins": 3}})
    app = s.launch(home)
    the_one_message(app, s, "main-settings")
    app.wait_for_table()
    s.screenshot("table")
    # The bank window reads the player's file each time it opens: told the first time only.
    for opening in range(2):
        app.key("ctrl+a")
        if opening == 0:
            the_one_message(app, s, "player-file")
        bank = app.wait_for_dialog("Bank/Player Statistics")
        time.sleep(1.5)
        check(not app.dialogs("Attention"), "the bank window told the damaged file again")
        s.screenshot(f"bank-{opening + 1}")
        bank.key("Escape")
        bank.wait_closed()
        # The new game it may start greets the player.
        time.sleep(1.5)
        for greeting in app.dialogs("Brelvan"):
            greeting.key("Return")
            greeting.wait_closed()
    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")

    # ---- a strategy that is another kind of file, an empty counting system --------------------
    home = s.make_home(quiet=True)
    data = home / "Data"
    s.write_ini(home, "Data/Foreign.KVS", {"System": {"StartCount": 0, "2": 1, "10": -1}})
    (data / "Empty.KVC").write_bytes(b"")
    s.write_ini(home, "Data/KVQ.DAT", {
        "Messages": {"Tours": False, "NoSoundCard": False, "Colors": False},
        "Options": {"AgentChar": 0, "TrainingMode": True, "BasicStrategy": "\\DATA\\Foreign.KVS",
                    "CountingMode": True, "CountingSystem": "\\DATA\\Empty.KVC"}})
    app = s.launch(home)
    the_one_message(app, s, "strategy", another_file_follows=True)
    the_one_message(app, s, "counting-system")
    app.wait_for_table()
    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")

    # ---- a play set naming files that are gone ------------------------------------------------
    home = s.make_home(quiet=True)
    s.write_ini(home, "Data/Old.SET", {"Play Set": {
        "Strategy": "\\DATA\\Gone.KVS", "CountingSystem": "\\DATA\\Gone.KVC",
        "HouseRules": "/srv/rules/Strip", "GameOptions": "\\DATA\\Gone.OPT"}})
    Scenario.suppress_startup_notices(home)
    main = s.read_ini(home / "Data/KVQ.DAT")
    main["Options"]["PlaySet"] = "\\DATA\\Old.SET"
    s.write_ini(home, "Data/KVQ.DAT", main)
    app = s.launch(home)
    app.wait_for_table()
    app.choose_menu_item("o", "p")
    the_one_message(app, s, "play-set")
    sets = app.wait_for_dialog("Play Sets")
    s.screenshot("play-sets")
    sets.key("Escape")
    sets.wait_closed()
    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")
    log("each damaged file was told once, in plain words, naming the file")
