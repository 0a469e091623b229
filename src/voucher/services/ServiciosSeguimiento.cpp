// Least forms of the neighbours the follow-up of a save calls: the credit request, the voucher's
// print, the e-mail; and the detached start of a program.
#include "voucher/services/Servicios.h"

#include "data/DB_Dll.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Value.h"

#include <QFileInfo>
#include <QProcess>

using namespace data;

namespace voucher {

void Servicios::SolicitudCredito(int16_t Cuotas, const QString& IdComprobante, const QString& TC) {
  DB_Dll& base = gDB();
  QString sql = QStringLiteral("UPDATE V_MV_CPTE SET ADICIONALDMD = ") +
                base.SQLValue(rt::Value(QString::number(Cuotas)), QStringLiteral("'")) +
                QStringLiteral(" WHERE TC = ") +
                base.SQLValue(rt::Value(helper::utiles().AjustaCodigo(TC.trimmed(), 4)), QStringLiteral("'")) +
                QStringLiteral(" AND IDCOMPROBANTE = ") + base.SQLValue(rt::Value(IdComprobante.trimmed()), QStringLiteral("'"));
  long filas = 0;
  base.EjecutaConsultaSQL(sql, filas);
}

void Servicios::GeneraAuxiliarComprobante(const QString&, const QString&, const QString&, const QString&, const QString&,
                                          int32_t, const QString&, const QString&, const QString&, const QString&,
                                          const QString&, const QString&, const QString&, bool) {}

void Servicios::ImprimirComprobante(const QString&, const QString&, const QString&, const QString&, QStringList&, QString&,
                                    QStringList&, int16_t&, bool, const QString&, const QString&, bool&, bool) {}

void Servicios::VerificaMail() {}

bool Servicios::IniciaPrograma(const QString& Programa, const QStringList& Argumentos, const QProcessEnvironment& Entorno) {
  QProcess proceso;
  proceso.setProgram(Programa);
  proceso.setArguments(Argumentos);
  proceso.setWorkingDirectory(QFileInfo(Programa).absolutePath());
  proceso.setProcessEnvironment(Entorno);
  return proceso.startDetached();
}

}  // namespace voucher
