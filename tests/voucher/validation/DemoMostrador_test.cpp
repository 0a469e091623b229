// Lines typed at the counter on the shown demo form, key by key as the operator types them: a
// case barcode keeps the case's price when its proposed quantity is confirmed, an Enter after a
// barcode is never lost (the next barcode starts the next line), and a quantity that is no
// number is refused with its reason, the line's description untouched.
#include "support/Texto.h"
#include "voucher/DemoFormFixture.h"
#include "voucher/TotalesOperador.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/DialogService.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace demomostrador_test {
namespace {

namespace col = common::ColArticulo;

struct Mostrador : vouchertest::FormularioDemo {
  bool prepara(const char* cuenta = "C9999") { return facturaEnLaGrilla(cuenta); }
  // What the operator types, then Enter, into whatever has the focus.
  void teclea(const char* texto) {
    for (const char c : std::string(texto)) {
      QTest::keyClick(QApplication::focusWidget(), c);
      asienta();
    }
    enter();
  }
  void enter() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    asienta();
  }
  QString celda(int fila, int columna) { return f.MSFlexGrid2.TextMatrix(fila, columna).trimmed(); }
  // Code, quantity and total, the amounts as numbers ("1,00" is 1).
  std::string linea(int fila) {
    const auto numero = [&](int c) { return QString::number(helper::utiles().TextoADouble(celda(fila, c))); };
    return str(celda(fila, col::IdArticulo) + QLatin1Char(' ') + numero(col::Cant) + QLatin1Char(' ') + numero(col::Total));
  }
};

}  // namespace

TEST(MostradorDemo, LaCajaConfirmadaConEnterConservaSuPrecio) {
  Mostrador d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.prepara());
  d.teclea("1779000100001");
  const QString total = QString::number(helper::utiles().TextoADouble(d.celda(1, col::Total)));
  ASSERT_EQ(str(total), "18150");  // ten of 1815
  EXPECT_EQ(d.f.MSFlexGrid2.Col(), col::Cant);
  EXPECT_EQ(d.linea(1), "1001 1 " + str(total));
  d.enter();  // the proposed quantity, 1 case
  EXPECT_EQ(d.linea(1), "1001 1 " + str(total));
  EXPECT_NE(d.f.MSFlexGrid2.Col(), col::Cant);
  // Typed again in the cell's editor, the same quantity keeps the case's price.
  d.f.MSFlexGrid2.setRow(1);
  d.f.MSFlexGrid2.setCol(col::Cant);
  d.f.VistaMSFlexGrid2->setFocus();
  d.asienta();
  d.teclea("1");
  EXPECT_EQ(d.linea(1), "1001 1 " + str(total));
  EXPECT_EQ(d.dialogs.remaining(), 0);
}

TEST(MostradorDemo, ElEnterTrasUnCodigoDeBarrasNoSePierde) {
  Mostrador d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.prepara());
  d.teclea("7790001000017");
  d.enter();  // the quantity proposed
  d.teclea("7790003000011");
  d.enter();
  EXPECT_EQ(d.linea(1), "1001 1 1815");
  EXPECT_EQ(d.linea(2), "1003 1 2541");
  EXPECT_EQ(d.dialogs.remaining(), 0);
}

TEST(MostradorDemo, UnaCantidadQueNoEsNumeroSeRechazaConSuMotivo) {
  Mostrador d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.prepara());
  // With or without the barcode mode ("Cod.Barra", which marks a refused code on its line).
  if (!d.f.ChkCodigoBarra->isChecked())
    QTest::mouseClick(d.f.ChkCodigoBarra, Qt::LeftButton, {}, d.f.ChkCodigoBarra->rect().center());
  ASSERT_TRUE(d.f.ChkCodigoBarra->isChecked());
  d.f.VistaMSFlexGrid2->setFocus();
  d.asienta();
  d.teclea("1001");
  // In barcode mode the line is done at once: the operator goes back to its quantity.
  d.f.MSFlexGrid2.setRow(1);
  d.f.MSFlexGrid2.setCol(col::Cant);
  d.f.VistaMSFlexGrid2->setFocus();
  d.asienta();
  const QString descripcion = d.celda(1, col::Descripcion);
  ASSERT_FALSE(descripcion.isEmpty());
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("numerico"));
  d.teclea("abc");
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(str(d.celda(1, col::Descripcion)), str(descripcion));
  EXPECT_EQ(d.f.MSFlexGrid2.Col(), col::Cant);
}

// A sale paid short in the totals window: F2 is answered with why it is not accepted as it
// stands, in a box the operator sees; refused, nothing is saved and the voucher stays.
TEST(MostradorDemo, UnPagoMenorAlTotalNoSeAceptaSinDecirPorQue) {
  Mostrador d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.prepara("C0001"));
  d.teclea("1001");
  d.enter();
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([&](QDialog& w) {
    auto& t = static_cast<payments::FrmMvVentasTotales&>(w);
    QApplication::setActiveWindow(&w);
    t.SSTab1->setCurrentIndex(1);
    t.TxtAux1->setFocus();
    QTest::keyClicks(t.TxtAux1, QStringLiteral("01"));
    QTest::keyClick(t.TxtAux1, Qt::Key_Return);
    t.TxtAux2->selectAll();
    QTest::keyClicks(t.TxtAux2, QStringLiteral("1000"));
    QTest::keyClick(t.TxtAux2, Qt::Key_Return);
    EXPECT_TRUE(t.lblVuelto->text().startsWith(QLatin1String("Faltante"))) << str(t.lblVuelto->text());
    QTest::keyClick(&w, Qt::Key_F2);
  });
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("inferior al facturado")).answer(ui::vbNo);
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_TRUE(d.f.estado.mIdCpteGrabado.isEmpty());
  EXPECT_EQ(d.linea(1), "1001 1 1500");
}

// The voucher-type list opens under its box: a click on the box never lands on another type.
TEST(MostradorDemo, LaListaDeTiposSeAbreBajoSuCaja) {
  Mostrador d;
  ASSERT_TRUE(d.cargado);
  d.f.resize(1280, 1024);
  ASSERT_TRUE(d.prepara("C0001"));
  QComboBox& tipos = *d.f.CmbTC;
  QTest::mouseClick(&tipos, Qt::LeftButton, {}, tipos.rect().center());
  QWidget* lista = tipos.view()->window();
  ASSERT_TRUE(QTest::qWaitFor([&] { return lista->isVisible(); }, 5000));
  const QRect caja(tipos.mapToGlobal(QPoint(0, 0)), tipos.size());
  EXPECT_GE(lista->geometry().top(), caja.bottom() - 2) << lista->geometry().top() << " " << caja.bottom();
  EXPECT_LE(std::abs(lista->geometry().left() - caja.left()), 4);
  tipos.hidePopup();
}

// The demo's A series stands behind the invoices stored at its point of sale: the header
// proposes the number the save takes, and the invoice is saved under it without renumbering.
TEST(MostradorDemo, LaFacturaSeGrabaConElNumeroQueMuestraLaCabecera) {
  Mostrador d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.prepara("C0001"));
  const QString mostrada = d.caja("SUCURSAL").text() + d.caja("NUMERO").text() + d.caja("LETRA").text();
  ASSERT_EQ(str(mostrada.right(1)), "A");
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(mostrada)), 0);
  d.teclea("1001");
  d.enter();
  bool contado = true;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(str(d.f.estado.mIdCpteGrabado), str(mostrada));
  for (const auto& a : d.dialogs.asked()) EXPECT_FALSE(a.prompt.contains(QStringLiteral("FrmMsgBox"))) << str(a.title);
}
}  // namespace demomostrador_test
