// The work-order task picker and SeleccionaTareasOT, which shows it for the tasks not invoiced.
#include "voucher/pending/FrmTareasOT.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace voucher {

namespace {

// Shows a borrowed recordset as a checklist and turns the ticked rows into a piece of SQL
// condition. SeleccionaTareasOT opens the recordset, lends it to the dialog, calls Form_Load
// itself, shows the dialog modally and then reads Whr. The ids travel through a hidden column of
// the list, which CargaTareas fills and cmdOK_Click reads back. The result begins with " and (",
// so it has to be appended to a condition that already exists.
QRect twips(int x, int y, int w, int h) { return rt::twipsToPixels(QRect(x, y, w, h)); }

QString campo(const db::Recordset& rs, const char* nombre) {
  return db::fieldText(rs, nombre, db::Blanks::Kept, db::Absent::ColumnEmpty);
}

}  // namespace

FrmTareasOT::FrmTareasOT(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmTareasOT"));
  setWindowTitle(QStringLiteral("Tareas OT"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(rt::twipsToPixels(QSize(4635, 3000)));
  lblTitulo = new QLabel(QStringLiteral("OT Nro:"), this);
  lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
  lblTitulo->setAlignment(Qt::AlignCenter);
  QFont negrita = lblTitulo->font();
  negrita.setBold(true);
  lblTitulo->setFont(negrita);
  lblTitulo->setStyleSheet(QStringLiteral("color: #000080"));
  lblTitulo->setGeometry(twips(60, 60, 4500, 255));
  Lvw = new QTreeWidget(this);
  Lvw->setObjectName(QStringLiteral("Lvw"));
  Lvw->setRootIsDecorated(false);
  Lvw->setGeometry(twips(60, 360, 4500, 2040));
  cmdTodo = new QPushButton(QStringLiteral("Marcar Todo"), this);
  cmdTodo->setObjectName(QStringLiteral("cmdTodo"));
  cmdTodo->setGeometry(twips(60, 2460, 1335, 375));
  cmdNada = new QPushButton(QStringLiteral("Desmarcar Todo"), this);
  cmdNada->setObjectName(QStringLiteral("cmdNada"));
  cmdNada->setGeometry(twips(1455, 2460, 1335, 375));
  // Positions are in twips: 3225 + 1335 = 4560, the same right edge as the list's 60 + 4500.
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(twips(3225, 2460, 1335, 375));
  connect(cmdTodo, &QPushButton::clicked, this, [this] { cmdTodo_Click(); });
  connect(cmdNada, &QPushButton::clicked, this, [this] { cmdNada_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

// rs must be set before this call. The columns are laid out before the rows because
// InicializaLista also empties the list.
void FrmTareasOT::Form_Load() {
  Whr.clear();
  InicializaLista();
  CargaTareas();
}

void FrmTareasOT::InicializaLista() {
  Lvw->clear();
  // The order here fixes the column numbers used elsewhere: CargaTareas writes the id in column 1
  // and cmdOK_Click reads it there.
  const struct {
    const char* titulo;
    int ancho;
  } columnas[] = {{"", 300}, {"ID", 0}, {"IdTarea", 800}, {"Descripción", 1500}, {"Tiempo", 800}, {"Importe", 800}};
  QStringList titulos;
  for (const auto& c : columnas) titulos << QString::fromUtf8(c.titulo);
  Lvw->setColumnCount(int(titulos.size()));
  Lvw->setHeaderLabels(titulos);
  for (int i = 0; i < int(titulos.size()); ++i) {
    Lvw->setColumnWidth(i, rt::twipsToPixels(double(columnas[i].ancho)));
    // A width of 0 marks a column to hide, which keeps the ID out of sight but still readable.
    Lvw->setColumnHidden(i, columnas[i].ancho == 0);
  }
}

void FrmTareasOT::CargaTareas() {
  // A null, closed or empty recordset leaves the list without rows and the title as it was.
  if (!rs || rs->State() == 0 || rs->EOF()) return;
  rs->MoveFirst();
  // The first row is enough for the title, since the query filters on a single IDCOMPROBANTE.
  lblTitulo->setText(QStringLiteral("OT Nro: ") + campo(*rs, "IdComprobante"));
  for (; !rs->EOF(); rs->MoveNext()) {
    QCoreApplication::processEvents();
    auto* item = new QTreeWidgetItem(Lvw);
    const QString id = campo(*rs, "ID");
    item->setData(0, Qt::UserRole, QStringLiteral("A") + id);  // the item's key
    item->setText(1, id);
    item->setText(2, campo(*rs, "IDTAREA"));
    item->setText(3, campo(*rs, "Descripcion"));
    item->setText(4, campo(*rs, "Horas"));
    item->setText(5, campo(*rs, "Total"));
    // Setting a state is also what makes Qt draw a check box on the item.
    item->setCheckState(0, Qt::Checked);
  }
}

void FrmTareasOT::cmdTodo_Click() {
  for (int i = 0; i < Lvw->topLevelItemCount(); ++i) Lvw->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void FrmTareasOT::cmdNada_Click() {
  for (int i = 0; i < Lvw->topLevelItemCount(); ++i) Lvw->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

void FrmTareasOT::cmdOK_Click() {
  // Starts afresh so that a second run does not add to an earlier condition.
  Whr.clear();
  for (int i = 0; i < Lvw->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = Lvw->topLevelItem(i);
    if (item->checkState(0) != Qt::Checked) continue;
    // The id is the stored number; written as one, never as the cell's text.
    Whr += Whr.isEmpty() ? QStringLiteral(" and (") : QStringLiteral(" or ");
    // A text that is not a whole number is read as 0.
    Whr += QStringLiteral(" id = ") + db::numberLiteral(int64_t(item->text(1).trimmed().toLongLong()));
  }
  // The bracket keeps the "or" terms together; without it they would escape the conditions placed
  // before the " and".
  if (!Whr.isEmpty()) Whr += QStringLiteral(") ");
  accept();
}

// ---- SeleccionaTareasOT ----

QString AplicacionPendientes::SeleccionaTareasOT(const QString& TC, const QString& IDCOMPROBANTE) {
  // Returns an empty text when there is nothing to invoice, when no task is ticked and when the
  // dialog is closed without OK.
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT * FROM V_MV_CPTETAREAS WHERE TC=") + db::textLiteral(TC) +
                QStringLiteral(" AND IDCOMPROBANTE=") + db::textLiteral(IDCOMPROBANTE) +
                QStringLiteral(" AND (NROFACTURA='' OR NROFACTURA IS NULL)");
  db::Recordset tareas;
  base.AbrirRecordset(sql, tareas, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  QString resultado;
  if (tareas.State() != 0 && !tareas.EOF()) {
    FrmTareasOT dialogo(&form);
    // The dialog only borrows the recordset, which is declared outside this block and so outlives
    // it.
    dialogo.rs = &tareas;
    dialogo.Form_Load();
    ui::dialogs().showModal(dialogo);
    // The dialog's result code is not needed, because cmdOK_Click is the one place that fills Whr.
    resultado = dialogo.Whr;
    if (form.SSTab1) form.SSTab1->setCurrentIndex(0);
  }
  // Runs on both paths, after the dialog that used the rows is gone.
  base.CierraRecordset(tareas);
  return resultado;
}

}  // namespace voucher
