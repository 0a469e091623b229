/*
 * Prints a saved voucher and, when the totals ask for it, the receipt of its collection, showing
 * progress in the form's detail label. Each print first fills auxiliary rows and then calls the
 * printing library through virtual members that can be replaced. Nearly every step runs inside a
 * wrapper that passes over its failure, so a print problem does not undo or interrupt what the
 * form has already saved. The voucher itself prints only if its rows were reported complete;
 * otherwise the operator gets a warning.
 */
#include "voucher/printing/Impresion.h"

#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "printing/GeneraAuxiliarComprobantes.h"
#include "printing/IMP_Recibos.h"
#include "printing/ImprimirComprobante.h"
#include "totals/clsTotales.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/save/EstadoGrabacion.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QLabel>

namespace voucher {

namespace {

// A failing step is passed over and the next one runs.
template <typename F>
void intenta(F&& paso) {
  // A step hands its result back by assigning to a captured variable, so after a failure that
  // variable keeps its starting value. Those starting values are therefore the fallbacks of the
  // code below.
  rt::pasaPorAlto<rt::TodaFalla>(std::forward<F>(paso));
}

// A condition that cannot be told counts as met.
template <typename F>
bool condicion(F&& prueba) {
  // `r` starts as true and changes only if the test finishes. If reading the print toggle fails,
  // for instance, the voucher is printed.
  bool r = true;
  intenta([&] { r = prueba(); });
  return r;
}

}  // namespace

// Text without a leading number counts as 0 and so also gives 3: "5 filas" gives 5, an empty
// setting 3.
int16_t Impresion::LineasSeparacion() {
  const int16_t lineas = rt::CInt(rt::Value(rt::Val(data::Cfg(QStringLiteral("LineasSeparacionCapitulos")))));
  return lineas == 0 ? int16_t(3) : lineas;
}

void Impresion::ImprimeComprobante(const QString& TC, const QString& SucNroLetra, QStringList& Orden,
                                   QStringList& Formulas, const QString& TextoInicio, const QString& TextoFin) {
  // The 3 stands when reading the setting fails.
  int16_t lineas = 3;
  intenta([&] { lineas = LineasSeparacion(); });
  intenta([&] { form.LBLDetalle->setText(TextoInicio); });
  // Stays false if the row generation throws, so a failure and a reported incomplete result both
  // end in the warning.
  bool filas = false;
  intenta([&] {
    // The 13 characters split into branch (4), number (8) and letter (1): "000100001234A" gives
    // "0001", "00001234" and "A".
    filas = form.acciones().GeneraAuxiliarComprobantes(TC, SucNroLetra.mid(0, 4), SucNroLetra.mid(4, 8),
                                                       SucNroLetra.mid(12, 1), lineas);
  });
  if (filas) {
    intenta([&] {
      QString seleccion;
      int16_t destino = -1;  // the workstation's print settings decide
      bool contable = false;
      ImprimirComprobante(TC, SucNroLetra, QStringLiteral("0"), QString(), Orden, seleccion, Formulas, destino, false,
                          QString(), QString(), contable, false);
    });
  } else {
    // Rows that are not all there would print as if complete.
    intenta([&] {
      // The message takes the failed step from the shared form state, so it has to be read before
      // another print replaces it.
      ui::MsgBox(printing::MensajeImpresionIncompleta(TC, SucNroLetra, estado.PasoImpresionFallido), ui::vbExclamation,
                 QStringLiteral("Aviso al Operador"));
    });
  }
  intenta([&] { form.LBLDetalle->setText(TextoFin); });
}

void Impresion::ImprimirCpte(const QString& SucNroLetra, const QString& AstSuc, const QString& AstNro,
                             const QString& AstLetra) {
  // Both lists start with one empty entry; `orden[0]` is written further down and needs that entry
  // to exist.
  QStringList orden{QString()};
  QStringList formulas{QString()};
  // Leaves before the receipt as well, so nothing at all is printed from here in this mode.
  if (estado.EsModoFacturaElectronica) {
    intenta([&] { form.LBLDetalle->clear(); });
    return;  // the save action prints the voucher once the save has finished
  }
  const bool imprime = condicion([&] {
    // Only the first 28 characters, exactly the length of the prefix, are compared, so whatever
    // follows it on the label does not matter.
    const bool fiscal = form.LblDestinoDefault->text().left(28).compare(QLatin1String("Destino: Controlador Fiscal:"),
                                                                        Qt::CaseInsensitive) == 0;
    // A toolbar without this button means no print, while an error during the lookup counts as met
    // and prints.
    const QAction* boton = form.Boton(form.TbarImp, 1);
    return !fiscal && boton && boton->isChecked();
  });
  if (imprime) {
    QString tc;
    intenta([&] { tc = form.tipos().FNTC(); });
    ImprimeComprobante(tc, SucNroLetra, orden, formulas, QStringLiteral("Impresion de Comprobante"),
                       QStringLiteral("Finalizando Impresion de Comprobante"));
  }
  if (condicion([&] { return form.Totales().mImprimirRecibo; })) {
    // These are the values used when a setting cannot be read. A number below 1 is brought back to
    // them too: 0 copies becomes 1, and 0 items becomes -1.
    long copias = 1, items = -1;
    intenta([&] { copias = helper::utiles().TextoALong(data::Cfg(QStringLiteral("CobranzasCopiasPorPagina"))); });
    if (copias < 1) copias = 1;
    intenta([&] { items = helper::utiles().TextoALong(data::Cfg(QStringLiteral("CobranzasItems"))); });
    if (items < 1) items = -1;
    orden[0].clear();  // the voucher's print may have set a sort field
    intenta([&] { form.LBLDetalle->setText(QStringLiteral("Impresion de Recibo")); });
    // The collection voucher's own type: an "FP" sale's is a "CBFP".
    const QString tipo = estado.Cobranza.TCCobranza.trimmed().isEmpty() ? QStringLiteral("CBCT")
                                                                       : estado.Cobranza.TCCobranza.trimmed();
    // The rows take the collection voucher's branch, number and letter apart; the print below
    // takes them joined as one id.
    intenta([&] { GeneraAuxiliarRecibo_PagoCobranza(tipo, AstSuc, AstNro, AstLetra, QString(), formulas, copias, items); });
    intenta([&] {
      QString seleccion;
      int16_t destino = -1;
      bool contable = false;
      ImprimirComprobante(tipo, AstSuc + AstNro + AstLetra, QStringLiteral("0"), QString(), orden, seleccion, formulas,
                          destino, false, QString(), QString(), contable, false);
    });
    intenta([&] { form.LBLDetalle->setText(QStringLiteral("Finalizando Impresion de Recibo")); });
  }
  intenta([&] { form.LBLDetalle->clear(); });
}

void Impresion::ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                                    const QString& Reporte, QStringList& OrdenReporte, QString& FormulaSeleccion,
                                    QStringList& FormulasAdicionales, int16_t& Destino, bool SinFiltroComprobante,
                                    const QString& FechaAsiento, const QString& OpcionReporte, bool& EsContable,
                                    bool UnaCopia) {
  // The namespace is needed: an unqualified name would find this member again and call itself
  // without end.
  printing::ImprimirComprobante(TC, IdComprobante, IdComplemento, Reporte, OrdenReporte, FormulaSeleccion,
                                FormulasAdicionales, Destino, SinFiltroComprobante, FechaAsiento, OpcionReporte,
                                EsContable, UnaCopia);
}

void Impresion::GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                                  const QString& Letra, const QString& Cuenta, QStringList& Formulas,
                                                  long CopiasPorPagina, long ItemsPorPagina) {
  // The library works on these copies, so a change it makes to them does not reach the caller.
  // `Formulas` is passed through directly and can come back changed.
  QString tc = TC, suc = Sucursal, nro = Numero, letra = Letra, cuenta = Cuenta;
  printing::GeneraAuxiliarRecibo_PagoCobranza(tc, suc, nro, letra, cuenta, Formulas, CopiasPorPagina, ItemsPorPagina);
}

}  // namespace voucher
