// The quick-entry bar on the loaded form over the demo database, as an operator drives it: the
// customer typed into the header, "Cod.Barra" ticked with the mouse, then an article code, a
// barcode and a scale label typed into the code box, each with Enter. Each gives a priced line,
// the total follows the lines and the focus comes back to the code box.
#include "voucher/DemoFormFixture.h"

#include "common/AccionesCpte.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/db/Trace.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace democargarapida_test {
namespace {

namespace col = common::ColArticulo;

struct Demo : vouchertest::FormularioDemo {
  // Typed into the box that has the focus, then Enter, as a barcode reader sends it.
  void escanea(const QString& texto) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w, texto);
    QTest::keyClick(w, Qt::Key_Return);
    asienta();
  }
  // An invoice to `cuenta` in the grid, "Cod.Barra" ticked with the mouse and the code box clicked.
  bool barraEnFactura(const char* cuenta) {
    if (!facturaEnLaGrilla(cuenta)) return false;
    f.ChkCodigoBarra->setChecked(false);
    QTest::mouseClick(f.ChkCodigoBarra, Qt::LeftButton, {}, f.ChkCodigoBarra->rect().center());
    asienta();
    if (!f.FrmCB->isVisible()) return false;
    QTest::mouseClick(f.TxtAux1, Qt::LeftButton);
    return QTest::qWaitFor([&] { return f.TxtAux1->hasFocus(); }, 5000);
  }
  // The voucher's entry row in the action log, as stored.
  QString filaEntrada() {
    const QString fecha = common::FilaEntradaActual().FechaHora;
    if (fecha.isEmpty()) return QStringLiteral("(none)");
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN' AND FECHAHORA = '") + fecha +
                  QLatin1Char('\'');
    data::gDB().AbrirRecordset(sql, rs);
    return rs.EOF() ? QStringLiteral("(missing)") : rt::toText(rs.value(0));
  }
  QString foco() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("nothing");
  }
};

TEST(DemoCargaRapida, CodigoBarrasYEtiquetaSonTresLineasConPrecio) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  d.caja("Fecha").setText(QStringLiteral("15/03/2024"));
  QLineEdit& cuenta = d.caja("CUENTA");
  ASSERT_TRUE(d.enfoca(cuenta));
  cuenta.selectAll();
  QTest::keyClicks(&cuenta, QStringLiteral("C0004"));
  QTest::keyClick(&cuenta, Qt::Key_Return);
  d.asienta();
  ASSERT_EQ(str(d.caja("Nombre").text().trimmed()), "Cooperativa Escolar Ltda.");

  // The tick, with the mouse, shows the bar; the operator clicks into the code box.
  d.f.ChkCodigoBarra->setChecked(false);
  ASSERT_FALSE(d.f.FrmCB->isVisible());
  QTest::mouseClick(d.f.ChkCodigoBarra, Qt::LeftButton, {}, d.f.ChkCodigoBarra->rect().center());
  d.asienta();
  ASSERT_TRUE(d.f.ChkCodigoBarra->isChecked());
  ASSERT_TRUE(d.f.FrmCB->isVisible());
  QTest::mouseClick(d.f.TxtAux1, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return d.f.TxtAux1->hasFocus(); }, 5000));

  // Article 1001 by its code and by its barcode; the cheese 01234 from a label of 4.200,00.
  // C0004 buys from list 1 (1001 at 1500, 01234 at 8000 a kilo) and is exempt from VAT on
  // articles: 1500 a unit; the label's amount in kilos to two decimals, 0,52, at the price that
  // keeps the label's amount, which is the line's total.
  const struct {
    const char* escrito;
    const char* codigo;
    const char* cantidad;
    const char* precio;
    const char* total;
  } lineas[] = {
      {"1001", "1001", "1", "1500", "1500"},
      {"7790001000017", "1001", "1", "1500", "1500"},
      {"2012344200000", "01234", "0,52", "8076,92", "4200"},
  };
  helper::ClsUtiles& u = helper::utiles();
  for (const auto& l : lineas) {
    SCOPED_TRACE(l.escrito);
    ASSERT_EQ(str(d.foco()), "TxtAux1");
    d.escanea(QLatin1String(l.escrito));
    EXPECT_EQ(d.dialogs.remaining(), 0);
  }
  const ui::FlexGrid& g = d.f.MSFlexGrid2;
  ASSERT_EQ(g.Rows(), 5) << "three lines and the empty last row";
  rt::Money suma;
  for (int i = 0; i < 3; ++i) {
    const auto& l = lineas[i];
    const int r = i + 1;
    SCOPED_TRACE(l.escrito);
    EXPECT_EQ(str(g.TextMatrix(r, col::IdArticulo).trimmed()), l.codigo);
    EXPECT_EQ(u.TextoACurrency(g.TextMatrix(r, col::Cant)), u.TextoACurrency(QLatin1String(l.cantidad)));
    EXPECT_EQ(u.TextoACurrency(g.TextMatrix(r, col::Importe)), u.TextoACurrency(QLatin1String(l.precio)));
    const rt::Money total = u.TextoACurrency(g.TextMatrix(r, col::TotalFinal));
    EXPECT_EQ(total, u.TextoACurrency(QLatin1String(l.total)));
    suma += total;
  }
  EXPECT_TRUE(g.TextMatrix(4, col::IdArticulo).trimmed().isEmpty());
  EXPECT_EQ(suma, rt::Money::fromUnits(7200));
  EXPECT_EQ(u.TextoACurrency(d.f.LblTotal->text()), suma) << str(d.f.LblTotal->text());
  EXPECT_EQ(str(d.foco()), "TxtAux1");
  EXPECT_TRUE(d.f.TxtAux1->text().isEmpty());
  EXPECT_TRUE(d.f.TxtAux2->text().isEmpty());
}

// An unknown code read in the bar: refused with its reason, and the focus back in the code box
// for the next reading, not on the form's next box.
TEST(DemoCargaRapida, CodigoInexistenteDejaElFocoEnElCodigo) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.barraEnFactura("C0004"));
  // The program's own windows, each answered by a key once it has the focus: Escape in the
  // registration window, Enter on the box that says why.
  d.f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.f));
  const bool marca = d.f.ChkMarca->isChecked();
  QStringList vistas;
  {
    vouchertest::VentanasConTeclas ventanas({Qt::Key_Escape, Qt::Key_Return});
    d.escanea(QStringLiteral("9999"));
    vistas = ventanas.vistas;
  }
  EXPECT_EQ(str(vistas.join(u',')), "articles::FrmArtAlta,QMessageBox");
  QWidget& ventana = *d.f.window();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  EXPECT_EQ(str(d.foco()), "TxtAux1");
  d.escanea(QStringLiteral("1001"));
  EXPECT_EQ(d.f.ChkMarca->isChecked(), marca);
  EXPECT_EQ(str(d.f.MSFlexGrid2.TextMatrix(1, col::IdArticulo).trimmed()), "1001");
}

// A scan validates the code and then its quantity in one key press: the voucher's action row is
// written once with the line's total, not once for the code and again for the quantity. The
// voucher's first line still inserts the row first, as typing it does.
TEST(DemoCargaRapida, UnEscaneoEscribeLaFilaDeAccionesUnaVez) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.barraEnFactura("C0004"));
  const auto escaneaTrazado = [&](const char* codigo) {
    QFile::remove(db::trace::filePath());
    db::trace::setEnabled(true);
    d.escanea(QLatin1String(codigo));
    db::trace::setEnabled(false);
    QFile traza(db::trace::filePath());
    const QByteArray texto = traza.open(QIODevice::ReadOnly) ? traza.readAll() : QByteArray();
    traza.close();
    QFile::remove(db::trace::filePath());
    return texto;
  };
  const auto cuenta = [](const QByteArray& texto, const char* sentencia) {
    // Lines naming the statement: a statement may take more than one, so scans are compared.
    int n = 0;
    for (const QByteArray& linea : texto.split('\n'))
      if (linea.contains(sentencia)) ++n;
    return n;
  };
  const QByteArray primera = escaneaTrazado("1001");
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_GE(cuenta(primera, "INSERT INTO V_MV_CPTEACCIONES"), 1);
  const int updatesPrimera = cuenta(primera, "UPDATE V_MV_CPTEACCIONES");
  EXPECT_GE(updatesPrimera, 1) << "the quantity's total over the inserted row";
  // The row written by the insertion carries no time; the later one does.
  QString fila = d.filaEntrada();
  EXPECT_TRUE(fila.endsWith(QStringLiteral(" $ 1500"))) << str(fila);

  const QByteArray segunda = escaneaTrazado("1001");
  EXPECT_EQ(cuenta(segunda, "INSERT INTO V_MV_CPTEACCIONES"), 0);
  EXPECT_EQ(cuenta(segunda, "UPDATE V_MV_CPTEACCIONES"), updatesPrimera) << segunda.toStdString();
  fila = d.filaEntrada();
  EXPECT_TRUE(fila.endsWith(QStringLiteral(" $ 3000"))) << str(fila);
  EXPECT_EQ(d.f.MSFlexGrid2.Rows(), 4);
  EXPECT_EQ(d.f.estado.mAccionesEnEspera, 0);
  EXPECT_FALSE(d.f.estado.mAccionEnEspera.pendiente);
}

}  // namespace
}  // namespace democargarapida_test
