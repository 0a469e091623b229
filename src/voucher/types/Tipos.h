#pragma once
// The voucher type and what hangs on it: the list of types (its change is the header's
// CmbTC_Click), DetalleAplicacion (in its order: the totals object, the final-consumer account,
// the exemption and distribution boxes, the third-party invoice's supplier tables, the print destination, the
// credit-note password and the numbering), the header's open and closed states (DetalleOn), the
// operator and rights (DatosUsuario), the tab order (ObtieneTabIndex) and the table-code check
// (ValidaCodigoTabla). State in EstadoTipos.

#include "voucher/Subsistema.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QLineEdit;

namespace db {
class Recordset;
}

namespace voucher {

class Tipos : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // ---- Voucher-type list ----
  QString FNTC();
  int16_t ObtieneIndexTC(const QString& TcDefault) const;
  bool existeCpteTabla(const QString& TC);
  void BuscaCpteDefault();
  void MensajeMedio(const QString& Mensaje);
  // Selecting an entry by program, as setting the list index did: the list's click
  // (Cabecera::CmbTC_Click) runs once, also when the entry stays.
  void SeleccionaTC(int indice);
  QStringList EntradasTC() const;

  // ---- Adaptation to the type, header opening, operator, tab order ----
  virtual void DetalleAplicacion();
  virtual void DetalleOn(bool Valor);
  void DatosUsuario();
  // The change of operator of the menu "Cambiar de Usuario" and button 4 of TbarImp.
  virtual void CambiaUsuario();
  virtual void ObtieneTabIndex(bool Inicio);
  void ValidaCodigoTabla(const QString& DtF, const QString& Campo, const QString& Tag, bool& lHayError,
                         QString& Mensaje, QLineEdit* Texto, db::Recordset& LrcsTemp);
  // The workstation's password prompt of a credit note: whether it was accepted, with the text.
  virtual bool PideClave(QString& Texto);
 private:
  // DetalleAplicacion's distribution box and credit-note password.
  void CajaReparto(const QString& tc);
  bool ClaveNotaCredito(const QString& tc);
};

}  // namespace voucher
