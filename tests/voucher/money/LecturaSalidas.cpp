/*
 * Reads back what one voucher produced, as plain structs a test can compare: the printed page, the
 * QR text and the CAE request held by the simulator. `lee` gathers the three; `leeImpreso` builds
 * the print rows, takes the QR values from that build, prints, and passes the resulting PDF to
 * `leePdf`. `leePedidoCae` searches the simulator's journal instead. Failures travel in the
 * `error` field of each result. The voucher id is cut by position: four digits of point of sale,
 * eight of number, one letter.
 */
#include "voucher/money/LecturaSalidas.h"

#include "voucher/printing/RenderizadorPdf.h"

#include "einvoice/ModFacturacionElectronica.h"
#include "platform/helper/ClsReportes.h"
#include "platform/qr/PyQR.h"
#include "platform/runtime/Paths.h"
#include "printing/GeneraAuxiliarComprobantes.h"
#include "printing/ImprimirComprobante.h"
#include "support/ws_sim/DocumentoXml.h"
#include "support/ws_sim/SimuladorWS.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

namespace vouchertest::salidas {

namespace {

// Waits with no time limit and looks at neither the exit code nor the error output. An empty
// result covers both a program that did not start and one that printed nothing, so callers treat
// empty text or a missing file as the failure.
QString salida(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  if (!p.waitForFinished(-1)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The print's builder, the QR's values kept as it draws them.
class GeneradorQueGuardaQr : public printing::GeneradorImpresion {
 public:
  // The copy is taken before the base class draws, so `leeImpreso` can rebuild the QR text from
  // the same values afterwards.
  QString GeneraImagenQR(const QList<rt::Value>& valores, QString& archivo) override {
    this->valores = valores;
    return printing::GeneradorImpresion::GeneraImagenQR(valores, archivo);
  }
  // Stays empty if the image is never requested, which `leeImpreso` detects by the count of
  // values.
  QList<rt::Value> valores;
};

// Dots for thousands, a comma and exactly two decimals: "13.875,00" fits, "21" does not. It holds
// one capture group, and the patterns built from it count on that for their group numbers.
const QString kNumero = QStringLiteral("(-?[0-9][0-9.]*,[0-9]{2})");

// The first amount after `etiqueta` on its line, past the currency sign printed between them
// (kept in `signos` by the label).
double tras(const QStringList& lineas, const QString& etiqueta, bool* hallado = nullptr, QMap<QString, QString>* signos = nullptr) {
  // Group 1 is an optional sign, a word starting with neither a digit nor a minus; group 2 is the
  // amount. "Importe neto gravado: $ 12.000,00" gives "$" and "12.000,00".
  const QRegularExpression re(QRegularExpression::escape(etiqueta) + QStringLiteral("\\s*(?:([^\\s0-9-]\\S*)\\s+)?") + kNumero);
  for (const QString& l : lineas) {
    const auto m = re.match(l);
    if (m.hasMatch()) {
      if (hallado) *hallado = true;
      // A label printed without a sign is stored with an empty one; a label not found gets no
      // entry.
      if (signos) signos->insert(etiqueta, m.captured(1));
      return importe(m.captured(2));
    }
  }
  // The returned 0 could also be a printed zero; only `hallado` tells them apart.
  if (hallado) *hallado = false;
  return 0;
}

// Undoes the QR text in layers: address, `p` parameter, percent escapes, base64, JSON. On failure
// `texto` and `error` are filled and the decoded fields are left untouched.
Qr deTexto(const QString& texto) {
  Qr q;
  q.texto = texto;
  const QString prefijo = qr::PyQR::DireccionPublicada();
  const int en = texto.indexOf(QStringLiteral("?p="));
  if (!texto.startsWith(prefijo) || en < 0) {
    q.error = QStringLiteral("el QR no lleva la direccion publicada: ") + texto.left(80);
    return q;
  }
  // Percent escapes go first because base64 signs may travel escaped, such as "%3D" for "=".
  const QByteArray base64 = QUrl::fromPercentEncoding(texto.mid(en + 3).toLatin1()).toLatin1();
  QJsonParseError e;
  const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromBase64(base64), &e);
  if (!d.isObject()) {
    q.error = QStringLiteral("el QR no lleva un JSON: ") + e.errorString();
    return q;
  }
  // The whole object is kept because a missing key reads below as zero or empty text, and only
  // `valores` shows that it was absent.
  q.valores = d.object();
  const auto v = [&](const char* n) { return q.valores.value(QLatin1String(n)); };
  q.ver = v("ver").toInt();
  q.fecha = v("fecha").toString();
  // Read as 64 bits: an eleven-digit number does not fit an int, and `toInt` would return 0.
  q.cuit = v("cuit").toVariant().toLongLong();
  q.ptoVta = v("ptoVta").toInt();
  q.tipoCmp = v("tipoCmp").toInt();
  q.nroCmp = v("nroCmp").toVariant().toLongLong();
  q.importe = v("importe").toDouble();
  q.moneda = v("moneda").toString();
  q.ctz = v("ctz").toDouble();
  q.tipoDocRec = v("tipoDocRec").toInt();
  // Remembers whether the JSON held a number or a string, since `nroDocRec` ends up as text either
  // way.
  q.nroDocRecEsNumero = v("nroDocRec").isDouble();
  q.nroDocRec = q.nroDocRecEsNumero ? QString::number(v("nroDocRec").toVariant().toLongLong()) : v("nroDocRec").toString();
  q.tipoCodAut = v("tipoCodAut").toString();
  q.codAut = v("codAut").isDouble() ? QString::number(v("codAut").toVariant().toLongLong()) : v("codAut").toString();
  return q;
}

// The published codes of the VAT rates.
double tasaDeAlicuota(int id) {
  switch (id) {
    case 3: return 0;
    case 4: return 10.5;
    case 5: return 21;
    case 6: return 27;
    case 8: return 5;
    case 9: return 2.5;
    // Negative so that an unknown code is not confused with code 3, whose rate is 0.
    default: return -1;
  }
}

// XML amounts carry a decimal point, so they must not pass through `importe`, which would turn
// "630.50" into 63050.
double numeroXml(const QString& t) { return t.trimmed().toDouble(); }

}  // namespace

// Thousands dots must go before the comma becomes a dot: "13.875,00" becomes "13875,00", then
// 13875. In the other order the decimal mark would be removed too. Text that is not a number gives
// 0.
double importe(const QString& texto) {
  QString t = texto.trimmed();
  t.remove(QLatin1Char('.'));
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t.toDouble();
}

// Files already in the program folder are kept, so repeated calls are cheap, but a changed report
// does not replace a copy that is already there.
void preparaReportes() {
  QDir().mkpath(rt::programFolder());
  const QDir propios(QStringLiteral(VENTAS_SOURCE_DIR "/reports"));
  for (const QString& n : propios.entryList(QDir::Files)) {
    const QString destino = QDir(rt::programFolder()).filePath(n);
    if (!QFile::exists(destino)) QFile::copy(propios.filePath(n), destino);
  }
  helper::reportes().CarpetaReportes = rt::programFolder();
}

Impreso leePdf(const QString& pdf) {
  Impreso r;
  r.pdf = pdf;
  if (pdf.isEmpty() || !QFile::exists(pdf)) {
    r.error = QStringLiteral("no se escribio el PDF");
    return r;
  }
  // `-layout` keeps a label and its amount on the same line; the final "-" sends the text to
  // standard output, where `salida` reads it.
  r.texto = salida(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (r.texto.trimmed().isEmpty()) {
    r.error = QStringLiteral("el PDF no tiene texto");
    return r;
  }
  QStringList lineas = r.texto.split(QLatin1Char('\n'));
  // Collapses the runs of spaces left by the layout; the patterns below expect single spaces and
  // no indentation.
  for (QString& l : lineas) l = l.simplified();
  r.netoGravado = tras(lineas, QStringLiteral("Importe neto gravado:"), nullptr, &r.signos);
  r.netoNoGravado = tras(lineas, QStringLiteral("Importe no gravado:"), nullptr, &r.signos);
  r.percepcionIIBB = tras(lineas, QStringLiteral("Percepción Ingresos Brutos:"), nullptr, &r.signos);
  r.percepcionIVA = tras(lineas, QStringLiteral("Percepción IVA:"), nullptr, &r.signos);
  r.impuestosInternos = tras(lineas, QStringLiteral("Impuestos internos:"), nullptr, &r.signos);
  r.impuestoCombustibles = tras(lineas, QStringLiteral("Impuesto a los combustibles:"), nullptr, &r.signos);
  // "TOTAL $ 13.875,00", "TOTAL U$S 13,87": the sign of the voucher's currency, then the total.
  const QRegularExpression total(QStringLiteral("TOTAL (\\S+) ") + kNumero);
  for (const QString& l : lineas) {
    const auto m = total.match(l);
    if (m.hasMatch()) {
      r.signo = m.captured(1);
      r.total = importe(m.captured(2));
      break;
    }
  }
  // "Moneda: Dolares (U$S) - Cotización: 1.000,00"
  const QRegularExpression moneda(QStringLiteral("Moneda: (.+) - Cotización: ") + kNumero);
  for (const QString& l : lineas) {
    const auto m = moneda.match(l);
    if (m.hasMatch()) {
      r.moneda = m.captured(1).trimmed();
      r.cotizacion = importe(m.captured(2));
      break;
    }
  }
  // An article line: its code and description, then the discount when it has one, the
  // quantity, the price and the amount at the end of the line.
  const QRegularExpression linea(QStringLiteral("^\\d{4} .*?(?: ([0-9]+(?:,[0-9]+)?))? ([0-9]+(?:,[0-9]+)?) ") + kNumero +
                                 QStringLiteral(" ") + kNumero + QStringLiteral("$"));
  // "1001 Articulo 10 2 1.000,00 1.800,00" is stored as quantity 2, discount 10, price 1000,
  // amount 1800. With no discount, group 1 is empty and 0 is stored.
  for (const QString& l : lineas) {
    const auto m = linea.match(l);
    if (m.hasMatch())
      r.lineas.push_back({importe(m.captured(2)), m.captured(1).isEmpty() ? 0 : importe(m.captured(1)), importe(m.captured(3)),
                          importe(m.captured(4))});
  }
  // The flag matters here: `transparencia` records that the line was printed even when its amount
  // is zero.
  r.ivaContenido = tras(lineas, QStringLiteral("IVA Contenido:"), &r.transparencia, &r.signos);
  r.otrosImpuestosNacionales = tras(lineas, QStringLiteral("Otros Impuestos Nacionales Indirectos:"), nullptr, &r.signos);
  // "IVA 21 % 3.000,00 630,00": the rate, its net, its VAT.
  const QRegularExpression iva(QStringLiteral("^IVA ([0-9]+(?:,[0-9]+)?) % ") + kNumero + QStringLiteral(" ") + kNumero);
  // No break, unlike the total: each rate printed adds an entry, in page order.
  for (const QString& l : lineas) {
    const auto m = iva.match(l);
    if (m.hasMatch()) r.iva.push_back({importe(m.captured(1)), importe(m.captured(2)), importe(m.captured(3))});
  }
  for (const QString& l : lineas) {
    // The first match wins for both texts. `suPago` keeps its label and may start mid-line;
    // `enLetras` drops the four characters of "Son:".
    const int en = l.indexOf(QStringLiteral("Su pago:"));
    if (en >= 0 && r.suPago.isEmpty()) r.suPago = l.mid(en);
    if (l.startsWith(QStringLiteral("Son:")) && r.enLetras.isEmpty()) r.enLetras = l.mid(4).trimmed();
  }
  return r;
}

Impreso leeImpreso(const QString& tc, const QString& idComprobante, Qr* qr) {
  preparaReportes();
  RenderizadorPdf renderizador;
  GeneradorQueGuardaQr generador;
  QString tipo = tc;
  const bool filas = generador.GeneraAuxiliarComprobantes(tipo, idComprobante.left(4), idComprobante.mid(4, 8), idComprobante.mid(12, 1),
                                                          QStringLiteral("0"), 3, {}, {}, {}, {}, {}, {}, {});
  // Filled before the row check, so the caller gets a QR result even when the rows fail.
  if (qr) {
    if (!generador.TieneCAE) *qr = Qr{QStringLiteral("sin CAE")};
    else if (generador.valores.size() != 13) *qr = Qr{QStringLiteral("el QR no se armo")};
    else *qr = deTexto(qr::PyQR().Texto(generador.valores));
  }
  if (!filas) {
    Impreso r;
    r.error = QStringLiteral("no se armaron las filas de impresion") +
              (generador.fallas().isEmpty() ? QString() : QStringLiteral(" (paso ") + generador.fallas().first().paso + QLatin1Char(')'));
    return r;
  }
  QStringList orden{QString()}, formulas{QString()};
  QString seleccion;
  int16_t destino = helper::ClsReportes::DestinoEmail();
  bool contable = false;
  printing::ImprimirComprobante(tc, idComprobante, QStringLiteral("0"), QString(), orden, seleccion, formulas, destino, false, QString(),
                                QString(), contable, true);
  QString pdf;
  // When several prints wrote a PDF, the last non-empty path is the one read.
  for (const QString& p : renderizador.pdfs)
    if (!p.isEmpty()) pdf = p;
  if (pdf.isEmpty()) {
    Impreso r;
    r.error = QStringLiteral("no se imprimio (%1 impresiones)").arg(renderizador.impresos.size());
    return r;
  }
  return leePdf(pdf);
}

// Decodes the QR actually drawn on the first page, whereas `leeImpreso` rebuilds its text from the
// values. The image lives in a temporary folder removed on return.
Qr leeQrDeLaPagina(const QString& pdf) {
  QTemporaryDir dir;
  const QString png = pagina(pdf, dir.filePath(QStringLiteral("p.png")), 200);
  if (png.isEmpty()) return Qr{QStringLiteral("no se pudo dibujar la pagina")};
  const QStringList leidos = salida(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png}).split(u'\n');
  // The page may carry other codes; only one starting with the published address is accepted.
  for (const QString& l : leidos)
    if (l.trimmed().startsWith(qr::PyQR::DireccionPublicada())) return deTexto(l.trimmed());
  return Qr{QStringLiteral("no hay QR en la pagina")};
}

QString pagina(const QString& pdf, const QString& png, int resolucion) {
  QString base = png;
  // `pdftoppm` adds ".png" itself, so "p.png" is passed as "p"; `-singlefile` keeps a page number
  // out of the name.
  if (base.endsWith(QStringLiteral(".png"))) base.chop(4);
  salida(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(resolucion), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                      QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, base});
  return QFile::exists(base + QStringLiteral(".png")) ? base + QStringLiteral(".png") : QString();
}

PedidoCae leePedidoCae(const testsupport::wssim::SimuladorWS& sim, const QString& tc, const QString& idComprobante) {
  PedidoCae r;
  const int tipo = einvoice::ObtieneTipoCpteAFIP(tc, idComprobante.mid(12, 1), 0);
  const int ptoVta = idComprobante.left(4).toInt();
  const long long numero = idComprobante.mid(4, 8).toLongLong();
  const auto diario = sim.diario();
  // Walks from the end of the journal, so when a voucher was requested more than once the latest
  // matching entry is returned.
  for (auto p = diario.rbegin(); p != diario.rend(); ++p) {
    if (p->operacion != QLatin1String("FECAESolicitar")) continue;
    testsupport::wssim::DocumentoXml doc;
    // Entries that cannot be parsed, or lack the header or detail, are passed over rather than
    // reported.
    if (!doc.lee(p->cuerpo) || !doc.raiz()) continue;
    const auto* cab = doc.raiz()->busca(QStringLiteral("FeCabReq"));
    const auto* det = doc.raiz()->busca(QStringLiteral("FECAEDetRequest"));
    if (!cab || !det) continue;
    // Compared as numbers, so the id's "00000012" matches a plain 12.
    if (cab->valor(QStringLiteral("CbteTipo")).toInt() != tipo || cab->valor(QStringLiteral("PtoVta")).toInt() != ptoVta ||
        det->valor(QStringLiteral("CbteDesde")).toLongLong() != numero)
      continue;
    r.cbteTipo = tipo;
    r.ptoVta = ptoVta;
    r.cbteDesde = numero;
    const auto v = [&](const char* n) { return det->valor(QLatin1String(n)); };
    r.concepto = v("Concepto").toInt();
    r.docTipo = v("DocTipo").toInt();
    r.docNro = v("DocNro").trimmed();
    r.cbteFch = v("CbteFch").trimmed();
    r.monId = v("MonId").trimmed();
    r.monCotiz = numeroXml(v("MonCotiz"));
    r.impTotal = numeroXml(v("ImpTotal"));
    r.impTotConc = numeroXml(v("ImpTotConc"));
    r.impNeto = numeroXml(v("ImpNeto"));
    r.impOpEx = numeroXml(v("ImpOpEx"));
    r.impIVA = numeroXml(v("ImpIVA"));
    r.impTrib = numeroXml(v("ImpTrib"));
    // Code 5 with base 3000 and amount 630 is stored as 21, 3000, 630, with the rate as a
    // percentage like the printed lines.
    for (const auto* a : det->todos(QStringLiteral("AlicIva"))) {
      const int id = a->valor(QStringLiteral("Id")).toInt();
      r.iva.push_back({tasaDeAlicuota(id), numeroXml(a->valor(QStringLiteral("BaseImp"))), numeroXml(a->valor(QStringLiteral("Importe")))});
    }
    for (const auto* t : det->todos(QStringLiteral("Tributo")))
      r.tributos.push_back({t->valor(QStringLiteral("Id")).toInt(), t->valor(QStringLiteral("Desc")).trimmed(),
                            numeroXml(t->valor(QStringLiteral("BaseImp"))), numeroXml(t->valor(QStringLiteral("Alic"))),
                            numeroXml(t->valor(QStringLiteral("Importe")))});
    return r;
  }
  r.error = QStringLiteral("el simulador no recibio FECAESolicitar del tipo %1, punto de venta %2, numero %3").arg(tipo).arg(ptoVta).arg(numero);
  return r;
}

// The parts fail independently: without a simulator only `cae` carries an error, and the print and
// QR are still read.
Salidas lee(const QString& tc, const QString& idComprobante, const testsupport::wssim::SimuladorWS* sim) {
  Salidas s;
  s.impreso = leeImpreso(tc, idComprobante, &s.qr);
  if (sim) s.cae = leePedidoCae(*sim, tc, idComprobante);
  else s.cae.error = QStringLiteral("sin simulador");
  return s;
}

}  // namespace vouchertest::salidas
