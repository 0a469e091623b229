// The header of a fiscal voucher: the document kind, the customer's VAT codes, document, name
// and address, the port, the voucher's modes, the header and trailer lines and the first ready
// check.
#include "fiscal/ImpresionFiscal.h"

#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Cuit.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

namespace fiscal {

namespace {

// One customer condition: the stored CondicionIva code, the letter for LetraIvaCliente and the
// letter for RespIvaFiscal.
struct Condicion {
  const char* codigo;
  const char* letra;
  const char* resp;
};
// A code that is not listed, a blank one included, keeps the "I" that DatosCliente sets
// beforehand. Each resp needs at least one character, because its first one is read as a number
// there.
constexpr Condicion kCondiciones[] = {
    {"2", "R", "N"}, {"3", "F", "C"}, {"4", "E", "E"}, {"5", "M", "M"}, {"6", "S", "T"}, {"8", "N", "A"},
};

// The whole trimmed text must match, in either case: " nc " gives "C", and "FC-C" needs its own
// row beside "FC". An unlisted kind gives an empty text.
QString tipoFiscal(const QString& tc) {
  static const char* const kTipos[][2] = {{"NC", "C"}, {"FC", "F"}, {"FC-C", "F"}, {"TK", "G"},
                                         {"TKFC", "T"}, {"ND", "D"}, {"RM", "R"}};
  for (const auto& t : kTipos)
    if (tc.trimmed().compare(QLatin1String(t[0]), Qt::CaseInsensitive) == 0) return QLatin1String(t[1]);
  return QString();
}

// The argument order differs from DatosTabla's, which takes the value second; here it comes last.
QString busca(const char* tabla, const char* columna, const char* clave, const QString& valor) {
  return data::gDB().DatosTabla(QLatin1String(tabla), valor, QLatin1String(columna), QLatin1String(clave),
                                rt::Value(int32_t(8)), QString(), true, false);
}

QString ajusta(const QString& texto, int ancho) { return helper::utiles().RellenaDerecha(texto, ancho).trimmed(); }

// Fewer or more than 11 characters: the digits again with one leading zero ("0##########");
// a text that is no number stays.
QString numeroDocumento(const QString& numero) {
  // Eleven characters pass as they are, digits or not.
  if (numero.size() == 11) return numero;
  bool esNumero = !numero.isEmpty();
  for (const QChar c : numero) esNumero = esNumero && c.isDigit();
  if (!esNumero) return numero;
  // Existing zeros come off before one is added, so they never pile up: "0012345678" gives
  // "012345678". If 11 digits remain, none is added: "012345678901" gives "12345678901".
  QString cifras = numero;
  while (cifras.size() > 1 && cifras.startsWith(QLatin1Char('0'))) cifras.remove(0, 1);
  // The loop above keeps the last zero; clearing it makes "000" end as "0" and not "00".
  if (cifras == QLatin1String("0")) cifras.clear();
  return cifras.size() >= 11 ? cifras : QLatin1Char('0') + cifras;
}

}  // namespace

// Fills only the state, from the voucher row, and sends nothing to the controller. The document
// kind is set first because the choice of document type below depends on it.
void ImpresionCpteFiscal::DatosCliente() {
  EstadoFiscal& e = estadoFiscal();
  r_.TipoCpteFiscal = tipoFiscal(r_.TC);
  const QString condicion = Campo("CondicionIva").trimmed();
  // The default also guarantees that RespIvaFiscal has a first character for the code taken from
  // it below; "I" gives 73.
  r_.LetraIvaCliente = r_.RespIvaFiscal = QStringLiteral("I");
  for (const Condicion& c : kCondiciones)
    if (condicion == QLatin1String(c.codigo)) {
      r_.LetraIvaCliente = QLatin1String(c.letra);
      r_.RespIvaFiscal = QLatin1String(c.resp);
    }
  r_.RespIvaFiscalCodigo = int16_t(r_.RespIvaFiscal.at(0).unicode());
  // A configured width that reads 0 becomes 40; the same width later cuts the address.
  int ancho = int(rt::Val(e.RegistroImpresoraFiscal.AnchoDatosCliente));
  if (ancho == 0) ancho = int(rt::Val(QStringLiteral("40")));
  r_.NombreClienteFiscal = Campo("nombre").trimmed().left(ancho);
  const QString tipoDocumento = Campo("documentotipo");
  if (lookup::EsTipoDocumentoCuit(tipoDocumento)) {
    r_.LeyendaDocumentoFiscal = QStringLiteral("CUIT");
    r_.TipoDocumentoFiscalCodigo = 67;
    r_.TipoDocumentoFiscal = QStringLiteral("C");
  } else {
    r_.LeyendaDocumentoFiscal = busca("TA_TIPODOCUMENTO", "DESCRIPCION", "Codigo", tipoDocumento);
    r_.TipoDocumentoFiscalCodigo = 48;
    r_.TipoDocumentoFiscal = QStringLiteral("2");
    // An "I" customer is sent as CUIT whatever the stored document type, except on kind "R", which
    // keeps the looked-up legend and type "2". As "I" is also the default, an unlisted condition
    // takes this path too.
    if (r_.LetraIvaCliente == QLatin1String("I") && r_.TipoCpteFiscal.compare(QLatin1String("R"), Qt::CaseInsensitive) != 0) {
      r_.LeyendaDocumentoFiscal = QStringLiteral("CUIT");
      r_.TipoDocumentoFiscalCodigo = 67;
      r_.TipoDocumentoFiscal = QStringLiteral("C");
    }
  }
  // The separators go first, since numeroDocumento counts characters and changes only texts made
  // of digits: "12.345.678" is meant to reach it as "12345678" and leaves as "012345678".
  r_.NroDocumentoFiscal = numeroDocumento(helper::utiles().QuitaCaracteres(Campo("DOCUMENTONUMERO").trimmed(),
                                                                          QStringLiteral("-"), QStringLiteral("/"),
                                                                          QStringLiteral(".")));
  r_.DomicilioClienteFiscal = Campo("Domicilio").trimmed().left(ancho);
  r_.CpteAsociadoFiscal = r_.MarcaAjuste;
}

void ImpresionCpteFiscal::PuertoYModos() {
  RegImpresoraFiscal& registro = estadoFiscal().RegistroImpresoraFiscal;
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  // The record is held by reference, so the default stays in the workstation's state after this
  // voucher.
  if (registro.Puerto.trimmed().isEmpty()) registro.Puerto = QStringLiteral("COM1");
  // Skips the three characters of the prefix: "COM2" gives 2. A bare "2" leaves nothing to read
  // and ends in the warning and port 1.
  int32_t puerto = rt::CLng(rt::Value(rt::Val(registro.Puerto.trimmed().mid(3))));
  if (puerto == 0) {
    ui::MsgBox(QStringLiteral("ATENCIóN! No se encuentra configurado el COM, se intentará utilizar el COM1"),
               ui::vbCritical | ui::vbOKOnly, QStringLiteral("Atención"));
    puerto = 1;
  }
  if (!r_.segunda) Paso([&] { h.Puerto(puerto); });
  // Taken from the last character of IdComprobante, not from LetraCpte as ArmaArticulo does. The
  // mode chosen from it decides which amount ArmaOtroConcepto sends.
  const bool letraA = Campo("IdComprobante").trimmed().right(1).compare(QLatin1String("A"), Qt::CaseInsensitive) == 0;
  if (r_.segunda)
    r_.BaseImporteFiscal = letraA ? 66 : 84;
  else
    Paso([&] { h.PreciosSinIVA(letraA); });
  // Both options go through the first-generation control whichever generation is in use.
  Paso([&] { h.Opcion11(true); });
  Paso([&] { h.Opcion27(true); });
}

void ImpresionCpteFiscal::LineasEncabezado() {
  if (!r_.PFHeaderTrailer) return;
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  const QString vendedor = Campo("IdVendedor").trimmed(), deposito = Campo("IdDeposito").trimmed(),
                condicion = Campo("IdCOND_CPRA_VTA").trimmed(), cuenta = Campo("Cuenta").trimmed();
  const bool puntoDeVenta =
      data::gDB().programa().trimmed().compare(QLatin1String(kProgramaPuntoDeVenta), Qt::CaseInsensitive) == 0;
  const QString linea3 = puntoDeVenta ? QStringLiteral("Cajero: ") + Campo("Usuario").trimmed()
                                      : QStringLiteral("Cuenta: ") + cuenta;
  const QString linea4 = QStringLiteral("(") + vendedor + QStringLiteral(") ") +
                         ajusta(busca("V_TA_VENDEDORES", "NOMBRE", "IdVendedor", vendedor), 10) +
                         QStringLiteral(" - Dep. ") + QStringLiteral("(") + deposito + QStringLiteral(") ") +
                         ajusta(busca("V_TA_DEPOSITO", "DESCRIPCION", "IdDeposito", deposito), 15);
  const QString linea5 = QStringLiteral("(") + condicion + QStringLiteral(") ") +
                         ajusta(busca("V_TA_Cpra_Vta", "DESCRIPCION", "IDCond_Cpra_Vta", condicion), 20) +
                         QStringLiteral(" - ") + QStringLiteral("( VTO: ") + Campo("FechaEstFin").trimmed() +
                         QStringLiteral(") ");
  const QString linea11 = ajusta(Campo("Observaciones").trimmed(), 40);
  // Only "SI" turns the zone on, in either case; a plain "S", which PFIncluyeUnidad accepts, does
  // not.
  const QString linea12 = data::Cfg(QStringLiteral("PFZona")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0
                              ? busca("ma_cuentasadic", "ZONA", "CODIGO", cuenta).trimmed()
                              : QString();
  // Lines without content go out as empty text and are not skipped, so a voucher that gets here
  // sets all seven numbers.
  const std::pair<int32_t, QString> lineas[] = {{3, linea3},   {4, linea4},   {5, linea5},   {11, linea11},
                                                {12, linea12}, {13, QString()}, {14, QString()}};
  for (const auto& linea : lineas) Paso([&] { h.Encabezado(linea.first, linea.second); });
}

// DatosCliente is wrapped here because it has no Paso of its own, while the next two wrap their
// controller calls themselves. The ready check comes last, so ImpresionOk reflects the controller
// after the port, modes and header lines were sent.
void ImpresionCpteFiscal::Cabecera() {
  Paso([&] { DatosCliente(); });
  PuertoYModos();
  LineasEncabezado();
  Paso([&] { r_.ImpresionOk = Listo(); });
}

}  // namespace fiscal
