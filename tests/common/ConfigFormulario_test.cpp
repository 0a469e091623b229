/*
 * Saves the state of a form into TA_CONFIG_FORM with GrabaConfigFormulario and brings it back with
 * RecuperaConfigFormulario. Formulario builds the same form each time, so a test changes and saves
 * one instance, then restores into a new one; a difference from the designed state must come from
 * the table. The fixture supplies the session, a dialog script that expects no dialog, and a fixed
 * 96 dpi. Saved rows belong to a form name and an operator, which is why some tests switch the
 * logged-in user between saving and restoring.
 */
#include "ScriptsTestSupport.h"
#include "common/ConfigFormulario.h"
#include "common/KVDBGrid.h"
#include "common/Ventana.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace configformulario_test {
using namespace common;
using scriptstest::texto;

namespace {

// Stands in for the real grid: it is a widget, so the registry can hold it, and a KVDBGrid, so the
// code under test can read and write its settings. The fields are public for the tests to set and
// check directly. The inner grid has four columns, 0 to 3.
class GrillaFalsa : public QWidget, public KVDBGrid {
 public:
  explicit GrillaFalsa(QWidget* padre) : QWidget(padre), grilla(2, 4) {}
  QString PageSize() const override { return pageSize; }
  void setPageSize(const QString& v) override { pageSize = v; }
  QString CamposSel() const override { return camposSel; }
  void setCamposSel(const QString& v) override { camposSel = v; }
  ui::FlexGrid& MsFlexGrid() override { return grilla; }
  QString pageSize = QStringLiteral("50");
  QString camposSel = QStringLiteral("IDARTICULO,DESCRIPCION");
  ui::FlexGrid grilla;
};

// The form as designed and loaded: combo boxes already on item 1, the template box on item 0.
struct Formulario {
  // The order in which controls are registered matters: the saved window rows carry the DATAFIELD
  // of the last data control, here CBOPLANTILLA. A data control added after it would change what
  // the round-trip test expects.
  Formulario() {
    form = std::make_unique<QWidget>();
    form->setObjectName(QStringLiteral("FrmPrueba"));
    auto& r = ui::WidgetRegistry::of(form.get());
    cuenta = r.add(new QLineEdit(form.get()), QStringLiteral("Txtfields"), 0);
    ui::setDataField(cuenta, QStringLiteral("CUENTA"));
    nombre = r.add(new QLineEdit(form.get()), QStringLiteral("Txtfields"), 1);
    ui::setDataField(nombre, QStringLiteral("NOMBRE"));
    for (int i = 0; i < 3; ++i) {
      marcas[i] = r.add(new QCheckBox(form.get()), QStringLiteral("ChkOpcion"), i);
      marcas[i]->setTristate(true);
    }
    chkLote = r.add(new QCheckBox(form.get()), QStringLiteral("CHKLOTE"));
    ui::setDataField(chkLote, QStringLiteral("LOTE"));
    optA = r.add(new QRadioButton(form.get()), QStringLiteral("OptA"));
    optB = r.add(new QRadioButton(form.get()), QStringLiteral("OptB"));
    // Starting with optA selected means that a restored optB has to move the selection, not merely
    // leave it alone.
    optA->setChecked(true);
    grilla = r.add(new GrillaFalsa(form.get()), QStringLiteral("GrdDatos"), -1, QString::fromLatin1(kKVDBGrid));
    lista = r.add(new QTreeWidget(form.get()), QStringLiteral("LvwPrecios"), -1, QString::fromLatin1(kListView));
    lista->setHeaderLabels({QStringLiteral("Lista"), QStringLiteral("Precio"), QStringLiteral("Fecha")});
    for (const char* n : {"CboA", "CboB", "CboC", "CboPlantilla"}) {
      auto* c = r.add(new QComboBox(form.get()), QString::fromLatin1(n));
      c->addItems({QStringLiteral("cero"), QStringLiteral("uno"), QStringLiteral("dos")});
      ui::setDataField(c, QString::fromLatin1(n).toUpper());
      c->setCurrentIndex(c->objectName() == QLatin1String("CboPlantilla") ? 0 : 1);
      combos << c;
    }
    // Move takes left before top, while geometria lists top first, so this form reads back as
    // 1200, 1500, 6000, 4500. At 96 dpi a pixel is 15 twips and these are all multiples of 15, so
    // no rounding shows up in the comparisons.
    ui::Move(form.get(), 1500, 1200, 6000, 4500);
  }
  // Owns every control below through Qt parenthood; the raw pointers are valid only while the form
  // lives.
  std::unique_ptr<QWidget> form;
  QLineEdit* cuenta;
  QLineEdit* nombre;
  QCheckBox* marcas[3];
  QCheckBox* chkLote;
  QRadioButton* optA;
  QRadioButton* optB;
  GrillaFalsa* grilla;
  QTreeWidget* lista;
  QList<QComboBox*> combos;
  QList<int> geometria() const {
    return {ui::Top(form.get()), ui::Left(form.get()), ui::Width(form.get()), ui::Height(form.get())};
  }
};

class ConfigFormularioTest : public ::testing::Test {
 protected:
  // Twips turn into pixels by this value, so the expected geometry does not depend on the
  // machine's screen. The destructor sets it to 0 again for the tests that follow.
  ConfigFormularioTest() { rt::setLogicalDpi(96); }
  ~ConfigFormularioTest() override { rt::setLogicalDpi(0); }
  // donde is either empty or a whole WHERE clause. Sorting by id gives the rows a fixed order,
  // which checks such as anchos[3] and ventana[0] rely on.
  QList<scriptstest::Fila> filas(const QString& donde = QString()) {
    return s.leer(QStringLiteral("SELECT * FROM TA_CONFIG_FORM ") + donde + QStringLiteral(" ORDER BY id"));
  }
  scriptstest::SesionScripts s;
  testsupport::ScriptedDialogs dialogs;  // none expected
};

TEST_F(ConfigFormularioTest, IdaYVueltaDeUnFormulario) {
  {
    // The block destroys this form before anything is read back, so the second one can get its
    // values only from the table.
    Formulario f;
    f.cuenta->setText(QStringLiteral("000123"));
    // The apostrophe would end an SQL literal if it were not escaped, and the outer blanks are
    // there to be lost: the restored text is O'Brien without them.
    f.nombre->setText(QStringLiteral("  O'Brien  "));
    f.marcas[0]->setCheckState(Qt::Unchecked);
    f.marcas[1]->setCheckState(Qt::Checked);
    f.marcas[2]->setCheckState(Qt::PartiallyChecked);
    f.chkLote->setChecked(true);
    f.optB->setChecked(true);
    // Saved indexes 2, 0, -1 and 2 come back as 2, 1, 1 and 0. Only the first is applied; the
    // others keep the designed index.
    f.combos[0]->setCurrentIndex(2);
    f.combos[1]->setCurrentIndex(0);
    f.combos[2]->setCurrentIndex(-1);
    f.combos[3]->setCurrentIndex(2);
    f.grilla->pageSize = QStringLiteral("100");
    f.grilla->camposSel = QStringLiteral("IDARTICULO");
    // Widths 1000, 1100, 1200 and 1300; the last is stored as 0, so column 3 comes back with width
    // 0.
    for (int c = 0; c < 4; ++c) f.grilla->grilla.setColWidth(c, 1000 + 100 * c);
    f.lista->header()->resizeSection(0, 40);
    f.lista->header()->moveSection(2, 0);  // Fecha first
    ui::Move(f.form.get(), 750, 600, 7500, 5250);
    GrabaConfigFormulario(*f.form, QString());
  }

  const QList<scriptstest::Fila> todas = filas();
  QSet<QString> tipos;
  // Values are trimmed before comparing because text columns can be padded with blanks, as
  // FORMULARIO is to 100 characters.
  for (const auto& r : todas) tipos << texto(r, "TIPOOBJETO").trimmed();
  EXPECT_EQ(tipos, (QSet<QString>{"TextBox", "CheckBox", "OptionButton", "ComboBox", "KVDBGRID", "ListView",
                                  "FrmPrueba"}));
  ASSERT_FALSE(todas.isEmpty());
  EXPECT_EQ(texto(todas[0], "FORMULARIO"), helper::utiles().RellenaDerecha(QStringLiteral("FrmPrueba"), 100));
  EXPECT_EQ(texto(todas[0], "USUARIO").trimmed(), QStringLiteral("OPERADOR"));
  EXPECT_TRUE(filas(QStringLiteral("WHERE DATAFIELD = 'CUENTA'")).isEmpty()) << "the key box is not saved";
  const auto anchos = filas(QStringLiteral("WHERE NOMBRE = 'GrdDatos' AND PROPIEDAD = 'ColWidth'"));
  ASSERT_EQ(anchos.size(), 4);
  EXPECT_EQ(texto(anchos[3], "VALOR"), QStringLiteral("0")) << "the last column is saved as 0";
  const auto ventana = filas(QStringLiteral("WHERE TIPOOBJETO = 'FrmPrueba'"));
  ASSERT_EQ(ventana.size(), 4);
  QStringList propiedades;
  for (const auto& r : ventana) propiedades << texto(r, "PROPIEDAD").trimmed();
  EXPECT_EQ(propiedades, (QStringList{"Top", "Left", "Width", "Height"}));
  EXPECT_EQ(texto(ventana[0], "DATAFIELD").trimmed(), QStringLiteral("CBOPLANTILLA"))
      << "the last data control's DATAFIELD";

  Formulario g;  // opened again, as designed
  // Differs from both the designed text and the 000123 of the first form, so an overwritten key
  // box would be noticed.
  g.cuenta->setText(QStringLiteral("000999"));
  RecuperaConfigFormulario(*g.form, QString());
  EXPECT_EQ(g.cuenta->text(), QStringLiteral("000999"));
  EXPECT_EQ(g.nombre->text(), QStringLiteral("O'Brien"));
  EXPECT_EQ(g.marcas[0]->checkState(), Qt::Unchecked);
  EXPECT_EQ(g.marcas[1]->checkState(), Qt::Checked);
  EXPECT_EQ(g.marcas[2]->checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(g.chkLote->isChecked());
  EXPECT_TRUE(g.optB->isChecked());
  EXPECT_FALSE(g.optA->isChecked());
  EXPECT_EQ(g.combos[0]->currentIndex(), 2);
  EXPECT_EQ(g.combos[1]->currentIndex(), 1) << "a saved 0 is not applied";
  EXPECT_EQ(g.combos[2]->currentIndex(), 1) << "a saved -1 is not applied";
  EXPECT_EQ(g.combos[3]->currentIndex(), 0) << "the template box keeps what it loaded";
  EXPECT_EQ(g.grilla->pageSize, QStringLiteral("100"));
  EXPECT_EQ(g.grilla->camposSel, QStringLiteral("IDARTICULO"));
  EXPECT_EQ(g.grilla->grilla.ColWidth(0), 1000);
  EXPECT_EQ(g.grilla->grilla.ColWidth(2), 1200);
  EXPECT_EQ(g.grilla->grilla.ColWidth(3), 0);
  // sectionSize goes by logical column and logicalIndex by position on screen, so Lista keeps its
  // 40 pixels although Fecha, column 2, now stands first.
  EXPECT_EQ(g.lista->header()->sectionSize(0), 40);
  EXPECT_EQ(g.lista->header()->logicalIndex(0), 2);
  EXPECT_EQ(g.geometria(), (QList<int>{600, 750, 7500, 5250}));

  Formulario otro;  // another operator finds none of it
  // The rows were saved under OPERADOR, so with another user nothing matches and the form stays as
  // designed.
  data::Session::current().UsuarioLogeado = QStringLiteral("OTRO");
  RecuperaConfigFormulario(*otro.form, QString());
  EXPECT_EQ(otro.nombre->text(), QString());
  EXPECT_EQ(otro.geometria(), (QList<int>{1200, 1500, 6000, 4500}));
}

// With a suffix that starts with @ the rows are stored with a blank USUARIO and the suffix joined
// to the form name, so what one operator saves another can restore.
TEST_F(ConfigFormularioTest, SufijoConArrobaEsComunATodos) {
  Formulario f;
  f.nombre->setText(QStringLiteral("común"));
  GrabaConfigFormulario(*f.form, QStringLiteral("@Admin"));
  const auto todas = filas();
  ASSERT_FALSE(todas.isEmpty());
  for (const auto& r : todas) {
    EXPECT_EQ(texto(r, "USUARIO").trimmed(), QString());
    EXPECT_EQ(texto(r, "FORMULARIO").trimmed(), QStringLiteral("FrmPrueba@Admin"));
  }
  EXPECT_TRUE(filas(QStringLiteral("WHERE PROPIEDAD = 'Top'")).isEmpty()) << "no window rows with a suffix";
  data::Session::current().UsuarioLogeado = QStringLiteral("OTRO");
  Formulario g;
  RecuperaConfigFormulario(*g.form, QStringLiteral("@Admin"));
  EXPECT_EQ(g.nombre->text(), QStringLiteral("común"));
}

TEST_F(ConfigFormularioTest, UnSoloControlReemplazaSusFilas) {
  Formulario f;
  GrabaConfigFormulario(*f.form, QString());
  const long antes = s.cuenta(QStringLiteral("TA_CONFIG_FORM"));
  // Three things change but only the named control is saved. The text and the window move must not
  // reach the table, and the row count stays equal because the control's old rows are replaced
  // rather than added to. The name matches in any case: chklote finds CHKLOTE.
  f.chkLote->setChecked(true);
  f.nombre->setText(QStringLiteral("no se guarda"));
  ui::Move(f.form.get(), 0, 0, 9000, 9000);
  GrabaConfigFormulario(*f.form, QString(), QStringLiteral("chklote"));
  EXPECT_EQ(s.cuenta(QStringLiteral("TA_CONFIG_FORM")), antes);
  EXPECT_EQ(filas(QStringLiteral("WHERE TIPOOBJETO = 'FrmPrueba'")).size(), 4) << "the window's rows stay";
  Formulario g;
  RecuperaConfigFormulario(*g.form, QString(), QStringLiteral("CHKLOTE"));
  EXPECT_TRUE(g.chkLote->isChecked());
  EXPECT_EQ(g.geometria(), (QList<int>{1200, 1500, 6000, 4500}));
  // A full restore still finds the empty text of the first save, not the later one.
  RecuperaConfigFormulario(*g.form, QString());
  EXPECT_EQ(g.nombre->text(), QString());
}

TEST_F(ConfigFormularioTest, LaVentanaQuedaEnLaPantalla) {
  const int ancho = AnchoPantalla(nullptr);
  const int alto = AltoPantalla(nullptr);
  // 3500 / 15 is 233.3 pixels, so a window can't be exactly 3500 twips high; the expected minimum
  // goes through the same rounding.
  const int kMinimo = rt::pixelsToTwips(rt::twipsToPixels(kMinimoVentana));  // 3500 in whole pixels
  // In order: a negative left becomes 0; a corner beyond the screen goes to 0, 0; a corner still
  // on the screen stays, even if the window hangs over the edge; a tiny window grows to the
  // minimum; a width above the screen's is cut while the height is not; a fixed dialog takes the
  // position but keeps its own size.
  struct Caso {
    int borde;
    QList<int> guardado;  // left, top, width, height
    QList<int> esperado;  // top, left, width, height
  } casos[] = {
      {kBordeAjustable, {-150, 300, 6000, 4500}, {300, 0, 6000, 4500}},
      {kBordeAjustable, {ancho + 15, alto + 15, 6000, 4500}, {0, 0, 6000, 4500}},
      {kBordeAjustable, {ancho - 1500, alto - 1500, 6000, 4500}, {alto - 1500, ancho - 1500, 6000, 4500}},
      {kBordeAjustable, {0, 0, 1500, 1500}, {0, 0, kMinimo, kMinimo}},
      {kBordeAjustable, {0, 0, ancho + 1500, alto + 1500}, {0, 0, ancho, alto + 1500}},
      {kBordeDialogoFijo, {300, 300, 9000, 9000}, {300, 300, 6000, 4500}},
  };
  for (const Caso& c : casos) {
    Formulario f;
    ui::Move(f.form.get(), c.guardado[0], c.guardado[1], c.guardado[2], c.guardado[3]);
    GrabaConfigFormulario(*f.form, QString());
    Formulario g;
    // Only the restoring form gets the border, and before the restore, which decides by it whether
    // the size applies.
    setBorderStyle(g.form.get(), c.borde);
    RecuperaConfigFormulario(*g.form, QString());
    EXPECT_EQ(g.geometria(), c.esperado) << c.guardado[0] << "," << c.guardado[1] << "," << c.guardado[2];
  }
}

}  // namespace
}  // namespace configformulario_test
