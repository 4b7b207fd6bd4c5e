#!/usr/bin/env python3
"""Checks that the guide's picture list names every window class that the
program registers, so that a new window cannot be left out of docs/ silently.

The classes are found where the program's own folders fill in a window
class (lpszClassName = ...) or register a tool window's class by name
(RegisterToolWindowClass(name, ...)); the picture list is
tests/shots/ShotDriver.cpp.
Exits 1 and names the missing classes when there are any.
"""
import os
import re
import sys

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM_FOLDERS = ["app", "panel", "sysinfo", "launcher", "fonts", "devices", "ui"]
SHOT_LIST = os.path.join(REPO_ROOT, "tests", "shots", "ShotDriver.cpp")

ASSIGNED = re.compile(r"lpszClassName\s*=\s*([^;]+);|RegisterToolWindowClass\(\s*([\w:]+|\"[^\"]+\")\s*,")


def sources():
    for folder in PROGRAM_FOLDERS:
        top = os.path.join(REPO_ROOT, folder)
        for dirpath, _, names in os.walk(top):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    yield os.path.join(dirpath, name)


def read(path):
    with open(path, encoding="latin-1") as f:
        return f.read()


def constant_value(identifier, near, everything):
    """The string a named constant holds: first in the files beside the use,
    then anywhere in the program."""
    name = identifier.split("::")[-1].strip()
    pattern = re.compile(r"\b" + re.escape(name) + r"\s*(?:\[\s*\])?\s*=\s*\"([^\"]+)\"")
    for text in near + everything:
        found = pattern.search(text)
        if found:
            return found.group(1)
    return None


def registered_classes():
    files = {path: read(path) for path in sources()}
    everything = list(files.values())
    classes = set()
    for path, text in files.items():
        for match in ASSIGNED.finditer(text):
            value = (match.group(1) or match.group(2)).strip()
            # A name handed in by the caller: the callers name the class.
            if re.search(r"const char\*\s*" + re.escape(value) + r"\b", text):
                continue
            literal = re.fullmatch(r"\"([^\"]+)\"", value)
            if literal:
                classes.add(literal.group(1))
                continue
            header = os.path.splitext(path)[0] + ".h"
            near = [text] + ([files[header]] if header in files else [])
            resolved = constant_value(value, near, everything)
            if resolved is None:
                print(f"{os.path.relpath(path, REPO_ROOT)}: cannot tell the class named by {value}")
                classes.add(f"<{value}>")
            else:
                classes.add(resolved)
    return classes


def main():
    classes = registered_classes()
    shot_list = read(SHOT_LIST)
    named = set(re.findall(r'"((?:[^"\\\n]|\\.)*)"', shot_list))
    missing = sorted(name for name in classes if name not in named)
    if not classes:
        print("no registered window class found: the search is broken")
        return 1
    if missing:
        print("window classes without a picture in tests/shots/ShotDriver.cpp: " + ", ".join(missing))
        return 1
    print("every registered window class has a picture: " + ", ".join(sorted(classes)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
