/*
 * Gathers the settings of a print into a PedidoReporte and hands it to the installed renderer.
 * Callers set the public fields and AsignaFormulas first, then call Imprime, which reads them at
 * that moment. Imprime resets none of these settings, so on the shared instance they carry over to
 * the next print. The renderer is one pointer for the whole program, and it must outlive its
 * installation.
 */
#include "platform/helper/ClsReportes.h"

#include "platform/runtime/RuntimeError.h"

namespace helper {

QString ValorFormula(const QString& valor) { return QString(valor).replace(QLatin1Char('\''), QStringLiteral("''")); }

// The name O'Brien for CLIENTE gives CLIENTE='O''Brien'.
QString FormulaNombrada(const QString& nombre, const QString& valor, QLatin1String igual) {
  return nombre + igual + QLatin1Char('\'') + ValorFormula(valor) + QLatin1Char('\'');
}

namespace {

// Returns a reference to the pointer itself, so that instalaRenderizadorReportes can assign
// through it.
RenderizadorReportes*& renderizador() {
  static RenderizadorReportes* r = nullptr;
  return r;
}

}  // namespace

ClsReportes& reportes() {
  static ClsReportes instancia;
  return instancia;
}

RenderizadorReportes* instalaRenderizadorReportes(RenderizadorReportes* nuevo) {
  RenderizadorReportes* anterior = renderizador();
  renderizador() = nuevo;
  return anterior;
}

void ClsReportes::AsignaFormulas(const QStringList& Formulas, bool Agrega) {
  if (Agrega)
    formulas_ << Formulas;
  else
    formulas_ = Formulas;
}

void ClsReportes::Imprime(const QString& Reporte, const QStringList& Orden, const QString& Seleccion,
                          db::Connection* Conexion, const QString& Formula1, const QString& Formula2,
                          const QString& Formula3, const QString& Formula4, const QString& Formula5,
                          const QString& Texto1, const QString& Texto2, const QString& Texto3) {
  // Checked before anything changes, so a print refused here leaves ArchivoExportado with its
  // earlier path.
  if (!renderizador())
    throw rt::RuntimeError(429, QStringLiteral("No hay un generador de reportes instalado para imprimir \"%1\"").arg(Reporte),
                           QStringLiteral("ClsReportes"));
  PedidoReporte p;
  p.carpeta = CarpetaReportes;
  p.reporte = Reporte;
  p.orden = Orden;
  p.formulas = formulas_;
  p.seleccion = Seleccion;
  p.conexion = Conexion;
  p.formulasNombradas = {Formula1, Formula2, Formula3, Formula4, Formula5};
  p.textos = {Texto1, Texto2, Texto3};
  p.destino = Destino;
  p.impresora = Impresora.isEmpty() ? ImpresoraDispositivo : Impresora;
  p.impresoraComplemento = ImpresoraComplemento;
  // The renderer writes the path through the pointer set next, straight into this object. Clearing
  // first keeps the path of an earlier print from passing for this one's.
  ArchivoExportado.clear();
  p.archivoExportado = &ArchivoExportado;
  p.archivoSalida = PrintFileName;
  p.formatoSalida = PrintFileType;
  p.indicador = Indicador;
  p.indicador2 = Indicador2;
  p.opcion = Opcion;
  p.copia = Copia;
  p.documento = Documento;
  p.impresoras = Impresoras;
  renderizador()->imprime(p);
}

void ClsReportes::AsignaPropiedad(const QString& Propiedad, const QString& Valor) {
  const QString nombre = Propiedad.trimmed();
  if (nombre.compare(QStringLiteral("PrintFileName"), Qt::CaseInsensitive) == 0) {
    PrintFileName = Valor;
  } else if (nombre.compare(QStringLiteral("PrintFileType"), Qt::CaseInsensitive) == 0) {
    bool ok = false;
    // An empty text fails the conversion too. PrintFileType is assigned only after the check, so
    // an error keeps the earlier code.
    const int n = Valor.trimmed().toInt(&ok);
    if (!ok) throw rt::RuntimeError(13, QStringLiteral("El tipo de archivo \"%1\" no es un número").arg(Valor), QStringLiteral("ClsReportes"));
    PrintFileType = n;
  } else {
    throw rt::RuntimeError(438, QStringLiteral("El reporte no tiene la propiedad \"%1\"").arg(Propiedad), QStringLiteral("ClsReportes"));
  }
}

void ClsReportes::FinImpresion(int Valor) {
  if (renderizador()) renderizador()->finImpresion(Valor);
}

}  // namespace helper
