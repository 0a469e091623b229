// On the demo database, through the loaded form: the milk's barcode typed into the article cell
// gives a complete, priced line and the total follows; an over-long quantity is refused.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace demolinea_test {
namespace {

namespace col = common::ColArticulo;

}  // namespace

TEST(LineaDemo, ElCodigoDeBarrasDaUnaLineaCompletaYElTotalLaSigue) {
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ASSERT_TRUE(vouchertest::abreParaEntrada(f));
  const int fc = f.tipos().ObtieneIndexTC(QStringLiteral("FC"));
  ASSERT_GE(fc, 0);
  f.CmbTC->setCurrentIndex(fc);
  for (const auto& [campo, valor] : {std::pair{"CONDICIONIVA", "1"}, {"CLASEPR", "1"}, {"IDLISTA", "1"}, {"fecha", "15/03/2024"},
                                     {"IdDeposito", "   1"}, {"LETRA", "A"}})
    f.CampoCabecera(QLatin1String(campo))->setText(QLatin1String(valor));
  f.estado.MonedaCpte = QStringLiteral("1");
  data::gDB().gUsuario = QStringLiteral("DEMO");  // the demo's operator, who may use every class
  f.ChkUltimosDiez->setCheckState(Qt::Unchecked);
  f.ChkCodigoBarra->setChecked(true);
  ui::FlexGrid& g = f.MSFlexGrid2;
  ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("7790007000010")));

  // The line as the milk leaves it.
  struct Celda {
    int columna;
    const char* texto;
  };
  const Celda fila[] = {
      {col::IdArticulo, "7001"}, {col::Descripcion, "LECHE ENTERA 1 L SACHET"}, {col::UD, "UN"}, {col::Dep, "1"},
      {col::Cant, "1"},          {col::UDEquiv, "UN"},   {col::CantEquiv, "1"},  {col::IVA, "21"},
      {col::Importe, "1000,00"}, {col::AuxStockDisponible, "2"}, {col::RecargoIVANoInscripto, "0"},
  };
  for (const Celda& c : fila) EXPECT_EQ(str(g.TextMatrix(1, c.columna)), c.texto) << c.columna;
  EXPECT_FALSE(g.TextMatrix(1, col::Total).trimmed().isEmpty());

  // The quantity re-prices and re-totals: the total label follows it.
  g.setCol(col::Cant);
  f.mCmnCptes.TextPropiedades(*f.txtEdit2, col::Cant);
  f.txtEdit2->setText(QStringLiteral("2"));
  ASSERT_TRUE(f.validacion().CampoValida(*f.txtEdit2));
  const QString total = f.LblTotal->text();
  EXPECT_TRUE(QString(total).remove(QLatin1Char('.')).contains(QStringLiteral("2420"))) << str(total);

  dialogs.expectMsgBox().prompt(QStringLiteral("Cantidad Incorrecta!"));
  f.txtEdit2->setText(QStringLiteral("12345678901"));
  EXPECT_FALSE(f.validacion().CampoValida(*f.txtEdit2));
  EXPECT_EQ(str(g.TextMatrix(1, col::Cant)), "2");
}
}  // namespace demolinea_test
