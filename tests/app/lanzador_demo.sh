#!/usr/bin/env bash
# The demo launcher, as the README's first command and the menu entry run it, on a fresh program
# folder: every peer starts, every setting it writes is taken, and the program opens the demo
# database and ends when its window is closed.
# Run as: lanzador_demo.sh <source dir> <program> <fiscal_sim> <ws-sim> <scale_sim>
set -euo pipefail
raiz="$1"
casa="$(mktemp -d)"
trap 'rm -rf "$casa"' EXIT
mkdir -p "$casa/tmp"
echo cerrar >"$casa/guion.txt"
export VENTAS_HOME="$casa" VENTAS_TMP="$casa/tmp" QT_QPA_PLATFORM=offscreen
export VENTAS_DIALOG_SCRIPT="$casa/guion.txt" VENTAS_DIALOG_LOG="$casa/registro.txt"
export VENTAS_DEMO_PROGRAMA="$2" VENTAS_DEMO_FISCAL_SIM="$3" VENTAS_DEMO_WS_SIM="$4" VENTAS_DEMO_SCALE_SIM="$5"
export VENTAS_DEMO_SMTP_SINK="$raiz/tests/support/smtp_sink/smtp_sink.py"
export VENTAS_DEMO_FTP_SERVER="$raiz/tests/support/ftp_server/ftp_server.py"
if ! timeout 180 "$raiz/tools/ventas-demo" 2>"$casa/error.txt"; then
  echo "el lanzador terminó con error:"; cat "$casa/error.txt"; exit 1
fi
[ -f "$casa/ventas-demo.db" ] || { echo "no se creó la base de demostración"; exit 1; }
grep -q "UsuarioLogeado=DEMO" "$casa/registro.txt" || { echo "el programa no arrancó en la demo:"; cat "$casa/registro.txt"; exit 1; }
if grep -q "^inesperado" "$casa/registro.txt"; then
  echo "una ventana inesperada:"; grep "^inesperado" "$casa/registro.txt"; exit 1
fi
echo "el lanzador arrancó la demo"
