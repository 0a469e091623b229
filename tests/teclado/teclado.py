#!/usr/bin/env python3
"""The sales of the README typed into the program itself with real X key events.

    teclado.py VENTAS_BINARY {sin-gestor|openbox} WIDTHxHEIGHT

Starts a virtual X screen (Xvfb) with its own session bus, optionally the openbox window manager,
and `ventas --demo` on a fresh demo database; types with xdotool (XTest) the way an operator does,
reads what the screen shows through the accessibility bus (as a screen reader does), and reads
every result back from the database. Each wait is for a condition, bounded by a deadline that only
a fault reaches."""

import ast
import hashlib
import hmac
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from decimal import ROUND_HALF_UP, Decimal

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
        # A free screen number, or the one VENTAS_TECLADO_PANTALLA names (a machine shared by people
        # who each keep to their own).
        numero = os.environ.get("VENTAS_TECLADO_PANTALLA")
        donde = [":" + numero] if numero else ["-displayfd", str(escritura)]
        self.xvfb = subprocess.Popen(
            ["Xvfb"] + donde + ["-screen", "0", "%dx%dx24" % (ancho, alto), "-nolisten", "tcp"],
            pass_fds=(escritura,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(escritura)
        if numero:
            os.close(lectura)
            self.display = ":" + numero
        else:
            with os.fdopen(lectura) as f:
                self.display = ":" + f.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.lector = Lector(self.env, casa)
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
        if getattr(self, "lector", None):
            self.lector.cierra()


class Lector:
    """What a screen reader reads: the desktop's own session bus, whose accessibility bus the program
    publishes its windows on (the toolkit's bridge, always on). A text shown on screen is read back
    as the supervisor reads it there."""

    def __init__(self, env, casa):
        corrida = os.path.join(casa, "run")
        os.makedirs(corrida, mode=0o700, exist_ok=True)
        # The accessibility bus the session bus starts lives under this desktop's own folder.
        env["XDG_RUNTIME_DIR"] = corrida
        salida = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                                env=env, capture_output=True, text=True).stdout.split()
        self.sesion, self.pid = salida[0], int(salida[1])
        env["DBUS_SESSION_BUS_ADDRESS"] = self.sesion
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env = env
        self.bus = None

    def llama(self, *a):
        return subprocess.run(["gdbus", "call"] + list(a), env=self.env, capture_output=True, text=True).stdout.strip()

    def en(self, destino, ruta, metodo, *args):
        if self.bus is None:
            r = self.llama("--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress")
            self.bus = ast.literal_eval(r)[0]
        return self.llama("--address", self.bus, "--dest", destino, "--object-path", ruta, "--method", metodo, *args)

    def hijos(self, destino, ruta):
        # gdbus names the type of an array's first element only.
        return re.findall(r"\('([^']*)', (?:objectpath )?'([^']*)'\)", self.en(destino, ruta, "org.a11y.atspi.Accessible.GetChildren"))

    def nombre(self, destino, ruta):
        r = self.en(destino, ruta, "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible", "Name")
        m = re.match(r"^\(<'(.*)'>,\)$", r, re.S)
        return m.group(1) if m else ""

    def lee(self, titulo, patron):
        """The first text of the shown window `titulo` that matches `patron` (its match), or None."""
        for app, raiz in self.hijos("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"):
            for _, ventana in self.hijos(app, raiz):
                if not re.search(titulo, self.nombre(app, ventana)):
                    continue
                pendientes = [ventana]
                while pendientes:
                    nodo = pendientes.pop(0)
                    m = re.search(patron, self.nombre(app, nodo))
                    if m:
                        return m
                    hijos = self.hijos(app, nodo)
                    # A list's rows and cells are not where a label is.
                    if len(hijos) < 40:
                        pendientes += [h for _, h in hijos]
        return None

    def cierra(self):
        try:
            os.kill(self.pid, 15)
        except ProcessLookupError:
            pass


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
        self.numeros = {}  # the last number typed in each series (type, point of sale, letter)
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

    def tecla(self, *teclas):
        self.p.cmd("xdotool", "key", "--delay", "30", *teclas)

    def flujo(self, keys):
        """The keys as one stream, 40 ms apart, without waiting for the screen."""
        self.p.cmd("xdotool", "key", "--delay", "40", *keys)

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
        """Opens the list "CPTE" with a click, types the start of the type's entry, Enter. An entry is
        the type's name, blanks and its code: "Factura  " is not "Factura por Cuenta y Orden"."""
        antes = set(self.p.ventanas())
        self.p.cmd("xdotool", "mousemove", "--window", self.principal, "300", "70", "click", "1")
        espera(lambda: set(self.p.ventanas()) - antes, "la lista abierta")
        self.escribe(texto)
        self.tecla("Return")
        espera(lambda: re.search(r"\s" + titulo + r"( \*\*.*)?$", self.titulo()), "el tipo " + titulo)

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


R = "Return"


def supervisor(o):
    """The supervisor at "Requiere Autorización": reads the PIN it shows, works its code out with
    the installation's secret as docs/autorizaciones.md shows, and types his identifier (the demo's
    SUPERVISOR is 25) and the code's two groups, Enter on each."""
    m = espera(lambda: o.p.lector.lee(r"^Requiere Autorizaci", r"PIN: (\d{4})-(\d{4})"), "el PIN en pantalla")
    with open(os.path.join(o.casa, "autorizacion.key"), "rb") as f:
        d = hmac.new(f.read(), ("%s-%s" % m.groups()).encode(), hashlib.sha256).digest()
    grupos = ["%04d" % (int.from_bytes(d[i:i + 4], "big") % 10000) for i in (0, 4)]
    return teclas("@25", R, "@" + grupos[0], R, "@" + grupos[1], R)


def teclas(*partes):
    """The keys of a stream: a text between quotes is typed key by key ("@C0001")."""
    out = []
    for p in partes:
        out += list(p[1:]) if p.startswith("@") else [p]
    return out


# Each sale as a cashier types it without looking at the screen: one stream, the keys of every
# window it goes through included (the totals window, the card's plan, the messages that answer
# a refusal), whatever window is still on its way when they are typed. What each saves, by the
# rules: C0001 pays 21 % VAT and the 2,5 % perception on the net.
VENTAS = [
    ("la factura al contado de C0001", teclas(R, "@C0001", R, "@1001", R, "F2", R, R, "F2"), ("FC", "C0001", 1852.5)),
    # Exempt: no VAT; its account asks to confirm the cost centres (F2).
    ("la factura exenta de C0004 con centros de costo",
     teclas(R, "@C0004", R, "@1001", R, R, "@1003", R, "F2", R, R, "F2", "F2"), ("FC", "C0004", 3600)),
    # Two units: 2000 by card in 3 instalments (5 %: 100 of surcharge), the 1805 left in cash.
    ("la venta con tarjeta y efectivo",
     teclas(R, "@C0001", R, "@1001", R, "@2", R, "F2", "@04", R, "@3", R, "@2000", R, "@4509123412341234", R,
            "@77", R, "@A1", R, "F2", "@01", R, "@1805", R, "F2"), ("FC", "C0001", 3805)),
    # 100 of 1852,50: "Aviso al Operador" answered No, then the whole in cash.
    ("el pago corto respondido No y luego el pago entero",
     teclas(R, "@C0001", R, "@1001", R, "F2", R, "ctrl+a", "@100", R, "F2", R, "F2", R, R, "F2"), ("FC", "C0001", 1852.5)),
    # A letter in the quantity is not written: 15 of 900.
    ("la cantidad 1b5", teclas(R, "@C0001", R, "@1002", R, "@1b5", R, "F2", R, R, "F2"), ("FC", "C0001", 16672.5)),
    # Letters alone: their refusal takes the next Enter; the 2 typed after it is still in the open
    # cell when F2 comes, and F2 confirms it first: 2 of 900.
    ("las letras abc, su aviso y 2 con F2 en la celda abierta",
     teclas(R, "@C0001", R, "@1002", R, "@abc", R, R, "@2", "F2", R, R, "F2"), ("FC", "C0001", 2223)),
    # The card's plan cancelled takes its line away; the cash proposed again.
    ("la tarjeta cancelada con Esc y el pago en efectivo",
     teclas(R, "@C0001", R, "@1002", R, "F2", "@04", R, "Escape", R, R, "F2"), ("FC", "C0001", 1111.5)),
    # The unknown customer: the two notices of the registry's missing certificate, the
    # occasional customer's window cancelled, then C0001 in the same "Cuenta".
    ("el cliente desconocido C0999 y luego C0001",
     teclas(R, "@C0999", R, R, R, "Escape", "@C0001", R, "@1001", R, "F2", R, R, "F2"), ("FC", "C0001", 1852.5)),
    # The unknown article: its registration window asks decisions of its own (Esc, pressed once it
    # is seen; it takes no key typed before it showed); the rest typed at once: the refusal that
    # follows takes the first Enter, the line is left empty and the next code goes into it.
    ("el articulo desconocido 99999 y luego 1001",
     teclas(R, "@C0001", R, "@99999", R), ("FC", "C0001", 1852.5),
     (r"^Articulos$", "Escape", teclas(R, "@1001", R, "F2", R, R, "F2"))),
    # The README's barcode sale: the final consumer, prices with VAT: one yerba, a case of ten of
    # it, a package of ten sugar. The case takes the yerba below zero (the sales above leave five): the
    # supervisor's consent comes after the totals window, for the PIN it shows (no one can type it ahead).
    ("la factura por codigo de barras con la autorizacion del supervisor",
     teclas(R, "@C9999", R, "@7790001000017", R, R, "@1779000100001", R, R, "@7790002000021", R, R, "F2", R, R, "F2"),
     ("FC", "C9999", 30855), (r"^Requiere Autorizaci", supervisor, [])),
]

# An order asks "Recomendado Por"; neither it nor the quotation takes a payment. Both are kept in
# the customer's dollars: their amount is not compared.
PEDIDOS = [
    ("la nota de pedido de C0001", ("Nota de P", "NOTA DE PEDIDOS"), teclas(R, "@C0001", R, "@1001", R, "F2", "@JUAN", R, "F2"), ("NP", "C0001", None)),
    ("el presupuesto de C0001", ("Presu", "PRESUPUESTOS"), teclas(R, "@C0001", R, "@1001", R, "F2", "F2"), ("PR", "C0001", None)),
]


def comprueba(cond, que, fallas):
    if not cond:
        fallas.append(que)
        print("FALLA:", que, flush=True)
    else:
        print("ok:", que, flush=True)


def tecleada(o, que, keys, esperado, cuenta, visto=None):
    """Types one sale's stream at once and reads what it saved; `visto`, a window that takes no key
    typed before it showed (or one whose answer needs what it shows), the key pressed once it is
    seen (or what works the keys out from the screen) and the stream typed after it."""
    antes = o.ultimo()
    o.flujo(keys)
    try:
        if visto:
            o.ventana(visto[0])
            o.tecla(*(visto[1](o) if callable(visto[1]) else [visto[1]]))
            o.flujo(visto[2])
        espera(lambda: o.ultimo() != antes, "el comprobante grabado")
        # The voucher, not the cash receipt its payment leaves beside it.
        espera(lambda: o.db("select 1 from V_MV_CPTE where rowid > ? and rtrim(TC) <> 'CBCT'", antes), "el comprobante")
        espera(lambda: not any(re.search(r"^Totales - ", n) for n in o.p.ventanas().values()), "que cierre el total")
    except Falla as e:
        print("no grabado:", que, "|", e, "| ventanas:", o.otras(), flush=True)
        raise
    fila, tc, c, importe, clave = o.db("select rowid, rtrim(TC), CUENTA, IMPORTE, IDCOMPROBANTE from V_MV_CPTE "
                                       "where rowid > ? and rtrim(TC) <> 'CBCT' order by rowid", antes)[0]
    bien = (tc, c) == esperado[:2] and (esperado[2] is None or round(importe, 2) == esperado[2]) and numerada(o, fila, tc, clave)
    cuenta[0] += 1
    cuenta[1] += bien
    return bien, (tc, c, importe, clave)


def numerada(o, fila, tc, clave):
    """The voucher's number is its own in its series (no other voucher holds it) and follows the one
    typed before it in the same series."""
    punto, numero, letra = clave[:4], int(clave[4:12]), clave[12:]
    otros = o.db("select count(*) from V_MV_CPTE where rtrim(TC) = ? and IDCOMPROBANTE = ? and rowid <> ?", tc, clave, fila)[0][0]
    serie = (tc, punto, letra)
    anterior = o.numeros.get(serie)
    o.numeros[serie] = numero
    return otros == 0 and (anterior is None or numero == anterior + 1)


def recorrido(o):
    fallas = []
    cuenta = [0, 0]  # tried, saved as typed
    o.elige_tipo("Factura", "FACTURA")
    for que, keys, esperado, *visto in VENTAS:
        bien, fila = tecleada(o, que, keys, esperado, cuenta, *visto)
        comprueba(bien, "%s tecleada de corrido: %s, se esperaba %s" % (que, fila, esperado), fallas)
    for que, tipo, keys, esperado in PEDIDOS:
        o.elige_tipo(*tipo)
        bien, fila = tecleada(o, que, keys, esperado, cuenta)
        comprueba(bien, "%s tecleado de corrido: %s" % (que, fila), fallas)

    # The invoice of the order above, loaded from it by its key (F9, the orders of the load-from
    # toolbar): the picker opens in its name box (Enter, Enter to its search button, Tab into the
    # list, Home on its first row, the newest, Enter); its dollars converted to pesos (Enter: Sí).
    # The yerba is below zero since the barcode sale: the supervisor's consent again.
    # What it saves: the order's price in dollars at the day's rate, to the cent, C0001's 21 % VAT
    # and 2,5 % perception on that net.
    precio, cantidad = o.db("select IMPORTE_S_IVA, CANTIDAD from V_MV_CPTEINSUMOS where rtrim(TC) = 'NP' order by rowid desc")[0]
    tasa = o.db("select Moneda2 from TA_COTIZACION where FECHA_HORA <= ? order by FECHA_HORA desc, ID desc",
                time.strftime("%Y-%m-%d %H:%M:%S"))[0][0]
    centavos = lambda x: Decimal(str(x)).quantize(Decimal("0.01"), ROUND_HALF_UP)
    neto = centavos(Decimal(str(precio)) * Decimal(str(tasa))) * Decimal(str(cantidad))
    total = float(neto + centavos(neto * Decimal("0.21")) + centavos(neto * Decimal("0.025")))
    o.elige_tipo("Factura  ", "FACTURA")
    que = "la factura de la nota de pedido cargada desde su boton"
    bien, fila = tecleada(o, que, teclas(R, "@C0001", R, "F9", R, R, "Tab", "Home", R, R, "F2", R, R, "F2"),
                          ("FC", "C0001", total), cuenta, (r"^Requiere Autorizaci", supervisor, []))
    comprueba(bien, "%s tecleada de corrido: %s, se esperaba %s" % (que, fila, total), fallas)

    # The credit note three times in a row, each typed at once. Chosen from the list, its password
    # comes as the list closes (the stream starts with it); after a save it comes at the Enter of
    # "CPTE", and the cursor goes on to "Cuenta".
    abierta = set(o.p.ventanas())
    o.p.cmd("xdotool", "mousemove", "--window", o.principal, "300", "70", "click", "1")
    espera(lambda: set(o.p.ventanas()) - abierta, "la lista abierta")
    o.flujo(teclas("@Nota de Cr", R, "@demo", R))
    espera(lambda: re.search(r"\sNOTA DE CRÉDITO$", o.titulo()), "el tipo NOTA DE CRÉDITO")
    for vez in range(3):
        clave = teclas("@demo", R) if vez > 0 else []
        inicio = [R] + clave if vez > 0 else [R]
        bien, fila = tecleada(o, "la nota de crédito %d" % (vez + 1), inicio + teclas("@C0001", R, "@1001", R, "F2", R, R, "F2"),
                              ("NC", "C0001", 1852.5), cuenta)
        comprueba(bien, "la nota de crédito %d a C0001: %s" % (vez + 1, fila), fallas)
    print("comprobantes grabados como se teclearon: %d de %d" % (cuenta[1], cuenta[0]), flush=True)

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
    for herramienta in ("Xvfb", "xdotool", "dbus-daemon", "gdbus") + (("openbox",) if gestor == "openbox" else ()):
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
