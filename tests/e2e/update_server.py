#!/usr/bin/env python3
"""A small HTTP server for the update check's end-to-end test.

Serves on 127.0.0.1 at a free port, which it writes to the file given as its
first argument, and ends by itself after the number of seconds given as its
second argument. The first part of the path chooses the answer:

  /script/<text>/download.js  status 200, the body "<text>" (URL-decoded)
  /big/<n>/<text>/download.js status 200, n bytes of "x" and then <text>
  /missing/download.js        status 404
  /encoded/download.js        status 200 with "Content-Encoding: gzip", always
  /silent/download.js         reads the request and never answers
  /next/download.js           answers as for the path written last into the
                              file given as the third argument (a test
                              changes the answer without changing the address)

Every request is logged to stderr as "<path> encoding=<Accept-Encoding>".
"""
import http.server
import os
import socketserver
import sys
import threading
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body, headers=()):
        self.send_response(status)
        self.send_header("Content-Type", "text/javascript")
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/next/download.js" and NEXT:
            with open(NEXT) as chosen:
                self.path = chosen.read().strip()
        sys.stderr.write("%s encoding=%s\n" % (self.path, self.headers.get("Accept-Encoding")))
        sys.stderr.flush()
        # The text may hold encoded slashes of its own: it is what lies
        # between the kind (and count) and the final "/download.js".
        parts = self.path.split("/", 3)[1:]
        kind = parts[0] if parts else ""
        if kind == "script" and self.path.endswith("/download.js"):
            text = self.path[len("/script/"):-len("/download.js")]
            self.answer(200, urllib.parse.unquote_to_bytes(text))
        elif kind == "big" and len(parts) == 3 and self.path.endswith("/download.js"):
            text = parts[2][:-len("/download.js")]
            self.answer(200, b"x" * int(parts[1]) + urllib.parse.unquote_to_bytes(text))
        elif kind == "encoded":
            self.answer(200, b"download tempora 1.00P", [("Content-Encoding", "gzip")])
        elif kind == "silent":
            time.sleep(LIFETIME)
        else:
            self.answer(404, b"not here")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


LIFETIME = float(sys.argv[2]) if len(sys.argv) > 2 else 60.0
NEXT = sys.argv[3] if len(sys.argv) > 3 else None

if __name__ == "__main__":
    server = Server(("127.0.0.1", 0), Handler)
    with open(sys.argv[1] + ".tmp", "w") as port_file:
        port_file.write(str(server.server_address[1]))
    # Written whole, then renamed, so that a reader never sees half a number.
    os.rename(sys.argv[1] + ".tmp", sys.argv[1])
    threading.Timer(LIFETIME, server.shutdown).start()
    server.serve_forever()
