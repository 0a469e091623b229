// The progress window offscreen: the environment from the electronic-invoice address, the log
// and its scrolling, the one live instance and its release, unattended runs, the roads' start
// and end, and the close button.
#include "einvoice/FrmDisplayFacturacionElectronica.h"

#include "einvoice/EinvoiceFixture.h"
#include "einvoice/EstadoFE.h"
#include "einvoice/ResCpteEleC.h"
#include "fiscal/EstadoFiscal.h"
#include "support/Texto.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace frmdisplayfacturacionelectronica_test {
using namespace einvoice;

namespace {

// A session with the given settings, no live window before or after, an ordinary edition.
struct Ventana : einvoicetest::Sesion {
  // Any window left alive is released once the session is open, so the next DisplayFE() builds a
  // new one under this session's settings.
  explicit Ventana(const QString& filas = QString()) : Sesion(filas) { LiberaDisplayFE(); }
  // The body runs before the base session is torn down, so the window goes while its database is
  // still open. The edition is global state that outlives the session and is put back to Ventas
  // for the next test.
  ~Ventana() {
    LiberaDisplayFE();
    setEdicion(Edicion::Ventas);
    // Qt runs deferred deletes from an event loop, and these tests run none, so anything waiting
    // on deleteLater is destroyed here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

// The text "homo" anywhere in the address, in any case, means the test environment: it may sit in
// the path, in the host name or be the whole value. A blank or absent setting counts as
// production.
TEST(DisplayFE, AmbienteSegunLaDireccion) {
  struct Caso {
    const char* url;  // nullptr: no setting
    bool prueba;
  } casos[] = {
      {"https://x/HOMO/service.asmx", true},
      {"https://wswhomo.example/wsfev1", true},
      {"homo", true},
      {"  https://x/Homologacion  ", true},
      {"https://servicios1.example/wsfev1", false},
      {"", false},
      {"   ", false},
      {nullptr, false},
  };
  for (const Caso& c : casos) {
    // A null url inserts no row at all, while "" inserts a row with an empty value. Each case
    // opens its own session and window, so no label is carried over from the case before.
    Ventana v(c.url ? einvoicetest::cfg(QStringLiteral("WSFE_URL"), QLatin1String(c.url)) : QString());
    FrmDisplayFacturacionElectronica& w = DisplayFE();
    // Streaming a null const char* is not allowed, so the absent key gets a printable name for the
    // failure messages.
    const char* nombre = c.url ? c.url : "(sin clave)";
    EXPECT_EQ(str(w.LblModo->text()), c.prueba ? "AMBIENTE DE PRUEBA" : "AMBIENTE DE PRODUCCION") << nombre;
    EXPECT_EQ(w.LblModo->palette().color(QPalette::Window), c.prueba ? QColor(255, 0, 0) : QColor(0, 0, 255)) << nombre;
    EXPECT_EQ(w.LblModo->palette().color(QPalette::WindowText), QColor(Qt::white)) << nombre;
    // A child label paints its Window colour only with this flag on; without it the red or blue of
    // the palette would be set but not seen.
    EXPECT_TRUE(w.LblModo->autoFillBackground()) << nombre;
  }
}

TEST(DisplayFE, VentanaYControles) {
  Ventana v;
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  EXPECT_TRUE(w.windowFlags() & Qt::Tool);
  EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(w.windowTitle().isEmpty());
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(str(w.Label3->text()), "FACTURACION ELECTRONICA");
  EXPECT_TRUE(w.Label3->font().bold());
  EXPECT_EQ(str(w.cmdCerrar->text()), "&Cerrar");
  // isHidden() tells that the button itself was hidden. isVisible() would be false here anyway,
  // because its window has not been shown yet.
  EXPECT_TRUE(w.cmdCerrar->isHidden());
  EXPECT_FALSE(w.Image1->pixmap().isNull());
  EXPECT_FALSE(w.isVisible());  // loading does not show it
  w.muestra();
  EXPECT_TRUE(w.isVisible());
  w.oculta();
  EXPECT_FALSE(w.isVisible());
}

TEST(DisplayFE, LineasConCrLfYSiempreLaUltimaVisible) {
  Ventana v;
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  w.muestra();
  w.agregaMensaje(QStringLiteral("Creando Objecto WSAA"));
  // An empty message still adds its own line, which gives the second CR LF expected below.
  w.agregaMensaje(QString());
  EXPECT_EQ(str(w.texto()), "Creando Objecto WSAA\r\n\r\n");
  QScrollBar* barra = w.txtDisplay->verticalScrollBar();
  for (int i = 0; i < 25; ++i) {
    // The bar is sent to the top before each message, so only the append itself can bring it back
    // to the end.
    barra->setValue(0);
    w.agregaMensaje(QStringLiteral("línea %1").arg(i));
  }
  // The lines must overflow the box; with a maximum of 0 the next check would hold without any
  // scrolling.
  EXPECT_GT(barra->maximum(), 0);
  EXPECT_EQ(barra->value(), barra->maximum());
  // The control gives its text with bare line feeds, while texto() gives the same lines with CR
  // LF.
  EXPECT_TRUE(w.txtDisplay->toPlainText().endsWith(QStringLiteral("línea 24\n")));
  EXPECT_TRUE(w.texto().endsWith(QStringLiteral("línea 24\r\n")));
}

TEST(DisplayFE, UnaInstanciaYOtraNuevaTrasLiberarla) {
  Ventana v;
  EXPECT_EQ(DisplayFEAbierta(), nullptr);
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  EXPECT_EQ(&DisplayFE(), &w);
  EXPECT_EQ(DisplayFEAbierta(), &w);
  // The first window is left shown, with text and with its button out, so that anything carried
  // over to the next one is noticed. The new window is judged by its state and not by its address,
  // which may be the same again.
  w.muestra();
  w.agregaMensaje(QStringLiteral("algo"));
  w.cmdCerrar->setVisible(true);
  LiberaDisplayFE();
  EXPECT_EQ(DisplayFEAbierta(), nullptr);
  FrmDisplayFacturacionElectronica& otra = DisplayFE();
  EXPECT_TRUE(otra.texto().isEmpty());
  EXPECT_TRUE(otra.txtDisplay->toPlainText().isEmpty());
  EXPECT_TRUE(otra.cmdCerrar->isHidden());
  EXPECT_FALSE(otra.isVisible());
}

TEST(DisplayFE, CerrarLiberaYEnProcesoDiferidoFijaElModoPrueba) {
  for (const Edicion e : {Edicion::Ventas, Edicion::ProcesoDiferido, Edicion::VisorComprobantes}) {
    Ventana v;
    setEdicion(e);
    // The flag lives outside the window and the session, so it is cleared in each pass; otherwise
    // the value set by the deferred edition would still be there for the edition after it.
    fiscal::estadoFiscal().gModoPruebaFiscal = false;
    FrmDisplayFacturacionElectronica& w = DisplayFE();
    w.muestra();
    w.agregaMensaje(QStringLiteral("* ERROR: rechazado"));
    w.cmdCerrar->setVisible(true);
    w.cmdCerrar->click();
    // The window is read after its release, so this needs the object to outlive the click; the
    // deferred deletes are run in the fixture's destructor.
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(DisplayFEAbierta(), nullptr);
    EXPECT_EQ(fiscal::estadoFiscal().gModoPruebaFiscal, e == Edicion::ProcesoDiferido);
    EXPECT_TRUE(DisplayFE().texto().isEmpty());
  }
}

// The automatic flag or the deferred edition makes both roads unattended, while the viewer edition
// does so for the electronic road alone.
TEST(DisplayFE, CorridaDesatendida) {
  struct Caso {
    bool automaticos;
    Edicion edicion;
    bool electronico, exportacion;  // unattended on each road
  } casos[] = {
      {false, Edicion::Ventas, false, false},
      {true, Edicion::Ventas, true, true},
      {false, Edicion::ProcesoDiferido, true, true},
      {false, Edicion::VisorComprobantes, true, false},
  };
  for (const Caso& c : casos) {
    Ventana v;
    estadoFE().gCptesAutomaticos = c.automaticos;
    setEdicion(c.edicion);
    EXPECT_EQ(CorridaDesatendida(true), c.electronico);
    EXPECT_EQ(CorridaDesatendida(false), c.exportacion);
  }
}

TEST(DisplayFE, ConComprobantesAutomaticosNuncaSeMuestraNiSeVacia) {
  Ventana v;
  estadoFE().gCptesAutomaticos = true;
  DisplayFE().agregaMensaje(QStringLiteral("primer camino"));
  ResCpteEleC primero;
  primero.Mensaje = QStringLiteral("sin respuesta");
  // A failed road adds its Mensaje to the log after "* ERROR: ", and the window stays alive with
  // its lines.
  TerminaDisplayFE(primero);

  // In an unattended run the start of a road neither shows the window nor empties it, so the
  // second road writes below the first.
  IniciaDisplayFE(true);
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  EXPECT_FALSE(w.isVisible());
  w.agregaMensaje(QStringLiteral("segundo camino"));
  // Even a direct call to show it has no effect while the automatic flag is on.
  w.muestra();
  EXPECT_FALSE(w.isVisible());
  ResCpteEleC segundo;
  segundo.Mensaje = QStringLiteral("rechazado");
  TerminaDisplayFE(segundo);
  // The second road's detail is the whole log, so it holds the first road's lines and error too.
  EXPECT_EQ(str(segundo.DetalleError),
            "primer camino\r\n* ERROR: sin respuesta\r\nsegundo camino\r\n* ERROR: rechazado\r\n");
  EXPECT_FALSE(w.isVisible());
}

TEST(DisplayFE, CaminoConOperador) {
  Ventana v;
  DisplayFE().agregaMensaje(QStringLiteral("de antes"));
  // With an operator present the start shows the window and drops what was logged before, here "de
  // antes".
  IniciaDisplayFE(true);
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.texto().isEmpty());
  w.agregaMensaje(QStringLiteral("Creando Objecto WSAA"));
  ResCpteEleC r;
  r.Mensaje = QStringLiteral("No ha informado el modo de operacion");
  // Only Mensaje was filled in, so the result counts as failed: the log is copied to DetalleError
  // and the close button appears, leaving the operator to close the window.
  TerminaDisplayFE(r);
  EXPECT_EQ(str(r.DetalleError), "Creando Objecto WSAA\r\n* ERROR: No ha informado el modo de operacion\r\n");
  EXPECT_FALSE(w.cmdCerrar->isHidden());
  EXPECT_EQ(DisplayFEAbierta(), &w);

  // A successful road releases the window: its lines are not an error detail, and the next
  // road starts afresh.
  IniciaDisplayFE(true);
  DisplayFE().agregaMensaje(QStringLiteral("Conectando al WSFE"));
  ResCpteEleC bien;
  bien.success = true;
  // The detail is filled beforehand to show that a successful end empties it instead of leaving it
  // as it was.
  bien.DetalleError = QStringLiteral("resto");
  TerminaDisplayFE(bien);
  EXPECT_TRUE(bien.DetalleError.isEmpty());
  EXPECT_EQ(DisplayFEAbierta(), nullptr);
}

TEST(DisplayFE, EdicionDeOpcion) {
  Edicion e = Edicion::Ventas;
  EXPECT_TRUE(EdicionDeOpcion(QStringLiteral("--diferido"), e));
  EXPECT_EQ(e, Edicion::ProcesoDiferido);
  EXPECT_TRUE(EdicionDeOpcion(QStringLiteral("--visor"), e));
  EXPECT_EQ(e, Edicion::VisorComprobantes);
  // An unknown option returns false and must not touch the output: it still holds the viewer
  // edition from the call above.
  EXPECT_FALSE(EdicionDeOpcion(QStringLiteral("--demo"), e));
  EXPECT_EQ(e, Edicion::VisorComprobantes);
}
}  // namespace frmdisplayfacturacionelectronica_test
