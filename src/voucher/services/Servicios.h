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

class QWidget;

namespace customers {
class FrmCliEventual;
}

namespace voucher {

class FrmSexoTalleColor;

class Servicios : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // Cash register: the operating-date dialog of a point-of-sale workstation, setting
  // FechaOperativa when accepted.
  virtual void FrmFhOperativa();
  // Replication to points of sale.
  virtual bool VerificaCpteReposicion();
  // Article panels: inicializa of the article data panel frmDatosImagen, and the article last
  // handed to it.
  virtual void InicializaDatosImagen();
  virtual void cargarArticulo(const QString& IdArticulo, bool lValidacionfinal);

  // Pending voucher loading (the stored voucher itself loads through loading/Carga.h).
  virtual void AsignaDatosEncabezadoCpte(db::Recordset& LrcsCpte);
  virtual void CargarNCBonos();
  // Pending application: the article lines re-priced from the purchases of the delivery run in
  // txtReparto. Least form until pending application lands: nothing changes.
  virtual void CargarRepartoArticulos();
  virtual void TbrCargaCpte_ButtonClick(int Boton);  // Boton from 1

  // Actions of the action bar served elsewhere (least forms until their subsystems land):
  // bulk insertion of articles from a text file ("PLANILLA").
  virtual void importar();

  // ---- Neighbours of the voucher key's rules (services/ServiciosClave.cpp) ----
  // Pending application: clears Invalido; an empty value passes; otherwise the open trip "VJ"
  // of MV_VIAJES with that key, whose run goes into IdReparto (0 for a 13-character key), or
  // Invalido and the message. True when valid.
  virtual bool ValidaReparto(const QString& Valor, QString& Mensaje, bool& Invalido, int16_t& IdReparto);
  // Renumbering: the stored voucher with everything that hangs on it moved to the new key.
  // Least form until the renumbering form lands: nothing is moved.
  virtual void GeneraFacturaEnBaseAOtra(const QString& TC, const QString& Sucursal, const QString& Numero,
                                        const QString& Letra, const QString& NuevaSucursal, const QString& NuevoNumero,
                                        const QString& NuevaLetra, bool SoloSentencias, QString& Sentencias);

  // ---- Pending voucher application (services/AplicacionOrigen.cpp) ----
  // For the other-concept lines marked "PRS", "OTS" or "RMS": the application of the voucher to
  // each origin id its column 0 names (the origin's IMPORTE) and that origin's finishing. Least
  // form until the pending application lands.
  virtual void ActualizaAplicacionOrigen(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra);

  // ---- stock services (least forms) ----
  // The stock library's, and least forms until it brings the rest (services/ServiciosArticulo.cpp).
  // The dispatch of an incoming lot (the stock library's "Información del Despacho"): the three
  // texts proposed and read back; a cancelled dialog empties them, and a "PERECEDERO" customs
  // value asks the lot's expiry date instead.
  virtual void FrmDespacho(QString& Despacho, QString& Origen, QString& Aduana);

  // ---- Neighbours of the article code and quantity rules (services/ServiciosArticulo.cpp) ----
  // Quick article registration (FrmArtAlta) of a code not found, with the header's price list:
  // `Aceptar` and the new article's code. Least form until the article master lands: nothing
  // is registered.
  virtual void FrmArtAlta(const QString& Codigo, const QString& IdLista, bool& Aceptar, QString& CodArtNuevo);
  // Invoicing a delivery note: true when the note ("RM", key AP_SucNroLetra) has a line of the
  // article; otherwise mErrorValidacion and the message.
  virtual bool ValidaArticulosRemito(const QString& IdArticulo, const QString& AP_SucNroLetra, QString& Mensaje);
  // The lines of the business unit's orders of today, not prepared, annulled or finished, that
  // hold the article: line id, IDCOMPROBANTE and Cantidad.
  virtual QString SentenciaSQL1(const QString& IdArticulo);
  // ---- Neighbours of the save's later steps (services/ServiciosGrabacion.cpp) ----
  // Pending application: the consignment commission lines rewritten. Least form: nothing.
  virtual void RecalculaComision();

  // ---- Neighbours of the follow-up of a save (services/ServiciosSeguimiento.cpp) ----
  // Totals and payment: the credit request of a saved voucher (payments::ModSolicitudCredito:
  // the count in ADICIONALDMD and one SC voucher per instalment, all or nothing).
  virtual void SolicitudCredito(int16_t Cuotas, const QString& IdComprobante, const QString& TC);
  // Document sending: the header's voucher sent by e-mail when its settings ask. Least form
  // until sending lands: nothing is sent.
  virtual void VerificaMail();
  // Starts a program detached (no shell, no wait) with its arguments and environment; false when
  // it could not start. The restart after a number of saves goes through here.
  virtual bool IniciaPrograma(const QString& Programa, const QStringList& Argumentos,
                              const QProcessEnvironment& Entorno);
  // ---- Neighbours of the customer account rule (services/Servicios.cpp); least forms until
  //      their subsystems land ----
  // Automatic invoicing of the customer's tasks and work orders: nothing loaded.
  virtual void VerAutoFacturaAdicionales();
  // The consignment settlement of a period for "Factura por Cuenta y Orden": nothing offered.
  virtual void FacturacionXCuentayOrden();
  // An order-form template loaded into the grids: nothing loaded.
  virtual void TomaPedidos(const QString& Condicion);
  // The replenishment button for an order to the distribution centre: the header's rule.
  virtual void HabilitaReposicionPedido();

  // ---- Neighbours of the save transaction (services/ServiciosTransaccion.cpp); least forms
  //      until their subsystems land ----
  // Pending application: mutual-society items and bonuses the save marks. Least forms: no
  // statements (the mutual-society flag untouched), no entry.
  virtual QString ActualizaMutualesFacturadas(const QString& SucNroLetra);
  virtual void GeneraAsientoMutuales(QStringList& ListaDeSentencias);
  virtual QString ActualizaBonosNC(const QString& SucNroLetra);
  virtual QString ActualizaTareasFacturadas(const QString& SucNroLetra);
  virtual QString ActualizaAplicacionOtrosConceptos(const QString& SucNroLetra);
  // ---- Replication to the central server (services/ServiciosReplicacion.cpp) ----
  // A saved order's header and article lines copied to the central server; true when written.
  // A database error there shows "Error en base de datos " and its description (title
  // "Atencion"), sets Error and gives false. Least form until the replication lands: nothing is
  // sent, false with Error clear.
  virtual bool EnviaPedidoServidorCentral(const QString& TC, const QString& IdComprobante, bool& Error);

  // ---- Occasional customers ----
  // A new instance of the occasional-customer dialog for each run (tests give their own).
  virtual std::unique_ptr<customers::FrmCliEventual> NuevoFrmCliEventual();

  // ---- Dialogs of a line (services/DialogosLinea.cpp) ----
  // A new instance for each prompt: the size and colour distribution of a model. (The package
  // count is the stock library's FrmPideEquivalencia.)
  virtual std::unique_ptr<FrmSexoTalleColor> NuevoFrmSexoTalleColor();
  // ---- Commands the menu bar runs whose subsystems have not landed (services/ServiciosMenu.cpp:
  //      least forms that do nothing) ----
  // A side window or simple command of the menu, by the item's name (MnuEgresosCaja,
  // MnuBuscarClientes, MnuDetalleDeuda, MnuUltimosPrecios, ...).
  virtual void ComandoMenu(const QString& Item);
  // A button of the order toolbar, by its key ("Reposicion": lines by filters).
  virtual void TBPedidos_ButtonClick(const QString& Clave);
  // The article search on its load draft, with the header's warehouse, list, class and condition.
  virtual void MnuInsertarBorrador_Click();
  // Article lines from a QR code (also the picture PicQR).
  virtual void MnuQR_Click();
  // The header's code search, when showing, puts its code into the box that last had the focus
  // and hides.
  virtual void OcultaBusquedaCodigo();
  // The business-unit dialog: lists the points of sale of TCpte (electronic ones with eFAC),
  // CboPDV preset and read back; "&Siguiente >>>" stores the session's cash box and unit.
  // True when closed by "&Siguiente >>>" (voucher::FrmUnegocio).
  virtual bool FrmUnegocio(const QString& TCpte, bool eFAC, QString& CboPDV);

  // ---- Side windows of the menu and the form's side controls (services/VentanasLaterales.cpp):
  // stand-ins that show the values they are given until their subsystems bring the real windows.
  // Modal unless said otherwise.
  // The balance detail (customers::FrmDetalleSaldoAnterior): true when accepted.
  virtual bool FrmDetalleSaldoAnterior(const QString& pCuenta);
  virtual void frmCierreZVentas(const QString& FhOperativa, const QString& IdCaja);
  // Aceptar of the dialog.
  virtual bool FrmSalidaCaja(const QString& TC_DEFAULT, const QString& CUENTA_DEFAULT, const QString& Importe);
  // articles::FrmMuestraUltimosPrecios: pAceptar of the dialog; pImporte the price chosen.
  virtual bool FrmMuestraUltimosPrecios(const QString& pCuenta, const QString& pIdArticulo, const QString& pTC,
                                        rt::Money& pImporte);
  // articles::FrmArtRelacionadosVenta, modeless and one per session.
  virtual void FrmArtRelacionadosVenta(const QString& jArt);
  virtual void FrmDatosReparto();                              // modeless
  virtual void frmModoTrabajo();
  // The article data window beside the form (its place and size set by the caller).
  virtual QWidget* frmDatosImagen();
  // The helper library's query window (ClsVistaConsulta::MuestraConsulta).
  virtual void MuestraConsulta(const QString& Sql, const QString& CadenaConexion, const QString& Titulo);
};

}  // namespace voucher
