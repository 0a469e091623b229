// The lookup-row script of the registration: its texts are the system's own, blanks and line
// breaks included; the code enters them only as a literal.
#include "articles/GrabaFilaAuxiliar.h"

#include "articles/ArticulosFilas.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/db/Literals.h"
#include "platform/ui/DialogService.h"

namespace articles {

namespace {

// The fixed pieces of the two statements for one table. SentenciasFilaAuxiliar puts the code
// literal after prueba1, prueba2 and condicion, and the description literal after actualiza, so
// the members must keep this order: the tables below fill them by position.
struct Textos {
  const char* prueba1;
  const char* inserta;
  const char* prueba2;
  const char* actualiza;
  const char* condicion;
  const char* fin;
};

// Returns a reference to a function static, valid for the whole run. Unidad leaves the switch by
// break and shares the final return, so a value outside the enumeration also gets the unit texts.
const Textos& textos(TablaAuxiliar t) {
  static const Textos rubro{"if not exists(select idrubro from v_ta_rubros where idrubro = ",
                            " insert into v_ta_rubros (idrubro, descripcion) values (",
                            "if exists(select idrubro from v_ta_rubros where idrubro = ",
                            " update v_ta_rubros set descripcion = ", " where idrubro = ", " "};
  static const Textos marca{"if not exists(select idtipo from v_ta_tipoArticulo where idTipo = ",
                            " insert into v_ta_TipoArticulo (idTipo, descripcion) values (",
                            "if exists(select idtipo from v_ta_tipoArticulo where idTipo = ",
                            " update v_ta_TipoArticulo set descripcion = ", " where idTipo = ", ""};
  static const Textos unidad{"if not exists(select idunidad from v_ta_unidad where idunidad = ",
                             " insert into v_ta_unidad (idunidad, descripcion) values (",
                             "if exists(select idunidad from v_ta_unidad where idunidad = ",
                             " update v_ta_unidad set descripcion = ", " where idunidad = ", ""};
  switch (t) {
    case TablaAuxiliar::Rubro: return rubro;
    case TablaAuxiliar::Marca: return marca;
    case TablaAuxiliar::Unidad: break;
  }
  return unidad;
}

}  // namespace

// Builds a price column name from a class number: "3" and " 3 " give PRECIO3, while "0", "9", ""
// and "A" give an empty string. Callers must test for empty before putting the result in a
// statement.
QString ColumnaPrecio(const QString& clase) {
  bool ok = false;
  const int n = clase.trimmed().toInt(&ok);
  if (!ok || n < 1 || n > 8) return QString();
  return QStringLiteral("PRECIO") + QString::number(n);
}

// For Unidad, with textLiteral yielding 'KG' and 'Kilo', the first statement ends in values
// ('KG','Kilo') and the second in set descripcion = 'Kilo' where idunidad = 'KG'.
QStringList SentenciasFilaAuxiliar(TablaAuxiliar Tabla, const QString& Codigo, const QString& Descripcion) {
  const Textos& t = textos(Tabla);
  const QString crlf = QStringLiteral("\r\n");
  const QString s1 = QLatin1String(t.prueba1) + db::textLiteral(Codigo) + QStringLiteral(") ") + crlf + QLatin1String(t.inserta) +
                     db::textLiteral(Codigo) + QLatin1Char(',') + db::textLiteral(Descripcion) + QLatin1Char(')');
  const QString s2 = QLatin1String(t.prueba2) + db::textLiteral(Codigo) + QStringLiteral(") ") + crlf +
                     QLatin1String(t.actualiza) + db::textLiteral(Descripcion) + QLatin1String(t.condicion) +
                     db::textLiteral(Codigo) + QLatin1String(t.fin);
  return {s1, s2};
}

// The order matters little to the final row: after a successful insert the second statement finds
// the new row and writes the same description again.
bool GrabaFilaAuxiliar(TablaAuxiliar Tabla, const QString& Codigo, const QString& Descripcion) {
  data::DB_Dll& base = data::gDB();
  bool ok = true;
  for (QString sql : SentenciasFilaAuxiliar(Tabla, Codigo, Descripcion)) {
    long filas = 0;
    base.EjecutaConsultaSQL(sql, filas);
    db::Errors& errores = base.gCnn().errors();
    if (!errores.isEmpty()) {
      ok = false;
      // The text is copied before Clear empties the list it comes from. Clearing keeps this error
      // from being counted against the second statement.
      const QString texto = errores.first().description;
      errores.Clear();
      ui::MsgBox(texto, ui::vbOKOnly);
    }
  }
  return ok;
}

}  // namespace articles
