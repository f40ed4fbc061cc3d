#!/usr/bin/env python3
"""Writes the characters the game can show, one UTF-8 text, for the font subsetter: printable
ASCII plus every other character in the given files (language tables, level files, the code's
strings). Reading whole files takes a few characters of comments too, which costs a few glyphs
and never misses one. The output is rewritten only when its characters change, so the fonts are
subset again only then.

    collect_chars.py OUTPUT FILE...
"""
import sys


def characters(paths):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            chars.update(c for c in f.read() if ord(c) > 0x7E and c.isprintable())
    return "".join(sorted(chars))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    output, paths = sys.argv[1], sys.argv[2:]
    text = characters(paths) + "\n"
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
