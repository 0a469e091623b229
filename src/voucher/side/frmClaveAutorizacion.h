#pragma once
// "Requiere Autorización": the supervisor's consent to a voucher that breaks business policies.
// Consent travels through the database: "Enviar Solicitud" writes one MA_CLAVEPIN row per
// policy (test and insert in one statement, so repeated sends from any station leave one row),
// whoever decides writes `Autorizado` 1 and `Usuario` into the same rows, and "Leer Respuesta"
// reads them back when the operator asks. A supervisor at the counter may instead type the
// manual code derived from the PIN shown (GeneraClaveAutorizacion) and his identifier.
// `OK` is true only once every request is read authorised, or the manual authorisation was
// written; the close box leaves it false.

#include <QByteArray>
#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace voucher {

// The manual code the dialog expects for a PIN: two groups of four digits joined by "-", from
// HMAC-SHA256 of "<n1>-<n2>" under the installation's authorisation secret
// ("autorizacion.key" in the program folder, made at first use; see docs/autorizaciones.md).
QString GeneraClaveAutorizacion(const QString& n1, const QString& n2);
// The same under a given secret.
QString GeneraClaveAutorizacion(const QString& n1, const QString& n2, const QByteArray& secreto);
// The secret's file name in the program folder.
QString ArchivoSecretoAutorizacion();

class frmClaveAutorizacion : public QDialog {
  Q_OBJECT

 public:
  explicit frmClaveAutorizacion(QWidget* parent = nullptr);
  ~frmClaveAutorizacion() override;

  QString TC;             // voucher type of the requests
  QString IdComprobante;  // voucher identity: point of sale, number and letter run together
  QTreeWidgetItem* mItem = nullptr;  // the line just added
  bool OK = false;

  // Adds a request line: its key "A<n>", "NO", the request time, motive, text, type, voucher,
  // article and description, columns 9 and 10 empty.
  void AgregaLinea(const QString& fechaHora, const QString& motivo, const QString& mensaje, const QString& tc,
                   const QString& comprobante, const QString& articulo, const QString& descripcion);
  // The key of a line ("A1", "A2", ...).
  static QString Clave(const QTreeWidgetItem& item);

  void Form_Load();
  void cmdEnviar_Click();
  void CmdLeer_Click();
  void lblAceptar_Click();

  QTreeWidget* Lvw = nullptr;
  QPushButton* cmdEnviar = nullptr;
  QPushButton* CmdLeer = nullptr;
  QLabel* lblAceptar = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblPIN = nullptr;
  QFrame* Frame1 = nullptr;
  QFrame* Shape1 = nullptr;
  QLineEdit* txtFields(int i) const;
  QString Pin1() const;
  QString Pin2() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void construye();
  void pintaIndicador(const char* color);
  bool solicitudesAutorizadas_ = false;
  bool error_ = false;
  bool cargado_ = false;
  int lineas_ = 0;
};

}  // namespace voucher
