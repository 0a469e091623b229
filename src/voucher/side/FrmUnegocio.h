#pragma once
// "Cambiar Unidad de Negocio": the operator's business units (every unit for a central
// administrator), the cash boxes of the chosen unit (the operator's own first) and the voucher
// type's default points of sale for it ("0000" form; with eFAC only the electronic ones).
// "&Siguiente >>>" writes the session's cash box and unit (first four characters of the items)
// and accepts; the close box changes nothing. The opener reads the point of sale from CboPDV.
// Every query ignores its failure: its list stays as far as it was filled.

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

namespace voucher {

class FrmUnegocio : public QDialog {
 public:
  explicit FrmUnegocio(QWidget* parent = nullptr);

  QString TCpte;
  bool eFAC = false;

  QComboBox* cboUnegocio = nullptr;
  QComboBox* cboCaja = nullptr;
  QComboBox* CboPDV = nullptr;
  QPushButton* cmdSiguiente = nullptr;

  // Fills the lists (what loading the window does); the opener calls it after setting TCpte and eFAC.
  void Form_Load();
  void cboUnegocio_Click();
  void cmdSiguiente_Click();

 private:
  void CargaCajas();
  void CargaPuntosVenta();
  QString UnidadElegida() const;
  bool esAdmin_ = false;
};

}  // namespace voucher
