// The demo invoice's print rows through the shipped layout: the PDF shows its task and concept
// lines, the rich-text description, the header text, the footer and the amount in words.
#include "platform/helper/ClsReportes.h"
#include "platform/report/RenderizadorQt.h"
#include "printing/ImpresionFixture.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace impresion_test {
using namespace impresiontest;

TEST(Impresion, ElComprobanteDeDemostracionAlPdf) {
  Sesion s(QString(), QString(), true);
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000300000101A")));
  report::RenderizadorQt r;
  QString archivo;
  helper::PedidoReporte p;
  p.carpeta = QStringLiteral(VENTAS_SOURCE_DIR "/reports");
  p.reporte = QStringLiteral("FC-A");
  p.seleccion = QStringLiteral("{V_MV_CPTE.TC} = 'FC  ' AND {V_MV_CPTE.IDCOMPROBANTE} = '000300000101A' AND "
                               "{V_MV_CPTE.IDCOMPLEMENTO} = 0 AND {Aux_MV_CPte.USUARIO} = 'PC1|ANA'");
  p.orden = QStringList{QStringLiteral("+{Aux_Mv_Cpte.ID}"), QString()};
  p.conexion = &s.db.connection();
  p.destino = helper::ClsReportes::DestinoEmail();
  p.archivoExportado = &archivo;
  r.imprime(p);
  ASSERT_TRUE(QFile::exists(archivo));
  QProcess pdf;
  pdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
  ASSERT_TRUE(pdf.waitForFinished(-1));
  const QString t = QString::fromUtf8(pdf.readAllStandardOutput()).simplified();
  for (const char* esperado : {"Detalles de Tareas Realizadas", "Instalacion del equipo", "Traslado en Camión hasta el depósito",
                               "Otros Conceptos - Observaciones - Comentarios", "Flete a domicilio", "O'Higgins 1234",
                               "Comercio Demo S.A.'", "Contado - efectivo, tarjeta o transferencia",
                               "mil doscientos diez Pesos con 50/100", "FACTURA"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
}
}  // namespace impresion_test
