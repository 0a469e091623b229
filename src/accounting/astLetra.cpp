// The voucher letter and the operating-date range.
#include "accounting/ast.h"
#include "accounting/astComun.h"

#include "common/Formato.h"
#include "common/Scripts.h"
#include "data/Settings.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

namespace accounting {

// Picks a voucher letter from the numbers NumeroInicial takes from two VAT conditions, and checks
// a date against two configured bounds. The two functions are independent of each other.
QString ObtieneLetraComprobante(const QString& CondIvaEmpresa, const QString& CondIvaCliente) {
  const double empresa = common::NumeroInicial(CondIvaEmpresa);
  const double cliente = common::NumeroInicial(CondIvaCliente);
  // The order of the tests matters: a company other than 1 gets "C" whatever the client is. For
  // company 1, client 2 gives "A", client 4 falls through to "B", and 5 depends on the date.
  if (empresa != 1) return QStringLiteral("C");
  if (cliente <= 2) return QStringLiteral("A");
  if (cliente == 5) {
    // Single-tax payers get "A" vouchers from 1 July 2021 on.
    const QDateTime desde(QDate(2021, 7, 1), QTime(0, 0));
    // The comparison is strict, so at exactly 00:00 on 1 July 2021 the letter is already "A".
    return desde > common::FechaServidor() ? QStringLiteral("B") : QStringLiteral("A");
  }
  return QStringLiteral("B");
}

bool FechaOperativaValida(const QDateTime& Fecha) {
  const QDateTime fechaCero(QDate(1899, 12, 30), QTime(0, 0));
  QString desdeTexto, hastaTexto;
  bool resultado = false;
  common::StepRunner paso = ast_detalle::Silencioso(QStringLiteral("FechaOperativaValida"));
  auto esFecha = [](const QString& t) { return !t.trimmed().isEmpty() && rt::IsDate(rt::Value(t.trimmed())); };
  // An unreadable bound becomes 1899-12-30: as the upper bound it refuses later dates, as the
  // lower one it lets them through.
  auto aFecha = [&](const QString& t) { return esFecha(t) ? rt::CDate(rt::Value(t.trimmed())) : fechaCero; };
  paso.ejecuta([&] {
    paso([&] {
      desdeTexto = data::Cfg(QStringLiteral("FECHAOPERDESDE"));
      if (!esFecha(desdeTexto))
        ui::MsgBox(QStringLiteral("Verifique la configuración FECHA DESDE en Fechas Operativas Posibles"),
                   ui::vbCritical | ui::vbOKOnly, QStringLiteral("AVISO AL OPERADOR"));
    });
    paso([&] {
      hastaTexto = data::Cfg(QStringLiteral("FECHAOPERHASTA"));
      if (!esFecha(hastaTexto))
        ui::MsgBox(QStringLiteral("Verifique la configuración FECHA HASTA en Fechas Operativas Posibles"),
                   ui::vbCritical | ui::vbOKOnly, QStringLiteral("AVISO AL OPERADOR"));
    });
    // Both ends count as inside. If this comparison throws, resultado keeps its initial false.
    paso([&] { resultado = aFecha(desdeTexto) <= Fecha && Fecha <= aFecha(hastaTexto); });
  });
  return resultado;
}

}  // namespace accounting
