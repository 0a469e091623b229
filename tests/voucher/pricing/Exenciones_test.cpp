// The VAT treatment an article brings to its line: exemption by law and the proforma rate.
#include "support/Texto.h"
#include "voucher/pricing/PreciosFixture.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace exenciones_test {
using namespace preciostest;
using vouchertest::cfg;

namespace {

TEST(ExentoPorLey, SegunCondicionYCuenta) {
  struct Caso {
    const char* nombre;
    const char* condicion;
    const char* leyenda;
    const char* cuenta;
    bool division;
    const char* exento;
  } casos[] = {
      {"condicion 3", "3", " exento ley ", "C0002", false, "1"},
      {"condicion 5", " 5 ", "EXENTO LEY", "C0002", false, "1"},
      {"condicion 5, otra procedencia", "5", "NACIONAL", "C0002", false, "0"},
      {"condicion 1 con la clave de su cuenta", "1", "Exento Ley", " C0001 ", false, "1"},
      {"condicion 1 sin la clave", "1", "EXENTO LEY", "C0002", false, "0"},
      {"condicion 1 con una cuenta que cita", "1", "EXENTO LEY", "C' OR '1'='1", false, "0"},
      {"condicion 4", "4", "EXENTO LEY", "C0001", false, "0"},
      {"division en curso", "3", "EXENTO LEY", "C0001", true, "0"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // The row's value does not count, only its key.
    FormPrecios t(cfg(QStringLiteral("IVACERO_C0001"), QStringLiteral("NO")));
    t.pon({{18, "0"}});
    t.f.CampoCabecera(QStringLiteral("CUENTA"))->setText(QString::fromUtf8(k.cuenta));
    t.f.estado.DivisionPedidoEnCurso = k.division;
    t.f.precios().ExentoPorLey(1, QString::fromUtf8(k.leyenda), QString::fromUtf8(k.condicion));
    EXPECT_EQ(str(t.c(18)), k.exento);
  }
}

TEST(AsignaIvaProformaEspecial, SegunTipoYDescripcion) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* descripcion;
    bool robaIva, division;
    const char* exento;
    const char* iva;
  } casos[] = {
      {"factura: nada", "Factura    FC", "PROFORMA", false, false, "0", "21"},
      {"proforma exenta", "Proforma    FP", " proforma ", false, false, "1", "21"},
      {"proforma con tasa", "Proforma    FP", "PROFORMA10,5", false, false, "0", "10,5"},
      {"proforma 21", "Proforma    FP", "PROFORMA21", false, false, "0", "21"},
      {"proforma, otro texto", "Proforma    FP", "YERBA", false, false, "0", "0"},
      {"proforma, otro texto, roba IVA", "Proforma    FP", "YERBA", true, false, "0", "21"},
      {"nota de credito de proforma, otro texto", "NC Proforma  NCFP", "YERBA", false, false, "0", "21"},
      {"nota de credito de proforma con tasa", "NC Proforma  NCFP", "PROFORMA27", false, false, "0", "27"},
      {"division en curso", "Proforma    FP", "PROFORMA", false, true, "0", "21"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormPrecios t;
    t.f.CmbTC->addItem(QString::fromUtf8(k.tipo));
    t.f.estado.RobaIvaProforma = k.robaIva;
    t.f.estado.DivisionPedidoEnCurso = k.division;
    t.pon({{18, "0"}, {35, "21"}});
    t.f.precios().AsignaIvaProformaEspecial(1, QString::fromUtf8(k.descripcion));
    EXPECT_EQ(str(t.c(18)), k.exento);
    EXPECT_EQ(str(t.c(35)), k.iva);
  }
}

}  // namespace
}  // namespace exenciones_test
