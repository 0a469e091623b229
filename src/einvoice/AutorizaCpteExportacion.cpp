// The export road, step by step, its export log and its error path.
#include "einvoice/AutorizaCpteExportacion.h"

#include "einvoice/NumeracionFE.h"

#include "common/Scripts.h"
#include "einvoice/AccesoWS.h"
#include "einvoice/AutorizaCpteElectronico.h"
#include "einvoice/DiagnosticoWS.h"
#include "einvoice/DiarioCAE.h"
#include "einvoice/EstadoFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "lookup/Cuit.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/StepProtocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>

namespace einvoice {

namespace {

// Leaves the road's steps for its exit step.
struct AlSalir {};

void progreso(const QString& linea) { DisplayFE().agregaMensaje(linea); }

void repinta() { QCoreApplication::processEvents(); }

QString sinSeparadores(QString nro) {
  for (QChar ch : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('/'), QLatin1Char('.')}) nro.remove(ch);
  return nro;
}

bool esA(const QString& resultado) { return resultado.trimmed().compare(QLatin1String("A"), Qt::CaseInsensitive) == 0; }

QString errorServicio(const ws::WSFEXv1& fex) {
  if (!fex.Excepcion.isEmpty()) return fex.Excepcion;
  return fex.ErrCode == QLatin1String("0") ? QString() : fex.ErrCode + QStringLiteral(": ") + fex.ErrMsg;
}

// What the export service says of a request left without an answer: FEXGetCMP gives the voucher
// it authorised; the service numbers each series in order, so a number past its last one
// (FEXGetLast_CMP) was never granted.
RespuestaPedidoCAE consultaPedido(ws::WSFEXv1& fex, const OtorgamientoCAE& o) {
  RespuestaPedidoCAE q;
  const int16_t tipo = static_cast<int16_t>(o.tipoCbte);
  const QString pv = QString::number(o.puntoVenta).rightJustified(4, QLatin1Char('0'));
  const ws::WSFEv1::Consulta v = fex.GetCMP(tipo, pv, o.numero);
  if (v.existe && !v.cae.isEmpty() && (v.resultado.isEmpty() || esA(v.resultado))) {
    q.estado = RespuestaPedidoCAE::Otorgado;
    q.cae = v.cae;
    q.vencimiento = v.vencimiento;
    q.fecha = v.fecha;
    return q;
  }
  if (v.existe) {
    q.estado = RespuestaPedidoCAE::NoOtorgado;
    return q;
  }
  const QString porque = errorServicio(fex);
  if (!fex.Excepcion.isEmpty() || fex.ErrorDeTicket()) {
    q.motivo = porque;
    return q;
  }
  const rt::Value u = fex.GetLastCMP(tipo, pv);
  if (fex.Excepcion.isEmpty() && fex.ErrCode == QLatin1String("0") && !u.isNull() && u.intValue() < o.numero) {
    q.estado = RespuestaPedidoCAE::NoOtorgado;
    return q;
  }
  q.motivo = errorServicio(fex).isEmpty() ? porque : errorServicio(fex);
  return q;
}

}  // namespace

QString NombreLogExportacion(const QDateTime& servidor) {
  const QDate d = servidor.date();
  const QTime t = servidor.time();
  return QStringLiteral("FC_EXPORTACION_") + QString::number(d.day()) + QString::number(d.month()) +
         QString::number(d.year()) + QString::number(t.minute()) + QString::number(t.second()) + QStringLiteral(".log");
}

QString RutaLogExportacion() {
  return helper::utiles().AgregaBarra(rt::programFolder()) + NombreLogExportacion(common::FechaServidor());
}

void GrabaLog(const QString& ruta, const QString& texto, bool sobrescribe) {
  QFile f(ruta);
  const QIODevice::OpenMode modo = QIODevice::WriteOnly | (sobrescribe ? QIODevice::Truncate : QIODevice::Append);
  if (f.open(modo)) {
    f.write((texto + QStringLiteral("\r\n")).toUtf8());
    f.flush();
    f.close();
  }
  repinta();
}

// The error path: advice for the operator, the ticket file gone, the common error routine. The
// lines go to the log whether the window is shown or not.
int AutorizacionFE::CaminoDeErrorExportacion(rt::RuntimeError& e, ResCpteEleC& r, const ContextoLogin& ctx) {
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  helper::utiles().LiberaVentana(w);
  for (const QString& l : {e.description(), QStringLiteral("*****************************************************"),
                           QStringLiteral("* Verifique la ruta del certificado y clave"),
                           QStringLiteral("* ") + ctx.RutaCertificado, QStringLiteral("* ") + ctx.RutaClave,
                           QStringLiteral("* Verifique si esta en modo Homologado o Produccion "),
                           QStringLiteral("* Verifique el CUIT ") + ctx.CuitLeido, QStringLiteral("* "),
                           QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *")})
    w.agregaMensaje(l);
  w.cmdCerrar->setVisible(true);
  r.success = false;
  r.DetalleError = w.texto();
  BorraTicketAcceso(ctx);
  return ManejaError(e);
}

ResCpteEleC AutorizacionFE::AutorizaCpteExportacion(clsCpteElect& c, QString& unidad, int16_t& verifica) {
  ResCpteEleC r;
  ContextoLogin ctx;
  const bool desatendida = CorridaDesatendida(false);
  std::shared_ptr<ws::WSFEXv1> fex;

  auto falla = [&](const QString& mensaje) {
    r.success = false;
    r.Mensaje = mensaje;
    throw AlSalir{};
  };
  auto reporta = [&](rt::RuntimeError& e) { return CaminoDeErrorExportacion(e, r, ctx); };
  rt::StepRunner paso(QStringLiteral("AutorizaCpteExportacion"), reporta);
  // A token error of the last call: once per run the ticket goes, the login is done again and
  // the caller repeats the call. True when it is to be repeated.
  bool renovado = false;
  auto renuevaTicket = [&]() -> bool {
    if (renovado || !fex || !fex->ErrorDeTicket()) return false;
    renovado = true;
    if (!RenuevaTicketFE(CaminoWS::Exportacion, {fex->ErrCode + QStringLiteral(": ") + fex->ErrMsg}, unidad, r, paso, ctx))
      throw AlSalir{};
    fex = WSFEXv1Actual();
    fex->Conectar(QString(), ctx.DireccionServicio);
    GrabaExcepcionFE(*fex);
    if (!fex->Excepcion.isEmpty()) falla(fex->Excepcion);
    return true;
  };

  bool salida = false;  // the exit step is due (not after leaving from the error path)
  const bool completa = paso.ejecuta([&] {
    try {
      // 1. The export log.
      QString log;
      paso([&] { log = RutaLogExportacion(); });
      // 2. The progress window.
      paso([&] { IniciaDisplayFE(false); });
      // 3. The login stage.
      if (!EtapaLogin(CaminoWS::Exportacion, unidad, r, paso, ctx)) throw AlSalir{};
      // 4. Connection.
      paso([&] {
        progreso(QStringLiteral("Conectando al WSFEXv1"));
        fex = WSFEXv1Actual();
        fex->Conectar(QString(), ctx.DireccionServicio);
        GrabaExcepcionFE(*fex);
        if (!fex->Excepcion.isEmpty()) falla(fex->Excepcion);
      });
      // 5. Server check.
      paso([&] {
        repinta();
        EnSegundoPlano([&] { fex->Dummy(); });
        GrabaExcepcionFE(*fex);
        if (!fex->Excepcion.isEmpty()) falla(fex->Excepcion);
        progreso(QStringLiteral("appserver status ") + fex->AppServerStatus);
        progreso(QStringLiteral("dbserver status ") + fex->DbServerStatus);
        progreso(QStringLiteral("authserver status ") + fex->AuthServerStatus);
      });
      // Nothing moves a series while a request of the journal is unsettled.
      paso([&] {
        QString motivo;
        while (!LiquidaPendientesFE(true, [&](const OtorgamientoCAE& o) { return consultaPedido(*fex, o); }, motivo))
          if (!renuevaTicket()) falla(motivo);
      });
      // 6. Check mode: a series whose last number is a grant still waiting for its voucher keeps
      // its book at that number.
      if (verifica) {
        QStringList esperando;
        paso([&] {
          VerificaPuntosDeVenta(c, QString(), r, [&](int16_t tipo, const QString& sucursal) {
            rt::Value u;
            EnSegundoPlano([&] { u = fex->GetLastCMP(tipo, sucursal); });
            return UltimoSinPendientesFE(tipo, sucursal, u, esperando);
          });
        });
        paso([&] { AvisaPendientesFE(esperando, desatendida); });
        throw AlSalir{};
      }
      // 7. The last number authorised.
      const int16_t tipo = ObtieneTipoCpteAFIP(c.TC, c.Letra, c.pEsMiPyMEsFCE ? 1 : 0);
      int32_t ultimo = 0;
      paso([&] {
        rt::Value u;
        do {
          EnSegundoPlano([&] { u = fex->GetLastCMP(tipo, c.Sucursal); });
        } while (renuevaTicket());
        ultimo = u.isNull() ? 0 : static_cast<int32_t>(u.intValue());
        progreso(QStringLiteral("Ult. Comprobante: ") + QString::number(ultimo));
        GrabaExcepcionFE(*fex);
        if (!fex->Excepcion.isEmpty() || fex->ErrCode != QLatin1String("0")) falla(errorServicio(*fex));
      });
      // 8. The customer's document.
      QString nroDoc;
      const int16_t tipoDoc = ObtieneTipoDocAFIP(c.tipoDocCliente);
      paso([&] {
        nroDoc = sinSeparadores(c.nroDocCliente);
        if (tipoDoc == 80 && !lookup::ValidaCuit(nroDoc, c.tipoDocCliente)) {
          r.Cae.clear();
          r.vtoCae.clear();
          falla(QStringLiteral("El Cuit informado no es valido, verifiquelo y vuelva a intentarlo"));
        }
      });
      // 9. The number: the next one, or one the journal says was granted and not stored. The
      // correction outlives the save's rollback.
      int32_t numero = 0;
      const QString total = TotalFE(c);
      paso([&] {
        numero = c.Numero.trimmed().toInt();
        if (edicion() == Edicion::ProcesoDiferido) numero = ultimo + 1;
        if (RevisaNumeroFE(c, tipo, numero, ultimo, total, DocumentoFE(tipoDoc, nroDoc), desatendida, r) !=
            NumeroFE::Siguiente)
          throw AlSalir{};
      });
      // 10. The request.
      bool fallo = false;
      // The service takes the CUIT as a number: its digits.
      paso([&] { CrearFacturaWSFEX(*fex, c, tipo, numero, ctx.CuitDigitos, nroDoc, fallo); });
      // 11. The authorisation: the intent on disk before it leaves, the grant as soon as the
      // answer is read (on the worker), as on the electronic road.
      rt::Value cae;
      paso([&] {
        rt::Value id;
        const std::shared_ptr<ws::WSFEXv1> armado = fex;
        do {
          EnSegundoPlano([&] { id = fex->GetLastID(); });
        } while (renuevaTicket());
        // A new login gives a new component: the voucher built again on it.
        if (fex != armado) CrearFacturaWSFEX(*fex, c, tipo, numero, ctx.CuitDigitos, nroDoc, fallo);
        const QString siguiente = QString::number((id.isNumeric() ? id.intValue() : 0) + 1);
        OtorgamientoCAE intento;
        intento.tipoCbte = tipo;
        intento.puntoVenta = c.Sucursal.trimmed().toInt();
        intento.numero = numero;
        intento.total = total;
        intento.documento = DocumentoFE(tipoDoc, nroDoc);
        intento.fecha = c.fechaComprobante.trimmed();
        progreso(QStringLiteral("Solicitando Cae"));
        for (;;) {
          fex->LanzarExcepciones = false;
          AnotaPedidoCAE(intento);
          EnSegundoPlano([&] {
            cae = fex->Authorize(siguiente);
            const QString otorgado = cae.isText() ? cae.textValue() : QString();
            if (!otorgado.isEmpty()) {
              OtorgamientoCAE a = intento;
              a.cae = otorgado;
              a.vencimiento = fex->vencimiento;
              AnotaCAE(a);
            } else if (!cae.isNull() && fex->Excepcion.isEmpty()) {
              // The answer read whole without a CAE: the number was not used.
              OtorgamientoCAE n = intento;
              n.estado = OtorgamientoCAE::NoOtorgado;
              AnotaEntradaCAE(n);
            }
          });
          // A token the service no longer takes: the voucher again on the new component.
          if (!renuevaTicket()) break;
          CrearFacturaWSFEX(*fex, c, tipo, numero, ctx.CuitDigitos, nroDoc, fallo);
        }
        progreso(QStringLiteral("Verificando"));
      });
      // 12. The judgement: each test whose condition holds.
      paso([&] {
        if (!fex->Excepcion.isEmpty()) {
          fallo = true;
          GrabaLog(log, fex->Traceback, false);
          progreso(fex->Traceback);
        }
        if (!fex->ErrMsg.isEmpty() && fex->ErrCode != QLatin1String("0")) {
          fallo = true;
          GrabaLog(log, fex->ErrMsg, false);
          progreso(QStringLiteral("Error de AFIP : ") + fex->ErrMsg);
        }
        const bool vacia = cae.isText() && cae.textValue().isEmpty();
        if (vacia || (!fex->Resultado.isEmpty() && !esA(fex->Resultado))) {
          fallo = true;
          progreso(QStringLiteral("No se asignó CAE (Rechazado). Observación (motivos): ") + fex->Obs);
        } else if (!fex->Obs.isEmpty() && fex->Obs != QLatin1String("00")) {
          progreso(QStringLiteral("Se asignó CAE pero con advertencias. Observación (motivos): ") + fex->Obs);
        }
        fex->LanzarExcepciones = true;
      });
      // 13. The outcome.
      paso([&] {
        // The operator reads why: the fault, else the service's error, else its reasons for the refusal.
        if (fallo) {
          QString motivo = errorServicio(*fex);
          if (motivo.isEmpty() && !fex->Obs.isEmpty())
            motivo = QStringLiteral("Rechazado por el servicio: ") + fex->Obs;
          falla(motivo);
        }
        const QString texto = cae.isText() ? cae.textValue() : QString();
        progreso(QStringLiteral("CAE Obtenido: ") + texto);
        if (!texto.isEmpty()) {
          r.success = true;
          r.Mensaje.clear();
          r.Cae = texto;
          r.vtoCae = fex->vencimiento;
          return;
        }
        progreso(QStringLiteral("REQ:") + PedidoSinTicket(*fex));
        progreso(QStringLiteral("RESP:") + fex->XMLResponse);
        r.success = false;
      });
    } catch (const AlSalir&) {
    }
    salida = true;
  });
  // 14. The exit step.
  if (completa && salida) TerminaDisplayFE(r);
  return r;
}

}  // namespace einvoice
