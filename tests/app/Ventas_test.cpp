// The real program, run under offscreen with its dialogs answered from a script file, against a
// fixture database of its own.
#include "data/PasswordHash.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

using namespace data;

namespace {

constexpr int kLargoRegistro = 1202;

QString lit(const QString& s) { return QStringLiteral("'") + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QStringLiteral("'"); }

QString operadores() {
  QString f;
  const auto op = [&](const char* nombre, const char* clave, const char* caja, int admin) {
    f += QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador) VALUES (") +
         lit(QString::fromUtf8(nombre)) + QStringLiteral(", 'KQ000PR', 0, ") +
         lit(claves::HashClave(QString::fromUtf8(clave), claves::kIteracionesMinimas)) + QStringLiteral(", ") +
         lit(QString::fromUtf8(caja)) + QStringLiteral(", ") + QString::number(admin) + QStringLiteral(")\n");
  };
  op("JUAN", "clave1", "   2", 0);
  op("JEFA", "jefa", "   1", 1);
  f += QStringLiteral("INSERT INTO V_TA_CAJAS VALUES ('   1', 'CAJA UNO')\nINSERT INTO V_TA_CAJAS VALUES ('   2', 'CAJA DOS')\n");
  return f;
}

struct Corrida {
  int codigo = -1;
  QStringList registro;  // the dialog log, one line each
  QString error;         // the standard error
  QStringList lineas(const QString& tipo) const {
    QStringList r;
    for (const QString& l : registro)
      if (l.startsWith(tipo + QLatin1Char('\t'))) r << l;
    return r;
  }
  QString inicio() const {
    const QStringList l = lineas(QStringLiteral("inicio"));
    return l.isEmpty() ? QString() : l.first();
  }
};

class Programa : public ::testing::Test {
 protected:
  Programa() : db(operadores()), home(testsupport::freshFolder(QStringLiteral("home"))),
               tmp(testsupport::freshFolder(QStringLiteral("tmp"))) {}

  QString linea(const QString& resto) const {
    return QStringLiteral("@Server=SQLITE;@DbName=") + db.path() + QStringLiteral(";") + resto;
  }

  Corrida corre(const QStringList& args, const QStringList& guion = {}, const QByteArray& entrada = {}) {
    static int n = 0;
    ++n;
    const QString archivoGuion = QDir(tmp).filePath(QStringLiteral("guion-%1.txt").arg(n));
    const QString archivoRegistro = QDir(tmp).filePath(QStringLiteral("registro-%1.txt").arg(n));
    {
      QFile f(archivoGuion);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(guion.join(QLatin1Char('\n')).toUtf8());
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VENTAS_HOME"), home);
    env.insert(QStringLiteral("VENTAS_TMP"), tmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VENTAS_DIALOG_SCRIPT"), archivoGuion);
    env.insert(QStringLiteral("VENTAS_DIALOG_LOG"), archivoRegistro);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VENTAS_BINARY), args);
    EXPECT_TRUE(p.waitForStarted(10000));
    if (!entrada.isEmpty()) p.write(entrada);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
      p.kill();
      p.waitForFinished();
      ADD_FAILURE() << "el programa no terminó";
    }
    Corrida c;
    c.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    c.error = QString::fromUtf8(p.readAllStandardError());
    QFile r(archivoRegistro);
    if (r.open(QIODevice::ReadOnly)) c.registro = QString::fromUtf8(r.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return c;
  }

  long cuenta(const QString& desde) { return db.count(desde); }
  rt::Value valor(const QString& sql, const QString& campo) { return db.firstValue(sql, campo); }
  QByteArray archivo(const QString& nombre) const {
    QFile f(QDir(home).filePath(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  testsupport::TestDatabase db;
  QString home;
  QString tmp;
};

TEST_F(Programa, OperadorYClaveCorrectos) {
  const Corrida c = corre({linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;@Caja=2;"))}, {QStringLiteral("cerrar")});
  ASSERT_EQ(c.codigo, 0) << c.error.toStdString();
  EXPECT_TRUE(c.lineas(QStringLiteral("inesperado")).isEmpty()) << c.registro.join(QLatin1Char('\n')).toStdString();
  const QString inicio = c.inicio();
  for (const char* parte : {"UsuarioLogeado=JUAN\t", "IdCaja=2\t", "SegundosTimeOut=90\t", "gEsAdmin=0\t",
                            "ClaveUsuarioLogeado=vacia"})
    EXPECT_TRUE(inicio.contains(QString::fromUtf8(parte))) << parte << " en " << inicio.toStdString();
  // One access row, closed when the window closed.
  ASSERT_EQ(cuenta(QStringLiteral("Control_Acceso")), 1);
  EXPECT_EQ(rt::toText(valor(QStringLiteral("SELECT * FROM Control_Acceso"), QStringLiteral("NombreUsuario"))), QStringLiteral("JUAN"));
  EXPECT_FALSE(valor(QStringLiteral("SELECT * FROM Control_Acceso"), QStringLiteral("EGRESO")).isNull());
  // The statistics setting missing: 90 seconds, and the key left stored with 0.
  EXPECT_EQ(rt::toText(valor(QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE Clave = 'TimeOut'"), QStringLiteral("Valor"))),
            QStringLiteral("0"));
  // The query masks, written once.
  QByteArray mascaras = archivo(QStringLiteral("consultas.kvw"));
  ASSERT_EQ(mascaras.size(), 11 * kLargoRegistro);
  EXPECT_TRUE(mascaras.startsWith("ARTICULOS "));
  {
    QFile f(QDir(home).filePath(QStringLiteral("consultas.kvw")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("marca");
  }
  const Corrida otra = corre({linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;"))}, {QStringLiteral("cerrar")});
  ASSERT_EQ(otra.codigo, 0) << otra.error.toStdString();
  EXPECT_EQ(archivo(QStringLiteral("consultas.kvw")), mascaras + "marca");
  EXPECT_EQ(cuenta(QStringLiteral("Control_Acceso WHERE EGRESO IS NOT NULL")), 2);
}

TEST_F(Programa, IngresoAvaladoConElSecretoConfigurado) {
  const QByteArray secreto = "secreto-de-la-familia";
  const Corrida config = corre({QStringLiteral("--set-config"), QStringLiteral("ClaveIngresoAvalado")}, {}, secreto + "\n");
  ASSERT_EQ(config.codigo, 0) << config.error.toStdString();
  const QByteArray ini = archivo(QStringLiteral("KQ000pr.INI"));
  EXPECT_TRUE(ini.contains("ClaveIngresoAvalado=ENC1:"));
  EXPECT_FALSE(ini.contains(secreto));
  const Corrida c = corre({linea(QStringLiteral("@Usuario=VENTAS;@Password=") + QString::fromUtf8(secreto) +
                                 QStringLiteral(";@UsuarioLogeado=JEFA;"))},
                          {QStringLiteral("cerrar")});
  ASSERT_EQ(c.codigo, 0) << c.error.toStdString();
  EXPECT_EQ(c.registro.size(), 1) << c.registro.join(QLatin1Char('\n')).toStdString();  // nothing asked
  EXPECT_TRUE(c.inicio().contains(QStringLiteral("UsuarioLogeado=JEFA\t")));
  EXPECT_TRUE(c.inicio().contains(QStringLiteral("gEsAdmin=1\t")));
}

TEST_F(Programa, TresClavesMalasTerminanElPrograma) {
  QStringList guion{QStringLiteral("msgbox")};
  for (int i = 0; i < 3; ++i)
    guion << QStringLiteral("modal frmAcceso TxtUserId=JUAN \"TxtUserPassword=no es\" click=CmdAceptar") << QStringLiteral("msgbox");
  guion << QStringLiteral("msgbox");
  const Corrida c = corre({linea(QStringLiteral("@Usuario=JUAN;@Password=mala;"))}, guion);
  EXPECT_EQ(c.codigo, 5);
  EXPECT_TRUE(c.lineas(QStringLiteral("inesperado")).isEmpty()) << c.registro.join(QLatin1Char('\n')).toStdString();
  const QStringList cajas = c.lineas(QStringLiteral("msgbox"));
  ASSERT_EQ(cajas.size(), 5);
  EXPECT_TRUE(cajas[0].contains(QStringLiteral("El usuario o clave en la base de datos es incorrecto!")));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(cajas[i].endsWith(QStringLiteral("\tAtencion\tUsuario o Clave incorrecta"))) << cajas[i].toStdString();
  EXPECT_TRUE(cajas[4].contains(QStringLiteral("Demasiados intentos para iniciar sesión!")));
  EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTEACCIONES WHERE Tipo_accion = 'A' AND Usuario = 'JUAN' AND "
                                  "SYSTEMUSER = 'Intento de inicio de sesion fallido'")),
            3);
  EXPECT_EQ(cuenta(QStringLiteral("Control_Acceso")), 0);
  EXPECT_FALSE(c.error.contains(QStringLiteral("no es")));
}

TEST_F(Programa, LineaVaciaPideLaConexionPrimero) {
  const Corrida c = corre({}, {QStringLiteral("modal frmAcceso CboPlataformaDB=SQLite TxtDbName=") + db.path() +
                                   QStringLiteral(" click=CmdAceptar"),
                               QStringLiteral("msgbox"),
                               QStringLiteral("modal frmAcceso TxtUserId=JUAN TxtUserPassword=clave1 click=CmdAceptar"),
                               QStringLiteral("cerrar")});
  ASSERT_EQ(c.codigo, 0) << c.error.toStdString() << c.registro.join(QLatin1Char('\n')).toStdString();
  ASSERT_FALSE(c.registro.isEmpty());
  EXPECT_TRUE(c.registro.first().startsWith(QStringLiteral("modal\tfrmAcceso\tControl de Acceso")));
  EXPECT_TRUE(c.lineas(QStringLiteral("inesperado")).isEmpty()) << c.registro.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(c.inicio().contains(QStringLiteral("UsuarioLogeado=JUAN\t")));
  EXPECT_TRUE(c.inicio().contains(QStringLiteral("IdCaja=1\t")));
}

TEST_F(Programa, BaseDeEstadisticas) {
  struct Caso {
    const char* que;
    const char* base;       // configured statistics database; empty: the main file
    const char* timeout;    // stored "TimeOut"; empty: none
    const char* segundos;
  } casos[] = {
      {"inalcanzable", "/no/existe/estadisticas.db", "30", "90"},  // the main file's 30 is not read
      {"treinta segundos", "", "30", "30"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'TimeOut'"));
    if (*k.timeout)
      db.execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('BaseDeDatos', 'TimeOut', ") +
                 lit(QString::fromUtf8(k.timeout)) + QStringLiteral(", 0)"));
    ASSERT_EQ(corre({QStringLiteral("--set-config"), QStringLiteral("BaseEstadisticas")}, {}, QByteArray(k.base) + "\n").codigo, 0);
    const Corrida c = corre({linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;"))}, {QStringLiteral("cerrar")});
    ASSERT_EQ(c.codigo, 0) << c.error.toStdString();
    EXPECT_TRUE(c.inicio().contains(QStringLiteral("SegundosTimeOut=") + QString::fromUtf8(k.segundos) + QLatin1Char('\t')))
        << c.inicio().toStdString();
    EXPECT_TRUE(c.lineas(QStringLiteral("inesperado")).isEmpty()) << c.registro.join(QLatin1Char('\n')).toStdString();
  }
}

TEST_F(Programa, CambioDeClaveDeUnOperador) {
  const QString base = QStringLiteral("@Server=SQLITE;@DbName=") + db.path() + QStringLiteral(";");
  struct Caso {
    const char* que;
    const char* operador;
    QByteArray entrada;
    bool ok;
  } casos[] = {
      {"operador existente", "juan", "nueva clave\n", true},
      {"operador inexistente", "NADIE", "x\n", false},
      {"clave vacía", "JUAN", "\n", false},
      {"sin entrada", "JUAN", "", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    const Corrida c = corre({QStringLiteral("--set-password"), QString::fromUtf8(k.operador), base}, {}, k.entrada);
    EXPECT_EQ(c.codigo == 0, k.ok) << c.error.toStdString();
    EXPECT_FALSE(c.error.contains(QStringLiteral("nueva clave")));
  }
  const QString guardado = rt::toText(valor(QStringLiteral("SELECT * FROM TA_USUARIOS WHERE NOMBRE = 'JUAN'"), QStringLiteral("Password")));
  EXPECT_TRUE(claves::VerificaClave(QStringLiteral("nueva clave"), guardado));
  EXPECT_FALSE(claves::VerificaClave(QStringLiteral("clave1"), guardado));
  const Corrida c = corre({linea(QStringLiteral("@Usuario=JUAN;@Password=nueva clave;"))}, {QStringLiteral("cerrar")});
  EXPECT_EQ(c.codigo, 0) << c.error.toStdString();
}

TEST_F(Programa, DemoCreaSuBaseEIngresaConElOperadorDemo) {
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    const Corrida c = corre({QStringLiteral("--demo")}, {QStringLiteral("cerrar")});
    ASSERT_EQ(c.codigo, 0) << c.error.toStdString();
    EXPECT_TRUE(c.lineas(QStringLiteral("inesperado")).isEmpty()) << c.registro.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(c.inicio().contains(QStringLiteral("UsuarioLogeado=DEMO\t")));
    EXPECT_TRUE(QFile::exists(QDir(home).filePath(QStringLiteral("ventas-demo.db"))));
  }
  db::Connection demo;
  demo.Open(testsupport::sqliteConnectionString(QDir(home).filePath(QStringLiteral("ventas-demo.db"))));
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Control_Acceso WHERE NombreUsuario = 'DEMO' AND EGRESO IS NOT NULL"), &demo);
  EXPECT_EQ(rs.value(0).intValue(), 2);
  rs.Close();
}

}  // namespace
