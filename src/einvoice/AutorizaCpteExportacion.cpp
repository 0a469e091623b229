// The export road's entry and its export log.
#include "einvoice/AutorizaCpteExportacion.h"

#include "common/Scripts.h"
#include "einvoice/AutorizaCpteElectronico.h"
#include "einvoice/CaminoFE.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Paths.h"

#include <QCoreApplication>
#include <QFile>

namespace einvoice {

QString NombreLogExportacion(const QDateTime& servidor) {
  const QDate d = servidor.date();
  const QTime t = servidor.time();
  return QStringLiteral("FC_EXPORTACION_") + QString::number(d.day()) + QString::number(d.month()) +
         QString::number(d.year()) + QString::number(t.minute()) + QString::number(t.second()) + QStringLiteral(".log");
}

QString RutaLogExportacion() {
  return helper::utiles().AgregaBarra(rt::programFolder()) + NombreLogExportacion(common::FechaServidor());
}

void GrabaLog(const QString& ruta, const QString& texto, bool sobrescribe) {
  QFile f(ruta);
  const QIODevice::OpenMode modo = QIODevice::WriteOnly | (sobrescribe ? QIODevice::Truncate : QIODevice::Append);
  if (f.open(modo)) {
    f.write((texto + QStringLiteral("\r\n")).toUtf8());
    f.flush();
    f.close();
  }
  QCoreApplication::processEvents();
}

ResCpteEleC AutorizacionFE::AutorizaCpteExportacion(clsCpteElect& c, QString& unidad, int16_t& verifica) {
  (void)unidad;  // the export road's issuer always comes from the settings
  const std::unique_ptr<ServicioFE> s = ServicioWSFEX();
  return CorreCaminoFE(*s, c, QString(), verifica != 0, [this](const rt::RuntimeError& e) { return ManejaError(e); });
}

}  // namespace einvoice
