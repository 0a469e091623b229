// The field check of the grid's editor, the all-rows check, the accept test and whether the
// operator must see the distribution.
#include "costcentres/FrmConfirmaCCosto.h"

#include "common/Formato.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"

#include <QLineEdit>

#include <cmath>

namespace costcentres {

namespace {

// A flag of the first row: empty when there is no row or it is null.
std::optional<bool> bandera(const QString& sql, const char* campo) {
  db::Recordset rs;
  QString texto = sql;
  data::gDB().AbrirRecordset(texto, rs);
  if (rs.State() == db::adStateClosed || rs.EOF()) return std::nullopt;
  const rt::Value v = rs.value(QLatin1String(campo));
  data::gDB().CierraRecordset(rs);
  if (v.isNull()) return std::nullopt;
  return rt::CBool(v);
}

double divide(double a, double b) {
  if (b == 0) throw rt::RuntimeError(rt::kErrDivisionByZero, QStringLiteral("División por cero"));
  return a / b;
}

}  // namespace

void FrmConfirmaCCosto::avisa(const QString& Texto) {
  mError = true;
  ui::MsgBox(Texto, ui::vbOKOnly | ui::vbCritical, QStringLiteral("Aviso al operador..."));
}

void FrmConfirmaCCosto::CampoValida(QLineEdit& Caja) {
  mError = false;
  const QString valor = Caja.text().trimmed();
  const QString campo = ui::DataField(&Caja).trimmed();
  const int fila = FgCCosto.Row();
  auto celda = [&](int col) { return FgCCosto.TextMatrix(fila, col).trimmed(); };
  data::DB_Dll& base = data::gDB();
  common::StepRunner paso(QStringLiteral("CAMPO_VALIDA"));
  paso.ejecuta([&] {
    if (campo.compare(QLatin1String("Porcentaje"), Qt::CaseInsensitive) == 0) {
      if (valor.isEmpty()) {
        if (!celda(ColCCosto).isEmpty()) avisa(QStringLiteral("Debe ingresar un porcentaje!!!"));
        return;
      }
      if (!rt::IsNumeric(rt::Value(valor))) return avisa(QStringLiteral("Debe ingresar un valor numérico!!!"));
      const double p = rt::CDbl(rt::Value(valor));
      if (p < 0 || p > 100) return avisa(QStringLiteral("El porcentaje debe ser un valor entre 0 y 100!!!"));
      paso([&] {
        FgCCosto.setTextMatrix(fila, ColImporte, common::FmtMoneda(rt::Money::fromDouble(Total().toDouble() * p / 100), -1, false));
        Caja.setText(common::FmtMoneda(valor, -1, false));
      });
    } else if (campo.compare(QLatin1String("Importe"), Qt::CaseInsensitive) == 0) {
      if (valor.isEmpty()) {
        if (!celda(ColCCosto).isEmpty()) avisa(QStringLiteral("Debe ingresar un importe!!!"));
        return;
      }
      if (!rt::IsNumeric(rt::Value(valor))) return avisa(QStringLiteral("Debe ingresar un valor numérico!!!"));
      const double a = rt::CDbl(rt::Value(valor));
      if (a < 0) return avisa(QStringLiteral("Debe ingresar un valor positivo!!!"));
      if (rt::CCur(rt::Value(valor)) > Total())
        return avisa(QStringLiteral("El importe no puede ser mayor al importe total!!!"));
      paso([&] {
        const QString pct = common::FmtMoneda(rt::Money::fromDouble(divide(a * 100, Total().toDouble())), -1, false);
        FgCCosto.setTextMatrix(fila, ColPorcentaje, pct);
        Caja.setText(common::FmtMoneda(valor, -1, false));
        // The amount is the cell's once accepted: the totals count it.
        FgCCosto.setTextMatrix(fila, ColImporte, Caja.text());
        ObtenerRestoImporte();
      });
    } else if (campo.compare(QLatin1String("CCosto"), Qt::CaseInsensitive) == 0) {
      if (valor.isEmpty()) {
        if (!celda(ColImporte).isEmpty()) return avisa(QStringLiteral("Debe ingresar un Centro de Costo."));
      } else {
        db::Recordset rs;
        bool existe = false;
        paso([&] { existe = base.ExisteEnTabla(QStringLiteral("TA_CCOSTO"), valor, QStringLiteral("CODIGO"), &rs); });
        if (!existe) return avisa(QStringLiteral("El Centro de Costo ingresado es inexistente."));
        bool titulo = false;
        paso([&] {
          FgCCosto.setTextMatrix(fila, ColDescripcion, db::fieldText(rs, "DESCRIPCION"));
          const rt::Value t = rs.value(QStringLiteral("Titulo"));
          titulo = !t.isNull() && !rt::toText(t).trimmed().isEmpty() && rt::CBool(t);
          base.CierraRecordset(rs);
        });
        if (titulo) return avisa(QStringLiteral("El centro de Costos es Titulo, seleccione otro!"));
      }
      for (int r = 1; r < FgCCosto.Rows(); ++r) {
        if (r == fila) continue;
        if (FgCCosto.TextMatrix(r, ColCCosto).trimmed().compare(valor, Qt::CaseInsensitive) == 0)
          return avisa(QStringLiteral("El Centro de Costo se repite en la línea ") + FgCCosto.TextMatrix(r, ColLinea));
      }
    }
  });
}

bool FrmConfirmaCCosto::ValidaGrillaCCosto() {
  mError = false;
  for (int r = 1; r < FgCCosto.Rows(); ++r) {
    FgCCosto.setRow(r);
    FgCCosto.setCol(ColCCosto);
    txtEdit2->setText(FgCCosto.TextMatrix(r, ColCCosto));
    TextPropiedades(*txtEdit2, ColCCosto);
    CampoValida(*txtEdit2);
    if (mError) return false;
  }
  return true;
}

bool FrmConfirmaCCosto::Validato(rt::Money& Porcentajes, rt::Money& Importes) {
  helper::ClsUtiles& u = helper::utiles();
  for (int r = 1; r < FgCCosto.Rows(); ++r) {
    Porcentajes += u.TextoACurrency(FgCCosto.TextMatrix(r, ColPorcentaje));
    Importes += u.TextoACurrency(FgCCosto.TextMatrix(r, ColImporte));
  }
  const rt::Money total = u.TextoACurrency(common::FmtMoneda(Total(), -1, false));
  const rt::Money diferencia = Importes - total;
  return (diferencia.isNegative() ? rt::Money() - diferencia : diferencia) < rt::Money::fromDouble(0.5);
}

bool FrmConfirmaCCosto::Pideconfirmacion() {
  bool muestra = true;
  // 1. An account with a distribution table is decided by the table's flag.
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT CC_DIST FROM MA_CUENTAS WHERE CODIGO=") + db::textLiteral(CuentaCC);
  data::DB_Dll& base = data::gDB();
  base.AbrirRecordset(sql, rs);
  const QString tabla = rs.State() != db::adStateClosed && !rs.EOF() ? db::fieldText(rs, "CC_DIST") : QString();
  base.CierraRecordset(rs);
  if (!tabla.trimmed().isEmpty()) {
    const auto f = bandera(QStringLiteral("SELECT PIDECONFIRMACION FROM MA_CUENTAS_CCDIST WHERE CODIGO=") + db::textLiteral(tabla),
                           "PIDECONFIRMACION");
    if (f) muestra = !*f;
    return muestra;
  }
  // 2. The account's own cost centres: the first row's flag.
  const auto f = bandera(QStringLiteral("SELECT * FROM MA_CUENTASCCOSTO  with(nolock)  WHERE CODIGO = ") +
                             db::textLiteral(CuentaCC.trimmed()),
                         "Pideconfirmacion");
  if (f) muestra = !*f;
  if (muestra) return true;
  // 3. Without confirmation the grid must add up to 100 by a whole-number running total.
  helper::ClsUtiles& u = helper::utiles();
  rt::Money suma;
  for (int r = 1; r < FgCCosto.Rows(); ++r) {
    if (FgCCosto.TextMatrix(r, ColCCosto).trimmed().isEmpty()) continue;
    rt::Money p = u.TextoACurrency(FgCCosto.TextMatrix(r, ColPorcentaje).trimmed());
    if (!(p > rt::Money())) continue;
    if (p > rt::Money::fromUnits(100)) {
      FgCCosto.setTextMatrix(r, ColPorcentaje, QStringLiteral("100"));
      p = rt::Money::fromUnits(100);
    }
    suma = (suma + p).rounded(0);
  }
  if (suma != rt::Money::fromUnits(100)) return true;
  // 4. Every code passes its check and the amounts add up.
  if (!ValidaGrillaCCosto()) return true;
  rt::Money porcentajes, importes;
  return !Validato(porcentajes, importes);
}

}  // namespace costcentres
