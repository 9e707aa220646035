#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the built site as any static web host would, for ./run web: Python's own file server,
# told the types that a module script and WebAssembly must come with whatever /etc/mime.types says.
#
# Usage: serve.py FOLDER [PORT]
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".wasm": "application/wasm",
        ".woff2": "font/woff2",
        ".wav": "audio/wav",
        ".json": "application/json",
    }


def main(folder, port=8080):
    handler = functools.partial(SiteHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler) as server:
        print(f"ぽてりん is served at http://127.0.0.1:{port}/ (Ctrl+C stops it)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: serve.py FOLDER [PORT]")
    main(*sys.argv[1:])
