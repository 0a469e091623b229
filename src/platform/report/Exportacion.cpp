/*
 * Turns a print into an output file and reads a saved print back. HTML, RTF and xlsx share one
 * path: Textos walks the layout's bands over the rows and yields lines of cells, and each writer
 * wraps those in its own syntax. PDF goes through pinta instead, and the saved format stores the
 * rows and formulas themselves rather than the printed texts. exportaReporte builds a Trabajo from
 * saved JSON or from a layout and the database, passes it to verifica, and only then lets
 * escribeArchivo choose the writer by format code.
 */
#include "platform/report/Exportacion.h"

#include "platform/report/Rtf.h"
#include "platform/runtime/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfWriter>
#include <QSaveFile>

#include <xlsxwriter.h>

#include <algorithm>

namespace report {

namespace {

// leeJson accepts a file only when its "formato" equals this text, so changing it makes every
// report saved before unreadable.
constexpr char kMarca[] = "ventas-reporte-guardado";

[[noreturn]] void error(const QString& texto) { throw rt::RuntimeError(5, texto, QStringLiteral("report")); }

// Keeps a reference to the print, which must outlive it. Lines pile up in lineas_, so an object
// serves for one call of lineas().
class Textos {
 public:
  explicit Textos(const Impresion& imp) : imp_(imp) {}

  QVector<QStringList> lineas() {
    const Layout& l = imp_.layout;
    // Headers are evaluated against row 0 even when the print has no rows.
    for (const Banda& b : l.bandas)
      if (b.tipo == TipoBanda::EncabezadoReporte || b.tipo == TipoBanda::EncabezadoPagina) banda(b, 0);
    const int n = imp_.datos.filas.size();
    for (int f = 0; f < n; ++f) {
      if (const Banda* b = detalle(f)) banda(*b, f);
      // Group footers follow the detail of the row that closes the group, in the order the layout
      // lists them. One row can close several groups.
      for (const Banda& g : l.bandas)
        if (g.tipo == TipoBanda::PieGrupo && finDeGrupo(g, f)) banda(g, f);
    }
    // With no rows n - 1 is -1, so whatever the footers call with a row has to cope with one
    // outside the data.
    for (const Banda& b : l.bandas)
      if (b.tipo == TipoBanda::PieReporte) banda(b, n - 1);
    for (const Banda& b : l.bandas)
      if (b.tipo == TipoBanda::PiePagina) banda(b, n - 1);
    return lineas_;
  }

 private:
  // The first band whose values include the row's wins. A band without values is only the
  // fallback, wherever it stands in the layout. With bands "x|y" and one without values, a row
  // holding " X " takes the first and "z" the second; without a fallback "z" prints no detail. The
  // band's values were trimmed and lowered by leeBanda, hence the same treatment of the row's text
  // here.
  const Banda* detalle(int fila) const {
    const Banda* resto = nullptr;
    for (const Banda& b : imp_.layout.bandas) {
      if (b.tipo != TipoBanda::Detalle) continue;
      if (b.valores.isEmpty()) {
        if (!resto) resto = &b;
        continue;
      }
      if (b.valores.contains(imp_.datos.texto(fila, imp_.datos.indice(b.columna)).trimmed().toLower())) return &b;
    }
    return resto;
  }

  // Looks only at the next row, so the rows must come sorted by the group column: A, A, B closes
  // at rows 1 and 2, while A, B, A closes at all three. The last row closes every group, even one
  // whose column the query lacks.
  bool finDeGrupo(const Banda& g, int fila) const {
    if (fila + 1 >= imp_.datos.filas.size()) return true;
    const int c = imp_.datos.indice(g.columna);
    return c >= 0 && imp_.datos.texto(fila, c) != imp_.datos.texto(fila + 1, c);
  }

  void banda(const Banda& b, int fila) {
    if (!bandaVisible(b, imp_, fila)) return;
    const Datos& d = datosDeBanda(b, imp_);
    // A band of another table prints its first linked row, whichever main row led here. Visibility
    // was tested above with the original row.
    if (!b.tabla.isEmpty()) fila = 0;
    QVector<const Campo*> campos;
    for (const Campo& c : b.campos)
      if (c.clase != Clase::Imagen) campos << &c;
    // The order compares exact positions: a field slightly higher comes first even if it lies far
    // to the right. Being stable, the sort keeps the layout's order for fields at the same spot.
    std::stable_sort(campos.begin(), campos.end(), [](const Campo* a, const Campo* z) {
      if (a->caja.y() != z->caja.y()) return a->caja.y() < z->caja.y();
      return a->caja.x() < z->caja.x();
    });
    QStringList linea;
    bool alguno = false;
    for (const Campo* c : campos) {
      // A field whose condition fails adds no cell, so the ones after it move left. A field with
      // empty text does add a cell and holds its place.
      if (!cumple(c->soloSi, d, fila)) continue;
      QString t;
      switch (c->origen) {
        case Origen::Columna:
          t = formatea(c->formato, d.texto(fila, d.indice(c->valor)));
          if (c->clase == Clase::Rtf) t = textoDeRtf(t);  // the text, not its control words
          break;
        case Origen::Formula: t = formatea(c->formato, imp_.formulas.value(c->valor.trimmed().toLower())); break;
        // The text formats have no page breaks, so the page number is 1 throughout.
        case Origen::Pagina: t = QStringLiteral("1"); break;
        case Origen::Texto: t = c->valor; break;
      }
      alguno = alguno || !t.trimmed().isEmpty();
      linea << t;
    }
    if (alguno) lineas_ << linea;
  }

  const Impresion& imp_;
  QVector<QStringList> lineas_;
};

// QSaveFile writes to a temporary file and puts it in place on commit, so a failed write leaves an
// earlier file as it was. A short write counts as a failure too.
void escribe(const QString& archivo, const QByteArray& bytes) {
  QSaveFile f(archivo);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    error(QStringLiteral("No se pudo escribir el archivo %1").arg(archivo));
}

QByteArray html(const Trabajo& t) {
  QString s = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n<table>\n")
                  .arg(QFileInfo(t.layout.archivo).completeBaseName().toHtmlEscaped());
  for (const QStringList& linea : textosImpresion(t.impresion())) {
    s += QStringLiteral("<tr>");
    for (const QString& c : linea) s += QStringLiteral("<td>") + c.toHtmlEscaped() + QStringLiteral("</td>");
    s += QStringLiteral("</tr>\n");
  }
  s += QStringLiteral("</table>\n</body></html>\n");
  return s.toUtf8();
}

QByteArray rtf(const Trabajo& t) {
  // \fs counts half points, so 18 means 9 point text.
  QByteArray r = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}}\\f0\\fs18\n";
  for (const QStringList& linea : textosImpresion(t.impresion())) {
    QList<QByteArray> celdas;
    for (const QString& c : linea) celdas << textoEnRtf(c);
    r += celdas.join("\\tab ") + "\\par\n";
  }
  r += "}\n";
  return r;
}

void xlsx(const Trabajo& t, const QString& archivo) {
  const QByteArray ruta = QFile::encodeName(archivo);
  lxw_workbook* libro = workbook_new(ruta.constData());
  if (!libro) error(QStringLiteral("No se pudo crear la planilla %1").arg(archivo));
  lxw_worksheet* hoja = workbook_add_worksheet(libro, nullptr);
  const QVector<QStringList> lineas = textosImpresion(t.impresion());
  // Row and column follow the line and cell indexes, so skipping an empty text leaves a gap and
  // does not shift its neighbours. Everything goes in as a string, amounts included.
  for (int f = 0; f < lineas.size(); ++f)
    for (int c = 0; c < lineas[f].size(); ++c)
      if (!lineas[f][c].isEmpty())
        worksheet_write_string(hoja, lxw_row_t(f), lxw_col_t(c), lineas[f][c].toUtf8().constData(), nullptr);
  // The library writes the file when the workbook is closed, so this result is where a path that
  // cannot be written shows up.
  if (workbook_close(libro) != LXW_NO_ERROR) error(QStringLiteral("No se pudo escribir la planilla %1").arg(archivo));
}

// Gives a cell one of three JSON shapes that datosDeJson tells apart: null, an object {"b":
// base64} for bytes, or a plain string. The object keeps bytes from being confused with a text
// that happens to look like base64. Numbers and dates are stored as their text and come back as
// text.
QJsonValue valorJson(const rt::Value& v, const Datos& d, int f, int c) {
  if (v.isNull() || v.isEmpty()) return QJsonValue();
  if (v.kind() == rt::Value::Kind::Bytes)
    return QJsonObject{{QStringLiteral("b"), QString::fromLatin1(v.bytesValue().toBase64())}};
  return d.texto(f, c);
}

QJsonObject datosJson(const Datos& d) {
  QJsonArray filas;
  for (int f = 0; f < d.filas.size(); ++f) {
    QJsonArray fila;
    for (int c = 0; c < d.filas[f].size(); ++c) fila << valorJson(d.filas[f][c], d, f, c);
    filas << fila;
  }
  return QJsonObject{{QStringLiteral("columnas"), QJsonArray::fromStringList(d.columnas)}, {QStringLiteral("filas"), filas}};
}

Datos datosDeJson(const QJsonObject& o) {
  Datos d;
  for (const QJsonValue& c : o.value(QStringLiteral("columnas")).toArray()) d.columnas << c.toString();
  for (const QJsonValue& fv : o.value(QStringLiteral("filas")).toArray()) {
    QVector<rt::Value> fila;
    for (const QJsonValue& v : fv.toArray()) {
      if (v.isNull()) fila << rt::Value::null();
      else if (v.isObject()) fila << rt::Value(QByteArray::fromBase64(v.toObject().value(QStringLiteral("b")).toString().toLatin1()));
      else fila << rt::Value(v.toString());
    }
    // Fields find their cell by the column's index, so a row must have exactly as many cells as
    // there are columns.
    if (fila.size() != d.columnas.size()) error(QStringLiteral("El reporte guardado tiene una fila incompleta"));
    d.filas << fila;
  }
  return d;
}

QByteArray guardado(const Trabajo& t) {
  QJsonObject formulas;
  for (auto it = t.formulas.cbegin(); it != t.formulas.cend(); ++it) formulas.insert(it.key(), it.value());
  QJsonObject enlazados;
  for (auto it = t.enlazados.cbegin(); it != t.enlazados.cend(); ++it) enlazados.insert(it.key(), datosJson(it.value()));
  // Only the layout's path is stored, not its bands: opening the report later reads that layout
  // file again, so it must still be there.
  const QJsonObject o{{QStringLiteral("formato"), QLatin1String(kMarca)},
                      {QStringLiteral("layout"), t.layout.ruta},
                      {QStringLiteral("formulas"), formulas},
                      {QStringLiteral("textos"), QJsonArray::fromStringList(t.textos)},
                      {QStringLiteral("datos"), datosJson(t.datos)},
                      {QStringLiteral("enlazados"), enlazados}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QJsonObject leeJson(const QString& archivo, bool* ok) {
  *ok = false;
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Peeking leaves the read position at the start, so readAll below still gets the whole file.
  // Anything not starting with "{" after blanks, such as an XML layout, is turned away without
  // being loaded.
  const QByteArray inicio = f.peek(64);
  if (!inicio.trimmed().startsWith('{')) return {};
  QJsonParseError e;
  const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &e);
  if (e.error != QJsonParseError::NoError || !doc.isObject()) return {};
  const QJsonObject o = doc.object();
  if (o.value(QStringLiteral("formato")).toString() != QLatin1String(kMarca)) return {};
  *ok = true;
  return o;
}

}  // namespace

QVector<QStringList> textosImpresion(const Impresion& impresion) { return Textos(impresion).lineas(); }

int escribeArchivo(const Trabajo& t, const QString& archivo, int formato) {
  if (archivo.trimmed().isEmpty()) error(QStringLiteral("El reporte %1 no tiene archivo de salida").arg(t.layout.archivo));
  switch (formato) {
    case kFormatoPdf: {
      int paginas = 0;
      {
        // QPdfWriter finishes the file in its destructor, so this inner block has to end before
        // the file is looked for. The resolution must be set before pinta starts painting.
        QPdfWriter pdf(archivo);
        pdf.setResolution(300);
        pdf.setTitle(QFileInfo(t.layout.archivo).completeBaseName());
        paginas = pinta(t.impresion(), pdf);
      }
      if (!QFileInfo::exists(archivo)) error(QStringLiteral("No se pudo escribir el archivo %1").arg(archivo));
      return paginas;
    }
    case kFormatoHtml: escribe(archivo, html(t)); return 1;
    case kFormatoRtf: escribe(archivo, rtf(t)); return 1;
    case kFormatoXlsx: xlsx(t, archivo); return 1;
    case kFormatoGuardado: escribe(archivo, guardado(t)); return 1;
    default: break;
  }
  error(QStringLiteral("El formato de exportación %1 no está disponible (%2)").arg(formato).arg(archivo));
}

bool esReporteGuardado(const QString& archivo) {
  bool ok = false;
  leeJson(archivo, &ok);
  return ok;
}

Trabajo leeReporteGuardado(const QString& archivo) {
  bool ok = false;
  const QJsonObject o = leeJson(archivo, &ok);
  if (!ok) error(QStringLiteral("El archivo %1 no es un reporte guardado").arg(archivo));
  Trabajo t;
  // Raises when the layout has been moved or is no longer valid. The stored rows are then combined
  // with the layout as it is now, and verifica runs on that combination.
  t.layout = leeLayout(o.value(QStringLiteral("layout")).toString());
  const QJsonObject formulas = o.value(QStringLiteral("formulas")).toObject();
  for (auto it = formulas.begin(); it != formulas.end(); ++it) t.formulas.insert(it.key(), it.value().toString());
  for (const QJsonValue& x : o.value(QStringLiteral("textos")).toArray()) t.textos << x.toString();
  t.datos = datosDeJson(o.value(QStringLiteral("datos")).toObject());
  const QJsonObject enlazados = o.value(QStringLiteral("enlazados")).toObject();
  for (auto it = enlazados.begin(); it != enlazados.end(); ++it) t.enlazados.insert(it.key(), datosDeJson(it.value().toObject()));
  verifica(t.impresion());
  return t;
}

// The kind of source is decided by its content, not its extension. The connection may be null for
// a saved report or for a layout without a table; such a layout prints with no rows. A layout
// converted this way carries no formulas or texts.
void exportaReporte(const QString& origen, const QString& destino, int formato, db::Connection* conexion) {
  Trabajo t;
  if (esReporteGuardado(origen)) {
    t = leeReporteGuardado(origen);
  } else {
    t.layout = leeLayout(origen);
    if (!t.layout.tabla.trimmed().isEmpty()) {
      if (!conexion) error(QStringLiteral("El reporte %1 se pidió sin conexión a la base de datos").arg(origen));
      t.datos = leeDatos(*conexion, t.layout, QString(), {});
      // Comes after leeDatos because the linked rows are chosen by the first row of t.datos.
      t.enlazados = leeEnlazados(*conexion, t.layout, t.datos);
    }
    verifica(t.impresion());
  }
  escribeArchivo(t, destino, formato);
}

}  // namespace report
