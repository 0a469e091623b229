#pragma once
// The occasional-customer dialog ("Cliente | Cliente Eventual") as the voucher form drives it:
// its public members, its boxes found by DataField, its buttons and the taxpayer-registry lookup.
// Least form until the occasional-customer window lands: the boxes and buttons, the lookup
// through ConsultaPadron (no registry: it answers nothing), and "[F2] Cliente Habitual" finding
// an existing customer by its document number without registering new ones.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace voucher {

// A taxpayer as the registry gives it.
struct Contribuyente {
  QString Nombre, Calle, Localidad, Cuit, Iva, Provincia, CodigoPostal;
};

class FrmCliEventual : public QDialog {
 public:
  explicit FrmCliEventual(QWidget* parent = nullptr);

  bool esCliente = false;
  bool EsDesdeMaestro = false;
  bool Aceptar = false;
  QString gCodigo;

  // The box bound to that DataField (without regard to case); nullptr when there is none.
  QLineEdit* Campo(const QString& DataField) const;

  QPushButton* CmdAceptar = nullptr;   // "[F2] Cliente Habitual"
  QPushButton* CmdEventual = nullptr;  // "[F3] Cliente Eventual"
  QPushButton* CmdCancelar = nullptr;
  QPushButton* CmdValidaCuit = nullptr;
  QLabel* LblEstado = nullptr;

  // The registry lookup of the NUMERO_DOCUMENTO box ("[F7] &Obtener Datos AFIP").
  virtual void CmdValidaCuit_Click();
  virtual void CmdAceptar_Click();
  virtual void CmdEventual_Click();
  void CmdCancelar_Click();

  // Whether an 11-digit number has the right check digit.
  static bool CuitValido(const QString& Cuit);

 protected:
  // The taxpayer of the number; false with the registry's error text (empty: nothing to tell).
  virtual bool ConsultaPadron(const QString& Cuit, Contribuyente& Datos, QString& Error);
};

}  // namespace voucher
