#pragma once
// The "|" lists in which the lots, series, positions and quantities of one article line travel:
// in the article grid's cells (columns 23 and 24), in the stored line and between the voucher
// form and the lot entry forms.
//
// Written form: "|" then every element followed by its own "|" (|A|B|C|); an element may be
// empty (|A||C| has three); the empty list is the empty text. Readers ignore blanks around the
// whole text and drop at most one leading "|", so A|B| reads like |A|B|. Elements are trimmed
// when stored or compared (ExtraeSerieLote returns them as they stand) and compared without
// regard to case. Element k of a lot list belongs with element k of its series or quantity list.
//
// Inside a lot element the mark U+00FF separates the lot from its series (L1<mark>S1); a lot
// without series ends with the mark. Lengths count characters.
//
// The array form of a split is zero-based and always ends with one extra empty slot, so its
// last index equals the number of elements.
//
// Positions are 16-bit as they always were: the routines that trap their errors report a list
// longer than 32,767 characters as an overflow to the data layer's error protocol under their
// own name (Retry checks again, Ignore goes on reading the whole list, anything else gives the
// empty result). None of them touches the database or the screen.

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace stock {

// The lot/series mark (character 255 of the program's code page).
inline constexpr QChar kMarcaLote = QChar(0x00FF);
// The longest list the 16-bit positions reach.
inline constexpr int kLargoMaximoLista = 32767;

// A quantity of a lot, serial or position list: the dialogs write them with "." as the decimal
// point whatever the regional format ("|2.5|0|"), and every reader takes the leading number.
double CantidadDeLista(const QString& Elemento);

// The distinct non-empty elements in order, each after one blank: |a|b|A|c| gives " a b c". A
// text without "|" gives the empty text; an unterminated last element is not taken.
QString StrSerieLote(const QString& Serie_Lote);

// The array form of the list; an unterminated last element is taken too, and a text without
// "|" is one element (blank: none). Empty elements and repeats remain.
void DescomponeSerieLote(const QString& Serie_Lote, QStringList& arreglo);
QStringList DescomponeSerieLote(const QString& Serie_Lote);

// A list of position "*" quantity (|P1*2|P2*3.5|) into its positions and quantities, each array
// with its extra empty slot, and the split of PIPELotes into ArrLote. A position element without
// "*" gives the whole element as the position and an empty quantity.
void DescomponePosicionCantidadLote(const QString& Posicion_Lote, const QString& PIPELotes,
                                    QStringList& ArrPosiciones, QStringList& ArrCantidades, QStringList& ArrLote);

// The number of elements (SinConsolidar) or of distinct non-empty ones. A non-empty PipeSeries
// decides alone; without series the lots count.
int32_t Cuenta_Series_Lotes(const QString& PipeSeries, const QString& PIPELotes, bool SinConsolidar);

// The print data's form: the lots whose quantity is above 0, each followed by one blank. Every
// mark is removed from Lotes, in the caller's variable.
QString Cuenta_Series_Lotes(QString& Lotes, const QString& Cantidades);

// The first lot whose quantity is above 0, or the empty text. Every mark is removed from both
// lists, in the caller's variables.
QString ExtraeSerieLoteConValor(QString& Serie, QString& Lote);

// Every lot whose quantity is above 0, with its quantity, as two "|" lists ("|L1|L2|", "|5|2|"),
// marks removed: what a line took of each lot, for a return that gives each unit back to its lot.
// Both empty when none carries a quantity.
void LotesConCantidad(const QString& Serie, const QString& Lote, QString& Lotes, QString& Cantidades);

// The element at the 1-based position, untrimmed; the empty text out of range. A text without
// "|" is one element; an unterminated last element of a text with "|" is not one.
QString ExtraeSerieLote(const QString& Serie_Lote, int16_t QuePosicion);

// Every element ExtraeSerieLote reads, in order: element k is ExtraeSerieLote(k + 1), in one walk.
QStringList ElementosSerieLote(const QString& Serie_Lote);

// The number of elements; 0 for the empty text.
int32_t Cantidad_Series_Lotes(const QString& Pipes);

// A plain lot list marked as lots without series: |L1|L2| gives |L1<mark>|L2<mark>|. The first
// character is always taken for the leading "|"; the empty text gives "|".
QString InsertaCHR255(const QString& iPipe);

// The 1-based position of the element (trimmed, case ignored); when it is not there, the number
// of elements plus 1 (a position where a parallel list holds nothing). 0 for a text without "|".
int32_t Busca_Lotes_Series(const QString& PipeSeriesLotes, const QString& QueSerieLote);

}  // namespace stock
