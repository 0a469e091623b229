// The program's temporary folder: VENTAS_TMP when given, else each user's own (never the
// system's shared one, where a folder made by one user refuses the next).
#include "platform/runtime/Paths.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <functional>

#include <gtest/gtest.h>

namespace paths_test {
namespace {

// The environment variables of the case, put back when it ends.
struct Entorno {
  explicit Entorno(std::initializer_list<std::pair<const char*, QString>> valores) {
    for (const auto& [nombre, valor] : valores) {
      antes.push_back({nombre, qgetenv(nombre), qEnvironmentVariableIsSet(nombre)});
      if (valor.isNull()) qunsetenv(nombre);
      else qputenv(nombre, valor.toUtf8());
    }
  }
  ~Entorno() {
    for (const auto& a : antes) {
      if (a.habia) qputenv(a.nombre, a.valor);
      else qunsetenv(a.nombre);
    }
  }
  struct Anterior {
    const char* nombre;
    QByteArray valor;
    bool habia;
  };
  std::vector<Anterior> antes;
};

}  // namespace

TEST(CarpetaTemporal, CadaUsuarioLaSuyaFueraDeLaDelSistema) {
  const QString uno = testsupport::freshFolder(QStringLiteral("usuario-uno"));
  const QString dos = testsupport::freshFolder(QStringLiteral("usuario-dos"));
  const QString cache = testsupport::freshFolder(QStringLiteral("cache"));
  struct Caso {
    const char* nombre;
    QString home, xdgCache, ventasTmp;
    QString esperada;
  } casos[] = {
      {"el primer usuario", uno, QString(), QString(), uno + QStringLiteral("/.cache/ventas/tmp")},
      {"el segundo usuario", dos, QString(), QString(), dos + QStringLiteral("/.cache/ventas/tmp")},
      {"su propia carpeta de caché", uno, cache, QString(), cache + QStringLiteral("/ventas/tmp")},
      {"una carpeta de caché relativa no vale", uno, QStringLiteral("relativa"), QString(), uno + QStringLiteral("/.cache/ventas/tmp")},
      {"VENTAS_TMP manda", uno, cache, dos + QStringLiteral("/tmp-dada"), dos + QStringLiteral("/tmp-dada")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Entorno e{{"HOME", c.home}, {"XDG_CACHE_HOME", c.xdgCache}, {"VENTAS_TMP", c.ventasTmp}};
    const QString carpeta = rt::tempFolder();
    EXPECT_EQ(carpeta.toStdString(), QDir::cleanPath(c.esperada).toStdString());
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
    if (c.ventasTmp.isNull()) {
      // Only its owner reads or writes it.
      EXPECT_EQ(QFile::permissions(carpeta) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                QFile::Permissions());
    }
  }
}

// A file found without regard to case sees at once what was made, renamed or removed in the
// folder just before, also right after an earlier look found the folder otherwise.
TEST(ArchivoSinMayusculas, VeCadaCambioDeLaCarpetaEnSeguida) {
  const QString carpeta = testsupport::freshFolder(QStringLiteral("sin-mayusculas"));
  const QString pedido = QStringLiteral("cae_otorgados.txt");
  const auto crea = [&](const QString& nombre) {
    QFile f(carpeta + QLatin1Char('/') + nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  const auto renombra = [&](const QString& de, const QString& a) {
    ASSERT_TRUE(QFile::rename(carpeta + QLatin1Char('/') + de, carpeta + QLatin1Char('/') + a));
  };
  const auto borra = [&](const QString& nombre) { ASSERT_TRUE(QFile::remove(carpeta + QLatin1Char('/') + nombre)); };
  struct Paso {
    const char* nombre;
    std::function<void()> cambio;
    QString esperado;
  } pasos[] = {
      {"ninguno: el nombre pedido", [] {}, pedido},
      {"otro archivo no cuenta", [&] { crea(QStringLiteral("otro.txt")); }, pedido},
      {"hecho con mayúsculas", [&] { crea(QStringLiteral("CAE_OTORGADOS.TXT")); }, QStringLiteral("CAE_OTORGADOS.TXT")},
      {"renombrado", [&] { renombra(QStringLiteral("CAE_OTORGADOS.TXT"), QStringLiteral("Cae_Otorgados.txt")); },
       QStringLiteral("Cae_Otorgados.txt")},
      {"borrado", [&] { borra(QStringLiteral("Cae_Otorgados.txt")); }, pedido},
      {"hecho otra vez", [&] { crea(QStringLiteral("CAE_otorgados.TXT")); }, QStringLiteral("CAE_otorgados.TXT")},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.nombre);
    p.cambio();
    EXPECT_EQ(rt::findFileNoCase(carpeta, pedido).toStdString(), (carpeta + QLatin1Char('/') + p.esperado).toStdString());
    // Asked again with nothing changed: the same.
    EXPECT_EQ(rt::findFileNoCase(carpeta, pedido).toStdString(), (carpeta + QLatin1Char('/') + p.esperado).toStdString());
  }
  // The folder gone: the name as given.
  ASSERT_TRUE(QDir(carpeta).removeRecursively());
  EXPECT_EQ(rt::findFileNoCase(carpeta, pedido).toStdString(), (carpeta + QLatin1Char('/') + pedido).toStdString());
}
}  // namespace paths_test
