#!/usr/bin/env python3
"""Checks the word catalogue (po/) against itself and the code, and exits 1 on any fault, naming each:
- both files pass gettext's own check (msgfmt --check);
- po/en.po has exactly the names of po/tolven2.pot, each with the same Japanese words, translated and not fuzzy;
- every name is used: each text's name is quoted somewhere in src/, each hand word ({name} in a text) is used by
  some text, and each hand word has its words for every device;
- nothing is missing: every {name} in a text is a hand word, every Words("...") of the code names a text;
- the game's code shows no text of its own: no string literal outside comments holds a non-ASCII character.
Run by ./test.sh through CTest (words_catalogue)."""
import os
import re
import subprocess
import sys

import polib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEVICES = ["mouse", "touch", "pad", "keys"]
GAME_FOLDERS = ["core", "render", "ui", "game", "encounter", "tutorial", "scenes", "app"]


def sources():
    for folder in GAME_FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, "src", folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8") as f:
                        yield os.path.relpath(path, ROOT), f.read()


def without_comments(code):
    """The code with // and /* */ comments blanked, string literals kept."""
    return re.sub(r'"(?:\\.|[^"\\\n])*"|//[^\n]*|/\*.*?\*/',
                  lambda m: m.group(0) if m.group(0).startswith('"') else "", code, flags=re.S)


def main():
    faults = []
    pot_path, en_path = os.path.join(ROOT, "po", "tolven2.pot"), os.path.join(ROOT, "po", "en.po")
    for path in (pot_path, en_path):
        run = subprocess.run(["msgfmt", "--check", "-o", os.devnull, path], capture_output=True, text=True)
        if run.returncode != 0:
            faults.append(f"msgfmt --check {os.path.relpath(path, ROOT)}: {run.stderr.strip()}")
    pot, en = polib.pofile(pot_path), polib.pofile(en_path)
    japanese = {e.msgctxt: e.msgid for e in pot if not e.obsolete}
    english = {e.msgctxt: e for e in en if not e.obsolete}
    if len(japanese) != len([e for e in pot if not e.obsolete]):
        faults.append("po/tolven2.pot names a text twice")
    for name in japanese.keys() - english.keys():
        faults.append(f"{name}: no English words in po/en.po")
    for name in english.keys() - japanese.keys():
        faults.append(f"{name}: in po/en.po but not in po/tolven2.pot")
    for name, entry in english.items():
        if name not in japanese:
            continue
        if entry.msgid != japanese[name]:
            faults.append(f"{name}: po/en.po translates other Japanese words than po/tolven2.pot holds")
        if not entry.msgstr or "fuzzy" in entry.flags:
            faults.append(f"{name}: the English words are missing or fuzzy")

    code = {path: without_comments(text) for path, text in sources()}
    every_code = "\n".join(code.values())
    texts = list(japanese.values()) + [e.msgstr for e in english.values()]
    used_hands = {m for t in texts for m in re.findall(r"\{([a-z-]+)\}", t)}
    hands = {}
    for name in japanese:
        if name.startswith("hand."):
            form, device = name[len("hand."):].rsplit(".", 1)
            hands.setdefault(form, set()).add(device)
        elif f'"{name}"' not in every_code:
            faults.append(f"{name}: no code uses it")
    for form, devices in hands.items():
        if form not in used_hands:
            faults.append(f"hand word {{{form}}}: no text uses it")
        for device in set(DEVICES) - devices:
            faults.append(f"hand word {{{form}}}: no words for the {device}")
    for form in used_hands - hands.keys():
        faults.append(f"{{{form}}} in a text is no hand word of the catalogue")
    for path, text in code.items():
        for name in re.findall(r'\bWords\("([^"]+)"\)', text):
            if name not in japanese:
                faults.append(f"{path}: Words(\"{name}\") names no text of the catalogue")
        for literal in re.findall(r'"(?:\\.|[^"\\\n])*"', text):
            if any(ord(c) > 127 for c in literal):
                faults.append(f"{path}: {literal} is a text of its own, not from the catalogue")
    for fault in faults:
        print(fault)
    print(f"word catalogue: {len(japanese)} names, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
