#pragma once
// The header's section of the voucher form's state (FormState): what its routines keep
// between calls.

#include <QString>

namespace voucher {

struct EstadoCabecera {
  QString MonedaPrecios;          // mMonedaPrecios: the currency the article lines were priced in
  QString PuntoVenta;             // mPuntoVenta: the point of sale proposed for the header
  QString PuntoVentaElegido;      // chosen with the change of business unit; wins when set
  QString PuntoVentaElectronico;  // the electronic point of sale found last
  QString ListaActual;            // mListaActual: the price list last accepted in the header
  // Vouchers answering each other (header/Lineas.cpp, header/Aplicados.cpp).
  // mDetieneCarga, CancelaCargaMasiva: a bulk insertion stops before its next article (lines in
  // bulk are under the validation's mCargaAutomatica).
  bool DetieneCarga = false;
  double PorcDescuento = 0;       // mPorcDescuento: the corrected invoice's first discount
  QString ImporteAnticipo;        // mImporteAnticipo: the chosen advance invoice's amount without VAT
  // Set only while "Remitos Pendientes CONTADO" loads: the load lists only counted delivery notes.
  bool CargaRemitosContado = false;
};

}  // namespace voucher
