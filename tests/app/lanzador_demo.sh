#!/usr/bin/env bash
# The demo launcher, as the README's first command and the menu entry run it, on a fresh program
# folder: every peer starts, every setting it writes is taken, and the program opens the demo
# database and ends when its window is closed. Then, on the same folder:
# - "ventas --demo" alone opens without a box (the station's ports are put back when the launcher
#   ends), and nothing is left in the system's temporary folder;
# - a second start keeps the certificates the first made;
# - with the usual ports taken, the peers take free ones, the settings point at them and the
#   operator is told which; station files of the operator's own come back as they were;
# - station files left by a launcher that was killed are put back at the next start.
# Run as: lanzador_demo.sh <source dir> <program> <fiscal_sim> <ws-sim> <scale_sim>
set -euo pipefail
raiz="$1"
programa="$2"
casa="$(mktemp -d)"
ocupa=""
fin() {
  [ -z "$ocupa" ] || kill "$ocupa" 2>/dev/null || true
  rm -rf "$casa"
}
trap fin EXIT
mkdir -p "$casa/tmp" "$casa/sistema" "$casa/sesion"
chmod 700 "$casa/sesion"
# A desktop session's own folder (Qt's fallback for it is in the temporary folder).
export XDG_RUNTIME_DIR="$casa/sesion"
echo cerrar >"$casa/guion.txt"
export VENTAS_HOME="$casa" VENTAS_TMP="$casa/tmp" QT_QPA_PLATFORM=offscreen TMPDIR="$casa/sistema"
export VENTAS_DIALOG_SCRIPT="$casa/guion.txt" VENTAS_DIALOG_LOG="$casa/registro.txt"
export VENTAS_DEMO_PROGRAMA="$programa" VENTAS_DEMO_FISCAL_SIM="$3" VENTAS_DEMO_WS_SIM="$4" VENTAS_DEMO_SCALE_SIM="$5"
export VENTAS_DEMO_SMTP_SINK="$raiz/tests/support/smtp_sink/smtp_sink.py"
export VENTAS_DEMO_FTP_SERVER="$raiz/tests/support/ftp_server/ftp_server.py"
estacion=(Puertos.ini Printers.Fis Comanderas.cfg Balanza.ini)
falla() { echo "$1"; [ -z "${2:-}" ] || cat "$2"; exit 1; }

# The station files' state: each one's checksum, or that it is not there.
estado() {
  local f
  for f in "${estacion[@]}"; do
    if [ -e "$casa/$f" ]; then echo "$f $(sha256sum <"$casa/$f")"; else echo "$f no está"; fi
  done
}
# Every start leaves the station files as it found them (or as a killed one had found them).
lanza() {
  rm -f "$casa/registro.txt"
  local antes
  antes="${1:-$(estado)}"
  timeout 180 "$raiz/tools/ventas-demo" 2>"$casa/error.txt" || falla "el lanzador terminó con error:" "$casa/error.txt"
  [ "$(estado)" = "$antes" ] || { echo "los archivos de la estación no volvieron a estar como antes:"; diff <(echo "$antes") <(estado); exit 1; }
}
sinVentanasInesperadas() {
  grep -q "UsuarioLogeado=DEMO" "$casa/registro.txt" || falla "$1: el programa no arrancó en la demo:" "$casa/registro.txt"
  if grep -q "^inesperado" "$casa/registro.txt"; then
    echo "$1: una ventana inesperada:"; grep "^inesperado" "$casa/registro.txt"; exit 1
  fi
}

# The first start, on the fresh folder.
lanza
[ -f "$casa/ventas-demo.db" ] || falla "no se creó la base de demostración"
sinVentanasInesperadas "el lanzador"
[ -z "$(ls -A "$casa/sistema")" ] || falla "quedó en la carpeta temporal del sistema: $(ls -A "$casa/sistema")"

# The program alone, after it.
rm -f "$casa/registro.txt"
timeout 120 "$programa" --demo 2>"$casa/error.txt" || falla "ventas --demo terminó con error:" "$casa/error.txt"
sinVentanasInesperadas "ventas --demo solo"

# The certificates are kept from one start to the next.
certificados=("$casa/correo/sink-cert.pem" "$casa/ftp_certs/ftp-cert.pem")
sha256sum "${certificados[@]}" >"$casa/certificados.sum" || falla "el lanzador no dejó sus certificados"
lanza
sinVentanasInesperadas "el segundo arranque"
sha256sum -c --quiet "$casa/certificados.sum" || falla "el segundo arranque hizo certificados nuevos"

# The usual ports taken, and station files of the operator's own. The program's stand-in checks,
# while the demo runs, that the settings name servers that answer and that the operator's port
# stays beside the simulators'.
printf '[Puertos]\r\nCOM4=/dev/ttyUSB0\r\n' >"$casa/Puertos.ini"
printf '[PROPIEDADES]\r\nCommPort=4\r\nUSABALANZA=NO\r\n' >"$casa/Balanza.ini"
cp "$casa/Puertos.ini" "$casa/Puertos.ini.antes"
cp "$casa/Balanza.ini" "$casa/Balanza.ini.antes"
/usr/bin/python3 "$raiz/tests/app/ocupa_puertos.py" 2525 2121 18443 >"$casa/ocupa.txt" &
ocupa=$!
until grep -q listo "$casa/ocupa.txt"; do kill -0 "$ocupa" || falla "no se pudieron ocupar los puertos"; sleep 0.05; done
cat >"$casa/programa.sh" <<'EOF'
#!/usr/bin/env bash
[ "$1" = --set-config ] && { cat >/dev/null; exit 0; }
exec /usr/bin/python3 - "$VENTAS_HOME" >"$VENTAS_HOME/visto.txt" 2>&1 <<'PY'
import os, re, socket, sqlite3, sys, time
casa = sys.argv[1]
ini = open(os.path.join(casa, "KQ000pr.INI"), encoding="cp1252").read()
ftp = int(re.search(r"(?im)^DocPuertoFtp=(\d+)", ini).group(1))
c = sqlite3.connect(os.path.join(casa, "ventas-demo.db"))
c.create_collation("SRVCI", lambda a, b: (a.upper() > b.upper()) - (a.upper() < b.upper()))
valor = lambda k: c.execute("SELECT Valor FROM TA_CONFIGURACION WHERE Clave = ?", (k,)).fetchone()[0]
correo = int(valor("email_puerto"))
ws = {int(re.search(r"127\.0\.0\.1:(\d+)", valor(k)).group(1)) for k in ("WSAA_URL", "WSFE_URL", "HostPadronAFIP")}
print("puertos", correo, ftp, *sorted(ws))
for nombre, p in (("correo", correo), ("ftp", ftp), ("ws", min(ws))):
    for _ in range(600):
        try:
            socket.create_connection(("127.0.0.1", p), timeout=1).close()
            print("responde", nombre)
            break
        except OSError:
            time.sleep(0.1)
puertos = open(os.path.join(casa, "Puertos.ini")).read()
print("COM4" if "COM4=/dev/ttyUSB0" in puertos else "sin COM4", "COM1" if re.search(r"COM1=/dev/", puertos) else "sin COM1")
PY
EOF
chmod +x "$casa/programa.sh"
VENTAS_DEMO_PROGRAMA="$casa/programa.sh" lanza
kill "$ocupa"
ocupa=""
visto="$(cat "$casa/visto.txt")"
read -r _ correo ftp ws otro <<<"$(grep '^puertos' <<<"$visto")"
[ -z "${otro:-}" ] || falla "los servicios web quedaron en dos puertos:" "$casa/visto.txt"
for p in "$correo" "$ftp" "$ws"; do
  case "$p" in 2525 | 2121 | 18443 | "") falla "un puerto ocupado quedó en la configuración:" "$casa/visto.txt" ;; esac
done
for n in correo ftp ws; do grep -q "^responde $n$" <<<"$visto" || falla "el servidor $n no respondió en su puerto:" "$casa/visto.txt"; done
grep -q "^COM4 COM1$" <<<"$visto" || falla "Puertos.ini durante la demo:" "$casa/visto.txt"
for p in "$correo" "$ftp" "$ws"; do grep -q "puerto $p " "$casa/error.txt" || falla "no se dijo el puerto $p:" "$casa/error.txt"; done
cmp "$casa/Puertos.ini" "$casa/Puertos.ini.antes" || falla "Puertos.ini no volvió a ser el del operador:" "$casa/Puertos.ini"
cmp "$casa/Balanza.ini" "$casa/Balanza.ini.antes" || falla "Balanza.ini no volvió a ser el del operador:" "$casa/Balanza.ini"

# A launcher killed while the demo ran left its station files: the next start puts them back.
rm -f "$casa/Printers.Fis"
antes="$(estado)"
mkdir -p "$casa/.ventas-demo-estacion"
mv "$casa/Puertos.ini" "$casa/.ventas-demo-estacion/Puertos.ini"
: >"$casa/.ventas-demo-estacion/Printers.Fis.ausente"
printf '[Puertos]\r\nCOM1=/dev/pts/999\r\n' >"$casa/Puertos.ini"
echo basura >"$casa/Printers.Fis"
VENTAS_DEMO_PROGRAMA="$casa/programa.sh" lanza "$antes"
[ -z "$(ls -A "$casa/sistema")" ] || falla "quedó en la carpeta temporal del sistema: $(ls -A "$casa/sistema")"
echo "el lanzador arrancó la demo y dejó la estación como estaba"
