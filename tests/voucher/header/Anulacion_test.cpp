// A cancelled voucher deleted with all that hangs on it: the script's text, and its run on the
// database with the log rows around it.
#include "voucher/header/CabeceraFixture.h"

#include "voucher/header/Cabecera.h"
#include "voucher/header/ReglasRelaciones.h"

#include <QLabel>

namespace anulacion_test {
namespace {

using voucher::relaciones::AplicacionRecibida;
using voucher::relaciones::DatosAnulacion;

// Fills one request for the script. The first four fields are the voucher's own key, which the
// script also writes joined: 0001 + 00000016 + A gives 000100000016A. The Ap fields and
// ClaveAplicado name the applied voucher and are filled even when aplicado stays at "..", so a
// script without a reopening shows that the type decides it, not an empty key.
DatosAnulacion datos(const char* tc, const char* aplicado = "..") {
  DatosAnulacion d{QLatin1String(tc), QStringLiteral("0001"), QStringLiteral("00000016"), QStringLiteral("A")};
  d.TipoAplicado = QLatin1String(aplicado);
  d.ApSucursal = QStringLiteral("0002");
  d.ApNumero = QStringLiteral("00000005");
  d.ApLetra = QStringLiteral("X");
  d.ClaveAplicado = QStringLiteral("000200000005X");
  return d;
}

// The ten deletions every voucher gets, for type FC.
const char* const kBorradoFC =
    "DELETE V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000016A' AND IdComplemento = 0\r"
    "DELETE V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000016A' AND IdComplemento = 0\r"
    "DELETE V_MV_CPTETAREAS WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000016A' AND IdComplemento = 0\r"
    "DELETE V_MV_CPTE_OBSERV WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000016A' AND IdComplemento = 0 AND TIPO_OBS = 'OC'\r"
    "DELETE V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000016A' AND IdComplemento = 0\r"
    "DELETE MV_APLICACION WHERE TCO_ORIGEN = 'FC' AND SUCURSAL_ORIGEN = '0001' AND NUMERO_ORIGEN = '00000016' AND "
    "LETRA_ORIGEN = 'A'\r"
    "DELETE MV_APLICACION WHERE TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000016' AND LETRA = 'A'\r"
    "DELETE MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000016' AND LETRA = 'A'\r"
    "DELETE V_MV_CTROL_CPTE WHERE TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000016' AND LETRA = 'A'\r"
    "DELETE V_MV_RESERVAS WHERE TC = 'FC' AND IDCOMPROBANTE='000100000016A'\r";

const char* const kMutuales = "UPDATE V_MV_MUTUALES SET FACTURA=NULL WHERE FACTURA= '000100000016A'\r";

// What one collection adds: its entries, its applications to whatever invoice, then the
// applications that have the cancelled invoice as origin. A single arg call fills both %1 places.
// The last statement carries no collection number, so two collections repeat it word for word, and
// its type is padded to four characters ('FC  ') where kBorradoFC writes 'FC'.
QString cobro(const char* numero) {
  return QStringLiteral("DELETE MV_ASIENTOS WHERE TC = 'CBCT' AND SUCURSAL = '0003' AND NUMERO = '%1' AND LETRA = 'X'\r"
                        "DELETE MV_APLICACION WHERE TC = 'CBCT' AND SUCURSAL = '0003' AND NUMERO = '%1' AND LETRA = 'X'\r"
                        "DELETE MV_APLICACION WHERE TCO_ORIGEN = 'FC  ' AND SUCURSAL_ORIGEN = '0001' AND NUMERO_ORIGEN = "
                        "'00000016' AND LETRA_ORIGEN = 'A'\r")
      .arg(QLatin1String(numero));
}

}  // namespace

// Each expectation is the whole script, so a statement that is moved, added or spaced differently
// fails it. Collections or a reopening come first, then the ten deletions, then the release of the
// invoice.
TEST(ScriptAnulacion, TextoSentenciaPorSentencia) {
  const QString reabre = QStringLiteral(
      "UPDATE V_MV_CPTE SET FINALIZADA = 0, FECHAFINALIZACION = NULL WHERE TC = '%1' AND IDCOMPROBANTE = '000200000005X'\r");
  {
    // Nothing applied, no collection: the deletions and the invoice's release alone.
    EXPECT_EQ(voucher::relaciones::ScriptAnulacion(datos("FC")), QLatin1String(kBorradoFC) + QLatin1String(kMutuales));
  }
  {
    // Two collections in the order the rows came; other applying types add nothing.
    DatosAnulacion d = datos("FC");
    // Lower-case cbct still counts as a collection and comes out as CBCT, the way cobro() writes
    // it. The NC between the two adds no statement and does not end the search: 00000009 after it
    // is still found.
    d.Aplicaciones = {{QStringLiteral("cbct"), QStringLiteral("0003"), QStringLiteral("00000001"), QStringLiteral("X")},
                      {QStringLiteral("NC"), QStringLiteral("0001"), QStringLiteral("00000002"), QStringLiteral("A")},
                      {QStringLiteral("CBCT"), QStringLiteral("0003"), QStringLiteral("00000009"), QStringLiteral("X")}};
    EXPECT_EQ(voucher::relaciones::ScriptAnulacion(d),
              cobro("00000001") + cobro("00000009") + QLatin1String(kBorradoFC) + QLatin1String(kMutuales));
  }
  struct Reapertura {
    const char* aplicado;
    bool reabre;
  };
  // NP and RM reopen the applied voucher; the two dots and OT do not. For np the expected
  // statement says TC = 'np', because the type is recognised without regard to case but written
  // unchanged.
  for (const Reapertura& r : {Reapertura{"np", true}, Reapertura{"NP ", true}, Reapertura{"RM", true}, Reapertura{"..", false},
                              Reapertura{"OT", false}}) {
    DatosAnulacion d = datos("FC", r.aplicado);
    d.TipoAplicado = d.TipoAplicado.trimmed();  // as the label is read
    const QString esperado = (r.reabre ? reabre.arg(d.TipoAplicado) : QString()) + QLatin1String(kBorradoFC) + QLatin1String(kMutuales);
    EXPECT_EQ(voucher::relaciones::ScriptAnulacion(d), esperado) << r.aplicado;
  }
}

TEST(ScriptAnulacion, LiberacionesPorTipo) {
  // Derives the ten deletions for another type from the FC text. Two replacements are needed
  // because TC = 'FC' does not occur inside TCO_ORIGEN = 'FC', where an O follows the TC. For NC
  // the sixth statement then begins DELETE MV_APLICACION WHERE TCO_ORIGEN = 'NC'.
  auto borrado = [](const char* tc) { return QString::fromLatin1(kBorradoFC).replace(QStringLiteral("TC = 'FC'"), QStringLiteral("TC = '%1'").arg(QLatin1String(tc))).replace(QStringLiteral("TCO_ORIGEN = 'FC'"), QStringLiteral("TCO_ORIGEN = '%1'").arg(QLatin1String(tc))); };
  // An ND applied to an NCPE clears the reconciled mark on the NCPE's entries and deletes the
  // entries that have it as origin. The first statement uses the key in parts, the second joined;
  // both name the applied voucher, not the ND.
  const QString conciliacion = QStringLiteral(
      "UPDATE MV_ASIENTOS SET CONCILIADO = 0 WHERE TC = 'NCPE' AND SUCURSAL = '0002' AND NUMERO = '00000005' AND LETRA = 'X'\r"
      "DELETE MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE' AND CPTE_ORIGEN = '000200000005X'\r");
  struct Caso {
    const char* tc;
    const char* aplicado;
    QString liberacion;
  };
  // The voucher's own type picks the release for NC and FC. ND depends on the applied type as
  // well: NCPE brings two statements, NC none. RM ends after the ten deletions.
  const Caso casos[] = {
      {"NC", "..", QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC=NULL WHERE IDNC = '000100000016A'\r")},
      {"FC", "..", QLatin1String(kMutuales)},
      {"ND", "NCPE", conciliacion},
      {"ND", "NC", QString()},
      {"RM", "..", QString()},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(voucher::relaciones::ScriptAnulacion(datos(c.tc, c.aplicado)), borrado(c.tc) + c.liberacion) << c.tc << " " << c.aplicado;
  // A quote in a value is doubled.
  DatosAnulacion d = datos("RM");
  // One quote as the letter gives four in the text: the opening one, the value's own quote twice,
  // and the closing one.
  d.Letra = QStringLiteral("'");
  EXPECT_TRUE(voucher::relaciones::ScriptAnulacion(d).contains(QStringLiteral("LETRA = ''''")));
}

namespace {

// A stored cancelled invoice FC 0001-00000016-A with every kind of row hanging on it, one
// collection applied to it, and another voucher's rows that must stay.
const QString kCompleto = QStringLiteral(
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, anulada) VALUES ('FC', '000100000016A', 0, 'C0001', 1)\n"
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, anulada, FINALIZADA) VALUES ('NP', '000200000005X', 0, "
    "'C0001', 0, 1)\n"
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('FC', '000100000017A', 0, 'C0001')\n"
    "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('FC', '000100000016A', 0, '1001')\n"
    "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('FC', '000100000017A', 0, '1001')\n"
    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('FC', '000100000016A', 0, '1001')\n"
    "INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea) VALUES ('FC', '000100000016A', 0, 'T1')\n"
    "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion) VALUES ('FC', '000100000016A', 0, "
    "'OC', 'orden')\n"
    "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion) VALUES ('FC', '000100000016A', 0, "
    "'EN', 'entrega')\n"
    "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion) VALUES ('FC', '000100000016A', 0, "
    "'PP', 'pago')\n"
    "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES "
    "('FC', '0001', '00000016', 'A', 'NP', '0002', '00000005', 'X')\n"
    "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES "
    "('CBCT', '0003', '00000001', 'X', 'FC', '0001', '00000016', 'A')\n"
    "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES "
    "('CBCT', '0003', '00000001', 'X', 'FC', '0001', '00000099', 'A')\n"
    "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FC', '0001', '00000016', 'A')\n"
    "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA) VALUES ('CBCT', '0003', '00000001', 'X')\n"
    "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FC', '0001', '00000017', 'A')\n"
    "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FC', '0001', '00000016', 'A')\n"
    "INSERT INTO V_MV_RESERVAS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('FC', '000100000016A', '1001', 1)\n"
    "INSERT INTO V_MV_MUTUALES (ID, CUENTA, FACTURA) VALUES (1, 'C0001', '000100000016A')\n");

// AnulacionCompleta is given just the invoice's own key, so the order it answers, NP
// 0002-00000005-X, is put in the form's boxes and label before the call. That order is stored with
// FINALIZADA = 1, which lets a test see whether it was reopened.
struct Anulado : cabeceratest::Cabecera {
  Anulado() : Cabecera(kCompleto) {
    caja("CUENTA").setText(QStringLiteral("C0001"));
    caja("AP_SUCURSAL").setText(QStringLiteral("0002"));
    caja("AP_NUMERO").setText(QStringLiteral("00000005"));
    caja("AP_LETRA").setText(QStringLiteral("X"));
    form.lblTC->setText(QStringLiteral("NP"));
  }
  bool anula() {
    return form.cabecera().AnulacionCompleta(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000016"),
                                             QStringLiteral("A"));
  }
  long filas(const char* tabla, const char* condicion) {
    return db.count(QLatin1String(tabla) + QStringLiteral(" WHERE ") + QLatin1String(condicion));
  }
  // Counts the rows the cancellation must remove or release. With kCompleto that is one in each of
  // the four tables of the loop, one task, one OC observation, two applications, two entries, one
  // control row and one mutual: 4 + 1 + 1 + 2 + 2 + 1 + 1 = 12. Pass false once V_MV_MUTUALES is
  // dropped, as the last count would query a missing table; the total is then 11.
  long propias(bool conMutuales = true) {
    long n = 0;
    for (const char* t : {"V_MV_CPTE", "V_MV_STOCK", "V_MV_CPTEINSUMOS", "V_MV_RESERVAS"})
      n += filas(t, "TC = 'FC' AND IDCOMPROBANTE = '000100000016A'");
    n += filas("V_MV_CPTETAREAS", "TC = 'FC' AND IdComprobante = '000100000016A'");
    n += filas("V_MV_CPTE_OBSERV", "IdComprobante = '000100000016A' AND Tipo_Obs = 'OC'");
    // The collection's application to invoice 00000099 fits neither half of this condition, so the
    // test checks it on its own.
    n += filas("MV_APLICACION", "(TC = 'FC' AND NUMERO = '00000016') OR (TCO_ORIGEN = 'FC' AND NUMERO_ORIGEN = '00000016')");
    n += filas("MV_ASIENTOS", "(TC = 'FC' AND NUMERO = '00000016') OR TC = 'CBCT'");
    n += filas("V_MV_CTROL_CPTE", "TC = 'FC' AND NUMERO = '00000016'");
    if (conMutuales) n += filas("V_MV_MUTUALES", "FACTURA IS NOT NULL");
    return n;
  }
};

}  // namespace

TEST(AnulacionCompleta, BorraTodoLoDelComprobanteEnUnaTransaccion) {
  Anulado f;
  EXPECT_EQ(f.propias(), 12);
  EXPECT_TRUE(f.anula());
  EXPECT_EQ(f.propias(), 0);
  // What stays: other observation types, the other invoice, the order reopened.
  EXPECT_EQ(f.filas("V_MV_CPTE_OBSERV", "IdComprobante = '000100000016A'"), 2);
  EXPECT_EQ(f.filas("V_MV_CPTE", "IDCOMPROBANTE = '000100000017A'"), 1);
  EXPECT_EQ(f.filas("V_MV_STOCK", "IDCOMPROBANTE = '000100000017A'"), 1);
  EXPECT_EQ(f.filas("MV_ASIENTOS", "NUMERO = '00000017'"), 1);
  EXPECT_EQ(f.filas("V_MV_CPTE", "TC = 'NP' AND FINALIZADA = 0 AND FECHAFINALIZACION IS NULL"), 1);
  // The collection's application to another invoice went with the collection.
  EXPECT_EQ(f.filas("MV_APLICACION", "TC = 'CBCT'"), 0);

  EXPECT_EQ(f.filas("V_MV_CPTEACCIONES", "TC = 'FC' AND IdComprobante = '000100000016A' AND Tipo_accion = 'B' AND Cuenta = 'C0001'"), 1);
  EXPECT_EQ(f.db.count(QStringLiteral("AUX_ERR")), 2);
  EXPECT_EQ(f.filas("AUX_ERR", "Proceso = 'Inicia Anulacion Automatica' AND Sql = ' FC000100000016A'"), 1);
  // The logged script opens with the collection's entries although an order is reopened as well,
  // so the collections come before the reopening. The quotes are doubled because the pattern is
  // itself an SQL literal.
  EXPECT_EQ(f.filas("AUX_ERR", "Proceso = 'Eliminacion Automatica' AND Sql LIKE 'DELETE MV_ASIENTOS WHERE TC = ''CBCT''%'"), 1);
}

TEST(AnulacionCompleta, UnaSentenciaQueFallaNoCambiaNada) {
  Anulado f;
  // An FC script ends with the release in V_MV_MUTUALES. By the time it fails, the deletions and
  // the reopening before it have already run and must be undone.
  f.ejecuta(QStringLiteral("DROP TABLE V_MV_MUTUALES"));  // the last statement fails
  f.dialogs.expectMsgBox().style(ui::vbCritical).title(QStringLiteral("Aviso al Operador!"));
  EXPECT_FALSE(f.anula());
  EXPECT_EQ(f.propias(false), 11);  // all as it was
  EXPECT_EQ(f.filas("V_MV_CPTE", "TC = 'NP' AND FINALIZADA = 1"), 1);
  // One row more than in a successful run. The log rows and the B action outlive the failure, so
  // they must not be written inside the transaction that is undone.
  EXPECT_EQ(f.db.count(QStringLiteral("AUX_ERR")), 3);
  EXPECT_EQ(f.filas("AUX_ERR", "Proceso = 'Inicia Anulacion Automatica'"), 1);
  EXPECT_EQ(f.filas("AUX_ERR", "Proceso = 'Eliminacion Automatica'"), 1);
  EXPECT_EQ(f.filas("V_MV_CPTEACCIONES", "Tipo_accion = 'B'"), 1);
}

TEST(AnulacionCompleta, ElComprobanteAutorizadoNoSeBorra) {
  Anulado f;
  f.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE) VALUES ('FC', '000100000016A', "
                           "'71234567890123')"));
  // The refusal comes before any change: all twelve rows stay and, unlike after a failed script,
  // no B action is written.
  EXPECT_FALSE(f.anula());
  EXPECT_EQ(f.propias(), 12);
  EXPECT_EQ(f.db.count(QStringLiteral("V_MV_CPTE_ELECTRONICOS")), 1);
  EXPECT_EQ(f.filas("V_MV_CPTEACCIONES", "Tipo_accion = 'B'"), 0);
  EXPECT_EQ(f.filas("AUX_ERR", "Proceso LIKE 'Anulacion Automatica Rechazada%'"), 1);
  // A row without a CAE does not hold the deletion back.
  Anulado g;
  // A CAE of one blank counts as none, so the mere presence of a row is not enough to refuse.
  g.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE) VALUES ('FC', '000100000016A', ' ')"));
  EXPECT_TRUE(g.anula());
  EXPECT_EQ(g.propias(), 0);
}
}  // namespace anulacion_test
