/*
 * Turns voucher letters, stored values and typed text into the column names, amounts and SQL
 * literals that accounting statements are built from, and runs such statements on the connection
 * held by data::gDB(). Column names are built only from a fixed list of letters, and reads pass
 * through Abre, which raises unless the recordset really opened. A caller of Abre closes its own
 * recordset, while PrimerValor closes the one it opens. The two step runners differ only in how
 * they answer a failure.
 */
#include "accounting/astComun.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <QStringList>

namespace accounting::ast_detalle {

namespace {

const QStringList& letras() {
  static const QStringList l = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("E"),
                                QStringLiteral("R"), QStringLiteral("X"), QStringLiteral("M")};
  return l;
}

// The result is the normalized letter, so " a " gives "A"; an empty text is not in the list and
// raises too.
QString letraDeColumna(const QString& letra) {
  const QString l = letra.trimmed().toUpper();
  if (!letras().contains(l))
    throw rt::RuntimeError(3265, QStringLiteral("La letra \"%1\" no es una letra de comprobante (A,B,C,E,R,X,M)").arg(letra),
                           QStringLiteral("ast"));
  return l;
}

}  // namespace

bool EsLetraValida(const QString& letra) { return letras().contains(letra.trimmed().toUpper()); }

QString ColumnaLetra(const QString& letra, const char* sufijo) { return letraDeColumna(letra) + QLatin1String(sufijo); }

QString ColumnaVence(const QString& letra) { return QStringLiteral("Vence") + letraDeColumna(letra); }

QString Texto(const rt::Value& v) { return rt::toText(helper::utiles().ValorCampo(v)); }

std::optional<rt::Money> Numero(const rt::Value& v) {
  if (v.isNull() || v.isEmpty()) return std::nullopt;
  if (v.isNumeric()) return rt::toMoney(v);
  // Blanks alone count as no value, the same as Null, and so do not become a zero.
  const QString t = rt::toText(v).trimmed();
  if (t.isEmpty()) return std::nullopt;
  return helper::utiles().TextoACurrency(t);
}

rt::Money NumeroDeTexto(const QString& texto) { return helper::utiles().TextoACurrency(texto.trimmed()); }

// Integer division drops the fraction toward zero: 125.75 gives "125".
QString Digitos(rt::Money n) { return QString::number(n.raw() / rt::Money::kScale); }

QString Ceros(rt::Money n, int ancho) {
  const int64_t entero = n.raw() / rt::Money::kScale;
  // The sign takes one place of the width: -12 in 4 places gives "-012". A number longer than the
  // width is not cut.
  if (entero < 0) return QStringLiteral("-") + QString::number(-entero).rightJustified(ancho - 1, QLatin1Char('0'));
  return QString::number(entero).rightJustified(ancho, QLatin1Char('0'));
}

QString Ceros(const std::optional<rt::Money>& n, int ancho) { return n ? Ceros(*n, ancho) : QString(); }

QString Lit(const QString& texto) { return db::textLiteral(texto); }
QString Num(rt::Money n) { return db::numberLiteral(n); }
QString Num(int64_t n) { return db::numberLiteral(n); }

QString Codigo(const QString& tc) { return helper::utiles().AjustaCodigo(tc.trimmed(), 4); }

void Abre(const QString& sql, db::Recordset& rs) {
  QString texto = sql;
  data::gDB().AbrirRecordset(texto, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (rs.State() != db::adStateOpen)
    throw rt::RuntimeError(3704, QStringLiteral("La operación no está permitida si el objeto está cerrado."),
                           QStringLiteral("ast"));
}

std::optional<rt::Value> PrimerValor(const QString& sql, const QString& columna) {
  db::Recordset rs;
  Abre(sql, rs);
  std::optional<rt::Value> v;
  // A row whose column is Null still gives a value, holding Null; nullopt means that there was no
  // row.
  if (!rs.EOF()) v = rs.value(columna);
  data::gDB().CierraRecordset(rs);
  return v;
}

long Ejecuta(const QString& sql) {
  long afectadas = 0;
  data::gDB().gCnn().Execute(sql, &afectadas);
  return afectadas;
}

common::StepRunner Protocolo(const QString& rutina) {
  return common::StepRunner(rutina, 18, [](const rt::RuntimeError& e, int botones, const QString& r) {
    return data::gDB().TratamientoErrores(e, botones, r);
  });
}

common::StepRunner Silencioso(const QString& rutina) {
  // Each failure is answered with "ignore" without going through TratamientoErrores.
  return common::StepRunner(rutina, 18, [](const rt::RuntimeError&, int, const QString&) { return rt::kRespuestaIgnorar; });
}

}  // namespace accounting::ast_detalle
