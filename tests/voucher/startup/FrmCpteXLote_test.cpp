/*
 * Checks the window that lists the vouchers of a batch: Form_Load cuts the work-mode text into
 * fixed-width items and puts one row for each in the left grid. The right grid gets as many rows,
 * blank until EscribeGenerado fills them.
 */
#include "voucher/startup/FrmCpteXLote.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace frmcptexlote_test {
namespace {

// Row 0 is the heading, so an empty batch still yields "TC/Nro. Cpte.".
QStringList filas(const ui::FlexGrid& g) {
  QStringList r;
  for (int f = 0; f < g.Rows(); ++f) r << g.TextMatrix(f, 0) + QLatin1Char('/') + g.TextMatrix(f, 1);
  return r;
}

}  // namespace

// An item holds the type in four characters, then the number; "NC  000100000001AP0001" shows as
// NC/000100000001A, without the P0001 that follows. The last item may be cut short, as "ND
// 00030000" is.
TEST(FrmCpteXLote, UnaFilaPorItemDelModo) {
  struct Caso {
    const char* modo;
    const char* izquierda;
  } casos[] = {
      {"DebitosProveedores", "TC/Nro. Cpte."},
      {"DebitosProveedoresNC  000100000001AP0001          FC  000200000002BP0002",
       "TC/Nro. Cpte.|NC/000100000001A|FC/000200000002B"},
      {"DebitosProveedoresNC  000100000001AP0001          ND  00030000", "TC/Nro. Cpte.|NC/000100000001A|ND/00030000"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.modo);
    voucher::FrmCpteXLote v;
    v.Form_Load(QString::fromLatin1(k.modo));
    EXPECT_EQ(filas(v.MSFlexGrid1).join(QLatin1Char('|')).toStdString(), k.izquierda);
    // The right-hand rows wait for the vouchers the batch makes.
    EXPECT_EQ(v.MSFlexGrid2.Rows(), v.MSFlexGrid1.Rows());
    for (int f = 1; f < v.MSFlexGrid2.Rows(); ++f) EXPECT_TRUE(v.MSFlexGrid2.TextMatrix(f, 1).isEmpty());
    EXPECT_EQ(v.MSFlexGrid1.ColWidth(0), 500);
    EXPECT_EQ(v.MSFlexGrid2.ColWidth(1), 1500);
  }
}

TEST(FrmCpteXLote, FilasEscritasPorElLote) {
  voucher::FrmCpteXLote v;
  v.Form_Load(QStringLiteral("DebitosProveedoresNC  000100000001AP0001          "));
  v.EscribeGenerado(1, QStringLiteral("ND"), QStringLiteral("000500000007A"));
  // One item gives heading plus one row, so writing row 2 below must extend the grid.
  EXPECT_EQ(v.MSFlexGrid2.Rows(), 2);
  v.EscribeGenerado(2, QStringLiteral("ND"), QStringLiteral("000500000008A"));  // beyond the list: a row is added
  EXPECT_EQ(filas(v.MSFlexGrid2).join(QLatin1Char('|')), QStringLiteral("TC/Nro. Cpte.|ND/000500000007A|ND/000500000008A"));
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Procesando . . ."));
  EXPECT_FALSE(v.isModal());
}
}  // namespace frmcptexlote_test
