#include "support/BaseAnterior.h"

#include "platform/db/Connection.h"
#include "platform/db/sqlite/SqliteEngine.h"

#include <QProcess>
#include <QStringList>

#include <cmath>
#include <sqlite3.h>

namespace testsupport {

QString creaBaseAnterior(const QString& archivo) {
  QProcess gzip;
  gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral(VENTAS_SOURCE_DIR "/tests/data/base-anterior.sql.gz")});
  if (!gzip.waitForFinished(-1) || gzip.exitCode() != 0) return QStringLiteral("gzip: ") + gzip.errorString();
  const QByteArray volcado = gzip.readAllStandardOutput();
  if (volcado.isEmpty()) return QStringLiteral("volcado vacío");
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";Create=Yes;"));
  sqlite3* h = static_cast<db::sqlite::SqliteEngine*>(c.engine())->handle();
  QString error;
  if (sqlite3_exec(h, volcado.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) error = QString::fromUtf8(sqlite3_errmsg(h));
  c.Close();
  return error;
}

QMap<QString, double> saldosDelComercio(const QString& archivo) {
  static const char* const kConsultas[] = {
      "SELECT 'u|' || TRIM(IDARTICULO) || '|' || UPPER(TRIM(EQUIVALENCIA)) || '|' || TRIM(IDDEPOSITO), COALESCE(STOCK, 0) FROM "
      "STK_SALDOS_UNIDADES",
      "SELECT 'l|' || TRIM(IDARTICULO) || '|' || TRIM(IDDEPOSITO) || '|' || UPPER(TRIM(COALESCE(NROLOTE, ''))) || '|' || "
      "UPPER(TRIM(COALESCE(NROSERIE, ''))) || '|' || UPPER(TRIM(COALESCE(IDPOSICION, ''))) AS k, SUM(COALESCE(CANTIDAD, 0)) FROM "
      "STK_SERIES_Y_LOTES GROUP BY k",
      "SELECT 'm|' || TRIM(IDARTICULO) || '|' || TRIM(Deposito), COALESCE(Stock, 0) FROM STK_MA_ARTICULOS",
      "SELECT 'k|' || TRIM(IDARTICULO) || '|' || TRIM(IDDEPOSITO), COALESCE(CantidadUd, 0) FROM STK_STOCK_UDKG",
      "SELECT 'c|' || TRIM(Cuenta), COALESCE(Saldo, 0) FROM VE_SALDOSCTA",
      "SELECT 'v|' || TRIM(Cuenta) || '|' || TRIM(TC) || '|' || SUCURSAL || NUMERO || LETRA, COALESCE(Saldo, 0) FROM "
      "VE_CPTES_SALDOS_TODOS_UNEG",
  };
  QMap<QString, double> out;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(archivo.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(h);
    return out;
  }
  // The tables' text columns compare as the server's; the keys here are made trimmed.
  sqlite3_create_collation(h, "SRVCI", SQLITE_UTF8, nullptr, [](void*, int n1, const void* a, int n2, const void* b) {
    const QString x = QString::fromUtf8(static_cast<const char*>(a), n1).trimmed().toUpper();
    const QString y = QString::fromUtf8(static_cast<const char*>(b), n2).trimmed().toUpper();
    return x.compare(y);
  });
  for (const char* q : kConsultas) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, q, -1, &st, nullptr) != SQLITE_OK) {
      out.insert(QStringLiteral("<error> ") + QString::fromUtf8(sqlite3_errmsg(h)), 0);
      continue;
    }
    while (sqlite3_step(st) == SQLITE_ROW)
      out.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), sqlite3_column_double(st, 1));
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

QString saldosCambiados(const QMap<QString, double>& antes, const QMap<QString, double>& despues) {
  QStringList l;
  for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
    const auto d = despues.constFind(it.key());
    if (d == despues.cend())
      l << it.key() + QStringLiteral(": %1 -> (sin fila)").arg(it.value());
    else if (std::abs(d.value() - it.value()) > 0.0001)
      l << it.key() + QStringLiteral(": %1 -> %2").arg(it.value()).arg(d.value());
  }
  return l.join(u'\n');
}

}  // namespace testsupport
