// The window: its controls, opening and unloading, the distribution-table list, the search
// list, accepting and cancelling, and the factory the voucher form makes its cost centres with.
#include "costcentres/FrmConfirmaCCosto.h"

#include "common/Formato.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace costcentres {

namespace {

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, int l, int t, int w, int h,
                 Qt::Alignment alineado = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* e = new QLabel(texto, padre);
  e->setObjectName(QLatin1String(nombre));
  e->setAlignment(alineado);
  ui::Move(e, l, t, w, h);
  return e;
}

void fondo(QWidget* w, int64_t bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, rt::colorFromBgr(bgr));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void negrita(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}

QLineEdit* caja(QWidget* padre, const char* nombre, int l, int t, int w, int h, bool derecha) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QLatin1String(nombre));
  if (derecha) c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ui::Move(c, l, t, w, h);
  return c;
}

QPushButton* boton(QWidget* padre, const char* nombre, const char* texto, int l, int t) {
  auto* b = new QPushButton(QString::fromUtf8(texto), padre);
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(false);
  ui::Move(b, l, t, 2175, 375);
  return b;
}

}  // namespace

FrmConfirmaCCosto::FrmConfirmaCCosto(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmConfirmaCCosto"));
  setWindowTitle(QStringLiteral("Confirmación de Centros de Costo"));
  // Fixed single border, no minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(rt::twipsToPixels(QSize(7305, 4965 - 405)));
  // Its keys (F2, F5, Esc) wherever the focus is; the controls are made when first asked for.
  installEventFilter(this);
  // Opening: the work-mode text, the form's set-up, the boxes and grid, the tables.
  data::Session& s = data::Session::current();
  s.ParametroAdicional = s.ParametroAdicional.toUpper();
  if (s.ParametroAdicional.isEmpty()) s.ParametroAdicional = QStringLiteral("0");
  common::StepRunner paso(QStringLiteral("Inicializa"), 18, [](const rt::RuntimeError& e, int b, const QString& r) {
    // An invalid call (a hidden control focused) is passed over without a word.
    return e.number() == rt::kErrInvalidProcedureCall ? rt::kRespuestaIgnorar : common::ManejaError(e, b, r);
  });
  paso.ejecuta([&] {
    paso([&] { inicializa(); });
    paso([&] { CargaTablasDist(); });
  });
}

FrmConfirmaCCosto::~FrmConfirmaCCosto() { Form_Unload(); }

void FrmConfirmaCCosto::controles() {
  if (mHechos) return;
  mHechos = true;
  construyeControles();
  LblTitulo->setText(mTitulo);
  lblCuenta->setText(mCuenta);
  lblImporte->setText(mImporte);
  cboTablasDist->addItems(mTablasDist);
  cboTablasDist->setCurrentIndex(mTablaDist);
}

QString FrmConfirmaCCosto::textoDe(const Control<QLabel>& l, const QString& guardado) const {
  return l.made() ? l.made()->text() : guardado;
}

void FrmConfirmaCCosto::ponTexto(Control<QLabel>& l, QString& guardado, const QString& texto) {
  guardado = texto;
  if (l.made()) l.made()->setText(texto);
}

QStringList FrmConfirmaCCosto::tablasDist() const {
  const QComboBox* c = cboTablasDist.made();
  if (!c) return mTablasDist;
  QStringList t;
  for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
  return t;
}

QString FrmConfirmaCCosto::tablaDistActual() const {
  const QComboBox* c = cboTablasDist.made();
  return c ? c->currentText() : mTablasDist.value(mTablaDist);
}

void FrmConfirmaCCosto::eligeTablaDist(int i) {
  mTablaDist = i;
  if (QComboBox* c = cboTablasDist.made()) c->setCurrentIndex(i);
}

void FrmConfirmaCCosto::construyeControles() {
  LblTitulo = etiqueta(this, "LblTitulo", QString(), 0, 0, 7215, 315, Qt::AlignCenter);
  negrita(LblTitulo);
  fondo(LblTitulo, 0xC0C0C0);
  lblCuenta = etiqueta(this, "lblCuenta", QString(), 120, 375, 4935, 300);
  lblImporte = etiqueta(this, "lblImporte", QString(), 5160, 375, 1935, 300, Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* l : {lblCuenta.made(), lblImporte.made()}) {
    l->setFrameShape(QFrame::Box);
    negrita(l);
    fondo(l, 0xC0FFFF);
  }
  auto* linea = new QFrame(this);
  linea->setFrameShape(QFrame::HLine);
  ui::Move(linea, 120, 720, 6975, 30);
  cboTablasDist = new QComboBox(this);
  cboTablasDist->setObjectName(QStringLiteral("cboTablasDist"));
  cboTablasDist->setEditable(false);
  ui::Move(cboTablasDist, 120, 780, 6975, 315);
  txtCCosto = caja(this, "txtCCosto", 120, 1155, 3615, 285, false);
  txtPorcentaje = caja(this, "txtPorcentaje", 3840, 1155, 1455, 285, true);
  txtImporte = caja(this, "txtImporte", 5400, 1155, 1695, 285, true);
  ui::setDataField(txtPorcentaje, QStringLiteral("Porcentaje"));
  ui::setDataField(txtImporte, QStringLiteral("Inicio"));
  txtEdit2 = new ui::FlexGridEditor(this);
  txtEdit2->setObjectName(QStringLiteral("txtEdit2"));
  txtEdit2->setFrame(false);
  txtEdit2->hide();
  etiqueta(this, "lblResto", QStringLiteral("Resto:"), 2280, 3360, 1455, 240, Qt::AlignRight | Qt::AlignVCenter);
  lblRestoPorc = etiqueta(this, "lblRestoPorc", QStringLiteral("..."), 3840, 3360, 1455, 240, Qt::AlignRight | Qt::AlignVCenter);
  lblRestoImporte = etiqueta(this, "lblRestoImporte", QStringLiteral("..."), 5400, 3360, 1695, 240, Qt::AlignRight | Qt::AlignVCenter);
  etiqueta(this, "lblSaldo", QStringLiteral("Saldo:"), 2280, 3630, 1455, 240, Qt::AlignRight | Qt::AlignVCenter);
  lblSaldoPorc = etiqueta(this, "lblSaldoPorc", QStringLiteral("..."), 3840, 3630, 1455, 240, Qt::AlignRight | Qt::AlignVCenter);
  lblSaldoImporte = etiqueta(this, "lblSaldoImporte", QStringLiteral("..."), 5400, 3630, 1695, 240, Qt::AlignRight | Qt::AlignVCenter);
  LblMensaje = etiqueta(this, "LblMensaje", QString(), 0, 3915, 7215, 240, Qt::AlignCenter);
  negrita(LblMensaje);
  fondo(LblMensaje, 0xC0C0C0);
  CmdAceptar = boton(this, "CmdAceptar", "[F2]  Aceptar", 120, 4200);
  cmdConsultar = boton(this, "cmdConsultar", "[F5]  Consultar", 2520, 4200);
  CmdCancelar = boton(this, "CmdCancelar", "[ESC] Cancelar", 4920, 4200);
  ui::setCausesValidation(CmdCancelar, false);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  connect(cboTablasDist, &QComboBox::activated, this, [this] { cboTablasDist_Click(); });
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// The search list is made when a search first needs it: a split written unseen searches nothing.
QListWidget& FrmConfirmaCCosto::lista() {
  if (list) return *list;
  controles();
  // The search list lies over the grid while it is shown; in the tab order where it stood when
  // made with the others, after the grid's editor.
  list = new QListWidget(this);
  list->setObjectName(QStringLiteral("list"));
  ui::Move(list, 120, 1440, 3615, 1500);
  list->hide();
  QWidget::setTabOrder(txtEdit2, list);
  // The code part of the entry ("DESCRIPCION" + blanks + " | " + code) into the search box.
  const auto tomaCodigo = [this] {
    if (QListWidgetItem* i = list->currentItem()) {
      const QString t = i->text();
      const qsizetype p = t.indexOf(QLatin1String(" | "));
      txtCCosto->setText(p < 0 ? QString() : t.mid(p + 3).trimmed());
    }
  };
  connect(list, &QListWidget::currentRowChanged, this, tomaCodigo);
  connect(list, &QListWidget::itemClicked, this, tomaCodigo);
  connect(list, &QListWidget::itemDoubleClicked, this, [this, tomaCodigo] {
    tomaCodigo();
    TomarDatosgrid();
  });
  list->installEventFilter(this);
  for (QWidget* w : list->findChildren<QWidget*>()) w->installEventFilter(this);
  return *list;
}

bool FrmConfirmaCCosto::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type tipo = event->type();
  if (tipo == QEvent::KeyPress) {
    const int tecla = ui::keyCodeOf(*static_cast<QKeyEvent*>(event));
    // Key preview: F2, F5 and Esc wherever the focus is.
    if (tecla == ui::vbKeyF1 + 1) {
      CmdAceptar_Click();
      return true;
    }
    if (tecla == ui::vbKeyF1 + 4) {
      CmdConsultar_Click();
      return true;
    }
    if (tecla == ui::vbKeyEscape) {
      cmdCancelar_Click();
      return true;
    }
    if (watched == txtCCosto.made() && tecla == ui::vbKeyDown) {
      mEnLista = true;
      rt::pasaPorAlto<rt::TodaFalla>([&] { lista().setFocus(); });
      return true;
    }
    if (watched == txtCCosto.made() && tecla == ui::vbKeyReturn) {
      txtPorcentaje->setFocus();
      txtPorcentaje->selectAll();
      return true;
    }
    if (watched == list && tecla == ui::vbKeyReturn) {
      TomarDatosgrid();
      txtPorcentaje->setFocus();
      txtPorcentaje->selectAll();
      return true;
    }
    if (watched == txtPorcentaje.made() && tecla == ui::vbKeyReturn) txtPorcentaje_Enter();
    if (watched == txtImporte.made() && tecla == ui::vbKeyReturn) txtImporte_Enter();
  } else if (tipo == QEvent::KeyRelease && watched == txtCCosto.made()) {
    BuscaCCostos();
  } else if ((tipo == QEvent::FocusIn || tipo == QEvent::FocusOut) &&
             (watched == txtCCosto.made() || watched == txtPorcentaje.made() || watched == txtImporte.made())) {
    auto* c = static_cast<QLineEdit*>(watched);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, rt::colorFromBgr(tipo == QEvent::FocusIn ? 0xFFFF00 : 0xFFFFFF));
    c->setPalette(p);
    if (tipo == QEvent::FocusOut && watched == txtCCosto.made() && !mEnLista && list) {
      list->hide();
      list->clear();
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The grid's view is made when the window is first shown: a save whose split needs no
// confirmation writes the rows from the store alone, and the view is most of the window's making.
ui::FlexGridView& FrmConfirmaCCosto::vista() {
  if (VistaFgCCosto) return *VistaFgCCosto;
  controles();
  VistaFgCCosto = new ui::FlexGridView(FgCCosto, this);
  VistaFgCCosto->setObjectName(QStringLiteral("FgCCosto"));
  ui::Move(VistaFgCCosto, 120, 1500, 6975, 1800);
  // Where it stood when made with the others: under the editor and the search list, after the
  // quick-entry boxes in the tab order.
  VistaFgCCosto->lower();
  QWidget::setTabOrder(txtImporte, VistaFgCCosto);
  VistaFgCCosto->installEventFilter(this);
  for (QWidget* w : VistaFgCCosto->findChildren<QWidget*>()) w->installEventFilter(this);
  conectaGrilla();
  VistaFgCCosto->show();
  return *VistaFgCCosto;
}

void FrmConfirmaCCosto::showEvent(QShowEvent* event) {
  vista();
  helper::utiles().CentraFormulario(*this);
  data::ConfiguraFormulario(*this);
  QDialog::showEvent(event);
}

void FrmConfirmaCCosto::inicializa() {
  // Boxes not made yet are empty.
  for (QLineEdit* c : {txtCCosto.made(), txtImporte.made(), txtPorcentaje.made()})
    if (c) c->clear();
  MSFLEX_InicializaCC();
}

void FrmConfirmaCCosto::CargaTablasDist() {
  mTablasDist = QStringList{QString()};
  mTablaDist = 0;
  db::Recordset rs;
  QString sql = QStringLiteral(
      "SELECT CODIGO,NOMBRE,CONCEPTO FROM MA_CUENTAS_CCDIST GROUP BY CODIGO,NOMBRE,CONCEPTO ORDER BY CODIGO");
  data::gDB().AbrirRecordset(sql, rs);
  if (rs.State() != db::adStateClosed) {
    for (; !rs.EOF(); rs.MoveNext())
      mTablasDist << db::fieldText(rs, "CODIGO") + QStringLiteral("    - ") + db::fieldText(rs, "NOMBRE") +
                         QStringLiteral(" - ") + db::fieldText(rs, "CONCEPTO");
    data::gDB().CierraRecordset(rs);
  }
  if (QComboBox* c = cboTablasDist.made()) {
    c->clear();
    c->addItems(mTablasDist);
  }
}

void FrmConfirmaCCosto::cboTablasDist_Click() {
  const QString codigo = tablaDistActual().left(4);
  MSFLEX_InicializaCC();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM MA_CUENTAS_CCDIST  with(nolock)  WHERE CODIGO=") + db::textLiteral(codigo);
  data::DB_Dll& base = data::gDB();
  base.AbrirRecordset(sql, rs);
  if (rs.State() == db::adStateClosed) return;
  const rt::Money total = Total();
  for (int n = 1; !rs.EOF(); rs.MoveNext(), ++n) {
    const QString cc = db::fieldText(rs, "CCosto", db::Blanks::Trimmed);
    const QString pct = db::fieldText(rs, "Porcentaje", db::Blanks::Trimmed);
    FgCCosto.AddItem(QString());
    const int r = FgCCosto.Rows() - 1;
    FgCCosto.setTextMatrix(r, ColLinea, QString::number(n));
    FgCCosto.setTextMatrix(r, ColCCosto, cc);
    FgCCosto.setTextMatrix(r, ColDescripcion,
                           base.DatosTabla(QStringLiteral("TA_CCOSTO"), cc, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO")));
    FgCCosto.setTextMatrix(r, ColPorcentaje, pct);
    FgCCosto.setTextMatrix(r, ColImporte, common::FmtMoneda(total * (rt::CDbl(rs.value(QStringLiteral("Porcentaje"))) / 100), -1, false));
  }
  base.CierraRecordset(rs);
  cierraReparto();
}

void FrmConfirmaCCosto::BuscaCCostos() {
  lista().show();
  list->raise();
  list->clear();
  const QString caption = lblCuenta->text();
  const qsizetype blanco = caption.indexOf(QLatin1Char(' '));
  const QString cuenta = blanco < 0 ? QString() : caption.left(blanco).trimmed();
  if (cuenta.isEmpty()) return;
  const QString texto = txtCCosto->text().trimmed();
  QString sql = QStringLiteral(
                    "SELECT T.CODIGO AS CCOSTO, T.DESCRIPCION FROM MA_CUENTASCCOSTO M with(nolock) INNER JOIN "
                    "TA_CCOSTO T with(nolock) ON M.CCOSTO = T.CODIGO WHERE M.CODIGO = ") +
                db::textLiteral(cuenta);
  if (!texto.isEmpty()) {
    const QString t = db::textLiteral(texto.toUpper());
    sql += QStringLiteral(" AND (CHARINDEX(") + t + QStringLiteral(", UPPER(T.CODIGO)) > 0 OR CHARINDEX(") + t +
           QStringLiteral(", UPPER(T.DESCRIPCION)) > 0)");
  }
  db::Recordset rs;
  data::gDB().AbrirRecordset(sql, rs);
  if (rs.State() == db::adStateClosed) return;
  for (; !rs.EOF(); rs.MoveNext()) {
    const QString codigo = db::fieldText(rs, "CCOSTO");
    auto* item = new QListWidgetItem(db::fieldText(rs, "DESCRIPCION") + QString(50, QLatin1Char(' ')) +
                                     QStringLiteral(" | ") + codigo);
    item->setData(Qt::UserRole, codigo);
    list->addItem(item);
  }
  data::gDB().CierraRecordset(rs);
}

void FrmConfirmaCCosto::AbrirRecordset(const QString& lTablaActiva) {
  common::StepRunner paso(QStringLiteral("Abrir Recordser"));
  paso.ejecuta([&] {
    paso([&] {
      QString sql = QStringLiteral("SELECT TOP 1 * FROM ") + lTablaActiva + QStringLiteral(" with(nolock) ");
      data::gDB().AbrirRecordset(sql, mRs);
    });
  });
}

// ---- Accepting, cancelling, closing ----

void FrmConfirmaCCosto::CmdAceptar_Click() {
  if (txtEdit2->isVisible()) PonEditorEnCelda();
  if (!ValidaGrillaCCosto()) return;
  rt::Money porcentajes, importes;
  if (Validato(porcentajes, importes)) {
    gCancelar = false;
    if (isVisible()) done(QDialog::Accepted);
    hide();
    return;
  }
  const QString crlf = QStringLiteral("\r\n");
  const QString total = common::FmtMoneda(Total(), -1, false);
  ui::MsgBox(QStringLiteral("LOS DATOS ESTÁN FUERA DE LOS LÍMITES ESPERADOS!!!") + crlf + crlf +
                 QStringLiteral("Valores esperados:") + crlf + QStringLiteral("    Porcentaje = 100.000") + crlf +
                 QStringLiteral("    Importe = ") + total + crlf + QStringLiteral("Valores resultantes:") + crlf +
                 QStringLiteral("    Porcentaje = ") + common::FmtMoneda(porcentajes, -1, false) + crlf +
                 QStringLiteral("    Importe = ") + common::FmtMoneda(importes, -1, false) + crlf + crlf +
                 QStringLiteral("Por favor corrija los datos y vuelva a intentarlo."),
             ui::vbOKOnly | ui::vbCritical, QStringLiteral("ATENCIÓN"));
}

void FrmConfirmaCCosto::cmdCancelar_Click() {
  gCancelar = true;
  txtEdit2->hide();
  if (isVisible()) done(QDialog::Rejected);
  hide();
}

void FrmConfirmaCCosto::reject() { cmdCancelar_Click(); }

// The close box cancels, as "[ESC] Cancelar" does: unloading the window here would hand the
// caller an empty, uncancelled distribution and save the line without its rows.
void FrmConfirmaCCosto::closeEvent(QCloseEvent* event) {
  cmdCancelar_Click();
  event->accept();
}

void FrmConfirmaCCosto::Form_Unload() {
  rt::pasaPorAlto<rt::TodaFalla>([&] { data::gDB().CierraRecordset(mRs); });
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    FgCCosto.Clear();
    FgCCosto.setRows(1);
  });
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    mTablasDist.clear();
    if (QComboBox* c = cboTablasDist.made()) c->clear();
  });
  hide();
}

// ---- The distribution's interface ----

void FrmConfirmaCCosto::Titulo(const QString& Texto) { ponTexto(LblTitulo, mTitulo, Texto); }

void FrmConfirmaCCosto::MuestraModal() {
  gCancelar = false;
  vista();
  ui::dialogs().showModal(*this);
}

FabricaDialogoCCosto FabricaConfirmaCCosto() {
  return [] { return std::unique_ptr<DialogoCCosto>(std::make_unique<FrmConfirmaCCosto>()); };
}

}  // namespace costcentres
