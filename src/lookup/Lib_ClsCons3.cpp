#include "lookup/Lib_ClsCons3.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

const QList<Lib_ClsCons3::MascaraConsulta>& Lib_ClsCons3::MascarasPorDefecto() {
  static const QList<MascaraConsulta> m = {
      {QStringLiteral("ARTICULOS"), QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("|DESCRIPCION|IDARTICULO|")},
      {QStringLiteral("CLIENTES"), QStringLiteral("VT_CLIENTES"), QStringLiteral("|RAZON_SOCIAL|CODIGO|CONTACTO|")},
      {QStringLiteral("PROVEEDORES"), QStringLiteral("VT_PROVEEDORES"), QStringLiteral("|RAZON_SOCIAL|CODIGO|")},
      {QStringLiteral("CONTACTOS"), QStringLiteral("MA_CONTACTOS"),
       QStringLiteral("|Nombre_y_Apellido|Domicilio|Localidad|Telefono|")},
      {QStringLiteral("VENDEDORES"), QStringLiteral("V_TA_VENDEDORES"), QStringLiteral("|NOMBRE|IDVENDEDOR|")},
      {QStringLiteral("TECNICOS"), QStringLiteral("V_TA_TECNICOS"), QStringLiteral("|NOMBRE|IDTECNICO|")},
      {QStringLiteral("MANTENIMIENTOS"), QStringLiteral("V_MA_MANTENIMIENTOS"), QStringLiteral("|DESCRIPCION|CODIGO|")},
      {QStringLiteral("CUENTAS"), QStringLiteral("MA_CUENTAS"), QStringLiteral("|DESCRIPCION|CODIGO|")},
      {QStringLiteral("TAREAS"), QStringLiteral("V_TA_Tareas"), QStringLiteral("|Descripcion|IdTarea|")},
      {QStringLiteral("UnidadNegocio"), QStringLiteral("V_TA_UnidadNegocio"), QStringLiteral("|Descripcion|Codigo|")},
      {QStringLiteral("DEPOSITO"), QStringLiteral("V_TA_DEPOSITO"), QStringLiteral("|Descripcion|IdDeposito|")},
  };
  return m;
}

QByteArray Lib_ClsCons3::RegistroMascara(const MascaraConsulta& m) {
  QByteArray r;
  r.reserve(kLargoRegistro);
  r += campo(m.titulo, kLargoTitulo);
  r += campo(m.tabla, kLargoTabla);
  r += campo(m.campos, kLargoCampos);
  r += campo(QString(), kLargoExtra);
  r += "\r\n";
  return r;
}

void Lib_ClsCons3::DefineMascarasConsulta() {
  const QString ruta = gRutaMascaraConsultas;
  if (ruta.trimmed().isEmpty()) fallaArchivo(ruta);
  QByteArray registros;
  for (const MascaraConsulta& m : MascarasPorDefecto()) registros += RegistroMascara(m);

  QFile existente(ruta);
  if (existente.exists()) {
    // Appended after the last whole record, as a random-access file grows.
    if (!existente.open(QIODevice::ReadWrite)) fallaArchivo(ruta);
    const qint64 enteros = existente.size() / kLargoRegistro;
    if (!existente.seek(enteros * kLargoRegistro) || existente.write(registros) != registros.size()) fallaArchivo(ruta);
    if (!existente.resize(enteros * kLargoRegistro + registros.size())) fallaArchivo(ruta);
    existente.close();
    return;
  }
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QSaveFile nuevo(ruta);
  if (!nuevo.open(QIODevice::WriteOnly) || nuevo.write(registros) != registros.size() || !nuevo.commit())
    fallaArchivo(ruta);
}

Lib_ClsCons3& gConsulta() {
  static Lib_ClsCons3 c;
  return c;
}

}  // namespace lookup
