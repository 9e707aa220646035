#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the page's font: a subset of a system font with only the glyphs the game shows, under a
# name of its own, as WOFF2 (or WOFF where fontTools has no Brotli).
#
# Usage: font_subset.py SOURCE.ttf|SOURCE.ttc#INDEX SHOWN[,SHOWN...] FAMILY OUTPUT
# A collection names the face taken from it by its index: NotoSansCJK-Regular.ttc#1 is Noto Sans
# CJK KR. SHOWN is a text file of the letters kept, or a translation (.ts), whose translations
# are. A derived font may not carry the original's name (IPA Font License, 3.1 (4); the SIL Open
# Font License asks the same of a reserved name), so every name the font gives itself becomes
# FAMILY.
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont


def letters(path):
    if path.endswith(".ts"):
        return "".join(t.text or "" for t in ElementTree.parse(path).iter("translation"))
    with open(path, encoding="utf-8") as f:
        return "".join(line.rstrip("\n") for line in f)


def main(source, shown, family, output):
    text = "".join(letters(path) for path in shown.split(","))
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = []  # every name goes; the font's own are written below
    options.notdef_outline = True
    try:
        import brotli  # noqa: F401 (WOFF2 needs it)
        options.flavor = "woff2"
    except ImportError:
        options.flavor = "woff"
    path, _, index = source.partition("#")
    font = TTFont(path, fontNumber=int(index) if index else -1)
    notice = font["name"].getDebugName(0) or ""
    licence = font["name"].getDebugName(13) or ""
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)

    postscript = family.replace(" ", "")
    names = font["name"]
    names.names = []
    for name_id, value in (
        (0, notice + " Subset by ぽてりん, with only the glyphs the game shows."),
        (1, family),
        (2, "Regular"),
        (3, postscript + "-Regular"),
        (4, family),
        (5, f"Version {font['head'].fontRevision:.3f}, subset"),
        (6, postscript + "-Regular"),
        (13, licence),
    ):
        if value:
            names.setName(value, name_id, 3, 1, 0x409)
    font.flavor = options.flavor
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit("usage: font_subset.py SOURCE.ttf|SOURCE.ttc#INDEX SHOWN[,SHOWN...] FAMILY OUTPUT")
    main(*sys.argv[1:])
