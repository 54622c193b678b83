#!/usr/bin/env python3
"""Finishes the page's folder after the build: writes the offline copy's worker (sw.js, from
web/sw.js) with every file's content hash, then puts a gzip and, where the machine has brotli, a
brotli copy beside each file that compresses, for the server to send as they are.

Usage: web_pack.py PAGE_DIR SW_TEMPLATE"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

COMPRESSED = (".gz", ".br")
# Pictures are compressed already.
PACKED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".svg", ".json")


def page_files(page):
    names = []
    for root, _, files in os.walk(page):
        for name in files:
            path = os.path.relpath(os.path.join(root, name), page)
            if not path.endswith(COMPRESSED) and path != "sw.js":
                names.append(path.replace(os.sep, "/"))
    return sorted(names)


def write_worker(page, template, names):
    hashes = {}
    for name in names:
        with open(os.path.join(page, name), "rb") as f:
            hashes[name] = hashlib.sha256(f.read()).hexdigest()
    version = hashlib.sha256(json.dumps(hashes, sort_keys=True).encode()).hexdigest()[:16]
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("/* FILES */ {}", json.dumps(hashes, indent=1, sort_keys=True))
    text = text.replace('/* VERSION */ ""', json.dumps(version))
    with open(os.path.join(page, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)


def compress(page, name, brotli):
    path = os.path.join(page, name)
    with open(path, "rb") as f:
        body = f.read()
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(body, compresslevel=9, mtime=0))
    if brotli:
        subprocess.run([brotli, "-f", "-q", "11", "-o", path + ".br", path], check=True)
    # A copy no smaller than the file is not worth sending.
    for copy in (path + ".gz", path + ".br"):
        if os.path.exists(copy) and os.path.getsize(copy) >= len(body):
            os.remove(copy)


def main():
    page, template = sys.argv[1], sys.argv[2]
    for root, _, files in os.walk(page):
        for name in files:
            if name.endswith(COMPRESSED):
                os.remove(os.path.join(root, name))
    names = page_files(page)
    write_worker(page, template, names)
    brotli = shutil.which("brotli")
    for name in names + ["sw.js"]:
        if name.endswith(PACKED):
            compress(page, name, brotli)


if __name__ == "__main__":
    main()
