#!/usr/bin/env python3
"""Checks that message names stand once, in the table of src/core/Messages.h.

1. No call that listens to or raises a message (StartListening, StopListening, TriggerEvent,
   Trigger, SetReadyTriggerName) is handed a bare string: it names the message from the table.
   The host (src/host, tests/host) lies below the bus and is not checked.
2. No string anywhere in the code (src/, app/, tests/, bench/) spells a name the table holds:
   a refill counter's message, a test's expected message and the like come from the table too.
A line may keep a bare text on purpose (a test of an unknown name, a preference key that
happens to share a message's text) when it carries the marker "message-name: allowed".

Usage: check_messages.py [--root DIR]   (exit 1 and one line per fault when a rule is broken)
       check_messages.py --self-test     (the checker on its fixture tree finds exactly the faults listed)
"""
import argparse
import pathlib
import re
import sys

TABLE = "src/core/Messages.h"
FOLDERS = ("src", "app", "tests", "bench")
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")
MARKER = "message-name: allowed"
# The host sits below the bus and never names a message; the checker's own fixture holds faults.
SKIPPED = ("src/host/", "tests/host/", "tests/message_rules/")

ENTRY = re.compile(r'inline\s+constexpr\s+std::string_view\s+(\w+)\s*=\s*"([^"]*)"\s*;')
CALL = re.compile(r'\b(StartListening|StopListening|TriggerEvent|Trigger|SetReadyTriggerName)\s*\(\s*"')
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
RAW = re.compile(r'R"([^(\s]*)\((.*?)\)\1"', re.S)
BLOCK_COMMENT = re.compile(r'/\*.*?\*/', re.S)


def table_names(root):
    text = (root / TABLE).read_text(encoding="utf-8")
    return {value for _, value in ENTRY.findall(text)}


def blank(match):
    """The match replaced by as many newlines as it spanned, so line numbers stay right."""
    return "\n" * match.group(0).count("\n")


def code_lines(text):
    """The file's lines without comments and raw strings (which hold data, not names)."""
    text = BLOCK_COMMENT.sub(blank, text)
    text = RAW.sub(lambda m: '""' + blank(m), text)
    lines = []
    for line in text.split("\n"):
        # Cut a line comment that is not inside a string.
        cut, inside, k = len(line), False, 0
        while k < len(line):
            c = line[k]
            if c == "\\" and inside:
                k += 2
                continue
            if c == '"':
                inside = not inside
            elif not inside and line.startswith("//", k):
                cut = k
                break
            k += 1
        lines.append(line[:cut])
    return lines


def check(root):
    names = table_names(root)
    faults = []
    for folder in FOLDERS:
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in SOURCES or not path.is_file():
                continue
            relative = path.relative_to(root).as_posix()
            if relative == TABLE or relative.startswith(SKIPPED):
                continue
            raw_lines = path.read_text(encoding="utf-8", errors="replace").split("\n")
            for number, line in enumerate(code_lines("\n".join(raw_lines)), start=1):
                if MARKER in raw_lines[number - 1]:
                    continue
                call = CALL.search(line)
                if call:
                    faults.append(f"{relative}:{number}: {call.group(1)} is handed a bare string; "
                                  f"name the message from Messages")
                    continue
                for text in STRING.findall(line):
                    if text in names:
                        faults.append(f"{relative}:{number}: \"{text}\" is a message name; "
                                      f"use Messages instead of the bare text")
    return faults


# The fixture's faults, as the checker reports them.
SELF_TEST_FAULTS = [
    'src/core/Bare.cpp:4: TriggerEvent is handed a bare string; name the message from Messages',
    'src/core/Bare.cpp:5: StartListening is handed a bare string; name the message from Messages',
    'src/core/Bare.cpp:7: "Known" is a message name; use Messages instead of the bare text',
    'tests/core/BareTest.cpp:3: "Known" is a message name; use Messages instead of the bare text',
]


def self_test(fixture):
    found = check(fixture)
    if found == SELF_TEST_FAULTS:
        print("check_messages self-test: the fixture's faults found, no others")
        return 0
    print("check_messages self-test failed")
    for line in found:
        print("  found:   " + line)
    for line in SELF_TEST_FAULTS:
        print("  expected: " + line)
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=str(pathlib.Path(__file__).resolve().parent.parent))
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    if args.self_test:
        return self_test(root / "tests" / "message_rules" / "fixture")
    faults = check(root)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
