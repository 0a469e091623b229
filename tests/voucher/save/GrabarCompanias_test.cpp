// The companion statements of a save: the flags by voucher type, the delivery note's stock
// decision, an unknown type, the delivery-run question, and the pending-difference voucher's
// numbering, which runs once.
#include "GrabacionFixture.h"

#include "platform/helper/ClsUtiles.h"
#include "voucher/save/LoteGrabacion.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace grabarcompanias_test {
using grabaciontest::Form;

namespace {

std::string txtc(const QString& s) { return s.toStdString(); }

// The voucher-type table knows "OT" only.
class GrabacionBanderas : public voucher::Grabacion {
 public:
  using Grabacion::Grabacion;
  // Trimming lets a code padded to four characters match too. On an unknown type it returns false
  // before writing to the references, so the caller's flags keep whatever values they had.
  bool DatosCpte(const QString& TC, bool& Genera, bool& Descarga, bool& Libro, bool& Debito) override {
    if (TC.trimmed() != QLatin1String("OT")) return false;
    Genera = true;
    Descarga = false;
    Libro = false;
    Debito = true;
    return true;
  }
};

// The Form base is built before the member initialiser runs, so form already exists when instala
// puts the double in place. The reference g then gives the tests direct access to that same
// object.
struct Banderas : Form {
  GrabacionBanderas& g = form.instala<GrabacionBanderas>();
  voucher::ValoresGrabacion& v() { return form.estado.Grabacion; }
};

}  // namespace

// Each row gets a fresh fixture, so flags set for one type cannot leak into the next. The proforma
// switch matters to FP and NCFP: with it off they expect genera true, with it on genera false,
// while descarga stays true and libro false in both cases. The XX row fails, yet still expects
// descarga and libro to be true, so a failed decision does not mean cleared flags.
TEST(Companias, BanderasPorTipo) {
  struct Caso {
    const char* tc;
    bool proformaSinRegistracion;
    bool ok, genera, descarga, libro, debito;
  };
  // FC, TK and TKFC ask the origin kind (no origin: stock is discharged).
  const Caso casos[] = {
      {"FC", false, true, true, true, true, false},     {"TK", false, true, true, true, true, false},
      {"TKFC", false, true, true, true, true, false},   {"NC", false, true, true, true, true, false},
      {"ND", false, true, true, true, true, false},     {"NCFP", false, true, true, true, false, false},
      {"NCFP", true, true, false, true, false, false},  {"FP", false, true, true, true, false, false},
      {"FP", true, true, false, true, false, false},    {"NP", false, true, false, false, false, false},
      {"PR", false, true, false, false, false, false},  {"REC", false, true, false, false, false, false},
      {"OT", false, true, true, false, false, true},    {"XX", false, false, false, true, true, false},
  };
  for (const Caso& c : casos) {
    Banderas f;
    f.form.estado.UsaFacturaProformaSinRegistracion = c.proformaSinRegistracion;
    f.tipo(c.tc);
    f.v().TC = helper::utiles().AjustaCodigo(QLatin1String(c.tc), 4);
    // The message is queued only for the failing row. The check on remaining() at the end of the
    // loop proves that it was really shown.
    if (!c.ok) f.dialogs.expectMsgBox().prompt(QStringLiteral("Comprobante inexistente"));
    // The suffix tells apart the two rows that share a code, for example "FP" and "FP sin
    // registracion", when an expectation fails.
    const std::string n = std::string(c.tc) + (c.proformaSinRegistracion ? " sin registracion" : "");
    EXPECT_EQ(f.g.DecideBanderasGrabacion(), c.ok) << n;
    EXPECT_EQ(f.form.estado.mDatosConError, !c.ok) << n;
    EXPECT_EQ(f.v().GeneraAsientoVentas, c.genera) << n;
    EXPECT_EQ(f.v().DescargaStock, c.descarga) << n;
    EXPECT_EQ(f.v().AfectaLibroDeIVA, c.libro) << n;
    EXPECT_EQ(f.v().EsDebito, c.debito) << n;
    EXPECT_EQ(f.dialogs.remaining(), 0) << n;
  }
}

// The decision is called directly with a plain struct, without a form or database. Most cases
// start as a copy of an earlier one and switch on one more flag, so a changed result can be pinned
// on that flag.
TEST(Companias, ElRemitoDescargaStockSegunModosYAjustes) {
  using C = voucher::CasoDescargaRemito;
  struct Caso {
    const char* nombre;
    C c;
    bool descarga;
  };
  C conAjuste;
  conAjuste.DescargaStockRemitos = true;
  C reparto = conAjuste;
  reparto.DescargaStockxReparto = true;
  C tr = conAjuste;
  tr.RemitoTR = true;
  C repartos = conAjuste;
  repartos.RemitosReparto = true;
  // Copied from tr, so it carries DescargaStockRemitos, RemitoTR and DevolucionEnComodato
  // together. RemitoTR alone turns the result to false; the comodato flag turns it back to true.
  C comodato = tr;
  comodato.DevolucionEnComodato = true;
  // Starts from an empty struct, not from conAjuste: the result must be true without
  // DescargaStockRemitos and in spite of DescargaStockxReparto, which blocks the discharge in the
  // reparto case.
  C transferencia;
  transferencia.RemitoTransferencia = true;
  transferencia.DescargaStockxReparto = true;
  C devolucion;
  devolucion.DevolucionProveedores = true;
  devolucion.RemitoTR = true;
  const Caso casos[] = {
      {"sin ajuste", C{}, false},
      {"DescargaStockRemitos", conAjuste, true},
      {"descarga por reparto", reparto, false},
      {"RemitoTR", tr, false},
      {"RemitosReparto", repartos, false},
      {"comodato aunque TR", comodato, true},
      {"transferencia siempre", transferencia, true},
      {"devolucion siempre", devolucion, true},
  };
  for (const Caso& k : casos) EXPECT_EQ(voucher::DescargaStockRemito(k.c), k.descarga) << k.nombre;
}

// Covers the path from the stored setting to the flag, which the struct-only test above does not
// touch. Only DescargaStock follows SI or NO; the other two flags must stay false for both values.
TEST(Companias, ElRemitoLeeElAjusteYNoAfectaElLibro) {
  for (const bool si : {false, true}) {
    Banderas f;
    f.setCfg(QStringLiteral("DescargaStockRemitos"), si ? QStringLiteral("SI") : QStringLiteral("NO"));
    f.tipo("RM");
    f.v().TC = QStringLiteral("  RM");
    ASSERT_TRUE(f.g.DecideBanderasGrabacion());
    EXPECT_EQ(f.v().DescargaStock, si);
    EXPECT_FALSE(f.v().AfectaLibroDeIVA);
    EXPECT_FALSE(f.v().GeneraAsientoVentas);
  }
}

namespace {

// Seeds what the full saves below run on. The date 15/06/2026 has to fall inside the seeded
// period, 2026-01-01 to 2026-12-31, and the NCPE type needs its row because its counter is read
// back after the save.
struct Minima : Form {
  Minima() {
    ejecuta(QStringLiteral("INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (7, '2026-01-01', '2026-12-31')"));
    ejecuta(vouchertest::tipo(QStringLiteral("RM"), QStringLiteral("RX")));
    ejecuta(vouchertest::tipo(QStringLiteral("NCPE"), QStringLiteral("X")));
    tipo("RM");
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000007"));
    caja("LETRA").setText(QStringLiteral("R"));
    caja("FECHA").setText(QStringLiteral("15/06/2026"));
    caja("CONDICIONIVA").setText(QStringLiteral("1"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
    data::Session::current().UnegocioSesion = QStringLiteral("   1");  // the stock rows ask for it
  }
  // Counts the voucher headers in the database: 0 shows that a refused save wrote none, 1 that a
  // completed save wrote exactly one.
  long cabeceras() { return db.count(QStringLiteral("V_MV_CPTE")); }
};

}  // namespace

// Both the state flag and the ticked box are set before saving, and the operator answers No. The
// refusal must leave the error flag on, no header row and an empty batch text, so nothing was even
// prepared.
TEST(Companias, NoAlRepartoNoGrabaNada) {
  Minima f;
  f.form.estado.DescargaStockxReparto = true;
  f.form.ChkReparto->setChecked(true);
  f.dialogs.expectMsgBox()
      .prompt(QStringLiteral("El contenido del comprobante quedará en stock Comprometido para repartos\r\n¿Confirma??"))
      .style(ui::vbYesNo | ui::vbQuestion)
      .title(QStringLiteral("Atención"))
      .answer(ui::vbNo);
  f.grabacion().ActualizarDatos();
  EXPECT_TRUE(f.form.estado.mDatosConError);
  EXPECT_EQ(f.cabeceras(), 0);
  EXPECT_TRUE(f.form.estado.TextoLote.isEmpty());
  EXPECT_EQ(f.dialogs.remaining(), 0);
}

// The pending statement carries two placeholders that the save must replace with real numbers. The
// voucher takes number 00000001 and the counter moves on to 2. A second run of the numbering would
// show up as a repeated UPDATE in the batch or as a different counter. The batch text and the
// stored rows are both checked, since correct text alone would not prove that it was executed.
TEST(Companias, ElRemitoDevueltoLlevaLaDiferenciaPendienteUnaVez) {
  for (const bool interno : {false, true}) {
    Minima f;
    f.form.estado.DevolucionProveedores = true;
    // Replaces the RM type that the Minima constructor has already selected, so it must come after
    // the fixture is built and before the save.
    if (interno) f.tipo("RM-C");  // the variant whose numbering also closed the batch
    f.form.estado.mSQLNCPE = QStringLiteral(
        "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO], CUENTA, [DEBE-HABER], IMPORTE) "
        "VALUES ('NCPE', '0001', '@NNNNNN@', 'X', '@AAAAAA@', '1110', 'D', 10)");
    f.form.estado.mSucNCPE = QStringLiteral("0001");
    f.form.estado.mLetraNCPE = QStringLiteral("X");
    f.grabacion().ActualizarDatos();
    // A failed ASSERT leaves the whole test, so the second variant is not tried if the first one
    // cannot save.
    ASSERT_FALSE(f.form.estado.mDatosConError) << interno;
    const QString lote = f.form.estado.TextoLote;
    EXPECT_EQ(lote.count(QLatin1String("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 2 WHERE CODIGO = 'NCPE'")), 1) << interno;
    EXPECT_FALSE(lote.contains(QLatin1String("@NNNNNN@"))) << interno;
    EXPECT_FALSE(lote.contains(QLatin1String("@AAAAAA@"), Qt::CaseInsensitive)) << interno;
    EXPECT_EQ(f.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'NCPE' AND NUMERO = '00000001'")), 1) << interno;
    EXPECT_EQ(txtc(rt::toText(f.db.firstValue(QStringLiteral("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'NCPE'"),
                                             QStringLiteral("X_ULTIMO_NRO")))),
              "2")
        << interno;
    EXPECT_EQ(f.cabeceras(), 1) << interno;
  }
}
}  // namespace grabarcompanias_test
