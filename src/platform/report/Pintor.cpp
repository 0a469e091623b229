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
#include <QTextDocument>

namespace report {

namespace {

bool bandaVisible(const Banda& b, const Impresion& imp) {
  if (!b.siTexto.isEmpty() && !imp.textos.contains(b.siTexto, Qt::CaseInsensitive)) return false;
  return b.siFormula.isEmpty() || !imp.formulas.value(b.siFormula.toLower()).isEmpty();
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
      if (b.tipo == TipoBanda::PiePagina && bandaVisible(b, imp_)) pies += b.alto;
    return l_.pagina.height() - l_.margenInf - pies;
  }

  void empiezaPagina(int fila, bool primera) {
    ++numero_;
    y_ = l_.margenSup;
    for (const Banda& b : l_.bandas)
      if ((primera && b.tipo == TipoBanda::EncabezadoReporte) || b.tipo == TipoBanda::EncabezadoPagina)
        pintaBanda(b, fila);
  }

  void pies(int fila) {
    y_ = limite();
    for (const Banda& b : l_.bandas)
      if (b.tipo == TipoBanda::PiePagina) pintaBanda(b, fila);
  }

  void banda(const Banda& b, int fila) {
    if (!bandaVisible(b, imp_)) return;
    if (y_ + b.alto > limite() + 1e-6 && y_ > l_.margenSup + 1e-6) {
      pies(fila);
      d_.newPage();
      empiezaPagina(fila, false);
    }
    pintaBanda(b, fila);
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
    return QRectF((l_.margenIzq + mm.x()) * k_, (y_ + mm.y()) * k_, mm.width() * k_, mm.height() * k_);
  }

  QString valor(const Campo& c, const Datos& d, int fila) const {
    switch (c.origen) {
      case Origen::Columna: return d.texto(fila, d.indice(c.valor));
      case Origen::Formula: return imp_.formulas.value(c.valor.trimmed().toLower());
      case Origen::Pagina: return QString::number(numero_);
      case Origen::Texto: break;
    }
    return c.valor;
  }

  void pintaBanda(const Banda& b, int fila) {
    const Datos& d = b.tabla.isEmpty() ? imp_.datos : imp_.enlazados[b.tabla.toLower()];
    if (!b.tabla.isEmpty()) fila = 0;
    for (const Campo& c : b.campos) {
      if (!c.soloSi.isEmpty() && d.texto(fila, d.indice(c.soloSi)).isEmpty()) continue;
      const QRectF r = caja(c.caja);
      if (c.recuadro) p_.drawRect(r);
      switch (c.clase) {
        case Clase::Texto: texto(c, r, d, fila); break;
        case Clase::Imagen: imagen(c, r, d, fila); break;
        case Clase::Rtf: rtf(c, r, d, fila); break;
      }
    }
    y_ += b.alto;
  }

  void texto(const Campo& c, const QRectF& r, const Datos& d, int fila) {
    const QString t = valor(c, d, fila);
    if (t.isEmpty()) return;
    p_.setFont(QFont(l_.fuente(c.fuente), &d_));
    p_.save();
    p_.setClipRect(r);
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
    QSizeF s = i.size().scaled(r.size().toSize(), Qt::KeepAspectRatio);
    p_.drawImage(QRectF(r.topLeft(), s), i);
  }

  void rtf(const Campo& c, const QRectF& r, const Datos& d, int fila) {
    const int col = d.indice(c.valor);
    if (fila < 0 || fila >= d.filas.size() || col < 0) return;
    const rt::Value& v = d.filas[fila][col];
    QByteArray bytes;
    if (v.kind() == rt::Value::Kind::Bytes) bytes = v.bytesValue();
    else if (!v.isNull() && !v.isEmpty()) bytes = rtfDeTexto(d.texto(fila, col));
    if (bytes.isEmpty()) return;
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&d_);
    doc.setDefaultFont(QFont(l_.fuente(c.fuente), &d_));
    doc.setDocumentMargin(0);
    rtfADocumento(bytes, doc);
    doc.setTextWidth(r.width());
    p_.save();
    p_.translate(r.topLeft());
    doc.drawContents(&p_, QRectF(0, 0, r.width(), r.height()));
    p_.restore();
  }

  const Impresion& imp_;
  const Layout& l_;
  QPagedPaintDevice& d_;
  QPainter p_;
  double k_ = 1;
  double y_ = 0;
  int numero_ = 0;
};

}  // namespace

void verifica(const Impresion& imp) {
  for (const Banda& b : imp.layout.bandas) {
    const Datos& d = b.tabla.isEmpty() ? imp.datos : imp.enlazados.value(b.tabla.toLower());
    QStringList columnas;
    if (!b.columna.isEmpty()) columnas << b.columna;
    for (const Campo& c : b.campos) {
      if (c.origen == Origen::Columna) columnas << c.valor;
      if (!c.soloSi.isEmpty()) columnas << c.soloSi;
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
