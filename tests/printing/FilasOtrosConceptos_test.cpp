// The other-concept rows: no block without "OC" lines, zeros hidden by the setting, the amount
// without VAT on letter A, the trip data and the apostrophes dropped from the text.
#include "printing/ImpresionFixture.h"

#include <gtest/gtest.h>

namespace filasotrosconceptos_test {
using namespace impresiontest;

namespace {

// Only id is quoted here; texto, importe and sinIva go in as SQL literals. viaje fills two
// columns, fechavj and NroViaje, and so must hold two values separated by a comma.
QString oc(const QString& id, const QString& texto, const QString& importe, const QString& sinIva,
           const QString& viaje = QStringLiteral("NULL, NULL")) {
  return QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA, "
                        "fechavj, NroViaje) VALUES ('FC', '%1', 0, 'OC', %2, %3, %4, %5)\n")
      .arg(id, texto, importe, sinIva, viaje);
}

const QStringList kOC = {QStringLiteral("Tipo"),     QStringLiteral("Columna1"), QStringLiteral("Columna2"),
                         QStringLiteral("Columna3"), QStringLiteral("Columna4"), QStringLiteral("Columna5"),
                         QStringLiteral("Columna6"), QStringLiteral("Columna7"), QStringLiteral("Columna8"),
                         QStringLiteral("Columna12"), QStringLiteral("Columna13")};

}  // namespace

// An observation of another type, 'XX', is on file for the voucher and must not open the block;
// the header row alone remains.
TEST(FilasOtrosConceptos, SinConceptosNoHayBloque) {
  Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")) +
           QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion) VALUES "
                          "('FC', '000100000001B', 0, 'XX', 'otra cosa')\n"));
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  EXPECT_EQ(s.tipos(), QStringList{QString()});
}

// The first line has different amounts with and without VAT and the second has zeros, so one build
// checks both the choice by letter and the hiding of zeros.
TEST(FilasOtrosConceptos, ImportesPorLetraYCeros) {
  struct Caso {
    const char* id;
    const char* ignora;  // nullptr: absent
    QStringList importes;  // Columna6, Columna7 of the two lines
  };
  // Letter B prints 121,00 and 100,00, while letter A prints 100,00 in both columns. The setting
  // "si" blanks the zeros and leaves the other line alone; " SI" with a leading blank counts as
  // off.
  const Caso casos[] = {
      {"000100000001B", nullptr, {"121,00", "100,00", "0,00", "0,00"}},
      {"000100000001A", nullptr, {"100,00", "100,00", "0,00", "0,00"}},
      {"000100000001B", "si", {"121,00", "100,00", "", ""}},
      {"000100000001B", " SI", {"121,00", "100,00", "0,00", "0,00"}},
  };
  for (const Caso& c : casos) {
    const QString id = QLatin1String(c.id);
    // The apostrophe is dropped from the concept's text but kept in the trip number, V'7. The date
    // is printed day first: 2026-12-11 becomes 11/12/2026.
    Sesion s(cpte(QStringLiteral("FC"), id) + oc(id, QStringLiteral("' Flete a O''Higgins '"), QStringLiteral("121"), QStringLiteral("100"),
                                                 QStringLiteral("'2026-12-11T00:00:00', 'V''7'")) +
             oc(id, QStringLiteral("'Bonificacion'"), QStringLiteral("0"), QStringLiteral("0")) +
             (c.ignora ? cfg(QStringLiteral("IgnoraImportesCeroEnOC"), QLatin1String(c.ignora)) : QString()));
    ASSERT_TRUE(s.genera(QStringLiteral("FC"), id, 1));
    const QList<QStringList> filas = s.filasDe(kOC);
    // One separation line means the title alone, so the rows are header, title and the two
    // concepts.
    ASSERT_EQ(filas.size(), 4) << c.id;
    EXPECT_EQ(filas[1][0], QStringLiteral("M"));
    EXPECT_EQ(filas[2], (QStringList{"OC", "", "Flete a OHiggins", "0", "0", "0", c.importes[0], c.importes[1], "0", "11/12/2026", "V'7"}))
        << c.id << (c.ignora ? c.ignora : "");
    EXPECT_EQ(filas[3], (QStringList{"OC", "", "Bonificacion", "0", "0", "0", c.importes[2], c.importes[3], "0", "", ""}))
        << c.id << (c.ignora ? c.ignora : "");
  }
}
}  // namespace filasotrosconceptos_test
