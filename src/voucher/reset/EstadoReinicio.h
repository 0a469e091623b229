#pragma once
// The reset's section of the voucher form's state (FormState): what a new empty voucher
// (inicializa) puts back, the per-voucher settings it reads, and the window events' state.

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QObject;

namespace voucher {

struct EstadoReinicio {
  // ==== The new empty voucher and its per-voucher settings ====
  // Per-voucher state the reset puts back (inicializa).
  bool DivisionPedidoEnCurso = false;  // a firm-specific order split builds its vouchers
  bool CargandoPendientes = false;     // lines are being loaded from pending vouchers
  QString SaldoCliente = QStringLiteral("No Obtenido");  // the customer's balance as the credit check read it
  rt::Money SaldoClienteImporte;
  rt::Money LimiteCredito;
  bool LimiteExcedido = false;
  QString MotivoAutorizacion;          // "02" credit exceeded, "03" forced price
  bool ConSolicitudCredito = false;
  int16_t CuotasSolicitud = 0;
  rt::Money ImporteSolicitud;          // the card amount of a credit request
  QString LugarEntrega, FechaEntrega, Viaje;
  bool DesdeRemitosDeReparto = false;
  double PorcDescuento1 = 0, PorcDescuento2 = 0, PorcDescuento3 = 0, PorcDescuento4 = 0;
  bool CuentaEsProveedor = false;
  double AlicIvaOrigen = 0;
  bool EsAlta = false, EsBaja = false, EsModificacion = false;  // what the save does with the voucher
  bool LineasBloqueadasOT = false;
  bool CargadoPorParametro = false;
  bool ValidoNP = false, GrabaNP = false;
  QString CptesOrigen;
  rt::Value Zona = rt::Value(QString());
  QString CuentaPrincipal;
  QString MonedaCpte;
  rt::Money CotizacionCpte;
  // The currency whose rate the voucher took from its source (empty: the rate is the date's).
  QString MonedaCotizada;
  bool VentaContado = true;
  QString FechaAnterior;               // the previous voucher's date, kept
  QString CuentaAnterior;              // the previous voucher's account, kept only while saving
  bool Grabando = false;               // the action bar's "GRABAR" runs (the save sets it)
  QString CondicionIVAEmpresa;         // the company's VAT condition as the company look-up left it
  // Settings read for each new voucher (ConfigCpte.h), besides those above.
  bool PideOrdenDeCompraFC = false;
  bool UsaTipoArtEnDescripcionDeArt = false;
  bool UsaPresentacionEnDescripcionDeArt = true;
  bool UsaFacturaProformaSinRegistracion = false;
  bool ConsultaArticulosNoSelectiva = false;
  bool LimiteSinCheques = false;
  bool usaCertificadoAvance = false;
  bool DescuentoPorArticulos = false;
  bool DescuentoRecAuto = false;
  bool NPReposicionFiltro = false;
  bool PideNroReparto = false;

  // ==== Window events, key preview, column widths and closing ====
  // The detail frame's height in twips the last resize gave it (0: the layout's until then).
  int AltoFrmDetalle = 0;
  // The key preview while the window is the active one; the closing asked for runs; a resize
  // lays the window out.
  QObject* FiltroTeclas = nullptr;
  // Stored article widths restored before the grid had a width: capped at its first measure.
  bool AnchosArticuloPorTopar = false;
  // The article widths the layout and the stored ones asked for, before any cap: each new width
  // of the grid caps these again, so a first narrow measure (the window not yet at its size)
  // does not keep the columns cut.
  std::vector<int> AnchosArticuloPedidos;
  bool EnQueryUnload = false;
  bool AjustandoTamano = false;
};

}  // namespace voucher
