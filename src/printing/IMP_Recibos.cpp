/*
 * Replaces the workstation's AUX_MV_CPTE rows with those of one receipt or payment order, and
 * gathers the totals its report formulas need. Genera drives the whole run: Prepara clears the old
 * rows and opens two lists, BuclePareo walks them side by side, and the later steps work on the
 * rows already stored, so their order matters. The steps share the state in e_ and run their
 * database work through one StepRunner, reached through paso_. That runner lives only as long as
 * Genera, so the private steps have to be called from there.
 */
#include "printing/IMP_Recibos.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace printing {

namespace {

using common::sinBlancos::es;

// The state is tested before EOF, so a recordset that was never opened, for example because its
// opening step was ignored, counts as having no row and the loops over it simply end.
bool hayFila(const db::Recordset& rs) { return rs.State() != db::adStateClosed && !rs.EOF(); }

// A field's value as text, through the null-safe reader (a null gives an empty text).
QString textoCampo(const db::Recordset& rs, const QString& campo) {
  return rt::CStr(helper::utiles().ValorCampo(rs.value(campo)));
}

// An amount as the rows show it: the amount decimals, no grouping, no width.
QString montoFila(const QString& texto) { return common::FmtMoneda(texto, -1, false, 0); }

}  // namespace

// ---- The row ----

void FilaRecibo::asigna(const QString& columna, const rt::Value& valor) {
  // Setting a column again replaces its value in place, whatever the case of the name, so a column
  // appears once in the INSERT. Setting "Columna1" and then "COLUMNA1" leaves one entry, under the
  // first spelling and with the second value.
  for (auto& c : columnas_) {
    if (c.first.compare(columna, Qt::CaseInsensitive) == 0) {
      c.second = valor;
      return;
    }
  }
  columnas_.append({columna, valor});
}

// A column never set and a column set to null give the same answer.
rt::Value FilaRecibo::valor(const QString& columna) const {
  for (const auto& c : columnas_)
    if (c.first.compare(columna, Qt::CaseInsensitive) == 0) return c.second;
  return rt::Value::null();
}

QString FilaRecibo::texto(const QString& columna) const {
  const rt::Value v = valor(columna);
  return v.isNull() ? QString() : rt::CStr(v);
}

// Names and values are built in step, so the nth value belongs to the nth column. Null becomes a
// bare NULL; anything else is sent as a text literal, numbers included. Column names enter the
// statement as they are, so they must be fixed names from the code, and at least one column must
// have been set.
QString FilaRecibo::sentenciaInsert() const {
  QString nombres;
  QString valores;
  for (const auto& [columna, v] : columnas_) {
    if (!nombres.isEmpty()) {
      nombres += QLatin1Char(',');
      valores += QLatin1Char(',');
    }
    nombres += columna;
    valores += v.isNull() ? QStringLiteral("NULL") : db::textLiteral(rt::CStr(v));
  }
  return QStringLiteral("INSERT INTO AUX_MV_CPTE (") + nombres + QStringLiteral(") VALUES (") + valores + QLatin1Char(')');
}

// ---- The run ----

GeneradorRecibo::GeneradorRecibo(QString TC, QString Sucursal, QString Numero, QString Letra, const QString& Cuenta,
                                 long CopiasPorPagina, long ItemsPorPagina) {
  // The arguments are moved into e_, so everything derived from them below reads the members, not
  // the parameters. For example "0001", "00000012" and "A" give the IdComprobante "000100000012A";
  // no part is trimmed or padded here.
  e_.TC = std::move(TC);
  e_.Sucursal = std::move(Sucursal);
  e_.Numero = std::move(Numero);
  e_.Letra = std::move(Letra);
  e_.IdComprobante = e_.Sucursal + e_.Numero + e_.Letra;
  e_.TCAjustado = helper::utiles().AjustaCodigo(e_.TC.trimmed(), 4);
  e_.Cuenta = Cuenta.trimmed();
  e_.CopiasPorPagina = CopiasPorPagina;
  e_.ItemsPorPagina = ItemsPorPagina;
  e_.Usuario = data::Session::current().ClaveEstacion;
  // Decides which accounts Prepara asks for and which voucher types FilasCancelaciones accepts.
  e_.EsRecibo = es(e_.TC, "CB") || es(e_.TC, "CBFP") || es(e_.TC, "CBCT");
}

data::DB_Dll& GeneradorRecibo::base() const { return data::gDB(); }

// Works on a copy of the statement, so the caller's text stays as it was. The same recordset may
// be opened again with another query, as the fallback searches in ColumnasAplicacion do.
void GeneradorRecibo::Abre(const QString& sql, db::Recordset& rs) {
  QString texto = sql;
  base().AbrirRecordset(texto, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
}

// Runs on the same connection on which Genera opens its transaction, so the rows stored here
// belong to it.
void GeneradorRecibo::Ejecuta(const QString& sql) { base().gCnn().Execute(sql); }

rt::Money GeneradorRecibo::Importe(const db::Recordset& rs, const QString& campo) const {
  return helper::utiles().TextoACurrency(textoCampo(rs, campo));
}

// Without an account the text in front comes back unchanged and the query covers all accounts. The
// callers here pass a blank because the value before it is already a complete literal; the default
// argument begins with a quote mark and would unbalance these statements.
QString GeneradorRecibo::CondicionCuenta(const QString& antes) const {
  if (e_.Cuenta.isEmpty()) return antes;
  return antes + QStringLiteral(" AND CUENTA = ") + db::textLiteral(e_.Cuenta) + QLatin1Char(' ');
}

void GeneradorRecibo::Genera(QStringList& Formulas) {
  common::StepRunner paso(QStringLiteral("GeneraAuxiliarRecibo_PagoCobranza"));
  paso_ = &paso;

  // The rows go in one transaction of the run's own when the caller has none open: a payment
  // order of some hundred vouchers would otherwise wait on the disk once per row. What the run
  // stored is committed also when the operator ends it.
  db::Connection& cn = base().gCnn();
  // Set only after BeginTrans has returned. If the start fails, or the caller already has a
  // transaction open, it stays false and the commit below is left out, so a caller's transaction
  // is never committed here.
  bool propia = false;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (cn.State() == db::adStateOpen && cn.transactionCount() == 0) {
      cn.BeginTrans();
      propia = true;
    }
  });

  // The order is binding: the filler counts the rows of the pairing and of the settled vouchers,
  // the copies must include the filler, and the formulas need the finished totals. When Prepara
  // answers false, the earlier rows are already deleted and Formulas stays untouched.
  paso.ejecuta([&] {
    if (!Prepara()) return;
    BuclePareo();
    FilasCancelaciones();
    FilasRelleno();
    Copias();
    ImportesCabecera();
    ArmaFormulasRecibo(Formulas);
  });

  if (propia) paso.intenta([&] { cn.CommitTrans(); });
  paso_ = nullptr;
}

// Set-up 1 to 10; false when the document has neither applications nor entry lines.
bool GeneradorRecibo::Prepara() {
  common::StepRunner& paso = *paso_;
  paso([&] {
    e_.IncluirCuitLibrador =
        data::Cfg(QStringLiteral("IncluirCuitLibrador")).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
  });
  // Four accounts come back, but only the discount account is kept for the run.
  paso([&] {
    QString iva, ib, gan, descuento;
    accounting::ObtieneCuentasRetenciones(iva, ib, gan, descuento, e_.EsRecibo);
    e_.CuentaDescuento = descuento;
  });
  // Deletes by workstation alone, so rows left by a print of another document go too. It has to
  // come before the first insert.
  paso([&] {
    QString borrado = QStringLiteral("DELETE AUX_MV_CPTE WHERE USUARIO = ") + db::textLiteral(e_.Usuario);
    long afectadas = 0;
    base().EjecutaConsultaSQL(borrado, afectadas);
  });
  // Several applications to the same origin are added up: 100.00 and 50.00 under one account give
  // one row of 150.00. CUENTA is part of the grouping, so the same origin under two accounts gives
  // two rows.
  paso([&] {
    Abre(QStringLiteral("SELECT CUENTA,TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, SUM(IMPORTE) AS IMPORTE, TC_PRINT, "
                        "IDCOMPROBANTE_PRINT, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN From MV_APLICACION ") +
             QStringLiteral(" WHERE TC_PRINT = ") + db::textLiteral(e_.TCAjustado) +
             QStringLiteral(" AND IDCOMPROBANTE_PRINT = ") + db::textLiteral(e_.IdComprobante) +
             QStringLiteral(" GROUP BY CUENTA, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, TC_PRINT, IDCOMPROBANTE_PRINT, "
                            "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN ORDER BY TCO_ORIGEN, IDCOMPROBANTE_ORIGEN"),
         e_.Aplicaciones);
  });
  paso([&] {
    Abre(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = ") + db::textLiteral(e_.TCAjustado) +
             QStringLiteral(" AND SUCURSAL = ") + db::textLiteral(e_.Sucursal) + QStringLiteral(" AND NUMERO = ") +
             db::textLiteral(e_.Numero) + QStringLiteral(" AND LETRA = ") + db::textLiteral(e_.Letra),
         e_.Asientos);
  });
  // An empty list returns before MoveLast, which needs a row to go to. MoveFirst then puts the
  // list back at its start, where BuclePareo expects it.
  const auto cuenta = [](db::Recordset& rs) -> long {
    if (rs.EOF() && rs.BOF()) return 0;
    rs.MoveLast();
    const long n = rs.RecordCount();
    rs.MoveFirst();
    return n;
  };
  paso([&] { e_.CantAplicaciones = cuenta(e_.Aplicaciones); });
  paso([&] { e_.CantAsientos = cuenta(e_.Asientos); });
  if (e_.CantAplicaciones == 0 && e_.CantAsientos == 0) return false;
  // On a tie the applications lead. The choice also decides where ColumnasAplicacion looks for the
  // voucher's date and total.
  e_.LideranAsientos = e_.CantAplicaciones < e_.CantAsientos;
  return true;
}

// The pairing loop: one stored row per pass of the leading list.
void GeneradorRecibo::BuclePareo() {
  common::StepRunner& paso = *paso_;
  db::Recordset& lider = e_.LideranAsientos ? e_.Asientos : e_.Aplicaciones;
  db::Recordset& otra = e_.LideranAsientos ? e_.Aplicaciones : e_.Asientos;
  // With three applications and one entry line the applications lead: the first row carries both
  // sides, the second and third only the left one. The shorter list is at its end by then, and
  // hayFila keeps its columns from being set.
  while (hayFila(lider)) {
    e_.Fila.limpia();
    e_.Fila.asigna(QStringLiteral("USUARIO"), e_.Usuario);
    // The type is stored as passed, not fitted to width. FilasRelleno and Copias look the rows up
    // by this same value, so the three must stay alike.
    e_.Fila.asigna(QStringLiteral("TC"), e_.TC);
    e_.Fila.asigna(QStringLiteral("IDCOMPROBANTE"), e_.IdComprobante);
    e_.Fila.asigna(QStringLiteral("IDCOMPLEMENTO"), QStringLiteral("0"));
    e_.Fila.asigna(QStringLiteral("TIPO"), QStringLiteral("1"));
    if (hayFila(e_.Aplicaciones)) ColumnasAplicacion();
    // The totals are read back from the row's formatted columns, so they add up the amounts as
    // shown. The three conversions come before the first addition, so repeating the step after a
    // failed conversion counts nothing twice.
    paso([&] {
      const helper::ClsUtiles& u = helper::utiles();
      const rt::Money cpte = u.TextoACurrency(e_.Fila.texto(QStringLiteral("COLUMNA9")));
      const rt::Money aplicado = u.TextoACurrency(e_.Fila.texto(QStringLiteral("COLUMNA3")));
      const rt::Money saldo = u.TextoACurrency(e_.Fila.texto(QStringLiteral("COLUMNA11")));
      e_.TotalImporteCpte += cpte;
      e_.TotalAplicado += aplicado;
      e_.TotalSaldo += saldo;
    });
    if (hayFila(e_.Asientos)) paso([&] { CargaMedioDePago(); });
    paso([&] { Ejecuta(e_.Fila.sentenciaInsert()); });
    // A step apart from the insert: when a failed insert is ignored, the lists still move on and
    // the loop does not stay on the same row.
    paso([&] {
      if (hayFila(lider)) lider.MoveNext();
      // The other list moves only while the leader still has a row and it has one itself, so it is
      // never moved past its end.
      if (hayFila(lider) && hayFila(otra)) otra.MoveNext();
    });
  }
}

// The left side of a row: the applied voucher's type and number, date, total, applied amount and
// open balance. With the applied vouchers leading, a purchase type is read from C_MV_CPTE.
void GeneradorRecibo::ColumnasAplicacion() {
  common::StepRunner& paso = *paso_;
  const helper::ClsUtiles& u = helper::utiles();
  const db::Recordset& ap = e_.Aplicaciones;
  // Filled by the first step and used by the later ones as search values; they are declared
  // outside because each step is its own function.
  QString tco, suc, num, let;
  paso([&] {
    tco = textoCampo(ap, QStringLiteral("TCO_ORIGEN"));
    suc = textoCampo(ap, QStringLiteral("SUCURSAL_ORIGEN"));
    num = textoCampo(ap, QStringLiteral("NUMERO_ORIGEN"));
    let = textoCampo(ap, QStringLiteral("LETRA_ORIGEN"));
    e_.Fila.asigna(QStringLiteral("COLUMNA2"), tco.trimmed() + QLatin1Char('-') + suc + num + let);
  });
  const QString tcoAjustado = db::textLiteral(u.AjustaCodigo(tco, 4));

  paso([&] {
    db::Recordset rs;
    // Two ways to the same two columns. With the applications leading, the voucher is looked for
    // in the table of its system and then in the entries, taking IMPORTE. With the entry lines
    // leading, V_MV_CPTE comes first, and the entries then give CABIMPORTE as the total and
    // FECHASUBDIARIO as the date, or FECHA when that is null.
    if (!e_.LideranAsientos) {
      const QString sistema = base().DatosTabla(QStringLiteral("V_TA_CPTE"), tco, QStringLiteral("SISTEMA"),
                                                QStringLiteral("Codigo"));
      const QString tabla = es(sistema, "COMPRAS") ? QStringLiteral("C_MV_CPTE") : QStringLiteral("V_MV_CPTE");
      Abre(QStringLiteral("SELECT FECHA,IMPORTE FROM ") + tabla + QStringLiteral(" WHERE TC = ") + tcoAjustado +
               QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(suc + num + let) + CondicionCuenta(QStringLiteral(" ")),
           rs);
      if (rs.EOF())
        Abre(QStringLiteral("SELECT FECHA,IMPORTE FROM MV_ASIENTOS WHERE TC = ") + tcoAjustado +
                 QStringLiteral(" AND SUCURSAL + NUMERO + LETRA = ") + db::textLiteral(suc + num + let) +
                 CondicionCuenta(QStringLiteral(" ")),
             rs);
      const QString fecha = textoCampo(rs, QStringLiteral("FECHA"));
      const QString importe = montoFila(textoCampo(rs, QStringLiteral("IMPORTE")));
      e_.Fila.asigna(QStringLiteral("COLUMNA1"), fecha);
      e_.Fila.asigna(QStringLiteral("COLUMNA9"), importe);
      return;
    }
    Abre(QStringLiteral("SELECT FECHA,IMPORTE FROM V_MV_CPTE WHERE TC = ") + tcoAjustado +
             QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(suc + num + let) + CondicionCuenta(QStringLiteral(" ")),
         rs);
    QString fecha, importe;
    if (!rs.EOF()) {
      fecha = textoCampo(rs, QStringLiteral("FECHA"));
      importe = montoFila(textoCampo(rs, QStringLiteral("IMPORTE")));
    } else {
      Abre(QStringLiteral("SELECT FECHA,CABIMPORTE, FECHASUBDIARIO FROM MV_ASIENTOS WHERE TC = ") + tcoAjustado +
               QStringLiteral(" AND SUCURSAL = ") + db::textLiteral(suc) + QStringLiteral(" AND NUMERO = ") +
               db::textLiteral(num) + QStringLiteral(" AND LETRA = ") + db::textLiteral(let) +
               CondicionCuenta(QStringLiteral(" ")),
           rs);
      const rt::Value subdiario = rs.value(QStringLiteral("FECHASUBDIARIO"));
      fecha = subdiario.isNull() ? textoCampo(rs, QStringLiteral("FECHA")) : rt::CStr(subdiario);
      importe = montoFila(textoCampo(rs, QStringLiteral("CABIMPORTE")));
    }
    e_.Fila.asigna(QStringLiteral("COLUMNA1"), fecha);
    e_.Fila.asigna(QStringLiteral("COLUMNA9"), importe);
  });

  paso([&] {
    db::Recordset rs;
    Abre(QStringLiteral("SELECT SALDO FROM VE_SALDOAPLICACION WHERE TCO_ORIGEN = ") + tcoAjustado +
             QStringLiteral(" AND SUCURSAL_ORIGEN = ") + db::textLiteral(suc) + QStringLiteral(" AND NUMERO_ORIGEN = ") +
             db::textLiteral(num) + QStringLiteral(" AND LETRA_ORIGEN = ") + db::textLiteral(let) +
             CondicionCuenta(QStringLiteral(" ")),
         rs);
    // A voucher without a row in the balance view is shown with a plain "0", which does not pass
    // through the amount format.
    const QString saldo = rs.EOF() ? QStringLiteral("0") : montoFila(textoCampo(rs, QStringLiteral("SALDO")));
    e_.Fila.asigna(QStringLiteral("COLUMNA11"), saldo);
  });

  // IMPORTE is the sum per origin computed by the query in Prepara, not a single application.
  paso([&] { e_.Fila.asigna(QStringLiteral("COLUMNA3"), montoFila(textoCampo(ap, QStringLiteral("IMPORTE")))); });
}

// ---- After the loop ----

// Step 1: the applications of other vouchers listed on this document's print.
void GeneradorRecibo::FilasCancelaciones() {
  common::StepRunner& paso = *paso_;
  // Other types, such as the retention certificates, get no rows from this step.
  const bool pago = es(e_.TC, "PG") || es(e_.TC, "OPG") || es(e_.TC, "PGFP");
  if (e_.EsRecibo || pago) {
    paso([&] {
      QString sql = QStringLiteral("SELECT * FROM MV_APLICACION WHERE TC_PRINT = ") + db::textLiteral(e_.TCAjustado) +
                    QStringLiteral(" AND IDCOMPROBANTE_PRINT = ") + db::textLiteral(e_.IdComprobante);
      if (e_.EsRecibo)
        sql += QStringLiteral(" AND (TC = 'NC' OR TC = 'CB' OR TC = 'CBCT' OR TC = 'CBFP') ");
      else
        sql += QStringLiteral(" AND (TC = 'NCC' OR TC = 'NCCP' OR TC = 'ND' OR TC = 'FC'  OR TC = 'PG' OR TC = 'OPG' OR "
                              "TC = 'CJA' OR TC = 'CC' OR TC = 'RC') ");
      if (!e_.Cuenta.isEmpty()) sql += QStringLiteral(" AND CUENTA = ") + db::textLiteral(e_.Cuenta) + QLatin1Char(' ');
      // Leaves out applications made by the printed document itself, so only those of other
      // vouchers are listed here.
      sql += QStringLiteral(" AND (TC + IDCOMPROBANTE <> ") + db::textLiteral(e_.TC + e_.IdComprobante) +
             QStringLiteral(") ORDER BY IDCOMPROBANTE_PRINT");
      // Reuses the recordset of the pairing loop, which is finished with it. CantAplicaciones
      // keeps the count of the first list.
      Abre(sql, e_.Aplicaciones);
    });
    while (hayFila(e_.Aplicaciones)) {
      paso([&] {
        const db::Recordset& ap = e_.Aplicaciones;
        const rt::Money importe = Importe(ap, QStringLiteral("IMPORTE"));
        const QString tc = textoCampo(ap, QStringLiteral("TC"));
        // A row of its own with only right-side columns; the applied voucher's columns stay null.
        FilaRecibo fila;
        fila.asigna(QStringLiteral("USUARIO"), e_.Usuario);
        fila.asigna(QStringLiteral("TC"), e_.TC);
        fila.asigna(QStringLiteral("IDCOMPROBANTE"), e_.IdComprobante);
        fila.asigna(QStringLiteral("IDCOMPLEMENTO"), QStringLiteral("0"));
        fila.asigna(QStringLiteral("TIPO"), QStringLiteral("1"));
        fila.asigna(QStringLiteral("COLUMNA4"), tc);
        fila.asigna(QStringLiteral("COLUMNA6"), tc + QLatin1Char(' ') + textoCampo(ap, QStringLiteral("IDCOMPROBANTE")));
        fila.asigna(QStringLiteral("COLUMNA8"), montoFila(rt::CStr(rt::Value(importe))));
        fila.asigna(QStringLiteral("COLUMNA10"), QStringLiteral("   1"));
        Ejecuta(fila.sentenciaInsert());
        // Added after the insert, so a failed insert does not count, and repeating the step does
        // not add the amount twice.
        e_.TotalMediosPago += importe;
      });
      // Kept apart from the insert so that ignoring a failed row still goes on to the next one.
      paso([&] { e_.Aplicaciones.MoveNext(); });
    }
  }
  rt::pasaPorAlto<rt::RuntimeError>([&] { base().CierraRecordset(e_.Aplicaciones); });
}

// Step 2: blank rows up to the page's items; a document longer than a page gets none.
void GeneradorRecibo::FilasRelleno() {
  // -1 means the page has no fixed number of items.
  if (e_.ItemsPorPagina == -1) return;
  common::StepRunner& paso = *paso_;
  long cantidad = 0;
  paso([&] {
    db::Recordset rs;
    Abre(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE TC = ") + db::textLiteral(e_.TC) +
             QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(e_.IdComprobante) +
             QStringLiteral(" AND USUARIO = ") + db::textLiteral(e_.Usuario),
         rs);
    cantidad = helper::utiles().TextoALong(rt::CStr(helper::utiles().ValorCampo(rs.value(0))));
  });
  // The count stays 0 when its step failed and was ignored, and then no filler is written either.
  if (cantidad <= 0 || cantidad >= e_.ItemsPorPagina) return;
  const QString sql = QStringLiteral(" INSERT INTO AUX_MV_CPTE (TC,IDCOMPROBANTE,IDCOMPLEMENTO, USUARIO,COLUMNA4,TIPO) VALUES (") +
                      db::textLiteral(e_.TC) + QLatin1Char(',') + db::textLiteral(e_.IdComprobante) + QStringLiteral(",0,") +
                      db::textLiteral(e_.Usuario) + QStringLiteral(",'  ','1')");
  // With 10 items per page and 7 rows stored, i runs over 7, 8 and 9 and three blank rows are
  // added.
  for (long i = cantidad; i < e_.ItemsPorPagina; ++i) paso([&] { Ejecuta(sql); });
}

// Step 3: the rows of copy 1 again for each further copy on the page, in their order.
void GeneradorRecibo::Copias() {
  common::StepRunner& paso = *paso_;
  // TIPO is missing on purpose, as it is the one value that changes per copy. A column added to
  // the rows must be added here as well, or the copies will lack it.
  static const QString columnas = QStringLiteral(
      "TC, USUARIO, Seccion, IDCOMPROBANTE, IDCOMPLEMENTO, COLUMNA1, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, COLUMNA6, "
      "COLUMNA7, COLUMNA8, Encabezado, PieDePagina, COLUMNA9, COLUMNA10, COLUMNA11");
  // Starts at 2 because the stored rows are copy 1, so one copy per page adds nothing. Reading
  // only TIPO '1' keeps the copies from multiplying: 10 rows and 3 copies give 30 rows, whereas
  // copying every row each time would give 40.
  for (long n = 2; n <= e_.CopiasPorPagina; ++n) {
    paso([&] {
      Ejecuta(QStringLiteral("INSERT INTO AUX_MV_CPTE (") + columnas + QStringLiteral(", TIPO) SELECT ") + columnas +
              QStringLiteral(", ") + db::textLiteral(QString::number(n)) +
              QStringLiteral(" FROM AUX_MV_CPTE WHERE USUARIO = ") + db::textLiteral(e_.Usuario) +
              QStringLiteral(" AND TC = ") + db::textLiteral(e_.TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
              db::textLiteral(e_.IdComprobante) + QStringLiteral(" AND TIPO = '1' ORDER BY ID"));
    });
  }
}

// Step 4: the header's retentions and discount when the entry gave none; its SUSS retention when
// the entry gave none of that.
void GeneradorRecibo::ImportesCabecera() {
  common::StepRunner& paso = *paso_;
  const QString sql = QStringLiteral("SELECT * From V_MV_CPTE  WHERE TC = ") + db::textLiteral(e_.TCAjustado) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(e_.IdComprobante);
  if (e_.CantAsientos == 0) {
    paso([&] {
      db::Recordset rs;
      Abre(sql, rs);
      if (rs.EOF()) return;
      // All five amounts are read before the first is assigned, so a failed read leaves the totals
      // as they were instead of half replaced.
      const rt::Money gan = Importe(rs, QStringLiteral("RETGAN_Importe"));
      const rt::Money iva = Importe(rs, QStringLiteral("RETIVA_Importe"));
      const rt::Money ib = Importe(rs, QStringLiteral("RETIBR_Importe"));
      const rt::Money desc = Importe(rs, QStringLiteral("ImpDescuento1"));
      const rt::Money suss = Importe(rs, QStringLiteral("retsuss_importe"));
      e_.RetGanancias = gan;
      e_.RetIVA = iva;
      e_.RetIBrutos = ib;
      e_.Descuentos = desc;
      e_.RetSUSS = suss;
    });
  }
  // Tested on the amount, not on the number of entry lines, so it also covers an entry that has
  // lines but no such retention. If the block above already found zero, the second read gives zero
  // again.
  if (e_.RetSUSS == rt::Money()) {
    paso([&] {
      db::Recordset rs;
      Abre(sql, rs);
      if (!rs.EOF()) e_.RetSUSS = Importe(rs, QStringLiteral("retsuss_importe"));
    });
  }
}

void GeneraAuxiliarRecibo_PagoCobranza(QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                                       QString& Cuenta, QStringList& Formulas, long CopiasPorPagina,
                                       long ItemsPorPagina) {
  // The generator works on copies, so although the parameters are references, only Formulas can
  // change for the caller.
  GeneradorRecibo generador(TC, Sucursal, Numero, Letra, Cuenta, CopiasPorPagina, ItemsPorPagina);
  generador.Genera(Formulas);
}

}  // namespace printing
