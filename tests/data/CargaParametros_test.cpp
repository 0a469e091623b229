/*
 * Loads settings from a small test database and compares the global Session, or the answers to
 * single questions, with what the stored rows should give. Rows are first written as SQL text by
 * fila, usuario and unidad and handed to a SesionPrueba; the test then sets the operator, unit or
 * program name, makes the call and reads Session::current() while that session is alive. Session,
 * gDB(), the regional settings and the trace switch are shared state, so these inputs have to be
 * in place before the call. A missing row and a failed read are different outcomes: the first
 * gives a default, the second turns the authorisation flags on and is reported in
 * ResultadoCargaParametros.
 */
#include "SettingsFixture.h"
#include "data/CargaParametros.h"
#include "data/DatosEmpresa.h"
#include "data/Settings.h"
#include "platform/db/Trace.h"
#include "platform/runtime/Regional.h"
#include "support/ScriptedDialogs.h"

#include <QSysInfo>
#include <gtest/gtest.h>

namespace cargaparametros_test {
using namespace data;

using settingstest::fila;
using settingstest::RutinaGrabada;
using settingstest::SesionPrueba;

namespace {

// Puts quotes around nombre alone; the other arguments go into the statement as they come. A
// caller therefore writes "NULL" for a null column or "'   2'" with its own quotes for a text, and
// doubles an apostrophe in the name, as in "O''Brien".
QString usuario(const QString& nombre, const QString& unidad, const QString& verproforma, const QString& clases,
                const QString& admincentral = QStringLiteral("NULL")) {
  return QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, UNegocio, verproforma, clasepusa, ADMINCENTRAL) VALUES ('") +
         nombre + QStringLiteral("', ") + unidad + QStringLiteral(", ") + verproforma + QStringLiteral(", ") + clases +
         QStringLiteral(", ") + admincentral + QStringLiteral(")\n");
}

// Here cuit is the one argument inserted as raw SQL, because a unit with a null Cuit is a case of
// its own in the company data tests. The other three are quoted here and cannot be null.
QString unidad(const QString& codigo, const QString& razon, const QString& cuit, const QString& pdv) {
  return QStringLiteral("INSERT INTO v_ta_unidadNegocio (codigo, razon_social, Cuit, PDV) VALUES ('") + codigo +
         QStringLiteral("', '") + razon + QStringLiteral("', ") + cuit + QStringLiteral(", '") + pdv + QStringLiteral("')\n");
}

TEST(CargaParametros, TablaVaciaDaLosValoresPorDefecto) {
  SesionPrueba s;
  // The load writes currencyDigits into the shared regional settings, so the test fixes a known
  // starting point before calling it.
  rt::RegionalGuard regional(rt::Regional::esAR());
  const ResultadoCargaParametros r = CargaParametros();
  EXPECT_TRUE(r.completa()) << r.mensaje().toStdString();
  const Session& x = Session::current();
  EXPECT_EQ(x.TablaConfiguracion, QStringLiteral("ta_configuracion"));
  // With an empty table every one of these flags is off, the authorisation ones included. The
  // tests under "Fail closed" expect the opposite when the read itself fails, so the load has to
  // tell "no row" from "could not read".
  for (bool flag : {x.VerStockEnConsultas, x.ClaveConsultaLikeArticulos, x.BusquedaLike, x.MultiplesMonedas,
                    x.PermiteProforma, x.StockUnidadKg, x.RazonSocialPorUnegocio, x.ModificaClasePrecio,
                    x.ModoMaderera, x.PideClaveStockNegativo, x.PideClaveMarkUp, x.PideClaveCredito,
                    x.BloqueoCuentas, x.UsaFechaDelDia, x.LoteAutomaticoIng, x.LoteAutomaticoIngOP})
    EXPECT_FALSE(flag);
  // An absent setting reads as one blank. This field keeps its text untrimmed, so the blank
  // survives, while the trimmed texts below come out empty.
  EXPECT_EQ(x.DecimalesImportes, QStringLiteral(" "));
  EXPECT_EQ(x.TextoClientes, QString());
  EXPECT_EQ(x.UnidadM3, QString());
  EXPECT_EQ(x.UnidadesMaderera[7], QString());
  // Unit codes are right-aligned to four characters; a comparison with a plain "1" would not
  // match.
  EXPECT_EQ(x.UnegocioSesion, QStringLiteral("   1"));
  // The background falls back to this colour for a stored "0" too, as the next test shows, whereas
  // 0 is an ordinary value for the text colour.
  EXPECT_EQ(x.ColorFondoFoco, 16776960);
  EXPECT_EQ(x.ColorTextoFoco, 0);
  EXPECT_EQ(x.LimiteFilasArticulos, QStringLiteral("1000"));
  // The load falls back to 1 when the VAT condition is absent. ObtieneDatosEmpresa does not: on
  // the same empty table it throws, as the last test expects.
  EXPECT_EQ(x.CondIvaEmpresa, 1);
  EXPECT_EQ(x.PeriodoActual, 0);
  EXPECT_EQ(x.DescuentoMaximo, rt::Money());
  EXPECT_EQ(rt::regional().currencyDigits, 2);
}

// One row per case, so the rest of the settings stay at their defaults. The rules differ from key
// to key: " SI" does not switch on MostrarStockenConsultas, which is compared untrimmed, but " SI
// " does switch on RazonSocialPorUneg. PERIODO takes the leading whole number, so "12abc" gives 12
// and "2.5" gives 2, and MaxDto reads a decimal comma, so " 10,5 " gives 10.5.
TEST(CargaParametros, ReglasDeCadaValor) {
  struct Caso {
    const char* clave;
    const char* valor;
    std::function<bool(const Session&)> comprueba;
  } casos[] = {
      {"MADERERA", "no", [](const Session& s) { return !s.ModoMaderera; }},
      {"MADERERA", "X", [](const Session& s) { return s.ModoMaderera; }},
      {"PERIODO", "12abc", [](const Session& s) { return s.PeriodoActual == 12; }},
      {"PERIODO", "2.5", [](const Session& s) { return s.PeriodoActual == 2; }},
      {"MostrarStockenConsultas", " SI", [](const Session& s) { return !s.VerStockEnConsultas; }},
      {"MostrarStockenConsultas", "si", [](const Session& s) { return s.VerStockEnConsultas; }},
      {"RazonSocialPorUneg", " SI ", [](const Session& s) { return s.RazonSocialPorUnegocio; }},
      {"TituloClientes", "  Socios  ", [](const Session& s) { return s.TextoClientes == QLatin1String("Socios"); }},
      {"CantidadDecimales", " 3", [](const Session& s) { return s.DecimalesImportes == QLatin1String(" 3"); }},
      {"CFondo", "255", [](const Session& s) { return s.ColorFondoFoco == 255; }},
      {"CFondo", "0", [](const Session& s) { return s.ColorFondoFoco == 16776960; }},
      {"CLetra", "65280,5", [](const Session& s) { return s.ColorTextoFoco == 65280; }},
      {"MaxDto", " 10,5 ", [](const Session& s) { return s.DescuentoMaximo == rt::Money::fromDouble(10.5); }},
      {"PideClave_StockNeg", "NO", [](const Session& s) { return !s.PideClaveStockNegativo; }},
      {"PideClave_LimiteCredito", "S", [](const Session& s) { return s.PideClaveCredito; }},
      {"MAD_ML_M2", " ml2 ", [](const Session& s) { return s.UnidadesMaderera[7] == QLatin1String("ml2"); }},
      {"Top_Default", "   ", [](const Session& s) { return s.LimiteFilasArticulos == QLatin1String("1000"); }},
      {"Top_Default", "500", [](const Session& s) { return s.LimiteFilasArticulos == QLatin1String("500"); }},
      {"CONDIVAEMPRESA", "4", [](const Session& s) { return s.CondIvaEmpresa == 4; }},
  };
  for (const Caso& c : casos) {
    SesionPrueba s(fila(QString::fromUtf8(c.clave), QString::fromUtf8(c.valor)));
    // A value that is odd but readable, such as "12abc", is not a failed read, so the result still
    // has to be complete.
    EXPECT_TRUE(CargaParametros().completa()) << c.clave;
    EXPECT_TRUE(c.comprueba(Session::current())) << c.clave << " = '" << c.valor << "'";
  }
}

// The sales setting replaces the general one when its number is above 0 and the program is a sales
// one. With 3 as the general value, "0" in V_MV_VENTAS falls back to "3", and "2" in V_MV_COMPRAS
// is passed over. The chosen value stays text: "0.5" arrives in DecimalesImportes as "0.5".
TEST(CargaParametros, DecimalesDeVentas) {
  struct Caso {
    const char* ventas;
    const char* programa;
    const char* esperado;
  } casos[] = {
      {"0", "V_MV_VENTAS", "3"},
      {"2", "V_MV_VENTAS", "2"},
      {"0.5", "qb_v_mv_ventas", "0.5"},  // the leading number, not rounded, is above 0
      {"2", "V_MV_COMPRAS", "3"},        // not a sales program
  };
  for (const Caso& c : casos) {
    SesionPrueba s(fila("CantidadDecimales", "3") + fila("CantidadDecimalesVentas", QString::fromUtf8(c.ventas)));
    // The load picks between the two settings by this name, so it is set before the call.
    gDB().setPrograma(QString::fromUtf8(c.programa));
    CargaParametros();
    EXPECT_EQ(Session::current().DecimalesImportes, QString::fromUtf8(c.esperado)) << c.ventas << " " << c.programa;
  }
}

TEST(CargaParametros, TrazaDeSentenciasPorConfiguracion) {
  // The switch belongs to the whole process; its state is kept here so that the tests run
  // afterwards find it as it was.
  const bool antes = db::trace::enabled();
  for (const char* valor : {"NO", "SI"}) {
    // Starting from off makes the "SI" case prove that the load turned tracing on, whatever the
    // previous state was.
    db::trace::setEnabled(false);
    SesionPrueba s(fila("TrazaSQL", QString::fromUtf8(valor)));
    CargaParametros();
    EXPECT_EQ(db::trace::enabled(), QByteArray(valor) == "SI") << valor;
  }
  // The checks above are EXPECTs, which do not leave the function, so this line also runs after a
  // mismatch.
  db::trace::setEnabled(antes);
}

// A row whose key ends in the machine's own name wins over the general one: with 3 for all and 0
// for this station the result is 0, so 0 counts as a real value and not as "unset". Text that is
// no number and the out-of-range 7 both end at 2, as with no row at all.
TEST(CargaParametros, DigitosDeMonedaDeLaEstacion) {
  // The key depends on the computer that runs the test, so it is built at run time.
  const QString estacion = QStringLiteral("DigitosMoneda_") + QSysInfo::machineHostName();
  struct Caso {
    QString filas;
    int esperado;
  } casos[] = {
      {QString(), 2},
      {fila("DigitosMoneda", "3"), 3},
      {fila("DigitosMoneda", "x"), 2},
      {fila("DigitosMoneda", "7"), 2},
      {fila("DigitosMoneda", "3") + fila(estacion, "0"), 0},
  };
  for (const Caso& c : casos) {
    // Renewed in each case; otherwise the digits set by one case, 3 for example, would be the
    // starting point of the next.
    rt::RegionalGuard regional(rt::Regional::esAR());
    SesionPrueba s(c.filas);
    CargaParametros();
    EXPECT_EQ(rt::regional().currencyDigits, c.esperado) << c.filas.toStdString();
  }
}

// ---- The operator's values ----

TEST(CargaParametros, ValoresDelOperador) {
  // The operator's row can take the proforma right away but not grant it: ana's 0 turns a "SI"
  // setting into false, while carla's 1 changes nothing under "NO". The price classes lose their
  // commas and blanks, so '1,2,3' becomes "123" and ' 4 ' becomes "4".
  struct Caso {
    const char* operador;
    const char* proforma;
    const char* unidad;
    bool permite;
    const char* clases;
  } casos[] = {
      {"ana", "SI", "   2", false, "123"},   // verproforma 0 replaces the setting
      {"beto", "SI", "   1", true, "4"},     // verproforma null leaves it; an empty unit is "   1"
      {"carla", "NO", "   3", false, ""},    // verproforma is read only while proformas are allowed
      {"nadie", "SI", "   1", true, ""},     // no row
      {"O'Brien", "SI", "   5", true, "7"},  // an apostrophe in the name
  };
  // All four operators are in the table in every case, so the right result depends on finding the
  // row by name. The doubled apostrophe is SQL quoting; the stored name is O'Brien, which is what
  // the session holds as the logged-in user.
  const QString filas = usuario("ana", "'   2'", "0", "'1,2,3'") + usuario("beto", "NULL", "NULL", "' 4 '") +
                        usuario("carla", "'   3'", "1", "NULL") + usuario("O''Brien", "'   5'", "1", "'7'");
  for (const Caso& c : casos) {
    SesionPrueba s(filas + fila("UsaFacturaProforma", QString::fromUtf8(c.proforma)));
    Session::current().UsuarioLogeado = QString::fromUtf8(c.operador);
    EXPECT_TRUE(CargaParametros().completa());
    const Session& x = Session::current();
    EXPECT_EQ(x.UnegocioSesion, QString::fromUtf8(c.unidad)) << c.operador;
    EXPECT_EQ(x.PermiteProforma, c.permite) << c.operador;
    EXPECT_EQ(x.ClasesPrecioUsuario, QString::fromUtf8(c.clases)) << c.operador;
  }
}

// Runs all the steps on one session without resetting it, so that anything left from the previous
// operator would show in the next step.
TEST(CargaParametros, RecargaParaElOperadorQueIngreso) {
  SesionPrueba s(usuario("ana", "'   2'", "0", "'1,2'") + usuario("beto", "'   3'", "NULL", "'5'") +
                 unidad("   2", "Sucursal Dos SA", "'30-11111111-1'", "0002") + unidad("   3", "Tres", "NULL", "0003") +
                 fila("UsaFacturaProforma", "SI") + fila("CONDIVAEMPRESA", "1") + fila("CONDICIONIVA_UN_2", "4"));
  // The start-up loads before the login, with no operator yet.
  CargaParametros();
  // With nobody logged in, the unit is the default one and the proforma right comes straight from
  // the setting.
  EXPECT_EQ(Session::current().UnegocioSesion, QStringLiteral("   1"));
  EXPECT_TRUE(Session::current().PermiteProforma);

  // From ana to beto the right goes from false back to true: beto's verproforma is null, so the
  // setting has to be read again instead of keeping ana's result. The condition goes from 4 to 1
  // because there is a CONDICIONIVA_UN_2 row and none for unit 3. The last step, an unknown name,
  // must also drop beto's class "5".
  struct Paso {
    const char* operador;
    const char* unidad;
    bool permite;
    const char* clases;
    int condicion;
  } pasos[] = {
      {"ana", "   2", false, "12", 4},  // the unit's own VAT condition
      {"beto", "   3", true, "5", 1},   // the proforma right is not the previous operator's
      {"nadie", "   1", true, "", 1},
  };
  for (const Paso& p : pasos) {
    Session::current().UsuarioLogeado = QString::fromUtf8(p.operador);
    // Reloading the operator's part is enough after a login; the full load is not repeated between
    // steps.
    EXPECT_TRUE(CargaParametrosUsuario().completa());
    const Session& x = Session::current();
    EXPECT_EQ(x.UnegocioSesion, QString::fromUtf8(p.unidad)) << p.operador;
    EXPECT_EQ(x.PermiteProforma, p.permite) << p.operador;
    EXPECT_EQ(x.ClasesPrecioUsuario, QString::fromUtf8(p.clases)) << p.operador;
    EXPECT_EQ(x.CondIvaEmpresa, p.condicion) << p.operador;
  }
}

// ---- Fail closed ----

TEST(CargaParametros, SinConexionLasAutorizacionesQuedanActivasYSeInforma) {
  // The stored "NO" would switch this authorisation off if it were read, so a true flag further
  // down shows that the missing connection decided.
  SesionPrueba s(fila("PideClave_StockNeg", "NO"));
  // Only the flag is lowered and the database stays in place; the load has to go by gOpenFlag.
  gDB().gOpenFlag = false;
  const ResultadoCargaParametros r = CargaParametros();
  EXPECT_FALSE(r.completa());
  EXPECT_TRUE(r.sinConexion);
  const Session& x = Session::current();
  EXPECT_TRUE(x.PideClaveStockNegativo && x.PideClaveMarkUp && x.PideClaveCredito);
  EXPECT_TRUE(x.ClaveConsultaLikeArticulos && x.BloqueoCuentas);
  // The box is scripted after the load because the warning is shown by
  // ReportaFallaCargaParametros, which receives the result and turns it into a message.
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains("No se pudo leer la configuración").title("Aviso al Operador").style(48);
  ReportaFallaCargaParametros(r);
}

// First loads a full set of "NO" values, then removes the table and loads again. The flags were
// false after the first load, so finding them true afterwards proves that the failure raised them
// and that old values were not simply kept.
TEST(CargaParametros, UnaLecturaFallidaNoApagaLasAutorizaciones) {
  SesionPrueba s(fila("PideClave_StockNeg", "NO") + fila("PideClave_MarkUpBase", "NO") +
                 fila("PideClave_LimiteCredito", "NO") + fila("SS_BloqueoActivo", "NO") + fila("TituloClientes", "Socios"));
  ASSERT_TRUE(CargaParametros().completa());
  EXPECT_FALSE(Session::current().PideClaveStockNegativo);
  EXPECT_FALSE(Session::current().BloqueoCuentas);

  // The settings table goes away: every read fails.
  ASSERT_TRUE(s.db.connection().tryExecuteBound(QStringLiteral("DROP TABLE TA_CONFIGURACION"), {}));
  testsupport::ScriptedDialogs dialogos;
  // Each failed open may ask the operator, and Abort ends that read. The count is a generous
  // ceiling, and allowUnasked accepts fewer boxes than that.
  dialogos.expectMsgBox().promptContains("AbrirRecordset").answer(ui::vbAbort).times(200);
  dialogos.allowUnasked();
  // Has to exist before the load, since recibidos is expected to hold something by the end of it.
  RutinaGrabada rutina;
  const ResultadoCargaParametros r = CargaParametros();
  EXPECT_FALSE(r.completa());
  // Failures are listed by key, for a plain text such as TituloClientes as well as for the
  // authorisations, and mensaje() carries the names on to the operator.
  for (const char* clave : {"PideClave_StockNeg", "PideClave_MarkUpBase", "PideClave_LimiteCredito", "TituloClientes"})
    EXPECT_TRUE(r.fallidas.contains(QString::fromLatin1(clave))) << clave;
  const Session& x = Session::current();
  EXPECT_TRUE(x.PideClaveStockNegativo && x.PideClaveMarkUp && x.PideClaveCredito);
  EXPECT_TRUE(x.ClaveConsultaLikeArticulos && x.BloqueoCuentas);
  EXPECT_EQ(x.TextoClientes, QStringLiteral("Socios"));  // a failed read keeps what was there
  EXPECT_TRUE(r.mensaje().contains(QLatin1String("PideClave_StockNeg")));
  EXPECT_FALSE(rutina.recibidos.empty());
}

// ---- The questions ----

TEST(Preguntas, AgenteDePercepcionYDeRetencion) {
  // Each filas text is a small list of key=value pairs separated by "|". The two questions weigh
  // the keys differently for unit 1. Perception needs the general key on, and once there are unit
  // keys the unit's own must be among them. For income tax withholding the unit's key is enough by
  // itself, and the general key counts only while no unit has one: general plus UN_7 gives false,
  // general alone gives true.
  struct Caso {
    const char* filas;
    bool percepcion;
    bool ganancias;
  } casos[] = {
      {"", false, false},
      {"AGENTEDERETENCION=SI", true, false},
      {"AGENTEDERETENCION=si|AGENTE_RETPERC_UN_2=SI", false, false},
      {"AGENTEDERETENCION=SI|AGENTE_RETPERC_UN_2=SI|AGENTE_RETPERC_UN_1=SI", true, false},
      {"AGENTEDERETENCION=NO|AGENTE_RETPERC_UN_1=SI", false, false},
      {"AGENTE_RETGAN_UN_1=SI", false, true},
      {"AGENTEDERETENCIONGAN=SI", false, true},
      {"AGENTEDERETENCIONGAN=SI|AGENTE_RETGAN_UN_7=SI", false, false},
      {"AGENTEDERETENCIONGAN=SI|AGENTE_RETGAN_UN_1=SI", false, true},
      {"AGENTE_RETGAN_UN_7=SI", false, false},
  };
  for (const Caso& c : casos) {
    QString filas;
    // SkipEmptyParts makes the empty text give no rows instead of one row with an empty key. The
    // value is everything after the first "=".
    for (const QString& par : QString::fromUtf8(c.filas).split(QLatin1Char('|'), Qt::SkipEmptyParts))
      filas += fila(par.section(QLatin1Char('='), 0, 0), par.section(QLatin1Char('='), 1));
    SesionPrueba s(filas);
    // The questions are asked without a previous load, so the unit they read from Session is set
    // by hand, in its padded form.
    Session::current().UnegocioSesion = QStringLiteral("   1");
    EXPECT_EQ(EsAgentePercepcion(), c.percepcion) << c.filas;
    EXPECT_EQ(EsAgenteRetencionGanancias(), c.ganancias) << c.filas;
  }
}

TEST(Preguntas, AlicuotasServidorTpvYAdministradorCentral) {
  SesionPrueba s(fila("PIVA", "21") + fila("PIVAREC", "10,5") + fila("PIVADIF2", "2,5") + fila("TPV_SERVER", "  ") +
                 usuario("ana", "NULL", "NULL", "NULL", "1") + usuario("beto", "NULL", "NULL", "NULL", "0") +
                 usuario("carla", "NULL", "NULL", "NULL", "NULL"));
  const struct {
    float tasa;
    bool habilitada;
  } tasas[] = {{21.0f, true}, {10.5f, true}, {2.5f, true}, {27.0f, false},
               {0.0f, true}};  // an absent rate key reads as 0, as it always did
  // The rates used here have exact binary values, so a float such as 10.5f can match the stored
  // "10,5" without a tolerance.
  for (const auto& t : tasas) EXPECT_EQ(ObtieneAlicuotasIVA(t.tasa), t.habilitada) << t.tasa;

  // A row holding nothing but blanks does not count as a configured server.
  EXPECT_FALSE(ObtieneServidorTPV());
  ASSERT_TRUE(GrabaCfg(QStringLiteral("TPV_SERVER"), rt::Value("srv-tpv")));
  // The same question changes its answer right after the write, so the first answer must not be
  // remembered.
  EXPECT_TRUE(ObtieneServidorTPV());

  const struct {
    const char* nombre;
    bool admin;
  } operadores[] = {{"ana", true}, {"beto", false}, {"carla", false}, {"nadie", false}};
  for (const auto& o : operadores) EXPECT_EQ(EsAdminCentral(QString::fromUtf8(o.nombre)), o.admin) << o.nombre;
}

// The result is a list ready to go inside an SQL IN: each account is trimmed, quoted and has its
// apostrophes doubled, so O'B appears as 'O''B'. Blank and null accounts are left out, repeated
// ones stay, and the order is fixed by the function, not by the rows: 1, 3 and 5 come out as
// '5','3','1'. With no accounts the text is empty.
TEST(Preguntas, CuentasDeImpuestos) {
  struct Caso {
    QString filas;
    const char* esperado;
  } casos[] = {
      {QString(), ""},
      {fila("CuentaDesCuentosOtorgados", " 1 ") + fila("CuentaPercepcionIVA", "3") + fila("CuentaImpuestoInterno", "5"),
       "'5','3','1'"},
      {fila("CuentaPercepcionIB", "4") +
           QStringLiteral("INSERT INTO Ta_CuentasIVA (CFI_IVARI, CFI_RETIGAN, DFI_IVACF) VALUES ('A', ' ', 'O''B')\n"),
       "'O''B','A','4'"},
      {fila("CuentaPercepcionIVA", "7") + fila("CuentaPercepcionIB", "7"), "'7','7'"},
  };
  for (const Caso& c : casos) {
    SesionPrueba s(c.filas);
    EXPECT_EQ(CargaCuentasImpuestos(), QString::fromUtf8(c.esperado)) << c.filas.toStdString();
  }
}

// ---- Company data ----

TEST(DatosEmpresa, PorUnidadODeLaEmpresa) {
  const QString empresa = fila("NOMBRE", "Empresa SA") + fila("cuit", "30-99999999-9") + fila("CONDIVAEMPRESA", "1") +
                          fila("INICIOACTIVIDADES", " 01/01/2000 ") + fila("NROINGRESOSBRUTOS", "901") +
                          fila("CALLE", "Mitre") + fila("NUMERO", "100") + fila("PISO", "2") + fila("Departamento", "B");
  const QString unidades = unidad("   2", "Unidad Dos", "'30-22222222-2'", "0002  ") + unidad("   3", "Sin Cuit", "NULL", "0003") +
                           fila("INICIO_ACTIVIDADES_UN_2", "02/02/2002") + fila("INGRESOS_BRUTOS_UN_2", "902") +
                           fila("CONDICIONIVA_UN_2", " 4 ") + fila("DOMICILIO_UN_2", "Belgrano 2");
  // The unit's own data are used when its row has a Cuit. Unit 3 exists with a null one, so it
  // takes everything from the company except its point of sale, 0003. An empty or unknown unit
  // takes the company data with an empty pdv. The code "2" finds the stored "   2".
  struct Caso {
    const char* unidad;
    const char* razon, *cuit, *inicio, *ingresos, *condicion, *pdv, *domicilio;
    int condIva;
  } casos[] = {
      {"2", "Unidad Dos", "30-22222222-2", "02/02/2002", "902", "4", "0002", "Belgrano 2", 4},
      {"   3", "Empresa SA", "30-99999999-9", "01/01/2000", "901", "1", "0003", "Mitre 100  2 B", 1},
      {"", "Empresa SA", "30-99999999-9", "01/01/2000", "901", "1", "", "Mitre 100  2 B", 1},
      {"9", "Empresa SA", "30-99999999-9", "01/01/2000", "901", "1", "", "Mitre 100  2 B", 1},
  };
  for (const Caso& c : casos) {
    SesionPrueba s(empresa + unidades);
    QString razon, cuit, inicio, ingresos, condicion, pdv, domicilio;
    // The seven texts come back through the arguments, and the VAT condition is also left in
    // Session, as text and as a number. The two must agree, which the last checks of the loop
    // compare.
    ObtieneDatosEmpresa(QString::fromUtf8(c.unidad), razon, cuit, inicio, ingresos, condicion, pdv, domicilio);
    EXPECT_EQ(razon, QString::fromUtf8(c.razon)) << c.unidad;
    EXPECT_EQ(cuit, QString::fromUtf8(c.cuit)) << c.unidad;
    EXPECT_EQ(inicio, QString::fromUtf8(c.inicio)) << c.unidad;
    EXPECT_EQ(ingresos, QString::fromUtf8(c.ingresos)) << c.unidad;
    EXPECT_EQ(condicion, QString::fromUtf8(c.condicion)) << c.unidad;
    EXPECT_EQ(pdv, QString::fromUtf8(c.pdv)) << c.unidad;
    EXPECT_EQ(domicilio, QString::fromUtf8(c.domicilio)) << c.unidad;
    EXPECT_EQ(Session::current().CondIvaEmpresaTexto, condicion) << c.unidad;
    EXPECT_EQ(Session::current().CondIvaEmpresa, c.condIva) << c.unidad;
  }
}

TEST(DatosEmpresa, SinConfiguracionDeEmpresa) {
  SesionPrueba s;
  QString razon, cuit, inicio, ingresos, condicion, pdv, domicilio;
  // A marker different from the default, to show whether the failed conversion touched the number.
  Session::current().CondIvaEmpresa = 5;
  // An absent VAT condition reads " ", which is no whole number: the caller's trap decides.
  EXPECT_THROW(ObtieneDatosEmpresa(QString(), razon, cuit, inicio, ingresos, condicion, pdv, domicilio),
               rt::RuntimeError);
  // The text is stored before it is converted, so after the exception Session holds the new text
  // beside the old number. The arguments checked below were filled before the throw too.
  EXPECT_EQ(Session::current().CondIvaEmpresaTexto, QStringLiteral(" "));
  EXPECT_EQ(Session::current().CondIvaEmpresa, 5);
  EXPECT_EQ(razon, QStringLiteral(" "));
  EXPECT_EQ(domicilio, QStringLiteral("        "));  // the blanks of four absent settings and their separators
}

}  // namespace
}  // namespace cargaparametros_test
