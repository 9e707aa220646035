#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a button face with words as SVG for the site, as assets/tools/face_svg.cpp writes it for
# the desktop, which needs Qt to read a compiled translation: the template with the words, in
# Japanese or translated from a .ts file (context "game", looked up by the Japanese), at the
# largest size up to the Japanese one that fits the face.
#
# Usage: face_svg.py TEMPLATE WORDS.txt OUTPUT.svg [TRANSLATION.ts]
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from translations_json import words as translations  # noqa: E402

# As face_svg.cpp: IPA Gothic draws a Latin letter half an em wide and a kana or kanji a whole one;
# the Japanese at 17 pixels, longer words smaller to fit 62 pixels, and none below 12.
JAPANESE_SIZE = 17
ROOM = 62
SMALLEST = 12


def columns(text):
    return sum(1 if ord(c) < 0x2000 else 2 for c in text)


def main(template, words_path, output, ts=None):
    with open(words_path, encoding="utf-8") as f:
        words = f.read().strip("\n")
    if ts is not None:
        translated = translations(ts).get("game", {}).get(words)
        if not translated:
            sys.exit(f"face_svg.py: {ts} has no translation of {words}")
        words = translated
    if not words:
        sys.exit(f"face_svg.py: no words in {words_path}")
    size = min(JAPANESE_SIZE, 2 * ROOM // columns(words))
    if size < SMALLEST:
        sys.exit(f'face_svg.py: "{words}" is too long for the face')
    with open(template, encoding="utf-8") as f:
        svg = f.read()
    svg = svg.replace("@SIZE@", str(size)).replace("@WORDS@", escape(words, {'"': "&quot;"}))
    with open(output, "w", encoding="utf-8") as out:
        out.write(svg)


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit("usage: face_svg.py TEMPLATE WORDS.txt OUTPUT.svg [TRANSLATION.ts]")
    main(*sys.argv[1:])
