// The menu bar: items, shortcuts and their enabling, the voucher type by menu, the drawer, the
// change of business unit, the family programs' lines and the control logs.
#include "voucher/header/CabeceraFixture.h"
#include "voucher/FormFixture.h"

#include "data/DB_Dll.h"
#include "data/MenuExes.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "totals/clsTotales.h"
#include "support/TestEnvironment.h"
#include "voucher/bulk/InsercionMasiva.h"
#include "voucher/EstadoVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/header/Cabecera.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"
#include "platform/ui/FrmInputContrasenia.h"
#include <QPushButton>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include "voucher/side/Laterales.h"

#include <gtest/gtest.h>

namespace menu_test {
namespace {

using voucher::FrmMvVentas;

// Logs the bare action key, so a toolbar command such as GRABAR shows up as one word and nothing
// is saved.
class AccionesGrabadas : public voucher::Acciones {
 public:
  AccionesGrabadas(FrmMvVentas& f, QStringList& r) : Acciones(f), r_(r) {}
  void UtilKit1_click(const QString& Accion) override { r_ << Accion; }

 private:
  QStringList& r_;
};

class InsercionGrabada : public voucher::InsercionMasiva {
 public:
  InsercionGrabada(FrmMvVentas& f, QStringList& r) : InsercionMasiva(f), r_(r) {}
  void importar() override { r_ << QStringLiteral("importar"); }
  // Keeps the button's key in the log, so F6 can be told from other buttons of the same bar: it
  // gives "TBPedidos Reposicion".
  void TBPedidos_ButtonClick(const QString& Clave) override { r_ << QStringLiteral("TBPedidos ") + Clave; }
  void MnuInsertarBorrador_Click() override { r_ << QStringLiteral("Borrador"); }

 private:
  QStringList& r_;
};

class CargaGrabada : public voucher::CargaPendientes {
 public:
  CargaGrabada(FrmMvVentas& f, QStringList& r) : CargaPendientes(f), r_(r) {}
  void TbrCargaCpte_ButtonClick(int Boton) override {
    // The cash flag is read during the call, since it is down again afterwards. Button 3 gives
    // "Carga3" from F8 and "Carga3C" from Ctrl+F8, though both end up in this method.
    r_ << QStringLiteral("Carga%1%2").arg(Boton).arg(estado.CargaRemitosContado ? QStringLiteral("C") : QString());
  }

 private:
  QStringList& r_;
};

class ServiciosGrabados : public voucher::Servicios {
 public:
  ServiciosGrabados(FrmMvVentas& f, QStringList& r) : Servicios(f), r_(r) {}
  void ComandoMenu(const QString& Item) override { r_ << Item; }
  // Starts nothing and reports success. The log line is the file name without folder, the
  // arguments joined by "#" and the value of VENTAS_VOUCHED_LOGIN, with "|" between them; a
  // variable that is not set leaves the last part empty. Commands that do not start their program
  // through this method really run it, which is why some tests below write a script.
  bool IniciaPrograma(const QString& Programa, const QStringList& Argumentos, const QProcessEnvironment& Entorno) override {
    r_ << QFileInfo(Programa).fileName() + QStringLiteral("|") + Argumentos.join(QLatin1Char('#')) + QStringLiteral("|") +
              Entorno.value(QStringLiteral("VENTAS_VOUCHED_LOGIN"));
    return true;
  }

 private:
  QStringList& r_;
};

class LateralesGrabados : public voucher::Laterales {
 public:
  LateralesGrabados(FrmMvVentas& f, QStringList& r) : Laterales(f), r_(r) {}
  // Plays the window where unit and point of sale are chosen. The incoming point of sale is logged
  // before it is overwritten. The new one goes back through CboPDV, but the unit and the till go
  // into the shared session, so the caller has to read them there. With siguiente false neither is
  // touched, as when the window is closed.
  bool FrmUnegocio(const QString& TCpte, bool, QString& CboPDV) override {
    r_ << QStringLiteral("FrmUnegocio ") + TCpte + QStringLiteral(" ") + CboPDV;
    if (!siguiente) return false;
    CboPDV = pdv;
    data::Session::current().UnegocioSesion = unidad;
    data::Session::current().IdCaja = QStringLiteral("0007");
    return true;
  }
  bool siguiente = true;
  // Set both before the call; unidad ends up in the session exactly as given, pdv in the caller's
  // text.
  QString pdv, unidad;

 private:
  QStringList& r_;
};

// Not installed by Menu, since most tests need the real Cabecera; a test that would open the
// search installs it for itself.
class CabeceraConsulta : public voucher::Cabecera {
 public:
  CabeceraConsulta(FrmMvVentas& f, QStringList& r) : Cabecera(f), r_(r) {}
  void CmdConsultar() override { r_ << QStringLiteral("CmdConsultar"); }

 private:
  QStringList& r_;
};

// Lets each box pass, so the menu commands are not held up by the validation of the field being
// left.
class ValidacionGrabada : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  bool CampoValida(QLineEdit&) override { return true; }
};

// Installs itself as the report renderer of the whole program while it exists and puts the former
// one back at the end. Objects of this class must therefore be destroyed in the reverse order of
// their creation, which local variables ensure.
class Reportes : public helper::RenderizadorReportes {
 public:
  Reportes() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~Reportes() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override {
    // Throws before the request is noted, so pedidos stays empty on a failed print while
    // finImpresion can still be logged.
    if (falla) throw std::runtime_error("sin impresora");
    // One text for each request: report, destination, flag as 1 or 0, number of order entries, and
    // "cnn" or "-" for the connection. The drawer, for one, ends in "|0|1|cnn".
    pedidos << p.reporte + QLatin1Char('|') + QString::number(p.destino) + QLatin1Char('|') + (p.indicador ? "1" : "0") +
                   QLatin1Char('|') + QString::number(p.orden.size()) + (p.conexion ? "|cnn" : "|-");
  }
  void finImpresion(int v) override { fines << v; }
  QStringList pedidos;
  QList<int> fines;
  bool falla = false;

 private:
  helper::RenderizadorReportes* anterior_;
};

// The form with its database, in which the parts that would save, load, insert or open windows are
// replaced by recording ones. They all write to r, so its order is the order of the calls over all
// parts. Till 0009 is added here because the transfer question shows its name.
struct Menu : cabeceratest::Cabecera {
  Menu() : Cabecera(vouchertest::tipo(QStringLiteral("FC"), QStringLiteral("AB")) + QStringLiteral("INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('0009', 'Caja Central')\n")) {
    form.instala<AccionesGrabadas>(r);
    servicios = &form.instala<ServiciosGrabados>(r);
    laterales = &form.instala<LateralesGrabados>(r);
    form.instala<InsercionGrabada>(r);
    form.instala<CargaGrabada>(r);
    form.instala<ValidacionGrabada>();
  }
  QString valor(const QString& sql) {
    db::Recordset rs;
    rs.Open(sql, &data::gDB().gCnn());
    return rs.EOF() ? QStringLiteral("<none>") : rt::toText(rs.Fields(0).Value());
  }
  QStringList r;
  // The form owns the installed parts; these pointers only reach their fields and are good as long
  // as the part is not replaced again.
  ServiciosGrabados* servicios = nullptr;
  LateralesGrabados* laterales = nullptr;
};

// Writes a menu as text, one item to a line: name, "=", caption, and "@" with the shortcut if
// there is one, as in "mnuGrabar=Grabar@F2". A separator has "-" for its caption, as in
// "MnuSep0=-".
QString itemsDe(QMenu* m, bool soloVisibles = false) {
  QStringList l;
  for (QAction* a : m->actions()) {
    if (soloVisibles && !a->isVisible()) continue;
    l << a->objectName() + QLatin1Char('=') + (a->isSeparator() ? QStringLiteral("-") : a->text()) +
             (a->shortcut().isEmpty() ? QString() : QLatin1Char('@') + a->shortcut().toString());
  }
  return l.join(QLatin1Char('\n'));
}

TEST(MenuBarra, LasTresListasComoSeDisenaron) {
  Menu t;
  const QList<QAction*> menus = t.form.menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  EXPECT_EQ(menus[0]->text(), QStringLiteral("Operaciones"));
  EXPECT_EQ(menus[1]->text(), QStringLiteral("Consultas"));
  EXPECT_EQ(menus[2]->text(), QStringLiteral("Pendientes"));
  // The whole list is compared as one text, so an item added, moved or renamed fails here, and so
  // does a changed shortcut. Blanks count as well: "Abrir Cajon " ends in one.
  EXPECT_EQ(itemsDe(t.form.MnuOperaciones),
            QStringLiteral("mnuGrabar=Grabar@F2\nMnuSep0=-\nMnuComprobante1_0=Comprobante FACTURA@Ctrl+A\n"
                           "MnuComprobante1_1=Comprobante PROFORMA@Ctrl+S\nMnuComprobante1_2=Comprobante NOTA DE CREDITO@Ctrl+N\n"
                           "MnuSep1=-\nmnu_CbzaCtaCte=Cobranza en Cuenta Corriente@Ctrl+U\nMnuEgresosCaja=Egresos de caja@Ctrl+P\n"
                           "MnuTransParciales=Transferencias de dinero@Ctrl+G\nMnuComprobante6=Abrir Cajon @Ctrl+J\nmnusep5=-\n"
                           "MnuImportar=Insertar desde un archivo de texto@Ctrl+I\n"
                           "MnuInsertar=Insertar Articulos utilizando Filtros@F6\n"
                           "MnuInsertarBorrador=Insertar Articulos utilizando el Borrador de Carga@Ctrl+B\n"
                           "Mnu_LeerBalanza=Leer Balanza@F11\nMnu_ConfigBalanza=Configurar &Balanza\n"
                           "MnuRelacionadosVenta=Articulos Relacionados por Venta\nMnuQR=Lector QR@Ctrl+Q\n"
                           "mnuGrabarAnchocol=Grabar configuracion Ancho Columnas actual\nMnuDatosZona=Datos de Entrega y Zona\n"
                           "Mnu_mododetrabajo=Configurar modo de trabajo\n"
                           "Mnu_CambiarUnidadNegocio=Cambiar Unidad de Negocio y Punto de Venta\n"
                           "Mnu_CambiarUsuarios=Cambiar de Usuario\nmnuFhOperativa=Fecha Operativa\nmnuCierreZ=Cierre Z@Ctrl+Z\n"
                           "mnusep=-\nMnuSalir=&Salir"));
  EXPECT_EQ(itemsDe(t.form.MnuConsultas),
            QStringLiteral("MnuBuscarClientes=Cambiar / Buscar Clientes@Ctrl+D\n"
                           "MnuClienteAfip=Buscar Cliente por CUIT en AFIP@Ctrl+F\nMnuSep2=-\n"
                           "MnuDetalleDeuda=Detalle Deuda Cliente@Ctrl+L\nMnuUltimosPrecios=Ultimos 10 precios del Articulo@Ctrl+O\n"
                           "MnuFichaStock=Consultar Ficha de Movimientos del Articulo@Ctrl+H\n"
                           "mnumaestroart=Consultar Articulos en Base Maestra\nMnuSep100=-\n"
                           "Mnu_UltimosEmitidos=Consulta Ultimos Comprobantes Emitidos@Ctrl+T\n"
                           "Mnu_VerificarNumeracioneFC=Verificar numeracion eFC"));
  EXPECT_EQ(itemsDe(t.form.MnuPendientes),
            QStringLiteral("MnuOrdenesdeTrabajo=Ordenes de Trabajo@F7\nMnuOperRemitosPendientes=Remitos Pendientes@F8\n"
                           "MnuOperRemitosPendientesContado=Remitos Pendientes CONTADO@Ctrl+F8\n"
                           "MnuNotasdePedido=Notas de Pedido@F9\nMnuPresupuestos=Presupuestos@F12\nMnuBonos=Bonos \n"
                           "MnuMutuales=Mutuales@Ctrl+M\nMnuProforma=Proformas@Shift+F11\nmnuFacturasTr=Entregas"));
  EXPECT_FALSE(t.form.CmdFicha->isVisible());
  EXPECT_EQ(t.form.CmdFicha->text(), QStringLiteral("F.Stock"));
}

// Real keys on the shown window reach the commands; disabled items ignore theirs.
TEST(MenuBarra, AtajosDeTecladoYSusReglas) {
  Menu t;
  // Qt delivers shortcuts only within the active window, so without this the key checks below
  // would mean nothing and the test stops.
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  // Empties the log, sends the keys to the form one after another and returns what they caused,
  // joined by commas. An empty result means that no command ran.
  const auto teclas = [&](std::initializer_list<QKeyCombination> ks) {
    t.r.clear();
    for (QKeyCombination k : ks) QTest::keyClick(&t.form, k.key(), k.keyboardModifiers());
    return t.r.join(QLatin1Char(','));
  };
  EXPECT_EQ(teclas({QKeyCombination(Qt::Key_F2)}), QStringLiteral("GRABAR"));
  // The number is the button of the loading toolbar and does not follow the order of the keys: F7
  // presses 2, F8 presses 3, F9 presses 4 and F12 presses 1.
  EXPECT_EQ(teclas({QKeyCombination(Qt::Key_F7), QKeyCombination(Qt::Key_F8), QKeyCombination(Qt::ControlModifier, Qt::Key_F8),
                    QKeyCombination(Qt::Key_F9), QKeyCombination(Qt::Key_F12), QKeyCombination(Qt::ControlModifier, Qt::Key_M),
                    QKeyCombination(Qt::ShiftModifier, Qt::Key_F11)}),
            QStringLiteral("Carga2,Carga3,Carga3C,Carga4,Carga1,Carga6,Carga7"));
  // The cash flag holds for one load only. Were it left up, the next plain F8 would log Carga3C.
  EXPECT_FALSE(t.form.estado.CargaRemitosContado);
  EXPECT_EQ(teclas({QKeyCombination(Qt::ControlModifier, Qt::Key_I), QKeyCombination(Qt::Key_F6),
                    QKeyCombination(Qt::ControlModifier, Qt::Key_B), QKeyCombination(Qt::ControlModifier, Qt::Key_O),
                    QKeyCombination(Qt::ControlModifier, Qt::Key_P)}),
            QStringLiteral("importar,TBPedidos Reposicion,Borrador,MnuUltimosPrecios,MnuEgresosCaja"));

  // A locked load: the insertion items go grey until the next new voucher.
  for (QAction* a : {t.form.MnuImportar, t.form.MnuInsertar, t.form.MnuInsertarBorrador, t.form.Mnu_LeerBalanza,
                     t.form.MnuUltimosPrecios})
    a->setEnabled(false);
  // Qt does not fire the shortcut of a disabled action, so none of the five keys may reach the
  // log.
  EXPECT_EQ(teclas({QKeyCombination(Qt::ControlModifier, Qt::Key_I), QKeyCombination(Qt::Key_F6),
                    QKeyCombination(Qt::ControlModifier, Qt::Key_B), QKeyCombination(Qt::Key_F11),
                    QKeyCombination(Qt::ControlModifier, Qt::Key_O)}),
            QString());

  // The toolbar disabled: F8 cannot press its button, Ctrl+F8 still loads.
  t.form.TbrCargaCpte->setEnabled(false);
  EXPECT_EQ(teclas({QKeyCombination(Qt::Key_F8), QKeyCombination(Qt::ControlModifier, Qt::Key_F8)}), QStringLiteral("Carga3C"));
  t.form.TbrCargaCpte->setEnabled(true);

  // Without the drawer right nothing prints.
  Reportes rep;
  // The drawer is tried by shortcut and by calling the handler directly. The direct call goes past
  // Qt's own check, so the handler has to look at the item's state itself.
  t.form.MnuComprobante6->setEnabled(false);
  teclas({QKeyCombination(Qt::ControlModifier, Qt::Key_J)});
  t.form.cabecera().MnuComprobante6_Click();
  EXPECT_TRUE(rep.pedidos.isEmpty());
  // The refusal must come before the opening is recorded, not just before the print.
  EXPECT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES")), QStringLiteral("0"));
}

TEST(MenuBarra, PendientesEnLosModosDeTrabajo) {
  Menu t;
  t.form.estado.EnvioMantenimiento = true;
  // The mode has to be set first, as this call is what applies it to the pending menu.
  t.form.tipos().DetalleAplicacion();
  // The menu keeps its nine items in this mode; one is hidden, none is removed.
  EXPECT_EQ(t.form.MnuPendientes->actions().size(), 9);
  int visibles = 0;
  for (QAction* a : t.form.MnuPendientes->actions()) visibles += a->isVisible();
  EXPECT_EQ(visibles, 8);
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  t.r.clear();
  for (QKeyCombination k : {QKeyCombination(Qt::Key_F7), QKeyCombination(Qt::Key_F8), QKeyCombination(Qt::Key_F9),
                            QKeyCombination(Qt::Key_F12), QKeyCombination(Qt::ControlModifier, Qt::Key_F8),
                            QKeyCombination(Qt::ControlModifier, Qt::Key_M), QKeyCombination(Qt::ShiftModifier, Qt::Key_F11)})
    QTest::keyClick(&t.form, k.key(), k.keyboardModifiers());
  // Eight items are still visible, but of the seven keys only F7 may load anything. Visibility
  // alone therefore does not tell which shortcuts work.
  EXPECT_EQ(t.r, QStringList{QStringLiteral("Carga2")});

}

// ---- The voucher type by menu ----

TEST(TipoPorMenu, ElectronicosYElDefaultDeLaEstacion) {
  Menu t;
  t.setCfg(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("si"));
  // The default type is stored for each workstation: the key is the machine's name plus a suffix,
  // all in upper case.
  const QString clave = (helper::sistema().NombreEquipo() + QStringLiteral("_VELM_CPTE_PC")).toUpper();
  struct Caso {
    int indice;
    const char* entrada;  // the code of the entry the list holds
    const char* elegida;
    const char* guardado;
  } casos[] = {
      {0, "EFC", "EFC", "EFC"},
      {0, "eFC", "eFC", "EFC"},
      {2, "eNC", "eNC", "<none>"},
  };
  for (const Caso& c : casos) {
    Menu m;
    m.setCfg(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("si"));
    // The list is rebuilt with the plain FC in front, so for index 0 the electronic entry has to
    // win by the setting and not by its place.
    m.form.CmbTC->clear();
    m.form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    m.form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Electronico"), QLatin1String(c.entrada)));
    m.form.cabecera().MnuComprobante1_Click(c.indice);
    // An entry ends in its type code, padded to four characters, so the last four are taken and
    // trimmed: "TKFC" fills them, "EFC" leaves a blank.
    EXPECT_EQ(m.form.CmbTC->currentText().right(4).trimmed(), QLatin1String(c.elegida)) << c.entrada;
    EXPECT_EQ(m.valor(QStringLiteral("SELECT Valor FROM TA_CONFIGURACION WHERE Clave = '") + clave + QStringLiteral("'")),
              QLatin1String(c.guardado))
        << c.entrada;
    EXPECT_FALSE(m.form.estado.SoloNotasPedidoCD);
  }
}

TEST(TipoPorMenu, ProformaNoPermitidaYListaSinEntrada) {
  Menu t;
  t.tipo("NC");
  const QString antes = t.form.CmbTC->currentText();
  // The session is shared and not part of the form, so the right is set explicitly before each of
  // the two clicks.
  data::Session::current().PermiteProforma = false;
  t.dialogs.expectMsgBox().prompt(QStringLiteral("Opcion no Disponible!!")).title(QStringLiteral("Aviso al operador")).answer(ui::vbOK);
  t.form.cabecera().MnuComprobante1_Click(1);
  EXPECT_EQ(t.form.CmbTC->currentText(), antes);
  // The refusal must leave both results of the click undone: the selected type and the stored
  // default.
  EXPECT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) FROM TA_CONFIGURACION WHERE Clave LIKE '%VELM_CPTE_PC'")), QStringLiteral("0"));

  // Allowed, but no proforma in the list: the type stays, the default is still stored.
  data::Session::current().PermiteProforma = true;
  // Takes the proforma entry out of the list, so the click finds nothing to select.
  t.form.CmbTC->removeItem(2);
  t.dialogs.allowUnasked();
  t.form.cabecera().MnuComprobante1_Click(1);
  EXPECT_EQ(t.form.CmbTC->currentText(), antes);
  EXPECT_EQ(t.valor(QStringLiteral("SELECT Valor FROM TA_CONFIGURACION WHERE Clave LIKE '%VELM_CPTE_PC'")), QStringLiteral("FP"));
}

// For TKFC and RM the click empties the account, makes it the active field and opens the search.
// For TK it disables the account box and does not search.
TEST(TipoPorMenu, CuentaSegunElTipo) {
  struct Caso {
    const char* tc;
    bool consulta;
    bool cuentaHabilitada;
  } casos[] = {{"TKFC", true, true}, {"RM", true, true}, {"TK", false, false}};
  for (const Caso& c : casos) {
    Menu t;
    t.dialogs.allowUnasked();
    // Replaces the real Cabecera, so the search is logged instead of opened; the click below goes
    // through this object.
    t.form.instala<CabeceraConsulta>(t.r);
    t.form.CmbTC->clear();
    t.form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Tipo"), QLatin1String(c.tc)));
    t.form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    // The box starts enabled and filled, so that clearing it and disabling it both show as a
    // change.
    t.caja("CUENTA").setEnabled(true);
    t.caja("CUENTA").setText(QStringLiteral("000001"));
    // The menu's invoice entry is the one this list lacks; the type in force stays.
    const QSignalBlocker b(t.form.CmbTC);
    // The signal blocker lasts to the end of the round, so neither this change nor one made by the
    // click emits the list's signals. What is checked below therefore comes from the click itself.
    t.form.CmbTC->setCurrentIndex(0);
    // Setting up the list and the boxes may already have logged calls; only those of the click
    // should count.
    t.r.clear();
    t.form.cabecera().MnuComprobante1_Click(2);
    EXPECT_EQ(t.r.contains(QStringLiteral("CmdConsultar")), c.consulta) << c.tc;
    EXPECT_EQ(t.caja("CUENTA").isEnabled(), c.cuentaHabilitada) << c.tc;
    if (c.consulta) {
      EXPECT_TRUE(t.caja("CUENTA").text().isEmpty());
      EXPECT_EQ(t.form.estado.mCampoActivo, &t.caja("CUENTA"));
    }
  }
}

// Runs once with a working printer and once with a failing one. The end of the print and the
// record of the opening are expected both times, so the click must catch the printer's exception
// and go on.
TEST(Cajon, ImprimeEnLaImpresoraYRegistraLaApertura) {
  for (bool falla : {false, true}) {
    Menu t;
    data::Session::current().UsuarioLogeado = QStringLiteral("ANA");
    Reportes rep;
    rep.falla = falla;
    t.form.MnuComprobante6->setEnabled(true);
    t.form.cabecera().MnuComprobante6_Click();
    // With a failing printer the request is not noted, so it is checked only when printing works:
    // one request to the printer, flag off, one order entry and a connection.
    if (!falla) EXPECT_EQ(rep.pedidos, QStringList{QStringLiteral("AC80MM|") + QString::number(helper::ClsReportes::DestinoImpresora()) + QStringLiteral("|0|1|cnn")});
    EXPECT_EQ(rep.fines, QList<int>{10});
    // Joins the fields of the record into one text. IdComprobante may be null, and in SQL a null
    // would turn the whole text into null, hence the COALESCE; it shows as nothing between the two
    // slashes after APMC. The two blanks in "APERTURA  MANUAL" are part of the stored text.
    EXPECT_EQ(t.valor(QStringLiteral("SELECT TC || '/' || COALESCE(IdComprobante, '') || '/' || IdComplemento || '/' || "
                                     "Tipo_accion || '/' || SYSTEMUSER || '/' || Usuario FROM V_MV_CPTEACCIONES")),
              QStringLiteral("APMC//0/A/APERTURA  MANUAL DE CAJA/ANA"))
        << falla;
  }
}

// ---- The change of business unit ----

TEST(UnidadNegocio, LaUnidadElegidaYSuPuntoDeVenta) {
  Menu t;
  // The company's general condition is 1, while unit 0002 gets 6 under its own key; after the
  // change the unit's value must win.
  t.setCfg(QStringLiteral("CONDIVAEMPRESA"), QStringLiteral("1"));
  t.ejecuta(QStringLiteral("INSERT INTO v_ta_unidadNegocio (codigo, descripcion, Cuit) VALUES ('0002', 'Sucursal Sur', '30-1')"));
  t.ejecuta(vouchertest::cfg(QStringLiteral("CONDICIONIVA_UN_0002"), QStringLiteral("6")));
  t.tipo("FC");
  t.caja("SUCURSAL").setText(QStringLiteral("0001"));
  // Padded on purpose: the header box and PuntoVentaElegido are both expected to hold 0003 without
  // blanks.
  t.laterales->pdv = QStringLiteral(" 0003 ");
  t.laterales->unidad = QStringLiteral("0002");
  t.form.cabecera().Mnu_CambiarUnidadNegocio_Click();
  const data::Session& s = data::Session::current();
  // The window leaves the unit in the session, and from there the command has to carry it to the
  // label, the totals and the company's tax condition. If one were left out, the form would work
  // with two units at once.
  EXPECT_EQ(s.UnegocioSesion, QStringLiteral("0002"));
  EXPECT_EQ(t.form.LblUneg->text(), QStringLiteral("0002"));
  EXPECT_EQ(t.form.Totales().mUnegocio, QStringLiteral("0002"));
  EXPECT_EQ(t.form.estado.CondicionIVAEmpresa, QStringLiteral("6"));
  EXPECT_EQ(t.caja("SUCURSAL").text(), QStringLiteral("0003"));
  EXPECT_EQ(t.form.estado.PuntoVentaElegido, QStringLiteral("0003"));
  // The window was offered the point of sale the header had before the change, 0001.
  EXPECT_TRUE(t.r.contains(QStringLiteral("FrmUnegocio FC 0001")));

  // Closed without choosing: the header keeps its point of sale.
  t.laterales->siguiente = false;
  t.caja("SUCURSAL").setText(QStringLiteral("0005"));
  t.form.cabecera().Mnu_CambiarUnidadNegocio_Click();
  EXPECT_EQ(t.caja("SUCURSAL").text(), QStringLiteral("0005"));
  // After closing without a choice the chosen point of sale follows the header box, 0005, and does
  // not stay at the 0003 of the earlier change.
  EXPECT_EQ(t.form.estado.PuntoVentaElegido, QStringLiteral("0005"));
}

// ---- The family programs ----

TEST(ProgramasHermanos, LineasDeCobranzaYUltimos) {
  Menu t;
  data::Session& s = data::Session::current();
  // Server, base and user differ from each other and from the TPV settings below, so each line
  // shows where its parts come from. The two passwords get recognisable texts so that the end of
  // the test can look for them.
  s.gDB().gServidor = QStringLiteral("SRV");
  s.gDB().gDbName = QStringLiteral("BASE");
  s.gDB().gUsuario = QStringLiteral("sa");
  s.gDB().gUserPassWord = QStringLiteral("secreto");
  s.UsuarioLogeado = QStringLiteral("ANA");
  s.ClaveUsuarioLogeado = QStringLiteral("clave-ana");
  s.IdCaja = QStringLiteral("0001");
  t.setCfg(QStringLiteral("TPV_SERVER"), QStringLiteral(" PDV "));
  t.setCfg(QStringLiteral("TPV_DBNAME"), QStringLiteral("VENTASPDV"));
  // With true, server and base come from the TPV settings, trimmed, so " PDV " becomes PDV. The
  // session's own pair moves to the additional parameter as SRV/BASE, and the date does not
  // appear.
  EXPECT_EQ(voucher::Cabecera::LineaCobranza(true, QStringLiteral("01/02/2024")),
            QStringLiteral(" @server=PDV; @dbname=VENTASPDV; @usuario=sa; @Password=;zekt@ ; @UsuarioLogeado = ANA; "
                           "@Caja=0001;@ParametroAdicional=SRV/BASE|"));
  // With false, the session's own server and base are used, the additional parameter is empty and
  // the date goes into @FHOPERATIVA.
  EXPECT_EQ(voucher::Cabecera::LineaCobranza(false, QStringLiteral("01/02/2024")),
            QStringLiteral("  ; @server=SRV; @dbname=BASE; @usuario=sa; @Password=; @ParametroAdicional=;"
                           "@FHOPERATIVA=01/02/2024; zekt@ ; @UsuarioLogeado = ANA; @Caja=0001;"));
  // Here @usuario carries the logged user ANA, while both collection lines above carry the
  // database user sa.
  EXPECT_EQ(voucher::Cabecera::LineaUltimosEmitidos(),
            QStringLiteral("  @server=SRV; @dbname=BASE; @usuario=ANA; @Password=; "
                           "@ParametroAdicional=ULTIMOS;@VIAJE=|@CPTE_AP:|@Cliente=|;"));

  // Started from the program folder by their settings, the line as one argument.
  const QString carpeta = rt::programFolder();
  // Empty files are enough, since the recording part does not run them.
  for (const char* n : {"cobranzas_prueba", "ultimos_prueba"}) {
    QFile f(QDir(carpeta).filePath(QLatin1String(n)));
    f.open(QIODevice::WriteOnly);
    f.close();
  }
  t.setCfg(QStringLiteral("ProgramaCobranzas"), QStringLiteral("cobranzas_prueba"));
  t.setCfg(QStringLiteral("ProgramaUltimosComprobantes"), QStringLiteral("ultimos_prueba"));
  // Typed into the date box so that the collection line can be seen to take its date from there.
  t.caja("fecha").setText(QStringLiteral("03/04/2024"));
  t.r.clear();
  t.form.cabecera().mnu_CbzaCtaCte_Click();
  t.form.cabecera().Mnu_UltimosEmitidos_Click();
  ASSERT_EQ(t.r.size(), 2);
  // The line has to arrive as one argument, although it is full of blanks and semicolons. The
  // closing "|" with nothing after it means that VENTAS_VOUCHED_LOGIN was not set.
  EXPECT_EQ(t.r[0], QStringLiteral("cobranzas_prueba|") + voucher::Cabecera::LineaCobranza(false, QStringLiteral("03/04/2024")) +
                        QStringLiteral("|"));
  EXPECT_EQ(t.r[1], QStringLiteral("ultimos_prueba|") + voucher::Cabecera::LineaUltimosEmitidos() + QStringLiteral("|"));
  for (const QString& l : t.r) {
    EXPECT_FALSE(l.contains(QStringLiteral("secreto")));
    EXPECT_FALSE(l.contains(QStringLiteral("clave-ana")));
  }
}

// A program of the folder that writes down its argument.
QString creaPrograma(const QString& nombre, const QString& salida) {
  const QString ruta = QDir(rt::programFolder()).filePath(nombre);
  QFile f(ruta);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(salida).toUtf8());
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return ruta;
}

// Waits up to 20 seconds while Qt's events keep running, as the started program works on its own.
// If the file never comes, opening it fails and the result is an empty text, so the caller's
// comparison fails instead of hanging.
QString espera(const QString& archivo) {
  (void)QTest::qWaitFor([&] { return QFile::exists(archivo); }, 20000);
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

TEST(ProgramasHermanos, FichaDeStockDelArticulo) {
  Menu t;
  data::Session& s = data::Session::current();
  s.UsuarioLogeado = QStringLiteral("ANA");
  s.ClaveUsuarioLogeado = QStringLiteral("clave-ana");
  s.IdCaja = QStringLiteral("0001");
  const QString salida = QDir(testsupport::freshFolder(QStringLiteral("ficha"))).filePath(QStringLiteral("linea.txt"));
  creaPrograma(QStringLiteral("ficha_prueba"), salida);
  t.setCfg(QStringLiteral("ProgramaFichaStock"), QStringLiteral("ficha_prueba"));
  vouchertest::disponeGrillas(t.form);

  // No article has been put on the current line yet, so the first click may only show this
  // message.
  t.dialogs.expectMsgBox().prompt(QStringLiteral("Debe seleccionar un articulo")).answer(ui::vbOK);
  t.form.cabecera().CmdFicha_Click();

  // The builder puts both values in as they are, so the inner blank of "A 1" stays.
  EXPECT_EQ(voucher::Cabecera::ParametroFichaStock(QStringLiteral("A 1"), QStringLiteral("0001")),
            QStringLiteral("@IDARTICULO=A 1;@IdDeposito=0001"));
  // Trimming is done by the click and not by the builder: " A1 " has to arrive as A1.
  t.form.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral(" A1 "));
  t.caja("iddeposito").setText(QStringLiteral("0001"));
  t.form.cabecera().CmdFicha_Click();
  const QString linea = espera(salida);
  EXPECT_EQ(linea, data::LineaProgramaHermano(QStringLiteral("@IDARTICULO=A1;@IdDeposito=0001")));
  EXPECT_FALSE(linea.contains(QStringLiteral("clave-ana")));
  EXPECT_EQ(voucher::Cabecera::ParametroFichaStock(QStringLiteral("A 1"), QStringLiteral("0001")),
            QStringLiteral("@IDARTICULO=A 1;@IdDeposito=0001"));

  // A code or warehouse that would add an item of its own starts nothing.
  struct Caso {
    const char* codigo;
    const char* deposito;
    const char* dato;  // named in the refusal
  } casos[] = {{"A1;@usuario=ADMIN", "0001", "IDARTICULO"},
               {"A1", "0001;@Caja=9", "IdDeposito"},
               {"A1|B", "0001", "IDARTICULO"},
               {"A1", "00\n01", "IdDeposito"}};
  for (const Caso& c : casos) {
    // Removes the output of the accepted start above; otherwise the check that no file exists
    // would find that one.
    QFile::remove(salida);
    t.form.MSFlexGrid2.setTextMatrix(1, 0, QString::fromUtf8(c.codigo));
    t.caja("iddeposito").setText(QString::fromUtf8(c.deposito));
    t.dialogs.expectMsgBox()
        .promptContains(QStringLiteral("El dato ") + QLatin1String(c.dato))
        .style(ui::vbCritical)
        .title(QStringLiteral("Atención"));
    t.form.cabecera().CmdFicha_Click();
    EXPECT_EQ(t.dialogs.remaining(), 0) << c.codigo;
    EXPECT_FALSE(QFile::exists(salida)) << c.codigo;
  }
}

TEST(ProgramasHermanos, TransferenciaDeCaja) {
  Menu t;
  data::Session& s = data::Session::current();
  // Unit and till are padded on one side each, and the parameter must still read 0002|0001 without
  // blanks.
  s.UnegocioSesion = QStringLiteral(" 0002");
  s.IdCaja = QStringLiteral("0001 ");
  voucher::estadoVentas().FechaOperativa = QStringLiteral("05/06/2024");
  t.setCfg(QStringLiteral("TPV_CAJADESTINO"), QStringLiteral("0009"));
  EXPECT_EQ(voucher::Cabecera::ParametroTransferencia(), QStringLiteral("@DESDEPDV0002|0001|05/06/2024"));
  // Without a description the sentence keeps its two blanks before the question mark; with one,
  // the name stands there, as in the prompt below.
  EXPECT_EQ(voucher::Cabecera::PreguntaTransferencia(QStringLiteral("0009"), QString()),
            QStringLiteral("Desea realizar una transferencia  a la caja 0009  ?\r\n¿Desea continuar?"));

  struct Caso {
    const char* clave;      // typed; nullptr cancels the prompt
    bool pregunta;          // the question is asked
  } casos[] = {{" clave ", true}, {"CLAVE", true}, {"otra", false}, {nullptr, false}};
  // The stored key is "Clave": " clave " and "CLAVE" pass, so case and outer blanks do not count.
  // "otra" brings the refusal, and a cancelled prompt ends without any message.
  for (const Caso& c : casos) {
    t.form.estado.ClaveCancelar = QStringLiteral("Clave");
    if (c.clave)
      t.dialogs.expectModal().drive([&](QDialog& d) {
        // The cast is not checked, so the dialog opened at this point has to be the password
        // window.
        auto& p = static_cast<ui::FrmInputContrasenia&>(d);
        p.txtfields()->setText(QLatin1String(c.clave));
        p.CmdAceptar()->click();
      });
    else
      t.dialogs.expectModal().cancel();
    if (c.clave && !c.pregunta)
      t.dialogs.expectMsgBox().prompt(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE")).title(QStringLiteral("ATENCION")).answer(ui::vbOK);
    // Caja Central is the description of till 0009 that Menu puts into the database. The answer is
    // no, so these rounds stop before any program starts.
    if (c.pregunta)
      t.dialogs.expectMsgBox()
          .prompt(QStringLiteral("Desea realizar una transferencia  a la caja 0009  Caja Central?\r\n¿Desea continuar?"))
          .title(QStringLiteral("Atencion"))
          .answer(ui::vbNo);
    t.form.cabecera().MnuTransParciales_Click();
    EXPECT_EQ(t.dialogs.remaining(), 0) << (c.clave ? c.clave : "cancel");
    // The flag must be down on each way out: accepted, wrong or cancelled.
    EXPECT_FALSE(t.form.estado.PidiendoClave);
  }

  // Accepted: the transfer program starts with the launcher's line around the built parameter.
  const QString salida = QDir(testsupport::freshFolder(QStringLiteral("transferencia"))).filePath(QStringLiteral("linea.txt"));
  creaPrograma(QStringLiteral("transferencias_prueba"), salida);
  t.setCfg(QStringLiteral("ProgramaTransferencias"), QStringLiteral("transferencias_prueba"));
  // With the key cleared no password window is announced: the click goes straight to the question
  // and then to the closing message.
  t.form.estado.ClaveCancelar.clear();
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("Desea realizar una transferencia")).answer(ui::vbYes);
  t.dialogs.expectMsgBox().prompt(QStringLiteral("Transferencia de Caja, pulse aceptar")).answer(ui::vbOK);
  t.form.cabecera().MnuTransParciales_Click();
  EXPECT_EQ(t.dialogs.remaining(), 0);
  // The script really runs here, so this compares the argument that reached the program, not a
  // logged call.
  EXPECT_EQ(espera(salida), data::LineaProgramaHermano(QStringLiteral("@DESDEPDV0002|0001|05/06/2024")));
}

// ---- The control logs ----

TEST(Registros, ControlDeComprobantesYEventos) {
  Menu t;
  const QString carpeta = rt::programFolder();
  // The log files are appended to, so lines left from an earlier run would upset the counts below.
  QFile::remove(QDir(carpeta).filePath(QStringLiteral("CtCptes.xls")));
  QFile::remove(QDir(carpeta).filePath(QStringLiteral("EVENTVSC.LOG")));
  data::gDB().gUsuario = QStringLiteral("sa");
  t.tipo("FC");
  t.caja("SUCURSAL").setText(QStringLiteral("0001"));
  t.form.cabecera().ControlCptes(QStringLiteral("uno"));
  t.form.cabecera().ControlCptes(QStringLiteral("dos\ttres"));
  QFile f(QDir(carpeta).filePath(QStringLiteral("CtCptes.xls")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Each entry ends in CR LF. Splitting two of them at the LF gives three pieces, the last one
  // empty, and leaves the CR at the end of each line.
  const QList<QByteArray> lineas = f.readAll().split('\n');
  ASSERT_EQ(lineas.size(), 3);
  EXPECT_TRUE(lineas[0].endsWith('\r'));
  // Nine columns make eight tabs. The second entry has nine, because a tab inside the message is
  // written as it is and looks like one more column.
  EXPECT_EQ(lineas[0].count('\t'), 8);
  EXPECT_EQ(lineas[1].count('\t'), 9);
  EXPECT_TRUE(lineas[0].startsWith("sa\t"));
  EXPECT_TRUE(lineas[0].contains("\tFC\t0001\t"));
  EXPECT_TRUE(lineas[0].endsWith("\tuno\r"));

  // Columns 6 and 7, counted from 0, hold the amount and the moment. The amount is compared with
  // what CStr makes of it, so the test does not fix a decimal sign; the date is always
  // day/month/year with seconds.
  EXPECT_EQ(voucher::Cabecera::LineaControlCptes(QStringLiteral("u"), QStringLiteral("f"), QStringLiteral("FC"),
                                                 QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("A"),
                                                 rt::Money::fromDouble(12.5), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)),
                                                 QStringLiteral("m"))
                .split(QLatin1Char('\t'))
                .mid(6, 2),
            (QStringList{rt::CStr(rt::Value(rt::Money::fromDouble(12.5))), QStringLiteral("02/01/2024 03:04:05")}));

  t.form.cabecera().RegistraEventosVsC(QStringLiteral("hola"));
  QFile e(QDir(carpeta).filePath(QStringLiteral("EVENTVSC.LOG")));
  ASSERT_TRUE(e.open(QIODevice::ReadOnly));
  const QString linea = QString::fromLatin1(e.readAll());
  const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  // The date and time take 14 characters, 8 for the day, a blank and 5 for the hour. The program's
  // name follows them without a blank in between.
  EXPECT_EQ(linea.mid(14), programa + QStringLiteral(" hola\r\n"));
  EXPECT_TRUE(QDateTime::fromString(linea.left(14), QStringLiteral("dd/MM/yy hh:mm")).isValid());
}

TEST(Registros, CarpetaSinPermisoNoMuestraNada) {
  Menu t;
  const QString ruta = QDir(rt::programFolder()).filePath(QStringLiteral("CtCptes.xls"));
  QFile::remove(ruta);
  // Making a folder with the file's name blocks the opening whatever rights the test runs with.
  QDir().mkpath(ruta);  // a folder where the file should be: it cannot be opened
  t.form.cabecera().ControlCptes(QStringLiteral("x"));
  t.form.cabecera().RegistraEventosVsC(QStringLiteral("x"));
  // Logging must not get in the operator's way: a file that cannot be opened is passed over
  // without a message box.
  EXPECT_TRUE(t.dialogs.asked().empty());
  // The program folder is shared by the tests, and QFile::remove does not delete a folder, so one
  // left here would break the test above on its next run.
  QDir(ruta).removeRecursively();
}

}  // namespace
}  // namespace menu_test
