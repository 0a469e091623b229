/*
 * Refills a combo or list box from a recordset with fixed-width entries whose tail carries the
 * key. The rows are gathered in a string list and handed to the widget in one call, both when the
 * loop ends normally and when a runtime error stops it. A guard object holds back painting and
 * shows the wait pointer until the function returns.
 */
#include "common/Rt_BusquedaTextual.h"

#include "data/AccessLog.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QStringList>

namespace common {

// Key "17" becomes 23 blanks and "17" in characters 201 to 225, so whoever reads it back has to
// trim it.
QString EntradaListaRapida(const QString& texto, const QString& clave) {
  return rt::RellenaDerecha(texto, kAnchoTextoLista) + rt::RellenaIzquierda(clave, kAnchoClaveLista);
}

namespace {

// The list's painting and its window's pointer, restored however the fill ends.
class Suspension {
 public:
  explicit Suspension(QWidget& lista) : lista_(lista), ventana_(lista.window()) {
    ventana_->setCursor(Qt::WaitCursor);
    lista_.setUpdatesEnabled(false);
    // Pending paint and timer events once, as before a long fill; typed keys wait their turn.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  ~Suspension() {
    lista_.setUpdatesEnabled(true);
    lista_.update();
    ventana_->unsetCursor();
  }

 private:
  QWidget& lista_;
  QWidget* ventana_;
};

}  // namespace

bool LlenaListaRapida(QWidget& lista, db::Recordset& rs, const QString& campoTexto, const QString& campoClave) {
  auto* combo = qobject_cast<QComboBox*>(&lista);
  auto* listBox = qobject_cast<QListWidget*>(&lista);
  if (!combo && !listBox) return false;
  // State 0 is a closed recordset; BOF and EOF together mean no rows. Leaving before the guard and
  // the clear keeps the old entries.
  if (rs.State() == 0 || (rs.BOF() && rs.EOF())) return false;

  Suspension suspendida(lista);
  QStringList entradas;
  entradas.reserve(static_cast<int>(rs.RecordCount()));
  auto agrega = [&] {
    if (combo) {
      combo->addItems(entradas);
      if (combo->count() > 0) combo->setCurrentIndex(0);
    } else {
      listBox->addItems(entradas);
      if (listBox->count() > 0) listBox->setCurrentRow(0);
    }
  };
  try {
    // Moves before clearing: if this raises, the old entries remain and only the selection returns
    // to the first.
    rs.MoveFirst();
    if (combo) combo->clear();
    else listBox->clear();
    for (; !rs.EOF(); rs.MoveNext()) {
      const rt::Value& texto = rs.value(campoTexto);
      if (texto.isNull()) continue;
      const rt::Value& clave = rs.value(campoClave);
      if (clave.isNull()) rt::raiseInvalidUseOfNull();
      entradas.append(EntradaListaRapida(rt::toText(texto), rt::toText(clave)));
    }
  } catch (const rt::RuntimeError& e) {
    agrega();
    ui::MsgBox(e.description(), ui::vbCritical, data::NombrePrograma());
    return false;
  }
  agrega();
  return true;
}

}  // namespace common
