// Printing an accounting entry through the report class.
#include "accounting/ast.h"
#include "accounting/astComun.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsReportes.h"
#include "platform/runtime/Conversions.h"

namespace accounting {

using namespace ast_detalle;

// Turns a voucher's key into a report filter, sets the destination on the object that
// helper::reportes() returns, picks one of three layouts and prints it through the session's open
// connection. Destino and Indicador must be set before Imprime, and FinImpresion comes last.
void ImprimeAsiento(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                    const QString& MesOperativo, const QString& NumeroAsiento, const rt::Value& Periodo,
                    bool CentroCosto, bool Pantalla, bool Rollo80) {
  // 1. The selection: the whole voucher for period 0, else the one entry.
  const QString periodo = rt::toText(Periodo);
  const QString comprobante = QStringLiteral("{MV_ASIENTOS.TC} = ") + Lit(TC.trimmed()) +
                              QStringLiteral(" AND {MV_ASIENTOS.SUCURSAL} = ") + Lit(Sucursal.trimmed()) +
                              QStringLiteral(" AND {MV_ASIENTOS.NUMERO} = ") + Lit(Numero.trimmed()) +
                              QStringLiteral(" AND {MV_ASIENTOS.LETRA} = ") + Lit(Letra.trimmed());
  // Period "0" leaves out the period, month and entry number, so the filter matches the voucher's
  // entries in whatever period they were made. MesOperativo and NumeroAsiento are joined as bare
  // numbers, without Lit, so callers must pass numeric text; a blank one would leave its condition
  // without a right-hand side.
  const QString seleccion = periodo == QLatin1String("0")
                                ? comprobante
                                : QStringLiteral("{MV_ASIENTOS.PERIODO} = ") + Lit(periodo) + QStringLiteral(" AND ") + comprobante +
                                      QStringLiteral(" AND {MV_ASIENTOS.MES_OPERATIVO} = ") + MesOperativo +
                                      QStringLiteral(" AND {MV_ASIENTOS.NUMERO ASIENTO} = ") + NumeroAsiento.trimmed();
  helper::ClsReportes& r = helper::reportes();
  // 2-3.
  r.Destino = Pantalla ? helper::ClsReportes::DestinoPantalla() : helper::ClsReportes::DestinoImpresora();
  r.Indicador = true;
  // 4. The report.
  QString reporte = QStringLiteral("Asientos");
  QString texto1;
  // The cost-centre layout wins over the roll: with both flags true the report is AsientoCCosto
  // and Rollo80 has no effect. Only this branch fills texto1.
  if (CentroCosto) {
    reporte = QStringLiteral("AsientoCCosto");
    texto1 = QStringLiteral("AsientoSueldosCC");
  } else if (Rollo80) {
    reporte = QStringLiteral("Asientos_80mm");
  }
  const QString empresa = QStringLiteral("EMPRESA = ") + Lit(data::Cfg(QStringLiteral("NOMBRE")));
  // 5-6. The report reads through the session's open connection: no connection text is built.
  r.Imprime(reporte, QStringList{QString()}, seleccion, &data::gDB().gCnn(), empresa, QStringLiteral("ENQUEMONEDA = '1'"),
            QString(), QString(), QString(), texto1, QString(), QString());
  r.FinImpresion(10);
}

}  // namespace accounting
