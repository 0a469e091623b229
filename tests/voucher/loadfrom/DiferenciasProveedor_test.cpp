// A pending supplier difference copied from its accounting entry into other-concept lines.
#include "voucher/loadfrom/FixtureCarga.h"

#include "common/LineRecord.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/Texto.h"
#include "voucher/validation/Validacion.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace diferenciasproveedor_test {
namespace {

using namespace common::ColOtroConcepto;
using cargatest::Toolbar;

// Stands in for the box validation during a supplier-difference load: it notes the field and its
// text, as in "CUENTA=P0001", and accepts whatever it is given without calling the base. The load
// therefore runs on to the grid, and the tests compare both the noted calls, in their order, and
// the rows left in MSFlexGrid3.
class ValidacionGrabada : public voucher::Validacion {
 public:
  ValidacionGrabada(voucher::FrmMvVentas& f, QStringList& r) : Validacion(f), r_(r) {}
  bool CampoValida(QLineEdit& Control) override {
    r_ << ui::DataField(&Control) + QLatin1Char('=') + Control.text();
    return true;
  }

 private:
  // A reference to the fixture's list, not a copy: clearing `r` before a run also empties what is
  // noted here.
  QStringList& r_;
};

// Builds one entry line. The key is cut 4 + 8 + 1, so "000100000007X" becomes 0001, 00000007 and
// X. `extra` adds column names and `valores` their values; each must begin with a comma and both
// must list the same number of items in the same order.
QString asiento(int secuencia, const char* tc, const char* id, const char* cuenta, const char* importe, const QString& extra = QString(),
                const QString& valores = QString()) {
  const QString i = QLatin1String(id);
  return QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, Importe") + extra +
         QStringLiteral(") VALUES (%1, '%2', '%3', '%4', '%5', '%6', %7").arg(secuencia).arg(QLatin1String(tc), i.mid(0, 4), i.mid(4, 8),
                                                                             i.mid(12, 1), QLatin1String(cuenta), QLatin1String(importe)) +
         valores + QStringLiteral(")\n");
}

QString fixture() {
  // 100 characters do not divide evenly by 45, so the copy has to produce two full pieces and a
  // rest of 10.
  const QString texto = QString(100, QLatin1Char('x'));
  // The first line carries the supplier, the free text and the origin; 121 is the sum of the two
  // lines after it, 100 and 21.
  return asiento(1, "NCPE", "000100000007X", "P0001", "121", QStringLiteral(", DETALLE, TC_ORIGEN, CPTE_ORIGEN"),
                 QStringLiteral(", '") + texto + QStringLiteral("', 'FCC ', '000100000099A'")) +
         asiento(2, "NCPE", "000100000007X", "5101", "100") + asiento(3, "NCPE", "000100000007X", "2105", "21") +
         // The origin's entry holds the rate of its account.
         asiento(1, "FCC ", "000100000099A", "P0001", "500", QStringLiteral(", LIVA_AlicIVA"), QStringLiteral(", 10.5")) +
         // An entry whose origin is no voucher key, with no free text.
         asiento(1, "NCPE", "000100000008X", "P0002", "10", QStringLiteral(", CPTE_ORIGEN"), QStringLiteral(", '00010000009'")) +
         QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION) VALUES ('5101', 'Dif', 'Diferencias de precio')\n");
}

struct Diferencias : Toolbar {
  Diferencias() : Toolbar(fixture()) {
    form.instala<ValidacionGrabada>(r);
    // The general rate differs from the 10.5 of the origin's entry, so the result tells which of
    // the two was used.
    form.estado.PIVA = 21;
  }
  void corre(const char* tc, const char* id) {
    voucher::CargaEnCurso c;
    c.TipoPendiente = QLatin1String(tc);
    c.IdCptePendiente = QLatin1String(id);
    // A runtime error inside the step becomes a test failure with its description instead of being
    // swallowed.
    rt::StepRunner paso(QStringLiteral("TbarCargaCpte"), [](rt::RuntimeError& e) {
      ADD_FAILURE() << str(e.description());
      return 0;
    });
    c.paso = &paso;
    // Cleared just before the call, so the list holds only what this load validates.
    r.clear();
    // The qualified name runs CargaPendientes' own version, even if the fixture's object overrides
    // it.
    paso.ejecuta([&] { carga->CargaPendientes::DiferenciasProveedor(c); });
  }
  // One row as detail|account|book; a text line has the last two empty and so ends in "||".
  QString fila(int f) const {
    const ui::FlexGrid& g = form.MSFlexGrid3;
    return g.TextMatrix(f, Detalle) + QLatin1Char('|') + g.TextMatrix(f, Cuenta) + QLatin1Char('|') + g.TextMatrix(f, IdBono);
  }
};

// A text of exactly 45 gives one piece and no empty tail. An empty text gives one empty piece, not
// an empty list, which is why an entry without free text still adds a line.
TEST(TrozosDeTexto, De45Caracteres) {
  EXPECT_EQ(voucher::TrozosDeTexto(QString(100, QLatin1Char('a'))),
            (QStringList{QString(45, QLatin1Char('a')), QString(45, QLatin1Char('a')), QString(10, QLatin1Char('a'))}));
  EXPECT_EQ(voucher::TrozosDeTexto(QString(45, QLatin1Char('a'))), QStringList{QString(45, QLatin1Char('a'))});
  EXPECT_EQ(voucher::TrozosDeTexto(QString()), QStringList{QString()});
}

TEST(DiferenciasProveedor, ElAsientoEnOtrosConceptos) {
  Diferencias t;
  // Stored with blanks around it: the account must still match 2105 and be left out.
  t.setCfg(QStringLiteral("CUENTADIFMERCADERIAIVA"), QStringLiteral(" 2105 "));
  // The type in lower case is accepted too, and the caption keeps it as it was given.
  t.corre("ncpe", "000100000007X");
  EXPECT_EQ(str(t.texto("AP_SUCURSAL") + t.texto("AP_NUMERO") + t.texto("AP_LETRA")), "000100000007X");
  EXPECT_EQ(str(t.form.lblTC->text()), "ncpe");
  EXPECT_DOUBLE_EQ(t.form.estado.AlicIvaOrigen, 10.5);
  // The account is validated before the amount. There is a single amount, 100, because the 2105
  // line is skipped.
  EXPECT_EQ(str(t.r.join(QLatin1Char('|'))), "CUENTA=P0001|OCImporteSinIva=100");
  EXPECT_EQ(str(t.fila(1)), "5101 Diferencias de precio|5101|0");
  // The free text in lines of 45; the account of the goods-difference VAT is not copied.
  EXPECT_EQ(str(t.fila(2)), str(QString(45, QLatin1Char('x')) + "||"));
  EXPECT_EQ(str(t.fila(3)), str(QString(45, QLatin1Char('x')) + "||"));
  EXPECT_EQ(str(t.fila(4)), str(QString(10, QLatin1Char('x')) + "||"));
  // Heading, one account line, three text lines and the blank row: 6.
  EXPECT_EQ(t.form.MSFlexGrid3.Rows(), 6);
}

TEST(DiferenciasProveedor, CasosDelAsiento) {
  {
    // The goods-difference account blank: every line after the first is copied.
    Diferencias t;
    t.corre("NCPE", "000100000007X");
    EXPECT_EQ(str(t.form.MSFlexGrid3.TextMatrix(2, Cuenta)), "2105");
    EXPECT_EQ(str(t.form.MSFlexGrid3.TextMatrix(2, Detalle)), "2105 ");  // not in the master
  }
  {
    // An origin key that is not 13 characters: the general rate; the header line alone gives
    // one empty text line.
    Diferencias t;
    // This entry's origin key has 11 characters, so no origin is looked up and the rate is the
    // general 21. The 3 rows are the heading, the empty text line and the blank row.
    t.corre("NCPE", "000100000008X");
    EXPECT_DOUBLE_EQ(t.form.estado.AlicIvaOrigen, 21);
    EXPECT_EQ(str(t.fila(1)), "||");
    EXPECT_EQ(t.form.MSFlexGrid3.Rows(), 3);
  }
  {
    // No entry: only the applied voucher and the caption.
    Diferencias t;
    // 3 is neither the general rate nor the origin's, so finding it afterwards shows that the rate
    // was not touched.
    t.form.estado.AlicIvaOrigen = 3;
    t.corre("NCPE", "000100000077X");
    EXPECT_EQ(str(t.texto("AP_NUMERO")), "00000077");
    EXPECT_DOUBLE_EQ(t.form.estado.AlicIvaOrigen, 3);
    EXPECT_TRUE(t.r.isEmpty());
  }
  {
    // Another kind: nothing.
    Diferencias t;
    // The key does exist as an NCPE entry, so it is the type alone that stops the load.
    t.corre("RM", "000100000007X");
    EXPECT_EQ(str(t.texto("AP_NUMERO")), "");
  }
}

}  // namespace
}  // namespace diferenciasproveedor_test
