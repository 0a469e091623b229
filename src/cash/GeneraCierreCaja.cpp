// The closing: the day record and day rows of a Z, the print rows and the 80 mm report.
#include "cash/GeneraCierreCaja.h"

#include "cash/CierreAperturaCaja.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QDate>
#include <QHash>

#include <cmath>

namespace cash {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Grouping by account, currency and rate gives one row per combination, so an account collected at
// two rates comes back twice. The closing builds its "MP" key from those same three columns. Both
// markers are filled in by coloca before the text is run.
const QString kMediosDePago = QStringLiteral(
    "SELECT CUENTA, IDCAJAS, DESCRIPCION, SUM(SALDO) AS Saldo, COUNT(CUENTA) AS cantidad, MONEDA, COTIZACION "
    "FROM VT_CONSOLIDADO_CAJA WHERE fecha = ##FECHA## AND ##CAJA## "
    "GROUP BY CUENTA, IDCAJAS, DESCRIPCION, MONEDA, COTIZACION ORDER BY Cuenta");

// A line's VAT: its four rates added, a missing one counting as none (a line with one rate
// empty must not drop the other three from the sum).
const QString kIva = QStringLiteral(
    "SUM(ISNULL(LIVA_IMPIVA, 0) + ISNULL(LIVA_IMPIVA2, 0) + ISNULL(LIVA_IMPIVA3, 0) + ISNULL(LIVA_IMPIVA4, 0))");

// A field's value as the print rows keep it: Null empty, a number in its regional form.
QString valorTexto(const rt::Value& v) {
  const rt::Value c = helper::utiles().ValorCampo(v);
  return c.isNumeric() ? rt::CStr(c) : rt::toText(c);
}

// Columns and values grow side by side, so anything added to one list must be added to the other
// at the same place. A null c4 leaves COLUMNA4 out of the insert altogether, which is how payment
// rows differ from sales rows with their VAT. The leading line break lets filasDe join the inserts
// into one text.
QString filaImpresion(const QString& clave, const QString& tipo, const QString& c2, const QString& c3,
                      const QString* c4, const QString& c5) {
  QString columnas = QStringLiteral("USUARIO, IDCOMPROBANTE, IDCOMPLEMENTO, TC, TIPO, COLUMNA2, COLUMNA3");
  QString valores = db::textLiteral(clave) + QStringLiteral(", 'CZ', 0, 'CZ', ") + db::textLiteral(tipo) + QStringLiteral(", ") +
                    db::textLiteral(c2) + QStringLiteral(", ") + db::textLiteral(c3);
  if (c4) {
    columnas += QStringLiteral(", COLUMNA4");
    valores += QStringLiteral(", ") + db::textLiteral(*c4);
  }
  return kCrLf + QStringLiteral("INSERT INTO AUX_MV_CPTE (") + columnas + QStringLiteral(", COLUMNA5) VALUES (") + valores +
         QStringLiteral(", ") + db::textLiteral(c5) + QLatin1Char(')');
}

// One statement text of inserts, one per row of the query.
QString filasDe(QString sql, const std::function<QString(db::Recordset&)>& fila) {
  // The loop tests State before EOF, so a recordset that did not open is skipped over. A failure
  // halfway keeps the rows already built, and the closing of the recordset is a step of its own so
  // that it still runs after such a failure.
  data::DB_Dll& b = data::gDB();
  db::Recordset rs;
  QString texto;
  rt::pasaPorAlto<std::exception>([&] {
    b.AbrirRecordset(sql, rs);
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) texto += fila(rs);
  });
  rt::pasaPorAlto<std::exception>([&] { b.CierraRecordset(rs); });
  return texto;
}

// The affected-row count is dropped. Whatever is raised goes on to the caller, and the closing
// wraps its calls so that one failing statement does not stop the later steps.
void ejecuta(QString sql) {
  long filas = 0;
  data::gDB().EjecutaConsultaSQL(sql, filas);
}

// Every occurrence of a marker is replaced; the sales statement carries both of them four times.
// `fecha` must already be a finished SQL literal and `caja` a whole condition such as IDCAJAS =
// '1', since nothing is quoted here.
QString coloca(QString plantilla, const QString& fecha, const QString& caja) {
  plantilla.replace(QStringLiteral("##FECHA##"), fecha);
  plantilla.replace(QStringLiteral("##CAJA##"), caja);
  return plantilla;
}

// ---- What an earlier Z of the same box and date counted ----

// A print row's figures, as the day's query gave them.
struct Cifras {
  // Kept as database values rather than numbers, so an empty total stays apart from zero until it
  // is subtracted or stored. Payment rows leave `iva` empty.
  rt::Value importe, iva, cantidad;
};

// Shared by the read and the deletion of the counted totals, so both address the same rows. The
// date comes in as a finished literal and is not quoted again.
QString condicionContado(const QString& caja, const QString& fechaLiteral) {
  return QStringLiteral(" WHERE IdCaja = ") + db::textLiteral(caja) + QStringLiteral(" AND FechaOperativa = ") + fechaLiteral;
}

// The day's totals the last Z of this box and date printed, by row ("MP|account|currency|rate",
// "VT|line name"); empty when the day has had no Z.
QHash<QString, Cifras> contadoAntes(const QString& caja, const QString& fechaLiteral) {
  // The key is put together again from its two stored halves: Tipo "MP" and Clave "1101|1|1" give
  // "MP|1101|1|1", the form the closing builds for today's rows. Should the two forms drift apart,
  // the lookup finds nothing and the row prints its whole-day figures.
  QHash<QString, Cifras> contado;
  data::DB_Dll& b = data::gDB();
  db::Recordset rs;
  rt::pasaPorAlto<std::exception>([&] {
    QString sql = QStringLiteral("SELECT Tipo, Clave, Importe, Iva, Cantidad FROM V_MV_CIERREZ_CONTADO") +
                  condicionContado(caja, fechaLiteral);
    b.AbrirRecordset(sql, rs);
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext())
      contado.insert(rt::toText(rs.value(QStringLiteral("Tipo"))).trimmed() + QLatin1Char('|') + rt::toText(rs.value(QStringLiteral("Clave"))),
                     Cifras{rs.value(QStringLiteral("Importe")), rs.value(QStringLiteral("Iva")), rs.value(QStringLiteral("Cantidad"))});
  });
  rt::pasaPorAlto<std::exception>([&] { b.CierraRecordset(rs); });
  return contado;
}

rt::Value resta(const rt::Value& dia, const rt::Value& antes) {
  // An empty or non-numeric side counts as zero, so a total stored as NULL can still be
  // subtracted.
  const rt::Value d = helper::utiles().ValorCampo(dia), a = helper::utiles().ValorCampo(antes);
  // Rounding to four decimals removes the residue of binary fractions: 0.3 less 0.1 comes out as
  // 0.19999999999999998 and is returned as 0.2. Without it the residue would reach the printed
  // text and the test for a zero amount.
  const double r = std::round(((d.isNumeric() ? rt::CDbl(d) : 0.0) - (a.isNumeric() ? rt::CDbl(a) : 0.0)) * 10000.0) / 10000.0;
  // Negative zero compares equal to 0.0 and is replaced by the plain one. A difference of
  // -0.00001, for instance, rounds to -0 and could otherwise carry its sign into the report.
  return rt::Value(r == 0.0 ? 0.0 : r);
}

// The figures of a row after the earlier Z: what came after it. A day without a Z keeps its own.
Cifras despuesDelZ(const QHash<QString, Cifras>& antes, const QString& clave, const Cifras& dia) {
  // With 1000 in 10 vouchers counted by the earlier Z and 1250 in 12 for the day so far, the row
  // becomes 250 in 2. A key the earlier Z did not have, such as an account first used afterwards,
  // is returned unchanged.
  const auto it = antes.constFind(clave);
  if (it == antes.constEnd()) return dia;
  return Cifras{resta(dia.importe, it->importe), resta(dia.iva, it->iva), resta(dia.cantidad, it->cantidad)};
}

// The result goes into the statement without quotes. A sum over no vouchers is Null and is stored
// as NULL, which resta later reads as zero.
QString numeroONulo(const rt::Value& v) {
  const rt::Value c = helper::utiles().ValorCampo(v);
  return c.isNumeric() ? db::numberLiteral(rt::CDbl(c)) : QStringLiteral("NULL");
}

// A Z leaves the day's totals it saw for the next X and Z of the same box and date.
void guardaContado(const QString& caja, const QString& fechaLiteral, const QHash<QString, Cifras>& dia) {
  // The deletion and the inserts travel as one text, replacing the previous Z's rows. What is
  // stored is the whole day, not the part just printed: a first Z stores 1000, a second sees 1250,
  // prints 250 and stores 1250, and a third at 1300 prints 50. Storing the 250 would make that
  // third one print 1050.
  QString sql = QStringLiteral("DELETE FROM V_MV_CIERREZ_CONTADO") + condicionContado(caja, fechaLiteral);
  for (auto it = dia.constBegin(); it != dia.constEnd(); ++it) {
    // Only the first bar separates type from key: "MP|1101|1|1" is stored as "MP" and "1101|1|1".
    // The later bars belong to the key and must stay in it.
    const qsizetype barra = it.key().indexOf(QLatin1Char('|'));
    sql += kCrLf + QStringLiteral("INSERT INTO V_MV_CIERREZ_CONTADO (IdCaja, FechaOperativa, Tipo, Clave, Importe, Iva, Cantidad) VALUES (") +
           db::textLiteral(caja) + QStringLiteral(", ") + fechaLiteral + QStringLiteral(", ") + db::textLiteral(it.key().left(barra)) +
           QStringLiteral(", ") + db::textLiteral(it.key().mid(barra + 1)) + QStringLiteral(", ") + numeroONulo(it->importe) +
           QStringLiteral(", ") + numeroONulo(it->iva) + QStringLiteral(", ") + numeroONulo(it->cantidad) + QLatin1Char(')');
  }
  ejecuta(sql);
}

}  // namespace

QString ClaveEstacionCierre() {
  helper::ClsSistema& s = helper::sistema();
  return (s.NombreEquipo() + QLatin1Char('|') + s.UsuarioWindows()).trimmed();
}

QString SentenciaVentasCierre(const QString& FechaLiteral, const QString& IdCaja) {
  // Credit notes are taken out of the first row and summed in the second; the fourth row changes
  // sign through the factor -1. SECUENCIA = 1 takes one line of each proforma entry, so its amount
  // is not added again for the other lines. A sum without grouping returns a row even when nothing
  // matches, hence four rows on a day without sales. The numeric prefixes give the printed order
  // and are part of the "VT" keys.
  const QString plantilla =
      QStringLiteral("SELECT NOMBRE AS N, Importe_Venta_Total AS I, Total_IVA AS T, Cantidad_Cptes AS C FROM ("
                     "SELECT '01 ACUMULADO VENTAS' AS NOMBRE, SUM(LIVA_TOTAL) AS Importe_Venta_Total, ") +
      kIva +
      QStringLiteral(" AS Total_IVA, COUNT(tc) AS Cantidad_Cptes FROM libroivaventas WHERE FECHA = ##FECHA## AND TC <> 'NC' "
                     "AND ##CAJA## UNION SELECT '02 ACUM NOTA DE CREDITO', SUM(LIVA_TOTAL), ") +
      kIva +
      QStringLiteral(", COUNT(tc) FROM libroivaventas WHERE FECHA = ##FECHA## AND TC = 'NC' AND ##CAJA## "
                     "UNION SELECT '03 ACUM PROFORMAS', SUM(IMPORTE), ") +
      kIva +
      QStringLiteral(", COUNT(tc) FROM MV_ASIENTOS WHERE TC = 'FP' AND SECUENCIA = 1 AND FECHA = ##FECHA## AND ##CAJA## "
                     "UNION SELECT '04 ACUM NC PROFORMA', SUM(IMPORTE) * -1, ") +
      kIva +
      QStringLiteral(" * -1, COUNT(tc) FROM MV_ASIENTOS WHERE TC = 'NCFP' AND SECUENCIA = 1 AND FECHA = ##FECHA## AND ##CAJA##"
                     ") A ORDER BY NOMBRE");
  return coloca(plantilla, FechaLiteral, QStringLiteral("IDCAJAS = ") + db::textLiteral(IdCaja));
}

// Runs in a fixed order: the Z's own record changes, the earlier Z's totals, the two queries that
// turn into print rows, the new totals to remember, and the report. Most database steps are
// guarded one by one, so a failure in one lets the next go ahead. The closing works on a copy of
// the date, and the caller's `Fecha` keeps its value.
void GeneraCierreCaja(bool EsZ, QString& IdCaja, QString& Fecha, bool PorPantalla) {
  data::Session& s = data::Session::current();
  data::DB_Dll& b = data::gDB();
  // 1.
  IdCaja = s.IdCaja;
  QString fecha = Fecha;
  int32_t idCierre = 0;
  // 2. The day record and the operating day.
  if (EsZ) {
    rt::pasaPorAlto<std::exception>([&] {
      // Zero means that no day record was found; VerificaApertura then receives idCierre to fill
      // in. The number is used for the closing of the record and in the report's heading.
      idCierre = ObtieneIdCierre(IdCaja, fecha);
      if (idCierre == 0) VerificaApertura(IdCaja, fecha, idCierre);
    });
    rt::pasaPorAlto<std::exception>([&] { CierraCaja(IdCaja, fecha, idCierre); });
    rt::pasaPorAlto<std::exception>([&] {
      ejecuta(QStringLiteral("UPDATE V_MV_COMANDACAB SET CERRADA = 1, USUARIO = ") + db::textLiteral(s.UsuarioLogeado) +
              QStringLiteral(", FECHAHORA = ") + db::dateLiteral(common::FechaServidor()) + QStringLiteral(" WHERE FECHA = ") +
              LiteralFecha(fecha));
      // A statement can leave its errors in the connection's collection without raising, so the
      // collection is looked at as well. The operator sees the first one and the closing goes on.
      const db::Errors& e = b.gCnn().errors();
      if (e.Count() > 0) ui::MsgBox(e.first().description, ui::vbOKOnly);
    });
  }
  // 3.
  if (fecha.trimmed().isEmpty()) fecha = common::FechaServidor().toString(QStringLiteral("dd/MM/yyyy"));
  // Built after an empty date has been replaced by the server's, and used from here on for
  // payments, sales and counted totals, so that they all speak of the same day.
  const QString fechaLiteral = LiteralFecha(fecha);
  // Taken after the Z's steps, which may have refitted the box code; a condition built earlier
  // would hold the old form.
  const QString condicionCaja = QStringLiteral("IDCAJAS = ") + db::textLiteral(IdCaja);
  // 4.
  const QString clave = ClaveEstacionCierre();
  // The report selects by this key, so rows left by the station's previous closing would print
  // together with the new ones.
  rt::pasaPorAlto<std::exception>([&] { ejecuta(QStringLiteral("DELETE FROM AUX_MV_CPTE WHERE USUARIO = ") + db::textLiteral(clave)); });
  // A station that invoices the same date after its Z: the X and the next Z print what came
  // after that Z, never the closed sales again.
  const QHash<QString, Cifras> antes = contadoAntes(IdCaja, fechaLiteral);
  // Collects the whole-day figures of both queries while their print rows are built; a Z stores it
  // at the end.
  QHash<QString, Cifras> dia;
  // 5. Means of payment.
  const QString medios = filasDe(coloca(kMediosDePago, fechaLiteral, condicionCaja), [&](db::Recordset& rs) {
    const QString fila = QStringLiteral("MP|") + valorTexto(rs.value(QStringLiteral("CUENTA"))).trimmed() + QLatin1Char('|') +
                         valorTexto(rs.value(QStringLiteral("MONEDA"))).trimmed() + QLatin1Char('|') +
                         valorTexto(rs.value(QStringLiteral("COTIZACION"))).trimmed();
    // The day's figures are recorded before the subtraction and before the row may be dropped
    // below, so the next closing also finds the rows that are not printed now.
    dia.insert(fila, Cifras{rs.value(QStringLiteral("Saldo")), {}, rs.value(QStringLiteral("cantidad"))});
    const Cifras c = despuesDelZ(antes, fila, dia.value(fila));
    // A payment row the earlier Z already counted is left out when nothing came after it. An
    // amount of 50 with no new voucher still prints, and so does a row the earlier Z did not have,
    // even at zero.
    if (antes.contains(fila) && rt::CDbl(c.cantidad) <= 0 && rt::CDbl(c.importe) == 0) return QString();
    return filaImpresion(clave, QStringLiteral("MP"), valorTexto(rs.value(QStringLiteral("DESCRIPCION"))), valorTexto(c.importe),
                         nullptr, valorTexto(c.cantidad));
  });
  if (!medios.trimmed().isEmpty()) rt::pasaPorAlto<std::exception>([&] { ejecuta(medios); });
  // 6. Sales.
  const QString ventas = filasDe(SentenciaVentasCierre(fechaLiteral, IdCaja), [&](db::Recordset& rs) {
    const QString fila = QStringLiteral("VT|") + valorTexto(rs.value(QStringLiteral("N"))).trimmed();
    dia.insert(fila, Cifras{rs.value(QStringLiteral("I")), rs.value(QStringLiteral("T")), rs.value(QStringLiteral("C"))});
    const Cifras c = despuesDelZ(antes, fila, dia.value(fila));
    const QString iva = valorTexto(c.iva);
    // Sales rows are not dropped when they come to zero, so the report keeps its four lines.
    return filaImpresion(clave, QStringLiteral("VT"), valorTexto(rs.value(QStringLiteral("N"))), valorTexto(c.importe), &iva,
                         valorTexto(c.cantidad));
  });
  // Must come after contadoAntes, or the closing would subtract its own totals and print zeros.
  // The empty case is skipped because guardaContado starts with a deletion and would wipe the
  // earlier Z's figures. An X stores nothing, so any number of them can be printed between two Zs.
  if (EsZ && !dia.isEmpty()) rt::pasaPorAlto<std::exception>([&] { guardaContado(IdCaja, fechaLiteral, dia); });
  // 7.
  if (ventas.trimmed().isEmpty()) return;
  rt::pasaPorAlto<std::exception>([&] { ejecuta(ventas); });
  // Both conditions match what filaImpresion writes: 'CZ' marks the rows of an X as well as of a
  // Z, and the key keeps other stations' rows out.
  const QString seleccion =
      QStringLiteral("{AUX_MV_CPTE.TC} = 'CZ' AND {AUX_MV_CPTE.USUARIO}='") + helper::ValorFormula(clave) + QLatin1Char('\'');
  helper::ClsReportes& r = helper::reportes();
  r.Destino = PorPantalla ? helper::ClsReportes::DestinoPantalla() : helper::ClsReportes::DestinoImpresora();
  r.Indicador = false;
  const QString caja = b.DatosTabla(QStringLiteral("V_TA_Cajas"), IdCaja, QStringLiteral("Descripcion"), QStringLiteral("IdCajas"));
  const QString empresa = data::Cfg(QStringLiteral("NOMBRE")).trimmed();
  r.Imprime(EsZ ? QStringLiteral("CZ80MM") : QStringLiteral("CX80MM"), QStringList{QString()}, seleccion, &b.gCnn(), QString(),
            QStringLiteral("FECHA = ") + db::textLiteral(fecha), QStringLiteral("CAJA = ") + db::textLiteral(IdCaja + QLatin1Char(' ') + caja),
            QStringLiteral("NOMBREEMPRESA= ") + db::textLiteral(empresa),
            QStringLiteral("ENCABEZADO = ") + db::textLiteral(QStringLiteral("CIERRE NRO: ") + QString::number(idCierre)),
            QString(), QString(), QString());
  r.FinImpresion(10);
}

}  // namespace cash
