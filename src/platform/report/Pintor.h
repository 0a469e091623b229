#pragma once
// Paints a layout's bands with the print's rows onto any paged device: a PDF file, a printer
// or the preview's printer. Sizes in the layout are millimetres; the painter works in device
// units of the paged device.

#include "platform/report/Datos.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace report {

struct Banda;
struct Layout;

struct Impresion {
  const Layout& layout;
  const Datos& datos;
  QHash<QString, QString> formulas;  // by lower-case name
  QStringList textos;                // the trailing texts: the sub-report slots printed
  QHash<QString, Datos> enlazados;   // the rows of the bands that read another table
};

// The rows a band's fields read: the print's, or those of the table the band reads.
const Datos& datosDeBanda(const Banda& banda, const Impresion& impresion);

// Whether a band prints on the row: its sub-report slot named, its formula given, its column
// condition met on the band's row.
bool bandaVisible(const Banda& banda, const Impresion& impresion, int fila);

// Raises rt::RuntimeError naming the file and the field when a field takes a column the rows
// lack: nothing is painted then.
void verifica(const Impresion& impresion);

// Sets the device's page to the layout's and paints every page; returns the page count.
int pinta(const Impresion& impresion, QPagedPaintDevice& dispositivo);

}  // namespace report
