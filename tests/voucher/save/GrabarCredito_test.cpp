// The credit-limit filter at the start of a save.
#include "GrabacionFixture.h"

#include "data/CargaParametros.h"
#include "data/Session.h"

#include <gtest/gtest.h>

namespace grabarcredito_test {
using grabaciontest::Form;

namespace {

const QString kPregunta = QStringLiteral("-Desdea continuar...?");
const QString kRechazo = QStringLiteral("No puede Grabar el comprobante con el Credito Excedido!");

// An invoice of C0003 over its limit, on a condition of `dias` days (none: no condition row).
struct Credito : Form {
  // A negative dias skips the insert, leaving the form pointing at a condition that has no row; 0
  // stands for cash and 30 for credit in the tests below. The row is keyed '   2' while the box
  // holds "2", so the lookup has to cope with the padding.
  explicit Credito(int dias = 0, const char* tc = "FC") {
    if (dias >= 0)
      ejecuta(QStringLiteral("INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('   2', 'Cond', %1)")
                  .arg(dias));
    tipo(tc);
    caja("CUENTA").setText(QStringLiteral("C0003"));
    caja("IdCond_Cpra_Vta").setText(QStringLiteral("2"));
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000042"));
    caja("LETRA").setText(QStringLiteral("B"));
    cabecera.excedido = true;
    data::Session::current().PideClaveCredito = false;
    // The apostrophe is deliberate: it would end a SQL literal early if the name were inserted
    // without escaping.
    data::Session::current().UsuarioLogeado = QStringLiteral("O'Brien");
    // Starts as true so that a test can tell whether the filter clears the old result before
    // asking again.
    form.estado.LimiteExcedido = true;
  }
  // The filter hands its statement back through sql and does not run it. A test that wants the row
  // must execute the text itself.
  bool filtra() { return grabacion().FiltroCreditoExcedido(sql); }
  QString sql;
};

}  // namespace

// The error flag is raised beforehand to show that the filter resets it even for types it does not
// examine. An empty registro proves that the credit check was never called.
TEST(FiltroCreditoExcedido, OtrosTiposPasanSinExaminar) {
  for (const char* tc : {"NC", "ND", "TK", "NP"}) {
    Credito f(0, tc);
    f.form.estado.mDatosConError = true;
    EXPECT_TRUE(f.filtra()) << tc;
    EXPECT_TRUE(f.sql.isEmpty()) << tc;
    EXPECT_TRUE(f.registro.isEmpty()) << tc;
    EXPECT_FALSE(f.form.estado.mDatosConError) << tc;
  }
}

TEST(FiltroCreditoExcedido, DentroDelLimitePasa) {
  Credito f;
  f.cabecera.excedido = false;
  EXPECT_TRUE(f.filtra());
  EXPECT_TRUE(f.sql.isEmpty());
  // The remembered result is cleared before the check, so that it looks again.
  EXPECT_EQ(f.registro, QStringList{QStringLiteral("CreditoExcedido C0003")});
  // Holds the remembered result as it stood when the check was called, so false here means that
  // the initial true had already been cleared.
  EXPECT_FALSE(f.cabecera.latchAlPreguntar);
}

TEST(FiltroCreditoExcedido, ContadoPreguntaYAutorizaConUnaFila) {
  Credito f;
  f.dialogs.expectMsgBox()
      .promptContains(QStringLiteral("Credito Excedido!!!!\r\n\r\nEl sistema le permitira continuar"))
      .promptContains(kPregunta)
      .style(ui::vbYesNo | ui::vbQuestion)
      .title(QStringLiteral("Aviso al Operador!"))
      .answer(ui::vbYes);
  EXPECT_TRUE(f.filtra());
  EXPECT_FALSE(f.form.estado.mDatosConError);
  ASSERT_TRUE(f.sql.startsWith(QStringLiteral(" INSERT INTO MA_CLAVEPIN (FECHASOLICITUD,HORASOLICITUD,TC,IDCOMPROBANTE,MOTIVO,"
                                               "Mensaje_1,Autorizado,Mensaje_2,usuario)  VALUES('")));
  // The statement is valid SQL even with an apostrophe in the operator's name.
  f.ejecuta(f.sql);
  // Reads without a WHERE clause, which works because this test has inserted a single row.
  const auto valor = [&](const char* c) {
    return rt::toText(f.db.firstValue(QStringLiteral("SELECT * FROM MA_CLAVEPIN"), QLatin1String(c)));
  };
  EXPECT_EQ(valor("TC"), QStringLiteral("FC"));
  // Branch, number and letter joined without separators: 0001, 00000042 and B give 000100000042B.
  EXPECT_EQ(valor("IDCOMPROBANTE"), QStringLiteral("000100000042B"));
  EXPECT_EQ(valor("MOTIVO"), QStringLiteral("02"));
  EXPECT_EQ(valor("Mensaje_1"), QStringLiteral("Credito Excedido"));
  EXPECT_EQ(valor("Autorizado"), QStringLiteral("1"));
  EXPECT_EQ(valor("Mensaje_2"), QChar(0xA0) + QStringLiteral("La configuracion del sistema lo autoriza automaticamente"));
  EXPECT_EQ(valor("usuario"), QStringLiteral("O'Brien"));
  // Date and time come from the clock, so only their shape is checked: two digits per part, with
  // slashes or a colon between them.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d$")).match(valor("FECHASOLICITUD")).hasMatch());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(valor("HORASOLICITUD")).hasMatch());
}

TEST(FiltroCreditoExcedido, ContadoNoRechaza) {
  Credito f;
  f.dialogs.expectMsgBox().promptContains(kPregunta).answer(ui::vbNo);
  EXPECT_FALSE(f.filtra());
  EXPECT_TRUE(f.form.estado.mDatosConError);
  EXPECT_TRUE(f.sql.isEmpty());
}

// With no condition row the operator still gets the question, as with 0 days, and not the flat
// rejection that a 30-day condition gives.
TEST(FiltroCreditoExcedido, UnaCondicionDesconocidaCuentaComoContado) {
  Credito f(-1);
  f.dialogs.expectMsgBox().promptContains(kPregunta).answer(ui::vbNo);
  EXPECT_FALSE(f.filtra());
}

// With 30 days the two switches decide. PideClaveCredito lets the save pass without any dialog,
// whatever the other switch says. With it off, LimiteCreditoSoloAviso turns the rejection into a
// question. The text in pregunta is never compared; only null or not null counts.
TEST(FiltroCreditoExcedido, CondicionesDeCredito) {
  struct Caso {
    bool pideClave;
    bool soloAviso;
    const char* pregunta;  // nullptr: no question
    bool rechazo;
    bool resultado;
  } casos[] = {
      {false, false, nullptr, true, false},
      {false, true, "si", false, true},
      {true, false, nullptr, false, true},
      {true, true, nullptr, false, true},
  };
  for (const Caso& c : casos) {
    Credito f(30);
    data::Session::current().PideClaveCredito = c.pideClave;
    f.form.estado.LimiteCreditoSoloAviso = c.soloAviso;
    if (c.pregunta) f.dialogs.expectMsgBox().promptContains(kPregunta).answer(ui::vbYes);
    if (c.rechazo)
      f.dialogs.expectMsgBox().prompt(kRechazo).style(ui::vbInformation).title(QStringLiteral("Aviso al Operador!"));
    EXPECT_EQ(f.filtra(), c.resultado) << c.pideClave << c.soloAviso;
    EXPECT_EQ(f.form.estado.mDatosConError, !c.resultado);
    // Only a confirmed question writes the authorisation.
    EXPECT_EQ(f.sql.isEmpty(), c.pregunta == nullptr);
  }
}

TEST(FiltroCreditoExcedido, PideClaveEnNoCuentaComoApagado) {
  Credito f(30);
  f.setCfg(QStringLiteral("PideClave_LimiteCredito"), QStringLiteral("NO"));
  // Must run after setCfg, because it loads the stored setting into the session, and after the
  // fixture is built, because the constructor writes the same session field.
  data::CargaParametros();
  ASSERT_FALSE(data::Session::current().PideClaveCredito);
  f.dialogs.expectMsgBox().prompt(kRechazo);
  EXPECT_FALSE(f.filtra());
}
}  // namespace grabarcredito_test
