// The article data panel: its window and layout, inicializa, the load of an article (its
// entries, the shading, the notes and the offer valid now) and the two buttons.
#include "articles/frmDatosImagen.h"

#include "articles/FrmImgNew.h"
#include "common/ControlesPRM.h"
#include "common/Rt_ImgThumbs.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

namespace articles {

namespace {

const helper::ClsUtiles& u() { return helper::utiles(); }

// A text of blanks alone counts as not set.
bool fijado(const QString& texto) { return !texto.trimmed().isEmpty(); }

const QString kGuiones = QString(52, QLatin1Char('-'));

// The QPointer turns null by itself when the panel is destroyed, for instance along with its
// parent, so no dangling pointer is handed out.
QPointer<frmDatosImagen>& panel() {
  static QPointer<frmDatosImagen> p;
  return p;
}

}  // namespace

// Without a background of its own this control does not cover PicImagen, over which the panel
// places it.
ControlImagen::ControlImagen(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }

void ControlImagen::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  // The handler is optional; the event has been accepted either way and does not go on to the
  // parent.
  if (DblClick) DblClick();
}

// ---- Window ----

frmDatosImagen::frmDatosImagen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmDatosImagen"));
  setWindowTitle(QStringLiteral("Datos Articulos"));
  resize(rt::twipsToPixels(QSize(4485, 7350)));
  PicImagen = new QLabel(this);
  PicImagen->setObjectName(QStringLiteral("PicImagen"));
  PicImagen->setAutoFillBackground(true);
  ui::Move(PicImagen, 0, 0, 4455, 2895);
  // Created after PicImagen and therefore stacked above it, so the double-clicks over the image
  // arrive here.
  Picture1 = new ControlImagen(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  ui::Move(Picture1, 0, 0, 4455, 2655);
  Picture1->DblClick = [this] { AbreVisor(); };
  cmdFichaStock = new QPushButton(QStringLiteral("Ficha de Stock"), this);
  cmdFichaStock->setObjectName(QStringLiteral("cmdFichaStock"));
  ui::Move(cmdFichaStock, 120, 2640, 2055, 375);
  CmdVer = new QPushButton(QStringLiteral("Ver imagen"), this);
  CmdVer->setObjectName(QStringLiteral("CmdVer"));
  ui::Move(CmdVer, 2280, 2640, 2055, 375);
  VistaMSFlexGrid1 = new ui::FlexGridView(MSFlexGrid1, this);
  VistaMSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  ui::Move(VistaMSFlexGrid1, 0, 3000, 4455, 2655);
  TxtNotas = new QPlainTextEdit(this);
  TxtNotas->setObjectName(QStringLiteral("TxtNotas"));
  TxtNotas->setReadOnly(true);
  TxtNotas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ui::Move(TxtNotas, 0, 5760, 4455, 1575);
  connect(cmdFichaStock, &QPushButton::clicked, this, [this] { cmdFichaStock_Click(); });
  connect(CmdVer, &QPushButton::clicked, this, [this] { CmdVer_Click(); });
  // Comes last because Form_Load restores and lays out the controls created above.
  Form_Load();
}

frmDatosImagen::~frmDatosImagen() {
  // Must run while the child controls still exist, hence before the grid's view is deleted and
  // before QWidget destroys the rest.
  rt::pasaPorAlto<rt::TodaFalla>([&] { common::GuardaControlesPRM(*this, QString()); });
  // The grid's store is a member: its view goes first.
  delete VistaMSFlexGrid1;
}

// The order counts: the procedure is registered before an article can ask for it, and the saved
// control settings are restored before InicializaGrid and Form_Resize, which start from the
// controls' present positions and widths.
void frmDatosImagen::Form_Load() {
  RegistraOCPendiente();
  rt::pasaPorAlto<rt::TodaFalla>([&] { CarpetaImagenes = data::Cfg(QStringLiteral("RutaImagenes")).trimmed(); });
  rt::pasaPorAlto<rt::TodaFalla>([&] { common::RecuperaControlesPRM(*this, QString()); });
  rt::pasaPorAlto<rt::TodaFalla>([&] { InicializaGrid(); });
  rt::pasaPorAlto<rt::TodaFalla>([&] { Form_Resize(); });
}

void frmDatosImagen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rt::pasaPorAlto<rt::TodaFalla>([&] { Form_Resize(); });
}

// Works in twips and splits the height 30, 45 and 25 per cent between image, grid and notes, with
// the buttons between the first two. For a height of 7350 that is 2205, 3307 and 1837, as the
// integer divisions drop the fraction.
void frmDatosImagen::Form_Resize() {
  const int W = rt::pixelsToTwips(width());
  const int H = rt::pixelsToTwips(height());
  const int ancho = W - 300;
  const int alto = H * 30 / 100;
  ui::Move(Picture1, ui::Left(Picture1), ui::Top(Picture1), ancho, alto);
  // Only the height follows the window; the picture label keeps the width it has.
  ui::Move(PicImagen, ui::Left(PicImagen), ui::Top(PicImagen), ui::Width(PicImagen), alto);
  const int botones = ui::Top(Picture1) + alto + 20;
  ui::Move(cmdFichaStock, ui::Left(cmdFichaStock), botones);
  ui::Move(CmdVer, ui::Left(CmdVer), botones);
  const int grillaTop = botones + ui::Height(cmdFichaStock);
  const int grillaAlto = H * 45 / 100;
  ui::Move(VistaMSFlexGrid1, ui::Left(VistaMSFlexGrid1), grillaTop, ancho, grillaAlto);
  ui::Move(TxtNotas, ui::Left(TxtNotas), grillaTop + grillaAlto + 20, ancho, H * 25 / 100);
  // The same formula as in InicializaGrid, to be changed in both. For a window 4485 wide, ancho is
  // 4185 and the columns get 1892 and 1992.
  MSFlexGrid1.setColWidth(1, ancho / 2 - 200);
  MSFlexGrid1.setColWidth(2, ancho / 2 - 100);
}

// ---- Grid ----

void frmDatosImagen::InicializaGrid() {
  // Leaves a heading row and one blank row. That blank last row is what AgregaEntrada fills, so
  // this must run before the first entry of each load.
  MSFlexGrid1.Clear();
  MSFlexGrid1.setCols(3);
  MSFlexGrid1.setRows(2);
  MSFlexGrid1.setFixedRows(1);
  MSFlexGrid1.setFixedCols(1);
  for (int c = 0; c < 3; ++c) {
    MSFlexGrid1.setTextMatrix(0, c, QString());
    MSFlexGrid1.setColAlignment(c, 1);
  }
  const int ancho = ui::Width(VistaMSFlexGrid1);
  MSFlexGrid1.setColWidth(0, 10);
  MSFlexGrid1.setColWidth(1, ancho / 2 - 200);
  MSFlexGrid1.setColWidth(2, ancho / 2 - 100);
}

// Keeps the rule that the last row is blank: it writes there and appends another. From 2 rows, the
// entry goes to row 1 and the grid ends with 3.
void frmDatosImagen::AgregaEntrada(const QString& Titulo, const QString& Valor) {
  const int r = MSFlexGrid1.Rows() - 1;
  MSFlexGrid1.setTextMatrix(r, 1, Titulo);
  MSFlexGrid1.setTextMatrix(r, 2, Valor);
  MSFlexGrid1.setRows(r + 2);
}

// Leaves gaps between entries. With 10 rows the blank one is row 9; adding one makes row 10 the
// last, so the next entry goes there and row 9 stays empty as a separator.
void frmDatosImagen::AgregaFilas(int n) { MSFlexGrid1.setRows(MSFlexGrid1.Rows() + n); }

// Shades rows 1, 3, 5 and so on, leaving the fixed column alone. It covers only the rows present
// when called, so it has to follow the entries it should shade; the offer rows come later and are
// not reached.
void frmDatosImagen::sombrea() {
  for (int r = 1; r < MSFlexGrid1.Rows(); r += 2)
    for (int c = 1; c < MSFlexGrid1.Cols(); ++c) MSFlexGrid1.setCellBackColor(r, c, kGrisClaro);
}

void frmDatosImagen::vaciaImagen() {
  Picture1->Picture = QImage();
  PicImagen->clear();
  // Setting an invalid QVariant removes the dynamic property altogether.
  PicImagen->setProperty("ventas_pintado", QVariant());
}

// ---- inicializa and the load ----

void frmDatosImagen::inicializa(const QWidget& Formulario) {
  // Docks the panel to the right of the given form, at the top of the screen and with the form's
  // height. A form at 100 and 800 wide puts it at 900 plus 20 twips in pixels.
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    const QRect f = Formulario.geometry();
    move(f.left() + f.width() + rt::twipsToPixels(20), 0);
    resize(width(), f.height());
    update();
  });
  rt::pasaPorAlto<rt::TodaFalla>([&] { InicializaGrid(); });
  // Forgets the article shown, so that asking for the same code again loads it instead of stopping
  // at the repeat test in cargarArticulo.
  ArticuloMostrado.clear();
  rt::pasaPorAlto<rt::TodaFalla>([&] { TxtNotas->clear(); });
  rt::pasaPorAlto<rt::TodaFalla>([&] { vaciaImagen(); });
}

// Loads one article from start to end: entries, stock, shading, image, notes and, last, the offer.
// The final validation of the voucher passes lValidacionfinal and leaves the panel untouched.
void frmDatosImagen::cargarArticulo(const QString& Codigo, const QString& IdLista, bool lValidacionfinal) {
  if (lValidacionfinal) return;
  // Avoids running all the queries again for the article already shown; blanks around the code and
  // letter case do not make it another one.
  if (Codigo.trimmed().compare(ArticuloMostrado.trimmed(), Qt::CaseInsensitive) == 0) return;
  ArticuloMostrado = Codigo;
  ArticuloFicha = Codigo;
  // An empty code is remembered but the contents stay as they were. ArticuloFicha is already empty
  // here, so the stock card button will ask for an article.
  if (Codigo.trimmed().isEmpty()) return;
  TxtNotas->clear();
  InicializaGrid();
  RutaImagenArticulo.clear();

  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  bool hay = false;
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    QString sql = QStringLiteral("SELECT * FROM VT_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                  db::textLiteral(u().AjustaCodigo(Codigo, 25));
    db.AbrirRecordset(sql, rs);
    hay = rs.State() == db::adStateOpen && !rs.EOF();
  });
  // An unknown code leaves the grid and the notes empty, as they were cleared above; it still
  // counts as the article shown, so repeating it runs no query.
  if (!hay) return;

  // Reads from the open recordset by reference, so each use must come before CierraRecordset. The
  // notes are read after the stock and the image, which is why the recordset stays open through
  // both.
  const auto campo = [&rs](const char* nombre) { return db::fieldText(rs, nombre, db::Blanks::Kept, db::Absent::Empty); };
  const auto limpio = [&campo](const char* nombre) { return campo(nombre).trimmed(); };
  QString unidad;
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    unidad = db.DatosTabla(QStringLiteral("V_TA_UNIDAD"), limpio("IdUnidad"), QStringLiteral("Descripcion"),
                           QStringLiteral("idunidad"));
  });
  RutaImagenArticulo = limpio("RutaImagen");
  // Adds the entry only when it has a value, so the number of rows varies by article. The titles
  // go through fromUtf8 because some have accents.
  const auto siFijado = [&](const char* titulo, const QString& valor) {
    if (fijado(valor)) AgregaEntrada(QString::fromUtf8(titulo), valor);
  };
  siFijado("Presentación", limpio("Presentacion"));
  siFijado("Marca", limpio("descMarca"));
  siFijado("Cod. Barra", limpio("codigobarra"));
  // Added even when the supplier is blank, as is the minimum and maximum entry below, unlike those
  // that go through siFijado.
  AgregaEntrada(QStringLiteral("Cod. Prov."), limpio("CuentaProveedor") + QLatin1Char(' ') + limpio("descPRoveedor"));
  siFijado("Ubicacion", limpio("ubicacion_habitual"));
  siFijado("Ult.Cambio Costo", limpio("fhultimocosto"));
  AgregaEntrada(QStringLiteral("Minimo / Maximo "),
                campo("PuntoPedido") + QStringLiteral(" / ") + campo("PuntoMaximo") + QLatin1Char(' ') + unidad);
  if (fijado(campo("procedencia"))) AgregaEntrada(QStringLiteral("Mas datos "), campo("procedencia"));
  // An offer quantity above zero does two things: it adds this entry and lets ofertas run at the
  // end. Without it the offer prices are not looked up.
  const bool oferta = u().TextoACurrency(limpio("stockoferta")) > rt::Money();
  if (oferta) AgregaEntrada(QStringLiteral("OFERTA HASTA AGOTAR"), limpio("stockoferta"));

  cargaStock(Codigo);
  sombrea();
  rt::pasaPorAlto<rt::TodaFalla>([&] { MostrarImagen(Codigo); });
  const QString fin = QStringLiteral("\r\n");
  // Three blocks, each closed by a line of dashes: both descriptions, the notes and the remarks.
  // Empty fields still leave their line.
  TxtNotas->setPlainText(campo("Descripcion") + fin + campo("Descripabrev") + fin + kGuiones + fin + campo("notas") + fin +
                         kGuiones + fin + campo("Observaciones") + fin + kGuiones + fin);
  db.CierraRecordset(rs);
  if (oferta) rt::pasaPorAlto<rt::TodaFalla>([&] { ofertas(Codigo, IdLista); });
}

// Appends the prices of the first offer row of the list that is valid now. Without a price list
// there is nothing to look up, and without a valid row the grid stays as it was.
void frmDatosImagen::ofertas(const QString& Codigo, const QString& IdLista) {
  if (IdLista.trimmed().isEmpty()) return;
  // The server's present moment, time of day included.
  const QString ahora = db::dateLiteral(common::FechaServidor());
  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_MA_PRECIOS with(nolock) WHERE IDLISTA = ") +
                db::textLiteral(u().AjustaCodigo(IdLista, 4)) + QStringLiteral(" AND IDARTICULO = ") +
                db::textLiteral(u().AjustaCodigo(Codigo, 25)) + QStringLiteral(" AND TIPOLISTA = 'V' AND FhOfertaDesde <= ") +
                ahora + QStringLiteral(" AND FhOfertaHasta >= ") + ahora;
  db.AbrirRecordset(sql, rs);
  if (rs.State() != db::adStateOpen || rs.EOF()) {
    db.CierraRecordset(rs);
    return;
  }
  const auto campo = [&rs](const char* nombre) { return db::fieldText(rs, nombre, db::Blanks::Kept, db::Absent::Empty); };
  // Leaves a blank row before the heading. The heading's row number is taken after this and before
  // AgregaEntrada, which would move the last row on.
  AgregaFilas(1);
  const int titulo = MSFlexGrid1.Rows() - 1;
  AgregaEntrada(QStringLiteral("Ofertas disponibles"), QString());
  MSFlexGrid1.setCellFontBold(titulo, 1, true);
  AgregaEntrada(QStringLiteral("Vigencia"), campo("FhOfertaDesde") + QStringLiteral(" a ") + campo("FhOfertaHasta"));
  AgregaFilas(1);
  AgregaEntrada(QStringLiteral("Precio Oferta"), campo("Precio5"));
  // Each quantity break pairs with its own price column: cantidadof2 with precio9 and CantidadOf3
  // with PRECIO10. With 10 and 90 in the first pair the row reads "Más de 10" and "90".
  AgregaEntrada(QString::fromUtf8("Más de ") + campo("cantidadof2"), campo("precio9"));
  AgregaEntrada(QString::fromUtf8("Más de ") + campo("CantidadOf3"), campo("PRECIO10"));
  db.CierraRecordset(rs);
}

// ---- Buttons ----

void frmDatosImagen::cmdFichaStock_Click() {
  // ArticuloFicha follows the last code passed to cargarArticulo, found or not, so this stops only
  // when none was given or it was blank.
  if (ArticuloFicha.trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("Debe seleccionar un articulo"), ui::vbOKOnly);
    return;
  }
  const QString programa = QStringLiteral("SHELL:") + data::Cfg(QStringLiteral("ProgramaFichaStock")).trimmed();
  const data::ParametroArmado p{{QStringLiteral("@IDARTICULO="), ArticuloFicha}};
  // A handler set from outside takes the place of MenuExes and receives the same program text and
  // parameter.
  if (LanzaPrograma) {
    LanzaPrograma(programa, p);
    return;
  }
  int64_t tarea = 0;
  data::MenuExes(programa, p, tarea);
}

void frmDatosImagen::CmdVer_Click() { AbreVisor(); }

void frmDatosImagen::AbreVisor() {
  // The path was trimmed when the article was loaded, so blanks alone also count as no image and
  // open nothing.
  if (RutaImagenArticulo.isEmpty()) return;
  MuestraImgNew(RutaImagenArticulo, this);
}

// ---- The run's panel ----

frmDatosImagen& DatosImagen(QWidget* parent) {
  // The parent matters only when the panel is created; later calls return the existing one
  // whatever they pass. If it has been destroyed since, a new one is made.
  QPointer<frmDatosImagen>& p = panel();
  if (!p) p = new frmDatosImagen(parent);
  return *p;
}

// Does not create the panel: the result is null before the first DatosImagen call or once the
// panel is gone, and callers must test it.
frmDatosImagen* DatosImagenExistente() { return panel().data(); }

}  // namespace articles
