#include "fiscal/Registros.h"

#include "fiscal/EstadoFiscal.h"

#include "common/Formato.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include <QFile>

namespace fiscal {

namespace {

template <typename Registro>
Registro decodifica(const QByteArray& bytes, const std::vector<CampoFijo<Registro>>& campos) {
  Registro r;
  for (const CampoFijo<Registro>& c : campos) r.*(c.miembro) = rt::fromCp1252(bytes.mid(c.offset, c.ancho));
  return r;
}

// The file's bytes; the file is created empty when it does not exist. A file that cannot be
// read raises, for the routine's error dialog.
QByteArray leeArchivoDispositivo(const QString& nombre) {
  const QString ruta = rt::findFileNoCase(helper::utiles().AgregaBarra(rt::programFolder()), nombre);
  QFile f(ruta);
  if (!f.open(QIODevice::ReadWrite))
    throw rt::RuntimeError(rt::kErrFileNotFound, QStringLiteral("No se puede abrir ") + ruta + QStringLiteral(": ") + f.errorString());
  return f.readAll();
}

template <typename F>
void conDialogoDeError(const QString& rutina, F&& cuerpo) {
  rt::intentaPaso(cuerpo, [&](rt::RuntimeError& e) { return helper::utiles().MuestraError(e, rutina); });
}

}  // namespace

const std::vector<CampoFijo<RegImpresoraFiscal>>& camposImpresoraFiscal() {
  using R = RegImpresoraFiscal;
  static const std::vector<CampoFijo<R>> campos = {
      {"Estacion", 254, 0, &R::Estacion},
      {"Modelo", 150, 254, &R::Modelo},
      {"DireccionIP", 150, 404, &R::DireccionIP},
      {"Puerto", 5, 554, &R::Puerto},
      {"Velocidad", 5, 559, &R::Velocidad},
      {"Reservado6", 3, 564, &R::Reservado6},
      {"Reservado7", 1, 567, &R::Reservado7},
      {"Reservado8", 1, 568, &R::Reservado8},
      {"Reservado9", 1, 569, &R::Reservado9},
      {"Reservado10", 3, 570, &R::Reservado10},
      {"Reservado11", 1, 573, &R::Reservado11},
      {"AnchoDatosCliente", 3, 574, &R::AnchoDatosCliente},
      {"AnchoDescripcion", 3, 577, &R::AnchoDescripcion},
      {"CodigoEnDescripcion", 1, 580, &R::CodigoEnDescripcion},
      {"DescripcionLarga", 1, 581, &R::DescripcionLarga},
      {"Reservado16", 1, 582, &R::Reservado16},
      {"Reservado17", 2, 583, &R::Reservado17},
  };
  return campos;
}

const std::vector<CampoFijo<RegComandera>>& camposComandera() {
  using R = RegComandera;
  static const std::vector<CampoFijo<R>> campos = {
      {"Estacion", 254, 0, &R::Estacion},
      {"Impresora", 150, 254, &R::Impresora},
      {"Puerto", 5, 404, &R::Puerto},
      {"Reservado4", 2, 409, &R::Reservado4},
      {"ImprimeTitulo", 1, 411, &R::ImprimeTitulo},
      {"Titulo", 150, 412, &R::Titulo},
      {"ImprimeDomicilio", 1, 562, &R::ImprimeDomicilio},
      {"Domicilio", 150, 563, &R::Domicilio},
      {"ImprimeComprobante", 1, 713, &R::ImprimeComprobante},
      {"ImprimeCliente", 1, 714, &R::ImprimeCliente},
      {"ImprimePie", 1, 715, &R::ImprimePie},
      {"Pie", 150, 716, &R::Pie},
      {"Reservado13", 1, 866, &R::Reservado13},
      {"Reservado14", 20, 867, &R::Reservado14},
      {"Reservado15", 20, 887, &R::Reservado15},
      {"DetalleEnDosLineas", 1, 907, &R::DetalleEnDosLineas},
      {"Reservado17", 2, 908, &R::Reservado17},
  };
  return campos;
}

RegImpresoraFiscal decodificaImpresoraFiscal(const QByteArray& bytes) { return decodifica(bytes, camposImpresoraFiscal()); }
RegComandera decodificaComandera(const QByteArray& bytes) { return decodifica(bytes, camposComandera()); }

QString ClaveEstacion() {
  const helper::ClsSistema& s = helper::sistema();
  return (s.NombreEquipo().trimmed() + QLatin1Char('|') + s.UsuarioWindows().trimmed()).trimmed();
}

qsizetype BuscaImpresoraFiscal(const QByteArray& Datos, const QString& Clave, RegImpresoraFiscal& Registro) {
  const qsizetype registros = Datos.size() / kLargoRegistroImpresora;
  for (qsizetype i = 0; i < registros; ++i) {
    const RegImpresoraFiscal r = decodificaImpresoraFiscal(Datos.mid(i * kLargoRegistroImpresora, kLargoRegistroImpresora));
    if (common::LimpiaCaracteresControl(r.Estacion).compare(Clave, Qt::CaseInsensitive) != 0) continue;
    if (common::LimpiaCaracteresControl(r.Modelo).isEmpty()) continue;
    Registro = r;
    return i;
  }
  return -1;
}

qsizetype BuscaComandera(const QByteArray& Datos, const QString& Clave, const QString& NombreImpresora,
                         RegComandera& Registro) {
  const helper::ClsUtiles& u = helper::utiles();
  const qsizetype registros = Datos.size() / kLargoRegistroComandera;
  for (qsizetype i = 0; i < registros; ++i) {
    const RegComandera r = decodificaComandera(Datos.mid(i * kLargoRegistroComandera, kLargoRegistroComandera));
    if (u.TextoFijo(r.Estacion).compare(Clave, Qt::CaseInsensitive) != 0) continue;
    const QString impresora = u.TextoFijo(r.Impresora);
    if (impresora.isEmpty()) continue;
    if (!NombreImpresora.isEmpty() && impresora.compare(NombreImpresora, Qt::CaseInsensitive) != 0) continue;
    Registro = r;
    return i;
  }
  return -1;
}

void TieneControladorFiscal(bool& Encontrado) {
  conDialogoDeError(QStringLiteral("TieneControladorFiscal"), [&] {
    const QByteArray datos = leeArchivoDispositivo(QStringLiteral("Printers.Fis"));
    EstadoFiscal& e = estadoFiscal();
    // No record of this workstation leaves no other workstation's settings loaded.
    RegImpresoraFiscal r;
    if (BuscaImpresoraFiscal(datos, ClaveEstacion(), r) >= 0) Encontrado = true;
    e.RegistroImpresoraFiscal = r;
  });
}

void HayComanderaConfigurada(bool& Encontrado, const QString& NombreImpresora) {
  conDialogoDeError(QStringLiteral("HayComanderaConfigurada"), [&] {
    const QByteArray datos = leeArchivoDispositivo(QStringLiteral("Comanderas.cfg"));
    EstadoFiscal& e = estadoFiscal();
    RegComandera r;
    if (BuscaComandera(datos, ClaveEstacion(), NombreImpresora, r) >= 0) Encontrado = true;
    e.RegistroComandera = r;
  });
}

}  // namespace fiscal
