// The import-dispatch data of a lot: the lot text of an article line completed with its
// dispatch, and the voucher's "XX" rows of the dispatch texts.
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "printing/GeneraAuxiliarComprobantes.h"

namespace printing {

namespace {

QString consultaDespacho(const QString& lotes) {
  // One blank before the closing apostrophe, as the statement always had: the comparison of
  // texts ignores it.
  return QStringLiteral(" select * from stk_despachos where ltrim(rtrim(NroLote)) = ") + db::textLiteral(lotes.trimmed() + QLatin1Char(' '));
}

}  // namespace

bool GeneradorImpresion::CompletaLoteConDespacho(QString& LotesLinea) {
  const QString paso = QStringLiteral("CompletaLoteConDespacho");
  const helper::ClsUtiles& u = helper::utiles();
  db::Recordset rs;
  if (!Abre(paso, consultaDespacho(LotesLinea), rs)) return false;
  bool hallado = false;
  Intenta(paso, [&] {
    if (rs.EOF()) return;
    hallado = true;
    QString t = LotesLinea.trimmed();
    const QString controlado = db::fieldText(rs, "ControladoPor", db::Blanks::Trimmed);
    if (!controlado.isEmpty()) t = t.trimmed() + QStringLiteral(" /") + controlado;
    const QString descripcion = db::fieldText(rs, "Descripcion", db::Blanks::Trimmed);
    if (!descripcion.isEmpty()) t = t.trimmed() + QStringLiteral("/Orig.") + u.ConvierteTexto(descripcion).trimmed();
    LotesLinea = u.LimpiaTexto(t);
  });
  rs.Close();
  return hallado;
}

void GeneradorImpresion::InsertaFilaDespacho(const QString& LotesLinea) {
  const QString paso = QStringLiteral("InsertaFilaDespacho");
  const helper::ClsUtiles& u = helper::utiles();
  db::Recordset rs;
  if (!Abre(paso, consultaDespacho(LotesLinea), rs)) return;
  const bool hallado = !rs.EOF();
  QString texto;
  if (hallado)
    texto = u.LimpiaTexto(LotesLinea + QStringLiteral(" - ") + u.ConvierteTexto(db::fieldText(rs, "ControladoPor")).trimmed() +
                          QStringLiteral(" Orig.") + db::fieldText(rs, "Descripcion", db::Blanks::Trimmed));
  rs.Close();
  if (!hallado) return;
  const QString usuario = UsuarioLiteral(), tc = db::textLiteral(TC), id = db::textLiteral(IdComprobante()),
                comp = db::textLiteral(Complemento), seccion = db::textLiteral(texto);
  // One statement: the row goes in only when the voucher has no "XX" row of this text yet.
  Ejecuta(paso, QStringLiteral("if not exists(select Usuario,TC,IdComprobante,IdComplemento,Tipo,SECCION from Aux_MV_Cpte where Usuario = ") +
                    usuario + QStringLiteral(" and TC = ") + tc + QStringLiteral(" and IdComprobante = ") + id +
                    QStringLiteral(" and IdComplemento = ") + comp + QStringLiteral(" and Tipo = 'XX' and SECCION = ") + seccion +
                    QStringLiteral(")  INSERT INTO Aux_MV_Cpte(Usuario,TC,IdComprobante,IdComplemento,Tipo,SECCION) VALUES (") +
                    usuario + QLatin1Char(',') + tc + QLatin1Char(',') + id + QLatin1Char(',') + comp + QStringLiteral(",'XX',") +
                    seccion + QLatin1Char(')'));
}

}  // namespace printing
