"""A start with the notices turned off in the settings: no notice appears, the table answers
its menus and the mouse at once, the first paint is reported, and the window's close button
ends the program."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import FELT_HEIGHT, FELT_WIDTH, Scenario, check, is_green, log

with Scenario("startup_quiet") as s:
    home = s.make_home(quiet=True)
    app = s.launch(home, extra_env={"BRELVAN_REPORT_FIRST_PAINT": "1"})
    table = app.wait_for_table()
    painted = app.stdout.wait_for_line("first-paint", timeout=30)
    log(f"first paint {painted - app.started:.2f} s after the start")

    # The Help menu opens at once: no modal notice stands in the way.
    app.open_menu("h")
    check(not app.dialogs(), f"a notice appeared although the settings turn them off: {app.dialogs()}")
    s.screenshot("help-menu")
    s.display.key("Escape")
    app.wait_no_popups()

    # A click on the felt (nothing to do there yet) leaves the table as it was.
    table.click_felt(FELT_WIDTH // 2, FELT_HEIGHT // 2)
    table.click_felt(40, 40, button=3, modifiers=("shift",))
    app.check_running()
    check(not app.dialogs(), f"a click on the felt opened {app.dialogs()}")
    s.screenshot("table")
    check(is_green(table.felt_pixel(FELT_WIDTH // 2, FELT_HEIGHT // 2)), "the felt is not green")
    output = [line for _, line in app.stdout.lines]
    check(output.count("first-paint") == 1, f"'first-paint' was not printed once: {output}")

    # The window's close button.
    table.close()
    started = time.monotonic()
    status = app.wait_exit(10)
    log(f"exited with {status} {time.monotonic() - started:.2f} s after the close button")
    check(status == 0, f"closing the window ended the program with status {status}")
    messages = s.read_ini(home / "Data" / "KVQ.DAT").get("Messages", {})
    for key in ("Tours", "NoSoundCard", "Colors"):
        check(messages.get(key) == "False", f"the notice {key} is no longer off: {messages}")
