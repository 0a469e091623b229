// The header's controls, built once with the window, and their events (with the perception
// codes' move to the detail panel, which is built after the header): the text-box array
// TXTFIELDS (each box known by its DataField, with its Tag, the table its lookups read, its
// maximum length and the label beside it), laid out as the voucher reads them: the customer
// block, the voucher's own number, the applied voucher, the commercial terms, the remarks and the
// perception codes; the six description labels lblDesc beside their codes.
#include "voucher/FrmMvVentas.h"

#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/CajaNotas.h"
#include "voucher/header/Cabecera.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <map>

namespace voucher {

namespace {

struct CampoCabeceraDef {
  int indice;
  const char* dataField;
  const char* tag;
  int largo;  // 0: any length
  const char* titulo;
};

constexpr CampoCabeceraDef kCampos[] = {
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

// The rows of the header, each a run of boxes by DataField; the boxes of one title (the number,
// the applied voucher) follow each other under that title.
const char* const kFilas[][6] = {
    {"CUENTA", "SucursalCuenta", "Nombre", nullptr},
    {"DOMICILIO", "CODIGOPOSTAL", "TELEFONO", nullptr},
    {"LOCALIDAD", "IDPROVINCIA", "CONDICIONIVA", nullptr},
    {"DOCUMENTOTIPO", "DOCUMENTONUMERO", nullptr},
    {"SUCURSAL", "NUMERO", "LETRA", "AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"},
    {"Fecha", "IDCOND_CPRA_VTA", "IdMotivoVta", nullptr},
    {"IDLISTA", "IdVendedor", "CLASEPR", "NroComprobanteAsociado", nullptr},
    {"CodigoImputacion", "PorcRecargo", "Devoluciones", "IDDEPOSITO", "ADICIONALDMD", nullptr},
    {"SOLICITANTE", nullptr},
    {"CONCEPTO", "recomendado_por", nullptr},
    {"RETIVA_IdRetencion", "RETIBR_IdRetencion", nullptr},  // moved to the detail panel
};

// The description labels: the code they describe and the column that holds the description.
struct DescripcionDef {
  const char* dataField;
  const char* tag;
};
constexpr DescripcionDef kDescripciones[] = {
    {"IDPROVINCIA", "dESCRIPCION"}, {"CONDICIONIVA", "DESCRIPCION"}, {"IdVendedor", "Nombre"},
    {"IdLista", "Nombre"},          {"IDCOND_CPRA_VTA", "Descripcion"}, {"IdMotivoVta", "Descripcion"},
};

// Characters a box shows: its maximum length up to 50; a box of any length as a code of 10.
int anchoEnCaracteres(int largo) { return largo <= 0 ? 10 : std::min(largo, 50); }
// A long box (name, address) grows with its row and shrinks to 20 characters, so that each row
// of the header fits a 1280-pixel screen beside the company's panel.
int minimoEnCaracteres(int largo) { return std::min(anchoEnCaracteres(largo), 20); }

const CampoCabeceraDef* definicion(const char* campo) {
  for (const CampoCabeceraDef& c : kCampos)
    if (QLatin1String(c.dataField) == QLatin1String(campo)) return &c;
  return nullptr;
}

class FocoCabecera : public QObject {
 public:
  FocoCabecera(QObject* padre, std::function<void(QWidget*, bool entra)> f) : QObject(padre), f_(std::move(f)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && o->isWidgetType())
      f_(static_cast<QWidget*>(o), e->type() == QEvent::FocusIn);
    return false;
  }

 private:
  std::function<void(QWidget*, bool)> f_;
};

int AnchoMinimoCaja(const QFontMetrics& fm, int largo) {
  return fm.horizontalAdvance(QString(minimoEnCaracteres(largo), QLatin1Char('0'))) + 12;
}

}  // namespace

void FrmMvVentas::construyeCabecera(QWidget* contenedor, QGridLayout* grilla) {
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  const QFontMetrics fm(contenedor->font());
  std::map<QString, QLineEdit*> cajas;
  for (const CampoCabeceraDef& c : kCampos) {
    auto* caja = registro.add(new QLineEdit(contenedor), QStringLiteral("TXTFIELDS"), c.indice, QLatin1String(ui::kTextBox));
    caja->setObjectName(QStringLiteral("TXTFIELDS"));
    ui::setDataField(caja, QString::fromLatin1(c.dataField));
    ui::setTag(caja, QString::fromLatin1(c.tag));
    ui::setMaxLength(*caja, c.largo);
    caja->setToolTip(QString::fromUtf8(c.titulo));
    caja->setMinimumWidth(AnchoMinimoCaja(fm, c.largo));
    if (anchoEnCaracteres(c.largo) <= 15) caja->setMaximumWidth(AnchoMinimoCaja(fm, c.largo) + 24);
    cajas[QLatin1String(c.dataField)] = caja;
  }

  // The description labels, bound to the codes they describe; the province's and the VAT
  // condition's lie on a hidden frame.
  auto* ocultas = new QFrame(contenedor);
  ocultas->setObjectName(QStringLiteral("FrmDescripcionesOcultas"));
  auto* filaOcultas = new QHBoxLayout(ocultas);
  filaOcultas->setContentsMargins(0, 0, 0, 0);
  ocultas->hide();
  std::map<QString, QLabel*> descripciones;
  int n = 0;
  for (const DescripcionDef& d : kDescripciones) {
    auto* l = registro.add(new QLabel(contenedor), QStringLiteral("lblDesc"), n, QLatin1String(ui::kLabel));
    l->setObjectName(QStringLiteral("lblDesc"));
    ui::setDataField(l, QLatin1String(d.dataField));
    ui::setTag(l, QLatin1String(d.tag));
    l->setMinimumWidth(fm.horizontalAdvance(QString(20, QLatin1Char('x'))));
    if (n < 2) {
      l->setParent(ocultas);
      filaOcultas->addWidget(l);
    }
    descripciones[QString::fromLatin1(d.dataField).toUpper()] = l;
    ++n;
  }

  const int primera = grilla->rowCount();
  int fila = primera;
  for (const auto& def : kFilas) {
    auto* caja = new QHBoxLayout;
    caja->setSpacing(4);
    QString tituloAnterior;
    for (const char* campo : def) {
      if (!campo) break;
      const CampoCabeceraDef* c = definicion(campo);
      QLineEdit* box = cajas[QLatin1String(campo)];
      const QString titulo = QString::fromUtf8(c->titulo);
      if (!titulo.isEmpty() && titulo != tituloAnterior) {
        if (caja->count() > 0) caja->addSpacing(12);
        auto* l = new QLabel(titulo, contenedor);
        l->setBuddy(box);
        caja->addWidget(l);
      }
      tituloAnterior = titulo;
      caja->addWidget(box, anchoEnCaracteres(c->largo) > 15 ? 1 : 0);
      const auto d = descripciones.find(QString::fromLatin1(campo).toUpper());
      if (d != descripciones.end() && d->second->parentWidget() == contenedor) caja->addWidget(d->second, 1);
    }
    caja->addStretch(0);
    grilla->addLayout(caja, fila++, 0, 1, 8);
  }
  grilla->addWidget(ocultas, fila, 0, 1, 8);
}

QLabel* FrmMvVentas::TituloDeCaja(const QWidget* caja) {
  if (!caja || !caja->window()) return nullptr;
  for (QLabel* l : caja->window()->findChildren<QLabel*>())
    if (l->buddy() == caja) return l;
  return nullptr;
}

void FrmMvVentas::conectaCabecera() {
  const ui::ControlArray txt = ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS"));

  // The perception codes lie on the detail panel, below the grids.
  if (auto* detalle = qobject_cast<QBoxLayout*>(FrmDetalle->layout())) {
    auto* percepciones = new QFrame(FrmDetalle);
    percepciones->setObjectName(QStringLiteral("FrmPercepcionesDetalle"));
    auto* fila = new QHBoxLayout(percepciones);
    fila->setContentsMargins(0, 0, 0, 0);
    for (const char* campo : {"RETIVA_IdRetencion", "RETIBR_IdRetencion"}) {
      QLineEdit* caja = CampoCabecera(QLatin1String(campo));
      if (!caja) continue;
      if (QLabel* titulo = TituloDeCaja(caja)) {
        titulo->setParent(percepciones);
        fila->addWidget(titulo);
      }
      caja->setParent(percepciones);
      fila->addWidget(caja);
      fila->addSpacing(12);
    }
    fila->addStretch(1);
    detalle->addWidget(percepciones);
  }
  ui::KeyHandlers teclas;
  teclas.KeyDown = [this](QWidget* control, int& KeyCode, int Shift) {
    if (control == CmbTC) {
      const int antes = KeyCode;
      cabecera().CmbTC_KeyDown(KeyCode, Shift);
      // Delete and Backspace become Left: the previous entry.
      if (KeyCode == ui::vbKeyLeft && antes != ui::vbKeyLeft) {
        if (CmbTC->currentIndex() > 0) {
          CmbTC->setCurrentIndex(CmbTC->currentIndex() - 1);
          cabecera().CmbTC_Click();
        }
        KeyCode = 0;
      }
    } else if (control == CmbMoneda) {
      cabecera().CmbMoneda_KeyDown(KeyCode, Shift);
    } else if (control == txtReparto) {
      cabecera().txtReparto_KeyDown(KeyCode, Shift);
    } else if (control != TxtCliente) {
      cabecera().TXTFIELDS_KeyDown(ui::Index(control), KeyCode, Shift);
    }
  };
  teclas.KeyPress = [this](QWidget* control, int& KeyAscii) {
    if (control == CmbTC) cabecera().CmbTC_KeyPress(KeyAscii);
    else if (control == CmbMoneda) cabecera().CmbMoneda_KeyPress(KeyAscii);
    else if (control == TxtCliente) cabecera().TxtCliente_KeyPress(KeyAscii);
    else if (control != txtReparto) cabecera().TXTFIELDS_KeyPress(ui::Index(control), KeyAscii);
  };
  teclas.KeyUp = [this](QWidget* control, int& KeyCode, int Shift) {
    if (ui::Index(control) >= 0 && ui::WidgetRegistry::of(this).as<QLineEdit>(QStringLiteral("TXTFIELDS"), ui::Index(control)) == control)
      cabecera().TXTFIELDS_KeyUp(ui::Index(control), KeyCode, Shift);
  };
  auto* eventos = new ui::KeyEvents(std::move(teclas), this);
  for (int i : txt.indexes()) eventos->attach(txt(i));
  for (QWidget* w : std::initializer_list<QWidget*>{CmbTC, CmbMoneda, txtReparto, TxtCliente}) eventos->attach(w);

  auto* foco = new FocoCabecera(this, [this](QWidget* w, bool entra) {
    if (w == txtReparto) {
      if (entra) cabecera().txtReparto_GotFocus();
      else cabecera().txtReparto_LostFocus();
    } else if (!entra) {
      cabecera().TXTFIELDS_LostFocus(ui::Index(w));
    }
  });
  for (int i : txt.indexes()) {
    txt(i)->installEventFilter(foco);
    ui::setValidate(txt(i), [this, i](bool& Cancel) { cabecera().TXTFIELDS_Validate(i, Cancel); });
  }
  txtReparto->installEventFilter(foco);

  connect(CmbMoneda, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cabecera().CmbMoneda_Click(); });
  ui::setValidate(CmbMoneda, [this](bool& Cancel) { cabecera().CmbMoneda_Validate(Cancel); });
}

}  // namespace voucher
