"""End-to-end harness: runs the real Brelvan program under a private Xvfb and drives it.

Standard library only. Needs Xvfb, xdotool, xwininfo and ImageMagick's `import` on PATH.

A scenario is a small script, registered in CMakeLists.txt here as its own ctest test:

    import sys
    sys.dont_write_bytecode = True
    from harness import Scenario, check, click_message_ok, is_green

    with Scenario("my_scenario") as s:           # parses --program and --artifacts
        home = s.make_home(quiet=True)            # temp BRELVAN_HOME, start-up notices off
        app = s.launch(home)
        table = app.wait_for_table()              # the mapped 637x(437+menu bar) "Brelvan"
        s.screenshot("table")                     # <artifacts>/01-table.png
        check(is_green(table.felt_pixel(300, 200)), "the felt is not green")
        table.click_felt(300, 200, button=1, modifiers=("shift",))
        app.open_menu("h")                        # Alt+H; waits for the popup menu
        s.display.key("Down", "Return")           # Help > About Brelvan
        about = app.wait_for_dialog("About Brelvan")
        about.key("Return")
        about.wait_closed()
        app.choose_menu_item("f", "x")            # File > Exit
        check(app.wait_exit(10) == 0, "bad exit status")

Everything the scenario started (Xvfb, programs, temp folders) is cleaned up when the `with`
block ends, also when a check fails; a failing scenario leaves a screenshot named
"failure" and the programs' output in its artifacts folder.

Coordinates: the Xvfb screen has no window manager, so a window's client area is where X says
the window is. "Window-relative" points count from a window's top-left corner;
"felt-relative" points count from the felt's top-left corner (below the menu bar).
"""

from __future__ import annotations

import argparse
import atexit
import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable, Optional, Sequence

# The table's felt in logical pixels; the table window is the felt plus the menu bar.
FELT_WIDTH = 637
FELT_HEIGHT = 437
PROGRAM_TITLE = "Brelvan"

# Multiplies every timeout, for slow machines (e.g. BRELVAN_E2E_TIMEOUT_SCALE=3 under valgrind).
TIMEOUT_SCALE = float(os.environ.get("BRELVAN_E2E_TIMEOUT_SCALE", "1") or "1")

_SCREEN = (1024, 768, 24)


class ScenarioFailure(AssertionError):
    """A check of a scenario failed."""


def check(condition: object, message: str) -> None:
    """Fails the scenario with `message` unless `condition` holds."""
    if not condition:
        raise ScenarioFailure(message)


def log(message: str) -> None:
    print(f"[{time.strftime('%H:%M:%S')}] {message}", flush=True)


def wait_until(condition: Callable[[], object], timeout: float, what: str,
               interval: float = 0.05) -> object:
    """Polls `condition` until it returns something true and returns that value.

    Fails with "timed out waiting for <what>" after `timeout` seconds (times TIMEOUT_SCALE).
    """
    deadline = time.monotonic() + timeout * TIMEOUT_SCALE
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise ScenarioFailure(f"timed out after {timeout * TIMEOUT_SCALE:.1f} s waiting for {what}")
        time.sleep(interval)


# --------------------------------------------------------------------------------------------
# Child processes die with the harness, even when it is killed (e.g. by a ctest timeout).

_PR_SET_PDEATHSIG = 1
try:
    _libc = ctypes.CDLL(ctypes.util.find_library("c") or "libc.so.6", use_errno=True)
except OSError:  # pragma: no cover - every Linux has a libc
    _libc = None


def die_with_parent() -> None:
    """For Popen's preexec_fn: the child gets SIGKILL when the harness ends."""
    if _libc is not None:
        _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def terminate(process: subprocess.Popen, grace: float = 3.0) -> None:
    """Ends a process: SIGTERM, then SIGKILL after `grace` seconds."""
    if process.poll() is not None:
        return
    try:
        process.terminate()
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    except ProcessLookupError:
        pass


# --------------------------------------------------------------------------------------------
# CPU time from /proc.

_CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid: int) -> float:
    """User plus system CPU time, in seconds, that process `pid` (all its threads) has used."""
    with open(f"/proc/{pid}/stat", "rb") as stat:
        text = stat.read().decode("ascii", "replace")
    # The command name (field 2) may hold spaces and parentheses: fields start after the last ")".
    fields = text[text.rindex(")") + 2:].split()
    utime, stime = int(fields[11]), int(fields[12])  # fields 14 and 15 of proc(5)
    return (utime + stime) / _CLOCK_TICKS


def cpu_usage(pid: int, interval: float = 2.0) -> float:
    """The share of one core that process `pid` used over the next `interval` seconds.

    0.01 means 1 % of one core. The resolution is one clock tick (usually 10 ms) over the
    interval, so use at least 1-2 s.
    """
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    time.sleep(interval)
    end_cpu, end = cpu_seconds(pid), time.monotonic()
    return (end_cpu - start_cpu) / (end - start)


def context_switches(pid: int) -> int:
    """How often the threads of process `pid` have stopped running so far (voluntary and
    involuntary context switches). An idle event loop has none: each is a wake-up."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            status = (task / "status").read_text()
        except (FileNotFoundError, ProcessLookupError):
            continue  # a thread that just ended
        for line in status.splitlines():
            if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                total += int(line.split()[1])
    return total


@dataclass(frozen=True)
class Activity:
    cpu_share: float  # of one core
    wakeups: int      # context switches of all its threads
    seconds: float


def measure_activity(pid: int, interval: float = 2.0) -> Activity:
    """CPU share and wake-ups of process `pid` over the next `interval` seconds. A program
    that polls shows wake-ups however little CPU each poll takes."""
    start_cpu, start_switches, start = cpu_seconds(pid), context_switches(pid), time.monotonic()
    time.sleep(interval)
    end_cpu, end_switches, end = cpu_seconds(pid), context_switches(pid), time.monotonic()
    return Activity((end_cpu - start_cpu) / (end - start), end_switches - start_switches,
                    end - start)


# --------------------------------------------------------------------------------------------
# PNG reading (for pixel checks on screenshots).


class Image:
    """A decoded 8-bit PNG (grey, RGB, palette, with or without alpha), as RGB pixels."""

    def __init__(self, width: int, height: int, rows: list[bytes], channels: int,
                 palette: Optional[bytes] = None):
        self.width, self.height = width, height
        self._rows, self._channels, self._palette = rows, channels, palette

    @classmethod
    def load(cls, path: Path | str) -> "Image":
        """Reads a PNG file or a binary PPM (P6) file."""
        data = Path(path).read_bytes()
        if data[:2] == b"P6":
            return cls._load_ppm(data, path)
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError(f"{path} is neither a PNG nor a PPM file")
        position, chunks, palette = 8, [], None
        header = None
        while position < len(data):
            length, kind = struct.unpack(">I4s", data[position:position + 8])
            body = data[position + 8:position + 8 + length]
            position += 12 + length
            if kind == b"IHDR":
                header = struct.unpack(">IIBBBBB", body)
            elif kind == b"PLTE":
                palette = body
            elif kind == b"IDAT":
                chunks.append(body)
            elif kind == b"IEND":
                break
        if header is None:
            raise ValueError(f"{path} has no PNG header")
        width, height, depth, colour, _, _, interlace = header
        if depth != 8 or interlace != 0:
            raise ValueError(f"{path}: only 8-bit, non-interlaced PNGs are read "
                             f"(depth {depth}, interlace {interlace})")
        channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
        raw = zlib.decompress(b"".join(chunks))
        stride = width * channels
        rows: list[bytes] = []
        previous = bytearray(stride)
        for y in range(height):
            offset = y * (stride + 1)
            kind = raw[offset]
            row = bytearray(raw[offset + 1:offset + 1 + stride])
            cls._unfilter(kind, row, previous, channels)
            rows.append(bytes(row))
            previous = row
        return cls(width, height, rows, channels, palette if colour == 3 else None)

    @classmethod
    def _load_ppm(cls, data: bytes, path) -> "Image":
        match = re.match(rb"P6\s+(?:#.*\s+)*(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not match or int(match.group(3)) != 255:
            raise ValueError(f"{path}: only 8-bit binary PPM files are read")
        width, height = int(match.group(1)), int(match.group(2))
        body, stride = data[match.end():], width * 3
        rows = [body[y * stride:(y + 1) * stride] for y in range(height)]
        return cls(width, height, rows, 3)

    @staticmethod
    def _unfilter(kind: int, row: bytearray, previous: bytearray, bpp: int) -> None:
        if kind == 0:
            return
        for i in range(len(row)):
            left = row[i - bpp] if i >= bpp else 0
            up = previous[i]
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                upper_left = previous[i - bpp] if i >= bpp else 0
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else upper_left)
                row[i] = (row[i] + predictor) & 0xFF
            else:
                raise ValueError(f"unknown PNG filter {kind}")

    def pixel(self, x: int, y: int) -> tuple[int, int, int]:
        """The (red, green, blue) colour at (x, y)."""
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise ScenarioFailure(f"pixel ({x}, {y}) is outside the {self.width}x{self.height} image")
        row, c = self._rows[y], self._channels
        if self._palette is not None:
            index = row[x]
            return tuple(self._palette[index * 3:index * 3 + 3])  # type: ignore[return-value]
        if c in (1, 2):
            grey = row[x * c]
            return (grey, grey, grey)
        return (row[x * c], row[x * c + 1], row[x * c + 2])


    def pixels(self, x: int, y: int, width: int, height: int):
        """The colours of a rectangle, row by row."""
        for row in range(y, y + height):
            for column in range(x, x + width):
                yield self.pixel(column, row)


def is_green(rgb: Sequence[int], margin: int = 30) -> bool:
    """True for a clearly green colour such as the felt's."""
    red, green, blue = rgb[:3]
    return green >= red + margin and green >= blue + margin


# --------------------------------------------------------------------------------------------
# X windows.


@dataclass(frozen=True)
class WindowInfo:
    id: int
    title: str
    x: int
    y: int
    width: int
    height: int
    mapped: bool
    override_redirect: bool  # popup menus, tooltips: never a window or a dialog


_XWININFO_FIELDS = {
    "Absolute upper-left X": "x",
    "Absolute upper-left Y": "y",
    "Width": "width",
    "Height": "height",
}


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class Display:
    """A private Xvfb server (no window manager) and the X tools that act on it."""

    def __init__(self, log_path: Optional[Path] = None, screen: tuple[int, int, int] = _SCREEN):
        self.screen = screen
        self._log = open(log_path, "wb") if log_path else subprocess.DEVNULL
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 f"{screen[0]}x{screen[1]}x{screen[2]}", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=self._log,
                stderr=self._log, preexec_fn=die_with_parent)
        except FileNotFoundError:
            os.close(read_end)
            os.close(write_end)
            self._close_log()
            raise ScenarioFailure("Xvfb is not installed (Debian package xvfb)")
        os.close(write_end)
        # Xvfb writes the display number once it accepts connections.
        number = b""
        deadline = time.monotonic() + 30 * TIMEOUT_SCALE
        os.set_blocking(read_end, False)
        try:
            while not number.endswith(b"\n"):
                if self.process.poll() is not None:
                    raise ScenarioFailure(f"Xvfb ended at start with status {self.process.returncode}")
                if time.monotonic() > deadline:
                    raise ScenarioFailure("Xvfb did not report its display number")
                try:
                    chunk = os.read(read_end, 32)
                except BlockingIOError:
                    time.sleep(0.02)
                    continue
                if not chunk:
                    time.sleep(0.02)
                    continue
                number += chunk
        except BaseException:
            terminate(self.process)
            self._close_log()
            raise
        finally:
            os.close(read_end)
        self.name = ":" + number.decode().strip()
        log(f"Xvfb {self.name} (pid {self.process.pid})")

    def close(self) -> None:
        terminate(self.process)
        self._close_log()

    def _close_log(self) -> None:
        if self._log is not subprocess.DEVNULL:
            self._log.close()

    # -- running X tools --------------------------------------------------------------------

    def env(self) -> dict[str, str]:
        """The environment for any X client of this display."""
        env = dict(os.environ)
        env["DISPLAY"] = self.name
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY"):
            env.pop(name, None)
        return env

    def run(self, *args: str, check_status: bool = True, timeout: float = 30) -> str:
        """Runs an X tool (xdotool, xwininfo, ...) against this display; returns its stdout."""
        try:
            done = subprocess.run(list(args), env=self.env(), stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=timeout * TIMEOUT_SCALE)
        except FileNotFoundError:
            raise ScenarioFailure(f"{args[0]} is not installed")
        if check_status and done.returncode != 0:
            raise ScenarioFailure(f"{' '.join(args)} failed ({done.returncode}): "
                                  f"{done.stderr.decode(errors='replace').strip()}")
        return done.stdout.decode(errors="replace")

    def xdotool(self, *args: str) -> str:
        return self.run("xdotool", *args)

    # -- windows ----------------------------------------------------------------------------

    def window_info(self, window_id: int) -> Optional[WindowInfo]:
        """What X knows of a window; None when it is gone."""
        out = self.run("xwininfo", "-id", str(window_id), check_status=False)
        match = re.search(r'Window id: 0x[0-9a-fA-F]+ (?:"(.*)"|\(has no name\))', out)
        if not match:
            return None
        values: dict[str, int] = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            if key in _XWININFO_FIELDS:
                values[_XWININFO_FIELDS[key]] = int(value.strip())
        if len(values) != 4:
            return None
        return WindowInfo(
            id=window_id, title=match.group(1) or "",
            mapped="IsViewable" in out,
            override_redirect=bool(re.search(r"Override Redirect State:\s*yes", out)),
            **values)

    def find_windows(self, title: str, pid: Optional[int] = None) -> list[WindowInfo]:
        """The mapped, ordinary (not popup) windows whose title is exactly `title`.

        Qt makes several X windows per toplevel (a hidden 1x1 client leader of the same title,
        popups); only the mapped, non-override-redirect ones are returned, in stacking order
        (bottom first). With `pid`, only windows of that process.
        """
        # xdotool matches without regard to case; the title must match exactly.
        return [info for info in self.find_windows_where("^" + re.escape(title) + "$", pid)
                if info.title == title]

    def find_windows_where(self, title_pattern: str, pid: Optional[int] = None) -> list[WindowInfo]:
        """Like find_windows, with a regular expression for the title (any letter case)."""
        args = ["xdotool", "search", "--all"]
        if pid is not None:
            args += ["--pid", str(pid)]
        args += ["--name", title_pattern]  # the pattern comes last
        out = self.run(*args, check_status=False)  # status 1: nothing found
        matching = {int(word) for word in out.split()}
        infos = [self.window_info(window) for window in self.stacking_order() if window in matching]
        return [info for info in infos if info and info.mapped and not info.override_redirect]

    def stacking_order(self) -> list[int]:
        """The ids of the screen's toplevel windows, bottom first (no window manager: no
        frames, so the toplevels are the root's children)."""
        ids = []
        for line in self.run("xwininfo", "-root", "-children").splitlines():
            match = re.match(r"\s+(0x[0-9a-fA-F]+) ", line)
            if match:
                ids.append(int(match.group(1), 16))
        return ids[::-1]  # xwininfo lists the topmost first

    def popups(self) -> list[WindowInfo]:
        """Mapped override-redirect windows (open menus, tooltips, combo lists), bottom first."""
        infos = [self.window_info(window) for window in self.stacking_order()]
        return [info for info in infos if info and info.mapped and info.override_redirect]

    def focused_window(self) -> int:
        return int(self.xdotool("getwindowfocus", "-f").strip() or "0")

    def focus(self, window_id: int, timeout: float = 2) -> None:
        """Gives `window_id` the keyboard focus (there is no window manager to do it)."""
        self.xdotool("windowfocus", str(window_id))
        try:
            wait_until(lambda: self.focused_window() == window_id, timeout,
                       f"focus on window {window_id:#x}")
        except ScenarioFailure:
            # Qt may hand the focus on, e.g. to its modal window; keys then go there.
            log(f"note: focus on {window_id:#x} moved on to {self.focused_window():#x}")

    def close_window(self, window_id: int) -> None:
        """Asks a window to close as a window manager's close button does (WM_DELETE_WINDOW)."""
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_XEvent)]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.name.encode())
        check(display, f"cannot open X display {self.name}")
        try:
            event = _XEvent()
            event.xclient.type = 33  # ClientMessage
            event.xclient.window = window_id
            event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
            event.xclient.format = 32
            event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
            event.xclient.data[1] = 0  # CurrentTime
            x11.XSendEvent(display, window_id, 0, 0, ctypes.byref(event))
            x11.XSync(display, 0)
        finally:
            x11.XCloseDisplay(display)

    # -- input ------------------------------------------------------------------------------

    def click_at(self, x: int, y: int, button: int = 1, modifiers: Iterable[str] = (),
                 count: int = 1) -> None:
        """Clicks at a screen point. `modifiers`: xdotool key names (shift, ctrl, alt, super).

        Buttons: 1 left, 2 middle, 3 right, 4/5 wheel up/down.
        """
        self.move_mouse(x, y)
        modifiers = list(modifiers)
        args = []
        for key in modifiers:
            args += ["keydown", key]
        args += ["click", "--repeat", str(count), "--delay", "80", str(button)]
        for key in reversed(modifiers):
            args += ["keyup", key]
        self.xdotool(*args)

    def mouse_location(self) -> tuple[int, int]:
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return (int(values["X"]), int(values["Y"]))

    def move_mouse(self, x: int, y: int) -> None:
        """Moves the pointer to a screen point and waits until it is there. (Not xdotool's
        "mousemove --sync": it waits for a motion, and there is none when the pointer already
        is at the point.)"""
        self.xdotool("mousemove", str(x), str(y))
        wait_until(lambda: self.mouse_location() == (x, y), 5, f"the pointer at ({x}, {y})",
                   interval=0.01)

    def mouse_down(self, x: int, y: int, button: int = 1) -> None:
        self.move_mouse(x, y)
        self.xdotool("mousedown", str(button))

    def mouse_up(self, x: int, y: int, button: int = 1) -> None:
        self.move_mouse(x, y)
        self.xdotool("mouseup", str(button))

    def key(self, *keys: str, delay_ms: int = 30) -> None:
        """Presses keys (xdotool names: Return, Escape, alt+f, ctrl+x, F1, space, Tab ...)
        on whatever window has the focus."""
        self.xdotool("key", "--delay", str(delay_ms), *keys)

    def key_down(self, key: str) -> None:
        self.xdotool("keydown", key)

    def key_up(self, key: str) -> None:
        self.xdotool("keyup", key)

    def type_text(self, text: str, delay_ms: int = 30) -> None:
        self.xdotool("type", "--delay", str(delay_ms), text)

    # -- pictures ---------------------------------------------------------------------------

    def capture(self, path: Path, region: Optional[tuple[int, int, int, int]] = None,
                kind: str = "PNG24") -> Path:
        """Saves the screen, or a region (x, y, width, height) of it, as an 8-bit RGB PNG
        (kind "PNG24") or a binary PPM (kind "PPM", quick to read)."""
        args = ["import", "-display", self.name, "-window", "root", "-depth", "8"]
        if region:
            x, y, width, height = region
            args += ["-crop", f"{width}x{height}+{x}+{y}", "+repage"]
        self.run(*args, f"{kind}:{path}")
        return path


# --------------------------------------------------------------------------------------------
# Programs.


def program_environment(display: Display, home: Path, runtime: Path) -> dict[str, str]:
    """The environment for the program: `display`, the data folder `home`, and the private
    folder `runtime` (mode 0700) as its XDG_RUNTIME_DIR and, below it, as its HOME and XDG
    folders, so that nothing of the user's is read or written; and nothing of the desktop the
    tests happen to run on: no sound server (so no audio device), no session bus, no Qt
    scaling or theme settings."""
    env = display.env()
    user_home = runtime / "user-home"
    for folder in (".config", ".cache", ".local/share", ".local/state"):
        (user_home / folder).mkdir(parents=True, exist_ok=True)
    for name in list(env):
        if name.startswith(("QT_", "QML_")) or name in (
                "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GDK_SCALE",
                "BRELVAN_REPORT_FIRST_PAINT", "SESSION_MANAGER"):
            del env[name]
    env.update({
        "BRELVAN_HOME": str(home),
        "QT_QPA_PLATFORM": "xcb",
        "XDG_RUNTIME_DIR": str(runtime),
        "HOME": str(user_home),
        "XDG_CONFIG_HOME": str(user_home / ".config"),
        "XDG_CACHE_HOME": str(user_home / ".cache"),
        "XDG_DATA_HOME": str(user_home / ".local/share"),
        "XDG_STATE_HOME": str(user_home / ".local/state"),
        # No audio device: no sound server, whatever the machine has.
        "PULSE_SERVER": f"unix:{runtime}/no-sound-server",
        # No session bus, and no bus started on the fly for this display.
        "DBUS_SESSION_BUS_ADDRESS": f"unix:path={runtime}/no-session-bus",
        "NO_AT_BRIDGE": "1",
        "LC_ALL": env.get("BRELVAN_E2E_LOCALE", "C.UTF-8"),
    })
    return env


class OutputReader:
    """Collects a stream's lines in a thread (and copies them to a log file)."""

    def __init__(self, stream, log_path: Optional[Path]):
        self.lines: list[tuple[float, str]] = []  # (time.monotonic(), line)
        self._changed = threading.Condition()
        self._stream = stream
        self._log = open(log_path, "w", encoding="utf-8") if log_path else None
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self) -> None:
        for raw in iter(self._stream.readline, b""):
            line = raw.decode(errors="replace").rstrip("\r\n")
            with self._changed:
                self.lines.append((time.monotonic(), line))
                self._changed.notify_all()
            if self._log:
                self._log.write(line + "\n")
                self._log.flush()
        if self._log:
            self._log.close()

    def wait_for_line(self, text: str, timeout: float) -> float:
        """Waits for a line equal to `text`; returns when it arrived (time.monotonic())."""
        deadline = time.monotonic() + timeout * TIMEOUT_SCALE
        with self._changed:
            while True:
                for when, line in self.lines:
                    if line == text:
                        return when
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    raise ScenarioFailure(f"timed out waiting for the output line {text!r}")
                self._changed.wait(remaining)


class Window:
    """A toplevel window of the program under test, as it was when found."""

    def __init__(self, app: "App", info: WindowInfo):
        self.app, self.info = app, info

    def __repr__(self) -> str:
        return f"<window {self.id:#x} {self.info.title!r} {self.geometry}>"

    @property
    def id(self) -> int:
        return self.info.id

    def refresh(self) -> "Window":
        info = self.app.display.window_info(self.id)
        check(info is not None, f"window {self.id:#x} is gone")
        self.info = info
        return self

    def exists(self) -> bool:
        info = self.app.display.window_info(self.id)
        return bool(info and info.mapped)

    @property
    def geometry(self) -> tuple[int, int, int, int]:
        """(x, y, width, height) on the screen."""
        i = self.info
        return (i.x, i.y, i.width, i.height)

    def to_screen(self, x: int, y: int) -> tuple[int, int]:
        return (self.info.x + x, self.info.y + y)

    def click(self, x: int, y: int, button: int = 1, modifiers: Iterable[str] = (),
              count: int = 1) -> None:
        """Clicks at a window-relative point."""
        self.app.display.click_at(*self.to_screen(x, y), button=button, modifiers=modifiers,
                                  count=count)

    def focus(self) -> None:
        self.app.display.focus(self.id)

    def key(self, *keys: str) -> None:
        """Focuses the window, then presses the keys."""
        self.focus()
        self.app.display.key(*keys)

    def close(self) -> None:
        """Closes the window as a window manager would (its title bar's close button)."""
        self.app.display.close_window(self.id)

    def wait_closed(self, timeout: float = 10) -> None:
        wait_until(lambda: not self.exists(), timeout, f"window {self.id:#x} to close")

    def screenshot(self, name: str) -> Path:
        return self.app.scenario.screenshot(name, window=self)

    def pixel(self, x: int, y: int, image: Optional[Image] = None) -> tuple[int, int, int]:
        """The colour at a window-relative point (from `image`, a screenshot of the whole
        screen, or a fresh capture)."""
        if image is None:
            image = self.app.scenario.grab()
        return image.pixel(*self.to_screen(x, y))


class TableWindow(Window):
    """The table window: the menu bar above the 637x437 felt."""

    @property
    def felt_origin(self) -> tuple[int, int]:
        """Where the felt starts, window-relative. The felt fills the window below the menu
        bar, so it is the window's bottom-right 637x437."""
        return (self.info.width - FELT_WIDTH, self.info.height - FELT_HEIGHT)

    @property
    def menu_bar_height(self) -> int:
        return self.felt_origin[1]

    def felt_to_screen(self, x: int, y: int) -> tuple[int, int]:
        fx, fy = self.felt_origin
        return self.to_screen(fx + x, fy + y)

    def click_felt(self, x: int, y: int, button: int = 1, modifiers: Iterable[str] = (),
                   count: int = 1) -> None:
        """Clicks at a felt-relative point."""
        check(0 <= x < FELT_WIDTH and 0 <= y < FELT_HEIGHT, f"({x}, {y}) is not on the felt")
        self.app.display.click_at(*self.felt_to_screen(x, y), button=button,
                                  modifiers=modifiers, count=count)

    def felt_pixel(self, x: int, y: int, image: Optional[Image] = None) -> tuple[int, int, int]:
        if image is None:
            image = self.app.scenario.grab()
        return image.pixel(*self.felt_to_screen(x, y))

    def felt_region(self) -> tuple[int, int, int, int]:
        return (*self.felt_to_screen(0, 0), FELT_WIDTH, FELT_HEIGHT)


class App:
    """A running instance of the program."""

    def __init__(self, scenario: "Scenario", home: Path, args: Sequence[str],
                 extra_env: Optional[dict[str, str]], label: str,
                 wrapper: Sequence[str] = ()):
        self.scenario, self.display, self.home, self.label = scenario, scenario.display, home, label
        env = scenario.program_env(home)
        env.update(extra_env or {})
        artifacts = scenario.artifacts
        self._stderr = open(artifacts / f"{label}.stderr.log", "wb")
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            [*wrapper, str(scenario.program), *args], env=env, cwd=str(home),
            stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=self._stderr, preexec_fn=die_with_parent)
        self.pid = self.process.pid
        self.stdout = OutputReader(self.process.stdout, artifacts / f"{label}.stdout.log")
        self.table: Optional[TableWindow] = None
        log(f"started {label} (pid {self.pid}) with BRELVAN_HOME={home}")

    # -- the process ------------------------------------------------------------------------

    def running(self) -> bool:
        return self.process.poll() is None

    def check_running(self) -> None:
        check(self.running(), f"{self.label} ended unexpectedly with status {self.process.returncode}")

    def wait_exit(self, timeout: float = 10) -> int:
        """Waits for the program to end; returns its exit status (negative: killed by signal)."""
        try:
            return self.process.wait(timeout * TIMEOUT_SCALE)
        except subprocess.TimeoutExpired:
            raise ScenarioFailure(f"{self.label} did not end within {timeout * TIMEOUT_SCALE:.1f} s")

    def cpu_seconds(self) -> float:
        return cpu_seconds(self.pid)

    def cpu_usage(self, interval: float = 2.0) -> float:
        return cpu_usage(self.pid, interval)

    def activity(self, interval: float = 2.0) -> Activity:
        """CPU share and wake-ups over `interval` seconds (see measure_activity)."""
        self.check_running()
        return measure_activity(self.pid, interval)

    def stop(self) -> None:
        terminate(self.process)
        self._stderr.close()

    # -- windows ----------------------------------------------------------------------------

    def windows(self, title: str = PROGRAM_TITLE) -> list[WindowInfo]:
        return self.display.find_windows(title, pid=self.pid)

    def wait_for_window(self, title: str = PROGRAM_TITLE,
                        accept: Callable[[WindowInfo], bool] = lambda info: True,
                        timeout: float = 30, what: Optional[str] = None) -> Window:
        """Waits for a mapped window titled exactly `title` that `accept` takes."""
        def found():
            self.check_running()
            matches = [info for info in self.windows(title) if accept(info)]
            return matches[-1] if matches else None
        info = wait_until(found, timeout, what or f"a window titled {title!r}")
        return Window(self, info)

    @staticmethod
    def _is_table(info: WindowInfo) -> bool:
        # The felt's width, and its height plus a menu bar of 10-80 pixels.
        return info.width == FELT_WIDTH and FELT_HEIGHT + 10 <= info.height <= FELT_HEIGHT + 80

    def wait_for_table(self, timeout: float = 30) -> TableWindow:
        """Waits for the table window (title "Brelvan", the felt's size plus the menu bar)."""
        window = self.wait_for_window(PROGRAM_TITLE, self._is_table, timeout, "the table window")
        self.table = TableWindow(self, window.info)
        return self.table

    def dialogs(self, title: Optional[str] = None) -> list[Window]:
        """The program's open windows other than the table (modal notices, dialogs, message
        boxes), topmost last; with `title`, only those titled exactly so."""
        if title is None:
            infos = self.display.find_windows_where(".*", pid=self.pid)
        else:
            infos = self.display.find_windows(title, pid=self.pid)
        table_id = self.table.id if self.table else None
        return [Window(self, info) for info in infos
                if info.id != table_id and not (table_id is None and self._is_table(info))]

    def wait_for_dialog(self, title: str = PROGRAM_TITLE, timeout: float = 30,
                        exclude: Iterable[int] = ()) -> Window:
        """Waits for a window titled `title` other than the table (and other than the window
        ids in `exclude`, e.g. the dialog just closed, whose successor may share its title)."""
        excluded = set(exclude)

        def found():
            self.check_running()
            dialogs = [d for d in self.dialogs(title) if d.id not in excluded]
            return dialogs[-1] if dialogs else None
        return wait_until(found, timeout, f"a dialog titled {title!r}")

    def wait_no_dialogs(self, timeout: float = 10) -> None:
        wait_until(lambda: not self.dialogs(), timeout, "all dialogs to close")

    def wait_for_popup(self, timeout: float = 10) -> WindowInfo:
        """Waits for an open popup (menu) window; returns the topmost."""
        def found():
            self.check_running()
            popups = self.display.popups()
            return popups[-1] if popups else None
        return wait_until(found, timeout, "a popup menu")

    def wait_no_popups(self, timeout: float = 10) -> None:
        wait_until(lambda: not self.display.popups(), timeout, "the popup menus to close")

    # -- input ------------------------------------------------------------------------------

    def key(self, *keys: str) -> None:
        """Presses keys on the table window (focusing it first)."""
        check(self.table is not None, "wait_for_table() first")
        self.table.key(*keys)

    def open_menu(self, access_key: str) -> WindowInfo:
        """Opens a menu of the table's menu bar by its access key (Alt+F for &File ...) and
        returns its popup window."""
        self.key(f"alt+{access_key.lower()}")
        try:
            return self.wait_for_popup()
        except ScenarioFailure:
            dialogs = [(d.info.title, d.geometry) for d in self.dialogs()]
            raise ScenarioFailure(f"Alt+{access_key} opened no menu"
                                  + (f"; open windows besides the table: {dialogs}" if dialogs else ""))

    def choose_menu_item(self, access_key: str, item_key: str) -> None:
        """Alt+<access_key>, then <item_key>: e.g. ("f", "x") for File > E&xit."""
        self.open_menu(access_key)
        self.display.key(item_key)

    def close_table(self) -> None:
        """Closes the table window as a window manager's close button would."""
        check(self.table is not None, "wait_for_table() first")
        self.table.close()


# --------------------------------------------------------------------------------------------
# The data folder.


def check_shipped_files(program: Path, home: Path) -> None:
    """Each file the program ships was copied into the new folder and listed as seeded."""
    shipped = program.parent.parent / "share" / "brelvan"
    names = [f"{folder}/{path.name}"
             for folder in ("Data", "Sounds") if (shipped / folder).is_dir()
             for path in sorted((shipped / folder).iterdir())
             if path.is_file() and not path.name.startswith(".")]
    log(f"{len(names)} shipped files")
    for name in names:
        copy = home / name
        check(copy.is_file(), f"the shipped file {name} was not copied into the data folder")
        check(copy.read_bytes() == (shipped / name).read_bytes(),
              f"the copy of {name} differs from the shipped file")
    if names:
        seeded = home / ".seeded"
        check(seeded.is_file(), "no .seeded list after copying the shipped files")
        listed = set(seeded.read_text().split("\n"))
        missing = [name for name in names if name not in listed]
        check(not missing, f".seeded does not list {missing}")


# --------------------------------------------------------------------------------------------
# The program's message window (titled "Brelvan"): the start-up notices and the guide's
# messages. Its OK button sits in the bottom-right corner and its "Don't Show This Message
# Again." box at the left just above the OK row; both are found from the window's bottom
# corners, as the text of a message changes the window's height.

_MESSAGE_OK_FROM_RIGHT, _MESSAGE_OK_FROM_BOTTOM = 35, 22
_MESSAGE_BOX_LEFT, _MESSAGE_BOX_FROM_BOTTOM = 12, 55  # the box's ~12x12 square starts here
_MESSAGE_BOX_TEXT_LEFT = 60  # a point on the box's text: a click there clicks the box


def click_message_ok(message: Window) -> None:
    """Clicks the message window's OK button."""
    _, _, width, height = message.refresh().geometry
    message.click(width - _MESSAGE_OK_FROM_RIGHT, height - _MESSAGE_OK_FROM_BOTTOM)


def message_box_checked(message: Window, image: Image) -> bool:
    """True when the message window's "Don't Show This Message Again." box shows its (dark)
    check mark in `image` (a screenshot of the whole screen)."""
    _, _, _, height = message.geometry
    x, y = message.to_screen(_MESSAGE_BOX_LEFT, height - _MESSAGE_BOX_FROM_BOTTOM)
    return any(max(rgb) < 90 for rgb in image.pixels(x, y, 12, 12))


def check_message_dont_show(message: Window, how: str = "mouse") -> None:
    """Checks the "Don't Show This Message Again." box, with a click on it (`how` "mouse") or
    its access key Alt+D ("key"), and waits until the check mark shows. (Alt+D is an animated
    click: the box changes about 0.1 s after the key, so a Return at once would come first.)"""
    scenario = message.app.scenario
    check(not message_box_checked(message, scenario.grab()),
          "the 'Don't Show This Message Again.' box is checked before it was touched")
    if how == "key":
        message.key("alt+d")
    else:
        _, _, _, height = message.refresh().geometry
        message.click(_MESSAGE_BOX_TEXT_LEFT, height - _MESSAGE_BOX_FROM_BOTTOM + 6)
    scenario.wait_for_screen(lambda image: message_box_checked(message, image), 10,
                             "the 'Don't Show This Message Again.' box to show its check mark")


class Scenario:
    """One end-to-end scenario: parses the command line, owns the Xvfb, the temp folders and
    the programs it starts, and the artifacts folder. Use it as a context manager."""

    def __init__(self, name: str, argv: Optional[Sequence[str]] = None,
                 screen: tuple[int, int, int] = _SCREEN):
        parser = argparse.ArgumentParser(description=f"End-to-end scenario {name}")
        parser.add_argument("--program", required=True, help="the brelvan executable")
        parser.add_argument("--artifacts", help="folder for screenshots and logs "
                            "(default: ./artifacts/<name>)")
        options = parser.parse_args(argv)
        self.name = name
        self.program = Path(options.program).resolve()
        self.artifacts = Path(options.artifacts or Path("artifacts") / name).resolve()
        self._shots = 0
        self._apps: list[App] = []
        self._temp = Path(tempfile.mkdtemp(prefix=f"brelvan-e2e-{name}-"))
        self._homes = 0
        self.display: Optional[Display] = None
        self.screen = screen

    # -- life cycle -------------------------------------------------------------------------

    def __enter__(self) -> "Scenario":
        check(self.program.is_file() and os.access(self.program, os.X_OK),
              f"no program at {self.program}")
        # Old pictures of this scenario would mislead: the folder holds this run's only.
        if self.artifacts.exists():
            shutil.rmtree(self.artifacts)
        self.artifacts.mkdir(parents=True)
        for tool in ("Xvfb", "xdotool", "xwininfo", "import"):
            check(shutil.which(tool), f"{tool} is not installed")
        atexit.register(self._cleanup)
        signal.signal(signal.SIGTERM, self._on_signal)
        signal.signal(signal.SIGINT, self._on_signal)
        self.display = Display(self.artifacts / "xvfb.log", self.screen)
        return self

    def _on_signal(self, number, _frame) -> None:
        raise SystemExit(f"stopped by signal {number}")

    def __exit__(self, kind, error, trace) -> bool:
        if error is not None:
            log(f"FAILED: {error}")
            # Where in the scenario: its innermost line outside this file.
            for frame in reversed(traceback.extract_tb(trace)):
                if Path(frame.filename).resolve() != Path(__file__).resolve():
                    log(f"  at {Path(frame.filename).name}:{frame.lineno}: {frame.line}")
                    break
            try:
                if self.display:
                    self.screenshot("failure")
            except Exception as shot_error:  # keep the first error
                log(f"no failure screenshot: {shot_error}")
        self._cleanup()
        if error is None:
            log(f"PASSED: {self.name} (artifacts in {self.artifacts})")
            return False
        if isinstance(error, ScenarioFailure):
            sys.exit(1)
        return False

    def _cleanup(self) -> None:
        for app in self._apps:
            app.stop()
        self._apps.clear()
        if self.display:
            self.display.close()
            self.display = None
        shutil.rmtree(self._temp, ignore_errors=True)

    # -- homes ------------------------------------------------------------------------------

    def make_home(self, quiet: bool = False) -> Path:
        """A fresh, empty BRELVAN_HOME folder. `quiet`: pre-writes the settings that turn off
        the start-up notices and choose no character, so that the table is usable at once and
        its messages come in the message window."""
        self._homes += 1
        home = self._temp / f"home{self._homes}"
        home.mkdir()
        if quiet:
            self.suppress_startup_notices(home)
        return home

    @staticmethod
    def write_ini(home: Path, relative: str, sections: dict[str, dict[str, object]]) -> Path:
        """Writes an INI file below `home` as the program writes them (CR LF line ends).
        Values: bool -> True/False, others str(). Replaces the file."""
        path = home / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        lines = []
        for section, values in sections.items():
            lines.append(f"[{section}]")
            for key, value in values.items():
                if isinstance(value, bool):
                    value = "True" if value else "False"
                lines.append(f"{key}={value}")
        path.write_bytes(("\r\n".join(lines) + "\r\n").encode("latin-1"))
        return path

    @classmethod
    def suppress_startup_notices(cls, home: Path) -> Path:
        return cls.write_ini(home, "Data/KVQ.DAT", {
            "Messages": {"Tours": False, "NoSoundCard": False, "Colors": False},
            "Options": {"AgentChar": 0}})

    @staticmethod
    def read_ini(path: Path) -> dict[str, dict[str, str]]:
        """Reads an INI file (section and key names as written)."""
        sections: dict[str, dict[str, str]] = {}
        current = None
        for line in path.read_bytes().decode("latin-1").splitlines():
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                current = sections.setdefault(line[1:-1], {})
            elif "=" in line and current is not None:
                key, _, value = line.partition("=")
                current[key] = value
        return sections

    # -- programs ---------------------------------------------------------------------------

    def program_env(self, home: Path) -> dict[str, str]:
        """The program's environment on this scenario's display (see program_environment)."""
        self.runtime.mkdir(mode=0o700, exist_ok=True)
        return program_environment(self.display, home, self.runtime)

    @property
    def runtime(self) -> Path:
        """The programs' XDG_RUNTIME_DIR; their HOME is its "user-home" folder."""
        return self._temp / "runtime"

    def files_outside_home(self) -> list[str]:
        """The files the programs wrote in their HOME and runtime folders (not BRELVAN_HOME)."""
        if not self.runtime.exists():
            return []
        return sorted(str(path.relative_to(self.runtime)) for path in self.runtime.rglob("*")
                      if not path.is_dir())

    def launch(self, home: Path, args: Sequence[str] = (),
               extra_env: Optional[dict[str, str]] = None, as_user: Optional[str] = None) -> App:
        """Starts the program on `home`; it is stopped at the end of the scenario. `as_user`
        runs it as that (unprivileged) user, for whom file modes count as they do for
        anyone but root: the runtime folders are handed to the user first; `home` is the
        scenario's to hand over."""
        check(self.display is not None, "use the scenario in a with block")
        wrapper: list[str] = []
        if as_user is not None:
            self.program_env(home)  # creates the runtime folders
            wrapper = self._run_as(as_user)
        app = App(self, home, args, extra_env, f"program-{len(self._apps) + 1}", wrapper)
        self._apps.append(app)
        return app

    def _run_as(self, user: str) -> list[str]:
        import pwd
        entry = pwd.getpwnam(user)
        check(os.geteuid() == 0, "running the program as another user needs root")
        check(shutil.which("setpriv"), "setpriv is not installed (Debian package util-linux)")
        os.chmod(self._temp, 0o755)
        for path in [self.runtime, *self.runtime.rglob("*")]:
            os.chown(path, entry.pw_uid, entry.pw_gid)
        return ["setpriv", f"--reuid={entry.pw_uid}", f"--regid={entry.pw_gid}",
                "--clear-groups", "--"]

    def run_program(self, home: Path, timeout: float = 10,
                    extra_env: Optional[dict[str, str]] = None,
                    label: str = "the program") -> subprocess.CompletedProcess:
        """Runs the program to its end (e.g. a second instance); fails if it takes longer
        than `timeout` seconds (and then kills it)."""
        env = self.program_env(home)
        env.update(extra_env or {})
        try:
            return subprocess.run([str(self.program)], env=env, cwd=str(home),
                                  stdin=subprocess.DEVNULL, capture_output=True,
                                  timeout=timeout * TIMEOUT_SCALE, preexec_fn=die_with_parent)
        except subprocess.TimeoutExpired:
            raise ScenarioFailure(f"{label} did not end within {timeout * TIMEOUT_SCALE:.1f} s")

    # -- pictures ---------------------------------------------------------------------------

    def screenshot(self, name: str, window: Optional[Window] = None) -> Path:
        """Saves the whole screen (or one window) as <artifacts>/NN-name.png and returns it."""
        self._shots += 1
        safe = re.sub(r"[^A-Za-z0-9_.-]+", "-", name).strip("-") or "shot"
        path = self.artifacts / f"{self._shots:02d}-{safe}.png"
        region = None
        if window is not None:
            window.refresh()
            region = window.geometry
        self.display.capture(path, region)
        log(f"screenshot {path.name}")
        return path

    def wait_for_screen(self, condition: Callable[[Image], object], timeout: float = 10,
                        what: str = "the screen to change") -> Image:
        """Captures the screen until `condition(image)` holds (e.g. a repaint after a key
        whose effect is delayed, such as a check box's animated click); returns that image."""
        found: list[Image] = []

        def shows() -> bool:
            image = self.grab()
            if condition(image):
                found.append(image)
                return True
            return False
        wait_until(shows, timeout, what, interval=0.02)
        return found[0]

    def grab(self) -> Image:
        """The whole screen as an Image (not kept as an artifact)."""
        path = self._temp / "grab.ppm"
        self.display.capture(path, kind="PPM")
        return Image.load(path)

    is_green = staticmethod(is_green)
