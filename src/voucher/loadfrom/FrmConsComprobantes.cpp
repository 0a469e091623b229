// The voucher picker: its fill, its row layouts and its answer.
#include "voucher/loadfrom/FrmConsComprobantes.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "einvoice/AutorizacionGuardada.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "voucher/loadfrom/ColumnasConsulta.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace voucher {

namespace {

// The window's measures are in twips, 1/1440 of an inch: its width of 9090 is about 6.3 inches and
// its height of 6660 about 4.6.
QRect twips(int x, int y, int w, int h) { return rt::twipsToPixels(QRect(x, y, w, h)); }

using common::sinBlancos::es;

// Built on first use and kept. The index lookup and the call that puts the picture on a row must
// both use this same list, since an index means nothing against another one.
const QStringList& tags() {
  static const QStringList t = TagsImagenes(false);
  return t;
}

// A column the statement does not return reads empty, as a NULL does.
QString texto(const db::Recordset& rs, const char* columna) { return db::fieldText(rs, columna, db::Blanks::Kept, db::Absent::ColumnEmpty); }

// A column that is absent or NULL counts as not marked, so agregaFila can ask for "anulada",
// "Garantia" or "APROBADO" without knowing whether the statement of this kind returns them.
bool marca(const db::Recordset& rs, const char* columna) {
  const QString c = QLatin1String(columna);
  if (!rs.hasField(c)) return false;
  const rt::Value& v = rs.value(c);
  return !v.isNull() && rt::CBool(v);
}

// An absent or NULL date gives an empty cell; the test comes first so that CDate is never given a
// NULL.
QString fecha(const db::Recordset& rs, const char* columna, const QString& formato) {
  const QString c = QLatin1String(columna);
  if (!rs.hasField(c) || rs.value(c).isNull()) return QString();
  return rt::Format(rt::Value(rt::CDate(rs.value(c))), formato);
}

}  // namespace

// Builds the controls and joins their signals to the handlers, but loads nothing: the voucher kind
// is still unknown here, because TC and Filtro are written after construction and read by the
// first ConsultaCptes.
FrmConsComprobantes::FrmConsComprobantes(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmConsComprobantes"));
  setWindowTitle(QStringLiteral("Consulta de Comprobantes"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  TxtNombre = new QLineEdit(kHintNombre, this);
  TxtNombre->setObjectName(QStringLiteral("TxtNombre"));
  TxtNombre->setToolTip(QStringLiteral("Ingrese parte del nombre buscado"));
  TxtNumero = new QLineEdit(kHintNumero, this);
  TxtNumero->setObjectName(QStringLiteral("TxtNumero"));
  TxtNumero->setToolTip(QStringLiteral("Ingrese parte del numero buscado"));
  CmdBuscar = new QPushButton(QStringLiteral("&Buscar"), this);
  CmdBuscar->setObjectName(QStringLiteral("CmdBuscar"));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  LblAutorizacion = new QLabel(this);
  LblAutorizacion->setObjectName(QStringLiteral("LblAutorizacion"));
  LblAutorizacion->setWordWrap(true);
  LblAutorizacion->setTextInteractionFlags(Qt::TextSelectableByMouse);
  LblAutorizacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // QDialog lets an auto-default button answer Enter. With that off, Enter in a search box does
  // not press a button by itself, and the boxes are prepared below with their own next control:
  // name, number, then the search button.
  for (QPushButton* b : {CmdBuscar, CmdAceptar, CmdCancelar}) b->setAutoDefault(false);
  PreparaLista(*ListView1, ClickPrimeraColumna::Ignora, [this] { CmdAceptar_Click(); });
  PreparaCajaBusqueda(*TxtNombre, *TxtNumero);
  PreparaCajaBusqueda(*TxtNumero, *CmdBuscar);
  connect(CmdBuscar, &QPushButton::clicked, this, [this] { CmdBuscar_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  // The authorisation text follows the current row, whether the mouse or the keyboard moved it.
  connect(ListView1, &QTreeWidget::currentItemChanged, this, [this] { muestraAutorizacion(); });
  setFixedSize(rt::twipsToPixels(QSize(9090, 6660)));
  TxtNombre->setGeometry(twips(120, 120, 3615, 285));
  TxtNumero->setGeometry(twips(3840, 120, 3495, 285));
  CmdBuscar->setGeometry(twips(7440, 120, 1575, 255));
  ListView1->setGeometry(twips(0, 480, 9015, 4095));
  CmdAceptar->setGeometry(twips(2198, 4680, 2055, 495));
  CmdCancelar->setGeometry(twips(4838, 4680, 2055, 495));
  LblAutorizacion->setGeometry(twips(120, 5220, 8850, 1380));
}

// Only the sales kinds whose answer is the voucher's id in column 2 can have been authorised.
void FrmConsComprobantes::muestraAutorizacion() {
  // With no current row, or a kind that does not qualify, the text stays empty and both the label
  // and its tooltip are wiped, so nothing of the previous row remains.
  QTreeWidgetItem* sel = ListView1->currentItem();
  const bool electronico = sel && !clase_.Transporte && es(clase_.Tipo, {"FC", "NC", "ND"});
  const QString texto =
      electronico ? einvoice::TextoAutorizacionGuardada(einvoice::LeeAutorizacionGuardada(clase_.Tipo, sel->text(1))) : QString();
  LblAutorizacion->setText(texto);
  LblAutorizacion->setToolTip(texto);
}

// The voucher:: qualifier is needed: inside the class the bare name finds this member, which hides
// the free function.
int16_t FrmConsComprobantes::ObtieneIndiceImagen(const QString& nombre) { return voucher::ObtieneIndiceImagen(tags(), nombre); }

// The first fill runs before the modal loop starts. It processes events, so a cancel or accept may
// already have unloaded the window by the time it returns; descargado_ then keeps it from being
// shown.
void FrmConsComprobantes::Muestra() {
  ConsultaCptes();
  if (!descargado_) ui::dialogs().showModal(*this);
}

// Runs the action at once when no fill is active. Otherwise it is kept for the end of
// ConsultaCptes, and a later click replaces an earlier one, so only the last request is carried
// out.
void FrmConsComprobantes::trasLlenado(std::function<void()> accion) {
  if (!llenando_) {
    accion();
    return;
  }
  // The fill looks at this flag between rows: the row in progress is finished, then the loop ends.
  detener_ = true;
  pendiente_ = std::move(accion);
}

void FrmConsComprobantes::CmdBuscar_Click() {
  trasLlenado([this] { ConsultaCptes(); });
}

void FrmConsComprobantes::CmdCancelar_Click() {
  trasLlenado([this] { descarga(QDialog::Rejected); });
}

// responde must come before descarga, which clears the list the answer is read from. Accepting
// with no row selected still closes the window as accepted, with NroComprobante empty.
void FrmConsComprobantes::CmdAceptar_Click() {
  trasLlenado([this] {
    responde();
    descarga(QDialog::Accepted);
  });
}

// QDialog calls this on Escape, so that key takes the same route as the cancel button and also
// waits for a running fill.
void FrmConsComprobantes::reject() { CmdCancelar_Click(); }

// The event is refused so that Qt does not close the window on its own; descarga closes it, now or
// once the running fill has stopped.
void FrmConsComprobantes::closeEvent(QCloseEvent* event) {
  event->ignore();
  CmdCancelar_Click();
}

// Ends the dialog through done() and not reject(), which is overridden here and would lead back to
// this method through CmdCancelar_Click.
void FrmConsComprobantes::descarga(int resultado) {
  ListView1->clear();
  descargado_ = true;
  done(resultado);
  hide();
}

// Fills the list from the database, one guarded step at a time, and then runs the click that was
// waiting, if there is one. The guard on llenando_ matters because the row loop processes events,
// through which a second fill could start inside the first.
void FrmConsComprobantes::ConsultaCptes() {
  if (llenando_) return;
  data::DB_Dll& base = data::gDB();
  rt::StepRunner paso(QStringLiteral("ConsultarCptes"),
                      [&](rt::RuntimeError& e) { return base.TratamientoErrores(e, 18, QStringLiteral("ConsultarCptes")); });
  llenando_ = true;
  detener_ = false;
  // Declared outside the guarded block so that it can be closed after it, also when the block
  // returns early.
  db::Recordset rs;
  paso.ejecuta([&] {
    paso([&] {
      ListView1->clear();
      ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    });
    paso([&] {
      // The kind is worked out from TC on the first fill only. TC is then overwritten with the
      // resolved kind, and later searches keep the class already found.
      if (conClase_) return;
      clase_ = ClaseDeClave(TC);
      conClase_ = true;
      TC = clase_.Tipo;
    });
    Encolumnar(*ListView1, ColumnasDeClave(clase_.Columnas));
    paso([&] {
      helper::utiles().CentraFormulario(*this);
      data::ConfiguraFormulario(*this);
    });
    QString sql;
    paso([&] {
      // The search boxes are read anew on each fill, while the filter the statement hands back is
      // stored in Filtro and becomes the input of the next search.
      const AjustesConsultaCptes ajustes = LeeAjustesConsultaCptes(clase_);
      const SentenciaCptes s =
          SentenciaConsultaCptes(clase_, Filtro, CondicionBusqueda(TxtNombre->text(), TxtNumero->text()), ajustes);
      Filtro = s.Filtro;
      sql = s.Sql;
    });
    paso([&] { base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true); });
    // State 0 means the recordset did not open, and BOF straight after opening means it has no
    // rows. This return leaves only the lambda, so the closing lines below still run.
    if (rs.State() == 0 || rs.BOF()) return;
    while (!detener_ && !rs.EOF()) {
      paso([&] { agregaFila(rs); });
      rs.MoveNext();
      // Lets the clicks through that set detener_; without it the window would not respond until
      // the last row was in.
      QCoreApplication::processEvents();
    }
  });
  // From here the order matters: the recordset is closed and llenando_ lowered before the waiting
  // click runs, because that click may start a new fill, which would return at once while the flag
  // was up.
  base.CierraRecordset(rs);
  llenando_ = false;
  // Rows arrive in the statement's order, so a list marked as sorted is put back in the column and
  // direction it had.
  if (ListView1->property("ventasOrdenActivo").toBool())
    ListView1->sortItems(ListView1->sortColumn(), ListView1->header()->sortIndicatorOrder());
  // The action is taken out of pendiente_ before it is called; left there, a new search started by
  // it would find it again at its own end and repeat it.
  if (pendiente_) std::exchange(pendiente_, nullptr)();
}

// Adds one row. Only purchase orders get a check box, as they are the one kind where several can
// be answered; an empty image tag leaves the row without a picture.
void FrmConsComprobantes::fila(const QStringList& columnas, const QString& imagen) {
  auto* item = new QTreeWidgetItem(ListView1, columnas);
  if (clase_.Tipo.compare(QLatin1String("OC"), Qt::CaseInsensitive) == 0) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
  }
  if (!imagen.isEmpty())
    PonImagen(*ListView1, ListView1->topLevelItemCount() - 1, tags(), ObtieneIndiceImagen(imagen));
}

// Lays out one record by voucher kind. The column positions are a contract with responde, which
// reads the answer back from the cells: moving the number, complement or account here means
// changing the column there too.
void FrmConsComprobantes::agregaFila(const db::Recordset& rs) {
  const QString& t = clase_.Tipo;
  const QString dma = common::FormatoFecha();
  const bool anulada = marca(rs, "anulada");
  if (clase_.Transporte) {
    fila({QString(), texto(rs, "IdComprobante"), texto(rs, "IdComplemento"), fecha(rs, "fecha", dma), texto(rs, "CuentaProveedor")},
         QString());
  } else if (es(t, {"T3"})) {
    fila({texto(rs, "ID"), fecha(rs, "fecha", dma), texto(rs, "IdComprobante"), texto(rs, "IdComplemento"),
          texto(rs, "FECHAENVIADO"), texto(rs, "FECHARECIBIDO")},
         QString());
  } else if (es(t, {"FCC", "NCC", "LNCC", "NCCP", "NDC", "LNDC", "RMC"})) {
    fila({fecha(rs, "fecha", dma), texto(rs, "IdComprobante"), texto(rs, "Cuenta"), texto(rs, "nombre"), QString(), texto(rs, "Importe")},
         anulada ? QStringLiteral("Anulado") : t);
  } else if (es(t, {"NCPE", "NDPR"})) {
    // This kind takes the supplier's name from a separate lookup by account, one query for each
    // row.
    const QString proveedor = data::gDB().DatosTabla(QStringLiteral("VT_PROVEEDORES"), texto(rs, "Cuenta"),
                                                     QStringLiteral("RAZON_SOCIAL"), QStringLiteral("Codigo"));
    fila({fecha(rs, "fecha", dma), texto(rs, "Sucursal") + texto(rs, "Numero") + texto(rs, "Letra"), texto(rs, "Cuenta"), proveedor,
          texto(rs, "Detalle"), texto(rs, "Importe")},
         t);
  } else if (es(t, {"PR"})) {
    fila({fecha(rs, "fecha", dma), texto(rs, "IdComprobante"), texto(rs, "nombre"), QString(), texto(rs, "comentarios"),
          texto(rs, "Importe")},
         anulada ? QStringLiteral("Anulado") : t);
  } else if (es(t, {"OC"})) {
    // Looks for the IR voucher in stock movements that originated in this order and shows its
    // number in the last column.
    const QString informe = data::gDB().DatosTabla(
        QStringLiteral("v_mv_stock"), QStringLiteral("OC"), QStringLiteral("idcomprobante"), QStringLiteral("TC_origen"), rt::Value(int32_t(8)),
        QStringLiteral(" TC = 'IR' AND TC_ORIGEN = 'OC' AND IDCOMPROBANTE_ORIGEN =") + db::textLiteral(texto(rs, "IdComprobante")));
    // Cancelled wins over guarantee, and guarantee over the plain picture of the kind.
    const QString imagen = anulada ? QStringLiteral("Anulado") : marca(rs, "Garantia") ? QStringLiteral("OCG") : t;
    fila({fecha(rs, "fecha", dma), texto(rs, "Cuenta") + QStringLiteral(" ") + texto(rs, "nombre"), texto(rs, "IdComprobante"),
          texto(rs, "Importe"), texto(rs, "comentarios"), informe},
         imagen);
  } else {
    // In a pending-orders list, an NP without a preparation date adds no row; those that remain
    // all take the approved picture, whatever was chosen from their marks.
    const bool pedidoPendiente = es(t, {"NP"}) && clase_.Pendientes;
    if (pedidoPendiente && (!rs.hasField(QStringLiteral("FechaPreparacion")) || rs.value(QStringLiteral("FechaPreparacion")).isNull()))
      return;
    QString imagen = anulada ? QStringLiteral("Anulado") : marca(rs, "APROBADO") ? QStringLiteral("Aprobado") : t;
    if (pedidoPendiente) imagen = QStringLiteral("Aprobado");
    // When a recording time exists the first column shows it with hours, minutes and seconds;
    // otherwise it shows the plain voucher date.
    const QString grabacion = texto(rs, "FechaHora_Grabacion").trimmed();
    const QString primera = grabacion.isEmpty() ? fecha(rs, "fecha", dma) : fecha(rs, "FechaHora_Grabacion", QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    const bool conComplemento = es(t, {"OT", "FC", "NP"});
    const bool conReferencia = es(t, {"RM", "NP", "FC"});
    QString referencia;
    // The comments are preferred and the observations stand in when they are empty; other kinds
    // leave the column blank.
    if (conReferencia) {
      referencia = texto(rs, "comentarios");
      if (referencia.isEmpty()) referencia = texto(rs, "Observaciones");
    }
    fila({primera, texto(rs, "IdComprobante"), conComplemento ? texto(rs, "IdComplemento") : QString(), texto(rs, "nombre"), referencia,
          texto(rs, "Importe")},
         imagen);
    // The reference in column 4 is made to stand out in bold orange: 0x80FF in blue-green-red
    // order is blue 0, green 128, red 255.
    if (es(t, {"NP", "FC"})) {
      QTreeWidgetItem* item = ListView1->topLevelItem(ListView1->topLevelItemCount() - 1);
      QFont negrita = item->font(4);
      negrita.setBold(true);
      item->setFont(4, negrita);
      item->setForeground(4, rt::colorFromBgr(0x80FF));
    }
  }
}

void FrmConsComprobantes::responde() {
  QTreeWidgetItem* sel = ListView1->currentItem();
  // A row can be current without being selected; it then counts as no choice, for ticked purchase
  // orders too, since this test comes before the ticks are read.
  if (sel && !sel->isSelected()) sel = nullptr;
  NroComprobante.clear();
  if (!sel) return;
  const QString& t = clase_.Tipo;
  // Column 2 holds the complement for transport, OT, NP and FC. The other kinds of this group
  // leave that cell empty when filled, so their complement comes back empty.
  if (clase_.Transporte || es(t, {"OT", "NP", "FC", "RM", "ND", "NC", "NCFP", "OP", "FP", "GF"})) {
    NroComprobante = sel->text(1);
    IdComplemento = sel->text(2);
  } else if (es(t, {"FCC", "NCC", "LNCC", "NCPE", "NDPR", "NCCP", "NDC", "LNDC", "RMC"})) {
    // For these purchase kinds column 2 is the account, so it goes to Proveedor and not to the
    // complement.
    NroComprobante = sel->text(1);
    Proveedor = sel->text(2);
  } else if (es(t, {"PR"})) {
    NroComprobante = sel->text(1);
    IdComplemento = QStringLiteral("0");
  } else if (es(t, {"T3"})) {
    // T3 rows carry their ID in the first column, and that is the answer, not the voucher number
    // in column 2.
    NroComprobante = sel->text(0);
    IdComplemento = QStringLiteral("0");
  } else if (es(t, {"OC"})) {
    IdComplemento = QStringLiteral("0");
    QStringList marcados;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
      if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) marcados << ListView1->topLevelItem(i)->text(2);
    // Ticked orders come back in list order, joined by commas without spaces: ticks on A and C
    // give "A,C" even if B is the selected row. With no ticks the selected row alone is the
    // answer.
    NroComprobante = marcados.isEmpty() ? sel->text(2) : marcados.join(QLatin1Char(','));
  } else {
    NroComprobante = sel->text(1);
  }
}

// Each call makes a new picker that the caller owns. It is also a Qt child of parent, so it must
// be released before parent is destroyed.
FabricaConsComprobantes FabricaFrmConsComprobantes(QWidget* parent) {
  return [parent]() -> std::unique_ptr<SelectorCptes> { return std::make_unique<FrmConsComprobantes>(parent); };
}

}  // namespace voucher
