#pragma once
// "Consulta de Comprobantes": the modal list of the vouchers of one kind in which the operator
// picks one (or ticks several purchase orders). ConsultaComprobante writes TC, Filtro and an
// empty NroComprobante, Muestra fills the list and shows it; "&Aceptar" leaves the answer in
// NroComprobante, IdComplemento and Proveedor, "&Cancelar" and the close box leave them empty.

#include "voucher/loadfrom/SentenciaConsultaCptes.h"
#include "voucher/loading/RelacionesCpte.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QLineEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace db {
class Recordset;
}

namespace voucher {

class FrmConsComprobantes : public QDialog, public SelectorCptes {
  Q_OBJECT

 public:
  explicit FrmConsComprobantes(QWidget* parent = nullptr);

  QLineEdit* TxtNombre = nullptr;
  QLineEdit* TxtNumero = nullptr;
  QPushButton* CmdBuscar = nullptr;
  QTreeWidget* ListView1 = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;
  // The selected voucher's CAE and the authority's observations on it, when it has them.
  QLabel* LblAutorizacion = nullptr;

  // Loads (the first fill) and shows the window modally; a window closed during its first fill
  // is not shown.
  void Muestra() override;
  // The fill, at load and on "&Buscar".
  void ConsultaCptes();
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  void CmdBuscar_Click();
  bool Llenando() const { return llenando_; }

  // The image index of a tag in this window's list.
  static int16_t ObtieneIndiceImagen(const QString& nombre);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void agregaFila(const db::Recordset& rs);
  void fila(const QStringList& columnas, const QString& imagen);
  void responde();
  void muestraAutorizacion();
  void descarga(int resultado);
  // A click while a fill runs stops the fill first; the click's own work runs after it.
  void trasLlenado(std::function<void()> accion);

  ClaseConsulta clase_;
  bool conClase_ = false;
  bool llenando_ = false;
  bool detener_ = false;
  bool descargado_ = false;
  std::function<void()> pendiente_;
};

// The picker factory the voucher form gives its voucher services.
FabricaConsComprobantes FabricaFrmConsComprobantes(QWidget* parent);

}  // namespace voucher
