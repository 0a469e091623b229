// Card instalments: the plan the typed instalments pick, the surcharge and the amount, the
// field refusals, and what VerCuotas hands back to the line.
#include "payments/FrmCuotas.h"
#include "payments/PagosFixture.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

namespace payments::test {
namespace cuotas_test {
namespace {

using rt::Money;

QString plan(const char* cuenta, int cuotas, const char* recargo) {
  return QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, Denominacion, Recargo) VALUES ('%1', %2, %3)\n")
      .arg(QLatin1String(cuenta)).arg(cuotas).arg(QLatin1String(recargo));
}

QString planes() {
  QString s = plan("04", 1, "0") + plan("04", 3, "5") + plan("04", 6, "10") + plan("04", 12, "20") +
              plan("09", 1, "0") + plan("09", 3, "-1");
  // 30 plans: only the first 24 are shown and usable.
  for (int i = 1; i <= 30; ++i) s += plan("30", i, "1");
  return s;
}

class CuotasTest : public PagosTest {
 protected:
  CuotasTest() : PagosTest(planes()) {}
  // A loaded dialog over `cuenta` with the amounts given.
  FrmCuotas& dialogo(const char* cuenta, const char* total, const char* percepciones = "0") {
    d = std::make_unique<FrmCuotas>();
    d->pCuenta = QLatin1String(cuenta);
    d->pTotalTjt = M(total);
    d->pTotalPer = M(percepciones);
    d->campo("SOCIO");
    return *d;
  }
  bool valida(const char* dataField, const QString& texto) {
    QLineEdit* c = d->campo(QLatin1String(dataField));
    c->setText(texto);
    d->CampoValida(*c);
    return !d->ErrorValidacion;
  }
  void rechazo(const char* mensaje) {
    dialogos.expectMsgBox().prompt(QString::fromUtf8(mensaje)).style(ui::vbCritical).title("Aviso al operador...");
  }
  QString f(const char* dataField) { return d->campo(QLatin1String(dataField))->text(); }
  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<FrmCuotas> d;
};

TEST_F(CuotasTest, TypedInstalmentsPickTheSmallestPlanWithAtLeastThatMany) {
  FrmCuotas& c = dialogo("04", "1000");
  EXPECT_EQ(c.LBLTARJETA->text(), "TARJETA DE CREDITO 04");
  EXPECT_EQ(c.TxtBilletes[3]->text(), "12");
  EXPECT_TRUE(c.TxtBilletes[4]->text().isEmpty());
  ASSERT_TRUE(valida("CUOTAS", "4"));
  EXPECT_EQ(c.pRecargoTjt, M("10"));
  EXPECT_EQ(c.TxtBilletes[2]->palette().color(QPalette::Base), QColor(Qt::yellow));
  EXPECT_EQ(c.TxtCantidad[2]->palette().color(QPalette::Base), QColor(Qt::yellow));
  EXPECT_EQ(c.TxtBilletes[1]->palette().color(QPalette::Base), QColor(Qt::white));
  // A later pick repaints the earlier one white.
  ASSERT_TRUE(valida("CUOTAS", "2"));
  EXPECT_EQ(c.TxtBilletes[2]->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(c.pRecargoTjt, M("5"));

  struct Caso { const char* cuotas; const char* mensaje; };
  for (const Caso& k : {Caso{"13", "Cantidad de Cuotas incorrecto"}, Caso{"0", "Debe ingresar un valor mayor a cero!!!"},
                        Caso{"-2", "Debe ingresar un valor mayor a cero!!!"}}) {
    rechazo(k.mensaje);
    EXPECT_FALSE(valida("CUOTAS", QLatin1String(k.cuotas))) << k.cuotas;
    EXPECT_EQ(c.pRecargoTjt, M("5")) << "a refusal keeps the plan";
  }
}

TEST_F(CuotasTest, OnlyTheFirst24PlansAreUsable) {
  FrmCuotas& c = dialogo("30", "100");
  EXPECT_EQ(c.TxtBilletes[23]->text(), "24");
  EXPECT_TRUE(valida("CUOTAS", "24"));
  rechazo("Cantidad de Cuotas incorrecto");
  EXPECT_FALSE(valida("CUOTAS", "25"));
}

TEST_F(CuotasTest, PerceptionsLeaveTheBaseOnlyWithTheSetting) {
  struct Caso { const char* ajuste; const char* recargo; const char* importe; };
  for (const Caso& k : {Caso{"SI", "90", "1090"}, Caso{"si", "90", "1090"}, Caso{nullptr, "100", "1100"}}) {
    db.execute("DELETE FROM TA_CONFIGURACION WHERE Clave = 'NoIncluirPercepcionEnCoefTJT'");
    if (k.ajuste) setCfg("NoIncluirPercepcionEnCoefTJT", QLatin1String(k.ajuste));
    dialogo("04", "1000", "100");
    ASSERT_TRUE(valida("CUOTAS", "6"));
    EXPECT_EQ(M2(f("RECARGO")), M(k.recargo)) << (k.ajuste ? k.ajuste : "absent");
    EXPECT_EQ(M2(f("IMPORTE")), M(k.importe));
  }
}

TEST_F(CuotasTest, AmountChecks) {
  setCfg("NoIncluirPercepcionEnCoefTJT", "SI");
  dialogo("04", "1000", "100");
  ASSERT_TRUE(valida("CUOTAS", "6"));
  // Between the total without perceptions plus surcharge and the whole: nothing changes.
  EXPECT_TRUE(valida("IMPORTE", "995"));
  EXPECT_EQ(M2(f("RECARGO")), M("90"));
  // A part payment carries the plan's share of what it pays; the amount stays.
  EXPECT_TRUE(valida("IMPORTE", "500"));
  EXPECT_EQ(M2(f("RECARGO")), M("50"));
  EXPECT_EQ(f("IMPORTE"), "500");
  rechazo("Importe Incorrecto, no puede superar el total mas recargos");
  EXPECT_FALSE(valida("IMPORTE", "1100"));
  rechazo("Debe ingresar un valor mayor a cero!!!");
  EXPECT_FALSE(valida("IMPORTE", "0"));
}

TEST_F(CuotasTest, ImporteLeftWithTheMouseIsNotChecked) {
  FrmCuotas& c = dialogo("04", "100");
  c.show();
  QLineEdit* importe = c.campo("IMPORTE");
  importe->setFocus();
  importe->setText("99999");
  c.campo("SOCIO")->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(c.ErrorValidacion);
  EXPECT_EQ(dialogos.asked().size(), 0u);
}

// Esc and F2 close the window like every other of the form: the empty box the cursor was in
// is not checked on the way out ("Debe ingresar un valor mayor a cero!!!" came after Esc).
TEST_F(CuotasTest, EscAndF2CloseWithoutCheckingTheBoxLeft) {
  for (const Qt::Key tecla : {Qt::Key_Escape, Qt::Key_F2}) {
    FrmCuotas& c = dialogo("04", "1000");
    c.show();
    QLineEdit* cuotas = c.campo("CUOTAS");
    cuotas->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(cuotas, tecla);
    QCoreApplication::processEvents();
    EXPECT_FALSE(c.isVisible()) << tecla;
    EXPECT_EQ(c.pAceptar, tecla == Qt::Key_F2) << tecla;
    EXPECT_EQ(dialogos.asked().size(), 0u) << tecla;
  }
}

TEST_F(CuotasTest, AcceptAndCancelSetTheOutcome) {
  FrmCuotas& c = dialogo("04", "1000");
  ASSERT_TRUE(valida("CUOTAS", "3"));
  c.CmdAceptar_Click();
  EXPECT_TRUE(c.pAceptar);
  EXPECT_EQ(c.pRecargoTjt, M("50")) << "after Aceptar the surcharge amount";
  c.CmdCancelar_Click();
  EXPECT_FALSE(c.pAceptar);
  EXPECT_EQ(c.pRecargoTjt, Money());
}

// VerCuotas over a window with a total of 1000.
class VerCuotasTest : public CuotasTest {
 protected:
  FrmMvVentasTotales& v() {
    FrmMvVentasTotales& w = nueva();
    w.MSFlexGrid2();  // the load computes its own total
    w.pTotal = M("1000");
    return w;
  }
  struct Salida {
    int16_t cuotas = 7;
    Money tarjeta = M("1"), recargo = M("2");
    QString socio = "S", cupon = "C", autorizacion = "A";
  };
};

TEST_F(VerCuotasTest, NoSurchargedPlanNoDialog) {
  for (const char* cuenta : {"09", "77"}) {
    Salida s;
    Money importe = M("100");
    v().VerCuotas(QLatin1String(cuenta), s.cuotas, s.tarjeta, s.recargo, importe, s.socio, s.cupon, s.autorizacion);
    EXPECT_EQ(s.cuotas, 7) << cuenta;
    EXPECT_EQ(s.recargo, M("2"));
    EXPECT_EQ(s.socio, "S");
    EXPECT_EQ(importe, M("100"));
  }
  EXPECT_EQ(dialogos.asked().size(), 0u);
}

TEST_F(VerCuotasTest, AcceptedPlanComesBackAndTheLineAmountIsCappedAtTheTotal) {
  FrmMvVentasTotales& w = v();
  Salida s;
  Money importe = M("1200");
  dialogos.expectModal().form("FrmCuotas").drive([](QDialog& dlg) {
    auto& c = static_cast<FrmCuotas&>(dlg);
    EXPECT_EQ(c.pTotalTjt, M("1000"));
    EXPECT_EQ(c.campo("SOCIO")->text(), "S");
    c.campo("CUOTAS")->setText("3");
    c.CampoValida(*c.campo("CUOTAS"));
    c.campo("CUPONNRO")->setText("77");
    c.CmdAceptar_Click();
  });
  w.VerCuotas("04", s.cuotas, s.tarjeta, s.recargo, importe, s.socio, s.cupon, s.autorizacion);
  EXPECT_EQ(importe, M("1000"));
  EXPECT_EQ(s.cuotas, 3);
  EXPECT_EQ(s.recargo, M("50"));
  EXPECT_EQ(s.tarjeta, M("1050"));
  EXPECT_EQ(s.cupon, "77");
}

TEST_F(VerCuotasTest, ZeroAmountTakesTheMissingAmountAndCancelChangesNothing) {
  struct Caso { const char* vuelto; const char* base; };
  for (const Caso& k : {Caso{"Faltante: 150,00", "150"}, Caso{"Su vuelto: 20,00", "0"}, Caso{"", "0"}}) {
    FrmMvVentasTotales& w = v();
    w.lblVuelto->setText(QString::fromUtf8(k.vuelto));
    Salida s;
    Money importe;
    Money base;
    dialogos.expectModal().form("FrmCuotas").drive([&](QDialog& dlg) {
      base = static_cast<FrmCuotas&>(dlg).pTotalTjt;
      static_cast<FrmCuotas&>(dlg).CmdCancelar_Click();
    });
    w.VerCuotas("04", s.cuotas, s.tarjeta, s.recargo, importe, s.socio, s.cupon, s.autorizacion);
    EXPECT_TRUE(w.estado.PlanCancelado) << "the line's check takes the line away";
    EXPECT_EQ(base, M(k.base)) << k.vuelto;
    EXPECT_EQ(s.cuotas, 7);
    EXPECT_EQ(s.tarjeta, M("1"));
    EXPECT_EQ(s.socio, "S");
  }
}

}  // namespace
}  // namespace cuotas_test
}  // namespace payments::test
