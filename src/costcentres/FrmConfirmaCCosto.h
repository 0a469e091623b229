#pragma once
// "Confirmación de Centros de Costo": the split of one entry line's amount over cost centres,
// proposed (the account's distribution table, else its cost centres for the session's business
// unit when they vary by unit, else its own), shown when the account asks for confirmation or
// the proposal does not add up, edited in the grid FgCCosto (floating editor txtEdit2) or the
// quick-entry boxes, accepted with F2 or cancelled with Esc or the close box, and written as
// the line's MV_ASIENTOSCCOSTO rows. One window serves one line (ClsCCosto makes a fresh one per
// line through FabricaConfirmaCCosto).
//
// Percentages and amounts are FmtMoneda texts (configured decimals, no grouping). Field checks
// report in critical boxes titled "Aviso al operador..."; failures of the routines follow the
// common error protocol under their names (a total of zero is such a failure, never a text).
// The accept test looks at amounts only: their sum must be within 0.5 of the line's.

#include "costcentres/DialogoCCosto.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Money.h"
#include "platform/ui/FlexGrid.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class FlexGridEditor;
class FlexGridView;
}  // namespace ui

namespace costcentres {

class FrmConfirmaCCosto;

// A control of the window: asking for it makes the window's controls (a split written unseen,
// the line's rows taken from the store alone, makes none). made(): the control, or null while
// they are not made.
template <class T>
class Control {
 public:
  explicit Control(FrmConfirmaCCosto& w) : w_(w) {}
  Control& operator=(T* p) {
    p_ = p;
    return *this;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  T* made() const { return p_; }

 private:
  T* get() const;
  FrmConfirmaCCosto& w_;
  T* p_ = nullptr;
};

class FrmConfirmaCCosto : public QDialog, public DialogoCCosto {
  Q_OBJECT

 public:
  explicit FrmConfirmaCCosto(QWidget* parent = nullptr);
  ~FrmConfirmaCCosto() override;

  // Grid columns.
  enum Columna { ColLinea = 0, ColCCosto = 1, ColDescripcion = 2, ColPorcentaje = 3, ColImporte = 4 };

  // ---- Controls: made together the first time one of them is asked for (controles()) ----
  Control<QLabel> LblTitulo{*this};
  Control<QLabel> lblCuenta{*this};
  Control<QLabel> lblImporte{*this};
  Control<QComboBox> cboTablasDist{*this};
  Control<QLineEdit> txtCCosto{*this};
  Control<QLineEdit> txtPorcentaje{*this};
  Control<QLineEdit> txtImporte{*this};
  QListWidget* list = nullptr;  // made when a search first needs it (lista())
  ui::FlexGrid FgCCosto;
  ui::FlexGridView* VistaFgCCosto = nullptr;  // made at the first show (vista())
  Control<ui::FlexGridEditor> txtEdit2{*this};
  Control<QLabel> lblRestoPorc{*this};
  Control<QLabel> lblRestoImporte{*this};
  Control<QLabel> lblSaldoPorc{*this};
  Control<QLabel> lblSaldoImporte{*this};
  Control<QLabel> LblMensaje{*this};
  Control<QPushButton> CmdAceptar{*this};
  Control<QPushButton> cmdConsultar{*this};
  Control<QPushButton> CmdCancelar{*this};
  // The controls, made once; what the distribution kept meanwhile (title, account, amount, the
  // distribution tables) shown in them.
  void controles();

  // ---- Read and written by the distribution ----
  bool gCancelar = false;
  bool gHayCCostos = false;
  QString CuentaCC;
  bool mError = false;  // outcome of the last field check

  // ---- The distribution's interface ----
  bool CargarCcostos(QString& Cuenta, rt::Money Importe, QString& Dist, QString& CCostoActual) override;
  bool HayCCostos() const override { return gHayCCostos; }
  void Titulo(const QString& Texto) override;
  bool Pideconfirmacion() override;
  void MuestraModal() override;
  bool Cancelado() const override { return gCancelar; }
  void setCancelado(bool Cancelar) override { gCancelar = Cancelar; }
  QString SCriptCCosto(const QString& Periodo, QString& NumeroAsiento, const QString& DH, const QString& TipoReg,
                       const QString& Moneda, const QString& fecha, const QString& Secuencia) override;

  // ---- Window, lists and checks (FrmConfirmaCCosto.cpp, FrmConfirmaCCostoValida.cpp) ----
  void inicializa();
  void CargaTablasDist();
  void cboTablasDist_Click();
  void BuscaCCostos();  // the search list from txtCCosto's text
  void CampoValida(QLineEdit& Caja);
  bool ValidaGrillaCCosto();
  bool Validato(rt::Money& Porcentajes, rt::Money& Importes);
  void CmdAceptar_Click();
  void CmdConsultar_Click();
  void cmdCancelar_Click();
  void AbrirRecordset(const QString& lTablaActiva);

  // ---- The grid's editor and keys (FrmConfirmaCCostoGrilla.cpp) ----
  void TextPropiedades(QLineEdit& Caja, int Col);
  void MsflexGridEdt(int KeyAscii);
  void EditKeyCode(int KeyCode, int Shift);
  void MsflexKey(int KeyCode);

  // ---- Loading, quick entry, totals and rows (FrmConfirmaCCostoCarga.cpp) ----
  void MSFLEX_InicializaCC();
  void TomarDatosgrid();
  void AsignarDatos();
  void ObtenerRestoImporte();
  void CargarCcostosEdit(db::Recordset& Lrcs);
  void txtPorcentaje_Enter();
  void txtImporte_Enter();
  // The total to distribute: lblImporte's caption as money.
  rt::Money Total() const;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void construyeControles();
  ui::FlexGridView& vista();
  QListWidget& lista();
  void conectaGrilla();
  void Form_Unload();
  // The editor's text into the cell it stands over, unchecked; the editor hidden.
  void PonEditorEnCelda();
  void activaEditor();
  void agregaFila(const QString& Codigo, const QString& Porcentaje, const QString& Importe);
  void rellenaDesde(db::Recordset& rs);
  void recargaScript(const QString& CCostoActual);
  // A split of the whole line (its percentages add to 100): the last grid line takes what the
  // rounded amounts of the others leave, so that the rows add up to the line to the cent.
  void cierraReparto();
  void etiquetas(const QString& Cuenta, rt::Money Importe);
  void pintaLinea(int Fila, const QColor& Color);
  void avisa(const QString& Texto);

  // What the controls show, kept while they are not made.
  QString textoDe(const Control<QLabel>& l, const QString& guardado) const;
  void ponTexto(Control<QLabel>& l, QString& guardado, const QString& texto);
  QStringList tablasDist() const;
  QString tablaDistActual() const;
  void eligeTablaDist(int i);
  bool mHechos = false;
  QString mTitulo, mCuenta, mImporte;
  QStringList mTablasDist;
  int mTablaDist = -1;

  QLineEdit* mTextoActivo = nullptr;
  db::Recordset mRs;
  bool mEnLista = false;
  int16_t mFilaEdicion = 0;
  int mFilaEditor = -1, mColEditor = -1;  // the cell the open editor stands over
};

template <class T>
T* Control<T>::get() const {
  w_.controles();
  return p_;
}

}  // namespace costcentres
