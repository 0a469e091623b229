// The weighing window on the demo form, reading the simulated scale on its pseudo-terminal:
// frames as they arrive, the line a weighing adds through the voucher's editor, the labels and
// the window's answers to bad input.
#include "voucher/scale/FrmPesaje.h"

#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "common/Balanza.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsUtiles.h"
#include "common/Formato.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FrmMsgBox.h"
#include "platform/ui/KeyCodes.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "support/Texto.h"
#include "support/scale_sim/SimuladorBalanza.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace frmpesaje_test {
namespace {

namespace col = common::ColArticulo;
using simbalanza::SimuladorBalanza;

// Gives each test its own program folder: VENTAS_HOME points at a fresh one while the object lives
// and takes its earlier value back in the destructor. As a member of Pesaje it is built before the
// simulator and the form and destroyed after them.
struct CarpetaPrograma {
  CarpetaPrograma() : antes(qgetenv("VENTAS_HOME")) {
    qputenv("VENTAS_HOME", testsupport::freshFolder(QStringLiteral("programa")).toUtf8());
  }
  ~CarpetaPrograma() { qputenv("VENTAS_HOME", antes); }
  // The value from before, read in the initializer list, which runs ahead of the constructor's
  // body that overwrites the variable.
  QByteArray antes;
};

// Writes one key of the scale's settings. The window reads them in Form_Load or AbrirComm, not
// when it is built, so a test may still change a key after Pesaje is up.
void grabaIni(const char* clave, const QString& valor) {
  helper::archivoIni().GrabaIni(QLatin1String(common::ArchivoConfigBalanza), QLatin1String(common::kSeccionBalanza),
                                QLatin1String(clave), valor);
}

// COM3 is the simulator's device.
void puerto(const QString& dispositivo) {
  // Truncate makes each call replace the whole mapping, so a later call can send COM3 to another
  // device. The ASSERT leaves only this helper, not the test that called it.
  QFile f(rt::programFile(QStringLiteral("Puertos.ini")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("[Puertos]\nCOM3=" + dispositivo.toUtf8() + "\n");
}

// Runs the event loop while it waits, so port data and timers are delivered meanwhile. It returns
// as soon as the condition holds and gives false after 10 seconds, which is why callers check the
// result.
bool espera(const std::function<bool()>& condicion) { return QTest::qWaitFor(condicion, 10000); }

// Stands in for the report renderer and keeps the requests instead of printing. It installs itself
// when built and puts the previous renderer back when destroyed, so its lifetime must nest inside
// that of the renderer it replaces.
class Grabador : public helper::RenderizadorReportes {
 public:
  Grabador() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~Grabador() override { helper::instalaRenderizadorReportes(anterior_); }
  // Stores a copy, so a test can look at the request after the printing call has returned.
  void imprime(const helper::PedidoReporte& p) override { pedidos.push_back(p); }
  void finImpresion(int) override {}
  std::vector<helper::PedidoReporte> pedidos;

 private:
  // Not owned; held only to be reinstalled.
  helper::RenderizadorReportes* anterior_;
};

// A voucher for the demo customer open on the demo form, the scale enabled on COM3.
struct Pesaje {
  // Model 0 asks for the weight with the byte 5 and model 1 with "W". Session, port and settings
  // are prepared before the form is opened for entry, and the weighing window is built last but
  // not loaded: tests call abre or Form_Load after adjusting what they need.
  explicit Pesaje(int modelo = 0) {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session& s = data::Session::current();
    s.UsuarioLogeado = QStringLiteral("DEMO");
    s.UnegocioSesion = QStringLiteral("   1");
    s.IdCaja = QStringLiteral("1");
    s.ClaveEstacion = data::ArmaClaveEstacion(data::NombreEquipo(), data::UsuarioSistema());
    puerto(sim.dispositivo());
    grabaIni("USABALANZA", QStringLiteral("SI"));
    grabaIni("CommPort", QStringLiteral("3"));
    grabaIni("MODELO", QString::number(modelo));
    // The chain stops at the first step that fails. A constructor cannot use ASSERT, so the
    // outcome stays in listo; when it is false ventana is null, and each test must check listo
    // before touching the window.
    listo = vouchertest::abreParaEntrada(f) && vouchertest::muestraActivo(f) && elige("FC");
    if (!listo) return;
    f.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("15/03/2024"));
    // Typed and ended with Return rather than set as text, so the box's own key handling runs for
    // the account.
    teclea(*f.CampoCabecera(QStringLiteral("CUENTA")), QStringLiteral("C0001"));
    f.SSTab1->setCurrentIndex(1);
    ventana = std::make_unique<voucher::FrmPesaje>(f);
  }
  // Chooses a voucher type as an operator would. setCurrentIndex alone does not emit activated, so
  // the signal is sent by hand, and the result tells whether the form really ended on that type.
  bool elige(const char* tc) {
    const int i = f.tipos().ObtieneIndexTC(QLatin1String(tc));
    if (i < 0) return false;
    f.CmbTC->setCurrentIndex(i);
    Q_EMIT f.CmbTC->activated(i);
    return f.tipos().FNTC() == QLatin1String(tc);
  }
  // Focus comes first, with up to 5 seconds to arrive, so the form sees the box as the active one.
  // Selecting everything makes the typed text replace the old one, and the last call runs whatever
  // Return left queued.
  void teclea(QLineEdit& caja, const QString& texto) {
    caja.setFocus(Qt::MouseFocusReason);
    QTest::qWaitFor([&] { return caja.hasFocus(); }, 5000);
    caja.selectAll();
    QTest::keyClicks(&caja, texto);
    QTest::keyClick(&caja, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // Loading the window already asks for one weight. Waiting until the simulator has counted that
  // request gives the tests a fixed base: the next request they cause is number 2.
  bool abre() {
    const bool r = ventana->Form_Load();
    return r && espera([&] { return sim.pedidos() >= 1; });
  }
  // The article lines of the voucher's grid.
  QStringList lineas() const {
    QStringList l;
    const ui::FlexGrid& g = f.MSFlexGrid2;
    // Row 0 holds the headings, and rows without an article code, such as the empty one for the
    // next entry, are skipped.
    for (int r = 1; r < g.Rows(); ++r)
      if (!g.TextMatrix(r, col::IdArticulo).trimmed().isEmpty())
        l << g.TextMatrix(r, col::IdArticulo).trimmed() + QLatin1Char('|') + g.TextMatrix(r, col::Descripcion).trimmed();
    return l;
  }
  // Calls the key handler directly, so the window needs neither to be shown nor to have focus.
  void tecla(int t) { ventana->Form_KeyDown(t); }

  // The order of these members matters. They are destroyed from last to first: the window goes
  // before the form it refers to, and both go before the dialogs, the simulator, the folder and
  // the session.
  vouchertest::SesionDemo demo;
  CarpetaPrograma carpeta;
  SimuladorBalanza sim;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  std::unique_ptr<voucher::FrmPesaje> ventana;
  bool listo = false;
};

// The scale is switched off after Pesaje has enabled it. Form_Load must then show the message,
// return false and send nothing to the scale.
TEST(FrmPesaje, SinBalanzaConfiguradaNoAbre) {
  Pesaje p;
  ASSERT_TRUE(p.listo);
  grabaIni("USABALANZA", QStringLiteral("no"));
  p.dialogs.expectMsgBox().prompt(QStringLiteral("Debe configurar la balanza")).style(64).title(QStringLiteral("Atencion"));
  EXPECT_FALSE(p.ventana->Form_Load());
  EXPECT_EQ(p.sim.pedidos(), 0);
}

TEST(FrmPesaje, ElModeloGenericoLeeSusMarcosAlLlegarCompletos) {
  Pesaje p;
  ASSERT_TRUE(p.listo);
  // The generic model sends tenths: 1234 is shown as "123,4".
  p.sim.setDecimas(1234);
  ASSERT_TRUE(p.abre());
  // Exactly one request byte, so opening the window asks once and no more.
  EXPECT_EQ(p.sim.recibido(), QByteArray(1, '\x05'));
  EXPECT_TRUE(p.ventana->PuertoAbierto());
  // The window was never shown, so visibility is asked relative to it; isVisible would be false
  // for every child.
  EXPECT_FALSE(p.ventana->ImgOff->isVisibleTo(p.ventana.get()));
  ASSERT_TRUE(espera([&] { return p.ventana->TxtKilos->text() == QLatin1String("123,4"); }));
  EXPECT_EQ(str(p.ventana->windowTitle()), "Receptor Balanza");

  // In two pieces: the first leaves the box as it is.
  p.ventana->TxtKilos->setText(QStringLiteral("9"));
  // The "9" written above is a marker that shows whether the first piece touched the box. -52
  // tenths must end as "-5,2".
  p.sim.setDecimas(-52);
  p.sim.setFalla(SimuladorBalanza::Falla::Partida);
  p.ventana->SolicitarPeso();
  // Request 1 was made on opening and this is the second. Once it is counted, the events are
  // processed so that a first piece already received gets its chance to change the box.
  ASSERT_TRUE(espera([&] { return p.sim.pedidos() == 2; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(str(p.ventana->TxtKilos->text()), "9");
  p.sim.sueltaResto();  // the 10-character frame with its "-"
  ASSERT_TRUE(espera([&] { return p.ventana->TxtKilos->text() == QLatin1String("-5,2"); }));

  // A blank full frame leaves the box; the next good one is read.
  p.sim.setFalla(SimuladorBalanza::Falla::Vacia);
  p.ventana->SolicitarPeso();
  p.sim.setFalla(SimuladorBalanza::Falla::Ninguna);
  p.sim.setDecimas(15);
  p.ventana->SolicitarPeso();
  ASSERT_TRUE(espera([&] { return p.ventana->TxtKilos->text() == QLatin1String("1,5"); }));
  // One request on opening, then the split frame, the blank one and the good one.
  EXPECT_EQ(p.sim.pedidos(), 4);
  // Garbage of full length reads as no weight: F11 then adds nothing and is spent.
  p.ventana->TxtCodigo->setText(QStringLiteral("123"));
  // With a valid article in place, the missing weight is the only reason left for F11 to add
  // nothing.
  ASSERT_TRUE(p.ventana->CampoValida(*p.ventana->TxtCodigo));
  p.sim.setFalla(SimuladorBalanza::Falla::Basura);
  p.ventana->CmdPesar_Click();
  ASSERT_TRUE(espera([&] { return p.ventana->TxtKilos->text() == QLatin1String("0"); }));
  EXPECT_FALSE(p.ventana->AgregaPendiente());
  EXPECT_TRUE(p.lineas().isEmpty());  // readings without a weight or without F11 add nothing
  p.ventana->Form_Unload();
  EXPECT_FALSE(p.ventana->PuertoAbierto());
}

// This model sends text, not tenths: " 2,340\r" loses its blank and carriage return and is shown
// without dividing. A later "0,5" nobody asked for replaces the box instead of being appended to
// it.
TEST(FrmPesaje, ElOtroModeloPideConWYReemplazaLaCaja) {
  Pesaje p(1);
  ASSERT_TRUE(p.listo);
  p.sim.setTextoW(QByteArrayLiteral(" 2,340\r"));
  ASSERT_TRUE(p.abre());
  EXPECT_EQ(p.sim.recibido(), QByteArray("W"));
  ASSERT_TRUE(espera([&] { return p.ventana->TxtKilos->text() == QLatin1String("2,340"); }));
  p.sim.envia(QByteArrayLiteral("0,5"));
  ASSERT_TRUE(espera([&] { return p.ventana->TxtKilos->text() == QLatin1String("0,5"); }));
}

TEST(FrmPesaje, F11YUnaLecturaAgreganUnaSolaLineaValorizada) {
  Pesaje p;
  ASSERT_TRUE(p.listo);
  // A silent scale lets the test decide when each reading arrives, by sending the frames itself.
  p.sim.setFalla(SimuladorBalanza::Falla::Silencio);
  ASSERT_TRUE(p.abre());
  // The last row already holds an article: the weighed one goes to a new row.
  p.f.txtEdit2->setText(QStringLiteral("1001"));
  {
    ui::FlexGrid& g = p.f.MSFlexGrid2;
    g.setRow(g.Rows() - 1);
    g.setCol(col::IdArticulo);
    int enter = 13;
    // 13 is Return: it makes the grid's editor take the code 1001 into the last row.
    p.f.grillas().TxtEdit2_KeyDown(enter, 0);
  }
  ASSERT_EQ(str(p.lineas().join(QLatin1Char(';'))), "1001|YERBA MATE 1 KG");
  p.ventana->TxtCodigo->setText(QStringLiteral("123"));
  ASSERT_TRUE(p.ventana->CampoValida(*p.ventana->TxtCodigo));
  EXPECT_EQ(str(p.ventana->LblDescripcion->text()), "QUESO CREMOSO X KG");

  // F11 twice before any reading, then the scale answers both.
  p.sim.setFalla(SimuladorBalanza::Falla::Ninguna);
  p.sim.setDecimas(1234);
  p.ventana->TxtKilos->clear();
  p.sim.setFalla(SimuladorBalanza::Falla::Silencio);
  p.tecla((ui::vbKeyF1 + 10));
  p.tecla((ui::vbKeyF1 + 10));
  // Three requests: the one on opening and one for each F11. Both presses leave a single pending
  // mark, not a count.
  ASSERT_TRUE(espera([&] { return p.sim.pedidos() == 3; }));
  EXPECT_TRUE(p.ventana->AgregaPendiente());
  p.sim.envia(SimuladorBalanza::marco(1234));
  // The first frame uses up the pending F11: the line is added, the mark drops, the code box
  // empties and the add button is disabled. The second frame finds no mark and must leave the grid
  // at two lines.
  ASSERT_TRUE(espera([&] { return p.lineas().size() == 2; }));
  EXPECT_FALSE(p.ventana->AgregaPendiente());
  EXPECT_TRUE(p.ventana->TxtCodigo->text().isEmpty());
  EXPECT_FALSE(p.ventana->CmdAgregar->isEnabled());
  p.sim.envia(SimuladorBalanza::marco(1234));
  ASSERT_TRUE(espera([&] { return p.ventana->TxtKilos->text() == QLatin1String("123,4"); }));
  EXPECT_EQ(p.lineas().size(), 2);  // the second reading only shows

  const ui::FlexGrid& g = p.f.MSFlexGrid2;
  // Row 0 is the heading, so 0 serves as "not found" and the check after the loop catches it.
  int fila = 0;
  for (int r = 1; r < g.Rows(); ++r)
    if (g.TextMatrix(r, col::IdArticulo).trimmed() == QLatin1String("123")) fila = r;
  ASSERT_GT(fila, 0);
  EXPECT_EQ(str(g.TextMatrix(fila, col::Descripcion).trimmed()), "QUESO CREMOSO X KG");
  EXPECT_DOUBLE_EQ(helper::utiles().TextoADouble(g.TextMatrix(fila, col::Cant)), 123.4);  // the weight as quantity
  EXPECT_FALSE(g.TextMatrix(fila, col::Importe).trimmed().isEmpty());
  EXPECT_FALSE(g.TextMatrix(fila, col::TotalFinal).trimmed().isEmpty());
  EXPECT_TRUE(p.ventana->LblEstado->text().startsWith(QLatin1String("Estado:QUESO CREMOSO X KG ")));
  EXPECT_EQ(str(p.ventana->GrdPesajes.TextMatrix(0, 0)), "Sec");
  EXPECT_EQ(str(p.ventana->GrdPesajes.TextMatrix(0, 1)), "Articulo");
  EXPECT_EQ(str(p.ventana->GrdPesajes.TextMatrix(0, 2)), "kg");
  EXPECT_EQ(str(p.ventana->GrdPesajes.TextMatrix(1, 0)), "1");
  EXPECT_EQ(str(p.ventana->GrdPesajes.TextMatrix(1, 1)), "QUESO CREMOSO X KG");
  EXPECT_EQ(str(p.ventana->GrdPesajes.TextMatrix(1, 2)), "123,4");
  EXPECT_EQ(p.ventana->GrdPesajes.Rows(), 3);
  // The running total is the voucher's, VAT and perception included (letter A), the same in the
  // window, the voucher's label and its status bar.
  const QString total = p.f.LblTotal->text();
  EXPECT_EQ(str(p.ventana->LblTotalParcial->text()), str(QStringLiteral("Total  : ") + total));
  // Compared as amounts, so a difference in how the two texts are formatted does not matter. The
  // last panel of the status bar holds the total.
  EXPECT_EQ(helper::utiles().TextoACurrency(p.f.StatB.Text(p.f.StatB.Count())), helper::utiles().TextoACurrency(total));
  rt::Money suma;
  for (int r = 1; r < g.Rows(); ++r) suma += helper::utiles().TextoACurrency(g.TextMatrix(r, col::TotalFinal));
  // Strictly greater, because the perception is added to the voucher's total and not to the lines'
  // own totals.
  EXPECT_GT(helper::utiles().TextoACurrency(total), suma);
}

TEST(FrmPesaje, LosArticulosMalosNoSeAgregan) {
  Pesaje p;
  ASSERT_TRUE(p.listo);
  p.sim.setFalla(SimuladorBalanza::Falla::Silencio);
  ASSERT_TRUE(p.abre());
  // Queues the answer to the next note, so it must be called before the validation that shows it.
  // The inner lambda captures by value because it runs after this one has returned.
  const auto nota = [&](const char* mensaje, int segundos) {
    p.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).answer([=](QDialog& d) {
      const auto& n = static_cast<ui::FrmMsgBox&>(d);
      EXPECT_EQ(str(n.Mensaje), mensaje);
      EXPECT_EQ(str(n.Titulo), "ATENCION");
      EXPECT_EQ(n.Espera, segundos);
      return 1;
    });
  };
  p.ventana->TxtCodigo->setText(QStringLiteral("99999"));
  nota("El articulo no existe", 2);
  EXPECT_FALSE(p.ventana->CampoValida(*p.ventana->TxtCodigo));
  // An unknown code empties the box and marks the label, while an article that exists but is not
  // weighable still shows its description, as checked below.
  EXPECT_EQ(str(p.ventana->LblDescripcion->text()), "INEXTISTENTE!!!!");
  EXPECT_TRUE(p.ventana->TxtCodigo->text().isEmpty());

  p.ventana->TxtCodigo->setText(QStringLiteral("125"));
  nota("El articulo elegido no es pesable", 5);
  EXPECT_FALSE(p.ventana->CampoValida(*p.ventana->TxtCodigo));
  EXPECT_EQ(str(p.ventana->LblDescripcion->text()), "QUESO PORCION ENVASADO");
  p.ventana->TxtKilos->setText(QStringLiteral("1,5"));
  // The weight is valid, so only the refusal of the article keeps the line out. No further message
  // may appear either.
  p.ventana->CmdAgregar_Click();
  EXPECT_TRUE(p.lineas().isEmpty());
  EXPECT_EQ(p.dialogs.remaining(), 0);

  // The next validation clears the refusal.
  p.ventana->TxtCodigo->setText(QStringLiteral("124"));
  EXPECT_TRUE(p.ventana->CampoValida(*p.ventana->TxtCodigo));
  p.ventana->CmdAgregar_Click();
  EXPECT_EQ(str(p.lineas().join(QLatin1Char(';'))), "124|JAMON COCIDO X KG");
}

TEST(FrmPesaje, F2SinPesoCierraYDejaUnaFilaNueva) {
  // An empty box and a "0" both count as no weight. Each pass builds a new Pesaje because F2
  // closes the window.
  for (const char* peso : {"", "0"}) {
    SCOPED_TRACE(peso);
    Pesaje p;
    ASSERT_TRUE(p.listo);
    p.sim.setFalla(SimuladorBalanza::Falla::Silencio);
    ASSERT_TRUE(p.abre());
    p.ventana->TxtCodigo->setText(QStringLiteral("123"));
    p.ventana->TxtKilos->setText(QLatin1String(peso));
    // Rows are numbered from 0, so the old count is also the index of the row F2 adds: with 2 rows
    // before, there are 3 after and the current one is row 2.
    const int filas = p.f.MSFlexGrid2.Rows();
    p.tecla((ui::vbKeyF1 + 1));
    EXPECT_EQ(p.ventana->result(), QDialog::Accepted);
    EXPECT_EQ(p.f.MSFlexGrid2.Rows(), filas + 1);
    EXPECT_EQ(p.f.MSFlexGrid2.Row(), filas);
    EXPECT_TRUE(p.lineas().isEmpty());
  }
}

TEST(FrmPesaje, ElPuertoQueNoAbreAvisaYPideLaConfiguracion) {
  Pesaje p;
  ASSERT_TRUE(p.listo);
  grabaIni("CommPort", QStringLiteral("3"));
  // Replaces the mapping Pesaje wrote, so COM3 now leads to a device that does not exist.
  puerto(QStringLiteral("/nonexistent/tty-balanza"));
  data::gDB().gEsAdmin = true;
  p.dialogs.expectMsgBox().promptContains(QStringLiteral("/nonexistent/tty-balanza")).style(48);
  p.dialogs.expectModal().form(QStringLiteral("frmProps")).cancel();
  // Unlike a scale that is not configured, a port that fails to open still lets the window load:
  // the warning comes first, then the settings dialog, and the result is true.
  EXPECT_TRUE(p.ventana->Form_Load());
  EXPECT_EQ(p.dialogs.remaining(), 0);
  EXPECT_FALSE(p.ventana->PuertoAbierto());
  EXPECT_TRUE(p.ventana->ImgOff->isVisibleTo(p.ventana.get()));
  EXPECT_FALSE(p.ventana->ImgOn->isVisibleTo(p.ventana.get()));
  // Still usable for choosing articles: the list holds the weighable ones only, the README's
  // cheese by weight among them.
  ASSERT_EQ(p.ventana->LstArticulos->count(), 3);
  QStringList codigos;
  for (int i = 0; i < p.ventana->LstArticulos->count(); ++i)
    codigos << p.ventana->LstArticulos->item(i)->text().right(15).trimmed();
  EXPECT_EQ(str(codigos.join(QLatin1Char(' '))), "123 124 01234");
  p.ventana->LstArticulos_Click(p.ventana->LstArticulos->item(1));
  EXPECT_EQ(str(p.ventana->TxtCodigo->text()), "124");
  EXPECT_EQ(str(p.ventana->LblDescripcion->text()), "JAMON COCIDO X KG");
  // A framing text the port cannot take is reported and nothing opens.
  grabaIni("Settings", QStringLiteral("9600,x,8"));
  p.dialogs.expectMsgBox().promptContains(QStringLiteral("9600,x,8")).style(48);
  // AbrirComm reads the settings again, so the text written after Form_Load is the one it tries
  // and quotes in its message.
  p.ventana->AbrirComm();
  EXPECT_EQ(p.dialogs.remaining(), 0);
}

TEST(FrmPesaje, LosEventosDelPuertoDanSuEstado) {
  Pesaje p;
  ASSERT_TRUE(p.listo);
  p.sim.setFalla(SimuladorBalanza::Falla::Silencio);
  ASSERT_TRUE(p.abre());
  p.ventana->MSComm1_OnComm(voucher::kEvCTS);
  EXPECT_TRUE(p.ventana->LblEstado->text().startsWith(QLatin1String("Estado:Detectado cambio en CTS "))) << str(p.ventana->LblEstado->text());
  // Cleared first, so an empty label afterwards proves that the framing error wrote nothing, not
  // even the "Estado:" prefix.
  p.ventana->LblEstado->clear();
  p.ventana->MSComm1_OnComm(voucher::kErFrame);
  EXPECT_TRUE(p.ventana->LblEstado->text().isEmpty());
}

TEST(FrmPesaje, LaLecturaAutomaticaTomaSusSegundos) {
  // "3" gives 3 × 1000 ms, while "0" and "12" both end at 1000 ms.
  const std::pair<const char*, int> casos[] = {{"3", 3000}, {"0", 1000}, {"12", 1000}};
  for (const auto& [segundos, ms] : casos) {
    SCOPED_TRACE(segundos);
    Pesaje p;
    ASSERT_TRUE(p.listo);
    grabaIni("USABALANZAAUTOMATICA", QStringLiteral("SI"));
    grabaIni("USABALANZASEGUNDOS", QLatin1String(segundos));
    ASSERT_TRUE(p.abre());
    EXPECT_TRUE(p.ventana->ChkLecturaAutomatica->isChecked());
    EXPECT_TRUE(p.ventana->Timer1->isActive());
    EXPECT_EQ(p.ventana->Timer1->interval(), ms);
    p.ventana->Timer1_Timer();  // a tick asks once more
    // The request on opening plus the one from the tick.
    EXPECT_TRUE(espera([&] { return p.sim.pedidos() == 2; }));
    p.ventana->ChkLecturaAutomatica->click();
    EXPECT_FALSE(p.ventana->Timer1->isActive());
  }
}

TEST(FrmPesaje, LasEtiquetasSeImprimenPorCopiaConElClienteComoSeEscribio) {
  Pesaje p;
  ASSERT_TRUE(p.listo);
  p.sim.setFalla(SimuladorBalanza::Falla::Silencio);
  ASSERT_TRUE(p.abre());
  // Installed before anything prints and declared after Pesaje, so it is removed while the form
  // still exists.
  Grabador grabador;
  p.f.CampoCabecera(QStringLiteral("Nombre"))->setText(QStringLiteral("O'Brien"));
  p.ventana->ChkImprimeEtiqueta->setChecked(true);
  p.ventana->TxtCopias->setText(QStringLiteral("2"));
  p.ventana->TxtCodigo->setText(QStringLiteral("123"));
  ASSERT_TRUE(p.ventana->CampoValida(*p.ventana->TxtCodigo));
  p.ventana->TxtKilos->setText(QStringLiteral("1,25"));
  p.ventana->CmdAgregar_Click();
  ASSERT_EQ(grabador.pedidos.size(), 2u);
  // A reference into the vector: the clear further down ends its validity, so every check through
  // it must come before that.
  const helper::PedidoReporte& r = grabador.pedidos.front();
  EXPECT_EQ(str(r.reporte.section(QLatin1Char('.'), 0, 0)), "V_MV_ETIQUETAS_BALANZA");
  const QString cuenta = p.f.TextoCaja("cuenta").trimmed();
  // The formula's text is enclosed in apostrophes, so the one in the name is doubled to keep it
  // from ending the text early.
  EXPECT_EQ(str(r.formulasNombradas[0]), str(QStringLiteral("cliente='") + cuenta + QStringLiteral(" - O''Brien'")));
  EXPECT_TRUE(r.formulasNombradas[1].startsWith(QLatin1String("nroPedido='")));
  // The code 123 is filled to 00123 and the weight 1,25 becomes 125 hundredths, filled to 00125;
  // asterisks enclose the two parts.
  EXPECT_EQ(str(r.formulasNombradas[2]), "Ean='*0012300125*'");
  // Printing also stores the number of copies as a setting.
  EXPECT_EQ(str(data::Cfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"))), "2");

  // A line of 3 packages prints 3 labels whatever the copies box says.
  grabador.pedidos.clear();
  ui::FlexGrid& g = p.f.MSFlexGrid2;
  int fila = 0;
  for (int r2 = 1; r2 < g.Rows(); ++r2)
    if (g.TextMatrix(r2, col::IdArticulo).trimmed() == QLatin1String("123")) fila = r2;
  ASSERT_GT(fila, 0);
  g.setTextMatrix(fila, col::CANT_BL, QStringLiteral("3"));
  // Both boxes are written again because adding the line empties the code.
  p.ventana->TxtCodigo->setText(QStringLiteral("123"));
  p.ventana->TxtKilos->setText(QStringLiteral("1,25"));
  p.ventana->ImprimeEtiquetas(fila);
  EXPECT_EQ(grabador.pedidos.size(), 3u);
}

}  // namespace

namespace {

// The road the operator takes: "Pesar F11" opens the window with the port on, the article and
// F11 add it at the scale's weight, and the voucher's total follows.
TEST(FrmPesaje, PesarDesdeElComprobanteAgregaLaLineaAlPesoDeLaBalanza) {
  Pesaje p;
  ASSERT_TRUE(p.listo);
  p.sim.setDecimas(15);
  // Set inside the dialog's answer, to prove that the click really opened the window.
  bool visto = false;
  p.dialogs.expectModal().form(QStringLiteral("FrmPesaje")).answer([&](QDialog& d) {
    auto& w = static_cast<voucher::FrmPesaje&>(d);
    visto = true;
    EXPECT_TRUE(w.PuertoAbierto());
    EXPECT_TRUE(w.ImgOn->isVisibleTo(&w));
    // Without a weight nothing can be added, so the answer gives up with 0 and the check of the
    // lines below fails.
    if (!espera([&] { return w.TxtKilos->text() == QLatin1String("1,5"); })) return 0;
    w.TxtCodigo->setText(QStringLiteral("123"));
    EXPECT_TRUE(w.CampoValida(*w.TxtCodigo));
    w.Form_KeyDown(ui::vbKeyF1 + 10);
    // F11 only asks; the line is added when the reading arrives through the event loop. Escape
    // before that would close the window with the weighing still pending.
    EXPECT_TRUE(espera([&] { return !w.AgregaPendiente(); }));
    w.Form_KeyDown(ui::vbKeyEscape);
    return 1;
  });
  p.f.CMdPesar->click();
  ASSERT_TRUE(visto);
  EXPECT_EQ(p.dialogs.remaining(), 0);
  ASSERT_EQ(str(p.lineas().join(QLatin1Char(';'))), "123|QUESO CREMOSO X KG");
  const ui::FlexGrid& g = p.f.MSFlexGrid2;
  EXPECT_DOUBLE_EQ(helper::utiles().TextoADouble(g.TextMatrix(1, col::Cant)), 1.5);
  // 1,5 kg at 8000 with 21 % VAT and 2,5 % perception: the label and the status bar agree.
  EXPECT_EQ(str(p.f.LblTotal->text()), "14.820,00");
  EXPECT_EQ(helper::utiles().TextoACurrency(p.f.StatB.Text(p.f.StatB.Count())), helper::utiles().TextoACurrency(QStringLiteral("14820")));
}

}  // namespace
}  // namespace frmpesaje_test
