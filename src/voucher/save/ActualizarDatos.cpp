// The save transaction: after the first step (GrabarInicio.cpp) and the companion statements
// (GrabarCompanias.cpp), the sales and collection entries with their balance checks, the late
// marks, cost centres, the reconciliation guard, the proforma clean-up, the running balances and
// the voucher's next number; then the batch in one transaction on the main connection, judged by
// its error collection, the electronic authorisation before the commit, the steps after it and
// the common ending.
#include "voucher/printing/Impresion.h"
#include "voucher/save/Grabacion.h"

#include "voucher/save/LoteGrabacion.h"
#include "voucher/save/SentenciasComplementarias.h"

#include "accounting/ast.h"
#include "common/AccionesCpte.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "costcentres/ClsCCosto.h"
#include "costcentres/ModConciliaciones.h"
#include "common/ManejaError.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/einvoice/FacturaElectronica.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QLineEdit>
#include <QWidget>

#include <optional>

using namespace data;

namespace voucher {

namespace {

const QString kCommit = QStringLiteral("COMMIT TRANSACTION");
const QString kRollback = QStringLiteral("ROLLBACK TRANSACTION");

using common::sinBlancos::es;

// The batch goes on after a statement error, as the server's does, so that every error of the
// voucher is in the collection; the connection's own mode comes back afterwards.
struct ModoLote {
  db::Connection& c;
  db::BatchErrors antes;
  explicit ModoLote(db::Connection& con) : c(con), antes(con.batchErrors()) {
    c.setBatchErrors(db::BatchErrors::GoOnAsServer);
  }
  ~ModoLote() { c.setBatchErrors(antes); }
};

void corre(const QString& texto) {
  QString sql = texto;
  long afectadas = 0;
  gDB().EjecutaConsultaSQL(sql, afectadas);
}

// Rolled back with its own failure ignored: the batch is lost either way.
void deshaceTransaccion() {
  db::Connection& c = gDB().gCnn();
  c.errors().Clear();
  try {
    corre(kRollback);
  } catch (...) {
  }
  c.errors().Clear();
}

}  // namespace

void Grabacion::PasosGrabacion() {
  ValoresGrabacion& v = estado.Grabacion;
  helper::ClsUtiles& u = helper::utiles();
  LimpiaResultadosGrabacion();
  // While the statement list is built each setting is read once (the lines ask the same ones
  // again and again); the pass ends before the batch runs, which may write settings.
  std::optional<data::PasadaCfg> pasada(std::in_place);

  // 2. Companion statements.
  if (!SentenciasCompanias()) {
    estado.mDatosConError = true;
    return;
  }

  bool sigue = true;
  rt::StepRunner paso(QStringLiteral("ACTUALIZAR DATOS"),
                      [this](rt::RuntimeError& e) { return RespuestaArmado(e, estado.mDatosConError); });
  const auto pasoLista = [&](auto&& f) {
    PuntoArmado antes(estado);
    paso([&] {
      antes.vuelve();
      f();
    });
  };
  const auto concepto = [this]() { return form.CampoCabecera(QStringLiteral("CONCEPTO")); };
  const QString base = form.tipos().FNTC().trimmed();
  const bool completa = paso.ejecuta([&] {
    // 3. The sales entry.
    if (v.GeneraAsientoVentas) {
      pasoLista([&] {
        if (v.AsientoMutuales) form.pendientes().GeneraAsientoMutuales(estado.ListaDeSentencias);
      });
      paso([&] {
        QLineEdit* c = concepto();
        if (c && c->text().trimmed().isEmpty()) c->setText(v.DescripcionMotivo);
        MuestraMensaje();
      });
      pasoLista([&] { sigue = ArmaAsientoVentas(); });
      if (!sigue) return;
      paso([&] { sigue = ControlaBalanceVentas(); });
      if (!sigue) return;
    }
    // 4. The type whose numbering the voucher shares. The pending-difference numbering stays
    // an entry of the list only: it runs once.
    paso([&] { v.TC = u.AjustaCodigo(accounting::ObtieneTCNumeracion(v.TC).trimmed(), 4); });
    // 5. The collection entry of a counted sale.
    if (form.mTotales && form.mTotales->mTienePagos) {
      paso([&] {
        estado.ListadoAsiento.clear();
        if (QLineEdit* c = concepto()) c->setText(QStringLiteral("Cob.") + v.TC.left(4) + QStringLiteral(" ") + v.IdComprobante);
        MuestraMensaje();
      });
      pasoLista([&] { sigue = ArmaAsientoCobranza(); });
      if (!sigue) return;
      paso([&] { sigue = ControlaBalanceCobranza(); });
      if (!sigue) return;
    }
    // 6. Late companion statements.
    pasoLista([&] { SentenciasCompaniasTardias(); });
    // 7. Cost centres.
    pasoLista([&] { sigue = ScriptCentrosCosto(); });
    if (!sigue) return;
    // 8. Reconciliation guard: it told the operator which account; an empty box says nothing more.
    paso([&] {
      if (costcentres::ValidaCuentasConc(estado.ListaDeSentencias, true, false, false)) return;
      if (estado.MensajeGrabacion.isEmpty())
        estado.mDatosConError = true;
      else
        SalidaRechazo(estado.MensajeGrabacion);
      sigue = false;
    });
    if (!sigue) return;
    // 9. The invoice of a proforma.
    pasoLista([&] {
      if (!es(v.TCOrigen, "FP") || !es(base, "FC")) return;
      QString origen = v.TCOrigen, aplicado = v.IdAplicado, tipo = base, clave = v.IdComprobante;
      GeneraScriptFP(estado.ListaDeSentencias, origen, aplicado, tipo, clave);
    });
    // 10. Running balances.
    pasoLista([&] {
      if (v.GeneraAsientoVentas) ActualizaAcumulador(estado.ListaDeSentencias, v.TC);
    });
    // The series' next number commits with the voucher or not at all.
    pasoLista([&] { AgregaSentencia(SentenciasNumeracion()); });
    // A fiscal voucher commits marked as awaiting its print (cleared by the print's end).
    pasoLista([&] {
      if (estado.mDestinoFiscal && !modulo().gEsElectronica) AgregaSentencia(SentenciaPendienteFiscal());
    });
  });
  if (!completa || !sigue || estado.mDatosConError) {
    estado.mDatosConError = true;
    return;
  }

  // 11-13. The batch.
  const QString lote = LoteGrabacion(base);

  // 14. An electronic number already registered: a new number, nothing run.
  if (modulo().gEsElectronica && form.facturaElectronica().FEExisteCpte(base, v.IdComprobante)) {
    form.facturaElectronica().SaltaNumeroAutorizado(base, v.IdComprobante);
    estado.mRenumerar = true;
    estado.mDatosConError = true;
    FinalGrabacion();
    return;
  }

  // 15-20.
  pasada.reset();
  estado.TextoLote = lote;
  bool alFinal = false;
  if (!EjecutaLote(alFinal)) {
    if (alFinal) FinalGrabacion();
    return;
  }
  // 21.
  estado.mIdCpteGrabado = v.IdComprobante;
  estado.mTcGrabado = estado.TCGrabacion;  // the voucher's own type, not its numbering type
  PasosPosteriores();
  // 22.
  FinalGrabacion();
}

void Grabacion::LimpiaResultadosGrabacion() {
  estado.MensajeGrabacion.clear();
  estado.ScriptCCosto.clear();
  estado.SqlAutorizacion.clear();
  estado.MensajeAutorizacion.clear();
  estado.SqlFalla.clear();
  estado.DescripcionFalla.clear();
  estado.NativoFalla = 0;
  estado.TextoLote.clear();
}

bool Grabacion::ScriptCentrosCosto() {
  estado.ScriptCCosto.clear();
  if (!form.CCosto().HayCuentasCC(estado.ListaDeSentencias)) return true;
  MuestraMensaje();
  estado.ScriptCCosto = form.CCosto().SCriptCCosto(true, QString());
  if (!es(estado.ScriptCCosto, "CANCELADO")) return true;
  estado.MensajeGrabacion = QStringLiteral("Grabación Cancelada por el Usuario");
  SalidaRechazo(estado.MensajeGrabacion);
  return false;
}

// The batch: deletes of a stored voucher and the cost centres in front, the closing of a
// prepared order as its last statement.
QString Grabacion::LoteGrabacion(const QString& base) {
  ValoresGrabacion& v = estado.Grabacion;
  QString delante;
  if (estado.ModificacionRemitos || estado.ModificacionFacturas) SqlEliminaCpte(delante);
  if (estado.ModificacionPedidos) SqlEliminaCpte(delante);
  if (estado.ModificacionRecepcion) SqlEliminaCpte(delante);
  QString cierre = VerificaFinNPPreparada(v.TCOrigen, base, v.IdAplicado);
  // Without the prepared-orders rule an invoice's source is finished when nothing of it is left:
  // otherwise it stayed in its picker for ever, loading nothing.
  if (cierre.isEmpty() && !estado.FacturaNPPreparadas && !v.IdAplicado.isEmpty() &&
      (es(v.TCOrigen, "NP") || es(v.TCOrigen, "RM") || es(v.TCOrigen, "PR")) &&
      (es(base, "FC") || es(base, "FP") || es(base, "TK") || es(base, "TKFC")))
    cierre = CierreOrigenFacturado(v.TCOrigen, v.IdAplicado,
                                   rt::Format(rt::Value(common::FechaServidor()), common::FormatoFechaHora()));
  return ArmaLote(estado.ListaDeSentencias, delante, estado.ScriptCCosto, cierre);
}

bool Grabacion::ControlaBalanceVentas() {
  const DatosAsiento& a = estado.mDatosAsiento;
  if (AsientoBalancea(a.TotalDebe, a.TotalHaber, rt::Money::fromUnits(10))) return true;
  estado.MensajeGrabacion = MensajeAsientoNoBalancea(estado.ListadoAsiento, a.TotalDebe, a.TotalHaber);
  SalidaRechazo(estado.MensajeGrabacion);
  return false;
}

QString Grabacion::SentenciasNumeracion() {
  const QString& id = estado.Grabacion.IdComprobante;
  QString tc = form.tipos().FNTC().trimmed(), letra = id.mid(12, 1), script;
  const qint64 numero = id.mid(4, 8).toLongLong();
  accounting::ActualizaNumeroComprobante(tc, QStringLiteral("VENTAS"), id.mid(0, 4), QString::number(numero + 1), letra,
                                         true, script, false, false);
  return script;
}

bool Grabacion::EjecutaLote(bool& AlFinal) {
  DB_Dll& base = gDB();
  db::Connection& cnn = base.gCnn();
  ValoresGrabacion& v = estado.Grabacion;
  EstadoVentas& m = modulo();
  AlFinal = false;
  QString proceso = base.programa();
  const ModoLote modo(cnn);

  // 16. A text whose run left errors: the first one held and recorded while the transaction is
  // still open, the renumbering decided.
  const auto fallo = [&](const QString& texto) {
    if (cnn.errors().isEmpty()) return false;
    const db::Error e = cnn.errors().first();
    estado.SqlFalla = texto;
    estado.NativoFalla = e.nativeError;
    estado.DescripcionFalla = e.description;
    common::RegistraError(texto, proceso, e.nativeError, e.description);
    estado.mRenumerar = e.nativeError == db::native::kDuplicateKey;
    const QString tc = v.TC.trimmed();
    if (proceso.left(2).compare(QLatin1String("QB"), Qt::CaseInsensitive) == 0 &&
        (es(tc, "FC") || es(tc, "ND") || es(tc, "NC") || es(tc, "TK") || es(tc, "TKFC")))
      estado.mRenumerar = false;
    estado.mDatosConError = true;
    cnn.errors().Clear();
    return true;
  };
  // 17. Rolled back, recorded again outside the transaction, shown unless it is renumbered.
  const auto deshace = [&] {
    MuestraMensaje();
    deshaceTransaccion();
    estado.mDatosConError = true;
    v.EnTransaccion = false;
    common::RegistraError(estado.SqlFalla, proceso, estado.NativoFalla, estado.DescripcionFalla);
    if (!estado.mRenumerar)
      ui::MsgBox(QString::number(estado.NativoFalla) + QStringLiteral(" ") + estado.DescripcionFalla,
                 ui::vbOKOnly | ui::vbCritical, QStringLiteral("Aviso al operador"));
  };

  try {
    // 15.
    estado.SqlAutorizacion.clear();
    v.EnTransaccion = true;
    try {
      corre(estado.TextoLote);
    } catch (const rt::RuntimeError&) {
    }
    if (fallo(estado.TextoLote)) {
      deshace();
      return false;
    }
    // What another form or station took meanwhile refuses the whole save.
    if (const QString tomado = VerificaTomado(); !tomado.isEmpty()) {
      MuestraMensaje();
      deshaceTransaccion();
      estado.mDatosConError = true;
      estado.mRenumerar = false;
      v.EnTransaccion = false;
      estado.MensajeGrabacion = tomado;
      common::RegistraError(kRollback, proceso, 0, tomado);
      ui::MsgBox(tomado, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Aviso al operador"));
      return false;
    }
    // 18. The electronic authorisation while the transaction is open; what stores it runs in
    // the same transaction, so the voucher never commits without it.
    if (estado.EsModoFacturaElectronica || m.gEsElectronica) {
      QString sentencias, mensaje;
      form.facturaElectronica().PreparaFCElectronica(sentencias, mensaje);
      estado.MensajeAutorizacion = mensaje;
      if (sentencias.trimmed().isEmpty()) {
        MuestraMensaje();
        deshaceTransaccion();
        estado.mDatosConError = true;
        v.EnTransaccion = false;
        // A numbering correction the refusal left outlives the rollback.
        form.facturaElectronica().TrasRechazo();
        common::RegistraError(kRollback, proceso, 0, mensaje);
        if (mensaje.left(22).compare(QLatin1String("ERROR EN LA NUMERACION"), Qt::CaseInsensitive) == 0) {
          estado.mRenumerar = true;
          form.facturaElectronica().CorrigeDuplicado();
          return false;
        }
        common::RegistraAccion(form.tipos().FNTC().trimmed(), v.IdComprobante, QStringLiteral("0"), false, false,
                               QStringLiteral("ERROR: ") + mensaje, form.TextoCaja("CUENTA"), true);
        // The road's log stays in front of the operator (hidden when nobody is there).
        if (m.ModoAutomatico) {
          if (einvoice::FrmDisplayFacturacionElectronica* w = einvoice::DisplayFEAbierta()) w->oculta();
          AlFinal = true;
        } else {
          einvoice::DisplayFE().muestra();
        }
        return false;
      }
      estado.SqlAutorizacion = sentencias;
      corre(sentencias);
      if (fallo(sentencias)) {
        deshace();
        form.facturaElectronica().TrasFallaConCAE();
        return false;
      }
    }
    // 19. The commit; a failed one leaves nothing open.
    MuestraMensaje();
    corre(kCommit);
    if (!cnn.errors().isEmpty()) {
      const db::Error e = cnn.errors().first();
      // Whatever the commit left open goes first, or the record would go with it.
      if (cnn.transactionCount() > 0) deshaceTransaccion();
      common::RegistraError(kCommit, proceso, e.nativeError, e.description);
      ui::MsgBox(e.description, ui::vbOKOnly | ui::vbCritical, QStringLiteral("Aviso al operador"));
      ui::MsgBox(QStringLiteral("Transaccion Abortada... \r\nComuniquese con su departamento de sistemas"),
                 ui::vbOKOnly | ui::vbCritical, QStringLiteral("Aviso al operador"));
      estado.mDatosConError = true;
      cnn.errors().Clear();
      v.EnTransaccion = false;
      form.facturaElectronica().TrasFallaConCAE();
      return false;
    }
    // The CAE is stored with the voucher: its journal line goes.
    form.facturaElectronica().TrasGrabacion();
    // 20.
    v.EnTransaccion = false;
    estado.SqlAutorizacion.clear();
    return true;
  } catch (const rt::RuntimeError& e) {
    if (!v.EnTransaccion) throw;
    // Raised while the transaction may be open.
    const bool duplicado = !cnn.errors().isEmpty() && cnn.errors().first().nativeError == db::native::kDuplicateKey;
    deshaceTransaccion();
    v.EnTransaccion = false;
    estado.mRenumerar = false;
    form.facturaElectronica().TrasFallaConCAE();
    if (duplicado) {
      const int r = ui::MsgBox(QStringLiteral("desea que el sistema Cambie Automaticamente el Número "),
                               ui::vbYesNo | ui::vbQuestion, QStringLiteral("Aviso al Operador"));
      if (r == ui::vbYes)
        estado.mRenumerar = true;
      else
        estado.mDatosConError = true;
    } else {
      ui::MsgBox(e.description(), ui::vbOKOnly | ui::vbCritical, QStringLiteral("Grabacion abortada"));
      estado.mDatosConError = true;
    }
    return false;
  }
}

void Grabacion::FinalGrabacion() {
  const ValoresGrabacion& v = estado.Grabacion;
  const EstadoCobranza& c = estado.Cobranza;
  MuestraMensaje();
  estado.ListaDeSentencias.clear();
  for (db::Recordset* rs : {&form.LrcsCabecera, &form.mRsBusqueda, &form.LrcsUltimosPrecios}) gDB().CierraRecordset(*rs);
  MuestraMensaje();
  common::CierraTransaccionesPendientes();
  if (!estado.mDatosConError && !modulo().gEsElectronica)
    form.impresion().ImprimirCpte(v.IdComprobante, c.SucursalCobranza, c.NumeroCobranza, c.LetraCobranza);
  // The loaded origin's complement belongs to this save only: the next voucher starts without it.
  estado.ComplementoOrigen.clear();
}

}  // namespace voucher
