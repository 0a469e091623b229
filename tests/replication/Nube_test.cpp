// A replenishment terminal and its central server, over SQLite files opened as the central and
// the remote database: the account data refreshed into the "VPS" settings, the "NP" type for the
// terminal's point of sale, and the saved order copied to the remote database (its units before
// its lines, one transaction, bound values, no change of the remote schema, no resend).
#include "replication/Nube.h"

#include "common/ConexionBaseRemota.h"
#include "data/DB_Dll.h"
#include "data/Secrets.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/SettingsFixture.h"
#include "platform/db/Connection.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/runtime/Conversions.h"
#include "support/CentralNube.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace nube_test {
namespace {

QString lit(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\''); }

const QString kPedido = QStringLiteral("001200000007X");

// The main database (also the family settings' one), the central server and the remote database.
struct Nube {
  Nube() {
    data::Session::reset();
    script = settingstest::abre(data::gDB(), principal);
    principal.execute(nube.ajustes());
    anterior = common::setAbreConexionRemota([this](data::DB_Dll& c) {
      abiertas << c.gDbName;
      logins << c.gUsuario + u'/' + c.gUserPassWord;
      if (c.gDbName == caida) {
        c.gOpenFlag = false;
        return;
      }
      c.OpenServerADODB(false, 3, QString(), true, false);
    });
  }
  ~Nube() {
    common::setAbreConexionRemota(anterior);
    for (data::DB_Dll* b : {&data::gDBCentral(), &data::gDBEstadisticas()})
      if (b->gOpenFlag) {
        b->gCnn().Close();
        b->gOpenFlag = false;
      }
    data::Session::reset();
  }
  void cfg(const char* clave, const QString& valor, const QString& aux = QString(), const char* grupo = "DATOS") {
    principal.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = ") + lit(QLatin1String(clave)));
    principal.execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio, ValorAux) VALUES (") +
                      lit(QLatin1String(grupo)) + QStringLiteral(", ") + lit(QLatin1String(clave)) + QStringLiteral(", ") +
                      lit(valor) + QStringLiteral(", 0, ") + (aux.isNull() ? QStringLiteral("NULL") : lit(aux)) +
                      QStringLiteral(")"));
  }
  QString fila(const char* clave, const char* campo = "Valor") {
    return rt::toText(principal.firstValue(QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE Clave = ") + lit(QLatin1String(clave)),
                                           QLatin1String(campo)));
  }
  QString kv(const char* clave) { return data::CfgKV(QLatin1String(clave)).trimmed(); }

  // The saved order: lines in "KG" (which the remote lacks) and "UN" (which it has).
  void pedido(bool conLineas = true) {
    principal.execute(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, DOMICILIO, COMENTARIOS, Observaciones, "
        "Importe, Fecha) VALUES ('NP', '001200000007X', 0, 'C0001', 'Cliente local', 'D''Angelo 1234', 'Null', NULL, "
        "150.25, '2026-12-18T10:30:00')"));
    // A bit column read as the old layer's texts (the server's driver gave "Verdadero"/"Falso").
    principal->tryExecuteBound(QStringLiteral("UPDATE V_MV_CPTE SET Impreso = 'FALSO', BLOQUEADA = 'VERDADERO', EnComodato = '' "
                                              "WHERE IDCOMPROBANTE = '001200000007X'"),
                               {});
    principal.execute(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('KG', 'Kilogramo')\n"
                                     "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('UN', 'Unidad')"));
    if (!conLineas) return;
    principal.execute(QStringLiteral(
        "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, IDUNIDAD, CANTIDAD) VALUES ('NP', '001200000007X', 'A1', 'KG', 2.5)\n"
        "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, IDUNIDAD, CANTIDAD) VALUES ('NP', '001200000007X', 'A2', 'UN', 3)"));
  }
  // The remote's lines table with the two foreign keys its server's schema has.
  void clavesForaneas() {
    db::Connection& r = remota.connection();
    const QString crear = rt::toText(remota.firstValue(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'V_MV_CPTEINSUMOS'"), QStringLiteral("sql")));
    const qsizetype fin = crear.lastIndexOf(QLatin1Char(')'));
    ASSERT_GT(fin, 0);
    const QString conClaves = crear.left(fin) +
                              QStringLiteral(", CONSTRAINT FK_V_MV_CPTEINSUMOS_V_MA_ARTICULOS FOREIGN KEY (IDARTICULO) REFERENCES "
                                             "V_MA_ARTICULOS (IDARTICULO), CONSTRAINT FK_V_MV_CPTEINSUMOS_V_TA_UNIDAD FOREIGN KEY "
                                             "(IDUNIDAD) REFERENCES V_TA_Unidad (IdUnidad))");
    ASSERT_TRUE(r.tryExecuteBound(QStringLiteral("DROP TABLE V_MV_CPTEINSUMOS"), {}));
    ASSERT_TRUE(r.tryExecuteBound(conClaves, {}));
  }
  QString esquemaRemoto() {
    QStringList l;
    auto rs = remota->Execute(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY name"));
    for (; !rs->EOF(); rs->MoveNext()) l << rt::toText(rs->value(0)) + u'=' + rt::toText(rs->value(1));
    return l.join(QLatin1Char('\n'));
  }
  QStringList remotas(const char* sql) {
    QStringList l;
    auto rs = remota->Execute(QLatin1String(sql));
    for (; !rs->EOF(); rs->MoveNext()) {
      QStringList campos;
      for (int i = 0; i < rs->fieldCount(); ++i) campos << (rs->value(i).isNull() ? QStringLiteral("<null>") : rt::toText(rs->value(i)));
      l << campos.join(QLatin1Char('|'));
    }
    return l;
  }
  bool envia(bool& error) { return replication::EnviaPedidoServidorCentral(QStringLiteral("NP"), kPedido, error); }

  testsupport::TestDatabase principal;
  testsupport::CentralNube nube;
  testsupport::TestDatabase &central = nube.central, &remota = nube.remota;
  std::shared_ptr<dbtest::EngineScript> script;
  common::AbreConexionRemota anterior;
  QStringList abiertas, logins;
  QString caida;  // a database whose server does not answer
  testsupport::ScriptedDialogs dialogs;
};

}  // namespace

// The account's data: the FTP values under "VPS" (the password encrypted), the point-of-sale
// values from the central row of this terminal; what keeps its value when a part is missing.
TEST(ObtieneDatosCuentaNube, GuardaLosDatosDeLaCuenta) {
  struct Caso {
    const char* nombre;
    const char* cuenta;       // CUENTA_NUBE
    const char* local;        // SERVERFTP_LOCAL
    const char* nombreLocal;  // SERVER_CENTRAL_LOCAL
    bool centralCaido, sinProcedimiento, sinFila;
    const char* ftpServer;  // expected FTP_SERVER ("viejo": kept)
    const char* codigoCta;  // expected FTP_CODIGOCTA
    const char* codCliente;  // expected COD_CLIENTE_TPV
  };
  const Caso casos[] = {
      {"completa", "K1", "NO", "srv-local", false, false, false, "ftp.central", "C001", "CL01"},
      {"servidor local", "K1", "si", "srv-local", false, false, false, "srv-local", "C001", "CL01"},
      {"local sin nombre", "K1", "SI", "", false, false, false, "ftp.central", "C001", "CL01"},
      {"sin fila del terminal", "K1", "", "", false, false, true, "ftp.central", "C001", "viejo"},
      {"cuenta desconocida", "K9", "", "", false, false, false, "", "", "viejo"},
      {"sin clave de cuenta", "", "", "", false, false, false, "viejo", "viejo", "viejo"},
      {"central caido", "K1", "", "", true, false, false, "viejo", "viejo", "viejo"},
      {"llamada fallida", "K1", "", "", false, true, false, "viejo", "viejo", "viejo"},
  };
  for (const Caso& c : casos) {
    Nube n;
    n.cfg("CUENTA_NUBE", QString::fromUtf8(c.cuenta));
    n.cfg("SERVERFTP_LOCAL", QString::fromUtf8(c.local));
    n.cfg("SERVER_CENTRAL_LOCAL", QString::fromUtf8(c.nombreLocal));
    for (const char* k : {"FTP_CODIGOCTA", "FTP_SERVER", "FTP_USER", "COD_CLIENTE_TPV", "BASE_SERVER_TPV", "SERVER_REMOTO_TPV",
                          "NOMBRE_REMOTO_TPV"})
      n.cfg(k, QStringLiteral("viejo"), QStringLiteral("aux de ") + QLatin1String(k), "VIEJO");
    if (c.centralCaido) n.caida = n.central.path();
    if (c.sinProcedimiento) n.central.execute(QStringLiteral("DROP TABLE CUENTAS_NUBE"));
    if (c.sinFila) n.central.execute(QStringLiteral("UPDATE V_TA_TPV SET idcliente = 'OTRO'"));

    replication::ObtieneDatosCuentaNube();

    EXPECT_EQ(n.kv("FTP_SERVER"), QString::fromUtf8(c.ftpServer)) << c.nombre;
    EXPECT_EQ(n.kv("FTP_CODIGOCTA"), QString::fromUtf8(c.codigoCta)) << c.nombre;
    EXPECT_EQ(n.kv("COD_CLIENTE_TPV"), QString::fromUtf8(c.codCliente)) << c.nombre;
    EXPECT_EQ(n.fila("FTP_SERVER", "ValorAux"), QStringLiteral("aux de FTP_SERVER")) << c.nombre;
    const bool escribioFtp = QLatin1String(c.ftpServer) != QLatin1String("viejo");
    EXPECT_EQ(n.fila("FTP_SERVER", "Grupo"), escribioFtp ? QStringLiteral("VPS") : QStringLiteral("VIEJO")) << c.nombre;
    EXPECT_TRUE(n.dialogs.asked().empty()) << c.nombre;
  }
}

TEST(ObtieneDatosCuentaNube, ValoresDeLaCuentaYDelTerminal) {
  Nube n;
  replication::ObtieneDatosCuentaNube();
  EXPECT_EQ(n.kv("FTP_USER"), QStringLiteral("usuario1"));
  // The password is kept encrypted; the settings reader gives it plain.
  EXPECT_TRUE(data::secretos::EstaCifrado(n.fila("FTP_PASS")));
  EXPECT_FALSE(n.fila("FTP_PASS").contains(QStringLiteral("cl'ave")));
  EXPECT_EQ(n.kv("FTP_PASS"), QStringLiteral("cl'ave"));
  EXPECT_EQ(n.kv("BASE_SERVER_TPV"), n.remota.path());
  EXPECT_EQ(n.kv("SERVER_REMOTO_TPV"), QStringLiteral("SQLITE"));
  EXPECT_EQ(n.kv("NOMBRE_REMOTO_TPV"), QStringLiteral("Sucursal Norte"));
  for (const char* k : {"FTP_CODIGOCTA", "FTP_PASS", "COD_CLIENTE_TPV", "NOMBRE_REMOTO_TPV"}) {
    EXPECT_EQ(n.fila(k, "Grupo"), QStringLiteral("VPS")) << k;
    EXPECT_EQ(n.fila(k, "PoliticaNegocio"), QStringLiteral("Falso")) << k;
  }
  // A second refresh goes to the central server that answered the first.
  n.abiertas.clear();
  n.cfg("grdbname", QStringLiteral("/no/existe.db"));
  replication::ObtieneDatosCuentaNube();
  EXPECT_EQ(n.abiertas, QStringList{n.central.path()});
}

// The order type for the terminal's point of sale.
TEST(VerificaCpteReposicion, TipoNPParaElPuntoDeVenta) {
  struct Caso {
    const char* nombre;
    const char* sucursal;
    const char* filas;  // NP rows already there
    bool resultado;
    long filasNP;       // NP rows afterwards
    int talonario;      // of the row for the point of sale (0: none)
  };
  const Caso casos[] = {
      {"sin NP", "3", "", true, 1, 1},
      {"NP de otro punto de venta", "3", "('NP', 1, 'NOTA DE PEDIDO', 1)", true, 2, 2},
      {"ya existe", " 3", "('NP', 4, 'NOTA DE PEDIDO', 3)", true, 1, 4},
      {"sin sucursal", "", "", false, 0, 0},
  };
  for (const Caso& c : casos) {
    Nube n;
    n.cfg("TPV_SUCURSAL", QString::fromUtf8(c.sucursal));
    if (*c.filas)
      n.principal.execute(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, X_SUC_DEFAULT) VALUES ") +
                          QLatin1String(c.filas));
    data::Session::current().UnegocioSesion = QStringLiteral("1");
    n.script->sent.clear();
    EXPECT_EQ(replication::VerificaCpteReposicion(), c.resultado) << c.nombre;
    EXPECT_EQ(n.principal.count(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'NP'")), c.filasNP) << c.nombre;
    if (!*c.sucursal) EXPECT_FALSE(n.script->sent.join(QLatin1Char('\n')).contains(QStringLiteral("V_TA_CPTE"), Qt::CaseInsensitive)) << c.nombre;  // nothing asked
    if (!c.talonario) continue;
    const QString donde = QStringLiteral("SELECT * FROM V_TA_CPTE WHERE CODIGO = 'NP' AND X_SUC_DEFAULT = 3");
    EXPECT_EQ(rt::toLong(n.principal.firstValue(donde, QStringLiteral("TALONARIO"))), c.talonario) << c.nombre;
    EXPECT_TRUE(n.script->sent.join(QLatin1Char('\n')).contains(QStringLiteral("X_SUC_DEFAULT='0003'"))) << c.nombre;
  }
}

TEST(VerificaCpteReposicion, ValoresDelTipoYRechazo) {
  Nube n;
  n.cfg("TPV_SUCURSAL", QStringLiteral("3"));
  data::Session::current().UnegocioSesion = QStringLiteral("1");
  ASSERT_TRUE(replication::VerificaCpteReposicion());
  QStringList valores;
  for (const char* campo : {"DESCRIPCION", "SISTEMA", "PIDEVENCIMIENTO", "ModificaNumeracion", "X_NRO_DESDE", "X_NRO_HASTA",
                            "X_SUC_DEFAULT", "LETRAS", "UNEGOCIO", "DEBEHABER", "ES"})
    valores << rt::toText(n.principal.firstValue(QStringLiteral("SELECT * FROM V_TA_CPTE WHERE CODIGO = 'NP'"), QLatin1String(campo)));
  EXPECT_EQ(valores.join(QLatin1Char('|')),
            QStringLiteral("NOTA DE PEDIDO POR REPOSICION|Ventas|0|1|1|99999999|3|X|   1||"));

  // A refused insert: its first description, critical, "Aviso"; false.
  n.cfg("TPV_SUCURSAL", QStringLiteral("5"));
  ASSERT_TRUE(n.principal->tryExecuteBound(
      QStringLiteral("CREATE TRIGGER no_np BEFORE INSERT ON V_TA_CPTE BEGIN SELECT RAISE(ABORT, 'tipo rechazado'); END"), {}));
  n.dialogs.expectMsgBox().promptContains(QStringLiteral("tipo rechazado")).style(ui::vbCritical).title(QStringLiteral("Aviso")).answer(ui::vbOK);
  EXPECT_FALSE(replication::VerificaCpteReposicion());
  EXPECT_EQ(n.principal.count(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'NP'")), 1);
}

// The order in the remote database under the terminal's account, its units before its lines, on
// a remote whose lines carry their two foreign keys; the remote schema as it was.
TEST(EnviaPedidoServidorCentral, ElPedidoLlegaALaBaseRemota) {
  Nube n;
  n.pedido();
  n.remota.execute(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('UN', 'Unidad remota')\n"
                                  "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A1', 'Harina')\n"
                                  "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A2', 'Azucar')"));
  n.clavesForaneas();
  // The remote login, its password kept encrypted.
  n.cfg("USER_REMOTO_TPV", QStringLiteral("terminal"), QString(), "VPS");
  n.cfg("PASS_REMOTO_TPV", data::secretos::Cifra(QStringLiteral("PASS_REMOTO_TPV"), QStringLiteral("se'creta")), QString(), "VPS");
  const QString esquema = n.esquemaRemoto();
  bool error = false;
  EXPECT_TRUE(n.envia(error));
  EXPECT_FALSE(error);
  ASSERT_EQ(n.abiertas.size(), 2);
  EXPECT_EQ(n.abiertas.last(), n.remota.path());
  EXPECT_EQ(n.logins.last(), QStringLiteral("terminal/se'creta"));
  EXPECT_TRUE(n.dialogs.asked().empty());
  EXPECT_EQ(n.remotas("SELECT TC, IDCOMPROBANTE, CUENTA, Nombre, DOMICILIO, COMENTARIOS, Observaciones, Importe, Impreso, "
                      "BLOQUEADA, EnComodato, FINALIZADA FROM V_MV_CPTE"),
            QStringList{QStringLiteral("NP|001200000007X|CL01|Sucursal Norte|D'Angelo 1234|Null|<null>|150,25|Falso|Verdadero|Falso|Falso")});
  EXPECT_EQ(n.remota.count(QStringLiteral("V_MV_CPTE WHERE Impreso = 0 AND BLOQUEADA = 1 AND EnComodato = 0")), 1);
  EXPECT_EQ(rt::toText(n.remota.firstValue(QStringLiteral("SELECT Fecha FROM V_MV_CPTE"), QStringLiteral("Fecha"))),
            rt::toText(n.principal.firstValue(QStringLiteral("SELECT Fecha FROM V_MV_CPTE"), QStringLiteral("Fecha"))));
  EXPECT_EQ(n.remotas("SELECT IDARTICULO, IDUNIDAD, CANTIDAD FROM V_MV_CPTEINSUMOS ORDER BY IDARTICULO"),
            (QStringList{QStringLiteral("A1|KG|2,5"), QStringLiteral("A2|UN|3")}));
  EXPECT_EQ(n.remotas("SELECT IdUnidad, Descripcion FROM V_TA_Unidad ORDER BY IdUnidad"),
            (QStringList{QStringLiteral("KG  |Kilogramo"), QStringLiteral("UN|Unidad remota")}));
  EXPECT_EQ(n.esquemaRemoto(), esquema);

  // The same order again: nothing written, and it counts as sent.
  EXPECT_TRUE(n.envia(error));
  EXPECT_EQ(n.remota.count(QStringLiteral("V_MV_CPTE")), 1);
  EXPECT_EQ(n.remota.count(QStringLiteral("V_MV_CPTEINSUMOS")), 2);
  EXPECT_FALSE(error);
}

// What the remote refuses leaves nothing of the order there: both boxes' first half here (the
// form shows the second), ErrorEnvio set.
TEST(EnviaPedidoServidorCentral, RechazosDeLaBaseRemota) {
  struct Caso {
    const char* nombre;
    bool cabeceraDuplicada;  // the remote holds another account's order with this number
    bool articuloFaltante;   // the remote's foreign keys and an article it lacks
  };
  const Caso casos[] = {{"cabecera rechazada", true, false}, {"linea rechazada", false, true}};
  for (const Caso& c : casos) {
    Nube n;
    n.pedido();
    if (c.cabeceraDuplicada)
      n.remota.execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('NP', "
                                      "'001200000007X', 0, 'OTRA')"));
    if (c.articuloFaltante) {
      n.remota.execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A1', 'Harina')\n"
                                      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('UN', 'Unidad')"));
      n.clavesForaneas();
    }
    const QString esquema = n.esquemaRemoto();
    n.dialogs.expectMsgBox().promptContains(QStringLiteral("Error en base de datos ")).style(ui::vbInformation).title(QStringLiteral("Atencion")).answer(ui::vbOK);
    helper::progreso().Muestra(QStringLiteral("Grabando"));
    bool error = false;
    EXPECT_FALSE(n.envia(error)) << c.nombre;
    EXPECT_TRUE(error) << c.nombre;
    EXPECT_FALSE(helper::progreso().ventana().isShown()) << c.nombre;  // closed before the box
    EXPECT_EQ(n.remota.count(QStringLiteral("V_MV_CPTE WHERE CUENTA = 'CL01'")), 0) << c.nombre;
    EXPECT_EQ(n.remota.count(QStringLiteral("V_MV_CPTEINSUMOS")), 0) << c.nombre;
    EXPECT_EQ(n.remota.count(QStringLiteral("V_TA_Unidad WHERE IdUnidad = 'KG'")), 0) << c.nombre;
    EXPECT_EQ(n.esquemaRemoto(), esquema) << c.nombre;
    if (c.articuloFaltante) {
      EXPECT_TRUE(esquema.contains(QStringLiteral("FK_V_MV_CPTEINSUMOS_V_MA_ARTICULOS")));
      EXPECT_TRUE(esquema.contains(QStringLiteral("FK_V_MV_CPTEINSUMOS_V_TA_UNIDAD")));
    }
    // Nothing left open there: the next send starts clean.
    EXPECT_EQ(rt::toLong(n.remota.firstValue(QStringLiteral("SELECT @@TRANCOUNT AS N"), QStringLiteral("N"), &data::gDBCentral().gCnn())), 0);
  }
}

// Nothing to send: false without a box, ErrorEnvio as it came; an order without lines: its
// header only.
TEST(EnviaPedidoServidorCentral, NadaQueEnviarYPedidoSinLineas) {
  struct Caso {
    const char* nombre;
    bool sinCuentaRemota, remotaCaida, sinPedido, sinClaveDeCuenta, sinLineas;
    bool resultado;
    long cabeceras, lineas;
    bool intentaRemota;
  };
  const Caso casos[] = {
      {"sin cuenta remota", true, false, false, false, false, false, 0, 0, false},
      {"remota caida", false, true, false, false, false, false, 0, 0, true},
      {"pedido inexistente", false, false, true, false, false, false, 0, 0, true},
      {"con los valores guardados", false, false, false, true, false, true, 1, 2, true},
      {"sin lineas", false, false, false, false, true, true, 1, 0, true},
  };
  for (const Caso& c : casos) {
    Nube n;
    if (!c.sinPedido) n.pedido(!c.sinLineas);
    if (c.sinCuentaRemota) n.central.execute(QStringLiteral("UPDATE V_TA_TPV SET CodCliente = ''"));
    if (c.remotaCaida) n.caida = n.remota.path();
    if (c.sinClaveDeCuenta) {
      // No account key: the send goes on with what an earlier refresh stored.
      n.cfg("CUENTA_NUBE", QString());
      n.cfg("COD_CLIENTE_TPV", QStringLiteral("CL01"), QString(), "VPS");
      n.cfg("BASE_SERVER_TPV", n.remota.path(), QString(), "VPS");
      n.cfg("SERVER_REMOTO_TPV", QStringLiteral("SQLITE"), QString(), "VPS");
      n.cfg("NOMBRE_REMOTO_TPV", QStringLiteral("Guardado"), QString(), "VPS");
    }
    bool error = true;  // never set false
    EXPECT_EQ(n.envia(error), c.resultado) << c.nombre;
    EXPECT_TRUE(error) << c.nombre;
    EXPECT_TRUE(n.dialogs.asked().empty()) << c.nombre;
    EXPECT_EQ(n.abiertas.contains(n.remota.path()), c.intentaRemota) << c.nombre;
    EXPECT_EQ(n.remota.count(QStringLiteral("V_MV_CPTE")), c.cabeceras) << c.nombre;
    EXPECT_EQ(n.remota.count(QStringLiteral("V_MV_CPTEINSUMOS")), c.lineas) << c.nombre;
  }
}
}  // namespace nube_test
