/*
 * Lists an article's latest sale lines for one account and voucher type, and hands back the amount
 * of the line picked. Form_Load clears the former result, builds the columns and then runs the
 * query, so the article, account and type must be set before it is called. Filling and reading the
 * list both find their column through Columna, by a key kept in the header. The amount has no copy
 * outside the list: accepting parses the text of the chosen row's cell back into money.
 */
#include "articles/FrmMuestraUltimosPrecios.h"

#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace articles {

namespace {

// One list column: the key Columna searches for, the visible title and the width in twips.
struct Col {
  const char* clave;
  const char* titulo;
  int ancho;
};
// The order here is the order on screen. Cells are addressed by key, so moving an entry moves its
// column without touching the code that fills it.
constexpr Col kColumnas[] = {{"FECHA", "Fecha", 1440},
                             {"COMPROBANTE", "Comprobante", 2200},
                             {"CANTIDAD", "Cantidad", 1200},
                             {"IMPORTE", "Importe sin iva", 1600}};
// A user role keeps the key in the header item apart from the title that is displayed.
constexpr int kRolClave = Qt::UserRole + 1;

}  // namespace

FrmMuestraUltimosPrecios::FrmMuestraUltimosPrecios(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FrmMuestraUltimosPrecios"));
  setWindowTitle(QStringLiteral("Consulta ultimos Precios de VENTA"));
  auto* v = new QVBoxLayout(this);
  lblDescArticulo = new QLabel(this);
  lblDescArticulo->setObjectName(QStringLiteral("lblDescArticulo"));
  QFont negrita = lblDescArticulo->font();
  negrita.setBold(true);
  negrita.setPointSize(12);
  lblDescArticulo->setFont(negrita);
  lblDescArticulo->setAlignment(Qt::AlignCenter);
  v->addWidget(lblDescArticulo);
  v->addWidget(new QLabel(QStringLiteral("(Ultimos 10 Precios de Venta de la cuenta seleccionada)"), this));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->addWidget(ListView1);
  CmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setDefault(true);
  CmdAceptar->setAutoDefault(true);
  v->addWidget(CmdAceptar, 0, Qt::AlignHCenter);
  connect(CmdAceptar, &QPushButton::clicked, this, &FrmMuestraUltimosPrecios::CmdAceptar_Click);
  // Twips at 15 to the pixel, in whole division: 466 by 300 pixels.
  resize(7000 / 15, 4500 / 15);
}

// The result is reset first, so a window loaded again and then closed without accepting does not
// return the earlier choice. The columns must exist before CargarDatos looks them up.
void FrmMuestraUltimosPrecios::Form_Load() {
  pAceptar = false;
  pImporte = rt::Money();
  helper::utiles().CentraFormulario(*this);
  InicializaLst();
  CargarDatos();
}

void FrmMuestraUltimosPrecios::InicializaLst() {
  common::StepRunner paso(QStringLiteral("InicializaLst()"));
  paso.ejecuta([&] {
    paso([&] {
      ListView1->clear();
      // Dropping the columns lets setHeaderLabels create exactly as many as there are titles, even
      // when the list is set up again.
      ListView1->setColumnCount(0);
      QStringList titulos;
      for (const Col& c : kColumnas) titulos << QLatin1String(c.titulo);
      ListView1->setHeaderLabels(titulos);
      int i = 0;
      for (const Col& c : kColumnas) {
        ListView1->headerItem()->setData(i, kRolClave, QLatin1String(c.clave));
        // Twips to pixels: 1440 becomes 96. The index advances here, after both uses.
        ListView1->setColumnWidth(i++, c.ancho / 15);
      }
    });
  });
}

// Compares keys without regard to case, and reads the header's stored key, not its title.
int FrmMuestraUltimosPrecios::Columna(const QString& clave) const {
  for (int i = 0; i < ListView1->columnCount(); ++i)
    if (ListView1->headerItem()->data(i, kRolClave).toString().compare(clave, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void FrmMuestraUltimosPrecios::CargarDatos() {
  data::DB_Dll& base = data::gDB();
  // The description is looked up by the trimmed code, while the query below compares the form that
  // AjustaCodigo gives for a width of 25.
  lblDescArticulo->setText(base.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), pIdArticulo.trimmed(),
                                           QStringLiteral("DESCRIPCION"), QStringLiteral("IDARTICULO")));
  // Equal dates keep the later voucher first, so the list is the same on every engine.
  QString sql =
      QStringLiteral(
          "SELECT TOP 10 a.TC, a.IDCOMPROBANTE, a.FECHA, a.CUENTA, a.NOMBRE AS RAZON_SOCIAL, b.IDUNIDAD, b.CANTIDAD, "
          "b.IMPORTE_S_IVA, b.AlicIVA FROM dbo.V_MV_CPTE a INNER JOIN dbo.V_MV_CPTEINSUMOS b ON a.TC = b.TC AND "
          "a.IDCOMPROBANTE = b.IDCOMPROBANTE WHERE a.TC = ") +
      db::textLiteral(pTC) + QStringLiteral(" AND b.IDARTICULO = ") +
      db::textLiteral(helper::utiles().AjustaCodigo(pIdArticulo, 25)) + QStringLiteral(" AND a.CUENTA = ") +
      db::textLiteral(pCuenta) + QStringLiteral(" ORDER BY a.FECHA DESC, a.IDCOMPROBANTE DESC");
  db::Recordset rs;
  base.AbrirRecordset(sql, rs);
  ListView1->clear();
  // The state is tested before EOF, so a recordset that did not open leaves the list empty.
  while (rs.State() != db::adStateClosed && !rs.EOF()) {
    auto* fila = new QTreeWidgetItem(ListView1);
    fila->setText(Columna(QStringLiteral("FECHA")), db::fieldText(rs, "FECHA"));
    fila->setText(Columna(QStringLiteral("COMPROBANTE")),
                  db::fieldText(rs, "TC") + QStringLiteral(" - ") + db::fieldText(rs, "IDCOMPROBANTE"));
    fila->setText(Columna(QStringLiteral("CANTIDAD")), db::fieldText(rs, "CANTIDAD"));
    fila->setText(Columna(QStringLiteral("IMPORTE")), db::fieldText(rs, "IMPORTE_S_IVA"));
    rs.MoveNext();
  }
  base.CierraRecordset(rs);
}

void FrmMuestraUltimosPrecios::CmdAceptar_Click() {
  const QList<QTreeWidgetItem*> elegidas = ListView1->selectedItems();
  // With no row selected the window still closes, but pAceptar stays false and pImporte keeps the
  // zero from Form_Load.
  pAceptar = !elegidas.isEmpty();
  if (pAceptar) pImporte = helper::utiles().TextoACurrency(elegidas.first()->text(Columna(QStringLiteral("IMPORTE"))));
  accept();
}

}  // namespace articles
