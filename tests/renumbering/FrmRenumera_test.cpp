/*
 * Drives the renumbering window as an operator would, through its boxes and buttons, and counts
 * the rows left in the database. A shared fixture holds the session, the scripted dialogs and the
 * form, and replaces the program's exit with a counter. The cases cover a run of numbers, an empty
 * run, a single voucher, clicks that arrive while a run is working, and the formatting done when
 * focus moves between boxes. Expected dialogs must be registered before the click that shows them.
 */
#include "common/ScriptsTestSupport.h"
#include "data/DB_Dll.h"
#include "renumbering/FrmRenumera.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QMetaObject>
#include <gtest/gtest.h>

namespace frmrenumera_test {
namespace {

using testsupport::ScriptedDialogs;

// A header and one entry line under the same number. The number is padded to eight digits, so 15
// gives 00000015 and the key 000100000015A; the single arg call fills every %1 in the text.
QString voucher(int numero) {
  const QString nro = QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
  return QStringLiteral(
             "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA) VALUES ('FC', '0001%1A', '0001', '%1', 'A', "
             "'2024-03-15')\n"
             "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, [DEBE-HABER], Importe, FECHA) VALUES "
             "('FC', '0001', '%1', 'A', 1, 'C', 'D', 10, '2024-03-15')\n")
      .arg(nro);
}

// Members are built in the order they are declared and destroyed in reverse, so the session in s
// exists before the form and outlives it. Moving f above s would break that.
struct Ventana {
  explicit Ventana(const QString& filas) : s(filas) {
    data::gDB().gEsAdmin = true;
    // The exit is replaced by a counter, so a test can see whether Salir went through without
    // ending the test program.
    f.TerminaPrograma = [this] { ++terminado; };
  }
  QLineEdit& caja(const char* c) { return *f.Campo(QLatin1String(c)); }
  // Both sides share point of sale 0001 and letter A, so only the number changes. An empty hasta
  // asks for a single voucher instead of a run.
  void origen(const char* nro, const char* hasta, const char* nroDestino) {
    caja("TC").setText(QStringLiteral("FC"));
    caja("SUC").setText(QStringLiteral("0001"));
    caja("NRO").setText(QLatin1String(nro));
    caja("LETRA").setText(QStringLiteral("A"));
    caja("NROHASTA").setText(QLatin1String(hasta));
    caja("SUC_D").setText(QStringLiteral("0001"));
    caja("NRO_D").setText(QLatin1String(nroDestino));
    caja("LETRA_D").setText(QStringLiteral("A"));
  }
  long n(const QString& desde) { return s.cuenta(desde); }
  scriptstest::SesionScripts s;
  ScriptedDialogs dialogs;
  renumbering::FrmRenumera f;
  int terminado = 0;
};

TEST(FrmRenumera, UnaTandaDeNumeros) {
  Ventana v(voucher(15) + voucher(17));  // 16 is missing: the run goes on
  // The destination advances with the origin even over a gap: 15 goes to 101, 17 to 103, and 102
  // stays free because 16 does not exist.
  v.origen("15", "17", "101");
  v.dialogs.expectMsgBox().prompt(QStringLiteral("PROCESO FINALIZADO")).style(ui::vbOKOnly);
  v.f.Command1_Click();
  EXPECT_EQ(v.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000101A'")), 1);
  EXPECT_EQ(v.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000103A'")), 1);
  EXPECT_EQ(v.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000102A'")), 0);
  EXPECT_EQ(v.n(QStringLiteral("MV_ASIENTOS WHERE NUMERO IN ('00000101', '00000103')")), 2);
  // After the run the boxes show the last pair handled, without leading zeros.
  EXPECT_EQ(v.caja("NRO").text(), QStringLiteral("17"));
  EXPECT_EQ(v.caja("NRO_D").text(), QStringLiteral("103"));
  EXPECT_TRUE(v.f.Command1->isEnabled());
}

TEST(FrmRenumera, HastaPorDebajoDelNumeroNoTocaNada) {
  Ventana v(voucher(15));
  // An upper limit of 10 below 15 gives a run with no steps, which still ends with the usual
  // message.
  v.origen("15", "10", "101");
  v.dialogs.expectMsgBox().prompt(QStringLiteral("PROCESO FINALIZADO"));
  v.f.Command1_Click();
  EXPECT_EQ(v.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000015A'")), 1);
}

TEST(FrmRenumera, UnSoloComprobanteAvisaSoloEnElProgramaPropio) {
  for (bool propio : {false, true}) {
    // A new fixture on each pass brings voucher 15 back, since the previous pass moved it to 101.
    Ventana v(voucher(15));
    if (propio) data::gDB().setPrograma(QLatin1String(renumbering::kProgramaRenumera));
    v.origen("15", "", "101");
    // The closing message belongs to a single voucher only when the program name is
    // kProgramaRenumera; the label is written in both cases.
    if (propio) v.dialogs.expectMsgBox().prompt(QStringLiteral("PROCESO FINALIZADO"));
    v.f.Command1_Click();
    EXPECT_EQ(v.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000101A'")), 1);
    EXPECT_EQ(v.f.LblMensaje->text(), QStringLiteral("Se Ha generado el Comprobante Nro : 0001-00000101-A"));
  }
}

TEST(FrmRenumera, UnClicDuranteLaTandaNoHaceNada) {
  Ventana v(voucher(15) + voucher(16));
  v.origen("15", "16", "101");
  int clics = 0;
  // Queued now, delivered when the run first yields to the event loop.
  QMetaObject::invokeMethod(
      &v.f,
      [&] {
        ++clics;
        v.f.Command1_Click();
        v.f.Command2_Click();
      },
      Qt::QueuedConnection);
  // A second run started by the queued click would show this message again, so one showing means
  // Command1 was ignored.
  v.dialogs.expectMsgBox().prompt(QStringLiteral("PROCESO FINALIZADO")).times(1);
  v.f.Command1_Click();
  // Proves that the queued clicks were delivered; without it the checks below could pass with
  // nothing tried.
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(v.terminado, 0) << "Salir waits for the run's end";
  EXPECT_EQ(v.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE IN ('000100000101A', '000100000102A')")), 2);
}

TEST(FrmRenumera, LasCajasAlEntrarYSalir) {
  Ventana v{QString()};
  v.f.show();
  QApplication::setActiveWindow(&v.f);
  // Focus events reach the boxes only in an active window, so the test stops here if activation
  // fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v.f));
  v.caja("TC").setText(QStringLiteral("FC"));
  v.caja("NRO").setFocus();
  v.caja("NRO").setText(QStringLiteral("15"));
  // Leaving a box is what formats it: NRO is filled to eight digits and SUC, below, to four.
  v.caja("SUC").setFocus();
  EXPECT_EQ(v.caja("NRO").text(), QStringLiteral("00000015"));
  v.caja("SUC").setText(QStringLiteral("2"));
  v.caja("NROHASTA").setFocus();
  EXPECT_EQ(v.caja("SUC").text(), QStringLiteral("0002"));
  v.caja("NROHASTA").setText(QStringLiteral("20"));
  v.caja("TC_D").setText(QStringLiteral("NC"));
  v.caja("TC_D").setFocus();
  EXPECT_EQ(v.caja("TC_D").text(), QStringLiteral("FC")) << "entering the destination type shows the origin's";
  v.caja("LETRA").setFocus();
  // NROHASTA lost the focus when TC_D took it, and unlike NRO it keeps its text as typed.
  EXPECT_EQ(v.caja("NROHASTA").text(), QStringLiteral("20"));
  // With no run in progress the same button does reach TerminaPrograma.
  v.f.Command2_Click();
  EXPECT_EQ(v.terminado, 1);
}

}  // namespace
}  // namespace frmrenumera_test
