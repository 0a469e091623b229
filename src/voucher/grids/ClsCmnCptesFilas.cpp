// Services on single rows of the detail grids: the status-bar detail, colouring, repeated lines
// and the fraction test. Texts are compared trimmed and without regard to case.

#include "voucher/grids/ClsCmnCptes.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/StatusPanels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace voucher {

namespace {

// Shows a grid line's code and description on the status bar, colours cells by moving the grid's
// current cell, looks for a code already present in column 0, and tests a number for decimals. A
// null grid becomes run-time error 91 in grilla; the task and other-concept details let it out to
// the caller, while the article detail and the column colouring pass it over. The article detail
// keeps its last texts in detalleMostrado_ and reuses them while the grid, row, row stamp and
// regional separators are the same.
constexpr int kPanelDetalle = 4;

const ui::FlexGrid& grilla(const ui::FlexGrid* g) {
  if (!g) throw rt::RuntimeError(91, QStringLiteral("Variable de objeto no establecida"), QStringLiteral("ClsCmnCptes"));
  return *g;
}

bool igualRecortado(const QString& a, const QString& b) {
  return rt::Trim(a).compare(rt::Trim(b), Qt::CaseInsensitive) == 0;
}

// Rows 1 to Rows - 1 but FilaIgnorar; the first whose column 0 equals the text.
bool repetida(const ui::FlexGrid& g, const QString& buscado, int32_t FilaIgnorar, int32_t& FilaEncontrada) {
  const QString b = rt::Trim(buscado);
  for (int r = 1; r < g.Rows(); ++r) {
    if (r == FilaIgnorar) continue;
    if (rt::Trim(g.TextMatrix(r, 0)).compare(b, Qt::CaseInsensitive) == 0) {
      // Written on a match alone: after a false result the caller's variable still holds what it
      // held before the call.
      FilaEncontrada = r;
      return true;
    }
  }
  return false;
}

QString codigoYDescripcion(const ui::FlexGrid& g) {
  return rt::Trim(g.TextMatrix(g.Row(), 0)) + QStringLiteral(" - ") + rt::Trim(g.TextMatrix(g.Row(), 1));
}

}  // namespace

void ClsCmnCptes::MuestraDetalle(const QString& Detalle, ui::StatusPanels& StatB, int32_t Columna) {
  StatB.SetText(Columna, Detalle);
}

void ClsCmnCptes::MuestraDetalleTareas(const ui::FlexGrid* MSFlexGrid1, ui::StatusPanels& StatB) {
  StatB.SetText(kPanelDetalle, codigoYDescripcion(grilla(MSFlexGrid1)));
}

void ClsCmnCptes::MuestraDetalleOtrosConceptos(const ui::FlexGrid* MSFlexGrid3, ui::StatusPanels& StatB) {
  const ui::FlexGrid& g = grilla(MSFlexGrid3);
  StatB.SetText(kPanelDetalle, rt::Trim(g.TextMatrix(g.Row(), 0)));
}

void ClsCmnCptes::MuestraDetalleArticulos(const ui::FlexGrid* MSFlexGrid2, ui::StatusPanels& StatB, int32_t Columna) {
  // The texts of a line as it stands are made once: every cell entered and left shows them.
  DetalleMostrado& m = detalleMostrado_;
  const rt::Regional& regional = rt::regional();
  // The separators belong to the key because the stock text is read and written as a number. The
  // row is compared with Rows before its stamp is asked for, so a current row outside the grid
  // counts as not kept.
  const bool vigente = [&] {
    if (!MSFlexGrid2 || m.grilla != MSFlexGrid2) return false;
    const ui::FlexGrid& g = *MSFlexGrid2;
    return m.fila == g.Row() && g.Row() < g.Rows() && m.sello == g.TextStamp(g.Row()) &&
           m.decimal == regional.decimalSeparator && m.miles == regional.thousandsSeparator;
  }();
  if (!vigente) {
    // Emptied before the work starts: m.grilla is filled in again only after both texts were made,
    // and the code below takes it as the sign that they can be shown.
    m = {};
    bool fallo = false;
    rt::pasaPorAlto<rt::RuntimeError>([&] {
      try {
        m.detalle = codigoYDescripcion(grilla(MSFlexGrid2));
        const ui::FlexGrid& g = grilla(MSFlexGrid2);
        const double stock =
            helper::utiles().TextoADouble(g.TextMatrix(g.Row(), common::ColArticulo::AuxStockDisponible));
        m.stock = QStringLiteral("Stock: ") + rt::CStr(rt::Value(stock));
      } catch (const rt::RuntimeError&) {
        // pasaPorAlto swallows the rethrown error, so this flag is what tells the code after it
        // that the texts are incomplete.
        fallo = true;
        throw;
      }
    });
    if (!fallo) {
      const ui::FlexGrid& g = *MSFlexGrid2;
      m.grilla = MSFlexGrid2;
      m.fila = g.Row();
      m.sello = g.TextStamp(g.Row());
      m.decimal = regional.decimalSeparator;
      m.miles = regional.thousandsSeparator;
    }
  }
  if (m.grilla) {
    rt::pasaPorAlto<rt::RuntimeError>([&] { StatB.SetText(Columna, m.detalle); });
  } else {
    // With no kept texts the detail and the stock are worked out apart, so a stock that cannot be
    // read does not keep the code and description from being shown.
    rt::pasaPorAlto<rt::RuntimeError>([&] { StatB.SetText(Columna, codigoYDescripcion(grilla(MSFlexGrid2))); });
  }
  for (int i = 1; i <= StatB.Count(); ++i) {
    if (StatB.Panel(i).Key.compare(QLatin1String("Stock"), Qt::CaseInsensitive) != 0) continue;
    rt::pasaPorAlto<rt::RuntimeError>([&] {
      if (m.grilla) {
        StatB.SetText(i, m.stock);
        return;
      }
      const ui::FlexGrid& g = grilla(MSFlexGrid2);
      const double stock =
          helper::utiles().TextoADouble(g.TextMatrix(g.Row(), common::ColArticulo::AuxStockDisponible));
      StatB.SetText(i, QStringLiteral("Stock: ") + rt::CStr(rt::Value(stock)));
    });
    // The first panel with the Stock key takes the text; later ones are not looked at.
    break;
  }
}

void ClsCmnCptes::PintarFila(int32_t Fila, ui::FlexGrid& MsFlexGrid, ui::FlexGrid::OleColor Color) {
  // Colouring acts on the current cell, so the column is remembered and put back afterwards. The
  // current row is left on Fila.
  const int columna = MsFlexGrid.Col();
  for (int c = 0; c < MsFlexGrid.Cols(); ++c) {
    MsFlexGrid.setCol(c);
    MsFlexGrid.setRow(Fila);
    MsFlexGrid.setCellBackColor(Color);
  }
  MsFlexGrid.setCol(columna);
}

bool ClsCmnCptes::ExisteEnGrid(const ui::FlexGrid& MsFlexGrid, const QString& idArt) {
  // Unlike repetida, the search starts at row 0, so the title row can match too, and no row is
  // skipped.
  for (int r = 0; r < MsFlexGrid.Rows(); ++r) {
    // Row numbers are held to the 16-bit range: a search that reaches row 32768 without a match
    // ends in the overflow error instead of an answer.
    if (r > std::numeric_limits<int16_t>::max())
      throw rt::RuntimeError(6, QStringLiteral("Desbordamiento"), QStringLiteral("ClsCmnCptes"));
    if (igualRecortado(MsFlexGrid.TextMatrix(r, 0), idArt)) return true;
  }
  return false;
}

void ClsCmnCptes::PintarColuma(int32_t Columna, ui::FlexGrid* MsFlexGrid, int32_t FilaDesde, int32_t FilaHasta,
                               ui::FlexGrid::OleColor Color) {
  // The grid is checked at each use, not once, so with a null grid each statement raises error 91
  // inside its own pasaPorAlto and the method ends quietly.
  const auto g = [&]() -> ui::FlexGrid& { return const_cast<ui::FlexGrid&>(grilla(MsFlexGrid)); };
  int filaActual = 0;
  rt::pasaPorAlto<rt::RuntimeError>([&] { filaActual = g().Row(); });
  // -1 stands for an open end: with 10 rows and -1 in both, rows 0 to 9 are coloured, titles
  // included.
  if (FilaDesde == -1) FilaDesde = 0;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (FilaHasta == -1) FilaHasta = g().Rows() - 1;
  });
  // Beyond the grid every statement would fail and be passed over: nothing left to colour.
  if (MsFlexGrid) FilaHasta = std::min(FilaHasta, MsFlexGrid->Rows() - 1);
  for (int32_t r = FilaDesde; r <= FilaHasta; ++r) {
    rt::pasaPorAlto<rt::RuntimeError>([&] { g().setCol(Columna); });
    rt::pasaPorAlto<rt::RuntimeError>([&] { g().setRow(r); });
    rt::pasaPorAlto<rt::RuntimeError>([&] { g().setCellBackColor(Color); });
  }
  // The row goes back to where it was; the current column stays on Columna.
  rt::pasaPorAlto<rt::RuntimeError>([&] { g().setRow(filaActual); });
}

bool ClsCmnCptes::TareaRepetida(const ui::FlexGrid& MSFlexGrid1, const QString& Tarea, int32_t FilaIgnorar,
                                int32_t& FilaEncontrada) {
  return repetida(MSFlexGrid1, Tarea, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::ArticuloRepetido(const ui::FlexGrid& MSFlexGrid2, const QString& Articulo, int32_t FilaIgnorar,
                                   int32_t& FilaEncontrada) {
  return repetida(MSFlexGrid2, Articulo, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::OtrosConceptosRepetidos(const ui::FlexGrid& MSFlexGrid3, const QString& OtroConcepto,
                                          int32_t FilaIgnorar, int32_t& FilaEncontrada) {
  return repetida(MSFlexGrid3, OtroConcepto, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::NumeroEsFraccion(const rt::Value& Numero) {
  // The number goes through its regional text and back before the test: 2.5 rounds to 2 and
  // differs, so it is a fraction, while 3 rounds to itself.
  const double valor = helper::utiles().TextoADouble(rt::CStr(Numero));
  return valor != std::nearbyint(valor);
}

}  // namespace voucher
