#pragma once
// What document sending keeps for the whole run, shared with the voucher side: the automatic
// mode of the next voucher mail and the addresses picked in the e-mail lookup. Held by the
// session (a fresh session starts them fresh).

#include <QString>
#include <QStringList>

namespace sending {

struct EstadoEnvio {
  // 0 none, 1 send the next voucher without showing the window, 2 the window was left.
  int ModoEnvioMail = 0;
  // The picked addresses, entries 1..n kept as [0..n-1]; reset to one empty entry.
  QStringList ListaDestinatarios{QString()};
  int UBoundDestinatarios() const { return int(ListaDestinatarios.size()); }
};

EstadoEnvio& estadoEnvio();

}  // namespace sending
