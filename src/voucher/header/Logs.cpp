// Control logs of the program folder: CtCptes.xls (tab-separated, a spreadsheet opens it) and
// EVENTVSC.LOG. Windows-1252 lines ended by CR LF; a caller never sees a failure.
#include "voucher/header/Cabecera.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "totals/clsTotales.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace voucher {

namespace {

QString rutaLog(const char* archivo) {
  return helper::utiles().AgregaBarra(rt::programFolder()) + QLatin1String(archivo);
}

void agrega(const QString& ruta, const QString& linea) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  f.write(rt::toCp1252(linea + QStringLiteral("\r\n")));
}

}  // namespace

QString Cabecera::LineaControlCptes(const QString& Usuario, const QString& Fecha, const QString& TC,
                                    const QString& Sucursal, const QString& Numero, const QString& Letra,
                                    rt::Money Total, const QDateTime& Momento, const QString& Mensaje) {
  const QChar tab(9);
  return Usuario + tab + Fecha + tab + TC + tab + Sucursal + tab + Numero + tab + Letra + tab +
         rt::CStr(rt::Value(Total)) + tab + rt::CStr(rt::Value(Momento)) + tab + Mensaje;
}

void Cabecera::ControlCptes(const QString& Mensaje) {
  QString usuario, fecha, tc, sucursal, numero, letra;
  rt::Money total;
  rt::pasaPorAlto<std::exception>([&] { usuario = data::gDB().gUsuario; });
  rt::pasaPorAlto<std::exception>([&] { fecha = form.TextoCaja("FECHA"); });
  rt::pasaPorAlto<std::exception>([&] { tc = form.tipos().FNTC(); });
  rt::pasaPorAlto<std::exception>([&] { sucursal = form.TextoCaja("SUCURSAL"); });
  rt::pasaPorAlto<std::exception>([&] { numero = form.TextoCaja("NUMERO"); });
  rt::pasaPorAlto<std::exception>([&] { letra = form.TextoCaja("LETRA"); });
  rt::pasaPorAlto<std::exception>([&] {
    if (form.mTotales) total = form.mTotales->mTotal;
  });
  rt::pasaPorAlto<std::exception>([&] {
    agrega(rutaLog("CtCptes.xls"),
           LineaControlCptes(usuario, fecha, tc, sucursal, numero, letra, total, QDateTime::currentDateTime(), Mensaje));
  });
}

void Cabecera::RegistraEventosVsC(const QString& Mensaje) {
  rt::pasaPorAlto<std::exception>([&] {
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    agrega(rutaLog("EVENTVSC.LOG"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm")) + programa +
                                        estado.mTcGrabado + QStringLiteral(" ") + estado.mIdCpteGrabado.trimmed() + Mensaje);
  });
}

}  // namespace voucher
