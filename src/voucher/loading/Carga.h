#pragma once
// Stored voucher loading on the voucher form: a stored voucher into the form's own three grids
// (through the voucher-services object, ClsCmnCptes::AsignarDatosComprobante) and the voucher
// picker's choice. The form's callers come here; tests put their own object in its place.

#include "voucher/Subsistema.h"

#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>

namespace voucher {

class Carga : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // The stored voucher TC/SucNroLetra/IdComplemento into MSFlexGrid1..3 (the caller lays them
  // out first); `LrcsCpte` receives the open header recordset. The delivery run and the
  // destination letter the load hands back are not needed by the form's callers.
  virtual void AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                       bool Inicializar, db::Recordset& LrcsCpte, bool Compras, const QString& Proveedor,
                                       int32_t IdRepartoRM, bool ConvertirMoneda, const QString& WhrTareas,
                                       const QString& CpteDestino, const QString& LetraDestino, bool esModificacion,
                                       const QString& WhrInsumos);
  // Shows the stored voucher whose header row LrcsCabecera holds: the grids laid out afresh
  // (as for any sales voucher), the header boxes from the row and the lines loaded into the
  // grids. An empty recordset leaves the grids laid out and nothing else. Failures go to the
  // data-access error dialog under "Asignar Datos".
  virtual void AsignarDatos();
  // The picker's choice of a stored voucher of type TC (empty: cancelled).
  virtual void ConsultaComprobante(const QString& TC, QString& IdComprobante, const QString& Filtro, QString& IdComplemento,
                                   QString& Proveedor);
};

}  // namespace voucher
