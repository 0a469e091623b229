// The save's statements that tie the voucher to its sources: the application of each picked
// source and the finishing of delivery notes invoiced and quotations delivered; the invoice
// number on automatically invoiced tasks; the application and finishing of automatically
// invoiced work orders. They run nothing: the save's transaction runs them or none.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/save/DatosCabecera.h"
#include "voucher/types/Tipos.h"

#include <QLabel>

namespace voucher {

namespace {

namespace colO = common::ColOtroConcepto;

QString lit(const QString& s) { return db::textLiteral(s); }

bool esMarcaOrigen(const QString& marca) {
  const QString m = marca.trimmed().toUpper();
  return m == QLatin1String("PRS") || m == QLatin1String("OTS") || m == QLatin1String("RMS");
}

// The application row of the saved voucher (13-character key) to one origin.
QString insertaAplicacion(const QString& cuenta, const QString& tc, const QString& clave, const QString& tcOrigen,
                          const QString& sucOrigen, const QString& nroOrigen, const QString& letraOrigen, rt::Money importe) {
  return QStringLiteral("INSERT INTO MV_APLICACION (CUENTA,TC,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN,SUCURSAL_ORIGEN,NUMERO_ORIGEN,"
                        "LETRA_ORIGEN,IMPORTE) VALUES (") +
         QStringList{lit(cuenta), lit(tc), lit(clave.mid(0, 4)), lit(clave.mid(4, 8)), lit(clave.mid(12, 1)), lit(tcOrigen),
                     lit(sucOrigen), lit(nroOrigen), lit(letraOrigen), db::numberLiteral(importe)}
             .join(QLatin1Char(',')) +
         QStringLiteral(")");
}

// The rows of automatic invoicing: a description and a key of 17 characters or more. The key's
// leading blanks belong to it (a numeric task code is right-justified: "   7"), so only its
// trailing ones are dropped before it is measured.
bool esFilaAutomatica(const ui::FlexGrid& g, int r) {
  QString clave = g.TextMatrix(r, colO::IdBono);
  while (clave.endsWith(QLatin1Char(' '))) clave.chop(1);
  return !g.TextMatrix(r, colO::Detalle).trimmed().isEmpty() && clave.size() >= 17;
}

}  // namespace

void AplicacionPendientes::ActualizaAplicacionOrigen(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra) {
  helper::ClsUtiles& u = helper::utiles();
  const ui::FlexGrid& g = form.MSFlexGrid3;
  const QString cuenta = form.TextoCaja("CUENTA").trimmed();
  for (int r = 1; r < g.Rows(); ++r) {
    if (!esMarcaOrigen(g.TextMatrix(r, colO::IdTipoBono))) continue;
    QString lista = g.TextMatrix(r, colO::Detalle);
    while (!lista.isEmpty()) {
      const QString id = lista.left(13);
      QString kind = form.lblTC ? form.lblTC->text().trimmed() : QString();
      if (esMarcaOrigen(kind)) kind = kind.left(2).toUpper();
      lista = lista.mid(14);
      const QString importe = data::gDB().DatosTabla(QStringLiteral("V_MV_CPTE"), kind, QStringLiteral("IMPORTE"),
                                                     QStringLiteral("TC"), rt::Value(int32_t(8)),
                                                     QStringLiteral("TC=") + lit(kind) + QStringLiteral(" AND IDCOMPROBANTE=") + lit(id));
      AgregaSentencia(ListaDeSentencias, insertaAplicacion(cuenta, u.AjustaCodigo(TC, 4), SucNroLetra, u.AjustaCodigo(kind.trimmed(), 4),
                                                           id.mid(0, 4), id.mid(4, 8), id.mid(12, 1), u.TextoACurrency(importe)));
      // The codes compare trimmed: a type fitted to its column ("FC  ") is still an invoice.
      const QString destino = TC.trimmed();
      const bool finaliza = (kind.compare(QLatin1String("RM"), Qt::CaseInsensitive) == 0 &&
                             destino.compare(QLatin1String("FC"), Qt::CaseInsensitive) == 0) ||
                            (kind.compare(QLatin1String("PR"), Qt::CaseInsensitive) == 0 &&
                             destino.compare(QLatin1String("RM"), Qt::CaseInsensitive) == 0);
      if (finaliza)
        AgregaSentencia(ListaDeSentencias,
                        QStringLiteral("UPDATE V_MV_CPTE SET FechaFinalizacion = ") +
                            lit(rt::Format(rt::Value(common::FechaServidor()), common::FormatoFechaHora())) +
                            QStringLiteral(", finalizada = 1 where tc = ") + lit(kind) + QStringLiteral(" and idcomprobante = ") + lit(id));
    }
  }
}

QString AplicacionPendientes::ActualizaTareasFacturadas(const QString& SucNroLetra) {
  const ui::FlexGrid& g = form.MSFlexGrid3;
  QString texto;
  for (int r = 1; r < g.Rows(); ++r) {
    if (!esFilaAutomatica(g, r)) continue;
    const QString clave = g.TextMatrix(r, colO::IdBono);
    texto += QStringLiteral("\r\nUPDATE V_MV_CPTETAREAS SET NROFACTURA =") + lit(SucNroLetra) +
             QStringLiteral(" WHERE TC= 'OT' AND IDCOMPROBANTE = ") + lit(clave.mid(4, 13)) + QStringLiteral(" AND IDTAREA = ") +
             lit(helper::utiles().AjustaCodigo(clave.mid(0, 4), 4));
  }
  return texto;
}

QString AplicacionPendientes::ActualizaAplicacionOtrosConceptos(const QString& SucNroLetra) {
  const ui::FlexGrid& g = form.MSFlexGrid3;
  const QString cuenta = form.TextoCaja("CUENTA").trimmed();
  const QString tc = form.tipos().FNTC();
  QString texto;
  for (int r = 1; r < g.Rows(); ++r) {
    if (!esFilaAutomatica(g, r)) continue;
    const QString clave = g.TextMatrix(r, colO::IdBono);
    const QString tipo = clave.mid(0, 4), orden = clave.mid(4, 13);
    // The amount as the cell shows it (regional separator, or empty) read as money.
    const rt::Money importe = helper::utiles().TextoACurrency(g.TextMatrix(r, colO::Importe));
    texto += QStringLiteral("\r\n") +
             insertaAplicacion(cuenta, tc, SucNroLetra, tipo, clave.mid(4, 4), clave.mid(8, 8), clave.mid(16, 1), importe);
    texto += QStringLiteral("\r\nUPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ") + lit(tipo) + QStringLiteral(" AND IDCOMPROBANTE = ") +
             lit(orden);
    texto += QStringLiteral("\r\nUPDATE V_MV_CPTETAREAS SET NROFACTURA =") + lit(SucNroLetra) + QStringLiteral(" WHERE TC = ") +
             lit(tipo) + QStringLiteral(" AND IDCOMPROBANTE = ") + lit(orden);
  }
  return texto;
}

}  // namespace voucher
