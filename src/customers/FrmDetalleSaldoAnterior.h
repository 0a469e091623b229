#pragma once
// "Detalle de Saldos": an account's unpaid vouchers (rows of one voucher merged, instalments
// summed) and its pending credits (never merged), the three totals, and the on-screen reprint
// of a row from its right-click menu. Read-only; the opener sets pCuenta and shows it modally:
// "&Aceptar" accepts, the close box rejects. The reprint goes through `Reimpresion`.

#include "platform/runtime/Money.h"

#include <QDialog>
#include <QHash>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace customers {

class Reimpresion;

class FrmDetalleSaldoAnterior : public QDialog {
 public:
  explicit FrmDetalleSaldoAnterior(Reimpresion& reimpresion, QWidget* parent = nullptr);

  QString pCuenta;

  QTreeWidget* LvwPendientes = nullptr;
  QTreeWidget* LvwCreditos = nullptr;
  QLabel* LblPendientes = nullptr;
  QLabel* lblCreditosPendientes = nullptr;
  QLabel* LblSaldo = nullptr;
  QPushButton* CmdAceptar = nullptr;

  // Column of a list row that holds its 17-character key (and a credit's running number).
  static constexpr int kRolClave = Qt::UserRole + 1;

  // Places the window and loads both lists for pCuenta: the opener calls it before showing.
  void Form_Load();
  void CargaLvwPendientes(const QString& Cuenta);
  // Needs CargaLvwPendientes' running total: runs after it.
  void CargaLvwCreditos(const QString& Cuenta);
  // A mouse press on either list: the right button over a selected row offers the reprint.
  void Lvw_MouseDown(QTreeWidget& lista, Qt::MouseButton boton);

  // Positions 1-17 of a row's key.
  static QString ClaveFila(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra);

 private:
  void Reimprime(const QString& Clave);

  Reimpresion& reimpresion_;
  rt::Money totalPendientes_;
};

}  // namespace customers
