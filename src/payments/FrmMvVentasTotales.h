#pragma once
// The totals and payment window of a voucher ("Totales"): the totals tab, where the voucher's
// discounts, nets, VAT and total are shown for a last correction, and the payments tab, where
// the payment lines are entered. The totals object of the voucher owns it, sets its members,
// shows it (or runs it unseen) and reads the accepted figures back.
//
// Loading: the window object holds only its members and its payment store until something
// touches a control (Show, Hide, any control method of totals::VentanaTotales, any routine
// below); that first touch builds the controls and runs Form_Load, once per object. Setting
// members never loads it.

#include "payments/EdicionPagos.h"
#include "payments/EstadoTotales.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/EtiquetaColor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WidgetRegistry.h"
#include "totals/VentanaTotales.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class FlexGridView;
}

namespace payments {

class ComprobanteTotales;
class FrmCargaPercepciones;

// The receipt choice is remembered under this key, whatever the executable is called.
inline constexpr const char* kClaveImprimeRecibo = "ImprimeRecibo_V_MV_VENTAS";

class FrmMvVentasTotales : public QDialog, public totals::VentanaTotales {
  Q_OBJECT

 public:
  // `comprobante` is the voucher form the window belongs to; it must outlive the window.
  explicit FrmMvVentasTotales(ComprobanteTotales& comprobante, QWidget* parent = nullptr);
  ~FrmMvVentasTotales() override;

  // ---- totals::VentanaTotales ----
  void setApTC(const QString& tc) override { apTC = tc; }
  void setApCpte(const QString& cpte) override { apCpte = cpte; }
  QString pCondicionIVA() const override { return pCondicionIVA_; }
  void setPCondicionIVA(const QString& condicion) override { pCondicionIVA_ = condicion; }
  void Show() override;
  void Hide() override;
  void Unload() override;
  void CalcularTotales(bool CalcularIVA, bool ReCalcularNeto) override;
  void InicializaGrids() override;
  void MediosPagoDefault() override;
  void ObtieneTotales(bool& lerror) override;
  void setTabVisible(int tab, bool visible) override;
  void setCampoHabilitado(const QString& dataField, bool habilitado) override;
  void setTextoCampo(const QString& dataField, const QString& texto) override;
  QString texto(totals::CajaTotales caja) const override;
  void setTexto(totals::CajaTotales caja, const QString& texto) override;
  QString ChkNoPasarACosto() const override;
  ui::FlexGrid& MSFlexGrid2() override;

  QString apTC, apCpte;

  // Whether the load step has run on this object.
  bool Cargado() const { return cargado_; }

  // ---- Load, activation, keys, tabs ----
  void Form_Load();
  void Form_Activate();
  // The window's key preview; true when the key was consumed.
  bool Form_KeyDown(int& KeyCode, int Shift);
  void SSTab1_Click();

  // ---- Computation ----
  static rt::Money ImportePorcentajeDto(rt::Money Importe, double PorcDto);
  static rt::Money ImporteMenosPorcDto(rt::Money Importe, double PorcDto);
  void PintarImportes();

  // ---- Acceptance ----
  void CmdAceptar_Click();
  bool ValidaAlicuotasIVA();
  void Aceptar();
  void CargarValores();
  bool DatosValidos();
  void TextPropiedades(QLineEdit& Texto, long Columna);
  void cmdCancelar_Click();
  void Command1_Click();
  void Command2_Click();

  // ---- Payment lines and quick entry ----
  bool CargoMediosDePago();
  void Tot_Retenciones();
  // Change or missing amount in lblVuelto, after the payment totals are recomputed.
  virtual void MuestraVuelto();
  // Whether another line than the current one holds the cheque; `Enfila` gets its row. Bank,
  // series and number are compared each on its own, trimmed and without regard to case.
  bool PagoCpteMPDuplicado(const QString& Cpte, const QString& Banco, const QString& Serie,
                           const QString& Numero, int16_t& Enfila);
  // Removes line `Enfila` (empties it when it is the only one) and recomputes the totals.
  void PagoCpteMPVaciaLinea(int Enfila);
  // Enter in the code box and in the amount box; the acceptance and the picture buttons call
  // them too.
  virtual void TxtAux1_KeyPress(int& KeyAscii);
  virtual void TxtAux2_KeyPress(int& KeyAscii);
  void TxtAux1_KeyDown(int& KeyCode, int Shift);
  void TxtAux1_GotFocus();
  void TxtAux2_GotFocus();
  void TxtAux1_LostFocus();
  void TxtAux2_LostFocus();
  void txtEdit2_LostFocus();
  // Click on picture button `Index` (or on its code or description label).
  void ImgMP_Click(int Index);
  void MSFlexGrid2_EnterCell();

  // ---- Field checks ----
  // Checks one totals field or payment cell by its DataField; a refusal sets ErrorValidacion.
  virtual void CampoValida(QLineEdit& campo);

  // ---- Least forms: the routines of the card, currency and portfolio dialogs and the
  // lookups, which later work replaces whole; and the perceptions ----
  // Instalment plan of a card line; least form until the card instalments land: the arguments
  // stay as they came.
  virtual void VerCuotas(const QString& Codigo, int16_t& Cuotas, rt::Money& ImporteTarjeta, rt::Money& Recargo,
                         rt::Money& Importe, QString& Socio, QString& Cupon, QString& Autorizacion);
  // Card data dialog; least form until the card data dialog lands: the arguments stay.
  virtual void PideDatosTarjetaCredito(QString& Codigo, QString& Descripcion, QString& Socio, QString& Cupon,
                                       QString& Cuotas, QString& Autorizacion, QString& Observaciones);
  // Currency quotation of a line (dialog FrmCotiz): true when accepted, with the arguments as
  // the dialog left them; after a cancel (or a failure that left) false, the arguments as they came.
  virtual bool PideCotizacionMoneda(QString& Moneda, QString& Cotizacion, QString& Cantidad, QString& Importe,
                                    const QString& Fecha);
  // The portfolio cheque of bank `CodBanco` and "series-number" `NroCheque` into the current
  // line, plus one empty line; another line holding the same cheque is emptied. Nothing when the
  // portfolio has no such cheque.
  virtual void AgregaCheque(QString& CodBanco, QString& NroCheque);
  // Both perceptions again from the taxed net shown, and the total (sales side; after the
  // global discount changed, or forced).
  virtual void RecalculaPercepcion(bool ForzarRecalcular);
  // F5 lookup of the box in hand (TxtActivo), chosen by its tag.
  virtual void CmdConsultar();

  // ---- Payment grid cell editor: the floating box txtEdit2 over the payment grid ----
  // Opens the editor over the current cell unless the line's kind locks it.
  void MsflexGridEdt(ui::FlexGridView& Grilla, QLineEdit& Editor, int& KeyAscii);
  // Moves the current cell after Enter, Up or Down in the editor.
  void EditKeyCode(ui::FlexGridView& Grilla, QLineEdit& Editor, int& KeyCode, int Shift);
  // Delete empties the current line, Insert adds one below it.
  void MsflexKey(ui::FlexGridView& Grilla, int& KeyCode);
  void MSFlexGrid2_KeyPress(int& KeyAscii);
  void MSFlexGrid2_DblClick();
  void MSFlexGrid2_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid2_GotFocus();
  void MSFlexGrid2_LeaveCell();
  void txtEdit2_GotFocus();
  void txtEdit2_KeyPress(int& KeyAscii);
  void txtEdit2_KeyDown(int& KeyCode, int Shift);
  // The kind of payment line `fila`, from its account and currency.
  LineaPago ClaseLineaPago(int fila);

  // ---- Totals fields: focus, keys and caption highlighting ----
  void TxtFields_GotFocus(int Index);
  void TxtFields_KeyDown(int Index, int& KeyCode, int Shift);
  void TxtFields_LostFocus(int Index);
  void TxtFields_Validate(int Index, bool& Cancel);
  // Highlights the caption of field `lIndex` and takes some shown amounts into the members.
  void Resalta(int lIndex, bool Resaltado);

  // ---- Perceptions per province (purchase side) ----
  void CmdCargaPercepciones_Click();
  // The dialog of perceptions per province; one for the whole run.
  virtual FrmCargaPercepciones& CargaPercepciones();

  // ---- Private state and controls, for the routines' files and their tests ----
  EstadoTotales estado;

  // The field bound to `dataField` (letter case ignored); loads the window.
  QLineEdit* campo(const QString& dataField);
  QString textoCampo(const QString& dataField);
  rt::Money importeCampo(const QString& dataField);
  ui::ControlArray TxtFields();
  ui::ControlArray lblTotales();

  // Controls; null until the window is loaded.
  QTabWidget* SSTab1 = nullptr;
  QPushButton *Command2 = nullptr, *Command1 = nullptr, *CmdAceptar = nullptr, *CmdConsulta = nullptr,
              *CmdCancelar = nullptr, *CmdCargaPercepciones = nullptr;
  QGroupBox *FrameTot = nullptr, *Frame1 = nullptr, *FrmTotales = nullptr, *Frame2 = nullptr;
  QCheckBox *ChkNoPasarACosto_ = nullptr, *ChkImprimeCobranza = nullptr;
  QLabel *Label1 = nullptr, *lblTotalDescontado = nullptr, *lblLineaDtos = nullptr;
  // Coloured by the window itself, under any skin (ui::EtiquetaColor).
  ui::EtiquetaColor *Label2 = nullptr, *LBLTOTAL = nullptr, *lblVuelto = nullptr, *LblDescAux = nullptr;
  QLineEdit *TxtAux1 = nullptr, *TxtAux2 = nullptr, *txtEdit2 = nullptr;
  QLineEdit *TxtTot_Debitos = nullptr, *TxtTot_Cobrado = nullptr, *TxtTot_Creditos = nullptr,
            *TxtTot_Descuentos = nullptr, *TxtAnticipo = nullptr, *TxtImporteRecargo = nullptr;
  QLineEdit *TxtTot_RetGan2 = nullptr, *TxtTot_RetIB2 = nullptr, *TxtTot_RetIVA2 = nullptr;
  ui::FlexGridView* MSFlexGrid2View = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void reject() override;

 private:
  // Builds the controls and runs the load step, the first time only.
  void carga() const;
  // The quick-entry boxes', picture buttons' and payment grid's events; true when consumed.
  bool eventoEntradaRapida(QObject* watched, QEvent* event);
  void conectaEntradaRapida();
  // The field rules of CampoValida, by DataField.
  void validaTotales(const QString& dataField, const QString& texto, QLineEdit& caja, bool netosEditados,
                     rt::StepRunner& paso);
  void validaPago(const QString& dataField, const QString& texto, QLineEdit& caja, rt::StepRunner& paso);
  void completaTarjeta(const QString& codigo, bool noPideDatos);
  void construyeControles();
  void construyePestaniaTotales(QWidget* pagina);
  void construyePestaniaPagos(QWidget* pagina);
  // The payment editor's, totals fields' and perception button's events.
  void conectaEditor();
  void conectaCampos();
  bool eventoCampos(QObject* watched, QEvent* event);
  void siguienteLineaPago(ui::FlexGridView& Grilla);
  void netoGravadoDesdeTotal();
  void recalculoTotalManual();
  bool validandoCampo_ = false;
  bool validandoEditor_ = false;
  // Runs `f` (a check or the default line, both of which repaint the amounts and so walk the
  // grid's cursor) with the editor kept over its cell and the cursor put back, unless `f` added
  // lines.
  void conservandoCursor(const std::function<void()>& f);
  // Focus moves only reach a window on screen; on a hidden one they are skipped.
  void enfoca(QWidget* control);
  QLineEdit* caja(totals::CajaTotales caja) const;
  int estadoAceptado() const;
  // Form_Load's sections, each a run of its steps.
  void cargaConfiguracion(rt::StepRunner& paso);
  void cargaImportesOriginales(rt::StepRunner& paso);
  void cargaSolapasYGrillas(rt::StepRunner& paso);
  void cargaCampos(rt::StepRunner& paso);
  void cargaMediosDePago(rt::StepRunner& paso);
  void cargaBotonesMedios(rt::StepRunner& paso);
  // CalcularTotales' stages, in their order.
  void recargosDeTarjeta();
  void ivaPorTasas(rt::Money NG, const rt::Money (&NGk)[3]);
  void descuentosMultiples();
  void descuentosPorTipoYGlobal();
  static void sumaDeBases(rt::Money& NG, const rt::Money (&NGk)[3]);
  void netoGravado(bool ReCalcularNeto, rt::Money tasaGeneral, bool recargoSinIva, rt::Money& anticipo, rt::Money& NG,
                   rt::Money (&NGk)[3]);
  void netoNoGravado(bool recargoSinIva, rt::Money& anticipo);
  void alicuotasEIva(bool CalcularIVA, rt::Money NG, const rt::Money (&NGk)[3]);
  void otrosImportes();
  void totalMostrado();
  QString partesDelTotal();
  void recuerdaTotal();
  // The debit box after the total moved: the total, or at the rate once the payments tab of a
  // voucher in another currency asked for pesos.
  void debitosDelTotal();
  void anticipoEnRotulo();
  // validaTotales' rules, in their order: each true when the field was its own.
  struct CampoEnValidacion;
  bool reglaImportes(CampoEnValidacion& c);
  bool reglaTasas(CampoEnValidacion& c);
  bool reglaDescuentos(CampoEnValidacion& c);
  bool reglaImporteDescuento(CampoEnValidacion& c);
  bool reglaTotal(CampoEnValidacion& c);
  bool reglaNetos(CampoEnValidacion& c);
  bool reglaParcial(CampoEnValidacion& c);
  bool reglaCascada(CampoEnValidacion& c);
  void reglaSubtotales(CampoEnValidacion& c);
  // validaPago's cells, one each.
  void pagoCuenta(const QString& texto, rt::StepRunner& paso);
  void pagoImporte(const QString& texto, rt::StepRunner& paso);
  void pagoClearing(const QString& texto, rt::StepRunner& paso);
  void pagoComprobante(const QString& texto, rt::StepRunner& paso);
  void pagoBanco(const QString& texto, rt::StepRunner& paso);
  void pagoVencimiento(const QString& texto, rt::StepRunner& paso);

  ComprobanteTotales& comprobante_;
  QString pCondicionIVA_;
  ui::FlexGrid pagos_{2, 18};
  bool cargado_ = false;
  bool cargando_ = false;
};

}  // namespace payments
