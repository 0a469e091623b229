// The stock level of an article line against its depot's limits for the voucher date, and the
// package count asked after a quantity.
#include "voucher/pricing/Precios.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/LecturasDeAntemano.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "stock/FrmPideEquivalencia.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/services/Servicios.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <memory>

namespace voucher {

namespace {

namespace col = common::ColArticulo;

constexpr ui::FlexGrid::OleColor kBlanco = 16777215;

// "dd/mm" of a window in `anio`; a text that reads as no day of that year raises.
QDate diaDeVentana(const QString& ddmm, int anio) {
  const QDate d = QDate::fromString(ddmm.trimmed() + QStringLiteral("/") + QString::number(anio), QStringLiteral("d/M/yyyy"));
  if (!d.isValid()) rt::raiseTypeMismatch();
  return d;
}

QDate fechaCpte(const QString& texto) {
  const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("d/M/yyyy"));
  if (!d.isValid()) rt::raiseTypeMismatch();
  return d;
}

ui::FlexGrid::OleColor colorNivel(const rt::Value& v) {
  const ui::FlexGrid::OleColor c = rt::CLng(v);
  return c == 0 ? kBlanco : c;
}

}  // namespace

QDate Precios::FechaReloj() const { return QDate::currentDate(); }

double Precios::CantidadEnUnidadBase(const ui::FlexGrid& g, int Fila, double Cantidad) {
  const helper::ClsUtiles& u = helper::utiles();
  const auto celda = [&](int c) { return g.TextMatrix(Fila, c); };
  if (u.AjustaCodigo(celda(col::UD), 4).compare(u.AjustaCodigo(celda(col::IdUnidadBase), 4), Qt::CaseInsensitive) == 0)
    return Cantidad;
  const double k = u.TextoACurrency(celda(col::AuxCoeficiente)).toDouble();
  const QString op = celda(col::AuxTipoCoeficiente);
  if (op == QLatin1String("*")) return Cantidad * k;
  if (op != QLatin1String("/")) return Cantidad;
  if (k == 0) throw rt::RuntimeError(rt::kErrDivisionByZero, QStringLiteral("División por cero"));
  return Cantidad / k;
}

void Precios::ValidaStockDepositoFecha(ui::FlexGrid& Grilla, bool) {
  const QString rutina = QStringLiteral("ValidaStockDepositoFecha");
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  const helper::ClsUtiles& u = helper::utiles();
  data::DB_Dll& base = data::gDB();
  const int r = Grilla.Row();
  const auto celda = [&](int c) { return Grilla.TextMatrix(r, c); };

  int columna = 0;
  QString codigo, deposito;
  bool saltar = false;
  double stock = 0;
  rt::Money minimo, maximo;
  QString desde, hasta;
  db::Recordset rs;
  bool hayFila = false;

  paso.ejecuta([&] {
    paso([&] { columna = Grilla.Col(); });
    paso([&] {
      codigo = u.AjustaCodigo(celda(col::IdArticulo), 25);
      QString d = u.AjustaCodigo(celda(col::Dep), 4);
      if (d.trimmed().isEmpty()) d = u.AjustaCodigo(form.TextoCaja("IDDEPOSITO"), 4);
      if (d.trimmed().isEmpty()) d = QStringLiteral("   1");
      deposito = d;
    });
    paso([&] { saltar = codigo.trimmed().isEmpty() || form.TextoCaja("SUCURSAL") == QLatin1String("9990"); });
    if (!saltar) {
      paso([&] { stock = u.TextoACurrency(celda(col::AuxStockDisponible)).toDouble(); });
      paso([&] {
        const QString comilla = QStringLiteral("'");
        QString sql = QStringLiteral("SELECT * FROM V_TA_DEPOSITO_MM with(nolock) WHERE idarticulo = ") +
                      base.SQLValue(rt::Value(codigo), comilla) + QStringLiteral(" AND iddeposito = ") +
                      base.SQLValue(rt::Value(deposito), comilla);
        if (!data::LecturasDeAntemano::abre(sql, rs)) base.AbrirRecordset(sql, rs);
        hayFila = rs.State() == db::adStateOpen && !rs.BOF();
      });
      if (!hayFila) {
        paso([&] {
          minimo = rt::Money();
          maximo = rt::Money();
        });
      } else {
        paso([&] { minimo = rt::CCur(rs.value(QStringLiteral("Minimo"))); });
        paso([&] { maximo = rt::CCur(rs.value(QStringLiteral("Maximo"))); });
        paso([&] {
          desde = rt::toText(u.ValorCampo(rs.value(QStringLiteral("DDMM_DESDE"))));
          hasta = rt::toText(u.ValorCampo(rs.value(QStringLiteral("DDMM_HASTA"))));
        });
        paso([&] {
          if (desde.trimmed().isEmpty() || hasta.trimmed().isEmpty()) return;
          // Windows are days of the clock's year and do not run over its end.
          const int anio = FechaReloj().year();
          const QDate dia = fechaCpte(form.TextoCaja("Fecha"));
          if (diaDeVentana(desde, anio) <= dia && diaDeVentana(hasta, anio) >= dia) {
            const rt::Money m = rt::CCur(rt::Value(rt::toText(u.ValorCampo(rs.value(QStringLiteral("Minimo_DDMM"))))));
            const rt::Money x = rt::CCur(rt::Value(rt::toText(u.ValorCampo(rs.value(QStringLiteral("Maximo_DDMM"))))));
            minimo = m;
            maximo = x;
          }
        });
      }
      paso([&] { base.CierraRecordset(rs); });
      paso([&] {
        if (maximo > rt::Money()) Grilla.setTextMatrix(r, col::PuntoMaximo, rt::CStr(rt::Value(maximo)));
        if (minimo > rt::Money()) Grilla.setTextMatrix(r, col::PuntoPedido, rt::CStr(rt::Value(minimo)));
      });
      paso([&] {
        if ((minimo + maximo).isZero()) {
          minimo = u.TextoACurrency(celda(col::PuntoPedido));
          maximo = u.TextoACurrency(celda(col::PuntoMaximo));
        }
      });
      paso([&] { Grilla.setTextMatrix(r, col::AuxStockDisponible, rt::CStr(rt::Value(stock))); });
      paso([&] {
        const rt::Money q = u.TextoACurrency(celda(col::Cant));
        const double base76 = CantidadEnUnidadBase(Grilla, r, q.toDouble());
        Grilla.setTextMatrix(r, col::CantidadBase, base76 == q.toDouble() ? rt::CStr(rt::Value(q)) : rt::CStr(rt::Value(base76)));
      });
      paso([&] {
        const double m = minimo.toDouble();
        const rt::Value* nivel = &estado.StkNivel4;
        if (stock > 0 && m == 0) nivel = &estado.StkNivel1;
        else if (m > 0 && stock > m) nivel = &estado.StkNivel2;
        else if (m > 0 && stock < m) nivel = &estado.StkNivel3;
        Grilla.setCellBackColor(colorNivel(*nivel));
        Grilla.setCol(col::IdArticulo);
      });
    }
    paso([&] { Grilla.setCol(columna); });
  });
}

int64_t Precios::redondearEntero(double& Valor) {
  if (!std::isfinite(Valor) || std::fabs(Valor) >= 9.2e18) rt::raiseOverflow();
  int64_t w = static_cast<int64_t>(std::floor(Valor));
  if (Valor - static_cast<double>(w) > 0) ++w;
  return w;
}

void Precios::PideEquivalenciaUnidad() {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const helper::ClsUtiles& u = helper::utiles();
  data::DB_Dll& base = data::gDB();
  const int r = g.Row();
  const auto celda = [&](int c) { return g.TextMatrix(r, c); };
  if (!celda(col::UMCB4).trimmed().isEmpty()) return;
  if (celda(col::PIDEEQUIVALENCIA) != QLatin1String("-1")) return;
  const QString bulto = data::Session::current().UnidadBL;
  if (celda(col::UD).trimmed().compare(bulto.trimmed(), Qt::CaseInsensitive) == 0) {
    g.setTextMatrix(r, col::CANT_BL, celda(col::Cant));
    g.setTextMatrix(r, col::UDEquiv, celda(col::UD));
    g.setTextMatrix(r, col::CantEquiv, celda(col::Cant));
    return;
  }

  auto dlg = std::make_unique<stock::FrmPideEquivalencia>();
  dlg->lblArticulo->setText(celda(col::IdArticulo) + QStringLiteral(" - ") + celda(col::Descripcion));
  dlg->txtUD->setText(bulto);

  const QString comilla = QStringLiteral("'");
  const auto coeficiente = [&](const QString& de, const QString& a) {
    const QString condicion = QStringLiteral("idunidad = ") + base.SQLValue(rt::Value(u.AjustaCodigo(de, 4)), comilla) +
                              QStringLiteral(" AND idunidad_equiv = ") + base.SQLValue(rt::Value(u.AjustaCodigo(a, 4)), comilla);
    return base.DatosTabla(QStringLiteral("s_ta_equiv"), u.AjustaCodigo(celda(col::IdArticulo), 25), QStringLiteral("Coeficiente"),
                           QStringLiteral("idarticulo"), rt::Value(int32_t(8)), condicion, true, false);
  };
  QString texto = coeficiente(celda(col::UD), bulto);
  bool inverso = false;
  if (texto.isEmpty()) {
    texto = coeficiente(bulto, celda(col::UD));
    inverso = true;
  }
  rt::Money c = u.TextoACurrency(texto);
  const rt::Money q = u.TextoACurrency(celda(col::Cant));
  QString propuesta;
  if (c.isZero()) {
    propuesta = rt::CStr(rt::Value(q * rt::Money::fromUnits(1)));
  } else if (inverso) {
    double v = q.toDouble() / c.toDouble();
    propuesta = QString::number(redondearEntero(v));
  } else {
    double v = (q * c).toDouble();
    propuesta = QString::number(redondearEntero(v));
  }
  // A proposal longer than the box takes is offered whole rather than cut.
  if (propuesta.size() > dlg->txtEquiv->maxLength()) dlg->txtEquiv->setMaxLength(propuesta.size());
  dlg->txtEquiv->setText(propuesta);

  ui::dialogs().showModal(*dlg);
  g.setTextMatrix(r, col::CANT_BL, dlg->Equiv);
  g.setTextMatrix(r, col::UDEquiv, celda(col::UD));
  g.setTextMatrix(r, col::CantEquiv, celda(col::Cant));
}

}  // namespace voucher
