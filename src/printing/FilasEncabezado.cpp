// The header and footer rows of a voucher and the two updates that copy the header text and the
// business unit's payment terms onto every row of the voucher. The observations are the voucher's
// "EN" (header) and "PP" (footer) rows of V_MV_CPTE_Observ; only the first row of a kind counts.
#include "printing/GeneraAuxiliarComprobantes.h"

#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/runtime/Conversions.h"

namespace printing {

namespace {

const QString kEncabezado = QStringLiteral(" AND Tipo_Obs = 'EN' ");

// The first observation of a kind: false when there is none (or the query failed, recorded).
bool observacion(GeneradorImpresion& g, const QString& paso, const QString& condicion, QString& texto) {
  db::Recordset rs;
  if (!g.Abre(paso, QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + g.FiltroComprobante + condicion, rs)) return false;
  const bool hay = !rs.EOF();
  if (hay) texto = db::fieldText(rs, "Observacion");
  rs.Close();
  return hay;
}

// The header or footer row with its text. A text with an apostrophe is written through the
// updatable recordset, as it always was; both ways store it as it stands.
void filaConTexto(GeneradorImpresion& g, const QString& paso, const QString& columna, const QString& texto) {
  const QString inicio = QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario,TC,IdComprobante,IdComplemento,Tipo,") + columna +
                         QStringLiteral(") VALUES (") + GeneradorImpresion::UsuarioLiteral() + QLatin1Char(',') +
                         db::textLiteral(g.TC) + QLatin1Char(',') + db::textLiteral(g.IdComprobante()) + QLatin1Char(',') +
                         db::textLiteral(g.Complemento) + QStringLiteral(",'',");
  if (!common::TieneComilla(texto)) {
    g.Ejecuta(paso, inicio + db::textLiteral(texto) + QLatin1Char(')'));
    return;
  }
  if (!g.Ejecuta(paso, inicio + QStringLiteral("'')"))) return;
  g.Intenta(paso, [&] {
    db::Recordset id;
    if (!g.Abre(paso, QStringLiteral("SELECT @@IDENTITY AS ID FROM AUX_MV_CPTE"), id)) return;
    const int32_t fila = id.EOF() ? 0 : rt::CLng(id.value(QStringLiteral("ID")));
    id.Close();
    db::Recordset rs;
    if (!g.Abre(paso, QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE ID=") + db::numberLiteral(int(fila)), rs, true)) return;
    if (rs.EOF()) {
      rs.Close();
      g.RegistraFalla(paso, 0, QStringLiteral("No se encontro la fila recien escrita"), QString());
      return;
    }
    rs.Fields(columna) = rt::Value(texto);
    rs.Update();
    rs.Close();
  });
}

}  // namespace

void GeneradorImpresion::InsertaFilaEncabezado() {
  const QString paso = QStringLiteral("InsertaFilaEncabezado");
  QString texto;
  db::Recordset rs;
  if (!Abre(paso, QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + FiltroComprobante + kEncabezado, rs)) return;
  const bool hay = !rs.EOF();
  if (hay) texto = db::fieldText(rs, "Observacion");
  rs.Close();
  filaConTexto(*this, paso, QStringLiteral("Encabezado"), hay ? texto : QStringLiteral("."));
}

void GeneradorImpresion::InsertaFilaPieDePagina() {
  const QString paso = QStringLiteral("InsertaFilaPieDePagina");
  QString texto;
  if (!observacion(*this, paso, QStringLiteral(" AND (Tipo_Obs = 'PP')"), texto)) return;
  filaConTexto(*this, paso, QStringLiteral("PieDePagina"), texto);
}

void GeneradorImpresion::ActualizaEncabezado() {
  const QString paso = QStringLiteral("ActualizaEncabezado");
  QString texto;
  db::Recordset obs;
  if (!Abre(paso, QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + FiltroComprobante + kEncabezado, obs)) return;
  const bool hay = !obs.EOF();
  if (hay) texto = db::fieldText(obs, "Observacion");
  obs.Close();
  if (!hay) texto = QStringLiteral(".");
  if (!common::TieneComilla(texto)) {
    Ejecuta(paso, QStringLiteral("UPDATE Aux_MV_Cpte SET Encabezado=") + db::textLiteral(texto) + FiltroFilas());
    return;
  }
  db::Recordset rs;
  if (!Abre(paso, QStringLiteral("SELECT * FROM AUX_MV_CPTE") + FiltroFilas(), rs, true)) return;
  while (!rs.EOF()) {
    Intenta(paso, [&] {
      rs.Fields(QStringLiteral("Encabezado")) = rt::Value(texto);
      rs.Update();
    });
    rs.MoveNext();
  }
  rs.Close();
}

void GeneradorImpresion::ActualizaFormaDePago() {
  const QString unidad = db::fieldText(Cpte, "UNegocio", db::Blanks::Kept, db::Absent::ColumnEmpty);
  if (unidad.isEmpty()) return;
  // Cut to the column's 250 characters, not padded: a unit without terms leaves the column empty.
  const QString texto = data::CfgAux(QStringLiteral("FormaDePago_UN_") + unidad.trimmed()).trimmed().left(250);
  if (texto.isEmpty()) return;
  Ejecuta(QStringLiteral("ActualizaFormaDePago"),
          QStringLiteral("UPDATE Aux_MV_Cpte SET FormaDePago=") + db::textLiteral(texto) + FiltroFilas());
}

}  // namespace printing
