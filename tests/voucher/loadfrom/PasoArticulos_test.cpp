// The pass over the loaded article lines: substitutes entered again, prepared quantities (the
// weighable and bundle second quantity), lots and series of finished preparations, certified
// quantities.
#include "voucher/loadfrom/FixtureCarga.h"

#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/Texto.h"
#include "voucher/FormFixture.h"
#include "voucher/grids/Grillas.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace pasoarticulos_test {
namespace {

using namespace common::ColArticulo;
using cargatest::Toolbar;

// An article code as the tables keep it (fitted to 25).
QString cod(const char* c) { return QString::fromLatin1(c).leftJustified(25, QLatin1Char(' ')); }

QString linea(const char* id, const char* art, const char* aFacturar, const char* aFacturarUd, const char* unidad = "UN",
              const char* base = "KG", const char* cantidadUd = "1", const char* sustituto = nullptr) {
  return QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR, "
                        "CANTIDADAFACTURARUD, IDUNIDAD, IdUnidadBase, CantidadUD, SUSTITUTO_DE) VALUES ('NP  ', ") +
         vouchertest::lit(QLatin1String(id)) + QStringLiteral(", 0, ") + vouchertest::lit(cod(art)) + QStringLiteral(", 10, ") +
         QLatin1String(aFacturar) + QStringLiteral(", ") + QLatin1String(aFacturarUd) + QStringLiteral(", ") +
         vouchertest::lit(QLatin1String(unidad)) + QStringLiteral(", ") + vouchertest::lit(QLatin1String(base)) +
         QStringLiteral(", ") + QLatin1String(cantidadUd) + QStringLiteral(", ") +
         (sustituto ? vouchertest::lit(cod(sustituto)) : QStringLiteral("NULL")) + QStringLiteral(")\n");
}

QString fixture() {
  return linea("000100000001X", "PES", "10", "4") + linea("000100000001X", "CERO", "10", "0") +
         linea("000100000001X", "BULTO", "10", "4", "BL", "KG", "5") + linea("000100000001X", "NADA", "0", "0") +
         linea("000100000002X", "SUST", "3", "0", "UN", "UN", "1", "VIEJO") + linea("000100000002X", "PES", "3", "0") +
         QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, UMCB4) VALUES (") +
         vouchertest::lit(cod("PES")) + QStringLiteral(", 'Pesable', 'CJ')\n") +
         QStringLiteral("INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES (") +
         vouchertest::lit(cod("PES")) + QStringLiteral(", 'UN  ', '0001', 7)\n") +
         // Two finished preparations and an open one of order 1X.
         QStringLiteral("INSERT INTO MV_PREPARACION (IDPREPARACION, TC, IDCOMPROBANTE, FECHA_INICIO, FECHA_FINALIZACION) VALUES "
                        "(1, 'NP  ', '000100000001X', '2026-12-01', '2026-12-01'), (2, 'NP  ', '000100000001X', '2026-12-02', "
                        "'2026-12-02'), (3, 'NP  ', '000100000001X', '2026-12-03', NULL)\n"
                        "INSERT INTO MV_PREPARACION_DETALLES (IDPREPARACION, IDARTICULO, TC, IDCOMPROBANTE, NROLOTE, NROSERIE) VALUES (1, ") +
         vouchertest::lit(cod("PES")) + QStringLiteral(", 'NP  ', '000100000001X', '-A1', '-S1'), (2, ") + vouchertest::lit(cod("PES")) +
         QStringLiteral(", 'NP  ', '000100000001X', '-B2', NULL), (3, ") + vouchertest::lit(cod("PES")) +
         QStringLiteral(", 'NP  ', '000100000001X', '-C3', '-S3')\n") +
         // A certified delivery note: article PES moved -3 and -2 under complement 3.
         QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES ('RM', "
                        "'000100000001R', 3, ") +
         vouchertest::lit(cod("PES")) + QStringLiteral(", -3), ('RM', '000100000001R', 3, ") + vouchertest::lit(cod("PES")) +
         QStringLiteral(", -2), ('RM', '000100000001R', 4, ") + vouchertest::lit(cod("CERO")) + QStringLiteral(", -9)\n");
}

// The article editor's entry path recorded: the code re-entered and the stock rule's flag then.
class GrillasGrabadas : public voucher::Grillas {
 public:
  GrillasGrabadas(voucher::FrmMvVentas& f, QStringList& r) : Grillas(f), r_(r) {}
  bool falla = false;
  void MSFlexGrid2_DblClick() override { r_ << QStringLiteral("DblClick %1").arg(form.MSFlexGrid2.Row()); }
  void TxtEdit2_KeyDown(int& KeyCode, int Shift) override {
    r_ << QStringLiteral("KeyDown %1 %2 [%3] stock=%4")
              .arg(KeyCode)
              .arg(Shift)
              .arg(form.txtEdit2->text())
              .arg(estado.MostrarStockenConsultas);
    if (falla) throw rt::RuntimeError(13, QStringLiteral("No coinciden los tipos"));
  }

 private:
  QStringList& r_;
};

struct Paso : Toolbar {
  Paso() : Toolbar(fixture()) {
    vouchertest::disponeGrillas(form, 6);
    grillas = &form.instala<GrillasGrabadas>(r);
    data::Session::current().UnidadBL = QStringLiteral("BL");
    data::Session::current().UnidadKG = QStringLiteral("KG");
  }
  // Line n: the article, weighable or not, unit UN, base KG, prices 10 (net 8), cost 4.
  void pon(int fila, const char* art, bool pesable = true) {
    ui::FlexGrid& g = form.MSFlexGrid2;
    g.setTextMatrix(fila, IdArticulo, QLatin1String(art));
    g.setTextMatrix(fila, Pesable, pesable ? QStringLiteral("-1") : QStringLiteral("0"));
    g.setTextMatrix(fila, UD, QStringLiteral("UN"));
    g.setTextMatrix(fila, IdUnidadBase, QStringLiteral("KG"));
    g.setTextMatrix(fila, Cant, QStringLiteral("10"));
    for (int col : {Importe, ImporteCotizado, Precio_Lista}) g.setTextMatrix(fila, col, QStringLiteral("10,00"));
    g.setTextMatrix(fila, AuxPrecioSinIVA, QStringLiteral("8,00"));
    g.setTextMatrix(fila, Costo, QStringLiteral("4,00"));
  }
  // The pass over the lines of source `id` of type `tc`; its answer to a failure.
  void pasa(const char* tc, const char* id, int respuesta = ui::vbAbort) {
    voucher::CargaEnCurso c;
    c.TipoPendiente = QLatin1String(tc);
    c.IdCptePendiente = QLatin1String(id);
    rt::StepRunner paso(QStringLiteral("TbarCargaCpte"), [respuesta](rt::RuntimeError&) { return respuesta; });
    c.paso = &paso;
    paso.ejecuta([&] { carga->CargaPendientes::PasoArticulos(c); });
  }
  QString celda(int fila, int col) const { return form.MSFlexGrid2.TextMatrix(fila, col); }
  GrillasGrabadas* grillas = nullptr;
};

TEST(PasoArticulos, CantidadesPreparadas) {
  Paso t;
  t.form.estado.ReglaNPPreparadas = true;
  t.pon(1, "PES");
  t.pon(2, "CERO");
  t.pon(3, "BULTO");
  t.pon(4, "NADA");
  t.pon(5, "OTRO");
  t.pasa("NP", "000100000001X");
  // Weighable 10 to invoice, 4 in the second unit: the line moves to 4 KG, prices over 0,4.
  const struct {
    int col;
    const char* valor;
  } pesable[] = {{Cant, "4"},   {UD, "KG"},          {AuxCoeficiente, "1"}, {CantEquiv, "4"}, {AuxRestoPorAplicar, "4"},
                 {CantidadBase, "4"}, {AuxTipoCoeficiente, "*"}, {IdUnidadGrabada, "KG"}, {Importe, "25,00"},
                 {AuxPrecioSinIVA, "20,00"}, {Costo, "10,00"}, {ImporteCotizado, "25,00"}, {Precio_Lista, "25,00"},
                 {PrecioSinIVAAnterior, "25,00"}};
  for (const auto& p : pesable) EXPECT_EQ(str(t.celda(1, p.col)), p.valor) << p.col;
  // No second quantity: the quantity to invoice and nothing else.
  EXPECT_EQ(str(t.celda(2, Cant)), "10");
  EXPECT_EQ(str(t.celda(2, UD)), "UN");
  EXPECT_EQ(str(t.celda(2, Importe)), "10,00");
  // A bundle of a kilogram article: prices over the order's units per bundle.
  EXPECT_EQ(str(t.celda(3, Importe)), "2,00");
  EXPECT_EQ(str(t.celda(3, CANT_BL)), "10");
  // Nothing to invoice: the line stays with 0.
  EXPECT_EQ(str(t.celda(4, Cant) + "/" + t.celda(4, CantidadBase)), "0/0");
  // Not in the order: as loaded.
  EXPECT_EQ(str(t.celda(5, Cant)), "10");
  // Lots and series of the finished preparations, joined as the start-up joins them.
  EXPECT_EQ(str(t.celda(1, AuxNroLote)), "-A1B2");
  EXPECT_EQ(str(t.celda(1, AuxNroSerie)), "-S1");
  EXPECT_EQ(str(t.form.lblTC->text()), "NP");
  EXPECT_FALSE(t.form.estado.mCargaAutomatica);

  // Without the prepared-orders rule the quantities stay as loaded.
  Paso sin;
  sin.pon(1, "PES");
  sin.pasa("NP", "000100000001X");
  EXPECT_EQ(str(sin.celda(1, Cant)), "10");
  EXPECT_EQ(str(sin.celda(1, AuxNroLote)), "");
}

TEST(PasoArticulos, SustitutosUnidadYStockDelPedido) {
  Paso t;
  t.form.estado.MostrarStockenConsultas = true;
  t.form.estado.NoFacturaSinStock = true;
  t.caja("IdDeposito").setText(QStringLiteral("0001"));
  t.pon(1, "SUST");
  t.pon(2, "PES");
  t.form.MSFlexGrid2.setTextMatrix(2, IdUnidadBase, QStringLiteral("UN"));
  t.r.clear();
  t.pasa("NP", "000100000002X");
  // Only the substitute line is entered again, with the stock rule off for it.
  EXPECT_EQ(str(t.r.join(QLatin1Char('|'))), "DblClick 1|KeyDown 13 0 [SUST] stock=0");
  EXPECT_TRUE(t.form.estado.MostrarStockenConsultas);
  EXPECT_EQ(str(t.celda(2, UMCB4)), "CJ");
  EXPECT_EQ(str(t.celda(1, UMCB4)), "");
  EXPECT_EQ(str(t.celda(2, AuxStockDisponible)), "7");
  EXPECT_EQ(str(t.celda(1, AuxStockDisponible)), "0");

  // A quotation: no order pass.
  Paso p;
  p.pon(1, "SUST");
  p.r.clear();
  p.pasa("PR", "000100000002X");
  EXPECT_TRUE(p.r.isEmpty());
  EXPECT_EQ(str(p.form.lblTC->text()), "PR");
}

TEST(PasoArticulos, UnErrorQueTerminaLaCargaNoDejaLaCargaAutomatica) {
  Paso t;
  t.form.estado.MostrarStockenConsultas = true;
  t.grillas->falla = true;
  t.pon(1, "SUST");
  t.pasa("NP", "000100000002X", ui::vbAbort);
  EXPECT_FALSE(t.form.estado.mCargaAutomatica);
  EXPECT_TRUE(t.form.estado.MostrarStockenConsultas);
}

TEST(PasoArticulos, CantidadesCertificadas) {
  Paso t;
  t.form.estado.ClaveCertificadoAvance = QStringLiteral("RM000100000001R   3");
  t.pon(1, "PES");
  t.pon(2, "CERO");
  t.pon(3, "PES");
  t.pasa("RM", "000100000001R");
  EXPECT_EQ(str(t.celda(1, Cant) + "/" + t.celda(1, CantidadBase)), "5/5");
  EXPECT_EQ(str(t.celda(2, Cant) + "/" + t.celda(2, CantidadBase)), "0/0");  // moved under another certificate
  EXPECT_EQ(str(t.celda(3, Cant)), "5");
}

}  // namespace
}  // namespace pasoarticulos_test
