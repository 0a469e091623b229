#pragma once
// "Receptor Balanza": reads weights from the serial scale and adds each weighed article as a
// line of the voucher form's article grid, through the grid's own editor ("weight*code" and
// Enter), optionally printing a label per weighing.
//
// The port is read as its bytes arrive (serie::LectorSerie) and the frames are assembled by
// ProtocoloBalanza, so nothing on the interface thread waits for the scale: a key or a tick
// between two pieces of a frame finds the buffer as it was, and one complete frame after
// "&PESAR [F11]" adds exactly one line (pressing it again before the reading changes nothing).

#include "voucher/scale/ProtocoloBalanza.h"

#include "platform/ui/FlexGrid.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

namespace serie {
class LectorSerie;
}
namespace ui {
class FlexGridView;
}

namespace voucher {

class FrmMvVentas;

class FrmPesaje : public QDialog {
  Q_OBJECT

 public:
  explicit FrmPesaje(FrmMvVentas& form);
  ~FrmPesaje() override;

  // The opening; false when the scale is not enabled (the operator was told) and the window
  // must not show.
  bool Form_Load();
  void Form_Unload();

  void AbrirComm();
  void SolicitarPeso();
  void VerLecturaAutomatica();
  void Cargarproductos();
  bool CampoValida(QLineEdit& caja);
  void InicializaDatos();
  void TotalizaParcial();
  void EstadoBalanza();
  // The labels of the article line at `fila` of the voucher's grid, for the boxes' code and
  // weight: one print per copy, the line's "Bl/Pq" above 1 giving the copies instead.
  void ImprimeEtiquetas(int fila);

  void CmdAgregar_Click();
  void CmdPesar_Click();
  void CmdAceptar_Click();
  void CmdConsultar_Click();
  void ChkLecturaAutomatica_Click();
  void LstArticulos_Click(QListWidgetItem* item);
  // One event of the port: received bytes (kEvRecibido) or another event code.
  void MSComm1_OnComm(int evento, const QByteArray& datos = QByteArray());
  void Timer1_Timer();
  // The window's keys, seen before its controls: F2, F5, F11 and Esc. True when taken.
  bool Form_KeyDown(int KeyCode);

  bool PuertoAbierto() const;
  bool AgregaPendiente() const { return pendiente_; }
  int iModelo = kModeloGenerico;

  QLineEdit* TxtCodigo = nullptr;  // TxtFields(0), "IdArticulo"
  QLineEdit* TxtKilos = nullptr;   // TxtFields(1), "kilos"
  QLabel* LblDescripcion = nullptr;
  QPushButton* CmdAgregar = nullptr;
  QPushButton* CmdPesar = nullptr;
  ui::FlexGrid GrdPesajes;
  ui::FlexGridView* VistaPesajes = nullptr;
  QLabel* LblEstado = nullptr;
  QLabel* LblImporte = nullptr;
  QLabel* LblTotalParcial = nullptr;
  QListWidget* LstArticulos = nullptr;
  QCheckBox* ChkLecturaAutomatica = nullptr;
  QCheckBox* ChkImprimeEtiqueta = nullptr;
  QLineEdit* TxtCopias = nullptr;
  QLabel* ImgOn = nullptr;
  QLabel* ImgOff = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdConsultar = nullptr;
  QPushButton* CmdSalir = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  bool event(QEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void reject() override;

 private:
  void construye();
  void estado(const QString& texto);
  bool validaCodigo(QLineEdit& caja);

  FrmMvVentas& form_;
  std::unique_ptr<serie::LectorSerie> MSComm1;
  ProtocoloBalanza protocolo_;
  bool pendiente_ = false;
  bool articuloInvalido_ = false;
  bool enConsulta_ = false;
  bool validando_ = false;
};

}  // namespace voucher
