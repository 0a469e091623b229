// Electronic invoices typed on the loaded form over a fresh demo database and saved with
// "GRABAR", the tax authority answered by the simulator: the CAE stored with the voucher, a
// refusal that leaves nothing, a numbering disagreement renumbered, and a CAE granted to a save
// that then failed taken again by the next save.
#include "support/Texto.h"
#include "voucher/DemoFormFixture.h"
#include "voucher/TotalesOperador.h"

#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "einvoice/AccesoWS.h"
#include "einvoice/AutorizaCpteElectronico.h"
#include "einvoice/DiarioCAE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/frmDatosExportacion.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "platform/ws/WSAA.h"
#include "support/TestEnvironment.h"
#include "support/ws_sim/SimuladorWS.h"
#include "voucher/actions/Acciones.h"
#include "voucher/loadfrom/FrmConsComprobantes.h"
#include "voucher/printing/Impresion.h"
#include "platform/helper/ClsReportes.h"
#include "platform/report/RenderizadorQt.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTreeWidget>

#include <functional>

#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace facturaelectronicademo_test {
namespace {

namespace col = common::ColArticulo;
using testsupport::wssim::SimuladorWS;

// A statement the program's dialect has no words for, on a connection of its own.
bool crudo(const QString& ruta, const char* sql) {
  sqlite3* h = nullptr;
  bool ok = sqlite3_open(QFile::encodeName(ruta).constData(), &h) == SQLITE_OK &&
            sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(h);
  return ok;
}

struct DemoFE : vouchertest::SesionDemo {
  // `antes`: what the service has authorised before the form opens.
  explicit DemoFE(const std::function<void(SimuladorWS&)>& antes = {})
      : sim(testsupport::freshFolder(QStringLiteral("ws_sim")), QStringLiteral("30000000000")) {
    if (antes) antes(sim);
    for (const auto& [clave, valor] : {std::pair{"WSAA_URL", sim.urlWsaa()}, std::pair{"WSFE_URL", sim.urlWsfe()},
                                       std::pair{"WSFEX_URL_HOMO", sim.urlWsfex()},
                                       std::pair{"RUTA_CRT", sim.certificadoEmisor()},
                                       std::pair{"RUTA_ARCHIVOPRIVADA", sim.claveEmisor()}})
      db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = ") + vouchertest::lit(valor) +
                 QStringLiteral(" WHERE Clave = ") + vouchertest::lit(QLatin1String(clave)));
    QDir().mkpath(rt::programFolder());
    for (const QString& f : QDir(rt::programFolder()).entryList({QStringLiteral("*.xml"), QStringLiteral("cae_otorgados.txt")}))
      QFile::remove(rt::programFile(f));
    QFile::remove(rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
    QFile::copy(sim.certificadoCA(), rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
    einvoice::LiberaDisplayFE();
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    cargado = data::CargaParametros().completa() && vouchertest::abreParaEntrada(f);
    f.estado.pLlamadaInterna = false;
    arranque = sim.diario();  // the start-up's numbering check
    sim.limpiaDiario();
  }
  ~DemoFE() {
    einvoice::LiberaDisplayFE();
    einvoice::fijaFabricasWS({});
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }

  // An "eFC" to the final consumer (or the customer given): one article.
  void teclea(const char* cuenta = "C9999", const char* tc = "EFC") {
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    const int i = f.tipos().ObtieneIndexTC(QLatin1String(tc));
    ASSERT_GE(i, 0);
    f.CmbTC->setCurrentIndex(i);
    caja("Fecha").setText(QStringLiteral("02/04/2024"));
    caja("CUENTA").setText(QLatin1String(cuenta));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    ui::FlexGrid& g = f.MSFlexGrid2;
    if (g.Rows() <= 1) g.setRows(2);
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
  }
  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }
  // Typed, the totals window accepted as a cash sale, saved.
  void graba() {
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
    f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  }
  QString valor(const QString& sql) { return rt::toText(db.firstValue(sql, QStringLiteral("V"))); }

  SimuladorWS sim;
  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  bool contado = true;
  QList<SimuladorWS::Pedido> arranque;
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(FacturaElectronicaDemo, UnaFacturaBObtieneSuCAEYQuedaGrabadaConEl) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  d.teclea();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString id = d.clave();
  EXPECT_EQ(str(id), "000300000001B");
  d.graba();
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  const QString donde = QStringLiteral(" WHERE IdComprobante = ") + vouchertest::lit(id);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS") + donde), 1);
  const QString cae = d.valor(QStringLiteral("SELECT CAE AS V FROM V_MV_CPTE_ELECTRONICOS") + donde);
  EXPECT_EQ(cae.size(), 14);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT Punto_Vta AS V FROM V_MV_CPTE_ELECTRONICOS") + donde), QStringLiteral("3"));
  EXPECT_EQ(d.valor(QStringLiteral("SELECT Cpte_Desde AS V FROM V_MV_CPTE_ELECTRONICOS") + donde), QStringLiteral("00000001"));
  EXPECT_EQ(d.valor(QStringLiteral("SELECT CodigoBarraCAE AS V FROM V_MV_CPTE_ELECTRONICOS") + donde).size(), 40);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT CodCpteAfip AS V FROM V_MV_CPTE") + donde), QStringLiteral("6"));
  const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE SUCURSAL = '0003' AND NUMERO = '00000001' AND LETRA = 'B'");
  EXPECT_GE(d.db.count(QStringLiteral("MV_ASIENTOS WHERE SUCURSAL = '0003' AND NUMERO = '00000001' AND LETRA = 'B'")), 2);
  // The collection's lines (its receipt numbered in the same point of sale) carry none.
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE SUCURSAL = '0003' AND NUMERO = '00000001' AND LETRA = 'B' AND "
                                      "TC NOT IN ('CBCT', 'CJ') AND (NROCAI IS NULL OR NROCAI <> ") +
                       vouchertest::lit(cae) + QStringLiteral(")")),
            0);
  // What the service was sent: the final consumer's condition.
  EXPECT_EQ(d.sim.ultimo(6, 3), 1);
  EXPECT_TRUE(einvoice::LeeDiarioCAE().isEmpty());  // stored: the journal line went
  EXPECT_FALSE(einvoice::DisplayFEAbierta());       // the window closed by itself
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}

TEST(FacturaElectronicaDemo, UnRechazoNoDejaNada) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  SimuladorWS::Guion g;
  g.tipo = SimuladorWS::Guion::Tipo::Rechazo;
  g.mensajes = {{QStringLiteral("10015"), QStringLiteral("Documento del receptor invalido")}};
  d.sim.guion(QStringLiteral("FECAESolicitar"), g);
  d.teclea();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString id = d.clave();
  d.graba();
  EXPECT_TRUE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = ") + vouchertest::lit(id)), 0);
  // Besides the demo's authorised invoice the printing demo keeps (0003-00000101 A).
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS WHERE IdComprobante <> '000300000101A'")), 0);
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE SUCURSAL = '0003'")), 0);
  ASSERT_TRUE(einvoice::DisplayFEAbierta());
  EXPECT_TRUE(einvoice::DisplayFE().texto().contains(QStringLiteral("* ERROR: Errores del servicio: 10015: Documento del receptor invalido")));
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}

TEST(FacturaElectronicaDemo, UnaNumeracionQueNoCoincideSeRenumeraYSeGraba) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  d.sim.fijaUltimo(6, 3, 5);  // numbers authorised elsewhere
  d.teclea();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  EXPECT_EQ(str(d.clave()), "000300000001B");
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  d.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("Aviso al Operador"));
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS WHERE IdComprobante = '000300000006B'")), 1);
  EXPECT_EQ(d.sim.ultimo(6, 3), 6);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT B_ULTIMO_NRO AS V FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 3")),
            QStringLiteral("7"));
}

TEST(FacturaElectronicaDemo, UnCAEOtorgadoAUnaGrabacionFallidaLoTomaLaSiguiente) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  // The CAE row cannot be written: the save fails after the grant, as a process killed then.
  ASSERT_TRUE(crudo(d.db.path(), "CREATE TRIGGER sin_lugar BEFORE INSERT ON V_MV_CPTE_ELECTRONICOS BEGIN "
                                 "SELECT RAISE(ABORT, 'disco lleno'); END"));
  d.teclea();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString id = d.clave();
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("disco lleno")).answer(ui::vbOK);
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("El comprobante fue autorizado con el CAE ")).answer(ui::vbOK);
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_TRUE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = ") + vouchertest::lit(id)), 0);
  const QList<einvoice::OtorgamientoCAE> diario = einvoice::LeeDiarioCAE();
  ASSERT_EQ(diario.size(), 1);
  EXPECT_EQ(d.sim.cuenta(QStringLiteral("FECAESolicitar")), 1);

  // The next save of the voucher: the number is the service's last one, the journal's CAE is used.
  ASSERT_TRUE(crudo(d.db.path(), "DROP TRIGGER sin_lugar"));
  d.f.estado.mDatosConError = false;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(d.sim.cuenta(QStringLiteral("FECAESolicitar")), 1);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT CAE AS V FROM V_MV_CPTE_ELECTRONICOS WHERE IdComprobante = ") + vouchertest::lit(id)),
            diario[0].cae);
  EXPECT_TRUE(einvoice::LeeDiarioCAE().isEmpty());
}

TEST(FacturaElectronicaDemo, CadaClienteDeLaDemoObtieneSuCAE) {
  struct Caso {
    const char* cuenta;
    const char* letra;
    const char* condicion;  // the buyer's condition the service was sent
  } casos[] = {{"C0001", "A", "1"}, {"C0002", "A", "1"}, {"C0004", "B", "4"},
               {"C9999", "B", "5"}, {"C0005", "A", "1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuenta);
    DemoFE d;
    ASSERT_TRUE(d.cargado);
    d.teclea(c.cuenta);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const QString id = d.clave();
    EXPECT_EQ(str(id.right(1)), c.letra);
    d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
    // The exempt sales account's own cost centres ask for confirmation: the operator accepts them.
    if (QLatin1String(c.cuenta) == QLatin1String("C0004"))
      d.dialogs.expectModal().form(QStringLiteral("FrmConfirmaCCosto")).drive([](QDialog& w) { QTest::keyClick(&w, Qt::Key_F2); });
    d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    EXPECT_EQ(d.dialogs.remaining(), 0);
    EXPECT_FALSE(d.f.estado.mDatosConError) << (einvoice::DisplayFEAbierta() ? str(einvoice::DisplayFE().texto()) : "");
    EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS WHERE IdComprobante = ") + vouchertest::lit(id)), 1);
    QString cuerpo;
    for (const SimuladorWS::Pedido& p : d.sim.diario())
      if (p.operacion == QLatin1String("FECAESolicitar")) cuerpo = QString::fromUtf8(p.cuerpo);
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("<CondicionIVAReceptorId>") + QLatin1String(c.condicion) +
                                QStringLiteral("</CondicionIVAReceptorId>")))
        << str(cuerpo);
  }
}

TEST(FacturaElectronicaDemo, UnClienteSinCodigoDeCondicionNoMandaNadaNiGraba) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  // The final consumer's condition without the authority's code (3 is none of its codes).
  d.db.execute(QStringLiteral("UPDATE TA_CONDIVA SET CodigoAFIP = NULL WHERE CODIGO = '   3'"));
  d.teclea();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString id = d.clave();
  d.graba();
  EXPECT_TRUE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.sim.cuenta(QStringLiteral("FECAESolicitar")), 0);
  EXPECT_TRUE(d.sim.diario().isEmpty());
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = ") + vouchertest::lit(id)), 0);
  ASSERT_TRUE(einvoice::DisplayFEAbierta());
  EXPECT_TRUE(einvoice::DisplayFE().texto().contains(QStringLiteral("no tiene código de la AFIP")));
  EXPECT_TRUE(d.f.UtilKit1->isEnabled());
}

TEST(FacturaElectronicaDemo, UnProcesoMuertoTrasElCAEDejaElDiarioYLaSiguienteGrabacionLoUsa) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  QProcess p;
  p.start(QStringLiteral(FACTURA_ELECTRONICA_CORTADA), {d.db.path(), rt::programFolder()});
  ASSERT_TRUE(p.waitForStarted(10000));
  ASSERT_TRUE(p.waitForFinished(120000));
  const QString salida = QString::fromUtf8(p.readAllStandardOutput());
  ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << str(salida) << str(QString::fromUtf8(p.readAllStandardError()));
  const QStringList lineas = salida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lineas.size(), 2) << str(salida);
  const QString id = lineas[0].mid(6).trimmed();
  const QString cae = lineas[1].mid(9).trimmed();
  EXPECT_EQ(str(id), "000300000001B");
  // Nothing of the voucher on disk; the journal holds the CAE the service counts as used.
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = ") + vouchertest::lit(id)), 0);
  const QList<einvoice::OtorgamientoCAE> diario = einvoice::LeeDiarioCAE();
  ASSERT_EQ(diario.size(), 1);
  EXPECT_EQ(diario[0].cae, cae);
  EXPECT_EQ(d.sim.ultimo(6, 3), 1);

  // The same voucher typed again here: the journal's CAE, nothing asked of the service.
  d.teclea();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  EXPECT_EQ(d.clave(), id);
  d.graba();
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.sim.cuenta(QStringLiteral("FECAESolicitar")), 1);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT CAE AS V FROM V_MV_CPTE_ELECTRONICOS WHERE IdComprobante = ") + vouchertest::lit(id)),
            cae);
  EXPECT_TRUE(einvoice::LeeDiarioCAE().isEmpty());
}

TEST(FacturaElectronicaDemo, UnaFacturaDeExportacionPideSusDatosYGrabaSuFilaDeExportacion) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  d.teclea("C0115", "EEFC");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  d.dialogs.expectModal().form(QStringLiteral("frmDatosExportacion")).drive([](QDialog& q) {
    auto& x = static_cast<einvoice::frmDatosExportacion&>(q);
    x.cmbTipoExportacion->setCurrentIndex(0);
    for (int i = 0; i < x.cmbPaises->count(); ++i)
      if (einvoice::CodigoItem(x.cmbPaises->itemText(i)) == QLatin1String("203")) x.cmbPaises->setCurrentIndex(i);
    x.cmbIncoterms->setCurrentIndex(x.cmbIncoterms->findText(QStringLiteral("FOB")));
    x.txtCuitPaisDestino->setText(QStringLiteral("55000002207"));
    x.txtIdImpositivo->setText(QStringLiteral("12.345.678/0001-90"));
    x.cmdGuardar->click();
  });
  const QString id = d.clave();
  EXPECT_EQ(str(id), "000400000001E");
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError) << str(einvoice::DisplayFEAbierta() ? einvoice::DisplayFE().texto() : QString());
  const QString donde = QStringLiteral(" WHERE IdComprobante = ") + vouchertest::lit(id);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS") + donde), 1);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT Pais_Destino AS V FROM V_MV_CPTE_ELECTRONICOS_EXPORTACION") + donde),
            QStringLiteral("203"));
  EXPECT_EQ(d.valor(QStringLiteral("SELECT Intercom AS V FROM V_MV_CPTE_ELECTRONICOS_EXPORTACION") + donde),
            QStringLiteral("FOB"));
  EXPECT_EQ(d.valor(QStringLiteral("SELECT CodCpteAfip AS V FROM V_MV_CPTE") + donde), QStringLiteral("19"));
  EXPECT_EQ(d.sim.ultimoExportacion(19, 4), 1);
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}

TEST(FacturaElectronicaDemo, SinLosDatosDeExportacionNoSeGrabaNiSePide) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  d.teclea("C0115", "EEFC");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString id = d.clave();
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  d.dialogs.expectModal().form(QStringLiteral("frmDatosExportacion")).drive([](QDialog& q) {
    static_cast<einvoice::frmDatosExportacion&>(q).cmdCancelar->click();
  });
  d.dialogs.expectMsgBox().prompt(QStringLiteral("Debe completar los datos de exportación para continuar.")).title(QStringLiteral("Aviso"));
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  d.dialogs.allowUnasked();
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = ") + vouchertest::lit(id)), 0);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS_EXPORTACION")), 0);
  EXPECT_TRUE(d.sim.diario().isEmpty());
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}

TEST(FacturaElectronicaDemo, AlAbrirLaNumeracionSigueAlServicioYUnNumeroViejoSeCorrigeAlGrabar) {
  DemoFE d([](SimuladorWS& s) { s.fijaUltimo(6, 3, 41); });
  ASSERT_TRUE(d.cargado);
  int preguntas = 0;
  for (const SimuladorWS::Pedido& p : d.arranque) preguntas += p.operacion == QLatin1String("FECompUltimoAutorizado");
  EXPECT_EQ(preguntas, 12);  // once per load: FC, NC, ND by A, B, M, C of point of sale 3
  const QString libro = QStringLiteral("SELECT B_ULTIMO_NRO AS V FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 3");
  EXPECT_EQ(d.valor(libro), QStringLiteral("42"));
  EXPECT_FALSE(einvoice::DisplayFEAbierta());

  // Another workstation left the book behind: the voucher takes 40, the service refuses it, the
  // numbering is checked again and the voucher is saved as 42.
  d.db.execute(QStringLiteral("UPDATE V_TA_CPTE SET B_ULTIMO_NRO = 40 WHERE CODIGO = 'FC' AND TALONARIO = 3"));
  d.teclea();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  EXPECT_EQ(str(d.clave()), "000300000040B");
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  d.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("Aviso al Operador"));
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS WHERE IdComprobante = '000300000042B' AND CAE IS NOT NULL")), 1);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC LIKE 'FC%' AND IDCOMPROBANTE = '000300000040B'")), 0);
  EXPECT_EQ(d.sim.cuenta(QStringLiteral("FECompUltimoAutorizado")), 2 + 12);  // two saves, one check
  EXPECT_EQ(d.valor(libro), QStringLiteral("43"));
}

TEST(FacturaElectronicaDemo, UnNumeroYaAutorizadoNoLlegaAlServicioYSeGrabaConElSiguiente) {
  DemoFE d([](SimuladorWS& s) { s.fijaUltimo(6, 3, 1); });
  ASSERT_TRUE(d.cargado);
  // The voucher authorised as 1 is not in the voucher table (its save went elsewhere), and the
  // book proposes 1 again.
  d.db.execute(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE) VALUES ('FC', '000300000001B', "
                              "'76000000000001')"));
  d.db.execute(QStringLiteral("UPDATE V_TA_CPTE SET B_ULTIMO_NRO = 1 WHERE CODIGO = 'FC' AND TALONARIO = 3"));
  d.teclea();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_EQ(str(d.clave()), "000300000001B");
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  d.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("Aviso al Operador"));
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.sim.cuenta(QStringLiteral("FECAESolicitar")), 1);  // the taken number never went out
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC LIKE 'FC%' AND IDCOMPROBANTE = '000300000002B'")), 1);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC LIKE 'FC%' AND IDCOMPROBANTE = '000300000001B'")), 0);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT B_ULTIMO_NRO AS V FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 3")),
            QStringLiteral("3"));
}

namespace {

// One run of the save in a process of its own (see corte/FacturaElectronicaCortada.cpp).
struct Corrida {
  QString salida, errores;
  QProcess::ExitStatus estado = QProcess::NormalExit;
  int codigo = 0;
  QString linea(const char* inicio) const {
    for (const QString& l : salida.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      if (l.startsWith(QLatin1String(inicio))) return l.mid(int(qstrlen(inicio))).trimmed();
    return QString();
  }
};

// How the process is stopped: `corta` runs once the sale is about to be saved and may kill it.
Corrida corre(const QString& base, const QString& modo, int cantidad, const std::function<void(QProcess&)>& corta = {},
              const QString& tipo = QStringLiteral("EFC")) {
  QProcess p;
  p.start(QStringLiteral(FACTURA_ELECTRONICA_CORTADA), {base, rt::programFolder(), modo, QString::number(cantidad), tipo});
  Corrida c;
  if (!p.waitForStarted(10000)) return c;
  if (corta) {
    while (!p.canReadLine() && p.state() == QProcess::Running) p.waitForReadyRead(1000);
    c.salida += QString::fromUtf8(p.readLine());
    if (p.state() == QProcess::Running) corta(p);
  }
  p.waitForFinished(180000);
  c.salida += QString::fromUtf8(p.readAllStandardOutput());
  c.errores = QString::fromUtf8(p.readAllStandardError());
  c.estado = p.exitStatus();
  c.codigo = p.exitCode();
  return c;
}

}  // namespace

// The save killed at the moments of the electronic road that matter, each time followed by the
// program started again (its start-up numbering check included) saving the same sale: before
// the request reached the service, with the CAE granted and its answer never read, right after
// the grant was journaled, and at a random moment. Over the whole run every CAE the service
// granted ends on exactly one stored voucher (or in the list of pending grants), no sale gets two,
// no number is granted twice and no stored voucher lacks its CAE. VENTAS_CORTES_FE sets the
// number of kills (a handful by default).
namespace {

// A service as the kill test drives it: the voucher type, the service's CAE request, the point
// of sale.
struct ServicioCorte {
  const char* tipo;
  const char* pedido;
  const char* puntoVenta;
};

void cortaYReinicia(const ServicioCorte& s) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  const QString tipo = QLatin1String(s.tipo), pedido = QLatin1String(s.pedido);
  const int vueltas = qEnvironmentVariableIsSet("VENTAS_CORTES_FE") ? qEnvironmentVariableIntValue("VENTAS_CORTES_FE") : 4;
  QMap<QString, int> porModo;
  int muertes = 0, trasElOtorgamiento = 0;
  const QString facturas = QStringLiteral("V_MV_CPTE WHERE TC LIKE 'FC%' AND IDCOMPROBANTE LIKE '") +
                           QLatin1String(s.puntoVenta) + QStringLiteral("%'");
  const long antes = d.db.count(facturas);  // the printing demo's own
  for (int i = 0; i < vueltas; ++i) {
    const int cantidad = 1 + i % 10;  // within what a final consumer may buy without authorisation
    const long facturasAntes = d.db.count(facturas);
    const int modo = i % 4;
    const int pedidos = d.sim.cuenta(pedido);
    const int otorgados = d.sim.otorgados().size();
    Corrida c;
    if (modo == 0) {
      c = corre(d.db.path(), QStringLiteral("tras"), cantidad, {}, tipo);
    } else if (modo == 1 || modo == 2) {
      // The service grants and never answers, or never even reads it.
      SimuladorWS::Guion g;
      g.tipo = modo == 1 ? SimuladorWS::Guion::Tipo::OtorgaYCalla : SimuladorWS::Guion::Tipo::Silencio;
      d.sim.guion(pedido, g);
      c = corre(
          d.db.path(), QStringLiteral("espera"), cantidad,
          [&](QProcess& p) {
            if (d.sim.esperaPedidos(pedido, pedidos + 1, 120000)) p.kill();
          },
          tipo);
      // A script left unused (the process died before asking) must not answer the next run.
      d.sim.quitaGuiones();
    } else {
      const int ms = QRandomGenerator::global()->bounded(1500);
      c = corre(
          d.db.path(), QStringLiteral("espera"), cantidad,
          [&](QProcess& p) {
            if (!p.waitForFinished(ms)) p.kill();
          },
          tipo);
    }
    SCOPED_TRACE(str(QStringLiteral("vuelta %1 modo %2: ").arg(i).arg(modo) + c.salida + c.errores));
    ASSERT_FALSE(c.linea("listo ").isEmpty());
    ASSERT_EQ(c.estado, QProcess::CrashExit);
    ++muertes;
    ++porModo[QString::number(modo)];
    if (d.sim.otorgados().size() > otorgados) ++trasElOtorgamiento;
    // The program started again saves the same sale, unless the random kill came after the
    // commit (the voucher is there); either way the sale ends with one voucher and one CAE.
    if (d.db.count(facturas) == facturasAntes) {
      const Corrida r = corre(d.db.path(), QStringLiteral("graba"), cantidad, {}, tipo);
      ASSERT_EQ(r.estado, QProcess::NormalExit) << str(r.salida + r.errores);
      ASSERT_EQ(r.codigo, 0) << str(r.salida + r.errores);
    }
    ASSERT_EQ(d.sim.otorgados().size(), otorgados + 1);
    ASSERT_EQ(d.db.count(facturas), facturasAntes + 1);
  }
  std::printf("%s cortes: %d (tras el otorgamiento: %d) por modo:", s.tipo, muertes, trasElOtorgamiento);
  for (auto it = porModo.cbegin(); it != porModo.cend(); ++it) std::printf(" %s=%d", qPrintable(it.key()), it.value());
  std::printf("\n");

  // Every grant on exactly one stored voucher or pending; each number once; each sale once.
  const QList<SimuladorWS::Otorgado> otorgados = d.sim.otorgados();
  QSet<int> numeros;
  int pendientes = 0;
  for (const SimuladorWS::Otorgado& o : otorgados) {
    SCOPED_TRACE(str(o.cae));
    EXPECT_FALSE(numeros.contains(o.numero)) << o.numero;
    numeros << o.numero;
    const int guardados = d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS WHERE CAE = ") + vouchertest::lit(o.cae));
    const int enLista = d.db.count(QStringLiteral("FE_CAE_PENDIENTES WHERE CAE = ") + vouchertest::lit(o.cae));
    EXPECT_EQ(guardados + enLista, 1);
    pendientes += enLista;
  }
  EXPECT_EQ(otorgados.size(), vueltas);  // every sale saved once in the end
  EXPECT_EQ(pendientes, 0);
  // No stored electronic voucher without its CAE.
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE v WHERE v.TC LIKE 'FC%' AND v.IDCOMPROBANTE LIKE '") +
                       QLatin1String(s.puntoVenta) + QStringLiteral("%' AND "
                                      "NOT EXISTS (SELECT 1 FROM V_MV_CPTE_ELECTRONICOS e WHERE e.IdComprobante = "
                                      "v.IDCOMPROBANTE AND e.CAE IS NOT NULL)")),
            0);
  EXPECT_EQ(d.db.count(facturas), antes + vueltas);
}

}  // namespace

// Both services through the one road: the electronic invoice on point of sale 3, the export
// invoice on point of sale 4.
TEST(FacturaElectronicaDemo, GrabacionesMuertasYReiniciadasNoPierdenNiRepitenCAE) {
  for (const ServicioCorte& s : {ServicioCorte{"EFC", "FECAESolicitar", "0003"}, ServicioCorte{"EEFC", "FEXAuthorize", "0004"}}) {
    SCOPED_TRACE(s.tipo);
    cortaYReinicia(s);
  }
}

// The service's answers that stop a save, each on the real form: the progress window names the
// service's code and text (or what to check), nothing of the voucher is stored, and once the
// service is back the same voucher saves with its CAE. A token the service no longer takes is
// renewed inside the same save.
TEST(FacturaElectronicaDemo, LasRespuestasDelServicioLleganAlOperadorYLaSiguienteGrabacionFunciona) {
  using G = SimuladorWS::Guion;
  const QString ticket = QStringLiteral("30000000000_HOMO.xml");
  struct Caso {
    const char* nombre;
    std::function<void(DemoFE&)> prepara;
    const char* mensaje;  // in the window's "* ERROR: " line; empty: the save goes through
    std::function<void(DemoFE&)> repone;
  } casos[] = {
      {"rechazo bajo Errors/Err",
       [](DemoFE& d) {
         d.sim.guion(QStringLiteral("FECAESolicitar"),
                     G{G::Tipo::Rechazo, {{QStringLiteral("10016"), QStringLiteral("El numero o fecha del comprobante no se "
                                                                                 "corresponde con el proximo a autorizar.")}}});
       },
       "* ERROR: Errores del servicio: 10016: El numero o fecha del comprobante no se corresponde", {}},
      {"Err 600", [](DemoFE& d) { d.sim.guion(QStringLiteral("FECAESolicitar"), G{G::Tipo::TicketVencido, {}}); }, "", {}},
      {"ya autenticado sin ticket a mano",
       [ticket](DemoFE& d) {
         QFile::remove(rt::programFile(ticket));
         d.db.execute(QStringLiteral("DELETE FROM FE_TICKETS_ACCESO"));
       },
       "* ERROR: El servicio de autenticación de la AFIP (WSAA) ya entregó un ticket de acceso vigente para el CUIT",
       [](DemoFE& d) { d.sim.venceTickets(); }},  // the other ticket expired
      {"servicio que no responde",
       [](DemoFE& d) {
         einvoice::FabricasWS f;
         f.wsfe = [] {
           auto fe = std::make_shared<ws::WSFEv1>();
           fe->transferTimeoutMs = 1500;
           return fe;
         };
         einvoice::fijaFabricasWS(f);
         d.sim.guion(QStringLiteral("FECAESolicitar"), G{G::Tipo::Silencio, {}});
       },
       "* ERROR: El servicio de facturación electrónica de la AFIP (WSFEv1) en 127.0.0.1 no respondió en 1 segundos. "
       "Verifique la conexión a Internet", {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    DemoFE d;
    ASSERT_TRUE(d.cargado);
    ASSERT_TRUE(QFile::exists(rt::programFile(ticket)));  // the start-up check logged in
    k.prepara(d);
    d.teclea();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const QString id = d.clave();
    d.graba();
    const QString donde = QStringLiteral(" WHERE IdComprobante = ") + vouchertest::lit(id);
    if (!*k.mensaje) {
      EXPECT_FALSE(d.f.estado.mDatosConError) << str(einvoice::DisplayFEAbierta() ? einvoice::DisplayFE().texto() : QString());
      EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS") + donde), 1);
      EXPECT_EQ(d.sim.cuenta(QStringLiteral("loginCms")), 1);  // once more, inside the save
      continue;
    }
    EXPECT_TRUE(d.f.estado.mDatosConError);
    ASSERT_TRUE(einvoice::DisplayFEAbierta());
    EXPECT_TRUE(einvoice::DisplayFE().texto().contains(QString::fromUtf8(k.mensaje))) << str(einvoice::DisplayFE().texto());
    EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = ") + vouchertest::lit(id)), 0);
    EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE SUCURSAL = '0003'")), 0);
    EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
    EXPECT_TRUE(d.sim.otorgados().isEmpty());

    // The service back: the same voucher saved again.
    if (k.repone) k.repone(d);
    einvoice::fijaFabricasWS({});
    d.f.estado.mDatosConError = false;
    d.graba();
    EXPECT_EQ(d.dialogs.remaining(), 0);
    EXPECT_FALSE(d.f.estado.mDatosConError) << str(einvoice::DisplayFEAbierta() ? einvoice::DisplayFE().texto() : QString());
    ASSERT_EQ(d.sim.otorgados().size(), 1);
    EXPECT_EQ(d.valor(QStringLiteral("SELECT CAE AS V FROM V_MV_CPTE_ELECTRONICOS") + donde), d.sim.otorgados()[0].cae);
    EXPECT_TRUE(einvoice::LeeDiarioCAE().isEmpty());
  }
}

// The login service's answers and a station's clock never keep the save from its CAE while the
// service would give it, on the real form: an Err 600 about something else than the ticket (the
// login service still holds it, so a new login is refused) goes on with the ticket kept aside,
// and when the service keeps refusing, the operator reads the 600's own code and text and the
// next save, the service back, is authorised with no new login; a station whose clock runs ten
// minutes ahead (its ticket file expired by its own clock, still live at the service, no shared
// copy) is authorised and told once about its clock.
TEST(FacturaElectronicaDemo, UnTicketVigenteEnElServicioYUnRelojAdelantadoNoDetienenLaFacturacion) {
  using G = SimuladorWS::Guion;
  const auto err600 = [](DemoFE& d, int veces) {
    for (int i = 0; i < veces; ++i) d.sim.guion(QStringLiteral("FECAESolicitar"), G{G::Tipo::TicketVivo, {}});
  };
  struct Caso {
    const char* nombre;
    std::function<void(SimuladorWS&)> antes;  // before the form opens (and its start-up login)
    std::function<void(DemoFE&)> prepara;  // before the first save
    const char* error;  // the first save's "* ERROR: " line; empty: authorised
    const char* aviso;  // told in a box once the voucher is saved; empty: no box
  } casos[] = {
      {"Err 600 con el ticket vigente, una vez", {}, [&](DemoFE& d) { err600(d, 1); }, "", ""},
      {"Err 600 con el ticket vigente hasta que el servicio vuelve", {}, [&](DemoFE& d) { err600(d, 2); },
       "* ERROR: Errores del servicio: 600: ValidacionDeToken: No apareció CUIT en lista de relaciones", ""},
      {"reloj de la estación diez minutos adelantado", [](SimuladorWS& sim) { sim.fijaDuracionTicket(5 * 60); },
       [](DemoFE& d) {
         const QDateTime adelantado = QDateTime::currentDateTime().addSecs(10 * 60);
         const qint64 desde = QDateTime::currentMSecsSinceEpoch();
         ws::WSAA::fijaReloj([adelantado, desde] { return adelantado.addMSecs(QDateTime::currentMSecsSinceEpoch() - desde); });
         d.db.execute(QStringLiteral("DELETE FROM FE_TICKETS_ACCESO"));
       },
       "", "10 minutos adelantado respecto del de la AFIP"},
  };
  const QString ticket = rt::programFile(QStringLiteral("30000000000_HOMO.xml"));
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    DemoFE d(k.antes);
    ASSERT_TRUE(d.cargado);
    ASSERT_TRUE(QFile::exists(ticket));
    const QString enArchivo = ws::LeeTicketAcceso(ticket);
    k.prepara(d);
    d.teclea();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const QString id = d.clave();
    const QString donde = QStringLiteral(" WHERE IdComprobante = ") + vouchertest::lit(id);
    const auto graba = [&](const char* aviso) {
      d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
      if (*aviso) d.dialogs.expectMsgBox().promptContains(QString::fromUtf8(aviso)).title(QStringLiteral("Aviso al operador"));
      d.f.estado.mDatosConError = false;
      d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
      EXPECT_EQ(d.dialogs.remaining(), 0);
    };
    graba(*k.error ? "" : k.aviso);
    // One login asked, refused as "already authenticated": the ticket kept is the one used.
    EXPECT_EQ(d.sim.cuenta(QStringLiteral("loginCms")), 1);
    EXPECT_EQ(str(ws::LeeTicketAcceso(ticket)), str(enArchivo));
    if (*k.error) {
      EXPECT_TRUE(d.f.estado.mDatosConError);
      ASSERT_TRUE(einvoice::DisplayFEAbierta());
      EXPECT_TRUE(einvoice::DisplayFE().texto().contains(QString::fromUtf8(k.error))) << str(einvoice::DisplayFE().texto());
      EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS") + donde), 0);
      EXPECT_EQ(d.db.count(QStringLiteral("FE_TICKETS_ACCESO")), 1);  // the shared copy kept too
      graba(k.aviso);  // the service back
      EXPECT_EQ(d.sim.cuenta(QStringLiteral("loginCms")), 1);
    }
    EXPECT_FALSE(d.f.estado.mDatosConError) << str(einvoice::DisplayFEAbierta() ? einvoice::DisplayFE().texto() : QString());
    ASSERT_EQ(d.sim.otorgados().size(), 1);
    EXPECT_EQ(d.valor(QStringLiteral("SELECT CAE AS V FROM V_MV_CPTE_ELECTRONICOS") + donde), d.sim.otorgados()[0].cae);
    // The next sale: no box again, no other login.
    d.teclea();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    graba("");
    EXPECT_FALSE(d.f.estado.mDatosConError) << str(einvoice::DisplayFEAbierta() ? einvoice::DisplayFE().texto() : QString());
    EXPECT_EQ(d.sim.otorgados().size(), 2);
    EXPECT_EQ(d.sim.cuenta(QStringLiteral("loginCms")), 1);
    ws::WSAA::fijaReloj({});
  }
}

// A login answer whose expiry is missing or not a date: the ticket lives the service's usual twelve
// hours from its generation, every sale is authorised with it (from the file, then from the
// shared copy), no other login is asked, and the operator is told once, after the first save.
TEST(FacturaElectronicaDemo, UnTicketSinVencimientoLegibleNoDetieneLaFacturacion) {
  using G = SimuladorWS::Guion;
  const struct Caso {
    const char* nombre;
    G guion;
    const char* dicho;
  } casos[] = {
      {"sin expirationTime", G{G::Tipo::SinVencimiento, {}}, "(expirationTime: no vino)"},
      {"expirationTime que no es una fecha", G{G::Tipo::VencimientoIlegible, {{QString(), QStringLiteral("2024-02-30T25:61")}}},
       "(expirationTime: \"2024-02-30T25:61\")"},
  };
  const QString ticket = rt::programFile(QStringLiteral("30000000000_HOMO.xml"));
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    DemoFE d([&](SimuladorWS& sim) { sim.guion(QStringLiteral("loginCms"), k.guion); });
    ASSERT_TRUE(d.cargado);
    ASSERT_TRUE(QFile::exists(ticket));
    // The file keeps the answer as it came.
    EXPECT_EQ(ws::LeeTicketAcceso(ticket).contains(QLatin1String("expirationTime")), k.guion.tipo != G::Tipo::SinVencimiento);
    const QString generado = d.valor(QStringLiteral("SELECT Generado AS V FROM FE_TICKETS_ACCESO"));
    const QString vence = d.valor(QStringLiteral("SELECT Vence AS V FROM FE_TICKETS_ACCESO"));
    EXPECT_EQ(QDateTime::fromString(generado, Qt::ISODateWithMs).secsTo(QDateTime::fromString(vence, Qt::ISODateWithMs)),
              12 * 3600)
        << str(generado) << " " << str(vence);
    for (int venta = 0; venta < 3; ++venta) {
      SCOPED_TRACE(venta);
      if (venta == 2) QFile::remove(ticket);  // a station without the file takes the shared copy
      d.teclea();
      ASSERT_FALSE(testing::Test::HasFatalFailure());
      d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
      if (venta == 0)
        d.dialogs.expectMsgBox()
            .promptContains(QStringLiteral("entregó el ticket de acceso sin una fecha de vencimiento que se pueda leer ") +
                            QString::fromUtf8(k.dicho))
            .promptContains(QStringLiteral("Se lo toma como vigente por 12 horas desde su generación"))
            .title(QStringLiteral("Aviso al operador"));
      d.f.estado.mDatosConError = false;
      d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
      EXPECT_EQ(d.dialogs.remaining(), 0);
      EXPECT_FALSE(d.f.estado.mDatosConError) << str(einvoice::DisplayFEAbierta() ? einvoice::DisplayFE().texto() : QString());
      EXPECT_EQ(d.sim.otorgados().size(), venta + 1);
    }
    EXPECT_EQ(d.sim.cuenta(QStringLiteral("loginCms")), 0);
    for (const SimuladorWS::Otorgado& o : d.sim.otorgados())
      EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS WHERE CAE = ") + vouchertest::lit(o.cae)), 1);
  }
}

// An approval with two long observations: the operator reads both once the voucher is saved, the
// stored voucher keeps them whole, and after a restart the voucher picker and the reprint show
// them beside the CAE.
TEST(FacturaElectronicaDemo, LasObservacionesDeUnComprobanteAutorizadoLleganAlOperadorYQuedanConEl) {
  using G = SimuladorWS::Guion;
  const QList<std::pair<QString, QString>> dichas = {
      {QStringLiteral("10217"),
       QStringLiteral("El credito fiscal discriminado en el presente comprobante solo podra ser computado a efectos del "
                      "Procedimiento permanente de transicion al Regimen General.")},
      {QStringLiteral("10016"),
       QStringLiteral("El numero o fecha del comprobante no se corresponde con el proximo a autorizar. Consultar metodo "
                      "FECompUltimoAutorizado. Si la fecha del comprobante es anterior a la del ultimo autorizado, "
                      "verifique la configuracion del punto de venta.")}};
  QStringList partes;
  for (const auto& [codigo, texto] : dichas) partes << codigo + QStringLiteral(": ") + texto;
  const QString obs = partes.join(QStringLiteral("; "));
  ASSERT_GT(obs.size(), 255);
  QString id, cae;
  {
    DemoFE d;
    ASSERT_TRUE(d.cargado);
    d.sim.guion(QStringLiteral("FECAESolicitar"), G{G::Tipo::Observaciones, dichas});
    d.teclea();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    id = d.clave();
    d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
    d.dialogs.expectMsgBox().promptContains(obs).title(QStringLiteral("Aviso al operador"));
    d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    EXPECT_EQ(d.dialogs.remaining(), 0);
    EXPECT_FALSE(d.f.estado.mDatosConError);
    const QString donde = QStringLiteral(" WHERE IdComprobante = ") + vouchertest::lit(id);
    ASSERT_EQ(d.sim.otorgados().size(), 1);
    cae = d.sim.otorgados()[0].cae;
    EXPECT_EQ(d.valor(QStringLiteral("SELECT CAE AS V FROM V_MV_CPTE_ELECTRONICOS") + donde), cae);
    EXPECT_EQ(str(d.valor(QStringLiteral("SELECT Motivo AS V FROM V_MV_CPTE_ELECTRONICOS") + donde)), str(obs));

    // The program started again over the same file: a form of its own, nothing kept in memory.
    einvoice::LiberaDisplayFE();
    voucher::FrmMvVentas otro;
    ASSERT_TRUE(vouchertest::abreParaEntrada(otro));
    otro.estado.pLlamadaInterna = false;

    voucher::FrmConsComprobantes picker(&otro);
    picker.TC = QStringLiteral("FC");
    picker.ConsultaCptes();
    QTreeWidgetItem* fila = nullptr;
    for (int i = 0; i < picker.ListView1->topLevelItemCount(); ++i)
      if (picker.ListView1->topLevelItem(i)->text(1) == id) fila = picker.ListView1->topLevelItem(i);
    ASSERT_TRUE(fila);
    EXPECT_TRUE(picker.LblAutorizacion->text().isEmpty());
    picker.ListView1->setCurrentItem(fila);
    EXPECT_EQ(str(picker.LblAutorizacion->text()),
              str(QStringLiteral("CAE ") + cae + QStringLiteral(", vence el ") +
                  QDate::fromString(d.sim.otorgados()[0].vencimiento, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("dd/MM/yyyy")) +
                  QStringLiteral(". Observaciones de la AFIP: ") + obs));
    // Every word fits in the label as the picker shows it.
    picker.show();
    const QFontMetrics m(picker.LblAutorizacion->font());
    EXPECT_LE(m.boundingRect(picker.LblAutorizacion->rect(), Qt::TextWordWrap, picker.LblAutorizacion->text()).height(),
              picker.LblAutorizacion->height());
    picker.hide();

    // The reprint on screen, through the form's print flow; its preview painted into a PDF.
    const QDir propios(QStringLiteral(VENTAS_SOURCE_DIR "/reports"));
    for (const QString& n : propios.entryList(QDir::Files)) QFile::copy(propios.filePath(n), QDir(rt::programFolder()).filePath(n));
    helper::reportes().CarpetaReportes = rt::programFolder();
    report::RenderizadorQt renderizador;
    helper::RenderizadorReportes* anterior = helper::instalaRenderizadorReportes(&renderizador);
    const QString pdf = QDir(testsupport::freshFolder(QStringLiteral("reimpresion_obs"))).filePath(QStringLiteral("r.pdf"));
    d.dialogs.expectModal().form(QStringLiteral("VistaPreviaReporte")).title(QStringLiteral("eFC-B")).drive([&](QDialog& vista) {
      auto* paginas = vista.findChild<QPrintPreviewWidget*>();
      ASSERT_TRUE(paginas);
      QPrinter impresora(QPrinter::HighResolution);
      impresora.setOutputFormat(QPrinter::PdfFormat);
      impresora.setOutputFileName(pdf);
      Q_EMIT paginas->paintRequested(&impresora);
      vista.reject();
    });
    d.dialogs.expectModal().form(QStringLiteral("VistaPreviaReporte")).title(QStringLiteral("eFC-B-DUPLICADO")).drive([](QDialog& v) {
      v.reject();
    });
    ASSERT_TRUE(otro.acciones().GeneraAuxiliarComprobantes(QStringLiteral("FC"), id.mid(0, 4), id.mid(4, 8), id.mid(12, 1), 3));
    QStringList orden{QString()}, formulas;
    QString seleccion;
    int16_t destino = 0;
    bool contable = false;
    otro.impresion().ImprimirComprobante(QStringLiteral("FC"), id, QStringLiteral("0"), QString(), orden, seleccion, formulas,
                                         destino, false, QString(), QString(), contable, false);
    helper::instalaRenderizadorReportes(anterior);
    EXPECT_EQ(d.dialogs.remaining(), 0);
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    texto.waitForFinished(-1);
    const QString impreso = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    EXPECT_TRUE(impreso.contains(cae)) << str(impreso);
    EXPECT_TRUE(impreso.contains(QStringLiteral("Observaciones de la AFIP: ") + obs)) << str(impreso);
  }
}

// A grant left without its voucher, and another sale saved first after the restart: the operator
// is shown the grant, it stays in the list of pending grants, and the sale takes the next number.
TEST(FacturaElectronicaDemo, OtraVentaTrasUnCAESinComprobanteLoDejaEnLaListaYSigue) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  const Corrida muerta = corre(d.db.path(), QStringLiteral("tras"), 1);
  ASSERT_EQ(muerta.estado, QProcess::CrashExit) << str(muerta.salida + muerta.errores);
  const QString cae = muerta.linea("otorgado ");
  ASSERT_FALSE(cae.isEmpty());
  const Corrida otra = corre(d.db.path(), QStringLiteral("graba"), 2);
  ASSERT_EQ(otra.codigo, 0) << str(otra.salida + otra.errores);
  EXPECT_TRUE(otra.linea("grabado ").startsWith(QStringLiteral("000300000002B")));
  EXPECT_EQ(d.valor(QStringLiteral("SELECT Estado AS V FROM FE_CAE_PENDIENTES WHERE Numero = 1 AND CAE = ") +
                    vouchertest::lit(cae)),
            QStringLiteral("M"));
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC LIKE 'FC%' AND IDCOMPROBANTE = '000300000001B'")), 0);
  EXPECT_EQ(d.sim.otorgados().size(), 2);

  // The first sale typed again later: the operator says it is that sale, and it takes its own
  // number and CAE, nothing asked of the service.
  d.teclea();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  EXPECT_EQ(str(d.clave()), "000300000003B");
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("CAE ") + cae).answer(ui::vbYes);
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_TRUE(d.f.estado.mDatosConError);
  ASSERT_TRUE(einvoice::DisplayFEAbierta());
  EXPECT_TRUE(einvoice::DisplayFE().texto().contains(QStringLiteral("cambie el número del comprobante a 00000001")));
  d.caja("NUMERO").setText(QStringLiteral("00000001"));
  d.f.estado.mDatosConError = false;
  d.graba();
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError) << str(einvoice::DisplayFEAbierta() ? einvoice::DisplayFE().texto() : QString());
  EXPECT_EQ(d.valor(QStringLiteral("SELECT CAE AS V FROM V_MV_CPTE_ELECTRONICOS WHERE IdComprobante = '000300000001B'")), cae);
  EXPECT_EQ(d.sim.otorgados().size(), 2);
  EXPECT_EQ(d.db.count(QStringLiteral("FE_CAE_PENDIENTES")), 0);
}

// The README's credit note after an electronic invoice: the paper "NC" proposes its own series'
// point of sale (never the electronic one the invoice left), the box takes the one the operator
// types, and the number shown is the one it is saved under.
TEST(FacturaElectronicaDemo, TrasUnaFacturaElectronicaLaNotaDeCreditoDePapelProponeSuPuntoDeVenta) {
  DemoFE d;
  ASSERT_TRUE(d.cargado);
  d.teclea("C0001");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString fc = d.clave();
  ASSERT_EQ(str(fc.left(4)), "0003");
  d.graba();
  ASSERT_FALSE(d.f.estado.mDatosConError);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(fc)), 1);

  d.f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  vouchertest::eligeNotaDeCredito(d.f, d.dialogs);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(str(d.caja("SUCURSAL").text()), "0001");
  d.caja("Fecha").setText(QStringLiteral("02/04/2024"));
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  EXPECT_EQ(str(d.caja("SUCURSAL").text()), "0001");
  EXPECT_EQ(str(d.caja("LETRA").text()), "A");
  // The invoice's lines through the applied-voucher boxes, then saved under the number shown.
  ASSERT_EQ(vouchertest::aplicaComprobante(d.f, fc), nullptr);
  const QString nc = d.clave();
  d.graba();
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.f.estado.mIdCpteGrabado, nc);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = ") + vouchertest::lit(nc)), 1) << str(nc);
}
}  // namespace facturaelectronicademo_test
