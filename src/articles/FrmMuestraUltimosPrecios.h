#pragma once
// "Consulta ultimos Precios de VENTA": the ten latest lines of an article on the account's
// vouchers of one type, latest first, and the unit amount of the line the operator takes. The
// opener sets pIdArticulo, pCuenta and pTC (the voucher's base type), calls Form_Load, shows it
// modally and reads pAceptar and pImporte; Esc and the close box leave pAceptar false.

#include "platform/runtime/Money.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace articles {

class FrmMuestraUltimosPrecios : public QDialog {
 public:
  explicit FrmMuestraUltimosPrecios(QWidget* parent = nullptr);

  QString pIdArticulo;
  QString pCuenta;
  QString pTC;
  rt::Money pImporte;
  bool pAceptar = false;

  QLabel* lblDescArticulo = nullptr;
  QTreeWidget* ListView1 = nullptr;
  QPushButton* CmdAceptar = nullptr;

  void Form_Load();
  void InicializaLst();
  void CargarDatos();
  void CmdAceptar_Click();
  // The list's column of a key ("FECHA", "COMPROBANTE", "CANTIDAD", "IMPORTE"); -1 when absent.
  int Columna(const QString& clave) const;
};

}  // namespace articles
