// The credit request of a saved sale: the header count and one SC voucher per instalment, in
// one transaction.
#include "payments/ModSolicitudCredito.h"

#include "accounting/ast.h"
#include "common/ManejaError.h"
#include "common/SqlBuilders.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Periodos.h"
#include "platform/db/Errors.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>
#include <QStringList>

namespace payments {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTipoSC = QStringLiteral("SC");
const QString kTitulo = QStringLiteral("Aviso al Usuario");

QString texto(const QString& v) { return data::gDB().SQLValue(rt::Value(v), QStringLiteral("'")); }

// An amount as the regional text the number literal reads back.
QString importe(rt::Money m) { return rt::CStr(rt::Value(m)); }

// A date column: the one literal every server reads the same way.
void agregaFecha(const char* campo, const QDateTime& d) {
  common::ParesSQL().append(common::ParSQL{QLatin1String(campo), db::dateLiteral(d)});
}

// A short-date text of the workstation as a date; a text that is no date fails the step.
QDate fechaDeTexto(const QString& t) { return rt::CDate(rt::Value(t.trimmed())).date(); }

void ejecuta(const QString& sql) {
  QString s = sql;
  long filas = 0;
  data::gDB().EjecutaConsultaSQL(s, filas);
}

bool hayError() { return !data::gDB().gCnn().errors().isEmpty(); }

// Rolls back whatever is open of the request; the caller already holds what failed.
void deshace() {
  if (data::gDB().gCnn().transactionCount() > 0) ejecuta(QStringLiteral("ROLLBACK TRANSACTION"));
}

void avisa(const QString& mensaje) { ui::MsgBox(mensaje, ui::vbCritical, kTitulo); }

QString identidad(const QString& TC, const QString& Id) { return TC.trimmed() + QLatin1Char(' ') + Id.trimmed(); }

// What the request reads of the saved voucher.
struct DatosComprobante {
  rt::Money Total;
  QDate Base;
  QString Cuenta;
};

// The voucher row; false (the operator told) when it is missing or its base date is no date.
bool leeComprobante(const QString& TC, const QString& Id, DatosComprobante& d) {
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  QString sql = QStringLiteral("SELECT Importe, FECHAESTFIN, Cuenta FROM V_MV_CPTE with(nolock) WHERE TC = ") + texto(TC) +
                QStringLiteral(" AND IDCOMPROBANTE = ") + texto(Id);
  db::Recordset rs;
  base.AbrirRecordset(sql, rs);
  if (rs.State() != db::adStateOpen || rs.EOF()) {
    base.CierraRecordset(rs);
    avisa(QStringLiteral("No se encontró el comprobante ") + identidad(TC, Id) +
          QStringLiteral(". No se registró la solicitud de crédito."));
    return false;
  }
  const rt::Value fecha = rs.value(QStringLiteral("FECHAESTFIN"));
  d.Total = u.TextoACurrency(rt::toText(u.ValorCampo(rs.value(QStringLiteral("Importe")))));
  d.Cuenta = rt::toText(u.ValorCampo(rs.value(QStringLiteral("Cuenta"))));
  base.CierraRecordset(rs);
  // Only a real date: a text in the column would be read in the workstation's order.
  if (!fecha.isDate()) {
    avisa(QStringLiteral("El comprobante ") + identidad(TC, Id) +
          QStringLiteral(" no tiene una fecha de vencimiento válida (FECHAESTFIN). "
                         "No se registró la solicitud de crédito."));
    return false;
  }
  d.Base = fecha.dateValue().date();
  return true;
}

}  // namespace

QList<rt::Money> ImportesCuotas(rt::Money Total, int Cuotas) {
  QList<rt::Money> out;
  if (Cuotas <= 0) return out;
  const rt::Money cuota = Total / static_cast<double>(Cuotas);
  rt::Money resto = Total;
  for (int i = 1; i < Cuotas; ++i) {
    out.append(cuota);
    resto -= cuota;
  }
  out.append(resto);
  return out;
}

QDate FechaCuota(const QDate& Base, int Cuota) { return Base.addDays(qint64(kDiasEntreCuotas) * Cuota); }

QString SentenciaAdicionalDMD(const QString& TC, const QString& IdComprobante, int16_t Valor) {
  return QStringLiteral("UPDATE V_MV_CPTE SET ADICIONALDMD=") + texto(QString::number(Valor)) +
         QStringLiteral(" WHERE TC=") + texto(TC) + QStringLiteral(" and idcomprobante=") + texto(IdComprobante);
}

void ModSolicitudCredito::ActualizaAdicionalDMD(const QString& TC, const QString& IdComprobante, int16_t Valor) {
  ejecuta(SentenciaAdicionalDMD(TC, IdComprobante, Valor));
}

bool ModSolicitudCredito::SolicitudCredito(int16_t& Cuotas, QString& IdComprobante, QString& TC) {
  if (Cuotas <= 0) {
    ActualizaAdicionalDMD(TC, IdComprobante, Cuotas);
    return !hayError();
  }
  DatosComprobante d;
  if (!leeComprobante(TC, IdComprobante, d)) return false;
  const QList<rt::Money> importes = ImportesCuotas(d.Total, Cuotas);

  QString ultimoDuplicado;
  for (int intento = 1; intento <= kIntentosSolicitud; ++intento) {
    AntesDelIntento(intento);
    ejecuta(QStringLiteral("BEGIN TRANSACTION"));
    if (hayError()) {
      const QString descripcion = data::gDB().gCnn().errors().first().description;
      deshace();
      avisa(descripcion);
      return false;
    }
    ActualizaAdicionalDMD(TC, IdComprobante, Cuotas);
    if (hayError()) {  // EjecutaConsultaSQL told the operator
      deshace();
      return false;
    }
    bool duplicada = false;
    for (int i = 1; i <= Cuotas; ++i) {
      rt::Money monto = importes.at(i - 1);
      QString fecha = rt::CStr(rt::Value(FechaCuota(d.Base, i)));
      QString vence = fecha;
      QString cuenta = d.Cuenta;
      QString numero = QString::number(i);
      const ResultadoCuota r = GeneraCpteSC(monto, vence, fecha, cuenta, numero, IdComprobante, TC);
      if (r.estado == ResultadoCuota::Grabada) continue;
      deshace();
      if (r.estado == ResultadoCuota::Duplicada) {
        duplicada = true;
        ultimoDuplicado = r.Descripcion;
        break;
      }
      if (r.estado == ResultadoCuota::Fallida) avisa(r.Descripcion);
      return false;
    }
    if (duplicada) continue;
    ejecuta(QStringLiteral("COMMIT TRANSACTION"));
    if (!hayError()) return true;
    const QString descripcion = data::gDB().gCnn().errors().first().description;
    deshace();
    avisa(descripcion);
    return false;
  }
  avisa(ultimoDuplicado);
  return false;
}

ResultadoCuota ModSolicitudCredito::GeneraCpteSC(rt::Money& Importe, QString& Vencimiento, QString& Fecha,
                                                 QString& Cuenta, QString& Cuota, QString& IdComprobante,
                                                 QString& TC) {
  data::DB_Dll& base = data::gDB();
  const data::Session& sesion = data::Session::current();
  const helper::ClsUtiles& u = helper::utiles();
  bool pasada = false;  // a failure answered "go on": the instalment cannot be trusted
  common::StepRunner paso(QStringLiteral("GeneraCpteSC"), 18,
                          [&pasada](const rt::RuntimeError& e, int botones, const QString& rutina) {
                            const int r = common::ManejaError(e, botones, rutina);
                            if (r == rt::kRespuestaIgnorar) pasada = true;
                            return r;
                          });
  ResultadoCuota resultado;
  QString sucursal, numero, letra, tipoReg;
  int16_t periodo = 0;
  int32_t asiento = 0;
  QDate fecha, vence;
  QStringList sentencias;

  const bool completa = paso.ejecuta([&] {
    // 1. Numbering: the SC number of the first usable book, the journal and the entry number.
    paso([&] {
      const QDate f = fechaDeTexto(Fecha);
      const QDate v = fechaDeTexto(Vencimiento);
      const int16_t p = lookup::ObtienePeriodo(f.toString(Qt::ISODate));
      QString s = QStringLiteral("0001"), n, l = QStringLiteral("X"), hasta = QStringLiteral("99999999");
      bool modifica = true;
      accounting::Obtener_Nro_Comprobante_Contable(kTipoSC, s, n, l, modifica, QString(), QString(), hasta);
      // Every SC book used up: the routine told the operator; the request is refused whole.
      if (n.trimmed().isEmpty()) throw common::SalirRutina{};
      const QString t = accounting::ObtieneTipoRegCont(kTipoSC);
      const int32_t a = accounting::ValidaTCRegistraciones(f.month(), rt::Value(p), t);
      fecha = f;
      vence = v;
      periodo = p;
      sucursal = s;
      numero = n;
      letra = l;
      tipoReg = t;
      asiento = a;
    });
    paso([&] { CuotaNumerada(sucursal, numero, letra); });

    // 2. The entry rows: the debit on the customer, the credit on the credit-request account.
    paso([&] {
      QStringList filas;
      const QString detalle = QStringLiteral("Cuota Nro ") + Cuota.trimmed();
      QDateTime ahora = QDateTime::currentDateTime();
      ahora.setTime(QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
      for (int secuencia = 1; secuencia <= 2; ++secuencia) {
        const bool debe = secuencia == 1;
        const QString cuenta = debe ? Cuenta : data::Cfg(QStringLiteral("CtaSolicitudCredito"));
        common::ParesSQL().clear();  // each row starts a list of its own
        agregaFecha("Fecha", QDateTime(fecha, QTime(0, 0)));
        common::AgregaValorSQL(QStringLiteral("MES_OPERATIVO"), QString::number(fecha.month()), QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("[NUMERO ASIENTO]"), QString::number(asiento), QStringLiteral("@"), false);
        common::AgregaValorSQL(QStringLiteral("CUENTA"), cuenta, QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("Secuencia"), QString::number(secuencia), QStringLiteral("@"), false);
        common::AgregaValorSQL(QStringLiteral("CabImporte"), importe(Importe), QStringLiteral("@"), false);
        agregaFecha("FechaSubdiario", QDateTime(fecha, QTime(0, 0)));
        agregaFecha("Vencimiento", QDateTime(vence, QTime(0, 0)));
        common::AgregaValorSQL(QStringLiteral("[DEBE-HABER]"), debe ? QStringLiteral("D") : QStringLiteral("H"),
                               QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("Importe"), importe(Importe.abs()), QStringLiteral("@"), false);
        common::AgregaValorSQL(QStringLiteral("Periodo"), QString::number(periodo), QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("TC"), kTipoSC, QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("Sucursal"), sucursal, QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("Numero"), numero, QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("Letra"), letra, QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("Tipo_Reg"), tipoReg, QStringLiteral("'"), false);
        if (debe) {
          common::AgregaValorSQL(QStringLiteral("TC_ORIGEN"), TC, QStringLiteral("'"), false);
          common::AgregaValorSQL(QStringLiteral("CPTE_ORIGEN"), IdComprobante, QStringLiteral("'"), false);
        }
        common::AgregaValorSQL(QStringLiteral("Detalle"), detalle, QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("Moneda"), QStringLiteral("   1"), QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("Cotizacion"), QStringLiteral("1"), QStringLiteral("@"), false);
        common::AgregaValorSQL(QStringLiteral("IdCajas"), u.AjustaCodigo(sesion.IdCaja, 4), QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("UNegocio"), u.AjustaCodigo(sesion.UnegocioSesion, 4), QStringLiteral("'"),
                               false);
        common::AgregaValorSQL(QStringLiteral("USUARIO_LOGEADO"), sesion.UsuarioLogeado, QStringLiteral("'"), false);
        agregaFecha("Fechahora_Grabacion", ahora);
        common::ArmaSentencia(common::ParesSQL(), filas, QStringLiteral("MV_ASIENTOS"), false);
      }
      sentencias = filas;
    });

    // 3. The book's counter and the control row of the number used.
    paso([&] {
      const QString sistema =
          base.DatosTabla(QStringLiteral("VT_TA_CPTE"), kTipoSC, QStringLiteral("SISTEMA"), QStringLiteral("CODIGO"));
      QString tc = kTipoSC;
      QString l = letra;
      QString script;
      const QString siguiente = QString::number(static_cast<int64_t>(rt::Val(numero)) + 1);
      accounting::ActualizaNumeroComprobante(tc, sistema, sucursal, siguiente, l, true, script, true, false);
      sentencias << script;
    });
  });

  if (!completa || pasada) {
    deshace();
    resultado.estado = ResultadoCuota::Rechazada;
    return resultado;
  }

  // 4. One batch nested in the request's transaction: its COMMIT only closes its own level.
  QString lote = QStringLiteral("BEGIN TRANSACTION") + kCrLf;
  for (const QString& s : sentencias)
    if (!s.trimmed().isEmpty()) lote += s + kCrLf;
  ejecuta(lote);
  if (!hayError()) ejecuta(QStringLiteral("COMMIT TRANSACTION"));
  if (hayError()) {
    const db::Error primero = base.gCnn().errors().first();
    resultado.Descripcion = primero.description;
    resultado.Nativo = primero.nativeError;
    resultado.estado =
        primero.nativeError == db::native::kDuplicateKey ? ResultadoCuota::Duplicada : ResultadoCuota::Fallida;
    deshace();
  }
  return resultado;
}

}  // namespace payments
