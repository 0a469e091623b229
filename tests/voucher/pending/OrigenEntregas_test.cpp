// A transport delivery note from stock movements, a delivery run re-priced from the trip's
// purchase, and the checks of source documents that field validation asks.
#include "voucher/pending/PendientesFixture.h"

#include "common/LineRecord.h"
#include "platform/db/FieldText.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/RuntimeError.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace origenentregas_test {
namespace {

namespace colA = common::ColArticulo;
using pendientestest::Formulario;

// Seeds stock movements, trips and purchase documents by SQL in the demo database, calls the
// pending application of the real form, and reads the result back from its articles grid, its
// out-parameters and the shared form state. Entregas prepares a delivery note whose lines come
// from stock movements, while Reparto prepares a trip with two purchase documents and a grid
// already holding prices. The validation tests need no grid and look at the returned flag, the
// message and the trip number. Rows have to be inserted before the call under test, as that call
// is what reads them.
QString cod(const QString& c) { return helper::utiles().AjustaCodigo(c, 25); }

struct Entregas : Formulario {
  Entregas() {
    // The 7 in IdReparto is what carga() gives back, so a test expecting 7 proves that the voucher
    // row was read.
    sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, IdReparto) VALUES ('RM', '000100005001R', "
                       "0, 'C0001', 7)"));
    // A print setup row for RM can limit the number of lines loaded. With these rows removed, a
    // test has no limit unless it inserts its own row.
    sql(QStringLiteral("DELETE FROM TA_CONFIG_IMP_CPTE WHERE TC = 'RM'"));
  }
  // Movement i gets ID and SECUENCIA i, article E followed by i, and CANTIDAD minus i, the sign of
  // goods leaving. Movement 3, for example, is article E3 with -3, so a grid row can be checked by
  // its number alone.
  void movimientos(int cuantos) {
    // Inserted in reverse so that only ID gives their order.
    for (int i = cuantos; i >= 1; --i)
      sql(QStringLiteral("INSERT INTO V_MV_STOCK (ID, TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, IDUNIDAD, "
                         "SECUENCIA, CANTIDAD, CANT_BL, CANT_KG, CANT_M3) VALUES (%1, 'RM', '000100005001R', 0, '%2', 'ART %1', "
                         "'UN', %1, -%1, 1, 2, 0)")
              .arg(i)
              .arg(cod(QStringLiteral("E%1").arg(i))));
  }
  // Loads the seeded note into the grid and returns the trip number. The number starts at 0 and is
  // passed by reference, so a 7 can only have been written by the call. A caller that leaves out
  // cabecera passes null and gets no header.
  int16_t carga(ui::FlexGrid& g, db::Recordset* cabecera = nullptr) {
    int16_t reparto = 0;
    // The last two arguments, RM and R, are the same values as TC and LETRA in the print setup row
    // that the line limit test inserts.
    f.pendientes().AsignarDatosComprobantePendientesENtrega(QStringLiteral("RM"), QStringLiteral("000100005001R"),
                                                             QStringLiteral("0"), g, cabecera, reparto, QStringLiteral("RM"),
                                                             QStringLiteral("R"));
    return reparto;
  }
};

TEST(AsignarDatosComprobantePendientesENtrega, SinConfiguracionCargaTodasLasLineas) {
  Entregas t;
  ASSERT_TRUE(t.cargado);
  t.movimientos(25);
  db::Recordset cabecera;
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  EXPECT_EQ(t.carga(g, &cabecera), 7);
  // 27 rows are the heading row 0, the 25 movements and one blank row at the end.
  EXPECT_EQ(g.Rows(), 27);
  EXPECT_EQ(g.TextMatrix(1, colA::IdArticulo), QStringLiteral("E1"));
  EXPECT_EQ(g.TextMatrix(1, colA::Cant), QStringLiteral("1")) << "a movement leaving shows no sign";
  EXPECT_EQ(g.TextMatrix(3, colA::AuxSecuenciaOrigen), QStringLiteral("3"));
  EXPECT_EQ(g.TextMatrix(1, colA::IdUnidadGrabada), QStringLiteral("UN"));
  // This is an ASSERT because the next check reads a field, which needs an open recordset.
  ASSERT_NE(cabecera.State(), 0) << "the header is handed back open";
  EXPECT_EQ(db::fieldText(cabecera, "IDCOMPROBANTE"), QStringLiteral("000100005001R"));
}

// A CANTLINEAS of 20 stops the load, while 0 and NULL both mean no limit. With 20 the grid ends at
// 23 rows: the heading, 20 filled lines, the row added for the 21st movement but left empty, and
// the closing blank row. Without a limit it is 1 + 25 + 1 = 27.
TEST(AsignarDatosComprobantePendientesENtrega, LasLineasDelFormularioImpresoLimitan) {
  const struct {
    const char* cantLineas;
    int lineas;
    int filas;  // the 21st movement's row is added before the limit stops the reading
  } casos[] = {{"20", 20, 23}, {"0", 25, 27}, {"NULL", 25, 27}};
  for (const auto& c : casos) {
    // A new fixture for each case runs the constructor's delete again, so the setup row inserted
    // below is the only one for RM.
    Entregas t;
    ASSERT_TRUE(t.cargado);
    t.movimientos(25);
    t.sql(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (9001, 'RM', 'R', %1)")
              .arg(QLatin1String(c.cantLineas)));
    ui::FlexGrid& g = t.f.MSFlexGrid2;
    t.carga(g);
    EXPECT_EQ(g.Rows(), c.filas) << c.cantLineas;
    EXPECT_EQ(g.TextMatrix(c.lineas, colA::IdArticulo), QStringLiteral("E%1").arg(c.lineas)) << c.cantLineas;
    // Row 21 in the limited case, or row 26 otherwise, must exist and be blank. This tells a row
    // that was merely added from one that was filled.
    EXPECT_EQ(g.TextMatrix(c.lineas + 1, colA::IdArticulo), QString());
  }
}

// The voucher exists but has no movements. The trip number still comes back, and the grid stays at
// its heading and one blank row.
TEST(AsignarDatosComprobantePendientesENtrega, SinMovimientosNoCambiaLaGrilla) {
  Entregas t;
  ASSERT_TRUE(t.cargado);
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  EXPECT_EQ(t.carga(g), 7);
  EXPECT_EQ(g.Rows(), 2);
}

// A blank value is valid and leaves the trip number alone. A trip is found by its id with
// surrounding blanks ignored, but only when its TC is VJ and it is not annulled: 778V fails on
// ANULADO and 779V on TC. The quote in O'Brien must lead to a plain refusal and not to a broken
// query.
TEST(ValidaReparto, ViajesDelReparto) {
  Formulario t;
  ASSERT_TRUE(t.cargado);
  t.sql(QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, ANULADO) VALUES ('VJ', '000100000777V', 0)"));
  t.sql(QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, ANULADO) VALUES ('VJ', '000100000778V', 1)"));
  // ANULADO is left out here, and the trip must still be accepted.
  t.sql(QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('VJ', '12')"));
  t.sql(QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, ANULADO) VALUES ('XX', '000100000779V', 0)"));
  const struct {
    // valor is the text typed, valido the expected answer and reparto the number left afterwards.
    // The full id 000100000777V leaves 0, whereas 12 gives 12.
    const char* valor;
    bool valido;
    int16_t reparto;
  } casos[] = {{"   ", true, 55}, {"000100000777V", true, 0}, {"12", true, 12}, {" 12 ", true, 12},
               {"000100000778V", false, 55}, {"000100000779V", false, 55}, {"O'Brien", false, 55}};
  for (const auto& c : casos) {
    QString mensaje;
    // Both out-parameters start at values the call has to change: invalido must be cleared for a
    // valid trip, and 55 survives only where the number is not written.
    bool invalido = true;
    int16_t reparto = 55;
    EXPECT_EQ(t.f.pendientes().ValidaReparto(QLatin1String(c.valor), mensaje, invalido, reparto), c.valido) << c.valor;
    EXPECT_EQ(invalido, !c.valido) << c.valor;
    EXPECT_EQ(reparto, c.reparto) << c.valor;
    EXPECT_EQ(mensaje, c.valido ? QString() : QStringLiteral("El reparto informado es inexistente o se encuentra finalizado!!!"));
  }
}

// Article 1001 exists in another delivery note, so its refusal depends on the note given and not
// on the article being unknown.
TEST(ValidaArticulosRemito, SoloArticulosDelRemitoAplicado) {
  Formulario t;
  ASSERT_TRUE(t.cargado);
  QString mensaje;
  // Demo delivery notes: 301R holds 1002, 304R holds 1001.
  EXPECT_TRUE(t.f.pendientes().ValidaArticulosRemito(QStringLiteral(" 1002 "), QStringLiteral("000100000301R"), mensaje));
  // Reading the flag as false here shows that the true found after the second call comes from that
  // refusal.
  EXPECT_FALSE(t.f.estado.mErrorValidacion);
  EXPECT_FALSE(t.f.pendientes().ValidaArticulosRemito(QStringLiteral("1001"), QStringLiteral("000100000301R"), mensaje));
  EXPECT_TRUE(t.f.estado.mErrorValidacion);
  EXPECT_EQ(mensaje,
            QStringLiteral("En la facturación de Remitos no puede incluir artículos que no se hayan informado en el Remito original"));
}

struct Reparto : Formulario {
  // The trip 0001-00000777-V with purchase documents applied to it, and a grid of two lines.
  Reparto() {
    // Both documents price the same article, at 80 and 70, so the price that ends up in the grid
    // tells which one was used.
    for (const auto& [tco, id, precio] : {std::tuple{"FCC", "000500000001A", 80}, std::tuple{"RMC", "000500000002R", 70}}) {
      // The trip id is stored in parts: 0001, 00000777 and V together make the 000100000777V typed
      // in txtReparto.
      sql(QStringLiteral("INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES "
                         "('VJ', '0001', '00000777', 'V', '%1', '%2')")
              .arg(QLatin1String(tco), QLatin1String(id)));
      sql(QStringLiteral("INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Importe, Impuestos, ITC) VALUES ('%1', "
                         "'%2', '%3', %4, 1, 0.5)")
              .arg(QLatin1String(tco), QLatin1String(id), cod(QStringLiteral("1001")))
              .arg(precio));
    }
    ui::FlexGrid& g = f.MSFlexGrid2;
    // Four rows are the heading, the two article lines and a blank one.
    g.setRows(4);
    g.setTextMatrix(1, colA::IdArticulo, QStringLiteral("1001"));
    g.setTextMatrix(1, colA::Importe, QStringLiteral("100"));
    g.setTextMatrix(1, colA::Cant, QStringLiteral("1"));
    g.setTextMatrix(2, colA::IdArticulo, QStringLiteral("1002"));
    g.setTextMatrix(2, colA::Importe, QStringLiteral("50"));
    dialogs.allowUnasked();
  }
};

TEST(CargarRepartoArticulos, TomaElPrecioDelPrimerDocumentoDeCompra) {
  Reparto t;
  ASSERT_TRUE(t.cargado);
  t.f.txtReparto->setText(QStringLiteral("000100000777V"));
  t.f.pendientes().CargarRepartoArticulos();
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  // Compared as money, so the way the cell formats the number does not matter. 80 is the FCC
  // price; 100 would mean no change and 70 the second document.
  EXPECT_EQ(helper::utiles().TextoACurrency(g.TextMatrix(1, colA::Importe)), rt::Money::fromUnits(80));
  EXPECT_EQ(helper::utiles().TextoACurrency(g.TextMatrix(1, colA::Impuestos)), rt::Money::fromUnits(1));
  EXPECT_EQ(g.TextMatrix(2, colA::Importe), QStringLiteral("50")) << "not in the purchase document";
}

// Seven characters cannot hold the thirteen of a full trip id, so the line keeps its 100.
TEST(CargarRepartoArticulos, UnRepartoCortoNoCambiaNada) {
  Reparto t;
  ASSERT_TRUE(t.cargado);
  t.f.txtReparto->setText(QStringLiteral("0001000"));
  t.f.pendientes().CargarRepartoArticulos();
  EXPECT_EQ(t.f.MSFlexGrid2.TextMatrix(1, colA::Importe), QStringLiteral("100"));
}

}  // namespace
}  // namespace origenentregas_test
