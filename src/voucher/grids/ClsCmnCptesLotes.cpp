// The lot and series lists, their prompts and the save's action-log row, under the names the
// voucher's callers use.
#include "voucher/grids/ClsCmnCptes.h"

#include "stock/AccionesCpte.h"
#include "stock/PideLotes.h"
#include "stock/SeriesLotes.h"

namespace voucher {

QString ClsCmnCptes::StrSerieLote(const QString& Serie_Lote) { return stock::StrSerieLote(Serie_Lote); }

void ClsCmnCptes::DescomponeSerieLote(const QString& Serie_Lote, QStringList& arreglo) {
  stock::DescomponeSerieLote(Serie_Lote, arreglo);
}

void ClsCmnCptes::DescomponePosicionCantidadLote(const QString& Posicion_Lote, const QString& PIPELotes,
                                                 QStringList& ArrPosiciones, QStringList& ArrCantidades,
                                                 QStringList& ArrLote) {
  stock::DescomponePosicionCantidadLote(Posicion_Lote, PIPELotes, ArrPosiciones, ArrCantidades, ArrLote);
}

int32_t ClsCmnCptes::Cuenta_Series_Lotes(const QString& PipeSeries, const QString& PIPELotes, bool SinConsolidar) {
  return stock::Cuenta_Series_Lotes(PipeSeries, PIPELotes, SinConsolidar);
}

QString ClsCmnCptes::ExtraeSerieLoteConValor(QString& Serie, QString& Lote) {
  return stock::ExtraeSerieLoteConValor(Serie, Lote);
}

int32_t ClsCmnCptes::Cantidad_Series_Lotes(const QString& Pipes) { return stock::Cantidad_Series_Lotes(Pipes); }

QString ClsCmnCptes::InsertaCHR255(const QString& iPipe) { return stock::InsertaCHR255(iPipe); }

int32_t ClsCmnCptes::Busca_Lotes_Series(const QString& PipeSeriesLotes, const QString& QueSerieLote) {
  return stock::Busca_Lotes_Series(PipeSeriesLotes, QueSerieLote);
}

void ClsCmnCptes::PideSerieLote(const QString& Articulo, double Cantidad, const QString& SerieAnt,
                                const QString& LoteAnt, QString& SerieNvo, QString& LoteNvo, bool Serie, bool Lote,
                                bool Talle) {
  stock::PideSerieLote(DialogosLotes, Articulo, Cantidad, SerieAnt, LoteAnt, SerieNvo, LoteNvo, Serie, Lote, Talle);
}

void ClsCmnCptes::PideSerieLote_Salidas(const ui::FlexGrid& Grilla, const QString& Articulo,
                                        const QString& Descripcion, double& Cantidad, const QString& SeriesLoteAnt,
                                        const QString& CantidadANT, QString& SeriesLoteNvo, QString& CantidadesNvo,
                                        bool Lote, bool Serie, bool Talle, QString& Deposito, bool MostrarForm) {
  stock::PideSerieLote_Salidas(DialogosLotes, Grilla, Articulo, Descripcion, Cantidad, SeriesLoteAnt, CantidadANT,
                               SeriesLoteNvo, CantidadesNvo, Lote, Serie, Talle, Deposito, MostrarForm);
}

void ClsCmnCptes::CuentaLotesEnGrilla(const ui::FlexGrid& Grilla, const QString& Articulo, QString& LotesEnGrid,
                                      QString& CantidadesEnGrid) {
  stock::CuentaLotesEnGrilla(Grilla, Articulo, LotesEnGrid, CantidadesEnGrid);
}

void ClsCmnCptes::PidePosicionLote(const QString& Articulo, const QString& IdUnidad, double Cantidad,
                                   const QString& Deposito, const QString& PosicionAnt, const QString& LoteAnt,
                                   QString& PosicionNVO, QString& LoteNvo, bool Posicion, bool Lote) {
  stock::PidePosicionLote(DialogosLotes, Articulo, IdUnidad, Cantidad, Deposito, PosicionAnt, LoteAnt, PosicionNVO,
                          LoteNvo, Posicion, Lote);
}

void ClsCmnCptes::ActualizaBuchon(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                  bool lEsAlta, bool lEsModificacion, bool GeneraSentencia, QString& SentenciaSQL,
                                  const QString& NroAsiento, const QString& Cuenta, const QString& ProcesoLote) {
  stock::ActualizaBuchon(TC, SucNroLetra, IdComplemento, lEsAlta, lEsModificacion, GeneraSentencia, SentenciaSQL,
                         NroAsiento, Cuenta, ProcesoLote);
}

}  // namespace voucher
