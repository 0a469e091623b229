// The detail grids' keys and events on the real form, shown and active under offscreen, driven
// by real key and mouse events; the scripted dialogs fail on any box they did not expect.
#include "support/Texto.h"
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridModel.h"
#include "platform/ui/FlexGridView.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/validation/Validacion.h"
#include "voucher/types/Tipos.h"
#include "voucher/grids/Grillas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>

#include <cctype>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace eventos_test {
using testsupport::ScriptedDialogs;
using vouchertest::cfg;
using vouchertest::abreParaEntrada;
using vouchertest::disponeGrillas;
using vouchertest::muestraActivo;
using vouchertest::SesionVentas;
using vouchertest::tipo;

namespace {

QString filasBase() {
  return cfg(QStringLiteral("CantidadDecimales"), QStringLiteral("2")) +
         tipo(QStringLiteral("FC"), QStringLiteral("ABC"), QStringLiteral("Factura")) +
         tipo(QStringLiteral("FCCO"), QStringLiteral("A"), QStringLiteral("Factura por Cuenta y Orden")) +
         "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n"
         "INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor) VALUES ('   1', 'MANO DE OBRA', 1)\n"
         "INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (1, 'FC', 'A', 10)\n"
         "INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (2, 'FC', 'A', 50)\n"
         "INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (3, 'FC', 'C', 0)\n"
         "INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (4, 'FCCO', 'A', 10)\n";
}

// The field validation scripted: a text in `refusa` is refused (after the message the real one
// would show); the article editor's text goes into its cell, as an accepted article or quantity
// leaves it; any other box is validated as it stands.
class ValidacionGuionada : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  QStringList refusa;
  bool refusaTodo = false;
  QStringList validados;
  bool CampoValida(QLineEdit& Control) override {
    validados << Control.text();
    if (refusaTodo || refusa.contains(Control.text())) {
      estado.mErrorValidacion = true;
      return false;
    }
    if (&Control == form.txtEdit2) {
      estado.mErrorValidacion = false;
      form.MSFlexGrid2.setText(Control.text());
      return true;
    }
    return Validacion::CampoValida(Control);
  }
};

// The grids with the amount shown counted and the line limit made to fail.
class GrillasGuionadas : public voucher::Grillas {
 public:
  using Grillas::Grillas;
  QList<int> importes;
  void MuestraImporte(const QString& Importe, const QString& neto) override {
    importes << 1;
    Grillas::MuestraImporte(Importe, neto);
  }
  long fallaLimite = 0;
  bool ValidaCantidadLineasCpte(const QString& TC, const QString& Letra, int& CantLineas, int& CantLineasUsadas,
                                int Agragarle, int LineasAnteriores) override {
    if (fallaLimite) throw rt::RuntimeError(fallaLimite, QStringLiteral("falla de prueba"));
    return Grillas::ValidaCantidadLineasCpte(TC, Letra, CantLineas, CantLineasUsadas, Agragarle, LineasAnteriores);
  }
};

struct Form : SesionVentas {
  explicit Form(const QString& filas = QString()) : SesionVentas(filasBase() + filas) {
    rt::setLogicalDpi(96);
    EXPECT_TRUE(abreParaEntrada(f));
    EXPECT_TRUE(muestraActivo(f));
    letra(QStringLiteral("A"));
  }
  ~Form() { rt::setLogicalDpi(0); }
  void letra(const QString& l) { f.CampoCabecera(QStringLiteral("LETRA"))->setText(l); }
  void tipoDeLista(const char* comienzo) {
    const int i = f.CmbTC->findText(QLatin1String(comienzo), Qt::MatchStartsWith);
    ASSERT_GE(i, 0);
    f.tipos().SeleccionaTC(i);
    f.tipos().DetalleOn(true);  // the change of type closes the detail
  }
  ui::FlexGridView& vista(int n = 2) {
    return n == 1 ? *f.VistaMSFlexGrid1 : n == 3 ? *f.VistaMSFlexGrid3 : *f.VistaMSFlexGrid2;
  }
  ui::FlexGrid& art() { return f.MSFlexGrid2; }
  QPoint centro(ui::FlexGridView& v, int fila, int col) {
    return v.visualRect(v.gridModel()->index(v.gridModel()->modelRow(fila), col)).center();
  }
  // The grid focused on a cell, as the operator leaves it.
  void enfoca(ui::FlexGridView& v, int fila, int col) {
    f.SSTab1->setCurrentIndex(&v == f.VistaMSFlexGrid1 ? 0 : &v == f.VistaMSFlexGrid3 ? 2 : 1);
    v.grid().setRow(fila);
    v.grid().setCol(col);
    v.setFocus();
    QApplication::processEvents();
  }
  QString panel(int i) { return f.StatB.Text(i); }
  // Typing into a grid: the first key opens the editor, the rest go to it.
  void escribe(ui::FlexGridView& v, const QString& texto) {
    QTest::keyClick(&v, texto.at(0).toLatin1());
    QTest::keyClicks(f.EditorDe(v), texto.mid(1));
  }
  ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ValidacionGuionada& validacion = f.instala<ValidacionGuionada>();
  GrillasGuionadas& grillas = f.instala<GrillasGuionadas>();
};

// ---- MsflexKey ----

TEST(MsflexKey, BorraOVaciaLaLineaYRetotaliza) {
  for (int lineas : {1, 2}) {
    SCOPED_TRACE(lineas);
    Form t;
    disponeGrillas(t.f, lineas);
    for (int r = 1; r <= lineas; ++r) {
      t.art().setTextMatrix(r, 0, QStringLiteral("100%1").arg(r));
      t.art().setTextMatrix(r, 8, QStringLiteral("2"));
    }
    t.enfoca(t.vista(), 1, 8);
    t.f.LblTotal->clear();
    QTest::keyClick(&t.vista(), Qt::Key_Delete);
    EXPECT_EQ(t.art().Rows(), 2);  // the grid keeps one line
    EXPECT_EQ(str(t.art().TextMatrix(1, 0)), lineas == 1 ? "" : "1002");
    EXPECT_EQ(str(t.art().TextMatrix(1, 8)), lineas == 1 ? "" : "2");
    EXPECT_EQ(str(t.panel(2)), lineas == 1 ? "Items: 0" : "Items: 1");
    EXPECT_EQ(str(t.panel(3)), lineas == 1 ? "Uds: 0" : "Uds: 2");
    EXPECT_EQ(t.grillas.importes.size(), 1);
    EXPECT_FALSE(t.f.LblTotal->text().isEmpty());
    EXPECT_TRUE(t.dialogs.asked().empty());
  }
}

TEST(MsflexKey, InsertaBajoLaActualDentroDelLimite) {
  struct Caso {
    const char* letra;
    int usadas;
    int vacias;  // empty lines besides, which do not count
    bool agrega;
  } casos[] = {{"A", 9, 0, true}, {"A", 10, 0, false}, {"A", 9, 3, true},
               {"B", 10, 0, true},   // no row for the letter: no limit
               {"C", 10, 0, true}};  // CANTLINEAS 0: no limit
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.letra) + std::to_string(k.usadas) + "+" + std::to_string(k.vacias));
    Form t;
    t.tipoDeLista("Factura");
    t.letra(QLatin1String(k.letra));
    disponeGrillas(t.f, k.usadas + k.vacias);
    // The lines of the three grids count together.
    for (int r = 1; r <= k.usadas - 2; ++r) t.art().setTextMatrix(r, 0, QStringLiteral("1001"));
    t.f.MSFlexGrid1.setTextMatrix(1, 0, QStringLiteral("1"));
    t.f.MSFlexGrid3.setTextMatrix(1, 0, QStringLiteral("Flete"));
    t.art().setTextMatrix(2, 5, QStringLiteral("marca"));
    t.enfoca(t.vista(), 2, 5);
    const int filas = t.art().Rows();
    if (!k.agrega)
      t.dialogs.expectMsgBox()
          .prompt(QStringLiteral("No se pueden agregar lineas porque superarían a las autorizadas en Confuiguración "
                                 "de Comprobantes 10"))
          .style(ui::vbQuestion | ui::vbOKOnly)
          .title(QStringLiteral("Aviso al Operador!!!"))
          .answer(ui::vbOK);
    t.f.StatB.SetText(2, QStringLiteral("sin tocar"));
    QTest::keyClick(&t.vista(), Qt::Key_Insert);
    EXPECT_EQ(t.art().Rows(), filas + (k.agrega ? 1 : 0));
    EXPECT_EQ(t.art().Row(), 2);  // the cursor stays
    EXPECT_EQ(t.art().Col(), 5);
    EXPECT_EQ(str(t.art().TextMatrix(2, 5)), "marca");
    if (k.agrega) {
      EXPECT_TRUE(t.art().TextMatrix(3, 5).isEmpty());
    }  // the new line is under the current one
    EXPECT_EQ(str(t.panel(2)), k.agrega ? "Items: " + std::to_string(k.usadas) : "sin tocar");
    EXPECT_TRUE(t.grillas.importes.isEmpty());
    EXPECT_EQ(t.dialogs.remaining(), 0);
  }
}

// An electronic voucher has no line limit, whoever asked for the voucher type last.
TEST(MsflexKey, ComprobanteElectronicoSinLimite) {
  for (const char* entrada : {"Factura                                    FC", "Factura Electronica                       EFC"}) {
    SCOPED_TRACE(entrada);
    Form t;
    {
      QSignalBlocker quieto(t.f.CmbTC);
      t.f.CmbTC->addItem(QLatin1String(entrada));
      t.f.CmbTC->setCurrentIndex(t.f.CmbTC->count() - 1);
    }
    t.f.cabecera().CmbTC_Click();
    t.f.tipos().DetalleOn(true);
    t.letra(QStringLiteral("A"));
    disponeGrillas(t.f, 10);
    for (int r = 1; r <= 10; ++r) t.art().setTextMatrix(r, 0, QStringLiteral("1001"));
    t.enfoca(t.vista(), 10, 0);
    const bool electronico = QString::fromLatin1(entrada).endsWith(QLatin1String("EFC"));
    if (!electronico) t.dialogs.expectMsgBox().promptContains(QStringLiteral("Comprobantes 10")).answer(ui::vbOK);
    QTest::keyClick(&t.vista(), Qt::Key_Insert);
    EXPECT_EQ(t.art().Rows(), electronico ? 12 : 11);
    EXPECT_EQ(t.dialogs.remaining(), 0);
  }
}

// The locks and modes of the form against each key and grid.
TEST(MsflexKey, SegunElEstadoDelFormulario) {
  enum Modo { Libre, SinEdicion, Comodato, Bloqueado, BloqueadoEnReparto, NPPreparada, CuentaYOrden };
  struct Caso {
    const char* nombre;
    Modo modo;
    int grilla;
    Qt::Key tecla;
    int filasLuego;  // from 2 lines
    bool paneles;
    bool total;
  } casos[] = {
      {"libre, otra tecla: solo paneles", Libre, 2, Qt::Key_A, 3, true, false},
      {"sin edicion de lo cargado", SinEdicion, 2, Qt::Key_Delete, 3, false, false},
      {"sin edicion de lo cargado, insert", SinEdicion, 2, Qt::Key_Insert, 3, false, false},
      {"comodato: delete no quita pero retotaliza", Comodato, 2, Qt::Key_Delete, 3, true, true},
      {"comodato: insert no agrega", Comodato, 2, Qt::Key_Insert, 3, true, false},
      {"bloqueado: nada", Bloqueado, 2, Qt::Key_Delete, 3, false, false},
      {"bloqueado en reparto: delete quita sin paneles", BloqueadoEnReparto, 2, Qt::Key_Delete, 2, false, false},
      {"bloqueado en reparto: insert nada", BloqueadoEnReparto, 2, Qt::Key_Insert, 3, false, false},
      {"NP preparada: delete en articulos nada", NPPreparada, 2, Qt::Key_Delete, 3, false, false},
      {"NP preparada: delete en tareas quita", NPPreparada, 1, Qt::Key_Delete, 2, true, true},
      {"NP preparada: delete en otros conceptos quita", NPPreparada, 3, Qt::Key_Delete, 2, true, true},
      {"cuenta y orden: otros conceptos muertos", CuentaYOrden, 3, Qt::Key_Delete, 3, false, false},
      {"cuenta y orden: otros conceptos, insert", CuentaYOrden, 3, Qt::Key_Insert, 3, false, false},
      {"cuenta y orden: articulos insertan sin limite", CuentaYOrden, 2, Qt::Key_Insert, 4, true, false},
      {"cuenta y orden: tareas insertan sin limite", CuentaYOrden, 1, Qt::Key_Insert, 4, true, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Form t;
    if (k.modo == CuentaYOrden) t.tipoDeLista("Factura por Cuenta y Orden");
    ui::FlexGridView& v = t.vista(k.grilla);
    // Ten used lines: a checked Insert would be refused.
    disponeGrillas(t.f, 2);
    for (int r = 1; r <= 2; ++r) v.grid().setTextMatrix(r, 0, QStringLiteral("1"));
    if (k.grilla != 2) {
      t.art().setRows(9);
      for (int r = 1; r <= 8; ++r) t.art().setTextMatrix(r, 0, QStringLiteral("1001"));
    } else {
      t.f.MSFlexGrid3.setRows(9);
      for (int r = 1; r <= 8; ++r) t.f.MSFlexGrid3.setTextMatrix(r, 0, QStringLiteral("Flete"));
    }
    voucher::FormState& e = t.f.estado;
    e.ModificaArtLuegoDeCargado = k.modo != SinEdicion;
    e.DevolucionComodato = k.modo == Comodato;
    e.DetalleBloqueado = k.modo == Bloqueado || k.modo == BloqueadoEnReparto;
    e.EnReparto = k.modo == BloqueadoEnReparto;
    e.FacturaNPPreparada = k.modo == NPPreparada;
    t.enfoca(v, 1, 0);
    t.f.StatB.SetText(2, QStringLiteral("sin tocar"));
    t.f.StatB.SetText(3, QStringLiteral("sin tocar"));
    t.grillas.importes.clear();
    QTest::keyClick(&v, k.tecla);
    EXPECT_EQ(v.grid().Rows(), k.filasLuego);
    EXPECT_EQ(t.panel(2) != QStringLiteral("sin tocar"), k.paneles) << str(t.panel(2));
    EXPECT_EQ(t.panel(3).startsWith(QStringLiteral("Uds: ")), k.paneles) << str(t.panel(3));
    EXPECT_EQ(!t.grillas.importes.isEmpty(), k.total);
    EXPECT_TRUE(t.dialogs.asked().empty());
  }
}

TEST(MsflexKey, FinPasaAlControlSiguienteComoTab) {
  Form t;
  t.enfoca(t.vista(), 1, 0);
  QWidget* siguiente = t.vista().nextInFocusChain();
  while (siguiente && !(siguiente->focusPolicy() & Qt::TabFocus && siguiente->isVisible() && siguiente->isEnabled()))
    siguiente = siguiente->nextInFocusChain();
  ASSERT_NE(siguiente, nullptr);
  QTest::keyClick(&t.vista(), Qt::Key_End);
  EXPECT_NE(QApplication::focusWidget(), &t.vista());
  EXPECT_EQ(QApplication::focusWidget(), siguiente);
  EXPECT_EQ(str(t.panel(2)), "Items: 0");
}

TEST(MsflexKey, UnErrorVaAlDialogoDeDatosConSuNombre) {
  struct Caso {
    int respuesta;
    bool paneles;
  } casos[] = {{ui::vbIgnore, true}, {ui::vbAbort, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.respuesta);
    Form t;
    t.grillas.fallaLimite = 13;
    t.enfoca(t.vista(), 1, 0);
    t.dialogs.expectMsgBox().promptContains(QStringLiteral("(13) falla de prueba")).title(QStringLiteral("MsflexKey - MsflexKey Aviso al operador!!! ")).answer(k.respuesta);
    // Ignored, the check counts as refused: the limit message follows.
    if (k.respuesta == ui::vbIgnore) t.dialogs.expectMsgBox().promptContains(QStringLiteral("Confuiguración de Comprobantes 0")).answer(ui::vbOK);
    t.f.StatB.SetText(2, QStringLiteral("sin tocar"));
    QTest::keyClick(&t.vista(), Qt::Key_Insert);
    EXPECT_EQ(t.art().Rows(), 2);
    EXPECT_EQ(str(t.panel(2)), "sin tocar");
    EXPECT_EQ(t.dialogs.remaining(), 0);
  }
}

// ---- Opening the editor from the grid ----

TEST(EventosGrilla, UnaTeclaAbreConElla_ElDobleClicConElTextoDeLaCelda) {
  Form t;
  t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
  t.art().setTextMatrix(1, 8, QStringLiteral("25"));
  t.enfoca(t.vista(), 1, 8);
  QTest::keyClick(&t.vista(), Qt::Key_7);
  ASSERT_TRUE(t.f.txtEdit2->isVisible());
  EXPECT_EQ(str(t.f.txtEdit2->text()), "7");
  EXPECT_EQ(QApplication::focusWidget(), t.f.txtEdit2);
  EXPECT_EQ(t.f.estado.mCampoActivo, t.f.txtEdit2);
  // Escape-free way back: the grid getting the focus writes the editor back.
  t.vista().setFocus();
  EXPECT_FALSE(t.f.txtEdit2->isVisible());
  EXPECT_EQ(str(t.art().TextMatrix(1, 8)), "7");
  t.art().setTextMatrix(1, 8, QStringLiteral("25"));
  QTest::mouseDClick(t.vista().viewport(), Qt::LeftButton, {}, t.centro(t.vista(), 1, 8));
  ASSERT_TRUE(t.f.txtEdit2->isVisible());
  EXPECT_EQ(str(t.f.txtEdit2->text()), "25");
  EXPECT_EQ(t.f.txtEdit2->cursorPosition(), 2);
  // Backspace on the cell opens it with its text and rubs out its last character, so the
  // operator who rubs out the proposed quantity and types another gets that one.
  t.vista().setFocus();
  t.art().setTextMatrix(1, 8, QStringLiteral("1"));
  t.enfoca(t.vista(), 1, 8);
  QTest::keyClick(&t.vista(), Qt::Key_Backspace);
  ASSERT_TRUE(t.f.txtEdit2->isVisible());
  EXPECT_EQ(str(t.f.txtEdit2->text()), "");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
  EXPECT_EQ(str(t.f.txtEdit2->text()), "5");
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(EventosGrilla, CantidadConCuentaSeEvaluaYValida) {
  Form t;
  t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
  t.enfoca(t.vista(), 1, 8);
  t.escribe(t.vista(), QStringLiteral("3*12"));
  ASSERT_TRUE(t.f.txtEdit2->isVisible());
  EXPECT_EQ(str(t.f.txtEdit2->text()), "3*12");  // no mask on the quantity
  QTest::keyClick(t.f.txtEdit2, Qt::Key_Return);
  EXPECT_EQ(t.validacion.validados, QStringList{QStringLiteral("36,00")});
  EXPECT_EQ(str(t.art().TextMatrix(1, 8)), "36,00");
  EXPECT_FALSE(t.f.txtEdit2->isVisible());
  EXPECT_NE(t.art().Col(), 8);  // moved on
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(EventosGrilla, LaCuentaDeLaCantidadLlegaALaValidacion) {
  // What works out to no number is handed on as no number (not as 0,00), for the check to refuse.
  const struct {
    const char* escrito;
    const char* validado;  // empty: any text that is no number
  } casos[] = {
      {"2+3", "5,00"},
      {"7", "7,00"},
      {"1b5", "15,00"},  // a letter is not written: the digits around it are the value
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrito);
    Form t;
    t.validacion.refusaTodo = !*c.validado;
    t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
    t.enfoca(t.vista(), 1, 8);
    t.escribe(t.vista(), QLatin1String(c.escrito));
    QTest::keyClick(t.f.txtEdit2, Qt::Key_Return);
    ASSERT_FALSE(t.validacion.validados.isEmpty());
    const QString llegado = t.validacion.validados.front();
    if (*c.validado) EXPECT_EQ(str(llegado), c.validado);
    else EXPECT_FALSE(rt::IsNumeric(rt::Value(llegado))) << str(llegado);
  }
}

// Refused by its rule, or given letters alone (answered by the cell itself, naming it), the
// value leaves the editor open in its cell; after the letters, with its old value to be typed over.
TEST(EventosGrilla, UnValorRechazadoDejaElEditorAbiertoEnSuCelda) {
  for (const char* escrito : {"7", "abc"}) {
    SCOPED_TRACE(escrito);
    Form t;
    const bool letras = !std::isdigit(static_cast<unsigned char>(*escrito));
    t.validacion.refusaTodo = true;
    t.art().setTextMatrix(0, 8, QStringLiteral("Cant."));
    t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
    const QString antes = letras ? QStringLiteral("1,00") : QString();
    t.art().setTextMatrix(1, 8, antes);
    t.enfoca(t.vista(), 1, 8);
    if (letras) t.dialogs.expectMsgBox().promptContains(QStringLiteral("Debe ingresar un valor numerico en Cant. (no toma \"abc\")"));
    t.escribe(t.vista(), QLatin1String(escrito));
    QTest::keyClick(t.f.txtEdit2, Qt::Key_Return);
    EXPECT_TRUE(t.f.estado.mErrorValidacion);
    EXPECT_EQ(t.validacion.validados.isEmpty(), letras);
    EXPECT_TRUE(t.f.txtEdit2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), t.f.txtEdit2);
    EXPECT_EQ(t.art().Row(), 1);
    EXPECT_EQ(t.art().Col(), 8);
    EXPECT_EQ(t.art().TextMatrix(1, 8), antes);
    EXPECT_EQ(t.dialogs.remaining(), 0);
    // The old value stays selected: the next key typed replaces it.
    if (letras) {
      QTest::keyClick(t.f.txtEdit2, Qt::Key_2);
      EXPECT_EQ(str(t.f.txtEdit2->text()), "2");
    }
  }
}

TEST(EventosGrilla, HorasEstimadasConMascaraDeHora) {
  Form t;
  t.f.MSFlexGrid1.setTextMatrix(1, 0, QStringLiteral("   1"));
  t.enfoca(t.vista(1), 1, 2);
  QTest::keyClick(&t.vista(1), Qt::Key_5);
  ASSERT_TRUE(t.f.TxtEdit->isVisible());
  EXPECT_EQ(str(t.f.TxtEdit->DataField()), "HorasEstimadas");
  QTest::keyClick(t.f.TxtEdit, Qt::Key_Space);
  EXPECT_EQ(str(t.f.TxtEdit->text()), "05:00");
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(EventosGrilla, AbajoEnElPrecioEntraALosUltimosPrecios_EnLaCantidadEsEnter) {
  Form t;
  t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
  t.enfoca(t.vista(), 1, 16);
  QTest::keyClick(&t.vista(), Qt::Key_9);
  ASSERT_TRUE(t.f.txtEdit2->isVisible());
  // Without the list Down does nothing at all.
  QTest::keyClick(t.f.txtEdit2, Qt::Key_Down);
  EXPECT_TRUE(t.f.txtEdit2->isVisible());
  EXPECT_TRUE(t.validacion.validados.isEmpty());
  EXPECT_EQ(t.art().Col(), 16);
  t.f.List3->addItem(QStringLiteral("Fecha"));
  t.f.List3->addItem(QStringLiteral("01/01/2026 FC 1"));
  t.f.List3->show();
  QTest::keyClick(t.f.txtEdit2, Qt::Key_Down);
  EXPECT_EQ(t.f.List3->currentRow(), 0);
  EXPECT_EQ(QApplication::focusWidget(), t.f.List3);
  EXPECT_TRUE(t.validacion.validados.isEmpty());
  t.f.List3->hide();
  // Down in the quantity validates and moves on as Enter.
  t.enfoca(t.vista(), 1, 8);
  QTest::keyClick(&t.vista(), Qt::Key_4);
  QTest::keyClick(t.f.txtEdit2, Qt::Key_Down);
  EXPECT_EQ(t.validacion.validados, QStringList{QStringLiteral("4,00")});
  EXPECT_FALSE(t.f.txtEdit2->isVisible());
  EXPECT_NE(t.art().Row() * 1000 + t.art().Col(), 1008);
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(EventosGrilla, SalirDeUnaCeldaDevuelveElEditorSalvoAlRecorrerArticulos) {
  for (bool recorriendo : {false, true}) {
    SCOPED_TRACE(recorriendo);
    Form t;
    t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
    t.enfoca(t.vista(), 1, 8);
    QTest::keyClick(&t.vista(), Qt::Key_3);
    ASSERT_TRUE(t.f.txtEdit2->isVisible());
    t.f.estado.RecorriendoArticulos = recorriendo;
    t.art().setCol(9);  // the code moves the cursor: LeaveCell on the quantity
    EXPECT_EQ(str(t.art().TextMatrix(1, 8)), recorriendo ? "" : "3");
    EXPECT_EQ(t.f.txtEdit2->isVisible(), recorriendo);
  }
}

TEST(EventosGrilla, PanelesAlEntrarYSalirDeLaGrillaDeArticulos) {
  Form t;
  disponeGrillas(t.f, 2);
  t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
  t.art().setTextMatrix(1, 8, QStringLiteral("3"));
  t.art().setTextMatrix(2, 0, QStringLiteral("1002"));
  t.art().setTextMatrix(2, 8, QStringLiteral("1,5"));
  t.art().setTextMatrix(2, 33, QStringLiteral("40"));
  t.enfoca(t.vista(), 1, 0);
  t.f.StatB.SetText(2, QString());
  QTest::keyClick(&t.vista(), Qt::Key_Down);  // leaves row 1, enters row 2
  EXPECT_EQ(str(t.panel(2)), "Items: 2");
  EXPECT_EQ(str(t.panel(3)), "Cant: 4,5");
  EXPECT_DOUBLE_EQ(t.f.estado.TotUnidades, 4.5);
  EXPECT_EQ(str(t.f.StatB.Text(QStringLiteral("Stock"))), "Stock: 40");
  EXPECT_TRUE(t.panel(4).contains(QStringLiteral("1002")));
  // Leaving shows the items with two blanks; while code adds a line nothing is shown.
  t.f.estado.AgregandoLinea = true;
  t.f.StatB.SetText(2, QStringLiteral("sin tocar"));
  t.art().setCol(1);
  EXPECT_EQ(str(t.panel(2)), "sin tocar");
  t.f.estado.AgregandoLinea = false;
  t.f.estado.RecorriendoArticulos = true;
  t.f.StatB.SetText(2, QStringLiteral("sin tocar"));
  t.art().setCol(0);  // LeaveCell does nothing; EnterCell shows the panels
  EXPECT_EQ(str(t.panel(2)), "Items: 2");
  t.f.estado.RecorriendoArticulos = false;
  t.f.estado.mRevalidando = true;
  t.f.StatB.SetText(2, QStringLiteral("sin tocar"));
  t.art().setCol(1);
  EXPECT_EQ(str(t.panel(2)), "sin tocar");
  t.f.estado.mRevalidando = false;
  t.art().setCol(0);
  t.f.StatB.SetText(2, QString());
  t.f.ChkUltimosDiez->setChecked(false);
  // LeaveCell alone: its own text.
  t.f.grillas().MSFlexGrid2_LeaveCell();
  EXPECT_EQ(str(t.panel(2)), "Items:  2");
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// A cell left for another one of the grid skips the panels and mark its entering covers. The
// form then shows what it showed when each leaving showed its own: the same moves are made on a
// second form with the events called one by one (the leaving outside any move).
TEST(EventosGrilla, CruzarCeldasMuestraLoQueMostrabaCadaSalida) {
  namespace col = common::ColArticulo;
  using Celdas = std::map<int, const char*>;
  const std::vector<Celdas> filas = {
      {{col::IdArticulo, "1001"}, {col::Descripcion, "TORNILLO"}, {col::UD, "UN"}, {col::Cant, "3"}, {col::Importe, "10"},
       {col::CodigoBarras, "779001"}, {col::AuxStockDisponible, "40"}},
      // A base unit without a coefficient writes no equivalence: the label keeps its text.
      {{col::IdArticulo, "1002"}, {col::Descripcion, "CAL"}, {col::UD, "BOL"}, {col::IdUnidadBase, "KG"},
       {col::AuxCoeficiente, "0"}, {col::Cant, "2"}},
      {{col::IdArticulo, "1003"}, {col::Descripcion, "CEMENTO"}, {col::UD, "BOL"}, {col::IdUnidadBase, "KG"},
       {col::AuxCoeficiente, "25"}, {col::AuxTipoCoeficiente, "*"}, {col::Cant, "2"}, {col::Importe, "500"}},
      {{col::IdArticulo, "1004"}, {col::Descripcion, "PINTURA"}, {col::UD, "LT"}, {col::Cant, "1"}, {col::AuxNroLote, "L-77"}},
      {},
  };
  // Each move goes to the cell; a quantity given is first written into the line left, as the
  // validation writes it.
  struct Paso {
    int fila, columna;
    const char* cantidad = nullptr;
  };
  const Paso pasos[] = {{2, 0}, {2, 8}, {1, 8}, {2, 0, "5"}, {3, 8}, {2, 8, "4"}, {3, 0}, {2, 8, "6"}, {5, 8},
                        {5, 0}, {3, 8}, {4, 0}, {3, 8, "9"}, {2, 8}, {4, 8}, {5, 0}, {1, 0}};
  // What the operator sees of the line and the voucher after each move.
  auto recorre = [&](bool unoAUno) {
    Form t;
    disponeGrillas(t.f, static_cast<int>(filas.size()));
    for (size_t r = 0; r < filas.size(); ++r)
      for (const auto& [columna, texto] : filas[r]) t.art().setTextMatrix(static_cast<int>(r) + 1, columna, QLatin1String(texto));
    t.enfoca(t.vista(), 1, 0);
    t.art().setCol(1);
    t.art().setCol(0);
    auto mueve = [&](auto&& paso) {
      if (!unoAUno) return paso();
      t.f.grillas().MSFlexGrid2_LeaveCell();
      t.art().setListener(nullptr);
      paso();
      t.art().setListener(t.vista().gridModel());
      t.f.grillas().MSFlexGrid2_EnterCell();
    };
    std::vector<std::string> vistos;
    for (const auto& [fila, columna, cantidad] : pasos) {
      if (cantidad) t.art().setTextMatrix(t.art().Row(), col::Cant, QLatin1String(cantidad));
      if (t.art().Row() != fila) mueve([&] { t.art().setRow(fila); });
      if (t.art().Col() != columna) mueve([&] { t.art().setCol(columna); });
      QStringList v{QString::number(fila * 1000 + columna), t.f.LBLDetalle->text(), t.f.lblStockInfo[2]->styleSheet(),
                    t.f.estado.mUltimoArticuloImagen};
      for (int i = 0; i < 5; ++i) v << t.f.lblStockInfo[static_cast<size_t>(i)]->text();
      for (int i = 1; i <= t.f.StatB.Count(); ++i) v << t.f.StatB.Text(i);
      for (int r = 1; r < t.art().Rows(); ++r) v << t.art().TextMatrix(r, col::CantidadBase);
      vistos.push_back(str(v.join(QStringLiteral(" | "))));
    }
    EXPECT_TRUE(t.dialogs.asked().empty());
    return vistos;
  };
  EXPECT_EQ(recorre(false), recorre(true));
}

TEST(EventosGrilla, PanelesDeTareasYOtrosConceptos) {
  Form t;
  t.f.MSFlexGrid1.setTextMatrix(1, 0, QStringLiteral("   1"));
  t.f.MSFlexGrid1.setTextMatrix(1, 1, QStringLiteral("MANO DE OBRA"));
  t.f.MSFlexGrid3.setTextMatrix(1, 0, QStringLiteral("Flete"));
  t.f.MSFlexGrid1.setCol(1);
  EXPECT_EQ(str(t.panel(2)), "Items:  2");  // task EnterCell: two blanks
  EXPECT_EQ(str(t.panel(4)), "1 - MANO DE OBRA");
  t.f.MSFlexGrid3.setCol(1);
  EXPECT_EQ(str(t.panel(2)), "Items: 2");  // other-concept EnterCell: one blank
  EXPECT_EQ(str(t.panel(4)), "Flete");
  t.f.estado.mRevalidando = true;  // other-concept LeaveCell shows even then
  t.f.StatB.SetText(2, QString());
  t.f.MSFlexGrid3.setCol(0);
  EXPECT_EQ(str(t.panel(2)), "Items:  2");
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(EventosGrilla, CodigoDeBarrasSinEdicionDeLoCargadoPasaElFocoATxtAux1) {
  struct Caso {
    bool barra;
    bool edita;
    bool alAux;
  } casos[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.barra * 10 + k.edita);
    Form t;
    t.f.ChkCodigoBarra->setChecked(k.barra);
    t.f.estado.ModificaArtLuegoDeCargado = k.edita;
    t.f.CmbTC->setFocus();
    t.vista().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget() == t.f.TxtAux1, k.alAux);
    // The code box that took the focus is the field in use then.
    EXPECT_EQ(t.f.estado.mCampoActivo, k.alAux ? static_cast<QWidget*>(t.f.TxtAux1) : t.f.txtEdit2);
  }
}

TEST(EventosGrilla, DetalleDeOtroConceptoAcotadoAlAnchoDeSuColumna) {
  Form t;
  t.f.estado.AcotaLargoOCenFC = true;
  ui::FlexGrid& g = t.f.MSFlexGrid3;
  const QString lleno = QStringLiteral("FLETE A DOMICILIO");
  g.setColWidth(0, rt::pixelsToTwips(QFontMetrics(t.f.font()).horizontalAdvance(lleno)));
  g.setTextMatrix(1, 0, lleno);
  t.enfoca(t.vista(3), 1, 0);
  QTest::mouseDClick(t.vista(3).viewport(), Qt::LeftButton, {}, t.centro(t.vista(3), 1, 0));
  ASSERT_TRUE(t.f.txtEdit3->isVisible());
  ASSERT_EQ(str(t.f.txtEdit3->text()), str(lleno));
  QTest::keyClick(t.f.txtEdit3, 'X');
  QTest::keyClick(t.f.txtEdit3, Qt::Key_Backspace);
  EXPECT_EQ(str(t.f.txtEdit3->text()), str(lleno));  // no key, Backspace included
  QTest::keyClick(t.f.txtEdit3, Qt::Key_Left);
  QTest::keyClick(t.f.txtEdit3, Qt::Key_Delete);
  EXPECT_EQ(str(t.f.txtEdit3->text()), "FLETE A DOMICILI");  // Delete and the arrows still work
  QTest::keyClick(t.f.txtEdit3, 'O');  // narrower again: keys come back
  EXPECT_EQ(str(t.f.txtEdit3->text()), str(lleno));
  // Without the setting the detail grows.
  t.f.estado.AcotaLargoOCenFC = false;
  QTest::keyClick(t.f.txtEdit3, 'S');
  EXPECT_EQ(str(t.f.txtEdit3->text()), str(lleno + "S"));
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// The window closed while an editor holds the focus: its lost-focus must not reach the grids,
// which go first.
TEST(EventosGrilla, ElFormularioSeCierraConUnEditorEnfocado) {
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    Form t;
    t.f.MSFlexGrid1.setTextMatrix(1, 0, QStringLiteral("   1"));
    t.f.MSFlexGrid3.setTextMatrix(1, 0, QStringLiteral("Flete"));
    t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
    t.enfoca(t.vista(n), 1, n == 3 ? 1 : 0);
    QTest::keyClick(&t.vista(n), Qt::Key_1);
    EXPECT_EQ(QApplication::focusWidget(), t.f.EditorDe(t.vista(n)));
  }
}

TEST(EventosGrilla, CierraBusquedaCodigoOcultaAmbas) {
  Form t;
  t.f.BusquedaCodigo1->show();
  t.f.BusquedaCodigo2->show();
  t.f.grillas().CierraBusquedaCodigo();
  EXPECT_FALSE(t.f.BusquedaCodigo1->isVisible());
  EXPECT_FALSE(t.f.BusquedaCodigo2->isVisible());
  t.f.grillas().CierraBusquedaCodigo();  // hidden already: nothing
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// Other code enters a line through the grid's own events.
TEST(EventosGrilla, IngresoDeLineaPorCodigo) {
  Form t;
  t.validacion.refusa << QStringLiteral("9999");
  auto ingresa = [&](int col, const QString& valor) {
    t.art().setRow(1);
    t.art().setCol(col);
    t.f.grillas().MSFlexGrid2_DblClick();
    t.f.txtEdit2->setText(valor);
    int enter = 13;
    t.f.grillas().TxtEdit2_KeyDown(enter, 0);
    return !t.f.estado.mErrorValidacion;
  };
  t.f.estado.AgregandoLinea = true;
  EXPECT_FALSE(ingresa(0, QStringLiteral("9999")));
  EXPECT_EQ(t.art().Col(), 0);
  EXPECT_TRUE(t.f.txtEdit2->isVisible());
  EXPECT_TRUE(ingresa(0, QStringLiteral("1001")));
  EXPECT_EQ(str(t.art().TextMatrix(1, 0)), "1001");
  EXPECT_NE(t.art().Col(), 0);
  EXPECT_TRUE(ingresa(8, QStringLiteral("2")));
  EXPECT_EQ(str(t.art().TextMatrix(1, 8)), "2,00");
  t.f.estado.AgregandoLinea = false;
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// ---- The packages and kilos pop-up ----

TEST(PideBLKG, AbreSobreLaCantidadSoloConOtraUnidadDeEmpaque) {
  enum Bandera { Ninguna, Final, NP, Aceptando };
  struct Caso {
    const char* unidad;
    const char* empaque;
    Bandera bandera;
    bool abre;
  } casos[] = {{"KG", "BOLSA", Ninguna, true},  {"kg", "KG", Ninguna, false},  {"KG", "  ", Ninguna, false},
               {"KG", "BOLSA", Final, false},   {"KG", "BOLSA", NP, false},    {"KG", "BOLSA", Aceptando, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.unidad) + "/" + k.empaque + std::to_string(k.bandera));
    Form t;
    t.art().setTextMatrix(1, 0, QStringLiteral("4001"));
    t.art().setTextMatrix(1, 5, QLatin1String(k.unidad));
    t.art().setTextMatrix(1, 102, QLatin1String(k.empaque));
    t.art().setTextMatrix(1, 65, QStringLiteral(" 2 "));
    t.art().setTextMatrix(1, 8, QStringLiteral("50"));
    t.f.estado.mRevalidando = k.bandera == Final;
    t.f.estado.FacturaNPPreparada = k.bandera == NP;
    t.f.estado.AceptandoBultos = k.bandera == Aceptando;
    t.enfoca(t.vista(), 1, 5);
    // A click on the quantity cell.
    QTest::mouseClick(t.vista().viewport(), Qt::LeftButton, {}, t.centro(t.vista(), 1, 8));
    EXPECT_EQ(t.art().Col(), 8);
    ASSERT_EQ(t.f.PctBLKG->isVisible(), k.abre);
    if (!k.abre) continue;
    EXPECT_EQ(str(t.f.LBLEQ1->text()), "BOLSA");
    EXPECT_EQ(str(t.f.LBLEQ2->text()), "KG");
    EXPECT_EQ(str(t.f.txtBlKG[0]->text()), "2");
    EXPECT_EQ(str(t.f.txtBlKG[1]->text()), "50");
    EXPECT_EQ(QApplication::focusWidget(), t.f.txtBlKG[0]);
    ui::FlexGridView& v = t.vista();
    // 40 twips above and left of the cell, on the window (kept inside it at its right edge).
    EXPECT_EQ(t.f.PctBLKG->parentWidget(), &t.f);
    QPoint esperado = v.parentWidget()->mapTo(&t.f, QPoint(rt::twipsToPixels(v.Left() + v.CellLeft() - 40),
                                                           rt::twipsToPixels(v.Top() + v.CellTop() - 40)));
    esperado.setX(std::min(esperado.x(), t.f.width() - t.f.PctBLKG->width()));
    EXPECT_EQ(t.f.PctBLKG->mapTo(&t.f, QPoint()), esperado);
    // On the screen: over the cell the operator clicked, a few pixels up and left of its corner
    // (or as far right as the window lets it show whole).
    const QRect celda = v.visualRect(v.model()->index(0, 8));
    const QPoint esquina = v.viewport()->mapToGlobal(celda.topLeft());
    const QPoint pop = t.f.PctBLKG->mapToGlobal(QPoint());
    const int derecha = t.f.mapToGlobal(QPoint(t.f.width() - t.f.PctBLKG->width(), 0)).x();
    EXPECT_NEAR(pop.x(), std::min(esquina.x(), derecha), 4) << celda.x();
    EXPECT_NEAR(pop.y(), esquina.y(), 4) << celda.y();
    EXPECT_TRUE(t.dialogs.asked().empty());
  }
}

// On the last line the grid shows, the pop-up and the last prices show whole: nothing of the
// grid's holder clips them.
TEST(PideBLKG, EnLaUltimaLineaVisibleSeVeEntero) {
  Form t;
  disponeGrillas(t.f, 80);
  for (int r = 1; r <= 80; ++r) {
    t.art().setTextMatrix(r, 0, QStringLiteral("4001"));
    t.art().setTextMatrix(r, 5, QStringLiteral("KG"));
    t.art().setTextMatrix(r, 102, QStringLiteral("BOLSA"));
  }
  // A window tall enough for several lines, whatever the screen.
  t.f.resize(1100, 1000);
  QApplication::processEvents();
  t.enfoca(t.vista(), 1, 5);
  ui::FlexGridView& v = t.vista();
  int ultima = 1;
  for (int r = 1; r <= 80; ++r)
    if (v.viewport()->rect().contains(t.centro(v, r, 8)) &&
        v.viewport()->rect().contains(t.centro(v, r, 8) + QPoint(0, v.rowHeightPixels() / 2 - 1)))
      ultima = r;
  ASSERT_GE(ultima, 1);
  t.art().setRow(ultima);
  t.art().setCol(8);
  t.f.grillas().PideBLKG();
  ASSERT_TRUE(t.f.PctBLKG->isVisible());
  EXPECT_EQ(t.f.PctBLKG->visibleRegion().boundingRect().size(), t.f.PctBLKG->size());

  // The last prices under an editor on that line.
  t.f.txtEdit2->setGeometry(t.f.txtEdit2->x(), v.y() + t.centro(v, ultima, 8).y(), 80, v.rowHeightPixels());
  t.f.List3->clear();
  for (int i = 0; i < 11; ++i) t.f.List3->addItem(QStringLiteral("precio %1").arg(i));
  QPoint bajo(t.f.txtEdit2->x(), t.f.txtEdit2->y() + t.f.txtEdit2->height());
  EXPECT_EQ(t.f.List3->parentWidget(), &t.f);
  t.f.List3->setGeometry(QRect(t.f.txtEdit2->parentWidget()->mapTo(&t.f, bajo), QSize(100, 40)));
  t.f.List3->show();
  EXPECT_EQ(t.f.List3->visibleRegion().boundingRect().size(), t.f.List3->size());
}

TEST(PideBLKG, AlEntrarPorCursorODobleClicYAlSalirSoloConEditor) {
  Form t;
  t.art().setTextMatrix(1, 0, QStringLiteral("4001"));
  t.art().setTextMatrix(1, 5, QStringLiteral("KG"));
  t.art().setTextMatrix(1, 102, QStringLiteral("BOLSA"));
  t.enfoca(t.vista(), 1, 8);
  t.f.PctBLKG->hide();
  QTest::keyClick(&t.vista(), Qt::Key_Left);
  EXPECT_FALSE(t.f.PctBLKG->isVisible());
  QTest::keyClick(&t.vista(), Qt::Key_Right);  // EnterCell on the quantity
  EXPECT_TRUE(t.f.PctBLKG->isVisible());
  t.f.PctBLKG->hide();
  t.vista().setFocus();
  QTest::mouseDClick(t.vista().viewport(), Qt::LeftButton, {}, t.centro(t.vista(), 1, 8));
  EXPECT_TRUE(t.f.PctBLKG->isVisible());
  // Leaving the quantity without an editor open does not open it.
  t.f.PctBLKG->hide();
  t.f.txtEdit2->hide();
  t.art().setCol(9);
  EXPECT_FALSE(t.f.PctBLKG->isVisible());
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// ---- The last ten prices ----

QString doceLineas() {
  QString s;
  for (int i = 1; i <= 12; ++i) {
    const QString id = QStringLiteral("0001%1B").arg(i, 8, 10, QLatin1Char('0'));
    s += QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha) VALUES "
                        "('FC', '%1', 0, 'C0001', 'Juan Perez', '%2/03/2026')\n")
             .arg(id)
             .arg(i, 2, 10, QLatin1Char('0'));
    s += QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IDUNIDAD, CANTIDAD, "
                        "IMPORTE_S_IVA, AlicIVA) VALUES ('FC', '%1', 0, '                     1001', 'UN  ', %2, %3, 21)\n")
             .arg(id)
             .arg(i)
             .arg(100 + i);
  }
  // Another customer, another article and another type do not count.
  s += "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha) VALUES ('FC', '000100000099B', 0, 'C0002', 'Otro', '30/03/2026')\n"
       "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES ('FC', '000100000099B', 0, '                     1001', 99)\n"
       "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha) VALUES ('NC', '000100000098B', 0, 'C0001', 'Juan Perez', '30/03/2026')\n"
       "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES ('NC', '000100000098B', 0, '                     1001', 98)\n";
  return s;
}

TEST(UltimosDiezPrecios, LosDiezMasNuevosDelClienteEnElTipoBase) {
  for (const char* entrada : {"Factura                                    FC", "Factura Contado                            FC-C"}) {
    SCOPED_TRACE(entrada);
    Form t(doceLineas());
    {
      QSignalBlocker quieto(t.f.CmbTC);
      t.f.CmbTC->addItem(QLatin1String(entrada));
      t.f.CmbTC->setCurrentIndex(t.f.CmbTC->count() - 1);
    }
    t.f.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral(" C0001 "));
    t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
    t.f.grillas().UltimosDiezPrecios();
    db::Recordset& rs = t.f.LrcsUltimosPrecios;
    ASSERT_NE(rs.State(), 0);
    std::vector<std::string> nombres;
    for (int i = 0; i < rs.fieldCount(); ++i) nombres.push_back(str(rs.Fields(i).Name().toUpper()));
    EXPECT_EQ(nombres, (std::vector<std::string>{"TC", "IDCOMPROBANTE", "FECHA", "CUENTA", "RAZON_SOCIAL", "IDUNIDAD",
                                                 "CANTIDAD", "IMPORTE_S_IVA", "ALICIVA"}));
    std::vector<int> cantidades;
    for (; !rs.EOF(); rs.MoveNext()) {
      cantidades.push_back(rt::CInt(rs.value(6)));
      EXPECT_EQ(str(rt::toText(rs.value(0))), "FC");
      EXPECT_EQ(str(rt::toText(rs.value(4))), "Juan Perez");
    }
    EXPECT_EQ(cantidades, (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
    EXPECT_TRUE(t.dialogs.asked().empty());
  }
}

TEST(UltimosDiezPrecios, AlSalirDeLaCeldaConDiezYEnLaListaDelPrecio) {
  Form t(doceLineas());
  t.tipoDeLista("Factura");
  t.f.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0001"));
  t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
  t.f.ChkUltimosDiez->setChecked(true);
  t.enfoca(t.vista(), 1, 0);
  QTest::keyClick(&t.vista(), Qt::Key_Right);  // leaves the code: the prices are read
  ASSERT_NE(t.f.LrcsUltimosPrecios.State(), 0);
  t.art().setCol(16);
  QTest::keyClick(&t.vista(), Qt::Key_1);  // typing the price lists them
  ASSERT_TRUE(t.f.List3->isVisible());
  EXPECT_EQ(t.f.List3->count(), 11);  // a heading, then the ten
  EXPECT_TRUE(t.f.List3->item(1)->text().contains(QStringLiteral("FC 000100000012B")));
  QTest::keyClick(t.f.txtEdit2, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), t.f.List3);
  QTest::keyClick(t.f.List3, Qt::Key_Down);
  QTest::keyClick(t.f.List3, Qt::Key_Return);
  EXPECT_FALSE(t.f.List3->isVisible());
  EXPECT_EQ(str(t.art().TextMatrix(1, 16)), "112");  // as the list holds it; the field validation formats it
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(UltimosDiezPrecios, UnaLecturaFallidaDejaLaListaVacia) {
  Form t(doceLineas());
  t.ejecuta(QStringLiteral("DROP TABLE V_MV_CPTEINSUMOS"));
  t.f.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0001"));
  t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
  t.dialogs.expectMsgBox().answer(ui::vbAbort);
  t.f.grillas().UltimosDiezPrecios();
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_TRUE(t.f.LrcsUltimosPrecios.State() == 0 || t.f.LrcsUltimosPrecios.EOF());
  t.art().setCol(16);
  t.f.ChkUltimosDiez->setChecked(true);
  t.f.txtEdit2->show();
  t.f.txtEdit2->setText(QStringLiteral("1"));
  EXPECT_FALSE(t.f.List3->isVisible());
}

// ---- The demo: the operator's line ----

TEST(DemoEventos, CodigoEnterCuentaEnterMuestraCantidadItemsYTotal) {
  vouchertest::SesionDemo demo;
  rt::setLogicalDpi(96);
  {
    ScriptedDialogs dialogs;
    voucher::FrmMvVentas f;
    ASSERT_TRUE(abreParaEntrada(f));
    // The demo's operator, who may use every price class, with the class the customer would bring.
    data::gDB().gUsuario = QStringLiteral("DEMO");
    f.CampoCabecera(QStringLiteral("CLASEPR"))->setText(QStringLiteral("1"));
    ASSERT_TRUE(muestraActivo(f));
    ui::FlexGridView& v = *f.VistaMSFlexGrid2;
    v.setFocus();
    QTest::keyClick(&v, '1');
    QTest::keyClicks(f.txtEdit2, QStringLiteral("001"));
    QTest::keyClick(f.txtEdit2, Qt::Key_Return);
    EXPECT_EQ(f.MSFlexGrid2.Col(), 8);
    // The operator types over the proposed quantity: the first key opens the cell's editor.
    QTest::keyClick(&v, '3');
    QTest::keyClicks(f.txtEdit2, QStringLiteral("*12"));
    QTest::keyClick(f.txtEdit2, Qt::Key_Return);
    EXPECT_EQ(str(f.MSFlexGrid2.TextMatrix(1, 8)), "36,00");
    EXPECT_EQ(str(f.StatB.Text(2)), "Items: 1");
    EXPECT_FALSE(f.LblTotal->text().isEmpty());
    // The demo's "FC" A prints ten lines.
    f.CampoCabecera(QStringLiteral("LETRA"))->setText(QStringLiteral("A"));
    const int i = f.CmbTC->findText(QStringLiteral("FC"), Qt::MatchEndsWith);
    if (i >= 0 && f.CmbTC->currentIndex() != i) f.tipos().SeleccionaTC(i);
    f.tipos().DetalleOn(true);
    f.CampoCabecera(QStringLiteral("LETRA"))->setText(QStringLiteral("A"));
    f.MSFlexGrid2.setRows(11);
    for (int r = 1; r <= 10; ++r) f.MSFlexGrid2.setTextMatrix(r, 0, QStringLiteral("1001"));
    f.MSFlexGrid2.setRow(10);
    f.MSFlexGrid2.setCol(0);
    v.setFocus();
    dialogs.expectMsgBox().promptContains(QStringLiteral("Comprobantes 10")).answer(ui::vbOK);
    QTest::keyClick(&v, Qt::Key_Insert);
    EXPECT_EQ(f.MSFlexGrid2.Rows(), 11);
    QTest::keyClick(&v, Qt::Key_Delete);
    EXPECT_EQ(f.MSFlexGrid2.Rows(), 10);
    QTest::keyClick(&v, Qt::Key_Insert);
    EXPECT_EQ(f.MSFlexGrid2.Rows(), 11);
    EXPECT_EQ(dialogs.remaining(), 0);
  }
  rt::setLogicalDpi(0);
  data::Session::reset();
}

}  // namespace
}  // namespace eventos_test
