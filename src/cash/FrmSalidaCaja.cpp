// The window: its controls, opening and defaults, the business units and the numbering fill,
// the field rules with their messages, the lookups, the keys and the keypad.
#include "cash/FrmSalidaCaja.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/ConfigFormulario.h"
#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/Scripts.h"
#include "common/UCTecladoNum.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/ExisteCliPro.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cash {

namespace {

// Every text box is registered under this array name, and TxtFields, Campo and CamposValidos all
// find the boxes through it, so the string has to be the same in each place.
const QString kArreglo = QStringLiteral("TxtFields");
const QString kConcepto = QStringLiteral("Egreso de caja");
const QString kTitulo = QStringLiteral("KV - Aviso al Usuario");

// One row per text box of the window. campo becomes the data field, by which the rules and Campo
// recognise the box; tag decides which lookup ConsultaCampoActivo opens, and an empty tag means
// the box has none. The row's position becomes the control index, so TC is 0, SUCURSAL 1 and
// Observaciones 8.
struct Caja {
  const char* campo;
  const char* tag;
  int largo;  // 0: no limit
  int l, t, w, h;
};

// In index order, which is the order of the whole-form check.
const Caja kCajas[] = {
    {"TC", "VT_TA_CPTE", 4, 1500, 420, 700, 300},    {"SUCURSAL", "", 4, 2260, 420, 600, 300},
    {"NUMERO", "", 8, 2920, 420, 1100, 300},         {"LETRA", "", 1, 4080, 420, 360, 300},
    {"CuentaContra", "MA_CUENTAS", 20, 1500, 1140, 1600, 300}, {"Fecha", "FECHA", 10, 1500, 1500, 1200, 300},
    {"Importe", "", 0, 1500, 1860, 1600, 300},       {"Cuenta", "MA_CUENTAS", 20, 1500, 780, 1600, 300},
    {"Observaciones", "", 254, 1500, 2220, 5200, 600},
};

using common::sinBlancos::es;

// Changes only the palette's Base colour, the background behind the text, and leaves the rest of
// the palette as it was.
void fondo(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
}

// The label is owned by padre, so callers that drop the returned pointer leak nothing. Only labels
// whose text changes later need to be kept.
QLabel* etiqueta(QWidget* padre, const QString& texto, int l, int t, int w) {
  auto* e = new QLabel(texto, padre);
  ui::Move(e, l, t, w, 285);
  return e;
}

// Load, defaults, business units and lookups go past a failing step without a word.
rt::StepRunner silencioso(const QString& rutina) {
  // Answering "ignore" to any error abandons the failing step and lets the next one run. Whatever
  // shares a step is lost together, which is why independent assignments sit in steps of their
  // own.
  return rt::StepRunner(rutina, [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
}

}  // namespace

// Only builds the controls. Defaults and data are read on the first load, so TC_DEFAULT and
// CUENTA_DEFAULT count only if they are set before the window is first shown.
FrmSalidaCaja::FrmSalidaCaja(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSalidaCaja"));
  setWindowTitle(QStringLiteral("Movimientos de Caja"));
  setFixedSize(rt::twipsToPixels(QSize(10300, 4700)));
  construyeControles();
}

FrmSalidaCaja::~FrmSalidaCaja() = default;

// Runs once, from the constructor. The key handler object must exist before the loop that attaches
// each box to it, and the event filters for the remaining widgets go in last because findChildren
// sees only what has already been created.
void FrmSalidaCaja::construyeControles() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  auto* marco = new QGroupBox(QStringLiteral(" Datos del Asiento "), this);
  ui::Move(marco, 120, 120, 7000, 3000);
  etiqueta(marco, QStringLiteral("Comprobante"), 120, 420, 1300);
  etiqueta(marco, QStringLiteral("Medio de Pago"), 120, 780, 1300);
  etiqueta(marco, QStringLiteral("Imputacion"), 120, 1140, 1300);
  etiqueta(marco, QStringLiteral("Fecha"), 120, 1500, 1300);
  etiqueta(marco, QStringLiteral("Importe"), 120, 1860, 1300);
  etiqueta(marco, QStringLiteral("Concepto"), 120, 2220, 1300);
  // "..." stands for "no valid code yet"; the field rules put it back in these three labels when a
  // code is refused.
  lblTC = etiqueta(marco, QStringLiteral("..."), 4500, 420, 2400);
  lblcuenta = etiqueta(marco, QStringLiteral("..."), 3200, 780, 3700);
  lblCuentaContra = etiqueta(marco, QStringLiteral("..."), 3200, 1140, 3700);
  lblTC->setObjectName(QStringLiteral("lblTC"));
  lblcuenta->setObjectName(QStringLiteral("lblcuenta"));
  lblCuentaContra->setObjectName(QStringLiteral("lblCuentaContra"));

  // The handlers receive the key by reference, so they can change it. The cast limits them to line
  // edits, whatever widget the event came from.
  teclas_ = new ui::KeyEvents(ui::KeyHandlers{[this](QWidget* c, int& k, int s) {
                                                if (auto* e = qobject_cast<QLineEdit*>(c)) txtFields_KeyDown(*e, k, s);
                                              },
                                              [this](QWidget* c, int& k) {
                                                if (auto* e = qobject_cast<QLineEdit*>(c)) txtFields_KeyPress(*e, k);
                                              },
                                              {}},
                              this);
  int indice = 0;
  // The running index follows the table order, and CamposValidos later checks in that same order.
  // Moving a row therefore changes both the box's index and the moment its rule runs.
  for (const Caja& c : kCajas) {
    auto* e = r.add(new QLineEdit(marco), kArreglo, indice++, QLatin1String(ui::kTextBox));
    e->setObjectName(kArreglo);
    ui::setDataField(e, QLatin1String(c.campo));
    ui::setTag(e, QLatin1String(c.tag));
    if (c.largo > 0) ui::setMaxLength(*e, c.largo);
    ui::Move(e, c.l, c.t, c.w, c.h);
    teclas_->attach(e);
    e->installEventFilter(this);
  }
  // Stays disabled until inicializa has given it a date and enables it again.
  Campo(QStringLiteral("Fecha"))->setEnabled(false);

  etiqueta(this, QStringLiteral("Tipo de Movimiento"), 7300, 120, 2800);
  CmbTipo = new QComboBox(this);
  CmbTipo->setObjectName(QStringLiteral("CmbTipo"));
  CmbTipo->setEditable(true);
  ui::Move(CmbTipo, 7300, 420, 2800, 315);
  etiqueta(this, QStringLiteral("Unidad de Negocio:"), 7300, 840, 2800);
  cboUNegocio = new QComboBox(this);
  cboUNegocio->setObjectName(QStringLiteral("cboUNegocio"));
  ui::Move(cboUNegocio, 7300, 1140, 2800, 315);
  // Numbering depends on the business unit, so a new choice asks for new numbers. Index -1 means
  // the list has just been emptied and there is no unit to number for.
  connect(cboUNegocio, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) AsignaNumeracion();
  });

  auto* destino = new QGroupBox(QStringLiteral("Destino"), this);
  ui::Move(destino, 7300, 1560, 2800, 1560);
  Optdonde[0] = new QRadioButton(QStringLiteral("Pantalla"), destino);
  Optdonde[1] = new QRadioButton(QStringLiteral("Impresora"), destino);
  for (int i = 0; i < 2; ++i) {
    Optdonde[i]->setObjectName(QStringLiteral("Optdonde"));
    r.add(Optdonde[i], QStringLiteral("Optdonde"), i, QLatin1String(ui::kOptionButton));
  }
  // Screen order is the reverse of index order: the printer option, index 1, is on the left and
  // the screen option, index 0, on the right. Code that reads Optdonde must go by the index.
  ui::Move(Optdonde[1], 120, 240, 1300, 285);
  ui::Move(Optdonde[0], 1440, 240, 1300, 285);
  Optdonde[1]->setChecked(true);
  ChkImprimir = new QCheckBox(QStringLiteral("&Hoja A4/Carta"), destino);
  ChkImprimirComandera = new QCheckBox(QStringLiteral("&Comandera 80mm"), destino);
  ChkImprimirFiscal = new QCheckBox(QStringLiteral("&Fiscal"), destino);
  ChkImprimir->setObjectName(QStringLiteral("ChkImprimir"));
  ChkImprimirComandera->setObjectName(QStringLiteral("ChkImprimirComandera"));
  ChkImprimirFiscal->setObjectName(QStringLiteral("ChkImprimirFiscal"));
  for (QCheckBox* c : {ChkImprimir, ChkImprimirComandera, ChkImprimirFiscal}) {
    r.add(c, c->objectName(), -1, QLatin1String(ui::kCheckBox));
    ui::setDataField(c, QStringLiteral("VELM_ImprimirSalidaCaja"));
  }
  ui::Move(ChkImprimir, 120, 600, 2500, 285);
  ui::Move(ChkImprimirComandera, 120, 900, 2500, 285);
  ui::Move(ChkImprimirFiscal, 120, 1200, 2500, 285);
  ChkImprimirFiscal->setVisible(false);
  ChkImprimir->installEventFilter(this);

  UCTecladoNum1 = new common::UCTecladoNum(this);
  UCTecladoNum1->setObjectName(QStringLiteral("UCTecladoNum1"));
  ui::Move(UCTecladoNum1, 120, 3240, 4400, 1300);
  // Writes into the text box that last had the focus, since pressing the keypad may take the focus
  // away. setText replaces the whole content and passes through neither the key rules nor
  // CampoValida; the value is checked later, on Enter or in the whole-form check.
  connect(UCTecladoNum1, &common::UCTecladoNum::ValorTecleado, this, [this](const QString& v) {
    if (mIndiceActivo >= 0 && TxtFields(mIndiceActivo)) TxtFields(mIndiceActivo)->setText(v);
  });
  connect(UCTecladoNum1, &common::UCTecladoNum::OKPulsado, this, [this] { focusNextChild(); });

  CmdConsultarDatos = new QPushButton(QStringLiteral("Consultar"), this);
  CmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
  CmdSalir = new QPushButton(QStringLiteral("Salir"), this);
  CmdConsultarDatos->setObjectName(QStringLiteral("CmdConsultarDatos"));
  CmdGuardar->setObjectName(QStringLiteral("CmdGuardar"));
  CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
  ui::Move(CmdConsultarDatos, 4700, 3600, 1700, 500);
  ui::Move(CmdGuardar, 6500, 3600, 1700, 500);
  ui::Move(CmdSalir, 8300, 3600, 1700, 500);
  // In a QDialog, Enter presses an auto-default button. Here Enter validates the current box and
  // moves on, so without this line it could also fire Consultar.
  for (QPushButton* b : {CmdConsultarDatos, CmdGuardar, CmdSalir}) b->setAutoDefault(false);
  // The buttons send the same action names as the keys handled in eventFilter, so both routes end
  // in EjecutaAccion.
  connect(CmdConsultarDatos, &QPushButton::clicked, this, [this] { EjecutaAccion(QStringLiteral("CONSULTAR")); });
  connect(CmdGuardar, &QPushButton::clicked, this, [this] { EjecutaAccion(QStringLiteral("GRABAR")); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] { EjecutaAccion(QStringLiteral("SALIR")); });

  // Key preview: F2, F5 and Esc whichever control has the focus.
  for (QWidget* w : findChildren<QWidget*>())
    if (!qobject_cast<QLineEdit*>(w) && w != ChkImprimir) w->installEventFilter(this);
}

// The const_cast is there only because the registry is reached through a non-const widget; the
// window itself is not changed.
QLineEdit* FrmSalidaCaja::TxtFields(int Index) const {
  return ui::WidgetRegistry::of(const_cast<FrmSalidaCaja*>(this)).as<QLineEdit>(kArreglo, Index);
}

// Finds a box by its data field rather than its index. Callers use the result without a null test,
// so the name passed must be one of those in kCajas.
QLineEdit* FrmSalidaCaja::Campo(const QString& DataField) const {
  const ui::ControlArray a = ui::WidgetRegistry::of(const_cast<FrmSalidaCaja*>(this)).array(kArreglo);
  return a.as<QLineEdit>(common::gTexto().ClsID(DataField, a));
}

// ---- Opening and closing ----

void FrmSalidaCaja::showEvent(QShowEvent* event) {
  // The base class runs first, so the window already counts as visible when Form_Load decides
  // whether to move the focus. This is called on each showing; cargado_ keeps the load from
  // repeating.
  QDialog::showEvent(event);
  Form_Load();
}

void FrmSalidaCaja::Form_Load() {
  if (cargado_) return;
  // Set before the steps run, so a nested or later call returns at once, even if some step failed.
  // A window shown again keeps what its boxes held.
  cargado_ = true;
  rt::StepRunner paso = silencioso(QStringLiteral("Form_Load"));
  paso.ejecuta([&] {
    paso([&] { helper::utiles().CentraFormulario(*this); });
    paso([&] { data::ConfiguraFormulario(*this); });
    paso([&] {
      mCampoActivo = nullptr;
      mIndiceActivo = -1;
      mError = mDuplicado = mValidandoTodo = false;
    });
    paso([&] { inicializa(); });
    paso([&] { cboUNegocio->setEnabled(true); });
    paso([&] { common::RecuperaConfigFormulario(*this, QString()); });
    paso([&] {
      CmbTipo->clear();
      CmbTipo->addItems({QStringLiteral("Egresos"), QStringLiteral("INGRESOS")});
      CmbTipo->setCurrentIndex(0);
    });
    paso([&] {
      // As Enter in the date box; the focus moves on only in the shown window (a window loaded
      // before it shows must not send its Tab to the window below).
      QLineEdit* fecha = Campo(QStringLiteral("Fecha"));
      // The date may come from the server and still be outside the configured range. In that case
      // the user sees the message at opening and mError keeps the focus on the date box.
      CampoValida(*fecha);
      if (!mError && isVisible()) common::gTexto().ClsKeyDown(ui::vbKeyReturn);
    });
  });
}

void FrmSalidaCaja::Form_Unload() {
  // A failure to store the settings is swallowed, so it cannot stop the window from closing.
  rt::pasaPorAlto<std::exception>([&] { common::GrabaConfigFormulario(*this, QString()); });
}

// Fills the boxes with their starting values, each in its own step. The order matters at the end:
// the business units load after the TC box is filled, because that load finishes by asking for the
// numbering of whatever TC holds.
void FrmSalidaCaja::inicializa() {
  rt::StepRunner paso = silencioso(QStringLiteral("inicializa"));
  QLineEdit* tc = Campo(QStringLiteral("TC"));
  QLineEdit* fecha = Campo(QStringLiteral("Fecha"));
  paso.ejecuta([&] {
    paso([&] { tc->setText(data::Cfg(QStringLiteral("TPV_TCEGRESO"))); });
    // A default given by the caller replaces the configured one just written. Without it nothing
    // is numbered here, and the numbering comes from CargaUnidadesNegocio further down.
    if (!TC_DEFAULT.isEmpty()) {
      paso([&] { tc->setText(TC_DEFAULT); });
      paso([&] { AsignaNumeracion(); });
      paso([&] {
        lblTC->setText(data::gDB().DatosTabla(QStringLiteral("VT_TA_CPTE"), TC_DEFAULT, QStringLiteral("DESCRIPCION"),
                                              QStringLiteral("CODIGO")));
      });
    }
    if (!CUENTA_DEFAULT.isEmpty()) {
      paso([&] { Campo(QStringLiteral("Cuenta"))->setText(CUENTA_DEFAULT); });
      paso([&] {
        lblcuenta->setText(data::gDB().DatosTabla(QStringLiteral("MA_CUENTAS"), CUENTA_DEFAULT,
                                                  QStringLiteral("Descripcion"), QStringLiteral("Codigo")));
      });
    }
    paso([&] {
      // A date already in the box is kept; the server's date is used only when the box is blank.
      if (fecha->text().trimmed().isEmpty())
        fecha->setText(common::FechaServidor().toString(QStringLiteral("dd/MM/yyyy")).left(10));
      fecha->setEnabled(true);
    });
    paso([&] { Campo(QStringLiteral("Importe"))->clear(); });
    paso([&] { Campo(QStringLiteral("Observaciones"))->setText(kConcepto); });
    // Only the code is written. Its description label stays as it was until the box's rule runs
    // and looks the account up.
    paso([&] { Campo(QStringLiteral("CuentaContra"))->setText(data::Cfg(QStringLiteral("TPV_CUENTAEGRESO"))); });
    paso([&] { CargaUnidadesNegocio(QString()); });
    paso([&] { UCTecladoNum1->setImporte(QString()); });
  });
}

// Builds the list in two steps. The first adds at most one entry, taken from the requested code,
// or else from the logged-in user's unit, or else from the first unit in the table. The second
// appends the units whose code starts with A, leaving out the one already added. The first entry
// ends up selected.
void FrmSalidaCaja::CargaUnidadesNegocio(const QString& Codigo) {
  helper::ClsUtiles& u = helper::utiles();
  data::DB_Dll& b = data::gDB();
  // Clearing and filling change the current index, and each change would otherwise call
  // AsignaNumeracion while the list is half built.
  QSignalBlocker bloqueo(cboUNegocio);
  cboUNegocio->clear();
  // The code takes a fixed four-character column, followed by a space and the description: "A1"
  // with "Norte" gives "A1", three spaces, "Norte". AsignaNumeracion gets the code back by taking
  // the first four characters and trimming them, so the two must change together.
  auto entrada = [&](const rt::Value& codigo, const rt::Value& descripcion) {
    return u.RellenaDerecha(rt::toText(u.ValorCampo(codigo)), 4) + QLatin1Char(' ') + rt::toText(u.ValorCampo(descripcion));
  };
  QString primero;
  rt::StepRunner paso = silencioso(QStringLiteral("CargaUnidadesNegocio"));
  paso.ejecuta([&] {
    paso([&] {
      db::Recordset rs;
      if (!Codigo.isEmpty()) {
        QString sql = QStringLiteral("Select * from v_ta_unidadnegocio  where codigo = ") +
                      db::textLiteral(u.AjustaCodigo(Codigo, 4));
        b.AbrirRecordset(sql, rs);
        if ((rs.State() != 0) && !rs.EOF()) {
          primero = rt::toText(u.ValorCampo(rs.value(QStringLiteral("codigo"))));
          cboUNegocio->addItem(entrada(rs.value(QStringLiteral("codigo")), rs.value(QStringLiteral("descripcion"))));
        }
        // Leaves only this step. The units starting with A are still added below, also when a
        // specific code was asked for and even if it was not found.
        return;
      }
      QString sql = QStringLiteral(
                        "Select unegocio,descripcion from ta_usuarios inner join v_ta_unidadnegocio on unegocio = codigo "
                        "where nombre = ") +
                    db::textLiteral(data::Session::current().UsuarioLogeado);
      b.AbrirRecordset(sql, rs);
      if ((rs.State() != 0) && !rs.EOF()) {
        primero = rt::toText(u.ValorCampo(rs.value(QStringLiteral("unegocio"))));
        cboUNegocio->addItem(entrada(rs.value(QStringLiteral("unegocio")), rs.value(QStringLiteral("descripcion"))));
        return;
      }
      QString todas = QStringLiteral("Select codigo,descripcion from v_ta_unidadnegocio ");
      b.AbrirRecordset(todas, rs);
      if ((rs.State() != 0) && !rs.EOF()) {
        primero = rt::toText(u.ValorCampo(rs.value(QStringLiteral("codigo"))));
        cboUNegocio->addItem(entrada(rs.value(QStringLiteral("codigo")), rs.value(QStringLiteral("descripcion"))));
      }
    });
    paso([&] {
      db::Recordset rs;
      QString sql = QStringLiteral("Select * from v_ta_unidadnegocio where codigo like 'A%' order by codigo");
      b.AbrirRecordset(sql, rs);
      // The code of the entry already listed, brought to four-character form so that the loop can
      // recognise it and not list it twice.
      const QString ya = u.AjustaCodigo(primero, 4);
      for (; (rs.State() != 0) && !rs.EOF(); rs.MoveNext()) {
        const QString codigo = rt::toText(u.ValorCampo(rs.value(QStringLiteral("codigo"))));
        if (codigo != ya) cboUNegocio->addItem(entrada(rs.value(QStringLiteral("codigo")), rs.value(QStringLiteral("descripcion"))));
      }
    });
  });
  bloqueo.unblock();
  if (cboUNegocio->count() > 0) {
    // Qt selects the first item by itself when it is added to an empty list, and the signals were
    // blocked then. This call therefore usually changes nothing and emits nothing, so the
    // numbering has to be requested explicitly on the next line.
    cboUNegocio->setCurrentIndex(0);
    AsignaNumeracion();
  }
}

// Replaces branch, number and letter with those proposed for the current TC and business unit;
// anything typed there before is lost. Errors are not caught here and pass to the caller.
void FrmSalidaCaja::AsignaNumeracion() {
  QLineEdit* suc = Campo(QStringLiteral("SUCURSAL"));
  QLineEdit* nro = Campo(QStringLiteral("NUMERO"));
  QLineEdit* letra = Campo(QStringLiteral("LETRA"));
  const QString tc = Campo(QStringLiteral("TC"))->text();
  // Without a voucher type there is nothing to number, so the three boxes are emptied and locked
  // until a type is entered.
  if (tc.trimmed().isEmpty()) {
    for (QLineEdit* e : {suc, nro, letra}) {
      e->clear();
      e->setEnabled(false);
    }
    return;
  }
  QString s, n, l;
  // Starts as false, so the three boxes stay locked unless the numbering routine allows editing.
  bool modifica = false;
  accounting::Obtener_Nro_Comprobante(tc, s, n, l, modifica, true, QString(), cboUNegocio->currentText().left(4).trimmed(),
                                      false);
  suc->setText(s);
  nro->setText(n);
  letra->setText(l);
  for (QLineEdit* e : {suc, nro, letra}) e->setEnabled(modifica);
}

// ---- Field rules ----

void FrmSalidaCaja::falla(QLineEdit& Caja, const QString& Mensaje) {
  // mError is how a refusal travels: CampoValida returns nothing, and its callers test this flag.
  // The focus is set after the message because the box can take it only once the modal dialog has
  // closed.
  mError = true;
  ui::MsgBox(Mensaje, ui::vbCritical | ui::vbOKOnly, kTitulo);
  rt::pasaPorAlto<std::exception>([&] { Caja.setFocus(Qt::OtherFocusReason); });
}

// Looks the account up and applies one of two opposite rules. The payment account must have a
// MedioDePago; the contra account must have none, must not be a title and must be enabled for cash
// and banks. No account can satisfy both. On success the box and its label are filled from the
// record found.
bool FrmSalidaCaja::validaCuenta(QLineEdit& Caja, bool contra) {
  QString codigo = Caja.text().trimmed();
  db::Recordset rs;
  bool porOpcional = false;
  // All three tests come before the first read of a column: lookup refused, recordset not open, or
  // no row.
  if (!lookup::ExisteCuenta(codigo, rs, true, porOpcional) || !(rs.State() != 0) || rs.EOF()) {
    falla(Caja, contra ? QStringLiteral("La cuenta ingresada no es válida") : QStringLiteral("La cuenta ingresada es incorrecta."));
    return false;
  }
  helper::ClsUtiles& u = helper::utiles();
  const QString medio = rt::toText(u.ValorCampo(rs.value(QStringLiteral("MedioDePago")))).trimmed();
  const QString descripcion = rt::toText(u.ValorCampo(rs.value(QStringLiteral("Descripcion"))));
  const QString cuenta = rt::toText(u.ValorCampo(rs.value(QStringLiteral("Codigo")))).trimmed();
  if (!contra) {
    if (medio.isEmpty()) {
      falla(Caja, QStringLiteral("La cuenta ingresada es incorrecta. Debe ser una cuenta utilizada como Debitos/Creditos "
                                 "bancarios"));
      return false;
    }
    // Writes back the code from the record, which may differ from what was typed.
    Caja.setText(cuenta);
    lblcuenta->setText(descripcion);
    return true;
  }
  // A null column counts as false and any nonzero number as true, so 1 and -1 are treated alike.
  auto verdadero = [&](const char* columna) {
    const rt::Value v = rs.value(QString::fromLatin1(columna));
    return !v.isNull() && rt::CDbl(v) != 0;
  };
  if (!medio.isEmpty() || verdadero("Titulo") || !verdadero("CAJAYBANCO")) {
    falla(Caja, QStringLiteral("La cuenta ingresada no es válida, no se permite utilizar cuentas de medio de pago, las "
                               "cuentas deben estar habilitadas para caja y bancos"));
    return false;
  }
  Caja.setText(cuenta);
  lblCuentaContra->setText(descripcion);
  return true;
}

// Checks one box by its data field and may also rewrite it and its label. mError is cleared first,
// so afterwards it describes this box alone. A box with no branch here, such as Observaciones, is
// accepted as it is.
void FrmSalidaCaja::CampoValida(QLineEdit& Caja) {
  mError = false;
  const QString texto = Caja.text();
  const QString campo = ui::DataField(&Caja);
  if (es(campo, "Fecha")) {
    if (!rt::IsDate(rt::Value(texto)) || texto.trimmed().isEmpty()) {
      falla(Caja, QString::fromUtf8("Debe ingresar un formato de fecha válido."));
      return;
    }
    // Reached only after IsDate has accepted the text, so the conversion has a valid date to work
    // on.
    if (!accounting::FechaOperativaValida(rt::CDate(rt::Value(texto))))
      falla(Caja, QString::fromUtf8("La fecha ingresada no respeta los rangos informados en la configuración"));
  } else if (es(campo, "Cuenta")) {
    if (texto.trimmed().isEmpty()) falla(Caja, QStringLiteral("Debe ingresar una cuenta"));
    else validaCuenta(Caja, false);
    // mError was cleared on entry, so it is set here only if this account was refused. The label
    // must not go on describing an earlier account.
    if (mError) lblcuenta->setText(QStringLiteral("..."));
  } else if (es(campo, "Importe")) {
    if (!rt::IsNumeric(rt::Value(texto))) {
      falla(Caja, QStringLiteral("Debe ingresar un valor numerico"));
      return;
    }
    // Any number: a negative one keeps the sides of its kind, the save writes its sign.
    Caja.setText(common::FmtMoneda(texto, -1, false));
  } else if (es(campo, "TC")) {
    // Reset before the checks, so each early return leaves the label without the description of
    // the previous type.
    lblTC->setText(QStringLiteral("..."));
    if (texto.trimmed().isEmpty()) {
      falla(Caja, QStringLiteral("Debe ingresar un tipo de comprobante"));
      return;
    }
    db::Recordset rs;
    // The lookup also hands back the row, from which the description is read below without a
    // second query.
    if (!data::gDB().ExisteEnTabla(QStringLiteral("VT_TA_CPTE"), texto, QStringLiteral("CODIGO"), &rs)) {
      falla(Caja, QString::fromUtf8("El TC ingresado no es válido"));
      return;
    }
    lblTC->setText(rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("DESCRIPCION")))));
    // Skipped during the whole-form check. TC is checked first, and renumbering at that point
    // would overwrite the branch, number and letter on screen just before their own rules run.
    if (!mValidandoTodo) AsignaNumeracion();
  } else if (es(campo, "SUCURSAL") || es(campo, "NUMERO") || es(campo, "LETRA")) {
    if (texto.trimmed().isEmpty()) {
      falla(Caja, QString::fromUtf8("Debe ingresar un número de comprobante"));
      return;
    }
    // Pads to a fixed width: branch 3 becomes 0003 and, on the next line, number 125 becomes
    // 00000125. The letter is left as typed.
    if (es(campo, "SUCURSAL")) Caja.setText(rt::Format(rt::Value(texto), QStringLiteral("0000")));
    if (es(campo, "NUMERO")) Caja.setText(rt::Format(rt::Value(texto), QStringLiteral("00000000")));
  } else if (es(campo, "CUENTACONTRA")) {
    // The data field was stored as CuentaContra, so this branch relies on the comparison ignoring
    // case. The label is reset first and validaCuenta fills it only on success.
    lblCuentaContra->setText(QStringLiteral("..."));
    if (texto.trimmed().isEmpty()) {
      falla(Caja, QStringLiteral("Debe ingresar una cuenta de contra partida"));
      return;
    }
    validaCuenta(Caja, true);
  }
}

// Runs each box's rule in index order and stops at the first refusal, so the user gets one message
// and the focus lands on that box. It is more than a test: the rules also reformat the boxes and
// refresh the labels.
bool FrmSalidaCaja::CamposValidos() {
  mValidandoTodo = true;
  const ui::ControlArray a = ui::WidgetRegistry::of(this).array(kArreglo);
  bool valido = true;
  for (int i : a.indexes()) {
    CampoValida(*a.as<QLineEdit>(i));
    if (mError) {
      valido = false;
      break;
    }
  }
  mValidandoTodo = false;
  return valido;
}

// ---- Lookups ----

void FrmSalidaCaja::ConsultaCampoActivo() {
  // Works on the box that last had the focus, which is still remembered when the Consultar button
  // has taken it. Before any box has been focused there is nothing to look up.
  QLineEdit* caja = mCampoActivo;
  if (!caja) return;
  const QString tag = ui::Tag(caja);
  const QString campo = ui::DataField(caja);
  rt::StepRunner paso = silencioso(QStringLiteral("ConsultaCampoActivo"));
  // A return inside the inner step leaves only that step. This flag tells the code after it that
  // the box has no lookup, so no Enter is simulated for it.
  bool consultado = true;
  paso.ejecuta([&] {
    paso([&] {
      // The date goes into the picker by reference and comes back in the same variable, so the
      // picker starts from what the box holds.
      if (es(tag, "FECHA")) {
        QString fecha = caja->text();
        helper::utiles().PideFecha(fecha);
        caja->setText(fecha);
        return;
      }
      QString tabla, where;
      if (es(tag, "MA_CUENTAS")) {
        tabla = QStringLiteral("MA_CUENTAS");
        where = es(campo, "CuentaContra")
                    ? QStringLiteral("(MEDIODEPAGO='' or MEDIODEPAGO IS NULL) and titulo = 0 AND CAJAYBANCO = 1")
                    : QStringLiteral("(MEDIODEPAGO<>'' and MEDIODEPAGO IS NOT NULL) and titulo = 0");
      } else if (es(tag, "VT_TA_CPTE")) {
        tabla = QStringLiteral("VT_TA_CPTE");
      } else {
        consultado = false;
        return;
      }
      lookup::Lib_ClsCons3& g = lookup::gConsulta();
      g.CampoDevuelto = QStringLiteral("CODIGO");
      QString busqueda;
      g.ConsultaSearch(tabla, &g.CmpsDevueltos, QString(), busqueda, where, QString(), false, QString());
      caja->setText(rt::toText(helper::utiles().ValorCampo(g.ValorDevuelto)).trimmed());
    });
    if (!consultado) return;
    // Comes before the simulated Enter, because accepting the box sends a Tab, which moves on from
    // whichever control has the focus.
    paso([&] { caja->setFocus(Qt::OtherFocusReason); });
    paso([&] {
      // Treats the chosen value as if the user had typed it and pressed Enter: it is validated,
      // its label is filled and the focus advances.
      int tecla = ui::vbKeyReturn;
      txtFields_KeyDown(*caja, tecla, 0);
    });
  });
}

// ---- Keys and focus ----

void FrmSalidaCaja::txtFields_GotFocus(QLineEdit& Caja) {
  // These two are not cleared when the focus leaves, so the keypad and the lookup still know which
  // box they serve.
  mCampoActivo = &Caja;
  mIndiceActivo = ui::Index(&Caja);
  fondo(&Caja, QColor(Qt::cyan));
  Caja.selectAll();
}

// A key that ClsValidar recognises, such as Enter, first runs the box's rule. A refused value
// stops here, so the focus stays on the box. Observaciones is checked but never passes the key on,
// so Enter does not leave it.
void FrmSalidaCaja::txtFields_KeyDown(QLineEdit& Caja, int& KeyCode, int) {
  common::Dll_Texto& t = common::gTexto();
  if (!t.ClsValidar(KeyCode)) return;
  CampoValida(Caja);
  if (mError) return;
  if (es(ui::DataField(&Caja), "Observaciones")) return;
  t.ClsKeyDown(KeyCode);
}

void FrmSalidaCaja::txtFields_KeyPress(QLineEdit& Caja, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    // Enter was already dealt with on key down; setting the key to zero drops the character.
    KeyAscii = 0;
    return;
  }
  if (es(ui::DataField(&Caja), "Fecha")) {
    // Adds the slashes while a date is typed. With "05" in the box the next digit finds two
    // characters and gets "05/" in front of it; with "05/03" it gets "05/03/". Backspace is
    // excluded, as otherwise deleting at those lengths would add a slash instead.
    if (KeyAscii != ui::vbKeyBack) {
      const int largo = Caja.text().size();
      if (largo == 2 || largo == 5) {
        Caja.setText(Caja.text() + QLatin1Char('/'));
        Caja.setCursorPosition(Caja.text().size());
      }
    }
    return;
  }
  common::gTexto().ClsDatosOk(Caja, KeyAscii);
}

bool FrmSalidaCaja::eventFilter(QObject* watched, QEvent* event) {
  auto* caja = qobject_cast<QLineEdit*>(watched);
  // Only the indexed boxes of the array get the focus handling; their colour marks the active one.
  if (caja && ui::Index(caja) >= 0) {
    if (event->type() == QEvent::FocusIn) txtFields_GotFocus(*caja);
    if (event->type() == QEvent::FocusOut) fondo(caja, QColor(Qt::white));
  }
  if (watched == ChkImprimir && event->type() == QEvent::FocusOut)
    rt::pasaPorAlto<std::exception>([&] {
      // The print choice is stored when the focus leaves the check box, not at each click. A
      // failure to store it is ignored.
      data::GrabaCfg(QStringLiteral("VELM_ImprimirSalidaCaja"), rt::Value(ChkImprimir->isChecked() ? 1 : 0), QString(), false,
                     QStringLiteral("DATOS"), true);
    });
  // Returning true consumes the key, so the focused control does not see it as well. F2 saves, F5
  // consults and Esc exits through EjecutaAccion, which also keeps Esc from reaching QDialog's own
  // handling.
  if (event->type() == QEvent::KeyPress) {
    const int codigo = ui::keyCodeOf(*static_cast<QKeyEvent*>(event));
    if (codigo == 113) {
      EjecutaAccion(QStringLiteral("GRABAR"));
      return true;
    }
    if (codigo == 116) {
      EjecutaAccion(QStringLiteral("CONSULTAR"));
      return true;
    }
    if (codigo == ui::vbKeyEscape) {
      EjecutaAccion(QStringLiteral("SALIR"));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace cash
