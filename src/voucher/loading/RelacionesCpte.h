#pragma once
// What the stored vouchers say of each other: the voucher picker's choice, the vouchers made
// from a voucher and their amount, the quantity of an article still to deliver. None of them
// changes stored data. The voucher-services object (ClsCmnCptes) answers under these names.

#include "platform/runtime/Money.h"

#include <QString>
#include <functional>
#include <memory>

namespace voucher {

// The modal voucher picker as its caller sees it (FrmConsComprobantes of voucher/loadfrom): the
// caller sets TC, Filtro and NroComprobante before Muestra; on acceptance it sets NroComprobante
// (the chosen id, or the ticked ids joined by ","), IdComplemento and Proveedor; cancelling
// writes nothing.
class SelectorCptes {
 public:
  virtual ~SelectorCptes() = default;
  QString TC, Filtro, NroComprobante, IdComplemento, Proveedor;
  virtual void Muestra() = 0;
};

using FabricaConsComprobantes = std::function<std::unique_ptr<SelectorCptes>()>;

// A fresh picker per call, so the next call starts with an empty choice. Without a factory (a
// form that shows no picker) every pick answers nothing.
void ConsultaComprobante(const FabricaConsComprobantes& fabrica, const QString& TC, QString& Respuesta,
                         const QString& Filtro, QString& IdComplemento, QString& Proveedor);
// Vouchers made from TC/SucNroLetra/Complemento (annulled ones only when asked).
bool EstaRelacionadoAOtroComprobante(const QString& TC, const QString& SucNroLetra, const QString& Complemento,
                                     bool TenerEnCuentaAnulados);
// The total of the vouchers made from TC/SucNroLetra, not annulled, whatever their complement.
rt::Money ObtieneImporteCptesAsociados(const QString& TC, const QString& SucNroLetra);
// The quantity of the article still to deliver (never below 0); Aplicado, what was delivered.
double CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo, double& Aplicado);

}  // namespace voucher
