#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# How wide each letter of the page's fonts is, for the start screen drawn at build time: the rules
# place a caption by its width, which the browser measures in these fonts, so the page's first
# frame must have the same widths. Written as JSON: by family, the advance of each letter (by its
# code point) in em.
#
# Usage: font_advances.py OUTPUT FONT...
import json
import sys

from fontTools.ttLib import TTFont


def advances(path):
    font = TTFont(path)
    em = font["head"].unitsPerEm
    metrics = font["hmtx"].metrics
    family = font["name"].getDebugName(1)
    return family, {code: metrics[glyph][0] / em for code, glyph in font.getBestCmap().items()}


def main(output, fonts):
    table = dict(advances(path) for path in fonts)
    with open(output, "w", encoding="utf-8") as f:
        json.dump(table, f, sort_keys=True)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: font_advances.py OUTPUT FONT...")
    main(sys.argv[1], sys.argv[2:])
