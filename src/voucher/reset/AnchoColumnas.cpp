/*
 * Keeps the detail grids' column widths within shares of the grid's width, and turns the article
 * grid's widths into a text and back. Caps are worked out in fixed point and become whole twips
 * only when a width is set. Article columns also have floors, which are applied after the cap and
 * so win over it in a narrow grid. A grid with width 0 is left uncapped, so capping has an effect
 * only once the grid has been measured.
 */
#include "voucher/reset/AnchoColumnas.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Value.h"
#include "platform/ui/FlexGrid.h"

#include <algorithm>

namespace voucher {

namespace {

// One column's limits: its share of the grid's width after the margin, in percent, and its floor
// in twips, where 0 means no floor.
struct Regla {
  int columna;
  int porcentaje;
  int minimo;
};

// The article columns the operator may not widen at will, with their floors.
constexpr Regla kReglasArticulo[] = {{0, 20, 870},  {1, 70, 4300}, {5, 6, 450},  {6, 6, 0},   {8, 15, 870},
                                     {13, 6, 0},    {15, 16, 0},   {16, 16, 1215}, {17, 16, 0}, {20, 16, 1215},
                                     {35, 6, 0},    {42, 8, 0},    {77, 15, 0}};

// Null means the column has no rule; the callers then use 100 percent and no floor.
const Regla* reglaArticulo(int columna) {
  for (const Regla& r : kReglasArticulo)
    if (r.columna == columna) return &r;
  return nullptr;
}

// For article column 1 in a grid of 10200 twips: (10200 - 200) * 70 / 100 = 7000. A grid narrower
// than its margin gives a negative cap.
rt::Money maximo(int ancho, int margen, int porcentaje) {
  return rt::Money::fromUnits(ancho - margen) * rt::Money::fromUnits(porcentaje) / 100.0;
}

int twipsEnteros(rt::Money w) { return rt::CLng(rt::Value(w)); }

// `tope` gives the cap for a grid width and a column. The comparison is made before rounding, and
// no floor is applied.
template <typename Tope>
void topa(ui::FlexGrid& g, Tope tope) {
  if (g.Width() <= 0) return;  // no view has measured it: nothing to cap against
  for (int c = 0; c < g.Cols(); ++c) {
    const rt::Money cap = tope(g.Width(), c);
    if (rt::Money::fromUnits(g.ColWidth(c)) > cap) g.setColWidth(c, twipsEnteros(cap));
  }
}

}  // namespace

QString ClaveAnchoColumnas(const QString& Usuario) { return QStringLiteral("CFG_GridArt_") + Usuario; }

// Hidden columns are written too, because an entry is matched to its column by position alone.
QString TextoAnchoColumnas(const ui::FlexGrid& Grilla) {
  QString texto;
  for (int c = 0; c < Grilla.Cols(); ++c) texto += QString::number(Grilla.ColWidth(c)) + QLatin1Char('|');
  return texto;
}

rt::Money AnchoMaximoArticulo(int AnchoGrilla, int Columna) {
  const Regla* r = reglaArticulo(Columna);
  return maximo(AnchoGrilla, 200, r ? r->porcentaje : 100);
}

// In a grid of 8400 twips column 1 may take 4000 and column 0 may take 960.
rt::Money AnchoMaximoTarea(int AnchoGrilla, int Columna) {
  int p = 100;
  if (Columna == 0 || Columna == 2 || Columna == 3 || Columna == 4) p = 12;
  else if (Columna == 1) p = 50;
  return maximo(AnchoGrilla, 400, p);
}

rt::Money AnchoMaximoOtroConcepto(int AnchoGrilla, int Columna) {
  int p = 100;
  if (Columna == 0) p = 60;
  else if (Columna == 1 || Columna == 2) p = 15;
  return maximo(AnchoGrilla, 400, p);
}

int AnchoMinimoArticulo(int Columna) {
  const Regla* r = reglaArticulo(Columna);
  return r ? r->minimo : 0;
}

// Takes one entry off the front per turn, `i` being its column. With "5000|0|" and a grid of 6200
// twips, a shown column 0 is capped to 1200; a shown column 1 ignores the 0, keeps its width and
// is raised to 4300 if below that.
bool RestauraAnchoColumnas(ui::FlexGrid& Grilla, const QString& Texto) {
  QString resto = Texto.trimmed();
  try {
    for (int i = 0; !resto.isEmpty(); ++i) {
      const qsizetype corte = resto.indexOf(QLatin1Char('|'));
      if (corte < 0) return false;  // a last entry without its "|"
      rt::Money w = helper::utiles().TextoACurrency(resto.left(corte));
      if (Grilla.Width() > 0) w = std::min(w, AnchoMaximoArticulo(Grilla.Width(), i));
      if (i >= Grilla.Cols()) return false;  // more entries than columns
      // A hidden column uses up its entry without changing, which keeps the following entries
      // aligned.
      if (Grilla.ColWidth(i) > 0) {
        if (w > rt::Money()) Grilla.setColWidth(i, twipsEnteros(w));
        const int minimo = AnchoMinimoArticulo(i);
        if (Grilla.ColWidth(i) < minimo) Grilla.setColWidth(i, minimo);
      }
      resto = resto.mid(corte + 1);
    }
  } catch (const rt::RuntimeError&) {
    // A conversion error in an entry ends here, so a damaged stored text does not reach the caller
    // as an exception.
    return false;
  }
  return true;
}

void TopaAnchoArticulos(ui::FlexGrid& Grilla) {
  if (Grilla.Width() <= 0) return;
  for (int c = 0; c < Grilla.Cols(); ++c) {
    if (Grilla.ColWidth(c) <= 0) continue;  // hidden columns stay hidden
    const rt::Money cap = AnchoMaximoArticulo(Grilla.Width(), c);
    if (rt::Money::fromUnits(Grilla.ColWidth(c)) > cap) Grilla.setColWidth(c, twipsEnteros(cap));
    // The floor comes last: column 8 in a grid of 5200 twips is capped at 750 and then raised to
    // 870.
    const int minimo = AnchoMinimoArticulo(c);
    if (Grilla.ColWidth(c) < minimo) Grilla.setColWidth(c, minimo);
  }
}

void TopaAnchoTareas(ui::FlexGrid& Grilla) { topa(Grilla, AnchoMaximoTarea); }
void TopaAnchoOtrosConceptos(ui::FlexGrid& Grilla) { topa(Grilla, AnchoMaximoOtroConcepto); }

}  // namespace voucher
