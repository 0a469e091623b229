#pragma once
// The family's data grid as the layout sees it: its page size, its chosen fields and the flex
// grid inside it. The widget that stands for it implements this and registers with the type
// name "KVDBGRID".

#include <QString>

namespace ui {
class FlexGrid;
}

namespace common {

inline constexpr const char* kKVDBGrid = "KVDBGRID";

class KVDBGrid {
 public:
  virtual ~KVDBGrid() = default;
  virtual QString PageSize() const = 0;
  virtual void setPageSize(const QString& valor) = 0;
  virtual QString CamposSel() const = 0;
  virtual void setCamposSel(const QString& valor) = 0;
  virtual ui::FlexGrid& MsFlexGrid() = 0;
};

}  // namespace common
