#pragma once
// The prompts that ask the operator, while an article line is entered, for the lots, series or
// size-colour variants of its quantity and for its warehouse positions. Each opens a fresh
// instance of one of the two entry forms, hands it what the line already holds and returns the
// new "|" lists the caller writes back into the line's cells (columns 23 and 24).
//
// The forms are reached through the two interfaces below, made by the factory the voucher form
// installs (DialogosLotes); tests use recording fakes. The prompts trap run-time errors and hand
// them to the data layer's error protocol under their own names: Retry repeats the step, Ignore
// goes on with the next one, anything else leaves with the outputs set so far.

#include "platform/ui/FlexGrid.h"

#include <QString>
#include <functional>
#include <memory>

namespace stock {

// The lot, series and size-colour entry form.
class FrmCargaLotesySeries {
 public:
  virtual ~FrmCargaLotesySeries() = default;

  double Cantidad = 0;  // the requested quantity; the accept step may set it to the sum picked
  QString Articulo;
  QString Deposito;
  bool EsSerie = false;
  bool EsLote = false;
  bool EsTalle = false;
  bool EsConsultaDeSerieLote = false;  // pick from the warehouse's stock
  bool MostrarForm = false;
  QString SeriesAnteriores;  // the line's previous answer, in entry mode
  QString LotesAnteriores;
  QString Lotes;   // the previous answer in, the new one out
  QString Series;
  QString LotesExistentes;   // what the grid's lines of the article already hold
  QString SeriesExistentes;
  QString lblArticulo;       // the caption of the article label

  // Titles the form by mode and warehouse, lays out its grid and fills it.
  virtual void CargaDatos() = 0;
  // Checks the quantities against Cantidad, builds Lotes and Series and hides the form.
  virtual void CmdAceptar_Click() = 0;
  // Shows the form modally; it returns once the form is hidden (accepted or cancelled).
  virtual void MuestraModal() = 0;
};

// The warehouse position and lot picking form.
class FrmLoteyPosicion {
 public:
  virtual ~FrmLoteyPosicion() = default;

  double Cantidad1 = 0;
  bool EsConsultaDePosicionLote = false;
  bool EsPosicion = false;
  bool EsLote = false;
  QString IUNIDAD;
  QString Articulo;
  QString Deposito;
  QString PosicionesAnteriores;
  QString LotesAnteriores;
  QString Posiciones;  // out: position "*" quantity elements
  QString Lotes;       // out
  QString lblArticulo;

  virtual void CargaDatos() = 0;
  virtual void MuestraModal() = 0;
};

// A fresh form for each prompt; an empty maker opens nothing (the prompt then leaves its
// outputs as they were).
struct DialogosLotes {
  std::function<std::unique_ptr<FrmCargaLotesySeries>()> CargaLotesySeries;
  std::function<std::unique_ptr<FrmLoteyPosicion>()> LoteyPosicion;
};

// The two dialog windows, a fresh one per prompt: what the voucher form installs.
DialogosLotes DialogosLotesEnVentana();

// Lots, series or sizes of a line that brings stock in (entry mode). A quantity of 0 empties
// the outputs without a form; the answers come back trimmed.
void PideSerieLote(const DialogosLotes& Dialogos, const QString& Articulo, double Cantidad, const QString& SerieAnt,
                   const QString& LoteAnt, QString& SerieNvo, QString& LoteNvo, bool Serie, bool Lote, bool Talle);

// Lots (with their series) and quantities of a line that takes stock out, picked from the
// warehouse's stock less what the grid's lines of the article already take. An empty Deposito
// becomes the setting "DepositoDefault" first; a quantity of 0 then leaves every output as it
// was. Without MostrarForm the form's accept step runs at once on what it prepared. The
// answers (and Cantidad, which the accept step may change) come back as they stand.
void PideSerieLote_Salidas(const DialogosLotes& Dialogos, const ui::FlexGrid& Grilla, const QString& Articulo,
                           const QString& Descripcion, double& Cantidad, const QString& SeriesLoteAnt,
                           const QString& CantidadANT, QString& SeriesLoteNvo, QString& CantidadesNvo, bool Lote,
                           bool Serie, bool Talle, QString& Deposito, bool MostrarForm);

// The lots (column 23) and quantities (column 24) of every grid line of the article (code
// compared without regard to case), joined into one list each; cells are taken as they stand.
void CuentaLotesEnGrilla(const ui::FlexGrid& Grilla, const QString& Articulo, QString& LotesEnGrid,
                         QString& CantidadesEnGrid);

// Warehouse positions and lots of a line. A quantity of 0 empties the outputs without a form;
// the form consults when either previous list holds something; the answers come back trimmed.
void PidePosicionLote(const DialogosLotes& Dialogos, const QString& Articulo, const QString& IdUnidad, double Cantidad,
                      const QString& Deposito, const QString& PosicionAnt, const QString& LoteAnt, QString& PosicionNVO,
                      QString& LoteNvo, bool Posicion, bool Lote);

}  // namespace stock
