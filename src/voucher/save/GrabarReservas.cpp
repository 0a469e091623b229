// Stock committed for delivery runs (V_MV_RESERVAS): an order's rows handed to the voucher made
// from it or released, or the voucher's own article lines reserved by lot; and the closing of a
// prepared order once nothing of it is left to invoice.
#include "voucher/save/SentenciasComplementarias.h"

#include "voucher/save/DatosCabecera.h"
#include "voucher/save/Grabacion.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "stock/SeriesLotes.h"
#include "voucher/FrmMvVentas.h"

#include <QCheckBox>
#include <algorithm>
#include <initializer_list>
#include <QLineEdit>

using data::gDB;
using helper::utiles;

namespace voucher {

namespace {

namespace CA = common::ColArticulo;

using common::sinBlancos::es;

// The literals SQLValue writes for a text and a number, without its round trip through a
// variant: a delivery run may reserve thousands of lot rows in one save.
QString texto(const QString& s) { return db::textLiteral(s); }
QString numero(const rt::Money& m) { return db::numberLiteral(m); }
// Cell text goes through TextoACurrency first, so what reaches the SQL is a currency amount and
// not the text as typed.
QString numero(const QString& s) { return numero(utiles().TextoACurrency(s)); }

// Eleven columns. Callers of reserva must pass eleven values in this same order, as nothing there
// checks the count or the names.
const QString kCabezaReserva = QStringLiteral(
    "INSERT INTO V_MV_RESERVAS (IDDEPOSITO,IDPREPARACION,TC,IDCOMPROBANTE,IDARTICULO,IDUNIDAD,CANTIDAD,nrolote,"
    "idunidadbase,cantidadud,equiv_udbase) VALUES (");

// Joins ready-made SQL literals behind the INSERT head. The values are copied as they come, so
// quoting is the caller's job, and at least one is needed to leave room for the closing
// parenthesis.
QString reserva(std::initializer_list<QString> valores) {
  // Sized once and copied into place: a delivery run writes thousands of these rows.
  qsizetype largo = kCabezaReserva.size() + static_cast<qsizetype>(valores.size());
  // The number of values already covers the punctuation: eleven values need ten commas and one
  // parenthesis, eleven characters. Any change to the separators must change this sum too, since
  // the buffer starts uninitialized and is filled exactly.
  for (const QString& v : valores) largo += v.size();
  QString out(largo, Qt::Uninitialized);
  QChar* p = std::copy(kCabezaReserva.cbegin(), kCabezaReserva.cend(), out.data());
  bool primero = true;
  for (const QString& v : valores) {
    if (!primero) *p++ = QLatin1Char(',');
    primero = false;
    p = std::copy(v.cbegin(), v.cend(), p);
  }
  *p = QLatin1Char(')');
  return out;
}

// The cell as a boolean, an empty one written "0" first.
bool celdaBooleana(ui::FlexGrid& g, int fila, int col) {
  // This alters the grid itself, which is why ReservasLineas can't take it as const.
  if (g.TextMatrix(fila, col).isEmpty()) g.setTextMatrix(fila, col, QStringLiteral("0"));
  return rt::CBool(rt::Value(g.TextMatrix(fila, col)));
}

}  // namespace

// True when an NP order becomes an RM, FP or FC. VerificaFinNPPreparada accepts more types, TK and
// TKFC among them; for those GeneraReservas adds no statement, as an NP origin also rules out its
// last branch.
bool EsOrigenPedido(const QString& TC, const QString& AP_TC) {
  return es(AP_TC, "NP") && (es(TC, "RM") || es(TC, "FP") || es(TC, "FC"));
}

// Returns the statement without running it. It covers all the voucher's reservations, whatever
// their deposit, article or lot.
QString BorraReservas(const QString& TC, const QString& IdComprobante) {
  return QStringLiteral("DELETE FROM V_MV_RESERVAS WHERE tc = ") + texto(TC) + QStringLiteral(" AND idcomprobante = ") +
         texto(IdComprobante);
}

// Appends the reservations of each article line, by lot or as a single row. IDPREPARACION is NULL
// in both cases. An error raised midway leaves the statements of earlier lines in the list.
void ReservasLineas(QStringList& ListaDeSentencias, ui::FlexGrid& Grilla, const QString& TC, const QString& SucNroLetra,
                    const QString& Deposito) {
  helper::ClsUtiles& u = utiles();
  const QString deposito = texto(Deposito);
  const QString tc = texto(TC);
  const QString clave = texto(SucNroLetra);
  const int filas = Grilla.Rows();
  for (int r = 1; r < filas; ++r) {
    // Both calls can write to the grid, and both run before lotes is bound by reference.
    const bool perecedero = celdaBooleana(Grilla, r, CA::Perecedero);
    const bool talle = celdaBooleana(Grilla, r, CA::UsaTalle);
    const QString& lotes = Grilla.TextMatrix(r, CA::AuxNroLote);
    // Lot text counts by itself only on a line with UsaTalle set; AuxPidelote "1" or Perecedero is
    // enough without it. A line taken by lot never falls back on its Cant, even if no lot row
    // comes out.
    const bool porLote =
        (!lotes.trimmed().isEmpty() && talle) || Grilla.TextMatrix(r, CA::AuxPidelote) == QLatin1String("1") || perecedero;
    const QString articulo = texto(u.AjustaCodigo(Grilla.TextMatrix(r, CA::IdArticulo), 25));
    const QString unidad = texto(u.AjustaCodigo(Grilla.TextMatrix(r, CA::UD), 4));
    const QString base = texto(u.AjustaCodigo(Grilla.TextMatrix(r, CA::IdUnidadBase), 4));
    const QString cantidadUd = numero(Grilla.TextMatrix(r, CA::CantidadBase));
    const QString equivalencia = numero(Grilla.TextMatrix(r, CA::AuxCoeficiente));
    if (porLote) {
      QStringList itemsLote, itemsCantidad;
      stock::DescomponeSerieLote(lotes, itemsLote);
      // AuxNroSerie supplies the quantities here, paired with the lots by position.
      stock::DescomponeSerieLote(Grilla.TextMatrix(r, CA::AuxNroSerie), itemsCantidad);
      // Each lot as ExtraeSerieLote reads it, in one walk of the list.
      const QStringList elementos = stock::ElementosSerieLote(lotes);
      // Lots merged without regard to case, spelled as first met; entry 0 is the empty lot.
      QStringList distintos{QString()};
      QList<rt::Money> sumas{rt::Money()};
      for (int i = 0; i < itemsLote.size(); ++i) {
        // Three lots with two quantities fail at the third. Surplus quantities are ignored.
        if (i >= itemsCantidad.size())
          throw rt::RuntimeError(rt::kErrSubscriptOutOfRange, QStringLiteral("Subíndice fuera del intervalo"),
                                 QStringLiteral("GeneraReservas"));
        const QString lote = i < elementos.size() ? elementos[i] : QString();
        const rt::Money cantidad = rt::Money::fromDouble(stock::CantidadDeLista(itemsCantidad[i]));
        // distintos and sumas grow together, so k is valid in both. Lots A, a and B with 2, 3 and
        // 4 end as A with 5 and B with 4.
        const int16_t k = common::BuscaEnArreglo(distintos, lote, 0);
        if (k < 0) {
          distintos << lote;
          sumas << cantidad;
        } else {
          sumas[k] += cantidad;
        }
      }
      QString filasLote;
      // Starting at 1 leaves out whatever was summed under the empty lot.
      for (int k = 1; k < distintos.size(); ++k) {
        // Quantities that cancel out, such as 2 and -2, give no row; a negative total still does.
        if (sumas[k].isZero()) continue;
        QString lote = distintos[k];
        // Removed only now, so this character still counted when the lots were compared.
        lote.remove(QChar(0x00FF));
        // All the lots of a line travel as one entry of the list, one INSERT after another.
        // cantidadUd and equivalencia are the line's own figures, repeated in each row and not
        // shared out among the lots.
        filasLote += QStringLiteral("\r\n") + reserva({deposito, QStringLiteral("NULL"), tc, clave, articulo, unidad,
                                                       numero(sumas[k]), texto(u.AjustaCodigo(lote, 25)), base,
                                                       cantidadUd, equivalencia});
      }
      if (!filasLote.isEmpty()) voucher::AgregaSentencia(ListaDeSentencias, filasLote);
    } else if (u.TextoADouble(Grilla.TextMatrix(r, CA::Cant)) != 0) {
      voucher::AgregaSentencia(ListaDeSentencias,
                      reserva({deposito, QStringLiteral("NULL"), tc, clave, articulo, unidad,
                               numero(Grilla.TextMatrix(r, CA::Cant)), QStringLiteral("NULL"), base, cantidadUd,
                               equivalencia}));
    }
  }
}

// Picks at most one of three branches from the origin and the delivery mark. It reads the order's
// rows at once but only appends the writes, which take effect when the list is run.
void Grabacion::GeneraReservas(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra, QString& AP_TC,
                               QString& AP_SucNroLetra) {
  // A missing check box counts as no delivery, a partly checked one as delivery.
  const bool reparto = form.ChkReparto && form.ChkReparto->checkState() != Qt::Unchecked;
  const bool desdePedido = EsOrigenPedido(TC, AP_TC);
  if (desdePedido && reparto) {
    // A. The order's rows pass to the new voucher, then the order's go.
    helper::ClsUtiles& u = utiles();
    QString sql = QStringLiteral("SELECT * FROM V_MV_RESERVAS WHERE tc = ") + texto(AP_TC) +
                  QStringLiteral(" AND idcomprobante = ") + texto(AP_SucNroLetra);
    db::Recordset rs;
    gDB().AbrirRecordset(sql, rs, &gDB().gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    // The copies are held back until the recordset is closed, then go in ahead of the delete. They
    // carry literal values, so they don't depend on the old rows. If the order has none, just the
    // delete is added.
    QStringList copias;
    while (!rs.EOF()) {
      const auto campo = [&](const char* c) { return utiles().ValorCampo(rs.value(QLatin1String(c))); };
      // A null lot stays NULL: the texts are written as read.
      const auto textoCampo = [&](const char* c) { return gDB().SQLValue(rs.value(QLatin1String(c)), QStringLiteral("'")); };
      const auto numeroCampo = [&](const char* c) { return gDB().SQLValue(campo(c), QStringLiteral("@")); };
      // The order's preparation number is kept, unlike in ReservasLineas.
      const rt::Money preparacion = u.TextoACurrency(rt::toText(campo("idpreparacion")));
      copias << reserva({textoCampo("IdDeposito"), numero(preparacion), texto(TC), texto(SucNroLetra),
                         textoCampo("IdArticulo"), textoCampo("IdUnidad"), numeroCampo("Cantidad"), textoCampo("NroLote"),
                         textoCampo("IdUnidadBase"), numeroCampo("CantidadUd"), numeroCampo("Equiv_UDBase")});
      rs.MoveNext();
    }
    gDB().CierraRecordset(rs);
    for (const QString& c : copias) voucher::AgregaSentencia(ListaDeSentencias, c);
    voucher::AgregaSentencia(ListaDeSentencias, BorraReservas(AP_TC, AP_SucNroLetra));
  } else if (desdePedido) {
    // B. Released.
    voucher::AgregaSentencia(ListaDeSentencias, BorraReservas(AP_TC, AP_SucNroLetra));
  } else if (!es(AP_TC, "NP") && reparto) {
    // C. The voucher's own lines. No events are let through: the form is locked while it saves.
    const QLineEdit* caja = form.CampoCabecera(QStringLiteral("iddeposito"));
    QString deposito = caja ? caja->text().trimmed() : QString();
    // A blank deposit takes the configured default before the code is adjusted to 4.
    if (deposito.isEmpty()) deposito = data::Cfg(QStringLiteral("DEPOSITODEFAULT"));
    ReservasLineas(ListaDeSentencias, form.MSFlexGrid2, TC, SucNroLetra, utiles().AjustaCodigo(deposito, 4));
  }
}

// The condition is evaluated when the statement runs, so it must follow whatever lowers
// CANTIDADAFACTURAR in the same batch. Pending quantities 0 and 3 leave the order open; 0 and 0
// close it, and so does an order with no rows in V_MV_CPTEINSUMOS.
QString CierrePedidoPreparado(const QString& AP_TC, const QString& AP_SucNroLetra) {
  const QString tc = texto(utiles().AjustaCodigo(AP_TC.trimmed(), 4));
  const QString clave = texto(AP_SucNroLetra);
  return QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ") + tc + QStringLiteral(" AND IDCOMPROBANTE = ") +
         clave + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS WHERE TC = ") + tc +
         QStringLiteral(" AND IDCOMPROBANTE = ") + clave + QStringLiteral(" AND CANTIDADAFACTURAR > 0)");
}

// Returns the closing statement and leaves adding it to the caller, who must first check for an
// empty string, the answer when nothing applies. TC only decides whether to close; the statement
// is keyed by the order.
QString Grabacion::VerificaFinNPPreparada(const QString& AP_TC, const QString& TC, const QString& AP_SucNroLetra) {
  if (!estado.FacturaNPPreparadas) return QString();
  if (!es(AP_TC, "NP") || AP_SucNroLetra.isEmpty()) return QString();
  if (!(es(TC, "FC") || es(TC, "FP") || es(TC, "TK") || es(TC, "TKFC") || es(TC, "RM"))) return QString();
  return CierrePedidoPreparado(AP_TC, AP_SucNroLetra);
}

}  // namespace voucher
