#pragma once
// The data boxes of the side dialogs (delivery data, task data): the box with the focus kept,
// white again when left, the dialog's keys first, Enter and the arrows validating and moving on,
// and each typed character through the form's input rules.

#include <QLineEdit>

#include <functional>

class QEvent;
class QObject;

namespace voucher {

// True when the event is eaten. Only boxes with a data field are handled; `actual` is the box
// that last had the focus or a key; `teclas` the dialog's keys (true when it used one).
bool FiltraCajaDatos(QObject* watched, QEvent* ev, QLineEdit*& actual, const std::function<bool(int)>& teclas,
                     const std::function<void(QLineEdit&, int)>& validaYAvanza);

// Enter or an arrow on a box: the box's check first; refused, the focus stays there, accepted, it
// moves on as the key says.
void ValidaYAvanzaCaja(QLineEdit& caja, int KeyCode, const std::function<bool(QLineEdit&)>& campoValida);

}  // namespace voucher
