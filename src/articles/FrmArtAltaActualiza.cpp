// The window's contents written over an article that exists: category, brand and unit codes
// from their descriptions and their rows (each committed by itself), then the article row and
// its sale-price row in one transaction, then the picture (replicated) and the automatic
// barcode. Texts go as typed (apostrophes kept) through the literal builders.
#include "articles/FrmArtAlta.h"

#include "articles/ArticulosFilas.h"
#include "common/ManejaError.h"
#include "common/Scripts.h"
#include "common/SqlBuilders.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QLineEdit>

namespace articles {

namespace {

// While programaVentas() holds this value no sale price list applies: ActualizarDatos leaves
// pIdLista empty, and SentenciasActualiza returns only the article statement.
inline constexpr const char* kProgramaCompras = "V_MV_COMPRAS";

// The value written and the one in the Where clause both pass through this fitting with the same
// width, so that they match.
QString ajusta(const QString& codigo, int ancho) { return helper::utiles().AjustaCodigo(codigo, ancho); }

// Adds one column and value to the shared list that ArmaSentencia reads through ParesSQL(). The
// first pair of each statement passes reinicia = true, otherwise the pairs of the statement built
// before would be carried into it.
void par(const char* campo, const QString& valor, const char* tipo, bool reinicia = false) {
  common::AgregaValorSQL(QLatin1String(campo), valor, QLatin1String(tipo), reinicia);
}
// For columns whose name is known only at run time, the sale and supplier price columns. It never
// restarts the list, so it cannot give the first pair of a statement.
void par(const QString& campo, const QString& valor, const char* tipo) {
  common::AgregaValorSQL(campo, valor, QLatin1String(tipo), false);
}

}  // namespace

// Builds the update without running it: one statement for the article and, when a price list
// applies, a second for its V_MA_PRECIOS row. The values come from the window's boxes and the list
// from e.pIdLista, so ActualizarDatos must have put the resolved codes, the barcode and the list
// in place before the call.
QStringList FrmArtAlta::SentenciasActualiza(const QString& Codigo, const QString& ColumnaVenta,
                                            const QString& ColumnaProveedor) {
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  const QString codigo25 = ajusta(Codigo, kAnchoArticulo);
  const auto texto = [&](const char* campo) { return Campo(QLatin1String(campo))->text().trimmed(); };
  // A box that is missing from the window counts as "0"; a partly checked one counts as "1", since
  // only Unchecked gives zero.
  const auto marca = [&](const char* campo) {
    QCheckBox* c = CampoChk(QLatin1String(campo));
    return QLatin1String(c && c->checkState() != Qt::Unchecked ? "1" : "0");
  };
  QStringList sentencias;
  par("IdArticulo", codigo25, "'", true);
  par("Descripcion", texto("Descripcion"), "'");
  par(ColumnaVenta, texto("Precio"), "@");
  par("IdUnidad", ajusta(texto("IdUnidad"), kAnchoTabla), "'");
  par("IdRubro", ajusta(texto("IdRubro"), kAnchoTabla), "'");
  par("IdTipo", ajusta(texto("IdTipo"), kAnchoTabla), "'");
  par("IdFamilia", texto("IdFamilia"), "'");
  // Outside retail mode ColumnaProveedor is empty and no pair is added. In retail mode the one
  // typed cost goes both to the supplier's price column and to Costo.
  if (!ColumnaProveedor.isEmpty()) par(ColumnaProveedor, texto("Costo"), "@");
  par("Costo", texto("Costo"), "@");
  par("CodigoBarra", ajusta(texto("Codigo"), kAnchoArticulo), "'");
  par("TasaIVA", texto("TasaIVA"), "@");
  par("CodigoArtProveedor", ajusta(texto("CodigoArtProveedor"), kAnchoArticulo), "'");
  par("CuentaProveedor", texto("CuentaProveedor"), "'");
  par("RutaImagen", texto("RutaImagen"), "'");
  par("Exento", marca("Exento"), "'");
  par("Pesable", marca("Pesable"), "'");
  par("DESDETRIGGER", QStringLiteral("0"), "'");
  // The true flag with a Where clause asks for an update; the insert of a new price row below
  // passes false and no clause.
  common::ArmaSentencia(common::ParesSQL(), sentencias, QStringLiteral("v_ma_articulos"), true,
                        QStringLiteral(" Where IdArticulo = ") + db::textLiteral(codigo25));

  // Without a list there is no price row to keep, so the article statement goes alone.
  if (data::DB_Dll::programaVentas() == QLatin1String(kProgramaCompras) || e.pIdLista.trimmed().isEmpty())
    return sentencias;
  const QString lista = ajusta(e.pIdLista, kAnchoTabla);
  QString sql = QStringLiteral("SELECT * FROM V_MA_PRECIOS WHERE IDLISTA=") + db::textLiteral(lista) +
                QStringLiteral(" AND IDARTICULO=") + db::textLiteral(codigo25);
  // The article may exist without a row in this list, for example when the list was configured
  // after it was stored; the answer chooses between updating the row and inserting it.
  const bool existe = base.HayFila(sql);
  const QString nombre = base.DatosTabla(QStringLiteral("V_MA_PRECIOSCAB"), lista, QStringLiteral("Nombre"), QStringLiteral("IdLista"));
  const QString precio = rt::CStr(rt::Value(helper::utiles().TextoACurrency(Campo(QStringLiteral("Precio"))->text())));
  const QString descripcion = Campo(QStringLiteral("Descripcion"))->text();
  if (existe) {
    // The list still holds the article's pairs at this point, so this first pair restarts it.
    par("NOMBRE", nombre, "'", true);
    par(ColumnaVenta, precio, "@");
    par("IDMONEDA", QLatin1String(kMonedaPrecio), "'");
    par("Costo", texto("Costo"), "@");
    if (!ColumnaProveedor.isEmpty()) par(ColumnaProveedor, texto("Costo"), "@");
    par("DESDETRIGGER", QStringLiteral("0"), "@");
    par("TIPOLISTA", QLatin1String(kListaVenta), "'");
    par("UTILIDAD", texto("Utl_P1"), "@");
    par("DESCRIPCIONARTICULO", descripcion, "'");
    par("RUBRO", ajusta(texto("IdRubro"), kAnchoTabla), "'");
    par("Idunidad", ajusta(texto("IdUnidad"), kAnchoTabla), "'");
    common::ArmaSentencia(common::ParesSQL(), sentencias, QStringLiteral("V_MA_PRECIOS"), true,
                          QStringLiteral(" Where IdArticulo = ") + db::textLiteral(codigo25) + QStringLiteral(" AND IDLISTA = ") +
                              db::textLiteral(lista));
  } else {
    // An insert has no Where clause to name the row, so the list and article codes go in as values
    // here, while the update above leaves them to its clause.
    par("IDLISTA", lista, "'", true);
    par("NOMBRE", nombre, "'");
    par("IDARTICULO", codigo25, "'");
    par("COSTO", rt::CStr(rt::Value(helper::utiles().TextoACurrency(Campo(QStringLiteral("Costo"))->text()))), "@");
    par(ColumnaVenta, precio, "@");
    par("UTILIDAD", texto("Utl_P1"), "@");
    par("IDMONEDA", QLatin1String(kMonedaPrecio), "'");
    par("DESDETRIGGER", QStringLiteral("0"), "@");
    par("TIPOLISTA", QLatin1String(kListaVenta), "'");
    par("DESCRIPCIONARTICULO", descripcion, "'");
    par("RUBRO", ajusta(texto("IdRubro"), kAnchoTabla), "'");
    par("Idunidad", ajusta(texto("IdUnidad"), kAnchoTabla), "'");
    common::ArmaSentencia(common::ParesSQL(), sentencias, QStringLiteral("V_MA_PRECIOS"), false);
  }
  return sentencias;
}

// Runs as a chain in which each step feeds the next: price columns, auxiliary codes, their rows,
// scale barcode, price list, statements, transaction, and last the picture and automatic barcode.
// It reports through e.HayError, which AltaArticulos reads on return. The auxiliary rows are
// stored before the article's transaction, so they remain if that transaction fails.
void FrmArtAlta::ActualizarDatos() {
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  // A failure names the box being written: the sale price box once the statements are built.
  QString campo = QStringLiteral("IdArticulo");
  common::StepRunner paso(QStringLiteral("ActualizarDatos"), 18,
                          [&](const rt::RuntimeError& error, int, const QString&) {
                            // campo is captured by reference, so the box that takes the focus is
                            // the one named when the failure happens, not when the runner was
                            // built. For the answers 3, 4 and 5 the focus stays where it is.
                            e.HayError = true;
                            const int r = common::MensajeErrorActualizacion(error, campo);
                            if (r != 3 && r != 4 && r != 5)
                              if (QLineEdit* c = Campo(campo)) c->setFocus();
                            return r;
                          });
  paso.ejecuta([&] {
    QString colVenta, colProveedor;
    if (!ClasesDePrecio(colVenta, colProveedor)) {
      // Set by hand before leaving: AltaArticulos has already marked the article as an update, so
      // its closing line will not raise HayError for this exit.
      e.HayError = true;
      throw common::SalirRutina();
    }
    const QString codigo = Campo(QStringLiteral("IdArticulo"))->text().trimmed();
    QString codigos[3], descripciones[3];
    bool auxiliaresOk = false;
    // With true the codes in the boxes are ignored and looked up again from the descriptions, so a
    // changed description leads to its own code.
    paso([&] { auxiliaresOk = CodigosAuxiliares(codigos, descripciones, true); });
    if (!auxiliaresOk) {
      e.HayError = true;
      throw common::SalirRutina();
    }
    // Must come before the statements are built, because SentenciasActualiza reads these boxes and
    // not the codigos array. The descriptions are written back too, so the default unit shows when
    // none was typed.
    paso([&] {
      const char* cajas[3] = {"IdRubro", "IdTipo", "IdUnidad"};
      for (int i = 0; i < 3; ++i) Campo(QLatin1String(cajas[i]))->setText(ajusta(codigos[i], kAnchoTabla));
      for (int i = 0; i < 3; ++i) TxtDesc(i)->setText(descripciones[i]);
    });
    paso([&] { auxiliaresOk = FilasAuxiliares(codigos, descripciones); });
    if (!auxiliaresOk) {
      e.HayError = true;
      throw common::SalirRutina();
    }
    // A weighable article with no barcode gets one made from its code. It is put in the box ahead
    // of the statements, so the article's own update stores it.
    paso([&] {
      QCheckBox* pesable = CampoChk(QStringLiteral("Pesable"));
      QLineEdit* barra = Campo(QStringLiteral("Codigo"));
      if (pesable && pesable->isChecked() && barra->text().trimmed().isEmpty()) barra->setText(CodigoBalanza(codigo));
    });
    // An empty list code is what makes SentenciasActualiza leave out the price row.
    paso([&] { e.pIdLista = data::DB_Dll::programaVentas() == QLatin1String(kProgramaCompras) ? QString() : base.Cfg(QStringLiteral("Velm_ListaPR")); });
    QStringList sentencias;
    paso([&] { sentencias = SentenciasActualiza(codigo, colVenta, colProveedor); });
    campo = QStringLiteral("Precio");
    paso([&] {
      long nativo = 0;
      common::GActualizarDatoScript(sentencias, e.HayError, nativo);
    });
    // The picture and the automatic barcode edit the stored row, so they wait for a transaction
    // that went through.
    if (e.HayError) throw common::SalirRutina();
    paso([&] { GuardaImagen(codigo); });
    paso([&] {
      QString sql = QStringLiteral("SELECT * FROM v_ma_articulos WHERE IDARTICULO = ") +
                    db::textLiteral(ajusta(codigo, kAnchoArticulo));
      base.AbrirRecordset(sql, RsArticulo, nullptr, 2, 3);
      // Only the setting "SI", in upper or lower case and with blanks around it ignored, turns the
      // automatic barcode on.
      const bool automatico =
          base.Cfg(QStringLiteral("CodigoBarraAutomatico")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
      if (RsArticulo.State() != 0 && !RsArticulo.EOF() && automatico) {
        // The automatic barcode is the row's ID fitted to the article width, and it replaces the
        // barcode the update has just stored, a scale one included. An empty ID leaves the stored
        // barcode alone.
        const QString id = db::fieldText(RsArticulo, "ID", db::Blanks::Trimmed, db::Absent::ColumnEmpty);
        if (!id.isEmpty()) {
          RsArticulo.Fields(QStringLiteral("codigobarra")) = rt::Value(ajusta(id, kAnchoArticulo));
          RsArticulo.Update();
        }
      }
      // RsArticulo is a member that other methods open on their own queries, so each use closes it
      // when done.
      base.CierraRecordset(RsArticulo);
    });
  });
}

}  // namespace articles
