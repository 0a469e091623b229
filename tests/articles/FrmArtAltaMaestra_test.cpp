// The master catalogue lookup against a stand-in on 127.0.0.1: off, not configured, unknown,
// found (codes by description), a stall that ends within the time-out, and the F7 button.
#include "articles/ArtAltaFixture.h"

#include "support/LocalHttpServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace frmartaltamaestra_test {
namespace {

using artaltatest::config;
using artaltatest::Sesion;
using testsupport::LocalHttpServer;

// A list with one article, which names its category, brand and unit by description and carries no
// codes; the window has to find or assign them. An unknown code is answered with an empty list.
const QByteArray kEncontrado =
    "[{\"descripcion\": \"LECHE ENTERA 1L\", \"descRubro\": \"LACTEOS\", \"descMarca\": \"LA VAQUITA\", "
    "\"descUnidad\": \"UNIDAD\", \"descFamilia\": \"NO\"}]";

// The name has the form #rrggbb, the same that QColor::name gives, so the two can be compared as
// text.
QString fondo(QLabel* l) { return l->palette().color(QPalette::Window).name(); }

// Each stage has its own background: yellow when the lookup is off, white when the code is
// unknown, green when it is found.
TEST(BaseMaestra, LasEtapasDeLaConsulta) {
  LocalHttpServer servidor;
  servidor.handle([](const LocalHttpServer::Received& r) {
    LocalHttpServer::Script s;
    // The blank after 779 closes the address. The test later passes " 779 " with blanks around it,
    // so a match also shows that the code was trimmed.
    s.body = r.requestLine.startsWith("GET /art/779 ") ? kEncontrado : QByteArray("[]");
    return s;
  });
  {
    // Off: nothing asked.
    Sesion s(config(QStringLiteral("WSArticulos"), servidor.url(QStringLiteral("/art/"))));
    auto& f = s.f();
    // The service is configured here, so the unticked box alone is what stops the request.
    f.ChkBaseMaestra->setChecked(false);
    bool error = false;
    QString mensaje;
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("779"), error, mensaje), QString());
    EXPECT_EQ(f.LblProceso->text(), QStringLiteral("Consultando Base Maestra DESACTIVADA..."));
    EXPECT_EQ(fondo(f.LblProceso), QColor(Qt::yellow).name());
    EXPECT_EQ(servidor.connections(), 0);
  }
  {
    // Has the same description as the unit in the reply, so the lookup can take its code, UN,
    // instead of making a new one.
    Sesion s(config(QStringLiteral("WSArticulos"), servidor.url(QStringLiteral("/art/"))) +
             QStringLiteral("INSERT INTO V_TA_UNIDAD (IdUnidad, Descripcion) VALUES ('UN', 'UNIDAD')\n"));
    auto& f = s.f();
    // The test hasn't touched the box: with a service configured it comes up ticked.
    ASSERT_TRUE(f.ChkBaseMaestra->isChecked());
    bool error = false;
    QString mensaje;
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("000"), error, mensaje), QString());
    EXPECT_TRUE(error);
    EXPECT_EQ(mensaje, QStringLiteral("Actualmente el codigo informado no existe en la base maestra"));
    EXPECT_EQ(f.LblProceso->text(), mensaje);
    EXPECT_EQ(fondo(f.LblProceso), QColor(Qt::white).name());

    // The call before left it true. Cleared here, it shows below that finding an article doesn't
    // set it.
    error = false;
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral(" 779 "), error, mensaje), QStringLiteral("LECHE ENTERA 1L"));
    EXPECT_FALSE(error);
    EXPECT_EQ(f.LblProceso->text(), QStringLiteral("Encontrado..."));
    EXPECT_EQ(fondo(f.LblProceso), QColor(Qt::green).name());
    // The test adds no category LACTEOS, so one is given a code, 1000.
    EXPECT_EQ(s.campo("IdRubro").text(), QStringLiteral("1000"));
    EXPECT_EQ(s.campo("IdUnidad").text(), QStringLiteral("UN"));  // an existing unit keeps its code
    EXPECT_EQ(f.lblDesc(1)->text(), QStringLiteral("LA VAQUITA"));
    // The brand was not inserted by the test either: the lookup itself has added it to the table,
    // once.
    EXPECT_EQ(s.db.count(QStringLiteral("V_TA_TIPOARTICULO WHERE Descripcion = 'LA VAQUITA'")), 1);
    EXPECT_TRUE(servidor.requests().last().requestLine.startsWith("GET /art/779 "));

    // The button: the description in, "Correcto.", the focus to the price.
    f.show();
    // Qt reports a focus widget just for the active window, so without this the check on the price
    // box would get null.
    QApplication::setActiveWindow(&f);
    s.campo("Codigo").setText(QStringLiteral("779"));
    // Asks for the code again from the box, and this time the status line ends in "Correcto."
    // instead of "Encontrado...".
    QTest::mouseClick(f.CmdMaestro, Qt::LeftButton);
    EXPECT_EQ(s.campo("Descripcion").text(), QStringLiteral("LECHE ENTERA 1L"));
    EXPECT_EQ(f.LblProceso->text(), QStringLiteral("Correcto."));
    EXPECT_EQ(QApplication::focusWidget(), &s.campo("Precio"));
    f.hide();
  }
}

// A missing service is a state and not an error, so the flag comes back false; a blank code is an
// error, with a box for the operator and a different text for the caller.
TEST(BaseMaestra, SinConfigurarOSinCodigo) {
  Sesion s;
  auto& f = s.f();
  // Ticked by hand so that the lookup gets as far as the missing address and doesn't stop at being
  // switched off.
  f.ChkBaseMaestra->setChecked(true);
  // Starts as true, so the check shows that the call itself clears it.
  bool error = true;
  QString mensaje;
  EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("779"), error, mensaje), QString());
  EXPECT_FALSE(error);
  EXPECT_TRUE(f.LblProceso->text().startsWith(QStringLiteral("NO ESTA CONFIGURADO EL WEB SERVICE DE ARTICULOS,  Vaya")));
  s.setCfg(QStringLiteral("WSArticulos"), QStringLiteral("https://maestro.example/"));
  s.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Debe informar el numero de Codigo de Barras"))
      .style(ui::vbCritical)
      .title(QStringLiteral("Aviso al Operador"));
  error = false;
  EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("  "), error, mensaje), QString());
  EXPECT_TRUE(error);
  EXPECT_EQ(mensaje, QStringLiteral("Debe informar el codigo."));
}

TEST(BaseMaestra, UnServicioQueNoRespondeTerminaEnElTiempoLimite) {
  LocalHttpServer servidor;
  LocalHttpServer::Script mudo;
  mudo.mode = LocalHttpServer::Mode::Silence;
  servidor.script(mudo);
  Sesion s(config(QStringLiteral("WSArticulos"), servidor.url(QStringLiteral("/art/"))));
  auto& f = s.f();
  // Both limits are cut down so that the silent server holds the test up only briefly.
  f.setTiemposDescarga(500, 500);
  s.dialogs.expectMsgBox().promptContains(QStringLiteral("NO SE PUDO CONECTAR AL WEB SERVICE DE ARTICULOS")).answer(ui::vbAbort);
  bool error = false;
  QString mensaje;
  EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("779"), error, mensaje), QString());
  // A failed connection is told by the box and the status line; the flag stays false, so a caller
  // can't learn of it from there.
  EXPECT_FALSE(error);
  EXPECT_EQ(f.LblProceso->text(), QStringLiteral("NO SE PUDO CONECTAR AL WEB SERVICE DE ARTICULOS"));
  EXPECT_FALSE(f.Descargando());
}

}  // namespace
}  // namespace frmartaltamaestra_test
