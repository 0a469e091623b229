#pragma once
// The code-search box: a type-ahead list shown over a text box bound to a code table. The shared
// search (common::BuscaCodigoTabla, through BusquedaCodigoControl) places it over the field,
// names the table and the text, runs the search and reads the code back; the operator's choice (Enter or a double click) raises Elegido, after
// which the form takes CodigoElegido into the field. The box hides itself when it loses the
// focus or on Escape. It reads nothing itself: the rows come from the FuenteBusquedaCodigo the
// form gives it, so the search works on whatever connection the form uses. Losing the focus
// raises LostFocus first, for the form's own handler.

#include "platform/ui/BusquedaCodigoControl.h"

#include <QFrame>
#include <QPointer>
#include <QString>

#include <vector>

class QTreeWidget;

namespace ui {

// What the box lists for a table and a typed text.
class FuenteBusquedaCodigo {
 public:
  struct Fila {
    QString codigo;
    QString descripcion;
  };
  virtual ~FuenteBusquedaCodigo() = default;
  virtual bool puedeBuscar(const QString& tabla) const = 0;
  // The rows whose code or description begins with `texto` (all when it is empty).
  virtual std::vector<Fila> busca(const QString& tabla, const QString& texto, const QString& listaPrecios) = 0;
};

class CodeSearchPopup : public QFrame, public BusquedaCodigoControl {
  Q_OBJECT

 public:
  explicit CodeSearchPopup(QWidget* parent = nullptr);

  // Not owned; nullptr: nothing can be searched.
  void setFuente(FuenteBusquedaCodigo* fuente) { fuente_ = fuente; }

  // Switches of the workstation: no article search, no code search at all.
  bool DeshabilitaArticulos = false;
  bool DeshabilitaBusqueda = false;
  // The table that is an article search for DeshabilitaArticulos.
  QString TablaArticulos = QStringLiteral("V_MA_ARTICULOS");

  // Set by the form on every key of a served field.
  QString TextoKeyDown;
  QString CadenaConexion;
  QString Usuario;
  QString TextoBusqueda;
  QString ListaPrecios;

  // Whether the box can search `tabla` (the field's table tag).
  bool BusquedaDisponible(const QString& tabla) override;

  // Geometry in twips, in the coordinates of the box's parent.
  bool Visible() const override { return isVisible(); }
  void setVisible(bool visible) override;
  void Move(int left, int top) override;
  void setWidth(int width) override;
  void setHeight(int height) override;
  void SetFocus() override;

  QString Tabla() const override { return tabla_; }
  void setTabla(const QString& tabla) override { tabla_ = tabla; }
  void setBuscar(const QString& texto) override { buscar_ = texto; }
  // Runs the search on Tabla with the Buscar text; the first row becomes current.
  void Busqueda() override;
  // The text the field keeps while the box is shown.
  QString CodigoAnt() const override { return buscar_; }
  // Just below the field (above it when there is no room below), kept inside the parent.
  bool ColocaJuntoA(QWidget& campo) override;
  bool SinCandidatos() const override { return filas() == 0; }

  // The operator's choice, the current row's code for F5 and for a load from pending vouchers.
  QString CodigoElegido() const { return elegido_; }
  QString CodigoF5() const { return codigoActual(); }
  QString CodigoCargaPendiente() const { return codigoActual(); }

  int filas() const;
  void setFilaActual(int fila);

 Q_SIGNALS:
  void Elegido();
  // The focus went elsewhere (the operator clicked away); not for a popup of the list itself.
  void LostFocus();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString codigoActual() const;
  void elige();
  // Nothing matches what was typed: the box closes and the field gets the text and the focus.
  void devuelveAlCampo();

  FuenteBusquedaCodigo* fuente_ = nullptr;
  QPointer<QWidget> campo_;
  QTreeWidget* lista_ = nullptr;
  QString tabla_;
  QString buscar_;
  QString elegido_;
};

}  // namespace ui
