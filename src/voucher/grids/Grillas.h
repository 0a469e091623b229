#pragma once
// The detail grids of the voucher form and their cell editors: the editor over a cell
// (MsflexGridEdt) and where the cursor goes when it is left (EditKeyCode), the grids' and
// editors' events and keys, the packages pop-up, the last prices, the totals tab, the current
// article's information and picture, and the brand entry. The rules that need no window are
// ReglasEdicion and ClsCmnCptes (the voucher services over the grids' stores). State in
// EstadoGrillas.

#include "voucher/Subsistema.h"
#include "voucher/grids/ReglasEdicion.h"

#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPixmap;

namespace ui {
class FlexGridView;
}

namespace voucher {

class Grillas : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // ---- The cell editors ----
  // The editor over the grid's current cell (KeyAscii may change, see the key mask).
  void MsflexGridEdt(ui::FlexGridView& Grilla, QLineEdit& Editor, int16_t& KeyAscii);
  // The article editor over the current cell as a double click opens it, for a line the program
  // enters (no key to filter).
  void AbreEditorArticulo();
  // Where Enter (13), Up (38) and Down (40) send the cursor when an editor is left.
  void EditKeyCode(ui::FlexGridView& Grilla, QLineEdit& Editor, int KeyCode, int Shift);
  // The editor's text back into its cell and the editor hidden (what the grid's got-focus does).
  void DevuelveEditor(ui::FlexGridView& Grilla);
  // Before the save leaves the grids for the totals: an open cell holding what the operator typed
  // is confirmed as its Enter confirms it. False when it is refused (the refusal answered, the
  // editor left open on its cell): the save must not go on with the cell's old value.
  bool ConfirmaEditorAbierto();
  void pintaFoco(QLineEdit& Caja);
  // Column 11 and CoefEquivalencia of the current article line.
  void ObtieneCoeficienteEquivalencia();
  void ObtieneCoeficienteEquivalencia(int Fila);
  void txtEdit3_GotFocus();
  void txtEdit3_LostFocus();

  // Services of the voucher-services object and the totals, reached through here (virtual:
  // tests fake them).
  virtual void TextPropiedades(QLineEdit& Caja, int Columna);
  virtual bool ValidaCantidadLineasCpte(const QString& TC, const QString& Letra, int& CantLineas, int& CantLineasUsadas,
                                        int Agragarle, int LineasAnteriores);
  virtual void MuestraImporte(const QString& Importe, const QString& neto);
  virtual bool PuedeModificarImporte(const QString& IdTarea);

  // ---- Grid keys, the grids' and editors' events ----
  // Line entry by code goes through these, as the operator's keys do.
  virtual void MSFlexGrid2_DblClick();
  virtual void TxtEdit2_KeyDown(int& KeyCode, int Shift);
  // Delete, End and Insert on a grid that has the focus (no editor open).
  void MsflexKey(ui::FlexGridView& Grilla, int& KeyCode);
  void MSFlexGrid1_Click();
  void MSFlexGrid1_EnterCell();
  void MSFlexGrid1_LeaveCell();
  void MSFlexGrid1_GotFocus();
  void MSFlexGrid1_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid1_KeyPress(int& KeyAscii);
  void MSFlexGrid1_DblClick();
  void MSFlexGrid2_Click();
  void MSFlexGrid2_EnterCell();
  void MSFlexGrid2_LeaveCell();
  void MSFlexGrid2_GotFocus();
  void MSFlexGrid2_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid2_KeyPress(int& KeyAscii);
  void MSFlexGrid3_Click();
  void MSFlexGrid3_EnterCell();
  void MSFlexGrid3_LeaveCell();
  void MSFlexGrid3_GotFocus();
  void MSFlexGrid3_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid3_KeyPress(int& KeyAscii);
  void MSFlexGrid3_DblClick();
  // The cell editors' events (the other-concepts editor's focus is with the editors above).
  void txtEdit_GotFocus();
  void txtEdit_LostFocus();
  virtual void txtEdit_KeyDown(int& KeyCode, int Shift);
  void txtEdit_KeyPress(int& KeyAscii);
  void TxtEdit2_GotFocus();
  void TxtEdit2_LostFocus();
  void TxtEdit2_KeyPress(int& KeyAscii);
  void TxtEdit2_Change();
  virtual void txtEdit3_KeyDown(int& KeyCode, int Shift);
  void txtEdit3_KeyPress(int& KeyAscii);
  // Both code-search pop-ups hidden; never fails.
  void CierraBusquedaCodigo();
  // The packages and kilos pop-up over the quantity cell of the current article line.
  void PideBLKG();
  // The customer's last ten lines of the current article in this voucher type.
  void UltimosDiezPrecios();
  // ---- The packages pop-up's boxes (grids/Bultos.cpp): 0 packages, 1 quantity ----
  // Confirms box Index: the packages into column 65; the quantity into columns 8 and 11,
  // validated as typed in the cell, then on to the next cell as after Enter.
  virtual void campovalida3(int16_t Index);
  void txtBlKG_GotFocus(int Index);
  void txtBlKG_KeyPress(int Index, int& KeyAscii);
  // Called only for focus moves inside the window (a box the validation opens is no leave).
  void txtBlKG_LostFocus(int Index);
  void CMDOK_Click();
  // ---- The cell editors' other events and the article search's kind (grids/Editores.cpp) ----
  // The type-ahead code search; the article editor's only without "Cod.Barra".
  void txtEdit_KeyUp(int& KeyCode, int Shift);
  void TxtEdit2_KeyUp(int& KeyCode, int Shift);
  void txtEdit3_KeyUp(int& KeyCode, int Shift);
  // The article editor left by other means than its keys: validated; never cancels the move.
  void TxtEdit2_Validate(bool& Cancel);
  // Item (from 1) of the kind menu: the toolbar's Tag and tooltip, kept in the INI file.
  void TBarTipoConsulta_ButtonMenuClick(int Index);

  // ---- Detail tabs, current article and picture ----
  // Information of the current article line: caption, labels, columns 76 and 89, picture.
  void MuestraMarca();
  // The panels a file's line left unshown when it moved on (EditKeyCode under mTotalAlFinal),
  // for the cell where the cursor stands.
  void MostrarPanelesPendientes();
  // The hidden article editor a file's line left holding its last text: emptied, as every cell
  // entered empties it, before the window's events run and when the file ends.
  void VaciaEditorArticulo();
  // A file's lines leave the article grid's scroll to the end (mTotalAlFinal): the view brought
  // down to where the lines' editors would have left it, and an open editor over its cell.
  void AlcanzaCursorArticulos();
  void MostrarImagen(const QString& Articulo);
  // A repeated timber line takes length, unit and prices of the first line of its article.
  void UnificaLineaRepetida(const QString& Articulo, int16_t Fila);
  // Paints the picture into the box, reduced to fit with its proportions and centred.
  void Escalar_Imagen(const QPixmap& imagen, QLabel* caja);
  // The fourth tab was selected: its totals grid is built again.
  void SSTab1_Click(int PreviousTab);

  // ---- Brand and supplier-code entry ----
  void TxtMarca_Nombre_KeyDown(int& KeyCode, int Shift);
  void TxtMarca_CodArtProv_KeyDown(int& KeyCode, int Shift);
  void TxtMarca_Cantidad_KeyDown(int& KeyCode, int Shift);
  void TxtMarca_Cantidad_Validate(bool& Cancel);
  void ListBuscaTextual_KeyDown(int& KeyCode, int Shift);
  void CmdAceptarMarca_Click();
  void ValidaMarca_CodArtProv();
  void AgregaCodigoMarca();
  void MostrarMarcaCodArtProv(const QString& Articulo);
  void focoMarca(QLineEdit* caja, bool entra);
  // The voucher total over the three grids, shown in the status bar and `LblTotal`.
  void retotaliza();

 private:
  void abreEditor(ui::FlexGridView& Grilla, QLineEdit& Editor, int16_t* Tecla);
  // The view follows the cursor only at the end of the file (AlcanzaCursorArticulos).
  bool vistaAlFinal(voucher::Grilla cual) const;
  void colocaCalculadora(const QLineEdit& Editor);
  void prepara(ui::FlexGridView& Grilla);
  void panelesLaterales();
  // What entering an article cell shows: the line's status panels, counts, mark and side panels.
  void panelesCeldaArticulo();
  // Panel 2 with the items text and n; `unidades` counts into TotUnidades.
  int32_t muestraItems(const QString& texto, bool unidades);

  // What MuestraMarca last showed and what it showed it from (Marca.cpp): a cell move within
  // the same line, or between events with nothing written, shows the same again.
  struct MarcaMostrada {
    bool vale = false;
    int fila = 0, fuente = 0;
    uint64_t selloFila = 0, selloFuente = 0;
    QChar decimal, miles;
    unsigned int fondo = 0;  // the form's button colour, the presentation label's background
    bool maderera = false;
    QString tiras, mlM2;
    QString detalle, hoja;
    QString info[5];
  };
  MarcaMostrada marcaMostrada_;
  // The grid whose editor `prepara` found last, by the grid's name.
  struct EditorPreparado {
    const ui::FlexGridView* vista = nullptr;
    QString nombre;
    voucher::Grilla grilla = voucher::Grilla::Ninguna;
  };
  EditorPreparado editorPreparado_;
  // Panel 3's "Cant: " text, by the count it shows.
  struct CantidadMostrada {
    bool vale = false;
    double unidades = 0;
    QChar decimal;
    QString texto;
  };
  CantidadMostrada cantidadMostrada_;
  QString textoCantidad(double unidades);
  bool marcaSigueMostrada(int fila, int fuente) const;
  void anotaMarcaMostrada(int fila, int fuente);
  // With `mostrar` false only the line's own columns are written; `tercera` gets the text of
  // lblStockInfo(3) whenever it is (or would be) written.
  void muestraMarca(bool& fallo, int fila, int fuente, bool mostrar, std::optional<QString>& tercera);
  // MuestraMarca for a cell left for another one of the grid, whose own mark is shown next.
  void marcaAlSalir();
  // What that leaving would have put in lblStockInfo(3): the next mark leaves it there when it
  // writes none of its own, as it did when the leaving showed its mark.
  std::optional<QString> terceraAlSalir_;
};

}  // namespace voucher
