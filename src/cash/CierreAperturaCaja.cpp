// The day record of a cash box: look-up, opening, closing and the day's totals.
#include "cash/CierreAperturaCaja.h"

#include "cash/EstadoCaja.h"
#include "common/Scripts.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QDate>

namespace cash {

namespace {

// SQL Server's native number for a violated primary key or unique constraint. It is the one
// failure VerificaApertura answers with another try; on any other error it leaves the loop.
constexpr int32_t kClaveDuplicada = 2627;
constexpr int kIntentosApertura = 5;

// Changes the caller's string as well as returning it. The routines below rely on this: once one
// statement has been built through caja4, IdCaja itself holds the fitted code and can go straight
// into the next.
QString caja4(QString& IdCaja) {
  IdCaja = helper::utiles().AjustaCodigo(IdCaja, 4);
  return IdCaja;
}

// Null and blank text count as 0 and are tested before CCur gets the value. A SUM over no rows
// comes back as Null, so an idle day gives 0 here.
rt::Money monto(const rt::Value& v) { return v.isNull() || rt::toText(v).trimmed().isEmpty() ? rt::Money() : rt::CCur(v); }

// The first row's value of a query; Null without a row or when the read failed.
rt::Value primerValor(QString sql, const QString& campo) {
  // v starts as Null and changes only when the recordset is open and has a row, and the value is
  // taken before the recordset is closed. A row whose column is NULL gives the same Null as no
  // row, so callers use a column that is filled in each row, such as IdCierre, to test whether a
  // row exists.
  db::Recordset rs;
  data::DB_Dll& b = data::gDB();
  b.AbrirRecordset(sql, rs);
  rt::Value v = rt::Value::null();
  if (rs.State() != 0 && !rs.EOF()) v = rs.value(campo);
  b.CierraRecordset(rs);
  return v;
}

QString filaDeLaCaja(const QString& caja, const QString& Fecha) {
  // Expects a code already fitted by caja4. It selects the whole row so that each caller can name
  // the column it wants, and a bad date raises from LiteralFecha before any query is sent.
  return QStringLiteral("SELECT * FROM V_MV_CIERRECAJA WHERE idCaja = ") + db::textLiteral(caja) +
         QStringLiteral(" AND FechaOperativa = ") + LiteralFecha(Fecha);
}

// A statement by itself; its first error shown (OK only, the program's title). True when it ran.
bool ejecuta(QString sql) {
  // Success is read from the connection's error list, not from the row count, so an UPDATE that
  // matches no row still counts as run. Showing the message is left to the caller, which lets
  // VerificaApertura look at the native code first.
  data::DB_Dll& b = data::gDB();
  long filas = 0;
  b.EjecutaConsultaSQL(sql, filas);
  if (b.gCnn().errors().Count() == 0) return true;
  return false;
}

void muestraPrimerError() {
  // Reads the list left by the last statement, so it has to be called before the connection is
  // used again. An empty list shows nothing.
  const db::Errors& e = data::gDB().gCnn().errors();
  if (e.Count() > 0) ui::MsgBox(e.first().description, ui::vbOKOnly);
}

// Each total from one query of its `saldo`; a failed read or no row leaves 0.
rt::Money saldo(const QString& sql) {
  // r is assigned only after both the read and the conversion have succeeded, so a failure in one
  // total does not stop the others. Every query passed here must alias its sum as saldo.
  rt::Money r;
  rt::pasaPorAlto<std::exception>([&] { r = monto(primerValor(sql, QStringLiteral("saldo"))); });
  return r;
}

}  // namespace

QString LiteralFecha(const QString& Fecha) {
  // Surrounding blanks are dropped, then the text must name a real day: "05/03/2024" is 5 March,
  // while "31/02/2024" is refused. Parsing with a fixed pattern keeps day and month from being
  // swapped by regional settings.
  const QDate d = QDate::fromString(Fecha.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) throw rt::RuntimeError(13, QStringLiteral("No coinciden los tipos"));
  return db::dateLiteral(d);
}

// The id goes to the caller and into the session state alike, and 0 replaces an earlier id when
// there is no row or the read fails. VerificaApertura hands out that stored id for an existing
// row, so this look-up has to come first for the same box and date.
int32_t ObtieneIdCierre(QString& IdCaja, QString& Fecha) {
  int32_t id = 0;
  rt::pasaPorAlto<std::exception>([&] {
    const rt::Value v = primerValor(filaDeLaCaja(caja4(IdCaja), Fecha), QStringLiteral("IdCierre"));
    if (!v.isNull()) id = static_cast<int32_t>(rt::toLong(v));
  });
  estadoCaja().IdCierreActual = id;
  return id;
}

// Looks for the row first and inserts one only when none is found. The new id is worked out on
// this side, as highest plus one, so the insert may collide with another box and is repeated with
// a freshly read id.
void VerificaApertura(QString& IdCaja, QString& Fecha, int32_t& IdCierre) {
  EstadoCaja& e = estadoCaja();
  data::Session& s = data::Session::current();
  common::StepRunner paso(QStringLiteral("VerificaApertura"));
  bool existe = false;
  paso.ejecuta([&] {
    // This call also fits IdCaja in place, and the INSERT below uses it in that form.
    paso([&] { existe = !primerValor(filaDeLaCaja(caja4(IdCaja), Fecha), QStringLiteral("IdCierre")).isNull(); });
    if (existe) {
      IdCierre = e.IdCierreActual;
      // Leaves the whole opening, not just a step, so no second row is inserted for the box and
      // date.
      return;
    }
    // Each try reads the maximum again. If the highest id is 41, two boxes both try 42; the slower
    // one gets the duplicate error, reads 42 and inserts 43.
    for (int intento = 0; intento < kIntentosApertura; ++intento) {
      bool duplicado = false;
      paso([&] {
        const rt::Value mayor = primerValor(QStringLiteral("SELECT MAX(idcierre) AS idcierre FROM V_MV_CIERRECAJA"),
                                            QStringLiteral("idcierre"));
        // An empty table gives a Null maximum, and numbering starts at 1.
        e.IdCierreActual = mayor.isNull() ? 1 : static_cast<int32_t>(rt::toLong(mayor)) + 1;
      });
      paso([&] {
        const QString sql =
            QStringLiteral("INSERT INTO V_MV_CIERRECAJA (IdCierre, FechaOperativa, Usuario, Unegocio, IdCaja, FechaApertura) "
                           "VALUES (") +
            db::numberLiteral(int(e.IdCierreActual)) + QStringLiteral(", ") + LiteralFecha(Fecha) + QStringLiteral(", ") +
            db::textLiteral(s.UsuarioLogeado) + QStringLiteral(", ") + db::textLiteral(s.UnegocioSesion) +
            QStringLiteral(", ") + db::textLiteral(IdCaja) + QStringLiteral(", ") +
            db::dateLiteral(common::FechaServidor()) + QLatin1Char(')');
        // Returns from this step only. duplicado is still false, so the loop ends at the break
        // below.
        if (ejecuta(sql)) return;
        const db::Errors& errores = data::gDB().gCnn().errors();
        duplicado = errores.first().nativeError == kClaveDuplicada;
        // Another box took the id between the read and the insert: the next one is tried.
        if (!duplicado || intento == kIntentosApertura - 1) muestraPrimerError();
      });
      // Goes round again for a duplicate key alone; success and other errors both stop here.
      if (!duplicado) break;
    }
    IdCierre = e.IdCierreActual;
  });
}

// Works from the id in the box's own row, not from the session's current id, and both updates are
// keyed by it. The steps are guarded one by one, so a failed closing date does not keep the totals
// from being written.
void CierraCaja(QString& IdCaja, QString& Fecha, int32_t& IdCierre) {
  rt::Value fila = rt::Value::null();
  rt::pasaPorAlto<std::exception>(
      [&] { fila = primerValor(filaDeLaCaja(caja4(IdCaja), Fecha), QStringLiteral("IdCierre")); });
  // A failed read also leaves fila Null and is treated like a missing row: nothing is updated.
  if (fila.isNull()) return;
  const int32_t id = static_cast<int32_t>(rt::toLong(fila));
  const QString donde = QStringLiteral(" WHERE IDCIERRE = ") + db::numberLiteral(int(id));
  rt::pasaPorAlto<std::exception>([&] {
    // USUARIO was filled by the opening INSERT; the closing operator replaces that name.
    if (!ejecuta(QStringLiteral("UPDATE V_MV_CIERRECAJA SET FECHACIERRE = ") + db::dateLiteral(common::FechaServidor()) +
                 QStringLiteral(", USUARIO = ") + db::textLiteral(data::gDB().gUsuario) + donde))
      muestraPrimerError();
  });
  TotalesCaja t;
  rt::pasaPorAlto<std::exception>([&] { CalculaTotalesCaja(IdCaja, Fecha, t); });
  rt::pasaPorAlto<std::exception>([&] {
    // Column names paired with their values. The counted cash and the opening change were read
    // from this same row, so they return to it unchanged, except that an empty one becomes 0.
    const std::pair<const char*, rt::Money> columnas[] = {
        {"TotalVenta", t.TotalVenta},       {"TotalProforma", t.TotalProforma},
        {"TotalCob", t.TotalCob},           {"TotalCobP", t.TotalCobP},
        {"TotalOtrosIngresos", t.TotalOtrosIngresos}, {"TotalGastos", t.TotalGastos},
        {"TotalTarjetas", t.TotalTarjetas}, {"TotalEfectivo", t.TotalEfectivo},
        {"TotalEfectivoInformado", t.TotalEfectivoInformado}, {"TotalOtros", t.TotalOtros},
        {"CambioInicial", t.CambioInicial}, {"CambioFinal", t.CambioFinal},
        {"DifCaja", t.DifCaja}};
    // The pairs are joined into one UPDATE, so the totals are stored together or not at all.
    QStringList pares;
    for (const auto& [columna, valor] : columnas)
      pares << QLatin1String(columna) + QStringLiteral(" = ") + db::numberLiteral(valor);
    if (!ejecuta(QStringLiteral("UPDATE V_MV_CIERRECAJA SET ") + pares.join(QStringLiteral(", ")) + donde))
      muestraPrimerError();
  });
  IdCierre = id;
}

void CalculaTotalesCaja(QString& IdCaja, QString& Fecha, TotalesCaja& Totales) {
  // Fits IdCaja and keeps it as a quoted literal, ready to be appended to the statements below.
  const QString caja = db::textLiteral(caja4(IdCaja));
  const QString gasto = data::Cfg(QStringLiteral("VELM_CUENTAEGRESO")).trimmed();
  QString efectivo;
  rt::pasaPorAlto<std::exception>([&] {
    efectivo = data::gDB().DatosTabla(QStringLiteral("MA_CUENTAS"), data::Cfg(QStringLiteral("MedioDePagoContado")).trimmed(),
                                      QStringLiteral("Codigo"), QStringLiteral("CodigoOpcional"));
  });
  // Clears what the caller's structure held before, so no figure from another box or day remains.
  Totales = TotalesCaja{};
  // Built once, outside any guard: a malformed date raises to the caller before the first total is
  // queried.
  const QString fecha = LiteralFecha(Fecha);
  // Debits add and everything else subtracts: a D entry of 100 and an H entry of 30 give 70.
  const QString firmado = QStringLiteral("SUM(CASE WHEN [debe-haber] = 'D' THEN Importe ELSE -Importe END)");
  // Leaves out entries whose origin starts with the seven characters TRANSF:. The IS NULL test is
  // needed because in SQL a comparison with NULL is not true, and entries without an origin would
  // otherwise drop out.
  const QString noTransf = QStringLiteral(" AND (MV_ASIENTOS.CPTE_ORIGEN IS NULL OR SUBSTRING(MV_ASIENTOS.CPTE_ORIGEN, 1, 7) <> 'TRANSF:')");
  // Ends in "fecha = ", so the date literal must be the very next thing appended. The join limits
  // the entries to accounts that have a payment method.
  const QString mediosDePago = QStringLiteral(
      " FROM MV_ASIENTOS INNER JOIN MA_CUENTAS ON MV_ASIENTOS.CUENTA = MA_CUENTAS.CODIGO WHERE MA_CUENTAS.MedioDePago IS NOT "
      "NULL AND MA_CUENTAS.MedioDePago <> '' AND MV_ASIENTOS.IMPORTE > 0 AND MV_ASIENTOS.fecha = ");
  // The same signed sum with the table named, for the queries that join MA_CUENTAS.
  const QString firmadoAst = QStringLiteral(
      "SUM(CASE WHEN MV_ASIENTOS.[DEBE-HABER] = 'D' THEN MV_ASIENTOS.IMPORTE ELSE -MV_ASIENTOS.IMPORTE END)");
  Totales.TotalVenta = saldo(QStringLiteral("SELECT ") + firmado + QStringLiteral(" AS saldo FROM LibroIvaVentas WHERE fecha = ") +
                             fecha + QStringLiteral(" AND IdCajas = ") + caja);
  Totales.TotalProforma = saldo(QStringLiteral("SELECT ") + firmado +
                                QStringLiteral(" AS saldo FROM mv_asientos WHERE (tc = 'FP' OR tc = 'NCFP') AND secuencia = 1 "
                                               "AND fecha = ") +
                                fecha + QStringLiteral(" AND IdCajas = ") + caja);
  Totales.TotalCob = saldo(QStringLiteral("SELECT ") + firmado +
                           QStringLiteral(" AS saldo FROM v_cobranzasporusuario WHERE (tc = 'CB' OR tc = 'CBCT') AND fecha = ") +
                           fecha + QStringLiteral(" AND IdCajas = ") + caja);
  Totales.TotalCobP = saldo(QStringLiteral("SELECT ") + firmado +
                            QStringLiteral(" AS saldo FROM v_cobranzasporusuario WHERE tc = 'CBFP' AND fecha = ") + fecha +
                            QStringLiteral(" AND IdCajas = ") + caja);
  Totales.TotalOtrosIngresos =
      saldo(QStringLiteral("SELECT SUM(importe) AS saldo FROM MV_ASIENTOS WHERE CUENTA = ") + db::textLiteral(efectivo) +
            QStringLiteral(" AND [DEBE-HABER] = 'D' AND tc NOT IN ('CB', 'CBCT', 'CBFP', 'TK', 'TKFC', 'FC') AND fecha = ") +
            fecha);
  Totales.TotalGastos = saldo(QStringLiteral("SELECT ") + firmado + QStringLiteral(" AS saldo FROM mv_asientos WHERE cuenta = ") +
                              db::textLiteral(gasto) + QStringLiteral(" AND fecha = ") + fecha +
                              QStringLiteral(" AND IdCajas = ") + caja);
  // Net movement of the cash account, without transfers; it is one of the terms of DifCaja below.
  Totales.TotalEfectivo = saldo(QStringLiteral("SELECT ") + firmadoAst + QStringLiteral(" AS saldo FROM MV_ASIENTOS WHERE CUENTA = ") +
                                db::textLiteral(efectivo) + QStringLiteral(" AND IMPORTE > 0") + noTransf +
                                QStringLiteral(" AND fecha = ") + fecha + QStringLiteral(" AND IdCajas = ") + caja);
  // Payment method TJ goes here and the rest go to TotalOtros, so no entry is counted in both.
  Totales.TotalTarjetas = saldo(QStringLiteral("SELECT ") + firmadoAst + QStringLiteral(" AS saldo") + mediosDePago + fecha +
                                noTransf + QStringLiteral(" AND MA_CUENTAS.MedioDePago = 'TJ' AND MV_ASIENTOS.IdCajas = ") + caja);
  // The cash account is excluded because TotalEfectivo already covers it.
  Totales.TotalOtros = saldo(QStringLiteral("SELECT ") + firmadoAst + QStringLiteral(" AS saldo") + mediosDePago + fecha + noTransf +
                             QStringLiteral(" AND MV_ASIENTOS.CUENTA <> ") + db::textLiteral(efectivo) +
                             QStringLiteral(" AND MA_CUENTAS.MedioDePago <> 'TJ' AND MV_ASIENTOS.IdCajas = ") + caja);
  Totales.TotalEfectivoInformado = ObtieneEfectivoInformado(IdCaja, Fecha);
  Totales.CambioInicial = ObtieneCambioInicial(IdCaja, Fecha);
  Totales.CambioFinal = ObtieneEfectivoInformado(IdCaja, Fecha);
  // Must come last, since it uses the figures above. With 1500 counted, cash movement 1200,
  // expenses 100 and opening change 300, the box should hold 1400 and the difference is 100; a
  // negative result means cash is short.
  Totales.DifCaja = Totales.TotalEfectivoInformado - ((Totales.TotalEfectivo - Totales.TotalGastos) + Totales.CambioInicial);
}

rt::Money ObtieneEfectivoInformado(QString& IdCaja, QString& Fecha) {
  rt::Money r;
  rt::pasaPorAlto<std::exception>([&] {
    // Tested before caja4 touches the code, because an empty one selects the sum over all boxes
    // instead of one row.
    if (IdCaja.trimmed().isEmpty()) {
      r = monto(primerValor(QStringLiteral("SELECT SUM(TOTALEFECTIVOINFORMADO) AS TOTALEFECTIVOINFORMADO FROM V_MV_CIERRECAJA "
                                           "WHERE FechaOperativa = ") +
                                LiteralFecha(Fecha),
                            QStringLiteral("TOTALEFECTIVOINFORMADO")));
      return;
    }
    r = monto(primerValor(filaDeLaCaja(caja4(IdCaja), Fecha), QStringLiteral("TotalEfectivoInformado")));
  });
  return r;
}

rt::Money ObtieneCambioInicial(QString& IdCaja, QString& Fecha) {
  rt::Money r;
  rt::pasaPorAlto<std::exception>([&] {
    QString sql = QStringLiteral("SELECT * FROM V_MV_CIERRECAJA WHERE FechaOperativa = ") + LiteralFecha(Fecha);
    // The box condition is added only for a non-empty code; either way a single row's value is
    // returned, not a sum.
    if (!IdCaja.trimmed().isEmpty()) sql += QStringLiteral(" AND idCaja = ") + db::textLiteral(caja4(IdCaja));
    r = monto(primerValor(sql, QStringLiteral("CambioInicial")));
  });
  return r;
}

}  // namespace cash
