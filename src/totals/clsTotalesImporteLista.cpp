// The price of an article on a voucher line: from a price list or the article master, with the
// list's offers, the currency, internal taxes and contained VAT, and on the supplier side the
// list's discounts and surcharges.
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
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

namespace totals {

using rt::Money;
namespace CA = common::ColArticulo;

namespace {

constexpr int kAnchoArticulo = 25;
constexpr int kAnchoLista = 4;

const QString kTituloCarga = QStringLiteral("Error de Carga!!!");
const QString kTituloAviso = QStringLiteral("Aviso al operador");
const QString kNoExiste = QStringLiteral("El Artículo informado no existe!!!");
const QString kNoEnLista = QStringLiteral("El Artículo informado no existe en la lista de precios especificada");

// A field's value as an amount; a null, or an empty text, reads 0.
Money importeCampo(const db::Recordset& rs, const QString& campo) {
  const rt::Value v = helper::utiles().ValorCampo(rs.value(campo));
  if (v.isText() && rt::Trim(v.textValue()).isEmpty()) return {};
  return rt::CCur(v);
}

// A discount or surcharge percentage; a null, or a column the row lacks, counts as 0.
double porcentaje(const db::Recordset& rs, const QString& campo) {
  if (!rs.hasField(campo)) return 0;
  const rt::Value v = helper::utiles().ValorCampo(rs.value(campo));
  if (v.isText() && rt::Trim(v.textValue()).isEmpty()) return 0;
  return rt::CDbl(v);
}

bool verdadero(const db::Recordset& rs, const QString& campo) {
  const rt::Value& v = rs.value(campo);
  if (v.isNull()) return false;
  if (v.isText() && rt::Trim(v.textValue()).isEmpty()) return false;
  return rt::toBool(v);
}


QString columnaPrecio(int16_t clase) {
  return clase == 0 ? QStringLiteral("COSTO") : QStringLiteral("PRECIO") + QString::number(clase);
}

bool esMonedaExtranjera(const QString& moneda) { return rt::Val(rt::Trim(moneda)) > 1; }

// A whole number, halves to even.
long entero(double x) { return static_cast<long>(std::nearbyint(x)); }

}  // namespace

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
  bool& tieneIva = TieneIVA ? *TieneIVA : tieneIvaLocal;
  Money& conIva = PrecioConIVA ? *PrecioConIVA : precioConIvaLocal;
  Money& precioLista = Precio_Lista ? *Precio_Lista : precioListaLocal;
  QString& fecha = FechaCPte ? *FechaCPte : fechaLocal;
  QString& codPro = CodArtPro ? *CodArtPro : codArtProLocal;

  Money precio;
  double tasa = 0;
  bool exento = false;
  long divisor = 0;
  bool divide = false;

  data::DB_Dll& db = data::gDB();
  const auto literal = [&db](const QString& v) { return db.SQLValue(rt::Value(v), QStringLiteral("'")); };
  const auto mensaje = [](const QString& texto, int estilo, const QString& titulo) {
    ui::dialogs().msgBox(texto, ui::vbOKOnly | estilo, titulo);
  };
  const bool conLista = !IdLista.isEmpty();
  const int fila = MsFlexGrid ? MsFlexGrid->Row() : 0;
  const auto escribe = [&](int col, const QString& texto) { MsFlexGrid->setTextMatrix(fila, col, texto); };

  db::Recordset propio, maestro;
  db::Recordset* rs = &propio;  // the row read last
  QString columna, moneda;
  bool hayFila = false;
  bool fin = false;

  rt::StepRunner paso = pasos(entorno_, QStringLiteral("ImporteLista"));
  paso.ejecuta([&] {
    // Preparation.
    paso([&] {
      if (fecha.isEmpty()) fecha = rt::toText(rt::Value(entorno_.FechaServidor()));
    });
    paso([&] { fin = rt::Trim(CodArticulo).isEmpty(); });
    if (fin) return;
    paso([&] {
      codPro.clear();
      exento = false;
      tasa = TasaIVA != 0 ? TasaIVA : 0;
    });
    paso([&] {
      if (ClasePR < 0 || ClasePR > 8) {
        mensaje(QStringLiteral("La Clase de Precio informada no es válida!!! (Debe ser de 1 a 8) y 0 para el costo"),
                ui::vbCritical, kTituloCarga);
        fin = true;
      }
    });
    if (fin) return;

    // Reading the row.
    paso([&] { columna = columnaPrecio(ClasePR); });
    const QString codigo = helper::utiles().AjustaCodigo(rt::Trim(CodArticulo), kAnchoArticulo);
    if (!conLista) {
      paso([&] {
        if (RsArt23) {
          rs = RsArt23;
        } else {
          rs = &propio;
          entorno_.BuscaArticulo(CodArticulo, propio);
        }
        hayFila = rs->State() != 0 && !rs->EOF();
      });
      paso([&] {
        if (!hayFila || mClasePrecioOferta == 0) return;
        const Programa p = entorno_.sesion.programa;
        if (p == Programa::MaestroArticulos || p == Programa::PlanillaArticulos) return;
        if (importeCampo(*rs, columnaPrecio(mClasePrecioOferta)) > Money()) ClasePR = mClasePrecioOferta;
      });
    } else {
      paso([&] {
        QString sql = QStringLiteral("SELECT * FROM VT_MA_PRECIOS_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                      literal(codigo) + QStringLiteral(" AND IDLISTA = ") +
                      literal(helper::utiles().AjustaCodigo(IdLista, kAnchoLista)) + QStringLiteral(" AND TIPOLISTA = ") +
                      literal(TipoLista);
        db.AbrirRecordset(sql, propio);
        rs = &propio;
        hayFila = !propio.EOF();
      });
      if (hayFila) {
        paso([&] { codPro = db::fieldText(*rs, QStringLiteral("IDARTICULOPROVEEDOR"), db::Blanks::Kept, db::Absent::ColumnEmpty); });
        // Dated offer: the first and last days are inside.
        paso([&] {
          const rt::Value& desde = rs->value(QStringLiteral("fhofertadesde"));
          if (desde.isNull() || !rt::IsDate(rt::Value(fecha))) return;
          const QDate dia = rt::CDate(rt::Value(fecha)).date();
          if (dia < rt::CDate(desde).date()) return;
          const rt::Value& hasta = rs->value(QStringLiteral("fhofertahasta"));
          if (hasta.isNull() || dia <= rt::CDate(hasta).date()) ClasePR = mClasePrecioOferta;
        });
        paso([&] {
          if (!MsFlexGrid) return;
          escribe(CA::cantidadof2, db::fieldText(*rs, QStringLiteral("cantidadof2"), db::Blanks::Kept, db::Absent::ColumnEmpty));
          escribe(CA::cantidadof3, db::fieldText(*rs, QStringLiteral("cantidadof3"), db::Blanks::Kept, db::Absent::ColumnEmpty));
        });
        // Quantity offers; the second break, when it applies too, decides.
        paso([&] {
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
            if (mOfertaCantidadPrecioUnitario) {
              if (CantidadOferta < corte) continue;
              clase = static_cast<int16_t>(9 + i);
              div = 1;
              marca = true;
            } else if (mOfertaPorDescuento) {
              if (CantidadOferta < corte) continue;
              div = entero(corte);
              col13 = celda::textoImporte(importeCampo(*rs, precios[i]));
            } else {
              // A break that rounds to 0 units makes no pack.
              const long pack = entero(corte);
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
    // The column again, from the class now in force (offers read precio9, precio10 or the
    // offer class's).
    paso([&] { columna = columnaPrecio(ClasePR); });
    paso([&] {
      if (!hayFila) return;
      moneda = rt::toText(helper::utiles().ValorCampo(rs->value(conLista ? QStringLiteral("IdMoneda") : QStringLiteral("Moneda"))));
      if (rt::Trim(moneda) == QLatin1String("0")) moneda = QStringLiteral("1");
    });

    if (hayFila) {
      // Price, currency and internal taxes.
      paso([&] {
        exento = verdadero(*rs, QStringLiteral("Exento"));
        precio = importeCampo(*rs, columna);
      });
      paso([&] {
        if (!entorno_.sesion.MultiplesMonedas) return;
        if (esMonedaExtranjera(MonedaCpte) || rt::Trim(MonedaCpte) == rt::Trim(moneda)) return;
        const Money cotizacion = entorno_.ObtieneCotizacion(moneda, fecha);
        if (cotizacion > Money()) precio = precio * cotizacion;
      });
      paso([&] {
        if (mPreciosFinales) precio = precio - importeCampo(*rs, QStringLiteral("Impuestos"));
      });
      // VAT contained in the price.
      paso([&] {
        if (conLista) {
          if (!verdadero(*rs, QStringLiteral("ConIva")) || ClasePR == 0) return;
          if (!exento) {
            conIva = precio;
            precio = ImporteSinAlicIva(precio, tasa);
            tieneIva = true;
          } else {
            tieneIva = false;
            conIva = Money();
          }
          return;
        }
        const bool incluyeIva =
            (ClasePR == 2 && mClase2ConIVA) ||
            (mMaestroArticuloConIVA && !gDevolucionProveedor && entorno_.sesion.programa != Programa::Compras);
        if (incluyeIva && !exento) {
          if (ClasePR > 0) {
            conIva = precio;
            precio = ImporteSinAlicIva(precio, tasa);
            tieneIva = true;
          }
        } else {
          tieneIva = false;
          conIva = Money();
        }
      });
    } else if (!conLista) {
      paso([&] {
        mensaje(kNoExiste, ui::vbCritical, kTituloCarga);
        fin = true;
      });
      if (fin) return;
    } else if (esproveedores && mCompraSoloLoDeLista) {
      paso([&] {
        precio = Money();
        if (!SinMensajeError) mensaje(kNoEnLista, ui::vbQuestion, kTituloAviso);
      });
    } else {
      bool enMaestro = false;
      paso([&] {
        QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") + literal(codigo);
        db.AbrirRecordset(sql, maestro);
        rs = &maestro;
        enMaestro = !maestro.EOF();
      });
      if (!enMaestro) {
        paso([&] {
          mensaje(kNoExiste, ui::vbCritical, kTituloCarga);
          precio = Money();
        });
      } else if (SinMensajeError) {
        paso([&] { precio = Money(); });
      } else {
        // Base-list fallback.
        paso([&] {
          helper::progreso().Cierra();
          mensaje(kNoEnLista + QStringLiteral(", se tomaran los precios de la lista base"), ui::vbQuestion, kTituloAviso);
        });
        paso([&] { precio = common::RedondeaMoneda(importeCampo(maestro, columna)); });
        paso([&] {
          if (!entorno_.sesion.MultiplesMonedas) return;
          const QString monedaMaestro = db::fieldText(maestro, QStringLiteral("Moneda"), db::Blanks::Kept, db::Absent::ColumnEmpty);
          if (!esMonedaExtranjera(monedaMaestro) || esMonedaExtranjera(MonedaCpte)) return;
          // A quotation of 0 or less would sell the article at nothing: the price stays.
          const Money cotizacion = entorno_.ObtieneCotizacion(monedaMaestro, fecha);
          if (cotizacion > Money()) precio = precio * cotizacion;
        });
      }
    }

    // Supplier side.
    if (esproveedores && !precio.isZero()) {
      paso([&] {
        precioLista = precio;
        if (mCompraImporteListaBruto) fin = true;
      });
      if (fin) return;
      paso([&] {
        if (!MsFlexGrid) return;
        Money p = precio;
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
        if (rt::IsDate(vd) && rt::IsDate(vh)) {
          const QDateTime d = rt::CDate(vd), h = rt::CDate(vh), ahora = entorno_.FechaServidor();
          ventana = h >= d && d <= ahora && h >= ahora;
        } else {
          ventana = rt::Trim(desde).isEmpty() && rt::Trim(hasta).isEmpty();
        }
      });
      paso([&] {
        Money p = precio;
        const char* descuentos[] = {"Dto4", "Dto5", "Dto6", "Dto7", "Dto8", "Dto9"};
        for (int i = ventana ? 0 : 3; i < 6; ++i)
          p = p - ImportePorcentajeDto(p, porcentaje(*rs, QLatin1String(descuentos[i])));
        precio = p;
      });
      paso([&] {
        Money p = precio;
        for (const char* r : {"Rec1", "Rec2", "Rec3"})
          p = Money::fromDouble(p.toDouble() * (1 + porcentaje(*rs, QLatin1String(r)) / 100));
        precio = p;
        if (!MsFlexGrid) return;
        const char* campos[] = {"Dto4", "Dto5", "Dto6", "Dto7", "Dto8", "Dto9", "Rec1", "Rec2", "Rec3"};
        for (int i = 0; i < 9; ++i) escribe(CA::Dto4 + i, celda::textoDoble(porcentaje(*rs, QLatin1String(campos[i]))));
      });
    }

    // Final adjustments.
    paso([&] {
      if (MPorcRecargo <= 0) return;
      const Money p = precio + ImportePorcentajeDto(precio, MPorcRecargo);
      const Money c = conIva + ImportePorcentajeDto(conIva, MPorcRecargo);
      precio = p;
      conIva = c;
    });
    paso([&] {
      if (divisor <= 1 || !divide) return;
      const Money p = Money::fromDouble(precio.toDouble() / static_cast<double>(divisor));
      const Money c = Money::fromDouble(conIva.toDouble() / static_cast<double>(divisor));
      precio = p;
      conIva = c;
    });
    paso([&] {
      if (esproveedores && conIva.isZero() && !exento) conIva = ImporteConIva(precio, tasa);
    });
  });
  for (db::Recordset* r : {&propio, &maestro})
    if (r->State() != 0) db.CierraRecordset(*r);
  return precio;
}

}  // namespace totals
