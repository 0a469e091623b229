#pragma once
// The QR picture component of electronic vouchers: the thirteen values of the tax authority's
// published QR format (version 1) become its JSON, base64-encoded after the published QR address, drawn
// with libqrencode and written as a PNG file.
//
//   qr::PyQR c;
//   const QString archivo = c.crearArchivo();        // a new, empty file in the temporary folder
//   if (!c.GenerarImagen(valores).trimmed().isEmpty()) ... the picture is in `archivo`
//
// The values, in the published format's order: version, date ("yyyy-MM-dd"), issuer's CUIT, point of
// sale, voucher type code, number, total (15 digits, the last two the cents), currency ("PES",
// "DOL"), rate (the integer 1, or 19 digits, the last six the decimals), receiver's document type,
// its number, kind of code ("E") and the code. The implied-decimal totals and rates are written back
// as decimal numbers; texts of digits as numbers; anything else (an empty code) as a text.

#include "platform/runtime/Value.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qr {

class PyQR {
 public:
  // The published address the base64 JSON is appended to.
  static QString DireccionPublicada() { return QStringLiteral("https://www.afip.gob.ar/fe/qr/?p="); }

  QString Direccion = DireccionPublicada();
  int PixelesPorModulo = 4;

  // A new file in the temporary folder, kept; its path. Empty when none could be made.
  QString crearArchivo();
  // Draws the QR of the thirteen values into the file crearArchivo gave. Non-blank (the text
  // encoded) once the PNG is written; empty when it could not be (no file, a wrong value count, an
  // encoder or write failure).
  QString GenerarImagen(const QList<rt::Value>& valores);

  // The JSON of the values and the text the QR holds (the address and the base64 JSON): what
  // GenerarImagen encodes.
  static QByteArray Json(const QList<rt::Value>& valores);
  QString Texto(const QList<rt::Value>& valores) const;

 private:
  QString archivo_;
};

}  // namespace qr
