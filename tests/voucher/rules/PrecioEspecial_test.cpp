// The special price of an article line: every price request of VerPrecioEsp recorded with its
// list, class, supplier flag, grid and offer quantity, the prices answered by class.
#include "voucher/pricing/PreciosFixture.h"

#include "support/Texto.h"
#include "voucher/rules/Reglas.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <map>

namespace precioespecial_test {
using namespace preciostest;

namespace {

// Answers each request with the net and VAT-inclusive prices of its class; records it as
// "list|class|supplier|grid|offer".
class ReglasPrecioRegistrado : public voucher::Reglas {
 public:
  using Reglas::Reglas;
  // Net price first, VAT-inclusive price second, keyed by class. A class left out is answered with
  // zero, which is how the cases describe an article without a price.
  std::map<int, std::pair<const char*, const char*>> precios;
  // Kept in call order and with repeats, so comparing the list also checks how often a price is
  // asked for and in what sequence.
  QStringList pedidos;
  rt::Money PidePrecioLista(const QString& IdLista, int16_t ClasePR, const QString&, bool& TieneIVA, rt::Money& PrecioConIVA,
                            bool esproveedores, ui::FlexGrid* MsFlexGrid, double CantidadOferta, db::Recordset*) override {
    // The brackets keep the padding of the list visible: list "   1", class 2 and no offer
    // quantity give "[   1]|2|-|-|0", while an empty list starts with "[]".
    pedidos << QStringLiteral("[%1]|%2|%3|%4|%5")
                   .arg(IdLista)
                   .arg(ClasePR)
                   .arg(esproveedores ? QStringLiteral("prov") : QStringLiteral("-"))
                   .arg(MsFlexGrid ? QStringLiteral("grilla") : QStringLiteral("-"))
                   .arg(CantidadOferta);
    TieneIVA = true;
    const auto p = precios.find(ClasePR);
    if (p == precios.end()) {
      // The reference argument is cleared along with the result, so a price left over from an
      // earlier request cannot pass for the answer to this one.
      PrecioConIVA = rt::Money();
      return rt::Money();
    }
    PrecioConIVA = dinero(p->second.second);
    return dinero(p->second.first);
  }
};

// Two quantity bands carried in article fields: espesor is the class of the first band and ancho
// its limit, color is the limit of the second band and sexo its class.
struct Bandas {
  float espesor;
  const char* ancho;
  const char* color;
  const char* sexo;
};
// Class 2 above 10, class 3 above 50.
constexpr Bandas kDosBandas{2, "10", "50", "3"};
constexpr Bandas kPrimeraBanda{2, "10", "", ""};
constexpr Bandas kSinBandas{0, "0", "", ""};

// A plain quantity must exceed a limit to take the band's class. A label price is first turned
// into a quantity by dividing it by the class 1 price: 1250 at 25 buys 50, so class 3 is asked
// for. At 24 the label buys 52.083 and stays in class 3. At 26 it buys about 48.08, below the
// limit of 50, so class 1 is asked for again and the quantity ends at 0.
TEST(VerPrecioEsp, ReglaPedidosYCantidad) {
  struct Caso {
    const char* nombre;
    Bandas bandas;
    const char* lista;
    const char* cantidad;
    const char* etiqueta;
    // Passed by reference and compared again afterwards. With a label but no price, an incoming 7
    // survives after one request, while an incoming 0 leads to a second class 1 request.
    double cantidadEsp;  // as the caller passes it
    std::map<int, std::pair<const char*, const char*>> precios;
    QStringList pedidos;
    const char* sinIva;
    double cantidadFinal;
    // Expected text of column 19. "sin" is the seeded marker, so it means the column was not
    // written; here it changes just where a plain quantity reaches a band.
    const char* c19;
  } casos[] = {
      {"cantidad igual a la banda: no la alcanza", kDosBandas, "   1", "10", "0", 0, {{1, {"100", "121"}}},
       {"[   1]|1|-|-|0", "[   1]|1|-|-|0"}, "100", 0, "sin"},
      {"11: clase 2", kDosBandas, "   1", "11", "0", 0, {{1, {"100", "121"}}, {2, {"90", "108,9"}}},
       {"[   1]|1|-|-|0", "[   1]|2|-|-|0"}, "90", 1, "90"},
      {"51: clase 3", kDosBandas, "   1", "51", "0", 0, {{1, {"100", "121"}}, {3, {"80", "96,8"}}},
       {"[   1]|1|-|-|0", "[   1]|3|-|-|0"}, "80", 1, "80"},
      {"solo la primera banda, sin lista: bandas", {2.5f, "10", "", ""}, "", "11", "0", 0, {{1, {"100", "0"}}, {2, {"90", "0"}}},
       {"[]|1|-|-|0", "[]|2|-|-|0"}, "90", 1, "90"},
      {"solo la primera banda con lista: ofertas", kPrimeraBanda, "   1", "11", "0", 0, {{1, {"100", "121"}}},
       {"[   1]|1|-|grilla|11"}, "100", 0, "sin"},
      {"sin bandas, precio 0 con etiqueta: el importe de la etiqueta", kSinBandas, "   1", "1", "1250", 0, {},
       {"[   1]|1|-|grilla|1"}, "1250", 0, "sin"},
      // 1250 at 25 buys 50: the second band is reached (a label reaches it on equality).
      {"etiqueta a 24 en la clase 3: se queda", kDosBandas, "   1", "1", "1250", 0, {{1, {"25", "0"}}, {3, {"24", "0"}}},
       {"[   1]|1|-|-|0", "[   1]|3|-|-|0"}, "24", 52.083, "sin"},
      {"etiqueta a 26 en la clase 3: no llega, precio simple", kDosBandas, "   1", "1", "1250", 0,
       {{1, {"25", "0"}}, {3, {"26", "0"}}}, {"[   1]|1|-|-|0", "[   1]|3|-|-|0", "[   1]|1|-|-|0"}, "25", 0, "sin"},
      {"etiqueta sin precio: cantidad como vino", kDosBandas, "   1", "1", "1250", 7, {}, {"[   1]|1|-|-|0"}, "0", 7, "sin"},
      {"etiqueta sin precio y cantidad 0: precio simple", kDosBandas, "   1", "1", "1250", 0, {},
       {"[   1]|1|-|-|0", "[   1]|1|-|-|0"}, "0", 0, "sin"},
      {"etiqueta en la primera banda", {2, "10", "0", "0"}, "", "1", "300", 0, {{1, {"25", "0"}}, {2, {"20", "0"}}},
       {"[]|1|-|-|0", "[]|2|-|-|0"}, "20", 15, "sin"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormPrecios t;
    auto& reglas = t.f.instala<ReglasPrecioRegistrado>();
    reglas.precios = k.precios;
    t.f.CmbTC->addItem(QStringLiteral("Factura    FC"));
    t.pon({{8, k.cantidad}, {19, "sin"}, {29, "sin"}});
    rt::Money etiqueta = dinero(k.etiqueta), conIva, sinIva, precioCal;
    QString lista = QString::fromUtf8(k.lista), codigo = QStringLiteral("1001"), color = QString::fromUtf8(k.bandas.color),
            sexo = QString::fromUtf8(k.bandas.sexo);
    bool listaConIva = false;
    double cantidadEsp = k.cantidadEsp;
    // The first request of a case is for this class; the class of a band shows up only in the
    // requests that follow.
    int16_t clase = 1;
    float espesor = k.bandas.espesor;
    rt::Money ancho = dinero(k.bandas.ancho);
    reglas.VerPrecioEsp(etiqueta, lista, codigo, listaConIva, conIva, sinIva, precioCal, cantidadEsp, clase, espesor, ancho,
                        color, sexo, nullptr);
    EXPECT_EQ(reglas.pedidos, k.pedidos);
    EXPECT_EQ(sinIva, dinero(k.sinIva));
    // The quantity comes back rounded to three decimals: 1250 / 24 is 52.08333..., and this
    // comparison allows only a few units in the last place, so the unrounded quotient would not
    // pass.
    EXPECT_DOUBLE_EQ(cantidadEsp, k.cantidadFinal);
    EXPECT_EQ(str(t.c(19)), k.c19);
  }
}

// The divisor is the VAT-inclusive price: 1250 / 24 gives 52.083, where the net 20 would give
// 62.5. The label cases of the table above answer a VAT-inclusive price of zero, and there the net
// price divides.
TEST(VerPrecioEsp, EtiquetaCalculaConElPrecioConIva) {
  FormPrecios t;
  auto& reglas = t.f.instala<ReglasPrecioRegistrado>();
  reglas.precios = {{1, {"20", "24"}}};
  t.f.CmbTC->addItem(QStringLiteral("Factura    FC"));
  rt::Money etiqueta = dinero("1250"), conIva, sinIva, precioCal;
  QString lista = QStringLiteral("   1"), codigo = QStringLiteral("1001"), color = QStringLiteral("500"), sexo = QStringLiteral("3");
  bool listaConIva = false;
  double cantidadEsp = 0;
  int16_t clase = 1;
  float espesor = 0;
  rt::Money ancho;
  reglas.VerPrecioEsp(etiqueta, lista, codigo, listaConIva, conIva, sinIva, precioCal, cantidadEsp, clase, espesor, ancho, color,
                      sexo, nullptr);
  EXPECT_EQ(precioCal, dinero("24"));
  // 52.083 is below the band of 500: no band applies and the label's quantity stands.
  EXPECT_EQ(reglas.pedidos, (QStringList{"[   1]|1|-|-|0"}));
  EXPECT_DOUBLE_EQ(cantidadEsp, 52.083);
}

// A quantity of 51 is above the second limit, so a lone class 1 request shows that the bands were
// skipped for an article with measures and in timber mode. Consignment adds a request without a
// list and from the supplier, and with measures that is the only one.
TEST(VerPrecioEsp, MedidasMadereraConsignacionYRevalidacion) {
  struct Caso {
    const char* nombre;
    const char* medidas;
    bool maderera, consignacion, revalidando;
    const char* cantidad;
    QStringList pedidos;
  } casos[] = {
      {"el articulo pide medidas", "1", false, false, false, "51", {"[   1]|1|-|-|0"}},
      {"maderera", "0", true, false, false, "51", {"[   1]|1|-|-|0"}},
      {"consignacion: bandas con la lista, simple sin lista y del proveedor", "0", false, true, false, "10",
       {"[   1]|1|-|-|0", "[]|1|prov|-|0"}},
      {"consignacion, medidas", "1", false, true, false, "10", {"[]|1|prov|-|0"}},
      {"revalidando: nada", "0", false, false, true, "51", {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormPrecios t;
    auto& reglas = t.f.instala<ReglasPrecioRegistrado>();
    reglas.precios = {{1, {"100", "121"}}, {3, {"80", "96,8"}}};
    t.maderera(k.maderera);
    t.f.estado.mRevalidando = k.revalidando;
    // The two texts end in the same FC code, so the consignment cases differ from the others by
    // the description in front of it.
    t.f.CmbTC->addItem(k.consignacion ? QStringLiteral("Factura por Cuenta y Orden    FC") : QStringLiteral("Factura    FC"));
    t.pon({{8, k.cantidad}, {85, k.medidas}});
    // The initialiser belongs to sinIva alone. The nonzero start lets the revalidating case show
    // that the price was left untouched, not merely set to zero.
    rt::Money etiqueta, conIva, sinIva = dinero("7"), precioCal;
    QString lista = QStringLiteral("   1"), codigo = QStringLiteral("1001"), color = QStringLiteral("50"), sexo = QStringLiteral("3");
    bool listaConIva = false;
    double cantidadEsp = 0;
    int16_t clase = 1;
    float espesor = 2;
    rt::Money ancho = dinero("10");
    reglas.VerPrecioEsp(etiqueta, lista, codigo, listaConIva, conIva, sinIva, precioCal, cantidadEsp, clase, espesor, ancho,
                        color, sexo, nullptr);
    EXPECT_EQ(reglas.pedidos, k.pedidos);
    if (k.revalidando) EXPECT_EQ(sinIva, dinero("7"));
  }
}

}  // namespace
}  // namespace precioespecial_test
