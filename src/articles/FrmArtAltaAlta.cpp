// F2's save: an existing barcode (or, without one, description) goes to the update; a new
// article gets the next free numeric code, its category, brand and unit rows, and its article
// and sale-price rows in one transaction; its picture and, for a weighable article without a
// barcode, its scale barcode are written after the commit and the edited row replicated.
// Any failure sets HayError after its message, and nothing after it is written.
#include "articles/FrmArtAlta.h"

#include "articles/ArticulosFilas.h"
#include "articles/GrabaFilaAuxiliar.h"
#include "common/Rt_ImgThumbs.h"
#include "common/Scripts.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteArticulo.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "replication/Replicacion.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace articles {

namespace {

inline constexpr const char* kProgramaCompras = "V_MV_COMPRAS";

// When true, SentenciasAlta clears the price list and builds only the article's insert.
bool esCompras() { return data::DB_Dll::programaVentas() == QLatin1String(kProgramaCompras); }

QString lit(const QString& t) { return db::textLiteral(t); }

// Trims the typed text and turns it into a numeric literal, to be joined unquoted into a VALUES
// list.
QString num(const QString& t) { return data::gDB().SQLValue(rt::Value(t.trimmed()), QStringLiteral("@")); }

QString ajusta(const QString& codigo, int ancho) { return helper::utiles().AjustaCodigo(codigo, ancho); }

}  // namespace

// Finds the columns that will take the sale price and, in retail mode, the supplier's price.
// Returns false after telling the user why; both save paths call it before they write anything. It
// also leaves the sale class in e.ClasePrecioVta. An empty ColumnaProveedor on success means there
// is no supplier column, and the statement builders test for that.
bool FrmArtAlta::ClasesDePrecio(QString& ColumnaVenta, QString& ColumnaProveedor) {
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  const QString clase = base.Cfg(QStringLiteral("ClasePrecioVenta"));
  // A class that is not configured counts as class 1, the same default AsignarDatos uses when it
  // loads an article.
  e.ClasePrecioVta = clase.trimmed().isEmpty() ? QStringLiteral("1") : clase;
  ColumnaVenta = ColumnaPrecio(e.ClasePrecioVta);
  ColumnaProveedor.clear();
  if (e.ModoRetail) {
    const QString prov = base.Cfg(QStringLiteral("ClasePrecioListaProv")).trimmed();
    ColumnaProveedor = ColumnaPrecio(prov.isEmpty() ? QStringLiteral("1") : prov);
    // An empty column name is the sign that the class does not name a price column.
    if (ColumnaProveedor.isEmpty()) {
      ui::MsgBox(QStringLiteral("La clase de precio de la lista del proveedor (") + prov +
                     QStringLiteral(") debe ser un numero de 1 a 8: no se puede grabar el articulo"),
                 ui::vbCritical, QString::fromUtf8("Atención"));
      return false;
    }
  }
  if (ColumnaVenta.isEmpty()) {
    ui::MsgBox(QStringLiteral("La clase de precio de venta (") + e.ClasePrecioVta.trimmed() +
                   QStringLiteral(") debe ser un numero de 1 a 8: no se puede grabar el articulo"),
               ui::vbCritical, QString::fromUtf8("Atención"));
    return false;
  }
  // The inserts name both columns, and SQL Server rejects a column listed twice. Outside retail
  // mode this cannot match, since ColumnaProveedor is empty and ColumnaVenta was just found not to
  // be.
  if (ColumnaVenta == ColumnaProveedor) {
    ui::MsgBox(QStringLiteral("La clase de precio de venta y la de la lista del proveedor son la misma: no se puede "
                              "grabar el articulo"),
               ui::vbCritical, QString::fromUtf8("Atención"));
    return false;
  }
  return true;
}

// Fills three codes and descriptions in a fixed order: 0 category, 1 brand, 2 unit.
// FilasAuxiliares, SentenciasAlta and the box names in ActualizarDatos rely on that order, so a
// change here must be made in all of them. False means a code could not be obtained and the save
// must stop.
bool FrmArtAlta::CodigosAuxiliares(QString (&Codigos)[3], QString (&Descripciones)[3], bool DesdeDescripcion) {
  static const char* const tablas[3] = {"v_ta_rubros", "V_TA_TipoArticulo", "v_ta_unidad"};
  static const char* const campos[3] = {"IdRubro", "IdTipo", "IdUnidad"};
  static const int desc[3] = {0, 1, 2};
  for (int i = 0; i < 3; ++i) {
    Descripciones[i] = TxtDesc(desc[i])->text();
    // For a new article a typed code wins and the description is searched only when the code is
    // blank. From the update the code starts empty, which forces the search.
    Codigos[i] = DesdeDescripcion ? QString() : ajusta(Campo(QLatin1String(campos[i]))->text().trimmed(), kAnchoTabla);
    // With neither code nor description there is nothing to search, and the code stays empty.
    if (Codigos[i].trimmed().isEmpty() && !Descripciones[i].isEmpty()) {
      bool fallo = false;
      Codigos[i] = ElCodigo(QLatin1String(tablas[i]), Descripciones[i], &fallo);
      // A code whose row could not be stored (or a series without room) never reaches an article.
      if (fallo) return false;
    }
  }
  // Only the unit has a default; category and brand may go on empty.
  if (ajusta(Codigos[2], kAnchoTabla).isEmpty()) Codigos[2] = QLatin1String(kUnidadDefecto);
  if (Descripciones[2].isEmpty()) Descripciones[2] = QLatin1String(kUnidadDefectoDescripcion);
  return true;
}

bool FrmArtAlta::FilasAuxiliares(const QString (&Codigos)[3], const QString (&Descripciones)[3]) {
  const TablaAuxiliar tablas[3] = {TablaAuxiliar::Rubro, TablaAuxiliar::Marca, TablaAuxiliar::Unidad};
  bool ok = true;
  // The call stands to the left of && so that it runs even when an earlier row failed. If the
  // category fails, brand and unit are still written, and the result is false all the same.
  for (int i = 0; i < 3; ++i) ok = GrabaFilaAuxiliar(tablas[i], Codigos[i], Descripciones[i]) && ok;
  return ok;
}

// Stores the loaded picture for an article already in the table, so both save paths call it after
// their transaction. With a path in RutaImagen it makes the thumbnails and notes the resulting
// path in the row; with a picture loaded but no path it deletes the article's stored picture
// files.
void FrmArtAlta::GuardaImagen(const QString& Codigo) {
  // AsignarFoto and AsignarDatos leave this image null when there is no readable picture, and then
  // neither the files nor the row are touched.
  if (imglogoImagen.isNull()) return;
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT * FROM v_ma_articulos WHERE IDARTICULO = ") + lit(ajusta(Codigo, kAnchoArticulo));
  base.AbrirRecordset(sql, RsArticulo, nullptr, 2, 3);
  // Covers both a query that did not open and an article that is not there.
  if (RsArticulo.State() == 0 || RsArticulo.EOF()) {
    base.CierraRecordset(RsArticulo);
    return;
  }
  const QString ruta = Campo(QStringLiteral("RutaImagen"))->text().trimmed();
  if (!ruta.isEmpty()) {
    QString guardada;
    // The fields are assigned only once the thumbnails exist, so a failure here leaves the row
    // pointing at its former picture.
    if (common::GeneraThumbsArticulo(e.CarpetaImagenes, ruta, Codigo.trimmed(), 0, guardada, true)) {
      RsArticulo.Fields(QStringLiteral("Imagen")) = rt::Value();
      RsArticulo.Fields(QStringLiteral("desdetrigger")) = rt::Value(int32_t(1));
      RsArticulo.Fields(QStringLiteral("RutaImagen")) = rt::Value(guardada);
    }
  } else {
    common::BorraImagenArticulo(e.CarpetaImagenes, Codigo.trimmed(), 0);
  }
  // There are pending edits only if the thumbnails were made; after a deletion or a failed
  // thumbnail there is nothing to update.
  if (RsArticulo.EditMode() != 0) RsArticulo.Update();
  // Placed after Update so that the edited row is already written when it is replicated.
  Replica(Codigo);
  base.CierraRecordset(RsArticulo);
}

void FrmArtAlta::Replica(const QString& Codigo) {
  // The key travels as a finished SQL literal, and seven empty entries fill the list up to eight.
  QStringList claves{db::textLiteral(ajusta(Codigo, kAnchoArticulo))};
  for (int i = 0; i < 7; ++i) claves << QString();
  replication::replicacion().ActualizaGEmpresas(QStringLiteral("V_MA_ARTICULOS"), 2, claves, false);
}

// Pads the code with zeros on the left up to DigitosEan: with 6 digits, "123" becomes "000123". A
// code already that long or longer is returned whole, never cut.
QString FrmArtAlta::CodigoBalanza(const QString& Codigo) const {
  const QString c = Codigo.trimmed();
  return c.size() >= estado().DigitosEan ? c : c.rightJustified(estado().DigitosEan, QLatin1Char('0'));
}

// The next free numeric code: the greatest code that begins with a blank and holds no "e", plus
// one, with its leading zeros; past a taken one, the next above it. Empty after kIntentosCodigo
// taken candidates.
QString FrmArtAlta::SiguienteCodigoArticulo() {
  data::DB_Dll& base = data::gDB();
  // The maximum plus one, with the maximum's leading zeros, fitted.
  const auto siguienteDe = [](const QString& maximo) {
    // For " 0099" the sum gives "100"; the trimmed maximum has four characters, so one zero is put
    // back and the result is "0100". From "999" the sum is already longer, and "1000" stays as it
    // is.
    QString candidato = rt::CStr(rt::Value(helper::utiles().TextoADouble(maximo) + 1));
    const QString recortado = maximo.trimmed();
    if (recortado.size() > candidato.size()) candidato = candidato.rightJustified(recortado.size(), QLatin1Char('0'));
    return ajusta(candidato, kAnchoArticulo);
  };
  // The greatest such code, read from the top of the code's index down to the first that
  // qualifies (the same row MAX gives, without reading every article).
  const QString maximo = base.TextoPrimeraFila(
      QStringLiteral("SELECT TOP 1 IDARTICULO AS MAXIMO FROM V_MA_ARTICULOS WHERE SUBSTRING(IDARTICULO,1,1) = ' ' AND "
                     "CHARINDEX('e',IDARTIculo,1) = 0 ORDER BY IDARTICULO DESC"),
      QStringLiteral("MAXIMO"));
  // With no qualifying article in the table, numbering starts at 1.
  QString candidato = maximo.trimmed().isEmpty() ? ajusta(QStringLiteral("1"), kAnchoArticulo) : siguienteDe(maximo);
  for (int intento = 0;; ++intento) {
    // Looks for the code both fitted and trimmed, so one stored without its padding also counts as
    // taken. The nolock hint lets the query see rows that other sessions have inserted but not yet
    // committed.
    if (!base.HayFila(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO IN (") +
                      lit(candidato) + QStringLiteral(", ") + lit(candidato.trimmed()) + QStringLiteral(")")))
      return candidato;
    // Checked after the test for a taken code, with intento starting at 0: if the limit were 3,
    // the fourth taken candidate would end the search.
    if (intento >= kIntentosCodigo) return QString();
    // The descending order takes the greatest code above the candidate, not the nearest, so one
    // round jumps over a whole block of used codes.
    const QString encima = base.TextoPrimeraFila(
        QStringLiteral("SELECT TOP 1 IDARTICULO AS MAXIMO FROM V_MA_ARTICULOS WHERE IDARTICULO > ") + lit(candidato) +
            QStringLiteral(" and SUBSTRING(IDARTICULO,1,1) = ' ' AND CHARINDEX('e',IDARTIculo,1) = 0 ORDER BY IDARTICULO DESC"),
        QStringLiteral("MAXIMO"));
    // Nothing above a taken candidate: the candidate plus one.
    candidato = siguienteDe(encima.trimmed().isEmpty() ? candidato : encima);
    LblProceso->setText(QStringLiteral("Buscando Codigo ") + candidato);
    // The loop does not return to Qt's event loop, so the label must be painted at once for the
    // progress to show.
    LblProceso->repaint();
  }
}

// Decides between update and insert, then runs the chosen path. On return e.HayError tells whether
// the save failed, and after a good save e.CodArtNuevo holds the fitted article code for the
// voucher.
void FrmArtAlta::AltaArticulos() {
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  common::StepRunner paso(QStringLiteral("AltaArticulos"));
  bool actualizado = false;
  const bool completo = paso.ejecuta([&] {
    QString colVenta, colProveedor;
    const QString codigoBarra = Campo(QStringLiteral("Codigo"))->text().trimmed();
    const QString descripcion = Campo(QStringLiteral("Descripcion"))->text().trimmed();
    bool existe = false;
    paso([&] {
      // The barcode decides alone when there is one: if it is not found the article is new, even
      // if another article has the same description.
      if (!codigoBarra.isEmpty()) {
        existe = BuscaPorCodigoBarra(codigoBarra, nullptr);
        if (!existe) e.CodArtNuevo.clear();
      } else if (!descripcion.isEmpty()) {
        db::Recordset rs;
        existe = base.ExisteEnTabla(QStringLiteral("V_MA_ARTICULOS"), descripcion, QStringLiteral("DESCRIPCION"), &rs);
        // ActualizarDatos takes the code of the article to rewrite from this box, so the match
        // found by description has to be placed there.
        if (existe) Campo(QStringLiteral("IdArticulo"))->setText(db::fieldText(rs, "IdArticulo").trimmed());
        base.CierraRecordset(rs);
        if (!existe) {
          e.EsNuevo = true;
          e.EsModificacion = false;
          e.CodArtNuevo.clear();
        }
      } else {
        e.CodArtNuevo.clear();
      }
    });
    if (existe) {
      e.EsModificacion = true;
      e.EsNuevo = false;
      // Set before the call: from here on ActualizarDatos answers for HayError, and the last line
      // of this method must not overrule it.
      actualizado = true;
      ActualizarDatos();
      // The voucher takes the article rewritten, as it takes a new one.
      if (!e.HayError)
        e.CodArtNuevo = ajusta(Campo(QStringLiteral("IdArticulo"))->text().trimmed(), kAnchoArticulo);
      return;
    }
    e.HayError = true;  // until the rows are committed
    if (!ClasesDePrecio(colVenta, colProveedor)) throw common::SalirRutina();

    QString codigo;
    paso([&] { codigo = SiguienteCodigoArticulo(); });
    // An empty code means the search gave up. The second check is then skipped, and the message
    // below ends the save.
    bool tomado = codigo.isEmpty();
    paso([&] {
      if (tomado) return;
      // The search works on a copy, so codigo stays as SiguienteCodigoArticulo fitted it. Only the
      // yes or no is used; the other results are dropped.
      QString buscado = codigo;
      db::Recordset rs;
      bool porBarra = false;
      QString desc, unidad, lote;
      double cantidad = 0;
      rt::Money importe;
      int16_t aviso = 0;
      tomado = lookup::ExisteArticulo(buscado, rs, true, porBarra, desc, QString(), unidad, QString(), cantidad, importe,
                                      lote, QString(), aviso);
      base.CierraRecordset(rs);
    });
    if (tomado) {
      ui::MsgBox(QStringLiteral("Error al obtener el nuevo codigo ") + codigo + QStringLiteral("\r\nNo se pudo dar de alta automaticamente"),
                 ui::vbCritical, QString::fromUtf8("Atención"));
      throw common::SalirRutina();
    }

    QString codigos[3], descripciones[3];
    bool auxiliaresOk = false;
    // Typed codes are kept here, and the rows are written only if all the codes were resolved.
    // This waits until the article code is settled, so a failed code search stores no category,
    // brand or unit.
    paso([&] { auxiliaresOk = CodigosAuxiliares(codigos, descripciones, false) && FilasAuxiliares(codigos, descripciones); });
    if (!auxiliaresOk) throw common::SalirRutina();

    QStringList sentencias;
    paso([&] { sentencias = SentenciasAlta(codigo, codigoBarra, descripcion, codigos, colVenta, colProveedor); });
    // Starts as true, so that only a script run that reports success lets the save go on.
    bool huboError = true;
    paso([&] {
      long nativo = 0;
      common::GActualizarDatoScript(sentencias, huboError, nativo);
    });
    if (huboError) throw common::SalirRutina();
    // Past this point the article is stored. If the picture or barcode step then stops the run,
    // the last line raises HayError again, but CodArtNuevo keeps the code.
    e.CodArtNuevo = codigo;
    e.HayError = false;

    paso([&] { GuardaImagen(codigo); });
    paso([&] {
      QCheckBox* pesable = CampoChk(QStringLiteral("Pesable"));
      // codigoBarra was read at the start, so this tests what the user typed. A typed barcode is
      // already in the inserted row.
      if (!pesable || !pesable->isChecked() || !codigoBarra.isEmpty()) return;
      QLineEdit* barra = Campo(QStringLiteral("Codigo"));
      barra->setText(CodigoBalanza(codigo));
      // The code needs no fitting here, because SiguienteCodigoArticulo returns it already fitted.
      QString sql = QStringLiteral("SELECT * FROM v_ma_articulos WHERE IDARTICULO = ") + lit(codigo);
      base.AbrirRecordset(sql, RsArticulo, nullptr, 2, 3);
      if (RsArticulo.State() != 0 && !RsArticulo.EOF()) {
        RsArticulo.Fields(QStringLiteral("desdetrigger")) = rt::Value(int32_t(1));
        RsArticulo.Fields(QStringLiteral("codigobarra")) = rt::Value(barra->text());
        RsArticulo.Update();
        // GuardaImagen may have replicated the row already, but before this barcode was in it.
        Replica(codigo);
      }
      base.CierraRecordset(RsArticulo);
    });
  });
  // Catches a run that stopped midway on the new article path, including after the commit, when
  // HayError had been cleared.
  if (!completo && !actualizado) e.HayError = true;
}

// Returns one statement when no price list applies, otherwise three: the article's insert, its
// price row's insert, and an update of that price row. Sets e.pIdLista on the way. The codes come
// from the array and not from the boxes, so defaults and looked-up codes are stored even though
// the window does not show them.
QStringList FrmArtAlta::SentenciasAlta(const QString& Codigo, const QString& CodigoBarra, const QString& Descripcion,
                                       const QString (&Codigos)[3], const QString& ColumnaVenta,
                                       const QString& ColumnaProveedor) {
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  // One server date serves both fhultimocosto and fhalta, so the clock of the workstation plays no
  // part.
  const QString fecha = db::dateLiteral(common::FechaServidor());
  const QString costo = Campo(QStringLiteral("Costo"))->text();
  const QString precio = Campo(QStringLiteral("Precio"))->text();
  const auto marca = [&](const char* campo) {
    QCheckBox* c = CampoChk(QLatin1String(campo));
    return QLatin1String(c && c->checkState() != Qt::Unchecked ? "1" : "0");
  };
  QString columnas = QStringLiteral(
      "IdArticulo, DesdeTrigger, CodigoBarra, Descripcion, IdUnidad, UsaSerie, UsaLote, Exento, Suspendido, Pesable, "
      "idTipo, idRubro, fhultimocosto, fhalta, Costo, ") + ColumnaVenta;
  // Values pair with columns by position only, so both strings must be changed together. The two
  // zeros after the unit are UsaSerie and UsaLote, and the one after Exento is Suspendido. The
  // codes go in as unit (2), brand (1), category (0).
  QString valores = lit(Codigo) + QStringLiteral(", 0, ") + lit(ajusta(CodigoBarra, kAnchoArticulo)) + QStringLiteral(", ") +
                    lit(Descripcion) + QStringLiteral(", ") + lit(ajusta(Codigos[2].trimmed(), kAnchoTabla)) +
                    QStringLiteral(", 0, 0, ") + marca("Exento") + QStringLiteral(", 0, ") + marca("Pesable") +
                    QStringLiteral(", ") + lit(ajusta(Codigos[1].trimmed(), kAnchoTabla)) + QStringLiteral(", ") +
                    lit(ajusta(Codigos[0].trimmed(), kAnchoTabla)) + QStringLiteral(", ") + fecha + QStringLiteral(", ") +
                    fecha + QStringLiteral(", ") + num(costo) + QStringLiteral(", ") + num(precio);
  if (!ColumnaProveedor.isEmpty()) {
    columnas += QStringLiteral(", ") + ColumnaProveedor;
    // The typed cost also fills the supplier's price column, next to Costo.
    valores += QStringLiteral(", ") + num(costo);
  }
  columnas += QStringLiteral(", CuentaProveedor, CodigoArtProveedor, RutaImagen");
  valores += QStringLiteral(", ") + lit(Campo(QStringLiteral("CuentaProveedor"))->text().trimmed()) + QStringLiteral(", ") +
             lit(ajusta(Campo(QStringLiteral("CodigoArtProveedor"))->text().trimmed(), kAnchoArticulo)) +
             QStringLiteral(", ") + lit(Campo(QStringLiteral("RutaImagen"))->text().trimmed());
  QStringList sentencias{QStringLiteral("INSERT INTO V_MA_ARTICULOS (") + columnas + QStringLiteral(") VALUES (") + valores +
                         QStringLiteral(")")};

  e.pIdLista = esCompras() ? QString() : base.Cfg(QStringLiteral("Velm_ListaPR"));
  if (e.pIdLista.isEmpty()) return sentencias;
  // Fitted once and used for the header lookup, the insert and the update's Where clause, so that
  // all three name the same list.
  const QString lista = ajusta(e.pIdLista, kAnchoTabla);
  const QString nombre = base.DatosTabla(QStringLiteral("V_MA_PRECIOSCAB"), lista, QStringLiteral("Nombre"), QStringLiteral("IdLista"));
  QString cols = QStringLiteral("IDLISTA, DESDETRIGGER, descripcionarticulo, IdArticulo, ConIVA, TipoLista, Nombre, Costo, Utilidad");
  // The fixed values are 0 for DESDETRIGGER, 1 for ConIVA and 'V' for TipoLista; AsignarDatos
  // reads the price back with that same 'V'.
  QString vals = lit(lista) + QStringLiteral(", 0, ") + lit(Descripcion) + QStringLiteral(", ") + lit(Codigo) +
                 QStringLiteral(", 1, 'V', ") + lit(nombre) + QStringLiteral(", ") + num(costo) + QStringLiteral(", ") +
                 num(Campo(QStringLiteral("Utl_P1"))->text());
  // Outside retail mode there is no supplier class: its column is left out.
  if (!ColumnaProveedor.isEmpty()) {
    cols += QStringLiteral(", ") + ColumnaProveedor;
    vals += QStringLiteral(", ") + num(costo);
  }
  cols += QStringLiteral(", ") + ColumnaVenta;
  vals += QStringLiteral(", ") + num(precio);
  sentencias << QStringLiteral("INSERT INTO V_MA_PRECIOS (") + cols + QStringLiteral(") VALUES (") + vals + QStringLiteral(")");
  // Needs the row inserted by the statement before it, so it must stay last. It writes the sale
  // price again, this time from its currency value.
  sentencias << QStringLiteral("UPDATE V_MA_PRECIOS SET DESDETRIGGER = 0, ") + ColumnaVenta + QStringLiteral(" = ") +
                    db::numberLiteral(helper::utiles().TextoACurrency(precio)) + QStringLiteral(" WHERE IDARTICULO = ") +
                    lit(Codigo) + QStringLiteral(" AND IDLISTA = ") + lit(lista) + QStringLiteral(" AND tipolista = 'V'");
  return sentencias;
}

}  // namespace articles
