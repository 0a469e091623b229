// A credit note that cancels a whole invoice frees the invoice's origin, on SQLite over rows the
// test writes: the question, the answers, the quantities given back and a refused statement that
// leaves none of the release.
#include "GrabacionFixture.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace liberaaplicacionesnc_test {
using grabaciontest::Form;

namespace {

// The rows form a chain: delivery note 10R was applied to invoice 50A, and invoice 50A to credit
// note 7A. Cancelling the invoice should free 10R, while 11R belongs to no application until a
// test adds one.
const QString kFactura = QStringLiteral("000100000050A");
const QString kNota = QStringLiteral("000100000007A");
const QString kRemito = QStringLiteral("000100000010R");
const QString kRemito2 = QStringLiteral("000100000011R");

// RECEPCION starts at -999 in the delivery notes' lines, so a line that the release touched can be
// told from one it left alone. The credit note carries article 1001 twice (5 and 100) and has no
// 1003. Article 1001 also appears in 11R, to show that the article alone does not select a line.
const char* const kFilas = R"(
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Importe, FINALIZADA) VALUES ('FC  ', '000100000050A', 0, 500, 1)
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Importe, FINALIZADA) VALUES ('RM  ', '000100000010R', 0, 500, 1)
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Importe, FINALIZADA) VALUES ('RM  ', '000100000011R', 0, 80, 1)
INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN) VALUES ('C0001', 'FC  ', '0001', '00000050', 'A', 'RM  ', '0001', '00000010', 'R', 500, '000100000050A', '000100000010R')
INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN) VALUES ('C0001', 'NC  ', '0001', '00000007', 'A', 'FC  ', '0001', '00000050', 'A', 500, '000100000007A', '000100000050A')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad, CANTIDADAFACTURAR, CANTIDADPREPARADA, RECEPCION) VALUES ('RM  ', '000100000010R', '1001', 5, 2, 4, -999)
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad, CANTIDADAFACTURAR, CANTIDADPREPARADA, RECEPCION) VALUES ('RM  ', '000100000010R', '1002', 5, 1, 0, -999)
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad, CANTIDADAFACTURAR, CANTIDADPREPARADA, RECEPCION) VALUES ('RM  ', '000100000010R', '1003', 5, 3, 0, -999)
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad, CANTIDADAFACTURAR, CANTIDADPREPARADA, RECEPCION) VALUES ('RM  ', '000100000011R', '1001', 5, 0, 0, -999)
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad) VALUES ('NC  ', '000100000007A', '1001', 5)
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad) VALUES ('NC  ', '000100000007A', '1002', 6)
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad) VALUES ('NC  ', '000100000007A', '1001', 100)
)";

// Compared whole, so spacing counts: the invoice type keeps its padding (FC and two blanks, then
// the dash), while the origin's type is trimmed and joined to its number.
const QString kPregunta = QStringLiteral(
    "¿Esta Nota de Credito es por anulacion total del comprobante \r\nFC  -000100000050A?. Que tiene aplicados los "
    "siguientes comprobantes:\r\nRM000100000010R\r\nLos cuales se liberaran.");

// Each instance writes the rows anew, so a test that loops builds one per pass and no case sees
// the changes of another.
struct Nota : Form {
  Nota() { ejecuta(QString::fromUtf8(kFilas)); }
  // Invoice and credit note are fixed; only the total varies, and it is what decides between a
  // full and a partial cancellation of the 500 invoice.
  void libera(double total) {
    grabacion().LiberaAplicacionesNC(QStringLiteral("FC  "), kFactura, rt::Money::fromDouble(total), kNota,
                                     QStringLiteral("NC  "));
  }
  // Call it before libera(), since the box opens inside that call and takes its answer from the
  // queue.
  void pregunta(int respuesta) {
    dialogs.expectMsgBox().prompt(kPregunta).style(ui::vbInformation | ui::vbYesNo).title(QStringLiteral("Aviso")).answer(
        respuesta);
  }
  // Takes whatever follows FROM, so a WHERE clause can travel with the table name.
  long cuenta(const QString& desde) { return db.count(desde); }
  double aFacturar(const QString& remito, const char* articulo) {
    // Asks for 'RM' although the rows hold 'RM  ', so it relies on the database ignoring trailing
    // blanks when it compares.
    return rt::toDouble(db.firstValue(QStringLiteral("SELECT CANTIDADAFACTURAR FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND "
                                                     "IDCOMPROBANTE = '") +
                                          remito + QStringLiteral("' AND IDARTICULO = '") + QLatin1String(articulo) +
                                          QStringLiteral("'"),
                                      QStringLiteral("CANTIDADAFACTURAR")));
  }
  long finalizada(const QString& remito) {
    // A bit column reads back as a Boolean.
    return rt::toBool(db.firstValue(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '") +
                                        remito + QStringLiteral("'"),
                                    QStringLiteral("FINALIZADA")))
               ? 1
               : 0;
  }
};

// Answers like the script, after doing something first.
class DialogosQueActuan : public testsupport::ScriptedDialogs {
 public:
  // Runs once, at the first box, before that box is answered.
  std::function<void()> antes;
  int msgBox(const QString& prompt, int style, const QString& title) override {
    // The member is emptied before the function runs, so neither the second box nor a box raised
    // by the function itself can start it again.
    if (antes) std::exchange(antes, nullptr)();
    return ScriptedDialogs::msgBox(prompt, style, title);
  }
};

}  // namespace

TEST(LiberaAplicacionesNC, AnulacionTotalLiberaElOrigen) {
  // A credit note's total may come with either sign; both 500 and -500 must count as the whole
  // invoice.
  for (double total : {500.0, -500.0}) {
    Nota f;
    f.pregunta(ui::vbYes);
    f.libera(total);
    // Of the two applications, the one that tied the invoice to 10R is gone.
    EXPECT_EQ(f.cuenta(QStringLiteral("MV_APLICACION")), 1) << total;
    EXPECT_EQ(f.cuenta(QStringLiteral("MV_APLICACION WHERE TC = 'NC'")), 1);  // the credit note's own stays
    EXPECT_EQ(f.finalizada(kRemito), 0);
    EXPECT_EQ(f.aFacturar(kRemito, "1001"), 4);  // 2 + 5, held to the 4 prepared
    EXPECT_EQ(f.aFacturar(kRemito, "1002"), 7);  // 1 + 6, nothing prepared
    EXPECT_EQ(f.aFacturar(kRemito, "1003"), 3);  // not in the credit note
    EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_CPTEINSUMOS WHERE RECEPCION = 0")), 2);
    EXPECT_EQ(f.aFacturar(kRemito2, "1001"), 0);  // another delivery note's line
    EXPECT_EQ(f.cuenta(QStringLiteral("AUX_ERR")), 0);
  }
}

TEST(LiberaAplicacionesNC, NadaCambiaSinAnulacionTotal) {
  struct Caso {
    const char* nombre;
    double total;
    // Zero can stand for no question because vbYes and vbNo are both nonzero.
    int respuesta;  // 0: nothing asked
    const char* apTc;
    const char* apId;
    const char* origen;  // the invoice's application origin type
  };
  // Each case breaks one condition of the release: a total of 400 against 500, the answer No, a
  // blank type, a blank number, an origin that is PE and not RM, or an invoice number without a
  // header row.
  const Caso casos[] = {
      {"parcial", 400, 0, "FC  ", "000100000050A", "RM"},   {"No", 500, ui::vbNo, "FC  ", "000100000050A", "RM"},
      {"sin tipo", 500, 0, "  ", "000100000050A", "RM"},    {"sin numero", 500, 0, "FC  ", " ", "RM"},
      {"otro origen", 500, 0, "FC  ", "000100000050A", "PE"}, {"sin cabecera", 500, 0, "FC  ", "000100000099A", "RM"},
  };
  for (const Caso& c : casos) {
    Nota f;
    f.ejecuta(QStringLiteral("UPDATE MV_APLICACION SET TCO_ORIGEN = '") + QLatin1String(c.origen) +
              QStringLiteral("' WHERE TC = 'FC'"));
    // Moves the application to 99A, the number this case passes. The application is then found and
    // only the header in V_MV_CPTE is lacking, so the case does not end early for want of an
    // application.
    if (std::string(c.nombre) == "sin cabecera")
      f.ejecuta(QStringLiteral("UPDATE MV_APLICACION SET IDCOMPROBANTE = '000100000099A' WHERE TC = 'FC'"));
    // With no answer expected nothing is queued, and the count of boxes below must be zero.
    if (c.respuesta) f.pregunta(c.respuesta);
    f.grabacion().LiberaAplicacionesNC(QLatin1String(c.apTc), QLatin1String(c.apId), rt::Money::fromDouble(c.total), kNota,
                                       QStringLiteral("NC  "));
    EXPECT_EQ(f.dialogs.asked().size(), c.respuesta ? 1u : 0u) << c.nombre;
    EXPECT_EQ(f.cuenta(QStringLiteral("MV_APLICACION")), 2) << c.nombre;
    EXPECT_EQ(f.finalizada(kRemito), 1) << c.nombre;
    // Still the 2 it started with; a release would have raised it to 4.
    EXPECT_EQ(f.aFacturar(kRemito, "1001"), 2) << c.nombre;
  }
}

TEST(LiberaAplicacionesNC, DosOrigenesSoloElPrimero) {
  Nota f;
  // A second application of the same invoice, from 11R for 80.
  f.ejecuta(QStringLiteral(
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
      "IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN) VALUES ('FC  ', '0001', '00000050', 'A', 'RM  ', '0001', '00000011', "
      "'R', 80, '000100000050A', '000100000011R')"));
  // The same text as with one origin: the question names 10R and not 11R.
  f.pregunta(ui::vbYes);
  // The total is measured against the invoice's own 500, not against the 580 that its two
  // applications add up to.
  f.libera(500);
  EXPECT_EQ(f.cuenta(QStringLiteral("MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '000100000010R'")), 0);
  // The second origin keeps its application, its finished mark and its quantity.
  EXPECT_EQ(f.cuenta(QStringLiteral("MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '000100000011R'")), 1);
  EXPECT_EQ(f.finalizada(kRemito), 0);
  EXPECT_EQ(f.finalizada(kRemito2), 1);
  EXPECT_EQ(f.aFacturar(kRemito2, "1001"), 0);
}

// The origin's header table goes away while the operator is asked: its UPDATE fails, and the
// application's delete that ran before it in the same transaction is undone.
TEST(LiberaAplicacionesNC, UnaSentenciaRechazadaNoLiberaNada) {
  Nota f;
  // Declared after f, so it takes over from the fixture's own dialogs and receives both boxes.
  DialogosQueActuan dialogos;
  dialogos.expectMsgBox().prompt(kPregunta).answer(ui::vbYes);
  dialogos.expectMsgBox().style(ui::vbCritical).title(QStringLiteral("Aviso")).promptContains(QStringLiteral("V_MV_CPTE"));
  // The moment matters. Without a header row the question is never asked, so the table has to
  // exist until the box opens and be gone when the release starts.
  dialogos.antes = [&] { f.ejecuta(QStringLiteral("DROP TABLE V_MV_CPTE")); };
  f.libera(500);
  // The deleted application is back, which shows that the delete and the failed UPDATE shared one
  // transaction.
  EXPECT_EQ(f.cuenta(QStringLiteral("MV_APLICACION")), 2);
  EXPECT_EQ(f.aFacturar(kRemito, "1001"), 2);
  EXPECT_EQ(f.aFacturar(kRemito, "1002"), 1);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_CPTEINSUMOS WHERE RECEPCION = 0")), 0);
  // The error record outlives the rollback, so it is not part of the transaction that was undone.
  EXPECT_EQ(f.cuenta(QStringLiteral("AUX_ERR")), 1);
  // The box shows the description alone, without the native number in front.
  ASSERT_EQ(dialogos.asked().size(), 2u);
  // Index 0 is the question and index 1 the error box; the size check above keeps this access
  // within range.
  EXPECT_FALSE(dialogos.asked()[1].prompt.contains(QStringLiteral(" : ")));
}
}  // namespace liberaaplicacionesnc_test
