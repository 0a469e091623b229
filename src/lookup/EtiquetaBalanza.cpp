#include "lookup/EtiquetaBalanza.h"

#include "common/Codigos.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

namespace lookup {

namespace {

bool soloDigitos(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar ch : t)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  return true;
}

using common::es;

// The fields of one label, read from the code as it stood before it is cut.
class Campos {
 public:
  Campos(const QString& codigo, int32_t divisor) : c_(codigo), divisor_(divisor) {}

  // (p, n): n characters from position p (from 1).
  QString texto(int p, int n) const { return rt::Mid(c_, p, n); }
  // V(p, n): the field read as an amount, then as a double.
  double valor(int p, int n) const { return helper::utiles().TextoACurrency(texto(p, n)).toDouble(); }
  // A T or Q field: divided by 10 ^ DECIMALESEAN, which must name a divisor.
  double porDecimales(int p, int n) const {
    if (divisor_ == 0) throw rt::RuntimeError(rt::kErrDivisionByZero, QStringLiteral("División por cero"));
    return valor(p, n) / divisor_;
  }
  // A P field: thousandths, whatever DECIMALESEAN says.
  double peso(int p, int n) const { return valor(p, n) / 1000; }

 private:
  QString c_;
  int32_t divisor_;
};

}  // namespace

int32_t DivisorEtiqueta(const QString& DecimalesEan) {
  const QString d = DecimalesEan.trimmed();
  if (d.isEmpty()) return 1;
  // Asked at every article lookup: the digit is read as it stands, no number written to compare.
  static const int32_t kDivisores[] = {1, 10, 100, 1000, 10000};
  if (d.size() != 1 || d[0] < QLatin1Char('0') || d[0] > QLatin1Char('4')) return 0;
  return kDivisores[d[0].unicode() - u'0'];
}

bool EsEtiquetaBalanza(const QString& CodArticulo) {
  const QString t = CodArticulo.trimmed();
  const int L = CodArticulo.size();
  const int T = t.size();
  if (T == 12) return soloDigitos(t);
  // A label holds digits only (a return label's "-" before them): a code that merely reads as a
  // number ("000000010E200", an exponent) is searched as it is.
  if (!soloDigitos(t.startsWith(QLatin1Char('-')) ? t.mid(1) : t)) return false;
  return (L == 13 && CodArticulo.startsWith(QLatin1Char('2'))) ||
         (L == 14 && CodArticulo.startsWith(QLatin1String("-2"))) ||
         (T == 13 && CodArticulo.startsWith(QLatin1String("-0"))) ||
         (T == 13 && CodArticulo.startsWith(QLatin1Char('0')));
}

void DecodificaEtiqueta(QString& CodArticulo, double& Cantidad, rt::Money& ImporteEtiqueta, EstadoEtiqueta& estado,
                        const QString& TipoEan) {
  if (!EsEtiquetaBalanza(CodArticulo)) {
    estado.EtiquetaActiva = false;
    return;
  }

  // Sign and start, in this order.
  QString c = CodArticulo;
  int16_t inicio = 2;
  int16_t signo = estado.Signo;
  auto T = [&c] { return int(c.trimmed().size()); };
  if (T() == 13 && c.startsWith(QLatin1Char('-'))) {
    c = c.mid(1);
    inicio = 1;
    signo = -1;
  }
  if (T() == 13 && c.startsWith(QLatin1Char('0'))) {
    inicio = 2;
    signo = 1;
  }
  if (T() == 14 && c.startsWith(QLatin1Char('-'))) {
    c = c.mid(1);
    inicio = 2;
    signo = -1;
  }
  if (c.size() == 12) inicio = 1;

  const int L = c.size();
  const int S = inicio;
  const Campos v(c, estado.Divisor);
  QString codigo = c;
  double cantidad = Cantidad;
  rt::Money importe = ImporteEtiqueta;
  const double s = signo;
  const bool l12o13 = L == 12 || L == 13;

  // The mask table, row by row. Every field is computed before anything is assigned, so that a
  // failing T or Q field leaves the caller's values as they were.
  int fila = -1;
  if (!TipoEan.isEmpty()) {
    for (int i = 0; i < int(std::size(kMascarasEtiqueta)); ++i) {
      if (es(TipoEan, kMascarasEtiqueta[i])) {
        fila = i;
        break;
      }
    }
  }
  switch (fila) {
    case 0:  // "2CCCCCTTTTTT0": positions from the first character
      if (l12o13) codigo = v.texto(S, 5);
      cantidad = s;
      if (L == 12) importe = rt::Money::fromDouble(v.porDecimales(6, 6) * s);
      else if (L == 13) importe = rt::Money::fromDouble(v.porDecimales(7, 6) * s);
      else importe = importe * s;
      break;
    case 1:  // "0CCCCCPPPPPP": positions from the first character
      codigo = v.texto(S, 5);
      cantidad = v.peso(6, 6) * s;
      break;
    case 2:  // "0CCCCCTTTTT"
      if (l12o13) {
        codigo = v.texto(S + 1, 5);
        importe = rt::Money::fromDouble(v.porDecimales(S + 6, 5) * s);
      } else {
        importe = importe * s;
      }
      cantidad = s;
      break;
    case 3:  // "CCCCCTTTTTT"
      if (l12o13) codigo = v.texto(S, 5);
      cantidad = s;
      if (L == 12) importe = rt::Money::fromDouble(v.porDecimales(S + 5, 6) * s);
      else if (L == 13) importe = rt::Money::fromDouble(v.porDecimales(S + 6, 5) * s);
      else importe = importe * s;
      break;
    case 4:  // "CCCC0TTTTTT"
      codigo = v.texto(S, 4);
      cantidad = s;
      break;
    case 5:  // "CCCCCCTTTTT": the amount keeps its sign
      codigo = v.texto(S, 6);
      cantidad = s;
      importe = rt::Money::fromDouble(v.porDecimales(S + 6, 5));
      break;
    case 6:  // "CCCCC0PPPPP"
      codigo = v.texto(S, 4);
      break;
    case 7:  // "CCCCC0QQQQQ"
      codigo = v.texto(S, 5);
      break;
    case 8:  // "CCCCCCPPPPP"
      codigo = v.texto(S, 6);
      cantidad = v.peso(S + 6, 5) * s;
      break;
    case 9:  // "CCCCCTTTTT"
      codigo = v.texto(S + 1, 5);
      cantidad = s;
      importe = rt::Money::fromDouble(v.porDecimales(S + 6, 5));
      break;
    case 10:  // "CCCCTTTTT"
      codigo = v.texto(S + 2, 4);
      cantidad = s;
      importe = rt::Money::fromDouble(v.porDecimales(S + 6, 5));
      break;
    case 11:  // "CCCCCCQQQQQ"
      codigo = v.texto(S, 6);
      cantidad = v.porDecimales(S + 6, 5) * s;
      break;
    case 12:  // "00CCCCPPPPP"
      codigo = v.texto(S + 2, 4);
      cantidad = v.peso(S + 6, 5) * s;
      break;
    case 13:  // "00CCCCQQQQQ"
      codigo = v.texto(S + 2, 4);
      cantidad = v.porDecimales(S + 6, 5) * s;
      break;
    case 14:  // "0CCCCCPPPPP"
      codigo = v.texto(S + 1, 5);
      cantidad = v.peso(S + 6, 5) * s;
      break;
    case 15:  // "0CCCCCQQQQQ"
      codigo = v.texto(S + 1, 5);
      cantidad = v.porDecimales(S + 6, 5) * s;
      break;
    case 16:  // "CCCCCPPPPPP"
      codigo = v.texto(S + 1, 5);
      cantidad = v.peso(S + 6, 5) * s;
      break;
    default:  // no mask: only the return label's "-" is dropped
      break;
  }

  CodArticulo = codigo;
  Cantidad = cantidad;
  ImporteEtiqueta = importe;
  estado.Inicio = inicio;
  estado.Signo = signo;
}

void AjustaCantidadEtiqueta(const QString& UnidadBase, double& Cantidad, const EstadoEtiqueta& estado,
                            const QString& TipoEan, const QString& UnidadKG) {
  if (!estado.EtiquetaActiva) return;
  if (UnidadBase.trimmed().compare(UnidadKG.trimmed(), Qt::CaseInsensitive) == 0) return;
  if (es(TipoEan, "0CCCCCPPPPPP") || es(TipoEan, "0CCCCCPPPPP")) Cantidad = Cantidad * 1000;
  else if (es(TipoEan, "0CCCCCQQQQQ")) Cantidad = estado.Signo;
}

}  // namespace lookup
