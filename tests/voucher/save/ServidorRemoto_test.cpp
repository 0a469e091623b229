// A saved order passed on: the batch replayed on the point-of-sale server (a second SQLite file
// opened as gDBRemoto), and the order sent to the central server in the order-sending mode.
#include "GrabacionFixture.h"

#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FrmMsgBox.h"
#include "support/CentralNube.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace servidorremoto_test {
using grabaciontest::Form;

namespace {

const QStringList kPedido = {
    QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Importe) VALUES ('NP  ', "
                   "'000100000902X', 0, 'C0001', 150.25)"),
    QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad) VALUES ('NP  ', "
                   "'000100000902X', '1001', 2)"),
    QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad) VALUES ('NP  ', "
                   "'000100000902X', '1002', 3.5)"),
};

struct Remoto : Form {
  Remoto() { form.LblMsj->setText(QStringLiteral("antes")); }
  void abreServidor() {
    data::DB_Dll& r = data::gDBRemoto();
    r.gServidor = QStringLiteral("SQLITE");
    r.gDbName = servidor.path();
    r.OpenServerADODB(false, 3, QString(), true, false);
    ASSERT_TRUE(r.gOpenFlag);
  }
  // The order saved on the main database; the batch as it ran there.
  QString graba() {
    bool fallo = false;
    long nativo = 0;
    QString lote, texto;
    common::GActualizarDatoScript(kPedido, fallo, nativo, false, false, lote, texto);
    EXPECT_FALSE(fallo);
    return lote;
  }
  QStringList filas(db::Connection* c) {
    QStringList l;
    for (const char* sql : {"SELECT TC, IDCOMPROBANTE, CUENTA, Importe FROM V_MV_CPTE ORDER BY IDCOMPROBANTE",
                            "SELECT IDARTICULO, Cantidad FROM V_MV_CPTEINSUMOS ORDER BY IDARTICULO"}) {
      auto rs = c->Execute(QLatin1String(sql));
      for (; !rs->EOF(); rs->MoveNext()) {
        QStringList campos;
        for (int i = 0; i < rs->fieldCount(); ++i) campos << rt::toText(rs->Fields(i).Value());
        l << campos.join(QLatin1Char('|'));
      }
    }
    return l;
  }
  long errores() { return db.count(QStringLiteral("AUX_ERR")); }
  QString lbl() { return form.LblMsj->text(); }

  testsupport::TestDatabase servidor;
};

}  // namespace

TEST(ServidorRemoto, SinServidorNoHaceNada) {
  Remoto f;
  ASSERT_FALSE(data::gDBRemoto().gOpenFlag);
  f.grabacion().GrabaEnServerRemoto(f.graba());
  EXPECT_EQ(f.lbl(), QStringLiteral("antes"));
  EXPECT_EQ(f.errores(), 0);
  EXPECT_EQ(f.servidor.count(QStringLiteral("V_MV_CPTE")), 0);
  EXPECT_TRUE(f.dialogs.asked().empty());
}

TEST(ServidorRemoto, ElLoteConfirmadoDejaLasMismasFilas) {
  Remoto f;
  f.abreServidor();
  const QString lote = f.graba();
  EXPECT_TRUE(lote.startsWith(QStringLiteral("BEGIN TRANSACTION ")));
  f.grabacion().GrabaEnServerRemoto(lote);
  EXPECT_EQ(f.lbl(), QStringLiteral("ACTUALIZANDO SERVIDOR... ESPERE.."));
  const QStringList principal = f.filas(&f.db.connection());
  EXPECT_EQ(principal.size(), 3);
  EXPECT_EQ(f.filas(&f.servidor.connection()), principal);
  EXPECT_TRUE(data::gDBRemoto().gOpenFlag);
  EXPECT_EQ(f.errores(), 0);
  // Committed there: no transaction is left open on the server.
  EXPECT_EQ(rt::toLong(f.servidor.firstValue(QStringLiteral("SELECT @@TRANCOUNT AS N"), QStringLiteral("N"),
                                             &data::gDBRemoto().gCnn())),
            0);
}

// The order is already on the server: rolled back there, silently, and kept on record here.
TEST(ServidorRemoto, PedidoYaExistenteSeDeshaceYQuedaRegistrado) {
  Remoto f;
  f.abreServidor();
  f.servidor.execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('NP  ', "
                                    "'000100000902X', 0, 'OTRA')"));
  const QString lote = f.graba();
  f.grabacion().GrabaEnServerRemoto(lote);
  EXPECT_TRUE(f.dialogs.asked().empty());
  EXPECT_TRUE(data::gDBRemoto().gOpenFlag);
  EXPECT_EQ(f.servidor.count(QStringLiteral("V_MV_CPTEINSUMOS")), 0);
  EXPECT_EQ(f.servidor.count(QStringLiteral("V_MV_CPTE WHERE CUENTA = 'OTRA'")), 1);
  EXPECT_EQ(f.servidor.count(QStringLiteral("AUX_ERR")), 0);
  ASSERT_EQ(f.errores(), 1);
  EXPECT_EQ(rt::toLong(f.db.firstValue(QStringLiteral("SELECT Error FROM AUX_ERR"), QStringLiteral("Error"))), 2627);
  EXPECT_EQ(rt::toText(f.db.firstValue(QStringLiteral("SELECT Sql FROM AUX_ERR"), QStringLiteral("Sql"))), lote);
  EXPECT_FALSE(rt::toText(f.db.firstValue(QStringLiteral("SELECT Descripcion FROM AUX_ERR"), QStringLiteral("Descripcion")))
                   .trimmed()
                   .isEmpty());
  // Nothing left open on the server: a second replay of another order goes through.
  f.grabacion().GrabaEnServerRemoto(QStringLiteral("BEGIN TRANSACTION \r\rINSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, "
                                                   "IDCOMPLEMENTO) VALUES ('NP  ', '000100000903X', 0)\r"));
  EXPECT_EQ(f.servidor.count(QStringLiteral("V_MV_CPTE")), 2);
}

// A lost link (native number 0) says so and the rest of the run skips the replay.
TEST(ServidorRemoto, ConexionPerdidaNoVuelveAIntentar) {
  Remoto f;
  f.abreServidor();
  data::gDBRemoto().gCnn().Close();
  const QString lote = f.graba();
  f.grabacion().GrabaEnServerRemoto(lote);
  EXPECT_EQ(f.lbl(), QStringLiteral("Servidor: NO CONECTADO"));
  EXPECT_FALSE(data::gDBRemoto().gOpenFlag);
  EXPECT_TRUE(f.dialogs.asked().empty());
  EXPECT_EQ(f.errores(), 0);

  f.form.LblMsj->setText(QStringLiteral("siguiente"));
  f.grabacion().GrabaEnServerRemoto(lote);
  EXPECT_EQ(f.lbl(), QStringLiteral("siguiente"));
  EXPECT_EQ(f.servidor.count(QStringLiteral("V_MV_CPTE")), 0);
}

// The order-sending mode sends a saved order to the distribution centre's database (a central
// server and a remote database as SQLite files) and says how it went.
TEST(ServidorRemoto, EnvioAlServidorCentral) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    bool modo, cuenta, yaTomado;
    const char* error;    // the remote's refusal box, nullptr: none
    const char* mensaje;  // nullptr: nothing shown
    long enRemota;        // rows of the order under the terminal's account there
  };
  const Caso casos[] = {
      {"enviado", "NP", true, true, false, nullptr, "Pedido enviado a servidor central.", 1},
      {"sin cuenta", "NP", true, false, false, nullptr, nullptr, 0},
      {"rechazado", "NP", true, true, true, "Error en base de datos ", "No se pudo enviar el pedido al servidor central.", 0},
      {"fuera del modo", "NP", false, true, false, nullptr, nullptr, 0},
      {"factura", "FC", true, true, false, nullptr, nullptr, 0},
  };
  for (const Caso& c : casos) {
    Remoto f;
    testsupport::CentralNube nube;
    if (c.cuenta) f.db.execute(nube.ajustes());
    f.db.execute(kPedido.join(QLatin1Char('\n')));
    if (c.yaTomado)
      nube.remota.execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('NP', "
                                         "'000100000902X', 0, 'OTRA')"));
    f.tipo(c.tipo, c.tipo[0] == 'N' ? "Nota de Pedidos" : "Factura");
    f.form.estado.SoloNotasPedidoCD = c.modo;
    if (c.error)
      f.dialogs.expectMsgBox().promptContains(QString::fromUtf8(c.error)).style(ui::vbInformation).title(QStringLiteral("Atencion")).answer(ui::vbOK);
    if (c.mensaje) {
      f.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("Aviso")).drive([&](QDialog& d) {
        auto& box = static_cast<ui::FrmMsgBox&>(d);
        EXPECT_EQ(box.Mensaje, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(box.Espera, 0);
        EXPECT_FALSE(box.Image1(1)->isHidden());  // the information picture
        box.CmdAceptar()->click();
      });
    }
    f.grabacion().verificarEnvioRemoto(QLatin1String(c.tipo), QStringLiteral("000100000902X"));
    EXPECT_EQ(nube.remota.count(QStringLiteral("V_MV_CPTE WHERE CUENTA = 'CL01'")), c.enRemota) << c.nombre;
    EXPECT_EQ(nube.remota.count(QStringLiteral("V_MV_CPTEINSUMOS")), c.enRemota ? 2 : 0) << c.nombre;
    EXPECT_EQ(f.dialogs.asked().size(), size_t(c.error ? 1 : 0) + size_t(c.mensaje ? 1 : 0)) << c.nombre;
    data::DB_Dll& central = data::gDBCentral();
    if (central.gOpenFlag) {
      central.gCnn().Close();
      central.gOpenFlag = false;
    }
  }
}
}  // namespace servidorremoto_test
