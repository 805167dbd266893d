"""The counting window and its file chooser from the keyboard alone: Alt and a caption's letter
reaches each value's scroll bar and the arrows, Home and End set it; Save as... keeps what was
set; in the Open chooser Tab into the list picks its first file, which Return opens; Use takes
it into use. The strategy window's Soft table answers Alt+F (Alt+S is Save as...)."""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, wait_until

with Scenario("keyboard_windows") as s:
    home = s.make_home(quiet=True)
    app = s.launch(home)
    table = app.wait_for_table()
    display = s.display

    # ---- Training > Card Counting > Counting Systems, values set with keys -----------------
    app.open_menu("t")
    display.key("c")
    app.wait_for_popup()
    display.key("s")
    counting = app.wait_for_dialog("Card Counting Systems")
    for keys in (["alt+r", "Right", "Right"],   # Start Count: 2
                 ["alt+a", "Home"],             # Ace: -10
                 ["alt+w", "Left"],             # Two: -1
                 ["alt+n", "End", "Left"]):     # Ten: 9
        counting.key(*keys)
    s.screenshot("values-set-with-keys")
    counting.key("alt+s")
    chooser = app.wait_for_dialog("Save Counting System")
    display.type_text("By Keys")
    chooser.key("Return")
    chooser.wait_closed()
    saved_file = home / "Data" / "By Keys.KVC"
    wait_until(lambda: saved_file.exists() and b"10=" in saved_file.read_bytes(), 5,
               "the saved counting system")
    saved = Scenario.read_ini(saved_file)["System"]
    wanted = {"StartCount": "2", "1": "-10", "2": "-1", "3": "0", "10": "9"}
    check(all(saved.get(key) == value for key, value in wanted.items()),
          f"the saved system holds {saved}, not {wanted}")

    # ---- Open: Tab into the list picks the first file, Return opens it -----------------------
    counting.key("alt+o")
    chooser = app.wait_for_dialog("Open Counting System")
    chooser.key("Tab")
    s.screenshot("chooser-list-after-tab")
    chooser.key("Return")
    chooser.wait_closed()
    counting.key("alt+u")
    counting.wait_closed()
    options = Scenario.read_ini(home / "Data" / "KVQ.DAT")["Options"]
    check(options.get("CountingSystem") == "\\DATA\\By Keys.KVC",
          f"Use took {options.get('CountingSystem')!r} into use, not the list's first file")

    # ---- the strategy window: Alt+F shows the Soft table --------------------------------------
    app.open_menu("t")
    display.key("b")
    strategy = app.wait_for_dialog("Basic Strategy")
    x, y, width, height = strategy.geometry

    def window_pixels(image):
        return [image.pixel(x + dx, y + dy) for dx in range(0, width, 4)
                for dy in range(0, height, 4)]

    before = window_pixels(s.grab())
    strategy.key("alt+f")
    s.wait_for_screen(lambda image: window_pixels(image) != before, 5,
                      "the Soft table after Alt+F")
    s.screenshot("strategy-soft-table")
    check(not app.dialogs("Save Basic Strategy"), "Alt+F opened the chooser")
    strategy.key("Escape")
    strategy.wait_closed()

    app.key("ctrl+x")
    check(app.wait_exit(15) == 0, "Ctrl+X did not end the program")
