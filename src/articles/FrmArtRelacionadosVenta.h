#pragma once
// "Articulos Relacionados por Venta": the articles sold on the same tickets and invoices as one
// article (at least twice, most frequent first), with abbreviated description, price 2 and the
// stock over all warehouses; branch accounts' sales do not count. Modeless, one per session:
// while it is shown, opening it again brings it forward and keeps its list.

#include "platform/ui/FlexGrid.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace ui {
class FlexGridView;
}

namespace articles {

class FrmArtRelacionadosVenta : public QWidget {
 public:
  explicit FrmArtRelacionadosVenta(QWidget* parent = nullptr);

  QString jArt;

  QLabel* LblArt = nullptr;
  ui::FlexGrid MSFlexGrid1;
  ui::FlexGridView* vistaGrilla = nullptr;
  QPushButton* cmdSalir = nullptr;

  void Form_Load();
  void InicializaGrid();
  void MostrarRelacionadosArt(const QString& Articulo);

  // The co-occurrence query for an article code.
  static QString SentenciaRelacionados(const QString& Articulo);
};

// Shows the session's window for jArt: a new one loaded for it, or the one already shown,
// brought forward unchanged. Returns it.
FrmArtRelacionadosVenta& MuestraArtRelacionadosVenta(const QString& jArt, QWidget* parent);

}  // namespace articles
