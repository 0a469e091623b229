#include "voucher/loading/Carga.h"

#include "voucher/FrmMvVentas.h"
#include "voucher/grids/ClsCmnCptes.h"

namespace voucher {

void Carga::AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                    bool Inicializar, db::Recordset& LrcsCpte, bool Compras, const QString& Proveedor,
                                    int32_t IdRepartoRM, bool ConvertirMoneda, const QString& WhrTareas,
                                    const QString& CpteDestino, const QString& LetraDestino, bool esModificacion,
                                    const QString& WhrInsumos) {
  QString letra = LetraDestino;
  form.mCmnCptes.AsignarDatosComprobante(TC, SucNroLetra, IdComplemento, &form.MSFlexGrid1, &form.MSFlexGrid2,
                                         &form.MSFlexGrid3, Inicializar, &LrcsCpte, Compras, Proveedor, IdRepartoRM,
                                         ConvertirMoneda, WhrTareas, CpteDestino, letra, esModificacion, WhrInsumos);
}

void Carga::ConsultaComprobante(const QString& TC, QString& IdComprobante, const QString& Filtro, QString& IdComplemento,
                                QString& Proveedor) {
  form.mCmnCptes.ConsultaComprobante(TC, IdComprobante, Filtro, IdComplemento, Proveedor);
}

}  // namespace voucher
