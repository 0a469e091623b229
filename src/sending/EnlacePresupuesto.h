#pragma once
// The web link of a quotation ("<scheme>://<host>/ac/budget_file?id=...&ib=...&idc=...") and its
// anchor in the message, the account's id with random digits around its characters, and the
// names and places of an upload to the document server.

#include <QDateTime>
#include <QString>

#include <functional>

namespace sending {

inline constexpr char kLeyendaPresupuesto[] = "LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI";

// A digit from 1 to 9; the default source is the system's generator.
using FuenteAzar = std::function<int()>;
// Each character k of the id in a group of three with two random digits: k mod 3 = 0 "c d d",
// 1 "d c d", 2 "d d c".
QString OfuscaId(const QString& id, const FuenteAzar& azar = {});

QString ObtieneLinkPresupuestoWeb(const QString& Cuenta, const QString& idc, const FuenteAzar& azar = {});
// CR LF and "<a href='link'> 'legend' </a>."
QString AnclaPresupuesto(const QString& link);
// The message with its first anchor replaced by CR LF (when its end stands after its start).
QString QuitaAncla(const QString& mensaje);

// "DOCUMENTO_TMP" for an empty base; the extension without dots; "_" and the stamp
// "yyyyMMddhhmmss" unless the name is kept.
QString NombreSubida(const QString& base, const QString& extension, bool mantenerNombre, const QDateTime& momento);
// "DOC_ONLINE/<code as read>/<yyyyMM>/".
QString CarpetaRemotaDocumentos(const QString& codigo, const QDate& fecha);
// "<scheme>://<host>/Clientes/<code trimmed>/<yyyyMM>/<name>".
QString LinkDocumentoSubido(const QString& esquema, const QString& host, const QString& codigo, const QDate& fecha,
                            const QString& nombre);

// The FTP driver's command string of an upload: each pair "KEY=value;" in the driver's order
// (DOWNLOAD, PUERTO, SERVER, USUARIO, PASSWORD, ARCHIVO, DIRWEB, DIRDESTINO).
QString ComandoSubida(const QString& puerto, const QString& servidor, const QString& usuario, const QString& clave,
                      const QString& carpetaRemota, const QString& carpetaLocal);

}  // namespace sending
