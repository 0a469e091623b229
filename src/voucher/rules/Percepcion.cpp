// The customer's gross-income perception: the code into the header, and the voucher's rate
// (totals::EstadoTotales::AlicuotaIIBB) from the agency's query at its point of sale, the
// province's registry and the city's registry.
#include "voucher/rules/Reglas.h"

#include "common/Formato.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ws/Inet.h"
#include "totals/TotalesEntorno.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/ModIIBBRetPercOnLine.h"
#include "voucher/rules/PadronIIBB.h"
#include "voucher/rules/frmStatusPeticionRentas.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QObject>

namespace voucher {

namespace {

// The reply is examined up to this size, in one piece.
constexpr qsizetype kTrozoRespuestaRentas = 4096;

// Keys and clicks are swallowed while the agency answers, so that no other rule starts in the
// middle of this one; timers and repaints go on.
class SinEntradaUsuario : public QObject {
 public:
  SinEntradaUsuario() { QCoreApplication::instance()->installEventFilter(this); }
  ~SinEntradaUsuario() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::InputMethod:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
        return true;
      default:
        return false;
    }
  }
};

// Until the transfer ends; the control's own time-outs bound the wait (a transfer that times
// out ends with an empty reply).
void esperaTransferencia(ws::Inet& inet) {
  if (!inet.StillExecuting() || !QCoreApplication::instance()) return;
  QEventLoop espera;
  QObject::connect(&inet, &ws::Inet::finished, &espera, &QEventLoop::quit);
  SinEntradaUsuario filtro;
  if (inet.StillExecuting()) espera.exec();
}

QString cuatroDigitos(const QString& texto) { return rt::Format(rt::Value(texto), QStringLiteral("0000")); }

// The names the old file functions refused; a path holding one is failure 52.
bool nombreInvalido(const QString& ruta) {
  for (QChar c : ruta)
    if (c.unicode() < 32 || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|') ||
        c == QLatin1Char('"'))
      return true;
  return false;
}

void validaRuta(const QString& ruta) {
  if (nombreInvalido(ruta)) throw rt::RuntimeError(52, QStringLiteral("Nombre o número de archivo incorrecto"));
}

// A path that finds at least one file: the file itself, or any file of a folder written with
// its final separator.
bool hallaArchivo(const QString& ruta) {
  validaRuta(ruta);
  const QFileInfo fi(ruta);
  if (fi.isFile()) return true;
  if ((ruta.endsWith(QLatin1Char('/')) || ruta.endsWith(QLatin1Char('\\'))) && fi.isDir())
    return !QDir(ruta).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
  return false;
}

// A path that names an existing file or folder.
bool existeRuta(const QString& ruta) {
  validaRuta(ruta);
  return !ruta.isEmpty() && QFileInfo::exists(ruta);
}

QString aFecha(const QString& ddmmaaaa) {
  return ddmmaaaa.mid(0, 2) + QLatin1Char('/') + ddmmaaaa.mid(2, 2) + QLatin1Char('/') + ddmmaaaa.mid(4, 4);
}

}  // namespace

int32_t Reglas::BuscaCuitPadronIIBBPciaBsAs(QString& Archivo, QString& CuitBuscado, QString& FechaEmision,
                                            QString& FechaValidaDesde, QString& FechaValidaHasta,
                                            rt::Money& AlicuotaDePercepcion, rt::Money& AlicuotaDeRetencion) {
  return BuscaPadronPciaBsAs(form.TextoCaja("fecha"), Archivo, CuitBuscado, FechaEmision, FechaValidaDesde,
                             FechaValidaHasta, AlicuotaDePercepcion, AlicuotaDeRetencion);
}

int32_t Reglas::BuscaCuitPadronIIBBAGIP(QString& Archivo, QString& CuitBuscado, QString& FechaEmision,
                                        QString& FechaValidaDesde, QString& FechaValidaHasta,
                                        rt::Money& AlicuotaDePercepcion, rt::Money& AlicuotaDeRetencion) {
  return BuscaPadronAGIP(form.TextoCaja("fecha"), Archivo, CuitBuscado, FechaEmision, FechaValidaDesde,
                         FechaValidaHasta, AlicuotaDePercepcion, AlicuotaDeRetencion);
}

namespace {

// One run of VerificaAlicPerc: the rule, its runner and the rate it settles.
struct VerificacionPercepcion {
  VerificacionPercepcion(Reglas& r, FrmMvVentas& f, rt::StepRunner& p) : reglas(r), form(f), paso(p) {}

  Reglas& reglas;
  FrmMvVentas& form;
  rt::StepRunner& paso;
  QString& alicuota = data::estado<totals::EstadoTotales>().AlicuotaIIBB;
  data::DB_Dll& base = data::gDB();
  QString cuenta, sucursal;
  bool agencia = true;

  QString dato(const QString& tabla, const QString& cta, const QString& columna, const QString& clave) const {
    return base.DatosTabla(tabla, cta, columna, clave, rt::Value(int32_t(8)), QString(), true, false);
  }

  // The registry step of one file; false when the voucher lies outside the file's validity,
  // which ends the rule.
  bool registro(bool ciudad) {
    const QString clave = ciudad ? QStringLiteral("RUTA_PADRON_IIBB_AGIP") : QStringLiteral("RUTA_PADRON_IIBB_PCIA_BSAS");
    QString emision, desde, hasta;
    rt::Money percepcion, retencion;
    auto lee = [&](const QString& cuit) -> int32_t {
      QString carpeta = data::Cfg(clave), buscado = cuit;
      retencion = rt::Money();
      return ciudad ? reglas.BuscaCuitPadronIIBBAGIP(carpeta, buscado, emision, desde, hasta, percepcion, retencion)
                    : reglas.BuscaCuitPadronIIBBPciaBsAs(carpeta, buscado, emision, desde, hasta, percepcion, retencion);
    };
    int32_t cabecera = 1;
    paso([&] { cabecera = lee(QStringLiteral("ELPRIMERO")); });
    if (cabecera == 0) return true;
    paso([&] { emision = aFecha(emision); });
    paso([&] { desde = aFecha(desde); });
    paso([&] { hasta = aFecha(hasta); });
    int32_t hallado = 1;
    if (data::CfgEsSi(data::Cfg(QStringLiteral("AgenteRecaudacionIIBBNoValidaFechaPadron")))) {
      paso([&] { hallado = lee(form.TextoCaja("DOCUMENTONUMERO")); });
    } else {
      bool fuera = true;
      paso([&] {
        const QDate f = rt::CDate(rt::Value(form.TextoCaja("Fecha"))).date();
        fuera = f < rt::CDate(rt::Value(desde)).date() || f > rt::CDate(rt::Value(hasta)).date();
      });
      if (fuera) {
        const QString archivo = ciudad ? QStringLiteral("de la Ciudad de BS AS (AGIP)") : QStringLiteral("Pcia de BS AS");
        paso([&] {
          ui::MsgBox(QStringLiteral("Atención el archivo padrón de contribuyentes ") + archivo +
                         QStringLiteral(" esta desactualizado, su fecha de emision es: ") + emision +
                         QStringLiteral(" y las alicuotas informadas son validas para comprobantes emitidos entre ") +
                         desde + QStringLiteral(" y ") + hasta +
                         QStringLiteral(", verifiquelo en configuracion y vuelva a intentarlo!!!"),
                     ui::vbCritical, QStringLiteral("Atención!"));
        });
        return false;
      }
      paso([&] { hallado = lee(form.TextoCaja("DOCUMENTONUMERO")); });
    }
    // The city's registry replaces a rate already obtained only when it has the customer.
    if (ciudad && hallado == 0 && !alicuota.isEmpty()) return true;
    paso([&] { alicuota = rt::CStr(rt::Value(percepcion)); });
    return true;
  }

  // 1-2. Voucher types that carry no perception, and only a perception agent perceives. False:
  // the rule ends.
  bool percibe() {
    bool sinPercepcion = true;
    paso([&] {
      const QString tc = form.tipos().FNTC();
      sinPercepcion = false;
      for (const char* t : {"REC", "RM", "PR", "FP", "NCFP", "NP"})
        if (tc.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) sinPercepcion = true;
    });
    if (sinPercepcion) {
      alicuota.clear();
      return false;
    }
    bool noAgente = true;
    paso([&] { noAgente = !data::EsAgentePercepcion(); });
    return !noAgente;
  }

  // 3. The customer's code for this point of sale.
  void codigoCliente() {
    paso([&] { cuenta = form.TextoCaja("CUENTA").trimmed(); });
    paso([&] { sucursal = cuatroDigitos(form.TextoCaja("SUCURSAL").trimmed()); });
    bool enLinea = true;
    paso([&] {
      enLinea = cuatroDigitos(data::Cfg(QStringLiteral("PuntoVentaRentas")).trimmed())
                    .compare(sucursal, Qt::CaseInsensitive) == 0;
    });
    paso([&] {
      const QString codigo = enLinea ? dato(QStringLiteral("MA_CUENTASADIC"), cuenta, QStringLiteral("RETIBR_IdRetencionOnLine"),
                                            QStringLiteral("Codigo"))
                                     : dato(QStringLiteral("MA_CUENTASADIC"), cuenta, QStringLiteral("RETIBR_IdRetencion"),
                                            QStringLiteral("Codigo"));
      if (QLineEdit* c = form.CampoCabecera(QStringLiteral("RETIBR_IdRetencion"))) c->setText(codigo.trimmed());
    });
  }

  // 4. A rate already obtained stands.
  bool hayAlicuota() {
    bool hay = true;
    paso([&] { hay = !alicuota.isEmpty(); });
    return hay;
  }

  // 5. The agency's point of sale; an empty setting makes every one the agency's. True when the
  // agency is asked.
  bool consultaAgencia() {
    paso([&] {
      QString pv = data::Cfg(QStringLiteral("PuntoVentaRentas")).trimmed();
      if (!pv.isEmpty()) pv = cuatroDigitos(pv);
      agencia = pv.isEmpty() || sucursal.compare(pv, Qt::CaseInsensitive) == 0;
    });
    bool consulta = true;
    paso([&] { consulta = data::CfgEsSi(data::Cfg(QStringLiteral("UsaIIBBRetPercOnLine"))) && agencia; });
    return consulta;
  }

  // 6. The agency's query; false when the registry it fell back on ends the rule.
  bool agenciaRentas() {
    bool sinCodigos = true;
    paso([&] {
      sinCodigos = dato(QStringLiteral("Vt_Clientes"), cuenta, QStringLiteral("RETIBR_IdRetencion"), QStringLiteral("Codigo"))
                       .trimmed()
                       .isEmpty() &&
                   dato(QStringLiteral("MA_CUENTASADIC"), cuenta, QStringLiteral("RETIBR_IdRetencionOnLine"),
                        QStringLiteral("Codigo"))
                       .trimmed()
                       .isEmpty();
    });
    if (sinCodigos) return true;
    const QByteArray respuesta = pideAlicuota();
    const RespuestaRentas leida = LeeRespuestaRentas(respuesta);
    if (leida.Exito) {
      paso([&] { alicuota = rt::CStr(rt::Value(leida.Alicuota)); });
      return true;
    }
    if (!respuesta.trimmed().isEmpty()) {
      // A text whose tag pair is missing cannot be taken out: failure 5 first.
      auto sinPar = [&] {
        throw rt::RuntimeError(rt::kErrInvalidProcedureCall, QStringLiteral("Llamada a procedimiento o argumento no válidos"));
      };
      if (!leida.HayTipoError) paso(sinPar);
      if (!leida.HayMensajeError) paso(sinPar);
      paso([&] { ui::MsgBox(TextoErrorRentas(leida), ui::vbCritical, QStringLiteral("Atención - Rentas")); });
    }
    bool conPadron = true;
    paso([&] { conPadron = !data::Cfg(QStringLiteral("RUTA_PADRON_IIBB_PCIA_BSAS")).trimmed().isEmpty(); });
    if (!conPadron) return true;
    int respuestaOperador = ui::vbYes;
    paso([&] {
      respuestaOperador = ui::MsgBox(QStringLiteral("Desea Buscar por Padron?"), ui::vbYesNo, QStringLiteral("Aviso al operador"));
    });
    return respuestaOperador == ui::vbYes ? registro(false) : true;
  }

  // The request of the month's rate and its reply.
  QByteArray pideAlicuota() {
    QString primerDia, ultimoDia, cuit;
    paso([&] {
      const QDate f = rt::CDate(rt::Value(form.TextoCaja("Fecha"))).date();
      const QString mes = QString::number(f.month()), anio = QString::number(f.year());
      primerDia = QStringLiteral("01/") + mes + QLatin1Char('/') + anio;
      ultimoDia = QString::number(common::DiasDelMes(mes, anio)) + QLatin1Char('/') + mes + QLatin1Char('/') + anio;
    });
    paso([&] { cuit = dato(QStringLiteral("Vt_Clientes"), cuenta, QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("CODIGO")); });
    // A request that never started has no reply; what the control kept of an earlier one
    // is not this customer's.
    bool enviada = false;
    paso([&] {
      QString d = primerDia, h = ultimoDia, c = cuit;
      ConsultaAlicuotaRentas(form.Inet1, d, h, c);
      enviada = true;
    });
    paso([&] {
      frmStatusPeticionRentas& ventana = frmStatusPeticionRentas::instancia();
      ventana.PonMensaje(QStringLiteral("Solicitando Alícuota de IIBB"));
      ventana.Muestra();
    });
    paso([&] { esperaTransferencia(form.Inet1); });
    paso([&] { frmStatusPeticionRentas::instancia().Unload(); });
    QByteArray respuesta;
    paso([&] {
      if (enviada) respuesta = form.Inet1.GetChunk(kTrozoRespuestaRentas);
    });
    return respuesta;
  }

  // 7. The province's registry without a question.
  bool padronProvincia() {
    bool conPadron = true;
    paso([&] {
      const QString ruta = data::Cfg(QStringLiteral("RUTA_PADRON_IIBB_PCIA_BSAS"));
      conPadron = !ruta.trimmed().isEmpty() && hallaArchivo(ruta);
    });
    return conPadron ? registro(false) : true;
  }

  // 8. The city's registry, at the agency's point of sale.
  void padronCiudad() {
    bool ciudad = true;
    paso([&] {
      const QString ruta = data::Cfg(QStringLiteral("RUTA_PADRON_IIBB_AGIP"));
      ciudad = data::CfgEsSi(data::Cfg(QStringLiteral("UsaIIBBRetPercAGIP"))) && agencia && !ruta.trimmed().isEmpty() &&
               existeRuta(ruta);
    });
    if (ciudad) registro(true);
  }
};

}  // namespace

void Reglas::VerificaAlicPerc() {
  // Every failure is shown (52, a bad file name, passes in silence) and the rule goes on with
  // the next statement; a failing test runs what it guards.
  rt::StepRunner paso(QStringLiteral("VerificaAlicPerc"), [](rt::RuntimeError& e) {
    if (e.number() != 52)
      ui::MsgBox(QStringLiteral("ERROR") + QString::number(e.number()) + QLatin1Char(' ') + e.description(),
                 ui::vbCritical, QStringLiteral("ATENCION"));
    return rt::kRespuestaIgnorar;
  });
  VerificacionPercepcion v(*this, form, paso);
  paso.ejecuta([&] {
    if (!v.percibe()) return;
    v.codigoCliente();
    if (v.hayAlicuota()) return;
    const bool sigue = v.consultaAgencia() ? v.agenciaRentas() : v.padronProvincia();
    if (!sigue) return;
    v.padronCiudad();
  });
}

}  // namespace voucher
