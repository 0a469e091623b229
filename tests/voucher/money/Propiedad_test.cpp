// Many invoices generated from a seed, each typed on the real form over a fresh demo and saved
// through the real totals window, then checked against a reckoning of their own written from
// the rules: net per rate times the rate, the internal taxes, the exempt net, the province's
// perception on the taxed net and the taxes, and the total as their sum. The stored header holds
// each figure to the cent, in its own rate slot, and the sales entry balances on the total.
//
// VENTAS_PROPIEDAD_CANTIDAD sets how many vouchers (a few by default), VENTAS_PROPIEDAD_SEMILLA
// the first seed; each voucher's seed is the first plus its number. A seed that ever failed is
// kept in kSemillasVistas and runs every time.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"

#include <QtGlobal>

#include <cmath>
#include <map>
#include <random>
#include <vector>
#include <gtest/gtest.h>

namespace {

namespace col = common::ColArticulo;

struct Articulo {
  const char* codigo;
  double precio, tasa, interno;
  bool exento;
  // Quantity bands: above 10 a line takes the second price, above 50 the third (0: none).
  double precio2 = 0, precio3 = 0;
  double precioPara(double cantidad) const {
    if (precio3 != 0 && cantidad > 50) return precio3;
    if (precio2 != 0 && cantidad > 10) return precio2;
    return precio;
  }
};
// The demo's articles at every rate, the exempt and non-taxed ones and the one with internal
// taxes, as the demo prices them in list 1.
// (The yerba is left out: its dated offers and quantity breaks are another reckoning.)
const Articulo kArticulos[] = {{"1003", 2100, 21, 0, false},   {"6002", 9000, 10.5, 0, false, 8500, 8000},
                               {"1101", 800, 2.5, 0, false},   {"1102", 1200, 5, 0, false},
                               {"1103", 5000, 27, 0, false},   {"1104", 3000, 0, 0, true},
                               {"1105", 500, 0, 0, true},      {"1106", 1800, 21, 96, false}};

struct Linea {
  const Articulo* a;
  double cantidad;
  QString cantidadTexto;
};
struct Comprobante {
  unsigned semilla;
  const char* cuenta;
  bool percepcion;
  std::vector<Linea> lineas;
  // C0001 buys at its own price class, 1, whatever the quantity.
  bool porCantidad = true;
};

// At most three rates in a voucher: the rates of the articles drawn, first come first kept.
Comprobante genera(unsigned semilla, int maxLineas) {
  std::mt19937 g(semilla);
  Comprobante c{semilla, nullptr, false, {}};
  const bool c1 = std::uniform_int_distribution<int>(0, 1)(g) == 0;
  c.cuenta = c1 ? "C0001" : "C0002";
  c.percepcion = c1;
  c.porCantidad = !c1;
  const int n = std::uniform_int_distribution<int>(1, maxLineas)(g);
  std::vector<double> tasas;
  static const char* kCantidades[] = {"1", "2", "3", "5", "1,5", "0,25", "2,75", "0,333", "12", "1,125"};
  while (static_cast<int>(c.lineas.size()) < n) {
    const Articulo& a = kArticulos[std::uniform_int_distribution<size_t>(0, std::size(kArticulos) - 1)(g)];
    if (!a.exento && std::find(tasas.begin(), tasas.end(), a.tasa) == tasas.end()) {
      if (tasas.size() == 3) continue;
      tasas.push_back(a.tasa);
    }
    const QString q = QLatin1String(kCantidades[std::uniform_int_distribution<size_t>(0, std::size(kCantidades) - 1)(g)]);
    c.lineas.push_back({&a, QString(q).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), q});
  }
  return c;
}

// Amounts are whole ten-thousandths; to the cent an exact half goes to the even cent.
double centavos(double v) {
  const long long t = std::llround(v * 10000);
  long long c = t / 100, resto = t % 100;
  if (resto < 0) resto += 100, --c;
  if (resto > 50 || (resto == 50 && (c & 1))) ++c;
  return static_cast<double>(c) / 100;
}
// The line's amount as a price times a quantity is kept: to the ten-thousandth.
double diezmilesimos(double v) { return std::round(v * 10000) / 10000; }

// What the voucher must hold, from the rules alone.
struct Cuentas {
  std::vector<std::pair<double, double>> netoPorTasa;  // rate, net; in the order the rates came
  double exento = 0, interno = 0, percepcion = 0;
  double iva(size_t k) const { return k < netoPorTasa.size() ? centavos(netoPorTasa[k].first * netoPorTasa[k].second / 100) : 0; }
  double neto() const {
    double s = 0;
    for (const auto& [t, n] : netoPorTasa) s += n;
    return centavos(s);
  }
  double total() const {
    double s = neto() + centavos(exento) + centavos(interno) + percepcion;
    for (size_t k = 0; k < netoPorTasa.size(); ++k) s += iva(k);
    return centavos(s);
  }
};

Cuentas reckon(const Comprobante& c) {
  Cuentas r;
  for (const Linea& l : c.lineas) {
    const double importe = diezmilesimos((c.porCantidad ? l.a->precioPara(l.cantidad) : l.a->precio) * l.cantidad);
    r.interno += diezmilesimos(l.a->interno * l.cantidad);
    if (l.a->exento) {
      r.exento += importe;
      continue;
    }
    auto it = std::find_if(r.netoPorTasa.begin(), r.netoPorTasa.end(), [&](const auto& p) { return p.first == l.a->tasa; });
    if (it == r.netoPorTasa.end()) r.netoPorTasa.push_back({l.a->tasa, importe});
    else it->second += importe;
  }
  if (c.percepcion) r.percepcion = centavos((r.neto() + centavos(r.interno)) * 2.5 / 100);
  return r;
}

// The seeds that once disagreed, run before the drawn ones.
const unsigned kSemillasVistas[] = {
    1,     // two rates: the first slot held the VAT of both
    5027,  // 314,685 of VAT and 1.574,925 of perception: each half goes to the even cent
    5068,  // three rates: the first slot took the cent the whole VAT rounded apart from its slots
    5219,  // 12 bags of flour: the second price, above 10 units
    5023,  // the same to C0001, whose own price class holds at any quantity
};

int entero(const char* nombre, int siNo) {
  const QByteArray v = qgetenv(nombre);
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok && n > 0 ? n : siNo;
}

// Every article in stock as far as any run goes.
const char* kStock =
    "UPDATE STK_MA_ARTICULOS SET Stock = 1000000 WHERE Deposito = '   1'\n"
    "UPDATE STK_SALDOS_UNIDADES SET STOCK = 1000000 WHERE IDDEPOSITO = '   1'\n";

struct Demo : vouchertest::VentasDemo {
  Demo() : VentasDemo(QLatin1String(kStock)) {}
  double cabecera(const char* columna, const QString& id) {
    return numero(QStringLiteral("SELECT COALESCE(%1, 0) AS V FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = %2")
                      .arg(QLatin1String(columna), vouchertest::lit(id)));
  }
  double asiento(const char* lado, const QString& id) {
    return numero(QStringLiteral("SELECT COALESCE(SUM(Importe), 0) AS V FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '%1' "
                                 "AND NUMERO = '%2' AND LETRA = '%3' AND [DEBE-HABER] = '%4'")
                      .arg(id.left(4), id.mid(4, 8), id.right(1), QLatin1String(lado)));
  }
  // The voucher typed and saved; the disagreements found, one text each.
  QStringList prueba(const Comprobante& c) {
    QStringList mal;
    if (!nuevo("FC", c.cuenta, QStringLiteral("02/04/2024"))) return {QStringLiteral("el cliente no se acepta")};
    int fila = 1;
    for (const Linea& l : c.lineas) {
      if (!vouchertest::entraEnGrilla(f, fila, col::IdArticulo, QLatin1String(l.a->codigo)))
        return {QStringLiteral("la linea %1 (%2) no se acepta").arg(fila).arg(QLatin1String(l.a->codigo))};
      if (l.cantidadTexto != QLatin1String("1") && !vouchertest::entraEnGrilla(f, fila, col::Cant, l.cantidadTexto))
        return {QStringLiteral("la cantidad %1 de la linea %2 no se acepta").arg(l.cantidadTexto).arg(fila)};
      ++fila;
    }
    const QString id = graba(true);
    if (db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)) != 1)
      return {QStringLiteral("no se grabo")};
    const Cuentas r = reckon(c);
    const auto compara = [&](const char* que, double guardado, double esperado) {
      if (std::fabs(guardado - esperado) > 0.005)
        mal << QStringLiteral("%1: %2 en lugar de %3").arg(QLatin1String(que)).arg(guardado, 0, 'f', 4).arg(esperado, 0, 'f', 2);
    };
    compara("NetoGravado", cabecera("NetoGravado", id), r.neto());
    compara("NetoNoGravado", cabecera("NetoNoGravado", id), centavos(r.exento));
    compara("ImporteIVA", cabecera("ImporteIVA", id), r.iva(0));
    compara("AlicIva", cabecera("AlicIva", id), r.netoPorTasa.empty() ? cabecera("AlicIva", id) : r.netoPorTasa[0].first);
    compara("ImporteIVA2", cabecera("ImporteIVA2", id), r.iva(1));
    if (r.netoPorTasa.size() > 1) compara("AlicIva2", cabecera("AlicIva2", id), r.netoPorTasa[1].first);
    compara("ImporteIVA3", cabecera("ImporteIVA3", id), r.iva(2));
    if (r.netoPorTasa.size() > 2) compara("AlicIva3", cabecera("AlicIva3", id), r.netoPorTasa[2].first);
    compara("importeImpuestosInternos", cabecera("importeImpuestosInternos", id), centavos(r.interno));
    compara("RETIBR_Importe", cabecera("RETIBR_Importe", id), r.percepcion);
    compara("Importe", cabecera("Importe", id), r.total());
    // The header adds up to its total, and the entry balances on it.
    double suma = 0;
    for (const char* c : {"NetoGravado", "NetoNoGravado", "ImporteIVA", "ImporteIVA2", "ImporteIVA3", "ImporteIVARec", "importeImpuestosInternos",
                          "RETIBR_Importe", "RETIVA_Importe", "ITC"})
      suma += cabecera(c, id);
    compara("la suma de la cabecera", suma, cabecera("Importe", id));
    const double debe = asiento("D", id), haber = asiento("H", id);
    if (std::fabs(debe - haber) > 0.00005) mal << QStringLiteral("el asiento no balancea: debe %1, haber %2").arg(debe).arg(haber);
    compara("el debe del asiento", debe, cabecera("Importe", id));
    return mal;
  }
};

QString describe(const Comprobante& c) {
  QStringList l;
  for (const Linea& x : c.lineas) l << QLatin1String(x.a->codigo) + QLatin1Char('x') + x.cantidadTexto;
  return QStringLiteral("semilla %1, %2: %3").arg(c.semilla).arg(QLatin1String(c.cuenta), l.join(QLatin1Char(' ')));
}

}  // namespace

TEST(PropiedadDinero, CadaFacturaGuardaLoQueSusReglasDan) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  const int cantidad = entero("VENTAS_PROPIEDAD_CANTIDAD", 3);
  const int primera = entero("VENTAS_PROPIEDAD_SEMILLA", 1000);
  // The demo's invoice book takes ten lines a voucher.
  const int maxLineas = entero("VENTAS_PROPIEDAD_LINEAS", 10);
  std::vector<unsigned> semillas(std::begin(kSemillasVistas), std::end(kSemillasVistas));
  for (int i = 0; i < cantidad; ++i) semillas.push_back(static_cast<unsigned>(primera + i));
  int conError = 0;
  for (unsigned s : semillas) {
    const Comprobante c = genera(s, maxLineas);
    const QStringList mal = d.prueba(c);
    if (!mal.isEmpty()) ++conError;
    EXPECT_TRUE(mal.isEmpty()) << qPrintable(describe(c)) << "\n  " << qPrintable(mal.join(QStringLiteral("\n  ")));
  }
  RecordProperty("comprobantes", static_cast<int>(semillas.size()));
  RecordProperty("con_diferencias", conError);
  std::fprintf(stderr, "comprobantes probados: %zu, con diferencias: %d\n", semillas.size(), conError);
}
