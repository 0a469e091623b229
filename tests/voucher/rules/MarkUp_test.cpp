// A line's markup against its family's base: the real markup, the decision by voucher type and
// settings, and its marks on the voucher during the whole-voucher validation.
#include "voucher/rules/MarkUp.h"

#include "support/Texto.h"
#include "voucher/rules/DatosValidosFixture.h"

#include "data/Session.h"
#include "platform/ui/DialogService.h"

#include <gtest/gtest.h>

namespace markup_test {
using voucher::DecideMarkUp;
using voucher::LineaMarkUp;
namespace col = common::ColArticulo;

namespace {

// The warning alone. The code and description appear trimmed although linea() supplies them with
// blanks, and the figures are the real markup of 40 and the base of 45.
const QString kM2 = QStringLiteral(
    "Articulo: A1 Tornillo\r\nEl Mark UP Real informado (40%) esta por debajo del Mark Up base informado para la familia del "
    "producto! (45%)");
// The same warning with the notice that the voucher stays blocked, as used for orders. It is built
// from kM2, so it has to be defined after it.
const QString kM1 = kM2 + QStringLiteral("\r\n\r\nEL COMPROBANTE QUEDARA BLOQUEADO HASTA SU APROBACION!");

// Price 150, discount 10, cost 100: a real markup of 40.
LineaMarkUp linea(const char* tc, const char* base) {
  // Amounts are texts, as they come from the grid's cells. The password switch starts on, which is
  // enough for the FC and NP lines to be checked. The tests change just the field they study.
  LineaMarkUp l;
  l.TC = QLatin1String(tc);
  l.PideClaveMarkUpBase = true;
  l.Codigo = QStringLiteral(" A1 ");
  l.Descripcion = QStringLiteral("Tornillo ");
  l.PrecioSinIVA = QStringLiteral("150");
  l.ImporteDescuento = QStringLiteral("10");
  l.Costo = QStringLiteral("100");
  l.MKBaseFamilia = QLatin1String(base);
  return l;
}

}  // namespace

// The result is the price less discount and cost, as a percentage of the cost: (150 - 10 - 100) /
// 100 gives 40, and 90 against 100 gives -10. A price or cost of 0 or less gives 100 instead of a
// division. The last case shows rounding to four decimals: 97 / 3 gives 3233.3333.
TEST(MarkUp, MarkUpReal) {
  struct Caso {
    double precio, descuento, costo, real;
  };
  const Caso casos[] = {
      {150, 10, 100, 40}, {150, 0, 0, 100}, {0, 0, 100, 100}, {-5, 0, 100, 100}, {100, 0, -1, 100},
      {90, 0, 100, -10}, {100, 0, 3, 3233.3333},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(voucher::MarkUpReal(rt::Money::fromDouble(c.precio), rt::Money::fromDouble(c.descuento), rt::Money::fromDouble(c.costo)),
              rt::Money::fromDouble(c.real))
        << c.precio << " " << c.costo;
}

// Equal to the base is accepted: 40 passes against 40 and fails against 40,0001. A cost of 0
// counts as a markup of 100, so it fails against 120 and passes against 35. A base that is empty,
// 0 or negative means that the line is not checked at all.
TEST(MarkUp, LimiteDeLaBase) {
  struct Caso {
    const char* base;
    const char* costo;
    bool debajo;
    bool controlada;
  };
  const Caso casos[] = {
      {"40", "100", false, true}, {"40,0001", "100", true, true}, {"120", "0", true, true}, {"35", "0", false, true},
      {"0", "100", false, false}, {"", "100", false, false},   {"-5", "100", false, false},
  };
  for (const Caso& c : casos) {
    LineaMarkUp l = linea("FC", c.base);
    l.Costo = QLatin1String(c.costo);
    const auto d = DecideMarkUp(l);
    EXPECT_EQ(d.Rechaza, c.debajo) << c.base << " " << c.costo;
    EXPECT_EQ(d.Controlada, c.controlada) << c.base;
  }
}

// Each line has a real markup of 40 against 45, so only type and switches decide. Invoices (FC)
// and RM are refused, an order (NP) passes but is blocked, and the other types pass with at most a
// mark. The password switch gives reason 01 and no message, and it prevails when both switches are
// on. MarkUpBase alone gives the message. An order gets its message and no reason either way.
TEST(MarkUp, TablaDeDecision) {
  struct Caso {
    const char* tc;
    bool bloqueadoAntes;
    bool pideClave;
    bool markUpBase;
    bool rechaza, bloquea;
    const char* motivo;
    QString mensaje;
  };
  const Caso casos[] = {
      {"FC", false, true, false, true, false, "01", {}},
      {"RM", false, true, false, true, false, "01", {}},
      {"FC", false, false, true, true, false, "", kM2},
      {"RM", false, false, true, true, false, "", kM2},
      {"NP", false, true, false, false, true, "", kM1},
      {"NP", false, false, true, false, true, "", kM1},
      {"ND", false, true, false, false, false, "01", {}},
      {"FP", false, true, false, false, false, "01", {}},
      {"ND", false, false, true, false, false, "", kM2},
      {"TK", false, false, true, false, false, "", kM2},
      {"PR", false, true, true, false, false, "01", {}},
      {"NP", true, true, false, false, true, "", kM1},  // an earlier line blocked the order
      // Without MarkUpBase only the five types with the password switch are checked.
      {"TK", false, true, false, false, false, "", {}},
      {"FC", false, false, false, false, false, "", {}},
  };
  for (const Caso& c : casos) {
    LineaMarkUp l = linea(c.tc, "45");
    l.CpteBloqueado = c.bloqueadoAntes;
    l.PideClaveMarkUpBase = c.pideClave;
    l.MarkUpBase = c.markUpBase;
    const auto d = DecideMarkUp(l);
    const std::string caso = std::string(c.tc) + (c.pideClave ? " clave" : "") + (c.markUpBase ? " base" : "");
    EXPECT_EQ(d.Rechaza, c.rechaza) << caso;
    EXPECT_EQ(d.CpteBloqueado, c.bloquea) << caso;
    EXPECT_EQ(str(d.Motivo), c.motivo) << caso;
    EXPECT_EQ(str(d.Mensaje), str(c.mensaje)) << caso;
  }
}

// With SoloPedidosCD the password switch no longer brings an order under control. MarkUpBase still
// does, and the order is then blocked as usual.
TEST(MarkUp, PedidosDeDistribucionSoloConMarkUpBase) {
  LineaMarkUp l = linea("NP", "45");
  l.SoloPedidosCD = true;
  EXPECT_FALSE(DecideMarkUp(l).Controlada);
  l.MarkUpBase = true;
  EXPECT_TRUE(DecideMarkUp(l).CpteBloqueado);
}

TEST(MarkUp, EnElComprobante) {
  // Two lines below their base: an order warns twice and is saved blocked, an invoice stops at
  // the first.
  for (const char* tc : {"NP", "FC"}) {
    datosvalidostest::Cpte f;
    // With the password off and MarkUpBase on, the decision takes the route that gives a message
    // instead of a reason code.
    data::Session::current().PideClaveMarkUp = false;
    f.form.estado.MarkUpBase = true;
    f.tipo("Comprobante", tc);
    f.caja("CONDICIONIVA").setText(QStringLiteral("2"));
    for (int fila : {1, 2}) {
      f.linea(fila, "A1", "1");
      ui::FlexGrid& g = f.form.MSFlexGrid2;
      g.setTextMatrix(fila, col::Descripcion, QStringLiteral("Tornillo"));
      g.setTextMatrix(fila, col::AuxPrecioSinIVA, QStringLiteral("150"));
      g.setTextMatrix(fila, col::AuxImporteDescuentoArticulo, QStringLiteral("10"));
      g.setTextMatrix(fila, col::Costo, QStringLiteral("100"));
      g.setTextMatrix(fila, col::MKBaseFamilia, QStringLiteral("45"));
    }
    const bool pedido = QLatin1String(tc) == QLatin1String("NP");
    // Scripted before the validation, which opens the boxes while it runs. The order needs two
    // because it goes on after a warning.
    f.dialogs.expectMsgBox().prompt(pedido ? kM1 : kM2).style(ui::vbInformation).title(QStringLiteral("Aviso al Operador!")).times(pedido ? 2 : 1);
    EXPECT_EQ(f.valida(), pedido) << tc;
    EXPECT_EQ(f.form.estado.CpteBloqueado, pedido) << tc;
    // The invoice's second line was not reached.
    EXPECT_EQ(f.celdas().size(), pedido ? 4 : 2) << tc;
  }
}

// The password route on a debit note: the voucher passes without a message and the reason is left
// in the line's CodError cell.
TEST(MarkUp, MotivoEnLaLineaYBloqueoBorradoAlEmpezar) {
  datosvalidostest::Cpte f;
  data::Session::current().PideClaveMarkUp = true;
  f.tipo("Nota de Debito", "ND");
  f.caja("CONDICIONIVA").setText(QStringLiteral("2"));
  // ND does not block, so the flag can end false only if the validation clears it before checking
  // the lines.
  f.form.estado.CpteBloqueado = true;  // left by an earlier voucher
  ui::FlexGrid& g = f.form.MSFlexGrid2;
  // A cost of 0 gives a real markup of 100, which is still below the base of 120.
  g.setTextMatrix(1, col::Costo, QStringLiteral("0"));
  g.setTextMatrix(1, col::MKBaseFamilia, QStringLiteral("120"));
  EXPECT_TRUE(f.valida());
  EXPECT_EQ(str(g.TextMatrix(1, col::CodError)), "01");
  EXPECT_FALSE(f.form.estado.CpteBloqueado);
}
}  // namespace markup_test
