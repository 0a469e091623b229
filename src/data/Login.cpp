#include "data/Login.h"

#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/PasswordHash.h"
#include "data/RutinaErrores.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"


using namespace helper;

namespace data {

namespace {

constexpr int kErrValorPropiedad = 380;

QString textoCampo(const rt::Value& v) { return rt::toText(utiles().ValorCampo(v)); }

// The rows of `nombre` that this program reads, its own system code first. A group of operators
// is no operator: it never logs in.
QString consultaUsuario(const QString& nombre) {
  return QStringLiteral("SELECT * FROM TA_USUARIOS WHERE NOMBRE = ") + db::textLiteral(nombre.trimmed()) +
         QStringLiteral(" AND (SISTEMA = 'kq000pr' OR SISTEMA = 'ORSA') AND (ESGRUPO = 0 OR ESGRUPO IS NULL)"
                        " ORDER BY CASE WHEN SISTEMA = 'ORSA' THEN 1 ELSE 0 END");
}

// Opens `sql` on gDB; a query that could not run (the data-access object has shown why) raises,
// so that no failure reads as "no such operator".
void abre(QString sql, db::Recordset& rs) {
  gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (rs.State() != db::adStateOpen)
    throw rt::RuntimeError(3704, QStringLiteral("No se pudo leer la tabla de usuarios"), QStringLiteral("Login"));
}

void cierra(db::Recordset& rs) {
  try {
    gDB().CierraRecordset(rs);
  } catch (const rt::RuntimeError&) {
  }
}

struct Autenticado {
  const Session* sesion = nullptr;
  QString nombre;
};
Autenticado& autenticado() {
  static Autenticado a;
  return a;
}

}  // namespace

bool ValidaUsuarioClave(QString& nombre, const QString& clave) {
  db::Recordset rs;
  bool ok = false;
  try {
    abre(consultaUsuario(nombre), rs);
    if (!rs.EOF()) {
      rs.MoveFirst();
      ok = claves::VerificaClave(clave, textoCampo(rs.value(QStringLiteral("Password"))));
    }
  } catch (...) {
    cierra(rs);
    throw;
  }
  cierra(rs);
  if (ok) Session::current().UsuarioLogeado = nombre;
  return ok;
}

bool ExisteUsuarioSistema(const QString& nombre) {
  if (nombre.trimmed().isEmpty()) return false;
  db::Recordset rs;
  bool existe = false;
  try {
    abre(consultaUsuario(nombre), rs);
    existe = !rs.EOF();
  } catch (...) {
    cierra(rs);
    throw;
  }
  cierra(rs);
  return existe;
}

bool EsAdministrador(const QString& nombre) {
  if (nombre.trimmed().isEmpty()) return false;
  db::Recordset rs;
  bool admin = false;
  try {
    abre(consultaUsuario(nombre), rs);
    if (!rs.EOF()) admin = rt::Val(textoCampo(rs.value(QStringLiteral("Administrador")))) == 1;
  } catch (const rt::RuntimeError&) {
    admin = false;  // unknown rights are no rights
  }
  cierra(rs);
  return admin;
}

void MarcaOperadorAutenticado(const QString& nombre) {
  autenticado().sesion = &Session::current();
  autenticado().nombre = nombre.trimmed();
}

bool EsOperadorAutenticado(const QString& nombre) {
  const Autenticado& a = autenticado();
  return a.sesion == &Session::current() && !a.nombre.isEmpty() &&
         a.nombre.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0;
}

void OlvidaOperadorAutenticado() { autenticado() = Autenticado(); }

void RecargaDatosOperador() {
  // The rights first: whatever happens to the settings, no earlier operator's rights remain.
  gDB().gEsAdmin = EsAdministrador(Session::current().UsuarioLogeado);
  const ResultadoCargaParametros r = CargaParametrosUsuario();
  ReportaFallaCargaParametros(r);
}

QString TextoDemasiadosIntentos() {
  return QStringLiteral("Demasiados intentos para iniciar sesión!") + QStringLiteral("\r\n") +
         QStringLiteral("Comuniquese con el administrador de sistemas");
}

QStringList OperadoresDelPrograma() {
  QStringList nombres;
  db::Recordset rs;
  try {
    abre(QStringLiteral("SELECT * FROM TA_USUARIOS WHERE SISTEMA = 'KQ000PR' AND ESGRUPO = 0 ORDER BY NOMBRE"), rs);
    while (!rs.EOF()) {
      try {
        nombres << textoCampo(rs.value(QStringLiteral("nombre")));
      } catch (const rt::RuntimeError& e) {
        if (e.number() != kErrValorPropiedad) throw;
      }
      rs.MoveNext();
    }
  } catch (const rt::RuntimeError&) {
    // The list shows what was read.
  }
  cierra(rs);
  return nombres;
}

VerificacionOperador VerificaClaveOperador(const QString& nombre, QString& tecleada) {
  VerificacionOperador v;
  db::Recordset rs;
  try {
    abre(QStringLiteral("SELECT * FROM TA_USUARIOS WHERE NOMBRE = ") + db::textLiteral(nombre) +
             QStringLiteral(" AND SISTEMA = 'KQ000PR'"),
         rs);
    if (!rs.EOF()) {
      v.hayFila = true;
      v.ok = claves::VerificaClave(tecleada, textoCampo(rs.value(QStringLiteral("Password"))));
      v.usuario = textoCampo(rs.value(QStringLiteral("nombre"))).trimmed();
      v.caja = textoCampo(rs.value(QStringLiteral("IdCaja")));
    }
  } catch (const rt::RuntimeError&) {
    claves::BorraTexto(tecleada);
    cierra(rs);
    throw;
  }
  claves::BorraTexto(tecleada);
  cierra(rs);
  return v;
}

}  // namespace data
