// The demo's windows at a desktop font larger than the one their sizes were designed for, the
// form at 1280 x 1024: the header, the action bar, the article grid's captions, the totals
// window (both tabs, its buttons and the payment grid's captions), the password prompt and the
// occasional-customer dialog show their texts whole; that dialog's captions are its own, not
// column names.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "payments/FrmMvVentasTotales.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "support/TextosQueCaben.h"
#include "voucher/actions/Acciones.h"
#include "customers/FrmCliEventual.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace demotextos_test {
namespace {

namespace col = common::ColArticulo;

std::string lista(const QStringList& l) { return l.join(QStringLiteral("\n")).toStdString(); }

// The application's font for the test's life.
struct Fuente {
  explicit Fuente(double puntos) : antes(QApplication::font()) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(puntos);
    QApplication::setFont(f);
  }
  ~Fuente() { QApplication::setFont(antes); }
  QFont antes;
};

}  // namespace

TEST(TextosDemo, CadaVentanaMuestraSusTextosEnteros) {
  Fuente fuente(11);
  ui::InstalaAjusteTextos();  // as the program sets up its windows
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  d.f.estado.pLlamadaInterna = false;
  d.f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  d.f.resize(testsupport::pantallaDePrueba());
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  d.asienta();

  // The header: every caption beside its box, nothing in it (the type list, the boxes) pressed
  // below its least width.
  EXPECT_EQ(lista(testsupport::textosCortados(*d.f.FrmEnc)), "") << "header";
  EXPECT_LE(d.f.FrmEnc->minimumSizeHint().width(), d.f.FrmEnc->width());
  EXPECT_LE(d.f.minimumSizeHint().width(), testsupport::pantallaDePrueba().width());
  // The action bar's commands.
  EXPECT_EQ(lista(testsupport::textosCortados(*d.f.UtilKit1)), "") << "action bar";
  // The article grid: every caption that shows, the VAT and taxes ones among them.
  ui::FlexGridView& grilla = *d.f.VistaMSFlexGrid2;
  EXPECT_EQ(lista(testsupport::textosCortados(*grilla.parentWidget())), "");
  for (int c : {col::IVA, col::Impuestos}) EXPECT_FALSE(grilla.isColumnHidden(c)) << c;

  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  ui::FlexGrid& g = d.f.MSFlexGrid2;
  g.setRow(1);
  g.setCol(col::IdArticulo);
  d.f.mCmnCptes.TextPropiedades(*d.f.txtEdit2, col::IdArticulo);
  d.f.txtEdit2->setText(QStringLiteral("1001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(*d.f.txtEdit2));
  d.dialogs.allowUnasked();
  bool visto = false;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([&](QDialog& w) {
    visto = true;
    auto& t = static_cast<payments::FrmMvVentasTotales&>(w);
    w.show();
    d.asienta();
    EXPECT_EQ(lista(testsupport::textosCortados(w)), "") << "totals";
    t.SSTab1->setCurrentIndex(1);
    d.asienta();
    EXPECT_EQ(lista(testsupport::textosCortados(w)), "") << "payments";
    EXPECT_LE(w.width(), testsupport::pantallaDePrueba().width());
    EXPECT_LE(w.height(), testsupport::pantallaDePrueba().height());
    w.reject();
  });
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_TRUE(visto);

  ui::FrmInputContrasenia clave(&d.f);
  clave.show();
  d.asienta();
  EXPECT_EQ(lista(testsupport::textosCortados(clave)), "") << "password";

  customers::FrmCliEventual eventual(&d.f);
  eventual.show();
  d.asienta();
  EXPECT_EQ(lista(testsupport::textosCortados(eventual)), "") << "occasional customer";
  QStringList etiquetas;
  for (const QLabel* l : eventual.findChildren<QLabel*>())
    if (!l->text().isEmpty()) etiquetas << l->text();
  EXPECT_TRUE(etiquetas.contains(QStringLiteral("CUIT / DNI")));
  for (const QString& e : etiquetas) EXPECT_FALSE(e.contains(QLatin1Char('_'))) << e.toStdString();
}
}  // namespace demotextos_test
