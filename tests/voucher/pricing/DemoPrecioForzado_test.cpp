// On the demo database, through the loaded form: a yerba mate line typed 20 % under its list is
// refused against the demo's cap of 10 % while entered and again in the save's article check; a
// change of the header's list asks and re-prices it on Yes; Juan Perez's earliest discount on
// it is proposed.
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGrid.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/actions/Acciones.h"
#include "voucher/pricing/Precios.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace demoprecioforzado_test {

namespace col = common::ColArticulo;

// Runs the forced-price check, the change of list and the customer discount on the real form over
// the demo database. Demo builds one priced line, and the tests then alter its price or the header
// and call the rule concerned. This text is the part shared by the two refusals: (1500 - 1200) /
// 1500 is 20 %, above the cap of 10 %, and the lowest price allowed is 1500 less 10 %, 1350. The
// two places that show it end it with slightly different punctuation.
const QString kRechazo = QStringLiteral(
    "Articulo: 1001 No se puede ingresar un descuento mayor al  10 %\r\n"
    "Precio de Lista: 1500 precio ingresado: 1200 dto calculado: 20");

// Opens the form for entry, fills in the header and then the line, and finally prices it. The
// header comes first because the pricing depends on its list and VAT condition.
struct Demo {
  Demo() {
    loaded = vouchertest::abreParaEntrada(f);
    const int fc = f.tipos().ObtieneIndexTC(QStringLiteral("FC"));
    // If the type is not found the selection is left alone; the first test checks for FC before
    // relying on it.
    if (fc >= 0) f.CmbTC->setCurrentIndex(fc);
    f.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0001"));
    f.CampoCabecera(QStringLiteral("CONDICIONIVA"))->setText(QStringLiteral("1"));
    f.CampoCabecera(QStringLiteral("CLASEPR"))->setText(QStringLiteral("1"));
    f.CampoCabecera(QStringLiteral("IDLISTA"))->setText(QStringLiteral("1"));
    data::gDB().gUsuario = QStringLiteral("DEMO");
    ui::FlexGrid& g = f.MSFlexGrid2;
    for (const auto& [c, t] : std::initializer_list<std::pair<int, const char*>>{
             {col::IdArticulo, "1001"}, {col::UD, "UN"}, {col::IdUnidadBase, "UN"}, {col::Cant, "1"},
             {col::AuxEsExento, "0"}, {col::IVA, "21"}})
      g.setTextMatrix(1, c, QString::fromUtf8(t));
    bool calcular = true;
    int16_t clase = 0;
    QString lista;
    // This call brings in the list price of 1500 that the later checks compare with, so a typed
    // price must be set after it.
    f.precios().TotalizarDetalleArticulos(calcular, clase, lista);
    // Row 1 is made current because establecerDescuento receives an article code but no row.
    g.setRow(1);
  }
  QString c(int columna) const { return f.MSFlexGrid2.TextMatrix(1, columna); }

  // Members are built in this order and destroyed in reverse, so the demo session and the scripted
  // dialogs exist before the form and outlive it.
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  bool loaded = false;
};

TEST(PrecioForzadoDemo, VeintePorCientoBajoLaListaSeRechaza) {
  Demo x;
  ASSERT_TRUE(x.loaded);
  ASSERT_EQ(x.f.tipos().FNTC().toStdString(), "FC");
  ASSERT_EQ(x.c(col::PrecioSinIVAAnterior).toStdString(), "1500");
  x.f.MSFlexGrid2.setTextMatrix(1, col::AuxPrecioSinIVA, QStringLiteral("1200"));

  QString mensaje;
  x.f.precios().AnalizaPrecioForzado(mensaje);
  EXPECT_EQ(mensaje, kRechazo + QStringLiteral("%, El precio no puede ser menor a: 1350"));

  // The save repeats the check by itself and shows the refusal in a message box, so the same line
  // is stopped even if the earlier message was ignored.
  x.dialogs.expectMsgBox()
      .promptContains(QStringLiteral("\r\n") + kRechazo + QStringLiteral("% El precio no puede ser menor a: 1350"))
      .title(QStringLiteral("Aviso al Operador!"));
  EXPECT_FALSE(x.f.acciones().DatosValidos2());

  // Within the cap it passes.
  x.f.MSFlexGrid2.setTextMatrix(1, col::AuxPrecioSinIVA, QStringLiteral("1350"));
  // Starts with a text in the message to prove that an accepted price clears it; 1350 is exactly
  // the limit and still passes.
  mensaje = QStringLiteral("x");
  x.f.precios().AnalizaPrecioForzado(mensaje);
  EXPECT_TRUE(mensaje.isEmpty());
}

TEST(PrecioForzadoDemo, CambioDeListaPreguntaYRepreciaConSi) {
  for (const int respuesta : {ui::vbNo, ui::vbYes}) {
    Demo x;
    ASSERT_TRUE(x.loaded);
    // The forced 1200 tells the answers apart: No must keep it, while Yes replaces it with the
    // list's 1500.
    x.f.MSFlexGrid2.setTextMatrix(1, col::AuxPrecioSinIVA, QStringLiteral("1200"));
    x.f.CampoCabecera(QStringLiteral("IDLISTA"))->setText(QStringLiteral("2"));
    x.dialogs.expectMsgBox()
        .prompt(QStringLiteral("Desea que el sistema recalcule los precios en base a la lista seleccionada?"))
        .title(QStringLiteral("Atencion!"))
        .answer(respuesta);
    bool esLista = true;
    x.f.reglas().ValidoSiRecalculaArticulos(esLista);
    const rt::Money precio = helper::utiles().TextoACurrency(x.c(col::AuxPrecioSinIVA));
    EXPECT_EQ(precio, rt::Money::fromUnits(respuesta == ui::vbYes ? 1500 : 1200)) << respuesta;
    if (respuesta == ui::vbYes) EXPECT_EQ(x.c(col::AuxListaConIVA).toStdString(), "-1");  // the list with VAT
  }
}

TEST(PrecioForzadoDemo, DescuentoMasAntiguoDelCliente) {
  Demo x;
  ASSERT_TRUE(x.loaded);
  // The discount by article is switched on first, and the 5 is then expected in the current row.
  x.f.estado.DescuentoPorArticulos = true;
  x.f.reglas().establecerDescuento(QStringLiteral("1001"));
  EXPECT_EQ(x.c(col::PorcDto).toStdString(), "5");
}

}  // namespace demoprecioforzado_test
