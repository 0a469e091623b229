#pragma once
// "Filtro de OCs Pendientes": a voucher number typed as point of sale, number and letter (and,
// in the save's use, a voucher type). For the order load (DesdeVentas) "OK" leaves in Whr a
// condition on the parts of IDCOMPROBANTE, each comparison " and ... " so that the caller
// appends it to its own; the save reads the boxes by position (0 point of sale, 1 number,
// 2 letter, 3 type) once the window has closed. The window reads nothing from the database.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace voucher {

class FrmFiltroOCPend : public QDialog {
  Q_OBJECT

 public:
  explicit FrmFiltroOCPend(QWidget* parent = nullptr);

  // Set before the window shows: the order load, an export voucher being made.
  bool DesdeVentas = false;
  bool esExportacion = false;
  // The condition "OK" built; empty after "X" or with nothing typed.
  QString Whr;

  std::array<QLineEdit*, 4> TXTFIELDS{};  // bound to SUCURSAL, NUMERO, LETRA, TC
  std::array<QLabel*, 5> lblTitulo{};     // 0, 1 and 4 are the window's
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

  void cmdOK_Click();
  void cmdCancel_Click();

  // A number zero-filled to `digitos` digits; any other text as typed.
  static QString RellenaCeros(const QString& texto, int digitos);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Form_Load();
  void Form_Activate();
  QLineEdit* caja(const char* campo) const;
  bool cargado_ = false;
};

}  // namespace voucher
