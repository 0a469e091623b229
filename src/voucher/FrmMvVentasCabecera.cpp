// The header controls: the text-box array TXTFIELDS, each box known by its DataField, with its
// Tag (the table its lookups read) and its maximum length, and the label beside it.
#include "voucher/FrmMvVentas.h"

#include "common/BuscaCodigo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>


namespace voucher {

namespace {

struct DefinicionCampo {
  int indice;
  const char* dataField;
  const char* tag;
  int largo;  // 0: any length
  const char* titulo;
};

// In the order the form shows them: customer, the voucher's own number, the applied voucher, the
// commercial terms, the remarks and the two perception codes.
constexpr DefinicionCampo kCampos[] = {
    {0, "CUENTA", "VT_CLIENTES", 15, "Cuenta"},
    {30, "SucursalCuenta", "MA_CUENTASSUC", 1, ""},
    {18, "Nombre", "", 100, "Nombre"},
    {1, "DOMICILIO", "", 100, "Domicilio"},
    {2, "LOCALIDAD", "", 100, "Localidad"},
    {3, "CODIGOPOSTAL", "", 10, "Codigo Postal"},
    {4, "IDPROVINCIA", "TA_ESTADOS", 4, "Provincia"},
    {17, "TELEFONO", "", 50, "Telefono"},
    {16, "CONDICIONIVA", "TA_CONDIVA", 4, "Condicion de IVA"},
    {5, "DOCUMENTOTIPO", "TA_TIPODOCUMENTO", 15, "Tipo de Documento"},
    {6, "DOCUMENTONUMERO", "", 15, "Numero de CUIT/CUIL/DNI"},
    {7, "SUCURSAL", "", 4, "Nro:"},
    {8, "NUMERO", "", 8, "Nro:"},
    {9, "LETRA", "", 1, "Nro:"},
    {11, "AP_SUCURSAL", "AP_COMPROBANTES", 4, "Aplic."},
    {12, "AP_NUMERO", "AP_COMPROBANTES", 8, "Aplic."},
    {13, "AP_LETRA", "AP_COMPROBANTES", 1, "Aplic."},
    {10, "Fecha", "fecha", 10, "Fecha"},
    {14, "IDCOND_CPRA_VTA", "V_TA_Cpra_Vta", 4, "Cond Venta:"},
    {19, "IdMotivoVta", "V_TA_MotivoVta", 4, "Motivo"},
    {21, "IDLISTA", "V_MA_PRECIOSCAB", 4, "Lista"},
    {20, "IdVendedor", "V_TA_VENDEDORES", 4, "Vendedor:"},
    {15, "CLASEPR", "CLASEPR", 0, "Cl.  Precio"},
    {26, "NroComprobanteAsociado", "", 10, "O de Compra"},
    {27, "CodigoImputacion", "IMPUTACION", 15, "Imputación"},
    {24, "PorcRecargo", "", 0, "% Recargo"},
    {22, "Devoluciones", "", 0, "&Devoluciones"},
    {25, "IDDEPOSITO", "V_TA_DEPOSITO", 10, "Deposito"},
    {31, "ADICIONALDMD", "V_MV_OTS", 0, "Adic:"},
    {23, "CONCEPTO", "", 255, "Observaciones"},
    {32, "recomendado_por", "", 50, "Otras"},
    {33, "SOLICITANTE", "", 50, "E-MAIL"},
    {28, "RETIVA_IdRetencion", "v_ta_percepcion", 10, "Codigo Percepcion de IVA"},
    {29, "RETIBR_IdRetencion", "v_ta_percepcion", 10, "Codigo Percepcion I.Btos."},
};

}  // namespace

void FrmMvVentas::construyeCabecera(QWidget* contenedor, QGridLayout* grilla) {
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  // The code search of the header boxes: the box's text before its validation, then on key up
  // the search over the box (every use of the search box passes its failures over).
  ui::KeyHandlers teclas;
  teclas.KeyDown = [this](QWidget* control, int&, int) { BusquedaCodigo1->TextoKeyDown = ui::Text(control); };
  teclas.KeyUp = [this](QWidget* control, int& KeyCode, int) {
    try {
      ui::CodeSearchPopup& caja = *BusquedaCodigo1;
      caja.CadenaConexion = data::gDB().gConnString;
      caja.Usuario = data::Session::current().UsuarioLogeado;
      caja.TextoBusqueda = ui::Text(control);
      estado.mCampoActivo = control;
      common::BuscaCodigoTabla(caja, *control, KeyCode);
    } catch (const rt::RuntimeError&) {
    }
  };
  auto* eventos = new ui::KeyEvents(std::move(teclas), this);
  int n = 0;
  for (const DefinicionCampo& c : kCampos) {
    auto* caja = registro.add(new QLineEdit(contenedor), QStringLiteral("TXTFIELDS"), c.indice, QLatin1String(ui::kTextBox));
    caja->setObjectName(QStringLiteral("TXTFIELDS"));
    ui::setDataField(caja, QString::fromLatin1(c.dataField));
    ui::setTag(caja, QString::fromLatin1(c.tag));
    ui::setMaxLength(*caja, c.largo);
    eventos->attach(caja);
    const QString titulo = QString::fromUtf8(c.titulo);
    caja->setToolTip(titulo);
    const int fila = 1 + n / 4;
    const int columna = (n % 4) * 2;
    grilla->addWidget(new QLabel(titulo, contenedor), fila, columna);
    grilla->addWidget(caja, fila, columna + 1);
    ++n;
  }
}

QLineEdit* FrmMvVentas::CampoCabecera(const QString& DataField) const {
  const ui::ControlArray txt = ui::WidgetRegistry::of(const_cast<FrmMvVentas*>(this)).array(QStringLiteral("TXTFIELDS"));
  for (int i : txt.indexes())
    if (ui::DataField(txt(i)).compare(DataField, Qt::CaseInsensitive) == 0) return txt.as<QLineEdit>(i);
  return nullptr;
}

void FrmMvVentas::CampoSucursal9999() {
  if (QLineEdit* sucursal = CampoCabecera(QStringLiteral("Sucursal"))) sucursal->setText(QStringLiteral("9999"));
}

}  // namespace voucher
