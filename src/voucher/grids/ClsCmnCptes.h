#pragma once
// The voucher-services object of one voucher form: the detail grids' layout, the editing boxes'
// bindings, line counts against the printed form and row services (grid layout here; stock
// posting, totals and stored-voucher loading add their own blocks and files). Everything works
// on the grids' stores (ui::FlexGrid), so it runs without a window; a null grid is "not given".
//
// Code, by concern:
//   ClsCmnCptes.cpp            creation settings
//   ClsCmnCptesGrillas.cpp     InicializaGrids (task, article, other-concept, summary grids)
//   ClsCmnCptesEdicion.cpp     TextPropiedades (editing box <-> column)
//   ClsCmnCptesLineas.cpp      ValidaCantidadLineasCpte, CuentaItems
//   ClsCmnCptesFilas.cpp       MuestraDetalle*, PintarFila, PintarColuma, repeated lines
//   ClsCmnCptesMedidor.cpp     MedidorVentana (widths measured in a window's font)

#include "platform/ui/FlexGrid.h"

#include <QFont>
#include <QString>
#include "platform/runtime/Value.h"
#include "voucher/grids/ControlPestanias.h"

#include <cstdint>
#include <vector>

class QLineEdit;
class QWidget;

namespace ui {
class StatusPanels;
}

namespace voucher {

// The hosting window's text measurer: the width of a text in twips, in that window's font.
// The voucher form and the article search window measure with their own font; tests fake it.
class MedidorTexto {
 public:
  virtual ~MedidorTexto() = default;
  virtual int TextWidth(const QString& texto) const = 0;
};

// Measures in a font at the logical DPI (rt::logicalDpi()), so the widths do not follow the
// screen the window happens to be on.
class MedidorVentana : public MedidorTexto {
 public:
  explicit MedidorVentana(const QWidget* ventana);
  explicit MedidorVentana(QFont fuente);
  int TextWidth(const QString& texto) const override;

 private:
  QFont fuente_;
};

// The quantity of an article line as ClsUtiles::TextoACurrency reads it (a fast path for plain
// numbers, the helper for the rest).
rt::Money CantidadDeLinea(const QString& texto);

class ClsCmnCptes {
 public:
  // Reads "PIVA", "AsientosXStock" and "LenDescripcion", in this order, once per instance.
  ClsCmnCptes();
  // Reads them again: the voucher form's instance comes with the window, before the session
  // is up, so the form's load calls this once the settings can be read.
  void LeeConfiguracion();

  // The selected voucher type is electronic (FNTC clears it, SucursalEFC sets it): no
  // printed-form limit applies.
  bool esElectronica = false;
  // Set by ValidaCantidadLineasCpte: the capacity was read from its table without a failure
  // (a failed read that was ignored leaves it false, so it is not kept).
  bool CapacidadLeida = false;
  // Article descriptions of stock rows are cut to this length.
  int16_t gLenDesc = 100;

  double PIVA() const { return mPIVA; }
  bool AsientosXStock() const { return mAsientosXStock; }

  // ---- Grid layout (ClsCmnCptesGrillas.cpp) ----
  // Lays out the grids given (task, article, other-concept, item summary), in that order, for
  // the base voucher type TC; widths come from obj. Throws away every line of those grids.
  // Article columns wider than the grid's Width less 400 twips are cut (not without a Width).
  // txtEdit (with the task grid) is hidden, txtEdit2 (with the article grid) hidden, txtEdit3
  // (with the other-concept grid) emptied; a null box is left alone.
  void InicializaGrids(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                       QWidget* txtEdit, QWidget* txtEdit2, QLineEdit* txtEdit3, const MedidorTexto& obj,
                       const QString& TC, ui::FlexGrid* MSFlexGrid4 = nullptr);
  // The system of a voucher type ("VENTAS", "Compras", "STOCK"), as the layout reads it; a type
  // without a row is a sales type, or a stock one in the family's stock-movement program.
  QString SistemaCpte(const QString& TC);
  static QString programaMovimientosStock();

  // ---- Editing boxes (ClsCmnCptesEdicion.cpp) ----
  // Binds the box to the column: DataField, Tag and MaxLength, chosen by the box's name.
  void TextPropiedades(QLineEdit& Texto, int32_t Columna);

  // ---- Line counts (ClsCmnCptesLineas.cpp) ----
  bool ValidaCantidadLineasCpte(const QString& TC, const QString& Letra, const ui::FlexGrid* MSFlexGrid1,
                                const ui::FlexGrid* MSFlexGrid2, const ui::FlexGrid* MSFlexGrid3,
                                int16_t& CantLineas, int16_t& CantLineasUsadas, int32_t Agragarle,
                                bool LineasAnteriores);
  int32_t CuentaItems(const ui::FlexGrid* MSFlexGrid1, const ui::FlexGrid* MSFlexGrid2,
                      const ui::FlexGrid* MSFlexGrid3, int32_t& CantTareas, int32_t& CantArticulos,
                      int32_t& CantOtrosConceptos, double& TotUnidades);

  // ---- Row services (ClsCmnCptesFilas.cpp) ----
  void MuestraDetalleTareas(const ui::FlexGrid* MSFlexGrid1, ui::StatusPanels& StatB);
  void MuestraDetalleArticulos(const ui::FlexGrid* MSFlexGrid2, ui::StatusPanels& StatB, int32_t Columna);
  void MuestraDetalleOtrosConceptos(const ui::FlexGrid* MSFlexGrid3, ui::StatusPanels& StatB);
  void MuestraDetalle(const QString& Detalle, ui::StatusPanels& StatB, int32_t Columna);
  void PintarFila(int32_t Fila, ui::FlexGrid& MsFlexGrid, ui::FlexGrid::OleColor Color);
  bool ExisteEnGrid(const ui::FlexGrid& MsFlexGrid, const QString& idArt);
  void PintarColuma(int32_t Columna, ui::FlexGrid* MsFlexGrid, int32_t FilaDesde, int32_t FilaHasta,
                    ui::FlexGrid::OleColor Color);
  bool TareaRepetida(const ui::FlexGrid& MSFlexGrid1, const QString& Tarea, int32_t FilaIgnorar,
                     int32_t& FilaEncontrada);
  bool ArticuloRepetido(const ui::FlexGrid& MSFlexGrid2, const QString& Articulo, int32_t FilaIgnorar,
                        int32_t& FilaEncontrada);
  bool OtrosConceptosRepetidos(const ui::FlexGrid& MSFlexGrid3, const QString& OtroConcepto, int32_t FilaIgnorar,
                               int32_t& FilaEncontrada);
  bool NumeroEsFraccion(const rt::Value& Numero);

  // ---- Totals grid of the detail tabs (ClsCmnCptesTotalizador.cpp) ----
  // One group of the article block: its key and its quantity so far, as regional text.
  struct GrupoTotalizador {
    QString Clave;
    QString Total;
  };
  // Rebuilds the totals grid: a summary row per visible detail tab and, under the articles, a
  // row per rubro (or article type) in order of first appearance. Reads the detail grids only;
  // failures go to the data layer's error protocol under "TotalizadorControl".
  void TotalizadorControl(ui::FlexGrid& MSFlexGrid1, ui::FlexGrid& MSFlexGrid2, ui::FlexGrid& MSFlexGrid3,
                          ui::FlexGrid& MSFlexGrid4, const ControlPestanias& SSTab1, bool AbiertoPorRubro,
                          bool AbiertoPorTipo);
  // Index of the first group whose key equals `Clave` (trimmed, without characters 0 and 255,
  // letter case ignored); -1 when none.
  int32_t BuscaEnLista(const QString& Clave) const;
  // The groups of the last article block; entry 0 holds the lines without a group.
  std::vector<GrupoTotalizador> ListaTotalizador;
  // ---- end of the totals grid ----

  // ---- Stock posting ----
  // (its own block.)

  // ---- What the sales entry uses of the stock side (save/AsientoVentas.cpp) ----
  bool DebitoProveedor = false;  // the form runs in a supplier-debit work mode
  // The cost-of-goods entry's statements. Least form until the stock posting lands: no entry.
  QString GeneraAsientoStock(ui::FlexGrid& Grid, const QString& eMotivoStock, const QString& TC, const QString& Suc,
                             const QString& Nro, const QString& Letra, const QString& fecha, bool EsDebito,
                             int16_t TipoMov, int32_t SoloRegistro, int16_t Secuencia);

 private:
  double mPIVA = 0;
  bool mAsientosXStock = false;
};

}  // namespace voucher
