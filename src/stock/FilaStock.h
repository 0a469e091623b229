#pragma once
// One stock movement row (V_MV_STOCK) of one element (a lot, a serial, a size or the whole line)
// of one article line in one pass of the stock posting, and the run state the posting, the row
// and the production discharge share.

#include "platform/runtime/Money.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class FlexGrid;
}

namespace stock {

// Marker passed instead of a deposit, motive or origin: take the value from each grid line.
inline constexpr char kDelGrid[] = "ELDELGRID";
// Separates the lot (before it) from the serial (after it) inside an element of a lot list.
inline constexpr char16_t kMarcaSerieLote = u'\u00FF';

// The state of one ActualizaStock call. The prepared arguments hold SQL literals (a quoted code
// or NULL) or the marker kDelGrid.
struct CorridaStock {
  // Arguments.
  ui::FlexGrid* Grid = nullptr;
  QString TC;
  QString SucNroLetra;
  QString IdComplemento;
  QString fecha;
  QString IdDeposito;         // prepared
  QString IdDepositoDestino;  // prepared
  QString IdMotivoStock;      // prepared; left without quotes by each row
  QString TcOrigen;           // prepared; left without quotes by each row
  QString ComprobanteOrigen;  // prepared
  bool EsTransferencia = false;
  QString Cuenta;
  bool GeneraSentenciaSQL = true;
  QString IdTecnico;
  QString LoteFijo;
  QString Aduana;
  QString LoteOrigen;
  int16_t SignoRemota = 0;
  bool MuestraCartel = false;
  QString IdVendedor;
  float SecuenciaFija = 0;
  QString ArtMoneda;
  rt::Money ArtCotizacion;
  // Results.
  QString SQLTemp;
  int16_t HayError = 0;

  // Settings read once at the start.
  bool CargaInsumosProduccion = false;
  bool AsignacionAutomaticaDeLoteING = false;
  bool AsignacionAutomaticaDeLoteINGOP = false;
  bool ConfirmaUDEquiv = false;
  bool IR_Oblig = false;
  // The object's creation settings.
  double PIVA = 0;
  int16_t gLenDesc = 100;

  // Voucher flags.
  bool EsProduccion = false;  // "OP"
  bool HaySPNL = false;
  bool EsCompras = false;  // the type's SISTEMA is "COMPRAS"
  bool TcOrigenDelGrid = false;
  bool CpteOrigenDelGrid = false;
  bool MotivoDelGrid = false;

  // Pass and numbering.
  int16_t Signo = -1;
  int16_t Pasada = 1;
  int16_t Pasadas = 1;
  float Secuencia = 0;

  // Current line and element.
  int32_t Fila = 0;
  bool PideTalle = false;
  bool PideSerie = false;
  bool PideLote = false;
  int32_t Elementos = 0;
  int32_t Elemento = 0;
  // An incoming lot line whose lots each carry their own quantity: one element per lot.
  bool ListaCantidades = false;
  QString Lote;
  QString Serie;
  double CantidadElemento = 0;
  double CantidadLinea = 0;

  // Set once a written row belongs to a line lent on loan (column 90 = 1).
  bool EnComodato = false;
  // Type of the stock cost entry, chosen at the end.
  int16_t TipoMov = 0;
  // The run's account: the last row's.
  QString CuentaCorrida;
  // The deposit literal the last first-pass row wrote.
  QString DepositoPrimeraPasada;
  // Run-at-once mode: the automatic lot was reserved already.
  bool LoteReservado = false;
  // The dispatch data (control mark, origin) of each trimmed lot read so far in this run: a
  // voucher's lines repeat the same few lots, and nothing the run writes changes dispatches.
  QHash<QString, std::pair<QString, QString>> DespachosLeidos;
  // The column list of the last row built and the names it was made of: the rows of a run
  // name the same columns, which are joined once, not once a row.
  std::vector<const char*> CamposFila;
  QString NombresFila;
  // The row being built: its names and values, kept from row to row for their room.
  std::vector<const char*> CamposEnCurso;
  std::u16string ValoresEnCurso;
  // A row's literal that depends on one text of the run alone (its type, box, business unit,
  // currency): made again only when that text changes.
  struct LiteralFijo {
    QString fuente;
    std::u16string literal;
    bool hecho = false;
  };
  LiteralFijo LiteralTC, LiteralCaja, LiteralUnegocio, LiteralMoneda;
  // The deposit literal of the last row's deposit cell.
  QString DepositoCelda, DepositoLiteral;
  bool DepositoHecho = false;
};

// Builds the INSERT of the current element of the current line, writing back into the line
// (columns 9, 10, 76, 78) and into the run (motive, origin, account, first-pass deposit, loan
// mark). At most three single-row reads: the lot's dispatch, the supplier account for
// "PorDefault", the article's cost when the line's is 0. Failures are raised to the run.
QString FilaStock(CorridaStock& c);

}  // namespace stock
