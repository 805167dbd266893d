"""A folder where the main settings file should be: the program starts with at most one
message (which names the folder), reads it as a missing file, and shows the table. The
temporary files killed saves left in the Data folder are gone after the start (also one of the
earlier naming beside the shipped file it was for); hidden files of the user's stay, also those
that only look like temporary files."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log

with Scenario("settings_folder_as_file") as s:
    home = s.make_home()
    (home / "Data" / "KVQ.DAT").mkdir(parents=True)
    (home / "Data" / "Single Deck.HRL").write_bytes(b"[House Rules]\r\nSplitBase=2\r\n")
    stale = [home / "Data" / ".brelvan-unsaved-Ab12Cd", home / "Data" / ".Single Deck.HRL.x4Yz9Q"]
    for leftover in stale:
        leftover.write_bytes(b"[House Ru")
    notes = [home / "Data" / name for name in (".notes", ".notes.backup", ".strategy.old123")]
    for note in notes:
        note.write_bytes(b"mine")
    app = s.launch(home)
    message = app.wait_for_dialog("Attention", timeout=30)
    s.screenshot("the-one-message")
    message.key("Return")
    message.wait_closed()
    table = app.wait_for_table()
    time.sleep(2)
    extra = app.dialogs("Attention")
    check(not extra, f"more than one message at start: {len(extra) + 1}")
    s.screenshot("table")
    check(s.is_green(table.felt_pixel(600, 300)), "the felt is not green")
    check((home / "Data" / "KVQ.DAT").is_dir(), "the folder was replaced")
    for leftover in stale:
        check(not leftover.exists(), f"the stale temporary file {leftover.name} is still there")
    for note in notes:
        check(note.exists(), f"the user's hidden file {note.name} was removed")
    log("one message, then the table")
