// The insertion sequence every bulk routine calls, and the QR text reader.
#include "voucher/bulk/InsercionMasiva.h"

#include "voucher/bulk/FrmImportar.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/validation/Validacion.h"

#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace voucher {

namespace col = common::ColArticulo;

InsercionMasiva::~InsercionMasiva() = default;

namespace {

// The bulk-entry flag raised for one line and lowered however the line ends.
class LineaMasiva {
 public:
  LineaMasiva(bool& bandera, bool valor) : bandera_(bandera) { bandera_ = valor; }
  ~LineaMasiva() { bandera_ = false; }
  LineaMasiva(const LineaMasiva&) = delete;
  LineaMasiva& operator=(const LineaMasiva&) = delete;

 private:
  bool& bandera_;
};

// The cell's text the editor opened with is most often the line's own: setting it again would only
// lay the hidden editor's text out again. What setText leaves (no selection, cursor at the end,
// not modified) holds either way.
void ponTexto(QLineEdit& editor, const QString& texto) {
  if (editor.text() != texto) {
    editor.setText(texto);
    return;
  }
  if (editor.hasSelectedText()) editor.deselect();
  if (editor.cursorPosition() != texto.size()) editor.setCursorPosition(static_cast<int>(texto.size()));
  if (editor.isModified()) editor.setModified(false);
}

}  // namespace

bool InsercionMasiva::InsertaArticulo(const QString& Codigo, const Insercion& i) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  Grillas& grillas = form.grillas();
  // A file's line before left its cell's panels to show now, before this line changes the grid.
  grillas.MostrarPanelesPendientes();
  // An editor left open by the line before (a refused quantity) goes without writing back.
  if (form.txtEdit2->isVisible()) form.txtEdit2->hide();
  int fila = g.Rows() - 1;
  const bool conCodigo = !g.TextMatrix(fila, col::IdArticulo).trimmed().isEmpty();
  if (conCodigo && (i.fila == Insercion::Fila::NuevaSiTieneCodigo ||
                    (i.fila == Insercion::Fila::NuevaSiLlena && !estado.mErrorValidacion))) {
    g.AddItem(QString());
    fila = g.Rows() - 1;
  }
  if (i.codigoEnCelda) g.setTextMatrix(fila, col::IdArticulo, Codigo);
  if (i.descripcion) g.setTextMatrix(fila, col::Descripcion, *i.descripcion);
  if (!i.unidad.isEmpty()) g.setTextMatrix(fila, col::UD, i.unidad);
  if (i.celdaCantidad) g.setTextMatrix(fila, col::Cant, *i.celdaCantidad);

  bool aceptado = false;
  {
    const LineaMasiva linea(estado.mCargaAutomatica, i.masiva);
    g.setRow(fila);
    g.setCol(col::IdArticulo);
    int tecla = ui::vbKeyReturn;
    if (i.validaDirecto) {
      form.txtEdit2->setDataField(QStringLiteral("IDARTICULO"));
      form.txtEdit2->setText(Codigo);
      estado.EditorPorVaciar = false;
      estado.mErrorValidacion = false;
      form.validacion().CampoValida(*form.txtEdit2);
    } else {
      grillas.AbreEditorArticulo();
      estado.EditorPorVaciar = false;  // the code stands in it, whether the cell opened or not
      ponTexto(*form.txtEdit2, Codigo);
      estado.mErrorValidacion = false;
      grillas.TxtEdit2_KeyDown(tecla, 0);
    }
    aceptado = !estado.mErrorValidacion;
    if (aceptado && i.cantidad) {
      grillas.MostrarPanelesPendientes();
      if (i.cantidadMasiva) estado.mCargaAutomatica = true;
      g.setRow(fila);
      g.setCol(col::Cant);
      grillas.AbreEditorArticulo();
      estado.EditorPorVaciar = false;
      ponTexto(*form.txtEdit2, i.cantidad(fila));
      if (i.enterEnCantidad) {
        tecla = ui::vbKeyReturn;
        grillas.TxtEdit2_KeyDown(tecla, 0);
      }
    }
  }
  if (aceptado && i.filaTrasAceptar) g.AddItem(QString());
  return aceptado;
}

// ---- QR text ----

void InsercionMasiva::MnuQR_Click() {
  FrmImportar ventana(&form);
  ui::dialogs().showModal(ventana);
  if (ventana.Aceptar) InsertaTextoQR(ventana.Texto());
}

void InsercionMasiva::InsertaTextoQR(const QString& Texto) {
  const helper::ClsUtiles& u = helper::utiles();
  const QStringList piezas = Texto.split(QLatin1Char('\r'));
  common::StepRunner paso(QStringLiteral("MnuQR_Click"));
  estado.DetieneCarga = false;
  paso.ejecuta([&] {
    for (int n = 0; n < piezas.size() && !estado.DetieneCarga; ++n) {
      if (n == 0) {
        // The header line names the voucher when it is long enough; it is never a code.
        if (piezas[0].size() > 18) {
          if (QLineEdit* concepto = form.CampoCabecera(QStringLiteral("CONCEPTO"))) concepto->setText(piezas[0]);
        }
        continue;
      }
      const QString codigo = u.LimpiaTexto(piezas[n]).trimmed();
      if (!codigo.isEmpty()) {
        Insercion i;
        i.codigoEnCelda = true;
        i.filaTrasAceptar = true;
        paso([&] { InsertaArticulo(codigo, i); });
        QCoreApplication::processEvents();
      }
      QCoreApplication::processEvents();
    }
  });
}

}  // namespace voucher
