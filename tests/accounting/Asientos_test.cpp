/*
 * Checks the numbering of accounting entries, the journal and equivalent type looked up for a
 * voucher type, and the search for a voucher's existing entry. Each test seeds a fresh SesionAst
 * with INSERT text, puts a ScriptedDialogs in place for message boxes and calls the accounting
 * functions, which read through the session's main connection. The seeded rows are built to differ
 * in one key at a time, so a dropped filter shows up as a different number.
 */
#include "AstFixture.h"
#include "accounting/ast.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace asientos_test {
namespace {

using asttest::asiento;
using asttest::config;
using asttest::SesionAst;
using testsupport::ScriptedDialogs;

// The defaults match those of asiento(), V1 and 2024, so a row lands in the same series as the
// entry lines unless the caller overrides them.
QString ccosto(int mes, int numero, const QString& tipoReg = QStringLiteral("V1"), int periodo = 2024) {
  return QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO) VALUES (%1, %2, '%3', %4)\n")
      .arg(mes)
      .arg(numero)
      .arg(tipoReg)
      .arg(periodo);
}

TEST(ValidaTCRegistraciones, SiguienteNumeroPorMesDiarioYPeriodo) {
  // Only 56 and 57 belong to month 3, V1, 2024. The other rows each change one key and carry a
  // higher number: without the month filter the next number would be 91, without the journal 100,
  // and without the period 99, instead of 58.
  const QString lineas = asiento("FC", "0001", "00000001", "A", 3, 56) + asiento("FC", "0001", "00000002", "A", 3, 57) +
                         asiento("FC", "0001", "00000003", "A", 4, 90) + asiento("FC", "0001", "00000004", "A", 3, 99, "V2") +
                         asiento("FC", "0001", "00000005", "A", 3, 98, "V1", 2023);
  // Cost centre rows matter only when they already hold the candidate number. With 58 and 60 taken
  // there, the answer is 60 + 1 = 61, and the V2 row with 70 is ignored. With 59 and 60 but no 58,
  // the candidate 58 stands.
  struct Caso {
    const char* nombre;
    QString filas;
    const char* diario;
    int esperado;
  } casos[] = {
      {"no lines", QString(), "V1", 1},
      {"lines up to 57", lineas, "V1", 58},
      {"trailing blanks", lineas, "V1  ", 58},
      {"cost centre holds 58 up to 60", lineas + ccosto(3, 58) + ccosto(3, 60) + ccosto(3, 70, "V2"), "V1", 61},
      {"cost centre without 58", lineas + ccosto(3, 59) + ccosto(3, 60), "V1", 58},
  };
  for (const Caso& c : casos) {
    SesionAst s(c.filas);
    ScriptedDialogs dialogs;
    EXPECT_EQ(accounting::ValidaTCRegistraciones(3, rt::Value(int32_t(2024)), QString::fromLatin1(c.diario)), c.esperado)
        << c.nombre;
    // The period arrives as a variant, so number and text must select the same rows.
    EXPECT_EQ(accounting::ValidaTCRegistraciones(3, rt::Value("2024"), QString::fromLatin1(c.diario)), c.esperado)
        << c.nombre << " (period as text)";
  }
}

TEST(ValidaTCRegistraciones, DiarioEnBlancoCuentaJuntoConRS) {
  const QString rs = QString(QChar(0xFF)) + QStringLiteral("RS");
  // The empty journal, the blank one and the one with character 0xFF before RS form one series:
  // 10, 12 and 15 give 16. Plain RS is a separate series, where 40 gives 41.
  SesionAst s(asiento("FC", "0001", "00000001", "A", 3, 10, QString()) + asiento("FC", "0001", "00000002", "A", 3, 12, QStringLiteral("  ")) +
              asiento("FC", "0001", "00000003", "A", 3, 15, rs) + asiento("FC", "0001", "00000004", "A", 3, 40, QStringLiteral("RS")));
  ScriptedDialogs dialogs;
  EXPECT_EQ(accounting::ValidaTCRegistraciones(3, rt::Value(int32_t(2024))), 16);
  EXPECT_EQ(accounting::ValidaTCRegistraciones(3, rt::Value(int32_t(2024)), QStringLiteral("   ")), 16);
  EXPECT_EQ(accounting::ValidaTCRegistraciones(3, rt::Value(int32_t(2024)), QStringLiteral("RS")), 41);
}

TEST(ValidaTCRegistraciones, UnaFallaVaAlProtocolo) {
  SesionAst s;
  // With both the view and the table gone the read must fail inside the function.
  s.db.execute(QStringLiteral("DROP VIEW SS_MV_ASIENTOS"));
  s.db.execute(QStringLiteral("DROP TABLE MV_ASIENTOS"));
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().promptContains(QStringLiteral("MV_ASIENTOS")).answer(ui::vbAbort);  // AbrirRecordset's own box
  // The boxes are expected in this order, first the read's and then the function's. After both
  // aborts the result is 0, which differs from the 1 given for a series without lines.
  dialogs.expectMsgBox().title(QStringLiteral("ast - ValidaTCRegistraciones Aviso al operador!!! ")).answer(ui::vbAbort);
  EXPECT_EQ(accounting::ValidaTCRegistraciones(3, rt::Value(int32_t(2024)), QStringLiteral("V1")), 0);
}

TEST(ObtieneTipoRegCont, DiarioDelTipo) {
  // NC points to journal ZZ, which has no row in MA_SUBDIARIOS, so the mapping alone is not
  // enough.
  SesionAst s(QStringLiteral("INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('V1', 'Ventas')\n"
                             "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'V1')\n"
                             "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NC', 'ZZ')\n"));
  ScriptedDialogs dialogs;
  EXPECT_EQ(accounting::ObtieneTipoRegCont(QStringLiteral(" FC ")), QStringLiteral("V1"));
  // Failure to find a journal gives four blanks, not an empty string, so callers cannot test for
  // it with isEmpty().
  EXPECT_EQ(accounting::ObtieneTipoRegCont(QStringLiteral("NC")), QStringLiteral("    ")) << "journal missing";
  EXPECT_EQ(accounting::ObtieneTipoRegCont(QStringLiteral("TK")), QStringLiteral("    ")) << "type without a row";
  EXPECT_EQ(accounting::ObtieneTipoRegCont(QStringLiteral("T'K")), QStringLiteral("    "));
}

TEST(ObtieneTCEquivalente, TablaDeEquivalencias) {
  SesionAst s(config(QStringLiteral("EQU_NCC"), QStringLiteral(" NC ")) + config(QStringLiteral("EQU_FC"), QStringLiteral("FCV")));
  ScriptedDialogs dialogs;
  // The key is EQU_ plus the type: "lncc" loses its first letter, ignores case and finds EQU_NCC,
  // whose value is returned trimmed. CBFP and GF come back as themselves without a setting, while
  // ND without one gives an empty string.
  struct Caso {
    const char* tc;
    const char* esperado;
  } casos[] = {{"lncc", "NC"}, {"NCC", "NC"}, {" FC ", "FCV"}, {"CBFP", "CBFP"}, {" GF ", "GF"}, {"ND", ""}};
  for (const Caso& c : casos)
    EXPECT_EQ(accounting::ObtieneTCEquivalente(QString::fromLatin1(c.tc)), QString::fromLatin1(c.esperado)) << c.tc;
}

TEST(ExisteAsiento, ReferenciaYCuenta) {
  SesionAst s(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, MES_OPERATIVO, "
                             "[NUMERO ASIENTO]) VALUES ('FC', '0001', '00000010', 'A', 1, '1101', 7, 123)\n"));
  ScriptedDialogs dialogs;
  QString ref = QStringLiteral("antes");
  EXPECT_TRUE(accounting::ExisteAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"),
                                        QStringLiteral("A"), ref));
  // Month 7 is padded to two digits and entry 123 to six.
  EXPECT_EQ(ref, QStringLiteral("07 - 000123"));
  ref = QStringLiteral("antes");
  // The voucher exists but has no line on account 2101, so the answer is false and the reference
  // keeps its earlier value.
  EXPECT_FALSE(accounting::ExisteAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"),
                                         QStringLiteral("A"), ref, QStringLiteral("2101"), false));
  EXPECT_EQ(ref, QStringLiteral("antes"));
  EXPECT_TRUE(accounting::ExisteAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"),
                                        QStringLiteral("A"), ref, QStringLiteral("1101"), false));
  // Emptying the record of sent texts makes the check below count only what the OC call sends.
  s.guion->enviados.clear();
  EXPECT_FALSE(accounting::ExisteAsiento(QStringLiteral("oc"), QStringLiteral("0001"), QStringLiteral("00000010"),
                                         QStringLiteral("A"), ref));
  EXPECT_TRUE(s.guion->enviados.isEmpty()) << "OC reads nothing";
}

}  // namespace
}  // namespace asientos_test
