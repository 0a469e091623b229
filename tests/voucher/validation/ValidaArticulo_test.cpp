// The article code of a line: how a typed text becomes an article, what the voucher refuses,
// the line filled from the article master, and the printed form's capacity.
#include "voucher/validation/LineaFixture.h"

#include "common/AccionesCpte.h"
#include "lookup/EstadoLookup.h"
#include "lookup/ExisteArticulo.h"
#include "support/Texto.h"
#include "voucher/validation/ContextoValidacion.h"
#include "voucher/rules/Reglas.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace validaarticulo_test {
using lineatest::Linea;
namespace col = common::ColArticulo;

// Each case builds its own Linea, so grid and voucher start afresh, and f.articulo() selects the
// cell, loads the editor and runs CampoValida as leaving the field would. The lookup state is
// reached through a global accessor and outlives the case, so the label mask and its decimals are
// set on every pass.
TEST(CodigoDeArticulo, ElTextoEscritoLlegaAlArticulo) {
  struct Caso {
    const char* escrito;
    bool barras;
    const char* codigo;
    const char* cantidad;  // column 8 and the quick-entry quantity, when the text carried one
  };
  // The first barcode is stored padded to 25 characters, so the 13 digits typed with the barcode
  // box checked have to be fitted before they match. In "3*A1" the part before the asterisk is the
  // quantity and the rest is the code.
  const Caso casos[] = {
      {"A1", false, "A1", "1"},
      {"7790000000011", true, "A1", "1"},
      {"BARRA77", false, "B2", "1"},  // found only by the plain barcode comparison
      {"3*A1", false, "A1", "3"},
      // Scale label: article 01234 for 125,09, the quantity that amount buys at the list's 100.
      {"2012340125099", false, "01234", "1,25"},
  };
  for (const Caso& c : casos) {
    Linea f;
    // The mask is laid over the label digit by digit: in 2012340125099 the five C positions give
    // 01234 and the six T positions give 012509. With two decimals that is 125,09, and 125,09 /
    // 100 = 1,2509, which the line shows as 1,25.
    lookup::estadoLookup().TIPOEAN = QStringLiteral("2CCCCCTTTTTT0");
    lookup::estadoLookup().DECIMALESEAN = QStringLiteral("2");
    f.form.ChkCodigoBarra->setChecked(c.barras);
    f.form.TxtAux2->clear();
    EXPECT_TRUE(f.articulo(QLatin1String(c.escrito))) << c.escrito;
    EXPECT_EQ(str(f.en(col::IdArticulo)), c.codigo) << c.escrito;
    EXPECT_EQ(str(f.form.txtEdit2->text()), c.codigo) << c.escrito;
    EXPECT_EQ(str(f.en(col::Cant)), c.cantidad) << c.escrito;
    // TxtAux2 is compared just for texts that carry a quantity themselves, which in this table are
    // those with an asterisk or a leading 2. For the other cases the 1 in the quantity column is a
    // default and says nothing about this box.
    if (QLatin1String(c.escrito).contains(QLatin1Char('*')) || QLatin1String(c.escrito).startsWith(QLatin1Char('2')))
      EXPECT_EQ(str(f.form.TxtAux2->text()), c.cantidad) << c.escrito;
    // Five letters are enough to tell the articles apart here: 01234 is the QUESO row, while A1
    // and B2 both begin with ARTICULO.
    EXPECT_EQ(str(f.en(col::Descripcion)).substr(0, 5), std::string(c.codigo[0] == '0' ? "QUESO" : "ARTIC")) << c.escrito;
  }
  // The mask would otherwise stay in the global lookup state, and a later test typing a number
  // that begins with 2 could have it read as a scale label.
  lookup::estadoLookup().TIPOEAN = QStringLiteral(" ");
}

// "7A4500" is split at the letter: 7 is the lot and 4500 the article, which this test adds to the
// master. The flag belongs to the session and not to the form, so it is on just for this entry and
// turned off before the checks.
TEST(CodigoDeArticulo, UnLoteEscritoConElCodigo) {
  Linea f(lineatest::articulo("4500", "NUMERICO"));
  data::Session::current().LoteAutomaticoIng = true;
  EXPECT_TRUE(f.articulo(QStringLiteral("7A4500")));
  data::Session::current().LoteAutomaticoIng = false;
  EXPECT_EQ(str(f.en(col::IdArticulo)), "4500");
  // The lot column holds a list and not a bare number: the lot stands between bars and is closed
  // by character 255. Code that reads or writes this column has to keep both delimiters.
  EXPECT_EQ(f.en(col::AuxNroLote), QStringLiteral("|7") + QChar(255) + QStringLiteral("|"));
  EXPECT_EQ(str(f.en(col::AuxNroSerie)), "|1|");
}

TEST(CodigoDeArticulo, UnCodigoDesconocido) {
  struct Caso {
    const char* alta;        // ArticulosPermitealtaAutomatica
    bool acepta;             // the registration is accepted
    const char* nuevo;       // with this code
    bool aceptado;
    const char* mensaje;
  };
  // With "NO" the code is refused at once and no window opens. With "SI" the window decides, but
  // accepting is not enough: a save that hands back an empty code still leaves ZZ9 unknown. When
  // it hands back A1, the line takes A1 in place of the typed text.
  const Caso casos[] = {
      {"NO", false, "", false, "Codigo Inexistente"},
      {"SI", false, "", false, "No existe el codigo de Articulo (ZZ9) "},
      {"SI", true, "", false, "No existe el codigo de Articulo (ZZ9) "},
      {"SI", true, "A1", true, ""},
  };
  for (const Caso& c : casos) {
    Linea f;
    f.setCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), QLatin1String(c.alta));
    // Dialog answers are scripted before the entry, because the window and the message both open
    // inside the call to f.articulo().
    if (QLatin1String(c.alta) == QLatin1String("SI")) f.esperaAlta(c.acepta, QLatin1String(c.nuevo));
    if (!c.aceptado) f.refusal(QLatin1String(c.mensaje));
    EXPECT_EQ(f.articulo(QStringLiteral("ZZ9")), c.aceptado) << c.alta << c.nuevo;
    // The record proves that the window received the typed code and the voucher's price list, "1"
    // once trimmed, and that with "NO" it was not opened.
    EXPECT_EQ(f.registro.contains(QStringLiteral("FrmArtAlta ZZ9 1")), QLatin1String(c.alta) == QLatin1String("SI"));
    if (c.aceptado) EXPECT_EQ(str(f.en(col::IdArticulo)), "A1");
  }
}

// The registration window itself, driven with its own keys: the banner shows, Esc leaves the
// code unknown, and a reopening closed by its close box brings back nothing of an earlier save.
TEST(CodigoDeArticulo, LaVentanaDeAltaReal) {
  Linea f;
  f.setCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), QStringLiteral("SI"));
  f.dialogs.expectModal().form(QStringLiteral("FrmArtAlta")).drive([](QDialog& d) {
    auto& alta = static_cast<articles::FrmArtAlta&>(d);
    EXPECT_TRUE(alta.Label1->isVisible());
    EXPECT_EQ(alta.Label1->text(), QStringLiteral("Articulo inexistente...! - Opcion Alta Directa por Codigo de Barra"));
    EXPECT_EQ(alta.Campo(QStringLiteral("Codigo"))->text(), QStringLiteral("ZZ9"));
    // The key goes to the code field, where the operator's focus would be, and the window must
    // already be hidden when keyClick returns.
    QTest::keyClick(alta.Campo(QStringLiteral("Codigo")), Qt::Key_Escape);
    EXPECT_FALSE(alta.isVisible());
  });
  f.refusal(QStringLiteral("No existe el codigo de Articulo (ZZ9) "));
  EXPECT_FALSE(f.articulo(QStringLiteral("ZZ9")));
  EXPECT_FALSE(articles::FrmArtAlta::Cargada());  // the voucher unloads it

  // A save of A1 (as the save would leave it), then a second opening closed by its close box.
  f.dialogs.expectModal().form(QStringLiteral("FrmArtAlta")).drive([](QDialog& d) {
    auto& alta = static_cast<articles::FrmArtAlta&>(d);
    // pAceptar and CodArtNuevo are the two values the voucher reads back after the window hides,
    // so setting them stands for a complete save without filling in the form.
    alta.estado().pAceptar = true;
    alta.estado().CodArtNuevo = QStringLiteral("A1");
    alta.hide();
  });
  EXPECT_TRUE(f.articulo(QStringLiteral("ZZ8")));
  EXPECT_EQ(str(f.en(col::IdArticulo)), "A1");
  f.dialogs.expectModal().form(QStringLiteral("FrmArtAlta")).drive([](QDialog& d) { d.close(); });
  f.refusal(QStringLiteral("No existe el codigo de Articulo (ZZ7) "));
  // The entry goes to row 2 because row 1 already holds A1 from the accepted save. An acceptance
  // left over from that save would put A1 here too, and the next check would catch it.
  EXPECT_FALSE(f.articulo(QStringLiteral("ZZ7"), 2));
  EXPECT_NE(str(f.en(col::IdArticulo, 2)), "A1");
}

TEST(CodigoDeArticulo, UnCodigoDesconocidoEnLaValidacionDelComprobantePasa) {
  Linea f;
  // mRevalidando marks the pass over the whole voucher, where an unknown code is accepted
  // silently: neither a message nor the registration window is scripted. The unit is written by
  // hand since no article is found to supply it.
  f.form.estado.mRevalidando = true;
  f.g.setTextMatrix(1, col::UD, QStringLiteral("UN"));
  EXPECT_TRUE(f.articulo(QStringLiteral("ZZ9")));
  EXPECT_FALSE(f.registro.contains(QStringLiteral("FrmArtAlta ZZ9 1")));
}

TEST(CodigoDeArticulo, ElCodigoDeBarrasQueVuelveAlMismoCodigoTermina) {
  // An article of another business unit whose barcode is its own code: the fallback would find it
  // again and again. It is looked up once, the operator told once, and the code is unknown.
  Linea f(lineatest::articulo("OTRA", "OTRA UNIDAD", {QStringLiteral("idTipo='   9'"), QStringLiteral("codigobarra='OTRA'")}));
  data::Session& s = data::Session::current();
  s.RazonSocialPorUnegocio = true;
  s.UnegocioSesion = QStringLiteral("   1");
  // Two messages are expected in this order: the notice that the article belongs to another
  // business unit, then the refusal. Just one notice is scripted, so a second trip through the
  // barcode fallback would not match the script.
  f.dialogs.expectMsgBox().prompt(QLatin1String(lookup::kMensajeOtraUnidadNegocio));
  f.refusal(QStringLiteral("Codigo Inexistente"));
  EXPECT_FALSE(f.articulo(QStringLiteral("OTRA")));
  s.RazonSocialPorUnegocio = false;
}

TEST(CodigoDeArticulo, LoQueElComprobanteNoAdmite) {
  struct Caso {
    const char* tipo;
    const char* origen;  // lblTC
    bool preparadas;     // FacturaNPPreparadas
    bool validando;
    const char* codigo;
    const char* mensaje;  // empty: accepted
  };
  const QString repetido = QStringLiteral(
      "No Puede Repetir el codigo de Articulo (A1) en el mismo comprobante Para permitir grabar articulos repetidos en el mismo "
      "comprobante, debera habilitarlo desde Configuracion - Ventas - Facturacion -> Facturar Solamente NP Preparadas (desmarcar)");
  const QString suspendido = QStringLiteral(
      "El Código S1 Informado se encuentra suspendido, para utilizarlo debe habilitarlo desde Maestro de Articulos");
  // "R" and "S" stand for the two long messages and are expanded in the loop. The repeat rule
  // depends on type and origin: RM is refused with "..." but accepted from "NP", and NP is refused
  // just when FacturaNPPreparadas is on. FC accepts a repeated A1, yet still refuses a repeated L1
  // because that article uses lots.
  const Caso casos[] = {
      {"RM", "...", false, false, "A1", "R"},  // a delivery note of its own: no repeats
      {"RM", "NP", false, false, "A1", ""},
      {"NP", "...", true, false, "A1", "R"},
      {"NP", "...", false, false, "A1", ""},
      {"FC", "...", false, false, "A1", ""},
      {"RM", "...", false, true, "A1", ""},  // the whole-voucher validation does not look
      {"FC", "...", false, false, "S1", "S"},
      {"FC", "...", false, true, "S1", "S"},   // quantity 1
      {"FC", "...", false, true, "S1q", ""},   // quantity 0: passes the save validation
      {"FC", "...", false, false, "L1", "No Puede Repetirse un Articulo que Use Lote o Serie"},
  };
  for (const Caso& c : casos) {
    Linea f;
    f.tipo("Tipo", c.tipo);
    f.form.lblTC->setText(QLatin1String(c.origen));
    f.form.estado.FacturaNPPreparadas = c.preparadas;
    QString codigo = QLatin1String(c.codigo);
    // Row 2 holds the same code, so the entry in row 1 is the repetition. For the suspended
    // article it holds B2 instead, so that suspension alone decides the result.
    f.g.setTextMatrix(2, col::IdArticulo, codigo.startsWith(QLatin1String("S1")) ? QStringLiteral("B2") : codigo);
    // The "q" at the end of "S1q" is a mark of this table, not part of the code: it sets the
    // quantity to 0 and is removed before the code is typed.
    f.g.setTextMatrix(1, col::Cant, codigo.endsWith(QLatin1Char('q')) ? QStringLiteral("0") : QStringLiteral("1"));
    codigo.remove(QLatin1Char('q'));
    QString mensaje = QLatin1String(c.mensaje);
    if (mensaje == QLatin1String("R")) mensaje = repetido;
    if (mensaje == QLatin1String("S")) mensaje = suspendido;
    f.form.estado.mRevalidando = c.validando;
    if (!mensaje.isEmpty()) f.refusal(mensaje);
    EXPECT_EQ(f.articulo(codigo), mensaje.isEmpty()) << c.tipo << " " << c.origen << " " << c.codigo << " " << c.validando;
    f.form.estado.mRevalidando = false;
  }
}

// The rule is called directly to see its outputs, which the editor path does not expose: the error
// flag, the message and the row of the duplicate. Row 3 holds "l1" in lower case, so the
// comparison must ignore case, and the current row 1 is not the one reported.
TEST(CodigoDeArticulo, ElArticuloDeLoteRepetidoDaSuFila) {
  Linea f;
  f.g.setTextMatrix(3, col::IdArticulo, QStringLiteral("l1"));
  f.g.setRow(1);
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = '") + lineatest::art("L1") + QStringLiteral("'");
  data::gDB().AbrirRecordset(sql, rs);
  QString mensaje;
  int32_t fila = 0;
  f.form.reglas().CampoValida6(rs, mensaje, QStringLiteral("L1"), fila);
  EXPECT_TRUE(f.form.estado.mErrorValidacion);
  EXPECT_EQ(fila, 3);
  EXPECT_EQ(str(mensaje), "No Puede Repetirse un Articulo que Use Lote o Serie");
}

TEST(CodigoDeArticulo, ComodatoProveedorLocalYClase) {
  struct Caso {
    const char* codigo;
    bool comodato;
    bool pedidosCD;
    const char* clase;
    const char* mensaje;
  };
  // Each block isolates one rule. Comodato mode admits K1, whose EnComodato is 1, and refuses A1.
  // P1 is refused on an order because its supplier PROV1 is flagged local, while A1 names no
  // supplier. The user's classes are "12345678", so class 9 is refused, and so is an empty class.
  const Caso casos[] = {
      {"A1", true, false, "1", "El Código  A1  Informado no se encuenta en Comodato\r\nSolo se permiten cargar Artículos en Comodato"},
      {"K1", true, false, "1", ""},
      {"P1", false, true, "1", "El Proveedor del articulo  P1  es un Proveedor Local"},
      {"A1", false, true, "1", ""},
      {"A1", false, false, "", "No esta habilitado a usar esta clase de precio"},
      {"A1", false, false, "9", "No esta habilitado a usar esta clase de precio"},
  };
  for (const Caso& c : casos) {
    Linea f;
    if (c.pedidosCD) f.tipo("Pedido", "NP");
    f.form.estado.ModoComodato = c.comodato;
    f.form.estado.SoloNotasPedidoCD = c.pedidosCD;
    f.caja("CLASEPR").setText(QLatin1String(c.clase));
    // These messages carry accented letters in UTF-8, so they are decoded as such; QLatin1String
    // would turn each accented letter into two characters and the expected text would not match.
    const QString mensaje = QString::fromUtf8(c.mensaje);
    if (!mensaje.isEmpty()) f.refusal(mensaje);
    EXPECT_EQ(f.articulo(QLatin1String(c.codigo)), mensaje.isEmpty()) << c.codigo << " " << c.clase;
  }
}

TEST(CodigoDeArticulo, LaLineaSeCompletaDelArticulo) {
  Linea f;
  f.caja("IdDeposito").setText(QStringLiteral("   1"));
  // The same article has 7 units in deposit 1 and 50 in deposit 2. The line must show 7, not 50 or
  // the sum 57, so the stock query has to filter by the header's deposit.
  f.stockEn(QStringLiteral("1"), QStringLiteral("A1"), QStringLiteral("UN"), 7);
  f.stockEn(QStringLiteral("2"), QStringLiteral("A1"), QStringLiteral("UN"), 50);  // another deposit
  ASSERT_TRUE(f.articulo(QStringLiteral("A1")));
  EXPECT_EQ(str(f.en(col::Dep)), "1");
  EXPECT_EQ(str(f.en(col::IVA)), "21");
  EXPECT_EQ(str(f.en(col::RecargoIVANoInscripto)), "0");
  EXPECT_EQ(str(f.en(col::Descripcion)), "ARTICULO UNO");
  EXPECT_EQ(str(f.en(col::UD)), "UN");
  EXPECT_EQ(str(f.en(col::Cant)), "1");
  EXPECT_EQ(str(f.en(col::UDEquiv)), "UN");
  EXPECT_EQ(str(f.en(col::CantEquiv)), "1");
  EXPECT_EQ(str(f.en(col::AuxStockDisponible)), "7");
  // The line had no quantity, so it takes 1, and 1 x 100 from list 1 gives 100,00. The 21 percent
  // rate is kept in its own column and is not added to this amount.
  EXPECT_EQ(str(f.en(col::Importe)), "100,00");
  EXPECT_EQ(str(f.en(col::IdUnidadGrabada)), "UN");
  // The action log holds the voucher with its running total.
  EXPECT_EQ(str(common::FilaEntradaActual().TC), "FC");
}

TEST(CodigoDeArticulo, TasasYCantidadDeLaLinea) {
  struct Caso {
    const char* tipo;
    const char* condicion;  // the customer's VAT condition
    bool robaIva;
    const char* codigo;
    const char* iva;
    const char* recargo;
  };
  // The surcharge is taken from the rate after the general one has replaced a zero: T0 with
  // condition 6 becomes 21 and then 21 / 2 = 10,5, not half of 0. A proforma carries no rate
  // unless RobaIvaProforma is on.
  const Caso casos[] = {
      {"FC", "1", false, "T0", "21", "0"},     // rate 0: the general rate
      {"FP", "1", false, "A1", "0", "0"},      // a proforma without RobaIvaProforma
      {"FP", "1", true, "A1", "21", "0"},
      {"FC", "2", false, "A1", "21", "10,5"},  // half the rate for conditions 2 and 6
      {"FC", "6", false, "T0", "21", "10,5"},
  };
  for (const Caso& c : casos) {
    Linea f;
    f.tipo("Tipo", c.tipo);
    f.form.estado.RobaIvaProforma = c.robaIva;
    f.caja("CONDICIONIVA").setText(QLatin1String(c.condicion));
    f.g.setTextMatrix(1, col::Cant, QString());
    ASSERT_TRUE(f.articulo(QLatin1String(c.codigo))) << c.tipo << c.codigo;
    EXPECT_EQ(str(f.en(col::IVA)), c.iva) << c.tipo << c.condicion << c.codigo;
    EXPECT_EQ(str(f.en(col::RecargoIVANoInscripto)), c.recargo) << c.tipo << c.condicion << c.codigo;
    EXPECT_EQ(str(f.en(col::Cant)), "1");
  }
}

// E1 is sold in UN but its stock unit is PQ, and the equivalence row gives a coefficient of 12.
// The quantity 2 is already in the line when the code is entered, so it is kept and converted: 2 x
// 12 = 24.
TEST(CodigoDeArticulo, LaEquivalenciaDeLaUnidadDeStock) {
  Linea f;
  f.g.setTextMatrix(1, col::Cant, QStringLiteral("2"));
  ASSERT_TRUE(f.articulo(QStringLiteral("E1")));
  EXPECT_EQ(str(f.en(col::UDEquiv)), "PQ");
  EXPECT_EQ(str(f.en(col::CantEquiv)), "24");
  EXPECT_EQ(f.form.estado.CoefEquivalencia, rt::Money::fromDouble(12));
}

TEST(CodigoDeArticulo, SinUnidadBaseSeRechaza) {
  Linea f;
  // Scanned by its box barcode: the line's unit is the box, and the master names no base unit.
  f.refusal(QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base"));
  f.form.ChkCodigoBarra->setChecked(true);
  EXPECT_FALSE(f.articulo(QStringLiteral("7790000000099")));
}

// Replaces the voucher's price service to count calls. The forced-price analysis is replaced
// outright and returns the text in `mensaje`, while the line calculation is counted and then
// passed on to the real one, so amounts are still computed.
class PreciosForzados : public voucher::Precios {
 public:
  using Precios::Precios;
  int analisis = 0;
  int recalculos = 0;
  QString mensaje;
  void AnalizaPrecioForzado(QString& Mensaje) override {
    ++analisis;
    Mensaje = mensaje;
  }
  void CalculaLineaArticulo(bool& Largo, QLineEdit* Control, const QString& Celda) override {
    ++recalculos;
    Precios::CalculaLineaArticulo(Largo, Control, Celda);
  }
};

TEST(CodigoDeArticulo, ElRefrescoDeLaLinea) {
  // With internal taxes under final prices the line is recomputed whole: no forced-price check.
  {
    Linea f;
    auto& precios = f.form.instala<PreciosForzados>();
    f.form.estado.PreciosFinales = true;
    // RefrescaLineaArticulo is called directly here, without the editor helper that selects the
    // cell, so the test places the grid on the row itself.
    f.g.setRow(1);
    f.g.setTextMatrix(1, col::IdArticulo, QStringLiteral("A1"));
    f.g.setTextMatrix(1, col::Impuestos, QStringLiteral("5"));
    voucher::ContextoValidacion c(*f.form.txtEdit2);
    f.form.validacion().RefrescaLineaArticulo(c);
    EXPECT_EQ(precios.analisis, 0);
    EXPECT_EQ(precios.recalculos, 1);
  }
  // Otherwise the forced-price analysis decides, and the total label follows.
  {
    Linea f;
    auto& precios = f.form.instala<PreciosForzados>();
    // A text returned by the analysis is enough to refuse the quantity, and it reaches the
    // operator unchanged.
    precios.mensaje = QStringLiteral("Precio por debajo del minimo");
    f.refusal(precios.mensaje);
    EXPECT_FALSE(f.cantidad(QStringLiteral("2")));
    EXPECT_EQ(precios.analisis, 1);
  }
}

TEST(CodigoDeArticulo, LaCapacidadDelFormularioImpreso) {
  // The limit of 2 lines applies to type FC with letter A, so the letter is set in the header to
  // match. Rows 1 and 2 fit and row 3 is the first one over.
  Linea f(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (1, 'FC', 'A', 2)\n"));
  f.caja("LETRA").setText(QStringLiteral("A"));
  ASSERT_TRUE(f.articulo(QStringLiteral("A1"), 1));
  ASSERT_TRUE(f.articulo(QStringLiteral("B2"), 2));
  // Read once per voucher: a changed table is not read again.
  f.ejecuta(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CANTLINEAS = 9"));
  f.refusal(QStringLiteral("La Cantidad de Lineas del Comprobante Supera a las autorizadas desde la Asignación de Comprobantes"));
  // With the new limit of 9 this entry would pass, so the refusal also proves that the first value
  // read is still in use. The refused row must end up blank, or it would count as a line of the
  // voucher.
  EXPECT_FALSE(f.articulo(QStringLiteral("K1"), 3));
  EXPECT_TRUE(f.en(col::IdArticulo, 3).isEmpty());
  EXPECT_TRUE(f.en(col::Descripcion, 3).isEmpty());
}

// A text of blanks counts as empty. It is accepted, not reported as an unknown code, and the old
// description and quantity are erased with it.
TEST(CodigoDeArticulo, UnCodigoVacioLimpiaLaLinea) {
  Linea f;
  f.g.setTextMatrix(1, col::Descripcion, QStringLiteral("VIEJA"));
  f.g.setTextMatrix(1, col::Cant, QStringLiteral("4"));
  EXPECT_TRUE(f.articulo(QStringLiteral("  ")));
  EXPECT_TRUE(f.en(col::Descripcion).isEmpty());
  EXPECT_TRUE(f.en(col::Cant).isEmpty());
}
}  // namespace validaarticulo_test
