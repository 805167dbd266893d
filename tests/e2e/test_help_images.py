"""The help image of a window: the player opens the house rules from the menu with the keys
and clicks the window's help image; Merlin, though no character speaks the table's messages,
steps out on the middle of the window and explains it in his balloon. Esc sends him away and
leaves the window open, and its buttons answer again. In the play sets he stands with his
right edge on the window's centre line; the stake calculator has him centred again, and
closing it by its title bar while he speaks sends him away with it."""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log, wait_until

# The badge's dark blue rim and shade: nothing else on the settings windows is this blue.
def is_badge_blue(rgb):
    red, green, blue = rgb
    return blue >= 90 and blue >= red + 60 and blue >= green + 30


def find_help_image(s, window):
    """The centre of the help image, found at the left edge of the lower half of `window` (it
    opens the row of buttons, whose default button has a blue frame too), in window-relative
    pixels."""
    x, y, width, height = window.refresh().geometry
    image = s.grab()
    hits = [(column, row)
            for row in range(height // 2, height)
            for column in range(0, min(60, width))
            if is_badge_blue(image.pixel(x + column, y + row))]
    check(hits, f"no help image in the lower left of {window.info.title}")
    columns = [column for column, _ in hits]
    rows = [row for _, row in hits]
    centre = ((min(columns) + max(columns)) // 2, (min(rows) + max(rows)) // 2)
    log(f"help image of {window.info.title} at {centre} "
        f"({max(columns) - min(columns) + 1}x{max(rows) - min(rows) + 1})")
    return centre


with Scenario("help_images") as s:
    home = s.make_home(quiet=True)  # no character chosen: the help still uses Merlin
    app = s.launch(home)
    table = app.wait_for_table()

    # -- the house rules: Merlin centred on the window ---------------------------------------
    app.choose_menu_item("o", "h")
    rules = app.wait_for_dialog("House Rules")
    hx, hy = find_help_image(s, rules)
    rules.click(hx, hy)
    merlin = app.wait_for_window("Merlin", timeout=10, what="Merlin to step out on the window")
    balloon = app.wait_for_window("Merlin says", timeout=15, what="Merlin's first sentence")
    dx, dy, dw, dh = rules.refresh().geometry
    mx, my, mw, mh = merlin.geometry
    log(f"Merlin at {merlin.geometry} on the house rules {rules.geometry}")
    check(abs((mx + mw / 2) - (dx + dw / 2)) <= 1, "Merlin is not centred across the window")
    check(abs((my + mh / 2) - (dy + dh / 2)) <= 1, "Merlin is not centred down the window")
    check(app.dialogs("Brelvan") == [], "the help went to the message window")
    time.sleep(0.3)
    s.screenshot("merlin-explains-the-house-rules")

    # While he speaks the window's buttons wait: Cancel (Alt+C) does not close it.
    rules.key("alt+c")
    time.sleep(0.5)
    check(rules.exists(), "Cancel closed the window while Merlin spoke")

    pressed = time.monotonic()
    rules.key("Escape")
    wait_until(lambda: not app.windows("Merlin"), 2, "Merlin to go at Esc")
    log(f"Esc sent Merlin away within {time.monotonic() - pressed:.2f} s")
    check(not app.windows("Merlin says"), "the balloon stayed after Esc")
    time.sleep(0.5)
    check(rules.exists(), "Esc closed the window as well as sending Merlin away")
    s.screenshot("house-rules-after-esc")
    rules.key("alt+c")  # the window answers again
    rules.wait_closed(5)

    # -- the play sets: his right edge on the window's centre line ---------------------------
    app.choose_menu_item("o", "p")
    sets = app.wait_for_dialog("Play Sets")
    hx, hy = find_help_image(s, sets)
    # Held down, the image looks pressed (its badge darker); the release asks for the help.
    sx, sy = sets.to_screen(hx, hy)
    before = s.grab().pixel(sx - 8, sy + 6)
    s.display.mouse_down(sx, sy)
    pressed_look = s.wait_for_screen(lambda image: image.pixel(sx - 8, sy + 6) != before, 3,
                                     "the help image to look pressed")
    log(f"the badge beside its mark: {before} normal, {pressed_look.pixel(sx - 8, sy + 6)} pressed")
    check(sum(pressed_look.pixel(sx - 8, sy + 6)) < sum(before), "the pressed image is not darker")
    s.screenshot("help-image-held-down")
    s.display.mouse_up(sx, sy)
    merlin = app.wait_for_window("Merlin", timeout=10, what="Merlin on the play sets")
    app.wait_for_window("Merlin says", timeout=15, what="Merlin's play-set help")
    dx, dy, dw, dh = sets.refresh().geometry
    mx, my, mw, mh = merlin.geometry
    log(f"Merlin at {merlin.geometry} on the play sets {sets.geometry}")
    check(abs((mx + mw) - (dx + dw / 2)) <= 1, "Merlin's right edge is not on the centre line")
    check(abs((my + mh / 2) - (dy + dh / 2)) <= 1, "Merlin is not centred down the window")
    time.sleep(0.3)
    s.screenshot("merlin-explains-the-play-sets")
    sets.key("Escape")
    wait_until(lambda: not app.windows("Merlin"), 2, "Merlin to go at Esc")
    sets.key("Escape")  # no guide now: Esc closes the window as usual
    sets.wait_closed(5)

    # -- the stake calculator, from the Tools menu ------------------------------------------
    app.choose_menu_item("l", "p")
    calculator = app.wait_for_dialog("Trip Stake Calculator")
    hx, hy = find_help_image(s, calculator)
    calculator.click(hx, hy)
    merlin = app.wait_for_window("Merlin", timeout=10, what="Merlin on the stake calculator")
    app.wait_for_window("Merlin says", timeout=15, what="Merlin's stake-calculator help")
    dx, dy, dw, dh = calculator.refresh().geometry
    mx, my, mw, mh = merlin.geometry
    check(abs((mx + mw / 2) - (dx + dw / 2)) <= 1, "Merlin is not centred across the calculator")
    s.screenshot("merlin-explains-the-stake-calculator")
    calculator.key("Escape")
    wait_until(lambda: not app.windows("Merlin"), 2, "Merlin to go at Esc")
    check(calculator.exists(), "Esc closed the calculator as well as sending Merlin away")

    # Closed by its title bar while Merlin explains it, the window goes at once, and Merlin
    # with it: the table answers again straight away.
    calculator.click(hx, hy)
    app.wait_for_window("Merlin says", timeout=15, what="Merlin's help again")
    calculator.close()
    calculator.wait_closed(5)
    wait_until(lambda: not app.windows("Merlin"), 2, "Merlin to go with the window")
    s.screenshot("calculator-closed-while-merlin-speaks")

    app.key("ctrl+x")
    check(app.wait_exit(10) == 0, "the program did not end cleanly")
