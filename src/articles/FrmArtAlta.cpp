// The registration window itself: its controls, Load and Unload, the clearing for the next
// article, the window's keys, the option boxes, F2 and Esc.
#include "articles/FrmArtAlta.h"

#include "common/Codigos.h"
#include "common/ConfigFormulario.h"
#include "common/Dll_Texto.h"
#include "common/Rt_ImgThumbs.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/TeclasEnOrden.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace articles {

namespace {

// These are Windows virtual-key numbers (F1 is 112, so F2 is 113), not Qt::Key values.
// Form_KeyDown() compares them with the code the key filter passes on.
constexpr int kF2 = 113;
constexpr int kF5 = 116;
constexpr int kF7 = 118;
constexpr int kEsc = 27;

// The purchases program of the family shows the purchase list; this program is the sales one.
inline constexpr const char* kProgramaCompras = "V_MV_COMPRAS";

using common::sinBlancos::es;

// Wraps one step so that its failure is passed over and the next step still runs. Load, Unload and
// the clearing are cut into many such steps: a setting that cannot be read then costs only its own
// step. Whatever must stand or fall together belongs inside a single call.
template <typename F>
void paso(F&& f) {
  rt::pasaPorAlto<rt::TodaFalla>(std::forward<F>(f));
}

// Takes twips, like the window's own size: at 15 twips a pixel, the banner's 11115 come to 741
// pixels, the full width of the window.
void coloca(QWidget* w, int left, int top, int width, int height) { ui::Move(w, left, top, width, height); }

// The workstation's key goes in front of the section name, so stations sharing one INI file each
// keep their own value.
QString seccionLimpiar() { return data::Session::current().ClaveEstacion + QLatin1String(kSeccionLimpiar); }

}  // namespace

// Deleting a widget needs the application object alive, and the state may outlive it at the end of
// the run; in that case the window is left alone.
EstadoArtAlta::~EstadoArtAlta() {
  // A window left loaded goes with the run's state, while there still is an application.
  if (ventana && QCoreApplication::instance()) delete ventana.data();
}

EstadoArtAlta& estadoArtAlta() { return data::estado<EstadoArtAlta>(); }

// Gives the loaded window, making it through the factory when one is set. A window hidden by F2 or
// Esc is still loaded, so it comes back as it was and Load does not run again.
FrmArtAlta& FrmArtAlta::Ventana() {
  EstadoArtAlta& e = estadoArtAlta();
  if (!e.ventana) {
    FrmArtAlta* f = e.fabrica ? e.fabrica() : new FrmArtAlta();
    // Stored before Load runs, so that anything reached from Load which asks for Ventana() gets
    // this window instead of making a second one.
    e.ventana = f;
    f->Form_Load();
  }
  return *e.ventana;
}

// Fills the shared state, shows the window modally and returns nothing: the caller reads the
// outcome from pAceptar and CodArtNuevo afterwards. The mode has to be set before the first
// Ventana(), because Load looks at it to decide whether the banner is hidden.
void MuestraFrmArtAlta(bool DesdeConsulta, const QString& Codigo, const QString& IdLista) {
  EstadoArtAlta& e = estadoArtAlta();
  e.DesdeConsulta = DesdeConsulta;
  e.pAceptar = false;
  e.CodArtNuevo.clear();
  if (!DesdeConsulta) {
    FrmArtAlta::Ventana().Campo(QStringLiteral("Codigo"))->setText(Codigo);
    // Must follow the Ventana() call above. When that call loads the window, inicializa() empties
    // pIdLista and puts the configured list there; assigned any earlier, the voucher's list would
    // be lost.
    e.pIdLista = IdLista;
  } else {
    // Here the order is the reverse: if the next line has to load the window, inicializa()
    // replaces this list with the configured one. The caller's list stays only when the window was
    // already loaded.
    e.pIdLista = IdLista;
    FrmArtAlta::Ventana().Campo(QStringLiteral("Codigo"))->setText(Codigo);
  }
  QPointer<FrmArtAlta> f = &FrmArtAlta::Ventana();
  // Offered for a code nobody expected to be unknown: what was typed before it showed (the line's
  // quantity, the next code) is no barcode of it.
  ui::soloTecleadoNuevo(*f);
  ui::dialogs().showModal(*f);
}

bool FrmArtAlta::Cargada() { return !estadoArtAlta().ventana.isNull(); }

void FrmArtAlta::Descarga() {
  EstadoArtAlta& e = estadoArtAlta();
  if (!e.ventana) return;
  FrmArtAlta* f = e.ventana;
  // Cleared before Form_Unload(), so that Cargada() already answers false and a nested Descarga()
  // returns at once instead of deleting the window twice. The local pointer keeps the window
  // reachable until the delete.
  e.ventana = nullptr;
  f->Form_Unload();
  delete f;
}

FrmArtAlta::FrmArtAlta(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmArtAlta"));
  setWindowTitle(QStringLiteral("Articulos"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  setFixedSize(rt::twipsToPixels(QSize(11115, 6735)));
  construye();
  // Must come after construye(), and not only because the controls have to exist.
  // construyeDerecha() ticks ChkLimpiar; were its signal connected by then, Opcion_Click() would
  // write "1" over the workstation's saved value before Load had read it.
  conecta();
}

FrmArtAlta::~FrmArtAlta() {
  EstadoArtAlta& e = estadoArtAlta();
  // The comparison matters after the close box: that path deletes the window later, and a new one
  // may have been made in the meantime. The old window's destructor must not wipe the pointer to
  // the new one.
  if (e.ventana == this) e.ventana = nullptr;
}

// ---- Controls ----------------------------------------------------------------------------------

QWidget* FrmArtAlta::control(const QString& nombre, int indice) const {
  return ui::WidgetRegistry::of(const_cast<FrmArtAlta*>(this)).control(nombre, indice);
}

// The cast gives nullptr when the control under that name and index is of another class; the
// accessors below work the same way. Callers that use the result unchecked rely on the indexes
// construyeCampos() hands out.
QLineEdit* FrmArtAlta::txtFields(int Index) const {
  return qobject_cast<QLineEdit*>(control(QStringLiteral("txtFields"), Index));
}
QLineEdit* FrmArtAlta::TxtDesc(int Index) const {
  return qobject_cast<QLineEdit*>(control(QStringLiteral("TxtDesc"), Index));
}
QLabel* FrmArtAlta::lblDesc(int Index) const { return qobject_cast<QLabel*>(control(QStringLiteral("lblDesc"), Index)); }
QCheckBox* FrmArtAlta::ChkFields(int Index) const {
  return qobject_cast<QCheckBox*>(control(QStringLiteral("ChkFields"), Index));
}
QLabel* FrmArtAlta::lbRubro(int Index) const { return qobject_cast<QLabel*>(control(QStringLiteral("lbRubro"), Index)); }

// Walks the txtFields array and returns the first box whose DataField matches, ignoring case and
// outer blanks: Campo("codigo") finds box 8. The description boxes share column names with the
// code boxes (IdRubro, IdTipo, IdUnidad) but sit in the TxtDesc array, so they are never returned
// here.
QLineEdit* FrmArtAlta::Campo(const QString& DataField) const {
  const ui::ControlArray cajas =
      ui::WidgetRegistry::of(const_cast<FrmArtAlta*>(this)).array(QStringLiteral("txtFields"));
  for (int i : cajas.indexes())
    if (ui::DataField(cajas(i)).trimmed().compare(DataField.trimmed(), Qt::CaseInsensitive) == 0)
      return cajas.as<QLineEdit>(i);
  return nullptr;
}

QCheckBox* FrmArtAlta::CampoChk(const QString& DataField) const {
  const ui::ControlArray cajas =
      ui::WidgetRegistry::of(const_cast<FrmArtAlta*>(this)).array(QStringLiteral("ChkFields"));
  for (int i : cajas.indexes())
    if (ui::DataField(cajas(i)).compare(DataField, Qt::CaseInsensitive) == 0) return cajas.as<QCheckBox>(i);
  return nullptr;
}

// Creates the controls and registers those that other code looks up by name. Positions are the
// designed ones first; the last part measures the texts and moves things over, so it has to run
// after the frame is filled.
void FrmArtAlta::construye() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  Label1 = r.add(new QLabel(QStringLiteral("Articulo inexistente...! - Opcion Alta Directa por Codigo de Barra"), this),
                 QStringLiteral("Label1"));
  Label1->setAutoFillBackground(true);
  {
    QPalette p = Label1->palette();
    p.setColor(QPalette::Window, Qt::red);
    p.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(p);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
  }
  Label1->setAlignment(Qt::AlignCenter);
  coloca(Label1, 0, 0, 11115, 375);
  Label2 = r.add(new QLabel(QStringLiteral(
                                "Puede obtener los datos desde la base de codigos de barra (F7) o completar los datos y "
                                "pulsar F2 para dar de alta el producto desde esta misma pantalla. El Rubro unidad y "
                                "Marca pueden ser cambiados."),
                            this),
                 QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  coloca(Label2, 120, 390, 7200, 640);
  Label3 = r.add(new QLabel(QStringLiteral("Pulse ESC para cerrar esta pantalla. "), this), QStringLiteral("Label3"));
  coloca(Label3, 120, 1010, 4000, 240);
  lblMensaje = r.add(new QLabel(QStringLiteral("..."), this), QStringLiteral("lblMensaje"));
  coloca(lblMensaje, 7500, 1240, 3500, 255);

  FramAlta = r.add(new QFrame(this), QStringLiteral("FramAlta"));
  FramAlta->setFrameShape(QFrame::Box);
  coloca(FramAlta, 60, 1250, 7300, 4950);
  construyeCampos(FramAlta);
  construyeDerecha();

  CmdAlta = r.add(new QPushButton(QStringLiteral("[F2] Grabar"), this), QStringLiteral("CmdAlta"));
  CmdConsultar = r.add(new QPushButton(QStringLiteral("[F5] Consultar"), this), QStringLiteral("CmdConsultar"));
  ui::setTag(CmdConsultar, QStringLiteral("V_MA_ARTICULOS"));
  CmdCancelar = r.add(new QPushButton(QStringLiteral("[ESC] Cancelar"), this), QStringLiteral("CmdCancelar"));
  coloca(CmdAlta, 7500, 420, 1720, 380);
  coloca(CmdConsultar, 9290, 420, 1720, 380);
  coloca(CmdCancelar, 7500, 830, 1720, 380);
  // Inside a QDialog push buttons are auto-default, and Enter in an entry box would click one of
  // them. Turning it off for all of them leaves Enter to the boxes.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  r.applyTabOrder();

  // The designed twips suit a smaller font than the desktop's: the captions' column and the
  // scale option open room for their texts, what lies right of them moving over.
  ensurePolished();
  QWidget* marco = FramAlta;
  QCheckBox* balanza = ChkFields(1);
  QCheckBox* exento = ChkFields(0);
  // The captions are not registered, so they are recognised by geometry: left 120 and width 1800,
  // as construyeCampos() places them. At 15 twips a pixel that is x 8, width 120. A caption placed
  // with other numbers is neither measured nor widened; the hidden family caption does count.
  const QRect columna = rt::twipsToPixels(QRect(120, 0, 1800, 0));
  int necesita = 0;
  QList<QLabel*> rotulos;
  for (QLabel* l : marco->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (l->x() == columna.x() && l->width() == columna.width()) {
      rotulos << l;
      necesita = std::max(necesita, ui::AnchoParaTexto(*l));
    }
  // Example: if the widest caption needs 140 pixels and the column has 120, crece is 20; the
  // column is opened by 20 at x 128 and every caption is then resized to 140. When all texts fit,
  // the value is zero or negative and nothing moves.
  const int crece = necesita - columna.width();
  if (crece > 0) {
    ui::AbreColumna(*marco, columna.x() + columna.width(), crece);
    for (QLabel* l : rotulos) l->resize(necesita, l->height());
  }
  // Measured after the captions' shift, so exento->x() is its current place. If the text lacks 10
  // pixels, the room opened is 14 and the check box grows by 10, which leaves 4 more pixels
  // between the two options.
  const int falta = ui::AnchoParaTexto(*balanza) - balanza->width();
  if (falta > 0) {
    ui::AbreColumna(*marco, exento->x(), falta + 4);
    balanza->resize(balanza->width() + falta, balanza->height());
  }
}

// Fills the frame from top to bottom in reading order. The index numbers do not follow that order
// (8, 1, 9, 7...) and are fixed: construye() asks for ChkFields(0) and (1), inicializa() for
// TxtDesc(0) to (2) and lbRubro(4). A change of index must be carried there too.
void FrmArtAlta::construyeCampos(QWidget* marco) {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  const auto etiqueta = [&](const QString& texto, int left, int top, int width) {
    auto* l = new QLabel(texto, marco);
    coloca(l, left, top, width, 285);
    return l;
  };
  // Makes a code or value box and ties it to its column through DataField, which is what Campo()
  // searches. A length of 0 sets no limit, as for the rate, cost, margin and price.
  const auto caja = [&](int indice, const char* campo, const char* tag, int largo, int left, int top, int width) {
    auto* t = r.add(new QLineEdit(marco), QStringLiteral("txtFields"), indice);
    ui::setDataField(t, QLatin1String(campo));
    ui::setTag(t, QLatin1String(tag));
    if (largo > 0) ui::setMaxLength(*t, largo);
    coloca(t, left, top, width, 315);
    return t;
  };
  // The description beside a code box carries the same DataField as that code: TxtDesc(0) goes
  // with the category, 1 with the brand, 2 with the unit and 3 with the unused family.
  const auto descripcion = [&](int indice, const char* campo, const char* ayuda, int top) {
    auto* t = r.add(new QLineEdit(marco), QStringLiteral("TxtDesc"), indice);
    ui::setDataField(t, QLatin1String(campo));
    ui::setTag(t, QStringLiteral("Descripcion"));
    t->setToolTip(QLatin1String(ayuda));
    coloca(t, 2700, top, 4450, 315);
    return t;
  };
  // Gives the label no position: the caller places it (index 4, the supplier's name) or hides it
  // (0 to 3).
  const auto relacion = [&](int indice, const char* campo, const char* tag, QWidget* padre) {
    auto* l = r.add(new QLabel(QStringLiteral("..."), padre), QStringLiteral("lblDesc"), indice);
    ui::setDataField(l, QLatin1String(campo));
    ui::setTag(l, QLatin1String(tag));
    return l;
  };

  etiqueta(QStringLiteral("Codigo de Barras"), 120, 240, 1800);
  caja(8, "Codigo", "V_MA_ARTICULOS", 25, 1950, 240, 2300);
  CmdMaestro = r.add(new QPushButton(QStringLiteral("[F7] Obtener de Base Maestra"), marco), QStringLiteral("CmdMaestro"));
  coloca(CmdMaestro, 4350, 200, 2850, 400);
  auto* desc = etiqueta(QString::fromUtf8("Descripción"), 120, 680, 1800);
  QFont negrita = desc->font();
  negrita.setBold(true);
  desc->setFont(negrita);
  caja(1, "Descripcion", "", 150, 1950, 680, 5200)->setFont(negrita);

  etiqueta(QStringLiteral("Alicuota de IVA......"), 120, 1080, 1800);
  caja(9, "TasaIVA", "", 0, 1950, 1080, 900)->setAlignment(Qt::AlignRight);
  etiqueta(QStringLiteral("%"), 2880, 1080, 200);
  auto* balanza = r.add(new QCheckBox(QStringLiteral("Producto para Balanza"), marco), QStringLiteral("ChkFields"), 1);
  ui::setDataField(balanza, QStringLiteral("Pesable"));
  coloca(balanza, 3250, 1080, 2300, 285);
  auto* exento = r.add(new QCheckBox(QStringLiteral("Exento de IVA"), marco), QStringLiteral("ChkFields"), 0);
  ui::setDataField(exento, QStringLiteral("Exento"));
  coloca(exento, 5600, 1080, 1600, 285);

  etiqueta(QStringLiteral("Costo......................"), 120, 1480, 1800);
  caja(7, "Costo", "", 0, 1950, 1480, 1200);
  auto* utilidad = r.add(new QLabel(QStringLiteral("Utilidad"), marco), QStringLiteral("lbRubro"), 4);
  coloca(utilidad, 3250, 1480, 750, 285);
  caja(10, "Utl_P1", "", 0, 4000, 1480, 800);
  etiqueta(QStringLiteral("%"), 4820, 1480, 200);
  auto* codigo = r.add(new QLabel(QStringLiteral("Codigo :"), marco), QStringLiteral("lbRubro"), 3);
  coloca(codigo, 5050, 1480, 800, 285);
  caja(0, "IdArticulo", "v_ma_articulos", 25, 5850, 1480, 1300);

  etiqueta(QStringLiteral("Precio de venta...."), 120, 1880, 1800)->setFont(negrita);
  caja(2, "Precio", "", 0, 1950, 1880, 1200)->setFont(negrita);
  lblPreciosIva = r.add(new QLabel(QStringLiteral("El precios de Venta informado incluye IVA"), marco),
                        QStringLiteral("lblPreciosIva"));
  lblPreciosIva->setFrameShape(QFrame::Box);
  lblPreciosIva->hide();
  coloca(lblPreciosIva, 3250, 1880, 3900, 315);

  etiqueta(QStringLiteral("Unidad Medida:"), 120, 2280, 1800);
  caja(3, "IdUnidad", "V_ta_unidad", 4, 1950, 2280, 700);
  descripcion(2, "IdUnidad", "Ingrese la descripcion de la Unidad de Medida", 2280);
  etiqueta(QStringLiteral("Rubro:"), 120, 2680, 1800);
  caja(4, "IdRubro", "v_ta_rubros", 4, 1950, 2680, 700);
  descripcion(0, "IdRubro", "Ingrese la descripcion del rubro", 2680);
  etiqueta(QStringLiteral("Marca"), 120, 3080, 1800);
  caja(5, "IdTipo", "v_ta_tipoArticulo", 4, 1950, 3080, 700);
  descripcion(1, "IdTipo", "Ingrese la descripcion de la Marca", 3080);

  etiqueta(QStringLiteral("Codigo Proveedor"), 120, 3480, 1800);
  caja(12, "CuentaProveedor", "vt_proveedores", 15, 1950, 3480, 1400);
  coloca(relacion(4, "CuentaProveedor", "RazonSocial", marco), 3400, 3480, 3750, 285);
  etiqueta(QString::fromUtf8("Artículo Proveedor"), 120, 3880, 1800);
  caja(11, "CodigoArtProveedor", " ", 25, 1950, 3880, 2000)
      ->setToolTip(QStringLiteral("Este es el codigo de articulo que utiliza el proveedor"));
  LblLista = r.add(new QLabel(QStringLiteral("LISTA:"), marco), QStringLiteral("LblLista"));
  coloca(LblLista, 4050, 3880, 3100, 285);

  // Hidden: the family (not used), the picture's path and the descriptions found for the codes.
  auto* familia = caja(6, "IdFamilia", "v_ta_familias", 4, 1950, 4250, 700);
  familia->setEnabled(false);
  familia->hide();
  descripcion(3, "IdFamilia", "", 4250)->hide();
  etiqueta(QStringLiteral("Familia ( ** NO **)"), 120, 4250, 1800)->hide();
  // Hidden boxes stay registered, so Campo() still finds them and they can carry a value the
  // operator does not see.
  caja(13, "RutaImagen", " ", 150, 1950, 4250, 700)->hide();
  relacion(0, "IdRubro", "Descripcion", marco)->hide();
  relacion(1, "idTipo", "Descripcion", marco)->hide();
  relacion(2, "IdUnidad", "descripcion", marco)->hide();
  relacion(3, "idFamilia", "Descripcion", marco)->hide();

  LblProceso = r.add(new QLabel(QStringLiteral("..."), marco), QStringLiteral("LblProceso"));
  LblProceso->setFrameShape(QFrame::Box);
  LblProceso->setAutoFillBackground(true);
  coloca(LblProceso, 120, 4350, 7050, 450);

}

void FrmArtAlta::construyeDerecha() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  PicLogo = r.add(new QLabel(this), QStringLiteral("PicLogo"), -1, QLatin1String(ui::kPictureBox));
  PicLogo->setFrameShape(QFrame::Box);
  PicLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  coloca(PicLogo, 7500, 1520, 3500, 2380);
  imglogo = r.add(new QLabel(this), QStringLiteral("imglogo"), -1, QStringLiteral("Image"));
  imglogo->hide();
  int left = 7500;
  // Each tuple holds the address of a member pointer, so the loop itself fills CmdPegar and the
  // rest. With 850 twips a button and a step of 880 the lefts are 7500, 8380, 9260 and 10140; the
  // last one ends at 10990, just inside the window's 11115.
  for (auto [boton, texto, nombre] : {std::tuple{&CmdPegar, "PEGAR", "CmdPegar"}, {&CmdBuscar1, "Buscar", "CmdBuscar1"},
                                      {&CmdGoogle, "Google", "CmdGoogle"}, {&CmdQuitar1, "Quitar", "CmdQuitar1"}}) {
    *boton = r.add(new QPushButton(QLatin1String(texto), this), QLatin1String(nombre));
    coloca(*boton, left, 3950, 850, 350);
    left += 880;
  }
  // Five boxes, 330 twips apart, run from 4400 to 5720; the last ends at 6005, within the window's
  // 6735.
  int top = 4400;
  for (auto [caja, texto, nombre] :
       {std::tuple{&ChkBaseMaestra, "Buscar en Base Maestra", "ChkBaseMaestra"},
        {&ChkBuscarImagen, "Descargar imagen ", "ChkBuscarImagen"}, {&ChkOrdenDP, "Descripcion y precio", "ChkOrdenDP"},
        {&ChkControlPrecios, "Modo control de precio. ", "ChkControlPrecios"},
        {&ChkLimpiar, "&Mantener valores al grabar", "ChkLimpiar"}}) {
    *caja = r.add(new QCheckBox(QLatin1String(texto), this), QLatin1String(nombre));
    coloca(*caja, 7500, top, 3500, 285);
    top += 330;
  }
  ChkControlPrecios->setToolTip(QStringLiteral("solo pide codigo de barra"));
  ChkLimpiar->setChecked(true);  // its design value, until Load reads the workstation's
}

void FrmArtAlta::conecta() {
  connect(CmdAlta, &QPushButton::clicked, this, [this] { CmdAlta_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  connect(CmdConsultar, &QPushButton::clicked, this, [this] { Consultar(); });
  connect(CmdMaestro, &QPushButton::clicked, this, [this] { CmdMaestro_Click(); });
  connect(CmdPegar, &QPushButton::clicked, this, [this] { CmdPegar_Click(); });
  connect(CmdBuscar1, &QPushButton::clicked, this, [this] { CmdBuscar1_Click(); });
  connect(CmdGoogle, &QPushButton::clicked, this, [this] { CmdGoogle_Click(); });
  connect(CmdQuitar1, &QPushButton::clicked, this, [this] { CmdQuitar1_Click(); });
  // A value set by code counts as a click, as the old check boxes raised it.
  for (QCheckBox* c : {ChkBaseMaestra, ChkBuscarImagen, ChkOrdenDP, ChkControlPrecios, ChkLimpiar})
    connect(c, &QCheckBox::stateChanged, this, [this, c] { Opcion_Click(c); });

  // Called before the window's key filter is attached below: Qt asks the filter installed last
  // first, which is how the window's keys get ahead of one installed here.
  ConectaCajas();
  // The window sees every key first: F2, Esc, F7 and F5, none of them consumed. The filter sits
  // on the controls that take the focus only, so that a key passed up to the frame or the
  // window is not seen twice.
  ui::KeyHandlers teclas;
  teclas.KeyDown = [this](QWidget*, int& KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); };
  auto* previa = new ui::KeyEvents(teclas, this);
  for (QWidget* w : ui::WidgetRegistry::of(this).controls())
    if (w->focusPolicy() != Qt::NoFocus) previa->attach(w);
}

// ---- Events ------------------------------------------------------------------------------------

void FrmArtAlta::showEvent(QShowEvent* event) {
  // Runs at each showing, not only after Load, so a window that stayed loaded takes up the
  // operator's stored options again when it is reopened.
  QDialog::showEvent(event);
  Form_Activate();
}

void FrmArtAlta::closeEvent(QCloseEvent* event) {
  // The close box unloads the window; pAceptar and CodArtNuevo stay as they are.
  if (descargando_) {
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
  EstadoArtAlta& e = estado();
  if (e.ventana == this) e.ventana = nullptr;
  // Not a plain delete: this is the window's own event handler, and the object must last until the
  // call returns. The state's pointer is cleared already, so the next Ventana() makes a new window
  // without waiting for the deletion.
  deleteLater();
}

// QDialog would hide the window here on Esc. Left empty, Esc acts through Form_KeyDown() and
// cmdCancelar_Click() alone, which also set pAceptar to false.
void FrmArtAlta::reject() {}

void FrmArtAlta::Form_Load() {
  // Load's work is done once per window object, even when it is called again.
  if (cargado_) return;
  cargado_ = true;
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  paso([&] { helper::utiles().CentraFormulario(*this); });
  paso([&] { data::ConfiguraFormulario(*this); });
  if (e.DesdeConsulta) Label1->hide();
  // Comes before ChkLimpiar gets the workstation's value below, so this first clearing does not
  // depend on what was saved.
  inicializa();
  paso([&] { e.CarpetaImagenes = base.Cfg(QStringLiteral("RutaImagenes")).trimmed(); });
  paso([&] { ChkBaseMaestra->setChecked(!base.Cfg(QStringLiteral("WSArticulos")).trimmed().isEmpty()); });
  paso([&] {
    // A value that is no number reads as 0.
    const QString v = helper::archivoIni().LeeIni(QLatin1String(kIniArticulos), seccionLimpiar(),
                                                   QStringLiteral("Valor"), QStringLiteral("0"));
    ChkLimpiar->setChecked(static_cast<int>(rt::Val(v)) != 0);
  });
  paso([&] {
    const QString tipo = base.Cfg(QStringLiteral("TIPOEAN")).trimmed();
    // The number of letters C in the setting, capital or small, is the number of digits a scale
    // code is padded to: "CCCCPPPP" gives 4. A setting with no C, or an empty one, gives 5.
    const int c = static_cast<int>(tipo.count(QLatin1Char('C'), Qt::CaseInsensitive));
    e.DigitosEan = c == 0 ? 5 : c;
  });
}

void FrmArtAlta::Form_Activate() {
  // ChkLimpiar is left out on purpose: it belongs to the workstation, not the operator, and Load
  // reads it from the INI file.
  for (QCheckBox* c : {ChkBuscarImagen, ChkBaseMaestra, ChkOrdenDP, ChkControlPrecios})
    paso([&] { common::RecuperaConfigFormulario(*this, QString(), c->objectName()); });
}

void FrmArtAlta::Form_Unload() {
  // Two separate steps, so that a failure to store the form's settings does not keep ChkLimpiar
  // from being written.
  paso([&] { common::GrabaConfigFormulario(*this, QString(), QString(), false); });
  paso([&] {
    helper::archivoIni().GrabaIni(QLatin1String(kIniArticulos), seccionLimpiar(), QStringLiteral("Valor"),
                                  ChkLimpiar->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  });
}

void FrmArtAlta::Opcion_Click(QCheckBox* caja) {
  if (caja == ChkLimpiar) {
    paso([&] {
      helper::archivoIni().GrabaIni(QLatin1String(kIniArticulos), seccionLimpiar(), QStringLiteral("Valor"),
                                    ChkLimpiar->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // Returns here so that ChkLimpiar is stored in the INI file only and not among the operator's
    // settings as well.
    return;
  }
  paso([&] { common::GrabaConfigFormulario(*this, QString(), caja->objectName(), false); });
}

// Shift is ignored, so Shift+F2 saves just as F2 does. KeyCode arrives as a copy; the key is left
// unchanged for the box that has the focus.
void FrmArtAlta::Form_KeyDown(int KeyCode, int) {
  if (KeyCode == kF2) CmdAlta_Click();
  if (KeyCode == kEsc) cmdCancelar_Click();
  if (KeyCode == kF7) CmdMaestro_Click();
  if (KeyCode == kF5) Consultar();
}

// ---- Clearing, F2, Esc ---------------------------------------------------------------------------

void FrmArtAlta::inicializa() {
  // Prepares the window for the next article, both from Load and after a good save. It leaves
  // pAceptar, CodArtNuevo and HayError alone; CmdAlta_Click() relies on that to show the saved
  // code afterwards.
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  paso([&] { e.ModoRetail = es(base.Cfg(QStringLiteral("RETAIL")), "SI"); });
  paso([&] {
    // The option's name reads the other way round from its effect: ticked means "keep the values".
    // Then only the article code is emptied, so that the next save does not start with the code of
    // the previous article.
    if (!ChkLimpiar->isChecked()) {
      common::gTexto().ClsInicializa(*this);
    } else if (QLineEdit* c = Campo(QStringLiteral("IdArticulo"))) {
      c->clear();
    }
  });
  paso([&] {
    // During Load the window is not visible yet, so the focus is moved only in a window already on
    // screen.
    if (QLineEdit* c = Campo(QStringLiteral("Codigo")); c && isVisible()) c->setFocus();
  });
  paso([&] { PicLogo->clear(); });
  paso([&] {
    e.PrecioConIva = es(base.Cfg(QStringLiteral("MaestroArticuloConIva")), "SI");
    lblPreciosIva->setVisible(e.PrecioConIva);
  });
  paso([&] {
    // Has to follow the step above, whose setVisible() would otherwise have the last word on the
    // price label in retail mode.
    if (!e.ModoRetail) return;
    QLineEdit* precio = Campo(QStringLiteral("Precio"));
    precio->setEnabled(true);
    precio->setVisible(true);
    Campo(QStringLiteral("Utl_P1"))->setVisible(true);
    lbRubro(4)->setVisible(true);
    lblPreciosIva->setVisible(true);
  });
  // Emptied outside the steps, so that the purchases program, or a failure to read the setting,
  // leaves no list from before.
  e.pIdLista.clear();
  paso([&] {
    // The setting is read only while the rate is zero. Once PIVA has given, say, 21, that value
    // serves every later clearing of the run; a zero is looked up again each time.
    if (e.TasaIvaDefecto == rt::Money()) e.TasaIvaDefecto = u.TextoACurrency(base.Cfg(QStringLiteral("PIVA")));
  });
  paso([&] {
    if (data::DB_Dll::programaVentas() == QLatin1String(kProgramaCompras)) {
      LblLista->setText(QStringLiteral("Lista: COMPRA"));
      return;
    }
    e.pIdLista = base.Cfg(QStringLiteral("Velm_ListaPR"));
    const QString nombre = base.DatosTabla(QStringLiteral("V_MA_PRECIOSCAB"), u.AjustaCodigo(e.pIdLista, 4),
                                           QStringLiteral("Nombre"), QStringLiteral("IdLista"));
    LblLista->setText(QStringLiteral("Lista: ") + e.pIdLista + QLatin1Char(' ') + nombre);
  });
  // From here on the steps ignore ChkLimpiar: even with values kept, the rate returns to the
  // default, the unit, category and brand descriptions are emptied and both check boxes are
  // unticked.
  paso([&] { Campo(QStringLiteral("TasaIVA"))->setText(rt::CStr(rt::Value(e.TasaIvaDefecto))); });
  paso([&] {
    for (int i = 0; i <= 2; ++i) TxtDesc(i)->clear();
  });
  paso([&] {
    const ui::ControlArray chk = ui::WidgetRegistry::of(this).array(QStringLiteral("ChkFields"));
    for (int i : chk.indexes()) chk.as<QCheckBox>(i)->setChecked(false);
  });
  paso([&] {
    QPalette p = LblProceso->palette();
    p.setColor(QPalette::Window, Qt::white);
    LblProceso->setPalette(p);
    LblProceso->clear();
  });
  e.Grabando = false;
  e.UltimoPrecio = rt::Money();
  e.UltimoCosto = rt::Money();
}

void FrmArtAlta::PonerCodigo() {
  EstadoArtAlta& e = estado();
  // Hands the code over to the barcode box. It leaves the state empty, so a second call without a
  // new code would empty the box.
  Campo(QStringLiteral("Codigo"))->setText(e.CodArtNuevo.trimmed());
  e.CodArtNuevo.clear();
}

// Without a description nothing is saved and the window stays. Otherwise AltaArticulos() reports
// through the state: HayError for a failure, CodArtNuevo for the code written. Both are needed, as
// a save without an error but with a blank code does not count as done.
void FrmArtAlta::CmdAlta_Click() {
  EstadoArtAlta& e = estado();
  e.Grabando = true;
  bool grabado = false;
  if (!Campo(QStringLiteral("Descripcion"))->text().trimmed().isEmpty()) {
    AltaArticulos();
    if (!e.HayError) {
      // Must come before the message is set, because the clearing empties LblProceso.
      inicializa();
      QPalette p = LblProceso->palette();
      p.setColor(QPalette::Window, Qt::white);
      LblProceso->setPalette(p);
      LblProceso->setText(QStringLiteral("Se ha grabado correctamente el articulo ") + e.CodArtNuevo);
      grabado = !e.CodArtNuevo.trimmed().isEmpty();
    }
  }
  // Only a save that wrote the article hands it to the voucher; anything else keeps the window.
  if (grabado) e.pAceptar = true;
  // In validation mode the voucher is waiting for this one article, so the window goes away; in
  // menu mode it stays open for the next one.
  if (!e.DesdeConsulta && grabado) hide();
}

void FrmArtAlta::cmdCancelar_Click() {
  // Also takes back the acceptance of an article saved earlier in the same menu-mode session.
  // CodArtNuevo is not touched, so pAceptar is what tells a cancelled opening. The window is only
  // hidden and stays loaded.
  estado().pAceptar = false;
  hide();
}

// The common:: qualifier is needed: without it the member's own name would be found and the call
// would repeat itself without end.
void FrmArtAlta::Escalar_Imagen(const QImage& Img1, QLabel* Destino) { common::Escalar_Imagen(Img1, Destino); }

}  // namespace articles
