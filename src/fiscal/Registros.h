#pragma once
// This workstation's fiscal controller and kitchen printers, as the two device files in the
// program folder describe them: "Printers.Fis" (585-byte records) and "Comanderas.cfg"
// (910-byte records), fixed-width fields of Windows-1252 text padded with blanks, no header,
// no separators; a trailing partial record is ignored. The program only reads them (and
// creates an empty file when one is missing); each search reads the file anew.
//
// A record belongs to the workstation whose key (machine name, "|", operating-system user,
// trimmed) its Estacion equals without regard to case.

#include <QByteArray>
#include <QString>

#include <vector>

namespace fiscal {

// A record of "Printers.Fis"; fields hold their text as read (padding included).
struct RegImpresoraFiscal {
  QString Estacion, Modelo, DireccionIP, Puerto, Velocidad, Reservado6, Reservado7, Reservado8, Reservado9,
      Reservado10, Reservado11, AnchoDatosCliente, AnchoDescripcion, CodigoEnDescripcion, DescripcionLarga,
      Reservado16, Reservado17;
};

// A record of "Comanderas.cfg".
struct RegComandera {
  QString Estacion, Impresora, Puerto, Reservado4, ImprimeTitulo, Titulo, ImprimeDomicilio, Domicilio,
      ImprimeComprobante, ImprimeCliente, ImprimePie, Pie, Reservado13, Reservado14, Reservado15,
      DetalleEnDosLineas, Reservado17;
};

inline constexpr int kLargoRegistroImpresora = 585;
inline constexpr int kLargoRegistroComandera = 910;

// A field of a record: its name, width and byte offset.
template <typename Registro>
struct CampoFijo {
  const char* nombre;
  int ancho;
  int offset;
  QString Registro::*miembro;
};

const std::vector<CampoFijo<RegImpresoraFiscal>>& camposImpresoraFiscal();
const std::vector<CampoFijo<RegComandera>>& camposComandera();

// One record's bytes decoded (as many bytes as the record length).
RegImpresoraFiscal decodificaImpresoraFiscal(const QByteArray& bytes);
RegComandera decodificaComandera(const QByteArray& bytes);

// The workstation key.
QString ClaveEstacion();

// The searches over a file's bytes, for a given key: the index of the record found (-1: none),
// the record in `Registro`.
qsizetype BuscaImpresoraFiscal(const QByteArray& Datos, const QString& Clave, RegImpresoraFiscal& Registro);
qsizetype BuscaComandera(const QByteArray& Datos, const QString& Clave, const QString& NombreImpresora,
                         RegComandera& Registro);

// Loads this workstation's first record with a model into the session's
// RegistroImpresoraFiscal and sets Encontrado; leaves Encontrado as it was otherwise.
void TieneControladorFiscal(bool& Encontrado);
// Loads this workstation's first kitchen printer (named NombreImpresora, without regard to
// case, unless that is empty) into RegistroComandera and sets Encontrado.
void HayComanderaConfigurada(bool& Encontrado, const QString& NombreImpresora);

}  // namespace fiscal
