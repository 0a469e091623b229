// A QR text on the demo invoice: the first line as the voucher's concept when long enough, one
// article per further line, refusals leaving no trace mid-text; the dialog's keys and buttons.
#include "voucher/bulk/BulkFixture.h"

#include "voucher/bulk/FrmImportar.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qr_test {
namespace {


// The first line is consumed in every case and becomes the concept from 19 characters on, kept
// with its leading blank; at 18 it is dropped. Each later line enters one article with quantity 1.
// CR LF and a bare CR both separate lines, and blank lines, a trailing CR or an unknown code must
// not leave an extra grid line.
TEST(LectorQR, PrimeraLineaComoConceptoYUnArticuloPorLinea) {
  const QString l18 = QStringLiteral("PEDIDO 0001-000123");   // 18 characters
  const QString l19 = QStringLiteral(" PEDIDO 0001-000123");  // 19, blanks included
  struct Caso {
    const char* nombre;
    QString texto;
    QString concepto;
    QStringList filas;
  } casos[] = {
      {"vacio", QString(), QString(), {"|"}},
      {"una linea larga", l19, l19, {"|"}},
      {"18 caracteres no es concepto", l18 + QStringLiteral("\r\n1001"), QString(), {"1001|1", "|"}},
      {"la primera linea nunca es codigo", QStringLiteral("1001\r\n1002"), QString(), {"1002|1", "|"}},
      {"tres codigos con CR LF y lineas en blanco", l19 + QStringLiteral("\r\n1001\r\n\r\n  \r\n1002\r\n1003"), l19,
       {"1001|1", "1002|1", "1003|1", "|"}},
      {"un codigo desconocido entre dos no deja rastro", QStringLiteral("x\r1001\rNOEXISTE\r1002\r"), QString(),
       {"1001|1", "1002|1", "|"}},
  };
  for (const Caso& c : casos) {
    bulktest::Comprobante t;
    ASSERT_TRUE(t.prepara()) << c.nombre;
    // Emptied first, so an empty concept afterwards proves that the text wrote none.
    t.caja("CONCEPTO").clear();
    t.bulk().InsertaTextoQR(c.texto);
    EXPECT_EQ(t.dialogs.remaining(), 0) << c.nombre;
    EXPECT_EQ(str(t.caja("CONCEPTO").text()), str(c.concepto)) << c.nombre;
    EXPECT_EQ(t.filas(), c.filas) << c.nombre << ": " << str(t.filas().join(QLatin1Char(' ')));
    EXPECT_FALSE(t.f.estado.mCargaAutomatica) << c.nombre;
  }
}

// Both rounds use the same voucher and the same text, so only the way of closing the dialog
// differs. The heading has 24 characters, long enough to replace "antes" once accepted.
TEST(LectorQR, ElDialogoAceptaConF2YCancelaSinTocarNada) {
  bulktest::Comprobante t;
  ASSERT_TRUE(t.prepara());
  t.caja("CONCEPTO").setText(QStringLiteral("antes"));
  t.dialogs.expectModal().form(QStringLiteral("FrmImportar")).answer([](QDialog& d) {
    auto& q = static_cast<voucher::FrmImportar&>(d);
    q.txtqr->setPlainText(QStringLiteral("ENCABEZADO DEL CODIGO QR\n1001"));
    q.CmdCancelar->click();
    return 0;
  });
  t.bulk().MnuQR_Click();
  EXPECT_EQ(str(t.caja("CONCEPTO").text()), "antes");
  EXPECT_EQ(t.filas(), QStringList{QStringLiteral("|")});

  t.dialogs.expectModal().form(QStringLiteral("FrmImportar")).answer([](QDialog& d) {
    auto& q = static_cast<voucher::FrmImportar&>(d);
    q.txtqr->setPlainText(QStringLiteral("ENCABEZADO DEL CODIGO QR\n1001"));
    QTest::keyClick(q.txtqr, Qt::Key_F2);
    // The key press has already closed the dialog, so its own result is returned; a fixed value
    // would hide an F2 that did not accept.
    return q.result();
  });
  t.bulk().MnuQR_Click();
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_EQ(str(t.caja("CONCEPTO").text()), "ENCABEZADO DEL CODIGO QR");
  EXPECT_EQ(t.filas(), (QStringList{"1001|1", "|"}));
}

// The dialogs are used without being run modally, so the key and the close act on them directly.
TEST(LectorQR, EscapeYLaCruzCancelan) {
  voucher::FrmImportar d;
  QTest::keyClick(d.txtqr, Qt::Key_Escape);
  EXPECT_FALSE(d.Aceptar);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  voucher::FrmImportar e;
  e.txtqr->setPlainText(QStringLiteral("a\nb"));
  // The editor separates lines with LF, but the text handed over uses CR LF.
  EXPECT_EQ(str(e.Texto()), "a\r\nb");
  e.close();
  EXPECT_FALSE(e.Aceptar);
}

TEST(LectorQR, ElDibujoOcultoAbreElLector) {
  bulktest::Comprobante t;
  ASSERT_TRUE(t.prepara());
  // Checks the widget's own hidden state, which does not depend on whether the form is shown.
  EXPECT_TRUE(t.f.PicQR->isHidden());
  t.dialogs.expectModal().form(QStringLiteral("FrmImportar")).cancel();
  // click() is called from code, so the picture can open the reader while the user cannot see it.
  t.f.PicQR->click();
  EXPECT_EQ(t.dialogs.remaining(), 0);
}

}  // namespace
}  // namespace qr_test
