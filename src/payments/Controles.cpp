// The controls of the totals window, built at its first load: the two tabs, the totals fields
// (TXTFIELDS by index and DataField), the payment tab's quick entry, picture buttons, payment
// grid and totals boxes, and the bottom row of buttons.
#include "payments/FrmMvVentasTotales.h"

#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace payments {

namespace {

// The fields of the totals tab: index, DataField, locked in the layout.
struct CampoTotales {
  // Serves both as the index in the TxtFields control array and as the position in cajas, so it
  // must be unique and between 0 and 37.
  int indice;
  // The name by which the load's steps ask for the field through campo() and textoCampo();
  // renaming one here means changing those calls too.
  const char* dataField;
  // The starting lock. cargaCampos sets it again for several amounts, depending on whether the
  // voucher is a supplier's.
  bool bloqueado;
};
// The indices run from 0 to 37 without a gap, and the layout code addresses the boxes by these
// numbers. A missing row would leave a null pointer in cajas that is later put in the grid.
constexpr CampoTotales kCamposTotales[] = {
    {0, "Parcial", true},           {1, "PorcentDescuento", false},  {2, "ImpDescuento", false},
    {3, "AlicIva", false},          {4, "ImporteIVA", true},         {5, "AlicIVARec", false},
    {6, "ImpIVARec", true},         {7, "PercepIVA", true},          {8, "PercepIb", true},
    {9, "ImpuestoInt", true},       {10, "NetoGravado", true},       {11, "NetoNoGravado", true},
    {12, "TOTAL", true},            {13, "SubTOTAL", true},          {14, "SubServicios", true},
    {15, "SubArticulos", true},     {16, "SubOtrosConceptos", true}, {17, "ImpMDescuento1", true},
    {18, "ImpMDescuento2", true},   {19, "ImpMDescuento3", true},    {20, "ImpMDescuento4", true},
    {21, "ImpMDescuento5", true},   {22, "PorcMDescuento1", false},  {23, "PorcMDescuento2", false},
    {24, "PorcMDescuento3", false}, {25, "PorcMDescuento4", false},  {26, "PorcMDescuento5", false},
    {27, "AlicIVA2", false},        {28, "ImpIVA2", true},           {29, "PorcentDescuento1", false},
    {30, "PorcentDescuento2", false}, {31, "PorcentDescuento3", false}, {32, "ImpDescuento1", true},
    {33, "ImpDescuento2", true},    {34, "ImpDescuento3", true},     {35, "AlicIVA3", false},
    {36, "ImpIVA3", true},          {37, "ITC", true},
};

// The parent owns the label, so callers may drop the pointer when they need the label just for the
// layout.
QLabel* etiqueta(const QString& texto, QWidget* padre) { return new QLabel(texto, padre); }

void amarillo(QLineEdit* caja, bool negrita, bool cursiva) {
  // The palette and the font are copied, changed and set back, so the box keeps its other colours,
  // its family and its size.
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 192));
  caja->setPalette(p);
  QFont f = caja->font();
  f.setBold(negrita);
  f.setItalic(cursiva);
  caja->setFont(f);
}

ui::EtiquetaColor* etiquetaColor(const QString& texto, QWidget* padre) { return new ui::EtiquetaColor(texto, padre); }

}  // namespace

// Builds both pages first, then connects the signals, and installs the event filters last. The
// order matters: the connections need the widgets to exist, and findChildren finds just the ones
// already created, so a control added after that loop would escape the key preview.
void FrmMvVentasTotales::construyeControles() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  setWindowTitle(QStringLiteral("Totales"));
  // setWindowFlags replaces the whole set of flags, so the title bar and the close button have to
  // be listed again beside the fixed-size hint.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // A twip is 1/1440 of an inch, so at 96 dpi this is 651 by 469 pixels. Form_Load passes the same
  // size to AmpliaATextos; change both together.
  setFixedSize(rt::twipsToPixels(QSize(9765, 7035)));

  auto* raiz = new QVBoxLayout(this);
  SSTab1 = r.add(new QTabWidget(this), QStringLiteral("SSTab1"));
  raiz->addWidget(SSTab1);
  auto* pagTotales = new QWidget(SSTab1);
  auto* pagPagos = new QWidget(SSTab1);
  // The order of the two addTab calls fixes the indices: 0 for totals and 1 for payments. The load
  // and SSTab1_Click test for the literal 1.
  SSTab1->addTab(pagTotales, QStringLiteral("&Totales"));
  SSTab1->addTab(pagPagos, QStringLiteral("Carga de &Medios de pago"));
  construyePestaniaTotales(pagTotales);
  construyePestaniaPagos(pagPagos);

  auto* botones = new QHBoxLayout;
  raiz->addLayout(botones);
  // Takes the member pointer by reference and fills it in; the row shows the buttons from left to
  // right in the order of the calls below.
  auto boton = [&](QPushButton*& b, const char* nombre, const QString& texto) {
    b = r.add(new QPushButton(texto, this), QLatin1String(nombre));
    // Push buttons in a Qt dialog are auto-default, so Enter typed in a field could press one of
    // them; here Enter is needed for the fields and the grid.
    b->setAutoDefault(false);
    botones->addWidget(b);
  };
  boton(Command2, "Command2", QStringLiteral("Aceptar e imprimir"));
  boton(Command1, "Command1", QStringLiteral("Aceptar / enviar e-mail"));
  boton(CmdAceptar, "CmdAceptar", QStringLiteral("[F2]  Aceptar"));
  boton(CmdConsulta, "CmdConsulta", QStringLiteral("[F5] Consultar"));
  boton(CmdCancelar, "CmdCancelar", QStringLiteral("[ESC] Cancelar"));
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  // The same routine as F5. It takes the box from estado.TxtActivo and not from the keyboard
  // focus, which a click may have moved to the button.
  connect(CmdConsulta, &QPushButton::clicked, this, [this] { CmdConsultar(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  // Connected after both pages are added, because QTabWidget already emits currentChanged for the
  // first one. During Form_Load cargando_ holds the handler back.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) {
    if (!cargando_) SSTab1_Click();
  });

  conectaEntradaRapida();
  conectaEditor();
  conectaCampos();
  // Key preview: the window sees every key of its controls first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Creates the boxes from kCamposTotales in one pass and then places them by index, so the order on
// screen does not depend on the order of the table.
void FrmMvVentasTotales::construyePestaniaTotales(QWidget* pagina) {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  auto* capa = new QVBoxLayout(pagina);
  FrameTot = r.add(new QGroupBox(pagina), QStringLiteral("FrameTot"));
  capa->addWidget(FrameTot);
  auto* g = new QGridLayout(FrameTot);

  // One slot for each index of the table, empty until the loop fills it. A field with index 38
  // would need a larger array.
  QLineEdit* cajas[38] = {};
  for (const CampoTotales& c : kCamposTotales) {
    auto* t = r.add(new QLineEdit(QStringLiteral("0.00"), FrameTot), QStringLiteral("TxtFields"), c.indice);
    ui::setDataField(t, QLatin1String(c.dataField));
    t->setAlignment(Qt::AlignRight);
    t->setReadOnly(c.bloqueado);
    cajas[c.indice] = t;
  }
  // The subtotals of the three kinds of line are bold and italic; TOTAL, index 12, is just bold.
  for (int i : {14, 15, 16}) amarillo(cajas[i], true, true);
  amarillo(cajas[12], true, false);

  int fila = 0;
  // The three kinds of line with their own discounts.
  const char* tipos[] = {"Servicios", "Artículos", "Otros Conceptos"};
  for (int k = 0; k < 3; ++k, ++fila) {
    // The captions contain accented letters and are read as UTF-8; QLatin1String would garble the
    // í. The index k is the one cargaSolapasYGrillas uses to replace them with the configured
    // names.
    auto* l = r.add(etiqueta(QString::fromUtf8(tipos[k]), FrameTot), QStringLiteral("lblSolapa"), k);
    g->addWidget(l, fila, 0);
    // Each kind uses three boxes at a fixed distance: for k = 1 they are 15 (SubArticulos), 30
    // (PorcentDescuento2) and 33 (ImpDescuento2).
    g->addWidget(cajas[14 + k], fila, 1);
    g->addWidget(r.add(etiqueta(QStringLiteral("% Dto"), FrameTot), QStringLiteral("lblPorcDto"), k), fila, 2);
    g->addWidget(cajas[29 + k], fila, 3);
    g->addWidget(cajas[32 + k], fila, 4);
  }
  // Captions a focused field highlights are lblTotales by the field's caption index.
  auto rotulo = [&](const QString& texto, int indice) {
    return r.add(etiqueta(texto, FrameTot), QStringLiteral("lblTotales"), indice);
  };
  g->addWidget(rotulo(QStringLiteral("Parcial"), 0), fila, 0);
  // The row counter moves on with the last box of each row. The loop above leaves it at 3, so
  // Parcial takes row 3 and the discount row 4; a box added after the increment would land one row
  // lower.
  g->addWidget(cajas[0], fila++, 1);
  g->addWidget(rotulo(QStringLiteral("Descuento %"), 1), fila, 0);
  g->addWidget(cajas[1], fila, 1);
  g->addWidget(cajas[2], fila, 3);
  g->addWidget(cajas[13], fila++, 4);
  g->addWidget(rotulo(QStringLiteral("Neto Gravado"), 8), fila, 0);
  g->addWidget(cajas[10], fila, 1);
  g->addWidget(rotulo(QStringLiteral("Neto No Gravado"), 9), fila, 2);
  g->addWidget(cajas[11], fila++, 3);

  // Adds a rate row: caption, rate box and amount box. The first number is the caption's index in
  // lblTotales, the last two are positions in cajas, and the two numberings are unrelated: caption
  // 21 goes with boxes 27 and 28.
  auto tasa = [&](int indice, const QString& dataField, const QString& texto, int iTasa, int iImporte) {
    QLabel* l = etiqueta(texto, FrameTot);
    if (indice >= 0) {
      r.add(l, QStringLiteral("lblTotales"), indice);
      // cargaImportesOriginales passes the names AlicIva2 and AlicIva3 to ClsID to get the
      // captions it shows or hides, so these names have to stay in step.
      ui::setDataField(l, dataField);
    }
    g->addWidget(l, fila, 0);
    g->addWidget(cajas[iTasa], fila, 1);
    g->addWidget(cajas[iImporte], fila++, 3);
  };
  tasa(3, QStringLiteral("AlicIva"), QStringLiteral("Alicuota IVA %"), 3, 4);
  tasa(4, QString(), QStringLiteral("Alicuota IVA Recargo (R.No Insc.)  % "), 5, 6);
  tasa(21, QStringLiteral("AlicIva2"), QStringLiteral("Alicuota IVA Adicional%"), 27, 28);
  // Caption indices must not repeat within lblTotales; this page uses 0 to 9 and 21.
  tasa(2, QStringLiteral("AlicIva3"), QStringLiteral("Alicuota IVA Adicional%"), 35, 36);
  g->addWidget(rotulo(QStringLiteral("Impuestos Internos"), 7), fila, 0);
  g->addWidget(cajas[37], fila, 1);
  g->addWidget(cajas[9], fila++, 3);
  g->addWidget(rotulo(QStringLiteral("Percepción IVA"), 5), fila, 0);
  g->addWidget(cajas[7], fila, 1);
  g->addWidget(rotulo(QStringLiteral("Percepción Ingresos Brutos"), 6), fila, 2);
  g->addWidget(cajas[8], fila++, 3);
  g->addWidget(etiqueta(QStringLiteral("TOTAL"), FrameTot), fila, 2);
  g->addWidget(cajas[12], fila, 3);
  CmdCargaPercepciones = r.add(new QPushButton(QStringLiteral("<<< Detalle por  provincias"), FrameTot),
                               QStringLiteral("CmdCargaPercepciones"));
  CmdCargaPercepciones->setToolTip(QStringLiteral("Carga de Percepciones"));
  CmdCargaPercepciones->setAutoDefault(false);
  CmdCargaPercepciones->hide();
  g->addWidget(CmdCargaPercepciones, fila++, 4);

  ChkNoPasarACosto_ = r.add(
      new QCheckBox(QStringLiteral("** sin uso aqui ** No trasladar el Dto Total a Costos"), pagina),
      QStringLiteral("ChkNoPasarACosto"));
  ChkNoPasarACosto_->setToolTip(QStringLiteral("No trasladar el descuento total a los costos"));
  // Starts hidden; the load shows it, unchecked, for suppliers.
  ChkNoPasarACosto_->hide();
  capa->addWidget(ChkNoPasarACosto_);

  Label1 = r.add(etiqueta(QStringLiteral("Descuentos Múltiples"), pagina), QStringLiteral("Label1"));
  capa->addWidget(Label1);
  // SSTab1_Click hides this frame and Label1 when the voucher is not a supplier's.
  Frame1 = r.add(new QGroupBox(pagina), QStringLiteral("Frame1"));
  capa->addWidget(Frame1);
  auto* m = new QGridLayout(Frame1);
  for (int k = 0; k < 5; ++k) {
    m->addWidget(etiqueta(QStringLiteral("% Dto %1").arg(k + 1), Frame1), k, 0);
    // The box was created under FrameTot with the rest. Moving it makes it a child of Frame1, so
    // that hiding the frame hides it too. For k = 0 the pair is 22 (PorcMDescuento1) and 17
    // (ImpMDescuento1).
    cajas[22 + k]->setParent(Frame1);
    m->addWidget(cajas[22 + k], k, 1);
    m->addWidget(etiqueta(QStringLiteral("Subtotal"), Frame1), k, 2);
    cajas[17 + k]->setParent(Frame1);
    m->addWidget(cajas[17 + k], k, 3);
  }
  m->addWidget(etiqueta(QStringLiteral("DESCUENTO OBTENIDO"), Frame1), 5, 0);
  lblTotalDescontado = r.add(etiqueta(QString(), Frame1), QStringLiteral("lblTotalDescontado"));
  m->addWidget(lblTotalDescontado, 5, 1);
  lblLineaDtos = r.add(etiqueta(QString(), Frame1), QStringLiteral("lblLineaDtos"));
  m->addWidget(lblLineaDtos, 5, 3);
}

// Lays the page out on four columns: the picture buttons take the first, and the quick entry, the
// caption and the payment grid share the other three.
void FrmMvVentasTotales::construyePestaniaPagos(QWidget* pagina) {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  auto* capa = new QGridLayout(pagina);
  const QFont grande(QStringLiteral("Arial"), 18, QFont::Bold);
  const QFont medio(QStringLiteral("Arial"), 12, QFont::Bold);

  // A starting text; cargaCampos and SSTab1_Click write the real total over it.
  LBLTOTAL = r.add(etiquetaColor(QStringLiteral("Total   0.00"), pagina), QStringLiteral("LBLTOTAL"));
  LBLTOTAL->setFont(grande);
  LBLTOTAL->setColores(QColor(0, 0, 128), Qt::white);
  lblVuelto = r.add(etiquetaColor(QString(), pagina), QStringLiteral("lblVuelto"));
  lblVuelto->setFont(grande);
  lblVuelto->setAlignment(Qt::AlignCenter);
  // Red is just the starting colour: the load turns it to black and white for a cash invoice or
  // when the payment tab is visible.
  lblVuelto->setColores(Qt::red, Qt::white);
  capa->addWidget(LBLTOTAL, 0, 0, 1, 2);
  capa->addWidget(lblVuelto, 0, 2, 1, 2);

  auto* rapida = new QGridLayout;
  rapida->addWidget(etiqueta(QStringLiteral("CODIGO"), pagina), 0, 0);
  rapida->addWidget(etiqueta(QStringLiteral("DETALLE"), pagina), 0, 1);
  rapida->addWidget(etiqueta(QStringLiteral("IMPORTE"), pagina), 0, 2);
  TxtAux1 = r.add(new QLineEdit(pagina), QStringLiteral("TxtAux1"));
  ui::setDataField(TxtAux1, QStringLiteral("codigo"));
  ui::setMaxLength(*TxtAux1, 250);
  TxtAux1->setFont(medio);
  LblDescAux = r.add(etiquetaColor(QString(), pagina), QStringLiteral("LblDescAux"));
  LblDescAux->setFont(medio);
  LblDescAux->setColores(Qt::white, Qt::black);
  TxtAux2 = r.add(new QLineEdit(pagina), QStringLiteral("TxtAux2"));
  ui::setDataField(TxtAux2, QStringLiteral("Cantidad"));
  TxtAux2->setFont(medio);
  rapida->addWidget(TxtAux1, 1, 0);
  rapida->addWidget(LblDescAux, 1, 1);
  rapida->addWidget(TxtAux2, 1, 2);
  capa->addLayout(rapida, 1, 1, 1, 3);

  auto* imagenes = new QGridLayout;
  for (int i = 0; i < 10; ++i) {
    // The picture, the code and the description of one button share the index i.
    // cargaBotonesMedios fills the three arrays with the same 0 to 9, so the count here and the
    // limits there must agree.
    auto* img = r.add(new QToolButton(pagina), QStringLiteral("ImgMP"), i, QLatin1String(ui::kPictureBox));
    img->setAutoRaise(true);
    auto* cod = r.add(etiqueta(QStringLiteral("1"), pagina), QStringLiteral("LblCod"), i);
    auto* desc = r.add(etiqueta(QStringLiteral("..."), pagina), QStringLiteral("LblMPDesc"), i);
    imagenes->addWidget(img, i, 0);
    imagenes->addWidget(cod, i, 1);
    imagenes->addWidget(desc, i, 2);
  }
  // Spans rows 1 to 3 of the first column, beside the quick entry, the caption and the grid.
  capa->addLayout(imagenes, 1, 0, 3, 1);

  Label2 = r.add(etiquetaColor(QStringLiteral("Medios de Pago"), pagina), QStringLiteral("Label2"));
  capa->addWidget(Label2, 2, 1, 1, 3);
  // The view is built on pagos_, the grid object the window itself holds; SSTab1_Click changes the
  // current column there and gives the focus to the view.
  MSFlexGrid2View = r.add(new ui::FlexGridView(pagos_, pagina), QStringLiteral("MSFlexGrid2"));
  pagos_.setWidth(7095);
  capa->addWidget(MSFlexGrid2View, 3, 1, 1, 3);
  txtEdit2 = r.add(new ui::FlexGridEditor(pagina), QStringLiteral("txtEdit2"));
  // Belongs to the page but to no layout, so capa neither places nor sizes it. It stays hidden
  // until a cell is edited or CmdConsultar shows it again with the value found.
  txtEdit2->hide();

  FrmTotales = r.add(new QGroupBox(QStringLiteral("TOTALES"), pagina), QStringLiteral("FrmTotales"));
  auto* t = new QGridLayout(FrmTotales);
  auto total = [&](QLineEdit*& caja, const char* nombre, const QString& texto, int fila) {
    caja = r.add(new QLineEdit(QStringLiteral("0.00"), FrmTotales), QLatin1String(nombre));
    caja->setAlignment(Qt::AlignRight);
    ui::setMaxLength(*caja, 10);
    // Read-only is the rule for these boxes; the discounts box is opened for typing after the
    // calls, and the surcharge box is disabled altogether.
    caja->setReadOnly(true);
    t->addWidget(etiqueta(texto, FrmTotales), fila, 0);
    t->addWidget(caja, fila, 1);
  };
  total(TxtTot_Debitos, "TxtTot_Debitos", QStringLiteral("Comprobantes                      "), 0);
  total(TxtTot_Cobrado, "TxtTot_Cobrado", QStringLiteral("Total Medios de Pago       "), 1);
  total(TxtTot_Creditos, "TxtTot_Creditos", QStringLiteral("Anticipos/N.Creditos Aplicados"), 2);
  total(TxtTot_Descuentos, "TxtTot_Descuentos", QStringLiteral("Importe Descuentos Otorgados"), 3);
  total(TxtAnticipo, "TxtAnticipo", QStringLiteral("Anticipo a Generar"), 4);
  total(TxtImporteRecargo, "TxtImporteRecargo", QStringLiteral("Importe Recargo "), 5);
  TxtTot_Descuentos->setReadOnly(false);
  TxtImporteRecargo->setEnabled(false);
  capa->addWidget(FrmTotales, 4, 1, 1, 2);

  // The load sets its state from the setting under kClaveImprimeRecibo.
  ChkImprimeCobranza = r.add(new QCheckBox(QStringLiteral("&Imprimir Recibo"), pagina),
                             QStringLiteral("ChkImprimeCobranza"));
  capa->addWidget(ChkImprimeCobranza, 4, 3);

  Frame2 = r.add(new QGroupBox(QStringLiteral("FRAME OCULTO"), pagina), QStringLiteral("Frame2"));
  auto* o = new QGridLayout(Frame2);
  auto oculta = [&](QLineEdit*& caja, const char* nombre, const QString& texto, int fila) {
    caja = r.add(new QLineEdit(Frame2), QLatin1String(nombre));
    o->addWidget(etiqueta(texto, Frame2), fila, 0);
    o->addWidget(caja, fila, 1);
  };
  oculta(TxtTot_RetGan2, "TxtTot_RetGan2", QStringLiteral("Retención de Ganancias"), 0);
  oculta(TxtTot_RetIB2, "TxtTot_RetIB2", QStringLiteral("Retención de Ing.Brutos"), 1);
  oculta(TxtTot_RetIVA2, "TxtTot_RetIVA2", QStringLiteral("Retencion de IVA"), 2);
  // Hiding the frame hides the three withholding boxes, but they still exist and can hold text, so
  // code may go on using their pointers.
  Frame2->hide();
  capa->addWidget(Frame2, 5, 1);

  // The quick entry opens the tab order.
  r.setTabIndex(TxtAux1, 0);
  r.setTabIndex(TxtAux2, 1);
}

}  // namespace payments
