// The QR step: the stored picture decodes (zbarimg) to the published address and the voucher's
// thirteen values; the currency as the CAE request named it; the issuer of the voucher's unit; the
// pictures beside it; one row per workstation and voucher; the file loaders byte-exact.
#include "printing/ImagenQR.h"

#include "printing/ArchivosReporte.h"

#include "platform/qr/PyQR.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "printing/ImpresionFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace imagenqr_test {
using namespace impresiontest;

namespace {

// The JSON a stored QR picture holds, read back with zbarimg; empty when it does not decode.
QJsonObject leeQR(const QByteArray& png) {
  QTemporaryDir dir;
  const QString archivo = dir.filePath(QStringLiteral("qr.png"));
  QFile f(archivo);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(png);
  f.close();
  QProcess p;
  p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), archivo});
  if (!p.waitForFinished(-1)) return {};
  const QString texto = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  if (!texto.startsWith(qr::PyQR::DireccionPublicada())) return {};
  return QJsonDocument::fromJson(QByteArray::fromBase64(texto.mid(qr::PyQR::DireccionPublicada().size()).toLatin1())).object();
}

rt::Value columnaQR(Sesion& s, const QString& columna, const QString& usuario = QStringLiteral("PC1|ANA")) {
  return s.db.firstValue(QStringLiteral("SELECT * FROM Aux_MV_CpteQR WHERE Usuario = '") + usuario + QLatin1Char('\''), columna);
}

QByteArray bytes(const rt::Value& v) { return v.kind() == rt::Value::Kind::Bytes ? v.bytesValue() : QByteArray(); }

// The placeholder picture shipped for the tax authority's logo, in the program folder.
QByteArray poneAfip() {
  QFile f(QStringLiteral(VENTAS_SOURCE_DIR "/reports/AFIP.PNG"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray datos = f.readAll();
  const QString destino = QDir(rt::programFolder()).filePath(QStringLiteral("AFIP.PNG"));
  QFile::remove(destino);
  QFile::copy(f.fileName(), destino);
  return datos;
}

}  // namespace

TEST(ImagenQR, ElElectronicoDeDemostracionSeLee) {
  Sesion s(QString(), QString(), true);
  const QByteArray afip = poneAfip();
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000300000101A")));
  const QJsonObject j = leeQR(bytes(columnaQR(s, QStringLiteral("QR_AFIP"))));
  ASSERT_FALSE(j.isEmpty());
  EXPECT_EQ(j.size(), 13);
  EXPECT_EQ(j.value(QStringLiteral("ver")).toInteger(), 1);
  EXPECT_EQ(j.value(QStringLiteral("fecha")).toString(), QStringLiteral("2026-12-10"));
  EXPECT_EQ(j.value(QStringLiteral("cuit")).toInteger(), 30000000000);
  EXPECT_EQ(j.value(QStringLiteral("ptoVta")).toInteger(), 3);
  EXPECT_EQ(j.value(QStringLiteral("tipoCmp")).toInteger(), 1);
  EXPECT_EQ(j.value(QStringLiteral("nroCmp")).toInteger(), 101);
  EXPECT_EQ(j.value(QStringLiteral("importe")).toDouble(), 1210.5);
  EXPECT_EQ(j.value(QStringLiteral("moneda")).toString(), QStringLiteral("PES"));
  EXPECT_EQ(j.value(QStringLiteral("ctz")).toInteger(), 1);
  EXPECT_EQ(j.value(QStringLiteral("tipoCodAut")).toString(), QStringLiteral("E"));
  EXPECT_EQ(j.value(QStringLiteral("codAut")).toInteger(), 76123456789012);
  EXPECT_EQ(bytes(columnaQR(s, QStringLiteral("IMG_AFIP"))), afip);
  EXPECT_EQ(rt::CStr(columnaQR(s, QStringLiteral("muestra_logo"))), QStringLiteral("NO"));  // no company logo file
  EXPECT_TRUE(columnaQR(s, QStringLiteral("LOGO_EMPRESA")).isNull());
}

TEST(ImagenQR, MonedaCotizacionYEmisor) {
  struct Caso {
    const char* moneda;  // the voucher's Moneda, as an SQL literal
    const char* texto;
    double ctz;
  };
  const Caso casos[] = {{"NULL", "PES", 1}, {"'0'", "PES", 1}, {"'2'", "DOL", 1001.25}, {"'3'", "PES", 1}};
  // The number as stored: with dashes or with dots, the QR carries its digits.
  const char* documentos[] = {"20-12345678-3", "20.123.456.783", "20-12345678-3", "20.123.456.783"};
  int k = 0;
  for (const Caso& c : casos) {
    Sesion s(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Fecha, Importe, Moneda, UNEGOCIO, DOCUMENTOTIPO, "
                            "DOCUMENTONUMERO) VALUES ('FC', '000700000042B', 0, '2026-12-10T00:00:00', 50, %1, '   7', '1', "
                            "'%2')\n")
                 .arg(QLatin1String(c.moneda), QLatin1String(documentos[k++])) +
             QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda2, Moneda3) VALUES ('2026-12-10T09:00:00', 990, 1200)\n"
                            "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda2, Moneda3) VALUES ('2026-12-10T15:30:00', 1001.25, 1300)\n"
                            "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda2, Moneda3) VALUES ('2026-12-11T09:00:00', 5, 5)\n"
                            "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, Cuit, PDV, Usaefc) VALUES ('   7', 'Propia', "
                            "'30-71111111-5', '0007', '1')\n") +
             cfg(QStringLiteral("CUIT"), QStringLiteral("30-00000000-0")));
    ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000700000042B"))) << c.moneda;
    const QJsonObject j = leeQR(bytes(columnaQR(s, QStringLiteral("QR_AFIP"))));
    ASSERT_FALSE(j.isEmpty()) << c.moneda;
    EXPECT_EQ(j.value(QStringLiteral("moneda")).toString().toStdString(), c.texto) << c.moneda;
    EXPECT_EQ(j.value(QStringLiteral("ctz")).toDouble(), c.ctz) << c.moneda;
    EXPECT_EQ(j.value(QStringLiteral("importe")).toDouble(), 50.0);
    // The unit invoices with its own data: its CUIT authorised the voucher, not the company's.
    EXPECT_EQ(j.value(QStringLiteral("cuit")).toInteger(), 30711111115);
    EXPECT_EQ(j.value(QStringLiteral("tipoCmp")).toInteger(), 6);
    EXPECT_EQ(j.value(QStringLiteral("tipoDocRec")).toInteger(), 80);
    EXPECT_EQ(j.value(QStringLiteral("nroDocRec")).toInteger(), 20123456783);
    EXPECT_EQ(j.value(QStringLiteral("codAut")).toString(), QString());  // no CAE on file
  }
}

TEST(ImagenQR, DolarSinCotizacionDelDiaEsUno) {
  Sesion s(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Fecha, Importe, Moneda) VALUES "
                          "('FC', '000100000001B', 0, '2026-12-10T00:00:00', 10, '2')\n"
                          "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda2) VALUES ('2026-12-09T09:00:00', 990)\n"));
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  const QJsonObject j = leeQR(bytes(columnaQR(s, QStringLiteral("QR_AFIP"))));
  EXPECT_EQ(j.value(QStringLiteral("moneda")).toString(), QStringLiteral("DOL"));
  EXPECT_EQ(j.value(QStringLiteral("ctz")).toInteger(), 1);
}

// The company logo where the setting says, shown as the logo setting says; printing again
// replaces this workstation's row only.
TEST(ImagenQR, LogoDeLaEmpresaYUnaFilaPorPuesto) {
  QTemporaryDir imagenes;
  QFile logo(imagenes.filePath(QStringLiteral("logo.jpg")));
  ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
  logo.write(QByteArray(1500, 'L'));
  logo.close();
  Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")) +
           cfg(QStringLiteral("RutaImagenes"), imagenes.path() + QLatin1Char('/')) + cfg(QStringLiteral("PrintLogo_FC_NC_ND"), QStringLiteral("SI")));
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  EXPECT_EQ(rt::CStr(columnaQR(s, QStringLiteral("muestra_logo"))), QStringLiteral("CE"));
  EXPECT_EQ(bytes(columnaQR(s, QStringLiteral("LOGO_EMPRESA"))), QByteArray(1500, 'L'));
  data::Session::current().ClaveEstacion = QStringLiteral("PC2|LUIS");
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  EXPECT_EQ(s.db.count(QStringLiteral("Aux_MV_CpteQR WHERE Usuario = 'PC2|LUIS'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("Aux_MV_CpteQR WHERE Usuario = 'PC1|ANA'")), 1);
  // The logo setting off: the file is there, but no logo is shown.
  s.db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'PrintLogo_FC_NC_ND'"));
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  EXPECT_EQ(rt::CStr(columnaQR(s, QStringLiteral("muestra_logo"), QStringLiteral("PC2|LUIS"))), QStringLiteral("NO"));
  EXPECT_TRUE(columnaQR(s, QStringLiteral("LOGO_EMPRESA"), QStringLiteral("PC2|LUIS")).isNull());
}

// A QR that could not be drawn: no QR and no authority picture, the row and the build go on.
TEST(ImagenQR, SinImagenLaFilaSigue) {
  class SinDibujo : public printing::GeneradorImpresion {
   public:
    QString GeneraImagenQR(const QList<rt::Value>&, QString& archivo) override {
      archivo.clear();
      return QStringLiteral("   ");
    }
  };
  Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  poneAfip();
  SinDibujo g;
  QString tc = QStringLiteral("FC");
  EXPECT_TRUE(g.GeneraAuxiliarComprobantes(tc, QStringLiteral("0001"), QStringLiteral("00000001"), QStringLiteral("B"),
                                           QStringLiteral("0"), 3, QString(), QString(), QString(), QString(), QString(),
                                           QString(), QString()));
  EXPECT_TRUE(columnaQR(s, QStringLiteral("QR_AFIP")).isNull());
  EXPECT_TRUE(columnaQR(s, QStringLiteral("IMG_AFIP")).isNull());
  EXPECT_EQ(rt::CStr(columnaQR(s, QStringLiteral("muestra_logo"))), QStringLiteral("NO"));
}

TEST(ImagenQR, ArchivosEnUnaPiezaYPorBloques) {
  EXPECT_EQ(printing::BloquesDeArchivo(2048), (QList<int64_t>{1024, 1024}));
  EXPECT_EQ(printing::BloquesDeArchivo(1500), (QList<int64_t>{476, 1024}));
  EXPECT_EQ(printing::BloquesDeArchivo(1024), (QList<int64_t>{1024}));
  EXPECT_TRUE(printing::BloquesDeArchivo(0).isEmpty());
  Sesion s;
  QTemporaryDir dir;
  for (const int n : {2048, 1500, 7, 0}) {
    QByteArray datos(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) datos[i] = char((i * 131 + 7) % 256);
    const QString archivo = dir.filePath(QStringLiteral("f%1.bin").arg(n));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    f.close();
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT TOP 0 * FROM AUX_MV_CPTEQR"), &s.db.connection(), db::adOpenDynamic, db::adLockOptimistic);
    rs.AddNew();
    rs.Fields(QStringLiteral("Usuario")) = rt::Value(QStringLiteral("P%1").arg(n));
    printing::CargaImagenEnCampo(rs.Fields(QStringLiteral("QR_AFIP")), archivo);
    printing::CargaImagenEnCampoPorBloques(rs.Fields(QStringLiteral("IMG_AFIP")), archivo);
    printing::CargaImagenEnCampoPorBloques(rs.Fields(QStringLiteral("LOGO_EMPRESA")), dir.filePath(QStringLiteral("no-existe")));
    rs.Update();
    rs.Close();
    const QString u = QStringLiteral("P%1").arg(n);
    EXPECT_EQ(bytes(columnaQR(s, QStringLiteral("QR_AFIP"), u)), datos) << n;
    EXPECT_EQ(bytes(columnaQR(s, QStringLiteral("IMG_AFIP"), u)), datos) << n;
    EXPECT_TRUE(columnaQR(s, QStringLiteral("LOGO_EMPRESA"), u).isNull()) << n;
    if (n == 0) EXPECT_TRUE(columnaQR(s, QStringLiteral("QR_AFIP"), u).isNull());
  }
}

// On a copy of the demo, with the electronic forms where the shipped layouts are: the demo
// electronic invoice resolves to its "eFC-A" form in all four slots, and its QR row decodes to
// its CAE.
TEST(ImagenQR, LaFacturaElectronicaDeDemostracionYSuFormulario) {
  Sesion s(QString(), QString(), true);
  const QString carpeta = QStringLiteral(VENTAS_SOURCE_DIR "/reports");
  // The program folder holds the shipped layouts, as the start-up leaves it.
  const QString propio = QDir(rt::programFolder()).filePath(QStringLiteral("FC-A.rpt"));
  QFile::remove(propio);
  ASSERT_TRUE(QFile::copy(carpeta + QStringLiteral("/FC-A.rpt"), propio));
  s.db.execute(cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), carpeta));
  printing::CopiasReporte a;
  const QString r = printing::NombreReporte(QStringLiteral("FC-A"), QString(), a, QStringLiteral("000300000101A"));
  EXPECT_EQ(r, carpeta + QStringLiteral("/eFC-A.RPT"));
  for (const QString& c : a) EXPECT_EQ(c, r);
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000300000101A")));
  EXPECT_EQ(leeQR(bytes(columnaQR(s, QStringLiteral("QR_AFIP")))).value(QStringLiteral("codAut")).toInteger(), 76123456789012);
  QFile::remove(propio);
}
}  // namespace imagenqr_test
