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

namespace db {
class Connection;
}

namespace helper {

// One print as the class hands it to the renderer.
struct PedidoReporte {
  QString carpeta;                    // the report folder
  QString reporte;                    // report file name, without folder or extension
  QStringList formulas;               // the list of formula texts
  QString seleccion;                  // the selection formula (fields in braces)
  db::Connection* conexion = nullptr; // where the report reads its rows
  std::array<QString, 5> formulasNombradas;  // "NAME = 'value'" texts, empty when not given
  std::array<QString, 3> textos;      // the trailing texts
  QString destino;                    // DestinoPantalla() or DestinoImpresora()
  bool indicador = false;
  // The coupon prints' settings: a second switch, a numeric option and three printer texts.
  bool indicador2 = false;
  int opcion = 0;
  std::array<QString, 3> impresoras;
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
  QString Destino;          // screen, printer or file, as the print settings name it
  bool Indicador = false;   // a setting of the class the renderer reads
  bool Indicador2 = false;  // a second switch the coupon prints set
  int Opcion = 0;           // a numeric print option
  std::array<QString, 3> Impresoras;  // printer texts handed to the renderer as they stand

  static QString DestinoPantalla() { return QStringLiteral("Pantalla"); }
  static QString DestinoImpresora() { return QStringLiteral("Impresora"); }

  void Imprime(const QString& Reporte, const QStringList& Formulas, const QString& Seleccion, db::Connection* Conexion,
               const QString& Formula1 = QString(), const QString& Formula2 = QString(),
               const QString& Formula3 = QString(), const QString& Formula4 = QString(),
               const QString& Formula5 = QString(), const QString& Texto1 = QString(), const QString& Texto2 = QString(),
               const QString& Texto3 = QString());
  // After a print; nothing without a renderer.
  void FinImpresion(int Valor);
};

// The shared instance, created on first use.
ClsReportes& reportes();

// Installs the renderer (not owned; nullptr removes it); returns the one it replaces.
RenderizadorReportes* instalaRenderizadorReportes(RenderizadorReportes* renderizador);

}  // namespace helper
