// The article lines re-priced after a change of customer or price list, and the header helpers
// of the customer, applied-voucher and fiscal-date rules.
#include "voucher/rules/Reglas.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Depositos.h"
#include "lookup/ExisteCliPro.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"
#include "fiscal/ConsultasFiscales.h"

#include <QCheckBox>
#include <QLineEdit>

namespace voucher {

namespace {
namespace cambiocliente {

const QString kCrLf = QStringLiteral("\r\n");

void pon(FrmMvVentas& form, const char* campo, const QString& valor) {
  if (QLineEdit* caja = form.CampoCabecera(QLatin1String(campo))) caja->setText(valor);
}


// The article's origin ("EXENTO LEY" marks the exemption by law); empty without a row.
QString procedencia(const QString& codigo) {
  QString sql = QStringLiteral("SELECT procedencia FROM v_ma_articulos WHERE idarticulo = ") +
                db::textLiteral(helper::utiles().AjustaCodigo(codigo, 25));
  return data::gDB().TextoPrimeraFila(sql, QStringLiteral("procedencia"), data::DB_Dll::SiNoAbre::Levanta);
}

bool exentoPorLey(const QString& codigo) {
  QString sql = QStringLiteral("SELECT procedencia FROM v_ma_articulos WHERE idarticulo = ") +
                db::textLiteral(helper::utiles().AjustaCodigo(codigo, 25)) +
                QStringLiteral(" AND procedencia = 'EXENTO LEY'");
  return data::gDB().HayFila(sql, data::DB_Dll::SiNoAbre::Levanta);
}

bool hayLineas(const ui::FlexGrid& g) {
  for (int r = 1; r < g.Rows(); ++r)
    if (!rt::Trim(g.TextMatrix(r, common::ColArticulo::IdArticulo)).isEmpty()) return true;
  return false;
}

}  // namespace cambiocliente
}  // namespace

void Reglas::ValidoSiRecalculaArticulos(bool& EsLista) {
  using namespace cambiocliente;
  ui::FlexGrid& g = form.MSFlexGrid2;
  if (!hayLineas(g) || estado.mRevalidando) return;

  const auto retotaliza = [this] {
    bool calcular = !estado.mRevalidando;
    // A class that is no number raises to the calling rule; an empty one is class 0.
    const QString textoClase = rt::Trim(form.TextoCaja("ClasePR"));
    int16_t clase = textoClase.isEmpty() ? int16_t(0) : rt::CInt(rt::Value(textoClase));
    QString lista = form.TextoCaja("idlista");
    form.precios().TotalizarDetalleArticulos(calcular, clase, lista);
  };

  if (EsLista) {
    if (ui::MsgBox(QStringLiteral("Desea que el sistema recalcule los precios en base a la lista seleccionada?"),
                   ui::vbQuestion + ui::vbYesNo, QStringLiteral("Atencion!")) != ui::vbYes)
      return;
    retotaliza();
    return;
  }

  const QString tabla = rt::Trim(estado.TablaCuentas).isEmpty() ? QStringLiteral("VT_Clientes") : estado.TablaCuentas;
  const int32_t sucursal = rt::CLng(rt::Value(rt::Val(form.TextoCaja("SucursalCuenta"))));
  QString anterior = estado.CuentaAnterior;
  db::Recordset rs;
  if (!lookup::ExisteCliPro(tabla, anterior, rs, true, sucursal)) return;
  if (db::fieldText(rs, "Iva", db::Blanks::Trimmed) == rt::Trim(form.TextoCaja("CONDICIONIVA"))) return;

  bool exento = false;
  for (int r = 1; r < g.Rows() && !exento; ++r) {
    g.setRow(r);
    const QString codigo = g.TextMatrix(r, common::ColArticulo::IdArticulo);
    if (!rt::Trim(codigo).isEmpty()) exento = exentoPorLey(codigo);
  }
  if (!exento) return;

  if (ui::MsgBox(QStringLiteral("Al cambiar el codigo de cuenta, el sistema revisará y ajustara los precios con la condicion "
                                "del cliente") +
                     kCrLf + QStringLiteral("Si elige no, se restaura el cliente anterior"),
                 ui::vbQuestion + ui::vbYesNo, QStringLiteral("Atencion!")) != ui::vbYes) {
    if (QLineEdit* cuenta = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS")).as<QLineEdit>(0))
      cuenta->setText(estado.CuentaAnterior);
    QString codigo = estado.CuentaAnterior;
    db::Recordset previo;
    if (lookup::ExisteCliPro(tabla, codigo, previo, true, 0)) form.cabecera().AsignaDatosclienteTXT(previo);
    estado.mErrorValidacion = true;
    return;
  }

  ui::FlexGridEditor& editor = *form.txtEdit2;
  for (int r = 1; r < g.Rows(); ++r) {
    const QString codigo = rt::Trim(g.TextMatrix(r, common::ColArticulo::IdArticulo));
    if (codigo.isEmpty()) continue;
    g.setRow(r);
    g.setCol(common::ColArticulo::IdArticulo);
    form.grillas().TextPropiedades(editor, common::ColArticulo::IdArticulo);
    editor.setText(codigo);
    form.validacion().CampoValida(editor);
    // Each line's exemption follows its own article under the new condition.
    form.precios().ExentoPorLey(static_cast<int16_t>(r), procedencia(codigo), form.TextoCaja("CondicionIva"));
  }
  retotaliza();
}

void Reglas::UsarDomicilioFiscal(db::Recordset& Rs) {
  using namespace cambiocliente;
  if (estado.ModificacionPedidos) return;
  if (form.tipos().FNTC().trimmed().compare(QLatin1String("NP"), Qt::CaseInsensitive) != 0) return;
  if (db::fieldText(Rs, "Calle_FIs", db::Blanks::Trimmed).isEmpty()) return;
  const QString principal = db::fieldText(Rs, "Calle", db::Blanks::Trimmed) + QStringLiteral(" ") + db::fieldText(Rs, "Numero", db::Blanks::Trimmed) + QStringLiteral(" - ") +
                            db::fieldText(Rs, "Localidad", db::Blanks::Trimmed);
  const QString alternativo = db::fieldText(Rs, "Calle_FIs", db::Blanks::Trimmed) + QStringLiteral(" ") + db::fieldText(Rs, "Numero_FIS", db::Blanks::Trimmed) +
                              QStringLiteral(" - ") + db::fieldText(Rs, "localidad_fis", db::Blanks::Trimmed);
  const int r = ui::MsgBox(QStringLiteral("El cliente seleccionado tiene informado más de un domicilio.") + kCrLf +
                               QStringLiteral("- Original: ") + principal + kCrLf + QStringLiteral("- Alternativo: ") +
                               alternativo + kCrLf +
                               QStringLiteral("Presione SI para usar el domicilio alternativo, o NO para usar el original."),
                           ui::vbYesNo + ui::vbInformation, QStringLiteral("Aviso"));
  if (r != ui::vbYes) return;
  // The street alone: the house number is shown in the question but not written.
  pon(form, "DOMICILIO", db::fieldText(Rs, "Calle_FIs", db::Blanks::Trimmed));
  pon(form, "CODIGOPOSTAL", db::fieldText(Rs, "cpostal_fis", db::Blanks::Trimmed));
  pon(form, "LOCALIDAD", db::fieldText(Rs, "localidad_fis", db::Blanks::Trimmed));
  pon(form, "IDPROVINCIA", db::fieldText(Rs, "provincia_fis", db::Blanks::Trimmed));
  pon(form, "TELEFONO", db::fieldText(Rs, "telefono_fis", db::Blanks::Trimmed));
}

void Reglas::OtrosDatos() {
  using namespace cambiocliente;
  if (rt::Trim(form.TextoCaja("ClasePr")).isEmpty()) pon(form, "ClasePr", data::Cfg(QStringLiteral("ClaseDePrecioDefault")));
  if (rt::Trim(form.TextoCaja("IDCOND_CPRA_VTA")).isEmpty())
    pon(form, "IDCOND_CPRA_VTA", data::Cfg(QStringLiteral("CondicionVentaDefault")));
  if (estado.CuentaEsProveedor)
    pon(form, "IdDeposito", rt::Trim(lookup::ObtieneDepositoDefault(data::Session::current().UsuarioLogeado)));
}

void Reglas::ChkCambiar(int16_t Valor) {
  const Qt::CheckState marca = Valor == 1 ? Qt::Checked : Valor == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
  for (QCheckBox* c : {form.ChkInsumosExentos, form.ChkServiciosExentos, form.ChkOtrosExentos})
    if (c) c->setCheckState(marca);
}

void Reglas::BlanqueaAP() {
  for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"})
    if (QLineEdit* c = form.CampoCabecera(QLatin1String(campo))) c->clear();
}

void Reglas::PoneFechaFiscal() {
  const QString f = fiscal::ObtieneFechaFiscal();
  // A controller that did not answer gives an empty or partial date: nothing is written.
  if (f.size() != 6) return;
  for (const QChar ch : f)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return;
  QLineEdit* fecha = form.CampoCabecera(QStringLiteral("FECHA"));
  if (!fecha) return;
  fecha->setText(f.mid(4, 2) + QStringLiteral("/") + f.mid(2, 2) + QStringLiteral("/") + f.left(2));
  fecha->setEnabled(false);
}

}  // namespace voucher
