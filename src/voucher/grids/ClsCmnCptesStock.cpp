// The voucher-services object's stock posting and stock queries: forwarders to the stock library.

#include "voucher/grids/ClsCmnCptes.h"

#include "stock/ConsultasStock.h"
#include "stock/Stock.h"

namespace voucher {

stock::PosteoStock& ClsCmnCptes::Posteo() {
  if (!mPosteo) mPosteo = std::make_shared<stock::PosteoStock>();
  // The creation settings as this object read them.
  mPosteo->PIVA = mPIVA;
  mPosteo->gLenDesc = gLenDesc;
  mPosteo->AsientosXStock = mAsientosXStock;
  return *mPosteo;
}

void ClsCmnCptes::PonPosteo(std::unique_ptr<stock::PosteoStock> posteo) { mPosteo = std::move(posteo); }

void ClsCmnCptes::ActualizaStock(ui::FlexGrid& MSFlexGrid2, const QString& TC, const QString& SucNroLetra,
                                 const QString& IdComplemento, QString& fecha, QString& IdDeposito,
                                 QString& IdDepositoDestino, QString& IdMotivoStock, QString& TcOrigen,
                                 QString& ComprobanteOrigen, bool EsTransferencia, QString& Cuenta,
                                 bool GeneraSentenciaSQL, QString& SQLTemp, int16_t& HayError, QString& IdTecnico,
                                 QString& LoteFijo, QString& Aduana, QString& LoteOrigen, int16_t SignoRemota,
                                 bool MuestraCartel, QString& IdVendedor, float SecuenciaFija, QString& ArtMoneda,
                                 rt::Money ArtCotizacion) {
  Posteo().ActualizaStock(MSFlexGrid2, TC, SucNroLetra, IdComplemento, fecha, IdDeposito, IdDepositoDestino, IdMotivoStock,
                          TcOrigen, ComprobanteOrigen, EsTransferencia, Cuenta, GeneraSentenciaSQL, SQLTemp, HayError,
                          IdTecnico, LoteFijo, Aduana, LoteOrigen, SignoRemota, MuestraCartel, IdVendedor, SecuenciaFija,
                          ArtMoneda, ArtCotizacion);
}

bool ClsCmnCptes::TieneSPNL(const QString& Tcp, const QString& IdCptep) { return Posteo().TieneSPNL(Tcp, IdCptep); }

QString ClsCmnCptes::GeneraAsientoStock(ui::FlexGrid& Grid, QString& eMotivoStock, QString& TC, QString& Suc, QString& Nro,
                                        QString& Letra, QString& fecha, bool& EsDebito, int16_t TipoMov,
                                        int32_t SoloRegistro, int16_t& Secuencia) {
  return Posteo().GeneraAsientoStock(Grid, eMotivoStock, TC, Suc, Nro, Letra, fecha, EsDebito, TipoMov, SoloRegistro,
                                     Secuencia);
}

int16_t ClsCmnCptes::ObtieneSignoComprobante(const QString& TC, bool LibroIVA) {
  return stock::ObtieneSignoComprobante(TC, LibroIVA, DebitoProveedor);
}

QString ClsCmnCptes::ObtieneLoteAutomatico() { return Posteo().ObtieneLoteAutomatico(); }

double ClsCmnCptes::ObtieneStock(const QString& IdArticulo, QString& IdDeposito, const QString& NroLote,
                                 const QString& NroSerie, const QString& IdPosicion, QString& IdUnidad) {
  return stock::ObtieneStock(IdArticulo, IdDeposito, NroLote, NroSerie, IdPosicion, IdUnidad);
}

double ClsCmnCptes::ObtieneStockLOTE(const QString& IdArticulo, const QString& IdDeposito, const QString& NroLote) {
  return stock::ObtieneStockLOTE(IdArticulo, IdDeposito, NroLote);
}

void ClsCmnCptes::ObtieneStockxEquiv(const QString& IdDeposito, const QString& IdArticulo, const QString& UdBase,
                                     const QString& udEquivBuscada, double& StockUdBase, double& StockEquiv) {
  stock::ObtieneStockxEquiv(IdDeposito, IdArticulo, UdBase, udEquivBuscada, StockUdBase, StockEquiv);
}

}  // namespace voucher
