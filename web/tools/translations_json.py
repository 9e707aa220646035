#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns a Qt translation source (translations/poterin_LANG.ts) into the JSON the page reads:
#   {"CONTEXT": {"source text": "translation", ...}, ...}
# so that the .ts file stays the one place a language's words are written. A message with no
# translation yet, or one that is no longer used, is left out: the page then shows the Japanese.
#
# Usage: translations_json.py INPUT.ts OUTPUT.json
import json
import sys
import xml.etree.ElementTree as ElementTree


def words(path):
    contexts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None or not translation.text:
                continue
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            contexts.setdefault(name, {})[source] = translation.text
    return contexts


def main(source, output):
    with open(output, "w", encoding="utf-8") as out:
        json.dump(words(source), out, ensure_ascii=False, indent=1, sort_keys=True)
        out.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: translations_json.py INPUT.ts OUTPUT.json")
    main(sys.argv[1], sys.argv[2])
