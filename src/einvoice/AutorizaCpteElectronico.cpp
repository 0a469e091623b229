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
#include "einvoice/NumeracionFE.h"
#include "lookup/Cuit.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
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


QString sinSeparadores(QString nro) {
  for (QChar ch : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('/'), QLatin1Char('.')}) nro.remove(ch);
  return nro;
}

// What the operator is told of a failed call: the component's fault, else the service's own
// errors and observations with their codes.
QString mensajeServicio(const ws::WSFEv1& fe) {
  if (!fe.Excepcion.isEmpty()) return fe.Excepcion;
  QStringList partes;
  if (!fe.ERRORES.isEmpty()) partes << QStringLiteral("Errores del servicio: ") + fe.ERRORES.join(QStringLiteral("; "));
  if (!fe.OBSERVACIONES.isEmpty())
    partes << QStringLiteral("Observaciones del servicio: ") + fe.OBSERVACIONES.join(QStringLiteral("; "));
  return partes.join(QStringLiteral(" - "));
}

// Tells the operator (unless nobody is there) and the progress log.
void avisa(const QString& texto, bool desatendida) {
  for (const QString& l : texto.split(QStringLiteral("\r\n"))) progreso(l);
  if (!desatendida) ui::MsgBox(texto, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Aviso al operador"));
}

}  // namespace

AutorizacionFE& autorizacionFE() {
  if (!modulo().ruta) modulo().ruta = std::make_unique<AutorizacionFE>();
  return *modulo().ruta;
}

void fijaAutorizacionFE(std::unique_ptr<AutorizacionFE> a) { modulo().ruta = std::move(a); }

QString DocumentoFE(int16_t tipoDoc, const QString& nro) { return QString::number(tipoDoc) + QLatin1Char('/') + nro; }

QString TotalFE(const clsCpteElect& c) { return common::NormalizaDecimal(common::FmtMoneda(c.importeTotal, -3, false), 2, false); }

bool EsTipoExportacion(int tipoCbte) { return tipoCbte == 19 || tipoCbte == 20 || tipoCbte == 21; }

bool LiquidaPendientesFE(bool exportacion, const ConsultaPedidoCAE& consulta, QString& motivo) {
  if (!hayTransaccion()) SincronizaDiarioCAE();
  for (const OtorgamientoCAE& o : LeeDiarioCAE()) {
    if (o.estado != OtorgamientoCAE::Pedido || EsTipoExportacion(o.tipoCbte) != exportacion) continue;
    const QString pv = QString::number(o.puntoVenta).rightJustified(4, QLatin1Char('0'));
    const QString cual = QStringLiteral("%1-%2 (tipo %3)").arg(pv).arg(o.numero, 8, 10, QLatin1Char('0')).arg(o.tipoCbte);
    RespuestaPedidoCAE q;
    EnSegundoPlano([&] { q = consulta(o); });
    if (q.estado == RespuestaPedidoCAE::Otorgado) {
      OtorgamientoCAE a = o;
      a.cae = q.cae;
      a.vencimiento = q.vencimiento;
      if (a.fecha.isEmpty()) a.fecha = q.fecha;
      AnotaCAE(a);
      progreso(QStringLiteral("Pedido sin respuesta ") + cual + QStringLiteral(": autorizado con el CAE ") + q.cae);
      continue;
    }
    if (q.estado == RespuestaPedidoCAE::NoOtorgado) {
      AnotaEstadoCAE(o.tipoCbte, o.puntoVenta, o.numero, OtorgamientoCAE::NoOtorgado);
      progreso(QStringLiteral("Pedido sin respuesta ") + cual + QStringLiteral(": no fue autorizado"));
      continue;
    }
    motivo = QStringLiteral("No se pudo consultar al servicio de facturación electrónica si autorizó el comprobante ") +
             cual + QStringLiteral(" pedido antes sin respuesta: ") + q.motivo +
             QStringLiteral(". Vuelva a intentarlo cuando el servicio responda.");
    return false;
  }
  if (!hayTransaccion()) SincronizaDiarioCAE();
  return true;
}

rt::Value UltimoSinPendientesFE(int16_t tipo, const QString& sucursal, const rt::Value& ultimo, QStringList& esperando) {
  const int n = ultimo.isNull() ? 0 : static_cast<int>(ultimo.intValue());
  const std::optional<OtorgamientoCAE> o = n > 0 ? BuscaCAE(tipo, sucursal.trimmed().toInt(), n) : std::nullopt;
  if (!o || o->estado != OtorgamientoCAE::Otorgado) return ultimo;
  const QString d = DescribeOtorgamiento(*o);
  if (!esperando.contains(d)) esperando << d;
  return rt::Value(static_cast<int32_t>(n - 1));
}

void AvisaPendientesFE(const QStringList& esperando, bool desatendida) {
  if (esperando.isEmpty()) return;
  avisa(QStringLiteral("Hay comprobantes autorizados por la AFIP que no quedaron grabados:\r\n") +
            esperando.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\nGrabe la misma venta (mismo tipo, punto de venta, total y documento del cliente) "
                           "para que tome ese CAE; otra venta lo deja en la lista de pendientes."),
        desatendida);
}

NumeroFE RevisaNumeroFE(const clsCpteElect& c, int16_t tipo, int32_t numero, int32_t ultimo, const QString& total,
                        const QString& doc, bool desatendida, ResCpteEleC& r) {
  const int pv = c.Sucursal.trimmed().toInt();
  if (numero == ultimo + 1) {
    // A grant shown earlier for a sale like this one (the series went on without it): the
    // operator says whether it is that sale, which then takes its own number, not a new CAE.
    if (desatendida) return NumeroFE::Siguiente;
    for (const OtorgamientoCAE& o : LeeDiarioCAE()) {
      if (o.estado != OtorgamientoCAE::Mostrado || o.tipoCbte != tipo || o.puntoVenta != pv || o.total != total ||
          o.documento != doc)
        continue;
      const QString nro = QString::number(o.numero).rightJustified(8, QLatin1Char('0'));
      if (ui::MsgBox(QStringLiteral("Esta venta coincide con un comprobante autorizado por la AFIP que no quedó "
                                    "grabado:\r\n") +
                         DescribeOtorgamiento(o) + QStringLiteral("\r\n¿Es la misma venta?"),
                     ui::vbYesNo | ui::vbQuestion, QStringLiteral("Aviso al operador")) == ui::vbYes) {
        r.success = false;
        r.Mensaje = QStringLiteral("Esta venta ya fue autorizada con el CAE ") + o.cae +
                    QStringLiteral(": cambie el número del comprobante a ") + nro +
                    QStringLiteral(" y vuelva a grabar; no se pide otro CAE.");
        return NumeroFE::Falla;
      }
    }
    return NumeroFE::Siguiente;
  }
  // A number already used: its own grant, when it is waiting for this very sale (the series'
  // last one, or an earlier one shown to the operator and typed in by hand).
  if (numero > 0 && numero <= ultimo) {
    const std::optional<OtorgamientoCAE> o = BuscaCAE(tipo, pv, numero);
    if (o && o->conCAE() && o->total == total && o->documento == doc) {
      progreso(QStringLiteral("CAE Obtenido: ") + o->cae);
      r.success = true;
      r.Mensaje.clear();
      r.Cae = o->cae;
      r.vtoCae = o->vencimiento;
      return NumeroFE::Otorgado;
    }
    // Another sale: the grant stays in the list of pending ones, and the series goes on.
    if (o && o->estado == OtorgamientoCAE::Otorgado && numero == ultimo) {
      AnotaEstadoCAE(tipo, pv, numero, OtorgamientoCAE::Mostrado);
      avisa(QStringLiteral("El número autorizado por la AFIP no quedó grabado y esta venta es otra:\r\n") +
                DescribeOtorgamiento(*o) +
                QStringLiteral("\r\nQueda en la lista de comprobantes autorizados pendientes; la venta se graba "
                               "con el número siguiente."),
            desatendida);
    }
  }
  r.UltimoNumero = QString::number(ultimo);
  AnotaCorreccionNumeracion(c.TC, c.Sucursal, QString::number(ultimo + 1), c.Letra);
  r.success = false;
  r.Mensaje = QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo...");
  return NumeroFE::Falla;
}

bool RenuevaTicketFE(CaminoWS camino, const QStringList& errores, const QString& unidad, ResCpteEleC& r,
                     rt::StepRunner& paso, ContextoLogin& ctx) {
  for (const QString& e : errores) progreso(e);
  progreso(QStringLiteral("El servicio no acepta el ticket de acceso: se pide uno nuevo"));
  DescartaTicketAcceso(ctx);
  return EtapaLogin(camino, unidad, r, paso, ctx);
}


int AutorizacionFE::ManejaError(const rt::RuntimeError& e) {
  return common::ManejaError(e, 18, QStringLiteral("Aviso al operador!!"));
}

bool HayCorreccionNumeracion() { return modulo().correccion.has_value(); }

void AnotaCorreccionNumeracion(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra) {
  modulo().correccion = Correccion{tc, sucursal, numero, letra};
  AplicaCorreccionNumeracion();
}

void TrasTransaccionFE() {
  AplicaCorreccionNumeracion();
  AplicaTicketCompartido();
  SincronizaDiarioCAE();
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
  // A token error (600, 601) of the last call: once per run the ticket goes, the login is done
  // again and the caller repeats the call. True when it is to be repeated.
  bool renovado = false;
  auto renuevaTicket = [&]() -> bool {
    if (renovado || !fe || !fe->ErrorDeTicket()) return false;
    renovado = true;
    if (!RenuevaTicketFE(CaminoWS::Electronico, fe->ERRORES, unidad, r, paso, ctx)) throw AlSalir{};
    fe = WSFEv1Actual();
    fe->Conectar(QString(), ctx.DireccionServicio, QString(), QString(), QString());
    GrabaExcepcionFE(*fe);
    if (!fe->Excepcion.isEmpty()) falla(fe->Excepcion);
    return true;
  };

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
      // Nothing moves a series while a request of the journal is unsettled.
      paso([&] {
        QString motivo;
        const auto consulta = [&](const OtorgamientoCAE& o) {
          RespuestaPedidoCAE q;
          const ws::WSFEv1::Consulta v = fe->CompConsultar(static_cast<int16_t>(o.tipoCbte),
                                                           QString::number(o.puntoVenta).rightJustified(4, QLatin1Char('0')), o.numero);
          if (v.existe && v.resultado.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 && !v.cae.isEmpty()) {
            q.estado = RespuestaPedidoCAE::Otorgado;
            q.cae = v.cae;
            q.vencimiento = v.vencimiento;
            q.fecha = v.fecha;
            return q;
          }
          // Unknown to the service (its error 602 alone) or not approved: the number is free.
          bool sinDatos = !v.existe && fe->Excepcion.isEmpty();
          for (const QString& e : fe->ERRORES)
            if (!e.startsWith(QLatin1String("602:"))) sinDatos = false;
          if (v.existe || sinDatos) q.estado = RespuestaPedidoCAE::NoOtorgado;
          else q.motivo = mensajeServicio(*fe);
          return q;
        };
        while (!LiquidaPendientesFE(false, consulta, motivo))
          if (!renuevaTicket()) falla(motivo);
      });
      // 6. Check mode. A series whose last authorised number is a grant still waiting for its
      // voucher keeps its book at that number: the same sale saved again takes that CAE.
      if (verifica) {
        QStringList esperando;
        paso([&] {
          VerificaPuntosDeVenta(c, unidad, r, [&](int16_t tipo, const QString& sucursal) {
            rt::Value u;
            EnSegundoPlano([&] { u = fe->CompUltimoAutorizado(tipo, sucursal); });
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
        for (;;) {
          rt::Value u;
          EnSegundoPlano([&] { u = fe->CompUltimoAutorizado(tipo, c.Sucursal); });
          if (renuevaTicket()) continue;
          ultimo = u.isNull() ? 0 : static_cast<int32_t>(u.intValue());
          break;
        }
        progreso(QStringLiteral("Ult. Comprobante: ") + QString::number(ultimo));
        GrabaExcepcionFE(*fe);
        if (!fe->Excepcion.isEmpty()) falla(fe->Excepcion);
        for (const QString& e : fe->ERRORES) progreso(e);
        if (!fe->ERRORES.isEmpty()) falla(mensajeServicio(*fe));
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
      const QString total = TotalFE(c);
      const int pv = c.Sucursal.trimmed().toInt();
      paso([&] {
        numero = c.Numero.trimmed().toInt();
        if (edicion() == Edicion::ProcesoDiferido) numero = ultimo + 1;
        if (RevisaNumeroFE(c, tipo, numero, ultimo, total, DocumentoFE(tipoDoc, nroDoc), desatendida, r) != NumeroFE::Siguiente)
          throw AlSalir{};
      });
      // 10. The request.
      paso([&] {
        const QString motivo = CrearFacturaWSFE(*fe, c, tipo, tipoDoc, nroDoc, numero, ctx.CuitDigitos);
        if (!motivo.isEmpty()) falla(motivo);
      });
      // 11. The CAE request: the intent on disk before it leaves, the grant as soon as the
      // answer is read (on the worker, before anything else runs), so that a process killed at
      // any moment leaves what the next run settles.
      QString cae;
      paso([&] {
        fe->Reprocesar = true;
        OtorgamientoCAE intento;
        intento.tipoCbte = tipo;
        intento.puntoVenta = pv;
        intento.numero = numero;
        intento.total = total;
        intento.documento = DocumentoFE(tipoDoc, nroDoc);
        intento.fecha = c.fechaComprobante.trimmed();
        AnotaPedidoCAE(intento);
        progreso(QStringLiteral("Solicitando Cae"));
        for (;;) {
          EnSegundoPlano([&] {
            cae = fe->CAESolicitar();
            if (!cae.isEmpty()) {
              OtorgamientoCAE a = intento;
              a.cae = cae;
              a.vencimiento = fe->vencimiento;
              AnotaCAE(a);
            } else if (fe->Excepcion.isEmpty() && fe->Resultado.trimmed().compare(QLatin1String("R"), Qt::CaseInsensitive) == 0) {
              // A rejection read whole: the number was not used.
              OtorgamientoCAE n = intento;
              n.estado = OtorgamientoCAE::NoOtorgado;
              AnotaEntradaCAE(n);
            }
          });
          // A token the service no longer takes was refused before the voucher was read.
          if (!renuevaTicket()) break;
          fe->Reprocesar = true;
          const QString motivo = CrearFacturaWSFE(*fe, c, tipo, tipoDoc, nroDoc, numero, ctx.CuitDigitos);
          if (!motivo.isEmpty()) falla(motivo);
        }
        progreso(QStringLiteral("Verificando"));
        for (const QString& e : fe->ERRORES) progreso(e);
        for (const QString& o : fe->OBSERVACIONES) progreso(QStringLiteral("Observación: ") + o);
        progreso(QStringLiteral("CAE Obtenido: ") + cae);
      });
      // 12. The judgement.
      paso([&] {
        if (!fe->ERRORES.isEmpty() && cae.isEmpty()) {
          progreso(QStringLiteral("REQ:") + PedidoSinTicket(*fe));
          progreso(QStringLiteral("RESP:") + fe->XMLResponse);
          falla(mensajeServicio(*fe));
        }
        GrabaExcepcionFE(*fe);
        if (!fe->Excepcion.isEmpty()) {
          progreso(QStringLiteral("LISTANDO EXCEPCIONES"));
          falla(fe->Excepcion);
        }
        if (!cae.isEmpty()) {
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
          const QString servicio = mensajeServicio(*fe);
          falla(servicio.isEmpty() ? msg : servicio);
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
