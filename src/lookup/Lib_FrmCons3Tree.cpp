/*
 * Shows the rows of an SQL statement as a tree under one root and hands back the code of the
 * chosen node, or of the checked ones. Loading runs from Carga through Form_Load and
 * armaSegunSentencia into arma, which creates the nodes and fills a node list and two key indexes.
 * Search and accept then walk that list instead of the control. F5 adds a condition to Sql and
 * goes through Form_Load again, so node pointers do not outlive a reload. The flag marcando_ tells
 * changes made by the code from the operator's own checks.
 */
#include "lookup/Lib_FrmCons3Tree.h"

#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace lookup {

namespace {

// The node's key travels in the item's data, apart from the visible text, so codes are read back
// through Clave and not parsed from the text.
constexpr int kRolClave = Qt::UserRole;
// How many generations below a checked node follow it; the seventh generation down keeps its own
// state.
constexpr int kNivelesMarcados = 6;

// A runner that answers Ignore to every error without asking, for handlers where a failed step
// must not interrupt the operator.
rt::StepRunner silencioso(const QString& rutina) {
  return rt::StepRunner(rutina, [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
}

void ponTwips(QWidget* w, int izquierda, int arriba, int ancho, int alto) {
  w->setGeometry(rt::twipsToPixels(QRect(izquierda, arriba, ancho, alto)));
}

QPushButton* boton(const QString& texto, const char* nombre, QWidget* parent) {
  auto* b = new QPushButton(texto, parent);
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(true);
  return b;
}

// The code and description parts of a node's text, split at its first hyphen.
void partesDelTexto(const QString& texto, QString& codigo, QString& descripcion) {
  // Only the first hyphen counts: "A1 - Tornillos" gives "A1" and "Tornillos", while "10-2 - Caja"
  // gives "10" and "2 - Caja". A text with no hyphen, such as the root's "Consulta...", is all
  // description.
  const int guion = texto.indexOf(QLatin1Char('-'));
  if (guion < 0) {
    codigo.clear();
    descripcion = rt::Trim(texto);
    return;
  }
  codigo = rt::Trim(texto.left(guion));
  descripcion = rt::Trim(texto.mid(guion + 1));
}

bool esTeclaDeLista(int key) {
  return key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp;
}

}  // namespace

Lib_FrmCons3Tree::Lib_FrmCons3Tree(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Lib_FrmCons3Tree"));
  setWindowTitle(QStringLiteral("Consulta..."));
  setModal(true);
  picture = new QWidget(this);
  picture->setObjectName(QStringLiteral("Picture1"));
  CmbSearch0 = new QComboBox(picture);
  CmbSearch0->setObjectName(QStringLiteral("CmbSearch_0"));
  CmbSearch0->setEditable(true);
  // Without NoInsert, pressing Enter in the box would add the typed text to its list.
  CmbSearch0->setInsertPolicy(QComboBox::NoInsert);
  CmbSearch0->setToolTip(QStringLiteral("F5 realiza nueva busqueda"));
  TreeV = new QTreeWidget(picture);
  TreeV->setObjectName(QStringLiteral("TreeV"));
  TreeV->setHeaderHidden(true);
  TreeV->setColumnCount(1);
  TreeV->setRootIsDecorated(true);  // lines from the root, plus and minus signs
  TreeV->setSelectionMode(QAbstractItemView::SingleSelection);
  // Blocks editing of the node text, which the search relies on; the check boxes still respond.
  TreeV->setEditTriggers(QAbstractItemView::NoEditTriggers);
  frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setFrameShape(QFrame::NoFrame);
  CmdAceptar = boton(QStringLiteral("&Aceptar"), "CmdAceptar", frame);
  CmdAceptar->setDefault(true);
  CmdCancelar = boton(QStringLiteral("&Cancelar"), "CmdCancelar", frame);
  CmdNueva = boton(QStringLiteral("&Nueva Busqueda"), "CmdNueva", frame);

  resize(rt::twipsToPixels(QSize(5910, 4755)));
  ponTwips(picture, 0, 0, 5955, 4185);
  ponTwips(CmbSearch0, 0, 0, 5895, 315);
  ponTwips(TreeV, 0, 330, 5895, 3705);
  ponTwips(frame, 0, 4095, 6180, 615);
  ponTwips(CmdAceptar, 120, 0, 1695, 495);
  ponTwips(CmdCancelar, 2040, 0, 1695, 495);
  ponTwips(CmdNueva, 3915, 0, 1695, 495);

  // An editable combo and its inner line edit are separate objects, so both are watched to catch
  // F5 and the list keys whichever of them receives the press.
  CmbSearch0->installEventFilter(this);
  CmbSearch0->lineEdit()->installEventFilter(this);
  // This signal also fires when the code changes the text, so emptying the box in filtroTexto runs
  // a search too.
  connect(CmbSearch0, &QComboBox::editTextChanged, this, [this] { CmbSearch_Change(); });
  connect(CmbSearch0, qOverload<int>(&QComboBox::activated), this, [this] { CmbSearch_Change(); });
  connect(TreeV, &QTreeWidget::itemDoubleClicked, this, [this] { CmdAceptar_Click(); });
  // itemChanged is emitted for check states set by the code as well. Without the flag each child
  // marked by marcaDescendientes would start a cascade of its own and run past the level limit.
  connect(TreeV, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* nodo, int) {
    if (!marcando_) TreeV_NodeCheck(nodo);
  });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  connect(CmdNueva, &QPushButton::clicked, this, [this] { CmdNueva_Click(); });
}

Lib_FrmCons3Tree::~Lib_FrmCons3Tree() = default;

// The third column, relative, is the parent: the highest family code below the row's own that is
// also shorter once trimmed. With 01, 0101, 0102 and 02, the row 0102 gets 01, because 0101 is no
// shorter; 01 gets null and hangs from the root. A parent's code is lower than its child's, so the
// final ORDER BY delivers it first, as arma needs.
QString Lib_FrmCons3Tree::SentenciaFamilias() {
  return QStringLiteral("SELECT     TOP 100 PERCENT IdFamilia, Descripcion, ") +
         QStringLiteral("(SELECT     TOP 1 idfamilia FROM @Admin_v_ta_familias a  ") +
         QStringLiteral(" Where a.IdFamilia < b.IdFamilia And (Len(LTrim(RTrim(a.IdFamilia))) < "
                        "Len(LTrim(RTrim(b.IdFamilia)))) ") +
         QStringLiteral(" ORDER BY idfamilia DESC) AS [relative] FROM dbo.V_TA_FAMILIAS b Where IdFamilia<>'' "
                        "ORDER BY IdFamilia");
}

QString Lib_FrmCons3Tree::Clave(const QTreeWidgetItem* nodo) {
  return nodo ? nodo->data(0, kRolClave).toString() : QString();
}

// Returning true keeps the key from the combo, which would otherwise use the arrows to change its
// own entry. The four list keys are all passed on as 40, since CmbSearch_KeyDown treats them
// alike.
bool Lib_FrmCons3Tree::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == CmbSearch0 || watched == CmbSearch0->lineEdit())) {
    const auto* tecla = static_cast<QKeyEvent*>(event);
    if (tecla->key() == Qt::Key_F5) {
      CmbSearch_KeyDown(116, 0);
      return true;
    }
    if (esTeclaDeLista(tecla->key())) {
      CmbSearch_KeyDown(40, 0);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- Load ----

void Lib_FrmCons3Tree::Carga() {
  // The guard sits here and not in Form_Load, so that F5 can load again.
  if (cargado_) return;
  Form_Load();
}

void Lib_FrmCons3Tree::Form_Load() {
  // Set before the work starts, so a load that fails is not repeated by a later Carga.
  cargado_ = true;
  common::StepRunner paso(QStringLiteral("FORM_LOAD"));
  paso.ejecuta([&] {
    // From here Valores holds an empty list; cancelling leaves it without a value, which lets a
    // caller tell the two apart.
    paso([&] { Valores = QStringList(); });
    paso([&] { limpiaArbol(); });
    // The check boxes follow CheckBoxes node by node as the builders add them.
    paso([&] { armaSegunSentencia(); });
  });
}

void Lib_FrmCons3Tree::armaSegunSentencia() {
  // The statement SentenciaFamilias puts into Sql still contains this name, so later loads pick
  // the same builder.
  if (Sql.contains(QLatin1String("v_ta_familias"), Qt::CaseInsensitive))
    ArmarTreeVFamilias();
  else
    ArmarTreeVAutomatico();
}

// Clearing the control deletes its items, so the list and both indexes must be emptied along with
// it or they would keep dangling pointers. The longest key length goes back to 0 because it
// describes the same set of nodes.
void Lib_FrmCons3Tree::limpiaArbol() {
  marcando_ = true;
  TreeV->clear();
  marcando_ = false;
  nodos_.clear();
  porClave_.clear();
  porClaveMinuscula_.clear();
  largoClaveMaximo_ = 0;
}

QTreeWidgetItem* Lib_FrmCons3Tree::agregaNodo(QTreeWidgetItem* padre, const QString& clave, const QString& texto) {
  // Checked before the node is created, so a duplicate leaves nothing behind. The comparison is
  // exact: "Ab" and "AB" may both enter.
  if (porClave_.contains(clave))
    throw rt::RuntimeError(35602, QStringLiteral("La clave no es única en la colección"));
  auto* nodo = new QTreeWidgetItem;
  nodo->setText(0, texto);
  nodo->setData(0, kRolClave, clave);
  // An item shows a check box only once it has a check state, so single choice leaves the state
  // unset.
  if (CheckBoxes) nodo->setCheckState(0, Qt::Unchecked);
  if (padre) padre->addChild(nodo);  // the root goes into the control when the build ends
  nodos_.append(nodo);
  porClave_.insert(clave, nodo);
  const QString minuscula = clave.toLower();
  // When keys differ only in letter case, the first node stays the one that the prefix search
  // finds as a parent.
  if (!porClaveMinuscula_.contains(minuscula)) porClaveMinuscula_.insert(minuscula, nodo);
  largoClaveMaximo_ = std::max(largoClaveMaximo_, int(clave.size()));
  return nodo;
}

void Lib_FrmCons3Tree::ArmarTreeVFamilias() { arma(QStringLiteral("ArmarTreeVFamilias"), true); }

void Lib_FrmCons3Tree::ArmarTreeVAutomatico() { arma(QStringLiteral("ArmarTreeVAutomatico"), false); }

void Lib_FrmCons3Tree::arma(const QString& rutina, bool familias) {
  common::StepRunner paso(rutina);
  // The tree is built apart from the control and put in at the end: a control that hears of
  // every node as it comes lays itself out again each time.
  QTreeWidgetItem* raiz = nullptr;
  paso.ejecuta([&] {
    paso([&] { limpiaArbol(); });
    // Every row key is "A" plus its code, so the root's key "A" is a prefix of them all.
    paso([&] { raiz = agregaNodo(nullptr, QStringLiteral("A"), QStringLiteral("Consulta...")); });
    if (familias) paso([&] { Sql = SentenciaFamilias(); });
    data::DB_Dll& base = data::gDB();
    db::Recordset rs;
    paso([&] { base.AbrirRecordset(Sql, rs, &base.gCnn(), 0, 1, -1, true); });
    bool vacio = false;
    paso([&] { vacio = rs.BOF() && rs.EOF(); });
    // Leaves only the lambda: the root alone is still put into the control below.
    if (vacio) return;
    // Every row in memory first, in the statement's order.
    QVector<QVector<rt::Value>> filas;
    paso([&] {
      filas.clear();
      filas.reserve(int(rs.RecordCount()));
      const int columnas = std::min(rs.fieldCount(), 3);
      for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
        // Three slots whatever the statement returns, so that indexes 0 to 2 are valid even with
        // fewer columns.
        QVector<rt::Value> fila(3);
        for (int c = 0; c < columnas; ++c) fila[c] = rs.value(c);
        filas.append(fila);
      }
    });
    base.CierraRecordset(rs);
    // One more than the rows, for the root.
    nodos_.reserve(filas.size() + 1);
    porClave_.reserve(filas.size() + 1);
    porClaveMinuscula_.reserve(filas.size() + 1);
    for (const QVector<rt::Value>& fila : filas) {
      // Each row is a step of its own, so one that fails can be skipped alone. A skipped family
      // makes its direct children raise 35601 in turn, because their parent is not in the index.
      paso([&] {
        const QString codigo = rt::CStr(fila[0]);  // a null code raises
        const QString clave = QStringLiteral("A") + codigo;
        const QString texto = codigo + QStringLiteral(" - ") + rt::toText(fila[1]);
        QTreeWidgetItem* padre = nullptr;
        if (familias) {
          // A null relative means that no shorter, lower code exists: a top-level family.
          if (fila[2].isNull()) {
            padre = raiz;
          } else {
            padre = Nodo(QStringLiteral("A") + rt::CStr(fila[2]));
            if (!padre) throw rt::RuntimeError(35601, QStringLiteral("No se encontró el elemento"));
          }
        } else {
          // The longest key already in the tree that the new key begins with, letter case
          // ignored; the root "A" is always one.
          const QString minuscula = clave.toLower();
          // With "A", "A1" and "A11" in the tree, the key "A112" starts at length min(4, 3) = 3
          // and finds "a11" at once; "A2" fails at 2 and falls to the root at 1. Row order
          // matters, since a prefix that arrives after its longer codes does not adopt them.
          for (int largo = std::min(int(clave.size()), largoClaveMaximo_); largo >= 1 && !padre; --largo)
            padre = porClaveMinuscula_.value(minuscula.left(largo));
        }
        agregaNodo(padre, clave, texto);
      });
    }
  });
  if (!raiz) return;
  marcando_ = true;
  TreeV->addTopLevelItem(raiz);
  marcando_ = false;
  // Expanding works only on an item already in the control, so it follows addTopLevelItem.
  raiz->setExpanded(true);
  // Until the operator picks another node the current one is the root, whose Codigo is the empty
  // text.
  TreeV->setCurrentItem(raiz);
}

// ---- Search ----

void Lib_FrmCons3Tree::CmbSearch_Change() {
  rt::StepRunner paso = silencioso(QStringLiteral("CmbSearch_Change"));
  paso.intenta([&] {
    const QString buscado = CmbSearch0->currentText();
    QString codigo, descripcion;
    for (QTreeWidgetItem* nodo : nodos_) {
      partesDelTexto(nodo->text(0), codigo, descripcion);
      // Every text begins with the empty one, so an empty box selects the root.
      if (!codigo.startsWith(buscado, Qt::CaseInsensitive) && !descripcion.startsWith(buscado, Qt::CaseInsensitive))
        continue;
      TreeV->setCurrentItem(nodo);
      nodo->setSelected(true);
      // Also opens collapsed parents, so a match deep in the tree becomes visible.
      TreeV->scrollToItem(nodo);
      return;
    }
  });
}

void Lib_FrmCons3Tree::CmbSearch_KeyDown(int keyCode, int shift) {
  rt::StepRunner paso = silencioso(QStringLiteral("CmbSearch_KeyDown"));
  paso.ejecuta([&] {
    if (keyCode == 116) paso([&] { filtroTexto(); });
    if (keyCode == 40 || keyCode == 38 || keyCode == 34 || keyCode == 33) paso([&] { TreeV->setFocus(); });
  });
}

void Lib_FrmCons3Tree::filtroTexto() {
  QString cabeza = Sql;
  QString orden;
  // The condition has to go before the ordering: "SELECT * FROM T ORDER BY C" with "ab" typed
  // becomes a WHERE on Descripcion LIKE '%ab%' followed by ORDER BY C.
  const int p = Sql.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
  if (p >= 0) {
    orden = Sql.mid(p);
    cabeza = Sql.left(p);
  }
  const QString enlace = Sql.contains(QLatin1String("where"), Qt::CaseInsensitive) ? QStringLiteral(" AND ")
                                                                                   : QStringLiteral(" WHERE ");
  // Read before the box is emptied below.
  const QString texto = CmbSearch0->currentText();
  Sql = cabeza + enlace + QStringLiteral("Descripcion LIKE ") +
        db::textLiteral(QStringLiteral("%") + texto + QStringLiteral("%")) + QStringLiteral(" ") + orden;
  CmbSearch0->setEditText(QString());
  Form_Load();
}

// ---- Checks ----

void Lib_FrmCons3Tree::TreeV_NodeCheck(QTreeWidgetItem* nodo) {
  if (!CheckBoxes || !nodo) return;
  marcando_ = true;
  // The new state, checked or unchecked, goes downwards only; the parents keep theirs.
  marcaDescendientes(nodo, nodo->checkState(0), kNivelesMarcados);
  marcando_ = false;
}

void Lib_FrmCons3Tree::marcaDescendientes(QTreeWidgetItem* nodo, Qt::CheckState estado, int niveles) {
  // Children are set while niveles is 6, grandchildren at 5 and the sixth generation at 1; the
  // call at 0 ends the descent.
  if (niveles <= 0) return;
  for (int i = 0; i < nodo->childCount(); ++i) {
    QTreeWidgetItem* hijo = nodo->child(i);
    hijo->setCheckState(0, estado);
    marcaDescendientes(hijo, estado, niveles - 1);
  }
}

// ---- Commands ----

void Lib_FrmCons3Tree::CmdAceptar_Click() {
  common::StepRunner paso(QStringLiteral("CmdAceptar_Click"));
  data::DB_Dll& base = data::gDB();
  // Upper case, so the caller may write the field name in any letter case.
  const QString campo = rt::UCase(CampoDevuelto);
  // The row of `codigo` in the master table of the returned column; false when none has it.
  auto busca = [&](const QString& codigo, db::Recordset& rs) {
    const rt::Value texto(int32_t(8));
    if (campo == QLatin1String("IDFAMILIA"))
      return base.ExisteEnTabla(QStringLiteral("@admin_V_TA_FAMILIAS"), codigo, QStringLiteral("IDFAMILIA"), &rs, texto);
    if (campo == QLatin1String("IDPOSICION"))
      return base.ExisteEnTabla(QStringLiteral("MA_POSICIONES"), codigo, QStringLiteral("IDPOSICION"), &rs, texto);
    // Cost centres are tried before accounts, so a code present in both tables yields the cost
    // centre's row.
    if (base.ExisteEnTabla(QStringLiteral("TA_CCOSTO"), codigo, QStringLiteral("CODIGO"), &rs, texto)) return true;
    return base.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), codigo, QStringLiteral("CODIGO"), &rs, texto);
  };
  // busca treats any other field as CODIGO, so this test keeps unknown fields out of it; for them
  // ValorDevuelto stays as it was and the dialog still accepts.
  const bool conocido = campo == QLatin1String("IDFAMILIA") || campo == QLatin1String("IDPOSICION") ||
                        campo == QLatin1String("CODIGO");
  paso.ejecuta([&] {
    if (CheckBoxes) {
      // An unset Valores counts as an empty list; values already there are kept and the new ones
      // follow.
      QStringList valores = Valores.value_or(QStringList());
      paso([&] {
        for (QTreeWidgetItem* nodo : nodos_) {
          if (nodo->checkState(0) != Qt::Checked) continue;
          const QString codigo = Codigo(nodo);
          // These codes come straight from the node key, trimmed, with no query. A position is
          // read from its master row instead, and one not found there is left out.
          if (campo == QLatin1String("IDFAMILIA") || campo == QLatin1String("CODIGO")) {
            valores.append(rt::Trim(codigo));
          } else if (campo == QLatin1String("IDPOSICION")) {
            db::Recordset rs;
            if (busca(codigo, rs)) valores.append(rt::toText(helper::utiles().ValorCampo(rs.value(CampoDevuelto))));
            base.CierraRecordset(rs);
          }
        }
      });
      Valores = valores;
      paso([&] { done(QDialog::Accepted); });
      return;
    }
    QString codigo;
    paso([&] {
      QTreeWidgetItem* nodo = TreeV->currentItem();
      // Raised inside the step so that a missing selection is reported like any other failure of
      // the accept.
      if (!nodo)
        throw rt::RuntimeError(91, QStringLiteral("Variable de tipo Object o la variable de bloque With no está establecida"));
      codigo = Codigo(nodo);
    });
    db::Recordset rs;
    bool hallado = false;
    paso([&] {
      if (conocido) hallado = busca(codigo, rs);
    });
    paso([&] {
      // A code not found in its table returns an empty text.
      if (conocido) ValorDevuelto = hallado ? helper::utiles().ValorCampo(rs.value(CampoDevuelto)) : rt::Value(QString());
    });
    // Closed only after the returned field has been read from it.
    base.CierraRecordset(rs);
    paso([&] { done(QDialog::Accepted); });
  });
}

void Lib_FrmCons3Tree::cmdCancelar_Click() {
  rt::StepRunner paso = silencioso(QStringLiteral("cmdCancelar_Click"));
  paso.ejecuta([&] {
    paso([&] { ValorDevuelto = QString(); });
    paso([&] {
      CmpsDevueltos.reset();
      Valores.reset();
    });
    paso([&] { done(QDialog::Rejected); });
  });
}

// Esc and the window's close button arrive here, so they clear the results just as the cancel
// button does. done does not call reject, so there is no loop.
void Lib_FrmCons3Tree::reject() { cmdCancelar_Click(); }

void Lib_FrmCons3Tree::CmdNueva_Click() {
  rt::StepRunner paso = silencioso(QStringLiteral("CmdNueva_Click"));
  // Rebuilds from the present Sql; unlike Form_Load it leaves Valores alone.
  paso.intenta([&] { armaSegunSentencia(); });
}

void Lib_FrmCons3Tree::Form_Unload() {
  try {
    limpiaArbol();
  } catch (const rt::RuntimeError& e) {
    ui::MsgBox(e.description(), ui::vbCritical, QStringLiteral("Aviso al Operador"));
  }
}

}  // namespace lookup
