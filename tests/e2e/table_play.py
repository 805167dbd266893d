"""Helpers for the scenarios that play rounds at the table (test_play*.py): the settings of a
deterministic table, the seed finder, the table log, the cards, where to click, and waiting
for the round engine.

The program is started with BRELVAN_SEED (its shuffle's seed) and BRELVAN_TABLE_LOG (a file
that gets one line for each thing the table shows: "balance 85", "bet 15", "bet spot 15",
"rack 85", "card 29 at 20,170", "status Player Wins", "message ...", "question ...", ...).
With one deck and the shuffle point "After Every Round", every round is dealt from a fresh
shuffle, so the seed finder (seed_finder.cpp) can choose a seed whose rounds open with the
cards a scenario needs, and name every card each round will deal.

The table log is the sync point: each action of the round engine ends with lines the
scenario knows, so a scenario waits for those lines, never for a fixed time. The engine takes
no new command while one runs (it waits between cards with the window still taking input and
ignores what comes meanwhile), so the next action is sent only once the last one's closing
lines are in the log.
"""

from __future__ import annotations

import ctypes
import ctypes.util
import os
import re
import subprocess
import time
from dataclasses import dataclass
from pathlib import Path
from typing import Iterable, Optional, Sequence

from harness import (TIMEOUT_SCALE, App, Scenario, ScenarioFailure, TableWindow, Window, check,
                     log, wait_until)

# ---- the table's geometry (felt pixels; see src/core/presentation/table_layout.h) ----------

CHIP_AREA = (356, 279)
RACK_STACKS = {1000: (217, 83), 100: (168, 80), 25: (126, 92), 5: (89, 97), 1: (54, 104)}
RACK_CHIP = 32
SPOT_CENTRE = (232, 230)  # the red dollar sign; the spot takes 187..277 x 185..275
ACTION_PANEL = (0, 324)
ACTION_BUTTONS = {  # panel pixels, right and bottom exclusive
    "hit": (17, 14, 120, 41), "stand": (122, 14, 171, 41), "double": (17, 43, 120, 70),
    "split": (122, 43, 171, 70), "surrender": (17, 72, 120, 99)}
SIDE_BET_PLATE = {"sevens": (185, 362), "over_under": (184, 362)}
SEVENS_CIRCLE = (58, 15, 94, 53)  # plate pixels, edges inclusive
OVER_CIRCLE = (75, 6, 104, 34)
UNDER_CIRCLE = (75, 34, 104, 62)
OPEN_FELT = (520, 250)  # nothing lies there: a click there deals once a bet is committed
CARD_WIDTH, CARD_HEIGHT = 71, 96

PLAYER_FIRST, PLAYER_SECOND = (20, 170), (32, 182)
DEALER_UP, DEALER_HOLE = (95, 60), (125, 60)
PLAYER_STEP, DEALER_STEP = 12, 20
SPLIT_X = (120, 285, 385, 485)  # the first card of split hand 2, 3, 4, 5

GREETING = "Good Luck Playing Brelvan.|Welcome to Brelvan.|Good Luck!|Have Fun!"
PLACE_BET = "Please place your bet by clicking the Red $ sign."


# ---- the pointer ------------------------------------------------------------------------------

class _XFixesCursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def pointer_name(display_name: str) -> str:
    """The name of the pointer's current shape on the display ("left_ptr" for the arrow,
    "pointer" for the pointing hand), from the XFIXES extension."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_XFixesCursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(display_name.encode())
    check(display, f"cannot open X display {display_name}")
    try:
        image = xfixes.XFixesGetCursorImage(display)
        check(image, "XFixesGetCursorImage failed")
        name = (image.contents.name or b"").decode(errors="replace")
        x11.XFree(image)
        return name
    finally:
        x11.XCloseDisplay(display)


ARROW, HAND = "left_ptr", "pointer"


# ---- settings ------------------------------------------------------------------------------

def write_table_settings(home: Path, house_rules: dict[str, object],
                         options: Optional[dict[str, object]] = None) -> Path:
    """Data/KVQ.DAT for a deterministic table: the notices off, one deck shuffled for every
    round, the fast deal, no sound, music, training or drills, messages in the message window
    (no character); plus `house_rules` and `options`."""
    all_options: dict[str, object] = {
        "NumDecks": 1, "ShufflePointText": "After Every Round", "DealSpeed": "Fast",
        "TableMin": 5, "BetIncrement": 5, "TableMax": 10000, "ShowHandTotals": 1,
        "LetItRide": 0, "ToughHands": 0, "Sounds": 0, "Music": 0, "TrainingMode": False,
        "CountingMode": False, "AgentChar": 0}
    all_options.update(options or {})
    return Scenario.write_ini(home, "Data/KVQ.DAT", {
        "Messages": {"Tours": False, "NoSoundCard": False, "Colors": False,
                     "NoCurrentPlayer": False, "Resolution": False},
        "Options": all_options,
        "House Rules": dict(house_rules)})


# ---- cards ---------------------------------------------------------------------------------

_RANKS = {1: "A", 10: "10", 11: "J", 12: "Q", 13: "K"}
_SUITS = "CDHS"


@dataclass(frozen=True)
class Card:
    """A card by the card library's number: (suit - 1) * 13 + rank."""
    number: int

    @property
    def rank(self) -> int:
        return (self.number - 1) % 13 + 1

    @property
    def value(self) -> int:
        return min(self.rank, 10)

    def __str__(self) -> str:
        return _RANKS.get(self.rank, str(self.rank)) + _SUITS[(self.number - 1) // 13]

    __repr__ = __str__


def hard_total(cards: Iterable[Card]) -> int:
    return sum(card.value for card in cards)


def best_total(cards: Sequence[Card]) -> int:
    """An Ace counts 11 unless that busts the hand."""
    hard = hard_total(cards)
    return hard + 10 if any(card.rank == 1 for card in cards) and hard + 10 <= 21 else hard


def cards_text(cards: Iterable[Card]) -> str:
    return " ".join(str(card) for card in cards)


# ---- the seed finder -------------------------------------------------------------------------

@dataclass
class Deal:
    seed: int
    rounds: list[list[Card]]  # each round's cards in dealing order


def seed_finder_path(program: Path) -> Path:
    configured = os.environ.get("BRELVAN_E2E_SEED_FINDER")
    if configured:
        return Path(configured)
    # A build tree run by hand: <build>/bin/brelvan and <build>/tests/e2e/<finder>.
    return program.parent.parent / "tests" / "e2e" / "brelvan_e2e_seed_finder"


def run_seed_finder(program: Path, rounds: Sequence[str], options: list[str]):
    """The seed finder's answer for `rounds` with `options`: the seed and each round's first
    20 cards, or None when no seed matches."""
    finder = seed_finder_path(program)
    check(finder.is_file(), f"no seed finder at {finder} (set BRELVAN_E2E_SEED_FINDER)")
    args = [str(finder), *options, "--show", "20"]
    for pattern in rounds:
        args += ["--round", pattern]
    done = subprocess.run(args, capture_output=True, text=True, timeout=300 * TIMEOUT_SCALE)
    if done.returncode == 1:
        return None
    check(done.returncode == 0, f"the seed finder failed ({done.returncode}): {done.stderr.strip()}")
    lines = done.stdout.split("\n")
    seed = int(lines[0].split()[1])
    dealt = [[Card(int(word)) for word in line.split(":", 1)[1].split()]
             for line in lines[1:] if line.startswith("round ")]
    check(len(dealt) == len(rounds), f"the seed finder printed {done.stdout!r}")
    return Deal(seed, dealt)


def find_seed(program: Path, rounds: Sequence[str], seed: Optional[int] = None, decks: int = 1,
              start: int = 1, limit: int = 20_000_000) -> Deal:
    """A seed whose rounds match `rounds` (seed_finder.cpp's patterns), with the first 20 cards
    of each round. The scenario's `seed` is only checked, which takes no time; the search, from
    `start` on, runs when there is none or it no longer deals those rounds (a change to the
    patterns or to the shoe), and says which seed to keep in the scenario instead."""
    started = time.monotonic()
    deal = None
    if seed is not None:
        deal = run_seed_finder(program, rounds, ["--decks", str(decks), "--seed", str(seed)])
        if deal is None:
            log(f"seed {seed} no longer deals these rounds; searching again")
    if deal is None:
        deal = run_seed_finder(program, rounds, ["--decks", str(decks), "--start", str(start),
                                                 "--limit", str(limit)])
        check(deal is not None, f"no seed from {start} within {limit} deals these rounds")
        log(f"seed {deal.seed} found in {time.monotonic() - started:.1f} s: "
            f"keep it in the scenario (seed={deal.seed})")
    else:
        log(f"seed {seed} verified")
    for number, (pattern, cards) in enumerate(zip(rounds, deal.rounds), 1):
        log(f"  round {number} ({pattern}): {cards_text(cards[:10])} ...")
    return deal


# ---- the table log --------------------------------------------------------------------------

class TableLog:
    """The lines of BRELVAN_TABLE_LOG as they arrive."""

    KINDS = ("balance", "bet spot", "bet", "rack", "status", "wins", "side bet", "super sevens",
             "insurance", "hand totals", "message", "question", "decks", "player")

    def __init__(self, path: Path):
        self.path = path
        self.lines: list[str] = []
        self._partial = b""
        self._offset = 0

    def refresh(self) -> list[str]:
        try:
            with open(self.path, "rb") as handle:
                handle.seek(self._offset)
                data = handle.read()
        except FileNotFoundError:
            return self.lines
        self._offset += len(data)
        data = self._partial + data
        *complete, self._partial = data.split(b"\n")
        self.lines.extend(line.decode("utf-8", "replace").rstrip("\r") for line in complete)
        return self.lines

    def mark(self) -> int:
        """A point in the log: the lines that come after it are that action's."""
        return len(self.refresh())

    def since(self, mark: int) -> list[str]:
        return self.refresh()[mark:]

    def tail(self, count: int = 25) -> str:
        return "\n    ".join(self.refresh()[-count:])

    @staticmethod
    def kind_of(line: str) -> Optional[tuple[str, str]]:
        for kind in TableLog.KINDS:
            if line.startswith(kind + " "):
                return kind, line[len(kind) + 1:]
        return None

    def last(self, kind: str) -> Optional[str]:
        """The value of the last line of `kind` ("balance", "bet spot", "status", ...)."""
        for line in reversed(self.refresh()):
            parsed = self.kind_of(line)
            if parsed and parsed[0] == kind:
                return parsed[1]
        return None

    def wait_for(self, mark: int, steps: Sequence[str | re.Pattern], what: str,
                 timeout: float = 30, app: Optional[App] = None) -> list[str]:
        """Waits until the lines after `mark` hold `steps` in this order (others may come
        between): a str matches a line equal to it, a compiled pattern one it fully matches.
        Returns the lines after `mark` up to the last step's line."""
        def found():
            if app is not None:
                app.check_running()
            lines = self.since(mark)
            index = 0
            for position, line in enumerate(lines):
                step = steps[index]
                if (line == step) if isinstance(step, str) else step.fullmatch(line):
                    index += 1
                    if index == len(steps):
                        return lines[:position + 1] or [""]
            return None
        try:
            return wait_until(found, timeout, what)
        except ScenarioFailure as failure:
            raise ScenarioFailure(f"{failure}; expected the lines {[getattr(s, 'pattern', s) for s in steps]}"
                                  f"; the table log ends:\n    {self.tail()}") from None


def cards_in(lines: Iterable[str]) -> list[tuple[Card, int, int]]:
    """The cards dealt in `lines`: (card, x, y)."""
    dealt = []
    for line in lines:
        match = re.fullmatch(r"card (\d+) at (-?\d+),(-?\d+)", line)
        if match:
            dealt.append((Card(int(match.group(1))), int(match.group(2)), int(match.group(3))))
    return dealt


ANY_WINS = re.compile(r"wins \d+ - \d+ - \d+")
ANY_CARD = re.compile(r"card \d+ at -?\d+,-?\d+")
ANY_RACK = re.compile(r"rack \d+")
ANY_BALANCE = re.compile(r"balance -?\d+")
ROUND_OVER = [ANY_WINS, "side bet $0"]  # the end of every round
BET_BACK = ["bet spot 0", ANY_RACK, ANY_BALANCE]  # and, with money on the spot, its return


# ---- the table -------------------------------------------------------------------------------

def status_for(result: str) -> set[str]:
    """The status lines a round with this result ("win", "lose", "push") may end with."""
    return {"win": WIN_STATUSES, "lose": {"Dealer Wins"}, "push": {"Push"}}[result]


class Score:
    """Rounds won, lost and pushed, as the status window's Wins/Losses line shows them."""

    def __init__(self) -> None:
        self.counts = {"win": 0, "lose": 0, "push": 0}

    def __getitem__(self, result: str) -> int:
        return self.counts[result]

    def __setitem__(self, result: str, count: int) -> None:
        self.counts[result] = count

    def text(self) -> str:
        return f"{self.counts['win']} - {self.counts['lose']} - {self.counts['push']}"

    def hands(self) -> int:
        return sum(self.counts.values())


@dataclass
class Expected:
    """What the table should show; None: not checked."""
    balance: Optional[int] = None
    bet: Optional[int] = None
    spot: Optional[int] = None
    status: Optional[str] = None
    wins: Optional[str] = None
    side_bet: Optional[str] = None


class PlayTable:
    """Drives the table of a running program with real clicks and keys, and checks what the
    table log says after each step."""

    def __init__(self, scenario: Scenario, app: App, table: TableWindow, table_log: TableLog,
                 deal: "Deal"):
        self.s, self.app, self.table, self.log, self.deal = scenario, app, table, table_log, deal
        self.faults: list[str] = []

    def stand_and_settle(self, number: int, round_mark: int, stand, how: str, shot: str):
        """Stands with `stand()`, waits for the end of round `number` (and for a won bet to come
        back) and works its result out from the cards; the finder chose rounds without a push.
        Returns the result, the log lines since the stand, the player's and the dealer's cards."""
        mark = self.log.mark()
        stand()
        lines = self.wait_for(mark, ROUND_OVER, f"the end of round {number} ({how})")
        cards = self.deal.rounds[number - 1]
        player = [cards[0], cards[2]]
        dealer = dealer_cards(self.check_round_cards(number, round_mark))
        result = outcome(player, check_dealer_play(dealer))
        check(result != "push",
              f"round {number} pushed: {cards_text(player)} against {cards_text(dealer)}")
        if result == "win":
            lines = self.wait_for(mark, ROUND_OVER + BET_BACK, "the won bet back")
        self.shot(f"{shot}-{result}")
        return result, lines, player, dealer

    def check_round_cards(self, number: int, mark: int) -> list:
        """The cards dealt since `mark` are the shoe's first cards for round `number`, and the
        opening ones lie where they belong."""
        dealt = cards_in(self.log.since(mark))
        expected = self.deal.rounds[number - 1][:len(dealt)]
        check([card for card, _, _ in dealt] == expected,
              f"round {number} dealt {cards_text(c for c, _, _ in dealt)}, but the shoe "
              f"(seed {self.deal.seed}) holds {cards_text(expected)}")
        places = [(x, y) for _, x, y in dealt[:4]]
        check(places == [PLAYER_FIRST, DEALER_UP, PLAYER_SECOND, DEALER_HOLE][:len(places)],
              f"round {number}: the opening cards lie at {places}")
        return dealt

    # -- faults that leave the game playable --------------------------------------------------

    def fault(self, message: str, shot: str) -> None:
        """Notes a fault after which the game can go on: the scenario goes on and fails at its
        end (check_no_faults), so that one fault does not hide the next."""
        log(f"FAULT: {message}")
        self.shot(f"fault-{shot}")
        self.faults.append(message)

    def check_no_faults(self) -> None:
        check(not self.faults, f"{len(self.faults)} fault(s):\n  " + "\n  ".join(self.faults))

    # -- pictures -------------------------------------------------------------------------

    def shot(self, name: str) -> Path:
        return self.s.screenshot(name)

    # -- clicks and keys --------------------------------------------------------------------

    def click(self, x: int, y: int, button: int = 1) -> None:
        self.table.click_felt(x, y, button=button)

    def click_rack(self, value: int, button: int = 1) -> None:
        """A click on the bottom chip of a rack stack: always on the stack, however high."""
        left, base = RACK_STACKS[value]
        self.click(CHIP_AREA[0] + left + RACK_CHIP // 2, CHIP_AREA[1] + base + RACK_CHIP // 2,
                   button)

    def click_spot(self, button: int = 1) -> None:
        self.click(*SPOT_CENTRE, button=button)

    def click_open_felt(self) -> None:
        self.click(*OPEN_FELT)

    def click_button(self, name: str) -> None:
        left, top, right, bottom = ACTION_BUTTONS[name]
        self.click(ACTION_PANEL[0] + (left + right) // 2, ACTION_PANEL[1] + (top + bottom) // 2)

    def click_card(self, x: int, y: int, button: int = 1) -> None:
        """A click on the lower right of the card at (x, y): on the hand's last card, which
        lies over the ones before it."""
        self.click(x + CARD_WIDTH - 20, y + CARD_HEIGHT - 15, button)

    def click_plate(self, plate: str, circle: tuple[int, int, int, int], button: int = 1) -> None:
        px, py = SIDE_BET_PLATE[plate]
        left, top, right, bottom = circle
        self.click(px + (left + right) // 2, py + (top + bottom) // 2, button)

    def key(self, *keys: str) -> None:
        self.app.key(*keys)

    def check_pointer(self, x: int, y: int, expected: str, where: str) -> None:
        """Moves the pointer to a felt point and checks that the table gives it the shape
        `expected` (ARROW or HAND)."""
        display = self.s.display
        display.move_mouse(*self.table.felt_to_screen(x, y))
        try:
            wait_until(lambda: pointer_name(display.name) == expected, 5,
                       f"the pointer to become {expected!r} over {where}")
        except ScenarioFailure:
            raise ScenarioFailure(f"the pointer over {where} is {pointer_name(display.name)!r}, "
                                  f"expected {expected!r}") from None

    # -- pictures of the action panel ---------------------------------------------------------

    def button_text_colour(self, image, name: str) -> str:
        """The colour of an action button's caption in `image` (a screenshot of the whole
        screen): "red" in the normal look, "green" lit or pressed."""
        left, top, right, bottom = ACTION_BUTTONS[name]
        x, y = self.table.felt_to_screen(ACTION_PANEL[0] + left, ACTION_PANEL[1] + top)
        pixels = list(image.pixels(x, y, right - left, bottom - top))
        green = sum(1 for r, g, b in pixels if g > 150 and r < 120)
        red = sum(1 for r, g, b in pixels if r > 150 and g < 90)
        return "green" if green > 30 and red < 10 else "red" if red > 30 and green < 10 else \
            f"unclear ({green} green and {red} red pixels)"

    def button_region(self, image, name: str) -> list:
        left, top, right, bottom = ACTION_BUTTONS[name]
        x, y = self.table.felt_to_screen(ACTION_PANEL[0] + left, ACTION_PANEL[1] + top)
        return list(image.pixels(x, y, right - left, bottom - top))

    def wait_button_look(self, name: str, colour: str, what: str):
        """Waits until the button's caption shows `colour`; returns that screen."""
        try:
            return self.s.wait_for_screen(lambda image: self.button_text_colour(image, name) == colour,
                                          5, f"the {name} button's caption to turn {colour}")
        except ScenarioFailure:
            raise ScenarioFailure(f"{what}: the {name} button's caption is "
                                  f"{self.button_text_colour(self.s.grab(), name)}, expected "
                                  f"{colour}") from None

    # -- pictures of the side-bet plates ------------------------------------------------------

    def over_under_mark(self, image) -> Optional[str]:
        """Which circle of the Over/Under plate shows the choice's bright green mark in
        `image` (a screenshot of the whole screen): "over", "under" or None."""
        px, py = SIDE_BET_PLATE["over_under"]

        def green_pixels(circle: tuple[int, int, int, int]) -> int:
            left, top, right, bottom = circle
            x, y = self.table.felt_to_screen(px + left, py + top)
            return sum(1 for r, g, b in image.pixels(x, y, right - left + 1, bottom - top + 1)
                       if g > 180 and r < 140 and b < 140)
        over, under = green_pixels(OVER_CIRCLE), green_pixels(UNDER_CIRCLE)
        if over > 20 and under < 5:
            return "over"
        if under > 20 and over < 5:
            return "under"
        return None if over < 5 and under < 5 else f"both ({over} and {under} green pixels)"

    def wait_over_under_mark(self, expected: Optional[str], what: str) -> None:
        try:
            self.s.wait_for_screen(lambda image: self.over_under_mark(image) == expected, 5,
                                   f"the Over/Under mark on {expected} after {what}")
        except ScenarioFailure:
            raise ScenarioFailure(f"after {what} the Over/Under plate marks "
                                  f"{self.over_under_mark(self.s.grab())!r}, expected {expected!r}"
                                  ) from None

    def bet_and_deal(self, what: str) -> list:
        """Commits the bet of 5 with B and deals with a click on the open felt; returns the
        cards dealt."""
        mark = self.log.mark()
        self.key("b")
        self.wait_for(mark, ["bet spot 5", ANY_RACK, ANY_BALANCE], f"the bet of {what}")
        mark = self.log.mark()
        self.click_open_felt()
        self.wait_for(mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD,
                             ANY_WINS], f"the deal of {what}")
        return [card for card, _, _ in cards_in(self.log.since(mark))]

    # -- waiting ---------------------------------------------------------------------------

    def wait_for(self, mark: int, steps: Sequence[str | re.Pattern], what: str,
                 timeout: float = 30) -> list[str]:
        return self.log.wait_for(mark, steps, what, timeout, app=self.app)

    def message(self, mark: int, text: str, shot: str) -> Window:
        """Waits for the message `text` (in the log and on the screen), takes a screenshot and
        closes it with Return."""
        self.wait_for(mark, [f"message {text}"], f"the message {text!r}")
        window = self.app.wait_for_dialog("Brelvan")
        self.shot(shot)
        window.key("Return")
        window.wait_closed()
        return window

    def question(self, mark: int, text: str | re.Pattern, title: str,
                 answer_keys: Sequence[str], shot: str) -> None:
        """Waits for the Yes/No question `text` (or a pattern of its log line) titled `title`,
        takes a screenshot and answers it with `answer_keys` (e.g. "alt+y", or "Return" for its
        default button, Yes)."""
        step = f"question {text}" if isinstance(text, str) else text
        self.wait_for(mark, [step], f"the question {getattr(text, 'pattern', text)!r}")
        box = self.app.wait_for_dialog(title)
        self.shot(shot)
        box.key(*answer_keys)
        box.wait_closed()

    def wait_dismissing_messages(self, mark: int, steps: Sequence[str | re.Pattern], what: str,
                                 shot: str, timeout: float = 30) -> tuple[list[str], list[str]]:
        """Like wait_for, and closes (with Return, after a screenshot) any message window that
        comes meanwhile. Returns the lines and the texts of the messages closed."""
        closed: list[str] = []
        closed_ids: list[int] = []

        def done():
            self.app.check_running()
            for window in self.app.dialogs("Brelvan"):
                if window.id not in closed_ids:
                    messages = [line[len("message "):] for line in self.log.since(mark)
                                if line.startswith("message ")]
                    closed.append(messages[len(closed)] if len(messages) > len(closed) else "?")
                    self.shot(f"{shot}-message-{len(closed)}")
                    closed_ids.append(window.id)
                    window.key("Return")
                    window.wait_closed()
            try:
                return self.log.wait_for(mark, steps, what, timeout=0)
            except ScenarioFailure:
                return None
        lines = wait_until(done, timeout, what)
        return lines, closed

    def no_dialogs(self) -> None:
        dialogs = self.app.dialogs()
        check(not dialogs, f"a window is open besides the table: {dialogs}; the table log ends:"
                           f"\n    {self.log.tail()}")

    # -- checks ----------------------------------------------------------------------------

    def expect(self, step: str, expected: Expected, rack: bool = True) -> None:
        """Checks the last value of each thing the table log shows against `expected`; the
        rack always holds the balance."""
        problems = []

        def compare(kind: str, want: Optional[object]) -> None:
            if want is None:
                return
            have = self.log.last(kind)
            if have != str(want):
                problems.append(f"{kind} shows {have!r}, expected {str(want)!r}")

        compare("balance", expected.balance)
        compare("bet", expected.bet)
        compare("bet spot", expected.spot)
        compare("status", expected.status)
        compare("wins", expected.wins)
        compare("side bet", expected.side_bet)
        if rack and expected.balance is not None:
            compare("rack", expected.balance)
        check(not problems, f"after {step}: " + "; ".join(problems)
              + f"; the table log ends:\n    {self.log.tail()}")
        log(f"after {step}: " + ", ".join(
            f"{kind} {self.log.last(kind)}" for kind in ("balance", "bet", "bet spot", "status", "wins")))


# ---- rounds ----------------------------------------------------------------------------------

def dealer_cards(dealt: Iterable[tuple[Card, int, int]]) -> list[Card]:
    """The dealer's cards lie in the row at y 60, the up card first."""
    return [card for card, x, y in sorted((d for d in dealt if d[2] == DEALER_UP[1]),
                                          key=lambda d: d[1])]


def check_dealer_play(dealer: Sequence[Card]) -> int:
    """Checks that the dealer drew while below 17 (a soft 17 stands) and stopped at 17 or
    more; returns the dealer's total."""
    for count in range(2, len(dealer)):
        check(best_total(dealer[:count]) < 17,
              f"the dealer drew to {cards_text(dealer[:count])} ({best_total(dealer[:count])})")
    total = best_total(dealer)
    check(total >= 17, f"the dealer stopped at {cards_text(dealer)} ({total})")
    return total


def outcome(player: Sequence[Card], dealer_total: int) -> str:
    """"win", "lose" or "push" of a player hand (no blackjacks) against the dealer's total."""
    mine = best_total(player)
    if mine > 21:
        return "lose"
    if dealer_total > 21 or mine > dealer_total:
        return "win"
    return "lose" if dealer_total > mine else "push"


WIN_STATUSES = {"Player Wins", "Dealer Busts"}


def start_play(scenario: Scenario, rounds: Sequence[str], house_rules: dict[str, object],
               options: Optional[dict[str, object]] = None,
               seed: Optional[int] = None) -> tuple["Deal", PlayTable, TableLog]:
    """Finds a shoe with the rounds wanted (checking the scenario's `seed` first, see
    find_seed), and starts the program on it with its table log; `options` as for
    write_table_settings."""
    deal = find_seed(scenario.program, rounds, seed)
    home = scenario.make_home()
    write_table_settings(home, house_rules, options)
    log_path = scenario.artifacts / "table.log"
    app = scenario.launch(home, extra_env={"BRELVAN_SEED": str(deal.seed),
                                           "BRELVAN_TABLE_LOG": str(log_path)})
    table = app.wait_for_table()
    table_log = TableLog(log_path)
    return deal, PlayTable(scenario, app, table, table_log, deal), table_log


def save_through_chooser(app: App, s: Scenario, window, title: str, typed: str,
                         shot: str) -> None:
    """Save as... (Alt+S) in a settings window, the name typed into the chooser titled
    `title`, a screenshot `shot` before Return."""
    window.key("alt+s")
    chooser = app.wait_for_dialog(title)
    s.display.type_text(typed)
    s.screenshot(shot)
    chooser.key("Return")
    chooser.wait_closed()


def strategy_window(app: App, s: Scenario) -> None:
    """Training > Select/Create Basic Strategies, by its access key."""
    app.open_menu("t")
    s.display.key("b")


def start_logging(app: App, s: Scenario) -> None:
    """Training > Error Logging > Start Logging, with the arrows (the submenu is the menu's
    last item)."""
    app.open_menu("t")
    s.display.key("Up")
    s.display.key("Right")
    app.wait_for_popup()
    s.display.key("Return")
