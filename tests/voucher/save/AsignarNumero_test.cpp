// The voucher's letter, point of sale and next number.
#include "GrabacionFixture.h"

#include "data/Session.h"
#include "voucher/EstadoVentas.h"
#include "voucher/save/LetraComprobante.h"

#include <gtest/gtest.h>

namespace asignarnumero_test {
using grabaciontest::Form;
using grabaciontest::FormDemo;

// The rule is called on its own, without a form. The company's and the customer's conditions give
// a starting letter (1 and 1 give A, 1 and 4 give B, 6 and 1 give C), and the type's list can then
// replace it: an invoice that would be A becomes M with the list CM but stays A with BC.
TEST(LetraComprobante, ReglasDeLaLetra) {
  struct Caso {
    const char* empresa;
    const char* cliente;
    const char* tc;
    const char* letras;
    // The rows fill these flags by position, so two of them swapped would still compile. Alone,
    // remitoTR turns the X of an RM with no list into R, while interna gives X even though the
    // list says R.
    bool remitoTR, interna, exportacion, transferenciaX;
    const char* letra;
  } casos[] = {
      {"1", "1", "FC", "ABC", false, false, false, false, "A"},
      {"1", "4", "FC", "ABC", false, false, false, false, "B"},
      {"6", "1", "FC", "ABC", false, false, false, false, "C"},
      // A B voucher of a customer in condition 7 is E, unless the type's list says otherwise.
      {"1", "7", "FC", "", false, false, false, false, "E"},
      {"1", "7", "TKFC", "", false, false, false, false, "E"},
      {"1", "7", "FC", "AB", false, false, false, false, "A"},
      {"1", "1", "FC", "ABC", false, false, true, false, "E"},
      {"1", "1", "FC", "M", false, false, false, false, "M"},
      {"1", "4", "NC", "M", false, false, false, false, "M"},
      {"1", "1", "ND", "B", false, false, false, false, "B"},
      {"1", "1", "FC", "BC", false, false, false, false, "A"},
      {"6", "1", "FC", "AB", false, false, false, false, "A"},
      {"1", "1", "FC", "AM", false, false, false, false, "A"},
      {"1", "1", "FC", "CM", false, false, false, false, "M"},
      {"1", "1", "FC", " b ", false, false, false, false, "B"},
      {"1", "1", "RM", "", false, false, false, false, "X"},
      {"1", "1", "RM", "", true, false, false, false, "R"},
      {"1", "1", "NP", "XR", false, false, false, false, "X"},
      {"1", "4", "TK", "B", false, false, false, false, "B"},
      {"1", "1", "FP", "", false, false, false, false, "X"},
      {"1", "1", "RM", "R", false, true, false, false, "X"},
      {"1", "1", "FC", "ABC", false, false, false, true, "X"},
      // Other types keep the computed letter.
      {"1", "1", "TKFC", "B", false, false, false, false, "A"},
      {"1", "4", "PR", "X", false, false, false, false, "B"},
  };
  for (const Caso& c : casos) {
    voucher::EntradaLetra e;
    e.CondicionIVAEmpresa = QLatin1String(c.empresa);
    e.CondicionIVACliente = QLatin1String(c.cliente);
    e.TC = QLatin1String(c.tc);
    // The list goes in exactly as the row has it: " b " must give B, so blanks and case are for
    // the rule to ignore, not the caller.
    e.Letras = QLatin1String(c.letras);
    e.RemitoTR = c.remitoTR;
    e.Interna = c.interna;
    e.Exportacion = c.exportacion;
    e.TransferenciaX = c.transferenciaX;
    // The message leaves the flags out: both RM rows with an empty list print the same text, and
    // only the expected letter (X or R) tells them apart.
    EXPECT_EQ(voucher::LetraComprobante(e), QLatin1String(c.letra))
        << c.empresa << '/' << c.cliente << ' ' << c.tc << " [" << c.letras << ']';
  }
}

// With no voucher type chosen there is no series to read, so the call must neither clear nor
// replace what the boxes hold. They start with values so that either change would show.
TEST(AsignarNumeroComprobante, SinTipoNoCambiaNada) {
  Form f;
  f.caja("SUCURSAL").setText(QStringLiteral("0003"));
  f.caja("NUMERO").setText(QStringLiteral("00000077"));
  f.caja("LETRA").setText(QStringLiteral("B"));
  f.grabacion().AsignarNumeroComprobante(false);
  EXPECT_EQ(f.texto("SUCURSAL"), QStringLiteral("0003"));
  EXPECT_EQ(f.texto("NUMERO"), QStringLiteral("00000077"));
  EXPECT_EQ(f.texto("LETRA"), QStringLiteral("B"));
}

// While ModificacionFacturas is set the operator types the number, so the call proposes nothing:
// it opens the three boxes and leaves their text alone.
TEST(AsignarNumeroComprobante, LosModosDeNumeracionManualSoloHabilitanLasCajas) {
  Form f;
  f.ejecuta(vouchertest::tipo(QStringLiteral("FC"), QStringLiteral("ABC")));
  f.tipo("FC");
  f.form.estado.ModificacionFacturas = true;
  // Disabled first, so that finding them enabled afterwards can only come from the call.
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA"}) f.caja(c).setEnabled(false);
  f.caja("NUMERO").setText(QStringLiteral("00000012"));
  f.grabacion().AsignarNumeroComprobante(false);
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA"}) EXPECT_TRUE(f.caja(c).isEnabled()) << c;
  EXPECT_EQ(f.texto("NUMERO"), QStringLiteral("00000012"));
  // The type allows A, B and C, yet no letter is worked out in this mode.
  EXPECT_TRUE(f.texto("LETRA").isEmpty());
}

// RM-C is numbered in a series of its own, at point of sale 9999 with letter X, although the RM
// type's list says R. With nothing stored there, the number starts at 1.
TEST(AsignarNumeroComprobante, SerieInternaDelRemitoContado) {
  Form f;
  f.ejecuta(vouchertest::tipo(QStringLiteral("RM"), QStringLiteral("R")));
  f.tipo("RM-C");
  f.grabacion().AsignarNumeroComprobante(false);
  EXPECT_EQ(f.texto("SUCURSAL"), QStringLiteral("9999"));
  EXPECT_EQ(f.texto("NUMERO"), QStringLiteral("00000001"));
  EXPECT_EQ(f.texto("LETRA"), QStringLiteral("X"));

  // An identifier is the point of sale in four digits, the number in eight and the letter: 9999,
  // 00000041, X. The next proposal must be 42, which shows that it comes from the stored vouchers
  // and not from the 00000001 still in the box.
  f.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('RM', '999900000041X', 0)"));
  f.grabacion().AsignarNumeroComprobante(false);
  EXPECT_EQ(f.texto("NUMERO"), QStringLiteral("00000042"));
  EXPECT_TRUE(f.registro.isEmpty()) << f.registro.join(QLatin1Char(',')).toStdString();  // no point-of-sale choice
}

TEST(AsignarNumeroComprobante, UnNumeroTomadoPasaAlSiguienteDeTodasLasLetras) {
  FormDemo f;
  f.tipo("FC", "Factura");
  f.caja("CONDICIONIVA").setText(QStringLiteral("1"));
  // Without the demo's own A invoices, the series proposes 0001-00000001-A, which no stored
  // voucher holds: it stands.
  f.ejecuta(QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE LIKE '0001%A'"));
  f.grabacion().AsignarNumeroComprobante(true);
  EXPECT_EQ(f.texto("SUCURSAL") + f.texto("NUMERO") + f.texto("LETRA"), QStringLiteral("000100000001A"));

  // Taken, while letter B already used 57 at that point of sale: above every letter's number.
  f.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '000100000001A', 0)"));
  // The letter stays A but the number must clear B's as well: the highest stored is 57, so 58
  // follows. Looking at letter A alone would give 2.
  f.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '000100000057B', 0)"));
  // The proposal itself passes over it, as the save's renumbering does: the header shows the
  // number the save takes.
  f.grabacion().AsignarNumeroComprobante(false);
  EXPECT_EQ(f.texto("SUCURSAL") + f.texto("NUMERO") + f.texto("LETRA"), QStringLiteral("000100000058A"));
  // Asking again does not use up a number: 58 is still not stored, so it is proposed again and not
  // 59.
  f.grabacion().AsignarNumeroComprobante(true);
  EXPECT_EQ(f.texto("SUCURSAL") + f.texto("NUMERO") + f.texto("LETRA"), QStringLiteral("000100000058A"));
}

TEST(AsignarNumeroComprobante, LaFacturaDelDemoMuestraSerieNumeroYLetra) {
  FormDemo f;
  f.tipo("FC", "Factura");
  f.caja("CUENTA").setText(QStringLiteral("C0001"));
  // Filled before the call because the letter is worked out from this box; condition 1 leads to A
  // here.
  f.caja("CONDICIONIVA").setText(QStringLiteral("1"));
  f.grabacion().AsignarNumeroComprobante(false);
  EXPECT_EQ(f.texto("SUCURSAL"), QStringLiteral("0001"));
  // The series stands at its first number, which the demo's stored A invoices hold: the next
  // free one after every letter's at that point of sale (its B invoices reach 12).
  EXPECT_EQ(f.texto("NUMERO"), QStringLiteral("00000013"));
  EXPECT_EQ(f.texto("LETRA"), QStringLiteral("A"));
  // The demo's series does not let the operator edit the number.
  EXPECT_FALSE(f.caja("NUMERO").isEnabled());
}

// The business unit can select another series, and with it the point of sale, the number and the
// letters allowed: the same type and customer condition give M in unit 9 and A in unit 5.
TEST(AsignarNumeroComprobante, LaUnidadDeNegocioEligeLaListaDeLetras) {
  FormDemo f;
  f.tipo("FC", "Factura");
  f.caja("CONDICIONIVA").setText(QStringLiteral("1"));
  f.form.LblUneg->setText(QStringLiteral("9"));
  // The unit is kept in two places, plain in the label and right-aligned to four characters in the
  // session. The test changes both together before each call.
  data::Session::current().UnegocioSesion = QStringLiteral("   9");
  f.grabacion().AsignarNumeroComprobante(false);
  EXPECT_EQ(f.texto("SUCURSAL") + f.texto("NUMERO") + f.texto("LETRA"), QStringLiteral("000200000001M"));
  // A unit without a series of its own reads the series without a unit.
  f.form.LblUneg->setText(QStringLiteral("5"));
  data::Session::current().UnegocioSesion = QStringLiteral("   5");
  f.grabacion().AsignarNumeroComprobante(false);
  EXPECT_EQ(f.texto("LETRA"), QStringLiteral("A"));
}

// One form serves both values, SI first, so the pass with NO must actively disable the boxes that
// the first pass left enabled.
TEST(AsignarNumeroComprobante, NumeroEditableSegunElTipo) {
  Form f;
  f.ejecuta(vouchertest::tipo(QStringLiteral("RM"), QString()));
  f.tipo("RM-C");
  for (const char* valor : {"SI", "NO"}) {
    f.ejecuta(QStringLiteral("UPDATE V_TA_CPTE SET Modificanumeracion = '%1'").arg(QLatin1String(valor)));
    f.grabacion().AsignarNumeroComprobante(false);
    EXPECT_EQ(f.caja("NUMERO").isEnabled(), QLatin1String(valor) == QLatin1String("SI")) << valor;
    EXPECT_EQ(f.caja("LETRA").isEnabled(), QLatin1String(valor) == QLatin1String("SI")) << valor;
  }
}

// The rows fix the order of precedence: what the box already holds, then the type's deposit, then
// DEPOSITODEFAULT, then the seller's. With 05 on the type and 07 as default, an empty box gets 05,
// but a box holding 09 keeps it.
TEST(AsignarNumeroComprobante, DepositoPropuesto) {
  struct Caso {
    const char* delTipo;
    const char* porDefecto;
    const char* caja;
    const char* queda;
  } casos[] = {
      {"05", "07", "", "05"},
      {"", "07", "", "07"},
      {"", "", "", "02"},  // the seller's
      {"05", "07", "09", "09"},
  };
  for (const Caso& c : casos) {
    // A new form for each row, so that a default or a box filled by one case cannot reach the
    // next.
    Form f;
    f.ejecuta(vouchertest::tipo(QStringLiteral("RM"), QString()));
    f.ejecuta(QStringLiteral("UPDATE V_TA_CPTE SET IdDeposito = ") + vouchertest::lit(QLatin1String(c.delTipo)));
    f.ejecuta(QStringLiteral("INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, IdDeposito) VALUES ('   3', 'SUR', '02')"));
    // A row without a default leaves the setting unwritten instead of storing an empty one.
    if (*c.porDefecto) f.setCfg(QStringLiteral("DEPOSITODEFAULT"), QLatin1String(c.porDefecto));
    f.tipo("RM-C");
    // The seller is stored as "   3" and typed as "3", so the lookup has to pad the box's text to
    // find the deposit.
    f.caja("IdVendedor").setText(QStringLiteral("3"));
    f.caja("IdDeposito").setText(QLatin1String(c.caja));
    f.grabacion().AsignarNumeroComprobante(false);
    EXPECT_EQ(f.texto("IdDeposito"), QLatin1String(c.queda)) << c.delTipo << '/' << c.porDefecto << '/' << c.caja;
  }
  // Not while the whole voucher is validated.
  Form f;
  f.ejecuta(vouchertest::tipo(QStringLiteral("RM"), QString()));
  f.setCfg(QStringLiteral("DEPOSITODEFAULT"), QStringLiteral("07"));
  f.tipo("RM-C");
  // The same setup with this flag off is the table's second row, which proposes 07; with it on,
  // the box must stay empty.
  f.form.estado.mRevalidando = true;
  f.grabacion().AsignarNumeroComprobante(false);
  EXPECT_TRUE(f.texto("IdDeposito").isEmpty());
}

// The form's log shows which point-of-sale choice was requested, if any. EFC and FP ask for theirs
// unconditionally here, while EFCE asks only when PV_eFacturaCredito has a value.
TEST(AsignarNumeroComprobante, ElPuntoDeVentaDeElectronicasYProformas) {
  struct Caso {
    const char* tc;
    const char* pvCredito;
    const char* llamadas;
  } casos[] = {
      {"EFC", "", "SucursalEFC"},
      {"EFCE", "", ""},
      {"EFCE", "0007", "SucursalEFC"},
      {"EEFC", "", ""},
      {"FP", "", "SucursalFP"},
      {"FC", "", ""},
  };
  for (const Caso& c : casos) {
    Form f;
    for (const char* t : {"FC", "FP"}) f.ejecuta(vouchertest::tipo(QLatin1String(t), QStringLiteral("ABE")));
    if (*c.pvCredito) f.setCfg(QStringLiteral("PV_eFacturaCredito"), QLatin1String(c.pvCredito));
    f.tipo(c.tc);
    f.caja("CONDICIONIVA").setText(QStringLiteral("1"));
    f.grabacion().AsignarNumeroComprobante(false);
    // The whole log is compared, so a choice requested twice or an extra one fails too; an empty
    // text means that none was requested.
    EXPECT_EQ(f.registro.join(QLatin1Char(',')), QLatin1String(c.llamadas)) << c.tc << ' ' << c.pvCredito;
  }
}

// Cleaning removes quotes and control characters but must keep the four-character alignment: "'2'"
// becomes "   2", and "   1" keeps its leading blanks. An empty unit stays empty instead of
// turning into four blanks.
TEST(AsignarNumeroComprobante, LaUnidadDeLaSesionSeLimpiaSinPerderSuFormato) {
  const struct {
    const char* antes;
    const char* despues;
  } casos[] = {{"   1", "   1"}, {"'2'", "   2"}, {"\x02   3", "   3"}, {"", ""}};
  for (const auto& c : casos) {
    Form f;
    f.ejecuta(vouchertest::tipo(QStringLiteral("RM"), QString()));
    f.tipo("RM-C");
    // The unit lives in the shared session, not in the form, so the call's cleaning is read back
    // from there.
    data::Session::current().UnegocioSesion = QString::fromLatin1(c.antes);
    f.grabacion().AsignarNumeroComprobante(false);
    EXPECT_EQ(data::Session::current().UnegocioSesion, QLatin1String(c.despues)) << c.antes;
  }
}
}  // namespace asignarnumero_test
