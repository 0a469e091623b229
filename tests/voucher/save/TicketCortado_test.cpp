// A fiscal ticket whose program is killed (SIGKILL) at any moment, then started again: the
// controller's journal and the stored vouchers agree one to one, number and total, after every
// start. The ticket runs in ticket_cortado (corte/TicketCortado.cpp) on the demo database and a
// station whose controller is the simulator's unit on a pseudo-terminal, held here across the
// runs. Each run is killed at a seeded random moment: at a statement of the save's transaction,
// at its commit, once committed, or at a frame on the line (from the unit's journal, before the
// unit runs it), or not at all; the next run's start settles what the kill left. The number of
// kills is VENTAS_CORTES_FISCALES (a few by default; a hundred is the benchmark-sized round).
#include "Frentes.h"
#include "Nucleo.h"

#include "fiscal/Registros.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/db/sqlite/SqliteFunctions.h"
#include "platform/runtime/CodePage.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"
#include "support/Texto.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <atomic>
#include <csignal>
#include <random>
#include <sqlite3.h>
#include <gtest/gtest.h>

namespace ticketcortado_test {
namespace {

QStringList filas(const QString& archivo, const QString& sql) {
  QStringList out;
  sqlite3* db = nullptr;
  // Read-write: the first opening after a kill rolls the interrupted transaction back.
  if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return {QStringLiteral("<no abre>")};
  }
  sqlite3_busy_timeout(db, 5000);
  db::sqlite::registerServerFunctions(db);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
    out << QStringLiteral("<error> ") + QString::fromUtf8(sqlite3_errmsg(db));
  } else {
    while (sqlite3_step(st) == SQLITE_ROW) {
      QStringList c;
      for (int i = 0; i < sqlite3_column_count(st); ++i)
        c << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))).trimmed();
      out << c.join(QLatin1Char('|'));
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// The demo database in one file, the tickets' articles in stock.
QString baseDemo(const QString& carpeta) {
  testsupport::TestDatabase demo{testsupport::TestDatabase::ConDemo{}};
  demo.execute(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 100000"));
  demo->Close();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(demo.path()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  const QString archivo = carpeta + QStringLiteral("/demo.db");
  return QFile::copy(demo.path(), archivo) ? archivo : QString();
}

// The station's record and port, as scripts/run-demo writes them, in the folder the runs share.
void escribeEstacion(const QString& carpeta, const QString& dispositivo) {
  QByteArray r(fiscal::kLargoRegistroImpresora, ' ');
  for (const auto& c : fiscal::camposImpresoraFiscal()) {
    const QByteArray v = c.nombre == QLatin1String("Estacion")    ? rt::toCp1252(fiscal::ClaveEstacion())
                         : c.nombre == QLatin1String("Modelo")    ? QByteArray("HASAR SMH/P-615F")
                         : c.nombre == QLatin1String("Puerto")    ? QByteArray("COM1")
                         : c.nombre == QLatin1String("Velocidad") ? QByteArray("9600")
                                                                  : QByteArray();
    r.replace(c.offset, c.ancho, v.left(c.ancho).leftJustified(c.ancho, ' '));
  }
  QFile f(carpeta + QStringLiteral("/Printers.Fis"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(r);
  QFile ini(carpeta + QStringLiteral("/Puertos.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write("[Puertos]\nCOM1=" + dispositivo.toUtf8() + "\n");
}

// The unit, with a kill that its journal fires: the k-th frame of a run, before the unit runs it.
struct Unidad {
  simfiscal::Nucleo nucleo;
  simfiscal::FrenteSerie frente{nucleo};
  std::atomic<qint64> pid{0};
  std::atomic<int> objetivo{0}, tramas{0};
  Unidad() {
    nucleo.puntoDeVenta(1);
    nucleo.ultimoNumero(QStringLiteral("BC"), 41);
    nucleo.alAnotar([this](const simfiscal::Llamada& l) {
      if (l.frente != QLatin1String("serie") || l.nombre == QLatin1String("Puerto")) return;
      const int n = ++tramas;
      if (n == objetivo.load() && pid.load() > 0) ::kill(pid_t(pid.load()), SIGKILL);
    });
  }
};

struct Corrida {
  bool muerto = false;
  int salida = -1;
  QString grabado;
  QStringList avisos;
  QString error;
};

class Hijo {
 public:
  Hijo(const QString& archivo, const QString& carpeta, const QStringList& modo) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("VENTAS_TEST_LOTE"));
    proc_.setProcessEnvironment(env);
    proc_.start(QStringLiteral(TICKET_CORTADO), QStringList{archivo, carpeta} + modo);
    proc_.waitForStarted(10000);
  }
  qint64 pid() const { return proc_.processId(); }
  // Blocks until "listo" (true) or the program's end.
  bool esperaListo() {
    for (;;) {
      while (proc_.canReadLine())
        if (lee()) return true;
      if (proc_.state() == QProcess::NotRunning) return false;
      proc_.waitForReadyRead(60000);
    }
  }
  void sigue() {
    proc_.write("\n");
    proc_.waitForBytesWritten(5000);
  }
  Corrida termina() {
    proc_.waitForFinished(180000);
    while (proc_.canReadLine()) lee();
    c_.muerto = proc_.exitStatus() == QProcess::CrashExit;
    c_.salida = proc_.exitCode();
    c_.error = QString::fromUtf8(proc_.readAllStandardError()).trimmed();
    return c_;
  }

 private:
  bool lee() {
    const QString l = QString::fromUtf8(proc_.readLine()).trimmed();
    if (l == QLatin1String("listo")) return true;
    if (l.startsWith(QLatin1String("aviso "))) c_.avisos << l.mid(6);
    if (l.startsWith(QLatin1String("grabado "))) c_.grabado = l.mid(8);
    return false;
  }
  QProcess proc_;
  Corrida c_;
};

// The tickets the unit closed and the stored ones that stand (not annulled), number -> total in
// cents, beside the vouchers that await their print and the unit's document.
struct Cuentas {
  QMap<QString, qint64> unidad, libros;
  QStringList pendientes;
  simfiscal::Fase fase = simfiscal::Fase::Inactivo;
};

Cuentas cuenta(const Unidad& u, const QString& archivo, const QStringList& previos) {
  Cuentas c;
  for (const simfiscal::Cerrado& d : u.nucleo.cerrados())
    if (d.clave == QLatin1String("BC"))
      c.unidad.insert(QStringLiteral("0001%1B").arg(d.numero, 8, 10, QLatin1Char('0')), qRound64(d.total * 100));
  for (const QString& f : filas(archivo, QStringLiteral("SELECT IDCOMPROBANTE, Importe FROM V_MV_CPTE WHERE TC = 'TK' "
                                                        "AND (ANULADA IS NULL OR ANULADA = 0)"))) {
    const QStringList p = f.split(QLatin1Char('|'));
    if (!previos.contains(p.value(0))) c.libros.insert(p.value(0), qRound64(p.value(1).toDouble() * 100));
  }
  c.pendientes = filas(archivo, QStringLiteral("SELECT TC, IDCOMPROBANTE FROM MV_FISCAL_PENDIENTE"));
  c.fase = u.nucleo.fase();
  return c;
}

std::string texto(const QMap<QString, qint64>& m) {
  QStringList l;
  for (auto it = m.cbegin(); it != m.cend(); ++it) l << it.key() + QLatin1Char('=') + QString::number(it.value());
  return str(l.join(QLatin1Char(' ')));
}

}  // namespace

TEST(TicketCortado, MuertoEnCualquierMomentoElControladorYLosLibrosCoinciden) {
  const int cortes = std::max(1, qEnvironmentVariableIntValue("VENTAS_CORTES_FISCALES") > 0
                                     ? qEnvironmentVariableIntValue("VENTAS_CORTES_FISCALES")
                                     : 4);
  const QString carpeta = testsupport::freshFolder(QStringLiteral("ticket-cortado"));
  const QString archivo = baseDemo(carpeta);
  ASSERT_FALSE(archivo.isEmpty());
  Unidad u;
  escribeEstacion(carpeta, u.frente.dispositivo());
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QStringList previos = filas(archivo, QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'TK'"));

  const unsigned semilla = qEnvironmentVariableIsSet("VENTAS_SEMILLA") ? unsigned(qEnvironmentVariableIntValue("VENTAS_SEMILLA")) : 20240402u;
  std::mt19937 azar(semilla);
  int tramasEntera = 0, muertes = 0, anulados = 0, conservados = 0;
  QMap<QString, int> porMomento;
  const auto comprueba = [&](const std::string& donde) {
    const Cuentas c = cuenta(u, archivo, previos);
    EXPECT_EQ(c.unidad, c.libros) << donde << "\n  unidad " << texto(c.unidad) << "\n  libros " << texto(c.libros);
    EXPECT_TRUE(c.pendientes.isEmpty()) << donde << ": " << str(c.pendientes.join(QLatin1Char(' ')));
    EXPECT_TRUE(c.fase == simfiscal::Fase::Inactivo || c.fase == simfiscal::Fase::Cerrado)
        << donde << ": the unit's document left open (" << str(simfiscal::nombreFase(c.fase)) << ")";
  };

  // The first run is whole: the frames of a ticket, for the moments of the others.
  for (int ronda = 0; ronda <= cortes; ++ronda) {
    const int lineas = 1 + int(azar() % 3);
    QStringList modo{QStringLiteral("venta"), QString::number(lineas)};
    int trama = 0;
    QString momento = QStringLiteral("entera");
    if (ronda > 0) {
      const unsigned cual = azar() % 6;
      if (cual == 0) {
        const int k = int(azar() % 40);
        modo << QStringLiteral("sentencia") << QString::number(k);
        momento = QStringLiteral("sentencia");
      } else if (cual == 1) {
        modo << QStringLiteral("commit");
        momento = QStringLiteral("commit");
      } else if (cual == 2) {
        modo << QStringLiteral("hecho");
        momento = QStringLiteral("hecho");
      } else {
        trama = 1 + int(azar() % unsigned(tramasEntera + 3));
        momento = QStringLiteral("trama");
      }
    }
    const std::string donde = "semilla " + std::to_string(semilla) + ", ronda " + std::to_string(ronda) + ", " +
                              str(modo.join(QLatin1Char(' '))) + (trama ? ", trama " + std::to_string(trama) : "");
    Hijo h(archivo, carpeta, modo);
    ASSERT_TRUE(h.esperaListo()) << donde << ": " << str(h.termina().error);
    // This start has settled what the last kill left.
    if (ronda > 0) comprueba(donde + " (al volver a empezar)");
    u.tramas = 0;
    u.objetivo = trama;
    u.pid = h.pid();
    h.sigue();
    const Corrida c = h.termina();
    u.pid = 0;
    u.objetivo = 0;
    if (ronda == 0) {
      ASSERT_FALSE(c.muerto) << str(c.error);
      ASSERT_EQ(c.salida, 0) << str(c.error);
      ASSERT_FALSE(c.grabado.contains(QStringLiteral("error"))) << str(c.avisos.join(QLatin1Char('\n')));
      tramasEntera = u.tramas;
      ASSERT_GT(tramasEntera, 5);
      comprueba(donde);
      continue;
    }
    if (c.muerto) {
      ++muertes;
      ++porMomento[momento];
    } else {
      EXPECT_EQ(c.salida, 0) << donde << ": " << str(c.error);
    }
    for (const QString& a : c.avisos) {
      anulados += a.contains(QStringLiteral("se anuló (Error Fiscal)"));
      conservados += a.contains(QStringLiteral("queda grabado con el número del controlador"));
    }
  }
  // The last kill settled by a start of its own.
  Hijo fin(archivo, carpeta, {QStringLiteral("inicio")});
  ASSERT_TRUE(fin.esperaListo());
  const Corrida c = fin.termina();
  for (const QString& a : c.avisos) {
    anulados += a.contains(QStringLiteral("se anuló (Error Fiscal)"));
    conservados += a.contains(QStringLiteral("queda grabado con el número del controlador"));
  }
  comprueba("semilla " + std::to_string(semilla) + ", al final");
  EXPECT_GE(muertes, 1);
  std::printf("[ cortes ] %d runs, %d killed (", cortes, muertes);
  for (auto it = porMomento.cbegin(); it != porMomento.cend(); ++it) std::printf(" %s %d", it.key().toUtf8().constData(), it.value());
  std::printf(" ); %d tickets on the controller, %d annulled and %d kept on a restart\n",
              int(u.nucleo.cerrados().size()), anulados, conservados);
}

// A ticket killed once committed, before its print; then the program upgraded to a schema that
// adds a column to the entry lines, a table the annulment writes; then started: the row the
// crash left says the voucher and what to do, not statements, and the start annuls the ticket
// with its own statements, whole: the header annulled, its entry and its collection's zeroed
// under the annulled name, its stock rows annulled and the balances back, the row gone, nothing
// on the controller.
TEST(TicketCortado, MuertoAntesDeImprimirSeAnulaConElProgramaQueArrancaDespuesDeActualizar) {
  const QString carpeta = testsupport::freshFolder(QStringLiteral("ticket-actualizado"));
  const QString archivo = baseDemo(carpeta);
  ASSERT_FALSE(archivo.isEmpty());
  Unidad u;
  escribeEstacion(carpeta, u.frente.dispositivo());
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString saldos = QStringLiteral(
      "SELECT group_concat(TRIM(IDARTICULO) || ' ' || CAST(STOCK AS INTEGER), ',') FROM (SELECT * FROM STK_SALDOS_UNIDADES WHERE "
      "TRIM(IDARTICULO) IN ('1001', '1002') AND IDDEPOSITO = '   1' ORDER BY IDARTICULO)");
  const QStringList antes = filas(archivo, saldos);

  Hijo h(archivo, carpeta, {QStringLiteral("venta"), QStringLiteral("2"), QStringLiteral("hecho")});
  ASSERT_TRUE(h.esperaListo()) << str(h.termina().error);
  u.pid = h.pid();
  h.sigue();
  const Corrida c = h.termina();
  u.pid = 0;
  ASSERT_TRUE(c.muerto) << str(c.error);
  const QStringList fila = filas(archivo, QStringLiteral("SELECT TC, IDCOMPROBANTE, ACCION, COALESCE(ANULACION, '-'), NOMBRE, "
                                                         "TCCOBRANZA, IDCOBRANZA <> '' FROM MV_FISCAL_PENDIENTE"));
  ASSERT_EQ(fila.size(), 1) << str(fila.join(u' '));
  const QStringList p = fila.at(0).split(u'|');
  EXPECT_EQ(str(p.mid(2).join(u'|')).substr(0, 9), "ANULAR|-|") << "the row holds what to do, not statements";
  EXPECT_EQ(str(p.value(5)), "CBCT");
  const QString id = p.value(1);
  ASSERT_NE(filas(archivo, saldos), antes);

  // Today's schema and one more column on the entry lines, as a later version's upgrade adds it.
  const QString esquema = testsupport::freshFolder(QStringLiteral("esquema-siguiente"));
  for (const QString& f : db::SchemaLoader::schemaFiles(db::SchemaLoader::sourceSchemaFolder(), true))
    ASSERT_TRUE(QFile::copy(f, esquema + u'/' + QFileInfo(f).fileName()));
  {
    QFile f(esquema + QStringLiteral("/995_entry_reason.sql"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ALTER TABLE MV_ASIENTOS ADD MotivoAnulacion varchar(40) NOT NULL DEFAULT 'ninguno'\nGO\n");
  }
  {
    db::Connection cnn;
    cnn.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + u';');
    ASSERT_TRUE(db::SchemaLoader::upgrade(cnn, esquema));
    cnn.Close();
  }
  ASSERT_EQ(filas(archivo, QStringLiteral("SELECT COUNT(*) FROM MV_FISCAL_PENDIENTE")), QStringList{QStringLiteral("1")});

  Hijo inicio(archivo, carpeta, {QStringLiteral("inicio")});
  ASSERT_TRUE(inicio.esperaListo());
  const Corrida arranque = inicio.termina();
  EXPECT_TRUE(arranque.avisos.join(u'\n').contains(QStringLiteral("se anuló (Error Fiscal)"))) << str(arranque.avisos.join(u'\n'));
  const QString donde = QStringLiteral("SUCURSAL = '%1' AND NUMERO = '%2' AND LETRA = '%3'").arg(id.mid(0, 4), id.mid(4, 8), id.mid(12, 1));
  EXPECT_EQ(filas(archivo, QStringLiteral("SELECT ANULADA FROM V_MV_CPTE WHERE TC = 'TK' AND IDCOMPROBANTE = '%1'").arg(id)),
            QStringList{QStringLiteral("1")});
  // Every line of the ticket's entry and of its collection's: no amount, the annulled name, the
  // new column as its default left it.
  EXPECT_EQ(filas(archivo, QStringLiteral("SELECT DISTINCT TRIM(TC) || ' ' || CAST(Importe AS INTEGER) || ' ' || SUBSTR(CabNombre, "
                                          "1, 10) || ' ' || MotivoAnulacion FROM MV_ASIENTOS WHERE TC IN ('TK', 'CBCT') AND %1 "
                                          "OR TC = 'CBCT' AND DETALLE LIKE '%Anulado%' ORDER BY 1")
                               .arg(donde)),
            (QStringList{QStringLiteral("CBCT 0 Anulado ** ninguno"), QStringLiteral("TK 0 Anulado ** ninguno")}));
  EXPECT_EQ(filas(archivo, QStringLiteral("SELECT DISTINCT ANULADO FROM V_MV_STOCK WHERE TC = 'TK' AND IDCOMPROBANTE = '%1'").arg(id)),
            QStringList{QStringLiteral("1")});
  EXPECT_EQ(filas(archivo, saldos), antes);
  EXPECT_EQ(filas(archivo, QStringLiteral("SELECT COUNT(*) FROM MV_FISCAL_PENDIENTE")), QStringList{QStringLiteral("0")});
  EXPECT_EQ(filas(archivo, QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE SYSTEMUSER = 'Error Fiscal'")),
            QStringList{QStringLiteral("2")});
  EXPECT_TRUE(u.nucleo.cerrados().empty()) << "the controller printed no ticket";
}
}  // namespace ticketcortado_test
