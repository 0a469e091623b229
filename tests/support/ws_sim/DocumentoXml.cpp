#include "support/ws_sim/DocumentoXml.h"

#include <QXmlStreamReader>

namespace testsupport::wssim {

bool DocumentoXml::lee(const QByteArray& xml) {
  elementos_.clear();
  QXmlStreamReader r(xml);
  std::vector<int> abiertos;
  while (!r.atEnd()) {
    const QXmlStreamReader::TokenType t = r.readNext();
    if (t == QXmlStreamReader::StartElement) {
      ElementoXml e;
      e.nombre = r.name().toString();
      e.espacio = r.namespaceUri().toString();
      e.indice_ = static_cast<int>(elementos_.size());
      abiertos.push_back(e.indice_);
      elementos_.push_back(std::move(e));
    } else if (t == QXmlStreamReader::EndElement) {
      elementos_[abiertos.back()].fin_ = static_cast<int>(elementos_.size());
      abiertos.pop_back();
    } else if (t == QXmlStreamReader::Characters && !abiertos.empty()) {
      elementos_[abiertos.back()].texto += r.text();
    }
  }
  if (r.hasError() || elementos_.empty()) {
    elementos_.clear();
    return false;
  }
  for (ElementoXml& e : elementos_) e.doc_ = &elementos_;
  return true;
}

const ElementoXml* ElementoXml::hijo(const QString& n) const {
  for (const ElementoXml* h : hijos())
    if (h->nombre == n) return h;
  return nullptr;
}

const ElementoXml* ElementoXml::busca(const QString& n) const {
  for (int k = indice_ + 1; k < fin_; ++k)
    if ((*doc_)[k].nombre == n) return &(*doc_)[k];
  return nullptr;
}

QString ElementoXml::valor(const QString& n) const {
  const ElementoXml* e = busca(n);
  return e ? e->texto : QString();
}

QList<const ElementoXml*> ElementoXml::todos(const QString& n) const {
  QList<const ElementoXml*> r;
  for (int k = indice_ + 1; k < fin_; ++k)
    if ((*doc_)[k].nombre == n) r << &(*doc_)[k];
  return r;
}

QList<const ElementoXml*> ElementoXml::hijos() const {
  QList<const ElementoXml*> r;
  for (int k = indice_ + 1; k < fin_; k = (*doc_)[k].fin_) r << &(*doc_)[k];
  return r;
}

}  // namespace testsupport::wssim
