#include "costcentres/ModConciliaciones.h"

#include "costcentres/SentenciasCCosto.h"

#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

namespace costcentres {

namespace {

QString fechaTexto(const db::Recordset& rs, const char* campo) {
  const rt::Value& v = rs.value(QLatin1String(campo));
  if (v.isNull()) rt::raiseInvalidUseOfNull(QStringLiteral("ValidaCuentasConc"));
  return rt::CDate(v).date().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

bool ValidaCuentasConc(const QStringList& ListaDeSentencias, bool, bool, bool) {
  bool respuesta = true;
  data::DB_Dll& base = data::gDB();
  common::StepRunner paso(QStringLiteral("ValidaCuentasConc"));
  paso.ejecuta([&] {
    for (const QString& s : ListaDeSentencias) {
      InsertLeido r;
      bool examina = false;
      paso([&] { examina = LeeInsert(s, QStringLiteral("INSERT INTO MV_ASIENTOS"), r); });
      if (!examina) continue;
      const QString cuenta = r.Texto(QStringLiteral("CUENTA"));
      const QDate fecha = LeeFechaSentencia(r.Texto(QStringLiteral("Fecha")));
      // Without an account or a day no reconciliation can hold the line.
      if (cuenta.isEmpty() || !fecha.isValid()) continue;
      db::Recordset rs;
      bool rechazada = false;
      paso([&] {
        const QString dia = db::dateLiteral(fecha);
        QString sql = QStringLiteral("SELECT * FROM VT_CUENTAS_CONC with(nolock) WHERE CUENTA = ") +
                      db::textLiteral(cuenta) + QStringLiteral(" AND FECHAD <= ") + dia +
                      QStringLiteral(" AND FECHAH >= ") + dia;
        base.AbrirRecordset(sql, rs);
      });
      paso([&] {
        if (rs.EOF()) return;
        const QString numero = db::fieldText(rs, "IDCONCILIACION", db::Blanks::Trimmed);
        if (rs.value(QStringLiteral("IDCONCILIACION")).isNull()) rt::raiseInvalidUseOfNull(QStringLiteral("ValidaCuentasConc"));
        const QString desde = fechaTexto(rs, "FechaD"), hasta = fechaTexto(rs, "FechaH");
        ui::MsgBox(QStringLiteral("La cuenta ") + cuenta.trimmed() + QStringLiteral(" se encuentra en la Conciliación Nro ") +
                       numero + QStringLiteral(" (") + desde + QStringLiteral(" - ") + hasta +
                       QStringLiteral(") la misma se encuentra finalizada, por lo que su acción será cancelada.  "
                                      "Para completarla deberá solicitar la apertura momentanea de dicha conciliación"),
                   ui::vbOKOnly | ui::vbInformation, QStringLiteral("Aviso al Usuario"));
        rechazada = true;
      });
      if (rechazada) {
        respuesta = false;
        return;
      }
      paso([&] { base.CierraRecordset(rs); });
    }
  });
  return respuesta;
}

}  // namespace costcentres
