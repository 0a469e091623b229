#include "platform/report/Rtf.h"

#include <QStringDecoder>
#include <QVector>

namespace report {

namespace {

struct Estado {
  bool negrita = false;
  bool cursiva = false;
  bool oculto = false;  // a destination whose text is not shown
  int saltoUnicode = 1;
};

// Walks the document and hands each run of text with its style to `emite`, paragraphs as '\n'.
template <typename F>
void recorre(const QByteArray& r, F emite) {
  QVector<Estado> pila{Estado{}};
  QByteArray pendiente;  // \'hh bytes waiting to be decoded together
  auto cp1252 = QStringDecoder("windows-1252");
  auto vacia = [&] {
    if (pendiente.isEmpty()) return;
    if (!pila.last().oculto) emite(QString(cp1252.decode(pendiente)), pila.last());
    pendiente.clear();
  };
  int saltar = 0;  // fallback characters still to skip after \uN
  for (int i = 0; i < r.size(); ++i) {
    const char c = r[i];
    if (c == '{') {
      vacia();
      pila << pila.last();
      continue;
    }
    if (c == '}') {
      vacia();
      if (pila.size() > 1) pila.removeLast();
      continue;
    }
    if (c == '\r' || c == '\n') continue;
    if (c != '\\') {
      vacia();
      if (saltar > 0) {
        --saltar;
        continue;
      }
      if (!pila.last().oculto) emite(QString(QLatin1Char(c)), pila.last());
      continue;
    }
    if (++i >= r.size()) break;
    const char d = r[i];
    if (d == '\\' || d == '{' || d == '}') {
      vacia();
      if (!pila.last().oculto) emite(QString(QLatin1Char(d)), pila.last());
      continue;
    }
    if (d == '\'') {
      const bool ok = i + 2 < r.size();
      if (ok) {
        if (saltar > 0) --saltar;
        else pendiente += char(r.mid(i + 1, 2).toInt(nullptr, 16));
      }
      i += 2;
      continue;
    }
    if (d == '*') {
      pila.last().oculto = true;
      continue;
    }
    vacia();
    if (!std::isalpha(static_cast<unsigned char>(d))) continue;  // \~ \- and the like
    int j = i;
    while (j < r.size() && std::isalpha(static_cast<unsigned char>(r[j]))) ++j;
    const QByteArray palabra = r.mid(i, j - i);
    int k = j;
    if (k < r.size() && (r[k] == '-' || std::isdigit(static_cast<unsigned char>(r[k])))) ++k;
    while (k < r.size() && std::isdigit(static_cast<unsigned char>(r[k]))) ++k;
    const bool tieneNumero = k > j;
    const int n = tieneNumero ? r.mid(j, k - j).toInt() : 1;
    if (k < r.size() && r[k] == ' ') ++k;
    i = k - 1;
    Estado& e = pila.last();
    if (palabra == "par" || palabra == "line") {
      if (!e.oculto) emite(QStringLiteral("\n"), e);
    } else if (palabra == "tab") {
      if (!e.oculto) emite(QStringLiteral("\t"), e);
    } else if (palabra == "b") {
      e.negrita = n != 0;
    } else if (palabra == "i") {
      e.cursiva = n != 0;
    } else if (palabra == "plain") {
      e.negrita = e.cursiva = false;
    } else if (palabra == "uc") {
      e.saltoUnicode = n;
    } else if (palabra == "u") {
      if (!e.oculto) emite(QString(QChar(char16_t(n < 0 ? n + 65536 : n))), e);
      saltar = e.saltoUnicode;
    } else if (palabra == "fonttbl" || palabra == "colortbl" || palabra == "stylesheet" || palabra == "info" ||
               palabra == "pict" || palabra == "header" || palabra == "footer") {
      e.oculto = true;
    }
  }
  vacia();
}

bool esRtf(const QByteArray& r) { return r.trimmed().startsWith("{\\rtf"); }

}  // namespace

QString rtfAHtml(const QByteArray& rtf) {
  if (!esRtf(rtf)) return QString(rtf).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  QString html;
  bool negrita = false, cursiva = false;
  auto cierra = [&] {
    if (cursiva) html += QStringLiteral("</i>");
    if (negrita) html += QStringLiteral("</b>");
    negrita = cursiva = false;
  };
  recorre(rtf, [&](const QString& t, const Estado& e) {
    if (e.negrita != negrita || e.cursiva != cursiva) {
      cierra();
      if (e.negrita) html += QStringLiteral("<b>");
      if (e.cursiva) html += QStringLiteral("<i>");
      negrita = e.negrita;
      cursiva = e.cursiva;
    }
    QString s = t.toHtmlEscaped();
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    html += s;
  });
  cierra();
  return html;
}

QString rtfATexto(const QByteArray& rtf) {
  if (!esRtf(rtf)) return QString::fromUtf8(rtf);
  QString t;
  recorre(rtf, [&](const QString& s, const Estado&) { t += s; });
  return t.trimmed();
}

}  // namespace report

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

namespace report {

namespace {

void escribeTexto(QByteArray& out, const QString& texto) {
  for (const QChar ch : texto) {
    const char16_t u = ch.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += char(u);
    } else if (u == 0x2028 || u == '\n') {
      out += "\\line ";
    } else if (u < 0x80) {
      out += char(u);
    } else {
      out += "\\u" + QByteArray::number(int16_t(u)) + '?';
    }
  }
}

}  // namespace

QByteArray documentoARtf(const QTextDocument& documento) {
  QStringList fuentes;
  QList<QColor> colores;
  auto fuente = [&](const QString& f) {
    int i = int(fuentes.indexOf(f));
    if (i < 0) {
      fuentes << f;
      i = int(fuentes.size()) - 1;
    }
    return i;
  };
  auto color = [&](const QColor& c) {
    int i = int(colores.indexOf(c));
    if (i < 0) {
      colores << c;
      i = int(colores.size()) - 1;
    }
    return i + 1;  // 0 is the automatic colour
  };
  QByteArray cuerpo;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    // Paragraphs are separated, not ended: the reader makes a paragraph of every \par.
    if (b != documento.begin()) cuerpo += "\\par\n";
    cuerpo += "\\pard";
    const Qt::Alignment a = b.blockFormat().alignment();
    if (a & Qt::AlignHCenter) cuerpo += "\\qc";
    else if (a & Qt::AlignRight) cuerpo += "\\qr";
    if (b.textList()) cuerpo += "{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li360";
    cuerpo += ' ';
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat cf = f.charFormat();
      cuerpo += '{';
      const qsizetype inicio = cuerpo.size();
      if (!cf.fontFamilies().toStringList().isEmpty())
        cuerpo += "\\f" + QByteArray::number(fuente(cf.fontFamilies().toStringList().first()));
      if (cf.fontPointSize() > 0) cuerpo += "\\fs" + QByteArray::number(qRound(cf.fontPointSize() * 2));
      if (cf.fontWeight() >= QFont::Bold) cuerpo += "\\b";
      if (cf.fontItalic()) cuerpo += "\\i";
      if (cf.fontUnderline()) cuerpo += "\\ul";
      if (cf.hasProperty(QTextFormat::ForegroundBrush)) cuerpo += "\\cf" + QByteArray::number(color(cf.foreground().color()));
      // The blank ends a control word; right after the brace it would be text.
      if (cuerpo.size() > inicio) cuerpo += ' ';
      escribeTexto(cuerpo, f.text());
      cuerpo += '}';
    }
  }
  QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (int i = 0; i < fuentes.size(); ++i) {
    r += "{\\f" + QByteArray::number(i) + ' ';
    escribeTexto(r, fuentes[i]);
    r += ";}";
  }
  r += "}{\\colortbl;";
  for (const QColor& c : colores)
    r += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
         QByteArray::number(c.blue()) + ';';
  r += "}\n" + cuerpo + '}';
  return r;
}

}  // namespace report
