// Bonus books: their window, their net lines in the other concepts, and the supplier-debit mode's
// pick of pending differences.
#include "voucher/loadfrom/FixtureCarga.h"

#include "common/LineRecord.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/Texto.h"
#include "voucher/EstadoVentas.h"
#include "voucher/loadfrom/frmConsultaBONOS.h"
#include "voucher/validation/Validacion.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace bonos_test {
namespace {

using namespace common::ColOtroConcepto;
using cargatest::Toolbar;

QString bonos() {
  return QStringLiteral(
      "INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO, CUENTA, DESCRIPCIONCUENTA, CUENTACREDITO, FECHACARGA, DESDE, HASTA, UNITARIO, TOTAL, "
      "ANULADO, TC, IDCOMPROBANTE) VALUES "
      "('   1', 1, 'C1', 'Cliente Uno', '4101', '2026-12-01', 1, 10, 12.1, 121, 0, NULL, NULL), "
      "('   1', 2, 'C1', 'Cliente Uno', '4101', '2026-12-02', 11, 20, 12.1, 242, NULL, NULL, NULL), "
      "('   1', 3, 'C1', 'Cliente Uno', '4101', '2026-12-03', 21, 30, 12.1, 121, 1, NULL, NULL), "
      "('   1', 4, 'C1', 'Cliente Uno', '4101', '2026-12-04', 31, 40, 12.1, 121, 0, 'FC  ', '000100000001A'), "
      "('   2', 5, 'C1', 'Cliente Uno', '4101', '2026-12-05', 41, 50, 12.1, 121, 0, NULL, NULL)\n");
}

TEST(NetoBono, PorCondicionDeIva) {
  struct Caso {
    double total, iva, recargo;
    const char* condicion;
    double neto;
  } casos[] = {{121, 21, 10.5, "1", 100}, {131.5, 21, 10.5, "2", 100}, {131.5, 21, 10.5, " 6 ", 100}, {121, 0, 0, "2", 121},
               {100, 21, 0, "1", 82.6446}};
  for (const Caso& c : casos)
    EXPECT_EQ(voucher::NetoBono(rt::Money::fromDouble(c.total), c.iva, c.recargo, QLatin1String(c.condicion)),
              rt::Money::fromDouble(c.neto))
        << c.total << c.condicion;
}

struct Ventana : vouchertest::SesionVentas {
  Ventana() : SesionVentas(bonos()) {}
  voucher::frmConsultaBONOS w;
  testsupport::ScriptedDialogs dialogs;
  void abre(bool pendientes = true, const char* cuenta = "C1") {
    w.IN_Cuenta = QLatin1String(cuenta);
    w.IN_SoloChequerasPendientes = pendientes;
    w.show();
  }
  QTreeWidgetItem* fila(int i) const { return w.ListView1->topLevelItem(i); }
};

TEST(frmConsultaBONOS, ListaYRespuesta) {
  {
    Ventana v;
    v.abre();
    EXPECT_EQ(v.w.windowTitle(), QStringLiteral("Consulta de Chequeras de Bonos Pendientes de Facturar"));
    EXPECT_EQ(str(v.w.IN_idTipoBONO), "   1");
    // Pending books of type 1, the annulled one included, newest first.
    ASSERT_EQ(v.w.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(str(v.fila(0)->text(1) + v.fila(1)->text(1) + v.fila(2)->text(1)), "321");
    EXPECT_FALSE(v.fila(0)->icon(0).isNull());
    // Two checked, a third selected: the checked ones.
    v.fila(0)->setCheckState(0, Qt::Checked);
    v.fila(2)->setCheckState(0, Qt::Checked);
    v.w.ListView1->setCurrentItem(v.fila(1));
    v.w.CmdAceptar->click();
    EXPECT_EQ(str(v.w.OUT_NroComprobante), "3,1");
    EXPECT_EQ(v.w.ListView1->topLevelItemCount(), 0);
  }
  {
    Ventana v;
    v.abre();
    v.w.ListView1->setCurrentItem(v.fila(1));
    v.w.CmdAceptar->click();
    EXPECT_EQ(str(v.w.OUT_NroComprobante), "2");  // none checked: the selected one
  }
  {
    Ventana v;
    v.abre();
    v.fila(0)->setCheckState(0, Qt::Checked);
    v.w.ListView1->clearSelection();
    v.w.CmdAceptar->click();
    EXPECT_EQ(str(v.w.OUT_NroComprobante), "");  // nothing selected
  }
  {
    Ventana v;
    v.w.IN_SoloChequerasFacturadas = true;
    v.abre(false, "");
    EXPECT_EQ(v.w.windowTitle(), QStringLiteral("Consulta de Chequeras de Bonos Facturados"));
    EXPECT_EQ(v.w.ListView1->topLevelItemCount(), 1);
  }
  voucher::frmConsultaBONOS w;
  w.IN_Cuenta = QStringLiteral(" O'Neil ");
  w.IN_idTipoBONO = QStringLiteral("1");
  EXPECT_TRUE(w.Sentencia().contains(QStringLiteral("IDTIPOBONO='   1'  ")));
  EXPECT_TRUE(w.Sentencia().contains(QStringLiteral(" AND cuenta='O''Neil' ORDER BY IDBONO DESC")));
}

class ValidacionGrabada : public voucher::Validacion {
 public:
  ValidacionGrabada(voucher::FrmMvVentas& f, QStringList& r) : Validacion(f), r_(r) {}
  bool CampoValida(QLineEdit& Control) override {
    r_ << ui::DataField(&Control) + QLatin1Char('=') + Control.text();
    return true;
  }

 private:
  QStringList& r_;
};

class BonosElegidos : public cargatest::CargaPendientesGrabada {
 public:
  using CargaPendientesGrabada::CargaPendientesGrabada;
  QString ids;
  QString EligeBonos(const QString& Cuenta) override {
    cuenta = Cuenta;
    return ids;
  }
  QString cuenta;
};

struct Bonos : Toolbar {
  Bonos() : Toolbar(bonos()) {
    elegidos = &form.instala<BonosElegidos>(r);
    carga = elegidos;
    form.instala<ValidacionGrabada>(r);
    form.estado.PIVA = 21;
    form.estado.PIVAREC = 10.5;
  }
  voucher::CargaPendientes::SalidaBonos corre(voucher::CargaEnCurso& c) {
    rt::StepRunner paso(QStringLiteral("TbarCargaCpte"), [](rt::RuntimeError& e) {
      ADD_FAILURE() << str(e.description());
      return 0;
    });
    c.paso = &paso;
    c.CuentaCarga = QStringLiteral("C1");
    r.clear();
    auto s = voucher::CargaPendientes::SalidaBonos::Terminada;
    paso.ejecuta([&] { s = carga->CargaPendientes::CargaBonos(c); });
    return s;
  }
  QString fila(int f) const {
    const ui::FlexGrid& g = form.MSFlexGrid3;
    return g.TextMatrix(f, Detalle) + QLatin1Char('|') + g.TextMatrix(f, ImporteSIva) + QLatin1Char('|') + g.TextMatrix(f, Cuenta) +
           QLatin1Char('|') + g.TextMatrix(f, IdTipoBono) + QLatin1Char('|') + g.TextMatrix(f, IdBono);
  }
  BonosElegidos* elegidos = nullptr;
};

TEST(CargaBonos, LineasNetasDeLosBonosElegidos) {
  Bonos t;
  t.elegidos->ids = QStringLiteral("1,3,2");
  voucher::CargaEnCurso c;
  EXPECT_EQ(t.corre(c), voucher::CargaPendientes::SalidaBonos::Terminada);
  EXPECT_EQ(str(t.elegidos->cuenta), "C1");
  // The annulled book 3 is not loaded.
  EXPECT_EQ(t.form.MSFlexGrid3.Rows(), 4);
  EXPECT_TRUE(t.fila(1).startsWith(QStringLiteral("Por emision Bonos Nro 1 Hasta 10 Fecha: ")));
  EXPECT_TRUE(t.fila(1).endsWith(QStringLiteral(" $ 12,1 c/u|100,00|4101|1|1"))) << str(t.fila(1));
  EXPECT_TRUE(t.fila(2).endsWith(QStringLiteral("|200,00|4101|1|2"))) << str(t.fila(2));
  EXPECT_EQ(str(t.fila(3)), "||||");
  EXPECT_EQ(str(t.r.join(QLatin1Char('|'))), "OCImporteSinIva=100,00|OCImporteSinIva=200,00");
  EXPECT_EQ(t.form.SSTab1->currentIndex(), 2);

  // A cancelled or empty pick changes nothing.
  t.form.MSFlexGrid3.setTextMatrix(1, Detalle, QStringLiteral("queda"));
  t.elegidos->ids.clear();
  t.corre(c);
  EXPECT_EQ(str(t.form.MSFlexGrid3.TextMatrix(1, Detalle)), "queda");
  t.elegidos->ids = QStringLiteral("1) OR (1=1");
  t.corre(c);
  EXPECT_EQ(str(t.form.MSFlexGrid3.TextMatrix(1, Detalle)), "queda");
}

TEST(CargaBonos, DebitosDeProveedores) {
  Bonos t;
  t.form.estado.DebitosProveedores = true;
  data::Session::current().TextoProveedores = QStringLiteral("2");
  voucher::CargaEnCurso c;
  t.caja("CUENTA").setText(QStringLiteral("2001'"));
  EXPECT_EQ(t.corre(c), voucher::CargaPendientes::SalidaBonos::AlSelector);
  EXPECT_EQ(str(c.TipoPendiente), "NCPE");
  EXPECT_EQ(str(c.FiltroPendientes), " (CONCILIADO = 0 OR CONCILIADO IS NULL) AND CUENTA = '2001'''");
  t.caja("CUENTA").setText(QStringLiteral("2"));
  voucher::CargaEnCurso d;
  t.corre(d);
  EXPECT_EQ(str(d.FiltroPendientes), " (CONCILIADO = 0 OR CONCILIADO IS NULL) AND SECUENCIA = 1");
  // The batch's preset difference goes straight to its copy.
  voucher::estadoVentas().NDAutoEnCurso = true;
  t.form.estado.TCOrigenNDAuto = QStringLiteral("NCPE");
  t.form.estado.CpteOrigenNDAuto = QStringLiteral("000100000007X");
  voucher::CargaEnCurso e;
  EXPECT_EQ(t.corre(e), voucher::CargaPendientes::SalidaBonos::ADiferencias);
  EXPECT_EQ(str(e.TipoPendiente + e.IdCptePendiente), "NCPE000100000007X");
  voucher::estadoVentas().NDAutoEnCurso = false;
}

}  // namespace
}  // namespace bonos_test
