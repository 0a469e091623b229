#!/usr/bin/python3
"""A local FTP server for the FTP tests, the benchmark and the demo (the standard library only):
127.0.0.1, a free port (or the one given), one test login over a root folder, explicit TLS
(AUTH TLS required before the login, PROT P required for data) with a self-signed certificate
made at start; --plain serves without TLS. It prints "PORT <n>" and "CERT <path>" once it
listens. Commands on standard input, one per line: "stop" closes the listening socket and every
session (the port stays the same), "start" listens again, "list-also NAME" adds NAME to every
listing (a file of 10 bytes, whatever the name holds: a misbehaving server), "list-endless" makes
every listing endless and "retr-endless" every download; "auth-refuse" answers AUTH TLS with 534
(TLS refused by the server's policy), "auth-close" answers it with 234 and closes the connection
before any handshake, "cert-stranger" presents from then on a certificate made afresh that no one
signed (not the one printed at start), "behave" undoes those three; the end of input ends the
server.

Commands: AUTH PBSZ PROT USER PASS SYST FEAT OPTS NOOP TYPE MODE STRU PWD CWD CDUP EPSV PASV
STOR RETR SIZE MDTM LIST NLST MLSD MKD RMD DELE RNFR RNTO QUIT."""

import argparse
import datetime
import os
import socket
import ssl
import subprocess
import sys
import threading


def certificado(carpeta, conserva=False):
    cert = os.path.join(carpeta, "ftp-cert.pem")
    key = os.path.join(carpeta, "ftp-key.pem")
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


class Sesion(threading.Thread):
    def __init__(self, servidor, sock):
        super().__init__(daemon=True)
        self.s = servidor
        self.sock = sock
        self.archivo = sock.makefile("rb")
        self.tls = False
        self.prot = False
        self.usuario = None
        self.logueado = False
        self.cwd = "/"
        self.pasivo = None
        self.renombrar = None

    # ---- wire ----
    def responde(self, texto):
        try:
            self.sock.sendall((texto + "\r\n").encode("utf-8"))
        except OSError:
            pass

    def cierra(self):
        for x in (self.pasivo, self.sock):
            try:
                if x:
                    x.close()
            except OSError:
                pass

    def run(self):
        self.responde("220 Servidor FTP de prueba")
        try:
            while True:
                linea = self.archivo.readline()
                if not linea:
                    break
                linea = linea.decode("utf-8", "replace").rstrip("\r\n")
                orden, _, arg = linea.partition(" ")
                if not self.atiende(orden.upper(), arg):
                    break
        except (OSError, ssl.SSLError, ValueError):
            pass
        finally:
            self.cierra()
            self.s.olvida(self)

    # ---- paths ----
    def absoluta(self, ruta):
        ruta = ruta or ""
        base = ruta if ruta.startswith("/") else (self.cwd.rstrip("/") + "/" + ruta)
        partes = []
        for p in base.split("/"):
            if p in ("", "."):
                continue
            if p == "..":
                if partes:
                    partes.pop()
                continue
            partes.append(p)
        return "/" + "/".join(partes)

    def local(self, ruta):
        return os.path.join(self.s.raiz, self.absoluta(ruta).lstrip("/"))

    # ---- data ----
    def abre_pasivo(self):
        if self.pasivo:
            self.pasivo.close()
        self.pasivo = socket.socket()
        self.pasivo.bind(("127.0.0.1", 0))
        self.pasivo.listen(1)
        self.pasivo.settimeout(20)
        return self.pasivo.getsockname()[1]

    def datos(self):
        if not self.pasivo:
            return None
        try:
            c, _ = self.pasivo.accept()
        finally:
            self.pasivo.close()
            self.pasivo = None
        c.settimeout(30)
        if self.prot:
            c = self.s.contexto.wrap_socket(c, server_side=True)
        return c

    def cierra_datos(self, c):
        try:
            if isinstance(c, ssl.SSLSocket):
                try:
                    c.unwrap()
                except (OSError, ssl.SSLError, ValueError):
                    pass
            c.close()
        except OSError:
            pass

    def listado(self, ruta, mlsd):
        carpeta = self.local(ruta)
        if not os.path.isdir(carpeta):
            return None
        t = datetime.datetime.utcnow()
        lineas = []
        for n in self.s.tambien:
            if mlsd:
                lineas.append("type=file;size=10;modify=%s; %s" % (t.strftime("%Y%m%d%H%M%S"), n))
            else:
                lineas.append("-rw-r--r-- 1 prueba prueba 10 %s %s" % (t.strftime("%b %d %H:%M"), n))
        for n in sorted(os.listdir(carpeta)):
            p = os.path.join(carpeta, n)
            st = os.stat(p)
            t = datetime.datetime.utcfromtimestamp(st.st_mtime)
            if mlsd:
                tipo = "dir" if os.path.isdir(p) else "file"
                lineas.append("type=%s;size=%d;modify=%s; %s" % (tipo, st.st_size, t.strftime("%Y%m%d%H%M%S"), n))
            else:
                marca = "d" if os.path.isdir(p) else "-"
                lineas.append("%srw-r--r-- 1 prueba prueba %d %s %s" % (marca, st.st_size, t.strftime("%b %d %H:%M"), n))
        return lineas

    def transfiere(self, accion):
        self.responde("150 Abriendo la conexion de datos")
        c = self.datos()
        if c is None:
            self.responde("425 Sin conexion de datos")
            return
        try:
            accion(c)
        except (OSError, ssl.SSLError) as e:
            self.cierra_datos(c)
            self.responde("426 Transferencia interrumpida")
            return
        self.cierra_datos(c)
        self.responde("226 Transferencia completa")

    # ---- commands ----
    def atiende(self, o, arg):
        s = self.s
        if o == "QUIT":
            self.responde("221 Adios")
            return False
        if o == "AUTH":
            if s.plano:
                self.responde("502 Sin TLS")
                return True
            if s.auth == "refuse":
                self.responde("534 Pedido rechazado por la politica del servidor: sin TLS")
                return True
            self.responde("234 AUTH TLS OK")
            if s.auth == "close":
                try:
                    self.sock.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                return False
            self.sock = s.contexto.wrap_socket(self.sock, server_side=True)
            self.archivo = self.sock.makefile("rb")
            self.tls = True
            return True
        if o in ("PBSZ",):
            self.responde("200 PBSZ=0")
            return True
        if o == "PROT":
            self.prot = arg.strip().upper() == "P"
            self.responde("200 Proteccion %s" % ("privada" if self.prot else "clara"))
            return True
        if o == "FEAT":
            self.sock.sendall(b"211-Extensiones\r\n MLSD\r\n SIZE\r\n MDTM\r\n EPSV\r\n PASV\r\n UTF8\r\n"
                              + (b"" if s.plano else b" AUTH TLS\r\n PBSZ\r\n PROT\r\n") + b"211 Fin\r\n")
            return True
        if o == "USER":
            if not s.plano and not self.tls:
                self.responde("530 Se requiere AUTH TLS")
                return True
            self.usuario = arg
            self.responde("331 Envie la clave")
            return True
        if o == "PASS":
            if self.usuario == s.usuario and arg == s.clave:
                self.logueado = True
                self.responde("230 Bienvenido")
            else:
                self.responde("530 Usuario o clave incorrectos")
            return True
        if o in ("SYST",):
            self.responde("215 UNIX Type: L8")
            return True
        if o in ("OPTS", "NOOP", "TYPE", "MODE", "STRU"):
            self.responde("200 OK")
            return True
        if not self.logueado:
            self.responde("530 Ingrese primero")
            return True
        if not s.plano and o in ("EPSV", "PASV", "STOR", "RETR", "LIST", "NLST", "MLSD") and not self.prot:
            self.responde("521 Se requiere PROT P")
            return True
        if o == "PWD":
            self.responde('257 "%s" es la carpeta actual' % self.cwd)
        elif o in ("CWD", "CDUP"):
            destino = self.absoluta(".." if o == "CDUP" else arg)
            if os.path.isdir(self.local(destino)):
                self.cwd = destino
                self.responde('250 "%s" es la carpeta actual' % destino)
            else:
                self.responde("550 No existe la carpeta")
        elif o == "EPSV":
            self.responde("229 Modo pasivo extendido (|||%d|)" % self.abre_pasivo())
        elif o == "PASV":
            p = self.abre_pasivo()
            self.responde("227 Modo pasivo (127,0,0,1,%d,%d)" % (p // 256, p % 256))
        elif o == "STOR":
            destino = self.local(arg)
            if not os.path.isdir(os.path.dirname(destino)):
                self.responde("553 No existe la carpeta")
                return True

            def recibe(c):
                with open(destino + ".parcial", "wb") as f:
                    while True:
                        b = c.recv(65536)
                        if not b:
                            break
                        f.write(b)
                os.replace(destino + ".parcial", destino)
            self.transfiere(recibe)
        elif o == "RETR":
            origen = self.local(arg)
            if not os.path.isfile(origen):
                self.responde("550 No existe el archivo")
                return True

            def envia(c):
                while self.s.retr_sin_fin:
                    c.sendall(b"x" * 65536)
                with open(origen, "rb") as f:
                    while True:
                        b = f.read(65536)
                        if not b:
                            break
                        c.sendall(b)
            self.transfiere(envia)
        elif o in ("LIST", "NLST", "MLSD"):
            ruta = "" if arg.startswith("-") else arg
            lineas = self.listado(ruta, o == "MLSD")
            if lineas is None:
                self.responde("550 No existe la carpeta")
                return True
            if o == "NLST":
                lineas = [l.split(" ")[-1] for l in lineas]
            if self.s.lista_sin_fin:
                def sin_fin(c):
                    n = 0
                    while True:
                        n += 1
                        c.sendall(("type=file;size=1; archivo%09d.txt\r\n" % n if o == "MLSD"
                                   else "-rw-r--r-- 1 prueba prueba 1 Jan 01 12:00 archivo%09d.txt\r\n" % n).encode() * 64)
                self.transfiere(sin_fin)
                return True
            self.transfiere(lambda c: c.sendall("".join(l + "\r\n" for l in lineas).encode("utf-8")))
        elif o == "SIZE":
            p = self.local(arg)
            if os.path.isfile(p):
                self.responde("213 %d" % os.path.getsize(p))
            else:
                self.responde("550 No existe el archivo")
        elif o == "MDTM":
            p = self.local(arg)
            if os.path.exists(p):
                t = datetime.datetime.utcfromtimestamp(os.stat(p).st_mtime)
                self.responde("213 " + t.strftime("%Y%m%d%H%M%S"))
            else:
                self.responde("550 No existe el archivo")
        elif o == "MKD":
            p = self.local(arg)
            if os.path.exists(p) or not os.path.isdir(os.path.dirname(p)):
                self.responde("550 No se pudo crear la carpeta")
            else:
                os.mkdir(p)
                self.responde('257 "%s" creada' % self.absoluta(arg))
        elif o == "RMD":
            try:
                os.rmdir(self.local(arg))
                self.responde("250 Carpeta eliminada")
            except OSError:
                self.responde("550 No se pudo eliminar la carpeta")
        elif o == "DELE":
            p = self.local(arg)
            if os.path.isfile(p):
                os.remove(p)
                self.responde("250 Archivo eliminado")
            else:
                self.responde("550 No existe el archivo")
        elif o == "RNFR":
            p = self.local(arg)
            if os.path.exists(p):
                self.renombrar = p
                self.responde("350 Listo para el nuevo nombre")
            else:
                self.responde("550 No existe el archivo")
        elif o == "RNTO":
            if not self.renombrar:
                self.responde("503 Falta RNFR")
            else:
                try:
                    os.rename(self.renombrar, self.local(arg))
                    self.responde("250 Renombrado")
                except OSError:
                    self.responde("550 No se pudo renombrar")
                self.renombrar = None
        else:
            self.responde("502 Orden no implementada")
        return True


class Servidor:
    def __init__(self, o):
        self.raiz = os.path.abspath(o.root)
        self.usuario, self.clave, self.plano = o.user, o.password, o.plain
        os.makedirs(self.raiz, exist_ok=True)
        os.makedirs(o.certs, exist_ok=True)
        self.certs = o.certs
        self.cert, key = certificado(o.certs, getattr(o, "keep_cert", False))
        self.contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        self.contexto.load_cert_chain(self.cert, key)
        self.propio = self.contexto
        self.auth = ""
        self.puerto = o.port
        self.sesiones = set()
        self.tambien = []
        self.lista_sin_fin = False
        self.retr_sin_fin = False
        self.cerrojo = threading.Lock()
        self.escucha = None

    def olvida(self, s):
        with self.cerrojo:
            self.sesiones.discard(s)

    def arranca(self):
        e = socket.socket()
        e.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        e.bind(("127.0.0.1", self.puerto))
        self.puerto = e.getsockname()[1]
        e.listen(16)
        self.escucha = e
        threading.Thread(target=self.acepta, args=(e,), daemon=True).start()

    def acepta(self, e):
        while True:
            try:
                c, _ = e.accept()
            except OSError:
                return
            s = Sesion(self, c)
            with self.cerrojo:
                self.sesiones.add(s)
            s.start()

    def detiene(self):
        if self.escucha:
            try:
                self.escucha.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            self.escucha.close()
            self.escucha = None
        with self.cerrojo:
            sesiones = list(self.sesiones)
        for s in sesiones:
            try:
                s.sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            s.cierra()


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--root", required=True)
    a.add_argument("--certs", required=True)
    a.add_argument("--port", type=int, default=0)
    a.add_argument("--user", default="prueba")
    a.add_argument("--password", default="clave-ftp")
    a.add_argument("--plain", action="store_true")
    a.add_argument("--keep-cert", action="store_true", help="reuse the certificate made before while valid")
    a.add_argument("--no-stdin", action="store_true", help="run until killed (a background demo server)")
    o = a.parse_args()
    s = Servidor(o)
    s.arranca()
    print("PORT %d" % s.puerto, flush=True)
    print("CERT %s" % s.cert, flush=True)
    if o.no_stdin:
        threading.Event().wait()
    for linea in sys.stdin:
        orden = linea.strip()
        if orden == "stop":
            s.detiene()
            print("STOPPED", flush=True)
        elif orden == "start":
            s.arranca()
            print("STARTED", flush=True)
        elif orden.startswith("list-also "):
            s.tambien.append(linea.rstrip("\r\n")[len("list-also "):])
            print("DONE", flush=True)
        elif orden == "list-endless":
            s.lista_sin_fin = True
            print("DONE", flush=True)
        elif orden == "retr-endless":
            s.retr_sin_fin = True
            print("DONE", flush=True)
        elif orden in ("auth-refuse", "auth-close"):
            s.auth = orden[len("auth-"):]
            print("DONE", flush=True)
        elif orden == "cert-stranger":
            otra = os.path.join(s.certs, "extrano")
            os.makedirs(otra, exist_ok=True)
            cert, key = certificado(otra)
            c = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            c.load_cert_chain(cert, key)
            s.contexto = c
            print("DONE", flush=True)
        elif orden == "behave":
            s.auth = ""
            s.contexto = s.propio
            print("DONE", flush=True)
    s.detiene()


if __name__ == "__main__":
    main()
