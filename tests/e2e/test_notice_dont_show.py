"""A notice dismissed with "Don't Show This Message Again." stays away on the next start; one
dismissed without it comes back. Ctrl+X ends the program."""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, check_message_dont_show, click_message_ok, log


def settled(app) -> None:
    """Returns once the start-up notices are over: the Help menu opens only when no modal
    notice is up."""
    app.open_menu("h")
    app.display.key("Escape")
    app.wait_no_popups()
    check(not app.dialogs(), f"a window is open besides the table: {app.dialogs()}")


def exit_with_ctrl_x(app) -> None:
    app.key("ctrl+x")
    status = app.wait_exit(10)
    check(status == 0, f"Ctrl+X ended the program with status {status}")


with Scenario("notice_dont_show") as s:
    home = s.make_home()
    settings = home / "Data" / "KVQ.DAT"

    # First start: the sound notice, then the tour notice.
    app = s.launch(home)
    app.wait_for_table()
    sound = app.wait_for_dialog("Brelvan")
    check_message_dont_show(sound, "key")  # &Don't Show This Message Again.
    sound.screenshot("sound-notice-dont-show-checked")
    sound.key("Return")
    sound.wait_closed()
    tour = app.wait_for_dialog("Brelvan", exclude=[sound.id])
    tour.key("Return")  # shown again next time
    tour.wait_closed()
    settled(app)
    exit_with_ctrl_x(app)

    check(settings.is_file(), "no KVQ.DAT after the notices were answered")
    messages = s.read_ini(settings).get("Messages", {})
    log(f"[Messages] after the first start: {messages}")
    check(messages.get("NoSoundCard") == "False",
          f"'Don't Show This Message Again.' was not saved for the sound notice: {messages}")
    check(messages.get("Tours") != "False", f"the tour notice was turned off: {messages}")
    check(settings.read_bytes().count(b"\n") == settings.read_bytes().count(b"\r\n"),
          "KVQ.DAT has line ends other than CR LF")

    # Second start: the tour notice alone; turned off too this time, with a click on the box.
    app = s.launch(home)
    app.wait_for_table()
    tour = app.wait_for_dialog("Brelvan")
    s.screenshot("only-notice-on-second-start")
    check_message_dont_show(tour, "mouse")
    click_message_ok(tour)
    tour.wait_closed()
    settled(app)
    exit_with_ctrl_x(app)
    messages = s.read_ini(settings).get("Messages", {})
    check(messages.get("Tours") == "False" and messages.get("NoSoundCard") == "False",
          f"the notices are not both off: {messages}")

    # Third start: no notice at all.
    app = s.launch(home)
    app.wait_for_table()
    settled(app)
    s.screenshot("third-start-no-notice")
    exit_with_ctrl_x(app)
