#!/usr/bin/env python3
"""Builds the 14 language tables in assets/languages/ from the text sources in tools/texts/.

Sources: every tools/texts/<group>.json maps a text id to its text in each language,
{"121": {"EN": "Unlocks at level {0}", "FR": ..., ...}}. Two files are not groups:
ids_used.json lists the ids the game code asks for, and content.EN.json holds the English
texts of the content tables (written with the tables); each of their ids must be translated
in some group, with the same English text.

Every language table gets exactly the same ids: a text missing in one language, a
placeholder that differs from the English one or a broken source stops the run with a list
of the faults, and nothing is written.

Usage: gen_languages.py          regenerate assets/languages/*.json
       gen_languages.py --check  exit 1, naming the files, when the committed tables differ
"""

import argparse
import json
import os
import re
import sys
import tempfile

# File names of the tables, in the order of the game's language menu.
LANGUAGES = ["EN", "FR", "DE", "IT", "ES", "PT", "RU", "ID", "CN", "KR", "JP", "VI", "TH", "HI"]

IDS_USED = "ids_used.json"
CONTENT_EN = "content.EN.json"
NOT_GROUPS = {IDS_USED, CONTENT_EN}

PLACEHOLDER = re.compile(r"\{(\d+)\}")

# Ids of the content tables' texts; their English wording is owned by content.EN.json.
CONTENT_IDS = range(3000, 6000)


class SourceError(Exception):
    pass


def repo_root():
    return os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def load_json(path, errors):
    """Reads one source; a repeated key is a fault (the second would silently win)."""

    def no_duplicates(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                errors.append(f"{os.path.basename(path)}: key {key!r} appears twice")
            seen[key] = value
        return seen

    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f, object_pairs_hook=no_duplicates)
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as e:
        errors.append(f"{os.path.basename(path)}: cannot read: {e}")
        return None


def parse_id(key, where, errors):
    if not isinstance(key, str) or not key.isdigit() or key != str(int(key)) or int(key) <= 0:
        errors.append(f"{where}: id {key!r} is not a positive integer written plainly")
        return None
    return int(key)


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def check_text(text, where, errors):
    if not isinstance(text, str) or text == "":
        errors.append(f"{where}: no text")
        return False
    if text != text.strip():
        # Screens join texts with blanks; an extra one shows as a gap.
        errors.append(f"{where}: leading or trailing blank")
    outside = PLACEHOLDER.sub("", text)
    if "{" in outside or "}" in outside:
        errors.append(f"{where}: brace outside a {{n}} placeholder")
    return True


def read_groups(texts_dir, errors):
    """Returns id -> {language: text} over all group files."""
    texts = {}
    origin = {}
    names = sorted(n for n in os.listdir(texts_dir) if n.endswith(".json") and n not in NOT_GROUPS)
    if not names:
        errors.append(f"{texts_dir}: no text groups")
    for name in names:
        data = load_json(os.path.join(texts_dir, name), errors)
        if data is None:
            continue
        if not isinstance(data, dict):
            errors.append(f"{name}: must be an object of id -> texts")
            continue
        for key, entry in data.items():
            tid = parse_id(key, name, errors)
            if tid is None:
                continue
            where = f"{name} id {tid}"
            if tid in origin:
                errors.append(f"{where}: already defined in {origin[tid]}")
                continue
            origin[tid] = name
            if not isinstance(entry, dict):
                errors.append(f"{where}: must be an object of language -> text")
                continue
            for lang in entry:
                if lang not in LANGUAGES:
                    errors.append(f"{where}: unknown language {lang!r}")
            for lang in LANGUAGES:
                if lang not in entry:
                    errors.append(f"{where}: no {lang} text")
                    continue
                check_text(entry[lang], f"{where} {lang}", errors)
            english = entry.get("EN")
            if isinstance(english, str):
                expected = placeholders(english)
                for lang in LANGUAGES[1:]:
                    text = entry.get(lang)
                    if isinstance(text, str) and text and placeholders(text) != expected:
                        errors.append(f"{where} {lang}: placeholders {placeholders(text)} differ from EN {expected}")
            texts[tid] = entry
    return texts, origin


def check_ids_used(texts_dir, texts, errors):
    path = os.path.join(texts_dir, IDS_USED)
    if not os.path.exists(path):
        errors.append(f"{IDS_USED}: missing")
        return
    data = load_json(path, errors)
    if data is None:
        return
    ids = data.get("ids") if isinstance(data, dict) else None
    if not isinstance(ids, list):
        errors.append(f'{IDS_USED}: must be {{"ids": [...]}}')
        return
    for tid in ids:
        if not isinstance(tid, int) or isinstance(tid, bool):
            errors.append(f"{IDS_USED}: {tid!r} is not an integer id")
        elif tid not in texts:
            errors.append(f"{IDS_USED}: id {tid} has no texts")


def check_content(texts_dir, texts, origin, errors):
    """Every content text must be translated, from its current English wording."""
    path = os.path.join(texts_dir, CONTENT_EN)
    if not os.path.exists(path):
        return
    data = load_json(path, errors)
    if data is None:
        return
    if not isinstance(data, dict):
        errors.append(f"{CONTENT_EN}: must be an object of id -> English text")
        return
    listed = set()
    for key, english in data.items():
        tid = parse_id(key, CONTENT_EN, errors)
        if tid is None:
            continue
        listed.add(tid)
        where = f"{CONTENT_EN} id {tid}"
        if not check_text(english, where, errors):
            continue
        if tid not in texts:
            errors.append(f"{where}: not translated in any group")
        elif texts[tid].get("EN") != english:
            errors.append(f"{origin[tid]} id {tid}: EN text differs from {CONTENT_EN} "
                          f"({texts[tid].get('EN')!r} vs {english!r}); translate the new wording")
    for tid in sorted(texts):
        if tid in CONTENT_IDS and tid not in listed:
            errors.append(f"{origin[tid]} id {tid}: no longer in {CONTENT_EN}; remove it")


def build_tables(root):
    texts_dir = os.path.join(root, "tools", "texts")
    errors = []
    if not os.path.isdir(texts_dir):
        raise SourceError([f"{texts_dir}: missing"])
    texts, origin = read_groups(texts_dir, errors)
    check_ids_used(texts_dir, texts, errors)
    check_content(texts_dir, texts, origin, errors)
    if errors:
        raise SourceError(errors)
    tables = {}
    for lang in LANGUAGES:
        rows = [json.dumps({"ID": str(tid), "Text": texts[tid][lang]}, ensure_ascii=False)
                for tid in sorted(texts)]
        tables[f"{lang}.json"] = ("[\n  " + ",\n  ".join(rows) + "\n]\n").encode("utf-8")
    return tables


def write_atomically(path, data):
    # A run that stops half way must not leave a table the game cannot parse.
    folder = os.path.dirname(path)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-", suffix=".json")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.remove(tmp)
        raise


def stray_tables(out_dir, tables):
    if not os.path.isdir(out_dir):
        return []
    return sorted(n for n in os.listdir(out_dir) if n.endswith(".json") and n not in tables)


def main(argv):
    parser = argparse.ArgumentParser(description="Build assets/languages/*.json from tools/texts/.")
    parser.add_argument("--check", action="store_true",
                        help="do not write; exit 1 when the committed tables differ from the sources")
    parser.add_argument("--root", default=repo_root(), help="repository root (default: this tool's repository)")
    args = parser.parse_args(argv)

    try:
        tables = build_tables(args.root)
    except SourceError as e:
        for line in e.args[0]:
            print(f"error: {line}", file=sys.stderr)
        print(f"error: {len(e.args[0])} fault(s) in tools/texts; nothing written", file=sys.stderr)
        return 1

    out_dir = os.path.join(args.root, "assets", "languages")
    if args.check:
        faults = []
        for name, data in tables.items():
            try:
                with open(os.path.join(out_dir, name), "rb") as f:
                    if f.read() != data:
                        faults.append(f"out of date: assets/languages/{name}")
            except OSError:
                faults.append(f"missing: assets/languages/{name}")
        faults += [f"not generated: assets/languages/{name}" for name in stray_tables(out_dir, tables)]
        for line in faults:
            print(line, file=sys.stderr)
        if faults:
            print("run tools/gen_languages.py to regenerate", file=sys.stderr)
            return 1
        return 0

    os.makedirs(out_dir, exist_ok=True)
    for name, data in tables.items():
        write_atomically(os.path.join(out_dir, name), data)
    for name in stray_tables(out_dir, tables):
        print(f"warning: assets/languages/{name} is not generated by this tool", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
