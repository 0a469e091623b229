#include "stock/AccionesCpte.h"

#include "common/Formato.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"

#include <QDateTime>
#include <QString>
#include <exception>

namespace stock {

namespace {

QString texto(const QString& valor) { return data::gDB().SQLValue(rt::Value(valor), QStringLiteral("'")); }

}  // namespace

void ActualizaBuchon(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento, bool lEsAlta,
                     bool lEsModificacion, bool GeneraSentencia, QString& SentenciaSQL, const QString& NroAsiento,
                     const QString& Cuenta, const QString& ProcesoLote) {
  helper::ClsUtiles& u = helper::utiles();
  const data::Session& s = data::Session::current();
  // The program's identity, never the executable's file name: the log tells the family's
  // programs apart by it.
  const QString programa = data::gDB().programa();
  common::ListaParesSQL& pares = common::ParesSQL();
  pares.clear();
  auto par = [&](const char* columna, auto&& valor) {
    QString literal;
    rt::pasaPorAlto<std::exception>([&] { literal = valor(); });
    pares.append(common::ParSQL{QLatin1String(columna), literal.isEmpty() ? QStringLiteral("NULL") : literal});
  };
  par("TC", [&] { return texto(u.AjustaCodigo(rt::Trim(TC), 4)); });
  par("IdComprobante", [&] { return texto(SucNroLetra); });
  // Written as the number it already is; anything else must not reach the statement bare.
  par("IdComplemento", [&] { return db::numberLiteral(u.TextoACurrency(IdComplemento)); });
  par("Tipo_accion", [&] {
    return QString::fromLatin1(lEsAlta ? "'A'" : lEsModificacion ? "'M'" : "'B'");
  });
  par("FECHAHORA", [&] { return texto(rt::Format(rt::Value(QDateTime::currentDateTime()), common::FormatoFechaHora())); });
  par("Usuario", [&] { return texto(s.UsuarioLogeado); });
  par("PC", [&] { return texto(helper::sistema().NombreEquipo()); });
  par("SYSTEMUSER", [&] { return texto(programa); });
  par("NUMEROASIENTO", [&] { return db::numberLiteral(u.TextoACurrency(NroAsiento)); });
  par("Proceso", [&] {
    return texto(u.RellenaDerecha(rt::Trim(programa) + QStringLiteral(" ") + s.ParametroAdicional, 255));
  });
  par("ProcesoLote", [&] { return texto(rt::Trim(u.RellenaDerecha(rt::Trim(ProcesoLote), 25))); });
  par("Cuenta", [&] { return texto(rt::Trim(u.RellenaDerecha(rt::Trim(Cuenta), 15))); });
  QString sentencia = QStringLiteral(" INSERT INTO V_MV_CPTEACCIONES ");
  rt::pasaPorAlto<std::exception>([&] { common::ArmaInsert(sentencia, pares, true); });
  if (GeneraSentencia) {
    SentenciaSQL = sentencia;
    return;
  }
  rt::pasaPorAlto<std::exception>([&] {
    long afectadas = 0;
    data::gDB().EjecutaConsultaSQL(sentencia, afectadas);
  });
}

}  // namespace stock
