#pragma once
// "Diferencias Pendientes": the twelve-line accounting entry of a pending supplier credit note
// (voucher type "NCPE") that a return of goods leaves open. GenerarNDPRoNCPE prepares it from the
// return (the supplier on line 1, the goods difference on line 2, the VAT balance on line 12);
// the operator completes it and saves with the action bar; the save (ActualizarDatos) only builds
// the statements into SQLTemp, which the caller runs inside its own batch after replacing the
// placeholders "@NNNNNN@" (the voucher number) and '@AAAAAA@' (the entry number).
// CargarParaModificar lays a stored entry out for change instead.
//
// Entry boxes are the control array txtFields of the widget registry, found by DataField: line n
// has the account box "n", the debit box "nD" and the credit box "nH"; the index order is the
// order of the field checks. Every text comparison ignores case; amounts are rt::Money read with
// TextoACurrency and shown through FmtMoneda with the amount decimals, no grouping.
//
// The action bar's switches are addressed by the dispatch ids the window always used; each id
// is one named flag of ui::ActionBar (docs/pending-differences.md has the map).

#include "platform/runtime/Money.h"
#include "platform/ui/CodeSearchPopup.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace ui {
class ActionBar;
class KeyEvents;
}  // namespace ui

namespace costcentres {

// The action-bar switches of the window, by dispatch id.
enum class InterruptorBarra : uint32_t {
  Listo = 0x6803000A,
  PermiteGrabar = 0x6803000B,
  PermiteConsulta = 0x6803000C,
  Edicion1 = 0x6803000D,
  Edicion2 = 0x6803000F,
  Inicio1 = 0x68030010,
  Inicio2 = 0x68030011,
};

// What the window's code search lists: accounts that take entries and the purchase motives of
// "NCPE", read through the form's data layer (the box never sees a connection text).
class FuenteBusquedaNCPE : public ui::FuenteBusquedaCodigo {
 public:
  bool puedeBuscar(const QString& tabla) const override;
  std::vector<Fila> busca(const QString& tabla, const QString& texto, const QString& listaPrecios) override;
};

class FrmAsientoNDPRoNCPE : public QDialog {
  Q_OBJECT

 public:
  explicit FrmAsientoNDPRoNCPE(QWidget* parent = nullptr);
  ~FrmAsientoNDPRoNCPE() override;

  // The five states of a pending difference, position = state number.
  static const QStringList& EstadosNuevos();

  // ---- Public members, read and written by the callers ----
  QString TC, Suc, Nro, Letra;
  QString Asiento, Mes, Periodo;
  QString SQLTemp;          // the entry's statements, CR before each; empty: nothing to save
  rt::Money Tope;           // highest debit and credit total; 0 no limit
  QString Tc_O, Cpte_O;     // origin voucher: type, and branch + number + letter (13)
  QString AstNumero;        // entry number of a stored entry being changed
  QString TasaIVA;          // VAT rate as text ("21")
  QString CondIVA;          // VAT condition for line 12's account; "   1" when empty
  QString FechaFac;         // date proposed for the entry
  QString UnegFac;          // business unit of the entry

  // ---- Controls ----
  ui::ActionBar* UtilKit1 = nullptr;
  ui::CodeSearchPopup* BusquedaCodigo1 = nullptr;
  QComboBox* CmbTC = nullptr;
  QLabel* LblTotalDebe = nullptr;
  QLabel* LblTotalHaber = nullptr;
  QLabel* lblDif = nullptr;
  QCheckBox* chkImprimir = nullptr;
  QFrame* frmMotivo = nullptr;
  QLabel* lblMot = nullptr;
  QComboBox* dpdEstadoNuevo = nullptr;

  // The entry box of an index, of a DataField, and the description label of a line (1-12).
  QLineEdit* txtFields(int Index) const;
  QLineEdit* Campo(const QString& DataField) const;
  QLabel* lblFields(int Linea) const;

  // ---- Opening and fields (FrmAsientoNDPRoNCPE.cpp) ----
  void Form_Load();
  void inicializa();
  void DetalleOn(bool Valor);
  bool DatosValidos();
  // Totals of the lines whose account is not blank, the save switch and "Dif:".
  void RecalculaTotales();
  // Leaving a box: line 12 takes what the debit total exceeds the credit total by.
  void Balancea(QLineEdit& Caja);
  // The box's key-down handling (Enter, Up, Down check it and move on when it passes).
  void txtFields_KeyDown(QLineEdit& Caja, int& KeyCode, int Shift);
  void txtFields_KeyPress(QLineEdit& Caja, int& KeyAscii);
  void txtFields_KeyUp(QLineEdit& Caja, int& KeyCode, int Shift);
  void txtFields_GotFocus(QLineEdit& Caja);
  // The window's key preview: true when the key was taken (it raised an action).
  bool Form_KeyDown(int KeyCode, int Shift);
  // A switch of the action bar, by its dispatch id.
  void Interruptor(InterruptorBarra Id, bool Valor);
  bool Interruptor(InterruptorBarra Id) const;

  // ---- Field check (FrmAsientoNDPRoNCPEValida.cpp) ----
  void CampoValida(QLineEdit& Caja);

  // ---- Preparation and actions (FrmAsientoNDPRoNCPEAcciones.cpp) ----
  void GenerarNDPRoNCPE(bool NDPR, rt::Money ImporteFCC, rt::Money ImporteOC, const QString& Proveedor,
                        const QString& concepto);
  void UtilKit1_click(const QString& Accion);
  void CmdConsultar();

  // ---- A stored entry (FrmAsientoNDPRoNCPEModificar.cpp) ----
  void CargarParaModificar(const QString& TComp, const QString& IdCpte);
  void BusquedaCodigo1_LostFocus();
  void BusquedaCodigo1_Elegido();

  // ---- The save (FrmAsientoNDPRoNCPEGrabar.cpp) ----
  void ActualizarDatos();

  // ---- State (the save's older names in brackets) ----
  bool HayError = false;          // [mHayError]
  bool Grabando = false;
  QString LadoCabecera;           // [mLadoProveedor] "D", or "H" with NDPR
  QString CuentaCabecera;         // [mCuentaProveedor]
  bool Modificando = false;       // [mModificacion]
  QLineEdit* TextoActual = nullptr;
  int IndiceActual = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void construyeControles();
  void HabilitaLineaCabecera();
  // A failed check: the message (OK, critical, "Aviso al operador...") and HayError.
  void avisa(const QString& Texto);
  // The account steps of CampoValida; false when one failed.
  bool validaCuenta(QLineEdit& Caja, const QString& valor, int linea);
  void validaLetra();
  // The row of one line for the save; `Secuencia` counts the rows written.
  void filaAsiento(QStringList& Sentencias, int Linea, const QString& Cuenta, const QString& Lado, rt::Money Importe,
                   int& Secuencia, const QString& Fecha, const QString& TipoReg, const QString& Proveedor,
                   rt::Money CabImporte, const QString& NumeroAsiento);
  void filaAplicacion(QStringList& Sentencias, rt::Money Importe);
  rt::Money importe(const QString& DataField) const;
  rt::Money totalDebe() const;
  rt::Money totalHaber() const;
  int estadoSeleccionado() const;

  std::unique_ptr<FuenteBusquedaNCPE> fuente_;
  bool cargado_ = false;  // Form_Load has run
  ui::KeyEvents* teclas_ = nullptr;
};

}  // namespace costcentres
