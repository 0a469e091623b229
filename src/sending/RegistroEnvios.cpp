#include "sending/RegistroEnvios.h"

#include "common/Scripts.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/FrmEnviar.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace sending {

QString NumeroWhatsappLog(const QString& numero) {
  QString n = numero;
  n.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
  return helper::utiles().LimpiaTexto(n);
}

void FrmEnviar::RegistrarEnvio(bool HayError, const QString& TextoError, const QString& CodigoActivador, bool esWhatsapp) {
  const auto& r = ui::WidgetRegistry::of(this);
  const QString usuario = data::Session::current().UsuarioLogeado;
  FilaEnvio f;
  if (esWhatsapp) {
    f.De = usuario;
    f.Para = NumeroWhatsappLog(ui::Text(r.control(QStringLiteral("txtParaWhatsapp"))));
    f.Asunto = QStringLiteral("Enviado Via Whatsapp");
    f.Mensaje = ui::Text(r.control(QStringLiteral("txtMensajeWhatsapp")));
    f.CuentaEmail = QStringLiteral("Whatsapp");
  } else {
    f.De = de_->text();
    f.Para = para_->text();
    f.Asunto = asunto_->text();
    f.Mensaje = TextoMensaje();
    f.Adjunto = txtAttach_->text();
    f.CuentaEmail = cuenta.MailUsuario;
  }
  f.CodigoActivador = CodigoActivador;
  f.Usuario = usuario;
  f.TC = TC;
  f.IdComprobante = IdComprobante;
  f.Status = HayError ? TextoError : QStringLiteral("OK");
  f.Cuenta = Cuenta;
  f.Tipo = QStringLiteral("E");

  data::DB_Dll& base = data::Session::current().gDB();
  db::Recordset rs;
  common::StepRunner paso(QStringLiteral("RegistrarEnvio"));
  paso.ejecuta([&] {
    paso([&] {
      QString sql = QStringLiteral("SELECT * FROM V_MA_EMAILMOV WHERE 1 = 0");
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenDynamic, db::adLockOptimistic, -1, true);
      if (rs.State() == db::adStateClosed)
        throw rt::RuntimeError(3704, QStringLiteral("No se pudo abrir el registro de envíos"), QStringLiteral("RegistrarEnvio"));
      rs.AddNew();
    });
    paso([&] {
      const std::pair<const char*, rt::Value> columnas[] = {
          {"De", f.De},           {"Para", f.Para},
          {"Asunto", f.Asunto},   {"Mensaje", f.Mensaje},
          {"Adjunto", f.Adjunto}, {"CodigoActivador", f.CodigoActivador},
          {"FechaHora", common::FechaServidor()},
          {"Usuario", f.Usuario}, {"TC", f.TC},
          {"IdComprobante", f.IdComprobante},
          {"Status", f.Status},   {"Cuenta", f.Cuenta},
          {"CuentaEmail", f.CuentaEmail},
          {"Tipo", f.Tipo}};
      for (const auto& [columna, valor] : columnas) rs.Fields(QLatin1String(columna)) = valor;
    });
    paso([&] { rs.Update(); });
  });
  rt::pasaPorAlto<rt::TodaFalla>([&] { base.CierraRecordset(rs); });
}

void FrmEnviar::ActualizaContestado(const QString& Usuario, const QString& UIDL, const QString& CuentaEmail) {
  if (UIDL.trimmed().isEmpty()) return;
  long filas = 0;
  QString sql = QStringLiteral("UPDATE V_MA_EMAILMOV SET STATUS = 'HTML', contestadopor = ") + db::textLiteral(Usuario.trimmed()) +
                QStringLiteral(" WHERE uidl = ") + db::textLiteral(UIDL);
  data::Session::current().gDB().EjecutaConsultaSQL(sql, filas);
}

}  // namespace sending
