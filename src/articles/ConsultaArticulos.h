#pragma once
// The article search's statements as plain functions of their inputs, so that each text can be
// checked without a window: the filter boxes' LIKE condition, the tree codes' conditions, the
// mode's suspension rule, the TOP statement with or without the price list's join, and the
// price column a price class names.
//
// Typed texts reach the statements only through db::textLiteral (quotes doubled); the LIKE
// wildcards the operator types keep their meaning. Codes are fitted to their column width
// (4 for category, brand and list codes) before they are quoted.

#include "platform/runtime/Money.h"

#include <QString>

namespace articles {

// The window's modes, as the query reads them.
struct ModoConsulta {
  bool EsVentas = false;
  bool EsCompras = false;  // takes precedence over EsVentas
  bool EsStock = false;
  bool pListasCompras = false;
};

// The filter boxes of "Filtros Avanzados", trimmed or not: each non-blank one adds a term.
struct FiltrosBusqueda {
  QString Codigo, DescripcionArticulo, DescripcionRubro, DescripcionTipo, DescripcionFamilia,
      CodigoArtProveedor, NombreProveedor;
};

// The filtered search's condition: each term " AND "-joined, the pattern prefix "%" with
// "C&ontiene" (`contiene`) and none with "Comien&za Con", the box's trimmed text, "%".
QString CondicionFiltros(const FiltrosBusqueda& f, bool contiene, bool listasCompras);

// The price class box's normalised text: the numeric value of its leading number, without a
// leading blank ("abc" -> "0", " 3x" -> "3", "2.5" stays "2.5").
QString NormalizaClase(const QString& clase);

// The price column a class names: "Precio" + the class for a whole number 1 to 8, "Costo" for
// anything else (a class with decimals would name a column the view lacks).
QString ColumnaPrecioConsulta(const QString& clase);

// A price with the sale condition's surcharge percentage: price x (1 + p / 100), rounded half to
// even to the ten-thousandth; a percentage of 0 leaves it as it is.
rt::Money AplicaRecargo(rt::Money precio, double porcentaje);

// What one query asks for.
struct PedidoConsulta {
  QString Rubro, Tipo, Familia, Proveedor;  // tree codes: empty no filter, "NULL" none
  QString Where;                            // the caller's condition (kept only with Busqueda)
  bool Busqueda = false;
  QString Lista;   // the price list box; empty: the article master's prices
  QString Limite = QStringLiteral("1000");
  ModoConsulta Modo;
};

// The statement and what it settled: `Where` finished as the query extends it (the caller's
// variable holds it afterwards), the detail level of the rows.
struct ConsultaArmada {
  QString Sentencia;
  QString Where;
  int Nivel = 5;
};
ConsultaArmada ArmaConsulta(const PedidoConsulta& p);

// The stock of each of the articles over every deposit, in its own unit: their code and the sum, one row each.
QString SentenciaStock(const QStringList& idArticulos);
// The same balances by unit (code, unit, sum): a listing that knows each article's unit keeps the
// sum in it, without the join to the articles.
QString SentenciaStockPorUnidad(const QStringList& idArticulos);

}  // namespace articles
