#pragma once
// The brand frame of the voucher form's article tab: lines are added by brand (an article type)
// and the supplier's article code instead of the article code. The frame only holds its
// controls; what they do is the grids' subsystem's (EntradaMarca.cpp), as with the form's other
// handlers.

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

namespace voucher {

class FrmMarca : public QFrame {
 public:
  explicit FrmMarca(QWidget* parent = nullptr);

  QLabel* LblEncabezado = nullptr;
  QLineEdit* TxtMarca_Nombre = nullptr;      // tag "Marca", data field "DESCRIPCION"
  QLineEdit* TxtMarca_CodArtProv = nullptr;  // tag "ArticuloMarca", data field "CodArtProveedor"
  QLabel* lblDescArticulo = nullptr;         // the article found
  QLineEdit* TxtMarca_Cantidad = nullptr;    // data field "Cantidad"
  QPushButton* CmdAceptarMarca = nullptr;    // "Agregar"
};

}  // namespace voucher
