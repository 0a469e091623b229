// A stored article line's final prices (VAT included), lot, serial and origin, exempt flag, VAT
// rate and total with internal taxes, a purchase type's list price, the rest to apply, the
// voucher it comes from and, in the timber trade, its measures and the merge into an equal row.
#include "voucher/loading/CargaComprobante.h"

#include "platform/runtime/StepProtocol.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "voucher/loading/FilaArticulo.h"

#include <cmath>

namespace voucher {

namespace {

namespace colA = common::ColArticulo;
using namespace carga;
using common::sinBlancos::es;

QString fmtMoneda(double v) { return common::FmtMoneda(textoNumero(v), -1, false, 0); }

constexpr ui::FlexGrid::OleColor kBlanco = 0xFFFFFF;

}  // namespace

// A sales line's final prices (VAT included), by its list's flag or the setting.
void CargaComprobante::preciosFinales(rt::StepRunner& paso, FilaArticulo& f) {
  data::DB_Dll& base = data::gDB();
  const auto cantidad = [&] { return numero(rsLineas_, "Cantidad"); };
  // A stored total as the row shows it: its share when the row brings only part of the line.
  const auto totalTraido = [&](const char* campo) {
    const double parte = parteTraida(rsLineas_, f.comoDouble(colA::Cant));
    return parte == 1.0 ? recortado(rsLineas_, campo) : textoNumero(numero(rsLineas_, campo) * parte);
  };
  if (!esNulo(rsLineas_, "IdLista")) {
    paso([&] {
      db::Recordset rs;
      abre(rs, QStringLiteral("SELECT CONIVA FROM VT_MA_PRECIOS_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                   base.SQLValue(valor(rsLineas_, "IdArticulo"), QStringLiteral("'")) + QStringLiteral(" AND IDLISTA = ") +
                   base.SQLValue(rt::Value(helper::utiles().AjustaCodigo(texto(rsLineas_, "IdLista"), 4)), QStringLiteral("'")) +
                   QStringLiteral(" AND TIPOLISTA = 'V'"));
      const bool conIva = rs.State() != 0 && !rs.EOF() && rt::toBool(valor(rs, "CONIVA"));
      base.CierraRecordset(rs);
      f.ponBandera(colA::AuxListaConIVA, conIva);
    });
    paso([&] {
      if (!cfg_.PreciosFinales || (es(a_.CpteDestino, "NC") && es(a_.TC, "FC"))) return;
      const rt::Value sinIva = valor(rsLineas_, "Importe_S_IVA"), imp = valor(rsLineas_, "Importe");
      const rt::Value totalFinal = valor(rsLineas_, "TotalFinal"), total = valor(rsLineas_, "Total");
      if (sinIva.isNull() || imp.isNull() || totalFinal.isNull() || total.isNull()) return;
      if (rt::toDouble(sinIva) != rt::toDouble(imp) || std::abs(rt::toDouble(totalFinal)) <= std::abs(rt::toDouble(total))) return;
      const QString unitario = fmtMoneda(divide(rt::toDouble(totalFinal), cantidad()));
      f.pon(colA::Total, totalTraido("TotalFinal"));
      f.pon(colA::Importe, unitario);
    });
  } else if (cfg_.PreciosFinales) {
    paso([&] {
      const QString totalFinal = recortado(rsLineas_, "TotalFinal");
      if (!totalFinal.isEmpty()) {
        f.pon(colA::Total, totalTraido("TotalFinal"));
        const rt::Value total = valor(rsLineas_, "Total");
        if (!total.isNull() && rt::toDouble(total) > 0) {
          if (!(moneda(rsLineas_, "PorcDto") > rt::Money())) f.pon(colA::Importe, fmtMoneda(divide(rt::toDouble(total), cantidad())));
        } else {
          const double c = cantidad();
          const double tf = numero(rsLineas_, "TotalFinal");
          f.pon(colA::Importe, c > 0 ? fmtMoneda(tf / c) : fmtMoneda(tf));
        }
      } else if (recortado(rsLineas_, "Total").isEmpty() && es(a_.TC, "NP")) {
        f.pon(colA::Total, fmtMoneda(numero(rsLineas_, "Importe") * cantidad() * parteTraida(rsLineas_, f.comoDouble(colA::Cant))));
      }
    });
  }
}

bool CargaComprobante::preciosArticulo(rt::StepRunner& paso, int Fila) {
  FilaArticulo f(grillaArticulos(), Fila);
  data::DB_Dll& base = data::gDB();
  const auto cantidad = [&] { return numero(rsLineas_, "Cantidad"); };

  // 1. Final prices of a sales line.
  if (!esTipoCompras_) preciosFinales(paso, f);

  // 2. Lot, serial and origin (an order has none): a perishable purchase line without its lot
  // takes the one of the voucher's own stock movement.
  if (!es(a_.TC, "NP")) {
    paso([&] { f.pon(colA::AuxNroLote, recortado(rsLineas_, "Nro_Lote")); });
    paso([&] {
      if (f[colA::Perecedero] != QLatin1String("-1") || !esTipoCompras_ || !f.recortada(colA::AuxNroLote).isEmpty()) return;
      auto& u = helper::utiles();
      const QString condicion = QStringLiteral("TC = ") + base.SQLValue(rt::Value(u.AjustaCodigo(a_.TC.trimmed(), 4)), QStringLiteral("'")) +
                                QStringLiteral(" AND IDCOMPROBANTE = ") +
                                base.SQLValue(rt::Value(a_.SucNroLetra.trimmed()), QStringLiteral("'"));
      f.pon(colA::AuxNroLote, base.DatosTabla(QStringLiteral("V_MV_STOCK"), u.AjustaCodigo(f.recortada(colA::IdArticulo), 25),
                                              QStringLiteral("NROLOTE"), QStringLiteral("idarticulo"), rt::Value(int32_t(8)),
                                              condicion, false));
    });
    paso([&] { f.pon(colA::AuxNroSerie, recortado(rsLineas_, "Nro_Serie")); });
    paso([&] { f.pon(colA::Lote_Aduana, recortado(rsLineas_, "ControladoPor")); });
    paso([&] { f.pon(colA::Lote_Origen, recortado(rsLineas_, "IdOrigen")); });
  }

  // 3. The exempt flag.
  paso([&] { f.ponBandera(colA::AuxEsExento, rt::toBool(valor(rsLineas_, "Exento"))); });

  const auto totalConImpuestos = [&] {
    const rt::Money c8 = rt::Money::fromDouble(f.comoDouble(colA::Cant));
    return f.comoMoneda(colA::Total) + f.comoMoneda(colA::Impuestos) * c8 + f.comoMoneda(colA::ITC) * c8;
  };
  if (!esTipoCompras_) {
    // 4. The line's own VAT rate when it has one; the total with internal taxes.
    paso([&] {
      const QString alicuota = recortado(rsLineas_, "alicIva");
      if (helper::utiles().TextoACurrency(alicuota) > rt::Money()) f.pon(colA::IVA, alicuota);
    });
    paso([&] {
      f.ponMoneda(colA::TotalFinal, cfg_.PreciosFinales ? f.comoMoneda(colA::Total) : totalConImpuestos());
    });
  } else {
    // 5. A purchase type's list price, total with internal taxes and supplier code.
    paso([&] {
      if (esNulo(rsLineas_, "Precio_Lista")) return;
      const double lista = numero(rsLineas_, "Precio_Lista");
      f.ponNumero(colA::Precio_Lista, a_.ConvertirMoneda ? lista * numero(cabecera(), "Cotizacion") : lista);
    });
    paso([&] { f.ponMoneda(colA::TotalFinal, totalConImpuestos()); });
    paso([&] { f.pon(colA::CodProveedorCargado, texto(rsLineas_, "codigoArtProveedor")); });
  }

  // 6. The rest to apply; 7. the voucher the line comes from.
  paso([&] {
    f.ponNumero(colA::AuxRestoPorAplicar, edicion_ == Edicion::EnComprobante ? cantPendiente_ : cantidad() - cantAplicada_);
  });
  paso([&] { f.pon(colA::IdCpteCargado, a_.SucNroLetra.trimmed()); });

  // 8. Timber measures of a sales line.
  return medidasMadera(paso, Fila);
}

// Timber measures of a sales line: only an article that asks for them shows them.
bool CargaComprobante::medidasMadera(rt::StepRunner& paso, int Fila) {
  FilaArticulo f(grillaArticulos(), Fila);
  ui::FlexGrid& g = f.grilla();
  data::DB_Dll& base = data::gDB();
  const data::Session& s = data::Session::current();
  if (!s.ModoMaderera || esTipoCompras_) return false;
  bool medidas = false;
  paso([&] {
    // By the code as the master stores it, through its key (a trimmed comparison reads every article).
    QString t = base.DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                helper::utiles().AjustaCodigo(recortado(rsLineas_, "IdArticulo"), 25), QStringLiteral("PIDEMEDIDAS"),
                                QStringLiteral("IDARTICULO"), rt::Value(int32_t(8)), QString(), false)
                    .trimmed();
    if (t.isEmpty()) t = QStringLiteral("FALSO");
    medidas = common::TextoABooleano(t, true);
  });
  paso([&] { f.pon(colA::PideMedidas, medidas ? QStringLiteral("1") : QStringLiteral("0")); });
  const auto blanco = [&](int col) {
    g.setCol(col);
    g.setRow(Fila);
    g.setCellForeColor(kBlanco);
  };
  if (medidas) {
    paso([&] { f.pon(colA::Espesor, recortado(rsLineas_, "Espesor")); });
    paso([&] { f.pon(colA::Ancho, recortado(rsLineas_, "Ancho")); });
    paso([&] { f.pon(colA::IdUnidadGrabada, recortado(rsLineas_, "IdUnidad")); });
    paso([&] {
      if (f[colA::UD].compare(s.UnidadesMaderera[0], Qt::CaseInsensitive) == 0)
        f.pon(colA::AuxCoeficiente, recortado(rsLineas_, "Equiv_UDBase"));
      else
        blanco(colA::AuxCoeficiente);
    });
  } else {
    paso([&] {
      blanco(colA::Espesor);
      blanco(colA::Ancho);
      blanco(colA::AuxCoeficiente);
    });
  }
  paso([&] { f.pon(colA::Ud_Pr, recortado(rsLineas_, "Ud_Pr")); });
  paso([&] {
    f.pon(colA::Importe_Ud, a_.ConvertirMoneda ? textoNumero(numero(rsLineas_, "Importe_Ud") * numero(cabecera(), "Cotizacion"))
                                               : recortado(rsLineas_, "Importe_Ud"));
  });
  bool fusionada = false;
  paso([&] { fusionada = fusionaMadera(Fila); });
  return fusionada;
}

}  // namespace voucher
