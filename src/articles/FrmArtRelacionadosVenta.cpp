/*
 * Builds and fills a window with the articles that share sales vouchers with one article.
 * MuestraArtRelacionadosVenta keeps the window in a static pointer, hands it the code in jArt and
 * runs Form_Load, which prepares the grid and then fills it with the query from
 * SentenciaRelacionados. jArt has to be set before Form_Load reads it. MSFlexGrid1 holds the cells
 * and vistaGrilla is a view on it, so the methods write to the store alone.
 */
#include "articles/FrmArtRelacionadosVenta.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGridView.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace articles {

namespace {

constexpr int kAnchos[] = {500, 2000, 4000, 1500, 1500, 1500, 1500};
constexpr const char* kTitulos[] = {"", "Idarticulo", "Descripcion", "Descripcion Abrev.", "Precio2", "Stock",
                                    "Referencias"};
// Entry c fills grid column c + 1, because column 0 holds the row number: precio2 is entry 3 here
// and lands in column 4, under its title. The order must follow kTitulos.
constexpr const char* kCampos[] = {"idarticulo", "descripcion", "descripabrev", "precio2", "stock", "referencias"};

}  // namespace

FrmArtRelacionadosVenta::FrmArtRelacionadosVenta(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FrmArtRelacionadosVenta"));
  setWindowTitle(QStringLiteral("Articulos Relacionados por Venta"));
  // Closing destroys the window, which turns the static QPointer in MuestraArtRelacionadosVenta to
  // null, so the next call builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  LblArt = new QLabel(this);
  LblArt->setObjectName(QStringLiteral("LblArt"));
  LblArt->setAlignment(Qt::AlignCenter);
  LblArt->setAutoFillBackground(true);
  LblArt->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: #006400; }"));
  v->addWidget(LblArt);
  vistaGrilla = new ui::FlexGridView(MSFlexGrid1, this);
  v->addWidget(vistaGrilla, 1);
  cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
  cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
  v->addWidget(cmdSalir, 0, Qt::AlignRight);
  connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
  // Integer division at 15 design units to the pixel: 833 by 333 pixels.
  resize(12500 / 15, 5000 / 15);
}

void FrmArtRelacionadosVenta::Form_Load() {
  InicializaGrid();
  MostrarRelacionadosArt(jArt);
}

void FrmArtRelacionadosVenta::InicializaGrid() {
  MSFlexGrid1.Clear();
  MSFlexGrid1.setCols(7);
  MSFlexGrid1.setRows(2);
  MSFlexGrid1.setFixedRows(1);
  MSFlexGrid1.setFixedCols(1);
  for (int c = 0; c < 7; ++c) {
    MSFlexGrid1.setColWidth(c, kAnchos[c]);
    MSFlexGrid1.setTextMatrix(0, c, QString::fromLatin1(kTitulos[c]));
  }
}

// Joins the voucher lines with themselves: b1 is the given article's line and b2 a line of another
// article on the same voucher. The left joins keep a companion without an article or stock row,
// with nulls in those columns.
QString FrmArtRelacionadosVenta::SentenciaRelacionados(const QString& Articulo) {
  // The given article's own lines by equal code: a substring would also take the companions
  // of every code that contains it.
  return QStringLiteral(
             "SELECT b2.idarticulo, c.descripcion, c.descripabrev, ROUND(c.precio2, 2) AS precio2, s.stock, "
             "COUNT(*) AS referencias "
             "FROM V_MV_CPTEINSUMOS b1 "
             "INNER JOIN V_MV_CPTE a ON a.tc = b1.tc AND a.idcomprobante = b1.idcomprobante "
             "INNER JOIN V_MV_CPTEINSUMOS b2 ON b2.tc = b1.tc AND b2.idcomprobante = b1.idcomprobante "
             "AND b2.idarticulo <> b1.idarticulo "
             "LEFT JOIN V_MA_ARTICULOS c ON c.idarticulo = b2.idarticulo "
             "LEFT JOIN view_stock s ON s.idarticulo = b2.idarticulo "
             "WHERE b1.idarticulo = ") +
         db::textLiteral(helper::utiles().AjustaCodigo(Articulo, 25)) +
         QStringLiteral(
             " AND b2.idarticulo <> '*' AND b1.tc IN ('TKFC', 'TK', 'FP', 'FC') "
             "AND a.cuenta NOT IN (SELECT x.codigo FROM MA_CUENTASADIC x INNER JOIN V_TA_CATEGORIA y "
             "ON y.idcategoria = x.idcategoria WHERE y.descripcion LIKE '%sucursal%') "
             "GROUP BY b2.idarticulo, c.descripcion, c.descripabrev, ROUND(c.precio2, 2), s.stock "
             "HAVING COUNT(*) >= 2 ORDER BY COUNT(*) DESC, b2.idarticulo");
}

void FrmArtRelacionadosVenta::MostrarRelacionadosArt(const QString& Articulo) {
  data::DB_Dll& base = data::gDB();
  const QString descripcion = base.DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                              helper::utiles().AjustaCodigo(Articulo, 25).trimmed(),
                                              QStringLiteral("Descripcion"), QStringLiteral("Idarticulo"));
  LblArt->setText(QStringLiteral("Ventas Relacionados al Articulo ") + Articulo + QLatin1Char('\n') + descripcion +
                  QLatin1Char('\n') + QStringLiteral(" El stock informado corresponde a la suma de todos los depositos"));
  QString sql = SentenciaRelacionados(Articulo);
  db::Recordset rs;
  base.AbrirRecordset(sql, rs);
  int fila = 0;
  // The state is tested before EOF, so a recordset that is closed skips the loop and leaves the
  // grid as InicializaGrid set it.
  while (rs.State() != db::adStateClosed && !rs.EOF()) {
    ++fila;
    // The grid keeps one empty row after the results.
    MSFlexGrid1.setRows(fila + 2);
    // Row 0 is the header, so the third article goes to row 3 of a grid that then has 5 rows.
    MSFlexGrid1.setTextMatrix(fila, 0, QString::number(fila));
    for (int c = 0; c < 6; ++c) MSFlexGrid1.setTextMatrix(fila, c + 1, db::fieldText(rs, kCampos[c]));
    rs.MoveNext();
  }
  base.CierraRecordset(rs);
}

FrmArtRelacionadosVenta& MuestraArtRelacionadosVenta(const QString& jArt, QWidget* parent) {
  static QPointer<FrmArtRelacionadosVenta> ventana;
  if (!ventana || !ventana->isVisible()) {
    // A hidden window that still exists is destroyed before its replacement is made; deleting a
    // null pointer does nothing.
    delete ventana.data();
    ventana = new FrmArtRelacionadosVenta(parent);
    ventana->jArt = jArt;
    ventana->Form_Load();
  }
  ventana->show();
  ventana->raise();
  ventana->activateWindow();
  return *ventana;
}

}  // namespace articles
