#include "fiscal/AyudasFiscales.h"

#include "platform/helper/ClsUtiles.h"

#include "fiscal/PRNFiscal.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"

namespace fiscal {

QString NormalizaImporteFiscal(QString& Numero, int16_t& Enteros, int16_t& Decimales) {
  Numero = Numero.trimmed();
  if (!Numero.contains(QLatin1Char('.')) && Numero.contains(QLatin1Char(',')))
    Numero = helper::utiles().ConvierteImporte(Numero, Enteros, Decimales);
  const qsizetype punto = Numero.indexOf(QLatin1Char('.'));
  QString entera = (punto < 0 ? Numero : Numero.left(punto)).trimmed();
  QString decimal = punto < 0 ? QString() : Numero.mid(punto + 1).trimmed();
  const int e = std::max<int>(Enteros, 0), d = std::max<int>(Decimales, 0);
  // Cutting the leading digits would send another amount: a number wider than its field raises.
  if (entera.size() > e) rt::raiseOverflow(QStringLiteral("NormalizaImporteFiscal"));
  entera = entera.rightJustified(e, QLatin1Char('0'));
  decimal = decimal.size() < d ? decimal.leftJustified(d, QLatin1Char('0')) : decimal.left(d);
  return entera + QLatin1Char('.') + decimal;
}

bool ControlaPapelFiscal(bool& SinPapel) {
  if (!SinPapel) return false;
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  for (;;) {
    if (ui::MsgBox(QStringLiteral("FALTA PAPEL EN IMPRESORA FISCAL"), ui::vbOKCancel, QStringLiteral("Atencion")) != ui::vbOK) {
      CancelaCpteFiscal();
      return false;
    }
    h.SolicitaEstado();
    if (!h.IndicadorFaltaPapel()) return true;
  }
}

void CancelaCpteFiscal() {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  try {
    h.AnulaComprobante();
  } catch (const rt::RuntimeError&) {
  }
  try {
    h.AnulaDocumento();
  } catch (const rt::RuntimeError&) {
  }
}

}  // namespace fiscal
