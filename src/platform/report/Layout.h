#pragma once
// A report layout: page, fonts and bands of fields, read from our XML format (docs/reports.md).
// A layout may extend another: the variant's page, fonts and bands with the same id replace
// the base's, its other bands are added.

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace report {

enum class TipoBanda { EncabezadoReporte, EncabezadoPagina, Detalle, PieGrupo, PiePagina, PieReporte };
enum class Origen { Columna, Formula, Texto, Pagina };
enum class Clase { Texto, Imagen, Rtf, Barras };
// How a field's value is written: as it stands; an amount with two decimals and the regional
// grouping ("12.342,00"); a date day/month/year (also of a "YYYYMMDD" text); a voucher's point of
// sale and number ("000300000001B" as "0003-00000001"); its letter (the 13th character).
enum class Formato { Tal, Importe, Fecha, Comprobante, Letra };

// A field's or a band's condition on a column of its row: "Column" holds when the column is not
// empty (a blank counts); "Column=a|b" when the column, trimmed, is one of the values (case ignored);
// "Column!=a|b" when it is none of them.
struct SoloSi {
  QString columna;
  QStringList valores;  // lower case; none: the column not empty
  bool distinto = false;
  bool vacio() const { return columna.isEmpty(); }
};

struct Campo {
  Clase clase = Clase::Texto;
  Origen origen = Origen::Texto;
  QString valor;              // column, formula name or literal text
  QRectF caja;                // millimetres, relative to the band
  int alineacion = 0;         // Qt::Alignment flags
  bool envuelve = false;      // wrap, else cut at the box
  QString fuente;             // a font name of the layout
  bool recuadro = false;      // a frame around the box
  SoloSi soloSi;              // printed only when it holds
  bool entrelazado = false;   // bar codes: Interleaved 2 of 5, else Code 39
  Formato formato = Formato::Tal;
};

// A value written in the field's format; a value the format cannot read is written as it stands.
QString formatea(Formato formato, const QString& texto);

struct Banda {
  QString id;
  TipoBanda tipo = TipoBanda::Detalle;
  double alto = 0;            // millimetres
  QString columna;            // detail bands: the column that chooses the band
  QStringList valores;        // its values (trimmed, case ignored); empty: any row no other band takes
  QString siTexto;            // printed only when a trailing text names this (a sub-report slot)
  QString siFormula;          // printed only when the print gives this named formula a value
  SoloSi soloSi;              // printed only when it holds on the band's row
  QString tabla;              // fields read from the first row of this table instead ...
  QStringList enlace;         // ... whose columns equal the print's first row's
  QVector<Campo> campos;
};

struct Layout {
  QString archivo;
  QString ruta;               // the file's whole path (a saved report names it)
  QString tabla;              // the rows' table when the selection names none
  // Tables the selection may name besides it, by lower-case name: the key columns they share
  // with the rows' table ("une" attribute: "V_MV_CPTE:TC,IdComprobante,IdComplemento").
  QHash<QString, QStringList> uniones;
  QSizeF pagina{210, 297};    // millimetres
  double margenIzq = 10, margenDer = 10, margenSup = 10, margenInf = 10;
  QHash<QString, QFont> fuentes;  // by lower-case name; "normal" always present
  QVector<Banda> bandas;

  QFont fuente(const QString& nombre) const;
};

// Reads a layout file, following `extends` within its folder. Raises rt::RuntimeError naming
// the file on a file that is not in our format or is malformed.
Layout leeLayout(const QString& ruta);

}  // namespace report
