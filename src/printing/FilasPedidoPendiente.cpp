// What a delivery note's order still has pending ("(Sin Preparación)": one "IN" row per pending
// order line, printed quantity 0, ordered quantity as origin), and the voucher's lots row "ZZ".
#include "common/Formato.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "printing/GeneraAuxiliarComprobantes.h"

namespace printing {

namespace {

void par(const char* columna, const QString& valor, const char* tipo = "'", bool reinicia = false) {
  common::AgregaValorSQL(QLatin1String(columna), valor, QLatin1String(tipo), reinicia);
}

QString formatea(const db::Recordset& rs, const char* columna) {
  return common::FmtMoneda(db::fieldText(rs, columna), -1, false, 0);
}

}  // namespace

void GeneradorImpresion::InsertaFilasPedidoPendiente() {
  const QString paso = QStringLiteral("InsertaFilasPedidoPendiente");
  const helper::ClsUtiles& u = helper::utiles();
  QString origen, tcOrigen;
  bool conOrigen = false;
  Intenta(paso, [&] {
    const rt::Value v = Cpte.value(QStringLiteral("ComprobanteOrigen"));
    if (v.isNull()) return;
    origen = rt::toText(v);
    tcOrigen = db::fieldText(Cpte, "TcOrigen");
    conOrigen = true;
  });
  if (!conOrigen || tcOrigen.compare(QLatin1String("NP"), Qt::CaseInsensitive) != 0) return;

  db::Recordset rs;
  if (!Abre(paso,
            QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE =") + db::textLiteral(origen) +
                QStringLiteral("  ORDER BY ID"),
            rs))
    return;
  if (rs.EOF()) return;
  // The block goes first: an order with nothing pending still shows it, empty.
  InsertaTituloSeccion(QStringLiteral("Insumos - Materiales Utilizados - Productos (Sin Preparación)"));
  for (; !rs.EOF(); rs.MoveNext()) {
    Intenta(paso, [&] {
      const QString condicion = QStringLiteral(" TC = 'NP' AND IDCOMPROBANTE = ") + db::textLiteral(db::fieldText(rs, "IdComprobante")) +
                                QStringLiteral(" AND IDARTICULO = ") + db::textLiteral(db::fieldText(rs, "IdArticulo"));
      if (!data::gDB().ExisteEnTabla(QStringLiteral("VT_V_MV_Insumos_NPPendiente"), QStringLiteral("NP"), QStringLiteral("TC"),
                                     nullptr, rt::Value(int32_t(8)), condicion, true))
        return;
      par("Usuario", data::Session::current().ClaveEstacion, "'", true);
      par("TC", TC);
      par("IdComprobante", IdComprobante());
      par("IdComplemento", Complemento, "@");
      par("Tipo", QStringLiteral("IN"));
      const QString articulo = db::fieldText(rs, "IdArticulo", db::Blanks::Trimmed);
      par("IDARTICULO", articulo);
      par("Columna1", articulo);
      par("Columna2", u.QuitaCaracteres(db::fieldText(rs, "Descripcion", db::Blanks::Trimmed), QStringLiteral("'")));
      par("Columna3", db::fieldText(rs, "IdUnidad"));
      par("Columna4", QStringLiteral("0"));
      par("Columna5", formatea(rs, "Importe"));
      par("Columna6", formatea(rs, "Total"));
      par("Columna7", formatea(rs, "Importe_S_IVA"));
      par("Columna8", u.LimpiaTexto(u.QuitaCaracteres(db::fieldText(rs, "Nro_Lote"), QStringLiteral("|"))).trimmed());
      par("Columna9", u.LimpiaTexto(u.QuitaCaracteres(db::fieldText(rs, "Nro_Serie"), QStringLiteral("|"))));
      par("Columna10", db::fieldText(rs, "PorcDto"));
      par("Columna11", db::fieldText(rs, "Impuestos"));
      par("Columna12", rt::toText(rt::Value(u.TextoACurrency(db::fieldText(rs, "ControladoPor")))));
      par("Columna13", db::fieldText(rs, "CantidadUd"));
      par("Columna14", db::fieldText(rs, "IdUnidadBase"));
      par("Columna15", db::fieldText(rs, "Equiv_UDBase"));
      par("CANTIDAD_ORIGEN", db::fieldText(rs, "Cantidad"), "@");
      QString sentencia = QStringLiteral("INSERT INTO AUX_MV_CPTE ");
      common::ArmaInsert(sentencia, common::ParesSQL(), true);
      Ejecuta(paso, sentencia);
    });
  }
}

void GeneradorImpresion::InsertaFilaLotes(const QString& LotesComprobante) {
  Ejecuta(QStringLiteral("InsertaFilaLotes"),
          QStringLiteral("INSERT INTO Aux_MV_Cpte(Usuario,TC,IdComprobante,IdComplemento,Tipo,SECCION) VALUES (") +
              UsuarioLiteral() + QLatin1Char(',') + db::textLiteral(TC) + QLatin1Char(',') + db::textLiteral(IdComprobante()) +
              QLatin1Char(',') + db::textLiteral(Complemento) + QStringLiteral(",'ZZ',") + db::textLiteral(LotesComprobante) +
              QLatin1Char(')'));
}

}  // namespace printing
