/*
 * Exercises the common error routines with their real wiring, while scripted dialogs stand in for
 * the operator. An error handed to ManejaError becomes a message box, a line in the log file and
 * the answer returned to the caller. RegistraError writes to the AUX_ERR table, and
 * MensajeErrorActualizacion picks a message from the error number and the connection's error
 * collection, passing what it does not recognise to ManejaError. Expected boxes are queued before
 * the call that shows them, and the tests that need a database open a SesionPrueba first.
 */
#include "common/Formato.h"
#include "common/ManejaError.h"
#include "common/ServiciosComunes.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Settings.h"
#include "data/SettingsFixture.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Regional.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace manejaerror_test {
using namespace data;

using settingstest::fila;
using settingstest::SesionPrueba;

namespace {

// Day and month differ, so the expected 03-05-2024 in the log proves that the month comes first.
// The seconds are not zero, so the AUX_ERR test can see that its date drops them: 14:07:09 is
// stored as 14:07.
const QDateTime kMomento(QDate(2024, 3, 5), QTime(14, 7, 9));

// Each test starts with an empty KVERR.LOG folder, a fixed clock and the real wiring of the
// common services, and leaves none of them behind.
class ErrorComun : public ::testing::Test {
 protected:
  // The log is removed here as well as in TearDown, since an interrupted run may have left one and
  // the tests compare its whole text.
  void SetUp() override {
    QFile::remove(common::ArchivoLogError());
    relojAnterior_ = common::setReloj([] { return kMomento; });
    common::InstalaServiciosComunes();
  }
  void TearDown() override {
    common::RetiraServiciosComunes();
    common::setReloj(relojAnterior_);
    QFile::remove(common::ArchivoLogError());
  }
  // A missing file gives a marker text and not an empty string, so a test that expects an empty
  // log also proves that the file was created.
  static QString log() {
    QFile f(common::ArchivoLogError());
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sin archivo>");
    return rt::fromCp1252(f.readAll());
  }
  // As a member it is built before SetUp and destroyed after TearDown, so the whole test runs with
  // these regional settings.
  rt::RegionalGuard regional_{rt::Regional::esAR()};

 private:
  common::Reloj relojAnterior_;
};

// The log names the button that was answered: the cases with style 18 cover Abortar, Reintentar
// and Ignorar, while style 0 leaves the name empty although the box returns vbOK.
TEST_F(ErrorComun, CajaRespuestaYLineaDelLog) {
  struct Caso {
    int estilo;
    int respuesta;
    const char* nombre;
  } casos[] = {
      {18, ui::vbAbort, "Abortar"}, {18, ui::vbRetry, "Reintentar"}, {18, ui::vbIgnore, "Ignorar"},
      {5, ui::vbCancel, "Cancelar"}, {4, ui::vbYes, "Sí"},          {4, ui::vbNo, "No"},
      {0, ui::vbOK, ""},
  };
  QString esperado;
  for (const Caso& c : casos) {
    testsupport::ScriptedDialogs dialogos;
    dialogos.expectMsgBox()
        .prompt("Ha ocurrido el Siguiente Error (13) No coinciden los tipos")
        .title("QB_V_MV_VENTAS - Calcula Aviso al operador!!! - 2 ")
        .style(c.estilo)
        .answer(c.respuesta);
    // The description has a space at each end, but the expected prompt does not, so the text must
    // be trimmed before it joins the number.
    const rt::RuntimeError e(13, QStringLiteral(" No coinciden los tipos "), QStringLiteral("QB_V_MV_VENTAS"));
    EXPECT_EQ(common::ManejaError(e, c.estilo, QStringLiteral("Calcula")), c.respuesta);
    esperado += QStringLiteral("03-05-2024 14:07:09 Rutina: - Calcula Mensaje Ha ocurrido el Siguiente Error (13) "
                               "No coinciden los tipos Respondió : ") +
                QString::fromUtf8(c.nombre) + QStringLiteral("\r\n");
  }
  // One line per error, appended, in the code page of the family's files.
  EXPECT_EQ(log(), esperado);
  // Reads the raw bytes, without the decoding in log(): in code page 1252 the accented o is the
  // single byte F3, where UTF-8 would hold two.
  QFile f(common::ArchivoLogError());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("Respondi\xf3 : "));
}

// Without a routine name the dash and name are missing from the title, and the log keeps two
// spaces between Rutina: and Mensaje.
TEST_F(ErrorComun, SinRutinaYEstiloPorDefecto) {
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().title("Origen Aviso al operador!!! - 2 ").style(18).answer(ui::vbAbort);
  EXPECT_EQ(common::ManejaError(rt::RuntimeError(5, QStringLiteral("x"), QStringLiteral("Origen"))), ui::vbAbort);
  EXPECT_EQ(log(), QStringLiteral("03-05-2024 14:07:09 Rutina:  Mensaje Ha ocurrido el Siguiente Error (5) x "
                                  "Respondió : Abortar\r\n"));
}

TEST_F(ErrorComun, ErrorCeroNoMuestraNiEscribe) {
  testsupport::ScriptedDialogs dialogos;  // any box would fail the test
  EXPECT_EQ(common::ManejaError(rt::RuntimeError(0, QStringLiteral("nada")), 18, QStringLiteral("R")), 0);
  EXPECT_TRUE(QFile::exists(common::ArchivoLogError()));
  EXPECT_EQ(log(), QString());
  EXPECT_TRUE(dialogos.asked().empty());
}

TEST_F(ErrorComun, SinLogLaCajaSigueYLaRespuestaVuelve) {
  // KVERR.LOG cannot be opened (a folder stands in its place).
  ASSERT_TRUE(QDir().mkpath(common::ArchivoLogError()));
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().answer(ui::vbIgnore);
  EXPECT_EQ(common::ManejaError(rt::RuntimeError(7, QStringLiteral("sin memoria")), 18, QStringLiteral("R")), ui::vbIgnore);
  // TearDown uses QFile::remove, which does not delete a folder; left here, it would keep the log
  // from opening in the tests that follow.
  QDir(common::ArchivoLogError()).removeRecursively();
}

// ---- The wiring: data routines and formatting reach the common routine ----

TEST_F(ErrorComun, LasFallasDeCfgLleganALaRutinaComun) {
  SesionPrueba s(fila("CLAVE", "v"));
  common::InstalaServiciosComunes();  // the fixture's session replaced nothing of the wiring
  // One failed statement produces two boxes in a fixed order: the first from AbrirRecordset, the
  // second from Cfg itself with error 3704. Cfg then returns an empty string.
  s.script->failNext = {dbtest::TestEngine::error(db::err::kSyntax, 102, "42000", "Sintaxis incorrecta")};
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains("AbrirRecordset").answer(ui::vbAbort);
  dialogos.expectMsgBox().promptContains("Ha ocurrido el Siguiente Error (3704)").answer(ui::vbAbort);
  EXPECT_EQ(Cfg(QStringLiteral("CLAVE")), QString());
  ASSERT_EQ(dialogos.asked().size(), 2u);
  EXPECT_TRUE(dialogos.asked()[1].title.endsWith(QLatin1String(" - Cfg Aviso al operador!!! - 2 ")));
  EXPECT_EQ(dialogos.asked()[1].style, 18);
  EXPECT_TRUE(log().contains(QLatin1String("Rutina: - Cfg Mensaje Ha ocurrido el Siguiente Error (3704)")))
      << log().toStdString();
}

// A positive argument sets the decimals. With -1, CantidadDecimalesVentas is used before
// CantidadDecimales, where 0 counts as not set; failing both, and also with an argument of 0, the
// currency digits apply. So 1234,56 with settings 3 and 1 gives 1234,6. Exact halves go to the
// even digit: 0,125 with 2 decimals gives 0,12.
TEST_F(ErrorComun, FmtMonedaConLaConfiguracionReal) {
  struct Caso {
    QString filas;
    const char* importe;
    int decimales;
    bool miles;
    const char* esperado;
  } casos[] = {
      {QString(), "1234567,891", 2, true, "1.234.567,89"},
      {QString(), "0,125", 2, false, "0,12"},
      {QString(), "7", -1, false, "7,00"},  // no decimals setting: the currency digits
      {fila("CantidadDecimales", "3"), "1234,5678", -1, true, "1.234,568"},
      {fila("CantidadDecimales", "3") + fila("CantidadDecimalesVentas", "1"), "1234,56", -1, false, "1234,6"},
      {fila("CantidadDecimales", "0"), "7", -1, false, "7,00"},
      {fila("DigitosMoneda", "3"), "7", 0, false, "7,000"},
      {fila("DigitosMoneda", "3"), "2,0005", -1, false, "2,000"},
      {fila("DigitosMoneda", "0") + fila("CantidadDecimales", "2"), "7,5", 0, false, "8"},
  };
  for (const Caso& c : casos) {
    rt::RegionalGuard regional(rt::Regional::esAR());
    SesionPrueba s(c.filas);
    ASSERT_TRUE(CargaParametros().completa());
    EXPECT_EQ(common::FmtMoneda(QString::fromUtf8(c.importe), c.decimales, c.miles), QString::fromUtf8(c.esperado))
        << c.filas.toStdString() << " " << c.importe;
  }
}

TEST_F(ErrorComun, FormatoLeeLaConfiguracionYFallaPorLaRutinaComun) {
  // The separator h turns 90 minutes into 01h30, and -5 decimals, reached through the argument -1,
  // makes FmtMoneda fail. The error goes to the common routine and the caller gets an empty
  // string.
  SesionPrueba s(fila("SeparadorHora", "h") + fila("CantidadDecimales", "-5"));
  CargaParametros();
  EXPECT_EQ(common::FormateaHora(90), QStringLiteral("01h30"));
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().title(QStringLiteral(" - FmtMoneda Aviso al operador!!! - 2 ")).answer(ui::vbAbort);
  dialogos.allowUnasked();
  const QString r = common::FmtMoneda(QStringLiteral("1"), -1, false);
  EXPECT_EQ(r, QString());
  ASSERT_EQ(dialogos.asked().size(), 1u);
  EXPECT_TRUE(dialogos.asked()[0].title.contains(QLatin1String("FmtMoneda")));
  EXPECT_TRUE(log().contains(QLatin1String("Rutina: - FmtMoneda")));
}

// ---- The error table ----

TEST_F(ErrorComun, RegistraErrorAgregaLaFila) {
  SesionPrueba s;
  Session::current().UsuarioLogeado = QStringLiteral("ana");
  struct Caso {
    QString proceso;
    QString descripcion;
    // An empty process name is replaced by gDB().programa(), in the row and in the caller's
    // variable, which is passed by reference.
    QString procesoGuardado;
    // The description reads back with 250 characters in both cases: the 11 of "falla corta" are
    // filled up and the 400 x are cut.
    int largo;
  } casos[] = {
      {QString(), QStringLiteral("falla corta"), gDB().programa(), 250},
      {QStringLiteral("Grabar"), QString(400, QLatin1Char('x')), QStringLiteral("Grabar"), 250},
  };
  long id = 0;
  for (Caso& c : casos) {
    QString proceso = c.proceso;
    common::RegistraError(QStringLiteral("INSERT INTO X VALUES ('a''b')"), proceso, 2627, c.descripcion);
    EXPECT_EQ(proceso, c.procesoGuardado);  // the caller's variable too
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM AUX_ERR ORDER BY Id DESC"), &s.db.connection());
    ASSERT_FALSE(rs.EOF());
    // Id DESC puts the newest row first, and an Id above the previous one proves that this call
    // inserted it.
    EXPECT_GT(rs.value("Id").intValue(), id);
    id = static_cast<long>(rs.value("Id").intValue());
    EXPECT_EQ(rt::toText(rs.value("Proceso")), c.procesoGuardado);
    EXPECT_EQ(rt::toDate(rs.value("fecha")), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    EXPECT_EQ(rt::toLong(rs.value("Error")), 2627);
    EXPECT_EQ(rt::toText(rs.value("Descripcion")).size(), c.largo);
    EXPECT_TRUE(rt::toText(rs.value("Descripcion")).startsWith(c.descripcion.left(250)));
    EXPECT_EQ(rt::toText(rs.value("Sql")), QStringLiteral("INSERT INTO X VALUES ('a''b')"));
    EXPECT_FALSE(rt::toText(rs.value("PC")).isEmpty());
    EXPECT_EQ(rt::toText(rs.value("Usuario")), QStringLiteral("ana"));
    rs.Close();
  }
}

// The usual call passes the text of the connection's own error, which recording clears: the row
// still holds that text (read after the clear, it is freed memory: scripts/test-sanitizers says so
// even where the memory still holds the text).
TEST_F(ErrorComun, RegistraErrorGuardaElTextoDelErrorDeLaConexion) {
  SesionPrueba s;
  QString sql = QStringLiteral("INSERT INTO TablaQueNoExiste (A) VALUES (1)");
  long filas = 0;
  gDB().EjecutaConsultaSQL(sql, filas);
  const db::Errors& errores = gDB().gCnn().errors();
  ASSERT_FALSE(errores.isEmpty());
  // trimmed() makes a separate string, which still holds the expected text after RegistraError has
  // emptied the collection.
  const QString esperado = errores.first().description.trimmed();
  ASSERT_TRUE(esperado.contains(QLatin1String("TablaQueNoExiste"))) << esperado.toStdString();
  QString proceso = QStringLiteral("P");
  ASSERT_TRUE(common::RegistraError(sql, proceso, errores.first().number, errores.first().description));
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM AUX_ERR ORDER BY Id DESC"), &s.db.connection());
  ASSERT_FALSE(rs.EOF());
  EXPECT_EQ(rt::toText(rs.value("Descripcion")).trimmed(), esperado);
  rs.Close();
}

TEST_F(ErrorComun, RegistraErrorNoFallaNuncaASuLlamador) {
  SesionPrueba s;
  // Without its table the insert cannot succeed, so RegistraError meets a failure of its own while
  // recording one. It must still return to its caller without throwing.
  ASSERT_TRUE(s.db.connection().tryExecuteBound(QStringLiteral("DROP TABLE AUX_ERR"), {}));
  testsupport::ScriptedDialogs dialogos;
  dialogos.allowUnasked();
  dialogos.expectMsgBox().promptContains("AbrirRecordset").answer(ui::vbAbort);
  QString proceso = QStringLiteral("P");
  EXPECT_NO_THROW(common::RegistraError(QStringLiteral("x"), proceso, 1, QStringLiteral("d")));
}

// ---- Failed saves ----

TEST_F(ErrorComun, MensajeErrorActualizacionDeUnaFallaReal) {
  // Each statement breaks one rule of T_PRUEBA: the code A is already there, and the second row
  // has a null name. Its code B is new, so that the null is what the database complains about.
  struct Caso {
    const char* sentencia;
    const char* titulo;
    const char* parte;
  } casos[] = {
      {"INSERT INTO T_PRUEBA (CODIGO, NOMBRE) VALUES ('A', 'otro')", "Clave Duplicada",
       "La grabacion se ha cancelado... Cambie el campo principal e intente grabar nuevamente"},
      {"INSERT INTO T_PRUEBA (CODIGO, NOMBRE) VALUES ('B', NULL)", "Error en conversion de datos - NULOS NO PERMITIDO",
       "Descripcion del Error: 515 - "},
  };
  for (const Caso& c : casos) {
    SesionPrueba s(QStringLiteral("INSERT INTO T_PRUEBA (CODIGO, NOMBRE) VALUES ('A', 'uno')"),
                   QStringLiteral("CREATE TABLE T_PRUEBA (CODIGO varchar(4) NOT NULL PRIMARY KEY, NOMBRE varchar(20) NOT NULL)"));
    QString sql = QString::fromUtf8(c.sentencia);
    long filas = 0;
    gDB().EjecutaConsultaSQL(sql, filas);
    db::Errors& errores = gDB().gCnn().errors();
    ASSERT_FALSE(errores.isEmpty()) << c.sentencia;
    // A copy, because MensajeErrorActualizacion clears the collection that errores.first() belongs
    // to.
    const db::DbError error(errores.first());
    testsupport::ScriptedDialogs dialogos;
    dialogos.expectMsgBox().title(c.titulo).promptContains(c.parte).style(16);
    EXPECT_EQ(common::MensajeErrorActualizacion(error, QStringLiteral("CODIGO")), 0);
    EXPECT_TRUE(gDB().gCnn().errors().isEmpty()) << c.sentencia;
  }
}

TEST_F(ErrorComun, MensajeErrorActualizacionPorNumero) {
  const QString conversion = QStringLiteral(
      "Verifique las siguientes opciones: \r\n\r\n1) Ha ingresado letras donde debe ingresar numeros\r\n\r\n"
      "2) Debe ingresar una fecha y el formato es incorrecto\r\n\r\nEn el campo: PRECIO");
  struct Caso {
    // Number of the error passed in. With 3421 it decides alone, and the native 2627 beside it
    // changes nothing; with -2147217900 the native code chooses between the conversion message and
    // ManejaError.
    long numero;
    int nativo;  // 0: the collection is empty
    const char* titulo;
    int respuesta;  // of ManejaError, when it is asked
    int resultado;
    // Whether the collection is empty afterwards. The 1010 case is cleared, while 3421 and 547
    // leave their error in place; with nativo 0 it was empty from the start.
    bool limpia;
  } casos[] = {
      {3421, 2627, "Error en conversion de datos", 0, 0, false},
      {-2147217900, 1010, "Error en conversion de datos ", 0, 0, true},
      {-2147217900, 547, " - Actualizar Datos Aviso al operador!!! - 2 ", ui::vbRetry, ui::vbRetry, false},
      {13, 0, " - Actualizar Datos Aviso al operador!!! - 2 ", ui::vbIgnore, ui::vbIgnore, true},
      {0, 0, nullptr, 0, 0, true},  // error 0: nothing shown, nothing to answer
  };
  for (const Caso& c : casos) {
    SesionPrueba s;
    db::Errors& errores = gDB().gCnn().errors();
    errores.Clear();
    if (c.nativo) errores.add(dbtest::TestEngine::error(c.numero, c.nativo, "23000", "falla"));
    testsupport::ScriptedDialogs dialogos;
    if (c.titulo) {
      auto& caja = dialogos.expectMsgBox().title(c.titulo);
      // The conversion messages give 0. The other boxes come from ManejaError, whose answer is
      // passed on, such as vbRetry for 547.
      if (c.respuesta) caja.answer(c.respuesta);
      if (c.numero == 3421 || c.nativo == 1010) caja.prompt(conversion).style(16);
    }
    EXPECT_EQ(common::MensajeErrorActualizacion(rt::RuntimeError(c.numero, QStringLiteral("falla")), QStringLiteral("PRECIO")),
              c.resultado)
        << c.numero << "/" << c.nativo;
    EXPECT_EQ(errores.isEmpty(), c.limpia) << c.numero << "/" << c.nativo;
  }
}

}  // namespace
}  // namespace manejaerror_test
