// The article line's other cells: the header and line price lists, the discount against the
// cap, the prices and taxes, the deposit's stock, the units and the timber measures.
#include "voucher/validation/CeldasFixture.h"

#include "data/Session.h"
#include "platform/runtime/Money.h"
#include "voucher/EstadoVentas.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace validaceldas_test {
using celdastest::Celdas;
namespace col = common::ColArticulo;

namespace {

// The header list tests share this text. It is compared in full, so a change of wording in the
// form has to be repeated here.
const QString kPregunta = QStringLiteral("Desea que el sistema recalcule los precios en base a la lista seleccionada?");

// The function must return void because ASSERT_TRUE leaves it with a plain return. A failure is
// recorded as fatal but ends just this helper; the calling test runs on.
void conArticulo(Celdas& f) { ASSERT_TRUE(f.articulo(QStringLiteral("A1"))); }

// The entry must match in full. A call recorded with other arguments does not count, so
// "TotalizarDetalleArticulos 1 1 [2]" is not found by "TotalizarDetalleArticulos 0 1 [2]".
bool hay(const QStringList& registro, const char* entrada) { return registro.contains(QLatin1String(entrada)); }

// What the cell asked of its neighbours, without the header's description refresh.
std::string llamadas(const QStringList& registro) {
  // The record is copied because removeAll changes the list it works on. The order of the
  // remaining calls is kept, so the joined text also checks their sequence.
  QStringList r = registro;
  r.removeAll(QStringLiteral("VerRelacion"));
  return str(r.join(QLatin1Char('|')));
}

}  // namespace

// A list is looked up on the voucher's side: 1 is found for V and not for C, 9 the other way
// round, and 77 on neither. List 4 exists but lies outside its period, which gives a different
// message. An empty list is refused when it is obligatory, unless the account is a supplier.
TEST(ListaCabecera, LaListaDelLadoDelComprobanteEnVigenciaYObligatoria) {
  struct Caso {
    const char* valor;
    const char* lado;  // SistemaCuenta
    bool obligatoria, proveedor;
    const char* mensaje;  // the start of the refusal; empty: accepted
  };
  const Caso casos[] = {
      {"1", "V", false, false, ""},
      {"9", "V", false, false, "La Lista de precios informada no existe!!!"},  // a purchase list only
      {"9", "C", false, false, ""},
      {"1", "C", false, false, "La Lista de precios informada no existe!!!"},
      {"77", "V", false, false, "La Lista de precios informada no existe!!!"},
      {"4", "V", false, false, "La lista de precios ingresada no está bajo los períodos de vigencia.\r\nVigencia Desde: 01/01/2019"},
      {"", "V", true, false, "El campo lista de precios es obligatorio!"},
      {"", "V", true, true, ""},  // a supplier voucher
      {"", "V", false, false, ""},
  };
  for (const Caso& c : casos) {
    Celdas f;
    f.form.estado.SistemaCuenta = QLatin1String(c.lado);
    f.form.estado.ListaObligatorio = c.obligatoria;
    f.form.estado.CuentaEsProveedor = c.proveedor;
    const QString mensaje = QString::fromUtf8(c.mensaje);
    // Just a part of the prompt is compared, because the message about the period goes on after
    // the start date that the table quotes.
    if (!mensaje.isEmpty()) f.dialogs.expectMsgBox().promptContains(mensaje);
    EXPECT_EQ(f.validaLista(QLatin1String(c.valor)), mensaje.isEmpty()) << c.valor << " " << c.lado;
    // An accepted list is the one the next change is compared with.
    if (mensaje.isEmpty()) EXPECT_EQ(str(f.form.estado.ListaActual), c.valor);
  }
}

// The question appears when a previous list exists and the new one differs from it. After a yes,
// the first figure passed to TotalizarDetalleArticulos is 1 and the lines are re-priced; it is 0
// when nothing was asked or the voucher is being validated. After a no, the lines are not called
// at all.
TEST(ListaCabecera, DesdeUnRemitoPreguntaSoloAlCambiarLaLista) {
  struct Caso {
    const char* anterior;
    const char* valor;
    bool validando;
    int respuesta;        // 0: no question
    const char* caja;     // the box afterwards
    const char* llamada;  // what the lines were asked; empty: nothing
  };
  const Caso casos[] = {
      {"1", "2", false, ui::vbNo, "1", ""},
      {"1", "2", false, ui::vbYes, "2", "TotalizarDetalleArticulos 1 1 [2]"},
      {"1", "2", true, ui::vbYes, "2", "TotalizarDetalleArticulos 0 1 [2]"},  // asked, never re-priced
      {"1", "1", false, 0, "1", "TotalizarDetalleArticulos 0 1 [1]"},
      {"", "2", false, 0, "2", "TotalizarDetalleArticulos 0 1 [2]"},
      {"2", "", false, ui::vbYes, "", "TotalizarDetalleArticulos 1 1 []"},  // emptying asks too
  };
  for (const Caso& c : casos) {
    Celdas f;
    f.form.lblTC->setText(QStringLiteral("RM"));
    f.form.estado.ListaActual = QLatin1String(c.anterior);
    f.form.estado.mRevalidando = c.validando;
    // The answer 0 can stand for "no question" because neither vbYes nor vbNo has that value.
    if (c.respuesta) f.dialogs.expectMsgBox().prompt(kPregunta).style(ui::vbQuestion + ui::vbYesNo).title(QStringLiteral("Atencion!")).answer(c.respuesta);
    // The field is accepted even after a no. The answer decides which list stays in the box, not
    // whether the operator may leave it.
    EXPECT_TRUE(f.validaLista(QLatin1String(c.valor))) << c.anterior << ">" << c.valor;
    EXPECT_EQ(str(f.lista().text()), c.caja) << c.anterior << ">" << c.valor;
    // The remembered list follows the box. After a no it is still the previous one, so typing the
    // other list again would ask again.
    EXPECT_EQ(str(f.form.estado.ListaActual), c.caja);
    const QStringList llamadas = f.registro.filter(QStringLiteral("Totalizar"));
    EXPECT_EQ(str(llamadas.join(QLatin1Char('|'))), c.llamada) << c.anterior << ">" << c.valor;
    // An invoice from a delivery note does not use the second recalculation call, which belongs to
    // the other origins tested further down.
    EXPECT_FALSE(f.registro.join(QLatin1Char('|')).contains(QLatin1String("ValidoSiRecalcula")));
  }
}

// When the list has not changed, it reaches the totals as a number, so "0003" arrives as 3. Code
// that receives the list must not rely on the leading zeros.
TEST(ListaCabecera, UnaListaSinCambioDesdeUnRemitoSePasaComoNumero) {
  Celdas f;
  f.form.lblTC->setText(QStringLiteral("RM"));
  f.form.estado.ListaActual = QStringLiteral("0003");
  EXPECT_TRUE(f.validaLista(QStringLiteral("0003")));
  EXPECT_TRUE(hay(f.registro, "TotalizarDetalleArticulos 0 1 [3]")) << str(f.registro.join(QLatin1Char('|')));
}

// With an NP or PR origin the question does not depend on a change: list 1 over list 1 still asks.
// A yes re-prices the lines and a no calls nothing. While the voucher is validated or an order is
// being split, the question is dropped and ValidoSiRecalculaArticulos is called instead.
TEST(ListaCabecera, DesdeUnPedidoPreguntaSiempreSalvoAlValidarElComprobante) {
  struct Caso {
    const char* origen;
    bool validando, dividiendo;
    int respuesta;
    const char* registro;
  };
  const Caso casos[] = {
      {"NP", false, false, ui::vbYes, "TotalizarDetalleArticulos 1 1 [1]"},  // the same list asks too
      {"PR", false, false, ui::vbNo, ""},
      {"NP", true, false, 0, "ValidoSiRecalculaArticulos 1"},
      {"NP", false, true, 0, "ValidoSiRecalculaArticulos 1"},
      {"...", false, false, 0, "ValidoSiRecalculaArticulos 1"},
      {"RM", false, false, 0, "ValidoSiRecalculaArticulos 1"},  // an RM loaded into an order type
  };
  for (const Caso& c : casos) {
    Celdas f;
    // With an RM origin the type decides the path. The RM tests above keep the fixture's type and
    // get TotalizarDetalleArticulos; under the type NP the same origin goes to
    // ValidoSiRecalculaArticulos.
    if (QLatin1String(c.origen) == QLatin1String("RM")) f.tipo("Pedido", "NP");
    f.form.lblTC->setText(QLatin1String(c.origen));
    f.form.estado.ListaActual = QStringLiteral("1");
    f.form.estado.mRevalidando = c.validando;
    f.form.estado.DivisionPedidoEnCurso = c.dividiendo;
    if (c.respuesta) f.dialogs.expectMsgBox().prompt(kPregunta).answer(c.respuesta);
    EXPECT_TRUE(f.validaLista(QStringLiteral("1"))) << c.origen;
    // The two filters are joined by name and not by time, so this text would not show the order of
    // two different calls. That does not matter here, as no case expects more than one.
    QStringList llamadas = f.registro.filter(QStringLiteral("Totalizar")) + f.registro.filter(QStringLiteral("ValidoSi"));
    EXPECT_EQ(str(llamadas.join(QLatin1Char('|'))), c.registro) << c.origen << c.validando << c.dividiendo;
  }
}

TEST(ListaLinea, PreciaLaLineaDesdeSuLista) {
  Celdas f;
  conArticulo(f);
  // The coefficient is held in two columns, the operator and the factor. Both have to be set, or
  // the list price of 100 would not become 200.
  f.g.setTextMatrix(1, col::AuxTipoCoeficiente, QStringLiteral("*"));
  f.g.setTextMatrix(1, col::AuxCoeficiente, QStringLiteral("2"));
  f.g.setTextMatrix(1, col::Importe, QStringLiteral("55"));
  // The remembered list differs from the one entered, so the line goes through a change of list.
  // At the end the line's list has replaced it in ListaActual, which the header shares.
  f.form.estado.ListaActual = QStringLiteral("2");
  EXPECT_TRUE(f.celda(col::Lista, QStringLiteral("1")));
  // The list price 100 through the coefficient "* 2", into the line's prices and totals.
  EXPECT_EQ(str(f.en(col::AuxPrecioSinIVA)), "200,00");
  EXPECT_EQ(str(f.en(col::AuxListaConIVA)), "0");
  EXPECT_FALSE(f.en(col::Importe).isEmpty());
  EXPECT_EQ(str(f.en(col::Importe_Ud)), str(f.en(col::Importe)));
  EXPECT_EQ(str(f.form.estado.ListaActual), "1");
}

// On a change of list the price is emptied before the new list is looked up, so a refusal leaves
// the line without its 55. With 77 already remembered there is no change, and the price survives
// the same refusal.
TEST(ListaLinea, UnaListaDesconocidaVaciaElPrecioAntesDeRechazarse) {
  struct Caso {
    const char* anterior;
    const char* valor;
    const char* precio;  // column 16 afterwards
  };
  const Caso casos[] = {
      {"1", "77", ""},
      {"77", "77", "55"},  // the same list as before keeps it
      {"1", "9", ""},      // a purchase list on a sales voucher; its validity is never asked
  };
  for (const Caso& c : casos) {
    Celdas f;
    conArticulo(f);
    f.g.setTextMatrix(1, col::Importe, QStringLiteral("55"));
    f.form.estado.ListaActual = QLatin1String(c.anterior);
    f.refusal(QStringLiteral("La Lista de precios informada no existe!!!"));
    EXPECT_FALSE(f.celda(col::Lista, QLatin1String(c.valor)));
    EXPECT_EQ(str(f.en(col::Importe)), c.precio) << c.anterior << ">" << c.valor;
    // A refused list is not remembered. The next attempt is therefore compared with the last
    // accepted list once more.
    EXPECT_EQ(str(f.form.estado.ListaActual), c.anterior);
  }
}

// An empty list on the line is accepted and clears ListaActual but leaves the price alone. The
// header and the lines share that one field, so the header then has nothing to compare list 2 with
// and no question is asked.
TEST(ListaLinea, UnaListaDeLineaVaciaOlvidaLaListaAnterior) {
  Celdas f;
  conArticulo(f);
  f.form.estado.ListaActual = QStringLiteral("1");
  f.g.setTextMatrix(1, col::Importe, QStringLiteral("55"));
  EXPECT_TRUE(f.celda(col::Lista, QString()));
  EXPECT_TRUE(f.form.estado.ListaActual.isEmpty());
  EXPECT_EQ(str(f.en(col::Importe)), "55");
  // The header list then changes on an invoice from a delivery note without a question.
  f.form.lblTC->setText(QStringLiteral("RM"));
  EXPECT_TRUE(f.validaLista(QStringLiteral("2")));
  EXPECT_TRUE(hay(f.registro, "TotalizarDetalleArticulos 0 1 [2]"));
}

// The cap is inclusive: with 10, a discount of 10 passes and 10,01 does not. A full 100 passes in
// spite of the cap while 99 is refused, and a negative discount is not limited by it.
TEST(DescuentoLinea, ElTopeSeLeeAlValidarYSeAplicaTrasRetotalizar) {
  struct Caso {
    const char* valor;
    int tope;
    bool acepta;
  };
  const Caso casos[] = {
      {"10", 10, true}, {"10,01", 10, false}, {"100", 10, true}, {"-5", 10, true}, {"0", 10, true}, {"99", 10, false},
      {"6", 5, false},  // a cap the condition of sale lowered holds at once
  };
  for (const Caso& c : casos) {
    Celdas f;
    conArticulo(f);
    const QString totalAntes = f.en(col::Total);
    // The cap is changed after the article was entered. The validation must therefore read it
    // afresh; a copy taken with the article would miss the new value.
    voucher::estadoVentas().MaxDto = rt::Money::fromUnits(c.tope);
    // The first "%1" is replaced by the cap and the last "%" stays as a literal sign, which gives
    // "mayor al 10 %".
    if (!c.acepta) f.refusal(QStringLiteral("No se puede ingresar un descuento mayor al %1 %").arg(c.tope));
    EXPECT_EQ(f.celda(col::PorcDto, QLatin1String(c.valor)), c.acepta) << c.valor;
    // Written and re-totalled before the cap is tested, refused or not.
    EXPECT_EQ(str(f.en(col::PorcDto)), c.valor);
    // This is checked for 99 alone, where the total must have moved although the discount was
    // refused.
    if (QLatin1String(c.valor) == QLatin1String("99")) EXPECT_NE(str(f.en(col::Total)), str(totalAntes));
  }
}

// The limit counts characters, with the comma and decimals included: "123456789,00" has 12 and
// passes, "1234567890,00" has 13. The refusal also empties TxtAux3 and comes before the line is
// refreshed.
TEST(ImporteLinea, DoceCaracteresPasanYTreceVacianElEscaner) {
  Celdas f;
  conArticulo(f);
  f.form.TxtAux3->setText(QStringLiteral("999"));
  EXPECT_TRUE(f.celda(col::Importe, QStringLiteral("123456789,00")));
  EXPECT_TRUE(f.form.TxtAux3->text() == QLatin1String("999"));
  // The accepted price above has already refreshed the line. Without this the check that the
  // refused one does not refresh would find the earlier entry.
  f.registro.clear();
  f.refusal(QStringLiteral("Precio Incorrecto!"));
  EXPECT_FALSE(f.celda(col::Importe, QStringLiteral("1234567890,00")));
  EXPECT_TRUE(f.form.TxtAux3->text().isEmpty());
  EXPECT_FALSE(hay(f.registro, "RefrescaLineaArticulo"));
}

// The stored price with VAT is reset to 0 when the price changes on a taxed line of a condition 1
// customer. An empty exempt mark counts as taxed, like "0". Condition 3, an exempt line or
// whole-voucher validation keeps the 121.
TEST(ImporteLinea, ElPrecioConIvaSeBorraSoloSiCambiaEnUnaLineaGravadaNoB) {
  struct Caso {
    const char* condicion;  // customer's VAT condition: "1" letter A, "3" letter B
    const char* exento;     // column 18
    const char* precio;
    bool validando;
    const char* conIva;     // column 29 afterwards
  };
  const Caso casos[] = {
      {"1", "0", "100", false, "121"},   // formatted equal to the present 100,00
      {"1", "0", "150", false, "0"},
      {"1", "", "150", false, "0"},
      {"3", "0", "150", false, "121"},
      {"1", "1", "150", false, "121"},
      {"1", "0", "150", true, "121"},
  };
  for (const Caso& c : casos) {
    Celdas f;
    conArticulo(f);
    f.caja("CONDICIONIVA").setText(QLatin1String(c.condicion));
    // The present price is in its formatted shape. The typed "100" is formatted to "100,00" before
    // the two are compared, so it does not count as a change.
    f.g.setTextMatrix(1, col::Importe, QStringLiteral("100,00"));
    f.g.setTextMatrix(1, col::AuxPrecioConIVA, QStringLiteral("121"));
    f.g.setTextMatrix(1, col::AuxEsExento, QLatin1String(c.exento));
    f.form.estado.mRevalidando = c.validando;
    f.registro.clear();
    EXPECT_TRUE(f.celda(col::Importe, QLatin1String(c.precio)));
    EXPECT_EQ(str(f.en(col::AuxPrecioConIVA)), c.conIva) << c.condicion << " [" << c.exento << "] " << c.precio << c.validando;
    EXPECT_EQ(str(f.en(col::Importe)), QLatin1String(c.precio) == QLatin1String("100") ? "100,00" : "150,00");
    // The line is refreshed in all these cases, also when the price is unchanged or the voucher is
    // being validated.
    EXPECT_TRUE(hay(f.registro, "RefrescaLineaArticulo"));
  }
}

TEST(ImporteLinea, ElRefrescoDeLaLineaPuedeRechazarElPrecio) {
  class PrecioForzado : public celdastest::PreciosCeldas {
   public:
    using PreciosCeldas::PreciosCeldas;
    // The override reports through its reference argument. A text left in Mensaje turns into the
    // refusal of the price.
    void AnalizaPrecioForzado(QString& Mensaje) override { Mensaje = QStringLiteral("Precio bajo"); }
  };
  Celdas f;
  conArticulo(f);
  f.validacion.refresca = true;
  // The replacement goes in after the article has been entered, so the forced message meets the
  // price entry and not the loading of the article.
  f.form.instala<PrecioForzado>(f.registro);
  f.refusal(QStringLiteral("Precio bajo"));
  EXPECT_FALSE(f.celda(col::Importe, QStringLiteral("80")));
}

// Both tax columns behave alike. A typed 7 replaces the 3 and refreshes the line; during
// whole-voucher validation the value is accepted, but the cell keeps its 3 and nothing is
// recalculated.
TEST(ImpuestosLinea, EscribenYRefrescanSalvoAlValidarElComprobante) {
  struct Caso {
    int columna;
    bool validando;
  };
  for (const Caso& c : {Caso{col::Impuestos, false}, Caso{col::ITC, false}, Caso{col::Impuestos, true}, Caso{col::ITC, true}}) {
    Celdas f;
    conArticulo(f);
    f.g.setTextMatrix(1, c.columna, QStringLiteral("3"));
    f.form.estado.mRevalidando = c.validando;
    f.registro.clear();
    EXPECT_TRUE(f.celda(c.columna, QStringLiteral("7")));
    EXPECT_EQ(str(f.en(c.columna)), c.validando ? "3" : "7") << c.columna;
    EXPECT_EQ(hay(f.registro, "RefrescaLineaArticulo"), !c.validando) << c.columna;
  }
}

// The value is formatted to two decimals and written to both price columns, which keeps them
// equal. The joined record also fixes the order: line, then measures, then the overall total.
TEST(ImporteUd, EscribeAmbosPreciosYRecalculaLaLinea) {
  Celdas f;
  conArticulo(f);
  f.registro.clear();
  EXPECT_TRUE(f.celda(col::Importe_Ud, QStringLiteral("12,5")));
  EXPECT_EQ(str(f.en(col::Importe_Ud)), "12,50");
  EXPECT_EQ(str(f.en(col::Importe)), "12,50");
  EXPECT_EQ(llamadas(f.registro), "CalculaLineaArticulo 0|CalculaMedidasLinea 0|MostrarTotalML");
}

// The stock is read again at each validation of the deposit: the first pass shows 7, and after the
// stored stock changes the second shows 2,5. Deposit 2 holds 50 of the same article, so a sum over
// the deposits would show up at once.
TEST(DepositoLinea, MuestraElStockDeLaLineaCadaVez) {
  Celdas f;
  conArticulo(f);
  // The status bar gets five panels of its own. The stock is written to the one with the key
  // "Stock", while the article's text goes to panel 4, so both must exist before the cell is
  // validated.
  f.form.StatB.Clear();
  f.form.StatB.Add();
  f.form.StatB.Add();
  f.form.StatB.Add();
  f.form.StatB.Add();
  f.form.StatB.Add(QStringLiteral("Stock"));
  // The unit on the line has trailing blanks, while the stock is entered under plain "UN". The
  // lookup has to match the two.
  f.g.setTextMatrix(1, col::IdUnidadBase, QStringLiteral("UN  "));
  for (double stock : {7.0, 2.5}) {
    f.stockEn(QStringLiteral("1"), QStringLiteral("A1"), QStringLiteral("UN"), stock);
    f.stockEn(QStringLiteral("2"), QStringLiteral("A1"), QStringLiteral("UN"), 50);  // another deposit
    EXPECT_TRUE(f.celda(col::Dep, QStringLiteral("1")));
    EXPECT_EQ(str(f.en(col::AuxStockDisponible)), stock == 7.0 ? "7" : "2,5");
    EXPECT_EQ(str(f.form.StatB.Text(QStringLiteral("Stock"))), stock == 7.0 ? "Stock: 7" : "Stock: 2,5");
    EXPECT_TRUE(f.form.StatB.Text(4).startsWith(QLatin1String("A1 - "))) << str(f.form.StatB.Text(4));
  }
  // No prompt is given, so just the appearance of a message for the unknown deposit is expected,
  // not its wording.
  f.dialogs.expectMsgBox();
  EXPECT_FALSE(f.celda(col::Dep, QStringLiteral("8")));
}

// The unit is checked first and the line recalculated after. "un" matches the base unit regardless
// of case and gives 1 package; CJ has no equivalence, so the equivalent unit is emptied and the
// count is 0. An unknown unit, or an article without a base unit, changes none of these columns.
TEST(UnidadLinea, LaUnidadSeBuscaYLaLineaSeRecalcula) {
  struct Caso {
    const char* articulo;  // on row 1
    const char* valor;
    bool validando;
    const char* mensaje;
    const char* equivalente;  // column 10 afterwards ("UN" before)
    const char* bultos;       // the packages in the base unit UN afterwards ("--" before)
  };
  const Caso casos[] = {
      {"A1", "un", false, "", "UN", "1"},  // the base unit in other case: the equivalent count
      {"A1", "CJ", false, "", "", "0"},    // no equivalence to the base unit
      {"A1", "CJ", true, "", "UN", "--"},  // only column 5 is written
      {"A1", "ZZ", false, "La Unidad informada (ZZ) no existe!!!\r\nPara el articulo A1", "UN", "--"},
      {"X1", "UN", false, "El Articulo Informado no Tiene Informada una Unidad Base", "UN", "--"},
  };
  for (const Caso& c : casos) {
    Celdas f;
    data::Session::current().UnidadBL = QStringLiteral("UN");
    ASSERT_TRUE(f.articulo(QLatin1String(c.articulo)));
    f.g.setTextMatrix(1, col::UDEquiv, QStringLiteral("UN"));
    // The "--" is a marker that no calculation yields. If it is still there afterwards, the
    // validation did not write to the column.
    f.g.setTextMatrix(1, col::IdUnidadGrabada, QStringLiteral("--"));
    f.g.setTextMatrix(1, col::CANT_BL, QStringLiteral("--"));
    f.form.estado.mRevalidando = c.validando;
    f.registro.clear();
    const QString mensaje = QLatin1String(c.mensaje);
    if (!mensaje.isEmpty()) f.refusal(mensaje);
    EXPECT_EQ(f.celda(col::UD, QLatin1String(c.valor)), mensaje.isEmpty()) << c.valor;
    EXPECT_EQ(str(f.en(col::UDEquiv)), c.equivalente) << c.valor << c.validando;
    EXPECT_EQ(str(f.en(col::CANT_BL)), c.bultos) << c.valor << c.validando;
    // What follows describes an accepted unit and does not apply to a refusal.
    if (!mensaje.isEmpty()) continue;
    EXPECT_EQ(str(f.en(col::UD)), c.valor);
    const bool recalcula = !c.validando;
    // The recorded unit takes the text as typed, so "un" stays in lower case here too.
    EXPECT_EQ(str(f.en(col::IdUnidadGrabada)), recalcula ? c.valor : "--");
    EXPECT_EQ(llamadas(f.registro),
              recalcula ? "CalculaLineaArticulo 0|CalculaMedidasLinea 0" : "");
  }
}

// The two columns share the lookup but not its consequences. A valid Ud_Pr is written and the line
// recalculated, while a valid UDEquiv is merely accepted and the cell keeps "UN". The missing base
// unit is tried on Ud_Pr.
TEST(UnidadLinea, LasUnidadesDelPrecioYEquivalente) {
  struct Caso {
    int columna;
    const char* articulo;
    const char* valor;
    const char* mensaje;
  };
  const Caso casos[] = {
      {col::Ud_Pr, "A1", "CJ", ""},
      {col::Ud_Pr, "A1", "ZZ", "La Unidad informada no existe!!!"},
      {col::Ud_Pr, "X1", "CJ", "El Articulo Informado no Tiene Informada una Unidad Base"},
      {col::UDEquiv, "A1", "CJ", ""},
      {col::UDEquiv, "A1", "ZZ", "La Unidad informada no existe!!!"},
  };
  for (const Caso& c : casos) {
    Celdas f;
    ASSERT_TRUE(f.articulo(QLatin1String(c.articulo)));
    f.form.estado.mRevalidando = true;  // the measured price's unit recomputes even then
    f.g.setTextMatrix(1, c.columna, QStringLiteral("UN"));
    f.registro.clear();
    const QString mensaje = QLatin1String(c.mensaje);
    if (!mensaje.isEmpty()) f.refusal(mensaje);
    EXPECT_EQ(f.celda(c.columna, QLatin1String(c.valor)), mensaje.isEmpty()) << c.columna << c.valor;
    const bool escribe = mensaje.isEmpty() && c.columna == col::Ud_Pr;
    EXPECT_EQ(str(f.en(c.columna)), escribe ? "CJ" : "UN");
    EXPECT_EQ(llamadas(f.registro), escribe ? "CalculaLineaArticulo 0|CalculaMedidasLinea 0" : "");
  }
}

// Outside the timber mode a typed measure is accepted but neither stored nor calculated. In the
// mode all three columns store it; AuxCoeficiente also saves the value it replaces, 3, in LargoAnt
// and passes 1 to both calculations where the others pass 0.
TEST(MedidasLinea, SoloEnModoMadereraGuardanLaMedidaYRecalculan) {
  struct Caso {
    int columna;
    bool maderera;
    const char* llamadas;
  };
  const Caso casos[] = {
      {col::AuxCoeficiente, false, ""},
      {col::Espesor, false, ""},
      {col::Ancho, false, ""},
      {col::AuxCoeficiente, true, "CalculaLineaArticulo 1|CalculaMedidasLinea 1"},
      {col::Espesor, true, "CalculaLineaArticulo 0|CalculaMedidasLinea 0"},
      {col::Ancho, true, "CalculaLineaArticulo 0|CalculaMedidasLinea 0"},
  };
  for (const Caso& c : casos) {
    Celdas f;
    conArticulo(f);
    data::Session::current().ModoMaderera = c.maderera;
    f.g.setTextMatrix(1, c.columna, QStringLiteral("3"));
    f.g.setTextMatrix(1, col::LargoAnt, QStringLiteral("-"));
    f.registro.clear();
    EXPECT_TRUE(f.celda(c.columna, QStringLiteral("2")));
    EXPECT_EQ(str(f.en(c.columna)), c.maderera ? "2" : "3") << c.columna;
    EXPECT_EQ(str(f.en(col::LargoAnt)), c.maderera && c.columna == col::AuxCoeficiente ? "3" : "-");
    EXPECT_EQ(llamadas(f.registro), c.llamadas) << c.columna << c.maderera;
  }
  // The mode belongs to the session object and not to the fixture, and the last cases leave it on.
  // It is switched off so that it does not reach later tests.
  data::Session::current().ModoMaderera = false;
}
}  // namespace validaceldas_test
