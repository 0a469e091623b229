#include "lookup/ExisteArticulo.h"

#include "data/DB_Dll.h"
#include "data/LecturasDeAntemano.h"
#include "data/Session.h"
#include "lookup/EstadoLookup.h"
#include "lookup/EtiquetaBalanza.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

namespace lookup {

namespace {

constexpr int kAnchoArticulo = 25;
constexpr int kAnchoLista = 4;

bool esPrograma(const QString& programa, const QString& nombre) {
  return programa.compare(nombre, Qt::CaseInsensitive) == 0;
}

bool esProgramaArticulos(const QString& programa) {
  return esPrograma(programa, QLatin1String(kProgramaArticulos)) ||
         esPrograma(programa, QLatin1String(kProgramaArticulosQB));
}

bool controlaUnidadNegocio(const QString& programa) {
  return esPrograma(programa, data::DB_Dll::programaVentas()) || esPrograma(programa, QLatin1String(kProgramaVentasQB)) ||
         esPrograma(programa, QLatin1String(kProgramaVentasQBH)) ||
         esPrograma(programa, QLatin1String(kProgramaFacturaRemitos));
}

bool numerico(const QString& t) { return rt::IsNumeric(rt::Value(t)); }

QString texto(const rt::Value& v) { return rt::toText(helper::utiles().ValorCampo(v)); }

// The searches of one call, all in the caller's recordset.
class Busquedas {
 public:
  Busquedas(db::Recordset& rs, bool soloLectura, QString& unidadBase)
      : db_(data::gDB()), rs_(rs), unidadBase_(unidadBase),
        cursor_(soloLectura ? db::adOpenForwardOnly : db::adOpenDynamic),
        bloqueo_(soloLectura ? db::adLockReadOnly : db::adLockOptimistic) {}

  QString articulo(const QString& codigo) { return literal(helper::utiles().AjustaCodigo(codigo, kAnchoArticulo)); }
  QString literal(const QString& valor) { return db_.SQLValue(rt::Value(valor), QStringLiteral("'")); }

  // By a column of the article master; `unidad` names the unit column of the barcode searched.
  bool articulos(const QString& condicion, const QString& unidad = QString()) {
    const QString columnas = unidad.isEmpty()
                                 ? QStringLiteral("SELECT *, IDUNIDAD AS UDBASE")
                                 : QStringLiteral("SELECT ISNULL(") + unidad +
                                       QStringLiteral(", IDUNIDAD) AS IDUNIDAD, *, IDUNIDAD AS UDBASE");
    return abre(columnas + QStringLiteral(" FROM V_MA_ARTICULOS WHERE ") + condicion);
  }
  bool porColumna(const QString& columna, const QString& codigo, const QString& unidad = QString()) {
    return articulos(columna + QStringLiteral(" = ") + articulo(codigo), unidad);
  }

  bool abre(QString sql) {
    // A run over many codes (a file's import) may hold the answer already.
    if (bloqueo_ != db::adLockReadOnly || !data::LecturasDeAntemano::abre(sql, rs_))
      db_.AbrirRecordset(sql, rs_, nullptr, cursor_, bloqueo_);
    if (rs_.EOF()) return false;
    unidadBase_ = texto(rs_.value(QStringLiteral("UDBASE")));
    return true;
  }

  QString idArticulo() { return texto(rs_.value(QStringLiteral("IdArticulo"))); }

 private:
  data::DB_Dll& db_;
  db::Recordset& rs_;
  QString& unidadBase_;
  int cursor_;
  int bloqueo_;
};

// Step 4: "5*1234". Returns whether a quantity was taken.
bool prefijoCantidad(QString& codigo, double& Cantidad, EstadoEtiqueta& etiqueta) {
  const int p = codigo.indexOf(QLatin1Char('*'));
  if (p < 0 || codigo.size() < 3) return false;
  Cantidad = helper::utiles().TextoACurrency(codigo.left(p)).toDouble();
  if (Cantidad == 0) return false;
  codigo = codigo.mid(p + 1).trimmed();
  etiqueta.EtiquetaActiva = false;
  return true;
}

// Step 5: "120A4500" (lot 120) or "A4500" (no lot).
void prefijoLote(QString& codigo, QString& Lote) {
  const int p = codigo.indexOf(QLatin1Char('A'), 0, Qt::CaseInsensitive) + 1;
  if (codigo.size() < 3 || p < 1) return;
  const QString antes = codigo.left(p - 1);
  const QString despues = codigo.mid(p);
  if (numerico(antes) && numerico(despues)) {
    Lote = antes.trimmed();
    codigo = despues.trimmed();
  } else if (!numerico(antes) && p == 1 && numerico(despues)) {
    Lote.clear();
    codigo = despues.trimmed();
  }
}

// Step 8: the chain on the article master, in the order the mode asks.
bool cadena(Busquedas& b, const QString& codigo, bool porCodigoBarra) {
  if (!porCodigoBarra && b.porColumna(QStringLiteral("IDARTICULO"), codigo)) return true;
  if (b.porColumna(QStringLiteral("codigobarra"), codigo)) return true;
  if (b.porColumna(QStringLiteral("CODIGOBARRADUN"), codigo, QStringLiteral("UD_TTE"))) return true;
  for (int i = 1; i <= 4; ++i) {
    if (b.porColumna(QStringLiteral("CODIGOBARRA%1").arg(i), codigo, QStringLiteral("UMCB%1").arg(i))) return true;
  }
  return porCodigoBarra && b.porColumna(QStringLiteral("IDARTICULO"), codigo);
}

// Step 9: the supplier's code, through its purchase list or the article's own supplier columns.
bool codigoProveedor(Busquedas& b, QString& codigo, const QString& CtaProveedor, const QString& ListaProveedor) {
  const QString cuenta = b.literal(CtaProveedor.trimmed());
  auto porProveedor = [&](const QString& codigoLiteral) {
    return b.articulos(QStringLiteral("CodigoArtProveedor = ") + codigoLiteral + QStringLiteral(" AND CuentaProveedor = ") +
                       cuenta);
  };
  bool encontrado;
  if (!ListaProveedor.trimmed().isEmpty() &&
      b.abre(QStringLiteral("SELECT IDARTICULO, IDARTICULOPROVEEDOR, idunidad AS UdBase FROM V_MA_PRECIOS WHERE "
                            "IDARTICULOPROVEEDOR = ") +
             b.articulo(codigo) + QStringLiteral(" AND IDLISTA = ") +
             b.literal(helper::utiles().AjustaCodigo(ListaProveedor.trimmed(), kAnchoLista)) +
             QStringLiteral(" AND TIPOLISTA = 'C'"))) {
    codigo = b.idArticulo();
    encontrado = b.porColumna(QStringLiteral("IDARTICULO"), codigo);
  } else {
    encontrado = porProveedor(b.articulo(codigo));
  }
  // A supplier code with a dot is also stored as typed, not fitted. Found that way, the code
  // becomes the article's own, as on every other path: callers write it into lines and stock.
  if (!encontrado && codigo.contains(QLatin1Char('.'))) encontrado = porProveedor(b.literal(codigo.trimmed()));
  if (encontrado) codigo = b.idArticulo();
  return encontrado;
}

// Step 12: an article of another business unit on a voucher that is not a proforma or order.
bool otraUnidadNegocio(db::Recordset& rs, const QString& TipoCpte) {
  const data::Session& s = data::Session::current();
  if (!controlaUnidadNegocio(data::gDB().programa()) || !s.RazonSocialPorUnegocio) return false;
  for (const char* tipo : {"FP", "NCFP", "NP"})
    if (TipoCpte.compare(QLatin1String(tipo), Qt::CaseInsensitive) == 0) return false;
  const rt::Value unidad = rs.value(QStringLiteral("idTipo"));
  // An article without a unit is no mismatch (a comparison with Null is never true).
  if (unidad.isNull()) return false;
  return rt::toText(unidad).compare(s.UnegocioSesion, Qt::CaseInsensitive) != 0;
}

}  // namespace

bool ExisteArticulo(QString& CodArticulo, db::Recordset& rsArticulo, bool SoloLectura, bool& PorCodigoBarra,
                    QString& DescArticulo, const QString& CtaProveedor, QString& UnidadBase,
                    const QString& ListaProveedor, double& Cantidad, rt::Money& ImporteEtiqueta, QString& Lote,
                    const QString& TipoCpte, int16_t& AvisoUnegocio) {
  // 1. Nothing typed.
  if (CodArticulo.trimmed().isEmpty()) return false;

  const data::Session& sesion = data::Session::current();
  const EstadoLookup& estado = estadoLookup();
  const QString programa = data::gDB().programa();

  // 2. The label state; the searches run in the caller's recordset.
  EstadoEtiqueta etiqueta;
  etiqueta.Divisor = DivisorEtiqueta(estado.DECIMALESEAN);
  UnidadBase.clear();
  Busquedas b(rsArticulo, SoloLectura, UnidadBase);

  // 3. Short codes are never barcodes.
  if (CodArticulo.size() <= 3) PorCodigoBarra = false;

  // 4 and 5. Quantity and lot prefixes (not in the article-master program).
  if (!esProgramaArticulos(programa)) {
    prefijoCantidad(CodArticulo, Cantidad, etiqueta);
    if (sesion.LoteAutomaticoIng || sesion.LoteAutomaticoIngOP) prefijoLote(CodArticulo, Lote);
  }
  // Only prefixes were typed ("5* "): there is no code to look for, and an empty code could
  // match an article whose barcode column holds an empty text.
  if (CodArticulo.trimmed().isEmpty()) return false;

  // 6. The whole main barcode.
  etiqueta.Signo = 1;
  bool encontrado = false;
  if (PorCodigoBarra && b.porColumna(QStringLiteral("codigobarra"), CodArticulo)) {
    encontrado = true;
    CodArticulo = b.idArticulo();
  } else {
    // 7. Scale label.
    if (etiqueta.EtiquetaActiva) DecodificaEtiqueta(CodArticulo, Cantidad, ImporteEtiqueta, etiqueta, estado.TIPOEAN);
    // 8. The search chain.
    encontrado = cadena(b, CodArticulo, PorCodigoBarra);
    if (encontrado) CodArticulo = b.idArticulo();
    // 9. Supplier code.
    else if (!CtaProveedor.trimmed().isEmpty())
      encontrado = codigoProveedor(b, CodArticulo, CtaProveedor, ListaProveedor);
  }

  // 10 and 11. The row found, in the caller's recordset.
  if (!rsArticulo.EOF()) DescArticulo = texto(rsArticulo.value(QStringLiteral("Descripcion")));

  // 12. Business unit.
  if (encontrado && otraUnidadNegocio(rsArticulo, TipoCpte)) {
    if (AvisoUnegocio == 0) {
      ui::MsgBox(QLatin1String(kMensajeOtraUnidadNegocio), ui::vbOKOnly);
      encontrado = false;
    } else if (AvisoUnegocio == 1) {
      AvisoUnegocio = 2;
    }
  }

  // 13. Quantity of a label for an article not sold by the kilogram.
  if (etiqueta.EtiquetaActiva) AjustaCantidadEtiqueta(UnidadBase, Cantidad, etiqueta, estado.TIPOEAN, sesion.UnidadKG);

  // 14.
  return encontrado;
}

}  // namespace lookup
