// The print data builder over real SQLite files: the demo invoice's rows as a golden table, the
// rows of two workstations apart, the framing of the sections, the per-call and per-voucher
// values, and a build that lost a row answering false.
#include "printing/GeneraAuxiliarComprobantes.h"

#include "printing/ImpresionFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace generaauxiliar_test {
using namespace impresiontest;

namespace {

// The key is 4 digits, 8 digits and a letter, 0003 + 00000101 + A, which the builder takes as
// separate arguments.
const QString kId = QStringLiteral("000300000101A");
const QString kEncabezado = QStringLiteral("Entregar en el deposito de O'Higgins 1234");
const QString kPie = QStringLiteral("Gracias por su compra. Cheques a la orden de 'Comercio Demo S.A.'");
const QString kPago = QStringLiteral("Contado - efectivo, tarjeta o transferencia");
// The leading blank is part of the expected text; the amount of 12.5 tested further down has none.
const QString kLetras = QStringLiteral(" mil doscientos diez Pesos con 50/100");

// PieDePagina must stay last: the expected footer row is written with twelve cells before it.
const QStringList kColumnas = {QStringLiteral("Tipo"),      QStringLiteral("Seccion"),   QStringLiteral("Columna1"),
                               QStringLiteral("Columna2"),  QStringLiteral("Columna3"),  QStringLiteral("Columna4"),
                               QStringLiteral("Columna5"),  QStringLiteral("Columna6"),  QStringLiteral("Columna7"),
                               QStringLiteral("Columna8"),  QStringLiteral("Columna12"), QStringLiteral("Columna13"),
                               QStringLiteral("PieDePagina")};

// Pads a short row with empty cells up to the width of kColumnas, so the expected tables can leave
// out trailing blanks. The text is read as UTF-8 because some cells have accented letters.
QStringList f(std::initializer_list<const char*> v) {
  QStringList r;
  for (const char* s : v) r << QString::fromUtf8(s);
  while (r.size() < kColumnas.size()) r << QString();
  return r;
}

}  // namespace

TEST(GeneraAuxiliarComprobantes, ElComprobanteDeDemostracion) {
  Sesion s(QString(), QString(), true);
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), kId));
  // Each block is a title between two "3" rows, the default framing. Only the second task has rich
  // text and therefore a companion row. The amounts agree with the times: 01:30 at 400,00 is
  // 600,00 and 00:30 at 979,00 is 489,50. The footer text travels in a last row of its own with an
  // empty Tipo.
  const QList<QStringList> esperadas = {
      f({""}),
      f({"3"}),
      f({"M", "Detalles de Tareas Realizadas"}),
      f({"3"}),
      f({"TA", "", "T1", "Instalacion del equipo", " ", "01:30", "400,00", "600,00", "330,58"}),
      f({"TA", "", "T2", "Traslado", " ", "00:30", "979,00", "489,50", "809,09"}),
      f({"TA", "", "T2", "{\\rtf1\\ansi\\deff0 Traslado en Camión hasta el depósito}", "", "0", "0", "0", "0"}),
      f({"3"}),
      f({"M", "Otros Conceptos - Observaciones - Comentarios"}),
      f({"3"}),
      f({"OC", "", "", "Flete a domicilio", "0", "0", "0", "100,00", "100,00", "0", "11/12/2026", "V-0042"}),
      f({"OC", "", "", "Bonificacion por pronto pago", "0", "0", "0", "0,00", "0,00", "0", "", ""}),
      f({"", "", "", "", "", "", "", "", "", "", "", "", "Gracias por su compra. Cheques a la orden de 'Comercio Demo S.A.'"}),
  };
  const QList<QStringList> filas = s.filasDe(kColumnas);
  // Stops here when the counts differ, so the loop below cannot index past either list.
  ASSERT_EQ(filas.size(), esperadas.size());
  for (int i = 0; i < filas.size(); ++i) EXPECT_EQ(filas[i], esperadas[i]) << "fila " << i;
  // The columns every row repeats, and the voucher key on each.
  for (const QStringList& r : s.filasDe({QStringLiteral("Encabezado"), QStringLiteral("FormaDePago"),
                                         QStringLiteral("IMPORTEENLETRAS"), QStringLiteral("TC"),
                                         QStringLiteral("IdComprobante"), QStringLiteral("IdComplemento")}))
    EXPECT_EQ(r, (QStringList{kEncabezado, kPago, kLetras, QStringLiteral("FC  "), kId, QStringLiteral("0")}));
}

// The same voucher from two workstations: two row sets that differ only in Usuario; a later
// build of one leaves the other's rows alone.
TEST(GeneraAuxiliarComprobantes, DosPuestosNoSeTocan) {
  Sesion s(QString(), QString(), true);
  // Usuario is left out of the columns on purpose: it is the one value in which the two sets may
  // differ.
  QStringList todas = kColumnas;
  todas << QStringLiteral("Encabezado") << QStringLiteral("FormaDePago") << QStringLiteral("IMPORTEENLETRAS");
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), kId));
  // The apostrophe in this key also checks that it is escaped in the statements that write and
  // delete its rows.
  const QString otro = QStringLiteral("PC1|o'brien");
  // The builder takes the workstation key from the shared session, so changing it here is enough
  // to act as a second workstation.
  data::Session::current().ClaveEstacion = otro;
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), kId));
  EXPECT_EQ(s.filasDe(todas), s.filasDe(todas, otro));
  EXPECT_EQ(s.filasDe(todas).size(), 13);
  // The earlier rows of the same key are removed first; without that the count would be 26.
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), kId));  // o'brien again: the rows replaced, not added
  EXPECT_EQ(s.filasDe(todas, otro).size(), 13);
  EXPECT_EQ(s.filasDe(todas).size(), 13);
}

// Without a heading text the header row carries a point. A footer row is added only when there is
// a 'PP' observation, and its line break is kept as stored.
TEST(GeneraAuxiliarComprobantes, SinLineasSoloCabeceraYPie) {
  Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")) +
           QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion) "
                          "VALUES ('FC', '000100000001B', 0, 'PP', 'Linea 1\r\nLinea 2')\n") +
           cpte(QStringLiteral("FC"), QStringLiteral("000100000002B")));
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  const QList<QStringList> filas = s.filasDe({QStringLiteral("Tipo"), QStringLiteral("Encabezado"), QStringLiteral("PieDePagina")});
  EXPECT_EQ(filas, (QList<QStringList>{{"", ".", ""}, {"", ".", "Linea 1\r\nLinea 2"}}));
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000002B")));
  // The second voucher has no footer text, so only the header is left; the first voucher's two
  // rows are gone because the cleanup goes by workstation and not by voucher.
  EXPECT_EQ(s.tipos(), QStringList{QString()});
}

// A voucher not on file: the workstation's earlier rows still go, nothing is written, false.
TEST(GeneraAuxiliarComprobantes, ComprobanteInexistente) {
  Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  // Leaves a row behind, so that its removal by the failed build can be seen.
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  EXPECT_EQ(s.tipos().size(), 1);
  EXPECT_FALSE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000009B")));
  EXPECT_TRUE(s.tipos().isEmpty());
  // The number exists under FC; the type is part of the key.
  EXPECT_FALSE(s.genera(QStringLiteral("NC"), QStringLiteral("000100000001B")));  // another type
}

TEST(GeneraAuxiliarComprobantes, LineasDeSeparacion) {
  struct Caso {
    int16_t lineas;
    QStringList bloque;
  };
  // The number counts the title too: 2 puts a "3" above, 3 adds one below, and 4 puts two above
  // and one below. Both 0 and 1 give the bare title, so the title cannot be switched off this way.
  const Caso casos[] = {
      {0, {"M"}}, {1, {"M"}}, {2, {"3", "M"}}, {3, {"3", "M", "3"}}, {4, {"3", "3", "M", "3"}},
  };
  for (const Caso& c : casos) {
    Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")) +
             QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, "
                            "Importe_S_IVA) VALUES ('FC', '000100000001B', 0, 'OC', 'Flete', 10, 10)\n"));
    ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B"), c.lineas));
    // Starts with one empty string, the Tipo of the header row, and not with an empty list.
    QStringList esperados{QString()};
    esperados << c.bloque << QStringLiteral("OC");
    EXPECT_EQ(s.tipos(), esperados) << c.lineas;
  }
}

namespace {

// Keeps what the builder computed for the voucher, at the QR step (the first after the header).
class Observado : public printing::GeneradorImpresion {
 public:
  // Copies the builder's members while the build is running. The base step is not called, so this
  // class observes the values without inserting a QR image.
  void InsertaImagenQR() override {
    logo = PosicionLogo;
    mipyme = EsFacturaCreditoMiPyme;
    moneda = Moneda;
    letras = TextoImporteEnLetras;
    cae = CAE;
    tieneCae = TieneCAE;
  }
  bool genera(const QString& tc, const QString& id) {
    // The builder takes the type by non-const reference, hence the local copy.
    QString t = tc;
    return GeneraAuxiliarComprobantes(t, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1), QStringLiteral("0"), 3, QString(),
                                      QString(), QString(), QString(), QString(), QString(), QString());
  }
  // Written only at the QR step. A build that stops before it leaves the values of the previous
  // build, so each test asserts the result of genera before reading them.
  QString logo, moneda, letras, cae;
  bool mipyme = false, tieneCae = false;
};

}  // namespace

TEST(GeneraAuxiliarComprobantes, PosicionDelLogo) {
  struct Caso {
    const char* tc;
    QString ajustes;
    const char* posicion;
  };
  // The type picks the setting. ncfp goes by PrintLogo_Proforma and ignores PrintLogo_Otros; FC
  // and FCE go by PrintLogo_FC_NC_ND; TK goes by PrintLogo_Otros and is not affected by the FC
  // one. The value is trimmed and its case ignored, as " si " shows. An absent setting gives "NO",
  // and FORMULARIOS_LOGO_IZQUIERDA turns "CE" into "IZ".
  const Caso casos[] = {
      {"ncfp", cfg("PrintLogo_Proforma", " si ") + cfg("PrintLogo_Otros", "NO"), "CE"},
      {"ncfp", cfg("PrintLogo_Otros", "SI"), "NO"},
      {"TK", cfg("PrintLogo_Otros", "SI") + cfg("PrintLogo_FC_NC_ND", "NO"), "CE"},
      {"TK", cfg("PrintLogo_FC_NC_ND", "SI"), "NO"},
      {"FC", cfg("PrintLogo_FC_NC_ND", "SI"), "CE"},
      {"FCE", cfg("PrintLogo_FC_NC_ND", "SI") + cfg("FORMULARIOS_LOGO_IZQUIERDA", "SI"), "IZ"},
      {"FC", cfg("PrintLogo_FC_NC_ND", "SI") + cfg("FORMULARIOS_LOGO_IZQUIERDA", "NO"), "CE"},
      {"FC", QString(), "NO"},
  };
  for (const Caso& c : casos) {
    Sesion s(cpte(QLatin1String(c.tc), QStringLiteral("000100000001B")) + c.ajustes);
    Observado o;
    ASSERT_TRUE(o.genera(QLatin1String(c.tc), QStringLiteral("000100000001B"))) << c.tc;
    EXPECT_EQ(o.logo.toStdString(), c.posicion) << c.tc << " " << c.ajustes.toStdString();
  }
}

TEST(GeneraAuxiliarComprobantes, CreditoMiPymeMonedaYCae) {
  // The third argument is the amount and the fourth the currency as an SQL literal. The vouchers
  // cover no currency given, code 2 and a blank code.
  Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001A"), QStringLiteral("12.5")) +
           cpte(QStringLiteral("FC"), QStringLiteral("000100000002A"), QStringLiteral("12.5"), QStringLiteral("'2'")) +
           cpte(QStringLiteral("FC"), QStringLiteral("000100000003A"), QStringLiteral("12.5"), QStringLiteral("'  '")) +
           cpte(QStringLiteral("RM"), QStringLiteral("000100000004R")) +
           QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES (2, 'Dolares')\n"
                          "INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE) VALUES ('FC', '000100000001A', '71234567890123')\n"
                          "INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE) VALUES ('RM', '000100000004R', '99')\n"));
  s.conCodigoAfip();
  // Both vouchers are of type FC, so the different results below come from the code: 204 leaves
  // the flag false and 211 sets it.
  s.db.execute(QStringLiteral("UPDATE V_MV_CPTE SET CodCpteAfip = 204 WHERE IDCOMPROBANTE = '000100000001A'\n"
                              "UPDATE V_MV_CPTE SET CodCpteAfip = 211 WHERE IDCOMPROBANTE = '000100000002A'"));
  // The same object builds all the vouchers, which also checks that nothing from one build stays
  // for the next.
  Observado o;
  ASSERT_TRUE(o.genera(QStringLiteral("FC"), QStringLiteral("000100000001A")));
  EXPECT_FALSE(o.mipyme);
  EXPECT_EQ(o.moneda, QStringLiteral("1"));
  EXPECT_EQ(o.letras, QStringLiteral("doce Pesos con 50/100"));
  EXPECT_EQ(o.cae, QStringLiteral("71234567890123"));
  EXPECT_TRUE(o.tieneCae);
  ASSERT_TRUE(o.genera(QStringLiteral("FC"), QStringLiteral("000100000002A")));
  EXPECT_TRUE(o.mipyme);
  // The currency's name comes from TA_MONEDAS, where code 2 is Dolares.
  EXPECT_EQ(o.letras, QStringLiteral("doce Dolares con 50/100"));
  // The first voucher had a CAE and this one has none, so the flag must have been reset between
  // builds.
  EXPECT_FALSE(o.tieneCae);
  ASSERT_TRUE(o.genera(QStringLiteral("FC"), QStringLiteral("000100000003A")));
  // A currency of blanks counts as not given and falls back to "1", printed as Pesos.
  EXPECT_EQ(o.moneda, QStringLiteral("1"));
  EXPECT_EQ(o.letras, QStringLiteral("doce Pesos con 50/100"));
  ASSERT_TRUE(o.genera(QStringLiteral("RM"), QStringLiteral("000100000004R")));  // only FC, NC, ND look the CAE up
  EXPECT_TRUE(o.cae.isEmpty());
}

// The apostrophes of a workstation key stay inside their literals: its DELETE and UPDATEs touch
// its own rows only.
TEST(GeneraAuxiliarComprobantes, ClaveConApostrofo) {
  // Another workstation's row for the same voucher, so only Usuario keeps it out of reach of the
  // build.
  Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")) +
           QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario, TC, IdComprobante, IdComplemento, Tipo, Encabezado) VALUES "
                          "('X', 'FC', '000100000001B', 0, '', 'ajena')\n"));
  // Unescaped, the apostrophe would close the literal, OR 1=1 would match all rows and the dashes
  // would comment out the rest of the statement.
  data::Session::current().ClaveEstacion = QStringLiteral("PC1|O' OR 1=1 --");
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  // Its survival shows that the DELETE missed it, and its unchanged heading shows that the UPDATEs
  // did too, since they would have written a point.
  EXPECT_EQ(s.filasDe({QStringLiteral("Encabezado")}, QStringLiteral("X")), (QList<QStringList>{{"ajena"}}));
  EXPECT_EQ(s.tipos(QStringLiteral("PC1|O' OR 1=1 --")), QStringList{QString()});
}

// A statement that fails: its row is missing, the rest is written, the failure is logged, and the
// build answers false.
TEST(GeneraAuxiliarComprobantes, UnaFallaHaceIncompletoElComprobante) {
  Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")) +
           QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, "
                          "Importe_S_IVA) VALUES ('FC', '000100000001B', 0, 'OC', 'Flete', 10, 10)\n"));
  // Fails the one statement that writes the amount in words, an UPDATE that comes on top of rows
  // already inserted.
  s.script->failWhen.emplace_back(QRegularExpression(QStringLiteral("SET IMPORTEENLETRAS")),
                                  QList<db::Error>{dbtest::TestEngine::error(db::err::kGeneralFailure, 0, QStringLiteral("HY000"),
                                                                             QStringLiteral("disco lleno"))});
  // Uses the builder directly because the test needs its fallas afterwards.
  printing::GeneradorImpresion g;
  QString tc = QStringLiteral("FC");
  EXPECT_FALSE(g.GeneraAuxiliarComprobantes(tc, QStringLiteral("0001"), QStringLiteral("00000001"), QStringLiteral("B"),
                                            QStringLiteral("0"), 3, QString(), QString(), QString(), QString(), QString(),
                                            QString(), QString()));
  ASSERT_EQ(g.fallas().size(), 1);
  EXPECT_EQ(g.fallas()[0].paso, QStringLiteral("ActualizaImporteEnLetras"));
  EXPECT_EQ(g.fallas()[0].descripcion, QStringLiteral("disco lleno"));
  // The failed UPDATE costs no row: header, framed title and concept are all there, and only the
  // false result tells the caller that the print data is incomplete.
  EXPECT_EQ(s.tipos(), (QStringList{"", "3", "M", "3", "OC"}));
  // The amount in words is empty on each row while the heading has its point, so the failure did
  // not stop the other column updates.
  for (const QStringList& r : s.filasDe({QStringLiteral("IMPORTEENLETRAS"), QStringLiteral("Encabezado")}))
    EXPECT_EQ(r, (QStringList{QString(), QStringLiteral(".")}));
  // The log entry joins the builder's name and the failed step in Proceso. The description is
  // matched by its beginning only, which allows for text after the message.
  EXPECT_EQ(s.db.count(QStringLiteral("AUX_ERR WHERE Proceso = 'GeneraAuxiliarComprobantes - ActualizaImporteEnLetras' AND "
                                      "Descripcion LIKE 'disco lleno%'")),
            1);
}
}  // namespace generaauxiliar_test
