// The stored voucher deleted in front of its own save, and the proforma an invoice replaces:
// the order of the deletes, and what a failed or a committed batch leaves on SQLite.
#include "voucher/save/SentenciasComplementarias.h"

#include "GrabacionFixture.h"

#include "common/Scripts.h"

#include <gtest/gtest.h>

namespace eliminacpte_test {
using namespace voucher;

namespace {

// Runs the list as one script and turns its outcome into a result: the call reports failure
// through the flag passed to it, and the native error code is only there to satisfy the signature.
bool corre(const QStringList& lista) {
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript(lista, error, nativo);
  return !error;
}

// Position matters here: the tests match the nth delete with the nth name. The header comes last,
// and the entries from index 3 on are the four that an order modification is expected to delete.
const char* const kTablas[] = {"V_MV_RESERVAS", "V_MV_STOCK", "MV_ASIENTOS", "V_MV_CPTE_OBSERV",
                               "V_MV_CPTETAREAS", "V_MV_CPTEINSUMOS", "V_MV_CPTE"};

// The form shows voucher FC 0001 00000025 A and the database already holds it. Each test sets its
// own Modificacion flag on the form's state, since that is what selects the deletes.
struct Modificacion : grabaciontest::Form {
  Modificacion() {
    tipo("FC", "Factura");
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000025"));
    // The trailing blank is deliberate: the deletes are expected to name 'A' and '000100000025A',
    // without it.
    caja("LETRA").setText(QStringLiteral("A "));
    // The stored voucher, one row in each table, and another voucher's rows that must stay.
    for (const char* id : {"000100000025A", "000100000026A"}) {
      const QString c = QLatin1String(id);
      // The header gets two rows (complements 0 and 1), the other tables one. The ledger has no
      // joined key, so the 13 characters are cut up: 000100000025A gives 0001, 00000025 and A.
      ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '%1', 0)\n"
                             "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '%1', 1)\n"
                             "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '%1', 0)\n"
                             "INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante) VALUES ('FC', '%1')\n"
                             "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante) VALUES ('FC', '%1')\n"
                             "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('FC', '%1')\n"
                             "INSERT INTO V_MV_RESERVAS (TC, IDCOMPROBANTE) VALUES ('FC', '%1')\n"
                             "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FC', '%2', '%3', '%4')\n")
                  .arg(c, c.mid(0, 4), c.mid(4, 8), c.mid(12, 1)));
    }
  }
  // Counts a voucher's rows. MV_ASIENTOS is matched by the eight-digit number alone, which is
  // enough because the fixture's two vouchers differ in it.
  long filas(const char* tabla, const char* id = "000100000025A") {
    const bool partes = QLatin1String(tabla) == QLatin1String("MV_ASIENTOS");
    const QString c = QLatin1String(id);
    return db.count(QLatin1String(tabla) + (partes ? QStringLiteral(" WHERE NUMERO = '%1'").arg(c.mid(4, 8))
                                                   : QStringLiteral(" WHERE IDCOMPROBANTE = '%1'").arg(c)));
  }
};

TEST(SqlEliminaCpte, EnModificacionFacturasSieteBorradosPrimeroYLaCabeceraUltima) {
  Modificacion t;
  t.form.estado.ModificacionFacturas = true;
  // The lone carriage return is not the separator used below, so the original text must come out
  // intact as the eighth piece, after the seven deletes.
  QString script = QStringLiteral("\rINSERT INTO X");
  t.grabacion().SqlEliminaCpte(script);
  const QStringList lineas = script.split(QStringLiteral("\r\n"));
  // Stops the test here on a wrong size, as the checks below index up to 7.
  ASSERT_EQ(lineas.size(), 8);
  for (int i = 0; i < 7; ++i) {
    // The blank after the name keeps V_MV_CPTE from also matching V_MV_CPTEINSUMOS or
    // V_MV_CPTETAREAS.
    EXPECT_TRUE(lineas[i].startsWith(QStringLiteral("DELETE FROM ") + QLatin1String(kTablas[i]) + QLatin1Char(' ')))
        << lineas[i].toStdString();
    EXPECT_TRUE(lineas[i].contains(QLatin1String("'FC'"))) << i;
  }
  EXPECT_TRUE(lineas[2].contains(QLatin1String("SUCURSAL = '0001' AND NUMERO = '00000025' AND LETRA = 'A'")));
  EXPECT_TRUE(lineas[6].contains(QLatin1String("IDCOMPROBANTE = '000100000025A'")));
  EXPECT_EQ(lineas[7], QStringLiteral("\rINSERT INTO X"));
}

TEST(SqlEliminaCpte, EnModificacionPedidosSoloLosCuatroUltimos) {
  Modificacion t;
  t.form.estado.ModificacionPedidos = true;
  QString script;
  t.grabacion().SqlEliminaCpte(script);
  const QStringList lineas = script.split(QStringLiteral("\r\n"));
  // Starting from an empty script, the six pieces include an empty one in front, so the deletes
  // sit at 1 to 4 and pair with table names 3 to 6.
  ASSERT_EQ(lineas.size(), 6);
  EXPECT_EQ(lineas[0], QString());
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(lineas[i + 1].startsWith(QStringLiteral("DELETE FROM ") + QLatin1String(kTablas[i + 3]) + QLatin1Char(' ')));
}

TEST(SqlEliminaCpte, ElComprobanteGuardadoQuedaEnteroSiElLoteFallaYSeReescribeSiConfirma) {
  for (bool falla : {true, false}) {
    Modificacion t;
    t.form.estado.ModificacionRemitos = true;
    // Reuses the stored header's key and complement 0, as a rewrite of the same voucher does.
    QString script = QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '000100000025A', 0)");
    // The failing statement goes last, so the deletes and the insert have already run and only a
    // rollback can bring the rows back.
    if (falla) script += QStringLiteral("\r\nINSERT INTO TABLA_QUE_NO_EXISTE (A) VALUES (1)");
    t.grabacion().SqlEliminaCpte(script);
    // Registered before the run, because the failure notice appears while the batch is being
    // executed.
    if (falla) t.dialogs.expectMsgBox().title(QLatin1String(common::kTituloAvisoOperador));
    EXPECT_EQ(corre(script.split(QStringLiteral("\r\n"))), !falla);
    for (const char* tabla : kTablas) {
      // After a failure the stored counts return: two headers, one row elsewhere. After a commit
      // only the newly inserted header remains: 1 and 0.
      EXPECT_EQ(t.filas(tabla), falla ? (QLatin1String(tabla) == QLatin1String("V_MV_CPTE") ? 2 : 1)
                                      : (QLatin1String(tabla) == QLatin1String("V_MV_CPTE") ? 1 : 0))
          << tabla << (falla ? " (falla)" : "");
      EXPECT_GE(t.filas(tabla, "000100000026A"), 1) << tabla;
    }
  }
}

TEST(GeneraScriptFP, LaProformaConservaLasAplicacionesDeFacturas) {
  Modificacion t;
  t.ejecuta(QStringLiteral(
      "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FP', '0001', '00000030', 'X')\n"
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('FP', '000100000030X')\n"
      // The proforma's own applications: to a quotation (goes), to an invoice (stays).
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) "
      "VALUES ('FP', '0001', '00000030', 'X', 'PR', '0001', '00000003', 'X')\n"
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) "
      "VALUES ('FP', '0001', '00000030', 'X', 'FC', '0001', '00000011', 'A')\n"
      // Applications to it: an earlier invoice's (stays), a delivery note's (goes).
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) "
      "VALUES ('FC', '0001', '00000012', 'A', 'FP', '0001', '00000030', 'X')\n"
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) "
      "VALUES ('RM', '0001', '00000013', 'R', 'FP', '0001', '00000030', 'X')\n"));
  QStringList lista{QString()};
  // The type arrives padded with blanks, yet must still find the rows stored as 'FP'.
  QString ap = QStringLiteral("FP  "), id = QStringLiteral("000100000030X"), tc = QStringLiteral("FC"), clave;
  t.grabacion().GeneraScriptFP(lista, ap, id, tc, clave);
  EXPECT_EQ(lista.size(), 5);
  ASSERT_TRUE(corre(lista));
  EXPECT_EQ(t.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'FP'")), 0);
  EXPECT_EQ(t.db.count(QStringLiteral("V_MV_STOCK WHERE TC = 'FP'")), 0);
  EXPECT_EQ(t.db.count(QStringLiteral("MV_APLICACION")), 2);
  // Together with the total of two above, this proves that the survivors are exactly the two
  // applications linking the proforma with an invoice, one in each direction.
  EXPECT_EQ(t.db.count(QStringLiteral("MV_APLICACION WHERE (TC = 'FP' AND TCO_ORIGEN = 'FC') OR (TC = 'FC' AND TCO_ORIGEN = 'FP')")), 2);
}

TEST(GeneraScriptFP, UnaProformaSinNumeroNoBorraNada) {
  Modificacion t;
  QStringList lista{QString()};
  // The proforma's key is left empty; the resulting list must still run without error and leave
  // the stored voucher's rows in place.
  QString ap = QStringLiteral("FP"), id, tc = QStringLiteral("FC"), clave;
  t.grabacion().GeneraScriptFP(lista, ap, id, tc, clave);
  ASSERT_TRUE(corre(lista));
  for (const char* tabla : kTablas) EXPECT_GE(t.filas(tabla), 1) << tabla;
}

}  // namespace
}  // namespace eliminacpte_test
