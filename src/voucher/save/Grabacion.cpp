// The voucher's number and the form's header recordset, in their least form until the save
// statements land.
#include "voucher/save/Grabacion.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

using namespace data;
using namespace helper;

namespace voucher {

void Grabacion::AbrirRecordset(const QString& Tabla) {
  QString sql = QStringLiteral("SELECT TOP 1 * FROM ") + Tabla;
  gDB().AbrirRecordset(sql, form.LrcsCabecera, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
}

void Grabacion::AsignarNumeroComprobante(bool) {
  // Counted delivery notes and proformas take point of sale "9999" and letter "X"; the number
  // series of the other types come with the voucher save statements.
  form.tipos().FNTC();
  if (!estado.EsRemitoOProformaContado) return;
  if (QLineEdit* sucursal = form.CampoCabecera(QStringLiteral("SUCURSAL"))) sucursal->setText(QStringLiteral("9999"));
  if (QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"))) letra->setText(QStringLiteral("X"));
}

}  // namespace voucher
