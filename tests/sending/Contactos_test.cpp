// The contact fields and the contact save: the lookup in vt_e_mail with prompts in grey, the
// prompts' focus behaviour, and GrabarContacto's new contact, known contact, multiple pick and
// account link.
#include "EnvioFixture.h"
#include "sending/Contactos.h"
#include "sending/FrmEnviar.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace contactos_test {
using namespace enviotest;
using namespace sending;

namespace {

// The arguments are pasted in as SQL text, so a caller passes strings already quoted and a missing
// value as the bare word NULL. The closing newline ends the statement, so that several rows can be
// joined into one script.
QString contacto(const QString& nombre, const QString& cargo, const QString& celular, const QString& email) {
  return QStringLiteral("INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, Cargo, CELULAR, email) VALUES (%1, %2, %3, %4)\n")
      .arg(nombre, cargo, celular, email);
}

// The null Cargo is what lets one lookup show filled fields and a prompt side by side. As the only
// contact inserted it gets id 1, which the account link test relies on.
const QString kAna = contacto(QStringLiteral("'Ana Gil'"), QStringLiteral("NULL"), QStringLiteral("'11 5555'"), QStringLiteral("'ana@x.ar'"));

// The window as the send leaves it: the log and the send itself out of the way.
class Ventana : public FrmEnviar {
 public:
  void RegistrarEnvio(bool, const QString&, const QString&, bool) override {}
};

TEST(VerificarContacto, UnContactoConocidoLlenaLosCamposYLoVacioQuedaEnGris) {
  Sesion s(kAna);
  Ventana v;
  // The spaces around the address must not keep the lookup from finding the row.
  v.Para()->setText(QStringLiteral(" ana@x.ar "));
  v.VerificarContacto();
  EXPECT_EQ(v.TxtNombre()->text(), QStringLiteral("Ana Gil"));
  // A prompt and a real value both sit in the field's text, so the colour is checked together with
  // the text.
  EXPECT_FALSE(EnGris(*v.TxtNombre()));
  EXPECT_EQ(v.TxtCargo()->text(), QLatin1String(kIndicacionCargo));
  EXPECT_TRUE(EnGris(*v.TxtCargo()));
  EXPECT_EQ(v.TxtTelefono()->text(), QStringLiteral("11 5555"));

  // The window is reused on purpose: the fields still hold Ana's data, and an unknown address must
  // replace them with prompts. The empty address then has to leave the prompts in place.
  for (const QString& para : {QStringLiteral("otro@x.ar"), QString()}) {
    v.Para()->setText(para);
    v.VerificarContacto();
    EXPECT_EQ(v.TxtNombre()->text(), QLatin1String(kIndicacionNombre));
    EXPECT_EQ(v.TxtTelefono()->text(), QLatin1String(kIndicacionCelular));
    EXPECT_TRUE(EnGris(*v.TxtNombre()) && EnGris(*v.TxtCargo()) && EnGris(*v.TxtTelefono()));
  }
}

TEST(Indicaciones, ElFocoVaciaLaIndicacionYSalirVacioLaVuelveAMostrar) {
  Sesion s;
  Ventana v;
  v.show();
  // Qt gives keyboard focus, and sends the focus events that clear and restore a prompt, only in
  // an active window. Without this line the setFocus calls below would change nothing.
  QApplication::setActiveWindow(&v);
  v.TxtCargo()->setFocus();
  EXPECT_TRUE(v.TxtCargo()->text().isEmpty());
  EXPECT_FALSE(EnGris(*v.TxtCargo()));
  QTest::keyClicks(v.TxtCargo(), QStringLiteral("Jefe"));
  // The Up key moves to the field before, from Cargo to Nombre. Leaving with text written keeps
  // that text; leaving empty, further down, brings the prompt back in grey.
  QTest::keyClick(v.TxtCargo(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), v.TxtNombre());
  EXPECT_EQ(v.TxtCargo()->text(), QStringLiteral("Jefe"));
  v.TxtCargo()->setFocus();
  v.TxtCargo()->clear();
  QTest::keyClick(v.TxtCargo(), Qt::Key_Up);
  EXPECT_EQ(v.TxtCargo()->text(), QLatin1String(kIndicacionCargo));
  EXPECT_TRUE(EnGris(*v.TxtCargo()));
  // The same key from the telephone lands on Cargo, whose prompt was just restored and is cleared
  // again by this focus.
  v.TxtTelefono()->setFocus();
  QTest::keyClick(v.TxtTelefono(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), v.TxtCargo());
}

TEST(GrabarContacto, UnDestinatarioNuevoConLoEscritoSinApostrofes) {
  Sesion s;
  Ventana v;
  v.Para()->setText(QStringLiteral(" nuevo@x.ar "));
  // The address is unknown, so this fills the three fields with prompts. Cargo keeps its prompt
  // until the save, which must store an empty text and not the prompt's words.
  v.VerificarContacto();
  // The apostrophe is dropped, not doubled: O'Brien is stored as OBrien.
  v.TxtNombre()->setText(QStringLiteral("O'Brien"));
  v.GrabarContacto(QString(), QString(), QString());
  EXPECT_EQ(s.db.count(QStringLiteral("MA_CONTACTOS")), 1);
  EXPECT_EQ(s.db.firstValue(QStringLiteral("SELECT * FROM MA_CONTACTOS"), QStringLiteral("Nombre_y_Apellido")).textValue(),
            QStringLiteral("OBrien"));
  EXPECT_EQ(s.db.firstValue(QStringLiteral("SELECT * FROM MA_CONTACTOS"), QStringLiteral("email")).textValue(),
            QStringLiteral("nuevo@x.ar"));
  // The prompts give empty values.
  EXPECT_EQ(s.db.firstValue(QStringLiteral("SELECT * FROM MA_CONTACTOS"), QStringLiteral("Cargo")), rt::Value(QString()));
  // With a blank account the contact is saved without a link.
  EXPECT_EQ(s.db.count(QStringLiteral("MA_CONTACTOS_CUENTAS")), 0);
  EXPECT_EQ(v.ObtenerIdContacto(QStringLiteral("nuevo@x.ar")), 1);
  v.Para()->clear();
  // Zero is the answer for an address with no contact; the first row inserted answered 1 just
  // above.
  EXPECT_EQ(v.ObtenerIdContacto(QStringLiteral("nadie@x.ar")), 0);
}

TEST(GrabarContacto, UnoConocidoSinNombreDeCuentaNoCambiaYLaSeleccionMultipleNada) {
  Sesion s(kAna);
  Ventana v;
  v.Para()->setText(QStringLiteral("ana@x.ar"));
  v.TxtNombre()->setText(QStringLiteral("Otra"));
  // The account code is given but its name is empty. For a known contact that means neither an
  // update, so the typed name is not stored, nor a link.
  v.GrabarContacto(QString(), QStringLiteral("C0001"), QString());
  EXPECT_EQ(s.db.firstValue(QStringLiteral("SELECT * FROM MA_CONTACTOS"), QStringLiteral("Nombre_y_Apellido")).textValue(),
            QStringLiteral("Ana Gil"));
  EXPECT_EQ(s.db.count(QStringLiteral("MA_CONTACTOS_CUENTAS")), 0);
  v.Para()->setText(QStringLiteral(" Seleccion Multiple "));
  // The multiple pick's text is recognised despite the spaces around it. Although an address, an
  // account and its name are all passed, no contact is added, so the count stays at the one
  // inserted at the start.
  v.GrabarContacto(QStringLiteral("x@x.ar"), QStringLiteral("C0001"), QStringLiteral("Cliente"));
  EXPECT_EQ(s.db.count(QStringLiteral("MA_CONTACTOS")), 1);
}

TEST(GrabarContacto, ConCuentaUnSoloEnlace) {
  Sesion s(kAna);
  Ventana v;
  v.Para()->setText(QStringLiteral("ana@x.ar"));
  v.VerificarContacto();
  // The code is passed first with spaces and then without. Both saves must end in the same single
  // link, stored as the trimmed code.
  v.GrabarContacto(QString(), QStringLiteral(" C0001 "), QStringLiteral("Cliente Uno"));
  v.GrabarContacto(QString(), QStringLiteral("C0001"), QStringLiteral("Cliente Uno"));
  EXPECT_EQ(s.db.count(QStringLiteral("MA_CONTACTOS_CUENTAS")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("MA_CONTACTOS_CUENTAS WHERE IDCONTACTO = 1 AND CUENTA = 'C0001'")), 1);
  // The known contact was saved again with what the fields hold.
  EXPECT_EQ(s.db.firstValue(QStringLiteral("SELECT * FROM MA_CONTACTOS"), QStringLiteral("Nombre_y_Apellido")).textValue(),
            QStringLiteral("Ana Gil"));
  // The session was opened without the demo rows. The view must still return the linked contact,
  // with a null razonsocial, and not leave it out.
  EXPECT_EQ(s.db.count(QStringLiteral("vt_e_mail WHERE razonsocial IS NULL AND cuenta = 'C0001'")), 1);
}

}  // namespace
}  // namespace contactos_test
