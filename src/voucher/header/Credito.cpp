// The credit-limit check of the header's customer (CreditoExcedido): the whole account's balance
// with its pending cheques, then the header seller's own limit.
#include "voucher/header/Cabecera.h"

#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteCliPro.h"
#include "lookup/SaldoCuenta.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>

namespace voucher {

namespace {


QString importe(rt::Money m) { return rt::CStr(rt::Value(m)); }

}  // namespace

QString Cabecera::MensajeCreditoExcedido(bool Vendedor, bool Autorizacion, rt::Money Limite, rt::Money Saldo,
                                         const QString& IdVendedor, rt::Money Total, rt::Money Cobrado) {
  const QChar cr(u'\r');
  QString m = QStringLiteral("Credito Excedido, Limite establecido: ") + importe(Limite) + cr;
  if (Vendedor)
    m += (Autorizacion ? QStringLiteral(" Saldo Actual : ") : QStringLiteral(" Saldo Actual: ")) + importe(Saldo) +
         QStringLiteral(" (para el vendedor: ") + IdVendedor + QStringLiteral(") ");
  else
    m += QStringLiteral(" Saldo Actual (Incluido Valores pendientes): ") + importe(Saldo);
  m += cr;
  m += (Vendedor || Autorizacion ? QStringLiteral("Comprobante Actual:") : QStringLiteral("Comprobante Actual  :")) +
       importe(Total) + cr;
  m += QStringLiteral("Cobranza Actual:") + importe(Cobrado);
  return m;
}

rt::Money Cabecera::ChequesPendientes(const QString& Cuenta) {
  data::DB_Dll& db = data::gDB();
  QLineEdit* fecha = form.CampoCabecera(QStringLiteral("fecha"));
  const QDate dia = fecha ? rt::toDate(rt::Value(fecha->text())).date() : QDate();
  QString sql = QStringLiteral("EXEC kv_rp_chequespendiente ") + db::textLiteral(Cuenta.trimmed()) + QStringLiteral(", ") +
                db::textLiteral(dia.toString(QStringLiteral("dd/MM/yyyy")));
  db::Recordset cheques;
  long filas = 0;
  db.EjecutaConsultaSQL(sql, filas, &cheques);
  // The data layer has told the operator; the check gives up rather than judge the account, or
  // cache its balance, without the cheques.
  if (cheques.State() != db::adStateOpen) {
    const db::Errors& errores = db.gCnn().errors();
    if (!errores.isEmpty()) throw db::DbError(errores.first());
    throw rt::RuntimeError(3704, QStringLiteral("No se pudieron leer los cheques pendientes de la cuenta"));
  }
  rt::Money importe;
  if (!cheques.EOF() && !cheques.value(QStringLiteral("Importe")).isNull()) importe = rt::CCur(cheques.value(QStringLiteral("Importe")));
  db.CierraRecordset(cheques);
  return importe;
}

void Cabecera::CreditoExcedido(const QString& Cuenta, bool& Resultado) {
  Resultado = false;
  if (estado.LimiteExcedido) {
    Resultado = true;
    return;
  }
  if (estado.ModificacionRemitos || estado.ModificacionFacturas) return;

  data::DB_Dll& db = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  db::Recordset rs;
  QString codigo = Cuenta;
  if (!lookup::ExisteCliPro(QStringLiteral("vt_clientes"), codigo, rs, true, 0)) {
    db.CierraRecordset(rs);
    return;
  }

  const bool pideClave = data::Session::current().PideClaveCredito;
  const rt::Money total = form.Totales().mTotal;
  const rt::Money cobrado = form.Totales().mTotalCobrado;
  const auto muestraSaldo = [&](rt::Money saldo) {
    if (form.CmdSaldo) form.CmdSaldo->setText(common::FmtMoneda(saldo, -1, false));
  };
  const auto aviso = [](const QString& texto) {
    ui::MsgBox(texto, ui::vbInformation + ui::vbOKOnly, QStringLiteral("ATENCIóN!!!"));
  };

  estado.SaldoClienteImporte = rt::Money();
  estado.LimiteCredito = u.TextoACurrency(db::fieldText(rs, QStringLiteral("LIMITE_CREDITO")));
  if (estado.LimiteCredito <= rt::Money()) {
    estado.SaldoClienteImporte = lookup::ObtieneSaldoCuenta(Cuenta, QString());
    muestraSaldo(estado.SaldoClienteImporte);
  } else {
    if (estado.SaldoCliente.compare(QLatin1String("No Obtenido"), Qt::CaseInsensitive) != 0) {
      estado.SaldoClienteImporte = u.TextoACurrency(estado.SaldoCliente);
    } else {
      rt::Money saldo = lookup::ObtieneSaldoCuenta(Cuenta, QString());
      muestraSaldo(saldo);
      if (!estado.LimiteSinCheques) saldo = saldo + ChequesPendientes(Cuenta);
      estado.SaldoClienteImporte = saldo;
      estado.SaldoCliente = importe(saldo);
    }
    if (estado.SaldoClienteImporte + total - cobrado > estado.LimiteCredito) {
      if (pideClave) {
        estado.MotivoAutorizacion = QStringLiteral("02");
        if (!estado.mRevalidando)
          aviso(MensajeCreditoExcedido(false, true, estado.LimiteCredito, estado.SaldoClienteImporte, QString(), total,
                                       cobrado));
      } else {
        aviso(MensajeCreditoExcedido(false, false, estado.LimiteCredito, estado.SaldoClienteImporte, QString(), total,
                                     cobrado));
        estado.LimiteExcedido = true;
        Resultado = true;
      }
    }
  }

  if (!Resultado) {
    QLineEdit* caja = form.CampoCabecera(QStringLiteral("IdVendedor"));
    const QString vendedor = caja ? caja->text().trimmed() : QString();
    if (!vendedor.isEmpty()) {
      rt::Money limite;
      for (int n = 1; n <= 5; ++n)
        if (db::fieldText(rs, QStringLiteral("idvendedor%1").arg(n)).trimmed().compare(vendedor, Qt::CaseInsensitive) == 0)
          limite = u.TextoACurrency(db::fieldText(rs, QStringLiteral("Limite_Credito%1").arg(n)));
      if (limite > rt::Money()) {
        estado.SaldoClienteImporte = lookup::ObtieneSaldoCuenta(Cuenta, vendedor);
        estado.LimiteCredito = limite;
        if (estado.SaldoClienteImporte + total - cobrado > limite) {
          helper::progreso().Cierra();
          if (pideClave) {
            estado.MotivoAutorizacion = QStringLiteral("02");
            if (!estado.mRevalidando)
              aviso(MensajeCreditoExcedido(true, true, limite, estado.SaldoClienteImporte, vendedor, total, cobrado));
          } else {
            aviso(MensajeCreditoExcedido(true, false, limite, estado.SaldoClienteImporte, vendedor, total, cobrado));
            estado.LimiteExcedido = true;
            Resultado = true;
          }
        }
      }
    }
  }
  db.CierraRecordset(rs);
}

}  // namespace voucher
