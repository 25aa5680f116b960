#!/usr/bin/env python3
"""Finishes the page after the program is linked, in PAGE_DIR:
 - the program and its script gzip-compressed (index.wasm.gz, index.js.gz) and the game data in two gzip-compressed packs: the font and the
   files the opening's first screens need (data/first.gz), then every other file (data/rest.gz) in the order the
   whole trial first opens them, so the page can write each file as soon as it has arrived. They are compressed
   here rather than by the server, so the download is small on any static host; the browser unpacks them with its
   own gzip decoder (tools/web/data.js).
 - data/index.json: the packs' files and sizes, the compressed program's size and the build's name (a hash of
   every file of the page);
 - the web app manifest with the icon at 192 and 512 pixels (from `assetgen --icons`), and the service worker
   (tools/web/sw.js) with the build's name and files.

The font is cut down to the characters the game's sources hold (and all of ASCII) by fontTools' subsetter, which
keeps each glyph's outline and hinting program, so the letters are drawn as with the whole font; the whole font
would be most of the download before the start.

Long sounds (the music: half a minute of uncompressed WAV, which gzip hardly shrinks) go into the page as Ogg
Vorbis under the same name, which the game's mixer plays as well (its format is told by the file's content).

Beside the page (PAGE_DIR/../page-baseline/) it also writes the files of the page as it was before the packs, for
the browser check's figures (tools/web/browser_test.js): the program, its script and every file as the game has
it (the whole font, the music as WAV) in one pack before the start cover, stored in gzip's uncompressed form, so the
same page downloads them all at once and uncompressed, as a static server sent the old page.

usage: pack_page.py PAGE_DIR GAME_DIR FONT ORDER_LIST ICON_DIR SOURCE_DIR
ORDER_LIST: data paths (GDF/..., SE/...) one a line in the order of first use; a line "--" ends the first pack. The
English variant of a picture or movie (GDF/en/NAME) goes right after the file it stands for."""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def read_order(order_list):
    first, later = [], []
    part = first
    for line in open(order_list, encoding="utf-8"):
        line = line.strip()
        if line == "--":
            part = later
        elif line and not line.startswith("#"):
            part.append(line)
    return first, later


def with_english(on_disk, paths):
    """paths with each picture's English variant (GDF/en/NAME) right after it: the game opens the one of its
    language, so either arrives in its turn."""
    out = []
    for p in paths:
        out.append(p)
        english = "GDF/en/" + p[len("GDF/"):]
        if p.startswith("GDF/") and english in on_disk:
            out.append(english)
    return out


def font_subset(font, sources, out):
    """The font with only the characters of the game's sources and ASCII, written to out."""
    characters = set(chr(c) for c in range(0x20, 0x7F))
    for folder, _, names in os.walk(sources):
        for name in names:
            if name.endswith((".cpp", ".h")):
                characters.update(c for c in open(os.path.join(folder, name), encoding="utf-8").read() if ord(c) > 0x7F)
    listed = out + ".txt"
    with open(listed, "w", encoding="utf-8") as f:
        f.write("".join(sorted(characters)))
    subprocess.run(["pyftsubset", font, "--text-file=" + listed, "--output-file=" + out, "--hinting",
                    "--notdef-outline", "--name-IDs=*", "--name-languages=*"], check=True)
    return out


def page_copy(path, work):
    """The file to pack for path: itself, or an Ogg Vorbis copy in work of a WAV file longer than a few seconds."""
    with open(path, "rb") as f:
        head = f.read(12)
    if head[:4] != b"RIFF" or head[8:12] != b"WAVE" or os.path.getsize(path) < 256 * 1024:
        return path
    out = os.path.join(work, os.path.basename(os.path.dirname(path)) + "-" + os.path.basename(path) + ".ogg")
    subprocess.run(["oggenc", "-Q", "-q", "5", "-o", out, path], check=True)
    return out


def write_baseline(out, program, script, font, game, paths, build):
    """The all-at-once page's program, script and data: index.wasm.gz, index.js.gz and
    data/{index.json,first.gz,rest.gz} in out."""
    files = [(font, font)] + [(os.path.join(game, p), "/game/" + p) for p in paths]
    os.makedirs(os.path.join(out, "data"), exist_ok=True)
    index = {"build": build, "packs": []}
    for name, listed in (("first.gz", files), ("rest.gz", [])):
        raw = b"".join(open(source, "rb").read() for source, _ in listed)
        stored = gzip.compress(raw, compresslevel=0, mtime=0)
        with open(os.path.join(out, "data", name), "wb") as f:
            f.write(stored)
        index["packs"].append({"file": "data/" + name, "bytes": len(stored), "size": len(raw),
                               "files": [[target, os.path.getsize(source)] for source, target in listed]})
    for name, content in (("index.wasm.gz", program), ("index.js.gz", script)):
        stored = gzip.compress(content, compresslevel=0, mtime=0)
        with open(os.path.join(out, name), "wb") as f:
            f.write(stored)
        if name == "index.wasm.gz":
            index["program"] = len(stored)
    with open(os.path.join(out, "data", "index.json"), "w", encoding="utf-8") as f:
        json.dump(index, f, separators=(",", ":"))


def main():
    page, game, font, order_list, icons, sources = sys.argv[1:7]
    first, later = read_order(order_list)
    on_disk = []
    for folder in ("GDF", "GDF/en", "SE"):
        for name in sorted(os.listdir(os.path.join(game, folder))):
            if os.path.isfile(os.path.join(game, folder, name)):
                on_disk.append(folder + "/" + name)
    # Listed files that the data no longer has are left out; files the list does not name go last.
    first = with_english(on_disk, [p for p in first if p in on_disk])
    later = with_english(on_disk, [p for p in later if p in on_disk and p not in first])
    later += [p for p in on_disk if p not in first and p not in later]
    work = os.path.join(page, "..", "page-work")
    os.makedirs(work, exist_ok=True)
    subset = font_subset(font, sources, os.path.join(work, "font-subset.ttf"))
    packs = [("first.gz", [(subset, font)] + [(page_copy(os.path.join(game, p), work), "/game/" + p) for p in first]),
             ("rest.gz", [(page_copy(os.path.join(game, p), work), "/game/" + p) for p in later])]
    os.makedirs(os.path.join(page, "data"), exist_ok=True)
    build = hashlib.sha256()
    index = {"packs": []}
    for name, files in packs:
        raw = b"".join(open(source, "rb").read() for source, _ in files)
        build.update(raw)
        packed = gzip.compress(raw, compresslevel=9, mtime=0)
        with open(os.path.join(page, "data", name), "wb") as f:
            f.write(packed)
        index["packs"].append({"file": "data/" + name, "bytes": len(packed), "size": len(raw),
                               "files": [[target, os.path.getsize(source)] for source, target in files]})
    program = open(os.path.join(page, "index.wasm"), "rb").read()
    packed = gzip.compress(program, compresslevel=9, mtime=0)
    with open(os.path.join(page, "index.wasm.gz"), "wb") as f:
        f.write(packed)
    index["program"] = len(packed)
    for size in (192, 512):
        shutil.copyfile(os.path.join(icons, "%dx%d" % (size, size), "apps", "tolven2.png"),
                        os.path.join(page, "icon-%d.png" % size))
    shutil.copyfile(os.path.join(HERE, "manifest.webmanifest"), os.path.join(page, "manifest.webmanifest"))
    # The program's script, which the page unpacks and runs itself (tools/web/shell.html).
    script = open(os.path.join(page, "index.js"), "rb").read()
    with open(os.path.join(page, "index.js.gz"), "wb") as f:
        f.write(gzip.compress(script, compresslevel=9, mtime=0))
    files = ["index.html", "index.js.gz", "index.wasm.gz", "data/index.json", "data/first.gz", "data/rest.gz",
             "manifest.webmanifest", "icon-192.png", "icon-512.png"]
    for name in files:
        if not name.startswith("data/"):
            build.update(open(os.path.join(page, name), "rb").read())
    index["build"] = build.hexdigest()[:16]
    with open(os.path.join(page, "data", "index.json"), "w", encoding="utf-8") as f:
        json.dump(index, f, separators=(",", ":"))
    write_baseline(os.path.join(page, "..", "page-baseline"), program, script, font, game, first + later,
                   index["build"])
    worker = open(os.path.join(HERE, "sw.js"), encoding="utf-8").read()
    worker = worker.replace("@BUILD@", index["build"]).replace("[/* @FILES@ */]", json.dumps(files))
    with open(os.path.join(page, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
