/*
 * Checks how the work mode window turns stored settings into selected controls and, on accepting,
 * controls back into settings. Ventana seeds the configuration and loads the form at once; a test
 * then changes controls, calls the accept or cancel handler, and reads the table through valor().
 * Several keys carry the workstation's name, so they are built with pc(), which asks the form
 * itself.
 */
#include "CajaFixture.h"
#include "cash/frmModoTrabajo.h"
#include "data/Settings.h"
#include "platform/runtime/Paths.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace frmmodotrabajo_test {
namespace {

using testsupport::ScriptedDialogs;

// Taken from the form, so the keys in the tests match the ones it reads and writes on whatever
// machine they run.
QString pc() { return cash::frmModoTrabajo::Equipo(); }

struct Ventana {
  // The rows are stored before Form_Load, because the form reads its settings there.
  explicit Ventana(const QString& filas = QString()) : s(filas) { f.Form_Load(); }
  // A setting as stored; Null when the key has no row.
  rt::Value valor(const QString& clave) {
    const auto r = s.leer(QStringLiteral("SELECT Valor FROM TA_CONFIGURACION WHERE Clave = '") + clave + QStringLiteral("'"));
    return r.isEmpty() ? rt::Value::null() : r.first().value("VALOR");
  }
  cajatest::SesionCaja s;
  ScriptedDialogs dialogs;
  cash::frmModoTrabajo f;
};

TEST(frmModoTrabajo, LaCargaSegunLosAjustes) {
  const struct {
    const char* modo;
    // Index of the expected button: 0 for P, 1 for N, 2 for an empty or unknown value. Case and
    // surrounding blanks do not count, so a p and a P between blanks both give 0.
    int opcion;
  } casos[] = {{"p", 0}, {" P ", 0}, {"N", 1}, {"", 2}, {"X", 2}};
  for (const auto& c : casos) {
    Ventana v(cajatest::config(QStringLiteral("ModoTpv_") + pc(), QLatin1String(c.modo)) +
              cajatest::config(pc() + QStringLiteral("_VELM_CPTE_PC"), QStringLiteral(" FP ")) +
              cajatest::config(QStringLiteral("FormatoImpresionEfactura"), QStringLiteral("A4")) +
              cajatest::config(QStringLiteral("ModoTPVConsFinal"), QStringLiteral("SI")));
    EXPECT_TRUE(v.f.optmodo[c.opcion]->isChecked()) << c.modo;
    EXPECT_EQ(v.f.txtCpteDef->text(), QStringLiteral("FP"));
    EXPECT_TRUE(v.f.OptA4->isChecked());
    // The label follows the general setting ModoTPVConsFinal, whatever the workstation's own mode:
    // it reads the same in all five cases.
    EXPECT_EQ(v.f.lblcfggral->text(), QString::fromUtf8("Configuración General Modo : PUNTO DE VENTA"));
  }
  Ventana sinClaves;
  EXPECT_TRUE(sinClaves.f.optmodo[2]->isChecked()) << "Tomar configuración general";
  EXPECT_TRUE(sinClaves.f.OptPersonalizado->isChecked());
  // Loading also writes: with no format stored, Form_Load leaves a row with the default it
  // selected.
  EXPECT_EQ(sinClaves.valor(QStringLiteral("FORMATOIMPRESIONEFACTURA")), rt::Value("PERSONALIZADO"));
  EXPECT_EQ(sinClaves.f.lblcfggral->text(), QString::fromUtf8("Configuración General Modo : NORMAL"));
}

TEST(frmModoTrabajo, LaCarpetaGeneralDiceElFormato) {
  const struct {
    const char* carpeta;
    // The first folder contains both 80MM and 58, and the 80 wins, so the check for 80 has to come
    // before the one for 58.
    const char* opcion;
  } casos[] = {{"/rpt/RPTS_EFACTURA80MM58", "Opt80"}, {"/rpt/RPTS_EFACTURA58MM", "Opt58"}, {"/rpt/RPTS_EFACTURA", "OptA4"}};
  for (const auto& c : casos) {
    // OTRO matches none of the format buttons, which leaves the decision to the folder's name.
    Ventana v(cajatest::config(QStringLiteral("FormatoImpresionEfactura"), QStringLiteral("OTRO")) +
              cajatest::config(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), QLatin1String(c.carpeta)));
    EXPECT_TRUE(v.f.findChild<QRadioButton*>(QLatin1String(c.opcion))->isChecked()) << c.carpeta;
  }
}

TEST(frmModoTrabajo, AceptarEscribeLoElegido) {
  Ventana v(cajatest::config(QStringLiteral("FormatoImpresionEfactura"), QStringLiteral("A4")));
  v.f.optmodo[0]->setChecked(true);
  // A click and not setChecked, because Qt emits clicked for the first and not for the second; the
  // default voucher text is expected to change in response.
  v.f.OptTC2[2]->click();
  EXPECT_EQ(v.f.txtCpteDef->text(), QStringLiteral("eFC"));
  v.f.Opt80->setChecked(true);
  v.f.cmdAceptar_Click();
  EXPECT_EQ(v.valor(QStringLiteral("MODOTPV_") + pc()), rt::Value("P"));
  EXPECT_EQ(v.valor(pc() + QStringLiteral("_VELM_CPTE_PC")), rt::Value("eFC"));
  const QString carpeta = rt::toText(v.valor(pc() + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA")));
  EXPECT_EQ(carpeta, rt::programFolder() + QStringLiteral("/RPTS_EFACTURA80MM/"));
  EXPECT_EQ(v.f.result(), QDialog::Accepted);

  // The workstation's folder is what the report choice reads; without it, the general one.
  EXPECT_EQ(data::CarpetaFormulariosEfactura(), carpeta);
  // With the workstation's row gone the general folder is the one read, and its surrounding blanks
  // are trimmed.
  v.s.db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = '") + pc() + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA'"));
  v.s.db.execute(cajatest::config(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), QStringLiteral(" /general/ ")));
  EXPECT_EQ(data::CarpetaFormulariosEfactura(), QStringLiteral("/general/"));
}

TEST(frmModoTrabajo, CadaModoYFormato) {
  const struct {
    int modo;
    const char* escrito;
    const char* formato;
    const char* carpeta;  // nullptr: nothing written
  } casos[] = {{1, "N", "OptA4", "RPTS_EFACTURA"}, {2, "", "Opt58", "RPTS_EFACTURA58MM"}, {0, "P", "OptPersonalizado", nullptr}};
  for (const auto& c : casos) {
    Ventana v;
    v.f.optmodo[c.modo]->setChecked(true);
    // The buttons are found by object name, so the names in the table must match those set in the
    // form.
    v.f.findChild<QRadioButton*>(QLatin1String(c.formato))->setChecked(true);
    v.f.cmdAceptar_Click();
    EXPECT_EQ(rt::toText(v.valor(QStringLiteral("MODOTPV_") + pc())), QLatin1String(c.escrito));
    const rt::Value carpeta = v.valor(pc() + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA"));
    if (c.carpeta) EXPECT_EQ(rt::toText(carpeta), rt::programFolder() + QLatin1Char('/') + QLatin1String(c.carpeta) + QLatin1Char('/'));
    else EXPECT_TRUE(carpeta.isNull()) << "Personalizado writes no folder";
  }
}

TEST(frmModoTrabajo, CancelarNoEscribeYLaVentanaQuedaComoEstaba) {
  Ventana v(cajatest::config(QStringLiteral("ModoTpv_") + pc(), QStringLiteral("N")));
  v.f.optmodo[0]->setChecked(true);
  v.f.txtCpteDef->setText(QStringLiteral("TK"));
  // Cancelling leaves the stored N and writes no voucher row, yet the controls keep P and TK. Had
  // the second Form_Load read the settings again, button 1 would be checked and the text lost.
  v.f.cmdCancelar_Click();
  EXPECT_EQ(v.valor(QStringLiteral("MODOTPV_") + pc()), rt::Value("N"));
  EXPECT_TRUE(v.valor(pc() + QStringLiteral("_VELM_CPTE_PC")).isNull());
  v.f.Form_Load();  // a later showing in the run reads nothing again
  EXPECT_TRUE(v.f.optmodo[0]->isChecked());
  EXPECT_EQ(v.f.txtCpteDef->text(), QStringLiteral("TK"));
}

}  // namespace
}  // namespace frmmodotrabajo_test
