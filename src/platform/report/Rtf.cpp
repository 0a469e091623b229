/*
 * Converts RTF to HTML, plain text or the contents of a QTextDocument, and writes a QTextDocument
 * back as RTF. Reading is a single pass over the bytes: Lector keeps a stack of group states and
 * hands runs of text and paragraph ends to a Salida, whose subclasses build the result. Runs carry
 * only font and colour numbers, so the HTML and cursor outputs need setLector before lee to look
 * them up in the reader's tables. Input that does not start with {\rtf takes a plain-text path.
 * Writing builds the body first, because the font and colour tables of the header fill up as the
 * fragments are visited.
 */
#include "platform/report/Rtf.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVector>

namespace report {

// Its own namespace: the library's sources are also built as one unit.
namespace lectura_rtf {

// Groups nested deeper than this are read as part of the group above: the reader's memory stays
// bounded whatever the document.
constexpr int kProfundidadMaxima = 100;

// Where the characters of a group go: to the output, into a font name, into the colour table
// (where only ';' counts) or nowhere. Control words are applied whatever the destination.
enum class Destino { Texto, Fuentes, Colores, Oculto };

// The defaulted comparison decides where one run ends and the next begins, so a field added here
// splits runs as well.
struct Caracter {
  bool negrita = false;
  bool cursiva = false;
  bool subrayado = false;
  int fuente = -1;  // \fN, -1: the document's default
  int medios = 0;   // \fsN, in half points; 0: the default size
  int color = 0;    // \cfN, 0: the automatic colour
  bool operator==(const Caracter&) const = default;
};

// What a brace saves and restores: '{' copies the top entry, '}' drops it. Paragraph formatting is
// not here, so it outlives the group that sets it.
struct Grupo {
  Caracter c;
  Destino destino = Destino::Texto;
  int saltoUnicode = 1;
};

enum class Lista { Ninguna, Vinetas, Numeros };

// The reader keeps one of these and resets it only at \pard, so a paragraph without \pard takes
// over the alignment and list of the one before.
struct Parrafo {
  Qt::Alignment alineacion;  // empty: not given
  Lista lista = Lista::Ninguna;
};

// What the reader hands on: runs of text with their formatting, the end of each paragraph with
// the paragraph's formatting, and the end of the document with the last paragraph's.
class Salida {
 public:
  virtual ~Salida() = default;
  virtual void texto(const QString& t, const Caracter& c) = 0;
  virtual void finParrafo(const Parrafo& p) = 0;
  // Called once, after the last text, even when the document ended in \par; each output decides
  // whether a last paragraph is still due.
  virtual void fin(const Parrafo& p) = 0;
};

// Words that change the destination of the group they stand in. pntext and listtext hold a marker
// already written out as text; they are hidden because the outputs build the list themselves, and
// the marker would show twice.
const QHash<QByteArray, Destino>& destinos() {
  static const QHash<QByteArray, Destino> d = [] {
    QHash<QByteArray, Destino> h{{"fonttbl", Destino::Fuentes}, {"colortbl", Destino::Colores}};
    for (const char* o : {"stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
                          "footerr", "footerf", "footnote", "fldinst", "object", "objdata", "themedata", "colorschememapping",
                          "latentstyles", "datastore", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl",
                          "pntext", "pntxta", "pntxtb", "listtext", "bkmkstart", "bkmkend", "annotation", "atnid", "atnauthor",
                          "nonshppict", "shppict", "filetbl", "revtbl", "userprops", "docvar", "template"})
      h.insert(o, Destino::Oculto);
    return h;
  }();
  return d;
}

// \line becomes a line separator, not a paragraph end: the HTML output turns it into <br>, the
// plain text output into a newline, and the cursor output inserts it as it is.
const QHash<QByteArray, QChar>& simbolos() {
  static const QHash<QByteArray, QChar> s{{"tab", QLatin1Char('\t')},   {"line", QChar(QChar::LineSeparator)},
                                          {"emdash", QChar(0x2014)},    {"endash", QChar(0x2013)},
                                          {"bullet", QChar(0x2022)},    {"lquote", QChar(0x2018)},
                                          {"rquote", QChar(0x2019)},    {"ldblquote", QChar(0x201C)},
                                          {"rdblquote", QChar(0x201D)}, {"emspace", QChar(0x2003)},
                                          {"enspace", QChar(0x2002)}};
  return s;
}

// ASCII comparisons, so a byte from 0x80 up is not taken for part of a control word, whatever the
// locale.
bool letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digito(char c) { return c >= '0' && c <= '9'; }

// -1 for anything that is not a hexadecimal digit; controlDe uses it to recognise a cut \'hh.
int hex(char c) {
  if (digito(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Holds the state of one document, and lee() does not reset it: each document takes a new reader.
// The Salida is kept by reference and must outlive it.
class Lector {
 public:
  explicit Lector(Salida& s) : s_(s) {}

  // Filled while the font table is read; the first name given to a number stays.
  QHash<int, QString> fuentes;
  QVector<QColor> colores;  // as the colour table lists them; an entry without values is the automatic colour

  // Bytes gathered for decoding are flushed before a brace or a plain character is handled, so
  // they come out in order and with the formatting and destination in force when they were read.
  void lee(const QByteArray& r) {
    pila_.reserve(16);
    // The base entry is not removed by cierraGrupo, so g() has a group to return even with surplus
    // closing braces.
    pila_ << Grupo{};
    for (i_ = 0; i_ < r.size(); ++i_) {
      const char c = r[i_];
      if (c == '{') {
        vacia();
        // The base entry counts: 99 open groups fill the stack to 100, and the next '{' only
        // raises extra_.
        if (pila_.size() < kProfundidadMaxima) pila_ << pila_.last();
        else ++extra_;
        saltar_ = 0;
      } else if (c == '}') {
        vacia();
        cierraGrupo();
        saltar_ = 0;
      } else if (c == '\\') {
        controlDe(r);
      } else if (c == '\r' || c == '\n') {
        // Line breaks in the source are mere wrapping. bytes_ is not flushed here, so a two-byte
        // character split by the wrap still decodes as one.
        continue;
      } else if (saltar_ > 0) {
        vacia();
        --saltar_;
      } else if (static_cast<unsigned char>(c) >= 0x80) {
        bytes_ += c;  // 8-bit text in the document's code page
      } else {
        vacia();
        agrega(QLatin1Char(c));
      }
    }
    // The order matters: the decoded bytes join the run, the run goes to the output, and only then
    // is the last paragraph closed.
    vacia();
    suelta();
    s_.fin(parrafo_);
  }

 private:
  // The reference is good only until the stack changes; aplica can hold it for a whole word
  // because no control word opens or closes a group.
  Grupo& g() { return pila_.last(); }

  void cierraGrupo() {
    // The uncounted groups are the innermost, so their closing braces come first and must not pop
    // a real entry.
    if (extra_ > 0) {
      --extra_;
      return;
    }
    // Saves a font name that had no ';'. After a ';' the name is already empty and this does
    // nothing.
    if (g().destino == Destino::Fuentes) guardaFuente();
    if (pila_.size() > 1) pila_.removeLast();
  }

  // The \'hh and 8-bit bytes gathered so far, decoded together (a code page may pair them).
  void vacia() {
    if (bytes_.isEmpty()) return;
    const QString t = decodificador_.decode(bytes_);
    bytes_.clear();
    agrega(t);
  }

  // A piece of text of the current group's destination.
  void agrega(const QString& t) {
    for (const QChar ch : t) agrega(ch);
  }
  void agrega(QChar ch) {
    switch (g().destino) {
      case Destino::Texto:
        // Formatting is compared when a character arrives, not when a control word does, so "\b\i
        // x" gives one run and no empty ones.
        if (!corrida_.isEmpty() && !(g().c == caracter_)) suelta();
        caracter_ = g().c;
        // Paragraphs come only from \par: a decoded line break or control character is no text.
        if (ch == QChar(QChar::ParagraphSeparator)) corrida_ += QChar(QChar::LineSeparator);
        else if (ch.unicode() >= 0x20 || ch == QLatin1Char('\t')) corrida_ += ch;
        break;
      case Destino::Fuentes:
        if (ch == QLatin1Char(';')) guardaFuente();
        else if (ch.unicode() >= 0x20) nombreFuente_ += ch;
        break;
      case Destino::Colores:
        if (ch == QLatin1Char(';')) {
          // The position in the list is the number \cfN uses: "{\colortbl;\red255\green0\blue0;}"
          // gives an invalid colour at 0 and red at 1.
          colores << (colorDado_ ? QColor(rojo_, verde_, azul_) : QColor());
          rojo_ = verde_ = azul_ = 0;
          colorDado_ = false;
        }
        break;
      case Destino::Oculto: break;
    }
  }

  void suelta() {
    if (corrida_.isEmpty()) return;
    s_.texto(corrida_, caracter_);
    corrida_.clear();
  }

  // Reached from ';', from a closing brace and from the next \fN. The name is cleared even when it
  // is not stored, so repeated calls do no harm and leftovers do not join the next font.
  void guardaFuente() {
    const QString n = nombreFuente_.trimmed();
    if (fuenteActual_ >= 0 && !n.isEmpty() && !fuentes.contains(fuenteActual_)) fuentes.insert(fuenteActual_, n);
    nombreFuente_.clear();
  }

  // A backslash at i_: an escaped character, \'hh, a control symbol or a control word.
  void controlDe(const QByteArray& r) {
    if (i_ + 1 >= r.size()) return;
    const char d = r[++i_];
    if (d == '\'') {
      const int a = i_ + 1 < r.size() ? hex(r[i_ + 1]) : -1;
      const int b = i_ + 2 < r.size() ? hex(r[i_ + 2]) : -1;
      if (a < 0 || b < 0) {  // a cut escape is dropped
        if (a >= 0) ++i_;
        return;
      }
      i_ += 2;
      // An escaped byte counts as one fallback character, not four.
      if (saltar_ > 0) {
        vacia();
        --saltar_;
      } else {
        // Only gathered here, so neighbouring escapes are decoded together: \'e1 is 14 * 16 + 1 =
        // 225, an "á" in windows-1252.
        bytes_ += char(a * 16 + b);
      }
      return;
    }
    vacia();
    // A control word or symbol ends the fallback, so it still takes effect instead of being
    // skipped.
    saltar_ = 0;
    if (d == '\\' || d == '{' || d == '}') {
      agrega(QLatin1Char(d));
    } else if (d == '*') {
      // Hides the group unless a known destination word follows. Its control words still work,
      // which is how the list type inside "{\*\pn\pnlvlblt}" reaches the paragraph.
      g().destino = Destino::Oculto;
    } else if (d == '~') {
      agrega(QChar(0x00A0));
    } else if (d == '_') {
      agrega(QChar(0x2011));
    } else if (d == '\r' || d == '\n') {
      finParrafo();  // a backslash before a line break is a \par
    } else if (letra(d)) {
      palabra(r);
    }
    // \- and any other control symbol: nothing to show.
  }

  // Splits a word into name and number: "\fs24 Hola" gives "fs" and 24, and reading resumes at the
  // H. Without a number n is 1, so "\b" switches on and "\b0" off. A number too large for an int
  // comes out of toInt as 0.
  void palabra(const QByteArray& r) {
    const int inicio = i_;
    int j = i_;
    while (j < r.size() && j - inicio < 32 && letra(r[j])) ++j;
    const QByteArray p = r.mid(inicio, j - inicio);
    int k = j;
    if (k < r.size() && r[k] == '-') ++k;
    while (k < r.size() && k - j < 10 && digito(r[k])) ++k;
    // A '-' with no digit after it is not part of the word: k goes back to j and the hyphen is
    // read as text.
    const bool conNumero = k > j && digito(r[k - 1]);
    if (!conNumero) k = j;
    const int n = conNumero ? r.mid(j, k - j).toInt() : 1;
    // Only one blank belongs to the control word; a second one is text.
    if (k < r.size() && r[k] == ' ') ++k;
    i_ = k - 1;
    aplica(p, n, conNumero, r);
  }

  void finParrafo() {
    // A \par inside a table or a hidden group makes no paragraph.
    if (g().destino != Destino::Texto) return;
    suelta();
    s_.finParrafo(parrafo_);
  }

  // Character formatting goes to the current group and ends with it; paragraph formatting goes to
  // parrafo_. The order of the tests counts: "ulnone" must be met before the general "ul" prefix,
  // which would switch the underline on.
  void aplica(const QByteArray& p, int n, bool conNumero, const QByteArray& r) {
    Grupo& e = g();
    Caracter& c = e.c;
    if (p == "par") {
      finParrafo();
    } else if (const auto s = simbolos().constFind(p); s != simbolos().cend()) {
      agrega(*s);
    } else if (p == "u") {
      agrega(QChar(char16_t(n < 0 ? n + 65536 : n)));
      saltar_ = e.saltoUnicode;
    } else if (p == "uc") {
      e.saltoUnicode = qBound(0, n, 8);
    } else if (p == "b") {
      c.negrita = n != 0;
    } else if (p == "i") {
      c.cursiva = n != 0;
    } else if (p == "ul") {
      c.subrayado = n != 0;
    } else if (p == "ulnone") {
      c.subrayado = false;
    } else if (p.startsWith("ul") && p != "ulc") {
      c.subrayado = true;  // dotted, double, wavy ... underlines: an underline
    } else if (p == "plain") {
      c = Caracter{};
    } else if (p == "f") {
      if (e.destino == Destino::Fuentes) {
        // A name still pending belongs to the previous number, so it is stored before the number
        // changes.
        guardaFuente();
        fuenteActual_ = n;
      } else {
        c.fuente = n;
      }
    } else if (p == "fs") {
      // \fs24 is 12 points. A missing or out-of-range size falls back to the default.
      c.medios = conNumero && n > 0 && n <= 3276 ? n : 0;
    } else if (p == "cf") {
      c.color = qMax(0, n);
    } else if (p == "red" || p == "green" || p == "blue") {
      const int v = qBound(0, n, 255);
      (p == "red" ? rojo_ : p == "green" ? verde_ : azul_) = v;
      // Tells a given black, "\red0\green0\blue0;", from an empty entry, which is the automatic
      // colour.
      colorDado_ = true;
    } else if (p == "pard") {
      parrafo_ = Parrafo{};
    } else if (p == "ql") {
      parrafo_.alineacion = Qt::AlignLeft;
    } else if (p == "qc") {
      parrafo_.alineacion = Qt::AlignHCenter;
    } else if (p == "qr") {
      parrafo_.alineacion = Qt::AlignRight;
    } else if (p == "qj") {
      parrafo_.alineacion = Qt::AlignJustify;
    } else if (p == "pnlvlblt") {
      parrafo_.lista = Lista::Vinetas;
    } else if (p == "pnlvlbody" || p == "pndec") {
      parrafo_.lista = Lista::Numeros;
    } else if (p == "ls") {
      // The list table is hidden, so \lsN says only that there is a list; bullets are assumed
      // unless a \pn word has already chosen the type.
      if (parrafo_.lista == Lista::Ninguna && n > 0) parrafo_.lista = Lista::Vinetas;
    } else if (p == "ansicpg") {
      QStringDecoder d(("windows-" + QByteArray::number(n)).constData());
      // A code page the decoder does not know leaves the current one in force.
      if (d.isValid()) decodificador_ = std::move(d);
    } else if (p == "bin") {
      // Braces and backslashes in the data must not be read as markup. The bound keeps i_ within
      // the document when the count is larger than what is left.
      i_ += qBound(0, n, int(r.size()) - i_ - 1);  // binary data: skipped
    } else if (const auto d = destinos().constFind(p); d != destinos().cend()) {
      e.destino = *d;
      if (*d == Destino::Fuentes) fuenteActual_ = -1;
    }
    // Any other word changes nothing here.
  }

  Salida& s_;
  QVector<Grupo> pila_;
  int extra_ = 0;  // groups opened beyond the bound, still to be closed
  int i_ = 0;
  int saltar_ = 0;  // fallback characters still to skip after \uN
  QByteArray bytes_;
  QStringDecoder decodificador_{"windows-1252"};
  QString corrida_;
  // The formatting of the run being gathered, which may differ from the current group's until the
  // next character arrives.
  Caracter caracter_;
  Parrafo parrafo_;
  int fuenteActual_ = -1;
  QString nombreFuente_;
  int rojo_ = 0, verde_ = 0, azul_ = 0;
  bool colorDado_ = false;
};

bool esRtf(const QByteArray& r) { return r.trimmed().left(5).toLower() == "{\\rtf"; }

class AlTexto : public Salida {
 public:
  QString t;
  void texto(const QString& s, const Caracter&) override { t += QString(s).replace(QChar(QChar::LineSeparator), QLatin1Char('\n')); }
  void finParrafo(const Parrafo&) override { t += QLatin1Char('\n'); }
  void fin(const Parrafo&) override {}
};

class AlHtml : public Salida {
 public:
  // Not a constructor argument because the reader's own constructor needs this object first.
  void setLector(const Lector* l) { l_ = l; }
  QString html;

  void texto(const QString& s, const Caracter& c) override {
    // Escaped before the <br> tags go in; the other way round they would show as text.
    QString e = s.toHtmlEscaped();
    e.replace(QChar(QChar::LineSeparator), QStringLiteral("<br>"));
    const QString estilo = this->estilo(c);
    if (!estilo.isEmpty()) parrafo_ += QStringLiteral("<span style=\"") + estilo + QStringLiteral("\">");
    if (c.negrita) parrafo_ += QStringLiteral("<b>");
    if (c.cursiva) parrafo_ += QStringLiteral("<i>");
    if (c.subrayado) parrafo_ += QStringLiteral("<u>");
    parrafo_ += e;
    if (c.subrayado) parrafo_ += QStringLiteral("</u>");
    if (c.cursiva) parrafo_ += QStringLiteral("</i>");
    if (c.negrita) parrafo_ += QStringLiteral("</b>");
    if (!estilo.isEmpty()) parrafo_ += QStringLiteral("</span>");
    vacio_ = false;
  }
  void finParrafo(const Parrafo& p) override {
    emite(p);
    vacio_ = true;
    pendiente_ = true;
  }
  // A document with neither text nor \par still gives one empty paragraph, because pendiente_ is
  // then false.
  void fin(const Parrafo& p) override {
    // A document ending in \par has no empty paragraph after it.
    if (!(vacio_ && pendiente_)) emite(p);
    if (lista_ != Lista::Ninguna) html += lista_ == Lista::Vinetas ? QStringLiteral("</ul>") : QStringLiteral("</ol>");
  }

 private:
  QString estilo(const Caracter& c) const {
    QString e;
    if (c.fuente >= 0 && l_->fuentes.contains(c.fuente))
      e += QStringLiteral("font-family:'%1';").arg(l_->fuentes.value(c.fuente).toHtmlEscaped());
    if (c.medios > 0) e += QStringLiteral("font-size:%1pt;").arg(c.medios / 2.0);
    // Number 0, a number beyond the table and an automatic entry all leave the colour out.
    if (c.color > 0 && c.color < l_->colores.size() && l_->colores[c.color].isValid())
      e += QStringLiteral("color:%1;").arg(l_->colores[c.color].name());
    return e;
  }
  void emite(const Parrafo& p) {
    // The list tags change only when the list type does, so consecutive items share one <ul> or
    // <ol>.
    if (p.lista != lista_) {
      if (lista_ != Lista::Ninguna) html += lista_ == Lista::Vinetas ? QStringLiteral("</ul>") : QStringLiteral("</ol>");
      if (p.lista != Lista::Ninguna) html += p.lista == Lista::Vinetas ? QStringLiteral("<ul>") : QStringLiteral("<ol>");
      lista_ = p.lista;
    }
    const char* etiqueta = p.lista == Lista::Ninguna ? "p" : "li";
    QString alineacion;
    if (p.alineacion & Qt::AlignHCenter) alineacion = QStringLiteral(" align=\"center\"");
    else if (p.alineacion & Qt::AlignRight) alineacion = QStringLiteral(" align=\"right\"");
    else if (p.alineacion & Qt::AlignJustify) alineacion = QStringLiteral(" align=\"justify\"");
    // The three values go in one arg() call, which replaces in a single pass: a "%1" in the
    // paragraph's text stays as it is. The <br> gives an empty paragraph its height.
    html += QStringLiteral("<%1 style=\"margin:0\"%2>%3</%1>")
                .arg(QLatin1String(etiqueta), alineacion, parrafo_.isEmpty() ? QStringLiteral("<br>") : parrafo_);
    parrafo_.clear();
  }

  const Lector* l_ = nullptr;
  QString parrafo_;
  Lista lista_ = Lista::Ninguna;
  bool vacio_ = true;
  bool pendiente_ = false;
};

// Into a document at a cursor. The first paragraph joins the cursor's block, and takes its
// paragraph formatting only when the cursor stood at the block's start.
class AlCursor : public Salida {
 public:
  // Whether the cursor is at a block start is noted now, since the first insertion moves it.
  explicit AlCursor(QTextCursor& c) : c_(c), alInicio_(c.atBlockStart()) {}
  void setLector(const Lector* l) { l_ = l; }

  // A paragraph's runs wait for its end, when its formatting is known: the block is inserted
  // with it once.
  void texto(const QString& s, const Caracter& car) override {
    if (corridas_.isEmpty() || !(corridas_.last().second == car)) corridas_.append({s, car});
    else corridas_.last().first += s;
  }
  void finParrafo(const Parrafo& p) override {
    parrafo(p);
    terminado_ = true;
  }
  // The last paragraph, unless a \par ended it and nothing followed.
  void fin(const Parrafo& p) override {
    if (!corridas_.isEmpty() || !terminado_) parrafo(p);
  }

 private:
  void parrafo(const Parrafo& p) {
    QTextBlockFormat b;
    if (p.alineacion) b.setAlignment(p.alineacion);
    if (!primero_) {
      // The blank character format keeps the new block from taking over that of the text before
      // it.
      c_.insertBlock(b, QTextCharFormat());
    } else if (alInicio_ && p.alineacion) {
      // Only the alignment changes; the rest of the existing block's formatting is kept.
      QTextBlockFormat actual = c_.blockFormat();
      actual.setAlignment(p.alineacion);
      c_.setBlockFormat(actual);
    }
    // A paragraph that continues existing text does not pull that text into a list.
    if (!primero_ || alInicio_) lista(p);
    primero_ = false;
    terminado_ = false;
    for (const auto& [t, car] : corridas_) c_.insertText(t, formato(car));
    corridas_.clear();
  }

  void lista(const Parrafo& p) {
    if (p.lista == Lista::Ninguna) {
      // A plain paragraph ends the list: the next item starts a new one, and its numbering with
      // it.
      lista_ = nullptr;
      return;
    }
    const auto estilo = p.lista == Lista::Vinetas ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal;
    // An item joins the current list only if the block just before belongs to it and the style is
    // the same.
    if (lista_ && lista_->format().style() == estilo && c_.block().previous().textList() == lista_) lista_->add(c_.block());
    else lista_ = c_.createList(estilo);
  }

  // Sets only what the run states, so the rest follows the document's defaults.
  QTextCharFormat formato(const Caracter& car) const {
    QTextCharFormat f;
    if (car.negrita) f.setFontWeight(QFont::Bold);
    if (car.cursiva) f.setFontItalic(true);
    if (car.subrayado) f.setFontUnderline(true);
    if (car.fuente >= 0 && l_->fuentes.contains(car.fuente)) f.setFontFamilies(QStringList{l_->fuentes.value(car.fuente)});
    if (car.medios > 0) f.setFontPointSize(car.medios / 2.0);
    if (car.color > 0 && car.color < l_->colores.size() && l_->colores[car.color].isValid())
      f.setForeground(l_->colores[car.color]);
    return f;
  }

  QTextCursor& c_;
  const Lector* l_ = nullptr;
  // Owned by the document, not by this object.
  QTextList* lista_ = nullptr;
  QVector<QPair<QString, Caracter>> corridas_;
  bool alInicio_;
  bool primero_ = true;
  bool terminado_ = false;  // the last paragraph ended in \par
};

}  // namespace lectura_rtf

using lectura_rtf::AlCursor;
using lectura_rtf::AlHtml;
using lectura_rtf::AlTexto;
using LectorRtf = lectura_rtf::Lector;

QString rtfAHtml(const QByteArray& rtf) {
  if (!lectura_rtf::esRtf(rtf)) return QString(rtf).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  AlHtml s;
  LectorRtf l(s);
  s.setLector(&l);
  l.lee(rtf);
  return s.html;
}

// The trim removes the newline the last \par leaves. Input that is not RTF is returned with its
// blanks.
QString rtfATexto(const QByteArray& rtf) {
  if (!lectura_rtf::esRtf(rtf)) return QString::fromUtf8(rtf);
  AlTexto s;
  LectorRtf(s).lee(rtf);
  return s.t.trimmed();
}

// Does not group its changes for undo; a caller that wants one step opens the edit block, as
// rtfADocumento does.
void insertaRtf(const QByteArray& rtf, QTextCursor& cursor) {
  if (!lectura_rtf::esRtf(rtf)) {
    // Lines become paragraphs; other control characters are no text, as in a document.
    QString t = QString::fromUtf8(rtf);
    t.remove(QLatin1Char('\r'));
    t.removeIf([](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'); });
    cursor.insertText(t);
    return;
  }
  AlCursor s(cursor);
  LectorRtf l(s);
  s.setLector(&l);
  l.lee(rtf);
}

void rtfADocumento(const QByteArray& rtf, QTextDocument& documento) {
  documento.clear();
  // A document read afresh has nothing to undo (clear() empties the undo stack as well).
  const bool deshacer = documento.isUndoRedoEnabled();
  documento.setUndoRedoEnabled(false);
  QTextCursor c(&documento);
  c.beginEditBlock();
  insertaRtf(rtf, c);
  c.endEditBlock();
  documento.setUndoRedoEnabled(deshacer);
}

namespace {

bool textoEsRtf(const QString& t) { return t.trimmed().startsWith(QLatin1String("{\\rtf"), Qt::CaseInsensitive); }

}  // namespace

void leeTextoRtf(const QString& texto, QTextDocument& documento) {
  if (textoEsRtf(texto)) rtfADocumento(rtfDeTexto(texto), documento);
  else documento.setPlainText(texto);
}

// Text that is not RTF comes back unchanged.
QString textoDeRtf(const QString& texto) {
  return textoEsRtf(texto) ? rtfATexto(rtfDeTexto(texto)) : texto;
}

QByteArray rtfDeTexto(const QString& texto) {
  QByteArray r;
  r.reserve(texto.size());
  for (const QChar c : texto) {
    if (c.unicode() < 128) r += char(c.unicode());
    else r += "\\u" + QByteArray::number(int(int16_t(c.unicode()))) + '?';
  }
  return r;
}

}  // namespace report

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

namespace report {

// Escapes plain text for use inside RTF: "a{b" becomes "a\{b".
QByteArray textoEnRtf(const QString& texto) {
  QByteArray out;
  out.reserve(texto.size());
  for (const QChar ch : texto) {
    const char16_t u = ch.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += char(u);
    } else if (u == 0x2028 || u == '\n') {
      // The blank ends the control word and is swallowed on reading.
      out += "\\line ";
    } else if (u < 0x20 && u != '\t') {
      continue;  // no control characters in the text; the reader drops them too
    } else if (u < 0x80) {
      out += char(u);
    } else {
      out += "\\u" + QByteArray::number(int16_t(u)) + '?';
    }
  }
  return out;
}

QByteArray documentoARtf(const QTextDocument& documento) {
  QStringList fuentes;
  QList<QColor> colores;
  // Gives the font's position in the list, adding it when new; the header later writes the fonts
  // in that order, so the position is the \fN.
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
    // Clears the alignment and list of the paragraph before, so a left-aligned one needs no word
    // of its own.
    cuerpo += "\\pard";
    const Qt::Alignment a = b.blockFormat().alignment();
    if (a & Qt::AlignHCenter) cuerpo += "\\qc";
    else if (a & Qt::AlignRight) cuerpo += "\\qr";
    else if (a & Qt::AlignJustify) cuerpo += "\\qj";
    if (const QTextList* l = b.textList()) {
      const auto e = l->format().style();
      // Any list style other than decimal is written as bullets.
      if (e == QTextListFormat::ListDecimal) cuerpo += "{\\*\\pn\\pnlvlbody\\pndec\\pnindent360{\\pntxta .}}\\fi-360\\li360";
      else cuerpo += "{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li360";
    }
    cuerpo += ' ';
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat cf = f.charFormat();
      // Each fragment has its own group, so its formatting ends at the brace and needs no words to
      // switch it off.
      cuerpo += '{';
      const qsizetype inicio = cuerpo.size();
      if (!cf.fontFamilies().toStringList().isEmpty())
        cuerpo += "\\f" + QByteArray::number(fuente(cf.fontFamilies().toStringList().first()));
      // Half points: 11.5 points are written as \fs23.
      if (cf.fontPointSize() > 0) cuerpo += "\\fs" + QByteArray::number(qRound(cf.fontPointSize() * 2));
      if (cf.fontWeight() >= QFont::Bold) cuerpo += "\\b";
      if (cf.fontItalic()) cuerpo += "\\i";
      if (cf.fontUnderline()) cuerpo += "\\ul";
      if (cf.hasProperty(QTextFormat::ForegroundBrush)) cuerpo += "\\cf" + QByteArray::number(color(cf.foreground().color()));
      // The blank ends a control word; right after the brace it would be text.
      if (cuerpo.size() > inicio) cuerpo += ' ';
      cuerpo += textoEnRtf(f.text());
      cuerpo += '}';
    }
    // Every paragraph ends in \par, as word processors write it; the reader makes no empty
    // paragraph of the last one.
    cuerpo += "\\par\n";
  }
  QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (int i = 0; i < fuentes.size(); ++i) {
    r += "{\\f" + QByteArray::number(i) + ' ';
    r += textoEnRtf(fuentes[i]);
    r += ";}";
  }
  // The first ';' is entry 0, the automatic colour, so colores[0] becomes entry 1, as color()
  // numbered it.
  r += "}{\\colortbl;";
  for (const QColor& c : colores)
    r += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
         QByteArray::number(c.blue()) + ';';
  r += "}\n" + cuerpo + '}';
  return r;
}

}  // namespace report
