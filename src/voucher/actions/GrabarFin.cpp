// The follow-up of a successful save: the blocked-order notice, the credit request with its
// report, the printout of an electronic voucher, the e-mail, the automatic-voucher close, the
// new empty voucher, the point-of-sale defaults and the restart after a number of saves.
#include "voucher/actions/Acciones.h"

#include "data/DB_Dll.h"
#include "data/MenuExes.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "data/StartupArgumentos.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "printing/GeneraAuxiliarComprobantes.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/mail/Correo.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/printing/Impresion.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QToolBar>

using namespace data;

namespace voucher {

namespace {

// A voucher whose print rows are incomplete is not printed; the operator is told once.
void avisaImpresionIncompleta(const QString& tc, const QString& id, const QString& paso) {
  ui::MsgBox(printing::MensajeImpresionIncompleta(tc, id, paso), ui::vbExclamation, QStringLiteral("Aviso al Operador"));
}

// Joins the three header boxes as they stand and trims only the ends, so blanks inside a box stay
// in the key: "0001", "00000012" and "A" give "000100000012A". It reads the live form, so it must
// run before the reset that follows the save.
QString idCabeceraFin(const FrmMvVentas& f) {
  return (f.TextoCaja("SUCURSAL") + f.TextoCaja("NUMERO") + f.TextoCaja("LETRA")).trimmed();
}

}  // namespace

// ---- Blocked order notice ----

bool Acciones::BloqueaPedidoPorPoliticas(bool Avisar, QString& Observaciones) {
  // Lives outside the steps and is raised before the remarks are read, so a failure while reading
  // them or showing the message does not turn a blocked order into a false answer.
  bool bloqueado = false;
  rt::StepRunner paso(QStringLiteral("BloqueaPedidoPorPoliticas"),
                      [](rt::RuntimeError& e) { return gDB().TratamientoErrores(e); });
  paso.ejecuta([&] {
    DB_Dll& base = gDB();
    const QString id = (form.TextoCaja("sucursal") + form.TextoCaja("numero") +
                        form.TextoCaja("letra"));
    // The number is looked up together with type NP and the header's account, so a voucher of
    // another type or account with the same number does not supply the mark.
    QString filtro;
    paso([&] {
      filtro = QStringLiteral("TC = ") +
               base.SQLValue(rt::Value(QStringLiteral("NP")), QStringLiteral("'")) +
               QStringLiteral(" AND CUENTA = ") + base.SQLValue(rt::Value(form.TextoCaja("cuenta")), QStringLiteral("'"));
    });
    QString marca;
    paso([&] {
      marca = base.DatosTabla(QStringLiteral("V_MV_CPTE"), id, QStringLiteral("Bloqueada"), QStringLiteral("IDCOMPROBANTE"),
                              rt::Value(int32_t(8)), filtro);
    });
    // An empty mark counts as not blocked and is kept away from CBool. The return leaves the
    // lambda, not the method, which then still answers false.
    if (marca.trimmed().isEmpty()) return;
    bool marcado = false;
    paso([&] { marcado = rt::CBool(rt::Value(marca.trimmed())); });
    if (!marcado) return;
    bloqueado = true;
    paso([&] {
      Observaciones = base.DatosTabla(QStringLiteral("V_MV_CPTE"), id, QStringLiteral("Observaciones"),
                                      QStringLiteral("IDCOMPROBANTE"), rt::Value(int32_t(8)), filtro);
    });
    // Avisar governs the message alone; the result and Observaciones are the same for a silent
    // call.
    paso([&] {
      if (Avisar)
        ui::MsgBox(QStringLiteral("El comprobante ha sido bloqueado porque no cumple las condiciones.\r\n"
                                  "Debe esperar su autorización.\r\n") +
                       Observaciones,
                   ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    });
  });
  return bloqueado;
}

// ---- Follow-up ----

bool Acciones::GeneraAuxiliarComprobantes(const QString& TC, const QString& Sucursal, const QString& Numero,
                                          const QString& Letra, int16_t LineasSeparacion) {
  QString tc = TC;
  // Cleared before each build, because the callers' message quotes this text and would otherwise
  // name the step of an earlier failure.
  estado.PasoImpresionFallido.clear();
  return printing::GeneraAuxiliarComprobantes(tc, Sucursal, Numero, Letra, QStringLiteral("0"), LineasSeparacion, QString(),
                                              QString(), QString(), QString(), QString(), QString(), QString(), false,
                                              &estado.PasoImpresionFallido);
}

// Runs after a save loop that ended without mDatosConError. The answer tells SigueGrabacion
// whether to call TerminaGrabacion: false comes from the automatic mode, which has closed the form
// itself, and true from the normal path.
bool Acciones::FinGrabacion() {
  rt::StepRunner& paso = *paso_;
  EstadoVentas& m = modulo();
  QString tc;
  paso([&] { tc = form.tipos().FNTC(); });

  paso([&] {
    // The notice is informative: both the answer and the remarks are dropped, and a blocked order
    // goes through the rest of the follow-up.
    if (tc.compare(QLatin1String("NP"), Qt::CaseInsensitive) != 0 || estado.mDatosConError) return;
    QString observaciones;
    BloqueaPedidoPorPoliticas(true, observaciones);
  });

  if (estado.ConSolicitudCredito) {
    const QString id = idCabeceraFin(form);
    paso([&] { form.servicios().SolicitudCredito(estado.CuotasSolicitud, id, form.tipos().FNTC()); });
    // Starts false so that a build that raised, like one that answered false, also holds back the
    // report.
    bool filas = false;
    paso([&] {
      filas = GeneraAuxiliarComprobantes(form.tipos().FNTC(), form.TextoCaja("SUCURSAL"), form.TextoCaja("NUMERO"),
                                         form.TextoCaja("LETRA"), 1);
      if (!filas) avisaImpresionIncompleta(form.tipos().FNTC(), id, estado.PasoImpresionFallido);
    });
    paso([&] {
      if (!filas) return;  // a request printed without its rows would look complete
      helper::ClsReportes& r = helper::reportes();
      r.Destino = helper::ClsReportes::DestinoPantalla();
      r.Indicador = false;
      const QString seleccion = QStringLiteral("{V_MV_CPTE.TC} = '") + helper::ValorFormula(form.tipos().FNTC()) +
                                QStringLiteral("' AND {V_MV_CPTE.IDCOMPROBANTE}='") + helper::ValorFormula(id) + QStringLiteral("'");
      // The report reads through the session's open connection: no connection text travels.
      r.Imprime(QStringLiteral("Solicitud_credito"), QStringList{QString(), QString()}, seleccion, &gDB().gCnn());
      r.FinImpresion(10);
    });
  }

  if (estado.EsModoFacturaElectronica || m.gEsElectronica) {
    QString id = idCabeceraFin(form);
    // When header and saved identifier differ and no renumbering is pending, the saved one is
    // printed: with 000100000013A in the header and 000100000012A saved, the printout is for
    // 000100000012A. Case does not count as a difference.
    if (id.compare(estado.mIdCpteGrabado, Qt::CaseInsensitive) != 0 && !estado.mRenumerar) id = estado.mIdCpteGrabado;
    // A missing toolbar button is treated like an unchecked one: nothing is printed.
    const QAction* imprimir = form.Boton(form.TbarImp, 1);
    if (imprimir && imprimir->isChecked()) {
      QStringList orden{QString()};
      QStringList adicionales{QString()};
      paso([&] {
        form.impresion().ImprimeComprobante(form.tipos().FNTC(), id, orden, adicionales,
                                            QStringLiteral("Comienzo Rutina Impresion de Comprobante"),
                                            QStringLiteral("Finalizando Impresion de Comprobante"));
      });
    }
  }

  // Comes before either reset below, while the form has not yet been emptied for the next voucher.
  paso([&] { form.correo().VerificaMail(); });

  // The caller skips TerminaGrabacion after this false, so the busy flag has to be lowered here or
  // the form would stay marked as running. Automatic saves also leave before the counter, so they
  // do not bring the restart nearer.
  if (m.ModoAutomatico) {
    paso([&] { form.reinicio().inicializa(); });
    paso([&] { form.reinicio().Form_Unload(0); });
    paso([&] { form.hide(); });
    estado.mEnProceso = false;
    return false;
  }

  paso([&] {
    // While an order is being split the form is not reset, so the steps below see the voucher that
    // is still on it.
    if (!estado.DivisionPedidoEnCurso) form.reinicio().inicializa();
  });

  // Tested after the reset, so it concerns the account the form holds now, not necessarily the one
  // just saved. The account is validated before the address, and the focus is moved to TxtAux1
  // last so that the operator ends there.
  if (!form.TextoCaja("CUENTA").trimmed().isEmpty() && estado.EsModoTrabajoTPV) {
    paso([&] { form.tipos().BuscaCpteDefault(); });
    paso([&] { form.tipos().DetalleAplicacion(); });
    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
    QLineEdit* domicilio = form.CampoCabecera(QStringLiteral("DOMICILIO"));
    paso([&] {
      if (cuenta) cuenta->setFocus();
    });
    paso([&] {
      if (cuenta) form.validacion().CampoValida(*cuenta);
    });
    paso([&] {
      if (domicilio) form.validacion().CampoValida(*domicilio);
    });
    paso([&] {
      if (form.TxtAux1) form.TxtAux1->setFocus();
    });
  }

  // Absent, 0, negative or no number: the count never meets it.
  ++estado.mCantidadGrabaciones;
  // Equality makes the restart fire once: with a limit of 50 it comes at the 50th counted save,
  // not at the 51st. The new program is launched before the unload because the launch uses this
  // form's services and state.
  if (estado.LimiteMemFac > 0 && estado.mCantidadGrabaciones == estado.LimiteMemFac) {
    paso([&] { ReiniciaPrograma(); });
    paso([&] { form.reinicio().Form_Unload(0); });
  }

  form.mTotales.reset();
  return true;
}

// ---- Restart ----

QString Acciones::LineaSinClave(const QString& linea) {
  // The spans are removed from last to first so that the earlier offsets stay valid. With spans 3
  // to 6 and 10 to 14, cutting 3 to 6 first would move the second one to 7. This relies on spans
  // in ascending order without overlap; the end position is exclusive.
  QString r = linea;
  const auto tramos = TramosSecretosLinea(linea);
  for (auto it = tramos.crbegin(); it != tramos.crend(); ++it) r.remove(it->first, it->second - it->first);
  return r;
}

void Acciones::ReiniciaPrograma() {
  // The child gets this process's environment, but the inherited variable is dropped first:
  // without a configured key the new program then receives none, instead of the value this one was
  // started with.
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.remove(QString::fromLatin1(kVariableIngresoAvalado));
  const ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
  if (!cfg.ClaveIngresoAvalado.isEmpty())
    entorno.insert(QString::fromLatin1(kVariableIngresoAvalado), cfg.ClaveIngresoAvalado);
  // The command line travels as one single argument, stripped of its secret spans; the configured
  // key goes through the environment instead.
  form.servicios().IniciaPrograma(QCoreApplication::applicationFilePath(), QStringList{LineaSinClave(estado.gLineaDeComando)},
                                  entorno);
}

}  // namespace voucher
