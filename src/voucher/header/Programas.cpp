// The family programs started from the form: collections, last vouchers issued, an article's
// stock card and a money transfer to the destination cash box. No password goes on a command
// line (every local user can read it): "@Password=" stays empty and the installation's
// vouched-login secret travels only in the child's environment, as the common launcher does.
#include "voucher/header/Cabecera.h"

#include "data/DB_Dll.h"
#include "data/MenuExes.h"
#include "data/PasswordHash.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QLineEdit>
#include <QProcessEnvironment>

namespace voucher {

namespace {

// The programs' file names are settings; the demo database names them.
QString programa(const char* clave) { return data::Cfg(QLatin1String(clave)).trimmed(); }

// Starts a program of the folder directly, the secret in its environment only. A value that
// would add an item of its own to the line starts nothing.
void iniciaDirecto(FrmMvVentas& f, const char* clave, const QString& linea, const QStringList& valores) {
  for (const QString& v : valores)
    if (data::AgregaItemLinea(v)) {
      ui::MsgBox(QStringLiteral("Un dato contiene \"@\", que agregaría datos a la línea de comandos del "
                                "programa: no se inicia."),
                 ui::vbCritical, QStringLiteral("Atención"));
      return;
    }
  const QString ruta = data::RutaProgramaHermano(programa(clave));
  if (ruta.isEmpty()) return;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.remove(QString::fromLatin1(data::kVariableIngresoAvalado));
  const data::ConfiguracionInstalacion cfg = data::LeeConfiguracionInstalacion();
  if (!cfg.ClaveIngresoAvalado.isEmpty())
    entorno.insert(QString::fromLatin1(data::kVariableIngresoAvalado), cfg.ClaveIngresoAvalado);
  f.servicios().IniciaPrograma(ruta, QStringList{linea}, entorno);
}

// The launcher's parameters, built from fixed items so that only the values are outside text.
data::ParametroArmado itemsFichaStock(const QString& IdArticulo, const QString& Deposito) {
  return {{QStringLiteral("@IDARTICULO="), IdArticulo}, {QStringLiteral(";@IdDeposito="), Deposito}};
}

data::ParametroArmado itemsTransferencia() {
  const data::Session& s = data::Session::current();
  return {{QStringLiteral("@DESDEPDV"), s.UnegocioSesion.trimmed()},
          {QStringLiteral("|"), s.IdCaja.trimmed()},
          {QStringLiteral("|"), estadoVentas().FechaOperativa}};
}

}  // namespace

QString Cabecera::LineaCobranza(bool ServidorTPV, const QString& FechaCabecera) {
  data::Session& s = data::Session::current();
  const data::DB_Dll& base = s.gDB();
  const QString cola = QStringLiteral("zekt@") + QStringLiteral(" ; @UsuarioLogeado = ") + s.UsuarioLogeado +
                       QStringLiteral("; @Caja=") + s.IdCaja;
  if (ServidorTPV)
    return QStringLiteral(" @server=") + data::Cfg(QStringLiteral("TPV_SERVER")).trimmed() + QStringLiteral("; @dbname=") +
           data::Cfg(QStringLiteral("TPV_DBNAME")).trimmed() + QStringLiteral("; @usuario=") + base.gUsuario +
           QStringLiteral("; @Password=") + QStringLiteral(";") + cola + QStringLiteral(";@ParametroAdicional=") +
           base.gServidor + QStringLiteral("/") + base.gDbName + QStringLiteral("|");
  return QStringLiteral("  ; @server=") + base.gServidor + QStringLiteral("; @dbname=") + base.gDbName +
         QStringLiteral("; @usuario=") + base.gUsuario + QStringLiteral("; @Password=") +
         QStringLiteral("; @ParametroAdicional=;") + QStringLiteral("@FHOPERATIVA=") + FechaCabecera + QStringLiteral("; ") +
         cola + QStringLiteral(";");
}

QString Cabecera::LineaUltimosEmitidos() {
  data::Session& s = data::Session::current();
  const data::DB_Dll& base = s.gDB();
  return QStringLiteral(" ") + QStringLiteral(" @server=") + base.gServidor + QStringLiteral("; @dbname=") + base.gDbName +
         QStringLiteral("; @usuario=") + s.UsuarioLogeado + QStringLiteral("; @Password=") +
         QStringLiteral("; @ParametroAdicional=ULTIMOS;@VIAJE=|@CPTE_AP:|@Cliente=|;");
}

QString Cabecera::ParametroFichaStock(const QString& IdArticulo, const QString& Deposito) {
  return data::UneParametro(itemsFichaStock(IdArticulo, Deposito));
}

QString Cabecera::ParametroTransferencia() { return data::UneParametro(itemsTransferencia()); }

QString Cabecera::PreguntaTransferencia(const QString& Destino, const QString& Descripcion) {
  return QStringLiteral("Desea realizar una transferencia  a la caja ") + Destino + QStringLiteral("  ") + Descripcion +
         QStringLiteral("?") + QStringLiteral("\r\n") + QStringLiteral("¿Desea continuar?");
}

void Cabecera::mnu_CbzaCtaCte_Click() {
  data::Session& s = data::Session::current();
  const bool remoto = s.gDBRemoto().gOpenFlag;
  const QString fecha = form.TextoCaja("fecha");
  iniciaDirecto(form, "ProgramaCobranzas", LineaCobranza(remoto, fecha),
                {data::Cfg(QStringLiteral("TPV_SERVER")), data::Cfg(QStringLiteral("TPV_DBNAME")), s.gDB().gServidor,
                 s.gDB().gDbName, s.gDB().gUsuario, s.UsuarioLogeado, s.IdCaja, fecha});
}

void Cabecera::Mnu_UltimosEmitidos_Click() {
  data::Session& s = data::Session::current();
  iniciaDirecto(form, "ProgramaUltimosComprobantes", LineaUltimosEmitidos(),
                {s.gDB().gServidor, s.gDB().gDbName, s.UsuarioLogeado});
}

void Cabecera::CmdFicha_Click() {
  const QString codigo = form.MSFlexGrid2.TextMatrix(form.MSFlexGrid2.Row(), 0).trimmed();
  if (codigo.isEmpty()) {
    ui::MsgBox(QStringLiteral("Debe seleccionar un articulo"), ui::vbOKOnly);
    return;
  }
  int64_t tarea = 0;
  data::MenuExes(QStringLiteral("SHELL:") + programa("ProgramaFichaStock"),
                 itemsFichaStock(codigo, form.TextoCaja("iddeposito")), tarea);
}

void Cabecera::MnuTransParciales_Click() {
  if (!estado.ClaveCancelar.isEmpty()) {
    QString texto;
    estado.PidiendoClave = true;
    const bool acepto = form.tipos().PideClave(texto);
    estado.PidiendoClave = false;
    if (!acepto) return;
    const bool valida = data::claves::VerificaClaveCancelar(texto, estado.ClaveCancelar);
    data::claves::BorraTexto(texto);
    if (!valida) {
      ui::MsgBox(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"), ui::vbCritical, QStringLiteral("ATENCION"));
      return;
    }
  }
  const QString destino = data::Cfg(QStringLiteral("TPV_CAJADESTINO")).trimmed();
  QString descripcion;
  try {
    descripcion = data::gDB().DatosTabla(QStringLiteral("v_ta_cajas"), destino, QStringLiteral("Descripcion"),
                                         QStringLiteral("IdCajas"), rt::Value(int32_t(8)), QString(), true, true);
  } catch (const rt::RuntimeError&) {
  }
  if (ui::MsgBox(PreguntaTransferencia(destino, descripcion.trimmed()), ui::vbYesNo, QStringLiteral("Atencion")) != ui::vbYes)
    return;
  int64_t tarea = 0;
  data::MenuExes(QStringLiteral("shell:") + programa("ProgramaTransferencias"), itemsTransferencia(), tarea);
  ui::MsgBox(QStringLiteral("Transferencia de Caja, pulse aceptar"), ui::vbInformation, QStringLiteral("Atención"));
}

}  // namespace voucher
