#pragma once
// The occasional-customer dialog "Cliente | Cliente Eventual": the identity and tax data of a
// customer without an account, filled by hand or from the taxpayer register by CUIT (F7), then
// registered as a regular customer (F2, which finds the customer by document or creates the
// account), settled on the shared occasional account (F3) or cancelled (Esc). The caller sets
// esCliente, pre-fills the boxes (found by their column, Campo), shows it modally and reads
// Aceptar, gCodigo and the boxes back.

#include "platform/ui/CodeSearchPopup.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace customers {

struct DatosCliente;

// A taxpayer as the register gives it (Iva already the system's condition code).
struct Contribuyente {
  QString Nombre, Calle, Localidad, Cuit, Iva, Provincia, CodigoPostal;
};

// What the code-search box lists for the dialog's three code tables.
class FuenteBusquedaCliente : public ui::FuenteBusquedaCodigo {
 public:
  bool puedeBuscar(const QString& tabla) const override;
  std::vector<Fila> busca(const QString& tabla, const QString& texto, const QString& listaPrecios) override;
};

// The code of the shared occasional-customer account in the settings; empty when none yet.
QString CuentaConsumidorFinal();

class FrmCliEventual : public QDialog {
 public:
  explicit FrmCliEventual(QWidget* parent = nullptr);
  ~FrmCliEventual() override;

  bool esCliente = false;
  bool Aceptar = false;
  QString gCodigo;

  // The box bound to that column (without regard to case); nullptr when there is none.
  QLineEdit* Campo(const QString& DataField) const;
  // The dialog's data as the account creation reads them.
  DatosCliente Datos() const;

  QPushButton* CmdAceptar = nullptr;     // "[F2] Cliente Habitual"
  QPushButton* CmdEventual = nullptr;    // "[F3] Cliente Eventual"
  QPushButton* cmdConsultar = nullptr;   // "[F5]  Consultar"
  QPushButton* CmdCancelar = nullptr;    // "[ESC] &Cancelar"
  QPushButton* CmdValidaCuit = nullptr;  // "[F7] &Obtener Datos AFIP"
  QPushButton* CmdConstancia = nullptr;  // "Descargar constancia inscripcion"
  QLabel* LblProceso = nullptr;
  // The description labels: 0 document type, 1 province, 3 VAT condition.
  QLabel* lblDetalle(int indice) const;
  ui::CodeSearchPopup* BusquedaCodigo1 = nullptr;

  // One field's check by its column; false (and the status line set) when its code is unknown.
  bool CampoValida(QLineEdit& Caja);
  virtual void CmdValidaCuit_Click();
  void CmdAceptar_Click();
  void CmdEventual_Click();
  void CmdCancelar_Click();
  void CmdConstancia_Click();
  void Consultar();
  // The keys the window sees before its boxes; true when one was handled.
  bool Form_KeyDown(int KeyCode);

  // The address of the tax authority's public registration-certificate page for the CUIT box.
  QString DireccionConstancia() const;

 protected:
  // The register's taxpayer; false with the text to tell (empty: nothing to tell).
  virtual bool ConsultaPadron(const QString& Cuit, Contribuyente& Datos, QString& Error);
  // The account creation of F2 (false) and F3 (true); tests record it.
  virtual void AgregarCliente(bool ConsFinal);

  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* e) override;
  void reject() override;

 private:
  void aplicaAltaSoloEventuales();
  void estado(const QString& texto);
  void comoEnter(QLineEdit& caja);
  void fallaPadron(const QString& texto);

  std::unique_ptr<FuenteBusquedaCliente> fuente_;
  QLineEdit* actual_ = nullptr;
  bool invalido_ = false;
  bool revisado_ = false;
  QLabel* detalles_[4] = {nullptr, nullptr, nullptr, nullptr};
};

}  // namespace customers
