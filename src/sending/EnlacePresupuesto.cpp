#include "sending/EnlacePresupuesto.h"

#include "data/Settings.h"
#include "data/Startup.h"
#include "sending/ftp/ComandosFTP.h"

#include <QRandomGenerator>

namespace sending {

QString OfuscaId(const QString& id, const FuenteAzar& azar) {
  const auto digito = [&] { return QChar(u'0' + (azar ? azar() : int(QRandomGenerator::global()->bounded(1, 10)))); };
  QString r;
  for (int k = 0; k < id.size(); ++k) {
    const QChar c = id.at(k), d1 = digito(), d2 = digito();
    switch (k % 3) {
      case 0: r += c, r += d1, r += d2; break;
      case 1: r += d1, r += c, r += d2; break;
      default: r += d1, r += d2, r += c; break;
    }
  }
  return r;
}

QString ObtieneLinkPresupuestoWeb(const QString& Cuenta, const QString& idc, const FuenteAzar& azar) {
  const data::ConfiguracionInstalacion inst = data::LeeConfiguracionInstalacion();
  const QString esquema = inst.DocEsquemaWeb.isEmpty() ? QStringLiteral("https") : inst.DocEsquemaWeb;
  QString base = data::Cfg(QStringLiteral("DATABASE_ID_WEB")).trimmed();
  if (base.isEmpty()) base = QStringLiteral("106");
  return esquema + QStringLiteral("://") + inst.PresupuestoHostWeb + QStringLiteral("/ac/budget_file?id=") + OfuscaId(Cuenta, azar) +
         QStringLiteral("&ib=") + base + QStringLiteral("&idc=") + idc.trimmed();
}

QString AnclaPresupuesto(const QString& link) {
  return QStringLiteral("\r\n<a href='") + link + QStringLiteral("'> '") + QLatin1String(kLeyendaPresupuesto) + QStringLiteral("' </a>.");
}

QString QuitaAncla(const QString& mensaje) {
  const int desde = mensaje.indexOf(QStringLiteral("<a href='"), 0, Qt::CaseInsensitive);
  if (desde < 0) return mensaje;
  const QString fin = QStringLiteral("' </a>.");
  const int hasta = mensaje.indexOf(fin, 0, Qt::CaseInsensitive);
  if (hasta <= desde) return mensaje;
  return mensaje.left(desde) + QStringLiteral("\r\n") + mensaje.mid(hasta + fin.size());
}

QString NombreSubida(const QString& base, const QString& extension, bool mantenerNombre, const QDateTime& momento) {
  const QString nombre = base.isEmpty() ? QStringLiteral("DOCUMENTO_TMP") : base;
  const QString ext = QString(extension).remove(QLatin1Char('.'));
  if (mantenerNombre) return nombre + QLatin1Char('.') + ext;
  // Written with their leading zeros: stamps without them collide (01:01:11 and 11:01:01).
  return nombre + QLatin1Char('_') + momento.toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('.') + ext;
}

QString CarpetaRemotaDocumentos(const QString& codigo, const QDate& fecha) {
  return QStringLiteral("DOC_ONLINE/") + codigo + QLatin1Char('/') + fecha.toString(QStringLiteral("yyyyMM")) + QLatin1Char('/');
}

QString LinkDocumentoSubido(const QString& esquema, const QString& host, const QString& codigo, const QDate& fecha,
                            const QString& nombre) {
  return esquema + QStringLiteral("://") + host.trimmed() + QStringLiteral("/Clientes/") + codigo.trimmed() + QLatin1Char('/') +
         fecha.toString(QStringLiteral("yyyyMM")) + QLatin1Char('/') + nombre;
}

QString ComandoSubida(const QString& puerto, const QString& servidor, const QString& usuario, const QString& clave,
                      const QString& carpetaRemota, const QString& carpetaLocal) {
  return QStringLiteral("DOWNLOAD=NO;PUERTO=") + puerto + QStringLiteral(";SERVER=") + servidor + QStringLiteral(";USUARIO=") + usuario +
         QStringLiteral(";PASSWORD=") + clave + QStringLiteral(";ARCHIVO=") + QLatin1String(kArchivoComandos) +
         QStringLiteral(";DIRWEB=") + carpetaRemota + QStringLiteral(";DIRDESTINO=") + carpetaLocal + QLatin1Char(';');
}

}  // namespace sending
