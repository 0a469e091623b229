#pragma once
// The helper library's utilities: field values, text-to-number readings, code fitting, padding,
// text replacement and the error dialog with the retry protocol. One shared instance for the
// run (utiles()); it keeps no state, so tests need no fresh one.

#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace helper {


// A path in its parts (SeparaRuta).
struct PartesRuta {
  QString Carpeta;    // up to and with the last separator ("/" or "\\"); empty without one
  QString Archivo;    // the file's name with its extension
  QString Nombre;     // the name without the extension
  QString Extension;  // after the name's last ".", without it; empty without one
};

class ClsUtiles {
 public:
  // The width AjustaCodigo uses when the caller gives none (voucher types, sellers, the
  // point-of-sale codes: all four-character columns).
  static constexpr int kAnchoCodigoPorDefecto = 4;

  // A field's value; Null (and Empty) give an empty text, anything else comes back as it is.
  rt::Value ValorCampo(const rt::Value& valor) const;

  // Texts read as numbers in the regional format; blanks around are ignored and a text that is
  // not a number reads 0. A number out of the target's range raises an overflow (6).
  rt::Money TextoACurrency(const QString& texto) const;
  double TextoADouble(const QString& texto) const;
  int32_t TextoALong(const QString& texto) const;
  int16_t TextoAInteger(const QString& texto) const;
  // Single precision: a number beyond its range raises an overflow (6) like the others.
  float TextoASingle(const QString& texto) const;

  // The code as its column stores it (see docs/codes.md): a code of digits stands at the right
  // of the width after leading blanks ("   1"), any other code at the left with trailing blanks
  // ("FC  "); a code longer than the width is kept whole; a blank code gives an empty text and
  // a text already between apostrophes comes back unchanged.
  QString AjustaCodigo(const QString& codigo, int ancho = kAnchoCodigoPorDefecto) const;

  // An amount written with a decimal comma as the same amount with a point (what the fiscal
  // controller takes); the widths of the field it is meant for are not applied here.
  QString ConvierteImporte(const QString& importe, int enteros, int decimales) const;

  QString RellenaIzquierda(const QString& texto, int ancho) const;  // right-justified
  QString RellenaDerecha(const QString& texto, int ancho) const;    // left-justified, cut to width

  // Every occurrence of each given text removed (empty ones are skipped).
  QString QuitaCaracteres(const QString& texto, const QString& quitar1, const QString& quitar2 = QString(),
                          const QString& quitar3 = QString()) const;
  // Every occurrence replaced, letter case significant.
  QString Reemplaza(const QString& texto, const QString& buscado, const QString& reemplazo) const;
  // The same without regard to letter case.
  QString ReemplazaEn(const QString& texto, const QString& buscado, const QString& reemplazo) const;

  // A text read from outside (a file field, a scale frame, a typed card number, a code the
  // set-up wrote between quotes) reduced to its value: control characters and quotes (' and ")
  // removed, blanks at both ends trimmed.
  QString LimpiaTexto(const QString& texto) const;
  // A message body normalised for sending: every line break (CR, LF or CR LF) as CR LF, other
  // control characters but the tab removed; accents, quotes and blanks kept.
  QString NormalizaTextoEnvio(const QString& texto) const;
  // The library's text conversion of the dispatch data the print shows: its callers trim and
  // print what it gives, and the text as it stands satisfies them.
  QString ConvierteTexto(const QString& texto) const { return texto; }

  // A folder path ending in exactly one separator ("/" on this platform; a path written with
  // backslashes keeps its backslash).
  QString AgregaBarra(const QString& ruta) const;
  // The words of a text: runs of characters between blanks (tabs and line breaks count as
  // blanks, so a statement written over several lines counts its words too).
  int CantidadPalabras(const QString& texto) const;
  // A fixed-width field read as text: blanks at both ends removed.
  QString TextoFijo(const QString& campo) const;
  bool EsNumerico(const rt::Value& valor) const;
  // Whether a text is a number in the regional format (blanks around ignored; a blank text is
  // none).
  bool ValidaNumero(const QString& texto) const;
  // Whether `valor` equals one of the texts of `lista`, without regard to case.
  bool EstaEnLista(const QString& valor, const QStringList& lista) const;
  // Whether the control is an element of a control array (TXTFIELDS(i)): it has an Index.
  bool EsArregloControl(const QWidget* control) const;
  // The parts of a path written with "/" or "\": folder (with its last separator), file name
  // without extension and extension without the dot.
  PartesRuta SeparaRuta(const QString& ruta) const;
  void SeparaRuta(const QString& ruta, QString& carpeta, QString& nombre, QString& extension) const;

  // Places a window in the middle of the screen it is on.
  void CentraFormulario(QWidget& formulario) const;
  // A window handed over when it loads and given back when the work that writes to it ends.
  // Nothing is done to it on this platform; the calls keep the moments.
  void FijaVentana(QWidget& ventana) const {}
  void LiberaVentana(QWidget& ventana) const {}
  // Busy pointer: 1 on, 0 off. Nested calls are balanced.
  void RelojArena(int estado);

  // The date dialog ("FrmPideFecha", through the dialog service): proposes the date `fecha`
  // holds ("dd/mm/yyyy"; today when it holds none); afterwards `fecha` holds the chosen date in
  // that form, or is empty when the dialog was closed without one.
  void PideFecha(QString& fecha) const;

  // The error dialog: the error and the procedure where it happened, with Abort, Retry and
  // Ignore. Returns the answer: 4 repeat the step, 5 go on with the next, anything else leave.
  int MuestraError(const rt::RuntimeError& error, const QString& procedimiento) const;
  // The same with the routine's button set (ui::vbRetryCancel ...); the critical icon unless the
  // set names another.
  int MuestraError(const rt::RuntimeError& error, int botones, const QString& procedimiento) const;

 private:
  int busy_ = 0;
};

// The shared instance, created on first use.
ClsUtiles& utiles();

}  // namespace helper
