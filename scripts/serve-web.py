#!/usr/bin/env python3
"""Serves the browser version's folder on one address, as a web host should: a file that has a
precompressed NAME.gz beside it goes out gzipped (Content-Encoding: gzip) to a browser that takes
gzip, with the type of NAME (application/wasm for the WebAssembly). Only regular files inside the
folder are served: no '..', no hidden names, no symlinks.

usage: serve-web.py FOLDER [--bind ADDRESS] [--port PORT]   (port 0: any free one, printed)
"""
import argparse
import http.server
import os
import stat
import sys
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.json': 'application/json',
    '.css': 'text/css',
    '.png': 'image/png',
    '.gz': 'application/gzip',
}
CHUNK = 1 << 16


def accepts_gzip(header):
    """True when an Accept-Encoding header takes gzip (and does not refuse it with q=0)."""
    for item in (header or '').split(','):
        name, _, params = item.strip().partition(';')
        if name.strip().lower() not in ('gzip', '*'):
            continue
        quality = params.strip().lower().replace(' ', '')
        if quality.startswith('q='):
            try:
                return float(quality[2:]) > 0
            except ValueError:
                return False
        return True
    return False


def open_inside(root, parts):
    """An open descriptor of the regular file root/parts..., never through a symlink; None if absent."""
    if not parts or any(p in ('', '.', '..') or p.startswith('.') or '\0' in p for p in parts):
        return None
    fd = os.open(root, os.O_RDONLY | os.O_DIRECTORY)
    try:
        for i, part in enumerate(parts):
            last = i == len(parts) - 1
            flags = os.O_RDONLY | os.O_NOFOLLOW | (0 if last else os.O_DIRECTORY)
            try:
                child = os.open(part, flags, dir_fd=fd)
            except OSError:
                return None
            os.close(fd)
            fd = child
        if not stat.S_ISREG(os.fstat(fd).st_mode):
            return None
        result, fd = fd, -1
        return result
    finally:
        if fd >= 0:
            os.close(fd)


class SiteHandler(http.server.BaseHTTPRequestHandler):
    root = '.'
    server_version = 'cratelune-web'

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def answer(self, send_body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith('/'):
            path += 'index.html'
        parts = path.split('/')[1:]
        name = parts[-1] if parts else ''
        fd = None
        encoded = False
        if name and accepts_gzip(self.headers.get('Accept-Encoding')):
            fd = open_inside(self.root, parts[:-1] + [name + '.gz'])
            encoded = fd is not None
        if fd is None:
            fd = open_inside(self.root, parts)
        if fd is None:
            self.send_error(404)
            return
        with os.fdopen(fd, 'rb') as f:
            self.send_response(200)
            self.send_header('Content-Type', TYPES.get(os.path.splitext(name)[1], 'application/octet-stream'))
            self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
            self.send_header('Cache-Control', 'no-cache')
            self.send_header('Vary', 'Accept-Encoding')
            if encoded:
                self.send_header('Content-Encoding', 'gzip')
            self.end_headers()
            if not send_body:
                return
            while chunk := f.read(CHUNK):
                self.wfile.write(chunk)


def main():
    parser = argparse.ArgumentParser(description='Serves the browser version, precompressed files gzipped.')
    parser.add_argument('folder')
    parser.add_argument('--bind', default='127.0.0.1')
    parser.add_argument('--port', type=int, default=8000)
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        sys.exit(f"serve-web: no folder '{args.folder}'")
    if not 0 <= args.port <= 65535:
        sys.exit(f"serve-web: no port {args.port}")
    SiteHandler.root = os.path.realpath(args.folder)
    server = http.server.ThreadingHTTPServer((args.bind, args.port), SiteHandler)
    server.daemon_threads = True
    host, port = server.server_address[:2]
    print(f'serving {args.folder} on http://{host}:{port}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
