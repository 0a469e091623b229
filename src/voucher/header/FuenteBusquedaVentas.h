#pragma once
// What the voucher form's code-search boxes list: the code and description of the rows of a code
// table whose code or description begins with the typed text, at most 50, by code. A table tag
// is searchable when it is known here (each subsystem adds the tables of its fields); the text
// reaches the statement only as a quoted literal.

#include "platform/ui/CodeSearchPopup.h"

namespace voucher {

class FuenteBusquedaVentas : public ui::FuenteBusquedaCodigo {
 public:
  struct Tabla {
    const char* etiqueta;     // the field's table tag
    const char* tabla;        // the table or view read
    const char* codigo;       // its code column
    const char* descripcion;  // its description column
  };
  static const Tabla* busca(const QString& etiqueta);

  bool puedeBuscar(const QString& tabla) const override;
  std::vector<Fila> busca(const QString& tabla, const QString& texto, const QString& listaPrecios) override;
};

}  // namespace voucher
