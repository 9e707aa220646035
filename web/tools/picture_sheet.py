#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the pictures the start screen shows into one sheet, at the size drawn and at twice that, so
# that the page's first frame waits for one picture instead of a queue of them; the faces with
# words as the game was first written too (the page draws another language's from its own files,
# and its own first frame waits for those, as it waits for that language's words). The pictures are
# the site's own renderings, read back from their lossless WebP files and copied pixel for pixel,
# a few transparent pixels apart so that a stage scaled to the screen does not bleed one into the
# next. Writes the sheets as lossless WebP and, for the page, where each picture lies on them:
# {"name": "...", "pictures": {"apple": [left, top, width, height], ...}} in the 1x sheet's pixels.
#
# Usage: picture_sheet.py CWEBP PICTURES_FOLDER START_JSON SHEET_NAME LAYOUT_JSON
#   START_JSON: the start screen's pictures, as tools/start_pictures.mjs writes them; the sheets are
#   PICTURES_FOLDER/SHEET_NAME.webp and PICTURES_FOLDER/SHEET_NAME@2x.webp.
import json
import pathlib
import subprocess
import sys
import tempfile

from PIL import Image

kGap = 2  # transparent pixels between two pictures, at 1x
kRowWidth = 512  # the sheet's width at 1x; rows are filled left to right, tallest first


def layout(sizes):
    """Each picture's [left, top] in a sheet of rows, and the sheet's size."""
    places = {}
    left = top = row_height = width = 0
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if left > 0 and left + w > kRowWidth:
            top += row_height + kGap
            left = row_height = 0
        places[name] = [left, top]
        left += w + kGap
        row_height = max(row_height, h)
        width = max(width, left - kGap)
    return places, (width, top + row_height)


def write_webp(cwebp, image, path):
    with tempfile.TemporaryDirectory() as folder:
        png = pathlib.Path(folder) / "sheet.png"
        image.save(png)
        subprocess.run([cwebp, "-quiet", "-lossless", "-z", "9", str(png), "-o", str(path)],
                       check=True)


def main(cwebp, folder, start_json, sheet_name, layout_json):
    folder = pathlib.Path(folder)
    start = json.loads(pathlib.Path(start_json).read_text(encoding="utf-8"))
    names = start["pictures"] + start["faces"]
    ones = {name: Image.open(folder / f"{name}.webp").convert("RGBA") for name in names}
    twos = {name: Image.open(folder / f"{name}@2x.webp").convert("RGBA") for name in names}
    for name in names:
        if twos[name].size != (2 * ones[name].size[0], 2 * ones[name].size[1]):
            sys.exit(f"{name}@2x.webp is {twos[name].size}, not twice {name}.webp's "
                     f"{ones[name].size}: the sheets would not agree")
    places, size = layout({name: image.size for name, image in ones.items()})
    for scale, images, suffix in ((1, ones, ""), (2, twos, "@2x")):
        sheet = Image.new("RGBA", (size[0] * scale, size[1] * scale), (0, 0, 0, 0))
        for name, (left, top) in places.items():
            sheet.paste(images[name], (left * scale, top * scale))
        write_webp(cwebp, sheet, folder / f"{sheet_name}{suffix}.webp")
    pictures = {name: [*places[name], *ones[name].size] for name in sorted(names)}
    text = json.dumps({"name": sheet_name, "pictures": pictures}, sort_keys=True)
    pathlib.Path(layout_json).write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit("usage: picture_sheet.py CWEBP PICTURES_FOLDER START_JSON SHEET_NAME LAYOUT_JSON")
    main(*sys.argv[1:])
