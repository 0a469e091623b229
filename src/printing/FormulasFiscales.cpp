// The tax data a printed voucher must show beyond the company formulas: the issuer's gross-income
// number and start of activities, the buyer's VAT condition and document, the net and VAT by rate
// with the perceptions and other taxes of an A or M voucher, and the CAE's due date of an
// electronic one. All read from what the voucher stored; amounts "10.200,00", dates day/month/year.
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "printing/ImprimirComprobante.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"

#include <QDate>
#include <cmath>

namespace printing {

namespace {

const QLatin1String kConBlancos(" = ");

rt::Money importe(const db::Recordset& rs, const char* campo) {
  if (!rs.hasField(QLatin1String(campo))) return rt::Money();
  const rt::Value x = rs.value(QLatin1String(campo));
  if (x.isNull() || x.isEmpty()) return rt::Money();
  const rt::Money m = rt::toMoney(x);
  return m < rt::Money() ? -m : m;  // a credit note shows its amounts as it shows its total
}

double tasa(const db::Recordset& rs, const char* campo) {
  if (!rs.hasField(QLatin1String(campo))) return 0;
  const rt::Value x = rs.value(QLatin1String(campo));
  return x.isNull() || x.isEmpty() ? 0 : rt::CDbl(x);
}

QString monto(const rt::Money& m) { return common::FmtMoneda(m, 2, true); }

// "21", "10,5": the rate as people write it.
QString textoTasa(double t) {
  QString s = common::FmtMoneda(rt::Money::fromDouble(t), 2, false);
  const QChar sep = s.size() > 3 ? s[s.size() - 3] : QLatin1Char(',');
  if (s.endsWith(QString(sep) + QStringLiteral("00"))) return s.left(s.size() - 3);
  if (s.endsWith(QLatin1Char('0'))) s.chop(1);
  return s;
}

}  // namespace

bool ImpresionComprobante::SinFormulasFiscales() const {
  // The vouchers that get the company's VAT condition and CUIT, and their money's formulas.
  using common::sinBlancos::es;
  return EsComprobanteStock || es(TC, {"T3", "IR"}) || es(ReporteLlamador, {"STK5", "STK7", "RMC", "STK5CLIENTE"});
}

void ImpresionComprobante::FormulasMoneda() {
  // Every voucher's total has its currency's sign ("$" when the voucher names none); a voucher in
  // another currency also names it and the rate its amounts are at (the one it stored and sent
  // for its CAE).
  if (SinFormulasFiscales()) return;
  QString codigo = QStringLiteral("1");
  rt::Money cotizacion;
  {
    data::DB_Dll& base = data::gDB();
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT Moneda, Cotizacion FROM V_MV_CPTE WHERE TC = ") + db::textLiteral(Ajustado(TC)) +
                  QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(Id()) + QStringLiteral(" AND IDCOMPLEMENTO = ") +
                  db::numberLiteral(int(rt::Val(IdComplemento)));
    base.AbrirRecordset(sql, rs);
    if (rs.State() != db::adStateClosed && !rs.EOF()) {
      const QString guardado = db::fieldText(rs, "Moneda", db::Blanks::Trimmed, db::Absent::ColumnEmpty);
      if (rt::Val(guardado) > 1) codigo = guardado;
      cotizacion = importe(rs, "Cotizacion");
    }
    base.CierraRecordset(rs);
  }
  data::DB_Dll& base = data::gDB();
  QString simbolo = base.DatosTabla(QStringLiteral("TA_MONEDAS"), codigo, QStringLiteral("Simbolo"), QStringLiteral("CODIGO")).trimmed();
  if (simbolo.isEmpty()) simbolo = QStringLiteral("$");
  AgregaFormula(helper::FormulaNombrada(QStringLiteral("SignoMoneda"), simbolo, kConBlancos));
  if (codigo == u"1") return;
  const QString nombre = base.DatosTabla(QStringLiteral("TA_MONEDAS"), codigo, QStringLiteral("Descripcion"), QStringLiteral("CODIGO")).trimmed();
  AgregaFormula(helper::FormulaNombrada(QStringLiteral("MonedaCotizacion"),
                                        QStringLiteral("Moneda: ") + nombre + QStringLiteral(" (") + simbolo +
                                            QStringLiteral(") - Cotización: ") + monto(cotizacion),
                                        kConBlancos));
}

void ImpresionComprobante::FormulasFiscales() {
  if (SinFormulasFiscales()) return;
  AgregaFormula(helper::FormulaNombrada(QStringLiteral("IngresosBrutos"), IngresosBrutos, kConBlancos));
  AgregaFormula(helper::FormulaNombrada(QStringLiteral("InicioActividades"), InicioActividades, kConBlancos));
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ") + db::textLiteral(Ajustado(TC)) +
                QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(Id()) + QStringLiteral(" AND IDCOMPLEMENTO = ") +
                db::numberLiteral(int(rt::Val(IdComplemento)));
  base.AbrirRecordset(sql, rs);
  if (rs.State() == db::adStateClosed || rs.EOF()) return;
  // The buyer.
  const QString condicion = db::fieldText(rs, "CONDICIONIVA", db::Blanks::Trimmed, db::Absent::ColumnEmpty);
  if (!condicion.isEmpty())
    AgregaFormula(helper::FormulaNombrada(
        QStringLiteral("CondicionIvaCliente"),
        base.DatosTabla(QStringLiteral("TA_CONDIVA"), condicion, QStringLiteral("DESCRIPCION"), QStringLiteral("Codigo")).trimmed(),
        kConBlancos));
  const QString numero = db::fieldText(rs, "DOCUMENTONUMERO", db::Blanks::Trimmed, db::Absent::ColumnEmpty);
  if (!numero.isEmpty() && numero != QLatin1String("0")) {
    const QString tipo = db::fieldText(rs, "DOCUMENTOTIPO", db::Blanks::Trimmed, db::Absent::ColumnEmpty);
    QString nombre = tipo.isEmpty() ? QString()
                                    : base.DatosTabla(QStringLiteral("TA_TIPODOCUMENTO"), tipo, QStringLiteral("Descripcion"),
                                                      QStringLiteral("Codigo")).trimmed();
    if (nombre.isEmpty()) nombre = QStringLiteral("Documento");
    AgregaFormula(helper::FormulaNombrada(QStringLiteral("DocumentoCliente"), nombre + QStringLiteral(": ") + numero, kConBlancos));
  }
  // Net and VAT apart: vouchers of letter A and M only (B and C show their total).
  const QString letra = Letra().toUpper();
  if (letra == u"A" || letra == u"M") {
    struct Alicuota {
      double tasa;
      rt::Money iva, base;
    };
    const Alicuota a1{tasa(rs, "AlicIva"), importe(rs, "ImporteIVA"), importe(rs, "NetoGravado1")};
    const Alicuota a2{tasa(rs, "AlicIva2"), importe(rs, "ImporteIVA2"), importe(rs, "NetoGravado2")};
    const Alicuota a3{tasa(rs, "AlicIva3"), importe(rs, "ImporteIVA3"), importe(rs, "NetoGravado3")};
    const Alicuota rec{tasa(rs, "AlicIvaRec"), importe(rs, "ImporteIVARec"), rt::Money()};
    const rt::Money neto = importe(rs, "NetoGravado");
    // Each rate's base as the voucher stored it beside its VAT. A voucher stored before the bases
    // were kept has only the net of all rates: the second and third rates' bases are then their
    // VAT's, rounded to the cent, and the first takes the rest.
    const bool guardadas = !a1.base.isZero() || !a2.base.isZero() || !a3.base.isZero();
    const auto base = [](const Alicuota& a) {
      return a.tasa > 0 && !a.iva.isZero() ? rt::Money::fromDouble(std::round(a.iva.toDouble() * 10000.0 / a.tasa) / 100.0)
                                           : rt::Money();
    };
    const rt::Money neto2 = guardadas ? a2.base : base(a2), neto3 = guardadas ? a3.base : base(a3);
    const rt::Money neto1 = guardadas ? a1.base : neto - neto2 - neto3;
    AgregaFormula(helper::FormulaNombrada(QStringLiteral("NetoGravado"), monto(neto), kConBlancos));
    const rt::Money noGravado = importe(rs, "NetoNoGravado");
    if (!noGravado.isZero()) AgregaFormula(helper::FormulaNombrada(QStringLiteral("NetoNoGravado"), monto(noGravado), kConBlancos));
    int n = 0;
    const auto alicuota = [&](const QString& titulo, const rt::Money& base, const rt::Money& iva) {
      ++n;
      const QString k = QString::number(n);
      AgregaFormula(helper::FormulaNombrada(QStringLiteral("IvaTitulo") + k, titulo, kConBlancos));
      if (!base.isZero()) AgregaFormula(helper::FormulaNombrada(QStringLiteral("IvaNeto") + k, monto(base), kConBlancos));
      AgregaFormula(helper::FormulaNombrada(QStringLiteral("IvaImporte") + k, monto(iva), kConBlancos));
    };
    if (a1.tasa > 0 || !a1.iva.isZero()) alicuota(QStringLiteral("IVA ") + textoTasa(a1.tasa) + QStringLiteral(" %"), neto1, a1.iva);
    // A rate whose VAT rounds to nothing still shows its base.
    if (a2.tasa > 0 && (!a2.iva.isZero() || !neto2.isZero()))
      alicuota(QStringLiteral("IVA ") + textoTasa(a2.tasa) + QStringLiteral(" %"), neto2, a2.iva);
    if (a3.tasa > 0 && (!a3.iva.isZero() || !neto3.isZero()))
      alicuota(QStringLiteral("IVA ") + textoTasa(a3.tasa) + QStringLiteral(" %"), neto3, a3.iva);
    if (!rec.iva.isZero())
      alicuota(QStringLiteral("IVA Recargo ") + textoTasa(rec.tasa) + QStringLiteral(" %"), rt::Money(), rec.iva);
    const struct {
      const char* formula;
      const char* campo;
    } otros[] = {{"PercepcionIIBB", "RETIBR_Importe"},
                 {"PercepcionIVA", "RETIVA_Importe"},
                 {"ImpuestosInternos", "importeImpuestosInternos"},
                 {"ImpuestoCombustibles", "ITC"}};
    for (const auto& o : otros) {
      const rt::Money m = importe(rs, o.campo);
      if (!m.isZero()) AgregaFormula(helper::FormulaNombrada(QLatin1String(o.formula), monto(m), kConBlancos));
    }
  }
  base.CierraRecordset(rs);
  // The CAE's due date of an electronic voucher ("YYYYMMDD" as the authority gave it).
  if (!EsElectronico) return;
  const QString vto = base.DatosTabla(QStringLiteral("V_MV_CPTE_ELECTRONICOS"), Id(), QStringLiteral("VtoCAE"),
                                      QStringLiteral("IDCOMPROBANTE"), rt::Value(int32_t(8)),
                                      QStringLiteral("TC = ") + db::textLiteral(TC.trimmed()));
  const QDate d = QDate::fromString(vto.trimmed().left(8), QStringLiteral("yyyyMMdd"));
  if (d.isValid())
    AgregaFormula(helper::FormulaNombrada(QStringLiteral("VencimientoCAE"), d.toString(QStringLiteral("dd/MM/yyyy")), kConBlancos));
}

}  // namespace printing
