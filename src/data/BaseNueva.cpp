#include "data/BaseNueva.h"

#include "data/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/Literals.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "platform/db/TSqlTokenizer.h"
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

// ---- The installer's rows, told by line ----

struct Lugar {
  int linea = 1;
  int columna = 1;
};

Lugar lugarDe(const QString& texto, int pos) {
  Lugar l;
  const int inicio = pos > 0 ? int(texto.lastIndexOf(QLatin1Char('\n'), pos - 1)) + 1 : 0;
  l.linea = int(QStringView(texto).left(pos).count(QLatin1Char('\n'))) + 1;
  l.columna = pos - inicio + 1;
  return l;
}

QString lineaDe(const QString& texto, int pos) {
  const int inicio = pos > 0 ? int(texto.lastIndexOf(QLatin1Char('\n'), pos - 1)) + 1 : 0;
  int fin = int(texto.indexOf(QLatin1Char('\n'), pos));
  if (fin < 0) fin = int(texto.size());
  QString l = texto.mid(inicio, fin - inicio);
  if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  return l.trimmed();
}

QString donde(const QString& archivo, const QString& texto, int pos) {
  const Lugar l = lugarDe(texto, pos);
  return QFileInfo(archivo).fileName() + QStringLiteral(", línea %1, columna %2").arg(l.linea).arg(l.columna);
}

const QString kApostrofo = QStringLiteral("Un apóstrofo dentro de un texto se escribe dos veces ('D''Angelo'), y cada texto se cierra "
                                         "en su misma línea.");

// A text between apostrophes that runs past its line: an apostrophe inside a value not doubled,
// or a closing one missing. The column is that of an apostrophe between two letters of that
// line when there is one (the usual "D'Angelo"), else where the open text begins.
QString textoAbierto(const QString& archivo, const QString& texto, int pos) {
  const int inicio = pos > 0 ? int(texto.lastIndexOf(QLatin1Char('\n'), pos - 1)) + 1 : 0;
  int marca = pos;
  for (int i = inicio + 1; i < pos; ++i)
    if (texto.at(i) == QLatin1Char('\'') && texto.at(i - 1).isLetter() && i + 1 < texto.size() && texto.at(i + 1).isLetter()) {
      marca = i;
      break;
    }
  return donde(archivo, texto, marca) + QStringLiteral(": un texto entre apóstrofos no termina en su línea.\n    ") +
         lineaDe(texto, pos) + QStringLiteral("\n") + kApostrofo;
}

// What to do about the engine's usual refusals.
QString consejo(const QString& error) {
  if (error.contains(QLatin1String("nombre de objeto"), Qt::CaseInsensitive))
    return QStringLiteral("Revise el nombre de la tabla: negocio.sql nombra las que llevan las filas de un comercio.");
  if (error.contains(QLatin1String("nombre de columna"), Qt::CaseInsensitive))
    return QStringLiteral("Revise los nombres de la lista de columnas de la sentencia.");
  if (error.contains(QLatin1String("duplicad"), Qt::CaseInsensitive) || error.contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive))
    return QStringLiteral("Ya hay una fila con esa clave: cambie el código o quite la línea repetida.");
  if (error.contains(QLatin1String("Paréntesis"), Qt::CaseInsensitive) || error.contains(QLatin1String("sintaxis"), Qt::CaseInsensitive))
    return QStringLiteral("Falta un paréntesis o una coma, o sobra un apóstrofo. ") + kApostrofo;
  return QString();
}

// The engine's own words, without the whole statement some of them carry.
QString sinSentencia(QString error) {
  const qsizetype corte = error.indexOf(QLatin1String(". Sentencia: "));
  if (corte >= 0) error.truncate(corte);
  return error.trimmed();
}

// Article codes the form would not find: not right-aligned in their 25 characters.
QString codigosDesalineados(db::Connection& c) {
  QStringList malos;
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM V_MA_ARTICULOS"), &c);
  for (; !rs.EOF() && malos.size() < 5; rs.MoveNext()) {
    const QString codigo = db::fieldText(rs, "IDARTICULO");
    const QString propio = codigo.trimmed().rightJustified(25, QLatin1Char(' '));
    if (codigo == propio || codigo.trimmed().size() > 25) continue;
    malos << QStringLiteral("'%1' (%2): escríbalo '%3'").arg(codigo, db::fieldText(rs, "DESCRIPCION").trimmed(), propio);
  }
  rs.Close();
  if (malos.isEmpty()) return QString();
  return QStringLiteral("Códigos de artículo no alineados a la derecha en sus 25 caracteres (el formulario los busca así y "
                        "respondería \"Codigo Inexistente\"), en cada tabla donde aparecen:\n    ") +
         malos.join(QStringLiteral("\n    "));
}

// Runs the statements of one file in the caller's transaction. False with the mistake in `motivo`.
bool correFilas(db::Connection& c, const QString& archivo, const QString& texto, QString& motivo) {
  namespace tsql = db::tsql;
  std::vector<tsql::Token> tokens;
  QString abierto;
  const bool completo = tsql::tokenize(texto, tokens, abierto);
  for (const tsql::Token& t : tokens)
    if ((t.type == tsql::TokType::String || t.type == tsql::TokType::NString) &&
        QStringView(texto).mid(t.pos, t.len).contains(QLatin1Char('\n'))) {
      motivo = textoAbierto(archivo, texto, t.pos);
      return false;
    }
  if (!completo) {
    const int pos = tokens.empty() ? 0 : tokens.back().pos;
    motivo = donde(archivo, texto, pos) + QStringLiteral(": ") + abierto + QStringLiteral("\n    ") + lineaDe(texto, pos);
    return false;
  }
  for (const tsql::StatementRange& r : tsql::splitStatements(tokens)) {
    const tsql::Token& primero = tokens[size_t(r.b)];
    if (r.e - r.b == 1 && primero.kw == tsql::K_GO) continue;
    if (c.tryExecute(tsql::statementText(texto, tokens, r).toString())) continue;
    const QString error = sinSentencia(c.errors().isEmpty() ? QStringLiteral("error desconocido") : c.errors()[0].description);
    motivo = donde(archivo, texto, primero.pos) + QStringLiteral(": ") + error + QStringLiteral("\n    ") + lineaDe(texto, primero.pos);
    if (const QString a = consejo(error); !a.isEmpty()) motivo += QStringLiteral("\n") + a;
    return false;
  }
  motivo = codigosDesalineados(c);
  if (!motivo.isEmpty()) motivo = QFileInfo(archivo).fileName() + QStringLiteral(": ") + motivo;
  return motivo.isEmpty();
}

// One installer file in a transaction of its own: all of it or, with its mistake told, nothing.
bool cargaFilas(db::Connection& c, const QString& archivo, const QString& texto, QString& motivo) {
  c.BeginTrans();
  if (correFilas(c, archivo, texto, motivo)) {
    c.CommitTrans();
    return true;
  }
  try {
    c.RollbackTrans();
  } catch (const rt::RuntimeError&) {
  }
  motivo += QStringLiteral("\nNo se cargó nada de ") + archivo + QStringLiteral(".");
  return false;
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
        if (cargaFilas(c, archivosSql[i], textos[i], motivo)) continue;
        c.Close();
        quitaArchivos(nueva);
        return false;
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
    const bool ok = cargaFilas(c, archivoSql, texto, motivo);
    c.Close();
    return ok;
  } catch (const rt::RuntimeError&) {
    motivo = QStringLiteral("No se pudo cargar ") + archivoSql + QStringLiteral(": ") + errores(c);
    return false;
  }
}

}  // namespace data
