#pragma once
// The rows of a print: read through the session's open connection from the layout's table,
// filtered by the selection and sorted by the sort list.

#include "platform/runtime/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
}

namespace report {

struct Layout;
struct SoloSi;

struct Datos {
  QStringList columnas;                      // lower case, as the query returned them
  QVector<QVector<rt::Value>> filas;
  int indice(const QString& columna) const;  // -1 when the query lacks it
  QString texto(int fila, int columna) const;
};

// Whether the condition holds on the row (an empty condition always does).
bool cumple(const SoloSi& condicion, const Datos& datos, int fila);

// The statement that reads the rows (exposed for the tests).
QString consultaDatos(const Layout& layout, const QString& seleccion, const QStringList& orden);

Datos leeDatos(db::Connection& conexion, const Layout& layout, const QString& seleccion, const QStringList& orden);

// The rows of the bands that read another table, by lower-case table name: the rows whose link
// columns equal (trimmed) those of the print's first row.
QHash<QString, Datos> leeEnlazados(db::Connection& conexion, const Layout& layout, const Datos& principal);

}  // namespace report
