#!/usr/bin/env python3
"""Fails when a C++ file under src, tests or tools is not laid out as the project's
.clang-format says, by Debian 12's clang-format 14 (another version lays some code out
differently). `clang-format -i <file>` puts a file right.

    clang_format.py <project folder>
"""
import shutil
import subprocess
import sys
from pathlib import Path

FOLDERS = ("src", "tests", "tools")
BATCH = 100  # files to one clang-format run, to keep command lines short


def sources(project: Path) -> list[Path]:
    return sorted(path for folder in FOLDERS for path in (project / folder).rglob("*")
                  if path.suffix in (".h", ".cpp") and path.is_file())


def main() -> int:
    project = Path(sys.argv[1]).resolve()
    program = shutil.which("clang-format-14") or shutil.which("clang-format")
    if program is None:
        print("FAIL: no clang-format (Debian package clang-format)")
        return 1
    files = sources(project)
    unformatted = []
    for start in range(0, len(files), BATCH):
        batch = files[start:start + BATCH]
        done = subprocess.run([program, "--style=file", "--dry-run", *map(str, batch)],
                              cwd=project, capture_output=True, text=True, timeout=300)
        if done.returncode != 0:
            print(f"FAIL: {program} failed: {done.stderr.strip()}")
            return 1
        unformatted += [str(path.relative_to(project)) for path in batch
                        if f"{path}:" in done.stderr]
    for name in unformatted:
        print(f"FAIL: {name} is not formatted (clang-format -i {name})")
    print(f"{len(files) - len(unformatted)} formatted, {len(unformatted)} not")
    return 1 if unformatted else 0


if __name__ == "__main__":
    sys.exit(main())
