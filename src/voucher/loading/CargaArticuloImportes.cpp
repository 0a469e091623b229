// A stored article line's amounts (converted with the voucher's rate on request), its commercial
// columns, the article's attributes and VAT rate, the unit coefficient and the base unit. A
// later rule overwrites a cell an earlier one wrote.
#include "voucher/loading/CargaComprobante.h"

#include "platform/runtime/StepProtocol.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/ExisteArticulo.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/loading/FilaArticulo.h"

namespace voucher {

namespace {

namespace colA = common::ColArticulo;
using namespace carga;
using common::sinBlancos::es;

// A flag of the article master: "-1" only when it holds a true value.
bool marca(const db::Recordset& rs, const char* nombre) {
  const rt::Value v = valor(rs, nombre);
  return !v.isNull() && !rt::toText(v).trimmed().isEmpty() && rt::toBool(v);
}

}  // namespace

void CargaComprobante::importesArticulo(rt::StepRunner& paso, int Fila) {
  FilaArticulo f(grillaArticulos(), Fila);
  const auto cotizacion = [&] { return numero(cabecera(), "Cotizacion"); };
  const auto convertido = [&](const char* nombre) { return numero(rsLineas_, nombre) * cotizacion(); };

  // 1. The unit amount: the net one for a registered customer when prices are not final.
  paso([&] {
    if (a_.ConvertirMoneda) {
      f.ponNumero(colA::Importe, convertido("Importe"));
      return;
    }
    const rt::Value imp = valor(rsLineas_, "Importe"), sinIva = valor(rsLineas_, "Importe_S_IVA");
    const bool neto = es(texto(cabecera(), "CondicionIva"), "1") && !imp.isNull() && !sinIva.isNull() &&
                      rt::toDouble(imp) > rt::toDouble(sinIva) && !cfg_.PreciosFinales;
    f.pon(colA::Importe, recortado(rsLineas_, neto ? "Importe_S_IVA" : "Importe"));
  });

  // 2. The price with VAT of a line not exempt, for a final consumer or with final prices.
  paso([&] {
    const rt::Value exento = valor(rsLineas_, "Exento");
    if (exento.isNull() || rt::toBool(exento)) return;
    const bool letraB = accounting::ObtieneLetraComprobante(data::Cfg(QStringLiteral("CONDIVA")),
                                                            texto(cabecera(), "CondicionIva")) == QLatin1String("B");
    if (!letraB && !cfg_.PreciosFinales) return;
    if (a_.ConvertirMoneda)
      f.ponNumero(colA::AuxPrecioConIVA, convertido("Importe"));
    else if (cfg_.PreciosFinales)
      f.pon(colA::AuxPrecioConIVA, esNulo(rsLineas_, "Importe") || esNulo(rsLineas_, "Impuestos")
                                       ? QString()
                                       : textoNumero(numero(rsLineas_, "Importe") - numero(rsLineas_, "Impuestos")));
    else
      f.pon(colA::AuxPrecioConIVA, recortado(rsLineas_, "Importe"));
  });

  // 3. Discount, price list, loan flag and warehouse of a sales voucher.
  if (!esTipoCompras_) {
    paso([&] { f.pon(colA::PorcDto, recortado(rsLineas_, "PorcDto")); });
    paso([&] { f.pon(colA::Lista, recortado(rsLineas_, "IdLista")); });
    paso([&] { f.pon(colA::EnComodato, recortado(cabecera(), "EnComodato") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")); });
    if (cfg_.PideDepositoEnCptes) paso([&] { f.pon(colA::Dep, recortado(rsLineas_, "IdDeposito")); });
  }

  // 4. The article's attributes; one of another business unit is loaded without a word. The
  // quantities stage looked the same code up the same way an instant ago: a found row is kept.
  if (!articuloHallado_) paso([&] {
    QString codigo = helper::utiles().AjustaCodigo(recortado(rsLineas_, "IdArticulo"), 25);
    bool porBarra = false;
    QString desc, unidad, lote;
    double cant = 0;
    rt::Money etiqueta;
    int16_t modo = 1;
    articuloHallado_ = lookup::ExisteArticulo(codigo, rsArticulo_, true, porBarra, desc, QString(), unidad, QString(), cant,
                                              etiqueta, lote, QString(), modo);
  });
  if (articuloHallado_) {
    const db::Recordset& art = rsArticulo_;
    const data::Session& s = data::Session::current();
    paso([&] {
      f.pon(colA::Marca, data::gDB().DatosTabla(QStringLiteral("V_TA_TIPOARTICULO"), texto(art, "idTipo"),
                                                QStringLiteral("Descripcion"), QStringLiteral("IdTipo")));
    });
    paso([&] { f.pon(colA::Presentacion, recortado(art, "Presentacion")); });
    paso([&] { f.ponBandera(colA::AuxPideSerie, marca(art, "UsaSerie")); });
    paso([&] { f.ponBandera(colA::AuxPidelote, marca(art, "UsaLote") || s.LoteAutomaticoIng || s.LoteAutomaticoIngOP); });
    paso([&] { f.ponBandera(colA::Perecedero, marca(art, "Perecedero")); });
    paso([&] { f.pon(colA::AuxCoeficiente, QStringLiteral("1")); });
    paso([&] { f.pon(colA::AuxTipoCoeficiente, QStringLiteral("*")); });
    paso([&] { f.ponBandera(colA::UsaTalle, marca(art, "UsaTalle")); });
    paso([&] { f.ponBandera(colA::PIDEEQUIVALENCIA, marca(art, "PIDEEQUIVALENCIA")); });
    paso([&] { f.ponBandera(colA::Pesable, marca(art, "pesable")); });
    paso([&] { f.pon(colA::CodigoBarras, recortado(art, "codigobarra")); });
    paso([&] { f.pon(colA::CuentaContable, recortado(art, "CuentaContable")); });
    paso([&] { f.pon(colA::CodProveedor, recortado(art, "codigoArtProveedor")); });
    paso([&] {
      // A rate of 0 (or none) is the general one, but for orders in the order-invoicing edition.
      const QString tasa = texto(art, "TasaIVA");
      const bool cero = helper::utiles().TextoACurrency(tasa) == rt::Money();
      if (cero && !(es(a_.TC, "NP") && edicion_ == Edicion::FacturacionPedidos))
        f.ponNumero(colA::IVA, cmn_.PIVA());
      else
        f.pon(colA::IVA, tasa);
    });
    if (es(a_.TC, "FP") && es(a_.CpteDestino, "NCFP"))
      paso([&] { f.pon(colA::IVA, recortado(rsLineas_, "alicIva")); });  // the credit keeps the credited rate
    paso([&] { f.pon(colA::PrecioSinIVAAnterior, recortado(rsLineas_, "Importe_S_IVA")); });
  }

  // 5. The unit coefficient: the line's equivalence when its unit is not the base one.
  paso([&] {
    const char* equivalencia = esTipoCompras_ ? "Equiv_UDBase" : "CantidadUd";
    if (esNulo(rsLineas_, equivalencia)) {
      f.pon(colA::AuxCoeficiente, QStringLiteral("1"));
      return;
    }
    if (esNulo(rsLineas_, "IdUnidad") || esNulo(rsLineas_, "IdUnidadBase")) return;
    if (!iguales(texto(rsLineas_, "IdUnidad"), texto(rsLineas_, "IdUnidadBase")))
      f.pon(colA::AuxCoeficiente, recortado(rsLineas_, equivalencia));
  });

  // 6. The base unit; 7. the line's own presentation.
  paso([&] {
    f.pon(colA::IdUnidadBase, esNulo(rsLineas_, "IdUnidadBase") ? f[colA::UD] : recortado(rsLineas_, "IdUnidadBase"));
  });
  paso([&] {
    if (!esNulo(rsLineas_, "Presentacion")) f.pon(colA::Presentacion, recortado(rsLineas_, "Presentacion"));
  });

  // 8. Cost, net amount, taxes, fuel tax and the line total.
  if (a_.ConvertirMoneda) {
    paso([&] { f.ponNumero(colA::Costo, convertido("Costo")); });
    paso([&] { f.ponNumero(colA::AuxPrecioSinIVA, convertido("Importe_S_IVA")); });
    paso([&] { f.ponNumero(colA::Impuestos, convertido("Impuestos")); });
    paso([&] { f.ponNumero(colA::ITC, moneda(rsLineas_, "iTc").toDouble() * cotizacion()); });
  } else {
    paso([&] {
      // A purchase type shows the article's current cost.
      f.pon(colA::Costo, esTipoCompras_ ? data::gDB().DatosTabla(QStringLiteral("V_MA_ARTICULOS"), recortado(rsLineas_, "IdArticulo"),
                                                                 QStringLiteral("Costo"), QStringLiteral("IdArticulo"))
                                        : recortado(rsLineas_, "Costo"));
    });
    paso([&] { f.pon(colA::AuxPrecioSinIVA, recortado(rsLineas_, "Importe_S_IVA")); });
    paso([&] { f.pon(colA::Impuestos, recortado(rsLineas_, "Impuestos")); });
    paso([&] { f.pon(colA::ITC, recortado(rsLineas_, "iTc")); });
  }
  paso([&] {
    const double share = esNulo(rsLineas_, "Total") ? 1.0 : parteTraida(rsLineas_, f.comoDouble(colA::Cant));
    const bool parte = share != 1.0;
    if (!f.recortada(colA::AuxPrecioConIVA).isEmpty())
      f.ponNumero(colA::Total, f.comoDouble(colA::Cant) * f.comoDouble(colA::AuxPrecioConIVA));
    else if (a_.ConvertirMoneda)
      f.ponNumero(colA::Total, convertido("Total") * share);
    else if (parte)
      f.ponNumero(colA::Total, numero(rsLineas_, "Total") * share);
    else
      f.pon(colA::Total, recortado(rsLineas_, "Total"));
  });
}

}  // namespace voucher
