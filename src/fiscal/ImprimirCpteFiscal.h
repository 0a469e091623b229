#pragma once
// The fiscal print of a saved voucher as the save and the other libraries call it: the entry of
// both generations and the voucher form's print settings it asks. The print's own frame and
// steps are in ImpresionFiscal.h.

#include "platform/runtime/Money.h"

#include <QString>

#include <cstdint>

namespace totals {
class clsTotales;
}

namespace fiscal {

// The program identities the print tells apart (DB_Dll::programa()).
inline constexpr char kProgramaPuntoDeVenta[] = "V_MV_PUNTODEVENTA";
inline constexpr char kProgramaComandaH[] = "QB_V_MV_COMANDAH";
inline constexpr char kProgramaComanda[] = "QB_V_MV_COMANDA";

// The voucher form's print settings (how many copies a voucher type and letter print), which
// the delivery note's closing asks; the form installs it for the print call. Without one a
// delivery note prints no extra copy.
class ImpresoraComprobante {
 public:
  virtual ~ImpresoraComprobante() = default;
  virtual void ObtieneImpresoraComprobante(const QString& TC, const QString& Letra, QString& Impresora,
                                           int16_t& Copias, int32_t& Lineas, QString& DestinoDefault,
                                           QString& Usuario) = 0;
};
// Installs `impresora` until it goes out of scope (the one before it again then).
class UsaImpresoraComprobante {
 public:
  explicit UsaImpresoraComprobante(ImpresoraComprobante* impresora);
  ~UsaImpresoraComprobante();
  UsaImpresoraComprobante(const UsaImpresoraComprobante&) = delete;
  UsaImpresoraComprobante& operator=(const UsaImpresoraComprobante&) = delete;

 private:
  ImpresoraComprobante* anterior_;
};

// The entry of the save: 23 parameters; the second generation's routine takes 22.
void ImprimirCpteFiscal(bool& ErrorFiscal, QString& TC, const QString& Sucursal, const QString& Numero,
                        const QString& Letra, const QString& IdComplemento, totals::clsTotales* Totales,
                        bool& FallaControlador, int16_t Modo, const QString& SucursalHasta,
                        const QString& NumeroHasta, const QString& LetraHasta, const QString& IdComplementoHasta,
                        const QString& ListaID, const QString& ListaIdComprobante, rt::Money ImporteEfectivo,
                        rt::Money ImporteCheques, rt::Money ImporteTarjeta, rt::Money ImporteDescuento,
                        QString& MarcaAjuste, const QString& FacturaAsociada, const QString& Descripcion22,
                        const QString& Texto23);
void ImprimirCpteFiscalRG3561(bool& ErrorFiscal, QString& TC, const QString& Sucursal, const QString& Numero,
                              const QString& Letra, const QString& IdComplemento, totals::clsTotales* Totales,
                              bool& FallaControlador, int16_t Modo, const QString& SucursalHasta,
                              const QString& NumeroHasta, const QString& LetraHasta,
                              const QString& IdComplementoHasta, const QString& ListaID,
                              const QString& ListaIdComprobante, rt::Money ImporteEfectivo, rt::Money ImporteCheques,
                              rt::Money ImporteTarjeta, rt::Money ImporteDescuento, QString& MarcaAjuste,
                              const QString& FacturaAsociada, const QString& Texto23);

}  // namespace fiscal
