// The other-concepts section of a voucher: a title block and one "OC" row per "OC" observation
// (the lines of the other-concepts grid) with its text, amount, amount without VAT and trip data.
#include "common/Formato.h"
#include "common/SqlBuilders.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "printing/GeneraAuxiliarComprobantes.h"

namespace printing {

namespace {

void par(const char* columna, const QString& valor, const char* tipo = "'", bool reinicia = false) {
  common::AgregaValorSQL(QLatin1String(columna), valor, QLatin1String(tipo), reinicia);
}

// An amount column: the formatted amount, or empty for a zero when zeros are not printed.
QString importe(const db::Recordset& rs, const char* columna, bool ignoraCeros) {
  const QString valor = db::fieldText(rs, columna);
  if (ignoraCeros && helper::utiles().TextoACurrency(valor) == rt::Money()) return QString();
  return common::FmtMoneda(valor, -1, false, 0);
}

}  // namespace

void GeneradorImpresion::InsertaFilasOtrosConceptos() {
  const QString paso = QStringLiteral("InsertaFilasOtrosConceptos");
  const bool ignoraCeros = data::Cfg(QStringLiteral("IgnoraImportesCeroEnOC")).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
  db::Recordset rs;
  if (!Abre(paso,
            QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + FiltroComprobante + QStringLiteral(" AND Tipo_Obs = 'OC' ") +
                QStringLiteral(" ORDER BY ID"),
            rs))
    return;
  if (rs.EOF()) return;
  InsertaTituloSeccion(QStringLiteral("Otros Conceptos - Observaciones - Comentarios"));
  for (; !rs.EOF(); rs.MoveNext()) {
    Intenta(paso, [&] {
      const bool letraA = db::fieldText(rs, "IdComprobante", db::Blanks::Trimmed).endsWith(u'A', Qt::CaseInsensitive);
      par("Usuario", data::Session::current().ClaveEstacion, "'", true);
      par("TC", TC);
      par("IdComprobante", IdComprobante());
      par("IdComplemento", Complemento, "@");
      par("Tipo", QStringLiteral("OC"));
      par("Columna1", QString());
      par("Columna2", helper::utiles().QuitaCaracteres(db::fieldText(rs, "Observacion", db::Blanks::Trimmed), QStringLiteral("'")));
      par("Columna3", QStringLiteral("0"));
      par("Columna4", QStringLiteral("0"));
      par("Columna5", QStringLiteral("0"));
      par("Columna6", importe(rs, letraA ? "Importe_S_IVA" : "Importe", ignoraCeros));
      par("Columna7", importe(rs, "Importe_S_IVA", ignoraCeros));
      par("Columna8", QStringLiteral("0"));
      par("Columna12", db::fieldText(rs, "fechavj"));
      par("Columna13", db::fieldText(rs, "NroViaje"));
      QString sentencia = QStringLiteral("INSERT INTO AUX_MV_CPTE ");
      common::ArmaInsert(sentencia, common::ParesSQL(), true);
      Ejecuta(paso, sentencia);
    });
  }
}

}  // namespace printing
