"""The Debian package, installed as root on this system: `cpack -G DEB` builds it, `dpkg -i`
and `apt-get -f install` install it with what it depends on, the program starts from its
installed path under a private Xvfb with a fresh data folder, seeds that folder from the
installed files and shows the table with its icon; File > Exit ends it; then the package is
purged and leaves nothing behind. The package is removed also when a check fails or the test
is stopped.

    test_package.py --build <build folder> --assets <source>/assets --version <x.y.z>
                    [--with-analyzer 0|1] --artifacts <folder>

Skipped (exit status 77) when not run as root, and when a brelvan package that this test did
not install is there: a user's own install is never replaced or removed."""

import argparse
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from harness import (FELT_WIDTH, Scenario, ScenarioFailure, check, check_shipped_files,
                     click_message_ok, is_green, log)
from install_layout import PROGRAM, add_install_arguments, layout_problems

SKIPPED = 77
PACKAGE = "brelvan"
INSTALLED_PROGRAM = Path("/usr/bin") / PROGRAM
# One run at a time on a machine; the mark says that the installed package is this test's.
LOCK_FILE = Path(tempfile.gettempdir()) / "brelvan-package-test.lock"
MARK_FILE = Path("/var/tmp/brelvan-package-test.installed")
DPKG_LOCK_WAIT = 300  # seconds to wait for another package manager to finish
# Qt hands the window system one picture per size of the window icon.
WINDOW_ICON_SIZES = {16, 24, 32, 48, 64, 128, 256}
ICON_16_FELT = 0xff1c8d36  # the felt's green in the 16 x 16 drawing, as ARGB


def run(command: list[str], artifacts: Path, label: str, timeout: float = 600,
        check_status: bool = True) -> subprocess.CompletedProcess:
    log(" ".join(command))
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    done = subprocess.run(command, capture_output=True, text=True, timeout=timeout, env=env)
    (artifacts / f"{label}.log").write_text(f"$ {' '.join(command)}\nexit status "
                                            f"{done.returncode}\n{done.stdout}{done.stderr}")
    if check_status and done.returncode != 0:
        raise ScenarioFailure(f"{' '.join(command)} failed ({done.returncode}):\n"
                              f"{done.stdout}{done.stderr}")
    return done


def dpkg(arguments: list[str], artifacts: Path, label: str) -> subprocess.CompletedProcess:
    """dpkg, waiting while another package manager holds its lock."""
    deadline = time.monotonic() + DPKG_LOCK_WAIT
    while True:
        done = run(["dpkg", *arguments], artifacts, label, check_status=False)
        if "lock" not in done.stderr or time.monotonic() > deadline:
            return done
        time.sleep(2)


def package_status() -> str:
    done = subprocess.run(["dpkg-query", "-W", "-f=${Status}", PACKAGE],
                          capture_output=True, text=True)
    return done.stdout.strip() if done.returncode == 0 else ""


def is_installed() -> bool:
    return package_status() not in ("", "unknown ok not-installed", "deinstall ok config-files")


def build_package(build: Path, output: Path, artifacts: Path) -> Path:
    run(["cpack", "-G", "DEB", "--config", str(build / "CPackConfig.cmake"), "-B", str(output)],
        artifacts, "cpack")
    packages = sorted(output.glob("*.deb"))
    check(len(packages) == 1, f"cpack made {[p.name for p in packages]}, not one package")
    return packages[0]


def check_dependencies(package: Path, artifacts: Path) -> None:
    depends = run(["dpkg-deb", "--field", str(package), "Depends"], artifacts,
                  "depends").stdout.strip()
    log(f"Depends: {depends}")
    names = {re.split(r"[\s(]", item.strip())[0] for alternative in depends.split(",")
             for item in alternative.split("|")}
    # The libraries come from dpkg-shlibdeps, what is only read at run time from the package's
    # own list.
    for name in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                 "fluid-soundfont-gm", "espeak-ng-data", "fonts-liberation2"):
        check(name in names, f"the package does not depend on {name}: {depends}")


def install(package: Path, artifacts: Path) -> None:
    MARK_FILE.write_text(f"{package}\n")
    installed = dpkg(["-i", str(package)], artifacts, "dpkg-install")
    if installed.returncode != 0:
        log("dpkg -i left dependencies to install")  # apt-get -f install brings them
    run(["apt-get", "-f", "install", "-y", "-q", "-o", f"DPkg::Lock::Timeout={DPKG_LOCK_WAIT}"],
        artifacts, "apt-get-f-install")
    check(package_status() == "install ok installed",
          f"the package is not installed after apt-get -f install: {package_status()!r}")


def installed_files() -> list[Path]:
    listed = subprocess.run(["dpkg", "-L", PACKAGE], capture_output=True, text=True, check=True)
    return [Path(line) for line in listed.stdout.splitlines() if line.startswith("/")]


def remove(artifacts: Path) -> None:
    """Purges the package and checks that none of its files is left."""
    files = [path for path in installed_files() if not path.is_dir()] if is_installed() else []
    done = dpkg(["--purge", PACKAGE], artifacts, "dpkg-purge")
    check(done.returncode == 0, f"dpkg --purge failed: {done.stderr}")
    check(not is_installed(), f"the package is still there: {package_status()!r}")
    MARK_FILE.unlink(missing_ok=True)
    left = [str(path) for path in files if path.exists()]
    check(not left, f"the purged package left files behind: {left}")
    check(not Path("/usr/share/brelvan").exists(), "/usr/share/brelvan is left behind")
    log(f"purged; none of its {len(files)} files is left")


def window_icon_sizes(scenario: Scenario, window_id: int) -> dict[int, list[int]]:
    """The pictures of a window's icon on the X server: size -> its ARGB pixels."""
    text = scenario.display.run("xprop", "-id", str(window_id), "-len", str(1 << 24), "-notype",
                                "32c", "_NET_WM_ICON", timeout=30)
    numbers = [int(number) for number in re.findall(r"\d+", text.partition("=")[2])]
    pictures, position = {}, 0
    while position + 2 <= len(numbers):
        width, height = numbers[position], numbers[position + 1]
        pixels = numbers[position + 2:position + 2 + width * height]
        check(width == height and len(pixels) == width * height,
              f"a broken window icon picture of {width} x {height}")
        pictures[width] = pixels
        position += 2 + width * height
    return pictures


def dismiss_notices(app) -> None:
    """Closes the start-up notices of a first start, however many there are."""
    seen: list[int] = []
    timeout = 15  # the first comes once the table is painted
    while True:
        try:
            notice = app.wait_for_dialog("Brelvan", timeout=timeout, exclude=seen)
        except ScenarioFailure:
            return
        log(f"closing a start-up notice {notice.id:#x}")
        click_message_ok(notice)
        notice.wait_closed()
        seen.append(notice.id)
        timeout = 3


def check_installed_program(options: argparse.Namespace) -> None:
    argv = ["--program", str(INSTALLED_PROGRAM), "--artifacts", str(options.artifacts / "program")]
    with Scenario("package", argv) as s:
        home = s.make_home()
        app = s.launch(home)
        table = app.wait_for_table()
        log(f"{INSTALLED_PROGRAM} shows the table {table.id:#x} at {table.geometry}")
        dismiss_notices(app)
        app.wait_no_dialogs()
        shot = s.screenshot("table", table)
        log(f"the table started from the package: {shot}")
        screen = s.grab()
        check(table.refresh().geometry[2] == FELT_WIDTH, f"the table window is {table.geometry}")
        for x, y in [(150, 300), (330, 350), (560, 200)]:
            colour = table.felt_pixel(x, y, screen)
            check(is_green(colour), f"the felt at ({x}, {y}) is {colour}, not green")
        for folder in ("Data", "Sounds"):
            check((home / folder).is_dir(), f"the new data folder has no {folder} folder")
        check_shipped_files(s.program, home)

        pictures = window_icon_sizes(s, table.id)
        log(f"window icon sizes: {sorted(pictures)}")
        check(set(pictures) == WINDOW_ICON_SIZES, f"the window icon has sizes {sorted(pictures)}")
        felt = pictures[16][1 * 16 + 1]  # a pixel inside the 16 x 16 drawing's felt
        check(felt == ICON_16_FELT,
              f"the 16 x 16 window icon is not our drawing: {felt:#010x} inside its felt")
        wm_class = s.display.run("xprop", "-id", str(table.id), "WM_CLASS")
        check('"Brelvan"' in wm_class, f"the window's class is not the desktop entry's: {wm_class}")

        app.choose_menu_item("f", "x")
        status = app.wait_exit(10)
        check(status == 0, f"File > Exit ended the installed program with status {status}")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    add_install_arguments(parser)
    parser.add_argument("--artifacts", type=Path, required=True)
    options = parser.parse_args()
    # Stopped (e.g. by ctest's timeout), the test still removes the package on its way out.
    signal.signal(signal.SIGTERM, lambda number, _frame: sys.exit(f"stopped by signal {number}"))
    if os.geteuid() != 0:
        print("skipped: installing a package needs root")
        return SKIPPED
    for tool in ("dpkg", "dpkg-deb", "apt-get", "cpack", "xprop"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            return SKIPPED
    if options.artifacts.exists():
        shutil.rmtree(options.artifacts)
    options.artifacts.mkdir(parents=True)
    work = options.artifacts / "logs"
    work.mkdir()

    with open(LOCK_FILE, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if is_installed():
            if not MARK_FILE.exists():
                print(f"skipped: a {PACKAGE} package is installed that this test did not "
                      f"install; it is left as it is")
                return SKIPPED
            log("removing the package an interrupted run left installed")
            remove(work)
        with tempfile.TemporaryDirectory(prefix="brelvan-package-") as temp:
            package = build_package(options.build, Path(temp), work)
            log(f"built {package.name}, {package.stat().st_size // 1024} KiB")
            check_dependencies(package, work)
            try:
                install(package, work)
                files = {str(path.relative_to("/usr")) for path in installed_files()
                         if not path.is_dir() and path.is_relative_to("/usr")}
                problems = layout_problems(Path("/usr"), files, options.assets,
                                           options.version, bool(options.with_analyzer))
                check(not problems, "the installed package is not as it should be:\n  "
                      + "\n  ".join(problems))
                check_installed_program(options)
            finally:
                remove(work)
    log("PASSED: package")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except ScenarioFailure as failure:
        log(f"FAILED: {failure}")
        sys.exit(1)
