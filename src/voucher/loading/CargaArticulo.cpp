// One stored article line into the article grid: its stages in order, and the first of them,
// the pending and applied quantities with the line's code, units and quantity.
#include "voucher/loading/CargaComprobante.h"

#include "platform/runtime/StepProtocol.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteArticulo.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/loading/FilaArticulo.h"

#include <optional>

namespace voucher {

namespace {

namespace colA = common::ColArticulo;
using namespace carga;
using common::sinBlancos::es;

// The header's delivery run as a number; none for Null or a text that is none.
std::optional<double> reparto(const db::Recordset& cabecera) {
  const rt::Value v = valor(cabecera, "IdReparto");
  if (v.isNull() || !rt::IsNumeric(v) || rt::toText(v).trimmed().isEmpty()) return std::nullopt;
  return rt::toDouble(v);
}

}  // namespace

void CargaComprobante::CargaLineaArticulo(int Fila) {
  // The line's own steps report under the load's name; leaving ends the whole load.
  common::StepRunner paso(QStringLiteral("AsignarDatosComprobante"));
  cantPendiente_ = 0;
  cantAplicada_ = 0;
  articuloHallado_ = false;
  if (!cantidadesArticulo(paso, Fila)) return;
  importesArticulo(paso, Fila);
  if (preciosArticulo(paso, Fila)) return;
  completaFila(paso, Fila);
}

double CargaComprobante::cantidadAplicadaConsulta() {
  data::DB_Dll& base = data::gDB();
  const QString articulo = helper::utiles().AjustaCodigo(recortado(rsLineas_, "IdArticulo"), 25);
  db::Recordset rs;
  abre(rs, QStringLiteral("SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION with(nolock) WHERE TCO_ORIGEN IN ('RM','NP')"
                          " AND IDCOMPROBANTEORIGEN = ") +
               base.SQLValue(rt::Value(a_.SucNroLetra.trimmed()), QStringLiteral("'")) + QStringLiteral(" AND IDARTICULO = ") +
               base.SQLValue(rt::Value(articulo), QStringLiteral("'")));
  // Nothing applied yet is an ordinary case: no row reads 0.
  double aplicada = 0;
  if (rs.State() != 0 && !rs.EOF()) aplicada = moneda(rs, "CantidadAplicada").toDouble();
  base.CierraRecordset(rs);
  return aplicada;
}

bool CargaComprobante::conversionKilos() const {
  const QString kg = data::Session::current().UnidadKG.trimmed();
  return es(texto(rsLineas_, "TC"), "NP") && iguales(recortado(rsLineas_, "IdUnidadBase"), kg) &&
         !iguales(recortado(rsLineas_, "IdUnidad"), kg) && !a_.esModificacion && !cfg_.NoConvertirBLaKG;
}

void CargaComprobante::cantidadesDeTrabajo() {
  const QString tc = a_.TC.trimmed();
  const auto esTC = [&](const char* t) { return es(tc, t); };
  const auto cantidad = [&] { return numero(rsLineas_, "Cantidad"); };
  const auto repartoPend = [&](double& entregado) {
    return cmn_.CantRepartoPend(a_.TC, a_.SucNroLetra, texto(rsLineas_, "IdArticulo"), entregado);
  };
  double pendiente = 0, aplicada = 0;
  const std::optional<double> rep = reparto(cabecera());
  const bool menosUno = rep && *rep == -1;
  if ((esTC("RM") || esTC("NP")) && cfg_.EntregaParcialRemito && !a_.Compras && !cfg_.DescargaStockRemitos) {
    if (menosUno) {
      double entregado = 0;
      const double p = repartoPend(entregado);
      const double c = cantidad();
      if (esTC("RM") && c < 0 && p == 0) {
        pendiente = c;
      } else if (edicion_ == Edicion::EnComprobante) {
        aplicada = entregado;
        pendiente = p;
      } else {
        pendiente = p > c ? c : p;
        aplicada = c - pendiente;
      }
    } else {
      aplicada = cantidadAplicadaConsulta();
    }
  } else if ((esTC("FC") || esTC("FP")) && !a_.Compras) {
    const double c = cantidad();
    pendiente = c;
    if (menosUno) {
      double entregado = 0;
      const double p = repartoPend(entregado);
      pendiente = p > c ? c : p;
      aplicada = c - pendiente;
    }
  } else if (!a_.Compras) {
    const bool sinPreparar = esNulo(rsLineas_, "Cantidadpreparada");
    if (menosUno && !cfg_.DescargaStockRemitos) {
      double entregado = 0;
      pendiente = repartoPend(entregado);
      aplicada = cantidad() - pendiente;
    } else if (menosUno && esTC("PR")) {
      const double c = cantidad();
      if (!sinPreparar) {
        const double preparada = numero(rsLineas_, "Cantidadpreparada");
        pendiente = c - preparada > c ? c : c - preparada;
        aplicada = preparada;
      } else {
        pendiente = c;
      }
    } else if (rep && *rep == 0) {
      const double c = cantidad();
      if (sinPreparar) {
        pendiente = c;
      } else {
        const double preparada = numero(rsLineas_, "Cantidadpreparada");
        const double aFacturar = moneda(rsLineas_, "CANTIDADAFACTURAR").toDouble();
        if (aFacturar > 0) {
          aplicada = c - aFacturar;
          pendiente = c - preparada;
        } else {
          pendiente = c - preparada > c ? c : c - preparada;
          aplicada = preparada;
        }
      }
    }
  }
  cantPendiente_ = pendiente;
  cantAplicada_ = aplicada;
}

bool CargaComprobante::cantidadesArticulo(rt::StepRunner& paso, int Fila) {
  FilaArticulo f(grillaArticulos(), Fila);
  const QString tc = a_.TC.trimmed();
  const auto esTC = [&](const char* t) { return es(tc, t); };
  const auto cantidad = [&] { return numero(rsLineas_, "Cantidad"); };

  // 1. The working quantities: the first case that matches.
  paso([&] { cantidadesDeTrabajo(); });

  // 2. The delivery-only edition invoicing a delivery note takes what was applied.
  if (edicion_ == Edicion::SoloEntregas && esTC("RM") && es(a_.CpteDestino, "FC"))
    paso([&] { cantAplicada_ = cantidadAplicadaConsulta(); });

  // 3. An article of another business unit is dropped (not for proformas): the row stays empty
  // for the next line and the line does not count.
  bool descarta = false;
  paso([&] {
    QString codigo = helper::utiles().AjustaCodigo(recortado(rsLineas_, "IdArticulo"), 25);
    bool porBarra = false;
    QString desc, unidad, lote;
    double cant = 0;
    rt::Money etiqueta;
    int16_t modo = 1;
    const bool hallado = lookup::ExisteArticulo(codigo, rsArticulo_, true, porBarra, desc, QString(), unidad, QString(), cant,
                                                etiqueta, lote, QString(), modo);
    modoUnegocio_ = modo;
    articuloHallado_ = hallado;
    descarta = hallado && !es(a_.CpteDestino, "FP") && !es(a_.CpteDestino, "NCFP") && modo == 2;
  });
  if (descarta) {
    if (lineasCargadas_ > 0) --lineasCargadas_;
    return false;
  }

  // 4. Code and description; 5. the unit (the kilogram under conversion), the stored unit and
  // the origin sequence.
  paso([&] { f.pon(colA::IdArticulo, recortado(rsLineas_, "IdArticulo")); });
  paso([&] { f.pon(colA::Descripcion, recortado(rsLineas_, "Descripcion")); });
  bool kilos = false;
  paso([&] { kilos = conversionKilos(); });
  paso([&] { f.pon(colA::UD, recortado(rsLineas_, kilos ? "IdUnidadBase" : "IdUnidad")); });
  paso([&] { f.pon(colA::IdUnidadGrabada, recortado(rsLineas_, "IdUnidad")); });
  paso([&] { f.pon(colA::AuxSecuenciaOrigen, recortado(rsLineas_, "Secuencia")); });

  // 6. A delivery note loaded for a credit note is a return, for the rest of the call.
  if (esTC("RM") && (es(a_.CpteDestino, "NC") || es(a_.CpteDestino, "NCFP"))) cargaDevolucion_ = true;

  if (cargaDevolucion_) {
    // 7. A return: the open part of the line, negative; no lower limit.
    paso([&] {
      const double aplicada = -cantAplicada_;
      f.ponNumero(colA::Cant, -cantidad() - aplicada);
      cantAplicada_ = aplicada;
    });
  } else {
    // 8. The quantity: the first rule that applies, then never below 0 but for a negative
    // delivery-note line with nothing applied.
    paso([&] {
      if (edicion_ == Edicion::EnComprobante) {
        f.ponNumero(colA::Cant, cantPendiente_);
      } else if (kilos) {
        f.pon(colA::Cant, recortado(rsLineas_, "CANT_KG"));
        f.pon(colA::CantEquiv, recortado(rsLineas_, "CANT_KG"));
      } else if (helper::utiles().EstaEnLista(tc, {QStringLiteral("FC"), QStringLiteral("FP"), QStringLiteral("TK"),
                                                     QStringLiteral("TKFC")})) {
        f.pon(colA::Cant, recortado(rsLineas_, "Cantidad"));
      } else if (es(texto(rsLineas_, "TC"), "NP") && cfg_.FacturaNPPreparadas && !a_.esModificacion) {
        f.pon(colA::Cant, recortado(rsLineas_, "CANTIDADAFACTURAR"));
      } else {
        f.ponNumero(colA::Cant, cantidad() - cantAplicada_);
      }
    });
    paso([&] {
      if (f.comoMoneda(colA::Cant) < rt::Money() && !(esTC("RM") && cantidad() < 0 && cantAplicada_ == 0))
        f.pon(colA::Cant, QStringLiteral("0"));
    });
  }

  // 9. The equivalent unit; 10. the equivalent quantity.
  paso([&] { f.pon(colA::UDEquiv, recortado(rsLineas_, "IdUnidadBase")); });
  paso([&] {
    if (edicion_ == Edicion::EnComprobante) {
      f.ponNumero(colA::CantEquiv, cantPendiente_);
    } else if (edicion_ == Edicion::SoloEntregas) {
      f.pon(colA::CantEquiv, f[colA::Cant]);
    } else if (f.comoMoneda(colA::CantEquiv) == rt::Money()) {
      const bool enBase = iguales(f[colA::UD], f[colA::UDEquiv]);
      f.pon(colA::CantEquiv, recortado(rsLineas_, enBase ? "Cantidad" : "CantidadUd"));
    }
  });
  return true;
}

}  // namespace voucher
