// The voucher's letter, point of sale and next number in the header boxes SUCURSAL, NUMERO and
// LETRA. Numbers are not reserved: a collision shows up at the save as a duplicate key.
#include "voucher/save/Grabacion.h"
#include "voucher/save/LetraComprobante.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/ExisteEnArreglo.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

using namespace data;

namespace voucher {

namespace {

using common::es;

QString conCeros(int32_t n, int ancho) { return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0')); }

QString literal(const QString& texto) { return gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }

// The session's business unit without quotes or control characters. The cleaning also trims,
// which would turn the fitted code "   1" into "1", a unit no table knows: a clean code keeps
// its fitting, a cleaned one is fitted again.
QString limpiaUnidad(const QString& unidad) {
  const helper::ClsUtiles& u = helper::utiles();
  const QString limpia = u.LimpiaTexto(unidad);
  if (limpia == unidad.trimmed()) return unidad;
  return u.AjustaCodigo(limpia, 4);
}

// The points of sale the company keeps for electronic vouchers.
bool esPuntoElectronico(const QString& sucursal, const QString& delModo) {
  const double punto = rt::Val(sucursal);
  if (punto <= 0) return false;
  if (!delModo.trimmed().isEmpty() && rt::Val(delModo) == punto) return true;
  for (const char* clave : {"PV_eFacturaCredito", "PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2", "PV_EFACTURA3", "PV_EFACTURA4",
                            "PV_eFacturaExportacion"}) {
    const QString pv = Cfg(QLatin1String(clave)).trimmed();
    if (!pv.isEmpty() && rt::Val(pv) == punto) return true;
  }
  return false;
}

// The point of sale of the type's first series of the letter that is not kept for electronic
// vouchers; empty when it has none.
QString puntoDePapel(const QString& tc, const QString& letra, const QString& delModo) {
  const QString l = letra.trimmed().toUpper();
  if (l.size() != 1 || !l.at(0).isLetter()) return QString();
  const QString columna = l + QStringLiteral("_SUC_DEFAULT");
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT ") + columna + QStringLiteral(" AS SUC FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") +
                literal(tc) + QStringLiteral(" AND ") + columna + QStringLiteral(" > 0 ORDER BY TALONARIO");
  gDB().AbrirRecordset(sql, rs, &gDB().gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  QString punto;
  for (; rs.State() == db::adStateOpen && !rs.EOF() && punto.isEmpty(); rs.MoveNext()) {
    const QString s = rt::toText(rs.Fields(QStringLiteral("SUC")).Value()).trimmed();
    if (!esPuntoElectronico(s, delModo)) punto = conCeros(static_cast<int32_t>(rt::Val(s)), 4);
  }
  gDB().CierraRecordset(rs);
  return punto;
}

}  // namespace

// The letter of the voucher type for the company's and the customer's VAT conditions.
QString Grabacion::LetraDelTipo(const QString& tc, const QString& condicion, bool interna) {
  helper::ClsUtiles& u = helper::utiles();
  EstadoVentas& m = modulo();
  EntradaLetra e;
  e.CondicionIVAEmpresa = estado.CondicionIVAEmpresa;
  e.CondicionIVACliente = condicion;
  e.TC = tc;
  e.RemitoTR = estado.RemitoTR;
  e.Interna = interna;
  e.Exportacion = m.gEsElectronica && m.gEsExportacion;
  e.TransferenciaX = estado.RemitoTransferencia && CfgEsSi(Cfg(QStringLiteral("RemitosTransferenciaX")));
  if (es(tc, {"FC", "NC", "ND"})) {
    const QString unidad = form.LblUneg ? form.LblUneg->text().trimmed() : QString();
    if (unidad.isEmpty()) {
      e.Letras = gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), tc, QStringLiteral("LETRAS"), QStringLiteral("CODIGO"));
    } else {
      const QString ajustada = u.AjustaCodigo(unidad, 4);
      e.Letras = gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), tc, QStringLiteral("LETRAS"), QStringLiteral("CODIGO"),
                                  rt::Value(int32_t(8)), QStringLiteral("UNEGOCIO=") + literal(ajustada));
      if (e.Letras.trimmed().isEmpty())
        e.Letras = gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), tc, QStringLiteral("LETRAS"), QStringLiteral("CODIGO"),
                                    rt::Value(int32_t(8)), QStringLiteral("(UNEGOCIO='' OR UNEGOCIO IS NULL)"));
    }
  } else if (es(tc, {"RM", "NP", "TK", "FP"})) {
    e.Letras = gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), tc, QStringLiteral("LETRAS"), QStringLiteral("CODIGO"));
  }
  return LetraComprobante(e);
}

void Grabacion::AsignarNumeroComprobante(bool /*Reasignar*/) {
  Session& sesion = Session::current();
  helper::ClsUtiles& u = helper::utiles();
  rt::StepRunner paso(QStringLiteral("AsignarNumeroComprobante"), [](rt::RuntimeError& e) {
    return gDB().TratamientoErrores(e, 18, QStringLiteral("AsignarNumeroComprobante"));
  });
  QLineEdit* sucursalBox = form.CampoCabecera(QStringLiteral("SUCURSAL"));
  QLineEdit* numeroBox = form.CampoCabecera(QStringLiteral("NUMERO"));
  QLineEdit* letraBox = form.CampoCabecera(QStringLiteral("LETRA"));
  const auto habilita = [&](bool si) {
    for (QLineEdit* b : {sucursalBox, numeroBox, letraBox})
      if (b) b->setEnabled(si);
  };

  QString tc, condicion, letra, sucursal, numero;
  bool interna = false;
  // The number after the highest any letter of the type used at the point of sale.
  const auto siguienteDe = [&](const QString& puntoVenta) {
    QString sql = QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS ULTIMO From V_MV_CPTE WHERE TC = ") + literal(tc) +
                  QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4)= ") + literal(puntoVenta);
    db::Recordset rs;
    gDB().AbrirRecordset(sql, rs, &gDB().gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    const rt::Value ultimo = rs.EOF() ? rt::Value() : rs.Fields(QStringLiteral("ULTIMO")).Value();
    gDB().CierraRecordset(rs);
    if (ultimo.isNull()) return QStringLiteral("00000001");
    return conCeros(u.TextoALong(rt::toText(ultimo).mid(4, 8)) + 1, 8);
  };

  paso.ejecuta([&] {
    paso([&] { sesion.UnegocioSesion = limpiaUnidad(sesion.UnegocioSesion); });
    if (estado.ModificacionRemitos || estado.ModificacionPedidos || estado.ModificacionFacturas ||
        estado.ModificacionRecepcion) {
      paso([&] { habilita(true); });
      return;
    }
    paso([&] {
      condicion = form.TextoCaja("CONDICIONIVA").trimmed();
      tc = form.tipos().FNTC().trimmed();
    });
    if (tc.isEmpty()) return;
    EstadoVentas& m = modulo();
    interna = estado.EsRemitoOProformaContado && es(tc, {"RM", "FP"});
    paso([&] { letra = LetraDelTipo(tc, condicion, interna); });
    if (interna) {
      paso([&] {
        sucursal = QStringLiteral("9999");
        numero = siguienteDe(sucursal);
      });
    } else {
      paso([&] {
        if (!m.gEsElectronica) return;
        if (m.gEsMiPyMEsFCE) {
          if (!Cfg(QStringLiteral("PV_eFacturaCredito")).trimmed().isEmpty()) form.cabecera().SucursalEFC();
        } else if (!m.gEsExportacion) {
          form.cabecera().SucursalEFC();
        }
      });
      paso([&] {
        if (es(tc, "FP")) form.cabecera().SucursalFP();
      });
      paso([&] {
        QString marcada = QLatin1Char('*') + letra;
        sucursal = form.TextoCaja("SUCURSAL");
        // A paper voucher never takes the electronic point of sale an electronic type left in
        // the box (its save would refuse it): its series proposes its own.
        if (!m.gEsElectronica && !estado.PuntoVentaElectronico.trimmed().isEmpty() &&
            rt::Val(sucursal) == rt::Val(estado.PuntoVentaElectronico))
          sucursal.clear();
        numero = form.TextoCaja("NUMERO");
        bool modifica = false;
        const QString pedida = marcada;
        accounting::Obtener_Nro_Comprobante(tc, sucursal, numero, marcada, modifica, true, form.TextoCaja("FECHA"), sesion.UnegocioSesion,
                                            m.gEsElectronica);
        // The electronic numbering keeps a series of invoices and notes at its points of sale:
        // the unit's own comes first, but a paper one (whose save refuses those points) takes
        // the type's paper series.
        if (!m.gEsElectronica && es(tc, {"FC", "NC", "ND"}) && esPuntoElectronico(sucursal, estado.PuntoVentaElectronico)) {
          const QString papel = puntoDePapel(tc, marcada, estado.PuntoVentaElectronico);
          if (!papel.isEmpty()) {
            sucursal = QLatin1Char('*') + papel;
            numero.clear();
            marcada = pedida;
            accounting::Obtener_Nro_Comprobante(tc, sucursal, numero, marcada, modifica, true, form.TextoCaja("FECHA"),
                                                sesion.UnegocioSesion, m.gEsElectronica);
          }
        }
        letra = marcada;
      });
      // The header shows the number the save will take: one already stored (the series left
      // behind the vouchers of its point of sale) is passed over now, as the save's
      // renumbering would, not only when the save met it.
      paso([&] {
          QString sql = QStringLiteral("SELECT TC,IDCOMPROBANTE From V_MV_CPTE with(nolock) WHERE TC = ") + literal(tc) +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + literal(sucursal + numero + letra);
          if (gDB().HayFila(sql, data::DB_Dll::SiNoAbre::Levanta, &gDB().gCnn(), db::adOpenForwardOnly, db::adLockReadOnly))
            numero = siguienteDe(sucursal);
        });
    }
    paso([&] { sesion.UnegocioSesion = limpiaUnidad(sesion.UnegocioSesion); });
    paso([&] {
      if (sucursalBox) sucursalBox->setText(conCeros(u.TextoALong(sucursal), 4));
      if (numeroBox) numeroBox->setText(conCeros(u.TextoALong(numero), 8));
      if (letraBox) letraBox->setText(letra.trimmed());
    });
    paso([&] {
      QString sql = QStringLiteral("SELECT MODIFICANUMERACION FROM V_TA_CPTE WHERE CODIGO = ") + literal(tc);
      db::Recordset rs;
      gDB().AbrirRecordset(sql, rs, &gDB().gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
      const bool modifica =
          !rs.EOF() && common::TextoABooleano(rt::toText(rs.Fields(QStringLiteral("MODIFICANUMERACION")).Value()), true);
      gDB().CierraRecordset(rs);
      habilita(modifica);
    });
    if (!estado.mRevalidando) {
      QLineEdit* deposito = form.CampoCabecera(QStringLiteral("IdDeposito"));
      paso([&] {
        if (!deposito || !deposito->text().isEmpty()) return;
        QString d = gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), tc, QStringLiteral("IdDeposito"), QStringLiteral("Codigo")).trimmed();
        if (d.isEmpty()) d = Cfg(QStringLiteral("DEPOSITODEFAULT")).trimmed();
        deposito->setText(d);
      });
      paso([&] {
        if (!deposito || !deposito->text().isEmpty()) return;
        QString d = gDB()
                        .DatosTabla(QStringLiteral("V_TA_VENDEDORES"), form.TextoCaja("IdVendedor"), QStringLiteral("IdDeposito"),
                                    QStringLiteral("IdVendedor"))
                        .trimmed();
        if (d.isEmpty()) d = Cfg(QStringLiteral("DEPOSITODEFAULT")).trimmed();
        deposito->setText(d);
      });
    }
    paso([&] {
      // Only a fiscal-printer program ("QB...") leaves the number to the printer.
      if (gDB().programa().left(2).compare(QLatin1String("QB"), Qt::CaseInsensitive) != 0 || m.gEsElectronica) return;
      const QList<rt::Value> fiscales{rt::Value(QStringLiteral("FC")), rt::Value(QStringLiteral("FC-C")),
                                      rt::Value(QStringLiteral("FC-R")), rt::Value(QStringLiteral("TK")),
                                      rt::Value(QStringLiteral("TKFC")), rt::Value(QStringLiteral("NC"))};
      if (lookup::ExisteEnArreglo(rt::Value(tc), fiscales) && estado.HayControladorFiscal && numeroBox) numeroBox->clear();
    });
  });
}

}  // namespace voucher
