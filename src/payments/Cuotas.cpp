// The instalments of a card line: whether the account has surcharged plans, the dialog that
// picks one, and what it hands back to the line.
#include "payments/FrmCuotas.h"
#include "payments/FrmMvVentasTotales.h"

#include "common/Formato.h"
#include "common/ManejaError.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace payments {

using rt::Money;

namespace {

// As the amounts show with the configured decimals.
Money redondeado(Money m) { return helper::utiles().TextoACurrency(common::FmtMoneda(m, -1, false)); }

}  // namespace

// Importe, Socio, Cupon and Autorizacion go in and out. The last three fill the dialog's boxes and
// are overwritten only after acceptance, as are Cuotas, ImporteTarjeta and Recargo. Importe can
// change earlier, when it is cut to pTotal.
void FrmMvVentasTotales::VerCuotas(const QString& Codigo, int16_t& Cuotas, Money& ImporteTarjeta, Money& Recargo,
                                   Money& Importe, QString& Socio, QString& Cupon, QString& Autorizacion) {
  const QString rutina = QStringLiteral("VerCuotas");
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return common::ManejaError(e, 18, rutina); });
  helper::ClsUtiles& u = helper::utiles();
  std::unique_ptr<FrmCuotas> d;
  // Cleared on every call, so a true value afterwards means that the dialog was shown in this call
  // and closed without pAceptar. An account without surcharged plans leaves it false.
  estado.PlanCancelado = false;
  paso.ejecuta([&] {
    bool conRecargo = false;
    paso([&] {
      data::DB_Dll& base = data::gDB();
      db::Recordset rs;
      QString sql = FrmCuotas::SentenciaPlanes(Codigo);
      base.AbrirRecordset(sql, rs);
      // One row with a surcharge above zero is enough, so the loop ends there.
      while (rs.State() != 0 && !rs.EOF() && !conRecargo) {
        conRecargo = u.TextoACurrency(rt::toText(rs.value(QStringLiteral("Recargo")))) > Money();
        rs.MoveNext();
      }
      if (rs.State() != 0) base.CierraRecordset(rs);
    });
    // Leaves the whole sequence, not just a step: no dialog is built and the caller's values stay
    // as they were.
    if (!conRecargo) return;
    Money faltante;
    paso([&] {
      const QString vuelto = lblVuelto ? lblVuelto->text() : QString();
      // The label is split at its first colon: "Faltante: 150" gives 150. Without a colon, or with
      // another word before it, faltante stays zero.
      const int dos = vuelto.indexOf(QLatin1Char(':'));
      if (dos >= 0 && rt::Trim(vuelto.left(dos)).compare(QLatin1String("Faltante"), Qt::CaseInsensitive) == 0)
        faltante = u.TextoACurrency(rt::Trim(vuelto.mid(dos + 1)));
    });
    paso([&] {
      if (Importe > pTotal) Importe = pTotal;
    });
    paso([&] {
      d = std::make_unique<FrmCuotas>(this);
      d->pCuenta = Codigo;
      d->pTotalTjt = redondeado(faltante);
      d->pTotalPer = redondeado(importeCampo(QStringLiteral("PercepIb")) + importeCampo(QStringLiteral("PercepIVA")));
      // The missing amount is only the default. With 150 missing and an Importe of 100, the dialog
      // starts from 100; with an Importe of zero it starts from 150.
      if (!Importe.isZero()) d->pTotalTjt = redondeado(Importe);
    });
    paso([&] {
      d->campo(QStringLiteral("SOCIO"))->setText(Socio);
      d->campo(QStringLiteral("CUPONNRO"))->setText(Cupon);
      d->campo(QStringLiteral("AUTORIZACION"))->setText(Autorizacion);
    });
    paso([&] { ui::dialogs().showModal(*d); });
    if (!d->pAceptar) {
      estado.PlanCancelado = true;
      return;
    }
    paso([&] {
      Recargo = redondeado(d->pRecargoTjt);
      ImporteTarjeta = redondeado(d->importeCampo(QStringLiteral("IMPORTE")));
      Cuotas = static_cast<int16_t>(rt::CInt(rt::Value(d->importeCampo(QStringLiteral("CUOTAS")))));
      Socio = d->campo(QStringLiteral("SOCIO"))->text();
      Cupon = d->campo(QStringLiteral("CUPONNRO"))->text();
      Autorizacion = d->campo(QStringLiteral("AUTORIZACION"))->text();
    });
    paso([&] {
      // This return ends only the current step. The copies in scCuotas and scImporte are kept for
      // credit requests alone.
      if (!esSolicitudCredito) return;
      scCuotas = Cuotas;
      scImporte = ImporteTarjeta;
    });
  });
  d.reset();
}

}  // namespace payments
