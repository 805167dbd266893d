#!/usr/bin/env python3
"""The include-cycle check sees cycles through the library's own includes, and only those."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/checks"))
from include_cycles import find_cycle, folder_graph  # noqa: E402


def library(root: Path, files: dict[str, str]) -> Path:
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    return root


class IncludeCycles(unittest.TestCase):
    def cycle(self, library_name: str, files: dict[str, str]) -> list[str] | None:
        with tempfile.TemporaryDirectory() as temp:
            return find_cycle(folder_graph(library(Path(temp) / library_name, files)))

    def test_cases(self) -> None:
        cases = [
            ("a cycle through the library's prefixed includes", "app",
             {"shell/a.cpp": '#include "app/guide/b.h"\n',
              "guide/b.h": '#include "app/shell/a.h"\n'}, ["guide", "shell", "guide"]),
            ("a cycle through bare includes", "core",
             {"table/a.cpp": '#include "model/b.h"\n',
              "model/b.h": '#include "table/a.h"\n'}, ["model", "table", "model"]),
            ("another library's folder of the same name is no edge", "app",
             {"settings/a.cpp": '#include "app/table/b.h"\n',
              "table/b.cpp": '#include "core/settings/rules.h"\n'}, None),
            ("one direction only", "app",
             {"shell/a.cpp": '#include "app/guide/b.h"\n', "guide/b.h": "\n"}, None),
        ]
        for name, library_name, files, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.cycle(library_name, files), expected)


if __name__ == "__main__":
    unittest.main()
