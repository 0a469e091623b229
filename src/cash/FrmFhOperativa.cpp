// The operating-date window: its proposal, its checks and its acceptance.
#include "cash/FrmFhOperativa.h"

#include "cash/CierreAperturaCaja.h"
#include "cash/EstadoCaja.h"
#include "common/Dll_Texto.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cash {

namespace {

// The constructor registers the date box under this name and txtFields finds it by the same one,
// so both must use the constant.
const QString kArreglo = QStringLiteral("TXTFIELDS");
const QString kCrLf = QStringLiteral("\r\n");

// The same day/month/year pattern that LiteralFecha accepts.
QString dd(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The first row's value of a query; Null without a row or when it could not be read.
rt::Value primerValor(QString sql, const QString& campo) {
  // Opening and closing are guarded separately, so the recordset is closed even when reading
  // fails, and the caller then sees Null as if there were no row.
  data::DB_Dll& b = data::gDB();
  db::Recordset rs;
  rt::Value v = rt::Value::null();
  rt::pasaPorAlto<std::exception>([&] {
    b.AbrirRecordset(sql, rs);
    if (rs.State() != 0 && !rs.EOF()) v = rs.value(campo);
  });
  rt::pasaPorAlto<std::exception>([&] { b.CierraRecordset(rs); });
  return v;
}

// Shared by the closed-day checks and the test for an existing row, so they all mean the same day.
QString condicionDia(const QDate& d) { return QStringLiteral("FECHA=") + db::dateLiteral(d); }

// The hour boundaries between two moments, as the server's DATEDIFF(hour) counts them.
int64_t limitesDeHora(const QDateTime& desde, const QDateTime& hasta) {
  // Cuts each moment down to its full hour before subtracting, so what counts is hours begun, not
  // time elapsed: 10:59 to 11:01 is 1, while 10:00 to 10:59 is 0.
  auto hora = [](const QDateTime& t) {
    const QDateTime h(t.date(), QTime(t.time().hour(), 0));
    return h.toSecsSinceEpoch() / 3600;
  };
  return hora(hasta) - hora(desde);
}

}  // namespace

// Builds the controls and connects them without touching the database; the proposed date is read
// when the window is first shown.
FrmFhOperativa::FrmFhOperativa(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFhOperativa"));
  setWindowTitle(QStringLiteral("Fecha Operativa"));
  // Leaves a title bar with a close button, which in a QDialog ends in reject().
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(rt::twipsToPixels(QSize(5640, 1455)));
  LblTit8 = new QLabel(QStringLiteral("Fecha Operativa"), this);
  LblTit8->setObjectName(QStringLiteral("LblTit"));
  QFont f = LblTit8->font();
  f.setBold(true);
  LblTit8->setFont(f);
  ui::Move(LblTit8, 240, 360, 1800, 315);
  auto* caja = ui::WidgetRegistry::of(this).add(new QLineEdit(this), kArreglo, 0, QLatin1String(ui::kTextBox));
  caja->setObjectName(QStringLiteral("txtFields"));
  // CampoValida recognises the date box by this field name; under another name its text would pass
  // unchecked.
  ui::setDataField(caja, QStringLiteral("FHOPERATIVA"));
  ui::setTag(caja, QStringLiteral("fecha"));
  // Ten characters is the exact length of dd/MM/yyyy.
  ui::setMaxLength(*caja, 10);
  ui::Move(caja, 2100, 330, 1500, 345);
  CmdSearch = new QPushButton(QStringLiteral("Continuar"), this);
  CmdSearch->setObjectName(QStringLiteral("CmdSearch"));
  CmdSearch->setToolTip(QStringLiteral("Continuar"));
  // In a QDialog, Enter in a text box would otherwise press this button; the key handlers below
  // deal with the key instead.
  CmdSearch->setAutoDefault(false);
  ui::Move(CmdSearch, 3840, 240, 1500, 540);
  connect(CmdSearch, &QPushButton::clicked, this, [this] { CmdSearch_Click(); });
  common::Dll_Texto& t = common::gTexto();
  auto* teclas = new ui::KeyEvents(
      ui::KeyHandlers{[this](QWidget* c, int& k, int s) {
                        if (auto* e = qobject_cast<QLineEdit*>(c)) TXTFIELDS_KeyDown(*e, k, s);
                      },
                      [&t](QWidget* c, int& k) {
                        if (auto* e = qobject_cast<QLineEdit*>(c)) rt::pasaPorAlto<std::exception>([&] { t.ClsDatosOk(*e, k); });
                      },
                      {}},
      this);
  teclas->attach(caja);
  // Default way to end the run when the window closes without an accepted date. It is a
  // replaceable function, and reject() tests it before calling.
  TerminaPrograma = [] { QCoreApplication::exit(0); };
}

FrmFhOperativa::~FrmFhOperativa() = default;

QLineEdit* FrmFhOperativa::txtFields(int Index) const {
  return ui::WidgetRegistry::of(const_cast<FrmFhOperativa*>(this)).as<QLineEdit>(kArreglo, Index);
}

void FrmFhOperativa::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Load();
}

void FrmFhOperativa::Form_Load() {
  // Qt sends a show event each time the window appears. Without this guard a second showing would
  // overwrite the typed date and run UltimaFecha, with its insert, again.
  if (cargado_) return;
  cargado_ = true;
  rt::pasaPorAlto<std::exception>([&] { helper::utiles().CentraFormulario(*this); });
  // Guarded apart from centring and skin, so a failure in one does not stop the others; if the
  // proposal fails, the box keeps its text.
  rt::pasaPorAlto<std::exception>([&] { txtFields(0)->setText(dd(UltimaFecha())); });
  rt::pasaPorAlto<std::exception>([&] { data::AplicaSkin(*this); });
}

// Not a plain query: besides working out the proposal it makes sure that day has a row in
// V_MV_COMANDACAB. If the newest voucher is from 14/03/2024 and that day is closed, it proposes
// 15/03/2024 and inserts its row when missing.
QDate FrmFhOperativa::UltimaFecha() {
  data::DB_Dll& b = data::gDB();
  // 1-2. The newest ticket, proforma or invoice, else the server's day.
  const rt::Value fh = primerValor(
      QStringLiteral("select max(fecha) as Fh from v_mv_cpte NOLOCK where (tc = 'tk' or tc = 'tkfc' or tc = 'fp' or tc = 'fc') "),
      QStringLiteral("Fh"));
  // MAX without matching vouchers is Null, which selects the server's day. The time part is
  // dropped because days are compared.
  QDate dia = fh.isNull() ? common::FechaServidor().date() : rt::CDate(fh).date();
  // 3. A closed day proposes the next one (only one).
  bool cerrado = false;
  // If the check fails, the day counts as open and is proposed as it stands.
  rt::pasaPorAlto<std::exception>([&] {
    cerrado = b.ExisteEnTablaST(QStringLiteral("V_MV_COMANDACAB"), QString(), QStringLiteral("FECHA"), nullptr,
                                rt::Value(int32_t(8)), condicionDia(dia) + QStringLiteral(" AND CERRADA=1"));
  });
  // The next day is not checked again. Should it be closed too, it is still proposed, and
  // ValidaFhOperativa refuses it on acceptance.
  if (cerrado) dia = dia.addDays(1);
  // 4. The day's row, once.
  rt::pasaPorAlto<std::exception>([&] {
    // Check and insert share one guard, so when the check itself fails nothing is inserted.
    if (b.ExisteEnTabla(QStringLiteral("V_MV_COMANDACAB"), QString(), QStringLiteral("FECHA"), nullptr, rt::Value(int32_t(8)),
                        condicionDia(dia)))
      return;
    QString sql = QStringLiteral("INSERT INTO V_MV_COMANDACAB (FECHA) VALUES(") + db::dateLiteral(dia) + QLatin1Char(')');
    long filas = 0;
    b.EjecutaConsultaSQL(sql, filas);
  });
  return dia;
}

// The first two checks refuse the date by setting mError; the last two only warn. It never clears
// mError, so callers reset it beforehand, and they must pass text that IsDate accepts, because the
// conversion here is not guarded.
void FrmFhOperativa::ValidaFhOperativa() {
  data::DB_Dll& b = data::gDB();
  const QString texto = txtFields(0)->text();
  const QDate dia = rt::CDate(rt::Value(texto)).date();
  // 1. Not after the sales closing.
  const QString cierre = data::Cfg(QStringLiteral("CIERREVENTAS"));
  // The date must be strictly later: a closing of 31/03/2024 refuses 31/03 and accepts 01/04. A
  // setting that is blank or not a date turns the check off.
  if (!cierre.trimmed().isEmpty() && rt::IsDate(rt::Value(cierre.trimmed())) &&
      !(dia > rt::CDate(rt::Value(cierre.trimmed())).date())) {
    ui::MsgBox(QStringLiteral("La fecha operativa ingresada debe ser mayor al cierre de ventas: ") + cierre, ui::vbInformation,
               QStringLiteral("Aviso al Usuario"));
    mError = true;
    return;
  }
  // 2. A closed day.
  db::Recordset rs;
  bool cerrado = false;
  rt::pasaPorAlto<std::exception>([&] {
    // Passes rs so that the closing details can be read from the row found.
    cerrado = b.ExisteEnTablaST(QStringLiteral("V_MV_COMANDACAB"), QString(), QStringLiteral("FECHA"), &rs, rt::Value(int32_t(8)),
                                condicionDia(dia) + QStringLiteral(" AND CERRADA=1"));
  });
  if (cerrado) {
    helper::ClsUtiles& u = helper::utiles();
    const QString usuario = rt::toText(u.ValorCampo(rs.value(QStringLiteral("USUARIO"))));
    const QString cuando = rt::toText(u.ValorCampo(rs.value(QStringLiteral("FECHAHORA"))));
    // Closed only after both fields have been copied to text, and before the message box waits for
    // the operator.
    rt::pasaPorAlto<std::exception>([&] { b.CierraRecordset(rs); });
    ui::MsgBox(QStringLiteral("La fecha operativa ingresada se encuentra cerrada!!!") + kCrLf + kCrLf +
                   QStringLiteral("Datos de Cierre:") + kCrLf + QStringLiteral("Usuario: ") + usuario + kCrLf +
                   QStringLiteral("Fecha: ") + cuando,
               ui::vbCritical, QString::fromUtf8("Atención"));
    mError = true;
    return;
  }
  // The recordset was passed to the check even when no closed day turned up, so this path closes
  // it too.
  rt::pasaPorAlto<std::exception>([&] { b.CierraRecordset(rs); });
  // 3. An earlier day still open: a warning only.
  const rt::Value abierto = primerValor(
      QStringLiteral("Select max(fecha) as fhoperativa from v_mv_comandacab where (cerrada is null or cerrada = 0) and fecha <> ") +
          db::dateLiteral(dia),
      QStringLiteral("fhoperativa"));
  // The query leaves out the entered day, so its own open row cannot trigger the warning. With
  // 14/03 still open, entering 15/03 warns that 14/03 has to be closed first.
  const QDate referencia = abierto.isNull() ? common::FechaServidor().date() : rt::CDate(abierto).date();
  if (dia > referencia)
    ui::MsgBox(QStringLiteral("Antes de abrir una nueva fecha operativa debe cerrar el dia ") + dd(referencia) +
                   QStringLiteral("!!!") + kCrLf + kCrLf,
               ui::vbCritical, QStringLiteral("AVISO AL OPERADOR"));
  // 4. A closing more than 24 hour boundaries ago: a warning only.
  const rt::Value ultimo = primerValor(QStringLiteral(" SELECT  MAX(Fechahora) AS fechahora From V_MV_COMANDACAB"),
                                       QStringLiteral("fechahora"));
  // No closing moment recorded yet means there is nothing to compare, and no warning.
  if (!ultimo.isNull()) {
    const QDateTime ahora = common::FechaServidor();
    const QDateTime cuando = rt::CDate(ultimo);
    // Closed on 10/03 at 18:05, the count at 18:50 the next day is 24 and stays silent; from 19:00
    // it is 25 and warns.
    if (limitesDeHora(cuando, ahora) > 24)
      ui::MsgBox(QStringLiteral(" El ultimo cierre de caja se realizo hace mas de 24 horas,  se recomienda realizar el cierre de "
                                "caja ") +
                     kCrLf + kCrLf + QStringLiteral(" Ultimo cierre: ") + rt::CStr(ultimo) + kCrLf +
                     QStringLiteral(" Dato Actual: ") + rt::CStr(rt::Value(ahora)),
                 ui::vbCritical, QStringLiteral("AVISO AL OPERADOR"));
  }
}

void FrmFhOperativa::CampoValida(QLineEdit& Texto) {
  // Cleared first, so an earlier refusal does not block a corrected date; fields other than the
  // date then pass as valid.
  mError = false;
  if (ui::DataField(&Texto).compare(QLatin1String("FHOPERATIVA"), Qt::CaseInsensitive) != 0) return;
  // Keeps text that is not a date away from the unguarded conversion in ValidaFhOperativa.
  if (!rt::IsDate(rt::Value(Texto.text())) || Texto.text().trimmed().isEmpty()) {
    mError = true;
    ui::MsgBox(QString::fromUtf8("La Fecha Ingresada no es válida!!!"), ui::vbCritical, QStringLiteral("Aviso al operador..."));
    return;
  }
  ValidaFhOperativa();
}

// Keys that ClsValidar turns down leave at once without a check. For the others the date is
// validated first, and ClsKeyDown receives the key only when mError stayed false.
void FrmFhOperativa::TXTFIELDS_KeyDown(QLineEdit& Caja, int& KeyCode, int) {
  common::Dll_Texto& t = common::gTexto();
  if (!t.ClsValidar(KeyCode)) return;
  CampoValida(Caja);
  if (mError) return;
  t.ClsKeyDown(KeyCode);
}

void FrmFhOperativa::CmdSearch_Click() {
  const QString texto = txtFields(0)->text();
  // The button can be clicked without the key check having run, so the text is tested again here.
  if (!rt::IsDate(rt::Value(texto)) || texto.trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("FECHA INCORRECTA"));
    return;
  }
  mError = false;
  ValidaFhOperativa();
  if (mError) {
    // The refusal has been reported; the flag is reset and the window stays open for another date.
    mError = false;
    return;
  }
  FechaAceptada = texto;
  // Set before the window closes, and kept for the run: from now on reject() no longer ends the
  // program.
  estadoCaja().mAceptado = true;
  done(QDialog::Accepted);
}

// Qt also calls this for the Escape key. The flag belongs to the run, not to this window, so
// cancelling a later showing after one accepted date just closes it.
void FrmFhOperativa::reject() {
  // Closed from its control box: without a date accepted in the run, the program cannot go on.
  if (!estadoCaja().mAceptado) {
    // The dialog is closed before the program is told to end.
    QDialog::reject();
    if (TerminaPrograma) TerminaPrograma();
    return;
  }
  QDialog::reject();
}

}  // namespace cash
