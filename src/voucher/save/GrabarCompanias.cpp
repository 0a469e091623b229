// The companion statements of a save: the flags that steer it by voucher type, the pending-
// difference voucher of a return to a supplier, the delivery-run question, and every builder
// that appends to the statement list, in their order. Nothing here runs a statement.
#include "voucher/save/Grabacion.h"

#include "voucher/save/LoteGrabacion.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "stock/ActualizaStock.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

using namespace data;

namespace voucher {

namespace {

using common::sinBlancos::es;

// The type the voucher was loaded from, as the label shows it; the new voucher's dots are none.
QString captionOrigen(const QLabel* lblTC) {
  QString origen = lblTC ? lblTC->text().trimmed() : QString();
  if (!origen.isEmpty() && origen.count(QLatin1Char('.')) == origen.size()) origen.clear();
  return origen;
}

}  // namespace

// ---- The flags ----

bool Grabacion::DecideBanderasGrabacion() {
  ValoresGrabacion& v = estado.Grabacion;
  v.DescargaStock = true;
  v.AfectaLibroDeIVA = true;
  v.GeneraAsientoVentas = false;
  v.EsDebito = false;
  MuestraMensaje();
  const QString tc = v.TC.trimmed();
  const auto origenOtraVez = [&] { v.TCOrigen = captionOrigen(form.lblTC); };
  if (es(tc, "RM")) {
    v.AfectaLibroDeIVA = false;
    CasoDescargaRemito c;
    c.DescargaStockxReparto = estado.DescargaStockxReparto;
    c.RemitosReparto = estado.RemitosReparto;
    c.RemitoTR = estado.RemitoTR;
    c.DescargaStockRemitos = CfgEsSi(Cfg(QStringLiteral("DescargaStockRemitos")));
    c.DevolucionEnComodato = estado.DevolucionComodato;
    c.RemitoTransferencia = estado.RemitoTransferencia;
    c.DevolucionProveedores = estado.DevolucionProveedores;
    v.DescargaStock = DescargaStockRemito(c);
  } else if (es(tc, {"FC", "TK", "TKFC"})) {
    origenOtraVez();
    v.GeneraAsientoVentas = true;
    VerSiDescargaStock(v.DescargaStock, v.FacturacionRemitos, v.FacturacionPedidos, v.FacturacionOTS);
  } else if (es(tc, "NCFP")) {
    v.AfectaLibroDeIVA = false;
    v.GeneraAsientoVentas = !estado.UsaFacturaProformaSinRegistracion;
  } else if (es(tc, {"NC", "ND"})) {
    v.GeneraAsientoVentas = true;
  } else if (es(tc, "FP")) {
    origenOtraVez();
    v.AfectaLibroDeIVA = false;
    v.GeneraAsientoVentas = !estado.UsaFacturaProformaSinRegistracion;
    VerSiDescargaStock(v.DescargaStock, v.FacturacionRemitos, v.FacturacionPedidos, v.FacturacionOTS);
  } else if (es(tc, {"NP", "PR", "REC"})) {
    origenOtraVez();
    v.AfectaLibroDeIVA = false;
    v.DescargaStock = false;
  } else {
    bool genera = false, descarga = v.DescargaStock, libro = v.AfectaLibroDeIVA, debito = false;
    if (!DatosCpte(form.tipos().FNTC(), genera, descarga, libro, debito)) {
      ui::MsgBox(QStringLiteral("Comprobante inexistente"), ui::vbOKOnly, ui::applicationTitle());
      estado.mDatosConError = true;
      return false;
    }
    v.GeneraAsientoVentas = genera;
    v.DescargaStock = descarga;
    v.AfectaLibroDeIVA = libro;
    v.EsDebito = debito;
  }
  return true;
}

// ---- The pending-difference voucher of a return to a supplier ----

void Grabacion::PreparaNCPE() {
  ValoresGrabacion& v = estado.Grabacion;
  estado.NumeracionNCPE.clear();
  if (!es(v.TC, "RM") || !estado.DevolucionProveedores || estado.mSQLNCPE.trimmed().isEmpty()) return;
  const QString tipo = QStringLiteral("NCPE");
  const QDate dia = QDate::fromString(v.Fecha, QStringLiteral("dd/MM/yyyy"));
  // a. The entry number of the NCPE journal for the voucher's month and period.
  const QString diario = accounting::ObtieneTipoRegCont(tipo);
  const int32_t asiento = accounting::ValidaTCRegistraciones(dia.isValid() ? dia.month() : 0,
                                                             rt::Value(QString::number(v.Periodo)), diario);
  QString script = estado.mSQLNCPE;
  // b. Its next number at the note's point of sale and letter.
  QString suc = estado.mSucNCPE, nro = estado.mNroNCPE, letra = estado.mLetraNCPE;
  bool modifica = false;
  accounting::Obtener_Nro_Comprobante(tipo, suc, nro, letra, modifica, false, v.Fecha, QString(), false);
  estado.mNroNCPE = nro;
  const int64_t numero = static_cast<int64_t>(helper::utiles().TextoADouble(nro));
  script = ReemplazaMarcasNCPE(script, asiento, numero);
  // c. The statements that record the number, for the batch.
  QString tc = tipo, letraNum = estado.mLetraNCPE, numeracion;
  accounting::ActualizaNumeroComprobante(tc, QStringLiteral("COMPRAS"), estado.mSucNCPE, QString::number(numero + 1),
                                         letraNum, true, numeracion, false, false);
  // d. After a spare entry: the numbering, the script, an empty entry.
  estado.ListaDeSentencias << QString();
  AgregaSentencia(numeracion);
  AgregaSentencia(script);
  estado.ListaDeSentencias << QString();
  estado.NumeracionNCPE = numeracion;
}

// ---- The companion statements ----

bool Grabacion::SentenciasCompanias() {
  ValoresGrabacion& v = estado.Grabacion;
  helper::ClsUtiles& u = helper::utiles();
  bool sigue = true;
  rt::StepRunner paso(QStringLiteral("ACTUALIZAR DATOS"),
                      [this](rt::RuntimeError& e) { return RespuestaArmado(e, estado.mDatosConError); });
  // A step that raises starts again from the list as it found it: a Retry never appends twice.
  const auto pasoLista = [&](auto&& f) {
    PuntoArmado antes(estado);
    paso([&] {
      antes.vuelve();
      f();
    });
  };
  const bool completa = paso.ejecuta([&] {
    // 1. The flags.
    paso([&] { sigue = DecideBanderasGrabacion(); });
    if (!sigue) return;
    // 2. The pending-difference voucher.
    pasoLista([&] { PreparaNCPE(); });
    // 3. The delivery-run question.
    paso([&] {
      const bool reparto = form.ChkReparto && form.ChkReparto->isChecked();
      if (!reparto || CfgEsSi(Cfg(QStringLiteral("FijarEgresoPorReparto")).trimmed()) || estado.DesdeRemitosDeReparto ||
          !estado.DescargaStockxReparto)
        return;
      const int r = ui::MsgBox(QStringLiteral("El contenido del comprobante quedará en stock Comprometido para repartos\r\n"
                                              "¿Confirma??"),
                               ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atención"));
      if (r == ui::vbNo) {
        estado.mDatosConError = true;
        sigue = false;
      }
    });
    if (!sigue) return;
    QString TC = v.TC, SucNroLetra = v.IdComprobante, CondIVA = v.CondicionIVA, CondVta = v.CondicionVenta,
            AP_SucNroLetra = v.IdAplicado;
    rt::Money Cotiza = v.Cotizacion;
    bool EnComodato = estado.DevolucionComodato;
    // 4. The origin's type fitted to its column.
    paso([&] { v.TCOrigen = u.AjustaCodigo(v.TCOrigen.trimmed(), 4); });
    QString AP_TC = v.TCOrigen;
    // 5-9. Header row, reservations, article lines, task lines, observations.
    pasoLista([&] {
      rt::Value descarga(v.DescargaStock);
      ActualizaDetalleComprobante(estado.ListaDeSentencias, TC, SucNroLetra, CondIVA, CondVta, AP_SucNroLetra, AP_TC,
                                  Cotiza, descarga, EnComodato);
    });
    paso([&] { MuestraMensaje(); });
    pasoLista([&] { GeneraReservas(estado.ListaDeSentencias, TC, SucNroLetra, AP_TC, AP_SucNroLetra); });
    pasoLista([&] {
      rt::Money proporcional, porIva;
      bool descarga = v.DescargaStock;
      ActualizaInsumosComprobante(estado.ListaDeSentencias, TC, SucNroLetra, CondIVA, CondVta, AP_SucNroLetra, AP_TC,
                                  Cotiza, descarga, proporcional, porIva, EnComodato);
    });
    paso([&] { MuestraMensaje(); });
    pasoLista([&] { Actualiza_Tareas(estado.ListaDeSentencias, TC, SucNroLetra, AP_TC, AP_SucNroLetra); });
    pasoLista([&] { GrabaObservaciones(estado.ListaDeSentencias, TC, SucNroLetra); });
    // 10. The action-log row, in the batch so that it commits with the voucher.
    pasoLista([&] {
      QString sentencia;
      form.mCmnCptes.ActualizaBuchon(TC, SucNroLetra, QStringLiteral("0"), estado.EsAlta, estado.EsModificacion, true,
                                     sentencia, QString(), form.TextoCaja("CUENTA"), QString());
      AgregaSentencia(sentencia);
    });
    // 11. Stock rows.
    if (v.DescargaStock) {
      pasoLista([&] {
        const bool reparto = form.ChkReparto && form.ChkReparto->isChecked();
        if (!estado.DevolucionComodato && reparto && estado.DescargaStockxReparto) return;
        QString deposito = form.TextoCaja("iddeposito").trimmed();
        if (deposito.isEmpty()) deposito = Cfg(QStringLiteral("DEPOSITODEFAULT"));
        QString vendedor = u.AjustaCodigo(form.TextoCaja("idvendedor").trimmed(), 4);
        QString fecha = form.TextoCaja("FECHA"), destino, motivo = estado.MotivoStockDefault, tcOrigen, cpteOrigen;
        QString cuenta = v.Cuenta, sentencia, tecnico = QStringLiteral("Null"), lote, aduana, loteOrigen;
        if (es(TC, {"NC", "NCFP"})) {
          lote = estado.mLoteDespacho;
          aduana = estado.mLoteAduana;
          loteOrigen = estado.mLoteOrigen;
        }
        QString moneda = estado.MonedaCpte;
        int16_t hayError = 0;
        form.mCmnCptes.ActualizaStock(form.MSFlexGrid2, TC, SucNroLetra, QStringLiteral("0"), fecha, deposito, destino,
                                      motivo, tcOrigen, cpteOrigen, false, cuenta, true, sentencia, hayError, tecnico,
                                      lote, aduana, loteOrigen, 0, false, vendedor, 0, moneda, Cotiza);
        if (hayError != 0) {
          estado.mDatosConError = true;
          sigue = false;
          return;
        }
        estado.ListaDeSentencias << QString();
        AgregaSentencia(sentencia);
        estado.ListaDeSentencias << QString();
      });
      if (!sigue) return;
    }
    // 12. Applications and finishing of origins, then the mutual-society items.
    pasoLista([&] {
      if (!ActualizaAplicaciones(estado.ListaDeSentencias, TC, SucNroLetra, AP_TC, AP_SucNroLetra)) {
        estado.mDatosConError = true;
        sigue = false;
      }
    });
    if (!sigue) return;
    pasoLista([&] {
      estado.ListaDeSentencias << QString();
      AgregaSentencia(form.pendientes().ActualizaMutualesFacturadas(SucNroLetra));
    });
  });
  if (!completa) {
    estado.mDatosConError = true;
    return false;
  }
  return sigue && !estado.mDatosConError;
}

void Grabacion::SentenciasCompaniasTardias() {
  const QString& clave = estado.Grabacion.IdComprobante;
  const auto agrega = [&](const QString& texto) {
    estado.ListaDeSentencias << QString();
    AgregaSentencia(texto);
    estado.ListaDeSentencias << QString();
  };
  if (estado.ModoNCBonos) agrega(form.pendientes().ActualizaBonosNC(clave));
  if (estado.AutoFacturaAdicionales) agrega(form.pendientes().ActualizaTareasFacturadas(clave));
  if (estado.AutoFacturaAgregaOT) agrega(form.pendientes().ActualizaAplicacionOtrosConceptos(clave));
}

}  // namespace voucher
