#!/usr/bin/env python3
"""Checks the include lines of the source tree against the layer rules.

1. A file of a layer includes only headers of its own layer or of lower ones:
   host < platform < core < data < profile < services < battle/units < battle/flow < ui < ui/tabs
   < game (the composition root). Tests count as the layer they test (tests/core as core);
   tests/content as game; the app and its tests stand above every layer.
2. Only the host itself includes the host's engine side (host/<module>/internal/...); the few
   files that must construct or feed the engine are named in ALLOWED_INTERNAL, with why.
3. No header of the game (src/, app/, bench/) includes a header that pulls in a whole layer's worth of
   declarations (HEAVY: every table group, every profile record); .cpp files may, and so may test
   fixture headers. A header takes the narrow header it needs (a table group, a face), or forward-declares.
4. The module folders of a game layer (every folder under the layer's own, "." for the files at its
   root) include each other in no loop: each loop is one fault naming its folders and an include of each
   step. The host is exempt: its module folders sort one engine's faces from its engine side, and the
   engine and its facilities reach each other.
5. The app (app/, not its tests) reaches the game only through the composition root: besides
   its own headers it includes game/ and host/ headers only.

Usage: check_layers.py [--root DIR]   (exit 1 and one line per fault when a rule is broken)
       check_layers.py --self-test     (the checker on its fixture tree finds exactly the faults listed)
"""
import argparse
import pathlib
import re
import sys

LAYERS = ["host", "platform", "core", "data", "profile", "services", "battle/units", "battle/flow", "ui", "ui/tabs",
          "game"]
TOP = len(LAYERS)  # app: above every layer

# (file, header): the engine-side headers a file outside the host may include.
ALLOWED_INTERNAL = {
    # The executable opens the player's preference file and reports a broken one.
    ("app/main.cpp", "host/storage/internal/PreferenceStore.h"),
    # The save commands read a kept text from the player's store and write a mended one back.
    ("src/game/SaveTransfer.cpp", "host/storage/internal/PreferenceStore.h"),
    # The whole-run test names the store's file and reads every scene the run leaves.
    ("tests/app/DeterminismTest.cpp", "host/storage/internal/PreferenceStore.h"),
    ("tests/app/DeterminismTest.cpp", "host/object/internal/World.h"),
    # The soak test counts the live objects of every scene, the persistent one included.
    ("tests/app/SoakTest.cpp", "host/object/internal/World.h"),
    # The save transfer test damages a player's save in the store and reads what the commands left.
    ("tests/app/SaveTransferTest.cpp", "host/storage/internal/PreferenceStore.h"),
    # The kill test reopens the killed game's store file to read the last committed save.
    ("tests/app/KillTest.cpp", "host/storage/internal/PreferenceStore.h"),
    # The simulated ad network draws from its own seeded stream on its own thread, never the engine's.
    ("src/platform/SimulatedAdNetwork.cpp", "host/random/internal/RandomGenerator.h"),
    # The battle benchmarks' shared measure reads the physics world's collider and contact counts.
    ("bench/SteadyFrames.cpp", "host/physics/internal/PhysicsWorld.h"),
    # The store's benchmark measures the store itself.
    ("bench/PreferenceStoreBench.cpp", "host/storage/internal/PreferenceStore.h"),
}

# header: why a header must not include it
HEAVY = {
    "data/GameData.h": "take the table group it needs",
    "profile/record/PlayerProfile.h": "take the face it needs (profile/faces/) or forward-declare",
}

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
            return LAYERS.index("game")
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
                    faults.append(f"{relative}:{number}: a header includes {header}; {HEAVY[header]}")
                if relative.startswith("app/") and "/" in header and not header.startswith(("game/", "host/")):
                    faults.append(f"{relative}:{number}: the app includes {header}; it reaches the game only "
                                  f"through game/")
                if is_host_internal(header) and not inside_host(relative) and (relative, header) not in ALLOWED_INTERNAL:
                    faults.append(f"{relative}:{number}: includes the host's engine side ({header})")
    return faults + module_loops(root)


def module_of(header):
    """(layer, module folder) of a path under src/, or None for the host's files and paths of no layer."""
    rank = layer_of_header(header)
    if rank is None or LAYERS[rank] == "host":
        return None
    folders = header[len(LAYERS[rank]) + 1:].split("/")[:-1]
    return LAYERS[rank], "/".join(folders) or "."


def module_loops(root):
    """One fault per loop of module folders within a layer, with the first include of each step."""
    steps = {}  # (layer, from, to) -> "file:line"
    base = root / "src"
    if base.is_dir():
        for path in sorted(base.rglob("*")):
            if path.suffix not in SOURCES or not path.is_file():
                continue
            own = module_of(path.relative_to(base).as_posix())
            if own is None:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                theirs = module_of(match.group(1)) if match else None
                if theirs and theirs[0] == own[0] and theirs[1] != own[1]:
                    steps.setdefault((own[0], own[1], theirs[1]), f"{path.relative_to(root).as_posix()}:{number}")
    graph = {}
    for layer, source, target in steps:
        graph.setdefault((layer, source), set()).add((layer, target))
    faults = []
    for loop in strongly_connected(graph):
        layer = loop[0][0]
        folders = sorted(folder for _, folder in loop)
        members = set(folders)
        where = [f"{folder} -> {target} at {steps[(layer, folder, target)]}"
                 for (lay, folder, target) in sorted(steps) if lay == layer and folder in members and target in members]
        faults.append(f"src/{layer}: module folders include each other in a loop ({', '.join(folders)}): "
                      + "; ".join(where))
    return faults


def strongly_connected(graph):
    """The groups of more than one node that reach each other (Tarjan), each sorted, in a stable order."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(graph.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sorted(groups)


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
    print("layer rules hold: no upward include, no reach into the engine side, no heavy header in a header, "
          "no loop of module folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
