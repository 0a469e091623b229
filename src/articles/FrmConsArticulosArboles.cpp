// The category tree (rubro, marca and, in purchase-lists mode, supplier) and the family tree,
// filled once while the window loads. Each node's key carries its codes: "D|" + codes each
// followed by "|" in the category tree, "A" + the family code in the family tree, "NULL" for
// a missing code.
#include "articles/FrmConsArticulos.h"

#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/RuntimeError.h"

#include <QTreeWidget>

namespace articles {

namespace {

// The item data role, on column 0, that holds a node's key. The lookups compare this value and
// never the visible text, so texts can change freely but keys can't.
constexpr int kClave = Qt::UserRole;
// Raised here for a duplicate key and recognised by number in the handlers of both loaders, so the
// two uses must stay on the same constant.
constexpr long kErrClaveRepetida = 35602;

// A code as the tree reads it: null-safe, trimmed, "NULL" when empty.
QString codigo(const db::Recordset& rs, const char* campo) {
  // A column absent from the result counts as a missing code, just like a null or blank one, so
  // the caller never receives an empty string.
  if (!rs.hasField(QLatin1String(campo))) return QStringLiteral("NULL");
  const QString c = rt::CStr(helper::utiles().ValorCampo(rs.value(QLatin1String(campo)))).trimmed();
  return c.isEmpty() ? QStringLiteral("NULL") : c;
}

// A row whose code is literally the text "NULL", in any case, is also shown as having none.
bool esNull(const QString& c) { return c.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0; }

// Thrown inside a step, this is answered by ignoring it: the rest of that step is dropped and the
// row's next step goes on.
[[noreturn]] void claveRepetida() {
  throw rt::RuntimeError(kErrClaveRepetida, QStringLiteral("Key is not unique in collection"));
}

// A node under `padre` (the tree's top level when null), after `despues` when given. A key
// already in the tree is refused as the old control refused it.
QTreeWidgetItem* agrega(QTreeWidget* arbol, QTreeWidgetItem* padre, const QString& clave, const QString& texto,
                        const QIcon& icono, QTreeWidgetItem* despues = nullptr) {
  if (FrmConsArticulos::nodo(arbol, clave)) claveRepetida();
  QTreeWidgetItem* n = nullptr;
  if (padre) {
    n = despues ? new QTreeWidgetItem(padre, despues) : new QTreeWidgetItem(padre);
  } else {
    n = despues ? new QTreeWidgetItem(arbol, despues) : new QTreeWidgetItem(arbol);
  }
  n->setText(0, texto);
  n->setData(0, kClave, clave);
  n->setIcon(0, icono);
  return n;
}

}  // namespace

QString FrmConsArticulos::clave(const QTreeWidgetItem* nodo) { return nodo ? nodo->data(0, kClave).toString() : QString(); }

// Walks the whole tree in display order until the first match, so its cost grows with the number
// of nodes. The loaders keep their own upper-cased index instead, which matches this comparison
// without regard to case.
QTreeWidgetItem* FrmConsArticulos::nodo(QTreeWidget* arbol, const QString& clave) {
  for (QTreeWidgetItemIterator it(arbol); *it; ++it)
    if ((*it)->data(0, kClave).toString().compare(clave, Qt::CaseInsensitive) == 0) return *it;
  return nullptr;
}

// Builds the levels by comparing each row with the one before, so it depends on the statement's
// ORDER BY. Rows (01,A), (01,B), (02,A) give D|01|, D|01|A|, D|01|B|, D|02| and D|02|A|.
void FrmConsArticulos::CargarRubros() {
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  // A repeated key, a type mismatch or a missing object skip the statement.
  common::StepRunner paso(QStringLiteral("CargarRubros"), 18, [](const rt::RuntimeError& e, int b, const QString& r) {
    if (e.number() == kErrClaveRepetida || e.number() == 13 || e.number() == 91) return rt::kRespuestaIgnorar;
    return common::ManejaError(e, b, r);
  });
  // Nodes by key while filling: the lookups stay cheap with thousands of rubros and marcas.
  QHash<QString, QTreeWidgetItem*> porClave;
  const auto agregaUnico = [&](QTreeWidgetItem* padre, const QString& clave, const QString& texto, int imagen) {
    const QString k = clave.toUpper();
    // Checked before the node is created, so a refused key leaves nothing half built in the tree.
    if (porClave.contains(k)) claveRepetida();
    QTreeWidgetItem* n = new QTreeWidgetItem(padre);
    n->setText(0, texto);
    n->setData(0, kClave, clave);
    n->setIcon(0, ImageList1.value(imagen));
    porClave.insert(k, n);
  };
  paso.ejecuta([&] {
    paso([&] { TreeView1->clear(); });
    paso([&] {
      QString sql = pListasCompras
                        ? QStringLiteral("SELECT * FROM V_ConsultaDeRubroTipoProveedor ORDER BY IDRubro,IdTipo,idfamilia,Proveedor")
                        : QStringLiteral("SELECT * FROM VT_RubroTipoDescripciones  ORDER BY IDRubro,IdTipo");
      base.AbrirRecordset(sql, rs);
    });
    if (rs.State() == db::adStateClosed || rs.EOF()) return;
    QTreeWidgetItem* raiz = nullptr;
    paso([&] {
      raiz = new QTreeWidgetItem(TreeView1);
      raiz->setText(0, QStringLiteral("(Todos)"));
      raiz->setData(0, kClave, QStringLiteral("D|"));
      porClave.insert(QStringLiteral("D|"), raiz);
      raiz->setExpanded(true);
    });
    TreeView1->setUpdatesEnabled(false);
    // These start empty, and a code that was read is never empty, so the first row opens a node at
    // its levels.
    QString rAnt, tAnt, pAnt;
    for (; !rs.EOF(); rs.MoveNext()) {
      QString r, t, p;
      paso([&] {
        r = codigo(rs, "idRubro");
        t = codigo(rs, "idTipo");
        if (pListasCompras) p = codigo(rs, "Proveedor");
      });
      paso([&] {
        if (r.compare(rAnt, Qt::CaseInsensitive) == 0) return;
        // A new rubro forgets the marca and supplier of the last row. Without this, (01,A)
        // followed by (02,A) would add no marca under 02.
        tAnt.clear();
        pAnt.clear();
        agregaUnico(raiz, QStringLiteral("D|") + r + QLatin1Char('|'),
                    esNull(r) ? QStringLiteral("(Sin Rubro Asociado)") : r + QLatin1Char('-') + db::fieldText(rs, "DescrRubros"), 1);
      });
      paso([&] {
        if (t.compare(tAnt, Qt::CaseInsensitive) == 0) return;
        pAnt.clear();
        // The parent is found by key and not remembered from the step above, so when a rubro was
        // refused as repeated its marcas still hang from the node that already has that key.
        QTreeWidgetItem* padre = porClave.value((QStringLiteral("D|") + r + QLatin1Char('|')).toUpper());
        if (!padre) throw rt::RuntimeError(91, QStringLiteral("Object variable not set"));
        agregaUnico(padre, QStringLiteral("D|") + r + QLatin1Char('|') + t + QLatin1Char('|'),
                    esNull(t) ? QStringLiteral("(Sin Marca Asociada)") : t + QLatin1Char('-') + db::fieldText(rs, "DescrTipo"), 2);
      });
      paso([&] {
        // Outside purchase-lists mode this level isn't built and the marcas are the leaves.
        if (!pListasCompras || p.compare(pAnt, Qt::CaseInsensitive) == 0) return;
        QTreeWidgetItem* padre = porClave.value((QStringLiteral("D|") + r + QLatin1Char('|') + t + QLatin1Char('|')).toUpper());
        if (!padre) throw rt::RuntimeError(91, QStringLiteral("Object variable not set"));
        const QString nombre = rs.hasField(QStringLiteral("razon_social")) ? db::fieldText(rs, "razon_social") : QString();
        agregaUnico(padre, QStringLiteral("D|") + r + QLatin1Char('|') + t + QLatin1Char('|') + p + QLatin1Char('|'),
                    esNull(p) ? QStringLiteral("(Sin Proveedor Asociado)") : p + QLatin1Char('-') + nombre, 3);
      });
      // Updated even when a step was skipped, so a refused key isn't tried again on the following
      // rows that carry the same code.
      rAnt = r;
      tAnt = t;
      pAnt = p;
    }
    TreeView1->setUpdatesEnabled(true);
  });
  // Repeated outside the run so that painting is on again even if the run stopped before its last
  // line.
  TreeView1->setUpdatesEnabled(true);
  base.CierraRecordset(rs);
}

// The hierarchy is deduced from key lengths, relative to the last node added, so rows must arrive
// ordered by code. For codes 01, 0102, 0103, 02: A01 goes under the root, A0102 is longer and goes
// under A01, A0103 is equal and becomes its sibling, and A02 climbs back to stand beside A01.
void FrmConsArticulos::CargarFamilias() {
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  common::StepRunner paso(QStringLiteral("ArmarTreeVAutomatico"), 18, [](const rt::RuntimeError& e, int b, const QString& r) {
    if (e.number() == kErrClaveRepetida) return rt::kRespuestaIgnorar;
    return common::ManejaError(e, b, r);
  });
  QSet<QString> claves;
  paso.ejecuta([&] {
    paso([&] {
      TreeView2->clear();
      TreeView2->setRootIsDecorated(true);
    });
    QTreeWidgetItem* actual = nullptr;
    paso([&] {
      actual = new QTreeWidgetItem(TreeView2);
      actual->setText(0, QStringLiteral("(Todas)"));
      actual->setData(0, kClave, QStringLiteral("A"));
      actual->setExpanded(true);
      claves.insert(QStringLiteral("A"));
    });
    paso([&] {
      QString sql = QStringLiteral("SELECT * FROM v_ta_familias ORDER BY IDFAMILIA");
      base.AbrirRecordset(sql, rs, &base.gCnn(), 2, 1);
    });
    // Unlike the category tree, the root already exists here, so an empty result still shows
    // "(Todas)".
    if (rs.State() == db::adStateClosed || (rs.BOF() && rs.EOF())) return;
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
      QString k, texto;
      paso([&] {
        // Read by position: the view must keep the code as its first column and the description as
        // its second.
        const QString id = rt::CStr(helper::utiles().ValorCampo(rs.value(0)));
        const QString desc = rt::CStr(helper::utiles().ValorCampo(rs.value(1)));
        if (id.isEmpty()) {
          k = QStringLiteral("ANULL");
          texto = QStringLiteral("(Sin Familia Asociada)");
        } else {
          k = QStringLiteral("A") + id;
          texto = id + QStringLiteral(" - ") + desc;
        }
      });
      paso([&] {
        // Only the keys' lengths place a node: under the nearest shorter one going up.
        while (k.size() < clave(actual).size() && actual->parent()) actual = actual->parent();
        // A key built above has at least two characters and the root's has one, so this stops a
        // row whose key was left empty.
        if (k.size() < clave(actual).size()) return;
        if (claves.contains(k.toUpper())) claveRepetida();
        QTreeWidgetItem* n = nullptr;
        if (k.size() > clave(actual).size()) {
          n = new QTreeWidgetItem(actual);
        } else if (QTreeWidgetItem* padre = actual->parent()) {
          // Placed right after its sibling, which keeps the order of the rows.
          n = new QTreeWidgetItem(padre, actual);
        } else {
          n = new QTreeWidgetItem(TreeView2, actual);
        }
        n->setText(0, texto);
        n->setData(0, kClave, k);
        n->setIcon(0, ImageList1.value(1));
        claves.insert(k.toUpper());
        // The next row is measured against this node; a refused row never becomes the reference.
        actual = n;
      });
    }
  });
  base.CierraRecordset(rs);
}

}  // namespace articles
