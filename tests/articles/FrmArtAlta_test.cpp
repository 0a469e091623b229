// The registration window itself on the real widgets offscreen: what Load reads, the option
// boxes kept per operator and per workstation, the clearing, the keys, and how an opening ends.
#include "articles/ArtAltaFixture.h"

#include "common/ConfigFormulario.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/runtime/Paths.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace frmartalta_test {
namespace {

using artaltatest::config;
using artaltatest::Sesion;
using articles::FrmArtAlta;

// The section name is the workstation key followed by LimpiarPantallaDeArticulos with nothing in
// between, so PC1|CAJERO must match the session's key exactly or the window finds no entry.
QString ini(const char* valor) {
  return QStringLiteral("[PC1|CAJEROLimpiarPantallaDeArticulos]\r\nValor=") + QLatin1String(valor) + QStringLiteral("\r\n");
}

// Replaces whatever the file held, in Latin-1. ASSERT_TRUE needs a function returning void, and
// when it fails it leaves this helper only: the calling test goes on.
void escribeIni(const QString& contenido) {
  QFile f(helper::ClsArchivoIni::RutaArchivo(QLatin1String(articles::kIniArticulos)));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(contenido.toLatin1());
}

// A save that writes the article `codigo` (the registration's own save is not here).
class AltaQueGraba : public FrmArtAlta {
 public:
  // What the simulated save hands back; an empty code stands for a save that failed.
  QString codigo;
  int altas = 0;
  // Leaves the shared state as a save would: the new code in CodArtNuevo, and HayError set when
  // there is none. Counting the calls lets a test tell that a key reached the save exactly once.
  void AltaArticulos() override {
    ++altas;
    estado().CodArtNuevo = codigo;
    estado().HayError = codigo.isEmpty();
  }
};

// Makes the window an AltaQueGraba by setting the factory before the window is first asked for.
// Call it ahead of any s.f() in the test, since ultima is assigned nowhere but in the factory. The
// lambda copies codigo because it outlives this call.
AltaQueGraba& instalaAlta(Sesion& s, const QString& codigo) {
  static AltaQueGraba* ultima = nullptr;
  s.e().fabrica = [codigo] {
    auto* f = new AltaQueGraba;
    f->codigo = codigo;
    ultima = f;
    return f;
  };
  // Asking for the window runs the factory; without this call ultima would still be null, or point
  // to the window of an earlier session.
  s.f();
  return *ultima;
}

// The expected digits equal the number of C in the pattern, in either case: 2CCCCCTTTTTT0 gives 5
// and 2XXXcTTTTT0 gives 1. An empty setting falls back to 5.
TEST(FrmArtAlta, LoadLeeLaConfiguracion) {
  struct Caso {
    const char* tipoEan;
    int digitos;
  } casos[] = {{"CCCCCCC", 7}, {"", 5}, {"2XXXcTTTTT0", 1}, {"2CCCCCTTTTTT0", 5}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipoEan);
    Sesion s(config(QStringLiteral("TIPOEAN"), QLatin1String(c.tipoEan)) +
             config(QStringLiteral("RutaImagenes"), QStringLiteral("  Imagenes\\Web\\ ")) +
             config(QStringLiteral("WSArticulos"), QStringLiteral("https://maestro.example/art/")));
    s.f();
    EXPECT_EQ(s.e().DigitosEan, c.digitos);
    // The blanks around the configured folder go, the closing backslash stays.
    EXPECT_EQ(s.e().CarpetaImagenes, QStringLiteral("Imagenes\\Web\\"));
    // The box follows from WSArticulos having a value; LasCuatroOpcionesSeGuardanPorOperador sees
    // it clear without one.
    EXPECT_TRUE(s.f().ChkBaseMaestra->isChecked());
    EXPECT_EQ(s.f().windowTitle(), QStringLiteral("Articulos"));
  }
}

TEST(FrmArtAlta, ElMantenerValoresVieneDelIniDeLaEstacion) {
  // The value is read as a number and anything but zero checks the box: 2 does as 1 does, while
  // abc counts as 0, the same as having no file.
  struct Caso {
    const char* contenido;  // nullptr: no file
    bool marcado;
  } casos[] = {{nullptr, false}, {"1", true}, {"0", false}, {"abc", false}, {"2", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contenido ? c.contenido : "sin archivo");
    // The file is outside the session's database and outlasts each case, so the case without a
    // file would otherwise read what an earlier one left.
    QFile::remove(helper::ClsArchivoIni::RutaArchivo(QLatin1String(articles::kIniArticulos)));
    if (c.contenido) escribeIni(ini(c.contenido));
    // Created after the file is in place, because the box takes its state when s.f() loads the
    // window.
    Sesion s;
    EXPECT_EQ(s.f().ChkLimpiar->isChecked(), c.marcado);
  }
  // A click writes the workstation's entry at once, in the file's code page.
  QFile::remove(helper::ClsArchivoIni::RutaArchivo(QLatin1String(articles::kIniArticulos)));
  Sesion s;
  data::Session::current().ClaveEstacion = QString::fromUtf8("PÇ1|CAJERO");
  s.f().ChkLimpiar->setChecked(true);
  QFile f(helper::ClsArchivoIni::RutaArchivo(QLatin1String(articles::kIniArticulos)));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // The Ç must be the single byte C7, not the two bytes of UTF-8. The literal is split in two
  // because a hex escape takes every hex digit after it, and the 1 would become part of it.
  EXPECT_TRUE(bytes.contains(QByteArray("[P\xC7" "1|CAJEROLimpiarPantallaDeArticulos]"))) << bytes.constData();
  EXPECT_TRUE(bytes.contains("Valor=1"));
}

TEST(FrmArtAlta, LasCuatroOpcionesSeGuardanPorOperador) {
  Sesion s;
  FrmArtAlta& f = s.f();
  EXPECT_FALSE(f.ChkBaseMaestra->isChecked());  // no catalogue configured
  f.ChkOrdenDP->setChecked(true);
  f.ChkBuscarImagen->setChecked(true);
  EXPECT_EQ(s.db.count(QStringLiteral("TA_CONFIG_FORM WHERE NOMBRE = 'ChkOrdenDP' AND USUARIO = 'OPERADOR'")), 1);
  // Unloading the window destroys the boxes, so what the second window shows can come from nowhere
  // but the stored rows. From here on f must not be used.
  FrmArtAlta::Descarga();
  FrmArtAlta& otra = s.f();
  EXPECT_FALSE(otra.ChkOrdenDP->isChecked());  // Load alone does not restore them
  otra.show();                                 // Activate does
  EXPECT_TRUE(otra.ChkOrdenDP->isChecked());
  EXPECT_TRUE(otra.ChkBuscarImagen->isChecked());
  // This box was not touched, so restoring the others must not check it.
  EXPECT_FALSE(otra.ChkControlPrecios->isChecked());
  otra.hide();
}

TEST(FrmArtAlta, InicializaConYSinMantenerValores) {
  for (bool mantiene : {false, true}) {
    SCOPED_TRACE(mantiene);
    // The list is stored as '   1', padded to four characters, while the setting says 1. The name
    // must still be found, and both the label and pIdLista carry the unpadded 1.
    Sesion s(config(QStringLiteral("PIVA"), QStringLiteral("21")) + config(QStringLiteral("Velm_ListaPR"), QStringLiteral("1")) +
             QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, Nombre) VALUES ('   1', 'LISTA GENERAL')\n"));
    FrmArtAlta& f = s.f();
    f.ChkLimpiar->setChecked(mantiene);
    for (const char* campo : {"Codigo", "Descripcion", "Costo", "Precio", "IdArticulo", "IdRubro"})
      s.campo(campo).setText(QStringLiteral("x"));
    for (int i = 0; i <= 2; ++i) f.TxtDesc(i)->setText(QStringLiteral("d"));
    f.ChkFields(0)->setChecked(true);
    f.ChkFields(1)->setChecked(true);
    // A price and a save in progress are left behind on purpose: both must be reset whether or not
    // the values are kept.
    s.e().UltimoPrecio = rt::Money::fromUnits(5);
    s.e().Grabando = true;
    f.inicializa();
    for (const char* campo : {"Codigo", "Descripcion", "Costo", "Precio", "IdRubro"})
      EXPECT_EQ(s.campo(campo).text(), mantiene ? QStringLiteral("x") : QString()) << campo;
    // IdArticulo is emptied even when the values are kept, unlike the five fields above; the three
    // descriptions and both check boxes are cleared in both modes too.
    EXPECT_EQ(s.campo("IdArticulo").text(), QString());
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(f.TxtDesc(i)->text(), QString());
    EXPECT_FALSE(f.ChkFields(0)->isChecked());
    EXPECT_FALSE(f.ChkFields(1)->isChecked());
    // The rate comes back from PIVA in both modes.
    EXPECT_EQ(s.campo("TasaIVA").text(), QStringLiteral("21"));
    EXPECT_EQ(f.LblLista->text(), QStringLiteral("Lista: 1 LISTA GENERAL"));
    EXPECT_EQ(s.e().pIdLista, QStringLiteral("1"));
    EXPECT_FALSE(s.e().Grabando);
    EXPECT_EQ(s.e().UltimoPrecio, rt::Money());
  }
}

TEST(FrmArtAlta, LaListaEsSiempreLaDeLaConfiguracion) {
  Sesion s;
  // A list left over from before the load, which the load must overwrite.
  s.e().pIdLista = QStringLiteral("7");
  s.f();
  // Velm_ListaPR missing: one blank, and nothing found for it.
  EXPECT_EQ(s.e().pIdLista, QStringLiteral(" "));
  // Three blanks: the one after the colon, the blank list id and the one that separates the id
  // from the empty name.
  EXPECT_EQ(s.f().LblLista->text(), QStringLiteral("Lista:   "));
}

TEST(FrmArtAlta, LasTeclasDeLaVentana) {
  Sesion s;
  AltaQueGraba& f = instalaAlta(s, QStringLiteral("                      125"));
  s.e().DesdeConsulta = true;
  f.show();
  s.campo("Descripcion").setText(QStringLiteral("LECHE"));
  s.campo("Descripcion").setFocus();
  // The key goes to a text field, not to the window, so this also covers the window handling keys
  // while a field has the focus.
  QTest::keyClick(&s.campo("Descripcion"), Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(f.altas, 1);
  EXPECT_TRUE(s.e().pAceptar);
  EXPECT_TRUE(f.isVisible());  // menu mode stays open, cleared, with the confirmation
  EXPECT_EQ(f.LblProceso->text(), QStringLiteral("Se ha grabado correctamente el articulo                       125"));
  // Escape withdraws the acceptance that the save had just set, as well as hiding the window.
  QTest::keyClick(&s.campo("Codigo"), Qt::Key_Escape);
  EXPECT_FALSE(s.e().pAceptar);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(FrmArtAlta::Cargada());  // hidden, not unloaded
}

TEST(FrmArtAlta, ComoTerminaUnaApertura) {
  // A successful save closes the window in validation mode and leaves it open in menu mode. A
  // description of blanks counts as empty, and neither an empty one nor a failed save is accepted;
  // the window then stays open for another try.
  struct Caso {
    const char* nombre;
    bool desdeConsulta;
    const char* descripcion;
    const char* graba;   // the code the save writes; "" a failed save
    bool aceptado;
    bool visible;
  } casos[] = {
      {"validacion, graba", false, "LECHE", "                      125", true, false},
      {"validacion, descripcion vacia", false, "  ", "                      125", false, true},
      {"validacion, la grabacion falla", false, "LECHE", "", false, true},
      {"menu, graba", true, "LECHE", "                      125", true, true},
      {"menu, descripcion vacia", true, "", "                      125", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s;
    s.e().DesdeConsulta = c.desdeConsulta;  // the banner is decided when the window loads
    AltaQueGraba& f = instalaAlta(s, QLatin1String(c.graba));
    // The steps are queued before the opening because MuestraFrmArtAlta shows the window modally:
    // they run while it is up, and pAceptar is checked once the call returns.
    s.dialogs.expectModal().form(QStringLiteral("FrmArtAlta")).drive([&](QDialog&) {
      EXPECT_EQ(f.Label1->isVisible(), !c.desdeConsulta);
      EXPECT_EQ(s.campo("Codigo").text(), QStringLiteral("7790001"));
      s.campo("Descripcion").setText(QLatin1String(c.descripcion));
      f.CmdAlta->click();
      EXPECT_EQ(f.isVisible(), c.visible);
    });
    articles::MuestraFrmArtAlta(c.desdeConsulta, QStringLiteral("7790001"), QStringLiteral("3"));
    EXPECT_EQ(s.e().pAceptar, c.aceptado);
  }
}

TEST(FrmArtAlta, UnaAperturaNoHeredaLoQueDejoLaAnterior) {
  Sesion s;
  AltaQueGraba& f = instalaAlta(s, QStringLiteral("                        A"));
  s.dialogs.expectModal().form(QStringLiteral("FrmArtAlta")).drive([&](QDialog&) {
    s.campo("Descripcion").setText(QStringLiteral("ARTICULO A"));
    f.CmdAlta->click();
  });
  articles::MuestraFrmArtAlta(false, QStringLiteral("A"), QString());
  EXPECT_TRUE(s.e().pAceptar);
  // The code keeps its left padding in the state, hence the trim.
  EXPECT_EQ(s.e().CodArtNuevo.trimmed(), QStringLiteral("A"));
  // The next opening is closed with its close box: nothing of A comes back.
  s.dialogs.expectModal().form(QStringLiteral("FrmArtAlta")).drive([](QDialog& d) { d.close(); });
  articles::MuestraFrmArtAlta(false, QStringLiteral("B"), QString());
  // Both results of the first opening, true and the code A, must be gone even though nothing was
  // entered in the second.
  EXPECT_FALSE(s.e().pAceptar);
  EXPECT_EQ(s.e().CodArtNuevo, QString());
  // Deferred deletions wait for an event loop, and none runs here; delivering them by hand lets
  // the window go before Cargada is asked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(FrmArtAlta::Cargada());  // the close box unloads
}

// The new code moves rather than being copied: it reaches the field trimmed, "   77 " as 77, and
// the state is emptied so that a second call has nothing left to put.
TEST(FrmArtAlta, PonerCodigo) {
  Sesion s;
  s.e().CodArtNuevo = QStringLiteral("   77 ");
  s.f().PonerCodigo();
  EXPECT_EQ(s.campo("Codigo").text(), QStringLiteral("77"));
  EXPECT_EQ(s.e().CodArtNuevo, QString());
}

}  // namespace
}  // namespace frmartalta_test
