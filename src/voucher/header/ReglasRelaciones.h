#pragma once
// The rules behind the vouchers that answer each other, as plain functions: whether a type takes
// goods out, which families may share an order, the base markup up the family tree, the script
// that deletes a cancelled voucher, and the texts the pending-voucher checks build.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace voucher::relaciones {

// Whether a voucher of type `TC` takes goods out of stock. `Aplicado`: the header names an
// applied voucher, of type `TipoAplicado` (trimmed label). `DescargaStockRemitos`: the delivery
// notes took the goods out already.
bool EgresoStock(const QString& TC, bool Aplicado, const QString& TipoAplicado, bool DescargaStockRemitos);

// Two trimmed family codes that may not share an order to the distribution centre: either
// shorter than six characters, or a different six-character group. Blank or equal never clash.
bool FamiliasChocan(const QString& F, const QString& G);

// The base markup of family `F`: its own when not 0, else the first above 0 up its parents
// (each code one character shorter), else the last one found. `Lee` answers a family's MkBase,
// nothing when there is no such family. A family that does not exist gives 0.
double MarkUpBaseFamilia(const QString& F, const std::function<std::optional<double>(const QString&)>& Lee);

// An application of another voucher to the one being deleted (MV_APLICACION's own columns).
struct AplicacionRecibida {
  QString TC, Sucursal, Numero, Letra;
};

struct DatosAnulacion {
  QString TC, Sucursal, Numero, Letra;     // the voucher deleted, as the caller passes them
  QString TipoAplicado;                    // the header's applied type (label, trimmed)
  QString ClaveAplicado;                   // its key, the three boxes joined and trimmed
  QString ApSucursal, ApNumero, ApLetra;   // the three boxes as they stand
  QVector<AplicacionRecibida> Aplicaciones;  // in the order the database returned them
};

// The script that deletes the voucher and all that hangs on it; every statement ends in CR.
QString ScriptAnulacion(const DatosAnulacion& d);

// The heading and one line per applying voucher ("RM-000100000123X"), each after a CR.
QString MensajeAplicados(const QVector<AplicacionRecibida>& Aplicantes);

// The advance-invoice picker's condition for a customer.
QString FiltroAnticipos(const QString& Cliente);

}  // namespace voucher::relaciones
