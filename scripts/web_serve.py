#!/usr/bin/env python3
"""Serves the page's folder, and nothing outside it, on loopback: each file as brotli or gzip
when the browser takes it and the build made that copy (with its Content-Encoding), else as it is.
Prints the address once listening; with --log, one line a response with the bytes sent.

Usage: web_serve.py PAGE_DIR [PORT] [--log]   (port 0: any free one)"""
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".js": "text/javascript",
         ".svg": "image/svg+xml"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    log_bytes = False

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.endswith((".gz", ".br")):
            self.send_error(404)
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                return self.open_file(path, path + suffix, encoding)
        return self.open_file(path, path, None)

    def open_file(self, path, sent, encoding):
        stat = os.stat(sent)
        modified = self.date_time_string(int(os.stat(path).st_mtime))
        if self.headers.get("If-Modified-Since") == modified:
            self.sent = 0
            self.send_response(304)
            self.end_headers()
            return None
        body = open(sent, "rb")
        self.sent = stat.st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", modified)
        # Checked again on every visit: the offline copy decides what is current.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        return body

    def log_request(self, code="-", size="-"):
        if self.log_bytes:
            print(f"served {self.path} {code} {getattr(self, 'sent', 0)}", flush=True)

    def log_message(self, *args):
        pass


def main():
    args = [a for a in sys.argv[1:] if a != "--log"]
    page = os.path.abspath(args[0])
    port = int(args[1]) if len(args) > 1 else 8080
    PageHandler.log_bytes = "--log" in sys.argv
    handler = lambda *a, **k: PageHandler(*a, directory=page, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"web: the game is at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops it)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
