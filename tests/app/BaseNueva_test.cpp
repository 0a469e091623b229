// A shop's own database made by the real program: `ventas --crea-base` with the installer's file,
// or the connection dialog offering it for a file that does not exist; the administrator then
// logs in with the password the installer gave.
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace basenueva_test {
namespace {

struct Corrida {
  int codigo = -1;
  QString error;
  QStringList registro;
  QString inicio() const {
    for (const QString& l : registro)
      if (l.startsWith(QStringLiteral("inicio\t"))) return l;
    return {};
  }
};

class BaseNuevaPrograma : public ::testing::Test {
 protected:
  BaseNuevaPrograma()
      : home(testsupport::freshFolder(QStringLiteral("home"))), tmp(testsupport::freshFolder(QStringLiteral("tmp"))),
        base(QDir(testsupport::freshFolder(QStringLiteral("tienda"))).filePath(QStringLiteral("tienda.db"))) {}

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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VENTAS_HOME"), home);
    env.insert(QStringLiteral("VENTAS_TMP"), tmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VENTAS_DIALOG_SCRIPT"), archivoGuion);
    env.insert(QStringLiteral("VENTAS_DIALOG_LOG"), archivoRegistro);
    QProcess p;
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

  QString home, tmp, base;
};

std::string txt(const Corrida& c) { return (c.error + QLatin1Char('\n') + c.registro.join(QLatin1Char('\n'))).toStdString(); }

}  // namespace

TEST_F(BaseNuevaPrograma, CreaBaseConElArchivoDelInstaladorYElAdministradorEntra) {
  const Corrida creada = corre({QStringLiteral("--crea-base"), base, QStringLiteral(VENTAS_SOURCE_DIR "/db/negocio.sql")}, {},
                               "Clave de la tienda\nClave de la tienda\n");
  ASSERT_EQ(creada.codigo, 0) << txt(creada);
  EXPECT_TRUE(QFileInfo::exists(base));
  EXPECT_FALSE(creada.error.contains(QStringLiteral("Clave de la tienda")));

  const QString linea = QStringLiteral("@Server=SQLITE;@DbName=") + base + QStringLiteral(";@Usuario=ADMIN;");
  const Corrida entra = corre({linea + QStringLiteral("@Password=Clave de la tienda;@Caja=1;")}, {QStringLiteral("cerrar")});
  ASSERT_EQ(entra.codigo, 0) << txt(entra);
  EXPECT_TRUE(entra.inicio().contains(QStringLiteral("UsuarioLogeado=ADMIN\t"))) << txt(entra);
  EXPECT_TRUE(entra.inicio().contains(QStringLiteral("gEsAdmin=1"))) << txt(entra);

  // No built-in password: a guess is refused, the login dialog cancelled ends the program.
  const Corrida adivina = corre({linea + QStringLiteral("@Password=admin;@Caja=1;")},
                                {QStringLiteral("msgbox"), QStringLiteral("modal frmAcceso click=CmdCancelar")});
  EXPECT_NE(adivina.codigo, 0);
  EXPECT_TRUE(adivina.inicio().isEmpty()) << txt(adivina);

  // Never a second database over the first.
  const QByteArray antes = [&] {
    QFile f(base);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  const Corrida otra = corre({QStringLiteral("--crea-base"), base}, {}, "otra\n");
  EXPECT_EQ(otra.codigo, 1);
  EXPECT_TRUE(otra.error.contains(QStringLiteral("Ya existe"))) << txt(otra);
  QFile f(base);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), antes);
}

TEST_F(BaseNuevaPrograma, ElDialogoOfreceCrearLaBaseQueNoExiste) {
  const QString pedido = QStringLiteral("modal frmAcceso CboPlataformaDB=SQLite TxtDbName=") + base +
                         QStringLiteral(" TxtUserId=admin \"TxtUserPassword=Clave nueva\" click=CmdAceptar");
  struct Caso {
    const char* nombre;
    QStringList guion;
    bool creada;
    bool entra;
  } casos[] = {
      // "No" goes on with the file as typed: the connection fails, and not retrying it ends the
      // program without a file.
      {"no la crea", {pedido, QStringLiteral("msgbox no"), QStringLiteral("msgbox no")}, false, false},
      // "Sí" makes it; the operator is in with the name and password the dialog gave it.
      {"la crea", {pedido, QStringLiteral("msgbox yes"), QStringLiteral("cerrar")}, true, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    QFile::remove(base);
    const Corrida c = corre({}, k.guion);
    EXPECT_EQ(QFileInfo::exists(base), k.creada) << txt(c);
    EXPECT_EQ(c.codigo == 0, k.entra) << txt(c);
    if (k.entra) EXPECT_TRUE(c.inicio().contains(QStringLiteral("UsuarioLogeado=ADMIN\t"))) << txt(c);
    for (const QString& l : c.registro) EXPECT_FALSE(l.startsWith(QStringLiteral("inesperado"))) << txt(c);
  }
}

// The menu entry ("ventas --estacion") opens the station's own database: made with --crea-base
// --estacion, or the first one its "Control de Acceso" got into. Each morning only the password is
// typed, with no box saying it was wrong first; the password is never kept.
TEST_F(BaseNuevaPrograma, LaEntradaDelMenuRecuerdaLaBaseDeLaEstacion) {
  const QString linea = QStringLiteral("@Server=SQLITE;@DbName=") + base + QStringLiteral(";@Usuario=ADMIN;@Caja=1;");
  const Corrida creada = corre({QStringLiteral("--crea-base"), base, QStringLiteral("--estacion")}, {}, "Tienda 1\nTienda 1\n");
  ASSERT_EQ(creada.codigo, 0) << txt(creada);
  EXPECT_TRUE(creada.error.contains(linea)) << txt(creada);
  const auto ini = [&] {
    QFile f(QDir(home).filePath(QStringLiteral("KQ000pr.INI")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  };
  EXPECT_TRUE(ini().contains(QStringLiteral("Conexion=") + linea)) << ini().toStdString();
  for (int manana = 0; manana < 2; ++manana) {
    SCOPED_TRACE(manana);
    const Corrida c = corre({QStringLiteral("--estacion")},
                            {QStringLiteral("modal frmAcceso \"TxtUserPassword=Tienda 1\" click=CmdAceptar"), QStringLiteral("cerrar")});
    ASSERT_EQ(c.codigo, 0) << txt(c);
    EXPECT_TRUE(c.registro.first().startsWith(QStringLiteral("modal\tfrmAcceso"))) << txt(c);
    EXPECT_TRUE(c.inicio().contains(QStringLiteral("UsuarioLogeado=ADMIN\t"))) << txt(c);
  }
  EXPECT_FALSE(ini().contains(QStringLiteral("Tienda 1")));

  // A station that remembers nothing: the first database its dialog got into is the next start's.
  QFile::remove(QDir(home).filePath(QStringLiteral("KQ000pr.INI")));
  const Corrida primera = corre({QStringLiteral("--estacion")},
                                {QStringLiteral("modal frmAcceso CboPlataformaDB=SQLite TxtDbName=") + base +
                                     QStringLiteral(" TxtUserId=ADMIN \"TxtUserPassword=Tienda 1\" click=CmdAceptar"),
                                 QStringLiteral("cerrar")});
  ASSERT_EQ(primera.codigo, 0) << txt(primera);
  EXPECT_TRUE(ini().contains(QStringLiteral("Conexion=") + linea)) << ini().toStdString();
  // Without the option nothing is read or written: the family's own command lines stay as they are.
  QFile::remove(QDir(home).filePath(QStringLiteral("KQ000pr.INI")));
  const Corrida sinOpcion = corre({}, {QStringLiteral("modal frmAcceso click=CmdCancelar")});
  EXPECT_NE(sinOpcion.codigo, 0);
  EXPECT_FALSE(ini().contains(QStringLiteral("Conexion=")));
}

// The demo's pictures and logo stay with the demo: a shop's database made after the demo ran
// shows none of them, while a picture of the shop's own left in the old shared folder is still
// found by it.
TEST_F(BaseNuevaPrograma, LasImagenesDeLaDemoNoPasanALaBaseDeLaTienda) {
  ASSERT_EQ(corre({QStringLiteral("--demo")}, {QStringLiteral("cerrar")}).codigo, 0);
  const QString compartida = QDir(home).filePath(QStringLiteral("Imagenes/ImagenesWeb"));
  ASSERT_TRUE(QFileInfo::exists(QDir(compartida).filePath(QStringLiteral("logo.jpg"))));
  {
    QFile propia(QDir(compartida).filePath(QStringLiteral("thumbs3/7001.bmp")));
    ASSERT_TRUE(propia.open(QIODevice::WriteOnly));
    propia.write("la foto de la tienda");
  }
  ASSERT_EQ(corre({QStringLiteral("--crea-base"), base}, {}, "Tienda 1\nTienda 1\n").codigo, 0);
  const QString linea = QStringLiteral("@Server=SQLITE;@DbName=") + base + QStringLiteral(";@Usuario=ADMIN;@Password=Tienda 1;");
  const Corrida c = corre({linea}, {QStringLiteral("cerrar")});
  ASSERT_EQ(c.codigo, 0) << txt(c);
  const QDir propia(QFileInfo(base).absolutePath() + QStringLiteral("/tienda-archivos/Imagenes/ImagenesWeb"));
  EXPECT_TRUE(QFileInfo::exists(propia.filePath(QStringLiteral("thumbs3/7001.bmp"))));
  EXPECT_FALSE(QFileInfo::exists(propia.filePath(QStringLiteral("logo.jpg"))));
  EXPECT_FALSE(QFileInfo::exists(propia.filePath(QStringLiteral("thumbs3/1001.bmp"))));
  // The demo still finds its own where they were.
  EXPECT_EQ(corre({QStringLiteral("--demo")}, {QStringLiteral("cerrar")}).codigo, 0);
  EXPECT_TRUE(QFileInfo::exists(QDir(compartida).filePath(QStringLiteral("logo.jpg"))));
}
}  // namespace basenueva_test
