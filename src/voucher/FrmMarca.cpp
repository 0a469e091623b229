// Lines added by brand and supplier code: the brand frame's controls, the brand list filled as
// the operator types, "Agregar", and the current line's brand shown while the frame is on.
#include "voucher/FrmMarca.h"
#include "platform/ui/FlexGridView.h"

#include "common/LineRecord.h"
#include "common/Rt_BusquedaTextual.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace voucher {

namespace {

// Turns a brand and a supplier's code into a voucher line, then validates the quantity on that
// same line. Key and focus events from the boxes lead to CmdAceptarMarca_Click, which has
// ValidaMarca_CodArtProv find the article and leave its code in TxtAux1; AgregaCodigoMarca then
// puts it on the last row of MSFlexGrid2. An empty TxtAux1 is how the methods tell each other that
// there is no article. The brand list, the article lookup and the line display share the recordset
// mRsBusqueda, so each must finish reading before another opens it. construyeMarca must run first,
// because the other form methods use the frame and the list without testing them.
constexpr int kColCodigo = common::ColArticulo::IdArticulo;
constexpr int kColCantidad = common::ColArticulo::Cant;
// Width handed to AjustaCodigo for supplier codes and article ids alike, so both lookups compare
// codes adjusted in the same way.
constexpr int kAnchoArticulo = 25;
// The list's tooltip doubles as a mark of what it holds: the brand search sets it, and
// ListBuscaTextual_KeyDown fills the brand box only when it matches.
const char kTipMarca[] = "MARCA";

// Focus in and out of the frame's boxes, with the reason the focus moved.
class FiltroFoco : public QObject {
 public:
  using Aviso = std::function<void(QWidget*, bool entra, Qt::FocusReason)>;
  FiltroFoco(Aviso aviso, QObject* padre) : QObject(padre), aviso_(std::move(aviso)) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)
      aviso_(static_cast<QWidget*>(objeto), evento->type() == QEvent::FocusIn,
             static_cast<QFocusEvent*>(evento)->reason());
    // The box must still receive the event: swallowing it would deprive QLineEdit of its own focus
    // handling, such as showing the cursor.
    return false;
  }

 private:
  // Must hold a callable, since eventFilter calls it untested and an empty std::function throws.
  Aviso aviso_;
};

// Return and both vertical arrows accept a box. The brand box tests Down against an open list
// before asking here.
bool confirma(int KeyCode) {
  return KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyUp || KeyCode == ui::vbKeyDown;
}

// Colours come as BGR numbers with red in the low byte, while the style sheet needs #rrggbb:
// 0x0000FF becomes #ff0000.
QString estiloCaja(long fondo, long letra) {
  return QStringLiteral("QLineEdit { background-color: %1; color: %2; }")
      .arg(rt::colorFromBgr(fondo).name(), rt::colorFromBgr(letra).name());
}

}  // namespace

FrmMarca::FrmMarca(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FrmMarca"));
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  // The selector matches the object name set above and keeps the green on the frame itself;
  // without it the child controls would inherit the background.
  setStyleSheet(QStringLiteral("#FrmMarca { background-color: #008000; }"));
  auto* grilla = new QGridLayout(this);
  grilla->setContentsMargins(2, 2, 2, 2);
  LblEncabezado = new QLabel(
      QStringLiteral(" MARCA / COD.PROV.            DESCRIPCION                                                       CANTIDAD"),
      this);
  LblEncabezado->setObjectName(QStringLiteral("LblEncabezadoMarca"));
  LblEncabezado->setStyleSheet(QStringLiteral("background-color: #004000; color: white; font-weight: bold;"));
  grilla->addWidget(LblEncabezado, 0, 0, 1, 3);

  TxtMarca_Nombre = new QLineEdit(this);
  TxtMarca_Nombre->setObjectName(QStringLiteral("TxtMarca_Nombre"));
  ui::setTag(TxtMarca_Nombre, QStringLiteral("Marca"));
  ui::setDataField(TxtMarca_Nombre, QStringLiteral("DESCRIPCION"));
  TxtMarca_Nombre->setToolTip(QStringLiteral("Ingrese la Marca buscada"));
  grilla->addWidget(TxtMarca_Nombre, 1, 0);

  TxtMarca_CodArtProv = new QLineEdit(this);
  TxtMarca_CodArtProv->setObjectName(QStringLiteral("TxtMarca_CodArtProv"));
  ui::setTag(TxtMarca_CodArtProv, QStringLiteral("ArticuloMarca"));
  ui::setDataField(TxtMarca_CodArtProv, QStringLiteral("CodArtProveedor"));
  TxtMarca_CodArtProv->setToolTip(QStringLiteral("Ingrese el codigo de articulo del proveedor segun la marca"));
  grilla->addWidget(TxtMarca_CodArtProv, 2, 0);

  lblDescArticulo = new QLabel(this);
  lblDescArticulo->setObjectName(QStringLiteral("lblDescArticulo"));
  lblDescArticulo->setWordWrap(true);
  lblDescArticulo->setFrameShape(QFrame::Box);
  lblDescArticulo->setStyleSheet(QStringLiteral("background-color: white;"));
  // Spans rows 1 and 2, beside brand over code on the left and quantity over button on the right;
  // its column takes the spare width.
  grilla->addWidget(lblDescArticulo, 1, 1, 2, 1);

  TxtMarca_Cantidad = new QLineEdit(this);
  TxtMarca_Cantidad->setObjectName(QStringLiteral("TxtMarca_Cantidad"));
  ui::setDataField(TxtMarca_Cantidad, QStringLiteral("Cantidad"));
  grilla->addWidget(TxtMarca_Cantidad, 1, 2);

  CmdAceptarMarca = new QPushButton(QStringLiteral("Agregar"), this);
  CmdAceptarMarca->setObjectName(QStringLiteral("CmdAceptarMarca"));
  CmdAceptarMarca->setAutoDefault(false);
  grilla->addWidget(CmdAceptarMarca, 2, 2);
  grilla->setColumnStretch(1, 1);
}

void FrmMvVentas::construyeMarca(QWidget* pagina) {
  FrmMarca = new voucher::FrmMarca(pagina);
  FrmMarca->hide();
  // A child of the page rather than of the frame, so it can extend below the frame without being
  // clipped. Its position must therefore be given in the page's coordinates.
  ListBuscaTextual = new QListWidget(pagina);
  ListBuscaTextual->setObjectName(QStringLiteral("ListBuscaTextual"));
  ListBuscaTextual->hide();

  ui::KeyHandlers teclas;
  // One handler serves the four controls and picks the method by comparing pointers; KeyCode
  // travels by reference down to it.
  teclas.KeyDown = [this](QWidget* control, int& KeyCode, int Shift) {
    if (control == FrmMarca->TxtMarca_Nombre) TxtMarca_Nombre_KeyDown(KeyCode, Shift);
    else if (control == FrmMarca->TxtMarca_CodArtProv) TxtMarca_CodArtProv_KeyDown(KeyCode, Shift);
    else if (control == FrmMarca->TxtMarca_Cantidad) TxtMarca_Cantidad_KeyDown(KeyCode, Shift);
    else if (control == ListBuscaTextual) ListBuscaTextual_KeyDown(KeyCode, Shift);
  };
  auto* eventos = new ui::KeyEvents(std::move(teclas), this);
  for (QWidget* w : std::initializer_list<QWidget*>{FrmMarca->TxtMarca_Nombre, FrmMarca->TxtMarca_CodArtProv,
                                                    FrmMarca->TxtMarca_Cantidad, ListBuscaTextual})
    eventos->attach(w);

  auto* foco = new FiltroFoco(
      [this](QWidget* w, bool entra, Qt::FocusReason razon) {
        focoMarca(static_cast<QLineEdit*>(w), entra);
        // Validate: the focus leaves the quantity box for another control of the form.
        if (!entra && w == FrmMarca->TxtMarca_Cantidad && razon != Qt::ActiveWindowFocusReason &&
            razon != Qt::PopupFocusReason) {
          bool cancela = false;
          TxtMarca_Cantidad_Validate(cancela);
        }
      },
      this);
  // The filter's callback casts the watched widget to QLineEdit, so nothing but line edits may be
  // added here; the list is left out for that reason.
  for (QLineEdit* w : {FrmMarca->TxtMarca_Nombre, FrmMarca->TxtMarca_CodArtProv, FrmMarca->TxtMarca_Cantidad})
    w->installEventFilter(foco);
  connect(FrmMarca->CmdAceptarMarca, &QPushButton::clicked, this, [this] { CmdAceptarMarca_Click(); });
}

// Leaving a box restores black on white; entering one applies the session's focus colours and
// decides whether UtilKit1 allows a lookup.
void FrmMvVentas::focoMarca(QLineEdit* caja, bool entra) {
  const data::Session& s = data::Session::current();
  if (!entra) {
    caja->setStyleSheet(estiloCaja(0xFFFFFF, 0));
    return;
  }
  caja->setStyleSheet(estiloCaja(s.ColorFondoFoco, s.ColorTextoFoco));
  // The quantity box offers no lookup and returns before mCampoActivo is set;
  // CmdAceptarMarca_Click sets it just before validating the quantity.
  if (caja == FrmMarca->TxtMarca_Cantidad) {
    UtilKit1->setPermiteConsulta(false);
    return;
  }
  estado.mCampoActivo = caja;
  UtilKit1->setPermiteConsulta(true);
  // Reaching the supplier code ends the brand choice. The clear destroys the list's items, so code
  // that moves the focus here must not use an item pointer afterwards.
  if (caja == FrmMarca->TxtMarca_CodArtProv) {
    ListBuscaTextual->clear();
    ListBuscaTextual->hide();
  }
}

void FrmMvVentas::TxtMarca_Nombre_KeyDown(int& KeyCode, int) {
  QLineEdit* marca = FrmMarca->TxtMarca_Nombre;
  // Each step drops its own RuntimeError so that the next still runs: a failed clear does not stop
  // the focus from moving. Other exceptions pass through.
  auto pasa = [](auto&& paso) {
    try {
      paso();
    } catch (const rt::RuntimeError&) {
    }
  };
  // Must come before confirma, which also accepts Down: with the list open the key enters it, with
  // the list hidden it goes on to the supplier code.
  if (KeyCode == ui::vbKeyDown && ListBuscaTextual->isVisible()) {
    pasa([&] {
      if (ListBuscaTextual->count() > 0) ListBuscaTextual->setCurrentRow(0);
    });
    pasa([&] { ListBuscaTextual->setFocus(); });
    return;
  }
  if (confirma(KeyCode)) {
    pasa([&] {
      ListBuscaTextual->clear();
      ListBuscaTextual->hide();
    });
    pasa([&] { FrmMarca->TxtMarca_CodArtProv->setFocus(); });
    return;
  }
  // The text as it was before this key changed it.
  const QString texto = marca->text();
  // The search lags one key behind the typing: for F, O, R the list stays closed at F and O, and
  // pressing R searches for "FO".
  if (texto.size() < 2) {
    pasa([&] {
      ListBuscaTextual->clear();
      ListBuscaTextual->hide();
    });
    return;
  }
  pasa([&] { ListBuscaTextual->setToolTip(QString::fromLatin1(kTipMarca)); });
  pasa([&] {
    // The point just under the brand box, converted to the coordinates of the list's parent, which
    // move() expects.
    const QPoint arriba = marca->mapTo(ListBuscaTextual->parentWidget(), QPoint(0, marca->height()));
    ListBuscaTextual->move(arriba);
    // The width grows but never shrinks: with a box 120 wide, a list of 100 becomes 240 and one of
    // 300 stays at 300.
    ListBuscaTextual->resize(std::max(ListBuscaTextual->width(), 2 * marca->width()), 160);
    ListBuscaTextual->show();
    ListBuscaTextual->raise();
  });
  pasa([&] {
    // A literal "contains": neither quotes nor LIKE's wildcards of the typed text act.
    QString sql = QStringLiteral("SELECT Descripcion, idTipo FROM V_TA_TIPOARTICULO with(nolock) WHERE CHARINDEX(") +
                  db::textLiteral(rt::Trim(texto)) + QStringLiteral(", Descripcion) > 0 ORDER BY Descripcion");
    data::gDB().AbrirRecordset(sql, mRsBusqueda, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    common::LlenaListaRapida(*ListBuscaTextual, mRsBusqueda, QStringLiteral("Descripcion"), QStringLiteral("idTipo"));
  });
}

void FrmMvVentas::ListBuscaTextual_KeyDown(int& KeyCode, int) {
  // Other keys are left to the list, so the arrows keep moving the selection.
  if (KeyCode != ui::vbKeyReturn) return;
  common::StepRunner paso(QStringLiteral("ListBuscaTextual_KeyDown"));
  paso.ejecuta([&] {
    paso([&] {
      if (ListBuscaTextual->toolTip() == QLatin1String(kTipMarca)) {
        const QListWidgetItem* elegido = ListBuscaTextual->currentItem();
        // Copied before the focus moves, because focoMarca then clears the list and deletes the
        // item. With no current item the text is empty and the brand box is emptied.
        const QString entrada = elegido ? elegido->text() : QString();
        // Keeps just the leading text part of the entry, then trims its padding, because
        // ValidaMarca_CodArtProv compares the brand with the whole description.
        FrmMarca->TxtMarca_Nombre->setText(rt::Trim(rt::Left(entrada, common::kAnchoTextoLista)));
        FrmMarca->TxtMarca_Nombre->setStyleSheet(estiloCaja(0xFFFFFF, 0));
        FrmMarca->TxtMarca_CodArtProv->setFocus();
      }
    });
    paso([&] { ListBuscaTextual->hide(); });
  });
}

void FrmMvVentas::TxtMarca_CodArtProv_KeyDown(int& KeyCode, int) {
  // No lookup happens at this point: the article and its description are found when "Agregar"
  // runs.
  if (confirma(KeyCode)) FrmMarca->TxtMarca_Cantidad->setFocus();
}

void FrmMvVentas::TxtMarca_Cantidad_KeyDown(int& KeyCode, int) {
  if (confirma(KeyCode)) CmdAceptarMarca_Click();
}

void FrmMvVentas::TxtMarca_Cantidad_Validate(bool& Cancel) {
  // The focus may leave whatever the outcome; a refused quantity is remembered as a pending line
  // instead of holding the operator in the box.
  Cancel = false;
  CmdAceptarMarca_Click();
}

void FrmMvVentas::CmdAceptarMarca_Click() {
  // "Agregar" moves the focus out of the quantity box, whose Validate runs "Agregar" again:
  // that second run must not add the line once more.
  if (estado.mAgregandoMarca) return;
  estado.mAgregandoMarca = true;
  // Lowers the guard on every way out, early returns and exceptions included; left raised, it
  // would make later calls return at once.
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{estado.mAgregandoMarca};

  ui::FlexGrid& g = MSFlexGrid2;
  common::StepRunner paso(QStringLiteral("CmdAceptarMarca_Click"));
  paso.ejecuta([&] {
    paso([&] {
      ListBuscaTextual->clear();
      ListBuscaTextual->hide();
    });
    const QString marca = FrmMarca->TxtMarca_Nombre->text();
    const QString codigo = FrmMarca->TxtMarca_CodArtProv->text();
    // Nothing entered is no error: the operator may just be passing through the quantity box. A
    // code without a brand goes on and is rejected by ValidaMarca_CodArtProv.
    if (rt::Trim(marca).isEmpty() && rt::Trim(codigo).isEmpty()) return;
    if (rt::Trim(codigo).isEmpty()) {
      ui::MsgBox(QStringLiteral("No existe el articulo, verifique los datos ingresados"), ui::vbInformation,
                 QStringLiteral("Atencion"));
      return;
    }
    // After a refused quantity the same brand and code go on with the line already added.
    const int pendiente = estado.mFilaMarcaPendiente;
    // Zero means no pending line. The row number alone is not enough, as rows may have gone or
    // changed since, so the row must still exist and carry the article in TxtAux1.
    const bool sigueLinea = pendiente > 0 && pendiente < g.Rows() && marca == estado.mMarcaPendiente &&
                            codigo == estado.mCodArtProvPendiente &&
                            !rt::Trim(TxtAux1->text()).isEmpty() &&
                            rt::Trim(g.TextMatrix(pendiente, kColCodigo)) == rt::Trim(TxtAux1->text());
    // Cleared before the work starts, so that an exit further down leaves no stale row; a refused
    // quantity sets it again.
    estado.mFilaMarcaPendiente = 0;
    if (sigueLinea) {
      // Going through ValidaMarca_CodArtProv again would find the last row taken and append the
      // article a second time.
      paso([&] { g.setRow(pendiente); });
    } else {
      paso([&] { ValidaMarca_CodArtProv(); });
      // No article for the brand and code: there is no line for the quantity.
      if (rt::Trim(TxtAux1->text()).isEmpty()) return;
    }
    paso([&] {
      g.setCol(kColCantidad);
      // focoMarca leaves this field alone for the quantity box, so it could still point to TxtAux1
      // from the article's validation.
      estado.mCampoActivo = FrmMarca->TxtMarca_Cantidad;
      ui::setDataField(FrmMarca->TxtMarca_Cantidad, QStringLiteral("Cantidad"));
      CampoValida(*FrmMarca->TxtMarca_Cantidad);
    });
    // The boxes keep their text for the retry. If the quantity on row 4 is refused, 4 is stored
    // with the brand and code, and the next "Agregar" validates just the quantity on row 4.
    if (estado.mErrorValidacion) {
      estado.mFilaMarcaPendiente = g.Row();
      estado.mMarcaPendiente = marca;
      estado.mCodArtProvPendiente = codigo;
      return;
    }
    paso([&] {
      // Leaves an empty last row for the next article, which AgregaCodigoMarca uses instead of
      // appending. Rows count from 0, so going from 5 to 6 rows makes row 5 current.
      g.setRows(g.Rows() + 1);
      g.setRow(g.Rows() - 1);
      // The new empty line stays in view: one row down when it falls below the grid's bottom.
      if (VistaMSFlexGrid2 && VistaMSFlexGrid2->Height() < VistaMSFlexGrid2->CellTop() + VistaMSFlexGrid2->CellHeight())
        g.setTopRow(g.TopRow() + 1);
    });
    paso([&] { FrmMarca->TxtMarca_Nombre->setFocus(); });
    // Empty brand and code boxes make a later "Agregar" return silently, so the finished line is
    // not added again.
    paso([&] {
      FrmMarca->TxtMarca_Nombre->clear();
      FrmMarca->TxtMarca_CodArtProv->clear();
      FrmMarca->TxtMarca_Cantidad->clear();
      FrmMarca->lblDescArticulo->clear();
      TxtAux1->clear();
      TxtAux2->clear();
    });
  });
}

// Reports through TxtAux1: the article's code when found, empty otherwise, which the caller tests
// before it touches the quantity.
void FrmMvVentas::ValidaMarca_CodArtProv() {
  const QString marca = FrmMarca->TxtMarca_Nombre->text();
  const QString codigo = rt::Trim(FrmMarca->TxtMarca_CodArtProv->text());
  // Wipes what an earlier lookup left, since an old code in TxtAux1 would be added as if it
  // belonged to this brand and code.
  auto sinArticulo = [&] {
    FrmMarca->lblDescArticulo->clear();
    TxtAux1->clear();
    FrmMarca->CmdAceptarMarca->setToolTip(QString());
  };
  common::StepRunner paso(QStringLiteral("ValidaMarca_CodArtProv"));
  paso.ejecuta([&] {
    if (codigo.isEmpty() || rt::Trim(marca).isEmpty()) {
      paso(sinArticulo);
      return;
    }
    paso([&] {
      QString sql = QStringLiteral(
                        "SELECT A.Descripcion, A.idarticulo FROM V_MA_ARTICULOS A with(nolock) INNER JOIN "
                        "V_TA_TIPOARTICULO T with(nolock) ON A.idTipo = T.IdTipo WHERE T.Descripcion = ") +
                    db::textLiteral(marca) + QStringLiteral(" AND A.CodigoArtProveedor = ") +
                    db::textLiteral(helper::utiles().AjustaCodigo(codigo, kAnchoArticulo));
      data::gDB().AbrirRecordset(sql, mRsBusqueda, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    });
    paso([&] {
      // State 0 is a closed recordset, as after a failed open, and is tested before EOF is asked.
      // If several articles match, the first row is taken.
      if (mRsBusqueda.State() == 0 || mRsBusqueda.EOF()) {
        sinArticulo();
        return;
      }
      const QString articulo = rt::Trim(rt::toText(mRsBusqueda.value(QStringLiteral("idarticulo"))));
      FrmMarca->lblDescArticulo->setText(rt::toText(mRsBusqueda.value(QStringLiteral("Descripcion"))));
      TxtAux1->setText(articulo);
      FrmMarca->CmdAceptarMarca->setToolTip(articulo);
    });
    // Reached even when no article was found, since the return above leaves just its own step;
    // AgregaCodigoMarca then stops at the empty TxtAux1.
    paso([&] { AgregaCodigoMarca(); });
  });
}

void FrmMvVentas::AgregaCodigoMarca() {
  if (rt::Trim(TxtAux1->text()).isEmpty()) return;
  ui::FlexGrid& g = MSFlexGrid2;
  // Raised while the row is prepared and the code validated; Fin lowers it on every exit.
  estado.mCargandoGrilla = true;
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{estado.mCargandoGrilla};
  common::StepRunner paso(QStringLiteral("AgregaCodigoMarca"));
  paso.ejecuta([&] {
    paso([&] {
      // Row 0 is the heading, so there must be at least one row below it.
      if (g.Rows() < 2) g.setRows(2);
      g.setRow(g.Rows() - 1);
      g.setCol(kColCodigo);
      // An empty last row is reused, a taken one gets a new row after it: with 5 rows, row 4 is
      // used if its code is blank, otherwise the grid grows to 6 and row 5 is used.
      if (!rt::Trim(g.TextMatrix(g.Rows() - 1, kColCodigo)).isEmpty()) {
        g.setRows(g.Rows() + 1);
        g.setRow(g.Rows() - 1);
      }
    });
    paso([&] {
      mCmnCptes.TextPropiedades(*TxtAux1, kColCodigo);
      estado.mCampoActivo = TxtAux1;
      CampoValida(*TxtAux1);
    });
  });
}

// The reverse lookup, from article id to brand, supplier code and description. It leaves the
// quantity box as it is.
void FrmMvVentas::MostrarMarcaCodArtProv(const QString& Articulo) {
  common::StepRunner paso(QStringLiteral("MostrarMarcaCodArtProv"));
  paso.ejecuta([&] {
    paso([&] {
      QString sql =
          QStringLiteral(
              "SELECT A.CodigoArtProveedor, A.Descripcion, T.Descripcion AS DescripcionMarca FROM V_MA_ARTICULOS A "
              "with(nolock) INNER JOIN V_TA_TIPOARTICULO T with(nolock) ON A.idTipo = T.IdTipo WHERE A.idarticulo = ") +
          db::textLiteral(helper::utiles().AjustaCodigo(rt::Trim(Articulo), kAnchoArticulo));
      data::gDB().AbrirRecordset(sql, mRsBusqueda, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    });
    paso([&] {
      // The inner join also drops an article whose type has no match, so that case empties the
      // boxes too, rather than leaving the previous line's brand on show.
      if (mRsBusqueda.State() == 0 || mRsBusqueda.EOF()) {
        FrmMarca->TxtMarca_Nombre->clear();
        FrmMarca->TxtMarca_CodArtProv->clear();
        FrmMarca->lblDescArticulo->clear();
        return;
      }
      FrmMarca->TxtMarca_Nombre->setText(rt::toText(mRsBusqueda.value(QStringLiteral("DescripcionMarca"))));
      FrmMarca->TxtMarca_CodArtProv->setText(rt::toText(mRsBusqueda.value(QStringLiteral("CodigoArtProveedor"))));
      FrmMarca->lblDescArticulo->setText(rt::toText(mRsBusqueda.value(QStringLiteral("Descripcion"))));
    });
  });
}

}  // namespace voucher
