// The amounts an article line is stored with: the gross total with the perceptions' share, and
// the unit amount taken back out of the general VAT and the gross-income perception.
#include "voucher/pricing/PreciosFixture.h"

#include "totals/TotalesEntorno.h"

#include <gtest/gtest.h>

namespace importeslinea_test {
using preciostest::dinero;
using preciostest::FormPrecios;

namespace {

namespace col = common::ColArticulo;

// The perception code "   5" at 2 % unless a test changes it.
const QString kPercepcion = QStringLiteral(
    "INSERT INTO V_Ta_Percepcion (IdPercepcion, DESCRIPCION, Percepcion, MinimoNoImponible) VALUES ('   5', 'IIBB', 2, 0)\n");

struct Importes : FormPrecios {
  Importes() : FormPrecios(kPercepcion) {
    data::estado<totals::EstadoTotales>().AlicuotaIIBB.clear();
    f.CampoCabecera(QStringLiteral("RETIBR_IdRetencion"))->setText(QStringLiteral("5"));
  }
};

}  // namespace

TEST(ImportesLinea, BrutoDeLaLinea) {
  struct {
    const char* que;
    const char* unitario;
    const char* iva;
    const char* internos;
    const char* itc;
    const char* cantidad;
    const char* total;  // column 17
    const char* parte;
    const char* esperado;
    const char* exenta = "0";  // column 18
    bool articulosExentos = false;
    const char* letra = "A";
  } casos[] = {
      {"con la parte", "100", "21", "0", "0", "2", "200", "5", "247"},
      // Exempt, the line charged no VAT, and its stored total carries none.
      {"linea exenta", "100", "21", "0", "0", "2", "200", "5", "205", "1"},
      {"articulos del comprobante exentos", "100", "21", "0", "0", "2", "200", "0", "200", "0", true},
      // Letter B: the unit price shown carries its VAT already.
      {"letra B", "121", "21", "0", "0", "2", "242", "5", "247", "0", false, "B"},
      {"impuestos por unidad", "10", "21", "1,5", "0,25", "3", "30", "0", "41,55"},
      {"IVA redondeado antes de dividir", "0,3333", "10,5", "0", "0", "3", "1", "0", "1,1049"},
      {"linea en cero: sin parte", "0", "21", "0", "0", "1", "0", "5", "0"},
      {"total negativo: sin parte", "-100", "21", "0", "0", "1", "-100", "5", "-121"},
  };
  for (const auto& c : casos) {
    Importes t;
    t.pon({{col::Importe, c.unitario}, {col::IVA, c.iva}, {col::Impuestos, c.internos}, {col::ITC, c.itc},
           {col::Cant, c.cantidad}, {col::Total, c.total}, {col::TotalFinal, "999"}, {col::AuxEsExento, c.exenta}});
    t.f.ChkInsumosExentos->setChecked(c.articulosExentos);
    t.f.CampoCabecera(QStringLiteral("LETRA"))->setText(QLatin1String(c.letra));
    EXPECT_EQ(t.f.precios().ObtieneImporteBrutoLinea(1, dinero(c.parte)), dinero(c.esperado)) << c.que;
  }
  // Final prices: column 20 as it stands, whatever the share.
  Importes t;
  t.f.estado.PreciosFinales = true;
  t.pon({{col::Importe, "100"}, {col::IVA, "21"}, {col::Cant, "2"}, {col::Total, "200"}, {col::TotalFinal, "242,5"}});
  EXPECT_EQ(t.f.precios().ObtieneImporteBrutoLinea(1, dinero("5")), dinero("242,5"));
}

TEST(ImportesLinea, ImporteUnitario) {
  struct {
    const char* que;
    bool finales;
    const char* parte;
    const char* codigo;
    const char* alicuota;  // the kept rate
    double piva;
    const char* esperado;
  } casos[] = {
      {"sin precios finales", false, "5", "5", "3", 21, "121"},
      {"finales sin parte", true, "0", "5", "3", 21, "121"},
      {"finales sin codigo", true, "5", "", "3", 21, "100"},
      {"la alicuota guardada antes que la tabla", true, "5", "5", "3", 21, "97,5806"},
      {"la tabla sin alicuota guardada", true, "5", "5", "", 21, "98,374"},
      {"codigo sin fila", true, "5", "7", "", 21, "100"},
      {"IVA general 0", true, "5", "5", "3", 0, "97,0874"},
  };
  for (const auto& c : casos) {
    Importes t;
    t.f.estado.PreciosFinales = c.finales;
    t.f.estado.PIVA = c.piva;
    t.f.CampoCabecera(QStringLiteral("RETIBR_IdRetencion"))->setText(QLatin1String(c.codigo));
    data::estado<totals::EstadoTotales>().AlicuotaIIBB = QString::fromUtf8(c.alicuota);
    t.pon({{col::Importe, "121"}, {col::AuxPrecioSinIVA, "100"}, {col::Cant, "1"}, {col::Total, "100"}});
    EXPECT_EQ(t.f.precios().ObtieneImporteLineaPercepcion(1, dinero(c.parte)), dinero(c.esperado)) << c.que;
  }
}

TEST(ImportesLinea, AlicuotaGuardadaNoLeeLaTabla) {
  Importes t;
  data::estado<totals::EstadoTotales>().AlicuotaIIBB = QStringLiteral("3");
  // Without the table the kept rate still answers: nothing is read.
  t.ejecuta(QStringLiteral("DROP TABLE V_Ta_Percepcion"));
  EXPECT_EQ(t.f.precios().ImporteSinPercepcionIIBB(dinero("100")), dinero("97,5806"));
  // A rate that is no number goes to the caller.
  data::estado<totals::EstadoTotales>().AlicuotaIIBB = QStringLiteral("x");
  EXPECT_THROW(t.f.precios().ImporteSinPercepcionIIBB(dinero("100")), rt::RuntimeError);
}
}  // namespace importeslinea_test
