#pragma once
// The program's report renderer: reads the layout file, selects its rows through the session's
// connection and paints them to the destination of the print: a preview window (screen or
// destination 0), a printer by name, a PDF in the temporary folder (e-mail; each print of one run
// its own file: "FC-A.pdf", "FC-A-2.pdf" ... for the copies of a voucher), or a file in the
// format the report object's file properties name (DestinoArchivo; Exportacion.h).

#include "platform/helper/ClsReportes.h"

#include <QSet>
#include <QStringList>
#include <functional>

namespace report {

class RenderizadorQt : public helper::RenderizadorReportes {
 public:
  void imprime(const helper::PedidoReporte& pedido) override;
  // The end of a print run: the e-mail names it wrote may be taken again.
  void finImpresion(int) override { correos_.clear(); }

  // The printers the system knows (CUPS queues); replaceable for the tests.
  std::function<QStringList()> impresorasConocidas;
  // When set, the printer destination writes its pages to this PDF instead of the queue.
  QString impresoraEnPdf;
  int paginas() const { return paginas_; }

 private:
  int paginas_ = 0;
  QSet<QString> correos_;  // the e-mail PDFs this run wrote, in lower case
};

// The layout file of a print: an absolute path as given, else in the report folder; ".rpt" when
// the name has no extension; found without regard to case.
QString archivoReporte(const QString& carpeta, const QString& reporte);

}  // namespace report
