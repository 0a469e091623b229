// The reconciliation guard over a test database's finished reconciliations.
#include "CCostoFixture.h"

#include "costcentres/ModConciliaciones.h"

#include "platform/ui/DialogService.h"

#include <gtest/gtest.h>

namespace modconciliaciones_test {
namespace {

// Each account has one range: 12 covers June 2026 for 1110100001 and 13 covers May for 1110100002.
// Because no account appears in both, the number in the warning tells which row stopped the list.
const QString kConciliaciones = QStringLiteral(
    "INSERT INTO VT_CUENTAS_CONC (IDCONCILIACION, CUENTA, FECHAD, FECHAH) VALUES (12, '1110100001', '2026-06-01', '2026-06-30')\n"
    "INSERT INTO VT_CUENTAS_CONC (IDCONCILIACION, CUENTA, FECHAD, FECHAH) VALUES (13, '1110100002', '2026-05-01', '2026-05-31')\n");

// The text is compared whole, so its wording, spacing and date format are all part of the check.
// The rows hold ISO dates while the callers here pass dd/mm/yyyy, which makes the guard's
// formatting count too. The four values go in with one arg() call, so a percent sign inside a
// value would not be taken for a placeholder.
QString aviso(const char* cuenta, const char* numero, const char* desde, const char* hasta) {
  return QStringLiteral("La cuenta %1 se encuentra en la Conciliación Nro %2 (%3 - %4) la misma se encuentra finalizada, por "
                        "lo que su acción será cancelada.  Para completarla deberá solicitar la apertura momentanea de "
                        "dicha conciliación")
      .arg(QLatin1String(cuenta), QLatin1String(numero), QLatin1String(desde), QLatin1String(hasta));
}

struct Guardia : cctest::Base {
  Guardia() : cctest::Base(kConciliaciones) {}
  // Has to run before the guard is called, since it queues the answer to a box still to come. The
  // tests then read remaining() to prove that the box really appeared.
  void espera(const char* cuenta, const char* numero, const char* desde, const char* hasta) {
    dialogs.expectMsgBox()
        .prompt(aviso(cuenta, numero, desde, hasta))
        .style(ui::vbOKOnly | ui::vbInformation)
        .title(QStringLiteral("Aviso al Usuario"));
  }
};

// Midnight in ISO form, the shape most cases use; the day/month/year case passes its date directly
// to cover the other spelling.
QString dia(const char* iso) { return QLatin1String(iso) + QStringLiteral("T00:00:00"); }

}  // namespace

TEST(ValidaCuentasConc, LineasDentroYFueraDeUnaConciliacion) {
  struct Caso {
    const char* nombre;
    QString sentencia;
    bool acepta;
  };
  // Both ends of the range belong to it: 2026-06-01 and 2026-06-30 are refused, 2026-07-01 passes.
  // The statement cases show what counts as a line: CabCuenta does not stand in for Cuenta, and
  // DELETE, UPDATE and an insert with a bare first value pass even with a reconciled account and a
  // June date.
  const Caso casos[] = {
      {"el primer dia", cctest::linea(QStringLiteral("1110100001"), QStringLiteral("1"), dia("2026-06-01")), false},
      {"el ultimo dia", cctest::linea(QStringLiteral("1110100001"), QStringLiteral("1"), dia("2026-06-30")), false},
      {"dia/mes/año en la sentencia",
       cctest::linea(QStringLiteral("1110100001"), QStringLiteral("1"), QStringLiteral("15/06/2026")), false},
      {"el dia siguiente", cctest::linea(QStringLiteral("1110100001"), QStringLiteral("1"), dia("2026-07-01")), true},
      {"otra cuenta", cctest::linea(QStringLiteral("1110100003"), QStringLiteral("1"), dia("2026-06-15")), true},
      {"en minusculas",
       QStringLiteral("insert into mv_asientos (fecha,cuenta,importe) values ('2026-06-10','1110100001',1)"), false},
      {"una coma en el concepto antes de la cuenta",
       QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,Detalle,Cuenta) VALUES ('2026-06-10','Cobro, parcial','1110100001')"),
       false},
      {"las filas de centros de costo",
       QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,Fecha,CUENTA) VALUES ('7','2026-06-10T00:00:00','1110100001')"),
       false},
      {"solo CabCuenta", QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,CabCuenta) VALUES ('2026-06-10','1110100001')"), true},
      {"primer valor sin comillas",
       QStringLiteral("INSERT INTO MV_ASIENTOS (Secuencia,Cuenta,Fecha) VALUES (1,1110100001,20260610)"), true},
      {"DELETE", QStringLiteral("DELETE FROM MV_ASIENTOS WHERE CUENTA = '1110100001'"), true},
      {"UPDATE", QStringLiteral("UPDATE MV_ASIENTOS SET FECHA = '2026-06-10' WHERE CUENTA = '1110100001'"), true},
  };
  for (const Caso& c : casos) {
    Guardia g;
    // Queued only for refusals, so an accepted case starts with nothing pending and a refused one
    // must use up its box.
    if (!c.acepta) g.espera("1110100001", "12", "01/06/2026", "30/06/2026");
    EXPECT_EQ(costcentres::ValidaCuentasConc({c.sentencia}), c.acepta) << c.nombre;
    EXPECT_EQ(g.dialogs.remaining(), 0) << c.nombre;
  }
}

// The second and third lines both fall inside a reconciliation, 13 and 12. Only 13 is announced,
// which shows that list order decides and that the walk stops there.
TEST(ValidaCuentasConc, LaPrimeraLineaRechazadaEsLaQueSeAvisa) {
  Guardia g;
  g.espera("1110100002", "13", "01/05/2026", "31/05/2026");
  const QStringList lista{cctest::linea(QStringLiteral("1110100003")),
                          cctest::linea(QStringLiteral("1110100002"), QStringLiteral("1"), dia("2026-05-20")),
                          cctest::linea(QStringLiteral("1110100001"), QStringLiteral("1"), dia("2026-06-20")),
                          cctest::linea(QStringLiteral("1110100004"))};
  // Drops the statements recorded so far, so that the count below covers this call alone.
  g.script->sent.clear();
  EXPECT_FALSE(costcentres::ValidaCuentasConc(lista, true, false, false));
  EXPECT_EQ(g.enviadas(QStringLiteral("VT_CUENTAS_CONC")), 2);  // one query per line up to the first refused

  // A list without entry-line inserts: accepted, nothing asked.
  g.script->sent.clear();
  EXPECT_TRUE(costcentres::ValidaCuentasConc({QStringLiteral("INSERT INTO V_MV_CPTE (TC) VALUES ('FC')")}));
  EXPECT_EQ(g.enviadas(QStringLiteral("VT_CUENTAS_CONC")), 0);
}

TEST(ValidaCuentasConc, UnaFallaVaAlErrorComunYAbortarAcepta) {
  Guardia g;
  // The table goes after the fixture has filled it, so the guard's own query is what fails.
  g.db.execute(QStringLiteral("DROP TABLE VT_CUENTAS_CONC"));
  // The query's own box, then the guard's under its routine name.
  g.dialogs.expectMsgBox().promptContains(QStringLiteral("Se produjo un error en AbrirRecordset")).answer(ui::vbAbort);
  // Order matters: the query reports first and the guard second, and each is answered with Abort.
  g.dialogs.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido")).answer(ui::vbAbort);
  // With the table in place this line would be refused by 12, so the true result can only come
  // from the failure path: an aborted check lets the save go on.
  EXPECT_TRUE(costcentres::ValidaCuentasConc({cctest::linea(QStringLiteral("1110100001"), QStringLiteral("1"), dia("2026-06-10"))}));
  EXPECT_EQ(g.dialogs.remaining(), 0);
  bool registrado = false;
  for (const auto& a : g.dialogs.asked())
    if (a.title.contains(QLatin1String("ValidaCuentasConc"))) registrado = true;
  EXPECT_TRUE(registrado);
}
}  // namespace modconciliaciones_test
