// The article, lot and measure rules of an article line: blocked articles, the measures of timber
// mode with their colours, the lot of an incoming line, and the lots that carry a quantity.
#include "voucher/validation/LineaFixture.h"

#include "data/DB_Dll.h"
#include "platform/db/Recordset.h"
#include "stock/FrmDespacho.h"
#include "support/Texto.h"
#include "voucher/rules/Reglas.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace reglasarticulo_test {
using lineatest::Linea;
namespace col = common::ColArticulo;

namespace {

// Reads the article back from the database, so the form built from the seed text must exist before
// this is called. The code goes through art() to match the way the seed stores it.
db::Recordset fila(const char* codigo) {
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = '") + lineatest::art(codigo) + QStringLiteral("'");
  data::gDB().AbrirRecordset(sql, rs);
  return rs;
}

// M1 asks for measures and has three of them, M2 has a thickness but does not ask for measures,
// and V1 is suspended for sales.
const QString kMadera =
    lineatest::articulo("M1", "TABLA", {QStringLiteral("pidemedidas=1"), QStringLiteral("Espesor=2"), QStringLiteral("Ancho=6"),
                                        QStringLiteral("Largo=3")}) +
    lineatest::articulo("M2", "CLAVO", {QStringLiteral("pidemedidas=0"), QStringLiteral("Espesor=2")}) +
    lineatest::articulo("V1", "BLOQUEADO", {QStringLiteral("SUSPENDIDOV=1")});

}  // namespace

// The blocked article is refused in three of the four combinations. It passes only when the line
// has quantity 0 and the voucher is being revalidated; the same 0 is refused while the line is
// being entered.
TEST(ReglasArticulo, BloqueadoParaVentas) {
  const QString bloqueado = QStringLiteral(
      "El código V1 informado se encuentra bloqueado para ventas.\r\nPara usarlo debe habilitarlo desde el maestro de artículos.");
  struct Caso {
    const char* cantidad;
    bool validando;
    bool rechaza;
  };
  for (const Caso& c : {Caso{"1", false, true}, Caso{"0", false, true}, Caso{"1", true, true}, Caso{"0", true, false}}) {
    Linea f(kMadera);
    f.g.setRow(1);
    f.g.setTextMatrix(1, col::Cant, QLatin1String(c.cantidad));
    f.form.estado.mRevalidando = c.validando;
    db::Recordset rs = fila("V1");
    QString mensaje;
    int32_t repetida = 0;
    f.form.reglas().CampoValida6(rs, mensaje, QStringLiteral("V1"), repetida);
    EXPECT_EQ(f.form.estado.mErrorValidacion, c.rechaza) << c.cantidad << c.validando;
    EXPECT_EQ(mensaje, c.rechaza ? bloqueado : QString());
  }
  // The spare-part shipments check nothing.
  Linea f(kMadera);
  f.form.estado.EnvioRepuesto = true;
  db::Recordset rs = fila("V1");
  QString mensaje;
  int32_t repetida = 0;
  f.form.reglas().CampoValida6(rs, mensaje, QStringLiteral("V1"), repetida);
  EXPECT_FALSE(f.form.estado.mErrorValidacion);
}

// Thickness and width share one colour, and the length, kept in AuxCoeficiente, has its own. M1 in
// TI leaves the three at 0; in UN the length turns white (0xFFFFFF). M2 has its measures in white
// in spite of its stored thickness, because the article does not ask for them.
TEST(ReglasArticulo, LasMedidasDeLaMadera) {
  struct Caso {
    const char* codigo;
    const char* unidad;
    const char* medidas;
    ui::FlexGrid::OleColor colorEspesor, colorLargo;
  };
  const Caso casos[] = {
      {"M1", "TI", "1", 0, 0},
      {"M1", "UN", "1", 0, 0xFFFFFF},
      {"M2", "TI", "0", 0xFFFFFF, 0xFFFFFF},
  };
  for (const Caso& c : casos) {
    Linea f(kMadera);
    // Makes TI a timber unit and leaves UN as an ordinary one, which is the difference between the
    // first two cases. It is session state, so it has to be set before CampoValida4 runs.
    data::Session::current().UnidadesMaderera[0] = QStringLiteral("TI");
    f.g.setRow(1);
    f.g.setTextMatrix(1, col::UD, QLatin1String(c.unidad));
    db::Recordset rs = fila(c.codigo);
    f.form.reglas().CampoValida4(rs);
    EXPECT_EQ(str(f.en(col::PideMedidas)), c.medidas) << c.codigo << c.unidad;
    // The rule moves the grid's current column and leaves it here whatever the article, so code
    // that runs after it cannot count on the column it had before.
    EXPECT_EQ(f.g.Col(), col::AuxCoeficiente);
    EXPECT_EQ(f.g.cellForeColor(1, col::Espesor), c.colorEspesor) << c.codigo << c.unidad;
    EXPECT_EQ(f.g.cellForeColor(1, col::Ancho), c.colorEspesor) << c.codigo << c.unidad;
    EXPECT_EQ(f.g.cellForeColor(1, col::AuxCoeficiente), c.colorLargo) << c.codigo << c.unidad;
    // The stored measures are expected in the line only for an article that asks for them.
    if (QLatin1String(c.medidas) == QLatin1String("1")) {
      EXPECT_EQ(str(f.en(col::Espesor)), "2");
      EXPECT_EQ(str(f.en(col::Ancho)), "6");
      EXPECT_EQ(str(f.en(col::AuxCoeficiente)), "3");
    }
  }
}

TEST(ReglasArticulo, ElLoteDeUnaLineaQueEntra) {
  // A delivered lot invoiced: shown once, the dispatch left as it was.
  {
    Linea f;
    f.g.setRow(1);
    // Character 255 splits the lot from the rest of its item. The message drops it together with
    // the bars, so this item is shown as L7X.
    f.g.setTextMatrix(1, col::AuxNroLote, QStringLiteral("|L7") + QChar(255) + QStringLiteral("X|"));
    // The expectation is registered first because the message box opens inside the call below.
    f.dialogs.expectMsgBox().prompt(QStringLiteral("El lote de este producto es L7X")).title(QStringLiteral("Atencion")).style(
        ui::vbInformation + ui::vbOKCancel);
    QString despacho = QStringLiteral("D-0"), origen, aduana;
    f.form.reglas().ValidaLoteIngreso(QStringLiteral("FC"), despacho, origen, aduana);
    EXPECT_EQ(str(despacho), "D-0");
    EXPECT_FALSE(f.registro.contains(QStringLiteral("FrmDespacho D-0")));
  }
  struct Caso {
    const char* despacho;
    bool chkLote;
    bool pide;
  };
  // The dispatch dialog opens when there is no dispatch yet or when ChkLote is checked. D-0 with
  // the box unchecked is kept, and in the other two cases the text becomes the D-1 answered by the
  // fixture.
  for (const Caso& c : {Caso{"", false, true}, Caso{"D-0", false, false}, Caso{"D-0", true, true}}) {
    Linea f;
    f.g.setRow(1);
    f.form.ChkLote->setChecked(c.chkLote);
    QString despacho = QLatin1String(c.despacho), origen, aduana;
    f.form.reglas().ValidaLoteIngreso(QStringLiteral("RM"), despacho, origen, aduana);
    EXPECT_EQ(f.registro.contains(QStringLiteral("FrmDespacho ") + QLatin1String(c.despacho)), c.pide) << c.despacho << c.chkLote;
    EXPECT_EQ(str(despacho), c.pide ? "D-1" : c.despacho);
  }
}

TEST(ReglasArticulo, ElDialogoDelDespacho) {
  Linea f;
  // The stock library's dialog through the services' forward: the three texts proposed and read
  // back, a cancel empties them.
  class ServiciosPropios : public voucher::Servicios {
   public:
    using Servicios::Servicios;
  };
  auto& propios = f.form.instala<ServiciosPropios>();
  f.dialogs.expectModal().form(QStringLiteral("FrmDespacho")).drive([](QDialog& d) {
    // The cast is unchecked and relies on the form name given to the expectation.
    auto& despacho = static_cast<stock::FrmDespacho&>(d);
    EXPECT_EQ(despacho.TxtFields(1)->text(), QStringLiteral("D-9"));
    despacho.TxtFields(0)->setText(QStringLiteral("BR"));
    despacho.TxtFields(2)->setText(QStringLiteral("ROSARIO"));
    despacho.CmdAceptar_Click();
  });
  QString despacho = QStringLiteral("D-9"), origen, aduana;
  propios.FrmDespacho(despacho, origen, aduana);
  // The joined text also fixes the field order: field 1 is the dispatch, field 0 the origin and
  // field 2 the customs office.
  EXPECT_EQ(str(despacho + origen + aduana), "D-9BRROSARIO");
  f.dialogs.expectModal().form(QStringLiteral("FrmDespacho")).drive([](QDialog& d) {
    static_cast<stock::FrmDespacho&>(d).CmdCancelar_Click();
  });
  // The three variables still hold the accepted texts, so finding them empty afterwards proves
  // that the cancel cleared them.
  propios.FrmDespacho(despacho, origen, aduana);
  EXPECT_TRUE((despacho + origen + aduana).isEmpty());
}

TEST(ReglasArticulo, LosLotesConCantidad) {
  Linea f;
  const QChar c255(255);
  // Lots and quantities are paired by position: A has 2, B has 0 and drops out, C has 1. The
  // 01/2030 after character 255 is not part of the lot, and the result joins A and C with a
  // semicolon.
  const QString lotes = QStringLiteral("|A") + c255 + QStringLiteral("01/2030|B") + c255 + QStringLiteral("|C") + c255 + QStringLiteral("|");
  const QString esperado = lineatest::art("A") + QStringLiteral(";") + lineatest::art("C");
  EXPECT_EQ(f.form.reglas().LotesReales(lotes, QStringLiteral("|2|0|1|")), esperado);
  EXPECT_EQ(str(f.form.reglas().LotesReales(QString(), QString())), "");
  // An item without character 255 is wholly the lot.
  EXPECT_EQ(f.form.reglas().LotesReales(QStringLiteral("|Z9|"), QStringLiteral("|1|")), lineatest::art("Z9"));
}
}  // namespace reglasarticulo_test
