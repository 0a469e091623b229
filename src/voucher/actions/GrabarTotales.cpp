// The save's totals and payment step: the totals object prepared and the voucher totalled
// through the totals window, then the acceptance and the payment checks; the pending credit
// note of a return to supplier; and the window's unloading at the end of the save.
#include "voucher/actions/Acciones.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Monedas.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

using namespace data;

namespace voucher {

namespace {

using common::sinBlancos::es;

bool marcada(const QCheckBox* c) { return c && c->checkState() == Qt::Checked; }

const QString kAviso = QStringLiteral("Aviso al Operador");

}  // namespace

bool Acciones::TotalesYPagos() {
  rt::StepRunner& paso = *paso_;
  DatosAccion& a = estado.mAccion;
  if (estado.gAutorizacionNP && estado.pCerrar) return false;

  QString tc;
  totals::clsTotales* tp = nullptr;
  paso([&] {
    tc = form.tipos().FNTC();  // also the type flags, EsFacturaContado among them
    tp = &form.Totales();
  });
  totals::clsTotales& t = *tp;
  const bool cuatroTipos = es(tc, {"TK", "TKFC", "FC", "FP"});
  paso([&] { t.mNoMostrarMediosDePago = !a.esContado; });
  paso([&] { t.mEsFacturaContado = estado.EsFacturaContado; });
  paso([&] { t.mTotalCobrarComanda = rt::Money(); });
  paso([&] {
    if (!estado.EsFacturaContado && !t.mTienePagos && a.DiasCondicionVenta == 0 && cuatroTipos) t.mEsFacturaContado = true;
  });
  paso([&] {
    if ((es(tc, {"FC", "FP", "NC"}) && estado.FacturacionPedidosPlinto) || estado.FacturacionPedidosGorve) {
      t.mEsFacturaContado = false;
      if (a.DiasCondicionVenta == 0) a.DiasCondicionVenta = 2;
    }
  });
  paso([&] { t.mImporteFCAnticipo = rt::Money(); });
  paso([&] {
    t.mDescuento = estado.PorcDescuento1;
    t.mDescuento1 = estado.PorcDescuento2;
    t.mDescuento2 = estado.PorcDescuento3;
    t.mDescuento3 = estado.PorcDescuento4;
  });
  paso([&] {
    t.mFechaCpte = form.TextoCaja("Fecha");
    t.MPorcRecargo = helper::utiles().TextoACurrency(form.TextoCaja("PorcRecargo")).toDouble();
  });
  paso([&] {
    if (estado.mAlicIVANCPE > 0 && estado.DebitosProveedores) t.gAlicIVA = estado.mAlicIVANCPE;
  });
  paso([&] {
    if (form.CmbTC->currentText().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive))
      form.pendientes().RecalculaComision();
  });
  const bool extranjera = helper::utiles().TextoALong(estado.MonedaCpte) > 1;
  paso([&] {
    // The voucher's own rate: the one its currency was chosen at, or its source's when it was
    // loaded from another voucher; the day's rate only for a voucher that holds none.
    if (extranjera) {
      QString moneda = QString::number(form.CmbMoneda->currentIndex() + 1);
      QString fecha = form.TextoCaja("fecha");
      t.mCotizacion = estado.CotizacionCpte > rt::Money() ? estado.CotizacionCpte : lookup::ObtieneCotizacion(moneda, fecha);
      t.mMoneda = moneda;
    } else {
      t.mCotizacion = rt::Money::fromUnits(1);
      t.mMoneda = QStringLiteral("1");
    }
  });
  paso([&] {
    const QString condicion = form.TextoCaja("CONDICIONIVA").trimmed();
    // An export keeps its own letter: its nets are priced without VAT and handed at the cent, not
    // at the ten-thousandth of a B's nets taken out of prices with VAT.
    const bool exportacion = form.TextoCaja("LETRA").trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
    const QString letra = exportacion ? QStringLiteral("E") : accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, condicion);
    bool manual = false;
    t.Totalizar(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, condicion, letra, marcada(form.ChkServiciosExentos),
                marcada(form.ChkInsumosExentos), marcada(form.ChkOtrosExentos), estado.mMostrarTotales,
                QStringLiteral("NOENVIADO"), QString(), false, form.TextoCaja("RETIBR_IDRetencion"),
                form.TextoCaja("RETIVA_IDRetencion"), &manual, QString(), QString(), false);
  });
  paso([&] {
    if (a.esContado) return;
    t.mTotalCobrado = rt::Money();
    t.mTienePagos = false;
  });
  if (!t.Aceptar) return false;

  if (!t.mTienePagos && a.DiasCondicionVenta == 0 && cuatroTipos) {
    estado.mDatosConError = true;
    paso([&] {
      ui::MsgBox(QStringLiteral("Debe ingresar los Medios de Pago por que el Cliente tiene indicada la Condicion de Venta "
                                "contado en el Maestro de Clientes."),
                 ui::vbCritical, kAviso);
    });
    return false;
  }

  const rt::Money Co = t.mTotalCobrado, Cr = t.mTotalCreditos, D = t.mTotalDebitos;
  // What the collected amount (always in pesos) is held against: in a foreign currency the
  // voucher's total at its rate, so that a voucher paid exactly is neither refused nor questioned.
  // (The window's debit box turns to pesos once its payments tab is shown, so the box at the rate
  // would be the total at the rate twice.)
  const rt::Money debitoLocal = extranjera ? t.mTotal * t.mCotizacion : D;
  const auto corto = [&](bool eliminaRecargo) {
    paso([&] { ui::MsgBox(QStringLiteral("Total Cobrado incorrecto -Vuelva a intentarlo"), ui::vbInformation, kAviso); });
    if (es(tc, {"TK"}))
      paso([&] {
        ui::MsgBox(QStringLiteral("Los comprobantes TK deben ser cancelados de Contado, cambie la condicion de venta a Contado "
                                  "y vuelva a grabar el comprobante, si no ingresa los medios de pago no puede grabarlo..."),
                   ui::vbInformation, kAviso);
      });
    if (eliminaRecargo) paso([&] { form.EliminaRecargo(); });
  };
  const auto excede = [&](bool eliminaRecargo) {
    paso([&] {
      ui::MsgBox(QStringLiteral("Total Cobrado supera el Total Facturado - Vuelva a intentarlo"), ui::vbInformation, kAviso);
    });
    if (eliminaRecargo) paso([&] { form.EliminaRecargo(); });
  };

  if (a.esContado && (es(tc, {"NC", "NCFP"}) || estado.EsFacturaContado || estado.EsModoTrabajoTPV)) {
    if (extranjera) {
      // Exactly: the surcharge line stays.
      if (Co + Cr < debitoLocal) {
        corto(false);
        return false;
      }
      if (Co + Cr > debitoLocal) {
        excede(false);
        return false;
      }
    } else {
      const float diferencia = static_cast<float>((Co + Cr - D).toDouble());
      if (std::fabs(diferencia) > 0.1f) {
        if (D > Co + Cr)
          corto(true);
        else
          excede(true);
        return false;
      }
    }
  }

  if (Co > rt::Money()) {
    const float diferencia = static_cast<float>((Co + Cr - debitoLocal).toDouble());
    if (std::fabs(diferencia) > 0.1f) {
      const QString pregunta = debitoLocal > Co + Cr
                                   ? QStringLiteral("El Total Cobrado es inferior al facturado\r\n¿Es correcto?")
                                   : QStringLiteral("El Total Cobrado supera el Total Facturado \r\nEs correcto?");
      int respuesta = ui::vbNo;
      paso([&] { respuesta = ui::MsgBox(pregunta, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, kAviso); });
      if (respuesta != ui::vbYes) {
        paso([&] { form.EliminaRecargo(); });
        return false;
      }
    }
  }

  if (estado.DevolucionProveedores) paso([&] { DatosDevolucionProveedores(); });
  return true;
}

// ---- Return to supplier ----

void Acciones::DatosDevolucionProveedores() {
  totals::clsTotales& t = form.Totales();
  for (;;) {
    const QString proveedor = form.TextoCaja("Cuenta");
    ui::MsgBox(QStringLiteral("Se genera un comprobante pendiente NCPE, por Devolucion, a la espera de la Nota de Credito "
                              "correspondiente..."),
               ui::vbInformation, QStringLiteral("ATENCIÓN"));
    estado.mSQLNCPE.clear();
    AsientoNDPRoNCPE frm;
    const ui::FlexGrid& g = form.MSFlexGrid2;
    frm.TasaIVA = g.Rows() > 1 && g.Cols() > common::ColArticulo::IVA ? g.TextMatrix(1, common::ColArticulo::IVA) : QString();
    if (frm.TasaIVA.trimmed().isEmpty()) frm.TasaIVA = Cfg(QStringLiteral("PIVA"));
    frm.FechaFac = form.TextoCaja("fecha");
    const QString unidad = Session::current().UnegocioSesion;
    frm.UnegFac = unidad == QLatin1String("Null") ? unidad : gDB().SQLValue(rt::Value(unidad), QStringLiteral("'"));
    const QString concepto = QStringLiteral("Por Devolucion Remito: ") + form.TextoCaja("SUCURSAL") + QStringLiteral(" ") +
                             form.TextoCaja("NUMERO") + form.TextoCaja("LETRA") + QStringLiteral(" ") +
                             form.TextoCaja("NOMBRE");
    const rt::Money neto = t.mRepuestosSinIVA + t.mServiciosSinIVA + t.mOtrosSinIVA;
    form.acciones().GenerarNDPRoNCPE(frm, false, neto, rt::Money(), proveedor, concepto);
    frm.Tc_O = form.CmbTC->currentText().right(4).trimmed();
    frm.Cpte_O = form.TextoCaja("Sucursal") + form.TextoCaja("numero") + form.TextoCaja("Letra");
    form.acciones().FrmAsientoNDPRoNCPE(frm);
    estado.mSQLNCPE = frm.SQLTemp;
    estado.mSucNCPE = frm.Suc;
    estado.mNroNCPE = frm.Nro;
    estado.mLetraNCPE = frm.Letra;
    estado.mAsientoNCPE = frm.Asiento;
    if (!estado.mSQLNCPE.trimmed().isEmpty()) return;
    if (neto <= rt::Money()) return;
    if (ui::MsgBox(QStringLiteral("Desea cancelar la emision de Nota de Credito pendiente? "), ui::vbYesNo | ui::vbQuestion,
                   QStringLiteral("Atención")) == ui::vbYes)
      return;
  }
}

// ---- The window unloaded at the end of the save ----

void Acciones::DescargarFormTotales() {
  try {
    if (!form.mTotales) return;
    if (totals::VentanaTotales* v = form.mTotales->FrmMvVTotales()) v->Unload();
    form.mTotales->liberaVentanaTotales();
  } catch (...) {
  }
}

}  // namespace voucher
