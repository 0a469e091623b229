#include "voucher/mail/Correo.h"

#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "sending/EstadoEnvio.h"
#include "sending/FrmEnviar.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace voucher {

QString CfgFormaDePagoUnegocio(const QString& Unidad) {
  return data::CfgAux(QStringLiteral("FormaDePago_UN_") + Unidad.trimmed(), QString());
}

QString MailFijo(const QString& s) {
  if (s.trimmed().isEmpty() || !s.contains(QLatin1Char('@')) || s.size() < 6) return QString();
  return s;
}

QString TextoPeriodo(const QString& fecha) {
  const QDate d = QDate::fromString(fecha.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) return QString();
  return QString::number(d.month()) + QLatin1Char('-') + QString::number(d.year());
}

bool VendedorExceptuado(const QString& lista, const QString& vendedor) {
  const QString l = lista.trimmed();
  if (l.isEmpty()) return false;
  for (const QString& v : l.split(QLatin1Char(',')))
    if (v.trimmed().compare(vendedor.trimmed(), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString ReemplazaMarca(const QString& texto, const QString& marca, const QString& valor) {
  return QString(texto).replace(marca, valor, Qt::CaseInsensitive);
}

namespace {

// "Fecha Cpte: <date> Nro: <key> Total: $ <total>" from the saved header row; nothing without it.
std::optional<QString> detalleFactura(const QString& tc, const QString& id) {
  data::DB_Dll& base = data::Session::current().gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT fecha, Importe FROM V_MV_CPTE WHERE tc = ") + db::textLiteral(tc) +
                QStringLiteral(" AND idcomprobante = ") + db::textLiteral(id);
  base.AbrirRecordset(sql, rs);
  std::optional<QString> r;
  if (rs.State() != db::adStateClosed && !rs.EOF()) {
    const rt::Value fecha = rs.Fields(QStringLiteral("fecha")).Value();
    const QString textoFecha = fecha.isDate() ? fecha.dateValue().date().toString(QStringLiteral("dd/MM/yyyy")) : db::fieldText(rs, "fecha");
    r = QStringLiteral("Fecha Cpte: ") + textoFecha + QStringLiteral(" Nro: ") + id + QStringLiteral(" Total: $ ") +
        common::FmtMoneda(db::fieldText(rs, "Importe"), 2, true);
  }
  base.CierraRecordset(rs);
  return r;
}

}  // namespace

void Correo::VerificaMail() {
  const QString id = (form.TextoCaja("SUCURSAL") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA")).trimmed();
  const QString eMailFijo = MailFijo(form.TextoCaja("SOLICITANTE"));
  const QString fntc = form.tipos().FNTC();
  QAction* mensaje = FrmMvVentas::Boton(form.TbarImp, 5);
  const bool pulsado = mensaje && mensaje->isChecked();
  bool forzar = false;
  if (pulsado) {
    sending::FrmEnviar& v = sending::frmEnviar();
    v.Carga();
    const bool automatico = form.ModoAutomatico();
    if (automatico) {
      QString aux;
      QString asunto = data::Cfg(QStringLiteral("TP_V_factAutomatica_txtAsunto"));
      data::Cfg(QStringLiteral("TP_V_factAutomatica_txtmensaje"), aux);
      QString texto = aux;
      const QString periodo = TextoPeriodo(form.TextoCaja("Fecha"));
      const QString nombre = form.TextoCaja("Nombre");
      asunto = ReemplazaMarca(ReemplazaMarca(asunto, QStringLiteral("<PERIODO>"), periodo), QStringLiteral("<NOMBRE>"), nombre);
      texto = ReemplazaMarca(texto, QStringLiteral("<PERIODO>"), periodo);
      texto = ReemplazaMarca(texto, QStringLiteral("<NOMBRE>"), nombre);
      texto = ReemplazaMarca(texto, QStringLiteral("<FORMADEPAGO>"), CfgFormaDePagoUnegocio(data::Session::current().UnegocioSesion));
      if (texto.contains(QStringLiteral("<DETALLEFACTURA>"), Qt::CaseInsensitive))
        if (const auto d = detalleFactura(fntc, id)) texto = ReemplazaMarca(texto, QStringLiteral("<DETALLEFACTURA>"), *d);
      v.AsignaCampo(QStringLiteral("Asunto"), asunto);
      v.Mensaje()->setPlainText(texto);
    }
    const bool modoUno = sending::estadoEnvio().ModoEnvioMail == 1;
    v.ChkAutomatico()->setChecked(modoUno);
    v.MostrarAntes = !modoUno;
    if (automatico) {
      if (data::Cfg(QStringLiteral("TP_V_factAutomatica_ExceMailProf")).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0 &&
          fntc == QLatin1String("FP"))
        return;
      QString lista;
      data::Cfg(QStringLiteral("TP_V_factAutomatica_ExceMailVdor"), lista);
      if (VendedorExceptuado(lista, form.TextoCaja("IdVendedor"))) return;
    }
    forzar = true;
  }
  QString cuenta = form.TextoCaja("CUENTA");
  QString tc = fntc;
  bool pantalla = false;
  sending::frmEnviar().VerificaeMail(cuenta, tc, id, pantalla, forzar, eMailFijo);
}

}  // namespace voucher
