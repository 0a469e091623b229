#!/usr/bin/env python3
"""The sales of the README typed into the program itself with real X key events.

    teclado.py VENTAS_BINARY {sin-gestor|openbox} WIDTHxHEIGHT

Starts a virtual X screen (Xvfb), optionally the openbox window manager, and `ventas --demo` on a
fresh demo database; types with xdotool (XTest) the way an operator does, waiting for each
window by its title, and reads every result back from the database. Each wait is for a
condition, bounded by a deadline that only a fault reaches."""

import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

PLAZO = 30  # seconds: a deadline only a fault reaches


class Falla(Exception):
    pass


def espera(condicion, que, plazo=PLAZO):
    fin = time.monotonic() + plazo
    while True:
        r = condicion()
        if r:
            return r
        if time.monotonic() > fin:
            raise Falla("no llegó: " + que)
        time.sleep(0.05)


class Pantalla:
    def __init__(self, ancho, alto, gestor, casa):
        self.registro = os.path.join(casa, "gestor.log")
        self.xvfb = self.gestor = None
        lectura, escritura = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(escritura), "-screen", "0", "%dx%dx24" % (ancho, alto), "-nolisten", "tcp"],
            pass_fds=(escritura,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(escritura)
        with os.fdopen(lectura) as f:
            self.display = ":" + f.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("QT_QPA_PLATFORM", None)
        # The program starts once the screen answers, and answers as this one.
        espera(lambda: self.cmd("xdotool", "getdisplaygeometry") == "%d %d" % (ancho, alto), "la pantalla virtual")
        self.gestor = None
        if gestor == "openbox":
            try:
                espera(self.arrancaOpenbox, "openbox")
            except Falla:
                self.cierra()
                raise

    # Started again when it ended before taking the screen (seen once on a loaded machine); its
    # messages go to the screen's own log.
    def arrancaOpenbox(self):
        if self.gestor is None or self.gestor.poll() is not None:
            self.gestor = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=open(self.registro, "a"))
        return "window id" in self.cmd("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")

    def cmd(self, *a):
        return subprocess.run(a, env=self.env, capture_output=True, text=True).stdout.strip()

    def ventanas(self):
        ids = self.cmd("xdotool", "search", "--onlyvisible", "--name", "").split()
        return {w: self.cmd("xdotool", "getwindowname", w) for w in ids}

    def cierra(self):
        for p in (self.gestor, self.xvfb):
            if p:
                p.terminate()
                p.wait()


class Operador:
    """Types as an operator: key events go wherever the X server sends them, as a person's do."""

    def __init__(self, pantalla, programa, casa):
        self.p = pantalla
        self.casa = casa
        env = dict(pantalla.env, VENTAS_HOME=casa)
        self.salida = open(os.path.join(casa, "ventas.log"), "w")
        self.ventas = subprocess.Popen([programa, "--demo"], env=env, stdout=self.salida, stderr=subprocess.STDOUT)
        # The first start makes the demo database.
        self.principal = self.ventana(r"^Carga de Comprobantes", plazo=180)
        # What cash box 1 had sold today before the first key: the X's rows and the Z's net sale.
        self.inicio = self.ultimo()
        hoy = time.strftime("%Y-%m-%d")
        libro = "from LibroIvaVentas where date(fecha) = ? and trim(IdCajas) = '1'"
        v = self.db("select coalesce(sum(LIVA_TOTAL), 0), count(*) " + libro + " and rtrim(tc) <> 'NC'", hoy)[0]
        n = self.db("select coalesce(sum(LIVA_TOTAL), 0), count(*) " + libro + " and rtrim(tc) = 'NC'", hoy)[0]
        self.antes_x = (v[0], v[1], n[0], n[1])
        self.antes_z = self.db("select coalesce(sum(case when [DEBE-HABER] = 'D' then Importe else -Importe end), 0) " + libro, hoy)[0][0]

    def ventana(self, titulo, plazo=PLAZO):
        def hallada():
            if self.ventas.poll() is not None:
                raise Falla("el programa terminó")
            for w, n in self.p.ventanas().items():
                if re.search(titulo, n):
                    return w
            return None
        return espera(hallada, "la ventana " + titulo, plazo)

    def sin_ventana(self, titulo):
        espera(lambda: not any(re.search(titulo, n) for n in self.p.ventanas().values()), "que cierre " + titulo)

    def otras(self):
        return {w: n for w, n in self.p.ventanas().items() if w != self.principal and n.strip()}

    def caja_nueva(self, antes):
        """The box that opened over the form since `antes` (its id)."""
        return espera(lambda: next((w for w in self.otras() if w not in antes), None), "un cuadro nuevo")

    def tecla(self, *teclas):
        self.p.cmd("xdotool", "key", "--delay", "30", *teclas)

    def escribe(self, texto):
        self.p.cmd("xdotool", "type", "--delay", "30", texto)

    def titulo(self):
        return self.p.cmd("xdotool", "getwindowname", self.principal)

    def db(self, consulta, *args):
        c = sqlite3.connect(os.path.join(self.casa, "ventas-demo.db"), timeout=10)
        c.create_collation("SRVCI", lambda a, b: (a.rstrip().lower() > b.rstrip().lower()) - (a.rstrip().lower() < b.rstrip().lower()))
        try:
            return c.execute(consulta, args).fetchall()
        finally:
            c.close()

    def ultimo(self):
        return self.db("select max(rowid) from V_MV_CPTE")[0][0]

    def elige_tipo(self, texto, titulo):
        """Opens the list "CPTE" with a click, types the start of the type's name, Enter."""
        antes = set(self.p.ventanas())
        self.p.cmd("xdotool", "mousemove", "--window", self.principal, "300", "70", "click", "1")
        espera(lambda: set(self.p.ventanas()) - antes, "la lista abierta")
        self.escribe(texto)
        self.tecla("Return")
        espera(lambda: re.search(r"\s" + titulo + r"( \*\*.*)?$", self.titulo()), "el tipo " + titulo)

    def graba(self, pagos=("Return", "Return")):
        """F2, the cash payment, F2: the new voucher's row."""
        antes = self.ultimo()
        self.tecla("F2")
        self.ventana(r"^Totales - Carga de Medios de Pago")
        self.tecla(*pagos)
        self.tecla("F2")
        espera(lambda: self.ultimo() != antes, "el comprobante grabado")
        self.sin_ventana(r"^Totales - Carga de Medios de Pago")
        # The voucher, not the cash receipt its payment leaves beside it.
        filas = self.db("select rtrim(TC), CUENTA, IMPORTE from V_MV_CPTE where rowid > ? and rtrim(TC) <> 'CBCT' order by rowid", antes)
        return filas[0] if filas else ("", "", 0)

    def termina(self):
        if self.ventas.poll() is not None:
            self.salida.close()
            return
        self.ventas.terminate()
        try:
            self.ventas.wait(10)
        except subprocess.TimeoutExpired:
            self.ventas.kill()
            self.ventas.wait()
        self.salida.close()


def venta(o, cuenta, articulos, cpte=True):
    if cpte:
        o.tecla("Return")  # the list "CPTE" passes the cursor to "Cuenta"
    o.escribe(cuenta)
    o.tecla("Return")
    for a in articulos:
        o.escribe(a)
        o.tecla("Return")
    return o.graba()


def comprueba(cond, que, fallas):
    if not cond:
        fallas.append(que)
        print("FALLA:", que, flush=True)
    else:
        print("ok:", que, flush=True)


def recorrido(o):
    fallas = []
    o.elige_tipo("Factura", "FACTURA")
    tc, cuenta, importe = venta(o, "C0001", ["1001"])
    comprueba((tc, cuenta, round(importe, 2)) == ("FC", "C0001", 1852.5), "la factura al contado de C0001: %s" % ((tc, cuenta, importe),), fallas)

    # After a save the cursor is in "CPTE": Enter, the next customer.
    for cuenta in ("C0002", "C0001"):
        tc, c, _ = venta(o, cuenta, ["1001"])
        comprueba((tc, c) == ("FC", cuenta), "la factura que sigue a una grabada va a %s: %s" % (cuenta, (tc, c)), fallas)

    # A short payment answered No, then the whole payment.
    o.tecla("Return")
    o.escribe("C0001")
    o.tecla("Return")
    o.escribe("1001")
    o.tecla("Return")
    antes_rowid = o.ultimo()
    o.tecla("F2")
    o.ventana(r"^Totales - Carga de Medios de Pago")
    o.tecla("Return")          # the code 01
    o.tecla("ctrl+a")
    o.escribe("100")
    o.tecla("Return", "F2")
    o.ventana(r"^Aviso al Operador")
    o.tecla("Return")          # No is the default
    o.sin_ventana(r"^Aviso al Operador")
    comprueba(o.ultimo() == antes_rowid, "el pago corto respondido No no graba", fallas)
    tc, c, importe = o.graba()
    comprueba((tc, c, round(importe, 2)) == ("FC", "C0001", 1852.5), "tras el No, F2 vuelve a abrir los pagos y graba: %s" % ((tc, c, importe),), fallas)

    # An unknown customer: the occasional-customer registration opens; cancelled, the cursor is
    # back in an empty "Cuenta" and the next code typed there is taken.
    o.tecla("Return")
    o.escribe("C0999")
    o.tecla("Return")
    # The demo has no certificate for the tax authority's registry: its lookup says so first
    # (the path given and the missing file), each box answered as it comes.
    while True:
        w = o.ventana(r"^(Atencion|Cliente \| Cliente Eventual)$")
        if o.p.cmd("xdotool", "getwindowname", w) != "Atencion":
            break
        o.tecla("Return")
        espera(lambda: w not in o.p.ventanas(), "que cierre el aviso")
    o.tecla("Escape")
    o.sin_ventana(r"^Cliente \| Cliente Eventual")
    tc, c, importe = venta(o, "C0001", ["1001"], cpte=False)
    comprueba((tc, c, round(importe, 2)) == ("FC", "C0001", 1852.5), "tras cancelar el cliente desconocido C0999, la factura va a C0001: %s" % ((tc, c, importe),), fallas)

    # The credit note three times in a row. Chosen from the list, its password comes as the list
    # closes and the cursor is back in "CPTE"; after a save it comes at the Enter of "CPTE" and
    # the cursor goes on to "Cuenta".
    def clave(antes):
        caja = o.caja_nueva(antes)  # the password box, titled as the program
        o.escribe("demo")
        o.tecla("Return")
        espera(lambda: caja not in o.otras(), "que cierre la clave")

    abierta = set(o.p.ventanas())
    o.p.cmd("xdotool", "mousemove", "--window", o.principal, "300", "70", "click", "1")
    espera(lambda: set(o.p.ventanas()) - abierta, "la lista abierta")
    antes = set(o.otras())  # the list among them
    o.escribe("Nota de Cr")
    o.tecla("Return")
    clave(antes)
    espera(lambda: re.search(r"\sNOTA DE CRÉDITO$", o.titulo()), "el tipo NOTA DE CRÉDITO")
    for vez in range(3):
        antes = set(o.otras())
        o.tecla("Return")
        if vez > 0:
            clave(antes)
        o.escribe("C0001")
        o.tecla("Return")
        o.escribe("1001")
        o.tecla("Return")
        tc, c, importe = o.graba()
        comprueba((tc, c, round(importe, 2)) == ("NC", "C0001", 1852.5), "la nota de crédito %d a C0001: %s" % (vez + 1, (tc, c, importe)), fallas)

    # The closings follow the last credit note at once: the Ctrl of Ctrl+Z asks no password.
    cierres(o, fallas)
    return fallas


def cierres(o, fallas):
    """The X and the Z of cash box 1 over the day, the sales typed above included: their totals
    less the day's stored ones before the first key are the typed vouchers' own amounts."""
    hoy = time.strftime("%Y-%m-%d")
    tecleadas = o.db("select rtrim(TC), Importe from V_MV_CPTE where rowid > ? and rtrim(TC) in ('FC', 'ND', 'NC')", o.inicio)
    ventas = [i for t, i in tecleadas if t != "NC"]
    notas = [i for t, i in tecleadas if t == "NC"]
    a_x, a_z = o.antes_x, o.antes_z

    def numero(t):
        # The rows keep the amounts as the report's text: "-5557,5".
        t = str(t or 0).strip()
        return float(t.replace(".", "").replace(",", ".") if "," in t else t)

    def filas_vt():
        return {n.strip(): (numero(i), int(numero(c))) for n, i, c in o.db(
            "select COLUMNA2, COLUMNA3, COLUMNA5 from AUX_MV_CPTE where rtrim(TC) = 'CZ' and rtrim(TIPO) = 'VT'")}

    def coincide(filas, cual):
        v, n = filas.get("01 ACUMULADO VENTAS", (0, 0)), filas.get("02 ACUM NOTA DE CREDITO", (0, 0))
        # The VAT book holds a credit note's total negative; its voucher row, positive.
        esperado = ((round(a_x[0] + sum(ventas), 2), a_x[1] + len(ventas)), (round(a_x[2] - sum(notas), 2), a_x[3] + len(notas)))
        comprueba(((round(v[0], 2), v[1]), (round(n[0], 2), n[1])) == esperado,
                  "el %s suma las %d ventas y %d notas de crédito tecleadas: %s, se esperaba %s" % (cual, len(ventas), len(notas), (v, n), esperado), fallas)

    # "Operaciones" > "Cierre Z" by its key; the window opens in its list of boxes: Tab to
    # "Mostrar resultado por Pantalla", Space, Tab to the X's button, Space.
    o.tecla("ctrl+z")
    o.ventana(r"^CIERRE Z$")
    o.tecla("Tab", "space", "Tab", "space")
    o.ventana(r"^CX80MM$")
    coincide(filas_vt(), "X")
    comprueba(not o.db("select 1 from V_MV_CIERRECAJA where FechaCierre is not null"), "el X no cierra la caja", fallas)
    o.tecla("Escape")
    o.sin_ventana(r"^CX80MM$")

    # The Z by its key (Alt+G): the same totals on screen, the box's day closed, the program ends.
    o.tecla("alt+g")
    o.ventana(r"^CZ80MM$")
    coincide(filas_vt(), "Z")
    o.tecla("Escape")
    o.ventana(r"^ATENCION$")
    o.tecla("Return")
    espera(lambda: o.ventas.poll() is not None, "el fin del programa tras el Z")
    dia = o.db("select IdCierre, FechaCierre, TotalVenta from V_MV_CIERRECAJA where trim(IdCaja) = '1' and date(FechaOperativa) = ?", hoy)
    esperado = round(a_z + sum(ventas) - sum(notas), 2)
    comprueba(len(dia) == 1 and dia[0][1] and round(dia[0][2], 2) == esperado,
              "el Z cierra el día de la caja 1 con su venta neta %s: %s" % (esperado, dia), fallas)
    abiertos = o.db("select count(*) from V_MV_COMANDACAB where date(FECHA) = ? and coalesce(CERRADA, 0) <> 1", hoy)[0][0]
    comprueba(abiertos == 0, "el Z cierra la jornada de hoy en V_MV_COMANDACAB", fallas)


def main():
    programa, gestor, medida = sys.argv[1], sys.argv[2], sys.argv[3]
    ancho, alto = (int(v) for v in medida.split("x"))
    for herramienta in ("Xvfb", "xdotool") + (("openbox",) if gestor == "openbox" else ()):
        if not shutil.which(herramienta):
            print("falta %s (scripts/setup lo instala)" % herramienta)
            return 1
    casa = tempfile.mkdtemp(prefix="ventas-teclado-")
    pantalla = None
    o = None
    try:
        pantalla = Pantalla(ancho, alto, gestor, casa)
        o = Operador(pantalla, programa, casa)
        fallas = recorrido(o)
    except Falla as e:
        fallas = [str(e)]
        print("FALLA:", e, "| ventanas:", pantalla.ventanas() if pantalla else None, flush=True)
        if pantalla and shutil.which("import"):
            pantalla.cmd("import", "-window", "root", os.path.join(casa, "pantalla.png"))
    finally:
        if o:
            o.termina()
        if pantalla:
            pantalla.cierra()
    if fallas:
        print("registro del programa en", casa)
        return 1
    shutil.rmtree(casa, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
