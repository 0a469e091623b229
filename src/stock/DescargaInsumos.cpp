// The production input discharge of the stock posting run: the inputs of every moved article
// that is not itself produced leave (or enter) stock with it, under one "PE" voucher per
// discharge, numbered when the first line with inputs is found and recorded after the last row.

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "stock/ActualizaStock.h"
#include "stock/Stock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <functional>

namespace stock {

namespace col = common::ColArticulo;

namespace {

using helper::utiles;

const QString kTipoPE = QStringLiteral("PE");
const QString kSucursalPE = QStringLiteral("0001");
const QString kLetraPE = QStringLiteral("X");
// The executable of the production-order program of the family, which loads the inputs itself.
const QString kProgramaOrdenProduccion = QStringLiteral("V_MV_ORDENPRODUCCION");

using common::es;
QString texto(const QString& v) { return data::gDB().SQLValue(rt::Value(v), QStringLiteral("'")); }
QString numero(double v) { return data::gDB().SQLValue(rt::Value(v), QStringLiteral("@")); }
double monto(const QString& celda) { return utiles().TextoACurrency(celda).toDouble(); }
QString sinComillas(const QString& v) { return QString(v).remove(QLatin1Char('\'')); }
bool esNull(const QString& v) { return v.trimmed().isEmpty() || es(v.trimmed(), "NULL") || es(v.trimmed(), kDelGrid); }

// The article's column by its fitted code (empty when it has none or the article is missing).
QString articulo(const QString& codigo, const char* columna) {
  return data::gDB()
      .DatosTabla(QStringLiteral("V_MA_ARTICULOS"), utiles().AjustaCodigo(codigo.trimmed(), 25), QString::fromLatin1(columna),
                  QStringLiteral("IDARTICULO"))
      .trimmed();
}

// The article lookup by code alone: the code found, empty when there is no such article.
QString buscaArticulo(const QString& codigo) {
  const QString ajustado = utiles().AjustaCodigo(codigo.trimmed(), 25);
  return data::gDB().ExisteEnTabla(QStringLiteral("V_MA_ARTICULOS"), ajustado, QStringLiteral("IDARTICULO")) ? ajustado
                                                                                                               : QString();
}

// A code as the server's text comparison sees it: letter case folded, trailing blanks ignored.
QString claveServidor(QString v) {
  while (v.endsWith(QLatin1Char(' '))) v.chop(1);
  return v.toCaseFolded();
}
// Leading and trailing blanks off, as LTRIM(RTRIM()) leaves a code.
QString sinBlancos(const QString& v) {
  qsizetype i = 0, f = v.size();
  while (i < f && v.at(i) == QLatin1Char(' ')) ++i;
  while (f > i && v.at(f - 1) == QLatin1Char(' ')) --f;
  return v.mid(i, f - i);
}

// A query over many codes, a few hundred literals at a time, without any message: false when
// one part fails (the connection's errors are left clean for the caller's own reads).
bool leePorPartes(const QString& inicio, const QStringList& literales, const std::function<void(db::Recordset&)>& fila) {
  constexpr qsizetype kParte = 500;
  data::DB_Dll& base = data::gDB();
  for (qsizetype i = 0; i < literales.size(); i += kParte) {
    QString sql = inicio + literales.mid(i, kParte).join(QLatin1Char(',')) + QLatin1Char(')');
    try {
      sql = base.SS_TSinonimos(sql);
      if (data::DB_Dll::EsOracle(base.gCnn())) sql = base.ORACLE_Dicc(sql);
      db::Recordset rs;
      rs.Open(sql, &base.gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1);
      for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) fila(rs);
      base.CierraRecordset(rs);
    } catch (const rt::RuntimeError&) {
      base.gCnn().errors().Clear();
      return false;
    }
  }
  return true;
}

// The origin and the inputs of every article of the grid, read once for the whole discharge.
// Keys follow the per-line reads: the origin by the trimmed code, the inputs by the fitted one,
// both compared as the server does. Unread (a failed read) sends each line to its own queries,
// which report their errors as always.
struct ArticulosDescarga {
  bool leidos = false;
  QHash<QString, QString> procedencia;
  QHash<QString, std::vector<ItemCantidad>> insumos;
};

ArticulosDescarga leeArticulos(const QStringList& codigos) {
  auto& u = utiles();
  ArticulosDescarga a;
  QSet<QString> ajustados;
  QStringList literales;
  QHash<QString, QString> pendientes;  // trimmed key -> trimmed literal
  for (const QString& codigo : codigos) {
    const QString ajustado = u.AjustaCodigo(codigo.trimmed(), 25);
    const QString clave = claveServidor(ajustado);
    if (ajustados.contains(clave)) continue;
    ajustados.insert(clave);
    literales << texto(ajustado);
    pendientes.insert(claveServidor(ajustado.trimmed()), ajustado.trimmed());
  }
  if (literales.isEmpty()) {
    a.leidos = true;
    return a;
  }
  // The stored form of the code answers through the key's index; only codes stored otherwise
  // need the trimmed column, as the per-line lookup compares it. The first row of a code holds.
  const auto procedencia = [&](db::Recordset& rs) {
    const QString clave = claveServidor(sinBlancos(rt::toText(u.ValorCampo(rs.value(QStringLiteral("IDARTICULO"))))));
    if (!pendientes.contains(clave) || a.procedencia.contains(clave)) return;
    a.procedencia.insert(clave, rt::toText(u.ValorCampo(rs.value(QStringLiteral("PROCEDENCIA")))).trimmed());
  };
  if (!leePorPartes(QStringLiteral("SELECT IDARTICULO, PROCEDENCIA FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO IN ("),
                    literales, procedencia))
    return a;
  QStringList recortados;
  for (auto it = pendientes.cbegin(); it != pendientes.cend(); ++it)
    if (!a.procedencia.contains(it.key())) recortados << texto(it.value());
  if (!recortados.isEmpty() &&
      !leePorPartes(QStringLiteral("SELECT IDARTICULO, PROCEDENCIA FROM V_MA_ARTICULOS with(nolock) WHERE "
                                   "LTRIM(RTRIM(IDARTICULO)) IN ("),
                    recortados, procedencia))
    return a;
  const auto insumo = [&](db::Recordset& rs) {
    ItemCantidad i;
    i.Codigo = rt::toText(u.ValorCampo(rs.value(QStringLiteral("IdArticuloInsumo"))));
    i.Unidad = rt::toText(u.ValorCampo(rs.value(QStringLiteral("IdUnidadInsumo"))));
    i.Cantidad = u.TextoADouble(rt::toText(u.ValorCampo(rs.value(QStringLiteral("Cantidad")))));
    a.insumos[claveServidor(rt::toText(u.ValorCampo(rs.value(QStringLiteral("IdArticulo")))))].push_back(i);
  };
  if (!leePorPartes(QStringLiteral("SELECT IdArticulo, IdArticuloInsumo, IdUnidadInsumo, Cantidad FROM V_MA_INSUMOS "
                                   "with(nolock) WHERE IdArticulo IN ("),
                    literales, insumo))
    return a;
  a.leidos = true;
  return a;
}

bool esProgramaOrdenProduccion() {
  return QFileInfo(QCoreApplication::applicationFilePath())
             .completeBaseName()
             .compare(kProgramaOrdenProduccion, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool PosteoStock::GrabaFilaInsumo(CorridaStock& c, const FilaInsumo& f) {
  auto& u = utiles();
  data::DB_Dll& base = data::gDB();
  data::Session& sesion = data::Session::current();
  ui::FlexGrid& g = *c.Grid;
  const auto celda = [&](int columna) { return g.TextMatrix(c.Fila, columna); };
  const double signo = c.Signo;
  const double opuesto = c.Signo == -1 ? 1.0 : -1.0;

  c.Secuencia += 1;
  common::ListaParesSQL pares;
  const auto par = [&](const char* campo, const QString& valor) { pares.append({QString::fromLatin1(campo), valor}); };

  par("TC", texto(u.AjustaCodigo(kTipoPE, 4)));
  par("IdComprobante", texto(f.IdComprobantePE));
  if (!c.EsCompras) par("IdComplemento", c.IdComplemento);
  par("Secuencia", QString::number(static_cast<qlonglong>(std::llround(c.Secuencia))));
  par("Fecha", texto(c.fecha));
  QString deposito;
  if (c.Pasada == 3) {
    deposito = esNull(c.IdDepositoDestino) ? QStringLiteral("NULL") : u.AjustaCodigo(c.IdDepositoDestino, 4);
  } else {
    QString valor = celda(col::Dep).trimmed();
    if (valor.isEmpty()) valor = c.IdDeposito;
    if (esNull(valor)) {
      deposito = QStringLiteral("NULL");
    } else {
      valor = u.AjustaCodigo(valor, 4);
      deposito = valor.endsWith(QLatin1Char('\'')) ? valor : texto(valor);
    }
  }
  par("IdDeposito", deposito);
  const QString codigoLinea = celda(col::IdArticulo).trimmed();
  par("IdArticulo", texto(u.AjustaCodigo(f.Propia ? codigoLinea : f.Codigo, 25)));
  QString descripcion;
  if (f.Propia)
    descripcion = celda(col::Descripcion).trimmed();
  else if (f.Codigo == QLatin1String("*"))
    descripcion = f.Descripcion;
  else
    descripcion = sinComillas(articulo(f.Codigo, "DESCRIPCION"));
  par("Descripcion", texto(descripcion));
  if (!f.Propia && !f.Lote.trimmed().isEmpty()) par("NroLote", texto(u.AjustaCodigo(f.Lote.trimmed(), 25)));
  const QString unidadLinea = celda(col::UD).trimmed();
  const QString unidadInsumo = common::LimpiaCaracteresControl(f.IdUnidadInsumo).trimmed();
  if (f.Propia)
    par("IdUnidad", texto(u.AjustaCodigo(unidadLinea, 4)));
  else
    par("IdUnidad", unidadInsumo.isEmpty() ? QStringLiteral("NULL") : texto(u.AjustaCodigo(unidadInsumo, 4)));

  // Rows needing no unit conversion carry the coefficient 1, as the stock row writes it.
  double equivalencia = 1;
  const double cantidad = f.Propia ? f.CantidadLinea * opuesto : f.Cantidad * signo;
  if (f.Propia) {
    const QString m78 = celda(col::Pesable).trimmed();
    if (!m78.isEmpty() && common::TextoABooleano(m78, true)) {
      par("CantidadUD", numero(monto(celda(col::CantidadBase)) * opuesto));
      par("IdUnidadBase", texto(u.AjustaCodigo(celda(col::IdUnidadBase).trimmed(), 4)));
    } else if (data::CfgEsSi(data::Cfg(QStringLiteral("ConfirmaUDEquiv")))) {
      par("CantidadUD", numero(monto(celda(col::CantEquiv)) * opuesto));
      par("IdUnidadBase", texto(u.AjustaCodigo(celda(col::UDEquiv).trimmed(), 4)));
    } else {
      par("CantidadUD", numero(monto(celda(col::Cant)) * opuesto));
      par("IdUnidadBase", texto(u.AjustaCodigo(celda(col::IdUnidadBase).trimmed(), 4)));
    }
  } else {
    double convertida = cantidad;
    if (unidadInsumo.compare(unidadLinea, Qt::CaseInsensitive) != 0) {
      QString operador;
      QString unidad = unidadInsumo;
      double k = 0;
      bool sinUnidad = false;
      const bool hay =
          IdArticuloTieneEquivalencias(u.AjustaCodigo(f.Codigo, 25), unidadLinea, operador, unidad, k, sinUnidad);
      equivalencia = k;
      // A coefficient of 0 is a broken row: the quantity is kept rather than divided by zero.
      if (hay && k != 0) {
        if (operador == QLatin1String("*"))
          convertida = cantidad / k;
        else if (operador == QLatin1String("/"))
          convertida = cantidad * k;
      }
    }
    par("CantidadUD", numero(convertida));
    par("IdUnidadBase", texto(u.AjustaCodigo(unidadLinea, 4)));
  }
  par("EQUIV_UDBASE", numero(equivalencia));
  par("Cantidad", numero(cantidad));
  if (!sesion.IdCaja.trimmed().isEmpty()) par("IdCaja", texto(u.AjustaCodigo(sinComillas(sesion.IdCaja), 4)));

  QString cuenta = c.Cuenta.trimmed();
  if (es(cuenta, "PorDefault")) {
    cuenta = articulo(f.PorPorcentaje ? codigoLinea : f.Codigo, "CUENTAPROVEEDOR");
    if (!cuenta.isEmpty()) par("CuentaProveedor", texto(cuenta));
  } else if (!esNull(cuenta)) {
    par("CuentaProveedor", texto(sinComillas(cuenta)));
  }
  const QString motivo = sinComillas(c.IdMotivoStock).trimmed();
  par("IdMotivoStock", esNull(motivo) ? QStringLiteral("NULL") : texto(u.AjustaCodigo(motivo, 4)));
  par("PrecioVenta", numero(0));
  par("Importe_S_Iva", numero(0));
  par("Costo", numero(f.Propia ? monto(celda(col::Costo)) : monto(articulo(f.Codigo, "Costo"))));
  par("Tc_Origen", texto(c.TC));
  par("IdComprobante_Origen", texto(c.SucNroLetra));
  par("ControladoPor", texto(codigoLinea));
  const QString unidadNegocio = sesion.UnegocioSesion.trimmed();
  par("UNEGOCIO", es(unidadNegocio, "Null") ? QStringLiteral("NULL") : texto(u.AjustaCodigo(unidadNegocio, 4)));
  par("ARTMONEDA", texto(u.AjustaCodigo(c.ArtMoneda, 4)));
  par("ARTCOTIZACION", base.SQLValue(rt::Value(c.ArtCotizacion), QStringLiteral("@")));

  QString sentencia = QStringLiteral("INSERT INTO V_MV_STOCK");
  common::ArmaInsert(sentencia, pares, true);
  if (c.GeneraSentenciaSQL) {
    c.SQLTemp += QStringLiteral("\r") + sentencia;
    return true;
  }
  long afectadas = 0;
  base.EjecutaConsultaSQL(sentencia, afectadas);
  const db::Errors& errores = base.gCnn().errors();
  if (errores.isEmpty()) return true;
  ui::MsgBox(errores.first().description, ui::vbCritical, QStringLiteral("Aviso al operador"));
  c.HayError = -1;
  return false;
}

void PosteoStock::DescargaInsumos(CorridaStock& c) {
  const QString tc = c.TC.trimmed();
  if (es(tc, "SPL") || es(tc, "AJP") || es(tc, "AJN")) return;
  if (data::CfgEsSi(data::Cfg(QStringLiteral("DescargaInsumosProduccion")))) return;
  if (es(tc, "OP")) return;  // a production order moves its inputs through its own lines
  if (data::CfgEsSi(data::Cfg(QStringLiteral("CargaInsumosProduccion"))) && esProgramaOrdenProduccion()) return;

  if (c.Grid == nullptr) return;
  auto& u = utiles();
  ui::FlexGrid& g = *c.Grid;
  QString idPE;
  if (c.Pasada != 3) c.Secuencia = 0;

  QStringList codigos;
  for (int32_t r = 1; r < g.Rows(); ++r)
    if (!u.TextoACurrency(g.TextMatrix(r, col::Cant)).isZero() && !g.TextMatrix(r, col::IdArticulo).isEmpty())
      codigos << g.TextMatrix(r, col::IdArticulo).trimmed();
  const ArticulosDescarga leidos = leeArticulos(codigos);

  for (int32_t r = 1; r < g.Rows(); ++r) {
    c.Fila = r;
    const auto celda = [&](int columna) { return g.TextMatrix(r, columna); };
    if (u.TextoACurrency(celda(col::Cant)).isZero() || celda(col::IdArticulo).isEmpty()) continue;
    const QString codigo = celda(col::IdArticulo).trimmed();
    double cantidadLinea = monto(celda(col::Cant));
    const QString m70 = celda(col::InsumosPorPorcentaje);
    const bool porcentaje = !m70.isEmpty() && common::TextoABooleano(m70.trimmed(), true);
    if (porcentaje && monto(celda(col::CantidadBase)) > 0) cantidadLinea = monto(celda(col::CantidadBase));

    std::vector<ItemCantidad> insumos;
    if (leidos.leidos) {
      const QString ajustado = u.AjustaCodigo(codigo, 25);
      if (es(leidos.procedencia.value(claveServidor(ajustado.trimmed())), "PRODUCCION")) continue;
      insumos = leidos.insumos.value(claveServidor(ajustado));
      if (insumos.empty()) continue;
    } else {
      if (es(articulo(codigo, "PROCEDENCIA"), "PRODUCCION")) continue;
      if (!IdArticuloTieneInsumos(codigo, insumos)) continue;
    }
    if (idPE.isEmpty()) idPE = AsignarNumeroComprobante(kTipoPE, kSucursalPE, kLetraPE);

    FilaInsumo fila;
    fila.IdComprobantePE = idPE;
    fila.PorPorcentaje = porcentaje;
    fila.CantidadLinea = cantidadLinea;
    if (porcentaje) {
      fila.Propia = true;
      if (!GrabaFilaInsumo(c, fila)) return;
      fila.Propia = false;
    }
    for (const ItemCantidad& insumo : insumos) {
      QString codigoInsumo = common::LimpiaCaracteresControl(insumo.Codigo).trimmed();
      if (codigoInsumo.isEmpty()) continue;
      fila.Descripcion.clear();
      if (codigoInsumo.size() > 1 && codigoInsumo.startsWith(QLatin1Char('*'))) {
        fila.Descripcion = codigoInsumo.mid(1);
        codigoInsumo = QStringLiteral("*");
      }
      double cantidad = cantidadLinea * insumo.Cantidad;
      if (porcentaje) cantidad /= 100;
      if (codigoInsumo != QLatin1String("*")) {
        codigoInsumo = buscaArticulo(codigoInsumo);
        if (codigoInsumo.isEmpty()) continue;
      }
      fila.Codigo = codigoInsumo;
      fila.IdUnidadInsumo = insumo.Unidad;
      std::vector<ItemCantidad> lotes;
      if (ArticuloTieneLotes(codigoInsumo, c.IdDeposito, lotes, cantidad)) {
        for (const ItemCantidad& l : lotes) {
          fila.Lote = l.Codigo;
          fila.Cantidad = l.Cantidad;
          if (!GrabaFilaInsumo(c, fila)) return;
        }
      } else {
        fila.Lote.clear();
        fila.Cantidad = cantidad;
        if (!GrabaFilaInsumo(c, fila)) return;
      }
    }
  }

  if (c.Secuencia > 0 && !idPE.isEmpty()) {
    QString tipo = kTipoPE;
    QString letra = idPE.mid(12, 1);
    QString registro;
    const qlonglong siguiente = idPE.mid(4, 8).toLongLong() + 1;
    accounting::ActualizaNumeroComprobante(tipo, QStringLiteral("STOCK"), idPE.left(4), QString::number(siguiente), letra,
                                           true, registro, false, false);
    c.SQLTemp += QStringLiteral("\r") + registro;
  }
}

}  // namespace stock
