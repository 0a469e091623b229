// A stored voucher loaded into the three grids over real SQLite rows: the loops and their empty
// rows, the line limit and its sheets, the 9999 order's correction, the delivery run, the task
// and other-concept columns, and the error protocol.
#include "voucher/VoucherFixture.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/loading/CargaComprobante.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace cargacomprobante_test {
namespace {

using vouchertest::cfg;
using vouchertest::lit;
namespace colA = common::ColArticulo;
namespace colT = common::ColTarea;
namespace colO = common::ColOtroConcepto;

// Codes are stored right-justified in 25 characters, so "1" becomes 24 blanks and a 1. Rows
// inserted by the helpers and conditions written in the tests must both go through here, or the
// text comparison finds nothing.
QString art(const QString& c) { return c.rightJustified(25, QLatin1Char(' ')); }

// Inserts a sale header with complement 0, customer C0001 and a rate of 2, the factor that the
// conversion tests multiply by. extra and valores are pasted straight after the last column and
// the last value, so each must start with a comma and both must name the same number of items.
QString cabecera(const QString& tc, const QString& id, const QString& extra = QString(), const QString& valores = QString()) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, CondicionIva, Cotizacion, ID") + extra +
         QStringLiteral(") VALUES (") + lit(tc) + QStringLiteral(", ") + lit(id) + QStringLiteral(", 0, 'C0001', '1', 2, 1") +
         valores + QStringLiteral(")\n");
}

// The quantity is fixed at 1; a test that needs another one updates the row afterwards. extra and
// valores follow the same rule as in cabecera: a leading comma, and one value for each column.
QString linea(const QString& tc, const QString& id, const QString& articulo, const QString& extra = QString(),
              const QString& valores = QString()) {
  return QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD") + extra +
         QStringLiteral(") VALUES (") + lit(tc) + QStringLiteral(", ") + lit(id) + QStringLiteral(", 0, ") + lit(art(articulo)) +
         QStringLiteral(", 1") + valores + QStringLiteral(")\n");
}

// impuestos goes in unquoted as a number, while the code is padded for the key and left as given
// inside the description. The description is not escaped, so c must not contain a quote.
QString articulo(const QString& c, const QString& impuestos = QStringLiteral("0")) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Impuestos) VALUES (") + lit(art(c)) +
         QStringLiteral(", 'Articulo ") + c + QStringLiteral("', ") + impuestos + QStringLiteral(")\n");
}

// Says which system a voucher type belongs to. Carga uses it to make FCP a purchase type and the
// others sale types.
QString tipoSistema(const QString& codigo, const QString& sistema) {
  return QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema) VALUES (") + lit(codigo) + QStringLiteral(", 1, ") +
         lit(sistema) + QStringLiteral(")\n");
}

// Sets how many lines fit on one sheet for a type and letter. The letter is part of the row, so a
// test has to store the one that the load will ask with.
QString capacidad(const QString& tc, const QString& letra, int lineas) {
  return QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (1, ") + lit(tc) + QStringLiteral(", ") +
         lit(letra) + QStringLiteral(", ") + QString::number(lineas) + QStringLiteral(")\n");
}

// A session, the three grids as the form lays them out (header and one empty row) and the
// call with the form's usual arguments.
struct Carga : vouchertest::SesionVentas {
  // The base class receives the type rows first and the test's own rows after them, in one script.
  // Each grid starts with two rows, the header at 0 and an empty one at 1, and the row counts
  // expected below build on that.
  explicit Carga(const QString& filas = QString())
      : SesionVentas(tipoSistema(QStringLiteral("NP"), QStringLiteral("Ventas")) + tipoSistema(QStringLiteral("FC"), QStringLiteral("Ventas")) +
                     tipoSistema(QStringLiteral("RM"), QStringLiteral("Ventas")) + tipoSistema(QStringLiteral("OT"), QStringLiteral("Ventas")) +
                     tipoSistema(QStringLiteral("FCP"), QStringLiteral("Compras")) + filas),
        tareas(2, colT::kColumnas), articulos(2, colA::kColumnas), otros(2, colO::kColumnas) {}
  // Closes the header left by an earlier call before asking for another one. The complement is
  // always "0". With conCabecera false a null pointer goes in place of the recordset. The members
  // are passed as they stand, so a test sets them before calling and reads reparto and letra back
  // afterwards.
  void carga(const QString& tc, const QString& id, const QString& destino, bool conCabecera = true) {
    data::gDB().CierraRecordset(cabeceraDevuelta);
    cmn.AsignarDatosComprobante(tc, id, QStringLiteral("0"), &tareas, &articulos, &otros, false,
                                conCabecera ? &cabeceraDevuelta : nullptr, compras, proveedor, reparto, convertir, whrTareas,
                                destino, letra, false, QString());
  }
  // Starts at row 1 to skip the header and trims the padding. Empty rows are kept as "", so the
  // expected lists show where the blanks lie as well as which articles came in.
  QStringList codigos() const {
    QStringList r;
    for (int f = 1; f < articulos.Rows(); ++f) r << articulos.TextMatrix(f, colA::IdArticulo).trimmed();
    return r;
  }
  // Expected message boxes are queued here before carga is called, because the load asks its
  // questions while it runs.
  testsupport::ScriptedDialogs dialogs;
  voucher::ClsCmnCptes cmn;
  ui::FlexGrid tareas, articulos, otros;
  db::Recordset cabeceraDevuelta;
  bool compras = false, convertir = false;
  QString proveedor, whrTareas, letra;
  // Goes in with the caller's value and may come back with the IdReparto of the stored header.
  int32_t reparto = 0;
};

// Voucher numbers here are four digits of point of sale, eight of number and a letter. This order
// belongs to point of sale 0001, so the correction tested for 9999 orders is not at issue in the
// sheet tests.
const QString kNP = QStringLiteral("000100000010X");

// A header without lines, tasks or concepts must neither add rows nor remove the empty one, so all
// three grids keep their two rows.
TEST(AsignarDatosComprobante, SinNadaGuardadoCadaGrillaQuedaComoEstaba) {
  Carga c(cabecera(QStringLiteral("FC"), QStringLiteral("000100000001A")));
  c.carga(QStringLiteral("FC"), QStringLiteral("000100000001A"), QStringLiteral("FC"));
  EXPECT_EQ(c.tareas.Rows(), 2);
  EXPECT_EQ(c.articulos.Rows(), 2);
  EXPECT_EQ(c.otros.Rows(), 2);
  ASSERT_NE(c.cabeceraDevuelta.State(), 0);  // the header comes back, on its first row
  EXPECT_EQ(db::fieldText(c.cabeceraDevuelta, "IDCOMPROBANTE"), QStringLiteral("000100000001A"));
}

// The grid has room for one line and receives three, so the load has to add rows as it goes.
// Header, three articles and the closing empty row make 5.
TEST(AsignarDatosComprobante, TresLineasEnDosFilasTerminanConUnaVacia) {
  const QString id = QStringLiteral("000100000001A");
  Carga c(cabecera(QStringLiteral("FC"), id) + articulo("1") + articulo("2") + articulo("3") + linea(QStringLiteral("FC"), id, "1") +
          linea(QStringLiteral("FC"), id, "2") + linea(QStringLiteral("FC"), id, "3"));
  c.carga(QStringLiteral("FC"), id, QStringLiteral("FC"));
  EXPECT_EQ(c.codigos(), (QStringList{"1", "2", "3", ""}));
  EXPECT_EQ(c.articulos.Rows(), 5);
}

// Sheets are the line count divided by the limit, rounded up: 5 lines at 2 a sheet need 3, and 4
// need exactly 2. With the notice, the first sheet alone is loaded. The same order going to a
// delivery note, or with no limit stored, loads whole and gives no notice.
TEST(AsignarDatosComprobante, PedidoEnHojasSegunLasLineasDelFormulario) {
  struct Caso {
    const char* nombre;
    int lineas;
    QString destino;
    int limite;  // 0: no row in TA_CONFIG_IMP_CPTE
    const char* aviso;  // empty: none
    int cargadas;
  } casos[] = {
      {"cinco en hojas de dos", 5, QStringLiteral("FC"), 2, "3 Hojas (El sistema tiene configurado 2 por hoja)", 2},
      {"cuatro en hojas de dos", 4, QStringLiteral("FC"), 2, "2 Hojas (El sistema tiene configurado 2 por hoja)", 2},
      {"para un remito", 5, QStringLiteral("RM"), 2, "", 5},
      {"sin limite", 5, QStringLiteral("FC"), 0, "", 5},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    QString filas = cabecera(QStringLiteral("NP"), kNP);
    // Each stored line gets its article row too, with codes running from 1 to the number of lines.
    for (int i = 1; i <= k.lineas; ++i) filas += articulo(QString::number(i)) + linea(QStringLiteral("NP"), kNP, QString::number(i));
    // A limit of 0 stores no row at all, which is a different case from storing a limit of zero.
    if (k.limite) filas += capacidad(QStringLiteral("FC"), QStringLiteral(""), k.limite);
    Carga c(filas);
    if (*k.aviso)
      c.dialogs.expectMsgBox()
          .prompt(QStringLiteral("Recuerde que para facturar este pedido completo necesita ") + QLatin1String(k.aviso))
          .title(QStringLiteral("Aviso al operador"))
          .style(ui::vbInformation);
    c.carga(QStringLiteral("NP"), kNP, k.destino);
    int cargadas = 0;
    // Blank rows come back as "" and add 0, so this counts loaded articles and not grid rows.
    for (const QString& codigo : c.codigos()) cargadas += !codigo.isEmpty();
    EXPECT_EQ(cargadas, k.cargadas);
    // The customer and the order number are kept in the object when the order is split into
    // sheets. In the cases without a notice both stay empty.
    EXPECT_EQ(c.cmn.NPP_Cliente, *k.aviso ? QStringLiteral("C0001") : QString());
    EXPECT_EQ(c.cmn.NPP_IDCpte, *k.aviso ? kNP : QString());
    if (*k.aviso) {
      // The line that did not fit leaves its row empty before the last one.
      EXPECT_EQ(c.articulos.Rows(), k.cargadas + 3);
    }
    // An order invoiced gets letter A when none was given; the limit was read for "".
    EXPECT_EQ(c.letra, k.destino == QLatin1String("FC") ? QStringLiteral("A") : QString());
  }
}

// The notice and the limit count differently. The 3 sheets come from all five stored lines, since
// the three still open would need just 2. The limit of 2 applies to the open lines, so 3 and 4 are
// loaded, 5 does not fit and leaves its blank row, and the last empty row follows.
TEST(AsignarDatosComprobante, LasLineasYaTomadasDeUnPedidoEnHojasNoCuentan) {
  QString filas = cabecera(QStringLiteral("NP"), kNP) + capacidad(QStringLiteral("FC"), QStringLiteral("A"), 2);
  for (int i = 1; i <= 5; ++i)
    filas += articulo(QString::number(i)) +
             linea(QStringLiteral("NP"), kNP, QString::number(i), QStringLiteral(", RECEPCION"), i <= 2 ? QStringLiteral(", -999") : QStringLiteral(", 0"));
  Carga c(filas);
  // The limit above is stored for letter A, so the letter has to be set before the load for that
  // row to be found.
  c.letra = QStringLiteral("A");
  c.dialogs.expectMsgBox().promptContains(QStringLiteral("3 Hojas"));
  c.carga(QStringLiteral("NP"), kNP, QStringLiteral("FC"));
  EXPECT_EQ(c.codigos(), (QStringList{"3", "4", "", ""}));
}

TEST(AsignarDatosComprobante, PedidoDelPuntoDeVenta9999CorregidoAntesDeCargar) {
  const QString id = QStringLiteral("999900000001X");
  Carga c(cabecera(QStringLiteral("NP"), id) + cfg(QStringLiteral("PreciosFinales"), QStringLiteral("SI")) +
          cfg(QStringLiteral("CONDIVA"), QStringLiteral("1")) + articulo("1") + articulo("2", QStringLiteral("5")) + articulo("3") +
          linea(QStringLiteral("NP"), id, "1", QStringLiteral(", Importe, IMPORTE_S_IVA, AlicIVA, Exento, Impuestos"),
                QStringLiteral(", 100, 100, 21, 0, 0")) +
          linea(QStringLiteral("NP"), id, "2", QStringLiteral(", Importe, IMPORTE_S_IVA, AlicIVA, Exento, Impuestos"),
                QStringLiteral(", 121, 100, 21, 0, 0")) +
          linea(QStringLiteral("NP"), id, "3", QStringLiteral(", Importe, IMPORTE_S_IVA, AlicIVA, Exento, Impuestos"),
                QStringLiteral(", 50, 50, 21, 1, 0")));
  // With a quantity of 1 the total would equal the unit amount. With 3, the expected 363 shows
  // that the total was recalculated as 3 x 121.
  c.ejecuta(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDAD = 3 WHERE IDARTICULO = ") + lit(art("1")));
  c.carga(QStringLiteral("NP"), id, QStringLiteral("NP"));
  // Reads the stored row and not the grid, because the correction is written to the database
  // before the lines are loaded.
  const auto valor = [&](const char* a, const char* col) {
    return rt::toDouble(c.db.firstValue(QStringLiteral("SELECT %1 FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = ").arg(QLatin1String(col)) +
                                            lit(art(QLatin1String(a))),
                                        QLatin1String(col)));
  };
  // 100 plus 21 percent of VAT.
  EXPECT_EQ(valor("1", "Importe"), 121);
  EXPECT_EQ(valor("1", "Total"), 363);
  EXPECT_EQ(valor("2", "Importe"), 121);  // already with VAT: left alone
  EXPECT_EQ(valor("2", "Impuestos"), 5);  // the article's internal taxes
  EXPECT_EQ(valor("3", "Importe"), 50);   // exempt
  EXPECT_EQ(c.codigos(), (QStringList{"1", "2", "3", ""}));
}

// Both lines qualify for the same correction, 100 to 121, but the database refuses the second. The
// first must then go back to 100 as well, so that an order is never left half corrected.
TEST(AsignarDatosComprobante, LaCorreccionDelPedidoEsTodaONada) {
  const QString id = QStringLiteral("999900000001X");
  Carga c(cabecera(QStringLiteral("NP"), id) + cfg(QStringLiteral("PreciosFinales"), QStringLiteral("SI")) +
          cfg(QStringLiteral("CONDIVA"), QStringLiteral("1")) + articulo("1") + articulo("2") +
          linea(QStringLiteral("NP"), id, "1", QStringLiteral(", Importe, IMPORTE_S_IVA, AlicIVA"), QStringLiteral(", 100, 100, 21")) +
          linea(QStringLiteral("NP"), id, "2", QStringLiteral(", Importe, IMPORTE_S_IVA, AlicIVA"), QStringLiteral(", 100, 100, 21")));
  // The second line's update is refused by the database (a trigger, written past the dialect).
  sqlite3* raw = nullptr;
  // A second connection to the same database file, used to create the trigger directly in SQLite's
  // own syntax.
  ASSERT_EQ(sqlite3_open(c.db.path().toUtf8().constData(), &raw), SQLITE_OK);
  // The code in the condition is art("2") written out in full. It must match the stored text blank
  // for blank, or the trigger does not fire and both updates go through.
  ASSERT_EQ(sqlite3_exec(raw,
                         "CREATE TRIGGER rechaza BEFORE UPDATE ON V_MV_CPTEINSUMOS WHEN OLD.IDARTICULO = '                        2' "
                         "BEGIN SELECT RAISE(ABORT, 'linea bloqueada'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The trigger is stored in the database file, so it stays in force for the load after this
  // connection is closed.
  sqlite3_close(raw);
  c.dialogs.expectMsgBox().promptContains(QStringLiteral("linea bloqueada")).style(ui::vbOKOnly);
  c.carga(QStringLiteral("NP"), id, QStringLiteral("NP"));
  // Would read 121 if the first line's update had survived the failure of the second.
  EXPECT_EQ(rt::toDouble(c.db.firstValue(QStringLiteral("SELECT Importe FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = ") + lit(art("1")),
                                         QStringLiteral("Importe"))),
            100);
  EXPECT_EQ(c.codigos(), (QStringList{"1", "2", ""}));  // the load goes on
}

// Both headers carry delivery run 7. The sale load overwrites the caller's -98 with it, while the
// purchase load leaves the caller's 3 untouched.
TEST(AsignarDatosComprobante, RepartoYTipoDeCompras) {
  const QString id = QStringLiteral("000100000001A");
  {
    Carga c(cabecera(QStringLiteral("FC"), id, QStringLiteral(", IdReparto"), QStringLiteral(", 7")));
    c.reparto = -98;
    c.carga(QStringLiteral("FC"), id, QStringLiteral("FC"));
    EXPECT_EQ(c.reparto, 7);
  }
  {
    // Purchase headers live in their own table and carry the supplier's account, so the test also
    // sets compras and proveedor to the matching P0001.
    Carga c(QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, IdReparto) VALUES ('FCP', '000100000001A', 0, 'P0001', 7)\n"));
    c.compras = true;
    c.proveedor = QStringLiteral("P0001");
    c.reparto = 3;
    c.carga(QStringLiteral("FCP"), id, QStringLiteral("FCP"));
    EXPECT_EQ(c.reparto, 3);  // a purchase type keeps it
    EXPECT_NE(c.cabeceraDevuelta.State(), 0);
  }
}

// The header's delivery run is -1 and article 1 is stored on two lines. It is expected in one row,
// so three stored lines give two articles and the closing blank.
TEST(AsignarDatosComprobante, RepartoSinViajeCargaCadaArticuloUnaVez) {
  const QString id = QStringLiteral("000100000001R");
  Carga c(cabecera(QStringLiteral("RM"), id, QStringLiteral(", IdReparto"), QStringLiteral(", -1")) + articulo("1") + articulo("2") +
          linea(QStringLiteral("RM"), id, "1") + linea(QStringLiteral("RM"), id, "1") + linea(QStringLiteral("RM"), id, "2"));
  c.carga(QStringLiteral("RM"), id, QStringLiteral("FC"));
  EXPECT_EQ(c.codigos(), (QStringList{"1", "2", ""}));
}

// The account comes from the code that starts the text, and just the first of the five concepts
// yields one. 11 exists but is a title account, 9999 is not in the chart, "1105" has no text after
// the code, and "Nada" has no code.
TEST(AsignarDatosComprobante, OtrosConceptosConSuCuenta) {
  const QString id = QStringLiteral("000100000001A");
  // Amounts are the same for each concept, 12.1 with VAT and 10 without, so the converted values
  // can be checked on any row.
  const auto oc = [&](const char* detalle) {
    return QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA) "
                          "VALUES ('FC', '000100000001A', 0, 'OC', ") +
           lit(QLatin1String(detalle)) + QStringLiteral(", 12.1, 10)\n");
  };
  Carga c(cabecera(QStringLiteral("FC"), id) +
          QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo) VALUES ('1105', 'Fletes', 0)\n"
                         "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo) VALUES ('11', 'Activo', 1)\n") +
          oc(" 1105 Flete a domicilio ") + oc("11 Titulo") + oc("9999 Otra") + oc("1105") + oc("Nada"));
  c.convertir = true;  // the header's rate is 2
  c.carga(QStringLiteral("FC"), id, QStringLiteral("FC"));
  // Header, five concepts and the closing empty row. A concept without an account still takes its
  // row.
  ASSERT_EQ(c.otros.Rows(), 7);
  EXPECT_EQ(c.otros.TextMatrix(1, colO::Detalle), QStringLiteral("1105 Flete a domicilio"));
  EXPECT_EQ(c.otros.TextMatrix(1, colO::Cuenta), QStringLiteral("1105"));
  // 12.1 times the header's rate of 2. The text handed to FmtMoneda uses a decimal comma.
  EXPECT_EQ(c.otros.TextMatrix(1, colO::Importe), common::FmtMoneda(QStringLiteral("24,2"), -1, false, 0));
  EXPECT_EQ(c.otros.TextMatrix(1, colO::ImporteSIva), common::FmtMoneda(QStringLiteral("20"), -1, false, 0));
  for (int f : {2, 3, 4, 5}) EXPECT_EQ(c.otros.TextMatrix(f, colO::Cuenta), QString()) << f;
}

// In the deliveries-only program the concept whose trip is TROPA is left out, but its row is not
// reused: row 1 stays blank and Flete is in row 2 in both passes.
TEST(AsignarDatosComprobante, TropaDeLaEdicionDeEntregasQuedaVacia) {
  const QString id = QStringLiteral("000100000001R");
  const auto oc = [&](const char* detalle, const char* viaje) {
    return QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, NroViaje) "
                          "VALUES ('RM', '000100000001R', 0, 'OC', ") +
           lit(QLatin1String(detalle)) + QStringLiteral(", ") + lit(QLatin1String(viaje)) + QStringLiteral(")\n");
  };
  for (const bool entregas : {false, true}) {
    Carga c(cabecera(QStringLiteral("RM"), id) + oc("Hacienda", "TROPA") + oc("Flete", "V1"));
    // Set on both passes because gDB() is shared, and before the load, which depends on the
    // running program. The session must already exist at this point.
    data::gDB().setPrograma(entregas ? QLatin1String(voucher::kProgramaSoloEntregas) : data::DB_Dll::programaVentas());
    c.carga(QStringLiteral("RM"), id, QStringLiteral("FC"));
    EXPECT_EQ(c.otros.TextMatrix(1, colO::Detalle), entregas ? QString() : QStringLiteral("Hacienda"));
    EXPECT_EQ(c.otros.TextMatrix(2, colO::Detalle), QStringLiteral("Flete"));
  }
}

// Hours are stored as minutes and shown as hh:mm, so 90 becomes 01:30. Priority and user are
// numeric columns: "x" and "ana" turn into 0, while "2" and "7" are kept. Code, description and
// technician lose their blanks; the file number does not.
TEST(AsignarDatosComprobante, LineasDeTareas) {
  const QString id = QStringLiteral("000100000001X");
  const auto tarea = [&](const char* codigo, const char* horas, const char* prioridad, const char* usuario) {
    return QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, Horas, ValorHora, "
                          "ValorHora_S_IVA, Total, IdTecnico, Prioridad, Usuario, NroExp) VALUES ('OT', '000100000001X', 0, ") +
           lit(QLatin1String(codigo)) + QStringLiteral(", ' Service ', ") + QLatin1String(horas) +
           QStringLiteral(", 10, 8.26, 15, ' T1 ', ") + lit(QLatin1String(prioridad)) + QStringLiteral(", ") +
           lit(QLatin1String(usuario)) + QStringLiteral(", ' E-1 ')\n");
  };
  struct Caso {
    const char* nombre;
    bool compras, convertir;
  } casos[] = {{"ventas", false, false}, {"convertido", false, true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Carga c(cabecera(QStringLiteral("OT"), id) + tarea("   1", "90", "2", "ana") + tarea("   2", "30", "x", "7"));
    c.convertir = k.convertir;
    c.carga(QStringLiteral("OT"), id, QStringLiteral("OT"));
    // Header, two tasks and the closing empty row.
    ASSERT_EQ(c.tareas.Rows(), 4);
    EXPECT_EQ(c.tareas.TextMatrix(1, colT::Codigo), QStringLiteral("1"));
    EXPECT_EQ(c.tareas.TextMatrix(1, colT::CodigoOriginal), QStringLiteral("1"));
    EXPECT_EQ(c.tareas.TextMatrix(1, colT::Descripcion), QStringLiteral("Service"));
    EXPECT_EQ(c.tareas.TextMatrix(1, colT::Cantidad), QStringLiteral("01:30"));
    // The hourly value of 10 is multiplied by the header's rate of 2 only when convertir is set.
    EXPECT_EQ(c.tareas.TextMatrix(1, colT::Importe), common::FmtMoneda(k.convertir ? QStringLiteral("20") : QStringLiteral("10"), -1, false, 0));
    EXPECT_EQ(c.tareas.TextMatrix(1, colT::AuxIdTecnico), QStringLiteral("T1"));
    EXPECT_EQ(c.tareas.TextMatrix(1, colT::Prioridad), QStringLiteral("2"));
    EXPECT_EQ(c.tareas.TextMatrix(1, colT::Usuario), QStringLiteral("0"));
    EXPECT_EQ(c.tareas.TextMatrix(2, colT::Prioridad), QStringLiteral("0"));
    EXPECT_EQ(c.tareas.TextMatrix(2, colT::Usuario), QStringLiteral("7"));
    EXPECT_EQ(c.tareas.TextMatrix(1, colT::AuxNroExp), QStringLiteral(" E-1 "));  // as read
  }
}

// A purchase task fills fewer columns than a sale task. The technician cell is given a text
// beforehand, and finding it unchanged shows that the load did not write there, not even a blank.
TEST(AsignarDatosComprobante, TareasDeCompraSoloSusSieteColumnas) {
  Carga c(QStringLiteral(
      "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('FCP', '000100000001A', 0, 'P0001')\n"
      "INSERT INTO C_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, CUENTA, IdTarea, Descripcion, Horas, ValorHora, ValorHora_S_IVA, Total) "
      "VALUES ('FCP', '000100000001A', 0, 'P0001', '   1', 'Flete', 60, 10, 10, 10)\n"));
  c.compras = true;
  c.proveedor = QStringLiteral("P0001");
  c.tareas.setTextMatrix(1, colT::AuxIdTecnico, QStringLiteral("antes"));
  c.carga(QStringLiteral("FCP"), QStringLiteral("000100000001A"), QStringLiteral("FCP"));
  EXPECT_EQ(c.tareas.TextMatrix(1, colT::Codigo), QStringLiteral("1"));
  EXPECT_EQ(c.tareas.TextMatrix(1, colT::Cantidad), QStringLiteral("01:00"));
  EXPECT_EQ(c.tareas.TextMatrix(1, colT::AuxIdTecnico), QStringLiteral("antes"));
}

// A line stage that fails on the second article line.
class CargaQueFalla : public voucher::CargaComprobante {
 public:
  using CargaComprobante::CargaComprobante;
  void CargaLineaArticulo(int Fila) override {
    if (++lineas_ == 2) throw rt::RuntimeError(13, QStringLiteral("No coinciden los tipos"));
    CargaComprobante::CargaLineaArticulo(Fila);
  }
  // Counts per object. The factory builds a new loader for each load, so the failure falls on the
  // second line each time.
  int lineas_ = 0;
};

TEST(AsignarDatosComprobante, UnaFallaVaAlErrorDeLaCarga) {
  const QString id = QStringLiteral("000100000001X");
  const QString filas =
      cabecera(QStringLiteral("OT"), id) + articulo("1") + articulo("2") + articulo("3") + linea(QStringLiteral("OT"), id, "1") +
      linea(QStringLiteral("OT"), id, "2") + linea(QStringLiteral("OT"), id, "3") +
      QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Horas) VALUES ('OT', '000100000001X', 0, '   1', 60)\n");
  for (const int respuesta : {int(ui::vbAbort), int(ui::vbIgnore)}) {
    SCOPED_TRACE(respuesta);
    Carga c(filas);
    // Replaces the loader through the factory of ClsCmnCptes, so the failing class runs inside the
    // real call and its error handling. The arguments arrive by value and are moved into the new
    // object.
    c.cmn.NuevaCargaComprobante = [](voucher::ClsCmnCptes& cmn, voucher::ArgumentosCarga a) {
      return std::make_unique<CargaQueFalla>(cmn, std::move(a));
    };
    c.dialogs.expectMsgBox()
        .prompt(QStringLiteral("Ha ocurrido el Siguiente Error (13) No coinciden los tipos"))
        .title(QStringLiteral("V_MV_VENTAS - AsignarDatosComprobante Aviso al operador!!! - 2 "))
        .answer(respuesta);
    c.carga(QStringLiteral("OT"), id, QStringLiteral("OT"));
    // Tasks are loaded before articles, so the failure in the article stage comes too late to
    // affect them.
    EXPECT_EQ(c.tareas.TextMatrix(1, colT::Codigo), QStringLiteral("1"));  // the tasks stay loaded
    if (respuesta == ui::vbAbort) {
      EXPECT_EQ(c.codigos(), (QStringList{"1", ""}));
      EXPECT_EQ(c.cabeceraDevuelta.State(), 0);  // leaving hands no header back
    } else {
      EXPECT_EQ(c.codigos(), (QStringList{"1", "", "3", ""}));
      EXPECT_NE(c.cabeceraDevuelta.State(), 0);
    }
  }
}

}  // namespace
}  // namespace cargacomprobante_test
