#include "voucher/rules/frmStatusPeticionRentas.h"

#include "data/FormSetup.h"
#include "data/Settings.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/Units.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <memory>

namespace voucher {

namespace {

constexpr int kWmVscroll = 277;
constexpr int kSbBottom = 7;

std::unique_ptr<frmStatusPeticionRentas>& unica() {
  static std::unique_ptr<frmStatusPeticionRentas> w;
  return w;
}

QRect twips(int left, int top, int width, int height) { return rt::twipsToPixels(QRect(left, top, width, height)); }

QFont sansSerif(double puntos) {
  QFont f(helper::ClsSistema::FamiliaSustituta(QStringLiteral("MS Sans Serif")));
  f.setPointSizeF(puntos);
  f.setBold(true);
  return f;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, const QRect& lugar, double puntos) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QLatin1String(nombre));
  l->setFont(sansSerif(puntos));
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setGeometry(lugar);
  return l;
}

// The banner: the query's colour fading to white, with the window's subject.
QPixmap banner(const QSize& tam) {
  QPixmap p(tam);
  QPainter g(&p);
  QLinearGradient grad(0, 0, tam.width(), 0);
  grad.setColorAt(0, QColor(44, 145, 177));
  grad.setColorAt(1, QColor(225, 240, 246));
  g.fillRect(p.rect(), grad);
  g.setPen(Qt::white);
  g.setFont(sansSerif(14));
  g.drawText(p.rect().adjusted(tam.height() / 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
             QStringLiteral("Consulta de alícuota IIBB"));
  return p;
}

}  // namespace

frmStatusPeticionRentas::frmStatusPeticionRentas(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmStatusPeticionRentas"));
  setWindowTitle(QStringLiteral("Enviando Petición"));
  // Fixed dialog border, no minimise or maximise, not in the task bar.
  setWindowFlags(Qt::Dialog | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(false);
  setFixedSize(rt::twipsToPixels(QSize(5805, 4440)));
  setAutoFillBackground(true);
  pintaFondo(Qt::white);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(twips(-15, -120, 5880, 1725));
  Image1->setScaledContents(true);
  Image1->setPixmap(banner(Image1->size()));

  txtDisplay = new QPlainTextEdit(this);
  txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
  txtDisplay->setFrameShape(QFrame::NoFrame);
  txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDisplay->setGeometry(twips(0, 1560, 5775, 1335));

  lblProgress = etiqueta(this, "lblProgress", QStringLiteral("..."), twips(3840, 1440, 1800, 1830), 96);
  Label1 = etiqueta(this, "Label1", QStringLiteral("Enviando Petición Por favor Espere..."), twips(180, 3015, 4080, 360),
                    8.25);
  lblMensaje = etiqueta(this, "lblMensaje", QStringLiteral("..."), twips(60, 3240, 5700, 330), 12);
  lblMensaje->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblMensaje->setStyleSheet(QStringLiteral("color: rgb(44, 145, 177);"));
  for (QLabel* l : {lblProgress, Label1}) l->setStyleSheet(QStringLiteral("color: black;"));

  cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
  cmdCerrar->setGeometry(twips(2175, 3720, 1455, 375));
  cmdCerrar->setVisible(false);
  connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });

  LblModo = etiqueta(this, "LblModo", QStringLiteral("MODO PRODUCCION"), twips(15, 4200, 5775, 255), 8.25);
  LblModo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  Timer1.setInterval(500);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  data::ConfiguraFormulario(*this);  // the program's icon and fonts
}

frmStatusPeticionRentas& frmStatusPeticionRentas::instancia() {
  if (!unica()) unica() = std::make_unique<frmStatusPeticionRentas>();
  return *unica();
}

bool frmStatusPeticionRentas::existe() { return unica() != nullptr; }

void frmStatusPeticionRentas::descarta() {
  // The close button's click reaches here from the window itself: it goes once the event ends.
  if (unica()) unica().release()->deleteLater();
}

void frmStatusPeticionRentas::pintaFondo(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

void frmStatusPeticionRentas::PonMensaje(const QString& texto) {
  if (!cargado_) Load();
  lblMensaje->setText(texto);
}

void frmStatusPeticionRentas::Load() {
  const QString url = data::Cfg(QStringLiteral("WSFE_URL")).trimmed();
  // "homo" from the second character on: the test environment's address.
  const bool prueba = url.indexOf(QLatin1String("homo"), 1, Qt::CaseInsensitive) >= 1;
  pintaFondo(prueba ? QColor(255, 0, 0) : QColor(Qt::white));
  LblModo->setText(prueba ? QStringLiteral("AMBIENTE DE PRUEBA") : QStringLiteral("MODO PRODUCCION"));
  lblProgress->clear();
  update();
  cargado_ = true;
  Timer1.start();
}

void frmStatusPeticionRentas::Unload() {
  Timer1.stop();
  hide();
  cargado_ = false;
}

void frmStatusPeticionRentas::Muestra() {
  if (!cargado_) Load();
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  show();
}

void frmStatusPeticionRentas::agregaMensaje(const QString& Mensaje) {
  txtDisplay->moveCursor(QTextCursor::End);
  txtDisplay->insertPlainText(Mensaje + QLatin1Char('\n'));
  txtDisplay->repaint();
  repaint();
  helper::sistema().EnviaMensaje(txtDisplay, kWmVscroll, kSbBottom, 0);
}

void frmStatusPeticionRentas::Timer1_Timer() {
  try {
    // The events let through may close the window (its close button, a pending deletion).
    const QPointer<frmStatusPeticionRentas> vivo(this);
    QCoreApplication::processEvents();
    if (!vivo || !cargado_) return;
    if (PuntosProgreso == 4) PuntosProgreso = 0;
    lblProgress->setText(QString(PuntosProgreso, QLatin1Char('.')));
    ++PuntosProgreso;
  } catch (...) {
    // a failing tick ends quietly; the next one tries again
  }
}

void frmStatusPeticionRentas::cmdCerrar_Click() {
  hide();
  Timer1.stop();
  cargado_ = false;
  if (unica().get() == this) descarta();
}

}  // namespace voucher
