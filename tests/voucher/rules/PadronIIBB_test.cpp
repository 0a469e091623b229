// The registry lookups over files written here: the province's fixed records searched by
// halves, the city's lines read in turn, the month's file names, the rate's separators.
#include "voucher/rules/PadronIIBB.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Regional.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace padroniibb_test {
namespace {

// Expected rates are compared as Money, so no test depends on the equality of two doubles.
rt::Money M(double v) { return rt::Money::fromDouble(v); }

// One province record: issue, validity, CUIT and rate at their positions, 56 bytes.
QByteArray registroPcia(const QByteArray& cuit, const QByteArray& alicuota = "1,75",
                        const QByteArray& emision = "25022024", const QByteArray& desde = "01032024",
                        const QByteArray& hasta = "31032024") {
  // The sum is 2 + 9 + 9 + 9 + 12 + 6 + 4 + 5 = 56, so it needs dates of eight digits, a CUIT of
  // eleven and a rate of four characters. Counted from 1, the CUIT starts at byte 30 and the rate
  // at byte 48.
  QByteArray r = "P;" + emision + ";" + desde + ";" + hasta + ";" + cuit + ";D;S;N;" + alicuota + ";00\r\n";
  EXPECT_EQ(r.size(), 56) << r.constData();
  return r;
}

// One city line; byte 9 is a Windows-1252 character, so positions count bytes.
QByteArray lineaCiudad(const QByteArray& cuit, const QByteArray& alicuota = "2,50",
                       const QByteArray& emision = "26022024") {
  // B7 stands in a literal of its own because the digits of the date that follows would be read as
  // part of the escape.
  return emision + "\xB7" + "01032024;31032024;" + cuit + ";D;S;N;" + alicuota + ";0,00;01;00;RAZ\xD3N SOCIAL\r\n";
}

// Eleven digits, rising with i, and 7 apart, so there are numbers between two neighbours that
// belong to no record. The value does not fit in 32 bits, hence the LL.
QByteArray cuitDe(int i) { return QByteArray::number(20000000000LL + 7LL * i); }

struct Carpeta {
  QTemporaryDir dir;
  // With a final separator, which the province's lookup needs. The city's can also be given
  // dir.path() without one.
  QString ruta() const { return dir.path() + QLatin1Char('/'); }
  void escribe(const QString& nombre, const QByteArray& datos) const {
    // The file is closed, and its data flushed, when f goes out of scope, so a lookup made after
    // this call sees the whole content.
    QFile f(dir.filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  }
};

// The starting values are ones no lookup here should produce: -1 for the counts and 9 for the
// retention. A field that was left alone can then be told from one set to 0.
struct Resultado {
  int32_t n = -1;
  QString archivo, cuit, emision, desde, hasta;
  rt::Money percepcion, retencion = rt::Money::fromDouble(9);
  int sondeos = -1;
};

Resultado pcia(const QString& carpeta, const QString& cuit, const QString& fecha = QStringLiteral("15/03/2024")) {
  Resultado r;
  // Goes in as the folder and comes back as the full path of the file that was found. The CUIT is
  // rewritten in the same way.
  r.archivo = carpeta;
  r.cuit = cuit;
  r.n = voucher::BuscaPadronPciaBsAs(fecha, r.archivo, r.cuit, r.emision, r.desde, r.hasta, r.percepcion, r.retencion,
                                     &r.sondeos);
  return r;
}

// There is no probe count to ask for, since the lines are read in turn; sondeos keeps its -1.
Resultado ciudad(const QString& carpeta, const QString& cuit, const QString& fecha = QStringLiteral("15/03/2024")) {
  Resultado r;
  r.archivo = carpeta;
  r.cuit = cuit;
  r.n = voucher::BuscaPadronAGIP(fecha, r.archivo, r.cuit, r.emision, r.desde, r.hasta, r.percepcion, r.retencion);
  return r;
}

// A province file of `n` records in ascending CUIT order; record i holds cuitDe(i) and the
// rate i,00 (mod 10).
QByteArray padronPcia(int n) {
  QByteArray datos;
  // The remainder keeps the rate at one digit before the comma, and so the record at 56 bytes.
  // Record 10 carries 0,00.
  for (int i = 1; i <= n; ++i) datos += registroPcia(cuitDe(i), QByteArray::number(i % 10) + ",00");
  return datos;
}

}  // namespace

TEST(PadronIIBB, NombresDelMesDelComprobante) {
  const QDate marzo(2026, 3, 5);
  EXPECT_EQ(str(voucher::ArchivoPadronPciaBsAs(QStringLiteral("/padron/"), marzo)), "/padron/PadronRGSPer032026.txt");
  EXPECT_EQ(str(voucher::ArchivoPadronAGIP(QStringLiteral("/agip/"), marzo)), "/agip/ARDJU008032026.txt");
  // The province's folder is used as it comes; the city's gets its separator.
  EXPECT_EQ(str(voucher::ArchivoPadronPciaBsAs(QStringLiteral("/padron"), marzo)), "/padronPadronRGSPer032026.txt");
  EXPECT_EQ(str(voucher::ArchivoPadronAGIP(QStringLiteral("/agip"), marzo)), "/agip/ARDJU008032026.txt");
  // A month of two digits, to show that the zero of 03 is padding and not part of the name.
  EXPECT_EQ(str(voucher::ArchivoPadronAGIP(QStringLiteral("/agip"), QDate(2024, 11, 30))), "/agip/ARDJU008112024.txt");
}

TEST(PadronIIBB, RegistrosPorLargoRedondeadoAlPar) {
  // 84 bytes are 1.5 records and give 2; 140 are 2.5 and also give 2; 196 are 3.5 and give 4.
  // Below one whole record the count is 0, although 55 bytes would round to 1.
  struct {
    qint64 largo;
    int64_t registros;
  } casos[] = {{0, 0}, {55, 0}, {56, 1}, {84, 2}, {140, 2}, {196, 4}, {56 * 1000, 1000}};
  for (const auto& c : casos) EXPECT_EQ(voucher::CantidadRegistrosPadron(c.largo), c.registros) << c.largo;
}

TEST(PadronIIBB, AlicuotaConAmbosSeparadores) {
  {
    // Each setting is held in a block of its own so the two do not overlap. The file has a comma
    // whatever the regional setting says, and 1,75 must not turn into 175.
    rt::RegionalGuard g(rt::Regional::esAR());
    EXPECT_EQ(voucher::AlicuotaPadron(QStringLiteral("1,75")), M(1.75));
  }
  {
    rt::RegionalGuard g(rt::Regional::decimalPoint());
    EXPECT_EQ(voucher::AlicuotaPadron(QStringLiteral("1,75")), M(1.75));
    EXPECT_EQ(voucher::AlicuotaPadron(QStringLiteral("0,00")), M(0));
  }
}

TEST(PadronIIBBPcia, PrimeroUltimoYBusquedaPorMitades) {
  testsupport::ScriptedDialogs dialogs;
  Carpeta c;
  // Just under 1024, so ten halvings are enough to single out a record.
  const int n = 1000;
  c.escribe(QStringLiteral("PadronRGSPer032024.txt"), padronPcia(n));

  // This word in place of a CUIT asks for the first record. The form's rule uses it to learn the
  // file's dates before it looks for the customer.
  Resultado r = pcia(c.ruta(), QStringLiteral("ELPRIMERO"));
  EXPECT_EQ(r.n, 1);
  EXPECT_EQ(str(r.archivo), str(c.ruta() + QStringLiteral("PadronRGSPer032024.txt")));
  EXPECT_EQ(str(r.emision), "25022024");
  EXPECT_EQ(str(r.desde), "01032024");
  EXPECT_EQ(str(r.hasta), "31032024");
  EXPECT_EQ(r.percepcion, M(1));
  EXPECT_EQ(r.retencion, M(9));  // kept when found
  EXPECT_EQ(r.sondeos, 0);

  // The first and the last record are answered before the search.
  struct {
    int registro;
  } extremos[] = {{1}, {n}};
  for (const auto& e : extremos) {
    r = pcia(c.ruta(), QString::fromLatin1(cuitDe(e.registro)));
    // The province's lookup answers with the record's position, counted from 1.
    EXPECT_EQ(r.n, e.registro);
    EXPECT_EQ(r.sondeos, 0) << e.registro;
  }
  // Every record in between is found by halves, well within the limit.
  for (int i = 2; i < n; ++i) {
    r = pcia(c.ruta(), QString::fromLatin1(cuitDe(i)));
    // Fatal, so one broken search stops here and does not report nearly a thousand failures.
    ASSERT_EQ(r.n, i);
    ASSERT_EQ(r.percepcion, M(i % 10)) << i;
    // Ten halvings for a thousand records, and one probe to spare.
    ASSERT_LE(r.sondeos, 11) << i;
  }
}

TEST(PadronIIBBPcia, CuitConGuionesYAusente) {
  testsupport::ScriptedDialogs dialogs;
  Carpeta c;
  // The records must be in ascending CUIT order, or the search by halves would discard the wrong
  // part.
  c.escribe(QStringLiteral("PadronRGSPer032024.txt"),
            registroPcia("20111111112") + registroPcia("20123456786", "3,50") + registroPcia("30999999991"));
  Resultado r = pcia(c.ruta(), QStringLiteral("20-12345678-6"));
  EXPECT_EQ(r.n, 2);
  EXPECT_EQ(r.percepcion, M(3.5));
  EXPECT_EQ(str(r.cuit), "20123456786");  // the caller's text cleaned
  // Dots and slashes are dropped just like dashes.
  r = pcia(c.ruta(), QStringLiteral("20.12345678/6"));
  EXPECT_EQ(r.n, 2);

  // Absent: nothing, after the probe limit exactly.
  for (const char* ausente : {"20123456787", "10000000000", "99999999999"}) {
    r = pcia(c.ruta(), QLatin1String(ausente));
    EXPECT_EQ(r.n, 0) << ausente;
    EXPECT_EQ(r.sondeos, voucher::kSondeosPadron) << ausente;
    EXPECT_TRUE(r.emision.isEmpty() && r.desde.isEmpty() && r.hasta.isEmpty());
    EXPECT_EQ(r.percepcion, M(0));
    // Set to 0 when the CUIT is absent but kept when it is found, so the caller has to look at the
    // returned number first.
    EXPECT_EQ(r.retencion, M(0));
  }
}

TEST(PadronIIBBPcia, ArchivoEnMayusculasFaltanteYSinRegistros) {
  testsupport::ScriptedDialogs dialogs;
  Carpeta c;
  c.escribe(QStringLiteral("PADRONRGSPER032026.TXT"), registroPcia("20123456786"));
  Resultado r = pcia(c.ruta(), QStringLiteral("ELPRIMERO"), QStringLiteral("05/03/2026"));
  EXPECT_EQ(r.n, 1);
  // The path returned has the name as it stands on the disk, not the one that was built from the
  // date.
  EXPECT_TRUE(r.archivo.endsWith(QStringLiteral("PADRONRGSPER032026.TXT")));

  // Another month's file is missing: reported, the outputs left as they were.
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("No existe el archivo ") + c.ruta() + QStringLiteral("PadronRGSPer042026.txt"))
      .style(64)
      .title(QStringLiteral("Atención"));
  // Filled by hand and not through pcia(), because the outputs need marks of their own to show
  // that they are not touched.
  r = Resultado();
  r.archivo = c.ruta();
  r.cuit = QStringLiteral("20-12345678-6");
  r.emision = QStringLiteral("x");
  r.percepcion = M(4);
  r.n = voucher::BuscaPadronPciaBsAs(QStringLiteral("01/04/2026"), r.archivo, r.cuit, r.emision, r.desde, r.hasta,
                                     r.percepcion, r.retencion);
  EXPECT_EQ(r.n, 0);
  // Still with its dashes: the missing file is noticed before the CUIT is rewritten.
  EXPECT_EQ(str(r.cuit), "20-12345678-6");
  EXPECT_EQ(str(r.emision), "x");
  EXPECT_EQ(r.percepcion, M(4));
  EXPECT_EQ(r.retencion, M(9));

  // A file shorter than one record holds none, not even the first.
  c.escribe(QStringLiteral("PadronRGSPer052026.txt"), registroPcia("20123456786").left(30));
  r = pcia(c.ruta(), QStringLiteral("ELPRIMERO"), QStringLiteral("01/05/2026"));
  EXPECT_EQ(r.n, 0);
  EXPECT_TRUE(r.emision.isEmpty());
}

TEST(PadronIIBBPcia, FechaIlegibleVaAlProtocoloDeErrores) {
  testsupport::ScriptedDialogs dialogs;
  Carpeta c;
  // A file that would be found for March 2024, so the unreadable date is the only thing that can
  // fail.
  c.escribe(QStringLiteral("PadronRGSPer032024.txt"), registroPcia("20123456786"));
  // Abort leaves with nothing found.
  dialogs.expectMsgBox().promptContains(QStringLiteral("(13)")).answer(ui::vbAbort);
  Resultado r = pcia(c.ruta(), QStringLiteral("ELPRIMERO"), QStringLiteral("no es fecha"));
  EXPECT_EQ(r.n, 0);
}

TEST(PadronIIBBCiudad, LineasEnOrden) {
  testsupport::ScriptedDialogs dialogs;
  Carpeta c;
  QByteArray datos;
  // Line i has the rate i,25 (mod 10), so the rate returned tells which line was read: 5,25 for
  // the fifth.
  for (int i = 1; i <= 50; ++i) datos += lineaCiudad(cuitDe(i), QByteArray::number(i % 10) + ",25");
  datos += lineaCiudad("20123456786", "1,75", "27022024");
  c.escribe(QStringLiteral("ARDJU008032024.txt"), datos);

  struct {
    const char* cuit;
    int32_t n;
    double alicuota;
    const char* emision;
  } casos[] = {
      {"ELPRIMERO", 1, 1.25, "26022024"},
      {"elprimero", 1, 1.25, "26022024"},
      {"20-12345678-6", 1, 1.75, "27022024"},  // the last line
      {"20000000035", 1, 5.25, "26022024"},    // line 5
      {"20123456787", 0, 0, ""},
  };
  for (const auto& k : casos) {
    Resultado r = ciudad(c.dir.path(), QLatin1String(k.cuit));
    // A hit gives 1 wherever the line stands, unlike the province's record number.
    EXPECT_EQ(r.n, k.n) << k.cuit;
    EXPECT_EQ(r.percepcion, M(k.alicuota)) << k.cuit;
    EXPECT_EQ(str(r.emision), k.emision) << k.cuit;
    // On a miss there are no dates to compare, and the retention is set to 0 instead of being
    // kept.
    if (k.n) {
      EXPECT_EQ(str(r.desde), "01032024");
      EXPECT_EQ(str(r.hasta), "31032024");
      EXPECT_EQ(r.retencion, M(9));
    } else {
      EXPECT_EQ(r.retencion, M(0));
    }
  }
  Resultado r = ciudad(c.dir.path(), QStringLiteral("20-12345678-6"));
  EXPECT_EQ(str(r.cuit), "20123456786");
  EXPECT_EQ(str(r.archivo), str(c.dir.filePath(QStringLiteral("ARDJU008032024.txt"))));
}

TEST(PadronIIBBCiudad, VacioMayusculasYSinFinDeLinea) {
  testsupport::ScriptedDialogs dialogs;
  Carpeta c;
  // The file exists but has no lines: nothing is found and no box is scripted, unlike the missing
  // file at the end of this test.
  c.escribe(QStringLiteral("ARDJU008032024.txt"), QByteArray());
  Resultado r = ciudad(c.ruta(), QStringLiteral("ELPRIMERO"));
  EXPECT_EQ(r.n, 0);
  EXPECT_EQ(str(r.cuit), "ELPRIMERO");

  QByteArray ultima = lineaCiudad("20123456786");
  // Takes off the CR and LF, so the last line ends with the file and must still be read.
  ultima.chop(2);
  c.escribe(QStringLiteral("ardju008042024.TXT"), lineaCiudad("20111111112") + ultima);
  r = ciudad(c.ruta(), QStringLiteral("20123456786"), QStringLiteral("10/04/2024"));
  EXPECT_EQ(r.n, 1);
  EXPECT_EQ(r.percepcion, M(2.5));

  dialogs.expectMsgBox().promptContains(QStringLiteral("ARDJU008052024.txt")).style(64).title(QStringLiteral("Atención"));
  r = ciudad(c.ruta(), QStringLiteral("20123456786"), QStringLiteral("10/05/2024"));
  EXPECT_EQ(r.n, 0);
}
}  // namespace padroniibb_test
