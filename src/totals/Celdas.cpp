#include "totals/Celdas.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace totals::celda {

namespace {
bool blanco(const QString& t) {
  for (QChar c : t)
    if (c != u' ' && c != u'\t') return false;
  return true;
}
// The plain cells the lines hold ("2", "100", "-3", "12,5"): an optional minus, up to 14
// digits, at most one regional decimal separator with up to 4 decimals, nothing else. Read here
// without the general parser, as a re-total reads every cell of every line; anything else
// (blanks, grouping, exponents, signs after) goes through CCur / CDbl.
struct Sencillo {
  int64_t entero = 0;  // every digit, the decimals included
  int decimales = 0;
  bool negativo = false;
};

bool sencillo(const QString& t, Sencillo& s) {
  const qsizetype n = t.size();
  if (n == 0 || n > 16) return false;  // empty: blank
  const QChar sep = rt::regional().decimalSeparator;
  qsizetype i = 0;
  if (t[0] == u'-') {
    s.negativo = true;
    i = 1;
  }
  int digitos = 0;
  bool enDecimales = false;
  for (; i < n; ++i) {
    const QChar c = t[i];
    if (c >= u'0' && c <= u'9') {
      s.entero = s.entero * 10 + (c.unicode() - u'0');
      ++digitos;
      if (enDecimales) ++s.decimales;
    } else if (c == sep && !enDecimales) {
      enDecimales = true;
    } else {
      return false;
    }
  }
  // A digit on each side of the separator, as the general parser asks at least one digit.
  return digitos > 0 && digitos <= 14 && s.decimales <= 4 && !(enDecimales && s.decimales == 0);
}

constexpr int64_t kPotencias[] = {1, 10, 100, 1000, 10000};

}  // namespace

bool simple(const QString& texto) {
  Sencillo s;
  return sencillo(texto, s);
}

rt::Money importe(const QString& texto) {
  Sencillo s;
  if (sencillo(texto, s)) {
    const int64_t raw = s.entero * kPotencias[4 - s.decimales];
    return rt::Money::fromRaw(s.negativo ? -raw : raw);
  }
  if (blanco(texto)) return {};
  return rt::CCur(rt::Value(texto));
}

double numero(const QString& texto) {
  Sencillo s;
  if (sencillo(texto, s)) {
    if (s.entero == 0) return 0;
    // Both exact in a double, so the quotient is the nearest double to the decimal, as the
    // general parser gives it.
    const double v = static_cast<double>(s.entero) / static_cast<double>(kPotencias[s.decimales]);
    return s.negativo ? -v : v;
  }
  if (blanco(texto)) return 0;
  return rt::CDbl(rt::Value(texto));
}

QString textoImporte(rt::Money importe) { return rt::CStr(rt::Value(importe)); }

QString textoDoble(double valor) { return rt::CStr(rt::Value(valor)); }

QString textoSimple(float valor) {
  // A whole rate (the usual 21 or 10) has fewer than 8 digits: its text is its digits.
  if (std::fabs(valor) < 1e7f && valor == std::trunc(valor)) return QString::number(static_cast<qint64>(valor));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(valor));
  return textoDoble(std::strtod(buf, nullptr));
}

}  // namespace totals::celda
