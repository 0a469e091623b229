// The stock cost entry of a stock movement. Least form until the entry lands: no entry.

#include "stock/ActualizaStock.h"

namespace stock {

QString PosteoStock::GeneraAsientoStock(ui::FlexGrid&, QString&, QString&, QString&, QString&, QString&, QString&,
                                        bool&, int16_t, int32_t, int16_t&) {
  return QString();
}

}  // namespace stock
