// The package-count dialog "Equivalencia": its unit and number checks, its keys (Enter, Escape,
// F5 with the unit lookup) and the selection of the proposal, on the real widgets offscreen.
#include "stock/FrmPideEquivalencia.h"

#include "platform/ui/DialogService.h"
#include "stock/ListaFixture.h"
#include "stock/StockFixture.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace frmpideequivalencia_test {
namespace {

using stock::FrmPideEquivalencia;

// One code is padded to four characters and the other is not, so both stored forms have to match
// what is typed.
const QString kUnidades = QStringLiteral(
    "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('BL  ', 'BULTO')\n"
    "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('CJ', 'CAJA')\n");

TEST(FrmPideEquivalencia, UnidadConocidaYEquivalenciaNumerica) {
  stocktest::SesionStock s(kUnidades);
  // The unit is checked before the number, so XX with "tres" gives just the unit message. A
  // lowercase code and a decimal comma, as in "bl" with "2,5", are both accepted.
  struct Caso {
    const char* ud;
    const char* equiv;
    const char* mensaje;  // null: accepted
  } casos[] = {
      {"XX", "3", "La unidad de medida informada es incorrecta!!!"},
      {"XX", "tres", "La unidad de medida informada es incorrecta!!!"},  // one message per Accept
      {"", "3", "La unidad de medida informada es incorrecta!!!"},
      {"BL", "tres", "La equivalencia informada es incorrecta!!!"},
      {"BL", "", "La equivalencia informada es incorrecta!!!"},
      {"bl", "2,5", nullptr},
      {"BL ", "3", nullptr},  // a trailing blank passes and comes back as typed
      {"CJ", "12", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ud) + "/" + c.equiv);
    testsupport::ScriptedDialogs dialogs;
    // The box is expected before Accept is pressed, since the press itself opens it.
    if (c.mensaje)
      dialogs.expectMsgBox()
          .prompt(QString::fromUtf8(c.mensaje))
          .title(QStringLiteral("Aviso al Usuario"))
          .style(ui::vbInformation);
    FrmPideEquivalencia dlg;
    dlg.txtUD->setText(QString::fromUtf8(c.ud));
    dlg.txtEquiv->setText(QString::fromUtf8(c.equiv));
    dlg.cmdAceptar_Click();
    // The dialog is not shown here, so a refusal leaves result() at the 0 a QDialog starts with,
    // and an accepted entry sets it to Accepted.
    EXPECT_EQ(dlg.result(), c.mensaje ? 0 : int(QDialog::Accepted));
    // Both members are filled on acceptance alone, with the text exactly as typed. After a refusal
    // they are still empty, as they were created.
    EXPECT_EQ(dlg.Equiv.toStdString(), c.mensaje ? "" : c.equiv);
    EXPECT_EQ(dlg.UD.toStdString(), c.mensaje ? "" : c.ud);
    if (c.mensaje) EXPECT_EQ(dlg.txtEquiv->text().toStdString(), c.equiv);  // the text stays in place
  }
  // Cancel also wipes values the caller had put in the members beforehand, so an empty Equiv tells
  // the caller that nothing was confirmed.
  FrmPideEquivalencia dlg;
  dlg.UD = QStringLiteral("BL");
  dlg.Equiv = QStringLiteral("3");
  dlg.cmdCancelar_Click();
  EXPECT_TRUE(dlg.Equiv.isEmpty());
  EXPECT_TRUE(dlg.UD.isEmpty());
}

// What the shown dialog hands back after a key pressed in one of its boxes.
struct Tecla {
  const char* nombre;
  // Return and the keypad's Enter are different Qt keys, so the table holds one case with each.
  Qt::Key tecla;
  bool enEquivalencia;  // else in the unit box
  // The value showModal gives back, Accepted or Rejected.
  int resultado;
  const char* ud;
  const char* equiv;
};

TEST(FrmPideEquivalencia, TeclasDelFormulario) {
  const Tecla casos[] = {
      {"Enter en la equivalencia acepta", Qt::Key_Return, true, QDialog::Accepted, "CJ", "2"},
      {"Enter en la unidad acepta", Qt::Key_Enter, false, QDialog::Accepted, "CJ", "2"},
      {"Escape cancela", Qt::Key_Escape, true, QDialog::Rejected, "", ""},
  };
  for (const Tecla& k : casos) {
    SCOPED_TRACE(k.nombre);
    stocktest::SesionStock s(kUnidades);
    testsupport::ScriptedDialogs dialogs;
    dialogs.expectModal().form(QStringLiteral("FrmPideEquivalencia")).drive([&k](QDialog& d) {
      auto& f = static_cast<FrmPideEquivalencia&>(d);
      EXPECT_EQ(f.windowTitle(), QStringLiteral("Equivalencia"));
      // The key goes straight to the chosen box. Its handling has to close the dialog, as the
      // script presses no button afterwards.
      QTest::keyClick(k.enEquivalencia ? f.txtEquiv : f.txtUD, k.tecla);
    });
    FrmPideEquivalencia dlg;
    // The texts are set before showing, so the pressed key acts on a complete and valid entry, CJ
    // with 2.
    dlg.lblArticulo->setText(QStringLiteral("1004 - GALLETITAS"));
    dlg.txtUD->setText(QStringLiteral("CJ"));
    dlg.txtEquiv->setText(QStringLiteral("2"));
    EXPECT_EQ(ui::dialogs().showModal(dlg), k.resultado);
    EXPECT_EQ(dlg.UD.toStdString(), k.ud);
    EXPECT_EQ(dlg.Equiv.toStdString(), k.equiv);
    EXPECT_FALSE(dlg.isVisible());
  }
}

// F5 is pressed in the equivalence box, yet the chosen code lands in the unit box. Closing the
// lookup without a choice blanks the CJ that was there.
TEST(FrmPideEquivalencia, F5BuscaLaUnidad) {
  struct Caso {
    const char* elige;  // null: the lookup is closed without a choice
    const char* ud;
  } casos[] = {{"BL", "BL"}, {nullptr, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.elige ? c.elige : "sin eleccion");
    stocktest::SesionStock s(kUnidades);
    testsupport::ScriptedDialogs dialogs;
    dialogs.expectModal().form(QStringLiteral("FrmPideEquivalencia")).drive([](QDialog& d) {
      auto& f = static_cast<FrmPideEquivalencia&>(d);
      QTest::keyClick(f.txtEquiv, Qt::Key_F5);
      // Cancel empties the UD member but leaves the text of the box, which is why the check after
      // showModal reads txtUD.
      f.cmdCancelar_Click();
    });
    // Registered second because the lookup opens while the dialog above is still being driven.
    dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&c](QDialog& d) {
      stocktest::eligeEnLista(static_cast<lookup::Lib_FrmCons3&>(d), c.elige);
    });
    FrmPideEquivalencia dlg;
    dlg.txtUD->setText(QStringLiteral("CJ"));
    ui::dialogs().showModal(dlg);
    EXPECT_EQ(dlg.txtUD->text().toStdString(), c.ud);
  }
}

TEST(FrmPideEquivalencia, EntrarEnLaEquivalenciaLaSelecciona) {
  stocktest::SesionStock s(kUnidades);
  FrmPideEquivalencia dlg;
  dlg.txtEquiv->setText(QStringLiteral("12"));
  dlg.show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  dlg.txtUD->setFocus();
  // Any selection left by the earlier steps is removed first, so the one found below can come from
  // nothing but entering the box.
  dlg.txtEquiv->deselect();
  dlg.txtEquiv->setFocus();
  // The selection may be made after the focus event, so the test polls for up to five seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.txtEquiv->selectedText() == QLatin1String("12"); }, 5000));
  dlg.hide();
}

}  // namespace
}  // namespace frmpideequivalencia_test
