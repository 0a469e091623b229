// The voucher form adapting itself to the chosen voucher type, opening and closing its header,
// applying the operator's rights, the installation's tab order and the header code checks: the
// real widgets under offscreen on a SQLite fixture, the scripted dialogs failing on any box they
// did not expect. The services of other subsystems are recording fakes.
#include "voucher/VoucherFixture.h"
#include "data/PasswordHash.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/header/Cabecera.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include "fiscal/Apoyo.h"
#include <gtest/gtest.h>

#include <optional>

namespace tipos_test {
using namespace data;
using testsupport::ScriptedDialogs;
using vouchertest::cfg;
using vouchertest::lit;
using vouchertest::SesionVentas;

namespace {

// The entries of the list, by their description, as the catalogue builds them.
const char* const kEntradas[][2] = {
    {"Factura", "FC"},
    {"Ticket", "TK"},
    {"Nota de Credito", "NC"},
    {"Factura por Cuenta y Orden", "FC"},
    {"Factura de Anticipo", "FC-A"},
    {"Factura Proforma", "FP"},
    {"Nota de Crédito Proforma", "NCFP"},
    {"Remito", "RM"},
    {"Nota de Pedido", "NP"},
    {"Factura Contado", "FC-C"},
    {"Ticket Factura", "TKFC"},
    {"Remito p/Transporte", "RM-O"},
};

// The numbering recorded.
class GrabacionTipo : public voucher::Grabacion {
 public:
  using Grabacion::Grabacion;
  QStringList numeraciones;  // the type at each numbering
  // Stores the type in force when the number is asked for, so a test can check both how often a
  // choice numbers the voucher and under which type. A renumbering request fails the test.
  void AsignarNumeroComprobante(bool Reasignar) override {
    EXPECT_FALSE(Reasignar);
    numeraciones << form.tipos().FNTC();
  }
};

// The header's menu and rights recorded and answered.
class CabeceraTipo : public voucher::Cabecera {
 public:
  using Cabecera::Cabecera;
  QList<int> cambiosMenu;    // MnuComprobante1 indexes
  // Left empty, the question goes to the real Cabecera; a value replaces its answer, which lets a
  // test fix the stock direction without the data behind it.
  std::optional<bool> egreso;
  bool condicion = true;
  QStringList usuariosCondicion;
  // Stands in for the header's return to the first kind of voucher, which is what a refused
  // credit-note key leads to. Entry 0 of the fixture is "Factura", so the type becomes FC.
  void MnuComprobante1_Click(int Index) override {
    cambiosMenu << Index;
    // Without the blocker the list would emit its index-changed signals from inside the choice
    // being tested, and whatever listens would run on top of it.
    const QSignalBlocker bloqueo(form.CmbTC);
    form.CmbTC->setCurrentIndex(0);
  }
  bool EsEgresoStock(const QString& TC) override { return egreso ? *egreso : Cabecera::EsEgresoStock(TC); }
  bool PermiteModificarCondicion(const QString& Usuario) override {
    usuariosCondicion << Usuario;
    return condicion;
  }
};

// A form with a hand-filled type list over a seeded session. Form_Load is not called here, so
// modes and rights have the values the form is built with until a test sets them. The base class
// is built first, which puts the rows in the database before the form exists.
struct Fixture : SesionVentas {
  explicit Fixture(const QString& filas = QString()) : SesionVentas(filas) {
    for (const auto& e : kEntradas) form.CmbTC->addItem(voucher::EntradaTC(QString::fromUtf8(e[0]), QLatin1String(e[1])));
  }
  // Chooses the entry of that description as the operator does (the click runs).
  void elige(const char* descripcion) {
    // The search goes by description because FC appears twice in the list. An entry has 30 blanks
    // after its description, so its first 30 characters hold the description and some of the
    // blanks: "Factura por Cuenta y Orden" is 26 characters plus 4 blanks, and trimming leaves the
    // name. A description longer than 30 would be cut and not match.
    for (int i = 0; i < form.CmbTC->count(); ++i)
      if (form.CmbTC->itemText(i).left(30).trimmed() == QString::fromUtf8(descripcion)) {
        form.tipos().SeleccionaTC(i);
        return;
      }
    // This failure does not stop the test: the checks that follow would run against the type
    // chosen before.
    ADD_FAILURE() << "sin entrada " << descripcion;
  }
  QLineEdit* caja(const char* campo) const { return form.CampoCabecera(QLatin1String(campo)); }
  // The box's own state (the remarks lie in a frame of their own, disabled while the header is
  // closed).
  bool habilitada(const char* campo) const { return !caja(campo)->testAttribute(Qt::WA_ForceDisabled); }

  // The declaration order matters. The dialogs exist before the form and outlive it, so a box
  // opened while the form is built or destroyed still meets the script, and the two fakes come
  // last because the form installs them.
  ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  GrabacionTipo& grabacion = form.instala<GrabacionTipo>();
  CabeceraTipo& cabecera = form.instala<CabeceraTipo>();
};

// Builds one operator row. The name is quoted here, but `columnas` and `valores` go into the
// statement as they are, so they must match in number and carry their own quotes. Columns that are
// not named stay NULL, which DatosUsuario treats differently from 0. The line break at the end
// lets several rows be joined.
QString usuario(const QString& nombre, const QString& columnas = QString(), const QString& valores = QString()) {
  return QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA") + (columnas.isEmpty() ? QString() : QStringLiteral(", ") + columnas) +
         QStringLiteral(") VALUES (") + lit(nombre) + QStringLiteral(", 'KQ000PR'") +
         (valores.isEmpty() ? QString() : QStringLiteral(", ") + valores) + QStringLiteral(")\n");
}

// Answers the password prompt: accepted with `texto`, or cancelled.
void respondeClave(ScriptedDialogs& d, const std::optional<QString>& texto) {
  // The answer is queued, so this must be called before the choice that opens the prompt. The
  // prompt has to open empty, so that no earlier key is left showing in it.
  d.expectModal().form(QStringLiteral("FrmInputContrasenia")).answer([texto](QDialog& f) {
    auto& prompt = static_cast<ui::FrmInputContrasenia&>(f);
    EXPECT_TRUE(prompt.txtfields()->text().isEmpty());
    if (!texto) {
      prompt.CmdCancelar()->click();
      return 0;
    }
    prompt.txtfields()->setText(*texto);
    prompt.CmdAceptar()->click();
    return 1;
  });
}

// ---- DetalleAplicacion ----

TEST(DetalleAplicacion, CuentaDeConsumidorFinal) {
  // An account box that holds just the prefix counts as empty for a ticket: with "Clientes" as the
  // prefix, " clientes " becomes C9999, so blanks and case are ignored. Without the setting the
  // ticket gets an empty account, while an order keeps the bare prefix.
  struct Caso {
    const char* entrada;
    const char* consumidorFinal;  // nullptr: setting absent
    const char* cuenta;
    const char* esperada;
  } casos[] = {
      {"Ticket", nullptr, "Clientes", ""},           // only the prefix: the (empty) final-consumer account
      {"Ticket", nullptr, "C0001", "C0001"},
      {"Ticket", "C9999", " clientes ", "C9999"},
      {"Factura Contado", nullptr, "", ""},
      {"Factura", "C9999", "C0001", "C0001"},        // a customer stays
      {"Remito", "C9999", "", "C9999"},              // with the setting, for every type
      {"Nota de Pedido", nullptr, "Clientes", "Clientes"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.entrada);
    Fixture f(k.consumidorFinal ? cfg(QStringLiteral("CuentaConsunmidorFinal"), QString::fromLatin1(k.consumidorFinal))
                                : QString());
    Session::current().TextoClientes = QStringLiteral("Clientes");
    // The account is typed before the type is chosen because the choice is what reads and replaces
    // it.
    f.caja("CUENTA")->setText(QLatin1String(k.cuenta));
    f.elige(k.entrada);
    EXPECT_EQ(f.caja("CUENTA")->text(), QLatin1String(k.esperada));
  }
}

TEST(DetalleAplicacion, CuentaDelCentroDeDistribucion) {
  // Three accounts compete here: the final consumer of the setting, the typed C0001 and the
  // centre's CD01. In the distribution-centre mode the centre's account replaces even a typed
  // customer.
  Fixture f(cfg(QStringLiteral("CuentaConsunmidorFinal"), QStringLiteral("C9999")));
  f.form.estado.SoloNotasPedidoCD = true;
  f.form.estado.CuentaCtroDist = QStringLiteral("CD01");
  f.caja("CUENTA")->setText(QStringLiteral("C0001"));
  f.elige("Nota de Pedido");
  EXPECT_EQ(f.caja("CUENTA")->text(), QStringLiteral("CD01"));
}

TEST(DetalleAplicacion, TituloDeAplicacionYBotonDePedido) {
  struct Caso {
    const char* entrada;
    const char* titulo;
    bool tomaPedido;
  } casos[] = {{"Factura", "Cpte Asoc.", false}, {"Ticket Factura", "Cpte Asoc.", false},
               {"Nota de Credito", "Aplicacion", false}, {"Nota de Pedido", "Aplicacion", true}};
  // The same form goes through the rows, so each one also shows that the previous type's title,
  // label and button state were undone, as in the step from "Ticket Factura" to "Nota de Credito".
  Fixture f;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.entrada);
    f.elige(k.entrada);
    EXPECT_EQ(f.form.TituloCampo(QStringLiteral("aplicacion"))->text(), QLatin1String(k.titulo));
    // The QByteArray makes this a comparison of the text; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(f.form.lblTC->isVisibleTo(&f.form), QByteArray(k.titulo) == "Cpte Asoc.");
    EXPECT_EQ(f.form.TBPedidos->findChild<QAction*>(QStringLiteral("TomaPedido"))->isEnabled(), k.tomaPedido);
  }
}

TEST(DetalleAplicacion, FacturaPorCuentaYOrdenContraProveedores) {
  Fixture f;
  // This entry and "Factura" share the code FC, so the switch to the supplier tables cannot rest
  // on the code alone. The four fields move together: accounts table, system letter, reasons table
  // and debit flag. Choosing "Factura" has to bring all four back.
  f.elige("Factura por Cuenta y Orden");
  EXPECT_EQ(f.form.estado.TablaCuentas, QStringLiteral("VT_Proveedores"));
  EXPECT_EQ(f.form.estado.SistemaCuenta, QStringLiteral("C"));
  EXPECT_EQ(f.form.estado.TablaMotivos, QStringLiteral("V_TA_MotivoCpra"));
  EXPECT_TRUE(f.form.estado.DebitosProveedores);
  f.elige("Factura");
  EXPECT_EQ(f.form.estado.TablaCuentas, QStringLiteral("VT_Clientes"));
  EXPECT_EQ(f.form.estado.SistemaCuenta, QStringLiteral("V"));
  EXPECT_EQ(f.form.estado.TablaMotivos, QStringLiteral("V_TA_MotivoVta"));
  EXPECT_FALSE(f.form.estado.DebitosProveedores);

  // In a supplier mode the mode's tables stay.
  Session::current().ParametroAdicional = QStringLiteral("DebitosProveedores");
  f.form.estado.TablaCuentas = QStringLiteral("VT_Proveedores");
  f.form.estado.DebitosProveedores = true;
  // The choice that restored the customer tables above must leave them alone now, because
  // ParametroAdicional says that the supplier tables belong to the mode and not to the entry
  // chosen before.
  f.elige("Factura");
  EXPECT_EQ(f.form.estado.TablaCuentas, QStringLiteral("VT_Proveedores"));
  EXPECT_TRUE(f.form.estado.DebitosProveedores);
}

TEST(DetalleAplicacion, DestinoDeImpresion) {
  // Columns shared by the four rows. USUARIO is NULL for a general row, or "machine|login" for a
  // row of one workstation.
  const QString fila = QStringLiteral(
      "INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES ");
  // This workstation is the machine and login names; another's row is never used.
  const QString propio = helper::sistema().NombreEquipo() + QLatin1Char('|') + helper::sistema().UsuarioWindows();
  // Rows 1 and 2 both fit FC with letter B, so "Pantalla" as the result proves that the
  // workstation's own row beats the general one. Apostrophes in the machine or login name are
  // doubled, since either could hold one and end the literal early.
  Fixture f(fila + QStringLiteral("(1, 'FC', 'B', NULL, 'General', 1, 20, 'Impresora')\n") + fila +
            QStringLiteral("(2, 'FC', 'B', '%1', 'Propia', 2, 30, 'Pantalla')\n").arg(QString(propio).replace(u'\'', QLatin1String("''"))) +
            fila + QStringLiteral("(3, 'TK', 'X', NULL, 'Fiscal', 1, 0, 'Controlador Fiscal')\n") + fila +
            QStringLiteral("(4, 'NC', 'B', 'OTRA|ana', 'Ajena', 1, 0, 'Pantalla')\n"));
  f.elige("Factura");
  EXPECT_EQ(f.form.LblDestinoDefault->text(), QStringLiteral("Destino: Pantalla"));
  f.elige("Ticket");  // letter X
  EXPECT_EQ(f.form.LblDestinoDefault->text(), QStringLiteral("Destino: Controlador Fiscal"));
  f.elige("Nota de Credito");  // only another workstation's row
  EXPECT_EQ(f.form.LblDestinoDefault->text(), QStringLiteral("Destino: "));
  // With the own row gone, the same choice falls back to the general row: "Impresora" in place of
  // "Pantalla".
  f.ejecuta(QStringLiteral("DELETE FROM TA_CONFIG_IMP_CPTE WHERE ID = 2"));
  f.elige("Factura");
  EXPECT_EQ(f.form.LblDestinoDefault->text(), QStringLiteral("Destino: Impresora"));
  f.elige("Remito p/Transporte");
  EXPECT_EQ(f.form.estado.LetraDestino, QStringLiteral("R"));
}

// The box shows when repartos are in use and the voucher takes stock out, or when it is a credit
// note and IncluirEnRepartoNC is on. FijarEgresoPorReparto then locks it. An order stays without
// the box even with both settings on.
TEST(DetalleAplicacion, CasillaDeReparto) {
  struct Caso {
    const char* entrada;
    bool egreso;
    const char* usaRepartos;
    const char* fijar;
    const char* incluirNC;
    bool visible, marcada, habilitada;
  } casos[] = {
      {"Factura", true, nullptr, nullptr, nullptr, false, false, true},
      {"Factura", true, "SI", nullptr, nullptr, true, true, true},  // shown, its mark kept
      {"Factura", true, "si", "SI", nullptr, true, true, false},
      {"Nota de Credito", false, "SI", nullptr, "SI", true, true, true},
      {"Nota de Crédito Proforma", false, "SI", "SI", "SI", true, true, false},
      {"Nota de Credito", false, nullptr, nullptr, "SI", false, false, true},
      {"Nota de Pedido", false, "SI", nullptr, "SI", false, false, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.entrada << " " << k.egreso << " " << (k.usaRepartos ? k.usaRepartos : "-"));
    QString filas;
    if (k.usaRepartos) filas += cfg(QStringLiteral("UsaModuloRepartos"), QLatin1String(k.usaRepartos));
    if (k.fijar) filas += cfg(QStringLiteral("FijarEgresoPorReparto"), QLatin1String(k.fijar));
    if (k.incluirNC) filas += cfg(QStringLiteral("IncluirEnRepartoNC"), QLatin1String(k.incluirNC));
    Fixture f(filas);
    // The row fixes the stock direction here, so the result depends on the settings under test and
    // not on how the types are set up in the table.
    f.cabecera.egreso = k.egreso;
    // Ticked before the choice, so that a hidden box is seen to lose its mark and a visible one to
    // keep it.
    f.form.ChkReparto->setChecked(true);
    f.elige(k.entrada);
    EXPECT_EQ(f.form.ChkReparto->isVisibleTo(&f.form), k.visible);
    EXPECT_EQ(f.form.ChkReparto->isChecked(), k.marcada && k.visible);
    // The enabled state is compared just for a visible box; in the rows that hide it, the last
    // column carries no check.
    if (k.visible) {
      EXPECT_EQ(f.form.ChkReparto->isEnabled(), k.habilitada);
    }
  }
  // Delivery notes of a distribution run: always included.
  Fixture f;
  // No setting is stored for this form, so the mode alone must show, tick and lock the box.
  f.form.estado.RemitosReparto = true;
  f.elige("Remito");
  EXPECT_TRUE(f.form.ChkReparto->isVisibleTo(&f.form));
  EXPECT_TRUE(f.form.ChkReparto->isChecked());
  EXPECT_FALSE(f.form.ChkReparto->isEnabled());
}

TEST(DetalleAplicacion, ExentosDeProformaYMiPyme) {
  Fixture f;
  f.elige("Factura Proforma");
  EXPECT_TRUE(f.form.ChkServiciosExentos->isChecked() && f.form.ChkInsumosExentos->isChecked() &&
              f.form.ChkOtrosExentos->isChecked());
  f.elige("Factura");
  EXPECT_FALSE(f.form.ChkServiciosExentos->isChecked() || f.form.ChkInsumosExentos->isChecked() ||
               f.form.ChkOtrosExentos->isChecked());
  // With this flag the proforma credit note no longer ticks the exemptions, which were cleared by
  // the "Factura" chosen before.
  f.form.estado.RobaIvaProforma = true;
  f.elige("Nota de Crédito Proforma");
  EXPECT_FALSE(f.form.ChkInsumosExentos->isChecked());

  // The fixture's list has no MiPyME entry, so one is added at the end and chosen by its index,
  // count() - 1. The rejection box belongs to this kind of credit note and must go away again with
  // a plain one.
  f.form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Nota de Crédito MiPyME"), QStringLiteral("ENCE")));
  f.form.tipos().SeleccionaTC(f.form.CmbTC->count() - 1);
  EXPECT_TRUE(f.form.ChkMiPymeRechazado->isVisibleTo(&f.form));
  f.elige("Nota de Credito");
  EXPECT_FALSE(f.form.ChkMiPymeRechazado->isVisibleTo(&f.form));
}

// The key is "clave" whichever way it is stored: the hash of the set-up command, or the value
// as the family's other programs keep it.
TEST(DetalleAplicacion, ClaveDeNotaDeCreditoUnaVezPorComprobante) {
  // Both ways of storing the key have to accept the same typed text. " CLAVE " matches "clave"
  // behind the hash and " Clave " kept as it is, so blanks at the ends and case do not count in
  // either.
  for (const QString& guardada : {claves::HashClaveCancelar(QStringLiteral("clave"), 1000), QStringLiteral(" Clave ")}) {
    Fixture f;
    f.form.estado.ClaveCancelar = guardada.trimmed();
    f.form.estado.PedirClaveNC = true;
    // One answer is queued for three choices, two of them credit notes. ClaveNCDada remembers that
    // the key was given, so a second prompt would find nothing scripted.
    respondeClave(f.dialogs, QStringLiteral(" CLAVE "));
    f.elige("Nota de Credito");
    EXPECT_FALSE(f.form.estado.ClaveNCDada.isEmpty());
    EXPECT_FALSE(f.form.estado.PidiendoClave);
    EXPECT_EQ(f.grabacion.numeraciones, QStringList{QStringLiteral("NC")});
    f.elige("Factura");
    f.elige("Nota de Crédito Proforma");  // given for this voucher: not asked again
    // One numbering for each choice: NC, FC and NCFP. The first comes after the key is accepted,
    // so asking for it neither skips nor repeats the number.
    EXPECT_EQ(f.grabacion.numeraciones.size(), 3);
    EXPECT_TRUE(f.cabecera.cambiosMenu.isEmpty());
    EXPECT_EQ(f.dialogs.asked().size(), 1u);
  }
}

TEST(DetalleAplicacion, ClaveIncorrectaOCancelada) {
  struct Caso {
    // No value means the prompt was cancelled. An empty text is something else: it was accepted,
    // so it counts as a wrong key and brings the message.
    std::optional<QString> texto;
    QStringList numeraciones;  // after the switch to the first kind
  } casos[] = {{QStringLiteral("otra"), {}}, {QStringLiteral(""), {}}, {std::nullopt, {QStringLiteral("FC")}}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.texto ? k.texto->toStdString() : std::string("cancelada"));
    Fixture f;
    f.form.estado.ClaveCancelar = claves::HashClaveCancelar(QStringLiteral("clave"), 1000);
    f.form.estado.PedirClaveNC = true;
    respondeClave(f.dialogs, k.texto);
    if (k.texto)
      f.dialogs.expectMsgBox()
          .prompt(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"))
          .style(ui::vbCritical)
          .title(QStringLiteral("ATENCION"));
    f.elige("Nota de Credito");
    // Wrong and cancelled both send the header back to its first kind, so the type is FC either
    // way. They differ in the number: after a cancel the invoice is numbered, after a wrong key
    // nothing is.
    EXPECT_EQ(f.cabecera.cambiosMenu, QList<int>{0});
    EXPECT_EQ(f.form.tipos().FNTC(), QStringLiteral("FC"));
    EXPECT_EQ(f.grabacion.numeraciones, k.numeraciones);
    EXPECT_TRUE(f.form.estado.ClaveNCDada.isEmpty());
  }
}

TEST(DetalleAplicacion, SinClaveNiNumeroAlRevalidar) {
  Fixture f;
  f.form.estado.ClaveCancelar = QStringLiteral("clave");
  f.form.estado.PedirClaveNC = true;
  // Revalidating suppresses two things, the prompt and the numbering. No answer is queued, so a
  // prompt would fail the test even though the key is required.
  f.form.estado.mRevalidando = true;
  f.elige("Nota de Credito");
  EXPECT_TRUE(f.grabacion.numeraciones.isEmpty());
  f.elige("Factura");
  EXPECT_TRUE(f.grabacion.numeraciones.isEmpty());
  // Without the setting "TPV_PedirClaveNC" nothing is asked.
  f.form.estado.mRevalidando = false;
  f.form.estado.PedirClaveNC = false;
  f.elige("Nota de Credito");
  EXPECT_EQ(f.grabacion.numeraciones, QStringList{QStringLiteral("NC")});
}

// ---- DetalleOn ----

TEST(DetalleOn, EncabezadoBloqueadoAlAbrir) {
  // Locking the header keeps the fields that identify the voucher closed while it opens, and
  // leaves the customer's data, the date, the concept and the applied number open to editing.
  Fixture f;
  f.elige("Nota de Credito");
  f.form.estado.EncabezadoBloqueado = true;
  f.form.tipos().DetalleOn(true);
  for (const char* campo : {"SUCURSAL", "NUMERO", "IdVendedor", "LETRA", "NroComprobanteAsociado"})
    EXPECT_FALSE(f.habilitada(campo)) << campo;
  for (const char* campo : {"DOCUMENTOTIPO", "Nombre", "Fecha", "DOMICILIO", "DOCUMENTONUMERO", "Concepto", "AP_NUMERO"})
    EXPECT_TRUE(f.habilitada(campo)) << campo;
  f.form.estado.EncabezadoBloqueado = false;
  // The boxes are set inside DetalleOn, so clearing the flag has no visible effect until it runs
  // again.
  f.form.tipos().DetalleOn(true);
  EXPECT_TRUE(f.habilitada("SUCURSAL"));
}

TEST(DetalleOn, EstadosYBanderasDeLaBarra) {
  struct Caso {
    bool abre;
    // Flags 1 to 5 of the toolbar, stored from 0: element n - 1 holds flag n. Opening gives 2 and
    // 3, closing gives 1, 3 and 5.
    bool edicion[5];
    bool grabar;
  } casos[] = {{true, {false, true, true, false, false}, true}, {false, {true, false, true, false, true}, false}};
  Fixture f;
  f.elige("Factura");
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.abre);
    // Flag 3 starts raised in both sets to show the difference: DetalleOn leaves it on in Edicion
    // and takes it off in Inicio, whether the header opens or closes.
    f.form.UtilKit1->setEdicion(3, true);
    f.form.UtilKit1->setInicio(3, true);
    f.form.tipos().DetalleOn(k.abre);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.form.UtilKit1->Edicion(n), k.edicion[n - 1]) << n;
    EXPECT_EQ(f.form.UtilKit1->PermiteGrabar(), k.grabar);
    EXPECT_FALSE(f.form.UtilKit1->Inicio(3));
    EXPECT_EQ(f.form.FrmDetalle->isEnabled(), k.abre);
    EXPECT_EQ(f.form.FrmObserv->isEnabled(), k.abre);
    // The account and the concept stay usable with the header closed, whereas the address follows
    // the header.
    EXPECT_TRUE(f.habilitada("CUENTA"));
    EXPECT_TRUE(f.habilitada("Concepto"));
    EXPECT_EQ(f.habilitada("DOMICILIO"), k.abre);
    EXPECT_TRUE(f.form.CmbTC->isEnabled());
  }
  // In this mode a type list that is already disabled must stay so when the header opens.
  f.form.estado.ModoComodato = true;
  f.form.CmbTC->setEnabled(false);
  f.form.tipos().DetalleOn(true);
  EXPECT_FALSE(f.form.CmbTC->isEnabled());
}

// The boxes of the applied voucher depend on the type and on ModificacionFacturas, not on the
// header: a credit note has them open with `abre` true or false, and loses them while invoices are
// being modified.
TEST(DetalleOn, CajasDelComprobanteAplicado) {
  struct Caso {
    const char* entrada;
    bool abre;
    bool modificacion;
    bool habilitadas;
  } casos[] = {
      {"Factura", true, false, false},         {"Factura", false, false, false},
      {"Factura Proforma", true, false, false}, {"Factura Proforma", false, false, false},
      {"Nota de Credito", true, false, true},   {"Nota de Credito", false, false, true},
      {"Nota de Credito", true, true, false},   {"Remito", false, true, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.entrada << " abre " << k.abre << " modificacion " << k.modificacion);
    Fixture f;
    f.form.estado.ModificacionFacturas = k.modificacion;
    f.elige(k.entrada);
    f.form.tipos().DetalleOn(k.abre);
    for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) EXPECT_EQ(f.habilitada(campo), k.habilitadas) << campo;
  }
}

TEST(DetalleOn, BarraDeCargaYPestanias) {
  Fixture f;
  // This reads the visibility flag of the action itself, not of the toolbar around it. A button
  // can therefore count as visible while the whole toolbar is hidden, as happens with 3 and 4
  // after a credit note.
  const auto boton = [&](int n) { return voucher::FrmMvVentas::Boton(f.form.TbrCargaCpte, n)->isVisible(); };
  f.form.estado.CuentaCtroDist = QStringLiteral("CD01");
  // An account equal to CuentaCtroDist marks the customer as the distribution centre. The
  // comparison is made when a type is chosen, which is why "Factura" is chosen again after the
  // account changes.
  f.caja("CUENTA")->setText(QStringLiteral("CD01"));
  f.elige("Factura");
  EXPECT_TRUE(f.form.TbrCargaCpte->isVisibleTo(&f.form));
  EXPECT_FALSE(boton(4));  // the distribution centre loads no orders
  EXPECT_TRUE(boton(5) && boton(6));
  f.caja("CUENTA")->setText(QStringLiteral("C0001"));
  f.elige("Factura");
  EXPECT_TRUE(boton(4));  // another customer loads orders again
  f.elige("Nota de Credito");
  EXPECT_TRUE(boton(3) && boton(4));
  f.elige("Factura");
  EXPECT_TRUE(boton(4));

  f.elige("Nota de Credito");
  EXPECT_FALSE(f.form.TbrCargaCpte->isVisibleTo(&f.form));
  EXPECT_FALSE(boton(5) || boton(6));
  f.elige("Nota de Pedido");
  EXPECT_TRUE(f.form.TbrCargaCpte->isVisibleTo(&f.form));
  // An order hides these three, and the invoice chosen next must show them again; a type that just
  // hid its own buttons would leave them missing for the rest of the session.
  EXPECT_FALSE(boton(2) || boton(3) || boton(4));
  f.elige("Factura");  // what the order hid comes back
  EXPECT_TRUE(boton(2) && boton(3) && boton(4));

  // An advance invoice: only the other-concepts tab, no load-from toolbar, whatever the settings.
  f.form.estado.UsaOtrosConceptos = false;
  // UsaOtrosConceptos is off, yet the advance invoice still shows tab 2, the one it works on. The
  // plain invoice after it gets tabs 0 and 1 back and, with the setting off, hides tab 2.
  f.elige("Factura de Anticipo");
  EXPECT_FALSE(f.form.TbrCargaCpte->isVisibleTo(&f.form));
  EXPECT_FALSE(f.form.SSTab1->isTabVisible(0));
  EXPECT_FALSE(f.form.SSTab1->isTabVisible(1));
  EXPECT_TRUE(f.form.SSTab1->isTabVisible(2));
  f.elige("Factura");
  EXPECT_TRUE(f.form.SSTab1->isTabVisible(0) && f.form.SSTab1->isTabVisible(1));
  EXPECT_FALSE(f.form.SSTab1->isTabVisible(2));

  // Point-of-sale mode: the toolbar keeps its visibility.
  f.form.estado.EsModoTrabajoTPV = true;
  // Outside this mode a credit note hides the toolbar, as checked above. It was visible after the
  // invoice, so it has to stay visible here.
  f.elige("Nota de Credito");
  EXPECT_TRUE(f.form.TbrCargaCpte->isVisibleTo(&f.form));

  // Supplier debits: only the fifth button.
  f.form.estado.EsModoTrabajoTPV = false;
  f.form.estado.DebitosProveedores = true;
  Session::current().ParametroAdicional = QStringLiteral("DebitosProveedores");
  f.elige("Nota de Credito");
  EXPECT_TRUE(f.form.TbrCargaCpte->isVisibleTo(&f.form));
  EXPECT_TRUE(boton(5));
  EXPECT_FALSE(boton(1) || boton(2) || boton(3) || boton(4));
}

TEST(DetalleOn, CajasQueSiguenDerechosYConfiguracion) {
  Fixture f;
  f.elige("Nota de Crédito Proforma");
  // Unticked by hand after the choice, so the mark that returns can come just from DetalleOn,
  // which applies the proforma exemptions again.
  f.form.ChkOtrosExentos->setChecked(false);
  f.form.tipos().DetalleOn(true);
  EXPECT_TRUE(f.form.ChkOtrosExentos->isChecked());
  f.form.estado.RobaIvaProforma = true;
  f.form.tipos().DetalleOn(false);
  EXPECT_FALSE(f.form.ChkOtrosExentos->isChecked());

  // Both header states run the same checks because these boxes follow rights and settings: opening
  // the header must not grant them, and closing it must not take them away.
  for (bool abre : {true, false}) {
    SCOPED_TRACE(abre);
    f.form.estado.PermiteRecargos = false;
    f.cabecera.condicion = false;
    // The right to change the condition is asked for the user held in gDB(), so the name recorded
    // by the fake must be this one.
    gDB().gUsuario = QStringLiteral("JUAN");
    f.form.tipos().DetalleOn(abre);
    EXPECT_FALSE(f.habilitada("PorcRecargo"));
    EXPECT_FALSE(f.habilitada("IDCOND_CPRA_VTA"));
    EXPECT_EQ(f.cabecera.usuariosCondicion.last(), QStringLiteral("JUAN"));
    EXPECT_FALSE(f.habilitada("CLASEPR"));
    EXPECT_FALSE(f.habilitada("IDLISTA"));
    f.form.estado.PermiteRecargos = true;
    f.cabecera.condicion = true;
    // These two flags are raised together, and together they open the price class and the list;
    // the test does not separate which flag opens which box.
    f.form.estado.DevolucionProveedores = true;
    Session::current().ModificaClasePrecio = true;
    f.form.tipos().DetalleOn(abre);
    EXPECT_TRUE(f.habilitada("PorcRecargo"));
    EXPECT_TRUE(f.habilitada("IDCOND_CPRA_VTA"));
    EXPECT_TRUE(f.habilitada("CLASEPR"));
    EXPECT_TRUE(f.habilitada("IDLISTA"));
    // Lowered again so that the pass with the closed header also starts with the price class and
    // the list denied.
    f.form.estado.DevolucionProveedores = false;
    Session::current().ModificaClasePrecio = false;
  }
}

// ---- DatosUsuario ----

struct Operador : Fixture {
  // `nombre` is the operator who logged in and need not have a row; `filas` decides that. Till 3
  // has no row in V_TA_CAJAS, so a test can tell whether the session's till was replaced by the
  // existing "   1".
  explicit Operador(const QString& filas, const QString& nombre = QStringLiteral("JUAN"))
      : Fixture(filas + QStringLiteral("INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n")) {
    Session::current().UsuarioLogeado = nombre;
    Session::current().IdCaja = QStringLiteral("3");
    // Being administrator does not stand in for the operator's row: with this flag set, an
    // operator without one still ends with no rights.
    gDB().gEsAdmin = true;
  }
  QAction* cambio() { return voucher::FrmMvVentas::Boton(form.TbarImp, 4); }
  // The status panels are labels found by object name. The result is used at once, so the name
  // must be that of an existing panel.
  QString panel(const char* clave) { return form.sbStatusBar->findChild<QLabel*>(QLatin1String(clave))->text(); }
  // Clears the four rights beforehand, so that finding them granted later can be put down to
  // DatosUsuario and not to their initial values.
  void niega() {
    form.estado.PermiteModificarPrecio = form.estado.PermiteCantidadNegativa = false;
    form.estado.PermiteDescuentos = form.estado.PermiteRecargos = false;
  }
  bool todos() const {
    return form.estado.PermiteModificarPrecio && form.estado.PermiteCantidadNegativa && form.estado.PermiteDescuentos &&
           form.estado.PermiteRecargos;
  }
  bool ninguno() const {
    return !form.estado.PermiteModificarPrecio && !form.estado.PermiteCantidadNegativa && !form.estado.PermiteDescuentos &&
           !form.estado.PermiteRecargos;
  }
};

TEST(DatosUsuario, ColumnasNulasConcedenYCajaPorOmision) {
  // The name is stored with blanks around it and must still match JUAN. The rights columns are not
  // named, so they are NULL and have to count as granted. The empty deposit is there to show that
  // it does not overwrite the box.
  Operador o(usuario(QStringLiteral("  JUAN "), QStringLiteral("IdVendedor, IDDEPOSITO"), QStringLiteral("'   7', ''")));
  o.niega();
  o.form.estado.ModificaArtLuegoDeCargado = false;
  o.caja("IdDeposito")->setText(QStringLiteral("   2"));
  o.form.MnuComprobante6->setEnabled(false);
  o.form.tipos().DatosUsuario();
  EXPECT_TRUE(o.todos());
  EXPECT_TRUE(o.form.estado.ModificaArtLuegoDeCargado);
  EXPECT_EQ(o.form.estado.VendedorUsuario, QStringLiteral("   7"));
  // The row names no till, so the default "   1" takes the place of the session's 3, and the
  // status panel shows it with its description.
  EXPECT_EQ(Session::current().IdCaja, QStringLiteral("   1"));  // "@Caja" 3 replaced
  EXPECT_EQ(o.caja("IdDeposito")->text(), QStringLiteral("   2"));
  // A NULL V_Abrircajon is the exception to the rule that NULL grants: the menu entry was disabled
  // before the call and stays disabled.
  EXPECT_FALSE(o.form.MnuComprobante6->isEnabled());
  EXPECT_EQ(o.cambio()->toolTip(), QStringLiteral("Usuario: JUAN"));
  EXPECT_EQ(gDB().gUsuario, QStringLiteral("JUAN"));
  EXPECT_EQ(o.panel("USUARIO"), QStringLiteral("Uid: JUAN"));
  EXPECT_EQ(o.panel("SERVER"), QStringLiteral("Srv: SQLITE"));
  EXPECT_EQ(o.panel("CAJA"), QStringLiteral("   1 CAJA UNO"));
}

TEST(DatosUsuario, ColumnasLeidas) {
  Operador o(usuario(QStringLiteral("JUAN"),
                     QStringLiteral("V_ModificaPrecio, V_CantidadNegativa, V_Descuentos, V_Recargos, IdCaja, IDDEPOSITO, "
                                    "V_Abrircajon, V_ModificaArtLuegoDeCargado"),
                     QStringLiteral("1, 0, 1, 0, '   1', ' 5 ', 1, 0")));
  // Disabled first, so that finding it enabled shows the effect of V_Abrircajon = 1.
  o.form.MnuComprobante6->setEnabled(false);
  o.form.tipos().DatosUsuario();
  EXPECT_TRUE(o.form.estado.PermiteModificarPrecio);
  EXPECT_FALSE(o.form.estado.PermiteCantidadNegativa);
  EXPECT_TRUE(o.form.estado.PermiteDescuentos);
  EXPECT_FALSE(o.form.estado.PermiteRecargos);
  EXPECT_FALSE(o.form.estado.ModificaArtLuegoDeCargado);
  // The deposit is trimmed, ' 5 ' to "5", unlike the seller code of the row, which keeps its
  // leading blanks as "   7".
  EXPECT_EQ(o.caja("IdDeposito")->text(), QStringLiteral("5"));
  EXPECT_TRUE(o.form.MnuComprobante6->isEnabled());
  // No surcharges now, nor after the header opens or closes again.
  EXPECT_FALSE(o.habilitada("PorcRecargo"));
  // DetalleOn sets the surcharge box as well, so the denied right must be respected there too and
  // not just at the moment the operator is read.
  o.elige("Factura");
  for (bool abre : {true, false}) {
    o.form.tipos().DetalleOn(abre);
    EXPECT_FALSE(o.habilitada("PorcRecargo")) << abre;
  }
}

TEST(DatosUsuario, OperadorSinFilaNoTieneDerechos) {
  // The table knows OTRO, but JUAN is logged in, so the lookup finds no row. A missing row denies
  // the four rights, the reverse of a row whose columns are NULL.
  Operador o(usuario(QStringLiteral("OTRO")));
  o.form.estado.VendedorUsuario = QStringLiteral("   4");
  o.form.tipos().DatosUsuario();
  EXPECT_TRUE(o.ninguno());
  EXPECT_FALSE(o.cambio()->isEnabled());
  EXPECT_EQ(o.cambio()->toolTip(), QStringLiteral("Usuario: JUAN(Inexistente)"));
  EXPECT_FALSE(o.habilitada("PorcRecargo"));
  EXPECT_EQ(o.form.estado.VendedorUsuario, QStringLiteral("   4"));  // kept
  EXPECT_EQ(Session::current().IdCaja, QStringLiteral("3"));
  EXPECT_TRUE(o.panel("USUARIO").isEmpty());

  // A later known operator gets the tip back; the button stays as it was.
  Session::current().UsuarioLogeado = QStringLiteral("OTRO");
  // Reading a known operator grants the rights again from that row, so a denial lasts no longer
  // than the operator it was made for.
  o.form.tipos().DatosUsuario();
  EXPECT_EQ(o.cambio()->toolTip(), QStringLiteral("Usuario: OTRO"));
  EXPECT_FALSE(o.cambio()->isEnabled());
  EXPECT_TRUE(o.todos());
}

TEST(DatosUsuario, ColumnaIlegibleNiegaEseDerecho) {
  Operador o(usuario(QStringLiteral("JUAN"), QStringLiteral("V_Recargos"), QStringLiteral("1")));
  // The column goes away after the row is inserted, so the operator is found but this one value
  // cannot be read. That denies surcharges alone; the other columns, NULL but readable, still
  // grant theirs.
  o.ejecuta(QStringLiteral("ALTER TABLE TA_USUARIOS DROP COLUMN V_Recargos"));
  o.form.tipos().DatosUsuario();
  EXPECT_FALSE(o.form.estado.PermiteRecargos);
  EXPECT_TRUE(o.form.estado.PermiteModificarPrecio && o.form.estado.PermiteDescuentos);
  EXPECT_FALSE(o.habilitada("PorcRecargo"));
}

TEST(DatosUsuario, CambioDeOperador) {
  Operador o(usuario(QStringLiteral("JUAN")) + usuario(QStringLiteral("ANA"), QStringLiteral("V_Recargos"), QStringLiteral("0")));
  o.form.tipos().DatosUsuario();
  ASSERT_EQ(o.panel("USUARIO"), QStringLiteral("Uid: JUAN"));
  // The menu entry and the toolbar button must do the same. The order carries the state: the first
  // turns JUAN into ANA, the second turns ANA back into JUAN, so both steps change the operator.
  for (QAction* disparo : {o.form.Mnu_CambiarUsuarios, voucher::FrmMvVentas::Boton(o.form.TbarImp, 4)}) {
    SCOPED_TRACE(disparo->text().toStdString());
    const QString nuevo = disparo == o.form.Mnu_CambiarUsuarios ? QStringLiteral("ANA") : QStringLiteral("JUAN");
    // The scripted dialog only sets the session's user and reports success. The new panel text and
    // rights must therefore come from the form reading the operator again.
    o.dialogs.expectModal().form(QStringLiteral("Frm_LoginV")).answer([nuevo](QDialog&) {
      Session::current().UsuarioLogeado = nuevo;  // the dialog's successful check
      return 1;
    });
    disparo->trigger();
    EXPECT_EQ(o.panel("USUARIO"), QStringLiteral("Uid: ") + nuevo);
    // ANA's row has V_Recargos 0 and JUAN's has it NULL, so the right goes off with the first
    // change and comes back with the second.
    EXPECT_EQ(o.form.estado.PermiteRecargos, nuevo == QStringLiteral("JUAN"));
  }
}

// ---- ObtieneTabIndex ----

struct Tabulacion : Fixture {
  // Tab skips disabled controls, so a credit note is chosen and the header opened before the order
  // is applied: that state has the applied-voucher boxes open too.
  explicit Tabulacion(const QString& filas) : Fixture(filas) {
    elige("Nota de Credito");
    form.tipos().DetalleOn(true);
    form.tipos().ObtieneTabIndex(true);
  }
  // The registered controls in the order Tab reaches them, from the voucher-type list.
  QStringList recorrido() {
    // Focus moves just in a shown, active window, so the walk cannot begin before the form is
    // both.
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    form.CmbTC->setFocus();
    ui::WidgetRegistry& r = ui::WidgetRegistry::of(&form);
    QStringList nombres;
    QWidget* primero = QApplication::focusWidget();
    // The walk ends when the focus is back on its first control. The limit of 400 steps ends it as
    // well if the focus never returns there.
    for (int i = 0; i < 400; ++i) {
      QWidget* w = QApplication::focusWidget();
      // Only controls with a position in the registry are listed, by data field if they have one
      // and otherwise by name, which is how the grids appear.
      if (w && r.TabIndex(w) >= 0) nombres << (ui::DataField(w).isEmpty() ? ui::Name(w) : ui::DataField(w));
      form.focusNextPrevChild(true);
      if (QApplication::focusWidget() == primero) break;
    }
    return nombres;
  }
  int posicion(QWidget* w) { return ui::WidgetRegistry::of(&form).TabIndex(w); }
};

TEST(ObtieneTabIndex, SinConfiguracionElOrdenDelFormulario) {
  Tabulacion t{QString()};
  const QStringList antes = t.recorrido();
  ASSERT_GE(antes.size(), 5);
  EXPECT_EQ(antes.mid(0, 3), (QStringList{QStringLiteral("CmbTC"), QStringLiteral("CUENTA"), QStringLiteral("SucursalCuenta")}));
  EXPECT_EQ(t.form.SSTab1->currentIndex(), 0);
  // The kept positions put the grids that have none at the end.
  t.form.tipos().ObtieneTabIndex(false);
  // Entries 21 and 22 get high numbers in place of a missing position, which sorts those grids
  // behind the header's controls.
  EXPECT_EQ(t.form.estado.PosicionesTab[21], 97);
  EXPECT_EQ(t.form.estado.PosicionesTab[22], 98);
  const QList<QWidget*> orden = ui::WidgetRegistry::of(&t.form).tabOrder();
  EXPECT_EQ(orden.last(), t.form.VistasGrillas[2]);
  EXPECT_EQ(t.form.SSTab1->currentIndex(), 0);
}

TEST(ObtieneTabIndex, PosicionesConfiguradas) {
  // A grid with a position also decides the tab on show: Sec_Articulos brings up tab 1 and
  // Sec_Otros tab 2. In the middle case two grids share position 3, and the tab stays on the 2 it
  // started from.
  struct Caso {
    QString filas;
    int pestaniaAntes;
    int pestania;
  } casos[] = {
      {cfg(QStringLiteral("Sec_Articulos"), QStringLiteral("5")), 0, 1},
      {cfg(QStringLiteral("Sec_Servicios"), QStringLiteral("3")) + cfg(QStringLiteral("Sec_Articulos"), QStringLiteral("3")), 2, 2},
      {cfg(QStringLiteral("Sec_Otros"), QStringLiteral("2")), 0, 2},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.filas.toStdString());
    Fixture f(k.filas);
    f.form.SSTab1->setCurrentIndex(k.pestaniaAntes);
    f.form.tipos().ObtieneTabIndex(true);
    EXPECT_EQ(f.form.SSTab1->currentIndex(), k.pestania);
  }
  Tabulacion t(cfg(QStringLiteral("Sec_Articulos"), QStringLiteral("5")));
  // Settings count from 1 and the registry from 0, so "5" becomes 4. The walk confirms it: four
  // header controls come first and the grid is the fifth stop.
  EXPECT_EQ(t.posicion(t.form.VistasGrillas[1]), 4);
  const QStringList paradas = t.recorrido();
  ASSERT_GE(paradas.size(), 5);
  EXPECT_EQ(paradas[4], QStringLiteral("MSFlexGrid2"));
  EXPECT_EQ(paradas.mid(0, 4), (QStringList{QStringLiteral("CmbTC"), QStringLiteral("CUENTA"), QStringLiteral("SucursalCuenta"),
                                            QStringLiteral("Nombre")}));
}

TEST(ObtieneTabIndex, ClavesYValores) {
  // Settings are turned into positions one lower: "2" gives 1 and " 1 " gives 0, blanks ignored.
  // Text that is not a number changes nothing. When CUENTA and Fecha both ask for 1, Fecha takes
  // position 0 and CUENTA is pushed to 1.
  struct Caso {
    QString filas;
    const char* campo;
    int posicion;  // -1: where the form put it
  } casos[] = {
      {cfg(QStringLiteral("Sec_AP_NUMERO"), QStringLiteral("2")), "AP_NUMERO", 1},  // stored without its blank
      {cfg(QStringLiteral("Sec_Fecha"), QStringLiteral(" 1 ")), "Fecha", 0},
      {cfg(QStringLiteral("Sec_Fecha"), QStringLiteral("abc")), "Fecha", -1},
      {cfg(QStringLiteral("Sec_Fecha"), QStringLiteral("1000")), "Fecha", 1000},  // past the last: last
      // A later row displaces an earlier one.
      {cfg(QStringLiteral("Sec_CUENTA"), QStringLiteral("1")) + cfg(QStringLiteral("Sec_Fecha"), QStringLiteral("1")), "CUENTA", 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.filas.toStdString());
    Fixture f(k.filas);
    QWidget* caja = f.caja(k.campo);
    ui::WidgetRegistry& r = ui::WidgetRegistry::of(&f.form);
    // Read before the call because the row with "abc" is compared with the form's own order, not
    // with a fixed number.
    const int antes = r.TabIndex(caja);
    f.form.tipos().ObtieneTabIndex(true);
    // In the table, -1 and 1000 are marks, not positions: -1 expects no change, and 1000 expects
    // the last place, size() - 1, since a setting beyond the end is brought back to it.
    if (k.posicion < 0)
      EXPECT_EQ(r.TabIndex(caja), antes);
    else if (k.posicion >= 1000)
      EXPECT_EQ(r.TabIndex(caja), r.tabOrder().size() - 1);
    else
      EXPECT_EQ(r.TabIndex(caja), k.posicion);
  }
}

// ---- ValidaCodigoTabla ----

TEST(ValidaCodigoTabla, CodigosContraSusTablas) {
  // A blank code is accepted for the reason and refused for the sale condition. With `debitos` the
  // tag still says V_TA_MotivoVta, but the code is looked up among the purchase reasons: "1"
  // exists just there, and the message for "7" names IdMotivoCpra.
  struct Caso {
    const char* dtf;
    const char* campo;
    const char* tag;
    bool debitos;
    bool error;
    const char* mensaje;
    const char* tip;
  } casos[] = {
      {"IDPROVINCIA", "1", "TA_ESTADOS", false, false, "", "BUENOS AIRES"},  // compared with CODIGO
      {"IDPROVINCIA", "9", "TA_ESTADOS", false, true, "El Código informado para el Campo: IDPROVINCIA no existe", ""},
      {"CONDICIONIVA", "5", "TA_CONDIVA", false, false, "", "CONSUMIDOR FINAL"},
      {"DOCUMENTOTIPO", "80", "TA_TIPODOCUMENTO", false, false, "", "CUIT"},
      {"IdMotivoVta", "", "V_TA_MotivoVta", false, false, "", ""},
      {"IdMotivoVta", "2", "V_TA_MotivoVta", false, false, "", "DEVOLUCION"},
      {"IdMotivoVta", "1", "V_TA_MotivoVta", true, false, "", "DIFERENCIA DE PRECIO"},
      {"IdMotivoVta", "7", "V_TA_MotivoVta", true, true, "El Código informado para el Campo: IdMotivoCpra  no existe", ""},
      {"IdMotivoVta", "", "V_TA_MotivoVta", true, false, "", ""},
      {"IDCOND_CPRA_VTA", "1", "V_TA_Cpra_Vta", false, false, "", "CONTADO"},
      {"IDCOND_CPRA_VTA", "", "V_TA_Cpra_Vta", false, true, "El campo Seleccionado para la Tabla V_TA_Cpra_Vta no existe", ""},
      {"IDCOND_CPRA_VTA", "9", "V_TA_Cpra_Vta", false, true, "El campo Seleccionado para la Tabla V_TA_Cpra_Vta no existe", ""},
      {"IdDepositoArt", "2", "V_TA_DEPOSITO", false, false, "", "SUCURSAL"},
      {"IdMotivoVta", "1' OR '1'='1", "V_TA_MotivoVta", false, true,
       "El Código informado para el Campo: IdMotivoVta no existe", ""},
      {"IDCOND_CPRA_VTA", "1' OR '1'='1", "V_TA_Cpra_Vta", false, true,
       "El campo Seleccionado para la Tabla V_TA_Cpra_Vta no existe", ""},
      {"IdMotivoVta", "1", "V_TA_MOTIVOVTA WHERE 1=1; DELETE FROM V_TA_MOTIVOVTA --", false, true,
       "El campo Seleccionado para la Tabla V_TA_MOTIVOVTA WHERE 1=1; DELETE FROM V_TA_MOTIVOVTA -- no existe", ""},
  };
  // Most codes are stored with leading blanks up to four characters, while the cases pass them
  // bare: "1" has to find '   1'. The document type is stored as a plain '80'.
  Fixture f(QStringLiteral(
      "INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   1', 'BUENOS AIRES')\n"
      "INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   5', 'CONSUMIDOR FINAL')\n"
      "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('80', 'CUIT')\n"
      "INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('   2', 'DEVOLUCION')\n"
      "INSERT INTO V_TA_MOTIVOCPRA (IDMOTIVOCPRA, Descripcion) VALUES ('   1', 'DIFERENCIA DE PRECIO')\n"
      "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion) VALUES ('   1', 'CONTADO')\n"
      "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   2', 'SUCURSAL')\n"));
  // A loose box, not one of the header's: the function works on the box it is handed, where it
  // leaves the description as the tooltip.
  QLineEdit caja;
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.dtf << " '" << k.campo << "' " << k.tag);
    f.form.estado.DebitosProveedores = k.debitos;
    // An old tip is put in place so that a failed or blank code is seen to clear it; otherwise the
    // description of the previous code would stay on the box.
    caja.setToolTip(QStringLiteral("anterior"));
    bool error = false;
    QString mensaje;
    db::Recordset rs;
    f.form.tipos().ValidaCodigoTabla(QLatin1String(k.dtf), QString::fromUtf8(k.campo), QString::fromUtf8(k.tag), error, mensaje, &caja, rs);
    EXPECT_EQ(error, k.error);
    EXPECT_EQ(mensaje, QString::fromUtf8(k.mensaje));
    EXPECT_EQ(caja.toolTip(), QString::fromUtf8(k.tip));
  }
  // The reasons are all there; an error already set stays set.
  db::Recordset rs;
  // One row was inserted, so a count of 1 shows that the DELETE carried in the last case's table
  // name did not run.
  gDB().AbrirRecordset(*std::make_unique<QString>(QStringLiteral("SELECT COUNT(*) AS N FROM V_TA_MOTIVOVTA")), rs);
  EXPECT_EQ(rt::toText(rs.value(0)), QStringLiteral("1"));
  // The flag is raised but not lowered: a valid code leaves an earlier error standing. A caller
  // can thus check several fields with one flag, but must clear it before the first.
  bool error = true;
  QString mensaje;
  f.form.tipos().ValidaCodigoTabla(QStringLiteral("IdMotivoVta"), QStringLiteral("2"), QStringLiteral("V_TA_MotivoVta"), error, mensaje,
                           &caja, rs);
  EXPECT_TRUE(error);
}

// ---- On the demo database ----

TEST(BaseDemo, TipoClaveOperadorYTabulacion) {
  // Runs the real start-up over the demo data in place of a fixture: the list, account, key, tab
  // order and rights come from the demo's own rows and settings. The steps share one form and
  // depend on their order.
  QTemporaryDir carpeta;
  const QString archivo = carpeta.filePath(QStringLiteral("demo.db"));
  {
    // A connection of its own builds the file and is closed before gDB() opens the same file, so
    // the form works on a finished database.
    db::Connection c;
    c.Open(testsupport::sqliteConnectionString(archivo, true));
    db::SchemaLoader::load(c, db::SchemaLoader::sourceSchemaFolder(), db::SchemaLoader::sourceDemoFolder());
    c.Close();
  }
  // The session is global, so values left by an earlier test are dropped before the operator and
  // the till are set; the same is done at the end for the tests that follow.
  Session::reset();
  DB_Dll& base = gDB();
  base.gCnn().Open(testsupport::sqliteConnectionString(archivo));
  base.gConnString = testsupport::sqliteConnectionString(archivo);
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  base.gEsAdmin = true;
  Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  Session::current().IdCaja = QStringLiteral("1");
  {
    // This inner block makes the form go before the last reset of the session. Inside it the
    // dialogs and the simulator are declared first, so they are still there while the form is
    // being destroyed.
    ScriptedDialogs dialogos;
    // A workstation with its fiscal printer (the simulator's): tickets are offered.
    apoyo::SimuladorInstalado simulador;
    // The workstation must be registered before Form_Load, which looks for its record and starts
    // the controller from it.
    apoyo::registraEstacion("HASAR SMH/P-615F");
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    ASSERT_TRUE(form.arranque().Form_Load().iniciado());
    // The load found the record and set the controller up once; the new voucher it starts
    // releases it and sets it up again.
    const QStringList arranque{QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(2)"), QStringLiteral("28 Comenzar"),
                               QStringLiteral("36 LimpiaEstado")};
    // Nine calls in all: the four of a start, the release, and the same four again. A second start
    // without "29 Finalizar" between them would fail the comparison.
    EXPECT_EQ(simulador.de("HASAR1"), arranque + QStringList{QStringLiteral("29 Finalizar")} + arranque);
    const auto elige = [&](const char* descripcion) {
      for (int i = 0; i < form.CmbTC->count(); ++i)
        if (form.CmbTC->itemText(i).left(30).trimmed() == QString::fromUtf8(descripcion)) return form.tipos().SeleccionaTC(i);
      ADD_FAILURE() << descripcion;
    };
    QLabel* usuarioPanel = form.sbStatusBar->findChild<QLabel*>(QStringLiteral("USUARIO"));
    EXPECT_EQ(usuarioPanel->text(), QStringLiteral("Uid: DEMO"));

    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
    // Emptied so that the account found after the choice can come just from the ticket's own rule,
    // here the demo's final consumer.
    cuenta->clear();
    elige("Ticket");
    EXPECT_EQ(cuenta->text(), QStringLiteral("C9999"));

    // The credit-note password, once per voucher.
    respondeClave(dialogos, QStringLiteral("demo"));
    elige("Nota de Crédito");
    EXPECT_EQ(form.tipos().FNTC(), QStringLiteral("NC"));
    // Leaving for an invoice and coming back stays within the same voucher, so the key already
    // given still holds and no second answer is queued.
    elige("Factura");
    elige("Nota de Crédito");
    EXPECT_EQ(dialogos.asked(testsupport::DialogKind::modal).size(), 1u);
    // Starting a new voucher forgets the key. The next credit note asks again, and cancelling that
    // prompt returns the type to FC.
    form.reinicio().inicializa();
    respondeClave(dialogos, std::nullopt);
    elige("Nota de Crédito");
    EXPECT_EQ(form.tipos().FNTC(), QStringLiteral("FC"));
    // The count covers the whole test, so 2 means one prompt for each voucher.
    EXPECT_EQ(dialogos.asked(testsupport::DialogKind::modal).size(), 2u);

    // Tab follows the "Sec_" settings.
    const QList<QWidget*> orden = ui::WidgetRegistry::of(&form).tabOrder();
    // A fatal check, because the four reads that follow would index past the end of a shorter
    // list.
    ASSERT_GE(orden.size(), 4);
    EXPECT_EQ(orden[0], form.CmbTC);
    EXPECT_EQ(orden[1], cuenta);
    EXPECT_EQ(orden[2], form.CampoCabecera(QStringLiteral("Fecha")));
    EXPECT_EQ(orden[3], form.VistasGrillas[1]);
    // The grid in fourth place sits on tab 1, so applying the order also brought that tab to the
    // front.
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);

    // The change of operator: the seller gives no surcharges.
    dialogos.expectModal().form(QStringLiteral("Frm_LoginV")).answer([](QDialog&) {
      Session::current().UsuarioLogeado = QStringLiteral("VENDEDOR");
      return 1;
    });
    // The answer is queued first because trigger() opens the login and returns after the new
    // operator has been read, so the checks can follow at once.
    form.Mnu_CambiarUsuarios->trigger();
    EXPECT_EQ(usuarioPanel->text(), QStringLiteral("Uid: VENDEDOR"));
    EXPECT_FALSE(form.estado.PermiteRecargos);
    EXPECT_FALSE(form.CampoCabecera(QStringLiteral("PorcRecargo"))->isEnabled());
  }
  Session::reset();
}

}  // namespace
}  // namespace tipos_test
