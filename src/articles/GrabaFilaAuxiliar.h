#pragma once
// The category, brand and unit rows a registration names: the row is inserted when its code is
// missing and takes the description typed when it exists. Each statement runs by itself and is
// judged from the connection's error list; its first error is shown (OK only) and the next
// statement runs all the same.

#include <QString>
#include <QStringList>

namespace articles {

enum class TablaAuxiliar { Rubro, Marca, Unidad };

// The two statements ("if not exists ... insert", "if exists ... update"), CR LF inside each.
QStringList SentenciasFilaAuxiliar(TablaAuxiliar Tabla, const QString& Codigo, const QString& Descripcion);
// Runs both; false when either was refused (after its message).
bool GrabaFilaAuxiliar(TablaAuxiliar Tabla, const QString& Codigo, const QString& Descripcion);

}  // namespace articles
