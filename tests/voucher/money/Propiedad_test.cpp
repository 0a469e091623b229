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

#include "Frentes.h"
#include "Nucleo.h"

#include "cash/GeneraCierreCaja.h"
#include "cash/frmCierreZVentas.h"
#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "einvoice/AccesoWS.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/frmDatosExportacion.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"
#include "payments/FrmMvVentasTotales.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/loadfrom/FrmConsComprobantes.h"
#include "voucher/loadfrom/FrmFiltroOCPend.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsReportes.h"
#include "voucher/EstadoVentas.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"
#include "support/TestEnvironment.h"
#include "support/ws_sim/SimuladorWS.h"
#include "voucher/types/Tipos.h"
#include "voucher/money/LecturaSalidas.h"
#include "voucher/validation/Validacion.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <QtGlobal>

#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <vector>
#include <gtest/gtest.h>

namespace propiedad_test {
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
// The controller's rounding: to the cent, an exact half up (away from zero).
double centavosArriba(double v) {
  const long long t = std::llround(v * 10000);
  const long long c = (std::llabs(t) + 50) / 100;
  return static_cast<double>(t < 0 ? -c : c) / 100;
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
  Demo() : VentasDe(QLatin1String(kStock)) {}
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


// ---- Every kind of voucher -------------------------------------------------------------------
// The same reckoning over the form's other letters and types: A to the registered customers (the
// dollar customer C0001 perceives gross income, C0002 does not), B to the final consumer (prices
// with VAT, the VAT taken out line by line), C typed over the A the form proposes, E to the
// foreign customer through the export service, debit and credit notes (a credit note applied to
// the invoice saved just before it, whose lines it loads), tickets on the fiscal controller's
// simulator and the electronic types through the authority's; line discounts and a discount
// typed in the totals window. After the run, the day's X and Z.

using testsupport::wssim::SimuladorWS;

struct Clase {
  const char* nombre;
  const char* entrada;  // the type chosen in the list
  const char* tc;       // the type stored
  const char* cuenta;
  const char* letra;    // typed over the proposed one, or none
  char letraEsperada;
  bool percepcion, porCantidad;
  const char* factura = nullptr;  // a note applied to an invoice: the invoice's class
  bool credito = false;
  // An electronic debit note names, when saved, the invoice it adds to: the last one of this
  // class (its lines are its own).
  const char* aplicaA = nullptr;
  // Typed in dollars: the currency chosen before the lines, each price converted at its rate.
  bool dolares = false;
  // A dollar voucher paid in cash (in pesos, its total at its rate), not sold on account.
  bool contadoDolares = false;
  // Loaded from an order of the same lines (C0001's are kept in dollars): the answer to the
  // conversion question (ui::vbYes, ui::vbNo), 0 when typed.
  int pedido = 0;
};
const Clase kClases[] = {
    {"FC A C0001", "FC", "FC", "C0001", nullptr, 'A', true, false},
    {"FC A C0002", "FC", "FC", "C0002", nullptr, 'A', false, true},
    {"FC B C9999", "FC", "FC", "C9999", nullptr, 'B', false, false},
    {"ND A C0001", "ND", "ND", "C0001", nullptr, 'A', true, false},
    {"ND B C9999", "ND", "ND", "C9999", nullptr, 'B', false, false},
    {"NC A C0001", "NC", "NC", "C0001", nullptr, 'A', true, false, "FC A C0001", true},
    {"NC B C9999", "NC", "NC", "C9999", nullptr, 'B', false, false, "FC B C9999", true},
    {"EFC A C0002", "EFC", "FC", "C0002", nullptr, 'A', false, true},
    {"EFC B C9999", "EFC", "FC", "C9999", nullptr, 'B', false, false},
    {"ENC B C9999", "ENC", "NC", "C9999", nullptr, 'B', false, false, "EFC B C9999", true},
    {"EEFC E C0115", "EEFC", "FC", "C0115", nullptr, 'E', false, false},
    {"TK B C9999", "TK", "TK", "C9999", nullptr, 'B', false, false},
    {"END B C9999", "END", "ND", "C9999", nullptr, 'B', false, false, nullptr, false, "EFC B C9999"},
    {"END A C0002", "END", "ND", "C0002", nullptr, 'A', false, true, nullptr, false, "EFC A C0002"},
};
// Vouchers in dollars, on a station without the fiscal controller (whose vouchers are in pesos):
// each price at the voucher's rate; the rate stored, printed, coded in the QR and sent.
const Clase kClasesDolares[] = {
    {"FC A C0001 USD", "FC", "FC", "C0001", nullptr, 'A', true, false, nullptr, false, nullptr, true},
    {"EFC A C0001 USD", "EFC", "FC", "C0001", nullptr, 'A', true, false, nullptr, false, nullptr, true},
    {"EFC A C0002 USD", "EFC", "FC", "C0002", nullptr, 'A', false, true, nullptr, false, nullptr, true},
    {"FC A C0002 USD contado", "FC", "FC", "C0002", nullptr, 'A', false, true, nullptr, false, nullptr, true, true},
    {"EFC A C0001 USD contado", "EFC", "FC", "C0001", nullptr, 'A', true, false, nullptr, false, nullptr, true, true},
    // The order's dollars converted at the day's rate: an invoice in pesos, paid in cash.
    {"FC A C0001 de NP convertida", "FC", "FC", "C0001", nullptr, 'A', true, false, nullptr, false, nullptr, false, false, ui::vbYes},
    // Kept: an invoice in dollars at the order's rate, paid in cash as the order's condition says.
    {"FC A C0001 de NP en dolares", "FC", "FC", "C0001", nullptr, 'A', true, false, nullptr, false, nullptr, false, true, ui::vbNo},
    {"EFC A C0001 de NP en dolares", "EFC", "FC", "C0001", nullptr, 'A', true, false, nullptr, false, nullptr, false, true, ui::vbNo},
};
// A single-tax company gives every customer a C and charges no VAT.
const Clase kClasesC[] = {
    {"FC C C0002", "FC", "FC", "C0002", nullptr, 'C', false, true},
    {"FC C C9999", "FC", "FC", "C9999", nullptr, 'C', false, false},
    {"ND C C0002", "ND", "ND", "C0002", nullptr, 'C', false, true},
    {"NC C C0002", "NC", "NC", "C0002", nullptr, 'C', false, true, "FC C C0002", true},
};
bool electronica(const Clase& c) { return c.entrada[0] == 'E'; }
bool ticket(const Clase& c) { return QLatin1String(c.tc) == QLatin1String("TK"); }

struct LineaD {
  const Articulo* a;
  double cantidad;
  QString cantidadTexto;
  double descuento;  // percent, 0: none
  QString descuentoTexto;
};
struct Voucher {
  unsigned semilla;
  const Clase* clase;
  std::vector<LineaD> lineas;
  double descuento = 0;  // typed in the totals window
  QString descuentoTexto;
  double cotizacion = 1;  // the rate a dollar voucher was typed at (the form's)
  bool dolares = false;   // its amounts are dollars (typed so, or loaded from a dollar order kept so)
  double convertida = 0;  // loaded from a dollar order converted: the rate its dollars were multiplied by
};

Voucher generaVoucher(unsigned semilla, const Clase& clase, int maxLineas, std::mt19937& g) {
  Voucher v{semilla, &clase, {}};
  v.dolares = clase.dolares || clase.pedido == ui::vbNo;
  const int n = std::uniform_int_distribution<int>(1, maxLineas)(g);
  std::vector<double> tasas;
  static const char* kCantidades[] = {"1", "2", "3", "5", "1,5", "0,25", "2,75", "0,333", "12", "1,125", "0,5", "7"};
  // Within the maximum of the seller and of the cash condition, 10 %.
  static const char* kDescuentos[] = {"5", "10", "7,5", "3,33", "2,5"};
  const bool descuentos = true;
  while (static_cast<int>(v.lineas.size()) < n) {
    const Articulo& a = kArticulos[std::uniform_int_distribution<size_t>(0, std::size(kArticulos) - 1)(g)];
    if (!a.exento && std::find(tasas.begin(), tasas.end(), a.tasa) == tasas.end()) {
      if (tasas.size() == 3) continue;
      tasas.push_back(a.tasa);
    }
    const QString q = QLatin1String(kCantidades[std::uniform_int_distribution<size_t>(0, std::size(kCantidades) - 1)(g)]);
    LineaD l{&a, QString(q).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), q, 0, QString()};
    if (std::uniform_int_distribution<int>(0, 4)(g) == 0 && descuentos && !clase.pedido) {
      l.descuentoTexto = QLatin1String(kDescuentos[std::uniform_int_distribution<size_t>(0, std::size(kDescuentos) - 1)(g)]);
      l.descuento = QString(l.descuentoTexto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    v.lineas.push_back(l);
  }
  // The seller's maximum is 10 %.
  static const char* kGlobales[] = {"2,5", "5", "7,5", "10"};
  // The save holds each line's discount and the voucher's together to that maximum.
  double mayor = 0;
  for (const LineaD& l : v.lineas) mayor = std::max(mayor, l.descuento);
  if (std::uniform_int_distribution<int>(0, 3)(g) == 0 && descuentos) {
    v.descuentoTexto = QLatin1String(kGlobales[std::uniform_int_distribution<size_t>(0, std::size(kGlobales) - 1)(g)]);
    v.descuento = QString(v.descuentoTexto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (v.descuento + mayor > 10) v.descuento = 0, v.descuentoTexto.clear();
  }
  return v;
}

// amt(): a product or quotient of amounts back to an amount, to the ten-thousandth, half to even.
double amt(double x) {
  const double e = x * 10000;
  double r = std::nearbyint(e);  // the default rounding mode: half to even
  // Products read back from binary doubles: a value within a millionth of a half is that half.
  if (std::fabs(std::fabs(e - std::trunc(e)) - 0.5) < 1e-6) {
    const double t = std::trunc(e);
    r = (static_cast<long long>(t) % 2 == 0) ? t : t + (e > 0 ? 1 : -1);
  }
  return r / 10000;
}
double porcentaje(double base, double p) { return p == 0 || base == 0 ? 0 : amt(base * p / 100); }

struct Reckon {
  double tasa[3] = {0, 0, 0}, neto[3] = {0, 0, 0}, ivaLineas[3] = {0, 0, 0};
  double netoGravado = 0, netoNoGravado = 0, interno = 0, percepcion = 0;
  double iva[3] = {0, 0, 0};  // as the window shows them, to the cent
  double total = 0;
  int ranuras = 0;
};

// From the rules: each line's net and VAT (letter B: the VAT taken out of the price with VAT),
// filed in the slot of its rate; the window's discount off each net; the VAT of each slot; the
// perception on the taxed net and the internal taxes; the total as the sum of the shown figures.
Reckon reckonVoucher(const Voucher& v) {
  Reckon r;
  const bool b = v.clase->letraEsperada == 'B';
  const bool exportacion = v.clase->letraEsperada == 'E';
  // A single-tax company's C: the taxed lines keep their net, with no VAT.
  const bool sinIva = v.clase->letraEsperada == 'C';
  for (const LineaD& l : v.lineas) {
    const double enPesos = v.clase->porCantidad ? l.a->precioPara(l.cantidad) : l.a->precio;
    // A dollar voucher takes the price at its rate, to the cent.
    double lista = v.cotizacion != 1 ? centavos(enPesos / v.cotizacion) : enPesos;
    // An order's dollars converted by the load: each price times the rate.
    if (v.convertida > 0) lista = amt(centavos(enPesos / v.convertida) * v.convertida);
    const double precio = l.descuento > 0 ? lista - porcentaje(lista, l.descuento) : lista;
    const double importe = amt(precio * l.cantidad);
    // The internal taxes are pesos: at the voucher's rate, to the ten-thousandth (an order's
    // dollars converted: that figure times the rate again).
    double interno = v.cotizacion != 1 ? amt(l.a->interno / v.cotizacion) : l.a->interno;
    if (v.convertida > 0) interno = amt(amt(l.a->interno / v.convertida) * v.convertida);
    r.interno += amt(interno * l.cantidad);
    if (l.a->exento || exportacion) {
      r.netoNoGravado += importe;
      continue;
    }
    double netoLinea = importe;
    double ivaLinea = sinIva ? 0 : amt(amt(precio * l.a->tasa) / 100 * l.cantidad);
    if (b && l.descuento <= 0) {
      const double unidad = amt(lista * (1 + l.a->tasa / 100));  // the price shown, with VAT
      const double bruto = amt(unidad * l.cantidad);
      if (std::fabs(netoLinea + ivaLinea - bruto) > 0.001) {
        netoLinea = amt(unidad * l.cantidad / (l.a->tasa / 100 + 1));
        ivaLinea = bruto - netoLinea;
      }
    }
    r.netoGravado += netoLinea;
    int k = 0;
    while (k < r.ranuras && r.tasa[k] != l.a->tasa) ++k;
    if (k == r.ranuras) r.tasa[r.ranuras++] = l.a->tasa;
    r.neto[k] += netoLinea;
    r.ivaLineas[k] += ivaLinea;
  }
  // The perception before the window: on the taxed net and the internal taxes.
  if (v.clase->percepcion && r.netoGravado != 0) r.percepcion = centavos(amt(amt((r.netoGravado + r.interno) * 2.5) / 100));
  // The window: the discount off every net; the VAT of slots 1 and 2 from their nets (slot 3 too
  // once a discount is typed), else the VAT of its lines.
  // Handed to the window at the voucher's decimals: the cent, the ten-thousandth for a B.
  const auto fmtV = [&](double x) { return b ? amt(x) : centavos(x); };
  double ng = fmtV(r.netoGravado), nng = fmtV(r.netoNoGravado);
  for (int k = 0; k < 3; ++k) {
    r.neto[k] = fmtV(r.neto[k]);
    r.ivaLineas[k] = fmtV(r.ivaLineas[k]);
  }
  if (v.descuento != 0) {
    ng -= porcentaje(ng, v.descuento);
    nng -= porcentaje(nng, v.descuento);
    for (int k = 0; k < 3; ++k)
      if (r.neto[k] != 0) r.neto[k] -= porcentaje(r.neto[k], v.descuento);
  }
  for (int k = 0; k < r.ranuras; ++k) {
    const bool deSuNeto = k < 2 || v.descuento != 0;
    r.iva[k] = sinIva ? 0 : centavos(deSuNeto ? amt(amt(r.neto[k] * r.tasa[k]) / 100) : r.ivaLineas[k]);
  }
  r.netoGravado = centavos(ng);
  // Several rates: the taxed net is the sum of the rates' bases, each to the cent.
  if (r.ranuras >= 2 && !sinIva) {
    r.netoGravado = 0;
    for (int k = 0; k < r.ranuras; ++k) r.netoGravado += centavos(r.neto[k]);
    r.netoGravado = centavos(r.netoGravado);
  }
  r.netoNoGravado = centavos(nng);
  // A typed discount takes the gross-income perception again, on the net the window shows.
  if (v.clase->percepcion && v.descuento != 0 && r.percepcion > 0)
    r.percepcion = centavos(amt(amt((r.netoGravado + centavos(r.interno)) * 2.5) / 100));
  r.total = centavos(r.netoGravado + r.netoNoGravado + r.iva[0] + r.iva[1] + r.iva[2] + centavos(r.interno) + r.percepcion);
  return r;
}

QString describeVoucher(const Voucher& v) {
  QStringList l;
  for (const LineaD& x : v.lineas)
    l << QLatin1String(x.a->codigo) + QLatin1Char('x') + x.cantidadTexto + (x.descuento > 0 ? QStringLiteral("-%1%").arg(x.descuentoTexto) : QString());
  return QStringLiteral("semilla %1, %2%3: %4")
      .arg(v.semilla)
      .arg(QLatin1String(v.clase->nombre), v.descuento != 0 ? QStringLiteral(" (descuento %1 %)").arg(v.descuentoTexto) : QString(),
           l.join(QLatin1Char(' ')));
}

// This station's record for the controller, as the demo's run writes it: the model, COM1, 9600
// (the controls are the simulator's in process).
void registroDelControlador() {
  QByteArray r(fiscal::kLargoRegistroImpresora, ' ');
  const std::pair<const char*, QByteArray> campos[] = {
      {"Estacion", rt::toCp1252(fiscal::ClaveEstacion())}, {"Modelo", "HASAR SMH/P-615F"}, {"Puerto", "COM1"}, {"Velocidad", "9600"}};
  for (const auto& [nombre, valor] : campos)
    for (const auto& c : fiscal::camposImpresoraFiscal())
      if (QLatin1String(nombre) == QLatin1String(c.nombre)) r.replace(c.offset, c.ancho, valor.left(c.ancho).leftJustified(c.ancho, ' '));
  QDir().mkpath(rt::programFolder());
  QFile f(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(r);
}

// The demo with the authority's simulator in place of its web services and the fiscal
// controller's simulator on the station, where the tickets print.
struct DemoTodo : vouchertest::SesionDemo {
  // `controlador`: the station has the controller (a single-tax company's run has no tickets).
  explicit DemoTodo(const QString& ajustes = QString(), bool controlador = true)
      : sim(testsupport::freshFolder(QStringLiteral("ws_sim_propiedad")), QStringLiteral("30000000000")) {
    if (controlador) registroDelControlador();
    // Point of sale 1 of the controller, as the demo's ticket book.
    nucleo.puntoDeVenta(1);
    nucleo.ultimoNumero(QStringLiteral("BC"), 41);
    db.execute(QLatin1String(kStock));
    if (!ajustes.isEmpty()) db.execute(ajustes);
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    for (const auto& [clave, valor] : {std::pair{"WSAA_URL", sim.urlWsaa()}, std::pair{"WSFE_URL", sim.urlWsfe()},
                                       std::pair{"WSFEX_URL_HOMO", sim.urlWsfex()}, std::pair{"RUTA_CRT", sim.certificadoEmisor()},
                                       std::pair{"RUTA_ARCHIVOPRIVADA", sim.claveEmisor()}})
      db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = ") + vouchertest::lit(valor) + QStringLiteral(" WHERE Clave = ") +
                 vouchertest::lit(QLatin1String(clave)));
    // The cash condition allows the seller's discounts (the demo's allows none).
    db.execute(QStringLiteral("UPDATE V_TA_CPRA_VTA SET dtomaximo = 10 WHERE IDCOND_CPRA_VTA = '   1'"));
    QDir().mkpath(rt::programFolder());
    for (const QString& f : QDir(rt::programFolder()).entryList({QStringLiteral("*.xml"), QStringLiteral("cae_otorgados.txt")}))
      QFile::remove(rt::programFile(f));
    QFile::remove(rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
    QFile::copy(sim.certificadoCA(), rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
    // The demo stores the electronic A 0003-00000101 the service never granted: a long run starts past it.
    sim.fijaUltimo(1, 3, 101);
    einvoice::LiberaDisplayFE();
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    cargado = data::CargaParametros().completa() && vouchertest::abreParaEntrada(f);
    f.estado.pLlamadaInterna = false;
  }
  ~DemoTodo() {
    einvoice::LiberaDisplayFE();
    einvoice::fijaFabricasWS({});
    fiscal::liberaPRNFiscal();
    QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }
  QString valor(const QString& sql) { return rt::toText(db.firstValue(sql, QStringLiteral("V"))); }
  double numero(const QString& sql) { return helper::utiles().TextoACurrency(valor(sql)).toDouble(); }
  double cabecera(const char* tc, const char* columna, const QString& id) {
    return numero(QStringLiteral("SELECT COALESCE(%1, 0) AS V FROM V_MV_CPTE WHERE TC = '%2' AND IDCOMPROBANTE = %3")
                      .arg(QLatin1String(columna), QLatin1String(tc), vouchertest::lit(id)));
  }
  QString donde(const char* tc, const QString& id) {
    return QStringLiteral("TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'")
        .arg(QLatin1String(tc), id.left(4), id.mid(4, 8), id.right(1));
  }
  double asiento(const char* tc, const QString& id, const char* lado, const QString& cuenta = QString()) {
    return numero(QStringLiteral("SELECT COALESCE(SUM(Importe), 0) AS V FROM MV_ASIENTOS WHERE %1 AND [DEBE-HABER] = '%2'%3")
                      .arg(donde(tc, id), QLatin1String(lado),
                           cuenta.isEmpty() ? QString() : QStringLiteral(" AND CUENTA = ") + vouchertest::lit(cuenta)));
  }
  QString volcado(const char* tc, const QString& id) {
    QString s;
    auto rs = db.connection().Execute(QStringLiteral("SELECT TC, CUENTA, [DEBE-HABER] AS DH, Importe, DETALLE FROM MV_ASIENTOS WHERE SUCURSAL = '%1' AND NUMERO = '%2' AND LETRA = '%3'")
                                          .arg(id.left(4), id.mid(4, 8), id.right(1)));
    for (; rs && !rs->EOF(); rs->MoveNext()) {
      QStringList l;
      for (int i = 0; i < rs->fieldCount(); ++i) l << rt::toText(rs->Fields(i).Value());
      s += QStringLiteral("\n    ") + l.join(QLatin1Char('|'));
    }
    rs = db.connection().Execute(QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER] AS DH, Importe, DETALLE FROM MV_ASIENTOS WHERE TC <> '%1' AND TC IN ('CBCT', 'CJ', 'RC', 'CB')").arg(QLatin1String(tc)));
    for (; rs && !rs->EOF(); rs->MoveNext()) {
      QStringList l;
      for (int i = 0; i < rs->fieldCount(); ++i) l << rt::toText(rs->Fields(i).Value());
      s += QStringLiteral("\n    * ") + l.join(QLatin1Char('|'));
    }
    return s;
  }

  // The totals window as the operator works it: the discount typed and confirmed, then the whole
  // total paid (or refunded) in cash, F2.
  std::function<void(QDialog&)> totales(const Voucher& v) {
    return [this, &v](QDialog& d) {
      auto& w = static_cast<payments::FrmMvVentasTotales&>(d);
      if (QApplication::activeWindow() && QApplication::activeWindow() != &w) QApplication::setActiveWindow(&w);
      if (v.descuento != 0) {
        w.SSTab1->setCurrentIndex(0);
        QLineEdit* c = w.campo(QStringLiteral("PorcentDescuento"));
        c->setFocus();
        c->setText(v.descuentoTexto);
        QTest::keyClick(c, Qt::Key_Return);
      }
      // The window's total (its debit box is in pesos for a voucher in dollars once the payments
      // tab has been shown).
      totalVentana = helper::utiles().TextoACurrency(v.dolares ? w.campo(QStringLiteral("TOTAL"))->text() : w.TxtTot_Debitos->text()).toDouble();
      if (qEnvironmentVariableIsSet("VENTAS_PROPIEDAD_VOLCADO")) {
        QStringList l;
        for (const char* x : {"NetoGravado", "NetoNoGravado", "ImporteIVA", "ImpIVA2", "ImpIVA3", "ImpuestoInt", "PercepIb", "TOTAL"})
          l << QLatin1String(x) + QLatin1Char('=') + w.campo(QLatin1String(x))->text();
        std::fprintf(stderr, "ventana: %s\n", qPrintable(l.join(QLatin1Char(' '))));
      }
      if (v.dolares && !v.clase->contadoDolares) {
        for (int i = 0; i < 3 && w.isVisible(); ++i) QTest::keyClick(&w, Qt::Key_F2);
        return;
      }
      w.SSTab1->setCurrentIndex(1);
      // A voucher in dollars is paid in pesos: the payments tab shows its total at its rate.
      const QString total = w.TxtTot_Debitos->text();
      w.TxtAux1->setFocus();
      w.TxtAux1->setText(QStringLiteral("01"));
      QTest::keyClick(w.TxtAux1, Qt::Key_Return);
      w.TxtAux2->setText(total);
      QTest::keyClick(w.TxtAux2, Qt::Key_Return);
      for (int i = 0; i < 3 && w.isVisible(); ++i) QTest::keyClick(&w, Qt::Key_F2);
    };
  }

  QString preguntado(size_t desde) {
    QStringList l;
    for (size_t i = desde; i < dialogs.asked().size(); ++i) l << dialogs.asked()[i].title + QStringLiteral(": ") + dialogs.asked()[i].prompt;
    return l.join(QStringLiteral(" / "));
  }
  // Typed and saved; the key it was saved under, or why not.
  std::optional<QString> graba(Voucher& v, const QString& aplicada, QString& porque) {
    const Clase& c = *v.clase;
    QString pedido;
    avisoCarga.clear();
    if (c.pedido) {
      // The order of the same lines, typed and saved first: C0001's orders are kept in dollars at
      // the day's rate.
      f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
      const int i = f.tipos().ObtieneIndexTC(QStringLiteral("NP"));
      if (i < 0) return porque = QStringLiteral("sin el tipo NP"), std::nullopt;
      f.CmbTC->setCurrentIndex(i);
      caja("Fecha").setText(QStringLiteral("02/04/2024"));
      caja("CUENTA").setText(QLatin1String(c.cuenta));
      if (!f.validacion().CampoValida(caja("CUENTA"))) return porque = QStringLiteral("el cliente del pedido no se acepta"), std::nullopt;
      ui::FlexGrid& g = f.MSFlexGrid2;
      if (g.Rows() <= 1) g.setRows(2);
      int fila = 1;
      for (const LineaD& l : v.lineas) {
        if (!vouchertest::entraEnGrilla(f, fila, col::IdArticulo, QLatin1String(l.a->codigo)) ||
            (l.cantidadTexto != QLatin1String("1") && !vouchertest::entraEnGrilla(f, fila, col::Cant, l.cantidadTexto)))
          return porque = QStringLiteral("la linea %1 del pedido no se acepta").arg(fila), std::nullopt;
        ++fila;
      }
      dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).answer("Mostrador");
      dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([](QDialog& d) {
        for (int k = 0; k < 3 && d.isVisible(); ++k) QTest::keyClick(&d, Qt::Key_F2);
      });
      pedido = clave();
      f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
      if (dialogs.remaining() != 0) {
        atascado = true;
        return porque = QStringLiteral("el pedido: quedaron %1 ventanas sin mostrarse").arg(dialogs.remaining()), std::nullopt;
      }
      if (db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = ") + vouchertest::lit(pedido)) != 1)
        return porque = QStringLiteral("no se grabo el pedido"), std::nullopt;
      const double cotizacion = numero(QStringLiteral("SELECT Cotizacion AS V FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = ") + vouchertest::lit(pedido));
      if (!(cotizacion > 1)) return porque = QStringLiteral("el pedido no esta en dolares"), std::nullopt;
      if (c.pedido == ui::vbNo) v.cotizacion = cotizacion;
      else v.convertida = cotizacion;
    }
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    if (c.credito) {
      vouchertest::eligeNotaDeCredito(f, dialogs);
      if (QLatin1String(c.entrada) != QLatin1String("NC")) {
        const int i = f.tipos().ObtieneIndexTC(QLatin1String(c.entrada));
        if (i < 0) return porque = QStringLiteral("sin el tipo"), std::nullopt;
        f.CmbTC->setCurrentIndex(i);
      }
    } else {
      const int i = f.tipos().ObtieneIndexTC(QLatin1String(c.entrada));
      if (i < 0) return porque = QStringLiteral("sin el tipo"), std::nullopt;
      f.CmbTC->setCurrentIndex(i);
    }
    caja("Fecha").setText(QStringLiteral("02/04/2024"));
    caja("CUENTA").setText(QLatin1String(c.cuenta));
    if (!f.validacion().CampoValida(caja("CUENTA"))) return porque = QStringLiteral("el cliente no se acepta"), std::nullopt;
    // The final consumer named, as a sale above the identification threshold asks.
    if (QLatin1String(c.cuenta) == QLatin1String("C9999"))
      for (const auto& [campo, texto] : {std::pair{"Nombre", "ANA GOMEZ"}, std::pair{"DOMICILIO", "Mitre 450"}, std::pair{"DOCUMENTONUMERO", "30111222"}})
        caja(campo).setText(QLatin1String(texto));
    // Sold on account unless paid in cash; a voucher typed in dollars has them chosen in the
    // currency list before any line.
    if (v.dolares && !c.contadoDolares) {
      caja("IDCOND_CPRA_VTA").setText(QStringLiteral("2"));
      if (!f.validacion().CampoValida(caja("IDCOND_CPRA_VTA"))) return porque = QStringLiteral("la cuenta corriente no se acepta"), std::nullopt;
    }
    if (c.dolares) {
      f.CmbMoneda->setCurrentIndex(1);
      Q_EMIT f.CmbMoneda->activated(1);
      v.cotizacion = f.estado.CotizacionCpte.toDouble();
      if (!(v.cotizacion > 0)) return porque = QStringLiteral("sin cotizacion del dolar"), std::nullopt;
    }
    if (c.letra) {
      caja("LETRA").setText(QLatin1String(c.letra));
      if (!f.validacion().CampoValida(caja("LETRA"))) return porque = QStringLiteral("la letra no se acepta"), std::nullopt;
    }
    if (!aplicada.isEmpty()) {
      if (const char* mal = vouchertest::aplicaComprobante(f, aplicada)) return porque = QStringLiteral("no se aplica (%1)").arg(QLatin1String(mal)), std::nullopt;
    } else if (!pedido.isEmpty()) {
      // The order picked under the load-from toolbar's button for orders, the conversion question
      // answered.
      bool listado = false;
      dialogs.expectModal().form(QStringLiteral("FrmConsComprobantes")).drive([&](QDialog& w) {
        auto& p = static_cast<voucher::FrmConsComprobantes&>(w);
        for (int i = 0; i < p.ListView1->topLevelItemCount(); ++i)
          for (int k = 0; k < p.ListView1->columnCount(); ++k)
            if (p.ListView1->topLevelItem(i)->text(k).trimmed() == pedido) {
              listado = true;
              p.ListView1->setCurrentItem(p.ListView1->topLevelItem(i));
            }
        if (listado) {
          dialogs.expectMsgBox().promptContains(QStringLiteral("¿Desea realizar la conversión")).answer(c.pedido);
          p.ListView1->setFocus();
          QTest::keyClick(p.ListView1, Qt::Key_Return);
        }
        if (p.isVisible()) p.CmdCancelar->click();
      });
      f.cargaPendientes().TbrCargaCpte_ButtonClick(4);
      if (!listado) return porque = QStringLiteral("el pedido %1 no se lista").arg(pedido), std::nullopt;
      if (static_cast<size_t>(f.MSFlexGrid2.Rows()) < v.lineas.size() + 1) return porque = QStringLiteral("el pedido no cargo sus lineas"), std::nullopt;
      if (v.dolares && !qFuzzyCompare(f.estado.CotizacionCpte.toDouble(), v.cotizacion))
        avisoCarga = QStringLiteral("la factura tomo la cotizacion %1, no la del pedido %2").arg(f.estado.CotizacionCpte.toDouble()).arg(v.cotizacion);
    } else {
      ui::FlexGrid& g = f.MSFlexGrid2;
      if (g.Rows() <= 1) g.setRows(2);
      int fila = 1;
      for (const LineaD& l : v.lineas) {
        if (!vouchertest::entraEnGrilla(f, fila, col::IdArticulo, QLatin1String(l.a->codigo)))
          return porque = QStringLiteral("la linea %1 (%2) no se acepta").arg(fila).arg(QLatin1String(l.a->codigo)), std::nullopt;
        if (l.cantidadTexto != QLatin1String("1") && !vouchertest::entraEnGrilla(f, fila, col::Cant, l.cantidadTexto))
          return porque = QStringLiteral("la cantidad %1 de la linea %2 no se acepta").arg(l.cantidadTexto).arg(fila), std::nullopt;
        if (l.descuento > 0 && !vouchertest::entraEnGrilla(f, fila, col::PorcDto, l.descuentoTexto))
          return porque = QStringLiteral("el descuento %1 de la linea %2 no se acepta").arg(l.descuentoTexto).arg(fila), std::nullopt;
        ++fila;
      }
    }
    if (v.dolares) dialogs.expectMsgBox().promptContains(QStringLiteral("Los Totales estan expresados en la moneda DOLARES"));
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(totales(v));
    if (!pedida.isEmpty())
      dialogs.expectModal().form(QStringLiteral("FrmFiltroOCPend")).drive([this](QDialog& q) {
        auto& p = static_cast<voucher::FrmFiltroOCPend&>(q);
        p.TXTFIELDS[0]->setText(pedida.left(4));
        p.TXTFIELDS[1]->setText(pedida.mid(4, 8));
        p.TXTFIELDS[2]->setText(pedida.right(1));
        p.TXTFIELDS[3]->setText(QStringLiteral("FC"));
        p.accept();
      });
    if (c.letraEsperada == 'E')
      dialogs.expectModal().form(QStringLiteral("frmDatosExportacion")).drive([](QDialog& q) {
        auto& x = static_cast<einvoice::frmDatosExportacion&>(q);
        x.cmbTipoExportacion->setCurrentIndex(0);
        for (int i = 0; i < x.cmbPaises->count(); ++i)
          if (einvoice::CodigoItem(x.cmbPaises->itemText(i)) == QLatin1String("203")) x.cmbPaises->setCurrentIndex(i);
        x.cmbIncoterms->setCurrentIndex(x.cmbIncoterms->findText(QStringLiteral("FOB")));
        x.txtCuitPaisDestino->setText(QStringLiteral("55000002207"));
        x.txtIdImpositivo->setText(QStringLiteral("12.345.678/0001-90"));
        x.cmdGuardar->click();
      });
    QString id = clave();
    cerradosAntes = nucleo.cerrados().size();
    diarioAntes = nucleo.diario().size();
    f.estado.mDatosConError = false;
    const size_t preguntas = dialogs.asked().size();
    f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    // A ticket takes the number the controller gave it.
    if (ticket(c)) id = f.estado.mIdCpteGrabado;
    if (dialogs.remaining() != 0) {
      porque = QStringLiteral("quedaron %1 ventanas sin mostrarse").arg(dialogs.remaining());
      atascado = true;
      return std::nullopt;
    }
    if (db.count(QStringLiteral("V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = %2").arg(QLatin1String(c.tc), vouchertest::lit(id))) != 1)
      return porque = QStringLiteral("no se grabo %1 (el ultimo de su tipo: %2; %3)").arg(id, valor(QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS V FROM V_MV_CPTE WHERE TC = '%1'").arg(QLatin1String(c.tc))), preguntado(preguntas)) +
                      (einvoice::DisplayFEAbierta() ? QStringLiteral(": ") + einvoice::DisplayFE().texto() : QString()),
             std::nullopt;
    return id;
  }

  QStringList verifica(const Voucher& v, const QString& id, int otorgadosAntes) {
    QStringList mal;
    const Clase& c = *v.clase;
    const char* tc = c.tc;
    const Reckon reckoned = reckonVoucher(v);
    Reckon r = reckoned;
    const auto compara = [&](const QString& que, double guardado, double esperado, double holgura = 0.005) {
      if (std::fabs(guardado - esperado) > holgura)
        mal << QStringLiteral("%1: %2 en lugar de %3").arg(que).arg(guardado, 0, 'f', 4).arg(esperado, 0, 'f', 2);
    };
    if (id.right(1) != QLatin1Char(c.letraEsperada)) mal << QStringLiteral("la letra es %1").arg(id.right(1));
    if (!avisoCarga.isEmpty()) mal << avisoCarga;
    if (valor(QStringLiteral("SELECT COALESCE(ANULADA, 0) AS V FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = %2").arg(QLatin1String(tc), vouchertest::lit(id))) != QLatin1String("0"))
      mal << QStringLiteral("quedo anulado: ") +
                 valor(QStringLiteral("SELECT MAX(SYSTEMUSER) AS V FROM V_MV_CPTEACCIONES WHERE IdComprobante = %1").arg(vouchertest::lit(id)));
    // A ticket stores what the controller printed and the customer paid: its total and the VAT of
    // each rate; the nets take its rounding, a cent at most.
    const double holguraNetos = ticket(c) ? 0.0105 : 0.005;
    if (ticket(c)) controlador(v, reckoned, id, compara, mal, r);
    guardado = r;
    compara(QStringLiteral("NetoGravado"), cabecera(tc, "NetoGravado", id), r.netoGravado, holguraNetos);
    compara(QStringLiteral("NetoNoGravado"), cabecera(tc, "NetoNoGravado", id), r.netoNoGravado, holguraNetos);
    const char* ivas[] = {"ImporteIVA", "ImporteIVA2", "ImporteIVA3"};
    const char* alics[] = {"AlicIva", "AlicIva2", "AlicIva3"};
    for (int k = 0; k < 3; ++k) {
      compara(QLatin1String(ivas[k]), cabecera(tc, ivas[k], id), r.iva[k]);
      if (k < r.ranuras && c.letraEsperada != 'C') compara(QLatin1String(alics[k]), cabecera(tc, alics[k], id), r.tasa[k]);
    }
    // Each slot's base beside its VAT, the bases adding up to the taxed net (a ticket's are the
    // controller's nets).
    if (c.letraEsperada != 'C' && r.ranuras > 0) {
      const char* bases[] = {"NetoGravado1", "NetoGravado2", "NetoGravado3"};
      double sumaBases = 0;
      for (int k = 0; k < 3; ++k) {
        const double b = cabecera(tc, bases[k], id);
        sumaBases += b;
        if (!ticket(c)) compara(QLatin1String(bases[k]), b, k < r.ranuras ? centavos(r.neto[k]) : 0);
      }
      compara(QStringLiteral("la suma de las bases"), sumaBases, cabecera(tc, "NetoGravado", id));
    }
    // The currency and the rate the voucher's amounts are at.
    compara(QStringLiteral("Moneda"), cabecera(tc, "Moneda", id) == 0 ? 1 : cabecera(tc, "Moneda", id), v.dolares ? 2 : 1);
    if (v.dolares) compara(QStringLiteral("Cotizacion"), cabecera(tc, "Cotizacion", id), v.cotizacion);
    compara(QStringLiteral("importeImpuestosInternos"), cabecera(tc, "importeImpuestosInternos", id), centavos(r.interno));
    compara(QStringLiteral("RETIBR_Importe"), cabecera(tc, "RETIBR_Importe", id), r.percepcion);
    compara(QStringLiteral("Importe"), cabecera(tc, "Importe", id), r.total);
    compara(QStringLiteral("el total de la ventana"), totalVentana, reckoned.total);
    double suma = 0;
    for (const char* x : {"NetoGravado", "NetoNoGravado", "ImporteIVA", "ImporteIVA2", "ImporteIVA3", "ImporteIVARec", "importeImpuestosInternos",
                          "RETIBR_Importe", "RETIVA_Importe", "ITC"})
      suma += cabecera(tc, x, id);
    compara(QStringLiteral("la suma de la cabecera"), suma, cabecera(tc, "Importe", id));
    // The lines: one row each, with its quantity.
    const long filas = db.count(QStringLiteral("V_MV_CPTEINSUMOS WHERE TC = '%1' AND IDCOMPROBANTE = %2").arg(QLatin1String(tc), vouchertest::lit(id)));
    if (filas != static_cast<long>(v.lineas.size())) mal << QStringLiteral("%1 lineas guardadas de %2").arg(filas).arg(v.lineas.size());
    double cantidades = 0, esperadas = 0;
    for (const LineaD& l : v.lineas) esperadas += l.cantidad;
    cantidades = numero(QStringLiteral("SELECT COALESCE(SUM(ABS(CANTIDAD)), 0) AS V FROM V_MV_CPTEINSUMOS WHERE TC = '%1' AND IDCOMPROBANTE = %2")
                            .arg(QLatin1String(tc), vouchertest::lit(id)));
    compara(QStringLiteral("las cantidades de las lineas"), cantidades, esperadas);
    // The entry: balanced; the customer on its side for the total, the VAT and the perception on
    // the other.
    const bool credito = c.credito;
    const char* delCliente = credito ? "H" : "D";
    const char* delOtro = credito ? "D" : "H";
    const double debe = asiento(tc, id, "D"), haber = asiento(tc, id, "H");
    if (std::fabs(debe - haber) > 0.00005) mal << QStringLiteral("el asiento no balancea: debe %1, haber %2").arg(debe).arg(haber);
    // The books are in pesos: a dollar voucher's at its rate.
    const double enPesos = v.dolares ? v.cotizacion : 1;
    compara(QStringLiteral("el cliente en el asiento"), asiento(tc, id, delCliente, QLatin1String(c.cuenta)), centavos(r.total * enPesos),
            v.dolares ? 0.0105 : 0.005);
    compara(QStringLiteral("el IVA en el asiento"), asiento(tc, id, delOtro, QStringLiteral("2130100001")),
            centavos((r.iva[0] + r.iva[1] + r.iva[2]) * enPesos), v.dolares ? 0.0305 : 0.005);
    // The collection: the customer's account settled by the cash paid or refunded (in pesos: a
    // dollar voucher's total at its rate).
    const bool cobrado = !v.dolares || c.contadoDolares;
    if (cobrado)
      compara(QStringLiteral("la cobranza del cliente"),
              numero(QStringLiteral("SELECT COALESCE(SUM(Importe), 0) AS V FROM MV_ASIENTOS WHERE TC = 'CBCT' AND DETALLE LIKE %1 AND CUENTA = %2 AND [DEBE-HABER] = '%3'")
                         .arg(vouchertest::lit(QStringLiteral("%") + QLatin1String(tc) + QStringLiteral("%") + id), vouchertest::lit(QLatin1String(c.cuenta)), QLatin1String(delOtro))),
              centavos(r.total * enPesos), v.dolares ? 0.0105 : 0.005);
    // What the authority was sent.
    if (electronica(c)) {
      const QList<SimuladorWS::Otorgado> o = sim.otorgados();
      if (o.size() != otorgadosAntes + 1) mal << QStringLiteral("%1 CAE otorgados").arg(o.size() - otorgadosAntes);
      else compara(QStringLiteral("el total pedido al servicio"), helper::utiles().TextoACurrency(QString(o.last().total).replace(QLatin1Char('.'), QLatin1Char(','))).toDouble(), r.total);
    }
    // Paid in cash: nothing left on the account. (A credit note's refund in cash against an
    // invoice already paid is not measured here.)
    if (!credito && cobrado)
      compara(QStringLiteral("el saldo"),
            cabecera(tc, "Importe", id) -
                numero(QStringLiteral("SELECT COALESCE(SUM(IMPORTE), 0) AS V FROM MV_APLICACION WHERE TCO_ORIGEN = '%1' AND IDCOMPROBANTE_ORIGEN = %2")
                           .arg(QLatin1String(tc), vouchertest::lit(id))),
            0);
    if (conSalidas) salidas(v, r, id, compara, mal);
    if (!mal.isEmpty() && qEnvironmentVariableIsSet("VENTAS_PROPIEDAD_VOLCADO")) {
      mal << QStringLiteral("asiento:") + volcado(tc, id);
      if (ticket(c)) {
        QStringList l;
        for (const simfiscal::Llamada& x : nucleo.diario().mid(diarioAntes))
          if (x.frente == QLatin1String("serie") && x.nombre != QLatin1String("Estado")) l << x.texto();
        mal << QStringLiteral("controlador:\n    ") + l.join(QStringLiteral("\n    "));
      }
    }
    return mal;
  }

  // What the controller printed for the ticket: the document closed under the ticket's number
  // with the reckoned total, its lines adding up to it, the VAT of each rate and the cash paid.
  template <typename Compara>
  void controlador(const Voucher& v, const Reckon& r, const QString& id, const Compara& compara, QStringList& mal, Reckon& impreso) {
    const QList<simfiscal::Cerrado> cerrados = nucleo.cerrados();
    if (cerrados.size() != cerradosAntes + 1) {
      mal << QStringLiteral("el controlador cerro %1 documentos").arg(cerrados.size() - cerradosAntes);
      return;
    }
    const simfiscal::Cerrado& k = cerrados.last();
    impreso.total = k.total;
    if (k.clave != QLatin1String("BC") || k.numero != id.mid(4, 8).toInt())
      mal << QStringLiteral("el controlador cerro %1 %2").arg(k.clave).arg(k.numero);
    // The unit rounds its own sum of the final prices, an exact half cent up, where the voucher's
    // total is its nets and VAT each to the cent, a half to the even cent: the two may part by the
    // cent the save's rounding adjustment allows, never more.
    if (std::fabs(k.total - r.total) > 0.0105)
      mal << QStringLiteral("el total del controlador: %1 en lugar de %2").arg(k.total, 0, 'f', 2).arg(r.total, 0, 'f', 2);
    // The commands as the unit took them: each item's quantity times its price, less the voucher's
    // discount, plus the perceptions; the payments.
    double items = 0, pagos = 0;
    for (const simfiscal::Llamada& l : nucleo.diario().mid(diarioAntes)) {
      if (l.frente != QLatin1String("serie")) continue;
      const auto a = [&](int i) { return l.argumentos.value(i).trimmed().toDouble(); };
      if (l.nombre == QLatin1String("Item")) items += a(1) * a(2);
      else if (l.nombre == QLatin1String("Descuento") || l.nombre == QLatin1String("Ajuste")) items -= a(1);
      else if (l.nombre == QLatin1String("Percepcion")) items += a(1);
      else if (l.nombre == QLatin1String("Pago")) pagos += a(1);
    }
    compara(QStringLiteral("los items del controlador"), centavosArriba(amt(items)), k.total);
    compara(QStringLiteral("lo pagado en el controlador"), pagos, k.total);
    for (const simfiscal::LineaIVA& l : nucleo.ivaUltimo()) {
      int j = 0;
      while (j < r.ranuras && r.tasa[j] != l.alicuota) ++j;
      if (j == r.ranuras) {
        if (l.alicuota != 0 && (std::fabs(l.iva) > 0.005 || std::fabs(l.neto) > 0.005)) mal << QStringLiteral("el controlador tiene IVA de %1 %").arg(l.alicuota);
        continue;
      }
      // A line with internal taxes reaches the controller with their factor cut to four decimals:
      // its VAT is the controller's to that precision.
      // Its VAT is taken out of the final prices together, the voucher's line by line: a cent apart.
      double holgura = 0.0105;
      for (const LineaD& x : v.lineas)
        if (x.a->interno != 0 && x.a->tasa == l.alicuota) holgura += x.cantidad * (x.a->precio * (1 + x.a->tasa / 100) + x.a->interno) * 0.0001;
      // A total the controller rounded otherwise is stored with the VAT it reports, to the cent
      // (with internal taxes the voucher keeps its own: the controller's split is the factor's).
      bool conInternos = false;
      for (const LineaD& x : v.lineas) conInternos = conInternos || x.a->interno != 0;
      if (std::fabs(k.total - r.total) > 0.005 && !conInternos) impreso.iva[j] = QString::number(l.iva, 'f', 2).toDouble();
      if (std::fabs(centavos(l.iva) - r.iva[j]) > holgura)
        mal << QStringLiteral("el IVA de %1 % del controlador: %2 en lugar de %3").arg(l.alicuota).arg(l.iva, 0, 'f', 4).arg(r.iva[j], 0, 'f', 2);
    }
  }

  // The print (its PDF's text), the QR and the CAE request as the simulator received it.
  template <typename Compara>
  void salidas(const Voucher& v, const Reckon& r, const QString& id, const Compara& compara, QStringList& mal) {
    namespace sal = vouchertest::salidas;
    const Clase& c = *v.clase;
    // A ticket's print is the controller's.
    if (ticket(c)) return;
    const bool e = electronica(c) && c.letraEsperada != 'E';
    const sal::Salidas s = sal::lee(QLatin1String(c.tc), id, e ? &sim : nullptr);
    const double iva = r.iva[0] + r.iva[1] + r.iva[2];
    if (!s.impreso.error.isEmpty()) {
      mal << QStringLiteral("la impresion: ") + s.impreso.error;
    } else {
      compara(QStringLiteral("el total impreso"), s.impreso.total, r.total);
      // The total with its currency's sign; a dollar voucher names its currency and rate.
      const QString signo = v.dolares ? QStringLiteral("U$S") : QStringLiteral("$");
      if (s.impreso.signo != signo) mal << QStringLiteral("el signo del total impreso es \"%1\"").arg(s.impreso.signo);
      for (auto it = s.impreso.signos.cbegin(); it != s.impreso.signos.cend(); ++it)
        if (it.value() != signo) mal << QStringLiteral("el signo impreso tras \"%1\" es \"%2\"").arg(it.key(), it.value());
      if (v.dolares) {
        if (!s.impreso.moneda.startsWith(QStringLiteral("Dolares"))) mal << QStringLiteral("la moneda impresa es \"%1\"").arg(s.impreso.moneda);
        compara(QStringLiteral("la cotizacion impresa"), s.impreso.cotizacion, v.cotizacion);
      } else if (!s.impreso.moneda.isEmpty()) {
        mal << QStringLiteral("un comprobante en pesos imprime la moneda \"%1\"").arg(s.impreso.moneda);
      }
      // Each discounted line prints its discount.
      if (s.impreso.lineas.size() == v.lineas.size())
        for (size_t k = 0; k < v.lineas.size(); ++k)
          compara(QStringLiteral("el descuento impreso de la linea %1").arg(k + 1), s.impreso.lineas[k].descuento, v.lineas[k].descuento);
      else
        mal << QStringLiteral("%1 lineas impresas de %2").arg(s.impreso.lineas.size()).arg(v.lineas.size());
      compara(QStringLiteral("la percepcion impresa"), s.impreso.percepcionIIBB, r.percepcion);
      if (c.letraEsperada == 'B') {
        compara(QStringLiteral("el IVA contenido impreso"), s.impreso.ivaContenido, iva);
      } else if (c.letraEsperada == 'A') {
        compara(QStringLiteral("el neto gravado impreso"), s.impreso.netoGravado, r.netoGravado);
        if (static_cast<int>(s.impreso.iva.size()) != r.ranuras) mal << QStringLiteral("%1 tasas impresas de %2").arg(s.impreso.iva.size()).arg(r.ranuras);
        for (size_t k = 0; k < s.impreso.iva.size() && static_cast<int>(k) < r.ranuras; ++k) {
          compara(QStringLiteral("la tasa impresa %1").arg(k + 1), s.impreso.iva[k].tasa, r.tasa[k]);
          compara(QStringLiteral("el IVA impreso %1").arg(k + 1), s.impreso.iva[k].iva, r.iva[k]);
          compara(QStringLiteral("el neto impreso %1").arg(k + 1), s.impreso.iva[k].neto, centavos(r.neto[k]));
        }
      }
    }
    if (!e) return;
    if (!s.qr.error.isEmpty()) {
      mal << QStringLiteral("el QR: ") + s.qr.error;
    } else {
      compara(QStringLiteral("el importe del QR"), s.qr.importe, r.total);
      // The QR's currency and rate are those its CAE request sent.
      if (s.qr.moneda != (v.dolares ? QStringLiteral("DOL") : QStringLiteral("PES"))) mal << QStringLiteral("la moneda del QR es ") + s.qr.moneda;
      compara(QStringLiteral("la cotizacion del QR"), s.qr.ctz, v.dolares ? v.cotizacion : 1);
      if (!s.qr.nroDocRecEsNumero) mal << QStringLiteral("el nroDocRec del QR no es un numero: ") + s.qr.nroDocRec;
    }
    if (!s.cae.error.isEmpty()) {
      mal << QStringLiteral("el pedido de CAE: ") + s.cae.error;
      return;
    }
    compara(QStringLiteral("ImpTotal del pedido"), s.cae.impTotal, r.total);
    if (s.cae.monId != (v.dolares ? QStringLiteral("DOL") : QStringLiteral("PES"))) mal << QStringLiteral("MonId del pedido: ") + s.cae.monId;
    compara(QStringLiteral("MonCotiz del pedido"), s.cae.monCotiz, v.dolares ? v.cotizacion : 1);
    if (s.qr.error.isEmpty() && std::fabs(s.qr.ctz - s.cae.monCotiz) > 0.0005)
      mal << QStringLiteral("el QR dice cotizacion %1 y el pedido %2").arg(s.qr.ctz).arg(s.cae.monCotiz);
    compara(QStringLiteral("ImpNeto del pedido"), s.cae.impNeto, r.netoGravado);
    compara(QStringLiteral("ImpIVA del pedido"), s.cae.impIVA, iva);
    compara(QStringLiteral("ImpTrib del pedido"), s.cae.impTrib, r.percepcion + centavos(r.interno));
    compara(QStringLiteral("ImpOpEx + ImpTotConc del pedido"), s.cae.impOpEx + s.cae.impTotConc, r.netoNoGravado);
    double alicuotas = 0, bases = 0;
    for (const auto& a : s.cae.iva) {
      alicuotas += a.iva;
      int k = 0;
      while (k < r.ranuras && r.tasa[k] != a.tasa) ++k;
      if (k == r.ranuras) {
        if (a.iva != 0 || a.neto != 0) mal << QStringLiteral("AlicIva de %1 % que el comprobante no tiene").arg(a.tasa);
        continue;
      }
      compara(QStringLiteral("el IVA de la AlicIva de %1 %").arg(a.tasa), a.iva, r.iva[k]);
      compara(QStringLiteral("la base de la AlicIva de %1 %").arg(a.tasa), a.neto, centavos(r.neto[k]));
      bases += a.neto;
    }
    compara(QStringLiteral("la suma de las AlicIva"), alicuotas, iva);
    // The authority's rule: ImpNeto is the sum of the AlicIva bases.
    compara(QStringLiteral("ImpNeto contra la suma de las bases"), s.cae.impNeto, bases);
  }

  simfiscal::Nucleo nucleo;
  QString pedida;  // the invoice a debit note names when asked
  int cerradosAntes = 0, diarioAntes = 0;  // the controller's records before the voucher
  fiscal::InstalaControles instala{[this] { return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)}; }};
  SimuladorWS sim;
  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  double totalVentana = 0;
  Reckon guardado;  // what the last voucher must have stored (a ticket: what its controller printed)
  bool atascado = false;
  QString avisoCarga;  // what the load from an order got wrong, reported with the voucher
  bool conSalidas = false;  // also read back the print, the QR and the CAE request  // a window expected never came: the script is out of step
  voucher::FrmMvVentas f;
};

// The vouchers of the kinds test that once disagreed, each by its seed's first part and its kind,
// run before the drawn ones.
struct Vista {
  unsigned semilla;
  const char* clase;
};
const Vista kVistas[] = {
    {1002, "FC A C0001"},   // a discount of 7,5 %: the payments asked for the total before the perception lost it
    {2017, "FC A C0001"},   // the same at 10 %, and cash paid beyond the invoice left on the account
    {2026, "ND A C0001"},   // a debit note with a discount: the same
    {2001, "EEFC E C0115"}, // export lines with a discount: sent as quantity times price, refused by the service
    {2002, "EEFC E C0115"}, // an export charged VAT
    {3037, "EFC A C0002"},  // three rates, an exempt line and internal taxes: the service refused the total
    {1000, "TK B C9999"},   // internal taxes: the controller was sent the price without them, the printed ticket annulled
    {20020, "EEFC E C0115"},  // a window discount on an export: the exempt net a cent under
    {20099, "EEFC E C0115"},  // the same
    {20029, "TK B C9999"},    // 10,5 % and exempt lines: the controller's cent more, its VAT in the wrong slot, the cash a cent short
    {20085, "TK B C9999"},    // internal taxes and a 5 % discount: the controller's half cent goes up
    {20002, "TK B C9999"},    // three rates and internal taxes: the controller's cent more, its read-back refused
    {20038, "TK B C9999"},    // the same, the controller's cent less
};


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

// Each drawn seed runs every kind once (the seed times 100 plus the kind's place), a seed once
// seen only its kind; a note loads the lines of the invoice of its kind saved just before it (for
// a seen note, its invoice of the same seed).
// The day's sales as reckoned, by what the closings add: the invoices, debit notes and tickets,
// and apart the credit notes; their totals, their VAT and how many.
struct Dia {
  double ventas = 0, ivaVentas = 0, notas = 0, ivaNotas = 0;
  int nVentas = 0, nNotas = 0;
};

void corre(DemoTodo& d, const Clase* clases, size_t n, const std::vector<Vista>& vistas, Dia* dia = nullptr) {
  const int maxLineas = entero("VENTAS_PROPIEDAD_LINEAS", 10);
  const int cantidad = entero("VENTAS_PROPIEDAD_CANTIDAD", 1);
  const int primera = entero("VENTAS_PROPIEDAD_SEMILLA", 1000);
  // The print, QR and CAE request read back for every n-th voucher (VENTAS_PROPIEDAD_SALIDAS; 0: none).
  const QByteArray cada = qgetenv("VENTAS_PROPIEDAD_SALIDAS");
  const int cadaSalidas = cada.isEmpty() ? 3 : cada.toInt();
  if (cadaSalidas > 0) vouchertest::salidas::preparaReportes();
  std::vector<std::pair<unsigned, size_t>> turnos;  // seed's first part, kind
  const auto lugar = [&](const char* nombre) {
    for (size_t k = 0; k < n; ++k)
      if (QLatin1String(clases[k].nombre) == QLatin1String(nombre)) return k;
    return n;
  };
  for (const Vista& v : vistas) {
    const size_t k = lugar(v.clase);
    if (k == n) continue;
    if (clases[k].factura && lugar(clases[k].factura) < n) turnos.emplace_back(v.semilla, lugar(clases[k].factura));
    if (clases[k].aplicaA && lugar(clases[k].aplicaA) < n) turnos.emplace_back(v.semilla, lugar(clases[k].aplicaA));
    turnos.emplace_back(v.semilla, k);
  }
  for (int i = 0; i < cantidad; ++i)
    for (size_t k = 0; k < n; ++k) turnos.emplace_back(static_cast<unsigned>(primera + i), k);
  int probados = 0, conError = 0;
  std::map<std::string, QString> ultimaFactura;  // by class: the key of the last invoice saved
  std::map<std::string, Voucher> facturas;
  for (const auto& [s, k] : turnos) {
    const Clase& c = clases[k];
    const unsigned semilla = s * 100 + static_cast<unsigned>(k);
    std::mt19937 g(semilla);
    Voucher v = generaVoucher(semilla, c, maxLineas, g);
    QString aplicada;
    d.pedida.clear();
    if (c.aplicaA) {
      if (!ultimaFactura.count(c.aplicaA)) continue;
      d.pedida = ultimaFactura[c.aplicaA];
    }
    if (c.factura) {
      // The note loads the lines of the invoice it is applied to, with no discount of its own.
      auto it = facturas.find(c.factura);
      if (it == facturas.end()) continue;
      aplicada = ultimaFactura[c.factura];
      v.lineas = it->second.lineas;
      v.descuento = 0;
      v.descuentoTexto.clear();
    }
    ++probados;
    d.conSalidas = cadaSalidas > 0 && probados % cadaSalidas == 1 % cadaSalidas;
    QString porque;
    const int antes = d.sim.otorgados().size();
    const std::optional<QString> id = d.graba(v, aplicada, porque);
    QStringList mal = id ? d.verifica(v, *id, antes) : QStringList{porque};
    if (id && dia) {
      const Reckon r = d.guardado;
      const double iva = r.iva[0] + r.iva[1] + r.iva[2];
      if (c.credito) dia->notas += r.total, dia->ivaNotas += iva, ++dia->nNotas;
      else dia->ventas += r.total, dia->ivaVentas += iva, ++dia->nVentas;
    }
    if (id && !c.factura) {
      ultimaFactura[c.nombre] = *id;
      facturas[c.nombre] = v;
    }
    if (!mal.isEmpty()) ++conError;
    EXPECT_TRUE(mal.isEmpty()) << qPrintable(describeVoucher(v)) << "\n  " << qPrintable(mal.join(QStringLiteral("\n  ")));
    ASSERT_FALSE(d.atascado);
  }
  testing::Test::RecordProperty("comprobantes", probados);
  testing::Test::RecordProperty("con_diferencias", conError);
  std::fprintf(stderr, "comprobantes de cada clase probados: %d, con diferencias: %d\n", probados, conError);
}

// The reports asked for by the renderer kept, not shown.
class ReportesGuardados : public helper::RenderizadorReportes {
 public:
  ReportesGuardados() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~ReportesGuardados() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override { nombres << p.reporte; }
  void finImpresion(int) override {}
  QStringList nombres;

 private:
  helper::RenderizadorReportes* anterior_;
};

// The day's closings as the operator runs them from the form ("Cierre Z" in its menu): the X on
// screen, then the Z. Each one's sales rows must add up the day's reckoned vouchers, and the Z's
// day record the net sale.
void cierres(DemoTodo& d, const Dia& dia) {
  ReportesGuardados reportes;
  voucher::estadoVentas().FechaOperativa = QStringLiteral("02/04/2024");
  struct Fila {
    double importe = 0, iva = 0;
    int cantidad = 0;
  };
  const auto filas = [&] {
    std::map<QString, Fila> r;
    auto rs = d.db.connection().Execute(QStringLiteral(
        "SELECT COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5 FROM AUX_MV_CPTE WHERE TC = 'CZ' AND TIPO = 'VT' AND USUARIO = ") + vouchertest::lit(cash::ClaveEstacionCierre()));
    for (; rs && !rs->EOF(); rs->MoveNext()) {
      const auto n = [&](int i) { return helper::utiles().TextoACurrency(rt::toText(rs->Fields(i).Value())).toDouble(); };
      r[rt::toText(rs->Fields(0).Value()).trimmed()] = Fila{n(1), n(2), static_cast<int>(n(3))};
    }
    return r;
  };
  const auto coincide = [&](const char* cual, std::map<QString, Fila> f) {
    const Fila v = f[QStringLiteral("01 ACUMULADO VENTAS")], nc = f[QStringLiteral("02 ACUM NOTA DE CREDITO")];
    EXPECT_NEAR(v.importe, centavos(dia.ventas), 0.005) << cual;
    EXPECT_NEAR(v.iva, centavos(dia.ivaVentas), 0.005) << cual;
    EXPECT_EQ(v.cantidad, dia.nVentas) << cual;
    // The VAT book holds a credit note negative.
    EXPECT_NEAR(nc.importe, -centavos(dia.notas), 0.005) << cual;
    EXPECT_NEAR(nc.iva, -centavos(dia.ivaNotas), 0.005) << cual;
    EXPECT_EQ(nc.cantidad, dia.nNotas) << cual;
  };
  std::map<QString, Fila> x, z;
  d.dialogs.expectModal().form(QStringLiteral("frmCierreZVentas")).drive([&](QDialog& q) {
    auto& w = static_cast<cash::frmCierreZVentas&>(q);
    EXPECT_EQ(w.txtfields(0)->text(), QStringLiteral("02/04/2024"));
    w.chkPorPantalla->setChecked(true);
    w.cmdCierreX->click();
    x = filas();
    // The Z ends the program: here only the form.
    w.TerminaPrograma = [] {};
    w.CmdImprimir->click();
    z = filas();
  });
  d.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("ATENCION")).answer(1);
  d.f.mnuCierreZ->trigger();
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(reportes.nombres, (QStringList{QStringLiteral("CX80MM"), QStringLiteral("CZ80MM")}));
  coincide("el X", x);
  coincide("el Z", z);
  EXPECT_NEAR(d.numero(QStringLiteral("SELECT TotalVenta AS V FROM V_MV_CIERRECAJA WHERE FechaOperativa = '2024-04-02' AND IdCaja = ") +
                       vouchertest::lit(data::Session::current().IdCaja)),
              centavos(dia.ventas) - centavos(dia.notas), 0.005);
}

TEST(PropiedadDinero, CadaComprobanteDeCadaClaseGuardaLoQueSusReglasDan) {
  DemoTodo d;
  ASSERT_TRUE(d.cargado);
  Dia dia;
  corre(d, kClases, std::size(kClases), std::vector<Vista>(std::begin(kVistas), std::end(kVistas)), &dia);
  cierres(d, dia);
}

TEST(PropiedadDinero, LosComprobantesEnDolaresGuardanImprimenYEnvianSuCotizacion) {
  // On account, without the account condition's surcharge.
  DemoTodo d(QStringLiteral("UPDATE V_TA_CPRA_VTA SET porcrecargo = 0 WHERE IDCOND_CPRA_VTA = '   2'"), false);
  ASSERT_TRUE(d.cargado);
  // The vouchers that once disagreed.
  const std::vector<Vista> vistas = {
      {1000, "EFC A C0002 USD"},  // 2,5 % on 0,20: its VAT rounds to nothing, its base was neither stored, printed nor sent;
                                  // 2,97 less 2,5 %: the discount's exact half ten-thousandth rounded up
      {30036, "FC A C0001 USD"},   // 0,25 magazines: the window's next run took the lines' VAT, a cent less, and kept the
                                   // total shown, 0,33 against parts of 0,32
      {30091, "EFC A C0001 USD"},  // 2,5 % off 1,00: the discounted total moved by 0,02 and the total shown was kept,
                                   // apart from its parts (the service refused it, 10048)
      {30041, "EFC A C0002 USD"},         // 1,19 x 1,125 = 1,33875 rounded from the binary product, 1,3387:
      {30081, "FC A C0002 USD contado"},  // its rate's base a cent under, and the total with it
  };
  corre(d, kClasesDolares, std::size(kClasesDolares), vistas);
}

TEST(PropiedadDinero, LosComprobantesCDeUnMonotributistaNoLlevanIVA) {
  DemoTodo d(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = '5' WHERE Clave IN ('CONDIVAEMPRESA', 'CONDICIONIVA_UN_1')"), false);
  ASSERT_TRUE(d.cargado);
  corre(d, kClasesC, std::size(kClasesC), {});
}
}  // namespace propiedad_test
