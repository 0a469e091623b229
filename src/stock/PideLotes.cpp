#include "stock/PideLotes.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "stock/Protocolo.h"

#include <QString>
#include <memory>

namespace stock {

namespace {

namespace col = common::ColArticulo;

// Joins a cell to a list being built: whole while the list is empty, else without its leading "|".
void une(QString& lista, const QString& celda) { lista += lista.isEmpty() ? celda : celda.mid(1); }

}  // namespace

void PideSerieLote(const DialogosLotes& Dialogos, const QString& Articulo, double Cantidad, const QString& SerieAnt,
                   const QString& LoteAnt, QString& SerieNvo, QString& LoteNvo, bool Serie, bool Lote, bool Talle) {
  rt::StepRunner paso = pasos(QStringLiteral("PideSerieLote"));
  paso.ejecuta([&] {
    if (Cantidad == 0) {
      SerieNvo.clear();
      LoteNvo.clear();
      return;
    }
    if (!Dialogos.CargaLotesySeries) return;
    std::unique_ptr<FrmCargaLotesySeries> f;
    paso([&] { f = Dialogos.CargaLotesySeries(); });
    if (!f) return;
    paso([&] {
      f->Cantidad = Cantidad;
      f->EsSerie = Serie;
      f->EsLote = Lote;
      f->EsTalle = Talle;
      f->Articulo = Articulo;
      f->SeriesAnteriores = SerieAnt;
      f->LotesAnteriores = LoteAnt;
    });
    paso([&] { f->CargaDatos(); });
    paso([&] { f->lblArticulo = Articulo; });
    paso([&] { f->MuestraModal(); });
    paso([&] {
      SerieNvo = rt::Trim(f->Series);
      LoteNvo = rt::Trim(f->Lotes);
    });
  });
}

void PideSerieLote_Salidas(const DialogosLotes& Dialogos, const ui::FlexGrid& Grilla, const QString& Articulo,
                           const QString& Descripcion, double& Cantidad, const QString& SeriesLoteAnt,
                           const QString& CantidadANT, QString& SeriesLoteNvo, QString& CantidadesNvo, bool Lote,
                           bool Serie, bool Talle, QString& Deposito, bool MostrarForm) {
  rt::StepRunner paso = pasos(QStringLiteral("PideSerieLote_Salidas"));
  paso.ejecuta([&] {
    paso([&] {
      if (Deposito.isEmpty()) Deposito = data::Cfg(QStringLiteral("DepositoDefault"));
    });
    if (Cantidad == 0 || !Dialogos.CargaLotesySeries) return;
    std::unique_ptr<FrmCargaLotesySeries> f;
    paso([&] { f = Dialogos.CargaLotesySeries(); });
    if (!f) return;
    paso([&] {
      f->Cantidad = Cantidad;
      f->Articulo = Articulo;
      f->EsConsultaDeSerieLote = true;
      f->EsLote = Lote;
      f->EsSerie = Serie;
      f->EsTalle = Talle;
      f->Deposito = helper::utiles().AjustaCodigo(rt::Trim(Deposito), 4);
      f->Lotes = SeriesLoteAnt;
      f->Series = CantidadANT;
    });
    paso([&] {
      QString lotes, cantidades;
      CuentaLotesEnGrilla(Grilla, Articulo, lotes, cantidades);
      f->LotesExistentes = lotes;
      f->SeriesExistentes = cantidades;
    });
    paso([&] { f->CargaDatos(); });
    paso([&] { f->lblArticulo = Articulo + QStringLiteral(" - ") + Descripcion; });
    paso([&] { f->MostrarForm = MostrarForm; });
    paso([&] {
      if (MostrarForm) {
        f->MuestraModal();
      } else {
        f->CmdAceptar_Click();
      }
    });
    paso([&] {
      SeriesLoteNvo = f->Lotes;
      CantidadesNvo = f->Series;
      Cantidad = f->Cantidad;
    });
  });
}

void CuentaLotesEnGrilla(const ui::FlexGrid& Grilla, const QString& Articulo, QString& LotesEnGrid,
                         QString& CantidadesEnGrid) {
  LotesEnGrid.clear();
  CantidadesEnGrid.clear();
  for (int r = 1; r < Grilla.Rows(); ++r) {
    if (Grilla.TextMatrix(r, col::IdArticulo).compare(Articulo, Qt::CaseInsensitive) != 0) continue;
    une(LotesEnGrid, Grilla.TextMatrix(r, col::AuxNroLote));
    une(CantidadesEnGrid, Grilla.TextMatrix(r, col::AuxNroSerie));
  }
}

void PidePosicionLote(const DialogosLotes& Dialogos, const QString& Articulo, const QString& IdUnidad, double Cantidad,
                      const QString& Deposito, const QString& PosicionAnt, const QString& LoteAnt, QString& PosicionNVO,
                      QString& LoteNvo, bool Posicion, bool Lote) {
  rt::StepRunner paso = pasos(QStringLiteral("PidePosicionLote"));
  paso.ejecuta([&] {
    if (Cantidad == 0) {
      PosicionNVO.clear();
      LoteNvo.clear();
      return;
    }
    if (!Dialogos.LoteyPosicion) return;
    std::unique_ptr<FrmLoteyPosicion> f;
    paso([&] { f = Dialogos.LoteyPosicion(); });
    if (!f) return;
    paso([&] {
      f->Cantidad1 = Cantidad;
      f->EsConsultaDePosicionLote = !PosicionAnt.isEmpty() || !LoteAnt.isEmpty();
      f->EsPosicion = Posicion;
      f->EsLote = Lote;
      f->IUNIDAD = IdUnidad;
      f->Articulo = Articulo;
      f->Deposito = Deposito;
      f->PosicionesAnteriores = PosicionAnt;
      f->LotesAnteriores = LoteAnt;
    });
    paso([&] { f->CargaDatos(); });
    paso([&] { f->lblArticulo = Articulo; });
    paso([&] { f->MuestraModal(); });
    paso([&] {
      PosicionNVO = rt::Trim(f->Posiciones);
      LoteNvo = rt::Trim(f->Lotes);
    });
  });
}

}  // namespace stock
