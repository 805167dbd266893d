"""A player created in the bank window with real typing: the name typed in lower case is
stored capitalised in its own file and listed in KVQ.DAT; deleting the player removes the file
and the list entry and leaves no current player."""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log, wait_until

with Scenario("bank_players") as s:
    home = s.make_home(quiet=True)
    settings = home / "Data" / "KVQ.DAT"
    player_file = home / "Data" / "Ann Lee.GAM"
    app = s.launch(home)
    app.wait_for_table()

    app.key("ctrl+a")
    bank = app.wait_for_dialog("Bank/Player Statistics")
    bank.key("alt+n")
    player = app.wait_for_dialog("Player")
    s.display.type_text("ann lee")
    s.screenshot("new-player")
    player.key("Return")
    player.wait_closed()
    wait_until(lambda: player_file.is_file(), 10, "the new player's file")
    stored = s.read_ini(player_file).get("Gambler", {})
    log(f"[Gambler] of the new player: {stored}")
    check(stored.get("Name") == "Ann Lee", f"the name was not stored capitalised: {stored}")
    check(stored.get("CurrentBalance") == "1000" and stored.get("CurrentStake") == "100",
          f"the new player's money is not the dialog's: {stored}")
    main = s.read_ini(settings)
    check(main.get("Gamblers", {}).get("Ann Lee") == "Ann Lee", f"not listed: {main}")
    check(main.get("CurrentGambler", {}).get("CurrentGambler") == "Ann Lee",
          f"the new player is not current: {main}")
    s.screenshot("bank-with-player")

    bank.key("alt+d")
    question = app.wait_for_dialog("Attention")
    question.key("y")
    question.wait_closed()
    wait_until(lambda: not player_file.exists(), 10, "the deleted player's file to go")
    # The list of players and the current player are written one after the other.
    def cleared():
        read = s.read_ini(settings)
        return read if not read.get("CurrentGambler", {}).get("CurrentGambler") else None
    main = wait_until(cleared, 10, "the current player to be cleared")
    check("Ann Lee" not in main.get("Gamblers", {}), f"the deleted player is still listed: {main}")
    check(main.get("CurrentGambler", {}).get("CurrentGambler", "") == "",
          f"the deleted player is still current: {main}")

    # No current player now: the window asks; No closes it.
    bank.key("Return")
    question = app.wait_for_dialog("Attention")
    question.key("n")
    bank.wait_closed()
    # The new game it starts tells that no player is selected, then greets.
    notice = app.wait_for_dialog("Brelvan")
    notice.key("Return")
    notice.wait_closed()
    greeting = app.wait_for_dialog("Brelvan", exclude=[notice.id])
    greeting.key("Return")
    greeting.wait_closed()
    app.key("ctrl+x")
    status = app.wait_exit(10)
    check(status == 0, f"Ctrl+X ended the program with status {status}")
