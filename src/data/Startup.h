#pragma once
// The start-up: from a bare process to a logged-in session. IniciaAplicacion shows the wait
// window, reads the connection command line, opens the main connection (or asks for it in the
// connection dialog), the statistics connection, prepares the lookup service and its query
// masks, loads the settings, logs the operator in (three attempts) and writes the access-log row.
//
// Nothing here is a built-in password. The SQL Server login of the installation, the statistics
// database and the secret with which a calling program vouches for the operator are values of
// the installation's configuration (section "Instalacion" of KQ000pr.INI, secrets encrypted with
// the installation key; `ventas --set-config` writes them):
//   UsuarioSQL, ClaveSQL                           the SQL Server login; without them a SQL
//                                                  Server start-up stops with a clear message
//   BaseEstadisticas, UsuarioEstadisticas,         the statistics database; on SQL Server
//   ClaveEstadisticas                              without them the start-up says so and goes on
//                                                  without it; on the embedded engine the
//                                                  statistics database is BaseEstadisticas (a
//                                                  file) or else the main database file
//   ClaveIngresoAvalado                            "@Password" equal to it vouches for the
//                                                  operator; without it no login is vouched
//                                                  (a family program passes it in the
//                                                  environment, VENTAS_VOUCHED_LOGIN)
//   ServidorCentral, BaseCentral, UsuarioCentral,  defaults of the central server's two
//   ClaveCentral, and the same ending in "2"       connection sets (ConexionBaseRemota)
//
// The services above the data layer that the start-up calls (the lookup service, the action log,
// the statement-list runner) reach it through ServiciosInicio, which the program installs
// (lookup/ServiciosInicio.h); tests install their own.

#include <QString>
#include <QStringList>
#include <functional>

namespace data {

// ---- Command line ----

// One item of the parameter text. `sinCierre`: the item is there but no ";" follows it (the old
// program's error 5): it counts as absent, except "@ParametroAdicional", which then takes the
// 19 characters after its name.
struct ItemLinea {
  bool encontrado = false;
  bool sinCierre = false;
  QString valor;
  bool presente() const { return encontrado && !sinCierre; }
};
// The first occurrence of `nombre`, without regard to case; the value runs to the first ";" at
// or after the item, every "=" removed, trimmed.
ItemLinea LeeItemLinea(const QString& linea, const QString& nombre);

// The items the start-up reads.
struct ParametrosLinea {
  ItemLinea ParametroAdicional, Servidor, DbName, Usuario, Password, UsuarioLogeado, Caja;
  // "@UsuarioLogeado", or the "@Usuario" value when that is absent or blank.
  QString operador() const;
  // A leading "#" on the server marks an Oracle connection.
  bool esOracle() const;
  // The server without that "#".
  QString servidor() const;
};
ParametrosLinea LeeParametrosLinea(const QString& linea);
// The first item named twice in the line ("@Name" up to its "=", blank or ";", without regard
// to case), empty when none is: a value that smuggled in an item of its own would otherwise be
// read in place of the real one.
QString ItemRepetidoLinea(const QString& linea);

// The process command line as one text: the arguments after the program's name, joined by
// blanks (the program's own options already taken out by main).
QString LineaComandosProceso();
void setLineaComandosProceso(const QString& linea);

// ---- The station's own connection ----

// What the station connects to, kept in its own settings (its section of KQ000pr.INI in the
// program folder, key "Conexion"): the connection items "@Server", "@DbName", "@Usuario" and
// "@Caja", never a password. `ventas --estacion` starts with it when its command line names no
// connection, and writes it once it got in on another; `ventas --crea-base ... --estacion`
// writes it for the new database.
QString ConexionEstacion();
bool GrabaConexionEstacion(const QString& linea);
// The connection items of a line in the station's form: the password and the vouched operator
// left out. Empty when it names no server or database.
QString LineaConexionEstacion(const QString& linea);
// The same for the open main connection and the session's operator and cash box.
QString LineaConexionSesion();

// ---- Pieces other parts also call ----

// The text after the first "/" (all of it without one), cut before its first ":".
QString NormalizaServidor(const QString& servidor);

// Computer name, "|", login user, both in upper case; trimmed and cut to 50 characters.
QString ArmaClaveEstacion(const QString& equipo, const QString& usuario);
QString NombreEquipo();       // the host name
QString UsuarioSistema();     // the login user of the process

enum class EstadoEstadisticas { Conectada, SinConfigurar, NoDisponible };
// (Re)opens gDBEstadisticas and sets SegundosTimeOut from its "TimeOut" setting (90 when it is
// 0, missing or unreadable; a 0 or missing key is stored as 0). Every step passes over its own
// failure; the result only tells what happened.
EstadoEstadisticas ConectaEstadisticas();

// ---- Installation configuration ----

struct ConfiguracionInstalacion {
  QString UsuarioSQL, ClaveSQL;
  QString BaseEstadisticas, UsuarioEstadisticas, ClaveEstadisticas;
  QString ClaveIngresoAvalado;
  // Defaults of the central server's two connection sets (no built-in addresses or logins).
  QString ServidorCentral, BaseCentral, UsuarioCentral, ClaveCentral;
  QString ServidorCentral2, BaseCentral2, UsuarioCentral2, ClaveCentral2;
  // The default sending account of the mail (its kind is always "Otro") and the program names
  // by which the automatic-invoicing edition and the scheduled-tasks program are recognised.
  QString MailUsuarioDefecto, MailServidorDefecto, MailClaveDefecto;
  QString ProgramaFacturacionAutomatica, ProgramaTareasProgramadas;
  // The providers' SMTP hosts (empty: their public hosts) and certificates (PEM) the mail
  // trusts beside the system's store.
  QString MailHostGmail, MailHostHotmail, MailCertificadosCA;
  // The document server's FTP: the host tried when the first connection fails (empty: no second
  // attempt), the hosts reached in plain FTP (separated by ","; every other one needs TLS) and
  // certificates (PEM) trusted beside the system's store.
  QString FtpServidorAlternativo, FtpServidoresSinTls, FtpCertificadosCA;
  // The document server: its FTP host, port (empty: 21), user and password, the host and
  // scheme (empty: "https") of its web links, and the host of the quotation web page.
  QString DocServidorFtp, DocPuertoFtp, DocUsuarioFtp, DocClaveFtp, DocHostWeb, DocEsquemaWeb, PresupuestoHostWeb;
  QStringList ilegibles;  // keys whose stored value could not be decrypted
  ~ConfiguracionInstalacion();
};
// The INI file and its section.
QString ArchivoConfiguracion();  // "KQ000pr.INI"
QString SeccionConfiguracion();  // "Instalacion"
// Every key, and whether it holds a secret (stored encrypted).
QStringList ClavesConfiguracion();
bool EsClaveConfiguracionSecreta(const QString& clave);
ConfiguracionInstalacion LeeConfiguracionInstalacion();
// Writes one key (a secret encrypted); false for an unknown key or a failed write.
bool GrabaConfiguracionInstalacion(const QString& clave, const QString& valor);

// ---- Services from above ----

struct ServiciosInicio {
  // Gives the lookup service the main connection's text, switches its query masks on and names
  // the mask file.
  std::function<void(const QString& connString, const QString& archivoMascaras)> PreparaConsultas;
  // Writes the default mask file.
  std::function<void()> DefineMascarasConsulta;
  // The action-log row of a failed login for `usuario`.
  std::function<void(const QString& usuario)> RegistraIntentoFallido;
  // Runs a statement list as one transaction; false when it failed.
  std::function<bool(const QStringList& sentencias)> EjecutaSentencias;
};
// Returns the services it replaces.
ServiciosInicio setServiciosInicio(ServiciosInicio servicios);
const ServiciosInicio& serviciosInicio();

// ---- The start-up ----

// Why the program must end.
enum class FinInicio {
  Ninguno,                  // started
  SinConexion,              // no connection opened
  ConfiguracionIncompleta,  // the SQL Server login is not configured
  IngresoCancelado,         // the login dialog was cancelled
  DemasiadosIntentos,       // three failed logins
  ErrorInesperado,          // any other failure of a step
  LineaInvalida,            // the command line names an item twice
};
struct ResultadoInicio {
  FinInicio fin = FinInicio::Ninguno;
  bool iniciado() const { return fin == FinInicio::Ninguno; }
  // The process exit code: 0 when started, a distinct non-zero one for each end.
  int codigoSalida() const;
};

// The help file the start-up sets: the program folder + "htmlhelp/tramoy.chm".
QString ArchivoAyuda();

// `lCursor` is the cursor location of the main connection (every caller passes 3). When the main
// connection is already open the command line is not read again: the settings are reloaded, the
// session's operator is checked again and another access-log row is written.
ResultadoInicio IniciaAplicacion(long lCursor, const QString& lineaComandos);
ResultadoInicio IniciaAplicacion(long lCursor = 3);

}  // namespace data
