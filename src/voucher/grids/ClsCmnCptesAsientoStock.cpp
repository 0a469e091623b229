// The cost-of-goods entry as the sales entry calls it.
#include "voucher/grids/ClsCmnCptes.h"

namespace voucher {

QString ClsCmnCptes::GeneraAsientoStock(ui::FlexGrid&, const QString&, const QString&, const QString&, const QString&,
                                        const QString&, const QString&, bool, int16_t, int32_t, int16_t) {
  // Least form until the stock posting lands: the save appends its (empty) element.
  return QString();
}

}  // namespace voucher
