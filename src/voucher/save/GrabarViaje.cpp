// The trip voucher ("VJ", letter "X") that a trip-variant delivery note creates in its own save:
// the number's recording, the MV_VIAJES row and the link to the note, all in the save's batch.
#include "voucher/save/DatosCabecera.h"
#include "voucher/save/Grabacion.h"

#include "accounting/ast.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "voucher/FrmMvVentas.h"

#include <QStringList>

using data::gDB;
using helper::utiles;

namespace voucher {

namespace {

QString textoVj(const QString& s) { return gDB().SQLValue(rt::Value(s), QStringLiteral("'")); }
QString importeVj(const rt::Money& m) { return gDB().SQLValue(rt::Value(m), QStringLiteral("@")); }

qlonglong numeroVj(const QString& s) { return static_cast<qlonglong>(rt::Val(s)); }

}  // namespace

QString ClaveViaje(const QString& Sucursal, const QString& Numero) {
  qlonglong numero = numeroVj(Numero);
  if (numero == 0) numero = 1;
  return QStringLiteral("%1").arg(numeroVj(Sucursal), 4, 10, QLatin1Char('0')) +
         QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) + QStringLiteral("X");
}

QString ElementoViaje(const DatosViaje& v, const DatosCabecera& d, const QString& TC, const QString& SucNroLetra) {
  const QString clave = ClaveViaje(v.Sucursal, v.Numero);
  const QString nombre = v.ChoferEncontrado ? (v.apellido + QStringLiteral(", ") + v.Nombres).trimmed() : QString();
  const QString vehiculo = v.ChoferEncontrado ? v.VEHICULO : QString();
  const QString viaje =
      QStringLiteral(
          "INSERT INTO MV_VIAJES (TC,IDCOMPROBANTE,fecha,vehiculo,chofer,Nombre_chofer,Precinto,Observaciones,Total_kilos,"
          "Total_bultos,Total_m3) VALUES (") +
      QStringList{textoVj(QStringLiteral("VJ")),
                  textoVj(clave),
                  gDB().SQLValue(rt::Value(rt::CDate(rt::Value(d.FechaReparto))), QStringLiteral("'")),
                  textoVj(vehiculo),
                  textoVj(utiles().AjustaCodigo(d.CodigoChofer, 4)),
                  textoVj(nombre),
                  textoVj(QString()),
                  textoVj(d.TransporteReparto.trimmed().left(200)),
                  importeVj(d.Totales.mTotalKG),
                  importeVj(d.Totales.mTotalBL),
                  importeVj(d.Totales.mTotalM3)}
          .join(QLatin1Char(',')) +
      QStringLiteral(")");
  EnlaceViaje e;
  e.CUENTA = d.CUENTA.trimmed();
  e.SUCURSAL = clave.mid(0, 4);
  e.NUMERO = clave.mid(4, 8);
  e.LETRA = QStringLiteral("X");
  e.TCO_ORIGEN = TC;
  e.SUCURSAL_ORIGEN = SucNroLetra.mid(0, 4);
  e.NUMERO_ORIGEN = SucNroLetra.mid(4, 8);
  e.LETRA_ORIGEN = SucNroLetra.mid(12, 1);
  e.IMPORTE = d.Totales.importes.total;
  // The note's key first and the trip's second: the other way round from the links to a trip
  // the note joins.
  e.IDCOMPROBANTE = SucNroLetra;
  e.IDCOMPROBANTE_ORIGEN = clave;
  return v.RegistroNumero + QStringLiteral("\r") + viaje + QStringLiteral("\r") + SentenciaEnlaceViaje(e);
}

void Grabacion::ActualizaViaje(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra) {
  DatosCabecera d = LeeDatosCabecera();
  ActualizaViaje(ListaDeSentencias, TC, SucNroLetra, d);
}

void Grabacion::ActualizaViaje(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                               const DatosCabecera& d) {
  if (TC.trimmed().compare(QLatin1String("RM"), Qt::CaseInsensitive) != 0) return;
  DatosViaje v;
  // 2. The next trip number, past any trip already stored under it.
  QString letra = QStringLiteral("X");
  bool modifica = false;
  accounting::Obtener_Nro_Comprobante(QStringLiteral("VJ"), v.Sucursal, v.Numero, letra, modifica, true, d.Fecha,
                                      d.UNegocio, false);
  if (numeroVj(v.Numero) == 0) v.Numero = QStringLiteral("1");
  // 3. The driver.
  {
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM MA_CHOFERES WHERE codigo = ") +
                  textoVj(utiles().AjustaCodigo(d.CodigoChofer, 4));
    gDB().AbrirRecordset(sql, rs);
    if (!rs.EOF()) {
      v.ChoferEncontrado = true;
      v.apellido = db::fieldText(rs, "apellido");
      v.Nombres = db::fieldText(rs, "Nombres");
      v.VEHICULO = db::fieldText(rs, "VEHICULO");
    }
    gDB().CierraRecordset(rs);
  }
  // 4. The number's recording, as text for the batch, with its control row.
  QString tc = QStringLiteral("VJ");
  QString letraRegistro = QStringLiteral("X");
  accounting::ActualizaNumeroComprobante(tc, QStringLiteral("Ventas"), v.Sucursal, QString::number(numeroVj(v.Numero) + 1),
                                         letraRegistro, true, v.RegistroNumero, true, false);
  voucher::AgregaSentencia(ListaDeSentencias, ElementoViaje(v, d, TC, SucNroLetra));
}

}  // namespace voucher
