#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1 with the headers the page needs.

Cross-origin isolation (COOP/COEP) gives the page shared memory for its threads; files are sent
gzip-compressed when the browser accepts it, as a web server in front of a published build would;
nothing is cached by the browser's HTTP cache (the service worker keeps its own copy). Only files
under the served folder are sent. Prints the page's address, and writes the port to --port-file.
"""
import argparse
import gzip
import http.server
import os
import socketserver
import sys
import threading

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
}
COMPRESSED = {'.html', '.js', '.wasm', '.data', '.webmanifest', '.json', '.svg'}


class Handler(http.server.BaseHTTPRequestHandler):
    root = '.'
    quiet = False
    extra_js = b''
    _gz = {}
    _lock = threading.Lock()

    def log_message(self, fmt, *args):
        if not self.quiet:
            sys.stderr.write('web-server: ' + (fmt % args) + '\n')

    def _file(self):
        path = self.path.split('?', 1)[0].split('#', 1)[0]
        if path.endswith('/'):
            path += 'index.html'
        full = os.path.realpath(os.path.join(self.root, path.lstrip('/')))
        if not full.startswith(os.path.realpath(self.root) + os.sep) or not os.path.isfile(full):
            return None
        return full

    def do_GET(self):
        self._send(head=False)

    def do_HEAD(self):
        self._send(head=True)

    def _send(self, head):
        full = self._file()
        if full is None:
            self.send_error(404)
            return
        ext = os.path.splitext(full)[1]
        with open(full, 'rb') as f:
            body = f.read()
        if self.extra_js and os.path.basename(full) == 'index.html':
            body = body.replace(b'<!--dev-config-->', b'<script>' + self.extra_js + b'</script>')
        encoding = None
        if ext in COMPRESSED and 'gzip' in self.headers.get('Accept-Encoding', ''):
            key = (full, len(body), os.path.getmtime(full))
            with self._lock:
                packed = self._gz.get(key)
                if packed is None:
                    packed = gzip.compress(body, 6)
                    self._gz[key] = packed
            body, encoding = packed, 'gzip'
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(ext, 'application/octet-stream'))
        self.send_header('Content-Length', str(len(body)))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        self.send_header('Cross-Origin-Resource-Policy', 'same-origin')
        self.end_headers()
        if not head:
            self.wfile.write(body)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('dir')
    ap.add_argument('--port', type=int, default=0)
    ap.add_argument('--port-file')
    ap.add_argument('--house-ads-url', default='', help='development house-ad server the page talks to')
    ap.add_argument('--quiet', action='store_true')
    a = ap.parse_args()
    Handler.root = a.dir
    Handler.quiet = a.quiet
    if a.house_ads_url:
        if not a.house_ads_url.startswith('http://127.') or any(c in a.house_ads_url for c in '\'"\\<>\n'):
            sys.exit('web-server: --house-ads-url must be a loopback http address')
        Handler.extra_js = ("Module['houseAdsUrl'] = '%s';\n" % a.house_ads_url).encode()
    srv = Server(('127.0.0.1', a.port), Handler)
    port = srv.server_address[1]
    if a.port_file:
        tmp = a.port_file + '.tmp'
        with open(tmp, 'w') as f:
            f.write(str(port))
        os.replace(tmp, a.port_file)
    print('web: the game is served on http://127.0.0.1:%d/' % port, flush=True)
    try:
        srv.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
