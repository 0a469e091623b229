/*
 * Drives BuscaCodigoTabla and sp_Cfg and checks what each call leaves behind. For the first, a
 * recording double takes the place of the search box, so the tests read position, size, table and
 * call order from its fields and logs. The field's tag picks the table, the key decides whether
 * the box opens, and the field's text becomes the search text. A call made while the box is
 * visible does nothing, so a test that wants a second opening takes a new double or sets visible
 * back to false. The sp_Cfg tests read their settings from scripted rows and install the common
 * services first.
 */
#include "common/BuscaCodigo.h"

#include "common/ServiciosComunes.h"
#include "data/DB_Dll.h"
#include "data/SettingsFixture.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>


namespace buscacodigo_test {
using settingstest::fila;
using settingstest::SesionPrueba;

namespace {

// Records what the routine asks of the code-search box.
class BusquedaGrabada : public ui::BusquedaCodigoControl {
 public:
  bool BusquedaDisponible(const QString& tabla) override {
    // Table requests go into a list of their own, apart from llamadas, so a test can tell a key
    // refused before the question was asked from a table that the box turned down.
    pedidas << tabla;
    return disponible;
  }
  bool Visible() const override { return visible; }
  void setVisible(bool v) override {
    visible = v;
    llamadas << (v ? QStringLiteral("Visible") : QStringLiteral("Oculta"));
  }
  void Move(int l, int t) override {
    left = l;
    top = t;
    llamadas << QStringLiteral("Move");
  }
  void setWidth(int w) override { width = w; }
  void setHeight(int h) override { height = h; }
  void SetFocus() override {
    // Throws before it logs, so a refused focus leaves no SetFocus entry in llamadas.
    if (fallaFoco) throw rt::RuntimeError(5, QStringLiteral("No puede tomar el foco"));
    llamadas << QStringLiteral("SetFocus");
  }
  QString Tabla() const override { return tabla; }
  void setTabla(const QString& t) override { tabla = t; }
  void setBuscar(const QString& t) override { buscar = t; }
  // Logs the table and text held at this moment, which proves that both were set before the search
  // ran.
  void Busqueda() override { llamadas << QStringLiteral("Busqueda:") + tabla + QLatin1Char('/') + buscar; }
  QString CodigoAnt() const override { return codigoAnt; }
  bool SinCandidatos() const override { return sinCandidatos; }

  bool disponible = true;
  bool sinCandidatos = false;
  bool visible = false;
  bool fallaFoco = false;
  // -1 marks a value that was not set; 0 would not do, since one placement mode moves the box to
  // 0, 0.
  int left = -1, top = -1, width = -1, height = -1;
  // codigoAnt differs from the 12 that caja types, so a field that reads ANT was filled from the
  // search box.
  QString tabla, buscar, codigoAnt = QStringLiteral("ANT");
  QStringList pedidas, llamadas;
};

class BuscaCodigoTabla : public ::testing::Test {
 protected:
  // At 96 dpi a pixel is 15 twips (1440 / 96), so the sizes given to ui::Move here are whole
  // pixels: 1500 is 100 pixels and 285 is 19. At another dpi they could round and shift the
  // expected numbers.
  void SetUp() override { rt::setLogicalDpi(96); }
  void TearDown() override { rt::setLogicalDpi(0); }

  // A box on the form at (1500, 900) twips, 3000 x 285.
  QLineEdit* caja(const QString& tag, QWidget* padre = nullptr, int ancho = 3000) {
    // The Qt parent owns the box, so the tests do not delete it; boxes made in a loop stay on the
    // form until the fixture goes.
    auto* box = new QLineEdit(padre ? padre : &form);
    ui::setTag(box, tag);
    ui::Move(box, 1500, 900, ancho, 285);
    box->setText(QStringLiteral("12"));
    return box;
  }

  QWidget form;
  BusquedaGrabada busqueda;
};

TEST_F(BuscaCodigoTabla, OpensOverTheBoxAndSearchesItsTable) {
  QLineEdit* box = caja(QStringLiteral("V_MA_ARTICULOS"));
  common::BuscaCodigoTabla(busqueda, *box, 'A');
  EXPECT_EQ(str(busqueda.pedidas.join(',')), "V_MA_ARTICULOS");
  EXPECT_EQ(busqueda.left, 1500);
  // The search box starts 20 twips above the field's top: 900 - 20.
  EXPECT_EQ(busqueda.top, 880);
  EXPECT_EQ(busqueda.width, 3900);
  EXPECT_EQ(busqueda.height, 2850);
  EXPECT_EQ(str(busqueda.tabla), "V_MA_ARTICULOS");
  EXPECT_EQ(str(busqueda.buscar), "12");
  // The search text was read before the field was overwritten: buscar keeps 12 while the field now
  // shows CodigoAnt.
  EXPECT_EQ(str(box->text()), "ANT");
  // The last entry is the outcome of the search: Visible here, Oculta when SinCandidatos answers
  // true.
  EXPECT_EQ(str(busqueda.llamadas.join(' ')), "Move Visible SetFocus Busqueda:V_MA_ARTICULOS/12 Visible");

  // Open already: a second key changes nothing.
  busqueda.llamadas.clear();
  common::BuscaCodigoTabla(busqueda, *box, 'B');
  EXPECT_TRUE(busqueda.llamadas.isEmpty());
}

// A search that lists nothing closes the box again and leaves the field the focus: the keys that
// follow go on into the field.
TEST_F(BuscaCodigoTabla, NothingFoundClosesItAndTheFieldKeepsTheKeys) {
  QLineEdit* box = caja(QStringLiteral("V_MA_ARTICULOS"));
  form.show();
  busqueda.sinCandidatos = true;
  common::BuscaCodigoTabla(busqueda, *box, '9');
  EXPECT_EQ(str(busqueda.llamadas.join(' ')), "Move Visible SetFocus Busqueda:V_MA_ARTICULOS/12 Oculta");
  EXPECT_FALSE(busqueda.visible);
  form.activateWindow();
  // Window activation arrives through the event loop, so the test polls for up to 5 seconds
  // instead of checking once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 5000));
}

TEST_F(BuscaCodigoTabla, OnlyTypingKeysOpenIt) {
  struct Caso {
    int key;
    bool abre;
  };
  // The table covers the ends of the accepted runs: 96 and 105, then 112 and 122, with 123 just
  // past the last one refused.
  const Caso casos[] = {{32, true},  {'0', true},  {'9', true},  {'A', true},  {'Z', true},
                        {96, true},  {105, true},  {112, true},  {122, true},  {46, true},
                        {8, true},   {13, false},  {9, false},   {37, false},  {38, false},
                        {39, false}, {40, false},  {123, false}, {27, false},  {16, false}};
  for (const Caso& c : casos) {
    BusquedaGrabada b;
    QLineEdit* box = caja(QStringLiteral("MA_CUENTAS1"));
    common::BuscaCodigoTabla(b, *box, c.key);
    EXPECT_EQ(b.visible, c.abre) << "key " << c.key;
    // A refused key ends the routine before it asks the box about the table.
    EXPECT_EQ(b.pedidas.isEmpty(), !c.abre) << "key " << c.key;
  }
}

TEST_F(BuscaCodigoTabla, TagsThatOfferNoSearch) {
  struct Caso {
    const char* tag;
    bool abre;
  };
  // Trimming depends on the tag. ZONA is refused with trailing blanks too, and ta_codigospostales
  // with blanks on both sides and in lower case, whereas REC is compared untrimmed: "rec" is
  // refused but "REC   " opens the box. MA_CUENTAS opens although MA_CUENTASSUC is refused, so
  // sharing a beginning with a refused name is not enough.
  const Caso casos[] = {{"ZONA", false},          {"ZONA   ", false},      {"  ta_codigospostales ", false},
                        {"REC", false},           {"REC   ", true},        {"rec", false},
                        {"V_MA_PRECIOSCAB", false}, {"CLASEPR", false},   {"VT_MAPINFO_CALLES", false},
                        {"MAPINFO_LOCALIDADES", false}, {"MAPINFO_LOCALIDADESCP", false},
                        {"AP_COMPROBANTES", false}, {"NROPRCOSTO", false}, {"OT_E", false},
                        {"MA_CUENTASSUC", false}, {"MA_CUENTAS", true},   {"V_TA_DEPOSITO", true}};
  for (const Caso& c : casos) {
    BusquedaGrabada b;
    QLineEdit* box = caja(QString::fromLatin1(c.tag));
    common::BuscaCodigoTabla(b, *box, 'A');
    EXPECT_EQ(b.visible, c.abre) << '"' << c.tag << '"';
    // The tag keeps its blanks and its case; trimming must not be written back to the field.
    EXPECT_EQ(str(ui::Tag(box)), c.tag);
  }
  // The box says whether it serves the table.
  BusquedaGrabada b;
  b.disponible = false;
  // Tag and key would both open the box here, so its own answer is what stops the routine, before
  // Move.
  common::BuscaCodigoTabla(b, *caja(QStringLiteral("V_MA_ARTICULOS")), 'A');
  EXPECT_FALSE(b.visible);
  EXPECT_TRUE(b.llamadas.isEmpty());
}

TEST_F(BuscaCodigoTabla, VoucherTypeTagIsSearchedUnderItsViewAndPutBack) {
  QLineEdit* box = caja(QStringLiteral("Vt_TA_Cpte"));
  common::BuscaCodigoTabla(busqueda, *box, '1');
  // The box is asked about, and given, the name without the t; the field must still carry its own
  // tag when the call returns.
  EXPECT_EQ(str(busqueda.pedidas.join(',')), "V_TA_Cpte");
  EXPECT_EQ(str(busqueda.tabla), "V_TA_Cpte");
  EXPECT_EQ(str(ui::Tag(box)), "Vt_TA_Cpte");
}

TEST_F(BuscaCodigoTabla, TableSetOnceFromTheTagOrAfterFis) {
  QLineEdit* fis = caja(QStringLiteral("FIS_MA_CUENTAS"));
  common::BuscaCodigoTabla(busqueda, *fis, 'A');
  EXPECT_EQ(str(busqueda.tabla), "MA_CUENTAS");

  // A table already set stays.
  busqueda.visible = false;
  // visible had to be reset above, or the call would return at once and the unchanged table would
  // prove nothing.
  common::BuscaCodigoTabla(busqueda, *caja(QStringLiteral("V_TA_DEPOSITO")), 'A');
  EXPECT_EQ(str(busqueda.tabla), "MA_CUENTAS");
}

TEST_F(BuscaCodigoTabla, SizeFollowsTheBox) {
  struct Caso {
    const char* tag;
    int ancho;
    int esperado;
  };
  // The width is at least 3900 for an ordinary tag, and a wider field passes its own width on:
  // 3000 gives 3900, 4500 stays 4500. FECHA, in either case, gets 2295 beside a 3000 field,
  // narrower than the field itself, but still follows a field of 4500.
  const Caso casos[] = {{"V_MA_ARTICULOS", 3000, 3900}, {"FECHA", 3000, 2295}, {"fecha", 4500, 4500},
                        {"V_MA_ARTICULOS", 4500, 4500}, {"V_MA_ARTICULOS", 3900, 3900}};
  for (const Caso& c : casos) {
    BusquedaGrabada b;
    common::BuscaCodigoTabla(b, *caja(QString::fromLatin1(c.tag), nullptr, c.ancho), 'A');
    EXPECT_EQ(b.width, c.esperado) << c.tag << ' ' << c.ancho;
    EXPECT_EQ(b.height, 2850);
  }
}

TEST_F(BuscaCodigoTabla, PlacedAtTheFramesOffsetInsideOne) {
  auto* marco = new QGroupBox(&form);
  ui::Move(marco, 600, 1200, 6000, 3000);
  QLineEdit* box = caja(QStringLiteral("V_MA_ARTICULOS"), marco);
  common::BuscaCodigoTabla(busqueda, *box, 'A');
  // The field's position is relative to its frame, so the frame's offset is added: 1500 + 600 =
  // 2100 across, and 900 + 1200 - 20 = 2080 down.
  EXPECT_EQ(busqueda.left, 2100);
  EXPECT_EQ(busqueda.top, 2080);

  // Mode "1": the box's own place; any other mode: the form's corner.
  BusquedaGrabada uno;
  common::BuscaCodigoTabla(uno, *box, 'A', QStringLiteral("1"));
  EXPECT_EQ(uno.left, 1500);
  EXPECT_EQ(uno.top, 880);
  BusquedaGrabada otro;
  common::BuscaCodigoTabla(otro, *box, 'A', QStringLiteral("2"));
  EXPECT_EQ(otro.left, 0);
  EXPECT_EQ(otro.top, 0);
}

TEST_F(BuscaCodigoTabla, AFailingStepIsSkipped) {
  busqueda.fallaFoco = true;
  QLineEdit* box = caja(QStringLiteral("Vt_TA_Cpte"));
  common::BuscaCodigoTabla(busqueda, *box, 'A');
  // SetFocus is missing from the log, yet the search after it ran and the final Visible came. The
  // tag has to be restored on this path as well.
  EXPECT_EQ(str(busqueda.llamadas.join(' ')), "Move Visible Busqueda:V_TA_Cpte/12 Visible");
  EXPECT_EQ(str(ui::Tag(box)), "Vt_TA_Cpte");
}

class SpCfg : public ::testing::Test {
 protected:
  void SetUp() override { common::InstalaServiciosComunes(); }
  void TearDown() override { common::RetiraServiciosComunes(); }
};

TEST_F(SpCfg, ReadsTheSettingThroughTheProcedure) {
  // fila takes the key, the value and the auxiliary value. The apostrophe in D'Angelo checks that
  // a quote in a key does not break the lookup, and NULOS holds a null in both columns.
  SesionPrueba s(fila("DeshabilitaBusquedaCodigo", "SI", "x") + fila("Mensaje_Bienvenida", "", "Hola") +
                 fila("Mensaje_Recibido", "Recibido", "aux") + fila("OtraClave", "", "aux") +
                 fila("D'Angelo", "apostrofe") + fila("NULOS", QString(), QString()));
  struct Caso {
    const char* clave;
    const char* valor;
    const char* aux;
  };
  // A key with no row gives one blank, while a row with an empty or null value gives an empty
  // text, so the caller can tell the two apart. Key case is ignored, also when deciding whether a
  // key is a message key. A filled value wins over the auxiliary one, as Mensaje_Recibido shows.
  const Caso casos[] = {
      {"DeshabilitaBusquedaCodigo", "SI", "x"},
      {"deshabilitabusquedacodigo", "SI", "x"},
      {"NoExiste", " ", ""},
      {"Mensaje_Bienvenida", "Hola", "Hola"},  // empty value: the auxiliary one
      {"MENSAJE_BIENVENIDA", "Hola", "Hola"},
      {"Mensaje_Recibido", "Recibido", "aux"},
      {"OtraClave", "", "aux"},  // only the message keys take ValorAux
      {"D'Angelo", "apostrofe", ""},
      {"NULOS", "", ""},
  };
  for (const Caso& c : casos) {
    // Starts filled so that a leftover shows: sp_Cfg must overwrite aux even when no row is found.
    QString aux = QStringLiteral("previo");
    EXPECT_EQ(str(common::sp_Cfg(QString::fromUtf8(c.clave), aux)), c.valor) << c.clave;
    EXPECT_EQ(str(aux), c.aux) << c.clave;
  }
  EXPECT_TRUE(s.script->sent.contains(QStringLiteral("{call sp1_getCfg}")));
  // A key with no row and a message key: still one blank.
  SesionPrueba vacia;
  QString aux;
  EXPECT_EQ(str(common::sp_Cfg(QStringLiteral("Mensaje_Bienvenida"), aux)), " ");
}

TEST_F(SpCfg, FailureGoesToTheErrorRoutine) {
  SesionPrueba s(fila("CLAVE", "v", "a"));
  struct Caso {
    int respuesta;
    const char* valor;
  };
  // Ignore goes on (the missing rows read as no row); Retry and Abort give up.
  const Caso casos[] = {{ui::vbIgnore, " "}, {ui::vbRetry, ""}, {ui::vbAbort, ""}};
  for (const Caso& c : casos) {
    // Armed again on each pass, so that every answer meets a failure of its own.
    s.script->failNext = {dbtest::TestEngine::error(db::err::kSyntax, 2812, "42000", "No existe sp1_getCfg")};
    testsupport::ScriptedDialogs dialogs;
    dialogs.expectMsgBox().promptContains(QStringLiteral("No existe sp1_getCfg")).style(18).answer(c.respuesta);
    QString aux = QStringLiteral("previo");
    EXPECT_EQ(str(common::sp_Cfg(QStringLiteral("CLAVE"), aux)), c.valor) << c.respuesta;
    EXPECT_EQ(str(aux), "") << c.respuesta;
    // One box for Retry as well, so the call was not run again. ASSERT also ends the test before
    // asked()[0] is read from an empty list.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].title.contains(QLatin1String(" - sp_Cfg Aviso al operador!!! - 2 ")))
        << str(dialogs.asked()[0].title);
  }
}

}  // namespace
}  // namespace buscacodigo_test
