#pragma once
// The lookup service's shared object, as far as the start-up needs it: the main connection's
// text, whether the lookups use the query masks, the mask file, and the file of default masks.
//
// The mask file "consultas.kvw" is shared with the family's Windows programs: fixed records of
// 1,202 bytes in Windows-1252, each a title (100), a table (100), the default search fields as
// a "|"-separated list (500), an empty field (500) and CR LF, each text trimmed and filled with
// blanks to its width.

#include <QByteArray>
#include <QList>
#include <QString>

namespace lookup {

class Lib_ClsCons3 {
 public:
  QString gConnString;
  bool gUsarMascarasConsultas = false;
  QString gRutaMascaraConsultas;

  static constexpr int kLargoTitulo = 100;
  static constexpr int kLargoTabla = 100;
  static constexpr int kLargoCampos = 500;
  static constexpr int kLargoExtra = 500;
  static constexpr int kLargoRegistro = kLargoTitulo + kLargoTabla + kLargoCampos + kLargoExtra + 2;

  struct MascaraConsulta {
    QString titulo;
    QString tabla;
    QString campos;
  };
  // The eleven default masks, in the order they are written.
  static const QList<MascaraConsulta>& MascarasPorDefecto();
  // One record of the file.
  static QByteArray RegistroMascara(const MascaraConsulta& mascara);

  // Appends the default masks to the file named by gRutaMascaraConsultas, creating it. A file
  // that did not exist appears whole or not at all. Raises rt::RuntimeError (75, path or file
  // access) when it cannot be written.
  void DefineMascarasConsulta();
};

// The one shared instance, created on first use.
Lib_ClsCons3& gConsulta();

}  // namespace lookup
