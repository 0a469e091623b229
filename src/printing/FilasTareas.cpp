// The task section of a voucher: a title block, one "TA" row per task line in ID order (code,
// description, time, rate, total, rate without VAT) and, right after a line whose additional
// description is a rich-text document, a companion "TA" row carrying that document.
#include "printing/FilasTareas.h"

#include "common/Codigos.h"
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

// The replacements run one after another on the caller's own string, so the argument must be a
// variable the caller can afford to lose. InsertaFilasTareas hands in a local copy and leaves the
// value read from the view as it was.
QString ConvierteEscapesRTF(QString& texto) {
  texto.replace(QStringLiteral("\\e1"), QStringLiteral("á"), Qt::CaseInsensitive);
  texto.replace(QStringLiteral("\\e9"), QStringLiteral("é"), Qt::CaseInsensitive);
  texto.replace(QStringLiteral("\\ed"), QStringLiteral("í"), Qt::CaseInsensitive);
  texto.replace(QStringLiteral("\\f3"), QStringLiteral("ó"), Qt::CaseInsensitive);
  texto.replace(QStringLiteral("ú"), QStringLiteral("u"), Qt::CaseInsensitive);
  return texto;
}

namespace {

using common::sinBlancos::es;

QString importe(const db::Recordset& rs, const char* columna) {
  return common::FmtMoneda(db::fieldText(rs, columna), -1, false, 0);
}

// Decides which task lines get a companion row. The mark may stand anywhere in the text, in any
// case, but \ansi or \fbidis must follow \rtf1 directly: "{\rtf1 \ansi", with a blank between,
// counts as plain text.
bool esRtf(const QString& texto) {
  const QString t = texto.trimmed();
  return t.contains(QLatin1String("{\\rtf1\\ansi"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("{\\rtf1\\fbidis"), Qt::CaseInsensitive);
}

void texto(const char* columna, const QString& valor, bool reinicia = false) {
  common::AgregaValorSQL(QLatin1String(columna), valor, QStringLiteral("'"), reinicia);
}

}  // namespace

// Needs FiltroComprobante, TC and Complemento of the current voucher, so ValoresComprobante must
// have run first. PasosComprobante calls it before the article rows.
void GeneradorImpresion::InsertaFilasTareas() {
  const QString paso = QStringLiteral("InsertaFilasTareas");
  db::Recordset rs;
  if (!Abre(paso, QStringLiteral("SELECT * FROM V_MV_CPTETAREAS  ") + FiltroComprobante + QStringLiteral(" ORDER BY ID "), rs))
    return;
  // A voucher without tasks gets no title either, so this test has to come before
  // InsertaTituloSeccion.
  if (rs.EOF()) return;
  InsertaTituloSeccion(es(TC, "PR") || es(TC, "OT") ? QStringLiteral("Detalles de Tareas a Realizar")
                                                            : QStringLiteral("Detalles de Tareas Realizadas"));
  const bool sinHoras = es(TC, "OT") && NoMostrarImportesEnOT;
  for (; !rs.EOF(); rs.MoveNext()) {
    // Each task line runs in its own Intenta: a return inside the block ends this line only, and a
    // runtime error is recorded before the loop goes on with the next task.
    Intenta(paso, [&] {
      const QString tarea = db::fieldText(rs, "IDTAREA", db::Blanks::Trimmed);
      const rt::Value horas = rs.value(QStringLiteral("Horas"));
      const double minutos = horas.isNull() || horas.isEmpty() ? 0.0 : rt::CDbl(horas);
      // The true starts the shared pair list afresh. Without it, pairs left by the previous row
      // would end up in this INSERT too.
      texto("Usuario", data::Session::current().ClaveEstacion, true);
      texto("TC", TC);
      texto("IdComprobante", IdComprobante());
      common::AgregaValorSQL(QStringLiteral("IdComplemento"), Complemento, QStringLiteral("@"), false);
      texto("Tipo", QStringLiteral("TA"));
      texto("Columna1", tarea);
      texto("Columna2", db::fieldText(rs, "Descripcion", db::Blanks::Trimmed));
      texto("Columna3", QStringLiteral(" "));
      texto("Columna4", sinHoras ? QStringLiteral("      ") : common::FormateaHora(minutos, false));
      texto("Columna5", importe(rs, "ValorHora"));
      texto("Columna6", importe(rs, "Total"));
      texto("Columna7", importe(rs, "ValorHora_s_iva"));
      QString sentencia = QStringLiteral("INSERT INTO AUX_MV_CPTE ");
      common::ArmaInsert(sentencia, common::ParesSQL(), true);
      if (!Ejecuta(paso, sentencia)) return;  // the companion row goes with its task row
      const rt::Value adicional = rs.value(QStringLiteral("descripcionadicional"));
      if (adicional.isNull() || !esRtf(rt::CStr(adicional))) return;

      db::Recordset maximo;
      // The INSERT hands back no id, so the row is looked up by its contents. A task code may
      // occur on two lines of one voucher; with rising ids, MAX picks the row just written.
      const QString busca = QStringLiteral("SELECT MAX(ID) as id FROM AUX_MV_CPTE WHERE TC=") + db::textLiteral(TC) +
                            QStringLiteral(" AND IDCOMPROBANTE=") + db::textLiteral(IdComprobante()) +
                            QStringLiteral(" AND USUARIO=") + UsuarioLiteral() + QStringLiteral(" AND TIPO='TA' AND COLUMNA1=") +
                            db::textLiteral(tarea);
      if (!Abre(paso, busca, maximo)) return;
      // MAX without GROUP BY gives one row holding NULL when nothing matches, so the null test,
      // more than EOF, is what detects a missing task row.
      const rt::Value id = maximo.EOF() ? rt::Value::null() : maximo.value(QStringLiteral("id"));
      maximo.Close();
      if (id.isNull()) {
        RegistraFalla(paso, 0, QStringLiteral("No se encontro la fila de la tarea ") + tarea, busca);
        return;
      }
      db::Recordset fila;
      // The final true asks for an updatable recordset, which the AddNew below needs; the default
      // is read-only and forward-only.
      if (!Abre(paso, QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE id = ") + db::numberLiteral(int(rt::CLng(id))), fila, true))
        return;
      if (fila.EOF()) {
        fila.Close();
        RegistraFalla(paso, 0, QStringLiteral("No se encontro la fila de la tarea ") + tarea, QString());
        return;
      }
      // A copy, because ConvierteEscapesRTF changes its argument.
      QString rtf = rt::CStr(adicional);
      // Adds a new record; the task row found above only served to open the recordset and keeps
      // its values. The rich text travels as a field value, not inside a quoted SQL literal.
      fila.AddNew();
      fila.Fields(QStringLiteral("Usuario")) = rt::Value(data::Session::current().ClaveEstacion);
      fila.Fields(QStringLiteral("TC")) = rt::Value(TC);
      fila.Fields(QStringLiteral("IdComprobante")) = rt::Value(IdComprobante());
      fila.Fields(QStringLiteral("IdComplemento")) = rt::Value(helper::utiles().TextoALong(Complemento));
      fila.Fields(QStringLiteral("Tipo")) = rt::Value(QStringLiteral("TA"));
      fila.Fields(QStringLiteral("Columna1")) = rt::Value(tarea);
      fila.Fields(QStringLiteral("Columna2")) = rt::Value(ConvierteEscapesRTF(rtf));
      fila.Fields(QStringLiteral("Columna3")) = rt::Value(QString());
      for (const char* c : {"Columna4", "Columna5", "Columna6", "Columna7"}) fila.Fields(QLatin1String(c)) = rt::Value(QStringLiteral("0"));
      fila.Update();
      fila.Close();
    });
  }
}

}  // namespace printing
