#pragma once
// The query-mask file "consultas.kvw" (shared with the family's Windows programs): fixed records
// of 1,202 bytes in Windows-1252, no header, numbered from 1 in file order. Each record is a
// mask's name (100), the table it belongs to (100), the columns to show as "|COL|COL|" (500), a
// filter without the word WHERE (500) and CR LF; every field left-aligned and filled with blanks.
//
// Readers compare the table field with NUL and character 255 removed and blanks trimmed, letter
// case ignored; the first record that matches wins. Writers append after the last whole record
// (a partial record at the end is overwritten). Nothing rewrites or deletes a record in place.
// A file that cannot be read reads as having no records; a write that fails raises
// rt::RuntimeError 75 (path or file access).

#include <QByteArray>
#include <QString>
#include <functional>

namespace lookup {

struct RegistroMascaraConsulta {
  static constexpr int kLargoNombre = 100;
  static constexpr int kLargoTabla = 100;
  static constexpr int kLargoColumnas = 500;
  static constexpr int kLargoFiltro = 500;
  static constexpr int kLargoRegistro = kLargoNombre + kLargoTabla + kLargoColumnas + kLargoFiltro + 2;

  // The fields as the record holds them, padding included.
  QString Nombre;
  QString Tabla;
  QString Columnas;
  QString Filtro;

  // The record's bytes: each field trimmed, cut to its width and filled with blanks; CR LF.
  QByteArray Bytes() const;
  // A record read from its bytes (a short buffer reads as blanks).
  static RegistroMascaraConsulta DeBytes(const QByteArray& bytes);

  // A field with every NUL and character 255 removed and blanks trimmed.
  static QString Limpio(const QString& campo);
  QString TablaLimpia() const { return Limpio(Tabla); }
  QString FiltroLimpio() const { return Limpio(Filtro); }
};

// Walks the file's whole records in order until `visita` returns true; returns whether it did.
// A missing or unreadable file has no records.
bool RecorreMascarasConsulta(const QString& archivo,
                             const std::function<bool(const RegistroMascaraConsulta&)>& visita);

// The first record whose cleaned table field equals `tabla` trimmed (any case).
bool BuscaMascaraConsulta(const QString& archivo, const QString& tabla, RegistroMascaraConsulta& registro);

// A table's mask as a column list and its search column, for the partial-text search. The first
// record for `tabla`, or, for "STK_MA_ARTICULOS", the first for "V_MA_ARTICULOS" when that comes
// first (then the warehouse columns follow: ",Deposito,Stock,PuntoPedido" with `conStock`, else
// ",Deposito"). Article columns come qualified with the table's name in capitals. No record, or a
// blank list, gives "*" and an empty search column; a missing file is no error.
void ColumnasMascara(const QString& archivo, const QString& tabla, bool conStock, QString& Columnas,
                     QString& ColumnaBusqueda);

// Appends records at number n + 1, n the file's whole records; a file that did not exist
// appears whole or not at all.
void AgregaMascarasConsulta(const QString& archivo, const QList<RegistroMascaraConsulta>& registros);

}  // namespace lookup
