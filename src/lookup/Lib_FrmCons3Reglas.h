#pragma once
// The rules of the list lookup dialog that need no window: column widths and headers, the
// pre-check of a row, the stock colour of an article row, the table a statement reads, the text
// filter of F5, the maintenance program of "N&uevo", the quantity cells and the column-widths
// file. The dialog (Lib_FrmCons3.h) calls them; tests check them as tables.

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <QVector>
#include <functional>

namespace lookup {

// Width in characters of a column: the field's defined size, 12 for currency (6) and numeric
// (131) fields, at most 60; statements not on the article tables get 10 more with "@10".
int AnchoColumnaCaracteres(int definedSize, int fieldType, bool tablasArticulos, const QString& valoresDefault);

// Whether a statement reads the article tables ("V_MA_ARTICULOS" or "STK_MA_ARTICULOS"), which
// head the price columns with the price-class names.
bool SentenciaDeArticulos(const QString& sql);

// The header of a field: its name, except PRECIO1 to PRECIO8 of an article statement, which take
// the setting NOM_PCLASE1 to 8 as `nombreClase` returns it (unchanged, a blank when missing).
QString TituloColumna(const QString& campo, bool tablasArticulos,
                      const std::function<QString(const QString& clave)>& nombreClase);

// The pre-check: a plain text search of the returned value, trimmed, inside ValoresDefault
// (so 1 is inside "10;11" and an empty value inside any non-empty list).
bool ValorPreMarcado(const QString& valorDevuelto, const QString& valoresDefault);

// The text colour of an article row at its stock level: the reorder point 0 and stock above 0
// level 1; stock above a positive reorder point level 2, below it level 3; anything else level 4.
rt::Value ColorStock(rt::Money puntoPedido, rt::Money stock, const rt::Value& nivel1, const rt::Value& nivel2,
                     const rt::Value& nivel3, const rt::Value& nivel4);

// The table a statement reads: the word after its first "from" (any case), trimmed; empty when
// there is none.
QString NombreTablaSql(const QString& sql);

// The text filter of F5 in a search box. `sql` is the present statement, `cabeza` the statement
// head of the last load (the whole statement when it has no order or grouping tail), `campo` the
// box's field, `texto` what it holds. Returns the new statement; `textoMostrado` gets what the
// box shows meanwhile ("*" turned into "%" when LIKE is off). The text enters only as a literal.
QString ArmaFiltroTexto(const QString& sql, const QString& cabeza, const QString& campo, const QString& texto,
                        bool usaLike, QString* textoMostrado = nullptr);

// The maintenance program "N&uevo" starts for a table, and its additional parameter.
struct ProgramaAlta {
  QString programa;
  QString parametro;
};
ProgramaAlta ProgramaNuevoRegistro(const QString& tabla);

// A quantity cell read back: the number the text begins with, a point as the decimal mark
// ("2.50" from the statement is 2.5); a text holding the regional decimal separator is read in
// the regional format the dialog wrote it in ("2,50" and "1.234,5" under es-AR); a text without
// a leading number counts 0.
double LeeCantidad(const QString& texto);

// The column-widths file "CONSULTASLEN.KVW": lines of two quoted fields, the table and its widths
// in twips with a point as decimal mark, each followed by "|". When the file exists the table
// "Stk_ma_articulos" becomes "VT_MA_ARTICULOS" in `tabla`; every line of `tabla` (any case) sets
// the widths in `anchos` in order, the later line winning. A line with fewer widths than
// columns, or not in that form, ends the reading where it stands. Returns false when the file
// does not exist (nothing changes then).
bool LeeAnchosConsulta(const QString& archivo, QString& tabla, QVector<double>& anchos);

}  // namespace lookup
