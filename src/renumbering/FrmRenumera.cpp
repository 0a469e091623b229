// The renumbering window: its boxes, the run of numbers, entering and leaving a box, "Salir".
#include "renumbering/FrmRenumera.h"

#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "data/AccessLog.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace renumbering {

namespace {

const QString kArreglo = QStringLiteral("TXTFIELDS");

struct Caja {
  int indice;
  const char* campo;
  int largo;
  const char* tag;
  int l, t;
};

// In tab order; the run's last number and the dates come after "Salir".
const Caja kCajas[] = {{0, "TC", 4, "", 240, 1200},      {1, "SUC", 0, "", 1200, 1200},  {2, "NRO", 0, "", 2160, 1200},
                       {3, "LETRA", 1, "", 3600, 1200},  {7, "TC_D", 4, "", 240, 1800},  {4, "SUC_D", 0, "", 1200, 1800},
                       {5, "NRO_D", 0, "", 2160, 1800},  {6, "LETRA_D", 1, "", 3600, 1800}, {8, "NROHASTA", 0, "", 4560, 1200},
                       {9, "FH_DESDE", 10, "FECHA", 1200, 5400}, {10, "FH_HASTA", 10, "FECHA", 3600, 5400}};

using common::sinBlancos::es;

QLabel* etiqueta(QWidget* padre, const QString& texto, int l, int t, int w, int h = 285) {
  auto* e = new QLabel(texto, padre);
  ui::Move(e, l, t, w, h);
  return e;
}

void colores(QLineEdit* e, const QColor& fondo, const QColor& letra) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, letra);
  e->setPalette(p);
}

QString formato(const QString& texto, const char* patron) {
  return texto.isEmpty() ? texto : rt::Format(rt::Value(int64_t(rt::Val(texto))), QLatin1String(patron));
}

}  // namespace

FrmRenumera::FrmRenumera(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmRenumera"));
  setWindowTitle(QString::fromUtf8("Renumeración de Comprobantes"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(rt::twipsToPixels(QSize(7260, 6510)));
  Label2 = etiqueta(this,
                    QString::fromUtf8("ATENCIóN: Este proceso renumerará el Comprobante Origen al -Número informado en Destino, "
                                      "Tambien renumerará las Cobranzas, los Pagos, Etc"),
                    120, 60, 7000, 600);
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignCenter);
  QFont negrita = Label2->font();
  negrita.setBold(true);
  Label2->setFont(negrita);
  etiqueta(this, QStringLiteral("T.C."), 240, 900, 900);
  etiqueta(this, QStringLiteral("Suc."), 1200, 900, 900);
  etiqueta(this, QStringLiteral("Numero"), 2160, 900, 1400);
  etiqueta(this, QStringLiteral("Letra"), 3600, 900, 900);
  etiqueta(this, QStringLiteral("Numero Hasta"), 4560, 900, 1400);
  etiqueta(this, QStringLiteral("Comprobante de Origen"), 6000, 1200, 1200);
  etiqueta(this, QStringLiteral("Comprobante Destino"), 6000, 1800, 1200);
  etiqueta(this, QStringLiteral("Fechas"), 240, 5100, 900);
  etiqueta(this, QStringLiteral("Desde"), 240, 5400, 900);
  etiqueta(this, QStringLiteral("Hasta"), 2640, 5400, 900);
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  common::Dll_Texto& t = common::gTexto();
  auto* teclas = new ui::KeyEvents(ui::KeyHandlers{[&t](QWidget*, int& k, int) {
                                                     if (t.ClsValidar(k)) t.ClsKeyDown(k);
                                                   },
                                                   [&t](QWidget* c, int& k) {
                                                     if (auto* e = qobject_cast<QLineEdit*>(c)) t.ClsDatosOk(*e, k);
                                                   },
                                                   {}},
                                   this);
  Command1 = new QPushButton(QStringLiteral("&Renumerar"), this);
  Command2 = new QPushButton(QStringLiteral("Salir"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2->setObjectName(QStringLiteral("Command2"));
  ui::Move(Command1, 1200, 2400, 2200, 500);
  ui::Move(Command2, 3600, 2400, 2200, 500);
  QWidget* anterior = nullptr;
  for (const Caja& c : kCajas) {
    auto* e = r.add(new QLineEdit(this), kArreglo, c.indice, QLatin1String(ui::kTextBox));
    e->setObjectName(kArreglo);
    ui::setDataField(e, QLatin1String(c.campo));
    ui::setTag(e, QLatin1String(c.tag));
    if (c.largo > 0) ui::setMaxLength(*e, c.largo);
    ui::Move(e, c.l, c.t, c.indice >= 9 ? 1200 : 900, 315);
    teclas->attach(e);
    e->installEventFilter(this);
    if (anterior) setTabOrder(anterior, e);
    anterior = e;
    if (c.indice == 6) {  // the buttons follow the destination letter
      setTabOrder(e, Command1);
      setTabOrder(Command1, Command2);
      anterior = Command2;
    }
  }
  for (QPushButton* b : {Command1, Command2}) b->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  LblMensaje = etiqueta(this, QStringLiteral("."), 240, 3000, 6800);
  LblMensaje->setObjectName(QStringLiteral("LblMensaje"));
  LblMensaje->setFrameShape(QFrame::Box);
  for (int i = 0; i < 4; ++i) {
    lbl01[i] = etiqueta(this, QStringLiteral("."), 240, 3420 + i * 360, 6800);
    lbl01[i]->setObjectName(QStringLiteral("lbl01"));
  }
  ChkElectronica = new QCheckBox(QStringLiteral("Generar Factura Electronica"), this);
  ChkElectronica->setObjectName(QStringLiteral("ChkElectronica"));
  ChkElectronica->setVisible(false);
  ChkElectronica->setEnabled(false);
  ChkElectronica->setFocusPolicy(Qt::NoFocus);
  connect(ChkElectronica, &QCheckBox::clicked, this, [this] { ChkElectronica_Click(); });
  ChkFinalizada = new QCheckBox(QStringLiteral("Opcion Especial  .."), this);
  ChkFinalizada->setObjectName(QStringLiteral("ChkFinalizada"));
  ChkFinalizada->setVisible(false);
  ChkFinalizada->setFocusPolicy(Qt::NoFocus);
  Copia.AlMensaje = [this](const QString& m) { LblMensaje->setText(m); };
  TerminaPrograma = [] { QCoreApplication::exit(0); };
}

FrmRenumera::~FrmRenumera() = default;

QLineEdit* FrmRenumera::TXTFIELDS(int Index) const {
  return ui::WidgetRegistry::of(const_cast<FrmRenumera*>(this)).as<QLineEdit>(kArreglo, Index);
}

QLineEdit* FrmRenumera::Campo(const QString& DataField) const {
  const ui::ControlArray a = ui::WidgetRegistry::of(const_cast<FrmRenumera*>(this)).array(kArreglo);
  return a.as<QLineEdit>(common::gTexto().ClsID(DataField, a));
}

bool FrmRenumera::Form_Load() {
  rt::pasaPorAlto<std::exception>([&] { helper::utiles().CentraFormulario(*this); });
  rt::pasaPorAlto<std::exception>([&] { data::ConfiguraFormulario(*this); });
  const data::ResultadoInicio inicio = data::IniciaAplicacion(3);
  if (!inicio.iniciado()) return false;
  rt::pasaPorAlto<std::exception>([&] { data::AplicaSkin(*this); });
  Campo(QStringLiteral("TC"))->setFocus(Qt::OtherFocusReason);
  return true;
}

void FrmRenumera::leeCajas() {
  Copia.Cajas.FH_DESDE = Campo(QStringLiteral("Fh_Desde"))->text();
  Copia.Cajas.FH_HASTA = Campo(QStringLiteral("Fh_Hasta"))->text();
  Copia.Cajas.TC_D = Campo(QStringLiteral("TC_D"))->text();
  Copia.Cajas.TC = Campo(QStringLiteral("TC"))->text();
  Copia.Cajas.NROHASTA = Campo(QStringLiteral("NroHasta"))->text();
}

void FrmRenumera::GeneraFacturaEnBaseAOtra(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                           const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra,
                                           bool SoloDevolverSentencia, QString& SentenciaSQL) {
  leeCajas();
  Copia.GeneraFacturaEnBaseAOtra(TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra, SoloDevolverSentencia, SentenciaSQL);
}

void FrmRenumera::ControlaNumeroOC(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                   const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra) {
  leeCajas();
  Copia.ControlaNumeroOC(TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra);
}

void FrmRenumera::copiaDe() {
  auto caja = [this](const char* c) { return Campo(QLatin1String(c))->text(); };
  QString sql;
  GeneraFacturaEnBaseAOtra(caja("TC"), formato(caja("SUC"), "0000"), formato(caja("NRO"), "00000000"), caja("LETRA"),
                           formato(caja("SUC_D"), "0000"), formato(caja("NRO_D"), "00000000"), caja("LETRA_D"), false, sql);
}

void FrmRenumera::Command1_Click() {
  if (corriendo_) return;
  corriendo_ = true;
  Command1->setEnabled(false);
  Command2->setEnabled(false);
  const double primero = rt::Val(Campo(QStringLiteral("NRO"))->text());
  const double ultimo = rt::Val(Campo(QStringLiteral("NROHASTA"))->text());
  double destino = rt::Val(TXTFIELDS(5)->text());
  if (ultimo > 0) {
    for (double n = primero; n <= ultimo; n += 1) {
      Campo(QStringLiteral("NRO"))->setText(QString::number(int64_t(n)));
      TXTFIELDS(5)->setText(QString::number(int64_t(destino)));
      QCoreApplication::processEvents();
      if (es(Campo(QStringLiteral("TC"))->text(), "OC") && ChkFinalizada->isChecked())
        rt::pasaPorAlto<std::exception>([&] { OpcionOrdenCompra(n); });
      else
        rt::pasaPorAlto<std::exception>([&] { copiaDe(); });
      destino += 1;
    }
    ui::MsgBox(QStringLiteral("PROCESO FINALIZADO"), ui::vbOKOnly);
  } else {
    rt::pasaPorAlto<std::exception>([&] { copiaDe(); });
    if (data::gDB().programa().compare(QLatin1String(kProgramaRenumera), Qt::CaseInsensitive) == 0)
      ui::MsgBox(QStringLiteral("PROCESO FINALIZADO"), ui::vbOKOnly);
  }
  Command1->setEnabled(true);
  Command2->setEnabled(true);
  corriendo_ = false;
}

void FrmRenumera::Command2_Click() {
  if (corriendo_) return;
  rt::pasaPorAlto<std::exception>([] { data::CierraSesion(); });
  hide();
  if (TerminaPrograma) TerminaPrograma();
}

void FrmRenumera::ChkElectronica_Click() {
  if (!ChkElectronica->isChecked()) return;
  if (ui::MsgBox(QStringLiteral("DESEA GENERAR UNA FACTURA ELECTRONICA DEL COMPROBANTE?"), ui::vbYesNo, QStringLiteral("ATENCION")) ==
      ui::vbYes) {
    Campo(QStringLiteral("TC_D"))->setText(QStringLiteral("FC"));
    for (const char* c : {"SUC_D", "NRO_D", "LETRA_D"}) Campo(QLatin1String(c))->clear();
  }
  ChkElectronica->setChecked(false);
}

bool FrmRenumera::eventFilter(QObject* watched, QEvent* event) {
  auto* e = qobject_cast<QLineEdit*>(watched);
  if (e && ui::Index(e) >= 0) {
    const QString campo = ui::DataField(e);
    if (event->type() == QEvent::FocusIn) {
      const data::Session& s = data::Session::current();
      colores(e, rt::colorFromBgr(s.ColorFondoFoco == 0 ? 0xFFFF00 : s.ColorFondoFoco), rt::colorFromBgr(s.ColorTextoFoco));
      if (es(campo, "TC_D")) e->setText(Campo(QStringLiteral("TC"))->text());
    } else if (event->type() == QEvent::FocusOut) {
      colores(e, QColor(Qt::white), QColor(Qt::black));
      ChkElectronica->setEnabled(es(TXTFIELDS(0)->text(), "FP"));
      const helper::ClsUtiles& u = helper::utiles();
      if (es(campo, "NRO") || es(campo, "NRO_D"))
        e->setText(rt::Format(rt::Value(int64_t(u.TextoALong(e->text()))), QStringLiteral("00000000")));
      if (es(campo, "SUC") || es(campo, "SUC_D"))
        e->setText(rt::Format(rt::Value(int64_t(u.TextoALong(e->text()))), QStringLiteral("0000")));
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace renumbering
