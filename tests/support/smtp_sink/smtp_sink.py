#!/usr/bin/python3
"""A local SMTP server for the mail tests and the demo: 127.0.0.1 only, a free port (or the one
given), a test login, STARTTLS or implicit TLS with a self-signed certificate made at start, each
message written as a file. It prints "PORT <n>" and "CERT <path>" on stdout once it listens and
stops when its standard input closes (or on SIGTERM).

Modes: --tls starttls (offered and required before login), --tls smtps (implicit TLS),
--tls none (plain, no login offered: a local relay). --refuse-login refuses every login;
--refuse-rcpt ADDR refuses that recipient."""

import argparse
import logging
import os
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def certificado(carpeta, conserva=False):
    cert = os.path.join(carpeta, "sink-cert.pem")
    key = os.path.join(carpeta, "sink-key.pem")
    # Kept: the pair made before, while it is valid for another day (the demo trusts its path).
    if conserva and os.path.exists(key) and subprocess.run(
            ["openssl", "x509", "-checkend", "86400", "-noout", "-in", cert],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
        return cert, key
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "825" if conserva else "2",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                    "-keyout", key + ".nuevo", "-out", cert + ".nuevo"], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    # Whole or not at all: a server stopped while it made them leaves no half pair behind.
    os.replace(key + ".nuevo", key)
    os.replace(cert + ".nuevo", cert)
    return cert, key


def puerto_libre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Guarda:
    def __init__(self, carpeta, rechazados, implicita):
        self.carpeta = carpeta
        self.implicita = implicita
        self.rechazados = {r.lower() for r in rechazados}
        self.n = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.rechazados:
            return "550 destinatario rechazado"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.n += 1
        base = os.path.join(self.carpeta, "%04d" % self.n)
        with open(base + ".tmp", "wb") as f:
            f.write(("X-Sink-From: %s\r\n" % envelope.mail_from).encode())
            f.write(("X-Sink-To: %s\r\n" % ",".join(envelope.rcpt_tos)).encode())
            f.write(("X-Sink-TLS: %s\r\n" % ("yes" if session.ssl or self.implicita else "no")).encode())
            f.write(("X-Sink-Auth: %s\r\n" % ("yes" if session.authenticated else "no")).encode())
            f.write(envelope.original_content or envelope.content)
        os.replace(base + ".tmp", base + ".eml")
        return "250 Message accepted for delivery"


def main():
    warnings.filterwarnings("ignore")
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    a = argparse.ArgumentParser()
    a.add_argument("--dir", required=True)
    a.add_argument("--port", type=int, default=0)
    a.add_argument("--tls", choices=["starttls", "smtps", "none"], default="starttls")
    a.add_argument("--user", default="prueba@sink.test")
    a.add_argument("--password", default="clave-sink")
    a.add_argument("--refuse-login", action="store_true")
    a.add_argument("--refuse-rcpt", action="append", default=[])
    a.add_argument("--keep-cert", action="store_true", help="reuse the certificate made before while valid")
    a.add_argument("--no-stdin", action="store_true", help="run until SIGTERM (a background demo server)")
    o = a.parse_args()
    os.makedirs(o.dir, exist_ok=True)
    cert, key = certificado(o.dir, o.keep_cert)
    contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    contexto.load_cert_chain(cert, key)

    def autentica(server, session, envelope, mechanism, auth_data):
        if o.refuse_login or not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        ok = auth_data.login.decode() == o.user and auth_data.password.decode() == o.password
        return AuthResult(success=ok, handled=False)

    puerto = o.port or puerto_libre()
    kwargs = dict(hostname="127.0.0.1", port=puerto, server_hostname="sink.test")
    if o.tls == "starttls":
        kwargs.update(tls_context=contexto, require_starttls=True, auth_required=True, authenticator=autentica)
    elif o.tls == "smtps":
        kwargs.update(ssl_context=contexto, auth_required=True, auth_require_tls=False, authenticator=autentica)
    c = Controller(Guarda(o.dir, o.refuse_rcpt, o.tls == "smtps"), **kwargs)
    c.start()
    print("PORT %d" % puerto, flush=True)
    print("CERT %s" % cert, flush=True)
    fin = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: fin.set())
    if not o.no_stdin:
        threading.Thread(target=lambda: (sys.stdin.read(), fin.set()), daemon=True).start()
    fin.wait()
    c.stop()


if __name__ == "__main__":
    main()
