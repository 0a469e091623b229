// The renumbering copy's companions: list membership, the accounting equivalent of a type, its
// journal and the next entry number.
#include "renumbering/Renumeracion.h"

#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace renumbering {

bool nin(const QString& Valor, const QStringList& Lista) {
  for (const QString& v : Lista)
    if (v.compare(Valor, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString ObtieneEQCpteCont(const QString& TC) {
  static const char* const kTipos[] = {"FCC", "FP", "NCC", "NDC", "PG", "FC", "NC", "ND", "CB", "CBCT"};
  const QString tipo = TC.trimmed();
  for (const char* t : kTipos)
    if (tipo.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
      return data::Cfg(QStringLiteral("EQU_") + QLatin1String(t)).trimmed();
  return QString();
}

QString ObtieneTipoRegCont(const QString& TC) {
  QString resultado = QStringLiteral("    ");
  common::StepRunner paso(QStringLiteral("ObtieneTipoRegCont$"));
  paso.ejecuta([&] {
    data::DB_Dll& b = data::gDB();
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM MA_SUBDIARIOSCOMPROBANTES WHERE TC = ") +
                  db::textLiteral(helper::utiles().AjustaCodigo(TC.trimmed(), 4));
    paso([&] { b.AbrirRecordset(sql, rs); });
    paso([&] {
      if (rs.State() != 0 && !rs.EOF()) resultado = rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("Subdiario"))));
    });
    paso([&] { b.CierraRecordset(rs); });
  });
  return resultado;
}

int32_t UltimoNumeroAsiento(const QString& Mes, const QString& Periodo, const QString& TipoReg) {
  int32_t n = 1;
  common::StepRunner paso(QStringLiteral("UltimoNumeroAsiento"));
  paso.ejecuta([&] {
    const QString tipo = TipoReg.trimmed();
    const QString diario = tipo.isEmpty() ? QStringLiteral("(RTRIM(LTRIM(TIPO_REG)) = CHAR(255) + 'RS' OR RTRIM(LTRIM(TIPO_REG)) = '')")
                                          : QStringLiteral("RTRIM(LTRIM(TIPO_REG)) = ") + db::textLiteral(tipo);
    QString sql = QStringLiteral("SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO] FROM MV_ASIENTOS WHERE MES_OPERATIVO = ") +
                  db::numberLiteral(int64_t(rt::Val(Mes))) + QStringLiteral(" AND RTRIM(LTRIM(PERIODO)) = ") +
                  db::numberLiteral(int64_t(rt::Val(Periodo))) + QStringLiteral(" AND ") + diario;
    data::DB_Dll& b = data::gDB();
    db::Recordset rs;
    paso([&] { b.AbrirRecordset(sql, rs); });
    paso([&] {
      if (rs.State() == 0 || rs.EOF()) return;
      const rt::Value v = rs.value(QStringLiteral("NRO_ASIENTO"));
      if (!v.isNull()) n = static_cast<int32_t>(rt::toLong(v)) + 1;
    });
    paso([&] { b.CierraRecordset(rs); });
  });
  return n;
}

}  // namespace renumbering
