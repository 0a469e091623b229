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
//   ClsCmnCptesStock.cpp       lot and series lists, their prompts, the action-log row
//   ../loading/ClsCmnCptesCarga.cpp   stored voucher loading, relation queries, real charges

#include "platform/ui/FlexGrid.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"
#include "stock/ActualizaStock.h"
#include "stock/PideLotes.h"
#include "voucher/grids/ControlPestanias.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QWidget;

namespace ui {
class StatusPanels;
}
namespace db {
class Recordset;
}

namespace voucher {

// The hosting window's text measurer: the width of a text in twips, in that window's font.
// The voucher form and the article search window measure with their own font; tests fake it.
class CargaComprobante;
struct ArgumentosCarga;
class SelectorCptes;
class FrmCtrlCargosReales;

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

  // ---- Stock posting (the stock library's, ClsCmnCptesStock.cpp) ----
  // The posting object: it keeps the stock cost entries' number across saves. Tests put a fake
  // in its place.
  stock::PosteoStock& Posteo();
  void PonPosteo(std::unique_ptr<stock::PosteoStock> posteo);
  void ActualizaStock(ui::FlexGrid& MSFlexGrid2, const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                      QString& fecha, QString& IdDeposito, QString& IdDepositoDestino, QString& IdMotivoStock,
                      QString& TcOrigen, QString& ComprobanteOrigen, bool EsTransferencia, QString& Cuenta,
                      bool GeneraSentenciaSQL, QString& SQLTemp, int16_t& HayError, QString& IdTecnico, QString& LoteFijo,
                      QString& Aduana, QString& LoteOrigen, int16_t SignoRemota, bool MuestraCartel, QString& IdVendedor,
                      float SecuenciaFija, QString& ArtMoneda, rt::Money ArtCotizacion);
  bool TieneSPNL(const QString& Tcp, const QString& IdCptep);
  QString GeneraAsientoStock(ui::FlexGrid& Grid, QString& eMotivoStock, QString& TC, QString& Suc, QString& Nro,
                             QString& Letra, QString& fecha, bool& EsDebito, int16_t TipoMov, int32_t SoloRegistro,
                             int16_t& Secuencia);
  int16_t ObtieneSignoComprobante(const QString& TC, bool LibroIVA);
  QString ObtieneLoteAutomatico();
  double ObtieneStock(const QString& IdArticulo, QString& IdDeposito, const QString& NroLote, const QString& NroSerie,
                      const QString& IdPosicion, QString& IdUnidad);
  double ObtieneStockLOTE(const QString& IdArticulo, const QString& IdDeposito, const QString& NroLote);
  void ObtieneStockxEquiv(const QString& IdDeposito, const QString& IdArticulo, const QString& UdBase,
                          const QString& udEquivBuscada, double& StockUdBase, double& StockEquiv);
  // ---- end of stock posting ----
  // ---- The prepared order being invoiced (the load from pending orders fills them) ----
  // Its customer and identifier; the end of a save loads that customer's next order.
  QString NPP_Cliente, NPP_IDCpte;

  // ---- Lot and series lists, their prompts and the save's action-log row (ClsCmnCptesLotes.cpp) ----
  // The names the voucher's callers use, forwarding to the stock library (stock/SeriesLotes.h,
  // stock/PideLotes.h, stock/AccionesCpte.h say what each does).
  QString StrSerieLote(const QString& Serie_Lote);
  void DescomponeSerieLote(const QString& Serie_Lote, QStringList& arreglo);
  void DescomponePosicionCantidadLote(const QString& Posicion_Lote, const QString& PIPELotes, QStringList& ArrPosiciones,
                                      QStringList& ArrCantidades, QStringList& ArrLote);
  int32_t Cuenta_Series_Lotes(const QString& PipeSeries, const QString& PIPELotes, bool SinConsolidar);
  QString ExtraeSerieLoteConValor(QString& Serie, QString& Lote);
  int32_t Cantidad_Series_Lotes(const QString& Pipes);
  QString InsertaCHR255(const QString& iPipe);
  int32_t Busca_Lotes_Series(const QString& PipeSeriesLotes, const QString& QueSerieLote);
  // The prompts open the entry forms this factory makes (the form installs it; empty: no form).
  stock::DialogosLotes DialogosLotes;
  void PideSerieLote(const QString& Articulo, double Cantidad, const QString& SerieAnt, const QString& LoteAnt,
                     QString& SerieNvo, QString& LoteNvo, bool Serie, bool Lote, bool Talle);
  void PideSerieLote_Salidas(const ui::FlexGrid& Grilla, const QString& Articulo, const QString& Descripcion,
                             double& Cantidad, const QString& SeriesLoteAnt, const QString& CantidadANT,
                             QString& SeriesLoteNvo, QString& CantidadesNvo, bool Lote, bool Serie, bool Talle,
                             QString& Deposito, bool MostrarForm);
  void CuentaLotesEnGrilla(const ui::FlexGrid& Grilla, const QString& Articulo, QString& LotesEnGrid,
                           QString& CantidadesEnGrid);
  void PidePosicionLote(const QString& Articulo, const QString& IdUnidad, double Cantidad, const QString& Deposito,
                        const QString& PosicionAnt, const QString& LoteAnt, QString& PosicionNVO, QString& LoteNvo,
                        bool Posicion, bool Lote);
  void ActualizaBuchon(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento, bool lEsAlta,
                       bool lEsModificacion, bool GeneraSentencia, QString& SentenciaSQL, const QString& NroAsiento,
                       const QString& Cuenta, const QString& ProcesoLote);
  // ---- end of the lot and series lists ----

  // ---- Stored voucher loading and relations (the loading's, voucher/loading/) ----
  // A stored voucher into the three grids (voucher/loading/CargaComprobante.h says how);
  // `LrcsCpte` null where the caller wants no header back.
  void AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                               ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                               bool Inicializar, db::Recordset* LrcsCpte, bool Compras, const QString& Proveedor,
                               int32_t& IdRepartoRM, bool ConvertirMoneda, const QString& WhrTareas,
                               const QString& CpteDestino, QString& LetraDestino, bool esModificacion,
                               const QString& WhrInsumos);
  // Makes the load of one call (tests give one whose line stages answer as they need).
  std::function<std::unique_ptr<CargaComprobante>(ClsCmnCptes&, ArgumentosCarga)> NuevaCargaComprobante;
  void ConsultaComprobante(const QString& TC, QString& Respuesta, const QString& Filtro, QString& IdComplemento,
                           QString& Proveedor);
  // The picker each ConsultaComprobante opens, a fresh one per call (empty: every pick cancelled).
  std::function<std::unique_ptr<SelectorCptes>()> NuevoFrmConsComprobantes;
  bool EstaRelacionadoAOtroComprobante(const QString& TC, const QString& SucNroLetra, const QString& Complemento,
                                       bool TenerEnCuentaAnulados);
  rt::Money ObtieneImporteCptesAsociados(const QString& TC, const QString& SucNroLetra);
  double CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo, double& Aplicado);
  rt::Money ImporteCargosReales(const QString& Cuenta);
  void ControlDeCargosReales(FrmCtrlCargosReales& Frm, const QString& Cliente, const QString& Matricula);
  // ---- end of the loading ----

  // ---- What the sales entry uses of the stock side (save/AsientoVentas.cpp) ----
  bool DebitoProveedor = false;  // the form runs in a supplier-debit work mode

 private:
  double mPIVA = 0;
  bool mAsientosXStock = false;
  std::shared_ptr<stock::PosteoStock> mPosteo;  // the stock posting, made on first use

  // What CuentaItems read of each article row, kept by the row's text stamp (stamps are unique
  // across grids) and the separators it was read with: an unchanged row is not read again.
  struct LineaContada {
    uint64_t stamp = 0;
    QChar decimal, miles;
    bool contada = false;
    rt::Money cantidad;
  };
  std::vector<LineaContada> lineasContadas_;
  // The count and the units after each article row of the last count, while every row up to it
  // is as that count saw it: a count after a line changed goes on from the row before it.
  struct ConteoHasta {
    int32_t articulos = 0;
    rt::Money unidades;
  };
  struct ConteoArticulos {
    QChar decimal, miles;
    std::vector<uint64_t> sellos;     // the stamp of row i + 1 as it was counted
    std::vector<ConteoHasta> trasFila;  // the count after row i + 1
    ui::FlexGrid::Reading leida;        // where the grid stood when the last count began
  };
  ConteoArticulos conteoArticulos_;
  // The coded rows (column 0 not blank) of each grid the line counts read, kept by the rows'
  // stamps: a count goes on from the first row changed since the last one.
  struct CodigosContados {
    const ui::FlexGrid* grilla = nullptr;
    std::vector<uint64_t> sellos;  // the stamp of row i + 1 as it was counted
    std::vector<int32_t> hasta;    // the coded rows up to row i + 1
    ui::FlexGrid::Reading leida;   // where the grid stood when the last count began
  };
  std::array<CodigosContados, 3> codigosContados_;
  int32_t lineasContadas(const ui::FlexGrid& g);
  // The last count whole, by the three grids' stamps: the cell events count again and again with
  // nothing written in between.
  struct CuentaHecha {
    bool vale = false;
    std::array<uint64_t, 3> sellos{};
    QChar decimal, miles;
    int32_t tareas = 0, articulos = 0, otros = 0, total = 0;
    double unidades = 0;
  };
  CuentaHecha cuentaHecha_;
  // The status bar's texts of the article line last shown, by its stamp (MuestraDetalleArticulos).
  struct DetalleMostrado {
    const ui::FlexGrid* grilla = nullptr;  // none: nothing kept
    int fila = 0;
    uint64_t sello = 0;
    QChar decimal, miles;
    QString detalle, stock;
  };
  DetalleMostrado detalleMostrado_;
};

}  // namespace voucher
