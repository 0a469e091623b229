// A stored voucher that holds the number the electronic numbering expects is moved to another
// point of sale when it was never authorised electronically and the operator agrees.
#include "voucher/rules/Reglas.h"

#include "renumbering/Renumeracion.h"

#include "common/ManejaError.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/services/Servicios.h"

namespace voucher {

namespace {

QString literalRenumera(const QString& texto) { return data::gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }

}  // namespace

// The point of sale a renumbered voucher moves to: "1" before the old one in at least three
// digits when it starts with "0" (0003 gives 1003), else the old one plus one (1003 gives 1004).
QString SucursalRenumerada(const QString& Sucursal) {
  const qlonglong n = static_cast<qlonglong>(rt::Val(Sucursal));
  if (Sucursal.startsWith(QLatin1Char('0'))) return QLatin1Char('1') + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
  return QString::number(n + 1);
}

void Reglas::RenumeraPorElectronica(const QString& TC, const QString& Sucursal, const QString& Numero,
                                    const QString& Letra) {
  try {
    // An authorised voucher must never be moved: unless the read answers, nothing is asked.
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE_ELECTRONICOS WHERE TC = ") + literalRenumera(TC) +
                  QStringLiteral(" AND IDCOMPROBANTE = ") + literalRenumera(Sucursal + Numero + Letra);
    db::Recordset rs;
    data::gDB().AbrirRecordset(sql, rs);
    if (rs.State() != db::adStateOpen) return;  // AbrirRecordset has reported the failure
    const bool autorizado = !rs.EOF();
    data::gDB().CierraRecordset(rs);
    if (autorizado) return;
  } catch (const rt::RuntimeError& e) {
    common::ManejaError(e, ui::vbOKOnly, QStringLiteral("RenumeraPorElectronica"));
    return;
  }

  const QString pregunta =
      QStringLiteral("Atención, el comprobante ") + TC + QLatin1Char(' ') + Sucursal + QLatin1Char(' ') + Numero + QLatin1Char(' ') +
      Letra + QStringLiteral(" ya se encuentra registrado,") +
      QStringLiteral("No podra continuar haste resolver este inconveniente, ¿Desea que el Sistema renumere automaticamente el "
                     "comprobante existente, para poder utilizar el numero propuesto por la electronica...?");
  if (ui::MsgBox(pregunta, ui::vbYesNo + ui::vbQuestion, QStringLiteral("AVISO AL OPERADOR!")) != ui::vbYes) return;

  // The renumbering shows its own messages; the caller reads the header again if it needs to.
  try {
    QString sentencias;
    renumbering::Renumeracion copia;
    copia.GeneraFacturaEnBaseAOtra(TC, Sucursal, Numero, Letra, SucursalRenumerada(Sucursal), Numero, Letra, false, sentencias);
  } catch (const rt::RuntimeError&) {
  }
}

}  // namespace voucher
