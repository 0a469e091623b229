#include "platform/report/RenderizadorQt.h"

#include "platform/report/Datos.h"
#include "platform/report/Exportacion.h"
#include "platform/report/Formulas.h"
#include "platform/report/Layout.h"
#include "platform/report/Pintor.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace report {

namespace {

[[noreturn]] void error(const QString& texto) { throw rt::RuntimeError(5, texto, QStringLiteral("report")); }

// The paper source a printer complement names: a word or the number of the source.
std::optional<QPrinter::PaperSource> bandeja(const QString& complemento) {
  static const QHash<QString, QPrinter::PaperSource> nombres{
      {QStringLiteral("superior"), QPrinter::Upper}, {QStringLiteral("inferior"), QPrinter::Lower},
      {QStringLiteral("medio"), QPrinter::Middle},   {QStringLiteral("manual"), QPrinter::Manual},
      {QStringLiteral("sobre"), QPrinter::Envelope}, {QStringLiteral("auto"), QPrinter::Auto},
      {QStringLiteral("tractor"), QPrinter::Tractor}, {QStringLiteral("casete"), QPrinter::Cassette}};
  const QString c = complemento.trimmed().toLower();
  if (c.isEmpty()) return std::nullopt;
  if (nombres.contains(c)) return nombres.value(c);
  bool ok = false;
  const int n = c.toInt(&ok);
  if (ok && n >= 0 && n < int(QPrinter::LastPaperSource)) return QPrinter::PaperSource(n);
  return std::nullopt;
}

// The preview's own print: the print dialog's printer, the pages painted again. A failure is
// said; the preview stays.
void imprimeVista(const std::shared_ptr<Trabajo>& t, const QString& titulo, QWidget* ventana) {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setDocName(titulo);
  QPrintDialog dialogo(&impresora, ventana);
  dialogo.setObjectName(QStringLiteral("DialogoImpresionVista"));
  if (ui::dialogs().showModal(dialogo) != QDialog::Accepted) return;
  try {
    pinta(t->impresion(), impresora);
  } catch (const rt::RuntimeError& e) {
    ui::MsgBox(e.description(), ui::vbCritical, titulo);
  }
}

// A window of its own size made to fit the free area of the screen it opens on (that of the
// window that asked for it), its title bar and frame included, and centred there: at 1366 x 768
// the 900 pixels of the preview would leave its title and its bottom off the screen.
void ajustaAPantalla(QWidget& ventana, const QWidget* dueno) {
  const QScreen* pantalla = dueno && dueno->screen() ? dueno->screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  const QRect libre = pantalla->availableGeometry();
  // Before it is shown the window has no frame yet: the style's title bar and borders stand in.
  QSize marco = ventana.frameGeometry().size() - ventana.size();
  if (marco.isEmpty()) {
    const int borde = ventana.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    marco = QSize(2 * borde, ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * borde);
  }
  const QSize tam = ventana.size().boundedTo(libre.size() - marco);
  ventana.resize(tam);
  const QSize total = tam + marco;
  ventana.move(libre.x() + (libre.width() - total.width()) / 2, libre.y() + (libre.height() - total.height()) / 2);
}

// The preview: modal to the window that asked for it (closing it closes only the preview, and
// whoever asked goes on when the operator has printed or dismissed it), with its pages and a bar
// to print them, go through them and zoom.
void vistaPrevia(std::shared_ptr<Trabajo> t, const QString& titulo, const QString& documento) {
  QWidget* dueno = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
  QPrinter impresora(QPrinter::ScreenResolution);
  QDialog ventana(dueno, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                             Qt::WindowCloseButtonHint);
  ventana.setObjectName(QStringLiteral("VistaPreviaReporte"));
  ventana.setWindowTitle(titulo);
  ventana.setWindowModality(dueno ? Qt::WindowModal : Qt::ApplicationModal);
  auto* vista = new QPrintPreviewWidget(&impresora, &ventana);
  QObject::connect(vista, &QPrintPreviewWidget::paintRequested, vista, [t](QPrinter* p) { pinta(t->impresion(), *p); });
  auto* barra = new QToolBar(&ventana);
  auto accion = [&](const char* nombre, const QString& texto, auto hace) {
    QAction* a = barra->addAction(texto);
    a->setObjectName(QLatin1String(nombre));
    QObject::connect(a, &QAction::triggered, vista, hace);
  };
  QDialog* v = &ventana;
  accion("Imprimir", QStringLiteral("Imprimir..."), [t, documento, v] { imprimeVista(t, documento, v); });
  barra->addSeparator();
  accion("Anterior", QStringLiteral("< Anterior"), [vista] { vista->setCurrentPage(vista->currentPage() - 1); });
  accion("Siguiente", QStringLiteral("Siguiente >"), [vista] { vista->setCurrentPage(vista->currentPage() + 1); });
  barra->addSeparator();
  accion("Ancho", QStringLiteral("Ancho de página"), [vista] { vista->fitToWidth(); });
  accion("Entera", QStringLiteral("Página entera"), [vista] { vista->fitInView(); });
  accion("Acercar", QStringLiteral("Acercar"), [vista] { vista->zoomIn(); });
  accion("Alejar", QStringLiteral("Alejar"), [vista] { vista->zoomOut(); });
  auto* capa = new QVBoxLayout(&ventana);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(barra);
  capa->addWidget(vista);
  ventana.resize(800, 900);
  ajustaAPantalla(ventana, dueno);
  ui::dialogs().showModal(ventana);
}

}  // namespace

QString archivoReporte(const QString& carpeta, const QString& reporte) {
  QString r = QDir::fromNativeSeparators(reporte.trimmed());
  if (QFileInfo(r).suffix().isEmpty()) r += QStringLiteral(".rpt");
  const QFileInfo i(r);
  if (i.isAbsolute()) return rt::findFileNoCase(i.absolutePath(), i.fileName());
  return rt::findFileNoCase(QDir::fromNativeSeparators(carpeta), r);
}

void RenderizadorQt::imprime(const helper::PedidoReporte& p) {
  if (!p.conexion) error(QStringLiteral("El reporte %1 se pidió sin conexión a la base de datos").arg(p.reporte));
  auto t = std::make_shared<Trabajo>();
  t->layout = leeLayout(archivoReporte(p.carpeta, p.reporte));
  t->datos = leeDatos(*p.conexion, t->layout, p.seleccion, p.orden);
  t->enlazados = leeEnlazados(*p.conexion, t->layout, t->datos);
  QStringList formulas = p.formulas;
  for (const QString& f : p.formulasNombradas) formulas << f;
  t->formulas = leeFormulas(formulas);
  for (const QString& x : p.textos)
    if (!x.trimmed().isEmpty()) t->textos << x.trimmed();
  verifica(t->impresion());

  // "FC-A" for the first copy, "FC-A-DUPLICADO" for the second: the name of its preview, of its
  // PDF in the print dialog and of its mailed file.
  QString titulo = QFileInfo(t->layout.archivo).completeBaseName();
  if (!p.copia.trimmed().isEmpty()) titulo += QLatin1Char('-') + p.copia.trimmed();
  // The print dialog proposes the document's name for its PDF: a voucher's own
  // ("FC-A-0002-00000001-DUPLICADO"), so that the next voucher's file does not take its place.
  QString documento = p.documento.trimmed().isEmpty() ? titulo : p.documento.trimmed();
  if (!p.documento.trimmed().isEmpty() && !p.copia.trimmed().isEmpty()) documento += QLatin1Char('-') + p.copia.trimmed();
  if (p.destino == helper::ClsReportes::DestinoImpresora()) {
    const QString nombre = p.impresora.trimmed().isEmpty() ? QPrinterInfo::defaultPrinterName() : p.impresora.trimmed();
    if (nombre.isEmpty()) error(QStringLiteral("No hay una impresora predeterminada para imprimir %1").arg(titulo));
    const QStringList conocidas = impresorasConocidas ? impresorasConocidas() : QPrinterInfo::availablePrinterNames();
    if (!conocidas.contains(nombre, Qt::CaseInsensitive))
      error(QStringLiteral("La impresora \"%1\" no está instalada en el sistema; el reporte %2 no se imprimió").arg(nombre, titulo));
    QPrinter impresora(QPrinter::HighResolution);
    if (impresoraEnPdf.isEmpty()) {
      impresora.setPrinterName(nombre);
    } else {
      impresora.setOutputFormat(QPrinter::PdfFormat);
      impresora.setOutputFileName(impresoraEnPdf);
    }
    if (const auto b = bandeja(p.impresoraComplemento)) impresora.setPaperSource(*b);
    impresora.setCopyCount(1);
    impresora.setDocName(documento);
    paginas_ = pinta(t->impresion(), impresora);
  } else if (p.destino == helper::ClsReportes::DestinoArchivo()) {
    paginas_ = escribeArchivo(*t, p.archivoSalida, p.formatoSalida);
    if (p.archivoExportado) *p.archivoExportado = p.archivoSalida;
  } else if (p.destino == helper::ClsReportes::DestinoEmail()) {
    // A second copy of the run must not write over the first, which is still to be sent.
    QString archivo = rt::tempFile(titulo + QStringLiteral(".pdf"));
    for (int n = 2; correos_.contains(archivo.toLower()); ++n)
      archivo = rt::tempFile(titulo + QLatin1Char('-') + QString::number(n) + QStringLiteral(".pdf"));
    correos_.insert(archivo.toLower());
    {
      QPdfWriter pdf(archivo);
      pdf.setResolution(300);
      pdf.setTitle(titulo);
      paginas_ = pinta(t->impresion(), pdf);
    }
    if (p.archivoExportado) *p.archivoExportado = archivo;
  } else {
    vistaPrevia(t, titulo, documento);
  }
}

}  // namespace report
