// The scale's settings window over the demo database: what it shows from the settings file and
// the settings table, what it writes for an administrator and for anyone else, and its checks
// of the family rows.
#include "voucher/scale/frmProps.h"

#include "voucher/VoucherFixture.h"

#include "common/Balanza.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsArchivoIni.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "support/Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace frmprops_test {
namespace {

using voucher::frmProps;

// The program folder, where the settings file lives, made anew for the test.
struct CarpetaPrograma {
  CarpetaPrograma() : antes(qgetenv("VENTAS_HOME")) {
    qputenv("VENTAS_HOME", testsupport::freshFolder(QStringLiteral("programa")).toUtf8());
  }
  ~CarpetaPrograma() { qputenv("VENTAS_HOME", antes); }
  QByteArray antes;
};

QString ini(const char* clave) {
  return helper::archivoIni().LeeIni(QLatin1String(common::ArchivoConfigBalanza), QLatin1String(common::kSeccionBalanza),
                                     QLatin1String(clave), QStringLiteral("(ninguno)"));
}
void grabaIni(const char* clave, const char* valor) {
  helper::archivoIni().GrabaIni(QLatin1String(common::ArchivoConfigBalanza), QLatin1String(common::kSeccionBalanza),
                                QLatin1String(clave), QLatin1String(valor));
}

struct Ventana {
  explicit Ventana(bool admin) {
    data::gDB().gEsAdmin = admin;
    if (!admin)
      dialogs.expectMsgBox()
          .prompt(QStringLiteral("Estos cambios solo puede ser realizado por un usuario Administrador"))
          .style(64)
          .title(QStringLiteral("Atencion"));
  }
  void abre() { w.Form_Load(); }
  testsupport::ScriptedDialogs dialogs;
  frmProps w;
};

TEST(frmProps, SinArchivoMuestraLosValoresDeFabrica) {
  vouchertest::SesionDemo demo;
  CarpetaPrograma carpeta;
  Ventana v(true);
  v.abre();
  EXPECT_EQ(str(v.w.windowTitle()), "Propiedades de CommPort");
  EXPECT_EQ(str(v.w.CboPuerto->currentText()), "COM1");
  EXPECT_EQ(str(v.w.CboVelocidad->currentText()), "9600");
  EXPECT_EQ(str(v.w.CboParidad->currentText()), "None");
  EXPECT_EQ(str(v.w.CboBitsDatos->currentText()), "8");
  EXPECT_EQ(str(v.w.CboBitsParada->currentText()), "1");
  EXPECT_TRUE(v.w.OptFlujo[0]->isChecked());
  EXPECT_TRUE(v.w.OptEco[0]->isChecked());
  EXPECT_TRUE(v.w.OptModelo[0]->isChecked());
  for (QCheckBox* c : {v.w.ChkUsaBalanza, v.w.ChkLecturaAutomatica, v.w.ChkImprimeEtiqueta, v.w.ChkCanasto})
    EXPECT_FALSE(c->isChecked()) << str(c->objectName());
  EXPECT_EQ(str(v.w.TxtSegundos->text()), "1");
  EXPECT_EQ(str(v.w.TxtPesoCanasto->text()), "0");
  // The demo's tolerances: 5 % and the cheeses' row.
  EXPECT_EQ(str(v.w.TxtTol_DifKG->text()), "5");
  EXPECT_EQ(str(v.w.TxtFields[0]->text()), "QU01");
  EXPECT_EQ(str(v.w.LblFamilia[0]->text()), "QUESOS");
  EXPECT_EQ(str(v.w.TxtFields[6]->text()), "2");
  EXPECT_TRUE(v.w.LblFamilia[1]->text().isEmpty());
}

TEST(frmProps, ElArchivoSeMuestraComoFueGrabado) {
  vouchertest::SesionDemo demo;
  CarpetaPrograma carpeta;
  struct Caso {
    const char* settings;
    const char* paridad;
    const char* parada;
    const char* segundos;
    const char* muestra;
  };
  const Caso casos[] = {
      {"9600,N,8,1.5", "None", "1.5", "0", "1"},
      {"4800,o,7,2", "Odd", "2", "12", "1"},
      {"2400,m,8,1", "Mark", "1", "7", "7"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.settings);
    grabaIni("Settings", c.settings);
    grabaIni("USABALANZASEGUNDOS", c.segundos);
    grabaIni("CommPort", "3");
    grabaIni("Handshaking", "2");
    grabaIni("Echo", "Verdadero");
    grabaIni("MODELO", "1");
    grabaIni("USABALANZA", "si");
    Ventana v(true);
    v.abre();
    EXPECT_EQ(str(v.w.CboPuerto->currentText()), "COM3");
    EXPECT_EQ(str(v.w.CboParidad->currentText()), c.paridad);
    EXPECT_EQ(str(v.w.CboBitsParada->currentText()), c.parada);
    EXPECT_EQ(str(v.w.TxtSegundos->text()), c.muestra);
    EXPECT_TRUE(v.w.OptFlujo[2]->isChecked());
    EXPECT_TRUE(v.w.OptEco[1]->isChecked());
    EXPECT_TRUE(v.w.OptModelo[1]->isChecked());
    EXPECT_TRUE(v.w.ChkUsaBalanza->isChecked());
    // Shown as 1, stored as it was until an administrator accepts.
    EXPECT_EQ(str(ini("USABALANZASEGUNDOS")), c.segundos);
  }
}

TEST(frmProps, ElAdministradorGrabaTodo) {
  vouchertest::SesionDemo demo;
  CarpetaPrograma carpeta;
  Ventana v(true);
  v.abre();
  v.w.CboVelocidad->setCurrentText(QStringLiteral("9600"));
  v.w.CboParidad->setCurrentText(QStringLiteral("None"));
  v.w.CboPuerto->setCurrentIndex(3);
  v.w.OptFlujo[1]->click();
  v.w.OptEco[1]->click();
  v.w.OptModelo[1]->click();
  v.w.ChkUsaBalanza->setChecked(true);
  v.w.ChkCanasto->setChecked(true);
  v.w.TxtPesoCanasto->setText(QStringLiteral("250"));
  v.w.TxtSegundos->setText(QStringLiteral("12"));
  v.w.TxtTol_DifKG->setText(QStringLiteral(" 7 "));
  v.w.TxtFields[1]->setText(QStringLiteral("FI02"));
  v.w.TxtFields[7]->setText(QStringLiteral("3"));
  v.w.cmdAceptar_Click();
  EXPECT_EQ(str(ini("Settings")), "9600,N,8,1");
  EXPECT_EQ(str(ini("CommPort")), "4");
  EXPECT_EQ(str(ini("Handshaking")), "1");
  EXPECT_EQ(str(ini("MODELO")), "1");
  EXPECT_EQ(str(ini("USABALANZA")), "SI");
  EXPECT_EQ(str(ini("USABALANZAAUTOMATICA")), "NO");
  EXPECT_EQ(str(ini("PIDECANASTO")), "SI");
  EXPECT_EQ(str(ini("PESOCANASTO")), "250");
  EXPECT_EQ(str(ini("USABALANZASEGUNDOS")), "12");  // as typed
  EXPECT_EQ(str(data::Cfg(QStringLiteral("TxtTol_DifKG"))), "7");
  EXPECT_EQ(str(data::Cfg(QStringLiteral("DifKG_FAM2"))), "FI02");
  EXPECT_EQ(str(data::Cfg(QStringLiteral("DifKG2"))), "3");
  // The echo reads back as the same choice.
  Ventana otra(true);
  otra.abre();
  EXPECT_TRUE(otra.w.OptEco[1]->isChecked());
  EXPECT_EQ(otra.w.result(), 0);
}

TEST(frmProps, QuienNoEsAdministradorGrabaSoloElPuertoYLosInterruptores) {
  vouchertest::SesionDemo demo;
  CarpetaPrograma carpeta;
  Ventana v(false);
  v.abre();
  v.w.ChkUsaBalanza->setChecked(true);
  v.w.ChkImprimeEtiqueta->setChecked(true);
  v.w.ChkCanasto->setChecked(true);
  v.w.TxtSegundos->setText(QStringLiteral("4"));
  v.w.TxtTol_DifKG->setText(QStringLiteral("50"));
  v.dialogs.expectMsgBox().prompt(QStringLiteral("Las configuraciones de Peso y limites se graba solo como administrador ")).style(0);
  v.w.cmdAceptar_Click();
  EXPECT_EQ(v.dialogs.remaining(), 0);
  EXPECT_EQ(str(ini("Settings")), "9600,N,8,1");
  EXPECT_EQ(str(ini("USABALANZA")), "SI");
  EXPECT_EQ(str(ini("IMPRIMEETIQUETA")), "SI");
  EXPECT_EQ(str(ini("MODELO")), "0");
  EXPECT_EQ(str(ini("PIDECANASTO")), "(ninguno)");
  EXPECT_EQ(str(ini("USABALANZASEGUNDOS")), "(ninguno)");
  EXPECT_EQ(str(data::Cfg(QStringLiteral("TxtTol_DifKG"))), "5");
}

TEST(frmProps, LasFilasDeFamiliaSeValidan) {
  vouchertest::SesionDemo demo;
  CarpetaPrograma carpeta;
  // A family that no longer exists is reported already at opening.
  data::GrabaCfg(QStringLiteral("DifKG_FAM3"), rt::Value(QStringLiteral("ZZ99")));
  Ventana v(true);
  v.dialogs.expectMsgBox().prompt(QStringLiteral("Codigo Inexistente!")).style(16).title(QStringLiteral("Aviso al operador..."));
  v.abre();
  EXPECT_EQ(v.dialogs.remaining(), 0);
  struct Caso {
    int caja;
    const char* texto;
    const char* error;  // nullptr: passes
  };
  const Caso casos[] = {
      {1, "FI02", nullptr}, {1, "", nullptr}, {1, "NOPE", "Codigo Inexistente!"},
      {7, "2,5", nullptr},  {7, "", nullptr}, {7, "dos", "Debe ingresar un valor numérico"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    v.w.TxtFields[size_t(c.caja)]->setText(QLatin1String(c.texto));
    if (c.error) v.dialogs.expectMsgBox().prompt(QString::fromUtf8(c.error)).style(16).title(QStringLiteral("Aviso al operador..."));
    EXPECT_EQ(v.w.CampoValida(*v.w.TxtFields[size_t(c.caja)]), c.error == nullptr);
    EXPECT_EQ(v.dialogs.remaining(), 0);
  }
  v.w.TxtFields[1]->setText(QStringLiteral("FI02"));
  v.w.CampoValida(*v.w.TxtFields[1]);
  EXPECT_EQ(str(v.w.LblFamilia[1]->text()), "FIAMBRES");
}

TEST(frmProps, ConsultarBuscaLaFamiliaOSoloValidaLaTolerancia) {
  vouchertest::SesionDemo demo;
  CarpetaPrograma carpeta;
  Ventana v(true);
  v.abre();
  v.w.show();
  // Before any row box had the focus it does nothing.
  EXPECT_FALSE(v.w.cmdConsultar->isEnabled());
  v.w.cmdConsultar_Click();
  EXPECT_EQ(v.dialogs.remaining(), 0);
  // A tolerance box: only its check (no lookup), which refuses a text.
  v.w.TxtFields[8]->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.w.cmdConsultar->isEnabled(); }, 5000));
  v.w.TxtFields[8]->setText(QStringLiteral("x"));
  v.dialogs.expectMsgBox().prompt(QStringLiteral("Debe ingresar un valor numérico"));
  v.w.cmdConsultar_Click();
  EXPECT_EQ(v.dialogs.remaining(), 0);
}

}  // namespace
}  // namespace frmprops_test
