#include "data/BaseNueva.h"

#include "data/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/Literals.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace data {

namespace {

QString cadena(const QString& archivo, bool crea) {
  return QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + (crea ? QStringLiteral(";Create=Yes;") : QStringLiteral(";"));
}

bool leeTexto(const QString& archivo, QString& texto, QString& motivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) {
    motivo = QStringLiteral("No se pudo leer ") + archivo + QStringLiteral(": ") + f.errorString();
    return false;
  }
  texto = QString::fromUtf8(f.readAll());
  return true;
}

void quitaArchivos(const QString& archivo) {
  for (const char* resto : {"", "-wal", "-shm", "-journal"}) QFile::remove(archivo + QLatin1String(resto));
}

QString errores(db::Connection& c) {
  return c.errors().isEmpty() ? QStringLiteral("error desconocido") : c.errors().summary();
}

}  // namespace

QString ArchivoBaseDemo() { return QDir(rt::programFolder()).filePath(QStringLiteral("ventas-demo.db")); }

QString CarpetaEsquemaPrograma() { return QStringLiteral(":/db/schema"); }
QString CarpetaInicialPrograma() { return QStringLiteral(":/db/inicial"); }

bool CreaBaseNueva(const QString& archivo, const QString& administrador, const QString& clave,
                   const QStringList& archivosSql, QString& motivo, const QString& carpetaEsquema,
                   const QString& carpetaInicial) {
  const QString nombre = administrador.trimmed().toUpper();
  if (archivo.trimmed().isEmpty()) {
    motivo = QStringLiteral("Falta el nombre del archivo de la base de datos.");
    return false;
  }
  if (archivo.contains(QLatin1Char(';')) || archivo.contains(QLatin1Char('='))) {
    motivo = QStringLiteral("El nombre de la base de datos no puede contener ';' ni '=': ") + archivo;
    return false;
  }
  if (QFileInfo::exists(archivo)) {
    motivo = QStringLiteral("Ya existe ") + archivo + QStringLiteral(": no se crea una base sobre otra.");
    return false;
  }
  if (nombre.isEmpty() || clave.isEmpty()) {
    motivo = QStringLiteral("El administrador necesita un nombre y una contraseña.");
    return false;
  }
  const QFileInfo info(archivo);
  if (!QDir().mkpath(info.absolutePath())) {
    motivo = QStringLiteral("No se pudo crear la carpeta ") + info.absolutePath();
    return false;
  }
  QStringList textos;
  for (const QString& a : archivosSql) {
    QString t;
    if (!leeTexto(a, t, motivo)) return false;
    textos << t;
  }
  QString hash;
  try {
    hash = claves::HashClave(clave);
  } catch (const rt::RuntimeError& e) {
    motivo = e.description();
    return false;
  }
  // Made aside and moved into place once whole: a failure leaves no half database behind.
  const QString nueva = info.absoluteFilePath() + QStringLiteral(".nueva");
  quitaArchivos(nueva);
  {
    db::Connection c;
    QString paso = QStringLiteral("el esquema");
    try {
      c.Open(cadena(nueva, true));
      db::SchemaLoader::applySchema(c, carpetaEsquema);
      paso = QStringLiteral("las filas iniciales");
      db::SchemaLoader::applyDemo(c, carpetaInicial);
      paso = QStringLiteral("el administrador");
      db::SchemaLoader::applyDemoText(
          c,
          QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador, UNegocio) VALUES (") +
              db::textLiteral(nombre) + QStringLiteral(", 'KQ000PR', 0, ") + db::textLiteral(hash) +
              QStringLiteral(", '   1', 1, '   1')\nINSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES (") + db::textLiteral(nombre) +
              QStringLiteral(", 'VTA01')"),
          QStringLiteral("administrador"));
      for (int i = 0; i < textos.size(); ++i) {
        paso = archivosSql[i];
        db::SchemaLoader::applyDemoText(c, textos[i], QFileInfo(archivosSql[i]).fileName());
      }
      c.Close();
    } catch (const rt::RuntimeError&) {
      motivo = QStringLiteral("No se pudo cargar ") + paso + QStringLiteral(": ") + errores(c);
      try {
        c.Close();
      } catch (const rt::RuntimeError&) {
      }
      quitaArchivos(nueva);
      return false;
    }
  }
  if (!QFile::rename(nueva, archivo)) {
    motivo = QStringLiteral("No se pudo dejar la base en ") + archivo;
    quitaArchivos(nueva);
    return false;
  }
  return true;
}

bool CargaArchivoSql(const QString& base, const QString& archivoSql, QString& motivo) {
  if (!QFileInfo::exists(base)) {
    motivo = QStringLiteral("No existe la base de datos ") + base;
    return false;
  }
  QString texto;
  if (!leeTexto(archivoSql, texto, motivo)) return false;
  db::Connection c;
  try {
    c.Open(cadena(base, false));
    db::SchemaLoader::applyDemoText(c, texto, QFileInfo(archivoSql).fileName());
    c.Close();
  } catch (const rt::RuntimeError&) {
    motivo = QStringLiteral("No se pudo cargar ") + archivoSql + QStringLiteral(": ") + errores(c);
    return false;
  }
  return true;
}

}  // namespace data
