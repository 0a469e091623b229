// The field checks of the registration window offscreen, driven with real keys: the barcode,
// the rate, cost and price, the lookup codes, the supplier, the moves and the F5 lookup.
#include "articles/ArtAltaFixture.h"

#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace frmartaltavalida_test {
namespace {

using artaltatest::articulo;
using artaltatest::config;
using artaltatest::Sesion;

struct Ventana {
  explicit Ventana(const QString& filas = QString())
      : s(config(QStringLiteral("PIVA"), QStringLiteral("21")) + config(QStringLiteral("PIVAREC"), QStringLiteral("10,5")) + filas) {
    f().show();
    QApplication::setActiveWindow(&f());
  }
  ~Ventana() { f().hide(); }
  articles::FrmArtAlta& f() { return s.f(); }
  QLineEdit& campo(const char* c) { return s.campo(c); }
  // Types the text into the box and presses the key there; the move after it is let run.
  void escribe(const char* c, const QString& texto, Qt::Key tecla = Qt::Key_Return) {
    QLineEdit& caja = campo(c);
    caja.setFocus();
    caja.setText(texto);
    QTest::keyClick(&caja, tecla);
    QCoreApplication::processEvents();
  }
  Sesion s;
};

TEST(CampoValida, ElCodigoDeBarrasEncuentraElArticulo) {
  Ventana v(articulo(QStringLiteral("50"), QStringLiteral("LECHE"),
                     {QStringLiteral("codigobarra='") + QStringLiteral("779123").rightJustified(25, QLatin1Char(' ')) +
                      QStringLiteral("'"), QStringLiteral("PRECIO1=100")}));
  v.escribe("Codigo", QStringLiteral(" 779123 "));
  EXPECT_TRUE(v.s.e().EsModificacion);
  EXPECT_FALSE(v.s.e().EsNuevo);
  EXPECT_EQ(v.campo("IdArticulo").text(), QStringLiteral("50"));
  EXPECT_EQ(v.campo("Descripcion").text(), QStringLiteral("LECHE"));
  // An unknown one: a new article, the description emptied (no catalogue).
  v.escribe("Codigo", QStringLiteral("999"));
  EXPECT_TRUE(v.s.e().EsNuevo);
  EXPECT_EQ(v.campo("Descripcion").text(), QString());
  // Keeping values, an unknown one says so and empties the code.
  v.f().ChkLimpiar->setChecked(true);
  v.campo("IdArticulo").setText(QStringLiteral("50"));
  v.s.dialogs.expectMsgBox()
      .prompt(QStringLiteral("El producto no existe, complete la descripcion para darlo de alta!"))
      .style(ui::vbInformation)
      .title(QString::fromUtf8("Atenciòn"));
  v.escribe("Codigo", QStringLiteral("998"));
  EXPECT_EQ(v.campo("IdArticulo").text(), QString());
}

TEST(CampoValida, LaAlicuotaDeIva) {
  struct Caso {
    const char* tasa;
    const char* mensaje;  // "" accepted
  } casos[] = {
      {"0", ""}, {"", ""}, {"21", ""}, {"10,5", ""},
      {"-5", "Alicuota de IVA debe ser Mayor o Igual a 0 y menor o igual a 100"},
      {"101", "Alicuota de IVA debe ser Mayor o Igual a 0 y menor o igual a 100"},
      {"27", "Alicuota de IVA no habilitada en configuración"},
  };
  Ventana v;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tasa);
    if (*c.mensaje)
      v.s.dialogs.expectMsgBox().prompt(QString::fromUtf8(c.mensaje)).style(ui::vbCritical).title(QStringLiteral("Aviso al operador..."));
    v.escribe("TasaIVA", QLatin1String(c.tasa));
    EXPECT_EQ(v.s.e().HayError, *c.mensaje != 0);
    // A refused rate keeps the focus in its box.
    EXPECT_EQ(QApplication::focusWidget() == &v.campo("TasaIVA"), *c.mensaje != 0);
  }
}

TEST(CampoValida, CostoYPrecio) {
  Ventana v;
  v.campo("Utl_P1").setText(QStringLiteral("30"));
  v.campo("TasaIVA").setText(QStringLiteral("21"));
  v.f().CampoChk(QStringLiteral("Exento"))->setChecked(true);
  v.escribe("Costo", QStringLiteral("100"));
  EXPECT_EQ(v.campo("Precio").text(), QStringLiteral("130,00"));
  // The same cost confirmed again computes nothing: a price typed meanwhile stays.
  v.campo("Precio").setText(QStringLiteral("999"));
  v.f().CampoValida(v.campo("Costo"));
  EXPECT_EQ(v.campo("Precio").text(), QStringLiteral("999"));
  // Too long: the message, and the price recomputed all the same.
  v.s.dialogs.expectMsgBox().prompt(QStringLiteral("Verifique el campo COSTO, limite 10 caracteres"));
  v.escribe("Costo", QStringLiteral("00000000200"));
  EXPECT_EQ(v.campo("Precio").text(), QStringLiteral("260,00"));
  // While a save runs nothing is recomputed.
  v.s.e().Grabando = true;
  v.escribe("Costo", QStringLiteral("300"));
  EXPECT_EQ(v.campo("Precio").text(), QStringLiteral("260,00"));
}

TEST(CampoValida, LosCodigosDeTablas) {
  Ventana v(QStringLiteral("INSERT INTO V_TA_RUBROS (IdRubro, Descripcion) VALUES ('  12', 'FIAMBRES')\n"
                           "INSERT INTO V_TA_UNIDAD (IdUnidad, Descripcion) VALUES ('KG', 'KILOGRAMO')\n"
                           "ALTER TABLE V_TA_RUBROS ADD pesable bit NULL\n"));
  v.s.db.execute(QStringLiteral("UPDATE V_TA_RUBROS SET pesable = 1 WHERE IdRubro = '  12'"));
  v.escribe("IdUnidad", QStringLiteral("KG"));
  EXPECT_EQ(v.f().TxtDesc(2)->text(), QStringLiteral("KILOGRAMO"));
  // Unknown: no message, the focus to its description box, and the Enter's move on from there.
  QWidget* trasDescripcion = v.f().TxtDesc(2)->nextInFocusChain();
  while (trasDescripcion != v.f().TxtDesc(2) &&
         !(trasDescripcion->focusPolicy() & Qt::TabFocus && trasDescripcion->isEnabled() && trasDescripcion->isVisible()))
    trasDescripcion = trasDescripcion->nextInFocusChain();
  v.campo("IdUnidad").setFocus();
  v.campo("IdUnidad").setText(QStringLiteral("ZZ"));
  QTest::keyClick(&v.campo("IdUnidad"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), trasDescripcion);
  QCoreApplication::processEvents();
  EXPECT_FALSE(v.s.e().HayError);
  v.escribe("IdRubro", QStringLiteral(" 12 "));
  EXPECT_TRUE(v.f().CampoChk(QStringLiteral("Pesable"))->isChecked());
  EXPECT_EQ(v.f().TxtDesc(0)->text(), QStringLiteral("FIAMBRES"));
}

TEST(CampoValida, ElProveedor) {
  Ventana v(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, CODIGOOPCIONAL, DESCRIPCION, TIPOVISTA) VALUES "
                           "('2110100001', 'P', 'PROV1', 'MASTELLONE', 'PR')\n"
                           "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, TIPOVISTA) VALUES ('1120100001', 'C', 'CLIENTE', 'CL')\n"
                           "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, TIPOVISTA) VALUES ('5110100001', 'G', 'GASTOS', NULL)\n") +
            articulo(QStringLiteral("7"), QStringLiteral("OTRO"),
                     {QStringLiteral("CuentaProveedor='2110100001'"),
                      QStringLiteral("CodigoArtProveedor='") + QStringLiteral("P-9").leftJustified(25, QLatin1Char(' ')) +
                          QStringLiteral("'")}));
  v.escribe("CuentaProveedor", QStringLiteral("PROV1"));
  EXPECT_FALSE(v.s.e().HayError);
  EXPECT_EQ(v.campo("CuentaProveedor").text(), QStringLiteral("2110100001"));
  EXPECT_EQ(v.f().lblDesc(4)->text(), QStringLiteral("MASTELLONE"));
  v.escribe("CuentaProveedor", QStringLiteral("1120100001"));
  EXPECT_FALSE(v.s.e().HayError);
  v.s.dialogs.expectMsgBox().prompt(QStringLiteral("El Codigo Ingresado no Corresponde a un Proveedor "));
  v.escribe("CuentaProveedor", QStringLiteral("5110100001"));
  EXPECT_TRUE(v.s.e().HayError);
  v.s.dialogs.expectMsgBox().prompt(QStringLiteral("El Codigo Ingresado es inexistente!!!"));
  v.escribe("CuentaProveedor", QStringLiteral("999"));
  EXPECT_TRUE(v.s.e().HayError);

  // The supplier's code already used: a warning, for a new article only.
  v.campo("CuentaProveedor").setText(QStringLiteral("2110100001"));
  v.s.e().EsModificacion = false;
  v.s.dialogs.expectMsgBox()
      .prompt(QStringLiteral("El Codigo Ingresado para ese proveedor ya existe!!!\r\nEs solo un aviso, puede continuar"))
      .style(ui::vbInformation)
      .title(QStringLiteral("Atencion"));
  v.escribe("CodigoArtProveedor", QStringLiteral("P-9"));
  EXPECT_FALSE(v.s.e().HayError);
  v.s.e().EsModificacion = true;
  v.escribe("CodigoArtProveedor", QStringLiteral("P-9"));  // no box
}

TEST(CampoValida, MovimientosYModos) {
  Ventana v;
  // "Descripcion y precio": Enter in the description goes to the price.
  v.f().ChkOrdenDP->setChecked(true);
  v.escribe("Descripcion", QStringLiteral("LECHE"));
  EXPECT_EQ(QApplication::focusWidget(), &v.campo("Precio"));
  // The description left by mouse validates nothing; another box does.
  v.campo("Descripcion").setFocus();
  QTest::mouseClick(&v.campo("Costo"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), &v.campo("Costo"));
  v.campo("TasaIVA").setFocus();
  v.campo("TasaIVA").setText(QStringLiteral("101"));
  v.s.dialogs.expectMsgBox().promptContains(QStringLiteral("Alicuota de IVA debe ser"));
  QTest::mouseClick(&v.campo("Costo"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), &v.campo("Costo"));  // Validate never holds the focus
  // Price-control mode: any box sends the focus back to the barcode.
  v.f().ChkControlPrecios->setChecked(true);
  v.campo("Precio").setFocus();
  EXPECT_EQ(QApplication::focusWidget(), &v.campo("Codigo"));
}

TEST(Consultar, F5AbreLaConsultaDeLaCajaConTabla) {
  Ventana v(QStringLiteral("INSERT INTO V_TA_UNIDAD (IdUnidad, Descripcion) VALUES ('KG', 'KILOGRAMO')\n"));
  v.s.dialogs.expectModal().answer([](QDialog&) { return 0; });
  v.s.dialogs.allowUnasked();
  // F5 in a box without a tag does nothing.
  v.campo("Costo").setFocus();
  QTest::keyClick(&v.campo("Costo"), Qt::Key_F5);
  EXPECT_EQ(v.s.dialogs.asked().size(), 0u);
  v.campo("IdUnidad").setFocus();
  QTest::keyClick(&v.campo("IdUnidad"), Qt::Key_F5);
  ASSERT_EQ(v.s.dialogs.asked().size(), 1u);
  EXPECT_EQ(v.s.dialogs.asked().front().prompt, QStringLiteral("Lib_FrmCons3"));  // the units' lookup
}

}  // namespace
}  // namespace frmartaltavalida_test
