#include "fiscal/PendientesFiscales.h"

#include "fiscal/ConsultasFiscales.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"

#include "common/AccionesCpte.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"

namespace fiscal {

namespace {

QString tipo4(const QString& tc) { return helper::utiles().AjustaCodigo(tc.trimmed(), 4); }

QString donde(const QString& TC, const QString& IdComprobante) {
  return QStringLiteral(" WHERE TC = ") + db::textLiteral(tipo4(TC)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
         db::textLiteral(IdComprobante.trimmed());
}

QString importe(rt::Money m) { return rt::Format(rt::Value(m), QStringLiteral("#,##0.00")); }

// "TK 0003-00000012 B".
QString nombre(const QString& TC, const QString& id) {
  return TC.trimmed() + QLatin1Char(' ') + id.mid(0, 4) + QLatin1Char('-') + id.mid(4, 8) + QLatin1Char(' ') + id.mid(12, 1);
}

// Statements joined as the batch joins them; a text column keeps them whole.
constexpr QChar kSeparador = QChar(0x1E);

struct Fila {
  QString TC, id, tcCobranza, idCobranza;
  rt::Money total;
  QStringList anulacion;
};

QList<Fila> filasDeEstacion() {
  QList<Fila> filas;
  data::DB_Dll& d = data::gDB();
  QString sql = QStringLiteral("SELECT TC, IDCOMPROBANTE, TOTAL, TCCOBRANZA, IDCOBRANZA, ANULACION FROM MV_FISCAL_PENDIENTE "
                               "WHERE ESTACION = ") +
                db::textLiteral(ClaveEstacion()) + QStringLiteral(" ORDER BY FECHAHORA");
  db::Recordset rs;
  d.AbrirRecordset(sql, rs);
  if (rs.State() != db::adStateOpen) return filas;
  while (!rs.EOF()) {
    Fila f;
    f.TC = db::fieldText(rs, "TC").trimmed();
    f.id = db::fieldText(rs, "IDCOMPROBANTE").trimmed();
    const rt::Value total = rs.Fields(QStringLiteral("TOTAL")).Value();
    f.total = total.isNull() ? rt::Money() : rt::CCur(total);
    f.tcCobranza = db::fieldText(rs, "TCCOBRANZA").trimmed();
    f.idCobranza = db::fieldText(rs, "IDCOBRANZA").trimmed();
    f.anulacion = db::fieldText(rs, "ANULACION").split(kSeparador, Qt::SkipEmptyParts);
    filas << f;
    rs.MoveNext();
  }
  d.CierraRecordset(rs);
  return filas;
}

bool anulado(const Fila& f) {
  QString sql = QStringLiteral("SELECT ANULADA FROM V_MV_CPTE") + donde(f.TC, f.id);
  db::Recordset rs;
  data::gDB().AbrirRecordset(sql, rs);
  if (rs.State() != db::adStateOpen) return false;
  bool si = false;
  if (!rs.EOF()) {
    const rt::Value v = rs.Fields(QStringLiteral("ANULADA")).Value();
    si = !v.isNull() && rt::CBool(v);
  }
  data::gDB().CierraRecordset(rs);
  return si;
}

bool existe(const Fila& f) {
  QString sql = QStringLiteral("SELECT TC FROM V_MV_CPTE") + donde(f.TC, f.id);
  db::Recordset rs;
  data::gDB().AbrirRecordset(sql, rs);
  if (rs.State() != db::adStateOpen) return true;
  const bool si = !rs.EOF();
  data::gDB().CierraRecordset(rs);
  return si;
}

void corre(QString sql) {
  long n = 0;
  data::gDB().gCnn().errors().Clear();
  data::gDB().EjecutaConsultaSQL(sql, n);
  data::gDB().gCnn().errors().Clear();
}

DesenlacePendiente resuelve(const Fila& f) {
  DesenlacePendiente r;
  r.TC = f.TC;
  r.IdComprobante = f.id;
  r.Total = f.total;
  const QString cual = nombre(f.TC, f.id) + QStringLiteral(" (total $ ") + importe(f.total) + QLatin1Char(')');
  if (!existe(f)) {
    // Never committed beside it, or removed since: nothing in the books to settle.
    BorraPendiente(f.TC, f.id);
    r.tipo = DesenlacePendiente::Impreso;
    return r;
  }
  // A unit that does not answer is told once, not through every step of the number query.
  bool responde = true;
  if (!EsImpresoraNuevaGeneracion()) {
    try {
      prnFiscal().HASAR1().SolicitaEstado();
    } catch (const rt::RuntimeError&) {
      responde = false;
    }
  }
  // The controller's next number of the voucher's kind; the query also cancels an open document.
  QString letra = f.id.mid(12, 1), sucursal, numero;
  const QString siguiente = responde ? ObtieneNumeroFiscal(f.TC, letra, sucursal, numero).trimmed() : QString();
  if (siguiente.size() < 12 || estadoFiscal().gErrorControlador != 0) {
    r.texto = QStringLiteral("El comprobante ") + cual +
              QStringLiteral(" quedó grabado sin la confirmación del controlador fiscal, que no respondió. Encienda el "
                             "controlador: se verificará al grabar el próximo comprobante fiscal o al volver a entrar.");
    return r;
  }
  if (siguiente.left(4) != f.id.left(4)) {
    r.texto = QStringLiteral("El comprobante ") + cual + QStringLiteral(" quedó grabado sin la confirmación del controlador "
                                                                      "fiscal, y el controlador conectado es del punto de venta ") +
              siguiente.left(4) + QStringLiteral(". Conecte el controlador del punto de venta ") + f.id.left(4) +
              QStringLiteral(" para resolverlo.");
    return r;
  }
  const qint64 proximo = siguiente.mid(4, 8).toLongLong(), propio = f.id.mid(4, 8).toLongLong();
  r.NumeroControlador = f.id.mid(0, 4) + QLatin1Char('-') + f.id.mid(4, 8);
  if (proximo > propio) {
    BorraPendiente(f.TC, f.id);
    if (anulado(f)) {
      r.tipo = DesenlacePendiente::ImpresoAnulado;
      r.texto = QStringLiteral("El controlador fiscal imprimió el comprobante ") + cual +
                QStringLiteral(", que en el sistema quedó anulado. Emita una nota de crédito por el ticket ") +
                r.NumeroControlador + QStringLiteral(" del controlador fiscal.");
    } else {
      r.tipo = DesenlacePendiente::Impreso;
      r.texto = QStringLiteral("El controlador fiscal imprimió el comprobante ") + cual +
                QStringLiteral(" antes de que el programa se cerrara: queda grabado con el número del controlador (") +
                r.NumeroControlador + QStringLiteral(").");
    }
    return r;
  }
  // Never printed: the failure road, and the row with it, in one transaction.
  QStringList l = f.anulacion;
  l << SentenciaBorraPendiente(f.TC, f.id);
  bool fallo = false;
  long nativo = 0;
  common::GActualizarDatoScript(l, fallo, nativo);
  if (fallo) {
    r.texto = QStringLiteral("El comprobante ") + cual +
              QStringLiteral(" no se imprimió en el controlador fiscal y no se pudo anular: se intentará otra vez al grabar "
                             "el próximo comprobante fiscal.");
    return r;
  }
  common::RegistraAccion(f.TC, f.id, QStringLiteral("0"), false, false, QStringLiteral("Error Fiscal"), QString(), false);
  if (!f.idCobranza.isEmpty())
    common::RegistraAccion(f.tcCobranza, f.idCobranza, QStringLiteral("0"), false, false, QStringLiteral("Error Fiscal"),
                           QString(), false);
  r.tipo = DesenlacePendiente::Anulado;
  r.texto = QStringLiteral("El comprobante ") + cual +
            QStringLiteral(" quedó grabado, pero el controlador fiscal no llegó a imprimirlo: se anuló (Error Fiscal). "
                           "Cárguelo y grábelo nuevamente.");
  return r;
}

}  // namespace

QString SentenciaAltaPendiente(const QString& TC, const QString& IdComprobante, rt::Money Total,
                               const QString& TCCobranza, const QString& IdCobranza, const QStringList& Anulacion) {
  QStringList partes;
  for (const QString& s : Anulacion)
    if (!s.trimmed().isEmpty()) partes << s;
  // A row a settled voucher of the same key left (annulled and deleted since) gives way.
  return SentenciaBorraPendiente(TC, IdComprobante) + QStringLiteral("\r") +
         QStringLiteral("INSERT INTO MV_FISCAL_PENDIENTE (TC, IDCOMPROBANTE, ESTACION, TOTAL, TCCOBRANZA, IDCOBRANZA, "
                        "ANULACION, FECHAHORA) VALUES (") +
         db::textLiteral(tipo4(TC)) + QStringLiteral(", ") + db::textLiteral(IdComprobante.trimmed()) + QStringLiteral(", ") +
         db::textLiteral(ClaveEstacion()) + QStringLiteral(", ") + db::numberLiteral(Total) + QStringLiteral(", ") +
         db::textLiteral(TCCobranza.trimmed()) + QStringLiteral(", ") + db::textLiteral(IdCobranza.trimmed()) +
         QStringLiteral(", ") + db::textLiteral(partes.join(kSeparador)) + QStringLiteral(", GETDATE())");
}

QString SentenciaBorraPendiente(const QString& TC, const QString& IdComprobante) {
  return QStringLiteral("DELETE MV_FISCAL_PENDIENTE") + donde(TC, IdComprobante);
}

void BorraPendiente(const QString& TC, const QString& IdComprobante) {
  try {
    corre(SentenciaBorraPendiente(TC, IdComprobante));
  } catch (const rt::RuntimeError&) {
  }
}

QList<DesenlacePendiente> ResuelvePendientesFiscales(bool avisa) {
  QList<DesenlacePendiente> hechos;
  const EstadoFiscal& e = estadoFiscal();
  if (e.gSinControladorFiscal || e.gModoPruebaFiscal) return hechos;
  try {
    for (const Fila& f : filasDeEstacion()) {
      DesenlacePendiente d = resuelve(f);
      if (avisa && !d.texto.isEmpty())
        ui::MsgBox(d.texto, (d.tipo == DesenlacePendiente::Impreso ? ui::vbInformation : ui::vbExclamation) | ui::vbOKOnly,
                   QStringLiteral("AVISO AL OPERADOR"));
      hechos << d;
    }
  } catch (const rt::RuntimeError& error) {
    // Left awaiting: the next start or fiscal save settles it.
    if (avisa) ui::MsgBox(error.description(), ui::vbExclamation | ui::vbOKOnly, QStringLiteral("AVISO AL OPERADOR"));
  }
  return hechos;
}

}  // namespace fiscal
