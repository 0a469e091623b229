// The steps that follow a committed save: the point-of-sale replay of an order, the release of
// a cancelling credit note, the action log, the fiscal print with its amount adjustment or its
// annulment, the certificate's source movement, the order sending, coupons and the
// certificate's amounts. The voucher is committed already: each statement here commits on its
// own, only the amount adjustment is one transaction of its own.
#include "voucher/save/Grabacion.h"

#include "accounting/ast.h"
#include "common/AccionesCpte.h"
#include "common/Codigos.h"
#include "common/ManejaError.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "fiscal/ImprimirCpteFiscal.h"
#include "fiscal/PendientesFiscales.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "printing/ImpresoraComprobante.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

using data::gDB;

namespace voucher {

namespace {

using common::sinBlancos::es;

QString lit(const QString& texto) { return gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }
QString num(rt::Money importe) { return gDB().SQLValue(rt::Value(importe), QStringLiteral("@")); }
QString plano(rt::Money importe) { return rt::CStr(rt::Value(importe)); }
QString tipo4(const QString& tc) { return helper::utiles().AjustaCodigo(tc.trimmed(), 4); }

// The rows of one voucher by its type and its point of sale, number and letter.
QString condicionCpte(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra) {
  return QStringLiteral(" WHERE TC = ") + lit(tipo4(tc)) + QStringLiteral(" AND SUCURSAL = ") + lit(sucursal) +
         QStringLiteral(" AND NUMERO = ") + lit(numero) + QStringLiteral(" AND LETRA = ") + lit(letra);
}

// A statement run at once on the main connection; its errors are left for the caller to read.
void corre(QString sql) {
  long afectadas = 0;
  gDB().gCnn().errors().Clear();
  gDB().EjecutaConsultaSQL(sql, afectadas);
}

// The type the entry rows of a voucher type are written under: its accounting equivalent.
QString tipoAsiento(const QString& tc) {
  const QString equivalente = accounting::ObtieneTCEquivalente(tc.trimmed()).trimmed();
  return equivalente.isEmpty() ? tc.trimmed() : equivalente;
}

struct Cursor {
  bool activo = false;
  void pone() {
    if (activo) return;
    helper::utiles().RelojArena(1);
    activo = true;
  }
  void quita() {
    if (!activo) return;
    helper::utiles().RelojArena(0);
    activo = false;
  }
  ~Cursor() { quita(); }
};

// The print settings (the printing library's) as the fiscal print asks them (a delivery note's
// copies).
class ImpresoraDelFormulario : public fiscal::ImpresoraComprobante {
 public:
  void ObtieneImpresoraComprobante(const QString& TC, const QString& Letra, QString& Impresora, int16_t& Copias,
                                   int32_t& Lineas, QString& DestinoDefault, QString& Usuario) override {
    int16_t lineas = static_cast<int16_t>(std::clamp<int32_t>(Lineas, INT16_MIN, INT16_MAX));
    printing::ObtieneImpresoraComprobante(TC, Letra, Impresora, Copias, lineas, DestinoDefault, Usuario);
    Lineas = lineas;
  }
};

}  // namespace

bool Grabacion::DescuentoFiscalConIVA(const QString& TC, const QString& Letra, rt::Money Descuento) {
  const bool tipo = es(TC, {"TK", "TKFC", "FC", "NC", "ND"}) || es(Letra, "B");
  return tipo && Descuento > rt::Money() && !es(Letra, "A");
}

void Grabacion::PasosPosteriores() {
  ValoresGrabacion& v = estado.Grabacion;
  const auto totales = [this] { return form.mTotales.get(); };
  const auto total = [&] { return totales() ? totales()->mTotal : rt::Money(); };
  const auto tienePagos = [&] { return totales() && totales()->mTienePagos; };
  const auto caja = [this](const char* campo) {
    QLineEdit* b = form.CampoCabecera(QLatin1String(campo));
    return b ? b->text().trimmed() : QString();
  };
  const auto mensaje = [this](const QString& texto) {
    if (form.LblMsj) form.LblMsj->setText(texto);
  };
  // After the commit a failure raised by a step is reported like any before the batch: Retry
  // runs it again, Ignore goes on. Leaving skips the remaining steps but never turns the
  // committed voucher into a failed save.
  rt::StepRunner paso(QStringLiteral("ACTUALIZAR DATOS"), [](rt::RuntimeError& e) {
    return gDB().TratamientoErrores(e, 18, QStringLiteral("ACTUALIZAR DATOS"));
  });
  Cursor cursor;
  QString tc;
  QString id = v.IdComprobante;
  const QString tcAplicado = v.TCOrigen;
  const QString idAplicado = v.IdAplicado;

  paso.ejecuta([&] {
    paso([&] { tc = form.tipos().FNTC().trimmed(); });
    // The next number of the series is recorded inside the save's batch, not here.
    paso([&] {
      if (es(tc, "NP")) GrabaEnServerRemoto(estado.TextoLote);
    });
    paso([&] {
      if (!estado.mDatosConError && es(tc, {"NC", "NCFP"}) && estado.CpteViaje.trimmed().isEmpty())
        LiberaAplicacionesNC(tcAplicado, idAplicado, total(), id, tc);
    });
    paso([&] { common::RegistraAccionCpte(estado.TCGrabacion, estado.IdCpteGrabacion, plano(total()), true, false); });
    paso([&] {
      v.EnTransaccion = false;
      common::CierraTransaccionesPendientes();
    });

    if (!estado.mDatosConError) {
      QString sucursal, numero, letra;
      paso([&] {
        sucursal = caja("SUCURSAL");
        numero = caja("NUMERO");
        letra = caja("LETRA");
        id = sucursal + numero + letra;
      });
      if (estado.mDestinoFiscal && !modulo().gEsElectronica) {
        paso([&] { cursor.pone(); });
        rt::Money descuento, totalAntes;
        QString facturaAplicada = idAplicado, ajuste;
        paso([&] {
          const rt::Money plano = totales() ? totales()->mImporteDescuento : rt::Money();
          descuento = DescuentoFiscalConIVA(tc, letra, plano) ? fnImpDtoConIVA() : plano;
        });
        paso([&] {
          facturaAplicada = idAplicado;
          if (es(tc, {"NC", "NCFP"}) && idAplicado.isEmpty())
            facturaAplicada = ui::InputBox(QStringLiteral("INGRESE EL NRO FACTURA APLICADA:"), QStringLiteral("ATENCION"));
        });
        paso([&] {
          MuestraMensaje();
          estado.mDatosConError = false;
          mensaje(QStringLiteral("Imprimiendo en fiscal..."));
          totalAntes = total();
        });
        paso([&] {
          const EstadoCobranza& c = estado.Cobranza;
          bool segundaFalla = false;
          ajuste.clear();
          // The fitted type stays in the library: the save goes on with its own.
          QString tipo = tc;
          ImpresoraDelFormulario impresora;
          fiscal::UsaImpresoraComprobante usa(&impresora);
          fiscal::ImprimirCpteFiscal(estado.mDatosConError, tipo, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1),
                                     QStringLiteral("0"), totales(), segundaFalla, 3, QString(), QString(), QString(),
                                     QString(), QString(), QString(), c.TotalCobroEfectivo, c.TotalCobroCheques,
                                     c.TotalCobroTarjetas, descuento, ajuste, facturaAplicada, c.DescripcionCobroTarjeta,
                                     QStringLiteral("Tarjeta "));
        });
        // The controller closed it: the voucher no longer awaits (a failure's annulment takes the
        // row with it).
        paso([&] {
          if (!estado.mDatosConError) fiscal::BorraPendiente(tc, id);
        });
        paso([&] { mensaje(QStringLiteral("Actualizando Servidor..")); });
        paso([&] {
          if (ajuste != QLatin1String("AJUSTARIMPORTES") || estado.mDatosConError) return;
          ajuste.clear();
          AjustaImportesFiscales(tc, id, totalAntes);
        });
        paso([&] { cursor.quita(); });
        paso([&] {
          if (estado.mDatosConError) AnulaPorErrorFiscal(tc, id);
        });
      }
    }

    paso([&] {
      const QString clave = estado.ClaveCertificadoOrigen;
      if (clave.trimmed().isEmpty()) return;
      const QString sql = QStringLiteral("UPDATE V_MV_STOCK SET CONTROLADOPOR = ") + lit(clave.trimmed()) +
                          QStringLiteral(" WHERE TC = ") + lit(clave.mid(0, 2)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                          lit(clave.mid(2, 13)) + QStringLiteral(" AND IDCOMPLEMENTO = ") +
                          QString::number(static_cast<int64_t>(rt::Val(clave.right(4))));
      corre(sql);
      if (!gDB().gCnn().errors().isEmpty()) ui::MsgBox(gDB().gCnn().errors().first().description, ui::vbOKOnly);
    });
    paso([&] { verificarEnvioRemoto(tc, id); });
    paso([&] {
      if (es(tc, {"FC", "TK", "FP", "TKFC"}) && !estado.mDatosConError) form.acciones().ImprimeCupones(tc, id, false);
    });
    paso([&] {
      if (es(tc, "PR") && es(data::Cfg(QStringLiteral("usaCertificadoAvance")), "SI"))
        form.acciones().ActualizaMaterialesManoObra(tc, id, false);
    });
  });
}

void Grabacion::AjustaImportesFiscales(const QString& TC, const QString& SucNroLetra, rt::Money TotalAntes) {
  ValoresGrabacion& v = estado.Grabacion;
  DatosAsiento& a = estado.mDatosAsiento;
  const totals::clsTotales* t = form.mTotales.get();
  const QString sucursal = SucNroLetra.mid(0, 4), numero = SucNroLetra.mid(4, 8), letra = SucNroLetra.mid(12, 1);

  estado.ListaDeSentencias = QStringList{QString()};
  a.TotalDebe = a.TotalHaber = rt::Money();
  // The rows are named as they were written: under the type's accounting equivalent.
  AgregaSentencia(QStringLiteral("DELETE MV_ASIENTOS") + condicionCpte(tipoAsiento(TC), sucursal, numero, letra) +
                  QLatin1Char(' '));

  // The entry is built for the voucher's own type; after the batch the save holds the type whose
  // numbering it shares.
  const QString tcNumeracion = v.TC;
  const bool huboError = estado.mDatosConError;
  v.TC = tipo4(TC);
  const bool armado = ArmaAsientoVentas(true);
  v.TC = tcNumeracion;
  if (!armado) {
    // Refused and told: without the rebuilt rows the delete would leave the voucher with no entry.
    estado.mDatosConError = huboError;
    estado.ListaDeSentencias = QStringList{QString()};
    return;
  }

  if (t && t->mTienePagos) {
    const EstadoCobranza& c = estado.Cobranza;
    const rt::Money diferencia = t->mTotal - TotalAntes;
    const QString cliente = form.CampoCabecera(QStringLiteral("CUENTA"))
                                ? form.CampoCabecera(QStringLiteral("CUENTA"))->text().trimmed()
                                : QString();
    const QString donde = condicionCpte(c.TCCobranza, c.SucursalCobranza, c.NumeroCobranza, c.LetraCobranza) +
                          QStringLiteral(" AND CUENTA = ") + lit(cliente);
    AgregaSentencia(QStringLiteral("UPDATE MV_ASIENTOS SET IMPORTE = importe + ") + num(diferencia) + donde);
    AgregaSentencia(QStringLiteral("UPDATE MV_APLICACION SET IMPORTE = importe + ") + num(diferencia) + donde);
    // Paid in cash alone, the controller took the cash at its own total: the cash line holds it.
    if (c.TotalCobroEfectivo > rt::Money() && c.TotalCobroCheques <= rt::Money() && c.TotalCobroTarjetas <= rt::Money()) {
      const QString cobranza = condicionCpte(c.TCCobranza, c.SucursalCobranza, c.NumeroCobranza, c.LetraCobranza);
      const QString caja = cobranza + QStringLiteral(" AND [DEBE-HABER] = 'D' AND CUENTA <> ") + lit(cliente);
      AgregaSentencia(QStringLiteral("UPDATE MV_ASIENTOS SET IMPORTE = importe + ") + num(diferencia) + caja +
                      QStringLiteral(" AND SECUENCIA = (SELECT MAX(SECUENCIA) FROM MV_ASIENTOS") + caja + QStringLiteral(")"));
      bool fallo = false;
      long nativo = 0;
      common::GActualizarDatoScript(estado.ListaDeSentencias, fallo, nativo);
      return;
    }

    QString cuenta = data::Cfg(QStringLiteral("CompraCuentaRedondeo")).trimmed();
    if (cuenta.isEmpty()) cuenta = data::Cfg(QStringLiteral("CuentaDesCuentosOtorgados")).trimmed();
    a.Secuencia = c.SecuenciaCobranza;
    a.NumeroAsiento = c.NumeroAsientoCobranza;
    a.TC = c.TCCobranza;
    a.Sucursal = c.SucursalCobranza;
    a.Numero = c.NumeroCobranza;
    a.Letra = c.LetraCobranza;
    a.TipoReg = accounting::ObtieneTipoRegCont(tipoAsiento(c.TCCobranza));
    a.CabeceraPendiente = false;
    // The rebuilt sales entry's bank and card values are not the rounding line's.
    LineaAsiento& l = estado.mLineaAsiento;
    l = LineaAsiento();
    l.Cuenta = cuenta;
    l.SucursalCuenta = QStringLiteral("0");
    l.DebeHaber = diferencia > rt::Money() ? QStringLiteral("D") : QStringLiteral("H");
    l.Importe = diferencia.abs();
    GrabaLineaAsiento();
  }

  bool fallo = false;
  long nativo = 0;
  common::GActualizarDatoScript(estado.ListaDeSentencias, fallo, nativo);
}

QString Grabacion::SentenciaPendienteFiscal() { return fiscal::SentenciaAltaPendiente(DatosAnulacionFiscal()); }

void Grabacion::AnulaPorErrorFiscal(const QString& TC, const QString& SucNroLetra) {
  common::RegistraAccion(TC, SucNroLetra, QStringLiteral("0"), false, false, QStringLiteral("Error Fiscal"), QString(),
                         false);
  common::DatosAnulacion d = DatosAnulacionFiscal();
  d.TC = TC.trimmed();
  d.IdComprobante = SucNroLetra;
  // The voucher, its collection entry and the reopening of its origin go together, all or
  // nothing; a failure was recorded and shown, and the voucher is not said to be cancelled.
  if (!AnulaComprobante(d.TC, d.IdComprobante, d.IdCobranza, d.TCAplicado, d.IdAplicado)) return;
  if (!d.IdCobranza.isEmpty()) {
    common::RegistraAccion(estado.Cobranza.TCCobranza, d.IdCobranza, QStringLiteral("0"), false, false,
                           QStringLiteral("Error Fiscal"), QString(), false);
    QString proceso = QStringLiteral("Tambien Pago Anulacion por Error Fiscal");
    common::RegistraError(estado.Cobranza.TCCobranza.trimmed() + QLatin1Char(' ') + d.IdCobranza, proceso, 0, QString());
  }
  ui::MsgBox(QStringLiteral("El sistema ha detectado un error en la impresión del Comprobante\r\n\r\nEl comprobante ha sido "
                            "cancelado\r\n\r\n"),
             ui::vbInformation | ui::vbOKOnly, QStringLiteral("AVISO AL OPERADOR"));
}

}  // namespace voucher
