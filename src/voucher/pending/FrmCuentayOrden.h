#pragma once
// "Filtros de Carga": the period and the filters of a consignment settlement. "[F2] Aceptar"
// keeps the boxes' texts in the six members (Familia without blanks) when both dates are dates;
// "[Esc] Salir" empties the dates; "[F5] Consultar" looks the current box's values up.

#include <QDialog>
#include <QString>

#include <array>

class QFrame;
class QLineEdit;
class QPushButton;

namespace voucher {

class FrmCuentayOrden : public QDialog {
  Q_OBJECT

 public:
  explicit FrmCuentayOrden(QWidget* parent = nullptr);

  QString FDesde, FHasta, Rubros, UNegocio, Familia, Proveedor;

  // The boxes by index: 0 "Fecha Desde:", 1 "Hasta:", 2 "Rubros:", 3 "Proveedor:", 4 "U.Negocio:",
  // 5 "Familia:"; each with its data field and its lookup tag.
  std::array<QLineEdit*, 6> Text1{};
  QFrame* Frame1 = nullptr;
  QPushButton* cmdAceptar = nullptr;
  QPushButton* cmdConsultar = nullptr;
  QPushButton* cmdSalir = nullptr;

  QLineEdit* Caja(const char* DataField) const;
  void Aceptar();
  void Consultar();
  void Salir();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QLineEdit* actual_ = nullptr;
  void siguiente();
};

}  // namespace voucher
