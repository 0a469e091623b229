#include "data/AccessLog.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QStringList>

using namespace helper;

namespace data {

namespace {

QDateTime relojSistema() { return QDateTime::currentDateTime(); }

RelojAcceso& reloj() {
  static RelojAcceso r = &relojSistema;
  return r;
}

// The present time to the minute, as the log keeps it.
rt::Value ahora() {
  const QDateTime t = reloj()();
  return rt::Value(QDateTime(t.date(), QTime(t.time().hour(), t.time().minute())));
}

QString texto(const rt::Value& v) { return rt::toText(utiles().ValorCampo(v)); }

}  // namespace

QString ProcesoDePrograma(const QString& programa) {
  const QString p = programa.trimmed().toUpper();
  if (p == QLatin1String("QB_V_MV_VENTAS") || p == QLatin1String("QB_V_MV_VENTASH")) return DB_Dll::programaVentas();
  return p;
}

QString NombrePrograma() { return DB_Dll::programaVentas(); }

RelojAcceso setRelojAcceso(RelojAcceso r) {
  RelojAcceso anterior = reloj();
  reloj() = r ? r : &relojSistema;
  return anterior;
}

QString UsuarioSupervisor() { return QStringLiteral("SUPERVISOR KELVARO MC"); }

void RegistraIngreso(const QString& programa) {
  Session& s = Session::current();
  DB_Dll& base = gDB();
  QString nombre = NombrePrograma();
  QString proceso = nombre;
  QString tarea;
  bool grabada = false;
  QString maquina, usuario, nombreUsuario;

  rt::pasaPorAlto<rt::RuntimeError>([&] { nombre = programa.trimmed().isEmpty() ? NombrePrograma() : programa.trimmed(); });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (s.UsuarioLogeado.isEmpty()) s.UsuarioLogeado = base.gUsuario;
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] { proceso = ProcesoDePrograma(nombre); });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    db::Recordset rs;
    QString sql =
        QStringLiteral("SELECT TA_TAREAS.USUARIO, TA_MENU.Proceso, TA_MENU.Clave, TA_MENU.Nombre "
                       "FROM TA_TAREAS with(nolock) INNER JOIN TA_MENU with(nolock) ON TA_TAREAS.TAREA = TA_MENU.Clave "
                       "WHERE TA_TAREAS.USUARIO = ") +
        base.SQLValue(rt::Value(s.UsuarioLogeado), QStringLiteral("'")) + QStringLiteral(" AND TA_MENU.Proceso LIKE ") +
        base.SQLValue(rt::Value(QStringLiteral("%") + proceso + QStringLiteral("%")), QStringLiteral("'"));
    QString hallada;
    try {
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
      if (rs.State() == db::adStateOpen && !rs.EOF()) {
        hallada = texto(rs.value(QStringLiteral("Nombre")));
      } else {
        const bool loginComoBase = base.gUsuario.compare(base.gDbName, Qt::CaseInsensitive) == 0;
        const bool supervisor = base.gUsuario.compare(UsuarioSupervisor(), Qt::CaseInsensitive) == 0;
        if (loginComoBase || supervisor) hallada = nombre;
      }
    } catch (const rt::RuntimeError&) {
      hallada.clear();
    }
    try {
      base.CierraRecordset(rs);
    } catch (const rt::RuntimeError&) {
    }
    tarea = hallada;
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    maquina = NombreEquipo().trimmed().toUpper();
    usuario = s.UsuarioLogeado.trimmed().toUpper();
    nombreUsuario = s.UsuarioLogeado;
    const QString q = QStringLiteral("'");
    const QString sql = QStringLiteral("INSERT INTO Control_Acceso (Maquina,Usuario,Formulario,Tarea,Ingreso,NombreUsuario) VALUES (") +
                        base.SQLValue(rt::Value(maquina), q) + QLatin1Char(',') + base.SQLValue(rt::Value(usuario), q) +
                        QLatin1Char(',') + base.SQLValue(rt::Value(proceso.trimmed().toUpper()), q) + QLatin1Char(',') +
                        base.SQLValue(rt::Value(tarea.trimmed().toUpper()), q) + QLatin1Char(',') +
                        base.SQLValue(ahora(), q) + QLatin1Char(',') + base.SQLValue(rt::Value(nombreUsuario), q) +
                        QLatin1Char(')');
    if (const auto& ejecuta = serviciosInicio().EjecutaSentencias) {
      grabada = ejecuta(QStringList{sql});
    } else {
      QString texto = sql;
      long filas = 0;
      base.EjecutaConsultaSQL(texto, filas);
      grabada = base.gCnn().errors().isEmpty() && filas == 1;
    }
  });
  if (!grabada) return;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    // The newest open row of this computer and operator is the one just written.
    const QString q = QStringLiteral("'");
    QString sql = QStringLiteral("SELECT MAX(ID) AS ID FROM Control_Acceso WHERE Maquina = ") +
                  base.SQLValue(rt::Value(maquina), q) + QStringLiteral(" AND NombreUsuario = ") +
                  base.SQLValue(rt::Value(nombreUsuario), q) + QStringLiteral(" AND EGRESO IS NULL");
    db::Recordset rs;
    long id = 0;
    try {
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
      if (rs.State() == db::adStateOpen && !rs.EOF() && !rs.value(QStringLiteral("ID")).isNull())
        id = rt::CLng(rs.value(QStringLiteral("ID")));
    } catch (const rt::RuntimeError&) {
      id = 0;
    }
    try {
      base.CierraRecordset(rs);
    } catch (const rt::RuntimeError&) {
    }
    if (id > 0) s.IdControlAcceso = id;
  });
}

void RegistraEgreso() {
  DB_Dll& base = gDB();
  try {
    if (base.gCnn().State() != db::adStateOpen) return;  // nothing to write to
    QString sql = QStringLiteral("UPDATE CONTROL_ACCESO ") + QStringLiteral(" SET EGRESO = ") +
                  base.SQLValue(ahora(), QStringLiteral("'")) + QStringLiteral(" WHERE EGRESO IS NULL AND ") +
                  QStringLiteral(" ID = ") + QString::number(Session::current().IdControlAcceso);
    long filas = 0;
    base.EjecutaConsultaSQL(sql, filas);  // shows its own failure
  } catch (const rt::RuntimeError& e) {
    ui::MsgBox(e.description(), ui::vbOKOnly, QString());
  }
}

void CierraSesion() {
  RegistraEgreso();
  DB_Dll& base = gDB();
  try {
    if (base.gCnn().State() == db::adStateOpen) base.gCnn().Close();
  } catch (const rt::RuntimeError&) {
  }
  base.gOpenFlag = false;
}

}  // namespace data
