// The report's values of a receipt or payment order: elements 1 to 12 of the caller's formula
// list (element 0 stays the caller's), so that the list ends with exactly 13.
#include "common/Formato.h"
#include "common/StepRunner.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "printing/IMP_Recibos.h"
#include "printing/ImporteEnLetras.h"

namespace printing {

namespace {

// An amount of the formulas: two decimals, grouped, in the workstation's separators.
QString F(rt::Money x) { return common::FmtMoneda(x, 2, true, 0); }

// The first letter of every word in upper case, the others in lower case.
QString TipoTitulo(const QString& texto) {
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isSpace()) {
      inicio = true;
    } else if (inicio) {
      c = c.toUpper();
      inicio = false;
    }
  }
  return r;
}

}  // namespace

void GeneradorRecibo::ArmaFormulasRecibo(QStringList& Formulas) {
  common::StepRunner& paso = *paso_;
  const ReciboEstado& e = e_;
  // Element k replaces whatever the list held from k on.
  const auto agrega = [&](int k, const QString& elemento) {
    while (Formulas.size() > k) Formulas.removeLast();
    while (Formulas.size() < k) Formulas.append(QString());
    Formulas.append(elemento);
  };
  const auto monto = [&](int k, const char* nombre, rt::Money x) {
    paso([&] { agrega(k, helper::FormulaNombrada(QLatin1String(nombre), F(x), QLatin1String(" = "))); });
  };

  monto(1, "Prm_ImporteCpte", e.TotalImporteCpte);
  // Written like the other amounts: turning its commas into points printed 1.234,50 as 1.234.50.
  monto(2, "Prm_ImporteAplicado", e.TotalAplicado);
  monto(3, "Prm_ImporteSaldo", e.TotalSaldo);
  paso([&] {
    const QString letras = ImporteEnLetras(rt::CStr(rt::Value(e.TotalMediosPago)), 0, QStringLiteral(" Pesos "));
    agrega(4, helper::FormulaNombrada(QStringLiteral("Prm_ImporteEnLetras"), TipoTitulo(letras), QLatin1String(" = ")));
  });
  monto(5, "Prm_ImporteMP", e.TotalMediosPago);
  monto(6, "Prm_RetGanancias", e.RetGanancias);
  monto(7, "Prm_RetIVA", e.RetIVA + e.RetOtras);
  monto(8, "Prm_RetIBrtos", e.RetIBrutos);
  monto(9, "Prm_RetSUSS", e.RetSUSS);
  monto(10, "Prm_DescuentosOtorgados", e.Descuentos);
  paso([&] {
    agrega(11, helper::FormulaNombrada(QStringLiteral("Prm_Concepto"), helper::utiles().LimpiaTexto(e.Concepto), QLatin1String(" = ")));
  });
  paso([&] {
    const rt::Money anticipo = e.TotalMediosPago + e.Descuentos + e.RetGanancias + e.RetIBrutos + e.RetIVA + e.RetOtras +
                               e.RetSUSS - e.TotalAplicado;
    if (e.TC.left(2).compare(QLatin1String("CB"), Qt::CaseInsensitive) == 0)
      agrega(12, helper::FormulaNombrada(QStringLiteral("TOTAL"), F(anticipo), QLatin1String(" =  ")));
    else if (anticipo > rt::Money())
      agrega(12, helper::FormulaNombrada(QStringLiteral("Anticipo"), F(anticipo), QLatin1String(" =  ")));
    else
      agrega(12, QStringLiteral("Anticipo =  '0'"));
  });
}

}  // namespace printing
