#include "lookup/Cuit.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace lookup {

namespace {

constexpr const char* kFormasCuit[] = {"CUIT.", "CUIT", "C.U.I.T.", "C.U.I.T"};
constexpr const char* kFormasCuil[] = {"CUIL.", "CUIL", "C.U.I.L.", "C.U.I.L"};
constexpr char kPesos[] = "54327654321";

}  // namespace

bool EsDescripcionCuit(const QString& Descripcion, bool incluyeCuil) {
  const QString d = Descripcion.trimmed().toUpper();
  for (const char* f : kFormasCuit)
    if (d == QLatin1String(f)) return true;
  if (incluyeCuil)
    for (const char* f : kFormasCuil)
      if (d == QLatin1String(f)) return true;
  return false;
}

QString ObtieneTipoDocumentoCuit() {
  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM TA_TIPODOCUMENTO");
  db.AbrirRecordset(sql, rs);
  QString codigo;
  while (!rs.EOF()) {
    if (EsDescripcionCuit(rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("Descripcion")))), false)) {
      codigo = rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("Codigo")))).trimmed();
      break;
    }
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  return codigo;
}

bool EsTipoDocumentoCuit(const QString& TipoDocumento) {
  const QString descripcion = data::gDB().DatosTabla(QStringLiteral("TA_TIPODOCUMENTO"), TipoDocumento,
                                               QStringLiteral("Descripcion"), QStringLiteral("Codigo"));
  return EsDescripcionCuit(descripcion);
}

bool NumeroCuitValido(const QString& Numero) {
  const helper::ClsUtiles& u = helper::utiles();
  const QString limpio = u.QuitaCaracteres(u.QuitaCaracteres(Numero, QStringLiteral("-"), QStringLiteral("/"),
                                                              QStringLiteral(".")),
                                           QStringLiteral(" "));
  // Eleven digits and nothing else: a letter or a twelfth digit would pass the weighted sum and
  // reach electronic vouchers the tax authority refuses.
  if (limpio.size() != 11) return false;
  int suma = 0;
  for (int i = 0; i < 11; ++i) {
    const QChar c = limpio.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    suma += (c.unicode() - '0') * (kPesos[i] - '0');
  }
  return suma % 11 == 0;
}

bool ValidaCuit(const QString& Numero, const QString& TipoDocumento) {
  if (!EsTipoDocumentoCuit(TipoDocumento)) return true;
  return NumeroCuitValido(Numero);
}

}  // namespace lookup
