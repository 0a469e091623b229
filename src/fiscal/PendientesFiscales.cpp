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

#include <QRegularExpression>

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

// An older version's row held the statements, joined by this separator.
constexpr QChar kSeparador = QChar(0x1E);

struct Fila {
  QString TC, id, accion;
  rt::Money total;
  common::DatosAnulacion datos;
  bool legible = true;  // false: an older version's row whose statements do not say the voucher
};

// A text literal's value ('' for a quote).
QString valor(const QRegularExpressionMatch& m, int i) { return m.captured(i).replace(QStringLiteral("''"), QStringLiteral("'")); }

QString sinAnulado(const QString& nombre) {
  const QString marca = QStringLiteral("Anulado ** ");
  return nombre.startsWith(marca) ? nombre.mid(marca.size()) : nombre;
}

// The amount of an annulled entry's detail ("...Importe (1.815,5) **").
rt::Money importeDetalle(const QString& sentencia) {
  static const QRegularExpression re(QStringLiteral("DETALLE = '(?:[^']|'')*Importe \\(([^)']*)\\)"));
  const QRegularExpressionMatch m = re.match(sentencia);
  return m.hasMatch() ? helper::utiles().TextoACurrency(m.captured(1)) : rt::Money();
}

// An older version's row: its statements are not run (they were written for the schema of their
// day), only read for what they say of the voucher, which today's annulment then uses. A row
// whose statements do not annul this voucher is told, not settled.
void leeSentenciasAntiguas(const QStringList& sentencias, Fila& f) {
  static const QRegularExpression cabecera(QStringLiteral(
      "^UPDATE V_MV_CPTE SET ANULADA = 1\\s+WHERE TC = '((?:[^']|'')*)' AND IDCOMPROBANTE = '((?:[^']|'')*)'"));
  static const QRegularExpression asiento(QStringLiteral(
      "^UPDATE MV_ASIENTOS SET .*CabNombre = '((?:[^']|'')*)'.* WHERE TC = '((?:[^']|'')*)' AND SUCURSAL = "),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression origen(QStringLiteral(
      "^UPDATE V_MV_CPTE SET FINALIZADA = 0 WHERE TC = '((?:[^']|'')*)' AND IDCOMPROBANTE = '((?:[^']|'')*)'"));
  static const QRegularExpression ncpe(QStringLiteral("^DELETE MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE' AND CPTE_ORIGEN = '((?:[^']|'')*)'"));
  f.legible = false;
  for (const QString& s : sentencias) {
    const QString t = s.trimmed();
    if (const QRegularExpressionMatch m = cabecera.match(t); m.hasMatch())
      f.legible = f.legible || (valor(m, 1).trimmed().compare(f.TC, Qt::CaseInsensitive) == 0 && valor(m, 2).trimmed() == f.id);
    else if (const QRegularExpressionMatch m = asiento.match(t); m.hasMatch()) {
      if (valor(m, 2).trimmed().compare(f.TC, Qt::CaseInsensitive) == 0)
        f.datos.Nombre = sinAnulado(valor(m, 1));
      else if (valor(m, 2).trimmed().compare(f.datos.TCCobranza.isEmpty() ? QStringLiteral("CBCT") : f.datos.TCCobranza,
                                             Qt::CaseInsensitive) == 0)
        f.datos.TotalCobrado = importeDetalle(t);
    } else if (const QRegularExpressionMatch m = origen.match(t); m.hasMatch()) {
      f.datos.TCAplicado = valor(m, 1).trimmed();
      f.datos.IdAplicado = valor(m, 2);
    } else if (const QRegularExpressionMatch m = ncpe.match(t); m.hasMatch()) {
      f.datos.IdNCPE = valor(m, 1);
    }
  }
  f.accion = QLatin1String(f.legible ? kAnular : kAvisar);
}

rt::Money importeDe(db::Recordset& rs, const char* campo) {
  const rt::Value v = rs.Fields(QLatin1String(campo)).Value();
  return v.isNull() ? rt::Money() : rt::CCur(v);
}

QList<Fila> filasDeEstacion() {
  QList<Fila> filas;
  data::DB_Dll& d = data::gDB();
  QString sql = QStringLiteral("SELECT TC, IDCOMPROBANTE, TOTAL, TCCOBRANZA, IDCOBRANZA, ANULACION, ACCION, NOMBRE, "
                               "TOTALCOBRADO, TCAPLICADO, IDAPLICADO, IDNCPE FROM MV_FISCAL_PENDIENTE WHERE ESTACION = ") +
                db::textLiteral(ClaveEstacion()) + QStringLiteral(" ORDER BY FECHAHORA");
  db::Recordset rs;
  d.AbrirRecordset(sql, rs);
  if (rs.State() != db::adStateOpen) return filas;
  while (!rs.EOF()) {
    Fila f;
    f.TC = db::fieldText(rs, "TC").trimmed();
    f.id = db::fieldText(rs, "IDCOMPROBANTE").trimmed();
    f.total = importeDe(rs, "TOTAL");
    common::DatosAnulacion& a = f.datos;
    a.TC = f.TC;
    a.IdComprobante = f.id;
    a.Total = f.total;
    a.TCCobranza = db::fieldText(rs, "TCCOBRANZA").trimmed();
    a.IdCobranza = db::fieldText(rs, "IDCOBRANZA").trimmed();
    f.accion = db::fieldText(rs, "ACCION").trimmed().toUpper();
    if (f.accion.isEmpty()) {
      leeSentenciasAntiguas(db::fieldText(rs, "ANULACION").split(kSeparador, Qt::SkipEmptyParts), f);
    } else {
      a.Nombre = db::fieldText(rs, "NOMBRE");
      a.TotalCobrado = importeDe(rs, "TOTALCOBRADO");
      a.TCAplicado = db::fieldText(rs, "TCAPLICADO").trimmed();
      a.IdAplicado = db::fieldText(rs, "IDAPLICADO").trimmed();
      a.IdNCPE = db::fieldText(rs, "IDNCPE").trimmed();
    }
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
  if (f.accion == QLatin1String(kConservar)) {
    BorraPendiente(f.TC, f.id);
    r.tipo = DesenlacePendiente::Conservado;
    r.texto = QStringLiteral("El comprobante ") + cual +
              QStringLiteral(" quedó grabado y el controlador fiscal no llegó a imprimirlo: queda grabado como está, sin "
                             "imprimir en el controlador.");
    return r;
  }
  if (f.accion != QLatin1String(kAnular)) {
    r.tipo = DesenlacePendiente::Avisado;
    r.texto = QStringLiteral("El comprobante ") + cual +
              QStringLiteral(" quedó grabado y el controlador fiscal no llegó a imprimirlo. ") +
              (f.legible ? QStringLiteral("No se anula solo: anúlelo o vuelva a imprimirlo.")
                         : QStringLiteral("Lo dejó una versión anterior del programa sin los datos para anularlo: anúlelo "
                                          "o vuelva a imprimirlo."));
    return r;
  }
  // Never printed: the failure road as this program writes it, and the row with it, in one
  // transaction.
  QStringList l = common::SentenciasAnulacion(f.datos);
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
  if (!f.datos.IdCobranza.isEmpty())
    common::RegistraAccion(f.datos.TCCobranza, f.datos.IdCobranza, QStringLiteral("0"), false, false,
                           QStringLiteral("Error Fiscal"), QString(), false);
  r.tipo = DesenlacePendiente::Anulado;
  r.texto = QStringLiteral("El comprobante ") + cual +
            QStringLiteral(" quedó grabado, pero el controlador fiscal no llegó a imprimirlo: se anuló (Error Fiscal). "
                           "Cárguelo y grábelo nuevamente.");
  return r;
}

}  // namespace

QString SentenciaAltaPendiente(const common::DatosAnulacion& d, const char* accion) {
  const bool cobranza = !d.IdCobranza.trimmed().isEmpty();
  const QString tcCobranza = !cobranza ? QString() : d.TCCobranza.trimmed().isEmpty() ? QStringLiteral("CBCT") : d.TCCobranza.trimmed();
  // A row a settled voucher of the same key left (annulled and deleted since) gives way.
  return SentenciaBorraPendiente(d.TC, d.IdComprobante) + QStringLiteral("\r") +
         QStringLiteral("INSERT INTO MV_FISCAL_PENDIENTE (TC, IDCOMPROBANTE, ESTACION, TOTAL, TCCOBRANZA, IDCOBRANZA, "
                        "ACCION, NOMBRE, TOTALCOBRADO, TCAPLICADO, IDAPLICADO, IDNCPE, FECHAHORA) VALUES (") +
         db::textLiteral(tipo4(d.TC)) + QStringLiteral(", ") + db::textLiteral(d.IdComprobante.trimmed()) + QStringLiteral(", ") +
         db::textLiteral(ClaveEstacion()) + QStringLiteral(", ") + db::numberLiteral(d.Total) + QStringLiteral(", ") +
         db::textLiteral(tcCobranza) + QStringLiteral(", ") + db::textLiteral(d.IdCobranza.trimmed()) + QStringLiteral(", ") +
         db::textLiteral(QLatin1String(accion)) + QStringLiteral(", ") + db::textLiteral(d.Nombre.left(100)) +
         QStringLiteral(", ") + db::numberLiteral(d.TotalCobrado) + QStringLiteral(", ") +
         db::textLiteral(d.TCAplicado.trimmed().left(4)) + QStringLiteral(", ") + db::textLiteral(d.IdAplicado.trimmed()) +
         QStringLiteral(", ") + db::textLiteral(d.IdNCPE.trimmed()) + QStringLiteral(", GETDATE())");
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
