/*
 * Runs three helpers from end to end: a query shown in a grid window, an image carried between a
 * file and a database field, and a progress window. The first two work on a TestDatabase filled by
 * the test itself. The grid is modal, so a scripted handler reads it while it is open and the test
 * compares the rows afterwards; the progress window is not, and is inspected between calls.
 */
#include "platform/helper/ClsImagenCampo.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsVistaConsulta.h"
#include "platform/db/Recordset.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace clsvistaconsulta_test {
using namespace helper;

namespace {

TEST(ClsVistaConsulta, MuestraLasFilasDeLaConsultaBajoSuTitulo) {
  testsupport::TestDatabase db(QStringLiteral("INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n"
                                              "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   2', 'CAJA O''DOS')\n"));
  testsupport::ScriptedDialogs dialogos;
  QStringList vistas;
  // The handler captures by reference because the grid is read inside MuestraConsulta, while
  // vistas is compared after that call returns.
  dialogos.expectModal().form("FrmVistaConsulta").title(QStringLiteral("Lista de Precios GENERAL")).answer([&](QDialog& f) {
    auto* g = f.findChild<QTableWidget*>(QStringLiteral("Grilla"));
    EXPECT_EQ(g->columnCount(), 2);
    // Upper case makes the check accept the column's name as written in either the query or the
    // insert.
    EXPECT_EQ(g->horizontalHeaderItem(1)->text().toUpper(), QStringLiteral("DESCRIPCION"));
    for (int r = 0; r < g->rowCount(); ++r) vistas << g->item(r, 0)->text() + QLatin1Char('|') + g->item(r, 1)->text();
    return int(QDialog::Rejected);
  });
  vistaConsulta().MuestraConsulta(QStringLiteral("SELECT TOP 10 IdCajas, Descripcion FROM V_TA_CAJAS ORDER BY IdCajas"),
                                  db.connectionString(), QStringLiteral("Lista de Precios GENERAL"));
  EXPECT_EQ(vistas, (QStringList{QStringLiteral("   1|CAJA UNO"), QStringLiteral("   2|CAJA O'DOS")}));

  // A query the database refuses is told, and no window opens.
  dialogos.expectMsgBox().promptContains("No se pudo ejecutar la consulta").title(QStringLiteral("Consulta"));
  vistaConsulta().MuestraConsulta(QStringLiteral("SELECT * FROM NO_EXISTE"), db.connectionString(), QStringLiteral("Consulta"));
}

TEST(ClsImagenCampo, DelCampoAlArchivoYDelArchivoAlCampo) {
  testsupport::TestDatabase db(QString(), QStringLiteral("CREATE TABLE FOTOS (ID int NOT NULL PRIMARY KEY, LOGO image NULL)"));
  db.execute(QStringLiteral("INSERT INTO FOTOS (ID) VALUES (1)"));
  QTemporaryDir carpeta;
  const QString origen = carpeta.filePath(QStringLiteral("logo.png"));
  // The length is given because the data holds a zero byte; without it the array would end after
  // the first 8 bytes.
  const QByteArray bytes("\x89PNG\r\n\x1a\n\x00\x01\xff", 11);
  {
    QFile f(origen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM FOTOS WHERE ID = 1"), &db.connection(), db::adOpenDynamic, db::adLockOptimistic);
    ASSERT_TRUE(imagenCampo().CargaArchivoEnCampo(rs.Fields(QStringLiteral("LOGO")), origen));
    // The failed load must also leave the field alone: if it emptied LOGO, the comparison of the
    // copy at the end would fail.
    EXPECT_FALSE(imagenCampo().CargaArchivoEnCampo(rs.Fields(QStringLiteral("LOGO")), carpeta.filePath(QStringLiteral("no.png"))));
    // CargaArchivoEnCampo only fills the field of the current row; Update is what stores it for
    // the second recordset to read.
    rs.Update();
    rs.Close();
  }
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM FOTOS WHERE ID = 1"), &db.connection());
  const QString copia = carpeta.filePath(QStringLiteral("copia.png"));
  ASSERT_TRUE(imagenCampo().GuardaCampoEnArchivo(rs.Fields(QStringLiteral("LOGO")), copia));
  QFile f(copia);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), bytes);
  // A folder that does not exist gives false and no exception. The bytes come as a plain value
  // here, so no recordset is needed.
  EXPECT_FALSE(imagenCampo().GuardaCampoEnArchivo(rt::Value(bytes), carpeta.filePath(QStringLiteral("no/existe/x.png"))));
  rs.Close();
}

TEST(ClsProgreso, MuestraActualizaYCierra) {
  ClsProgreso p;
  p.Muestra(QStringLiteral("Importando"), true);
  bool detener = false;
  // The flag goes in by reference so the window can ask the running work to stop; nobody asked
  // here, so it stays false. The second argument becomes the caption and the third the detail.
  p.Actualiza(detener, QStringLiteral("Artículos"), QStringLiteral("1 de 10"));
  EXPECT_FALSE(detener);
  EXPECT_TRUE(p.ventana().isShown());
  EXPECT_EQ(p.ventana().caption(), QStringLiteral("Artículos"));
  EXPECT_EQ(p.ventana().detail(), QStringLiteral("1 de 10"));
  p.Cierra();
  EXPECT_FALSE(p.ventana().isShown());
  p.Cierra();  // harmless
}

}  // namespace
}  // namespace clsvistaconsulta_test
