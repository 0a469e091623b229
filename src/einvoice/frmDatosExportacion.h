#pragma once
// The export data of an export invoice: export type, destination country, INCOTERMs, the
// destination country's CUIT, the customer's tax identifier and, for services and other
// exports, the payment date. A modal dialog shown while the invoice is saved; Guardar datos
// checks and stores the public members, Cancelar or the close box leave `pAceptar` false.
//
// The dialog lives between showings (DatosExportacion()): the lists keep their last choice and
// the members their last values; the caller empties the boxes before each showing. Closing it
// with the close box unloads it, so the next showing loads it afresh.
//
// The payment date box holds the fixed mask "DD/MM/YYYY"; a box whose digits were all erased
// ("  /  /    ") counts as empty.

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace einvoice {

class frmDatosExportacion : public QDialog {
  Q_OBJECT

 public:
  explicit frmDatosExportacion(QWidget* parent = nullptr);

  bool pAceptar = false;
  QString pTipoExportacion;        // "1", "2" or "4"
  QString pNombreTipoExportacion;
  QString pPaisDestino;            // three digits
  QString pNombrePais;
  QString pIncoterms;
  QString pCuitPaisDestino;
  QString pIdImpositivo;
  QString pFechaPago;              // "DD/MM/YYYY", or empty

  QLabel* lblTitulo = nullptr;
  QComboBox* cmbTipoExportacion = nullptr;
  QComboBox* cmbPaises = nullptr;
  QComboBox* cmbIncoterms = nullptr;
  QLineEdit* txtCuitPaisDestino = nullptr;
  QLineEdit* txtIdImpositivo = nullptr;
  QLineEdit* txtFechaPago = nullptr;  // TXTFIELDS(0), Tag "fecha"
  QPushButton* cmdCancelar = nullptr;
  QPushButton* cmdGuardar = nullptr;

  void cargarTiposDeExportacion();
  void cargarPaises();
  void cargaINCOTERMs();

  // What the caller does before each showing: the boxes emptied, the lists first in the tab
  // order (export type, country, INCOTERMs).
  void PreparaMuestra();

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void cmdGuardar_Click();
  bool cargado_ = false;
  bool descargado_ = false;
  friend frmDatosExportacion& DatosExportacion();
};

// The dialog of this run, created on first use (and again after its close box unloaded it).
frmDatosExportacion& DatosExportacion();

// An item's code and description ("description" + 100 blanks + "code").
QString CodigoItem(const QString& item);
QString DescripcionItem(const QString& item);

}  // namespace einvoice
