#include "voucher/side/FrmDatosReparto.h"

#include "common/Codigos.h"
#include "voucher/side/CajasDatos.h"
#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace voucher {

namespace {

const QString kAviso = QStringLiteral("Aviso al operador...");

bool esFecha(const QString& texto) {
  const QString t = texto.trimmed();
  return !t.isEmpty() && rt::IsDate(rt::Value(t));
}

using common::es;

}  // namespace

FrmDatosReparto::FrmDatosReparto(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDatosReparto"));
  setWindowTitle(QStringLiteral("Datos de Entrega"));
  auto* grilla = new QGridLayout;
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  const struct {
    const char* campo;
    const char* tag;
    const char* titulo;
    int largo;
  } filas[] = {{"FechaEntrega", "FECHA", "Fecha estimada de entrega", 10},
               {"Lugar1", "", "Lugar de entrega", 100},
               {"Lugar2", "", "Patente", 100},
               {"Chofer", "MA_CHOFERES", "Chofer Asignado:", 4},
               {"ZONA", "ZONA", "Zona:", 0}};
  for (std::size_t i = 0; i < TXTFIELDS.size(); ++i) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(i));
    ui::setDataField(caja, QLatin1String(filas[i].campo));
    ui::setTag(caja, QLatin1String(filas[i].tag));
    if (filas[i].largo > 0) caja->setMaxLength(filas[i].largo);
    registro.add(caja, QStringLiteral("TxtFields"), int(i));
    caja->installEventFilter(this);
    grilla->addWidget(new QLabel(QLatin1String(filas[i].titulo), this), int(i), 0);
    grilla->addWidget(caja, int(i), 1);
    TXTFIELDS[i] = caja;
  }
  LblChofer = new QLabel(QStringLiteral("..."), this);
  LblChofer->setObjectName(QStringLiteral("LblChofer"));
  grilla->addWidget(LblChofer, 3, 2);
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  cmdConsultar = new QPushButton(QStringLiteral("C&onsultar"), this);
  cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
  cmdConsultar->setFocusPolicy(Qt::NoFocus);  // the box that had the focus stays the current one
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(CmdAceptar);
  botones->addWidget(cmdConsultar);
  botones->addWidget(CmdCancelar);
  auto* v = new QVBoxLayout(this);
  v->addLayout(grilla);
  v->addLayout(botones);
  connect(CmdAceptar, &QPushButton::clicked, this, &FrmDatosReparto::CmdAceptar_Click);
  connect(cmdConsultar, &QPushButton::clicked, this, &FrmDatosReparto::Consultar);
  connect(CmdCancelar, &QPushButton::clicked, this, &FrmDatosReparto::CmdCancelar_Click);
}

void FrmDatosReparto::showEvent(QShowEvent* event) {
  if (!cargado_) {
    cargado_ = true;
    rt::pasaPorAlto<std::exception>([&] { helper::utiles().CentraFormulario(*this); });
    // The zone keeps its blanks until the save takes it.
    for (int i = 0; i < 4; ++i) TXTFIELDS[std::size_t(i)]->setText(TXTFIELDS[std::size_t(i)]->text().trimmed());
  }
  QDialog::showEvent(event);
}

bool FrmDatosReparto::CampoValida(QLineEdit& Caja) {
  lHayError = false;
  const QString campo = ui::DataField(&Caja);
  const QString valor = Caja.text();
  const QString rutina = QStringLiteral("CAMPO_VALIDA");
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  paso.ejecuta([&] {
    if (es(campo, "CHOFER")) {
      paso([&] {
        if (valor.trimmed().isEmpty()) {
          LblChofer->setText(QStringLiteral("..."));
          return;
        }
        db::Recordset rs;
        if (!data::gDB().ExisteEnTabla(QStringLiteral("MA_CHOFERES"), valor.trimmed(), QStringLiteral("CODIGO"), &rs)) {
          lHayError = true;
          ui::MsgBox(QStringLiteral("El Chofer informado no Existe!!!"), ui::vbCritical, kAviso);
        } else {
          LblChofer->setText(db::fieldText(rs, "apellido") + QLatin1Char(' ') + db::fieldText(rs, "Nombres"));
        }
        data::gDB().CierraRecordset(rs);
      });
    } else if (es(campo, "FECHAENTREGA")) {
      paso([&] {
        if (!valor.trimmed().isEmpty() && !esFecha(valor)) {
          lHayError = true;
          ui::MsgBox(QStringLiteral("La Fecha Ingresada no es válida!!!"), ui::vbCritical, kAviso);
        }
      });
    }
  });
  return !lHayError;
}

void FrmDatosReparto::ValidaYAvanza(QLineEdit& caja, int KeyCode) {
  ValidaYAvanzaCaja(caja, KeyCode, [this](QLineEdit& c) { return CampoValida(c); });
}

void FrmDatosReparto::Consultar() {
  QLineEdit* caja = actual_;
  if (!caja) return;
  const QString tag = ui::Tag(caja).trimmed();
  if (tag.isEmpty()) return;
  QString resultado;
  if (es(tag, "FECHA")) {
    resultado = caja->text();
    helper::utiles().PideFecha(resultado);
  } else if (es(tag, "ZONA")) {
    lookup::Lib_ClsCons3& g = lookup::gConsulta();
    g.CampoDevuelto = QStringLiteral("zona");
    g.ValorDevuelto = rt::Value();
    QString campoBusqueda, where;
    g.ConsultaSearch(QStringLiteral("SELECT ZONA FROM MA_CUENTASADIC GROUP BY ZONA"), nullptr, QString(), campoBusqueda,
                     where);
    resultado = rt::toText(g.ValorDevuelto);
  } else {
    QString tabla = tag, descripcion, clave, adicional, where;
    lookup::DefineQConsulta(tabla, descripcion, clave, adicional, true, where);
    resultado = clave;
  }
  if (resultado.trimmed().isEmpty()) return;
  caja->setText(es(tag, "FECHA") ? resultado : resultado.trimmed());
  ValidaYAvanza(*caja, ui::vbKeyReturn);
}

void FrmDatosReparto::CmdAceptar_Click() {
  // A driver typed without Enter is checked too: an unknown one never reaches the save.
  if (!CampoValida(*TXTFIELDS[3])) {
    TXTFIELDS[3]->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!TXTFIELDS[0]->text().trimmed().isEmpty() && !esFecha(TXTFIELDS[0]->text())) {
    ui::MsgBox(QStringLiteral("Fecha Incorrecta"), ui::vbInformation, QStringLiteral("Atención"));
    TXTFIELDS[0]->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (TXTFIELDS[3]->text().trimmed().isEmpty() && es(data::Cfg(QStringLiteral("CHOFER_OBLIGATORIO_REPARTO")).trimmed(), "SI")) {
    ui::MsgBox(QStringLiteral("Debe informar el chofer/reparto!"), ui::vbInformation, QStringLiteral("Aviso"));
    TXTFIELDS[3]->setFocus(Qt::OtherFocusReason);
    return;
  }
  Aceptar = true;
  accept();
}

void FrmDatosReparto::CmdCancelar_Click() { reject(); }

void FrmDatosReparto::reject() {
  Aceptar = false;
  QDialog::reject();
}

bool FrmDatosReparto::Form_KeyDown(int KeyCode) {
  switch (KeyCode) {
    case ui::vbKeyF1 + 4:
      Consultar();
      return true;
    case ui::vbKeyF1 + 1:
      CmdAceptar_Click();
      return true;
    case ui::vbKeyEscape:
      CmdCancelar_Click();
      return true;
    default:
      return false;
  }
}

bool FrmDatosReparto::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress && Form_KeyDown(ui::keyCodeOf(*static_cast<QKeyEvent*>(e)))) return true;
  return QDialog::event(e);
}

bool FrmDatosReparto::eventFilter(QObject* watched, QEvent* ev) {
  return FiltraCajaDatos(
             watched, ev, actual_, [this](int codigo) { return Form_KeyDown(codigo); },
             [this](QLineEdit& caja, int codigo) { ValidaYAvanza(caja, codigo); }) ||
         QDialog::eventFilter(watched, ev);
}

}  // namespace voucher
