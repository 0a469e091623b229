// The save routine ActualizarDatos and its first step: the credit-limit filter, the pre-save
// checks, the header values every later step reads, the statement list, and the invoice an
// electronic credit or debit note applies. Nothing reaches the database here.
#include "voucher/save/Grabacion.h"

#include "voucher/save/DatosCabecera.h"
#include "voucher/save/LoteGrabacion.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Monedas.h"
#include "lookup/Periodos.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "stock/ActualizaStock.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/header/Cabecera.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/loadfrom/FrmFiltroOCPend.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace data;

namespace voucher {

namespace {

using common::es;

// The type the voucher was loaded from; the new voucher's dots say there is none.
QString tipoOrigen(const QLabel* lblTC) {
  QString origen = lblTC ? lblTC->text().trimmed() : QString();
  if (!origen.isEmpty() && origen.count(QLatin1Char('.')) == origen.size()) origen.clear();
  return origen;
}

}  // namespace

void Grabacion::AgregaSentencia(const QString& Sentencia) { voucher::AgregaSentencia(estado.ListaDeSentencias, Sentencia); }

void Grabacion::ActualizarDatos() {
  if (!ValoresIniciales()) return;
  PasosGrabacion();
}

// The invoice an electronic credit or debit note applies to: the applied box's, or asked for, and
// checked. False when the save cannot go on.
bool Grabacion::ComprobanteAplicadoElectronico(rt::StepRunner& paso) {
  ValoresGrabacion& v = estado.Grabacion;
  EstadoVentas& m = modulo();
  bool sigue = true;
  const QString base = form.tipos().FNTC().trimmed();
  if ((es(base, "NC") || es(base, "ND")) && (m.gEsElectronica || m.gEsMiPyMEsFCE || m.gEsExportacion)) {
    QString aplicado;
    paso([&] {
      QString origen = tipoOrigen(form.lblTC);
      if (origen.isEmpty()) origen = QStringLiteral("FC");
      if (!v.IdAplicado.isEmpty() && es(origen, "FC")) {
        aplicado = v.IdAplicado;
        m.gTCAplicado = origen;
        return;
      }
      FrmFiltroOCPend prompt(&form);
      prompt.esExportacion = m.gEsExportacion;
      prompt.setWindowTitle(QStringLiteral("INGRESE EL NUMERO DE COMPROBANTE APLICADO"));
      ui::dialogs().showModal(prompt);
      aplicado = prompt.TXTFIELDS[0]->text().trimmed() + prompt.TXTFIELDS[1]->text().trimmed() +
                 prompt.TXTFIELDS[2]->text().trimmed();
      m.gTCAplicado = prompt.TXTFIELDS[3]->text().trimmed();
      if (!aplicado.isEmpty()) return;
      ui::MsgBox(QStringLiteral("Deberá informar la factura que anula para continuar"), ui::vbInformation, QStringLiteral("Aviso"));
      estado.mDatosConError = true;
      sigue = false;
    });
    if (!sigue) return false;
    paso([&] {
      QString mensaje;
      db::Recordset rs;
      form.cabecera().ValidacionesFactura(mensaje, aplicado.mid(0, 4), aplicado.mid(4, 8), aplicado.mid(12, 1), rs, true);
      if (!estado.mDatosConError) return;
      ui::MsgBox(mensaje, ui::vbInformation, QStringLiteral("Aviso al operador"));
      sigue = false;
    });
    if (!sigue) return false;
    paso([&] { m.gCpteAplicado = aplicado; });
  }
  return sigue;
}

bool Grabacion::ValoresIniciales() {
  Session& sesion = Session::current();
  helper::ClsUtiles& u = helper::utiles();
  ValoresGrabacion& v = estado.Grabacion;
  // An unexpected failure before the batch: Retry runs the step again; any other answer ends the
  // save as failed (a step passed over could leave the last save's list in place).
  rt::StepRunner paso(QStringLiteral("ACTUALIZAR DATOS"),
                      [this](rt::RuntimeError& e) { return RespuestaArmado(e, estado.mDatosConError); });
  const auto leeClave = [&] { v.IdComprobante = (form.TextoCaja("SUCURSAL") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA")).trimmed(); };

  bool sigue = true;
  QString sqlCredito;
  const bool completa = paso.ejecuta([&] {
    paso([&] { v.AsientoMutuales = false; });
    paso([&] { sigue = FiltroCreditoExcedido(sqlCredito); });
    if (!sigue) return;
    paso([&] { v.ArtExentoaNoGrav = CfgEsSi(Cfg(QStringLiteral("ArtExentoaNoGrav"))); });
    paso(leeClave);
    paso([&] {
      QString mensaje;
      bool valido = false;
      form.acciones().ValidacionesPrevias(mensaje, valido);
      if (valido) return;
      ui::MsgBox(mensaje, ui::vbOKOnly, ui::applicationTitle());
      estado.mDatosConError = true;
      sigue = false;
    });
    if (!sigue) return;
    paso([&] {
      v.Fecha = form.TextoCaja("FECHA").trimmed();
      if (form.lblDescVencimiento && !rt::IsDate(rt::Value(form.lblDescVencimiento->text())))
        form.lblDescVencimiento->setText(v.Fecha);
    });
    paso([&] {
      if (sesion.MultiplesMonedas) {
        const QString elegida = QString::number(form.CmbMoneda->currentIndex() + 1);
        // The rate the voucher holds for its currency (read when it was chosen, or its source's)
        // is the one its amounts are at; the day's rate only for a voucher without one.
        if (elegida != estado.MonedaCpte.trimmed() || !(estado.CotizacionCpte > rt::Money())) {
          QString moneda = elegida;
          QString fecha = v.Fecha;
          estado.CotizacionCpte = lookup::ObtieneCotizacion(moneda, fecha);
        }
        estado.MonedaCpte = elegida;
        if (estado.CotizacionCpte.isZero()) estado.CotizacionCpte = rt::Money::fromUnits(1);
      } else {
        estado.MonedaCpte = QStringLiteral("1");
        estado.CotizacionCpte = rt::Money::fromUnits(1);
      }
      v.Moneda = u.AjustaCodigo(estado.MonedaCpte, 4);
      v.Cotizacion = estado.CotizacionCpte;
    });
    paso([&] {
      estado.ListaDeSentencias = QStringList{QString()};
      estado.mRenumerar = false;
      v.EnTransaccion = false;
      if (!sqlCredito.isEmpty()) {
        estado.ListaDeSentencias << QString();
        AgregaSentencia(sqlCredito);
      }
    });
    paso([&] {
      estado.mDatosAsiento.TotalDebe = estado.mDatosAsiento.TotalHaber = rt::Money();
      // No entry of this save yet: the collection entry's number follows from a blank journal.
      estado.mDatosAsiento.TipoReg.clear();
      estado.Cobranza = EstadoCobranza();
      // The stock cost entries of this save number from the database, not from the last save.
      form.mCmnCptes.Posteo().NumerosAsientoTomados.clear();
      v.IdComplemento = QStringLiteral("0");
      v.TC = u.AjustaCodigo(form.tipos().FNTC().trimmed(), 4);
      v.CondicionIVA = u.AjustaCodigo(form.TextoCaja("CONDICIONIVA").trimmed(), 4);
    });
    paso([&] { v.Periodo = lookup::ObtienePeriodo(v.Fecha); });
    paso([&] {
      const QString motivo = form.TextoCaja("IDMOTIVOVTA").trimmed();
      v.MotivoVta = u.AjustaCodigo(motivo, 4);
      const bool compra = es(estado.TablaMotivos, "V_TA_MotivoCpra");
      const QString tabla = estado.TablaMotivos.isEmpty() ? QStringLiteral("V_TA_MotivoVta") : estado.TablaMotivos;
      v.DescripcionMotivo = gDB().DatosTabla(tabla, motivo, QStringLiteral("DESCRIPCION"),
                                             compra ? QStringLiteral("IdMotivoCpra") : QStringLiteral("IdMotivoVta"));
      v.Cuenta = form.TextoCaja("CUENTA").trimmed();
      v.CondicionVenta = form.TextoCaja("IDCOND_CPRA_VTA").trimmed();
    });
    paso([&] {
      leeClave();
      v.IdAplicado = (form.TextoCaja("AP_SUCURSAL") + form.TextoCaja("AP_NUMERO") + form.TextoCaja("AP_LETRA")).trimmed();
    });
    paso([&] {
      bool valido = false;
      form.acciones().ValidaCondCpraFinal(v.TC, v.CondicionVenta, estado.mDatosConError, valido);
      if (valido) return;
      estado.mDatosConError = true;  // a refusal never reads as success
      sigue = false;
    });
    if (!sigue) return;
    EstadoVentas& m = modulo();
    paso([&] {
      estado.TCGrabacion = v.TC;
      estado.IdCpteGrabacion = v.IdComprobante;
      MuestraMensaje();
      m.gCpteAplicado.clear();
    });
    if (!ComprobanteAplicadoElectronico(paso)) {
      sigue = false;
      return;
    }
    paso([&] {
      v.TCOrigen = tipoOrigen(form.lblTC);
      if (v.TCOrigen.isEmpty()) v.TCOrigen = QStringLiteral("FC");
      VerTipoFc(v.FacturacionRemitos, v.FacturacionPedidos, v.FacturacionOTS, v.IdAplicado);
    });
    paso([&] {
      v.DescargaStock = true;
      v.AfectaLibroDeIVA = true;
      MuestraMensaje();
    });
  });
  if (!completa) {
    estado.mDatosConError = true;
    return false;
  }
  return sigue;
}

}  // namespace voucher
