/*
 * Checks the voucher-type catalogue: the text of the list entries, the lists built for the form's
 * modes and settings, the first selection, the window caption and the lookup in the voucher-type
 * table. Tests that need table rows or settings open a SesionVentas with them before calling the
 * catalogue, because the functions take no data source as an argument. A FormState then goes
 * through ArmaListaTC, which returns the basic list, and AgregaTiposTicketYElectronicos, which
 * appends to that same list, so the calls must run in this order. Lists are compared whole, so the
 * order and the padding of the entries count as much as their presence.
 */
#include "voucher/VoucherFixture.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/types/TiposComprobante.h"

#include <functional>
#include "data/Settings.h"
#include <gtest/gtest.h>

namespace catalogotc_test {
using vouchertest::SesionVentas;
using vouchertest::tipo;
using voucher::FormState;

using namespace data;

namespace {

// Both parts are decoded as UTF-8 because descriptions such as "Nota de Crédito" are narrow
// literals with accents; read as Latin-1 they would not equal the catalogue's text.
QString e(const char* descripcion, const char* codigo) {
  return voucher::EntradaTC(QString::fromUtf8(descripcion), QString::fromUtf8(codigo));
}

// The rows cover the sources of a list entry: codes the catalogue words itself (FC, NC, RM, NP), a
// code whose description comes from the table (OT), one that the table alone does not bring in
// (TK) and one with null letters (ND).
QString tiposVentas() {
  return tipo(QStringLiteral("FC"), QStringLiteral("AB")) + tipo(QStringLiteral("NC"), QStringLiteral("AB")) +
         tipo(QStringLiteral("RM"), QStringLiteral("R")) + tipo(QStringLiteral("NP"), QStringLiteral("X")) +
         tipo(QStringLiteral("OT"), QStringLiteral("X"), QStringLiteral("Orden de Trabajo")) +
         tipo(QStringLiteral("TK"), QStringLiteral("B"), QStringLiteral("Ticket de tabla")) +
         tipo(QStringLiteral("ND"), QString(), QStringLiteral("Nota sin letras"));
}

TEST(CatalogoTC, FormatoDeLasEntradas) {
  // The gap is a fixed 30 blanks, not padding up to a column: "Factura" gives 7 + 30 + 2 = 39
  // characters, and a longer description moves its code further right.
  EXPECT_EQ(e("Factura", "FC"), QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
  EXPECT_EQ(voucher::CodigoDeEntrada(e("Factura", "FC")), QStringLiteral("FC"));
  // The code comes back in upper case, so "rm-t" in an entry and "RM-T" in a comparison are the
  // same type.
  EXPECT_EQ(voucher::CodigoDeEntrada(e("Remito", "rm-t")), QStringLiteral("RM-T"));
}

TEST(CatalogoTC, ListaDeVentas) {
  SesionVentas s(tiposVentas());
  FormState f;
  QStringList l = voucher::ArmaListaTC(f);
  voucher::AgregaTiposTicketYElectronicos(l, f, QStringLiteral("V_MV_VENTAS"));
  // "Factura" and "Factura por Cuenta y Orden" both carry FC, so a code alone does not identify an
  // entry. The OT entry comes with its code padded to four characters, which CodigoDeEntrada has
  // to strip.
  const QStringList esperada{e("Factura", "FC"),
                             e("Factura Contado", "FC-C"),
                             e("Nota de Crédito", "NC"),
                             e("Remito", "RM"),
                             e("Remito p/Transporte", "RM-O"),
                             e("Nota de Pedidos", "NP"),
                             e("Factura por Cuenta y Orden", "FC"),
                             QStringLiteral("Orden de Trabajo") + QString(30, QLatin1Char(' ')) + QStringLiteral("OT  ")};
  EXPECT_EQ(l, esperada);  // "ND" without letters is not offered; the table's "TK" never
  EXPECT_EQ(voucher::CodigoDeEntrada(l.last()), QStringLiteral("OT"));
}

TEST(CatalogoTC, ListasPorModoYTiposElectronicos) {
  SesionVentas s(tiposVentas() + tipo(QStringLiteral("TKFC"), QStringLiteral("A")) +
                 vouchertest::cfg(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")) +
                 vouchertest::cfg(QStringLiteral("PV_eFacturaCredito"), QStringLiteral("0005")));
  struct Caso {
    const char* que;
    std::function<void(FormState&)> modo;
    bool fiscal;
    const char* programa;
    QStringList lista;
  } casos[] = {
      {"remitos", [](FormState& f) { f.SoloRemitos = true; }, true, "V_MV_VENTAS", {e("Remito", "RM")}},
      {"pedidos del centro de distribución con impresora fiscal",
       [](FormState& f) { f.SoloNotasPedidoCD = true; }, true, "V_MV_VENTAS",
       {e("Nota de Pedidos", "NP"), e("Ticket", "TK"), e("Ticket Factura", "TKFC")}},
      {"edición de oficina", [](FormState& f) { f.SoloNotasPedidoCD = true; }, true, "v_mv_ventasof",
       {e("Nota de Pedidos", "NP")}},
      {"transferencia", [](FormState& f) { f.RemitoTransferencia = true; }, true, "V_MV_VENTAS", {e("Remito", "RM")}},
      {"débitos a proveedores", [](FormState& f) { f.DebitosProveedores = true; }, false, "V_MV_VENTAS",
       {e("Debito al Proveedor", "ND"), e("E-Nota de Débito", "END")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // A new state for each row: the mode flags add up, and ArmaListaTC itself writes to the state,
    // so a shared one would carry the previous mode into the next list.
    FormState f;
    c.modo(f);
    // The fiscal flag does not bring the ticket types by itself. It is set in the first four rows,
    // yet TK and TKFC are expected just for the distribution-centre orders under "V_MV_VENTAS";
    // the same mode under "v_mv_ventasof" gets none.
    f.HayControladorFiscal = c.fiscal;
    QStringList l = voucher::ArmaListaTC(f);
    voucher::AgregaTiposTicketYElectronicos(l, f, QString::fromLatin1(c.programa));
    EXPECT_EQ(l, c.lista);
  }
  // A transfer delivery note is a distribution-centre order for what follows.
  FormState t;
  t.RemitoTransferencia = true;
  // The returned list is dropped on purpose: what is checked is the flag the call leaves in the
  // state.
  voucher::ArmaListaTC(t);
  EXPECT_TRUE(t.SoloNotasPedidoCD);

  FormState ventas;
  QStringList l = voucher::ArmaListaTC(ventas);
  voucher::AgregaTiposTicketYElectronicos(l, ventas, QStringLiteral("V_MV_VENTAS"));
  // The electronic types close the list: the three plain ones first, then the three MiPyMEs ones,
  // each group in the order invoice, debit note, credit note as far as "E-Factura" starts both.
  const QStringList cola = l.mid(l.size() - 6);
  EXPECT_EQ(cola, (QStringList{e("E-Factura", "EFC"), e("E-Nota de Débito", "END"), e("E-Nota de Crédito", "ENC"),
                               e("E-Factura de Crédito Electronica MiPyMEs", "EFCE"),
                               e("E-Nota de Débito Electronica MiPyMEs", "ENDE"),
                               e("E-Nota de Crédito Electronica MiPyMEs", "ENCE")}));
}

TEST(CatalogoTC, FacturaYRemitoSegunMaderera) {
  SesionVentas s(tipo(QStringLiteral("RM"), QStringLiteral("R")) +
                 vouchertest::cfg(QStringLiteral("UsaFacturaYRemito"), QStringLiteral("SI")));
  FormState f;
  EXPECT_FALSE(voucher::ArmaListaTC(f).contains(e("Factura y Remito", "FC-R")));  // needs the invoice type
  // The mode changes the code behind the same description from FC-R to RM-F, and with it the row
  // that is needed: the table here holds RM and no FC, so the entry appears now and did not
  // before.
  Session::current().ModoMaderera = true;
  EXPECT_TRUE(voucher::ArmaListaTC(f).contains(e("Factura y Remito", "RM-F")));
}

TEST(CatalogoTC, PrimeraSeleccionYCaption) {
  SesionVentas s(tiposVentas() + vouchertest::cfg(QStringLiteral("PrimeroFacturaContado"), QStringLiteral("SI")));
  FormState f;
  const QStringList l = voucher::ArmaListaTC(f);
  EXPECT_EQ(l[voucher::PrimeraSeleccionTC(l, f)], e("Factura Contado", "FC-C"));
  f.HayControladorFiscal = true;
  QStringList conTicket = l;
  conTicket << e("Ticket", "TK") << e("Ticket Factura", "TKFC");
  // Two entries were appended, so size() - 2 is the "Ticket" one. With a fiscal controller it wins
  // over the cash invoice, although PrimeroFacturaContado is still "SI".
  EXPECT_EQ(voucher::PrimeraSeleccionTC(conTicket, f), conTicket.size() - 2);
  s.setCfg(QStringLiteral("PrimeroFacturaContado"), QString());
  // -1 means no preferred entry, so a caller must test the result before using it as an index. The
  // controller flag is still set here, but this list has no ticket to prefer.
  EXPECT_EQ(voucher::PrimeraSeleccionTC(l, f), -1);

  FormState m;
  EXPECT_EQ(voucher::CaptionPorModo(m), QStringLiteral("Carga de Comprobantes de Ventas"));
  m.ModificacionPedidos = true;
  EXPECT_EQ(voucher::CaptionPorModo(m), QStringLiteral("Modificacion - Consulta - Comprobantes de Ventas"));
  m.EnvioMantenimiento = true;
  // ModificacionPedidos is still set, so this also fixes the precedence: EnvioMantenimiento
  // decides the caption. The blank at its end is part of the text.
  EXPECT_EQ(voucher::CaptionPorModo(m), QStringLiteral("Carga de Comprobantes - REMITOS POR OT "));
}

TEST(CatalogoTC, ExisteCpteTabla) {
  SesionVentas s(tipo(QStringLiteral("FC"), QString(), QStringLiteral("a"), QStringLiteral("D"), 1) +
                 tipo(QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("D"), 2) +
                 tipo(QStringLiteral("NC"), QString(), QStringLiteral("c")) + tipo(QStringLiteral("ND"), QStringLiteral("")));
  EXPECT_TRUE(voucher::existeCpteTabla(QStringLiteral("FC")));  // a later row has letters
  EXPECT_FALSE(voucher::existeCpteTabla(QStringLiteral("NC")));  // null letters
  EXPECT_FALSE(voucher::existeCpteTabla(QStringLiteral("ND")));  // empty letters
  EXPECT_FALSE(voucher::existeCpteTabla(QStringLiteral("  ")));
  EXPECT_FALSE(voucher::existeCpteTabla(QStringLiteral("F'C")));  // quoted, no SQL error
  // A false result looks the same for a code that is absent and for a query that failed; the empty
  // error list of the connection tells the two apart.
  EXPECT_EQ(gDB().gCnn().errors().Count(), 0);
}

}  // namespace
}  // namespace catalogotc_test
