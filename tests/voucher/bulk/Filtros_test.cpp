// The load filters dialog's conditions, the family picker over a statement's rows, and the
// replenishment computation with its seasonal minimum.
#include "voucher/bulk/BulkFixture.h"

#include "voucher/bulk/FrmFiltroReposicion.h"
#include "voucher/bulk/FrmFiltrosCarga.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace filtros_test {
namespace {

using voucher::FrmFiltrosCarga;
using voucher::InsercionMasiva;

// Where is compared whole, including its leading and trailing blank, so a change in spacing or in
// the order of the conditions fails here.
TEST(FiltrosCarga, ArmaWhereConLasListasComoLiterales) {
  struct Caso {
    const char* nombre;
    const char* familias;
    const char* marcas;
    const char* proveedores;
    const char* rubros;
    const char* especial;  // nullptr: not the special mode
    // Its condition contains an OR, so it needs parentheses after another one: AND binds tighter,
    // and without them articles with a null EnComodato would get in from any family. Alone it goes
    // without.
    bool sinComodato;
    // Codes become quoted literals, with an inner quote doubled. Blanks are dropped from families,
    // "A1, B2" giving 'A1','B2', but a brand keeps its leading blank, as in ' M1'.
    const char* where;
    // Accepting also rewrites the families box without blanks; this is compared only when the case
    // gives families.
    const char* familiasMostradas;
  } casos[] = {
      {"familias sin blancos", "A1, B2", "", "", "", nullptr, false, " where idfamilia in ('A1','B2') ", "A1,B2"},
      {"marca con blanco adelante", "", " M1", "", "", nullptr, false, " where ltrim(IdTipo) in (' M1') ", ""},
      {"varias condiciones", "", "M1", "P1,P2", "R1", nullptr, false,
       " where ltrim(IdTipo) in ('M1') and CUENTAPROVEEDOR in ('P1','P2') and ltrim(IdRubro) in ('R1') ", ""},
      {"comilla en un codigo", "", "", "O'BRIEN", "", nullptr, false, " where CUENTAPROVEEDOR in ('O''BRIEN') ", ""},
      {"where dentro de un codigo", "", "", "", "somewhere", nullptr, false, " where ltrim(IdRubro) in ('somewhere') ", ""},
      {"sin comodato solo", "", "", "", "", nullptr, true, " where EnComodato = 0 or EnComodato is null ", ""},
      {"sin comodato tras otra", "F1", "", "", "", nullptr, true,
       " where idfamilia in ('F1') and (EnComodato = 0 or EnComodato is null) ", "F1"},
      {"especial", "", "", "", "", "1,2", false, " where IdFormPedido in ('1','2') ", ""},
      {"especial y marca", "", "M1", "", "", "7", false, " where IdFormPedido in ('7') and ltrim(IdTipo) in ('M1') ", ""},
      {"familias reemplazan al especial", "F1", "M1", "", "", "7", false,
       " where idfamilia in ('F1') and ltrim(IdTipo) in ('M1') ", "F1"},
      {"nada", "", "", "", "", nullptr, false, "", ""},
  };
  for (const Caso& c : casos) {
    FrmFiltrosCarga d;
    d.SinComodato = c.sinComodato;
    // The special list is typed before Form_Load, so these cases also require the load to keep it.
    // The other boxes are filled afterwards.
    if (c.especial) {
      d.FiltroEspecial = true;
      d.EspecialName = QStringLiteral("IdFormPedido");
      d.Especial->setText(QLatin1String(c.especial));
    }
    d.Form_Load();
    d.Familias->setText(QLatin1String(c.familias));
    d.Marcas->setText(QLatin1String(c.marcas));
    d.Proveedores->setText(QLatin1String(c.proveedores));
    d.Rubros->setText(QLatin1String(c.rubros));
    d.cmdAceptar->click();
    EXPECT_EQ(str(d.Where), c.where) << c.nombre;
    EXPECT_FALSE(d.Cancelar) << c.nombre;
    if (*c.familias) EXPECT_EQ(str(d.Familias->text()), c.familiasMostradas) << c.nombre;
  }
}

// Goes through the ways out of the dialog. A caller tells them apart by Cancelar, Where and
// FiltrosFamilias together, since an empty Where alone can mean a proposal, a cancel or no filter.
TEST(FiltrosCarga, ProponerFamiliasYCancelar) {
  FrmFiltrosCarga d;
  d.FiltrosFamilias = true;
  d.Form_Load();
  // isHidden() is used because the dialog is never shown here, and isVisible() would be false for
  // any child of it.
  EXPECT_FALSE(d.cmdFiltrosFlias->isHidden());
  d.cmdFiltrosFlias->click();
  EXPECT_TRUE(d.Where.isEmpty());
  EXPECT_FALSE(d.Cancelar);
  // Still set after the proposal button, whereas "&Aceptar" clears it; that is how the two are
  // told apart.
  EXPECT_TRUE(d.FiltrosFamilias);

  FrmFiltrosCarga a;
  a.FiltrosFamilias = true;
  a.Form_Load();
  a.Familias->setText(QStringLiteral("F1"));
  a.cmdAceptar->click();
  EXPECT_FALSE(a.FiltrosFamilias);  // closed by "&Aceptar"

  FrmFiltrosCarga c;
  c.FiltroEspecial = true;
  c.EspecialName = QStringLiteral("IdFormPedido");
  c.Form_Load();
  // Typed so that the empty Where below shows the cancel discarding a real condition.
  c.Especial->setText(QStringLiteral("3"));
  c.cmdCancelar->click();
  EXPECT_TRUE(c.Cancelar);
  EXPECT_TRUE(c.Where.isEmpty());
  EXPECT_FALSE(c.FiltroEspecial);

  // The close box is a cancel too: no empty condition that would take every article.
  FrmFiltrosCarga x;
  x.FiltrosFamilias = true;
  x.Form_Load();
  x.show();
  x.Marcas->setText(QStringLiteral("M1"));
  x.close();
  EXPECT_TRUE(x.Cancelar);
  EXPECT_FALSE(x.FiltrosFamilias);
}

TEST(FiltrosCarga, F5SinConsultaNoHaceNada) {
  FrmFiltrosCarga d;
  d.FiltroEspecial = true;
  d.Form_Load();
  d.show();
  // Focus and key events need a window on screen, so the test waits for it and then for the focus
  // itself.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.Especial->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return d.Especial->hasFocus(); }, 5000));
  QTest::keyClick(d.Especial, Qt::Key_F5);  // no lookup named by the caller: nothing opens
  EXPECT_TRUE(d.Especial->hasFocus());
  QTest::keyClick(d.Especial, Qt::Key_Return);  // Enter moves on and never accepts
  EXPECT_FALSE(d.Especial->hasFocus());
  EXPECT_TRUE(d.isVisible());
  d.hide();
}

// The result is sold + minimum - stock - pending: 2 + 10 - 5 - 4 = 3. It is not cut at zero, as 0
// + 4 - 6 = -2 shows, and four decimals survive: 1.25 + 3.5 - 0.0001 = 4.7499.
TEST(Reposicion, CantidadAReponer) {
  // Both sides are compared as Money, so the rounding of doubles does not decide the result.
  const auto m = [](double v) { return rt::Money::fromDouble(v); };
  struct Caso {
    double vendido, minimo, stock, pendiente, reponer;
  } casos[] = {
      {2, 10, -3, 4, 8},  // a negative stock counts as none
      {2, 10, 5, 4, 3},
      {0, 10, 10, 0, 0},
      {0, 4, 6, 0, -2},
      {1.25, 3.5, 0.0001, 0, 4.7499},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(InsercionMasiva::CantidadAReponer(m(c.vendido), m(c.minimo), m(c.stock), m(c.pendiente)), m(c.reponer))
        << c.vendido << " " << c.minimo << " " << c.stock << " " << c.pendiente;
}

// Both ends of the window are included. Each is placed in the year passed in, so 01/12 to 31/01
// starts after it ends and never holds, not even on 15/12. An empty or impossible date such as
// 31/02 gives false too.
TEST(Reposicion, MinimoEstacional) {
  struct Caso {
    const char* desde;
    const char* hasta;
    QDate fecha;
    bool vigente;
  } casos[] = {
      {"01/03", "31/03", QDate(2024, 3, 1), true},
      {"01/03", "31/03", QDate(2024, 3, 31), true},
      {"01/03", "31/03", QDate(2024, 4, 1), false},
      {"01/03", "31/03", QDate(2023, 3, 15), false},  // another year than the window's
      {"01/12", "31/01", QDate(2024, 12, 15), false},
      {"01/12", "31/01", QDate(2024, 1, 15), false},
      {"", "31/03", QDate(2024, 3, 15), false},
      {"31/02", "31/03", QDate(2024, 3, 15), false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(InsercionMasiva::MinimoEstacionalVigente(QLatin1String(c.desde), QLatin1String(c.hasta), c.fecha, 2024),
              c.vigente)
        << c.desde << "-" << c.hasta << " " << str(c.fecha.toString(Qt::ISODate));
}

// A table of its own with the awkward family codes, and the dialog pointed at it. The dialog is a
// member here, so it is destroyed before the session in the base.
struct Familias : vouchertest::SesionDemo {
  Familias() {
    db->Execute(QStringLiteral("CREATE TABLE T_FAMILIAS_PRUEBA (N int, IdFamilia varchar(15))"));
    // Rows 3 and 6 repeat row 1, one of them in another case, and must merge with it; the null and
    // the empty code give no entry. LA0101X is listed as LA0101, with no name.
    const char* filas[] = {"1, 'QU01'", "2, 'FI02'", "3, 'qu01'", "4, NULL", "5, 'LA0101X'", "6, 'QU01'", "7, ''"};
    for (const char* f : filas)
      db->Execute(QStringLiteral("INSERT INTO T_FAMILIAS_PRUEBA VALUES (") + QLatin1String(f) + QLatin1Char(')'));
    // The order is needed: entries follow the first row of each family, and without ORDER BY that
    // would not be fixed.
    d.Sql = QStringLiteral("SELECT * FROM T_FAMILIAS_PRUEBA ORDER BY N");
  }
  QStringList lista() const {
    QStringList l;
    for (int i = 0; i < d.lstFamilias->count(); ++i) l << d.lstFamilias->item(i)->text();
    return l;
  }
  voucher::FrmFiltroReposicion d;
};

TEST(ElegirFamilia, UnaEntradaPorFamiliaEnElOrdenDeSuPrimerArticulo) {
  Familias t;
  t.d.sIndex = 0;
  t.d.CargarFamilias();
  EXPECT_EQ(t.lista(), (QStringList{"QU01 - QUESOS", "FI02 - FIAMBRES", "LA0101 - "}));
  EXPECT_EQ(t.d.lstFamilias->currentRow(), 1);  // the one after the last chosen
  t.d.CmdAceptar->click();
  EXPECT_TRUE(t.d.OK);
  EXPECT_FALSE(t.d.ReponerTodas);
  EXPECT_EQ(str(t.d.FamiliaSeleccionada), "FI02");
  // Accepting stores the chosen row, so the next load proposes the one below it and the operator
  // can work down the list.
  EXPECT_EQ(t.d.sIndex, 1);

  t.d.sIndex = 2;  // the last entry: nothing preselected, and Aceptar keeps the dialog open
  t.d.CargarFamilias();
  EXPECT_EQ(t.d.lstFamilias->currentRow(), -1);
  // Set to true on purpose, so that false afterwards proves the refused accept resets it.
  t.d.OK = true;
  t.d.CmdAceptar->click();
  EXPECT_FALSE(t.d.OK);

  t.d.lstFamilias->setCurrentRow(2);
  t.d.chkReponerTodas->setChecked(true);  // wins over the selection
  t.d.CmdAceptar->click();
  EXPECT_TRUE(t.d.OK);
  EXPECT_TRUE(t.d.ReponerTodas);
  // Still the earlier choice, although row 2 is LA0101: with every family asked for, the selected
  // row is not taken.
  EXPECT_EQ(str(t.d.FamiliaSeleccionada), "FI02");
  EXPECT_EQ(t.d.sIndex, 2);

  t.d.cmdCancelar_Click();
  EXPECT_FALSE(t.d.OK);
}

}  // namespace
}  // namespace filtros_test
