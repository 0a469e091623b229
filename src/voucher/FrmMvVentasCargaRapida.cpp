// The quick-entry bar FrmCB (the code, quantity and price boxes, the article's description and
// their heading) built around the boxes the article page already holds, the packages pop-up's
// accept button, and the wiring of the bar's, the pop-up's, the scale's, the cell editors' and
// the article-search menu's events to their handlers.
#include "voucher/FrmMvVentas.h"

#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include <functional>

namespace voucher {

namespace {

// Focus in and out of the bar's and the pop-up's boxes, with the reason of the move.
class FocoCargaRapida : public QObject {
 public:
  using Aviso = std::function<void(QWidget*, bool entra, Qt::FocusReason)>;
  FocoCargaRapida(Aviso aviso, QObject* padre) : QObject(padre), aviso_(std::move(aviso)) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if ((evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) && objeto->isWidgetType()) {
      const auto* foco = static_cast<QFocusEvent*>(evento);
      if (evento->type() == QEvent::FocusIn) {
        objeto->event(evento);  // the box's own focus handling first, so the selection made here stays
        aviso_(static_cast<QWidget*>(objeto), true, foco->reason());
        return true;
      }
      aviso_(static_cast<QWidget*>(objeto), false, foco->reason());
    }
    return false;
  }

 private:
  Aviso aviso_;
};

// A focus move to another control of the window, not to a box or a dialog that opened.
bool dentroDeLaVentana(Qt::FocusReason razon) {
  return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
}

QLabel* titulo(QWidget* padre, const char* texto, int indice) {
  auto* l = new QLabel(QLatin1String(texto), padre);
  l->setObjectName(QStringLiteral("LblTitulosCB_%1").arg(indice));
  return l;
}

}  // namespace

void FrmMvVentas::construyeCargaRapida() {
  QWidget* pagina = TxtAux1->parentWidget();
  FrmCB = new QFrame(pagina);
  FrmCB->setObjectName(QStringLiteral("FrmCB"));
  auto* rejilla = new QGridLayout(FrmCB);
  rejilla->setContentsMargins(0, 0, 0, 0);
  const char* const kTitulos[] = {"CODIGO", "DESCRIPCION", "CANTIDAD", "PRECIO"};
  QWidget* const cajas[] = {TxtAux1, LblDescAux, TxtAux2, TxtAux3};
  const int estiramiento[] = {2, 3, 1, 1};
  QBoxLayout* barra = nullptr;
  if (auto* v = qobject_cast<QBoxLayout*>(pagina->layout()))
    for (int i = 0; i < v->count() && !barra; ++i)
      if (auto* l = qobject_cast<QBoxLayout*>(v->itemAt(i)->layout()); l && l->indexOf(TxtAux1) >= 0) barra = l;
  const int lugar = barra ? barra->indexOf(TxtAux1) : -1;
  for (int i = 0; i < 4; ++i) {
    if (barra) barra->removeWidget(cajas[i]);
    rejilla->addWidget(titulo(FrmCB, kTitulos[i], i), 0, i);
    rejilla->addWidget(cajas[i], 1, i);
    rejilla->setColumnStretch(i, estiramiento[i]);
  }
  LblTitulosCB = qobject_cast<QLabel*>(rejilla->itemAtPosition(0, 0)->widget());
  TxtAux2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TxtAux3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  CmdCerrarAux = new QPushButton(QStringLiteral("X"), FrmCB);
  CmdCerrarAux->setObjectName(QStringLiteral("CmdCerrarAux"));
  CmdCerrarAux->setFocusPolicy(Qt::NoFocus);
  rejilla->addWidget(CmdCerrarAux, 1, 4);
  if (barra) barra->insertWidget(lugar, FrmCB, 7);
  FrmCB->hide();

  connect(ChkCodigoBarra, &QCheckBox::toggled, this, [this] { cabecera().ChkCodigoBarra_Click(); });
  connect(CmdCerrarAux, &QPushButton::clicked, this, [this] { cabecera().CmdCerrarAux_Click(); });
  connect(CMdPesar, &QPushButton::clicked, this, [this] { cabecera().CMdPesar_Click(); });
  // "Leer Balanza" (F11) clicks CMdPesar from the menu bar's table: one route to the scale.

  ui::KeyHandlers teclas;
  teclas.KeyDown = [this](QWidget* control, int& KeyCode, int Shift) {
    if (control == TxtAux1) cabecera().TxtAux1_KeyDown(KeyCode, Shift);
  };
  teclas.KeyPress = [this](QWidget* control, int& KeyAscii) {
    if (control == TxtAux1) cabecera().TxtAux1_KeyPress(KeyAscii);
    else if (control == TxtAux2) cabecera().TxtAux2_KeyPress(KeyAscii);
    else if (control == TxtAux3) cabecera().TxtAux3_KeyPress(KeyAscii);
    else if (control == txtBlKG[0] || control == txtBlKG[1]) grillas().txtBlKG_KeyPress(control == txtBlKG[0] ? 0 : 1, KeyAscii);
  };
  auto* eventos = new ui::KeyEvents(std::move(teclas), this);
  for (QWidget* w : std::initializer_list<QWidget*>{TxtAux1, TxtAux2, TxtAux3, txtBlKG[0], txtBlKG[1]}) eventos->attach(w);

  auto* foco = new FocoCargaRapida(
      [this](QWidget* w, bool entra, Qt::FocusReason razon) {
        if (w == TxtAux1) entra ? cabecera().TxtAux1_GotFocus() : cabecera().TxtAux1_LostFocus();
        else if (w == TxtAux2) entra ? cabecera().TxtAux2_GotFocus() : cabecera().TxtAux2_LostFocus();
        else if (w == TxtAux3 && entra) cabecera().TxtAux3_GotFocus();
        else if (w == txtBlKG[0] || w == txtBlKG[1]) {
          const int i = w == txtBlKG[0] ? 0 : 1;
          if (entra) grillas().txtBlKG_GotFocus(i);
          else if (dentroDeLaVentana(razon)) grillas().txtBlKG_LostFocus(i);
        }
      },
      this);
  for (QWidget* w : std::initializer_list<QWidget*>{TxtAux1, TxtAux2, TxtAux3, txtBlKG[0], txtBlKG[1]})
    w->installEventFilter(foco);
  // Why the article editor lost the focus, for its Validate.
  txtEdit2->installEventFilter(new FocoCargaRapida(
      [this](QWidget*, bool entra, Qt::FocusReason razon) {
        if (!entra) estado.RazonSalidaEditorArticulo = razon;
      },
      this));

  // The packages pop-up's accept button, beside the quantity.
  CMDOK = new QPushButton(QStringLiteral("ok"), PctBLKG);
  CMDOK->setObjectName(QStringLiteral("CMDOK"));
  CMDOK->setFixedWidth(CMDOK->fontMetrics().horizontalAdvance(CMDOK->text()) + 28);  // not the style's 80 px
  if (auto* r = qobject_cast<QGridLayout*>(PctBLKG->layout())) r->addWidget(CMDOK, 1, 2);
  PctBLKG->adjustSize();
  connect(CMDOK, &QPushButton::clicked, this, [this] { grillas().CMDOK_Click(); });

  // The cell editors' key release and the article editor's Validate.
  TxtEdit->KeyUp = [this](int& k, int s) { grillas().txtEdit_KeyUp(k, s); };
  txtEdit2->KeyUp = [this](int& k, int s) { grillas().TxtEdit2_KeyUp(k, s); };
  txtEdit3->KeyUp = [this](int& k, int s) { grillas().txtEdit3_KeyUp(k, s); };
  txtEdit2->Validate = [this](bool& Cancel) { grillas().TxtEdit2_Validate(Cancel); };

  // The article search's kinds, by their place in the menu (from 1).
  connect(MnuTipoConsulta, &QMenu::triggered, this, [this](QAction* a) {
    grillas().TBarTipoConsulta_ButtonMenuClick(static_cast<int>(MnuTipoConsulta->actions().indexOf(a)) + 1);
  });
}

}  // namespace voucher
