// The correction after the road refused a voucher's number, on the form: the numbering check
// asked with the base type, the next number into "NUMERO", and only for an electronic invoice the
// stored voucher holding that number handed to the renumbering.
#include "voucher/VoucherFixture.h"
#include "voucher/FormFixture.h"

#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/einvoice/FacturaElectronica.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <gtest/gtest.h>

namespace corrigeduplicado_test {
namespace {

// Replaces just the numbering check with a note in the log, so CorrigeDuplicado itself runs as in
// the program while no service is asked.
class FacturaCorrige : public voucher::FacturaElectronica {
 public:
  FacturaCorrige(voucher::FrmMvVentas& f, QStringList& r) : FacturaElectronica(f), registro(r) {}
  // A reference to the list owned by Correccion and shared with ReglasCorrige, so one log shows
  // the order of calls across both classes.
  QStringList& registro;
  void VerificaNumeracionFE(const QString& TC) override { registro << QStringLiteral("Verifica ") + TC; }
};

class ReglasCorrige : public voucher::Reglas {
 public:
  ReglasCorrige(voucher::FrmMvVentas& f, QStringList& r) : Reglas(f), registro(r) {}
  QStringList& registro;
  // Notes the four key parts separated by blanks, for example "Renumera FC 0003 00000007 B", and
  // renumbers nothing.
  void RenumeraPorElectronica(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra) override {
    registro << QStringLiteral("Renumera %1 %2 %3 %4").arg(TC, Suc, Nro, Letra);
  }
};

// The books of point of sale 3: the next B is 7 for invoices and credit notes.
QString libros() {
  // One insert per line, given to the session together with the case's own rows. Both types
  // propose 7, so a different outcome comes from the type and not from the number.
  QString r;
  for (const char* tc : {"FC", "NC"})
    r += QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, B_SUC_DEFAULT, B_ULTIMO_NRO, "
                        "B_NRO_DESDE, B_NRO_HASTA, A_SUC_DEFAULT, A_ULTIMO_NRO) VALUES ('%1', 3, 'Tipo', 'ventas', 'B', 3, 7, 1, "
                        "99999999, 3, 1)\n")
             .arg(QLatin1String(tc));
  return r;
}

// The member order matters: the log is built before the form, and the form before the two
// recorders installed in it. The constructor body runs after all of them, so the header boxes are
// there to be filled.
struct Correccion : vouchertest::SesionVentas {
  Correccion(const char* tipo, const QString& filas) : SesionVentas(libros() + filas) {
    {
      // Keeps the combo's signals from running the form's handlers while the type is added and
      // selected. It ends with this block, before the header is filled.
      const QSignalBlocker quieto(form.CmbTC);
      form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("E"), QLatin1String(tipo)));
      form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
    }
    caja("SUCURSAL").setText(QStringLiteral("0003"));
    // The refused number, different from the 7 the books propose, so the change to 00000007 can be
    // seen.
    caja("NUMERO").setText(QStringLiteral("00000002"));
    caja("LETRA").setText(QStringLiteral("B"));
    caja("FECHA").setText(QStringLiteral("15/06/2026"));
  }
  QLineEdit& caja(const char* campo) { return *form.CampoCabecera(QLatin1String(campo)); }

  testsupport::ScriptedDialogs dialogs;
  QStringList registro;
  voucher::FrmMvVentas form;
  FacturaCorrige& f = form.instala<FacturaCorrige>(registro);
  ReglasCorrige& reglas = form.instala<ReglasCorrige>(registro);
};

}  // namespace

// The stored key 000300000007B is point of sale 0003, number 00000007 and letter B. The
// renumbering is called only when an electronic invoice finds that key under its own base type; a
// row of type NC does not count for an FC, and a credit note does not renumber even its own. The
// check is asked for FC when the form holds EFC.
TEST(CorrigeDuplicado, ElNumeroSiguienteVaALaCabeceraYSoloUnaFacturaBuscaQuienLoTiene) {
  const QString guardada =
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('%1', '000300000007B', 0)\n");
  struct Caso {
    const char* tipo;
    QString filas;
    QStringList esperado;
  } casos[] = {
      {"EFC", guardada.arg(QStringLiteral("FC  ")), {QStringLiteral("Verifica FC"), QStringLiteral("Renumera FC 0003 00000007 B")}},
      {"EFC", QString(), {QStringLiteral("Verifica FC")}},
      {"EFC", guardada.arg(QStringLiteral("NC  ")), {QStringLiteral("Verifica FC")}},  // another type's number
      {"ENC", guardada.arg(QStringLiteral("NC  ")), {QStringLiteral("Verifica NC")}},  // a note looks for none
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tipo + k.filas.toStdString());
    Correccion c(k.tipo, k.filas);
    // Goes through the form's accessor, so the recorder installed there receives the numbering
    // check.
    c.form.facturaElectronica().CorrigeDuplicado();
    EXPECT_EQ(c.registro, k.esperado);
    // The header takes the next number in every case, whether or not a stored voucher holds it.
    EXPECT_EQ(c.caja("NUMERO").text().toStdString(), "00000007");
    EXPECT_EQ(c.dialogs.remaining(), 0);
  }
}
}  // namespace corrigeduplicado_test
