#include "einvoice/DiarioCAE.h"

#include "einvoice/ConexionFE.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Literals.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace einvoice {

namespace {

constexpr long kErrAccesoArchivo = 75;
const QString kTabla = QStringLiteral("FE_CAE_PENDIENTES");

using Clave = std::tuple<int, int, int>;
Clave clave(const OtorgamientoCAE& o) { return {o.tipoCbte, o.puntoVenta, o.numero}; }

QByteArray linea(const OtorgamientoCAE& o) {
  const QStringList campos = {QString(QLatin1Char(o.estado)), QString::number(o.tipoCbte), QString::number(o.puntoVenta),
                              QString::number(o.numero), o.cae.trimmed(), o.vencimiento.trimmed(), o.total.trimmed(),
                              o.documento.trimmed(), o.fecha.trimmed()};
  return campos.join(QLatin1Char('\t')).toUtf8() + '\n';
}

bool estadoValido(QChar c) { return QStringLiteral("PAMNG").contains(c); }

std::optional<OtorgamientoCAE> lee(const QByteArray& l) {
  QByteArray sinFin = l;
  while (sinFin.endsWith('\n') || sinFin.endsWith('\r')) sinFin.chop(1);  // empty fields stay
  QStringList c = QString::fromUtf8(sinFin).split(QLatin1Char('\t'));
  OtorgamientoCAE o;
  // A line of the journal's first form: a grant, without state nor date.
  if (c.size() == 7) c = QStringList{QStringLiteral("A")} + c + QStringList{QString()};
  if (c.size() != 9 || c[0].size() != 1 || !estadoValido(c[0][0])) return std::nullopt;
  o.estado = c[0][0].toLatin1();
  o.tipoCbte = c[1].toInt();
  o.puntoVenta = c[2].toInt();
  o.numero = c[3].toInt();
  o.cae = c[4];
  o.vencimiento = c[5];
  o.total = c[6];
  o.documento = c[7];
  o.fecha = c[8];
  return o;
}

// The file's lines in order.
QList<OtorgamientoCAE> leeArchivo() {
  QList<OtorgamientoCAE> r;
  QFile f(RutaDiarioCAE());
  if (!f.open(QIODevice::ReadOnly)) return r;
  while (!f.atEnd())
    if (auto o = lee(f.readLine())) r << *o;
  return r;
}

// The latest line per voucher.
QMap<Clave, OtorgamientoCAE> ultimas(const QList<OtorgamientoCAE>& lineas) {
  QMap<Clave, OtorgamientoCAE> m;
  for (const OtorgamientoCAE& o : lineas) m[clave(o)] = o;
  return m;
}

void agrega(const OtorgamientoCAE& o) {
  const QByteArray ruta = QFile::encodeName(RutaDiarioCAE());
  const QByteArray datos = linea(o);
  const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  bool ok = fd >= 0 && ::write(fd, datos.constData(), static_cast<size_t>(datos.size())) == datos.size() &&
            ::fsync(fd) == 0;
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  if (!ok)
    throw rt::RuntimeError(kErrAccesoArchivo,
                           QStringLiteral("Error de acceso a la ruta o el archivo: ") + RutaDiarioCAE());
}

bool reescribe(const QList<OtorgamientoCAE>& lineas) {
  if (lineas.isEmpty()) return !QFile::exists(RutaDiarioCAE()) || QFile::remove(RutaDiarioCAE());
  QByteArray datos;
  for (const OtorgamientoCAE& o : lineas) datos += linea(o);
  QSaveFile f(RutaDiarioCAE());
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  f.write(datos);
  return f.commit();
}

db::Connection* conexionLectura() { return ConexionLecturaFE(); }
db::Connection* conexionLibre() { return ConexionEscrituraFE(); }
bool corre(db::Connection& c, const QString& sql, db::ExecResult* r = nullptr) { return CorreFE(c, sql, r); }
QString texto(const db::ResultSet& rs, const QVector<rt::Value>& f, const char* col) { return TextoFE(rs, f, col); }

QList<OtorgamientoCAE> leeTabla(db::Connection& c) {
  QList<OtorgamientoCAE> r;
  db::ExecResult res;
  if (!corre(c, QStringLiteral("SELECT TipoCbte, PuntoVta, Numero, Estado, CAE, VtoCAE, Total, Documento, FechaCbte FROM ") +
                    kTabla,
             &res) ||
      res.resultSets.isEmpty())
    return r;
  const db::ResultSet& rs = res.resultSets.first();
  for (const QVector<rt::Value>& f : rs.rows) {
    OtorgamientoCAE o;
    o.tipoCbte = texto(rs, f, "TipoCbte").toInt();
    o.puntoVenta = texto(rs, f, "PuntoVta").toInt();
    o.numero = texto(rs, f, "Numero").toInt();
    const QString e = texto(rs, f, "Estado");
    o.estado = e.size() == 1 && estadoValido(e[0]) ? e[0].toLatin1() : OtorgamientoCAE::Otorgado;
    o.cae = texto(rs, f, "CAE");
    o.vencimiento = texto(rs, f, "VtoCAE");
    o.total = texto(rs, f, "Total");
    o.documento = texto(rs, f, "Documento");
    o.fecha = texto(rs, f, "FechaCbte");
    r << o;
  }
  return r;
}

QString donde(const OtorgamientoCAE& o) {
  return QStringLiteral(" WHERE TipoCbte = ") + db::numberLiteral(o.tipoCbte) + QStringLiteral(" AND PuntoVta = ") +
         db::numberLiteral(o.puntoVenta) + QStringLiteral(" AND Numero = ") + db::numberLiteral(o.numero);
}

// Whether the voucher is stored with that CAE.
bool grabado(db::Connection& c, const OtorgamientoCAE& o) {
  if (o.cae.isEmpty()) return false;
  db::ExecResult res;
  const QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE_ELECTRONICOS WHERE Tipo_Cpte = ") +
                      db::numberLiteral(o.tipoCbte) + QStringLiteral(" AND Punto_Vta = ") +
                      db::numberLiteral(o.puntoVenta) + QStringLiteral(" AND Cpte_Desde = ") +
                      db::textLiteral(QString::number(o.numero).rightJustified(8, QLatin1Char('0'))) +
                      QStringLiteral(" AND CAE = ") + db::textLiteral(o.cae);
  if (!corre(c, sql, &res) || res.resultSets.isEmpty() || res.resultSets.first().rows.isEmpty()) return false;
  return rt::toText(res.resultSets.first().rows.first().value(0)).toInt() > 0;
}

// The table's row of an entry as it now stands; false when it could not be written.
bool escribeFila(db::Connection& c, const OtorgamientoCAE& o) {
  if (!o.pendiente() || grabado(c, o)) return corre(c, QStringLiteral("DELETE FROM ") + kTabla + donde(o));
  if (!corre(c, QStringLiteral("DELETE FROM ") + kTabla + donde(o))) return false;
  using db::textLiteral;
  return corre(c, QStringLiteral("INSERT INTO ") + kTabla +
                      QStringLiteral(" (TipoCbte, PuntoVta, Numero, Estado, CAE, VtoCAE, Total, Documento, FechaCbte, "
                                     "FechaHora) VALUES (") +
                      QStringList{db::numberLiteral(o.tipoCbte), db::numberLiteral(o.puntoVenta), db::numberLiteral(o.numero),
                                  textLiteral(QString(QLatin1Char(o.estado))), textLiteral(o.cae),
                                  textLiteral(o.vencimiento), textLiteral(o.total), textLiteral(o.documento),
                                  textLiteral(o.fecha),
                                  textLiteral(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd HH:mm:ss")))}
                          .join(QStringLiteral(", ")) +
                      QStringLiteral(")"));
}

}  // namespace

QString RutaDiarioCAE() { return rt::programFile(QStringLiteral("cae_otorgados.txt")); }

void AnotaPedidoCAE(const OtorgamientoCAE& o) {
  OtorgamientoCAE p = o;
  p.estado = OtorgamientoCAE::Pedido;
  p.cae.clear();
  p.vencimiento.clear();
  agrega(p);
}

void AnotaCAE(const OtorgamientoCAE& o) {
  OtorgamientoCAE a = o;
  a.estado = OtorgamientoCAE::Otorgado;
  agrega(a);
}

void AnotaEntradaCAE(const OtorgamientoCAE& o) { agrega(o); }

void AnotaEstadoCAE(int tipoCbte, int puntoVenta, int numero, OtorgamientoCAE::Estado estado) {
  OtorgamientoCAE o;
  o.tipoCbte = tipoCbte;
  o.puntoVenta = puntoVenta;
  o.numero = numero;
  if (const std::optional<OtorgamientoCAE> previo = BuscaCAE(tipoCbte, puntoVenta, numero)) o = *previo;
  o.estado = estado;
  agrega(o);
}

QList<OtorgamientoCAE> LeeDiarioCAE() {
  QList<OtorgamientoCAE> todas;
  if (db::Connection* c = conexionLectura()) todas = leeTabla(*c);
  // The file is newer than the table: its lines go on top.
  todas << leeArchivo();
  QList<OtorgamientoCAE> r;
  for (const OtorgamientoCAE& o : ultimas(todas))
    if (o.pendiente()) r << o;
  return r;
}

std::optional<OtorgamientoCAE> BuscaCAE(int tipoCbte, int puntoVenta, int numero) {
  for (const OtorgamientoCAE& o : LeeDiarioCAE())
    if (o.tipoCbte == tipoCbte && o.puntoVenta == puntoVenta && o.numero == numero) return o;
  return std::nullopt;
}

void QuitaCAE(int tipoCbte, int puntoVenta, int numero) {
  try {
    OtorgamientoCAE o;
    o.tipoCbte = tipoCbte;
    o.puntoVenta = puntoVenta;
    o.numero = numero;
    o.estado = OtorgamientoCAE::Grabado;
    agrega(o);
  } catch (const rt::RuntimeError&) {
  }
  SincronizaDiarioCAE();
}

bool SincronizaDiarioCAE() {
  db::Connection* c = conexionLibre();
  const QList<OtorgamientoCAE> archivo = leeArchivo();
  if (!c) return archivo.isEmpty();
  // The table's own grants whose voucher another save stored.
  for (const OtorgamientoCAE& o : leeTabla(*c))
    if (o.conCAE() && grabado(*c, o)) corre(*c, QStringLiteral("DELETE FROM ") + kTabla + donde(o));
  if (archivo.isEmpty()) return true;
  // The table first, then the file: killed in between, the lines are carried again.
  QList<OtorgamientoCAE> quedan;
  const QMap<Clave, OtorgamientoCAE> ult = ultimas(archivo);
  for (const OtorgamientoCAE& o : ult)
    if (!escribeFila(*c, o)) quedan << o;
  return reescribe(quedan) && quedan.isEmpty();
}

QString DescribeOtorgamiento(const OtorgamientoCAE& o) {
  const QDate f = QDate::fromString(o.fecha, QStringLiteral("yyyyMMdd"));
  return QStringLiteral("Tipo %1, número %2-%3, CAE %4%5, total $ %6")
      .arg(o.tipoCbte)
      .arg(o.puntoVenta, 4, 10, QLatin1Char('0'))
      .arg(o.numero, 8, 10, QLatin1Char('0'))
      .arg(o.cae, f.isValid() ? QStringLiteral(", fecha ") + f.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
           o.total);
}

}  // namespace einvoice
