// Price class, price list and special price rules: the class held to its range and to the
// operator's classes, the task's hour value by class, the list's validity on the server's date,
// label prices split into quantity and unit price, the configured cigarette's internal taxes
// and the customer's classification colour. Amounts are fixed-point; double quotients are
// rounded half to even when they become amounts.
#include "voucher/rules/Reglas.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pricing/Precios.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

using namespace data;

namespace voucher {

namespace {

using common::es;


QString literalTexto(const QString& texto) { return gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }

// A date as the list's validity columns give it: a date value, or a text in dd/mm/yyyy.
QString textoFecha(const rt::Value& v) {
  if (v.kind() == rt::Value::Kind::Date) return v.dateValue().date().toString(QStringLiteral("dd/MM/yyyy"));
  const QString texto = rt::toText(helper::utiles().ValorCampo(v));
  // The embedded engine keeps dates as ISO text.
  const QDate iso = QDate::fromString(texto.left(10), QStringLiteral("yyyy-MM-dd"));
  return iso.isValid() ? iso.toString(QStringLiteral("dd/MM/yyyy")) : texto;
}

QDate leeFecha(const QString& texto) {
  for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
    const QDate d = QDate::fromString(texto.trimmed().left(10), QLatin1String(formato));
    if (d.isValid()) return d;
  }
  return {};
}

// An old colour number: "&H" hexadecimal or decimal; nullopt when the text is neither.
std::optional<int64_t> numeroColor(const QString& texto) {
  const QString t = texto.trimmed();
  bool ok = false;
  if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
    const uint32_t n = t.mid(2).toUInt(&ok, 16);
    if (ok) return int64_t(n);
    return std::nullopt;
  }
  const qlonglong n = t.toLongLong(&ok);
  if (ok && n >= INT32_MIN && n <= UINT32_MAX) return int64_t(static_cast<uint32_t>(n));
  return std::nullopt;
}

}  // namespace

void Reglas::ValidaClase(const QString& Campo, QString& Mensaje) {
  const double clase = rt::Val(Campo.trimmed());
  if (clase < 0 || clase > 8) {
    estado.mErrorValidacion = true;
    Mensaje = QStringLiteral("La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo");
  }
  // The class as a 16-bit integer: half to even, as the old conversion did.
  const int16_t claseEntera = static_cast<int16_t>(std::nearbyint(std::clamp(clase, -32768.0, 32767.0)));
  const auto caja = [this](const char* campo) { return form.CampoCabecera(QLatin1String(campo)); };
  QString lista = helper::utiles().AjustaCodigo(caja("IdLista") ? caja("IdLista")->text() : QString(), 4);
  int16_t claseTotales = claseEntera;
  const QString tc = form.tipos().FNTC().trimmed();
  const QString aplicado = form.lblTC ? form.lblTC->text().trimmed() : QString();
  if ((es(tc, "FC") || es(tc, "FP") || es(tc, "TKFC")) && es(aplicado, "RM")) {
    bool recalcular = false;
    form.precios().TotalizarDetalleArticulos(recalcular, claseTotales, lista);
    return;
  }
  if (QLineEdit* cl = caja("CLASEPR"); cl && rt::Val(cl->text()) == clase) return;
  bool recalcular = !estado.mRevalidando;
  form.precios().TotalizarDetalleArticulos(recalcular, claseTotales, lista);
}

bool Reglas::ValidaClasePRe(const QString& Clase) {
  const QString clase = Clase.trimmed();
  if (clase.isEmpty()) return false;
  Session& sesion = Session::current();
  if (!sesion.ClasesPrecioUsuario.trimmed().isEmpty()) return sesion.ClasesPrecioUsuario.contains(clase, Qt::CaseInsensitive);
  // Within a pass (a file's lines) an operator found without classes is looked up once.
  const QString sinClases = QStringLiteral("CLASEPUSA|") + gDB().gUsuario.toUpper();
  QString leido, aux;
  if (data::PasadaCfg::busca(sinClases, leido, aux)) return true;
  db::Recordset rs;
  const QString filtro = QStringLiteral("nombre = ") + literalTexto(gDB().gUsuario);
  // No user row: no class, as for the operator's other rights.
  if (!common::BuscaEnTabla(QStringLiteral("ta_usuarios"), QString(), QString(), &rs, common::kTipoTexto, filtro)) return false;
  const QString clases = db::fieldText(rs, QStringLiteral("clasepusa")).trimmed();
  gDB().CierraRecordset(rs);
  if (clases.isEmpty()) {
    if (data::PasadaCfg::abierta()) data::PasadaCfg::guarda(sinClases, QString(), QString());
    return true;
  }
  sesion.ClasesPrecioUsuario = QString(clases).remove(QLatin1Char(','));
  for (const QString& item : clases.split(QLatin1Char(',')))
    if (item.compare(clase, Qt::CaseInsensitive) == 0) return true;
  return false;
}

rt::Money Reglas::ValorHoraT(db::Recordset& LrcsTemp) {
  const helper::ClsUtiles& u = helper::utiles();
  rt::Money valor;
  try {
    valor = u.TextoACurrency(db::fieldText(LrcsTemp, QStringLiteral("ValorHora")));
    const QString clase = form.TextoCaja("CLASEPR");
    QString columna;
    if (clase == QLatin1String("0")) columna = QStringLiteral("Costo");
    else if (clase == QLatin1String("1")) columna = QStringLiteral("ValorHora");
    else if (clase.size() == 1 && clase[0] >= QLatin1Char('2') && clase[0] <= QLatin1Char('8')) columna = QStringLiteral("ValorHora") + clase;
    if (!columna.isEmpty()) valor = u.TextoACurrency(db::fieldText(LrcsTemp, columna));
  } catch (const rt::RuntimeError&) {
    // A missing column keeps what was read.
  }
  return valor;
}

bool Reglas::ValidaLista(QString& Mensaje, db::Recordset& LrcsTemp) {
  const QString hoy = common::FechaServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
  QString desde = textoFecha(LrcsTemp.value(QStringLiteral("VIGENCIADESDE")));
  if (desde.isEmpty()) desde = hoy;
  QString hasta = textoFecha(LrcsTemp.value(QStringLiteral("VIGENCIAHASTA")));
  if (hasta.isEmpty()) hasta = hoy;
  const QDate d = leeFecha(hoy);
  if (d < leeFecha(desde) || d > leeFecha(hasta)) {
    Mensaje = QStringLiteral("La lista de precios ingresada no está bajo los períodos de vigencia.\r\nVigencia Desde: ") + desde +
              QStringLiteral("\r\n VigenciaHasta: ") + hasta;
    estado.mErrorValidacion = true;
    return false;
  }
  return true;
}

void Reglas::EspecialPDV(double& CantidadEsp) {
  if (CantidadEsp == 0) return;
  const QString texto = rt::CStr(rt::Value(CantidadEsp));
  if (form.TxtAux2) form.TxtAux2->setText(texto);
  form.MSFlexGrid2.setTextMatrix(form.MSFlexGrid2.Row(), 8, texto);
}

void Reglas::ValidaPrecioEsp(rt::Money& PrecioEsp, rt::Money PrecioConIVA, rt::Money ImporteSinIVA, double& CantidadEsp,
                             const QString& CondicionIVACliente, rt::Money& PrecioCal) {
  const helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const auto celda = [&](int c) { return u.TextoACurrency(g.TextMatrix(r, c)); };
  const auto pon = [&](int c, const rt::Value& v) { g.setTextMatrix(r, c, rt::CStr(v)); };
  const rt::Money cero;

  if (ImporteSinIVA <= cero && PrecioConIVA <= cero) {
    CantidadEsp = 1;
    pon(16, rt::Value(PrecioEsp));
    return;
  }
  PrecioCal = PrecioConIVA > cero ? PrecioConIVA : ImporteSinIVA;
  CantidadEsp = u.TextoADouble(common::FmtMoneda(rt::Money::fromDouble(PrecioEsp / PrecioCal), -1, false, 0));
  if (CantidadEsp == 0) CantidadEsp = 1;
  PrecioEsp = PrecioEsp / CantidadEsp;

  if (form.TxtAux2) form.TxtAux2->setText(rt::CStr(rt::Value(CantidadEsp)));
  for (int c : {16, 19, 29}) pon(c, rt::Value(PrecioEsp));
  pon(8, rt::Value(CantidadEsp));

  const rt::Money impuestos = celda(42) + celda(95);
  QString letra = QStringLiteral("B");
  const bool exento = rt::CBool(rt::Value(g.TextMatrix(r, 18)));
  const bool clienteExento = form.ChkInsumosExentos && form.ChkInsumosExentos->isChecked();
  pon(19, rt::Value(form.Totales().ImporteSinIvaSegunLetra(celda(16) - impuestos, letra, exento, clienteExento,
                                                           u.TextoADouble(g.TextMatrix(r, 35)))));
  pon(29, rt::Value(celda(16) - impuestos));
  if (accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, CondicionIVACliente) != QLatin1String("B") &&
      !estado.PreciosFinales)
    g.setTextMatrix(r, 16, g.TextMatrix(r, 19));
  pon(16, rt::Value(celda(16) - impuestos));
}

void Reglas::EspecialCigarrillo(const QString& Campo) {
  const QString codigo = estado.CodigoCigarrillo;
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  if (codigo.isEmpty() || g.TextMatrix(r, 0).trimmed().isEmpty() || g.TextMatrix(r, 0).trimmed().compare(codigo, Qt::CaseInsensitive) != 0)
    return;
  const rt::Money precio = helper::utiles().TextoACurrency(Campo);
  const rt::Money a = precio / 1.054;
  const rt::Money b = rt::Money::fromDouble(a.toDouble() * 68.1 / 100);
  g.setTextMatrix(r, 42, common::FmtMoneda(b, -1, false, 0));
}

void Reglas::Clasifica(const QString& Cuenta, QString& Color) {
  if (Cuenta.isEmpty()) return;
  if (es(gDB().Cfg(QStringLiteral("PintaPorClasificacion")).trimmed(), "SI")) {
    db::Recordset rs;
    if (common::BuscaEnTabla(QStringLiteral("ma_cuentasadic"), QString(), QString(), &rs, common::kTipoTexto,
                             QStringLiteral("codigo = ") + literalTexto(Cuenta))) {
      const QString clase = helper::utiles().AjustaCodigo(db::fieldText(rs, QStringLiteral("clasificacion")).trimmed(), 4);
      gDB().CierraRecordset(rs);
      if (common::BuscaEnTabla(QStringLiteral("ta_clasificaciones"), QString(), QString(), &rs, common::kTipoTexto,
                               QStringLiteral("codigo = ") + literalTexto(clase)))
        Color = db::fieldText(rs, QStringLiteral("Color"));
    }
    gDB().CierraRecordset(rs);
  }
  if (Color.isEmpty()) Color = QStringLiteral("&H8000000F");
  // A colour that is no number paints the button face, as an empty one does.
  const int64_t numero = numeroColor(Color).value_or(rt::vbButtonFace);
  if (!form.LblClasificacion) return;
  QPalette p = form.LblClasificacion->palette();
  p.setColor(QPalette::Window, rt::colorFromBgr(numero));
  form.LblClasificacion->setPalette(p);
}

}  // namespace voucher
