// Two stations on one demo file propose the same invoice number. Once this station's save has
// opened its transaction, before its first statement, the other (grabacion_cortada, a process
// and connection of its own) saves its invoice under that number; this station's batch then
// breaks the header's key, rolls back and the save loop stores the invoice whole under the next
// number. (Taken earlier, the number's entry refuses the save before any batch.)
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FrmMsgBox.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace dospuestos_test {
namespace {

namespace col = common::ColArticulo;

// The other station: the whole demo cash invoice saved in a process of its own on `archivo`.
// Its output line "grabado <IdComprobante> ...", or what went wrong.
QString otroPuesto(const QString& archivo) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(GRABACION_CORTADA), {archivo, QStringLiteral("cuenta")});
  if (!p.waitForFinished(60000)) return QStringLiteral("sin terminar");
  const QStringList lineas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
  for (const QString& l : lineas)
    if (l.startsWith(QLatin1String("grabado "))) return l.trimmed();
  return QString::fromUtf8(p.readAllStandardError()).trimmed();
}

// The engine's batch hook: the other station saves once, before this station's first statement
// inside its transaction.
QString gArchivo, gOtro;
bool gHecho = false;
void antesDeLaPrimera(db::sqlite::BatchPoint punto, int, bool enTransaccion) {
  if (gHecho || punto != db::sqlite::BatchPoint::Statement || !enTransaccion) return;
  gHecho = true;
  gOtro = otroPuesto(gArchivo);
}

}  // namespace

TEST(DosPuestos, ElSegundoEnGrabarRenumeraPorElLazo) {
  vouchertest::SesionDemo demo;
  data::gDB().gUsuario = QStringLiteral("DEMO");
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().UnegocioSesion = QStringLiteral("   1");
  demo.db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
  demo.db.execute(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 10 WHERE IDARTICULO = '                     1002'"));
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ASSERT_TRUE(vouchertest::abreParaEntrada(f));
  auto caja = [&f](const char* c) -> QLineEdit& { return *f.CampoCabecera(QLatin1String(c)); };

  // This station: one unit of 1001 to C0001, on account.
  f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  caja("Fecha").setText(QStringLiteral("15/03/2024"));
  caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
  ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
  const QString propuesta = caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text();
  ASSERT_EQ(str(propuesta), "000100000004A");

  const bool contado = false;
  dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
  QString aviso;
  dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).drive([&aviso](QDialog& m) {
    aviso = static_cast<ui::FrmMsgBox&>(m).Mensaje;
  });
  gArchivo = demo.db.path();
  gHecho = false;
  db::sqlite::setBatchHook(antesDeLaPrimera);
  f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  db::sqlite::setBatchHook(nullptr);
  const QString otro = gOtro;

  ASSERT_TRUE(otro.startsWith(QStringLiteral("grabado ") + propuesta)) << str(otro);
  // The series as the other station's commit left it.
  const QString siguiente = QStringLiteral("000100000005A");
  EXPECT_EQ(str(aviso), "El numero asignado es: 0001 00000005A");
  EXPECT_FALSE(f.estado.mDatosConError);
  EXPECT_EQ(str(f.estado.mIdCpteGrabado), str(siguiente));
  EXPECT_EQ(dialogs.remaining(), 0);
  const auto cuenta = [&demo](const QString& desde) { return demo.db.count(desde); };
  const auto de = [](const QString& id) { return QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id + "'"; };
  // Each invoice whole under its own number: the other station's two lines, this one's one.
  EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTE") + de(propuesta)), 1);
  EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTEINSUMOS") + de(propuesta)), 2);
  EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTE") + de(siguiente)), 1);
  EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTEINSUMOS") + de(siguiente)), 1);
  EXPECT_EQ(cuenta(QStringLiteral("V_MV_STOCK") + de(siguiente)), 1);
  EXPECT_GE(cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000005' AND LETRA = 'A'")), 2);
  EXPECT_EQ(rt::toText(demo.db.firstValue(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND "
                                                         "TALONARIO = 1"),
                                          QStringLiteral("A_ULTIMO_NRO")))
                .toInt(),
            6);  // the series holds the number to propose next
  // The refused batch left its failure record; nothing stays open.
  EXPECT_EQ(cuenta(QStringLiteral("AUX_ERR")), 1);
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}
}  // namespace dospuestos_test
