// The task line's cells (code, hours, hour value) and the other-concept line's cells (text with
// a picked account, amount without VAT, amount).
#include "voucher/validation/CeldasFixture.h"

#include "common/ServiciosComunes.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace validatareas_test {
using celdastest::Tareas;
namespace ct = common::ColTarea;
namespace co = common::ColOtroConcepto;

namespace {

const QString kRepetida = QStringLiteral("Tarea/Servicio ya informado en la Linea: ");
const QChar kMarca(0x00FF);

// A picked account arrives as pair, account, pair, name, where a pair is two 0xFF characters. For
// 4110 and Fletes the cell must end up as "4110  Fletes": the closing pair becomes two blanks and
// the opening one disappears.
QString marcado(const char* cuenta, const char* nombre) {
  const QString par(2, kMarca);
  return par + QLatin1String(cuenta) + par + QLatin1String(nombre);
}

}  // namespace

// The cells are filled first, so an empty one afterwards was cleared and not merely never written.
// The check starts at column 1 and says nothing about column 0.
TEST(TareaCodigo, UnCodigoVacioLimpiaLaLineaSinTocarElTotal) {
  Tareas f;
  for (int c = 0; c < ct::kColumnas; ++c) f.form.MSFlexGrid1.setTextMatrix(1, c, QStringLiteral("x"));
  // TOTAL is a sentinel: a recalculation would write an amount over it, so finding it intact shows
  // that no total was worked out.
  f.form.LblTotal->setText(QStringLiteral("TOTAL"));
  EXPECT_TRUE(f.tarea(ct::Codigo, QString()));
  for (int c = 1; c < ct::kColumnas; ++c) EXPECT_TRUE(f.t(c).isEmpty()) << c;
  EXPECT_EQ(str(f.form.LblTotal->text()), "TOTAL");
}

TEST(TareaCodigo, UnCodigoDesconocidoSeRechaza) {
  Tareas f;
  f.form.LblTotal->setText(QStringLiteral("TOTAL"));
  f.dialogs.expectMsgBox().prompt(QStringLiteral("El Código de tarea (99) no es correcto o no esta habilitado para Ventas "));
  EXPECT_FALSE(f.tarea(ct::Codigo, QStringLiteral("99")));
  EXPECT_TRUE(f.t(ct::Descripcion).isEmpty());
  EXPECT_EQ(str(f.form.LblTotal->text()), "TOTAL");
}

// Task 1 carries an estimate of an hour and a half. With no separator configured it is written as
// 01:30, with "." as 1.50, and it goes in when the hours cell is empty: a line that already has
// 2:00 keeps it.
TEST(TareaCodigo, LaTareaLlenaLaLineaYElTotal) {
  struct Caso {
    const char* codigo;
    const char* separador;  // SeparadorHora
    const char* horas;      // column 2 before
    const char* esperadas;  // column 2 after
  };
  const Caso casos[] = {
      {"1", "", "", "01:30"},
      {"1", ".", "", "1.50"},
      {"1", "", "2:00", "2:00"},  // hours already on the line stay
      {"2", "", "", ""},          // a task without an estimate leaves the hours to the operator
  };
  for (const Caso& c : casos) {
    Tareas f;
    // The settings reader the program installs at start, so the time format reads its setting.
    common::InstalaServiciosComunes();
    // An empty separator writes no setting, so those cases run with SeparadorHora as the fixture
    // leaves it.
    if (*c.separador) f.setCfg(QStringLiteral("SeparadorHora"), QLatin1String(c.separador));
    f.form.MSFlexGrid1.setTextMatrix(1, ct::Cantidad, QLatin1String(c.horas));
    f.form.LblTotal->setText(QStringLiteral("TOTAL"));
    EXPECT_TRUE(f.tarea(ct::Codigo, QLatin1String(c.codigo))) << c.codigo;
    EXPECT_EQ(str(f.t(ct::Cantidad)), c.esperadas) << c.codigo << " " << c.separador;
    // Removed on each turn and before the continue below, so the case of task 2 leaves nothing
    // installed either. The checks above are EXPECT because a failing ASSERT would return from the
    // test and skip this.
    common::RetiraServiciosComunes();
    if (QLatin1String(c.codigo) != QLatin1String("1")) continue;
    EXPECT_EQ(str(f.t(ct::Descripcion)), "MANO DE OBRA");
    EXPECT_EQ(str(f.t(ct::AuxObservAdic)), "ADICIONAL");
    EXPECT_EQ(str(f.t(ct::AuxCuentaContable)), "4110");
    EXPECT_EQ(str(f.t(ct::AuxEsExento)), "0");
    EXPECT_FALSE(f.t(ct::Total).isEmpty());
    EXPECT_NE(str(f.form.LblTotal->text()), "TOTAL");
  }
}

// The repeated task is accepted in all four cases; what varies is the warning. An origin that
// starts with OT, in upper or lower case, silences it, while validating the whole voucher does
// not.
TEST(TareaCodigo, UnaTareaRepetidaSoloAvisaYNuncaEnUnaOrdenDeTrabajo) {
  struct Caso {
    const char* origen;  // lblTC
    bool validando;
    bool aviso;
  };
  const Caso casos[] = {{"...", false, true}, {"OT", false, false}, {"ot 0001", false, false}, {"...", true, true}};
  for (const Caso& c : casos) {
    Tareas f;
    f.form.lblTC->setText(QLatin1String(c.origen));
    ui::FlexGrid& g = f.form.MSFlexGrid1;
    g.setRows(5);
    g.setTextMatrix(2, ct::Codigo, QStringLiteral("1"));
    g.setTextMatrix(3, ct::Codigo, QStringLiteral("1"));
    // What the line held: kept while the whole voucher is validated, except a blank additional text.
    g.setTextMatrix(1, ct::Descripcion, QStringLiteral("PROPIA"));
    f.form.estado.mRevalidando = c.validando;
    if (c.aviso) f.dialogs.expectMsgBox().prompt(kRepetida + QStringLiteral("2")).style(ui::vbQuestion + ui::vbOKOnly).title(QStringLiteral("Aviso al Operador"));
    EXPECT_TRUE(f.tarea(ct::Codigo, QStringLiteral("1"))) << c.origen;
    EXPECT_EQ(str(f.t(ct::Descripcion)), c.validando ? "PROPIA" : "MANO DE OBRA") << c.origen;
    EXPECT_EQ(str(f.t(ct::AuxObservAdic)), "ADICIONAL");
    // Task 1 has an estimate, but revalidation does not fill the hours from it, unlike the blank
    // additional text checked above.
    if (c.validando) EXPECT_TRUE(f.t(ct::Cantidad).isEmpty());
  }
}

// The first case meets the conditions and is asked for. "si " must count as SI despite its case
// and trailing blank, and each of the remaining cases changes one condition, which is enough to
// stop the request.
TEST(TareaCodigo, LosDatosAdicionalesSeOfrecenSoloCuandoTodoLoPide) {
  struct Caso {
    const char* codigo;
    const char* ajuste;  // DatosAdicionalesTareasVentas
    bool validando, adicionales;
    bool pide;
  };
  const Caso casos[] = {
      {"3", "SI", false, false, true}, {"3", "si ", false, false, true}, {"3", "NO", false, false, false},
      {"3", "SI", true, false, false}, {"3", "SI", false, true, false},  {"1", "SI", false, false, false},
  };
  for (const Caso& c : casos) {
    Tareas f;
    f.setCfg(QStringLiteral("DatosAdicionalesTareasVentas"), QLatin1String(c.ajuste));
    f.form.estado.mRevalidando = c.validando;
    f.form.estado.SonAdicionales = c.adicionales;
    EXPECT_TRUE(f.tarea(ct::Codigo, QLatin1String(c.codigo)));
    EXPECT_EQ(f.registro.contains(QStringLiteral("DatosAdic ") + QLatin1String(c.codigo)), c.pide)
        << c.codigo << " " << c.ajuste << c.validando << c.adicionales;
  }
}

// Clock and decimal notation are both accepted, down to one minute (0:01). Text that is no number
// is refused with the same message as zero, and a refusal leaves the earlier 9:00 in the cell.
TEST(TareaHoras, LasHorasDebenSerMasQueCero) {
  struct Caso {
    const char* valor;
    bool acepta;
  };
  const Caso casos[] = {{"1:30", true}, {"1.5", true}, {"0:01", true}, {"0", false}, {"0:00", false}, {"abc", false}, {"-1", false}};
  for (const Caso& c : casos) {
    Tareas f;
    ASSERT_TRUE(f.tarea(ct::Codigo, QStringLiteral("1")));
    f.form.MSFlexGrid1.setTextMatrix(1, ct::Cantidad, QStringLiteral("9:00"));
    if (!c.acepta) f.dialogs.expectMsgBox().prompt(QStringLiteral("La cantidad de horas debe ser mayor a cero"));
    EXPECT_EQ(f.tarea(ct::Cantidad, QLatin1String(c.valor)), c.acepta) << c.valor;
    EXPECT_EQ(str(f.t(ct::Cantidad)), c.acepta ? c.valor : "9:00");
  }
}

// 1:30 must count as 1.5 hours and not as 1.30: 1.5 x 121 = 181.5, whereas 1.30 x 121 would give
// 157.3. rfind from position 0 tests for a prefix, so 181,5 and 181,50 both pass.
TEST(TareaHoras, HoraYMediaSonNoventaMinutos) {
  for (const char* valor : {"1:30", "1.5"}) {
    Tareas f;
    ASSERT_TRUE(f.tarea(ct::Codigo, QStringLiteral("1")));
    ASSERT_TRUE(f.tarea(ct::Cantidad, QLatin1String(valor)));
    // 121 an hour for an hour and a half.
    EXPECT_EQ(str(f.t(ct::Total)).rfind("181,5", 0), 0u) << valor << " " << str(f.t(ct::Total));
  }
}

// With letter B the value typed includes VAT, so 121 at 21% gives 121 / 1.21 = 100. With letter A,
// or when the line or the services are exempt, 121 is kept.
TEST(TareaValorHora, ElValorSinIvaSegunLaLetra) {
  struct Caso {
    char letra;
    const char* exento;  // column 5
    bool servicios;      // ChkServiciosExentos
    const char* sinIva;  // column 6
  };
  const Caso casos[] = {
      {'B', "0", false, "100"}, {'A', "0", false, "121"}, {'B', "1", false, "121"},
      {'B', "0", true, "121"},  {'B', "", false, "100"},  // a line without a task yet is not exempt
  };
  for (const Caso& c : casos) {
    Tareas f;
    f.letra(&c.letra);
    // The cells are written directly and not through f.tarea, so the exemption and the rate come
    // from the case and not from a task's record.
    f.form.MSFlexGrid1.setTextMatrix(1, ct::Codigo, QStringLiteral("1"));
    f.form.MSFlexGrid1.setTextMatrix(1, ct::AuxEsExento, QLatin1String(c.exento));
    f.form.MSFlexGrid1.setTextMatrix(1, ct::AuxTasaIVA, QStringLiteral("21"));
    f.form.ChkServiciosExentos->setChecked(c.servicios);
    f.form.LblTotal->setText(QStringLiteral("TOTAL"));
    EXPECT_TRUE(f.tarea(ct::Importe, QStringLiteral("121"))) << c.letra << c.exento << c.servicios;
    EXPECT_EQ(str(f.t(ct::ImporteSinIVA)), c.sinIva) << c.letra << " [" << c.exento << "] " << c.servicios;
    EXPECT_NE(str(f.form.LblTotal->text()), "TOTAL");
  }
}

TEST(ConceptoTexto, UnTextoVacioLimpiaLaLinea) {
  Tareas f;
  for (int c = 0; c < co::kColumnas; ++c) f.form.MSFlexGrid3.setTextMatrix(1, c, QStringLiteral("x"));
  EXPECT_TRUE(f.concepto(co::Detalle, QString()));
  for (int c = 1; c < co::kColumnas; ++c) EXPECT_TRUE(f.o(c).isEmpty()) << c;
}

// The account in column 3 is taken from a marked text, but the withholding lookup also accepts the
// typed word before the first blank. So "2140 a mano" sets -1 and rg without an account, "2140"
// has no blank to end the word, and in " 2140" the word before the blank is empty.
TEST(ConceptoTexto, LaCuentaElegidaYLasRetenciones) {
  struct Caso {
    QString valor;
    const char* detalle;  // column 0 and the editor ("": as typed)
    const char* cuenta;   // column 3
    const char* sinIva;   // column 6
    const char* medio;    // column 4
  };
  const Caso casos[] = {
      {marcado("4110", "Fletes"), "4110  Fletes", "4110", "", ""},
      {marcado("2140", "Retenciones"), "2140  Retenciones", "2140", "-1", "rg"},
      {QStringLiteral("2140 a mano"), "", "", "-1", "rg"},  // a typed first word is still looked up
      {QStringLiteral("2140"), "", "", "", ""},             // no blank: no lookup
      {QStringLiteral(" 2140"), "", "", "", ""},
      // No closing pair: the marks blanked, no account taken, nothing fails.
      {QString(2, kMarca) + QStringLiteral("4110 Fletes"), "4110 Fletes", "", "", ""},
      {QString(2, kMarca), "", "", "", ""},
  };
  for (const Caso& c : casos) {
    Tareas f;
    EXPECT_TRUE(f.concepto(co::Detalle, c.valor)) << str(c.valor);
    if (*c.detalle) {
      EXPECT_EQ(str(f.o(co::Detalle)), c.detalle);
      EXPECT_EQ(str(f.form.txtEdit3->text()), c.detalle);
    }
    EXPECT_EQ(str(f.o(co::Cuenta)), c.cuenta) << str(c.valor);
    EXPECT_EQ(str(f.o(co::SinIva)), c.sinIva) << str(c.valor);
    EXPECT_EQ(str(f.o(co::IdTipoBono)), c.medio) << str(c.valor);
  }
}

// Choosing 4110 after 2140 replaces the account but not the mark in column 6, so the mark cannot
// be read as a property of the account now on the line.
TEST(ConceptoTexto, LaMarcaDeRetencionQuedaAlCambiarLaCuenta) {
  Tareas f;
  ASSERT_TRUE(f.concepto(co::Detalle, marcado("2140", "Retenciones")));
  ASSERT_TRUE(f.concepto(co::Detalle, marcado("4110", "Fletes")));
  EXPECT_EQ(str(f.o(co::Cuenta)), "4110");
  EXPECT_EQ(str(f.o(co::SinIva)), "-1");
}

// Either amount yields the other at 21%. Letter B takes the VAT out of the amount typed (121 to
// 100); letter A adds it (121 to 146,41, or 100 to 121) unless column 6 holds -1, when both stay
// at 100. A zero amount is accepted but does not fill the empty text with "...".
TEST(ConceptoImportes, ElImporteSegunLaLetraYElDetalle) {
  struct Caso {
    char letra;
    int columna;       // the cell typed
    const char* valor;
    const char* marca;  // column 6 before
    const char* sinIva, *conIva;
    bool detalle;       // "..." written
  };
  const Caso casos[] = {
      {'B', co::Importe, "121", "", "100", "121", true},
      {'A', co::Importe, "121", "", "121", "146,41", true},
      {'A', co::ImporteSIva, "100", "-1", "100", "100", true},
      {'A', co::ImporteSIva, "100", "", "100", "121", true},
      {'A', co::ImporteSIva, "0", "", "0", "0", false},
      {'B', co::Importe, "0", "", "0", "0", false},
  };
  for (const Caso& c : casos) {
    Tareas f;
    f.letra(&c.letra);
    f.form.MSFlexGrid3.setTextMatrix(1, co::SinIva, QLatin1String(c.marca));
    EXPECT_TRUE(f.concepto(c.columna, QLatin1String(c.valor)));
    // Drops ",00" so that 100 and 100,00 compare equal; 146,41 passes unchanged.
    const auto numero = [](const QString& s) { return QString(s).remove(QStringLiteral(",00")); };
    EXPECT_EQ(str(numero(f.o(co::ImporteSIva))), c.sinIva) << c.letra << c.columna << c.valor;
    EXPECT_EQ(str(numero(f.o(co::Importe))), c.conIva) << c.letra << c.columna << c.valor;
    EXPECT_EQ(str(f.o(co::Detalle)), c.detalle ? "..." : "") << c.letra << c.columna << c.valor;
  }
}

// During revalidation the amount is accepted without being worked out: neither the two amounts nor
// the "..." text are written.
TEST(ConceptoImportes, AlValidarElComprobanteElImporteNoCambiaNada) {
  Tareas f;
  f.form.estado.mRevalidando = true;
  EXPECT_TRUE(f.concepto(co::Importe, QStringLiteral("121")));
  for (int c = 0; c < co::kColumnas; ++c) EXPECT_TRUE(f.o(c).isEmpty()) << c;
}
}  // namespace validatareas_test
