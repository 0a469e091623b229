// The line dialogs' own checks: the distribution's totals, and the variants a model lists.
#include "voucher/VoucherFixture.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "voucher/services/DialogosLinea.h"

#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using voucher::FrmSexoTalleColor;

QString articulo(const char* c, const char* talle) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable, TalleDefault) VALUES (") +
         vouchertest::lit(helper::utiles().AjustaCodigo(QString::fromUtf8(c), 25)) + QStringLiteral(", 'X', 'UN  ', 0, 0, ") +
         (talle ? vouchertest::lit(QString::fromUtf8(talle)) : QStringLiteral("NULL")) + QStringLiteral(")\n");
}

TEST(FrmSexoTalleColor, ListaSoloLasVariantesDelModeloConTalle) {
  vouchertest::SesionVentas s(articulo("A_1|ROJO", "S") + articulo("A_1|AZUL", "M") + articulo("AB1|ROJO", "S") +
                              articulo("A_1|NADA", nullptr) + articulo("A_1|VACIO", "") + articulo("XA_1|ROJO", "S") +
                              articulo("A_10|ROJO", "S") + articulo("50%|ROJO", "S") + articulo("500|ROJO", "S"));
  struct Caso {
    const char* modelo;
    QStringList variantes;
  } casos[] = {
      {" A_1 ", {QStringLiteral("A_1|AZUL"), QStringLiteral("A_1|ROJO")}},
      {"50%", {QStringLiteral("50%|ROJO")}},
      {"A", {}},
  };
  for (const Caso& c : casos) {
    FrmSexoTalleColor dlg;
    dlg.pArticulo = QString::fromUtf8(c.modelo);
    dlg.Form_Load();
    QStringList listados;
    for (int r = 1; r < dlg.MSFlexGrid1.Rows(); ++r) listados << dlg.MSFlexGrid1.TextMatrix(r, FrmSexoTalleColor::kColArticulo);
    EXPECT_EQ(listados, c.variantes) << c.modelo;
  }
}

TEST(FrmSexoTalleColor, AceptarConCeroConDistintaOCancelar) {
  vouchertest::SesionVentas s(articulo("M|S", "S") + articulo("M|L", "L"));
  struct Caso {
    const char* nombre;
    const char* q1;
    const char* q2;
    int pregunta;  // 0: none asked; else the answer to "distinta"
    bool cerrado;
    bool cero;
  } casos[] = {
      {"igual al original", "3", "4", 0, true, false},
      {"cero", "", "0", 0, true, true},
      {"distinta, sigue", "3", "3", ui::vbYes, true, false},
      {"distinta, vuelve", "3", "3", ui::vbNo, false, false},
  };
  for (const Caso& c : casos) {
    testsupport::ScriptedDialogs dialogs;
    if (c.cero) dialogs.expectMsgBox().prompt(QStringLiteral("La cantidad informada es 0. Se ajustaran las cantidades"));
    if (c.pregunta) dialogs.expectMsgBox().promptContains(QStringLiteral("distinta a la cantidad original")).answer(c.pregunta);
    FrmSexoTalleColor dlg;
    dlg.pArticulo = QStringLiteral("M");
    dlg.pCantOriginal = 7;
    dlg.Form_Load();
    ASSERT_EQ(dlg.MSFlexGrid1.Rows(), 3);
    dlg.MSFlexGrid1.setTextMatrix(1, FrmSexoTalleColor::kColCantidad, QString::fromUtf8(c.q1));
    dlg.MSFlexGrid1.setTextMatrix(2, FrmSexoTalleColor::kColCantidad, QString::fromUtf8(c.q2));
    dlg.CmdAceptar_Click();
    EXPECT_EQ(dlg.pAceptar, c.cerrado) << c.nombre;
    EXPECT_EQ(dlg.pCantCero, c.cero) << c.nombre;
    EXPECT_EQ(dlg.result(), c.cerrado ? int(QDialog::Accepted) : 0) << c.nombre;
  }
  FrmSexoTalleColor dlg;
  dlg.pAceptar = true;
  dlg.CmdCancelar_Click();
  EXPECT_FALSE(dlg.pAceptar);
  EXPECT_FALSE(dlg.pCantCero);
}

}  // namespace
