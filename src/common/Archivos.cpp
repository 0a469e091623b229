#include "common/Archivos.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QHash>
#include <QDateTime>
#include <algorithm>
#include <mutex>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace common {

namespace {

// The program as QProcess would look for it: a name without a separator along PATH.
QString buscaPrograma(const QString& programa) {
  if (programa.contains(QLatin1Char('/'))) {
    const QFileInfo fi(programa);
    return fi.exists() && !fi.isDir() ? fi.absoluteFilePath() : QString();
  }
  // Any match on PATH, executable or not, tells a missing program from a forbidden one.
  const QString ejecutable = QStandardPaths::findExecutable(programa);
  if (!ejecutable.isEmpty()) return ejecutable;
  const QStringList carpetas = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  for (const QString& carpeta : carpetas) {
    const QFileInfo fi(QDir(carpeta).filePath(programa));
    if (fi.exists() && !fi.isDir()) return fi.absoluteFilePath();
  }
  return QString();
}

bool puedeLeerse(const QString& ruta) {
  const QString enDisco = RutaEnDisco(ruta);
  if (enDisco.isEmpty() || QFileInfo(enDisco).isDir()) return false;
  QFile f(enDisco);
  if (!f.open(QIODevice::ReadOnly)) return false;
  f.close();
  return true;
}

}  // namespace

bool EjecutaYEspera(const QString& comando, QString& error, bool noEspera) {
  QStringList partes = QProcess::splitCommand(comando);
  QString programa = partes.isEmpty() ? QString() : partes.takeFirst();
  return EjecutaYEspera(programa, partes, QProcessEnvironment::systemEnvironment(), error, noEspera);
}

bool EjecutaYEspera(const QString& programaPedido, const QStringList& partes, const QProcessEnvironment& entorno,
                    QString& error, bool noEspera) {
  QString programa = programaPedido;
  if (programa.contains(QLatin1Char('/')) || programa.contains(QLatin1Char('\\'))) programa = RutaEnDisco(programa);
  const QString ruta = programa.isEmpty() ? QString() : buscaPrograma(programa);
  if (ruta.isEmpty()) throw rt::RuntimeError(rt::kErrFileNotFound, QStringLiteral("No se encontró el archivo"));
  if (!QFileInfo(ruta).isExecutable()) {
    error = QStringLiteral("Acceso denegado");
    return false;
  }
  QProcess proceso;
  proceso.setProcessEnvironment(entorno);
  if (noEspera) {
    proceso.setProgram(ruta);
    proceso.setArguments(partes);
    if (proceso.startDetached()) return true;
    error = QStringLiteral("Error desconocido");
    return false;
  }
  proceso.setProcessChannelMode(QProcess::ForwardedChannels);
  proceso.start(ruta, partes);
  if (!proceso.waitForStarted(-1)) {
    error = QStringLiteral("Error desconocido");
    return false;
  }
  // A local loop, not a busy one: the windows keep working while the program runs.
  QEventLoop espera;
  QObject::connect(&proceso, &QProcess::finished, &espera, &QEventLoop::quit);
  if (proceso.state() != QProcess::NotRunning) espera.exec();
  return true;
}

bool ExisteArchivo(const QString& ruta) { return puedeLeerse(ruta); }

bool VerificaArchivo(const QString& ruta) {
  QString sinComillas = ruta;
  sinComillas.remove(QLatin1Char('"'));
  return puedeLeerse(sinComillas);
}

bool CopiaArchivo(const QString& origen, const QString& destino) { return CopiaArchivo(origen, destino, {}); }

bool CopiaArchivo(const QString& origen, const QString& destino, const std::function<bool(int64_t)>& alAvanzar) {
  if (!VerificaArchivo(origen)) return false;
  QString sinComillas = origen;
  sinComillas.remove(QLatin1Char('"'));
  QFile fuente(RutaEnDisco(sinComillas));
  if (!fuente.open(QIODevice::ReadOnly)) return false;
  QSaveFile salida(RutaEnDisco(destino));
  if (!salida.open(QIODevice::WriteOnly)) return false;

  constexpr int64_t kBloque = 16384;
  const int64_t largo = fuente.size();
  // The remainder of a double block first, then whole blocks, as the stored copies were made;
  // 64-bit counts, so no size is refused.
  int64_t bloque = largo % (2 * kBloque);
  if (bloque == 0) bloque = kBloque;
  int64_t copiados = 0;
  while (copiados < largo) {
    const int64_t n = std::min(bloque, largo - copiados);
    const QByteArray buffer = fuente.read(n);
    if (buffer.size() != n || salida.write(buffer) != n) {
      salida.cancelWriting();
      return false;
    }
    copiados += n;
    if (alAvanzar && !alAvanzar(copiados)) {
      salida.cancelWriting();
      return false;
    }
    bloque = kBloque;
  }
  fuente.close();
  return salida.commit();
}

bool EsRutaAbsoluta(const QString& ruta) {
  return ruta.startsWith(QLatin1String("\\\\")) || ruta.startsWith(QLatin1Char('/')) ||
         (ruta.size() >= 2 && ruta.at(1) == QLatin1Char(':'));
}

QString RutaAbsoluta(const QString& ruta) { return RutaAbsolutaBajo(ruta, rt::programFolder()); }

QString RutaAbsolutaBajo(const QString& ruta, const QString& carpeta) {
  if (ruta.size() < 3) return QString();
  const helper::ClsUtiles& u = helper::utiles();
  const qsizetype punto = ruta.indexOf(QLatin1Char('.'));
  const bool esArchivo = punto >= 1;
  const QString programa = u.AgregaBarra(carpeta);
  if (!esArchivo) return EsRutaAbsoluta(ruta) ? u.AgregaBarra(ruta) : u.AgregaBarra(programa + ruta);
  return EsRutaAbsoluta(ruta) ? ruta : programa + ruta;
}

namespace {

QStringList listaCarpeta(const QDir& dir) {
  return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

struct ListadoGuardado {
  QDateTime modificada;
  QStringList nombres;
};

QStringList listaGuardada(const QDir& dir) {
  static std::mutex guardia;
  static QHash<QString, ListadoGuardado> listados;
  const QString clave = dir.absolutePath();
  const QFileInfo info(clave);
  const QDateTime modificada = info.lastModified();
  {
    std::lock_guard<std::mutex> l(guardia);
    const auto it = listados.constFind(clave);
    if (it != listados.constEnd() && modificada.isValid() && it->modificada == modificada)
      return it->nombres;
  }
  const QDateTime ahora = QDateTime::currentDateTimeUtc();
  QStringList nombres = listaCarpeta(dir);
  std::lock_guard<std::mutex> l(guardia);
  if (modificada.isValid() && modificada.msecsTo(ahora) >= 2000) {
    if (listados.size() >= 64) listados.clear();
    listados.insert(clave, ListadoGuardado{modificada, nombres});
  } else {
    listados.remove(clave);
  }
  return nombres;
}

QString resuelveEnDisco(const QString& ruta, bool guardada) {
  QString r = ruta;
  r.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (r.isEmpty() || QFileInfo::exists(r)) return r;
  // Part by part: the first existing name that matches without regard to case.
  const bool absoluta = r.startsWith(QLatin1Char('/'));
  const QStringList partes = r.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString actual = absoluta ? QStringLiteral("/") : QString();
  bool perdido = false;
  for (const QString& parte : partes) {
    QString siguiente = actual.isEmpty() || actual.endsWith(QLatin1Char('/')) ? actual + parte
                                                                              : actual + QLatin1Char('/') + parte;
    if (!perdido && !QFileInfo::exists(siguiente) && parte != QLatin1String(".") && parte != QLatin1String("..")) {
      const QDir dir(actual.isEmpty() ? QStringLiteral(".") : actual);
      const QStringList nombres = guardada ? listaGuardada(dir) : listaCarpeta(dir);
      bool hallado = false;
      for (const QString& n : nombres) {
        if (n.compare(parte, Qt::CaseInsensitive) == 0) {
          siguiente = actual.isEmpty() || actual.endsWith(QLatin1Char('/')) ? actual + n : actual + QLatin1Char('/') + n;
          hallado = true;
          break;
        }
      }
      if (!hallado) perdido = true;
    }
    actual = siguiente;
  }
  if (r.endsWith(QLatin1Char('/')) && !actual.endsWith(QLatin1Char('/'))) actual += QLatin1Char('/');
  return actual;
}

}  // namespace

QString RutaEnDisco(const QString& ruta) { return resuelveEnDisco(ruta, false); }

QString CarpetaListada(const QString& carpeta) {
  QString resuelta = RutaEnDiscoListada(carpeta);
  while (resuelta.size() > 1 && resuelta.endsWith(QLatin1Char('/'))) resuelta.chop(1);
  const QFileInfo info(resuelta.isEmpty() ? QStringLiteral(".") : resuelta);
  return info.isDir() ? info.absoluteFilePath() : QString();
}

QString NombreEnCarpetaListada(const QString& carpeta, const QString& nombre) {
  if (carpeta.isEmpty() || nombre.isEmpty() || nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')))
    return QString();
  const QString exacta = carpeta.endsWith(QLatin1Char('/')) ? carpeta + nombre : carpeta + QLatin1Char('/') + nombre;
  if (QFileInfo::exists(exacta)) return exacta;
  if (nombre == QLatin1String(".") || nombre == QLatin1String("..")) return QString();
  for (const QString& n : listaGuardada(QDir(carpeta)))
    if (n.compare(nombre, Qt::CaseInsensitive) == 0)
      return carpeta.endsWith(QLatin1Char('/')) ? carpeta + n : carpeta + QLatin1Char('/') + n;
  return QString();
}

QString RutaEnDiscoListada(const QString& ruta) { return resuelveEnDisco(ruta, true); }

}  // namespace common
