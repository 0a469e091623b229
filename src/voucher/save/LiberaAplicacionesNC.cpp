// A credit note that cancels a whole invoice makes the invoice's origin (delivery note, work
// order, quotation or order) invoiceable again. Everything is read first and the release runs as
// one transaction, so a refused statement leaves none of it done.
#include "voucher/save/Grabacion.h"

#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QHash>

namespace voucher {

namespace {
namespace liberanc {

QString literal(const QString& s) { return data::gDB().SQLValue(rt::Value(s), QStringLiteral("'")); }
QString numero(double d) { return data::gDB().SQLValue(rt::Value(d), QStringLiteral("@")); }

double cantidad(db::Recordset& rs, const char* nombre) {
  const rt::Value v = rs.Fields(QLatin1String(nombre)).Value();
  return v.isNull() ? 0.0 : rt::CDbl(v);
}

// Article codes as the server compares them: letter case and trailing blanks ignored.
QString claveArticulo(const QString& s) {
  QString k = s;
  while (k.endsWith(QLatin1Char(' '))) k.chop(1);
  return k.toUpper();
}

// The first error's description out of the batch's "native : description" lines.
QString primeraDescripcion(const QString& texto) {
  QString linea = texto.section(QStringLiteral("\r\n"), 0, 0);
  const int sep = linea.indexOf(QLatin1String(" : "));
  return sep >= 0 ? linea.mid(sep + 3) : linea;
}

}  // namespace liberanc
}  // namespace

QString Grabacion::LiberaAplicacionesNC(const QString& AP_TC, const QString& AP_SucNroLetra, rt::Money Total,
                                        const QString& SucNroLetra, const QString& TC) {
  using namespace liberanc;
  data::DB_Dll& base = data::gDB();
  if (AP_TC.trimmed().isEmpty() || AP_SucNroLetra.trimmed().isEmpty()) return QString();

  QString tcOrigen, idOrigen;
  double id = 0;
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM MV_APLICACION with(nolock) WHERE TC = ") + literal(AP_TC) +
                QStringLiteral(" AND IDCOMPROBANTE = ") + literal(AP_SucNroLetra) +
                QStringLiteral(" AND (TCO_ORIGEN='RM' OR TCO_ORIGEN='OT' OR TCO_ORIGEN='PR' OR TCO_ORIGEN='NP')");
  base.AbrirRecordset(sql, rs);
  if ((rs.State() != 0) && !rs.BOF() && !rs.EOF()) {
    tcOrigen = db::fieldText(rs, "TCO_ORIGEN").trimmed();
    idOrigen = db::fieldText(rs, "IDCOMPROBANTE_ORIGEN").trimmed();
    id = cantidad(rs, "ID");
  }
  base.CierraRecordset(rs);
  if (!(id > 0)) return QString();

  sql = QStringLiteral("SELECT Importe FROM V_MV_CPTE with(nolock) WHERE TC = ") + literal(AP_TC) +
        QStringLiteral(" AND IDCOMPROBANTE = ") + literal(AP_SucNroLetra);
  base.AbrirRecordset(sql, rs);
  if (!(rs.State() != 0) || rs.BOF() || rs.EOF()) {
    base.CierraRecordset(rs);
    return QString();
  }
  const rt::Value importe = rs.Fields(QStringLiteral("Importe")).Value();
  const rt::Money importeAplicado = importe.isNull() ? rt::Money() : rt::CCur(importe);
  base.CierraRecordset(rs);
  if (Total.abs() != importeAplicado.abs()) return QString();

  const QString pregunta = QStringLiteral("¿Esta Nota de Credito es por anulacion total del comprobante ") +
                           QStringLiteral("\r\n") + AP_TC + QStringLiteral("-") + AP_SucNroLetra +
                           QStringLiteral("?. Que tiene aplicados los siguientes comprobantes:") + QStringLiteral("\r\n") +
                           tcOrigen + idOrigen + QStringLiteral("\r\n") + QStringLiteral("Los cuales se liberaran.");
  if (ui::MsgBox(pregunta, ui::vbInformation | ui::vbYesNo, QStringLiteral("Aviso")) != ui::vbYes) return QString();

  QStringList l;
  QString libera = QStringLiteral("DELETE FROM MV_APLICACION WHERE ID=") + QString::number(static_cast<qint64>(id));
  for (const char* t : {"NP", "PR", "RM", "OT"})
    if (tcOrigen.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) {
      libera += QStringLiteral("\r\n") + QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA=0 WHERE TC=") + literal(tcOrigen) +
                QStringLiteral(" AND IDCOMPROBANTE=") + literal(idOrigen);
      break;
    }
  l << libera;

  // The credit note's lines, the first of each article.
  QHash<QString, double> devuelto;
  sql = QStringLiteral("SELECT IdArticulo, Cantidad FROM V_MV_CPTEINSUMOS with(nolock) WHERE TC = ") + literal(TC) +
        QStringLiteral(" AND IdComprobante = ") + literal(SucNroLetra);
  base.AbrirRecordset(sql, rs);
  if ((rs.State() != 0))
    for (; !rs.EOF(); rs.MoveNext()) {
      const QString k = claveArticulo(db::fieldText(rs, "IdArticulo"));
      if (!devuelto.contains(k)) devuelto.insert(k, cantidad(rs, "Cantidad"));
    }
  base.CierraRecordset(rs);

  sql = QStringLiteral("SELECT IdArticulo, CANTIDADAFACTURAR, Cantidadpreparada FROM V_MV_CPTEINSUMOS with(nolock) WHERE TC = ") +
        literal(helper::utiles().AjustaCodigo(tcOrigen, 4)) + QStringLiteral(" AND IdComprobante = ") + literal(idOrigen);
  base.AbrirRecordset(sql, rs);
  if ((rs.State() != 0))
    for (; !rs.EOF(); rs.MoveNext()) {
      const QString articulo = db::fieldText(rs, "IdArticulo");
      const auto d = devuelto.constFind(claveArticulo(articulo));
      if (d == devuelto.constEnd()) continue;
      const double preparada = cantidad(rs, "Cantidadpreparada");
      double nueva = cantidad(rs, "CANTIDADAFACTURAR") + d.value();
      if (nueva > preparada && preparada > 0) nueva = preparada;
      l << QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR= ") + numero(nueva) +
               QStringLiteral(", Recepcion = 0 WHERE TC=") + literal(tcOrigen) + QStringLiteral(" AND IDCOMPROBANTE=") +
               literal(idOrigen) + QStringLiteral(" AND IDARTICULO=") + literal(articulo);
    }
  base.CierraRecordset(rs);

  bool fallo = false;
  long nativo = 0;
  QString lote, texto;
  common::GActualizarDatoScript(l, fallo, nativo, false, false, lote, texto, false);
  if (fallo) ui::MsgBox(primeraDescripcion(texto), ui::vbCritical, QStringLiteral("Aviso"));
  return QString();
}

}  // namespace voucher
