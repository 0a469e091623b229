// The report file of a report name and its copy slots, over a temporary program folder: the
// workstation's own row, the plain row, the kind's and the purchase forms, the message once a
// file is missing, the export kinds, the electronic forms with and without QR and the delivery
// note of its business unit.
#include "printing/ArchivosReporte.h"

#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Paths.h"
#include "printing/ImpresionFixture.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace archivosreporte_test {
using namespace impresiontest;
using printing::CopiasReporte;

namespace {

QString carpeta() { return helper::utiles().AgregaBarra(rt::programFolder()); }

// Empty files under the program folder (or any folder), removed when the test ends.
struct Archivos {
  QStringList hechos;
  void pon(const QString& ruta) {
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    hechos << ruta;
  }
  void enPrograma(std::initializer_list<const char*> nombres) {
    for (const char* n : nombres) pon(carpeta() + QLatin1String(n));
  }
  ~Archivos() {
    for (const QString& r : hechos) QFile::remove(r);
  }
};

QString reporte(const QString& nombre, const QString& a1, const QString& a2 = QStringLiteral("NULL"),
                const QString& a3 = QStringLiteral("NULL"), const QString& a4 = QStringLiteral("NULL")) {
  return QStringLiteral("INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2, Archivo3, Archivo4) VALUES ('%1', %2, %3, %4, %5)\n")
      .arg(nombre, a1, a2, a3, a4);
}

QString propio(const QString& n) {
  return helper::sistema().NombreEquipo() + QLatin1Char('|') + helper::sistema().UsuarioWindows() + QLatin1Char('|') + n;
}

QStringList copias(const CopiasReporte& a) { return QStringList(a.begin(), a.end()); }

QString falta(const QString& archivo, const QString& r) {
  return QStringLiteral("No se encuentra el Archivo ") + archivo + QStringLiteral(" (") + r +
         QStringLiteral(") por favor verifique la configuración de Reportes\r\n Se tomara en su lugar el formulario ") + carpeta() + r +
         QStringLiteral(".rpt");
}

}  // namespace

TEST(NombreReporte, FilaPropiaYFilaComun) {
  testsupport::ScriptedDialogs sinAvisos;  // a missing file would show its message
  Archivos f;
  f.enPrograma({"propio.rpt", "p3.rpt", "general.rpt", "g4.rpt", "FC-A.rpt", "sub/Otro.RPT"});
  Sesion s(reporte(propio(QStringLiteral("FC-A")), QStringLiteral("'propio'"), QStringLiteral("''"), QStringLiteral("'p3'")) +
           reporte(QStringLiteral("FC-A"), QStringLiteral("'general'"), QStringLiteral("''"), QStringLiteral("NULL"), QStringLiteral("'g4'")) +
           reporte(QStringLiteral("FC-C"), QStringLiteral("'general'"), QStringLiteral("''"), QStringLiteral("NULL"), QStringLiteral("'g4'")) +
           reporte(QStringLiteral("FC-B"), QStringLiteral("'SUB\\otro'"), QStringLiteral("'SUB\\otro'"), QStringLiteral("'SUB\\otro'"),
                   QStringLiteral("'SUB\\otro'")));
  const QString c = carpeta();
  CopiasReporte a;
  EXPECT_EQ(printing::NombreReporte(QStringLiteral("FC-A"), QString(), a, QStringLiteral("000100000001A")), c + QStringLiteral("propio.rpt"));
  EXPECT_EQ(copias(a), (QStringList{c + "propio.rpt", c + "FC-A.rpt", c + "p3.rpt", c + "FC-A.rpt"}));
  // A non-blank marker looks the plain name up first: its row's columns are checked each by itself.
  EXPECT_EQ(printing::NombreReporte(QStringLiteral("FC-A"), QStringLiteral("PC1|ANA"), a, QStringLiteral("000100000001A")),
            c + QStringLiteral("general.rpt"));
  EXPECT_EQ(copias(a), (QStringList{c + "general.rpt", c + "FC-A.rpt", c + "FC-A.rpt", c + "g4.rpt"}));
  // No row of the workstation's own: the plain row, an empty slot taking the one before it.
  EXPECT_EQ(printing::NombreReporte(QStringLiteral("FC-C"), QString(), a, QString()), c + QStringLiteral("general.rpt"));
  EXPECT_EQ(copias(a), (QStringList{c + "general.rpt", c + "general.rpt", c + "general.rpt", c + "g4.rpt"}));
  // A file of the table with backslashes and another case is found all the same.
  EXPECT_EQ(printing::NombreReporte(QStringLiteral("FC-B"), QStringLiteral("x"), a, QString()), c + QStringLiteral("SUB\\otro.rpt"));
}

TEST(NombreReporte, FormasSustitutas) {
  const QString c = carpeta();
  {  // no row, no FC-A.rpt: the kind's FC.RPT everywhere, no message
    Archivos f;
    f.enPrograma({"FC.RPT"});
    Sesion s;
    CopiasReporte a;
    EXPECT_EQ(printing::NombreReporte(QStringLiteral("FC-A"), QStringLiteral("x"), a, QString()), c + QStringLiteral("FC.RPT"));
    EXPECT_EQ(copias(a), QStringList(4, c + QStringLiteral("FC.RPT")));
  }
  {  // a purchase kind: CpteCompras.RPT; without it the message and the default form
    Archivos f;
    f.enPrograma({"CpteCompras.RPT"});
    Sesion s(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema) VALUES ('CPRA', 1, 'Compra', 'Compras')\n"));
    EXPECT_EQ(printing::ValidaArchivoReporte(QString(), QStringLiteral("CPRA-A")), c + QStringLiteral("CpteCompras.RPT"));
    QFile::remove(c + QStringLiteral("CpteCompras.RPT"));
    testsupport::ScriptedDialogs d;
    d.expectMsgBox().prompt(falta(c + QStringLiteral("CpteCompras.RPT"), QStringLiteral("CPRA-A"))).title(QStringLiteral("Aviso al Operador"))
        .style(ui::vbCritical);
    EXPECT_EQ(printing::ValidaArchivoReporte(QString(), QStringLiteral("CPRA-A")), c + QStringLiteral("CPRA-A.rpt"));
  }
  {  // nothing at all: the message names the program folder and ".rpt", once for the five checks
    Sesion s;
    testsupport::ScriptedDialogs d;
    d.expectMsgBox().prompt(falta(c + QStringLiteral(".rpt"), QStringLiteral("XY")));
    CopiasReporte a;
    EXPECT_EQ(printing::NombreReporte(QStringLiteral("XY"), QStringLiteral("x"), a, QString()), c + QStringLiteral("XY.rpt"));
    EXPECT_EQ(copias(a), QStringList(4, c + QStringLiteral("XY.rpt")));
  }
}

TEST(NombreReporte, LiquidacionYExportacion) {
  testsupport::ScriptedDialogs sinAvisos;  // a missing file would show its message
  Archivos f;
  f.enPrograma({"opg.rpt", "FC-E.rpt", "LiqOPG.rpt"});
  QTemporaryDir formularios;
  f.pon(formularios.filePath(QStringLiteral("eFC-E.RPT")));
  Sesion s(reporte(QStringLiteral("OPG-X"), QStringLiteral("'opg'")) + cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), formularios.path()) +
           QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante) VALUES ('EEFC', '000400000001E')\n"));
  CopiasReporte a;
  EXPECT_EQ(printing::NombreReporte(QStringLiteral("LiqOPG"), QStringLiteral("x"), a, QString()), carpeta() + QStringLiteral("opg.rpt"));
  EXPECT_EQ(a[0], carpeta() + QStringLiteral("opg.rpt"));
  EXPECT_EQ(a[3], carpeta() + QStringLiteral("LiqOPG.rpt"));  // the row's empty slot: the report's own form
  const QString e = printing::NombreReporte(QStringLiteral("EEFC-E"), QStringLiteral("x"), a, QStringLiteral("000400000001E"));
  EXPECT_EQ(e, helper::utiles().AgregaBarra(formularios.path()) + QStringLiteral("eFC-E.RPT"));
  EXPECT_EQ(copias(a), QStringList(4, e));
}

TEST(NombreReporte, ElectronicoConYSinQR) {
  testsupport::ScriptedDialogs sinAvisos;  // a missing file would show its message
  Archivos f;
  QTemporaryDir formularios, unidad;
  for (const char* n : {"eFC-A.RPT", "eFC-A_SINQR.RPT"}) f.pon(formularios.filePath(QLatin1String(n)));
  f.pon(unidad.filePath(QStringLiteral("eFC-A.RPT")));
  f.enPrograma({"FC-A.rpt"});
  Sesion s(cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), formularios.path()) +
           QStringLiteral("INSERT INTO v_ta_unidadNegocio (codigo, descripcion, PDV, Usaefc, ruta_reporte) VALUES ('   8', 'U', '0008', '1', '%1')\n")
               .arg(unidad.path()) +
           QStringLiteral("INSERT INTO v_ta_unidadNegocio (codigo, descripcion, PDV, Usaefc, ruta_reporte) VALUES ('   9', 'U', '0009', 'NO', '%1')\n")
               .arg(unidad.path()));
  if (!s.db.connection().tryExecute(QStringLiteral("SELECT Fecha_CPTE FROM V_MV_CPTE_ELECTRONICOS")))
    s.db.execute(QStringLiteral("ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Fecha_CPTE varchar(8) NULL"));
  s.db.execute(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, Fecha_CPTE) VALUES ('FC', '000100000001A', '20210228')\n"
                              "INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, Fecha_CPTE) VALUES ('FC', '000100000002A', '20210301')\n"
                              "INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, Fecha_CPTE) VALUES ('FC', '000800000003A', '20210301')\n"
                              "INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, Fecha_CPTE) VALUES ('FC', '000900000004A', '20210301')\n"));
  const QString p = helper::utiles().AgregaBarra(formularios.path()), u = helper::utiles().AgregaBarra(unidad.path());
  struct Caso {
    const char* id;
    QString archivo;
  } casos[] = {{"000100000001A", p + "eFC-A_SINQR.RPT"},
               {"000100000002A", p + "eFC-A.RPT"},
               {"000800000003A", u + "eFC-A.RPT"},   // the unit prints with its own forms
               {"000900000004A", p + "eFC-A.RPT"},   // a unit without its own data: the settings' folder
               {"000100000009A", carpeta() + "FC-A.rpt"}};  // not electronic
  for (const Caso& c : casos) {
    CopiasReporte a;
    EXPECT_EQ(printing::NombreReporte(QStringLiteral("FC-A"), QStringLiteral("x"), a, QLatin1String(c.id)), c.archivo) << c.id;
    EXPECT_EQ(a[2], c.archivo) << c.id;
  }
}

// An electronic voucher never prints on a plain form: without a forms folder, or with one that
// lacks the form, the electronic form of the program folder (with or without QR by its date).
TEST(NombreReporte, ElectronicoSinCarpetaOSinFormularioTomaElDelPrograma) {
  testsupport::ScriptedDialogs sinAvisos;
  Archivos f;
  QTemporaryDir vacia;
  f.enPrograma({"FC-B.rpt", "eFC-B.RPT", "eFC-B_SINQR.RPT"});
  for (const QString& carpetaFormularios : {QString(), vacia.path()}) {
    SCOPED_TRACE(carpetaFormularios.toStdString());
    Sesion s(carpetaFormularios.isEmpty() ? QString() : cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), carpetaFormularios));
    if (!s.db.connection().tryExecute(QStringLiteral("SELECT Fecha_CPTE FROM V_MV_CPTE_ELECTRONICOS")))
      s.db.execute(QStringLiteral("ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Fecha_CPTE varchar(8) NULL"));
    s.db.execute(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, Fecha_CPTE) VALUES ('FC', '000300000001B', '20240402')\n"
                                "INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, Fecha_CPTE) VALUES ('FC', '000300000002B', '20200105')\n"));
    for (const auto& [id, forma] : {std::pair{"000300000001B", "eFC-B.RPT"}, std::pair{"000300000002B", "eFC-B_SINQR.RPT"},
                                    std::pair{"000300000003B", "FC-B.rpt"}}) {
      CopiasReporte a;
      EXPECT_EQ(printing::NombreReporte(QStringLiteral("FC-B"), QString(), a, QLatin1String(id)), carpeta() + QLatin1String(forma)) << id;
      EXPECT_EQ(a[3], carpeta() + QLatin1String(forma)) << id;
    }
  }
}

TEST(NombreReporte, RemitoDeLaUnidad) {
  testsupport::ScriptedDialogs sinAvisos;  // a missing file would show its message
  Archivos f;
  QTemporaryDir conForma, sinForma, formularios;
  f.pon(conForma.filePath(QStringLiteral("RM-R.rpt")));
  f.pon(formularios.filePath(QStringLiteral("RM-R.rpt")));
  f.enPrograma({"RM-R.rpt"});
  Sesion s(QStringLiteral("INSERT INTO v_ta_unidadNegocio (codigo, descripcion, ruta_reporte) VALUES ('   5', 'Con', '%1')\n"
                          "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, ruta_reporte) VALUES ('   6', 'Sin', '%2')\n"
                          "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, ruta_reporte) VALUES ('   7', 'Ninguna', NULL)\n")
               .arg(conForma.path(), sinForma.path()) +
           cpte(QStringLiteral("RM"), QStringLiteral("000100000001R"), QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("'   5'")) +
           cpte(QStringLiteral("RM"), QStringLiteral("000100000002R"), QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("'   6'")) +
           cpte(QStringLiteral("RM"), QStringLiteral("000100000003R"), QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("'   7'")) +
           cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), formularios.path()));
  const QString tabla = carpeta() + QStringLiteral("RM-R.rpt");
  const QString deUnidad = helper::utiles().AgregaBarra(conForma.path()) + QStringLiteral("RM-R.rpt");
  const QString comun = helper::utiles().AgregaBarra(formularios.path()) + QStringLiteral("RM-R.rpt");
  CopiasReporte a;
  EXPECT_EQ(printing::NombreReporte(QStringLiteral("RM-R"), QStringLiteral("x"), a, QStringLiteral("000100000001R")), tabla);
  EXPECT_EQ(copias(a), QStringList(4, deUnidad));  // the unit's form: the slots only
  EXPECT_EQ(printing::NombreReporte(QStringLiteral("RM-R"), QStringLiteral("x"), a, QStringLiteral("000100000002R")), tabla);
  EXPECT_EQ(copias(a), QStringList(4, tabla));  // its folder lacks the form: the settings' folder is not tried
  EXPECT_EQ(printing::NombreReporte(QStringLiteral("RM-R"), QStringLiteral("x"), a, QStringLiteral("000100000003R")), comun);
  EXPECT_EQ(copias(a), QStringList(4, comun));
}
}  // namespace archivosreporte_test
