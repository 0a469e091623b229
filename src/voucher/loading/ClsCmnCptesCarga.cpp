// The voucher-services object's stored-voucher loading and relation queries, under the names
// the family's programs call them by.
#include "voucher/grids/ClsCmnCptes.h"

#include "voucher/loading/CargaComprobante.h"
#include "voucher/loading/FrmCtrlCargosReales.h"
#include "voucher/loading/RelacionesCpte.h"

namespace voucher {

void ClsCmnCptes::AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                          ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                                          bool Inicializar, db::Recordset* LrcsCpte, bool Compras, const QString& Proveedor,
                                          int32_t& IdRepartoRM, bool ConvertirMoneda, const QString& WhrTareas,
                                          const QString& CpteDestino, QString& LetraDestino, bool esModificacion,
                                          const QString& WhrInsumos) {
  (void)Inicializar;  // has no effect
  ArgumentosCarga a;
  a.TC = TC;
  a.SucNroLetra = SucNroLetra;
  a.IdComplemento = IdComplemento;
  a.MSFlexGrid1 = MSFlexGrid1;
  a.MSFlexGrid2 = MSFlexGrid2;
  a.MSFlexGrid3 = MSFlexGrid3;
  a.LrcsCpte = LrcsCpte;
  a.Compras = Compras;
  a.Proveedor = Proveedor;
  a.IdRepartoRM = &IdRepartoRM;
  a.ConvertirMoneda = ConvertirMoneda;
  a.WhrTareas = WhrTareas;
  a.CpteDestino = CpteDestino;
  a.LetraDestino = &LetraDestino;
  a.esModificacion = esModificacion;
  a.WhrInsumos = WhrInsumos;
  std::unique_ptr<CargaComprobante> carga =
      NuevaCargaComprobante ? NuevaCargaComprobante(*this, std::move(a)) : std::make_unique<CargaComprobante>(*this, std::move(a));
  carga->Ejecuta();
}

void ClsCmnCptes::ConsultaComprobante(const QString& TC, QString& Respuesta, const QString& Filtro, QString& IdComplemento,
                                      QString& Proveedor) {
  voucher::ConsultaComprobante(NuevoFrmConsComprobantes, TC, Respuesta, Filtro, IdComplemento, Proveedor);
}

bool ClsCmnCptes::EstaRelacionadoAOtroComprobante(const QString& TC, const QString& SucNroLetra, const QString& Complemento,
                                                  bool TenerEnCuentaAnulados) {
  return voucher::EstaRelacionadoAOtroComprobante(TC, SucNroLetra, Complemento, TenerEnCuentaAnulados);
}

rt::Money ClsCmnCptes::ObtieneImporteCptesAsociados(const QString& TC, const QString& SucNroLetra) {
  return voucher::ObtieneImporteCptesAsociados(TC, SucNroLetra);
}

double ClsCmnCptes::CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo, double& Aplicado) {
  return voucher::CantRepartoPend(TC, SucNroLetra, IdArticulo, Aplicado);
}

rt::Money ClsCmnCptes::ImporteCargosReales(const QString& Cuenta) { return voucher::ImporteCargosReales(Cuenta); }

void ClsCmnCptes::ControlDeCargosReales(FrmCtrlCargosReales& Frm, const QString& Cliente, const QString& Matricula) {
  voucher::ControlDeCargosReales(Frm, Cliente, Matricula);
}

}  // namespace voucher
