// The README's tickets on a station with a fiscal controller as `scripts/run-demo` sets it up:
// the simulator's unit on a pseudo-terminal named COM1 in "Puertos.ini", the station's record in
// "Printers.Fis" (COM1, 9600) and the real serial driver. A ticket (TK) and a ticket-invoice
// (TKFC) B to the final consumer, and a ticket-invoice A to a registered customer, typed on the
// loaded form and saved with "GRABAR" through the real totals window, paid in cash: the unit
// prints each under its own number, and the header, lines, VAT book, stock, entry, collection
// and number series read back. The same tickets of three lines over a noisy line and a busy
// unit (a busy print buffer on one item, a command taken with NAK, a damaged answer): every
// line is printed once and the totals agree; and a unit silent from the second item on: the
// ticket annulled, "Error Fiscal" on record, the wait window saying what it waited for.
#include "support/Texto.h"
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"
#include "platform/fiscal/DriverRed.h"
#include "platform/fiscal/DriverSerie.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace demotickets_test {
namespace {

namespace col = common::ColArticulo;
rt::Money importe(const QString& t) { return helper::utiles().TextoACurrency(t); }

// This station's record as the script writes it: the model on COM1 at 9600; COM1 is the unit's
// pseudo-terminal.
void escribeRegistro(const QString& dispositivo) {
  QByteArray r(fiscal::kLargoRegistroImpresora, ' ');
  for (const auto& c : fiscal::camposImpresoraFiscal()) {
    const QByteArray v = c.nombre == QLatin1String("Estacion")    ? rt::toCp1252(fiscal::ClaveEstacion())
                         : c.nombre == QLatin1String("Modelo")    ? QByteArray("HASAR SMH/P-615F")
                         : c.nombre == QLatin1String("Puerto")    ? QByteArray("COM1")
                         : c.nombre == QLatin1String("Velocidad") ? QByteArray("9600")
                                                                  : QByteArray();
    r.replace(c.offset, c.ancho, v.left(c.ancho).leftJustified(c.ancho, ' '));
  }
  QFile f(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(r);
  QFile ini(rt::programFolder() + QStringLiteral("/Puertos.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write("[Puertos]\nCOM1=" + dispositivo.toUtf8() + "\n");
}

// The dialogs as scripted, and what the wait window said when each message box came up.
struct VeEspera : testsupport::ScriptedDialogs {
  QStringList esperas;
  int msgBox(const QString& prompt, int style, const QString& title) override {
    const ui::WaitWindow& w = helper::progreso().ventana();
    esperas << (w.isShown() ? w.caption() + QLatin1Char('|') + w.detail() : QString());
    return ScriptedDialogs::msgBox(prompt, style, title);
  }
};

// A grid cell typed as the operator does and left (its validation).
bool tecleaEnGrilla(voucher::FrmMvVentas& f, int fila, int columna, const QString& texto) {
  ui::FlexGrid& g = f.MSFlexGrid2;
  if (g.Rows() <= fila) g.setRows(fila + 1);
  g.setRow(fila);
  g.setCol(columna);
  f.mCmnCptes.TextPropiedades(*f.txtEdit2, columna);
  f.txtEdit2->clear();
  QTest::keyClicks(f.txtEdit2, texto);
  return f.validacion().CampoValida(*f.txtEdit2);
}

struct Estacion {
  simfiscal::Nucleo nucleo;
  simfiscal::FrenteSerie frente{nucleo};
  vouchertest::SesionDemo demo;
  std::unique_ptr<fiscal::InstalaControles> instala;
  std::unique_ptr<VeEspera> dialogs;
  std::unique_ptr<voucher::FrmMvVentas> f;
  bool cargado = false;

  Estacion() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    data::Session::current().DecimalesImportes = QStringLiteral("2");
    // The program's own drivers, as outside the tests.
    instala = std::make_unique<fiscal::InstalaControles>([] {
      return fiscal::Controles{std::make_unique<controlador::DriverSerie>(), std::make_unique<controlador::DriverRed>()};
    });
    // Point of sale 1; the last ticket or ticket-invoice B, and the last A, the unit printed are 41.
    nucleo.puntoDeVenta(1);
    nucleo.ultimoNumero(QStringLiteral("BC"), 41);
    nucleo.ultimoNumero(QStringLiteral("A"), 41);
    escribeRegistro(frente.dispositivo());
    dialogs = std::make_unique<VeEspera>();
    f = std::make_unique<voucher::FrmMvVentas>();
    cargado = data::CargaParametros().completa() && vouchertest::abreParaEntrada(*f);
    f->estado.pLlamadaInterna = false;
  }
  ~Estacion() {
    f.reset();
    dialogs.reset();
    fiscal::liberaPRNFiscal();
    instala.reset();
    QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
    QFile::remove(rt::programFolder() + QStringLiteral("/Puertos.ini"));
  }
  QLineEdit& caja(const char* c) { return *f->CampoCabecera(QLatin1String(c)); }
  // A cash ticket of the type to the account with the articles typed one per line, ready for F2.
  void carga(const char* tc, const char* cuenta, const QStringList& articulos) {
    f->acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    const int i = f->tipos().ObtieneIndexTC(QLatin1String(tc));
    ASSERT_GE(i, 0);
    f->CmbTC->setCurrentIndex(i);
    caja("Fecha").setText(QStringLiteral("02/04/2024"));
    caja("CUENTA").clear();
    QTest::keyClicks(&caja("CUENTA"), QLatin1String(cuenta));
    ASSERT_TRUE(f->validacion().CampoValida(caja("CUENTA")));
    for (int fila = 0; fila < articulos.size(); ++fila)
      ASSERT_TRUE(tecleaEnGrilla(*f, fila + 1, common::ColArticulo::IdArticulo, articulos.at(fila))) << articulos.at(fila).toStdString();
    dialogs->expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(true, {}, &mostrada));
  }
  // F2 in the header, as the operator saves.
  void f2() {
    ASSERT_TRUE(vouchertest::muestraActivo(*f));
    caja("CUENTA").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  }
  // What the unit printed of one kind ("Item", "Pago", "Cerrar").
  QStringList impreso(const char* clase) const {
    QStringList r;
    for (const QString& l : nucleo.impreso())
      if (l.startsWith(QLatin1String(clase) + QLatin1Char(' '))) r << l;
    return r;
  }
  // How many frames of the operation reached the unit.
  int tramas(const char* operacion) const {
    int n = 0;
    for (const simfiscal::Llamada& l : nucleo.diario()) n += l.frente == QLatin1String("serie") && l.nombre == QLatin1String(operacion);
    return n;
  }
  int mostrada = 0;
  QString valor(const QString& sql) { return rt::toText(demo.db.firstValue(sql, QStringLiteral("V"))); }
};

}  // namespace

TEST(TicketsDemo, TicketsYTicketsFacturaSalenPorElControlador) {
  struct Caso {
    const char* tc;
    const char* cuenta;
    const char* letra;
    const char* apertura;  // what the unit opens: its class, its counter, the document
    const char* contador;
    double total, iva;     // 1500 net
  };
  const Caso casos[] = {
      {"TK", "C9999", "B", "F,BC,T", "BC", 1815, 315},
      {"TKFC", "C9999", "B", "F,BC,B", "BC", 1815, 315},
      // The registered customer's ticket-invoice A, with the company's 2,5 % perception.
      {"TKFC", "C0001", "A", "F,A,A", "A", 1852.5, 315},
  };
  for (const Caso& caso : casos) {
    const char* tc = caso.tc;
    SCOPED_TRACE(std::string(tc) + " " + caso.cuenta);
    Estacion e;
    ASSERT_TRUE(e.cargado);
    voucher::FrmMvVentas& f = *e.f;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    const int i = f.tipos().ObtieneIndexTC(QLatin1String(tc));
    ASSERT_GE(i, 0) << "the type list of a station with a controller";
    f.CmbTC->setCurrentIndex(i);
    e.caja("Fecha").setText(QStringLiteral("02/04/2024"));
    e.caja("CUENTA").setText(QLatin1String(caso.cuenta));
    ASSERT_TRUE(f.validacion().CampoValida(e.caja("CUENTA")));
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
    const bool contado = true;
    int mostrada = 0;
    e.dialogs->expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado, {}, &mostrada));
    e.nucleo.limpiaDiario();
    f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    // Saved under the number the unit gave it.
    const QString id = f.estado.mIdCpteGrabado;
    EXPECT_EQ(str(id), std::string("00010000004") + "2" + caso.letra);
    EXPECT_EQ(e.nucleo.ultimo(QLatin1String(caso.contador)), 42);
    QStringList unidad;
    for (const simfiscal::Llamada& l : e.nucleo.diario())
      if (l.frente == QLatin1String("serie") && QStringList{"Abrir", "Item", "Pago", "Cerrar"}.contains(l.nombre))
        unidad << l.nombre + QLatin1Char(' ') + (l.nombre == QLatin1String("Abrir") ? l.argumentos.join(QLatin1Char(',')) : QString());
    EXPECT_EQ(unidad, (QStringList{QStringLiteral("Abrir ") + QLatin1String(caso.apertura), QStringLiteral("Item "),
                                   QStringLiteral("Pago "), QStringLiteral("Cerrar ")}))
        << str(e.nucleo.diarioTexto().join(QLatin1Char('\n')));
    for (const auto& a : e.dialogs->asked())
      if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << str(a.prompt) << " " << str(a.title);
    EXPECT_EQ(mostrada, 1);
    EXPECT_FALSE(f.estado.mDatosConError);
    ASSERT_EQ(str(id.right(1)), caso.letra);
    const QString tcl = vouchertest::lit(QLatin1String(tc));
    const QString cpte = QStringLiteral(" WHERE TC = ") + tcl + QStringLiteral(" AND IDCOMPROBANTE = ") + vouchertest::lit(id);
    ASSERT_EQ(e.demo.db.count(QStringLiteral("V_MV_CPTE") + cpte), 1) << str(id);
    EXPECT_EQ(str(e.valor(QStringLiteral("SELECT CUENTA AS V FROM V_MV_CPTE") + cpte).trimmed()), caso.cuenta);
    // 1500 net and its 21 % VAT, as the invoice of the same letter.
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE") + cpte)), rt::Money::fromDouble(caso.total));
    EXPECT_DOUBLE_EQ(e.nucleo.totalUltimo(), caso.total);
    EXPECT_FALSE(rt::toBool(e.demo.db.firstValue(QStringLiteral("SELECT ANULADA FROM V_MV_CPTE") + cpte, QStringLiteral("ANULADA"))));
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT Importe_S_IVA AS V FROM V_MV_CPTE") + cpte)), rt::Money::fromUnits(1500));
    EXPECT_EQ(e.demo.db.count(QStringLiteral("V_MV_CPTEINSUMOS") + cpte), 1);
    EXPECT_EQ(e.demo.db.count(QStringLiteral("V_MV_STOCK") + cpte + QStringLiteral(" AND CANTIDAD < 0")), 1);
    const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = ") + tcl + QStringLiteral(" AND NUMERO = ") +
                            vouchertest::lit(id.mid(4, 8));
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS V") + asiento)),
              rt::Money());
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT SUM(LIVA_TOTAL) AS V") + asiento)),
              importe(e.valor(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE") + cpte)));
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT SUM(LIVA_IMPIVA) AS V") + asiento)), rt::Money::fromDouble(caso.iva));
    EXPECT_EQ(e.demo.db.count(QStringLiteral("MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = ") + tcl +
                              QStringLiteral(" AND NUMERO_ORIGEN = ") + vouchertest::lit(id.mid(4, 8))),
              1);
    EXPECT_EQ(e.valor(QLatin1String("SELECT ") + QLatin1String(caso.letra) + QStringLiteral("_ULTIMO_NRO AS V FROM V_TA_CPTE WHERE CODIGO = ") + tcl +
                      QStringLiteral(" AND TALONARIO = 1"))
                  .toInt(),
              id.mid(4, 8).toInt() + 1);
    EXPECT_EQ(e.demo.db.count(QStringLiteral("AUX_ERR")), 0);
  }
}

TEST(TicketsDemo, UnaLineaRuidosaYUnControladorOcupadoNoPierdenNiRepitenLineas) {
  struct Caso {
    const char* tc;
    const char* cuenta;
    const char* letra;
  };
  const Caso casos[] = {{"TK", "C9999", "B"}, {"TKFC", "C0001", "A"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.tc) + " " + caso.cuenta);
    Estacion e;
    ASSERT_TRUE(e.cargado);
    e.carga(caso.tc, caso.cuenta, {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003")});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    e.nucleo.limpiaDiario();
    // The second item meets a full print buffer twice, the third is taken with NAK once, and the
    // payment's answer comes damaged once.
    simfiscal::Fallas f;
    f.ocupado = {QStringLiteral("Item"), 2};
    f.vecesOcupado = 2;
    f.nak = {QStringLiteral("Item"), 3};
    f.respuestaDaniada = {QStringLiteral("Pago"), 1};
    e.nucleo.fallas(f);
    e.f2();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    for (const auto& a : e.dialogs->asked())
      if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << str(a.prompt) << " " << str(a.title);
    EXPECT_EQ(e.mostrada, 1);
    EXPECT_FALSE(e.f->estado.mDatosConError);
    // Every line once, in order; one payment, one close under the unit's number.
    const QStringList items = e.impreso("Item");
    ASSERT_EQ(items.size(), 3) << str(e.nucleo.impreso().join(QLatin1Char('\n')));
    EXPECT_TRUE(items.at(0).contains(QStringLiteral("YERBA"))) << str(items.at(0));
    EXPECT_TRUE(items.at(1).contains(QStringLiteral("AZUCAR"))) << str(items.at(1));
    EXPECT_TRUE(items.at(2).contains(QStringLiteral("ACEITE"))) << str(items.at(2));
    EXPECT_EQ(e.impreso("Pago").size(), 1);
    EXPECT_EQ(e.impreso("Cerrar"), (QStringList{QStringLiteral("Cerrar 42")}));
    EXPECT_EQ(e.tramas("Item"), 3 + 2 + 1);  // the busy sends and the frame taken with NAK
    EXPECT_GE(e.frente.rechazos(), 1);      // the damaged answer went back with NAK
    const QString id = e.f->estado.mIdCpteGrabado;
    EXPECT_EQ(str(id), std::string("000100000042") + caso.letra);
    const QString cpte = QStringLiteral(" WHERE TC = ") + vouchertest::lit(QLatin1String(caso.tc)) +
                         QStringLiteral(" AND IDCOMPROBANTE = ") + vouchertest::lit(id);
    EXPECT_EQ(e.demo.db.count(QStringLiteral("V_MV_CPTEINSUMOS") + cpte), 3);
    EXPECT_FALSE(rt::toBool(e.demo.db.firstValue(QStringLiteral("SELECT ANULADA FROM V_MV_CPTE") + cpte, QStringLiteral("ANULADA"))));
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE") + cpte)), rt::Money::fromDouble(e.nucleo.totalUltimo()));
    EXPECT_EQ(e.demo.db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE SYSTEMUSER LIKE 'ajuste%'")), 0);
  }
}

TEST(TicketsDemo, UnControladorQueCallaDesdeElSegundoItemDejaElTicketAnulado) {
  Estacion e;
  ASSERT_TRUE(e.cargado);
  e.carga("TK", "C9999", {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003")});
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  e.nucleo.limpiaDiario();
  e.nucleo.fallas({.silencioDesde = {QStringLiteral("Item"), 2}});
  // The error with OK only (the document is open), the recovery, the save's notice.
  e.dialogs->expectMsgBox().promptContains(QStringLiteral("El controlador fiscal no responde (ítem, 3 intentos")).style(ui::vbOKOnly | ui::vbCritical);
  e.dialogs->expectMsgBox().promptContains(QStringLiteral("Apague el controlador fiscal"));
  e.dialogs->expectMsgBox()
      .prompt(QStringLiteral("Encienda el controlador Fiscal e intente grabar el comprobante nuevamente... "))
      .title(QStringLiteral("Aviso al operador"));
  e.dialogs->expectMsgBox().promptContains(QStringLiteral("El comprobante ha sido cancelado")).title(QStringLiteral("AVISO AL OPERADOR"));
  e.f2();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_GE(e.dialogs->esperas.size(), 1);
  // While it waited, the window said what for.
  EXPECT_EQ(str(e.dialogs->esperas.at(0)), "Esperando respuesta del controlador fiscal|ítem: intento 3 de 3");
  EXPECT_TRUE(e.f->estado.mDatosConError);
  const QString id = e.f->estado.mIdCpteGrabado;
  const QString cpte = QStringLiteral(" WHERE TC = 'TK' AND IDCOMPROBANTE = ") + vouchertest::lit(id);
  EXPECT_TRUE(rt::toBool(e.demo.db.firstValue(QStringLiteral("SELECT ANULADA FROM V_MV_CPTE") + cpte, QStringLiteral("ANULADA"))));
  EXPECT_EQ(e.demo.db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE SYSTEMUSER = 'Error Fiscal' AND IdComprobante = ") + vouchertest::lit(id)), 1);
  EXPECT_EQ(e.impreso("Item").size(), 1);
  // The item's three tries; the cancels and the date query of the recovery once each.
  EXPECT_EQ(e.tramas("Item"), 4);
  EXPECT_EQ(e.tramas("Fecha"), 1);
  EXPECT_EQ(e.dialogs->remaining(), 0);
  for (const auto& a : e.dialogs->asked())
    if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << str(a.prompt) << " " << str(a.title);
}
}  // namespace demotickets_test
