// Bindings of the floating editing boxes: the family is chosen by the box's name, the row by
// the column. The rest of the form works from DataField, Tag and MaxLength, not the column.

#include "voucher/grids/ClsCmnCptes.h"

#include "platform/ui/WidgetRegistry.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

namespace voucher {

namespace {

struct Vinculo {
  int columna;
  const char* dataField;
  const char* tag;
  int maxLength;
};

constexpr Vinculo kTareas[] = {
    {0, "IdTarea", "v_ta_tareas", 4}, {1, "Descripcion", "", 0}, {2, "HorasEstimadas", "", 0},
    {3, "ValorHora", "", 0},          {4, "Total", "", 0},
};

constexpr Vinculo kArticulos[] = {
    {0, "IdArticulo", "v_ma_articulos", 35},
    {1, "Descripcion", "", 50},
    {2, "IdListaPrecioArticulo", "V_MA_PRECIOS", 4},
    {3, "Espesor", "", 0},
    {4, "Ancho", "", 0},
    {5, "IdUnidad", "V_TA_UNIDAD", 4},
    {6, "IdDepositoArt", "V_TA_DEPOSITO", 4},
    {7, "ImporteLista", "", 0},
    {8, "Cantidad", "", 0},
    {9, "Largo", "", 0},
    {10, "IdUnidadEquiv", "V_TA_UNIDAD", 4},
    {11, "CantidadEquiv", "", 0},
    {12, "ProcDtoArticuloRenglon", "", 0},
    {13, "PorcDtoArticulo", "", 0},
    {14, "Ud_Pr", "V_TA_UNIDAD", 4},
    {15, "Importe_Ud", "", 0},
    {16, "ArtImporte", "", 0},
    {17, "Total", "", 0},
    {20, "TotalFinal", "", 0},
    {35, "TasaIVA", "", 0},
    {42, "Impuestos", "", 0},
    {95, "ITC", "", 0},
};

constexpr Vinculo kOtrosConceptos[] = {
    {0, "OCDescripcion", "MA_CUENTAS/SOLOIMPUTABLES", 200},
    {1, "OCImporteSinIva", "", 0},
    {2, "OCImporte", "", 0},
};

bool es(const QString& nombre, const char* otro) {
  return nombre.compare(QLatin1String(otro), Qt::CaseInsensitive) == 0;
}

template <size_t N>
const Vinculo* busca(const Vinculo (&tabla)[N], int32_t columna) {
  const auto it = std::find_if(std::begin(tabla), std::end(tabla), [&](const Vinculo& v) { return v.columna == columna; });
  return it == std::end(tabla) ? nullptr : &*it;
}

}  // namespace

// Every cell entered binds its box again, mostly to the column it had already, and a property
// set by name costs some 2,500 instructions. What a box was given is kept while none of its
// dynamic properties changes (DataField and Tag are dynamic properties) and its name and column
// stay; a box destroyed is forgotten.
class ClsCmnCptes::VinculosAplicados : public QObject {
 public:
  struct Aplicado {
    QString nombre;
    int32_t columna = 0;
    const Vinculo* vinculo = nullptr;
  };

  const Aplicado* vigente(const QLineEdit& caja, const QString& nombre, int32_t columna) const {
    const auto it = aplicados_.find(&caja);
    if (it == aplicados_.end() || it->second.columna != columna || it->second.nombre != nombre) return nullptr;
    return &it->second;
  }

  void anota(QLineEdit& caja, const QString& nombre, int32_t columna, const Vinculo* v) {
    if (vigiladas_.insert(&caja).second) {
      caja.installEventFilter(this);
      connect(&caja, &QObject::destroyed, this, [this](QObject* o) {
        aplicados_.erase(o);
        vigiladas_.erase(o);
      });
    }
    aplicados_[&caja] = Aplicado{nombre, columna, v};
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::DynamicPropertyChange) aplicados_.erase(o);
    return false;
  }

 private:
  std::unordered_map<const QObject*, Aplicado> aplicados_;
  std::unordered_set<const QObject*> vigiladas_;
};

void ClsCmnCptes::TextPropiedades(QLineEdit& Texto, int32_t Columna) {
  const QString nombre = ui::Name(&Texto).trimmed();
  if (!vinculos_) vinculos_ = std::make_shared<VinculosAplicados>();
  const Vinculo* v = nullptr;
  if (const VinculosAplicados::Aplicado* hecho = vinculos_->vigente(Texto, nombre, Columna)) {
    v = hecho->vinculo;
  } else {
    if (es(nombre, "TxtEdit"))
      v = busca(kTareas, Columna);
    else if (es(nombre, "TxtEdit2") || es(nombre, "TXTAUX1") || es(nombre, "TXTAUX2") || es(nombre, "TXTAUX3"))
      v = busca(kArticulos, Columna);
    else if (es(nombre, "TxtEdit3"))
      v = busca(kOtrosConceptos, Columna);
    // Each property set once, to its final value.
    ui::setDataField(&Texto, v ? QString::fromLatin1(v->dataField) : QString());
    ui::setTag(&Texto, v ? QString::fromLatin1(v->tag) : QString());
    vinculos_->anota(Texto, nombre, Columna, v);
  }
  // The limit is for typing: a Qt box would cut the text it already holds (a cell's longer
  // description, say), so such a text keeps its length as the limit and stays whole.
  const int largo = static_cast<int>(Texto.text().size());
  ui::setMaxLength(Texto, !v ? 0 : v->maxLength > 0 && largo > v->maxLength ? largo : v->maxLength);
}

}  // namespace voucher
