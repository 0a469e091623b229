#include "platform/ui/CodeSearchPopup.h"

#include "platform/runtime/Units.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

CodeSearchPopup::CodeSearchPopup(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("BusquedaCodigo"));
  setFrameShape(QFrame::Box);
  auto* caja = new QVBoxLayout(this);
  caja->setContentsMargins(1, 1, 1, 1);
  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("Lista"));
  lista_->setColumnCount(2);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción")});
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->header()->setStretchLastSection(true);
  lista_->installEventFilter(this);
  caja->addWidget(lista_);
  setFocusProxy(lista_);
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { elige(); });
  hide();
}

bool CodeSearchPopup::BusquedaDisponible(const QString& tabla) {
  if (DeshabilitaBusqueda || !fuente_ || tabla.trimmed().isEmpty()) return false;
  if (DeshabilitaArticulos && tabla.trimmed().compare(TablaArticulos, Qt::CaseInsensitive) == 0) return false;
  return fuente_->puedeBuscar(tabla.trimmed());
}

void CodeSearchPopup::setVisible(bool visible) {
  if (visible) raise();
  QFrame::setVisible(visible);
}

void CodeSearchPopup::Move(int left, int top) { move(rt::twipsToPixels(QPoint(left, top))); }
void CodeSearchPopup::setWidth(int width) { resize(rt::twipsToPixels(width), height()); }
void CodeSearchPopup::setHeight(int height) { resize(width(), rt::twipsToPixels(height)); }
void CodeSearchPopup::SetFocus() { setFocus(Qt::OtherFocusReason); }

bool CodeSearchPopup::ColocaJuntoA(QWidget& campo) {
  QWidget* padre = parentWidget();
  if (!padre) return false;
  campo_ = &campo;
  const QPoint arriba = padre->mapFromGlobal(campo.mapToGlobal(QPoint(0, 0)));
  int y = arriba.y() + campo.height();
  if (y + height() > padre->height() && arriba.y() - height() >= 0) y = arriba.y() - height();
  const int x = std::max(0, std::min(arriba.x(), padre->width() - width()));
  move(x, std::max(0, std::min(y, padre->height() - height())));
  return true;
}

void CodeSearchPopup::devuelveAlCampo() {
  hide();
  QWidget* campo = campo_.data();
  if (!campo) return;
  if (auto* caja = qobject_cast<QLineEdit*>(campo)) caja->setText(buscar_);
  campo->setFocus(Qt::OtherFocusReason);
}

void CodeSearchPopup::Busqueda() {
  lista_->clear();
  elegido_.clear();
  if (!fuente_) return;
  QList<QTreeWidgetItem*> items;
  for (const FuenteBusquedaCodigo::Fila& f : fuente_->busca(tabla_, buscar_.trimmed(), ListaPrecios))
    items << new QTreeWidgetItem(QStringList{f.codigo, f.descripcion});
  lista_->addTopLevelItems(items);
  if (!items.isEmpty()) lista_->setCurrentItem(items.first());
}

int CodeSearchPopup::filas() const { return lista_->topLevelItemCount(); }

void CodeSearchPopup::setFilaActual(int fila) {
  if (fila >= 0 && fila < filas()) lista_->setCurrentItem(lista_->topLevelItem(fila));
}

QString CodeSearchPopup::codigoActual() const {
  const QTreeWidgetItem* i = lista_->currentItem();
  return i ? i->text(0) : QString();
}

void CodeSearchPopup::elige() {
  if (!lista_->currentItem()) return;
  elegido_ = codigoActual();
  Q_EMIT Elegido();
}

void CodeSearchPopup::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QFrame::keyPressEvent(event);
}

bool CodeSearchPopup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lista_) {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        elige();
        return true;
      }
      if (k->key() == Qt::Key_Escape) {
        hide();
        return true;
      }
      // The operator goes on typing once the list opened: the text narrows the search, so Enter
      // picks what was typed and not the first match of its first character.
      if (k->key() == Qt::Key_Backspace && !buscar_.isEmpty()) {
        buscar_.chop(1);
        Busqueda();
        return true;
      }
      const QString t = k->text();
      if (!t.isEmpty() && t.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        buscar_ += t;
        Busqueda();
        if (filas() == 0) devuelveAlCampo();
        return true;
      }
    } else if (event->type() == QEvent::FocusOut) {
      // Its own LostFocus hides it; a popup of the list itself keeps it.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        Q_EMIT LostFocus();
        hide();
      }
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace ui
