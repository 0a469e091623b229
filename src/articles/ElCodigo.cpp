// A description turned into the code of the lookup row that carries it: the row's code when it
// exists, else a new code, stored with the description. Categories, brands and units number
// their codes by series (a blank and 001-999, then 1000-9999, then A001-Z999, then a001-z999);
// families two characters a level; colours and sizes are settings rows. Values reach SQL only
// as literals.
#include "articles/FrmArtAlta.h"

#include "articles/ArticulosFilas.h"
#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"

namespace articles {

namespace {

using common::es;

// The greatest value of a query's column "Maximo"; null (no row, or NULL) as a null text.
QString maximo(QString sql) {
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  base.AbrirRecordset(sql, rs);
  QString valor;
  // A recordset that is not open, an empty one and a NULL maximum all give the same null text,
  // which the callers read as a series with no codes yet.
  if (rs.State() != 0 && !rs.EOF() && !rs.value(QStringLiteral("Maximo")).isNull())
    valor = db::fieldText(rs, "Maximo");
  base.CierraRecordset(rs);
  return valor;
}

// Runs one insert; its first error shown (OK only). False when it was refused.
bool inserta(QString sql) {
  data::DB_Dll& base = data::gDB();
  long filas = 0;
  base.EjecutaConsultaSQL(sql, filas);
  db::Errors& errores = base.gCnn().errors();
  if (errores.isEmpty()) return true;
  const QString texto = errores.first().description;
  // The text is copied before Clear empties the collection, and the collection is cleared so that
  // the next insert does not take this error for its own.
  errores.Clear();
  ui::MsgBox(texto, ui::vbOKOnly);
  return false;
}

QString numero(double n) { return rt::CStr(rt::Value(n)).trimmed(); }

// The next code of the series of one initial; empty when the series has no room.
QString MaximoPorInicial(const QString& tabla, const QString& columna, QChar inicial) {
  const QString sql = QStringLiteral("SELECT MAX(") + columna + QStringLiteral(") AS Maximo FROM ") + tabla +
                      QStringLiteral(" WHERE SUBSTRING(") + columna + QStringLiteral(",1,1) = ") +
                      db::textLiteral(QString(inicial));
  const QString m = maximo(sql);
  QString propuesta;
  // No code has this initial yet: 'A' gives "A1" and '1' gives "1000". A blank gives an empty
  // text, so SiguienteCodigo moves on to the digit series.
  if (m.isNull()) {
    if (inicial.isLetter()) propuesta = QString(inicial) + QLatin1Char('1');
    else if (inicial.isDigit()) propuesta = QString(inicial) + QStringLiteral("000");
    else return QString();
  } else if (inicial == QLatin1Char(' ')) {
    // The blank is put back by hand because the number loses it: " 012" counts up to 13 and
    // becomes " 13".
    propuesta = QStringLiteral(" ") + rt::CStr(rt::Value(helper::utiles().TextoACurrency(m) + rt::Money::fromUnits(1))).trimmed();
  } else if (inicial.isLetter()) {
    // Only the part after the letter is counted up: "A012" gives "A13", which normaliza pads
    // later.
    propuesta = QString(inicial) + numero(rt::CDbl(rt::Value(m.mid(1))) + 1);
  } else {
    // The whole code is the number here, so "1999" gives "2000", which already belongs to the next
    // initial; SiguienteCodigo checks for that.
    propuesta = numero(rt::CDbl(rt::Value(m)) + 1);
  }
  // After " 999", "A999" or "9999" the proposal has five characters, and the empty text tells the
  // caller that the series is full.
  return propuesta.size() > 4 ? QString() : propuesta;
}

// Pads the number after the initial to three digits: "A1" becomes "A001" and " 13" becomes " 013".
// MAX compares the codes as text, where "A9" comes after "A10", so the width has to stay fixed.
// Applying it twice changes nothing.
QString normaliza(const QString& codigo) {
  return codigo.left(1) + QStringLiteral("%1").arg(static_cast<qlonglong>(rt::Val(codigo.mid(1))), 3, 10, QLatin1Char('0'));
}

// Tries the series in order and takes the first with room; the result is empty when all are full.
// Nothing is reserved: the code is taken only once the caller's insert goes through.
QString SiguienteCodigo(const QString& tabla, const QString& columna) {
  QString codigo = MaximoPorInicial(tabla, columna, QLatin1Char(' '));
  QChar inicial = QLatin1Char(' ');
  for (char d = '1'; d <= '9'; ++d) {
    if (codigo.isEmpty()) {
      codigo = MaximoPorInicial(tabla, columna, QLatin1Char(d));
      inicial = QLatin1Char(d);
    }
    if (codigo.isEmpty()) continue;
    if (codigo.at(0) == inicial) break;
    // The proposal ran over into the next initial, as "1999" does to "2000". It is dropped so that
    // the next turn asks for the maximum of the 2 series, which may already hold codes: with
    // "2005" there, the result is "2006".
    codigo.clear();
  }
  for (const auto [desde, hasta] : {std::pair{'A', 'Z'}, std::pair{'a', 'z'}}) {
    for (char l = desde; l <= hasta; ++l) {
      // A code found above skips the query and is only padded. The break leaves just the inner
      // loop, so the code passes through the second range as well, unchanged.
      if (codigo.isEmpty()) codigo = MaximoPorInicial(tabla, columna, QLatin1Char(l));
      if (!codigo.isEmpty()) {
        codigo = normaliza(codigo);
        break;
      }
    }
  }
  return codigo;
}

// Numbers a family within its parent. Only codes of exactly `ancho` characters that begin with
// `padre` count, so deeper levels do not raise the maximum. Under "01" the code after "0107" is
// "0108", and the first one is "0101". Without a parent the whole code is the number: "07" gives
// "08".
QString SiguienteCodigoFamilia(const QString& tabla, int ancho, const QString& padre) {
  QString sql = QStringLiteral("SELECT MAX(Idfamilia) AS Maximo FROM ") + tabla + QStringLiteral(" WHERE ");
  if (!padre.isEmpty())
    sql += QStringLiteral("SUBSTRING(Idfamilia,1,") + QString::number(padre.size()) + QStringLiteral(") = ") +
           db::textLiteral(padre) + QStringLiteral(" AND ");
  sql += QStringLiteral("LEN(LTRIM(RTRIM(Idfamilia))) = ") + QString::number(ancho);
  const QString m = maximo(sql);
  if (m.isNull()) return padre.isEmpty() ? QStringLiteral("%1").arg(1, ancho, 10, QLatin1Char('0')) : padre + QStringLiteral("01");
  if (!padre.isEmpty())
    return padre + QStringLiteral("%1").arg(static_cast<qlonglong>(rt::Val(m.trimmed().mid(padre.size()))) + 1, 2, 10,
                                             QLatin1Char('0'));
  return QStringLiteral("%1").arg(static_cast<qlonglong>(rt::CDbl(rt::Value(m))) + 1, ancho, 10, QLatin1Char('0'));
}

// Walks a family path from the top level down, finding or creating a row for each level, and
// returns the code of the last level that is not blank. Character 255 separates the levels, whose
// codes have 2, 4, 6 and so on characters. `Descripcion` is overwritten on the way and ends as the
// last level's text alone.
QString codigoFamilia(const QString& tabla, QString& Descripcion, bool& Fallo) {
  data::DB_Dll& base = data::gDB();
  const QStringList niveles = Descripcion.split(QChar(255));
  QString codigo, padre;
  for (int i = 0; i < niveles.size(); ++i) {
    const QString nivel = niveles.at(i).trimmed();
    Descripcion = nivel;
    if (nivel.isEmpty()) continue;
    const int ancho = 2 * (i + 1);
    db::Recordset rs;
    const QString condicion = QStringLiteral(" where Descripcion = ") + db::textLiteral(nivel) +
                              QStringLiteral(" and len(ltrim(rtrim(idfamilia))) = ") + QString::number(ancho);
    if (base.ExisteEnTablaST(tabla, nivel, QStringLiteral("descripcion"), &rs, rt::Value(int32_t(8)), condicion, true)) {
      codigo = db::fieldText(rs, "IdFamilia");
      base.CierraRecordset(rs);
      // A found code becomes the parent of the next level just as a new one does, so new rows can
      // hang under existing ones.
      padre = codigo;
      continue;
    }
    base.CierraRecordset(rs);
    codigo = SiguienteCodigoFamilia(tabla, ancho, padre).trimmed();
    padre = codigo;
    // Fallo is only ever raised here, so a refusal at one level is not hidden by a later insert
    // that succeeds.
    if (!inserta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (idfamilia, descripcion) VALUES (") +
                 db::textLiteral(codigo) + QStringLiteral(", ") + db::textLiteral(nivel) + QStringLiteral(")")))
      Fallo = true;
  }
  return codigo;
}

// In these settings rows Valor holds the text and Descripcion the code, under a key made of prefix
// and text: "Rojo" as COLOR is stored as COLOR_ART_Rojo. The prefix gives colours and sizes
// separate series. A blank description returns an empty code and stores nothing.
QString codigoColorTalle(const char* clase, const QString& Descripcion, bool& Fallo) {
  const QString valor = Descripcion.trimmed();
  if (valor.isEmpty()) return QString();
  const QString prefijo = QLatin1String(clase) + QStringLiteral("_ART_");
  data::DB_Dll& base = data::gDB();
  const QString existente = base.TextoPrimeraFila(
      QStringLiteral("SELECT Descripcion FROM TA_CONFIGURACION with(nolock) WHERE Valor = ") + db::textLiteral(valor) +
          QStringLiteral(" AND Clave LIKE ") + db::textLiteral(prefijo + QLatin1Char('%')),
      QStringLiteral("Descripcion"));
  if (!existente.isEmpty()) return existente;
  const QString m = maximo(QStringLiteral("SELECT MAX(Descripcion) AS Maximo FROM TA_CONFIGURACION WHERE Clave LIKE ") +
                           db::textLiteral(prefijo + QLatin1Char('%')));
  const helper::ClsUtiles& u = helper::utiles();
  // The first code is 1; later ones drop the first character of the greatest code and add 1.
  // Either is fitted to the article width before it is stored.
  const QString codigo = u.AjustaCodigo(m.isNull() ? QStringLiteral("1") : numero(rt::CDbl(rt::Value(m.mid(1))) + 1),
                                        kAnchoArticulo);
  if (!inserta(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion) VALUES ('DATOS', ") +
               db::textLiteral(prefijo + valor) + QStringLiteral(", ") + db::textLiteral(valor) + QStringLiteral(", ") +
               db::textLiteral(codigo) + QStringLiteral(")")))
    Fallo = true;
  return codigo;
}

// Uses no table, so there is no failure to report: an empty description counts as F, and a text in
// none of the lists gives U.
QString codigoSexo(const QString& d) {
  if (es(d, {"M", "MASCULINO", "MAN", "MEN"})) return QStringLiteral("M");
  if (d.isEmpty() || es(d, {"F", "FEMENINO", "FEMALE"})) return QStringLiteral("F");
  if (es(d, {"D", "DERECHO", "DERECHA"})) return QStringLiteral("D");
  if (es(d, {"I", "IZQUIERDO", "IZQUIERDA"})) return QStringLiteral("I");
  return QStringLiteral("U");
}

}  // namespace

QString FrmArtAlta::ElCodigo(const QString& Tipo, QString& Descripcion, bool* Fallo) {
  bool fallo = false;
  // This changes the caller's own text, and does so before the lookup, so that the same text is
  // searched for and stored.
  Descripcion = helper::utiles().QuitaCaracteres(Descripcion, QStringLiteral("'"), QStringLiteral("\""), QStringLiteral(","));
  QString codigo;
  // Set only for the three tables numbered by series, and also the switch for the shared lookup
  // and insert below. The other kinds have their code by then; an unknown Tipo leaves an empty
  // code and no failure.
  const char* columna = nullptr;
  bool ajusta = true;
  if (es(Tipo, "v_ta_tipoarticulo")) {
    columna = "idTipo";
    ajusta = false;
  } else if (es(Tipo, "v_ta_rubros")) {
    columna = "idRubro";
  } else if (es(Tipo, "v_ta_Unidad")) {
    columna = "IdUnidad";
  } else if (es(Tipo, "v_ta_familias")) {
    codigo = codigoFamilia(Tipo, Descripcion, fallo);
  } else if (es(Tipo, "Color")) {
    codigo = codigoColorTalle("COLOR", Descripcion, fallo);
  } else if (es(Tipo, "Talle")) {
    codigo = codigoColorTalle("TALLE", Descripcion, fallo);
  } else if (es(Tipo, "Sexo")) {
    codigo = codigoSexo(Descripcion);
  }
  if (columna) {
    data::DB_Dll& base = data::gDB();
    db::Recordset rs;
    if (base.ExisteEnTablaST(Tipo, Descripcion, QStringLiteral("descripcion"), &rs, rt::Value(int32_t(8)), QString(), false)) {
      // The code has to be read while the recordset is still open.
      codigo = db::fieldText(rs, columna);
      base.CierraRecordset(rs);
    } else {
      base.CierraRecordset(rs);
      codigo = SiguienteCodigo(Tipo, QLatin1String(columna));
      if (ajusta) codigo = helper::utiles().AjustaCodigo(codigo, kAnchoTabla);
      // A full series gives no code: nothing is stored under an empty one.
      if (codigo.trimmed().isEmpty()) fallo = true;
      else if (!inserta(QStringLiteral("INSERT INTO ") + Tipo + QStringLiteral(" (") + QLatin1String(columna) +
                        QStringLiteral(", descripcion) VALUES (") + db::textLiteral(codigo) + QStringLiteral(", ") +
                        db::textLiteral(Descripcion) + QStringLiteral(")")))
        fallo = true;
    }
  }
  // Written on success too, so the caller need not preset it, and a null pointer is allowed. A
  // code can come back even when its insert was refused, so Fallo is what tells the two apart.
  if (Fallo) *Fallo = fallo;
  return codigo;
}

}  // namespace articles
