// Services of the header that the field validation and the header text-box rules call, in
// their least forms until the header's own routines land.
#include "voucher/header/Cabecera.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "voucher/FrmMvVentas.h"

#include <QLineEdit>

namespace voucher {

void Cabecera::VerRelacion() {}

// Least form until the header's seller defaults land: the seller's own deposit only.
void Cabecera::CargarDeposito() {
  if (estado.mRevalidando) return;
  QLineEdit* vendedor = form.CampoCabecera(QStringLiteral("IdVendedor"));
  QLineEdit* deposito = form.CampoCabecera(QStringLiteral("IdDeposito"));
  if (!vendedor || !deposito || vendedor->text().trimmed().isEmpty()) return;
  data::DB_Dll& db = data::gDB();
  const QString valor = db.DatosTabla(QStringLiteral("V_TA_VENDEDORES"), vendedor->text().trimmed(), QStringLiteral("IdDeposito"),
                                      QStringLiteral("IDVENDEDOR"), rt::Value(int32_t(8)), QString(), true, true);
  if (!valor.trimmed().isEmpty()) deposito->setText(valor.trimmed());
}

void Cabecera::ObtieneCuentaImputacion(const QString&, QString& Mensaje, bool& Resultado) {
  Mensaje.clear();
  Resultado = true;
}

void Cabecera::CreditoExcedido(const QString&, bool& Resultado) { Resultado = false; }

void Cabecera::ValidacionesFactura(QString& Mensaje, const QString&, const QString&, const QString&, db::Recordset&, bool) {
  Mensaje.clear();
}

}  // namespace voucher
