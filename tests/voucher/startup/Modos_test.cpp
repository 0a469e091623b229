// The work modes marked in the work-mode text, on a SQLite fixture: order editing and its
// authorisation, the delivery note from an order, the electronic point of sale, the equipment
// reception; the terminal's point of sale from the fiscal controller, and the business unit of
// the header's point of sale. The neighbours' services are recorded.
#include "voucher/loading/Carga.h"
#include "voucher/VoucherFixture.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/Pixeles.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/actions/Acciones.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"
#include "voucher/startup/Arranque.h"
#include "voucher/startup/ModosTrabajo.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include "fiscal/Apoyo.h"
#include "fiscal/Conexion.h"
#include <gtest/gtest.h>

namespace modos_test {
using namespace data;
using testsupport::ScriptedDialogs;
using vouchertest::cfg;
using vouchertest::SesionVentas;
using vouchertest::tipo;

namespace {

std::string s(const QString& t) { return t.toStdString(); }
std::string texto(const QStringList& l) { return l.join(QLatin1Char('|')).toStdString(); }

// One log shared by the recording services, so their calls appear in the order they happened,
// across services. The services keep a reference to it, so it must outlive the form that holds
// them.
struct Registro {
  QStringList llamadas;
  QStringList rechazados;  // CampoValida refuses these values
};

class ValidacionPrueba : public voucher::Validacion {
 public:
  ValidacionPrueba(voucher::FrmMvVentas& f, Registro& r) : Validacion(f), r_(r) {}
  // The form reads the outcome from mErrorValidacion as well as from the result, so both are kept
  // in agreement. The flag is written on acceptance too, otherwise an earlier refusal would
  // linger.
  bool CampoValida(QLineEdit& Control) override {
    r_.llamadas << QStringLiteral("CampoValida:%1=%2").arg(ui::DataField(&Control), Control.text());
    estado.mErrorValidacion = r_.rechazados.contains(Control.text());
    return !estado.mErrorValidacion;
  }

 private:
  Registro& r_;
};

class CargaPrueba : public voucher::Carga {
 public:
  CargaPrueba(voucher::FrmMvVentas& f, Registro& r) : Carga(f), r_(r) {}
  // Records the arguments without loading anything. The five numbers are joined without a
  // separator, in the order Inicializar, Compras, IdRepartoRM, ConvertirMoneda, esModificacion, so
  // "00000" means all off and no delivery round. The texts after the last bar are joined too and
  // are expected empty.
  void AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento, bool Inicializar,
                               db::Recordset&, bool Compras, const QString& Proveedor, int32_t IdRepartoRM, bool ConvertirMoneda,
                               const QString& WhrTareas, const QString& CpteDestino, const QString& LetraDestino,
                               bool esModificacion, const QString& WhrInsumos) override {
    r_.llamadas << QStringLiteral("AsignarDatosComprobante:%1|%2|%3|%4%5%6%7%8|%9")
                       .arg(TC, SucNroLetra, IdComplemento)
                       .arg(int(Inicializar))
                       .arg(int(Compras))
                       .arg(IdRepartoRM)
                       .arg(int(ConvertirMoneda))
                       .arg(int(esModificacion))
                       .arg(Proveedor + WhrTareas + CpteDestino + LetraDestino + WhrInsumos);
  }
 private:
  Registro& r_;
};

class ServiciosPrueba : public voucher::Servicios {
 public:
  ServiciosPrueba(voucher::FrmMvVentas& f, Registro& r) : Servicios(f), r_(r) {}

 private:
  Registro& r_;
};

class PendientesPrueba : public voucher::AplicacionPendientes {
 public:
  PendientesPrueba(voucher::FrmMvVentas& f, Registro& r) : AplicacionPendientes(f), r_(r) {}
  // The box is read at the moment of the call, which proves that the delivery round was written
  // before its articles were asked for.
  void CargarRepartoArticulos() override { r_.llamadas << QStringLiteral("CargarRepartoArticulos:") + form.txtReparto->text(); }
  // Reading CUENTA here shows that the recordset handed over stands on the order's row: C0001 is
  // the account seeded for it.
  void AsignaDatosEncabezadoCpte(db::Recordset& LrcsCpte) override {
    r_.llamadas << QStringLiteral("AsignaDatosEncabezadoCpte:") + rt::toText(LrcsCpte.value(QStringLiteral("CUENTA")));
  }

 private:
  Registro& r_;
};

class AccionesPrueba : public voucher::Acciones {
 public:
  AccionesPrueba(voucher::FrmMvVentas& f, Registro& r) : Acciones(f), r_(r) {}
  // Records the toolbar action by its name, so a test can tell whether GRABAR was asked for
  // without saving a voucher.
  void UtilKit1_click(const QString& Accion) override { r_.llamadas << QStringLiteral("UtilKit1:") + Accion; }

 private:
  Registro& r_;
};

class GrabacionPrueba : public voucher::Grabacion {
 public:
  GrabacionPrueba(voucher::FrmMvVentas& f, Registro& r) : Grabacion(f), r_(r) {}
  // No number is assigned; the record ends in 0 or 1 for Reasignar. CargarDescUnegocio is checked
  // against the 0 form.
  void AsignarNumeroComprobante(bool Reasignar) override {
    r_.llamadas << QStringLiteral("AsignarNumeroComprobante:%1").arg(int(Reasignar));
  }

 private:
  Registro& r_;
};

// Besides the types there is one order, blocked from the start. Its identifier 000100000042X is
// the point of sale 0001, the number 00000042 and the letter X run together, and the tests build
// the same key from separate items.
QString tiposPrueba() {
  return tipo(QStringLiteral("FC"), QStringLiteral("AB"), QStringLiteral("Factura")) +
         tipo(QStringLiteral("NP"), QStringLiteral("X"), QStringLiteral("Pedido"), QString()) +
         tipo(QStringLiteral("RM"), QStringLiteral("R"), QStringLiteral("Remito")) +
         tipo(QStringLiteral("TK"), QStringLiteral("X"), QStringLiteral("Ticket")) +
         tipo(QStringLiteral("PR"), QStringLiteral("X"), QStringLiteral("Presupuesto")) +
         QStringLiteral(
             "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, SUCURSAL, NUMERO, LETRA, BLOQUEADA) "
             "VALUES ('NP', '000100000042X', 0, 'C0001', '0001', '00000042', 'X', 1)\n");
}

// A form over the fixture, its neighbours recorded, the voucher-type list as the load built it.
struct Modos : SesionVentas {
  // The recording services are installed before any routine runs. The list gets FC and PR by hand
  // instead of through Form_Load, so a test that expects "FC|PR" afterwards is saying that the
  // routine left the list alone.
  explicit Modos(const QString& filas = QString()) : SesionVentas(tiposPrueba() + filas) {
    form.instala<ValidacionPrueba>(registro);
    form.instala<ServiciosPrueba>(registro);
    form.instala<PendientesPrueba>(registro);
    form.instala<CargaPrueba>(registro);
    form.instala<AccionesPrueba>(registro);
    form.instala<GrabacionPrueba>(registro);
    form.estado.pLlamadaInterna = true;
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Presupuesto"), QStringLiteral("PR")));
  }
  // Runs only the routine for the work-mode text, not the whole load, so a test must first set
  // whatever state the load would have provided.
  void corre(const QString& modo) {
    Session::current().ParametroAdicional = modo;
    form.arranque().ProcesaParametroAdicional();
  }
  // The neighbours' calls but the renumbering that selecting a voucher type brings.
  std::string llamadas() const {
    QStringList r;
    for (const QString& l : registro.llamadas)
      if (!l.startsWith(QLatin1String("AsignarNumeroComprobante"))) r << l;
    return texto(r);
  }
  // The name must belong to a header box: the pointer is used without a check.
  QString campo(const char* dataField) const { return form.CampoCabecera(QLatin1String(dataField))->text(); }
  QStringList entradas() const {
    QStringList r;
    for (int i = 0; i < form.CmbTC->count(); ++i) r << voucher::CodigoDeEntrada(form.CmbTC->itemText(i));
    return r;
  }
  // Any value other than zero counts as blocked, so the tests compare with 1 whatever number is
  // stored. The row is read from the database each time, not from the form.
  int bloqueada() {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT BLOQUEADA FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000042X'"),
            &gDB().gCnn());
    const int b = rt::toLong(rs.value(QStringLiteral("BLOQUEADA"))) != 0 ? 1 : 0;
    rs.Close();
    return b;
  }
  ScriptedDialogs dialogs;
  Registro registro;
  voucher::FrmMvVentas form;
};

}  // namespace

// ---- The markers and the keys after the bar ----

TEST(ProcesaParametroAdicional, MarcasYClaves) {
  // For a reception the key after the bar is read by position: 1 to 4 point of sale, 6 to 13
  // number, 15 letter, so "0001-00000123-A" gives 0001, 00000123 and A. For an order there are no
  // separators: "000100000042XZZ" gives 0001, 00000042 and X, and the rest is ignored. A short key
  // leaves the later boxes empty, yet the letter is still validated.
  struct Caso {
    const char* modo;
    const char* tipos;  // the list's codes after the routine
    const char* sucursal;
    const char* numero;
    const char* letra;
    const char* llamadas;
  } casos[] = {
      {"", "FC|PR", "", "", "", ""},
      {"SoloRemitos", "FC|PR", "", "", "", ""},
      {"modificacionrecepcion|0001-00000123-A", "REC", "0001", "00000123", "A", "CampoValida:LETRA=A"},
      // Positions 5 and 14 are always skipped: the letter is past the end.
      {"ModificacionRecepcion|0001000001230A", "REC", "0001", "00001230", "", "CampoValida:LETRA="},
      {"xx MODIFICACIONPEDIDOS|000100000042XZZ", "NP", "0001", "00000042", "X", "CampoValida:LETRA=X"},
      {"ModificacionPedidos|0001", "NP", "0001", "", "", "CampoValida:LETRA="},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    Modos m;
    // The origin boxes are filled first, otherwise finding them empty after an order edit would
    // prove nothing.
    m.form.lblTC->setText(QStringLiteral("FC"));
    m.form.CampoCabecera(QStringLiteral("AP_NUMERO"))->setText(QStringLiteral("00000009"));
    m.corre(QString::fromLatin1(c.modo));
    EXPECT_EQ(texto(m.entradas()), c.tipos);
    EXPECT_EQ(s(m.campo("SUCURSAL")), c.sucursal);
    EXPECT_EQ(s(m.campo("NUMERO")), c.numero);
    EXPECT_EQ(s(m.campo("LETRA")), c.letra);
    EXPECT_EQ(m.llamadas(), c.llamadas);
    // The bar is part of the search: the marker selects order editing here only with a key behind
    // it, in any case of letters.
    const bool pedidos = QString::fromLatin1(c.modo).contains(QLatin1String("pedidos|"), Qt::CaseInsensitive);
    EXPECT_EQ(m.form.estado.ModificacionPedidos, pedidos);
    EXPECT_EQ(m.form.estado.SoloNotasPedido, pedidos);
    EXPECT_EQ(m.form.estado.ModificacionRecepcion, QString::fromLatin1(c.modo).contains(QLatin1String("recepcion|"), Qt::CaseInsensitive));
    // Order editing empties the origin boxes; the other modes leave them.
    EXPECT_EQ(m.form.lblTC->text().isEmpty(), pedidos);
    EXPECT_EQ(m.campo("AP_NUMERO").isEmpty(), pedidos);
    EXPECT_FALSE(m.form.Terminado());
  }
  Modos m;
  m.corre(QStringLiteral("ModificacionRecepcion|0001-00000123-A"));
  // An entry is its description, 30 spaces and the code, so the code stays out of sight in the
  // list but can be read back from the text.
  EXPECT_EQ(m.form.CmbTC->itemText(0), QStringLiteral("Recepcion de Equipos") + QString(30, QLatin1Char(' ')) + QStringLiteral("REC"));
  EXPECT_EQ(m.form.CmbTC->currentIndex(), 0);
}

TEST(ProcesaParametroAdicional, PedidoPorLineaDeComandosYAutorizacion) {
  struct Caso {
    const char* nombre;
    bool autoriza;
    bool rechaza;      // the validation refuses the letter
    int bloqueada;     // BLOQUEADA after the routine (1 before it)
  } casos[] = {
      {"autoriza", true, false, 0},
      {"clave sin pedido", true, true, 1},
      {"sin autorizacion nada se actualiza", false, false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Modos m;
    // The validation refuses by the box's text, so listing X makes the order's letter fail while
    // the other items are accepted.
    if (c.rechaza) m.registro.rechazados << QStringLiteral("X");
    m.form.estado.gAutorizacionNP = c.autoriza;
    // Without a key after the marker the order comes from the command line. The space before the
    // number is trimmed, so the box holds 00000042.
    m.form.estado.gLineaDeComando = QStringLiteral("@TC=NP|@Sucursal=0001|@Numero= 00000042|@Letra=X|");
    m.corre(QStringLiteral("ModificacionPedidos"));
    EXPECT_EQ(texto(m.entradas()), "NP");
    EXPECT_EQ(s(m.campo("NUMERO")), "00000042");
    // The order is unblocked only when the session may authorise and the letter passed validation.
    // A refused letter leaves BLOQUEADA at 1 and sets mDatosConError.
    EXPECT_EQ(m.bloqueada(), c.bloqueada);
    EXPECT_EQ(m.form.estado.mDatosConError, c.rechaza);
    EXPECT_TRUE(m.form.estado.ModificacionPedidos);
  }
  {
    // An identifier without its point of sale changes no order; the key form never updates.
    Modos m;
    m.form.estado.gAutorizacionNP = true;
    // Authorisation is on, but with no point of sale the identifier is incomplete and the seeded
    // order must stay blocked.
    m.form.estado.gLineaDeComando = QStringLiteral("@Numero=00000042|@Letra=X|");
    m.corre(QStringLiteral("ModificacionPedidos"));
    EXPECT_TRUE(m.campo("SUCURSAL").isEmpty());
    EXPECT_EQ(m.bloqueada(), 1);
    // Puts the order back to blocked so that the next check starts from a known value. There the
    // command line names the order completely, yet the key after the bar takes precedence and
    // nothing is updated.
    m.ejecuta(QStringLiteral("UPDATE V_MV_CPTE SET BLOQUEADA = 1"));
    m.form.estado.gLineaDeComando = QStringLiteral("@Sucursal=0001|@Numero=00000042|@Letra=X|");
    m.corre(QStringLiteral("ModificacionPedidos|000100000042X"));
    EXPECT_EQ(m.bloqueada(), 1);
  }
}

TEST(ProcesaParametroAdicional, CerrarNoGrabaYOcultaElFormulario) {
  Modos m;
  // A widget that was not shown counts as hidden already, so without this call the last check
  // would pass even if the routine did nothing.
  m.form.show();
  m.form.estado.pCerrar = true;
  m.form.estado.gAutorizacionNP = true;
  m.form.estado.gLineaDeComando = QStringLiteral("@Sucursal=0001|@Numero=00000042|@Letra=X|");
  m.corre(QStringLiteral("ModificacionPedidos"));
  // F2 handed to the key handler saves nothing; the blocked state is still written.
  EXPECT_FALSE(m.registro.llamadas.contains(QStringLiteral("UtilKit1:GRABAR")));
  EXPECT_EQ(m.bloqueada(), 0);
  EXPECT_TRUE(m.form.isHidden());
}

TEST(ProcesaParametroAdicional, ErrorDelBloqueoSeMuestra) {
  Modos m;
  // With the table gone the update of BLOQUEADA fails. The error must end in a box that quotes the
  // table's name and must not leave the routine as an exception.
  m.ejecuta(QStringLiteral("DROP TABLE V_MV_CPTE"));
  m.form.estado.gAutorizacionNP = true;
  m.form.estado.gLineaDeComando = QStringLiteral("@Sucursal=0001|@Numero=00000042|@Letra=X|");
  m.dialogs.expectMsgBox().promptContains(QStringLiteral("V_MV_CPTE")).style(ui::vbOKOnly).title(ui::applicationTitle());
  m.corre(QStringLiteral("ModificacionPedidos"));
}

// The key after the first bar is the type in two characters, point of sale in four, number in
// eight, letter in one, and the rest is the delivery round. So "NP000100000042X000200000007R"
// gives 0001, 00000042, X and 000200000007R. In the second case the key begins "RM|NP0", and the
// same cuts give |NP0, 00100000, 0 and 42X.
TEST(ProcesaParametroAdicional, RemitoDesdePedido) {
  struct Caso {
    const char* modo;
    const char* ap;  // AP_SUCURSAL/AP_NUMERO/AP_LETRA/txtReparto
    const char* llamadas;
  } casos[] = {
      {"RM|NP000100000042X000200000007R", "0001/00000042/X/000200000007R",
       "AsignarDatosComprobante:NP|000100000042X|0|00000||"
       "AsignaDatosEncabezadoCpte:C0001|CargarRepartoArticulos:000200000007R"},
      // The key counts from the first bar of the whole text.
      {"A|RM|NP000100000042X", "|NP0/00100000/0/42X",
       "AsignarDatosComprobante:NP||NP0001000000|0|00000||CargarRepartoArticulos:42X"},
      {"rm|np000100000042X", "0001/00000042/X/", "AsignarDatosComprobante:NP|000100000042X|0|00000||"
                                                 "AsignaDatosEncabezadoCpte:C0001|CargarRepartoArticulos:"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    Modos m;
    m.corre(QString::fromLatin1(c.modo));
    EXPECT_EQ(texto(m.entradas()), "RM");
    // The origin type is NP in each case, even where the key itself starts with RM.
    EXPECT_EQ(s(m.form.lblTC->text()), "NP");
    EXPECT_EQ(s(m.campo("AP_SUCURSAL") + QLatin1Char('/') + m.campo("AP_NUMERO") + QLatin1Char('/') + m.campo("AP_LETRA") +
                QLatin1Char('/') + m.form.txtReparto->text()),
              c.ap);
    EXPECT_FALSE(m.form.txtReparto->isEnabled());
    // The order's header is copied only if its row exists, which the misplaced key of the second
    // case does not reach. The articles of the round are asked for in all three cases, even with
    // an empty round.
    EXPECT_EQ(m.llamadas(), c.llamadas);
    EXPECT_TRUE(m.form.estado.FacturandoPedidos);
  }
}

// ---- The electronic point of sale ----

TEST(ProcesaParametroAdicional, PuntoDeVentaElectronico) {
  const QString equipo = QStringLiteral("PV_eFactura_") + helper::sistema().NombreEquipo();
  // Unit 7 has electronic invoicing and gives its PDV 12 as 0012. Unit 8 has a point of sale but
  // Usaefc at NO, so it counts as not configured, just as unit 9 does, which has no row.
  const QString unidades = QStringLiteral(
      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, PDV, Usaefc) VALUES ('   7', 'Electronica', '12', 'SI')\n"
      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, PDV, Usaefc) VALUES ('   8', 'Papel', '13', 'NO')\n");
  const char* const kSinPunto = "Falta configurar el punto de venta";
  // The machine's own setting wins over the general one: 3 against 0007 gives 0003. Without
  // either, the business unit on the form may supply the point of sale. Whatever its source, the
  // value is trimmed and padded to four digits, so " 7 " becomes 0007.
  struct Caso {
    const char* nombre;
    const char* usa;        // USAFCELECTRONICA (null: absent)
    const char* puesto;     // PV_eFactura_ + the machine
    const char* general;    // PV_eFactura
    const char* unidad;     // LblUneg
    const char* credito;    // PV_eFacturaCredito
    const char* exporta;    // PV_eFacturaExportacion
    const char* mensaje;    // part of the message that ends the program; null: none
    const char* punto;
    const char* tipos;
  } casos[] = {
      {"sin configurar", nullptr, "3", nullptr, "", nullptr, nullptr, "no está correctamente configurado", "", ""},
      {"no es si", "NO", "3", nullptr, "", nullptr, nullptr, "no está correctamente configurado", "", ""},
      {"el puesto gana", "si", "3", "0007", "", nullptr, nullptr, nullptr, "0003", "EFC|END|ENC"},
      {"general", "SI", nullptr, " 7 ", "", nullptr, nullptr, nullptr, "0007", "EFC|END|ENC"},
      {"unidad electronica", "SI", nullptr, nullptr, "   7", nullptr, nullptr, nullptr, "0012", "EFC|END|ENC"},
      {"unidad sin electronica", "SI", nullptr, nullptr, "   8", nullptr, nullptr, kSinPunto, "", ""},
      {"unidad sin fila", "SI", nullptr, nullptr, "   9", nullptr, nullptr, kSinPunto, "", ""},
      {"credito", "SI", "1", nullptr, "", "S", nullptr, nullptr, "0001", "EFC|END|ENC|EFCE|ENDE|ENCE"},
      {"exportacion y credito", "SI", "1", nullptr, "", "S", "1", nullptr, "0001",
       "EFC|END|ENC|EEFC|EENC|EEND|EFCE|ENDE|ENCE"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Modos m(unidades);
    // A null pointer leaves the key out of the settings altogether, so the cases cover a setting
    // that does not exist, not one that is blank.
    const auto pon = [&m](const QString& clave, const char* valor) {
      if (valor) m.setCfg(clave, QString::fromLatin1(valor));
    };
    pon(QStringLiteral("USAFCELECTRONICA"), c.usa);
    pon(equipo, c.puesto);
    pon(QStringLiteral("PV_eFactura"), c.general);
    pon(QStringLiteral("PV_eFacturaCredito"), c.credito);
    pon(QStringLiteral("PV_eFacturaExportacion"), c.exporta);
    m.form.LblUneg->setText(QString::fromLatin1(c.unidad));
    if (c.mensaje)
      m.dialogs.expectMsgBox().promptContains(QString::fromUtf8(c.mensaje)).title(QStringLiteral("Aviso al Usuario")).style(ui::vbInformation);
    // Taken before the routine so that a failed configuration can be shown to leave the total
    // panel's colour as it was.
    const QColor antes = m.form.LblTotal->palette().color(QPalette::Window);
    m.corre(QStringLiteral("FacturaElectronica"));
    EXPECT_EQ(m.form.Terminado(), c.mensaje != nullptr);
    EXPECT_EQ(m.form.estado.EsModoFacturaElectronica, c.mensaje == nullptr);
    // A configuration error ends the program before anything changes: the list still has the two
    // entries of the fixture. The checks that follow hold only for a mode that was entered.
    if (c.mensaje) {
      EXPECT_EQ(texto(m.entradas()), "FC|PR");
      EXPECT_EQ(m.form.LblTotal->palette().color(QPalette::Window), antes);
      continue;
    }
    EXPECT_EQ(s(m.form.estado.PuntoVentaElectronico), c.punto);
    // The point of sale is kept in three places, the mode's own field, the voucher's SucursalCpte
    // and the header box, and all three have to agree.
    EXPECT_EQ(s(m.form.estado.SucursalCpte), c.punto);
    EXPECT_EQ(s(m.campo("SUCURSAL")), c.punto);
    // The order is fixed by group: the three plain types, then the export ones, then the credit
    // ones. Either extra group may be absent, and the plain invoice EFC stays first and selected.
    EXPECT_EQ(texto(m.entradas()), c.tipos);
    EXPECT_EQ(m.form.CmbTC->currentIndex(), 0);
    EXPECT_TRUE(m.form.mCmnCptes.esElectronica);
    for (QLabel* l : {m.form.LBLDetalle, m.form.Label2, m.form.LblTotal}) {
      EXPECT_EQ(l->palette().color(QPalette::Window), QColor(0, 0, 255)) << s(l->objectName());
      EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 255, 255)) << s(l->objectName());
    }
  }
}

// The total panel as the customer sees it under the program's skin, whose sheet gives every
// widget its grey letters: black with white and green letters, blue with white ones at the
// electronic point of sale.
TEST(ProcesaParametroAdicional, ElPanelDelTotalSeLeeBajoElSkin) {
  const QString equipo = QStringLiteral("PV_eFactura_") + helper::sistema().NombreEquipo();
  Modos m(cfg(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")) + cfg(equipo, QStringLiteral("2")));
  // A style sheet overrides palette colours in the widgets below it, so this test looks at painted
  // pixels; the palette alone could be right while the letters came out grey.
  data::AplicaSkin(m.form);
  ASSERT_FALSE(m.form.styleSheet().isEmpty());
  m.form.LBLDetalle->setText(QStringLiteral("3 MARTILLO"));
  m.form.LblTotal->setText(QStringLiteral("1.852,50"));
  struct Caso {
    ui::EtiquetaColor* etiqueta;
    QColor letras;
  };
  const QColor blanco(Qt::white), verde(0, 255, 0), azul(0, 0, 255), negro(Qt::black);
  const Caso casos[] = {{m.form.LBLDetalle, blanco}, {m.form.Label2, blanco}, {m.form.LblTotal, verde}};
  // The pixel at 1,1 lies beside the corner, clear of the text, and so shows the background. For
  // the letters it is enough that some pixel has exactly the expected colour, since smoothed edges
  // blend with the background.
  const auto mira = [](const Caso& c, const QColor& fondo, const QColor& letras) {
    ui::EtiquetaColor& l = *c.etiqueta;
    SCOPED_TRACE(l.objectName().toStdString());
    // The label is given at least 120 by 30 pixels, more if its text asks for it, so that the text
    // is painted in full.
    l.resize(l.sizeHint().expandedTo(QSize(120, 30)));
    EXPECT_EQ(l.grab().toImage().pixelColor(1, 1), fondo);
    EXPECT_GT(testsupport::pixeles(l, letras), 0);
  };
  for (const Caso& c : casos) mira(c, negro, c.letras);
  m.corre(QStringLiteral("FacturaElectronica"));
  ASSERT_TRUE(m.form.estado.EsModoFacturaElectronica);
  // All three labels are expected with white letters now, so the total has to lose its green.
  for (const Caso& c : casos) mira(c, azul, blanco);
}

TEST(ProcesaParametroAdicional, CuentaDeLaElectronicaSoloSiVinoConElInicio) {
  const QString equipo = QStringLiteral("PV_eFactura_") + helper::sistema().NombreEquipo();
  for (const bool conCuenta : {false, true}) {
    SCOPED_TRACE(conCuenta);
    Modos m(cfg(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")) + cfg(equipo, QStringLiteral("2")));
    // TextoClientes is the text an empty account box may hold. " C " is that text with spaces and
    // counts as no account, so nothing is validated; C0001 goes beyond it and is validated once
    // more in the electronic mode.
    Session::current().TextoClientes = QStringLiteral("C");
    m.form.CampoCabecera(QStringLiteral("CUENTA"))->setText(conCuenta ? QStringLiteral("C0001") : QStringLiteral(" C "));
    m.corre(QStringLiteral("FacturaElectronica"));
    EXPECT_EQ(m.llamadas(), conCuenta ? "CampoValida:CUENTA=C0001" : "");
  }
}

TEST(ProcesaParametroAdicional, VariasMarcasCorrenEnOrden) {
  Modos m(cfg(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")) + cfg(QStringLiteral("PV_eFactura"), QStringLiteral("4")));
  // The flag belongs to the module, not to the form, so it is cleared first to show that the
  // marker sets it.
  m.modulo().ModoAutomatico = false;
  // The electronic list is built, then the reception refills it: the last one decides. The
  // automatic vouchers' items name no account there: only their flag is set.
  m.corre(QStringLiteral("FacturaElectronica ModificacionRecepcion|0001-00000123-A||||AUTOCptes"));
  EXPECT_EQ(texto(m.entradas()), "REC");
  EXPECT_TRUE(m.form.estado.EsModoFacturaElectronica);
  EXPECT_TRUE(m.modulo().ModoAutomatico);
  // The general setting gave 0004 for the electronic mode; the reception's key, read from the
  // first bar, then wrote 0001 over it.
  EXPECT_EQ(s(m.campo("SUCURSAL")), "0001");
}

// ---- The terminal's point of sale from the fiscal controller ----

TEST(VerificaTPVenta, ElControladorFiscalDaElPuntoDeVenta) {
  // The operator types 7 in each case. A fiscal controller that answers replaces it with its own
  // 9. If the type is not fiscal, or the controller is silent and its error box is cancelled, the
  // typed number stays, padded to 0007.
  struct Caso {
    bool fiscal;
    bool responde;  // the controller answers (its point of sale is 9)
    const char* guardado;
  } casos[] = {{true, true, "0009"}, {true, false, "0007"}, {false, true, "0007"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guardado);
    // TPV_SUCURSAL holds a single space and must count as not configured, otherwise the point of
    // sale would not be asked for.
    Modos m(cfg(QStringLiteral("TPV_SERVER"), QStringLiteral("SQLITE")) + cfg(QStringLiteral("TPV_SUCURSAL"), QStringLiteral(" ")));
    apoyo::SimuladorInstalado simulador;
    simulador.nucleo.puntoDeVenta(9);
    fiscal::estadoFiscal().RegistroImpresoraFiscal.Modelo = QStringLiteral("HASAR SMH/P-615F");
    fiscal::estadoFiscal().RegistroImpresoraFiscal.Puerto = QStringLiteral("COM1");
    // The model and the port have to be in the printer's record before this call. The simulator's
    // log is cleared only afterwards, so the count at the end covers just what VerificaTPVenta
    // sent.
    fiscal::AsignarCom();
    simulador.nucleo.limpiaDiario();
    simulador.nucleo.enciende(c.responde);
    m.form.tipos().SeleccionaTC(0);
    // Written after the type is selected, so the value of the case is the one in force when the
    // routine runs.
    m.form.estado.mDestinoFiscal = c.fiscal;
    m.dialogs.expectInputBox().prompt(QStringLiteral("Ingrese el Punto de Venta: ")).answer("7");
    if (c.fiscal && !c.responde)
      m.dialogs.expectMsgBox().promptContains(QStringLiteral("OBTENER NUMERO FISCAL HASSAR")).answer(ui::vbCancel);
    m.form.arranque().VerificaTPVenta();
    // The number is both stored in the settings and shown in the header, in the same four digits.
    EXPECT_EQ(s(Cfg(QStringLiteral("TPV_SUCURSAL"))), c.guardado);
    EXPECT_EQ(s(m.campo("SUCURSAL")), c.guardado);
    EXPECT_EQ(simulador.cuenta("HASAR1", QStringLiteral("SolicitaDatosInicio")), c.fiscal && c.responde ? 1 : 0);
  }
}

// Without TPV_SERVER the routine leaves at once: the header keeps its 0005 and no dialog is
// opened.
TEST(VerificaTPVenta, SinServidorNadaSePregunta) {
  Modos m;
  m.form.CampoCabecera(QStringLiteral("SUCURSAL"))->setText(QStringLiteral("0005"));
  m.form.arranque().VerificaTPVenta();
  EXPECT_EQ(s(m.campo("SUCURSAL")), "0005");
  EXPECT_TRUE(m.dialogs.asked().empty());
}

// ---- The business unit of the point of sale ----

TEST(CargarDescUnegocio, UnidadDelPuntoDeVenta) {
  // Each letter of a type has its own default column: the letter, then _SUC_DEFAULT. The unit is
  // taken when that default equals the header's point of sale, so "0003" matches the 3 of FC under
  // A.
  const QString filas = QStringLiteral(
      "UPDATE V_TA_CPTE SET A_SUC_DEFAULT = 3, UNEGOCIO = '   5' WHERE CODIGO = 'FC'\n"
      "UPDATE V_TA_CPTE SET X_SUC_DEFAULT = 4, UNEGOCIO = '   6' WHERE CODIGO = 'TK'\n"
      "UPDATE V_TA_CPTE SET R_SUC_DEFAULT = 8, UNEGOCIO = '  77' WHERE CODIGO = 'RM'\n"
      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion) VALUES ('   5', 'Central')\n"
      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion) VALUES ('   6', 'Kiosco')\n");
  // With the letter box empty FC is looked up under A and TK under X, while PR has no letter to
  // fall back on. A lower-case r still finds the R column. The label reads "..." when no default
  // matches, but is empty when the unit was found in the type and has no row of its own, as with
  // 77.
  struct Caso {
    const char* tc;
    const char* letra;
    const char* sucursal;
    const char* etiqueta;
    bool renumera;
  } casos[] = {
      {"FC", "", "", "...", false},
      {"FC", "", "0003", "Central", true},
      {"FC", "B", "0003", "...", false},  // B has its own default (1)
      {"TK", "", "0004", "Kiosco", true},
      {"TK", "", "0003", "...", false},
      {"PR", "", "0001", "...", false},   // no letter to name a column
      {"FC", "Z", "0003", "...", false},  // nor a text that is no voucher letter
      {"RM", "r", "0008", "", true},      // a unit without its row: empty, still renumbered
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + "/" + c.letra + "/" + c.sucursal);
    Modos m(filas);
    m.form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("T"), QLatin1String(c.tc)));
    m.form.tipos().SeleccionaTC(m.form.CmbTC->count() - 1);
    m.form.CampoCabecera(QStringLiteral("LETRA"))->setText(QLatin1String(c.letra));
    // Selecting the type has already asked for a number, so the log is emptied here; otherwise
    // each case would seem to renumber.
    m.registro.llamadas.clear();
    // A text that no case expects, so that "..." or an empty label must have been written by the
    // routine.
    m.form.LblDescPDV->setText(QStringLiteral("antes"));
    m.form.arranque().CargarDescUnegocio(QLatin1String(c.sucursal));
    EXPECT_EQ(s(m.form.LblDescPDV->text()), c.etiqueta);
    EXPECT_EQ(m.registro.llamadas.contains(QStringLiteral("AsignarNumeroComprobante:0")), c.renumera);
  }
}

// The electronic entries come in groups of three. Without the two options only the plain ones
// remain; with both there are nine, the export invoice starting the second group at index 3.
TEST(TiposElectronicos, OrdenPorGrupo) {
  EXPECT_EQ(voucher::TiposElectronicos(false, false).size(), 3);
  const QStringList todos = voucher::TiposElectronicos(true, true);
  ASSERT_EQ(todos.size(), 9);
  EXPECT_EQ(todos[3], QString::fromUtf8("E-Factura Exportación") + QString(30, QLatin1Char(' ')) + QStringLiteral("EEFC"));
  EXPECT_EQ(todos[1], QString::fromUtf8("E-Nota de Débito") + QString(30, QLatin1Char(' ')) + QStringLiteral("END"));
}
}  // namespace modos_test
