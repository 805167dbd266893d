#!/usr/bin/env python3
"""Fails when the folders of one library (src/core or src/app) include each other in a cycle.

Each folder of the library is one node; an include of "library/folder/file.h" (or of
"folder/file.h") from a file in another folder is an edge. Includes of another library
("core/settings/..." from src/app) are not edges. A cycle means the folders cannot be
understood, or tested, one at a time.
"""
import re
import sys
from pathlib import Path

def include_pattern(library: str) -> re.Pattern[str]:
    return re.compile(r'^\s*#\s*include\s+"(?:' + re.escape(library) + r'/)?([a-z_]+)/[^"]+"',
                      re.MULTILINE)


def folder_graph(root: Path) -> dict[str, set[str]]:
    include = include_pattern(root.name)
    folders = {p.name for p in root.iterdir() if p.is_dir()}
    graph: dict[str, set[str]] = {name: set() for name in folders}
    for source in root.rglob("*"):
        if source.suffix not in (".h", ".cpp"):
            continue
        own = source.relative_to(root).parts[0]
        for target in include.findall(source.read_text(encoding="utf-8", errors="replace")):
            if target in folders and target != own:
                graph[own].add(target)
    return graph


def find_cycle(graph: dict[str, set[str]]) -> list[str] | None:
    state: dict[str, int] = {}  # 1 on the path, 2 done
    path: list[str] = []

    def visit(node: str) -> list[str] | None:
        state[node] = 1
        path.append(node)
        for nxt in sorted(graph[node]):
            if state.get(nxt) == 1:
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        path.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main() -> int:
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "src/core"
    cycle = find_cycle(folder_graph(root))
    if cycle:
        print(f"src/{root.name} folders include each other in a cycle: " + " -> ".join(cycle))
        return 1
    print(f"src/{root.name} folders: no include cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
