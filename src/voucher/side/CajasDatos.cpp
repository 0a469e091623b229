#include "voucher/side/CajasDatos.h"

#include "common/Dll_Texto.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QEvent>
#include <QKeyEvent>

#include <exception>

namespace voucher {

bool FiltraCajaDatos(QObject* watched, QEvent* ev, QLineEdit*& actual, const std::function<bool(int)>& teclas,
                     const std::function<void(QLineEdit&, int)>& validaYAvanza) {
  auto* caja = qobject_cast<QLineEdit*>(watched);
  if (!caja || ui::DataField(caja).isEmpty()) return false;
  switch (ev->type()) {
    case QEvent::FocusIn:
      actual = caja;
      return false;
    case QEvent::FocusOut:
      rt::pasaPorAlto<std::exception>([&] { caja->setStyleSheet(QStringLiteral("color: black; background: white;")); });
      return false;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(ev);
      const int codigo = ui::keyCodeOf(*k);
      actual = caja;
      if (teclas(codigo)) return true;
      if (common::gTexto().ClsValidar(codigo)) {
        validaYAvanza(*caja, codigo);
        return true;
      }
      bool comido = false;
      if (!k->text().isEmpty()) {
        rt::pasaPorAlto<std::exception>([&] {
          int ascii = k->text().at(0).unicode();
          common::gTexto().ClsDatosOk(*caja, ascii);
          if (ascii == 0) comido = true;
        });
      }
      return comido;
    }
    default:
      return false;
  }
}

void ValidaYAvanzaCaja(QLineEdit& caja, int KeyCode, const std::function<bool(QLineEdit&)>& campoValida) {
  if (!campoValida(caja)) {
    caja.setFocus(Qt::OtherFocusReason);
    return;
  }
  common::gTexto().ClsKeyDown(KeyCode);
}

}  // namespace voucher
