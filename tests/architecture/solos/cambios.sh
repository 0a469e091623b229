#!/usr/bin/env bash
# scripts/alone-changes and cmake/compile-alone on a small repository made here: the list holds
# what a change reaches through the includes and nothing else, every file is checked when the
# change cannot be known, and the launcher compiles only what the list holds.
set -u
raiz=$(cd "$(dirname "$0")/../../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() { echo "FALLA: $*"; fallos=$((fallos + 1)); }

cd "$tmp"
git init -q -b main repo && cd repo
git config user.email prueba@example.com && git config user.name prueba
mkdir -p src/x cmake scripts
cp "$raiz/scripts/alone-changes" scripts/
printf '#pragma once\n#include <vector>\n' >src/x/a.h
printf '#pragma once\n#include "x/a.h"\n' >src/x/b.h
printf '#include "x/b.h"\nint c;\n' >src/x/c.cpp
printf '#pragma once\n' >src/x/d.h
printf '#include "d.h"\nint d;\n' >src/x/d.cpp
printf '#define CABECERA "x/d.h"\n#include CABECERA\n' >src/x/m.cpp
printf '#include "generado.h"\n' >src/x/g.cpp
# A project of its own, so that a change to the build is judged by the compile commands it gives.
cat >CMakeLists.txt <<'FIN'
cmake_minimum_required(VERSION 3.25)
project(p CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_library(x_alone OBJECT src/x/c.cpp src/x/d.cpp)
target_include_directories(x_alone PRIVATE src)
FIN
cat >CMakePresets.json <<'FIN'
{"version": 6, "configurePresets": [
  {"name": "default", "generator": "Unix Makefiles", "binaryDir": "${sourceDir}/build/default"},
  {"name": "ci", "inherits": "default", "binaryDir": "${sourceDir}/build/ci"}]}
FIN
echo build/ >.gitignore
mkdir -p .ci && echo 'echo corre' >.ci/run
git add -A && git commit -qm base

lista=$tmp/lista
# `casos` rows: what the change does; the files the list must hold (space-separated) or "todo"
# when every file is to be checked (exit 1, no list).
corre() {
  rm -f "$lista"
  if VENTAS_ALONE_BASE=main scripts/alone-changes "$lista" 2>"$tmp/err"; then
    sed "s|^$PWD/||" "$lista" | sort | tr '\n' ' ' | sed 's/ $//'
  else
    [ -e "$lista" ] && echo "lista escrita" || echo todo
  fi
}
espera() {
  local caso=$1 quiere=$2 hay
  hay=$(corre)
  [ "$hay" = "$quiere" ] || falla "$caso: se esperaba [$quiere], salió [$hay] ($(cat "$tmp/err"))"
}

espera "la base misma" todo
git checkout -q -b cambio
echo '// otra' >>src/x/a.h && git commit -qam a
espera "una cabecera cambiada: quienes la incluyen, directa o indirectamente" \
  "src/x/a.h src/x/b.h src/x/c.cpp src/x/g.cpp src/x/m.cpp"
echo '// sin confirmar' >>src/x/d.h
espera "lo que no se confirmó también cuenta" \
  "src/x/a.h src/x/b.h src/x/c.cpp src/x/d.cpp src/x/d.h src/x/g.cpp src/x/m.cpp"
git checkout -q src/x/d.h
git rm -q src/x/a.h && git commit -qm sin-a
espera "una cabecera quitada nombra a quienes la incluían" "src/x/b.h src/x/c.cpp src/x/g.cpp src/x/m.cpp"
git checkout -q main && git checkout -q -b construccion
echo '# otra' >>CMakeLists.txt && git commit -qam cmake
espera "la construcción cambia sin cambiar un comando: solo lo que siempre va" "src/x/g.cpp src/x/m.cpp"
echo 'set_source_files_properties(src/x/d.cpp PROPERTIES COMPILE_DEFINITIONS UNO=1)' >>CMakeLists.txt
git commit -qam definicion
espera "un comando cambiado: ese archivo" "src/x/d.cpp src/x/g.cpp src/x/m.cpp"
echo 'add_library(y_alone OBJECT src/x/c.cpp)' >>CMakeLists.txt && git commit -qam nuevo
espera "un archivo que la base no compilaba solo" "src/x/c.cpp src/x/d.cpp src/x/g.cpp src/x/m.cpp"
echo 'cosa(' >>CMakeLists.txt && git commit -qam roto
espera "una configuración que falla" todo
for fila in "scripts/setup|todo" ".ci/run|todo" ".ci/last-passed|src/x/g.cpp src/x/m.cpp"; do
  IFS='|' read -r ruta quiere <<<"$fila"
  git checkout -q main && git checkout -q -B suelto
  mkdir -p "$(dirname "$ruta")" && echo '# otro' >>"$ruta" && git add -A && git commit -qm "$ruta"
  espera "cambia $ruta" "$quiere"
done

# CI's run of main itself: its base is the newest passed commit it descends from.
git checkout -q main
echo '// otra' >>src/x/d.h && git commit -qam d
espera "main sin commit pasado" todo
pasado=$(git rev-parse HEAD~1)
printf '# pasados\n%s\n%s\n' 0123456789012345678901234567890123456789 "$pasado" >.ci/last-passed
git add .ci/last-passed && git commit -qm pasado
corre_main() {
  rm -f "$lista"
  scripts/alone-changes "$lista" 2>"$tmp/err" && sed "s|^$PWD/||" "$lista" | sort | tr '\n' ' ' | sed 's/ $//'
}
hay=$(corre_main)
[ "$hay" = "src/x/d.cpp src/x/d.h src/x/g.cpp src/x/m.cpp" ] ||
  falla "main con commit pasado: salió [$hay] ($(cat "$tmp/err"))"
git checkout -q --orphan otra && git commit -qm otra
hay=$(corre_main)
[ -z "$hay" ] || falla "un pasado que no es ancestro dio una lista [$hay]"
git checkout -q -f cambio
VENTAS_ALONE_BASE=no-existe scripts/alone-changes "$lista" 2>/dev/null && falla "una base que no existe dio una lista"

# The launcher: a stand-in compiler that notes what it was asked to compile.
cat >"$tmp/compilador" <<'FIN'
#!/bin/sh
for a in "$@"; do case $a in *.cpp) echo "$a" >>"$NOTAS" ;; esac; done
FIN
chmod +x "$tmp/compilador"
export NOTAS=$tmp/notas
mkdir -p "$tmp/build/alone/x"
printf '#include "%s"\n' "$PWD/src/x/d.h" >"$tmp/build/alone/x/src_x_d_h.cpp"
printf '%s\n' "$PWD/src/x/c.cpp" "$PWD/src/x/d.h" >"$lista"
lanza() { (cd "$tmp/build" && VENTAS_ALONE_FILES=$1 "$raiz/cmake/compile-alone" "$tmp/compilador" c++ -o "$2.o" -c "$3"); }
for fila in "c.cpp|$PWD/src/x/c.cpp|$lista|si" "d.cpp|$PWD/src/x/d.cpp|$lista|no" \
            "la cabecera de d.h|$tmp/build/alone/x/src_x_d_h.cpp|$lista|si" "sin lista|$PWD/src/x/d.cpp||si"; do
  IFS='|' read -r nombre archivo archivos compila <<<"$fila"
  rm -f "$NOTAS" "$tmp/build/obj.o"
  echo viejo >"$tmp/build/obj.o"
  lanza "$archivos" obj "$archivo" || falla "$nombre: el lanzador terminó con error"
  if [ "$compila" = si ]; then
    grep -qxF "$archivo" "$NOTAS" 2>/dev/null || falla "$nombre: no se compiló"
    [ -e "$tmp/build/obj.o" ] && [ ! -s "$tmp/build/obj.o" ] || falla "$nombre: no dejó un objeto vacío"
  else
    [ -e "$NOTAS" ] && falla "$nombre: se compiló sin estar en la lista"
    [ -e "$tmp/build/obj.o" ] && falla "$nombre: dejó un objeto, y una construcción sin lista no lo miraría"
  fi
done

[ "$fallos" -eq 0 ] && echo "alone-changes y compile-alone: bien"
exit $((fallos > 0))
