// On the demo database, through the loaded form and in the field validation's order: the
// dollar-costed water filter entered on an invoice line, and the screwdriver that the demo's
// list does not hold refused.
#include "support/Texto.h"
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pricing/Precios.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace demoarticulo_test {
namespace {

namespace col = common::ColArticulo;

// The code is brought to its 25-character form by AjustaCodigo before the comparison, the same
// form that the test writes to the line's IdArticulo cell, so a bare "6001" can be passed in. An
// unknown code gives a recordset already at EOF, which the caller has to check before reading
// fields.
db::Recordset registro(const QString& codigo) {
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = '") + helper::utiles().AjustaCodigo(codigo, 25) +
                QStringLiteral("'");
  data::gDB().AbrirRecordset(sql, rs);
  return rs;
}

// The steps are called by hand, each using what the one before left: the list check, the record
// copied to the line, the price lookup, then the two AchicoCampoValida calls that finish the line.
// The second half reuses the same form, header and message variable for the refusal.
TEST(ArticuloDemo, FiltroEnDolaresEnUnaFacturaYDestornilladorFueraDeLaLista) {
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ASSERT_TRUE(vouchertest::abreParaEntrada(f));
  // A negative index means that the type is not among those loaded. It is asserted first because a
  // combo box given -1 just drops its selection, and the test would go on without a voucher type.
  const int fc = f.tipos().ObtieneIndexTC(QStringLiteral("FC"));
  ASSERT_GE(fc, 0);
  f.CmbTC->setCurrentIndex(fc);
  ASSERT_EQ(str(f.tipos().FNTC()), "FC");
  // These header values are written straight into the boxes, and the voucher's currency into the
  // state, before any article step runs. List 1 is the one that the filter is priced from and that
  // the refusal message names at the end.
  f.CampoCabecera(QStringLiteral("CONDICIONIVA"))->setText(QStringLiteral("1"));
  f.CampoCabecera(QStringLiteral("CLASEPR"))->setText(QStringLiteral("1"));
  f.CampoCabecera(QStringLiteral("IDLISTA"))->setText(QStringLiteral("1"));
  f.CampoCabecera(QStringLiteral("fecha"))->setText(QStringLiteral("15/03/2024"));
  f.estado.MonedaCpte = QStringLiteral("1");
  ui::FlexGrid& g = f.MSFlexGrid2;
  g.setRow(1);

  // The filter: in the list, filled from its record, priced from the list.
  QString codigo = QStringLiteral("6001");
  QString mensaje;
  ASSERT_TRUE(f.precios().ValidaArticuloEnLista(codigo, mensaje));
  g.setTextMatrix(1, col::IdArticulo, helper::utiles().AjustaCodigo(codigo, 25));
  db::Recordset rs = registro(codigo);
  // AsignaRSArtic works on the current record, so an empty result has to stop the test here.
  ASSERT_FALSE(rs.EOF());
  f.reglas().AsignaRSArtic(rs, f.estado.CondicionIVAEmpresa);
  rt::Money etiqueta, conIva, sinIva, precioCal;
  QString lista = helper::utiles().AjustaCodigo(QStringLiteral("1"), 4);
  QString color = g.TextMatrix(1, col::ColorDefault), sexo = g.TextMatrix(1, col::SexoDefault);
  // Handed to VerPrecioEsp and then, with the two prices, to AchicoCampoValida3. The lookup
  // therefore has to come first, or the line would be filled from blank amounts.
  bool listaConIva = false;
  double cantidad = 0;
  int16_t clase = 1;
  float espesor = static_cast<float>(helper::utiles().TextoADouble(g.TextMatrix(1, col::Espesor)));
  rt::Money ancho = helper::utiles().TextoACurrency(g.TextMatrix(1, col::Ancho));
  f.reglas().VerPrecioEsp(etiqueta, lista, codigo, listaConIva, conIva, sinIva, precioCal, cantidad, clase, espesor, ancho, color,
                          sexo, nullptr);
  f.precios().AchicoCampoValida3(sinIva, conIva, listaConIva);
  f.precios().AchicoCampoValida1(rs, QString());

  // Checked before the refusal below, which raises this same flag. A true value there can then
  // only come from the second article.
  EXPECT_FALSE(f.estado.mErrorValidacion);
  EXPECT_EQ(str(g.TextMatrix(1, col::AuxPideSerie)), "-1");
  EXPECT_EQ(str(g.TextMatrix(1, col::AuxPidelote)), "0");
  EXPECT_EQ(str(g.TextMatrix(1, col::AuxEsExento)), "0");
  EXPECT_EQ(str(g.TextMatrix(1, col::IdFamilia)), "FI01");
  EXPECT_EQ(str(g.TextMatrix(1, col::AuxRubroArticulo)), "10");
  // The article's currency is 2 while the voucher's was set to 1, so the cost cannot be copied as
  // it stands: 12,5 at a quotation of 1000 becomes 12500.
  EXPECT_EQ(str(g.TextMatrix(1, col::Moneda)), "2");
  // The dollar's quotation in force at the voucher's date (the day's 10:00 one comes later),
  // times the cost of 12,5.
  EXPECT_EQ(str(g.TextMatrix(1, col::Cotizacion)), "1000");
  EXPECT_EQ(str(g.TextMatrix(1, col::Costo)), "12500");
  EXPECT_EQ(str(g.TextMatrix(1, col::AuxPrecioSinIVA)), "15000");
  // On a first entry the previous price equals the current one.
  EXPECT_EQ(str(g.TextMatrix(1, col::PrecioSinIVAAnterior)), "15000");
  EXPECT_EQ(str(g.TextMatrix(1, col::UD)), "UN");
  EXPECT_EQ(str(g.TextMatrix(1, col::Presentacion)), "CAJA INDIVIDUAL");
  EXPECT_EQ(str(g.TextMatrix(1, col::Marca)), "CAFETERA ANDINA");

  // The screwdriver is not in list 1.
  f.txtEdit2->setText(QStringLiteral("3002"));
  // The edit box was given the code beforehand so that the last check means something: the refusal
  // itself has to empty it.
  codigo = QStringLiteral("3002");
  EXPECT_FALSE(f.precios().ValidaArticuloEnLista(codigo, mensaje));
  EXPECT_EQ(mensaje, QStringLiteral("El Artículo (3002) informado no existe en la lista de precios (1) especificada"));
  EXPECT_TRUE(f.estado.mErrorValidacion);
  EXPECT_TRUE(f.txtEdit2->text().isEmpty());
}

}  // namespace
}  // namespace demoarticulo_test
