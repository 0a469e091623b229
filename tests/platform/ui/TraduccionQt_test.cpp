// Qt's own question before a PDF is printed over an existing file reaches the operator in
// Spanish, and answering No keeps the first file.
#include "platform/ui/TraduccionQt.h"

#include <QApplication>
#include <QFile>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace traduccionqt_test {
namespace {

TEST(TraduccionQt, LaPreguntaDeReemplazarUnPdfEnCastellano) {
  ui::InstalaTraduccionQt(*QCoreApplication::instance());
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("FC-A-0002-00000001.pdf"));
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("la primera factura");
  }
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(pdf);
  QPrintDialog dialogo(&impresora);
  dialogo.show();
  QString pregunta, no;
  QTimer espera;
  QObject::connect(&espera, &QTimer::timeout, [&] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caja) return;
    pregunta = caja->text();
    if (QAbstractButton* b = caja->button(QMessageBox::No)) {
      no = b->text();
      b->click();
    } else {
      caja->reject();
    }
  });
  espera.start(10);
  // The dialog's "Print" button checks the file named: the question, answered No.
  auto* botones = dialogo.findChild<QDialogButtonBox*>();
  ASSERT_NE(botones, nullptr);
  ASSERT_NE(botones->button(QDialogButtonBox::Ok), nullptr);
  botones->button(QDialogButtonBox::Ok)->click();
  espera.stop();
  EXPECT_TRUE(dialogo.isVisible());  // No leaves the dialog open for another name
  EXPECT_TRUE(pregunta.contains(QStringLiteral("ya existe"))) << pregunta.toStdString();
  EXPECT_TRUE(pregunta.contains(pdf)) << pregunta.toStdString();
  EXPECT_EQ(no, QStringLiteral("&No"));
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("la primera factura"));
}

}  // namespace
}  // namespace traduccionqt_test
