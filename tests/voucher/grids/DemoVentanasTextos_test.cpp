// The voucher form, its dialogs, the closing, cash and sending windows and the article search
// and registration opened over the demo at 1280 x 1024, in the application's default font, with
// the text fitting installed as the program installs it: no visible caption, label, grid or list
// column cuts its text, no window is wider than the screen, and in the article windows no
// caption, box or frame covers another or reaches out of its holder. A picture of each
// goes to the test's folder (VENTAS_CAPTURAS names another) to be looked at.
#include "voucher/DemoFormFixture.h"

#include "articles/FrmArtAlta.h"
#include "articles/FrmConsArticulos.h"
#include "cash/FrmSalidaCaja.h"
#include "cash/frmCierreZVentas.h"
#include "customers/FrmCliEventual.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "sending/FrmEnviar.h"
#include "support/TestEnvironment.h"
#include "support/TextosQueCaben.h"
#include "voucher/actions/Acciones.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/loadfrom/FrmConsComprobantes.h"
#include "voucher/side/frmClaveAutorizacion.h"
#include "voucher/validation/Validacion.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QDir>
#include <QDialog>
#include <QPushButton>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

std::string lista(const QStringList& l) { return l.join(QStringLiteral("\n")).toStdString(); }

QString carpetaCapturas() {
  const QString dada = qEnvironmentVariable("VENTAS_CAPTURAS");
  const QString carpeta = dada.isEmpty() ? testsupport::freshFolder(QStringLiteral("capturas")) : dada;
  QDir().mkpath(carpeta);
  return carpeta;
}

}  // namespace

TEST(TextosDemo, NingunaVentanaCortaSusTextos) {
  ui::InstalaAjusteTextos();
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  d.dialogs.allowUnasked();
  d.f.estado.pLlamadaInterna = false;
  d.f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  d.f.resize(1280, 1024);
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  d.asienta();
  const QString capturas = carpetaCapturas();
  d.f.grab().save(QDir(capturas).filePath(QStringLiteral("FrmMvVentas.png")));
  EXPECT_EQ(lista(testsupport::textosCortados(d.f)), "") << "FrmMvVentas";

  struct Ventana {
    const char* nombre;
    std::function<std::unique_ptr<QWidget>()> crea;
  } ventanas[] = {
      {"frmCierreZVentas", [] { return std::make_unique<cash::frmCierreZVentas>(); }},
      {"FrmSalidaCaja", [] { return std::make_unique<cash::FrmSalidaCaja>(); }},
      {"FrmEnviar", [] { return std::make_unique<sending::FrmEnviar>(); }},
      {"FrmCliEventual", [&d] { return std::make_unique<customers::FrmCliEventual>(&d.f); }},
      {"FrmInputContrasenia", [&d] { return std::make_unique<ui::FrmInputContrasenia>(&d.f); }},
  };
  for (const Ventana& v : ventanas) {
    SCOPED_TRACE(v.nombre);
    std::unique_ptr<QWidget> w = v.crea();
    w->show();
    d.asienta();
    w->grab().save(QDir(capturas).filePath(QLatin1String(v.nombre) + QStringLiteral(".png")));
    EXPECT_EQ(lista(testsupport::textosCortados(*w)), "") << v.nombre;
    EXPECT_LE(w->width(), 1280) << v.nombre;
    w->hide();
  }

  // The article search with a category's articles and their prices listed, as the operator
  // sees it maximised, and the registration window with an article loaded.
  {
    articles::FrmConsArticulos busqueda;
    busqueda.DesdeForm = busqueda.EsVentas = true;
    busqueda.Validar();
    busqueda.resize(1280, 1024);
    busqueda.show();
    d.asienta();
    busqueda.TreeView1_NodeClick(articles::FrmConsArticulos::nodo(busqueda.TreeView1, QStringLiteral("D|12|")));
    d.asienta();
    ASSERT_GT(busqueda.ListView1->topLevelItemCount(), 0);
    busqueda.grab().save(QDir(capturas).filePath(QStringLiteral("FrmConsArticulos.png")));
    EXPECT_EQ(lista(testsupport::textosCortados(busqueda)), "") << "FrmConsArticulos";
    EXPECT_EQ(lista(testsupport::superpuestos(busqueda)), "") << "FrmConsArticulos";
    // A click on an article fills its data under the list (brand, barcode, supplier, unit).
    QTreeWidgetItem* primero = busqueda.ListView1->topLevelItem(0);
    const QRect fila = busqueda.ListView1->visualItemRect(primero);
    QTest::mouseClick(busqueda.ListView1->viewport(), Qt::LeftButton, {}, fila.center());
    d.asienta();
    busqueda.grab().save(QDir(capturas).filePath(QStringLiteral("FrmConsArticulos articulo.png")));
    EXPECT_EQ(lista(testsupport::textosCortados(busqueda)), "") << "FrmConsArticulos, an article chosen";
    EXPECT_EQ(lista(testsupport::superpuestos(busqueda)), "") << "FrmConsArticulos, an article chosen";
    busqueda.hide();
  }
  {
    articles::FrmArtAlta& alta = articles::FrmArtAlta::Ventana();
    alta.show();
    d.asienta();
    alta.Campo(QStringLiteral("Codigo"))->setFocus();
    alta.Campo(QStringLiteral("Codigo"))->setText(QStringLiteral("7790001000017"));
    QTest::keyClick(alta.Campo(QStringLiteral("Codigo")), Qt::Key_Return);
    d.asienta();
    alta.grab().save(QDir(capturas).filePath(QStringLiteral("FrmArtAlta.png")));
    EXPECT_EQ(lista(testsupport::textosCortados(alta)), "") << "FrmArtAlta";
    EXPECT_EQ(lista(testsupport::superpuestos(alta)), "") << "FrmArtAlta";
    EXPECT_LE(alta.width(), 1280);
    alta.hide();
    articles::FrmArtAlta::Descarga();
  }
}

// What the form shows for a customer and the windows it opens on the way: the currency of a
// customer in dollars on an order, the supervisor's consent with its policies listed, and the
// voucher picker with the customer's pending orders and their references.
TEST(TextosDemo, MonedaConsentimientoYConsultaDeComprobantes) {
  ui::InstalaAjusteTextos();
  // With the demo's settings: vouchers in several currencies, so the currency box shows.
  vouchertest::VentasDemo d;
  ASSERT_TRUE(d.cargado);
  d.dialogs.allowUnasked();
  const QString capturas = carpetaCapturas();
  d.f.resize(1280, 1024);
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  const auto asienta = [] {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };
  for (const char* tc : {"NP", "PR"}) {
    SCOPED_TRACE(tc);
    // The type picked in its list, the date (when the type lets it change) and the customer
    // typed, each confirmed with Enter.
    d.f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    const int i = d.f.tipos().ObtieneIndexTC(QLatin1String(tc));
    d.f.CmbTC->setCurrentIndex(i);
    Q_EMIT d.f.CmbTC->activated(i);
    for (const auto& [campo, texto] : {std::pair{"Fecha", QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))},
                                       {"CUENTA", QStringLiteral("C0001")}}) {
      QLineEdit& caja = d.caja(campo);
      if (!caja.isEnabled()) continue;
      caja.setFocus();
      ASSERT_TRUE(QTest::qWaitFor([&] { return caja.hasFocus(); }, 5000)) << campo;
      caja.selectAll();
      QTest::keyClicks(&caja, texto);
      QTest::keyClick(&caja, Qt::Key_Return);
      asienta();
    }
    ASSERT_EQ(d.caja("CUENTA").text().trimmed(), QStringLiteral("C0001"));
    ASSERT_EQ(d.f.tipos().FNTC(), QLatin1String(tc));
    EXPECT_TRUE(d.f.CmbMoneda->isVisible());
    // The customer's own currency, taken with the customer.
    EXPECT_EQ(d.f.CmbMoneda->currentText().trimmed(), QStringLiteral("DOLARES"));
    d.f.grab().save(QDir(capturas).filePath(QStringLiteral("FrmMvVentas %1 C0001.png").arg(QLatin1String(tc))));
    EXPECT_EQ(lista(testsupport::textosCortados(d.f)), "");
  }

  {
    voucher::frmClaveAutorizacion consentimiento(&d.f);
    const QString fechaHora = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                              QStringLiteral(" ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    consentimiento.AgregaLinea(fechaHora, QStringLiteral("00"), QStringLiteral("STOCK BAJO EL MINIMO"), QStringLiteral("FC"),
                               QStringLiteral("000100000013A"), QStringLiteral("1003"), QStringLiteral("YERBA MATE 1 KG"));
    consentimiento.AgregaLinea(fechaHora, QStringLiteral("02"), QStringLiteral("CREDITO EXCEDIDO"), QStringLiteral("FC"),
                               QStringLiteral("000100000013A"), QString(), QString());
    consentimiento.show();
    asienta();
    consentimiento.grab().save(QDir(capturas).filePath(QStringLiteral("frmClaveAutorizacion.png")));
    EXPECT_EQ(lista(testsupport::textosCortados(consentimiento)), "") << "frmClaveAutorizacion";
    EXPECT_LE(consentimiento.width(), 1280);
    consentimiento.hide();
  }

  // The picker the pending orders button opens on an invoice to C0001.
  ASSERT_TRUE(d.nuevo("FC", "C0001", QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
  bool visto = false;
  d.dialogs.expectModal().form(QStringLiteral("FrmConsComprobantes")).drive([&](QDialog& q) {
    auto& w = static_cast<voucher::FrmConsComprobantes&>(q);
    w.show();
    asienta();
    ASSERT_GT(w.ListView1->topLevelItemCount(), 0);
    visto = true;
    w.grab().save(QDir(capturas).filePath(QStringLiteral("FrmConsComprobantes.png")));
    EXPECT_EQ(lista(testsupport::textosCortados(w)), "") << "FrmConsComprobantes";
    EXPECT_LE(w.width(), 1280);
    w.CmdCancelar->click();
  });
  d.f.cargaPendientes().TbrCargaCpte_ButtonClick(4);
  EXPECT_TRUE(visto);
}
