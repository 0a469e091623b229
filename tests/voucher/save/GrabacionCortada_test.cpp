// A save cut off at any moment (its process killed) leaves a sound file and the invoice whole or
// absent: its header, lines, stock, ledger entry and the number counter are there together or
// none is. The save runs in grabacion_cortada (corte/GrabacionCortada.cpp) on a copy of the demo
// database; the engine's batch hook kills it before each statement of the transaction, while
// SQLite commits and once it has; then at seeded random moments from here. The file is read
// afterwards with SQLite alone, as the next program to open it would find it.
#include "platform/db/sqlite/SqliteFunctions.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"
#include "support/Texto.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <vector>
#include <gtest/gtest.h>

namespace grabacioncortada_test {
namespace {

// What the file holds of the invoice, read with SQLite alone.
struct Huella {
  QString integridad;
  long cabecera = 0, lineas = 0, stock = 0, asiento = 0;
  long comprobantes = 0, asientos = 0;  // all rows: the collection voucher and its entry too
  QString contador;                     // the FC series' last number

  bool operator==(const Huella&) const = default;
  std::string texto() const {
    return QStringLiteral("integridad=%1 cabecera=%2 lineas=%3 stock=%4 asiento=%5 comprobantes=%6 asientos=%7 "
                          "contador=%8")
        .arg(integridad)
        .arg(cabecera)
        .arg(lineas)
        .arg(stock)
        .arg(asiento)
        .arg(comprobantes)
        .arg(asientos)
        .arg(contador)
        .toStdString();
  }
};

QString uno(sqlite3* db, const QString& sql) {
  sqlite3_stmt* st = nullptr;
  QString out = QStringLiteral("<error>");
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
      out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    else if (rc == SQLITE_DONE)
      out = QString();
  }
  if (out == QLatin1String("<error>")) out += QStringLiteral(" ") + QString::fromUtf8(sqlite3_errmsg(db));
  sqlite3_finalize(st);
  return out;
}

// `clave`: the IdComprobante shown ("0001" + number + letter).
Huella lee(const QString& archivo, const QString& clave) {
  Huella h;
  sqlite3* db = nullptr;
  // Read-write: the first opening after a cut recovers the write-ahead log.
  if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    h.integridad = QStringLiteral("no abre: ") + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    return h;
  }
  sqlite3_busy_timeout(db, 5000);
  db::sqlite::registerServerFunctions(db);  // the collation the text columns' indexes are ordered by
  const QString id = QStringLiteral("'") + clave + QStringLiteral("'");
  const QString cpte = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = ") + id;
  h.integridad = uno(db, QStringLiteral("PRAGMA integrity_check"));
  h.cabecera = uno(db, QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE") + cpte).toLong();
  h.lineas = uno(db, QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS") + cpte).toLong();
  h.stock = uno(db, QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK") + cpte).toLong();
  h.asiento = uno(db, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '%1' AND "
                                     "NUMERO = '%2' AND LETRA = '%3'")
                          .arg(clave.left(4), clave.mid(4, 8), clave.mid(12)))
                  .toLong();
  h.comprobantes = uno(db, QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE")).toLong();
  h.asientos = uno(db, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS")).toLong();
  h.contador = uno(db, QStringLiteral("SELECT %1_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1")
                           .arg(clave.mid(12)));
  sqlite3_close(db);
  return h;
}

// The demo database with the A series past its stored invoices and the sugar in stock, folded into one file: every
// run takes a copy of it.
class Plantilla {
 public:
  Plantilla() {
    testsupport::TestDatabase demo{testsupport::TestDatabase::ConDemo{}};
    demo.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    // The sugar in stock: below zero it asks for an authorisation the save does not give.
    demo.execute(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 10 WHERE IDARTICULO = '                     1002'"));
    demo->Close();
    carpeta_ = testsupport::freshFolder(QStringLiteral("corte"));
    archivo_ = carpeta_ + QStringLiteral("/demo.db");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(demo.path()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
      sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    copiado_ = QFile::copy(demo.path(), archivo_);
  }
  bool lista() const { return copiado_; }
  const QString& carpeta() const { return carpeta_; }

  // A copy of its own for one run.
  QString copia(int n) const {
    const QString destino = carpeta_ + QStringLiteral("/corrida-%1.db").arg(n);
    QFile::remove(destino);
    QFile::remove(destino + QStringLiteral("-wal"));
    QFile::remove(destino + QStringLiteral("-shm"));
    return QFile::copy(archivo_, destino) ? destino : QString();
  }

 private:
  QString carpeta_, archivo_;
  bool copiado_ = false;
};

// One run of the program: how it ended and what it said.
struct Corrida {
  QString archivo;
  bool muerto = false;  // ended by SIGKILL
  int salida = -1;
  QString clave;        // from "listo"
  long sentencias = -1; // from "grabado"
  qint64 micros = -1;
  QString error;
};

class Hijo {
 public:
  Hijo(const Plantilla& p, int n) : p_(p), n_(n) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), p.carpeta());  // its leftovers go with ours when killed
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    proc_.setProcessEnvironment(env);
  }

  void arranca(const QStringList& modo) {
    c_.archivo = p_.copia(n_);
    proc_.start(QStringLiteral(GRABACION_CORTADA), QStringList{c_.archivo} + modo);
    proc_.waitForStarted(10000);
  }

  // Blocks until "listo" (true) or the end of the program.
  bool esperaListo() {
    while (proc_.state() != QProcess::NotRunning || proc_.canReadLine()) {
      if (proc_.canReadLine()) {
        if (lineaLeida()) return true;
        continue;
      }
      proc_.waitForReadyRead(30000);
      if (proc_.state() == QProcess::NotRunning && !proc_.canReadLine()) break;
    }
    return false;
  }

  Corrida termina() {
    proc_.waitForFinished(60000);
    while (proc_.canReadLine()) lineaLeida();
    c_.muerto = proc_.exitStatus() == QProcess::CrashExit;
    c_.salida = proc_.exitCode();
    c_.error = QString::fromUtf8(proc_.readAllStandardError()).trimmed();
    return c_;
  }

  Corrida corre(const QStringList& modo) {
    arranca(modo);
    esperaListo();
    return termina();
  }

 private:
  bool lineaLeida() {
    const QStringList partes = QString::fromUtf8(proc_.readLine()).trimmed().split(QLatin1Char(' '));
    if (partes.value(0) == QLatin1String("listo")) {
      c_.clave = partes.value(1);
      return true;
    }
    if (partes.value(0) == QLatin1String("grabado")) {
      c_.sentencias = partes.value(2).toLong();
      c_.micros = partes.value(3).toLongLong();
    }
    return false;
  }

  const Plantilla& p_;
  int n_;
  QProcess proc_;
  Corrida c_;
};

// Runs the program once per mode, a few at a time (each run is mostly the program's start).
std::vector<Corrida> corre(const Plantilla& p, const std::vector<QStringList>& modos, int primera) {
  constexpr size_t kJuntos = 3;
  std::vector<Corrida> hechas;
  for (size_t i = 0; i < modos.size(); i += kJuntos) {
    std::vector<std::unique_ptr<Hijo>> hijos;
    for (size_t j = i; j < std::min(modos.size(), i + kJuntos); ++j) {
      hijos.push_back(std::make_unique<Hijo>(p, primera + int(j)));
      hijos.back()->arranca(modos[j]);
    }
    for (auto& h : hijos) hechas.push_back(h->termina());
  }
  return hechas;
}

// The template, the state before any save and the state of a whole one.
struct Corte : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(plantilla.lista());
    entera = Hijo(plantilla, 0).corre({QStringLiteral("cuenta")});
    ASSERT_FALSE(entera.muerto);
    ASSERT_EQ(entera.salida, 0) << str(entera.error);
    ASSERT_FALSE(entera.clave.isEmpty());
    antes = lee(plantilla.copia(1), entera.clave);
    despues = lee(entera.archivo, entera.clave);
  }

  // Whole or absent, on a sound file.
  void esEnteraONada(const Corrida& c, const std::string& donde) {
    const Huella h = lee(c.archivo, entera.clave);
    EXPECT_EQ(str(h.integridad), "ok") << donde;
    EXPECT_TRUE(h == antes || h == despues) << donde << "\n  halla " << h.texto() << "\n  antes " << antes.texto()
                                            << "\n  entera " << despues.texto();
  }

  Plantilla plantilla;
  Corrida entera;
  Huella antes, despues;
};

}  // namespace

TEST_F(Corte, SinCorteLaFacturaQuedaEntera) {
  EXPECT_EQ(str(antes.integridad), "ok");
  EXPECT_EQ(antes.cabecera, 0);
  EXPECT_EQ(str(despues.integridad), "ok");
  EXPECT_EQ(despues.cabecera, 1);
  EXPECT_EQ(despues.lineas, 2);
  EXPECT_EQ(despues.stock, 2);
  EXPECT_GT(despues.asiento, 0);
  // The invoice and its collection voucher, each with its entry.
  EXPECT_EQ(despues.comprobantes, antes.comprobantes + 2);
  EXPECT_GT(despues.asientos, antes.asientos + despues.asiento);
  EXPECT_NE(str(despues.contador), str(antes.contador));
  EXPECT_GT(entera.sentencias, 2);
}

// Killed before each statement of the transaction nothing is there; killed while SQLite
// commits, nothing either; killed once it has, everything.
TEST_F(Corte, AntesDeCadaSentenciaAlConfirmarYDespues) {
  ASSERT_GT(entera.sentencias, 0);
  struct Caso {
    QStringList modo;
    bool entera;
  };
  std::vector<Caso> casos;
  for (long k = 0; k < entera.sentencias; ++k) casos.push_back({{QStringLiteral("sentencia"), QString::number(k)}, false});
  casos.push_back({{QStringLiteral("commit")}, false});
  casos.push_back({{QStringLiteral("hecho")}, true});
  std::vector<QStringList> modos;
  for (const Caso& caso : casos) modos.push_back(caso.modo);
  const std::vector<Corrida> corridas = corre(plantilla, modos, 2);
  for (size_t i = 0; i < casos.size(); ++i) {
    const std::string donde = str(casos[i].modo.join(QLatin1Char(' ')));
    const Corrida& c = corridas[i];
    EXPECT_TRUE(c.muerto) << donde << ": " << str(c.error);
    const Huella h = lee(c.archivo, entera.clave);
    EXPECT_EQ(str(h.integridad), "ok") << donde;
    EXPECT_TRUE(h == (casos[i].entera ? despues : antes)) << donde << "\n  halla " << h.texto() << "\n  antes "
                                                         << antes.texto() << "\n  entera " << despues.texto();
  }
}

// At seeded random moments of the save (from its start to a little past its length), the kill
// sent from within the program so that the moment does not depend on how soon this one hears.
TEST_F(Corte, EnCincuentaMomentosAlAzar) {
  const unsigned semilla = 20240315;
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<qint64> demora(0, entera.micros + entera.micros / 5);
  std::vector<QStringList> modos;
  for (int i = 0; i < 50; ++i) modos.push_back({QStringLiteral("espera"), QString::number(demora(azar))});
  const std::vector<Corrida> corridas = corre(plantilla, modos, 2);
  for (size_t i = 0; i < corridas.size(); ++i) {
    const Corrida& c = corridas[i];
    const std::string donde = "semilla " + std::to_string(semilla) + ", " + str(modos[i].join(QLatin1Char(' '))) + " us";
    if (!c.muerto) {
      EXPECT_EQ(c.salida, 0) << donde << ": " << str(c.error);
    }
    esEnteraONada(c, donde);
  }
}
}  // namespace grabacioncortada_test
