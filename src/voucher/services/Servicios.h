#pragma once
// Services of subsystems that live outside the form's folders (other libraries, and subsystems
// of the form not built yet), reached through this one object: each in the least form its
// contract allows until its subsystem brings the real one; virtual, so that tests record the
// calls. When a subsystem lands, its routine replaces the least form here whole, or the form's
// callers call it directly and the member goes.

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

  // ---- stock services (least forms) ----
  // The stock library's, and least forms until it brings the rest (services/ServiciosArticulo.cpp).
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
  // ---- Neighbours of the customer account rule (services/Servicios.cpp); least forms until
  //      their subsystems land ----
  // The replenishment button for an order to the distribution centre: the header's rule.
  virtual void HabilitaReposicionPedido();

  // ---- Commands the menu bar runs whose subsystems have not landed (services/ServiciosMenu.cpp:
  //      least forms that do nothing) ----
  // A side window or simple command of the menu, by the item's name (MnuEgresosCaja,
  // MnuBuscarClientes, MnuDetalleDeuda, MnuUltimosPrecios, ...).
  virtual void ComandoMenu(const QString& Item);

  // ---- Side windows of the menu and the form's side controls (services/VentanasLaterales.cpp):
  // stand-ins that show the values they are given until their subsystems bring the real windows.
  // Modal unless said otherwise.
  virtual void FrmDatosReparto();                              // modeless
  // The helper library's query window (ClsVistaConsulta::MuestraConsulta).
  virtual void MuestraConsulta(const QString& Sql, const QString& CadenaConexion, const QString& Titulo);
};

}  // namespace voucher
