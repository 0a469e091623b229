// The brand frame's controls (the brand and supplier-code entry works on them, EntradaMarca.cpp).
#include "voucher/grids/FrmMarca.h"

#include "platform/ui/WidgetRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace voucher {

// Lays the controls on a three-column grid under a full-width heading: brand over supplier code at
// the left, the article's description in the middle, quantity over the button at the right. No
// signal is connected here; other code reaches the controls through the public pointers. Each
// control is a child of the frame, so Qt deletes it with the frame.
FrmMarca::FrmMarca(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FrmMarca"));
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  // The selector matches the object name set above, so the green stays on the frame and is not
  // inherited by the boxes and labels inside it.
  setStyleSheet(QStringLiteral("#FrmMarca { background-color: #008000; }"));
  auto* grilla = new QGridLayout(this);
  grilla->setContentsMargins(2, 2, 2, 2);
  LblEncabezado = new QLabel(
      QStringLiteral(" MARCA / COD.PROV.            DESCRIPCION                                                       CANTIDAD"),
      this);
  LblEncabezado->setObjectName(QStringLiteral("LblEncabezadoMarca"));
  LblEncabezado->setStyleSheet(QStringLiteral("background-color: #004000; color: white; font-weight: bold;"));
  grilla->addWidget(LblEncabezado, 0, 0, 1, 3);

  // Tab follows the order of creation: brand, supplier code, quantity, button.
  TxtMarca_Nombre = new QLineEdit(this);
  TxtMarca_Nombre->setObjectName(QStringLiteral("TxtMarca_Nombre"));
  ui::setTag(TxtMarca_Nombre, QStringLiteral("Marca"));
  ui::setDataField(TxtMarca_Nombre, QStringLiteral("DESCRIPCION"));
  TxtMarca_Nombre->setToolTip(QStringLiteral("Ingrese la Marca buscada"));
  grilla->addWidget(TxtMarca_Nombre, 1, 0);

  TxtMarca_CodArtProv = new QLineEdit(this);
  TxtMarca_CodArtProv->setObjectName(QStringLiteral("TxtMarca_CodArtProv"));
  ui::setTag(TxtMarca_CodArtProv, QStringLiteral("ArticuloMarca"));
  ui::setDataField(TxtMarca_CodArtProv, QStringLiteral("CodArtProveedor"));
  TxtMarca_CodArtProv->setToolTip(QStringLiteral("Ingrese el codigo de articulo del proveedor segun la marca"));
  grilla->addWidget(TxtMarca_CodArtProv, 2, 0);

  lblDescArticulo = new QLabel(this);
  lblDescArticulo->setObjectName(QStringLiteral("lblDescArticulo"));
  lblDescArticulo->setWordWrap(true);
  lblDescArticulo->setFrameShape(QFrame::Box);
  lblDescArticulo->setStyleSheet(QStringLiteral("background-color: white;"));
  // From row 1, column 1, two rows high and one wide, beside both entry boxes.
  grilla->addWidget(lblDescArticulo, 1, 1, 2, 1);

  TxtMarca_Cantidad = new QLineEdit(this);
  TxtMarca_Cantidad->setObjectName(QStringLiteral("TxtMarca_Cantidad"));
  ui::setDataField(TxtMarca_Cantidad, QStringLiteral("Cantidad"));
  grilla->addWidget(TxtMarca_Cantidad, 1, 2);

  CmdAceptarMarca = new QPushButton(QStringLiteral("Agregar"), this);
  CmdAceptarMarca->setObjectName(QStringLiteral("CmdAceptarMarca"));
  // In a dialog, an auto-default button could take Enter pressed in a box as its click.
  CmdAceptarMarca->setAutoDefault(false);
  grilla->addWidget(CmdAceptarMarca, 2, 2);
  // Extra width goes to the description; the other columns keep stretch 0.
  grilla->setColumnStretch(1, 1);
}

}  // namespace voucher
