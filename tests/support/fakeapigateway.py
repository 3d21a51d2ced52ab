#!/usr/bin/python3
"""A stand-in for the hosted API gateway, for the transport library's tests.

Usage: fakeapigateway.py PRIVATE_KEY_PEM ROUTES_JSON RECORD_JSONL

Listens on a free port of 127.0.0.1 and prints "READY <port>" once bound.
Every POST must carry the request envelope: {"key_payload", "api_payload"},
the first RSA PKCS#1 v1.5 under our key pair, holding the AES key, IV and salt,
the second AES-256-CBC under that key and the first 16 IV bytes. Both are
decrypted and the whole PKCS#7 padding is checked, so a client that pads
wrongly is caught here and not by accident of the last byte.

Each request is appended to RECORD_JSONL as one JSON line (method, path,
headers the tests look at, the decrypted body in base64, an error text when
the envelope was refused) before the answer goes out, so a test that has its
reply can read the record at once.

ROUTES_JSON maps a request path to an answer and is read afresh on every
request, so a test may change it between posts. An answer is an object:
  kind     "echo" (default: the decrypted body sent back under the request's key),
           "json" (member "json" serialised compactly, under the request's key),
           "text" (member "text" as it stands, under the request's key),
           "other_key" (member "text" under a key the client never sent),
           "html" (member "text" or a small error page, plain, text/html),
           "raw" (member "raw_b64" decoded and sent plain),
           "hang" (never answers; the connection stays open until we stop),
           "close_mid_body" (announces a body, sends half of it, closes),
           "oversize" (member "size" bytes of "A", plain, streamed)
  status   the HTTP status (default 200)
  delay_ms a wait before answering (default 0)
A path without a route is answered with "echo". GET /lmbd-health answers 200,
so the gateway itself can stand in for a relay.
"""

import base64
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from cryptography.hazmat.primitives import padding as sympadding
from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import padding as asympadding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

PRIVATE_KEY = None
ROUTES_PATH = ""
RECORD_PATH = ""
RECORD_LOCK = threading.Lock()
STOPPING = threading.Event()


class EnvelopeError(Exception):
    pass


def aes_decrypt(key, iv, data):
    if len(data) == 0 or len(data) % 16 != 0:
        raise EnvelopeError("ciphertext length %d" % len(data))
    dec = Cipher(algorithms.AES(key), modes.CBC(iv[:16])).decryptor()
    padded = dec.update(data) + dec.finalize()
    unpadder = sympadding.PKCS7(128).unpadder()
    try:
        return unpadder.update(padded) + unpadder.finalize()
    except ValueError:
        raise EnvelopeError("bad padding")


def aes_encrypt(key, iv, data):
    padder = sympadding.PKCS7(128).padder()
    padded = padder.update(data) + padder.finalize()
    enc = Cipher(algorithms.AES(key), modes.CBC(iv[:16])).encryptor()
    return enc.update(padded) + enc.finalize()


def b64(data):
    return base64.b64decode(data, validate=True)


def open_envelope(raw):
    try:
        outer = json.loads(raw)
    except ValueError:
        raise EnvelopeError("body is not JSON")
    if not isinstance(outer, dict) or list(outer.keys()) != ["key_payload", "api_payload"]:
        raise EnvelopeError("outer members are not key_payload, api_payload")
    try:
        keys_text = PRIVATE_KEY.decrypt(b64(outer["key_payload"]), asympadding.PKCS1v15())
    except ValueError as e:
        raise EnvelopeError("key_payload: %s" % e)
    if len(keys_text) != 140:
        raise EnvelopeError("key material is %d bytes" % len(keys_text))
    keys = json.loads(keys_text)
    if list(keys.keys()) != ["aes_key", "aes_iv", "aes_salt"]:
        raise EnvelopeError("key material members out of order")
    key, iv, salt = b64(keys["aes_key"]), b64(keys["aes_iv"]), b64(keys["aes_salt"])
    if (len(key), len(iv), len(salt)) != (32, 32, 8):
        raise EnvelopeError("key material sizes %d/%d/%d" % (len(key), len(iv), len(salt)))
    body = aes_decrypt(key, iv, b64(outer["api_payload"]))
    return key, iv, body


def load_routes():
    try:
        with open(ROUTES_PATH, "rb") as f:
            return json.loads(f.read() or b"{}")
    except (OSError, ValueError):
        return {}


def record(entry):
    line = json.dumps(entry, separators=(",", ":")) + "\n"
    with RECORD_LOCK:
        with open(RECORD_PATH, "a") as f:
            f.write(line)
            f.flush()
            os.fsync(f.fileno())


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def entry(self, body, error):
        return {
            "method": self.command,
            "path": self.path,
            "content_type": self.headers.get("Content-Type"),
            "request_id": self.headers.get("X-Client-Request-ID"),
            "body_b64": base64.b64encode(body).decode(),
            "error": error,
        }

    def send_plain(self, status, data, content_type="application/octet-stream"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    # The route is read before the request is recorded: a test that waits
    # for the record and then changes the route must not change this answer.
    def do_GET(self):
        route = self.route()
        record(self.entry(b"", None))
        self.answer(route, None, None, b"")

    def do_POST(self):
        raw = self.read_body()
        try:
            key, iv, body = open_envelope(raw)
        except (EnvelopeError, ValueError, KeyError, TypeError) as e:
            record(self.entry(b"", str(e) or type(e).__name__))
            self.send_plain(400, ("bad envelope: %s" % e).encode(), "text/plain")
            return
        route = self.route()
        record(self.entry(body, None))
        self.answer(route, key, iv, body)

    def route(self):
        routes = load_routes()
        if self.path in routes:
            return routes[self.path]
        if self.command == "GET" and self.path == "/lmbd-health":
            return {"kind": "raw", "raw_b64": ""}
        return {"kind": "echo"}

    def answer(self, r, key, iv, body):
        status = int(r.get("status", 200))
        delay = int(r.get("delay_ms", 0))
        if delay > 0:
            STOPPING.wait(delay / 1000.0)
        kind = r.get("kind", "echo")
        if kind == "hang":
            STOPPING.wait()
            self.close_connection = True
            return
        if kind == "echo":
            payload = body
        elif kind == "json":
            payload = json.dumps(r.get("json"), separators=(",", ":")).encode()
        else:
            payload = r.get("text", "").encode()
        if kind in ("echo", "json", "text"):
            # A GET carries no key: it is answered in the clear.
            data = aes_encrypt(key, iv, payload) if key is not None else payload
            self.send_plain(status, data)
        elif kind == "other_key":
            other = os.urandom(32)
            self.send_plain(status, aes_encrypt(other, other, payload))
        elif kind == "html":
            page = r.get("text") or "<html><head><title>502 Bad Gateway</title></head><body>bad gateway</body></html>"
            self.send_plain(status, page.encode(), "text/html")
        elif kind == "raw":
            self.send_plain(status, base64.b64decode(r.get("raw_b64", "")))
        elif kind == "close_mid_body":
            data = aes_encrypt(key, iv, payload) if key is not None else b"x" * 64
            self.send_response(status)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            self.close_connection = True
        elif kind == "oversize":
            size = int(r.get("size", 32 * 1024 * 1024 + 1))
            self.send_response(status)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            chunk = b"A" * 65536
            left = size
            try:
                while left > 0:
                    n = min(left, len(chunk))
                    self.wfile.write(chunk[:n])
                    left -= n
            except OSError:
                pass
            self.close_connection = True
        else:
            self.send_plain(500, ("unknown route kind %s" % kind).encode(), "text/plain")


def main():
    global PRIVATE_KEY, ROUTES_PATH, RECORD_PATH
    if len(sys.argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    with open(sys.argv[1], "rb") as f:
        PRIVATE_KEY = serialization.load_pem_private_key(f.read(), password=None)
    ROUTES_PATH, RECORD_PATH = sys.argv[2], sys.argv[3]
    ThreadingHTTPServer.daemon_threads = True
    ThreadingHTTPServer.allow_reuse_address = True
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    sys.stdout.write("READY %d\n" % server.server_address[1])
    sys.stdout.flush()
    try:
        server.serve_forever(poll_interval=0.05)
    except KeyboardInterrupt:
        pass
    finally:
        STOPPING.set()
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
