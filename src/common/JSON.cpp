// The tolerant JSON reader. Positions are 1-based in its messages, as the old module wrote them.
#include "common/JSON.h"

#include "common/cStringBuilder.h"
#include "platform/runtime/RuntimeError.h"

#include <optional>
#include <vector>

namespace common {

namespace {

QString& errores() {
  static QString e;
  return e;
}

bool esNumerico(QChar c) {
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || u == 'e' || u == 'E';
}

void reporta(const QString& linea) { errores() += linea + QStringLiteral("\r\n"); }

class Lector {
 public:
  explicit Lector(const QString& t) : t_(t) {}

  void SaltaEspacios(qsizetype& p) const {
    bool s = false, c = false, l = false;
    for (; p < t_.size(); ++p) {
      const QChar ch = t_.at(p);
      if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
        if (!l) s = c = false;
      } else if (ch == QLatin1Char('\t') || ch == QLatin1Char(' ') || ch == QLatin1Char('(') || ch == QLatin1Char(')')) {
      } else if (ch == QLatin1Char('/')) {
        if (!l && s) {
          s = false;
          c = true;
        } else if (!l && !s) {
          s = true;
          c = l = false;
        } else if (l && s) {
          s = c = l = false;
        }
      } else if (ch == QLatin1Char('*')) {
        if (s) {
          s = false;
          c = l = true;
        } else {
          s = true;
        }
      } else if (!c) {
        return;
      }
    }
  }

  // The object or array at the position ("{" or "["), read with a stack of its own: a document
  // nests as deep as it likes without taking the program's stack (past kProfundidadMaxima it
  // stops with its line). Each container ends as the recursive reading would end it.
  JsonValor AnalizaContenedor(qsizetype& p) {
    struct Marco {
      JsonValor valor;
      bool objeto;
      QString clave;      // the member being read
      qsizetype antes = 0;  // where an array's value began
    };
    std::vector<Marco> pila;
    std::optional<JsonValor> hecho;  // a value complete, for the container on top
    const auto abre = [&](bool objeto) {
      JsonValor v = objeto ? JsonValor::diccionario() : JsonValor::coleccion();
      SaltaEspacios(p);
      const QChar esperado = objeto ? QLatin1Char('{') : QLatin1Char('[');
      if (p >= t_.size() || t_.at(p) != esperado) {
        reporta(objeto ? QStringLiteral("Invalid Object at position %1 : ").arg(p + 1) + t_.mid(p)
                       : QStringLiteral("Invalid Array at position %1 : ").arg(p + 1) + t_.mid(p, 20));
        hecho = v;
        return;
      }
      if (int(pila.size()) + 1 > kProfundidadMaxima) {
        reporta(QStringLiteral("Nesting too deep at position %1").arg(p + 1));
        p = t_.size();
        hecho = v;
        return;
      }
      ++p;
      pila.push_back(Marco{v, objeto, QString(), 0});
    };
    const auto cierra = [&] {
      hecho = pila.back().valor;
      pila.pop_back();
    };
    abre(t_.at(p) == QLatin1Char('{'));
    for (;;) {
      if (hecho) {
        if (pila.empty()) return *hecho;
        Marco& m = pila.back();
        try {
          if (m.objeto) m.valor.Add(m.clave, *hecho);
          else m.valor.Add(*hecho);
        } catch (const rt::RuntimeError& e) {
          reporta(e.description() + QStringLiteral(": ") + (m.objeto ? m.clave : t_.mid(p, 20)));
          cierra();
          continue;
        }
        hecho.reset();
        // A value that reported its problem without reading anything ends the array.
        if (!m.objeto && p == m.antes) {
          cierra();
          continue;
        }
      }
      Marco& m = pila.back();
      SaltaEspacios(p);
      const QChar fin = m.objeto ? QLatin1Char('}') : QLatin1Char(']');
      if (p < t_.size() && t_.at(p) == fin) {
        ++p;
        cierra();
        continue;
      }
      if (p < t_.size() && t_.at(p) == QLatin1Char(',')) {
        ++p;
        SaltaEspacios(p);
      } else if (p >= t_.size()) {
        reporta((m.objeto ? QStringLiteral("Missing '}': ") : QStringLiteral("Missing ']': ")) + t_.right(20));
        cierra();
        continue;
      }
      if (m.objeto) m.clave = AnalizaClave(p);
      m.antes = p;
      SaltaEspacios(p);
      const QChar ch = p < t_.size() ? t_.at(p) : QChar();
      if (ch == QLatin1Char('{') || ch == QLatin1Char('[')) {
        abre(ch == QLatin1Char('{'));
        continue;
      }
      try {
        hecho = AnalizaSimple(p);
      } catch (const rt::RuntimeError& e) {
        reporta(e.description() + QStringLiteral(": ") + (m.objeto ? m.clave : t_.mid(p, 20)));
        cierra();
      }
    }
  }

  // A value that is no container.
  JsonValor AnalizaSimple(qsizetype& p) {
    SaltaEspacios(p);
    const QChar ch = p < t_.size() ? t_.at(p) : QChar();
    if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) return JsonValor::texto(AnalizaCadena(p));
    if (ch == QLatin1Char('t') || ch == QLatin1Char('f')) return AnalizaBooleano(p);
    if (ch == QLatin1Char('n')) return AnalizaNulo(p);
    return AnalizaNumero(p);
  }

  // The escape whose letter is at the position (after the backslash), decoded; the position
  // moves past it. No escape letter: nothing, and the letter reads as an ordinary character.
  std::optional<QChar> Escape(qsizetype& p) const {
    const QChar e = t_.at(p);
    switch (e.unicode()) {
      case '"': case '\\': case '/': case '\'': ++p; return e;
      case 'b': ++p; return QChar(8);
      case 'f': ++p; return QChar(12);
      case 'n': ++p; return QChar(10);
      case 'r': ++p; return QChar(13);
      case 't': ++p; return QChar(9);
      case 'u': {
        ++p;
        const QString hex = t_.mid(p, 4);
        uint codigo = 0;
        for (QChar h : hex) {
          const int v = QStringLiteral("0123456789abcdef").indexOf(h.toLower());
          if (v < 0) break;
          codigo = codigo * 16 + static_cast<uint>(v);
        }
        p += 4;
        return QChar(static_cast<char16_t>(codigo));
      }
      default: return std::nullopt;
    }
  }

  QString AnalizaCadena(qsizetype& p) {
    SaltaEspacios(p);
    const QChar cierre = t_.at(p);
    ++p;
    cStringBuilder sb;
    while (p < t_.size()) {
      const QChar ch = t_.at(p);
      if (ch == QLatin1Char('\\')) {
        ++p;
        if (p >= t_.size()) break;
        if (const std::optional<QChar> c = Escape(p)) sb.Append(QString(*c));
        continue;
      }
      if (ch == cierre) {
        ++p;
        break;
      }
      // A run of ordinary characters goes in at once.
      qsizetype fin = p + 1;
      while (fin < t_.size() && t_.at(fin) != cierre && t_.at(fin) != QLatin1Char('\\')) ++fin;
      sb.Append(t_.mid(p, fin - p));
      p = fin;
    }
    return sb.toString();
  }

  JsonValor AnalizaNumero(qsizetype& p) {
    SaltaEspacios(p);
    const qsizetype desde = p;
    while (p < t_.size() && esNumerico(t_.at(p))) ++p;
    const QStringView n = QStringView(t_).mid(desde, p - desde);
    if (p >= t_.size()) return JsonValor();
    const std::optional<rt::Decimal> d = rt::Decimal::parse(n, QLatin1Char('.'));
    if (!d) rt::raiseTypeMismatch();
    return JsonValor::numero(*d);
  }

  JsonValor AnalizaBooleano(qsizetype& p) {
    SaltaEspacios(p);
    if (t_.mid(p, 4) == QLatin1String("true")) {
      p += 4;
      return JsonValor::booleano(true);
    }
    if (t_.mid(p, 5) == QLatin1String("false")) {
      p += 5;
      return JsonValor::booleano(false);
    }
    reporta(QStringLiteral("Invalid Boolean at position %1 : ").arg(p + 1) + t_.mid(p));
    return JsonValor::booleano(false);
  }

  JsonValor AnalizaNulo(qsizetype& p) {
    SaltaEspacios(p);
    if (t_.mid(p, 4) == QLatin1String("null")) {
      p += 4;
      return JsonValor::nulo();
    }
    reporta(QStringLiteral("Invalid null value at position %1 : ").arg(p + 1) + t_.mid(p));
    return JsonValor();
  }

  QString AnalizaClave(qsizetype& p) {
    // The quote that opened the key closes it; the other kind is a character of the key.
    QChar comilla;
    SaltaEspacios(p);
    QString clave;
    while (p < t_.size()) {
      const QChar ch = t_.at(p);
      if ((ch == QLatin1Char('"') || ch == QLatin1Char('\'')) && (comilla.isNull() || ch == comilla)) {
        const bool cierra = !comilla.isNull();
        comilla = cierra ? QChar() : ch;
        ++p;
        if (cierra) {
          SaltaEspacios(p);
          if (p >= t_.size() || t_.at(p) != QLatin1Char(':')) {
            reporta(QStringLiteral("Invalid Key at position %1 : ").arg(p + 1) + clave);
            return clave;
          }
        }
      } else if (ch == QLatin1Char('\\') && !comilla.isNull() && p + 1 < t_.size()) {
        // Escapes decode as in a text; a blank they give is dropped like a written one.
        ++p;
        const std::optional<QChar> c = Escape(p);
        if (!c) continue;
        if (*c != QLatin1Char('\r') && *c != QLatin1Char('\n') && *c != QLatin1Char('\t') && *c != QLatin1Char(' '))
          clave += *c;
      } else if (ch == QLatin1Char(':')) {
        ++p;
        if (comilla.isNull()) return clave;
        clave += ch;
      } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QLatin1Char('\t') || ch == QLatin1Char(' ')) {
        ++p;
      } else {
        clave += ch;
        ++p;
      }
    }
    return clave;
  }

 private:
  const QString& t_;
};

}  // namespace

JsonValor JsonValor::nulo() {
  JsonValor v;
  v.tipo_ = Tipo::Nulo;
  return v;
}
JsonValor JsonValor::booleano(bool b) {
  JsonValor v;
  v.tipo_ = Tipo::Booleano;
  v.booleano_ = b;
  return v;
}
JsonValor JsonValor::numero(const rt::Decimal& d) {
  JsonValor v;
  v.tipo_ = Tipo::Numero;
  v.numero_ = d;
  return v;
}
JsonValor JsonValor::texto(const QString& t) {
  JsonValor v;
  v.tipo_ = Tipo::Texto;
  v.texto_ = t;
  return v;
}
JsonValor JsonValor::diccionario() {
  JsonValor v;
  v.tipo_ = Tipo::Dictionary;
  v.contenedor_ = std::make_shared<Contenedor>();
  return v;
}
JsonValor JsonValor::coleccion() {
  JsonValor v;
  v.tipo_ = Tipo::Collection;
  v.contenedor_ = std::make_shared<Contenedor>();
  return v;
}

QString JsonValor::TypeName() const {
  switch (tipo_) {
    case Tipo::Vacio: return QStringLiteral("Empty");
    case Tipo::Nulo: return QStringLiteral("Null");
    case Tipo::Booleano: return QStringLiteral("Boolean");
    case Tipo::Numero: return QStringLiteral("Decimal");
    case Tipo::Texto: return QStringLiteral("String");
    case Tipo::Dictionary: return QStringLiteral("Dictionary");
    case Tipo::Collection: break;
  }
  return QStringLiteral("Collection");
}

QString JsonValor::aTexto() const {
  switch (tipo_) {
    case Tipo::Texto: return texto_;
    case Tipo::Numero: return numero_.toString(QLatin1Char('.'));
    case Tipo::Booleano: return booleano_ ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString();
  }
}

int JsonValor::Count() const { return contenedor_ ? static_cast<int>(contenedor_->miembros.size()) : 0; }

JsonValor JsonValor::Item(const QString& clave) const {
  if (tipo_ != Tipo::Dictionary) return JsonValor();
  const auto it = contenedor_->indice.constFind(clave);
  return it == contenedor_->indice.constEnd() ? JsonValor() : contenedor_->miembros.at(*it).second;
}

JsonValor JsonValor::Item(int indice) const {
  if (!contenedor_ || indice < 1 || indice > Count()) return JsonValor();
  return contenedor_->miembros.at(indice - 1).second;
}

bool JsonValor::Exists(const QString& clave) const {
  return tipo_ == Tipo::Dictionary && contenedor_->indice.contains(clave);
}

QStringList JsonValor::Keys() const {
  QStringList k;
  if (tipo_ == Tipo::Dictionary)
    for (const auto& m : contenedor_->miembros) k << m.first;
  return k;
}

void JsonValor::Add(const QString& clave, const JsonValor& valor) {
  if (Exists(clave)) throw rt::RuntimeError(457, QStringLiteral("Esta clave ya esta asociada con un elemento de esta coleccion"));
  contenedor_->indice.insert(clave, contenedor_->miembros.size());
  contenedor_->miembros.append({clave, valor});
}

void JsonValor::Add(const JsonValor& valor) { contenedor_->miembros.append({QString(), valor}); }

JsonValor AnalizaJSON(const QString& texto) {
  errores().clear();
  Lector l(texto);
  qsizetype p = 0;
  l.SaltaEspacios(p);
  if (p < texto.size() && (texto.at(p) == QLatin1Char('{') || texto.at(p) == QLatin1Char('['))) return l.AnalizaContenedor(p);
  errores() = QStringLiteral("Invalid JSON");
  return JsonValor();
}

QString ObtieneErroresJSON() { return errores(); }

}  // namespace common
