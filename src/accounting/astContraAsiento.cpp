// The reversing entry of a stored voucher, as SQL text for the save's batch.
#include "accounting/ast.h"
#include "accounting/astComun.h"

#include "common/Codigos.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <QStringList>

namespace accounting {

using namespace ast_detalle;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Stands in for the entry number while the lines are built, because the number is only requested
// after the last line has been read.
const QString kMarca = QStringLiteral("*@@@@*");

using common::es;

// A stored value as the pair builder takes it: dates in the one form every server reads alike.
QString textoDe(const rt::Value& v) {
  if (v.isDate()) return v.dateValue().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  return Texto(v);
}

}  // namespace

// Reads the voucher's lines, turns each into an INSERT with the opposite side, numbers them and
// appends the follow-up statements. The text is returned, and none of the statements built here is
// run here. TCGenera and IdGenera replace the stored origin only when they are not empty. Each
// stage is a step inside one outer run, so a failure goes through the Protocolo handler first, and
// an abandoned run ends in an exception.
QString GeneraContraAsiento(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                            const QString& TCContra, bool Reescribe, const QString& TCGenera,
                            const QString& IdGenera) {
  QString texto;
  QString cuentaAsiento, origenTipo, origenId;
  rt::Money primerImporte;
  QString fecha, periodo, tipoReg;
  // This one condition serves the reads of both MV_ASIENTOS and MV_APLICACION and also the DELETE,
  // so it relies on the four key columns having the same names in both tables.
  const QString clave = QStringLiteral(" WHERE TC = ") + Lit(TC) + QStringLiteral(" AND SUCURSAL = ") + Lit(Sucursal) +
                        QStringLiteral(" AND NUMERO = ") + Lit(Numero) + QStringLiteral(" AND LETRA = ") + Lit(Letra);
  db::Recordset rs;
  common::StepRunner paso = Protocolo(QStringLiteral("GeneraContraAsiento"));
  const bool completo = paso.ejecuta([&] {
    // 1. The entry, in line order.
    paso([&] { Abre(QStringLiteral("SELECT * FROM @ADMIN_MV_ASIENTOS with(nolock)") + clave + QStringLiteral(" ORDER BY SECUENCIA"), rs); });
    // The state is tested first because the opening step can fail and be passed over, which leaves
    // rs closed. A voucher without lines skips stages 3 to 6 and is not an error.
    if (rs.State() == db::adStateOpen && !rs.EOF()) {
      // 3. What the first line says of the whole entry.
      paso([&] {
        const QString cab = Texto(rs.value(QStringLiteral("CabCuenta"))).trimmed();
        // CabCuenta wins over CUENTA unless it is blank. The account found here is used again by
        // the UPDATE of stage 8 and the INSERT of stage 9.
        cuentaAsiento = cab.isEmpty() ? Texto(rs.value(QStringLiteral("CUENTA"))) : Texto(rs.value(QStringLiteral("CabCuenta")));
        // Only the first line's amount is kept, and it becomes the IMPORTE of the application row
        // in stage 9.
        primerImporte = NumeroDeTexto(Texto(rs.value(QStringLiteral("Importe"))));
        origenTipo = Texto(rs.value(QStringLiteral("TC_ORIGEN")));
        origenId = Texto(rs.value(QStringLiteral("CPTE_ORIGEN")));
      });
      // 4. One insert per line: a pair per column, the side swapped, the reversal's key.
      QStringList sentencias;
      // For TC "FC", Sucursal "0001", Numero "00000012" and Letra "A" the text starts "Contra
      // Asiento: FC 000100000012A". Every line of the reversal carries the same text.
      const QString detalle = QStringLiteral("Contra Asiento: ") + TC + QStringLiteral(" ") + Sucursal + Numero + Letra +
                              QStringLiteral(" (Generado por ") + TCGenera + QStringLiteral(" ") + IdGenera +
                              QStringLiteral(")");
      while (!rs.EOF()) {
        paso([&] {
          for (int i = 0; i < rs.fieldCount(); ++i) {
            const db::Column& c = rs.column(i);
            // Character and date columns go as texts, every other as a number.
            const QString tipo = data::DB_Dll::ADOText(c.type) || data::DB_Dll::adodate(c.type) ? QStringLiteral("'")
                                                                                                  : QStringLiteral("@");
            const rt::Value v = rs.value(i);
            // The first column is the only one passed with true. Its value is copied as stored,
            // since the replacements below do not apply to it, and its name goes without brackets.
            if (i == 0) {
              common::AgregaValorSQL(c.name, v.isDate() ? textoDe(v) : rt::CStr(v), tipo, true);
              continue;
            }
            const QString& n = c.name;
            if (es(n, "rowguid")) continue;  // the database gives the new line its own
            QString valor;
            QString kind = tipo;
            // A line on "D" goes to "H", and any other content goes to "D". Branch and number are
            // repeated from the voucher, so the reversal's key differs through TCContra and the
            // letter "C". FECHA, PERIODO and TIPO_REG are also remembered for stage 6, where the
            // values of the last line read count.
            if (es(n, "DEBE-HABER")) valor = es(Texto(v), "D") ? QStringLiteral("H") : QStringLiteral("D");
            else if (es(n, "TC")) valor = TCContra;
            else if (es(n, "SUCURSAL")) valor = Sucursal;
            else if (es(n, "NUMERO")) valor = Numero;
            else if (es(n, "LETRA")) valor = QStringLiteral("C");
            else if (es(n, "DETALLE")) valor = detalle;
            else if (es(n, "NUMERO ASIENTO")) valor = kMarca, kind = QStringLiteral("'");
            else if (es(n, "CONCILIADO")) valor = QStringLiteral("1"), kind = QStringLiteral("'");
            else if (es(n, "FECHA")) valor = fecha = textoDe(v);
            else if (es(n, "PERIODO")) valor = periodo = Texto(v);
            else if (es(n, "TIPO_REG")) valor = tipoReg = Texto(v);
            else if (es(n, "TC_ORIGEN")) valor = TCGenera.isEmpty() ? Texto(v) : TCGenera;
            else if (es(n, "CPTE_ORIGEN")) valor = IdGenera.isEmpty() ? Texto(v) : IdGenera;
            else if (tipo == QLatin1String("@")) valor = Texto(v);
            else valor = v.isNull() ? QStringLiteral("NULL") : textoDe(v);
            // The brackets are needed because names such as DEBE-HABER and NUMERO ASIENTO hold a
            // hyphen or a blank.
            common::AgregaValorSQL(QStringLiteral("[") + n + QStringLiteral("]"), valor, kind, false);
          }
          // The pairs are gathered in common::ParesSQL(), not in a local variable, so a line must
          // be turned into its statement before the next line adds its own pairs.
          common::ArmaSentencia(common::ParesSQL(), sentencias, QStringLiteral("MV_ASIENTOS"), false);
        });
        // Advancing is a step of its own: if building a line fails and is passed over, the loop
        // still moves on instead of meeting the same row again.
        paso([&] { rs.MoveNext(); });
      }
      // 5. The lines, each after a carriage return.
      paso([&] {
        QString lineas;
        for (const QString& s : sentencias)
          if (!s.trimmed().isEmpty()) lineas += QStringLiteral("\r") + s;
        texto = lineas;
      });
      // 6. The entry number: the next of the month, period and journal, plus 2.
      paso([&] {
        const int mes = rt::CDate(rt::Value(fecha)).date().month();
        // The number is requested once for the whole entry, so all its lines share it.
        const int32_t siguiente = ValidaTCRegistraciones(mes, rt::Value(periodo), tipoReg);
        if (siguiente <= 0)
          throw rt::RuntimeError(rt::kErrInvalidProcedureCall, QStringLiteral("No se pudo obtener el número del contra asiento"),
                                 QStringLiteral("GeneraContraAsiento"));
        // The apostrophes are part of the searched text, so the quoted mark becomes a bare number.
        // If siguiente is 41, every line receives 43.
        texto = helper::utiles().ReemplazaEn(texto, QStringLiteral("'") + kMarca + QStringLiteral("'"),
                                             QString::number(siguiente + 2));
      });
    }
    // 7.
    paso([&] { data::gDB().CierraRecordset(rs); });
    // 8. A pending supplier credit note gives its origin lines back their state.
    paso([&] {
      // This return leaves only the step, so stage 9 still runs. origenTipo is empty when the
      // voucher had no lines or its first line names no origin.
      if (!es(TC.trimmed(), "NCPE") || origenTipo.isEmpty()) return;
      // The origin id is cut by fixed positions: "000100000012A" gives branch "0001", number
      // "00000012" and letter "A".
      texto += kCrLf + QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO = 0 WHERE CUENTA = ") + Lit(cuentaAsiento) +
               QStringLiteral(" AND TC = ") + Lit(origenTipo) + QStringLiteral(" AND SUCURSAL = ") + Lit(origenId.mid(0, 4)) +
               QStringLiteral(" AND NUMERO = ") + Lit(origenId.mid(4, 8)) + QStringLiteral(" AND LETRA = ") +
               Lit(origenId.mid(12, 1)) + kCrLf;
    });
    // 9. The voucher applied to its own reversal.
    if (!Reescribe) return;
    paso([&] {
      db::Recordset ap;
      Abre(QStringLiteral("SELECT TOP 1 * FROM MV_APLICACION with(nolock)") + clave, ap);
      if (!ap.EOF()) {
        const QString tco = Texto(ap.value(QStringLiteral("TCO_ORIGEN")));
        // Branch, number and letter are joined in the same layout as IDCOMPROBANTE_ORIGEN, the
        // column the DELETE compares with.
        const QString id = Texto(ap.value(QStringLiteral("SUCURSAL_ORIGEN"))) + Texto(ap.value(QStringLiteral("NUMERO_ORIGEN"))) +
                           Texto(ap.value(QStringLiteral("LETRA_ORIGEN")));
        texto += kCrLf + QStringLiteral("DELETE FROM MV_APLICACION") + clave + QStringLiteral(" AND TCO_ORIGEN = ") + Lit(tco) +
                 QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + Lit(id);
      }
      data::gDB().CierraRecordset(ap);
    });
    // The INSERT does not depend on the DELETE above: it is added even when the voucher had no
    // earlier application.
    paso([&] {
      texto += kCrLf + QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                                      "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) VALUES (") +
               Lit(cuentaAsiento) + QStringLiteral(", ") + Lit(TC) + QStringLiteral(", ") + Lit(Sucursal) +
               QStringLiteral(", ") + Lit(Numero) + QStringLiteral(", ") + Lit(Letra) + QStringLiteral(", ") + Lit(TCContra) +
               QStringLiteral(", ") + Lit(Sucursal) + QStringLiteral(", ") + Lit(Numero) + QStringLiteral(", 'C', ") +
               data::gDB().SQLValue(rt::Value(primerImporte), QStringLiteral("@")) + QStringLiteral(")");
    });
  });
  // Also reached when the run was abandoned before stage 7, so the read is not left open when the
  // exception below is raised.
  data::gDB().CierraRecordset(rs);
  // Abandoned: an empty text would let the save commit without its reversal.
  if (!completo) {
    // The failure that ended the run is raised again with its own number and text; the general
    // error serves only when none was recorded.
    if (paso.fallaFinal()) throw *paso.fallaFinal();
    throw rt::RuntimeError(rt::kErrInvalidProcedureCall, QStringLiteral("El contra asiento no se pudo generar"),
                           QStringLiteral("GeneraContraAsiento"));
  }
  return texto;
}

}  // namespace accounting
