// Columns, images, sorting and keys of the picker lists.
#include "voucher/loadfrom/ColumnasConsulta.h"

#include "common/Codigos.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

namespace voucher {

namespace {

using common::es;

// Titles are decoded as UTF-8 because some hold accented letters or signs, such as "Nº Int." and
// "Inf. Recepción". The order of the list becomes the order of the columns on screen.
std::vector<ColumnaConsulta> columnas(std::initializer_list<std::pair<const char*, int>> l) {
  std::vector<ColumnaConsulta> r;
  for (const auto& [titulo, letras] : l) r.push_back({QString::fromUtf8(titulo), letras});
  return r;
}

// Each icon is built on the first request for its tag and kept for the life of the program. The
// reference points into the hash, so use it before asking for another tag: an insertion may move
// the entries. The tag goes into the resource path as it is, letter case included.
const QIcon& icono(const QString& tag) {
  static QHash<QString, QIcon> iconos;
  auto it = iconos.find(tag);
  if (it == iconos.end()) it = iconos.insert(tag, QIcon(QStringLiteral(":/picker/") + tag + QStringLiteral(".png")));
  return *it;
}

// Sort state kept on the list itself, so that a refill keeps the order the operator chose.
const char* const kOrdenActivo = "ventasOrdenActivo";

// Sorts once, on demand; the list's automatic sorting stays off. The property tells the header
// click handler in PreparaLista that the indicator now reflects a real sort.
void ordena(QTreeWidget& lista, int columna, Qt::SortOrder orden) {
  lista.setProperty(kOrdenActivo, true);
  lista.header()->setSortIndicatorShown(true);
  lista.header()->setSortIndicator(columna, orden);
  lista.sortItems(columna, orden);
}

// Enter in the list and a double click anywhere on it accept; Enter in a search box moves on.
class Teclas : public QObject {
 public:
  // dobleClick also tells the two uses apart: true for a list and its viewport, false for a search
  // box. The FocusIn branch casts the watched object to QLineEdit, so a filter made with false
  // must be installed on line edits only.
  Teclas(QObject* padre, std::function<void()> enter, bool dobleClick)
      : QObject(padre), enter_(std::move(enter)), dobleClick_(dobleClick) {}

 protected:
  // The Enter key is acted on but not consumed, so the widget still receives it. The double click
  // is consumed, and the list does nothing further with it.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) enter_();
    } else if (dobleClick_ && e->type() == QEvent::MouseButtonDblClick) {
      enter_();
      return true;
    } else if (!dobleClick_ && e->type() == QEvent::FocusIn) {
      // Selected once the box has taken the focus (a click would place the cursor after it).
      auto* caja = static_cast<QLineEdit*>(o);
      // The box is the timer's context, so the call is dropped if the box is destroyed first.
      // Trailing blanks stay out of the selection: "Buscar" followed by two blanks selects 6
      // characters of 8. An empty box selects nothing.
      QTimer::singleShot(0, caja, [caja] { caja->setSelection(0, int(caja->text().trimmed().size())); });
    }
    return false;
  }

 private:
  std::function<void()> enter_;
  bool dobleClick_;
};

}  // namespace

// A key that none of the tests takes, an empty one included, falls to the set at the end, so the
// picker is never left without columns.
std::vector<ColumnaConsulta> ColumnasDeClave(const QString& clave) {
  const QString k = clave.trimmed();
  if (es(k, {"RM-T"}))
    return columnas({{"ID", 5}, {"COMPROBANTE", 15}, {"COMPLEMENTO", 6}, {"FECHA", 20}, {"CUENTA", 13}});
  if (es(k, {"OT", "FC", "RM", "ND", "NC", "NCFP", "OP", "NP", "FP", "GF"}))
    return columnas({{"FECHA", 20}, {"COMPROBANTE", 15}, {"ID", 5}, {"NOMBRE", 21}, {"Referencia", 15}, {"IMPORTE", 10}});
  if (es(k, {"FCC", "NCC", "LNCC", "NCCP", "NDC", "LNDC", "RMC", "NCPE", "NDPR"}))
    return columnas({{"FECHA", 13}, {"COMPROBANTE", 15}, {"PROVEEDOR", 15}, {"NOMBRE", 21}, {"CONCEPTO", 21}, {"IMPORTE", 10}});
  if (es(k, {"PR"}))
    return columnas({{"FECHA", 13}, {"COMPROBANTE", 15}, {"NOMBRE", 21}, {"ID", 5}, {"Referencia", 21}, {"IMPORTE", 10}});
  if (es(k, {"T3"}))
    return columnas({{"Nº Int.", 7}, {"FECHA", 13}, {"COMPROBANTE", 15}, {"ID", 4}, {"FH Envio", 10}, {"FH Recep", 10}});
  if (es(k, {"OC"}))
    return columnas({{"FECHA", 13}, {"PROVEEDOR", 13}, {"COMPROBANTE", 17}, {"IMPORTE", 9}, {"COMENTARIOS", 15}, {"Inf. Recepción", 15}});
  return columnas({{"FECHA", 13}, {"COMPROBANTE", 15}, {"CUENTA", 15}, {"NOMBRE", 21}, {"CONCEPTO", 21}, {"IMPORTE", 10}});
}

std::vector<ColumnaConsulta> ColumnasBonos() {
  return columnas({{"FECHA", 13}, {"CHEQUERA", 15}, {"CUENTA", 15}, {"NOMBRE", 21}, {"DESDE", 11}, {"HASTA", 11}, {"TOTAL", 10}});
}

void Encolumnar(QTreeWidget& lista, const std::vector<ColumnaConsulta>& cols) {
  data::DB_Dll& base = data::gDB();
  rt::StepRunner paso(QStringLiteral("Encolumnar"),
                      [&](rt::RuntimeError& e) { return base.TratamientoErrores(e, 18, QStringLiteral("Encolumnar")); });
  paso.ejecuta([&] {
    // Dropping to zero columns first lets the set of one kind replace that of another without
    // leaving surplus columns behind.
    lista.setColumnCount(0);
    QStringList titulos;
    const QFontMetrics fm(lista.font());
    for (const ColumnaConsulta& c : cols) {
      // Each column is a step of its own inside the outer one, so an error is answered for that
      // column and the loop can go on with the rest.
      paso([&] {
        titulos << c.Titulo;
        lista.setColumnCount(int(titulos.size()));
        lista.setHeaderLabels(titulos);
        // The new column's index is the title count less one. {"FECHA", 13} in first place sets
        // column 0 to the width of 13 X's in the list's current font, so a font set after this
        // call leaves the widths as they were.
        lista.setColumnWidth(int(titulos.size()) - 1, fm.horizontalAdvance(QString(c.Letras, QLatin1Char('X'))));
      });
    }
    for (int i = 0; i < lista.columnCount(); ++i) lista.headerItem()->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
  });
}

// The position is the image number: PR is 1, Generico 8, OCG 11. BONO goes last, as 12, so that
// the other numbers are the same in both lists; inserting a tag in the middle would shift those
// after it. Each tag also names its picture file.
QStringList TagsImagenes(bool bonos) {
  QStringList t{QStringLiteral("PR"), QStringLiteral("Anulado"), QStringLiteral("Aprobado"), QStringLiteral("FC"),
                QStringLiteral("NC"), QStringLiteral("ND"), QStringLiteral("OT"), QStringLiteral("Generico"),
                QStringLiteral("T3"), QStringLiteral("OC"), QStringLiteral("OCG")};
  if (bonos) t << QStringLiteral("BONO");
  return t;
}

// An unknown name calls the function again with "Generico", which gives 8 with the tags above. The
// test before that call ends the recursion when the list has no such tag; the result is then 0,
// which PonImagen takes as no picture.
int16_t ObtieneIndiceImagen(const QStringList& tags, const QString& nombre) {
  const QString buscado = nombre.trimmed();
  for (int i = 0; i < tags.size(); ++i)
    if (tags[i].trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return int16_t(i + 1);
  if (buscado.compare(QLatin1String("Generico"), Qt::CaseInsensitive) == 0) return 0;
  return ObtieneIndiceImagen(tags, QStringLiteral("Generico"));
}

// fila is the row's place at the moment of the call, so a sort between filling a row and setting
// its picture would put the picture on another row.
void PonImagen(QTreeWidget& lista, int fila, const QStringList& tags, int16_t indice) {
  if (indice < 1 || indice > tags.size()) return;
  QTreeWidgetItem* item = lista.topLevelItem(fila);
  if (item) item->setIcon(0, icono(tags[indice - 1]));
}

// Call it once per list: a second call would add another filter and another set of handlers, and
// one Enter would run acepta twice.
void PreparaLista(QTreeWidget& lista, ClickPrimeraColumna primera, std::function<void()> acepta) {
  lista.setRootIsDecorated(false);
  lista.setUniformRowHeights(true);
  lista.setAllColumnsShowFocus(true);
  lista.setEditTriggers(QAbstractItemView::NoEditTriggers);  // label editing refused
  lista.setSortingEnabled(false);                             // sorted by the header click only
  lista.header()->setSectionsClickable(true);
  auto* teclas = new Teclas(&lista, acepta, true);
  lista.installEventFilter(teclas);
  // The row the keys put the cursor on is the one Enter answers. The list taking the focus by Tab
  // makes its first row current without selecting it (and Home there moves nothing), so Enter
  // answered no row and nothing was loaded, without a word.
  QObject::connect(&lista, &QTreeWidget::currentItemChanged, &lista, [&lista](QTreeWidgetItem* actual) {
    if (actual && lista.selectedItems().isEmpty()) actual->setSelected(true);
  });
  // The same filter watches both objects because key presses reach the list itself while mouse
  // events reach its viewport.
  lista.viewport()->installEventFilter(teclas);
  QObject::connect(lista.header(), &QHeaderView::sectionClicked, &lista, [&lista, primera](int columna) {
    if (columna == 0 && primera == ClickPrimeraColumna::Ignora) return;
    // The list starts ascending, so the first click sorts descending.
    const bool activo = lista.property(kOrdenActivo).toBool();
    // Until ordena has run on this list the header's indicator means nothing, so it is not read
    // and ascending is assumed.
    const Qt::SortOrder antes = activo ? lista.header()->sortIndicatorOrder() : Qt::AscendingOrder;
    ordena(lista, columna, antes == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
  });
}

// siguiente is held by reference in the filter, which lives as long as caja, so it must not be
// destroyed while the box can still receive Enter.
void PreparaCajaBusqueda(QLineEdit& caja, QWidget& siguiente) {
  caja.installEventFilter(new Teclas(&caja, [&siguiente] { siguiente.setFocus(Qt::TabFocusReason); }, false));
}

}  // namespace voucher
