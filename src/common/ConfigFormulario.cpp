/*
 * Saves a window's state as rows of TA_CONFIG_FORM and puts it back. Saving deletes the old rows,
 * then turns each control into rows through filasDe; restoring looks the values up through
 * restaura. Both walk the registry's controls, class them with claseDe and build the same six-part
 * key, so a change to the key on one side must be made on the other too. The window's own rows
 * carry the DATAFIELD of the last counted control, which makes the order of the walk part of the
 * key. An error in one control is caught there and the walk goes on.
 */
#include "common/ConfigFormulario.h"

#include "common/Formato.h"
#include "common/KVDBGrid.h"
#include "common/Ventana.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WidgetRegistry.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeView>

#include <optional>
#include <vector>

namespace common {

namespace {

enum class Clase { otra, texto, marca, opcion, combo, lista, vistaLista, grilla };

// A type not named here becomes otra, which both walks pass over, so a new kind of control needs
// an entry here as well as a case in filasDe and restaura.
Clase claseDe(const QWidget* w) {
  if (ui::isType(w, ui::kTextBox)) return Clase::texto;
  if (ui::isType(w, ui::kCheckBox)) return Clase::marca;
  if (ui::isType(w, ui::kOptionButton)) return Clase::opcion;
  if (ui::isType(w, ui::kComboBox)) return Clase::combo;
  if (ui::isType(w, ui::kListBox)) return Clase::lista;
  if (ui::isType(w, kListView)) return Clase::vistaLista;
  if (ui::isType(w, kKVDBGrid)) return Clase::grilla;
  return Clase::otra;
}

// The six key columns, fitted to their widths.
struct Clave {
  QString formulario, usuario, tipo, nombre, propiedad, datafield;
};

// One row without its FORMULARIO and USUARIO, which inserta adds. The value is the only part
// stored without being fitted to a width.
struct Fila {
  QString tipo, nombre, propiedad, datafield, valor;
};

// Insert and lookup both pass each key part through here with the same widths, 100 for the form
// and 50 for the others, so that they compare the same text.
QString ajusta(const QString& texto, int ancho) { return helper::utiles().RellenaDerecha(texto, ancho); }

QString literal(const QString& texto) { return data::gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }

QString formularioDe(const QWidget& f, const QString& sufijo) { return f.objectName() + sufijo; }

// The suffix also becomes part of FORMULARIO: with "@X", the window FrmA is stored as "FrmA@X"
// with a blank user, whoever is logged in.
QString usuarioDe(const QString& sufijo) {
  return sufijo.contains(QLatin1Char('@')) ? QString() : data::Session::current().UsuarioLogeado;
}

QString textoBooleano(bool v) { return rt::CStr(rt::Value(v)); }

// DATAFIELD of a control's rows, and whether the control counts for the window's own rows.
QString datafieldDe(const QWidget* w, Clase c) {
  // Members of a control array share their name, so the index tells their rows apart: the member
  // with index 3 gets "3". Outside an array, an option button uses its name and a check box its
  // data field.
  switch (c) {
    case Clase::marca:
      return helper::utiles().EsArregloControl(w) ? QString::number(ui::Index(w)) : ui::DataField(w);
    case Clase::opcion:
      return helper::utiles().EsArregloControl(w) ? QString::number(ui::Index(w)) : ui::Name(w);
    case Clase::grilla: return QString();
    default: return ui::DataField(w);
  }
}

// Saving and restoring must use this same test, since it decides which DATAFIELD the window's rows
// are stored and looked up under. The two kinds of list leave the last one unchanged.
bool cuentaParaVentana(Clase c) {
  return c == Clase::texto || c == Clase::marca || c == Clase::opcion || c == Clase::combo || c == Clase::grilla;
}

// The key box of the windows that use the layout (the account or the article code).
bool esCajaClave(const QWidget* w) {
  // All conditions must hold: the name, index 0, and a data field that is one of the two listed or
  // starts with "ID", as "ID_X" does. filasDe writes no Text row for such a box, so the record the
  // operator last had open is not kept as a setting.
  const helper::ClsUtiles& u = helper::utiles();
  if (ui::Name(w).compare(QLatin1String("Txtfields"), Qt::CaseInsensitive) != 0 || ui::Index(w) != 0) return false;
  const QString df = ui::DataField(w);
  return u.EstaEnLista(df, {QStringLiteral("Codigo"), QStringLiteral("Cuenta")}) ||
         u.EstaEnLista(df.left(2), {QStringLiteral("ID")});
}

QHeaderView* cabeceraDe(QWidget* w) {
  auto* v = qobject_cast<QTreeView*>(w);
  return v ? v->header() : nullptr;
}

// The title stands in for DATAFIELD in a list view's rows, so a column whose title changes no
// longer finds its saved width and place. Without a model it is empty.
QString tituloColumna(QWidget* w, int columna) {
  auto* v = qobject_cast<QTreeView*>(w);
  return v && v->model() ? v->model()->headerData(columna, Qt::Horizontal).toString() : QString();
}

// The order of this vector matters: rows are inserted in it and read back by id. A control that
// fails its cast gives no rows.
std::vector<Fila> filasDe(QWidget* w, Clase c, bool incluyeListas) {
  std::vector<Fila> out;
  const QString tipo = ui::TypeName(w);
  const QString nombre = ui::Name(w);
  const QString df = datafieldDe(w, c);
  auto agrega = [&](const QString& propiedad, const QString& datafield, const QString& valor) {
    out.push_back({tipo, nombre, propiedad, datafield, valor});
  };
  switch (c) {
    case Clase::texto:
      if (!esCajaClave(w)) agrega(QStringLiteral("Text"), df, ui::Text(w));
      break;
    case Clase::marca:
      if (auto* m = qobject_cast<QCheckBox*>(w)) agrega(QStringLiteral("Value"), df, QString::number(ValorMarca(*m)));
      break;
    case Clase::opcion:
      if (auto* o = qobject_cast<QRadioButton*>(w)) agrega(QStringLiteral("Value"), df, textoBooleano(o->isChecked()));
      break;
    case Clase::combo:
      if (auto* b = qobject_cast<QComboBox*>(w)) agrega(QStringLiteral("ListIndex"), df, QString::number(b->currentIndex()));
      break;
    case Clase::lista:
      // Each item gives two rows, its text and then whether it is selected, so three items make
      // six rows. restaura does not read them back.
      if (!incluyeListas) break;
      if (auto* l = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i) {
          agrega(QStringLiteral("List"), df, l->item(i)->text());
          agrega(QStringLiteral("Selected"), df, textoBooleano(l->item(i)->isSelected()));
        }
      }
      break;
    case Clase::vistaLista:
      // Widths are kept in twips and places counted from 1: a column shown first is stored as "1",
      // and restoring takes the 1 off again.
      if (QHeaderView* h = cabeceraDe(w)) {
        for (int i = 0; i < h->count(); ++i)
          agrega(QStringLiteral("ColWidth"), tituloColumna(w, i), QString::number(rt::pixelsToTwips(h->sectionSize(i))));
        for (int i = 0; i < h->count(); ++i)
          agrega(QStringLiteral("ColPosition"), tituloColumna(w, i), QString::number(h->visualIndex(i) + 1));
      }
      break;
    case Clase::grilla:
      if (auto* g = dynamic_cast<KVDBGrid*>(w)) {
        agrega(QStringLiteral("PageSize"), df, g->PageSize());
        agrega(QStringLiteral("CamposSel"), df, g->CamposSel());
        const ui::FlexGrid& fg = g->MsFlexGrid();
        // All the widths share one key, so only their id order tells which column each belongs to.
        // With four columns there are four rows, the last one always "0".
        for (int i = 0; i < fg.Cols(); ++i)
          agrega(QStringLiteral("ColWidth"), df, i == fg.Cols() - 1 ? QStringLiteral("0") : QString::number(fg.ColWidth(i)));
      }
      break;
    case Clase::otra: break;
  }
  return out;
}

void inserta(const QString& formulario, const QString& usuario, const Fila& f) {
  QString sql = QStringLiteral("INSERT INTO TA_CONFIG_FORM (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, "
                               "DATAFIELD, VALOR) VALUES (") +
                literal(ajusta(formulario, 100)) + QLatin1Char(',') + literal(ajusta(usuario, 50)) + QLatin1Char(',') +
                literal(ajusta(f.tipo, 50)) + QLatin1Char(',') + literal(ajusta(f.nombre, 50)) + QLatin1Char(',') +
                literal(ajusta(f.propiedad, 50)) + QLatin1Char(',') + literal(ajusta(f.datafield, 50)) +
                QLatin1Char(',') + literal(f.valor) + QLatin1Char(')');
  long n = 0;
  data::gDB().EjecutaConsultaSQL(sql, n);
}

// The VALOR of every row of one key, in id order.
QStringList valores(const QString& formulario, const QString& usuario, const QString& tipo, const QString& nombre,
                    const QString& propiedad, const QString& datafield) {
  data::DB_Dll& base = data::gDB();
  // The hint reads without waiting for locks held by other connections. The order by id is what
  // lets a grid match the n-th width to its n-th column.
  QString sql = QStringLiteral("SELECT VALOR FROM TA_CONFIG_FORM with(nolock) WHERE FORMULARIO = ") +
                literal(ajusta(formulario, 100)) + QStringLiteral(" AND USUARIO = ") + literal(ajusta(usuario, 50)) +
                QStringLiteral(" AND TIPOOBJETO = ") + literal(ajusta(tipo, 50)) + QStringLiteral(" AND NOMBRE = ") +
                literal(ajusta(nombre, 50)) + QStringLiteral(" AND PROPIEDAD = ") + literal(ajusta(propiedad, 50)) +
                QStringLiteral(" AND DATAFIELD = ") + literal(ajusta(datafield, 50)) + QStringLiteral(" ORDER BY id");
  db::Recordset rs;
  base.AbrirRecordset(sql, rs);
  QStringList out;
  // A recordset left closed counts as no rows, so the caller sees an empty list in both cases.
  if (rs.State() != 0) {
    for (; !rs.EOF(); rs.MoveNext()) out.append(rt::toText(rs.value(0)));
    base.CierraRecordset(rs);
  }
  return out;
}

// No row gives nullopt and the control is left alone, while a stored empty text is a value and
// gets applied. Where a key has several rows, the one with the lowest id wins.
std::optional<QString> primerValor(const QString& formulario, const QString& usuario, const QString& tipo,
                                   const QString& nombre, const QString& propiedad, const QString& datafield) {
  const QStringList v = valores(formulario, usuario, tipo, nombre, propiedad, datafield);
  if (v.isEmpty()) return std::nullopt;
  return v.first();
}

// Takes the leading number of the text, 0 when there is none. The range is tested before the
// conversion: "2147483648" raises an overflow, which leaves the control or window being restored
// as the caller's catch finds it.
int numero(const QString& valor) {
  const double v = rt::Val(valor);
  if (v < -2147483648.0 || v > 2147483647.0) rt::raiseOverflow();
  return rt::CLng(rt::Value(v));
}

// Type, name and DATAFIELD must be derived just as in filasDe. Errors are not handled here; they
// reach the walk in RecuperaConfigFormulario, which goes on with the next control.
void restaura(QWidget* w, Clase c, const QString& formulario, const QString& usuario) {
  const QString tipo = ui::TypeName(w);
  const QString nombre = ui::Name(w);
  const QString df = datafieldDe(w, c);
  auto lee = [&](const QString& propiedad) { return primerValor(formulario, usuario, tipo, nombre, propiedad, df); };
  switch (c) {
    case Clase::texto:
      // The value is trimmed, so blanks that were saved around the text do not come back.
      if (auto v = lee(QStringLiteral("Text"))) ui::setText(w, v->trimmed());
      break;
    case Clase::marca:
      if (auto* m = qobject_cast<QCheckBox*>(w)) {
        if (auto v = lee(QStringLiteral("Value"))) {
          setValorMarca(*m, numero(*v));
        }
      }
      break;
    case Clase::opcion:
      if (auto* o = qobject_cast<QRadioButton*>(w))
        if (auto v = lee(QStringLiteral("Value"))) setValorOpcion(*o, TextoABooleano(v->trimmed(), true));
      break;
    case Clase::combo:
      // The template box keeps what its form loaded into it.
      if (nombre.compare(QLatin1String("CboPlantilla"), Qt::CaseInsensitive) == 0) break;
      if (auto* b = qobject_cast<QComboBox*>(w)) {
        if (auto v = lee(QStringLiteral("ListIndex"))) {
          const int n = numero(*v);
          // A saved 0 or -1 is not applied, so the box keeps the choice its form made. With three
          // items, 1 and 2 are selected and 3 raises error 380, as the list may be shorter than
          // when it was saved.
          if (n > 0) {
            if (n >= b->count()) throw rt::RuntimeError(380, QStringLiteral("Valor de propiedad no válido"));
            b->setCurrentIndex(n);
          }
        }
      }
      break;
    case Clase::vistaLista:
      // A list view with check boxes keeps the columns its form gave it, even when rows for it
      // exist.
      if (w->property("Checkboxes").toBool()) break;
      if (QHeaderView* h = cabeceraDe(w)) {
        const int n = h->count();
        // -1 marks a column with no saved place, which matches no position and is not moved. Saved
        // places 3, 1, 2 for columns A, B, C become 2, 0, 1: B goes to 0, C to 1 and A is then
        // already at 2, giving B C A. Going from the left keeps the places already filled.
        std::vector<int> posicion(size_t(n), -1);
        for (int i = 0; i < n; ++i) {
          const QString titulo = tituloColumna(w, i);
          if (auto v = primerValor(formulario, usuario, tipo, nombre, QStringLiteral("ColWidth"), titulo))
            h->resizeSection(i, rt::twipsToPixels(numero(*v)));
          if (auto v = primerValor(formulario, usuario, tipo, nombre, QStringLiteral("ColPosition"), titulo))
            posicion[size_t(i)] = numero(*v) - 1;
        }
        // Positions applied from the leftmost, each column moved to its saved place.
        for (int p = 0; p < n; ++p)
          for (int i = 0; i < n; ++i)
            if (posicion[size_t(i)] == p) h->moveSection(h->visualIndex(i), p);
      }
      break;
    case Clase::grilla:
      if (auto* g = dynamic_cast<KVDBGrid*>(w)) {
        if (auto v = lee(QStringLiteral("PageSize"))) g->setPageSize(v->trimmed());
        if (auto v = lee(QStringLiteral("CamposSel"))) g->setCamposSel(v->trimmed());
        // Read as a whole list, not through lee, because the widths share one key and lee would
        // give only the first.
        const QStringList anchos = valores(formulario, usuario, tipo, nombre, QStringLiteral("ColWidth"), df);
        ui::FlexGrid& fg = g->MsFlexGrid();
        int ultima = -1;
        for (int i = 0; i < anchos.size(); ++i) {
          fg.setColWidth(i, numero(anchos[i]));
          ultima = i;
          QCoreApplication::processEvents();
        }
        // The last column that got a width is set to 0, the same value filasDe stores for the last
        // one. With no saved rows the index stays -1 and the grid is untouched.
        if (ultima >= 0) fg.setColWidth(ultima, 0);
      }
      break;
    case Clase::lista:
    case Clase::otra: break;
  }
}

bool esNombre(const QString& buscado, const QString& nombre, const QString& tipo) {
  return buscado.compare(nombre, Qt::CaseInsensitive) == 0 || buscado.compare(tipo, Qt::CaseInsensitive) == 0;
}

// The order is shared with the arrays of values in both functions below. Place must come before
// size, because restoring a window with a fixed border stops after the first two.
const char* const kGeometria[] = {"Top", "Left", "Width", "Height"};

}  // namespace

void GrabaConfigFormulario(QWidget& formulario, const QString& sufijo, const QString& nombre, bool incluyeListas) {
  try {
    const QString form = formularioDe(formulario, sufijo);
    const QString usuario = usuarioDe(sufijo);
    // The old rows must go before the new ones are written: primerValor takes the lowest id, so a
    // row left behind would hide its replacement. With a control name the delete is narrowed to it
    // and the other rows stay.
    QString sql = QStringLiteral("DELETE FROM TA_CONFIG_FORM WHERE FORMULARIO = ") + literal(form) +
                  QStringLiteral(" AND USUARIO = ") + literal(usuario);
    if (!nombre.isEmpty()) sql += QStringLiteral(" AND NOMBRE = ") + literal(nombre);
    long n = 0;
    data::gDB().EjecutaConsultaSQL(sql, n);

    QString ultimoDatafield;
    for (QWidget* w : ui::WidgetRegistry::of(&formulario).controls()) {
      const Clase c = claseDe(w);
      if (c == Clase::otra) continue;
      try {
        // Done before the name filter, so that saving a single control or just the window finds
        // the same last DATAFIELD as a full save and as the restore.
        if (cuentaParaVentana(c)) ultimoDatafield = datafieldDe(w, c);
        if (!nombre.isEmpty() && !esNombre(nombre, ui::Name(w), ui::TypeName(w))) continue;
        for (const Fila& f : filasDe(w, c, incluyeListas)) inserta(form, usuario, f);
      } catch (const std::exception&) {
        // A property the control lacks is passed over.
      }
    }
    // The window's rows are written on a full save or when the name asked for is the window's own;
    // with a suffix they never are.
    if (sufijo.isEmpty() && (nombre.isEmpty() || nombre.compare(formulario.objectName(), Qt::CaseInsensitive) == 0)) {
      const int geometria[] = {ui::Top(&formulario), ui::Left(&formulario), ui::Width(&formulario),
                               ui::Height(&formulario)};
      // The window's name fills both TIPOOBJETO and NOMBRE, and the restore looks it up the same
      // way.
      for (int i = 0; i < 4; ++i)
        inserta(form, usuario, {formulario.objectName(), formulario.objectName(), QString::fromLatin1(kGeometria[i]),
                                ultimoDatafield, QString::number(geometria[i])});
    }
  } catch (const std::exception&) {
    // Saving never keeps the window from closing.
  }
}

void RecuperaConfigFormulario(QWidget& formulario, const QString& sufijo, const QString& nombreControl) {
  const QString form = formularioDe(formulario, sufijo);
  const QString usuario = usuarioDe(sufijo);
  QString ultimoDatafield;
  for (QWidget* w : ui::WidgetRegistry::of(&formulario).controls()) {
    const Clase c = claseDe(w);
    if (c == Clase::otra) continue;
    // Tracked for skipped controls too, as when saving; otherwise restoring one control would look
    // for the window's rows under another DATAFIELD.
    if (cuentaParaVentana(c)) ultimoDatafield = datafieldDe(w, c);
    if (!nombreControl.isEmpty() && nombreControl.compare(ui::Name(w), Qt::CaseInsensitive) != 0) continue;
    try {
      restaura(w, c, form, usuario);
    } catch (const std::exception&) {
      // That control stays as it was; the next one is restored.
    }
  }
  // The control name plays no part from here on: without a suffix, restoring a single control also
  // places the window.
  if (!sufijo.isEmpty()) return;
  try {
    const QString nombre = formulario.objectName();
    // Starts from the present place and size, so a measure with no saved row keeps its value.
    int valores4[] = {ui::Top(&formulario), ui::Left(&formulario), ui::Width(&formulario), ui::Height(&formulario)};
    const bool fijo = BordeFijo(&formulario);
    for (int i = 0; i < 4; ++i) {
      // A window with a fixed border takes only Top and Left from the table.
      if (fijo && i >= 2) break;
      if (auto v = primerValor(form, usuario, nombre, nombre, QString::fromLatin1(kGeometria[i]), ultimoDatafield))
        valores4[i] = numero(*v);
    }
    int& top = valores4[0];
    int& left = valores4[1];
    int& width = valores4[2];
    int& height = valores4[3];
    const int anchoPantalla = AnchoPantalla(&formulario);
    const int altoPantalla = AltoPantalla(&formulario);
    // A place off the screen, as after a change to a smaller one, goes back to 0 and is not moved
    // to the nearest edge: on a screen 15360 wide, a left of 16000 becomes 0, while a width of
    // 20000 becomes 15360. The minimum comes after the screen limit, so it wins on a narrower
    // screen, and a saved width of 3000 becomes 3500.
    if (left < 0 || left > anchoPantalla) left = 0;
    if (top < 0 || top > altoPantalla) top = 0;
    if (width > anchoPantalla) width = anchoPantalla;
    if (width < kMinimoVentana) width = kMinimoVentana;
    if (height < kMinimoVentana) height = kMinimoVentana;
    ui::Move(&formulario, left, top, width, height);
  } catch (const std::exception&) {
    // A failure here ends the restore.
  }
}

}  // namespace common
