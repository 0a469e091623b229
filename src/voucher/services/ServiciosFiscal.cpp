// The fiscal print after a save: the fiscal module's routine.
#include "voucher/services/Servicios.h"

#include "fiscal/ImpresionFiscal.h"

namespace voucher {

namespace {

// The voucher form's print settings as the fiscal print asks them (a delivery note's copies).
class ImpresoraDelFormulario : public fiscal::ImpresoraComprobante {
 public:
  explicit ImpresoraDelFormulario(Servicios& s) : s_(s) {}
  void ObtieneImpresoraComprobante(const QString& TC, const QString& Letra, QString& Impresora, int16_t& Copias,
                                   int32_t& Lineas, QString& DestinoDefault, QString& Usuario) override {
    s_.ObtieneImpresoraComprobante(TC, Letra, Impresora, Copias, Lineas, DestinoDefault, Usuario);
  }

 private:
  Servicios& s_;
};

}  // namespace

void Servicios::ImprimirCpteFiscal(bool& HuboError, const QString& TC, const QString& Sucursal, const QString& Numero,
                                   const QString& Letra, const QString& IdComplemento, totals::clsTotales* Totales,
                                   bool& HuboError2, int16_t Modo, const QString& SucursalHasta,
                                   const QString& NumeroHasta, const QString& LetraHasta,
                                   const QString& IdComplementoHasta, const QString& ListaIds,
                                   const QString& ListaIdComprobantes, rt::Money Efectivo, rt::Money Cheques,
                                   rt::Money Tarjetas, rt::Money Descuento, QString& AjusteImportes,
                                   const QString& FacturaAplicada, const QString& DescripcionTarjeta,
                                   const QString& EtiquetaTarjeta) {
  // The fitted type stays here: the save goes on with its own.
  QString tc = TC;
  ImpresoraDelFormulario impresora(*this);
  fiscal::UsaImpresoraComprobante usa(&impresora);
  fiscal::ImprimirCpteFiscal(HuboError, tc, Sucursal, Numero, Letra, IdComplemento, Totales, HuboError2, Modo,
                             SucursalHasta, NumeroHasta, LetraHasta, IdComplementoHasta, ListaIds, ListaIdComprobantes,
                             Efectivo, Cheques, Tarjetas, Descuento, AjusteImportes, FacturaAplicada,
                             DescripcionTarjeta, EtiquetaTarjeta);
}

}  // namespace voucher
