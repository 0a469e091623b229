// The window: its controls, opening and empty state, the running totals and the balancing of
// line 12, focus and keys of the entry boxes, the window's key preview and the check of every
// box before a save; the code search's source.
#include "costcentres/FrmAsientoNDPRoNCPE.h"

#include "accounting/ast.h"
#include "common/BuscaCodigo.h"
#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace costcentres {

namespace {

constexpr int64_t kBlanco = 0xFFFFFF;
constexpr int64_t kGris = 0xE0E0E0;
constexpr int64_t kCian = 0xFFFF00;
constexpr int64_t kSistemaMenu = 0x80000004;

// One entry box: its index, DataField, Tag, width limit and place (twips).
struct Caja {
  int indice;
  const char* campo;
  const char* tag;
  int ancho;
  int l, t, w;
};

// In tab order: the header, then line by line account, debit and credit, last the motive.
constexpr int kFila0 = 1200, kAlto = 300;
constexpr int kColCuenta = 120, kColDebe = 5520, kColHaber = 6960;
constexpr int filaY(int linea) { return kFila0 + linea * kAlto; }

const Caja kCajas[] = {
    {2, "SUCURSAL", "", 4, 4200, 120, 600},
    {1, "NUMERO", "", 8, 4860, 120, 1100},
    {0, "LETRA", "", 1, 6020, 120, 360},
    {4, "FECHA", "FECHA", 10, 7440, 120, 1100},
    {5, "CONCEPTO", "", 100, 1560, 480, 7000},
    {6, "1", "MA_CUENTAS", 15, kColCuenta, filaY(1), 1500},   {36, "1D", "", 0, kColDebe, filaY(1), 1400},
    {11, "1H", "", 0, kColHaber, filaY(1), 1400},             {7, "2", "MA_CUENTAS", 15, kColCuenta, filaY(2), 1500},
    {10, "2D", "", 0, kColDebe, filaY(2), 1400},              {39, "2H", "", 0, kColHaber, filaY(2), 1400},
    {8, "3", "MA_CUENTAS1", 15, kColCuenta, filaY(3), 1500},  {17, "3D", "", 0, kColDebe, filaY(3), 1400},
    {12, "3H", "", 0, kColHaber, filaY(3), 1400},             {9, "4", "MA_CUENTAS1", 15, kColCuenta, filaY(4), 1500},
    {18, "4D", "", 0, kColDebe, filaY(4), 1400},              {13, "4H", "", 0, kColHaber, filaY(4), 1400},
    {22, "5", "MA_CUENTAS1", 15, kColCuenta, filaY(5), 1500}, {19, "5D", "", 0, kColDebe, filaY(5), 1400},
    {14, "5H", "", 0, kColHaber, filaY(5), 1400},             {23, "6", "MA_CUENTAS1", 15, kColCuenta, filaY(6), 1500},
    {20, "6D", "", 0, kColDebe, filaY(6), 1400},              {15, "6H", "", 0, kColHaber, filaY(6), 1400},
    {24, "7", "MA_CUENTAS1", 15, kColCuenta, filaY(7), 1500}, {21, "7D", "", 0, kColDebe, filaY(7), 1400},
    {16, "7H", "", 0, kColHaber, filaY(7), 1400},             {25, "8", "MA_CUENTAS1", 15, kColCuenta, filaY(8), 1500},
    {28, "8D", "", 0, kColDebe, filaY(8), 1400},              {29, "8H", "", 0, kColHaber, filaY(8), 1400},
    {26, "9", "MA_CUENTAS1", 15, kColCuenta, filaY(9), 1500}, {31, "9D", "", 0, kColDebe, filaY(9), 1400},
    {32, "9H", "", 0, kColHaber, filaY(9), 1400},             {27, "10", "MA_CUENTAS1", 15, kColCuenta, filaY(10), 1500},
    {34, "10D", "", 0, kColDebe, filaY(10), 1400},            {35, "10H", "", 0, kColHaber, filaY(10), 1400},
    {30, "11", "MA_CUENTAS1", 15, kColCuenta, filaY(11), 1500}, {37, "11D", "", 0, kColDebe, filaY(11), 1400},
    {38, "11H", "", 0, kColHaber, filaY(11), 1400},           {33, "12", "MA_CUENTAS1", 15, kColCuenta, filaY(12), 1500},
    {40, "12D", "", 0, kColDebe, filaY(12), 1400},            {3, "12H", "", 0, kColHaber, filaY(12), 1400},
    {41, "Motivo", "V_TA_MOTIVOCPRA", 4, 840, 240, 700},
};

void fondo(QWidget* w, int64_t bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, rt::colorFromBgr(bgr));
  w->setPalette(p);
}

QLabel* etiqueta(QWidget* padre, const QString& texto, int l, int t, int w,
                 Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* e = new QLabel(texto, padre);
  e->setAlignment(a);
  ui::Move(e, l, t, w, 285);
  return e;
}

using common::sinBlancos::es;

int lineaDe(const QString& campo) {
  QString n = campo.trimmed();
  if (n.endsWith(QLatin1Char('D'), Qt::CaseInsensitive) || n.endsWith(QLatin1Char('H'), Qt::CaseInsensitive)) n.chop(1);
  bool ok = false;
  const int linea = n.toInt(&ok);
  return ok ? linea : 0;
}

common::StepRunner protocolo(const QString& rutina) {
  return common::StepRunner(rutina, 18, [](const rt::RuntimeError& e, int botones, const QString& r) {
    return data::gDB().TratamientoErrores(e, botones, r);
  });
}

}  // namespace

const QStringList& FrmAsientoNDPRoNCPE::EstadosNuevos() {
  static const QStringList estados{QStringLiteral("0 - Pendiente de revision "),
                                   QStringLiteral("1 - En espera de Nota de Credito del Proveedor"),
                                   QStringLiteral("2 - Generar Nota de Debito al Proveedor"),
                                   QStringLiteral("3 - Liberar el pago total - En espera de Nota de Credito del Proveedor"),
                                   QStringLiteral("4 - Regularizado. ")};
  return estados;
}

FrmAsientoNDPRoNCPE::FrmAsientoNDPRoNCPE(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmAsientoNDPRoNCPE"));
  setWindowTitle(QStringLiteral("Diferencias pendientes"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(rt::twipsToPixels(QSize(10200, 6000)));
  construyeControles();
}

FrmAsientoNDPRoNCPE::~FrmAsientoNDPRoNCPE() = default;

void FrmAsientoNDPRoNCPE::construyeControles() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  UtilKit1 = new ui::ActionBar(this, ui::ActionBar::Orientacion::Horizontal);
  UtilKit1->setObjectName(QStringLiteral("UtilKit1"));
  ui::Move(UtilKit1, 0, 5300, 10200, 600);
  connect(UtilKit1, &ui::ActionBar::click, this, [this](const QString& a) { UtilKit1_click(a); });

  etiqueta(this, QStringLiteral("T. Cpte..........:"), 120, 120, 1200);
  CmbTC = new QComboBox(this);
  CmbTC->setObjectName(QStringLiteral("CmbTC"));
  ui::Move(CmbTC, 1320, 120, 1800, 300);
  etiqueta(this, QString::fromUtf8("Nº Cpte.......:"), 3200, 120, 1000);
  etiqueta(this, QStringLiteral("Fecha......:"), 6500, 120, 900);
  etiqueta(this, QStringLiteral("Concepto.......:"), 120, 480, 1400);
  etiqueta(this, QStringLiteral("Cuenta"), kColCuenta, 900, 1500);
  etiqueta(this, QStringLiteral("Detalle"), 1700, 900, 3600);
  etiqueta(this, QStringLiteral("Debe"), kColDebe, 900, 1400, Qt::AlignRight | Qt::AlignVCenter);
  etiqueta(this, QStringLiteral("Haber"), kColHaber, 900, 1400, Qt::AlignRight | Qt::AlignVCenter);

  // The motive and the state travel hidden: only a stored entry sets them.
  frmMotivo = new QFrame(this);
  frmMotivo->setObjectName(QStringLiteral("frmMotivo"));
  ui::Move(frmMotivo, 120, 4950, 9000, 600);
  frmMotivo->hide();
  etiqueta(frmMotivo, QStringLiteral("Motivo:"), 0, 240, 800);
  lblMot = etiqueta(frmMotivo, QStringLiteral("..."), 1600, 240, 2500);
  lblMot->setObjectName(QStringLiteral("lblMot"));
  etiqueta(frmMotivo, QStringLiteral("Nuevo Estado"), 4200, 0, 1500);
  dpdEstadoNuevo = new QComboBox(frmMotivo);
  dpdEstadoNuevo->setObjectName(QStringLiteral("dpdEstadoNuevo"));
  dpdEstadoNuevo->addItems(EstadosNuevos());
  dpdEstadoNuevo->setCurrentIndex(-1);
  ui::Move(dpdEstadoNuevo, 4200, 240, 4700, 300);

  teclas_ = new ui::KeyEvents(
      ui::KeyHandlers{
          [this](QWidget* c, int& k, int s) {
            if (auto* e = qobject_cast<QLineEdit*>(c)) txtFields_KeyDown(*e, k, s);
          },
          [this](QWidget* c, int& k) {
            if (auto* e = qobject_cast<QLineEdit*>(c)) txtFields_KeyPress(*e, k);
          },
          [this](QWidget* c, int& k, int s) {
            if (auto* e = qobject_cast<QLineEdit*>(c)) txtFields_KeyUp(*e, k, s);
          }},
      this);
  for (const Caja& c : kCajas) {
    QWidget* padre = c.indice == 41 ? static_cast<QWidget*>(frmMotivo) : this;
    auto* e = r.add(new QLineEdit(padre), QStringLiteral("txtFields"), c.indice, QLatin1String(ui::kTextBox));
    e->setObjectName(QStringLiteral("txtFields"));
    ui::setDataField(e, QLatin1String(c.campo));
    ui::setTag(e, QLatin1String(c.tag));
    if (c.ancho > 0) ui::setMaxLength(*e, c.ancho);
    const bool importe = c.ancho == 0;
    if (importe) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::Move(e, c.l, c.t, c.w, kAlto - 15);
    fondo(e, kBlanco);
    teclas_->attach(e);
    // The window's key preview comes first: it is installed last.
    e->installEventFilter(this);
    connect(e, &QLineEdit::textChanged, this, [this] { RecalculaTotales(); });
  }
  txtFields(11)->setEnabled(false);
  fondo(txtFields(11), kSistemaMenu);
  txtFields(36)->setEnabled(false);
  for (int n = 1; n <= 12; ++n) {
    auto* l = r.add(etiqueta(this, QStringLiteral("..."), 1700, filaY(n), 3700), QStringLiteral("lblFields"), n - 1);
    l->setObjectName(QStringLiteral("lblFields"));
    ui::setDataField(l, QString::number(n));
  }

  etiqueta(this, QStringLiteral("Totales:"), 4200, filaY(13) + 60, 1200, Qt::AlignRight | Qt::AlignVCenter);
  LblTotalDebe = etiqueta(this, QString(), kColDebe, filaY(13) + 60, 1400, Qt::AlignRight | Qt::AlignVCenter);
  LblTotalDebe->setObjectName(QStringLiteral("LblTotalDebe"));
  LblTotalHaber = etiqueta(this, QString(), kColHaber, filaY(13) + 60, 1400, Qt::AlignRight | Qt::AlignVCenter);
  LblTotalHaber->setObjectName(QStringLiteral("LblTotalHaber"));
  etiqueta(this, QStringLiteral("Dif:"), 4200, filaY(14) + 60, 1200, Qt::AlignRight | Qt::AlignVCenter);
  lblDif = etiqueta(this, QString(), kColHaber, filaY(14) + 60, 1400, Qt::AlignRight | Qt::AlignVCenter);
  lblDif->setObjectName(QStringLiteral("lblDif"));
  QFont negrita = lblDif->font();
  negrita.setBold(true);
  lblDif->setFont(negrita);
  chkImprimir = new QCheckBox(QStringLiteral("Imprimir Testigo"), this);
  chkImprimir->setObjectName(QStringLiteral("chkImprimir"));
  chkImprimir->setChecked(true);
  ui::Move(chkImprimir, 120, filaY(14) + 60, 2000, 285);

  fuente_ = std::make_unique<FuenteBusquedaNCPE>();
  BusquedaCodigo1 = new ui::CodeSearchPopup(this);
  BusquedaCodigo1->setObjectName(QStringLiteral("BusquedaCodigo1"));
  BusquedaCodigo1->setFuente(fuente_.get());
  ui::setCausesValidation(BusquedaCodigo1, false);
  BusquedaCodigo1->hide();
  connect(BusquedaCodigo1, &ui::CodeSearchPopup::Elegido, this, [this] { BusquedaCodigo1_Elegido(); });
  connect(BusquedaCodigo1, &ui::CodeSearchPopup::LostFocus, this, [this] { BusquedaCodigo1_LostFocus(); });
}

QLineEdit* FrmAsientoNDPRoNCPE::txtFields(int Index) const {
  return ui::WidgetRegistry::of(const_cast<FrmAsientoNDPRoNCPE*>(this)).as<QLineEdit>(QStringLiteral("txtFields"), Index);
}

QLineEdit* FrmAsientoNDPRoNCPE::Campo(const QString& DataField) const {
  const ui::ControlArray a = ui::WidgetRegistry::of(const_cast<FrmAsientoNDPRoNCPE*>(this)).array(QStringLiteral("txtFields"));
  return a.as<QLineEdit>(common::gTexto().ClsID(DataField, a));
}

QLabel* FrmAsientoNDPRoNCPE::lblFields(int Linea) const {
  return ui::WidgetRegistry::of(const_cast<FrmAsientoNDPRoNCPE*>(this)).as<QLabel>(QStringLiteral("lblFields"), Linea - 1);
}

void FrmAsientoNDPRoNCPE::Interruptor(InterruptorBarra Id, bool Valor) {
  switch (Id) {
    case InterruptorBarra::Listo: UtilKit1->setListo(Valor); break;
    case InterruptorBarra::PermiteGrabar: UtilKit1->setPermiteGrabar(Valor); break;
    case InterruptorBarra::PermiteConsulta: UtilKit1->setPermiteConsulta(Valor); break;
    case InterruptorBarra::Edicion1: UtilKit1->setEdicion(1, Valor); break;
    case InterruptorBarra::Edicion2: UtilKit1->setEdicion(2, Valor); break;
    case InterruptorBarra::Inicio1: UtilKit1->setInicio(1, Valor); break;
    case InterruptorBarra::Inicio2: UtilKit1->setInicio(2, Valor); break;
  }
}

bool FrmAsientoNDPRoNCPE::Interruptor(InterruptorBarra Id) const {
  switch (Id) {
    case InterruptorBarra::Listo: return UtilKit1->Listo();
    case InterruptorBarra::PermiteGrabar: return UtilKit1->PermiteGrabar();
    case InterruptorBarra::PermiteConsulta: return UtilKit1->PermiteConsulta();
    case InterruptorBarra::Edicion1: return UtilKit1->Edicion(1);
    case InterruptorBarra::Edicion2: return UtilKit1->Edicion(2);
    case InterruptorBarra::Inicio1: return UtilKit1->Inicio(1);
    case InterruptorBarra::Inicio2: return UtilKit1->Inicio(2);
  }
  return false;
}

// ---- Opening ----

void FrmAsientoNDPRoNCPE::Form_Load() {
  if (cargado_) return;
  cargado_ = true;
  common::StepRunner paso = protocolo(QString());
  paso.ejecuta([&] {
    paso([&] { helper::utiles().CentraFormulario(*this); });
    paso([&] { data::ConfiguraFormulario(*this); });
    paso([&] { BusquedaCodigo1->setVisible(false); });
    paso([&] { inicializa(); });
    paso([&] {
      for (InterruptorBarra i : {InterruptorBarra::Inicio2, InterruptorBarra::Inicio1, InterruptorBarra::Edicion1,
                                 InterruptorBarra::PermiteConsulta, InterruptorBarra::PermiteGrabar})
        Interruptor(i, false);
    });
  });
}

void FrmAsientoNDPRoNCPE::inicializa() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  common::StepRunner paso = protocolo(QStringLiteral("Inicializa"));
  paso.ejecuta([&] {
    paso([&] { common::gTexto().ClsInicializa(*this, 0, QStringLiteral(".."), QStringLiteral("txtfields")); });
    paso([&] { DetalleOn(false); });
    paso([&] {
      QString suc, nro, letra;
      bool modifica = false;
      accounting::Obtener_Nro_Comprobante(QStringLiteral("NCPE"), suc, nro, letra, modifica, true, FechaFac,
                                          data::Session::current().UnegocioSesion, false);
    });
    if (es(LadoCabecera, "D")) {
      paso([&] { Campo(QStringLiteral("2"))->setText(data::Cfg(QStringLiteral("CuentaDifMercaderia"))); });
      for (int n = 3; n <= 12; ++n)
        paso([&] { Campo(QString::number(n))->setText(data::Cfg(QStringLiteral("NCPE_") + QString::number(n))); });
    } else {
      for (int n = 1; n <= 12; ++n) {
        paso([&] {
          const QString linea = QString::number(n);
          QLineEdit* cuenta = Campo(linea);
          QLineEdit* debe = Campo(linea + QLatin1Char('D'));
          QLineEdit* haber = Campo(linea + QLatin1Char('H'));
          cuenta->setText(data::Cfg(QStringLiteral("NCPE_H") + linea));
          debe->setEnabled(true);
          haber->setEnabled(true);
          fondo(debe, n == 1 ? kSistemaMenu : kBlanco);
          fondo(haber, kBlanco);
          const int base = 5 + 3 * (n - 1);
          r.setTabIndex(cuenta, base);
          r.setTabIndex(debe, base + 1);
          r.setTabIndex(haber, base + 2);
        });
      }
    }
    for (int n = 1; n <= 12; ++n) paso([&] { CampoValida(*Campo(QString::number(n))); });
  });
}

void FrmAsientoNDPRoNCPE::DetalleOn(bool) {
  Interruptor(InterruptorBarra::Inicio2, false);
  Interruptor(InterruptorBarra::Inicio1, false);
  Interruptor(InterruptorBarra::PermiteGrabar, false);
  Interruptor(InterruptorBarra::PermiteConsulta, false);
  Interruptor(InterruptorBarra::Listo, true);
  Interruptor(InterruptorBarra::Inicio1, false);
  Interruptor(InterruptorBarra::Edicion2, false);
  Campo(QStringLiteral("FECHA"))->setEnabled(false);
}

// ---- Totals and balancing ----

rt::Money FrmAsientoNDPRoNCPE::importe(const QString& DataField) const {
  const QLineEdit* c = Campo(DataField);
  return c ? helper::utiles().TextoACurrency(c->text()) : rt::Money();
}

rt::Money FrmAsientoNDPRoNCPE::totalDebe() const { return helper::utiles().TextoACurrency(LblTotalDebe->text()); }
rt::Money FrmAsientoNDPRoNCPE::totalHaber() const { return helper::utiles().TextoACurrency(LblTotalHaber->text()); }

void FrmAsientoNDPRoNCPE::RecalculaTotales() {
  const ui::ControlArray a = ui::WidgetRegistry::of(this).array(QStringLiteral("txtFields"));
  if (a.Count() < 42 || !LblTotalDebe) return;  // still being built
  rt::Money debe, haber;
  for (int i : a.indexes()) {
    auto* c = a.as<QLineEdit>(i);
    const QString campo = ui::DataField(c).trimmed();
    const bool esDebe = campo.endsWith(QLatin1Char('D'), Qt::CaseInsensitive);
    const bool esHaber = campo.endsWith(QLatin1Char('H'), Qt::CaseInsensitive);
    if (!esDebe && !esHaber) continue;
    const int linea = lineaDe(campo);
    // An amount on a line without an account does not count.
    if (linea == 0 || Campo(QString::number(linea))->text().trimmed().isEmpty()) continue;
    (esDebe ? debe : haber) += helper::utiles().TextoACurrency(c->text());
  }
  LblTotalDebe->setText(common::FmtMoneda(debe, -1, false));
  LblTotalHaber->setText(common::FmtMoneda(haber, -1, false));
  Interruptor(InterruptorBarra::PermiteGrabar, LblTotalDebe->text() == LblTotalHaber->text());
  const rt::Money dif = totalDebe() - totalHaber();
  lblDif->setText(common::FmtMoneda(dif, -1, false));
  const rt::Money mostrada = helper::utiles().TextoACurrency(lblDif->text());
  QPalette p = lblDif->palette();
  p.setColor(QPalette::WindowText, mostrada < rt::Money() ? rt::colorFromBgr(0xFF)
                                   : mostrada > rt::Money() ? rt::colorFromBgr(0xFF0000)
                                                            : QColor(Qt::black));
  lblDif->setPalette(p);
}

void FrmAsientoNDPRoNCPE::Balancea(QLineEdit& Caja) {
  if (Caja.isEnabled()) fondo(&Caja, kBlanco);
  const rt::Money dif = helper::utiles().TextoACurrency(common::FmtMoneda(totalDebe() - totalHaber(), -1, false));
  if (!(dif > rt::Money())) return;
  QLineEdit* cuenta12 = txtFields(33);
  if (cuenta12->text().trimmed().isEmpty()) {
    if (CondIVA.isEmpty()) CondIVA = QStringLiteral("   1");
    QString iva, iva2, interno, descuento, percIva, percIb, percGan, itc;
    accounting::CuentaIVACF(static_cast<int16_t>(helper::utiles().TextoALong(CondIVA)), iva, iva2, interno, descuento,
                            percIva, percIb, percGan, QString(), itc);
    cuenta12->setText(iva.trimmed());
  }
  QLineEdit* destino = txtFields(3)->isEnabled() ? txtFields(3) : txtFields(40);
  destino->setText(common::FmtMoneda(totalDebe() - totalHaber(), -1, false));
}

// ---- Focus and keys ----

void FrmAsientoNDPRoNCPE::txtFields_GotFocus(QLineEdit& Caja) {
  TextoActual = &Caja;
  IndiceActual = ui::Index(&Caja);
  fondo(&Caja, kCian);
  Caja.selectAll();
}

void FrmAsientoNDPRoNCPE::txtFields_KeyDown(QLineEdit& Caja, int& KeyCode, int) {
  // Errors here are passed over.
  try {
    BusquedaCodigo1->TextoKeyDown = Caja.text();
    common::Dll_Texto& t = common::gTexto();
    if (!t.ClsValidar(KeyCode)) return;
    CampoValida(Caja);
    if (!HayError) t.ClsKeyDown(KeyCode);
  } catch (const rt::RuntimeError&) {
  }
}

void FrmAsientoNDPRoNCPE::txtFields_KeyPress(QLineEdit& Caja, int& KeyAscii) {
  common::gTexto().ClsDatosOk(Caja, KeyAscii);
  const QString campo = ui::DataField(&Caja).trimmed();
  const bool esDebe = campo.endsWith(QLatin1Char('D'), Qt::CaseInsensitive);
  const bool esHaber = campo.endsWith(QLatin1Char('H'), Qt::CaseInsensitive);
  const int linea = lineaDe(campo);
  if ((esDebe || esHaber) && linea > 0) {
    const QString n = QString::number(linea);
    const QLineEdit* otra = Campo(n + (esDebe ? QLatin1Char('H') : QLatin1Char('D')));
    if (Campo(n)->text().trimmed().isEmpty() || !otra->text().trimmed().isEmpty()) KeyAscii = 0;
  }
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

void FrmAsientoNDPRoNCPE::txtFields_KeyUp(QLineEdit& Caja, int& KeyCode, int) {
  // The search reads through the form's data layer: the box is given the text only.
  BusquedaCodigo1->TextoBusqueda = Caja.text();
  common::BuscaCodigoTabla(*BusquedaCodigo1, Caja, KeyCode, QStringLiteral("0"));
}

bool FrmAsientoNDPRoNCPE::Form_KeyDown(int KeyCode, int) {
  if (!BusquedaCodigo1->isHidden()) {
    if (KeyCode != ui::vbKeyF1 + 4) return false;
    if (QLineEdit* c = txtFields(IndiceActual)) c->setText(BusquedaCodigo1->CodigoF5());
  }
  return UtilKit1->TeclaAccion(static_cast<int16_t>(KeyCode));
}

bool FrmAsientoNDPRoNCPE::eventFilter(QObject* watched, QEvent* event) {
  auto* caja = qobject_cast<QLineEdit*>(watched);
  if (caja && ui::Index(caja) >= 0) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (Form_KeyDown(ui::keyCodeOf(*k), ui::shiftOf(k->modifiers()))) return true;
        break;
      }
      case QEvent::FocusIn: txtFields_GotFocus(*caja); break;
      case QEvent::FocusOut: Balancea(*caja); break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Escape is the bar's CANCELAR; the close box closes as CERRAR does.
void FrmAsientoNDPRoNCPE::reject() {
  SQLTemp.clear();
  QDialog::reject();
}

// ---- The check before a save ----

bool FrmAsientoNDPRoNCPE::DatosValidos() {
  HayError = false;
  const ui::ControlArray a = ui::WidgetRegistry::of(this).array(QStringLiteral("txtFields"));
  for (int i : a.indexes()) {
    CampoValida(*a.as<QLineEdit>(i));
    if (HayError) break;
  }
  return !HayError;
}

// ---- The code search's source ----

namespace {

struct TablaBusqueda {
  const char* etiqueta;
  const char* sql;  // code and description columns, and the fixed condition
};

const TablaBusqueda kBusquedas[] = {
    {"MA_CUENTAS", "SELECT TOP 50 CODIGO, DESCRIPCION FROM MA_CUENTAS with(nolock) WHERE (TITULO = 0 OR TITULO IS NULL)"},
    {"MA_CUENTAS1", "SELECT TOP 50 CODIGO, DESCRIPCION FROM MA_CUENTAS with(nolock) WHERE (TITULO = 0 OR TITULO IS NULL)"},
    {"V_TA_MOTIVOCPRA", "SELECT TOP 50 IDMOTIVOCPRA AS CODIGO, Descripcion AS DESCRIPCION FROM V_TA_MOTIVOCPRA with(nolock) "
                        "WHERE CHARINDEX(HABILITADOPARA,'NCPE',1)>0"},
};

const TablaBusqueda* tablaBusqueda(const QString& etiqueta) {
  for (const TablaBusqueda& t : kBusquedas)
    if (es(etiqueta, t.etiqueta)) return &t;
  return nullptr;
}

}  // namespace

bool FuenteBusquedaNCPE::puedeBuscar(const QString& tabla) const { return tablaBusqueda(tabla) != nullptr; }

std::vector<ui::FuenteBusquedaCodigo::Fila> FuenteBusquedaNCPE::busca(const QString& tabla, const QString& texto,
                                                                      const QString&) {
  std::vector<Fila> filas;
  const TablaBusqueda* t = tablaBusqueda(tabla);
  if (!t) return filas;
  QString sql = QLatin1String(t->sql);
  const bool motivos = es(tabla, "V_TA_MOTIVOCPRA");
  const QString codigo = motivos ? QStringLiteral("IDMOTIVOCPRA") : QStringLiteral("CODIGO");
  const QString descripcion = motivos ? QStringLiteral("Descripcion") : QStringLiteral("DESCRIPCION");
  if (!texto.isEmpty()) {
    const QString patron = db::textLiteral(texto + QLatin1Char('%'));
    sql += QStringLiteral(" AND (LTRIM(") + codigo + QStringLiteral(") LIKE ") + patron + QStringLiteral(" OR ") + descripcion +
           QStringLiteral(" LIKE ") + patron + QLatin1Char(')');
  }
  sql += QStringLiteral(" ORDER BY ") + codigo;
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  while (rs.State() != db::adStateClosed && !rs.EOF()) {
    filas.push_back({rt::toText(helper::utiles().ValorCampo(rs.value(0))).trimmed(),
                     rt::toText(helper::utiles().ValorCampo(rs.value(1))).trimmed()});
    rs.MoveNext();
  }
  base.CierraRecordset(rs);
  return filas;
}

}  // namespace costcentres
