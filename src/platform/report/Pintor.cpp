#include "platform/report/Pintor.h"

#include "platform/report/Datos.h"
#include "platform/report/Layout.h"
#include "platform/report/Rtf.h"
#include "platform/runtime/RuntimeError.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace report {

const Datos& datosDeBanda(const Banda& b, const Impresion& imp) {
  if (b.tabla.isEmpty()) return imp.datos;
  static const Datos ninguno;
  const auto it = imp.enlazados.constFind(b.tabla.toLower());
  return it == imp.enlazados.constEnd() ? ninguno : *it;
}

bool bandaVisible(const Banda& b, const Impresion& imp, int fila) {
  if (!b.siTexto.isEmpty() && !imp.textos.contains(b.siTexto, Qt::CaseInsensitive)) return false;
  if (!b.siFormula.isEmpty() && imp.formulas.value(b.siFormula.toLower()).isEmpty()) return false;
  return cumple(b.soloSi, datosDeBanda(b, imp), b.tabla.isEmpty() ? fila : 0);
}

namespace {

// A rich-text field's document, laid out for the device at the box's width.
bool documentoRtf(const Campo& c, const Datos& d, int fila, QPagedPaintDevice& dispositivo, const QFont& fuente,
                  double anchoEnPuntos, QTextDocument& doc) {
  const int col = d.indice(c.valor);
  if (fila < 0 || fila >= d.filas.size() || col < 0) return false;
  const rt::Value& v = d.filas[fila][col];
  QByteArray bytes;
  if (v.kind() == rt::Value::Kind::Bytes) bytes = v.bytesValue();
  else if (!v.isNull() && !v.isEmpty()) bytes = rtfDeTexto(d.texto(fila, col));
  if (bytes.isEmpty()) return false;
  doc.documentLayout()->setPaintDevice(&dispositivo);
  doc.setDefaultFont(fuente);
  doc.setDocumentMargin(0);
  rtfADocumento(bytes, doc);
  doc.setTextWidth(anchoEnPuntos);
  return true;
}

// The nine elements (bar, space, bar ...; narrow or wide) of a Code 39 character; null when the
// code has none for it.
const char* patronCode39(QChar c) {
  static const QHash<QChar, const char*> patrones{
      {QLatin1Char('0'), "nnnwwnwnn"}, {QLatin1Char('1'), "wnnwnnnnw"}, {QLatin1Char('2'), "nnwwnnnnw"},
      {QLatin1Char('3'), "wnwwnnnnn"}, {QLatin1Char('4'), "nnnwwnnnw"}, {QLatin1Char('5'), "wnnwwnnnn"},
      {QLatin1Char('6'), "nnwwwnnnn"}, {QLatin1Char('7'), "nnnwnnwnw"}, {QLatin1Char('8'), "wnnwnnwnn"},
      {QLatin1Char('9'), "nnwwnnwnn"}, {QLatin1Char('A'), "wnnnnwnnw"}, {QLatin1Char('B'), "nnwnnwnnw"},
      {QLatin1Char('C'), "wnwnnwnnn"}, {QLatin1Char('D'), "nnnnwwnnw"}, {QLatin1Char('E'), "wnnnwwnnn"},
      {QLatin1Char('F'), "nnwnwwnnn"}, {QLatin1Char('G'), "nnnnnwwnw"}, {QLatin1Char('H'), "wnnnnwwnn"},
      {QLatin1Char('I'), "nnwnnwwnn"}, {QLatin1Char('J'), "nnnnwwwnn"}, {QLatin1Char('K'), "wnnnnnnww"},
      {QLatin1Char('L'), "nnwnnnnww"}, {QLatin1Char('M'), "wnwnnnnwn"}, {QLatin1Char('N'), "nnnnwnnww"},
      {QLatin1Char('O'), "wnnnwnnwn"}, {QLatin1Char('P'), "nnwnwnnwn"}, {QLatin1Char('Q'), "nnnnnnwww"},
      {QLatin1Char('R'), "wnnnnnwwn"}, {QLatin1Char('S'), "nnwnnnwwn"}, {QLatin1Char('T'), "nnnnwnwwn"},
      {QLatin1Char('U'), "wwnnnnnnw"}, {QLatin1Char('V'), "nwwnnnnnw"}, {QLatin1Char('W'), "wwwnnnnnn"},
      {QLatin1Char('X'), "nwnnwnnnw"}, {QLatin1Char('Y'), "wwnnwnnnn"}, {QLatin1Char('Z'), "nwwnwnnnn"},
      {QLatin1Char('-'), "nwnnnnwnw"}, {QLatin1Char('.'), "wwnnnnwnn"}, {QLatin1Char(' '), "nwwnnnwnn"},
      {QLatin1Char('$'), "nwnwnwnnn"}, {QLatin1Char('/'), "nwnwnnnwn"}, {QLatin1Char('+'), "nwnnnwnwn"},
      {QLatin1Char('%'), "nnnwnwnwn"}, {QLatin1Char('*'), "nwnnwnwnn"}};
  return patrones.value(c, nullptr);
}

// The elements of a Code 39 bar code of the value, its "*" start and stop marks added when it
// lacks them; none when Code 39 cannot hold the value.
QVector<bool> elementosCode39(const QString& valor) {
  const QString v = valor.trimmed();
  if (v.isEmpty()) return {};
  const QString marcado =
      v.size() > 1 && v.startsWith(QLatin1Char('*')) && v.endsWith(QLatin1Char('*')) ? v : QLatin1Char('*') + v + QLatin1Char('*');
  QVector<bool> anchos;
  for (int k = 0; k < marcado.size(); ++k) {
    const char* patron = patronCode39(marcado[k]);
    // "*" only starts and stops the code.
    if (!patron || (marcado[k] == QLatin1Char('*') && k > 0 && k + 1 < marcado.size())) return {};
    for (int i = 0; i < 9; ++i) anchos << (patron[i] == 'w');
    anchos << false;  // the gap between characters
  }
  anchos.removeLast();
  return anchos;
}

// The elements of an Interleaved 2 of 5 bar code of the digits (a "0" before an odd count): each
// pair's first digit in the bars, its second in the spaces; none when a character is no digit.
QVector<bool> elementosI25(const QString& valor) {
  static const char* patrones[] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw", "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};
  QString v = valor.trimmed();
  if (v.isEmpty()) return {};
  for (const QChar c : v)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
  if (v.size() % 2) v.prepend(QLatin1Char('0'));
  QVector<bool> anchos{false, false, false, false};  // start
  for (int k = 0; k < v.size(); k += 2) {
    const char* barras = patrones[v[k].unicode() - '0'];
    const char* espacios = patrones[v[k + 1].unicode() - '0'];
    for (int i = 0; i < 5; ++i) anchos << (barras[i] == 'w') << (espacios[i] == 'w');
  }
  anchos << true << false << false;  // stop
  return anchos;
}

// One painting run: the painter, where the pen is on the page and the page number.
class Pagina {
 public:
  Pagina(const Impresion& imp, QPagedPaintDevice& d) : imp_(imp), l_(imp.layout), d_(d) {}

  int pinta() {
    if (!p_.begin(&d_))
      throw rt::RuntimeError(5, QStringLiteral("No se pudo abrir la salida del reporte %1").arg(l_.archivo),
                             QStringLiteral("report"));
    k_ = d_.logicalDpiY() / 25.4;
    empiezaPagina(0, true);
    const int n = imp_.datos.filas.size();
    for (int f = 0; f < n; ++f) {
      if (const Banda* b = detalle(f)) banda(*b, f);
      for (const Banda& g : l_.bandas)
        if (g.tipo == TipoBanda::PieGrupo && finDeGrupo(g, f)) banda(g, f);
    }
    for (const Banda& b : l_.bandas)
      if (b.tipo == TipoBanda::PieReporte) banda(b, n - 1);
    pies(n - 1);
    p_.end();
    return numero_;
  }

 private:
  double limite() const {
    double pies = 0;
    for (const Banda& b : l_.bandas)
      if (b.tipo == TipoBanda::PiePagina && bandaVisible(b, imp_, fila_)) pies += b.alto;
    return l_.pagina.height() - l_.margenInf - pies;
  }

  void empiezaPagina(int fila, bool primera) {
    ++numero_;
    y_ = l_.margenSup;
    for (const Banda& b : l_.bandas)
      if (((primera && b.tipo == TipoBanda::EncabezadoReporte) || b.tipo == TipoBanda::EncabezadoPagina) &&
          bandaVisible(b, imp_, fila))
        pintaBanda(b, fila);
    cuerpo_ = y_;
  }

  void pies(int fila) {
    y_ = limite();
    for (const Banda& b : l_.bandas)
      if (b.tipo == TipoBanda::PiePagina && bandaVisible(b, imp_, fila)) pintaBanda(b, fila);
  }

  void nuevaPagina(int fila) {
    pies(fila);
    d_.newPage();
    empiezaPagina(fila, false);
  }

  // A band goes to the next page when it does not fit in what is left of this one. One taller
  // than a page (a long rich text) is printed in parts, each cut after a whole line.
  void banda(const Banda& b, int fila) {
    fila_ = fila;
    if (!bandaVisible(b, imp_, fila)) return;
    QVector<double> cortes;
    const double alto = altoBanda(b, fila, cortes);
    // One that fits on a page starts on the next; a taller one starts here.
    if (y_ + alto > limite() + 1e-6 && y_ > cuerpo_ + 1e-6 && alto <= limite() - cuerpo_ + 1e-6) nuevaPagina(fila);
    double desde = 0;
    while (y_ + (alto - desde) > limite() + 1e-6 && limite() - y_ >= 1) {
      const double hasta = desde + (limite() - y_);
      double corte = desde;
      for (const double c : cortes)
        if (c <= hasta + 1e-6 && c > corte) corte = c;
      if (corte <= desde + 1e-6) corte = hasta;
      pintaBanda(b, fila, desde, corte - desde, true);
      desde = corte;
      nuevaPagina(fila);
    }
    pintaBanda(b, fila, desde, alto - desde, desde > 0);
  }

  // The band's own height, or more when a rich text needs more room; `cortes` the bottoms of
  // its lines, from the band's top.
  double altoBanda(const Banda& b, int fila, QVector<double>& cortes) {
    double alto = b.alto;
    const Datos& d = datosDeBanda(b, imp_);
    if (!b.tabla.isEmpty()) fila = 0;
    for (const Campo& c : b.campos) {
      if (c.clase != Clase::Rtf || !cumple(c.soloSi, d, fila)) continue;
      QTextDocument doc;
      if (!documentoRtf(c, d, fila, d_, QFont(l_.fuente(c.fuente), &d_), c.caja.width() * k_, doc)) continue;
      alto = std::max(alto, c.caja.y() + doc.size().height() / k_);
      for (QTextBlock t = doc.begin(); t.isValid(); t = t.next()) {
        const QRectF r = doc.documentLayout()->blockBoundingRect(t);
        const QTextLayout* capa = t.layout();
        for (int i = 0; capa && i < capa->lineCount(); ++i) {
          const QTextLine linea = capa->lineAt(i);
          cortes << c.caja.y() + (r.top() + linea.y() + linea.height()) / k_;
        }
      }
    }
    return alto;
  }

  const Banda* detalle(int fila) const {
    const Banda* resto = nullptr;
    for (const Banda& b : l_.bandas) {
      if (b.tipo != TipoBanda::Detalle) continue;
      if (b.valores.isEmpty()) {
        if (!resto) resto = &b;
        continue;
      }
      const QString v = imp_.datos.texto(fila, imp_.datos.indice(b.columna)).trimmed().toLower();
      if (b.valores.contains(v)) return &b;
    }
    return resto;
  }

  bool finDeGrupo(const Banda& g, int fila) const {
    if (fila + 1 >= imp_.datos.filas.size()) return true;
    const int c = imp_.datos.indice(g.columna);
    return c >= 0 && imp_.datos.texto(fila, c) != imp_.datos.texto(fila + 1, c);
  }

  QRectF caja(const QRectF& mm) const {
    return QRectF((l_.margenIzq + mm.x()) * k_, (y_ - desde_ + mm.y()) * k_, mm.width() * k_, mm.height() * k_);
  }

  QString valor(const Campo& c, const Datos& d, int fila) const {
    switch (c.origen) {
      case Origen::Columna: return formatea(c.formato, d.texto(fila, d.indice(c.valor)));
      case Origen::Formula: return formatea(c.formato, imp_.formulas.value(c.valor.trimmed().toLower()));
      case Origen::Pagina: return QString::number(numero_);
      case Origen::Texto: break;
    }
    return c.valor;
  }

  void pintaBanda(const Banda& b, int fila) { pintaBanda(b, fila, 0, b.alto, false); }

  // The part [desde, desde + alto) of the band at the pen; a part of a band cut across pages is
  // clipped to it (a whole band is not: bands of no height share their place).
  void pintaBanda(const Banda& b, int fila, double desde, double alto, bool parte) {
    const Datos& d = datosDeBanda(b, imp_);
    if (!b.tabla.isEmpty()) fila = 0;
    p_.save();
    if (parte) p_.setClipRect(QRectF(0, y_ * k_, l_.pagina.width() * k_, alto * k_));
    desde_ = desde;
    parte_ = parte ? alto : -1;
    for (const Campo& c : b.campos) {
      if (!cumple(c.soloSi, d, fila)) continue;
      if (parte && c.clase != Clase::Rtf && (c.caja.bottom() <= desde + 1e-6 || c.caja.top() >= desde + alto - 1e-6)) continue;
      const QRectF r = caja(c.caja);
      if (c.recuadro) p_.drawRect(r);
      switch (c.clase) {
        case Clase::Texto: texto(c, r, d, fila); break;
        case Clase::Imagen: imagen(c, r, d, fila); break;
        case Clase::Rtf: rtf(c, r, d, fila); break;
        case Clase::Barras: barras(c.entrelazado ? elementosI25(valor(c, d, fila)) : elementosCode39(valor(c, d, fila)), r); break;
      }
    }
    desde_ = 0;
    parte_ = -1;
    p_.restore();
    y_ += alto;
  }

  void texto(const Campo& c, const QRectF& r, const Datos& d, int fila) {
    const QString t = valor(c, d, fila);
    if (t.isEmpty()) return;
    p_.setFont(QFont(l_.fuente(c.fuente), &d_));
    p_.save();
    p_.setClipRect(r, Qt::IntersectClip);
    p_.drawText(r, c.alineacion | (c.envuelve ? int(Qt::TextWordWrap) : 0), t);
    p_.restore();
  }

  void imagen(const Campo& c, const QRectF& r, const Datos& d, int fila) {
    const int col = d.indice(c.valor);
    if (fila < 0 || fila >= d.filas.size() || col < 0) return;
    const rt::Value& v = d.filas[fila][col];
    if (v.kind() != rt::Value::Kind::Bytes) return;
    const QImage i = QImage::fromData(v.bytesValue());
    if (i.isNull()) return;
    const QSizeF s = QSizeF(i.size()).scaled(r.size(), Qt::KeepAspectRatio);
    double x = r.left();
    if (c.alineacion & Qt::AlignHCenter) x += (r.width() - s.width()) / 2;
    else if (c.alineacion & Qt::AlignRight) x += r.width() - s.width();
    p_.drawImage(QRectF(QPointF(x, r.top()), s), i);
  }

  // A bar code's elements (bar, space, bar ...; wide or narrow) filling the box with the quiet
  // zones readers need; no elements draw nothing.
  void barras(const QVector<bool>& anchos, const QRectF& r) {
    if (anchos.isEmpty()) return;
    constexpr int kAncho = 3, kSilencio = 10;  // a wide element, and each quiet zone, in narrow modules
    int modulos = 2 * kSilencio;
    for (const bool a : anchos) modulos += a ? kAncho : 1;
    const double m = r.width() / modulos;
    double x = r.left() + kSilencio * m;
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(Qt::black);
    for (int i = 0; i < anchos.size(); ++i) {
      const double w = (anchos[i] ? kAncho : 1) * m;
      if (i % 2 == 0) p_.drawRect(QRectF(x, r.top(), w, r.height()));
      x += w;
    }
    p_.restore();
  }

  // A rich text takes the room it needs below its box's top; the band grew for it. Of a band cut
  // across pages only the lines of the part painted are drawn (a clipped line would still be
  // in the page's text).
  void rtf(const Campo& c, const QRectF& r, const Datos& d, int fila) {
    QTextDocument doc;
    if (!documentoRtf(c, d, fila, d_, QFont(l_.fuente(c.fuente), &d_), r.width(), doc)) return;
    QRectF lineas(0, 0, r.width(), std::max(r.height(), doc.size().height()));
    if (parte_ >= 0) {
      const double arriba = (desde_ - c.caja.y()) * k_, abajo = (desde_ + parte_ - c.caja.y()) * k_;
      lineas.setTop(std::max(0.0, arriba) + 0.5);
      lineas.setBottom(abajo - 0.5);
      if (lineas.height() <= 0) return;
    }
    p_.save();
    p_.translate(r.topLeft());
    doc.drawContents(&p_, lineas);
    p_.restore();
  }

  const Impresion& imp_;
  const Layout& l_;
  QPagedPaintDevice& d_;
  QPainter p_;
  double k_ = 1;
  double y_ = 0;
  double cuerpo_ = 0;  // where the page's rows start, below its headers
  double desde_ = 0;   // the part of a band being painted starts this far below its top ...
  double parte_ = -1;  // ... and is this high (-1: the whole band)
  int fila_ = 0;
  int numero_ = 0;
};

}  // namespace

void verifica(const Impresion& imp) {
  for (const Banda& b : imp.layout.bandas) {
    const Datos& d = datosDeBanda(b, imp);
    QStringList columnas;
    if (!b.columna.isEmpty()) columnas << b.columna;
    if (!b.soloSi.vacio()) columnas << b.soloSi.columna;
    for (const Campo& c : b.campos) {
      if (c.origen == Origen::Columna) columnas << c.valor;
      if (!c.soloSi.vacio()) columnas << c.soloSi.columna;
    }
    for (const QString& c : columnas)
      if (d.indice(c) < 0)
        throw rt::RuntimeError(5, QStringLiteral("El reporte %1 usa la columna \"%2\", que %3 no tiene")
                                      .arg(imp.layout.archivo, c, b.tabla.isEmpty() ? QStringLiteral("su consulta") : b.tabla),
                               QStringLiteral("report"));
  }
}

int pinta(const Impresion& imp, QPagedPaintDevice& d) {
  const Layout& l = imp.layout;
  const bool apaisada = l.pagina.width() > l.pagina.height();
  const QSizeF vertical = apaisada ? l.pagina.transposed() : l.pagina;
  d.setPageLayout(QPageLayout(QPageSize(vertical, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                              apaisada ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                              QPageLayout::Millimeter));
  return Pagina(imp, d).pinta();
}

}  // namespace report
