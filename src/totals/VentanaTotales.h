#pragma once
// The totals and payment window (FrmMvVentasTotales) as the totals object sees it: the
// properties it hands over before showing the window and reads back after the operator
// accepted, the window's methods, and the few controls it touches. The window implements this;
// the totals object creates it on first use through the factory it was given and keeps it in
// FrmMvVTotales.

#include "platform/runtime/Money.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace ui {
class FlexGrid;
}

namespace totals {

// The window's boxes that the read-back takes amounts from.
enum class CajaTotales { TxtTot_Debitos, TxtTot_Cobrado, TxtTot_Creditos, TxtTot_Descuentos, TxtAnticipo };

class VentanaTotales {
 public:
  virtual ~VentanaTotales() = default;

  // Type and identity of the voucher this voucher applies to.
  virtual void setApTC(const QString& tc) = 0;
  virtual void setApCpte(const QString& cpte) = 0;
  // The customer's VAT condition, as last handed over; the VAT surcharge reads it back.
  virtual QString pCondicionIVA() const = 0;
  virtual void setPCondicionIVA(const QString& condicion) = 0;

  // ---- Properties (set before showing, read back after an acceptance) ----
  QString pIdPercepIVA, pIdPercepIB;
  bool pesModificacion = false;
  bool pTotalManual = false;
  bool pNoHabilitarMediosDePago = false;
  bool pEsProveedores = false, pEsFacturaContado = false;
  bool pTieneTasaIVADiferencial = false;
  bool YaPaso = false;
  QString TcCtrol;
  bool PEnControladorFiscal = false;
  rt::Money pParcial;
  rt::Money pImpuestoInterno, pimpuestoITC;
  rt::Money pNetoGravado, pNetoGravado1, pNetoGravado2, pNetoGravado3, pNetoNoGravado;
  rt::Money pNetoGravado1CDto, pNetoGravado2CDto, pNetoGravado3CDto;
  rt::Money pImporteIVA, pImporteIVA2, pImporteIVA3, pImporteIVARec;
  QString pAlicIVA, pAlicIVA2, pAlicIVA3, pAlicIVARec;
  rt::Money pImporteFCAnticipo;
  double pDescuento = 0, pDescuento1 = 0, pDescuento2 = 0, pDescuento3 = 0;
  rt::Money pImporteDescuento, pImporteDescuento1, pImporteDescuento2, pImporteDescuento3;
  rt::Money pSubtotal;
  rt::Money pServiciosSinIVA, pRepuestosSinIVA, pOtrosSinIVA;
  rt::Money pImporteIvaServicios, pNetoGravadoServicios, pNetoNOGravadoServicios;
  rt::Money pImporteIvaInsumos, pNetoGravadoInsumos, pNetoNOGravadoInsumos;
  rt::Money pImporteIvaOtrosC, pNetoGravadoOtrosC, pNetoNOGravadoOtrosC;
  rt::Money pTotalCobrarComanda, pTotal;
  rt::Money pCotizacion;
  rt::Money pPercepcionIVA, pPercepcionIBrutos, pPercepcionOTRAS, pPercepcionGan;
  QString pCtaPercepcionesOtras;
  std::array<double, 5> PorcMDescuento{};     // PorcMDescuento1 to 5
  std::array<rt::Money, 5> ImpMDescuento{};   // ImpMDescuento1 to 5
  // Read back only.
  bool pAcepto = false;
  bool pCargoMediosDePago = false;
  bool pImprimirRecibo = false;
  int16_t scCuotas = 0;
  bool esSolicitudCredito = false;
  rt::Money scImporte;
  rt::Money mTotalRetGan, mTotalRetIB, mTotalRetIVA, mTotalRetOTRAS;
  QString MpNombreEfectivo, MpNombreTarjeta;
  // Discounts given as payment lines; 0 after an acceptance without payments.
  rt::Money mTotalDescuentos;
  // Voucher date text the field checks read; the totals object does not set it.
  QString pFechaCpte;

  // ---- Methods ----
  // Modal: returns when the operator closed the window (pAcepto says how).
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Unloads the window (its payments are gone); the object may still be read.
  virtual void Unload() = 0;
  virtual void CalcularTotales(bool CalcularIVA, bool ReCalcularNeto) = 0;
  virtual void InicializaGrids() = 0;
  virtual void MediosPagoDefault() = 0;
  // The payment totals worked out (without showing the window); `lerror` becomes true when
  // the payment lines are refused.
  virtual void ObtieneTotales(bool& lerror) = 0;

  // ---- Controls ----
  // A tab of SSTab1.
  virtual void setTabVisible(int tab, bool visible) = 0;
  // The TXTFIELDS box bound to a data field (letter case ignored).
  virtual void setCampoHabilitado(const QString& dataField, bool habilitado) = 0;
  virtual void setTextoCampo(const QString& dataField, const QString& texto) = 0;
  virtual QString texto(CajaTotales caja) const = 0;
  virtual void setTexto(CajaTotales caja, const QString& texto) = 0;
  // The value of ChkNoPasarACosto, as text ("0", "1").
  virtual QString ChkNoPasarACosto() const = 0;
  // The payment lines (row 0 the header, common::ColMedioPago columns). The store belongs to
  // the window object, so the save reads it from a hidden window.
  virtual ui::FlexGrid& MSFlexGrid2() = 0;
};

using CreaVentanaTotales = std::function<std::unique_ptr<VentanaTotales>()>;

}  // namespace totals
