// The voucher form's window events on a SQLite fixture under offscreen: activation, the key
// preview on the shown form, the last-prices list, the resize, the column widths per operator
// and the closing cases.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/reset/AnchoColumnas.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/rules/Reglas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include "platform/ui/FrmMsgBox.h"
#include <gtest/gtest.h>

namespace ventana_test {
using namespace data;
using testsupport::ScriptedDialogs;
using vouchertest::SesionVentas;
using vouchertest::tipo;

namespace {

std::string foco() {
  QWidget* w = QApplication::focusWidget();
  return w ? (w->objectName() + QStringLiteral(" ") + QLatin1String(w->metaObject()->className())).toStdString() : "ninguno";
}

QString tipos() {
  return tipo(QStringLiteral("FC"), QStringLiteral("AB"), QStringLiteral("Factura")) +
         tipo(QStringLiteral("RM"), QStringLiteral("R"), QStringLiteral("Remito")) +
         "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n";
}

// The form's calls of other subsystems recorded.
struct Registro {
  QStringList llamadas;           // services called, in order
  QList<int16_t> teclasBarra;     // keys that reached the action bar
  QStringList validados;          // object names CampoValida got
  long fallaAnchos = 0;           // error GrabaAnchoColumnas raises, 0 none
  bool registraAnchos = false;    // LeeAnchoColumnas only recorded
  std::optional<QString> clave;   // the cancel password typed; none: the prompt is cancelled
};

class AccionesVentana : public voucher::Acciones {
 public:
  AccionesVentana(voucher::FrmMvVentas& f, Registro& r) : Acciones(f), r_(r) {}
  // Shift, Ctrl and Alt reach the bar on their own too; left out here.
  void TeclaBarra(int16_t KeyCode) override {
    if (KeyCode < 16 || KeyCode > 18) r_.teclasBarra << KeyCode;
  }

 private:
  Registro& r_;
};

class ValidacionVentana : public voucher::Validacion {
 public:
  ValidacionVentana(voucher::FrmMvVentas& f, Registro& r) : Validacion(f), r_(r) {}
  bool CampoValida(QLineEdit& Control) override {
    r_.validados << Control.objectName();
    return true;
  }

 private:
  Registro& r_;
};

// A save reached by a key (F2) passes its whole-voucher checks without a word: these tests look
// at the keys and the window, not at the voucher.
class ReglasVentana : public voucher::Reglas {
 public:
  using Reglas::Reglas;
  bool DatosValidos() override { return true; }
};

class ReinicioVentana : public voucher::Reinicio {
 public:
  ReinicioVentana(voucher::FrmMvVentas& f, Registro& r) : Reinicio(f), r_(r) {}
  void inicializa() override {
    r_.llamadas << QStringLiteral("inicializa");
    Reinicio::inicializa();
  }
  void LeeAnchoColumnas() override {
    r_.llamadas << QStringLiteral("LeeAnchoColumnas");
    if (!r_.registraAnchos) Reinicio::LeeAnchoColumnas();
  }
  void GrabaAnchoColumnas() override {
    r_.llamadas << QStringLiteral("GrabaAnchoColumnas");
    if (r_.fallaAnchos) throw rt::RuntimeError(r_.fallaAnchos, QStringLiteral("falla de prueba"));
    Reinicio::GrabaAnchoColumnas();
  }

 private:
  Registro& r_;
};

class TiposVentana : public voucher::Tipos {
 public:
  TiposVentana(voucher::FrmMvVentas& f, Registro& r) : Tipos(f), r_(r) {}
  void DetalleAplicacion() override { r_.llamadas << QStringLiteral("DetalleAplicacion"); }
  bool PideClave(QString& Texto) override {
    r_.llamadas << QStringLiteral("PideClave");
    Texto = r_.clave.value_or(QString());
    return r_.clave.has_value();
  }

 private:
  Registro& r_;
};

struct Ventana : SesionVentas {
  explicit Ventana(const QString& filas = QString()) : SesionVentas(tipos() + filas) {
    rt::setLogicalDpi(96);
    Session::current().UsuarioLogeado = QStringLiteral("juan ");
    f.instala<AccionesVentana>(r);
    f.instala<ValidacionVentana>(r);
    f.instala<ReglasVentana>();
    f.instala<ReinicioVentana>(r);
    f.instala<TiposVentana>(r);
    f.estado.pLlamadaInterna = true;
    EXPECT_TRUE(f.arranque().Form_Load().iniciado());
    r.llamadas.clear();
  }
  ~Ventana() { rt::setLogicalDpi(0); }

  void muestra() {
    f.tipos().DetalleOn(true);  // the voucher open for entry (the load leaves it closed)
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  }
  QLineEdit* txt(int i) { return ui::WidgetRegistry::of(&f).array(QStringLiteral("TXTFIELDS")).as<QLineEdit>(i); }
  // A key as the operator types it, into the control that has the focus.
  void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : static_cast<QWidget*>(&f), k, m);
  }
  // This run's access row, still open.
  void filaAcceso() {
    ejecuta(QStringLiteral("INSERT INTO Control_Acceso (Maquina, NombreUsuario, Ingreso) VALUES ('PC', 'JUAN', '2026-01-02')"));
    Session::current().IdControlAcceso = static_cast<int32_t>(
        rt::toLong(db.firstValue(QStringLiteral("SELECT MAX(ID) AS ID FROM Control_Acceso"), QStringLiteral("ID"))));
  }
  bool egresoEscrito() { return db.count(QStringLiteral("Control_Acceso WHERE EGRESO IS NOT NULL")) == 1; }
  QString anchosGuardados() {
    return rt::toText(db.firstValue(QStringLiteral("SELECT ValorAux FROM TA_CONFIGURACION WHERE Clave = 'CFG_GRIDART_JUAN'"),
                                    QStringLiteral("ValorAux")));
  }
  // The selected voucher type, as the type list shows it.
  void seleccionaTipo(const QString& tc) {
    f.CmbTC->addItem(QStringLiteral("Prueba                  ") + tc);
    f.CmbTC->setCurrentIndex(f.CmbTC->count() - 1);
  }

  ScriptedDialogs dialogs;
  Registro r;
  voucher::FrmMvVentas f;
};

// ---- Key preview ----

TEST(VistaPrevia, ShiftEnterPasaALaSiguientePestanaVisibleYEnfocaSuGrilla) {
  Ventana v;
  v.muestra();
  ASSERT_TRUE(v.f.reinicio().VistaPreviaActiva());
  v.f.SSTab1->setTabVisible(3, false);
  v.f.SSTab1->setCurrentIndex(2);
  v.txt(0)->setFocus();
  v.txt(0)->setText(QStringLiteral("abc"));
  v.tecla(Qt::Key_Return, Qt::ShiftModifier);
  // From the last visible tab to the first: the tasks grid at row 1, column 0, focused.
  EXPECT_EQ(v.f.SSTab1->currentIndex(), 0);
  EXPECT_EQ(v.f.MSFlexGrid1.Row(), 1);
  EXPECT_EQ(v.f.MSFlexGrid1.Col(), 0);
  EXPECT_EQ(QApplication::focusWidget(), v.f.VistaMSFlexGrid1) << foco();
  EXPECT_TRUE(v.r.teclasBarra.isEmpty());  // swallowed

  // To the articles tab with Shift+Down.
  v.tecla(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(v.f.SSTab1->currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), v.f.VistaMSFlexGrid2);

  // The totals tab moves the tabs and focuses no grid.
  v.f.SSTab1->setTabVisible(3, true);
  v.f.SSTab1->setCurrentIndex(2);
  v.txt(0)->setFocus();
  v.tecla(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(v.f.SSTab1->currentIndex(), 3);
  EXPECT_EQ(QApplication::focusWidget(), v.txt(0)) << foco();
}

TEST(VistaPrevia, QueTeclasLleganALaBarra) {
  Ventana v;
  v.muestra();
  v.txt(0)->setFocus();
  struct Caso {
    Qt::Key tecla;
    Qt::KeyboardModifiers shift;
    int esperada;  // -1: nothing reaches the bar
  };
  const Caso casos[] = {
      {Qt::Key_Return, Qt::NoModifier, 13},
      {Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, 13},
      {Qt::Key_F3, Qt::NoModifier, 114},
      {Qt::Key_F5, Qt::NoModifier, 116},
      {Qt::Key_F11, Qt::ControlModifier, 122},
      {Qt::Key_F2, Qt::NoModifier, -1},
      {Qt::Key_F6, Qt::NoModifier, -1},
      {Qt::Key_F7, Qt::NoModifier, -1},
      {Qt::Key_F8, Qt::NoModifier, -1},
      {Qt::Key_F9, Qt::NoModifier, -1},
      {Qt::Key_F11, Qt::NoModifier, -1},
      {Qt::Key_F11, Qt::ShiftModifier, -1},
      {Qt::Key_F12, Qt::NoModifier, -1},
  };
  for (const Caso& c : casos) {
    v.r.teclasBarra.clear();
    v.txt(0)->setFocus();
    // F2 saves through the menu's shortcut: the save gets as far as the totals window.
    if (c.tecla == Qt::Key_F2) v.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).cancel();
    // F11 reads the scale through the menu's shortcut: an unconfigured one asks for its port.
    if (c.tecla == Qt::Key_F11 && c.shift == Qt::NoModifier) {
      v.dialogs.expectMsgBox().prompt(QStringLiteral("Debe configurar la balanza"));
      v.dialogs.expectMsgBox().prompt(QStringLiteral("Estos cambios solo puede ser realizado por un usuario Administrador"));
      v.dialogs.expectModal().form(QStringLiteral("frmProps")).cancel();
    }
    // F6 inserts by filters through the menu's shortcut: the option list closed, No to the
    // automatic way's question.
    if (c.tecla == Qt::Key_F6) {
      v.dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).cancel();
      v.dialogs.expectMsgBox().promptContains("Este proceso cargará la reposición").answer(ui::vbNo);
      v.dialogs.expectMsgBox().prompt(QStringLiteral("No se han encontrado artículos que necesiten reposición."));
    }
    // The load-from keys press the toolbar, whose load opens the voucher picker.
    const bool pendiente = c.tecla == Qt::Key_F7 || c.tecla == Qt::Key_F8 || c.tecla == Qt::Key_F9 || c.tecla == Qt::Key_F12 ||
                           (c.tecla == Qt::Key_F11 && c.shift == Qt::ShiftModifier);
    if (pendiente) v.dialogs.expectModal().form(QStringLiteral("FrmConsComprobantes")).cancel();
    v.tecla(c.tecla, c.shift);
    if (c.esperada < 0)
      EXPECT_TRUE(v.r.teclasBarra.isEmpty()) << "tecla " << c.tecla;
    else
      EXPECT_EQ(v.r.teclasBarra, QList<int16_t>{static_cast<int16_t>(c.esperada)}) << "tecla " << c.tecla;
  }
  // The start-up code runs the handler itself: the same rules.
  v.r.teclasBarra.clear();
  for (int k : {113, 117, 118, 119, 120, 122, 123}) {
    int KeyCode = k;
    v.f.reinicio().Form_KeyDown(KeyCode, 0);
    EXPECT_EQ(KeyCode, k);
  }
  EXPECT_TRUE(v.r.teclasBarra.isEmpty());
}

TEST(VistaPrevia, ConUnaCajaDeBusquedaSoloF5) {
  Ventana v;
  v.muestra();
  v.f.estado.mIndiceCampo = 1;
  v.txt(1)->setText(QStringLiteral("VIEJO"));
  v.txt(0)->setFocus();
  v.f.BusquedaCodigo1->show();
  v.tecla(Qt::Key_Left);
  v.tecla(Qt::Key_Return);
  v.tecla(Qt::Key_F3);
  EXPECT_TRUE(v.r.teclasBarra.isEmpty());
  v.f.estado.mIndiceCampo = 1;
  v.tecla(Qt::Key_F5);
  // The box's F5 code into the field last focused, then F5 to the bar.
  EXPECT_EQ(v.txt(1)->text(), v.f.BusquedaCodigo1->CodigoF5());
  EXPECT_EQ(v.r.teclasBarra, QList<int16_t>{116}) << foco();

  // The grid's box: the visible article editor takes the code.
  v.f.BusquedaCodigo1->hide();
  v.r.teclasBarra.clear();
  v.f.SSTab1->setCurrentIndex(1);
  v.f.BusquedaCodigo2->show();
  v.f.txtEdit2->setText(QStringLiteral("VIEJO"));
  v.f.txtEdit2->show();
  v.tecla(Qt::Key_F5);
  EXPECT_EQ(v.f.txtEdit2->text(), v.f.BusquedaCodigo2->CodigoF5());
  EXPECT_EQ(QApplication::focusWidget(), v.f.txtEdit2);
  EXPECT_EQ(v.r.teclasBarra, QList<int16_t>{116});
}

TEST(VistaPrevia, SoloMientrasLaVentanaEstaActiva) {
  Ventana v;
  EXPECT_FALSE(v.f.reinicio().VistaPreviaActiva());
  v.muestra();
  EXPECT_TRUE(v.f.reinicio().VistaPreviaActiva());
  v.f.hide();
  EXPECT_FALSE(v.f.reinicio().VistaPreviaActiva());
}

// ---- Last prices ----

TEST(List3, EnterLlevaElPrecioElegidoAlEditor) {
  Ventana v;
  v.muestra();
  v.f.List3->addItem(QStringLiteral("otro precio").leftJustified(399) + QStringLiteral("  99,00"));
  v.f.List3->addItem(QStringLiteral("03/01/2026 FC A 0001-00000012").leftJustified(399) + QStringLiteral("  123,45  "));
  v.f.SSTab1->setCurrentIndex(1);
  v.f.List3->setCurrentRow(1);
  v.f.List3->show();
  v.f.List3->setFocus();
  v.tecla(Qt::Key_Down, Qt::NoModifier);  // any other key does nothing here
  v.f.List3->setCurrentRow(1);
  EXPECT_TRUE(v.r.validados.isEmpty());
  v.tecla(Qt::Key_Return);
  EXPECT_EQ(v.f.txtEdit2->text(), QStringLiteral("123,45")) << foco();
  EXPECT_TRUE(v.f.List3->isHidden());
  EXPECT_EQ(v.f.txtEdit2->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(v.r.validados, QStringList{v.f.txtEdit2->objectName()});
}

// ---- Activate ----

TEST(Activate, PuntoDeVentaConCuenta) {
  Ventana v;
  v.f.estado.EsModoTrabajoTPV = true;
  v.f.estado.PrimeraActivacion = true;
  v.r.registraAnchos = true;
  v.f.CampoCabecera(QStringLiteral("Cuenta"))->setText(QStringLiteral(" C0001 "));
  v.f.ChkCodigoBarra->setChecked(false);
  v.f.reinicio().Form_Activate();
  EXPECT_EQ(v.r.llamadas.join(QLatin1Char(' ')), QStringLiteral("DetalleAplicacion LeeAnchoColumnas"));
  EXPECT_FALSE(v.f.estado.PrimeraActivacion);
  EXPECT_EQ(v.r.validados, QStringList{v.txt(0)->objectName()});
  EXPECT_TRUE(v.f.ChkCodigoBarra->isChecked());
  // The point-of-sale screen.
  EXPECT_TRUE(v.f.TbrCargaCpte->isHidden());
  EXPECT_TRUE(v.f.TBPedidos->isHidden());
  EXPECT_TRUE(v.f.ChkUltimosDiez->isHidden());
  EXPECT_TRUE(v.f.chkDatosImg->isHidden());
  EXPECT_FALSE(v.f.CMdPesar->isHidden());
  EXPECT_FALSE(voucher::FrmMvVentas::Boton(v.f.TbarImp, 2)->isVisible());
  EXPECT_FALSE(voucher::FrmMvVentas::Boton(v.f.TbarImp, 3)->isVisible());
  EXPECT_TRUE(voucher::FrmMvVentas::Boton(v.f.TbarImp, 1)->isVisible());

  // The next activation validates nothing again.
  v.r.validados.clear();
  v.f.reinicio().Form_Activate();
  EXPECT_TRUE(v.r.validados.isEmpty());
}

TEST(Activate, FueraDelPuntoDeVentaOSinCuentaSoloLosDatosDeLaEmpresa) {
  Ventana v;
  // The load wrote the company's name; an activation lays the corner out and keeps it.
  v.f.LblEmpresa[0]->setText(QStringLiteral("Comercio Activo"));
  v.f.estado.PrimeraActivacion = true;
  v.r.registraAnchos = true;
  for (bool tpv : {false, true}) {
    v.f.estado.EsModoTrabajoTPV = tpv;
    v.f.CampoCabecera(QStringLiteral("Cuenta"))->setText(tpv ? QStringLiteral("   ") : QStringLiteral("C0001"));
    v.f.reinicio().Form_Activate();
    EXPECT_TRUE(v.r.llamadas.isEmpty()) << tpv;
    EXPECT_TRUE(v.f.estado.PrimeraActivacion);
    EXPECT_TRUE(v.f.CMdPesar->isHidden());
    EXPECT_EQ(v.f.LblEmpresa[0]->text(), QStringLiteral("Comercio Activo"));
    EXPECT_TRUE(v.f.PicEmpre->isHidden());  // no logo in the picture folder
  }
}

// ---- Resize ----

// Without a stored layout the window opens showing the header and ten article lines, or
// maximised on a screen too small for them.
TEST(Resize, LaPrimeraVentanaMuestraLaCabeceraYDiezLineas) {
  Ventana v;
  vouchertest::disponeGrillas(v.f, 40);
  v.muestra();
  QApplication::processEvents();
  ui::FlexGridView& g = *v.f.VistaMSFlexGrid2;
  const QSize libre = v.f.screen()->availableGeometry().size();
  const QSize exterior = v.f.frameGeometry().size();
  if (exterior.width() >= libre.width() || exterior.height() >= libre.height()) {
    // Only when the screen could not hold the layout with ten lines: the whole free area then.
    EXPECT_TRUE(v.f.sizeHint().width() > libre.width() ||
                v.f.sizeHint().height() + 10 * g.rowHeightPixels() > libre.height());
    EXPECT_LE(v.f.width(), libre.width());
    EXPECT_LE(v.f.height(), libre.height());
  } else {
    EXPECT_GE(g.viewport()->height(), 10 * g.rowHeightPixels());
    // The header shows whole.
    EXPECT_GE(v.f.FrmEnc->height(), v.f.FrmEnc->minimumSizeHint().height());
  }
}

// The current line's detail stands under the tabs, on the line of the total, to its left.
TEST(Resize, ElDetalleDeLaLineaBajoLasSolapasJuntoAlTotal) {
  Ventana v;
  v.muestra();
  QApplication::processEvents();
  const QRect detalle(v.f.LBLDetalle->mapTo(&v.f, QPoint()), v.f.LBLDetalle->size());
  const QRect total(v.f.LblTotal->mapTo(&v.f, QPoint()), v.f.LblTotal->size());
  const QRect tabs(v.f.SSTab1->mapTo(&v.f, QPoint()), v.f.SSTab1->size());
  EXPECT_TRUE(v.f.LBLDetalle->isVisible());
  EXPECT_GE(detalle.top(), tabs.bottom());
  EXPECT_LE(detalle.right(), total.left());
  EXPECT_TRUE(detalle.top() <= total.center().y() && total.center().y() <= detalle.bottom());
}

TEST(Resize, UnaVentanaMasChicaVuelveAlMinimo) {
  Ventana v;
  v.muestra();
  v.f.resize(rt::twipsToPixels(QSize(9000, 7000)));
  // The snap back comes with the resize's events: waited for, however busy the machine.
  EXPECT_TRUE(QTest::qWaitFor([&] {
    const QSize t = rt::pixelsToTwips(v.f.frameGeometry().size());
    return t.width() >= 9450 && t.height() >= 8055;
  }, 10000));
  const QSize tw = rt::pixelsToTwips(v.f.frameGeometry().size());
  EXPECT_GE(tw.width(), 9450);
  EXPECT_GE(tw.height(), 8055);
  EXPECT_GT(v.f.estado.AltoFrmDetalle, 0);
}

// ---- Column widths ----

TEST(AnchoColumnas, SinFilaSoloColoresYTopes) {
  Ventana v;
  v.f.MSFlexGrid2.setWidth(10200);
  v.f.MSFlexGrid1.setWidth(10400);
  const int codigo = v.f.MSFlexGrid2.ColWidth(0);
  v.f.MSFlexGrid1.setColWidth(1, 9000);
  v.f.MSFlexGrid2.setGridColor(0xC0C0C0);
  v.f.estado.ModificaArtLuegoDeCargado = true;
  v.f.estado.EsModoTrabajoTPV = false;
  v.f.reinicio().LeeAnchoColumnas();
  EXPECT_EQ(v.f.MSFlexGrid2.ColWidth(0), codigo);
  EXPECT_EQ(v.f.MSFlexGrid2.GridColor(), 0xC0C0C0);  // editable after loading, outside point of sale
  EXPECT_EQ(v.f.MSFlexGrid1.ColWidth(1), 5000);
  v.f.estado.EsModoTrabajoTPV = true;
  v.f.reinicio().LeeAnchoColumnas();
  EXPECT_EQ(v.f.MSFlexGrid2.GridColor(), 0xFFFFFF);
  EXPECT_EQ(v.f.MSFlexGrid2.GridColorFixed(), 0xFFFFFF);
}

TEST(AnchoColumnas, CadaOperadorRecuperaLosSuyos) {
  Ventana v;
  v.f.MSFlexGrid2.setWidth(10200);
  v.f.MSFlexGrid2.setColWidth(1, 6000);
  v.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).answer([](QDialog& d) {
    const auto& nota = static_cast<ui::FrmMsgBox&>(d);
    EXPECT_EQ(nota.Mensaje, QStringLiteral("configuracion grabada"));
    EXPECT_EQ(nota.Titulo, QStringLiteral("ATENCION"));
    EXPECT_EQ(nota.Espera, 2);
    return 1;
  });
  v.f.mnuGrabarAnchocol->trigger();
  const QString guardado = v.anchosGuardados();
  EXPECT_EQ(guardado.count(QLatin1Char('|')), v.f.MSFlexGrid2.Cols());
  EXPECT_TRUE(guardado.startsWith(QString::number(v.f.MSFlexGrid2.ColWidth(0)) + QStringLiteral("|6000|")));
  EXPECT_EQ(v.db.count(QStringLiteral("TA_CONFIGURACION WHERE Clave = 'CFG_GRIDART_JUAN' AND Grupo = 'DATOS' AND "
                                      "PoliticaNegocio = 0 AND (Valor = '' OR Valor IS NULL)")),
            1);

  // Another operator's row is not this one's.
  v.ejecuta(QStringLiteral("UPDATE TA_CONFIGURACION SET ValorAux = '900|4400|' WHERE Clave = 'CFG_GRIDART_JUAN'"));
  v.ejecuta(vouchertest::cfg(QStringLiteral("CFG_GRIDART_ANA"), QString()) );
  v.ejecuta(QStringLiteral("UPDATE TA_CONFIGURACION SET ValorAux = '2000|5000|' WHERE Clave = 'CFG_GRIDART_ANA'"));
  v.f.reinicio().LeeAnchoColumnas();
  EXPECT_EQ(v.f.MSFlexGrid2.ColWidth(0), 900);
  EXPECT_EQ(v.f.MSFlexGrid2.ColWidth(1), 4400);
  Session::current().UsuarioLogeado = QStringLiteral("Ana");
  v.f.reinicio().LeeAnchoColumnas();
  EXPECT_EQ(v.f.MSFlexGrid2.ColWidth(0), 2000);
  EXPECT_EQ(v.f.MSFlexGrid2.ColWidth(1), 5000);
}

// Widths restored before the grid has a width are capped once it gets one: a stored 999999
// does not hide the other columns.
TEST(AnchoColumnas, LosGuardadosSeTopanCuandoLaGrillaTieneAncho) {
  Ventana v;
  v.ejecuta(vouchertest::cfg(QStringLiteral("CFG_GRIDART_JUAN"), QString()));
  v.ejecuta(QStringLiteral("UPDATE TA_CONFIGURACION SET ValorAux = '999999|999999|' WHERE Clave = 'CFG_GRIDART_JUAN'"));
  v.f.MSFlexGrid2.setWidth(0);  // as at start-up: no view has measured it yet
  v.f.reinicio().LeeAnchoColumnas();
  EXPECT_EQ(v.f.MSFlexGrid2.ColWidth(0), 999999);  // nothing to cap against yet
  v.muestra();
  v.f.SSTab1->setCurrentIndex(1);  // the article grid shows: now it has a width
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.f.MSFlexGrid2.Width() > 0; }, 10000));
  const int ancho = v.f.MSFlexGrid2.Width();
  for (int c : {0, 1}) {
    EXPECT_LE(v.f.MSFlexGrid2.ColWidth(c), voucher::AnchoMaximoArticulo(ancho, c).toDouble() + 1) << c;
    EXPECT_LT(v.f.MSFlexGrid2.ColWidth(c), ancho) << c;
  }
}

TEST(AnchoColumnas, UnTextoCortadoNoPintaNiTopa) {
  Ventana v;
  v.f.MSFlexGrid2.setWidth(10200);
  v.f.MSFlexGrid1.setWidth(10400);
  v.f.MSFlexGrid1.setColWidth(1, 9000);
  v.f.estado.EsModoTrabajoTPV = true;
  v.ejecuta(vouchertest::cfg(QStringLiteral("CFG_GRIDART_JUAN"), QString()));
  v.ejecuta(QStringLiteral("UPDATE TA_CONFIGURACION SET ValorAux = '870|4300' WHERE Clave = 'CFG_GRIDART_JUAN'"));
  const int descripcion = v.f.MSFlexGrid2.ColWidth(1);
  v.f.reinicio().LeeAnchoColumnas();
  EXPECT_EQ(v.f.MSFlexGrid2.ColWidth(0), 870);
  EXPECT_EQ(v.f.MSFlexGrid2.ColWidth(1), descripcion);
  EXPECT_NE(v.f.MSFlexGrid2.GridColor(), 0xFFFFFF);
  EXPECT_EQ(v.f.MSFlexGrid1.ColWidth(1), 9000);
}

// ---- Closing ----

TEST(Cierre, CorridaComunGuardaAnchosYDisposicionEscribeElEgresoYTermina) {
  Ventana v;
  v.filaAcceso();
  v.muestra();
  v.f.estado.pLlamadaInterna = false;
  v.f.MSFlexGrid2.setColWidth(1, 5500);
  EXPECT_TRUE(v.f.close());
  EXPECT_TRUE(v.f.Terminado());
  EXPECT_TRUE(v.egresoEscrito());
  EXPECT_TRUE(v.anchosGuardados().contains(QStringLiteral("|5500|")));
  EXPECT_GT(v.db.count(QStringLiteral("TA_CONFIG_FORM WHERE FORMULARIO LIKE 'FrmMvVentas%'")), 0);
}

TEST(Cierre, AbiertoPorOtroFormularioSoloSeOculta) {
  Ventana v;
  v.filaAcceso();
  v.muestra();
  EXPECT_TRUE(v.f.close());
  EXPECT_TRUE(v.f.estado.pAceptar);
  EXPECT_TRUE(v.f.isHidden());
  EXPECT_FALSE(v.f.Terminado());
  EXPECT_FALSE(v.egresoEscrito());
  EXPECT_FALSE(v.f.mTotales);  // released
}

TEST(Cierre, ModoAutomaticoReiniciaPrimero) {
  for (bool llamada : {true, false}) {
    Ventana v;
    v.filaAcceso();
    v.muestra();
    v.f.estado.pLlamadaInterna = llamada;
    v.modulo().ModoAutomatico = true;
    EXPECT_TRUE(v.f.close());
    // The reset reads the widths back itself; what matters is that it runs before they are saved.
    QStringList llamadas = v.r.llamadas;
    llamadas.removeAll(QStringLiteral("LeeAnchoColumnas"));
    EXPECT_EQ(llamadas.mid(0, 2), (QStringList{QStringLiteral("inicializa"), QStringLiteral("GrabaAnchoColumnas")}));
    EXPECT_FALSE(v.f.estado.pAceptar);
    // Nobody else owns the form: the program ends through its end, with the leaving time.
    EXPECT_EQ(v.f.Terminado(), !llamada);
    EXPECT_EQ(v.egresoEscrito(), !llamada);
  }
}

TEST(Cierre, CpteDeLineaComandoOAutorizacionTerminanConEgreso) {
  // The window's close and the bar's "CERRAR" both end the run with the leaving time.
  for (bool desdeLaBarra : {false, true}) {
    for (bool autorizacion : {false, true}) {
      Ventana v;
      v.filaAcceso();
      v.muestra();
      v.f.estado.pLlamadaInterna = false;
      (autorizacion ? v.f.estado.gAutorizacionNP : v.f.estado.CpteDeLineaComando) = true;
      v.f.estado.pAceptar = true;
      if (desdeLaBarra)
        v.f.acciones().UtilKit1_click(QStringLiteral("cerrar"));
      else
        EXPECT_TRUE(v.f.close());
      EXPECT_FALSE(v.f.estado.pAceptar);
      EXPECT_TRUE(v.f.estado.pCancelar);
      EXPECT_TRUE(v.f.Terminado()) << desdeLaBarra << autorizacion;
      EXPECT_TRUE(v.egresoEscrito()) << desdeLaBarra << autorizacion;
    }
  }
}

TEST(Cierre, ClaveDeCancelacion) {
  struct Caso {
    const char* nombre;
    const char* tc;
    int total;
    std::optional<QString> clave;
    bool mensaje;  // "CLAVE INCORRECTA ..."
    bool cierra;
    int confirma = 0;  // the answer to "¿Realmente desea abandonar ...?", 0: not asked
  };
  const Caso casos[] = {
      {"ClaveMala", "FC", 100, QStringLiteral("mala"), true, false},
      {"PedidoCancelado", "TK", 100, std::nullopt, false, false},
      {"ClaveBuenaSinImportarMayusculas", "NC", 100, QStringLiteral(" secreta "), false, true},
      {"TotalCero", "FC", 0, std::nullopt, false, true},
      {"TipoQueNoPideSeConfirma", "RM", 100, std::nullopt, false, true, ui::vbYes},
      {"TipoQueNoPideNoSeAbandona", "RM", 100, std::nullopt, false, false, ui::vbNo},
  };
  for (const Caso& c : casos) {
    Ventana v;
    v.setCfg(QStringLiteral("TPV_ClaveCancelar"), QStringLiteral("SECRETA"));
    v.f.estado.ClaveCancelar = QStringLiteral("SECRETA");  // as the new voucher reads it
    v.muestra();
    v.seleccionaTipo(QLatin1String(c.tc));
    v.f.Totales().mTotal = rt::Money::fromUnits(c.total);
    v.r.clave = c.clave;
    if (c.mensaje)
      v.dialogs.expectMsgBox().prompt(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"));
    if (c.confirma) v.dialogs.expectMsgBox().promptContains("abandonar la carga de datos").answer(c.confirma);
    EXPECT_EQ(v.f.close(), c.cierra) << c.nombre;
    EXPECT_EQ(v.f.isHidden(), c.cierra) << c.nombre;
    EXPECT_EQ(v.f.estado.mDatosConError, !c.cierra) << c.nombre;
    EXPECT_EQ(v.r.llamadas.contains(QStringLiteral("GrabaAnchoColumnas")), c.cierra) << c.nombre;
  }
}

TEST(Cierre, UnaTransaccionAbiertaSeDeshaceYSeRegistra) {
  Ventana v;
  v.muestra();
  DB_Dll& base = gDB();
  long filas = 0;
  for (QString sql : {QStringLiteral("BEGIN TRANSACTION"),
                      QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION) VALUES ('ZZ', 'a medias')")})
    base.EjecutaConsultaSQL(sql, filas);
  EXPECT_TRUE(v.f.close());
  // Read on the form's own connection, which would see its own uncommitted row.
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM V_TA_CPTE WHERE CODIGO = 'ZZ'");
  base.AbrirRecordset(sql, rs);
  ASSERT_FALSE(rs.EOF());
  EXPECT_EQ(rt::toLong(rs.value(QStringLiteral("N"))), 0);
  base.CierraRecordset(rs);
  EXPECT_EQ(v.db.count(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'ZZ'")), 0);
  EXPECT_EQ(v.db.count(QStringLiteral("AUX_ERR WHERE Descripcion LIKE 'Transacci%pendiente deshecha%'")), 1);
  // The widths are saved after the roll-back, so they stay.
  EXPECT_FALSE(v.anchosGuardados().isEmpty());
}

TEST(Cierre, FallaDeUnPasoDeDescargaSegunLaRespuesta) {
  struct Caso {
    int respuesta;
    bool sigue;  // the later steps ran
  };
  for (const Caso& c : {Caso{5, true}, Caso{3, false}}) {
    Ventana v;
    v.muestra();
    v.r.fallaAnchos = 1004;
    v.dialogs.expectMsgBox().title(QStringLiteral("V_MV_VENTAS - Form_Unload Aviso al operador!!! ")).answer(c.respuesta);
    v.f.close();
    EXPECT_EQ(v.f.estado.pAceptar, c.sigue) << c.respuesta;
  }
  // Retry repeats the failing step.
  Ventana v;
  v.muestra();
  v.r.fallaAnchos = 1004;
  v.dialogs.expectMsgBox().title(QStringLiteral("V_MV_VENTAS - Form_Unload Aviso al operador!!! ")).answer(4);
  v.dialogs.expectMsgBox().title(QStringLiteral("V_MV_VENTAS - Form_Unload Aviso al operador!!! ")).answer(5);
  v.f.close();
  EXPECT_EQ(v.r.llamadas.count(QStringLiteral("GrabaAnchoColumnas")), 2);
  EXPECT_TRUE(v.f.estado.pAceptar);
}

}  // namespace

namespace {

// The demo database keeps the widths the operator VENDEDOR left; the start-up brings them back.
TEST(AnchoColumnas, ElOperadorDemoRecuperaSusAnchosAlIniciar) {
  SesionVentas s;
  db::SchemaLoader::applyDemo(s.db.connection(), db::SchemaLoader::sourceDemoFolder());
  ScriptedDialogs dialogs;
  dialogs.allowUnasked();
  for (const char* operador : {"VENDEDOR", "DEMO"}) {
    Session::current().UsuarioLogeado = QLatin1String(operador);
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    ASSERT_TRUE(form.arranque().Form_Load().iniciado());
    const bool propios = QLatin1String(operador) == QLatin1String("VENDEDOR");
    EXPECT_EQ(form.MSFlexGrid2.ColWidth(0) == 1500, propios) << operador;
    EXPECT_EQ(form.MSFlexGrid2.ColWidth(1) == 5200, propios) << operador;
  }
}

}  // namespace
}  // namespace ventana_test
