// The closing window: its load, the X and the Z with the follow-up programs and the end.
#include "cash/frmCierreZVentas.h"

#include "cash/GeneraCierreCaja.h"
#include "common/Archivos.h"
#include "common/ConexionBaseRemota.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/MenuExes.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FrmMsgBox.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QPushButton>

namespace cash {

namespace {

// Registry key of the date box. The constructor registers index 0 under it and txtfields looks it
// up again, so both must use this same name.
const QString kArreglo = QStringLiteral("txtfields");

// The parent given here owns the label and deletes it, so callers may drop the pointer, as the
// ones for the fixed captions do.
QLabel* etiqueta(QWidget* padre, const QString& texto, int l, int t, int w, int h = 285) {
  auto* e = new QLabel(texto, padre);
  e->setWordWrap(true);
  ui::Move(e, l, t, w, h);
  return e;
}

}  // namespace

// Builds the controls and connects the buttons but reads no data; that waits for the first show,
// which leaves the opener time to set the operating date and the box.
frmCierreZVentas::frmCierreZVentas(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCierreZVentas"));
  setWindowTitle(QStringLiteral("CIERRE Z"));
  setFixedSize(rt::twipsToPixels(QSize(8400, 6000)));
  auto* fecha = ui::WidgetRegistry::of(this).add(new QLineEdit(this), kArreglo, 0, QLatin1String(ui::kTextBox));
  fecha->setObjectName(kArreglo);
  ui::setTag(fecha, QStringLiteral("FECHA"));
  ui::setMaxLength(*fecha, 10);
  // The date can be read but not typed over: a closing runs for the date Form_Load puts here.
  fecha->setEnabled(false);
  ui::Move(fecha, 1320, 240, 1500, 315);
  etiqueta(this, QStringLiteral("Fecha"), 240, 240, 1000);
  etiqueta(this, QStringLiteral("Caja"), 240, 660, 1000);
  cmbCajas = new QComboBox(this);
  cmbCajas->setObjectName(QStringLiteral("cmbCajas"));
  ui::Move(cmbCajas, 1320, 660, 3500, 315);
  chkPorPantalla = new QCheckBox(QStringLiteral("Mostrar resultado por Pantalla"), this);
  chkPorPantalla->setObjectName(QStringLiteral("chkPorPantalla"));
  ui::Move(chkPorPantalla, 5040, 660, 3200, 315);
  lblAviso = etiqueta(this, QString(), 240, 1100, 7900, 440);
  lblAviso->setObjectName(QStringLiteral("lblAviso"));
  lblAviso->setWordWrap(true);
  const char* pasos[] = {"1 - SE IMPRIMIRÁ LOS TOTALES DEL DIA, TENGA PREPARADA LA IMPRESORA",
                         "2 - SI ES UN PUNTO DE VENTA - SE ENVIARÀ LA VENTA AL SERVIDOR CENTRAL",
                         "3 - SE ACTUALIZARAN LOS ARTICULOS Y  PRECIOS "};
  for (int i = 0; i < 3; ++i) {
    // The steps sit 360 apart, at 1560, 1920 and 2280. The array counts from 0 while the object
    // names and marcaPaso count from 1.
    lblPaso[i] = etiqueta(this, QString::fromUtf8(pasos[i]), 240, 1560 + i * 360, 7900);
    lblPaso[i]->setObjectName(QStringLiteral("lblPaso%1").arg(i + 1));
  }
  auto* aviso = etiqueta(this,
                         QStringLiteral("NO APAGUE EL EQUIPO - PERMITA QUE EL PROCESO TERMINE\nAL FINALIZAR SE CERRARÁ "
                                        "AUTOMATICAMENTE"),
                         240, 2760, 7900, 600);
  aviso->setStyleSheet(QStringLiteral("QLabel { color: white; background: red; font-weight: bold; }"));
  aviso->setAlignment(Qt::AlignCenter);
  cmdCierreX = new QPushButton(QStringLiteral("Imprimir totales del día            Cierre X para cambio de turno"), this);
  cmdCierreX->setObjectName(QStringLiteral("cmdCierreX"));
  CmdImprimir = new QPushButton(QStringLiteral("&GENERAR CIERRE ( Z )"), this);
  CmdImprimir->setObjectName(QStringLiteral("CmdImprimir"));
  cmdSalir = new QPushButton(QStringLiteral("&Salir"), this);
  cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
  ui::Move(cmdCierreX, 240, 3600, 3600, 900);
  ui::Move(CmdImprimir, 3960, 3600, 2400, 900);
  ui::Move(cmdSalir, 6480, 3600, 1700, 900);
  // In a dialog, Enter presses an auto-default button. With that turned off, a stray Enter cannot
  // start a Z.
  for (QPushButton* b : {cmdCierreX, CmdImprimir, cmdSalir}) b->setAutoDefault(false);
  connect(cmdCierreX, &QPushButton::clicked, this, [this] { cmdCierreX_Click(); });
  connect(CmdImprimir, &QPushButton::clicked, this, [this] { CmdImprimir_Click(); });
  connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
  // The closing and the end of the program are held as replaceable functions, so both can be
  // swapped without touching the click handlers.
  Cierre = [](bool EsZ, QString& caja, QString& fecha, bool pantalla) { GeneraCierreCaja(EsZ, caja, fecha, pantalla); };
  TerminaPrograma = [] { QCoreApplication::exit(0); };
}

frmCierreZVentas::~frmCierreZVentas() = default;

// The registry is reached through a non-const window, hence the cast in a const method.
QLineEdit* frmCierreZVentas::txtfields(int Index) const {
  return ui::WidgetRegistry::of(const_cast<frmCierreZVentas*>(this)).as<QLineEdit>(kArreglo, Index);
}

// Runs at every show; Form_Load itself sees to it that the loading happens once.
void frmCierreZVentas::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Load();
}

void frmCierreZVentas::Form_Load() {
  // A later show keeps the box list and the date of the first one. FhOperativa and IdCaja must
  // therefore be set before the window is first shown.
  if (cargado_) return;
  cargado_ = true;
  helper::ClsUtiles& u = helper::utiles();
  rt::pasaPorAlto<std::exception>([&] {
    cmbCajas->clear();
    data::DB_Dll& b = data::gDB();
    db::Recordset rs;
    // The list is limited to the session's own box, with the code fitted to width 4 for the
    // comparison.
    QString sql = QStringLiteral("SELECT * FROM V_TA_CAJAS WHERE IDCAJAS = ") +
                  db::textLiteral(u.AjustaCodigo(data::Session::current().IdCaja, 4));
    b.AbrirRecordset(sql, rs);
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
      const QString codigo = rt::toText(u.ValorCampo(rs.value(QStringLiteral("IDCAJAS")))).trimmed();
      const QString descripcion = rt::toText(u.ValorCampo(rs.value(QStringLiteral("Descripcion")))).trimmed();
      // The code is written twice: at the start for the operator, and after a hundred blanks for
      // CajaElegida, which reads it from the end of the text. A description of any length leaves
      // that second one in place.
      cmbCajas->addItem(codigo + QStringLiteral(" - ") + descripcion + QString(100, QLatin1Char(' ')) + codigo);
      // Both codes are compared trimmed, so padding does not matter. When none matches, the combo
      // stays on its first entry, which Qt selects when it is added.
      if (codigo == IdCaja.trimmed()) cmbCajas->setCurrentIndex(cmbCajas->count() - 1);
    }
    b.CierraRecordset(rs);
  });
  rt::pasaPorAlto<std::exception>([&] {
    QDateTime fecha;
    // Without an operating date the server's date is used, not the workstation's. If the given
    // text cannot be converted, the step is passed over and the box stays empty.
    if (FhOperativa.trimmed().isEmpty()) fecha = common::FechaServidor();
    else fecha = rt::CDate(rt::Value(FhOperativa));
    txtfields(0)->setText(fecha.toString(QStringLiteral("dd/MM/yyyy")));
  });
  // Only a station with an operating date refuses a closed date; any other goes on invoicing it,
  // and its next closing counts what comes after this one.
  lblAviso->setText(FhOperativa.trimmed().isEmpty()
                        ? QStringLiteral("ESTA ESTACION SIGUE FACTURANDO CON ESTA FECHA TRAS EL CIERRE Z: EL PROXIMO CIERRE "
                                         "CUENTA SOLO LO POSTERIOR.")
                        : QStringLiteral("AL REALIZAR EL CIERRE Z  YA NO PODRA FACTURAR CON ESTA FECHA."));
}

// Takes the last five characters: an entry ending in blanks and "12" gives "   12" and, trimmed,
// "12". A code longer than five would be cut. With no entry selected the result is empty.
QString frmCierreZVentas::CajaElegida() const { return cmbCajas->currentText().right(5).trimmed(); }

// Can be repeated as often as needed; the window stays open and nothing is disabled. The closing
// receives local copies of box and date, so whatever it changes in them does not reach the
// controls. The guard matters because marcaPaso lets clicks through while a Z is running.
void frmCierreZVentas::cmdCierreX_Click() {
  if (cerrando_) return;
  const bool pantalla = chkPorPantalla->isChecked();
  QString caja = helper::utiles().AjustaCodigo(CajaElegida(), 4);
  QString fecha = txtfields(0)->text();
  rt::pasaPorAlto<std::exception>([&] { Cierre(false, caja, fecha, pantalla); });
}

// `paso` goes from 1 to 3. The closing keeps the event loop busy, so the events are processed here
// to get the new font painted. Pending clicks are delivered at the same moment, which is why the
// three buttons check cerrando_ first.
void frmCierreZVentas::marcaPaso(int paso, bool negrita) {
  QFont f = lblPaso[paso - 1]->font();
  f.setBold(negrita);
  lblPaso[paso - 1]->setFont(f);
  QCoreApplication::processEvents();
}

// A configured path wins over the default. One that begins with "/" is used as it is; anything
// else, the default included, is taken from the program's folder, so "util/envio" is looked for
// beneath it.
QString frmCierreZVentas::rutaPrograma(const char* clave, const char* porDefecto) const {
  QString archivo = data::Cfg(QLatin1String(clave)).trimmed();
  if (archivo.isEmpty()) archivo = QLatin1String(porDefecto);
  if (archivo.startsWith(QLatin1Char('/'))) return archivo;
  return helper::utiles().AgregaBarra(rt::programFolder()) + archivo;
}

bool frmCierreZVentas::iniciaPrograma(const QString& programa, const QString& items, const QString& clave, bool espera,
                                      const QString& avisoFalla) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  // Any value inherited from this program's own environment is removed first, so a start without a
  // password does not hand on an old one.
  entorno.remove(QLatin1String(kVariableClave));
  // The password travels in the child's environment; the callers leave "@Password=" empty in the
  // argument text.
  if (!clave.isEmpty()) entorno.insert(QLatin1String(kVariableClave), clave);
  QString error;
  bool inicio = false;
  try {
    // All parameters go as a single argument, blanks and semicolons included, so the child
    // receives them in one piece. The last parameter has the opposite sense of `espera`, hence the
    // negation.
    inicio = common::EjecutaYEspera(programa, QStringList{items}, entorno, error, !espera);
  } catch (const rt::RuntimeError& e) {
    // A RuntimeError becomes part of the notice below. Other exceptions go up to the guarded step
    // of the caller.
    error = e.description();
  }
  if (inicio) return true;
  ui::MuestraMensajeTemporal(avisoFalla + error, QStringLiteral("ERROR"), 20);
  return false;
}

// One way from start to finish: the Z, the proforma conversion, the exchange with the central
// server, and the end of the program. Each stage is guarded by itself, so a failure in one is
// passed over and the program still ends.
void frmCierreZVentas::CmdImprimir_Click() {
  if (cerrando_) return;
  // Never set back, because the window closes the program at the end. From here on the three
  // buttons do nothing, even when a click arrives during marcaPaso.
  cerrando_ = true;
  data::Session& s = data::Session::current();
  data::DB_Dll& b = data::gDB();
  // 1-3. The Z.
  cmdCierreX->setEnabled(false);
  CmdImprimir->setEnabled(false);
  marcaPaso(1, true);
  const bool pantalla = chkPorPantalla->isChecked();
  QString caja = helper::utiles().AjustaCodigo(CajaElegida(), 4);
  // Kept apart from `fecha`, which the closing receives by reference and may change. The follow-up
  // programs are given the date as the window showed it.
  const QString fechaCaja = txtfields(0)->text();
  QString fecha = fechaCaja;
  rt::pasaPorAlto<std::exception>([&] { Cierre(true, caja, fecha, pantalla); });
  marcaPaso(1, false);
  marcaPaso(2, true);
  // 4. The day's proformas converted, waited for.
  rt::pasaPorAlto<std::exception>([&] {
    // The conversion is optional: unless the setting says yes, the step ends here and the exchange
    // is next.
    if (!data::CfgEsSi(data::Cfg(QStringLiteral("CONVIERTE_AUTO_FPFC_CIERRE")))) return;
    const QString items = data::UneParametro(
        {{QStringLiteral(" ; @server="), b.gServidor},
         {QStringLiteral("; @dbname="), b.gDbName},
         {QStringLiteral("; @usuario="), b.gUsuario},
         {QStringLiteral("; @Password="), QString()},
         {QStringLiteral("; @ParametroAdicional=CONVERTIRFP_AUTO"), QString()},
         {QStringLiteral("; @FechaOperativa="), fechaCaja},
         {QStringLiteral("; zekt@ ; @UsuarioLogeado = "), s.UsuarioLogeado},
         {QStringLiteral("; @Caja="), s.IdCaja},
         {QStringLiteral(";"), QString()}});
    const QString programa = rutaPrograma(kCfgProgramaDiferidos, kProgramaDiferidos);
    // Waits for the conversion to end, so that the exchange does not start sending the day's sales
    // while proformas are still being converted.
    iniciaPrograma(programa, items, b.gUserPassWord, true, QStringLiteral("NO SE PUDO EJECUTAR ") + programa + items + QLatin1Char(' '));
  });
  // 5. The exchange with the central server, when this is a point of sale that reaches it.
  rt::pasaPorAlto<std::exception>([&] {
    const QString codigo = data::Cfg(QStringLiteral("TPV_CODIGO")).trimmed();
    const QString servidor = data::Cfg(QStringLiteral("TPV_SERVER")).trimmed();
    // A station without a point-of-sale code or a central server has nothing to exchange. The
    // return leaves this guarded step alone; the end of the program below still runs.
    if (codigo.isEmpty() || servidor.isEmpty()) return;
    const QString base = data::Cfg(QStringLiteral("TPV_DBNAME"));
    const QString usuario = data::Cfg(QStringLiteral("TPV_USUARIO"));
    const QString clave = data::Cfg(QStringLiteral("TPV_PASSWORD"));
    // The connection is tried before anything is started, so an unreachable server means that
    // neither of the two programs is launched.
    if (!common::ConexionBaseRemota(servidor, base, usuario, clave, QString(), QString())) return;
    const QString programa = rutaPrograma(kCfgProgramaIntercambio, kProgramaIntercambio);
    // One notice serves both starts. The 4 and the code are written together, so code 12 reads "
    // 412". The remaining parameters are not shown.
    const QString aviso = QStringLiteral("NO SE PUDO EJECUTAR ") + programa + QStringLiteral(" 4") + codigo + QLatin1Char(' ');
    const QString ventas = data::UneParametro({{QStringLiteral(" ; @server="), servidor},
                                               {QStringLiteral("; @dbname="), base},
                                               {QStringLiteral("; @usuario="), usuario},
                                               {QStringLiteral("; @Password="), QString()},
                                               {QStringLiteral("; @ParametroAdicional=4"), codigo},
                                               {QStringLiteral("; @FechaOperativa="), fechaCaja},
                                               {QStringLiteral(" ; zekt@ ; @UsuarioLogeado = "), s.UsuarioLogeado},
                                               {QStringLiteral("; @Caja="), s.IdCaja},
                                               {QStringLiteral(";"), QString()}});
    // Started without waiting: step 2 loses its bold type once the launch returns, not when the
    // sales have arrived. The password is the central server's, not that of the local connection
    // used for the conversion.
    iniciaPrograma(programa, ventas, clave, false, aviso);
    marcaPaso(2, false);
    marcaPaso(3, true);
    // The second start uses the same program and server with another additional parameter, and
    // sends no operating date. As the first one is not waited for, both may be running together.
    const QString maestros = data::UneParametro({{QStringLiteral(" ; @server="), servidor},
                                                 {QStringLiteral("; @dbname="), base},
                                                 {QStringLiteral("; @usuario="), usuario},
                                                 {QStringLiteral("; @Password="), QString()},
                                                 {QStringLiteral("; @ParametroAdicional=ENVIODEMAESTRO @"), codigo},
                                                 {QStringLiteral("; zekt@ ; @UsuarioLogeado = "), s.UsuarioLogeado},
                                                 {QStringLiteral("; @Caja="), s.IdCaja},
                                                 {QStringLiteral(";"), QString()}});
    iniciaPrograma(programa, maestros, clave, false, aviso);
    marcaPaso(3, false);
  });
  // 6-8. The window goes, the operator is told, the program ends.
  hide();
  // Shown after the window is hidden and before the dialog's result is set, so the operator reads
  // it before the program goes.
  ui::MuestraMensajeTemporal(QStringLiteral("PROCESO FINALIZADO, SE CERRARA EL SISTEMA"), QStringLiteral("ATENCION"), 10);
  done(QDialog::Accepted);
  // Comes last, after the dialog has its result. An empty function is allowed and leaves the
  // program running.
  if (TerminaPrograma) TerminaPrograma();
}

// Leaving is refused while a Z is in progress; otherwise the window closes as rejected and the
// program goes on.
void frmCierreZVentas::cmdSalir_Click() {
  if (cerrando_) return;
  done(QDialog::Rejected);
}

}  // namespace cash
