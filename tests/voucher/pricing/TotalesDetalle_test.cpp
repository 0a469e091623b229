// The detail grids walked again: article lines re-priced from a SQLite price list and
// re-validated, task lines re-validated, other concepts by letter, the voucher totalled.
#include "voucher/pricing/PreciosFixture.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/Texto.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace totalesdetalle_test {
using namespace preciostest;
using vouchertest::cfg;

namespace {

// Builds one row of a sales price list. The price goes in as a bare number, and conIva tells
// whether it already contains VAT; the second price and the cost stay at zero.
QString precio(const char* articulo, const char* lista, const char* precio1, int conIva, const char* moneda = "1") {
  return QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, "
                        "ConIva, Exento, Impuestos) VALUES (") +
         vouchertest::lit(helper::utiles().AjustaCodigo(QString::fromUtf8(articulo), 25)) + QStringLiteral(", ") +
         vouchertest::lit(helper::utiles().AjustaCodigo(QString::fromUtf8(lista), 4)) + QStringLiteral(", 'V', ") +
         QString::fromUtf8(precio1) + QStringLiteral(", 0, 0, '") + QString::fromUtf8(moneda) + QStringLiteral("', ") +
         QString::number(conIva) + QStringLiteral(", 0, 0)\n");
}

// Two articles on a net list (1) and a list with VAT (2); currency 2 quoted 1000 on the voucher's day.
QString listas() {
  // Both lists describe the same net prices: 121 with 21 % VAT is 100 net, and 242 is 200. A test
  // can therefore switch lists and still expect the same net amount, telling the list used by its
  // VAT flag. The quotation's day matches the date that Detalle puts in the header.
  return articulo(QStringLiteral("1001")) + articulo(QStringLiteral("1002")) + precio("1001", "1", "100", 0) +
         precio("1002", "1", "200", 0) + precio("1001", "2", "121", 1) + precio("1002", "2", "242", 1) +
         "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES "
         "('2024-03-15T00:00:00', 1, 1000, 0, 0, 0)\n";
}

// Field validation recorded: the row, the editor's text and the flags it ran under; it refuses
// or fails on a given row.
class ValidacionRegistro : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  QStringList vistos;
  // Row numbers on which to refuse or to throw. Detail lines start at row 1, so 0 means on no
  // line.
  int rechaza = 0, falla = 0;
  bool CampoValida(QLineEdit& Control) override {
    // The editor passed in tells which grid is being walked: TxtEdit belongs to the task grid, and
    // any other control is taken as the article grid's.
    const int r = &Control == form.TxtEdit ? form.MSFlexGrid1.Row() : form.MSFlexGrid2.Row();
    // The entry is added before the throw or the refusal, so the offending row also appears in the
    // list. Its form is row, text and flags: "2:T2:R" is row 2 holding T2 while revalidating, and
    // ":A" is added during the article walk.
    vistos << QString::number(r) + QLatin1Char(':') + Control.text() + (estado.mRevalidando ? QStringLiteral(":R") : QString()) +
                  (estado.RecorriendoArticulos ? QStringLiteral(":A") : QString());
    if (r == falla) throw rt::RuntimeError(5, QStringLiteral("falla de prueba"));
    estado.mErrorValidacion = r == rechaza;
    return !estado.mErrorValidacion;
  }
};

struct Detalle : FormPrecios {
  // Odd rows get article 1001 and even rows 1002. Column 16 starts at "1", an amount that neither
  // price list yields, so a line still showing "1" was not re-priced.
  explicit Detalle(int lineas = 1, const QString& filas = QString()) : FormPrecios(listas() + filas, lineas) {
    cabecera("CLASEPR", "1");
    cabecera("Fecha", "15/03/2024");
    cabecera("IDLISTA", "1");
    f.estado.SistemaCuenta = QStringLiteral("V");
    f.estado.MonedaCpte = QStringLiteral("1");
    for (int r = 1; r <= lineas; ++r)
      pon({{0, r % 2 ? "1001" : "1002"}, {5, "UN"}, {43, "UN"}, {8, "1"}, {16, "1"}, {18, "0"}, {35, "21"}}, r);
  }
  void cabecera(const char* campo, const char* texto) {
    f.CampoCabecera(QLatin1String(campo))->setText(QString::fromUtf8(texto));
  }
  // The price class and the list are passed as variables because the walk hands the class back
  // through its argument. The member starts at -1, so a test can tell a class of 1 from a walk
  // that has not run.
  void recorre(bool calcular = true) {
    int16_t clase = 0;
    QString lista;
    f.precios().TotalizarDetalleArticulos(calcular, clase, lista);
    clasePrecio = clase;
  }
  int16_t clasePrecio = -1;
  ValidacionRegistro& validacion = f.instala<ValidacionRegistro>();
};

// The letter follows from the VAT conditions of company and customer. For A the price is net, so
// 121 from the list with VAT becomes 100; for B and C it includes VAT, so 100 from the net list
// becomes 121. A rate of 0 under C falls back on the general rate. An exempt line, the
// exempt-articles box or net final prices bring B back to 100.
TEST(TotalizarDetalleArticulos, PrecioDeLaListaSegunLetra) {
  struct Caso {
    const char* nombre;
    const char* condEmpresa;
    const char* condCliente;
    const char* lista;       // header list
    const char* iva;         // column 35
    const char* exento;      // column 18
    bool chkExentos, finalesNeto;
    const char* importe;     // column 16
    const char* conIvaLista;  // column 28
  } casos[] = {
      {"A, lista con IVA: neto", "1", "1", "2", "21", "0", false, false, "100", "-1"},
      {"A, lista neta", "1", "1", "1", "21", "0", false, false, "100", "0"},
      {"B, lista con IVA: con IVA", "1", "4", "2", "21", "0", false, false, "121", "-1"},
      {"B, lista neta: neto mas IVA", "1", "4", "1", "21", "0", false, false, "121", "0"},
      {"C, tasa 0: neto mas la general", "4", "1", "1", "0", "0", false, false, "121", "0"},
      {"B con articulos exentos", "1", "4", "2", "21", "0", true, false, "100", "-1"},
      {"B con linea exenta", "1", "4", "2", "21", "1", false, false, "100", "-1"},
      {"precios finales netos", "1", "4", "2", "21", "0", false, true, "100", "-1"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Detalle t;
    t.f.estado.CondicionIVAEmpresa = QString::fromUtf8(k.condEmpresa);
    t.condicion(QString::fromUtf8(k.condCliente));
    t.cabecera("IDLISTA", k.lista);
    // Stale values in columns 9, 32 and 69 make it visible that re-pricing resets them to 1, "*"
    // and the unit UN.
    t.pon({{35, k.iva}, {18, k.exento}, {9, "5"}, {32, "/"}, {69, "CJ"}});
    t.f.ChkInsumosExentos->setChecked(k.chkExentos);
    t.f.estado.PreciosFinalesNeto = k.finalesNeto;
    if (k.finalesNeto) t.setCfg(QStringLiteral("PreciosFinalesNeto"), QStringLiteral("SI"));  // the totals' own reading
    t.recorre();
    EXPECT_EQ(t.m(16), dinero(k.importe));
    EXPECT_EQ(str(t.c(28)), k.conIvaLista);
    // The net amount is 100 in every case, whichever list and letter are used; only column 16
    // depends on them.
    EXPECT_EQ(t.m(80), dinero("100"));
    EXPECT_EQ(str(t.c(9)), "1");
    EXPECT_EQ(str(t.c(32)), "*");
    EXPECT_EQ(str(t.c(69)), "UN");
    EXPECT_EQ(t.clasePrecio, 1);
  }
}

// The header's list wins unless it is empty or prices go by item. The setting is read without
// regard to case and the line's list is trimmed, so " 2" finds list 2, while a blank one falls
// back on the header. Column 28 tells the lists apart: 0 for the net list 1 and -1 for list 2.
TEST(TotalizarDetalleArticulos, QueListaSeUsa) {
  struct Caso {
    const char* nombre;
    const char* cabecera;
    const char* deLinea;
    const char* porItem;  // V_LISTAPRECIOSPORITEMARTICULOS
    const char* conIvaLista;
  } casos[] = {
      {"la de la cabecera", "1", "2", "NO", "0"},
      {"cabecera vacia: la de la linea", "", "2", "NO", "-1"},
      {"por item, en minusculas: la de la linea", "1", " 2", "si", "-1"},
      {"por item sin lista en la linea: la de la cabecera", "1", " ", "SI", "0"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Detalle t(1, cfg(QStringLiteral("V_LISTAPRECIOSPORITEMARTICULOS"), QString::fromUtf8(k.porItem)));
    t.cabecera("IDLISTA", k.cabecera);
    t.pon({{2, k.deLinea}});
    t.recorre();
    EXPECT_EQ(str(t.c(28)), k.conIvaLista);
    EXPECT_EQ(t.m(19), dinero("100"));
  }
}

// The voucher's currency is 2 in both cases, so the combo index alone makes the difference. At
// index 0 the price of 100 is divided by the quotation of 1000 and gives 0,1; at index 1 it stays
// at 100.
TEST(TotalizarDetalleArticulos, MonedaDelComprobante) {
  struct Caso {
    int indiceCombo;
    const char* sinIva;
  } casos[] = {{1, "100"}, {0, "0,1"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.indiceCombo);
    Detalle t;
    t.f.CmbMoneda->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
    t.f.CmbMoneda->setCurrentIndex(k.indiceCombo);
    t.f.estado.MonedaCpte = QStringLiteral("2");
    t.recorre();
    EXPECT_EQ(t.m(80), dinero(k.sinIva));
  }
}

TEST(TotalizarDetalleArticulos, PorCuentaYOrdenNoConsultaLista) {
  Detalle t;
  // The first item added to an empty combo box becomes the current one, so this selects the
  // voucher type.
  t.f.CmbTC->addItem(QStringLiteral("FACTURA POR CUENTA Y ORDEN DE TERCEROS    FC"));
  t.recorre();
  for (int c : {19, 80, 29, 16}) EXPECT_TRUE(t.m(c).isZero()) << c;
  EXPECT_EQ(str(t.c(28)), "0");
}

TEST(TotalizarDetalleArticulos, MadereraNoEscribeDesdeLaLista) {
  Detalle t;
  t.maderera(true);
  // A unit the lumber-yard computation does not take and a line already priced in it.
  t.pon({{5, "CJ"}, {43, "UN"}, {69, "CJ"}, {9, "7"}, {16, "55"}, {19, "50"}, {28, "x"}, {29, "60"}, {32, "/"}, {80, "40"}});
  t.recorre();
  // Columns 16 and 29 are the line totals' to write.
  const std::pair<int, const char*> intactas[] = {{9, "7"}, {19, "50"}, {28, "x"}, {32, "/"}, {69, "CJ"}, {80, "40"}};
  for (const auto& [columna, valor] : intactas) EXPECT_EQ(str(t.c(columna)), valor) << columna;
}

// Without calculation the amount of "1" stays, yet both rows pass through validation, the blank
// code reaching the editor as empty text. The editor ends hidden and the total is shown once.
TEST(TotalizarDetalleArticulos, SinCalcularSoloRevalida) {
  Detalle t(2);
  t.pon({{0, " "}}, 2);
  t.recorre(false);
  EXPECT_EQ(str(t.c(16)), "1");
  EXPECT_EQ(str(t.validacion.vistos.join(',')), "1:1001:R:A,2::R:A");
  EXPECT_FALSE(t.f.txtEdit2->isVisible());
  EXPECT_EQ(t.grillas.mostrados.size(), 1);
}

TEST(TotalizarDetalleArticulos, LineaSinCodigoNoSeRepreciaPeroSeValida) {
  Detalle t(2);
  t.pon({{0, "  "}}, 2);
  t.recorre();
  EXPECT_EQ(t.m(16, 1), dinero("100"));
  EXPECT_EQ(str(t.c(16, 2)), "1");
  EXPECT_EQ(t.validacion.vistos.size(), 2);
}

TEST(TotalizarDetalleArticulos, GrillaSinLineasSoloTotaliza) {
  Detalle t;
  // Only the heading row remains, so there is no line to validate, but the totals must still be
  // worked out and shown.
  t.art().setRows(1);
  t.recorre();
  EXPECT_TRUE(t.validacion.vistos.isEmpty());
  EXPECT_EQ(t.grillas.mostrados.size(), 1);
  EXPECT_NE(str(t.f.LblTotal->text()), "sin total");
}

// Each line is re-priced before it is validated, so row 3 already has its new amount when it is
// refused and rows 4 and 5 keep their "1". The voucher is still totalled after the cut, and both
// walking flags are cleared.
TEST(TotalizarDetalleArticulos, UnaLineaRechazadaCortaElRecorrido) {
  Detalle t(5);
  t.validacion.rechaza = 3;
  t.recorre();
  EXPECT_EQ(str(t.validacion.vistos.join(',')), "1:1001:R:A,2:1002:R:A,3:1001:R:A");
  for (int r : {1, 2, 3}) EXPECT_NE(str(t.c(16, r)), "1") << r;
  for (int r : {4, 5}) EXPECT_EQ(str(t.c(16, r)), "1") << r;
  EXPECT_FALSE(t.f.estado.mRevalidando);
  EXPECT_FALSE(t.f.estado.RecorriendoArticulos);
  EXPECT_EQ(str(t.f.txtEdit2->text()), "1001");  // the refused code stays in the editor
  ASSERT_FALSE(t.grillas.mostrados.isEmpty());
  EXPECT_EQ(t.grillas.mostrados.last(), rt::CStr(rt::Value(t.f.Totales().mTotal)));
}

// Unlike a refusal, an exception reaches the caller. The flags must be lowered on that way out
// too, or later validations would run as if the walk were still going on.
TEST(TotalizarDetalleArticulos, UnErrorDejaLasBanderasLimpias) {
  Detalle t(5);
  t.validacion.falla = 3;
  EXPECT_THROW(t.recorre(), rt::RuntimeError);
  EXPECT_EQ(str(t.c(16, 4)), "1");
  EXPECT_FALSE(t.f.estado.mRevalidando);
  EXPECT_FALSE(t.f.estado.RecorriendoArticulos);
}

// The task walk goes on after a refusal, unlike the article walk, and also validates the empty
// third row. Codes are trimmed before reaching the editor, and the article flag stays down, so no
// entry ends in ":A".
TEST(TotalizarDetalleTareas, RevalidaCadaTareaSinCortar) {
  Detalle t(3);
  t.f.MSFlexGrid1.setTextMatrix(1, 0, QStringLiteral(" T1 "));
  t.f.MSFlexGrid1.setTextMatrix(2, 0, QStringLiteral("T2"));
  t.validacion.rechaza = 1;
  t.f.precios().TotalizarDetalleTareas();
  EXPECT_EQ(str(t.validacion.vistos.join(',')), "1:T1:R,2:T2:R,3::R");
  EXPECT_FALSE(t.f.estado.mRevalidando);
  EXPECT_FALSE(t.f.TxtEdit->isVisible());
  EXPECT_TRUE(t.f.TxtEdit->text().isEmpty());
  EXPECT_EQ(t.grillas.mostrados.size(), 1);
}

TEST(TotalizarDetalleOtrosConceptos, ImporteSegunLetra) {
  struct Caso {
    const char* nombre;
    const char* cliente;
    const char* sinIva;  // column 6
    bool exentos;
    const char* importe;  // column 2 afterwards
  } casos[] = {
      {"B: con IVA", "4", "0", false, "121"},
      {"A: el importe", "1", "0", false, "100"},
      {"sin IVA: el texto tal cual", "4", "-1", false, "100,50"},
      {"exentos: intacto", "4", "0", true, "previo"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Detalle t;
    ui::FlexGrid& g = t.f.MSFlexGrid3;
    g.setTextMatrix(1, 0, QStringLiteral("FLETE"));
    // The trailing zero of "100,50" shows that a concept without VAT has its text copied: a number
    // formatted again could lose it.
    g.setTextMatrix(1, 1, QByteArray(k.sinIva) == "-1" ? QStringLiteral("100,50") : QStringLiteral("100"));
    g.setTextMatrix(1, 2, QStringLiteral("previo"));
    g.setTextMatrix(1, 6, QString::fromUtf8(k.sinIva));
    t.f.ChkOtrosExentos->setChecked(k.exentos);
    QString empresa = QStringLiteral("1"), cliente = QString::fromUtf8(k.cliente);
    t.f.precios().TotalizarDetalleOtrosConceptos(empresa, cliente);
    EXPECT_EQ(str(g.TextMatrix(1, 2)), k.importe);
    // The voucher is totalled once in each case, even when the exempt box leaves the amount
    // untouched.
    EXPECT_EQ(t.grillas.mostrados.size(), 1);
  }
}

}  // namespace
}  // namespace totalesdetalle_test
