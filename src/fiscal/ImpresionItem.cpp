// The item routine of the fiscal print, and the recovery that ends the call when the
// controller cannot go on.
#include "fiscal/ImpresionFiscal.h"

#include "fiscal/AyudasFiscales.h"
#include "fiscal/Conexion.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QStringList>

namespace fiscal {

namespace {

// The controller's texts carry a decimal point whatever the regional format.
rt::Money importe(const QString& texto) { return rt::Money::fromDouble(rt::Val(texto)); }
double numero(const QString& texto) { return importe(texto).toDouble(); }

// b / (b + t) as the controller takes it: 1 and 8 digits, read back with four decimals.
double factorInternos(const DatosItemFiscal& item) {
  const rt::Money t = importe(item.ImpInternosItem);
  if (t <= rt::Money()) return 0;
  const rt::Money b = importe(item.PrecioBaseItem);
  const double suma = (b + t).toDouble();
  if (suma == 0) throw rt::RuntimeError(rt::kErrDivisionByZero, QStringLiteral("División por cero"));
  QString texto = QString::number(b.toDouble() / suma, 'f', 10).trimmed();
  int16_t enteros = 1, decimales = 8;
  return numero(NormalizaImporteFiscal(texto, enteros, decimales));
}

}  // namespace

void ImpresionCpteFiscal::ImprimeItemFiscal() {
  DatosItemFiscal& item = r_.ItemFiscal;
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  Paso([&] {
    item.DescripcionItem = SanitizaTextoFiscal(item.DescripcionItem);
    for (QString& adicional : item.DescripcionAdicional) adicional = SanitizaTextoFiscal(adicional);
  });
  const QString tipo = r_.TipoCpteFiscal.toUpper();
  const bool negativo = item.SignoItem.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0;
  const auto monto = [&] {
    return ((importe(item.PrecioItem) + importe(item.ImpInternosItem)) * importe(item.CantidadItem)).toDouble();
  };
  if (tipo == QLatin1String("R")) {
    Paso([&] { h.ImprimirItemRemito(item.DescripcionItem, numero(item.CantidadItem)); });
  } else if (!QStringList{"G", "F", "D", "T", "C"}.contains(tipo)) {
    Paso([&] {
      h.ImprimirTextoNoFiscal(item.DescripcionItem + QLatin1Char(' ') + item.CantidadItem + QLatin1Char(' ') + item.PrecioItem);
    });
  } else if (r_.segunda) {
    controlador::SegundaGeneracion& kv = prnFiscal().hasarkv();
    if (negativo)
      Paso([&] { kv.ImprimirDescuentoItem(item.DescripcionItem, monto(), 48, r_.BaseImporteFiscal); });
    else
      Paso([&] {
        kv.ImprimirItem(item.DescripcionItem, numero(item.CantidadItem), numero(item.PrecioItem), item.CondicionIvaItem,
                        numero(item.AlicuotaItem), item.OperacionItem, 36, numero(item.ImpInternosItem), 48,
                        r_.BaseImporteFiscal, 1, item.CodigoItem);
      });
  } else if (negativo) {
    Paso([&] { h.DevolucionDescuento(item.DescripcionItem, monto(), true); });
    bool rechazado = false;
    Paso([&] { rechazado = h.IndicadorError(); });
    if (rechazado) {
      QString texto;
      Paso([&] { texto = h.DescripcionEstado(estadoFiscal().gErrorControlador); });
      if (tipo == QLatin1String("G")) texto += QStringLiteral(" articulo ") + item.DescripcionItem;
      ui::MsgBox(texto, ui::vbOKOnly);
      Paso([&] { h.LimpiaEstado(); });
      r_.ErrorFiscal = true;
      r_.FallaControlador = true;
      r_.ImpresionOk = false;
      throw FinImpresion{};
    }
  } else {
    // The unit price the controller takes holds the internal taxes, which its factor separates
    // again (as a returned line's amount holds them): without them the ticket's total falls short
    // of the voucher's and the save annuls a ticket already printed.
    Paso([&] {
      h.ImprimirItem(item.DescripcionItem, numero(item.CantidadItem), (importe(item.PrecioItem) + importe(item.ImpInternosItem)).toDouble(),
                     numero(item.AlicuotaItem), factorInternos(item));
    });
  }
  ++r_.LineasImpresas;
  if (!r_.segunda) Paso([&] { r_.ImpresionOk = Listo(); });
  if (r_.ImpresionOk) return;
  ui::MsgBox(QStringLiteral("Error en Formato registro ") + item.DescripcionItem, ui::vbOKOnly);
  AbortaImpresionFiscal();
}

void ImpresionCpteFiscal::AbortaImpresionFiscal() {
  RecuperaControladorFiscal();
  ui::MsgBox(QStringLiteral("Encienda el controlador Fiscal e intente grabar el comprobante nuevamente... "),
             ui::vbInformation | ui::vbOKOnly, QStringLiteral("Aviso al operador"));
  r_.FallaControlador = true;
  r_.ImpresionOk = false;
  r_.ErrorFiscal = true;
  throw FinImpresion{};
}

}  // namespace fiscal
