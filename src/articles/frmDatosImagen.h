#pragma once
// "Datos Articulos": the modeless panel beside the voucher that follows the article of the
// current line: its master data, the stock per warehouse with the pending customer and purchase
// orders, the offer of the voucher's price list valid at the server's present moment, its notes
// and its thumbnail; "Ficha de Stock" starts the stock card, "Ver imagen" (or a double-click on
// the picture) opens the full-size picture. One panel for the whole run (DatosImagen()); it only
// reads the database.
//
// The voucher calls inicializa on activation and on a new voucher, cargarArticulo on every cell
// move and accepted article code, passing its price list box's text (so the panel needs nothing
// of the voucher's header). Loading the same article again does nothing until inicializa.
//
// Files: frmDatosImagen.cpp (window, inicializa, cargarArticulo, resize, buttons),
// StockArticulo.cpp (cargaStock, PedidoEnOtrasOCsxDeposito, the KV_OC_PENDIENTE procedure of the
// embedded engine), FrmImgNew.cpp (MostrarImagen and the viewer).

#include "data/MenuExes.h"
#include "platform/ui/FlexGrid.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class FlexGridView;
}

namespace articles {

// The image control under the panel's picture box: holds the loaded thumbnail and takes the
// double-click that opens the viewer; it draws nothing itself.
class ControlImagen : public QWidget {
 public:
  explicit ControlImagen(QWidget* parent = nullptr);
  QImage Picture;
  std::function<void()> DblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class frmDatosImagen : public QWidget {
 public:
  // Grid colours: odd data rows shaded light grey.
  static constexpr uint32_t kGrisClaro = 0xC0C0C0;

  explicit frmDatosImagen(QWidget* parent = nullptr);
  ~frmDatosImagen() override;

  QLabel* PicImagen = nullptr;
  ControlImagen* Picture1 = nullptr;
  QPushButton* cmdFichaStock = nullptr;
  QPushButton* CmdVer = nullptr;
  ui::FlexGrid MSFlexGrid1;
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  QPlainTextEdit* TxtNotas = nullptr;

  // Panel state.
  QString CarpetaImagenes;     // RutaImagenes, trimmed, read on load
  QString ArticuloMostrado;    // the article last loaded; inicializa empties it
  QString ArticuloFicha;       // the code the stock card starts with
  QString RutaImagenArticulo;  // the full-size picture of the article shown

  // Beside `Formulario` (left + width + 20 twips, top 0, its height), grid reset, notes and
  // picture emptied.
  void inicializa(const QWidget& Formulario);
  // Loads the article; `IdLista` is the voucher's price list (its IDLISTA box).
  void cargarArticulo(const QString& Codigo, const QString& IdLista, bool lValidacionfinal);
  // The stock entries (StockArticulo.cpp).
  void cargaStock(const QString& Codigo);
  double PedidoEnOtrasOCsxDeposito(const QString& unidad, const QString& Articulo, const QString& Deposito);
  // The thumbnail "thumbs3\<code>.bmp" of the picture folder, fitted into PicImagen; a missing or
  // unreadable file leaves no picture, without a word.
  void MostrarImagen(const QString& Codigo);
  void Escalar_Imagen(const QImage& Img1, QLabel* Destino);

  void cmdFichaStock_Click();
  void CmdVer_Click();
  // The viewer of the article's full-size picture; nothing when it has none.
  void AbreVisor();

  // Where the stock card starts (data::MenuExes when empty); tests may record the call.
  std::function<void(const QString& programa, const data::ParametroArmado& parametro)> LanzaPrograma;

  // The grid's convention: an entry is caption and value in the last row, then a new last row.
  void AgregaEntrada(const QString& Titulo, const QString& Valor);
  void AgregaFilas(int n);
  void InicializaGrid();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Load();
  void Form_Resize();
  void vaciaImagen();
  void ofertas(const QString& Codigo, const QString& IdLista);
  void sombrea();
};

// The run's panel, created (loaded, not shown) on first use over `parent`.
frmDatosImagen& DatosImagen(QWidget* parent);
// Whether the run's panel exists (tests start without it).
frmDatosImagen* DatosImagenExistente();

// Registers the embedded engine's KV_OC_PENDIENTE (once per run; the panel does it on load).
void RegistraOCPendiente();

}  // namespace articles
