#!/usr/bin/env python3
"""Checks the include lines of the source tree against the layer rules.

1. A file of a layer includes only headers of its own layer or of lower ones:
   host < platform < core < data < profile < services < battle/units < battle/flow < ui < ui/tabs.
   Tests count as the layer they test (tests/core as core); tests/content as battle/flow; the
   app and its tests stand above every layer.
2. Only the host itself includes the host's engine side (host/<module>/internal/...); the few
   files that must construct or feed the engine are named in ALLOWED_INTERNAL, with why.
3. No header of the game includes a header that pulls in every table (HEAVY): a header that
   needs tables takes the one table group it needs, or forward-declares (test fixtures may).

Usage: check_layers.py [--root DIR]   (exit 1 and one line per fault when a rule is broken)
       check_layers.py --self-test     (the checker on its fixture tree finds exactly the faults listed)
"""
import argparse
import pathlib
import re
import sys

LAYERS = ["host", "platform", "core", "data", "profile", "services", "battle/units", "battle/flow", "ui", "ui/tabs"]
TOP = len(LAYERS)  # app: above every layer

# (file, header): the engine-side headers a file outside the host may include.
ALLOWED_INTERNAL = {
    # The executable opens the player's preference file and reports a broken one.
    ("app/main.cpp", "host/storage/internal/PreferenceStore.h"),
    # The save commands read a kept text from the player's store and write a mended one back.
    ("app/SaveTransfer.cpp", "host/storage/internal/PreferenceStore.h"),
    # The whole-run test names the store's file and reads every scene the run leaves.
    ("tests/app/DeterminismTest.cpp", "host/storage/internal/PreferenceStore.h"),
    ("tests/app/DeterminismTest.cpp", "host/object/internal/World.h"),
    # The save transfer test damages a player's save in the store and reads what the commands left.
    ("tests/app/SaveTransferTest.cpp", "host/storage/internal/PreferenceStore.h"),
    # The kill test reopens the killed game's store file to read the last committed save.
    ("tests/app/KillTest.cpp", "host/storage/internal/PreferenceStore.h"),
    # The simulated ad network draws from its own seeded stream on its own thread, never the engine's.
    ("src/platform/SimulatedAdNetwork.cpp", "host/random/internal/RandomGenerator.h"),
    # The host's battle-frame benchmark reads the physics world's contact count.
    ("bench/BattleFrameBench.cpp", "host/physics/internal/PhysicsWorld.h"),
    # The store's benchmark measures the store itself.
    ("bench/PreferenceStoreBench.cpp", "host/storage/internal/PreferenceStore.h"),
}

HEAVY = {"data/GameData.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def layer_of_header(header):
    """The layer a quoted include names, or None for a path that is no layer's."""
    best = None
    for rank, layer in enumerate(LAYERS):
        if header.startswith(layer + "/") and (best is None or len(layer) > len(LAYERS[best])):
            best = rank
    return best


def layer_of_file(relative):
    """The layer a file belongs to, TOP for the app and its tests, None for files the rules skip."""
    parts = relative.split("/")
    if parts[0] == "app":
        return TOP
    if parts[0] == "tests":
        if len(parts) > 1 and parts[1] == "app":
            return TOP
        if len(parts) > 1 and parts[1] == "content":
            return LAYERS.index("battle/flow")
        if len(parts) > 1 and parts[1] == "layer_rules":
            return None  # the checker's own fixtures
        return layer_of_header("/".join(parts[1:]))
    if parts[0] == "src":
        return layer_of_header("/".join(parts[1:]))
    if parts[0] == "bench":
        return TOP
    return None


def is_host_internal(header):
    parts = header.split("/")
    return len(parts) >= 3 and parts[0] == "host" and "internal" in parts[1:-1]


def inside_host(relative):
    return relative.startswith("src/host/") or relative.startswith("tests/host/") or relative.startswith("bench/Host")


def check(root):
    faults = []
    for folder in ("src", "app", "tests", "bench"):
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in SOURCES or not path.is_file():
                continue
            relative = path.relative_to(root).as_posix()
            own = layer_of_file(relative)
            if own is None:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                theirs = layer_of_header(header)
                if theirs is None:
                    continue
                if theirs > own:
                    faults.append(f"{relative}:{number}: {LAYERS[own] if own < TOP else 'app'} includes the higher "
                                  f"layer {LAYERS[theirs]} ({header})")
                # Test fixtures may stand on every table; the rule keeps the game's headers light.
                if header in HEAVY and path.suffix in (".h", ".hpp", ".inl") and not relative.startswith("tests/"):
                    faults.append(f"{relative}:{number}: a header includes {header}; take the table group it needs")
                if is_host_internal(header) and not inside_host(relative) and (relative, header) not in ALLOWED_INTERNAL:
                    faults.append(f"{relative}:{number}: includes the host's engine side ({header})")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        fixture = pathlib.Path(__file__).resolve().parent.parent / "tests" / "layer_rules" / "fixture"
        found = check(fixture)
        expected = (fixture / "expected.txt").read_text(encoding="utf-8").splitlines()
        if sorted(found) != sorted(expected):
            print("found:\n  " + "\n  ".join(found) + "\nexpected:\n  " + "\n  ".join(expected))
            return 1
        print("the checker finds every planted fault and nothing else")
        return 0
    faults = check(args.root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the layer rules", file=sys.stderr)
        return 1
    print("layer rules hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
