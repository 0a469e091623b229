#pragma once
// The program's report renderer for the tests that read the print back: each print's form and the
// PDF it wrote, installed while it lives.

#include "platform/helper/ClsReportes.h"
#include "platform/report/RenderizadorQt.h"

#include <QFileInfo>
#include <QStringList>

namespace vouchertest {

class RenderizadorPdf : public report::RenderizadorQt {
 public:
  RenderizadorPdf() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~RenderizadorPdf() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override {
    report::RenderizadorQt::imprime(p);
    impresos << QFileInfo(p.reporte).fileName();
    pdfs << (p.archivoExportado ? *p.archivoExportado : QString());
  }
  QStringList impresos, pdfs;

 private:
  helper::RenderizadorReportes* anterior_;
};

}  // namespace vouchertest
