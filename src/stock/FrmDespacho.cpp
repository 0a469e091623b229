/*
 * Runs a modal form that edits three texts held as public members. The constructor builds the
 * boxes and registers them by name, index and data field, and the other methods find them again
 * through those keys. The first show copies the members into the boxes and picks the mode from
 * Aduana, so the members must be set before that. Accepting copies the boxes back and checks them
 * before closing; cancelling empties the members first. Focus changes are tracked so that the
 * origin lookup can return to the box last used.
 */
#include "stock/FrmDespacho.h"

#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "lookup/Def_QConsulta.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

namespace {

const QString kAtencion = QStringLiteral("Atención");
constexpr int kF2 = ui::vbKeyF1 + 1;
constexpr int kF5 = ui::vbKeyF1 + 4;
constexpr int kLargoDespacho = 25;
constexpr int kLargoFecha = 10;

// Case is ignored but blanks are not trimmed, so the marker must arrive without spaces around it.
bool esPerecedero(const QString& aduana) {
  return aduana.compare(QLatin1String("PERECEDERO"), Qt::CaseInsensitive) == 0;
}

}  // namespace

FrmDespacho::FrmDespacho(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDespacho"));
  setWindowTitle(QString::fromUtf8("Información del Despacho"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);

  // In the form's tab order: dispatch, origin, customs office, then the buttons.
  struct Caja {
    int indice;
    const char* campo;
    int largo;
    int etiqueta;
    const char* texto;
  };
  const Caja cajas[] = {{1, "Despacho", kLargoDespacho, 4, "Despacho Nro."}, {0, "Origen", 4, 0, "Origen"},
                        {2, "Aduana", 50, 1, "Aduana"}};
  auto* grilla = new QGridLayout(this);
  int fila = 0;
  for (const Caja& c : cajas) {
    auto* etiqueta = r.add(new QLabel(QString::fromUtf8(c.texto), this), QStringLiteral("Label5"), c.etiqueta);
    auto* caja = r.add(new QLineEdit(this), QStringLiteral("TxtFields"), c.indice);
    // The data field is the key by which caja() finds a box and CampoValida() recognises the
    // origin, so these names must agree with the ones used there.
    ui::setDataField(caja, QLatin1String(c.campo));
    caja->setMaxLength(c.largo);
    grilla->addWidget(etiqueta, fila, 0);
    grilla->addWidget(caja, fila, 1);
    // The description label shares the origin's row; LblDesc is created only when this entry is
    // reached.
    if (c.indice == 0) {
      LblDesc = r.add(new QLabel(this), QStringLiteral("LblDesc"));
      LblDesc->setMinimumWidth(200);
      grilla->addWidget(LblDesc, fila, 2);
    }
    ++fila;
  }
  CmdAceptar = r.add(new QPushButton(QStringLiteral("&Aceptar"), this), QStringLiteral("CmdAceptar"));
  CmdConsultar = r.add(new QPushButton(QStringLiteral("C&onsultar"), this), QStringLiteral("CmdConsultar"));
  CmdCancelar = r.add(new QPushButton(QStringLiteral("&Cancelar"), this), QStringLiteral("CmdCancelar"));
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (QPushButton* b : {CmdAceptar, CmdConsultar, CmdCancelar}) {
    // In a dialog, auto-default buttons would be pressed by Enter, which here validates the box
    // and moves on.
    b->setAutoDefault(false);
    botones->addWidget(b);
  }
  grilla->addLayout(botones, fila, 0, 1, 3);
  // The window follows its layout, so it shrinks when the perishable mode hides rows.
  grilla->setSizeConstraint(QLayout::SetFixedSize);
  r.applyTabOrder();

  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });

  // The form previews F2 and F5; the boxes validate and move on Enter, Up and Down, and filter
  // what is typed by their tag.
  ui::KeyHandlers cajaTeclas = common::gTexto().teclado([this](QWidget* campo) {
    if (auto* c = qobject_cast<QLineEdit*>(campo)) CampoValida(*c);
  });
  ui::KeyHandlers teclas;
  // The box handlers are captured by copy because the local object ends with the constructor. F2
  // and F5 work from every attached control and return before the box handlers see them; other
  // keys reach those handlers only from a text box.
  teclas.KeyDown = [this, cajaTeclas](QWidget* control, int& KeyCode, int Shift) {
    if (KeyCode == kF2) {
      KeyCode = 0;
      CmdAceptar_Click();
      return;
    }
    if (KeyCode == kF5) {
      KeyCode = 0;
      CmdConsultar_Click();
      return;
    }
    if (qobject_cast<QLineEdit*>(control)) cajaTeclas.KeyDown(control, KeyCode, Shift);
  };
  teclas.KeyPress = cajaTeclas.KeyPress;
  auto* previa = new ui::KeyEvents(teclas, this);
  for (QWidget* w : r.controls()) previa->attach(w);
  // A second filter on the boxes, separate from the key one, for the focus handling in
  // eventFilter().
  for (int i = 0; i <= 2; ++i) TxtFields(i)->installEventFilter(this);
}

// The registry is reached through a non-const form, hence the cast in these const getters.
QLineEdit* FrmDespacho::TxtFields(int Index) const {
  return ui::WidgetRegistry::of(const_cast<FrmDespacho*>(this)).as<QLineEdit>(QStringLiteral("TxtFields"), Index);
}

QLabel* FrmDespacho::Label5(int Index) const {
  return ui::WidgetRegistry::of(const_cast<FrmDespacho*>(this)).as<QLabel>(QStringLiteral("Label5"), Index);
}

// Callers use the result without testing it, so the name must be one the constructor assigned.
QLineEdit* FrmDespacho::caja(const char* campo) const {
  const ui::ControlArray cajas = ui::WidgetRegistry::of(const_cast<FrmDespacho*>(this)).array(QStringLiteral("TxtFields"));
  return cajas.as<QLineEdit>(common::gTexto().ClsID(QLatin1String(campo), cajas));
}

void FrmDespacho::showEvent(QShowEvent* event) {
  // Loading happens once per object and before the base class handles the event, so the boxes have
  // their mode by then. Showing the same form again does not reload changed members.
  if (!cargado_) {
    cargado_ = true;
    Form_Load();
  }
  QDialog::showEvent(event);
}

bool FrmDespacho::eventFilter(QObject* watched, QEvent* event) {
  auto* c = qobject_cast<QLineEdit*>(watched);
  if (c && event->type() == QEvent::FocusIn) {
    // Remembered because pressing the lookup button takes the focus away from the box;
    // CmdConsultar_Click() goes back to it.
    ultimaCaja_ = ui::Index(c);
  } else if (c && event->type() == QEvent::FocusOut) {
    // On leaving, a box returns to black on white, whatever colours it had while focused.
    QPalette p = c->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    c->setPalette(p);
  }
  return QDialog::eventFilter(watched, event);
}

// AsignarDatos() must run before the mode is applied: the perishable branch then clears the origin
// and customs boxes it has just filled.
void FrmDespacho::Form_Load() {
  helper::utiles().CentraFormulario(*this);
  data::ConfiguraFormulario(*this);
  AsignarDatos();
  perecedero_ = esPerecedero(Aduana);
  QLineEdit* despacho = caja("Despacho");
  QLineEdit* origen = caja("Origen");
  QLineEdit* aduana = caja("Aduana");
  CmdConsultar->setVisible(!perecedero_);
  Label5(0)->setVisible(!perecedero_);
  Label5(1)->setVisible(!perecedero_);
  origen->setVisible(!perecedero_);
  aduana->setVisible(!perecedero_);
  LblDesc->setVisible(!perecedero_);
  if (!perecedero_) {
    Label5(4)->setText(QStringLiteral("Despacho Nro."));
    Label5(1)->setText(QStringLiteral("Aduana"));
    Label5(0)->setText(QStringLiteral("Origen"));
    ui::setTag(despacho, QString());
    // Restores the full length for the dispatch number and, with the empty tag above, drops any
    // date filter.
    despacho->setMaxLength(kLargoDespacho);
    return;
  }
  Label5(4)->setText(QStringLiteral("Vencimiento"));
  Label5(0)->setText(QString());
  Label5(1)->setText(QString());
  // Clearing the boxes keeps the marker from coming back: after accepting in this mode, Origen and
  // Aduana are returned empty.
  origen->clear();
  aduana->clear();
  LblDesc->clear();
  ui::setTag(despacho, QStringLiteral("FECHA"));
  // Ten characters hold a date such as 31/12/2025. Lowering the limit also cuts a longer text
  // already in the box.
  despacho->setMaxLength(kLargoFecha);
}

void FrmDespacho::AsignarDatos() {
  caja("Despacho")->setText(Despacho.trimmed());
  caja("Origen")->setText(Origen.trimmed());
  caja("Aduana")->setText(Aduana.trimmed());
  // Setting the text does not look up the description, so it is requested here.
  CampoValida(*caja("Origen"));
}

void FrmDespacho::TomarDatos() {
  Despacho = caja("Despacho")->text().trimmed();
  Origen = caja("Origen")->text().trimmed();
  Aduana = caja("Aduana")->text().trimmed();
}

void FrmDespacho::InicializaDatos() {
  Despacho.clear();
  Origen.clear();
  Aduana.clear();
}

void FrmDespacho::CampoValida(QLineEdit& Texto) {
  // The key handlers pass whichever box is being left, so anything but the origin is ignored.
  if (ui::DataField(&Texto).compare(QLatin1String("Origen"), Qt::CaseInsensitive) != 0) return;
  const QString origen = Texto.text().trimmed();
  if (origen.isEmpty()) return;
  db::Recordset rs;
  if (data::gDB().ExisteEnTabla(QStringLiteral("V_TA_ORIGEN"), origen, QStringLiteral("IdOrigen"), &rs))
    LblDesc->setText(rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("Descripcion")))));
  else
    LblDesc->clear();
  // Closed on both paths, whether the origin was found or not.
  data::gDB().CierraRecordset(rs);
}

void FrmDespacho::CmdAceptar_Click() {
  // The checks below read the members, so these are refreshed first; a refused attempt has
  // therefore already replaced them with the boxes' texts.
  TomarDatos();
  CampoValida(*caja("Origen"));
  // All three texts are required here, but an origin unknown to the table is still accepted. The
  // perishable mode asks only for the first box.
  if (!perecedero_ && (Origen.isEmpty() || Despacho.isEmpty() || Aduana.isEmpty())) {
    ui::MsgBox(QStringLiteral("Debe completar todos los campos"), ui::vbInformation, kAtencion);
    return;
  }
  if (perecedero_ && Despacho.isEmpty()) {
    ui::MsgBox(QStringLiteral("Debe completar la fecha de vencimiento"), ui::vbInformation, kAtencion);
    return;
  }
  accept();
}

void FrmDespacho::CmdCancelar_Click() {
  // Emptied before closing, since the caller tells a cancelled form by the empty texts.
  InicializaDatos();
  reject();
}

void FrmDespacho::CmdConsultar_Click() {
  QString tabla = QStringLiteral("v_ta_origen"), descripcion, clave, adicional, condicion;
  lookup::DefineQConsulta(tabla, descripcion, clave, adicional, true, condicion);
  // The lookup hands the chosen key back in clave, and the box takes it even if it is empty.
  caja("Origen")->setText(clave.trimmed());
  QLineEdit* ultima = TxtFields(ultimaCaja_);
  if (ultima) enterEn(*ultima);
}

// As Enter in the box: its description, then the focus moves on.
void FrmDespacho::enterEn(QLineEdit& c) {
  // The focus must be set first: ClsKeyDown receives only the key, not the box it is meant for.
  c.setFocus();
  CampoValida(c);
  common::gTexto().ClsKeyDown(ui::vbKeyReturn);
}

}  // namespace stock
