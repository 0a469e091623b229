/*
 * Checks how the code of a list entry becomes a voucher type and a set of flags, how a code is
 * found in a list, which type a workstation starts on and when the banner shows. FNTC returns the
 * base type and the 9999 branch mark in its result, and writes the remaining flags through
 * references into a FormState and an EstadoVentas that outlive the call. Stale flags from the
 * previous type are therefore the main risk, and the table test starts from raised flags to expose
 * them. The default type of the workstation comes from settings, so that test alone needs a
 * SesionVentas.
 */
#include "voucher/VoucherFixture.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/types/TiposComprobante.h"

#include <gtest/gtest.h>

namespace tiposcomprobante_test {
using voucher::FormState;

using namespace data;

namespace {

// A code is a base type with a prefix or a suffix, and the row lists what must remain set after
// the call. "EFCE" gives FC with the electronic and MiPyME flags; "EEFC" also gives FC, but with
// electronic and export; "RM-C" gives RM with the cash flag and branch 9999.
TEST(FNTC, CadaCodigo) {
  struct Caso {
    const char* codigo;
    const char* tc;
    bool electronica, mipyme, exportacion, contado, yRemito, anticipo, cuentaPropia9999, transporte, remitoTR;
  } casos[] = {
      {"FC", "FC", false, false, false, false, false, false, false, false, false},
      {"EFC", "FC", true, false, false, false, false, false, false, false, false},
      {"ENC", "NC", true, false, false, false, false, false, false, false, false},
      {"END", "ND", true, false, false, false, false, false, false, false, false},
      {"EFCE", "FC", true, true, false, false, false, false, false, false, false},
      {"ENCE", "NC", true, true, false, false, false, false, false, false, false},
      {"ENDE", "ND", true, true, false, false, false, false, false, false, false},
      {"EEFC", "FC", true, false, true, false, false, false, false, false, false},
      {"EENC", "NC", true, false, true, false, false, false, false, false, false},
      {"EEND", "ND", true, false, true, false, false, false, false, false, false},
      {"FC-C", "FC", false, false, false, true, false, false, false, false, false},
      {"FC-R", "FC", false, false, false, false, true, false, false, false, false},
      {"RM-F", "RM", false, false, false, false, true, false, false, false, false},
      {"FC-A", "FC", false, false, false, false, false, true, false, false, false},
      {"NC", "NC", false, false, false, false, false, false, false, false, false},
      {"NCFP", "NCFP", false, false, false, false, false, false, false, false, false},
      {"RM-C", "RM", false, false, false, false, false, false, true, false, false},
      {"RM-T", "RM", false, false, false, false, false, false, false, true, false},
      {"RM-O", "RM", false, false, false, false, false, false, false, false, true},
      {"FP-C", "FP", false, false, false, false, false, false, true, false, false},
      {"TK", "TK", false, false, false, true, false, false, false, false, false},
      {"TKFC", "TKFC", false, false, false, false, false, false, false, false, false},
      {"REC", "REC", false, false, false, false, false, false, false, false, false},
      {"OT", "OT", false, false, false, false, false, false, false, false, false},
      {"eFC", "FC", true, false, false, false, false, false, false, false, false},
  };
  // One state serves the whole table. SoloRemitos is not reset between rows, which is what lets
  // the check after the loop see that it outlasts the codes that follow "RM-O".
  FormState s;
  voucher::EstadoVentas m;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Every flag starts set, so each row shows what FNTC clears.
    s.EsFacturaContado = s.EsFacturaYRemito = s.EsFacturaAnticipo = s.EsRemitoOProformaContado = s.EsRemitoTransporte = true;
    s.RemitoTR = true;
    m.gEsElectronica = m.gEsMiPyMEsFCE = m.gEsExportacion = true;
    const voucher::ResultadoFNTC r = voucher::FNTC(voucher::EntradaTC(QStringLiteral("X"), QString::fromLatin1(c.codigo)), s, m);
    EXPECT_EQ(r.tc, QString::fromLatin1(c.tc));
    EXPECT_EQ(m.gEsElectronica, c.electronica);
    EXPECT_EQ(m.gEsMiPyMEsFCE, c.mipyme);
    EXPECT_EQ(m.gEsExportacion, c.exportacion);
    // "TK" counts as a cash voucher as "FC-C" does, whereas "TKFC" does not.
    EXPECT_EQ(s.EsFacturaContado, c.contado);
    EXPECT_EQ(s.EsFacturaYRemito, c.yRemito);
    EXPECT_EQ(s.EsFacturaAnticipo, c.anticipo);
    EXPECT_EQ(s.EsRemitoOProformaContado, c.cuentaPropia9999);
    // One column answers for two outputs: the flag in the state and sucursal9999 in the result
    // have to agree, for "RM-C" and "FP-C" as for the codes that set neither.
    EXPECT_EQ(r.sucursal9999, c.cuentaPropia9999);
    EXPECT_EQ(s.EsRemitoTransporte, c.transporte);
    EXPECT_EQ(s.RemitoTR, c.remitoTR);
  }
  EXPECT_TRUE(s.SoloRemitos);  // "RM-O" set it; later codes never clear it
}

TEST(FNTC, ModificacionFacturasNoEsElectronica) {
  FormState s;
  s.ModificacionFacturas = true;
  voucher::EstadoVentas m;
  // Modifying invoices switches off just the electronic flag. "ENCE" still yields NC and still
  // marks the voucher as MiPyME, so code that reads gEsMiPyMEsFCE cannot take it to imply
  // gEsElectronica.
  const voucher::ResultadoFNTC r = voucher::FNTC(voucher::EntradaTC(QStringLiteral("E"), QStringLiteral("ENCE")), s, m);
  EXPECT_EQ(r.tc, QStringLiteral("NC"));
  EXPECT_FALSE(m.gEsElectronica);
  EXPECT_TRUE(m.gEsMiPyMEsFCE);
}

TEST(ObtieneIndexTC, PrimeraEntradaDelCodigo) {
  const QStringList l{voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                      voucher::EntradaTC(QStringLiteral("E-Factura"), QStringLiteral("EFC")),
                      voucher::EntradaTC(QStringLiteral("Otra"), QStringLiteral("FC"))};
  // The whole code is compared, ignoring case: "eFC" passes over the FC entry at 0 and stops at 1.
  EXPECT_EQ(voucher::ObtieneIndexTC(l, QStringLiteral("eFC")), 1);
  EXPECT_EQ(voucher::ObtieneIndexTC(l, QStringLiteral(" FC ")), 0);
  // An unknown or null code gives 0, the same answer as a match on the first entry, so the result
  // alone does not tell the caller whether the code was found.
  EXPECT_EQ(voucher::ObtieneIndexTC(l, QStringLiteral("ZZ")), 0);
  EXPECT_EQ(voucher::ObtieneIndexTC(l, QString()), 0);
}

TEST(CpteDefaultEstacion, ClaveDeLaEstacionOFacturaElectronica) {
  vouchertest::SesionVentas s;
  EXPECT_EQ(voucher::CpteDefaultEstacion(QStringLiteral("caja1")), QString());
  s.setCfg(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI"));
  EXPECT_EQ(voucher::CpteDefaultEstacion(QStringLiteral("caja1")), QStringLiteral("eFC"));
  // The station's own key wins over the electronic default, which is still switched on. The
  // station is passed as "caja1" and the key starts with "CAJA1", so the case of the name must not
  // matter; the blanks around the value are dropped.
  s.setCfg(QStringLiteral("CAJA1_VELM_CPTE_PC"), QStringLiteral(" NP "));
  EXPECT_EQ(voucher::CpteDefaultEstacion(QStringLiteral("caja1")), QStringLiteral("NP"));
}

TEST(MensajeMedio, BannerDeLasReglasDeLaFirma) {
  FormState s;
  EXPECT_FALSE(voucher::MensajeMedio(QStringLiteral("x"), s, QString()).visible);
  s.FacturacionPedidosGorve = true;
  // The text is a blank, the word for the mode, a blank and the name. With an empty mode both
  // blanks remain, hence the two in front of "Cl". The mode also selects the two colours.
  struct Caso {
    const char* modo;
    const char* texto;
    int64_t fondo, letra;
  } casos[] = {{"", "  Cl", 0xFF0000, 0xFFFFFF},
               {"FacturaElectronica", " ELECTRONICA Cl", 0x00FF00, 0x000000},
               {"FacturaElectronicaFP", " PROFORMA Cl", 0x000000, 0xFFFFFF}};
  for (const Caso& c : casos) {
    const voucher::Banner b = voucher::MensajeMedio(QStringLiteral("Cl"), s, QString::fromLatin1(c.modo));
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(b.texto, QString::fromLatin1(c.texto));
    EXPECT_EQ(b.fondo, c.fondo);
    EXPECT_EQ(b.letra, c.letra);
  }
}

}  // namespace
}  // namespace tiposcomprobante_test
