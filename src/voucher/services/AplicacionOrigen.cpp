// Least form of the pending application's writing back: the voucher applied to each origin of
// its carried lines, for the origin's total, and that origin finished.
#include "voucher/services/Servicios.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"

#include <QLabel>
#include <QRegularExpression>

using data::gDB;

namespace voucher {

namespace {

QString texto(const QString& s) { return gDB().SQLValue(rt::Value(s), QStringLiteral("'")); }

void agrega(QStringList& lista, const QString& sentencia) {
  if (lista.isEmpty() || !lista.last().isEmpty()) lista.append(QString());
  lista.last() = sentencia;
  lista.append(QString());
}

}  // namespace

void Servicios::ActualizaAplicacionOrigen(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra) {
  helper::ClsUtiles& u = helper::utiles();
  QString origen = form.lblTC ? form.lblTC->text().trimmed().toUpper() : QString();
  if (origen == QLatin1String("RMS") || origen == QLatin1String("OTS") || origen == QLatin1String("PRS")) origen.chop(1);
  const QString tcOrigen = u.AjustaCodigo(origen, 4);
  static const QRegularExpression kId(QStringLiteral("\\b\\d{12}[A-Za-z]\\b"));
  const ui::FlexGrid& g = form.MSFlexGrid3;
  QStringList hechos;
  for (int r = 1; r < g.Rows(); ++r) {
    const QString marca = g.TextMatrix(r, common::ColOtroConcepto::IdTipoBono).trimmed().toUpper();
    if (marca != QLatin1String("PRS") && marca != QLatin1String("OTS") && marca != QLatin1String("RMS")) continue;
    auto it = kId.globalMatch(g.TextMatrix(r, common::ColOtroConcepto::Detalle));
    while (it.hasNext()) {
      const QString id = it.next().captured().toUpper();
      if (hechos.contains(id)) continue;
      hechos << id;
      const QString importe = gDB().DatosTabla(QStringLiteral("V_MV_CPTE"), id, QStringLiteral("IMPORTE"),
                                               QStringLiteral("IDCOMPROBANTE"), rt::Value(int32_t(8)),
                                               QStringLiteral("TC = ") + texto(tcOrigen));
      agrega(ListaDeSentencias,
             QStringLiteral("INSERT INTO MV_APLICACION (CUENTA,TC,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN,SUCURSAL_ORIGEN,"
                            "NUMERO_ORIGEN,LETRA_ORIGEN,IMPORTE) VALUES (") +
                 QStringList{texto(estado.Grabacion.Cuenta), texto(u.AjustaCodigo(TC.trimmed(), 4)),
                             texto(SucNroLetra.mid(0, 4)), texto(SucNroLetra.mid(4, 8)), texto(SucNroLetra.mid(12, 1)),
                             texto(tcOrigen), texto(id.mid(0, 4)), texto(id.mid(4, 8)), texto(id.mid(12, 1)),
                             gDB().SQLValue(rt::Value(u.TextoACurrency(importe)), QStringLiteral("@"))}
                     .join(QLatin1Char(',')) +
                 QStringLiteral(")"));
      agrega(ListaDeSentencias, QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ") + texto(tcOrigen) +
                                    QStringLiteral(" AND IDCOMPROBANTE = ") + texto(id));
    }
  }
}

}  // namespace voucher
