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

void error(const QString& texto) {
  std::fputs((texto + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}

// One line of the standard input; at a terminal without echo, after a prompt on the standard
// error. False at the end of the input.
bool leeLinea(const QString& pedido, bool oculta, std::string& linea) {
  const bool terminal = ::isatty(STDIN_FILENO) == 1;
  termios antes {};
  bool sinEco = false;
  if (terminal) {
    std::fputs(pedido.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    if (oculta && ::tcgetattr(STDIN_FILENO, &antes) == 0) {
      termios t = antes;
      t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      sinEco = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &t) == 0;
    }
  }
  const bool ok = static_cast<bool>(std::getline(std::cin, linea));
  if (sinEco) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
    std::fputs("\n", stderr);
  }
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  return ok;
}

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
  if (servidor.trimmed().isEmpty() || !p.DbName.presente() || p.DbName.valor.isEmpty()) {
    error(QStringLiteral("Faltan @Server y @DbName (o --demo)."));
    return false;
  }
  QString cadenaOracle;
  base.gDbName = p.DbName.valor;
  base.gServidor = NormalizaServidor(servidor);
  if (p.esOracle()) {
    cadenaOracle = QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=") + p.DbName.valor + QStringLiteral(";User Id=") +
                   p.Usuario.valor + QStringLiteral(";Password=") + p.Password.valor + QStringLiteral(";");
  } else if (!DB_Dll::EsSqlite(servidor)) {
    ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
    if (cfg.UsuarioSQL.isEmpty() || cfg.ClaveSQL.isEmpty()) {
      error(QStringLiteral("No está configurado el usuario o la clave de SQL Server de la instalación "
                           "(ventas --set-config UsuarioSQL / ClaveSQL)."));
      return false;
    }
    base.gUsuario = cfg.UsuarioSQL;
    base.gUserPassWord = cfg.ClaveSQL;
  }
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
  GuionDialogos sinPreguntas(QString(), QStringLiteral("-"));
  QString linea;
  if (!lineaDeBase(resto, linea)) return 1;
  std::string valor;
  if (!leeLinea(nombre + QStringLiteral(": "), true, valor)) valor.clear();
  QString clave = QString::fromStdString(valor);
  borra(valor);
  if (clave.trimmed().isEmpty()) {
    claves::BorraTexto(clave);
    error(QStringLiteral("La clave no puede quedar vacía."));
    return 2;
  }
  QString hash;
  if (!hashYBorra(clave, [](const QString& c) { return claves::HashClaveCancelar(c); }, hash)) return 1;
  if (!abreBase(linea)) return 1;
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
  if (clave.isEmpty() || clave.contains(QLatin1Char('\r')) || clave.contains(QLatin1Char('\n'))) {
    claves::BorraTexto(clave);
    error(QStringLiteral("La clave no puede quedar vacía ni contener saltos de línea."));
    return 2;
  }
  if (!abreBase(linea)) {
    claves::BorraTexto(clave);
    return 1;
  }
  secretos::RegistraClaveSecreta(QStringLiteral("PasswordRentas"));
  bool ok = GrabaCfg(QStringLiteral("PasswordRentas"), rt::Value(clave), QString(), false, QStringLiteral("DATOS"));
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

QString ArchivoBaseDemo() { return QDir(rt::programFolder()).filePath(QStringLiteral("ventas-demo.db")); }

namespace {

// The demo's article thumbnails and pictures and its company logo, into the default picture
// folder when it has none of them.
void CopiaImagenesDemo() {
  const QString logo = QDir(rt::programFolder()).filePath(QStringLiteral("Imagenes/ImagenesWeb/logo.jpg"));
  const QDir fotos(QStringLiteral(":/db/demo"));
  for (const QString& nombre : fotos.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
    const QString copia = QDir(rt::programFolder()).filePath(QStringLiteral("Imagenes/ImagenesWeb/") + nombre);
    if (QDir().mkpath(QFileInfo(copia).path()) && !QFileInfo::exists(copia)) QFile::copy(fotos.filePath(nombre), copia);
  }
  for (const char* carpeta : {"thumbs3", "thumbs4"}) {
    const QDir origen(QStringLiteral(":/db/demo/") + QLatin1String(carpeta));
    const QString destino = QDir(rt::programFolder()).filePath(QStringLiteral("Imagenes/ImagenesWeb/") + QLatin1String(carpeta));
    if (!QDir().mkpath(destino)) return;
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
  CopiaImagenesDemo();
  if (QFileInfo::exists(archivo)) return true;
  if (archivo.contains(QLatin1Char(';')) || archivo.contains(QLatin1Char('='))) {
    motivo = QStringLiteral("La carpeta del programa no puede contener ';' ni '=': ") + archivo;
    return false;
  }
  const QString nueva = archivo + QStringLiteral(".nueva");
  for (const QString& resto : {nueva, nueva + QStringLiteral("-wal"), nueva + QStringLiteral("-shm")}) QFile::remove(resto);
  {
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
  if (!QFile::rename(nueva, archivo)) {
    motivo = QStringLiteral("No se pudo dejar la base en ") + archivo;
    QFile::remove(nueva);
    return false;
  }
  return true;
}

QString LineaComandosDemo(const QString& archivo) {
  return QStringLiteral("@Server=SQLITE;@DbName=") + archivo + QStringLiteral(";@Usuario=") + QLatin1String(kOperadorDemo) +
         QStringLiteral(";@Password=") + QLatin1String(kClaveDemo) + QStringLiteral(";@UsuarioLogeado=") +
         QLatin1String(kOperadorDemo) + QStringLiteral(";@Caja=1;");
}

namespace {

// A new password from the standard input: asked twice at a terminal. False with the exit code.
bool leeClaveNueva(const QString& operador, QString& clave, int& codigo) {
  std::string uno, dos;
  if (!leeLinea(QStringLiteral("Nueva contraseña para ") + operador + QStringLiteral(": "), true, uno)) {
    error(QStringLiteral("No se leyó ninguna contraseña."));
    codigo = 2;
    return false;
  }
  if (::isatty(STDIN_FILENO) == 1) {
    const bool leida = leeLinea(QStringLiteral("Repita la contraseña: "), true, dos);
    const bool iguales = leida && dos == uno;
    borra(dos);
    if (!iguales) {
      borra(uno);
      error(QStringLiteral("Las contraseñas no coinciden."));
      codigo = 2;
      return false;
    }
  }
  clave = QString::fromStdString(uno);
  borra(uno);
  if (clave.isEmpty()) {
    error(QStringLiteral("La contraseña no puede quedar vacía."));
    codigo = 2;
    return false;
  }
  return true;
}

}  // namespace

int ComandoCreaBase(const QStringList& resto) {
  if (resto.isEmpty() || resto.first().startsWith(QLatin1Char('@'))) {
    error(QStringLiteral("Uso: ventas --crea-base <archivo.db> [<filas.sql> ...]   (contraseña de ADMIN por la entrada)"));
    return 2;
  }
  const QString archivo = QFileInfo(resto.first()).absoluteFilePath();
  if (QFileInfo::exists(archivo)) {
    error(QStringLiteral("Ya existe ") + archivo + QStringLiteral(": no se crea una base sobre otra."));
    return 1;
  }
  QStringList filas;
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
  error(QStringLiteral("Base de datos creada: ") + archivo + QStringLiteral(" (operador ") + administrador +
        QStringLiteral(", caja 1). Para entrar:\n  ventas \"@Server=SQLITE;@DbName=") + archivo +
        QStringLiteral(";@Usuario=") + administrador + QStringLiteral(";@Caja=1;\""));
  return 0;
}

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
  const QString sql = QStringLiteral("UPDATE TA_USUARIOS SET Password = ") + db::textLiteral(hash) +
                      QStringLiteral(" WHERE NOMBRE = ") + db::textLiteral(operador.trimmed()) +
                      QStringLiteral(" AND (SISTEMA = 'kq000pr' OR SISTEMA = 'ORSA')");
  long filas = 0;
  const bool ok = gDB().gCnn().tryExecute(sql, &filas);
  const QString errores = ok ? QString() : gDB().gCnn().errors().summary();
  Session::reset();
  if (!ok) {
    error(QStringLiteral("No se pudo grabar la contraseña: ") + errores);
    return 1;
  }
  if (filas == 0) {
    error(QStringLiteral("No existe el operador ") + operador.trimmed() + QStringLiteral(" de este sistema."));
    return 1;
  }
  error(QStringLiteral("Contraseña actualizada para ") + operador.trimmed() + QStringLiteral("."));
  return 0;
}

int ComandoSetConfig(const QString& clave, const QStringList& resto) {
  for (const char* n : {"TPV_ClaveCancelar", "ClaveAsignarImagenes"})
    if (clave.trimmed().compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return ComandoClaveCancelar(QLatin1String(n), resto);
  if (clave.trimmed().compare(QLatin1String("PasswordRentas"), Qt::CaseInsensitive) == 0) return ComandoClaveRentas(resto);
  if (!ClavesConfiguracion().contains(clave.trimmed(), Qt::CaseInsensitive)) {
    error(QStringLiteral("Clave desconocida. Claves: ") + ClavesConfiguracion().join(QStringLiteral(", ")));
    return 2;
  }
  std::string valor;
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
  auto reloj = std::make_shared<QElapsedTimer>();
  reloj->start();
  db::SchemaLoader::setAvance([reloj](int hechos, int total, const QString& paso) {
    if (paso.isEmpty() || reloj->elapsed() < 1000) return;
    std::fprintf(stderr, "Base de datos: paso %d de %d (%s), %.0f s\n", hechos + 1, total, paso.toLocal8Bit().constData(),
                 double(reloj->elapsed()) / 1000);
  });
}

}  // namespace

int ComandoRecalculaSaldos(const QStringList& resto) {
  GuionDialogos sinPreguntas(QString(), QStringLiteral("-"));  // nothing is asked: any box goes to stderr
  AvanceEnLineas();
  QString linea;
  if (!lineaDeBase(resto, linea)) return 1;
  if (!abreBase(linea)) return 1;
  db::Connection& c = gDB().gCnn();
  if (!c.engine() || c.engine()->name() != QLatin1String("SQLite")) {
    Session::reset();
    error(QStringLiteral("Los saldos de stock de un servidor los lleva el servidor: no hay nada que recalcular."));
    return 2;
  }
  try {
    // The schema the program carries, as the upgrade on opening reads it.
    const int filas = db::SchemaLoader::recalculaSaldos(c, QStringLiteral(":/db/schema"));
    Session::reset();
    std::fprintf(stdout, "Saldos de stock, de clientes y de comprobantes recalculados desde sus movimientos: %d filas.\n", filas);
    return 0;
  } catch (const rt::RuntimeError& e) {
    Session::reset();
    error(QStringLiteral("No se recalcularon los saldos: ") + e.description());
    return 1;
  }
}

void MuestraAyuda() {
  std::fputs(
      "Uso: ventas [\"@Server=...;@DbName=...;@Usuario=...;@Password=...;@UsuarioLogeado=...;@Caja=...;\"]\n"
      "     ventas --demo\n"
      "     ventas [--diferido | --visor] ...   (edicion de proceso diferido o visor de comprobantes)\n"
      "     ventas --crea-base <archivo.db> [<filas.sql> ...]   (base propia; contraseña de ADMIN por la entrada)\n"
      "     ventas --carga-sql <archivo.db> <filas.sql>   (filas del instalador, todas o ninguna)\n"
      "     ventas --set-password <operador> [--demo | \"@Server=...;@DbName=...;\"]   (contraseña por la entrada)\n"
      "     ventas --set-config <clave>   (valor por la entrada; claves: UsuarioSQL, ClaveSQL, BaseEstadisticas,\n"
      "                                    UsuarioEstadisticas, ClaveEstadisticas, ClaveIngresoAvalado)\n"
      "     ventas --set-config TPV_ClaveCancelar [--demo | \"@Server=...;@DbName=...;\"]   (clave por la entrada)\n"
      "     ventas --set-config ClaveAsignarImagenes [--demo | \"@Server=...;@DbName=...;\"]   (clave por la entrada)\n"
      "     ventas --set-config PasswordRentas [--demo | \"@Server=...;@DbName=...;\"]   (clave por la entrada)\n"
      "     ventas --recalcula-saldos [--demo | \"@Server=SQLITE;@DbName=<archivo>;\"]   (saldos de stock, clientes y\n"
      "                                    comprobantes de la base embebida recalculados desde sus movimientos y\n"
      "                                    comprobados)\n",
      stdout);
}
