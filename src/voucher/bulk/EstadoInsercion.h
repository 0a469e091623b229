#pragma once
// The bulk insertion's section of the voucher form's state (FormState): what outlives one run.
// The bulk-entry flag itself is the validation's mCargaAutomatica, the stop flag the header's
// DetieneCarga and the refusal flag mErrorValidacion: one flag each, whoever raises it.

#include "platform/helper/ClsDialogoArchivo.h"

#include <QSet>
#include <QString>
#include <optional>
#include <cstdint>

namespace voucher {

struct EstadoInsercion {
  // The text import's file dialog: made with the form, reused by every import.
  helper::ClsDialogoArchivo DialogoImportar;
  // The position of the family last chosen in the replenishment picker, kept from run to run.
  int16_t IndiceFamiliaReposicion = 0;
  // A family prefix a caller sets to restrict the order-form templates; empty: no restriction.
  QString gIdFamilia;
  // While a file's lines go in: the models with size variants (articles::ModelosConVariantes);
  // a line of another article asks for no distribution.
  std::optional<QSet<QString>> mModelosArchivo;
};

}  // namespace voucher
