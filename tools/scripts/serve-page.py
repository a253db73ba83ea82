#!/usr/bin/env python3
"""serve-page.py FOLDER HOST PORT: serves the built page until it is interrupted."""
import functools
import http.server
import sys


class FreshFiles(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        # After a new build, a browser must not run half of the old one from its cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


folder, host, port = sys.argv[1:]
try:
    server = http.server.ThreadingHTTPServer((host, int(port)), functools.partial(FreshFiles, directory=folder))
except (OSError, ValueError, OverflowError) as failure:
    sys.exit(f"Cannot serve on {host}, port {port}: {failure}")
print(f"Open http://{host}:{server.server_port}/ (Ctrl+C stops the server)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
