// A stored pending-difference entry reloaded for change, line 1 by the header line's side, and
// the window's key preview.
#include "FrmAsientoNDPRoNCPEFixture.h"

#include "platform/runtime/Units.h"
#include "support/Texto.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace frmasientondproncpemodificar_test {
using cctest::Pendientes;

namespace {

QString fila(int secuencia, const char* cuenta, const char* lado, const char* importe, const char* extra = "NULL",
             const char* numero = "00000009") {
  return QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, CabCuenta, [DEBE-HABER], "
                        "Importe, DETALLE, FECHA, [NUMERO ASIENTO], ESTADO, IdMotivo, Unegocio, NroCAI) VALUES (%1, 'NCPE', "
                        "'0001', '%6', 'X', '%2', 'P1', '%3', %4, 'Diferencia', '2026-06-15T00:00:00', 12, 3, 'DEV ', "
                        "'   1', %5)\n")
      .arg(secuencia)
      .arg(QLatin1String(cuenta), QLatin1String(lado), QLatin1String(importe), QLatin1String(extra), QLatin1String(numero));
}

QColor fondo(const QLineEdit& c) { return c.palette().color(QPalette::Base); }

}  // namespace

TEST(PendientesModificar, TresFilasLaUltimaDeIVA) {
  Pendientes p(fila(1, "P1", "D", "121") + fila(2, "1160", "H", "150") + fila(3, "1150", "H", "21", "'ESIVA'") +
               QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'NCPE_H5', 'GASTO')\n"));
  p.f->CargarParaModificar(QStringLiteral("NCPE"), QStringLiteral("000100000009X"));
  EXPECT_TRUE(p.f->Modificando);
  EXPECT_EQ(str(p.f->TC), "NCPE");
  EXPECT_EQ(str(p.f->CmbTC->currentText()), "NC Pendiente");
  EXPECT_FALSE(p.f->CmbTC->isEnabled());
  EXPECT_EQ(str(p.f->AstNumero), "12");
  EXPECT_EQ(str(p.f->LadoCabecera), "D");
  EXPECT_EQ(str(p.f->CuentaCabecera), "P1");
  EXPECT_EQ(str(p.f->UnegFac), "   1");
  EXPECT_EQ(str(p.texto("SUCURSAL") + p.texto("NUMERO") + p.texto("LETRA")), "000100000009X");
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA", "FECHA"}) EXPECT_FALSE(p.campo(c).isEnabled()) << c;
  EXPECT_TRUE(p.campo("CONCEPTO").isEnabled());
  EXPECT_EQ(str(p.texto("FECHA")), "15/06/2026");
  EXPECT_EQ(str(p.texto("CONCEPTO")), "Diferencia");
  EXPECT_EQ(str(p.texto("MOTIVO")), "DEV");
  EXPECT_EQ(p.f->dpdEstadoNuevo->currentIndex(), 3);
  EXPECT_EQ(str(p.f->dpdEstadoNuevo->currentText()), "3 - Liberar el pago total - En espera de Nota de Credito del Proveedor");
  // Rows on lines 1, 2 and 12 (the VAT row), amounts as stored; the rest as the opening left them.
  EXPECT_EQ(str(p.texto("1") + "|" + p.texto("1D")), "P1|121");
  EXPECT_EQ(str(p.texto("2") + "|" + p.texto("2H")), "1160|150");
  EXPECT_TRUE(p.texto("2D").isEmpty());
  EXPECT_EQ(str(p.texto("12") + "|" + p.texto("12H")), "1150|21");
  EXPECT_TRUE(p.texto("3").trimmed().isEmpty());
  EXPECT_EQ(str(p.texto("5")), "GASTO");
  EXPECT_EQ(str(p.f->lblFields(2)->text()), "Diferencias de mercaderia");
  EXPECT_EQ(str(p.f->LblTotalDebe->text()), "121,00");
  EXPECT_EQ(str(p.f->LblTotalHaber->text()), "171,00");
  // Side "D": the credit of line 1 locked and grey, its debit white.
  EXPECT_FALSE(p.campo("1H").isEnabled());
  EXPECT_EQ(fondo(p.campo("1H")), rt::colorFromBgr(0xE0E0E0));
  EXPECT_TRUE(p.campo("1D").isEnabled());
  EXPECT_EQ(fondo(p.campo("1D")), rt::colorFromBgr(0xFFFFFF));
  // The stored key is no duplicate of itself while it is being changed.
  p.f->CampoValida(p.campo("LETRA"));
  EXPECT_FALSE(p.f->HayError);
}

TEST(PendientesModificar, LadoHaberYSinFilas) {
  Pendientes p(fila(1, "GASTO", "H", "80"));
  p.f->CargarParaModificar(QStringLiteral("NCPE"), QStringLiteral("000100000009X"));
  EXPECT_EQ(str(p.f->LadoCabecera), "H");
  EXPECT_EQ(str(p.texto("1H")), "80");
  for (const char* c : {"1", "1D", "1H"}) EXPECT_TRUE(p.campo(c).isEnabled()) << c;
  EXPECT_EQ(fondo(p.campo("1D")), rt::colorFromBgr(0xE0E0E0));
  EXPECT_EQ(fondo(p.campo("1H")), rt::colorFromBgr(0xFFFFFF));

  Pendientes vacio;
  vacio.f->CargarParaModificar(QStringLiteral("NCPE"), QStringLiteral("000100000077X"));
  EXPECT_TRUE(vacio.f->Modificando);
  EXPECT_EQ(str(vacio.f->TC), "NCPE");
  EXPECT_TRUE(vacio.f->AstNumero.isEmpty());
  EXPECT_TRUE(vacio.texto("SUCURSAL").isEmpty());
  // Neither side: both boxes of line 1 grey, the credit locked.
  EXPECT_TRUE(vacio.campo("1D").isEnabled());
  EXPECT_FALSE(vacio.campo("1H").isEnabled());
  EXPECT_EQ(fondo(vacio.campo("1D")), rt::colorFromBgr(0xE0E0E0));
}

TEST(PendientesModificar, UnaCuentaBorradaAvisaYSigue) {
  Pendientes p(fila(1, "P1", "D", "121") + fila(2, "BORRADA", "H", "100") + fila(3, "1150", "H", "21", "'esiva'") +
               fila(4, "GASTO", "", "5"));
  p.dialogs.expectMsgBox().prompt(QStringLiteral("Cuenta Inexistente...")).style(16);
  p.f->CargarParaModificar(QStringLiteral("NCPE"), QStringLiteral("000100000009X"));
  EXPECT_EQ(str(p.texto("2") + "|" + p.texto("2H")), "BORRADA|100");
  EXPECT_EQ(str(p.texto("12H")), "21");
  // The VAT row still counted: the fourth row is line 4. Without a side it writes no amount.
  EXPECT_EQ(str(p.texto("4")), "GASTO");
  EXPECT_TRUE(p.texto("4D").isEmpty() && p.texto("4H").isEmpty());
  EXPECT_EQ(str(p.texto("LETRA")), "X");
}

TEST(PendientesTeclas, F2GrabaEscapeCancelaYF5TomaLaBusqueda) {
  Pendientes p;
  p.prepara();
  // Escape is the bar's CANCELAR: the window stays, empty.
  QTest::keyClick(&p.campo("CONCEPTO"), Qt::Key_Escape);
  EXPECT_TRUE(p.texto("CONCEPTO").isEmpty());
  EXPECT_EQ(str(p.texto("2")), "1160");
  p.prepara();
  p.sale();
  // With the search list open only F5 acts: it copies the current code into the served box.
  p.f->txtFields_GotFocus(p.campo("4"));
  p.campo("4").setText(QStringLiteral("GA"));
  int k = 'A';
  p.f->txtFields_KeyUp(p.campo("4"), k, 0);
  ASSERT_TRUE(p.f->BusquedaCodigo1->isVisibleTo(p.f.get()));
  EXPECT_FALSE(p.f->Form_KeyDown(113, 0));
  EXPECT_EQ(p.f->result(), 0);
  p.f->TextoActual = nullptr;  // no box for the lookup: F5 only copies
  EXPECT_TRUE(p.f->Form_KeyDown(116, 0));
  EXPECT_EQ(str(p.texto("4")), "GASTO");
  p.f->BusquedaCodigo1->setVisible(false);
  p.f->CampoValida(p.campo("4"));
  // F2 saves through the bar.
  EXPECT_TRUE(p.f->Form_KeyDown(113, 0));
  EXPECT_EQ(p.f->result(), QDialog::Accepted);
  EXPECT_FALSE(p.f->SQLTemp.isEmpty());
}

TEST(PendientesTeclas, EnterEnLaVentanaMostradaValidaYAvanza) {
  Pendientes p;
  p.prepara();
  p.f->show();
  p.f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.f.get()));
  QLineEdit& cuenta = p.campo("4");
  cuenta.setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return cuenta.hasFocus(); }));
  EXPECT_EQ(p.f->TextoActual, &cuenta);
  EXPECT_EQ(p.f->IndiceActual, 9);
  EXPECT_EQ(cuenta.palette().color(QPalette::Base), rt::colorFromBgr(0xFFFF00));
  // The optional code typed is replaced by the account's own, its name shown, and Enter moves on.
  cuenta.setText(QStringLiteral("G1"));
  QTest::keyClick(&cuenta, Qt::Key_Return);
  EXPECT_EQ(str(cuenta.text()), "GASTO");
  EXPECT_EQ(str(p.f->lblFields(4)->text()), "Gastos varios");
  EXPECT_TRUE(QTest::qWaitFor([&] { return p.campo("4D").hasFocus(); }));
  // Leaving the box balanced line 12 and gave the box its white back.
  EXPECT_EQ(str(p.texto("12H")), "21,00");
  EXPECT_EQ(cuenta.palette().color(QPalette::Base), rt::colorFromBgr(0xFFFFFF));
  // A refused account keeps the focus.
  QLineEdit& otra = p.campo("5");
  otra.setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return otra.hasFocus(); }));
  otra.setText(QStringLiteral("TIT"));
  p.dialogs.expectMsgBox().prompt(QStringLiteral("La cuenta ingresada no es imputable.")).style(16);
  QTest::keyClick(&otra, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_TRUE(otra.hasFocus());
  p.f->hide();
}
}  // namespace frmasientondproncpemodificar_test
