#!/usr/bin/env python3
"""Generates the game's content: the 44 data tables, the world layouts, the enemy
templates' data, the object templates, the registry name lists and the English texts of the content's text ids.

    python3 tools/gen_content.py          write every output
    python3 tools/gen_content.py --check  regenerate in memory; exit 1 naming the files that differ

Edit the modules under tools/content/, never the generated files.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content import (enemies, heroes, items, mines, missions, progression, registry, rewards,  # noqa: E402
                     screens, stats, stones, talents, templates, worlds)
from content.common import TextBook, json_text, table_text  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE_DIR = os.path.join("assets", "tables")


def build():
    """Every output as relative path -> text."""
    book = TextBook()
    tables = {}
    tables.update(stats.build(book))
    tables.update(heroes.build(book))
    tables.update(progression.build())
    tables.update(talents.build(book, {name: english for name, _, english in stats.STATS}))
    enemy_tables, enemy_templates = enemies.build()
    tables.update(enemy_tables)
    tables.update(items.build())
    tables.update(rewards.build())
    tables.update(stones.build(book))
    tables.update(mines.build())
    tables.update(missions.build(book))

    outputs = {os.path.join(TABLE_DIR, f"{name}.json"): table_text(rows) for name, rows in sorted(tables.items())}
    layouts, boss_creeps = worlds.build()
    for name, layout in layouts.items():
        outputs[os.path.join("assets", "levels", f"{name}.json")] = json_text(layout)
    outputs[os.path.join("assets", "levels", "BossCreeps.json")] = json_text(boss_creeps)
    outputs[os.path.join("assets", "templates", "Enemies.json")] = json_text(enemy_templates)
    outputs[os.path.join("assets", "registry", "sprites.json")] = json_text(registry.sprites(tables, enemy_templates))
    registry_lists = registry.templates(tables, enemy_templates)
    outputs[os.path.join("assets", "registry", "templates.json")] = json_text(registry_lists)
    documents = templates.build(registry_lists, enemy_templates)
    screen_files = screens.build()
    documents[templates.INDEX]["files"] += list(screen_files)
    documents.update(screen_files)
    documents.update(screens.assets())
    for path, document in documents.items():
        outputs[os.path.join("assets", *f"{path}.json".split("/"))] = json_text(document)
    outputs[os.path.join("assets", "registry", "audio.json")] = json_text(registry.audio())
    outputs[os.path.join("tools", "texts", "content.EN.json")] = book.output()
    return outputs


def read(path):
    try:
        with open(os.path.join(ROOT, path), encoding="utf-8") as handle:
            return handle.read()
    except OSError:
        return None


def stale_tables(outputs):
    """Table files no generator writes: a hand-made table would silently drift."""
    folder = os.path.join(ROOT, TABLE_DIR)
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(TABLE_DIR, name) for name in os.listdir(folder)
                  if name.endswith(".json") and os.path.join(TABLE_DIR, name) not in outputs)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    outputs = build()
    if args.check:
        differing = [path for path, text in sorted(outputs.items()) if read(path) != text]
        extra = stale_tables(outputs)
        for path in differing:
            print(f"differs from its generator: {path}")
        for path in extra:
            print(f"not made by the generator: {path}")
        if differing or extra:
            print("run python3 tools/gen_content.py to regenerate")
            return 1
        print(f"content matches its generator ({len(outputs)} files)")
        return 0
    for path, text in outputs.items():
        full = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if read(path) != text:
            with open(full, "w", encoding="utf-8", newline="\n") as handle:
                handle.write(text)
    print(f"wrote {len(outputs)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
