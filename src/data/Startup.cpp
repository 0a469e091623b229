/*
 * Takes the program from its command line to a logged-in operator on an open database, and reads
 * and writes the INI values this needs. IniciaAplicacion builds one CorridaInicio and runs
 * preparacion, leeLinea, conectaEIngresa and cierre in that order; they share the global Session,
 * the two DB_Dll objects and the Inicio values. Connecting and logging in form a loop, because the
 * login dialog may name another database. Steps run through a StepRunner, and an early end travels
 * as rt::SalirRutina, with its reason in ResultadoInicio. The functions on the station's line turn
 * a connection into command-line text that the same parser reads back.
 */
#include "data/Startup.h"

#include "data/AccessLog.h"
#include "data/CargaParametros.h"
#include "data/CarpetaBase.h"
#include "data/DB_Dll.h"
#include "data/Login.h"
#include "platform/runtime/StepProtocol.h"
#include "data/MenuExes.h"
#include "data/PasswordHash.h"
#include "data/Secrets.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/frmAcceso.h"
#include "platform/db/Connection.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WaitWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QtGlobal>

using namespace helper;

namespace data {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QLatin1String kParametroAdicional("@ParametroAdicional");
// How many characters after the name are taken when @ParametroAdicional has no closing ";". The
// "=" counts among them, as it is removed afterwards.
constexpr int kLargoParametroAdicional = 19;
// Stands in for the time-out when the statistics base gives none, an unusable one or 0.
constexpr int kSegundosPorDefecto = 90;
constexpr long kBlanco = 16777215;  // white in blue-green-red bytes
constexpr long kNegro = 0;

// The flag is kept apart from the text so that a line fixed as empty still replaces the process's
// own arguments.
struct LineaFijada {
  bool fijada = false;
  QString texto;
};
LineaFijada& lineaFijada() {
  static LineaFijada l;
  return l;
}

QString& archivoAyuda() {
  static QString a;
  return a;
}

ServiciosInicio& servicios() {
  static ServiciosInicio s;
  return s;
}

// Installation keys: name, secret.
struct ClaveConfig {
  const char* nombre;
  // Decides how the value is stored: a secret one is encrypted and keeps its blanks, a plain one
  // is trimmed.
  bool secreta;
};
// Each name that LeeConfiguracionInstalacion asks for must have a row here, since its lookup
// result is used without a null test. A new secret also needs a line in ~ConfiguracionInstalacion.
// The names serve as associated data for the encryption too, so renaming a secret row makes values
// already stored under the old name unreadable.
constexpr ClaveConfig kClavesConfig[] = {
    {"UsuarioSQL", false},          {"ClaveSQL", true},
    {"BaseEstadisticas", false},    {"UsuarioEstadisticas", false},
    {"ClaveEstadisticas", true},    {"ClaveIngresoAvalado", true},
    {"ServidorCentral", false},     {"BaseCentral", false},
    {"UsuarioCentral", false},      {"ClaveCentral", true},
    {"ServidorCentral2", false},    {"BaseCentral2", false},
    {"UsuarioCentral2", false},     {"ClaveCentral2", true},
    {"MailUsuarioDefecto", false},  {"MailServidorDefecto", false},
    {"MailClaveDefecto", true},     {"ProgramaFacturacionAutomatica", false},
    {"ProgramaTareasProgramadas", false},
    {"MailHostGmail", false},       {"MailHostHotmail", false},
    {"MailCertificadosCA", false},
    {"FtpServidorAlternativo", false}, {"FtpServidoresSinTls", false},
    {"FtpCertificadosCA", false},
    {"DocServidorFtp", false},      {"DocPuertoFtp", false},
    {"DocUsuarioFtp", false},       {"DocClaveFtp", true},
    {"DocHostWeb", false},          {"DocEsquemaWeb", false},
    {"PresupuestoHostWeb", false},
};

// Blanks around the key and letter case are ignored, so " clavesql" finds ClaveSQL. The pointer is
// into the constant table and stays valid; an unknown key gives null.
const ClaveConfig* buscaClave(const QString& clave) {
  for (const ClaveConfig& c : kClavesConfig)
    if (clave.trimmed().compare(QLatin1String(c.nombre), Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

// The associated data of an encrypted installation value: the value decrypts only under its key.
QString claveCifrado(const ClaveConfig& c) { return QStringLiteral("INSTALACION.") + QLatin1String(c.nombre); }

QString ubicacionConfig(const QString& claves) {
  return QStringLiteral("(") + claves + QStringLiteral(" en la sección [") + SeccionConfiguracion() +
         QStringLiteral("] de ") + ArchivoConfiguracion() + QStringLiteral(")");
}

void avisaEstadisticasSinConfigurar() {
  ui::MsgBox(QStringLiteral("No está configurada la base de estadísticas de la instalación ") +
                 ubicacionConfig(QStringLiteral("BaseEstadisticas, UsuarioEstadisticas, ClaveEstadisticas")) +
                 QStringLiteral(".") + kCRLF + QStringLiteral("El sistema sigue sin ella; comuniquese con el Administrador del sistema."),
             ui::vbExclamation, QStringLiteral("Aviso al Operador"));
}

// A failing Close is swallowed, and the open flag is dropped either way, so callers can go
// straight on to open again.
void cierraConexion(DB_Dll& base) {
  try {
    if (base.gCnn().State() == db::adStateOpen) base.gCnn().Close();
  } catch (const rt::RuntimeError&) {
  }
  base.gOpenFlag = false;
}

enum class Motor { SqlServer, Oracle, Sqlite };

// The start-up's own values between its steps.
struct Inicio {
  ParametrosLinea linea;
  QString servidor;     // the server value, "#" dropped
  QString base;         // the database name
  QString usuario;      // the "@Usuario" value
  QString clave;        // the "@Password" value (Oracle login)
  QString cadenaOracle;
  // True once the calling program has vouched for the operator; faseLogin then checks that he
  // exists and asks for no password.
  bool avalado = false;
  // The Oracle connection text is wiped as well, because it has the password written into it.
  ~Inicio() {
    claves::BorraTexto(clave);
    claves::BorraTexto(linea.Password.valor);
    claves::BorraTexto(cadenaOracle);
  }
};

// NoVerificado is the value before the check has run, so a check that was cut short cannot pass
// for a login. OtraBase means the operator was accepted but chose another database, where he must
// be checked again.
enum class Login { NoVerificado, Ok, Cancelado, DemasiadosIntentos, OtraBase };

}  // namespace

// ---- Command line ----

ItemLinea LeeItemLinea(const QString& linea, const QString& nombre) {
  // The value runs from the end of the name to the next ";". For "@Server=SRV1;" the name is at 0,
  // the value starts at 7 and the ";" is at 12, so "=SRV1" is cut out and becomes "SRV1".
  ItemLinea r;
  const qsizetype pos = linea.indexOf(nombre, 0, Qt::CaseInsensitive);
  // An empty name would be found at position 0, so it needs a test of its own.
  if (nombre.isEmpty() || pos < 0) return r;
  r.encontrado = true;
  const qsizetype inicio = pos + nombre.size();
  const qsizetype fin = linea.indexOf(QLatin1Char(';'), pos);
  QString valor;
  if (fin < 0) {
    if (nombre.compare(kParametroAdicional, Qt::CaseInsensitive) != 0) {
      // The item counts as found but gets no value; CorridaInicio::item later turns this mark into
      // an error 5.
      r.sinCierre = true;
      return r;
    }
    // mid stops at the end of the line, so a shorter rest is taken whole.
    valor = linea.mid(inicio, kLargoParametroAdicional);
  } else {
    valor = linea.mid(inicio, fin - inicio);
  }
  // Each "=" goes, not just the first: "=A=B" gives "AB". This is why agregaItem refuses values
  // that hold one.
  valor.remove(QLatin1Char('='));
  r.valor = valor.trimmed();
  return r;
}

// Raises nothing itself: a missing or unclosed item is just recorded in its ItemLinea, and the
// caller decides what that means.
ParametrosLinea LeeParametrosLinea(const QString& linea) {
  ParametrosLinea p;
  p.ParametroAdicional = LeeItemLinea(linea, kParametroAdicional);
  p.Servidor = LeeItemLinea(linea, QStringLiteral("@Server"));
  p.DbName = LeeItemLinea(linea, QStringLiteral("@DbName"));
  p.Usuario = LeeItemLinea(linea, QStringLiteral("@Usuario"));
  p.Password = LeeItemLinea(linea, QStringLiteral("@Password"));
  p.UsuarioLogeado = LeeItemLinea(linea, QStringLiteral("@UsuarioLogeado"));
  p.Caja = LeeItemLinea(linea, QStringLiteral("@Caja"));
  return p;
}

// Compares names without regard to case and returns the second occurrence as it was typed:
// "@Caja=1;@caja=2;" gives "@caja". The whole line is scanned, values included, so an "@" followed
// by a letter inside a value counts as a name too. Empty when nothing repeats.
QString ItemRepetidoLinea(const QString& linea) {
  QStringList vistos;
  for (qsizetype pos = linea.indexOf(QLatin1Char('@')); pos >= 0; pos = linea.indexOf(QLatin1Char('@'), pos + 1)) {
    qsizetype fin = pos + 1;
    while (fin < linea.size() && (linea.at(fin).isLetterOrNumber() || linea.at(fin) == QLatin1Char('_'))) ++fin;
    if (fin == pos + 1) continue;  // a lone "@" (the family's marker "zekt@") names no item
    const QString nombre = linea.mid(pos, fin - pos).toUpper();
    if (vistos.contains(nombre)) return linea.mid(pos, fin - pos);
    vistos << nombre;
  }
  return QString();
}

// @UsuarioLogeado wins when it has text; given but blank, it falls back to @Usuario, and with
// neither the result is empty.
QString ParametrosLinea::operador() const {
  if (UsuarioLogeado.presente() && !UsuarioLogeado.valor.trimmed().isEmpty()) return UsuarioLogeado.valor;
  return Usuario.presente() ? Usuario.valor.trimmed() : QString();
}

// A leading "#" on the server value marks an Oracle connection. servidor() drops it, and
// CorridaInicio::conecta applies the same rule to its own copy.
bool ParametrosLinea::esOracle() const {
  return Servidor.presente() && !Servidor.valor.trimmed().isEmpty() && Servidor.valor.startsWith(QLatin1Char('#'));
}

QString ParametrosLinea::servidor() const {
  if (!Servidor.presente()) return QString();
  return esOracle() ? Servidor.valor.mid(1) : Servidor.valor;
}

// A line fixed by setLineaComandosProceso comes first, even an empty one. Otherwise the arguments
// after the program name are joined with single blanks, so the original quoting is not kept.
// QCoreApplication must exist by then.
QString LineaComandosProceso() {
  if (lineaFijada().fijada) return lineaFijada().texto;
  const QStringList args = QCoreApplication::arguments();
  return args.mid(1).join(QLatin1Char(' '));
}

void setLineaComandosProceso(const QString& linea) {
  lineaFijada().fijada = true;
  lineaFijada().texto = linea;
}

// ---- The station's own connection ----

namespace {

const QLatin1String kClaveConexion("Conexion");

// The same text as Session::ClaveEstacion, so the station's connection and its FlatToolbars
// setting share one INI section.
QString seccionEstacion() { return ArmaClaveEstacion(NombreEquipo(), UsuarioSistema()); }

// One item of the station's line; a value that holds ";" or "=" cannot be written as an item.
bool agregaItem(QString& linea, const char* nombre, const QString& valor) {
  // LeeItemLinea ends a value at ";" and drops "=", so such a value would not read back as
  // written. The line is left untouched on refusal.
  if (valor.contains(QLatin1Char(';')) || valor.contains(QLatin1Char('='))) return false;
  linea += QLatin1String(nombre) + QLatin1Char('=') + valor + QLatin1Char(';');
  return true;
}

// Server and database are required, operator and till optional. One value that cannot be written
// empties the whole result, so a partial line never comes out. "SRV1", "VENTAS", "OP1" and "2"
// give "@Server=SRV1;@DbName=VENTAS;@Usuario=OP1;@Caja=2;".
QString armaLineaEstacion(const QString& servidor, const QString& baseDatos, const QString& usuario, const QString& caja) {
  if (servidor.trimmed().isEmpty() || baseDatos.trimmed().isEmpty()) return QString();
  QString linea;
  if (!agregaItem(linea, "@Server", servidor.trimmed()) || !agregaItem(linea, "@DbName", baseDatos.trimmed()))
    return QString();
  if (!usuario.trimmed().isEmpty() && !agregaItem(linea, "@Usuario", usuario.trimmed())) return QString();
  if (!caja.trimmed().isEmpty() && !agregaItem(linea, "@Caja", caja.trimmed())) return QString();
  return linea;
}

}  // namespace

// The stored text goes through the parser again, so an edited or damaged entry comes back either
// in the normal form or empty.
QString ConexionEstacion() {
  return LineaConexionEstacion(archivoIni().LeeIni(ArchivoConfiguracion(), seccionEstacion(), kClaveConexion, QString()));
}

// Stores the normal form, not the text received. Returns false when the line lacks a server or
// database or holds a value that cannot be written; a line equal to the stored one counts as
// success without touching the file.
bool GrabaConexionEstacion(const QString& linea) {
  const QString propia = LineaConexionEstacion(linea);
  if (propia.isEmpty()) return false;
  if (propia == ConexionEstacion()) return true;
  return archivoIni().GrabaIni(ArchivoConfiguracion(), seccionEstacion(), kClaveConexion, propia);
}

// Parsing and rebuilding keeps just the server, database, operator and till: a password or
// additional parameter in the received line is not carried over.
QString LineaConexionEstacion(const QString& linea) {
  const ParametrosLinea p = LeeParametrosLinea(linea);
  return armaLineaEstacion(p.Servidor.presente() ? p.Servidor.valor : QString(), p.DbName.presente() ? p.DbName.valor : QString(),
                           p.Usuario.presente() ? p.Usuario.valor : QString(), p.Caja.presente() ? p.Caja.valor : QString());
}

// Rebuilds the server value so that a later start picks the same engine: the embedded engine's own
// name for SQLite, and the "#" that conecta removed put back for Oracle. The operator goes out as
// @Usuario.
QString LineaConexionSesion() {
  const DB_Dll& base = gDB();
  QString servidor = base.gServidor;
  if (DB_Dll::EsSqlite(servidor))
    servidor = DB_Dll::pSQLITE();
  else if (base.gProveedor == base.pORAOLEDB() && !servidor.startsWith(QLatin1Char('#')))
    servidor.prepend(QLatin1Char('#'));
  const Session& s = Session::current();
  return armaLineaEstacion(servidor, base.gDbName, s.UsuarioLogeado, s.IdCaja);
}

// ---- Pieces ----

QString NormalizaServidor(const QString& servidor) {
  // Keeps what stands between the first "/" and the next ":". "tcp/SRV1:1433" becomes "SRV1:1433"
  // and then "SRV1"; a plain name passes unchanged.
  QString t = servidor;
  const qsizetype barra = t.indexOf(QLatin1Char('/'));
  if (barra >= 0) t = t.mid(barra + 1);
  const qsizetype dosPuntos = t.indexOf(QLatin1Char(':'));
  if (dosPuntos >= 0) t = t.left(dosPuntos);
  return t;
}

QString ArmaClaveEstacion(const QString& equipo, const QString& usuario) {
  // Upper case makes the key the same however the names are typed: "pc1" and "caja" give
  // "PC1|CAJA". The trim comes before the cut to 50 characters.
  return (equipo.toUpper() + QLatin1Char('|') + usuario.toUpper()).trimmed().left(50);
}

QString NombreEquipo() { return sistema().NombreEquipo(); }

QString UsuarioSistema() { return sistema().UsuarioWindows(); }

// Needs the main connection's gServidor to be set already, as the statistics base is looked for on
// the same server. The answer comes from configurada and gOpenFlag, so a failure here shows up as
// a state and the start can go on without statistics.
EstadoEstadisticas ConectaEstadisticas() {
  Session& s = Session::current();
  DB_Dll& base = gDB();
  DB_Dll& est = gDBEstadisticas();
  EstadoEstadisticas estado = EstadoEstadisticas::NoDisponible;
  // Set before anything can fail, so that each way out leaves a usable time-out.
  s.SegundosTimeOut = kSegundosPorDefecto;
  rt::pasaPorAlto<rt::RuntimeError>([&] { cierraConexion(est); });
  // Turned on by the last statement of each branch below, so an error halfway through leaves it
  // false and the result is SinConfigurar.
  bool configurada = false;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
    est.gProveedor = base.pSQLOLEDB();
    est.gServidor = base.gServidor;
    if (DB_Dll::EsSqlite(base.gServidor)) {
      // One file holds everything unless the installation names a statistics file of its own.
      est.gDbName = cfg.BaseEstadisticas.trimmed().isEmpty() ? base.gDbName : cfg.BaseEstadisticas.trimmed();
      est.gUsuario.clear();
      est.gUserPassWord.clear();
      configurada = true;
    } else if (!cfg.BaseEstadisticas.trimmed().isEmpty() && !cfg.UsuarioEstadisticas.trimmed().isEmpty() &&
               !cfg.ClaveEstadisticas.isEmpty()) {
      est.gDbName = cfg.BaseEstadisticas.trimmed();
      est.gUsuario = cfg.UsuarioEstadisticas.trimmed();
      est.gUserPassWord = cfg.ClaveEstadisticas;
      configurada = true;
    }
  });
  if (!configurada) return EstadoEstadisticas::SinConfigurar;
  rt::pasaPorAlto<rt::RuntimeError>([&] { est.OpenServerADODB(false, db::adUseClient, QString(), true, false); });
  if (est.gOpenFlag) {
    estado = EstadoEstadisticas::Conectada;
    rt::pasaPorAlto<rt::RuntimeError>([&] { est.gCnn().setDefaultDatabase(est.gDbName); });
    rt::pasaPorAlto<rt::RuntimeError>([&] {
      // An absent key reads as a blank and gives 0. A value outside 0 to 32767 raises before the
      // assignment, so the default stays: "120" is taken, "40000" leaves 90.
      const int32_t valor = CfgEntero(CfgKV(QStringLiteral("TimeOut")));
      if (valor < 0 || valor > 32767) rt::raiseOverflow(QStringLiteral("ConectaEstadisticas"));
      s.SegundosTimeOut = valor;
      // Writes the row with 0, so that an installation without the setting gets one that can be
      // edited.
      if (valor == 0)
        GrabaCfgKV(QStringLiteral("TimeOut"), rt::Value(int32_t(0)), QString(), false, QStringLiteral("BaseDeDatos"));
    });
  }
  // A stored 0 means the default, not an unlimited wait.
  if (s.SegundosTimeOut == 0) s.SegundosTimeOut = kSegundosPorDefecto;
  return estado;
}

// ---- Installation configuration ----

ConfiguracionInstalacion::~ConfiguracionInstalacion() {
  // Each field whose table row is marked secret is wiped here, so a local copy of the
  // configuration does not leave its passwords behind when it goes out of scope.
  claves::BorraTexto(ClaveSQL);
  claves::BorraTexto(ClaveEstadisticas);
  claves::BorraTexto(ClaveIngresoAvalado);
  claves::BorraTexto(ClaveCentral);
  claves::BorraTexto(ClaveCentral2);
  claves::BorraTexto(MailClaveDefecto);
  claves::BorraTexto(DocClaveFtp);
}

QString ArchivoConfiguracion() { return QStringLiteral("KQ000pr.INI"); }
QString SeccionConfiguracion() { return QStringLiteral("Instalacion"); }

QStringList ClavesConfiguracion() {
  QStringList l;
  for (const ClaveConfig& c : kClavesConfig) l << QLatin1String(c.nombre);
  return l;
}

// An unknown key answers false, the same as a known plain one.
bool EsClaveConfiguracionSecreta(const QString& clave) {
  const ClaveConfig* c = buscaClave(clave);
  return c && c->secreta;
}

// Reads the file anew at each call, so a changed setting is seen by the next caller. One secret
// that cannot be decrypted does not stop the rest: it is left empty and its name is added to
// ilegibles, which lets faltaLoginSql tell an unreadable password from a missing one.
ConfiguracionInstalacion LeeConfiguracionInstalacion() {
  ConfiguracionInstalacion cfg;
  const auto lee = [&](const char* nombre, QString& destino) {
    const ClaveConfig* c = buscaClave(QLatin1String(nombre));
    QString guardado = archivoIni().LeeIni(ArchivoConfiguracion(), SeccionConfiguracion(), QLatin1String(nombre), QString());
    if (!c->secreta) {
      destino = guardado.trimmed();
      return;
    }
    try {
      destino = secretos::Descifra(claveCifrado(*c), guardado);
    } catch (const rt::RuntimeError&) {
      destino.clear();
      cfg.ilegibles << QLatin1String(nombre);
    }
    // Wipes the text as read from the file, whether or not it could be decrypted.
    claves::BorraTexto(guardado);
  };
  lee("UsuarioSQL", cfg.UsuarioSQL);
  lee("ClaveSQL", cfg.ClaveSQL);
  lee("BaseEstadisticas", cfg.BaseEstadisticas);
  lee("UsuarioEstadisticas", cfg.UsuarioEstadisticas);
  lee("ClaveEstadisticas", cfg.ClaveEstadisticas);
  lee("ClaveIngresoAvalado", cfg.ClaveIngresoAvalado);
  lee("ServidorCentral", cfg.ServidorCentral);
  lee("BaseCentral", cfg.BaseCentral);
  lee("UsuarioCentral", cfg.UsuarioCentral);
  lee("ClaveCentral", cfg.ClaveCentral);
  lee("ServidorCentral2", cfg.ServidorCentral2);
  lee("BaseCentral2", cfg.BaseCentral2);
  lee("UsuarioCentral2", cfg.UsuarioCentral2);
  lee("ClaveCentral2", cfg.ClaveCentral2);
  lee("MailUsuarioDefecto", cfg.MailUsuarioDefecto);
  lee("MailServidorDefecto", cfg.MailServidorDefecto);
  lee("MailClaveDefecto", cfg.MailClaveDefecto);
  lee("ProgramaFacturacionAutomatica", cfg.ProgramaFacturacionAutomatica);
  lee("ProgramaTareasProgramadas", cfg.ProgramaTareasProgramadas);
  lee("MailHostGmail", cfg.MailHostGmail);
  lee("MailHostHotmail", cfg.MailHostHotmail);
  lee("MailCertificadosCA", cfg.MailCertificadosCA);
  lee("FtpServidorAlternativo", cfg.FtpServidorAlternativo);
  lee("FtpServidoresSinTls", cfg.FtpServidoresSinTls);
  lee("FtpCertificadosCA", cfg.FtpCertificadosCA);
  lee("DocServidorFtp", cfg.DocServidorFtp);
  lee("DocPuertoFtp", cfg.DocPuertoFtp);
  lee("DocUsuarioFtp", cfg.DocUsuarioFtp);
  lee("DocClaveFtp", cfg.DocClaveFtp);
  lee("DocHostWeb", cfg.DocHostWeb);
  lee("DocEsquemaWeb", cfg.DocEsquemaWeb);
  lee("PresupuestoHostWeb", cfg.PresupuestoHostWeb);
  return cfg;
}

// Returns false for a key outside the table, a failed encryption or a failed write. The key is
// written with the table's spelling, whatever case the caller used.
bool GrabaConfiguracionInstalacion(const QString& clave, const QString& valor) {
  const ClaveConfig* c = buscaClave(clave);
  if (!c) return false;
  QString guardado;
  try {
    // An empty secret is stored as empty text instead of being encrypted, which is how a password
    // is cleared. Other secrets keep their blanks, since those may belong to the password.
    guardado = c->secreta && !valor.isEmpty() ? secretos::Cifra(claveCifrado(*c), valor) : valor.trimmed();
  } catch (const rt::RuntimeError&) {
    return false;
  }
  return archivoIni().GrabaIni(ArchivoConfiguracion(), SeccionConfiguracion(), QLatin1String(c->nombre), guardado);
}

// ---- Services ----

ServiciosInicio setServiciosInicio(ServiciosInicio s) {
  // Hands back the services in force until now, so a caller can restore them later.
  ServiciosInicio anterior = std::move(servicios());
  servicios() = std::move(s);
  return anterior;
}

const ServiciosInicio& serviciosInicio() { return servicios(); }

// ---- The start-up ----

int ResultadoInicio::codigoSalida() const {
  // The process's exit code for each end; callers outside the program may depend on these numbers.
  // The return after the switch treats a value that is none of the named ones as an unexpected
  // error.
  switch (fin) {
    case FinInicio::Ninguno: return 0;
    case FinInicio::ErrorInesperado: return 1;
    case FinInicio::SinConexion: return 2;
    case FinInicio::ConfiguracionIncompleta: return 3;
    case FinInicio::IngresoCancelado: return 4;
    case FinInicio::DemasiadosIntentos: return 5;
    case FinInicio::LineaInvalida: return 6;
  }
  return 1;
}

// Empty until the start's preparation step has run.
QString ArchivoAyuda() { return archivoAyuda(); }

namespace {

// The login phase: the command line's operator (vouched for, or with his password), then the
// login dialog for up to three attempts.
Login faseLogin(Inicio& in, bool relectura, QString& nuevaBase, QString& nuevoServidor, int& plataforma) {
  // The first check uses what the session already holds and does not count as an attempt. Later
  // checks use what the dialog returned. On OtraBase the three output arguments hold the dialog's
  // choice; otherwise they are left alone.
  Session& s = Session::current();
  DB_Dll& base = gDB();
  bool ok;
  if (in.avalado)
    ok = ExisteUsuarioSistema(s.UsuarioLogeado);
  else if (relectura && EsOperadorAutenticado(s.UsuarioLogeado))
    ok = true;  // he proved it earlier in this run; his password was not kept
  else
    ok = ValidaUsuarioClave(s.UsuarioLogeado, s.ClaveUsuarioLogeado);
  if (ok) return Login::Ok;

  // A start that gave no password is asked for it, not told it was wrong.
  if (in.avalado || !s.ClaveUsuarioLogeado.isEmpty())
    ui::MsgBox(QStringLiteral("El usuario o clave en la base de datos es incorrecto!") + kCRLF +
                   QStringLiteral("Intentelo nuevamente"),
               ui::vbCritical, QStringLiteral("Atencion!"));
  for (int intento = 1; intento <= kIntentosIngreso; ++intento) {
    // A password that failed is not offered again.
    claves::BorraTexto(s.ClaveUsuarioLogeado);
    // A new dialog for each attempt, filled from the live connection and the last operator typed,
    // so nothing of the previous password is left in it.
    frmAcceso f;
    if (DB_Dll::EsSqlite(base.gServidor))
      f.CboPlataformaDB->setCurrentIndex(frmAcceso::kSqlite);
    else if (DB_Dll::EsOracle(base.gCnn()))
      f.CboPlataformaDB->setCurrentIndex(frmAcceso::kOracle);
    else
      f.CboPlataformaDB->setCurrentIndex(frmAcceso::kSqlServer);
    f.TxtDbName->setText(base.gDbName);
    f.TxtServidor->setText(base.gServidor);
    f.TxtUserId->setText(s.UsuarioLogeado);
    ui::dialogs().showModal(f);
    if (!f.Aceptar) {
      f.TxtUserPassword->clear();
      return Login::Cancelado;
    }
    s.UsuarioLogeado = f.TxtUserId->text();
    claves::BorraTexto(s.ClaveUsuarioLogeado);
    s.ClaveUsuarioLogeado = f.TxtUserPassword->text();
    f.TxtUserPassword->clear();
    // The check runs against the database connected now, even when the dialog names another one.
    // The accepted password stays in the session, because the next round checks it again on the
    // new database.
    if (!ValidaUsuarioClave(s.UsuarioLogeado, s.ClaveUsuarioLogeado)) {
      ui::MsgBox(QStringLiteral("Usuario o Clave incorrecta"), ui::vbInformation, QStringLiteral("Atencion"));
      // The service is optional: with none installed, the failed attempt is not recorded.
      if (const auto& registra = serviciosInicio().RegistraIntentoFallido) registra(s.UsuarioLogeado);
      continue;
    }
    if (f.TxtDbName->text().compare(base.gDbName, Qt::CaseInsensitive) == 0 &&
        f.TxtServidor->text().compare(base.gServidor, Qt::CaseInsensitive) == 0)
      return Login::Ok;
    nuevaBase = f.TxtDbName->text();
    nuevoServidor = f.TxtServidor->text();
    plataforma = f.CboPlataformaDB->currentIndex();
    return Login::OtraBase;
  }
  ui::MsgBox(TextoDemasiadosIntentos(), ui::vbCritical, QStringLiteral("Atencion!"));
  return Login::DemasiadosIntentos;
}

// The start's run: what its steps share. A failing step goes to the runner's protocol; an end of
// the start throws rt::SalirRutina out of it.
struct CorridaInicio {
  // The references point to locals of IniciaAplicacion, which must outlive this object. It is
  // filled by position there, so the order of these fields matters.
  Session& s;
  DB_Dll& base;
  ResultadoInicio& r;
  ui::WaitWindow& espera;
  rt::StepRunner& paso;
  long lCursor;
  Inicio in;
  QString linea;

  // Called between steps. The reason is stored before the throw, because IniciaAplicacion takes a
  // SalirRutina without a reason for an unexpected error.
  [[noreturn]] void termina(FinInicio fin) {
    espera.close();
    r.fin = fin;
    throw rt::SalirRutina{};
  }

  // The wait window, the help file, the focus colours, the command line and the station's key.
  void preparacion(const QString& lineaComandos) {
    paso([&] {
      espera.show(QStringLiteral("Conectando Base de Datos"));
      espera.update(QStringLiteral("Iniciando Aplicacion"), NombrePrograma(), QStringLiteral("Espere por favor"));
    });
    paso([&] { archivoAyuda() = QDir(rt::programFolder()).filePath(QStringLiteral("htmlhelp/tramoy.chm")); });
    paso([&] {
      s.ColorFondoFoco = kBlanco;
      s.ColorTextoFoco = kNegro;
    });
    paso([&] { linea = lineaComandos; });
    paso([&] {
      // Must come before the INI read below, which uses this key as its section.
      s.ClaveEstacion = ArmaClaveEstacion(NombreEquipo(), UsuarioSistema());
      const QString estilo =
          archivoIni().LeeIni(ArchivoConfiguracion(), s.ClaveEstacion, QStringLiteral("FlatToolbars"), QStringLiteral("1"));
      // Reduces the setting to a whole number in text form: "1.7" gives "1" and a word gives "0".
      s.EstiloBarras = QString::number(static_cast<long long>(rt::Val(estilo)));
    });
  }

  // Each item is a step of its own: one without its closing ";" closes the wait window.
  template <typename F>
  void item(const ItemLinea& it, F&& asigna) {
    // The assignment comes before the raise, so the target is set from the parsed item even when
    // the ";" is missing. The raise stays inside the step, whose handler answers error 5 by going
    // on with the next item.
    paso([&] {
      asigna();
      if (it.sinCierre) rt::raiseInvalidProcedureCall(QStringLiteral("IniciaAplicacion"));
    });
  }

  // The command line's items.
  void leeLinea() {
    // Each item is read at its first occurrence: a line that names one twice is refused
    // whole, so that no value can stand in for a real item (an operator logged in unasked).
    if (const QString repetido = ItemRepetidoLinea(linea); !repetido.isEmpty()) {
      ui::MsgBox(QStringLiteral("La línea de comandos nombra dos veces el dato ") + repetido +
                     QStringLiteral(": no se inicia el programa."),
                 ui::vbCritical, QStringLiteral("Atencion!"));
      termina(FinInicio::LineaInvalida);
    }
    // Kept in the member rather than a local, because ~Inicio wipes the password from this copy.
    in.linea = LeeParametrosLinea(linea);
    const ParametrosLinea& p = in.linea;
    item(p.ParametroAdicional, [&] { s.ParametroAdicional = p.ParametroAdicional.valor; });
    item(p.Servidor, [&] { in.servidor = p.Servidor.presente() ? p.Servidor.valor : QString(); });
    item(p.DbName, [&] { in.base = p.DbName.presente() ? p.DbName.valor : QString(); });
    item(p.Usuario, [&] { in.usuario = p.Usuario.presente() ? p.Usuario.valor : QString(); });
    item(p.UsuarioLogeado, [&] { s.UsuarioLogeado = p.operador(); });
    item(p.Password, [&] { clave(p); });
    // Without the item the till is "1". One that was found but is not present as a value leaves
    // the session's till as it was.
    item(p.Caja, [&] {
      if (!p.Caja.encontrado) s.IdCaja = QStringLiteral("1");
      else if (p.Caja.presente()) s.IdCaja = p.Caja.valor;
    });
  }

  // The password item.
  void clave(const ParametrosLinea& p) {
    // A family program that started us vouches in our environment, never on the line.
    QString aval = TomaIngresoAvaladoDelEntorno();
    if (!aval.isEmpty()) {
      ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
      // An installation with no key configured vouches for nobody, whatever the environment holds.
      in.avalado = !cfg.ClaveIngresoAvalado.isEmpty() && claves::IgualesTiempoConstante(aval, cfg.ClaveIngresoAvalado);
      claves::BorraTexto(aval);
      // Once the environment vouches, the line's password item is not looked at.
      if (in.avalado) return;
    }
    if (!p.Password.presente()) return;
    // Kept apart from the session's password, since the Oracle connection text is built from it.
    in.clave = p.Password.valor;
    ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
    if (!cfg.ClaveIngresoAvalado.isEmpty() && claves::IgualesTiempoConstante(p.Password.valor, cfg.ClaveIngresoAvalado)) {
      in.avalado = true;  // the calling program vouches for the operator: no password of his here
    } else {
      claves::BorraTexto(s.ClaveUsuarioLogeado);
      s.ClaveUsuarioLogeado = p.Password.valor;
    }
  }

  // Connects to the database the run names (or the dialog asks for).
  void conecta() {
    paso([&] {
      // conecta runs again after a change of database, and a text left from the round before would
      // select Oracle again.
      in.cadenaOracle.clear();
      if (!in.servidor.trimmed().isEmpty() && in.servidor.startsWith(QLatin1Char('#'))) {
        in.servidor = in.servidor.mid(1);
        in.cadenaOracle = QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=") + in.base +
                          QStringLiteral(";User Id=") + in.usuario + QStringLiteral(";Password=") + in.clave +
                          QStringLiteral(";");
      }
    });
    // Worked out after the step above, which may have removed the "#" from the server. With a
    // blank server or user the connection dialog has to supply the data.
    const bool pide = in.servidor.trimmed().isEmpty() || in.usuario.trimmed().isEmpty();
    Motor motor = Motor::SqlServer;
    if (!in.cadenaOracle.isEmpty())
      motor = Motor::Oracle;
    else if (DB_Dll::EsSqlite(in.servidor))
      motor = Motor::Sqlite;
    bool falta = false;
    paso([&] { falta = datosConexion(motor, pide); });
    // Called outside the step, after the flag has been brought out of it.
    if (falta) faltaLoginSql();
    paso([&] {
      // The previous connection is closed first, since this may be the second round, on another
      // database.
      cierraConexion(base);
      base.OpenServerADODB(pide, lCursor, in.cadenaOracle, true, true);
    });
    // An open that fails without raising is seen just by this flag.
    if (!base.gOpenFlag) termina(FinInicio::SinConexion);
    if (pide) paso([&] { operadorDelDialogo(); });
    EstadoEstadisticas estadisticas = EstadoEstadisticas::NoDisponible;
    // Comes after the main connection, whose server it copies, and before the time-out step below,
    // which uses the seconds it leaves in the session.
    paso([&] { estadisticas = ConectaEstadisticas(); });
    // A statistics base that is configured but cannot be reached gets no message here; the start
    // goes on in both cases.
    if (estadisticas == EstadoEstadisticas::SinConfigurar) avisaEstadisticasSinConfigurar();
    paso([&] {
      base.gCnn().setCommandTimeout(s.SegundosTimeOut);
      // Queries on this connection do not wait for other stations' writes, and may therefore see
      // rows not yet committed.
      base.gCnn().setIsolationLevel(db::adXactReadUncommitted);
    });
  }

  // An embedded database has no login of its own: the user and password the connection dialog
  // took are the operator's, asked once, when the command line named none. The password leaves
  // the connection's values (the report connection text is made from them).
  void operadorDelDialogo() {
    if (!DB_Dll::EsSqlite(base.gServidor)) return;
    if (!in.avalado && s.UsuarioLogeado.trimmed().isEmpty() && s.ClaveUsuarioLogeado.isEmpty()) {
      s.UsuarioLogeado = base.gUsuario.trimmed();
      s.ClaveUsuarioLogeado = base.gUserPassWord;
    }
    claves::BorraTexto(base.gUserPassWord);
  }

  // The connection's data; true when the SQL Server login it needs is not configured.
  bool datosConexion(Motor motor, bool pide) {
    // Fills the connection's values for the three engines alike. True comes back just for SQL
    // Server with no dialog to ask and a blank user or an empty password.
    ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
    base.gDbName = in.base;
    base.gUsuario = cfg.UsuarioSQL;
    base.gUserPassWord = cfg.ClaveSQL;
    base.gServidor = NormalizaServidor(in.servidor);
    if (motor == Motor::Oracle) base.gProveedor = base.pORAOLEDB();
    else if (motor == Motor::Sqlite) base.gProveedor = DB_Dll::pSQLITE();
    else base.gProveedor = base.pSQLOLEDB();
    // A SQL Server login is never guessed: without it there is nothing to connect with.
    return motor == Motor::SqlServer && !pide && (cfg.UsuarioSQL.trimmed().isEmpty() || cfg.ClaveSQL.isEmpty());
  }

  // Reads the configuration again to learn whether the password is missing or was stored but could
  // not be decrypted, and adds a line to the message in the second case.
  [[noreturn]] void faltaLoginSql() {
    ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
    QString texto = QStringLiteral("No está configurado el usuario o la clave de SQL Server de la instalación ") +
                    ubicacionConfig(QStringLiteral("UsuarioSQL, ClaveSQL")) + QStringLiteral(".");
    if (cfg.ilegibles.contains(QStringLiteral("ClaveSQL")))
      texto += kCRLF + QStringLiteral("La clave guardada no se pudo descifrar con la clave de instalación.");
    ui::MsgBox(texto + kCRLF + QStringLiteral("Comuniquese con el Administrador del sistema"), ui::vbCritical,
               QStringLiteral("Atencion!"));
    termina(FinInicio::ConfiguracionIncompleta);
  }

  // The data source name, the report folder, the query masks and the parameters of the base.
  void datosBase() {
    // Runs once per database, after conecta, so the text names the base and login of the current
    // round.
    paso([&] {
      s.CadenaDSN = QStringLiteral("DSN=") + base.gDbName + QStringLiteral("; UID=") + base.gUsuario +
                    QStringLiteral("; PWD=") + base.gUserPassWord;
    });
    paso([&] { reportes().CarpetaReportes = rt::programFolder(); });
    paso([&] { base.gCnn().setDefaultDatabase(base.gDbName); });
    const QString mascaras = rt::programFile(QStringLiteral("consultas.kvw"));
    paso([&] {
      if (const auto& prepara = serviciosInicio().PreparaConsultas) prepara(base.gConnString, mascaras);
    });
    paso([&] {
      // An existing mask file is kept; the masks are defined just when there is none.
      if (QFileInfo::exists(mascaras)) return;
      if (const auto& define = serviciosInicio().DefineMascarasConsulta) define();
    });
    // Set again after the query services have run, because the parameters and Cfg below read from
    // this connection.
    paso([&] { base.gCnn().setDefaultDatabase(base.gDbName); });
    paso([&] { ReportaFallaCargaParametros(CargaParametros()); });
    paso([&] { PreparaCarpetaBase(base.gServidor, base.gDbName, Cfg(QStringLiteral("RutaImagenes"))); });
  }

  // The operator's login. False when the dialog named another database: the run connects again.
  bool ingreso(bool relectura) {
    QString nuevaBase, nuevoServidor;
    int plataforma = frmAcceso::kSqlServer;
    // A check that was passed over (an error 5 inside it) is no login.
    Login login = Login::NoVerificado;
    // The result is brought out through login, so the ends below are raised between steps. If the
    // check fails with an error that is passed over, login keeps NoVerificado and the start ends.
    paso([&] { login = faseLogin(in, relectura, nuevaBase, nuevoServidor, plataforma); });
    if (login == Login::NoVerificado) termina(FinInicio::ErrorInesperado);
    if (login == Login::Cancelado) termina(FinInicio::IngresoCancelado);
    if (login == Login::DemasiadosIntentos) termina(FinInicio::DemasiadosIntentos);
    if (login != Login::OtraBase) return true;
    // The dialog's database and server take the place of the command line's.
    in.base = nuevaBase;
    in.servidor = nuevoServidor;
    // conecta recognises Oracle by the "#", so the choice made in the dialog is turned back into
    // that mark: "ORA1" becomes "#ORA1".
    if (plataforma == frmAcceso::kOracle && !in.servidor.startsWith(QLatin1Char('#'))) in.servidor.prepend(QLatin1Char('#'));
    // The voucher covered the first database alone; on the new one the operator is checked by his
    // password.
    in.avalado = false;
    return false;
  }

  // Connects (when not connected yet) and logs the operator in, again on another database.
  void conectaEIngresa(bool yaAbierta) {
    bool debeConectar = !yaAbierta;
    // With a connection already open this is a repeat start in the same run, so an operator proved
    // earlier need not give his password again.
    bool relectura = yaAbierta;
    for (;;) {
      if (debeConectar) conecta();
      // The parameters are loaded before the login, and again for each database the loop connects
      // to.
      if (!base.gDbName.isEmpty()) datosBase();
      if (ingreso(relectura)) return;
      debeConectar = true;
      // On another database an earlier login no longer counts, so the password is checked there.
      relectura = false;
    }
  }

  void cierre() {
    paso([&] {
      // Reached after an accepted login. The operator is marked as authenticated before his
      // password is wiped, as that mark is what a later start relies on.
      base.gEsAdmin = false;  // the database login's rights are not the operator's
      MarcaOperadorAutenticado(s.UsuarioLogeado);
      claves::BorraTexto(s.ClaveUsuarioLogeado);
      RecargaDatosOperador();
    });
    paso([&] { RegistraIngreso(QString()); });
    paso([&] { espera.close(); });
  }
};

}  // namespace

ResultadoInicio IniciaAplicacion(long lCursor) { return IniciaAplicacion(lCursor, LineaComandosProceso()); }

ResultadoInicio IniciaAplicacion(long lCursor, const QString& lineaComandos) {
  Session& s = Session::current();
  DB_Dll& base = gDB();
  ResultadoInicio r;
  ui::WaitWindow espera;

  // An error 5 closes the wait window and the next step runs; any other ends the program at
  // once, with no box of its own.
  rt::StepRunner paso(QStringLiteral("IniciaAplicacion"), [&](const rt::RuntimeError& e) -> int {
    // The wait window closes before the decision, so it does not stay over what follows. The
    // nonzero answer lets the runner go on; 0 makes it leave through SalirRutina, with fin already
    // set.
    espera.close();
    if (e.number() == rt::kErrInvalidProcedureCall) return 5;
    qWarning("IniciaAplicacion: error %ld: %s", e.number(), qUtf8Printable(e.description()));
    r.fin = FinInicio::ErrorInesperado;
    return 0;
  });
  // The operator's password lives no longer than the login.
  struct BorraClave {
    // As a destructor it runs on each way out, exceptions included. It is declared before corrida
    // and is therefore destroyed after it.
    Session& s;
    ~BorraClave() { claves::BorraTexto(s.ClaveUsuarioLogeado); }
  } borraClave{s};

  CorridaInicio corrida{s, base, r, espera, paso, lCursor, {}, {}};
  try {
    corrida.preparacion(lineaComandos);
    // Taken before the run can open the connection itself. When it was already open the command
    // line is not read again, so the session's operator and till stay as they are.
    const bool yaAbierta = base.gOpenFlag;
    if (!yaAbierta) corrida.leeLinea();
    corrida.conectaEIngresa(yaAbierta);
    corrida.cierre();
  } catch (const rt::SalirRutina&) {
    espera.close();
    // A step that ended the run without naming a reason must not pass for success, which is what
    // Ninguno means to the caller.
    if (r.fin == FinInicio::Ninguno) r.fin = FinInicio::ErrorInesperado;
  }
  return r;
}

}  // namespace data
