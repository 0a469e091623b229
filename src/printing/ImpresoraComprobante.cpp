/*
 * Looks up a voucher kind's print settings with at most two queries and refreshes the fiscal
 * controller state. The user's own row is tried first; the row with USUARIO Null is queried when
 * that gives nothing. Both queries share one recordset and one found flag, which decide whether
 * the outputs are filled from the row or the printer and copies are blanked.
 */
#include "printing/ImpresoraComprobante.h"

#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "fiscal/Registros.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/Conversions.h"


namespace printing {

namespace {

// The leading number of a column's text, rounded to 16 bits (halves to even); beyond raises 6.
int16_t numero(const db::Recordset& rs, const char* columna) {
  const QString t = db::fieldText(rs, columna, db::Blanks::Trimmed);
  // "2.5" gives 2 and "3.5" gives 4.
  return rt::CInt(rt::Value(rt::Val(t)));
}

}  // namespace

void ObtieneImpresoraComprobante(const QString& TC, const QString& Letra, QString& Impresora, int16_t& Copias,
                                 int16_t& Lineas, QString& DestinoDefault, const QString& Usuario) {
  data::DB_Dll& base = data::gDB();
  common::StepRunner paso(QStringLiteral("ObtieneImpresoraComprobante"));
  db::Recordset rs;
  paso.ejecuta([&] {
    QString usuario = Usuario;
    paso([&] {
      if (usuario.trimmed().isEmpty())
        usuario = helper::sistema().NombreEquipo() + QLatin1Char('|') + helper::sistema().UsuarioWindows();
    });
    const QString inicio = QStringLiteral("SELECT * FROM TA_CONFIG_IMP_CPTE with(nolock) WHERE TC = ") + db::textLiteral(TC) +
                           QStringLiteral(" AND LETRA = ") + db::textLiteral(Letra);
    // Declared outside the steps: a first query that fails and is passed over leaves it false, so
    // the general row is still tried.
    bool hay = false;
    paso([&] {
      QString sql = inicio + QStringLiteral(" AND USUARIO = ") + db::textLiteral(usuario);
      base.AbrirRecordset(sql, rs);
      hay = rs.State() != db::adStateClosed && !rs.EOF();
    });
    paso([&] {
      if (hay) return;
      QString sql = inicio + QStringLiteral(" AND USUARIO IS NULL");
      base.AbrirRecordset(sql, rs);
      hay = rs.State() != db::adStateClosed && !rs.EOF();
    });
    if (!hay) {
      Impresora.clear();
      Copias = 0;
    } else {
      // One step per column, so passing over a failing number still lets the later columns be
      // read.
      paso([&] { Impresora = db::fieldText(rs, "impresora", db::Blanks::Trimmed); });
      paso([&] { Copias = numero(rs, "CantCopias"); });
      paso([&] { Lineas = numero(rs, "CantLineas"); });
      paso([&] { DestinoDefault = db::fieldText(rs, "DestinoDefault", db::Blanks::Trimmed); });
    }
  });
  // Closes after an early leave too, without an error here replacing the result.
  rt::pasaPorAlto<rt::RuntimeError>([&] { base.CierraRecordset(rs); });
}

bool ConfiguraImpresionFiscal(const QString&, const QString&) {
  bool controlador = false;
  rt::pasaPorAlto<rt::RuntimeError>([&] { fiscal::TieneControladorFiscal(controlador); });
  return true;
}

}  // namespace printing
