// The side controls on the loaded form over the demo database: a tab click counts the lines in
// the status bar, the print toggle of a voucher type is found pressed again after the program is
// closed and started on the same settings file, and each side command of the menu opens its
// window with the voucher's values.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "cash/FrmFhOperativa.h"
#include "cash/FrmSalidaCaja.h"
#include "cash/frmCierreZVentas.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/StatusPanels.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "support/Texto.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/reset/ConfigCpte.h"
#include "voucher/side/FrmDatosReparto.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <gtest/gtest.h>

namespace demolaterales_test {
namespace {

namespace col = common::ColArticulo;

// The program folder, where the settings file lives, made anew for the test and given back.
struct CarpetaPrograma {
  CarpetaPrograma() : antes(qgetenv("VENTAS_HOME")) {
    qputenv("VENTAS_HOME", testsupport::freshFolder(QStringLiteral("programa")).toUtf8());
  }
  ~CarpetaPrograma() { qputenv("VENTAS_HOME", antes); }
  QByteArray antes;
};

// The demo's operator at the demo's workstation, as the command line of the demo run leaves
// the session.
void sesionDemo() {
  data::gDB().gUsuario = QStringLiteral("DEMO");
  data::Session& s = data::Session::current();
  s.UsuarioLogeado = QStringLiteral("DEMO");
  s.UnegocioSesion = QStringLiteral("   1");
  s.IdCaja = QStringLiteral("1");
  s.ClaveEstacion = data::ArmaClaveEstacion(data::NombreEquipo(), data::UsuarioSistema());
}

struct Formulario {
  Formulario() {
    sesionDemo();
    cargado = vouchertest::abreParaEntrada(f);
    activo = vouchertest::muestraActivo(f);
  }
  // The entry of that base type chosen as the operator does (its click runs).
  bool elige(const char* tc) {
    const int i = f.tipos().ObtieneIndexTC(QLatin1String(tc));
    if (i < 0) return false;
    f.CmbTC->setCurrentIndex(i);
    Q_EMIT f.CmbTC->activated(i);  // what the list raises for the operator's pick
    return f.tipos().FNTC() == QLatin1String(tc);
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  // Typed into the box with the focus in it, then Enter.
  void teclea(QLineEdit& caja, const QString& texto) {
    caja.setFocus(Qt::MouseFocusReason);
    QTest::qWaitFor([&] { return caja.hasFocus(); }, 5000);
    caja.selectAll();
    QTest::keyClicks(&caja, texto);
    QTest::keyClick(&caja, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // An article code confirmed in the article editor on the grid's last row, a new row first
  // when that one holds an article.
  void articulo(const char* codigo) {
    ui::FlexGrid& g = f.MSFlexGrid2;
    g.setRow(g.Rows() - 1);
    if (!g.TextMatrix(g.Row(), col::IdArticulo).trimmed().isEmpty()) {
      g.AddItem(QString());
      g.setRow(g.Rows() - 1);
    }
    g.setCol(col::IdArticulo);
    f.txtEdit2->setText(QLatin1String(codigo));
    int enter = 13;
    f.grillas().TxtEdit2_KeyDown(enter, 0);
  }
  QAction* boton(int n) { return f.Boton(f.TbarImp, n); }
  // The toolbar's button pressed with the mouse.
  bool pulsa(int n) {
    QWidget* w = f.TbarImp->widgetForAction(boton(n));
    if (!w || !w->isVisible()) return false;
    QTest::mouseClick(w, Qt::LeftButton);
    return true;
  }

  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  bool cargado = false;
  bool activo = false;
};

// A voucher for the demo customer with two demo articles on it.
struct Venta : Formulario {
  Venta() {
    if (!cargado || !activo || !elige("FC")) return;
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    teclea(caja("CUENTA"), QStringLiteral("C0001"));
    nombre = caja("Nombre").text().trimmed();
    f.SSTab1->setCurrentIndex(1);
    articulo("1001");
    articulo("1003");
  }
  bool lista() const { return nombre == QLatin1String("Juan Perez"); }
  QString nombre;
};

TEST(DemoLaterales, UnaSolapaCuentaLosItemsEnLaBarraDeEstado) {
  vouchertest::SesionDemo demo;
  Venta v;
  ASSERT_TRUE(v.lista()) << str(v.nombre);
  ASSERT_EQ(str(v.f.MSFlexGrid2.TextMatrix(1, col::Descripcion).trimmed()), "YERBA MATE 1 KG");
  ASSERT_EQ(str(v.f.MSFlexGrid2.TextMatrix(2, col::Descripcion).trimmed()), "ACEITE GIRASOL 900 CC");
  v.f.StatB.SetText(2, QString());
  QTabBar* solapas = v.f.SSTab1->tabBar();
  QTest::mouseClick(solapas, Qt::LeftButton, {}, solapas->tabRect(0).center());
  ASSERT_EQ(v.f.SSTab1->currentIndex(), 0);
  EXPECT_EQ(str(v.f.StatB.Text(2)), "Items:  2");
  EXPECT_EQ(str(v.f.StatB.Text(3)), "Uds: " + str(QString::number(v.f.estado.TotUnidades)));
  EXPECT_GT(v.f.estado.TotUnidades, 0);
  QTest::mouseClick(solapas, Qt::LeftButton, {}, solapas->tabRect(1).center());
  EXPECT_EQ(v.f.SSTab1->currentIndex(), 1);
  EXPECT_EQ(str(v.f.StatB.Text(2)), "Items:  2");
  EXPECT_TRUE(v.f.VistaMSFlexGrid2->hasFocus());
}

// Pressed for the invoice, the print toggle is the invoice's alone and is found pressed again
// when the program starts anew on the same settings file.
TEST(DemoLaterales, ElBotonDeImprimirDeLaFacturaSigueTrasCerrarYAbrir) {
  vouchertest::SesionDemo demo;
  CarpetaPrograma carpeta;
  {
    Formulario p;
    ASSERT_TRUE(p.cargado);
    ASSERT_TRUE(p.activo);
    ASSERT_TRUE(p.elige("FC"));
    EXPECT_FALSE(p.boton(1)->isChecked());  // nothing stored yet
    ASSERT_TRUE(p.pulsa(1));
    EXPECT_TRUE(p.boton(1)->isChecked());
    EXPECT_EQ(str(helper::archivoIni().LeeIni(QLatin1String(voucher::kIniVentas),
                                              data::Session::current().ClaveEstacion + QStringLiteral("ImpresionVentas"),
                                              QStringLiteral("FC"), QString())),
              "1");
    ASSERT_TRUE(p.elige("RM"));
    EXPECT_FALSE(p.boton(1)->isChecked());
    ASSERT_TRUE(p.elige("FC"));
    EXPECT_TRUE(p.boton(1)->isChecked());
    p.f.close();
    EXPECT_TRUE(p.f.isHidden());
  }
  Formulario s;
  ASSERT_TRUE(s.cargado);
  ASSERT_TRUE(s.elige("FC"));
  EXPECT_TRUE(s.boton(1)->isChecked());
  EXPECT_FALSE(s.boton(5)->isChecked());
  ASSERT_TRUE(s.elige("RM"));
  EXPECT_FALSE(s.boton(1)->isChecked());
}

// Each side command of the menu against the demo voucher, with the windows it opens.
TEST(DemoLaterales, CadaComandoLateralAbreSuVentanaConLosValoresDelComprobante) {
  struct Caso {
    const char* item;
    std::function<void(Venta&)> espera;    // the dialogs the command must ask for
    std::function<void(Venta&)> verifica;  // what the form shows afterwards
  };
  const auto nada = [](Venta&) {};
  const Caso casos[] = {
      {"MnuDetalleDeuda",
       [](Venta& v) { v.dialogs.expectModal().form(QStringLiteral("FrmDetalleSaldoAnterior")); },
       nada},
      {"MnuEgresosCaja",
       [](Venta& v) {
         v.dialogs.expectModal().form(QStringLiteral("FrmSalidaCaja")).answer([](QDialog& d) {
           auto& w = static_cast<cash::FrmSalidaCaja&>(d);
           w.Form_Load();  // the scripted service shows nothing
           EXPECT_EQ(w.Campo(QStringLiteral("TC"))->text(), QStringLiteral("EGC"));
           EXPECT_EQ(w.Campo(QStringLiteral("Cuenta"))->text(), QStringLiteral("1110100001"));
           EXPECT_EQ(w.Campo(QStringLiteral("CuentaContra"))->text(), QStringLiteral("5110100001"));
           return 0;
         });
       },
       nada},
      {"MnuUltimosPrecios",
       [](Venta& v) { v.dialogs.expectModal().form(QStringLiteral("FrmMuestraUltimosPrecios")); },
       nada},
      {"mnumaestroart",
       [](Venta& v) {
         // The demo company registers articles on the fly: the window opens without its banner.
         v.dialogs.expectModal().form(QStringLiteral("FrmArtAlta")).drive([](QDialog& d) {
           EXPECT_EQ(d.windowTitle(), QStringLiteral("Articulos"));
           EXPECT_FALSE(d.findChild<QLabel*>(QStringLiteral("Label1"))->isVisible());
           d.close();
         });
       },
       nada},
      {"mnuCierreZ",
       [](Venta& v) {
         v.dialogs.expectModal().form(QStringLiteral("frmCierreZVentas")).answer([](QDialog& d) {
           auto& w = static_cast<cash::frmCierreZVentas&>(d);
           EXPECT_EQ(w.IdCaja, QStringLiteral("   1"));
           EXPECT_EQ(w.txtfields(0)->text().size(), 10) << "the operating date, or the server's";
           EXPECT_EQ(w.CajaElegida(), QStringLiteral("1"));
           return 0;
         });
       },
       nada},
      {"mnuFhOperativa",
       [](Venta& v) {
         v.dialogs.expectModal().form(QStringLiteral("FrmFhOperativa")).drive([](QDialog& d) {
           auto& w = static_cast<cash::FrmFhOperativa&>(d);
           EXPECT_FALSE(w.txtFields(0)->text().isEmpty()) << "the proposed day";
           w.txtFields(0)->setText(QStringLiteral("20/03/2024"));
           w.CmdSearch_Click();
         });
       },
       [](Venta& v) { EXPECT_EQ(str(v.f.lblOperativa->text()), "Fh.Operativa: 20/03/2024"); }},
      {"Mnu_mododetrabajo", [](Venta& v) { v.dialogs.expectModal().form(QStringLiteral("frmModoTrabajo")); },
       [](Venta& v) { EXPECT_EQ(str(v.caja("Nombre").text().trimmed()), "Juan Perez"); }},
      {"Mnu_ConfigBalanza",
       [](Venta& v) {
         // The demo operator is no administrator: the window says so before it shows.
         v.dialogs.expectMsgBox().prompt(QStringLiteral("Estos cambios solo puede ser realizado por un usuario Administrador"));
         v.dialogs.expectModal().form(QStringLiteral("frmProps"));
       },
       [](Venta& v) { EXPECT_FALSE(v.f.CMdPesar->isEnabled()); }},  // the demo uses no scale
      {"MnuDatosZona", nada, [](Venta& v) { EXPECT_TRUE(v.f.DatosReparto().isVisible()); }},
      {"MnuRelacionadosVenta", nada,
       [](Venta& v) {
         auto* w = v.f.findChild<QWidget*>(QStringLiteral("FrmArtRelacionadosVenta"));
         ASSERT_NE(w, nullptr);
         EXPECT_TRUE(w->isVisible());
         EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("LblArt"))
                         ->text()
                         .startsWith(QStringLiteral("Ventas Relacionados al Articulo ") +
                                     v.f.MSFlexGrid2.TextMatrix(v.f.MSFlexGrid2.Row(), col::IdArticulo)));
         w->close();
       }},
      {"mnuGrabarAnchocol",
       [](Venta& v) { v.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")); },
       nada},
      {"MnuBuscarClientes",
       [](Venta& v) {
         v.dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&v](QDialog& d) {
           EXPECT_EQ(v.caja("CUENTA").text(), QString());  // emptied before the lookup opens
           d.reject();
         });
       },
       nada},
      {"Mnu_CambiarUsuarios", [](Venta& v) { v.dialogs.expectModal().form(QStringLiteral("Frm_LoginV")); }, nada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    vouchertest::SesionDemo demo;
    Venta v;
    ASSERT_TRUE(v.lista()) << str(v.nombre);
    QAction* a = v.f.findChild<QAction*>(QLatin1String(c.item));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    c.espera(v);
    a->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(v.dialogs.remaining(), 0);
    c.verifica(v);
  }
}

// The menu's shortcuts reach their command once wherever the focus is, also the keys a text box
// would take for itself (Ctrl+Z); a disabled item leaves the key to the box.
TEST(DemoLaterales, LosAtajosDelMenuLleganUnaVezDesdeCualquierCaja) {
  const struct {
    Qt::Key tecla;
    const char* titulo;  // a box's title, or a modal form's name
    bool modal;
  } casos[] = {{Qt::Key_L, "FrmDetalleSaldoAnterior", true},
               {Qt::Key_P, "FrmSalidaCaja", true},
               {Qt::Key_O, "FrmMuestraUltimosPrecios", true},
               {Qt::Key_Z, "frmCierreZVentas", true}};
  for (const auto& c : casos) {
    // The account box is closed once the voucher has lines: the name box stands for the header.
    for (const char* donde : {"Nombre", "txtEdit2", "MSFlexGrid2"}) {
      SCOPED_TRACE(std::string(c.titulo) + " " + donde);
      vouchertest::SesionDemo demo;
      Venta v;
      ASSERT_TRUE(v.lista());
      QWidget* w = QLatin1String(donde) == QLatin1String("Nombre") ? static_cast<QWidget*>(&v.caja("Nombre"))
                   : QLatin1String(donde) == QLatin1String("txtEdit2") ? static_cast<QWidget*>(v.f.txtEdit2)
                                                                        : v.f.VistaMSFlexGrid2;
      w->show();
      // Asked again while what the last line left pending settles.
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            w->setFocus();
            return w->hasFocus();
          },
          5000));
      if (c.modal)
        v.dialogs.expectModal().form(QLatin1String(c.titulo));
      else
        v.dialogs.expectMsgBox().title(QLatin1String(c.titulo));
      QTest::keyClick(w, c.tecla, Qt::ControlModifier);
      QCoreApplication::processEvents();
      EXPECT_EQ(v.dialogs.remaining(), 0);
    }
  }
}

TEST(DemoLaterales, UnAtajoDeshabilitadoQuedaParaLaCaja) {
  vouchertest::SesionDemo demo;
  Venta v;
  ASSERT_TRUE(v.lista());
  v.f.mnuCierreZ->setEnabled(false);
  QLineEdit& nombre = v.caja("Nombre");
  nombre.setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return nombre.hasFocus(); }, 5000));
  const QString antes = nombre.text();
  nombre.end(false);
  QTest::keyClicks(&nombre, QStringLiteral("x"));
  ASSERT_EQ(nombre.text(), antes + QStringLiteral("x"));
  QTest::keyClick(&nombre, Qt::Key_Z, Qt::ControlModifier);  // the box's own undo
  EXPECT_EQ(nombre.text(), antes);
}

// Where the operator is left: the focused control's name and DataField.
std::string lugar(QWidget* w) { return w ? str(w->objectName() + QLatin1Char(' ') + ui::DataField(w)) : "nothing"; }

// A code picked in a pop-up (the header's deposit, the article grid's code) ends as the code
// typed and confirmed with Enter: the list takes the focus without validating the half-typed box
// under it, and the pick is validated once, leaving the focus where Enter leaves it.
TEST(DemoLaterales, ElegirEnElDesplegableEsComoTeclearElCodigoYEnter) {
  struct Final {
    std::string caja, foco, linea;
    bool conFoco = false;  // the list had the focus while it was shown
  };
  const auto corre = [](bool elige, Final& fin) {
    vouchertest::SesionDemo demo;
    Formulario v;
    ASSERT_TRUE(v.cargado && v.activo && v.elige("FC"));
    v.caja("Fecha").setText(QStringLiteral("15/03/2024"));
    v.teclea(v.caja("CUENTA"), QStringLiteral("C0001"));
    ASSERT_EQ(str(v.caja("Nombre").text().trimmed()), "Juan Perez");
    const auto enfoca = [](QWidget* w) { return QTest::qWaitFor([&] { w->setFocus(); return w->hasFocus(); }, 5000); };
    // Enter in the list, or the list put away and Enter in the box itself.
    const auto confirma = [&](ui::CodeSearchPopup& lista, QWidget* caja, const QString& codigo) {
      if (elige) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      } else {
        lista.hide();
        ASSERT_TRUE(enfoca(caja));
        ui::setText(caja, codigo);
        QTest::keyClick(caja, Qt::Key_Return);
      }
      QCoreApplication::processEvents();
      EXPECT_FALSE(lista.isVisible());
    };

    QLineEdit& deposito = v.caja("IDDEPOSITO");
    ASSERT_TRUE(enfoca(&deposito));
    deposito.selectAll();
    QTest::keyClicks(&deposito, QStringLiteral("2"));
    ASSERT_TRUE(v.f.BusquedaCodigo1->isVisible());
    fin.conFoco = v.f.BusquedaCodigo1->isAncestorOf(QApplication::focusWidget());
    confirma(*v.f.BusquedaCodigo1, &deposito, QStringLiteral("2"));
    fin.caja = str(deposito.text());
    fin.foco = lugar(QApplication::focusWidget());

    v.f.SSTab1->setCurrentIndex(1);
    v.f.MSFlexGrid2.setRow(1);
    v.f.MSFlexGrid2.setCol(col::IdArticulo);
    ASSERT_TRUE(enfoca(v.f.VistaMSFlexGrid2));
    QTest::keyClicks(v.f.VistaMSFlexGrid2, QStringLiteral("1"));  // opens the article editor
    ASSERT_EQ(QApplication::focusWidget(), v.f.txtEdit2);
    QTest::keyClicks(v.f.txtEdit2, QStringLiteral("00"));
    ASSERT_TRUE(v.f.BusquedaCodigo2->isVisible());
    fin.conFoco = fin.conFoco && v.f.BusquedaCodigo2->isAncestorOf(QApplication::focusWidget());
    confirma(*v.f.BusquedaCodigo2, v.f.txtEdit2, QStringLiteral("1001"));
    const ui::FlexGrid& g = v.f.MSFlexGrid2;
    fin.linea = str(QStringList{g.TextMatrix(1, col::IdArticulo), g.TextMatrix(1, col::Descripcion),
                                QString::number(g.Rows()), QString::number(g.Col()), lugar(QApplication::focusWidget()).c_str()}
                        .join(QLatin1Char('|')));
    EXPECT_TRUE(v.dialogs.asked().empty());
  };
  Final tecleado, elegido;
  corre(false, tecleado);
  corre(true, elegido);
  EXPECT_TRUE(elegido.conFoco);
  EXPECT_EQ(elegido.caja, "2");
  EXPECT_EQ(elegido.caja, tecleado.caja);
  EXPECT_EQ(elegido.foco, tecleado.foco);
  EXPECT_EQ(elegido.linea.substr(0, 21), "1001|YERBA MATE 1 KG|");
  EXPECT_EQ(elegido.linea, tecleado.linea);
}

}  // namespace

// The demo's current-account customer: entering the account shows its alerts, and the balance
// button lists its merged instalments, its dollar invoice in red and its pending receipt.
TEST(DemoLaterales, LaCuentaCorrienteMuestraSusAlertasYSuSaldo) {
  vouchertest::SesionDemo demo;
  Formulario v;
  ASSERT_TRUE(v.cargado && v.activo && v.elige("FC"));
  v.caja("Fecha").setText(QStringLiteral("15/12/2026"));
  v.dialogs.expectMsgBox()
      .title(QStringLiteral("Aviso"))
      .prompt(QStringLiteral("El cliente tiene alertas : \r\nPagos atrasados: pedir la cuota de noviembre\r\n"
                             "Entregar solo con remito firmado"));
  v.caja("CUENTA").setText(QStringLiteral("C0300"));
  v.f.validacion().CampoValida(v.caja("CUENTA"));
  ASSERT_EQ(str(v.caja("Nombre").text().trimmed()), "Almacen La Esquina");
  v.dialogs.expectModal().form(QStringLiteral("FrmDetalleSaldoAnterior")).drive([](QDialog& d) {
    auto* pendientes = d.findChild<QTreeWidget*>(QStringLiteral("LvwPendientes"));
    auto* creditos = d.findChild<QTreeWidget*>(QStringLiteral("LvwCreditos"));
    ASSERT_EQ(pendientes->topLevelItemCount(), 2);
    EXPECT_EQ(str(pendientes->topLevelItem(0)->text(4).trimmed()), "22000,00");
    EXPECT_EQ(pendientes->topLevelItem(1)->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(creditos->topLevelItemCount(), 1);
    EXPECT_EQ(str(d.findChild<QLabel*>(QStringLiteral("LblSaldo"))->text()), "SaldoActual: 17150,00");
    d.accept();
  });
  v.f.CmdSaldo->click();
  EXPECT_EQ(v.dialogs.remaining(), 0);
}
}  // namespace demolaterales_test
