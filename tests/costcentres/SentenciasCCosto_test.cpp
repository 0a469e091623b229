// The reader of the save's entry-line inserts and the one writer of cost-centre rows.
#include "CCostoFixture.h"

#include "costcentres/SentenciasCCosto.h"

#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace sentenciasccosto_test {
using costcentres::InsertLeido;
using costcentres::LeeInsert;

TEST(LeeInsert, LeeLasColumnasDeCadaForma) {
  // The last three fields stay empty in the cases that are not read, because the loop leaves
  // before comparing them.
  struct Caso {
    const char* nombre;
    QString sentencia;
    bool leida;
    QString cuenta, importe, moneda;
  };
  // Reading needs an INSERT whose own target is the table asked for; the name appearing inside a
  // quoted value or a later SELECT is not enough. A leading line break and a second statement
  // after the insert do not disturb it.
  const Caso casos[] = {
      {"la linea del asiento", cctest::linea(QStringLiteral("4110100001")), true, QStringLiteral("4110100001"),
       QStringLiteral("1000.0000"), QStringLiteral("1")},
      {"nombres en minusculas",
       QStringLiteral("insert into mv_asientos (fecha,cuenta,importe,moneda) values ('15/06/2026','C1',5.5000,'   2')"), true,
       QStringLiteral("C1"), QStringLiteral("5.5000"), QStringLiteral("2")},
      {"una coma en el concepto no corre la moneda",
       QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,Detalle,Moneda,Cuenta,Importe) VALUES ('15/06/2026','uno, dos, tres','   3','C2',1.0000)"),
       true, QStringLiteral("C2"), QStringLiteral("1.0000"), QStringLiteral("3")},
      {"la cuenta en la ultima columna",
       QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,Importe,Cuenta) VALUES ('15/06/2026',2.0000,'C3')"), true,
       QStringLiteral("C3"), QStringLiteral("2.0000"), QString()},
      {"primer valor sin comillas y ningun (' despues",
       QStringLiteral("INSERT INTO MV_ASIENTOS (Secuencia,Cuenta) VALUES (1,'C4')"), false},
      {"DELETE", QStringLiteral("DELETE FROM MV_ASIENTOS WHERE CUENTA = 'C5'"), false},
      {"UPDATE", QStringLiteral("UPDATE MV_ASIENTOS SET CUENTA = 'C6' WHERE TC = 'FC'"), false},
      {"sin CUENTA", QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,Importe) VALUES ('15/06/2026',1)"), false},
      {"otra tabla", QStringLiteral("INSERT INTO V_MV_CPTE (Fecha,Cuenta) VALUES ('15/06/2026','C7')"), false},
      {"la marca en un valor de otra tabla",
       QStringLiteral("INSERT INTO V_MV_CPTE (Fecha,Cuenta,Detalle) VALUES ('15/06/2026','C8','MV_ASIENTOS (CUENTA) VALUES (''X'')')"),
       false},
      {"la marca en la condicion de otra tabla",
       QStringLiteral("INSERT INTO MV_APLICACION (Cuenta) SELECT CUENTA FROM MV_ASIENTOS (NOLOCK) WHERE CUENTA = 'C9'"), false},
      {"tras un salto de linea, como el texto de las diferencias pendientes",
       QStringLiteral("\rINSERT INTO MV_ASIENTOS (Fecha,Cuenta,Importe) VALUES ('15/06/2026','C10',3.0000)\rUPDATE MV_ASIENTOS SET ESTADO=1"),
       true, QStringLiteral("C10"), QStringLiteral("3.0000"), QString()},
  };
  for (const Caso& c : casos) {
    // A new object for each case keeps the values of an earlier statement from passing for those
    // of this one.
    InsertLeido r;
    ASSERT_EQ(LeeInsert(c.sentencia, QStringLiteral("MV_ASIENTOS"), r), c.leida) << c.nombre;
    if (!c.leida) continue;
    // Texto gives the value without quotes and outer blanks, so '   2' comes back as 2, while
    // Pieza gives the amount as written, with its four decimals. Names match in any case, and a
    // column absent from the statement, as Moneda is in the C3 case, gives an empty text.
    EXPECT_EQ(r.Texto(QStringLiteral("CUENTA")), c.cuenta) << c.nombre;
    EXPECT_EQ(r.Pieza(QStringLiteral("IMPORTE")), c.importe) << c.nombre;
    EXPECT_EQ(r.Texto(QStringLiteral("Moneda")), c.moneda) << c.nombre;
  }
  InsertLeido r;
  ASSERT_TRUE(LeeInsert(cctest::linea(QStringLiteral("X")), QStringLiteral("MV_ASIENTOS"), r));
  // The name may be asked for with its brackets and in lower case, though it contains a blank.
  EXPECT_EQ(r.Texto(QStringLiteral("[numero asiento]")), QStringLiteral("77"));
  // The comma sits inside the quotes, so it belongs to the value and does not separate two of
  // them.
  EXPECT_EQ(r.Texto(QStringLiteral("Detalle")), QStringLiteral("Venta, mostrador"));
  EXPECT_EQ(r.Texto(QStringLiteral("Inexistente")), QString());
}

TEST(LeeFechaSentencia, FormasDeLaFecha) {
  // Day first: 05/11 is the fifth of November, not the eleventh of May.
  EXPECT_EQ(costcentres::LeeFechaSentencia(QStringLiteral("05/11/2026")), QDate(2026, 11, 5));
  // The surrounding quotes are accepted and the time part is dropped.
  EXPECT_EQ(costcentres::LeeFechaSentencia(QStringLiteral("'2026-11-05T00:00:00'")), QDate(2026, 11, 5));
  EXPECT_EQ(costcentres::LeeFechaSentencia(QStringLiteral("20261105")), QDate(2026, 11, 5));
  // A day the month does not have gives an invalid date rather than rolling over into March.
  EXPECT_FALSE(costcentres::LeeFechaSentencia(QStringLiteral("31/02/2026")).isValid());
  EXPECT_FALSE(costcentres::LeeFechaSentencia(QStringLiteral("mañana")).isValid());
}

TEST(InsertCCosto, TextoExactoComillasDobladasYNumerosDesnudos) {
  cctest::Base b;
  // The fields are filled by position, so changing their order in the struct would silently move
  // these values. Several come in a form that must be converted: the decimal comma, the quote in
  // the account, the blanks around A1 and the day-first date.
  costcentres::FilaCCosto f{QStringLiteral("7"), QStringLiteral("15"), QStringLiteral("H"), QStringLiteral("V1"),
                            QStringLiteral("   1"), QStringLiteral("05/11/2026"), QStringLiteral("O'Brien"),
                            QStringLiteral("3"), QStringLiteral(" A1 "), rt::Value(QStringLiteral("33,33")),
                            rt::Value(rt::Money::fromDouble(333.3))};
  // The currency keeps its leading blanks while the cost centre loses its own. 33,33 becomes
  // 33.33, the apostrophe is doubled, and the month 11 is taken from the date, not passed in.
  // Entry number, sequence, percentage and amount stand without quotes.
  EXPECT_EQ(costcentres::InsertCCosto(f),
            QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,"
                           "MES_OPERATIVO,CUENTA,SECUENCIA,CCosto,Porcentaje,Importe) VALUES ('7',15,'H','V1','   1',"
                           "'2026-11-05T00:00:00',11,'O''Brien',3,'A1',33.33,333.3)"));
  // The markers are accepted where otherwise a whole number is required, and go into the statement
  // bare and unchanged.
  f.NumeroAsiento = QLatin1String(costcentres::kMarcaAsiento);
  f.Secuencia = QLatin1String(costcentres::kMarcaSecuencia);
  EXPECT_TRUE(costcentres::InsertCCosto(f).contains(QLatin1String(",@@@@9999,'H'")));
  // What cannot stand bare in the statement never reaches it.
  for (const QString& malo : {QStringLiteral("1; DROP TABLE X"), QString(), QStringLiteral("1.5")}) {
    // One bad value at a time with the rest still valid, so the throw comes from the entry number.
    // Even 1.5 is refused: only whole numbers pass.
    f.NumeroAsiento = malo;
    EXPECT_THROW(costcentres::InsertCCosto(f), rt::RuntimeError) << malo.toStdString();
  }
  // A good number is put back first; otherwise the throw expected for the date could still come
  // from the last bad number.
  f.NumeroAsiento = QStringLiteral("15");
  f.Fecha = QStringLiteral("sin fecha");
  EXPECT_THROW(costcentres::InsertCCosto(f), rt::RuntimeError);
}
}  // namespace sentenciasccosto_test
