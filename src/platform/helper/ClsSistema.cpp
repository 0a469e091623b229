#include "platform/helper/ClsSistema.h"

#include "platform/runtime/Paths.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFont>
#include <QProcess>
#include <QScrollBar>
#include <QSysInfo>
#include <QWidget>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

namespace helper {

QString ClsSistema::NombreEquipo() const { return QSysInfo::machineHostName(); }

QString ClsSistema::UsuarioWindows() const {
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
  for (const char* v : {"USER", "LOGNAME", "USERNAME"})
    if (!qEnvironmentVariableIsEmpty(v)) return qEnvironmentVariable(v);
  return QString();
}

QString ClsSistema::CarpetaTemporal() const { return rt::tempFolder(); }

QString ClsSistema::FamiliaSustituta(const QString& familia) {
  static const struct { const char* windows; const char* liberation; } kFamilias[] = {
      {"MS Sans Serif", "Liberation Sans"}, {"Microsoft Sans Serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},         {"Tahoma", "Liberation Sans"},
      {"Verdana", "Liberation Sans"},       {"Segoe UI", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},   {"Courier", "Liberation Mono"},
      {"Times New Roman", "Liberation Serif"},
  };
  for (const auto& f : kFamilias)
    if (familia.compare(QLatin1String(f.windows), Qt::CaseInsensitive) == 0) return QString::fromLatin1(f.liberation);
  return QString();
}

void ClsSistema::PreparaVentana(QWidget& formulario) const {
  auto prepara = [](QWidget& w) {
    const QString sustituta = FamiliaSustituta(w.font().family());
    if (sustituta.isEmpty()) return;
    QFont f = w.font();
    f.setFamily(sustituta);
    w.setFont(f);
  };
  prepara(formulario);
  for (QWidget* hijo : formulario.findChildren<QWidget*>()) prepara(*hijo);
}

bool ClsSistema::AbreDocumento(const QString& documento) const {
  QString d = documento.trimmed();
  if (d.isEmpty()) return false;
  // A name beginning with "-" would read as an option of the opener: it goes as a full path.
  if (d.startsWith(QLatin1Char('-'))) d = QDir::current().absoluteFilePath(d);
  return QProcess::startDetached(QStringLiteral("xdg-open"), {d});
}

long ClsSistema::EnviaMensaje(QWidget* ventana, int mensaje, long wParam, long) const {
  auto* area = qobject_cast<QAbstractScrollArea*>(ventana);
  if (!area || (mensaje != WM_VSCROLL && mensaje != WM_HSCROLL)) return -1;
  QScrollBar* barra = mensaje == WM_VSCROLL ? area->verticalScrollBar() : area->horizontalScrollBar();
  switch (wParam & 0xFFFF) {
    case 0: barra->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case 1: barra->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case 2: barra->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case 3: barra->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case 6: barra->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case 7: barra->triggerAction(QAbstractSlider::SliderToMaximum); break;
    default: return -1;
  }
  return 0;
}

ClsSistema& sistema() {
  static ClsSistema instancia;
  return instancia;
}

}  // namespace helper
