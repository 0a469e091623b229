// What an invoice bills and whether it posts its own stock.
#include "GrabacionFixture.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace grabardescargastock_test {
using grabaciontest::Form;

// The origin is read from lblTC, and the rows mix case and spelling: "rms" counts like "RM".
// Delivery notes are billed by FC, TK and FP but not by NC, and a blank applied voucher raises no
// flag.
TEST(VerTipoFc, OrigenYTipo) {
  struct Caso {
    const char* origen;
    const char* tc;
    // A voucher key is branch, number and letter run together: 0001, 00000005 and R give
    // 000100000005R.
    const char* aplicado;
    bool remitos, pedidos, ots;
  } casos[] = {
      {"RM", "FC", "000100000005R", true, false, false},
      {"rms", "TK", "000100000005R", true, false, false},
      {"RM", "FP", "000100000005R", true, false, false},
      {"RM", "NC", "000100000005R", false, false, false},
      {"NP", "FC", "000100000005X", false, true, false},
      {"NP", "TK", "000100000005X", false, false, false},  // a ticket does not bill an order
      {"OTS", "TKFC", "000100000005X", false, false, true},
      {"OT", "FC", "  ", false, false, false},
      {"", "FC", "000100000005R", false, false, false},
  };
  for (const Caso& c : casos) {
    Form f;
    f.tipo(c.tc);
    f.form.lblTC->setText(QLatin1String(c.origen));
    // The flags go in as true, so a false afterwards proves that the method cleared it.
    bool remitos = true, pedidos = true, ots = true;
    f.grabacion().VerTipoFc(remitos, pedidos, ots, QLatin1String(c.aplicado));
    EXPECT_EQ(remitos, c.remitos) << c.origen << ' ' << c.tc;
    EXPECT_EQ(pedidos, c.pedidos) << c.origen << ' ' << c.tc;
    EXPECT_EQ(ots, c.ots) << c.origen << ' ' << c.tc;
  }
}

namespace {

// An invoice of delivery note 0001-00000005-R.
struct Descarga : Form {
  // The three boxes join into 000100000005R, the key under which anterior() stores its rows. With
  // another number here those rows would not be found.
  Descarga() {
    tipo("FC", "Factura");
    caja("AP_SUCURSAL").setText(QStringLiteral("0001"));
    caja("AP_NUMERO").setText(QStringLiteral("00000005"));
    caja("AP_LETRA").setText(QStringLiteral("R"));
  }
  // The first argument of VerSiDescargaStock is both input and result. entrada is its value before
  // the call, which lets a test tell an untouched value from one that was set.
  bool descarga(bool remitos, bool pedidos = false, bool ots = false, bool entrada = true) {
    bool d = entrada;
    grabacion().VerSiDescargaStock(d, remitos, pedidos, ots);
    return d;
  }
  // An earlier invoice of the delivery note, the delivery note's stock rows and a credit note
  // applied to that invoice.
  void anterior(bool facturaAnterior, bool stockDelRemito, bool notaDeCredito) {
    // The rows form a chain: credit note 000100000003A points to invoice 000100000009A, which
    // points to the delivery note. Each insert is optional, so a case can break one link.
    if (facturaAnterior)
      ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TCORIGEN, COMPROBANTEORIGEN) "
                             "VALUES ('FC', '000100000009A', 0, 'RM', '000100000005R')"));
    if (stockDelRemito) ejecuta(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('RM', '000100000005R')"));
    if (notaDeCredito)
      ejecuta(QStringLiteral("INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, TCO_ORIGEN, "
                             "IDCOMPROBANTE_ORIGEN) VALUES ('NC', '0001', '00000003', 'A', '000100000003A', 'FC', '000100000009A')"));
  }
};

}  // namespace

TEST(VerSiDescargaStock, FacturaDeUnRemito) {
  struct Caso {
    bool porReparto;       // "DescargaStockxReparto"
    bool repartoTildado;   // ChkReparto
    // nullptr leaves the setting unwritten, and the expected result is then the same as with "NO".
    const char* remitos;   // "DescargaStockRemitos"
    bool enReparto;        // RepartoPorRemito
    bool descarga;
  } casos[] = {
      {false, false, nullptr, false, true},
      {false, false, "NO", false, true},
      {false, false, "SI", false, false},
      {false, false, nullptr, true, false},
      {true, false, nullptr, false, true},  // not ticked: it moves stock
      {true, true, nullptr, false, false},
      {true, true, "NO", false, false},
  };
  for (const Caso& c : casos) {
    Descarga f;
    // With this flag on, the tick box decides: the last row is ticked and expects no stock
    // movement although the setting is "NO".
    f.form.estado.DescargaStockxReparto = c.porReparto;
    f.form.ChkReparto->setChecked(c.repartoTildado);
    if (c.remitos) f.setCfg(QStringLiteral("DescargaStockRemitos"), QLatin1String(c.remitos));
    f.cabecera.enReparto = c.enReparto;
    EXPECT_EQ(f.descarga(true, false, false, true), c.descarga)
        << c.porReparto << c.repartoTildado << (c.remitos ? c.remitos : "-") << c.enReparto;
  }
}

TEST(VerSiDescargaStock, UnaFacturaAnteriorAnuladaDescargaDeNuevo) {
  struct Caso {
    bool factura, stock, nota;
    bool descarga;
  } casos[] = {
      {true, true, true, true},
      {true, false, true, false},  // the delivery note moved no stock
      {true, true, false, false},
      {false, true, true, false},
  };
  for (const Caso& c : casos) {
    Descarga f;
    // "SI" alone makes the answer false, as the table above shows, so a true here can only come
    // from the annulled earlier invoice.
    f.setCfg(QStringLiteral("DescargaStockRemitos"), QStringLiteral("SI"));
    f.anterior(c.factura, c.stock, c.nota);
    EXPECT_EQ(f.descarga(true), c.descarga) << c.factura << c.stock << c.nota;
  }
}

TEST(VerSiDescargaStock, PedidosOrdenesComodatoYCuentaYOrden) {
  // One form serves all the checks, so their order matters: the flag set halfway is still on for
  // the last one.
  Descarga f;
  EXPECT_FALSE(f.descarga(false, false, false, false));  // nothing applies: the value passed stays
  EXPECT_TRUE(f.descarga(false, false, false, true));
  EXPECT_TRUE(f.descarga(false, true, false, false));
  EXPECT_FALSE(f.descarga(false, false, true, true));
  f.form.estado.DevolucionComodato = true;
  EXPECT_TRUE(f.descarga(false, false, true, false));
  // The type's description alone changes the outcome: an order gave true above and gives false
  // under this text.
  f.tipo("FC", "Factura por Cuenta y Orden");
  EXPECT_FALSE(f.descarga(false, true, false, true));
}
}  // namespace grabardescargastock_test
