// The payment grid's layout, the payment accounts of the operator, and the plain rules of the
// payment entry.
#include "payments/MediosDePago.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGrid.h"

#include <QFontMetrics>
#include <QWidget>

namespace payments {

using rt::Money;
namespace CM = common::ColMedioPago;

namespace {

// One column of the payment line: X samples up to 8000 twips and above; -1 hides it.
struct ColumnaPago {
  int col;
  const char* titulo;
  int angosta;
  int ancha;
};
// In the order the layout sets them.
constexpr ColumnaPago kColumnasPago[] = {
    {CM::Cpte, "Cpte", 6, 6},
    {CM::Descripcion, "Descripción", 23, 23},
    {CM::Serie, "Serie", 4, 4},
    {CM::Numero, "Numero", 5, 8},
    {CM::Vencimiento, "Vencimiento", 7, 10},
    {CM::Importe, "Importe", 10, 10},
    {CM::CodBanco, "Cod.Bco.", 4, 6},
    {CM::Banco, "Banco", 4, 16},
    {CM::Clearing, "Clearing", 3, 6},
    {CM::SocioNro, "SocioNro", -1, -1},
    {CM::CuponNro, "CuponNro", -1, -1},
    {CM::Cuotas, "Cuotas", -1, -1},
    {CM::Autorizacion, "Autorizacion/Bco.Destino", 21, 21},
    {CM::Observaciones, "Observaciones", -1, -1},
    {CM::AuxCuentaOrigen, "AuxCuentaOrigen", -1, -1},
    {CM::AuxMedioDePago, "AuxMedioDePago", -1, -1},
    {CM::Moneda, "Moneda", -1, -1},
    {CM::Cotizacion, "Cotizacion", -1, -1},
};

QString usuario() { return data::Session::current().UsuarioLogeado; }


}  // namespace

void InicializaGridsMP(ui::FlexGrid& grilla, const QWidget& formulario) {
  int paso = 0;
  auto reporta = [&paso](rt::RuntimeError& e) {
    return data::gDB().TratamientoErrores(e, 18, QStringLiteral("InicializaGridsMP NroErr% = ") + QString::number(paso));
  };
  const QFontMetrics fm(formulario.font());
  auto anchoTexto = [&](int equis) {
    return equis < 0 ? 0 : rt::pixelsToTwips(fm.horizontalAdvance(QString(equis, QLatin1Char('X'))));
  };
  bool ancha = false;
  if (!rt::intentaPaso([&] { ancha = grilla.Width() > 8000; }, reporta)) return;
  if (!rt::intentaPaso([&] {
        grilla.Clear();
        grilla.setRows(2);
        grilla.setCols(CM::kColumnas);
      }, reporta))
    return;
  paso = 1;
  for (const ColumnaPago& c : kColumnasPago) {
    if (!rt::intentaPaso([&] {
          grilla.setColWidth(c.col, anchoTexto(ancha ? c.ancha : c.angosta));
          grilla.setTextMatrix(0, c.col, QString::fromUtf8(c.titulo));
        }, reporta))
      return;
    ++paso;
  }
}

QString ConsultaCuentasMedioPago() {
  const QString operador = db::textLiteral(usuario());
  const bool sinFilas = !data::gDB().HayFila(QStringLiteral("SELECT * FROM MA_CUENTAS_USUARIOS WHERE GrupoUser = ") + operador);
  QString lista;
  if (sinFilas)
    lista = QStringLiteral(
        "SELECT Descripcion, CodigoOpcional, Codigo FROM MA_CUENTAS WHERE NOT MedioDePago IS NULL AND MedioDePago <> '' "
        "ORDER BY Descripcion, CodigoOpcional");
  else
    lista = QStringLiteral(
                "SELECT MA_CUENTAS.DESCRIPCION, MA_CUENTAS.CodigoOpcional, MA_CUENTAS_USUARIOS.Cuenta, "
                "MA_CUENTAS_USUARIOS.GrupoUser, MA_CUENTAS.MedioDePago FROM MA_CUENTAS_USUARIOS INNER JOIN MA_CUENTAS ON "
                "MA_CUENTAS_USUARIOS.Cuenta = MA_CUENTAS.CODIGO WHERE MA_CUENTAS_USUARIOS.GrupoUser = ") +
            operador + QStringLiteral(" AND NOT MA_CUENTAS.MedioDePago IS NULL AND MA_CUENTAS.MedioDePago <> ''");
  lookup::Lib_ClsCons3& c = lookup::gConsulta();
  c.CampoDevuelto = QStringLiteral("CodigoOpcional");
  c.ValorDevuelto = rt::Value();
  QString campo, where;
  c.ConsultaSearch(lista, nullptr, QString(), campo, where);
  return rt::Trim(rt::toText(c.ValorDevuelto));
}

bool ValidaCuentaMedioPago(QString& Codigo) {
  const QString opcional = rt::Trim(Codigo);
  if (opcional.isEmpty()) return false;
  Codigo = data::gDB().DatosTabla(QStringLiteral("MA_CUENTAS"), opcional, QStringLiteral("CODIGO"),
                                  QStringLiteral("CODIGOOPCIONAL"));
  // A read that fails proves nothing about the operator: the account is not allowed.
  try {
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT Cuenta FROM MA_CUENTAS_USUARIOS WHERE GrupoUser = ") + db::textLiteral(usuario());
    data::gDB().AbrirRecordset(sql, rs);
    if (rs.State() == 0) return false;
    bool filas = false, permitida = false;
    for (; !rs.EOF(); rs.MoveNext()) {
      filas = true;
      if (rt::Trim(db::fieldText(rs, "Cuenta")) == rt::Trim(Codigo) && !rt::Trim(Codigo).isEmpty()) permitida = true;
    }
    data::gDB().CierraRecordset(rs);
    return permitida || !filas;
  } catch (const rt::RuntimeError&) {
    return false;
  }
}

Money SaldoPago(Money debitos, Money recargo, Money cobrado) { return (debitos + recargo) - cobrado; }

bool EsNumeroRegional(const QString& texto) {
  if (rt::Trim(texto).isEmpty()) return false;
  return rt::IsNumeric(rt::Value(texto));
}

double NumeroRango(const QString& texto) {
  if (EsNumeroRegional(texto)) return helper::utiles().TextoADouble(texto);
  return rt::Val(texto);
}

bool MismoCheque(const QString& banco1, const QString& serie1, const QString& numero1, const QString& banco2,
                 const QString& serie2, const QString& numero2) {
  auto igual = [](const QString& a, const QString& b) {
    return rt::Trim(a).compare(rt::Trim(b), Qt::CaseInsensitive) == 0;
  };
  return igual(banco1, banco2) && igual(serie1, serie2) && igual(numero1, numero2);
}

bool ClearingValido(double horas) {
  for (int h : {24, 48, 72, 96, 120, 144, 168})
    if (horas == h) return true;
  return false;
}

}  // namespace payments
