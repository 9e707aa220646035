#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the built site as any static web host would, for ./run web: Python's own file server,
# told the types that a module script and WebAssembly must come with whatever /etc/mime.types says,
# and compressing with gzip what gains from it, for a browser that accepts it. Each request is
# logged with the bytes of the body sent, compressed or not. The page's tests serve the site with
# it too. The standard handler keeps a path inside the folder (.. goes no higher than its root);
# a path that names no possible file gets 404 like any missing one.
#
# Usage: serve.py FOLDER [PORT]   (port 0: a free one, named in the first line printed)
import functools
import gzip
import http.server
from http import HTTPStatus
import os
import sys

# Pictures, sounds and fonts come compressed already; gzip would only add its header.
kCompressed = (".png", ".webp", ".flac", ".woff2")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Keeps the connection open for the next file, as any web server does.
    protocol_version = "HTTP/1.1"
    # Sends each write at once, as web servers do (TCP_NODELAY): a body written after its headers
    # would otherwise wait for the browser's delayed acknowledgement of them, 40 ms on Linux.
    disable_nagle_algorithm = True

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".wasm": "application/wasm",
        ".woff2": "font/woff2",
        ".flac": "audio/flac",
        ".webp": "image/webp",
        ".json": "application/json",
        ".webmanifest": "application/manifest+json",
    }

    # Shared by the server's threads: the compressed files, by path, with the date they had.
    zipped = {}

    def send_head(self):
        try:
            path = self.translate_path(self.path)
            # An escaped NUL or surrogate names no file, and open() would throw on it: the request
            # would end without an answer.
            if "\0" in path:
                raise ValueError("a NUL in the path")
            os.fsencode(path)
        except ValueError:
            self.sent_encoding = None
            self.send_error(HTTPStatus.NOT_FOUND, "File not found")
            return None
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        accepts = self.headers.get("Accept-Encoding", "")
        if (not os.path.isfile(path) or path.endswith(kCompressed)
                or "gzip" not in [part.split(";")[0].strip() for part in accepts.split(",")]):
            self.sent_encoding = None
            return super().send_head()
        # The same checks and headers as the plain file, with the compressed body.
        stamp = os.stat(path).st_mtime_ns
        cached = self.zipped.get(path)
        if cached is None or cached[0] != stamp:
            with open(path, "rb") as file:
                cached = (stamp, gzip.compress(file.read(), 9, mtime=0))
            self.zipped[path] = cached
        self.sent_encoding = cached[1]
        return super().send_head()

    def send_header(self, keyword, value):
        body = getattr(self, "sent_encoding", None)
        if body is not None and keyword == "Content-Length":
            value = str(len(body))
            super().send_header("Content-Encoding", "gzip")
        if keyword == "Content-Length":
            self.sent_length = value
        if keyword.lower() == "content-type":
            # The same address answers both ways; a cache in between must keep them apart.
            super().send_header("Vary", "Accept-Encoding")
        super().send_header(keyword, value)

    def copyfile(self, source, outputfile):
        body = getattr(self, "sent_encoding", None)
        if body is None:
            super().copyfile(source, outputfile)
        else:
            outputfile.write(body)

    # A file sent is logged once its length is known, after its headers.
    def log_request(self, code="-", size="-"):
        if code == 200:
            self.sent_length = "-"
            self.log_pending = True
        else:
            super().log_request(code, size)

    def end_headers(self):
        if getattr(self, "log_pending", False):
            self.log_pending = False
            super().log_request(200, self.sent_length)
        super().end_headers()


def main(folder, port=8080):
    handler = functools.partial(SiteHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler) as server:
        port = server.server_address[1]
        print(f"ぽてりん is served at http://127.0.0.1:{port}/ (Ctrl+C stops it)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: serve.py FOLDER [PORT]")
    main(*sys.argv[1:])
