// The real program started on a copy of the demo database in automatic-voucher mode: it fills
// an invoice for the demo customer with his standing charges, stores it through the real save
// without showing a window or asking anything, and ends by itself.
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Conversions.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace autocptes_test {
namespace {

std::string s(const QString& t) { return t.toStdString(); }

struct Corrida {
  int codigo = -1;
  QStringList registro;  // the dialog log, one line each
  QString error;
};

class AutoCptes : public ::testing::Test {
 protected:
  AutoCptes() : home(testsupport::freshFolder(QStringLiteral("home"))), tmp(testsupport::freshFolder(QStringLiteral("tmp"))) {
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
  }

  // The program with the demo operator's connection items and `modo` as its work mode; no
  // dialog is scripted, so any one shown is logged as unexpected.
  Corrida corre(const QString& modo) {
    const QString archivoGuion = QDir(tmp).filePath(QStringLiteral("guion.txt"));
    const QString archivoRegistro = QDir(tmp).filePath(QStringLiteral("registro.txt"));
    QFile::remove(archivoRegistro);
    {
      QFile f(archivoGuion);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VENTAS_HOME"), home);
    env.insert(QStringLiteral("VENTAS_TMP"), tmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VENTAS_DIALOG_SCRIPT"), archivoGuion);
    env.insert(QStringLiteral("VENTAS_DIALOG_LOG"), archivoRegistro);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VENTAS_BINARY), {QStringLiteral("@Server=SQLITE;@DbName=") + db.path() +
                                                QStringLiteral(";@Usuario=DEMO;@Password=demo;@Caja=1;@ParametroAdicional=") +
                                                modo + QStringLiteral(";")});
    EXPECT_TRUE(p.waitForStarted(10000));
    p.closeWriteChannel();
    Corrida c;
    if (!p.waitForFinished(60000)) {
      p.kill();
      p.waitForFinished();
      ADD_FAILURE() << "el programa no terminó";
      return c;
    }
    c.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    c.error = QString::fromUtf8(p.readAllStandardError());
    QFile r(archivoRegistro);
    if (r.open(QIODevice::ReadOnly)) c.registro = QString::fromUtf8(r.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return c;
  }

  QStringList lista(const QString& sql, const char* columna) {
    QStringList r;
    db::Recordset rs;
    rs.Open(sql, &db.connection());
    for (; !rs.EOF(); rs.MoveNext()) r << rt::toText(rs.value(QLatin1String(columna))).trimmed();
    rs.Close();
    return r;
  }

  testsupport::TestDatabase db;
  QString home, tmp;
};

TEST_F(AutoCptes, GuardaLosCargosDelClienteSinOperadorYTermina) {
  const QString ids = QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = 'C0005'");
  const QStringList antes = lista(ids, "IDCOMPROBANTE");
  const Corrida c = corre(QStringLiteral("AUTOCptes|FC|C0005|05/05/2024|Cuota|0"));
  ASSERT_EQ(c.codigo, 0) << s(c.error) << s(c.registro.join(QLatin1Char('\n')));
  // Nothing shown to an operator (no message, no totals window): the log holds only the end
  // of the run, inside the load, with code 0.
  EXPECT_EQ(s(c.registro.join(QLatin1Char('\n'))), "fin\t0");
  QStringList nuevos = lista(ids, "IDCOMPROBANTE");
  for (const QString& v : antes) nuevos.removeOne(v);
  ASSERT_EQ(nuevos.size(), 1) << s(nuevos.join(QLatin1Char(' ')));
  const QString id = nuevos.first();
  const auto cabecera = [&](const char* columna) {
    return s(rt::toText(db.firstValue(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id +
                                          QStringLiteral("'"),
                                      QLatin1String(columna))));
  };
  EXPECT_EQ(cabecera("FECHA"), "05/05/2024");
  EXPECT_EQ(cabecera("Observaciones"), "Cuota");
  EXPECT_EQ(cabecera("ImporteOtrosConceptos"), "3535");
  EXPECT_EQ(lista(QStringLiteral("SELECT Observacion FROM V_MV_CPTE_OBSERV WHERE TC = 'FC' AND Tipo_Obs = 'OC' AND IdComprobante = '") +
                      id + QStringLiteral("' ORDER BY secuencia"),
                  "Observacion")
                .join(QLatin1Char('|')),
            "Abono Cuota 3 de 12|Mantenimiento 5/2024|ESTAMPCABA");
  // The run ended through the program's end: the leaving time is stored.
  EXPECT_EQ(db.count(QStringLiteral("Control_Acceso WHERE NombreUsuario = 'DEMO' AND EGRESO IS NOT NULL")), 1);
}

}  // namespace
}  // namespace autocptes_test
