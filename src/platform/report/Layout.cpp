/*
 * Reads XML report layouts into Layout values and formats the texts their fields print. lee
 * handles one file: it first loads the layout named in "extends", if there is one, and then
 * applies its own attributes, fonts and bands on top, with reemplazaBanda matching bands by id.
 * leeBanda and leeCampo each consume their whole element, so the shared stream reader is always
 * left where the calling loop expects it. Structural mistakes raise an error naming the file,
 * whereas formatea returns a text it cannot interpret as an amount or date unchanged.
 */
#include "platform/report/Layout.h"

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace report {

namespace {

[[noreturn]] void falla(const QString& archivo, const QString& detalle) {
  throw rt::RuntimeError(5, QStringLiteral("El archivo de reporte %1 no es válido: %2").arg(archivo, detalle),
                         QStringLiteral("report"));
}

[[noreturn]] void sinFormato(const QString& archivo) {
  throw rt::RuntimeError(5, QStringLiteral("El archivo de reporte %1 no tiene un formato reconocido").arg(archivo),
                         QStringLiteral("report"));
}

// A missing or blank attribute gives the default. Numbers use a decimal point whatever the
// regional settings, so "12,5" is refused, as are negative measures.
double numero(const QXmlStreamAttributes& a, const char* nombre, double defecto, const QString& archivo) {
  const QString t = a.value(QLatin1String(nombre)).toString().trimmed();
  if (t.isEmpty()) return defecto;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || v < 0) falla(archivo, QStringLiteral("\"%1\" no es una medida en milímetros (%2)").arg(t, QLatin1String(nombre)));
  return v;
}

QString texto(const QXmlStreamAttributes& a, const char* nombre) { return a.value(QLatin1String(nombre)).toString(); }

TipoBanda tipoBanda(const QString& t, const QString& archivo) {
  static const QHash<QString, TipoBanda> tipos{{QStringLiteral("encabezado-reporte"), TipoBanda::EncabezadoReporte},
                                               {QStringLiteral("encabezado-pagina"), TipoBanda::EncabezadoPagina},
                                               {QStringLiteral("detalle"), TipoBanda::Detalle},
                                               {QStringLiteral("pie-grupo"), TipoBanda::PieGrupo},
                                               {QStringLiteral("pie-pagina"), TipoBanda::PiePagina},
                                               {QStringLiteral("pie-reporte"), TipoBanda::PieReporte}};
  auto it = tipos.constFind(t.toLower());
  if (it == tipos.constEnd()) falla(archivo, QStringLiteral("banda de tipo desconocido \"%1\"").arg(t));
  return *it;
}

// Unknown words are not an error and mean left. The centre test comes last, so it wins if both
// words appear.
int alineacion(const QString& t) {
  const QString a = t.toLower();
  int h = Qt::AlignLeft;
  if (a.contains(QLatin1String("derecha"))) h = Qt::AlignRight;
  if (a.contains(QLatin1String("centro"))) h = Qt::AlignHCenter;
  return h | Qt::AlignTop;
}

// "TIPO != A|b" gives columna "TIPO", distinto true and valores "a" and "b". Without "=" the whole
// text is the column and valores stays empty, while "TIPO=" yields one empty value.
SoloSi soloSi(const QXmlStreamAttributes& a) {
  SoloSi r;
  const QString t = texto(a, "solo-si");
  const int igual = int(t.indexOf(QLatin1Char('=')));
  r.distinto = igual > 0 && t[igual - 1] == QLatin1Char('!');
  r.columna = (igual < 0 ? t : t.left(r.distinto ? igual - 1 : igual)).trimmed();
  if (igual >= 0)
    for (const QString& v : t.mid(igual + 1).split(QLatin1Char('|'))) r.valores << v.trimmed().toLower();
  return r;
}

Campo leeCampo(QXmlStreamReader& x, const QString& archivo) {
  const auto a = x.attributes();
  Campo c;
  const QString n = x.name().toString();
  c.clase = n == QLatin1String("imagen")   ? Clase::Imagen
            : n == QLatin1String("rtf")    ? Clase::Rtf
            : n == QLatin1String("barras") ? Clase::Barras
                                           : Clase::Texto;
  // Counts the sources given, so a field with none or with two is refused instead of the last one
  // silently winning.
  int fuentes = 0;
  if (a.hasAttribute(QLatin1String("columna"))) { c.origen = Origen::Columna; c.valor = texto(a, "columna"); ++fuentes; }
  if (a.hasAttribute(QLatin1String("formula"))) { c.origen = Origen::Formula; c.valor = texto(a, "formula"); ++fuentes; }
  if (a.hasAttribute(QLatin1String("texto"))) { c.origen = Origen::Texto; c.valor = texto(a, "texto"); ++fuentes; }
  if (texto(a, "especial") == QLatin1String("pagina")) { c.origen = Origen::Pagina; ++fuentes; }
  if (fuentes != 1)
    falla(archivo, QStringLiteral("el campo en la línea %1 debe tomar una columna, una fórmula o un texto").arg(x.lineNumber()));
  if ((c.clase == Clase::Imagen || c.clase == Clase::Rtf) && c.origen != Origen::Columna)
    falla(archivo, QStringLiteral("la imagen o texto enriquecido de la línea %1 debe tomar una columna").arg(x.lineNumber()));
  // The width defaults to 0, which the next check refuses, so "ancho" is in effect mandatory; the
  // height falls back to 4 mm.
  c.caja = QRectF(numero(a, "x", 0, archivo), numero(a, "y", 0, archivo), numero(a, "ancho", 0, archivo),
                  numero(a, "alto", 4, archivo));
  if (c.caja.width() <= 0) falla(archivo, QStringLiteral("el campo de la línea %1 no tiene ancho").arg(x.lineNumber()));
  c.alineacion = alineacion(texto(a, "alineacion"));
  c.envuelve = texto(a, "ajuste").toLower() == QLatin1String("envuelve");
  c.fuente = texto(a, "fuente").toLower();
  c.recuadro = texto(a, "recuadro").toLower() == QLatin1String("si");
  c.soloSi = soloSi(a);
  const QString codigo = texto(a, "codigo").trimmed().toLower();
  if (c.clase == Clase::Barras && !codigo.isEmpty() && codigo != QLatin1String("39") && codigo != QLatin1String("i25"))
    falla(archivo, QStringLiteral("el código de barras \"%1\" de la línea %2 no es 39 ni i25").arg(codigo).arg(x.lineNumber()));
  // A bar code without "codigo", or with "39", leaves this false.
  c.entrelazado = codigo == QLatin1String("i25");
  // The empty key makes a field without "formato" print its text as it is.
  static const QHash<QString, Formato> formatos{{QString(), Formato::Tal},
                                                {QStringLiteral("importe"), Formato::Importe},
                                                {QStringLiteral("fecha"), Formato::Fecha},
                                                {QStringLiteral("comprobante"), Formato::Comprobante},
                                                {QStringLiteral("letra"), Formato::Letra}};
  const QString formato = texto(a, "formato").trimmed().toLower();
  if (!formatos.contains(formato))
    falla(archivo, QStringLiteral("el formato \"%1\" de la línea %2 no es importe, fecha, comprobante ni letra").arg(formato).arg(x.lineNumber()));
  c.formato = formatos.value(formato);
  // Moves past the field's end tag, so that leeBanda's next readNextStartElement finds the
  // following sibling.
  x.skipCurrentElement();
  return c;
}

Banda leeBanda(QXmlStreamReader& x, const QString& archivo) {
  const auto a = x.attributes();
  Banda b;
  b.tipo = tipoBanda(texto(a, "tipo"), archivo);
  // Without an id, a band is known by its type and values as written, such as "detalle:A|B". An
  // extending layout replaces it by repeating both. Two bands of one layout that share type and
  // values need ids of their own, or the later takes the earlier one's place.
  b.id = texto(a, "id").isEmpty() ? texto(a, "tipo") + QLatin1Char(':') + texto(a, "valores") : texto(a, "id");
  b.alto = numero(a, "alto", 5, archivo);
  b.columna = texto(a, "columna");
  // An absent attribute leaves valores empty, which makes a detail band the fallback; valores=""
  // instead lists one empty value and matches rows whose column is blank.
  if (a.hasAttribute(QLatin1String("valores")))
    for (const QString& v : texto(a, "valores").split(QLatin1Char('|'))) b.valores << v.trimmed().toLower();
  b.siTexto = texto(a, "si-texto");
  b.siFormula = texto(a, "si-formula");
  b.soloSi = soloSi(a);
  b.tabla = texto(a, "tabla").trimmed();
  for (const QString& e : texto(a, "enlace").split(QLatin1Char(','), Qt::SkipEmptyParts)) b.enlace << e.trimmed();
  if (!b.tabla.isEmpty() && b.enlace.isEmpty())
    falla(archivo, QStringLiteral("la banda de la tabla %1 no dice por qué columnas se enlaza").arg(b.tabla));
  while (x.readNextStartElement()) {
    const QString n = x.name().toString();
    if (n == QLatin1String("campo") || n == QLatin1String("imagen") || n == QLatin1String("rtf") || n == QLatin1String("barras"))
      b.campos << leeCampo(x, archivo);
    else
      falla(archivo, QStringLiteral("elemento desconocido <%1> en la línea %2").arg(n).arg(x.lineNumber()));
  }
  return b;
}

// With no attributes at all this gives Liberation Sans at 9 points, which is how lee creates the
// "normal" font.
QFont leeFuente(const QXmlStreamAttributes& a, const QString& archivo) {
  QFont f(texto(a, "familia").isEmpty() ? QStringLiteral("Liberation Sans") : texto(a, "familia"));
  f.setPointSizeF(numero(a, "puntos", 9, archivo));
  f.setBold(texto(a, "negrita").toLower() == QLatin1String("si"));
  f.setItalic(texto(a, "cursiva").toLower() == QLatin1String("si"));
  return f;
}

void reemplazaBanda(Layout& l, Banda b) {
  for (Banda& e : l.bandas)
    if (e.id.compare(b.id, Qt::CaseInsensitive) == 0) {
      // Replaced in its old position, so an extending layout can change a band without altering
      // the order in which bands print.
      e = std::move(b);
      return;
    }
  l.bandas << std::move(b);
}

// An amount read in the regional format (as the rows and the formulas write it), with two
// decimals and the thousands grouping.
QString importe(const QString& texto) {
  const rt::Regional& r = rt::regional();
  std::optional<rt::Decimal> d;
  // Parsing may either throw or return nothing. Both give the text back untouched, so a word in an
  // amount field still prints.
  try {
    d = rt::Decimal::parse(texto.trimmed(), r.decimalSeparator);
  } catch (const rt::RuntimeError&) {
    return texto;
  }
  if (!d) return texto;
  // The sign is taken off here and put back at the end, so the grouping below counts digits only.
  // With "," for decimals and "." for thousands, "-1234,5" becomes "-1.234,50".
  QString t = d->rounded(2).abs().toString(QLatin1Char('.'));
  const qsizetype punto = t.indexOf(QLatin1Char('.'));
  QString entero = punto < 0 ? t : t.left(punto);
  QString decimales = punto < 0 ? QString() : t.mid(punto + 1);
  decimales = (decimales + QStringLiteral("00")).left(2);
  // Works from the right so that inserted separators do not shift the positions still to come:
  // "1234567" is split at 4 and then at 1.
  for (qsizetype i = entero.size() - 3; i > 0; i -= 3) entero.insert(i, r.thousandsSeparator);
  // Tested on the rounded amount: -0.004 rounds to zero and prints without a minus.
  const bool negativo = d->rounded(2).isNegative() && !d->rounded(2).isZero();
  return (negativo ? QStringLiteral("-") : QString()) + entero + r.decimalSeparator + decimales;
}

QString fecha(const QString& texto) {
  const QString t = texto.trimmed();
  // Tries the first 8 characters as yyyyMMdd, then the first 10 as an ISO date, so a time after
  // the date is ignored. Any other text is returned as it came.
  QDate d = QDate::fromString(t.left(8), QStringLiteral("yyyyMMdd"));
  if (!d.isValid()) d = QDate::fromString(t.left(10), Qt::ISODate);
  if (!d.isValid()) return texto;
  const QString s = rt::regional().dateSeparator;
  return d.toString(rt::regional().dayFirst ? QStringLiteral("dd%1MM%1yyyy").arg(s) : QStringLiteral("MM%1dd%1yyyy").arg(s));
}

Layout lee(const QString& ruta, int profundidad) {
  const QString nombre = QFileInfo(ruta).fileName();
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly))
    throw rt::RuntimeError(53, QStringLiteral("No se encontró el archivo de reporte %1").arg(ruta), QStringLiteral("report"));
  QXmlStreamReader x(&f);
  if (!x.readNextStartElement() || x.name() != QLatin1String("reporte")) sinFormato(nombre);
  Layout l;
  const auto a = x.attributes();
  if (a.hasAttribute(QLatin1String("extends"))) {
    // The first file has depth 0, so a chain of up to ten files loads; a longer one, including a
    // real circle, ends here.
    if (profundidad > 8) falla(nombre, QStringLiteral("la cadena de \"extends\" es circular"));
    // The parent's name is looked up beside this file, without regard to case. Its whole layout
    // becomes the starting point, so everything set on l must come after this.
    l = lee(rt::findFileNoCase(QFileInfo(ruta).absolutePath(), texto(a, "extends")), profundidad + 1);
  } else {
    // Only the layout at the root of a chain creates "normal"; the others inherit it, so
    // Layout::fuente has it to fall back on.
    l.fuentes.insert(QStringLiteral("normal"), leeFuente({}, nombre));
  }
  l.archivo = nombre;
  l.ruta = QFileInfo(ruta).absoluteFilePath();
  // Tested by presence, so tabla="" clears an inherited table while leaving the attribute out
  // keeps it.
  if (a.hasAttribute(QLatin1String("tabla"))) l.tabla = texto(a, "tabla");
  for (const QString& u : texto(a, "une").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const int dos = u.indexOf(QLatin1Char(':'));
    if (dos <= 0) falla(nombre, QStringLiteral("\"%1\" no es una unión TABLA:COLUMNA,...").arg(u));
    QStringList claves;
    for (const QString& c : u.mid(dos + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) claves << c.trimmed();
    // "T: A, B" stores A and B under "t", replacing an inherited entry for that table.
    l.uniones.insert(u.left(dos).trimmed().toLower(), claves);
  }
  while (x.readNextStartElement()) {
    const QString n = x.name().toString();
    const auto e = x.attributes();
    if (n == QLatin1String("pagina")) {
      // The current values serve as defaults, so attributes left out keep what the parent set.
      l.pagina = QSizeF(numero(e, "ancho", l.pagina.width(), nombre), numero(e, "alto", l.pagina.height(), nombre));
      l.margenIzq = numero(e, "margen-izq", l.margenIzq, nombre);
      l.margenDer = numero(e, "margen-der", l.margenDer, nombre);
      l.margenSup = numero(e, "margen-sup", l.margenSup, nombre);
      l.margenInf = numero(e, "margen-inf", l.margenInf, nombre);
      x.skipCurrentElement();
    } else if (n == QLatin1String("fuente")) {
      // A font declared again is replaced whole: attributes left out take leeFuente's defaults,
      // not the inherited font's.
      l.fuentes.insert(texto(e, "nombre").toLower(), leeFuente(e, nombre));
      x.skipCurrentElement();
    } else if (n == QLatin1String("banda")) {
      reemplazaBanda(l, leeBanda(x, nombre));
    } else {
      falla(nombre, QStringLiteral("elemento desconocido <%1> en la línea %2").arg(n).arg(x.lineNumber()));
    }
  }
  // The loop also ends on malformed XML, so the error has to be checked after it.
  if (x.hasError()) falla(nombre, QStringLiteral("%1 (línea %2)").arg(x.errorString()).arg(x.lineNumber()));
  // Checked once the file is read, so a font may be declared after the band that uses it. A parent
  // went through this in its own lee, so its fields cannot count on fonts that only the extending
  // layout defines.
  for (const Banda& b : l.bandas)
    for (const Campo& c : b.campos)
      if (!c.fuente.isEmpty() && !l.fuentes.contains(c.fuente))
        falla(nombre, QStringLiteral("la fuente \"%1\" no está definida").arg(c.fuente));
  return l;
}

}  // namespace

QString formatea(Formato formato, const QString& texto) {
  if (texto.trimmed().isEmpty()) return texto;
  switch (formato) {
    case Formato::Importe: return importe(texto);
    case Formato::Fecha: return fecha(texto);
    // For "000100001234A" this gives "0001-00001234" and Letra below gives "A", the character at
    // index 12. Shorter texts differ: this one returns them unchanged, Letra returns nothing.
    case Formato::Comprobante: {
      const QString t = texto.trimmed();
      if (t.size() < 12) return texto;
      return t.left(4) + QLatin1Char('-') + t.mid(4, 8);
    }
    case Formato::Letra: return texto.trimmed().size() >= 13 ? texto.trimmed().mid(12, 1) : QString();
    case Formato::Tal: break;
  }
  return texto;
}

QFont Layout::fuente(const QString& nombre) const {
  // An unknown name falls back to "normal". Keys are stored in lower case and the name is looked
  // up as given, so callers must pass it lowered, as leeCampo does.
  return fuentes.value(nombre.isEmpty() ? QStringLiteral("normal") : nombre, fuentes.value(QStringLiteral("normal")));
}

Layout leeLayout(const QString& ruta) { return lee(ruta, 0); }

}  // namespace report
