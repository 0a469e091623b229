// The dispatch dialog "Información del Despacho" on the real widgets offscreen: its two modes,
// the required fields, the origin's description and lookup, its keys and what Cancel returns.
#include "stock/FrmDespacho.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "stock/ListaFixture.h"
#include "stock/StockFixture.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace frmdespacho_test {
namespace {

using stock::FrmDespacho;

// The codes are stored padded to four characters, while the cases enter CN or "br ", so these rows
// also test that the lookup ignores trailing blanks and case.
const QString kOrigenes = QStringLiteral(
    "INSERT INTO V_TA_ORIGEN (IDorigen, DESCRIPCION) VALUES ('CN  ', 'CHINA')\n"
    "INSERT INTO V_TA_ORIGEN (IDorigen, DESCRIPCION) VALUES ('BR  ', 'BRASIL')\n");

// The dialog, once shown, driven by `script`; the boxes it asks itself come after.
template <typename Script>
void guion(testsupport::ScriptedDialogs& dialogs, FrmDespacho& dlg, Script script) {
  // The script is copied into the lambda because it runs later, inside showModal, when this
  // function has already returned. The dialog is held by reference and has to outlive that run.
  dialogs.expectModal().form(QStringLiteral("FrmDespacho")).drive([&dlg, script](QDialog&) { script(dlg); });
}

TEST(FrmDespacho, ModoDespachoTodosLosCamposSonNecesarios) {
  // Values set in the three members before showing, and what Accept makes of them. All three must
  // be filled, but an origin that is not in the table still passes.
  struct Caso {
    const char* despacho;
    const char* origen;
    const char* aduana;
    bool acepta;
    const char* descripcion;
  } casos[] = {
      {"24001IC04000456Y", "CN", "BUENOS AIRES", true, "CHINA"},
      {" D-1 ", "br ", "ROSARIO", true, "BRASIL"},
      {"D-1", "ZZ", "ROSARIO", true, ""},  // an unknown origin: accepted, no description
      {"D-1", "CN", "", false, "CHINA"},   // only the customs office missing
      {"", "CN", "ROSARIO", false, "CHINA"},
      {"D-1", "", "ROSARIO", false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.despacho) + "/" + c.origen + "/" + c.aduana);
    stocktest::SesionStock s(kOrigenes);
    testsupport::ScriptedDialogs dialogs;
    FrmDespacho dlg;
    dlg.Despacho = QString::fromUtf8(c.despacho);
    dlg.Origen = QString::fromUtf8(c.origen);
    dlg.Aduana = QString::fromUtf8(c.aduana);
    // Runs while the dialog is open, so it sees the boxes as they were loaded from the members.
    guion(dialogs, dlg, [&c](FrmDespacho& f) {
      EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Información del Despacho"));
      EXPECT_FALSE(f.Perecedero());
      EXPECT_EQ(f.Label5(4)->text(), QStringLiteral("Despacho Nro."));
      // Box 1 holds the dispatch number in this mode, up to 25 characters and without a tag. The
      // expiry mode reuses the same box for a date.
      EXPECT_EQ(f.TxtFields(1)->maxLength(), 25);
      EXPECT_TRUE(ui::Tag(f.TxtFields(1)).isEmpty());
      EXPECT_TRUE(f.TxtFields(2)->isVisible());
      EXPECT_EQ(f.TxtFields(0)->text(), QString::fromUtf8(c.origen).trimmed());
      f.CmdAceptar_Click();
      EXPECT_EQ(f.LblDesc->text().toStdString(), c.descripcion);
      // A refused Accept leaves the dialog open, so the script closes it through Cancel. That
      // gives the Rejected result and the emptied members checked below.
      if (!c.acepta) f.CmdCancelar_Click();
    });
    if (!c.acepta)
      dialogs.expectMsgBox()
          .prompt(QStringLiteral("Debe completar todos los campos"))
          .title(QString::fromUtf8("Atención"))
          .style(ui::vbInformation);
    const int r = ui::dialogs().showModal(dlg);
    EXPECT_EQ(r, c.acepta ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (c.acepta) {
      // Despacho and Origen come back without outer blanks but with their case kept: " D-1 " gives
      // "D-1", and "br " gives "br" although it matched BR.
      EXPECT_EQ(dlg.Despacho, QString::fromUtf8(c.despacho).trimmed());
      EXPECT_EQ(dlg.Origen, QString::fromUtf8(c.origen).trimmed());
      EXPECT_EQ(dlg.Aduana, QString::fromUtf8(c.aduana));
    } else {
      EXPECT_TRUE((dlg.Despacho + dlg.Origen + dlg.Aduana).isEmpty());  // cancelled
    }
  }
}

// The word "perecedero" received in Aduana switches the dialog to its second mode, where it asks
// for an expiry date instead of the three fields.
TEST(FrmDespacho, PerecederoPideLaFechaDeVencimiento) {
  stocktest::SesionStock s(kOrigenes);
  testsupport::ScriptedDialogs dialogs;
  FrmDespacho dlg;
  dlg.Origen = QStringLiteral("CN");
  dlg.Aduana = QStringLiteral("perecedero");
  guion(dialogs, dlg, [](FrmDespacho& f) {
    EXPECT_TRUE(f.Perecedero());
    EXPECT_EQ(f.Label5(4)->text(), QStringLiteral("Vencimiento"));
    EXPECT_EQ(ui::Tag(f.TxtFields(1)), QStringLiteral("FECHA"));
    // Ten characters are just what a date such as 15/03/2025 needs.
    EXPECT_EQ(f.TxtFields(1)->maxLength(), 10);
    // Boxes 0 and 2, origin and customs office, are emptied as well as hidden, so the CN and
    // "perecedero" passed in do not come back to the caller.
    for (int i : {0, 2}) {
      EXPECT_FALSE(f.TxtFields(i)->isVisible()) << i;
      EXPECT_TRUE(f.TxtFields(i)->text().isEmpty()) << i;
    }
    for (int i : {0, 1}) {
      EXPECT_FALSE(f.Label5(i)->isVisible()) << i;
      EXPECT_TRUE(f.Label5(i)->text().isEmpty()) << i;
    }
    EXPECT_FALSE(f.CmdConsultar->isVisible());
    f.CmdAceptar_Click();  // no date yet
    EXPECT_TRUE(f.isVisible());
    f.TxtFields(1)->setText(QStringLiteral("15/03/2025"));
    // F2 accepts like the button does: nothing else in the script closes the dialog, and the
    // result is Accepted.
    QTest::keyClick(f.TxtFields(1), Qt::Key_F2);
  });
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("Debe completar la fecha de vencimiento"))
      .title(QString::fromUtf8("Atención"))
      .style(ui::vbInformation);
  EXPECT_EQ(ui::dialogs().showModal(dlg), int(QDialog::Accepted));
  // The date travels back in Despacho, so a caller has to know which mode it asked for to read
  // that member.
  EXPECT_EQ(dlg.Despacho, QStringLiteral("15/03/2025"));
  EXPECT_TRUE(dlg.Origen.isEmpty());
  EXPECT_TRUE(dlg.Aduana.isEmpty());
}

// The members are written by Accept or Cancel. Closing the window does neither, so the typed OTRO
// is dropped and the received values survive.
TEST(FrmDespacho, CerrarSinAceptarNiCancelarDejaLoRecibido) {
  stocktest::SesionStock s(kOrigenes);
  testsupport::ScriptedDialogs dialogs;
  FrmDespacho dlg;
  dlg.Despacho = QStringLiteral("D-1");
  dlg.Origen = QStringLiteral("CN");
  dlg.Aduana = QStringLiteral("ROSARIO");
  guion(dialogs, dlg, [](FrmDespacho& f) {
    f.TxtFields(1)->setText(QStringLiteral("OTRO"));
    f.close();
  });
  ui::dialogs().showModal(dlg);
  EXPECT_EQ((dlg.Despacho + "/" + dlg.Origen + "/" + dlg.Aduana).toStdString(), "D-1/CN/ROSARIO");
}

TEST(FrmDespacho, EnterDaLaDescripcionYPasaAlSiguiente) {
  stocktest::SesionStock s(kOrigenes);
  testsupport::ScriptedDialogs dialogs;
  FrmDespacho dlg;
  dlg.show();
  dlg.activateWindow();
  // Key and focus handling depend on the window being active, so the test waits for that before it
  // touches the boxes.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  QLineEdit* origen = dlg.TxtFields(0);
  origen->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return origen->hasFocus(); }, 5000));
  QTest::keyClicks(origen, QStringLiteral("BR"));
  // Enter looks up the typed origin and then moves on to box 2, the customs office.
  QTest::keyClick(origen, Qt::Key_Return);
  EXPECT_EQ(dlg.LblDesc->text(), QStringLiteral("BRASIL"));
  // Focus may change a little after the key press, hence a wait with a limit rather than an
  // immediate check.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.TxtFields(2)->hasFocus(); }, 5000));
  // A box left is painted white with black text.
  EXPECT_EQ(origen->palette().color(QPalette::Base), QColor(Qt::white));
  dlg.hide();
}

TEST(FrmDespacho, F5BuscaElOrigen) {
  struct Caso {
    const char* elige;  // null: closed without a choice
    const char* origen;
    const char* descripcion;
  } casos[] = {{"BR", "BR", "BRASIL"}, {nullptr, "", "CHINA"}};  // an empty origin keeps the description
  // With BR chosen, box and description both change. With no choice the box is emptied, yet CHINA
  // stays in the label because an empty code starts no new lookup.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.elige ? c.elige : "sin eleccion");
    stocktest::SesionStock s(kOrigenes);
    testsupport::ScriptedDialogs dialogs;
    FrmDespacho dlg;
    dlg.Origen = QStringLiteral("CN");
    dialogs.expectModal().form(QStringLiteral("FrmDespacho")).drive([&](QDialog& d) {
      // F5 from the origin box; Enter then runs there (its description; an empty box has none to look up).
      d.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
      dlg.TxtFields(0)->setFocus();
      ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.TxtFields(0)->hasFocus(); }, 5000));
      // The lookup opens from inside this key press and is answered by the second expectation
      // below, so its outcome can be checked on the next line.
      QTest::keyClick(dlg.TxtFields(0), Qt::Key_F5);
      EXPECT_EQ(dlg.TxtFields(0)->text().toStdString(), c.origen);
      EXPECT_EQ(dlg.LblDesc->text().toStdString(), c.descripcion);
      dlg.CmdCancelar_Click();
    });
    dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&c](QDialog& d) {
      stocktest::eligeEnLista(static_cast<lookup::Lib_FrmCons3&>(d), c.elige);
    });
    ui::dialogs().showModal(dlg);
  }
}

}  // namespace
}  // namespace frmdespacho_test
