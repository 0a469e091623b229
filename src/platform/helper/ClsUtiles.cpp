/*
 * Holds small helpers for text, numbers, codes, paths and windows, reached through the shared
 * utiles(). The number readings trim the text and turn an unreadable one into 0, but let an
 * overflow through to the caller. Text helpers return a new value and leave their input alone. The
 * error and date dialogs go through ui::dialogs(). The one piece of state is busy_, the count of
 * busy pointers that RelojArena has set.
 */
#include "platform/helper/ClsUtiles.h"

#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace helper {

namespace {

// As texto.trimmed(), without its call when neither end is a blank (most cells and codes).
QString recortado(const QString& texto) {
  // Returning the text as it is shares its data, so the common case allocates nothing.
  if (texto.isEmpty() || (!texto.front().isSpace() && !texto.back().isSpace())) return texto;
  return texto.trimmed();
}

// The regional reading, 0 for a text that is not a number. Overflow still raises: a value that
// does not fit must not turn into a plausible 0 on its way to the database.
double leeNumero(const QString& texto) {
  const QString t = recortado(texto);
  if (t.isEmpty()) return 0;
  try {
    return rt::CDblText(t);
  } catch (const rt::RuntimeError& e) {
    if (e.number() == rt::kErrOverflow) throw;
    return 0;
  }
}

// Accepts only the ASCII digits 0 to 9. A sign or a decimal point makes it false, so AjustaCodigo
// puts "-5" at the left like a lettered code.
bool soloDigitos(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

}  // namespace

rt::Value ClsUtiles::ValorCampo(const rt::Value& valor) const {
  if (valor.isNull() || valor.isEmpty()) return rt::Value(QString());
  return valor;
}

// Follows the rule of leeNumero but calls CCurText directly, so the amount does not pass through
// this class's double reading.
rt::Money ClsUtiles::TextoACurrency(const QString& texto) const {
  const QString t = recortado(texto);
  if (t.isEmpty()) return rt::Money();
  try {
    return rt::CCurText(t);
  } catch (const rt::RuntimeError& e) {
    if (e.number() == rt::kErrOverflow) throw;
    return rt::Money();
  }
}

double ClsUtiles::TextoADouble(const QString& texto) const { return leeNumero(texto); }

// Works on the text alone and reads no number: "1234,5" becomes "1234.5".
QString ClsUtiles::ConvierteImporte(const QString& importe, int, int) const {
  QString t = importe.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t;
}

int32_t ClsUtiles::TextoALong(const QString& texto) const { return rt::CLng(rt::Value(leeNumero(texto))); }

float ClsUtiles::TextoASingle(const QString& texto) const {
  const double d = leeNumero(texto);
  // Tested before the cast, because converting a double outside the range of float is undefined in
  // C++. A value of 1e39 exceeds the limit of about 3.4e38 and raises.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    throw rt::RuntimeError(rt::kErrOverflow, QStringLiteral("Desbordamiento"));
  return static_cast<float>(d);
}

int16_t ClsUtiles::TextoAInteger(const QString& texto) const { return rt::CInt(rt::Value(leeNumero(texto))); }

QString ClsUtiles::AjustaCodigo(const QString& codigo, int ancho) const {
  const QString t = recortado(codigo);
  if (t.isEmpty()) return QString();
  // Returns codigo itself, with any blanks outside the apostrophes. The size test keeps a lone
  // apostrophe from counting as a quoted text; it is padded like another code.
  if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\''))) return codigo;
  if (ancho <= 0) ancho = kAnchoCodigoPorDefecto;
  // Also guarantees that ancho - t.size() below is positive, so the copy stays inside the buffer.
  if (t.size() >= ancho) return t;
  // One text of the full width, the code copied into its place: codes are fitted by the thousand.
  QString out(ancho, QLatin1Char(' '));
  // With width 4, "12" starts at 4 - 2 = 2 and gives "  12", while "FC" starts at 0 and gives "FC
  // ".
  const qsizetype desde = soloDigitos(t) ? ancho - t.size() : 0;
  std::copy(t.cbegin(), t.cend(), out.begin() + desde);
  return out;
}

QString ClsUtiles::RellenaIzquierda(const QString& texto, int ancho) const { return rt::RellenaIzquierda(texto, ancho); }

QString ClsUtiles::RellenaDerecha(const QString& texto, int ancho) const { return rt::RellenaDerecha(texto, ancho); }

QString ClsUtiles::QuitaCaracteres(const QString& texto, const QString& quitar1, const QString& quitar2,
                                   const QString& quitar3) const {
  // Each argument is matched as a whole text, not as a set of characters, and the removals run in
  // order on the result so far: taking "-" and then "ab" out of "a-b" leaves nothing.
  QString out = texto;
  for (const QString* q : {&quitar1, &quitar2, &quitar3})
    if (!q->isEmpty()) out.remove(*q, Qt::CaseSensitive);
  return out;
}

QString ClsUtiles::Reemplaza(const QString& texto, const QString& buscado, const QString& reemplazo) const {
  // Qt would insert the replacement around every character if the searched text were empty.
  if (buscado.isEmpty()) return texto;
  QString out = texto;
  return out.replace(buscado, reemplazo, Qt::CaseSensitive);
}

QString ClsUtiles::ReemplazaEn(const QString& texto, const QString& buscado, const QString& reemplazo) const {
  if (buscado.isEmpty()) return texto;
  QString out = texto;
  return out.replace(buscado, reemplazo, Qt::CaseInsensitive);
}

QString ClsUtiles::AgregaBarra(const QString& ruta) const {
  QString r = ruta.trimmed();
  // The separator is chosen before the end is stripped, since that may remove the only one: "C:\"
  // shrinks to "C:" and gets its backslash back. A path that mixes both kinds ends in "/".
  const QChar sep = r.contains(QLatin1Char('\\')) && !r.contains(QLatin1Char('/')) ? QLatin1Char('\\')
                                                                                     : QLatin1Char('/');
  while (r.size() > 1 && (r.endsWith(QLatin1Char('/')) || r.endsWith(QLatin1Char('\\')))) r.chop(1);
  // A root is already its own separator; adding another would double it.
  if (r == QLatin1String("/") || r == QLatin1String("\\")) return r;
  return r + sep;
}

int ClsUtiles::CantidadPalabras(const QString& texto) const {
  static const QRegularExpression blancos(QStringLiteral("\\s+"));
  // Skipping empty parts keeps blanks at the ends from counting as words, so a blank text has 0.
  return static_cast<int>(texto.split(blancos, Qt::SkipEmptyParts).size());
}

QString ClsUtiles::TextoFijo(const QString& campo) const { return campo.trimmed(); }

bool ClsUtiles::EsNumerico(const rt::Value& valor) const { return rt::IsNumeric(valor); }

void ClsUtiles::CentraFormulario(QWidget& formulario) const {
  QScreen* screen = formulario.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // The available area leaves out task bars and starts at the screen's own offset. On a second
  // screen at x 1920, 1920 wide, a window 800 wide goes to 1920 + 560 = 2480.
  const QRect area = screen->availableGeometry();
  const QSize size = formulario.frameGeometry().size();
  formulario.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void ClsUtiles::RelojArena(int estado) {
  // Override cursors need a QApplication; a run with only a core application, or with none,
  // returns here and busy_ stays as it was.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (estado != 0) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busy_;
  } else {
    // One call with 0 pops all the pointers set here: after two calls with 1, busy_ is 2 and both
    // go. At 0 the loop does nothing, so an extra call is harmless.
    while (busy_ > 0) {
      QApplication::restoreOverrideCursor();
      --busy_;
    }
  }
}

QString ClsUtiles::LimpiaTexto(const QString& texto) const {
  QString out;
  out.reserve(texto.size());
  for (QChar c : texto) {
    // Control characters vanish without leaving a blank, so "a", tab, "b" becomes "ab".
    if (c.category() == QChar::Other_Control || c == QLatin1Char('\'') || c == QLatin1Char('"')) continue;
    out += c;
  }
  // Trimmed last, because removing the quotes can expose blanks: "' 12 '" first becomes " 12 " and
  // then "12".
  return out.trimmed();
}

QString ClsUtiles::NormalizaTextoEnvio(const QString& texto) const {
  QString out;
  out.reserve(texto.size() + 8);
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      // Steps over the LF of a CR LF pair so that it gives one break, not two. The length test
      // covers a CR at the very end.
      if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n')) ++i;
      out += QStringLiteral("\r\n");
    } else if (c == QLatin1Char('\t') || c.category() != QChar::Other_Control) {
      out += c;
    }
  }
  return out;
}

// Tells a written "0" from an unreadable text, which TextoADouble both reads as 0.
bool ClsUtiles::ValidaNumero(const QString& texto) const {
  const QString t = texto.trimmed();
  return !t.isEmpty() && rt::IsNumeric(rt::Value(t));
}

PartesRuta ClsUtiles::SeparaRuta(const QString& ruta) const {
  PartesRuta p;
  // Without a separator both searches give -1, so the folder is left(0), empty, and the file name
  // is mid(0), the whole text.
  const qsizetype barra = std::max(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
  p.Carpeta = ruta.left(barra + 1);
  p.Archivo = ruta.mid(barra + 1);
  const qsizetype punto = p.Archivo.lastIndexOf(QLatin1Char('.'));
  // A dot in first place belongs to the name: ".perfil" has no extension. Only the last dot
  // splits, so "a.tar.gz" gives "a.tar" and "gz".
  p.Nombre = punto > 0 ? p.Archivo.left(punto) : p.Archivo;
  p.Extension = punto > 0 ? p.Archivo.mid(punto + 1) : QString();
  return p;
}

void ClsUtiles::PideFecha(QString& fecha) const {
  const QString formato = QStringLiteral("dd/MM/yyyy");
  QDate propuesta = QDate::fromString(fecha.trimmed(), formato);
  if (!propuesta.isValid()) propuesta = QDate::currentDate();
  QDialog dialogo;
  dialogo.setObjectName(QStringLiteral("FrmPideFecha"));
  dialogo.setWindowTitle(QStringLiteral("Fecha"));
  // The dialog is the parent and destroys the calendar with itself, so the chosen date must be
  // read before this function returns.
  auto* calendario = new QCalendarWidget(&dialogo);
  calendario->setObjectName(QStringLiteral("Calendario"));
  calendario->setSelectedDate(propuesta);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
  QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
  QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
  // Activating a day, by double click or Enter, accepts the dialog without the OK button.
  QObject::connect(calendario, &QCalendarWidget::activated, &dialogo, &QDialog::accept);
  auto* capa = new QVBoxLayout(&dialogo);
  capa->addWidget(calendario);
  capa->addWidget(botones);
  const int resultado = ui::dialogs().showModal(dialogo);
  fecha = resultado == QDialog::Accepted ? calendario->selectedDate().toString(formato) : QString();
}

int ClsUtiles::MuestraError(const rt::RuntimeError& error, const QString& procedimiento) const {
  return MuestraError(error, ui::vbAbortRetryIgnore, procedimiento);
}

int ClsUtiles::MuestraError(const rt::RuntimeError& error, int botones, const QString& procedimiento) const {
  const QString prompt = QStringLiteral("Se produjo un error en ") + procedimiento.trimmed() +
                         QStringLiteral(".\r\rError ") + QString::number(error.number()) +
                         QStringLiteral(": ") + error.description().trimmed();
  const QString titulo = error.source().trimmed().isEmpty() ? ui::applicationTitle() : error.source().trimmed();
  // vbCritical joins only when the 0x70 bits of botones are all clear, so it does not mix with an
  // icon the caller chose.
  const int estilo = (botones & 0x70) != 0 ? botones : botones | ui::vbCritical;
  return ui::dialogs().msgBox(prompt, estilo, titulo);
}

ClsUtiles& utiles() {
  static ClsUtiles instance;
  return instance;
}

}  // namespace helper

namespace helper {

bool ClsUtiles::EstaEnLista(const QString& valor, const QStringList& lista) const {
  for (const QString& item : lista)
    if (valor.compare(item, Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool ClsUtiles::EsArregloControl(const QWidget* control) const {
  // A null control answers false before Index is asked; element 0 counts as part of an array.
  return control && ui::Index(control) >= 0;
}

void ClsUtiles::SeparaRuta(const QString& ruta, QString& carpeta, QString& nombre, QString& extension) const {
  // The parts are complete before an output is written, so ruta may be the same variable as one of
  // the outputs.
  const PartesRuta p = SeparaRuta(ruta);
  carpeta = p.Carpeta;
  nombre = p.Nombre;
  extension = p.Extension;
}

}  // namespace helper
