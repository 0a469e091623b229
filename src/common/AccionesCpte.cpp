#include "common/AccionesCpte.h"

#include "common/Scripts.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"

using namespace helper;
using namespace data;


namespace common {

namespace {

const QString kTabla = QStringLiteral("V_MV_CPTEACCIONES");
const QString kEntrada = QStringLiteral("IN");

FilaEntradaCpte& filaEntrada() {
  static FilaEntradaCpte fila;
  return fila;
}

// The helper library's computer name.
QString nombreEquipo() { return sistema().NombreEquipo(); }

QString texto(const QString& valor) { return gDB().SQLValue(rt::Value(valor), QStringLiteral("'")); }

// Every pair of these rows is written as a literal of its own: a value reading "NULL" is a text
// here like any other.
void agrega(const QString& columna, const QString& literal, bool reinicia = false) {
  ListaParesSQL& pares = ParesSQL();
  if (reinicia) pares.clear();
  pares.append(ParSQL{columna, literal});
}

QString tcAjustado(const QString& tc) { return utiles().AjustaCodigo(tc.trimmed(), 4); }

QString proceso() {
  const Session& s = Session::current();
  return utiles().RellenaDerecha(gDB().programa().trimmed() + QStringLiteral(" ") + s.ParametroAdicional, 255);
}

QString ahoraTexto() { return TextoFechaHoraAccion(FechaServidor()); }

// The rows the statement reports it touched (an engine may report none).
long corre(const QString& sentencia) {
  QString sql = sentencia;
  long afectadas = 0;
  gDB().EjecutaConsultaSQL(sql, afectadas);
  return afectadas;
}

// Builds and runs the insert of one row with the columns in the log's order.
void inserta(const QString& tc, const QString& idComprobante, const QString& idComplemento,
             const QString& tipoAccion, const QString& fechaHora, const QString& systemUser, const QString& cuenta) {
  const Session& s = Session::current();
  agrega(QStringLiteral("TC"), texto(tcAjustado(tc)), true);
  agrega(QStringLiteral("IdComprobante"), texto(idComprobante));
  agrega(QStringLiteral("IdComplemento"), gDB().SQLValue(rt::Value(idComplemento), QStringLiteral("@")));
  agrega(QStringLiteral("Tipo_accion"), texto(tipoAccion));
  agrega(QStringLiteral("FECHAHORA"), texto(fechaHora));
  agrega(QStringLiteral("Usuario"), texto(s.UsuarioLogeado));
  agrega(QStringLiteral("PC"), texto(nombreEquipo()));
  agrega(QStringLiteral("SYSTEMUSER"), texto(systemUser));
  agrega(QStringLiteral("Proceso"), texto(proceso()));
  agrega(QStringLiteral("ProcesoLote"), texto(QString()));
  agrega(QStringLiteral("Cuenta"), texto(cuenta));
  QString sql = QStringLiteral("INSERT INTO ") + kTabla + QStringLiteral(" ");
  ArmaInsert(sql, ParesSQL(), true);
  corre(sql);
}

// The four values the entry row is found by.
QString condicionEntrada(const FilaEntradaCpte& fila) {
  return QStringLiteral(" WHERE TC = ") + texto(tcAjustado(fila.TC)) + QStringLiteral(" AND IdComprobante = ") +
         texto(fila.IdComprobante) + QStringLiteral(" AND Tipo_accion = ") + texto(kEntrada) +
         QStringLiteral(" AND FECHAHORA = ") + texto(fila.FechaHora);
}

// The entry row's description written over, the row found by its four values: one statement
// prepared once and run at every line with its values. It is a running record of the voucher
// being loaded, written at every line: its commit does not wait for the disk's flush (the next
// flushed commit, the voucher's own save among them, carries it; a power cut may leave the
// total of a line before).
long escribeDescripcion(const FilaEntradaCpte& fila, const QString& descripcion) {
  static const QString sql = QStringLiteral("UPDATE ") + kTabla +
                             QStringLiteral(" SET SYSTEMUSER = ? WHERE TC = ? AND IdComprobante = ? AND "
                                            "Tipo_accion = ? AND FECHAHORA = ?");
  long afectadas = 0;
  const db::Connection::FlushLater sinEsperarDisco(gDB().gCnn());
  gDB().EjecutaConsultaSQLValores(sql,
                                  {rt::Value(descripcion), rt::Value(tcAjustado(fila.TC)),
                                   rt::Value(fila.IdComprobante), rt::Value(kEntrada), rt::Value(fila.FechaHora)},
                                  afectadas);
  return afectadas;
}

bool existeEntrada(const FilaEntradaCpte& fila) {
  DB_Dll& base = gDB();
  db::Recordset rs;
  bool existe = false;
  try {
    QString sql = QStringLiteral("SELECT * FROM ") + kTabla + QStringLiteral(" with(nolock) ") + condicionEntrada(fila);
    base.AbrirRecordset(sql, rs);
    existe = rs.State() == db::adStateOpen && !rs.EOF();
  } catch (...) {
  }
  try {
    base.CierraRecordset(rs);
  } catch (...) {
  }
  return existe;
}

void insertaEntrada(const QString& tc, const QString& idComprobante, const QString& descripcion) {
  FilaEntradaCpte& fila = filaEntrada();
  // The key is kept first: a failed insert then shows up as a missing row at the next call,
  // which writes it again.
  fila.TC = tc;
  fila.IdComprobante = idComprobante;
  fila.FechaHora = ahoraTexto();
  inserta(tc, idComprobante, QStringLiteral("0"), kEntrada, fila.FechaHora, descripcion, QString());
}

}  // namespace

const FilaEntradaCpte& FilaEntradaActual() { return filaEntrada(); }

QString TextoFechaHoraAccion(const QDateTime& momento) {
  // Written digit by digit: every scanned line stamps its action row, and Qt's formatter reads
  // the pattern each time. Years outside four digits, and an invalid moment, keep its answer.
  const QDate d = momento.date();
  const QTime t = momento.time();
  if (!momento.isValid() || d.year() < 1 || d.year() > 9999) return momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  char16_t texto[19];
  auto dos = [&texto](int donde, int n) {
    texto[donde] = char16_t(u'0' + n / 10);
    texto[donde + 1] = char16_t(u'0' + n % 10);
  };
  dos(0, d.day());
  texto[2] = u'/';
  dos(3, d.month());
  texto[5] = u'/';
  dos(6, d.year() / 100);
  dos(8, d.year() % 100);
  texto[10] = u' ';
  dos(11, t.hour());
  texto[13] = u':';
  dos(14, t.minute());
  texto[16] = u':';
  dos(17, t.second());
  return QString(reinterpret_cast<const QChar*>(texto), 19);
}

void RegistraAccionCpte(const QString& TC, const QString& IdComprobante, const QString& Texto, bool Cierra,
                        bool Reinicia) {
  FilaEntradaCpte& fila = filaEntrada();
  if (Reinicia) {
    fila.FechaHora.clear();
    return;
  }
  const bool hayEntrada = !fila.FechaHora.isEmpty();
  QString descripcion;
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    descripcion = hayEntrada ? ahoraTexto() + QStringLiteral(" $ ") + Texto : QStringLiteral("$ ") + Texto;
  });

  if (Cierra) {
    if (!hayEntrada) return;  // nothing was written for this voucher
    rt::pasaPorAlto<rt::TodaFalla>([&] { corre(QStringLiteral("DELETE FROM ") + kTabla + condicionEntrada(fila)); });
    fila.FechaHora.clear();
    return;
  }
  if (!hayEntrada) {
    rt::pasaPorAlto<rt::TodaFalla>([&] { insertaEntrada(TC, IdComprobante, descripcion); });
    return;
  }
  // The entry row written over first: a row touched needs no look for it. Only when none is
  // reported (a row gone, or an engine that does not count) is it looked for, and written again
  // when missing, with the text as its own.
  long actualizadas = 0;
  rt::pasaPorAlto<rt::TodaFalla>([&] { actualizadas = escribeDescripcion(fila, descripcion); });
  if (actualizadas > 0) return;
  bool existe = true;
  rt::pasaPorAlto<rt::TodaFalla>([&] { existe = existeEntrada(fila); });
  if (!existe) {
    fila.FechaHora.clear();
    rt::pasaPorAlto<rt::TodaFalla>([&] { insertaEntrada(TC, IdComprobante, descripcion); });
  }
}

void RegistraAccion(const QString& TC, const QString& IdComprobante, const QString& IdComplemento, bool EsAlta,
                    bool EsModificacion, const QString& Descripcion, const QString& Cuenta, bool EsError) {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    const QString complemento = IdComplemento.isEmpty() ? QStringLiteral("0") : IdComplemento;
    QString codigo;
    if (EsError) codigo = QStringLiteral("ER");
    else if (EsAlta) codigo = QStringLiteral("A");
    else if (EsModificacion) codigo = QStringLiteral("M");
    else codigo = QStringLiteral("B");
    const QString descripcion = utiles().RellenaDerecha(Descripcion, 255).trimmed();
    const QString cuenta = utiles().RellenaDerecha(Cuenta.trimmed(), 15).trimmed();
    inserta(TC, IdComprobante, complemento, codigo, ahoraTexto(), descripcion, cuenta);
  });
}

}  // namespace common
