"""Checks tools/setup.sh: a player's ./run.sh installs what building and playing need and
nothing only the tests use, and brelvan_build uses Ninja and ccache where both are there while
an existing build folder keeps the generator it was made with.

brelvan_build runs here against stand-ins for cmake, ninja and ccache that only note their
arguments, so nothing is built."""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

SETUP = Path(sys.argv[1]).resolve()
TEST_ONLY = {"clang", "libclang-rt-14-dev", "libgtest-dev", "libgmock-dev", "libbenchmark-dev",
             "xvfb", "xdotool", "imagemagick", "x11-utils", "pulseaudio", "sox", "appstream",
             "desktop-file-utils", "clang-format", "clang-tidy"}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def bash(script, path, cwd):
    done = subprocess.run(["/bin/bash", "-c", f"source '{SETUP}'\n{script}"], cwd=cwd,
                          env={"PATH": path}, capture_output=True, text=True, timeout=30)
    check(done.returncode == 0, f"{script!r} failed: {done.stderr.strip()}")
    return done.stdout


with tempfile.TemporaryDirectory() as temp:
    temp = Path(temp)
    tools = temp / "tools"
    tools.mkdir()
    for name in ("sed", "nproc", "cat"):
        (tools / name).symlink_to(subprocess.run(["/bin/bash", "-c", f"command -v {name}"],
                                                 capture_output=True, text=True).stdout.strip())
    log = temp / "cmake.log"
    (tools / "cmake").write_text(f'#!/bin/bash\necho "$*" >> "{log}"\n')
    (tools / "cmake").chmod(0o755)
    path = str(tools)

    build = bash('printf "%s\\n" "${BRELVAN_BUILD_PACKAGES[@]}"', path, temp).split()
    tests = bash('printf "%s\\n" "${BRELVAN_TEST_PACKAGES[@]}"', path, temp).split()
    check(not TEST_ONLY & set(build), f"run.sh would install {sorted(TEST_ONLY & set(build))}")
    check(TEST_ONLY <= set(tests), f"test.sh would miss {sorted(TEST_ONLY - set(tests))}")
    check({"ninja-build", "ccache"} <= set(build), "ninja-build and ccache are not installed")

    def configure(folder, path):
        log.write_text("")
        bash(f"brelvan_build {folder} -DX=1", path, temp)
        return log.read_text().splitlines()[0]

    # Without Ninja and ccache, CMake's default.
    plain = configure("fresh", path)
    check("-G" not in plain.split(), f"a generator without Ninja: {plain}")

    for name in ("ninja", "ccache"):
        (tools / name).write_text("#!/bin/bash\n")
        (tools / name).chmod(0o755)
    fresh = configure("fresh", path)
    check("-G Ninja" in fresh and "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache" in fresh,
          f"a new folder is not configured for Ninja and ccache: {fresh}")
    check(fresh.endswith("-DX=1"), f"the caller's options do not come last: {fresh}")

    made = temp / "made"
    made.mkdir()
    (made / "CMakeCache.txt").write_text("CMAKE_GENERATOR:INTERNAL=Unix Makefiles\n")
    kept = configure("made", path)
    check("-G Unix Makefiles" in kept and "Ninja" not in kept,
          f"a folder made with Makefiles is switched to another generator: {kept}")

for failure in failures:
    print("FAIL:", failure)
print(f"{0 if failures else 1} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
