// The price of an article on a voucher line: from a price list or the article master, with the
// list's offers, the currency, internal taxes and contained VAT, and on the supplier side the
// list's discounts and surcharges.
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/LecturasDeAntemano.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "totals/Celdas.h"
#include "totals/clsTotales.h"

#include <cmath>
#include <iterator>

namespace totals {

using rt::Money;
namespace CA = common::ColArticulo;

namespace {

// Widths given to AjustaCodigo when the article and list codes are prepared for the WHERE clauses
// below.
constexpr int kAnchoArticulo = 25;
constexpr int kAnchoLista = 4;

const QString kTituloCarga = QStringLiteral("Error de Carga!!!");
const QString kTituloAviso = QStringLiteral("Aviso al operador");
const QString kNoExiste = QStringLiteral("El Artículo informado no existe!!!");
// The fallback to the base list appends ", se tomaran los precios..." to this text, so it must not
// end in punctuation.
const QString kNoEnLista = QStringLiteral("El Artículo informado no existe en la lista de precios especificada");

// A field's value as an amount; a null, or an empty text, reads 0.
Money importeCampo(const db::Recordset& rs, const QString& campo) {
  // A text made only of blanks is caught before CCur, so the conversion sees either a number or a
  // text with content.
  const rt::Value v = helper::utiles().ValorCampo(rs.value(campo));
  if (v.isText() && rt::Trim(v.textValue()).isEmpty()) return {};
  return rt::CCur(v);
}

// A discount or surcharge percentage; a null, or a column the row lacks, counts as 0.
double porcentaje(const db::Recordset& rs, const QString& campo) {
  // The column test lets the same discount code run over a list row or an article master row: a
  // percentage the row does not carry leaves the price unchanged.
  if (!rs.hasField(campo)) return 0;
  const rt::Value v = helper::utiles().ValorCampo(rs.value(campo));
  if (v.isText() && rt::Trim(v.textValue()).isEmpty()) return 0;
  return rt::CDbl(v);
}

// True only for a value that converts to true; a null or a blank text answers false without
// reaching toBool.
bool verdadero(const db::Recordset& rs, const QString& campo) {
  const rt::Value& v = rs.value(campo);
  if (v.isNull()) return false;
  if (v.isText() && rt::Trim(v.textValue()).isEmpty()) return false;
  return rt::toBool(v);
}


// Class 0 is the cost column and class n is PRECIOn, so 2 gives PRECIO2. Classes 9 and 10 are in
// the table because the quantity offers select them.
QString columnaPrecio(int16_t clase) {
  // The names of the classes a line asks for, made once: each pricing asks two or three times.
  static const QString nombres[] = {QStringLiteral("COSTO"),   QStringLiteral("PRECIO1"), QStringLiteral("PRECIO2"),
                                    QStringLiteral("PRECIO3"), QStringLiteral("PRECIO4"), QStringLiteral("PRECIO5"),
                                    QStringLiteral("PRECIO6"), QStringLiteral("PRECIO7"), QStringLiteral("PRECIO8"),
                                    QStringLiteral("PRECIO9"), QStringLiteral("PRECIO10")};
  // A class outside the table still gets a name, built on the spot: 12 gives PRECIO12. Both bounds
  // are tested because the class is signed and indexes the array.
  if (clase >= 0 && clase < static_cast<int16_t>(std::size(nombres))) return nombres[clase];
  return QStringLiteral("PRECIO") + QString::number(clase);
}

// Val reads the code as a number: "1" is the local currency and "2" a foreign one. A blank code
// gives 0 and so counts as not foreign.
bool esMonedaExtranjera(const QString& moneda) { return rt::Val(rt::Trim(moneda)) > 1; }

// A whole number, halves to even.
long entero(double x) { return static_cast<long>(std::nearbyint(x)); }

}  // namespace

// One pricing of ImporteLista: its arguments, its out-values and what its steps leave for
// the next ones.
struct clsTotales::PrecioEnLista {
  // ImporteLista fills the members from here to RsArt23 by position, so their order must match
  // that initializer. Those that are references write straight into the caller's variables, or
  // into locals of ImporteLista that live longer than this object.
  clsTotales& o;
  rt::StepRunner& paso;
  const QString& IdLista;
  int16_t& ClasePR;
  const QString& CodArticulo;
  bool& tieneIva;
  Money& conIva;
  const QString& TipoLista;
  double TasaIVA;
  QString& fecha;
  double MPorcRecargo;
  const QString& MonedaCpte;
  QString& codPro;
  Money& precioLista;
  bool esproveedores;
  ui::FlexGrid* MsFlexGrid;
  bool SinMensajeError;
  double CantidadOferta;
  db::Recordset* RsArt23;

  // The running price: each stage reads it and leaves its own result in it. It starts at 0, which
  // is what a pricing that ends early in the preparation returns.
  Money precio{};
  double tasa = 0;
  bool exento = false;
  // Units the price found is for. It takes effect only together with `divide`: the offer by
  // discount sets a divisor without the mark, and its price is not divided.
  long divisor = 0;
  bool divide = false;
  data::DB_Dll& db = data::gDB();
  const bool conLista = !IdLista.isEmpty();
  // The grid's current row is taken once, at construction, and the later reads and writes of the
  // line use it even if the grid's row moves meanwhile.
  const int fila = MsFlexGrid ? MsFlexGrid->Row() : 0;
  db::Recordset propio{}, maestro{};
  // Points at a recordset inside this same object or at the caller's RsArt23. A copy of the struct
  // would go on pointing into the original.
  db::Recordset* rs = &propio;  // the row read last
  QString columna{}, moneda{}, codigo{};
  bool hayFila = false;
  // Set inside a step to end the pricing. A `return` in a step's lambda leaves only that step, so
  // the stage has to test this flag afterwards.
  bool fin = false;

  QString literal(const QString& v) const { return db.SQLValue(rt::Value(v), QStringLiteral("'")); }
  static void mensaje(const QString& texto, int estilo, const QString& titulo) {
    ui::dialogs().msgBox(texto, ui::vbOKOnly | estilo, titulo);
  }
  // Needs a grid: callers test MsFlexGrid before coming here.
  void escribe(int col, const QString& texto) const { MsFlexGrid->setTextMatrix(fila, col, texto); }

  // A price of another currency in a voucher kept in a foreign one: through pesos, each at the
  // day's rate, once. Without a rate for either the price stays as it is.
  Money enMonedaCpte(Money importe, QString monedaPrecio) {
    // The peso is the bridge: 10 units of a currency quoted at 900, in a voucher whose currency is
    // at 1000, give 10 * 900 / 1000 = 9. A price in local currency keeps the 1 as its rate, so
    // 1800 pesos at a voucher rate of 900 give 2.
    Money desde = Money::fromUnits(1);
    if (esMonedaExtranjera(monedaPrecio)) desde = o.entorno_.ObtieneCotizacion(monedaPrecio, fecha);
    const Money hacia = o.entorno_.ObtieneCotizacion(MonedaCpte, fecha);
    if (!(desde > Money()) || !(hacia > Money())) return importe;
    return Money::fromDouble(importe.toDouble() * desde.toDouble() / hacia.toDouble());
  }

  bool preparacion();
  void leeFila();
  void leeMaestro();
  void leeLista();
  void columnaYMoneda();
  void importesDeFila();
  bool sinFila();
  bool proveedor();
  void ajustesFinales();
};

// Preparation. False: nothing to price.
bool clsTotales::PrecioEnLista::preparacion() {
  paso([&] {
    // Written through to the caller's FechaCPte when one was given. The quotations and the dated
    // offer below depend on this date.
    if (fecha.isEmpty()) fecha = rt::toText(rt::Value(o.entorno_.FechaServidor()));
  });
  // A blank code is no error: the pricing ends without a message and with price 0.
  paso([&] { fin = rt::Trim(CodArticulo).isEmpty(); });
  if (fin) return false;
  paso([&] {
    codPro.clear();
    exento = false;
    tasa = TasaIVA != 0 ? TasaIVA : 0;
  });
  paso([&] {
    // Classes 9 and 10 are refused from the caller, since only the offers choose them later.
    // ClasePR comes back holding the class used, so a caller that prices again with the same
    // variable must first put back the class it wants: a returned 9 would be rejected here.
    if (ClasePR < 0 || ClasePR > 8) {
      mensaje(QStringLiteral("La Clase de Precio informada no es válida!!! (Debe ser de 1 a 8) y 0 para el costo"),
              ui::vbCritical, kTituloCarga);
      fin = true;
    }
  });
  return !fin;
}

// Reading the row: the article master's (or the caller's) or the list's.
void clsTotales::PrecioEnLista::leeFila() {
  paso([&] { columna = columnaPrecio(ClasePR); });
  // This adjusted code serves the queries written in this class; BuscaArticulo receives the code
  // as the caller gave it.
  codigo = helper::utiles().AjustaCodigo(rt::Trim(CodArticulo), kAnchoArticulo);
  if (!conLista)
    leeMaestro();
  else
    leeLista();
}

void clsTotales::PrecioEnLista::leeMaestro() {
  paso([&] {
    // A row the caller has already read saves the search. It stays the caller's: the closing at
    // the end of ImporteLista does not touch it.
    if (RsArt23) {
      rs = RsArt23;
    } else {
      rs = &propio;
      o.entorno_.BuscaArticulo(CodArticulo, propio);
    }
    // State 0 is a closed recordset, so it is tested before EOF is asked.
    hayFila = rs->State() != 0 && !rs->EOF();
  });
  paso([&] {
    // The offer class replaces the requested one only when the article has a price above 0 in it.
    // With offer class 3, a request for class 1 and PRECIO3 = 80, ClasePR becomes 3; with PRECIO3
    // = 0 it stays 1. An offer class of 0 turns this off, and the two programs tested here keep
    // the class they asked for.
    if (!hayFila || o.mClasePrecioOferta == 0) return;
    const Programa p = o.entorno_.sesion.programa;
    if (p == Programa::MaestroArticulos || p == Programa::PlanillaArticulos) return;
    if (importeCampo(*rs, columnaPrecio(o.mClasePrecioOferta)) > Money()) ClasePR = o.mClasePrecioOferta;
  });
}

// The list's row, its dated and quantity offers.
void clsTotales::PrecioEnLista::leeLista() {
  paso([&] {
    QString sql = QStringLiteral("SELECT * FROM VT_MA_PRECIOS_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                  literal(codigo) + QStringLiteral(" AND IDLISTA = ") +
                  literal(helper::utiles().AjustaCodigo(IdLista, kAnchoLista)) + QStringLiteral(" AND TIPOLISTA = ") +
                  literal(TipoLista);
    // The row may already be at hand from the readings made beforehand; the database is queried
    // only when `abre` answers false. In both cases the result is in `propio`.
    if (!data::LecturasDeAntemano::abre(sql, propio)) db.AbrirRecordset(sql, propio);
    rs = &propio;
    hayFila = !propio.EOF();
  });
  if (hayFila) {
    paso([&] { codPro = db::fieldText(*rs, QStringLiteral("IDARTICULOPROVEEDOR"), db::Blanks::Kept, db::Absent::ColumnEmpty); });
    // Dated offer: the first and last days are inside.
    paso([&] {
      // No start date means no offer, and no end date means one that stays open. Only the day is
      // compared: with an offer up to the 10th, a voucher dated the 10th at 18:00 still gets it,
      // which a comparison with the time would deny.
      const rt::Value& desde = rs->value(QStringLiteral("fhofertadesde"));
      if (desde.isNull() || !rt::IsDate(rt::Value(fecha))) return;
      const QDate dia = rt::CDate(rt::Value(fecha)).date();
      if (dia < rt::CDate(desde).date()) return;
      const rt::Value& hasta = rs->value(QStringLiteral("fhofertahasta"));
      if (hasta.isNull() || dia <= rt::CDate(hasta).date()) ClasePR = o.mClasePrecioOferta;
    });
    paso([&] {
      // The breaks go to the line whatever its quantity, before the test below that leaves when
      // there is none.
      if (!MsFlexGrid) return;
      escribe(CA::cantidadof2, db::fieldText(*rs, QStringLiteral("cantidadof2"), db::Blanks::Kept, db::Absent::ColumnEmpty));
      escribe(CA::cantidadof3, db::fieldText(*rs, QStringLiteral("cantidadof3"), db::Blanks::Kept, db::Absent::ColumnEmpty));
    });
    // Quantity offers; the second break, when it applies too, decides.
    paso([&] {
      // The choice is worked out in local copies and stored at the end, so a conversion that
      // throws midway leaves the class and the divisor as they were.
      if (CantidadOferta <= 0) return;
      const Money cortes[2] = {importeCampo(*rs, QStringLiteral("cantidadof2")),
                               importeCampo(*rs, QStringLiteral("cantidadof3"))};
      const QString precios[2] = {QStringLiteral("precio9"), QStringLiteral("precio10")};
      int16_t clase = ClasePR;
      long div = divisor;
      bool marca = divide;
      QString col13;
      for (int i = 0; i < 2; ++i) {
        const double corte = cortes[i].toDouble();
        if (corte <= 0) continue;
        // Price per unit from a quantity upwards: with breaks 10 and 50, 20 units take precio9 and
        // 60 take precio10, since the second turn overwrites the first. Divisor 1 keeps the price
        // undivided.
        if (o.mOfertaCantidadPrecioUnitario) {
          if (CantidadOferta < corte) continue;
          clase = static_cast<int16_t>(9 + i);
          div = 1;
          marca = true;
        } else if (o.mOfertaPorDescuento) {
          // Here precio9 and precio10 hold a discount percentage, not a price. It goes to the
          // line's PorcDto cell, while the class and the price stay the same.
          if (CantidadOferta < corte) continue;
          div = entero(corte);
          col13 = celda::textoImporte(importeCampo(*rs, precios[i]));
        } else {
          // A break that rounds to 0 units makes no pack.
          const long pack = entero(corte);
          // The offer price is for a whole pack, so the quantity must be a multiple of it. With a
          // break of 6 and precio9 = 600, 12 units take class 9 and divisor 6, which
          // ajustesFinales turns into 100 a unit; 13 units get no offer. The test for 0 must come
          // first, as the remainder by 0 is undefined.
          if (pack == 0 || entero(CantidadOferta) % pack != 0) continue;
          div = pack;
          clase = static_cast<int16_t>(9 + i);
          marca = true;
        }
      }
      if (!col13.isEmpty() && MsFlexGrid) escribe(CA::PorcDto, col13);
      ClasePR = clase;
      divisor = div;
      divide = marca;
    });
  }
}

// The column again, from the class now in force (offers read precio9, precio10 or the offer
// class's), and the row's currency.
void clsTotales::PrecioEnLista::columnaYMoneda() {
  // The column again, from the class now in force (offers read precio9, precio10 or the
  // offer class's).
  paso([&] { columna = columnaPrecio(ClasePR); });
  // The list and the master name their currency column differently, and a code of "0" is read as
  // the local "1". Without a row the currency stays empty and is not used.
  paso([&] {
    if (!hayFila) return;
    moneda = rt::toText(helper::utiles().ValorCampo(rs->value(conLista ? QStringLiteral("IdMoneda") : QStringLiteral("Moneda"))));
    if (rt::Trim(moneda) == QLatin1String("0")) moneda = QStringLiteral("1");
  });
}

// Price, currency and internal taxes of the row read.
void clsTotales::PrecioEnLista::importesDeFila() {
  // Price, currency and internal taxes.
  paso([&] {
    exento = verdadero(*rs, QStringLiteral("Exento"));
    // Reads the column of the class the offers left in force, which is why columnaYMoneda has to
    // run before this stage.
    precio = importeCampo(*rs, columna);
  });
  paso([&] {
    if (!o.entorno_.sesion.MultiplesMonedas) return;
    if (rt::Trim(MonedaCpte) == rt::Trim(moneda)) return;
    // A voucher in foreign currency converts through pesos. One in local currency multiplies by
    // the quotation: 10 at 900 gives 9000, and a quotation of 0 or less leaves the price alone.
    if (esMonedaExtranjera(MonedaCpte)) {
      precio = enMonedaCpte(precio, moneda);
      return;
    }
    const Money cotizacion = o.entorno_.ObtieneCotizacion(moneda, fecha);
    if (cotizacion > Money()) precio = precio * cotizacion;
  });
  paso([&] {
    // Internal taxes come off before the VAT is separated, so that the VAT is not worked out on
    // them: a price of 1310 with 100 of taxes enters the next step as 1210.
    if (o.mPreciosFinales) precio = precio - importeCampo(*rs, QStringLiteral("Impuestos"));
  });
  // VAT contained in the price.
  paso([&] {
    if (conLista) {
      // A list row says by itself whether its prices contain VAT. Class 0, the cost, is taken as
      // being without it.
      if (!verdadero(*rs, QStringLiteral("ConIva")) || ClasePR == 0) return;
      if (!exento) {
        // The price with VAT must be kept before the next line replaces `precio` with the net.
        conIva = precio;
        precio = o.ImporteSinAlicIva(precio, tasa);
        tieneIva = true;
      } else {
        tieneIva = false;
        conIva = Money();
      }
      return;
    }
    // The master has no mark per row, so settings decide. The exceptions for supplier returns and
    // the purchase program belong only to the second alternative: class 2 with mClase2ConIVA
    // contains VAT there too.
    const bool incluyeIva =
        (ClasePR == 2 && o.mClase2ConIVA) ||
        (o.mMaestroArticuloConIVA && !o.gDevolucionProveedor && o.entorno_.sesion.programa != Programa::Compras);
    if (incluyeIva && !exento) {
      if (ClasePR > 0) {
        conIva = precio;
        precio = o.ImporteSinAlicIva(precio, tasa);
        tieneIva = true;
      }
    } else {
      tieneIva = false;
      conIva = Money();
    }
  });
}

// No row: the article does not exist, or is not in the list. False: the pricing ends.
bool clsTotales::PrecioEnLista::sinFila() {
  // An article missing from the master ends the pricing. One missing from a list lets it go on,
  // with price 0 or with the master's price.
  if (!conLista) {
    paso([&] {
      mensaje(kNoExiste, ui::vbCritical, kTituloCarga);
      fin = true;
    });
    if (fin) return false;
  } else if (esproveedores && o.mCompraSoloLoDeLista) {
    paso([&] {
      // With price 0 the supplier stage that follows skips its discounts.
      precio = Money();
      if (!SinMensajeError) mensaje(kNoEnLista, ui::vbQuestion, kTituloAviso);
    });
  } else {
    bool enMaestro = false;
    paso([&] {
      QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") + literal(codigo);
      db.AbrirRecordset(sql, maestro);
      // From here the supplier stage reads its discounts from the master's row, where porcentaje
      // gives 0 for columns that row lacks.
      rs = &maestro;
      enMaestro = !maestro.EOF();
    });
    if (!enMaestro) {
      paso([&] {
        mensaje(kNoExiste, ui::vbCritical, kTituloCarga);
        precio = Money();
      });
    } else if (SinMensajeError) {
      // The base price is used only when the operator can be told; a silent caller gets 0 instead.
      paso([&] { precio = Money(); });
    } else {
      // Base-list fallback.
      paso([&] {
        // The progress window is closed first, so that it is not up while the message waits for an
        // answer.
        helper::progreso().Cierra();
        mensaje(kNoEnLista + QStringLiteral(", se tomaran los precios de la lista base"), ui::vbQuestion, kTituloAviso);
      });
      // No list row was found, so no offer has changed the class: this is the column of the class
      // the caller asked for. The amount is rounded before any conversion.
      paso([&] { precio = common::RedondeaMoneda(importeCampo(maestro, columna)); });
      paso([&] {
        if (!o.entorno_.sesion.MultiplesMonedas) return;
        const QString monedaMaestro = db::fieldText(maestro, QStringLiteral("Moneda"), db::Blanks::Kept, db::Absent::ColumnEmpty);
        if (esMonedaExtranjera(MonedaCpte)) {
          if (rt::Trim(monedaMaestro) != rt::Trim(MonedaCpte)) precio = enMonedaCpte(precio, monedaMaestro);
          return;
        }
        if (!esMonedaExtranjera(monedaMaestro)) return;
        // A quotation of 0 or less would sell the article at nothing: the price stays.
        const Money cotizacion = o.entorno_.ObtieneCotizacion(monedaMaestro, fecha);
        if (cotizacion > Money()) precio = precio * cotizacion;
      });
    }
  }
  return true;
}

// Supplier side. False: the pricing ends.
bool clsTotales::PrecioEnLista::proveedor() {
  if (esproveedores && !precio.isZero()) {
    paso([&] {
      // The list price is handed back before discounts. With mCompraImporteListaBruto it is also
      // the result, and neither the discounts nor the final adjustments run.
      precioLista = precio;
      if (o.mCompraImporteListaBruto) fin = true;
    });
    if (fin) return false;
    paso([&] {
      if (!MsFlexGrid) return;
      Money p = precio;
      // The line's own discounts apply in cascade, each on what the previous one left: 1000 with
      // 10, 5 and 0 goes to 900 and then 855.
      for (int col : {CA::Dto1, CA::Dto2, CA::Dto3}) {
        const double d = helper::utiles().TextoACurrency(MsFlexGrid->TextMatrix(fila, col)).toDouble();
        p = p - ImportePorcentajeDto(p, d);
      }
      precio = p;
    });
    bool ventana = false;
    paso([&] {
      const QString desde = db::fieldText(*rs, QStringLiteral("FhDtoDesde"), db::Blanks::Kept, db::Absent::ColumnEmpty);
      const QString hasta = db::fieldText(*rs, QStringLiteral("FhDtoHasta"), db::Blanks::Kept, db::Absent::ColumnEmpty);
      const rt::Value vd(desde), vh(hasta);
      // The period is held against the server's present moment, not the voucher's date. Both ends
      // empty means no limit; just one end, or a text that is no date, closes it.
      if (rt::IsDate(vd) && rt::IsDate(vh)) {
        const QDateTime d = rt::CDate(vd), h = rt::CDate(vh), ahora = o.entorno_.FechaServidor();
        ventana = h >= d && d <= ahora && h >= ahora;
      } else {
        ventana = rt::Trim(desde).isEmpty() && rt::Trim(hasta).isEmpty();
      }
    });
    paso([&] {
      Money p = precio;
      const char* descuentos[] = {"Dto4", "Dto5", "Dto6", "Dto7", "Dto8", "Dto9"};
      // The period governs only Dto4 to Dto6; Dto7 to Dto9 apply regardless. With Dto4 = 10 and
      // Dto7 = 5, 1000 becomes 855 inside the period and 950 outside it.
      for (int i = ventana ? 0 : 3; i < 6; ++i)
        p = p - ImportePorcentajeDto(p, porcentaje(*rs, QLatin1String(descuentos[i])));
      precio = p;
    });
    paso([&] {
      Money p = precio;
      // Surcharges compound on the discounted price: 855 with Rec1 = 10 gives 940.50.
      for (const char* r : {"Rec1", "Rec2", "Rec3"})
        p = Money::fromDouble(p.toDouble() * (1 + porcentaje(*rs, QLatin1String(r)) / 100));
      precio = p;
      if (!MsFlexGrid) return;
      // The cells are addressed as CA::Dto4 + i, so these names must keep the order of nine
      // consecutive grid columns.
      const char* campos[] = {"Dto4", "Dto5", "Dto6", "Dto7", "Dto8", "Dto9", "Rec1", "Rec2", "Rec3"};
      for (int i = 0; i < 9; ++i) escribe(CA::Dto4 + i, celda::textoDoble(porcentaje(*rs, QLatin1String(campos[i]))));
    });
  }
  return true;
}

// Final adjustments.
void clsTotales::PrecioEnLista::ajustesFinales() {
  paso([&] {
    // This is the argument of ImporteLista, not the public member of clsTotales with the same
    // name. Both amounts are computed before either is stored, so a failure cannot leave the net
    // raised and the price with VAT not.
    if (MPorcRecargo <= 0) return;
    const Money p = precio + ImportePorcentajeDto(precio, MPorcRecargo);
    const Money c = conIva + ImportePorcentajeDto(conIva, MPorcRecargo);
    precio = p;
    conIva = c;
  });
  paso([&] {
    // Only a pack offer passes: the price per unit sets divisor 1 and the offer by discount leaves
    // `divide` false.
    if (divisor <= 1 || !divide) return;
    const Money p = Money::fromDouble(precio.toDouble() / static_cast<double>(divisor));
    const Money c = Money::fromDouble(conIva.toDouble() / static_cast<double>(divisor));
    precio = p;
    conIva = c;
  });
  paso([&] {
    // Runs last so that the price with VAT comes from the final net, and only when no earlier
    // stage found one.
    if (esproveedores && conIva.isZero() && !exento) conIva = o.ImporteConIva(precio, tasa);
  });
}

// The stages depend on their order: reading the row settles the class, the class settles the
// column, and the column gives the price that the supplier discounts and the final adjustments
// then change.
rt::Money clsTotales::ImporteLista(const QString& IdLista, int16_t& ClasePR, const QString& CodArticulo,
                                   bool* TieneIVA, rt::Money* PrecioConIVA, const QString& TipoLista,
                                   double TasaIVA, QString* FechaCPte, double MPorcRecargo,
                                   const QString& MonedaCpte, QString* CodArtPro, rt::Money* Precio_Lista,
                                   bool esproveedores, ui::FlexGrid* MsFlexGrid, bool SinMensajeError,
                                   double CantidadOferta, db::Recordset* RsArt23) {
  // Out-values the caller left out land here.
  bool tieneIvaLocal = false;
  Money precioConIvaLocal, precioListaLocal;
  QString fechaLocal, codArtProLocal;
  rt::StepRunner paso = pasos(entorno_, QStringLiteral("ImporteLista"));
  PrecioEnLista c{*this, paso, IdLista, ClasePR, CodArticulo, TieneIVA ? *TieneIVA : tieneIvaLocal,
                  PrecioConIVA ? *PrecioConIVA : precioConIvaLocal, TipoLista, TasaIVA, FechaCPte ? *FechaCPte : fechaLocal,
                  MPorcRecargo, MonedaCpte, CodArtPro ? *CodArtPro : codArtProLocal,
                  Precio_Lista ? *Precio_Lista : precioListaLocal, esproveedores, MsFlexGrid, SinMensajeError,
                  CantidadOferta, RsArt23};
  // Leaving this lambda early ends the stages but not the method, so the recordsets are still
  // closed below.
  paso.ejecuta([&] {
    if (!c.preparacion()) return;
    c.leeFila();
    c.columnaYMoneda();
    if (c.hayFila)
      c.importesDeFila();
    else if (!c.sinFila())
      return;
    if (!c.proveedor()) return;
    c.ajustesFinales();
  });
  // Closes just the two recordsets this pricing owns, and only if they were opened.
  for (db::Recordset* r : {&c.propio, &c.maestro})
    if (r->State() != 0) c.db.CierraRecordset(*r);
  return c.precio;
}

}  // namespace totals
