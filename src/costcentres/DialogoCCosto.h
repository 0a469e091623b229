#pragma once
// What the distribution of an entry line (ClsCCosto::SCriptCCosto) asks of the cost-centre
// dialog, in this order for each line: load the line's distribution, whether one was loaded,
// the title, whether the operator must see it, the modal show (or no cancel), whether the
// operator cancelled, and the line's rows. One dialog serves one line: the factory makes a
// fresh one for every line and the caller drops it after the line.

#include "platform/runtime/Money.h"

#include <QString>

#include <functional>
#include <memory>

namespace costcentres {

class DialogoCCosto {
 public:
  virtual ~DialogoCCosto() = default;
  // The line's proposed distribution into the grid and labels; sets HayCCostos().
  virtual bool CargarCcostos(QString& Cuenta, rt::Money Importe, QString& Dist, QString& CCostoActual) = 0;
  virtual bool HayCCostos() const = 0;                  // gHayCCostos
  virtual void Titulo(const QString& Texto) = 0;        // LblTitulo's caption
  virtual bool Pideconfirmacion() = 0;                  // true: the operator must see it
  virtual void MuestraModal() = 0;
  virtual bool Cancelado() const = 0;                   // gCancelar
  virtual void setCancelado(bool Cancelar) = 0;
  // The MV_ASIENTOSCCOSTO rows of the grid, each followed by CR LF, last grid line first.
  virtual QString SCriptCCosto(const QString& Periodo, QString& NumeroAsiento, const QString& DH,
                               const QString& TipoReg, const QString& Moneda, const QString& fecha,
                               const QString& Secuencia) = 0;
};

using FabricaDialogoCCosto = std::function<std::unique_ptr<DialogoCCosto>()>;

// The confirmation window's factory, as the voucher form makes its cost centres with it.
FabricaDialogoCCosto FabricaConfirmaCCosto();

}  // namespace costcentres
