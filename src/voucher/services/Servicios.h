#pragma once
// Services of other libraries the form reaches through this one object: each member forwards to
// its library's routine and is virtual, so that tests record the calls instead of opening
// dialogs, starting programs or writing credit vouchers. A routine of a subsystem not built yet
// would get its least form here until the subsystem lands.

#include "voucher/Subsistema.h"

#include "platform/runtime/Money.h"

#include <QString>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}
namespace totals {
class clsTotales;
}

namespace voucher {

class Servicios : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // ---- The stock library's (services/ServiciosArticulo.cpp) ----
  // The dispatch of an incoming lot (the stock library's "Información del Despacho"): the three
  // texts proposed and read back; a cancelled dialog empties them, and a "PERECEDERO" customs
  // value asks the lot's expiry date instead.
  virtual void FrmDespacho(QString& Despacho, QString& Origen, QString& Aduana);

  // ---- Neighbours of the follow-up of a save (services/ServiciosSeguimiento.cpp) ----
  // Totals and payment: the credit request of a saved voucher (payments::ModSolicitudCredito:
  // the count in ADICIONALDMD and one SC voucher per instalment, all or nothing).
  virtual void SolicitudCredito(int16_t Cuotas, const QString& IdComprobante, const QString& TC);
  // Starts a program detached (no shell, no wait) with its arguments and environment; false when
  // it could not start. The restart after a number of saves goes through here.
  virtual bool IniciaPrograma(const QString& Programa, const QStringList& Argumentos,
                              const QProcessEnvironment& Entorno);
  // ---- Neighbours of the customer account rule (services/Servicios.cpp) ----
  // The replenishment button for an order to the distribution centre: the header's rule.
  virtual void HabilitaReposicionPedido();

  // ---- Commands of the menu bar (services/ServiciosMenu.cpp: the header's side commands) ----
  // A side window or simple command of the menu, by the item's name (MnuEgresosCaja,
  // MnuBuscarClientes, MnuDetalleDeuda, MnuUltimosPrecios, ...).
  virtual void ComandoMenu(const QString& Item);

  // ---- Side windows of the menu and the form's side controls (services/VentanasLaterales.cpp) ----
  virtual void FrmDatosReparto();                              // modeless
  // The helper library's query window (ClsVistaConsulta::MuestraConsulta).
  virtual void MuestraConsulta(const QString& Sql, const QString& CadenaConexion, const QString& Titulo);
};

}  // namespace voucher
