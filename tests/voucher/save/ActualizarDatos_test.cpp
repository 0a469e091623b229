// The save transaction on SQLite through an engine that records what it is sent and injects
// failures: a clean save commits with its next number, a taken number renumbers without a box,
// a failing statement, a failed commit or a refused authorisation leave nothing and no open
// transaction, the balance limits of both entries, the electronic steps, and the batch's text.
#include "GrabacionFixture.h"

#include "common/ScriptsTestSupport.h"
#include "costcentres/ClsCCosto.h"
#include "support/DialogoCCostoGuion.h"
#include "platform/runtime/Paths.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "voucher/einvoice/FacturaElectronica.h"
#include "einvoice/EstadoFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/db/Recordset.h"
#include "stock/ActualizaStock.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/header/Cabecera.h"
#include "voucher/save/DatosCabecera.h"
#include "voucher/save/LoteGrabacion.h"
#include "voucher/services/Servicios.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QWidget>

#include "voucher/printing/Impresion.h"

#include <gtest/gtest.h>

namespace actualizardatos_test {
namespace {

// The branch 0001, the number 00000042 and the letter B run together, as the Grabar fixture types
// them into the form. A change to those boxes has to be made here too, since the tests find stored
// rows and log entries by this key.
const QString kClaveTx = QStringLiteral("000100000042B");
rt::Money mtx(double d) { return rt::Money::fromDouble(d); }
std::string txtd(const QString& s) { return s.toStdString(); }

// The entries' builders answer as the test says: their totals, and statements of the test's own.
class GrabacionGuion : public voucher::Grabacion {
 public:
  GrabacionGuion(voucher::FrmMvVentas& f, grabaciontest::Registro& r) : Grabacion(f), registro(r) {}
  // The same log goes to each double of the fixture, so the entries of different services stand in
  // the order in which the save called them.
  grabaciontest::Registro& registro;
  // Added after the "-- asiento" marker, in list order, so a test can place a statement of its own
  // inside the batch that the save sends.
  QStringList extras;                  // appended by the sales entry
  rt::Money debe, haber;               // the sales entry's totals
  bool cobranza = false;               // the collection entry is built
  rt::Money debeCobranza, haberCobranza;
  // Counts down one per raised error: with 1 the first call throws and the second runs through,
  // which is what a Retry answer needs.
  int fallasVentas = 0;                // the sales entry raises this many times before it runs
  // The marker goes into the list before the error is raised. A failed run therefore leaves a
  // trace behind, and a retry that did not first restore the list would send the marker twice.
  bool ArmaAsientoVentas(bool) override {
    AgregaSentencia(QStringLiteral("-- asiento"));
    if (fallasVentas > 0) {
      --fallasVentas;
      throw rt::RuntimeError(5, QStringLiteral("falla del asiento"), QStringLiteral("Prueba"));
    }
    registro << QStringLiteral("ArmaAsientoVentas");
    for (const QString& s : extras) AgregaSentencia(s);
    // Added to what the state already holds, while the collection entry assigns its totals. The
    // exact limits in the balance test therefore need these totals to start from zero.
    estado.mDatosAsiento.TotalDebe += debe;
    estado.mDatosAsiento.TotalHaber += haber;
    estado.ListadoAsiento = QStringLiteral("\rCliente C0001  D 100");
    return true;
  }
  bool ArmaAsientoCobranza() override {
    registro << QStringLiteral("ArmaAsientoCobranza");
    // Assigned rather than added, so totals already held in mDatosAsiento do not enter the balance
    // of the collection entry.
    estado.mDatosAsiento.TotalDebe = debeCobranza;
    estado.mDatosAsiento.TotalHaber = haberCobranza;
    estado.ListadoAsiento = QStringLiteral("\rCaja 100");
    return true;
  }
  // Stands in for the follow-up steps without running them. The suffix " lote" is added when
  // TextoLote still begins with the batch's opening words, so the one log entry shows that both
  // the stored key and the batch's text were in place when the save got here.
  void PasosPosteriores() override {
    registro << QStringLiteral("PasosPosteriores ") + estado.mIdCpteGrabado +
                    (estado.TextoLote.startsWith(QLatin1String("BEGIN TRANSACTION ")) ? QStringLiteral(" lote") : QString());
  }
};

// Overrides nothing: it holds the answers that FacturaGuion gives, so a test scripts the
// electronic steps by setting these fields before graba().
class ServiciosGuion : public voucher::Servicios {
 public:
  ServiciosGuion(voucher::FrmMvVentas& f, grabaciontest::Registro& r) : Servicios(f), registro(r) {}
  grabaciontest::Registro& registro;
  // True makes FEExisteCpte report the number as already registered, which ends the save before a
  // batch is sent and asks for a new number.
  bool registrado = false;
  // The two answers of the authorisation step: statements to run inside the open transaction, and
  // an error text. A text in mensaje makes the save roll the batch back.
  QString autorizacion, mensaje;
};

// Records the call in place of printing. The bar parts the id from the other three arguments, so
// "ImprimirCpte 000100000042B|" is a call in which those three came empty.
class ImpresionGuion : public voucher::Impresion {
 public:
  ImpresionGuion(voucher::FrmMvVentas& f, grabaciontest::Registro& r) : Impresion(f), registro(r) {}
  grabaciontest::Registro& registro;
  void ImprimirCpte(const QString& Id, const QString& Suc, const QString& Nro, const QString& Letra) override {
    registro << QStringLiteral("ImprimirCpte ") + Id + QLatin1Char('|') + Suc + Nro + Letra;
  }
};

// The electronic authorisation answers what the services' script holds.
class FacturaGuion : public voucher::FacturaElectronica {
 public:
  FacturaGuion(voucher::FrmMvVentas& f, grabaciontest::Registro& r, ServiciosGuion& s)
      : FacturaElectronica(f), registro(r), servicios(s) {}
  grabaciontest::Registro& registro;
  ServiciosGuion& servicios;
  // Both outputs are overwritten on each call, even with empty text, so nothing the caller held in
  // them before survives.
  void PreparaFCElectronica(QString& Sentencias, QString& Mensaje) override {
    registro << QStringLiteral("PreparaFCElectronica");
    Sentencias = servicios.autorizacion;
    Mensaje = servicios.mensaje;
  }
  // Logs the type it is asked about, not the one chosen in the form: with EFC chosen, the entry
  // reads "FEExisteCpte FC 000100000042B".
  bool FEExisteCpte(const QString& TC, const QString& Id) override {
    registro << QStringLiteral("FEExisteCpte ") + TC + QStringLiteral(" ") + Id;
    return servicios.registrado;
  }
  void CorrigeDuplicado() override { registro << QStringLiteral("CorrigeDuplicado"); }
};

// A form ready to save voucher FC 0001-00000042 B on a fresh script session. The doubles at the
// end are default member initialisers, so they are installed before the constructor's body fills
// the tables and boxes. A test then adjusts the doubles, the engine's script (guion) and the
// expected boxes (dialogs), calls graba(), and reads the result from the form's state, the tables
// and the log.
struct Grabar : grabaciontest::FormBase<scriptstest::SesionScripts> {
  Grabar() {
    // Period 7 spans the whole of 2026, so the form's date of 15/06/2026 falls inside it. The
    // distributed line below carries the same period.
    ejecuta(QStringLiteral("INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (7, '2026-01-01', '2026-12-31')"));
    // The code is stored padded to four characters while the form's box holds a bare "1". The
    // description is what an empty concept is expected to become.
    ejecuta(QStringLiteral("INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('   1', 'VENTA MOSTRADOR')"));
    ejecuta(vouchertest::tipo(QStringLiteral("FC"), QStringLiteral("AB")));
    tipo("FC");
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000042"));
    caja("LETRA").setText(QStringLiteral("B"));
    caja("FECHA").setText(QStringLiteral("15/06/2026"));
    caja("CONDICIONIVA").setText(QStringLiteral("4"));
    caja("IDMOTIVOVTA").setText(QStringLiteral("1"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
    // Written in another case than in the INSERT above; SQLite matches table names without regard
    // to case.
    form.estado.TablaMotivos = QStringLiteral("V_TA_MotivoVta");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");  // the stock rows ask for it
  }
  // The text is used as what follows FROM, so callers may add a WHERE clause to the table name.
  long n(const QString& desde) { return cuenta(desde); }
  long cabeceras() { return n(QStringLiteral("V_MV_CPTE")); }
  long auxErr() { return n(QStringLiteral("AUX_ERR")); }
  // Reads the stored counter of letter B for type FC. It is "0" before a save, and has to be "0"
  // again after one that was rolled back.
  QString ultimoB() {
    return scriptstest::texto(leer(QStringLiteral("SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'")).first(),
                              "B_ULTIMO_NRO");
  }
  // Zero after graba() means that the save closed its transaction, whether by commit or by
  // rollback.
  int abiertas() { return data::gDB().gCnn().transactionCount(); }
  // Where in what the engine was sent a text first appears (-1: never).
  int enviado(const QString& parte) {
    // The list is in sending order, so two results can be compared to prove that one text went out
    // before another. When one of them may be missing, check it against -1 first, as -1 is lower
    // than any position.
    for (int i = 0; i < guion->enviados.size(); ++i)
      if (guion->enviados[i].contains(parte)) return i;
    return -1;
  }
  void graba() { grabador.ActualizarDatos(); }
  // A sales-entry line of the distributed account 4110100001 (its cost centres 60/40), dated
  // `fecha` (day/month/year), the concept holding a comma.
  void lineaDistribuida(const QString& fecha = QStringLiteral("15/06/2026")) {
    // The table gets centre A1 alone. The 60/40 split that the tests expect, B2 included, comes
    // from cc.centros further down.
    ejecuta(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('4110100001', 'VENTAS')"));
    ejecuta(QStringLiteral("INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('4110100001', 'A1', 60)"));
    // Parsed once and used twice, so that the date and the operating month cannot disagree:
    // 15/06/2026 gives '2026-06-15T00:00:00' and month 6.
    const QDate d = QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy"));
    // The cost-centre rows are expected to carry this line's entry number 77, sequence 9, side H,
    // register V1 and currency '   1'. Cutting the values at each comma would split the concept
    // and shift the currency behind it, which the test looks up.
    grabador.extras << QStringLiteral(
                           "INSERT INTO MV_ASIENTOS (Fecha,Mes_Operativo,[NUMERO ASIENTO],Cuenta,Secuencia,"
                           "[Debe-Haber],Importe,Periodo,TC,Sucursal,Numero,Letra,Tipo_Reg,Detalle,Moneda) VALUES ('") +
                           d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00',") +
                           QString::number(d.month()) +
                           QStringLiteral(",77,'4110100001',9,'H',1000.0000,'7','FC','0001','00000042','B','V1',"
                                          "'Venta, mostrador','   1')");
    // Percentages of the line's amount: of 1000.0000, A1 takes 600 and B2 takes 400.
    cc.centros[QStringLiteral("4110100001")] = {{QStringLiteral("A1"), 60}, {QStringLiteral("B2"), 40}};
    // The form owns the new object, and it has to be in place before graba(), since the save asks
    // it for the distribution.
    form.mCCosto = std::make_unique<costcentres::ClsCCosto>(cc.fabrica());
  }
  // State reached through a free function and not through the form, so a test that changes it
  // should set it for each of its cases.
  voucher::EstadoVentas& modulo() { return voucher::estadoVentas(); }
  // The electronic invoice chosen in the list (its variant flag comes with the type).
  void electronica() { tipo("EFC", "Factura Electronica"); }
  // Installed in declaration order, and factura takes a reference to servicios, so servicios must
  // stay declared above it.
  GrabacionGuion& grabador = form.instala<GrabacionGuion>(registro);
  ServiciosGuion& servicios = form.instala<ServiciosGuion>(registro);
  ImpresionGuion& impresion = form.instala<ImpresionGuion>(registro);  // records the print after the save
  FacturaGuion& factura = form.instala<FacturaGuion>(registro, servicios);
  testsupport::GuionCCosto cc;
};

}  // namespace

// ---- The batch's text ----

TEST(LoteGrabacion, ArmaLoteUneLaListaYLoQueVaDelanteYDetras) {
  struct Caso {
    const char* nombre;
    QStringList lista;
    QString eliminaciones, ccosto, cola, esperado;
  };
  const QString b = QStringLiteral("BEGIN TRANSACTION \r\r");
  // The expected texts share one pattern: opening, deletions, cost centres, two returns, one
  // return before each list entry (empty ones included), two returns, tail, one return. A list
  // with a single empty entry thus gives 2 + 1 + 2 + 1 = 6 returns after the opening.
  const Caso casos[] = {
      {"solo la entrada vacia", {QString()}, {}, {}, {}, b + QStringLiteral("\r\r\r\r\r\r")},
      {"entradas vacias en medio", {QString(), QStringLiteral("A"), QString(), QStringLiteral("B"), QString()}, {}, {}, {},
       b + QStringLiteral("\r\r\r\rA\r\rB\r\r\r\r")},
      {"centros de costo delante", {QStringLiteral("A"), QString()}, {}, QStringLiteral("CC"), {},
       b + QStringLiteral("CC\r\r\rA\r\r\r\r")},
      {"eliminaciones antes que los centros de costo", {QStringLiteral("A"), QString()}, QStringLiteral("D1\r\nD2\r\n"),
       QStringLiteral("CC"), {}, b + QStringLiteral("D1\r\nD2\r\nCC\r\r\rA\r\r\r\r")},
      {"cola al final", {QStringLiteral("A"), QString()}, {}, {}, QStringLiteral("UPDATE FIN"),
       b + QStringLiteral("\r\r\rA\r\r\rUPDATE FIN\r")},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(txtd(voucher::ArmaLote(c.lista, c.eliminaciones, c.ccosto, c.cola)), txtd(c.esperado)) << c.nombre;
}

TEST(LoteGrabacion, ElAsientoBalanceaDentroDeSuTolerancia) {
  struct Caso {
    double debe, haber, tolerancia;
    bool balancea;
  };
  // The tolerance itself still balances, and the sign of the difference does not matter: 110
  // against 100 passes with 10, 110.0001 does not. The 100.2 cases need exact decimal amounts,
  // because in binary floating point 100.2 - 100 comes out slightly above 0.2 and would be
  // refused.
  const Caso casos[] = {
      {100, 100, 10, true},      {110, 100, 10, true},     {110.0001, 100, 10, false}, {100, 110.0001, 10, false},
      {100.2, 100, 0.2, true},   {100, 100.2, 0.2, true},  {100.2001, 100, 0.2, false}, {0, 0, 0, true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(voucher::AsientoBalancea(mtx(c.debe), mtx(c.haber), mtx(c.tolerancia)), c.balancea)
        << c.debe << " " << c.haber << " " << c.tolerancia;
}

TEST(LoteGrabacion, MarcasDelScriptDeDiferenciasPendientes) {
  struct Caso {
    const char* script;
    int32_t asiento;
    int64_t numero;
    const char* esperado;
  };
  // The entry mark is replaced together with its apostrophes, leaving a bare number, in capitals
  // or small letters. The number mark is replaced without them, so the script's own apostrophes
  // stay: 5 becomes '00000005', padded to eight digits, while an unquoted mark gives a bare
  // 12345678.
  const Caso casos[] = {
      {"VALUES ('@AAAAAA@', '@NNNNNN@')", 17, 5, "VALUES (17, '00000005')"},
      {"a '@aaaaaa@' b '@AAAAAA@' c @nnnnnn@", 3, 12345678, "a 3 b 3 c 12345678"},
      {"sin marcas @AAAAAA@", 9, 1, "sin marcas @AAAAAA@"},  // without its apostrophes it stays
  };
  for (const Caso& c : casos)
    EXPECT_EQ(txtd(voucher::ReemplazaMarcasNCPE(QString::fromUtf8(c.script), c.asiento, c.numero)), c.esperado) << c.script;
}

TEST(LoteGrabacion, MensajeDelAsientoQueNoBalancea) {
  // The listing brings its own leading return, which is why two stand after the heading. Amounts
  // are written with a decimal comma and no trailing zeros: 120.5 - 110 shows as 10,5.
  const QString texto = voucher::MensajeAsientoNoBalancea(QStringLiteral("\rCliente  D 120"), mtx(120.5), mtx(110));
  EXPECT_EQ(txtd(texto), txtd(QStringLiteral("Atencion el asiento no Balancea Verifique los datos ingresados!!!!\r\rCliente  D "
                                           "120\r\nDebe120,5  Haber: 110 Diferencia: 10,5")));
}

// ---- Commit ----

TEST(Transaccion, UnaGrabacionLimpiaConfirmaConSuNumeroSiguiente) {
  // Nothing is scripted here: the entry totals keep their initial values and no box is expected,
  // so this is the baseline from which the failure cases depart.
  Grabar f;
  f.graba();
  EXPECT_FALSE(f.form.estado.mDatosConError);
  EXPECT_FALSE(f.form.estado.mRenumerar);
  EXPECT_EQ(f.form.estado.mIdCpteGrabado, kClaveTx);
  EXPECT_EQ(f.cabeceras(), 1);
  EXPECT_EQ(txtd(f.ultimoB()), "43");  // the series moved with the voucher
  // The event log names the stored voucher by its fitted type and its key.
  const QString log = QDir(rt::programFolder()).filePath(QStringLiteral("EVENTVSC.LOG"));
  // Removed first so that the bytes read below come from this call and not from an earlier one.
  QFile::remove(log);
  f.form.cabecera().RegistraEventosVsC(QStringLiteral("fin"));
  QFile eventos(log);
  ASSERT_TRUE(eventos.open(QIODevice::ReadOnly));
  EXPECT_TRUE(eventos.readAll().endsWith(QByteArray("FC   000100000042Bfin\r\n")));
  EXPECT_EQ(f.n(QStringLiteral("V_MV_CTROL_CPTE")), 0);
  EXPECT_EQ(f.auxErr(), 0);
  EXPECT_EQ(f.abiertas(), 0);
  EXPECT_EQ(f.n(QStringLiteral("V_MV_CPTEACCIONES WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000042B'")), 1);
  // One batch, then the commit; what follows the commit sees the batch.
  const int lote = f.enviado(QStringLiteral("BEGIN TRANSACTION "));
  ASSERT_GE(lote, 0);
  // The counter moves inside the batch, from 42 to 43, so a rollback takes it back along with the
  // voucher.
  EXPECT_TRUE(f.guion->enviados[lote].contains(QLatin1String("UPDATE V_TA_CPTE SET B_ULTIMO_NRO = 43")));
  EXPECT_GT(f.enviado(QStringLiteral("COMMIT TRANSACTION")), lote);
  // Compared whole: the state has to keep the very text that was sent, because the follow-up steps
  // read it after the commit.
  EXPECT_EQ(f.form.estado.TextoLote, f.guion->enviados[lote]);
  EXPECT_TRUE(f.registro.contains(QStringLiteral("PasosPosteriores 000100000042B lote")));
  EXPECT_TRUE(f.registro.contains(QStringLiteral("ImprimirCpte 000100000042B|")));
}

TEST(Transaccion, NumeroTomadoRenumeraSinAviso) {
  struct Caso {
    const char* nombre;
    const char* programa;
    bool renumera;
  };
  // A program named "QB..." reports a taken invoice number as any other failure.
  const Caso casos[] = {{"ventas", "V_MV_VENTAS", true}, {"QB", "QBVENTAS", false}};
  for (const Caso& c : casos) {
    Grabar f;
    data::gDB().setPrograma(QString::fromLatin1(c.programa));
    // A later statement of the batch takes the header's key again.
    f.grabador.extras << QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('FC  ', '") +
                             kClaveTx + QStringLiteral("', 0, 'OTRA')");
    // 2627 is SQL Server's number for a duplicate key. The box is scripted for the QB case alone;
    // for the other program the save must renumber in silence.
    if (!c.renumera) f.dialogs.expectMsgBox().promptContains(QStringLiteral("2627 ")).title(QStringLiteral("Aviso al operador"));
    f.graba();
    EXPECT_EQ(f.form.estado.mRenumerar, c.renumera) << c.nombre;
    EXPECT_TRUE(f.form.estado.mDatosConError) << c.nombre;
    EXPECT_TRUE(f.form.estado.mIdCpteGrabado.isEmpty()) << c.nombre;
    EXPECT_EQ(f.cabeceras(), 0) << c.nombre;
    EXPECT_EQ(txtd(f.ultimoB()), "0") << c.nombre;
    EXPECT_EQ(f.auxErr(), 1) << c.nombre;  // the record inside the transaction went with it
    EXPECT_EQ(f.abiertas(), 0) << c.nombre;
    // The log is joined and searched as one text because the entry carries the key after its name,
    // so a lookup of the bare name would miss it.
    EXPECT_FALSE(f.registro.join(QLatin1Char('\n')).contains(QLatin1String("PasosPosteriores"))) << c.nombre;
    EXPECT_EQ(f.dialogs.remaining(), 0) << c.nombre;
  }
}

TEST(Transaccion, UnaFallaDelLoteSeMuestraYNoDejaNada) {
  struct Caso {
    const char* nombre;
    int32_t nativo;
  };
  // 547 is SQL Server's number for a broken constraint such as a foreign key. It gets the same
  // treatment as an arbitrary error: the box shows number and text, and no new number is asked
  // for, unlike the duplicate key.
  const Caso casos[] = {{"referencia", 547}, {"otra", 50000}};
  for (const Caso& c : casos) {
    Grabar f;
    f.guion->fallaEnSentencia = 3;
    f.guion->errorSentencia = scriptstest::error(c.nativo, QStringLiteral("conflicto inyectado"));
    f.dialogs.expectMsgBox()
        .prompt(QString::number(c.nativo) + QStringLiteral(" conflicto inyectado"))
        .style(ui::vbOKOnly | ui::vbCritical)
        .title(QStringLiteral("Aviso al operador"));
    f.graba();
    EXPECT_TRUE(f.form.estado.mDatosConError) << c.nombre;
    EXPECT_FALSE(f.form.estado.mRenumerar) << c.nombre;
    EXPECT_EQ(f.cabeceras(), 0) << c.nombre;
    EXPECT_EQ(txtd(f.ultimoB()), "0") << c.nombre;
    // The one row that outlives the rollback: the failure has to be recorded outside the
    // transaction that it ended.
    EXPECT_EQ(f.auxErr(), 1) << c.nombre;
    EXPECT_EQ(f.abiertas(), 0) << c.nombre;
    EXPECT_TRUE(f.guion->huboRollback()) << c.nombre;
    EXPECT_FALSE(f.guion->huboCommit()) << c.nombre;
    EXPECT_EQ(f.dialogs.remaining(), 0) << c.nombre;
  }
}

TEST(Transaccion, UnCommitFallidoSeAvisaDosVecesYNoQuedaNada) {
  Grabar f;
  // The batch itself succeeds here and the COMMIT is what fails, so the voucher must vanish even
  // though each of its statements ran.
  f.guion->fallaCommit << scriptstest::error(50001, QStringLiteral("disco lleno"));
  // The first box shows the engine's text without the number that a failed statement puts in
  // front; the second is the general notice that the transaction was aborted. They are expected in
  // this order.
  f.dialogs.expectMsgBox().prompt(QStringLiteral("disco lleno")).style(ui::vbCritical).title(QStringLiteral("Aviso al operador"));
  f.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Transaccion Abortada... \r\nComuniquese con su departamento de sistemas"))
      .style(ui::vbCritical)
      .title(QStringLiteral("Aviso al operador"));
  f.graba();
  EXPECT_TRUE(f.form.estado.mDatosConError);
  EXPECT_FALSE(f.form.estado.mRenumerar);
  EXPECT_TRUE(f.form.estado.mIdCpteGrabado.isEmpty());
  EXPECT_EQ(f.cabeceras(), 0);
  EXPECT_EQ(txtd(f.ultimoB()), "0");
  EXPECT_EQ(f.abiertas(), 0);
  // The record names the statement that failed, which tells a failed commit from a failed batch.
  EXPECT_EQ(f.n(QStringLiteral("AUX_ERR WHERE Sql = 'COMMIT TRANSACTION'")), 1);
  EXPECT_EQ(f.dialogs.remaining(), 0);
}

// ---- Balance of the entries ----

TEST(Transaccion, LimitesDelBalanceDeAmbosAsientos) {
  struct Caso {
    const char* nombre;
    bool cobranza;
    double debe, haber;
    bool graba;
    const char* mensaje;  // the refusal's beginning
  };
  // Sales entries may differ by up to 10 and collection entries by up to 0.20, both limits
  // included. One ten-thousandth more, in either direction, refuses the save.
  const Caso casos[] = {
      {"ventas 10,0000", false, 110, 100, true, nullptr},
      {"ventas 10,0001", false, 110.0001, 100, false, "Atencion el asiento no Balancea"},
      {"ventas al reves 10,0001", false, 100, 110.0001, false, "Atencion el asiento no Balancea"},
      {"cobranza 0,2000", true, 100.2, 100, true, nullptr},
      {"cobranza 0,2001", true, 100, 100.2001, false, "Atencion el asiento de cobranza no Balancea"},
  };
  for (const Caso& c : casos) {
    Grabar f;
    if (c.cobranza) {
      // Having payments is what makes the save build the collection entry. The sales totals are
      // left untouched in these cases, so the collection is the one under test.
      f.form.Totales().mTienePagos = true;
      f.grabador.debeCobranza = mtx(c.debe);
      f.grabador.haberCobranza = mtx(c.haber);
    } else {
      f.grabador.debe = mtx(c.debe);
      f.grabador.haber = mtx(c.haber);
    }
    if (!c.graba)
      f.dialogs.expectMsgBox()
          .promptContains(QString::fromUtf8(c.mensaje))
          .style(ui::vbOKOnly | ui::vbCritical)
          .title(QStringLiteral("Atención!!!"));
    f.graba();
    EXPECT_EQ(f.form.estado.mDatosConError, !c.graba) << c.nombre;
    EXPECT_EQ(f.cabeceras(), c.graba ? 1 : 0) << c.nombre;
    // A refused entry must stop the save before the batch goes out, so there is nothing to roll
    // back.
    EXPECT_EQ(f.enviado(QStringLiteral("BEGIN TRANSACTION ")) >= 0, c.graba) << c.nombre;
    EXPECT_EQ(f.abiertas(), 0) << c.nombre;
    EXPECT_EQ(f.dialogs.remaining(), 0) << c.nombre;
  }
}

TEST(Transaccion, ElConceptoVacioTomaElMotivoYLaCobranzaLoReemplaza) {
  struct Caso {
    const char* nombre;
    bool pagos;
    const char* concepto;
  };
  // Without payments the concept takes the description of motive 1. With them it becomes "Cob."
  // followed by the type, padded with blanks, and the voucher's key.
  const Caso casos[] = {{"cuenta corriente", false, "VENTA MOSTRADOR"}, {"contado", true, "Cob.FC   000100000042B"}};
  for (const Caso& c : casos) {
    Grabar f;
    f.form.Totales().mTienePagos = c.pagos;
    f.graba();
    EXPECT_EQ(txtd(f.texto("CONCEPTO")), c.concepto) << c.nombre;
  }
}

// ---- Refusals before the batch ----

TEST(Transaccion, RechazosAntesDelLoteNoEjecutanNada) {
  struct Caso {
    const char* nombre;
    std::function<void(Grabar&)> prepara;
  };
  const Caso casos[] = {
      {"centros de costo cancelados",
       [](Grabar& f) {
         f.lineaDistribuida();
         // Makes the scripted cost-centre dialog end in a cancel, which must stop the whole save
         // and not merely leave the line undistributed.
         f.cc.pide = true;
         f.cc.cancelaEn = 1;
         f.dialogs.expectMsgBox().prompt(QStringLiteral("Grabación Cancelada por el Usuario")).title(QStringLiteral("Atención!!!"));
       }},
      {"conciliacion cerrada",
       [](Grabar& f) {
         // The date is the last day of the reconciliation's range, so this also checks that the
         // upper bound counts as inside.
         f.lineaDistribuida(QStringLiteral("30/06/2026"));
         f.ejecuta(QStringLiteral("INSERT INTO VT_CUENTAS_CONC (IDCONCILIACION, CUENTA, FECHAD, FECHAH) "
                                  "VALUES (12, '4110100001', '2026-06-01', '2026-06-30')"));
         f.dialogs.expectMsgBox()
             .prompt(QStringLiteral("La cuenta 4110100001 se encuentra en la Conciliación Nro 12 (01/06/2026 - 30/06/2026) "
                                    "la misma se encuentra finalizada, por lo que su acción será cancelada.  Para "
                                    "completarla deberá solicitar la apertura momentanea de dicha conciliación"))
             .style(ui::vbOKOnly | ui::vbInformation)
             .title(QStringLiteral("Aviso al Usuario"));
       }},
      {"numero electronico registrado",
       [](Grabar& f) {
         // No box is scripted for this case: a number that is already registered is refused
         // without telling the operator.
         f.electronica();
         f.servicios.registrado = true;
       }},
  };
  for (const Caso& c : casos) {
    Grabar f;
    c.prepara(f);
    f.graba();
    EXPECT_TRUE(f.form.estado.mDatosConError) << c.nombre;
    // -1 means that the batch was never sent, which is stronger than finding no voucher
    // afterwards, as a rollback would give that too.
    EXPECT_EQ(f.enviado(QStringLiteral("BEGIN TRANSACTION ")), -1) << c.nombre;
    EXPECT_EQ(f.cabeceras(), 0) << c.nombre;
    EXPECT_EQ(f.abiertas(), 0) << c.nombre;
    EXPECT_EQ(f.dialogs.remaining(), 0) << c.nombre;
  }
  // The registered electronic number asks for a new one.
  Grabar f;
  f.electronica();
  f.servicios.registrado = true;
  f.graba();
  EXPECT_TRUE(f.form.estado.mRenumerar);
  EXPECT_TRUE(f.registro.contains(QStringLiteral("FEExisteCpte FC 000100000042B")));
}

// The distributed line's rows go in front of the batch and commit with the voucher; a batch that
// fails takes them with it.
TEST(Transaccion, CentrosDeCostoConfirmadosVanDelanteDelLote) {
  Grabar f;
  f.lineaDistribuida();
  f.graba();
  EXPECT_FALSE(f.form.estado.mDatosConError);
  // The dialog is loaded once, for the one distributed account.
  EXPECT_EQ(f.cc.cargadas, QStringList{QStringLiteral("4110100001")});
  EXPECT_EQ(f.cc.titulos, QStringList{QStringLiteral("FC 0001-00000042 B")});
  EXPECT_TRUE(f.form.estado.TextoLote.startsWith(
      QLatin1String("BEGIN TRANSACTION \r\r\r\nINSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],")))
      << txtd(f.form.estado.TextoLote.left(200));
  // Two rows, one per centre, each carrying the identifying values of the sales line they split.
  EXPECT_EQ(f.n(QStringLiteral("MV_ASIENTOSCCOSTO WHERE CUENTA = '4110100001' AND [NUMERO ASIENTO] = 77 AND SECUENCIA = 9 "
                               "AND MES_OPERATIVO = 6 AND TIPO_REG = 'V1' AND [DEBE-HABER] = 'H' AND Moneda = '   1'")),
            2);
  // 60 percent of 1000 is 600 and 40 percent is 400, so the two rows add up to the line's amount.
  EXPECT_EQ(f.n(QStringLiteral("MV_ASIENTOSCCOSTO WHERE CCosto = 'A1' AND Importe = 600 AND Porcentaje = 60")), 1);
  EXPECT_EQ(f.n(QStringLiteral("MV_ASIENTOSCCOSTO WHERE CCosto = 'B2' AND Importe = 400 AND Porcentaje = 40")), 1);

  Grabar g;
  g.lineaDistribuida();
  g.guion->fallaEnSentencia = 3;
  g.guion->errorSentencia = scriptstest::error(50000, QStringLiteral("conflicto inyectado"));
  g.dialogs.expectMsgBox().prompt(QStringLiteral("50000 conflicto inyectado"));
  g.graba();
  EXPECT_TRUE(g.form.estado.mDatosConError);
  // Shows that the rows were part of the failed batch, so the zero count that follows is the
  // rollback's work and not a batch built without them.
  EXPECT_TRUE(g.form.estado.TextoLote.contains(QLatin1String("INSERT INTO MV_ASIENTOSCCOSTO")));
  EXPECT_EQ(g.n(QStringLiteral("MV_ASIENTOSCCOSTO")), 0);
  EXPECT_EQ(g.cabeceras(), 0);
}

// A failure while the list is assembled: Retry repeats the step from the list as it was; any
// other answer ends the save (Ignore would commit the voucher without the step's statements).
TEST(Transaccion, FallaAlArmarLaLista) {
  struct Caso {
    const char* nombre;
    int respuesta;
    bool graba;
  };
  // Of the three answers Retry alone stores the voucher; Ignore has to behave like Abort.
  const Caso casos[] = {{"Reintentar", ui::vbRetry, true}, {"Ignorar", ui::vbIgnore, false}, {"Anular", ui::vbAbort, false}};
  for (const Caso& c : casos) {
    Grabar f;
    f.grabador.fallasVentas = 1;
    f.dialogs.expectMsgBox().promptContains(QStringLiteral("falla del asiento")).answer(c.respuesta);
    f.graba();
    EXPECT_EQ(f.form.estado.mDatosConError, !c.graba) << c.nombre;
    EXPECT_EQ(f.cabeceras(), c.graba ? 1 : 0) << c.nombre;
    // The failed first run had already added its marker. A count of 1 shows that the retry began
    // from the list as it stood before the step; 2 would mean that leftovers were sent.
    if (c.graba) EXPECT_EQ(f.form.estado.TextoLote.count(QLatin1String("-- asiento")), 1) << c.nombre;
    EXPECT_EQ(f.abiertas(), 0) << c.nombre;
    EXPECT_EQ(f.dialogs.remaining(), 0) << c.nombre;
  }
}

// ---- Electronic authorisation ----

TEST(Transaccion, LaAutorizacionSeGrabaAntesDelCommit) {
  Grabar f;
  f.electronica();
  // Updates the header row that the batch inserts, so it finds something to change only if it runs
  // after the batch and in the same transaction.
  f.servicios.autorizacion = QStringLiteral("UPDATE V_MV_CPTE SET CUENTA = 'AUTORIZADA' WHERE IDCOMPROBANTE = '") + kClaveTx +
                             QStringLiteral("'");
  f.graba();
  EXPECT_FALSE(f.form.estado.mDatosConError);
  const int autorizacion = f.enviado(QStringLiteral("'AUTORIZADA'"));
  ASSERT_GE(autorizacion, 0);
  EXPECT_LT(autorizacion, f.enviado(QStringLiteral("COMMIT TRANSACTION")));
  EXPECT_EQ(f.n(QStringLiteral("V_MV_CPTE WHERE CUENTA = 'AUTORIZADA'")), 1);
  // An electronic voucher is printed by the follow-up, not here.
  EXPECT_FALSE(f.registro.join(QLatin1Char('\n')).contains(QLatin1String("ImprimirCpte")));
}

TEST(Transaccion, AutorizacionQueFallaDeshaceElLote) {
  struct Caso {
    const char* nombre;
    QString mensaje;
    bool automatico;
    bool renumera;
    bool ventanaVisible;
    long accionesER;
  };
  // A refusal leaves one 'ER' action that survives the rollback, and opens the window unless the
  // run is automatic. A message about numbering, recognised in small letters too, instead calls
  // CorrigeDuplicado, asks for a new number and leaves no action.
  const Caso casos[] = {
      {"rechazo", QStringLiteral("CAE rechazado"), false, false, true, 1},
      {"rechazo automatico", QStringLiteral("CAE rechazado"), true, false, false, 1},
      {"numeracion en minusculas", QStringLiteral("error en la numeracion: 41"), false, true, false, 0},
  };
  for (const Caso& c : casos) {
    Grabar f;
    f.electronica();
    // Both flags live outside the form, so each case sets them, false included; otherwise the
    // automatic case would carry over into the next one.
    f.modulo().ModoAutomatico = einvoice::estadoFE().gCptesAutomaticos = c.automatico;
    // The road's window as a failed road leaves it: its log and the close button.
    einvoice::LiberaDisplayFE();
    einvoice::FrmDisplayFacturacionElectronica& ventana = einvoice::DisplayFE();
    ventana.agregaMensaje(QStringLiteral("* ERROR: ") + c.mensaje);
    ventana.cmdCerrar->setVisible(true);
    // The automatic case starts with the window showing and expects it hidden at the end; the
    // others start hidden. Each change of visibility is thus the save's own doing.
    if (c.automatico) ventana.show();
    f.servicios.mensaje = c.mensaje;
    f.graba();
    // The save has to reuse this window and not replace it. Asserted first because the lines below
    // read it through the reference taken before the save.
    ASSERT_EQ(einvoice::DisplayFEAbierta(), &ventana) << c.nombre;
    // The text is unchanged: the save does not repeat an error that the window already shows.
    EXPECT_EQ(ventana.texto(), QStringLiteral("* ERROR: ") + c.mensaje + QStringLiteral("\r\n")) << c.nombre;
    EXPECT_TRUE(f.form.estado.mDatosConError) << c.nombre;
    EXPECT_EQ(f.form.estado.mRenumerar, c.renumera) << c.nombre;
    EXPECT_EQ(f.registro.contains(QStringLiteral("CorrigeDuplicado")), c.renumera) << c.nombre;
    EXPECT_EQ(ventana.isVisible(), c.ventanaVisible) << c.nombre;
    EXPECT_EQ(f.cabeceras(), 0) << c.nombre;
    EXPECT_EQ(f.abiertas(), 0) << c.nombre;
    // The rollback is itself recorded, with error 0 for having gone well, and that row stays
    // because it is written once the transaction is over.
    EXPECT_EQ(f.n(QStringLiteral("AUX_ERR WHERE Sql = 'ROLLBACK TRANSACTION' AND Error = 0")), 1) << c.nombre;
    EXPECT_EQ(f.n(QStringLiteral("V_MV_CPTEACCIONES WHERE Tipo_accion = 'ER'")), c.accionesER) << c.nombre;
    EXPECT_FALSE(f.guion->huboCommit()) << c.nombre;
    // The window is shared by the whole program, so it is released for the next case; ventana must
    // not be used after this.
    einvoice::LiberaDisplayFE();
  }
}

TEST(Transaccion, SentenciasDeAutorizacionQueFallanDeshacenElLote) {
  Grabar f;
  f.electronica();
  // The batch has run by now and the failure comes from the authorisation's own statement, so
  // undoing it must also undo the voucher.
  f.servicios.autorizacion = QStringLiteral("INSERT INTO TABLA_QUE_NO_EXISTE (X) VALUES (1)");
  f.dialogs.expectMsgBox().promptContains(QStringLiteral("TABLA_QUE_NO_EXISTE")).title(QStringLiteral("Aviso al operador"));
  f.graba();
  EXPECT_TRUE(f.form.estado.mDatosConError);
  EXPECT_EQ(f.cabeceras(), 0);
  EXPECT_EQ(f.abiertas(), 0);
  EXPECT_EQ(f.n(QStringLiteral("AUX_ERR WHERE Sql LIKE 'INSERT INTO TABLA_QUE_NO_EXISTE%'")), 1);
  EXPECT_FALSE(f.guion->huboCommit());
}

// ---- The stock cost entries number per save ----

TEST(Transaccion, CadaGrabacionTomaLosNumerosDeAsientoDeLaBase) {
  Grabar f;
  // A save before took entry numbers and was rolled back: its numbers are not this save's.
  f.form.mCmnCptes.Posteo().NumerosAsientoTomados.insert(QStringLiteral("6|7|VT"), 41);
  f.graba();
  EXPECT_FALSE(f.form.estado.mDatosConError);
  EXPECT_TRUE(f.form.mCmnCptes.Posteo().NumerosAsientoTomados.isEmpty());
}

// Whatever way a save reaches its end (stored, or an electronic number already registered), the
// next voucher starts clean: no origin complement left for the transport-stock statement, the
// form's working recordsets closed, no transaction open.
TEST(Transaccion, ElFinalDejaElFormularioLimpio) {
  struct Caso {
    const char* nombre;
    bool electronicaRegistrada;
  };
  const Caso casos[] = {{"grabada", false}, {"numero electronico registrado", true}};
  for (const Caso& c : casos) {
    Grabar f;
    if (c.electronicaRegistrada) {
      f.electronica();
      f.servicios.registrado = true;
    }
    f.form.estado.ComplementoOrigen = QStringLiteral("3");
    // Left open on purpose, so that finding them closed at the end is the save's work. The
    // assertion inside the loop makes sure that they really were open.
    for (db::Recordset* rs : {&f.form.LrcsCabecera, &f.form.mRsBusqueda, &f.form.LrcsUltimosPrecios}) {
      QString sql = QStringLiteral("SELECT * FROM V_TA_CPTE");
      data::gDB().AbrirRecordset(sql, *rs);
      ASSERT_EQ(rs->State(), db::adStateOpen) << c.nombre;
    }
    f.graba();
    EXPECT_EQ(f.form.estado.mDatosConError, c.electronicaRegistrada) << c.nombre;
    EXPECT_TRUE(f.form.estado.ComplementoOrigen.isEmpty()) << c.nombre;
    for (db::Recordset* rs : {&f.form.LrcsCabecera, &f.form.mRsBusqueda, &f.form.LrcsUltimosPrecios})
      EXPECT_EQ(rs->State(), db::adStateClosed) << c.nombre;
    // The statement list has to be empty as well, or the next voucher's batch would start with
    // this one's statements.
    EXPECT_TRUE(f.form.estado.ListaDeSentencias.isEmpty()) << c.nombre;
    EXPECT_EQ(f.abiertas(), 0) << c.nombre;
  }
}
}  // namespace actualizardatos_test
