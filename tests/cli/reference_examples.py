#!/usr/bin/env python3
"""Runs every example of docs/cli.md as printed: each "$ " line of a ```console block in bash
(with pipefail, so that every command of a pipe must succeed), in one folder for the whole page
that starts with brief.txt, the short sample letter. The lines shown below a command are its
standard output (blanks at a line's end aside, which the page cannot show); a line "…" stands
for any number of lines.

Usage: reference_examples.py SOURCE_DIR TOOL_DIR"""
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def examples(page):
    """(command, expected lines) for every "$ " line, in the page's order."""
    found, inside = [], False
    for line in page.splitlines():
        if line.startswith("```"):
            inside = line.strip() == "```console"
        elif inside and line.startswith("$ "):
            found.append((line[2:], []))
        elif inside and found:
            found[-1][1].append(line)
    return found


def matches(expected, actual):
    """The lines in order, "…" standing for any run of lines."""
    actual = "".join(line.rstrip(" ") + "\n" for line in actual.splitlines())
    pattern = "".join("(?:.*\n)*" if line == "…" else re.escape(line) + "\n" for line in expected)
    return re.fullmatch(pattern, actual) is not None


def main(source_dir, tool_dir):
    page = (Path(source_dir) / "docs" / "cli.md").read_text(encoding="utf-8")
    cases = examples(page)
    if not cases:
        print("FAIL: docs/cli.md shows no examples", file=sys.stderr)
        return 1
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(Path(source_dir) / "lesson" / "data" / "sample-geheimbrief.txt",
                    Path(folder) / "brief.txt")
        path = f"{tool_dir}:/usr/bin:/bin"
        for command, expected in cases:
            run = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=folder,
                                 env={"PATH": path, "LC_ALL": "C.UTF-8"}, capture_output=True,
                                 text=True, timeout=60)
            if run.returncode != 0:
                failures += 1
                print(f"FAIL: status {run.returncode}: {command}\n{run.stderr}", file=sys.stderr)
            elif expected and not matches(expected, run.stdout):
                failures += 1
                print(f"FAIL: {command}\nshown:\n" + "\n".join(expected) +
                      f"\nprinted:\n{run.stdout}", file=sys.stderr)
    print(f"{len(cases)} examples run, {failures} failed", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
