/*
 * Builds a small fixed-size window from twip measures and fills two grids that share their row
 * numbers: row 0 is the heading and row n belongs to the n-th item of the batch. Form_Load empties
 * both grids, cuts the mode text into items and adds a row on both sides for each, writing only
 * the left one. EscribeGenerado later fills the right-hand row and Refresca paints it. Form_Load
 * has to come first, because it clears whatever the grids held.
 */
#include "voucher/startup/FrmCpteXLote.h"

#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridView.h"
#include "voucher/startup/TextosPosicionales.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace voucher {

namespace {

constexpr int kAnchoTC = 500;
constexpr int kAnchoNumero = 1500;

QRect twips(int left, int top, int width, int height) { return rt::twipsToPixels(QRect(left, top, width, height)); }

}  // namespace

FrmCpteXLote::FrmCpteXLote(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCpteXLote"));
  setWindowTitle(QStringLiteral("Procesando . . ."));
  // Fixed dialog border, no minimise or maximise, not in the task bar.
  setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(false);
  setFixedSize(rt::twipsToPixels(QSize(4260, 4830)));

  Label1 = new QLabel(QStringLiteral("Generando Comprobantes"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFrameShape(QFrame::Box);
  Label1->setAutoFillBackground(true);
  Label1->setStyleSheet(QStringLiteral("color: white; background-color: #000080;"));
  Label1->setGeometry(twips(0, 0, 4305, 285));

  VistaMSFlexGrid1 = new ui::FlexGridView(MSFlexGrid1, this);
  VistaMSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  VistaMSFlexGrid1->setGeometry(twips(0, 300, 2160, 4215));
  VistaMSFlexGrid2 = new ui::FlexGridView(MSFlexGrid2, this);
  VistaMSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
  VistaMSFlexGrid2->setGeometry(twips(2145, 300, 2160, 4215));

  cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  cmdCancelar->setGeometry(twips(30, 4530, 4185, 285));
}

// Qt deletes child widgets in the base destructor, when the grid members are already gone, so the
// views have to be deleted here.
FrmCpteXLote::~FrmCpteXLote() {
  // The views go before the stores they show.
  delete VistaMSFlexGrid1;
  delete VistaMSFlexGrid2;
}

void FrmCpteXLote::PreparaGrillasLote() {
  for (ui::FlexGrid* g : {&MSFlexGrid1, &MSFlexGrid2}) {
    g->Clear();
    g->setCols(2);
    g->setRows(1);
    g->setTextMatrix(0, 0, QStringLiteral("TC"));
    g->setTextMatrix(0, 1, QStringLiteral("Nro. Cpte."));
    g->setColWidth(0, kAnchoTC);
    g->setColWidth(1, kAnchoNumero);
  }
}

void FrmCpteXLote::Form_Load(const QString& modo) {
  if (const QScreen* pantalla = screen()) move(pantalla->availableGeometry().center() - rect().center());
  PreparaGrillasLote();
  // The window takes the mode name out as written.
  QString lista = ListaLoteND(modo, Qt::CaseSensitive);
  while (!lista.isEmpty()) {
    const ItemLoteND item = PrimerItemLoteND(lista);
    lista = RestoLoteND(lista);
    // The row count before growing is the new row's index: 1 when only the heading exists. Both
    // grids grow together, so result n lines up with source n.
    const int fila = MSFlexGrid1.Rows();
    MSFlexGrid1.setRows(fila + 1);
    MSFlexGrid2.setRows(fila + 1);
    MSFlexGrid1.setTextMatrix(fila, 0, item.TC);
    MSFlexGrid1.setTextMatrix(fila, 1, item.Comprobante());
  }
}

void FrmCpteXLote::EscribeGenerado(int n, const QString& TC, const QString& Comprobante) {
  // Row 0 holds the headings and must not be overwritten.
  if (n < 1) return;
  if (MSFlexGrid2.Rows() <= n) MSFlexGrid2.setRows(n + 1);
  MSFlexGrid2.setTextMatrix(n, 0, TC);
  MSFlexGrid2.setTextMatrix(n, 1, Comprobante);
}

void FrmCpteXLote::Refresca() {
  MSFlexGrid2.Refresh();
  if (isVisible()) repaint();
  // User input stays queued, so a click cannot re-enter the batch between two items.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace voucher
