// The window's data half without showing it: loading, whether it must be shown, the quick
// entry and its totals, and the rows of the grid.
#include "FrmConfirmaCCostoFixture.h"

#include "costcentres/EstadoCCosto.h"

#include "platform/helper/ClsUtiles.h"

#include <gtest/gtest.h>

namespace frmconfirmaccostocarga_test {
using cctest::Dialogo;
using costcentres::FrmConfirmaCCosto;

TEST(CargarCcostos, ElOrigenDeLaDistribucion) {
  struct Caso {
    const char* cuenta;
    QStringList codigos;
    QString tabla;  // the entry selected in cboTablasDist
  };
  const Caso casos[] = {
      {"TABLA", {QStringLiteral("A1"), QStringLiteral("B2")}, QStringLiteral("0001    - Ventas - Mostrador y taller")},
      {"PROPIA", {QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3")}, QString()},
      {"UNEG", {QStringLiteral("C3")}, QString()},
      {"UNEG2", {QStringLiteral("A1"), QStringLiteral("B2")}, QString()},  // the flag on a later row does not count
  };
  for (const Caso& c : casos) {
    Dialogo d;
    EXPECT_TRUE(d.carga(c.cuenta, 1000)) << c.cuenta;
    EXPECT_TRUE(d.f->gHayCCostos) << c.cuenta;
    EXPECT_EQ(d.columna(FrmConfirmaCCosto::ColCCosto), c.codigos) << c.cuenta;
    d.f->Titulo(QStringLiteral("Línea 2"));
    // Loaded unseen, the window has made no control; the first asked for makes them all,
    // showing what the load kept.
    EXPECT_TRUE(d.f->findChildren<QWidget*>().isEmpty()) << c.cuenta;
    EXPECT_EQ(d.f->lblImporte.made(), nullptr) << c.cuenta;
    EXPECT_EQ(d.f->cboTablasDist->currentText(), c.tabla) << c.cuenta;
    EXPECT_NE(d.f->lblImporte.made(), nullptr) << c.cuenta;
    EXPECT_EQ(d.f->lblImporte->text(), QStringLiteral("1000")) << c.cuenta;
    EXPECT_EQ(d.f->LblTitulo->text(), QStringLiteral("Línea 2")) << c.cuenta;
    EXPECT_EQ(d.f->cboTablasDist->itemText(0), QString()) << c.cuenta;
    EXPECT_GE(d.f->cboTablasDist->findText(QStringLiteral("0001    - Ventas - Mostrador y taller")), 1) << c.cuenta;
    EXPECT_EQ(d.columna(FrmConfirmaCCosto::ColLinea).first(), QStringLiteral("1")) << c.cuenta;
    EXPECT_TRUE(d.f->lblCuenta->text().startsWith(QLatin1String(c.cuenta) + QLatin1Char(' '))) << c.cuenta;
  }
  // Without rows for the session's unit the account's own.
  Dialogo otra;
  data::Session::current().UnegocioSesion = QStringLiteral("2");
  otra.carga("UNEG", 100);
  EXPECT_EQ(otra.columna(FrmConfirmaCCosto::ColCCosto), QStringList{QStringLiteral("A1")});
}

TEST(CargarCcostos, SinFilas) {
  Dialogo d;
  EXPECT_TRUE(d.carga("SOLOUSA", 50));
  EXPECT_FALSE(d.f->gHayCCostos);
  EXPECT_EQ(d.f->lblCuenta->text(), QStringLiteral("SOLOUSA Sin centros"));
  EXPECT_EQ(d.f->lblImporte->text(), QStringLiteral("50"));
  EXPECT_EQ(d.f->FgCCosto.Rows(), 1);
  Dialogo n;
  EXPECT_FALSE(n.carga("NADA", 50));
  EXPECT_EQ(n.f->lblCuenta->text(), QString());
  Dialogo b;
  b.script->sent.clear();
  EXPECT_FALSE(b.carga("   ", 50));
  EXPECT_FALSE(b.f->gHayCCostos);
  EXPECT_TRUE(b.script->sent.isEmpty());
}

TEST(CargarCcostos, ImportesADosDecimalesYSusFilas) {
  Dialogo d;
  d.carga("PROPIA", 1000);
  EXPECT_EQ(d.columna(FrmConfirmaCCosto::ColPorcentaje),
            (QStringList{QStringLiteral("33,33"), QStringLiteral("33,33"), QStringLiteral("33,34")}));
  EXPECT_EQ(d.columna(FrmConfirmaCCosto::ColImporte),
            (QStringList{QStringLiteral("333,30"), QStringLiteral("333,30"), QStringLiteral("333,40")}));
  EXPECT_EQ(d.columna(FrmConfirmaCCosto::ColDescripcion),
            (QStringList{QStringLiteral("Mostrador"), QStringLiteral("Taller"), QStringLiteral("Oficina")}));
  // A line without a code and one at 0 % write nothing; the rest last line first.
  d.f->FgCCosto.AddItem(QStringLiteral("4\t\t\t10,00\t100,00"));
  d.f->FgCCosto.setTextMatrix(2, FrmConfirmaCCosto::ColPorcentaje, QStringLiteral("0,00"));
  costcentres::estadoCCosto().gSecuenciaCCosto = 0;
  QString asiento = QStringLiteral("77");
  const QString s = d.f->SCriptCCosto(QStringLiteral("7"), asiento, QStringLiteral("H"), QStringLiteral("V1"), QStringLiteral("1"),
                                      QStringLiteral("2026-06-15T00:00:00"), QStringLiteral("3"));
  EXPECT_EQ(s, QStringLiteral(
                   "INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,MES_OPERATIVO,"
                   "CUENTA,SECUENCIA,CCosto,Porcentaje,Importe) VALUES ('7',77,'H','V1','   1','2026-06-15T00:00:00',6,"
                   "'PROPIA',3,'C3',33.34,333.4)\r\n"
                   "INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,MES_OPERATIVO,"
                   "CUENTA,SECUENCIA,CCosto,Porcentaje,Importe) VALUES ('7',77,'H','V1','   1','2026-06-15T00:00:00',6,"
                   "'PROPIA',3,'A1',33.33,333.3)\r\n"));
  EXPECT_EQ(costcentres::estadoCCosto().gSecuenciaCCosto, 2);
  costcentres::estadoCCosto().gSecuenciaCCosto = 0;

  // Reloaded from two statements: lines 1 and 2, amounts from the line's amount.
  Dialogo r;
  QString c = QStringLiteral("PROPIA"), dist, actual = QStringLiteral("\r\n") + s;
  EXPECT_TRUE(r.f->CargarCcostos(c, rt::Money::fromUnits(500), dist, actual));
  EXPECT_EQ(r.columna(FrmConfirmaCCosto::ColLinea), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(r.columna(FrmConfirmaCCosto::ColCCosto), (QStringList{QStringLiteral("C3"), QStringLiteral("A1")}));
  EXPECT_EQ(r.columna(FrmConfirmaCCosto::ColImporte), (QStringList{QStringLiteral("166,70"), QStringLiteral("166,65")}));
}

// A split of the whole line adds up to it to the cent: the last row takes what the others leave
// (70 % and 30 % of 1500,15 rounded apart gave 1500,14; of 4501,05, 4501,06). From the account's
// own rows, from a distribution table, and reloaded from the rows written.
TEST(CargarCcostos, LasFilasSumanLaLineaAlCentavo) {
  const QString setenta = QStringLiteral(
      "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST, USACCOSTOS) VALUES ('SETENTA', 'Setenta y treinta', NULL, 1)\n"
      "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('SETENTA', 'A1', 70, 1, 0)\n"
      "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('SETENTA', 'B2', 30, 1, 0)\n");
  const struct {
    double importe;
    QStringList importes;
  } casos[] = {{1500.15, {QStringLiteral("1050,10"), QStringLiteral("450,05")}},
               {4501.05, {QStringLiteral("3150,74"), QStringLiteral("1350,31")}},
               {1000, {QStringLiteral("700,00"), QStringLiteral("300,00")}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.importe);
    Dialogo d(setenta);
    ASSERT_TRUE(d.carga("SETENTA", c.importe));
    EXPECT_EQ(d.columna(FrmConfirmaCCosto::ColImporte), c.importes);
    // Reloaded from the statements written: still the whole line.
    costcentres::estadoCCosto().gSecuenciaCCosto = 0;
    QString asiento = QStringLiteral("1");
    const QString filas = d.f->SCriptCCosto(QStringLiteral("7"), asiento, QStringLiteral("H"), QStringLiteral("V1"), QStringLiteral("1"),
                                            QStringLiteral("2026-06-15T00:00:00"), QStringLiteral("3"));
    costcentres::estadoCCosto().gSecuenciaCCosto = 0;
    Dialogo r(setenta);
    QString cuenta = QStringLiteral("SETENTA"), dist, actual = QStringLiteral("\r\n") + filas;
    ASSERT_TRUE(r.f->CargarCcostos(cuenta, rt::Money::fromDouble(c.importe), dist, actual));
    rt::Money suma;
    for (const QString& i : r.columna(FrmConfirmaCCosto::ColImporte)) suma = suma + helper::utiles().TextoACurrency(i);
    EXPECT_EQ(suma, rt::Money::fromDouble(c.importe));
  }
  Dialogo t;
  t.carga("TABLA", 1500.15);
  t.f->cboTablasDist->setCurrentIndex(t.f->cboTablasDist->findText(QStringLiteral("0001    - Ventas - Mostrador y taller")));
  EXPECT_EQ(t.columna(FrmConfirmaCCosto::ColImporte), (QStringList{QStringLiteral("900,09"), QStringLiteral("600,06")}));
  // A split of part of the line is left as it is.
  Dialogo p;
  p.carga("CONFIRMA", 1500.15);
  EXPECT_EQ(p.columna(FrmConfirmaCCosto::ColImporte), (QStringList{QStringLiteral("750,08"), QStringLiteral("750,07")}));
}

TEST(Pideconfirmacion, CuandoSeMuestra) {
  struct Caso {
    const char* nombre;
    const char* cuenta;
    const char* mas;  // rows added before loading
    bool muestra;
  };
  const Caso casos[] = {
      {"tabla que no pide, aunque no sume", "TABLA", "UPDATE MA_CUENTAS_CCDIST SET PORCENTAJE = 10 WHERE CODIGO = '0001'", false},
      {"tabla que pide", "TABLA", "UPDATE MA_CUENTAS SET CC_DIST = '0002' WHERE CODIGO = 'TABLA'", true},
      {"propios que no piden y suman 99 por el total entero", "PROPIA", "", true},
      {"propios que suman 100", "PROPIA", "UPDATE MA_CUENTASCCOSTO SET PORCENTAJE = 25 WHERE CODIGO = 'PROPIA' AND CCOSTO <> 'C3'", true},
      {"propios que piden", "CONFIRMA", "", true},
      {"bandera nula", "CONFIRMA", "UPDATE MA_CUENTASCCOSTO SET PIDECONFIRMACION = NULL", true},
      {"un centro exacto al 100", "UNEG2", "UPDATE MA_CUENTASCCOSTO SET VARIABLEPORUD = 0", false},
  };
  for (const Caso& c : casos) {
    Dialogo d(QLatin1String(c.mas));
    d.carga(c.cuenta, 1000);
    EXPECT_EQ(d.f->Pideconfirmacion(), c.muestra) << c.nombre;
  }
  // 150 % counts as 100 and is written so.
  Dialogo cien(QStringLiteral("UPDATE MA_CUENTASCCOSTO SET PORCENTAJE = 150, VARIABLEPORUD = 0 WHERE CODIGO = 'UNEG2' AND CCOSTO = 'A1'"));
  cien.carga("UNEG2", 1000);
  cien.f->FgCCosto.setTextMatrix(1, FrmConfirmaCCosto::ColImporte, QStringLiteral("1000,00"));
  EXPECT_FALSE(cien.f->Pideconfirmacion());
  EXPECT_EQ(cien.celda(1, FrmConfirmaCCosto::ColPorcentaje), QStringLiteral("100"));
  // A heading, missing or repeated code shows its message before the dialog opens.
  const struct {
    const char* codigo;
    QString mensaje;
  } malos[] = {{"T0", QStringLiteral("El centro de Costos es Titulo, seleccione otro!")},
               {"ZZ", QStringLiteral("El Centro de Costo ingresado es inexistente.")}};
  for (const auto& m : malos) {
    Dialogo d(QStringLiteral("UPDATE MA_CUENTASCCOSTO SET VARIABLEPORUD = 0, CCOSTO = '%1' WHERE CODIGO = 'UNEG2' AND CCOSTO = 'A1'")
                  .arg(QLatin1String(m.codigo)));
    d.carga("UNEG2", 1000);
    d.dialogs.expectMsgBox().prompt(m.mensaje).style(ui::vbOKOnly | ui::vbCritical).title(QStringLiteral("Aviso al operador..."));
    EXPECT_TRUE(d.f->Pideconfirmacion()) << m.codigo;
    EXPECT_EQ(d.dialogs.remaining(), 0) << m.codigo;
  }
  Dialogo rep(QStringLiteral("UPDATE MA_CUENTASCCOSTO SET VARIABLEPORUD = 0, CCOSTO = 'A1', PORCENTAJE = 50 WHERE CODIGO = 'UNEG2'"));
  rep.carga("UNEG2", 1000);
  rep.dialogs.expectMsgBox().prompt(QStringLiteral("El Centro de Costo se repite en la línea 2"));
  EXPECT_TRUE(rep.f->Pideconfirmacion());
}

TEST(EntradaRapida, PorcentajeEImporteDeLaLineaElegida) {
  Dialogo d;
  d.carga("PROPIA", 1000);
  d.f->txtCCosto->setText(QStringLiteral("taller"));
  d.f->TomarDatosgrid();
  EXPECT_EQ(d.f->txtImporte->text(), QStringLiteral("333,30"));
  d.f->txtPorcentaje->setText(QStringLiteral("25"));
  d.f->txtPorcentaje_Enter();
  EXPECT_EQ(d.f->txtImporte->text(), QStringLiteral("250,00"));
  EXPECT_EQ(d.f->txtPorcentaje->text(), QStringLiteral("25,00"));
  d.f->txtImporte_Enter();
  EXPECT_EQ(d.celda(2, FrmConfirmaCCosto::ColPorcentaje), QStringLiteral("25,00"));
  EXPECT_EQ(d.celda(2, FrmConfirmaCCosto::ColImporte), QStringLiteral("250,00"));
  EXPECT_EQ(d.f->txtCCosto->text() + d.f->txtPorcentaje->text() + d.f->txtImporte->text(), QString());
  EXPECT_EQ(d.f->lblRestoImporte->text(), QStringLiteral("916,00"));  // 333, 583, 916: rounded after each amount

  // T = 7: 33,33 % is 2,33, whose percentage is 33,29.
  Dialogo s;
  s.carga("PROPIA", 7);
  s.f->txtCCosto->setText(QStringLiteral("A1"));
  s.f->TomarDatosgrid();
  s.f->txtPorcentaje->setText(QStringLiteral("33,33"));
  s.f->txtPorcentaje_Enter();
  EXPECT_EQ(s.f->txtImporte->text(), QStringLiteral("2,33"));
  s.f->txtImporte_Enter();
  EXPECT_EQ(s.celda(1, FrmConfirmaCCosto::ColPorcentaje), QStringLiteral("33,29"));

  // Refusals leave the grid as it was; Enter with no line picked stores nothing.
  const struct {
    bool porcentaje;
    const char* texto;
    QString mensaje;
  } malos[] = {{true, "abc", QStringLiteral("Debe ingresar un valor numérico!!!")},
               {true, "-1", QStringLiteral("El porcentaje debe ser un valor entre 0 y 100!!!")},
               {true, "100,01", QStringLiteral("El porcentaje debe ser un valor entre 0 y 100!!!")},
               {false, "-5", QStringLiteral("Debe ingresar un valor positivo!!!")},
               {false, "1000,01", QStringLiteral("El importe no puede ser mayor al importe total!!!")}};
  for (const auto& m : malos) {
    Dialogo e;
    e.carga("PROPIA", 1000);
    e.dialogs.expectMsgBox().prompt(m.mensaje).style(ui::vbOKOnly | ui::vbCritical).title(QStringLiteral("Aviso al operador..."));
    QLineEdit* caja = m.porcentaje ? e.f->txtPorcentaje : e.f->txtImporte;
    caja->setText(QLatin1String(m.texto));
    m.porcentaje ? e.f->txtPorcentaje_Enter() : e.f->txtImporte_Enter();
    EXPECT_TRUE(e.f->mError) << m.texto;
    EXPECT_EQ(caja->text(), QLatin1String(m.texto));
    EXPECT_EQ(e.columna(FrmConfirmaCCosto::ColImporte).join(QLatin1Char('|')), QStringLiteral("333,30|333,30|333,40"));
  }
  Dialogo sin;
  sin.carga("PROPIA", 1000);
  sin.f->txtImporte->setText(QStringLiteral("10"));
  sin.f->txtImporte_Enter();
  EXPECT_EQ(sin.celda(0, FrmConfirmaCCosto::ColImporte), QStringLiteral("Importe"));
  EXPECT_EQ(sin.columna(FrmConfirmaCCosto::ColImporte).join(QLatin1Char('|')), QStringLiteral("333,30|333,30|333,40"));
}

TEST(ObtenerRestoImporte, SumaEnteraYColores) {
  struct Caso {
    double total;
    QStringList importes;
    QString resto, saldo;
    QColor color;
  };
  const Caso casos[] = {
      {1000.5, {QStringLiteral("500,25"), QStringLiteral("500,25")}, QStringLiteral("1000,00"), QStringLiteral("0,50"), QColor(0, 255, 0)},
      {1001.5, {QStringLiteral("1001,50")}, QStringLiteral("1002,00"), QStringLiteral("-0,50"), QColor(255, 0, 0)},
      {10, {QStringLiteral("0,60"), QStringLiteral("9,40")}, QStringLiteral("10,00"), QStringLiteral("0,00"), QColor(0, 255, 0)},
  };
  for (const Caso& c : casos) {
    Dialogo d;
    d.carga("SOLOUSA", c.total);
    for (const QString& i : c.importes) d.f->FgCCosto.AddItem(QStringLiteral("1\tA1\t\t\t") + i);
    d.f->ObtenerRestoImporte();
    EXPECT_EQ(d.f->lblRestoImporte->text(), c.resto) << c.total;
    EXPECT_EQ(d.f->lblSaldoImporte->text(), c.saldo) << c.total;
    EXPECT_EQ(d.f->lblRestoImporte->palette().color(QPalette::Window), c.color) << c.total;
    EXPECT_EQ(d.f->lblSaldoPorc->palette().color(QPalette::Window), c.color) << c.total;
  }
  // A total of zero is a failure of the routine, never an "inf" text.
  Dialogo z;
  z.carga("SOLOUSA", 0);
  z.f->FgCCosto.AddItem(QStringLiteral("1\tA1\t\t\t0,00"));
  EXPECT_THROW(z.f->ObtenerRestoImporte(), rt::RuntimeError);
}

// An amount confirmed against a total of zero goes to the common error routine under the field
// check's name; the grid keeps no "inf".
TEST(CampoValida, UnTotalCeroEsUnaFallaDeLaRutina) {
  Dialogo d;
  d.carga("SOLOUSA", 0);
  d.f->FgCCosto.AddItem(QStringLiteral("1\tA1\t\t\t"));
  d.f->FgCCosto.setRow(1);
  d.f->FgCCosto.setCol(FrmConfirmaCCosto::ColImporte);
  d.f->TextPropiedades(*d.f->txtEdit2, FrmConfirmaCCosto::ColImporte);
  d.f->txtEdit2->setText(QStringLiteral("0"));
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido")).answer(ui::vbAbort);
  d.f->CampoValida(*d.f->txtEdit2);
  ASSERT_EQ(d.dialogs.asked().size(), 1u);
  EXPECT_TRUE(d.dialogs.asked()[0].title.contains(QLatin1String("CAMPO_VALIDA")));
  EXPECT_FALSE(d.celda(1, FrmConfirmaCCosto::ColPorcentaje).contains(QLatin1String("inf")));
}
}  // namespace frmconfirmaccostocarga_test
