#pragma once
// "Datos Adicionales de Tareas": the technician, the estimated start and end dates and the
// formatted additional description (RTF) of one task line. The opener sets the members, calls
// Form_Load, shows it modally and copies the members back however it was closed: they change
// only on accepting, which first checks the technician and the dates (a refusal keeps the
// dialog open with the focus in that box).

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolBar;

namespace voucher {

class FrmDatosAdicTareas : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDatosAdicTareas(QWidget* parent = nullptr);

  QString CodigoTarea;
  QString Descripcion;
  QString DatosAdicionales;  // RTF
  QString FechaEstInicio;
  QString FechaEstFin;
  QString IdTecnico;
  QString FechaInicioComprobante;  // the voucher's date: the start may not be earlier
  bool lHayError = false;
  // Where the spelling check looks for its dictionary.
  QStringList CarpetasDiccionario;

  QLabel* lblTarea = nullptr;
  QLabel* LblResponsable = nullptr;
  QTextEdit* txtRtf = nullptr;
  QToolBar* tbToolBar = nullptr;
  // The three boxes of TxtFields by their columns.
  QLineEdit* txtTecnico = nullptr;      // IdTecnico
  QLineEdit* txtFechaInicio = nullptr;  // FechaEstInicio
  QLineEdit* txtFechaFin = nullptr;     // FechaEstFin
  QPushButton* CmdAceptar = nullptr;
  QPushButton* cmdConsultar = nullptr;

  void Form_Load();
  bool CampoValida(QLineEdit& Caja);
  void Consultar();
  void CmdAceptar_Click();
  // The window's close box: nothing handed back.
  void CmdCancelar_Click();
  // One toolbar button by its key ("Bold", "Center", "Paste" ...).
  void tbToolBar_ButtonClick(const QString& Key);
  bool Form_KeyDown(int KeyCode);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* ev) override;

 private:
  void ValidaYAvanza(QLineEdit& caja, int KeyCode);
  QLineEdit* actual_ = nullptr;
};

// The description's RTF shown in a rich-text box, and the box's content as RTF; a text that is
// not RTF shows as plain text.
void PoneRtf(QTextEdit& caja, const QString& rtf);
QString TextoRtf(const QTextEdit& caja);

}  // namespace voucher
