/*
 * Implements the maintenance commands that run instead of the program's windows, each returning
 * the process exit code: 0 done, 1 the work failed, 2 wrong use or a refused value. Secrets come
 * from the standard input through leeLinea, never from the arguments, and are wiped once hashed,
 * compared or stored. Commands on a database first turn their arguments into a connection line
 * with lineaDeBase and then open the shared gDB with abreBase; once the work on it is done,
 * Session::reset ends that use. PreparaBaseDemo builds the demo database and is reached from those
 * commands through "--demo".
 */
#include "Comandos.h"

#include "GuionDialogos.h"
#include "data/BaseNueva.h"
#include "data/DB_Dll.h"
#include "data/PasswordHash.h"
#include "data/Secrets.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/db/Connection.h"
#include "platform/db/Literals.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace data;

namespace {

// Writes in the terminal's local encoding and flushes at once. ComandoCreaBase and
// ComandoSetPassword send their success text here too, so output on this stream does not mean
// failure; the exit code tells.
void error(const QString& texto) {
  std::fputs((texto + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}

// One line of the standard input; at a terminal without echo, after a prompt on the standard
// error. False at the end of the input.
bool leeLinea(const QString& pedido, bool oculta, std::string& linea) {
  // Only a terminal gets the prompt; from a pipe the line is read in silence, so the same command
  // works in a script.
  const bool terminal = ::isatty(STDIN_FILENO) == 1;
  termios antes {};
  bool sinEco = false;
  if (terminal) {
    std::fputs(pedido.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    if (oculta && ::tcgetattr(STDIN_FILENO, &antes) == 0) {
      // The current settings stay in antes to be put back after the read. TCSAFLUSH also discards
      // what was typed before the prompt, which would otherwise be taken as the start of the
      // answer.
      termios t = antes;
      t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      // True only when the change took effect, so the restore below runs only when there is
      // something to undo.
      sinEco = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &t) == 0;
    }
  }
  // A last line without a line break still counts as read; getline fails only when the input ends
  // before any character.
  const bool ok = static_cast<bool>(std::getline(std::cin, linea));
  if (sinEco) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
    // The user's Enter was not echoed, so the cursor is still on the prompt's line.
    std::fputs("\n", stderr);
  }
  // Input with CR LF line ends leaves a CR behind: "abc\r" becomes "abc". Only one is dropped, and
  // a CR inside the line stays.
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  return ok;
}

// Overwrites the characters while the string still has its length; after clear there would be
// nothing left to iterate over.
void borra(std::string& s) {
  std::fill(s.begin(), s.end(), '\0');
  s.clear();
}

// Opens gDB on the database the items name, without asking anything. False with the reason
// written to the standard error.
bool abreBase(const QString& linea) {
  const ParametrosLinea p = LeeParametrosLinea(linea);
  DB_Dll& base = gDB();
  const QString servidor = p.servidor();
  // Both items are needed before any field of the shared base is touched, so a refused line leaves
  // gDB as it was.
  if (servidor.trimmed().isEmpty() || !p.DbName.presente() || p.DbName.valor.isEmpty()) {
    error(QStringLiteral("Faltan @Server y @DbName (o --demo)."));
    return false;
  }
  QString cadenaOracle;
  // The database and server names reach the opening through these fields, not as arguments, so
  // they must be set before OpenServerADODB is called.
  base.gDbName = p.DbName.valor;
  base.gServidor = NormalizaServidor(servidor);
  // Three cases: Oracle takes its user and password from the connection items and gets a complete
  // connection string; SQLite needs no credentials; any other server uses the SQL Server login
  // kept in the installation's configuration.
  if (p.esOracle()) {
    cadenaOracle = QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=") + p.DbName.valor + QStringLiteral(";User Id=") +
                   p.Usuario.valor + QStringLiteral(";Password=") + p.Password.valor + QStringLiteral(";");
  } else if (!DB_Dll::EsSqlite(servidor)) {
    ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
    // The login is never taken from the items given here, so a missing half ends the command
    // before a connection is tried.
    if (cfg.UsuarioSQL.isEmpty() || cfg.ClaveSQL.isEmpty()) {
      error(QStringLiteral("No está configurado el usuario o la clave de SQL Server de la instalación "
                           "(ventas --set-config UsuarioSQL / ClaveSQL)."));
      return false;
    }
    base.gUsuario = cfg.UsuarioSQL;
    base.gUserPassWord = cfg.ClaveSQL;
  }
  // The outcome is read from gOpenFlag and the reason from the connection's own error list.
  // cadenaOracle is empty except in the Oracle case.
  base.OpenServerADODB(false, db::adUseClient, cadenaOracle, false, false);
  if (!base.gOpenFlag) {
    error(QStringLiteral("No se pudo abrir la base de datos: ") + base.gCnn().errors().summary());
    return false;
  }
  return true;
}

// The connection items of a command that writes to the database: the demo database's with
// "--demo", else the items given.
// The typed key made into its stored hash, the key wiped either way; a failure is told.
template <class Hash>
bool hashYBorra(QString& clave, Hash hashDe, QString& hash) {
  // hash is assigned only if hashDe returns. When it throws, the key is wiped before the message
  // is written, and the caller must not use clave again in either case.
  try {
    hash = hashDe(clave);
  } catch (const rt::RuntimeError& e) {
    claves::BorraTexto(clave);
    error(e.description());
    return false;
  }
  claves::BorraTexto(clave);
  return true;
}

// "--demo" anywhere in the list wins and the other items are ignored; the demo database is created
// here if it is missing, so even a command that fails later may leave it behind. Otherwise the
// arguments are joined with a space, which puts back together a connection line the shell split at
// its blanks.
bool lineaDeBase(const QStringList& resto, QString& linea) {
  if (resto.contains(QStringLiteral("--demo"))) {
    QString motivo;
    if (!PreparaBaseDemo(motivo)) {
      error(QStringLiteral("No se pudo crear la base de demostración: ") + motivo);
      return false;
    }
    linea = QStringLiteral("@Server=SQLITE;@DbName=") + ArchivoBaseDemo() + QStringLiteral(";");
  } else {
    linea = resto.join(QLatin1Char(' '));
  }
  return true;
}

// A key of the shared settings compared trimmed and without regard to case (the cancellation
// key TPV_ClaveCancelar, the picture assignment's ClaveAsignarImagenes): stored as the one-way
// hash of its trimmed, upper-cased text, never as typed.
int ComandoClaveCancelar(const QString& nombre, const QStringList& resto) {
  // An empty script with "-" as the log makes every dialog raised below unexpected: it is written
  // to the standard error and gets the declining answer instead of waiting for a user. The
  // destructor puts the former dialog service back on every return.
  GuionDialogos sinPreguntas(QString(), QStringLiteral("-"));
  QString linea;
  if (!lineaDeBase(resto, linea)) return 1;
  std::string valor;
  // A failed read is treated like an empty line, and both are refused below with code 2.
  if (!leeLinea(nombre + QStringLiteral(": "), true, valor)) valor.clear();
  QString clave = QString::fromStdString(valor);
  borra(valor);
  if (clave.trimmed().isEmpty()) {
    claves::BorraTexto(clave);
    error(QStringLiteral("La clave no puede quedar vacía."));
    return 2;
  }
  QString hash;
  // Hashing comes before the connection, so the typed text is already gone when the database is
  // opened.
  if (!hashYBorra(clave, [](const QString& c) { return claves::HashClaveCancelar(c); }, hash)) return 1;
  if (!abreBase(linea)) return 1;
  // The write counts only if the setting reads back as the same hash, so a value that was cut or
  // not stored is reported as a failure. The reset has to wait for that second read.
  const bool ok = GrabaCfg(nombre, rt::Value(hash), QString(), false, QStringLiteral("DATOS")) &&
                  Cfg(nombre).trimmed() == hash;
  Session::reset();
  if (!ok) {
    error(QStringLiteral("No se pudo grabar ") + nombre + QStringLiteral(" en la base de datos."));
    return 1;
  }
  return 0;
}

// The revenue agency's password: to the shared settings, encrypted (ENC1:...), as the settings
// API writes a secret key.
int ComandoClaveRentas(const QStringList& resto) {
  GuionDialogos sinPreguntas(QString(), QStringLiteral("-"));
  QString linea;
  if (!lineaDeBase(resto, linea)) return 1;
  std::string valor;
  if (!leeLinea(QStringLiteral("PasswordRentas: "), true, valor)) valor.clear();
  QString clave = QString::fromStdString(valor);
  borra(valor);
  // Unlike the cancellation key this one is not trimmed, so blanks count as part of it. leeLinea
  // has already dropped one closing CR; any CR still present is inside the text and is refused.
  if (clave.isEmpty() || clave.contains(QLatin1Char('\r')) || clave.contains(QLatin1Char('\n'))) {
    claves::BorraTexto(clave);
    error(QStringLiteral("La clave no puede quedar vacía ni contener saltos de línea."));
    return 2;
  }
  if (!abreBase(linea)) {
    // The key is still in clear at this point, because it is stored in a form that can be read
    // back, so every way out from here has to wipe it.
    claves::BorraTexto(clave);
    return 1;
  }
  // Must come before GrabaCfg, so that the write already finds the name registered as a secret
  // key.
  secretos::RegistraClaveSecreta(QStringLiteral("PasswordRentas"));
  bool ok = GrabaCfg(QStringLiteral("PasswordRentas"), rt::Value(clave), QString(), false, QStringLiteral("DATOS"));
  // Reads the value back in clear and compares it with the typed one. That makes two copies, both
  // wiped before the result is told.
  QString leida = ok ? Cfg(QStringLiteral("PasswordRentas")) : QString();
  ok = ok && leida == clave;
  claves::BorraTexto(leida);
  claves::BorraTexto(clave);
  Session::reset();
  if (!ok) {
    error(QStringLiteral("No se pudo grabar PasswordRentas en la base de datos."));
    return 1;
  }
  return 0;
}

}  // namespace

namespace {

// The demo's article thumbnails and pictures and its company logo, into the default picture
// folder when it has none of them.
void CopiaImagenesDemo() {
  // Each file is copied only if it is absent, so pictures a user has replaced survive later runs.
  // Nothing is returned: a picture that cannot be copied does not stop the demo.
  const QString logo = QDir(rt::programFolder()).filePath(QStringLiteral("Imagenes/ImagenesWeb/logo.jpg"));
  const QDir fotos(QStringLiteral(":/db/demo"));
  for (const QString& nombre : fotos.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
    const QString copia = QDir(rt::programFolder()).filePath(QStringLiteral("Imagenes/ImagenesWeb/") + nombre);
    // mkpath stands first in the condition, since the copy needs the folder to exist; it also
    // succeeds when the folder is already there.
    if (QDir().mkpath(QFileInfo(copia).path()) && !QFileInfo::exists(copia)) QFile::copy(fotos.filePath(nombre), copia);
  }
  for (const char* carpeta : {"thumbs3", "thumbs4"}) {
    const QDir origen(QStringLiteral(":/db/demo/") + QLatin1String(carpeta));
    const QString destino = QDir(rt::programFolder()).filePath(QStringLiteral("Imagenes/ImagenesWeb/") + QLatin1String(carpeta));
    if (!QDir().mkpath(destino)) return;
    // The logo goes in after mkpath has made the subfolder and with it the ImagenesWeb folder
    // above. The second turn of the loop finds the logo in place and skips it.
    if (!QFileInfo::exists(logo)) QFile::copy(QStringLiteral(":/db/demo/logo.jpg"), logo);
    for (const QString& nombre : origen.entryList(QDir::Files)) {
      const QString copia = QDir(destino).filePath(nombre);
      if (!QFileInfo::exists(copia)) QFile::copy(origen.filePath(nombre), copia);
    }
  }
}

}  // namespace

bool PreparaBaseDemo(QString& motivo) {
  const QString archivo = ArchivoBaseDemo();
  // Runs before the check for an existing database, so pictures deleted since are brought back
  // even when the database itself needs no work.
  CopiaImagenesDemo();
  if (QFileInfo::exists(archivo)) return true;
  // The path is placed in connection strings and command lines where ';' ends an item and '='
  // splits name from value. A folder such as "/datos;viejos" would cut the path after "/datos".
  if (archivo.contains(QLatin1Char(';')) || archivo.contains(QLatin1Char('='))) {
    motivo = QStringLiteral("La carpeta del programa no puede contener ';' ni '=': ") + archivo;
    return false;
  }
  // The database is built under a provisional name and renamed when complete. An interrupted load
  // therefore never leaves a half-filled file under the final name, which the existence check
  // above would accept as ready.
  const QString nueva = archivo + QStringLiteral(".nueva");
  // Removes what an interrupted run may have left. The "-wal" and "-shm" files are SQLite's
  // companions of the database file, and old ones must not be paired with the new file.
  for (const QString& resto : {nueva, nueva + QStringLiteral("-wal"), nueva + QStringLiteral("-shm")}) QFile::remove(resto);
  {
    // Declared outside the try so that the handler can still read its errors, and inside a block
    // of its own so that the connection is gone before the file is renamed.
    db::Connection c;
    try {
      c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + nueva + QStringLiteral(";Create=Yes;"));
      db::SchemaLoader::load(c, QStringLiteral(":/db/schema"), QStringLiteral(":/db/demo"));
      c.Close();
    } catch (const rt::RuntimeError&) {
      motivo = c.errors().isEmpty() ? QStringLiteral("error desconocido") : c.errors().summary();
      QFile::remove(nueva);
      return false;
    }
  }
  // QFile::rename does not replace an existing file. If another process finished the demo database
  // in the meantime, this one fails, and its own copy is removed.
  if (!QFile::rename(nueva, archivo)) {
    motivo = QStringLiteral("No se pudo dejar la base en ") + archivo;
    QFile::remove(nueva);
    return false;
  }
  return true;
}

// Uses the same item syntax that lineaDeBase produces and adds the login: the demo operator is
// given both as the user and as the one already logged in, at till 1.
QString LineaComandosDemo(const QString& archivo) {
  return QStringLiteral("@Server=SQLITE;@DbName=") + archivo + QStringLiteral(";@Usuario=") + QLatin1String(kOperadorDemo) +
         QStringLiteral(";@Password=") + QLatin1String(kClaveDemo) + QStringLiteral(";@UsuarioLogeado=") +
         QLatin1String(kOperadorDemo) + QStringLiteral(";@Caja=1;");
}

namespace {

// A new password from the standard input, asked twice and compared, from a terminal or a pipe
// alike (two equal lines): a mistyped line must not become the password. False with the exit
// code.
bool leeClaveNueva(const QString& operador, QString& clave, int& codigo) {
  // On success codigo is left untouched; each failure sets it to 2. The operator's name serves
  // only for the prompt.
  std::string uno, dos;
  if (!leeLinea(QStringLiteral("Nueva contraseña para ") + operador + QStringLiteral(": "), true, uno)) {
    error(QStringLiteral("No se leyó ninguna contraseña."));
    codigo = 2;
    return false;
  }
  const bool leida = leeLinea(QStringLiteral("Repita la contraseña: "), true, dos);
  // The comparison is kept in a flag so the second copy can be wiped at once, whatever the result.
  // The first copy lives on until it is converted.
  const bool iguales = leida && dos == uno;
  borra(dos);
  if (!iguales) {
    borra(uno);
    // Tells two cases apart: a second line that differs, and an input that ended after the first
    // line, as when a script pipes the password only once.
    error(leida ? QStringLiteral("Las contraseñas no coinciden.")
                : QStringLiteral("No se leyó la contraseña repetida: la entrada debe traerla dos veces, una por línea."));
    codigo = 2;
    return false;
  }
  clave = QString::fromStdString(uno);
  borra(uno);
  // Two empty lines are equal and pass the comparison, so the empty password has to be refused
  // here.
  if (clave.isEmpty()) {
    error(QStringLiteral("La contraseña no puede quedar vacía."));
    codigo = 2;
    return false;
  }
  return true;
}

}  // namespace

int ComandoCreaBase(const QStringList& argumentos) {
  QStringList resto = argumentos;
  // Taken out wherever it stands, before the positions are read: "tienda.db --estacion filas.sql"
  // leaves "tienda.db filas.sql".
  const bool estacion = resto.removeAll(QStringLiteral("--estacion")) > 0;
  // A first argument starting with "@" or "--" is a connection item or an option, and must not
  // become the name of a new database file.
  if (resto.isEmpty() || resto.first().startsWith(QLatin1Char('@')) || resto.first().startsWith(QLatin1String("--"))) {
    error(QStringLiteral("Uso: ventas --crea-base <archivo.db> [<filas.sql> ...] [--estacion]   (contraseña de ADMIN por la entrada)"));
    return 2;
  }
  // Made absolute because the path goes into the connection line, which may be used later from
  // another working folder.
  const QString archivo = QFileInfo(resto.first()).absoluteFilePath();
  // Checked before the password is asked for, so nobody types it twice for nothing.
  if (QFileInfo::exists(archivo)) {
    error(QStringLiteral("Ya existe ") + archivo + QStringLiteral(": no se crea una base sobre otra."));
    return 1;
  }
  QStringList filas;
  // Paths keep the order of the command line.
  for (const QString& a : resto.mid(1)) filas << QFileInfo(a).absoluteFilePath();
  const QString administrador = QStringLiteral("ADMIN");
  QString clave;
  int codigo = 0;
  if (!leeClaveNueva(administrador, clave, codigo)) return codigo;
  QString motivo;
  const bool ok = CreaBaseNueva(archivo, administrador, clave, filas, motivo);
  claves::BorraTexto(clave);
  if (!ok) {
    error(QStringLiteral("No se creó la base de datos: ") + motivo);
    return 1;
  }
  // Carries no password item: this line is both printed and stored for the station, and the
  // program asks for the password at login.
  const QString linea = QStringLiteral("@Server=SQLITE;@DbName=") + archivo + QStringLiteral(";@Usuario=") + administrador +
                        QStringLiteral(";@Caja=1;");
  QString texto = QStringLiteral("Base de datos creada: ") + archivo + QStringLiteral(" (operador ") + administrador +
                  QStringLiteral(", caja 1).");
  // The connection is stored only with "--estacion". Without it grabada is false too, which is why
  // the messages and the exit code also look at estacion.
  const bool grabada = estacion && GrabaConexionEstacion(linea);
  if (grabada)
    texto += QStringLiteral(" Esta estación la abre desde el menú (Ventas, o ventas --estacion): pide la contraseña de ") +
             administrador + QStringLiteral(".");
  else if (estacion)
    texto += QStringLiteral(" No se pudo guardar la conexión de la estación en ") +
             QDir(rt::programFolder()).filePath(ArchivoConfiguracion()) + QStringLiteral(".");
  error(texto + QStringLiteral("\nPara entrar (el programa pide la contraseña):\n  ventas \"") + linea + QStringLiteral("\""));
  // A station connection that could not be stored gives 1 although the database exists by then.
  // Repeating the same command would be refused because of that file.
  return estacion && !grabada ? 1 : 0;
}

// Takes exactly two arguments and hands their absolute paths to CargaArchivoSql; unlike the
// commands on a connection line, it does not go through abreBase or the shared gDB.
int ComandoCargaSql(const QStringList& resto) {
  if (resto.size() != 2) {
    error(QStringLiteral("Uso: ventas --carga-sql <archivo.db> <filas.sql>"));
    return 2;
  }
  QString motivo;
  if (!CargaArchivoSql(QFileInfo(resto[0]).absoluteFilePath(), QFileInfo(resto[1]).absoluteFilePath(), motivo)) {
    error(motivo);
    return 1;
  }
  return 0;
}

// The steps go from the connection line to the password, its hash and only then the opening, so
// nothing is connected while the user types. An operator the UPDATE does not find is a failure,
// not a silent success.
int ComandoSetPassword(const QString& operador, const QStringList& resto) {
  if (operador.trimmed().isEmpty()) {
    error(QStringLiteral("Uso: ventas --set-password <operador> [--demo | @Server=...;@DbName=...;]"));
    return 2;
  }
  GuionDialogos sinPreguntas(QString(), QStringLiteral("-"));  // nothing is asked: any box goes to stderr
  QString linea;
  if (!lineaDeBase(resto, linea)) return 1;
  QString clave;
  int codigo = 0;
  if (!leeClaveNueva(operador, clave, codigo)) return codigo;
  QString hash;
  if (!hashYBorra(clave, [](const QString& c) { return claves::HashClave(c); }, hash)) return 1;
  if (!abreBase(linea)) return 1;
  // The name is trimmed, so " ANA " changes the row of ANA. The condition on SISTEMA keeps the
  // change to this system's two values: an operator of the same name under another one keeps his
  // password.
  const QString sql = QStringLiteral("UPDATE TA_USUARIOS SET Password = ") + db::textLiteral(hash) +
                      QStringLiteral(" WHERE NOMBRE = ") + db::textLiteral(operador.trimmed()) +
                      QStringLiteral(" AND (SISTEMA = 'kq000pr' OR SISTEMA = 'ORSA')");
  long filas = 0;
  const bool ok = gDB().gCnn().tryExecute(sql, &filas);
  // The error text is taken before Session::reset, after which the connection is not used again.
  const QString errores = ok ? QString() : gDB().gCnn().errors().summary();
  Session::reset();
  if (!ok) {
    error(QStringLiteral("No se pudo grabar la contraseña: ") + errores);
    return 1;
  }
  // An UPDATE that matches no row is not an SQL error, so the row count is the only sign of an
  // unknown operator.
  if (filas == 0) {
    error(QStringLiteral("No existe el operador ") + operador.trimmed() + QStringLiteral(" de este sistema."));
    return 1;
  }
  error(QStringLiteral("Contraseña actualizada para ") + operador.trimmed() + QStringLiteral("."));
  return 0;
}

// Splits the keys by where they live. Three names go to the database's settings through their own
// commands, and only those use resto; the others go to the installation's configuration file.
// Names are compared trimmed and without regard to case.
int ComandoSetConfig(const QString& clave, const QStringList& resto) {
  // The listed spelling is passed on instead of the typed one, so "tpv_clavecancelar" is stored
  // under TPV_ClaveCancelar.
  for (const char* n : {"TPV_ClaveCancelar", "ClaveAsignarImagenes"})
    if (clave.trimmed().compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return ComandoClaveCancelar(QLatin1String(n), resto);
  if (clave.trimmed().compare(QLatin1String("PasswordRentas"), Qt::CaseInsensitive) == 0) return ComandoClaveRentas(resto);
  // An unknown name is refused before a value is asked for, and the message lists the valid ones.
  if (!ClavesConfiguracion().contains(clave.trimmed(), Qt::CaseInsensitive)) {
    error(QStringLiteral("Clave desconocida. Claves: ") + ClavesConfiguracion().join(QStringLiteral(", ")));
    return 2;
  }
  std::string valor;
  // Echo is off only for the secret keys. An empty line or the end of the input gives an empty
  // value, which is not refused here as it is for the passwords but passed on to be written.
  if (!leeLinea(clave + QStringLiteral(": "), EsClaveConfiguracionSecreta(clave), valor)) valor.clear();
  QString texto = QString::fromStdString(valor);
  borra(valor);
  if (texto.contains(QLatin1Char('\r')) || texto.contains(QLatin1Char('\n'))) {
    // A line break would write lines of its own into the configuration file.
    claves::BorraTexto(texto);
    error(QStringLiteral("El valor de ") + clave + QStringLiteral(" no puede contener saltos de línea (CR o LF)."));
    return 2;
  }
  const bool ok = GrabaConfiguracionInstalacion(clave, texto);
  // Wiped for every key, secret or not, before the result is looked at.
  claves::BorraTexto(texto);
  if (!ok) {
    error(QStringLiteral("No se pudo grabar ") + clave + QStringLiteral(" en ") +
          QDir(rt::programFolder()).filePath(ArchivoConfiguracion()));
    return 1;
  }
  return 0;
}

namespace {

// Long work (the upgrade or the recomputation of years of a shop) tells each step on the error
// output once it has taken a second; short work says nothing.
void AvanceEnLineas() {
  // The clock is shared with the callback, which stays installed after this function has returned;
  // a local variable would be gone by the time of the first step.
  auto reloj = std::make_shared<QElapsedTimer>();
  reloj->start();
  db::SchemaLoader::setAvance([reloj](int hechos, int total, const QString& paso) {
    // A step without a name has nothing to show, and during the first second every step is
    // skipped, so short work stays silent.
    if (paso.isEmpty() || reloj->elapsed() < 1000) return;
    // hechos counts the steps already finished, so the one being told is the next: 4 done of 12
    // prints "paso 5 de 12".
    std::fprintf(stderr, "Base de datos: paso %d de %d (%s), %.0f s\n", hechos + 1, total, paso.toLocal8Bit().constData(),
                 double(reloj->elapsed()) / 1000);
  });
}

}  // namespace

int ComandoRecalculaSaldos(const QStringList& resto) {
  GuionDialogos sinPreguntas(QString(), QStringLiteral("-"));  // nothing is asked: any box goes to stderr
  // Installed before the database is opened, because opening an older file upgrades it and that
  // can be the longest part.
  AvanceEnLineas();
  QString linea;
  if (!lineaDeBase(resto, linea)) return 1;
  if (!abreBase(linea)) return 1;
  db::Connection& c = gDB().gCnn();
  // Balances are recomputed only in the embedded database. A connection without an engine is
  // refused the same way, with code 2.
  if (!c.engine() || c.engine()->name() != QLatin1String("SQLite")) {
    Session::reset();
    error(QStringLiteral("Los saldos de stock de un servidor los lleva el servidor: no hay nada que recalcular."));
    return 2;
  }
  try {
    // The schema the program carries, as the upgrade on opening reads it.
    db::SchemaLoader::SaldosRecalculados r = db::SchemaLoader::recalculaSaldos(c, QStringLiteral(":/db/schema"));
    // An older file was brought up when it was opened: its openings are part of what changed.
    const db::SchemaLoader::SaldosRecalculados a = db::SchemaLoader::ultimaActualizacion();
    // If the upgrade on opening wrote 3 opening movements and this run 2 more, the shop is told 5.
    // The row count filas is not added up: it stands for this recomputation alone.
    r.movimientosApertura += a.movimientosApertura;
    r.articulosApertura += a.articulosApertura;
    r.asientosApertura += a.asientosApertura;
    r.aplicacionesApertura += a.aplicacionesApertura;
    // The counts are already held in r, so the session can end before they are printed.
    Session::reset();
    // What no movement explained is said first: the shop sees the rows it now has.
    std::fprintf(stdout, "Movimientos de apertura de stock: %d, de %d %s.\n", r.movimientosApertura, r.articulosApertura,
                 r.articulosApertura == 1 ? "artículo" : "artículos");
    std::fprintf(stdout, "Asientos de saldo inicial de clientes: %d.\n", r.asientosApertura);
    std::fprintf(stdout, "Aplicaciones de saldo inicial a comprobantes: %d.\n", r.aplicacionesApertura);
    std::fprintf(stdout, "Saldos de stock, de clientes y de comprobantes recalculados desde sus movimientos: %d filas.\n", r.filas);
    return 0;
  } catch (const rt::RuntimeError& e) {
    Session::reset();
    error(QStringLiteral("No se recalcularon los saldos: ") + e.description());
    return 1;
  }
}

// Goes to the standard output, as it is what the user asked for. The text is written by hand: the
// keys of --set-config are listed here while ComandoSetConfig takes them from ClavesConfiguracion,
// so a new key or option has to be added in both places.
void MuestraAyuda() {
  std::fputs(
      "Uso: ventas [\"@Server=...;@DbName=...;@Usuario=...;@Password=...;@UsuarioLogeado=...;@Caja=...;\"]\n"
      "     ventas --demo\n"
      "     ventas [--diferido | --visor] ...   (edicion de proceso diferido o visor de comprobantes)\n"
      "     ventas --estacion   (la conexión guardada de esta estación; la entrada del menú Ventas)\n"
      "     ventas --crea-base <archivo.db> [<filas.sql> ...] [--estacion]   (base propia; contraseña de ADMIN por\n"
      "                                    la entrada, dos veces; --estacion la deja como conexión de la estación)\n"
      "     ventas --carga-sql <archivo.db> <filas.sql>   (filas del instalador, todas o ninguna)\n"
      "     ventas --set-password <operador> [--demo | \"@Server=...;@DbName=...;\"]   (contraseña por la entrada)\n"
      "     ventas --set-config <clave>   (valor por la entrada; claves: UsuarioSQL, ClaveSQL, BaseEstadisticas,\n"
      "                                    UsuarioEstadisticas, ClaveEstadisticas, ClaveIngresoAvalado)\n"
      "     ventas --set-config TPV_ClaveCancelar [--demo | \"@Server=...;@DbName=...;\"]   (clave por la entrada)\n"
      "     ventas --set-config ClaveAsignarImagenes [--demo | \"@Server=...;@DbName=...;\"]   (clave por la entrada)\n"
      "     ventas --set-config PasswordRentas [--demo | \"@Server=...;@DbName=...;\"]   (clave por la entrada)\n"
      "     ventas --recalcula-saldos [--demo | \"@Server=SQLITE;@DbName=<archivo>;\"]   (saldos de stock, clientes y\n"
      "                                    comprobantes de la base embebida recalculados desde sus movimientos y\n"
      "                                    comprobados; lo que ningún movimiento explica queda como apertura)\n"
      "\n"
      "Datos de conexion (una sola cadena; cada dato termina en \";\"):\n"
      "  @Server=...             SQLITE: la base embebida (un archivo); un nombre de servidor: SQL Server\n"
      "                          (su usuario y clave con --set-config UsuarioSQL / ClaveSQL); #servicio: Oracle\n"
      "  @DbName=...             el archivo de la base embebida, o la base del servidor (el servicio de Oracle)\n"
      "  @Usuario=...            el operador (en Oracle tambien el usuario de la conexion)\n"
      "  @Password=...           su contraseña; sin ella \"Control de Acceso\" la pide, con el operador escrito\n"
      "  @UsuarioLogeado=...     el operador, cuando otro programa de la familia lo inicia\n"
      "  @Caja=...               la caja de la sesion (1 cuando falta)\n"
      "  @ParametroAdicional=... el modo de trabajo (TPV, ...)\n"
      "  Sin @Server o sin @Usuario, \"Control de Acceso\" pide la conexion. La estacion recuerda la suya (sin\n"
      "  contraseña) en KQ000pr.INI, clave Conexion de su seccion: la escribe --crea-base ... --estacion y el\n"
      "  primer ingreso de ventas --estacion, la entrada Ventas del menu, que despues la abre sola.\n"
      "\n"
      "Carpetas:\n"
      "  $VENTAS_HOME, si no ~/.local/share/ventas   la carpeta del programa: KQ000pr.INI, Puertos.ini,\n"
      "                          Balanza.ini, los reportes, los registros, la base de demostracion y sus\n"
      "                          imagenes, la clave de instalacion ventas.key\n"
      "  <base>-archivos         junto al archivo de una base embebida propia: sus imagenes de articulos y el\n"
      "                          logo de su empresa (Imagenes/ImagenesWeb/logo.jpg)\n"
      "  bases/<servidor>_<base> en la carpeta del programa: lo mismo para una base de un servidor\n"
      "  $VENTAS_TMP, si no $XDG_CACHE_HOME/ventas/tmp (~/.cache/ventas/tmp)   los archivos temporales\n"
      "  /usr/share/ventas       el esquema, las filas iniciales, negocio.sql, la demostracion y los reportes\n"
      "\n"
      "Variables de entorno: VENTAS_HOME, VENTAS_TMP, XDG_CACHE_HOME (carpetas); VENTAS_SQL_TRACE=1 (cada\n"
      "  sentencia a sqltrace.log); VENTAS_ODBC_SQLSERVER_DRIVER, VENTAS_ODBC_ORACLE_DRIVER (el controlador\n"
      "  ODBC); VENTAS_VOUCHED_LOGIN (el aval de un programa de la familia que inicia a este).\n"
      "\n"
      "Codigos de salida: 0 bien; 1 error inesperado, u orden que fallo; 2 sin conexion, o uso incorrecto de\n"
      "  una orden; 3 falta el usuario o la clave de SQL Server de la instalacion; 4 ingreso cancelado;\n"
      "  5 demasiados intentos de ingreso; 6 la linea de comandos repite un dato.\n",
      stdout);
}
