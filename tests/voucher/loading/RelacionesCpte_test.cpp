// The relation queries between stored vouchers and the real-charges dialog, over SQLite rows.
#include "voucher/VoucherFixture.h"

#include "common/Formato.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/loading/FrmCtrlCargosReales.h"
#include "voucher/loading/RelacionesCpte.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace relacionescpte_test {
namespace {

using vouchertest::lit;

// Stores a voucher that names the one it was made from. complemento belongs to the origin; the new
// voucher's own is always 0. The arg calls apply to the last literal alone, so the texts joined
// before it are not searched for placeholders.
QString hecho(const char* tc, const char* id, const char* origen, const char* comprobante, int complemento, int anulada,
              double importe) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TcOrigen, ComprobanteOrigen, ComplementoOrigen, "
                        "anulada, Importe) VALUES (") +
         lit(QLatin1String(tc)) + QStringLiteral(", ") + lit(QLatin1String(id)) + QStringLiteral(", 0, ") + lit(QLatin1String(origen)) +
         QStringLiteral(", ") + lit(QLatin1String(comprobante)) + QStringLiteral(", %1, %2, %3)\n").arg(complemento).arg(anulada).arg(importe);
}

// Order 10X has two live vouchers, 100 under complement 0 and 50 under complement 1, and an
// annulled one of 1000. Order 11X has just an annulled one. The large annulled amount would stand
// out if it entered the sum.
TEST(RelacionesCpte, VouchersHechosDesdeOtro) {
  vouchertest::SesionVentas s(hecho("FC", "000100000001A", "NP", "000100000010X", 0, 0, 100) +
                              hecho("FC", "000100000002A", "NP", "000100000010X", 1, 0, 50) +
                              hecho("FC", "000100000003A", "NP", "000100000010X", 0, 1, 1000) +
                              hecho("FC", "000100000004A", "NP", "000100000011X", 0, 1, 7));
  voucher::ClsCmnCptes cmn;
  // The number is given with blanks around it and must still match.
  EXPECT_TRUE(cmn.EstaRelacionadoAOtroComprobante(QStringLiteral("NP"), QStringLiteral(" 000100000010X "), QStringLiteral("0"), false));
  // The last argument decides whether annulled vouchers count. 11X has no other kind, so the
  // answer changes from false here to true in the next call.
  EXPECT_FALSE(cmn.EstaRelacionadoAOtroComprobante(QStringLiteral("NP"), QStringLiteral("000100000011X"), QStringLiteral("0"), false));
  EXPECT_TRUE(cmn.EstaRelacionadoAOtroComprobante(QStringLiteral("NP"), QStringLiteral("000100000011X"), QStringLiteral("0"), true));
  // Here the complement does matter: no voucher was made from complement 2, even with annulled
  // ones included.
  EXPECT_FALSE(cmn.EstaRelacionadoAOtroComprobante(QStringLiteral("NP"), QStringLiteral("000100000010X"), QStringLiteral("2"), true));
  // Annulled ones left out, whatever the complement.
  EXPECT_EQ(cmn.ObtieneImporteCptesAsociados(QStringLiteral("NP"), QStringLiteral("000100000010X")), rt::Money::fromUnits(150));
  // With no related vouchers the sum is zero and not an error.
  EXPECT_EQ(cmn.ObtieneImporteCptesAsociados(QStringLiteral("NP"), QStringLiteral("000100000099X")), rt::Money());
}

// Pending is ordered minus delivered, never below zero. 10X ordered 10 and received 5 + 7 = 12, so
// 0 is pending and not -2, while the applied quantity still reports 12. 11X has no deliveries, so
// all 10 are pending. 12X has a delivery of 3 but no order line, and nothing is pending.
TEST(RelacionesCpte, CantidadPendienteDeEntrega) {
  const QString a = QString(QStringLiteral("1001")).rightJustified(25, QLatin1Char(' '));
  // The type is stored padded to four characters, and the call below passes it padded the same
  // way. The article is stored with 25 characters but passed as plain 1001.
  const auto pedido = [&](const char* id, double cantidad) {
    return QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES ('NP  ', ") +
           lit(QLatin1String(id)) + QStringLiteral(", 0, ") + lit(a) + QStringLiteral(", %1)\n").arg(cantidad);
  };
  const auto entrega = [&](const char* id, int secuencia, double cantidad) {
    return QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, CANTIDAD) VALUES ('NP  ', ") +
           lit(QLatin1String(id)) + QStringLiteral(", 0, %1, ").arg(secuencia) + lit(a) + QStringLiteral(", %1)\n").arg(cantidad);
  };
  vouchertest::SesionVentas s(pedido("000100000010X", 10) + entrega("000100000010X", 1, 5) + entrega("000100000010X", 2, 7) +
                              pedido("000100000011X", 10) + entrega("000100000012X", 1, 3));
  voucher::ClsCmnCptes cmn;
  struct Caso {
    const char* id;
    double pendiente, aplicado;
  } casos[] = {{"000100000010X", 0, 12}, {"000100000011X", 10, 0}, {"000100000012X", 0, 3}};
  for (const Caso& k : casos) {
    // Starts at -1 so that an expected 0 proves the method wrote it.
    double aplicado = -1;
    EXPECT_EQ(cmn.CantRepartoPend(QStringLiteral("NP  "), QLatin1String(k.id), QStringLiteral("1001"), aplicado), k.pendiente) << k.id;
    EXPECT_EQ(aplicado, k.aplicado) << k.id;
  }
}

// The picker answers from a script; each call gets a fresh one.
class PickerGuion : public voucher::SelectorCptes {
 public:
  // vistos is held by reference because the picker is destroyed after its call; the list must
  // belong to the test and outlive it.
  explicit PickerGuion(QStringList& vistos, QString elige) : vistos_(vistos), elige_(std::move(elige)) {}
  // Records what the caller had set before showing the picker. Cancelling is returning with
  // NroComprobante untouched, that is, empty in a new picker.
  void Muestra() override {
    vistos_ << TC + QLatin1Char('|') + Filtro + QLatin1Char('|') + NroComprobante;
    if (elige_.isEmpty()) return;  // cancelled
    NroComprobante = elige_;
    IdComplemento = QStringLiteral("0");
  }

 private:
  QStringList& vistos_;
  QString elige_;
};

TEST(RelacionesCpte, ConsultaComprobanteConUnSelectorNuevoCadaVez) {
  vouchertest::SesionVentas s;
  voucher::ClsCmnCptes cmn;
  QStringList vistos;
  QStringList elecciones{QStringLiteral("000100000007A"), QString()};
  // Each call takes the next choice from the list, first a voucher and then a cancellation. The
  // list is empty after that, so the factory must not run a third time; the last call is made with
  // the factory removed.
  cmn.NuevoFrmConsComprobantes = [&]() { return std::make_unique<PickerGuion>(vistos, elecciones.takeFirst()); };
  // Given a previous value to show that the call replaces it, here with an empty text.
  QString respuesta, complemento, proveedor = QStringLiteral("previo");
  cmn.ConsultaComprobante(QStringLiteral("FC"), respuesta, QStringLiteral("CUENTA = 'C0001'"), complemento, proveedor);
  EXPECT_EQ(respuesta, QStringLiteral("000100000007A"));
  EXPECT_EQ(complemento, QStringLiteral("0"));
  EXPECT_EQ(proveedor, QString());
  cmn.ConsultaComprobante(QStringLiteral("OT"), respuesta, QString(), complemento, proveedor);
  EXPECT_EQ(respuesta, QString());  // cancelled
  EXPECT_EQ(vistos, (QStringList{QStringLiteral("FC|CUENTA = 'C0001'|"), QStringLiteral("OT||")}));
  // Without a picker every choice is cancelled.
  cmn.NuevoFrmConsComprobantes = nullptr;
  // Filled beforehand so that the empty answer is seen to come from the call.
  respuesta = QStringLiteral("x");
  cmn.ConsultaComprobante(QStringLiteral("FC"), respuesta, QString(), complemento, proveedor);
  EXPECT_EQ(respuesta, QString());
}

// Amount and balance go in as raw SQL text, which is how "NULL" becomes a real null and not a
// quoted word.
QString cargo(int id, const char* matricula, const char* importe, const char* saldo) {
  return QStringLiteral("INSERT INTO V_MV_CargosAplicados (ID, CUENTA, fecha, Matricula, concepto, Importe, SALDO, Observaciones) "
                        "VALUES (%1, 'C0001', '2026-12-01', ").arg(id) +
         lit(QLatin1String(matricula)) + QStringLiteral(", ' Cuota ', %1, %2, ' obs ')\n").arg(QLatin1String(importe), QLatin1String(saldo));
}

// Four charges that differ in their balance: null, zero, 250 on an amount of 300, and 20 on an
// amount of 50. The Id 40000 does not fit in a signed 16-bit integer, so a narrower type would
// spoil it.
struct Cargos : vouchertest::SesionVentas {
  Cargos()
      : SesionVentas(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('C0001', 'Juan Perez')\n") +
                     cargo(1, "M1", "100", "NULL") + cargo(2, "M2", "200", "0") + cargo(40000, "M2", "300", "250") +
                     cargo(4, "M3", "50", "20")) {}
  testsupport::ScriptedDialogs dialogs;
  // Reads the amount column in list order, without the blanks that right-justify it.
  QStringList importes(const voucher::FrmCtrlCargosReales& f) const {
    QStringList r;
    for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i) r << f.ListView1->topLevelItem(i)->text(3).trimmed();
    return r;
  }
};

// The three listed rows are charges 1, 40000 and 4. Ticking rows 1 and 2 must return the last two,
// with the balance of 250 and not the amount of 300.
TEST(FrmCtrlCargosReales, ListaLosCargosPendientesYAceptaLosMarcados) {
  Cargos c;
  voucher::ClsCmnCptes cmn;
  // 250 + 20. The charge with a null balance adds nothing here, although the list shows it with
  // its amount of 100.
  EXPECT_EQ(cmn.ImporteCargosReales(QStringLiteral(" C0001 ")), rt::Money::fromUnits(270));  // SALDO only
  // A leftover selection, which accepting the dialog must replace and not extend.
  voucher::gCargosSeleccionados() = {{9, rt::Money::fromUnits(9)}};
  // Queued before the dialog is opened; the function runs while the dialog is up, then its last
  // key press closes it.
  c.dialogs.expectModal().form(QStringLiteral("FrmCtrlCargosReales")).drive([&](QDialog& d) {
    auto& f = static_cast<voucher::FrmCtrlCargosReales&>(d);
    EXPECT_EQ(f.Label1->text(), QStringLiteral("C0001 Juan Perez"));
    // A null balance shows the charge's amount; a zero balance is not listed.
    EXPECT_EQ(c.importes(f), (QStringList{common::FmtMoneda(QStringLiteral("100"), -1, false), common::FmtMoneda(QStringLiteral("250"), -1, false),
                                          common::FmtMoneda(QStringLiteral("20"), -1, false)}));
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(3).size(), 15);  // right-justified
    f.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    f.ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
    // Esc accepts.
    QTest::keyClick(&f, Qt::Key_Escape);
  });
  voucher::FrmCtrlCargosReales frm;
  // M1 belongs to the first charge alone, yet charges of M2 and M3 are listed and can be accepted.
  cmn.ControlDeCargosReales(frm, QStringLiteral("C0001"), QStringLiteral("M1"));
  const auto& l = voucher::gCargosSeleccionados();
  // Two ticked charges and a closing entry with Id 0 and a zero amount, so whoever walks the list
  // has to allow for that last one.
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Id, 40000);
  EXPECT_EQ(l[0].Importe, rt::Money::fromUnits(250));
  EXPECT_EQ(l[1].Id, 4);
  EXPECT_EQ(l[2].Id, 0);
  EXPECT_EQ(l[2].Importe, rt::Money());
}

// The steps run one after another on the same row. 300 exceeds 250 and is refused with a message;
// 100 is taken. 150 is then refused too, because the limit is the amount now shown and not the 250
// it began with. 0 and -5 change nothing and give no message.
TEST(FrmCtrlCargosReales, CambioDelImporteAAplicar) {
  Cargos c;
  voucher::FrmCtrlCargosReales f;
  f.Cliente = QStringLiteral("C0001");
  // Called directly to fill the list without showing the dialog. Cliente has to be set first,
  // since the charges are looked up by it.
  f.Form_Load();
  QTreeWidgetItem* fila = f.ListView1->topLevelItem(1);  // 250
  f.ListView1->setCurrentItem(fila);
  // An unticked row opens no menu.
  f.ListView1_MouseDown(2);
  // The menu opens for ticked rows, so the steps below need this mark.
  fila->setCheckState(0, Qt::Checked);
  struct Paso {
    const char* respuesta;
    bool mayor;
    const char* queda;
  } pasos[] = {{"300", true, "250"}, {"100", false, "100"}, {"150", true, "100"}, {"0", false, "100"}, {"-5", false, "100"}};
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.respuesta);
    c.dialogs.expectPopupMenu().menu(QStringLiteral("MNU_EmergenteXXVIII")).item(QStringLiteral("Aplicar"));
    c.dialogs.expectInputBox()
        .promptContains(QStringLiteral("Ingrese el Nuevo Importe debe ser Menor o Igual a "))
        .title(QStringLiteral("Control de Cargos Reales"))
        .answer(QLatin1String(p.respuesta));
    // The message box is queued for the refused steps alone, after the input box, in the order in
    // which the dialogs appear.
    if (p.mayor)
      c.dialogs.expectMsgBox()
          .prompt(QStringLiteral("El Importe debe ser menor o igual al Importe original"))
          .title(QStringLiteral("Cambio de Importe"))
          .style(ui::vbCritical);
    f.ListView1_MouseDown(2);
    EXPECT_EQ(fila->text(3).trimmed(), common::FmtMoneda(QLatin1String(p.queda), -1, false));
  }
  // The close box leaves the list as it was.
  voucher::gCargosSeleccionados() = {{9, rt::Money::fromUnits(9)}};
  // Unlike Esc, which accepts, rejecting the dialog must not touch the selection, even though a
  // row is still ticked.
  f.reject();
  EXPECT_EQ(voucher::gCargosSeleccionados().size(), 1u);
  EXPECT_EQ(voucher::gCargosSeleccionados()[0].Id, 9);
}

}  // namespace
}  // namespace relacionescpte_test
