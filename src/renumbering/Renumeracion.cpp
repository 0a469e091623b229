// The renumbering copy: checks, column lists, the script by placeholder and its execution.
#include "renumbering/Renumeracion.h"

#include "common/AccionesCpte.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Periodos.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

namespace renumbering {

namespace {

// Separates the copying and updating statements of the script; scriptBorrado starts each of its
// own with a plain carriage return instead.
const QString kCrLf = QStringLiteral("\r\n");
const QString kTitulo = QStringLiteral("Aviso al operador!!!");

// The column list of a table, from the fields of "SELECT TOP 1 *" (it exists for an empty
// table): every column but the identity "Id" and the replication guid (each row keeps its own),
// bracketed, joined by commas.
QString columnas(const QString& tabla) {
  data::DB_Dll& b = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT TOP 1 * FROM ") + tabla;
  b.AbrirRecordset(sql, rs);
  QStringList nombres;
  // A recordset left closed (state 0) gives no names. The throw below then ends the step, so no
  // INSERT with an empty column list gets into the script.
  if (rs.State() != 0)
    for (int i = 0; i < rs.fieldCount(); ++i) {
      const QString n = rs.column(i).name.trimmed();
      if (n.compare(QLatin1String("Id"), Qt::CaseInsensitive) == 0 || n.compare(QLatin1String("rowguid"), Qt::CaseInsensitive) == 0)
        continue;
      // The brackets let a name with a blank in it, such as NUMERO ASIENTO, stand in the SQL, and
      // they are also what coloca searches for.
      nombres << QLatin1Char('[') + n + QLatin1Char(']');
    }
  b.CierraRecordset(rs);
  if (nombres.isEmpty()) throw rt::RuntimeError(3265, QStringLiteral("No se pudieron leer las columnas de ") + tabla);
  // Field order is kept. inserta uses this one text on both sides of its INSERT, so target and
  // source columns line up by position.
  return nombres.join(QLatin1Char(','));
}

// The select list of a copy: the bracketed names replaced by literal values (names compared
// without regard to case).
QString coloca(QString lista, const QList<std::pair<QString, QString>>& valores) {
  // The brackets are part of the match, so TC leaves [TCO_ORIGEN] alone and Numero leaves [NUMERO
  // ASIENTO] alone. With the pair TC and 'FP', the list [TC],[CUENTA] becomes 'FP',[CUENTA]. The
  // pairs run one after another over the text already changed, so a value must not hold the
  // bracketed name of a later pair. A name that is not in the list changes nothing.
  for (const auto& [nombre, valor] : valores)
    lista.replace(QLatin1Char('[') + nombre + QLatin1Char(']'), valor, Qt::CaseInsensitive);
  return lista;
}

bool hayFila(const QString& sql) { return data::gDB().HayFila(sql); }

// Text values enter the statements through here. SQL words and bare numbers, such as the NULL and
// 0 given to coloca, are passed as they are, because a text literal would change their meaning.
QString lit(const QString& v) { return db::textLiteral(v); }

// "FECHA" between the window's dates (each one included); empty without dates. A text that is
// no date raises a type mismatch.
QString condicionFechas(const QString& desde, const QString& hasta) {
  auto fecha = [](const QString& t) {
    const QDate d = rt::CDate(rt::Value(t)).date();
    if (!d.isValid()) throw rt::RuntimeError(13, QStringLiteral("No coinciden los tipos"));
    return d;
  };
  QString c;
  if (!desde.isEmpty()) c += QStringLiteral(" AND FECHA >= ") + db::dateLiteral(fecha(desde));
  // The limit is the start of the following day, so a row with a time on the last day still
  // counts: up to 31/03/2024 becomes FECHA < 1 April, and a row of 31/03 at 18:30 is inside.
  // Either end may be missing, which leaves that side open.
  if (!hasta.isEmpty()) c += QStringLiteral(" AND FECHA < ") + db::dateLiteral(fecha(hasta).addDays(1));
  return c;
}

// What one copy reads and builds its script from.
struct DatosCopia {
  // copia fills these seven by position in a braced initialiser. Reordering them would still
  // compile, since all are QString, but would mix up origin and destination.
  QString TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra;
  // fechas is a ready piece of SQL starting with " AND", or empty, so it can be appended to a
  // WHERE clause without a test.
  QString idOrigen, idNuevo, tipoOrigen, destino, fechas;
  // Points at one of the two static class objects, so it stays valid for the whole copy and is not
  // owned here.
  const ClaseComprobante* clase = nullptr;  // neither sales nor purchases: the entry only
  bool soloAsiento = false;                 // the class's header is missing: the entry only
  // periodo has three kinds of value: a number as text, "0" for a row without a date, and "NO"
  // when there is no entry to copy. mes stays empty in the last case.
  QString periodo, mes, registro;
  int32_t asiento = 0;
  QString colAsientos, colCabecera, colInsumos, colTareas, colObservaciones, colStock;
};

// Picks out a voucher by its four separate columns, for tables such as MV_ASIENTOS, and serves
// origin and destination alike. The leading blank lets it follow a table name directly, and
// callers append further AND conditions to it.
QString dondeLineas(const QString& tc, const QString& suc, const QString& nro, const QString& letra) {
  return QStringLiteral(" WHERE TC = ") + lit(tc) + QStringLiteral(" AND SUCURSAL = ") + lit(suc) + QStringLiteral(" AND NUMERO = ") +
         lit(nro) + QStringLiteral(" AND LETRA = ") + lit(letra);
}

// 6-7. Why the typed fields cannot be copied; empty when they can.
QString rechazoCampos(const DatosCopia& d, bool MismaLetra) {
  // Looks for an empty text among the seven fields, so a single missing one is enough to refuse
  // the copy.
  if (nin(QString(), {d.TC, d.Suc, d.Nro, d.Letra, d.Nvo_Suc, d.Nvo_Nro, d.Nvo_Letra}))
    return QStringLiteral("Debe informar un campo. NO PUEDE CONTINUAR!!!");
  if (MismaLetra) {
    // Val and number bring each text to one plain form before the comparison: "0000" becomes "0"
    // and is refused, "0012" becomes "12" and passes. Letters are left out because they have no
    // numeric meaning.
    const QStringList valores{QString::number(rt::Val(d.Suc)), QString::number(rt::Val(d.Nro)), QString::number(rt::Val(d.Nvo_Suc)),
                              QString::number(rt::Val(d.Nvo_Nro))};
    if (nin(QStringLiteral("0"), valores)) return QStringLiteral("EL CAMPO DEBE SER <> DE CERO NO PUEDE CONTINUAR!!!");
  }
  // Lets waiting window events run, so the progress text set just before can be painted before the
  // database work starts.
  QCoreApplication::processEvents();
  if (MismaLetra && d.Letra.compare(d.Nvo_Letra, Qt::CaseInsensitive) != 0) return QStringLiteral("La letra Origen y destino deben ser Iguales");
  return QString();
}

// The origin's entry and voucher both inside the dates.
bool origenEnFechas(const DatosCopia& d) {
  return hayFila(QStringLiteral("SELECT TOP 1 * FROM MV_ASIENTOS") + dondeLineas(d.TC, d.Suc, d.Nro, d.Letra) + d.fechas) &&
         hayFila(QStringLiteral("SELECT TOP 1 * FROM V_MV_CPTE WHERE TC = ") + lit(d.TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                 lit(d.idOrigen) + d.fechas);
}

bool destinoOcupado(const DatosCopia& d) {
  // Looks in the header table of the origin's class, whatever the destination type, because that
  // is the table scriptComprobante inserts into. A type of neither class has no header, so its
  // entry lines decide.
  if (d.clase)
    return hayFila(QStringLiteral("SELECT TOP 1 * FROM ") + d.clase->cabecera + QStringLiteral(" WHERE TC = ") + lit(d.destino) +
                   QStringLiteral(" AND IDCOMPROBANTE = ") + lit(d.idNuevo));
  return hayFila(QStringLiteral("SELECT TOP 1 * FROM MV_ASIENTOS") + dondeLineas(d.destino, d.Nvo_Suc, d.Nvo_Nro, d.Nvo_Letra));
}

// The origin row, its period, month and account: the class's header, else its entry. Without
// either, `sinOrigen`; an entry-only copy without an entry has the period "NO".
void leeOrigen(DatosCopia& d, bool MismaLetra, bool& sinOrigen, QString& cuenta) {
  data::DB_Dll& b = data::gDB();
  const QString lineasOrigen = QStringLiteral("SELECT * FROM MV_ASIENTOS") + dondeLineas(d.TC, d.Suc, d.Nro, d.Letra);
  db::Recordset rs;
  QString sql = d.clase ? QStringLiteral("SELECT TOP 1 * FROM ") + d.clase->cabecera + QStringLiteral(" WHERE TC = ") + lit(d.TC) +
                              QStringLiteral(" AND IDCOMPROBANTE = ") + lit(d.idOrigen)
                        : lineasOrigen;
  b.AbrirRecordset(sql, rs);
  // A class voucher without a header falls back to its entry: soloAsiento makes the later steps
  // leave out the header, task, article and observation rows. The same recordset is reopened on
  // the entry lines, so the date below comes from whichever row was found.
  if (d.clase && (rs.State() == 0 || rs.EOF())) {
    d.soloAsiento = true;
    QString otra = lineasOrigen;
    b.AbrirRecordset(otra, rs);
    if (rs.State() == 0 || rs.EOF()) sinOrigen = true;
  }
  // With neither class nor entry the two variants part. The same-letter one reports a missing
  // origin; the other marks the period "NO", and copia then stops without a message.
  if (!d.clase && (rs.State() == 0 || rs.EOF())) {
    if (MismaLetra) sinOrigen = true;
    else d.periodo = QStringLiteral("NO");
  }
  // Reads the row only when there is one: both ways of finding nothing, sinOrigen and the period
  // "NO", skip this block.
  if (!sinOrigen && d.periodo.isEmpty()) {
    // A row without a date belongs to no fiscal year and no month.
    const rt::Value f = rs.value(QStringLiteral("fecha"));
    // A null date becomes an invalid QDateTime, which the two lines below turn into "0". A date of
    // 15/03/2024 gives month "3" and the period that ObtienePeriodo finds for "15/03/2024".
    const QDateTime fecha = f.isNull() ? QDateTime() : rt::CDate(f);
    d.periodo = fecha.isValid() ? QString::number(lookup::ObtienePeriodo(fecha.toString(QStringLiteral("dd/MM/yyyy"))))
                                : QStringLiteral("0");
    d.mes = fecha.isValid() ? QString::number(fecha.date().month()) : QStringLiteral("0");
    // The account is wanted only for the action row, which the same-letter variant does not write.
    if (!MismaLetra) cuenta = rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("Cuenta"))));
  }
  b.CierraRecordset(rs);
}

QString inserta(const QString& tabla, const QString& lista, const QList<std::pair<QString, QString>>& valores,
                const QString& condicion) {
  // Only the select side goes through coloca. The insert side keeps the real column names, so each
  // replaced value lands in the column whose name it took and the other columns are copied
  // unchanged.
  return QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + lista + QStringLiteral(") SELECT ") + coloca(lista, valores) +
         QStringLiteral(" FROM ") + tabla + condicion + kCrLf + kCrLf;
}

// Detail and stock rows are tied to their voucher by these two columns alone, so these are the
// ones that change; scriptComprobante lists the longer set for the header.
QList<std::pair<QString, QString>> valoresLineas(const DatosCopia& d) {
  return {{QStringLiteral("IdComprobante"), lit(d.idNuevo)}, {QStringLiteral("TC"), lit(d.destino)}};
}

// The voucher's rows under the new key (a class's voucher only) and its applications moved.
QString scriptComprobante(const DatosCopia& d) {
  if (!d.clase) return QString();
  const QString lDestino = lit(d.destino), lNuevo = lit(d.idNuevo);
  const QString dondeOrigen = QStringLiteral(" WHERE IDCOMPROBANTE = ") + lit(d.idOrigen) + QStringLiteral(" AND TC = ") + lit(d.tipoOrigen);
  const QList<std::pair<QString, QString>> lineas = valoresLineas(d);
  QString script;
  // Without a header there is nothing to take from these four tables, and copia has not read their
  // column lists either. Stock and applications are still handled below.
  if (!d.soloAsiento) {
    // The header also carries point of sale, number and letter in columns of their own, so they
    // change together with the joined identifier. ANULADA is set to 0, so the new voucher starts
    // as not annulled even if the origin was.
    script += inserta(d.clase->cabecera, d.colCabecera,
                      {{QStringLiteral("IDCOMPROBANTE"), lNuevo}, {QStringLiteral("SUCURSAL"), lit(d.Nvo_Suc)},
                       {QStringLiteral("NUMERO"), lit(d.Nvo_Nro)}, {QStringLiteral("LETRA"), lit(d.Nvo_Letra)},
                       {QStringLiteral("ANULADA"), QStringLiteral("0")}, {QStringLiteral("TC"), lDestino}},
                      dondeOrigen + d.fechas);
    script += inserta(d.clase->tareas, d.colTareas, lineas, dondeOrigen);
    script += inserta(d.clase->insumos, d.colInsumos, lineas, dondeOrigen);
    // Every observation row goes with the voucher: deleted below, none may stay behind uncopied.
    script += inserta(d.clase->observaciones, d.colObservaciones, lineas, dondeOrigen);
  }
  script += inserta(QStringLiteral("V_MV_STOCK"), d.colStock, lineas, dondeOrigen + d.fechas);
  // Applications are changed in place, not copied, so scriptBorrado has nothing to delete for
  // them. This first update moves the rows where the voucher stands in the main columns, the
  // second those where it stands in the _ORIGEN columns. Leaving out either would keep links to a
  // voucher that is about to be deleted.
  script += QStringLiteral("UPDATE MV_APLICACION SET NUMERO = ") + lit(d.Nvo_Nro) + QStringLiteral(", LETRA = ") + lit(d.Nvo_Letra) +
            QStringLiteral(", SUCURSAL = ") + lit(d.Nvo_Suc) + QStringLiteral(", TC = ") + lDestino + QStringLiteral(", IDCOMPROBANTE = ") +
            lNuevo + dondeLineas(d.TC, d.Suc, d.Nro, d.Letra) + kCrLf + kCrLf;
  script += QStringLiteral("UPDATE MV_APLICACION SET NUMERO_ORIGEN = ") + lit(d.Nvo_Nro) + QStringLiteral(", LETRA_ORIGEN = ") +
            lit(d.Nvo_Letra) + QStringLiteral(", SUCURSAL_ORIGEN = ") + lit(d.Nvo_Suc) + QStringLiteral(", TCO_ORIGEN = ") + lDestino +
            QStringLiteral(", IDCOMPROBANTE_ORIGEN = ") + lNuevo + QStringLiteral(" WHERE TCO_ORIGEN = ") + lit(d.TC) +
            QStringLiteral(" AND SUCURSAL_ORIGEN = ") + lit(d.Suc) + QStringLiteral(" AND NUMERO_ORIGEN = ") + lit(d.Nro) +
            QStringLiteral(" AND LETRA_ORIGEN = ") + lit(d.Letra) + kCrLf + kCrLf;
  return script;
}

// The origin's entry lines inside the dates.
QString dondeAsiento(const DatosCopia& d) { return dondeLineas(d.tipoOrigen, d.Suc, d.Nro, d.Letra) + d.fechas; }

// The entry, sequence by sequence, under one new number: the one read before for a script handed
// back, else the one the script reads under its lock.
QString scriptAsiento(const DatosCopia& d, int32_t secuencias, bool SoloDevolverSentencia) {
  const QString lDestino = lit(d.destino);
  // A blank register type is stored in two ways, so both are matched; otherwise entries stored the
  // other way would be left out of the maximum and a number could be given twice.
  const QString diarioCond = d.registro.trimmed().isEmpty()
                                 ? QStringLiteral("(RTRIM(LTRIM(TIPO_REG)) = CHAR(255) + 'RS' OR RTRIM(LTRIM(TIPO_REG)) = '')")
                                 : QStringLiteral("RTRIM(LTRIM(TIPO_REG)) = ") + lit(d.registro.trimmed());
  // The first subquery looks for lines the destination already has; the second takes the highest
  // number plus one. If the highest of the month, period and register is 41, sequence 1 finds no
  // destination lines and gets 42, and sequence 2 finds 42 and keeps it. With no entries yet, the
  // inner ISNULL gives 0 and the number is 1.
  const QString numeroBloqueado =
      QStringLiteral("ISNULL((SELECT MAX([NUMERO ASIENTO]) FROM MV_ASIENTOS") + dondeLineas(d.destino, d.Nvo_Suc, d.Nvo_Nro, d.Nvo_Letra) +
      QStringLiteral("), (SELECT ISNULL(MAX([NUMERO ASIENTO]), 0) + 1 FROM MV_ASIENTOS WITH (UPDLOCK, HOLDLOCK) WHERE MES_OPERATIVO = ") +
      db::numberLiteral(int64_t(rt::Val(d.mes))) + QStringLiteral(" AND PERIODO = ") + db::numberLiteral(int64_t(rt::Val(d.periodo))) +
      QStringLiteral(" AND ") + diarioCond + QStringLiteral("))");
  const QString numero = SoloDevolverSentencia ? db::numberLiteral(int(d.asiento)) : numeroBloqueado;
  // The number expression itself contains [NUMERO ASIENTO], so that pair has to come after the
  // others that could match inside it. Only LIVA_TIPO may follow, a name the expression does not
  // hold.
  QList<std::pair<QString, QString>> entrada{{QStringLiteral("TC"), lDestino},
                                             {QStringLiteral("Sucursal"), lit(d.Nvo_Suc)},
                                             {QStringLiteral("Numero"), lit(d.Nvo_Nro)},
                                             {QStringLiteral("Letra"), lit(d.Nvo_Letra)},
                                             {QStringLiteral("NUMERO ASIENTO"), numero}};
  // For these four destination types the column is emptied with the SQL word NULL; for the others
  // the origin's value is copied.
  if (nin(d.destino.trimmed(), {QStringLiteral("FP"), QStringLiteral("FPC"), QStringLiteral("NCP"), QStringLiteral("NCCP")}))
    entrada.append({QStringLiteral("LIVA_TIPO"), QStringLiteral("NULL")});
  QString script;
  // Sequences count from 1 in rising order, so the first insert that copies rows sets the number
  // the later ones find. A gap in the numbering only gives an insert that selects nothing, and
  // zero sequences give no script.
  for (int32_t s = 1; s <= secuencias; ++s)
    script += inserta(QStringLiteral("MV_ASIENTOS"), d.colAsientos, entrada,
                      dondeAsiento(d) + QStringLiteral(" AND SECUENCIA = ") + db::numberLiteral(int(s)));
  return script;
}

// The origin goes.
QString scriptBorrado(const DatosCopia& d) {
  // These deletes have to follow the copies in the script, since every INSERT selects from the
  // origin rows removed here. Header, stock and entry carry the same date condition as their
  // copies, so a row left uncopied by the dates is not deleted.
  const QString dondeTC = QStringLiteral(" WHERE IDCOMPROBANTE = ") + lit(d.idOrigen) + QStringLiteral(" AND TC = ") + lit(d.TC);
  QString script;
  if (d.clase) {
    script += QStringLiteral("\rDELETE FROM V_MV_STOCK") + dondeTC + d.fechas;
    // Matches the test in scriptComprobante: tables that were not copied from are not deleted
    // from.
    if (!d.soloAsiento) {
      script += QStringLiteral("\rDELETE FROM ") + d.clase->insumos + dondeTC;
      script += QStringLiteral("\rDELETE FROM ") + d.clase->tareas + dondeTC;
      script += QStringLiteral("\rDELETE FROM ") + d.clase->observaciones + dondeTC;
      script += QStringLiteral("\rDELETE FROM ") + d.clase->cabecera + dondeTC + d.fechas;
    }
  }
  script += QStringLiteral("\rDELETE FROM MV_ASIENTOS WHERE SUCURSAL = ") + lit(d.Suc) + QStringLiteral(" AND NUMERO = ") + lit(d.Nro) +
            QStringLiteral(" AND LETRA = ") + lit(d.Letra) + QStringLiteral(" AND TC = ") + lit(d.TC) + d.fechas;
  return script;
}

// Runs the script, judged by the error collection: committed, or rolled back with the first
// error's description in `descripcion` (false).
bool ejecutaScript(const QString& script, long& filas, QString& descripcion) {
  data::DB_Dll& b = data::gDB();
  QString texto = script;
  // An exception from the run is swallowed here so that control reaches the error collection,
  // which decides between commit and rollback. Letting it escape would leave the transaction begun
  // by the script open.
  rt::pasaPorAlto<std::exception>([&] { b.EjecutaConsultaSQL(texto, filas); });
  long n = 0;
  if (b.gCnn().errors().Count() > 0) {
    // Taken before the rollback, which goes through the same connection and could change the
    // collection.
    descripcion = b.gCnn().errors().first().description;
    QString vuelta = QStringLiteral("ROLLBACK TRANSACTION");
    b.EjecutaConsultaSQL(vuelta, n);
    return false;
  }
  // The commit reports its rows into n, not filas, so the caller still sees the count of the
  // script itself.
  QString fin = QStringLiteral(" COMMIT TRANSACTION");
  b.EjecutaConsultaSQL(fin, n);
  return true;
}

}  // namespace

const ClaseComprobante& ClaseVentas() {
  // Built on the first call and kept until the program ends, which lets copia hold a plain pointer
  // to it. No code stands in both classes, so the order in which copia tests them does not change
  // the result.
  static const ClaseComprobante c{{"FP", "NCFP", "FC", "NC", "ND", "NP", "RM", "OT", "PR", "CB", "CBFP", "CBCT", "PG", "OPG",
                                   "TKFC", "TK", "REC"},
                                  QStringLiteral("V_MV_CPTE"),
                                  QStringLiteral("V_mv_CpteTareas"),
                                  QStringLiteral("V_mv_CpteInsumos"),
                                  QStringLiteral("V_MV_CPTE_OBSERV")};
  return c;
}

const ClaseComprobante& ClaseCompras() {
  static const ClaseComprobante c{{"FPC", "NCCP", "FCC", "NCC", "NDC", "OC", "RMC"},
                                  QStringLiteral("C_MV_CPTE"),
                                  QStringLiteral("C_mv_CpteTareas"),
                                  QStringLiteral("C_mv_CpteInsumos"),
                                  QStringLiteral("C_MV_CPTE_OBSERV")};
  return c;
}

void Renumeracion::mensaje(const QString& texto) {
  LblMensaje = texto;
  // The callback is optional, and calling an empty std::function throws, hence the test. The text
  // is stored first, so a callback that reads LblMensaje finds the new one.
  if (AlMensaje) AlMensaje(texto);
}

void Renumeracion::GeneraFacturaEnBaseAOtra(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                           const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra,
                                           bool SoloDevolverSentencia, QString& SentenciaSQL) {
  // SentenciaSQL is written only when the script is asked for and every check has passed; after a
  // refusal it still holds what the caller put there.
  copia(false, TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra, SoloDevolverSentencia, SentenciaSQL);
}

void Renumeracion::ControlaNumeroOC(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                    const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra) {
  // Needed only to fill the reference parameter: copia does not hand a script back for the
  // same-letter variant.
  QString sinUso;
  copia(true, TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra, false, sinUso);
}

void Renumeracion::copia(bool MismaLetra, const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                         const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra, bool SoloDevolverSentencia,
                         QString& SentenciaSQL) {
  // A last number other than zero means a run over several vouchers. Refusals that ask for silence
  // then show no box, so the run does not stop for the operator at each one; the date refusal and
  // a failed script are shown even so.
  const bool enTanda = rt::Val(Cajas.NROHASTA) != 0;
  auto aviso = [&](const QString& texto, const QString& titulo, bool silencioEnTanda) {
    if (!(silencioEnTanda && enTanda)) ui::MsgBox(texto, ui::vbCritical | ui::vbOKOnly, titulo);
  };
  DatosCopia d{TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra};
  // Joined as typed, with no padding or separator: "0001", "00000012" and "A" give
  // "000100000012A". The parts must therefore arrive in the width the stored identifiers use.
  d.idOrigen = Suc + Nro + Letra;
  d.idNuevo = Nvo_Suc + Nvo_Nro + Nvo_Letra;
  const QString tipo = TC.trimmed();
  d.tipoOrigen = helper::utiles().AjustaCodigo(tipo, 4);
  common::StepRunner paso(MismaLetra ? QStringLiteral("ControlaNumeroOC") : QStringLiteral("GeneraFacturaEnBaseAOtra"));
  // The whole copy runs inside this lambda. Each early return leaves the lambda, and as nothing
  // follows it in copia, that ends the copy.
  paso.ejecuta([&] {
    // 1-2. The date condition and the origin inside it (the same-letter variant has neither).
    if (!MismaLetra) paso([&] { d.fechas = condicionFechas(Cajas.FH_DESDE.trimmed(), Cajas.FH_HASTA.trimmed()); });
    if (!d.fechas.isEmpty()) {
      bool dentro = false;
      paso([&] { dentro = origenEnFechas(d); });
      if (!dentro) {
        aviso(QStringLiteral("No existe el comprobante en el rango de fechas informado."), QStringLiteral("Aviso al Operador"), false);
        return;
      }
    }
    // 3-5.
    QString cuenta;
    // From here on only a failed script sets this back to false; the refusals below return with it
    // still true.
    if (!MismaLetra) SinError = true;
    // The trimmed text is only tested, so a destination type taken from a box keeps its blanks as
    // typed.
    d.destino = Cajas.TC_D;
    if (d.destino.trimmed().isEmpty()) d.destino = Cajas.TC;
    // Both boxes empty: the origin's type (a copy under an empty type would be no voucher).
    if (d.destino.trimmed().isEmpty()) d.destino = TC;
    mensaje(QStringLiteral("Generando : ") + d.destino + QLatin1Char(' ') + Nvo_Suc + QLatin1Char('-') + Nvo_Nro + QLatin1Char('-') +
            Nvo_Letra);
    // 6-7.
    if (const QString r = rechazoCampos(d, MismaLetra); !r.isEmpty()) {
      aviso(r, kTitulo, true);
      return;
    }
    // The same-letter variant keeps tickets out of the sales class: only their entry moves.
    const bool ventas = nin(tipo, ClaseVentas().codigos) &&
                        !(MismaLetra && nin(tipo, {QStringLiteral("TKFC"), QStringLiteral("TK"), QStringLiteral("REC")}));
    const bool compras = nin(tipo, ClaseCompras().codigos);
    // Chosen from the origin's type, not the destination's, because the rows are copied within the
    // tables they already lie in.
    d.clase = ventas ? &ClaseVentas() : compras ? &ClaseCompras() : nullptr;
    // 8. The destination must be free.
    bool ocupado = false;
    paso([&] { ocupado = destinoOcupado(d); });
    if (ocupado) {
      aviso(ventas && !MismaLetra ? QStringLiteral("EL NUEVO COMPROBANTE ") + d.destino + QLatin1Char(' ') + d.idNuevo +
                                        QStringLiteral(" YA EXISTE!!!")
                                  : QStringLiteral("EL NUEVO COMPROBANTE YA EXISTE!!!"),
            kTitulo, true);
      return;
    }
    // 9. The origin row, its period, month and account.
    bool sinOrigen = false;
    paso([&] { leeOrigen(d, MismaLetra, sinOrigen, cuenta); });
    if (sinOrigen) {
      aviso(QStringLiteral("El Comprobante de Origen no Existe!!!"), kTitulo, true);
      return;
    }
    // 10. Journal and register type.
    d.registro = ObtieneTipoRegCont(ObtieneEQCpteCont(TC));
    if (d.registro.isEmpty()) {
      aviso(QString::fromUtf8("No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde configuración y "
                              "vuelva a intentarlo"),
            QStringLiteral("Aviso al Operador"), true);
      return;
    }
    // 11-12. The entry number (read here for the script handed back; the script that runs reads
    // it again under its lock) and the entry's column list.
    if (d.periodo != QLatin1String("NO")) {
      paso([&] { d.asiento = UltimoNumeroAsiento(d.mes, d.periodo, d.registro); });
      paso([&] { d.colAsientos = columnas(QStringLiteral("MV_ASIENTOS")); });
    } else if (!d.clase) {
      return;  // neither class and no entry: nothing to move
    }
    // 13. Column lists.
    if (d.clase && !d.soloAsiento)
      paso([&] {
        d.colCabecera = columnas(d.clase->cabecera);
        d.colInsumos = columnas(d.clase->insumos);
        d.colTareas = columnas(d.clase->tareas);
        d.colObservaciones = columnas(d.clase->observaciones);
      });
    paso([&] { d.colStock = columnas(QStringLiteral("V_MV_STOCK")); });
    // 14-15. The script.
    QString script = scriptComprobante(d);
    int32_t secuencias = 0;
    if (!d.colAsientos.isEmpty())
      paso([&] {
        const QString mayor = data::gDB().TextoPrimeraFila(QStringLiteral("SELECT MAX(SECUENCIA) AS M FROM MV_ASIENTOS") + dondeAsiento(d),
                                                           QStringLiteral("M"));
        // MAX over no rows gives null, read here as a blank text and turned into 0, so no entry
        // lines are copied. A highest sequence of 3 gives three inserts.
        secuencias = mayor.trimmed().isEmpty() ? 0 : static_cast<int32_t>(rt::Val(mayor));
      });
    script += scriptAsiento(d, secuencias, SoloDevolverSentencia);
    script += scriptBorrado(d);
    // The text ends without a commit. ejecutaScript closes the transaction for a script run here;
    // a caller who is handed the text has to close it.
    script = QStringLiteral(" BEGIN TRANSACTION ") + QStringLiteral("\r\r") + script;
    // 16.
    if (SoloDevolverSentencia && !MismaLetra) {
      SentenciaSQL = script;
      return;
    }
    // 17. Run, judged by the error collection.
    long filas = 0;
    QString descripcion;
    const bool corrido = ejecutaScript(script, filas, descripcion);
    const QString texto = QStringLiteral("RENUMERA ") + TC + QLatin1Char(' ') + d.idOrigen + QStringLiteral(" X ") + d.destino +
                          QLatin1Char(' ') + d.idNuevo;
    if (!MismaLetra) {
      if (!corrido) SinError = false;
      // Written after the commit or rollback, so the row recording a failure is not undone with
      // the failed script.
      common::RegistraAccion(TC, d.idOrigen, QString(), false, false, texto + (corrido ? QStringLiteral(" CORRECTO") : QStringLiteral(" ERROR")),
                             cuenta, !corrido);
    }
    if (!corrido) {
      ui::MsgBox(descripcion, ui::vbOKOnly);
      return;
    }
    // 18.
    if (filas > 0)
      mensaje(QStringLiteral("Se Ha generado el Comprobante Nro : ") + Nvo_Suc + QLatin1Char('-') + Nvo_Nro + QLatin1Char('-') +
              Nvo_Letra);
  });
}

}  // namespace renumbering
