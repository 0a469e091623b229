// On a demo-database copy whose workstation has the simulator's controller record, through the
// loaded and shown form: a ticket saved with F2 goes to the controller after the commit (the
// opening, its line, the payment and the close in the simulator's journal); a controller switched
// off while it prints leaves the ticket annulled and "Error Fiscal" on record.
#include "support/Texto.h"
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace demoimpresionfiscal_test {
namespace {

namespace col = common::ColArticulo;
using vouchertest::lit;

// The record scripts/run-demo writes for the workstation: its key, the model, no address, COM1,
// 9600.
void registroDelSimulador() {
  QByteArray r(fiscal::kLargoRegistroImpresora, ' ');
  const std::pair<const char*, QByteArray> campos[] = {{"Estacion", rt::toCp1252(fiscal::ClaveEstacion())},
                                                       {"Modelo", "HASAR SMH/P-615F"},
                                                       {"Puerto", "COM1"},
                                                       {"Velocidad", "9600"}};
  for (const auto& [nombre, valor] : campos)
    for (const auto& c : fiscal::camposImpresoraFiscal())
      if (QLatin1String(nombre) == QLatin1String(c.nombre)) r.replace(c.offset, c.ancho, valor.left(c.ancho).leftJustified(c.ancho, ' '));
  QFile f(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(r);
}

struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    data::Session::current().DecimalesImportes = QStringLiteral("2");
    registroDelSimulador();
    // The controller proposes the ticket's number: point of sale 1, the last ticket 41.
    nucleo.puntoDeVenta(1);
    nucleo.ultimoNumero(QStringLiteral("BC"), 41);
  }
  ~Demo() {
    fiscal::liberaPRNFiscal();
    QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  }

  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  // A cash ticket to the final consumer C0090 of one unit of article 1001, the totals window accepted.
  void ticket() {
    ASSERT_TRUE(vouchertest::abreParaEntrada(f));
    f.estado.pLlamadaInterna = false;
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("TK")));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("CUENTA").setText(QStringLiteral("C0090"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("IDCOND_CPRA_VTA")));
    ui::FlexGrid& g = f.MSFlexGrid2;
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
    ASSERT_FALSE(g.TextMatrix(1, col::Total).trimmed().isEmpty());
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(true, {}, &mostrada));
  }
  // F2 in the header, as the operator saves.
  void f2() {
    ASSERT_TRUE(vouchertest::muestraActivo(f));
    caja("CUENTA").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  }
  QStringList diario() const {
    QStringList r;
    for (const simfiscal::Llamada& l : nucleo.diario())
      if (l.frente == QLatin1String("HASAR1")) r << QString::number(l.id) + QLatin1Char(' ') + l.nombre;
    return r;
  }
  QString valor(const QString& sql, const char* columna) { return rt::toText(db.firstValue(sql, QLatin1String(columna))); }

  simfiscal::Nucleo nucleo;
  fiscal::InstalaControles instala{[this] { return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)}; }};
  testsupport::ScriptedDialogs dialogs;
  int mostrada = 0;
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(ImpresionFiscalDemo, UnTicketGrabadoConF2SeImprimeEnElControlador) {
  Demo d;
  d.ticket();
  ASSERT_FALSE(HasFatalFailure());
  d.nucleo.limpiaDiario();
  d.f2();
  ASSERT_FALSE(HasFatalFailure());
  // The number the controller gave.
  const QString id = d.f.estado.mIdCpteGrabado;
  EXPECT_EQ(str(id), "000100000042B");
  EXPECT_EQ(d.mostrada, 1);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  const QStringList j = d.diario();
  EXPECT_TRUE(j.contains(QStringLiteral("8 AbrirComprobanteFiscal"))) << str(j.join(QLatin1Char('\n')));
  EXPECT_TRUE(j.contains(QStringLiteral("10 ImprimirItem")));
  EXPECT_TRUE(j.contains(QStringLiteral("14 ImprimirPago")));
  EXPECT_TRUE(j.contains(QStringLiteral("9 CerrarComprobanteFiscal")));
  EXPECT_EQ(d.nucleo.ultimo(QStringLiteral("BC")), 42);
  // The ticket stays, not annulled, with the controller's total.
  const QString cpte = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'TK' AND IDCOMPROBANTE = ") + lit(id);
  EXPECT_FALSE(rt::toBool(d.db.firstValue(cpte, QStringLiteral("ANULADA"))));
  EXPECT_DOUBLE_EQ(rt::toDouble(d.db.firstValue(cpte, QStringLiteral("Importe"))), d.nucleo.totalUltimo());
}

TEST(ImpresionFiscalDemo, UnControladorQueSeApagaDejaElTicketAnulado) {
  Demo d;
  d.ticket();
  ASSERT_FALSE(HasFatalFailure());
  d.nucleo.alAnotar([&](const simfiscal::Llamada& l) {
    if (l.frente == QLatin1String("HASAR1") && l.nombre == QLatin1String("ImprimirItem")) d.nucleo.enciende(false);
  });
  // The error with OK only (the document is open), the recovery, the save's notice.
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("IMPRIMIRCPTEFISCAL")).style(ui::vbOKOnly | ui::vbCritical);
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("Apague el controlador fiscal"));
  d.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Encienda el controlador Fiscal e intente grabar el comprobante nuevamente... "))
      .title(QStringLiteral("Aviso al operador"));
  d.dialogs.expectMsgBox()
      .prompt(QStringLiteral("El sistema ha detectado un error en la impresión del Comprobante\r\n\r\nEl comprobante ha "
                             "sido cancelado\r\n\r\n"))
      .title(QStringLiteral("AVISO AL OPERADOR"));
  d.f2();
  ASSERT_FALSE(HasFatalFailure());
  d.nucleo.alAnotar({});
  const QString id = d.f.estado.mIdCpteGrabado;
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_TRUE(d.f.estado.mDatosConError);
  const QString cpte = QStringLiteral("SELECT ANULADA FROM V_MV_CPTE WHERE TC = 'TK' AND IDCOMPROBANTE = ") + lit(id);
  EXPECT_TRUE(rt::toBool(d.db.firstValue(cpte, QStringLiteral("ANULADA"))));
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE SYSTEMUSER = 'Error Fiscal' AND IdComprobante = ") + lit(id)), 1);
}

// A ticket with a task and an article, paid in cash: both lines and the payment reach the
// controller, and the stored total ends as the controller's.
TEST(ImpresionFiscalDemo, TareaYArticuloQuedanConElTotalDelControlador) {
  Demo d;
  d.ticket();
  ASSERT_FALSE(HasFatalFailure());
  const auto celda = [&](ui::FlexGrid& g, QLineEdit& editor, int columna, const char* texto) {
    g.setRow(1);
    g.setCol(columna);
    d.f.mCmnCptes.TextPropiedades(editor, columna);
    editor.setText(QLatin1String(texto));
    return d.f.validacion().CampoValida(editor);
  };
  ASSERT_TRUE(celda(d.f.MSFlexGrid1, *d.f.TxtEdit, common::ColTarea::Codigo, "5"));
  d.nucleo.limpiaDiario();
  d.f2();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  const QString id = d.f.estado.mIdCpteGrabado;
  QStringList lineas;
  for (const simfiscal::Llamada& l : d.nucleo.diario())
    if (l.frente == QLatin1String("HASAR1") && (l.nombre == QLatin1String("ImprimirItem") || l.nombre == QLatin1String("ImprimirPago")))
      lineas << l.nombre + QLatin1Char(' ') + l.argumentos.value(0);
  EXPECT_EQ(lineas.size(), 3) << str(lineas.join(QLatin1Char('|')));
  EXPECT_TRUE(lineas.value(0).startsWith(QStringLiteral("ImprimirItem SERVICE"))) << str(lineas.join(QLatin1Char('|')));
  EXPECT_TRUE(lineas.value(2).startsWith(QStringLiteral("ImprimirPago Efectivo"))) << str(lineas.join(QLatin1Char('|')));
  const QString cpte = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'TK' AND IDCOMPROBANTE = ") + lit(id);
  EXPECT_NEAR(rt::toDouble(d.db.firstValue(cpte, QStringLiteral("Importe"))), d.nucleo.totalUltimo(), 0.005);
  // The task's hour and a half went as such: nothing to adjust.
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE SYSTEMUSER LIKE 'ajuste%'")), 0);
}
}  // namespace demoimpresionfiscal_test
