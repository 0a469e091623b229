// The delivery-data dialog's checks: the driver and the date on Enter and on accepting, the
// mandatory driver setting, and cancel keeping what was typed.
#include "voucher/side/FrmDatosReparto.h"

#include "data/SettingsFixture.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace frmdatosreparto_test {
namespace {

// The second driver has a NULL first name, which gives the label "Gomez " with its joining space.
const QString kChoferes = QStringLiteral(
    "INSERT INTO MA_CHOFERES (CODIGO, apellido, Nombres) VALUES ('   1', 'Perez', 'Juan')\n"
    "INSERT INTO MA_CHOFERES (CODIGO, apellido, Nombres) VALUES ('   2', 'Gomez', NULL)\n");

struct Dialogo {
  // The extra rows join the script that builds the session, so a setting is in place before the
  // form is constructed.
  explicit Dialogo(const QString& filas = QString()) : s(kChoferes + filas) {}
  settingstest::SesionPrueba s;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmDatosReparto d;
  // Box 0 holds the date and box 3 the driver.
  QLineEdit& caja(int i) { return *d.TXTFIELDS[std::size_t(i)]; }
  void aviso(const char* texto) {
    dialogs.expectMsgBox().prompt(QString::fromUtf8(texto)).style(ui::vbCritical).title(QStringLiteral("Aviso al operador..."));
  }
};

}  // namespace

TEST(FrmDatosReparto, AceptarRevisaFechaChoferYChoferObligatorio) {
  // A date of blanks counts as no date. The title differs with the check that refuses, so each
  // refused case carries its own.
  const struct {
    const char* nombre;
    const char* fecha;
    const char* chofer;
    const char* obligatorio;  // nullptr: setting absent
    const char* mensaje;      // nullptr: accepted
    const char* titulo;
  } casos[] = {
      {"fecha en blanco", "   ", "", nullptr, nullptr, nullptr},
      {"fecha valida", "20/12/2026", "1", nullptr, nullptr, nullptr},
      {"dia 32", "32/01/2025", "", nullptr, "Fecha Incorrecta", "Atención"},
      {"chofer obligatorio", "", "", "si", "Debe informar el chofer/reparto!", "Aviso"},
      {"chofer no obligatorio", "", "", "NO", nullptr, nullptr},
      {"chofer desconocido", "", "77", nullptr, "El Chofer informado no Existe!!!", "Aviso al operador..."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // With nullptr no setting row is inserted at all, which is a different case from a stored
    // "NO".
    Dialogo t(c.obligatorio ? settingstest::fila(QStringLiteral("CHOFER_OBLIGATORIO_REPARTO"), QLatin1String(c.obligatorio))
                            : QString());
    t.caja(0).setText(QLatin1String(c.fecha));
    t.caja(3).setText(QLatin1String(c.chofer));
    // Starts false, so a true value afterwards can only come from accepting.
    t.d.Aceptar = false;
    if (c.mensaje) t.dialogs.expectMsgBox().prompt(QString::fromUtf8(c.mensaje)).title(QString::fromUtf8(c.titulo));
    t.d.CmdAceptar_Click();
    EXPECT_EQ(t.dialogs.remaining(), 0);
    EXPECT_EQ(t.d.Aceptar, c.mensaje == nullptr);
    EXPECT_EQ(t.d.result(), c.mensaje == nullptr ? QDialog::Accepted : 0);
  }
}

TEST(FrmDatosReparto, EnterEnElChoferLoBuscaYMuestraSuNombre) {
  Dialogo t;
  t.d.show();
  QLineEdit& chofer = t.caja(3);
  // The cases share one dialog and their order matters: the unknown "99" leaves the label of "2"
  // standing, and the empty code then resets it to "..." and clears the error flag.
  const struct {
    const char* codigo;
    const char* etiqueta;
    bool pasa;
  } casos[] = {{"1", "Perez Juan", true}, {"2", "Gomez ", true}, {"99", "Gomez ", false}, {"", "...", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Focus is put back so that each case starts in the driver box, wherever the previous Enter
    // left it.
    chofer.setFocus();
    chofer.setText(QLatin1String(c.codigo));
    if (!c.pasa) t.aviso("El Chofer informado no Existe!!!");
    QTest::keyClick(&chofer, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.dialogs.remaining(), 0);
    EXPECT_EQ(t.d.LblChofer->text(), QLatin1String(c.etiqueta));
    EXPECT_EQ(t.d.lHayError, !c.pasa);
  }
}

TEST(FrmDatosReparto, EnterEnLaFechaRechazaLaInvalida) {
  Dialogo t;
  // Day 31 exists in other months but not in February, so the check must be against the calendar.
  // The field check uses its own message, not the "Fecha Incorrecta" shown on accepting.
  t.caja(0).setText(QStringLiteral("31/02/2026"));
  t.aviso("La Fecha Ingresada no es válida!!!");
  EXPECT_FALSE(t.d.CampoValida(t.caja(0)));
  t.caja(0).setText(QStringLiteral("28/02/2026"));
  EXPECT_TRUE(t.d.CampoValida(t.caja(0)));
  EXPECT_EQ(t.dialogs.remaining(), 0);
}

TEST(FrmDatosReparto, CancelarConservaLasCajas) {
  Dialogo t;
  t.caja(1).setText(QStringLiteral("Deposito"));
  t.caja(4).setText(QStringLiteral(" NORTE "));
  // Starts true, so the test proves that Escape clears it.
  t.d.Aceptar = true;
  QTest::keyClick(&t.caja(1), Qt::Key_Escape);
  EXPECT_FALSE(t.d.Aceptar);
  EXPECT_EQ(t.caja(1).text(), QStringLiteral("Deposito"));
  // The surrounding spaces stay, so cancelling does not trim either.
  EXPECT_EQ(t.caja(4).text(), QStringLiteral(" NORTE "));
}
}  // namespace frmdatosreparto_test
