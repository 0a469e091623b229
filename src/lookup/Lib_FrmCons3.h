#pragma once
// Lib_FrmCons3 ("Consulta..."): the list pick dialog of the lookup service. The service sets the
// public members, loads the dialog (Carga) and shows it modally through the dialog service; the
// rows of `Sql` appear one column per field with a search box over every column. The operator
// types ahead, narrows the statement with F5, sorts, checks rows, types quantities, reports a
// stock shortage with F12 and accepts or cancels; the pick is left in ValorDevuelto, Valores and
// Cantidades and the dialog hides itself. With `Sql` empty the load only places the window and
// the pick lists fill the list themselves.
//
// Geometry is kept in twips (platform/runtime/Units.h). Collections that may hold "nothing" are
// optionals: nothing (std::nullopt) is not the same as empty. Failures follow the system's
// routines: the load under "FORM_LOAD", the list keys under "ListView1_KeyDown", the accept under
// "CmdAceptar_Click" (a failed accept leaves the dialog open); search, sorting, cancel and the
// other commands skip a failing step.

#include "platform/runtime/Value.h"

#include <QDialog>
#include <QHash>
#include <QRectF>
#include <QStringList>
#include <QVector>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace db {
class Recordset;
}

namespace lookup {

// Starts another program of the family with an additional parameter, without waiting for it
// (MenuExes of the start-up services). The program installs its implementation; without one,
// the button says the option is not available.
class LanzadorProgramas {
 public:
  virtual ~LanzadorProgramas() = default;
  virtual void MenuExes(const QString& programa, QString& parametro) = 0;
};
// Not owned; nullptr goes back to none. Returns the one installed before.
LanzadorProgramas* setLanzadorProgramas(LanzadorProgramas* lanzador);

class Lib_FrmCons3 : public QDialog {
  Q_OBJECT

 public:
  explicit Lib_FrmCons3(QWidget* parent = nullptr);
  ~Lib_FrmCons3() override;

  // ---- Public members (the contract with the lookup service) ----
  rt::Value StkNivel1, StkNivel2, StkNivel3, StkNivel4;  // text colours of the four stock levels
  QString MuestraStock;                                   // "SI" (any case): stock colours on
  QString Sql;
  QString CampoDevuelto;                  // header of the returned column
  std::optional<QStringList> CmpsDevueltos;  // headers of further columns single choice returns
  bool CheckBoxes = false;
  rt::Value ValorDevuelto;
  QString FiltroInicial;
  bool OrdenarPorLwv = false;
  std::optional<QStringList> Valores;
  std::optional<QStringList> Cantidades;
  bool UsaCantidades = false;
  QString ValoresDefault;
  bool CfgUsaConsultaLIKE = false;
  QString gConnString;  // set by the service, not read here
  QString CampoBusqueda;

  // ---- Controls ----
  QPushButton* CmdNuevo;
  QLabel* Label1;
  QPushButton* CmdTodos;
  QWidget* picFields;
  QTreeWidget* ListView1;
  QLabel* lblFieldName0;
  QScrollBar* HScroll1;
  QFrame* Frame1;
  QPushButton* CmdAceptar;
  QPushButton* cmdCancelar;
  QPushButton* CmdNueva;
  // The search boxes: box 0 over the first column, box k over sub-item k.
  QComboBox* CmbSearch(int k) const { return cmbSearch_.value(k); }
  int CmbSearchCount() const { return cmbSearch_.size(); }

  // ---- Load and layout ----
  // Loads the dialog once (the first touch of the list does it); later calls do nothing.
  void Carga();
  bool cargado() const { return cargado_; }
  void Form_Load();
  void Encolumnar(db::Recordset& rs);
  void Leer(db::Recordset& rs);
  void CalcularAncho();
  void Form_Resize();
  void HScroll1_Change();
  // Position (from 1) of the first column whose header, trimmed, equals `Columna` trimmed; 0 none.
  int IndiceColumna(const QString& Columna) const;
  void Form_Unload();

  // ---- Search, keys and commands ----
  // Position (from 1) of the first row, in the present order, whose value in box `Clave`'s
  // column begins with `QueValor` (any case); it becomes the selected row. 0 when none.
  int Busqueda(int Clave, const QString& QueValor);
  void CmbSearch_Change(int k);
  void CmbSearch_KeyDown(int k, int keyCode, int shift);
  void ListView1_KeyDown(int keyCode, int shift);
  void ListView1_ColumnClick(int columna);  // from 0
  void OrdenarPorFecha(const QString& Cual);
  void Form_KeyDown(int keyCode, int shift, bool& consumida);
  void CmdAceptar_Click();
  void cmdCancelar_Click();
  void CmdTodos_Click();
  void CmdNueva_Click();
  void CmdNuevo_Click();

  // ---- Read-outs ----
  const QString& NombreTabla() const { return nombreTabla_; }
  const QString& PrimeraSentencia() const { return primeraSentencia_; }
  bool articulos() const { return articulos_; }
  int BusquedaActual() const { return busquedaActual_; }
  // Column widths in twips, from column 0.
  double AnchoColumna(int columna) const { return anchos_.value(columna); }
  void setAnchoColumna(int columna, double twips);
  // Places a control, or sizes the window, in twips (the pick lists lay the dialog out).
  void PonTwips(QWidget* control, const QRectF& twips) { ponTwips(control, twips); }
  void PonAnchoVentana(double twips) { ponAnchoVentana(twips); }
  double IzquierdaColumna(int columna) const;
  // A control's place in twips, relative to its parent.
  QRectF Twips(const QWidget* control) const { return twips_.value(control); }
  double AnchoVentana() const { return anchoVentana_; }
  double AltoVentana() const { return altoVentana_; }
  static double AnchoPantalla();
  // The value in column k (from 1: the row's text; k > 1 its sub-item k - 1).
  static QString ValorColumna(const QTreeWidgetItem* fila, int k);
  QTreeWidgetItem* FilaSeleccionada() const;

  void reject() override;  // Escape and the window's close button cancel

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QComboBox* nuevaBusqueda(int k);
  void ponTwips(QWidget* control, const QRectF& twips);
  void ponAnchoVentana(double twips);
  void ordenaLista(bool activa);
  void colorFondo(QComboBox* caja, bool foco);
  void cantidadMas(int delta);
  void pideCantidad();
  void filtroTexto(int k);
  void informaFaltante();
  void oculta(int resultado);

  QVector<QComboBox*> cmbSearch_;
  QStringList camposBusqueda_;  // the field each search box remembers
  QVector<double> anchos_;
  QHash<const QWidget*, QRectF> twips_;
  double anchoVentana_ = 7260;
  double altoVentana_ = 5115;
  bool cargado_ = false;
  bool articulos_ = false;
  QString nombreTabla_;
  QString primeraSentencia_;
  QString cabeza_;  // statement head of the text filter
  int busquedaActual_ = 0;
  Qt::SortOrder orden_ = Qt::AscendingOrder;
  bool primerClic_ = true;  // the first click on a header sorts ascending
  int columnaOrden_ = 0;
  bool ajustando_ = false;  // our own resize in progress
  bool propias_ = false;    // our own column widths being set
};

}  // namespace lookup
