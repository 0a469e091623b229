#include "lookup/RegistroMascaraConsulta.h"

#include "common/Codigos.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace lookup {

namespace {

constexpr long kErrAccesoArchivo = 75;

QByteArray campo(const QString& texto, int ancho) {
  QByteArray b = rt::toCp1252(texto.trimmed());
  if (b.size() > ancho) b.truncate(ancho);
  return b + QByteArray(ancho - b.size(), ' ');
}

[[noreturn]] void fallaArchivo(const QString& ruta) {
  throw rt::RuntimeError(kErrAccesoArchivo,
                         QStringLiteral("Error de acceso a la ruta o el archivo: ") + QDir::toNativeSeparators(ruta),
                         QStringLiteral("Lib_ClsCons3"));
}

}  // namespace

QByteArray RegistroMascaraConsulta::Bytes() const {
  QByteArray r;
  r.reserve(kLargoRegistro);
  r += campo(Nombre, kLargoNombre);
  r += campo(Tabla, kLargoTabla);
  r += campo(Columnas, kLargoColumnas);
  r += campo(Filtro, kLargoFiltro);
  r += "\r\n";
  return r;
}

RegistroMascaraConsulta RegistroMascaraConsulta::DeBytes(const QByteArray& bytes) {
  QByteArray b = bytes.left(kLargoRegistro);
  if (b.size() < kLargoRegistro) b += QByteArray(kLargoRegistro - b.size(), ' ');
  RegistroMascaraConsulta r;
  int desde = 0;
  r.Nombre = rt::fromCp1252(b.mid(desde, kLargoNombre));
  desde += kLargoNombre;
  r.Tabla = rt::fromCp1252(b.mid(desde, kLargoTabla));
  desde += kLargoTabla;
  r.Columnas = rt::fromCp1252(b.mid(desde, kLargoColumnas));
  desde += kLargoColumnas;
  r.Filtro = rt::fromCp1252(b.mid(desde, kLargoFiltro));
  return r;
}

QString RegistroMascaraConsulta::Limpio(const QString& campo) {
  QString t = campo;
  t.remove(QChar(0));
  t.remove(QChar(0xFF));  // byte 255 of the code page
  return rt::Trim(t);
}

bool RecorreMascarasConsulta(const QString& archivo,
                             const std::function<bool(const RegistroMascaraConsulta&)>& visita) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  for (;;) {
    const QByteArray bytes = f.read(RegistroMascaraConsulta::kLargoRegistro);
    if (bytes.size() < RegistroMascaraConsulta::kLargoRegistro) return false;
    if (visita(RegistroMascaraConsulta::DeBytes(bytes))) return true;
  }
}

bool BuscaMascaraConsulta(const QString& archivo, const QString& tabla, RegistroMascaraConsulta& registro) {
  const QString buscada = rt::Trim(tabla);
  return RecorreMascarasConsulta(archivo, [&](const RegistroMascaraConsulta& r) {
    if (r.TablaLimpia().compare(buscada, Qt::CaseInsensitive) != 0) return false;
    registro = r;
    return true;
  });
}

namespace {

using common::sinEspacios::es;

// The record's column list as SQL columns and the first of them.
void columnasDeRegistro(const RegistroMascaraConsulta& r, const QString& tabla, QString& columnas, QString& busqueda) {
  QString l = r.Columnas;
  if (es(tabla, "STK_MA_ARTICULOS") || es(tabla, "V_MA_ARTICULOS")) {
    l = rt::Trim(l);
    if (l.endsWith(QLatin1Char('|'))) l.chop(1);
    l = rt::Trim(l.replace(QLatin1Char('|'), QLatin1Char(',') + rt::Trim(tabla).toUpper() + QLatin1Char('.')));
  } else {
    l = rt::Trim(l.replace(QLatin1Char('|'), QLatin1Char(',')));
  }
  if (l.startsWith(QLatin1Char(','))) l.remove(0, 1);
  if (l.endsWith(QLatin1Char(','))) l.chop(1);
  columnas = l;
  const int coma = l.indexOf(QLatin1Char(','));
  busqueda = coma < 0 ? l : l.left(coma);
}

}  // namespace

void ColumnasMascara(const QString& archivo, const QString& tabla, bool conStock, QString& Columnas,
                     QString& ColumnaBusqueda) {
  ColumnaBusqueda.clear();
  Columnas.clear();
  const QString buscada = rt::Trim(tabla);
  const bool stock = es(tabla, "STK_MA_ARTICULOS");
  RecorreMascarasConsulta(archivo, [&](const RegistroMascaraConsulta& r) {
    const QString propia = r.TablaLimpia();
    if (propia.compare(buscada, Qt::CaseInsensitive) == 0) {
      columnasDeRegistro(r, tabla, Columnas, ColumnaBusqueda);
      return true;
    }
    if (stock && es(propia, "V_MA_ARTICULOS")) {
      columnasDeRegistro(r, tabla, Columnas, ColumnaBusqueda);
      Columnas += conStock ? QStringLiteral(",Deposito,Stock,PuntoPedido") : QStringLiteral(",Deposito");
      return true;
    }
    return false;
  });
  if (rt::Trim(Columnas).isEmpty()) Columnas = QStringLiteral("*");
}

void AgregaMascarasConsulta(const QString& ruta, const QList<RegistroMascaraConsulta>& nuevos) {
  if (ruta.trimmed().isEmpty()) fallaArchivo(ruta);
  QByteArray registros;
  for (const RegistroMascaraConsulta& r : nuevos) registros += r.Bytes();

  QFile existente(ruta);
  if (existente.exists()) {
    // Appended after the last whole record, as a random-access file grows.
    if (!existente.open(QIODevice::ReadWrite)) fallaArchivo(ruta);
    const qint64 enteros = existente.size() / RegistroMascaraConsulta::kLargoRegistro;
    const qint64 desde = enteros * RegistroMascaraConsulta::kLargoRegistro;
    if (!existente.seek(desde) || existente.write(registros) != registros.size()) fallaArchivo(ruta);
    if (!existente.resize(desde + registros.size())) fallaArchivo(ruta);
    existente.close();
    return;
  }
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QSaveFile nuevo(ruta);
  if (!nuevo.open(QIODevice::WriteOnly) || nuevo.write(registros) != registros.size() || !nuevo.commit())
    fallaArchivo(ruta);
}

}  // namespace lookup
