// The distribution of a save's entry lines with a scripted dialog, and the operations without
// a statement list, over SQLite.
#include "CCostoFixture.h"

#include "costcentres/ClsCCosto.h"
#include "costcentres/EstadoCCosto.h"

#include "data/Session.h"
#include "platform/runtime/RuntimeError.h"
#include "support/DialogoCCostoGuion.h"

#include <gtest/gtest.h>

namespace clsccosto_test {
namespace {

const QString kCuentas = QStringLiteral(
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST) VALUES ('PROPIA', 'Con centros', NULL)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST) VALUES ('TABLA', 'Con tabla', '0001')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST) VALUES ('BLANCO', 'Tabla en blanco', '   ')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST) VALUES ('NULA', 'Sin tabla', NULL)\n"
    "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('PROPIA', 'A1', 100)\n"
    "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('V1', 'Ventas')\n"
    "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, SUBDIARIO) VALUES ('FC', 'V1')\n");

struct Distribucion : cctest::Base {
  Distribucion() : cctest::Base(kCuentas) {}
  testsupport::GuionCCosto guion;
  costcentres::ClsCCosto cc{guion.fabrica()};
};

}  // namespace

TEST(HayCuentasCC, GuardaLasLineasDeCuentasConCentros) {
  struct Caso {
    const char* cuenta;
    bool guardada;
  };
  const Caso casos[] = {{"PROPIA", true}, {"TABLA", true}, {"BLANCO", false}, {"NULA", false}, {"OTRA", false}};
  for (const Caso& c : casos) {
    Distribucion d;
    EXPECT_EQ(d.cc.HayCuentasCC({cctest::linea(QLatin1String(c.cuenta))}), c.guardada) << c.cuenta;
    EXPECT_EQ(d.cc.Lineas().size(), c.guardada ? 2 : 1) << c.cuenta;
  }
  Distribucion d;
  ASSERT_TRUE(d.cc.HayCuentasCC({QStringLiteral("DELETE FROM MV_ASIENTOS WHERE TC = 'FC'"),
                                 cctest::linea(QStringLiteral("TABLA"), QStringLiteral("250.5000")),
                                 QStringLiteral("UPDATE MV_ASIENTOS SET CUENTA = 'PROPIA'"),
                                 cctest::linea(QStringLiteral("PROPIA"), QStringLiteral("10.0000"),
                                               QStringLiteral("2026-06-15T00:00:00"), 2)}));
  ASSERT_EQ(d.cc.Lineas().size(), 3);
  const costcentres::LineaCCosto& a = d.cc.Lineas()[1];
  EXPECT_EQ(a.Cuenta, QStringLiteral("TABLA"));
  EXPECT_EQ(a.Importe, rt::Money::fromDouble(250.5));
  EXPECT_EQ(a.Fecha, QStringLiteral("2026-06-15T00:00:00"));
  EXPECT_EQ(a.Periodo, QStringLiteral("7"));
  EXPECT_EQ(a.NumeroAsiento, QStringLiteral("77"));
  EXPECT_EQ(a.DebeHaber, QStringLiteral("H"));
  EXPECT_EQ(a.TipoReg, QStringLiteral("V1"));
  EXPECT_EQ(a.Moneda, QStringLiteral("1"));  // read trimmed: the dialog fits it to 4
  EXPECT_EQ(a.TC + a.Sucursal + a.Numero + a.Letra, QStringLiteral("FC000100000042B"));
  EXPECT_EQ(a.Secuencia, QStringLiteral("1"));
  EXPECT_EQ(d.cc.Lineas()[2].Cuenta, QStringLiteral("PROPIA"));
  EXPECT_EQ(d.cc.Lineas()[2].Secuencia, QStringLiteral("2"));

  // Without entry-line inserts nothing is asked of the database.
  Distribucion vacia;
  vacia.script->sent.clear();
  EXPECT_FALSE(vacia.cc.HayCuentasCC({QStringLiteral("INSERT INTO V_MV_CPTE (TC) VALUES ('FC')"),
                                      QStringLiteral("DELETE FROM MV_ASIENTOS")}));
  EXPECT_TRUE(vacia.script->sent.isEmpty());
}

TEST(SCriptCCosto, UnBloquePorLineaEnElOrdenDeLaLista) {
  Distribucion d;
  d.guion.centros[QStringLiteral("TABLA")] = {{QStringLiteral("A1"), 60}, {QStringLiteral("B2"), 40}};
  d.guion.centros[QStringLiteral("PROPIA")] = {{QStringLiteral("C3"), 100}};
  ASSERT_TRUE(d.cc.HayCuentasCC({cctest::linea(QStringLiteral("TABLA")),
                                 cctest::linea(QStringLiteral("PROPIA"), QStringLiteral("10.0000"),
                                               QStringLiteral("2026-06-15T00:00:00"), 2)}));
  const QString s = d.cc.SCriptCCosto(true, QString());
  const QStringList partes = s.split(QStringLiteral("\r\n"));
  ASSERT_EQ(partes.size(), 6) << s.toStdString();
  EXPECT_EQ(partes[0], QString());
  EXPECT_TRUE(partes[1].contains(QLatin1String("'B2',40,400")));  // last grid line first
  EXPECT_TRUE(partes[2].contains(QLatin1String("'A1',60,600")));
  EXPECT_EQ(partes[3], QString());                                // CR LF before the next line's rows
  EXPECT_TRUE(partes[4].contains(QLatin1String("'PROPIA',2,'C3',100,10")));
  EXPECT_EQ(partes[5], QString());
  EXPECT_EQ(d.guion.titulos, (QStringList{QStringLiteral("FC 0001-00000042 B"), QStringLiteral("FC 0001-00000042 B")}));
  EXPECT_EQ(d.guion.mostrados, 0);  // no confirmation asked: written as loaded
  EXPECT_EQ(d.guion.secuencias, (QVector<int>{2, 3}));
  EXPECT_EQ(costcentres::estadoCCosto().gSecuenciaCCosto, 0);
  // The rows run as they are.
  d.db.execute(s);
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOSCCOSTO WHERE MES_OPERATIVO = 6 AND Moneda = '   1'")), 3);
}

TEST(SCriptCCosto, CancelarEnLaSegundaDeTresNoCargaLaTercera) {
  Distribucion d;
  d.guion.centros[QStringLiteral("PROPIA")] = {{QStringLiteral("C3"), 100}};
  d.guion.pide = true;
  d.guion.cancelaEn = 2;
  ASSERT_TRUE(d.cc.HayCuentasCC({cctest::linea(QStringLiteral("PROPIA")), cctest::linea(QStringLiteral("PROPIA")),
                                 cctest::linea(QStringLiteral("PROPIA"))}));
  EXPECT_EQ(d.cc.SCriptCCosto(true, QString()), QStringLiteral("CANCELADO"));
  EXPECT_EQ(d.guion.cargas, 2);
  EXPECT_EQ(d.guion.mostrados, 2);
  EXPECT_EQ(costcentres::estadoCCosto().gSecuenciaCCosto, 0);
}

TEST(SCriptCCosto, SinDistribucionCargadaNiTituloNiFilas) {
  Distribucion d;
  d.guion.centros[QStringLiteral("PROPIA")] = {{QStringLiteral("C3"), 100}};
  ASSERT_TRUE(d.cc.HayCuentasCC({cctest::linea(QStringLiteral("TABLA")), cctest::linea(QStringLiteral("PROPIA"))}));
  const QString s = d.cc.SCriptCCosto(false, QStringLiteral("previo"));
  EXPECT_EQ(d.guion.cargas, 2);
  EXPECT_EQ(d.guion.titulos.size(), 1);
  EXPECT_EQ(d.guion.actuales, (QStringList{QStringLiteral("previo"), QStringLiteral("previo")}));
  EXPECT_EQ(s.count(QLatin1String("INSERT INTO MV_ASIENTOSCCOSTO")), 1);
  // Not counted during the call, 0 after it.
  EXPECT_EQ(d.guion.secuencias, QVector<int>{-1});
  EXPECT_EQ(costcentres::estadoCCosto().gSecuenciaCCosto, 0);
}

// ---- Without a statement list ----

TEST(HayCuentasCC2, UnaLineaDeTexto) {
  Distribucion d;
  QString vacia = QStringLiteral("   ");
  EXPECT_FALSE(d.cc.HayCuentasCC2(vacia, QString()));
  EXPECT_EQ(vacia, QStringLiteral("   "));

  QString linea = QStringLiteral("PROPIA|1.234,50|D||05/11/2026|FC|0001|00000042|B|resto");
  data::Session::current().PeriodoActual = 7;
  ASSERT_TRUE(d.cc.HayCuentasCC2(linea, QString()));
  EXPECT_EQ(linea, QStringLiteral("resto"));
  const costcentres::LineaCCosto& l = d.cc.Lineas()[1];
  EXPECT_EQ(l.Importe, rt::Money::fromDouble(1234.5));
  EXPECT_EQ(l.Moneda, QStringLiteral("   1"));
  EXPECT_EQ(l.TipoReg, QStringLiteral("V1"));
  EXPECT_EQ(l.NumeroAsiento, QStringLiteral("@@@@9999"));
  EXPECT_EQ(l.Secuencia, QStringLiteral("@@@@8888"));
  EXPECT_EQ(l.Periodo, QStringLiteral("7"));
  // With no cost centre of its own, SCriptCCosto2 writes nothing for it.
  EXPECT_EQ(d.cc.SCriptCCosto2(), QString());

  // A type without a journal; the entry number of the first earlier statement.
  QString otra = QStringLiteral("TABLA|10|H|2|05/11/2026|ND|0001|00000001|A|");
  const QString previo = QStringLiteral(
      "\r\nINSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,MES_OPERATIVO,CUENTA,"
      "SECUENCIA,CCosto,Porcentaje,Importe) VALUES ('7',15,'H','V1','   1','2026-11-05T00:00:00',11,'TABLA',1,'A1',100,10)\r\n");
  ASSERT_TRUE(d.cc.HayCuentasCC2(otra, previo));
  EXPECT_EQ(d.cc.Lineas()[1].TipoReg, QStringLiteral("    "));
  EXPECT_EQ(d.cc.Lineas()[1].Moneda, QStringLiteral("   2"));
  EXPECT_EQ(d.cc.Lineas()[1].NumeroAsiento, QStringLiteral("15"));

  // Not distributed: only the account is consumed. An item without its "|" raises.
  QString nula = QStringLiteral("NULA|10|H|");
  EXPECT_FALSE(d.cc.HayCuentasCC2(nula, QString()));
  EXPECT_EQ(nula, QStringLiteral("10|H|"));
  QString corta = QStringLiteral("PROPIA|10|H");
  EXPECT_THROW(d.cc.HayCuentasCC2(corta, QString()), rt::RuntimeError);
}

TEST(ActualizaHayCuentasCC2, AmbasMarcasDosVeces) {
  Distribucion d;
  QString t = QStringLiteral("(@@@@9999,@@@@8888) (@@@@9999,@@@@8888)");
  EXPECT_EQ(d.cc.ActualizaHayCuentasCC2(t, QStringLiteral("31")), QStringLiteral("(31,0) (31,0)"));
  EXPECT_EQ(t, QStringLiteral("(31,0) (31,0)"));
}

TEST(LeeCCosto, CopiaLasFilasGuardadas) {
  Distribucion d;
  for (const char* fila : {"(7,11,15,'TABLA','V1',1,'A1',50,500,'H','   1','2026-11-05')",
                           "(7,11,15,'TABLA','V1',1,'B2',30,300,'H','   1','2026-11-05')",
                           "(7,11,15,'TABLA','V1',1,'C3',20,200,'H','   1','2026-11-05')",
                           "(7,11,15,'TABLA','V1',2,'D4',100,80,'H','   1','2026-11-05')"})
    d.db.execute(QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,MES_OPERATIVO,[NUMERO ASIENTO],CUENTA,TIPO_REG,"
                                "SECUENCIA,CCosto,Porcentaje,Importe,[DEBE-HABER],Moneda,Fecha) VALUES ") +
                 QLatin1String(fila));
  auto lee = [&](const char* secuencia, bool sinSecuencia) {
    return d.cc.LeeCCosto(QStringLiteral("7"), QStringLiteral("11"), QStringLiteral("15"), QStringLiteral("TABLA"),
                          QLatin1String(secuencia), QStringLiteral("V1"), QStringLiteral("NC"), QStringLiteral("0002"),
                          QStringLiteral("00000009"), QStringLiteral("A"), QStringLiteral("20"), QString(), sinSecuencia);
  };
  const QString copia = lee("1", false);
  EXPECT_EQ(copia.count(QLatin1String("\rINSERT INTO MV_ASIENTOSCCOSTO (")), 3);
  EXPECT_EQ(copia.count(QLatin1String("VALUES ('7',20,'H','V1','   1','2026-11-05T00:00:00',11,'TABLA',@@@@8888,")), 3);
  EXPECT_TRUE(copia.contains(QLatin1String(",'B2',30,300)\r")));
  ASSERT_EQ(d.cc.Lineas().size(), 4);
  EXPECT_EQ(d.cc.Lineas()[1].Fecha, QStringLiteral("05/11/2026"));
  EXPECT_EQ(d.cc.Lineas()[1].TC, QStringLiteral("NC"));
  // SCriptCCosto2 numbers the kept lines 1 to n, the last one first.
  const QStringList s = d.cc.SCriptCCosto2().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(s.size(), 3);
  EXPECT_TRUE(s[0].contains(QLatin1String("'TABLA',3,'C3'")));
  EXPECT_TRUE(s[1].contains(QLatin1String("'TABLA',2,'B2'")));
  EXPECT_TRUE(s[2].contains(QLatin1String("'TABLA',1,'A1'")));

  // A sequence without rows: nothing, or every row of the line when asked.
  EXPECT_EQ(lee("9", false), QString());
  EXPECT_EQ(lee("9", true).count(QLatin1String("INSERT")), 4);
  // A stored row without an amount cannot be copied.
  d.db.execute(QStringLiteral("UPDATE MV_ASIENTOSCCOSTO SET Importe = NULL WHERE CCosto = 'D4'"));
  EXPECT_THROW(lee("2", false), rt::RuntimeError);
  // Values that are not numbers never reach the query.
  EXPECT_THROW(d.cc.LeeCCosto(QStringLiteral("7"), QStringLiteral("11 OR 1=1"), QStringLiteral("15"), QStringLiteral("TABLA"),
                              QStringLiteral("1"), QStringLiteral("V1"), {}, {}, {}, {}, {}, {}, false),
               rt::RuntimeError);
}
}  // namespace clsccosto_test
