// A stored voucher's article lines loaded over real SQLite rows, stage by stage: what is still
// open, the amounts and article attributes, the final prices, lots and timber measures, and the
// merge of equal timber rows with the row's completion.
#include "voucher/VoucherFixture.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/loading/CargaComprobante.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace cargaarticulo_test {
namespace {

using vouchertest::cfg;
using vouchertest::lit;
namespace colA = common::ColArticulo;

using Columnas = std::vector<std::pair<const char*, QString>>;

// Article codes are stored padded on the left to 25 characters, so "1" becomes 24 blanks and a 1.
// The stock, application and article rows must go through this same padding, or the joins on
// IDARTICULO would not meet. The grid is expected to show the code without the padding.
QString art(const QString& c) { return c.rightJustified(25, QLatin1Char(' ')); }
// Gives the text the runtime itself would write for a number, so an expected cell such as
// num(12.5) holds whatever the decimal separator is. Inside an INSERT a decimal comma would split
// the value in two, so fractions there need the comma replaced by a point first.
QString num(double v) { return rt::CStr(rt::Value(v)); }

// An INSERT of literal values (texts already quoted by the caller).
QString inserta(const char* tabla, const Columnas& v) {
  // Names and values grow side by side, so the n-th value belongs to the n-th column. The
  // statement ends in a line break, which lets callers build a script by joining the returned
  // strings with +.
  QStringList c, x;
  for (const auto& [col, val] : v) {
    c << QLatin1String(col);
    x << val;
  }
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)\n").arg(QLatin1String(tabla), c.join(QStringLiteral(", ")), x.join(QStringLiteral(", ")));
}

// One id serves as the loaded voucher in every test here, whatever its type: branch 0001, number
// 00000010, letter X. The rows of header, lines, stock and applications meet through it together
// with TC.
const QString kId = QStringLiteral("000100000010X");

// The base columns with `mas` put over them (a column given again replaces its value).
Columnas mezcla(Columnas v, const Columnas& mas) {
  for (const auto& m : mas) {
    bool puesto = false;
    // Column names are compared without regard to case, as SQL does, so a given "COSTO" replaces a
    // base "Costo" in its place instead of adding a second column. For example, {"CANTIDAD", "5"}
    // over the line's base columns changes the quantity and leaves the column order alone.
    for (auto& x : v)
      if (QLatin1String(x.first).compare(QLatin1String(m.first), Qt::CaseInsensitive) == 0) x.second = m.second, puesto = true;
    // A column the base lacks goes at the end. As the search runs over the growing list, a column
    // named twice in `mas` ends with its last value.
    if (!puesto) v.push_back(m);
  }
  return v;
}

// `reparto` and `condicion` are put into the SQL as they come, so a text needs its own quotes: the
// default condition is '1' with the quotes inside the string.
QString cabecera(const QString& tc, const QString& reparto = QStringLiteral("0"), const QString& condicion = QStringLiteral("'1'"),
                 const Columnas& mas = {}) {
  // The exchange rate of 2 is stored in each header, yet amounts are doubled just in the case that
  // asks for conversion, so the other cases also prove that the stored rate alone changes nothing.
  Columnas v = {{"TC", lit(tc)}, {"IDCOMPROBANTE", lit(kId)}, {"IDCOMPLEMENTO", "0"}, {"CUENTA", "'C0001'"},
                {"CondicionIva", condicion}, {"Cotizacion", "2"}, {"IdReparto", reparto}, {"ID", "1"}};
  // Appended without mezcla, so `mas` must not repeat one of the base columns above.
  v.insert(v.end(), mas.begin(), mas.end());
  return inserta("V_MV_CPTE", v);
}

// A stored line of article `a`, quantity `cantidad`, in units "UN".
QString linea(const QString& tc, const QString& a, const QString& cantidad, const Columnas& mas = {}) {
  // The description is stored with a leading blank, which the load is expected to trim. The unit
  // and the base unit are both UN, so the quantity needs no conversion unless `mas` changes one of
  // them, and several lines of one voucher share sequence 1.
  Columnas v = {{"TC", lit(tc)},          {"IDCOMPROBANTE", lit(kId)}, {"IDCOMPLEMENTO", "0"}, {"IDARTICULO", lit(art(a))},
                {"Descripcion", lit(QStringLiteral(" Articulo ") + a)}, {"CANTIDAD", cantidad}, {"IDUNIDAD", "'UN'"},
                {"IdUnidadBase", "'UN'"}, {"Secuencia", "1"}};
  return inserta("V_MV_CPTEINSUMOS", mezcla(v, mas));
}

QString articulo(const QString& a, const Columnas& mas = {}) {
  // The defaults leave out rates, cost and flags, so an article has these as the schema leaves
  // them unless `mas` names them.
  return inserta("V_MA_ARTICULOS", mezcla({{"IDARTICULO", lit(art(a))}, {"DESCRIPCION", lit(QStringLiteral("Articulo ") + a)}}, mas));
}

// Stock already moved for the voucher's article (what CantRepartoPend subtracts).
QString movido(const QString& tc, const QString& a, double cantidad, const QString& lote = QString()) {
  // The quantity is subtracted with its sign: 7 moved out of a line of 10 leaves 3 open, while -2
  // leaves 12. The comma is replaced so that a fraction stays one SQL value.
  return inserta("V_MV_STOCK", {{"TC", lit(tc)}, {"IDCOMPROBANTE", lit(kId)}, {"IDARTICULO", lit(art(a))},
                                {"CANTIDAD", num(cantidad).replace(QLatin1Char(','), QLatin1Char('.'))}, {"NROLOTE", lit(lote)}});
}

// A voucher applied to this one: its line of article `a` with the quantity applied.
QString aplicado(const QString& origen, const QString& a, double cantidad) {
  // Two rows are needed for an application: the link from invoice 000100000099A to the loaded
  // voucher, and that invoice's own line of the same article, which carries the quantity. The id
  // is fixed, so a second call in one script would add to the same invoice. The quantity goes in
  // unconverted: pass whole numbers.
  const QString aplica = QStringLiteral("000100000099A");
  return inserta("MV_APLICACION", {{"TC", "'FC'"}, {"SUCURSAL", "'0001'"}, {"NUMERO", "'00000099'"}, {"LETRA", "'A'"},
                                   {"TCO_ORIGEN", lit(origen)}, {"IDCOMPROBANTE_ORIGEN", lit(kId)}, {"IDCOMPROBANTE", lit(aplica)}}) +
         inserta("V_MV_CPTEINSUMOS", {{"TC", "'FC'"}, {"IDCOMPROBANTE", lit(aplica)}, {"IDCOMPLEMENTO", "0"},
                                      {"IDARTICULO", lit(art(a))}, {"CANTIDAD", num(cantidad)}});
}

QString tipos() {
  QString r;
  // These types belong to sales, and the one added after the loop belongs to purchases. The
  // Sistema column is the only difference between the two groups, and the FCP cases rely on it to
  // get the cost and the lot by the purchase rules.
  for (const char* t : {"NP", "FC", "FP", "RM", "PR", "NC", "NCFP"})
    r += inserta("V_TA_CPTE", {{"CODIGO", lit(QLatin1String(t))}, {"TALONARIO", "1"}, {"Sistema", "'Ventas'"}});
  return r + inserta("V_TA_CPTE", {{"CODIGO", "'FCP'"}, {"TALONARIO", "1"}, {"Sistema", "'COMPRAS'"}});
}

// A session with the voucher types, the company's VAT condition and a general rate of 21, the
// three grids as the form lays them out, and the call of the form's loading paths.
struct Carga : vouchertest::SesionVentas {
  // The base class gets the whole script first: types, settings, then the rows of the case. The
  // grids start with two rows, the heading and one blank line, and the load is expected to leave a
  // blank line at the end again, so n loaded lines give n + 2 rows.
  explicit Carga(const QString& filas)
      : SesionVentas(tipos() + cfg(QStringLiteral("CONDIVA"), QStringLiteral("1")) + cfg(QStringLiteral("PIVA"), QStringLiteral("21")) +
                     filas),
        tareas(2, common::ColTarea::kColumnas), articulos(2, colA::kColumnas), otros(2, common::ColOtroConcepto::kColumnas) {
    // Set by hand after the base has built the session. The test of the order in kilograms
    // compares against this unit.
    data::Session::current().UnidadKG = QStringLiteral("KG");
  }
  // `reparto` and `convertir` are read from the members, so a test sets them before calling. The
  // letter the load hands back is dropped, and the complement is 0 to match the header and the
  // lines.
  void carga(const QString& tc, const QString& destino, bool esModificacion = false) {
    QString letra;
    cmn.AsignarDatosComprobante(tc, kId, QStringLiteral("0"), &tareas, &articulos, &otros, false, nullptr, false, QString(),
                                reparto, convertir, QString(), destino, letra, esModificacion, QString());
  }
  QString celda(int fila, int col) const { return articulos.TextMatrix(fila, col); }
  // An unexpected message box makes the test fail, so a test that scripts none also checks that
  // the load raised no error.
  testsupport::ScriptedDialogs dialogs;
  voucher::ClsCmnCptes cmn;
  ui::FlexGrid tareas, articulos, otros;
  // Whether the amounts are multiplied by the header's exchange rate.
  bool convertir = false;
  int32_t reparto = 0;
};

// ---- What is still open, the code and the units ----

TEST(CargaArticulo, CantidadPendienteSegunTipoRepartoYConfiguracion) {
  // One line of article 1 is loaded per case. With the header's IdReparto at -1 the open quantity
  // comes from stock moved, as 10 - 7 = 3; with 5 it comes from applications, as 10 - 4 = 6. A
  // delivery note is capped at its own quantity, so 12 open gives 10, while a quotation is not, so
  // 5 - (-3) gives 8.
  struct Caso {
    const char* nombre;
    QString tc, destino, reparto;  // the header's IdReparto
    QString cantidad;
    QString filas;  // settings, stock moved, applications, line columns
    // Extra columns of the stored line, such as the prepared quantity: a quotation of 5 with 2
    // prepared loads 3 when DescargaStockRemitos is SI, and an order of 10 with 6 to invoice loads
    // 6 while its remainder stays 10.
    Columnas mas;
    // Negative when the goods come back: a delivery note of 10 with 4 moved has 6 open and enters
    // a credit note as -6.
    const char* cant;  // column 8
    // It can differ from the loaded quantity: an invoice of 4 with 3 moved loads 4 into another
    // invoice, but has 1 left to apply.
    const char* resto;  // column 25: Cantidad - applied
    voucher::Edicion edicion = voucher::Edicion::Ordinaria;
    // The value the caller passes, apart from the IdReparto stored in the header. With -98 an
    // invoice line of 3 is loaded as -3 while its remainder stays 3.
    int32_t repartoRM = 0;
  } casos[] = {
      {"remito 10, quedan 3", "RM", "FC", "-1", "10", movido("RM", "1", 7), {}, "3", "3"},
      {"remito 10, quedan 12", "RM", "FC", "-1", "10", movido("RM", "1", -2), {}, "10", "10"},
      {"remito negativo sin pendiente", "RM", "FC", "-1", "-2", QString(), {}, "-2", "-2"},
      {"remito con aplicado", "RM", "FC", "5", "10", aplicado("RM", "1", 4), {}, "6", "6"},
      {"remito sin nada aplicado", "RM", "FC", "5", "10", QString(), {}, "10", "10"},
      {"presupuesto pendiente mayor que la linea", "PR", "FC", "-1", "5", movido("PR", "1", -3), {}, "8", "8"},
      {"presupuesto preparado", "PR", "FC", "-1", "5", cfg("DescargaStockRemitos", "SI"), {{"CANTIDADPREPARADA", "2"}}, "3", "3"},
      {"presupuesto sin preparar", "PR", "FC", "-1", "5", cfg("DescargaStockRemitos", "SI"), {}, "5", "5"},
      {"factura de factura", "FC", "FC", "-1", "4", movido("FC", "1", 3), {}, "4", "1"},
      {"remito para nota de credito", "RM", "NC", "-1", "10", movido("RM", "1", 4), {}, "-6", "14"},
      {"devolucion pedida por el llamador", "FC", "FC", "0", "3", QString(), {}, "-3", "3", voucher::Edicion::Ordinaria, -98},
      {"en comprobante: lo pendiente", "RM", "FC", "-1", "10", movido("RM", "1", 7), {}, "3", "3", voucher::Edicion::EnComprobante},
      {"solo entregas facturando: lo aplicado", "RM", "FC", "-1", "10", movido("RM", "1", 7) + aplicado("RM", "1", 2), {}, "8", "8",
       voucher::Edicion::SoloEntregas},
      {"pedido preparado a facturar", "NP", "FC", "0", "10", cfg("FacturaNPPreparadas", "SI"),
       {{"CANTIDADPREPARADA", "6"}, {"CANTIDADAFACTURAR", "6"}}, "6", "10"},
  };
  // Each case builds its own rows and session, so settings and stock from one case cannot reach
  // the next.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Carga c(cabecera(k.tc, k.reparto) + articulo("1") + linea(k.tc, "1", k.cantidad, k.mas) + k.filas);
    // Indexed by the number of the Edicion value, so the order here must follow that enumeration.
    // A value added or moved there needs the same change here and in cargaImportes.
    const char* programas[] = {"V_MV_VENTAS", voucher::kProgramaSoloEntregas, voucher::kProgramaEnComprobante,
                               voucher::kProgramaFacturacionPedidos};
    // The running edition is recognised by the program name, so it has to be set before the load.
    // With the same 7 moved, one edition loads 3, and the deliveries-only edition ignores them and
    // loads 10 - 2 applied = 8.
    data::gDB().setPrograma(QLatin1String(programas[int(k.edicion)]));
    c.reparto = k.repartoRM;
    c.carga(k.tc, k.destino);
    EXPECT_EQ(c.celda(1, colA::IdArticulo), QStringLiteral("1"));
    EXPECT_EQ(c.celda(1, colA::Descripcion), QStringLiteral("Articulo 1"));
    EXPECT_EQ(c.celda(1, colA::Cant), QLatin1String(k.cant));
    EXPECT_EQ(c.celda(1, colA::AuxRestoPorAplicar), QLatin1String(k.resto));
    // Checked for this edition alone: the equivalent quantity must follow the reduced quantity, 8,
    // and not stay at the stored 10.
    if (k.edicion == voucher::Edicion::SoloEntregas) {
      EXPECT_EQ(c.celda(1, colA::CantEquiv), c.celda(1, colA::Cant));
    }
  }
}

TEST(CargaArticulo, PedidoEnKilosComoOrigenYParaModificar) {
  // The same stored order, 2 bags whose base unit is the kilogram, is loaded twice to show that
  // the destination decides the unit.
  const QString filas = cabecera(QStringLiteral("NP")) + articulo("1") +
                        linea(QStringLiteral("NP"), "1", QStringLiteral("2"),
                              {{"IDUNIDAD", "'BL'"}, {"IdUnidadBase", "'KG'"}, {"CANT_KG", "25"}, {"CantidadUD", "12.5"}});
  {
    // For an invoice the line turns into kilograms: 25 KG in both quantity columns, with BL kept
    // apart as the unit it was stored in.
    Carga c(filas);
    c.carga(QStringLiteral("NP"), QStringLiteral("FC"));
    EXPECT_EQ(c.celda(1, colA::UD), QStringLiteral("KG"));
    EXPECT_EQ(c.celda(1, colA::Cant), QStringLiteral("25"));
    EXPECT_EQ(c.celda(1, colA::CantEquiv), QStringLiteral("25"));
    EXPECT_EQ(c.celda(1, colA::IdUnidadGrabada), QStringLiteral("BL"));
    EXPECT_EQ(c.celda(1, colA::UDEquiv), QStringLiteral("KG"));
  }
  {
    Carga c(filas);
    // Loading an order as itself to modify it must give back what was typed, 2 BL, or saving it
    // again would change its unit.
    c.carga(QStringLiteral("NP"), QStringLiteral("NP"), true);
    EXPECT_EQ(c.celda(1, colA::UD), QStringLiteral("BL"));
    EXPECT_EQ(c.celda(1, colA::Cant), QStringLiteral("2"));
    EXPECT_EQ(c.celda(1, colA::CantEquiv), num(12.5));  // not in its base unit: the stored equivalence
  }
}

TEST(CargaArticulo, ArticuloDeOtraUnidadDeNegocioNoSeCargaNiCuenta) {
  // Article 2 has type "   2" while the session works for unit "   1". Articles 1 and 3 have no
  // type, and they load in both cases.
  const QString filas = cabecera(QStringLiteral("FC")) + articulo("1") + articulo("2", {{"idTipo", "'   2'"}}) + articulo("3") +
                        linea(QStringLiteral("FC"), "1", "1") + linea(QStringLiteral("FC"), "2", "1") + linea(QStringLiteral("FC"), "3", "1");
  for (const char* destino : {"FC", "FP"}) {
    SCOPED_TRACE(destino);
    Carga c(filas);
    data::Session& s = data::Session::current();
    s.RazonSocialPorUnegocio = true;
    s.UnegocioSesion = QStringLiteral("   1");
    voucher::CargaComprobante* hecha = nullptr;
    // Starts at -1, so a load object that is never created or never destroyed cannot pass for a
    // count.
    int cargadas = -1;
    // The factory is replaced to reach the load object, which otherwise lives and dies inside the
    // call. The lambda holds references to this block's locals, so it must not be called after the
    // block ends.
    c.cmn.NuevaCargaComprobante = [&](voucher::ClsCmnCptes& cmn, voucher::ArgumentosCarga a) {
      struct Mira : voucher::CargaComprobante {
        using CargaComprobante::CargaComprobante;
        int* cargadas = nullptr;
        // The count is taken on destruction, when the load has finished. The pointer must be set
        // before that, and the checks below rely on the object being gone when carga returns.
        ~Mira() override { *cargadas = LineasCargadas(); }
      };
      auto m = std::make_unique<Mira>(cmn, std::move(a));
      m->cargadas = &cargadas;
      // Taken before ownership passes to the caller. It serves only to prove that the factory ran;
      // the object must not be used through it after the load.
      hecha = m.get();
      return m;
    };
    c.carga(QStringLiteral("FC"), QLatin1String(destino));
    ASSERT_NE(hecha, nullptr);
    QStringList codigos;
    // Row 0 is the heading. The last row is the blank one, which is why the expected lists end in
    // an empty code.
    for (int f = 1; f < c.articulos.Rows(); ++f) codigos << c.celda(f, colA::IdArticulo);
    if (QLatin1String(destino) == QLatin1String("FC")) {
      EXPECT_EQ(codigos, (QStringList{"1", "3", ""}));
      EXPECT_EQ(cargadas, 2);
    } else {
      EXPECT_EQ(codigos, (QStringList{"1", "2", "3", ""}));  // a proforma keeps it
      EXPECT_EQ(cargadas, 3);
    }
  }
}

TEST(CargaArticulo, CantidadNulaVaAlErrorDeLaCarga) {
  // Error 94 is the runtime's invalid use of Null. The two answers show the two ways out: go on
  // with the next statement, or end the load.
  for (const int respuesta : {int(ui::vbIgnore), int(ui::vbAbort)}) {
    SCOPED_TRACE(respuesta);
    Carga c(cabecera(QStringLiteral("RM")) + articulo("1") + articulo("2") + linea(QStringLiteral("RM"), "1", "NULL") +
            linea(QStringLiteral("RM"), "2", "4"));
    // With Ignore the load carries on with the same line and meets the Null again, so the box
    // comes twice. Abort stops at the first one.
    c.dialogs.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error (94) ")).answer(respuesta).times(
        respuesta == ui::vbIgnore ? 2 : 1);
    c.carga(QStringLiteral("RM"), QStringLiteral("FC"));
    // The code is written before the quantity is read, so it is there after either answer.
    EXPECT_EQ(c.celda(1, colA::IdArticulo), QStringLiteral("1"));
    if (respuesta == ui::vbIgnore) {
      EXPECT_EQ(c.celda(2, colA::Cant), QStringLiteral("4"));  // the load goes on
    } else {
      EXPECT_EQ(c.articulos.Rows(), 2);  // Abort keeps what was loaded
    }
  }
}

// ---- Amounts, article attributes and VAT rate ----

struct Importes {
  const char* nombre;
  // An SQL literal with its own quotes, stored as the header's VAT condition.
  QString condicion = QStringLiteral("'1'");
  // `finales` adds the PreciosFinales setting to the script; `convertir` asks the load to apply
  // the exchange rate.
  bool finales = false, convertir = false;
  Columnas mas;         // line columns
  Columnas masArticulo;  // article columns
  QString tc = QStringLiteral("FC"), destino = QStringLiteral("FC");
  // Grid column and exact cell text, all of row 1. An empty text says that the load must leave the
  // cell blank.
  std::vector<std::pair<int, QString>> esperado;
  QString filas = QString();
  voucher::Edicion edicion = voucher::Edicion::Ordinaria;
  // Not 1, so that a unit price cannot be mistaken for a line total.
  QString cantidad = QStringLiteral("2");
};

void cargaImportes(const Importes& k) {
  SCOPED_TRACE(k.nombre);
  // The base line costs 100 without VAT and 121 with it, at 21 percent. For the default quantity
  // of 2 that makes 200 or 242, so an expected total tells which of the two prices was used.
  const Columnas linea0 = mezcla({{"Importe", "121"}, {"IMPORTE_S_IVA", "100"}, {"Exento", "0"}, {"Total", "200"}, {"Impuestos", "0"},
                                  {"Costo", "40"}, {"ITC", "0"}, {"AlicIVA", "0"}},
                                 k.mas);
  // The rows of the case come last, after the header, article and line they refer to.
  Carga c(cabecera(k.tc, QStringLiteral("0"), k.condicion) + articulo("1", k.masArticulo) + linea(k.tc, "1", k.cantidad, linea0) +
          (k.finales ? cfg(QStringLiteral("PreciosFinales"), QStringLiteral("SI")) : QString()) + k.filas);
  const char* programas[] = {"V_MV_VENTAS", voucher::kProgramaSoloEntregas, voucher::kProgramaEnComprobante,
                             voucher::kProgramaFacturacionPedidos};
  data::gDB().setPrograma(QLatin1String(programas[int(k.edicion)]));
  c.convertir = k.convertir;
  c.carga(k.tc, k.destino);
  // EXPECT and not ASSERT, so one run reports each wrong column of the case.
  for (const auto& [col, texto] : k.esperado) EXPECT_EQ(c.celda(1, col), texto) << "column " << col;
}

// A registered customer gets the net price, 2 x 100 = 200. Final prices, or a final consumer even
// without that setting, give 2 x 121 = 242, but an exempt line goes back to 200. Taxes come off
// the final price, 121 - 21 = 100. Conversion at 2 doubles prices, cost, taxes and total alike:
// 121 becomes 242 and 40 becomes 80.
TEST(CargaArticulo, ImportesSegunCondicionPreciosFinalesYCotizacion) {
  // For the VAT rate the line's own 10.5 wins over the article's 21, and a rate of 0 in both falls
  // back to the general 21, except for an order in the order-invoicing edition, where it stays 0.
  // Flags are written as -1 and 0. The coefficient is 1 in the base unit and 6 for a line in CJ
  // with an equivalence of 6. A purchase takes the article's cost, 55, over the line's 40.
  const Importes casos[] = {
      {"inscripto, precios sin IVA", "'1'", false, false, {}, {}, "FC", "FC",
       {{colA::Importe, "100"}, {colA::AuxPrecioConIVA, ""}, {colA::Total, "200"}, {colA::AuxPrecioSinIVA, "100"}}},
      {"inscripto, precios finales", "'1'", true, false, {}, {}, "FC", "FC",
       {{colA::Importe, "121"}, {colA::AuxPrecioConIVA, "121"}, {colA::Total, "242"}}},
      {"consumidor final", "'4'", false, false, {}, {}, "FC", "FC", {{colA::AuxPrecioConIVA, "121"}, {colA::Total, "242"}}},
      {"consumidor final exento", "'4'", false, false, {{"Exento", "1"}}, {}, "FC", "FC",
       {{colA::AuxPrecioConIVA, ""}, {colA::Total, "200"}, {colA::AuxEsExento, "-1"}}},
      {"precios finales menos impuestos", "'1'", true, false, {{"Impuestos", "21"}}, {}, "FC", "FC",
       {{colA::AuxPrecioConIVA, "100"}}},
      {"cotizacion 2", "'1'", false, true, {{"Impuestos", "5"}, {"ITC", "1"}}, {}, "FC", "FC",
       {{colA::Importe, "242"}, {colA::AuxPrecioSinIVA, "200"}, {colA::Costo, "80"}, {colA::Impuestos, "10"}, {colA::ITC, "2"},
        {colA::Total, "400"}}},
      {"tasa 0 del articulo: la general", "'1'", false, false, {}, {{"TasaIVA", "0"}}, "FC", "FC", {{colA::IVA, "21"}}},
      {"tasa propia de la linea", "'1'", false, false, {{"AlicIVA", "10.5"}}, {{"TasaIVA", "21"}}, "FC", "FC",
       {{colA::IVA, num(10.5)}}},
      {"pedido en la edicion de facturacion de pedidos", "'1'", false, false, {}, {{"TasaIVA", "0"}}, "NP", "FC",
       {{colA::IVA, "0"}}, QString(), voucher::Edicion::FacturacionPedidos},
      {"proforma a su credito: la tasa de la linea", "'1'", false, false, {{"AlicIVA", "10.5"}}, {{"TasaIVA", "21"}}, "FP", "NCFP",
       {{colA::IVA, num(10.5)}}},
      {"atributos del articulo", "'1'", false, false, {{"Presentacion", "'Caja x 6'"}, {"PorcDto", "5"}, {"IdLista", "'1'"}},
       {{"UsaSerie", "1"}, {"UsaLote", "0"}, {"Perecedero", "1"}, {"pesable", "1"}, {"codigobarra", "' 779 '"},
        {"CuentaContable", "'4100'"}, {"CodigoArtProveedor", "'P-1'"}, {"Presentacion", "'Unidad'"}, {"idTipo", "'  T1'"}},
       "FC", "FC",
       {{colA::AuxPideSerie, "-1"}, {colA::AuxPidelote, "0"}, {colA::Perecedero, "-1"}, {colA::UsaTalle, "0"},
        {colA::PIDEEQUIVALENCIA, "0"}, {colA::Pesable, "-1"}, {colA::CodigoBarras, "779"}, {colA::CuentaContable, "4100"},
        {colA::CodProveedor, "P-1"}, {colA::Presentacion, "Caja x 6"}, {colA::Marca, "Tipo uno"}, {colA::AuxCoeficiente, "1"},
        {colA::AuxTipoCoeficiente, "*"}, {colA::PorcDto, "5"}, {colA::Lista, "1"}, {colA::EnComodato, "0"},
        {colA::PrecioSinIVAAnterior, "100"}, {colA::IdUnidadBase, "UN"}},
       inserta("V_TA_TIPOARTICULO", {{"IdTipo", "'  T1'"}, {"Descripcion", "'Tipo uno'"}})},
      {"coeficiente de otra unidad", "'1'", false, false, {{"IDUNIDAD", "'CJ'"}, {"CantidadUD", "6"}}, {}, "FC", "FC",
       {{colA::AuxCoeficiente, "6"}}},
      {"compras: el costo del maestro", "'1'", false, false, {}, {{"COSTO", "55"}}, "FCP", "FCP",
       {{colA::Costo, "55"}, {colA::Lista, ""}, {colA::EnComodato, ""}}},
  };
  for (const Importes& k : casos) cargaImportes(k);
}

TEST(CargaArticulo, LoteAutomaticoPideLoteATodoArticulo) {
  // The article itself says it uses no lots, so the -1 expected below can come only from the
  // session's automatic lots.
  Carga c(cabecera(QStringLiteral("FC")) + articulo("1", {{"UsaLote", "0"}}) + linea(QStringLiteral("FC"), "1", "1"));
  data::Session::current().LoteAutomaticoIng = true;
  c.carga(QStringLiteral("FC"), QStringLiteral("FC"));
  EXPECT_EQ(c.celda(1, colA::AuxPidelote), QStringLiteral("-1"));
}

// ---- Final prices, lots, totals ----

TEST(CargaArticulo, PreciosFinalesListasYTotales) {
  // Prices rewritten by the final-price step pass through the money format, while untouched ones
  // stay plain, as "100". Building the expected text with the same function keeps the test free of
  // the decimals and separators in force.
  const QString fmt100 = common::FmtMoneda(QStringLiteral("100"), -1, false, 0);
  // The list id is stored padded to four characters, while the line that uses it says '1', so the
  // case also covers the padding done by the lookup.
  const QString lista = inserta("VT_MA_PRECIOS_ARTICULOS", {{"IDARTICULO", lit(art("1"))}, {"IDLISTA", "'   1'"},
                                                           {"TIPOLISTA", "'V'"}, {"CONIVA", "1"}});
  // With a list, the unit price is worked back from the final total: 242 / 2 = 121. A credit note
  // from an invoice keeps the stored 100 and 200. Without final prices the taxes of each unit are
  // added: 200 + 2 x (5 + 1) = 212. An order without totals uses quantity by price, 2 x 50 = 100.
  // A perishable purchase without a lot takes L77 from its stock movement; a sale does not.
  const Importes casos[] = {
      {"lista sin fila", "'1'", false, false, {{"IdLista", "'   7'"}}, {}, "FC", "FC", {{colA::AuxListaConIVA, "0"}}},
      {"lista con IVA", "'1'", false, false, {{"IdLista", "'1'"}}, {}, "FC", "FC", {{colA::AuxListaConIVA, "-1"}}, lista},
      {"finales con lista: del total final", "'1'", true, false,
       {{"IdLista", "'   7'"}, {"Importe", "100"}, {"TotalFinal", "242"}}, {}, "FC", "FC",
       {{colA::Total, "242"}, {colA::Importe, common::FmtMoneda(QStringLiteral("121"), -1, false, 0)}, {colA::TotalFinal, "242"}}},
      {"credito de factura: sus precios", "'1'", true, false,
       {{"IdLista", "'   7'"}, {"Importe", "100"}, {"TotalFinal", "242"}}, {}, "FC", "NC", {{colA::Total, "200"}, {colA::Importe, "100"}}},
      {"sin finales: total con impuestos", "'1'", false, false, {{"Impuestos", "5"}, {"ITC", "1"}}, {}, "FC", "FC",
       {{colA::TotalFinal, "212"}, {colA::Total, "200"}}},
      {"finales sin lista, con descuento", "'1'", true, false, {{"TotalFinal", "242"}, {"PorcDto", "10"}, {"Importe", "110"}}, {}, "FC",
       "FC", {{colA::Total, "242"}, {colA::Importe, "110"}}},
      {"finales sin lista, sin descuento", "'1'", true, false, {{"TotalFinal", "242"}, {"Importe", "110"}}, {}, "FC", "FC",
       {{colA::Total, "242"}, {colA::Importe, fmt100}}},
      {"finales sin lista, total y cantidad 0", "'1'", true, false, {{"TotalFinal", "50"}, {"Total", "0"}}, {}, "FC", "FC",
       {{colA::Total, "50"}, {colA::Importe, common::FmtMoneda(QStringLiteral("50"), -1, false, 0)}}, QString(),
       voucher::Edicion::Ordinaria, QStringLiteral("0")},
      {"pedido sin totales", "'1'", true, false, {{"Total", "NULL"}, {"TotalFinal", "NULL"}, {"Importe", "50"}}, {}, "NP", "FC",
       {{colA::Total, fmt100}}},
      {"lote, serie y origen", "'1'", false, false,
       {{"Nro_Lote", "' L1 '"}, {"Nro_Serie", "'S1'"}, {"ControladoPor", "'AD'"}, {"IdOrigen", "'OR'"}}, {}, "FC", "FC",
       {{colA::AuxNroLote, "L1"}, {colA::AuxNroSerie, "S1"}, {colA::Lote_Aduana, "AD"}, {colA::Lote_Origen, "OR"},
        {colA::IdCpteCargado, kId}}},
      {"un pedido no lleva lotes", "'1'", false, false, {{"Nro_Lote", "'L1'"}, {"Nro_Serie", "'S1'"}}, {}, "NP", "FC",
       {{colA::AuxNroLote, ""}, {colA::AuxNroSerie, ""}}},
      {"compra perecedera sin lote: el de su stock", "'1'", false, false, {{"Precio_Lista", "90"}, {"codigoArtProveedor", "' P1'"}},
       {{"Perecedero", "1"}}, "FCP", "FCP",
       {{colA::AuxNroLote, "L77"}, {colA::Precio_Lista, "90"}, {colA::CodProveedorCargado, " P1"}, {colA::TotalFinal, "200"}},
       movido("FCP", "1", 2, "L77")},
      {"venta perecedera sin lote: no lo busca", "'1'", false, false, {}, {{"Perecedero", "1"}}, "FC", "FC",
       {{colA::AuxNroLote, ""}}, movido("FC", "1", 2, "L77")},
  };
  for (const Importes& k : casos) cargaImportes(k);
}

TEST(CargaArticulo, DivisionPorCantidadCeroVaAlErrorDeLaCarga) {
  for (const int respuesta : {int(ui::vbIgnore), int(ui::vbAbort)}) {
    SCOPED_TRACE(respuesta);
    Carga c(cabecera(QStringLiteral("FC")) + cfg(QStringLiteral("PreciosFinales"), QStringLiteral("SI")) + articulo("1") +
            articulo("2") +
            linea(QStringLiteral("FC"), "1", "0", {{"Importe", "100"}, {"IMPORTE_S_IVA", "100"}, {"Total", "200"}, {"TotalFinal", "242"}}) +
            linea(QStringLiteral("FC"), "2", "1", {{"Importe", "7"}}));
    c.dialogs.expectMsgBox()
        .prompt(QStringLiteral("Ha ocurrido el Siguiente Error (11) División por cero"))
        .title(QStringLiteral("V_MV_VENTAS - AsignarDatosComprobante Aviso al operador!!! - 2 "))
        .answer(respuesta);
    c.carga(QStringLiteral("FC"), QStringLiteral("FC"));
    EXPECT_EQ(c.celda(1, colA::Total), QStringLiteral("242"));  // written before the division
    // Division of doubles by zero would give infinity without an error. The load must raise the
    // runtime's error 11 instead and leave no such text in the price.
    EXPECT_FALSE(c.celda(1, colA::Importe).contains(QLatin1String("inf"), Qt::CaseInsensitive));
    if (respuesta == ui::vbIgnore) {
      EXPECT_EQ(c.celda(1, colA::Importe), QStringLiteral("100"));  // left as the amounts wrote it
      EXPECT_EQ(c.celda(1, colA::AuxEsExento), QStringLiteral("0"));  // and the line goes on
      EXPECT_EQ(c.celda(2, colA::Importe), QStringLiteral("7"));
    } else {
      // Abort ends the load in the middle of the row, so a cell filled later than the price is
      // still blank and the second line never gets its row.
      EXPECT_EQ(c.celda(1, colA::AuxEsExento), QString());
      EXPECT_EQ(c.articulos.Rows(), 2);
    }
  }
}

// ---- Timber measures and the merge of equal rows ----

struct Madera : Carga {
  // The header goes in front of the rows given. Its type must match the `tc` given to each tira,
  // or the lines would belong to another voucher.
  explicit Madera(const QString& filas, const QString& tc = QStringLiteral("FC")) : Carga(cabecera(tc) + filas) {
    data::Session& s = data::Session::current();
    s.ModoMaderera = true;
    // TI becomes a timber unit of the session. The lines built by tira are stored in it, and those
    // in another unit do not count as strips.
    s.UnidadesMaderera[0] = QStringLiteral("TI");
  }
};

// A timber line in strips of length `largo`.
QString tira(const QString& a, double cantidad, double largo, double importe, const Columnas& mas = {},
             const QString& tc = QStringLiteral("FC")) {
  // The strip's length travels in EQUIV_UDBASE. Both prices equal `importe` and the total is
  // `importe` by quantity, so a merged total is easy to foresee. Only the length may have a
  // fraction, as the other numbers enter the SQL unconverted.
  Columnas v = {{"IDUNIDAD", "'TI'"}, {"IdUnidadBase", "'TI'"}, {"Espesor", "1"},   {"Ancho", "4"},
                {"EQUIV_UDBASE", num(largo).replace(QLatin1Char(','), QLatin1Char('.'))},
                {"UD_PR", "'P2'"},  {"IMPORTE_UD", "7"},     {"Importe", num(importe)}, {"IMPORTE_S_IVA", num(importe)},
                {"Total", num(importe * cantidad)}};
  return linea(tc, a, num(cantidad), mezcla(v, mas));
}

TEST(CargaArticulo, MedidasDeMadera) {
  // Three ways to show measures: a strip of an article that asks for them, the same in unit P2,
  // and a strip of an article that does not ask. The articles differ, so nothing is merged and
  // five rows remain.
  Madera c(articulo("1", {{"pidemedidas", "'SI'"}}) + articulo("2", {{"pidemedidas", "'SI'"}}) + articulo("3") +
           tira("1", 2, 3, 10) + tira("2", 1, 3, 10, {{"IDUNIDAD", "'P2'"}}) + tira("3", 1, 3, 10));
  c.carga(QStringLiteral("FC"), QStringLiteral("FC"));
  ASSERT_EQ(c.articulos.Rows(), 5);
  EXPECT_EQ(c.celda(1, colA::PideMedidas), QStringLiteral("1"));
  EXPECT_EQ(c.celda(1, colA::Espesor), QStringLiteral("1"));
  EXPECT_EQ(c.celda(1, colA::Ancho), QStringLiteral("4"));
  EXPECT_EQ(c.celda(1, colA::AuxCoeficiente), QStringLiteral("3"));  // the strip's length
  EXPECT_EQ(c.celda(1, colA::Ud_Pr), QStringLiteral("P2"));
  EXPECT_EQ(c.celda(1, colA::Importe_Ud), QStringLiteral("7"));
  // White text on the grid hides a value without removing it, so the colour tells whether the
  // length is shown.
  EXPECT_NE(c.articulos.cellForeColor(1, colA::AuxCoeficiente), 0xFFFFFF);
  EXPECT_EQ(c.articulos.cellForeColor(2, colA::AuxCoeficiente), 0xFFFFFF);  // not a strip: hidden
  EXPECT_EQ(c.celda(3, colA::PideMedidas), QStringLiteral("0"));
  for (int col : {colA::Espesor, colA::Ancho, colA::AuxCoeficiente}) EXPECT_EQ(c.articulos.cellForeColor(3, col), 0xFFFFFF) << col;
  EXPECT_EQ(c.celda(3, colA::Espesor), QString());
}

TEST(CargaArticulo, FusionDeLineasDeMaderaIguales) {
  // The merged price is the total over the quantity: (2 x 10 + 4 x 20) / 6 = 100 / 6, rounded as
  // Money rounds it. A plain double would not give the same text.
  const QString precio = num(rt::Money::fromDouble(100.0 / 6).toDouble());
  {
    SCOPED_TRACE("dos iguales");
    Madera c(articulo("1") + tira("1", 2, 3, 10) + tira("1", 4, 6, 20));
    c.carga(QStringLiteral("FC"), QStringLiteral("FC"));
    // The heading, the merged row and the blank one: the second line's row must be gone.
    ASSERT_EQ(c.articulos.Rows(), 3);
    EXPECT_EQ(c.celda(1, colA::Cant), QStringLiteral("6"));
    EXPECT_EQ(c.celda(1, colA::CantEquiv), QStringLiteral("6"));
    EXPECT_EQ(c.celda(1, colA::Total), QStringLiteral("100"));
    EXPECT_EQ(c.celda(1, colA::Importe), precio);
    EXPECT_EQ(c.celda(1, colA::AuxPrecioSinIVA), precio);
    EXPECT_EQ(c.celda(1, colA::AuxCoeficiente), QStringLiteral("1"));  // no measures shown: coefficients of 1
    EXPECT_EQ(c.celda(2, colA::IdArticulo), QString());
  }
  {
    SCOPED_TRACE("con largo");
    Madera c(articulo("1", {{"pidemedidas", "'SI'"}}) + tira("1", 2, 3, 10) + tira("1", 4, 6, 20));
    c.carga(QStringLiteral("FC"), QStringLiteral("FC"));
    ASSERT_EQ(c.articulos.Rows(), 3);
    // The length becomes an average weighted by quantity: (2 x 3 + 4 x 6) / 6 = 5. The plain
    // average of 3 and 6 would be 4.5.
    EXPECT_EQ(c.celda(1, colA::AuxCoeficiente), QStringLiteral("5"));
    EXPECT_EQ(c.celda(1, colA::LargoAnt), QStringLiteral("5"));
  }
  {
    SCOPED_TRACE("asterisco");
    // Rows with the code * are left apart even when equal, so both lines stay.
    Madera c(tira("*", 2, 3, 10) + tira("*", 4, 6, 20));
    c.carga(QStringLiteral("FC"), QStringLiteral("FC"));
    EXPECT_EQ(c.articulos.Rows(), 4);
  }
  {
    SCOPED_TRACE("mayusculas y blancos, y tres en la primera");
    Madera c(articulo("ABC") + articulo("B") + tira("abc ", 1, 3, 10) + tira("B", 5, 3, 10) + tira("ABC", 1, 3, 10) +
             tira("ABC", 2, 3, 10));
    c.carga(QStringLiteral("FC"), QStringLiteral("FC"));
    ASSERT_EQ(c.articulos.Rows(), 4);
    EXPECT_EQ(c.celda(1, colA::Cant), QStringLiteral("4"));
    EXPECT_EQ(c.celda(1, colA::Total), QStringLiteral("40"));
    EXPECT_EQ(c.celda(2, colA::IdArticulo), QStringLiteral("B"));  // the other row is untouched
    EXPECT_EQ(c.celda(2, colA::Cant), QStringLiteral("5"));
    EXPECT_EQ(c.celda(2, colA::Total), QStringLiteral("50"));
  }
  {
    SCOPED_TRACE("sin maderera no se fusiona");
    Madera c(articulo("1") + tira("1", 2, 3, 10) + tira("1", 4, 6, 20));
    // Switched off after the fixture has turned it on, so the timber mode is the only difference
    // from the first block.
    data::Session::current().ModoMaderera = false;
    c.carga(QStringLiteral("FC"), QStringLiteral("FC"));
    EXPECT_EQ(c.articulos.Rows(), 4);
  }
}

TEST(CargaArticulo, FusionQueSumaCeroVaAlErrorDeLaCarga) {
  // A delivery note keeps a negative line with nothing applied.
  const QString rm = QStringLiteral("RM");
  // The quantities add up to 2 - 2 = 0, so the average price of the merged row has no divisor.
  Madera c(articulo("1") + tira("1", 2, 3, 10, {}, rm) + tira("1", -2, 3, 10, {}, rm), rm);
  c.dialogs.expectMsgBox().prompt(QStringLiteral("Ha ocurrido el Siguiente Error (11) División por cero")).answer(ui::vbIgnore);
  c.carga(rm, QStringLiteral("FC"));
  // The division must fail before either row is changed or removed. If the merge wrote the new
  // quantity first, Ignore would leave a half-merged grid.
  EXPECT_EQ(c.celda(1, colA::Cant), QStringLiteral("2"));  // both rows stay whole
  EXPECT_EQ(c.celda(2, colA::Cant), QStringLiteral("-2"));
  EXPECT_EQ(c.articulos.Rows(), 4);
}

// ---- The row's completion ----

TEST(CargaArticulo, CompletaLaFila) {
  // An abbreviated description of PROFORMA makes the line exempt, and proforma21 sets the rate to
  // 21, but the first has no effect when the destination is an invoice. Exemption by law needs the
  // article's EXENTO LEY, here with condition 3 stored between blanks. A line without cost takes
  // the article's 33 when it comes from an order and stays at 0 when it comes from an invoice.
  const Importes casos[] = {
      {"proforma exenta", "'1'", false, false, {}, {{"Descripabrev", "'PROFORMA'"}}, "FC", "FP", {{colA::AuxEsExento, "1"}}},
      {"proforma con su IVA", "'1'", false, false, {}, {{"Descripabrev", "'proforma21'"}}, "FC", "FP",
       {{colA::IVA, "21"}, {colA::AuxEsExento, "0"}}},
      {"proforma en una factura", "'1'", false, false, {}, {{"Descripabrev", "'PROFORMA'"}}, "FC", "FC", {{colA::AuxEsExento, "0"}}},
      {"exento por ley", "' 3 '", false, false, {}, {{"procedencia", "'EXENTO LEY'"}}, "FC", "FC", {{colA::AuxEsExento, "1"}}},
      {"pedido sin costo: el del maestro", "'1'", false, false, {{"Costo", "0"}}, {{"COSTO", "33"}}, "NP", "FC", {{colA::Costo, "33"}}},
      {"factura sin costo: sin costo", "'1'", false, false, {{"Costo", "0"}}, {{"COSTO", "33"}}, "FC", "FC", {{colA::Costo, "0"}}},
      {"bultos pedidos en la aplicacion", "'1'", false, false, {{"CANT_BL", "7"}}, {}, "FC", "FC", {{colA::CANT_BL, "7"}},
       cfg(QStringLiteral("PideBultosAPP"), QStringLiteral("SI"))},
  };
  for (const Importes& k : casos) cargaImportes(k);
}

}  // namespace
}  // namespace cargaarticulo_test
