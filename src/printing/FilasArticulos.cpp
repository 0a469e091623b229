// The article section of a voucher: a title block and one "IN" row per article line in ID order,
// the line's values already formatted for printing (the price with VAT added where the stored
// one is net and the letter shows VAT included), its lots completed with their import dispatch,
// the dispatch rows, and at the end one "ZZ" row with the lots of every line.
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "printing/GeneraAuxiliarComprobantes.h"
#include "stock/SeriesLotes.h"

#include <QHash>

namespace printing {

namespace {

using common::sinBlancos::es;

void par(const char* columna, const QString& valor, const char* tipo = "'", bool reinicia = false) {
  common::AgregaValorSQL(QLatin1String(columna), valor, QLatin1String(tipo), reinicia);
}

QString formatea(const QString& importe) { return common::FmtMoneda(importe, -1, false, 0); }
QString formatea(rt::Money importe) { return common::FmtMoneda(importe, -1, false, 0); }

rt::Money dinero(const db::Recordset& rs, const char* columna) {
  return helper::utiles().TextoACurrency(db::fieldText(rs, columna));
}

// Whether the line prints with its VAT added: a net price on a letter-B invoice or credit note,
// or on a proforma of a registered customer when the installation asks for it. The customer's
// VAT condition is the voucher's (the lines do not keep their own).
bool conIvaAgregado(const db::Recordset& rs, const QString& condicionIva) {
  const QString tc = db::fieldText(rs, "TC", db::Blanks::Trimmed);
  const rt::Money importe = dinero(rs, "Importe");
  const bool neto = importe == dinero(rs, "Importe_S_IVA") && dinero(rs, "alicIva") > rt::Money();
  if (!neto) return false;
  const bool proforma = es(tc, "FP") || es(tc, "NCFP");
  if (data::Cfg(QStringLiteral("RobaIvaProforma")).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0 && proforma &&
      condicionIva == u"1")
    return true;
  return db::fieldText(rs, "IdComprobante", db::Blanks::Trimmed).endsWith(u'B', Qt::CaseInsensitive) &&
         (es(tc, "FC") || es(tc, "NC"));
}

// The amount with its rate added, kept to four decimals as a currency amount is.
rt::Money masIva(const db::Recordset& rs, const char* columna) {
  const double v = rt::CDbl(rt::Value(dinero(rs, columna)));
  const double alicuota = rt::CDbl(rt::Value(dinero(rs, "alicIva")));
  return rt::CCurOfText(v + v * alicuota / 100.0);
}

}  // namespace

void GeneradorImpresion::InsertaFilasArticulos() {
  const QString paso = QStringLiteral("InsertaFilasArticulos");
  const helper::ClsUtiles& u = helper::utiles();
  QString LotesComprobante;
  db::Recordset rs;
  if (!Abre(paso, QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS ") + FiltroComprobante + QStringLiteral(" ORDER BY ID"), rs))
    return;
  if (rs.EOF()) return;
  InsertaTituloSeccion(es(TC, "PR") || es(TC, "OT") ? QStringLiteral("Insumos - Materiales a Utilizar - Productos")
                                                          : QStringLiteral("Insumos - Materiales Utilizados - Productos"));
  const bool maderera = data::Session::current().ModoMaderera;
  // Within one voucher an article's supplier code does not change: each is asked once.
  QHash<QString, QString> proveedores;
  const QString condicionIva = db::fieldText(Cpte, "CondicionIva", db::Blanks::Trimmed, db::Absent::Empty);
  for (; !rs.EOF(); rs.MoveNext()) {
    QString LotesLinea;
    bool escrita = false;
    bool sinDespacho = false;  // the text as it stands was looked up and is no dispatched lot
    Intenta(paso, [&] {
      const QString articulo = db::fieldText(rs, "IdArticulo", db::Blanks::Trimmed);
      const QString descripcion = u.QuitaCaracteres(db::fieldText(rs, "Descripcion", db::Blanks::Trimmed), QStringLiteral("'"));
      par("Usuario", data::Session::current().ClaveEstacion, "'", true);
      par("TC", TC);
      par("IdComprobante", IdComprobante());
      par("IdComplemento", Complemento, "@");
      par("Tipo", QStringLiteral("IN"));
      par("IDARTICULO", articulo);  // the category copies of the print select on it
      par("Columna1", articulo);
      par("Columna2", descripcion);
      par("Columna3", db::fieldText(rs, "IdUnidad"));
      par("Columna4", db::fieldText(rs, "Cantidad"));
      if (conIvaAgregado(rs, condicionIva)) {
        par("Columna5", formatea(masIva(rs, "Importe")));
        par("Columna6", formatea(masIva(rs, "Total")));
      } else {
        par("Columna5", formatea(db::fieldText(rs, "Importe")));
        par("Columna6", formatea(db::fieldText(rs, "Total")));
      }
      par("Columna7", formatea(db::fieldText(rs, "Importe_S_IVA")));

      // Lots: those of the line with a quantity, each followed by a blank; a line without any
      // prints its raw list. The voucher's lots row takes the same text (a credit note's whole
      // list run together).
      const QString lotes = db::fieldText(rs, "Nro_Lote");
      const QString series = db::fieldText(rs, "Nro_Serie");
      QString marcados = lotes;
      LotesLinea = stock::Cuenta_Series_Lotes(marcados, series);
      QString resumen = LotesLinea;
      if (es(TC, "nc")) resumen = u.QuitaCaracteres(lotes, QString(QChar(255)), QStringLiteral("|"));
      if (resumen.trimmed().size() > 50) resumen = u.RellenaDerecha(resumen.trimmed(), 50);
      if (!LotesLinea.trimmed().isEmpty()) sinDespacho = !CompletaLoteConDespacho(LotesLinea);
      else LotesLinea = lotes;
      par("Columna8", u.RellenaDerecha(LotesLinea.trimmed(), 50));
      LotesComprobante += QLatin1Char(' ') + resumen.trimmed();

      par("Columna9", u.LimpiaTexto(u.QuitaCaracteres(series, QStringLiteral("|"))));
      // The discount as a plain number ("0" without one), as the layout shows it.
      par("Columna10", rt::toText(rt::Value(u.TextoACurrency(db::fieldText(rs, "PorcDto")))));
      par("Columna11", db::fieldText(rs, "Impuestos"));
      par("Columna12", rt::toText(rt::Value(u.TextoACurrency(db::fieldText(rs, "ControladoPor")))));
      par("Columna13", db::fieldText(rs, "CantidadUd"));
      par("Columna14", db::fieldText(rs, "IdUnidadBase"));
      par("Columna15", db::fieldText(rs, "Equiv_UDBase"));
      par("CANTIDAD_ORIGEN", db::fieldText(rs, "CANTIDAD_ORIGEN"), "@");
      if (maderera) {
        par("COLUMNA16", db::fieldText(rs, "Ud_Pr"));
        par("COLUMNA17", db::fieldText(rs, "Importe_Ud"), "@");
      } else {
        par("COLUMNA17", db::fieldText(rs, "alicIva"), "@");
        par("Columna16", u.RellenaDerecha(descripcion, 50));
        auto p = proveedores.find(articulo);
        if (p == proveedores.end())
          p = proveedores.insert(articulo, data::gDB()
                                               .DatosTabla(QStringLiteral("V_MA_ARTICULOS"), articulo,
                                                           QStringLiteral("CodigoArtProveedor"), QStringLiteral("idarticulo"),
                                                           rt::Value(int32_t(8)), QString(), true, false)
                                               .trimmed());
        par("PieDePagina", *p);
      }
      QString sentencia = QStringLiteral("INSERT INTO AUX_MV_CPTE ");
      common::ArmaInsert(sentencia, common::ParesSQL(), true);
      escrita = true;
      if (!Ejecuta(paso, sentencia))
        // The line's own box; the build already answers incomplete for it.
        ui::MsgBox(fallas().last().descripcion, ui::vbOKOnly);
    });
    if (!escrita) continue;
    if (LotesLinea.trimmed() == u"|") LotesLinea.clear();
    // The same lookup again would find nothing again.
    if (!LotesLinea.trimmed().isEmpty() && !sinDespacho) InsertaFilaDespacho(LotesLinea);
  }
  LotesComprobante = LotesComprobante.trimmed();
  if (!LotesComprobante.isEmpty()) InsertaFilaLotes(LotesComprobante);
}

}  // namespace printing
