// The brand frame on the shown voucher form under offscreen: the brand list as the operator
// types, picking a brand, "Agregar" with a recording field validation, and the line's brand.
#include "voucher/VoucherFixture.h"
#include "common/Rt_BusquedaTextual.h"
#include "support/ScriptedDialogs.h"
#include "voucher/grids/FrmMarca.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/validation/Validacion.h"
#include "platform/ui/FlexGridView.h"
#include "voucher/grids/Grillas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace frmmarca_test {
using vouchertest::SesionVentas;

namespace {

const char kMarcas[] =
    "INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   3', 'ACME')\n"
    "INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   4', 'ACERO SUR')\n"
    "INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   6', 'PLACA')\n"
    "INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   7', 'BOSCH')\n"
    "INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   5', 'D''ANGELO')\n"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, CodigoArtProveedor) VALUES "
    "('                     3001', 'MARTILLO', '   3', 'M-500                    ')\n"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, CodigoArtProveedor) VALUES "
    "('                     3004', 'SALSA', '   5', 'ST-500                   ')\n"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, CodigoArtProveedor) VALUES "
    "('                     3005', NULL, '   7', 'B-1                      ')\n";

// The field validation recorded: which box, at which row and column, with what text; the text
// goes into the current cell as an accepted code or quantity leaves it, and a quantity listed in
// `rechaza` is refused.
class ValidacionMarca : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  QStringList validaciones;
  QString rechaza;
  bool CampoValida(QLineEdit& Control) override {
    validaciones << QStringLiteral("%1@%2,%3=%4")
                        .arg(Control.objectName())
                        .arg(form.MSFlexGrid2.Row())
                        .arg(form.MSFlexGrid2.Col())
                        .arg(Control.text());
    estado.mErrorValidacion = false;
    form.MSFlexGrid2.setText(Control.text().trimmed());
    if (&Control == form.FrmMarca->TxtMarca_Cantidad && Control.text() == rechaza) estado.mErrorValidacion = true;
    return !estado.mErrorValidacion;
  }
};

struct Marca : SesionVentas {
  Marca() : SesionVentas(QString::fromLatin1(kMarcas)) {
    form.MSFlexGrid2 = ui::FlexGrid(2, 117);
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");  // as the new voucher leaves it
    form.show();
    form.activateWindow();
    activa = QTest::qWaitForWindowActive(&form);
    form.SSTab1->setCurrentIndex(1);
    form.ChkMarca->setChecked(true);
    marca()->setFocus();
  }
  QLineEdit* marca() { return form.FrmMarca->TxtMarca_Nombre; }
  QLineEdit* codigo() { return form.FrmMarca->TxtMarca_CodArtProv; }
  QLineEdit* cantidad() { return form.FrmMarca->TxtMarca_Cantidad; }
  QListWidget* lista() { return form.ListBuscaTextual; }
  QStringList entradas() {
    QStringList l;
    for (int i = 0; i < lista()->count(); ++i) l << lista()->item(i)->text();
    return l;
  }
  QStringList marcas() {
    QStringList l;
    for (const QString& e : entradas()) l << e.left(common::kAnchoTextoLista).trimmed();
    return l;
  }
  void teclea(QLineEdit* caja, const char* texto) {
    for (const char* c = texto; *c; ++c) QTest::keyClick(caja, *c);
  }
  void llena(const char* m, const char* c, const char* q) {
    marca()->setText(QString::fromUtf8(m));
    codigo()->setText(QString::fromUtf8(c));
    cantidad()->setText(QString::fromUtf8(q));
  }
  QString celda(int r, int c) { return form.MSFlexGrid2.TextMatrix(r, c); }

  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  ValidacionMarca& validacion = form.instala<ValidacionMarca>();
  bool activa = false;
};

std::string texto(const QStringList& l) { return l.join(QLatin1Char('|')).toStdString(); }

TEST(FrmMarca, LaListaDeMarcasBuscaConElTextoDeAntesDeCadaTecla) {
  Marca m;
  ASSERT_TRUE(m.activa);
  ASSERT_TRUE(m.form.FrmMarca->isVisible());
  m.teclea(m.marca(), "a");
  EXPECT_FALSE(m.lista()->isVisible());
  m.teclea(m.marca(), "c");
  EXPECT_FALSE(m.lista()->isVisible());
  m.teclea(m.marca(), "m");
  // The third key searched "AC" (not "ACM"): ordered by description.
  ASSERT_TRUE(m.lista()->isVisible());
  EXPECT_EQ(m.lista()->toolTip(), QStringLiteral("MARCA"));
  EXPECT_EQ(texto(m.marcas()), "ACERO SUR|ACME|PLACA");
  for (const QString& e : m.entradas()) {
    EXPECT_EQ(e.size(), 225);
    EXPECT_TRUE(e.endsWith(QStringLiteral("   4")) || e.endsWith(QStringLiteral("   3")) || e.endsWith(QStringLiteral("   6")));
  }
  EXPECT_EQ(m.lista()->currentRow(), 0);

  // "ACM" finds one brand; "ACMX" then matches nothing and the list keeps it.
  m.teclea(m.marca(), "x");
  EXPECT_EQ(texto(m.marcas()), "ACME");
  m.teclea(m.marca(), "y");
  EXPECT_EQ(texto(m.marcas()), "ACME");
  EXPECT_TRUE(m.lista()->isVisible());

  // Down enters the list on its first entry; Enter there takes the brand and moves on.
  m.marca()->setText(QStringLiteral("AC"));
  m.teclea(m.marca(), "e");
  QTest::keyClick(m.marca(), Qt::Key_Down);
  EXPECT_TRUE(m.lista()->hasFocus());
  EXPECT_EQ(m.lista()->currentRow(), 0);
  QTest::keyClick(m.lista(), Qt::Key_Return);
  EXPECT_EQ(m.marca()->text(), QStringLiteral("ACERO SUR"));
  EXPECT_TRUE(m.codigo()->hasFocus());
  EXPECT_FALSE(m.lista()->isVisible());
}

TEST(FrmMarca, EnterEnLaMarcaDejaElTextoYUnApostrofeSeBuscaTalCual) {
  Marca m;
  m.marca()->setText(QStringLiteral("D'"));
  m.teclea(m.marca(), "a");
  EXPECT_EQ(texto(m.marcas()), "D'ANGELO");
  QTest::keyClick(m.marca(), Qt::Key_Return);
  EXPECT_EQ(m.marca()->text(), QStringLiteral("D'a"));
  EXPECT_TRUE(m.codigo()->hasFocus());
  EXPECT_FALSE(m.lista()->isVisible());
  // A short text empties and hides the list.
  m.marca()->setText(QStringLiteral("A"));
  m.teclea(m.marca(), "b");
  EXPECT_EQ(m.lista()->count(), 0);
}

TEST(FrmMarca, AgregarAgregaUnaSolaLineaYDejaLasCajasVacias) {
  Marca m;
  m.llena("ACME", "m-500", "3");
  m.cantidad()->setFocus();
  // Enter runs "Agregar", whose move of the focus runs the box's Validate as well.
  QTest::keyClick(m.cantidad(), Qt::Key_Return);
  EXPECT_EQ(texto(m.validacion.validaciones), "TxtAux1@1,0=3001|TxtMarca_Cantidad@1,8=3");
  EXPECT_EQ(m.celda(1, 0), QStringLiteral("3001"));
  EXPECT_EQ(m.celda(1, 8), QStringLiteral("3"));
  EXPECT_EQ(m.form.MSFlexGrid2.Rows(), 3);
  EXPECT_EQ(m.form.MSFlexGrid2.Row(), 2);
  EXPECT_TRUE(m.marca()->hasFocus());
  for (QLineEdit* c : {m.marca(), m.codigo(), m.cantidad(), m.form.TxtAux1, m.form.TxtAux2}) EXPECT_TRUE(c->text().isEmpty());
  EXPECT_TRUE(m.form.FrmMarca->lblDescArticulo->text().isEmpty());
  EXPECT_FALSE(m.form.estado.mCargandoGrilla);

  // The last row is the empty one: the next line fills it and opens another.
  m.llena("D'ANGELO", "ST-500", "1");
  m.form.grillas().CmdAceptarMarca_Click();
  EXPECT_EQ(m.celda(2, 0), QStringLiteral("3004"));
  EXPECT_EQ(m.form.MSFlexGrid2.Rows(), 4);

  // The last row holds an article: a new row is added for the next one.
  m.form.MSFlexGrid2.setRows(4);
  m.form.MSFlexGrid2.setTextMatrix(3, 0, QStringLiteral("9999"));
  m.llena("ACME", "M-500", "2");
  m.form.grillas().CmdAceptarMarca_Click();
  EXPECT_EQ(m.celda(3, 0), QStringLiteral("9999"));
  EXPECT_EQ(m.celda(4, 0), QStringLiteral("3001"));
  EXPECT_EQ(m.form.MSFlexGrid2.Rows(), 6);
}

TEST(FrmMarca, AgregarSinCodigoSinArticuloYConCantidadRechazada) {
  Marca m;
  // Both empty: nothing.
  m.form.grillas().CmdAceptarMarca_Click();
  // No code: the message, the boxes stay.
  m.dialogs.expectMsgBox()
      .prompt(QStringLiteral("No existe el articulo, verifique los datos ingresados"))
      .style(64)
      .title(QStringLiteral("Atencion"));
  m.llena("ACME", " ", "3");
  m.form.grillas().CmdAceptarMarca_Click();
  EXPECT_EQ(m.marca()->text(), QStringLiteral("ACME"));
  // No article for the brand and code: no line, no message, no quantity validated.
  m.form.FrmMarca->lblDescArticulo->setText(QStringLiteral("antes"));
  m.llena("ACME", "ST-500", "3");
  m.form.grillas().CmdAceptarMarca_Click();
  EXPECT_TRUE(m.form.FrmMarca->lblDescArticulo->text().isEmpty());
  EXPECT_TRUE(m.validacion.validaciones.isEmpty());
  EXPECT_EQ(m.form.MSFlexGrid2.Rows(), 2);

  // A refused quantity keeps the line and the boxes; the corrected one goes to that line.
  m.validacion.rechaza = QStringLiteral("0");
  m.llena("ACME", "M-500", "0");
  m.form.grillas().CmdAceptarMarca_Click();
  EXPECT_EQ(m.celda(1, 0), QStringLiteral("3001"));
  EXPECT_EQ(m.form.MSFlexGrid2.Rows(), 2);
  EXPECT_EQ(m.cantidad()->text(), QStringLiteral("0"));
  EXPECT_EQ(m.form.FrmMarca->lblDescArticulo->text(), QStringLiteral("MARTILLO"));
  m.cantidad()->setText(QStringLiteral("2"));
  m.form.grillas().CmdAceptarMarca_Click();
  EXPECT_EQ(texto(m.validacion.validaciones),
            "TxtAux1@1,0=3001|TxtMarca_Cantidad@1,8=0|TxtMarca_Cantidad@1,8=2");
  EXPECT_EQ(m.celda(1, 8), QStringLiteral("2"));
  EXPECT_EQ(m.form.MSFlexGrid2.Rows(), 3);
  EXPECT_TRUE(m.marca()->text().isEmpty());
}

TEST(FrmMarca, LaLineaActualMuestraSuMarcaCodigoYDescripcion) {
  Marca m;
  m.form.grillas().MostrarMarcaCodArtProv(QStringLiteral("3001 "));
  EXPECT_EQ(m.marca()->text(), QStringLiteral("ACME"));
  EXPECT_EQ(m.codigo()->text().trimmed(), QStringLiteral("M-500"));
  EXPECT_EQ(m.form.FrmMarca->lblDescArticulo->text(), QStringLiteral("MARTILLO"));
  // A null description gives an empty text; an empty line empties the frame.
  m.form.grillas().MostrarMarcaCodArtProv(QStringLiteral("3005"));
  EXPECT_EQ(m.marca()->text(), QStringLiteral("BOSCH"));
  EXPECT_TRUE(m.form.FrmMarca->lblDescArticulo->text().isEmpty());
  m.form.grillas().MostrarMarcaCodArtProv(QString());
  EXPECT_TRUE(m.marca()->text().isEmpty());
  EXPECT_TRUE(m.codigo()->text().isEmpty());
}

}  // namespace

namespace {

// Lines added by brand on a grid four rows high: the new empty line is always in view.
TEST(FrmMarca, LaLineaVaciaNuevaQuedaALaVista) {
  Marca m;
  ui::FlexGridView& v = *m.form.VistaMSFlexGrid2;
  v.setFixedHeight(v.rowHeightPixels() * 4 + 2 * v.frameWidth());
  QCoreApplication::processEvents();
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    m.llena("ACME", "M-500", "1");
    m.form.grillas().CmdAceptarMarca_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(m.form.MSFlexGrid2.Row(), m.form.MSFlexGrid2.Rows() - 1);
    EXPECT_LE(v.CellTop() + v.CellHeight(), v.Height());
  }
}

// A shown, active form destroyed with the focus in a brand box: the window hides while it goes,
// after the form's members are gone, and the focus leaving the box reaches none of its handlers
// (the brand box's focus-out would restyle it).
TEST(FrmMarca, LaVentanaDestruidaALaVistaNoAtiendeElFocoQueSale) {
  struct Testigo : QObject {
    bool salio = false;
    int estilos = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::FocusOut) salio = true;
      else if (salio && e->type() == QEvent::StyleChange) ++estilos;
      return false;
    }
  } testigo;
  SesionVentas sesion(QString::fromLatin1(kMarcas));
  testsupport::ScriptedDialogs dialogs;
  auto form = std::make_unique<voucher::FrmMvVentas>();
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->SSTab1->setCurrentIndex(1);
  form->ChkMarca->setChecked(true);
  QLineEdit* caja = form->FrmMarca->TxtMarca_Nombre;
  caja->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return caja->hasFocus(); }));
  caja->installEventFilter(&testigo);
  form.reset();
  EXPECT_TRUE(testigo.salio);
  EXPECT_EQ(testigo.estilos, 0);
}

}  // namespace
}  // namespace frmmarca_test
