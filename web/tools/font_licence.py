#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies a font's licence text out of its Debian copyright file, to ship beside the font.
#
# Usage: font_licence.py COPYRIGHT LICENCE-NAME OUTPUT
# The copyright file (DEP-5) holds each licence's text as a stand-alone "License:" paragraph,
# indented by one space, with "." for an empty line.
import sys


def main(copyright_path, licence, output):
    with open(copyright_path, encoding="utf-8") as f:
        paragraphs = f.read().split("\n\n")
    for paragraph in paragraphs:
        lines = paragraph.split("\n")
        if lines[0].strip() == f"License: {licence}" and len(lines) > 1:
            text = "\n".join("" if line.strip() == "." else line[1:] for line in lines[1:])
            with open(output, "w", encoding="utf-8") as out:
                out.write(text.rstrip() + "\n")
            return
    sys.exit(f"font_licence.py: no text of the licence {licence} in {copyright_path}")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: font_licence.py COPYRIGHT LICENCE-NAME OUTPUT")
    main(*sys.argv[1:])
