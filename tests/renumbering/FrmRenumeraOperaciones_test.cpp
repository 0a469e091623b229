/*
 * Runs three operations of the renumbering form against a small scripted database: choosing the
 * VAT accounts for a tax condition, storing the last number of a voucher series, and the purchase
 * order option of the main button. The first two are called directly and judged by their output
 * strings or by the row left in the table. The third fills the form's boxes by name, clicks, and
 * reads back the boxes, a label and the stock row. Expected messages are registered before the
 * call that raises them.
 */
#include "common/ScriptsTestSupport.h"
#include "renumbering/FrmRenumera.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace frmrenumeraoperaciones_test {
namespace {

using testsupport::ScriptedDialogs;

TEST(FrmRenumeraOperaciones, LasCuentasDeIvaPorCondicion) {
  // The first account is stored with blanks around it and expected without them, so the lookup has
  // to trim what it reads.
  scriptstest::SesionScripts s(QStringLiteral(
      "INSERT INTO Ta_CuentasIVA (CFI_IVARI, CFI_IVARI1, CFI_IVARI2, CFI_IVARI3, DFI_IVARI, DFI_IVARNI, DFI_IVAREC, DFI_IVACF, "
      "DFI_IVARM) VALUES (' C1 ', 'C1R', 'C2', 'C3', 'D1', 'D2', 'D2R', 'D3', 'D5')\n"));
  ScriptedDialogs dialogs;
  renumbering::FrmRenumera f;
  // Condition 2 is the one that yields a second account on both sides. Condition 4 clears the CF
  // pair but still has a DF account, and 9, which matches nothing, must leave both strings as they
  // came.
  const struct {
    int condicion;
    const char* cf;
    const char* cfRec;
    const char* df;
    const char* dfRec;
  } casos[] = {{1, "C1", "", "D1", ""}, {2, "C1", "C1R", "D2", "D2R"}, {3, "C2", "", "D3", ""},
               {4, "", "", "D3", ""},   {5, "C3", "", "D5", ""},        {9, "x", "y", "x", "y"}};
  for (const auto& c : casos) {
    // The x and y seeds tell a result set to empty from one never touched: condition 4 gives "|"
    // for CF, condition 9 gives "x|y".
    QString iva = QStringLiteral("x"), rec = QStringLiteral("y");
    f.ObtieneCuentaIVACF(int16_t(c.condicion), iva, rec);
    EXPECT_EQ(iva + QLatin1Char('|') + rec, QLatin1String(c.cf) + QLatin1Char('|') + QLatin1String(c.cfRec)) << c.condicion;
    // Seeded again, otherwise the DF check would start from the CF accounts.
    iva = QStringLiteral("x");
    rec = QStringLiteral("y");
    f.ObtieneCuentaIVADF(int16_t(c.condicion), iva, rec);
    EXPECT_EQ(iva + QLatin1Char('|') + rec, QLatin1String(c.df) + QLatin1Char('|') + QLatin1String(c.dfRec)) << c.condicion;
  }
}

TEST(FrmRenumeraOperaciones, ElUltimoNumeroDeLaSerie) {
  scriptstest::SesionScripts s(QStringLiteral(
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, LETRAS, A_SUC_DEFAULT, A_ULTIMO_NRO) VALUES ('FC', 1, 'VENTAS', 'A', 3, "
      "10)\n"));
  ScriptedDialogs dialogs;
  renumbering::FrmRenumera f;
  QString sql;
  // With true the statement is only handed back in sql. The stored 10 read after the next call
  // shows that this 25 never reached the table. The type comes out padded to four characters and
  // the system name trimmed.
  f.GrabaUltimoCpte(QStringLiteral("FC"), QStringLiteral(" VENTAS "), QStringLiteral("0003"), QStringLiteral("25"), QStringLiteral("A"),
                    true, sql);
  EXPECT_EQ(sql, QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 25 WHERE CODIGO = 'FC  ' AND SISTEMA = 'VENTAS'"));
  f.GrabaUltimoCpte(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("0004"), QStringLiteral("30"), QStringLiteral("A"),
                    false, sql);
  EXPECT_EQ(rt::toLong(s.leer(QStringLiteral("SELECT A_ULTIMO_NRO AS N FROM V_TA_CPTE")).first().value("N")), 10)
      << "another point of sale: left alone";
  // Point of sale 3 without its zeros matches the row's 3, so the number moves from 10 to 30.
  f.GrabaUltimoCpte(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("A"), false,
                    sql);
  EXPECT_EQ(rt::toLong(s.leer(QStringLiteral("SELECT A_ULTIMO_NRO AS N FROM V_TA_CPTE")).first().value("N")), 30);
  // No row has the code ZZ, so this last call ends in the message.
  dialogs.expectMsgBox()
      .prompt(QString::fromUtf8("Error en grabación del Comprobante, no se ha encontrado el comprobante configurado"))
      .title(QStringLiteral("ATENCION"));
  f.GrabaUltimoCpte(QStringLiteral("ZZ"), QStringLiteral("VENTAS"), QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("A"), false,
                    sql);
}

TEST(FrmRenumeraOperaciones, LaOpcionDeOrdenesDeCompra) {
  // The stock row names order 15 as its origin, while the order stored is number 115.
  scriptstest::SesionScripts s(QStringLiteral(
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, TC_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('IR', '000100000001X', 'OC', "
      "'000100000015X')\n"
      "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('OC', '000100000115X')\n"));
  ScriptedDialogs dialogs;
  renumbering::FrmRenumera f;
  f.Campo(QStringLiteral("TC"))->setText(QStringLiteral("OC"));
  f.Campo(QStringLiteral("SUC"))->setText(QStringLiteral("1"));
  f.Campo(QStringLiteral("LETRA"))->setText(QStringLiteral("X"));
  f.Campo(QStringLiteral("NROHASTA"))->setText(QStringLiteral("15"));
  f.Campo(QStringLiteral("NRO"))->setText(QStringLiteral("15"));
  f.Campo(QStringLiteral("NRO_D"))->setText(QStringLiteral("115"));
  f.ChkFinalizada->setChecked(true);
  dialogs.expectMsgBox().prompt(QStringLiteral("PROCESO FINALIZADO"));
  // The 115 typed as destination does not survive the click: 00000015 from its fourth digit on is
  // 00015, and 000 in front gives 00000015 again. The stock row therefore keeps its origin.
  f.Command1_Click();
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_STOCK WHERE IDCOMPROBANTE_ORIGEN = '000100000015X'")), 1)
      << "the destination number of the option is 000 + the origin's from its fourth digit";
  EXPECT_EQ(f.lbl01[0]->text(), QStringLiteral("Busca C_mv_cpte: 000100000015X"));
  EXPECT_EQ(f.Campo(QStringLiteral("NRO_D"))->text(), QStringLiteral("00000015"));
}

}  // namespace
}  // namespace frmrenumeraoperaciones_test
