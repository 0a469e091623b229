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

template <typename F>
void sinError(F&& f) {
  try {
    f();
  } catch (const rt::RuntimeError&) {
  } catch (const std::exception&) {
  }
}

QString rutaLog(const char* archivo) {
  return helper::utiles().AgregaBarra(rt::programFolder()) + QLatin1String(archivo);
}

void agrega(const QString& ruta, const QString& linea) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  f.write(rt::toCp1252(linea + QStringLiteral("\r\n")));
}

QString textoCampo(FrmMvVentas& f, const char* dataField) {
  QLineEdit* c = f.CampoCabecera(QLatin1String(dataField));
  return c ? c->text() : QString();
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
  sinError([&] { usuario = data::gDB().gUsuario; });
  sinError([&] { fecha = textoCampo(form, "FECHA"); });
  sinError([&] { tc = form.tipos().FNTC(); });
  sinError([&] { sucursal = textoCampo(form, "SUCURSAL"); });
  sinError([&] { numero = textoCampo(form, "NUMERO"); });
  sinError([&] { letra = textoCampo(form, "LETRA"); });
  sinError([&] {
    if (form.mTotales) total = form.mTotales->mTotal;
  });
  sinError([&] {
    agrega(rutaLog("CtCptes.xls"),
           LineaControlCptes(usuario, fecha, tc, sucursal, numero, letra, total, QDateTime::currentDateTime(), Mensaje));
  });
}

void Cabecera::RegistraEventosVsC(const QString& Mensaje) {
  sinError([&] {
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    agrega(rutaLog("EVENTVSC.LOG"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm")) + programa +
                                        estado.mTcGrabado + QStringLiteral(" ") + estado.mIdCpteGrabado.trimmed() + Mensaje);
  });
}

}  // namespace voucher
