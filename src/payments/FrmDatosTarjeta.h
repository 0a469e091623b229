#pragma once
// "Datos Tarjeta de Crédito": the card receipt's data of a card payment line, typed or read
// from a swiped card. The caller sets the members, shows it and reads them back.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace payments {

// What a keyboard-type reader leaves of a swiped card ("%B" number "&" name "&" rest): the
// number masked (first six and last four digits) and the holder's name; false when the text
// is no swipe or the number is too short to split. The rest of the track is dropped.
bool LeeTarjetaDeslizada(const QString& texto, QString& numero, QString& titular);
// A card number as it is shown, stored and logged: longer than ten characters, only its first
// six and last four stay, the rest becomes "X"; a shorter text (a member number) stays whole.
QString EnmascaraTarjeta(const QString& numero);

class FrmDatosTarjeta : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDatosTarjeta(QWidget* parent = nullptr);

  QString pCodigoCta, pDescripcionCta, SocioNro, CuponNro, Cuotas, Autorizacion, Observaciones;

  QLineEdit* campo(const QString& dataField);
  void Form_Load();
  void AsignarDatos();
  void TomarDatos();
  void InicializaDatos();
  void CampoValida(QLineEdit& caja);
  // Enter, Up or Down in SOCIO: a swipe or a typed number.
  void SocioEnter(int KeyCode);
  void CmdAceptar_Click();
  void CmdCancelar_Click();

  bool ErrorValidacion = false;
  QLabel* lblTarjeta = nullptr;
  QPushButton *CmdAceptar = nullptr, *CmdCancelar = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void construye();
  bool cargado_ = false;
};

}  // namespace payments
