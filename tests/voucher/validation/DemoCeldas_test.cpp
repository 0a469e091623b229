// On the demo database, through the loaded form: a line discount above the cap is refused, a
// task code fills its line and the total, and an other-concept amount of a "B" voucher loses
// its VAT.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "articles/FrmSexoTalleColor.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include "platform/report/Rtf.h"
#include "voucher/side/FrmDatosAdicTareas.h"

#include <gtest/gtest.h>

namespace democeldas_test {
namespace {

// Builds the demo session first, then the scripted dialogs, then the form, so the form finds both
// in place and is destroyed before either. With that state set, a test enters a cell by a direct
// call to the validation, with no key events or shown window.
struct Demo {
  // The VAT condition is the one header value a test can vary: "1" by default, "4" for the "B"
  // voucher. EXPECT is used because ASSERT cannot return from a constructor, so a failed load is
  // recorded and the body still runs on.
  explicit Demo(const char* condicionIva = "1") {
    EXPECT_TRUE(vouchertest::abreParaEntrada(f));
    const int fc = f.tipos().ObtieneIndexTC(QStringLiteral("FC"));
    EXPECT_GE(fc, 0);
    f.CmbTC->setCurrentIndex(fc);
    // The first element spells out std::pair to fix the list's type; the braces after it convert
    // to it. The fields are written after the voucher type is chosen, so these values are the ones
    // that stand.
    for (const auto& [campo, valor] : {std::pair{"CONDICIONIVA", condicionIva}, {"CLASEPR", "1"}, {"IDLISTA", "1"},
                                       {"fecha", "15/03/2024"}, {"IdDeposito", "   1"}})
      f.CampoCabecera(QLatin1String(campo))->setText(QLatin1String(valor));
    f.estado.MonedaCpte = QStringLiteral("1");
    data::gDB().gUsuario = QStringLiteral("DEMO");
    f.ChkUltimosDiez->setCheckState(Qt::Unchecked);
  }
  // The order matters: the grid is placed on the cell, the editor is set up for that column, and
  // only then is the text written and validated. Row 1 is used throughout, and the result is the
  // validation's own verdict.
  bool celda(ui::FlexGrid& g, QLineEdit& editor, int columna, const QString& texto) {
    g.setRow(1);
    g.setCol(columna);
    f.mCmnCptes.TextPropiedades(editor, columna);
    editor.setText(texto);
    return f.validacion().CampoValida(editor);
  }
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(CeldasDemo, UnDescuentoSobreElTopeSeRechaza) {
  Demo d;
  ui::FlexGrid& g = d.f.MSFlexGrid2;
  ASSERT_TRUE(d.celda(g, *d.f.txtEdit2, common::ColArticulo::IdArticulo, QStringLiteral("7001")));
  const rt::Money tope = voucher::estadoVentas().MaxDto;
  // Without a cap above zero the 1 accepted at the end would prove nothing.
  ASSERT_GT(tope, rt::Money());
  // Built from the cap in force, so the test follows the demo's settings: a cap of 10 would try
  // 15.
  const QString mas = rt::CStr(rt::Value(tope + rt::Money::fromUnits(5)));
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("No se puede ingresar un descuento mayor al "));
  EXPECT_FALSE(d.celda(g, *d.f.txtEdit2, common::ColArticulo::PorcDto, mas));
  EXPECT_TRUE(d.celda(g, *d.f.txtEdit2, common::ColArticulo::PorcDto, QStringLiteral("1")));
}

TEST(CeldasDemo, CadaArticuloDeLaDemoDaUnaLineaConPrecio) {
  // Every article of the demo's general list is sold on an "FC" without a box: none lacks what
  // its line reads.
  for (const char* codigo : {"1001", "1002", "1003", "5001", "5002", "7001"}) {
    // A new form for each code, so each article lands on an untouched row 1 and cannot pass on the
    // description of the one before.
    Demo d;
    ui::FlexGrid& g = d.f.MSFlexGrid2;
    EXPECT_TRUE(d.celda(g, *d.f.txtEdit2, common::ColArticulo::IdArticulo, QLatin1String(codigo))) << codigo;
    EXPECT_FALSE(g.TextMatrix(1, common::ColArticulo::Descripcion).trimmed().isEmpty()) << codigo;
  }
}

TEST(CeldasDemo, UnaTareaLlenaSuLineaYElTotal) {
  Demo d;
  ui::FlexGrid& g = d.f.MSFlexGrid1;
  // Emptied first, so a total left by the loading cannot satisfy the last check.
  d.f.LblTotal->setText(QString());
  ASSERT_TRUE(d.celda(g, *d.f.TxtEdit, common::ColTarea::Codigo, QStringLiteral("5")));
  EXPECT_EQ(str(g.TextMatrix(1, common::ColTarea::Descripcion)), "SERVICE");
  EXPECT_EQ(str(g.TextMatrix(1, common::ColTarea::Cantidad)), "01:30");
  EXPECT_EQ(str(g.TextMatrix(1, common::ColTarea::AuxObservAdic)), "REVISION GENERAL");
  // 1.210 an hour for an hour and a half, with VAT on letter A.
  EXPECT_TRUE(QString(d.f.LblTotal->text()).remove(QLatin1Char('.')).contains(QStringLiteral("2196"))) << str(d.f.LblTotal->text());
}

TEST(CeldasDemo, LaTareaQuePideDatosAbreSuVentanaYGuardaLoAceptado) {
  for (const bool acepta : {true, false}) {
    Demo d;
    ui::FlexGrid& g = d.f.MSFlexGrid1;
    QString titulo;
    // Queued before the code is entered, because the window opens and is driven inside that call.
    // The form's name is what makes the cast below valid.
    d.dialogs.expectModal().form(QStringLiteral("FrmDatosAdicTareas")).drive([&](QDialog& dlg) {
      auto& datos = static_cast<voucher::FrmDatosAdicTareas&>(dlg);
      titulo = datos.lblTarea->text();
      if (!acepta) return datos.CmdCancelar_Click();
      datos.txtRtf->setPlainText(QStringLiteral("equipo con garantia"));
      datos.txtTecnico->setText(QStringLiteral("1"));
      datos.CmdAceptar_Click();
    });
    // The code is accepted either way: cancelling the window does not refuse the task.
    ASSERT_TRUE(d.celda(g, *d.f.TxtEdit, common::ColTarea::Codigo, QStringLiteral("7"))) << acepta;
    EXPECT_TRUE(titulo.contains(QStringLiteral("SERVICE DE EQUIPO"))) << str(titulo);
    EXPECT_EQ(str(g.TextMatrix(1, common::ColTarea::Descripcion)), "SERVICE DE EQUIPO");
    if (acepta) {
      // The accepted text is kept in the cell as RTF, so it is turned back into plain text before
      // comparing.
      EXPECT_EQ(str(report::rtfATexto(g.TextMatrix(1, common::ColTarea::AuxObservAdic).toUtf8()).trimmed()),
                "equipo con garantia");
      EXPECT_EQ(str(g.TextMatrix(1, common::ColTarea::AuxIdTecnico)), "1");
    } else {
      // Closed without accepting: the task's own additional text stays.
      EXPECT_EQ(str(g.TextMatrix(1, common::ColTarea::AuxObservAdic)), "REVISION DEL EQUIPO");
    }
  }
}

TEST(CeldasDemo, UnOtroConceptoDeUnaFacturaBPierdeElIva) {
  Demo d("4");
  ui::FlexGrid& g = d.f.MSFlexGrid3;
  ASSERT_TRUE(d.celda(g, *d.f.txtEdit3, common::ColOtroConcepto::Importe, QStringLiteral("121")));
  // 121 / 1.21 = 100; removing ",00" lets "100" and "100,00" both pass.
  EXPECT_EQ(str(QString(g.TextMatrix(1, common::ColOtroConcepto::ImporteSIva)).remove(QStringLiteral(",00"))), "100");
  EXPECT_EQ(str(g.TextMatrix(1, common::ColOtroConcepto::Detalle)), "...");
}
}  // namespace democeldas_test
