// The header's boxes as the voucher reads them: index, DataField, Tag, maximum length and title
// as a golden table; the description labels; every box beside its title and as wide as its
// length asks, read from the shown window's geometry.
#include "voucher/header/CabeceraFixture.h"

#include "common/Dll_Texto.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FormFixture.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

namespace campos_test {
namespace {

// One expected box. The index is its place in the TXTFIELDS array, not its row in the table below.
struct Campo {
  int indice;
  const char* dataField;
  const char* tag;
  // 0 is what MaxLength must return for that box; the width test then asks for room for 10
  // characters.
  int largo;
  const char* titulo;  // "" none of its own: it follows the box before it
};

// The order of the rows matters: a row with an empty title is checked against the row before it,
// so NUMERO must stay right after SUCURSAL and LETRA after NUMERO. Names are compared with their
// exact case.
const Campo kEsperados[] = {
    {0, "CUENTA", "VT_CLIENTES", 15, "Cuenta"},
    {30, "SucursalCuenta", "MA_CUENTASSUC", 1, ""},
    {18, "Nombre", "", 100, "Nombre"},
    {1, "DOMICILIO", "", 100, "Domicilio"},
    {2, "LOCALIDAD", "", 100, "Localidad"},
    {3, "CODIGOPOSTAL", "", 10, "Codigo Postal"},
    {4, "IDPROVINCIA", "TA_ESTADOS", 4, "Provincia"},
    {17, "TELEFONO", "", 50, "Telefono"},
    {16, "CONDICIONIVA", "TA_CONDIVA", 4, "Condicion de IVA"},
    {5, "DOCUMENTOTIPO", "TA_TIPODOCUMENTO", 15, "Tipo de Documento"},
    {6, "DOCUMENTONUMERO", "", 15, "Numero de CUIT/CUIL/DNI"},
    {7, "SUCURSAL", "", 4, "Nro:"},
    {8, "NUMERO", "", 8, ""},
    {9, "LETRA", "", 1, ""},
    {11, "AP_SUCURSAL", "AP_COMPROBANTES", 4, "Aplic."},
    {12, "AP_NUMERO", "AP_COMPROBANTES", 8, ""},
    {13, "AP_LETRA", "AP_COMPROBANTES", 1, ""},
    {10, "Fecha", "fecha", 10, "Fecha"},
    {14, "IDCOND_CPRA_VTA", "V_TA_Cpra_Vta", 4, "Cond Venta:"},
    {19, "IdMotivoVta", "V_TA_MotivoVta", 4, "Motivo"},
    {21, "IDLISTA", "V_MA_PRECIOSCAB", 4, "Lista"},
    {20, "IdVendedor", "V_TA_VENDEDORES", 4, "Vendedor:"},
    {15, "CLASEPR", "CLASEPR", 0, "Cl.  Precio"},
    {26, "NroComprobanteAsociado", "", 10, "O de Compra"},
    {27, "CodigoImputacion", "IMPUTACION", 15, "Imputación"},
    {24, "PorcRecargo", "", 0, "% Recargo"},
    {22, "Devoluciones", "", 0, "&Devoluciones"},
    {25, "IDDEPOSITO", "V_TA_DEPOSITO", 10, "Deposito"},
    {31, "ADICIONALDMD", "V_MV_OTS", 0, "Adic:"},
    {23, "CONCEPTO", "", 255, "Observaciones"},
    {32, "recomendado_por", "", 50, "Otras"},
    {33, "SOLICITANTE", "", 50, "E-MAIL"},
    {28, "RETIVA_IdRetencion", "v_ta_percepcion", 10, "Codigo Percepcion de IVA"},
    {29, "RETIBR_IdRetencion", "v_ta_percepcion", 10, "Codigo Percepcion I.Btos."},
};

ui::ControlArray cajas(voucher::FrmMvVentas& f) { return ui::WidgetRegistry::of(&f).array(QStringLiteral("TXTFIELDS")); }

TEST(CamposCabecera, LasTreintaYCuatroCajasComoLasLeeElComprobante) {
  cabeceratest::Cabecera t;
  const ui::ControlArray txt = cajas(t.form);
  // The table has 34 rows with the indices 0 to 33, each once, so with this count no box goes
  // unchecked. A new box needs a row as well as a new count.
  EXPECT_EQ(txt.Count(), 34);
  for (const Campo& c : kEsperados) {
    QLineEdit* caja = txt.as<QLineEdit>(c.indice);
    // Stops the test here, since MaxLength below dereferences the pointer.
    ASSERT_NE(caja, nullptr) << c.indice;
    EXPECT_EQ(ui::DataField(caja), QLatin1String(c.dataField)) << c.indice;
    EXPECT_EQ(ui::Tag(caja), QLatin1String(c.tag)) << c.dataField;
    EXPECT_EQ(ui::MaxLength(*caja), c.largo) << c.dataField;
    if (*c.titulo) {
      const QLabel* titulo = voucher::FrmMvVentas::TituloDeCaja(caja);
      ASSERT_NE(titulo, nullptr) << c.dataField;
      EXPECT_EQ(titulo->text(), QString::fromUtf8(c.titulo)) << c.dataField;
    }
  }
  common::Dll_Texto& texto = common::gTexto();
  // ClsID finds a box by its DataField whatever the case: "cuenta" and "Cuenta" both give CUENTA's
  // index 0, and "IdLista" gives 21.
  EXPECT_EQ(texto.ClsID(QStringLiteral("cuenta"), txt), 0);
  EXPECT_EQ(texto.ClsID(QStringLiteral("Cuenta"), txt), 0);
  EXPECT_EQ(texto.ClsID(QStringLiteral("IdLista"), txt), 21);
}

TEST(CamposCabecera, LasSeisDescripcionesAtadasASusCodigos) {
  cabeceratest::Cabecera t;
  const ui::ControlArray desc = ui::WidgetRegistry::of(&t.form).array(QStringLiteral("lblDesc"));
  // In the order of the lblDesc array: first the DataField, which names the code's box, then the
  // Tag. Both are compared with their exact case.
  const char* const esperadas[][2] = {{"IDPROVINCIA", "dESCRIPCION"}, {"CONDICIONIVA", "DESCRIPCION"}, {"IdVendedor", "Nombre"},
                                      {"IdLista", "Nombre"},          {"IDCOND_CPRA_VTA", "Descripcion"}, {"IdMotivoVta", "Descripcion"}};
  ASSERT_EQ(desc.Count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ui::DataField(desc(i)), QLatin1String(esperadas[i][0])) << i;
    EXPECT_EQ(ui::Tag(desc(i)), QLatin1String(esperadas[i][1])) << i;
  }
  // The province's and the VAT condition's on a hidden frame.
  EXPECT_TRUE(desc(0)->parentWidget()->isHidden());
  // The form is not shown in this test, so isVisible() would be false for every frame; isHidden()
  // tells apart the one hidden by itself.
  EXPECT_TRUE(desc(1)->parentWidget()->isHidden());
  EXPECT_FALSE(desc(2)->parentWidget()->isHidden());
}

TEST(CamposCabecera, CadaCajaJuntoASuTituloYTanAnchaComoSuLargo) {
  cabeceratest::Cabecera t;
  // Shown by hand because the loop below requires every box of the table to be visible.
  t.form.FrmObserv->show();
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  const ui::ControlArray txt = cajas(t.form);
  // Boxes and titles may have different parents, so positions are compared only after being mapped
  // to the form.
  const auto rect = [&](const QWidget* w) { return QRect(w->mapTo(&t.form, QPoint(0, 0)), w->size()); };
  // Two widgets share a row when the vertical centre of the first lies within the second. A title
  // at y 10 and 16 high has its centre at 17, so it is in the row of a box that runs from 8 to 29.
  const auto enFila = [&](const QWidget* a, const QWidget* b) {
    const QRect ra = rect(a), rb = rect(b);
    return ra.center().y() >= rb.top() && ra.center().y() <= rb.bottom();
  };
  const QLineEdit* anterior = nullptr;
  for (const Campo& c : kEsperados) {
    const QLineEdit* caja = txt.as<QLineEdit>(c.indice);
    ASSERT_TRUE(caja->isVisible()) << c.dataField;
    const QFontMetrics fm(caja->font());
    // A long box keeps 20 characters at least (it grows with its row), so that the header fits
    // a 1280-pixel screen.
    const int caracteres = c.largo <= 0 ? 10 : std::min(c.largo, 20);
    // A lower bound only, measured in zeros of the box's own font: LETRA needs 1, CUENTA 15,
    // DOMICILIO 20 rather than 100, and CLASEPR, with length 0, needs 10.
    EXPECT_GE(caja->width(), fm.horizontalAdvance(QString(caracteres, QLatin1Char('0')))) << c.dataField;
    if (*c.titulo) {
      const QLabel* titulo = voucher::FrmMvVentas::TituloDeCaja(caja);
      ASSERT_TRUE(titulo && titulo->isVisible()) << c.dataField;
      EXPECT_TRUE(enFila(titulo, caja)) << c.dataField;
      EXPECT_LE(rect(titulo).right(), rect(caja).left()) << c.dataField;  // left of its box
      // With the check above, the title ends before its box starts and no more than 20 pixels
      // away, so it can't be taken for another box's.
      EXPECT_LE(rect(caja).left() - rect(titulo).right(), 20) << c.dataField;
    } else {
      // The boxes of one title follow the box before them on its row.
      ASSERT_NE(anterior, nullptr);
      EXPECT_TRUE(enFila(anterior, caja)) << c.dataField;
      EXPECT_LT(rect(anterior).right(), rect(caja).left()) << c.dataField;
    }
    // Set for titled boxes too, so that the first untitled one after them has a neighbour to be
    // compared with.
    anterior = caja;
  }
  // Each description beside its code.
  const ui::ControlArray desc = ui::WidgetRegistry::of(&t.form).array(QStringLiteral("lblDesc"));
  // Starts at 2 because labels 0 and 1 sit on a hidden frame and have no place on the screen to
  // check.
  for (int i = 2; i < 6; ++i) {
    // The label's DataField leads to its box even where the case differs, as with "IdLista" and
    // IDLISTA.
    const QWidget* codigo = t.form.CampoCabecera(ui::DataField(desc(i)));
    EXPECT_TRUE(enFila(desc(i), codigo)) << i;
    EXPECT_LE(rect(codigo).right(), rect(desc(i)).left()) << i;
  }
}

}  // namespace
}  // namespace campos_test
