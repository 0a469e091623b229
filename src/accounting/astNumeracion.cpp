// Recording a used number and proposing the next free one.
#include "accounting/EstadoAst.h"
#include "accounting/ast.h"
#include "accounting/astComun.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>

namespace accounting {

using namespace ast_detalle;

namespace {

// Records a voucher number that has been used, proposes the next one, and looks up whether a
// voucher exists. Recording resolves the numbering type, lets ValidaNumeracionComprobante settle
// the series in estadoAst().TalonarioActual, and then raises that series' last number, directly or
// as script text. Proposing takes the series' stored number from Obtener_Nro_Comprobante_Contable
// and, if verification is asked for, moves it past numbers found in the table that fits the
// voucher type. The series in estadoAst() is shared state, so the validation has to run before it
// is read.
const QString kCrLf = QStringLiteral("\r\n");

using common::sinBlancos::es;

// The never-back test every counter write carries, so an older number never lowers it.
QString nuncaAtras(const QString& columna, rt::Money n) {
  // In SQL a comparison with NULL does not hold, so without the IS NULL branch an unused counter
  // could never receive its first number. With n = 118 and a stored 120 the condition matches no
  // row and the update changes nothing.
  return QStringLiteral(" AND (") + columna + QStringLiteral(" IS NULL OR ") + columna + QStringLiteral(" < ") + Num(n) +
         QStringLiteral(")");
}

// One past a stored 8-digit number; past 99999999 it no longer fits the voucher key.
QString siguiente(rt::Money n) {
  const rt::Money s = n + rt::Money::fromUnits(1);
  // A stored 41 gives the text for 42, while a stored 99999999 makes s 100000000 and throws. The
  // throw comes before the callers assign the result, so their Numero keeps its former value.
  if (s > rt::Money::fromUnits(99999999))
    throw rt::RuntimeError(rt::kErrOverflow, QStringLiteral("El número de comprobante supera 99999999"),
                           QStringLiteral("Obtener_Nro_Comprobante"));
  return Ceros(s, 8);
}

}  // namespace

// ---- Recording a used number ----

QString ObtieneTCNumeracion(const QString& TC) {
  // The key is the type with "NUM_" in front, which lets several voucher types share one counter
  // by naming the same type. Without an entry the type comes back exactly as given.
  const QString v = data::Cfg(QStringLiteral("NUM_") + TC.trimmed()).trimmed();
  return v.isEmpty() ? TC : v;
}

// Raises the last number of the series that holds Numero. With ModoScript the counter is not
// touched here: the UPDATE and the control INSERT are handed back in Script for the caller to run.
// Without it the UPDATE runs at once and no control row is written. Letra can come back changed,
// because the validation replaces a blank one with "X".
void ActualizaNumeroComprobante(QString& TC, const QString& Sistema, const QString& Sucursal, const QString& Numero,
                                QString& Letra, bool ModoScript, QString& Script, bool SiempreGraba,
                                bool SoloControl) {
  // The caller's type comes back whatever happens: a save must not go on under the shared type.
  const QString tcOriginal = TC;
  // The destructor restores the type on every way out, exceptions included. It holds a reference
  // to tcOriginal, so it must stay declared after it and thus be destroyed before it.
  struct Restaura {
    QString& tc;
    const QString& original;
    ~Restaura() { tc = original; }
  } restaura{TC, tcOriginal};

  const rt::Money n = NumeroDeTexto(Numero);
  const rt::Money punto = NumeroDeTexto(Sucursal);
  db::Recordset rs;
  bool hayFila = false;
  QString tabla;
  QString sistemaFila;
  common::StepRunner paso = Protocolo(QStringLiteral("ActualizaNumeroComprobante"));

  auto filaControl = [&] {
    // The row is written for a series of the Contable system, when SiempreGraba asks for it, or
    // for type OC. TC is the numbering type at this point, not the caller's, and sistemaFila must
    // already have been read from the series row.
    if (!(sistemaFila.trimmed().compare(QLatin1String("Contable"), Qt::CaseInsensitive) == 0 || SiempreGraba ||
          es(TC, "OC")))
      return;
    // The control row carries the number before the one used: for 120 it writes 119. The text is
    // appended, so this has to run after the UPDATE has been assigned to Script, or that
    // assignment would wipe it out.
    Script += kCrLf + QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES (") +
              Lit(Codigo(TC)) + QStringLiteral(", ") + Lit(Ceros(punto, 4)) + QStringLiteral(", ") +
              Lit(Ceros(n - rt::Money::fromUnits(1), 8)) + QStringLiteral(", ") + Lit(Letra.trimmed()) +
              QStringLiteral(")") + kCrLf;
  };

  paso.ejecuta([&] {
    // 1-2. The numbering type, and the series whose range holds the number.
    paso([&] { TC = ObtieneTCNumeracion(tcOriginal); });
    // Only the side effects matter here, so the result and the message are dropped. The call sets
    // TalonarioActual when a series' range holds the number, and fills a blank Letra, from which
    // the column names below are built. If no range matches, the series chosen earlier stays
    // current.
    paso([&] {
      QString mensaje;
      ValidaNumeracionComprobante(TC, Sucursal, Numero, Letra, mensaje, QString());
    });
    // Both values must be read after the two steps above. Any earlier, codigo would come from the
    // caller's type and talonario from whatever series was used last.
    const QString codigo = Codigo(TC);
    const QString talonario = Num(int64_t(estadoAst().TalonarioActual));
    // 3. The series in V_TA_CPTE, else in TA_Comprobantes.
    paso([&] {
      Abre(QStringLiteral("SELECT * FROM V_TA_CPTE WHERE CODIGO = ") + Lit(codigo) + QStringLiteral(" AND TALONARIO = ") +
               talonario,
           rs);
      tabla = QStringLiteral("V_TA_CPTE");
      hayFila = !rs.EOF();
      // V_TA_CPTE takes precedence; TA_Comprobantes is read only when the first has no such
      // series, and there SISTEMA is part of the key as well. tabla remembers the source for the
      // statement built below.
      if (hayFila) return;
      Abre(QStringLiteral("SELECT * FROM TA_Comprobantes WHERE CODIGO = ") + Lit(codigo) +
               QStringLiteral(" AND SISTEMA = ") + Lit(Sistema.trimmed()) + QStringLiteral(" AND TALONARIO = ") + talonario,
           rs);
      tabla = QStringLiteral("TA_Comprobantes");
      hayFila = !rs.EOF();
    });
    if (hayFila) {
      paso([&] {
        const QString ultimoCol = ColumnaLetra(Letra, "_ULTIMO_NRO");
        // A series without a default point of sale is treated like one of another point of sale.
        // With the series at 3 and Sucursal "0005" the step ends here, so neither the counter nor
        // the control row is written.
        const auto propia = ast_detalle::Numero(rs.value(ColumnaLetra(Letra, "_SUC_DEFAULT")));
        if (!propia || *propia != punto) return;  // another point of sale: nothing recorded
        sistemaFila = Texto(rs.value(QStringLiteral("SISTEMA")));
        const bool enVentas = tabla == QLatin1String("V_TA_CPTE");
        const auto ultimo = ast_detalle::Numero(rs.value(ultimoCol));
        // An equal number counts as going back too: with 120 stored, 120 needs no update. For
        // TA_Comprobantes only the condition inside the UPDATE decides. That condition is also
        // needed for V_TA_CPTE, since another session can raise the counter between this read and
        // the write.
        const bool atras = enVentas && ultimo && n <= *ultimo;
        QString condicion = QStringLiteral(" WHERE CODIGO = ") + Lit(codigo);
        if (!enVentas) condicion += QStringLiteral(" AND SISTEMA = ") + Lit(Sistema.trimmed());
        condicion += QStringLiteral(" AND TALONARIO = ") + talonario + nuncaAtras(ultimoCol, n);
        if (ModoScript) {
          // SoloControl holds back the UPDATE for V_TA_CPTE only. When the UPDATE is left out,
          // Script keeps the caller's text and the control row is added to it.
          if (!atras && !(enVentas && SoloControl))
            Script = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + ultimoCol + QStringLiteral(" = ") + Num(n) +
                     condicion;
          filaControl();
        } else if (!atras) {
          const QString cuando = rt::Format(rt::Value(QDateTime::currentDateTime()), common::FormatoFechaHora());
          Ejecuta(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + ultimoCol + QStringLiteral(" = ") + Num(n) +
                  QStringLiteral(", FechaHora_Modificacion = ") + Lit(cuando) + condicion);
        }
      });
    } else {
      // 6. Neither table has the series.
      paso([&] {
        db::Recordset tipo;
        // The search by code alone separates an unknown type, which is reported, from a known type
        // that merely lacks this series. For an external type the script is emptied, and any other
        // known type passes without a message.
        if (!data::gDB().ExisteEnTabla(QStringLiteral("V_TA_CPTE"), TC, QStringLiteral("CODIGO"), &tipo)) {
          ui::MsgBox(QStringLiteral("Error en grabación del Comprobante, no se ha encontrado el comprobante configurado"),
                     ui::vbCritical, QStringLiteral("ATENCION"));
        } else if (common::TextoABooleano(Texto(tipo.value(QStringLiteral("Externo"))), true)) {
          Script.clear();
        }
        data::gDB().CierraRecordset(tipo);
      });
    }
    paso([&] { data::gDB().CierraRecordset(rs); });
  });
}

// ---- Next free number ----

void Obtener_Nro_Comprobante(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                             bool& ModificaNumeracion, bool Verifica, const QString&, const QString& UNegocio,
                             bool TalonarioPropio) {
  // A blank type leaves the caller's values untouched. Otherwise the series' number comes first,
  // and with Verifica it is compared with the table that fits the type: MV_VIAJES, V_MV_STOCK,
  // MV_ASIENTOS or C_MV_CPTE.
  if (TC.trimmed().isEmpty()) return;
  const QString tipo = TC.trimmed();
  common::StepRunner paso = Protocolo(QStringLiteral("Obtener_Nro_Comprobante"));

  // The highest identifier of the point of sale and letter in `tabla`, when the proposed one is
  // there: the number becomes the one after it unless it is already above it.
  auto despuesDelMayor = [&](const QString& tabla) {
    // The identifier is fixed-width text: four characters of point of sale, eight of number, one
    // of letter, as in "000300000041B". SQL counts positions from 1 and mid from 0, so SUBSTRING
    // position 13 is the letter and mid(4, 8) the number.
    const QString id = Sucursal + Numero + Letra;
    const auto existe = PrimerValor(QStringLiteral("SELECT TOP 1 TC FROM ") + tabla + QStringLiteral(" with(nolock) WHERE TC = ") +
                                        Lit(Codigo(tipo)) + QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(id),
                                    QStringLiteral("TC"));
    if (!existe) return;
    // MAX compares text, which gives the highest number only because the point of sale and letter
    // are held constant and the number is zero-padded.
    const auto mayor = PrimerValor(QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS MAYOR FROM ") + tabla +
                                       QStringLiteral(" with(nolock) WHERE TC = ") + Lit(Codigo(tipo)) +
                                       QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4) = ") + Lit(Sucursal) +
                                       QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ") + Lit(Letra),
                                   QStringLiteral("MAYOR"));
    const QString m = mayor ? Texto(*mayor) : QString();
    if (m.isEmpty()) return;
    const rt::Money guardado = NumeroDeTexto(m.mid(4, 8));
    // If 41 is proposed and taken while the highest stored is 57, the result is 58; gaps between
    // them are not filled.
    if (NumeroDeTexto(Numero) <= guardado) Numero = siguiente(guardado);
  };
  // One past the highest NUMERO of the type, point of sale and letter; "00000001" for none.
  auto despuesDelMayorNumero = [&](const QString& tabla, const QString& masCondicion) {
    // Unlike despuesDelMayor, this ignores the proposal and overwrites Numero. Callers therefore
    // use it only once they know that the proposed number is taken.
    const auto mayor = PrimerValor(QStringLiteral("SELECT MAX(NUMERO) AS MAYOR FROM ") + tabla +
                                       QStringLiteral(" with(nolock) WHERE TC = ") + Lit(Codigo(tipo)) +
                                       QStringLiteral(" AND SUCURSAL = ") + Lit(Sucursal) + QStringLiteral(" AND LETRA = ") +
                                       Lit(Letra) + masCondicion,
                                   QStringLiteral("MAYOR"));
    const auto n = mayor ? ast_detalle::Numero(*mayor) : std::nullopt;
    Numero = n ? siguiente(*n) : QStringLiteral("00000001");
  };

  paso.ejecuta([&] {
    // 2. The series' proposal.
    paso([&] {
      // The shared numbering type only selects the series. The checks further down keep using the
      // voucher's own type, because they look for vouchers and not for counters.
      const QString numeracion = TalonarioPropio ? TC : ObtieneTCNumeracion(TC);
      QString hasta = QStringLiteral("99999999");
      // The empty date switches off the expiry test of the series scan. The upper limit returned
      // in hasta is not passed on to the caller.
      Obtener_Nro_Comprobante_Contable(numeracion, Sucursal, Numero, Letra, ModificaNumeracion, QString(), UNegocio, hasta);
    });
    if (!Verifica) return;
    // 4. Trips and stock movements.
    if (es(tipo, "VJ")) {
      paso([&] { despuesDelMayor(QStringLiteral("MV_VIAJES")); });
      return;
    }
    if (es(tipo, {"AJP", "AJN", "VS", "IR"})) {
      paso([&] { despuesDelMayor(QStringLiteral("V_MV_STOCK")); });
      return;
    }
    // 5. Accounting entries.
    bool conAsiento = false;
    paso([&] {
      QString referencia;
      conAsiento = ExisteAsiento(tipo, Sucursal, Numero, Letra, referencia, QString(), true);
    });
    if (conAsiento) {
      paso([&] { despuesDelMayorNumero(QStringLiteral("MV_ASIENTOS"), QString()); });
      // For CBFP the number must also clear V_MV_CPTE. If the entries lead to 58 but the highest
      // voucher there is 60, the number becomes 61.
      if (es(tipo, "CBFP")) paso([&] {
          const auto mayor = PrimerValor(QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS MAYOR FROM V_MV_CPTE with(nolock) WHERE TC = ") +
                                             Lit(Codigo(tipo)) + QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4) = ") +
                                             Lit(Sucursal) + QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ") + Lit(Letra),
                                         QStringLiteral("MAYOR"));
          const QString m = mayor ? Texto(*mayor) : QString();
          if (m.isEmpty()) return;
          const rt::Money guardado = NumeroDeTexto(m.mid(4, 8));
          if (NumeroDeTexto(Numero) <= guardado) Numero = siguiente(guardado);
        });
      return;
    }
    // 6. No entry lines: by type.
    if (es(tipo, {"OPG", "PG", "FC", "NC", "ND", "NP", "GF", "PR", "RM", "TK", "TKFC", "FP", "EEFC", "EEND", "EENC", "SI",
                     "TRP"}))
      return;
    if (es(tipo, "OC")) {
      paso([&] {
        const auto existe =
            PrimerValor(QStringLiteral("SELECT TOP 1 TC FROM C_MV_CPTE with(nolock) WHERE TC = ") + Lit(Codigo(tipo)) +
                            QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(Sucursal + Numero + Letra),
                        QStringLiteral("TC"));
        // 99999999 is left out of the maximum, since siguiente would throw on it and no number
        // could be proposed.
        if (existe) despuesDelMayorNumero(QStringLiteral("C_MV_CPTE"), QStringLiteral(" AND NUMERO < '99999999'"));
      });
      return;
    }
    // A number recorded as used but carried by no entry is free again.
    paso([&] {
      Ejecuta(QStringLiteral("DELETE FROM V_MV_CTROL_CPTE WHERE TC = ") + Lit(Codigo(TC)) + QStringLiteral(" AND SUCURSAL = ") +
              Lit(Sucursal) + QStringLiteral(" AND NUMERO = ") + Lit(Numero) + QStringLiteral(" AND LETRA = ") + Lit(Letra));
    });
  });
}

// With Lrcs the opened recordset is handed over, so the caller reads the voucher from it and has
// to close it; without it a local one is opened and closed here. Errors are shown with abort,
// retry and ignore, and the result stays false if the query never opens.
bool ExisteComprobante(const QString& TC, const QString& IdComprobante, db::Recordset* Lrcs) {
  bool existe = false;
  common::StepRunner paso(QStringLiteral("ExisteComprobante"), 18, [](const rt::RuntimeError& e, int, const QString&) {
    return ui::MsgBox(e.description(), ui::vbAbortRetryIgnore | ui::vbCritical, QStringLiteral("Aviso al Operador"));
  });
  const QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE with(nolock) WHERE TC = ") + Lit(Codigo(TC)) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(IdComprobante);
  paso.ejecuta([&] {
    if (Lrcs) {
      paso([&] { Abre(sql, *Lrcs); });
      paso([&] { existe = !Lrcs->EOF(); });
      return;
    }
    db::Recordset rs;
    paso([&] { Abre(sql, rs); });
    paso([&] { existe = !rs.EOF(); });
    paso([&] { data::gDB().CierraRecordset(rs); });
  });
  return existe;
}

}  // namespace accounting
