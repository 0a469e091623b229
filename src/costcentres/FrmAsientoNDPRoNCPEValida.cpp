// The check of one entry box: dates, numbering and the duplicate voucher, the motive, the
// accounts (main code in place of the optional one, headings, means of payment, reserved
// accounts, line 1 repeated) and the amounts.
#include "costcentres/FrmAsientoNDPRoNCPE.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteCliPro.h"
#include "lookup/Periodos.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"

#include <QLabel>
#include <QLineEdit>

namespace costcentres {

namespace {

using common::es;

}  // namespace

void FrmAsientoNDPRoNCPE::avisa(const QString& Texto) {
  HayError = true;
  ui::MsgBox(Texto, ui::vbOKOnly | ui::vbCritical, QStringLiteral("Aviso al operador..."));
}

void FrmAsientoNDPRoNCPE::CampoValida(QLineEdit& Caja) {
  HayError = false;
  const QString valor = Caja.text().trimmed();
  const QString campo = ui::DataField(&Caja).trimmed();
  helper::ClsUtiles& u = helper::utiles();
  common::StepRunner paso(QStringLiteral("CAMPO_VALIDA"), 18, [](const rt::RuntimeError& e, int b, const QString& r) {
    return data::gDB().TratamientoErrores(e, b, r);
  });
  paso.ejecuta([&] {
    if (es(campo, "FECHA")) {
      if (valor.isEmpty()) {
        Caja.setText(FechaFac);
        return avisa(QStringLiteral("Debe informar la fecha del Asiento Contable!!!"));
      }
      if (!rt::IsDate(rt::Value(valor))) return avisa(QString::fromUtf8("La Fecha Ingresada no es válida!!!"));
    } else if (es(campo, "SUCURSAL") || es(campo, "NUMERO")) {
      if (valor.isEmpty() || !u.EsNumerico(rt::Value(valor))) return avisa(QStringLiteral("Se requiere un valor numerico"));
      const bool sucursal = es(campo, "SUCURSAL");
      paso([&] {
        Caja.setText(QString::number(u.TextoALong(valor)).rightJustified(sucursal ? 4 : 8, QLatin1Char('0')));
      });
      if (sucursal && !Grabando) {
        paso([&] {
          QString suc = Caja.text(), nro, letra;
          bool modifica = false;
          accounting::Obtener_Nro_Comprobante(QStringLiteral("NCPE"), suc, nro, letra, modifica, true, FechaFac, QString(), false);
          Campo(QStringLiteral("NUMERO"))->setText(nro);
        });
      }
    } else if (es(campo, "LETRA")) {
      validaLetra();
    } else if (es(campo, "MOTIVO")) {
      if (valor.isEmpty()) return;
      QString descripcion;
      bool existe = false;
      paso([&] {
        db::Recordset rs;
        QString sql = QStringLiteral("SELECT Descripcion FROM V_TA_MOTIVOCPRA with(nolock) WHERE IDMOTIVOCPRA = ") +
                      db::textLiteral(u.AjustaCodigo(valor, 4)) + QStringLiteral(" AND CHARINDEX(HABILITADOPARA,'NCPE',1)>0");
        data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
        existe = rs.State() != db::adStateClosed && !rs.EOF();
        if (existe) descripcion = db::fieldText(rs, "Descripcion");
        data::gDB().CierraRecordset(rs);
      });
      lblMot->setText(existe ? descripcion : QStringLiteral("..."));
      if (!existe) return avisa(QStringLiteral("El motivo ingresado es inexistente"));
    } else {
      bool ok = false;
      const int linea = campo.toInt(&ok);
      if (ok && linea >= 1 && linea <= 12) {
        if (valor.isEmpty()) {
          lblFields(linea)->setText(QStringLiteral("..."));
        } else if (!validaCuenta(Caja, valor, linea)) {
          return;
        }
        RecalculaTotales();
      }
    }
    if (HayError) return;
    // Amounts.
    if ((campo.endsWith(QLatin1Char('D'), Qt::CaseInsensitive) || campo.endsWith(QLatin1Char('H'), Qt::CaseInsensitive)) &&
        !valor.isEmpty()) {
      paso([&] { Caja.setText(common::FmtMoneda(valor, -1, false)); });
      if (Tope != rt::Money() && (totalDebe() > Tope || totalHaber() > Tope))
        return avisa(QStringLiteral("El importe no puede superar el valor del comprobante origen: ") + rt::toText(rt::Value(Tope)));
      if (u.TextoACurrency(valor) < rt::Money()) return avisa(QStringLiteral("El importe no puede estar en negativo "));
    }
  });
}

bool FrmAsientoNDPRoNCPE::validaCuenta(QLineEdit& Caja, const QString& valor, int linea) {
  QString codigo = valor;
  db::Recordset rs;
  bool opcional = false;
  if (!lookup::ExisteCuenta(codigo, rs, true, opcional)) {
    avisa(QStringLiteral("Cuenta Inexistente..."));
    return false;
  }
  if (opcional) Caja.setText(codigo);
  codigo = codigo.trimmed();
  const rt::Value titulo = rs.value(QStringLiteral("TITULO"));
  const QString medio = db::fieldText(rs, "MEDIODEPAGO").trimmed();
  const QString descripcion = db::fieldText(rs, "Descripcion");
  data::gDB().CierraRecordset(rs);
  if (!titulo.isNull() && !rt::toText(titulo).trimmed().isEmpty() && rt::CBool(titulo)) {
    avisa(QStringLiteral("La cuenta ingresada no es imputable."));
    return false;
  }
  if (!medio.isEmpty()) {
    avisa(QStringLiteral("La cuenta ingresada no puede ser un Medio de Pago."));
    return false;
  }
  if (!lookup::CuentaHabilitadaUsuario(data::Session::current().UsuarioLogeado, codigo)) {
    avisa(QStringLiteral("La Cuenta: ") + codigo + QString::fromUtf8(" está reservada."));
    return false;
  }
  if (linea > 1 && codigo.compare(Campo(QStringLiteral("1"))->text(), Qt::CaseInsensitive) == 0) {
    avisa(QStringLiteral("La Cuenta: ") + codigo + QStringLiteral(" ya esta informada en la linea 1."));
    return false;
  }
  lblFields(linea)->setText(descripcion);
  return true;
}

void FrmAsientoNDPRoNCPE::validaLetra() {
  helper::ClsUtiles& u = helper::utiles();
  const QString sucursal = QString::number(u.TextoALong(Campo(QStringLiteral("SUCURSAL"))->text())).rightJustified(4, QLatin1Char('0'));
  const QString numero = QString::number(u.TextoALong(Campo(QStringLiteral("NUMERO"))->text())).rightJustified(8, QLatin1Char('0'));
  QString letra = Campo(QStringLiteral("LETRA"))->text().trimmed();
  const QString fecha = Campo(QStringLiteral("FECHA"))->text();
  QString mensaje;
  if (!accounting::ValidaNumeracionComprobante(TC, sucursal, numero, letra, mensaje, fecha)) return avisa(mensaje);
  if (!Modificando) {
    const QString sql = QStringLiteral("SELECT TOP 1 TC FROM @ADMIN_MV_ASIENTOS with(nolock) WHERE TC = ") + db::textLiteral(TC) +
                        QStringLiteral(" AND SUCURSAL = ") + db::textLiteral(sucursal) + QStringLiteral(" AND NUMERO = ") +
                        db::textLiteral(numero) + QStringLiteral(" AND LETRA = ") + db::textLiteral(letra);
    if (data::gDB().HayFila(sql)) return avisa(QStringLiteral("El Comprobante ya fue cargado."));
  }
  DetalleOn(true);
}

}  // namespace costcentres
