#include "data/MenuExes.h"

#include "data/DB_Dll.h"
#include "data/PasswordHash.h"
#include "data/RutinaErrores.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace data {

namespace {

// `nombre` in `carpeta` without regard to case, also without its ".exe"; empty when absent.
QString buscaEn(const QString& carpeta, const QString& nombre) {
  if (carpeta.isEmpty() || nombre.isEmpty()) return QString();
  QStringList candidatos{nombre};
  if (nombre.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) candidatos << nombre.left(nombre.size() - 4);
  for (const QString& c : candidatos) {
    const QString ruta = rt::findFileNoCase(carpeta, c);
    const QFileInfo fi(ruta);
    if (fi.exists() && fi.isFile()) return fi.absoluteFilePath();
  }
  return QString();
}

QString rutaCompleta(QString ruta) {
  ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QFileInfo fi(ruta);
  if (fi.exists() && fi.isFile()) return fi.absoluteFilePath();
  return buscaEn(fi.absolutePath(), fi.fileName());
}

}  // namespace

bool AgregaItemLinea(const QString& valor) {
  // The started program reads an item at its first "@name=", wherever it stands: no ";" needed.
  return valor.contains(QLatin1Char('@'));
}

QString DatoInseguroLinea(const QString& parametroAdicional) {
  const Session& s = Session::current();
  const DB_Dll& base = const_cast<Session&>(s).gDB();
  const std::pair<const char*, QString> datos[] = {
      {"parámetro adicional", parametroAdicional}, {"servidor", base.gServidor}, {"nombre de la base", base.gDbName},
      {"operador", s.UsuarioLogeado},             {"número de caja", s.IdCaja}};
  for (const auto& [nombre, valor] : datos)
    if (AgregaItemLinea(valor)) return QString::fromUtf8(nombre);
  return QString();
}

QString LineaProgramaHermano(const QString& parametroAdicional) {
  const Session& s = Session::current();
  const DB_Dll& base = const_cast<Session&>(s).gDB();
  return QStringLiteral(" ; @server=") + base.gServidor + QStringLiteral("; @dbname=") + base.gDbName +
         QStringLiteral("; @usuario=") + s.UsuarioLogeado + QStringLiteral("; @Password=") +
         QStringLiteral("; @ParametroAdicional=") + parametroAdicional + QStringLiteral("; ") + QStringLiteral("zekt@") +
         QStringLiteral(" ; @UsuarioLogeado = ") + s.UsuarioLogeado + QStringLiteral("; @Caja=") + s.IdCaja +
         QLatin1Char(';');
}

QString RutaProgramaHermano(const QString& programa) {
  const bool shell = programa.startsWith(QLatin1String("SHELL"), Qt::CaseInsensitive) ||
                     programa.contains(QLatin1String("SHELL"), Qt::CaseInsensitive);
  QString nombre = programa;
  if (programa.contains(QLatin1Char('\\'))) return rutaCompleta(programa.mid(6));
  if (shell) nombre = programa.mid(6);
  nombre = nombre.trimmed();
  if (nombre.startsWith(QLatin1Char('/'))) return rutaCompleta(nombre);
  if (nombre.contains(QLatin1Char('/'))) return QString();  // a relative path is no program name
  QString r = buscaEn(rt::programFolder(), nombre);
  if (r.isEmpty()) r = buscaEn(QCoreApplication::applicationDirPath(), nombre);
  return r;
}

namespace {

void avisaLineaInsegura(const QString& texto) {
  ui::MsgBox(texto + QStringLiteral(", que agregarían datos a la línea de comandos del programa: no se inicia."),
             ui::vbCritical, QStringLiteral("Atención"));
}

// Steps 1-5; `armado`: the parameter was joined from the caller's fixed items, whose ";" and "@"
// are the line's own.
void arrancaHermano(const QString& programa, QString& parametroAdicional, int64_t& tarea, bool armado) {
  tarea = 0;
  rt::StepRunner paso(QStringLiteral("MenuExes"), [](rt::RuntimeError& e) {
    return ManejaError(e, 18, QStringLiteral("MenuExes"));
  });
  QString linea, ruta;
  paso.ejecuta([&] {
    paso([&] {
      const qsizetype blanco = parametroAdicional.indexOf(QLatin1Char(' '));
      if (blanco >= 0) parametroAdicional = parametroAdicional.mid(blanco + 1);
    });
    // A value that could add an item of its own to the line starts nothing.
    if (const QString dato = DatoInseguroLinea(armado ? QString() : parametroAdicional); !dato.isEmpty()) {
      avisaLineaInsegura(QStringLiteral("El ") + dato + QStringLiteral(" contiene \"@\""));
      return;
    }
    paso([&] { linea = LineaProgramaHermano(parametroAdicional); });
    paso([&] {
      ruta = RutaProgramaHermano(programa);
      if (ruta.isEmpty())
        throw rt::RuntimeError(rt::kErrFileNotFound, QStringLiteral("No se encontró el archivo ") + programa);
    });
    paso([&] {
      if (ruta.isEmpty()) return;  // already reported: the operator went on
      QProcess proceso;
      proceso.setProgram(ruta);
      proceso.setArguments({linea});
      proceso.setWorkingDirectory(QFileInfo(ruta).absolutePath());
      QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
      entorno.remove(QString::fromLatin1(kVariableIngresoAvalado));
      ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
      if (!cfg.ClaveIngresoAvalado.isEmpty())
        entorno.insert(QString::fromLatin1(kVariableIngresoAvalado), cfg.ClaveIngresoAvalado);
      proceso.setProcessEnvironment(entorno);
      qint64 pid = 0;
      if (!proceso.startDetached(&pid))
        throw rt::RuntimeError(rt::kErrFileNotFound, QStringLiteral("No se pudo iniciar ") + ruta);
      tarea = pid;
    });
    paso([&] {
      if (tarea != 0) return;
      ui::MsgBox(QStringLiteral("Opcion no Implementada!") + QLatin1Char('\r') +
                     QStringLiteral("Comuniquese con su proveedor de sistemas"),
                 ui::vbCritical, QStringLiteral("Atención"));
    });
  });
}

}  // namespace

bool ValorInseguroItem(const QString& valor) {
  for (const QChar c : valor)
    if (c == QLatin1Char(';') || c == QLatin1Char('@') || c == QLatin1Char('|') || c == QLatin1Char('\r') ||
        c == QLatin1Char('\n'))
      return true;
  return false;
}

QString UneParametro(const ParametroArmado& items) {
  QString texto;
  for (const ItemParametro& i : items) texto += i.item + i.valor;
  return texto;
}

void MenuExes(const QString& programa, QString& parametroAdicional, int64_t& tarea) {
  arrancaHermano(programa, parametroAdicional, tarea, false);
}

void MenuExes(const QString& programa, const ParametroArmado& parametro, int64_t& tarea) {
  tarea = 0;
  for (const ItemParametro& i : parametro) {
    if (!ValorInseguroItem(i.valor)) continue;
    QString nombre;
    for (const QChar c : i.item)
      if (c.isLetterOrNumber()) nombre += c;
    avisaLineaInsegura((nombre.isEmpty() ? QStringLiteral("Un dato") : QStringLiteral("El dato ") + nombre) +
                  QStringLiteral(" contiene \";\", \"@\", \"|\" o un salto de línea"));
    return;
  }
  QString texto = UneParametro(parametro);
  arrancaHermano(programa, texto, tarea, true);
}

QString TomaIngresoAvaladoDelEntorno() {
  QString valor = qEnvironmentVariable(kVariableIngresoAvalado);
  qunsetenv(kVariableIngresoAvalado);
  return valor;
}

}  // namespace data
