#pragma once
// What the voucher services read of the detail tab control of a voucher form: whether a tab is
// shown for the current voucher and its caption as set (an accelerator marker included). The
// form implements it over its tab widget; tests give a table of tabs.

#include <QString>

namespace voucher {

class ControlPestanias {
 public:
  virtual ~ControlPestanias() = default;
  virtual bool TabVisible(int indice) const = 0;
  virtual QString TabCaption(int indice) const = 0;
};

}  // namespace voucher
