#pragma once
// A tolerant JSON reader: objects become ordered dictionaries, arrays 1-based collections,
// numbers exact decimals. Besides standard JSON it takes single-quoted strings and keys, keys
// without quotes, comments, parentheses and missing commas. It never raises: each problem is a
// line of the module's error text (ObtieneErroresJSON), and a container nested deeper than
// kProfundidadMaxima stops there with its own line. Nesting is read with a stack of the reader's
// own, never the program's: no document can exhaust it. A key keeps every character between its
// quotes (blanks aside), the other kind of quote included.
//
// Containers are shared, as the old objects were: copying a value copies the reference.

#include "platform/runtime/Decimal.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace common {

inline constexpr int kProfundidadMaxima = 512;

class JsonValor {
 public:
  enum class Tipo { Vacio, Nulo, Booleano, Numero, Texto, Dictionary, Collection };

  JsonValor() = default;  // the empty value
  static JsonValor nulo();
  static JsonValor booleano(bool b);
  static JsonValor numero(const rt::Decimal& d);
  static JsonValor texto(const QString& t);
  static JsonValor diccionario();
  static JsonValor coleccion();

  Tipo tipo() const { return tipo_; }
  bool esNada() const { return tipo_ == Tipo::Vacio && !contenedor_; }
  // "Dictionary", "Collection", or the plain value's kind ("Empty", "Null", "Boolean",
  // "Decimal", "String").
  QString TypeName() const;
  bool aBooleano() const { return booleano_; }
  const rt::Decimal& aNumero() const { return numero_; }
  // The value as text: texts as they are, numbers with "." as the decimal separator, Booleans
  // "True"/"False", null and empty "".
  QString aTexto() const;

  // Containers. Item of an absent key, or of an index outside 1..Count, reads as the empty value.
  int Count() const;
  JsonValor Item(const QString& clave) const;
  JsonValor Item(int indice) const;
  bool Exists(const QString& clave) const;
  QStringList Keys() const;
  // A key already present raises 457 and adds nothing.
  void Add(const QString& clave, const JsonValor& valor);
  void Add(const JsonValor& valor);

 private:
  struct Contenedor {
    QList<QPair<QString, JsonValor>> miembros;  // keys empty in a collection
    QHash<QString, qsizetype> indice;           // a dictionary's keys to their place
  };
  Tipo tipo_ = Tipo::Vacio;
  bool booleano_ = false;
  rt::Decimal numero_;
  QString texto_;
  std::shared_ptr<Contenedor> contenedor_;
};

// The outermost object or array of the text; nothing (esNada) when the text begins with neither.
JsonValor AnalizaJSON(const QString& texto);
// The error text the last AnalizaJSON left ("" when nothing was reported).
QString ObtieneErroresJSON();

}  // namespace common
