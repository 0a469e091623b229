#pragma once
// The article master of the line benchmarks: `cantidad` articles with barcodes, each in the
// general sales list, and the settings, rate and code descriptions a priced line reads (the
// header's descriptions of the company's VAT condition and of the list; a missing one is a box).

#include "platform/db/Connection.h"

#include <QString>

namespace benchdemo {

// Inside the caller's transaction; false when a statement failed.
inline bool insertaArticulos(db::Connection& c, int cantidad) {
  const QString serie =
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(cantidad - 1);
  bool ok = c.tryExecuteBound(serie + QStringLiteral(
                                  "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, SUSPENDIDO, pesable, "
                                  "PRECIO1, COSTO, Moneda, Exento, Impuestos, iTc, TasaIVA, codigobarra) SELECT printf('%25d', i), "
                                  "'ARTICULO ' || i, 'UN  ', 'UN  ', 0, 0, 100 + i % 50, 60, '1', 0, 0, 0, 21, "
                                  "printf('%25d', 7790000000000 + i) FROM n"),
                              {});
  ok = ok && c.tryExecuteBound(serie + QStringLiteral(
                                   "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) SELECT '   1', "
                                   "printf('%25d', i), 'UN  ', 'V', 100 + i % 50 FROM n"),
                               {});
  ok = ok && c.tryExecuteBound(serie + QStringLiteral(
                                   "INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, "
                                   "ConIva, Exento, Impuestos) SELECT printf('%25d', i), '   1', 'V', 100 + i % 50, 60, '1', 0, 0, 0 "
                                   "FROM n"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES "
                                              "('DATOS', 'CONDIVAEMPRESA', '1', 0), ('DATOS', 'PIVA', '21', 0)"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) "
                                              "VALUES ('2024-03-15T00:00:00', 1, 1000, 0, 0, 0)"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('1', 'RESPONSABLE INSCRIPTO')"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, Nombre, TipoLista) VALUES "
                                              "('   1', 'LISTA GENERAL', 'LISTA GENERAL', 'V')"),
                               {});
  return ok;
}

}  // namespace benchdemo
