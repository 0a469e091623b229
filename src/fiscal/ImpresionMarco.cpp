// The frame of the fiscal print: entry, selection, the loop over the vouchers, the order of
// each voucher's steps and the error handling.
#include "fiscal/ImpresionFiscal.h"

#include "fiscal/AyudasFiscales.h"
#include "fiscal/Conexion.h"
#include "fiscal/ConsultasFiscales.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QStringList>

namespace fiscal {

namespace {

const QString kRutina = QStringLiteral("IMPRIMIRCPTEFISCAL");

using common::sinBlancos::es;

bool esPrograma(const char* nombre) {
  return data::gDB().programa().trimmed().compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
}

// A list of row ids: each item that is a whole number as it stands, any other as NULL (it
// selects nothing).
QString listaIds(const QString& lista) {
  QStringList items;
  for (const QString& item : lista.split(QLatin1Char(','))) {
    bool numero = false;
    const qlonglong id = item.trimmed().toLongLong(&numero);
    items << (numero ? db::numberLiteral(int64_t(id)) : QStringLiteral("NULL"));
  }
  return items.join(QStringLiteral(", "));
}

// A list of quoted keys: each item unquoted and written again as a text literal.
QString listaClaves(const QString& lista) {
  QStringList items;
  for (QString item : lista.split(QLatin1Char(','))) {
    item = item.trimmed();
    if (item.size() >= 2 && item.startsWith(QLatin1Char('\'')) && item.endsWith(QLatin1Char('\'')))
      item = item.mid(1, item.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    items << db::textLiteral(item);
  }
  return items.join(QStringLiteral(", "));
}

QString numero(const QString& texto) { return db::numberLiteral(rt::Val(texto)); }

// While the print runs, the wait window says what the controller is being waited for (a repeat,
// a busy buffer), so a slow or silent unit is not a form that only hangs.
class AvisosDeEspera {
 public:
  AvisosDeEspera() : control_(prnFiscal().HASAR1()) {
    control_.AvisoEspera([](const QString& texto) {
      helper::ClsProgreso& p = helper::progreso();
      if (!p.ventana().isShown()) p.Muestra(QStringLiteral("Controlador fiscal"));
      const QStringList partes = texto.split(QLatin1Char('\n'));
      p.Actualiza(partes.value(0), partes.value(1));
    });
  }
  ~AvisosDeEspera() { control_.AvisoEspera({}); }
  AvisosDeEspera(const AvisosDeEspera&) = delete;
  AvisosDeEspera& operator=(const AvisosDeEspera&) = delete;

 private:
  controlador::PrimeraGeneracion& control_;
};

}  // namespace

QString FiltroSeleccionFiscal(const EjecucionFiscal& r) {
  const QString tc = QStringLiteral(" WHERE TC = ") + db::textLiteral(r.TC);
  if (!r.ListaIdComprobante.isEmpty())
    return tc + QStringLiteral(" AND IdComprobante IN ( ") + listaClaves(r.ListaIdComprobante) + QStringLiteral(")");
  if (!r.ListaID.trimmed().isEmpty()) return tc + QStringLiteral(" AND ID IN(") + listaIds(r.ListaID) + QStringLiteral(")");
  const QString desde = (r.Sucursal + r.Numero + r.Letra).trimmed();
  const QString hasta = (r.SucursalHasta + r.NumeroHasta + r.LetraHasta).trimmed();
  QString tope;
  if (desde.isEmpty() && hasta.isEmpty()) {
  } else if (hasta.isEmpty()) {
    tope = QStringLiteral(" AND IDCOMPROBANTE <= ") + db::textLiteral(desde) + QStringLiteral(" AND IDCOMPLEMENTO <= ") +
           numero(r.IdComplemento);
  } else {
    tope = QStringLiteral(" AND IDCOMPROBANTE <= ") + db::textLiteral(hasta) + QStringLiteral(" AND IDCOMPLEMENTO <= ") +
           numero(r.IdComplementoHasta);
  }
  return tc + QStringLiteral(" AND IDCOMPROBANTE >= ") + db::textLiteral(desde) + QStringLiteral(" AND IDCOMPLEMENTO >= ") +
         numero(r.IdComplemento) + tope;
}

QString ImpresionCpteFiscal::Campo(const char* columna) const {
  return rt::toText(helper::utiles().ValorCampo(r_.Cpte.value(QLatin1String(columna))));
}

int ImpresionCpteFiscal::ReportaError(rt::RuntimeError& e) {
  // Before the opening the operator may repeat or skip the statement; after it only the cancel
  // is safe.
  if (r_.DocumentoAbierto) {
    helper::utiles().MuestraError(e, ui::vbOKOnly | ui::vbCritical, kRutina);
    return ui::vbAbort;
  }
  return helper::utiles().MuestraError(e, kRutina);
}

void ImpresionCpteFiscal::TerminaPorError() {
  if (r_.DocumentoAbierto) {
    CancelaCpteFiscal();
    if (r_.segunda) {
      try {
        prnFiscal().hasarkv().Cancelar();
      } catch (const rt::RuntimeError&) {
      }
    }
  }
  AbortaImpresionFiscal();
}

bool ImpresionCpteFiscal::Listo() {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  const bool rechazo = h.IndicadorError();
  const bool falla = h.IndicadorErrorMecanico();
  const bool papel = h.IndicadorFaltaPapel();
  if (!rechazo && !falla && !papel) return true;
  bool sinPapel = h.IndicadorFaltaPapel();
  if (!ControlaPapelFiscal(sinPapel)) return false;
  // The paper is back: a refusal or a fault read with it still fails.
  return !rechazo && !falla && !h.IndicadorError() && !h.IndicadorErrorMecanico() && !h.IndicadorFaltaPapel();
}

void ImpresionCpteFiscal::Entrada() {
  r_.MuestraSaldo = es(data::Cfg(QStringLiteral("muestraSaldoTK")), "SI");
  if (r_.segunda) {
    r_.ItemFiscal.CondicionIvaItem = 7;
    r_.BaseImporteFiscal = 66;
    r_.ItemFiscal.OperacionItem = 77;
  }
}

bool ImpresionCpteFiscal::Selecciona() {
  QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE ") + FiltroSeleccionFiscal(r_);
  Paso([&] {
    data::gDB().AbrirRecordset(sql, r_.Cpte, &data::gDB().gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  });
  if (!r_.Cpte.EOF()) return true;
  r_.ErrorFiscal = true;
  ui::MsgBox(QStringLiteral("No se pudo encontrar el Documento que Intenta Imprimir: ") + r_.TC + r_.Sucursal + r_.Numero +
                 r_.Letra,
             ui::vbOKOnly);
  helper::progreso().Cierra();
  return false;
}

void ImpresionCpteFiscal::LeeCpte() {
  Paso([&] {
    r_.RETIBR_Importe = rt::Money::fromDouble(NumeroDe(r_.Cpte, "RETIBR_Importe")).toDouble();
    r_.RetIVA_importe = rt::Money::fromDouble(NumeroDe(r_.Cpte, "RetIVA_importe")).toDouble();
    const QString id = Campo("IdComprobante").trimmed();
    r_.SucursalCpte = id.mid(0, 4);
    r_.NumeroCpte = id.mid(4, 8);
    r_.LetraCpte = id.mid(12, 1);
    r_.IdComplementoCpte = Campo("IdComplemento");
    r_.FiltroCpte = QStringLiteral(" WHERE TC = ") + db::textLiteral(r_.TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                    db::textLiteral(r_.SucursalCpte.trimmed() + r_.NumeroCpte.trimmed() + r_.LetraCpte.trimmed()) +
                    QStringLiteral(" AND IDCOMPLEMENTO = ") + numero(r_.IdComplementoCpte);
  });
  Paso([&] {
    r_.ImpresionOk = false;
    r_.DocumentoAbierto = false;
    r_.LineasImpresas = 0;
    r_.TotalFiscal = rt::Money();
    for (int i = 0; i < 4; ++i) r_.AlicuotaFiscal[i] = r_.IvaFiscal[i] = rt::Money();
    QString alicuota = Campo("alicIva");
    int16_t enteros = 2, decimales = 2;
    r_.AlicuotaIva = NormalizaImporteFiscal(alicuota, enteros, decimales);
    r_.PFHeaderTrailer = es(data::Cfg(QStringLiteral("PFHeaderTrailer")), "SI");
  });
}

void ImpresionCpteFiscal::ImprimeCpte() {
  LeeCpte();
  Cabecera();
  Apertura();
  if (esPrograma(kProgramaComandaH) || esPrograma(kProgramaComanda)) LineaRestaurante();
  if (r_.ImpresionOk) Tareas();
  if (r_.ImpresionOk) Articulos();
  if (r_.ImpresionOk) OtrosConceptos();
  // A number of blanks counts as given.
  if (r_.ImpresionOk && !Campo("NROCOMPROBANTEASOCIADO").isEmpty()) OrdenDeCompra();
  if (r_.ImpresionOk && r_.MuestraSaldo) CondicionYSaldo();
  if (!r_.ImpresionOk) AbortaImpresionFiscal();
  const QString tipo = r_.TipoCpteFiscal.toUpper();
  if (r_.ImpresionOk && tipo == QLatin1String("R")) {
    Paso([&] { prnFiscal().HASAR1().CerrarDNFH(); });
    // A refused close is no delivery note: the ready check follows it.
    Paso([&] { r_.ImpresionOk = Listo(); });
    if (r_.ImpresionOk) {
      r_.ErrorFiscal = false;
      CopiasRemito();
    }
  } else if (r_.ImpresionOk && tipo == QLatin1String("C")) {
    CierreNotaCredito();
  } else if (r_.ImpresionOk && QStringList{"G", "F", "D", "T"}.contains(tipo)) {
    CierreConDescuento();
  } else if (r_.ImpresionOk && tipo.isEmpty()) {
    CierreSinTipo();
  }
  if (!r_.ImpresionOk) AbortaImpresionFiscal();
}

void ImpresionCpteFiscal::Imprime() {
  EstadoFiscal& e = estadoFiscal();
  e.gEsNuevaGeneracion = EsImpresoraNuevaGeneracion();
  if (e.gEsNuevaGeneracion) r_.segunda = true;
  try {
    Entrada();
    if (e.gSinControladorFiscal) {
      r_.ErrorFiscal = false;
      return;
    }
    r_.PreciosFinales = esPrograma(kProgramaPuntoDeVenta) || esPrograma(kProgramaComandaH) ||
                        es(data::Cfg(QStringLiteral("preciosfinales")), "SI");
    e.gErrorControlador = 0;
    r_.ErrorFiscal = false;
    Paso([&] {
      bool encontrado = false;
      TieneControladorFiscal(encontrado);
    });
    r_.PFHeaderTrailer = es(data::Cfg(QStringLiteral("PFHeaderTrailer")), "SI");
    r_.TC = helper::utiles().AjustaCodigo(r_.TC, 4);
    if (!Selecciona()) return;
    const AvisosDeEspera avisos;
    for (; !r_.Cpte.EOF(); r_.Cpte.MoveNext()) ImprimeCpte();
  } catch (const FinImpresion&) {
  }
  // Every way out closes the wait window, so none stays over the form.
  helper::progreso().Cierra();
}

namespace {

void corre(EjecucionFiscal& r, bool& ErrorFiscal, QString& TC, bool& FallaControlador, QString& MarcaAjuste) {
  ImpresionCpteFiscal impresion(r);
  impresion.Imprime();
  ErrorFiscal = r.ErrorFiscal;
  TC = r.TC;
  FallaControlador = r.FallaControlador;
  MarcaAjuste = r.MarcaAjuste;
}

EjecucionFiscal parametros(bool ErrorFiscal, const QString& TC, const QString& Sucursal, const QString& Numero,
                           const QString& Letra, const QString& IdComplemento, totals::clsTotales* Totales,
                           bool FallaControlador, const QString& SucursalHasta, const QString& NumeroHasta,
                           const QString& LetraHasta, const QString& IdComplementoHasta, const QString& ListaID,
                           const QString& ListaIdComprobante, rt::Money ImporteEfectivo, rt::Money ImporteCheques,
                           rt::Money ImporteTarjeta, rt::Money ImporteDescuento, const QString& MarcaAjuste,
                           const QString& FacturaAsociada) {
  EjecucionFiscal r;
  r.ErrorFiscal = ErrorFiscal;
  r.TC = TC;
  r.Sucursal = Sucursal;
  r.Numero = Numero;
  r.Letra = Letra;
  r.IdComplemento = IdComplemento;
  r.Totales = Totales;
  r.FallaControlador = FallaControlador;
  r.SucursalHasta = SucursalHasta;
  r.NumeroHasta = NumeroHasta;
  r.LetraHasta = LetraHasta;
  r.IdComplementoHasta = IdComplementoHasta;
  r.ListaID = ListaID;
  r.ListaIdComprobante = ListaIdComprobante;
  r.ImporteEfectivo = ImporteEfectivo;
  r.ImporteCheques = ImporteCheques;
  r.ImporteTarjeta = ImporteTarjeta;
  r.ImporteDescuento = ImporteDescuento;
  r.MarcaAjuste = MarcaAjuste;
  r.FacturaAsociada = FacturaAsociada;
  return r;
}

}  // namespace

void ImprimirCpteFiscal(bool& ErrorFiscal, QString& TC, const QString& Sucursal, const QString& Numero,
                        const QString& Letra, const QString& IdComplemento, totals::clsTotales* Totales,
                        bool& FallaControlador, int16_t, const QString& SucursalHasta, const QString& NumeroHasta,
                        const QString& LetraHasta, const QString& IdComplementoHasta, const QString& ListaID,
                        const QString& ListaIdComprobante, rt::Money ImporteEfectivo, rt::Money ImporteCheques,
                        rt::Money ImporteTarjeta, rt::Money ImporteDescuento, QString& MarcaAjuste,
                        const QString& FacturaAsociada, const QString&, const QString&) {
  EjecucionFiscal r = parametros(ErrorFiscal, TC, Sucursal, Numero, Letra, IdComplemento, Totales, FallaControlador,
                                 SucursalHasta, NumeroHasta, LetraHasta, IdComplementoHasta, ListaID, ListaIdComprobante,
                                 ImporteEfectivo, ImporteCheques, ImporteTarjeta, ImporteDescuento, MarcaAjuste,
                                 FacturaAsociada);
  corre(r, ErrorFiscal, TC, FallaControlador, MarcaAjuste);
}

void ImprimirCpteFiscalRG3561(bool& ErrorFiscal, QString& TC, const QString& Sucursal, const QString& Numero,
                              const QString& Letra, const QString& IdComplemento, totals::clsTotales* Totales,
                              bool& FallaControlador, int16_t, const QString& SucursalHasta,
                              const QString& NumeroHasta, const QString& LetraHasta,
                              const QString& IdComplementoHasta, const QString& ListaID,
                              const QString& ListaIdComprobante, rt::Money ImporteEfectivo, rt::Money ImporteCheques,
                              rt::Money ImporteTarjeta, rt::Money ImporteDescuento, QString& MarcaAjuste,
                              const QString& FacturaAsociada, const QString&) {
  EjecucionFiscal r = parametros(ErrorFiscal, TC, Sucursal, Numero, Letra, IdComplemento, Totales, FallaControlador,
                                 SucursalHasta, NumeroHasta, LetraHasta, IdComplementoHasta, ListaID, ListaIdComprobante,
                                 ImporteEfectivo, ImporteCheques, ImporteTarjeta, ImporteDescuento, MarcaAjuste,
                                 FacturaAsociada);
  r.segunda = true;
  corre(r, ErrorFiscal, TC, FallaControlador, MarcaAjuste);
}

}  // namespace fiscal
