// Services of other subsystems that the form reaches through its own members, each in the least
// form their contract allows until their subsystem brings the real one (the members are virtual
// so that tests record the calls).
#include "voucher/FrmMvVentas.h"

#include "common/ConfigFormulario.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QDate>

using namespace data;
using namespace helper;

namespace voucher {

void FrmMvVentas::FrmFhOperativa() {
  // The operating date, proposed as today's; a text that is no date is refused.
  for (;;) {
    ui::InputBoxRequest pedido;
    pedido.prompt = QStringLiteral("Fecha Operativa");
    pedido.title = QStringLiteral("Fecha Operativa");
    pedido.defaultText = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const ui::InputBoxResult r = ui::dialogs().inputBox(pedido);
    if (!r.accepted) return;
    const QDate fecha = QDate::fromString(r.text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (fecha.isValid()) {
      modulo().FechaOperativa = fecha.toString(QStringLiteral("dd/MM/yyyy"));
      return;
    }
    ui::MsgBox(QStringLiteral("FECHA INCORRECTA"));
  }
}

bool FrmMvVentas::VerificaCpteReposicion() {
  // False without the terminal's branch; the order type's row for the branch is checked with
  // the replication to points of sale.
  if (Cfg(QStringLiteral("TPV_SUCURSAL")).trimmed().isEmpty()) return false;
  return gDB().ExisteEnTabla(QStringLiteral("V_TA_CPTE"), QStringLiteral("NP"), QStringLiteral("CODIGO"));
}

bool FrmMvVentas::TieneControladorFiscal() { return false; }  // no fiscal printer until its driver lands
void FrmMvVentas::AsignarCom() {}

void FrmMvVentas::CargaMonedas() {
  const bool varias = Session::current().MultiplesMonedas;
  CmbMoneda->setVisible(varias);
  CmbMoneda->clear();
  if (varias) {
    QString sql = QStringLiteral("SELECT * FROM TA_MONEDAS with(nolock) ORDER BY CODIGO");
    db::Recordset rs;
    gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    while (rs.State() != 0 && !rs.EOF()) {
      CmbMoneda->addItem(rt::toText(utiles().ValorCampo(rs.value(QStringLiteral("Descripcion")))).trimmed().toUpper());
      rs.MoveNext();
    }
    gDB().CierraRecordset(rs);
    if (CmbMoneda->count() > 0) CmbMoneda->setCurrentIndex(0);
  }
  CmbMoneda->setVisible(varias);
}

bool FrmMvVentas::PermiteModificarLista(const QString&) { return false; }  // no right recorded yet

void FrmMvVentas::RecuperaConfigFormulario() { common::RecuperaConfigFormulario(*this, QString()); }
void FrmMvVentas::SucursalEFC() { mCmnCptes.esElectronica = true; }
void FrmMvVentas::SucursalFP() {}
void FrmMvVentas::GrabaConfigFormulario() { common::GrabaConfigFormulario(*this, QString()); }

}  // namespace voucher
