// Closing the demo's window with a voucher half typed: an invoice asks the cancel password, an
// order asks whether to abandon it; refused, the window and the voucher stay; accepted, the
// program ends. An empty voucher closes at once.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QPushButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>
#include <optional>

namespace democierre_test {
namespace {

namespace col = common::ColArticulo;

struct Cierre : vouchertest::FormularioDemo {
  // A voucher of type `tc` to C0001 with two units of 1001.
  void aMedias(const char* tc) {
    f.estado.pLlamadaInterna = false;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QLatin1String(tc)));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::Cant, QStringLiteral("2")));
  }
  void clave(const std::optional<QString>& texto) {
    dialogs.expectModal().form(QStringLiteral("FrmInputContrasenia")).answer([texto](QDialog& d) {
      auto& p = static_cast<ui::FrmInputContrasenia&>(d);
      if (!texto) {
        p.CmdCancelar()->click();
        return 0;
      }
      p.txtfields()->setText(*texto);
      p.CmdAceptar()->click();
      return 1;
    });
  }
  void abandona(int respuesta) {
    dialogs.expectMsgBox().prompt(QStringLiteral("¿Realmente desea abandonar la carga de datos?")).answer(respuesta);
  }
  bool conLinea() { return f.MSFlexGrid2.TextMatrix(1, col::IdArticulo).trimmed() == QLatin1String("1001"); }
};

}  // namespace

TEST(CierreDemo, UnComprobanteAMediasNoSePierdeSinLaPalabraDelOperador) {
  struct Caso {
    const char* nombre;
    const char* tc;
    std::function<void(Cierre&)> rehusa, acepta;
  } casos[] = {
      {"factura: la clave", "FC", [](Cierre& c) { c.clave(std::nullopt); }, [](Cierre& c) { c.clave(QStringLiteral("demo")); }},
      {"factura: una clave mala tampoco", "FC",
       [](Cierre& c) {
         c.clave(QStringLiteral("otra"));
         c.dialogs.expectMsgBox().prompt(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"));
       },
       [](Cierre& c) { c.clave(QStringLiteral("demo")); }},
      {"pedido: la confirmacion", "NP", [](Cierre& c) { c.abandona(ui::vbNo); }, [](Cierre& c) { c.abandona(ui::vbYes); }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Cierre c;
    ASSERT_TRUE(c.cargado);
    c.aMedias(k.tc);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    c.f.show();
    k.rehusa(c);
    EXPECT_FALSE(c.f.close());
    EXPECT_EQ(c.dialogs.remaining(), 0);
    EXPECT_TRUE(c.f.isVisible());
    EXPECT_FALSE(c.f.Terminado());
    EXPECT_TRUE(c.conLinea());
    // The next close asks the same again; granted, the window goes and the program ends.
    k.acepta(c);
    EXPECT_TRUE(c.f.close());
    EXPECT_EQ(c.dialogs.remaining(), 0);
    EXPECT_TRUE(c.f.Terminado());
    EXPECT_FALSE(c.f.isVisible());
  }
}

TEST(CierreDemo, UnComprobanteVacioCierraSinPreguntar) {
  vouchertest::FormularioDemo c;
  ASSERT_TRUE(c.cargado);
  c.f.estado.pLlamadaInterna = false;
  c.f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  c.f.show();
  EXPECT_TRUE(c.f.close());
  EXPECT_TRUE(c.dialogs.asked().empty());
  EXPECT_TRUE(c.f.Terminado());
}

// Escape on a half-typed voucher, the cancel password (or the abandon question) granted: the
// voucher goes and the form is ready for the next one, its customer box taking the focus and
// the account the operator types, with no box about the date.
TEST(CierreDemo, EscapeYLaClaveDejanElFormularioListoParaElSiguiente) {
  struct Caso {
    const char* nombre;
    const char* tc;
    std::function<void(Cierre&)> acepta;
  } casos[] = {
      {"factura", "FC", [](Cierre& c) { c.clave(QStringLiteral("demo")); }},
      {"pedido", "NP", [](Cierre& c) { c.abandona(ui::vbYes); }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Cierre c;
    ASSERT_TRUE(c.cargado);
    c.aMedias(k.tc);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(vouchertest::muestraActivo(c.f));
    c.f.VistaMSFlexGrid2->setFocus();
    c.asienta();
    k.acepta(c);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &c.f, Qt::Key_Escape);
    c.asienta();
    EXPECT_EQ(c.dialogs.remaining(), 0);
    EXPECT_FALSE(c.conLinea());
    EXPECT_TRUE(c.f.isVisible());
    QLineEdit& cuenta = c.caja("CUENTA");
    ASSERT_TRUE(c.enfoca(cuenta));
    cuenta.selectAll();
    const size_t preguntas = c.dialogs.asked().size();
    QTest::keyClicks(&cuenta, QStringLiteral("C0001"));
    QTest::keyClick(&cuenta, Qt::Key_Return);
    c.asienta();
    EXPECT_EQ(c.dialogs.asked().size(), preguntas);
    EXPECT_EQ(cuenta.text().trimmed().toStdString(), "C0001");
    EXPECT_FALSE(c.f.CampoCabecera(QStringLiteral("NOMBRE"))->text().trimmed().isEmpty());
  }
}
}  // namespace democierre_test
