// The business unit of a point of sale for the form's voucher type and letter, shown beside the
// header's point of sale, and the voucher renumbered for it.
#include "voucher/startup/Arranque.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/save/Grabacion.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

using namespace data;

namespace voucher {

namespace {

const QString kSinUnidad = QStringLiteral("...");

using common::es;

}  // namespace

void Arranque::CargarDescUnegocio(const QString& Sucursal) {
  if (Sucursal.isEmpty()) {
    form.LblDescPDV->setText(kSinUnidad);
    return;
  }
  const QLineEdit* caja = form.CampoCabecera(QStringLiteral("LETRA"));
  QString letra = caja ? caja->text().trimmed() : QString();
  const QString tc = form.tipos().FNTC();
  if (letra.isEmpty()) {
    if (es(tc, {"FC", "NC", "ND", "TKFC"})) letra = QStringLiteral("A");
    else if (es(tc, {"TK"})) letra = QStringLiteral("X");
  }
  // The letter names a column: only a voucher letter may, anything else has no default to read.
  letra = letra.toUpper();
  if (letra.size() != 1 || !QStringLiteral("ABCERXM").contains(letra)) {
    form.LblDescPDV->setText(kSinUnidad);
    return;
  }
  DB_Dll& base = gDB();
  QString sql = QStringLiteral("SELECT Unegocio FROM V_TA_CPTE WHERE CODIGO=") + base.SQLValue(rt::Value(tc), QStringLiteral("'")) +
                QStringLiteral(" AND ") + letra + QStringLiteral("_SUC_DEFAULT=") +
                base.SQLValue(rt::Value(Sucursal), QStringLiteral("'"));
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  if (rs.State() == 0 || rs.EOF()) {
    base.CierraRecordset(rs);
    form.LblDescPDV->setText(kSinUnidad);
    return;
  }
  const QString unidad = rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("Unegocio")))).trimmed();
  base.CierraRecordset(rs);
  form.LblDescPDV->setText(base.DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("Descripcion"),
                                           QStringLiteral("Codigo"), rt::Value(int32_t(8)), QString(), true));
  form.LblDescPDV->repaint();
  form.grabacion().AsignarNumeroComprobante(false);
}

}  // namespace voucher
