#!/usr/bin/env bash
# The demo launcher's per-folder lock is freed when it ends, however it ends, and nothing it
# started keeps running: each case starts the launcher, ends it, and starts it again on the same
# folder, which must get to the program (not to "Ya hay una demostración abierta"). A notice
# window is up in each (the usual mail port taken): a window the operator has not closed yet,
# as the stand-in xmessage here stays until it is ended.
# While one runs, a second start is refused, and ending the refused one leaves the first's
# station files alone.
# Run as: lanzador_demo_candado.sh <source dir> <fiscal_sim> <ws-sim> <scale_sim>
set -euo pipefail
# Each launcher in a job of its own, so that it takes SIGINT as from its terminal.
set -m
raiz="$1"
casa="$(mktemp -d)"
ocupa=""
lanzadores=()
fin() {
  local p
  for p in $ocupa "${lanzadores[@]}"; do kill "$p" 2>/dev/null || true; done
  # What a faulty launcher left running.
  for p in /proc/[0-9]*; do
    [[ "$(tr "\0" " " 2>/dev/null <"$p/cmdline")" != *"$casa/"* ]] || kill "${p#/proc/}" 2>/dev/null || true
  done
  rm -rf "$casa"
}
trap fin EXIT
falla() { echo "$1"; [ -z "${2:-}" ] || cat "$2"; exit 1; }
mkdir -p "$casa/bin" "$casa/tmp" "$casa/sistema"
unset DISPLAY
export VENTAS_HOME="$casa" VENTAS_TMP="$casa/tmp" QT_QPA_PLATFORM=offscreen TMPDIR="$casa/sistema"
export PATH="$casa/bin:$PATH"
export VENTAS_DEMO_FISCAL_SIM="$2" VENTAS_DEMO_WS_SIM="$3" VENTAS_DEMO_SCALE_SIM="$4"
export VENTAS_DEMO_SMTP_SINK="$raiz/tests/support/smtp_sink/smtp_sink.py"
export VENTAS_DEMO_FTP_SERVER="$raiz/tests/support/ftp_server/ftp_server.py"
export VENTAS_DEMO_PROGRAMA="$casa/bin/programa"

# The program's stand-in: says it started, then runs until "cierra" is there or it is ended.
cat >"$casa/bin/programa" <<'EOF'
#!/usr/bin/python3
import os, sys, time
casa = os.environ["VENTAS_HOME"]
if sys.argv[1] == "--set-config":
    sys.stdin.read()
    sys.exit(0)
with open(os.path.join(casa, "arranques.txt"), "a") as f:
    f.write("%d\n" % os.getpid())
while not os.path.exists(os.path.join(casa, "cierra")):
    time.sleep(0.05)
EOF
# A message window the operator leaves open.
cat >"$casa/bin/xmessage" <<'EOF'
#!/usr/bin/python3
import os, sys, time
with open(os.path.join(os.environ["VENTAS_HOME"], "avisos.txt"), "a") as f:
    f.write(" ".join(sys.argv[1:]).replace("\n", " ") + "\n")
time.sleep(600)
EOF
chmod +x "$casa/bin/programa" "$casa/bin/xmessage"
# The demo database as far as the launcher reads it (its ports are told to it).
/usr/bin/python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.execute("CREATE TABLE TA_CONFIGURACION (Clave TEXT, Valor TEXT)")
c.executemany("INSERT INTO TA_CONFIGURACION VALUES (?, ?)", [("email_puerto", "2525"), ("WSAA_URL", "https://127.0.0.1:18443/wsaa")])
c.commit()' "$casa/ventas-demo.db"

/usr/bin/python3 "$raiz/tests/app/ocupa_puertos.py" 2525 >"$casa/ocupa.txt" &
ocupa=$!
until grep -q listo "$casa/ocupa.txt"; do kill -0 "$ocupa" || falla "no se pudo ocupar el puerto"; sleep 0.05; done

arranques() { [ -f "$casa/arranques.txt" ] && wc -l <"$casa/arranques.txt" || echo 0; }
# Starts the launcher and waits until its program runs (or it refuses: "rechazado").
lanza() {
  local antes
  antes="$(arranques)"
  "$raiz/tools/ventas-demo" 2>"$casa/error.txt" &
  lanzador=$!
  lanzadores+=("$lanzador")
  until [ "$(arranques)" -gt "$antes" ]; do
    if grep -q "Ya hay una demostración abierta" "$casa/error.txt"; then resultado=rechazado; return; fi
    kill -0 "$lanzador" 2>/dev/null || falla "el lanzador terminó sin arrancar el programa:" "$casa/error.txt"
    sleep 0.05
  done
  resultado=arranco
  # The notice of the taken port is up before the program starts.
  grep -q "puerto .* (el 2525 está ocupado)" "$casa/avisos.txt" || falla "no se avisó el puerto ocupado:" "$casa/error.txt"
}
# The launcher ends within a minute of being told (it ends its peers and its windows first).
terminado() {
  local n
  for n in $(seq 1200); do
    kill -0 "$lanzador" 2>/dev/null || { wait "$lanzador" 2>/dev/null || true; return; }
    sleep 0.05
  done
  falla "$1: el lanzador no terminó"
}
# Nothing the launcher started is left: no process names the folder.
nadaQueda() {
  local p linea quedan=""
  for p in /proc/[0-9]*; do
    [ "${p#/proc/}" = "$$" ] && continue
    linea="$(tr "\0" " " 2>/dev/null <"$p/cmdline")" || continue
    [[ "$linea" != *"$casa/"* ]] || quedan+="$linea"$'\n'
  done
  [ -z "$quedan" ] || falla "$1: siguen corriendo:"$'\n'"$quedan"
  flock -n "$casa/ventas-demo.lock" true || falla "$1: el candado de la carpeta quedó tomado"
}

# A second start while one runs is refused; ending the refused one (its window still open)
# leaves the running one's ports in place.
lanza
[ "$resultado" = arranco ] || falla "el primer arranque fue rechazado:" "$casa/error.txt"
primero=$lanzador
puertos="$(cat "$casa/Puertos.ini")"
lanza
[ "$resultado" = rechazado ] || falla "un segundo lanzador arrancó sobre la misma carpeta"
kill -TERM "$lanzador"
terminado "el lanzador rechazado"
[ "$(cat "$casa/Puertos.ini")" = "$puertos" ] || falla "el lanzador rechazado cambió los puertos del que corre"
lanzador=$primero

# Each way the launcher ends, then a start again on the same folder.
for fin in TERM INT HUP cierre; do
  rm -f "$casa/cierra"
  if [ "$fin" = cierre ]; then touch "$casa/cierra"; else kill -"$fin" "$lanzador"; fi
  terminado "terminado por $fin"
  nadaQueda "terminado por $fin"
  [ ! -e "$casa/Puertos.ini" ] || falla "terminado por $fin: quedó el Puertos.ini de la demostración"
  rm -f "$casa/cierra"
  lanza
  [ "$resultado" = arranco ] || falla "después de terminar por $fin, el siguiente arranque fue rechazado"
done
touch "$casa/cierra"
terminado "el último"
nadaQueda "el último"
echo "el candado de la carpeta se libera y nada queda corriendo, termine como termine el lanzador"
