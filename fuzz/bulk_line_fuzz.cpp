// A text-file quantity (InsercionMasiva::LeeCantidadArchivo) on an es-AR workstation: any text is
// a number or not, never both a number and refused; digits with one point that cannot stand for
// thousands (not followed by exactly three digits) read as the decimal point, never ten or a
// thousand times larger; and the quantity the grid writes reads back as its value.
#include "FuzzSupport.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "voucher/bulk/InsercionMasiva.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace {

bool iguales(double a, double b) { return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  using C = voucher::InsercionMasiva;
  const fuzz::Parts p(data, size);
  const QString t = p.text(0);
  const C::CantidadArchivo r = C::LeeCantidadArchivo(t);
  FUZZ_CHECK(!(r.numero && r.rechazada), QStringLiteral("a number and refused: ") + fuzz::shown(t));

  static const QRegularExpression puntoDecimal(QStringLiteral("^[0-9]{0,12}\\.([0-9]{0,2}|[0-9]{4,12})$"));
  const QString limpio = t.trimmed();
  if (puntoDecimal.match(limpio).hasMatch() && limpio != QLatin1String(".")) {
    const double esperado = QLocale::c().toDouble(limpio.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + limpio : limpio + QLatin1Char('0'));
    FUZZ_CHECK(r.numero && iguales(r.valor, esperado),
               QStringLiteral("the point was not the decimal one: ") + fuzz::shown(t) + QStringLiteral(" -> ") + QString::number(r.valor));
  }

  // The grid's own writing of a quantity reads back as that quantity.
  if (p.count() > 1 && p.bytes(1).size() >= 8) {
    double v = 0;
    std::memcpy(&v, p.bytes(1).constData(), sizeof v);
    if (!std::isfinite(v) || std::fabs(v) > 1e12) return 0;
    v = std::round(v * 10000) / 10000;
    const QString escrito = rt::CStr(rt::Value(v));
    const C::CantidadArchivo w = C::LeeCantidadArchivo(escrito);
    FUZZ_CHECK(w.numero && iguales(w.valor, v), QStringLiteral("the written quantity reads otherwise: ") + escrito +
                                                   QStringLiteral(" -> ") + QString::number(w.valor, 'g', 17));
  }
  return 0;
}
