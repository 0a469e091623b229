// Bindings of the floating editing boxes: the family is chosen by the box's name, the row by
// the column. The rest of the form works from DataField, Tag and MaxLength, not the column.

#include "voucher/grids/ClsCmnCptes.h"

#include "common/Codigos.h"
#include "platform/ui/WidgetRegistry.h"

#include <QLineEdit>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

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

using common::es;

// The bindings of the box's family; none for a box of no family.
template <size_t N>
std::pair<const Vinculo*, size_t> familia(const Vinculo (&tabla)[N]) {
  return {tabla, N};
}
std::pair<const Vinculo*, size_t> familiaDe(const QString& nombre) {
  if (es(nombre, "TxtEdit")) return familia(kTareas);
  if (es(nombre, "TxtEdit2") || es(nombre, "TXTAUX1") || es(nombre, "TXTAUX2") || es(nombre, "TXTAUX3"))
    return familia(kArticulos);
  if (es(nombre, "TxtEdit3")) return familia(kOtrosConceptos);
  return {nullptr, 0};
}

}  // namespace

void ClsCmnCptes::TextPropiedades(QLineEdit& Texto, int32_t Columna) {
  // Every cell entered passes here with one of a few boxes: the family of a name seen before is
  // known without comparing it with every family's names again.
  struct Conocida {
    QString nombre;
    std::pair<const Vinculo*, size_t> familia;
  };
  static std::array<Conocida, 8> conocidas;
  static size_t siguiente = 0;
  const QString nombre = ui::Name(&Texto);
  std::pair<const Vinculo*, size_t> ultimaFamilia{nullptr, 0};
  const auto vista = std::find_if(conocidas.begin(), conocidas.end(),
                                  [&](const Conocida& c) { return !c.nombre.isNull() && c.nombre == nombre; });
  if (vista != conocidas.end()) {
    ultimaFamilia = vista->familia;
  } else {
    ultimaFamilia = familiaDe(nombre.trimmed());
    conocidas[siguiente++ % conocidas.size()] = {nombre.isNull() ? QStringLiteral("") : nombre, ultimaFamilia};
  }
  const Vinculo* v = nullptr;
  if (ultimaFamilia.first) {
    const Vinculo* fin = ultimaFamilia.first + ultimaFamilia.second;
    const Vinculo* it = std::find_if(ultimaFamilia.first, fin, [&](const Vinculo& x) { return x.columna == Columna; });
    if (it != fin) v = it;
  }

  // Each binding set only when it changes: every cell entered passes here, mostly with the
  // values the box holds already.
  const QLatin1String campo(v ? v->dataField : "");
  const QLatin1String tag(v ? v->tag : "");
  if (ui::DataField(&Texto) != campo) ui::setDataField(&Texto, QString(campo));
  if (ui::Tag(&Texto) != tag) ui::setTag(&Texto, QString(tag));
  // The limit is for typing: a Qt box would cut the text it already holds (a cell's longer
  // description, say), so such a text keeps its length as the limit and stays whole.
  const int largo = static_cast<int>(Texto.text().size());
  ui::setMaxLength(Texto, !v ? 0 : v->maxLength > 0 && largo > v->maxLength ? largo : v->maxLength);
}

}  // namespace voucher
