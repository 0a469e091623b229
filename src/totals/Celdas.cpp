#include "totals/Celdas.h"

#include "platform/runtime/Conversions.h"

#include <cstdio>
#include <cstdlib>

namespace totals::celda {

namespace {
bool blanco(const QString& t) {
  for (QChar c : t)
    if (c != u' ' && c != u'\t') return false;
  return true;
}
}  // namespace

rt::Money importe(const QString& texto) {
  if (blanco(texto)) return {};
  return rt::CCur(rt::Value(texto));
}

double numero(const QString& texto) {
  if (blanco(texto)) return 0;
  return rt::CDbl(rt::Value(texto));
}

QString textoImporte(rt::Money importe) { return rt::CStr(rt::Value(importe)); }

QString textoDoble(double valor) { return rt::CStr(rt::Value(valor)); }

QString textoSimple(float valor) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(valor));
  return textoDoble(std::strtod(buf, nullptr));
}

}  // namespace totals::celda
