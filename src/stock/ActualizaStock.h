#pragma once
// The stock posting of a voucher being saved: the article grid turned into V_MV_STOCK rows, one
// per lot, serial or size element, in one pass (two for a transfer and for a production order),
// numbered without gaps; then the production input discharge and the stock cost entry. The
// statements are collected in SQLTemp, each after a carriage return, or run at once row by row.
//
// The discharge and the cost entry are virtual members, so tests fake them and their own code
// replaces the least forms (DescargaInsumos.cpp, GeneraAsientoStock.cpp) whole.

#include "platform/runtime/Money.h"
#include "stock/FilaStock.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ui {
class FlexGrid;
}

namespace stock {

class PosteoStock {
 public:
  virtual ~PosteoStock() = default;

  // The voucher-services object's creation settings ("PIVA", "LenDescripcion", "AsientosXStock").
  double PIVA = 0;
  int16_t gLenDesc = 100;
  bool AsientosXStock = false;
  // The entry number last used by this object's stock cost entries (across saves).
  double NroAsientoStock = 0;
  // The entry numbers this object's cost entries took, by month, period and journal: the
  // statements of a save run together at its end, so a second entry of the same save asks the
  // database before the first one is there and must be raised above it.
  QHash<QString, int32_t> NumerosAsientoTomados;

  // The 25 arguments of the posting run. HayError is 0 on success and -1 when the save must be
  // abandoned; SQLTemp is only appended to. IdDeposito, IdDepositoDestino, IdMotivoStock,
  // TcOrigen and ComprobanteOrigen come back normalised; LoteFijo may become the automatic lot.
  void ActualizaStock(ui::FlexGrid& MSFlexGrid2, const QString& TC, const QString& SucNroLetra,
                      const QString& IdComplemento, QString& fecha, QString& IdDeposito, QString& IdDepositoDestino,
                      QString& IdMotivoStock, QString& TcOrigen, QString& ComprobanteOrigen, bool EsTransferencia,
                      QString& Cuenta, bool GeneraSentenciaSQL, QString& SQLTemp, int16_t& HayError, QString& IdTecnico,
                      QString& LoteFijo, QString& Aduana, QString& LoteOrigen, int16_t SignoRemota, bool MuestraCartel,
                      QString& IdVendedor, float SecuenciaFija, QString& ArtMoneda, rt::Money ArtCotizacion);

  // Whether the voucher already has "spnl" stock rows that name it as their origin.
  bool TieneSPNL(const QString& Tcp, const QString& IdCptep);

  // The production input discharge, after the passes: for every moved article that is not
  // itself produced, one row per input (per lot of the input) under one "PE" voucher numbered
  // for the discharge, then its number record. Appends to c.SQLTemp or runs its rows, and may
  // set c.HayError (DescargaInsumos.cpp).
  virtual void DescargaInsumos(CorridaStock& c);
  // One input row (or, with `Propia`, the percentage mode's row of the line's own article) of
  // the discharge: built and appended to c.SQLTemp or run at once. False when a row run at once
  // failed (c.HayError is then -1).
  struct FilaInsumo {
    QString IdComprobantePE;
    bool Propia = false;
    QString Codigo;       // the input's code ("*" for a free-text input)
    QString Descripcion;  // of a free-text input
    QString IdUnidadInsumo;
    double CantidadLinea = 0;
    QString Lote;  // empty: no lot
    double Cantidad = 0;
    bool PorPorcentaje = false;
  };
  virtual bool GrabaFilaInsumo(CorridaStock& c, const FilaInsumo& f);
  // The stock cost entry's statements, each after CR LF; empty when no entry is made
  // (GeneraAsientoStock.cpp). Errors go to the protocol under "GenerarAsientoStock".
  virtual QString GeneraAsientoStock(ui::FlexGrid& Grid, QString& eMotivoStock, QString& TC, QString& Suc, QString& Nro,
                                     QString& Letra, QString& fecha, bool& EsDebito, int16_t TipoMov,
                                     int32_t SoloRegistro, int16_t& Secuencia);
  // The next automatic lot (ConsultasStock).
  virtual QString ObtieneLoteAutomatico();

  // Names of the steps the last run went through (set-up, passes, end), for tests.
  const QStringList& PasosEjecutados() const { return pasos_; }

 private:
  QStringList pasos_;
};

// The entry type of the stock cost entry for the run's voucher type, origin type (bare code),
// loan mark and account.
int16_t TipoAsientoStock(const QString& TC, const QString& TcOrigen, bool EnComodato, const QString& Cuenta);

}  // namespace stock
