#pragma once
// Small readings shared by the article line's rules of the field validation.

#include "platform/db/FieldText.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "voucher/FrmMvVentas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace voucher::lineas {

inline bool marcada(const QCheckBox* c) { return c && c->isChecked(); }

// The type of the voucher the form was loaded from; the new voucher's "..." is none.
inline QString tipoOrigen(const FrmMvVentas& f) {
  const QString t = f.lblTC ? f.lblTC->text().trimmed() : QString();
  return QString(t).remove(QLatin1Char('.')).isEmpty() ? QString() : t;
}

}  // namespace voucher::lineas
