#include "replication/Nube.h"

#include "common/Codigos.h"
#include "common/ConexionBaseRemota.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Secrets.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/db/sqlite/ProcedureRegistry.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "replication/Catalogo.h"

#include <QCoreApplication>
#include <QStringList>

using data::Cfg;
using data::CfgKV;
using data::gDB;
using data::gDBCentral;

namespace replication {

namespace {

constexpr int kAdBoolean = 11;

using common::es;

// The repaint the system lets happen between steps; the operator's keys wait.
void repinta() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

QString texto(const rt::Value& v) { return rt::toText(helper::utiles().ValorCampo(v)).trimmed(); }

void registraSecretos() {
  data::secretos::RegistraClaveSecreta(QStringLiteral("FTP_PASS"));
  data::secretos::RegistraClaveSecreta(QLatin1String(kClaveRemota));
}

// The embedded engine's answer to the central server's account-data procedure: the row of the
// account in CUENTAS_NUBE, its four values in the output parameters (Null without a row).
bool datosCuentaNube(db::Engine& engine, QList<rt::Value>& p, db::ExecResult&, db::Errors& errors) {
  const QString cuenta = p.isEmpty() ? QString() : rt::toText(p.first()).trimmed();
  db::ExecResult filas;
  if (!engine.execute(QStringLiteral("SELECT FtpServer, FtpUser, FtpPass, IdCliente FROM CUENTAS_NUBE WHERE Cuenta = ") +
                          db::textLiteral(cuenta),
                      filas, errors))
    return false;
  while (p.size() < 5) p << rt::Value::null();
  for (int i = 1; i < 5; ++i) p[i] = rt::Value::null();
  if (filas.resultSets.isEmpty() || filas.resultSets.first().rows.isEmpty()) return true;
  const auto& fila = filas.resultSets.first().rows.first();
  for (int i = 0; i < 4 && i < fila.size(); ++i) p[i + 1] = fila[i];
  return true;
}

void registraProcedimiento() {
  static const bool hecho = [] {
    db::sqlite::ProcedureRegistry::instance().add(QLatin1String(kProcedimientoCuenta), datosCuentaNube);
    return true;
  }();
  (void)hecho;
}

void grabaVps(const char* clave, const QString& valor) {
  data::GrabaCfgKV(QLatin1String(clave), rt::Value(valor), QString(), false, QLatin1String(kGrupoNube), true);
}

struct DatosCuenta {
  QString servidor, usuario, clave, idCliente;
};

// The account-data procedure on the central connection; false when the call failed.
bool llamaProcedimiento(const QString& cuenta, DatosCuenta& d) {
  db::Command cmd;
  cmd.ActiveConnection = &gDBCentral().gCnn();
  cmd.CommandText = QLatin1String(kProcedimientoCuenta);
  cmd.CommandType = db::adCmdStoredProc;
  cmd.addParameter(QStringLiteral("@Cuenta"), db::adVarChar, db::adParamInput, 250, rt::Value(cuenta));
  cmd.addParameter(QStringLiteral("@FtpServer"), db::adVarChar, db::adParamOutput, 250, rt::Value());
  cmd.addParameter(QStringLiteral("@FtpUser"), db::adVarChar, db::adParamOutput, 250, rt::Value());
  cmd.addParameter(QStringLiteral("@FtpPass"), db::adVarChar, db::adParamOutput, 150, rt::Value());
  cmd.addParameter(QStringLiteral("@IdCliente"), db::adVarChar, db::adParamOutput, 250, rt::Value());
  repinta();
  bool bien = false;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    cmd.Execute();
    bien = true;
  });
  if (!bien) return false;
  d.servidor = texto(cmd.Parameters[1].Value);
  d.usuario = texto(cmd.Parameters[2].Value);
  d.clave = texto(cmd.Parameters[3].Value);
  d.idCliente = texto(cmd.Parameters[4].Value);
  return true;
}

// ---- The send ----

struct Envio {
  QString TC, IdComprobante, cuenta, nombre;
  QString descripcion;  // the first error of a refusal
};

QString primeraDescripcion(db::Connection& c, const QString& sinError) {
  return c.errors().isEmpty() ? sinError : c.errors().first().description;
}

// The value a copied field is bound with, of the source column's own type: the terminal's
// account and name in Cuenta and Nombre; a bit as 0 or 1 from its text ("FALSO", "0", "NO"...
// and the empty text are 0); anything else as it was read, apostrophes and all.
rt::Value valorCopiado(const QString& campo, int tipo, const rt::Value& v, const Envio& e) {
  if (es(campo, "Cuenta")) return rt::Value(e.cuenta);
  if (es(campo, "Nombre")) return rt::Value(e.nombre);
  if (v.isNull()) return rt::Value::null();
  if (tipo != kAdBoolean) return v;
  if (v.kind() == rt::Value::Kind::Boolean) return rt::Value(int32_t(v.boolValue() ? 1 : 0));
  const QString t = rt::toText(helper::utiles().ValorCampo(v));
  if (t.isEmpty()) return rt::Value(int32_t(0));
  return rt::Value(int32_t(common::TextoABooleano(t, true) ? 1 : 0));
}

// The rows of the table that the filter selects, inserted on the remote connection (inside its
// open transaction). False, with the description, when a row cannot be read or is refused.
bool copiaFilas(const QString& tablaDada, const QString& filtro, Envio& e) {
  QString tabla = tablaDada;
  tabla.remove(QStringLiteral("@admin_"), Qt::CaseInsensitive);
  QString tipos;
  const QString columnas = VerificaCampos(tabla, gDB(), QStringLiteral("ID"), QStringLiteral("IMAGEN"),
                                          QStringLiteral("TRANSMISION"), QStringLiteral("RECEPCION"), false, tipos);
  if (columnas.isEmpty()) {
    e.descripcion = QStringLiteral("No se encontraron las columnas de ") + tabla;
    return false;
  }
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + tablaDada + filtro;
  gDB().AbrirRecordset(sql, rs);
  if (rs.State() == db::adStateClosed) {
    e.descripcion = primeraDescripcion(gDB().gCnn(), QStringLiteral("No se pudo leer ") + tabla);
    return false;
  }
  QStringList marcas;
  for (int i = 0; i < rs.fieldCount(); ++i) marcas << QStringLiteral("?");
  const QString sentencia = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas + QStringLiteral(") VALUES (") +
                            marcas.join(QLatin1Char(',')) + QLatin1Char(')');
  db::Connection& remota = gDBCentral().gCnn();
  bool bien = true;
  for (; bien && !rs.EOF(); rs.MoveNext()) {
    repinta();
    QList<rt::Value> valores;
    for (int i = 0; i < rs.fieldCount(); ++i)
      valores << valorCopiado(rs.Fields(i).Name(), rs.Fields(i).Type(), rs.value(i), e);
    bien = remota.tryExecuteBound(sentencia, valores);
    if (!bien) e.descripcion = primeraDescripcion(remota, QStringLiteral("No se pudo grabar en ") + tabla);
  }
  gDB().CierraRecordset(rs);
  return bien;
}

// The units of the order's lines that the local units table has and the remote one lacks,
// added there before the lines that name them.
bool copiaUnidades(Envio& e) {
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT b.IdUnidad,b.Descripcion from V_MV_CpteInsumos a LEFT JOIN V_TA_Unidad b ON "
                               "a.IDUNIDAD=b.IdUnidad where TC=") +
                db::textLiteral(e.TC) + QStringLiteral(" and IDCOMPROBANTE=") + db::textLiteral(e.IdComprobante) +
                QStringLiteral(" GROUP BY a.IDUNIDAD,b.IdUnidad,b.Descripcion");
  gDB().AbrirRecordset(sql, rs);
  if (rs.State() == db::adStateClosed) {
    e.descripcion = primeraDescripcion(gDB().gCnn(), QStringLiteral("No se pudo leer V_TA_Unidad"));
    return false;
  }
  db::Connection& remota = gDBCentral().gCnn();
  // Test and insert in one statement; Oracle's SELECT needs its FROM.
  const QString sentencia = QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) SELECT ?, ?") +
                            (data::DB_Dll::EsOracle(remota) ? QStringLiteral(" FROM DUAL") : QString()) +
                            QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM V_TA_Unidad WHERE IdUnidad = ?)");
  bool bien = true;
  for (; bien && !rs.EOF(); rs.MoveNext()) {
    const QString leida = texto(rs.value(QStringLiteral("IdUnidad")));
    if (leida.isEmpty()) continue;  // a unit the local table lacks is not sent
    const QString unidad = helper::utiles().AjustaCodigo(leida, 4);
    const rt::Value descripcion(texto(rs.value(QStringLiteral("Descripcion"))));
    bien = remota.tryExecuteBound(sentencia, {rt::Value(unidad), descripcion, rt::Value(unidad)});
    if (!bien) e.descripcion = primeraDescripcion(remota, QStringLiteral("No se pudo grabar en V_TA_Unidad"));
  }
  gDB().CierraRecordset(rs);
  return bien;
}

// Units, header and lines in one remote transaction; false with the description when any part
// was refused, and then nothing of it stays.
bool escribeEnRemota(Envio& e, const QString& filtroCabecera, const QString& filtroLineas) {
  db::Connection& remota = gDBCentral().gCnn();
  remota.BeginTrans();
  bool bien = false;
  try {
    bien = copiaUnidades(e) && copiaFilas(QStringLiteral("V_MV_CPTE"), filtroCabecera, e) &&
           copiaFilas(QStringLiteral("V_MV_CPTEINSUMOS"), filtroLineas, e);
    if (bien) {
      remota.CommitTrans();
      return true;
    }
  } catch (const rt::RuntimeError& falla) {
    if (!bien) {
      rt::pasaPorAlto<rt::RuntimeError>([&] { remota.RollbackTrans(); });
      throw;
    }
    // The commit itself failed.
    e.descripcion = falla.description();
  }
  rt::pasaPorAlto<rt::RuntimeError>([&] { remota.RollbackTrans(); });
  return false;
}

}  // namespace

void ObtieneDatosCuentaNube() {
  registraSecretos();
  registraProcedimiento();
  rt::pasaPorAlto<rt::RuntimeError>([] { data::ConectaEstadisticas(); });
  QString cuenta;
  rt::pasaPorAlto<rt::RuntimeError>([&] { cuenta = CfgKV(QLatin1String(kCuentaNube)).trimmed(); });
  if (cuenta.isEmpty()) return;

  repinta();
  // The central server that last answered in this session, or the family settings' one.
  const data::Session::ConexionRemota anterior = data::Session::current().DatosConexionRemota;
  bool conectada = false;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    conectada = common::ConexionBaseRemota(anterior.Servidor, anterior.Base, anterior.Usuario, anterior.Clave, QString());
  });
  if (!conectada) return;

  DatosCuenta d;
  if (llamaProcedimiento(cuenta, d)) {
    rt::pasaPorAlto<rt::RuntimeError>([&] {
      if (Cfg(QStringLiteral("SERVERFTP_LOCAL")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) != 0) return;
      const QString local = Cfg(QLatin1String(kServidorCentralLocal)).trimmed();
      if (!local.isEmpty()) d.servidor = local;
    });
    rt::pasaPorAlto<rt::RuntimeError>([&] { grabaVps("FTP_CODIGOCTA", d.idCliente); });
    rt::pasaPorAlto<rt::RuntimeError>([&] { grabaVps("FTP_SERVER", d.servidor); });
    rt::pasaPorAlto<rt::RuntimeError>([&] { grabaVps("FTP_USER", d.usuario); });
    rt::pasaPorAlto<rt::RuntimeError>([&] { grabaVps("FTP_PASS", d.clave); });
  }

  rt::pasaPorAlto<rt::RuntimeError>([&] {
    QString sql = QStringLiteral("SELECT * FROM V_TA_TPV WHERE LTRIM(CODIGO)=") + db::textLiteral(Cfg(QStringLiteral("TPV_CODIGO")).trimmed()) +
                  QStringLiteral(" and idcliente=") + db::textLiteral(d.idCliente);
    db::Recordset rs;
    gDBCentral().AbrirRecordset(sql, rs);
    if (rs.State() != db::adStateClosed && !rs.EOF()) {
      const struct {
        const char* clave;
        const char* columna;
      } valores[] = {{"COD_CLIENTE_TPV", "CodCliente"},
                     {"BASE_SERVER_TPV", "baseServidor"},
                     {"SERVER_REMOTO_TPV", "serverRemoto"},
                     {"NOMBRE_REMOTO_TPV", "Descripcion"}};
      for (const auto& v : valores)
        rt::pasaPorAlto<rt::RuntimeError>([&] { grabaVps(v.clave, texto(rs.value(QLatin1String(v.columna)))); });
    }
    gDBCentral().CierraRecordset(rs);
  });
}

bool VerificaCpteReposicion() {
  const QString sucursal = Cfg(QStringLiteral("TPV_SUCURSAL")).trimmed();
  if (sucursal.isEmpty()) return false;
  const QString puntoDeVenta = rt::Format(rt::Value(sucursal), QStringLiteral("0000"));
  data::DB_Dll& base = gDB();
  if (base.ExisteEnTabla(QStringLiteral("V_TA_CPTE"), QString(), QString(), nullptr, rt::Value(int32_t(8)),
                         QStringLiteral(" CODIGO='NP' AND X_SUC_DEFAULT=") + db::textLiteral(puntoDeVenta)))
    return true;
  // The series number is taken by the database inside the insert; the first "NP" row gets 1.
  QString sql = QStringLiteral(
                    "INSERT INTO V_TA_Cpte (CODIGO,DESCRIPCION,SISTEMA,PIDEVENCIMIENTO,ModificaNumeracion,X_NRO_DESDE,"
                    "X_NRO_HASTA,X_SUC_DEFAULT,LETRAS,UNEGOCIO,TALONARIO,DEBEHABER,ES) VALUES ('NP','NOTA DE PEDIDO POR "
                    "REPOSICION','Ventas',0,1,'1','99999999',") +
                db::textLiteral(puntoDeVenta) + QStringLiteral(",'X',") +
                db::textLiteral(helper::utiles().AjustaCodigo(data::Session::current().UnegocioSesion, 4)) +
                QStringLiteral(",COALESCE((SELECT MAX(TALONARIO) FROM V_TA_CPTE WHERE CODIGO='NP'),0)+1,'','')");
  long filas = 0;
  base.EjecutaConsultaSQL(sql, filas);
  const db::Errors& errores = base.gCnn().errors();
  if (errores.isEmpty()) return true;
  ui::MsgBox(errores.first().description, ui::vbCritical, QStringLiteral("Aviso"));
  return false;
}

bool EnviaPedidoServidorCentral(const QString& TC, const QString& IdComprobante, bool& ErrorEnvio) {
  registraSecretos();
  ObtieneDatosCuentaNube();
  Envio e;
  e.TC = TC;
  e.IdComprobante = IdComprobante;
  e.cuenta = CfgKV(QStringLiteral("COD_CLIENTE_TPV")).trimmed();
  const QString base = CfgKV(QStringLiteral("BASE_SERVER_TPV")).trimmed();
  const QString servidor = CfgKV(QStringLiteral("SERVER_REMOTO_TPV")).trimmed();
  e.nombre = CfgKV(QStringLiteral("NOMBRE_REMOTO_TPV")).trimmed();
  const QString usuario = CfgKV(QLatin1String(kUsuarioRemoto)).trimmed();
  const QString clave = CfgKV(QLatin1String(kClaveRemota)).trimmed();
  if (e.cuenta.isEmpty()) return false;
  if (!common::ConexionBaseRemota(servidor, base, usuario, clave, QString())) return false;

  const QString cpte = QStringLiteral(" WHERE TC=") + db::textLiteral(TC) + QStringLiteral(" AND IDCOMPROBANTE=") +
                       db::textLiteral(IdComprobante);
  const QString filtroCabecera = cpte + QLatin1Char(' ');
  if (!gDB().HayFila(QStringLiteral("SELECT * FROM V_MV_CPTE ") + filtroCabecera)) return false;
  // A resend of an order the remote already holds writes nothing and counts as done.
  if (gDBCentral().HayFila(QStringLiteral("SELECT TOP 1 TC FROM V_MV_CPTE") + cpte + QStringLiteral(" AND Cuenta=") +
                           db::textLiteral(e.cuenta)))
    return true;

  if (escribeEnRemota(e, filtroCabecera, cpte)) return true;
  ErrorEnvio = true;
  helper::progreso().Cierra();
  ui::MsgBox(QStringLiteral("Error en base de datos ") + e.descripcion, ui::vbInformation, QStringLiteral("Atencion"));
  return false;
}

}  // namespace replication
