// The electronic-invoice road, step by step, and its error path.
#include "einvoice/AutorizaCpteElectronico.h"

#include "accounting/ast.h"
#include "common/Formato.h"
#include "common/ManejaError.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "einvoice/AccesoWS.h"
#include "einvoice/DiagnosticoWS.h"
#include "einvoice/DiarioCAE.h"
#include "einvoice/EstadoFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "lookup/Cuit.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FrmMsgBox.h"

#include <QCoreApplication>
#include <QPushButton>

#include <optional>

namespace einvoice {

namespace {

constexpr long kErrVentanaModal = 402;

// Leaves the road's steps for its exit step.
struct AlSalir {};

struct Correccion {
  QString tc, sucursal, numero, letra;
};

struct Modulo {
  std::unique_ptr<AutorizacionFE> ruta;
  std::optional<Correccion> correccion;
};

Modulo& modulo() {
  static Modulo m;
  return m;
}

void progreso(const QString& linea) { DisplayFE().agregaMensaje(linea); }

void repinta() { QCoreApplication::processEvents(); }

bool hayTransaccion() {
  data::DB_Dll& db = data::gDB();
  return db.gOpenFlag && db.gCnn().transactionCount() > 0;
}

QString documento(int16_t tipoDoc, const QString& nro) { return QString::number(tipoDoc) + QLatin1Char('/') + nro; }

QString sinSeparadores(QString nro) {
  for (QChar ch : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('/'), QLatin1Char('.')}) nro.remove(ch);
  return nro;
}

}  // namespace

AutorizacionFE& autorizacionFE() {
  if (!modulo().ruta) modulo().ruta = std::make_unique<AutorizacionFE>();
  return *modulo().ruta;
}

void fijaAutorizacionFE(std::unique_ptr<AutorizacionFE> a) { modulo().ruta = std::move(a); }

void AutorizacionFE::VerificaNumeracion(ws::WSFEv1&, ResCpteEleC&) {}

void AutorizacionFE::VerificaNumeracionExportacion(ws::WSFEXv1&, ResCpteEleC&) {}

int AutorizacionFE::ManejaError(const rt::RuntimeError& e) {
  return common::ManejaError(e, 18, QStringLiteral("Aviso al operador!!"));
}

bool HayCorreccionNumeracion() { return modulo().correccion.has_value(); }

void AnotaCorreccionNumeracion(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra) {
  modulo().correccion = Correccion{tc, sucursal, numero, letra};
  AplicaCorreccionNumeracion();
}

bool AplicaCorreccionNumeracion() {
  if (!modulo().correccion || hayTransaccion()) return false;
  Correccion c = *modulo().correccion;
  modulo().correccion.reset();
  QString script;
  accounting::ActualizaNumeroComprobante(c.tc, QStringLiteral("VENTAS"), c.sucursal, c.numero, c.letra, false, script,
                                         false, false);
  return true;
}

// The error path: advice for the operator, the ticket file gone, the common error routine.
int AutorizacionFE::CaminoDeError(rt::RuntimeError& e, ResCpteEleC& r, const ContextoLogin& ctx, bool desatendida) {
  if (e.number() == kErrVentanaModal) return rt::kRespuestaIgnorar;
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  const QString fin = QStringLiteral("\r\n");
  if (desatendida) {
    const QString texto = e.description() + fin + QStringLiteral("* Verifique la ruta del certificado y clave") + fin +
                          QStringLiteral("* ") + ctx.RutaCertificado + QStringLiteral(" CLAVE ") + ctx.RutaClave + fin +
                          QStringLiteral("* Verifique el CUIT ") + ctx.CuitLeido + fin +
                          QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *");
    ui::MuestraMensajeTemporalIcono(texto, 0, QStringLiteral("ATENCION"), 5);
    r.Mensaje = texto;
    w.vaciaLog();
    w.agregaMensaje(texto);
  } else {
    helper::utiles().LiberaVentana(w);
    for (const QString& l : {e.description(), QStringLiteral("*****************************************************"),
                             QStringLiteral("* Verifique la ruta del certificado y clave"),
                             QStringLiteral("* ") + ctx.RutaCertificado, QStringLiteral("* ") + ctx.RutaClave,
                             QStringLiteral("* Verifique si esta en modo Homologado o Produccion "),
                             QStringLiteral("* Verifique el CUIT ") + ctx.CuitLeido, QStringLiteral("* "),
                             QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *")})
      w.agregaMensaje(l);
    w.cmdCerrar->setVisible(true);
  }
  r.success = false;
  r.DetalleError = w.texto();
  BorraTicketAcceso(ctx);
  return ManejaError(e);
}

ResCpteEleC AutorizacionFE::AutorizaCpteElectronico(clsCpteElect& c, QString& unidad, int16_t& verifica) {
  // 1. Export vouchers go to their own road, which always takes the issuer from the settings.
  if (estadoFE().gEsExportacion) {
    QString sinUnidad;
    return AutorizaCpteExportacion(c, sinUnidad, verifica);
  }

  ResCpteEleC r;
  ContextoLogin ctx;
  const bool desatendida = CorridaDesatendida(true);
  std::shared_ptr<ws::WSFEv1> fe;

  auto falla = [&](const QString& mensaje) {
    r.success = false;
    r.Mensaje = mensaje;
    throw AlSalir{};
  };
  auto reporta = [&](rt::RuntimeError& e) { return CaminoDeError(e, r, ctx, desatendida); };
  rt::StepRunner paso(QStringLiteral("AutorizaCpteElectronico"), reporta);

  bool salida = false;  // the exit step is due (not after leaving from the error path)
  const bool completa = paso.ejecuta([&] {
    try {
      // 2. The progress window.
      paso([&] { IniciaDisplayFE(true); });
      // 3. The login stage.
      if (!EtapaLogin(CaminoWS::Electronico, unidad, r, paso, ctx)) throw AlSalir{};
      // 4. Connection.
      paso([&] {
        progreso(QStringLiteral("Conectando al WSFE"));
        fe = WSFEv1Actual();
        fe->Conectar(QString(), ctx.DireccionServicio, QString(), QString(), QString());
        GrabaExcepcionFE(*fe);
        if (!fe->Excepcion.isEmpty()) falla(fe->Excepcion);
      });
      // 5. Server check.
      paso([&] {
        (void)fe->DebugLog;
        repinta();
        EnSegundoPlano([&] { fe->Dummy(); });
        GrabaExcepcionFE(*fe);
        if (!fe->Excepcion.isEmpty()) falla(fe->Excepcion);
        progreso(QStringLiteral("appserver status ") + fe->AppServerStatus);
        progreso(QStringLiteral("dbserver status ") + fe->DbServerStatus);
        progreso(QStringLiteral("authserver status ") + fe->AuthServerStatus);
      });
      // 6. Check mode.
      if (verifica) {
        paso([&] { VerificaNumeracion(*fe, r); });
        throw AlSalir{};
      }
      // 7. The last number authorised.
      const int16_t tipo = ObtieneTipoCpteAFIP(c.TC, c.Letra, c.pEsMiPyMEsFCE ? 1 : 0);
      int32_t ultimo = 0;
      paso([&] {
        rt::Value u;
        EnSegundoPlano([&] { u = fe->CompUltimoAutorizado(tipo, c.Sucursal); });
        ultimo = u.isNull() ? 0 : static_cast<int32_t>(u.intValue());
        progreso(QStringLiteral("Ult. Comprobante: ") + QString::number(ultimo));
        GrabaExcepcionFE(*fe);
        if (!fe->Excepcion.isEmpty()) falla(fe->Excepcion);
        for (const QString& e : fe->ERRORES) progreso(e);
        if (!fe->ERRORES.isEmpty()) falla(fe->Excepcion);
      });
      // 8. The customer's document.
      int16_t tipoDoc = 0;
      QString nroDoc;
      paso([&] {
        tipoDoc = ObtieneTipoDocAFIP(c.tipoDocCliente);
        nroDoc = sinSeparadores(c.nroDocCliente);
        if (tipoDoc == 80 && !lookup::ValidaCuit(nroDoc, c.tipoDocCliente)) {
          r.Cae.clear();
          r.vtoCae.clear();
          falla(QStringLiteral("El Cuit informado no es valido, verifiquelo y vuelva a intentarlo"));
        }
      });
      // 9. The number: the next one, or one the journal says was granted and not stored.
      int32_t numero = 0;
      const QString total = common::NormalizaDecimal(common::FmtMoneda(c.importeTotal, -3, false), 2, false);
      const int pv = c.Sucursal.trimmed().toInt();
      paso([&] {
        numero = c.Numero.trimmed().toInt();
        if (edicion() == Edicion::ProcesoDiferido) numero = ultimo + 1;
        if (numero == ultimo + 1) return;
        if (numero == ultimo) {
          const std::optional<OtorgamientoCAE> o = BuscaCAE(tipo, pv, numero);
          if (o && o->total == total && o->documento == documento(tipoDoc, nroDoc)) {
            progreso(QStringLiteral("CAE Obtenido: ") + o->cae);
            r.success = true;
            r.Mensaje.clear();
            r.Cae = o->cae;
            r.vtoCae = o->vencimiento;
            throw AlSalir{};
          }
        }
        r.UltimoNumero = QString::number(ultimo);
        AnotaCorreccionNumeracion(c.TC, c.Sucursal, QString::number(ultimo + 1), c.Letra);
        falla(QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo..."));
      });
      // 10. The request.
      paso([&] {
        const QString motivo = CrearFacturaWSFE(*fe, c, tipo, tipoDoc, nroDoc, numero, ctx.CuitDigitos);
        if (!motivo.isEmpty()) falla(motivo);
      });
      // 11. The CAE request.
      QString cae;
      paso([&] {
        fe->Reprocesar = true;
        progreso(QStringLiteral("Solicitando Cae"));
        EnSegundoPlano([&] { cae = fe->CAESolicitar(); });
        progreso(QStringLiteral("Verificando"));
        for (const QString& e : fe->ERRORES) progreso(e);
        progreso(QStringLiteral("CAE Obtenido: ") + cae);
      });
      // 12. The judgement.
      paso([&] {
        if (!fe->ERRORES.isEmpty()) falla(fe->Excepcion);
        GrabaExcepcionFE(*fe);
        if (!fe->Excepcion.isEmpty()) {
          progreso(QStringLiteral("LISTANDO EXCEPCIONES"));
          falla(fe->Excepcion);
        }
        if (!cae.isEmpty()) {
          // Recorded before anyone may lose it.
          AnotaCAE(OtorgamientoCAE{tipo, pv, numero, cae, fe->vencimiento, total, documento(tipoDoc, nroDoc)});
          r.success = true;
          r.Mensaje.clear();
          r.Cae = cae;
          r.vtoCae = fe->vencimiento;
          return;
        }
        progreso(QStringLiteral("REQ:") + PedidoSinTicket(*fe));
        progreso(QStringLiteral("RESP:") + fe->XMLResponse);
        const QString msg = ValorTagXML(fe->XMLResponse, QStringLiteral("<Msg>"), QStringLiteral("</Msg>"));
        if (fe->Resultado.trimmed().compare(QLatin1String("R"), Qt::CaseInsensitive) == 0 && !msg.isEmpty()) {
          r.Cae.clear();
          r.vtoCae.clear();
          falla(msg);
        }
        r.success = false;
      });
    } catch (const AlSalir&) {
    }
    salida = true;
  });
  // 13. The exit step.
  if (completa && salida) TerminaDisplayFE(r);
  return r;
}

}  // namespace einvoice
