#include "fiscal/Consultas.h"

#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"

#include "platform/runtime/RuntimeError.h"

#include <QDate>

namespace fiscal {

bool EsImpresoraNuevaGeneracion() {
  return estadoFiscal().RegistroImpresoraFiscal.Modelo.trimmed().compare(QLatin1String("HASAR SMH/PT-250F"),
                                                                         Qt::CaseInsensitive) == 0;
}

QString ObtieneFechaFiscal() {
  const QString formato = QStringLiteral("yyMMdd");
  const EstadoFiscal& e = estadoFiscal();
  if (e.gSinControladorFiscal || e.gModoPruebaFiscal) return QDate::currentDate().toString(formato);
  try {
    const QDate d = EsImpresoraNuevaGeneracion() ? prnFiscal().hasarkv().FechaHora() : prnFiscal().HASAR1().FechaControlador();
    return d.isValid() ? d.toString(formato) : QString();
  } catch (const rt::RuntimeError&) {
    return QString();
  }
}

}  // namespace fiscal
