#include "voucher/side/frmClaveAutorizacion.h"

#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/Secrets.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTime>
#include <QTreeWidget>

namespace voucher {

namespace {

// The list's columns: header and width in capital "X" letters of the voucher form's font.
struct Columna {
  const char* titulo;
  int letras;
};
constexpr Columna kColumnas[] = {
    {"Autorizado", 7},      {"Fecha Hora", 15},      {"Motivo", 5},
    {"Mensaje", 18},        {"T.C.", 4},             {"Nro.Comprobante", 23},
    {"Articulo", 14},       {"Descripcion", 17},     {"Responsable autorizacion/rechazo", 51},
    {"Fecha Hora", 17},
};
enum ColumnaLista { kAutorizado = 0, kFechaHora, kMotivo, kMensaje, kTC, kComprobante, kArticulo, kDescripcion,
                    kResponsable, kFechaHoraRespuesta };

constexpr int kRolClave = Qt::UserRole + 1;

QString hoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yy")); }
QString ahora() { return QTime::currentTime().toString(QStringLiteral("hh:mm")); }

QString lit(const QString& s) { return db::textLiteral(s); }

// The request row of a line: TC, voucher, article fitted to 25 and motive.
QString condicion(const QTreeWidgetItem& l) {
  const QString articulo = helper::utiles().AjustaCodigo(l.text(kArticulo).trimmed(), 25);
  return QStringLiteral("TC = ") + lit(l.text(kTC).trimmed()) + QStringLiteral(" AND IDCOMPROBANTE = ") +
         lit(l.text(kComprobante)) + QStringLiteral(" AND IDARTICULO = ") + lit(articulo) +
         QStringLiteral(" AND MOTIVO = ") + lit(l.text(kMotivo).trimmed());
}

// Runs one statement; false when it failed, its message shown. EjecutaConsultaSQL shows the
// database's message itself except for the conditions it passes over in silence.
bool ejecuta(QString sql) {
  data::DB_Dll& db = data::gDB();
  long filas = 0;
  db.EjecutaConsultaSQL(sql, filas);
  const db::Errors& e = db.gCnn().errors();
  if (e.isEmpty()) return true;
  const int32_t n = e.first().number;
  if (n == db::err::kGeneralFailure || n == db::err::kIntegrityViolation || n == db::err::kNoSuchTable ||
      n == db::err::kSyntax)
    ui::MsgBox(e.first().description, ui::vbCritical, QStringLiteral("Atencion!"));
  return false;
}

}  // namespace

QString ArchivoSecretoAutorizacion() { return QStringLiteral("autorizacion.key"); }

frmClaveAutorizacion::frmClaveAutorizacion(QWidget* parent) : QDialog(parent) {
  construye();
}

frmClaveAutorizacion::~frmClaveAutorizacion() = default;

void frmClaveAutorizacion::construye() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  setObjectName(QStringLiteral("frmClaveAutorizacion"));
  setWindowTitle(QStringLiteral("Requiere Autorización"));
  setMouseTracking(true);

  Label2 = r.add(new QLabel(QStringLiteral("Politicas de negocio que requieren autorizacion"), this),
                 QStringLiteral("Label2"));
  Label2->setStyleSheet(QStringLiteral("color: white; background: blue;"));
  Label2->setAlignment(Qt::AlignCenter);

  Lvw = r.add(new QTreeWidget(this), QStringLiteral("Lvw"));
  Lvw->setRootIsDecorated(false);
  Lvw->setColumnCount(static_cast<int>(std::size(kColumnas)));
  QStringList titulos;
  for (const Columna& c : kColumnas) titulos << QString::fromUtf8(c.titulo);
  Lvw->setHeaderLabels(titulos);
  const QFontMetrics fm(parent() ? parentWidget()->font() : font());
  int ancho = 0;
  for (int i = 0; i < static_cast<int>(std::size(kColumnas)); ++i) {
    const int w = fm.horizontalAdvance(QString(kColumnas[i].letras, QLatin1Char('X')));
    Lvw->setColumnWidth(i, w);
    ancho += w;
  }
  Lvw->setSortingEnabled(true);
  Lvw->sortByColumn(0, Qt::AscendingOrder);

  cmdEnviar = r.add(new QPushButton(QStringLiteral("Enviar Solicitud   >>>"), this), QStringLiteral("cmdEnviar"));
  CmdLeer = r.add(new QPushButton(QStringLiteral("Leer Respuesta <<<"), this), QStringLiteral("CmdLeer"));
  for (QPushButton* b : {cmdEnviar, CmdLeer}) b->setAutoDefault(false);
  connect(cmdEnviar, &QPushButton::clicked, this, [this] { cmdEnviar_Click(); });
  connect(CmdLeer, &QPushButton::clicked, this, [this] { CmdLeer_Click(); });

  Frame1 = r.add(new QFrame(this), QStringLiteral("Frame1"));
  Frame1->setMouseTracking(true);
  Frame1->installEventFilter(this);
  Label1 = r.add(new QLabel(QStringLiteral("Ingrese Clave de Autorización manual:"), Frame1), QStringLiteral("Label1"));
  lblPIN = r.add(new QLabel(Frame1), QStringLiteral("lblPIN"));
  for (int i = 0; i < 3; ++i) {
    auto* t = r.add(new QLineEdit(Frame1), QStringLiteral("txtFields"), i);
    ui::setDataField(t, QStringLiteral("ClaveP%1").arg(i + 1));
    t->setMaxLength(4);
    t->installEventFilter(this);
  }
  lblAceptar = r.add(new QLabel(this), QStringLiteral("lblAceptar"));
  lblAceptar->setToolTip(QStringLiteral("Aceptar"));
  lblAceptar->setMouseTracking(true);
  lblAceptar->installEventFilter(this);
  lblAceptar->setCursor(Qt::PointingHandCursor);
  Label3 = r.add(new QLabel(QStringLiteral("Aceptar"), lblAceptar), QStringLiteral("Label3"));
  Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
  Shape1 = r.add(new QFrame(this), QStringLiteral("Shape1"));
  Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Geometry: the list as wide as its columns, the code frame and the accept mark beneath.
  const int alto = fm.height();
  const int ancho1 = std::max(ancho / 2 + 24, 640);
  Label2->setGeometry(8, 8, ancho1, alto + 8);
  Lvw->setGeometry(8, alto + 20, ancho1, 10 * alto + 40);
  const int y = Lvw->geometry().bottom() + 10;
  const int boton = fm.horizontalAdvance(cmdEnviar->text()) + 40;
  cmdEnviar->setGeometry(8, y, boton, alto + 14);
  CmdLeer->setGeometry(16 + boton, y, boton, alto + 14);
  const int y2 = y + alto + 24;
  const int etiqueta = fm.horizontalAdvance(Label1->text()) + 12;
  const int caja = fm.horizontalAdvance(QStringLiteral("XXXXX")) + 12;
  Frame1->setGeometry(8, y2, etiqueta + 3 * (caja + 8) + 16, 2 * alto + 36);
  Label1->setGeometry(8, 8, etiqueta, alto + 6);
  for (int i = 0; i < 3; ++i) txtFields(i)->setGeometry(etiqueta + 8 + i * (caja + 8), 6, caja, alto + 10);
  lblPIN->setGeometry(8, alto + 20, etiqueta + 3 * caja, alto + 6);
  const int x3 = Frame1->geometry().right() + 24;
  lblAceptar->setGeometry(x3, y2, fm.horizontalAdvance(Label3->text()) + 24, alto + 12);
  Label3->setGeometry(12, 4, lblAceptar->width() - 12, alto + 4);
  Shape1->setGeometry(x3 + lblAceptar->width() / 2 - alto / 2, y2 + alto + 16, alto, alto);
  pintaIndicador("red");
  setFixedSize(std::max(ancho1 + 16, x3 + lblAceptar->width() + 16), Frame1->geometry().bottom() + 12);
}

QLineEdit* frmClaveAutorizacion::txtFields(int i) const {
  return ui::WidgetRegistry::of(const_cast<frmClaveAutorizacion*>(this))
      .array(QStringLiteral("txtFields"))
      .as<QLineEdit>(i);
}

void frmClaveAutorizacion::pintaIndicador(const char* color) {
  Shape1->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                            .arg(QLatin1String(color))
                            .arg(Shape1->height() / 2));
}

void frmClaveAutorizacion::AgregaLinea(const QString& fechaHora, const QString& motivo, const QString& mensaje,
                                       const QString& tc, const QString& comprobante, const QString& articulo,
                                       const QString& descripcion) {
  mItem = new QTreeWidgetItem();
  mItem->setData(0, kRolClave, QStringLiteral("A%1").arg(++lineas_));
  mItem->setText(kAutorizado, QStringLiteral("NO"));
  mItem->setText(kFechaHora, fechaHora);
  mItem->setText(kMotivo, motivo);
  mItem->setText(kMensaje, mensaje);
  mItem->setText(kTC, tc);
  mItem->setText(kComprobante, comprobante);
  mItem->setText(kArticulo, articulo);
  mItem->setText(kDescripcion, descripcion);
  Lvw->addTopLevelItem(mItem);
}

QString frmClaveAutorizacion::Clave(const QTreeWidgetItem& item) { return item.data(0, kRolClave).toString(); }

// Characters 6 to 9 and 11 to 14 of the label.
QString frmClaveAutorizacion::Pin1() const { return lblPIN->text().mid(5, 4); }
QString frmClaveAutorizacion::Pin2() const { return lblPIN->text().mid(10, 4); }

void frmClaveAutorizacion::showEvent(QShowEvent* event) {
  Form_Load();
  QDialog::showEvent(event);
}

void frmClaveAutorizacion::Form_Load() {
  if (cargado_) return;
  cargado_ = true;
  // From the system's generator: a PIN that cannot be foreseen.
  QRandomGenerator* g = QRandomGenerator::system();
  lblPIN->setText(QStringLiteral("PIN: %1-%2").arg(g->bounded(1000, 10000)).arg(g->bounded(1000, 10000)));
  // The installation's secret exists once a PIN is shown: the supervisor works his code out from
  // it before anyone presses "Aceptar" (a failure here is told when the code is checked).
  try {
    QByteArray secreto = data::secretos::SecretoInstalacion(ArchivoSecretoAutorizacion());
    secreto.fill('\0');
  } catch (const rt::RuntimeError&) {
  }
  OK = false;
  error_ = false;
  // The supervisor types at once: the cursor in the first code box.
  txtFields(0)->setFocus();
}

void frmClaveAutorizacion::cmdEnviar_Click() {
  const QString fecha = hoy();
  const QString hora = ahora();
  bool enviadas = true;
  for (int i = 0; i < Lvw->topLevelItemCount(); ++i) {
    const QTreeWidgetItem& l = *Lvw->topLevelItem(i);
    const QString articulo = l.text(kArticulo).trimmed();
    const QString mensaje1 = articulo + QLatin1Char(' ') + l.text(kDescripcion).trimmed() + QLatin1Char(' ') +
                             l.text(kTC).trimmed() + QLatin1Char(' ');
    // Test and insert in one statement: repeated sends leave one row per request.
    enviadas &= ejecuta(QStringLiteral("IF NOT EXISTS (SELECT ID FROM MA_CLAVEPIN WHERE ") + condicion(l) +
            QStringLiteral(") INSERT INTO MA_CLAVEPIN (FECHASOLICITUD, HORASOLICITUD, TC, IDCOMPROBANTE, "
                           "IDARTICULO, MOTIVO, Mensaje_1, Autorizado) VALUES (") +
            lit(fecha) + QStringLiteral(", ") + lit(hora) + QStringLiteral(", ") + lit(TC.trimmed()) +
            QStringLiteral(", ") + lit(IdComprobante) + QStringLiteral(", ") +
            lit(helper::utiles().AjustaCodigo(articulo, 25)) + QStringLiteral(", ") + lit(l.text(kMotivo).trimmed()) +
            QStringLiteral(", ") + lit(mensaje1) + QStringLiteral(", 0)"));
  }
  // A request that failed was told with the database's message: no word of success then.
  if (enviadas)
    ui::MsgBox(QStringLiteral("Solicitud de Autorizacion enviada...!"), ui::vbInformation, QStringLiteral("Atencion!"));
}

void frmClaveAutorizacion::CmdLeer_Click() {
  data::DB_Dll& db = data::gDB();
  solicitudesAutorizadas_ = true;
  // The sorted list moves a line whose first column changes: walk a snapshot, sort once after.
  QList<QTreeWidgetItem*> lineas;
  for (int i = 0; i < Lvw->topLevelItemCount(); ++i) lineas << Lvw->topLevelItem(i);
  Lvw->setSortingEnabled(false);
  for (QTreeWidgetItem* item : lineas) {
    QTreeWidgetItem& l = *item;
    QString sql = QStringLiteral("SELECT Autorizado, Usuario FROM MA_CLAVEPIN WHERE ") + condicion(l);
    db::Recordset rs;
    bool autorizado = false;
    QString usuario;
    db.AbrirRecordset(sql, rs);
    if (rs.State() != 0 && !rs.EOF()) {
      const rt::Value v = rs.Fields(QStringLiteral("Autorizado")).Value();
      autorizado = !v.isNull() && !v.isEmpty() && rt::CLng(v) == 1;
      const rt::Value u = rs.Fields(QStringLiteral("Usuario")).Value();
      usuario = u.isNull() ? QString() : rt::CStr(u);
    }
    db.CierraRecordset(rs);
    l.setText(kAutorizado, autorizado ? QStringLiteral("SI") : QStringLiteral("NO"));
    if (autorizado) l.setText(kResponsable, usuario);
    else solicitudesAutorizadas_ = false;
  }
  Lvw->setSortingEnabled(true);
}

void frmClaveAutorizacion::lblAceptar_Click() {
  error_ = false;
  if (solicitudesAutorizadas_) {
    OK = true;
    accept();
    return;
  }
  // The authoriser: his identifier typed in the first box. Read from the code's own digits (the
  // second box from its third character) it would name an operator only by chance.
  const QString id = txtFields(0)->text().trimmed();
  QString nombre;
  {
    QString sql = QStringLiteral("SELECT nombre FROM TA_USUARIOS WHERE LTRIM(RTRIM(ID)) = ") + lit(id);
    db::Recordset rs;
    data::gDB().AbrirRecordset(sql, rs);
    if (!id.isEmpty() && rs.State() != 0 && !rs.EOF()) {
      const rt::Value v = rs.Fields(QStringLiteral("nombre")).Value();
      nombre = v.isNull() ? QString() : rt::CStr(v).trimmed();
    } else {
      error_ = true;
    }
    data::gDB().CierraRecordset(rs);
  }
  const QString esperada = GeneraClaveAutorizacion(Pin1(), Pin2());
  const QString tecleada = txtFields(1)->text() + QLatin1Char('-') + txtFields(2)->text();
  if (esperada.isEmpty() || esperada.compare(tecleada, Qt::CaseInsensitive) != 0) error_ = true;
  if (error_) {
    ui::MsgBox(QStringLiteral("Error en la Clave o faltan autorizaciones"), ui::vbInformation,
               QStringLiteral("Atencion"));
    return;
  }
  // Every request of the voucher, also those of an earlier attempt.
  if (!ejecuta(QStringLiteral("UPDATE MA_CLAVEPIN SET Usuario = ") + lit(nombre) + QStringLiteral(", FECHA = ") +
               lit(hoy()) + QStringLiteral(", HORA = ") + lit(ahora()) +
               QStringLiteral(", Autorizado = 1, MENSAJE_2 = 'AUTORIZACION MANUAL' WHERE TC = ") + lit(TC.trimmed()) +
               QStringLiteral(" AND IDCOMPROBANTE = ") + lit(IdComprobante)))
    return;
  CmdLeer_Click();
  OK = true;
  accept();
}

bool frmClaveAutorizacion::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      pintaIndicador(watched == lblAceptar ? "green" : "red");
      break;
    case QEvent::MouseButtonPress:
      if (watched == lblAceptar) pintaIndicador("blue");
      break;
    case QEvent::MouseButtonRelease:
      if (watched == lblAceptar) {
        pintaIndicador("green");
        lblAceptar_Click();
        return true;
      }
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      const int codigo = ui::keyCodeOf(*k);
      // Enter on the last code box is "Aceptar": the keys end where the code does.
      if (watched == txtFields(2) && codigo == ui::vbKeyReturn) {
        lblAceptar_Click();
        return true;
      }
      if (qobject_cast<QLineEdit*>(watched) && common::gTexto().ClsValidar(codigo)) {
        common::gTexto().ClsKeyDown(codigo);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void frmClaveAutorizacion::mouseMoveEvent(QMouseEvent* event) {
  pintaIndicador("red");
  QDialog::mouseMoveEvent(event);
}

}  // namespace voucher
