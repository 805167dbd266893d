"""The help book, as a player uses it: while Merlin greets a new game F1 does nothing, as every
other key but Esc; once he has gone, F1 at the table opens the help window at the table's
page, and Esc closes it. In the house rules, F1 opens the window's own page, and while the house
rules stay open (a modal window) the help still answers: a click on a link follows it, Page
Down scrolls the page, the index finds "insurance" by keys and the search finds "true count".
Closing the house rules leaves the help open beside the table, and Help > Contents brings it
to the welcome page."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log, wait_until
from table_play import write_table_settings

HELP = " - Brelvan Help"


def help_window(app, page_title, what):
    """Waits for the help window showing the page titled `page_title`."""
    return app.wait_for_window(page_title + HELP, timeout=10, what=what)


def is_link_blue(rgb):
    red, green, blue = rgb
    return blue >= 180 and red <= 90 and green <= 120


def first_link(s, window, left):
    """A point on the first link of the page (its blue text), window-relative, searched right of
    `left` (the side panel) from the top."""
    x, y, width, height = window.refresh().geometry
    image = s.grab()
    for row in range(40, height - 10):
        for column in range(left, width - 10):
            if is_link_blue(image.pixel(x + column, y + row)):
                return column + 3, row
    check(False, f"no link on the page of {window.info.title}")


with Scenario("help_book") as s:
    home = s.make_home()
    write_table_settings(home, {}, {"AgentChar": 1})
    app = s.launch(home)
    table = app.wait_for_table()

    # -- F1 at the table, first while Merlin holds it ----------------------------------------
    app.key("ctrl+n")
    app.wait_for_window("Merlin says", timeout=15, what="Merlin's greeting")
    table.key("F1")
    time.sleep(1)
    check(not app.display.find_windows_where(".*" + HELP, pid=app.pid),
          "F1 opened the help while Merlin spoke")
    s.screenshot("f1-ignored-while-merlin-greets")
    table.key("Escape")
    wait_until(lambda: not app.windows("Merlin"), 2, "Merlin to go at Esc")
    table.key("F1")
    book = help_window(app, "The table", "F1 at the table to open its page")
    time.sleep(0.3)
    s.screenshot("f1-at-the-table")
    book.key("Escape")
    book.wait_closed(5)

    # -- F1 in the house rules, a modal window -----------------------------------------------
    app.choose_menu_item("o", "h")
    rules = app.wait_for_dialog("House Rules")
    rules.key("F1")
    book = help_window(app, "The House Rules window", "F1 in the house rules")
    time.sleep(0.3)
    s.screenshot("f1-in-the-house-rules")
    check(rules.exists(), "the house rules closed")

    # The page answers the mouse while the house rules are open: its first link is followed.
    lx, ly = first_link(s, book, 300)
    log(f"first link at {lx},{ly}")
    book.click(lx, ly)
    book = help_window(app, "House rules and your edge", "the link to be followed")
    time.sleep(0.3)
    s.screenshot("link-followed-over-the-house-rules")

    # Page Down scrolls the page: the picture of the page changes.
    bx, by, bw, bh = book.refresh().geometry
    before = s.grab().pixels(bx + 300, by + 60, bw - 320, bh - 80)
    book.click(bw - 60, bh - 40)  # a quiet place on the page, for the keyboard focus
    book.key("Next")
    time.sleep(0.3)
    after = s.grab().pixels(bx + 300, by + 60, bw - 320, bh - 80)
    check(before != after, "Page Down did not scroll the page")
    s.screenshot("paged-down")

    # The index, by keys alone: Alt+I, a few letters, Enter.
    book.key("alt+i")
    s.display.type_text("insur")
    time.sleep(0.2)
    s.screenshot("index-filtered")
    s.display.key("Return")
    book = help_window(app, "The table", "the index entry to open")
    time.sleep(0.3)
    s.screenshot("index-entry-opened")

    # The search, by keys alone: Alt+S, the words, Enter, Down to the results, Enter.
    book.key("alt+s")
    s.display.type_text("true count")
    s.display.key("Return")
    time.sleep(0.3)
    s.screenshot("search-results")
    s.display.key("Down", "Return")
    book = help_window(app, "Card counting", "the search result to open")
    time.sleep(0.3)
    s.screenshot("search-result-opened")

    # Back to the house rules, which still answer: Cancel closes them; the help stays.
    rules.key("alt+c")
    rules.wait_closed(5)
    wait_until(lambda: app.windows("Card counting" + HELP), 5, "the help to stay open")
    s.screenshot("help-stays-after-the-house-rules")

    # -- Help > Contents -----------------------------------------------------------------------
    app.choose_menu_item("h", "c")
    help_window(app, "Welcome to Brelvan", "Help > Contents")
    check(len(app.display.find_windows_where(".*" + HELP, pid=app.pid)) == 1,
          "a second help window opened")
    s.screenshot("help-contents")

    app.choose_menu_item("f", "x")
    check(app.wait_exit(10) == 0, "bad exit status")
