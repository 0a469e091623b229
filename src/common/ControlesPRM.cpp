/*
 * Keeps a dialog's control values, and without a suffix its place and size, in a file of
 * fixed-length records in the temporary folder. Saving builds all the records and rewrites the
 * file; restoring loads them into memory and looks each control up by its key, so the order of the
 * controls may change in between. claveDe names the record on both sides, and valorDe and aplica
 * must agree on how each kind of control writes its value.
 */
#include "common/ControlesPRM.h"

#include "common/Formato.h"
#include "common/Ventana.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>

#include <vector>

namespace common {

namespace {

// Widths in bytes. With the closing line break a record takes 25 + 254 + 2 = 281, and
// kLargoRegistroPRM must match that, since restoring steps through the file by it.
constexpr int kLargoNombre = 25;
constexpr int kLargoValor = 254;

enum class Clase { otra, texto, marca, opcion, combo };

Clase claseDe(const QWidget* w) {
  if (ui::isType(w, ui::kTextBox)) return Clase::texto;
  if (ui::isType(w, ui::kCheckBox)) return Clase::marca;
  if (ui::isType(w, ui::kOptionButton)) return Clase::opcion;
  if (ui::isType(w, ui::kComboBox)) return Clase::combo;
  return Clase::otra;
}

QList<QWidget*> controlesDe(QWidget& formulario) {
  QList<QWidget*> out;
  for (QWidget* w : ui::WidgetRegistry::of(&formulario).controls())
    if (claseDe(w) != Clase::otra) out.append(w);
  return out;
}

// The index keeps the members of a control array apart: "Opt" with index 2 gives "Opt2". A key has
// to fit in 25 bytes, because busca compares it whole with the name cut to that width.
QString claveDe(const QWidget* w) {
  if (helper::utiles().EsArregloControl(w)) return ui::Name(w).trimmed() + QString::number(ui::Index(w));
  return ui::Name(w);
}

QString valorDe(const QWidget* w) {
  switch (claseDe(w)) {
    case Clase::texto: return ui::Text(w);
    case Clase::marca: {
      const auto* c = qobject_cast<const QCheckBox*>(w);
      return QString::number(c ? ValorMarca(*c) : 0);
    }
    case Clase::opcion: {
      const auto* o = qobject_cast<const QRadioButton*>(w);
      return rt::CStr(rt::Value(o && o->isChecked()));
    }
    case Clase::combo: {
      const auto* c = qobject_cast<const QComboBox*>(w);
      return QString::number(c ? c->currentIndex() : -1);
    }
    case Clase::otra: break;
  }
  return QString();
}

// Converted before it is measured, so the width counts stored bytes. "Top" gets 22 spaces after
// it; a value longer than 254 loses its end.
QByteArray campo(const QString& texto, int largo) {
  QByteArray b = rt::toCp1252(texto).left(largo);
  b.append(QByteArray(largo - b.size(), ' '));
  return b;
}

QByteArray registro(const QString& nombre, const QString& valor) {
  return campo(nombre, kLargoNombre) + campo(valor, kLargoValor) + QByteArray("\r\n");
}

struct Registro {
  QString nombre;
  QString valor;
};

// The first record whose trimmed name equals the key, without regard to case.
const Registro* busca(const std::vector<Registro>& registros, const QString& clave) {
  // The result points into the vector, which must stay unchanged while it is in use; null means
  // the control has no record.
  const QString k = clave.trimmed();
  for (const Registro& r : registros)
    if (r.nombre.trimmed().compare(k, Qt::CaseInsensitive) == 0) return &r;
  return nullptr;
}

// The range is tested before the conversion, so "3000000000" raises an overflow. A blank value
// gives 0.
int numero(const QString& valor) {
  const double v = rt::Val(valor);
  if (v < -2147483648.0 || v > 2147483647.0) rt::raiseOverflow();
  return rt::CLng(rt::Value(v));
}

void aplica(QWidget* w, const QString& valor) {
  switch (claseDe(w)) {
    case Clase::texto: ui::setText(w, valor.trimmed()); break;
    case Clase::marca:
      if (auto* c = qobject_cast<QCheckBox*>(w)) {
        setValorMarca(*c, numero(valor));
      }
      break;
    case Clase::opcion:
      if (auto* o = qobject_cast<QRadioButton*>(w)) setValorOpcion(*o, TextoABooleano(valor.trimmed(), true));
      break;
    case Clase::combo:
      if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int v = numero(valor);
        // -1 is valid and clears the selection. With three items -1 to 2 are taken and 3 raises
        // 380, which ends the restore for the controls that follow and for the window.
        if (v < -1 || v >= c->count()) throw rt::RuntimeError(380, QStringLiteral("Valor de propiedad no válido"));
        c->setCurrentIndex(v);
      }
      break;
    case Clase::otra: break;
  }
}

}  // namespace

// Save and restore both get their path here. The suffix gives one dialog several files: FrmX with
// "2" uses FrmX2.PRM.
QString ArchivoPRM(const QWidget& formulario, const QString& sufijo) {
  return helper::utiles().AgregaBarra(helper::sistema().CarpetaTemporal()) + formulario.objectName() + sufijo +
         QStringLiteral(".PRM");
}

void GuardaControlesPRM(QWidget& formulario, const QString& sufijo) {
  try {
    // The content is complete before the file is opened, because opening truncates it: an error
    // while reading a control leaves the earlier file as it was.
    QByteArray contenido;
    for (QWidget* w : controlesDe(formulario)) contenido += registro(claveDe(w), valorDe(w));
    if (sufijo.isEmpty()) {
      contenido += registro(QStringLiteral("Top"), QString::number(ui::Top(&formulario)));
      contenido += registro(QStringLiteral("Left"), QString::number(ui::Left(&formulario)));
      contenido += registro(QStringLiteral("Width"), QString::number(ui::Width(&formulario)));
      contenido += registro(QStringLiteral("Height"), QString::number(ui::Height(&formulario)));
    }
    QFile f(ArchivoPRM(formulario, sufijo));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(contenido);
    f.close();
  } catch (const std::exception&) {
    // The dialog closes whatever happens to its file.
  }
}

void RecuperaControlesPRM(QWidget& formulario, const QString& sufijo, const QString& soloControl) {
  QFile f(ArchivoPRM(formulario, sufijo));
  // An absent file is created empty, as the old open for records did.
  if (!f.open(QIODevice::ReadWrite)) return;
  const QByteArray contenido = f.readAll();
  f.close();
  std::vector<Registro> registros;
  // Only whole records count: 600 bytes hold two, and the remaining 38 are ignored. An empty file
  // gives none, so everything keeps its present value.
  const qsizetype cantidad = contenido.size() / kLargoRegistroPRM;
  registros.reserve(static_cast<size_t>(cantidad));
  for (qsizetype i = 0; i < cantidad; ++i) {
    // The name and value are cut by position; the two bytes of the line break are stepped over,
    // not read.
    const char* p = contenido.constData() + i * kLargoRegistroPRM;
    registros.push_back({rt::fromCp1252(p, kLargoNombre), rt::fromCp1252(p + kLargoNombre, kLargoValor)});
  }
  try {
    for (QWidget* w : controlesDe(formulario)) {
      const QString clave = claveDe(w);
      const Registro* r = busca(registros, clave);
      if (r && (soloControl.isEmpty() || soloControl.compare(clave, Qt::CaseInsensitive) == 0)) aplica(w, r->valor);
    }
    if (!sufijo.isEmpty()) return;
    // The present measures stand in for any record that is absent.
    int top = ui::Top(&formulario), left = ui::Left(&formulario);
    int width = ui::Width(&formulario), height = ui::Height(&formulario);
    if (const Registro* r = busca(registros, QStringLiteral("Top"))) top = numero(r->valor);
    if (const Registro* r = busca(registros, QStringLiteral("Left"))) left = numero(r->valor);
    // A dialog with this border keeps its own size and takes only its place from the file.
    if (BorderStyleDe(&formulario) != kBordeDialogoFijo) {
      if (const Registro* r = busca(registros, QStringLiteral("Width"))) width = numero(r->valor);
      if (const Registro* r = busca(registros, QStringLiteral("Height"))) height = numero(r->valor);
    }
    const int anchoPantalla = AnchoPantalla(&formulario);
    const int altoPantalla = AltoPantalla(&formulario);
    // A place outside the screen goes back to 0, and a size beyond it is cut to the screen: 20000
    // wide on a screen of 15360 becomes 15360.
    if (left < 0 || left > anchoPantalla) left = 0;
    if (top < 0 || top > altoPantalla) top = 0;
    if (width > anchoPantalla) width = anchoPantalla;
    if (height > altoPantalla) height = altoPantalla;
    ui::Move(&formulario, left, top, width, height);
  } catch (const std::exception&) {
    // What was restored stays; the rest keeps its designed value.
  }
}

}  // namespace common
