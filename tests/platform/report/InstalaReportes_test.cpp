// The start's copy of the layouts into the program folder: missing ones, an earlier release's
// copy replaced, an installation's edited one kept and told of once a release.
#include "platform/report/InstalaReportes.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace instalareportes_test {
using namespace report;

namespace {

QByteArray lee(const QString& archivo) {
  QFile f(archivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribe(const QString& archivo, const QByteArray& datos) {
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << archivo.toStdString();
  f.write(datos);
}

QString huella(const QByteArray& datos) {
  return QString::fromLatin1(QCryptographicHash::hash(datos, QCryptographicHash::Sha256).toHex());
}

QStringList ordenada(QStringList l) {
  l.sort(Qt::CaseInsensitive);
  return l;
}

// Releases 1 and 2 of three layouts; the program carries release 2.
class Instalacion : public ::testing::Test {
 protected:
  Instalacion()
      : origen(testsupport::freshFolder(QStringLiteral("origen"))), carpeta(testsupport::freshFolder(QStringLiteral("programa"))),
        entregados(QDir(testsupport::freshFolder(QStringLiteral("historia"))).filePath(QStringLiteral("entregados.sha256"))) {
    for (const char* n : {"CX80MM.rpt", "FC-A.rpt", "AFIP.PNG"}) {
      const QString nombre = QLatin1String(n);
      entrega(nombre, version(nombre, 1));
      entrega(nombre, version(nombre, 2));
      escribe(QDir(origen).filePath(nombre), version(nombre, 2));
    }
  }
  static QByteArray version(const QString& nombre, int n) { return (nombre + QStringLiteral(" v%1\n").arg(n)).toUtf8(); }
  void entrega(const QString& nombre, const QByteArray& datos) {
    QFile f(entregados);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write((huella(datos) + QStringLiteral("  ") + nombre + QLatin1Char('\n')).toUtf8());
  }
  QString en(const QString& nombre) const { return QDir(carpeta).filePath(nombre); }
  ReportesInstalados instala() const { return instalaReportes(carpeta, origen, entregados); }

  QString origen, carpeta, entregados;
};

TEST_F(Instalacion, FaltantesSeCopianLosDeOtraVersionSeReemplazanLosEditadosSeConservan) {
  // An earlier release's copy (its name in another case), this release's own, and an edit.
  escribe(en(QStringLiteral("cx80mm.rpt")), version(QStringLiteral("CX80MM.rpt"), 1));
  escribe(en(QStringLiteral("FC-A.rpt")), version(QStringLiteral("FC-A.rpt"), 2));
  const QByteArray propio = "la imagen de la tienda\n";
  escribe(en(QStringLiteral("AFIP.PNG")), propio);

  const ReportesInstalados r = instala();
  EXPECT_EQ(r.nuevos, QStringList());
  EXPECT_EQ(r.actualizados, QStringList{QStringLiteral("CX80MM.rpt")});
  EXPECT_EQ(r.conservados, QStringList{QStringLiteral("AFIP.PNG")});
  EXPECT_EQ(r.avisar, QStringList{QStringLiteral("AFIP.PNG")});
  // Replaced where it was, under its own name: the prints find it without regard to case.
  EXPECT_EQ(lee(en(QStringLiteral("cx80mm.rpt"))), version(QStringLiteral("CX80MM.rpt"), 2));
  EXPECT_FALSE(QFile::exists(en(QStringLiteral("CX80MM.rpt"))));
  EXPECT_EQ(lee(en(QStringLiteral("FC-A.rpt"))), version(QStringLiteral("FC-A.rpt"), 2));
  EXPECT_EQ(lee(en(QStringLiteral("AFIP.PNG"))), propio);

  // A missing one comes back; the edited one is not told of again for the same release.
  QFile::remove(en(QStringLiteral("FC-A.rpt")));
  const ReportesInstalados otra = instala();
  EXPECT_EQ(otra.nuevos, QStringList{QStringLiteral("FC-A.rpt")});
  EXPECT_EQ(otra.actualizados, QStringList());
  EXPECT_EQ(otra.conservados, QStringList{QStringLiteral("AFIP.PNG")});
  EXPECT_EQ(otra.avisar, QStringList());
  EXPECT_EQ(lee(en(QStringLiteral("AFIP.PNG"))), propio);

  // A release with yet another version tells of it once more, and still keeps the edit.
  escribe(QDir(origen).filePath(QStringLiteral("AFIP.PNG")), version(QStringLiteral("AFIP.PNG"), 3));
  entrega(QStringLiteral("AFIP.PNG"), version(QStringLiteral("AFIP.PNG"), 3));
  EXPECT_EQ(instala().avisar, QStringList{QStringLiteral("AFIP.PNG")});
  EXPECT_EQ(instala().avisar, QStringList());
  EXPECT_EQ(lee(en(QStringLiteral("AFIP.PNG"))), propio);
}

TEST_F(Instalacion, UnaVersionEntregadaDeOtroReporteEsUnaCopiaPropia) {
  // The shop made its invoice A from the shipped cash report: a copy, not that report's release.
  escribe(en(QStringLiteral("FC-A.rpt")), version(QStringLiteral("CX80MM.rpt"), 1));
  const ReportesInstalados r = instala();
  EXPECT_EQ(ordenada(r.nuevos), ordenada({QStringLiteral("CX80MM.rpt"), QStringLiteral("AFIP.PNG")}));
  EXPECT_EQ(r.conservados, QStringList{QStringLiteral("FC-A.rpt")});
  EXPECT_EQ(lee(en(QStringLiteral("FC-A.rpt"))), version(QStringLiteral("CX80MM.rpt"), 1));
}

// Each layout the program carries is among the shipped versions, so that the next release that
// changes it replaces the copies of this one. A changed layout adds its line:
//   sha256sum reports/NAME | sed 's| reports/| |' >> src/platform/report/entregados.sha256
TEST(Reportes, CadaVersionEntregada) {
  const QString fuente = QStringLiteral(VENTAS_SOURCE_DIR);
  QSet<QString> versiones;
  for (const QByteArray& l : lee(fuente + QStringLiteral("/src/platform/report/entregados.sha256")).split('\n'))
    if (!l.trimmed().isEmpty()) versiones.insert(QString::fromUtf8(l).trimmed());
  const QDir reportes(fuente + QStringLiteral("/reports"));
  const QStringList nombres = reportes.entryList(QDir::Files);
  ASSERT_FALSE(nombres.isEmpty());
  for (const QString& n : nombres) {
    const QString linea = huella(lee(reportes.filePath(n))) + QStringLiteral("  ") + n;
    EXPECT_TRUE(versiones.contains(linea)) << "falta en entregados.sha256: " << linea.toStdString();
  }
}

}  // namespace
}  // namespace instalareportes_test
