#include "CajaFixture.h"
#include "cash/frmCierreZVentas.h"
#include "common/ConexionBaseRemota.h"
#include "data/DB_Dll.h"
#include "platform/ui/FrmMsgBox.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace frmcierrezventas_test {
namespace {

using testsupport::ScriptedDialogs;

// One call of the closing generator.
struct Llamada {
  // True when the generator was asked for the Z, false for the X.
  bool z;
  QString caja, fecha;
  bool pantalla;
  // Sampled while the generator runs: true if at least one of the two buttons was still enabled at
  // that moment.
  bool botonesActivos;
};

// The closing window over the cash fixture: box "0001", the main connection's password
// "secreto1", the follow-up programs the test's stand-in, which writes its runs to a file.
struct Ventana {
  // The order counts: the rows enter the database with s, then the clock, the box and the
  // credentials are set before the window exists, and both callbacks are replaced before
  // Form_Load. The rows in filas go after the basic ones, so a test adds settings without
  // repeating the box or the program names.
  explicit Ventana(const QString& filas = QString())
      : s(QStringLiteral("INSERT INTO V_TA_CAJAS (IdCajas, Descripcion) VALUES ('0001', 'Caja principal')\n") +
          cajatest::config(QStringLiteral("PROGRAMA_PROCESOS_DIFERIDOS"), QStringLiteral(STUB_PROGRAM)) +
          cajatest::config(QStringLiteral("PROGRAMA_INTERCAMBIO_TPV"), QStringLiteral(STUB_PROGRAM)) + filas) {
    s.guion->relojServidor = QDateTime(QDate(2024, 3, 20), QTime(9, 30));
    data::Session::current().IdCaja = QStringLiteral("0001");
    data::gDB().gUsuario = QStringLiteral("sa");
    data::gDB().gUserPassWord = QStringLiteral("secreto1");
    registro = carpeta.filePath(QStringLiteral("corridas.txt"));
    // Set in this process's own environment, which the programs it starts inherit; corridas()
    // later reads the same path.
    qputenv("VENTAS_STUB_REGISTRO", registro.toUtf8());
    f = std::make_unique<cash::frmCierreZVentas>();
    f->FhOperativa = QStringLiteral("15/03/2024");
    f->IdCaja = QStringLiteral("0001");
    // The box and date come by reference, so the record takes copies; a later change to the
    // caller's strings cannot alter it.
    f->Cierre = [this](bool z, QString& caja, QString& fecha, bool pantalla) {
      llamadas.push_back({z, caja, fecha, pantalla, f->cmdCierreX->isEnabled() || f->CmdImprimir->isEnabled()});
      // The lambda would be entered again, and click again, if the window obeyed this nested
      // click. One record per Z in llamadas is therefore the proof that it was ignored.
      if (z) f->CmdImprimir_Click();  // a second click while the Z runs
    };
    // Counts the request to end the program instead of ending the test process.
    f->TerminaPrograma = [this] { ++terminado; };
    f->Form_Load();
  }
  // The opener set by central() captures this object, so the previous one has to come back before
  // the object goes. Without a call to central() there is nothing to restore, and abridor says so.
  ~Ventana() {
    qunsetenv("VENTAS_STUB_REGISTRO");
    if (abridor) common::setAbreConexionRemota(anterior);
  }
  // The runs the stand-in recorded, each its lines between "run" and "end".
  QList<QStringList> corridas() const {
    // With no log file yet the answer is an empty list, which the tests read as no program having
    // run.
    QFile a(registro);
    QList<QStringList> out;
    if (!a.open(QIODevice::ReadOnly)) return out;
    // The lines run, arg=a, env=b, end give one list holding arg=a and env=b. A line ahead of the
    // first run marker is dropped, because there is no list to put it in.
    for (const QString& l : QString::fromUtf8(a.readAll()).split(QLatin1Char('\n'))) {
      if (l == QLatin1String("run")) out.append(QStringList());
      else if (!l.isEmpty() && l != QLatin1String("end") && !out.isEmpty()) out.last() << l;
    }
    return out;
  }
  // The central database: a second file, reached or not.
  void central(bool responde) {
    // Remembers that the opener was replaced; the destructor looks at this flag before putting
    // anterior back.
    abridor = true;
    anterior = common::setAbreConexionRemota([this, responde](data::DB_Dll& c) {
      // Cleared first, so a server that does not answer leaves the flag false without raising
      // anything; it turns true once the second database has been opened.
      c.gOpenFlag = false;
      if (!responde) return;
      c.gCnn().Open(remota.connectionString());
      c.gOpenFlag = true;
    });
  }
  // Call it before the click that closes: the message appears inside CmdImprimir_Click and is
  // answered there with 1. The form name given to the expectation is what makes the cast to
  // FrmMsgBox hold.
  void esperaFin(const QString& mensaje = QStringLiteral("PROCESO FINALIZADO, SE CERRARA EL SISTEMA")) {
    dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).answer([mensaje](QDialog& d) {
      auto& m = static_cast<ui::FrmMsgBox&>(d);
      EXPECT_EQ(m.Mensaje, mensaje);
      EXPECT_EQ(m.Titulo, QStringLiteral("ATENCION"));
      EXPECT_EQ(m.Espera, 10);
      return 1;
    });
  }

  // Declared first, so the session is built before the other members and destroyed after them. The
  // window f, further down, is gone before the session, the dialogs and the remote database.
  cajatest::SesionCaja s;
  ScriptedDialogs dialogs;
  QTemporaryDir carpeta;
  QString registro;
  testsupport::TestDatabase remota;
  common::AbreConexionRemota anterior;
  bool abridor = false;
  std::unique_ptr<cash::frmCierreZVentas> f;
  std::vector<Llamada> llamadas;
  int terminado = 0;
};

TEST(frmCierreZVentas, LaCargaYLaCajaDeLaLista) {
  Ventana v;
  EXPECT_EQ(v.f->windowTitle(), QStringLiteral("CIERRE Z"));
  EXPECT_EQ(v.f->txtfields(0)->text(), QStringLiteral("15/03/2024"));
  EXPECT_FALSE(v.f->txtfields(0)->isEnabled());
  ASSERT_EQ(v.f->cmbCajas->count(), 1);
  // The item holds the code twice, in front for the reader and again after 100 spaces. CajaElegida
  // has to bring back the bare 0001 from it, without the description.
  EXPECT_EQ(v.f->cmbCajas->currentText(), QStringLiteral("0001 - Caja principal") + QString(100, QLatin1Char(' ')) + QStringLiteral("0001"));
  EXPECT_EQ(v.f->CajaElegida(), QStringLiteral("0001"));

  // With FhOperativa left unset, the date comes from the scripted clock, 20 March 2024, and not
  // from the 15 March given to the first window.
  cash::frmCierreZVentas sinFecha;
  sinFecha.Form_Load();
  EXPECT_EQ(sinFecha.txtfields(0)->text(), QStringLiteral("20/03/2024")) << "the server's date";
  // What the station does after the Z: with an operating date the date is closed; without one
  // the station goes on invoicing it.
  EXPECT_EQ(v.f->lblAviso->text(), QStringLiteral("AL REALIZAR EL CIERRE Z  YA NO PODRA FACTURAR CON ESTA FECHA."));
  EXPECT_TRUE(sinFecha.lblAviso->text().startsWith(QStringLiteral("ESTA ESTACION SIGUE FACTURANDO CON ESTA FECHA")));

  // The session is shared by the windows, so the change affects the next one built. Box 0009 has
  // no row, which leaves the list empty instead of failing.
  data::Session::current().IdCaja = QStringLiteral("0009");
  cash::frmCierreZVentas otra;
  otra.Form_Load();
  EXPECT_EQ(otra.cmbCajas->count(), 0) << "a box missing from V_TA_CAJAS";
}

TEST(frmCierreZVentas, LaXSeRepiteYDejaTodoAbierto) {
  Ventana v;
  v.f->chkPorPantalla->setChecked(true);
  v.f->cmdCierreX_Click();
  v.f->cmdCierreX_Click();
  ASSERT_EQ(v.llamadas.size(), 2u);
  for (const Llamada& l : v.llamadas) {
    EXPECT_FALSE(l.z);
    EXPECT_EQ(l.caja, QStringLiteral("0001"));
    EXPECT_EQ(l.fecha, QStringLiteral("15/03/2024"));
    EXPECT_TRUE(l.pantalla);
  }
  EXPECT_TRUE(v.f->cmdCierreX->isEnabled());
  EXPECT_TRUE(v.f->CmdImprimir->isEnabled());
  EXPECT_EQ(v.terminado, 0);
  // The X launches no follow-up program and does not ask the program to end, so the same window
  // can still run the Z below.
  EXPECT_TRUE(v.corridas().isEmpty());
  v.esperaFin();
  v.f->CmdImprimir_Click();
  ASSERT_EQ(v.llamadas.size(), 3u);
  EXPECT_TRUE(v.llamadas[2].z) << "a Z after the X";
  EXPECT_FALSE(v.llamadas[2].botonesActivos) << "both buttons off before the generator runs";
  EXPECT_EQ(v.terminado, 1);
}

TEST(frmCierreZVentas, LaConversionDeProformasSegunElAjuste) {
  const struct {
    const char* valor;
    // The setting is compared without regard to case but with its blanks: si starts the
    // conversion, while SI with a trailing space does not.
    bool corre;
  } casos[] = {{"SI", true}, {"si", true}, {"NO", false}, {"", false}, {"SI ", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    // A new window for each case, so the log file, llamadas and terminado start from nothing.
    Ventana v(cajatest::config(QStringLiteral("CONVIERTE_AUTO_FPFC_CIERRE"), QLatin1String(c.valor)));
    v.esperaFin();
    v.f->CmdImprimir_Click();
    const auto corridas = v.corridas();  // the conversion is waited for: its run is already written
    ASSERT_EQ(corridas.size(), c.corre ? 1 : 0);
    EXPECT_EQ(v.terminado, 1);
    EXPECT_EQ(v.llamadas.size(), 1u) << "the second click during the Z did nothing";
    if (!c.corre) continue;
    // The first line of a run is its argument text; the lines about the environment come after it.
    const QString linea = corridas[0].value(0);
    EXPECT_EQ(linea, QStringLiteral("arg= ; @server=SQLITE; @dbname=") + data::gDB().gDbName +
                         QStringLiteral("; @usuario=sa; @Password=; @ParametroAdicional=CONVERTIRFP_AUTO; "
                                        "@FechaOperativa=15/03/2024; zekt@ ; @UsuarioLogeado = OPERADOR; @Caja=0001;"));
    // The password field of the argument text stays empty. The value travels in an environment
    // variable, of which the log states just that it had a value.
    EXPECT_FALSE(corridas[0].join(QLatin1Char('\n')).contains(QStringLiteral("secreto1")));
    EXPECT_TRUE(corridas[0].contains(QStringLiteral("env=VENTAS_CLAVE_CONEXION (con valor)")));
  }
}

TEST(frmCierreZVentas, ElIntercambioConElServidorCentral) {
  Ventana v(cajatest::config(QStringLiteral("TPV_CODIGO"), QStringLiteral("0003")) +
            cajatest::config(QStringLiteral("TPV_SERVER"), QStringLiteral("central")) +
            cajatest::config(QStringLiteral("TPV_USUARIO"), QStringLiteral("tpv")) +
            cajatest::config(QStringLiteral("TPV_PASSWORD"), QStringLiteral("otrosecreto")));
  // The embedded engine names its database by the file.
  v.s.db.execute(cajatest::config(QStringLiteral("TPV_DBNAME"), v.remota.path()));
  v.central(true);
  v.esperaFin();
  v.f->CmdImprimir_Click();
  // The click returns without waiting for these programs, so the log is polled for up to ten
  // seconds until both runs have begun.
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.corridas().size() == 2; }, 10000)) << "the two runs are not waited for";
  QStringList lineas;
  for (const QStringList& c : v.corridas()) lineas << c.value(0);
  // The two programs may log in either order. Sorting fixes it: the texts are equal up to the
  // additional parameter, where the 4 of 40003 comes before the E of ENVIODEMAESTRO. The number is
  // the code 0003 with a 4 in front.
  lineas.sort();
  EXPECT_EQ(lineas[0], QStringLiteral("arg= ; @server=central; @dbname=") + v.remota.path() +
                          QStringLiteral("; @usuario=tpv; @Password=; @ParametroAdicional=40003; "
                                         "@FechaOperativa=15/03/2024 ; zekt@ ; @UsuarioLogeado = OPERADOR; @Caja=0001;"));
  EXPECT_EQ(lineas[1], QStringLiteral("arg= ; @server=central; @dbname=") + v.remota.path() +
                          QStringLiteral("; @usuario=tpv; @Password=; "
                                         "@ParametroAdicional=ENVIODEMAESTRO @0003; zekt@ ; @UsuarioLogeado = OPERADOR; @Caja=0001;"));
  for (const QStringList& c : v.corridas()) EXPECT_FALSE(c.join(QLatin1Char('\n')).contains(QStringLiteral("otrosecreto")));
  EXPECT_EQ(v.terminado, 1);
}

TEST(frmCierreZVentas, SinPuntoDeVentaOSinServidorNoHayIntercambio) {
  // Each case takes away one condition and keeps the other two, so the absence of runs can be put
  // down to that condition. A server name of one blank counts as no server.
  const struct {
    const char* caso;
    const char* codigo;
    const char* servidor;
    bool responde;
  } casos[] = {{"no code", "", "central", true}, {"no server", "0003", " ", true}, {"no answer", "0003", "central", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Ventana v(cajatest::config(QStringLiteral("TPV_CODIGO"), QLatin1String(c.codigo)) +
              cajatest::config(QStringLiteral("TPV_SERVER"), QLatin1String(c.servidor)));
    v.central(c.responde);
    v.esperaFin();  // and no other message
    v.f->CmdImprimir_Click();
    EXPECT_TRUE(v.corridas().isEmpty());
    EXPECT_EQ(v.terminado, 1);
  }
}

TEST(frmCierreZVentas, UnProgramaQueNoEstaSeInformaYElCierreSigue) {
  Ventana v(cajatest::config(QStringLiteral("CONVIERTE_AUTO_FPFC_CIERRE"), QStringLiteral("SI")) +
            cajatest::config(QStringLiteral("TPV_CODIGO"), QStringLiteral("0003")) +
            cajatest::config(QStringLiteral("TPV_SERVER"), QStringLiteral("central")));
  // Renames both programs at once, after the fixture has written its rows, so that every launch of
  // this closing fails.
  v.s.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = 'no-existe' WHERE Clave LIKE 'PROGRAMA_%'"));
  v.central(true);
  QStringList avisos;
  // Three messages, one for the conversion and two for the exchange, scripted ahead of the final
  // one because they appear in that order.
  v.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).times(3).answer([&avisos](QDialog& d) {
    auto& m = static_cast<ui::FrmMsgBox&>(d);
    EXPECT_EQ(m.Titulo, QStringLiteral("ERROR"));
    EXPECT_EQ(m.Espera, 20);
    avisos << m.Mensaje;
    return 1;
  });
  v.esperaFin();
  v.f->CmdImprimir_Click();
  // An assertion that stops the test, since the lines below index the list up to 2.
  ASSERT_EQ(avisos.size(), 3);
  EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("NO SE PUDO EJECUTAR ")));
  EXPECT_TRUE(avisos[0].contains(QStringLiteral("no-existe ; @server=")));
  EXPECT_FALSE(avisos[0].contains(QStringLiteral("secreto1")));
  EXPECT_TRUE(avisos[1].contains(QStringLiteral("no-existe 40003 ")));
  EXPECT_EQ(avisos[1], avisos[2]) << "the same wording for both runs";
  // The failed launches do not hold back the end of the closing.
  EXPECT_EQ(v.terminado, 1);
}

}  // namespace
}  // namespace frmcierrezventas_test
