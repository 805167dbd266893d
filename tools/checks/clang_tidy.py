#!/usr/bin/env python3
"""Fails when clang-tidy, with the .clang-tidy files of src/core and src/app, finds anything in
the program's sources. Reads a build's compile_commands.json and makes its commands fit for
clang: GCC's precompiled header and GCC-only warning options go, and the Qt headers the widget
code precompiles are precompiled once for clang instead, which keeps the run short.

    clang_tidy.py <project folder> <build folder> [file ...]
"""
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

GCC_ONLY = {"-Winvalid-pch", "-fpch-preprocess", "-Wno-restrict", "-Wno-stringop-overflow"}
FINDING = re.compile(r"^(?P<place>[^\s:][^:]*:\d+:\d+): (?P<kind>warning|error): (?P<text>.*)$")


def arguments_of(entry: dict) -> list[str]:
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def for_clang(arguments: list[str]) -> tuple[list[str], str | None]:
    """The arguments without GCC's precompiled header, and the header it force-included."""
    kept, precompiled = [], None
    words = iter(arguments)
    for word in words:
        if word == "-include":
            header = next(words)
            if header.endswith("cmake_pch.hxx"):
                precompiled = header
                continue
            kept += [word, header]
        elif word not in GCC_ONLY:
            kept.append(word)
    return kept + ["-Wno-unknown-warning-option"], precompiled


def precompile(arguments: list[str], header: str, into: Path) -> str:
    """A clang precompiled header of `header`, built with one source's options."""
    options = []
    words = iter(arguments[1:])
    for word in words:
        if word in ("-o", "-c"):
            if word == "-o":
                next(words)
            continue
        if word.endswith((".cpp", ".cc")) or word == "-Werror":
            continue
        options.append(word)
    output = into / (Path(header).parent.name + ".pch")
    done = subprocess.run(["clang++", *options, "-x", "c++-header", header, "-o", str(output)],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"clang++ could not precompile {header}:\n{done.stderr}")
    return str(output)


def tidy(program: str, database: Path, source: str) -> list[str]:
    done = subprocess.run([program, "--quiet", "-p", str(database), source],
                          capture_output=True, text=True)
    return [line for line in done.stdout.splitlines() if FINDING.match(line)]


def main() -> int:
    project = Path(sys.argv[1]).resolve()
    build = Path(sys.argv[2]).resolve()
    chosen = {str(Path(name).resolve()) for name in sys.argv[3:]}
    program = shutil.which("clang-tidy-14") or shutil.which("clang-tidy")
    if program is None or shutil.which("clang++") is None:
        print("FAIL: no clang-tidy or clang++ (Debian packages clang-tidy and clang)")
        return 1
    source_root = str(project / "src") + os.sep
    entries = [entry for entry in json.loads((build / "compile_commands.json").read_text())
               if entry["file"].startswith(source_root)
               and (not chosen or entry["file"] in chosen)]
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        headers: dict[str, str] = {}
        database = []
        for entry in entries:
            arguments, header = for_clang(arguments_of(entry))
            if header is not None:
                if header not in headers:
                    headers[header] = precompile(arguments, header, scratch)
                arguments[1:1] = ["-include-pch", headers[header]]
            database.append({"directory": entry["directory"], "file": entry["file"],
                             "arguments": arguments})
        (scratch / "compile_commands.json").write_text(json.dumps(database))
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1) as pool:
            runs = pool.map(lambda entry: tidy(program, scratch, entry["file"]), database)
            findings = sorted({line for lines in runs for line in lines})
    for line in findings:
        print(line.replace(str(project) + os.sep, ""))
    print(f"{len(database)} files checked, {len(findings)} findings")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
