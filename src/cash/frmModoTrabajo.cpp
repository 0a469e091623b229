// The work-mode window: the settings read at load and written by Aceptar.
#include "cash/frmModoTrabajo.h"

#include "common/Codigos.h"
#include "data/Settings.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/WidgetRegistry.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cash {

namespace {

using common::es;

// Gives every write of this window the same trailing arguments to GrabaCfg, so the callers differ
// only in key and value.
void graba(const QString& clave, const QString& valor) {
  data::GrabaCfg(clave, rt::Value(valor), QString(), false, QStringLiteral("DATOS"), true);
}

}  // namespace

// Load and Aceptar both build their keys from this text; changing its form would leave the
// settings already stored under the old keys unread.
QString frmModoTrabajo::Equipo() { return helper::sistema().NombreEquipo().toUpper(); }

// Only builds and wires the controls; no setting is read until Form_Load. The widgets have the
// dialog or one of its groups as parent, so Qt deletes them with it.
frmModoTrabajo::frmModoTrabajo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmModoTrabajo"));
  setWindowTitle(QStringLiteral("Configuración modo de trabajo "));
  setFixedSize(rt::twipsToPixels(QSize(6600, 5400)));
  auto* modo = new QGroupBox(QStringLiteral("Modo de trabajo para este equipo"), this);
  ui::Move(modo, 120, 120, 6360, 1800);
  lblcfggral = new QLabel(modo);
  lblcfggral->setObjectName(QStringLiteral("lblcfggral"));
  ui::Move(lblcfggral, 120, 300, 6000, 285);
  // The order fixes the meaning of each index: Form_Load and cmdAceptar_Click pair 0 with "P", 1
  // with "N" and 2 with anything else.
  const char* modos[] = {"Modo PUNTO DE VENTA", "Modo completo", "Tomar configuración general"};
  for (int i = 0; i < 3; ++i) {
    optmodo[i] = new QRadioButton(QString::fromUtf8(modos[i]), modo);
    optmodo[i]->setObjectName(QStringLiteral("optmodo"));
    // The three buttons share one object name, so the registry entry carries the index that tells
    // them apart.
    ui::WidgetRegistry::of(this).add(optmodo[i], QStringLiteral("optmodo"), i, QLatin1String(ui::kOptionButton));
    ui::Move(optmodo[i], 240, 660 + i * 360, 5000, 300);
  }
  new QLabel(QStringLiteral("Tipo de comprobante habitual"), this);
  // Picks up the label just made as the last one found, children being listed in order of
  // creation; another label created in between would be moved instead.
  auto* habitual = findChildren<QLabel*>().last();
  ui::Move(habitual, 120, 2040, 3000, 285);
  // Left to right: eFC, FP, TK, RM.
  const struct {
    // Position in OptTC2, not on screen: eFC is drawn first yet is element 2.
    int indice;
    const char* texto;
    const char* color;
  } tipos[] = {{2, "eFC", "green"}, {1, "FP", "orange"}, {0, "TK", "blue"}, {3, "RM", "black"}};
  // A button group is exclusive by default, so checking one of these buttons releases the other.
  auto* grupo = new QButtonGroup(this);
  int x = 120;
  for (const auto& t : tipos) {
    auto* b = new QPushButton(QLatin1String(t.texto), this);
    b->setObjectName(QStringLiteral("OptTC2"));
    b->setCheckable(true);
    // Push buttons in a QDialog are auto-default; without this, Enter in the text box could press
    // a voucher button and overwrite what was typed.
    b->setAutoDefault(false);
    b->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; }").arg(QLatin1String(t.color)));
    grupo->addButton(b);
    ui::Move(b, x, 2400, 1000, 480);
    // 1000 wide plus a gap of 80: the buttons start at 120, 1200, 2280 and 3360, and the last ends
    // at 4360, short of the text box at 4560.
    x += 1080;
    OptTC2[t.indice] = b;
    // The click comes after the loop and its table are gone, so the lambda takes a copy of the
    // index, not the reference t.
    const int i = t.indice;
    connect(b, &QPushButton::clicked, this, [this, i] { OptTC2_Click(i); });
  }
  txtCpteDef = new QLineEdit(this);
  txtCpteDef->setObjectName(QStringLiteral("txtCpteDef"));
  ui::Move(txtCpteDef, 4560, 2490, 1400, 315);
  // Radio buttons exclude each other within one parent; a group box of their own keeps the format
  // choice independent of the work mode.
  auto* formato = new QGroupBox(QString::fromUtf8("Formato de impresión "), this);
  ui::Move(formato, 120, 3000, 6360, 900);
  OptA4 = new QRadioButton(QStringLiteral("A4"), formato);
  Opt58 = new QRadioButton(QStringLiteral("58MM"), formato);
  Opt80 = new QRadioButton(QStringLiteral("80MM"), formato);
  OptPersonalizado = new QRadioButton(QStringLiteral("Personalizado"), formato);
  int fx = 240;
  for (QRadioButton* o : {OptA4, Opt58, Opt80, OptPersonalizado}) {
    ui::Move(o, fx, 360, 1500, 300);
    fx += 1500;
  }
  OptA4->setObjectName(QStringLiteral("OptA4"));
  Opt58->setObjectName(QStringLiteral("Opt58"));
  Opt80->setObjectName(QStringLiteral("Opt80"));
  OptPersonalizado->setObjectName(QStringLiteral("OptPersonalizado"));
  cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  ui::Move(cmdAceptar, 2880, 4200, 1700, 600);
  ui::Move(cmdCancelar, 4680, 4200, 1700, 600);
  connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

frmModoTrabajo::~frmModoTrabajo() = default;

void frmModoTrabajo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Load();
}

void frmModoTrabajo::closeEvent(QCloseEvent* event) {
  // Set before the base class handles the close, since that rejects the dialog and emits its
  // signals; a slot reading the mark then finds it set.
  Descargar = true;
  QDialog::closeEvent(event);
}

void frmModoTrabajo::Form_Load() {
  // A show event arrives at every showing; without this guard a reload would overwrite choices
  // still on screen.
  if (cargado_) return;
  cargado_ = true;
  const QString pc = Equipo();
  // 1.
  const QString modo = data::Cfg(QStringLiteral("ModoTpv_") + pc).trimmed();
  // A blank or unknown mode falls to button 2, the general configuration, so one button is checked
  // whatever is stored.
  optmodo[es(modo, "P") ? 0 : es(modo, "N") ? 1 : 2]->setChecked(true);
  // 2.
  txtCpteDef->setText(data::Cfg(pc + QStringLiteral("_VELM_CPTE_PC")).trimmed());
  // 3-4.
  if (data::Cfg(QStringLiteral("FormatoImpresionEfactura")).trimmed().isEmpty())
    graba(QStringLiteral("FormatoImpresionEfactura"), QStringLiteral("PERSONALIZADO"));
  // The setting is read again after the blank case above has been filled in. Only a value other
  // than PERSONALIZADO lets the folder decide the button.
  if (es(data::Cfg(QStringLiteral("FormatoImpresionEfactura")), "PERSONALIZADO")) {
    OptPersonalizado->setChecked(true);
  } else {
    // The format is recognised by the digits in the folder: RPTS_EFACTURA80MM checks Opt80,
    // RPTS_EFACTURA58MM checks Opt58, and plain RPTS_EFACTURA, with neither, checks OptA4.
    const QString carpeta = data::CarpetaFormulariosEfactura();
    (carpeta.contains(QLatin1String("80")) ? Opt80 : carpeta.contains(QLatin1String("58")) ? Opt58 : OptA4)->setChecked(true);
  }
  // 5.
  lblcfggral->setText(QString::fromUtf8("Configuración General Modo : ") +
                      (data::Cfg(QStringLiteral("ModoTPVConsFinal")) == QLatin1String("SI") ? QStringLiteral("PUNTO DE VENTA")
                                                                                            : QStringLiteral("NORMAL")));
}

// Only fills the text box, which is what Aceptar stores, so a typed code counts as much as a
// button. Index must be 0 to 3, as the array access is unchecked.
void frmModoTrabajo::OptTC2_Click(int Index) { txtCpteDef->setText(OptTC2[Index]->text()); }

// Each of the three writes has its own guard, so one that throws does not keep the others from
// running, and the window closes as accepted either way.
void frmModoTrabajo::cmdAceptar_Click() {
  const QString pc = Equipo();
  rt::pasaPorAlto<std::exception>([&] {
    // The general choice is stored as an empty text, which Form_Load reads as neither "P" nor "N"
    // and so shows as button 2 again.
    graba(QStringLiteral("ModoTpv_") + pc, optmodo[0]->isChecked()   ? QStringLiteral("P")
                                           : optmodo[1]->isChecked() ? QStringLiteral("N")
                                                                     : QString());
  });
  rt::pasaPorAlto<std::exception>([&] { graba(pc + QStringLiteral("_VELM_CPTE_PC"), txtCpteDef->text().trimmed()); });
  rt::pasaPorAlto<std::exception>([&] {
    // With OptPersonalizado checked there is no folder name, and the return below leaves the
    // workstation's stored folder as it was.
    const char* carpeta = Opt80->isChecked() ? "RPTS_EFACTURA80MM" : Opt58->isChecked() ? "RPTS_EFACTURA58MM"
                                            : OptA4->isChecked()  ? "RPTS_EFACTURA"
                                                                  : nullptr;
    if (!carpeta) return;
    helper::ClsUtiles& u = helper::utiles();
    graba(pc + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA"), u.AgregaBarra(u.AgregaBarra(rt::programFolder()) + QLatin1String(carpeta)));
  });
  done(QDialog::Accepted);
}

// Writes nothing and does not put the controls back, so choices abandoned here are stored if the
// same window is shown again and accepted.
void frmModoTrabajo::cmdCancelar_Click() { done(QDialog::Rejected); }

}  // namespace cash
