#pragma once
// SubConsultaLike: an article, customer, supplier or technician found by part of a text. The
// statement matches the text with LIKE over the search column of the table's query mask, with
// the columns of that mask, the filter stored in it, the caller's filter and the table's own
// rules; the lookup service shows it in the list dialog and the pick comes back in Resultado.
//
// Settings are read on every call ("TopConsArt", "UsaConsultaLIKE", "ConsultaArticuloConImagen");
// the heading-account codes, the empty-text rule for articles and the stock columns come from
// the session's settings load. Failures go to common::ManejaError under "SubConsultaLike".

#include <QString>

namespace rt {
class StepRunner;
}

namespace lookup {

// The search SubConsultaLike runs: the statement and the column it returns, or a message.
struct ConsultaLike {
  bool consulta = false;        // ConsultaSearch runs
  QString Sentencia;
  QString CampoDevuelto;
  bool coleccionPropia = false;  // the service's own CmpsDevueltos is passed (articles)
  bool devuelve = true;         // the pick reaches Resultado
  QString mensaje;              // shown first, when not empty
  int estilo = 0;
};

// Steps 1 to 4 and the statement of step 5, without running it. `paso` carries the error
// protocol of the search (one step per rule).
ConsultaLike ArmaConsultaLike(const QString& Tabla, const QString& Buscado, bool PorCodigo, const QString& Filtro,
                              rt::StepRunner& paso);
ConsultaLike ArmaConsultaLike(const QString& Tabla, const QString& Buscado, bool PorCodigo, const QString& Filtro);

// `Reservado`, `Resultado2` to `Resultado4` are not read or written. `Resultado` keeps its value
// on every path that shows no dialog or does not read the pick.
void SubConsultaLike(const QString& Tabla, const QString& Buscado, QString& Resultado, bool Reservado = false,
                     bool PorCodigo = false, const QString& Filtro = QString(), QString* Resultado2 = nullptr,
                     QString* Resultado3 = nullptr, QString* Resultado4 = nullptr);

}  // namespace lookup
