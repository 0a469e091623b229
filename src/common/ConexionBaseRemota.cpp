/*
 * Opens the shared central connection on a named server, or on the first of two configured sets
 * that can be reached. Each action runs as a step of one StepRunner, whose handler decides whether
 * it is repeated, passed over or ends the run. With a named server and a point-of-sale code the
 * outcome is written to V_TA_TPV through the main connection, and a failure also marks what is
 * pending for the running program. The attempts reuse the same central object, so its old
 * connection is closed before new properties are set.
 */
#include "common/ConexionBaseRemota.h"

#include "common/ManejaError.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/db/Connection.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>

using namespace data;
using namespace helper;

namespace common {

namespace {

constexpr long kErrObjetoCerrado = 3704;

// The replacement open lives in this function's static, built on first use. While it is empty,
// abre calls OpenServerADODB instead.
AbreConexionRemota& abridor() {
  static AbreConexionRemota a;
  return a;
}

struct Rol {
  const char* programa;
  RolProgramaFamilia rol;
};
// The family's master-data programs by identity; the voucher program is none of them.
constexpr Rol kRoles[] = {
    {"V_MA_CLIENTES", RolProgramaFamilia::Clientes},   {"V_MA_PROVEEDORES", RolProgramaFamilia::Clientes},
    {"V_MA_TABLAS", RolProgramaFamilia::Tablas},       {"V_MA_VENDEDORES", RolProgramaFamilia::Tablas},
    {"V_MA_ARTICULOS", RolProgramaFamilia::Articulos}, {"V_MA_PRECIOS", RolProgramaFamilia::Articulos},
    {"V_XLS_ARTICULOS", RolProgramaFamilia::Articulos},
};

// The repaint before each attempt; the operator's keys and clicks wait (the busy guard).
void repinta() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The UPDATEs on V_TA_TPV take their code from here, so they all look for the same adjusted form.
QString literalCodigo(const QString& codigo) {
  return gDB().SQLValue(rt::Value(utiles().AjustaCodigo(codigo, 0)), QStringLiteral("'"));
}

// The local copy and counter exist because the call takes variables by reference. The row count is
// dropped, so an UPDATE that matches no point of sale passes silently.
void ejecutaPrincipal(const QString& sql) {
  QString texto = sql;
  long filas = 0;
  gDB().EjecutaConsultaSQL(texto, filas);
}

}  // namespace

AbreConexionRemota setAbreConexionRemota(AbreConexionRemota nuevo) {
  AbreConexionRemota antes = std::move(abridor());
  abridor() = std::move(nuevo);
  return antes;
}

RolProgramaFamilia RolDelPrograma(const QString& programa) {
  for (const Rol& r : kRoles)
    if (programa.compare(QLatin1String(r.programa), Qt::CaseInsensitive) == 0) return r.rol;
  return RolProgramaFamilia::Ninguno;
}

bool ConexionBaseRemota(const QString& Servidor, const QString& Base, const QString& Usuario,
                        const QString& Clave, const QString& CodigoTPV, const QString&, bool) {
  DB_Dll& central = gDBCentral();
  bool abierta = false;
  // Retry repeats the failed step; any other answer returns 0 and ends the whole run, not just
  // that step. The closed-object error never reaches the operator.
  rt::StepRunner paso(QStringLiteral("Conexion Base Remota"), [](rt::RuntimeError& e) -> int {
    if (e.number() == kErrObjetoCerrado) return rt::kRespuestaIgnorar;
    const int r = ManejaError(e, ui::vbRetryCancel, QStringLiteral("Conexion Base Remota"));
    return r == ui::vbRetry ? rt::kRespuestaReintentar : 0;
  });

  // Steps 2.1-2.3: properties and an open without dialog or message.
  auto abre = [&](const QString& srv, const QString& db, const QString& usr, const QString& pwd) {
    paso([&] {
      central.gProveedor = gDB().pSQLOLEDB();
      central.gServidor = NormalizaServidor(srv.trimmed());
      central.gDbName = db.trimmed();
      central.gUsuario = usr.trimmed();
      central.gUserPassWord = pwd.trimmed();
    });
    paso([&] { repinta(); });
    paso([&] {
      if (abridor()) abridor()(central);
      else central.OpenServerADODB(false, 3, QString(), true, false);
    });
    // The flag, not an exception, tells the outcome: an open that fails quietly gives false here
    // and the caller goes on.
    return central.gOpenFlag;
  };
  // Needs an open connection, so it runs only after abre gives true. Its 360 replaces the command
  // timeout set before an attempt from the settings.
  auto ajustaAbierta = [&] {
    paso([&] {
      central.gCnn().setDefaultDatabase(central.gDbName);
      central.gCnn().setCommandTimeout(360);
    });
  };

  // A return inside this lambda leaves only the lambda, so completa tells that no step ended the
  // run, not that a server was reached.
  const bool completa = paso.ejecuta([&] {
    paso([&] {
      if (central.gOpenFlag) central.gCnn().Close();
    });
    if (!Servidor.isEmpty()) {
      if (abre(Servidor, Base, Usuario, Clave)) {
        ajustaAbierta();
        if (!CodigoTPV.isEmpty())
          paso([&] { ejecutaPrincipal(QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 1 WHERE CODIGO = ") + literalCodigo(CodigoTPV)); });
        abierta = true;
        return;
      }
      // A named server that cannot be reached never falls back on the central settings; without a
      // code there is nothing to record either.
      if (CodigoTPV.isEmpty()) return;
      paso([&] {
        ejecutaPrincipal(QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 0, ULTIMA_DETECCION = ") +
                         gDB().SQLValue(rt::Value(FechaServidor()), QStringLiteral("'")) +
                         QStringLiteral(" WHERE CODIGO = ") + literalCodigo(CodigoTPV));
      });
      // A step apart from the previous UPDATE, so a retry here does not repeat that one. For
      // V_MA_PRECIOS the role is Articulos, and both PEND_ARTICULOS and PEND_PRECIOS become 1.
      paso([&] {
        switch (RolDelPrograma(gDB().programa())) {
          case RolProgramaFamilia::Clientes:
            ejecutaPrincipal(QStringLiteral("UPDATE V_TA_TPV SET PEND_CLIENTES= 1, PEND_PROVEEDORES = 1 WHERE CODIGO = ") +
                             literalCodigo(CodigoTPV));
            break;
          case RolProgramaFamilia::Tablas:
            ejecutaPrincipal(QStringLiteral("UPDATE V_TA_TPV SET PEND_TABLAS = 1 WHERE CODIGO = ") + literalCodigo(CodigoTPV));
            break;
          case RolProgramaFamilia::Articulos:
            ejecutaPrincipal(QStringLiteral("UPDATE V_TA_TPV SET PEND_ARTICULOS = 1,PEND_PRECIOS = 1 WHERE CODIGO = ") +
                             literalCodigo(CodigoTPV));
            break;
          case RolProgramaFamilia::Ninguno:
            break;
        }
      });
      return;
    }

    // The central server from the settings, in two sets.
    const ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
    struct Juego {
      const char* claves[4];
      QString defectos[4];
    };
    // Position ties key, default and use together: 0 server, 1 database, 2 user, 3 password, the
    // order abre takes them in.
    const Juego juegos[2] = {
        {{"grServer", "grdbname", "gruser", "grpass"},
         {cfg.ServidorCentral, cfg.BaseCentral, cfg.UsuarioCentral, cfg.ClaveCentral}},
        {{"grServer1", "grdbname1", "gruser1", "grpass1"},
         {cfg.ServidorCentral2, cfg.BaseCentral2, cfg.UsuarioCentral2, cfg.ClaveCentral2}},
    };
    for (const Juego& j : juegos) {
      QString valores[4];
      bool completo = true;
      for (int k = 0; k < 4; ++k) paso([&] { valores[k] = CfgKV(QLatin1String(j.claves[k])); });
      // A blank with no default rules the set out, but the loop goes on, so later blanks that have
      // a default are still written.
      for (int k = 0; k < 4; ++k) {
        if (!valores[k].trimmed().isEmpty()) continue;
        if (j.defectos[k].trimmed().isEmpty()) {
          completo = false;  // nothing to write, nothing to try
          continue;
        }
        paso([&] {
          GrabaCfgKV(QLatin1String(j.claves[k]), rt::Value(j.defectos[k]), QString(), false, QStringLiteral("DATOS"), true);
          valores[k] = j.defectos[k];
        });
      }
      if (!completo) continue;
      paso([&] { central.gCnn().setCommandTimeout(Session::current().SegundosTimeOut > 0 ? Session::current().SegundosTimeOut : 90); });
      if (abre(valores[0], valores[1], valores[2], valores[3])) {
        ajustaAbierta();
        // Filled only on this path, with the values as read; abre trims just the copies it gives
        // to the connection.
        Session::current().DatosConexionRemota = {valores[0], valores[1], valores[2], valores[3]};
        abierta = true;
        return;
      }
    }
  });
  return completa && abierta && central.gOpenFlag;
}

}  // namespace common
