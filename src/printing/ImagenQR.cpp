// The QR step of the print data builder: one Aux_MV_CpteQR row per printed voucher for the
// workstation, with the voucher's QR code (the tax authority's thirteen values), the authority's
// picture that goes with it ("AFIP.PNG" of the program folder) and the company logo ("logo.jpg"
// of RutaImagenes). It runs for every voucher; the layout decides whether they show.
#include "printing/ImagenQR.h"

#include "common/Archivos.h"
#include "common/Rt_ImgThumbs.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "einvoice/EmisorFE.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/qr/PyQR.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "printing/GeneraAuxiliarComprobantes.h"

#include <QFile>

namespace printing {

namespace {

// A document number as the QR gives it: its digits, whatever grouping it was stored with.
QString sinSeparadores(QString t) {
  t.remove(u'-');
  t.remove(u'.');
  t.remove(u' ');
  t.remove(u'/');
  return t;
}

}  // namespace

QList<int64_t> BloquesDeArchivo(int64_t bytes) {
  QList<int64_t> r;
  if (bytes <= 0) return r;
  if (bytes % 1024 > 0) r << bytes % 1024;
  for (int64_t i = 0; i < bytes / 1024; ++i) r << 1024;
  return r;
}

void CargaImagenEnCampo(db::Field Campo, const QString& Archivo) {
  try {
    QFile f(common::RutaEnDisco(Archivo));
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray datos = f.readAll();
    f.close();
    if (datos.isEmpty()) return;
    Campo = rt::Value(datos);
  } catch (...) {
  }
}

void CargaImagenEnCampoPorBloques(db::Field Campo, const QString& Archivo) {
  try {
    QFile f(common::RutaEnDisco(Archivo));
    if (!f.open(QIODevice::ReadOnly)) return;
    QByteArray valor = Campo.Value().kind() == rt::Value::Kind::Bytes ? Campo.Value().bytesValue() : QByteArray();
    bool leido = false;
    for (const int64_t bloque : BloquesDeArchivo(f.size())) {
      const QByteArray parte = f.read(bloque);
      if (parte.size() != bloque) break;
      valor.append(parte);  // the column's append-chunk
      leido = true;
    }
    f.close();
    if (leido) Campo = rt::Value(valor);
  } catch (...) {
  }
}

QString GeneradorImpresion::GeneraImagenQR(const QList<rt::Value>& valores, QString& archivo) {
  qr::PyQR componente;
  const QString direccion = data::Cfg(QStringLiteral("URL_QR_EFACTURA")).trimmed();
  if (!direccion.isEmpty()) componente.Direccion = direccion;
  archivo = componente.crearArchivo();
  return componente.GenerarImagen(valores);
}

QList<rt::Value> GeneradorImpresion::ValoresQR() {
  QList<rt::Value> v;
  const rt::Value fecha = Cpte.value(QStringLiteral("Fecha"));
  const QDate dia = fecha.isNull() || fecha.isEmpty() ? QDate() : rt::CDate(fecha).date();
  const QString unidad = db::fieldText(Cpte, "UNEGOCIO", db::Blanks::Kept, db::Absent::ColumnEmpty);
  v << rt::Value(int32_t(1)) << rt::Value(dia.toString(QStringLiteral("yyyy-MM-dd")))
    // The issuer that asked for the CAE: a unit invoicing with its own data has its own CUIT.
    << rt::Value(sinSeparadores(einvoice::CuitEmisorFE(unidad)))
    << rt::Value(int32_t(Sucursal.toInt()))
    << rt::Value(int32_t(einvoice::ObtieneTipoCpteAFIP(TC, Letra, EsFacturaCreditoMiPyme ? 1 : 0)))
    << rt::Value(int32_t(Numero.toInt()));
  const rt::Value importe = Cpte.value(QStringLiteral("Importe"));
  v << rt::Value(common::FormateaNumeroAS400(importe.isNull() || importe.isEmpty() ? QStringLiteral("0") : rt::CStr(rt::CCur(importe)), 13, 2));
  // The currency as the CAE request named it: dollars for code 2, pesos for every other.
  QString codigo = Moneda.trimmed();
  if (codigo.isEmpty() || codigo == u"0") codigo = QStringLiteral("1");
  if (codigo != u"2") {
    v << rt::Value(QStringLiteral("PES")) << rt::Value(int32_t(1));
  } else {
    v << rt::Value(QStringLiteral("DOL"));
    rt::Value cotizacion(int32_t(1));
    // The rate the voucher stored, the one its CAE request sent; the day's last rate only for a
    // voucher stored without one.
    const rt::Value guardada = Cpte.hasField(QStringLiteral("Cotizacion")) ? Cpte.value(QStringLiteral("Cotizacion")) : rt::Value();
    if (!guardada.isNull() && !guardada.isEmpty() && rt::CCur(guardada) > rt::Money())
      cotizacion = rt::Value(common::FormateaNumeroAS400(rt::CStr(rt::CCur(guardada)), 13, 6));
    else Intenta(QStringLiteral("InsertaImagenQR"), [&] {
      if (!dia.isValid()) return;
      const QString literal = db::dateLiteral(dia);
      db::Recordset rs;
      if (!Abre(QStringLiteral("InsertaImagenQR"),
                QStringLiteral("SELECT top 1 * FROM TA_COTIZACION WITH(NOLOCK) WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = ") + literal +
                    QStringLiteral(" AND ID = (SELECT MAX(ID) AS ELID FROM TA_COTIZACION WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = ") +
                    literal + QStringLiteral(" )"),
                rs))
        return;
      if (!rs.EOF()) {
        const rt::Value tasa = rs.value(QStringLiteral("MONEDA") + codigo);
        if (!tasa.isNull() && !tasa.isEmpty())
          cotizacion = rt::Value(common::FormateaNumeroAS400(rt::CStr(rt::CCur(tasa)), 13, 6));
      }
      rs.Close();
    });
    v << cotizacion;
  }
  v << rt::Value(int32_t(einvoice::ObtieneTipoDocAFIP(db::fieldText(Cpte, "documentotipo", db::Blanks::Kept, db::Absent::ColumnEmpty))))
    << rt::Value(sinSeparadores(db::fieldText(Cpte, "DOCUMENTONUMERO", db::Blanks::Kept, db::Absent::ColumnEmpty)))
    << rt::Value(QStringLiteral("E")) << rt::Value(CAE.trimmed());
  return v;
}

void GeneradorImpresion::InsertaImagenQR() {
  const QString paso = QStringLiteral("InsertaImagenQR");
  // Steps 1 to 3: the picture; a component that fails leaves it out and the step goes on.
  QString archivo, resultado;
  Intenta(paso, [&] { resultado = GeneraImagenQR(ValoresQR(), archivo); });

  // Step 4: the pictures beside it.
  const QString afip = rt::programFile(QStringLiteral("AFIP.PNG"));
  QString logo = common::RutaImagenAbsoluta(data::Cfg(QStringLiteral("RutaImagenes"))) + QStringLiteral("logo.jpg");
  if (!common::ExisteArchivo(logo)) logo.clear();

  // Steps 5 to 9: this workstation's row of the voucher replaced.
  const QString condicion = QStringLiteral(" WHERE Usuario = ") + UsuarioLiteral() + QStringLiteral(" AND TC = ") + db::textLiteral(TC) +
                            QStringLiteral(" AND IdComprobante = ") + db::textLiteral(IdComprobante());
  Ejecuta(paso, QStringLiteral("DELETE FROM Aux_MV_CpteQR") + condicion);
  db::Recordset rs;
  if (!Abre(paso, QStringLiteral("SELECT TOP 0 * FROM AUX_MV_CPTEQR"), rs, true)) return;
  Intenta(paso, [&] {
    rs.AddNew();
    rs.Fields(QStringLiteral("Usuario")) = rt::Value(data::Session::current().ClaveEstacion);
    rs.Fields(QStringLiteral("TC")) = rt::Value(TC);
    rs.Fields(QStringLiteral("IdComprobante")) = rt::Value(IdComprobante());
    rs.Fields(QStringLiteral("muestra_logo")) = rt::Value(PosicionLogo);
    if (!resultado.trimmed().isEmpty()) {
      CargaImagenEnCampo(rs.Fields(QStringLiteral("QR_AFIP")), archivo);
      CargaImagenEnCampoPorBloques(rs.Fields(QStringLiteral("IMG_AFIP")), afip);
    }
    if (!logo.isEmpty()) {
      rs.Fields(QStringLiteral("muestra_logo")) = rt::Value(PosicionLogo);
      if (PosicionLogo.trimmed().compare(QLatin1String("NO"), Qt::CaseInsensitive) != 0)
        CargaImagenEnCampoPorBloques(rs.Fields(QStringLiteral("LOGO_EMPRESA")), logo);
    } else {
      rs.Fields(QStringLiteral("muestra_logo")) = rt::Value(QStringLiteral("NO"));
    }
    rs.Update();
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] { base().CierraRecordset(rs); });
  if (!archivo.isEmpty()) QFile::remove(archivo);  // the picture now lives in the row
}

}  // namespace printing
