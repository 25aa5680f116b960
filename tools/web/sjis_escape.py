#!/usr/bin/env python3
"""Copies the game's sources with every non-ASCII character written as the octal escapes of its Shift-JIS (CP932)
bytes, so that a compiler without a Shift-JIS execution character set (the web build's clang) puts the same bytes
into the program as the native build does. The bytes come from the system's iconv, the converter the native
compiler uses. Characters iconv cannot convert (only in comments) are left as they are.

usage: sjis_escape.py SOURCE_ROOT OUTPUT_ROOT FILE...   (FILE relative to SOURCE_ROOT)
"""
import os
import subprocess
import sys


def cp932_bytes(chars):
    """Each character's CP932 bytes, or None where iconv has no mapping, converted in one call."""
    text = "\n".join(chars) + "\n"
    out = subprocess.run(["iconv", "-c", "-f", "UTF-8", "-t", "CP932"], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, check=False).stdout
    # A newline byte never occurs inside a CP932 character (second bytes are 0x40 and above).
    parts = out.split(b"\n")[:len(chars)]
    return {c: (p if p else None) for c, p in zip(chars, parts)}


def main():
    source_root, output_root, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    texts = {}
    for name in files:
        with open(os.path.join(source_root, name), encoding="utf-8") as f:
            texts[name] = f.read()
    chars = sorted({c for text in texts.values() for c in text if ord(c) > 127})
    table = cp932_bytes(chars) if chars else {}
    for name, text in texts.items():
        # Octal escapes are three digits at most, so a digit or letter after one is never swallowed by it.
        out = "".join("".join("\\%03o" % b for b in table[c]) if ord(c) > 127 and table[c] else c for c in text)
        path = os.path.join(output_root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != out:  # unchanged copies keep their time, so only changed files are compiled again
            with open(path, "w", encoding="utf-8") as f:
                f.write(out)


if __name__ == "__main__":
    main()
