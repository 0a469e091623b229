/*
 * Checks the status bar, the skins and the form set-up, mostly against a session on a test
 * database. The status-bar tests build a window, call MuestraBarraEstado and read the labels back
 * by object name. The skin tests write a number to the program's INI file and follow it through
 * NumeroSkin, SkinDeNumero and HojaEstiloSkin to the sheet that AplicaSkin leaves on a widget. The
 * last test loads the demo database and checks parameters, cash box and company data together.
 * Input travels largely through the globals gDB() and Session::current(), so it has to be set
 * before the call under check.
 */
#include "SettingsFixture.h"
#include "data/CargaParametros.h"
#include "data/DatosEmpresa.h"
#include "data/FormSetup.h"
#include "platform/db/SchemaLoader.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/runtime/Paths.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace formsetup_test {
using namespace helper;
using namespace data;

using settingstest::SesionPrueba;

namespace {

// A missing label gives a text of its own, so a lost panel fails a comparison readably and is not
// mistaken for an empty one.
QString panel(QStatusBar& b, const char* clave) {
  QLabel* l = b.findChild<QLabel*>(QString::fromLatin1(clave));
  return l ? l->text() : QStringLiteral("<sin panel>");
}

// The base is built before the members and the constructor body, so db is ready for `cajas` and
// the window exists when the panels are created.
struct BarraPrueba : SesionPrueba {
  explicit BarraPrueba(const QString& cajas = QString()) {
    if (!cajas.isEmpty()) db.execute(cajas);
    // Fixed names, so that the panels can be compared with literal texts such as "Srv: SQLITE".
    gDB().gServidor = QStringLiteral("SQLITE");
    gDB().gDbName = QStringLiteral("demo.db");
    gDB().gUsuario = QStringLiteral("sa");
    CreaPanelesBarraEstado(barra);
  }
  QMainWindow ventana;
  // Refers to the bar owned by `ventana`, which must stay declared above it: members are
  // initialised in order of declaration.
  QStatusBar& barra = *ventana.statusBar();
};

TEST(BarraEstado, PanelesDeLaSesion) {
  // The key is stored right-aligned in four places while the session holds a plain "2": the box
  // must be found all the same, and the description shown without its outer blanks.
  BarraPrueba p(QStringLiteral("INSERT INTO V_TA_CAJAS (IdCajas, Descripcion) VALUES ('   2', ' CAJA MOSTRADOR ')"));
  QCoreApplication::setApplicationVersion(QStringLiteral("3.4.5"));
  Session::current().UsuarioLogeado = QStringLiteral("ana");
  Session::current().IdCaja = QStringLiteral("2");
  // isVisible() is true for a child only once its window is shown, so the check on the labels
  // needs this.
  p.ventana.show();
  MuestraBarraEstado(p.barra, QStringLiteral("Listo"));
  EXPECT_EQ(panel(p.barra, "MENSAJE"), QStringLiteral("Listo"));
  EXPECT_EQ(panel(p.barra, "SERVER"), QStringLiteral("Srv: SQLITE"));
  EXPECT_EQ(panel(p.barra, "USUARIO"), QStringLiteral("Uid: ana"));
  EXPECT_EQ(panel(p.barra, "BASEDEDATOS"), QStringLiteral("Db: demo.db"));
  EXPECT_EQ(panel(p.barra, "CAJA"), QStringLiteral("2 CAJA MOSTRADOR"));
  EXPECT_EQ(panel(p.barra, "VERSION"), QStringLiteral("V.3.4.5"));
  for (const char* clave : {"SERVER", "USUARIO", "BASEDEDATOS", "CAJA"}) {
    QLabel* l = p.barra.findChild<QLabel*>(QString::fromLatin1(clave));
    EXPECT_EQ(l->toolTip(), l->text()) << clave;
    EXPECT_TRUE(l->isVisible()) << clave;
  }

  // A second call changes only the message.
  Session::current().UsuarioLogeado = QStringLiteral("beto");
  // "SERVER" still has its text, so the new operator is in the session but not yet on the bar.
  MuestraBarraEstado(p.barra, QStringLiteral("Otro"));
  EXPECT_EQ(panel(p.barra, "MENSAJE"), QStringLiteral("Otro"));
  EXPECT_EQ(panel(p.barra, "USUARIO"), QStringLiteral("Uid: ana"));

  // With "SERVER" emptied (a change of operator) every panel is filled again.
  p.barra.findChild<QLabel*>(QStringLiteral("SERVER"))->clear();
  // The padded number finds the same row, and the panel shows it as the session holds it, blanks
  // included.
  Session::current().IdCaja = QStringLiteral("   2");
  MuestraBarraEstado(p.barra, QString());
  EXPECT_EQ(panel(p.barra, "USUARIO"), QStringLiteral("Uid: beto"));
  EXPECT_EQ(panel(p.barra, "SERVER"), QStringLiteral("Srv: SQLITE"));
  EXPECT_EQ(panel(p.barra, "CAJA"), QStringLiteral("   2 CAJA MOSTRADOR"));
  // An empty message replaces "Otro"; it does not leave the old text standing.
  EXPECT_TRUE(panel(p.barra, "MENSAJE").isEmpty());
}

// With no operator logged in the panel falls back to gUsuario. An empty box number becomes "1", is
// written back to the session, and finds the row stored as '   1'.
TEST(BarraEstado, SinOperadorElUsuarioDeLaConexionYCajaUno) {
  BarraPrueba p(QStringLiteral("INSERT INTO V_TA_CAJAS (IdCajas, Descripcion) VALUES ('   1', 'PRINCIPAL')"));
  MuestraBarraEstado(p.barra, QString());
  EXPECT_EQ(panel(p.barra, "USUARIO"), QStringLiteral("Uid: sa"));
  EXPECT_EQ(Session::current().IdCaja, QStringLiteral("1"));
  EXPECT_EQ(panel(p.barra, "CAJA"), QStringLiteral("1 PRINCIPAL"));
}

// The operator's rights choose the outcome: for an administrator the missing box 7 is added and
// described as "CAJA 7"; anybody else gets a warning and no row.
TEST(BarraEstado, CajaInexistente) {
  struct Caso {
    bool administrador;
    long filas;
    const char* caja;
  } casos[] = {{true, 1, "7 CAJA 7"}, {false, 0, "7 CAJA INEXISTENTE"}};
  for (const Caso& c : casos) {
    // A new database for each case, so the row counts below belong to that case alone.
    BarraPrueba p;
    gDB().gEsAdmin = c.administrador;
    Session::current().IdCaja = QStringLiteral("7");
    testsupport::ScriptedDialogs dialogos;
    if (!c.administrador)
      dialogos.expectMsgBox().prompt("La caja 7 no existe. Comuniquese con el Administrador del sistema").style(48);
    MuestraBarraEstado(p.barra, QString());
    // The created row carries the four-place key, '   7', though the session says "7".
    EXPECT_EQ(p.filas("V_TA_CAJAS WHERE IdCajas = '   7'"), c.filas) << c.administrador;
    EXPECT_EQ(panel(p.barra, "CAJA"), QString::fromUtf8(c.caja)) << c.administrador;
    // Created once: a second status bar finds it.
    QMainWindow otra;
    CreaPanelesBarraEstado(*otra.statusBar());
    // Nothing was stored for this operator, so filling another bar warns again.
    if (!c.administrador) dialogos.expectMsgBox().promptContains("La caja 7 no existe");
    MuestraBarraEstado(*otra.statusBar(), QString());
    EXPECT_EQ(p.filas("V_TA_CAJAS"), c.filas);
  }
}

// Only the open flag is lowered; the test database stays usable for the count below. The panel
// keeps the number and its separating blank with no description, unlike the text for a box looked
// up and not found.
TEST(BarraEstado, SinConexionNiAvisoNiCaja) {
  BarraPrueba p;
  gDB().gOpenFlag = false;
  testsupport::ScriptedDialogs dialogos;  // any box would fail the test
  MuestraBarraEstado(p.barra, QStringLiteral("m"));
  EXPECT_EQ(panel(p.barra, "CAJA"), QStringLiteral("1 "));
  EXPECT_EQ(p.filas("V_TA_CAJAS"), 0);
}

// "SERVER" is the panel whose text decides whether the others are filled, so its absence must
// count as not yet filled. Administrator rights let box 1 be created without a warning.
TEST(BarraEstado, UnPanelQueFaltaNoImpideLosDemas) {
  BarraPrueba p;
  delete p.barra.findChild<QLabel*>(QStringLiteral("SERVER"));
  gDB().gEsAdmin = true;
  MuestraBarraEstado(p.barra, QStringLiteral("m"));
  EXPECT_EQ(panel(p.barra, "CAJA"), QStringLiteral("1 CAJA 1"));
  EXPECT_EQ(panel(p.barra, "USUARIO"), QStringLiteral("Uid: sa"));
}

// ---- Skins ----

TEST(Skin, NumeroDelIniYPaquete) {
  SesionPrueba s;
  gDB().gDbName = QStringLiteral("Demo");
  const QString ini = QDir(rt::programFolder()).filePath(QStringLiteral("KQ000pr.INI"));
  struct Caso {
    const char* valor;  // nullptr: no key
    int numero;
    const char* archivo;
    const char* iniSkin;
  } casos[] = {
      {nullptr, 4, "Styles\\iTunes", "Normalitunes.ini"},
      {"1", 1, "Styles\\Vista.cjstyles", ""},
      {"2", 2, "Styles\\WinXP.Luna.cjstyles", ""},
      {" 3 ", 3, "Styles\\WinXP.Royale.cjstyles", ""},
      {"9", 9, "Styles\\Office2007.cjstyles", ""},
      {"0", 0, "Styles\\Office2007.cjstyles", ""},
  };
  // The file is removed first, so the case without a key really has none and gets the default, 4.
  // Unknown numbers such as 9 and 0 come back unchanged from NumeroSkin; it is SkinDeNumero that
  // gives both the Office2007 package.
  for (const Caso& c : casos) {
    QFile::remove(ini);
    if (c.valor) {
      ASSERT_TRUE(archivoIni().GrabaIni(QStringLiteral("kq000pr.ini"), SeccionSkin(), QStringLiteral("Styles"),
                                        QString::fromUtf8(c.valor)));
    }
    EXPECT_EQ(NumeroSkin(), c.numero) << c.valor;
    const Skin skin = SkinDeNumero(NumeroSkin());
    EXPECT_EQ(skin.archivo, QString::fromUtf8(c.archivo)) << c.valor;
    EXPECT_EQ(skin.ini, QString::fromUtf8(c.iniSkin)) << c.valor;
    QWidget f;
    AplicaSkin(f);
    EXPECT_EQ(f.property("skin").toInt(), c.numero);
    EXPECT_EQ(f.styleSheet(), HojaEstiloSkin(skin));
    EXPECT_FALSE(f.styleSheet().isEmpty());
  }
  // The section is the user's and the database's: another database keeps its own choice.
  ASSERT_TRUE(archivoIni().GrabaIni(QStringLiteral("kq000pr.ini"), SeccionSkin(), QStringLiteral("Styles"), QStringLiteral("2")));
  // The 2 was written to the section named while the database was "Demo"; under "Otra" that
  // section has no key, hence the default again.
  gDB().gDbName = QStringLiteral("Otra");
  EXPECT_EQ(NumeroSkin(), 4);
  QFile::remove(ini);
}

// A .qss file named after the package, in lower case, replaces the built-in sheet whole:
// Vista.cjstyles takes vista.qss.
TEST(Skin, HojaPropiaJuntoAlPaquete) {
  SesionPrueba s;
  const QString carpeta = QDir(rt::programFolder()).filePath(QStringLiteral("Styles"));
  QDir().mkpath(carpeta);
  QFile propia(QDir(carpeta).filePath(QStringLiteral("vista.qss")));
  ASSERT_TRUE(propia.open(QIODevice::WriteOnly));
  propia.write("QWidget { color: red; }");
  // Closing flushes the buffered text before the sheet is read back through another handle.
  propia.close();
  EXPECT_EQ(HojaEstiloSkin(SkinDeNumero(1)), QStringLiteral("QWidget { color: red; }"));
  EXPECT_NE(HojaEstiloSkin(SkinDeNumero(2)), HojaEstiloSkin(SkinDeNumero(1)));
  // Removed so that a later test using this program folder does not pick up the red sheet.
  QDir(carpeta).removeRecursively();
}

TEST(ConfiguraFormulario, ElIconoDelPrograma) {
  ASSERT_TRUE(QFile::exists(QStringLiteral(":/ICONKELVARO")));
  // QIcon has no equality, so the icons are compared as images drawn at one size.
  const QImage icono = QIcon(QStringLiteral(":/ICONKELVARO")).pixmap(32, 32).toImage();
  ASSERT_FALSE(icono.isNull());
  QWidget formulario;
  QDialog dialogo;
  QMainWindow principal;
  // The casts give the list a single element type; without them it could not be deduced.
  for (QWidget* w : {&formulario, static_cast<QWidget*>(&dialogo), static_cast<QWidget*>(&principal)}) {
    // Qt answers with the application's icon when a widget has none, so this also proves that the
    // icon found later comes from the call.
    ASSERT_TRUE(w->windowIcon().isNull());
    ConfiguraFormulario(*w);
    EXPECT_EQ(w->windowIcon().pixmap(32, 32).toImage(), icono);
  }
}

// The bar is found by its object name, and its StyleBar property takes the session's EstiloBarras.
TEST(ConfiguraFormulario, EstiloDeLaBarraDeAcciones) {
  SesionPrueba s;
  Session::current().EstiloBarras = QStringLiteral("2");
  QWidget conBarra;
  QObject* barra = new QWidget(&conBarra);
  barra->setObjectName(QStringLiteral("UtilKit1"));
  ConfiguraFormulario(conBarra);
  EXPECT_EQ(barra->property("StyleBar").toString(), QStringLiteral("2"));
  QWidget sinBarra;
  ConfiguraFormulario(sinBarra);  // nothing to set, nothing fails
}

}  // namespace

namespace {

// The demo database as the program creates it: the start-up load is complete and the status
// bar shows its cash box.
TEST(Demo, CargaYBarraSobreLaBaseDeDemostracion) {
  SesionPrueba s;
  // The demo rows must be in place before CargaParametros reads them.
  db::SchemaLoader::applyDemo(s.db.connection(), db::SchemaLoader::sourceDemoFolder());
  const ResultadoCargaParametros r = CargaParametros();
  EXPECT_TRUE(r.completa()) << r.mensaje().toStdString();
  const Session& x = Session::current();
  EXPECT_EQ(x.DecimalesImportes, QStringLiteral("2"));
  EXPECT_TRUE(x.PideClaveStockNegativo);
  EXPECT_EQ(x.CondIvaEmpresa, 1);
  EXPECT_EQ(x.TextoClientes, QStringLiteral("C"));  // the prefix of the demo's customer codes
  QMainWindow ventana;
  CreaPanelesBarraEstado(*ventana.statusBar());
  // Without administrator rights a missing box would not be created, so the name shown has to come
  // from the demo's own row.
  gDB().gEsAdmin = false;
  MuestraBarraEstado(*ventana.statusBar(), QStringLiteral("Listo"));
  EXPECT_EQ(panel(*ventana.statusBar(), "CAJA"), QStringLiteral("1 CAJA PRINCIPAL"));
  QString razon, cuit, inicio, ingresos, condicion, pdv, domicilio;
  // The results come back through the reference arguments; two of them are compared.
  ObtieneDatosEmpresa(QStringLiteral("2"), razon, cuit, inicio, ingresos, condicion, pdv, domicilio);
  EXPECT_EQ(razon, QStringLiteral("Demo Norte S.R.L."));
  EXPECT_EQ(domicilio, QStringLiteral("San Martin 1200"));
}

}  // namespace
}  // namespace formsetup_test
