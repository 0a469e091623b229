// The article search window opened from the demo invoice (Ctrl+B) and its selection handed over
// with "F2-Aceptar y Cerrar": the window's fields from the voucher, the rows entered, the
// quantity left in the open editor, the empty row of a clear "Cod.Barra".
#include "voucher/bulk/BulkFixture.h"

#include "articles/DisposicionBorrador.h"
#include "articles/FrmConsArticulos.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/grids/DisposicionBorradorIR.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace borrador_test {
namespace {

using bulktest::col::Cant;
using bulktest::col::IdArticulo;

struct Borrador : bulktest::Comprobante {
  Borrador() { anterior = articles::setDisposicionBorrador(std::make_shared<voucher::DisposicionBorradorIR>()); }
  ~Borrador() {
    if (articles::FrmConsArticulos::hayInstancia()) delete &articles::FrmConsArticulos::instancia();
    articles::setDisposicionBorrador(anterior);
  }
  articles::FrmConsArticulos& abre() {
    dialogs.allowUnasked();
    bulk().MnuInsertarBorrador_Click();
    return articles::FrmConsArticulos::instancia();
  }
  // The selection as an operator leaves it: code and quantity per row, one empty row last.
  void selecciona(articles::FrmConsArticulos& w, const QList<QPair<const char*, const char*>>& filas) {
    ui::FlexGrid& g = w.MSFlexGrid2;
    g.setRows(static_cast<int>(filas.size()) + 2);
    int r = 1;
    for (const auto& f : filas) {
      g.setTextMatrix(r, 0, QLatin1String(f.first));
      g.setTextMatrix(r, Cant, QLatin1String(f.second));
      ++r;
    }
  }
  std::shared_ptr<articles::DisposicionBorrador> anterior;
};

TEST(Borrador, AbreLaVentanaConLosDatosDelComprobante) {
  Borrador t;
  ASSERT_TRUE(t.prepara());
  t.caja("IDDEPOSITO").clear();
  articles::FrmConsArticulos& w = t.abre();
  EXPECT_TRUE(w.DesdeForm);
  EXPECT_TRUE(w.EsVentas);
  EXPECT_FALSE(w.EsCompras);
  EXPECT_EQ(str(w.jDeposito), "1");
  EXPECT_EQ(w.Destino, static_cast<articles::DestinoBorrador*>(&t.f));
  EXPECT_EQ(str(w.txtFields[7]->text()), str(t.f.TextoCaja("IDLISTA")));
  EXPECT_TRUE(w.isVisible());
  // A second Ctrl+B sets the open window again and empties its selection.
  t.selecciona(w, {{"1001", "2"}});
  t.caja("IDDEPOSITO").setText(QStringLiteral("2"));
  articles::FrmConsArticulos& otra = t.abre();
  EXPECT_EQ(&otra, &w);
  EXPECT_EQ(str(w.jDeposito), "2");
  EXPECT_TRUE(w.MSFlexGrid2.TextMatrix(1, 0).trimmed().isEmpty());
}

TEST(Borrador, EntregaLaSeleccionAlComprobante) {
  Borrador t;
  ASSERT_TRUE(t.prepara());
  t.f.ChkCodigoBarra->setChecked(true);
  articles::FrmConsArticulos& w = t.abre();
  t.selecciona(w, {{"1001", "2"}, {"  ", "5"}, {"1002", "0"}, {"1003", "12345678"}});
  w.CmdAceptaCierra_Click();
  // An empty code is passed over; the quantity stays as written and the editor is left open
  // on the last line's quantity.
  EXPECT_EQ(t.filas().mid(0, 3), (QStringList{"1001|2", "1002|0", "1003|12345678"}));
  EXPECT_TRUE(t.f.txtEdit2->isVisible());
  EXPECT_EQ(str(t.f.txtEdit2->text()), "12345678");
  EXPECT_FALSE(t.f.estado.mCargaAutomatica);
  EXPECT_FALSE(articles::FrmConsArticulos::hayInstancia() && articles::FrmConsArticulos::instancia().isVisible());
}

TEST(Borrador, CeroMuestraUnoYCodBarraLimpioDejaUnaFilaVacia) {
  Borrador t;
  ASSERT_TRUE(t.prepara());
  t.f.ChkCodigoBarra->setChecked(false);
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  g.setTextMatrix(1, IdArticulo, QStringLiteral("1003"));  // a filled last row stays
  articles::FrmConsArticulos& w = t.abre();
  t.selecciona(w, {{"1001", "0"}});
  t.bulk().ObtieneBorrador(w.MSFlexGrid2);
  EXPECT_EQ(t.filas(), (QStringList{"1003|", "1001|0", "|"}));
  EXPECT_EQ(str(t.f.txtEdit2->text()), "1");
}

TEST(Borrador, SoloLaFilaVaciaNoEntraNadaYUnaCantidadNoNumericaSeRechaza) {
  Borrador t;
  ASSERT_TRUE(t.prepara());
  t.f.ChkCodigoBarra->setChecked(true);
  articles::FrmConsArticulos& w = t.abre();
  t.selecciona(w, {});
  t.bulk().ObtieneBorrador(w.MSFlexGrid2);
  EXPECT_EQ(t.filas(), QStringList{QStringLiteral("|")});
  t.selecciona(w, {{"1001", "abc"}, {"1002", "3"}});
  t.bulk().ObtieneBorrador(w.MSFlexGrid2);
  // "abc" is refused on 1001's own row, marked; 1002 goes below it with its quantity.
  EXPECT_EQ(str(t.celda(1, IdArticulo)), "1001");
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  g.setRow(1);
  g.setCol(Cant);
  EXPECT_TRUE(g.CellFontBold());
  EXPECT_EQ(str(t.celda(2, IdArticulo)), "1002");
  EXPECT_EQ(str(t.celda(2, Cant)), "3");
}

TEST(Borrador, UnComprobanteQueSeCierraNoQuedaEnLaVentana) {
  Borrador t;
  ASSERT_TRUE(t.prepara());
  auto otro = std::make_unique<voucher::FrmMvVentas>();
  t.dialogs.allowUnasked();
  otro->insercionMasiva().MnuInsertarBorrador_Click();
  ASSERT_TRUE(articles::FrmConsArticulos::hayInstancia());
  QPointer<articles::FrmConsArticulos> w = &articles::FrmConsArticulos::instancia();
  EXPECT_EQ(w->Destino, static_cast<articles::DestinoBorrador*>(otro.get()));
  otro.reset();
  // The window lets go of the voucher and goes itself.
  EXPECT_TRUE(w.isNull() || w->Destino == nullptr);
  EXPECT_FALSE(articles::FrmConsArticulos::hayInstancia());
  QTest::qWaitFor([&] { return w.isNull(); }, 5000);
  EXPECT_TRUE(w.isNull());
}

}  // namespace
}  // namespace borrador_test
