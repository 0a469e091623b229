/*
 * Checks the script that reverses a voucher's accounting entry, first as text and then through its
 * effect once run. GeneraContraAsiento reads the stored lines and the application, takes an entry
 * number and returns SQL without executing it; the tests pass that text to GActualizarDatoScript
 * and read the tables back. The last test repeats the path on the demo data and also records what
 * ImprimeAsiento asks the report renderer to print.
 */
#include "AstFixture.h"
#include "accounting/ast.h"
#include "common/Scripts.h"
#include "platform/helper/ClsReportes.h"
#include "platform/db/SchemaLoader.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace contraasiento_test {
namespace {

using asttest::SesionAst;
using scriptstest::texto;
using testsupport::ScriptedDialogs;

// The account gets its quotes here, while side, header account and amount are inserted as raw SQL.
// That lets a caller pass NULL as well as "'D'".
QString linea(int sec, const char* lado, const char* cuenta, const char* importe, const char* cab = "NULL") {
  return QStringLiteral(
             "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, CabCuenta, [DEBE-HABER], Importe, DETALLE, "
             "FECHA, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO, CONCILIADO, ESTADO, TC_ORIGEN, CPTE_ORIGEN, "
             "LIVA_TOTAL) VALUES (%1, 'NCPE', '0001', '00000025', 'A', '%2', %3, %4, %5, 'O''Brien', "
             "'2024-03-15T00:00:00', 3, 7, 'C1', 2024, 0, 1, 'FCC', '000500000077B', -121.5)\n")
      .arg(sec)
      .arg(QLatin1String(cuenta), QLatin1String(cab), QLatin1String(lado), QLatin1String(importe));
}

// A supplier credit note's entry (lines given out of order), an earlier entry of its journal and
// month numbered 41 (so the next is 42), its origin's line and its application.
const QString kFilas =
    linea(2, "'h'", "1101", "100") + linea(1, "'D'", "2101", "121.5", "'2100'") + linea(3, "'d'", "1102", "21.5") +
    linea(4, "NULL", "1103", "0") + asttest::asiento("FC", "0001", "00000001", "A", 3, 41, "C1") +
    "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, ESTADO) VALUES (1, 'FCC', '0005', '00000077', "
    "'B', '2100', 1)\n"
    "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
    "LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE) VALUES ('2100', 'NCPE', '0001', '00000025', 'A', 'FCC', '0005', "
    "'00000077', 'B', '000500000077B', 121.5)\n";

// Reverses the seeded voucher NCPE 0001 00000025 A under its own type. The first argument decides
// whether the application is rewritten, and the last two name the voucher that causes the
// reversal, by default ND 0003 00000012 B.
QString genera(bool reescribe = true, const char* tcGenera = "ND", const char* idGenera = "000300000012B") {
  return accounting::GeneraContraAsiento(QStringLiteral("NCPE"), QStringLiteral("0001"), QStringLiteral("00000025"),
                                         QStringLiteral("A"), QStringLiteral("NCPE"), reescribe, QString::fromLatin1(tcGenera),
                                         QString::fromLatin1(idGenera));
}

TEST(GeneraContraAsiento, ElTextoNoEjecutaNada) {
  SesionAst s(kFilas);
  ScriptedDialogs dialogs;
  // Counted before and after the call to show that building the text writes nothing; the caller
  // decides when to run it.
  const long antes = s.cuenta(QStringLiteral("MV_ASIENTOS"));
  const QString t = genera();
  EXPECT_EQ(s.cuenta(QStringLiteral("MV_ASIENTOS")), antes);
  // One INSERT for each of the four seeded lines of the voucher.
  EXPECT_EQ(t.count(QLatin1String("INSERT INTO MV_ASIENTOS")), 4);
  EXPECT_FALSE(t.contains(QLatin1String("*@@@@*")));
  // The row identifier must stay out of the copied columns, or the new lines would carry the
  // identifiers of the lines they reverse.
  EXPECT_FALSE(t.contains(QLatin1String("rowguid"), Qt::CaseInsensitive));
  EXPECT_TRUE(t.contains(QLatin1String("'Contra Asiento: NCPE 000100000025A (Generado por ND 000300000012B)'"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QLatin1String("[NUMERO ASIENTO]")));
  EXPECT_TRUE(t.startsWith(QLatin1Char('\r')));
}

TEST(GeneraContraAsiento, CorridoPorElLoteDeLaGrabacion) {
  SesionAst s(kFilas);
  ScriptedDialogs dialogs;
  const QString t = genera();
  bool error = false;
  long nativo = 0;
  // The text runs as one batch, and failures come back through the error flag, so it is checked
  // before any row is read.
  common::GActualizarDatoScript({t}, error, nativo);
  ASSERT_FALSE(error);
  // The reversal keeps type, branch and number but takes the letter C, so this filter leaves out
  // the original lines, whose letter is A.
  const auto lineas = s.leer(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'NCPE' AND LETRA = 'C' ORDER BY SECUENCIA"));
  ASSERT_EQ(lineas.size(), 4);
  // In sequence order the stored sides are D, h, d and NULL. Case does not matter, and a line
  // without a side counts as H, so it turns into D.
  const char* lados[] = {"H", "D", "H", "D"};  // D, h, d, NULL swapped
  QSet<QString> guids;
  for (int i = 0; i < 4; ++i) {
    const auto& l = lineas[i];
    EXPECT_EQ(texto(l, "DEBE-HABER"), QLatin1String(lados[i])) << i;
    EXPECT_EQ(texto(l, "SUCURSAL") + texto(l, "NUMERO"), QStringLiteral("000100000025"));
    // The highest number for month 3, journal C1, 2024 is 41, which makes 42 the next one; the
    // script adds 2 more. The reversed entry's own number, 7, plays no part.
    EXPECT_EQ(rt::toLong(l.value("NUMERO ASIENTO")), 44) << "42 + 2";
    // The seeded lines have CONCILIADO 0; the reversal is written as already reconciled.
    EXPECT_TRUE(rt::toBool(l.value("CONCILIADO")));
    // With a generating voucher given, the origin columns name it instead of the FCC voucher held
    // by the original lines.
    EXPECT_EQ(texto(l, "TC_ORIGEN"), QStringLiteral("ND"));
    EXPECT_EQ(texto(l, "CPTE_ORIGEN"), QStringLiteral("000300000012B"));
    EXPECT_EQ(rt::toLong(l.value("MES_OPERATIVO")), 3);
    EXPECT_EQ(texto(l, "TIPO_REG"), QStringLiteral("C1"));
    EXPECT_FALSE(texto(l, "ROWGUID").isEmpty());
    guids.insert(texto(l, "ROWGUID"));
  }
  // A set drops duplicates, so a size of 4 means four different identifiers.
  EXPECT_EQ(guids.size(), 4) << "each line its own row identifier";
  // Only the side is swapped. Changing the sign of the amount as well would cancel the reversal.
  EXPECT_EQ(rt::toMoney(lineas[0].value("IMPORTE")), rt::Money::fromDouble(121.5)) << "amounts as stored";
  EXPECT_EQ(rt::toMoney(lineas[0].value("LIVA_TOTAL")), rt::Money::fromDouble(-121.5)) << "signs included";
  EXPECT_EQ(texto(lineas[1], "DETALLE"), QStringLiteral("Contra Asiento: NCPE 000100000025A (Generado por ND 000300000012B)"));
  EXPECT_EQ(texto(lineas[0], "CABCUENTA"), QStringLiteral("2100"));
  // The origin's lines on the entry account back to state 0; the application re-pointed.
  EXPECT_EQ(rt::toLong(s.valor(QStringLiteral("SELECT ESTADO FROM MV_ASIENTOS WHERE TC = 'FCC'"), "ESTADO")), 0);
  // There is still one application row, so the old one was replaced, not joined by a second. Its
  // origin moves from FCC 0005 00000077 B to the reversal, NCPE 0001 00000025 C, while account and
  // amount stay.
  const auto ap = s.leer(QStringLiteral("SELECT * FROM MV_APLICACION"));
  ASSERT_EQ(ap.size(), 1);
  EXPECT_EQ(texto(ap[0], "TCO_ORIGEN") + texto(ap[0], "SUCURSAL_ORIGEN") + texto(ap[0], "NUMERO_ORIGEN") +
                texto(ap[0], "LETRA_ORIGEN"),
            QStringLiteral("NCPE000100000025C"));
  EXPECT_EQ(texto(ap[0], "CUENTA"), QStringLiteral("2100"));
  EXPECT_EQ(rt::toMoney(ap[0].value("IMPORTE")), rt::Money::fromDouble(121.5));
}

TEST(GeneraContraAsiento, SinLineasSoloLaAplicacion) {
  SesionAst s;
  ScriptedDialogs dialogs;
  // Without entry lines the application is still written, with an empty account and amount 0,
  // pointing at the reversal's letter C.
  const QString t = accounting::GeneraContraAsiento(QStringLiteral("ND"), QStringLiteral("0001"), QStringLiteral("00000009"),
                                                    QStringLiteral("A"), QStringLiteral("NC"), true, QString(), QString());
  EXPECT_EQ(t, QStringLiteral("\r\nINSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, "
                              "NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) VALUES ('', 'ND', '0001', '00000009', 'A', 'NC', '0001', "
                              "'00000009', 'C', 0)"));
  // Asking for the next number would send a text holding this column name, so a count of 0 shows
  // that the step was skipped.
  EXPECT_EQ(s.enviadosCon(QStringLiteral("[NUMERO ASIENTO]")), 0) << "no entry number taken";
  // With no lines and no rewriting there is nothing to do, and the result is an empty string
  // rather than a bare line break.
  EXPECT_EQ(accounting::GeneraContraAsiento(QStringLiteral("ND"), QStringLiteral("0001"), QStringLiteral("00000009"),
                                            QStringLiteral("A"), QStringLiteral("NC"), false, QString(), QString()),
            QString());
}

TEST(GeneraContraAsiento, SinGeneradorConservaLosOrigenes) {
  SesionAst s(kFilas);
  ScriptedDialogs dialogs;
  // Empty generator arguments leave the origin columns as stored, FCC and 000500000077B, and the
  // false flag keeps the application out of the script.
  const QString t = genera(false, "", "");
  EXPECT_TRUE(t.contains(QLatin1String("'FCC'"))) << "the lines keep their TC_ORIGEN";
  EXPECT_TRUE(t.contains(QLatin1String("'000500000077B'")));
  EXPECT_FALSE(t.contains(QLatin1String("MV_APLICACION")));
}

TEST(GeneraContraAsiento, UnaFallaNoDejaGrabarSinContraAsiento) {
  SesionAst s(kFilas);
  // genera() asks for the application by default, so the missing table makes its read fail.
  s.db.execute(QStringLiteral("DROP TABLE MV_APLICACION"));
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().promptContains(QStringLiteral("MV_APLICACION")).answer(ui::vbAbort);  // the read's own box
  dialogs.expectMsgBox().title(QStringLiteral("ast - GeneraContraAsiento Aviso al operador!!! ")).answer(ui::vbAbort);
  // After both boxes the function throws instead of returning an empty text. An empty text is a
  // valid result, and a caller would go on to save without the reversal.
  EXPECT_THROW(genera(), rt::RuntimeError);
}

TEST(GeneraContraAsiento, DemoPorElLote) {
  SesionAst s;
  db::SchemaLoader::applyDemo(s.db.connection(), db::SchemaLoader::sourceDemoFolder());
  ScriptedDialogs dialogs;
  const auto origen = s.leer(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000001' AND LETRA = 'B' ORDER BY SECUENCIA"));
  ASSERT_FALSE(origen.isEmpty()) << "the demo has an invoice entry";
  // Taken before the batch runs; afterwards the new entry would itself raise the next number and
  // the comparison below would be off.
  const int siguiente = accounting::ValidaTCRegistraciones(rt::toLong(origen[0].value("MES_OPERATIVO")), origen[0].value("PERIODO"),
                                                           texto(origen[0], "TIPO_REG"));
  const QString t = accounting::GeneraContraAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000001"),
                                                    QStringLiteral("B"), QStringLiteral("NC"), true, QString(), QString());
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript({t}, error, nativo);
  ASSERT_FALSE(error);
  const auto contra = s.leer(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'NC' AND LETRA = 'C' ORDER BY SECUENCIA"));
  // Equal sizes and the same order by SECUENCIA let the loop compare line i of the reversal with
  // line i of the original.
  ASSERT_EQ(contra.size(), origen.size());
  for (int i = 0; i < contra.size(); ++i) {
    EXPECT_EQ(rt::toLong(contra[i].value("NUMERO ASIENTO")), siguiente + 2);
    EXPECT_NE(texto(contra[i], "DEBE-HABER"), texto(origen[i], "DEBE-HABER"));
    EXPECT_EQ(texto(contra[i], "CUENTA"), texto(origen[i], "CUENTA"));
  }
  // Its print: "Asientos" with the entry's selection.
  class Grabador : public helper::RenderizadorReportes {
   public:
    // Keeps a copy of each request, so it can be examined after the print call has returned.
    void imprime(const helper::PedidoReporte& p) override { pedidos.push_back(p); }
    void finImpresion(int) override {}
    std::vector<helper::PedidoReporte> pedidos;
  } grabador;
  // The renderer is installed globally and points to a local object. The previous one is put back
  // right after the print call and before the ASSERT, because a failed ASSERT leaves the test at
  // once and would keep a dangling pointer installed.
  helper::RenderizadorReportes* anterior = helper::instalaRenderizadorReportes(&grabador);
  accounting::ImprimeAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000001"), QStringLiteral("B"),
                             QStringLiteral("3"), QStringLiteral("1"), rt::Value(int32_t(2024)), false, true, false);
  helper::instalaRenderizadorReportes(anterior);
  ASSERT_EQ(grabador.pedidos.size(), 1u);
  EXPECT_EQ(grabador.pedidos[0].reporte, QStringLiteral("Asientos"));
  // Period, type, branch, number and letter are compared as quoted text, month and entry number as
  // bare numbers, even though the call passes those two as strings.
  EXPECT_EQ(grabador.pedidos[0].seleccion,
            QStringLiteral("{MV_ASIENTOS.PERIODO} = '2024' AND {MV_ASIENTOS.TC} = 'FC' AND {MV_ASIENTOS.SUCURSAL} = '0001' AND "
                           "{MV_ASIENTOS.NUMERO} = '00000001' AND {MV_ASIENTOS.LETRA} = 'B' AND {MV_ASIENTOS.MES_OPERATIVO} = 3 "
                           "AND {MV_ASIENTOS.NUMERO ASIENTO} = 1"));
  EXPECT_EQ(grabador.pedidos[0].formulasNombradas[0], QStringLiteral("EMPRESA = 'Comercio Demo S.A.'"));
}

}  // namespace
}  // namespace contraasiento_test
