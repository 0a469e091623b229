// The voucher form, its dialogs, the closing, cash and sending windows, the article search and
// registration and the lookup dialogs opened over the demo at 1280 x 1024 (the screen CTest gives
// this program), in the application's default font, with the text fitting installed as the
// program installs it: no visible caption, label, grid or list column cuts its text, no list
// leaves columns out of sight in a window that could still grow to show them, no window is wider
// than the screen, and in the article windows no caption, box or frame covers another or reaches
// out of its holder. A picture of each goes to the test's folder (VENTAS_CAPTURAS names another)
// to be looked at.
#include "voucher/DemoFormFixture.h"

#include "articles/FrmArtAlta.h"
#include "articles/FrmConsArticulos.h"
#include "articles/FrmMuestraUltimosPrecios.h"
#include "einvoice/frmDatosExportacion.h"
#include "payments/FrmCargaPercepciones.h"
#include "payments/FrmCotiz.h"
#include "payments/FrmDatosTarjeta.h"
#include "voucher/rules/frmStatusPeticionRentas.h"
#include "voucher/startup/FrmCpteXLote.h"
#include "cash/FrmSalidaCaja.h"
#include "cash/frmCierreZVentas.h"
#include "customers/FrmCliEventual.h"
#include "lookup/Lib_FrmCons3.h"
#include "payments/FrmMvVentasTotales.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/FrmEnviar.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "common/LineRecord.h"
#include "platform/ui/FlexGrid.h"
#include "support/Texto.h"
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
#include <QToolBar>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace demoventanastextos_test {
namespace {

std::string lista(const QStringList& l) { return l.join(QStringLiteral("\n")).toStdString(); }

QString carpetaCapturas() {
  const QString dada = qEnvironmentVariable("VENTAS_CAPTURAS");
  const QString carpeta = dada.isEmpty() ? testsupport::freshFolder(QStringLiteral("capturas")) : dada;
  QDir().mkpath(carpeta);
  return carpeta;
}

// A new invoice on the demo's form, 1280 x 1024, with the text fitting the program installs.
struct FacturaDemo : vouchertest::FormularioDemo {
  FacturaDemo() {
    ui::InstalaAjusteTextos();
    dialogs.allowUnasked();
    f.estado.pLlamadaInterna = false;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    f.resize(testsupport::pantallaDePrueba());
  }
};

}  // namespace

TEST(TextosDemo, NingunaVentanaCortaSusTextos) {
  FacturaDemo d;
  ASSERT_TRUE(d.cargado);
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
      // Tool windows, fitted like every other.
      {"FrmDatosTarjeta", [&d] { return std::make_unique<payments::FrmDatosTarjeta>(&d.f); }},
      {"FrmCotiz", [&d] { return std::make_unique<payments::FrmCotiz>(&d.f); }},
      {"FrmCargaPercepciones", [&d] { return std::make_unique<payments::FrmCargaPercepciones>(&d.f); }},
      {"FrmMuestraUltimosPrecios", [&d] { return std::make_unique<articles::FrmMuestraUltimosPrecios>(&d.f); }},
      {"frmDatosExportacion", [&d] { return std::make_unique<einvoice::frmDatosExportacion>(&d.f); }},
      {"FrmCpteXLote", [&d] { return std::make_unique<voucher::FrmCpteXLote>(&d.f); }},
      {"frmStatusPeticionRentas", [&d] { return std::make_unique<voucher::frmStatusPeticionRentas>(&d.f); }},
  };
  for (const Ventana& v : ventanas) {
    SCOPED_TRACE(v.nombre);
    std::unique_ptr<QWidget> w = v.crea();
    w->show();
    d.asienta();
    w->grab().save(QDir(capturas).filePath(QLatin1String(v.nombre) + QStringLiteral(".png")));
    EXPECT_EQ(lista(testsupport::textosCortados(*w)), "") << v.nombre;
    EXPECT_LE(w->width(), testsupport::pantallaDePrueba().width()) << v.nombre;
    w->hide();
  }

  // The article search with a category's articles and their prices listed, as the operator
  // sees it maximised, and the registration window with an article loaded.
  {
    articles::FrmConsArticulos busqueda;
    busqueda.DesdeForm = busqueda.EsVentas = true;
    busqueda.Validar();
    busqueda.resize(testsupport::pantallaDePrueba());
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
    EXPECT_LE(alta.width(), testsupport::pantallaDePrueba().width());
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
  d.f.resize(testsupport::pantallaDePrueba());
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
    EXPECT_LE(consentimiento.width(), testsupport::pantallaDePrueba().width());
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
    EXPECT_LE(w.width(), testsupport::pantallaDePrueba().width());
    w.CmdCancelar->click();
  });
  d.f.cargaPendientes().TbrCargaCpte_ButtonClick(4);
  EXPECT_TRUE(visto);
}

// The lookup dialogs one by one over the demo, as F5 opens them: each header box of the invoice
// bound to a table (customers, branches, sellers, conditions, deposits, work orders ...), the
// articles' multiple selection on the first line's code cell, the payment accounts of the
// totals window and the accounts of the cash window. Each shows every caption and column
// whole, as wide as its columns need within the screen, and on the screen.
TEST(TextosDemo, LasConsultasMuestranSusColumnasEnteras) {
  FacturaDemo d;
  ASSERT_TRUE(d.cargado);
  const QString capturas = carpetaCapturas();
  const QRect pantalla = d.f.screen()->availableGeometry();

  QStringList vistas, campos;
  const auto mira = [&](QDialog& w, const QString& nombre) {
    w.show();
    d.asienta();
    w.grab().save(QDir(capturas).filePath(QStringLiteral("Consulta %1.png").arg(nombre)));
    EXPECT_EQ(lista(testsupport::textosCortados(w)), "") << str(nombre);
    EXPECT_TRUE(pantalla.contains(w.frameGeometry())) << str(nombre);
    vistas << nombre;
  };
  // The header's boxes before a customer is chosen (the customer's own) and after.
  for (const char* cuenta : {"", "C0001"}) {
    if (*cuenta) {
      d.caja("CUENTA").setText(QLatin1String(cuenta));
      ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
    }
    for (QLineEdit* caja : d.f.FrmEnc->findChildren<QLineEdit*>(QStringLiteral("TXTFIELDS"))) {
      const QString tabla = ui::Tag(caja).trimmed(), campo = ui::DataField(caja);
      if (tabla.isEmpty() || tabla.compare(QLatin1String("fecha"), Qt::CaseInsensitive) == 0 || campos.contains(campo)) continue;
      ASSERT_TRUE(vouchertest::muestraActivo(d.f));
      if (!caja->isVisible() || !caja->isEnabled() || caja->isReadOnly()) continue;
      SCOPED_TRACE(str(campo));
      ASSERT_TRUE(d.enfoca(*caja));
      // A box whose F5 opens nothing here leaves its expectation unasked.
      testsupport::ScriptedDialogs consulta;
      consulta.allowUnasked();
      consulta.expectModal().drive([&](QDialog& q) {
        campos << campo;
        mira(q, campo + QLatin1Char(' ') + q.objectName());
        q.reject();
      });
      QTest::keyClick(caja, Qt::Key_F5);
      d.asienta();
    }
  }

  // The articles' multiple selection the consult command opens on the first line's code.
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  ui::FlexGrid& g = d.f.MSFlexGrid2;
  g.setRow(1);
  g.setCol(common::ColArticulo::IdArticulo);
  d.f.mCmnCptes.TextPropiedades(*d.f.txtEdit2, common::ColArticulo::IdArticulo);
  ui::setTag(d.f.txtEdit2, QStringLiteral("V_MA_ARTICULOS"));
  ui::setTag(d.f.TBarTipoConsulta, QStringLiteral("MP"));
  d.f.estado.mCampoActivo = d.f.txtEdit2;
  d.f.txtEdit2->setText(QStringLiteral("A"));
  {
    testsupport::ScriptedDialogs consulta;
    consulta.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&](QDialog& q) {
      mira(q, QStringLiteral("Articulos"));
      q.reject();
    });
    d.f.acciones().UtilKit1_click(QStringLiteral("CONSULTAR"));
  }

  // The payment accounts F5 lists from the totals window's code box, on an invoice of one line.
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  g.setRow(1);
  g.setCol(common::ColArticulo::IdArticulo);
  d.f.mCmnCptes.TextPropiedades(*d.f.txtEdit2, common::ColArticulo::IdArticulo);
  ui::setTag(d.f.txtEdit2, QString());
  d.f.txtEdit2->setText(QStringLiteral("1001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(*d.f.txtEdit2));
  {
    SCOPED_TRACE("totales");
    testsupport::ScriptedDialogs totales;
    totales.allowUnasked();
    totales.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([&](QDialog& q) {
      auto& t = static_cast<payments::FrmMvVentasTotales&>(q);
      q.show();
      t.SSTab1->setCurrentIndex(1);
      d.asienta();
      ASSERT_TRUE(d.enfoca(*t.TxtAux1));
      totales.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&](QDialog& l) {
        mira(l, QStringLiteral("Medios de pago"));
        l.reject();
      });
      t.CmdConsultar();
      q.reject();
    });
    d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  }

  // The cash window's account lookup.
  {
    SCOPED_TRACE("caja");
    cash::FrmSalidaCaja caja;
    caja.show();
    d.asienta();
    caja.mCampoActivo = caja.Campo(QStringLiteral("CuentaContra"));
    testsupport::ScriptedDialogs consulta;
    // An account is chosen: the window checks the box it fills as it checks a typed one.
    consulta.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&](QDialog& q) {
      auto& l = static_cast<lookup::Lib_FrmCons3&>(q);
      mira(l, QStringLiteral("Cuentas de caja"));
      ASSERT_GT(l.ListView1->topLevelItemCount(), 0);
      l.ListView1->setCurrentItem(l.ListView1->topLevelItem(0));
      l.ListView1->topLevelItem(0)->setSelected(true);
      l.CmdAceptar_Click();
    });
    caja.ConsultaCampoActivo();
  }

  const QStringList esperadas{QStringLiteral("CUENTA Lib_FrmCons3"),  QStringLiteral("SucursalCuenta Lib_FrmCons3"),
                              QStringLiteral("IdVendedor Lib_FrmCons3"), QStringLiteral("Articulos"),
                              QStringLiteral("Medios de pago"),         QStringLiteral("Cuentas de caja")};
  for (const QString& e : esperadas) EXPECT_TRUE(vistas.contains(e)) << str(e) << " in " << str(vistas.join(QLatin1String(", ")));
}
}  // namespace demoventanastextos_test
