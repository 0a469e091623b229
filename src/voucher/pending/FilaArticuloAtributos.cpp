// The second stage of a source's article row: the article master's attributes (brand, flags,
// barcode, account), the line's own unit data and amounts, and the unit price from the final
// total when the line's list includes VAT and the line was stored without it.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteArticulo.h"
#include "platform/db/Literals.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FormState.h"
#include "voucher/pending/FilaOrigen.h"

namespace voucher {

namespace colA = common::ColArticulo;

void AplicacionPendientes::atributosFila(OrigenCarga& o) {
  using namespace origen;
  ui::FlexGrid& g = *o.MSFlexGrid2;
  const db::Recordset& l = o.LrcsInsumos;
  db::Recordset& art = o.LrcsArticulo;
  rt::StepRunner& paso = *o.paso;
  data::DB_Dll& base = data::gDB();
  const int n = g.Rows() - 1;
  const auto pon = [&](int col, const QString& t) { g.setTextMatrix(n, col, t); };
  bool hallado = false;
  o.PideMedidas.reset();
  paso([&] {
    QString codigo = helper::utiles().AjustaCodigo(recortado(l, "IdArticulo"), 25);
    bool porBarra = false;
    QString desc, unidad, lote;
    double cant = 0;
    rt::Money etiqueta;
    int16_t aviso = 0;
    hallado = lookup::ExisteArticulo(codigo, art, true, porBarra, desc, QString(), unidad, QString(), cant, etiqueta, lote,
                                     QString(), aviso);
  });
  if (hallado) {
    const auto sino = [&](int col, const char* campo) {
      paso([&] { pon(col, textoBandera(bandera(art, campo).value_or(false))); });
    };
    paso([&] {
      const QString tipo = texto(art, "idTipo");
      auto it = o.DescripcionTipo.find(tipo);
      if (it == o.DescripcionTipo.end())
        it = o.DescripcionTipo.insert(tipo, base.DatosTabla(QStringLiteral("V_TA_TIPOARTICULO"), tipo, QStringLiteral("Descripcion"),
                                                            QStringLiteral("IdTipo")));
      pon(colA::Marca, *it);
    });
    paso([&] { pon(colA::Presentacion, recortado(art, "Presentacion")); });
    sino(colA::AuxPideSerie, "UsaSerie");
    sino(colA::AuxPidelote, "UsaLote");
    paso([&] {
      if (!estado.AsignacionAutomaticaDeLoteING) return;
      pon(colA::AuxPidelote, QStringLiteral("-1"));
      if (bandera(art, "NO_CONTROLA_STOCK").value_or(false)) pon(colA::AuxPidelote, QStringLiteral("-0"));
    });
    sino(colA::Perecedero, "Perecedero");
    paso([&] { pon(colA::AuxTipoCoeficiente, QStringLiteral("*")); });
    sino(colA::UsaTalle, "UsaTalle");
    sino(colA::Pesable, "pesable");
    paso([&] { pon(colA::CodigoBarras, recortado(art, "codigobarra")); });
    paso([&] { pon(colA::CuentaContable, recortado(art, "CuentaContable")); });
    // The measures flag of the line's own article, kept while its master row is open (a code
    // found through a barcode or a supplier code names another row: that one is asked later).
    if (recortado(art, "IDARTICULO").compare(recortado(l, "IdArticulo"), Qt::CaseInsensitive) == 0)
      o.PideMedidas = texto(art, "PIDEMEDIDAS");
  }
  paso([&] { base.CierraRecordset(art); });
  paso([&] { pon(colA::AuxCoeficiente, esNulo(l, "Equiv_UDBase") ? QStringLiteral("1") : recortado(l, "Equiv_UDBase")); });
  paso([&] {
    pon(colA::IdUnidadBase, esNulo(l, "IdUnidadBase") ? g.TextMatrix(n, colA::UD) : recortado(l, "IdUnidadBase"));
  });
  paso([&] {
    if (!esNulo(l, "Presentacion")) pon(colA::Presentacion, recortado(l, "Presentacion"));
  });
  paso([&] {
    if (esNulo(l, "IdLista")) return;
    // The list's prices include VAT or not; the values go to the query as literals.
    QString sql = QStringLiteral("SELECT ConIva FROM VT_MA_PRECIOS_ARTICULOS WHERE IDARTICULO = ") +
                  db::textLiteral(texto(l, "IdArticulo")) + QStringLiteral(" AND IDLISTA = ") +
                  db::textLiteral(helper::utiles().AjustaCodigo(texto(l, "IdLista"), 4)) +
                  QStringLiteral(" AND TIPOLISTA = 'V'");
    base.AbrirRecordset(sql, o.LrcsConIva, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    const bool conIva = !o.LrcsConIva.EOF() && bandera(o.LrcsConIva, "ConIva").value_or(false);
    pon(colA::AuxListaConIVA, textoBandera(conIva));
    if (!conIva || o.EsSistemaCompras) return;
    for (const char* c : {"Importe_S_IVA", "Importe", "TotalFinal", "Total", "Cantidad"})
      if (esNulo(l, c)) return;
    if (rt::CDbl(valor(l, "Importe_S_IVA")) != rt::CDbl(valor(l, "Importe"))) return;
    if (!(rt::CDbl(valor(l, "TotalFinal")) > rt::CDbl(valor(l, "Total")))) return;
    const double cantidad = rt::CDbl(valor(l, "Cantidad"));
    if (cantidad == 0) return;  // no unit price comes from a zero quantity: the stored one stays
    pon(colA::Importe, common::FmtMoneda(textoNumero(rt::CDbl(valor(l, "TotalFinal")) / cantidad), -1, false, 0));
  });
  paso([&] { pon(colA::Costo, recortado(l, "Costo")); });
  paso([&] { pon(colA::AuxPrecioSinIVA, recortado(l, "Importe_S_IVA")); });
  paso([&] { pon(colA::Impuestos, recortado(l, "Impuestos")); });
  paso([&] { pon(colA::ITC, recortado(l, "iTc")); });
  paso([&] { pon(colA::Total, recortado(l, "Total")); });
}

}  // namespace voucher
