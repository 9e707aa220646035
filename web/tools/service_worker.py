#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker: the worker's source with every file of the built site and its
# SHA-256 digest written in, and the build's version, a digest over all of them, which names the
# cache. Run by the build once everything else of the site is in place.
#
# Usage: service_worker.py SITE_FOLDER WORKER_SOURCE
import base64
import hashlib
import json
import pathlib
import sys

kWorker = "service-worker.js"
# The line of the source that stands for the site until the build writes it in.
kUnbuilt = "({ version: 'unbuilt', files: {} })"


def site_files(site):
    """Every file of the site but the worker itself, by its path under the site, in sorted order."""
    files = {}
    for path in sorted(site.rglob("*")):
        relative = path.relative_to(site).as_posix()
        if path.is_file() and relative != kWorker:
            digest = hashlib.sha256(path.read_bytes()).digest()
            # The form fetch()'s integrity option checks.
            files[relative] = "sha256-" + base64.b64encode(digest).decode()
    return files


def main(site, source):
    site = pathlib.Path(site)
    files = site_files(site)
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    text = pathlib.Path(source).read_text(encoding="utf-8")
    if text.count(kUnbuilt) != 1:
        sys.exit(f"{source} must hold {kUnbuilt} once, where the site's files go")
    built = json.dumps({"version": version, "files": files}, indent=1, sort_keys=True)
    text = text.replace(kUnbuilt, f"({built})")
    worker = site / kWorker
    # Left alone when nothing changed, so that the file's date says when the site last did.
    if not worker.exists() or worker.read_text(encoding="utf-8") != text:
        worker.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: service_worker.py SITE_FOLDER WORKER_SOURCE")
    main(*sys.argv[1:])
