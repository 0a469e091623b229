// The running balances of a point-of-sale workstation: the statements' texts for the cases
// that decide them, and the statements run on SQLite, twice, read back.
#include "voucher/save/AcumuladorSaldos.h"

#include "GrabacionFixture.h"

#include "common/Scripts.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"

#include <gtest/gtest.h>

namespace acumuladorsaldos_test {
using grabaciontest::Form;
using voucher::SentenciaSaldoCuenta;

namespace {

// The amount arrives as finished text, so a case states exactly how a number must print. The
// account is quoted without doubling apostrophes, which limits this helper to plain accounts such
// as C1. The three values go in through one arg call, so text inside one value is never taken for
// another marker.
QString saldo(const char* cuenta, const char* vendedor, const char* importe) {
  const QString c = QStringLiteral("'%1'").arg(QLatin1String(cuenta));
  const QString v = QStringLiteral("'%1'").arg(QLatin1String(vendedor));
  return QStringLiteral("if exists (select * from ma_cuentas_saldos where cuenta = %1 and idvendedor = %2) UPDATE "
                        "MA_CUENTAS_SALDOS SET SALDO = SALDO + %3  WHERE CUENTA = %1 AND IDVENDEDOR = %2 else insert into  "
                        "MA_CUENTAS_SALDOS (cuenta,SALDO,idvendedor) values (%1,%3 ,%2)")
      .arg(c, v, QLatin1String(importe));
}

// The type's sign is the stock library's; here credit notes reduce the balance.
class GrabacionConSigno : public voucher::Grabacion {
 public:
  using Grabacion::Grabacion;
  // One entry per sign request, with " libro" appended when the VAT book flag is set, so a test
  // can check both how often the sign was asked for and how.
  QStringList pedidos;
  int ObtieneSignoComprobante(const QString& TC, bool LibroIVA) override {
    pedidos << TC + (LibroIVA ? QStringLiteral(" libro") : QString());
    return TC.trimmed() == QLatin1String("NC") ? -1 : 1;
  }
};

struct Acumulador : Form {
  GrabacionConSigno& signo = form.instala<GrabacionConSigno>();
  Acumulador() {
    ejecuta(vouchertest::tipo(QStringLiteral("NC  "), QStringLiteral("A,B"), QStringLiteral("Nota de Credito"),
                              QStringLiteral("H")));
    // With this flag off ActualizaAcumulador adds no statement at all, so every case that expects
    // text depends on it.
    modulo().HayServidorTPV = true;
  }
  // Account and seller travel through the form's boxes and the two amounts through its totals;
  // only the type is a parameter. All four must be set before the call.
  QStringList acumula(const char* tc, const char* cuenta, const char* vendedor, double total, double cobrado) {
    caja("CUENTA").setText(QString::fromUtf8(cuenta));
    caja("IdVendedor").setText(QLatin1String(vendedor));
    form.Totales().mTotal = rt::Money::fromDouble(total);
    form.Totales().mTotalCobrado = rt::Money::fromDouble(cobrado);
    // The list goes in holding one empty string, and empty entries are dropped afterwards, so an
    // empty result means that no statement was added.
    QStringList lista{QString()};
    grabacion().ActualizaAcumulador(lista, QLatin1String(tc));
    lista.removeAll(QString());
    return lista;
  }
  bool corre(const QStringList& lista) {
    bool error = false;
    long nativo = 0;
    common::GActualizarDatoScript(lista, error, nativo);
    return !error;
  }
};

}  // namespace

TEST(ActualizaAcumulador, LasSentenciasDeCadaCaso) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* vendedor;
    double total, cobrado;
    QStringList esperadas;
  };
  // The seller is trimmed and right-aligned to four characters: " 7 " becomes "   7". A seller
  // adds a second statement after the account's own, which carries an empty seller. The type's
  // sign applies to the total only: a credit note of 100 with 30 collected gives -100 and then
  // -30, not +30. A collected amount of zero gives no statement.
  const Caso casos[] = {
      {"factura cobrada en parte, sin vendedor", "FC  ", "", 1210.5, 200,
       {saldo("C1", "", "1210.5"), saldo("C1", "", "-200")}},
      {"nota de credito por el vendedor 7, nada cobrado", "NC  ", " 7 ", 100, 0,
       {saldo("C1", "", "-100"), saldo("C1", "   7", "-100")}},
      {"cobrada con vendedor: cuenta antes que vendedor, importe antes que cobro", "FC  ", "7", 50.25, 50.25,
       {saldo("C1", "", "50.25"), saldo("C1", "   7", "50.25"), saldo("C1", "", "-50.25"), saldo("C1", "   7", "-50.25")}},
      {"nota de credito cobrada: el cobro resta igual", "NC  ", "", 100, 30,
       {saldo("C1", "", "-100"), saldo("C1", "", "-30")}},
  };
  for (const Caso& c : casos) {
    Acumulador a;
    EXPECT_EQ(a.acumula(c.tc, "C1", c.vendedor, c.total, c.cobrado), c.esperadas) << c.nombre;
    // The sign is asked for once per voucher, with the book flag set, even where four statements
    // result.
    EXPECT_EQ(a.signo.pedidos, QStringList{QLatin1String(c.tc) + QStringLiteral(" libro")}) << c.nombre;
  }
}

TEST(ActualizaAcumulador, SinServidorDePuntoDeVentaNada) {
  Acumulador a;
  a.modulo().HayServidorTPV = false;
  EXPECT_TRUE(a.acumula("FC  ", "C1", "7", 1210.5, 200).isEmpty());
  // The server check comes before the sign lookup, so not even that request is made.
  EXPECT_TRUE(a.signo.pedidos.isEmpty());
}

TEST(ActualizaAcumulador, DosVecesEnSQLiteUnaFilaPorClaveConLaSuma) {
  Acumulador a;
  // An account with only a seller row gets its own row from the first voucher.
  a.ejecuta(QStringLiteral("INSERT INTO MA_CUENTAS_SALDOS (Cuenta, idvendedor, Saldo) VALUES ('O''Hara', '   7', 10)"));
  // Each run sends four statements, +1210.5 and -200 for the account alone and again for seller 7,
  // so each key moves by 1010.5.
  ASSERT_TRUE(a.corre(a.acumula("FC  ", "O'Hara", "7", 1210.5, 200)));
  ASSERT_TRUE(a.corre(a.acumula("FC  ", "O'Hara", "7", 1210.5, 200)));
  // Eight statements leave two rows: the seller's, which was there before, and the account's,
  // inserted by the first statement and updated from then on.
  EXPECT_EQ(a.db.count(QStringLiteral("MA_CUENTAS_SALDOS")), 2);
  const auto leido = [&](const char* vendedor) {
    return rt::CDbl(a.db.firstValue(QStringLiteral("SELECT Saldo FROM MA_CUENTAS_SALDOS WHERE Cuenta = 'O''Hara' AND idvendedor = '%1'")
                               .arg(QLatin1String(vendedor)),
                           QStringLiteral("Saldo")));
  };
  // The account's row starts from nothing: 2 x 1010.5 = 2021. The seller's starts at 10 and ends
  // at 2031.
  EXPECT_DOUBLE_EQ(leido(""), 2021);
  EXPECT_DOUBLE_EQ(leido("   7"), 2031);
}

TEST(SentenciaSaldoCuenta, LaCuentaConApostrofeQuedaEntreComillas) {
  vouchertest::SesionVentas s;
  // A null seller is written as '', the key of the account's own row. The minus stays with the
  // amount, so the text reads "SALDO + -0.0001", and the four decimals print without an exponent.
  EXPECT_EQ(SentenciaSaldoCuenta(QStringLiteral("D'A"), QString(), rt::Money::fromDouble(-0.0001)),
            QStringLiteral("if exists (select * from ma_cuentas_saldos where cuenta = 'D''A' and idvendedor = '') UPDATE "
                           "MA_CUENTAS_SALDOS SET SALDO = SALDO + -0.0001  WHERE CUENTA = 'D''A' AND IDVENDEDOR = '' else "
                           "insert into  MA_CUENTAS_SALDOS (cuenta,SALDO,idvendedor) values ('D''A',-0.0001 ,'')"));
}
}  // namespace acumuladorsaldos_test
