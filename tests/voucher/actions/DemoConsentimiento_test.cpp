// The supervisor's consent as the counter meets it on a fresh demo: a sale typed on the shown form
// that takes more yerba than the 12 units in stock (a case of its barcode counts as its ten
// units, and the voucher's earlier lines of it count too) brings up "Requiere Autorización" after
// the totals window; the voucher is saved only once the supervisor's code is typed there. A
// customer over his credit asks it too.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/FlexGrid.h"
#include "support/Texto.h"
#include "voucher/side/frmClaveAutorizacion.h"
#include "voucher/types/Tipos.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace democonsentimiento_test {
namespace {

namespace col = common::ColArticulo;

// Keys sent where the focus is, as the operator's keyboard does.
void teclea(const QString& texto) {
  for (const QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

struct Linea {
  const char* codigo;    // a barcode, as scanned into the code cell
  const char* cantidad;  // typed over the proposed quantity
};

struct Demo : vouchertest::VentasDemo {
  // A new FC to the customer (the final consumer unless told), its header and lines typed:
  // code, Enter, quantity, Enter.
  void teclea(const std::vector<Linea>& lineas, const char* cuenta = "C9999") {
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    const int fc = f.tipos().ObtieneIndexTC(QStringLiteral("FC"));
    f.CmbTC->setCurrentIndex(fc);
    Q_EMIT f.CmbTC->activated(fc);
    ASSERT_TRUE(vouchertest::muestraActivo(f));
    const auto escribe = [](QLineEdit& caja, const QString& texto) {
      caja.setFocus();
      caja.selectAll();
      democonsentimiento_test::teclea(texto);
      tecla(Qt::Key_Return);
      QApplication::processEvents();
    };
    escribe(caja("Fecha"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    escribe(caja("CUENTA"), QLatin1String(cuenta));
    ASSERT_EQ(str(caja("CUENTA").text().trimmed()), cuenta);
    ui::FlexGrid& g = f.MSFlexGrid2;
    if (g.Rows() < 2) g.setRows(2);
    g.setRow(1);
    g.setCol(col::IdArticulo);
    f.VistaMSFlexGrid2->setFocus();
    for (const Linea& l : lineas) {
      democonsentimiento_test::teclea(QLatin1String(l.codigo));
      tecla(Qt::Key_Return);
      ASSERT_EQ(g.Col(), col::Cant) << l.codigo;
      democonsentimiento_test::teclea(QLatin1String(l.cantidad));
      tecla(Qt::Key_Return);
    }
    ASSERT_FALSE(g.TextMatrix(static_cast<int>(lineas.size()), col::IdArticulo).trimmed().isEmpty());
  }
  long guardados(const QString& id) {
    return db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id));
  }
};

// The code a supervisor works out for the PIN with the installation's secret, as the manual
// describes it: HMAC-SHA256 of "n1-n2", its first two 32-bit words modulo 10000.
QString codigoDelSupervisor(const QString& pin) {
  QFile archivo(QDir(rt::programFolder()).filePath(voucher::ArchivoSecretoAutorizacion()));
  if (!archivo.open(QIODevice::ReadOnly)) return QString();
  const QByteArray d = QMessageAuthenticationCode::hash(pin.toLatin1(), archivo.readAll(), QCryptographicHash::Sha256);
  const auto palabra = [&](int i) {
    return (uint32_t(uint8_t(d[i])) << 24) | (uint32_t(uint8_t(d[i + 1])) << 16) | (uint32_t(uint8_t(d[i + 2])) << 8) |
           uint32_t(uint8_t(d[i + 3]));
  };
  return QStringLiteral("%1-%2").arg(palabra(0) % 10000, 4, 10, QLatin1Char('0')).arg(palabra(4) % 10000, 4, 10, QLatin1Char('0'));
}

void pulsaAceptar(voucher::frmClaveAutorizacion& w) { QTest::mouseClick(w.lblAceptar, Qt::LeftButton); }

}  // namespace

// Which sales of the yerba (12 in stock) ask for the consent: the window is closed by its close
// box, so a sale that asks is refused.
TEST(ConsentimientoDemo, LaVentaQueDejaElStockBajoCeroLoPide) {
  struct Caso {
    const char* nombre;
    std::vector<Linea> lineas;
    bool pide;
  };
  const Caso casos[] = {
      {"una caja: 10 de 12", {{"1779000100001", "1"}}, false},
      {"dos cajas: 20 de 12", {{"1779000100001", "2"}}, true},
      {"3 sueltas y una caja: 13 de 12", {{"7790001000017", "3"}, {"1779000100001", "1"}}, true},
      {"12 sueltas", {{"7790001000017", "12"}}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Demo d;
    ASSERT_TRUE(d.cargado);
    d.teclea(c.lineas);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
    QStringList motivos;
    if (c.pide) {
      d.dialogs.expectModal().form(QStringLiteral("frmClaveAutorizacion")).drive([&](QDialog& w) {
        auto& v = static_cast<voucher::frmClaveAutorizacion&>(w);
        for (int i = 0; i < v.Lvw->topLevelItemCount(); ++i)
          motivos << v.Lvw->topLevelItem(i)->text(2) + QLatin1Char(' ') + v.Lvw->topLevelItem(i)->text(6).trimmed();
        v.close();
      });
      d.dialogs.expectMsgBox().promptContains(QStringLiteral("Debe autorizar todas las Politicas de negocio"));
    }
    const QString id = d.clave();
    tecla(Qt::Key_F2);
    EXPECT_EQ(d.dialogs.remaining(), 0);
    EXPECT_EQ(d.guardados(id), c.pide ? 0 : 1);
    // One line asks: the one that takes the stock past zero.
    if (c.pide) EXPECT_EQ(str(motivos.join(u',')), "00 1001");
    d.f.hide();
  }
}

// The window as the operator sees it, then the supervisor: the request sent, "Aceptar" without a
// code is refused and nothing is saved; his identifier and his code for the PIN typed in the
// three boxes save the sale and mark the request authorised by hand with his name.
TEST(ConsentimientoDemo, LaVentaSeGuardaSoloTrasElCodigoDelSupervisor) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.teclea({{"1779000100001", "2"}});
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString id = d.clave();
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  bool visto = false;
  d.dialogs.expectModal().form(QStringLiteral("frmClaveAutorizacion")).drive([&](QDialog& w) {
    auto& v = static_cast<voucher::frmClaveAutorizacion&>(w);
    visto = true;
    EXPECT_EQ(str(v.windowTitle()), "Requiere Autorización");
    ASSERT_EQ(v.Lvw->topLevelItemCount(), 1);
    const QTreeWidgetItem& l = *v.Lvw->topLevelItem(0);
    EXPECT_EQ(str(QStringList({l.text(0), l.text(2), l.text(3), l.text(4), l.text(5), l.text(6).trimmed()}).join(u'|')),
              "NO|00|STOCK BAJO EL MINIMO|FC|" + str(id) + "|1001");
    EXPECT_TRUE(v.lblPIN->text().startsWith(QStringLiteral("PIN: ")));
    // The supervisor can work his code out as soon as the PIN shows, on a fresh installation too.
    EXPECT_EQ(codigoDelSupervisor(v.lblPIN->text().mid(5, 9)).size(), 9);
    // The request sent; nothing typed yet: refused, the window stays, the voucher is not saved.
    d.dialogs.expectMsgBox().promptContains(QStringLiteral("Solicitud de Autorizacion enviada")).title(QStringLiteral("Atencion!"));
    QTest::mouseClick(v.cmdEnviar, Qt::LeftButton);
    d.dialogs.expectMsgBox().promptContains(QStringLiteral("Error en la Clave o faltan autorizaciones")).title(QStringLiteral("Atencion"));
    pulsaAceptar(v);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(d.guardados(id), 0);
    // The demo's supervisor (identifier 25) and his code for the PIN.
    const QString codigo = codigoDelSupervisor(v.lblPIN->text().mid(5, 9));
    ASSERT_EQ(codigo.size(), 9);
    for (const auto& [caja, texto] : {std::pair{0, QStringLiteral("25")}, {1, codigo.left(4)}, {2, codigo.mid(5, 4)}}) {
      v.txtFields(caja)->setFocus();
      QTest::keyClicks(v.txtFields(caja), texto);
    }
    pulsaAceptar(v);
    EXPECT_FALSE(v.isVisible());
  });
  tecla(Qt::Key_F2);
  EXPECT_TRUE(visto);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(d.guardados(id), 1);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT COUNT(*) AS V FROM MA_CLAVEPIN WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                    vouchertest::lit(id) + QStringLiteral(" AND Autorizado = 1 AND Usuario = 'SUPERVISOR' AND MENSAJE_2 = 'AUTORIZACION MANUAL'")),
            QStringLiteral("1"));
  d.f.hide();
}

// The supervisor with the keyboard alone, as the README has it: the window opens with the cursor
// in the first code box; his identifier, Enter, the code's two groups, Enter on each; the last
// Enter is "Aceptar" and the sale is saved.
TEST(ConsentimientoDemo, ElSupervisorAutorizaConElTeclado) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.teclea({{"1779000100001", "2"}});
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString id = d.clave();
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  std::string focoAlAbrir;
  bool cerrada = false;
  d.dialogs.expectModal().form(QStringLiteral("frmClaveAutorizacion")).drive([&](QDialog& w) {
    auto& v = static_cast<voucher::frmClaveAutorizacion&>(w);
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w)) return;
    if (!QTest::qWaitFor([&] { return v.txtFields(0)->hasFocus(); }, 5000)) {
      focoAlAbrir = QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "(none)";
      return;
    }
    focoAlAbrir = "txtFields0";
    const QString codigo = codigoDelSupervisor(v.lblPIN->text().mid(5, 9));
    ASSERT_EQ(codigo.size(), 9);
    for (const QString& texto : {QStringLiteral("25"), codigo.left(4), codigo.mid(5, 4)}) {
      democonsentimiento_test::teclea(texto);
      tecla(Qt::Key_Return);
      QApplication::processEvents();
    }
    cerrada = !v.isVisible();
  });
  tecla(Qt::Key_F2);
  EXPECT_EQ(focoAlAbrir, "txtFields0");
  EXPECT_TRUE(cerrada);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(d.guardados(id), 1);
  d.f.hide();
}

// The demo's customer held to a credit of 1000, owing 600 and a cheque of 300: an invoice on
// account of a bottle of oil is told over the limit and asks the consent for the credit; closed by
// its close box, the invoice is not saved.
TEST(ConsentimientoDemo, ElClienteSobreSuLimiteLoPide) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.teclea({{"1003", "1"}}, "C0010");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  d.contado = false;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  // What the credit check tells first: 900 owed with the cheque, 2668,05 with this one.
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("Credito Excedido, Limite establecido: 1000")).style(ui::vbInformation);
  QStringList motivos;
  d.dialogs.expectModal().form(QStringLiteral("frmClaveAutorizacion")).drive([&](QDialog& w) {
    auto& v = static_cast<voucher::frmClaveAutorizacion&>(w);
    for (int i = 0; i < v.Lvw->topLevelItemCount(); ++i)
      motivos << v.Lvw->topLevelItem(i)->text(2) + QLatin1Char(' ') + v.Lvw->topLevelItem(i)->text(3);
    v.close();
  });
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("Debe autorizar todas las Politicas de negocio"));
  const QString id = d.clave();
  tecla(Qt::Key_F2);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(str(motivos.join(u',')), "02 CREDITO EXCEDIDO");
  EXPECT_EQ(d.guardados(id), 0);
  d.f.hide();
}
}  // namespace democonsentimiento_test
