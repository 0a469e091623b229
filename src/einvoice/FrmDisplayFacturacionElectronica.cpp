#include "einvoice/FrmDisplayFacturacionElectronica.h"

#include "data/Settings.h"
#include "einvoice/EstadoFE.h"
#include "einvoice/ResCpteEleC.h"
#include "fiscal/EstadoFiscal.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Units.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace einvoice {

namespace {

constexpr int kSbBottom = 7;
const QString kCrLf = QStringLiteral("\r\n");

QPointer<FrmDisplayFacturacionElectronica>& viva() {
  static QPointer<FrmDisplayFacturacionElectronica> w;
  return w;
}

// The click of the close button is running: the window goes once its event ends.
bool& enCierre() {
  static bool b = false;
  return b;
}

QRect twips(int left, int top, int width, int height) { return rt::twipsToPixels(QRect(left, top, width, height)); }

QFont sansSerifNegrita() {
  QFont f(helper::ClsSistema::FamiliaSustituta(QStringLiteral("MS Sans Serif")));
  f.setPointSizeF(8.25);
  f.setBold(true);
  return f;
}

void colores(QWidget& w, const QColor& fondo, const QColor& texto) {
  QPalette p = w.palette();
  p.setColor(QPalette::Window, fondo);
  p.setColor(QPalette::WindowText, texto);
  w.setPalette(p);
}

// The corner picture: a voucher sheet with its bar code over a dark gradient.
QPixmap dibujo(const QSize& tam) {
  QPixmap p(tam);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fondo(0, 0, tam.width(), tam.height());
  fondo.setColorAt(0, QColor(20, 60, 110));
  fondo.setColorAt(1, Qt::black);
  g.fillRect(p.rect(), fondo);
  // Inside the part left visible: the picture starts above the window's edge and the log box
  // covers its bottom.
  const QRectF hoja(tam.width() * 0.30, tam.height() * 0.22, tam.width() * 0.42, tam.height() * 0.52);
  QPainterPath borde;
  borde.addRoundedRect(hoja, 6, 6);
  g.fillPath(borde, QColor(240, 244, 250));
  g.setPen(QPen(QColor(120, 140, 170), 2));
  for (int i = 1; i <= 5; ++i) {
    const qreal y = hoja.top() + hoja.height() * (0.12 + 0.1 * i);
    g.drawLine(QPointF(hoja.left() + hoja.width() * 0.1, y), QPointF(hoja.right() - hoja.width() * 0.1, y));
  }
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::black);
  const qreal base = hoja.top() + hoja.height() * 0.78;
  qreal x = hoja.left() + hoja.width() * 0.1;
  for (int i = 0; x < hoja.right() - hoja.width() * 0.1; ++i) {
    const qreal ancho = (i % 3 == 0) ? 3 : 1.5;
    g.drawRect(QRectF(x, base, ancho, hoja.height() * 0.12));
    x += ancho + ((i % 2) ? 2 : 1.5);
  }
  return p;
}

}  // namespace

FrmDisplayFacturacionElectronica::FrmDisplayFacturacionElectronica() {
  setObjectName(QStringLiteral("FrmDisplayFacturacionElectronica"));
  // Fixed tool window without title text, minimise or maximise.
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString());
  setFixedSize(rt::twipsToPixels(QSize(7995, 5280)));
  setAutoFillBackground(true);
  colores(*this, Qt::black, Qt::white);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(twips(-120, -600, 4440, 3105));
  Image1->setPixmap(dibujo(Image1->size()));

  Label3 = new QLabel(QStringLiteral("FACTURACION ELECTRONICA"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setFont(sansSerifNegrita());
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label3->setAttribute(Qt::WA_TranslucentBackground);
  colores(*Label3, Qt::transparent, Qt::white);
  Label3->setGeometry(twips(4560, 240, 3255, 255));

  LblModo = new QLabel(QStringLiteral("AMBIENTE PRODUCCION"), this);
  LblModo->setObjectName(QStringLiteral("LblModo"));
  LblModo->setFont(sansSerifNegrita());
  LblModo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LblModo->setAutoFillBackground(true);
  LblModo->setGeometry(twips(4560, 600, 3375, 255));

  txtDisplay = new QPlainTextEdit(this);
  txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
  txtDisplay->setReadOnly(true);
  txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDisplay->setGeometry(twips(240, 1800, 7575, 2895));
  QPalette caja = txtDisplay->palette();
  caja.setColor(QPalette::Base, Qt::white);
  caja.setColor(QPalette::Text, Qt::black);
  txtDisplay->setPalette(caja);

  cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
  cmdCerrar->setGeometry(twips(3240, 4800, 1455, 375));
  cmdCerrar->setVisible(false);
  connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });

  Form_Load();
}

FrmDisplayFacturacionElectronica::~FrmDisplayFacturacionElectronica() = default;

void FrmDisplayFacturacionElectronica::Form_Load() {
  helper::utiles().CentraFormulario(*this);
  helper::utiles().FijaVentana(*this);
  cmdCerrar->setVisible(false);
  vaciaLog();
  const bool prueba = data::Cfg(QStringLiteral("WSFE_URL")).trimmed().contains(QLatin1String("homo"), Qt::CaseInsensitive);
  colores(*LblModo, prueba ? QColor(255, 0, 0) : QColor(0, 0, 255), Qt::white);
  LblModo->setText(prueba ? QStringLiteral("AMBIENTE DE PRUEBA") : QStringLiteral("AMBIENTE DE PRODUCCION"));
}

void FrmDisplayFacturacionElectronica::vaciaLog() {
  log_.clear();
  txtDisplay->clear();
}

void FrmDisplayFacturacionElectronica::agregaMensaje(const QString& mensaje) {
  log_ += mensaje + kCrLf;
  // The box shows the lines; a message's own CR LF breaks its line there.
  txtDisplay->moveCursor(QTextCursor::End);
  txtDisplay->insertPlainText(QString(mensaje).replace(kCrLf, QStringLiteral("\n")) + QLatin1Char('\n'));
  txtDisplay->repaint();
  repaint();
  DesplazaAlFinal();
}

void FrmDisplayFacturacionElectronica::DesplazaAlFinal() {
  helper::sistema().EnviaMensaje(txtDisplay, helper::ClsSistema::WM_VSCROLL, kSbBottom, 0);
}

void FrmDisplayFacturacionElectronica::muestra() {
  if (estadoFE().gCptesAutomaticos) return;
  show();
  raise();
}

void FrmDisplayFacturacionElectronica::oculta() { hide(); }

void FrmDisplayFacturacionElectronica::cmdCerrar_Click() {
  QCoreApplication::processEvents();
  // From then on the deferred-processing edition's fiscal printing does not drive the controller.
  if (edicion() == Edicion::ProcesoDiferido) fiscal::estadoFiscal().gModoPruebaFiscal = true;
  enCierre() = true;
  LiberaDisplayFE();
  enCierre() = false;
}

FrmDisplayFacturacionElectronica& DisplayFE() {
  if (!viva()) viva() = new FrmDisplayFacturacionElectronica();
  return *viva();
}

FrmDisplayFacturacionElectronica* DisplayFEAbierta() { return viva().data(); }

void LiberaDisplayFE() {
  FrmDisplayFacturacionElectronica* w = viva().data();
  if (!w) return;
  viva().clear();
  w->hide();
  if (enCierre())
    w->deleteLater();
  else
    delete w;
}

void IniciaDisplayFE(bool desatendidaEnVisor) {
  if (CorridaDesatendida(desatendidaEnVisor)) return;
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  w.muestra();
  w.vaciaLog();
  QCoreApplication::processEvents();
}

void TerminaDisplayFE(ResCpteEleC& r) {
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  helper::utiles().LiberaVentana(w);
  if (r.success) {
    LiberaDisplayFE();
    r.DetalleError.clear();
    return;
  }
  w.agregaMensaje(QStringLiteral("* ERROR: ") + r.Mensaje);
  w.cmdCerrar->setVisible(true);
  r.DetalleError = w.texto();
}

}  // namespace einvoice
