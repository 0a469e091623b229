// The header after a load and the closing of a load.
#include "voucher/loadfrom/FixtureCarga.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "support/Texto.h"
#include "voucher/FormFixture.h"
#include "voucher/save/Grabacion.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace encabezado_test {
namespace {

using cargatest::Toolbar;

// Stands in for the numbering while the header and closing stages run on a source voucher. A
// request for a new number is only noted, with its flag as 0 or 1, so "AsignarNumeroComprobante 0"
// in the list means that the stage asked to renumber without Reasignar. The tests look for that
// text, then read the header boxes, check boxes and menus that the stage left.
class GrabacionGrabada : public voucher::Grabacion {
 public:
  GrabacionGrabada(voucher::FrmMvVentas& f, QStringList& r) : Grabacion(f), r_(r) {}
  void AsignarNumeroComprobante(bool Reasignar) override { r_ << QStringLiteral("AsignarNumeroComprobante %1").arg(Reasignar); }

 private:
  QStringList& r_;
};

// The three orders differ in VAT condition, 1, 4 and 2, which decides the letters they admit. The
// first also mixes an exemption of 1, a NULL and a 0, and the proforma has all three exemptions
// set and no condition.
QString fixture() {
  return QStringLiteral(
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Fecha, CONDICIONIVA, ExentoIvaArticulos, ExentoIvaServicios, "
      "ExentoIvaOtros) VALUES ('NP  ', '000100001234X', 0, 'C1', '2021-03-05T00:00:00', '1', 1, NULL, 0), "
      "('NP  ', '000100001235X', 0, 'C1', '2021-03-05T00:00:00', '4', 0, 0, 0), "
      "('NP  ', '000100001236X', 0, 'C1', '2021-03-05T00:00:00', '2', 0, 0, 0), "
      "('FP  ', '000100001234F', 0, 'C1', '2021-03-05T00:00:00', NULL, 1, 1, 1)\n");
}

// The header copy of the source is the pending application's, tested there: here only the VAT
// condition the letter is judged by comes from the source, the other boxes keep what each case
// puts in them.
class PendientesSinCabecera : public cargatest::PendientesGrabados {
 public:
  using PendientesGrabados::PendientesGrabados;
  void AsignaDatosEncabezadoCpte(db::Recordset& rs) override {
    // State is checked first, because a closed recordset has no row to ask about. A null condition
    // leaves the box as the case set it.
    if (rs.State() == 0 || rs.EOF() || rs.value(QStringLiteral("CONDICIONIVA")).isNull()) return;
    form.CampoCabecera(QStringLiteral("CONDICIONIVA"))->setText(rt::toText(rs.value(QStringLiteral("CONDICIONIVA"))).trimmed());
  }
};

struct Encabezado : Toolbar {
  Encabezado() : Toolbar(fixture()) {
    form.instala<GrabacionGrabada>(r);
    form.instala<PendientesSinCabecera>(r);
  }
  // One stage on the source `id` of type `tc`, its header row open as the checks leave it.
  template <typename Etapa>
  void corre(const char* tc, const char* id, Etapa&& etapa) {
    // `c` carries the source from the check to the stage, so both must get the same object:
    // VerificaComprobante opens the header row in it and the stage reads that row.
    voucher::CargaEnCurso c;
    c.TipoPendiente = QLatin1String(tc);
    c.IdCptePendiente = QLatin1String(id);
    c.IdComplementoPendiente = QStringLiteral(" 0");
    rt::StepRunner paso(QStringLiteral("TbarCargaCpte"), [](rt::RuntimeError& e) {
      ADD_FAILURE() << str(e.description());
      return 0;
    });
    c.paso = &paso;
    paso.ejecuta([&] {
      carga->verificaReal = true;
      carga->VerificaComprobante(c);
      // Drops what the check noted, so that the list afterwards speaks only of the stage.
      r.clear();
      etapa(c);
    });
  }
  // The qualified call runs the real stage even where the fixture's object overrides it.
  void completa(const char* tc, const char* id) {
    corre(tc, id, [&](voucher::CargaEnCurso& c) { carga->CargaPendientes::CompletaEncabezado(c); });
  }
};

// Only two pairs are refused here: condition 1 with B and condition 4 with A. A blank condition
// admits B, and both the padded " 1 " and lower-case letters are accepted as input.
TEST(LetraAdmitida, PorCondicionDeIva) {
  struct Caso {
    const char* condicion;
    const char* letra;
    bool admitida;
  } casos[] = {{"1", "B", false}, {"1", "M", true}, {"5", "a", true}, {"4", "A", false}, {"3", "C", true},
               {"2", "X", true},  {"", "B", true},  {" 1 ", "c", true}};
  for (const Caso& c : casos)
    EXPECT_EQ(voucher::LetraAdmitida(QLatin1String(c.condicion), QLatin1String(c.letra)), c.admitida) << c.condicion << c.letra;
}

// A new number is asked for exactly when the letter does not suit the source's condition: B
// against condition 1 and A against 4 renumber, while M against 1 and A against 2 keep the number.
TEST(CompletaEncabezado, LetraConceptoYNumero) {
  struct Caso {
    const char* id;
    const char* letra;
    bool renumera;
  } casos[] = {{"000100001234X", "B", true}, {"000100001234X", "M", false}, {"000100001235X", "A", true}, {"000100001236X", "A", false}};
  for (const Caso& c : casos) {
    // A new form for each case, so no letter or condition is carried over from the one before.
    Encabezado t;
    t.caja("LETRA").setText(QLatin1String(c.letra));
    t.completa("NP", c.id);
    EXPECT_EQ(t.r.contains(QStringLiteral("AsignarNumeroComprobante 0")), c.renumera) << c.id << c.letra;
  }
  Encabezado t;
  // The trailing blank is trimmed and the source's reference is added with no separator, hence
  // "UrgenteNP". The date is the source's, written day first.
  t.caja("CONCEPTO").setText(QStringLiteral("Urgente "));
  t.caja("LETRA").setText(QStringLiteral("A"));
  t.completa("NP", "000100001234X");
  EXPECT_EQ(str(t.texto("CONCEPTO")), "UrgenteNP 000100001234X (05/03/2021)");
  EXPECT_EQ(str(t.texto("AP_SUCURSAL") + "|" + t.texto("AP_NUMERO") + "|" + t.texto("AP_LETRA")), "0001|00001234|X");
  EXPECT_EQ(str(t.form.lblTC->text()), "NP");
  EXPECT_FALSE(t.form.estado.mCargaAutomatica);
  // The export voucher is never renumbered by its letter.
  t.tipo("EEFC");
  // The same letter and source that renumber in the first case of the table, so only the voucher
  // type makes the difference.
  t.caja("LETRA").setText(QStringLiteral("B"));
  t.completa("NP", "000100001234X");
  EXPECT_FALSE(t.r.contains(QStringLiteral("AsignarNumeroComprobante 0")));
}

// The steps share one form on purpose: later ones start from the boxes that earlier loads filled
// in.
TEST(CompletaEncabezado, ModificacionRepartoYExenciones) {
  Encabezado t;
  t.form.estado.ModificacionPedidos = true;
  t.completa("NP", "000100001234X");
  // When an order is being modified, the source's key becomes the voucher's own number and the
  // applied boxes stay empty.
  EXPECT_EQ(str(t.texto("SUCURSAL") + t.texto("NUMERO") + t.texto("LETRA")), "000100001234X");
  EXPECT_EQ(str(t.texto("AP_SUCURSAL") + t.texto("AP_NUMERO") + t.texto("AP_LETRA")), "");
  EXPECT_TRUE(t.form.ChkInsumosExentos->isChecked());
  EXPECT_FALSE(t.form.ChkServiciosExentos->isChecked());  // null
  t.form.estado.ModificacionPedidos = false;

  // The delivery run only with its setting and a run.
  t.form.txtReparto->setText(QStringLiteral("previo"));
  t.form.estado.PideNroReparto = true;
  t.form.estado.IdRepartoCarga = 0;
  t.completa("NP", "000100001234X");
  EXPECT_EQ(str(t.form.txtReparto->text()), "previo");
  t.form.estado.IdRepartoCarga = 5;
  t.completa("NP", "000100001234X");
  EXPECT_EQ(str(t.form.txtReparto->text()), "5");
  // The run is kept in the state as well as shown in the box; both must agree.
  EXPECT_EQ(t.form.estado.IdRepartoCpte, 5);

  // A proforma invoiced as an invoice takes none of its exemptions; into a credit note, all.
  t.tipo("FC");
  // The source has its three exemptions at 1, so the unchecked boxes come from the rule for
  // invoices and not from the data. The credit note below loads the same source and checks all
  // three.
  t.completa("FP", "000100001234F");
  EXPECT_FALSE(t.form.ChkInsumosExentos->isChecked() || t.form.ChkServiciosExentos->isChecked() || t.form.ChkOtrosExentos->isChecked());
  t.tipo("NC");
  t.completa("FP", "000100001234F");
  EXPECT_TRUE(t.form.ChkInsumosExentos->isChecked() && t.form.ChkServiciosExentos->isChecked() && t.form.ChkOtrosExentos->isChecked());
}

TEST(CierraCarga, BloqueoDeInsercionYTotal) {
  const auto menus = [](voucher::FrmMvVentas& f) {
    return QList<QAction*>{f.MnuImportar, f.MnuInsertar, f.MnuInsertarBorrador, f.Mnu_LeerBalanza, f.MnuUltimosPrecios};
  };
  // `inhabilita` is the expected result: the insert menus go off for an order while
  // FacturaNPPreparada is on, or for any type shown here when the detail is blocked. A delivery
  // note with only `fijas` set keeps them on.
  struct Caso {
    const char* tc;
    bool fijas, bloqueado, inhabilita;
  } casos[] = {{"NP", true, false, true}, {"np", false, false, false}, {"RM", true, false, false}, {"RM", false, true, true}};
  for (const Caso& c : casos) {
    Encabezado t;
    vouchertest::disponeGrillas(t.form);
    t.form.estado.FacturaNPPreparada = c.fijas;
    t.form.estado.DetalleBloqueado = c.bloqueado;
    // A stale total: reading "0,00" afterwards shows that closing worked it out again from the
    // grids, which hold no amounts.
    t.form.LblTotal->setText(QStringLiteral("99"));
    // Locked beforehand, as during a load, so that habilitado() at the end proves that closing
    // unlocks the form.
    t.carga->HabilitaGrabar(false);
    t.corre(c.tc, "000100001234X", [&](voucher::CargaEnCurso& e) { t.carga->CargaPendientes::CierraCarga(e); });
    // The five actions must change together; the object name in the message tells which one did
    // not.
    for (QAction* a : menus(t.form)) EXPECT_EQ(a->isEnabled(), !c.inhabilita) << c.tc << str(a->objectName());
    EXPECT_EQ(str(t.form.LblTotal->text()), "0,00") << c.tc;
    EXPECT_TRUE(t.habilitado()) << c.tc;
  }
}

}  // namespace
}  // namespace encabezado_test
