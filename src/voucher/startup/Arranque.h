#pragma once
// The start-up of the voucher form: Form_Load, one named step list run by the one step runner
// under "Form_Load" (errors 481 and 53 pass silently, any other goes to the common error routine:
// Retry repeats the step, Ignore goes on, anything else leaves with the state reached), and its
// second half, one routine per step, each later subsystem filling its own; the voucher named at
// start, the work modes, the terminal's point of sale and business unit, the company data shown.
// State in EstadoArranque.

#include "voucher/Subsistema.h"

#include <QString>
#include <QStringList>

class QImage;
class QLabel;

namespace voucher {

// How the load ended: the window shows, or the program ends with the code.
struct ResultadoCarga {
  bool termina = false;
  int codigo = 0;
  bool iniciado() const { return !termina; }
  int codigoSalida() const { return codigo; }
};

// The exit code of a run ended at the schema check.
inline constexpr int kSalidaBaseDesactualizada = 6;

class Arranque : public Subsistema {
 public:
  using Subsistema::Subsistema;

  ResultadoCarga Form_Load();
  // The program's own start: the electronic numbering check, which asks the tax authority's
  // service (a login and a query per code and letter, a second or more), is left for
  // `TrasMostrar`, so the form's window is up first and the check's progress window shows over
  // it. Set before Form_Load; without it the check runs within the load.
  void DifiereNumeracionFE(bool difiere) { difiereNumeracionFE_ = difiere; }
  // What the load left for once its window is on the screen; run once.
  void TrasMostrar();
  // The names of the start-up steps run, in order (a repeated step once per run).
  const QStringList& PasosEjecutados() const;

  // Start-up steps that are more than a line (Form_Load lists them all); virtual so that tests
  // make one fail.
  virtual void FechaOperativaLimite();
  virtual void VerificaEsquema();
  virtual void PreparaFechaOperativa();
  // The operating-date window of the start-up, shown modally and unloaded; the accepted date
  // becomes the operating date, a close before any acceptance ends the program.
  void MuestraFechaOperativa();
  virtual void CaptionsEmpresa();
  virtual void MonedasVentas();
  void aplicaModoTrabajoControles();

  // The second half of the start-up, one routine per step.
  void CpteLineaComandoOrigen();
  void EstadosGuardados();
  void ModoNP();
  void ModosComodato();
  void NCBonos();
  // The supplier-debit batch; false when CancelNDAuto stopped it (the load ends there).
  bool LoteDebitosProveedores();
  void FacturacionConsolidada();
  void ComprobanteAplicado();
  virtual void ProcesaParametroAdicional();
  void AvisoModificacionFacturas();
  void BarraEstado();
  void ServidorTPVYPlantilla();
  void ListasDeUnTipo();
  void ViajeLineaComando();
  void EnlaceServidorTPV();
  void LetraCentroDistribucion();
  void ConfirmaPrecioYUnegocio();
  void VerificaNumeracionFE();
  void CodPidePrecio();
  void DescuentoFinanciero();
  void BarraLista();

  // The order named at start was prepared: its quantities to invoice, then the lots and series
  // of its finished preparations, into the article lines.
  void CargaDatosNPPreparada(const QString& TC, const QString& SucNroLetra);

  // Work modes and where the form sells, least form where its routine has not landed.
  // The link to the point-of-sale server: the terminal's point of sale, then gDBRemoto opened.
  virtual void VerificaTPVenta();
  virtual void CargarDescUnegocio(const QString& Sucursal);
  virtual bool fnEsModoTrabajoTPV();
  // The company's names and address on the form.
  virtual void DatosEmpresaPantalla();
  // The company picture instead of the article's: hides the article picture box.
  virtual void MostrarEmpresa();

  // ---- The work modes marked in the work-mode text (startup/Modos.cpp) ----
  void ModoModificacionPedidos(const QString& modo);
  void ModoRemitoDesdePedido(const QString& modo);
  void ModoFacturaElectronica(const QString& modo);
  // The automatic vouchers (startup/AutoCptes.cpp): the header and the account's standing
  // charges filled, then saved at once when the mode asks.
  virtual void ModoAutoCptes(const QString& modo);
  void ModoModificacionRecepcion(const QString& modo);
  void UnicoTipo(const QString& caption, const QString& codigo);
  // The origin boxes emptied and the LETRA box validated: a refusal leaves mDatosConError set.
  void ValidaClaveCabecera();

  // ---- The company picture (startup/Empresa.cpp) ----
  // The whole picture painted into the box, reduced to fit when larger, centred.
  virtual void Escalar_Imagen(const QImage& Img1, QLabel* Destino);
 private:
  // Form_Load's runner of named steps and its three parts.
  struct PasoCarga;
  void cargaInicio(PasoCarga& corre, ResultadoCarga& resultado);
  void cargaTipos(PasoCarga& corre);
  void cargaSegundaMitad(PasoCarga& corre);

  bool difiereNumeracionFE_ = false;
  bool numeracionPendiente_ = false;
};

}  // namespace voucher
