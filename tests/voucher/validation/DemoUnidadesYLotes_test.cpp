// On the demo database, through the loaded form and the stock library's real dialogs: the
// cookies' quantity asks its box count in "Equivalencia" with the proposal; a credit note's line
// of the imported lamp asks its lot's dispatch in "Información del Despacho".
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "stock/FrmDespacho.h"
#include "stock/FrmPideEquivalencia.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace demounidadesylotes_test {
namespace {

namespace col = common::ColArticulo;

// Prepares a loaded form for one voucher type, given by its code, with the letter fixed at "B".
// Dialogs and session are declared before the form, so they outlive it and are ready when an
// entered cell opens a window.
struct Demo {
  explicit Demo(const char* tc) {
    // Loaded ahead of the form's opening, so the settings are in place for whatever reads them
    // from there on.
    data::CargaParametros();  // the package unit of the demo's settings
    EXPECT_TRUE(vouchertest::abreParaEntrada(f));
    const int i = f.tipos().ObtieneIndexTC(QLatin1String(tc));
    EXPECT_GE(i, 0);
    f.CmbTC->setCurrentIndex(i);
    for (const auto& [campo, valor] : {std::pair{"CONDICIONIVA", "1"}, {"CLASEPR", "1"}, {"IDLISTA", "1"},
                                       {"fecha", "15/03/2024"}, {"IdDeposito", "   1"}, {"LETRA", "B"}})
      f.CampoCabecera(QLatin1String(campo))->setText(QLatin1String(valor));
    f.estado.MonedaCpte = QStringLiteral("1");
    data::gDB().gUsuario = QStringLiteral("DEMO");
    f.ChkUltimosDiez->setCheckState(Qt::Unchecked);
  }
  // Sets the editor up for the column before writing the text, then validates. A dialog the value
  // calls for opens and closes inside this call, so its script must be queued beforehand.
  bool celda(int columna, const QString& texto) {
    ui::FlexGrid& g = f.MSFlexGrid2;
    g.setRow(1);
    g.setCol(columna);
    f.mCmnCptes.TextPropiedades(*f.txtEdit2, columna);
    f.txtEdit2->setText(texto);
    return f.validacion().CampoValida(*f.txtEdit2);
  }
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(UnidadesDemo, LaCantidadDeLasGalletitasPideSusCajas) {
  Demo d("FC");
  // The expected "CJ" in the dialog comes from this setting; checking it first tells a wrong
  // setting from a wrong dialog.
  ASSERT_EQ(str(data::Session::current().UnidadBL), "CJ");
  ASSERT_TRUE(d.celda(col::IdArticulo, QStringLiteral("1004")));
  // Declared outside the script so the values survive the dialog, which is gone by the time they
  // are checked.
  QString articulo, unidad, propuesta;
  d.dialogs.expectModal().form(QStringLiteral("FrmPideEquivalencia")).drive([&](QDialog& dlg) {
    auto* e = dynamic_cast<stock::FrmPideEquivalencia*>(&dlg);
    // Inside the script an ASSERT leaves only the lambda; the test goes on and the empty texts
    // then fail below.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Equivalencia"));
    articulo = e->lblArticulo->text();
    unidad = e->txtUD->text();
    propuesta = e->txtEquiv->text();
    // Enter on the untouched box accepts the proposed count.
    QTest::keyClick(e->txtEquiv, Qt::Key_Return);
  });
  ASSERT_TRUE(d.celda(col::Cant, QStringLiteral("24")));
  EXPECT_TRUE(articulo.contains(QStringLiteral("GALLETITAS DULCES"))) << str(articulo);
  EXPECT_EQ(str(unidad), "CJ");
  EXPECT_EQ(str(propuesta), "2");  // 24 units in boxes of 12
  ui::FlexGrid& g = d.f.MSFlexGrid2;
  // The line keeps both measures: 24 / 12 = 2 boxes here, and the 24 units as the equivalent
  // quantity.
  EXPECT_EQ(str(g.TextMatrix(1, col::CANT_BL)), "2");
  EXPECT_EQ(str(g.TextMatrix(1, col::UDEquiv).trimmed()), "UN");
  EXPECT_EQ(str(g.TextMatrix(1, col::CantEquiv)), "24");
}

TEST(LotesDemo, LaLamparaImportadaDeUnaNotaDeCreditoPideSuDespacho) {
  Demo d("NC");
  ASSERT_TRUE(d.celda(col::IdArticulo, QStringLiteral("6102")));
  // The article's line must already carry the lot mark, as it is the quantity entered next that
  // opens the dispatch window.
  ASSERT_EQ(str(d.f.MSFlexGrid2.TextMatrix(1, col::AuxPidelote)), "-1");
  // Proves that the script ran to a dialog of the right type.
  bool abierto = false;
  d.dialogs.expectModal().form(QStringLiteral("FrmDespacho")).drive([&](QDialog& dlg) {
    auto* f = dynamic_cast<stock::FrmDespacho*>(&dlg);
    ASSERT_NE(f, nullptr);
    abierto = true;
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Información del Despacho"));
    EXPECT_FALSE(f->Perecedero());
    f->TxtFields(1)->setText(QStringLiteral("24001IC04000789Z"));
    f->TxtFields(0)->setText(QStringLiteral("CN"));
    f->TxtFields(2)->setText(QStringLiteral("BUENOS AIRES"));
    // F2 is pressed in the last field once all three are filled; the country code "CN" must then
    // show as its name.
    QTest::keyClick(f->TxtFields(2), Qt::Key_F2);
    EXPECT_EQ(str(f->LblDesc->text()), "CHINA");
  });
  ASSERT_TRUE(d.celda(col::Cant, QStringLiteral("3")));
  EXPECT_TRUE(abierto);
  // The accepted dispatch is read from the form's state, not from the grid's cells.
  EXPECT_EQ(str(d.f.estado.mLoteDespacho), "24001IC04000789Z");
  EXPECT_EQ(str(d.f.estado.mLoteOrigen), "CN");
  EXPECT_EQ(str(d.f.estado.mLoteAduana), "BUENOS AIRES");
}
}  // namespace demounidadesylotes_test
