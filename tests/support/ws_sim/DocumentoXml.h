#pragma once
// A request as the simulator reads it, with QXmlStreamReader alone (never the program's own
// reader): every element in document order with its local name, its namespace, its text and where
// its descendants end. Walking it needs no recursion, so a request nested without bound costs
// no stack. Names are compared exactly, as the services compare them.

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

namespace testsupport::wssim {

class ElementoXml {
 public:
  QString nombre;
  QString espacio;
  QString texto;

  // The first child of that name; null when none.
  const ElementoXml* hijo(const QString& n) const;
  // The first element of that name below this one, at any depth; null when none.
  const ElementoXml* busca(const QString& n) const;
  // The text of busca(n), empty when absent.
  QString valor(const QString& n) const;
  // Every element of that name below this one, in document order.
  QList<const ElementoXml*> todos(const QString& n) const;
  QList<const ElementoXml*> hijos() const;

 private:
  friend class DocumentoXml;
  const std::vector<ElementoXml>* doc_ = nullptr;
  int indice_ = 0;
  int fin_ = 0;  // one past its last descendant
};

class DocumentoXml {
 public:
  DocumentoXml() = default;
  DocumentoXml(const DocumentoXml&) = delete;
  DocumentoXml& operator=(const DocumentoXml&) = delete;

  // False (and no elements) when the text is not well formed.
  bool lee(const QByteArray& xml);
  // The root element; null before a successful read.
  const ElementoXml* raiz() const { return elementos_.empty() ? nullptr : &elementos_.front(); }

 private:
  std::vector<ElementoXml> elementos_;
};

}  // namespace testsupport::wssim
