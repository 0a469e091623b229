// The electronic-voucher request built from the form, its authorisation, and the statements that
// record the CAE.
#include "voucher/einvoice/FacturaElectronica.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "platform/db/FieldText.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "einvoice/AutorizaCpteElectronico.h"
#include "einvoice/CodigoBarraCAE.h"
#include "einvoice/DiarioCAE.h"
#include "einvoice/EstadoFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/ItemsFactura.h"
#include "einvoice/frmDatosExportacion.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "einvoice/PasosFE.h"
#include "lookup/Monedas.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace voucher {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString ceros(const QString& t, int ancho) { return QString::number(t.trimmed().toLongLong()).rightJustified(ancho, QLatin1Char('0')); }

bool soloDigitos(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar ch : t)
    if (!ch.isDigit()) return false;
  return true;
}

// The service's published codes of the buyer's VAT condition.
bool esCodigoPublicado(int c) {
  for (int p : {1, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16})
    if (c == p) return true;
  return false;
}

}  // namespace

QString FacturaElectronica::ObtieneFechaComprobanteYYYYMMDD(const QString& TC, const QString& Sucursal, const QString& Numero,
                                                            const QString& Letra) {
  data::DB_Dll& db = data::gDB();
  const QString id = ceros(Sucursal, 4) + ceros(Numero, 8) + Letra;
  QString sql = QStringLiteral("SELECT Fecha FROM V_MV_CPTE WHERE TC = ") + db::textLiteral(TC) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(id);
  QString r;
  common::StepRunner paso(QStringLiteral("ObtieneFechaComprobanteYYYYMMDD"));
  paso.ejecuta([&] {
    db::Recordset rs;
    paso([&] { db.AbrirRecordset(sql, rs); });
    paso([&] {
      if (rs.State() != 0 && !rs.EOF()) {
        const rt::Value f = rs.value(QStringLiteral("Fecha"));
        if (!f.isNull()) r = rt::CDate(f).date().toString(QStringLiteral("yyyyMMdd"));
      }
      db.CierraRecordset(rs);
    });
  });
  return r;
}

int16_t FacturaElectronica::CondicionIVAReceptor() {
  const QString cond = form.TextoCaja("CONDICIONIVA").trimmed();
  if (cond.isEmpty()) return 0;
  const QString codigo = data::gDB().DatosTabla(QStringLiteral("TA_CONDIVA"), cond, QStringLiteral("CodigoAFIP"),
                                                QStringLiteral("CODIGO"), rt::Value(int32_t(8)), QString(), true, true).trimmed();
  bool ok = false;
  const int n = codigo.toInt(&ok);
  if (ok && n > 0) return static_cast<int16_t>(n);
  const int propio = cond.toInt(&ok);
  return ok && esCodigoPublicado(propio) ? static_cast<int16_t>(propio) : 0;
}

QString FacturaElectronica::MismaMonedaExtranjera(const QString& Moneda) {
  if (Moneda.trimmed() == QLatin1String("1")) return QString();
  // Collected in that same currency: every paid line of the totals window is in it.
  const totals::VentanaTotales* ventana = form.mTotales ? form.mTotales->FrmMvVTotales() : nullptr;
  if (!ventana) return QStringLiteral("N");
  const ui::FlexGrid& g = const_cast<totals::VentanaTotales*>(ventana)->MSFlexGrid2();
  namespace C = common::ColMedioPago;
  bool alguna = false;
  for (int fila = 1; fila < g.Rows(); ++fila) {
    if (C::Importe >= g.Cols() || g.TextMatrix(fila, C::Importe).trimmed().isEmpty()) continue;
    if (helper::utiles().TextoACurrency(g.TextMatrix(fila, C::Importe)).isZero()) continue;
    const QString m = C::Moneda < g.Cols() ? g.TextMatrix(fila, C::Moneda).trimmed() : QString();
    if (QString::number(m.toInt()) != QString::number(Moneda.trimmed().toInt())) return QStringLiteral("N");
    alguna = true;
  }
  return alguna ? QStringLiteral("S") : QStringLiteral("N");
}

bool FacturaElectronica::PideDatosExportacion(einvoice::clsCpteElect& c) {
  einvoice::frmDatosExportacion& d = einvoice::DatosExportacion();
  d.PreparaMuestra();
  ui::dialogs().showModal(d);
  if (!d.pAceptar) return false;
  c.tipoExportacion = rt::Money::fromUnits(d.pTipoExportacion.toInt());
  c.nombreTipoExportacion = d.pNombreTipoExportacion;
  c.paisDestino = rt::Money::fromUnits(d.pPaisDestino.toInt());
  c.nombrePaisDestino = d.pNombrePais;
  c.incoterm = d.pIncoterms;
  c.cuitPaisCliente = d.pCuitPaisDestino;
  c.idImpositivo = d.pIdImpositivo;
  c.fechaPagoExportacion = d.pFechaPago;
  return true;
}

einvoice::ResCpteEleC FacturaElectronica::Autoriza(einvoice::clsCpteElect& c) {
  QString unidad = data::Session::current().UnegocioSesion;
  int16_t verifica = 0;
  einvoice::estadoFE().gEsExportacion = modulo().gEsExportacion;
  return einvoice::AutorizaCpteElectronico(c, unidad, verifica);
}

void FacturaElectronica::PreparaFCElectronica(QString& Sentencias, QString& Mensaje) {
  // 1-2.
  Sentencias.clear();
  estado.mCAE.clear();
  estado.mVtoCAE.clear();
  estado.mCodigoBarraCAE.clear();
  observacionesCAE_.clear();
  avisosCAE_.clear();
  estado.mCBU.clear();
  estado.mCBUAlias.clear();
  estado.mCAETipoCbte = estado.mCAEPuntoVenta = estado.mCAENumero = 0;
  // 3. Not electronic: nothing to ask.
  form.tipos().FNTC();
  const EstadoVentas& m = modulo();
  if (!m.gEsElectronica && !m.gEsMiPyMEsFCE && !m.gEsExportacion) {
    Mensaje.clear();
    return;
  }
  einvoice::clsCpteElect c;
  QString motivo;
  if (!ArmaCpteElect(c, motivo)) {
    if (motivo.isEmpty()) return;  // the export data were not given
    // Stopped before anything is sent: the road's window shows why, as for a refusal.
    einvoice::FrmDisplayFacturacionElectronica& w = einvoice::DisplayFE();
    w.vaciaLog();
    w.agregaMensaje(QStringLiteral("* ERROR: ") + motivo);
    w.cmdCerrar->setVisible(true);
    estado.mDatosConError = true;
    Mensaje = motivo;
    return;
  }
  // The authorisation.
  const einvoice::ResCpteEleC r = Autoriza(c);
  if (!r.success) {
    estado.mDatosConError = true;
    Mensaje = r.Mensaje;
    return;
  }
  const QString id = c.Sucursal + c.Numero + c.Letra;
  estado.mCAE = r.Cae;
  estado.mVtoCAE = r.vtoCae;
  observacionesCAE_ = r.Observaciones;
  avisosCAE_ = r.Avisos;
  estado.mCodigoBarraCAE = einvoice::ArmaCodigoBarraCAE(data::Session::current().UnegocioSesion, c.TC, id.mid(0, 4),
                                                       id.mid(12, 1), r.Cae, r.vtoCae, c.pEsMiPyMEsFCE ? 1 : 0);
  estado.mCBU = c.CbuEmisor;
  estado.mCBUAlias = c.CbuAliasEmisor;
  estado.mCAETipoCbte = einvoice::ObtieneTipoCpteAFIP(c.TC, c.Letra, c.pEsMiPyMEsFCE ? 1 : 0);
  estado.mCAEPuntoVenta = c.Sucursal.trimmed().toInt();
  estado.mCAENumero = c.Numero.trimmed().toInt();
  Sentencias = SentenciasCAE(c);
}

QString FacturaElectronica::SentenciasCAE(const einvoice::clsCpteElect& c) {
  using db::numberLiteral;
  using db::textLiteral;
  const QString id = c.Sucursal + c.Numero + c.Letra;
  const QString pv = soloDigitos(c.Sucursal.trimmed()) ? c.Sucursal.trimmed() : numberLiteral(c.Sucursal.trimmed().toInt());
  const int16_t tipo = einvoice::ObtieneTipoCpteAFIP(c.TC, c.Letra, c.pEsMiPyMEsFCE ? 1 : 0);
  const QStringList valores = {textLiteral(estado.mCAE),
                               numberLiteral(1),
                               numberLiteral(int(c.concepto)),
                               textLiteral(c.TC),
                               textLiteral(id),
                               numberLiteral(int(einvoice::ObtieneTipoDocAFIP(c.tipoDocCliente))),
                               textLiteral(c.nroDocCliente),
                               numberLiteral(int(tipo)),
                               pv,
                               textLiteral(c.Numero),
                               textLiteral(c.Numero),
                               numberLiteral(c.importeTotal),
                               numberLiteral(c.importeNetoNoGravado),
                               numberLiteral(c.importeNetoGravado),
                               numberLiteral(c.importeTributos),
                               numberLiteral(c.importeImpuestosInternos),
                               numberLiteral(c.importeOperacionesExentas),
                               textLiteral(c.fechaServicioDesde),
                               textLiteral(c.fechaServicioHasta),
                               textLiteral(c.fechaVencimientoPago),
                               textLiteral(c.fechaComprobante),
                               textLiteral(QStringLiteral("A")),
                               textLiteral(observacionesCAE_),
                               textLiteral(estado.mCAE),
                               textLiteral(QString()),
                               textLiteral(estado.mVtoCAE),
                               textLiteral(estado.mCodigoBarraCAE)};
  QString r = QStringLiteral(
                  "INSERT INTO V_MV_CPTE_ELECTRONICOS (IdRequerimiento, CantReg, Presta_Serv, TC, IdComprobante, Tipo_Doc, "
                  "Nro_Doc, Tipo_Cpte, Punto_Vta, Cpte_Desde, Cpte_Hasta, Imp_Total, Imp_NoGrav, Imp_NetoGrav, "
                  "Imp_ImpuestoLiquidado, Imp_Impuestos_Rni, Imp_OPExentas, Fh_Serv_Desde, Fh_Serv_Hasta, Fh_Vto, "
                  "Fecha_Cpte, Resultado, Motivo, CAE, Error, VtoCAE, CodigoBarraCAE) VALUES (") +
              valores.join(QStringLiteral(", ")) + QStringLiteral(")");
  r += kCrLf + QStringLiteral("UPDATE MV_ASIENTOS SET NROCAI = ") + textLiteral(estado.mCAE) + QStringLiteral(", FHVTOCAI = ") +
       textLiteral(estado.mVtoCAE) + QStringLiteral(" WHERE TC = ") + textLiteral(c.TC) + QStringLiteral(" AND SUCURSAL = ") +
       textLiteral(c.Sucursal) + QStringLiteral(" AND NUMERO = ") + textLiteral(c.Numero) + QStringLiteral(" AND LETRA = ") +
       textLiteral(c.Letra);
  r += kCrLf + QStringLiteral("UPDATE V_MV_CPTE SET CBU_ALIAS = ") + textLiteral(estado.mCBU) + QStringLiteral(", CodCpteAfip = ") +
       textLiteral(QString::number(einvoice::ObtieneTipoCpteAFIP(c.TC, c.Letra, modulo().gEsMiPyMEsFCE ? 1 : 0))) +
       QStringLiteral(" WHERE TC = ") + textLiteral(c.TC) + QStringLiteral(" AND idcomprobante = ") + textLiteral(id);
  if (modulo().gEsExportacion)
    r += kCrLf + QStringLiteral(
                     "INSERT INTO V_MV_CPTE_ELECTRONICOS_EXPORTACION (TC, IDComprobante, Pais_Destino, Cuit_Pais_Destino, "
                     "TIpo_Exportacion, Intercom, IdImpositivo, NombrePaisDestino, NombreTipoExportacion, FechaPago) VALUES (") +
         QStringList{textLiteral(c.TC), textLiteral(id), textLiteral(QString::number(c.paisDestino.toDouble())),
                     textLiteral(c.cuitPaisCliente), textLiteral(QString::number(c.tipoExportacion.toDouble())),
                     textLiteral(c.incoterm), textLiteral(c.idImpositivo), textLiteral(c.nombrePaisDestino),
                     textLiteral(c.nombreTipoExportacion), textLiteral(c.fechaPagoExportacion)}
             .join(QStringLiteral(", ")) +
         QStringLiteral(")");
  return r;
}

void FacturaElectronica::TrasRechazo() { einvoice::TrasTransaccionFE(); }

void FacturaElectronica::TrasGrabacion() {
  if (estado.mCAENumero != 0) einvoice::QuitaCAE(estado.mCAETipoCbte, estado.mCAEPuntoVenta, estado.mCAENumero);
  estado.mCAETipoCbte = estado.mCAEPuntoVenta = estado.mCAENumero = 0;
  einvoice::TrasTransaccionFE();
  // The authority's words on the voucher saved, for the operator.
  const QStringList avisos = std::exchange(avisosCAE_, {});
  if (!avisos.isEmpty() && !einvoice::CorridaDesatendida(true))
    ui::MsgBox(avisos.join(kCrLf), ui::vbOKOnly | ui::vbInformation, QStringLiteral("Aviso al operador"));
}

void FacturaElectronica::TrasFallaConCAE() {
  einvoice::TrasTransaccionFE();
  if (estado.mCAE.isEmpty() || estado.mCAENumero == 0) return;
  estado.mCAETipoCbte = estado.mCAEPuntoVenta = estado.mCAENumero = 0;
  ui::MsgBox(QStringLiteral("El comprobante fue autorizado con el CAE ") + estado.mCAE + QStringLiteral(" (vence ") +
                 estado.mVtoCAE + QStringLiteral("), pero no se pudo grabar.") + kCrLf +
                 QStringLiteral("El CAE queda guardado en la lista de autorizados pendientes: vuelva a grabar la misma venta "
                                "(mismo tipo, punto de venta, total y documento del cliente) para usarlo."),
             ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Aviso al operador"));
}

}  // namespace voucher
