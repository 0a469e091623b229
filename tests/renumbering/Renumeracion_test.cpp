/*
 * Moves stored vouchers to a new key and checks the rows table by table. One invoice with rows in
 * seven tables is the common starting point; most cases move it from point of sale 0001 to 1001
 * and then count rows under the old and new keys, or compare dumps taken before and after when
 * nothing may change. Two entry points are exercised, GeneraFacturaEnBaseAOtra, with its date
 * range and action log, and ControlaNumeroOC, which uses neither. The lookups for types, journals
 * and entry numbers are tested on their own.
 */
#include "common/ScriptsTestSupport.h"
#include "renumbering/Renumeracion.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace renumeracion_test {
namespace {

using scriptstest::texto;
using testsupport::ScriptedDialogs;

QString cfg(const char* clave, const char* valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', '%1', '%2')\n")
      .arg(QLatin1String(clave), QLatin1String(valor));
}

// Builds one entry line with letter A, March 2024, journal V1 and LIVA_TIPO 'FA' fixed. Tests that
// need another journal or type replace the quoted text in the result.
QString linea(const char* tc, const char* suc, const char* nro, int secuencia, const char* cuenta, const char* lado,
              const char* importe, int asiento = 7) {
  // Each arg call fills the lowest markers still open: the first takes %1 to %3, secuencia takes
  // %4, the next %5 to %7, and asiento %8. The calls must stay in that order.
  return QStringLiteral(
             "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, [DEBE-HABER], Importe, FECHA, MES_OPERATIVO, "
             "[NUMERO ASIENTO], TIPO_REG, PERIODO, LIVA_TIPO) VALUES ('%1', '%2', '%3', 'A', %4, '%5', '%6', %7, '2024-03-15', 3, %8, "
             "'V1', 2024, 'FA')\n")
      .arg(QLatin1String(tc), QLatin1String(suc), QLatin1String(nro))
      .arg(secuencia)
      .arg(QLatin1String(cuenta), QLatin1String(lado), QLatin1String(importe))
      .arg(asiento);
}

// FC 0001-00000025 A with two tasks, three articles, an "OC" and an "EN" observation, two stock
// rows, an application it makes and one it receives, a four-sequence entry; the journal V1 of
// "FC" and a fiscal year 2024.
QString factura() {
  // The EQU_ rows give FC and FP their accounting class. The header is stored with ANULADA = 1, so
  // a move that copied the flag would show, since the new header is expected with 0.
  QString f = cfg("EQU_FC", "FC") + cfg("EQU_FP", "FP") +
              QStringLiteral(
                  "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('V1', 'VENTAS')\n"
                  "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'V1')\n"
                  "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FP', 'V1')\n"
                  "INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (2024, '2024-01-01', '2024-12-31')\n"
                  "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, FECHA, ANULADA) VALUES ('FC', "
                  "'000100000025A', '0001', '00000025', 'A', 'C0001', '2024-03-15', 1)\n");
  for (int i = 1; i <= 2; ++i)
    f += QStringLiteral("INSERT INTO V_mv_CpteTareas (TC, IdComprobante) VALUES ('FC', '000100000025A')\n");
  for (const char* a : {"A1", "A2", "A3"})
    f += QStringLiteral("INSERT INTO V_mv_CpteInsumos (TC, IDCOMPROBANTE, IDARTICULO) VALUES ('FC', '000100000025A', '%1')\n")
             .arg(QLatin1String(a));
  // The invoice stands in the plain key columns of the first application and in the _ORIGEN
  // columns of the second, so a move has to rewrite both sets.
  f += QStringLiteral(
      "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, Tipo_Obs) VALUES ('FC', '000100000025A', 'OC')\n"
      "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, Tipo_Obs) VALUES ('FC', '000100000025A', 'EN')\n"
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, FECHA) VALUES ('FC', '000100000025A', '2024-03-15')\n"
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, FECHA) VALUES ('FC', '000100000025A', '2024-03-15')\n"
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
      "LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('FC', '0001', '00000025', 'A', '000100000025A', 'RM', '0001', '00000003', 'R', "
      "'000100000003R')\n"
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
      "LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('CB', '0001', '00000009', 'X', '000100000009X', 'FC', '0001', '00000025', 'A', "
      "'000100000025A')\n");
  // The four lines balance, 121 against 100 + 21, with a fourth of zero that must move too. They
  // share entry number 7, the default of linea.
  f += linea("FC", "0001", "00000025", 1, "C0001", "D", "121") + linea("FC", "0001", "00000025", 2, "4110", "H", "100") +
       linea("FC", "0001", "00000025", 3, "2130", "H", "21") + linea("FC", "0001", "00000025", 4, "9999", "D", "0");
  // Another entry of the month, journal and period: the moved one takes the next number.
  f += linea("ND", "0001", "00000001", 1, "C0001", "D", "5", 41);
  return f;
}

// Tables a move touches, used for the before and after dumps. V_MV_CPTEACCIONES is left out
// because a failed move adds a row to it, which would make the dumps differ.
const QStringList kTablas{QStringLiteral("V_MV_CPTE"),        QStringLiteral("V_mv_CpteTareas"), QStringLiteral("V_mv_CpteInsumos"),
                          QStringLiteral("V_MV_CPTE_OBSERV"), QStringLiteral("V_MV_STOCK"),      QStringLiteral("MV_APLICACION"),
                          QStringLiteral("MV_ASIENTOS")};

// The base constructor opens the session with the given rows; administrator and user are set
// afterwards, on that session. A test that passes its own rows gets none of factura().
struct Sesion : scriptstest::SesionScripts {
  explicit Sesion(const QString& filas = factura()) : scriptstest::SesionScripts(filas) {
    data::gDB().gEsAdmin = true;
    data::Session::current().UsuarioLogeado = QStringLiteral("OPERADOR");
  }
  long n(const QString& desde) { return cuenta(desde); }
};

// Moves number 00000025 A to another point of sale, keeping number and letter. The false before
// sql asks for the move to be run, so the returned text is dropped.
void mueve(renumbering::Renumeracion& r, const char* tc = "FC", const char* nvoSuc = "1001") {
  QString sql;
  r.GeneraFacturaEnBaseAOtra(QLatin1String(tc), QStringLiteral("0001"), QStringLiteral("00000025"), QStringLiteral("A"),
                             QLatin1String(nvoSuc), QStringLiteral("00000025"), QStringLiteral("A"), false, sql);
}

TEST(Renumeracion, ElComprobanteEnteroPasaASuNuevaClave) {
  Sesion s;
  ScriptedDialogs dialogs;
  renumbering::Renumeracion r;
  mueve(r);
  const QString nuevo = QStringLiteral("'100100000025A'");
  // The copy is expected with ANULADA = 0 although the origin holds 1.
  EXPECT_EQ(s.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = ") + nuevo + QStringLiteral(" AND ANULADA = 0 AND SUCURSAL = '1001'")), 1);
  EXPECT_EQ(s.n(QStringLiteral("V_mv_CpteTareas WHERE IdComprobante = ") + nuevo), 2);
  EXPECT_EQ(s.n(QStringLiteral("V_mv_CpteInsumos WHERE IDCOMPROBANTE = ") + nuevo), 3);
  EXPECT_EQ(s.n(QStringLiteral("V_MV_CPTE_OBSERV WHERE IdComprobante = ") + nuevo), 2) << "every kind of observation";
  EXPECT_EQ(s.n(QStringLiteral("V_MV_STOCK WHERE IDCOMPROBANTE = ") + nuevo), 2);
  EXPECT_EQ(s.n(QStringLiteral("MV_APLICACION WHERE TC = 'FC' AND IDCOMPROBANTE = ") + nuevo + QStringLiteral(" AND SUCURSAL = '1001'")), 1);
  EXPECT_EQ(s.n(QStringLiteral("MV_APLICACION WHERE TCO_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = ") + nuevo +
                QStringLiteral(" AND SUCURSAL_ORIGEN = '1001'")),
            1);
  // The ND line holds 41, the highest number for March 2024 in journal V1, so the moved entry
  // takes 41 + 1 = 42 and its own 7 is not kept.
  EXPECT_EQ(s.n(QStringLiteral("MV_ASIENTOS WHERE SUCURSAL = '1001' AND [NUMERO ASIENTO] = 42 AND LIVA_TIPO = 'FA'")), 4)
      << "four sequences under one new number";
  // Nothing may stay under the old key. Entries and applications are looked up by point of sale
  // and number, the other tables by the joined key. The CB application does not count here, its
  // own number being 00000009.
  for (const QString& t : kTablas)
    EXPECT_EQ(s.n(t + (t == QLatin1String("MV_ASIENTOS") || t == QLatin1String("MV_APLICACION")
                           ? QStringLiteral(" WHERE SUCURSAL = '0001' AND NUMERO = '00000025'")
                           : QStringLiteral(" WHERE IDCOMPROBANTE = '000100000025A'"))),
              0)
        << t.toStdString();
  EXPECT_TRUE(r.SinError);
  EXPECT_EQ(r.LblMensaje, QStringLiteral("Se Ha generado el Comprobante Nro : 1001-00000025-A"));
  // A completed move leaves a single action row, of type B.
  const auto acciones = s.leer(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES"));
  ASSERT_EQ(acciones.size(), 1);
  EXPECT_EQ(texto(acciones[0], "TIPO_ACCION"), QStringLiteral("B"));
  EXPECT_TRUE(texto(acciones[0], "SYSTEMUSER").endsWith(QStringLiteral(" CORRECTO")));
}

TEST(Renumeracion, UnaProformaPierdeElTipoDelLibro) {
  // Turning 'FC' into 'FP' also changes the journal row of FC, which leaves two identical rows for
  // FP. The next replace removes both, and one is put back when the session is built.
  QString filas = factura().replace(QStringLiteral("'FC'"), QStringLiteral("'FP'"));
  filas.replace(QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FP', 'V1')\n"), QString());
  Sesion s(filas + QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FP', 'V1')\n"));
  ScriptedDialogs dialogs;
  renumbering::Renumeracion r;
  // The type is given in lower case, yet the moved rows are found under FP. The four lines lose
  // the 'FA' they were stored with.
  mueve(r, "fp");
  EXPECT_EQ(s.n(QStringLiteral("MV_ASIENTOS WHERE TC = 'FP' AND SUCURSAL = '1001' AND LIVA_TIPO IS NULL")), 4);
}

// Covers two failures. First the script is only requested and then run by hand against a
// destination taken in the meantime; then the move itself runs and a scripted error stops it
// partway.
TEST(Renumeracion, UnDestinoTomadoEnElMedioVuelveTodoAtras) {
  Sesion s;
  ScriptedDialogs dialogs;
  const QStringList antes = scriptstest::volcado(s.db.connection(), kTablas);
  // Taken after the checks: the header's key refuses the copy.
  renumbering::Renumeracion r;
  QString sql;
  bool solo = true;
  // With solo true the script comes back in sql and the tables stay as they were, which leaves
  // room to occupy the destination before running it.
  r.GeneraFacturaEnBaseAOtra(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000025"), QStringLiteral("A"),
                             QStringLiteral("1001"), QStringLiteral("00000025"), QStringLiteral("A"), solo, sql);
  EXPECT_TRUE(sql.startsWith(QStringLiteral(" BEGIN TRANSACTION ")));
  EXPECT_EQ(scriptstest::volcado(s.db.connection(), kTablas), antes) << "the script handed back runs nothing";
  // Occupies the key after the script was built, so the script's own checks have already passed
  // and the insert of the header is what collides.
  s.db.execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', '100100000025A')"));
  const QStringList tomado = scriptstest::volcado(s.db.connection(), kTablas);
  long filas = 0;
  data::gDB().EjecutaConsultaSQL(sql, filas);
  EXPECT_GT(data::gDB().gCnn().errors().Count(), 0);
  // The script opened the transaction itself, so the caller has to close it after the error. The
  // dump is compared with tomado, not antes, because the row that took the key was inserted
  // outside and must remain.
  QString vuelta = QStringLiteral("ROLLBACK TRANSACTION");
  data::gDB().EjecutaConsultaSQL(vuelta, filas);
  EXPECT_EQ(scriptstest::volcado(s.db.connection(), kTablas), tomado);

  // Frees the key again, so the second half starts from the state in antes and fails only through
  // the scripted error on statement 3.
  s.db.execute(QStringLiteral("DELETE FROM V_MV_CPTE WHERE IDCOMPROBANTE = '100100000025A'"));
  s.guion->fallaEnSentencia = 3;
  s.guion->errorSentencia = scriptstest::error(2627, QStringLiteral("clave duplicada"));
  dialogs.expectMsgBox().prompt(QStringLiteral("clave duplicada")).style(ui::vbOKOnly);
  mueve(r);
  EXPECT_FALSE(r.SinError);
  EXPECT_TRUE(s.guion->huboRollback());
  EXPECT_EQ(scriptstest::volcado(s.db.connection(), kTablas), antes);
  // The action row survives the rollback of the voucher. Finding just one, of type ER, also shows
  // that asking for the script alone logged nothing.
  const auto acciones = s.leer(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES"));
  ASSERT_EQ(acciones.size(), 1);
  EXPECT_EQ(texto(acciones[0], "TIPO_ACCION"), QStringLiteral("ER"));
  EXPECT_TRUE(texto(acciones[0], "SYSTEMUSER").endsWith(QStringLiteral(" ERROR")));
  // The label keeps the progress text, because the message of success is written only when the
  // move completes.
  EXPECT_EQ(r.LblMensaje, QStringLiteral("Generando : FC 1001-00000025-A"));
}

// Three refusals, tried as a single voucher and as part of a run. The second collides because
// 0002, 00000025 and A join into 000200000025A, the key inserted below; the third asks for a point
// of sale with no such voucher.
TEST(Renumeracion, LosRechazosYSusMensajes) {
  const struct {
    const char* caso;
    const char* tc;
    const char* suc;
    const char* nvoSuc;
    const char* mensaje;
  } casos[] = {
      {"empty argument", "FC", "", "1001", "Debe informar un campo. NO PUEDE CONTINUAR!!!"},
      {"destination taken", "FC", "0001", "0002", "EL NUEVO COMPROBANTE FC 000200000025A YA EXISTE!!!"},
      {"no origin", "FC", "0009", "1001", "El Comprobante de Origen no Existe!!!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Sesion s(factura() + QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', '000200000025A')\n"));
    const QStringList antes = scriptstest::volcado(s.db.connection(), kTablas);
    // Both passes share one database, which works because a refusal must leave the tables equal to
    // antes. The dialogs are made anew inside the loop, so the expectation of one pass does not
    // reach the next.
    for (bool tanda : {false, true}) {
      ScriptedDialogs dialogs;
      if (!tanda) dialogs.expectMsgBox().prompt(QLatin1String(c.mensaje)).style(ui::vbCritical).title(QStringLiteral("Aviso al operador!!!"));
      renumbering::Renumeracion r;
      // A filled NROHASTA marks a run, where the refusal is silent; left empty, the message must
      // appear.
      r.Cajas.NROHASTA = tanda ? QStringLiteral("30") : QString();
      QString sql;
      r.GeneraFacturaEnBaseAOtra(QLatin1String(c.tc), QLatin1String(c.suc), QStringLiteral("00000025"), QStringLiteral("A"),
                                 QLatin1String(c.nvoSuc), QStringLiteral("00000025"), QStringLiteral("A"), false, sql);
      EXPECT_EQ(scriptstest::volcado(s.db.connection(), kTablas), antes);
    }
  }
}

TEST(Renumeracion, ElRangoDeFechas) {
  Sesion s;
  ScriptedDialogs dialogs;
  renumbering::Renumeracion r;
  // Dates are written day first. The voucher is of 15 March, so an upper limit of 10 March with no
  // lower one refuses it with a message.
  r.Cajas.FH_HASTA = QStringLiteral("10/03/2024");
  dialogs.expectMsgBox().prompt(QStringLiteral("No existe el comprobante en el rango de fechas informado.")).title(QStringLiteral("Aviso al Operador"));
  mueve(r);
  EXPECT_EQ(s.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000025A'")), 1);
  // The same object is used again with both limits on the voucher's own date, and now the move
  // goes through.
  r.Cajas.FH_DESDE = QStringLiteral("15/03/2024");
  r.Cajas.FH_HASTA = QStringLiteral("15/03/2024");
  mueve(r);
  EXPECT_EQ(s.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '100100000025A'")), 1) << "both ends included";
}

TEST(Renumeracion, SoloElAsiento) {
  // A type of neither class moves its entry only; without one, nothing and no message.
  Sesion s(factura() + linea("AJ", "0001", "00000025", 1, "C0001", "D", "5") + linea("AJ", "0001", "00000025", 2, "4110", "H", "5"));
  ScriptedDialogs dialogs;
  renumbering::Renumeracion r;
  mueve(r, "AJ");
  EXPECT_EQ(s.n(QStringLiteral("MV_ASIENTOS WHERE TC = 'AJ' AND SUCURSAL = '1001'")), 2);
  EXPECT_EQ(s.n(QStringLiteral("MV_ASIENTOS WHERE TC = 'AJ' AND SUCURSAL = '0001'")), 0);
  // The FC invoice shares point of sale, number and letter with the AJ entry, so this shows that
  // the type is part of the key.
  EXPECT_EQ(s.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000025A'")), 1);
  mueve(r, "ZZ");
  // The one action row is that of AJ; ZZ has no entry to move and logs nothing.
  EXPECT_EQ(s.n(QStringLiteral("V_MV_CPTEACCIONES")), 1);
}

TEST(Companeros, ListasEquivalentesYNumeroDeAsiento) {
  // The added entry, number 9, has its journal blanked by the replace, so it counts apart from the
  // V1 entries of the same month.
  Sesion s(factura() + linea("X", "0001", "00000001", 1, "C0001", "D", "1", 9).replace(QStringLiteral("'V1'"), QStringLiteral("''")));
  ScriptedDialogs dialogs;
  // nin ignores case but compares whole codes: fc is found as FC, while F alone is not taken as a
  // part of it.
  EXPECT_TRUE(renumbering::nin(QStringLiteral("fc"), {QStringLiteral("NC"), QStringLiteral("FC")}));
  EXPECT_FALSE(renumbering::nin(QStringLiteral("F"), {QStringLiteral("FC")}));
  EXPECT_EQ(renumbering::ObtieneEQCpteCont(QStringLiteral(" FC ")), QStringLiteral("FC"));
  // RM has no EQU_ row, so its class is empty.
  EXPECT_EQ(renumbering::ObtieneEQCpteCont(QStringLiteral("RM")), QString());
  EXPECT_EQ(renumbering::ObtieneTipoRegCont(QStringLiteral("FC")), QStringLiteral("V1"));
  // A type without a journal gives four blanks, not an empty string, and code that compares the
  // result has to allow for that.
  EXPECT_EQ(renumbering::ObtieneTipoRegCont(QStringLiteral("RM")), QStringLiteral("    "));
  EXPECT_EQ(renumbering::UltimoNumeroAsiento(QStringLiteral("3"), QStringLiteral("2024"), QStringLiteral("V1")), 42);
  // The highest blank entry is 9, hence 10; the 41 in V1 does not count.
  EXPECT_EQ(renumbering::UltimoNumeroAsiento(QStringLiteral("3"), QStringLiteral("2024")), 10) << "the blank journal";
  // The register type written char(255) + 'RS' counts with the blank one.
  s.db.execute(linea("X", "0001", "00000002", 1, "C0001", "D", "1", 14).replace(QStringLiteral("'V1'"), QStringLiteral("'ÿRS'")));
  EXPECT_EQ(renumbering::UltimoNumeroAsiento(QStringLiteral("3"), QStringLiteral("2024")), 15);
  // April has no entries, so numbering starts at 1.
  EXPECT_EQ(renumbering::UltimoNumeroAsiento(QStringLiteral("4"), QStringLiteral("2024"), QStringLiteral("V1")), 1);
}

}  // namespace

namespace {

TEST(ControlaNumeroOC, SusRechazos) {
  // One case per check: an origin number that is not numeric, a destination point of sale of
  // zeros, a different letter, and a destination already stored. The two zero cases share one
  // message.
  const struct {
    const char* nro;
    const char* nvoSuc;
    const char* nvaLetra;
    const char* mensaje;
  } casos[] = {{"ABC", "1001", "A", "EL CAMPO DEBE SER <> DE CERO NO PUEDE CONTINUAR!!!"},
               {"00000025", "0000", "A", "EL CAMPO DEBE SER <> DE CERO NO PUEDE CONTINUAR!!!"},
               {"00000025", "1001", "B", "La letra Origen y destino deben ser Iguales"},
               {"00000025", "0002", "A", "EL NUEVO COMPROBANTE YA EXISTE!!!"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensaje);
    Sesion s(factura() + QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', '000200000025A')\n"));
    ScriptedDialogs dialogs;
    // The expectation is set before the call, and the count after it confirms that the origin is
    // still in place.
    dialogs.expectMsgBox().prompt(QLatin1String(c.mensaje)).title(QStringLiteral("Aviso al operador!!!")).style(ui::vbCritical);
    renumbering::Renumeracion r;
    r.ControlaNumeroOC(QStringLiteral("FC"), QStringLiteral("0001"), QLatin1String(c.nro), QStringLiteral("A"), QLatin1String(c.nvoSuc),
                       QStringLiteral("00000025"), QLatin1String(c.nvaLetra));
    EXPECT_EQ(s.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000025A'")), 1);
  }
}

TEST(ControlaNumeroOC, LaMismaLetraSinFechasNiRegistro) {
  Sesion s;
  ScriptedDialogs dialogs;
  renumbering::Renumeracion r;
  r.Cajas.FH_DESDE = QStringLiteral("01/01/2030");  // ignored
  // The letters are compared without regard to case, so a is accepted for A, but the new key is
  // looked up with the letter as it was typed, 100100000025a.
  r.ControlaNumeroOC(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000025"), QStringLiteral("A"),
                     QStringLiteral("1001"), QStringLiteral("00000025"), QStringLiteral("a"));
  EXPECT_EQ(s.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '100100000025a'")), 1);
  // Unlike GeneraFacturaEnBaseAOtra, this path adds no action row and does not set SinError, so a
  // caller cannot read success from that flag.
  EXPECT_EQ(s.n(QStringLiteral("V_MV_CPTEACCIONES")), 0);
  EXPECT_FALSE(r.SinError) << "left as it was";
}

TEST(ControlaNumeroOC, UnTicketSoloMueveSuAsiento) {
  // The whole fixture becomes a ticket, including its journal row and the origin type of the
  // second application.
  QString filas = factura().replace(QStringLiteral("'FC'"), QStringLiteral("'TK'"));
  Sesion s(filas);
  ScriptedDialogs dialogs;
  renumbering::Renumeracion r;
  r.ControlaNumeroOC(QStringLiteral("TK"), QStringLiteral("0001"), QStringLiteral("00000025"), QStringLiteral("A"),
                     QStringLiteral("1001"), QStringLiteral("00000025"), QStringLiteral("A"));
  // The four entry lines move while header and stock rows keep the old key.
  EXPECT_EQ(s.n(QStringLiteral("MV_ASIENTOS WHERE TC = 'TK' AND SUCURSAL = '1001'")), 4);
  EXPECT_EQ(s.n(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000025A'")), 1) << "the voucher rows stay";
  EXPECT_EQ(s.n(QStringLiteral("V_MV_STOCK WHERE IDCOMPROBANTE = '000100000025A'")), 2);
}

}  // namespace

// A purchase invoice moves with what its lines carry in the columns the purchase tables share
// with their sales twins, and its header and stock rows take row ids of their own.
TEST(Renumeracion, UnaFacturaDeCompraLlevaTodoLoDeSusLineas) {
  // These rows replace factura(), so there is no entry and no journal here; the move must succeed
  // without them.
  Sesion s(cfg("EQU_FCC", "FCC") +
           QStringLiteral(
               "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, FECHA) VALUES ('FCC', "
               "'000100000025A', '0001', '00000025', 'A', 'P0001', '2024-03-15')\n"
               "INSERT INTO C_mv_CpteTareas (TC, IdComprobante, IdTarea, DescripcionAdicional, IdTecnico) VALUES ('FCC', "
               "'000100000025A', 'T1', '{\\rtf1 cami\\''f3n}', '   1')\n"
               "INSERT INTO C_mv_CpteInsumos (TC, IDCOMPROBANTE, IDARTICULO, Nro_Lote, Costo) VALUES ('FCC', '000100000025A', "
               "'A1', 'L-7', 12.5)\n"
               "INSERT INTO C_MV_CPTE_OBSERV (TC, IdComprobante, Tipo_Obs, Observacion, fechavj) VALUES ('FCC', '000100000025A', "
               "'EN', 'Muelle 2', '2024-03-20')\n"
               "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, FECHA) VALUES ('FCC', '000100000025A', '2024-03-15')\n"));
  // Read before the move, because the origin row is gone afterwards and its id is needed for the
  // comparison.
  const long idCabecera = rt::toLong(s.leer(QStringLiteral("SELECT ID FROM C_MV_CPTE"))[0].value(QStringLiteral("ID")));
  ScriptedDialogs dialogs;
  renumbering::Renumeracion r;
  mueve(r, "FCC");
  // Stops here with the last message as the reason, since the counts below mean little after a
  // failed move.
  ASSERT_TRUE(r.SinError) << r.LblMensaje.toStdString();
  // Starts with the equals sign, so each query has to end in the name of its key column.
  const QString nuevo = QStringLiteral(" = '100100000025A'");
  // The leading blanks of the technician code must survive the copy; a trimmed '1' would not
  // match.
  EXPECT_EQ(s.n(QStringLiteral("C_mv_CpteTareas WHERE IdTecnico = '   1' AND DescripcionAdicional LIKE '%cami%' AND IdComprobante") +
                nuevo),
            1);
  EXPECT_EQ(s.n(QStringLiteral("C_mv_CpteInsumos WHERE Nro_Lote = 'L-7' AND Costo = 12.5 AND IDCOMPROBANTE") + nuevo), 1);
  EXPECT_EQ(s.n(QStringLiteral("C_MV_CPTE_OBSERV WHERE fechavj = '2024-03-20' AND IdComprobante") + nuevo), 1);
  // The arg call applies to the text before nuevo is joined. The new header must have an id, and
  // one that differs from the origin's.
  EXPECT_EQ(s.n(QStringLiteral("C_MV_CPTE WHERE ID IS NOT NULL AND ID <> %1 AND IDCOMPROBANTE").arg(idCabecera) + nuevo), 1);
  EXPECT_EQ(s.n(QStringLiteral("V_MV_STOCK WHERE ID IS NOT NULL AND IDCOMPROBANTE") + nuevo), 1);
  EXPECT_EQ(s.n(QStringLiteral("C_MV_CPTE WHERE IDCOMPROBANTE = '000100000025A'")), 0);
}
}  // namespace renumeracion_test
