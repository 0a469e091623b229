#pragma once
// The helper library's report class: where the report files are, where a print goes, and the
// print itself, which it hands to the report renderer installed behind RenderizadorReportes
// (the program installs the real one; tests install one that records). The renderer reads
// through the session's open connection: no connection text, and so no password, travels with
// a print. Imprime without a renderer raises to the caller (error 429, as the missing report
// component did).

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace db {
class Connection;
}

namespace helper {

// One print as the class hands it to the renderer.
struct PedidoReporte {
  QString carpeta;                    // the report folder
  QString reporte;                    // report file name, without folder or extension
  QStringList orden;                  // sort fields, "+{TABLE.FIELD}" or "-{TABLE.FIELD}"; empty entries ignored
  QStringList formulas;               // the named formulas of AsignaFormulas
  QString seleccion;                  // the selection formula (fields in braces)
  db::Connection* conexion = nullptr; // where the report reads its rows
  std::array<QString, 5> formulasNombradas;  // "NAME = 'value'" texts, empty when not given
  std::array<QString, 3> textos;      // the trailing texts
  int16_t destino = 0;                // DestinoPantalla(), DestinoImpresora(), DestinoEmail(); 0 is the screen
  QString impresora;                  // printer name (a CUPS queue); empty: the default printer
  QString impresoraComplemento;       // the paper source
  QString* archivoExportado = nullptr;  // where an e-mail print leaves its PDF's path
  QString archivoSalida;              // DestinoArchivo(): the file written ("PrintFileName")
  int formatoSalida = 31;             // DestinoArchivo(): its format code ("PrintFileType")
  bool indicador = false;
  // The coupon prints' settings: a second switch, a numeric option and three printer texts.
  bool indicador2 = false;
  int opcion = 0;
  std::array<QString, 3> impresoras;
  // The copy this print is ("DUPLICADO", ...), empty for the first: its preview, its PDF and
  // its mailed file are named after the layout and the copy.
  QString copia;
  // The voucher this print is ("FC-A-0002-00000001"), empty for another report: the name its
  // print dialog proposes for a PDF, so that each voucher's file is its own.
  QString documento;
};

class RenderizadorReportes {
 public:
  virtual ~RenderizadorReportes() = default;
  virtual void imprime(const PedidoReporte& pedido) = 0;
  virtual void finImpresion(int valor) = 0;
};

class ClsReportes {
 public:
  QString CarpetaReportes;  // folder of the report files
  int16_t Destino = 0;      // where the next print goes: one of the codes below
  QString ImpresoraDispositivo;   // the printer name, set before Impresora
  QString Impresora;              // the printer name the next print uses
  QString ImpresoraComplemento;   // the part after "|" of the printer text: the paper source
  QString ArchivoExportado;       // the PDF an e-mail print wrote, for the sending window
  bool Indicador = false;   // a setting of the class the renderer reads
  bool Indicador2 = false;  // a second switch the coupon prints set
  int Opcion = 0;           // a numeric print option
  QString Copia;            // the copy the next prints are, empty for the first (PedidoReporte::copia)
  QString Documento;        // the voucher the next prints are, empty for none (PedidoReporte::documento)
  std::array<QString, 3> Impresoras;  // printer texts handed to the renderer as they stand
  // The file a print to DestinoArchivo() writes and its format code (31 PDF, 22 HTML, 15 RTF,
  // 25 spreadsheet, 7 the saved report: docs/reports.md). Kept for the following prints.
  QString PrintFileName;
  int PrintFileType = 31;

 private:
  QStringList formulas_;
 public:

  static int16_t DestinoPantalla() { return 1; }
  static int16_t DestinoEmail() { return 2; }
  static int16_t DestinoImpresora() { return 3; }
  static int16_t DestinoArchivo() { return 4; }

  // "PrintFileName" (the output path) or "PrintFileType" (the format code, a number), names
  // compared without regard to case; any other name raises 438, a type that is not a number 13.
  void AsignaPropiedad(const QString& Propiedad, const QString& Valor);

  // The named formulas of the following prints, each "NAME = 'value'", the last entry empty;
  // a later call replaces the set. The switch is kept for the callers' form.
  void AsignaFormulas(const QStringList& Formulas, bool Agrega = false);

  // Renders the report file to the current destination; Orden is the sort list.
  void Imprime(const QString& Reporte, const QStringList& Orden, const QString& Seleccion, db::Connection* Conexion,
               const QString& Formula1 = QString(), const QString& Formula2 = QString(),
               const QString& Formula3 = QString(), const QString& Formula4 = QString(),
               const QString& Formula5 = QString(), const QString& Texto1 = QString(), const QString& Texto2 = QString(),
               const QString& Texto3 = QString());
  // Ends a print run (what callers once called Finaliza); nothing without a renderer.
  void FinImpresion(int Valor);
};

// A named formula as the renderer reads it: "Name='value'", any apostrophe in the value doubled,
// so that a value typed by the operator never ends the text early. `igual` is what stands between
// the name and the value, for the reports whose texts write it with blanks ("Name = 'value'").
QString FormulaNombrada(const QString& nombre, const QString& valor, QLatin1String igual = QLatin1String("="));
// A value as it goes between the apostrophes of a named formula or of a selection condition:
// every apostrophe doubled (the renderer reads one back).
QString ValorFormula(const QString& valor);

// The shared instance, created on first use.
ClsReportes& reportes();

// Installs the renderer (not owned; nullptr removes it); returns the one it replaces.
RenderizadorReportes* instalaRenderizadorReportes(RenderizadorReportes* renderizador);

}  // namespace helper
